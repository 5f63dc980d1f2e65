// The program as a user meets it: the real main window over the hub and the
// simulated camera, driven through its items with real mouse and key events.
#include "centermodule.h"
#include "filedialogs.h"
#include "logfile.h"
#include "messagecapture.h"
#include "programundertest.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace {

// Script errors the QML engine reports while a test looks (the previous
// handler still prints every message).
QStringList g_script_errors;
QtMessageHandler g_previous_handler = nullptr;

void record_script_errors(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("ReferenceError")) || text.contains(QStringLiteral("TypeError"))) {
        g_script_errors << text;
    }
    g_previous_handler(type, context, text);
}

// Warnings since `log_start` that name `name`: the window's (Qt warnings)
// and the core's (warning lines of the log file).
QStringList warnings_naming(
    const thermiqa_test::MessageCapture& messages, qint64 log_start, const QString& name)
{
    QStringList found;
    for (const QString& line : messages.lines()) {
        if (line.startsWith(QStringLiteral("%1 ").arg(int(QtWarningMsg))) && line.contains(name)) {
            found << line;
        }
    }
    for (const QString& line :
        QString::fromUtf8(thermiqa_test::log_since(log_start)).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("[warning]")) && line.contains(name)) {
            found << line;
        }
    }
    return found;
}

} // namespace

class TestE2eShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void first_window();
    void camera_view_shows_the_live_picture();
    void open_shortcut_opens_the_file_dialog();
    void only_confirm_closes_the_window();
    void stored_language_translates_the_menu();
    void file_dialog_speaks_the_language();
    void file_dialog_writes_sizes_and_dates_in_the_language_data();
    void file_dialog_writes_sizes_and_dates_in_the_language();
    void inputs_take_numbers_as_the_program_writes_them();
    void deleted_settings_bring_back_the_defaults();
    void help_menu_opens_the_upgrade_window();
    void stored_mirror_and_flip_reach_the_core();
    void stored_values_are_checked_data();
    void stored_values_are_checked();
    void settings_file_that_is_a_folder_is_told();

private:
    // Types the front end sent to the core since the spy started.
    static QList<int> sent_types(const QSignalSpy& spy);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eShell::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eShell::init()
{
    // Every run starts as a new user's: no front-end settings, English.
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eShell::cleanup()
{
    program_.reset();
}

QList<int> TestE2eShell::sent_types(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& args : spy) {
        types << args.at(0).toInt();
    }
    return types;
}

void TestE2eShell::first_window()
{
    QVERIFY(program_->start());
    QQuickWindow* window = program_->window();
    QCOMPARE(window->title(), QStringLiteral("Thermiqa 0.6.9.1"));
    QCOMPARE(window->size(), QSize(1020, 820));
    QCOMPARE(window->color(), QColor(QStringLiteral("#282828")));
    QCOMPARE(program_->item(QStringLiteral("top_menu"))->property("color").value<QColor>(),
        QColor(QStringLiteral("#535353")));
    // Nothing is busy at start: the centre is empty.
    QCOMPARE(program_->item(QStringLiteral("display_area"))->isVisible(), false);
}

void TestE2eShell::camera_view_shows_the_live_picture()
{
    QVERIFY(program_->start());
    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);

    // "Connecting device" scans; the device menu lists the camera.
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("device_item_0")) != nullptr, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("device_item_0"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("device_item_0")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_connected(), 10000);
    const QList<int> types = sent_types(from_ui);
    QVERIFY(types.indexOf(int(UiInteration::UI_DEV_SIG_SCAN)) >= 0);
    QVERIFY(types.indexOf(int(UiInteration::UI_DEV_SIG_SEL))
        < types.indexOf(int(UiInteration::UI_DEV_SIG_START)));
    // Then the camera bar picks Ironbow on the left tool bar.
    const int palette = types.indexOf(int(UiInteration::UI_CMD_SIG_SET_PALETTE));
    QVERIFY(palette > types.indexOf(int(UiInteration::UI_DEV_SIG_START)));
    QCOMPARE(from_ui.at(palette).at(1).toString(), QStringLiteral("300"));

    // The display shows a false-colour picture at the size level of the
    // centre area (1020 × 820: 768 × 576).
    QQuickItem* picture = program_->item(QStringLiteral("display_img"));
    QVERIFY(picture);
    QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000); // Image.Ready
    QCOMPARE(QSizeF(picture->width(), picture->height()), QSizeF(768, 576));
    QTRY_VERIFY_WITH_TIMEOUT(thermiqa_test::coloured_share(program_->grab_item(picture)) > 0.3, 10000);

    // Mirror tells the core the new horizontal scale.
    from_ui.clear();
    QVERIFY(QMetaObject::invokeMethod(program_->item(QStringLiteral("display_area")), "mirror"));
    QCOMPARE(sent_types(from_ui), QList<int> { int(UiInteration::UI_SIG_IMAGE_MIRROR_STATUS) });
    QCOMPARE(from_ui.at(0).at(1).toInt(), -1);
}

void TestE2eShell::open_shortcut_opens_the_file_dialog()
{
    QVERIFY(program_->start());
    QObject* dialog = program_->object(QStringLiteral("open_dialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->property("visible").toBool(), false);
    program_->key(Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->property("visible").toBool(), true, 15000);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Select file"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
}

void TestE2eShell::only_confirm_closes_the_window()
{
    QVERIFY(program_->start());
    QSignalSpy from_ui(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QObject* popup = program_->object(QStringLiteral("close_popup"));
    QVERIFY(popup);

    // The close request opens the confirmation; Cancel keeps the program.
    program_->window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    QVERIFY(program_->window()->isVisible());
    QVERIFY(program_->click(QStringLiteral("close_popup_cancel")));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 15000);
    QVERIFY(!sent_types(from_ui).contains(int(UiInteration::UI_SYS_SIG_CLOSE_ALL)));

    // Confirm sends 0 and the event loop ends with code 0.
    program_->window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 15000);
    // Clicked from inside the event loop, and not so soon after Cancel that
    // the two clicks make a double click.
    const int pause_ms = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    QTimer::singleShot(pause_ms, [this] { program_->click(QStringLiteral("close_popup_confirm")); });
    QTimer guard; // ends the loop with 99 when Confirm did not
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    const int code = QApplication::exec();
    guard.stop();
    QCOMPARE(code, 0);
    QCOMPARE(sent_types(from_ui).count(int(UiInteration::UI_SYS_SIG_CLOSE_ALL)), 1);
}

void TestE2eShell::stored_language_translates_the_menu()
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setValue(QStringLiteral("Lang/CurLanguage"), QStringLiteral("Deutsch"));
    }
    QVERIFY(program_->start());
    QCOMPARE(program_->object(QStringLiteral("file_menu"))->property("title").toString(),
        QStringLiteral("Datei(F)"));
    QCOMPARE(program_->object(QStringLiteral("btn_connect_device"))->property("text").toString(),
        QStringLiteral("Gerät verbinden(D)"));
    // The core reported the language at start; its entry is the checked one.
    QTRY_VERIFY_WITH_TIMEOUT(program_->object(QStringLiteral("lang_5"))->property("checked").toBool(), 15000);
    QCOMPARE(
        program_->object(QStringLiteral("lang_5"))->property("text").toString(), QStringLiteral("Deutsch"));
    QVERIFY(!program_->object(QStringLiteral("lang_1"))->property("checked").toBool());
}

// Qt's own file dialog is translated with the program: its labels and
// buttons from Qt's catalogue, the file types from the program's.
void TestE2eShell::file_dialog_speaks_the_language()
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setIniCodec("UTF-8");
        module.setValue(QStringLiteral("Lang/CurLanguage"), QString::fromUtf8("Русский"));
    }
    QVERIFY(program_->start());
    program_->key(Qt::Key_D, Qt::ControlModifier);
    QFileDialog* dialog = thermiqa_test::shown_file_dialog(15000);
    QVERIFY(dialog);
    auto* look_in = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(look_in);
    QCOMPARE(look_in->text(), QString::fromUtf8("Перейти к:"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Отмена"));
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->itemText(0), QString::fromUtf8("Медиафайлы(*.jpg *.png *.avi *.mp4)"));
    QCOMPARE(types->itemText(1), QString::fromUtf8("Все файлы(*.*)"));
    dialog->reject();
}

void TestE2eShell::file_dialog_writes_sizes_and_dates_in_the_language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("date");
    // Qt's sizes, with the program's own binary units where Qt's are in
    // English; the year in full in every language.
    QTest::newRow("Russian") << QString::fromUtf8("Русский") << QString::fromUtf8("1,24 МиБ")
                             << QString::fromUtf8("1\u00a0000 байты") << QStringLiteral("17.12.2026 04:10");
    QTest::newRow("German") << QStringLiteral("Deutsch") << QStringLiteral("1,24 MiB")
                            << QStringLiteral("1.000 Bytes") << QStringLiteral("17.12.2026 04:10");
    QTest::newRow("French") << QString::fromUtf8("Français") << QStringLiteral("1,24 Mio")
                            << QString::fromUtf8("1\u202f000 octets") << QStringLiteral("17/12/2026 04:10");
    QTest::newRow("Japanese") << QString::fromUtf8("日本語") << QStringLiteral("1.24 MiB")
                              << QString::fromUtf8("1,000 バイト") << QStringLiteral("2026/12/17 4:10");
    QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("1.24 MiB")
                             << QStringLiteral("1,000 bytes") << QStringLiteral("12/17/2026 4:10 AM");
}

// Qt's open dialog in the chosen language: a file's size and date as that
// language writes them, every column as wide as what it shows, the dialog
// inside the screen.
void TestE2eShell::file_dialog_writes_sizes_and_dates_in_the_language()
{
    QFETCH(QString, language);
    QFETCH(QString, size);
    QFETCH(QString, bytes);
    QFETCH(QString, date);
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setIniCodec("UTF-8");
        module.setValue(QStringLiteral("Lang/CurLanguage"), language);
    }
    QDir().mkpath(QStringLiteral("dated"));
    const QString path
        = QDir(QStringLiteral("dated")).absoluteFilePath(QStringLiteral("Rec_20261217_041000_375.mp4"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(QByteArray(1300000, 'x')) == 1300000); // 1.24 MiB
        QVERIFY(file.setFileTime(
            QDateTime(QDate(2026, 12, 17), QTime(4, 10)), QFileDevice::FileModificationTime));
    }
    const QString small = QDir(QStringLiteral("dated")).absoluteFilePath(QStringLiteral("Cap_small.jpg"));
    {
        QFile file(small);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(QByteArray(1000, 'x')) == 1000);
    }
    QVERIFY(program_->start());
    program_->key(Qt::Key_D, Qt::ControlModifier);
    QFileDialog* dialog = thermiqa_test::shown_file_dialog(15000);
    QVERIFY(dialog);
    const auto close = qScopeGuard([dialog] { dialog->reject(); });
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view && view->isVisible());
    const auto row_of = [view](const QString& file) {
        const QModelIndex root = view->rootIndex();
        for (int i = 0; i < view->model()->rowCount(root); ++i) {
            const QModelIndex name = view->model()->index(i, 0, root);
            if (name.data().toString() == QFileInfo(file).fileName()) {
                return name;
            }
        }
        return QModelIndex();
    };
    QModelIndex row;
    QTRY_VERIFY_WITH_TIMEOUT((row = row_of(path)).isValid(), 15000);
    QCOMPARE(row.siblingAtColumn(1).data().toString(), size);
    QTRY_VERIFY_WITH_TIMEOUT(row_of(small).isValid(), 15000);
    QCOMPARE(row_of(small).siblingAtColumn(1).data().toString(), bytes);
    QCOMPARE(row.siblingAtColumn(3).data().toString(), date);
    // Each column shows its whole text.
    for (int column = 0; column < 4; ++column) {
        const QString text = row.siblingAtColumn(column).data().toString();
        const int needed
            = view->fontMetrics().horizontalAdvance(text) + (column == 0 ? view->iconSize().width() : 0);
        QVERIFY2(needed < view->header()->sectionSize(column),
            qPrintable(QStringLiteral("\"%1\" needs %2 of %3")
                           .arg(text)
                           .arg(needed)
                           .arg(view->header()->sectionSize(column))));
    }
    // So does the side bar with its places.
    auto* side = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    QVERIFY(side);
    for (int i = 0; i < side->model()->rowCount(); ++i) {
        const QModelIndex place = side->model()->index(i, 0);
        const int needed = side->sizeHintForIndex(place).width();
        QVERIFY2(needed <= side->viewport()->width(),
            qPrintable(QStringLiteral("\"%1\" needs %2 of %3")
                           .arg(place.data().toString())
                           .arg(needed)
                           .arg(side->viewport()->width())));
    }
    const QRect area = program_->window()->screen()->availableGeometry();
    QVERIFY(area.contains(dialog->frameGeometry()));
    QVERIFY2(view->header()->length() <= view->viewport()->width(),
        qPrintable(QStringLiteral("columns %1 wide in %2")
                       .arg(view->header()->length())
                       .arg(view->viewport()->width())));
}

// The window's number inputs take a point before the decimals in every
// language, as the program writes and reads its numbers, whatever the
// language's own decimal sign.
void TestE2eShell::inputs_take_numbers_as_the_program_writes_them()
{
    {
        QSettings module(QStringLiteral("qm310_asic_384_640/Settings.ini"), QSettings::IniFormat);
        module.setIniCodec("UTF-8");
        module.setValue(QStringLiteral("Lang/CurLanguage"), QStringLiteral("Deutsch"));
    }
    QVERIFY(program_->start());
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));
    for (const char* name : { "alarm_upper_input", "snap_high_input" }) {
        QObject* input = program_->object(QString::fromLatin1(name));
        QVERIFY2(input, name);
        input->setProperty("text", QStringLiteral("30.5"));
        QVERIFY2(input->property("acceptableInput").toBool(), name);
        input->setProperty("text", QStringLiteral("30,5"));
        QVERIFY2(!input->property("acceptableInput").toBool(), name);
    }
}

void TestE2eShell::deleted_settings_bring_back_the_defaults()
{
    QVERIFY(program_->start());
    QQuickWindow* window = program_->window();
    window->resize(900, 700);
    window->setProperty("last_temp_unit", QStringLiteral("℃"));
    window->setProperty("temp_unit", QStringLiteral("℉"));
    program_->stop(); // the window's settings are written as it goes
    {
        QSettings written(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("width")).toInt(), 900);
        QCOMPARE(written.value(QStringLiteral("temp_unit_value")).toString(), QStringLiteral("℉"));
    }

    // Read back at the next start ...
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QCOMPARE(program_->window()->size(), QSize(900, 700));
    QCOMPARE(program_->window()->property("temp_unit").toString(), QStringLiteral("℉"));
    program_->stop();

    // ... and without the file, the defaults.
    QVERIFY(QFile::remove(QStringLiteral("ui_settings.ini")));
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
    QCOMPARE(program_->window()->size(), QSize(1020, 820));
    QCOMPARE(program_->window()->property("temp_unit").toString(), QStringLiteral("℃"));
    QObject* right_menu = program_->object(QStringLiteral("right_menu"));
    QCOMPARE(right_menu->property("high_temp_alarm_color").value<QColor>(), QColor(Qt::red));
    QCOMPARE(right_menu->property("low_temp_alarm_color").value<QColor>(), QColor(Qt::blue));
}

// File, Help, "Check for updates": the application-upgrade window opens and
// asks the version service about this program's version.
void TestE2eShell::help_menu_opens_the_upgrade_window()
{
    // The menus build and open without script errors.
    g_script_errors.clear();
    g_previous_handler = qInstallMessageHandler(record_script_errors);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previous_handler); });
    QVERIFY(program_->start());
    QObject* file_menu = program_->object(QStringLiteral("file_menu"));
    QObject* help_menu = program_->object(QStringLiteral("help_menu"));
    QObject* upgrade = program_->object(QStringLiteral("upgrade_app_page"));
    QVERIFY(file_menu && help_menu && upgrade);
    QVERIFY(!upgrade->property("visible").toBool());

    QQuickItem* file_entry = nullptr;
    QVERIFY(QMetaObject::invokeMethod(program_->item(QStringLiteral("menu_bar")), "itemAt",
        Q_RETURN_ARG(QQuickItem*, file_entry), Q_ARG(int, 0)));
    QVERIFY(program_->click(file_entry));
    QTRY_VERIFY_WITH_TIMEOUT(file_menu->property("opened").toBool(), 15000);
    QQuickItem* help_entry = nullptr;
    for (int i = 0; i < file_menu->property("count").toInt() && !help_entry; ++i) {
        QQuickItem* entry = nullptr;
        QVERIFY(
            QMetaObject::invokeMethod(file_menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i)));
        if (entry && entry->property("subMenu").value<QObject*>() == help_menu) {
            help_entry = entry;
        }
    }
    QVERIFY(program_->click(help_entry));
    QTRY_VERIFY_WITH_TIMEOUT(help_menu->property("opened").toBool(), 15000);
    QVERIFY(program_->wait_for_frames()); // the submenu's entries are placed when it is first drawn
    QVERIFY(program_->click(QStringLiteral("menu_check_updates")));
    QTRY_VERIFY_WITH_TIMEOUT(upgrade->property("visible").toBool(), 15000);
    QVERIFY(!upgrade->property("last_check_url").toString().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!file_menu->property("visible").toBool(), 15000);
    QVERIFY2(g_script_errors.isEmpty(), qPrintable(g_script_errors.join(QLatin1Char('\n'))));
}

// A mirror and flip kept from the last run are shown and also told to the
// core, which turns snapshots and recordings by them.
void TestE2eShell::stored_mirror_and_flip_reach_the_core()
{
    {
        QSettings stored(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        stored.setValue(QStringLiteral("display_mirror"), -1);
        stored.setValue(QStringLiteral("display_flip"), -1);
    }
    QVERIFY(program_->start());
    QObject* display = program_->object(QStringLiteral("display_area"));
    QCOMPARE(display->property("disp_x_scale").toInt(), -1);
    QCOMPARE(display->property("disp_y_scale").toInt(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(int(program_->hub().transfer().record().image_mir_flip), 3, 15000);

    // Still so once a camera streams.
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("device_item_0")) != nullptr, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("device_item_0"))->isVisible(), 15000);
    QVERIFY(program_->click(QStringLiteral("device_item_0")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_streaming(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->item(QStringLiteral("display_img"))->property("status").toInt(), 1, 10000);
    QCOMPARE(int(program_->hub().transfer().record().image_mir_flip), 3);
    QCOMPARE(display->property("disp_x_scale").toInt(), -1);
}

void TestE2eShell::stored_values_are_checked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // "@" stands for the working directory
    QTest::addColumn<QString>("object"); // empty for the main window
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("shown"); // "@" as in "stored"
    QTest::addColumn<bool>("warned");
    const auto row = [](const char* tag, const char* key, const char* stored, const char* object,
                         const char* property, const char* shown, bool warned) {
        QTest::newRow(tag) << QString::fromUtf8(key) << QString::fromUtf8(stored) << QString::fromUtf8(object)
                           << QString::fromUtf8(property) << QString::fromUtf8(shown) << warned;
    };
    // clang-format off
    row("report folder kept",      "report_path", "@/kept_reports",  "offline_menu", "reportPath", "@/kept_reports", false);
    row("report folder gone",      "report_path", "@/gone/reports",  "offline_menu", "reportPath", "@/report", true);
    row("report folder a file",    "report_path", "@/a_file",        "offline_menu", "reportPath", "@/report", true);
    row("report folder read-only", "report_path", "/proc",           "offline_menu", "reportPath", "@/report", true);
    row("mirror 5",                "display_mirror", "5",            "display_area", "disp_x_scale", "1", true);
    row("flip 0",                  "display_flip", "0",              "display_area", "disp_y_scale", "1", true);
    row("unit Q",                  "temp_unit_value", "Q",           "", "temp_unit", "℃", true);
    row("unit K",                  "temp_unit_value", "K",           "", "temp_unit", "K", false);
    // Kept also where the file lacks the key read before it.
    row("alarm colour green",      "low_temp_alarm_color", "#00ff00", "right_menu", "low_temp_alarm_color", "#00ff00", false);
    row("alarm colour Q",          "high_temp_alarm_color", "Q",     "right_menu", "high_temp_alarm_color", "#ff0000", true);
    // clang-format on
}

// A stored value the window takes is kept; any other gives way to the
// default, which the file keeps from then on, with a warning that names it.
void TestE2eShell::stored_values_are_checked()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, shown);
    QFETCH(bool, warned);
    const QString here = QDir::currentPath();
    stored.replace(QLatin1Char('@'), here);
    shown.replace(QLatin1Char('@'), here);
    QVERIFY(QDir().mkpath(QStringLiteral("kept_reports")));
    {
        QFile file(QStringLiteral("a_file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
        file.setValue(key, stored);
    }
    thermiqa_test::MessageCapture messages;
    const qint64 log_start = thermiqa_test::log_size();
    QVERIFY(program_->start());
    QObject* holder = object.isEmpty() ? program_->window() : program_->object(object);
    QVERIFY(holder);
    // A stored folder is taken once the disk worker has checked it, after
    // the start-up clean-up it runs first: on a busy machine that takes time.
    QTRY_COMPARE_WITH_TIMEOUT(holder->property(qPrintable(property)).toString(), shown, 30000);
    const QString named = key == QLatin1String("report_path") ? stored : QStringLiteral("\"%1\"").arg(key);
    QCOMPARE(!warnings_naming(messages, log_start, named).isEmpty(), warned);
    program_->stop();
    QSettings file(QStringLiteral("ui_settings.ini"), QSettings::IniFormat);
    QCOMPARE(file.value(key).toString(), shown);
}

// A folder where the window's settings file belongs keeps nothing; that is
// told, naming the file.
void TestE2eShell::settings_file_that_is_a_folder_is_told()
{
    QVERIFY(QDir().mkdir(QStringLiteral("ui_settings.ini")));
    auto remove = qScopeGuard([] { QDir(QStringLiteral("ui_settings.ini")).removeRecursively(); });
    thermiqa_test::MessageCapture messages;
    const qint64 log_start = thermiqa_test::log_size();
    QVERIFY(program_->start());
    QVERIFY(!warnings_naming(messages, log_start, QStringLiteral("ui_settings.ini")).isEmpty());
}

QTEST_MAIN(TestE2eShell)
#include "tst_e2e_shell.moc"
