// The hub's life and the settings it keeps: the log file from construction
// to destruction, the language, the module settings store, the wait that
// keeps events flowing, and the start-up window loaded for real.
#include "application.h"
#include "centermodule.h"
#include "hubmessages.h"
#include "inisettings.h"
#include "logfile.h"
#include "resources.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

namespace {

// Writes a module settings file that holds only a [Lang] section, with CurLanguage set to the
// given bytes exactly as they are, so a UTF-8 name lands in the file as UTF-8. The directory and
// the file are relative to the working directory that initTestCase moved into.
void write_module_language(const QByteArray& language)
{
    QDir().mkpath(QStringLiteral("qm310_asic_384_640"));
    QFile file(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    // Truncate makes each data row replace the previous row's file instead of appending a second
    // [Lang] section to it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Lang]\nCurLanguage=" + language + "\n");
}

} // namespace

// The slots run in declaration order, and each one builds its own hub. The first slot depends on
// this order, because it expects that no log file exists yet.
class TestHub : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void log_from_construction_to_destruction();
    void language_data();
    void language();
    void settings_reach_the_file_at_once();
    void delay_keeps_serving_events();
    void main_window_shows_the_display_picture();
    void main_window_finds_and_shows_the_camera();

private:
    // Holds the temporary directory from enter_temp_workdir for the whole run. The relative paths
    // used below (the log, Settings.ini, Common.ini) resolve inside it.
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestHub::initTestCase()
{
    // Runs once, before any slot, so no hub or settings object writes outside the temporary
    // directory. The QML types are registered before any engine loads a page that uses them.
    workdir_ = thermiqa_test::enter_temp_workdir();
    thermiqa::register_qml_types();
}

void TestHub::log_from_construction_to_destruction()
{
    // Passes only while this slot runs before anything else constructs a hub, because the first
    // hub creates the log file.
    QVERIFY(!QFile::exists(QString::fromLatin1(thermiqa_test::kLogFile)));
    {
        CenterModule hub;
        // The init line is already in the file while the hub is still alive. Log lines end with CR
        // LF.
        QVERIFY(thermiqa_test::log_content().contains("] [rotate] [debug] init application\r\n"));
        QVERIFY(!thermiqa_test::log_content().contains("destruct application"));
        // The start-up clean-up on the disk worker ends first, or its wait
        // would be logged after the last line.
        QTRY_VERIFY(!hub.disk_work_pending());
    }
    // The check uses endsWith, not contains: the destruct line must be the very last thing
    // written, so nothing logs after it.
    QVERIFY(thermiqa_test::log_content().endsWith("] [rotate] [debug] destruct application\r\n"));
}

void TestHub::language_data()
{
    QTest::addColumn<QByteArray>("stored"); // "-" for no file at all
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("language");
    // With no settings file at all, the default English still counts as a successful load.
    QTest::newRow("no file") << QByteArray("-") << true << "English";
    QTest::newRow("Deutsch") << QByteArray("Deutsch") << true << "Deutsch";
    // Non-ASCII names are stored as raw UTF-8 bytes and compared with the same name built by
    // QString::fromUtf8, so the file must be read as UTF-8.
    QTest::newRow("Chinese") << QByteArray("\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87") << true
                             << QString::fromUtf8("简体中文");
    QTest::newRow("Czech") << QByteArray("\xc4\x8c"
                                         "e\xc5\xa1tina")
                           << true << QString::fromUtf8("Čeština");
    // Matching is case-sensitive. The lower-case name is refused and an error line is logged, yet
    // get_language still reports the name as it was stored.
    QTest::newRow("lower case") << QByteArray("deutsch") << false << "deutsch";
}

void TestHub::language()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, loaded);
    QFETCH(QString, language);
    // Removing the file first keeps one row's settings from reaching the next row. For the "no
    // file" row nothing is written back.
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    if (stored != "-") {
        write_module_language(stored);
    }
    Resources resources;
    // Before load_language runs, a fresh Resources reports English whatever the file holds.
    QCOMPARE(resources.get_language(), QStringLiteral("English"));
    // Only the log text added after this point is searched, so an error line from an earlier row
    // can neither satisfy nor fail this row.
    const QByteArray before = thermiqa_test::log_content();
    QCOMPARE(resources.load_language(), loaded);
    QCOMPARE(resources.get_language(), language);
    QCOMPARE(thermiqa_test::log_content().mid(before.size()).contains("[error] unknown language!"), !loaded);
    QVERIFY(!Resources::catalogue_of(QStringLiteral("English")).isEmpty());
    // Each of the 14 listed names must map to a catalogue path that exists.
    QCOMPARE(Resources::language_names().size(), 14);
    for (const QString& name : Resources::language_names()) {
        QVERIFY2(QFile::exists(Resources::catalogue_of(name)), qPrintable(name));
    }
}

void TestHub::settings_reach_the_file_at_once()
{
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    IniSettings settings;
    // With the file removed, an unset key gives an invalid QVariant.
    QVERIFY(!settings.value("Lang", "CurLanguage").isValid());
    settings.set_value("Lang", "CurLanguage", QString::fromUtf8("Українська"));
    settings.set_value("Lang", "Other", 3);
    {
        // Another reader sees the value before anything else happens.
        QFile file(QStringLiteral("qm310_asic_384_640/Settings.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QString::fromUtf8("CurLanguage=Українська").toUtf8()));
        // A separate Resources reads the same file while settings is still alive, so set_value
        // must already have written the file by this point.
        Resources resources;
        QVERIFY(resources.load_language());
        QCOMPARE(resources.get_language(), QString::fromUtf8("Українська"));
    }
    // The key lists are compared as ordered lists. After the removal only CurLanguage is left in
    // the group.
    QCOMPARE(settings.all_keys("Lang").toStringList(), QStringList({ "CurLanguage", "Other" }));
    settings.remove("Lang", "Other");
    QCOMPARE(settings.all_keys("Lang").toStringList(), QStringList({ "CurLanguage" }));

    // Common values go to Common.ini in the working directory, beside the module folder. Removing
    // a value makes it read as invalid again.
    settings.set_common_value("G", "k", "v");
    QCOMPARE(settings.common_value("G", "k").toString(), QStringLiteral("v"));
    QVERIFY(QFile::exists(QStringLiteral("Common.ini")));
    settings.remove_common("G", "k");
    QVERIFY(!settings.common_value("G", "k").isValid());
}

void TestHub::delay_keeps_serving_events()
{
    // A 50 ms timer during a 500 ms delay fires about ten times if delay_ms keeps running the
    // event loop. A wait that blocks the thread lets it fire zero times, so requiring at least
    // three separates the two while leaving room for a slow machine.
    int fired = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
    timer.start(50);
    QElapsedTimer clock;
    clock.start();
    CenterModule::delay_ms(500);
    // The delay lasts at least as long as requested.
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(fired >= 3);
}

void TestHub::main_window_shows_the_display_picture()
{
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    QVERIFY(SimControl::load_both("[simulator]\n")); // no camera: only our pictures are shown
    CenterModule hub;
    // to_ui records the hub's messages to the UI and from_ui the UI's messages to the hub. Both
    // exist before the window loads, so the start-up traffic is captured.
    thermiqa_test::MessageLog to_ui(hub);
    QSignalSpy from_ui(hub.get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    {
        QQmlApplicationEngine engine;
        thermiqa::publish_to_qml(engine, hub);
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        hub.qml_init(&engine);
        // The pages' start-up queries (album and report folders) are answered
        // while the window loads; the language follows once, from qml_init.
        QList<QVariant> languages;
        // Exactly one language switch is expected: English, since the settings file was removed.
        // It must also be the last message, sent after the pages' start-up queries.
        for (const QList<QVariant>& args : to_ui) {
            if (args.at(0).toInt() == int(UiInteration::UI_SYS_SIG_SWITCH_LANG)) {
                languages << args.at(1);
            }
        }
        QCOMPARE(languages, QList<QVariant> { QStringLiteral("English") });
        QCOMPARE(to_ui.last().at(0).toInt(), int(UiInteration::UI_SYS_SIG_SWITCH_LANG));

        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* image = window->findChild<QQuickItem*>(QStringLiteral("display_img"));
        QVERIFY(image);

        // The image keeps the same provider URL for every picture, so only its status and
        // sourceSize show that a picture reached it.
        QImage picture(256, 192, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
        hub.display_image()->send_image(picture);
        QCOMPARE(image->property("source").toUrl(), QUrl(QStringLiteral("image://DisplayAreaProvider")));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, 15000); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(256, 192));

        // A second picture is fetched again, not taken from a cache.
        QImage second(128, 96, QImage::Format_RGB32);
        second.fill(Qt::blue);
        hub.display_image()->send_image(second);
        // The sourceSize changing to 128 x 96 is what shows that the second picture reached the
        // item.
        QTRY_COMPARE_WITH_TIMEOUT(image->property("sourceSize").toSize(), QSize(128, 96), 15000);

        // The confirmed close sends the end to the core.
        QVERIFY(QMetaObject::invokeMethod(window, "close_all"));
        QTRY_VERIFY_WITH_TIMEOUT(!from_ui.isEmpty(), 15000);
        QCOMPARE(from_ui.last().at(0).toInt(), int(UiInteration::UI_SYS_SIG_CLOSE_ALL));
    }
    // Restores the default scenario so that later slots see the simulated camera again.
    SimControl::reset_both();
}

void TestHub::main_window_finds_and_shows_the_camera()
{
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    // The default scenario supplies the camera whose 256 x 192 picture is awaited below.
    SimControl::reset_both();
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    QQmlApplicationEngine engine;
    thermiqa::publish_to_qml(engine, hub);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    hub.qml_init(&engine);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    QVERIFY(window);
    auto* image = window->findChild<QQuickItem*>(QStringLiteral("display_img"));
    QVERIFY(image);
    // Scan, then the device menu's selection of the first camera, and its
    // live picture.
    hub.get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    auto* device_menu = window->findChild<QQuickItem*>(QStringLiteral("connect_device_menu"));
    QVERIFY(device_menu);
    QVERIFY(QMetaObject::invokeMethod(device_menu, "select_device", Q_ARG(QVariant, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(image->property("status").toInt() == 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(image->property("sourceSize").toSize(), QSize(256, 192), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(device_menu->property("connected_device_text")
                                 .toString()
                                 .startsWith(QStringLiteral("Thermal Camera ")),
        15000);
    // Only the message type numbers are collected, and type 5 must appear somewhere among them.
    QList<int> types;
    for (const QList<QVariant>& args : to_ui) {
        types << args.at(0).toInt();
    }
    QVERIFY(types.contains(5));
    // Keeps only types 6, 9, 38, 118 and 76, in the order they were sent. The first five of these
    // must be exactly that sequence, so a repeat or a different order fails.
    QList<int> selection;
    for (int type : types) {
        if (type == 6 || type == 9 || type == 38 || type == 118 || type == 76) {
            selection << type;
        }
    }
    QCOMPARE(selection.mid(0, 5), (QList<int> { 6, 9, 38, 118, 76 }));
    // Stopping with "album" must leave the transfer disconnected before the engine and the hub go
    // out of scope.
    hub.get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
    QVERIFY(!hub.transfer().is_connected());
}

// Creates the application object that QtTest needs and runs every slot.
QTEST_MAIN(TestHub)
#include "tst_hub.moc"
