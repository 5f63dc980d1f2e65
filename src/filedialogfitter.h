#pragma once

#include <QObject>
#include <QString>

class QDateTime;
class QFileDialog;

// Qt's file dialogs, which the front end's file dialogs open, in the
// language the user chose: their sizes and dates are written in the
// program's locale (Qt's file model writes them in the system's, English on
// most set-ups), their columns are as wide as those texts and the dialog as
// wide as its columns, inside the screen and centred over the window that
// opened it. Installed once for the application.
class FileDialogFitter : public QObject
{
    Q_OBJECT

public:
    // Watches every dialog the application shows from now on; a second
    // call does nothing.
    static void install();

    // A file size in the program's locale and language ("1,19 KiB").
    static QString size_text(qint64 bytes);
    // A file's time in the program's locale, short, with a four-digit year
    // ("17.12.2026 21:43").
    static QString date_text(const QDateTime& time);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FileDialogFitter(QObject* parent);
    static void fit(QFileDialog* dialog);
};
