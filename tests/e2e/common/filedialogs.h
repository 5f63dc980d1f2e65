#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Qt's own file dialog, which the window's file dialogs open as a widget of
// their own (outside the QML scene): found and answered as a user would.
namespace thermiqa_test {

// The file dialog on screen, waited for up to `timeout_ms`; null when none
// came.
inline QFileDialog* shown_file_dialog(int timeout_ms = 10000)
{
    QFileDialog* shown = nullptr;
    (void)QTest::qWaitFor(
        [&shown] {
            const QWidgetList widgets = QApplication::topLevelWidgets();
            for (QWidget* widget : widgets) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    shown = dialog;
                }
            }
            return shown != nullptr;
        },
        timeout_ms);
    return shown;
}

// The name typed into the shown dialog's name field, then its Open or Save;
// false when no dialog came or it did not close.
inline bool choose_in_dialog(const QString& path)
{
    QFileDialog* dialog = shown_file_dialog();
    if (!dialog) {
        return false;
    }
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name_field) {
        return false;
    }
    name_field->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 5000);
}

} // namespace thermiqa_test
