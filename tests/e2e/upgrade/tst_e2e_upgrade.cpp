// The upgrade windows over the real hub: version checks and downloads
// against a local HTTP service, the windows worked by mouse.
#include "centermodule.h"
#include "httpmanager.h"
#include "logfile.h"
#include "processmemory.h"
#include "programundertest.h"
#include "recordinglauncher.h"
#include "signingkey.h"
#include "simcontrol.h"
#include "testhttpserver.h"
#include "testworkdir.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Request path of the application version check. Tests register their own answers under it and
// wait until the server has seen it requested.
const char* const kAppCheck = "/v/vorn5viewer-0.6.9.1-offical-android";

QByteArray offer(const QString& url)
{
    return R"({"code":200,"data":{"version":"9.9.9","description":"fixes","downloadUrl":")" + url.toUtf8()
        + R"("}})";
}

// Every end of an application download the hub told the window about.
QList<QVariantMap> app_results(const QSignalSpy& spy)
{
    // Keeps only the maps that mark an end, in emission order, so their count is the number of
    // downloads the hub has reported as finished or cancelled.
    QList<QVariantMap> results;
    for (const QList<QVariant>& args : spy) {
        // Each recorded sig_to_ui emission carries the signal type at index 0 and a map at index
        // 1.
        const QVariantMap map = args.at(1).toMap();
        // Upgrade signals without a "result" key are treated as progress reports and are skipped.
        if (args.at(0).toInt() == UiInteration::UI_SYS_SIG_UPGRADE
            && map.contains(QStringLiteral("result"))) {
            results << map;
        }
    }
    return results;
}

// Counts the recorded emissions whose first argument equals type. Callers use it to ask whether
// the hub has sent that signal at least once since the spy was created.
int count_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    int count = 0;
    for (const QList<QVariant>& args : spy) {
        count += args.at(0).toInt() == int(type) ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test runs each private slot as a case, with init() before it and cleanup() after it. A slot
// ending in _data supplies the rows of the slot with the same name.
class TestE2eUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failed_check_says_so_data();
    void failed_check_says_so();
    void endless_version_answer_fails();
    void app_cancel_returns_to_the_offer();
    void each_app_check_starts_clean();
    void first_app_progress_is_shown();
    void unbounded_app_download_fails_data();
    void unbounded_app_download_fails();
    void firmware_cancel_returns_to_the_offer();
    void camera_streams_again_after_a_failed_firmware_upgrade_data();
    void camera_streams_again_after_a_failed_firmware_upgrade();
    void each_window_takes_its_own_download();
    void module_channel_follows_each_module();

private:
    // Writes the address under Upgrade/server in ./Common.ini in the working directory. init()
    // calls it before the program is created, and the silent-service case calls it again to point
    // at its own listener.
    void use_server(const QString& address);
    // Starts the program, selects the camera and opens the firmware window
    // from the device window's offer.
    void open_firmware_offer();
    // Looks up the named object in the running program and reads its "text" property. When no
    // object has that name it returns "<no NAME>" instead, so a failed comparison prints what was
    // missing and the test does not dereference null.
    QString text_of(const QString& name) const;
    // A real click on an item of any of the program's windows.
    bool click(const QString& name);
    // Clicks the connect button, then the entry "device_item_<index>". It succeeds only when both
    // clicks land and the hub then emits UI_DEV_SIG_START within 20 s. For example, index 1 clicks
    // "device_item_1".
    bool select_module(int index);

    // Temporary working directory for the whole run; relative paths such as setup.run, fw.bin.part
    // and the ini files resolve inside it.
    std::unique_ptr<QTemporaryDir> workdir_;
    // Recreated for each case in init() and destroyed in cleanup().
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    // Recreated for each case; some cases reset it early so that the stored address points at a
    // port with no listener.
    std::unique_ptr<TestHttpServer> server_;
    // Shared download body, filled once in initTestCase and served whole or in part by the
    // download routes.
    QByteArray body_;
};

// Runs once before all cases.
void TestE2eUpgrade::initTestCase()
{
    // Everything relative that follows lands in this directory, not in the directory the test was
    // started from.
    workdir_ = thermiqa_test::enter_temp_workdir();
    // The body is 300 × 1024 = 307200 bytes. Byte i is the low 8 bits of i × 13; since 13 is odd,
    // the pattern repeats every 256 bytes and takes every byte value.
    body_.resize(300 * 1024);
    for (int i = 0; i < body_.size(); ++i) {
        body_[i] = char(i * 13);
    }
}

void TestE2eUpgrade::init()
{
    // Removes saved window settings so each case starts from the program's defaults.
    QFile::remove(QStringLiteral("ui_settings.ini"));
    // No installer is left from an earlier case.
    QFile::remove(QStringLiteral("setup.run"));
    SimControl::reset_both();
    server_ = std::make_unique<TestHttpServer>();
    QVERIFY(server_->isListening());
    // An empty path gives the server's base address, which is then written before the program
    // under test is constructed.
    use_server(server_->url(""));
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
}

void TestE2eUpgrade::cleanup()
{
    // The program is destroyed before the server it may still be talking to.
    program_.reset();
    server_.reset();
    // Clears the simulator scenario that module_channel_follows_each_module sets, so later cases
    // get the default modules.
    qunsetenv("THERMIQA_SIM_CONFIG");
}

void TestE2eUpgrade::use_server(const QString& address)
{
    QSettings common(QStringLiteral("./Common.ini"), QSettings::IniFormat);
    common.setValue(QStringLiteral("Upgrade/server"), address);
}

QString TestE2eUpgrade::text_of(const QString& name) const
{
    QObject* object = program_->object(name);
    return object ? object->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

bool TestE2eUpgrade::click(const QString& name)
{
    return program_->click(name);
}

bool TestE2eUpgrade::select_module(int index)
{
    // The spy exists before the clicks, so a start signal emitted in reply to them is recorded and
    // not missed.
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    const QString entry = QStringLiteral("device_item_%1").arg(index);
    // The device entries are clicked only after this button; if it cannot be clicked, no module is
    // selected.
    if (!program_->click(QStringLiteral("btn_connect_device"))) {
        return false;
    }
    return program_->click(entry)
        && QTest::qWaitFor([&] { return count_of(to_ui, UiInteration::UI_DEV_SIG_START) > 0; }, 20000);
}

void TestE2eUpgrade::failed_check_says_so_data()
{
    // When true, the first check offers a download, and the row's answer is switched in before the
    // check that is measured.
    QTest::addColumn<bool>("offer_first");
    // When false and no offer comes first, server_ is reset, so the stored address leads to a port
    // with no listener.
    QTest::addColumn<bool>("reachable");
    // 0: a service that takes the question and never answers.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown");
    // In this row status and reply go unused, because server_ is gone before any request.
    QTest::newRow("no service") << false << false << 200 << QByteArray() << "check upgrade failed";
    QTest::newRow("error page") << false << true << 500 << QByteArray("<html>busy</html>")
                                << "check upgrade failed";
    QTest::newRow("offer without address")
        << false << true << 200 << QByteArray(R"({"code":200,"data":{"version":"2"}})")
        << "check upgrade failed";
    // Code 404 in the body, under HTTP 200, is the answer the windows show as up to date rather
    // than as a failure.
    QTest::newRow("no newer version")
        << false << true << 200 << QByteArray(R"({"code":404,"data":{}})") << "You are up to date";
    // Status 0 selects the QTcpServer listener built in the test.
    QTest::newRow("silent service") << false << true << 0 << QByteArray() << "check upgrade failed";
    // A second check in the same session, after one that offered a version.
    QTest::newRow("error page after an offer")
        << true << true << 500 << QByteArray("<html>busy</html>") << "check upgrade failed";
    QTest::newRow("no service after an offer")
        << true << false << 200 << QByteArray() << "check upgrade failed";
    QTest::newRow("no newer version after an offer")
        << true << true << 200 << QByteArray(R"({"code":404,"data":{}})") << "You are up to date";
}

void TestE2eUpgrade::failed_check_says_so()
{
    QFETCH(bool, offer_first);
    QFETCH(bool, reachable);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);
    // Takes every connection and never answers.
    QTcpServer silent;
    // Holding the accepted sockets keeps the program's connections open and unanswered. They are
    // children of silent and are freed with it at the end of the case.
    QList<QTcpSocket*> held;
    if (status == 0) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        connect(
            &silent, &QTcpServer::newConnection, &silent, [&] { held << silent.nextPendingConnection(); });
        use_server(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        // Dropping server_ here makes the later `if (server_)` skip the wait on requested(),
        // because nothing is served.
        server_.reset();
    }
    // The row's answer, used as the fallback either at once or after the initial offer has been
    // shown.
    const TestHttpServer::Route answer { status, reply, {}, false, 0 };
    // The log offset is taken before the program starts, so only this case's lines are searched at
    // the end.
    const qint64 log_start = thermiqa_test::log_size();
    if (status == 0) {
        // (the silent service above)
    } else if (offer_first) {
        // The check is first answered with an offer. The row's answer replaces it once both
        // windows have shown that offer.
        server_->set_fallback({ 200, offer(server_->url("/setup.run")), {}, false, 0 });
    } else if (!reachable) {
        server_.reset(); // a port nobody listens on any more
    } else {
        server_->set_fallback(answer);
    }
    QVERIFY(program_->start());
    // The same limit is applied to the application window's check and the device window's check.
    for (const char* check : { "upgrade_app_check", "device_info_check" }) {
        QObject* version_check = program_->object(QString::fromLatin1(check));
        QVERIFY(version_check);
        // A service that answers keeps the program's own limit, which a
        // loaded machine stays well inside; the silent one is given up on
        // sooner than the program would.
        if (status == 0) {
            // This 3000 ms is the figure the case later expects in the logged warning.
            version_check->setProperty("limit_ms", 3000);
        }
    }
    QVERIFY(program_->select_camera());
    QObject* info = program_->object(QStringLiteral("device_info_page"));
    QQuickItem* check_status = program_->item(QStringLiteral("device_info_check_status"));
    QVERIFY(info && check_status);

    if (offer_first) {
        // This check must show the offer first, so the later result is known to replace a shown
        // offer.
        QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
        QTRY_COMPARE_WITH_TIMEOUT(
            text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("New version available"), 20000);
        QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_device_info"));
        // The device window must also have taken the offer before the answer changes.
        QTRY_VERIFY_WITH_TIMEOUT(info->property("is_have_new_version").toBool(), 20000);
        if (reachable) {
            server_->set_fallback(answer);
        } else {
            server_.reset();
        }
    }

    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    if (server_) {
        QTRY_VERIFY_WITH_TIMEOUT(server_->requested().contains(kAppCheck), 10000);
    }
    if (status == 0) {
        // While the question is out the window says that it asks, and no
        // answer yet.
        QTRY_VERIFY_WITH_TIMEOUT(!held.isEmpty(), 10000);
        QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("Checking for updates…"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(text_of(QStringLiteral("upgrade_app_status")), shown, 20000);
    // A late answer within 200 ms would overwrite the status and fail the next comparison.
    QTest::qWait(200); // no later answer changes it
    QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), shown);
    // With nothing to download, the start button stays disabled in every row.
    QVERIFY(!program_->item(QStringLiteral("upgrade_app_start"))->isEnabled());

    // The number of connections after the application check. The device window's check must open
    // another one.
    const int asked = held.size();
    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_device_info"));
    // A non-empty last_check_url shows that the device window has made its own check.
    QTRY_VERIFY_WITH_TIMEOUT(!info->property("last_check_url").toString().isEmpty(), 10000);
    if (status == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(held.size() > asked, 10000);
        QVERIFY(check_status->isVisible());
        QCOMPARE(check_status->property("text").toString(), QStringLiteral("Checking for updates…"));
    }
    // Only the "You are up to date" rows count as success; every other shown text means a failed
    // check.
    const bool failed = shown != QLatin1String("You are up to date");
    if (failed) {
        QTRY_COMPARE_WITH_TIMEOUT(
            check_status->property("text").toString(), QStringLiteral("check upgrade failed"), 20000);
    }
    // The status line is visible exactly when the check failed.
    QTRY_COMPARE_WITH_TIMEOUT(check_status->isVisible(), failed, 20000);
    QTest::qWait(200);
    QCOMPARE(check_status->isVisible(), failed);
    // The text is compared even in the up-to-date rows, where the line is hidden.
    QCOMPARE(check_status->property("text").toString(), QStringLiteral("check upgrade failed"));
    // In the after-an-offer rows, the earlier offer must not survive the failed or empty check.
    QVERIFY(!info->property("is_have_new_version").toBool());
    // The windows' own lines are in the log file, at their level.
    const QByteArray logged = thermiqa_test::log_since(log_start);
    // Lines end in \r\n, and the level is in brackets. On failure the whole log slice is printed.
    QVERIFY2(logged.contains(failed ? "[warning] check upgrade failed!\r\n" : "[info] no newer version\r\n"),
        logged.constData());
    if (status == 0) {
        QVERIFY(logged.contains("[warning] check upgrade: no answer within 3000 ms\r\n"));
    }
}

// A service that answers the version check without end is given up on long
// before the check's own time limit, in both windows, with the memory flat.
void TestE2eUpgrade::endless_version_answer_fails()
{
    // 16 KiB of spaces with no announced length, sent again and again without end.
    TestHttpServer::Route endless;
    endless.body = QByteArray(16 * 1024, ' ');
    endless.unknown_length = true;
    endless.endless = true;
    endless.drip_ms = 1;
    server_->set_fallback(endless);
    QVERIFY(program_->start());
    for (const char* check : { "upgrade_app_check", "device_info_check" }) {
        QObject* version_check = program_->object(QString::fromLatin1(check));
        QVERIFY(version_check);
        // The limit is raised to 120 s, so a failure within the 15 s waits below cannot come from
        // the check's own time limit.
        version_check->setProperty("limit_ms", 120000);
    }
    QVERIFY(program_->select_camera());
    // The heap is measured after the camera is selected, so its allocations are not counted as
    // growth.
    const qint64 heap_before = thermiqa_test::heap_in_use_kib();
    QVERIFY(heap_before > 0);

    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QTRY_VERIFY_WITH_TIMEOUT(server_->requested().contains(kAppCheck), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(
        text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("check upgrade failed"), 15000);

    QObject* info = program_->object(QStringLiteral("device_info_page"));
    QQuickItem* check_status = program_->item(QStringLiteral("device_info_check_status"));
    QVERIFY(info && check_status);
    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_device_info"));
    QTRY_VERIFY_WITH_TIMEOUT(!info->property("last_check_url").toString().isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(check_status->isVisible(), 15000);
    QVERIFY(!info->property("is_have_new_version").toBool());
    // The endless route would still be sending data, so growth would show here.
    QTest::qWait(500); // the service would still be sending
    // The bound is 64 × 1024 KiB, that is 64 MiB above the first reading.
    QVERIFY2(thermiqa_test::heap_in_use_kib() - heap_before < 64 * 1024,
        qPrintable(QStringLiteral("%1 KiB more").arg(thermiqa_test::heap_in_use_kib() - heap_before)));
}

// Cancel during a download of unknown size: the window is back at its offer
// and stays there when the hub reports the download's end.
void TestE2eUpgrade::app_cancel_returns_to_the_offer()
{
    // The whole 307200-byte body, with positional fields set as the case's comment describes:
    // unknown size, drip value 20.
    TestHttpServer::Route slow { 200, body_, {}, true, 20 };
    server_->add("/slow/setup.run", slow);
    server_->add(kAppCheck, { 200, offer(server_->url("/slow/setup.run")), {}, false, 0 });
    QVERIFY(program_->start());
    // The hub exists only after start, so the spy is made here.
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);

    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QObject* news = program_->object(QStringLiteral("upgrade_app_news"));
    QTRY_VERIFY_WITH_TIMEOUT(news->property("opened").toBool(), 10000);
    QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("New version available"));
    // Clicking the offer's Upgrade starts the download and closes the offer.
    QVERIFY(click(QStringLiteral("upgrade_app_news_upgrade")));

    // Bytes of an unknown total are shown on their own.
    const QRegularExpression unknown_size(QStringLiteral("^Now upgrading, [1-9]\\d*B$"));
    // Matches "Now upgrading, " and a byte count with no leading zero, then B, with no total. For
    // example "Now upgrading, 4096B" matches, and "Now upgrading, 0B" or "4KB/8KB" does not.
    QTRY_VERIFY2_WITH_TIMEOUT(unknown_size.match(text_of(QStringLiteral("upgrade_app_status"))).hasMatch(),
        qPrintable(text_of(QStringLiteral("upgrade_app_status"))), 10000);
    QCOMPARE(text_of(QStringLiteral("upgrade_app_start")), QStringLiteral("Cancel"));
    QVERIFY(click(QStringLiteral("upgrade_app_start")));

    // Exactly one end must be reported, and it is flagged cancelled.
    QTRY_COMPARE_WITH_TIMEOUT(app_results(to_ui).size(), 1, 20000);
    QCOMPARE(app_results(to_ui).first().value(QStringLiteral("cancelled")).toBool(), true);
    QTest::qWait(200);
    // After the wait, the window must still show the offer, so the reported end did not turn it
    // into a failure.
    QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("New version available"));
    QCOMPARE(text_of(QStringLiteral("upgrade_app_start")), QStringLiteral("Start"));
    QCOMPARE(text_of(QStringLiteral("upgrade_app_percent")), QString());
    // The partial download is removed on cancel.
    QVERIFY(!QFile::exists(QStringLiteral("setup.run.part")));
}

// After an upgrade that ended well, each later check starts from a clean
// window: nothing newer is told as such, and the next offer's Upgrade
// starts its download.
void TestE2eUpgrade::each_app_check_starts_clean()
{
    SigningKey key;
    // A trivial installer that exits 0. Its signature route lets the download pass the key check.
    const QByteArray installer("#!/bin/sh\nexit 0\n");
    server_->add("/v1/setup.run", { 200, installer, {}, false, 0 });
    server_->add("/v1/setup.run.sig", { 200, key.sign(installer), {}, false, 0 });
    server_->add(kAppCheck, { 200, offer(server_->url("/v1/setup.run")), {}, false, 0 });
    thermiqa_test::RecordingLauncher launcher;
    platform::set_launcher(&launcher);
    // Resets the launcher to null on every exit from the case, including an early return from a
    // failed QVERIFY.
    auto restore = qScopeGuard([] { platform::set_launcher(nullptr); });
    QVERIFY(program_->start());
    // The key is set after start, when the hub exists and before any download.
    program_->hub().http_manager().set_public_key(key.public_key());
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QObject* news = program_->object(QStringLiteral("upgrade_app_news"));

    // One full cycle: open the window, wait for the offer, click Upgrade and wait for "Upgrade
    // finished".
    const auto upgrade_from_offer = [&]() {
        QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
        QTRY_VERIFY_WITH_TIMEOUT(news->property("opened").toBool(), 10000);
        QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("New version available"));
        QVERIFY(click(QStringLiteral("upgrade_app_news_upgrade")));
        QTRY_COMPARE_WITH_TIMEOUT(
            text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("Upgrade finished"), 20000);
    };
    upgrade_from_offer();
    // The verified installer is handed to the launcher once per finished upgrade.
    QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, 10000);
    // The page is hidden, so the next open_app_upgrade opens it afresh.
    QVERIFY(QMetaObject::invokeMethod(program_->object(QStringLiteral("upgrade_app_page")), "hide"));

    // Re-registering the check path makes the next check answer that nothing is newer.
    server_->add(kAppCheck, { 200, R"({"code":404,"data":{}})", {}, false, 0 });
    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QTRY_COMPARE_WITH_TIMEOUT(
        text_of(QStringLiteral("upgrade_app_status")), QStringLiteral("You are up to date"), 20000);
    // After a finished upgrade, "up to date" leaves no start button or percentage behind.
    QVERIFY(!program_->item(QStringLiteral("upgrade_app_start"))->isEnabled());
    QCOMPARE(text_of(QStringLiteral("upgrade_app_percent")), QString());

    // The same offer again; its Upgrade must download anew rather than show the earlier finished
    // state.
    server_->add(kAppCheck, { 200, offer(server_->url("/v1/setup.run")), {}, false, 0 });
    upgrade_from_offer();
    QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 2, 10000);
    const QList<QVariantMap> results = app_results(to_ui);
    // Two ends for two upgrades, each with result true and no cancelled flag.
    QCOMPARE(results.size(), 2);
    for (const QVariantMap& result : results) {
        QCOMPARE(result.value(QStringLiteral("result")).toBool(), true);
        QVERIFY(!result.contains(QStringLiteral("cancelled")));
    }
}

// A service that sends a quarter of the installer at once and then falls
// silent: the window shows that quarter while it waits.
void TestE2eUpgrade::first_app_progress_is_shown()
{
    TestHttpServer::Route quarter;
    // Sends only the first 50000 bytes while announcing 200062.
    quarter.body = body_.left(50000);
    quarter.announced = 200062;
    server_->add("/quarter/setup.run", quarter);
    server_->add(kAppCheck, { 200, offer(server_->url("/quarter/setup.run")), {}, false, 0 });
    QVERIFY(program_->start());
    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QObject* news = program_->object(QStringLiteral("upgrade_app_news"));
    QTRY_VERIFY_WITH_TIMEOUT(news->property("opened").toBool(), 10000);
    QVERIFY(click(QStringLiteral("upgrade_app_news_upgrade")));
    // 50000 / 1024 = 48.83 KB, and 200062 / 1024 = 195.37 KB, both shown with two decimals.
    QTRY_COMPARE_WITH_TIMEOUT(text_of(QStringLiteral("upgrade_app_status")),
        QStringLiteral("Now upgrading, 48.83KB/195.37KB"), 10000);
    // 50000 / 200062 = 0.24992, shown as 24.99%.
    QCOMPARE(text_of(QStringLiteral("upgrade_app_percent")), QStringLiteral("24.99%"));
    // The progress fill must have grown visibly, not only the text.
    QVERIFY(program_->item(QStringLiteral("upgrade_app_fill"))->width() > 30);
}

// An installer download without end, or one that falls silent, is told as a
// failed upgrade while the window goes on showing its progress; the offer
// can be started again.
void TestE2eUpgrade::unbounded_app_download_fails_data()
{
    QTest::addColumn<bool>("endless");
    QTest::newRow("endless") << true;
    QTest::newRow("stalled") << false;
}

void TestE2eUpgrade::unbounded_app_download_fails()
{
    QFETCH(bool, endless);
    TestHttpServer::Route route;
    // Both rows serve the first 64 KiB of the body.
    route.body = body_.left(64 * 1024);
    route.endless = endless;
    route.unknown_length = endless;
    // The stalled row announces 2 GiB but sends only 64 KiB, so the download can never complete.
    route.announced = endless ? -1 : qint64(2) * 1024 * 1024 * 1024;
    server_->add("/big/setup.run", route);
    server_->add(kAppCheck, { 200, offer(server_->url("/big/setup.run")), {}, false, 0 });
    QVERIFY(program_->start());
    HttpManager::Limits limits;
    // The 3000 ms idle limit is the "3 s" in the expected stall message.
    limits.idle_ms = 3000;
    // A 64 MiB cap on downloads without an announced size. The endless row reaches it and fails
    // with the "larger than any update" message.
    limits.unannounced_max_bytes = 64LL * 1024 * 1024;
    program_->hub().http_manager().set_limits(limits);

    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QObject* news = program_->object(QStringLiteral("upgrade_app_news"));
    QTRY_VERIFY_WITH_TIMEOUT(news->property("opened").toBool(), 10000);
    QVERIFY(click(QStringLiteral("upgrade_app_news_upgrade")));
    // The endless one goes on telling its size; the stalled one has sent
    // too little for the network layer to tell any.
    const QRegularExpression progress(
        endless ? QStringLiteral("^Now upgrading, [0-9.]+[MK]?B") : QStringLiteral("^Now upgrading, "));
    QTRY_VERIFY2_WITH_TIMEOUT(progress.match(text_of(QStringLiteral("upgrade_app_status"))).hasMatch(),
        qPrintable(text_of(QStringLiteral("upgrade_app_status"))), 10000);
    // With the reason, in the window's language.
    QTRY_COMPARE_WITH_TIMEOUT(text_of(QStringLiteral("upgrade_app_status")),
        endless ? QStringLiteral("Upgrade failed: the download is larger than any update")
                : QStringLiteral("Upgrade failed: the download stalled: nothing arrived for 3 s"),
        15000);
    // After the failure the start button is back to Start and enabled, so the offer can be started
    // again.
    QCOMPARE(text_of(QStringLiteral("upgrade_app_start")), QStringLiteral("Start"));
    QVERIFY(program_->item(QStringLiteral("upgrade_app_start"))->isEnabled());
    // Neither the partial file nor an installer is left behind.
    QVERIFY(!QFile::exists(QStringLiteral("setup.run.part")));
    QVERIFY(!QFile::exists(QStringLiteral("setup.run")));
}

void TestE2eUpgrade::open_firmware_offer()
{
    QVERIFY(program_->start());
    QVERIFY(program_->select_camera());
    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_device_info"));
    QObject* info = program_->object(QStringLiteral("device_info_page"));
    // The device window must show that a newer firmware is on offer before its version area is
    // clicked.
    QTRY_VERIFY_WITH_TIMEOUT(info->property("is_have_new_version").toBool(), 10000);
    QVERIFY(click(QStringLiteral("device_info_fw_version_area")));
    QObject* confirm = program_->object(QStringLiteral("device_info_confirm"));
    QTRY_VERIFY(confirm->property("opened").toBool());
    // Confirming opens the firmware window with its own offer.
    QVERIFY(click(QStringLiteral("device_info_confirm_confirm")));
    QObject* fw_news = program_->object(QStringLiteral("upgrade_fw_news"));
    QTRY_VERIFY(program_->object(QStringLiteral("upgrade_fw_page"))->property("visible").toBool());
    QTRY_VERIFY(fw_news->property("opened").toBool());
    // Upgrade in the firmware offer starts the download. The offer is closed once the click has
    // been taken.
    QVERIFY(click(QStringLiteral("upgrade_fw_news_upgrade")));
    QTRY_VERIFY(!fw_news->property("opened").toBool());
}

void TestE2eUpgrade::firmware_cancel_returns_to_the_offer()
{
    // The whole body, served with drip value 20. The fallback answers every other path, the
    // version check included, with the offer.
    server_->add("/slow/fw.bin", { 200, body_, {}, false, 20 });
    server_->set_fallback({ 200, offer(server_->url("/slow/fw.bin")), {}, false, 0 });
    open_firmware_offer();
    // A growing partial file proves the download is under way before Cancel is clicked.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("fw.bin.part")).size() > 0, 10000);
    QTRY_COMPARE(text_of(QStringLiteral("upgrade_fw_start")), QStringLiteral("Cancel"));
    QVERIFY(click(QStringLiteral("upgrade_fw_start")));

    // Cancelling removes the partial file.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("fw.bin.part")), 10000);
    QTest::qWait(300); // the hub has told whatever it tells about the end
    QCOMPARE(text_of(QStringLiteral("upgrade_fw_status")), QStringLiteral("New version available"));
    QCOMPARE(text_of(QStringLiteral("upgrade_fw_start")), QStringLiteral("Start"));
    QVERIFY(!program_->object(QStringLiteral("upgrade_fw_news"))->property("opened").toBool());
    // The close button is visible again after the cancel.
    QVERIFY(program_->item(QStringLiteral("upgrade_fw_close"))->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("fw.bin")));
}

// The stream stopped for a firmware upgrade runs again when the upgrade
// fails or is cancelled: the picture moves and a snapshot is taken.
void TestE2eUpgrade::camera_streams_again_after_a_failed_firmware_upgrade_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("signature fails") << false;
    QTest::newRow("cancelled") << true;
}

void TestE2eUpgrade::camera_streams_again_after_a_failed_firmware_upgrade()
{
    QFETCH(bool, cancel);
    // The cancel row drips the body, so there is time to click Cancel. The signature row sends it
    // at once.
    server_->add("/bad/fw.bin", { 200, body_, {}, false, cancel ? 20 : 0 });
    // A 64-byte signature of 'x' characters, which the download does not verify against.
    server_->add("/bad/fw.bin.sig", { 200, QByteArray(64, 'x'), {}, false, 0 });
    server_->set_fallback({ 200, offer(server_->url("/bad/fw.bin")), {}, false, 0 });
    open_firmware_offer();
    // The stream is stopped while the firmware upgrade runs.
    QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().transfer().is_streaming(), 10000);
    if (cancel) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("fw.bin.part")).size() > 0, 10000);
        QTRY_COMPARE(text_of(QStringLiteral("upgrade_fw_start")), QStringLiteral("Cancel"));
        QVERIFY(click(QStringLiteral("upgrade_fw_start")));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(text_of(QStringLiteral("upgrade_fw_status")),
            QStringLiteral("Upgrade failed: the signature of the download does not verify"), 30000);
    }

    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_streaming(), 10000);
    // The frame counter is sampled, and then must rise by more than 10.
    const uint32_t frames = CenterModule::frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() > frames + 10, 15000);
    QQuickItem* picture = program_->item(QStringLiteral("display_img"));
    QVERIFY(picture);
    // Two grabs of the picture must differ, so the displayed image is moving and not only counted.
    const QImage before = program_->grab_item(picture);
    QTRY_VERIFY_WITH_TIMEOUT(program_->grab_item(picture) != before, 10000);
    // The firmware window, modal to the main window, is closed first.
    QVERIFY(click(QStringLiteral("upgrade_fw_close")));
    QTRY_VERIFY(!program_->object(QStringLiteral("upgrade_fw_page"))->property("visible").toBool());
    // Counts the existing snapshots, so exactly one more must appear after the click.
    const int snapshots = thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).size();
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(
        thermiqa_test::album_files(QStringLiteral("Cap_*.jpg")).size(), snapshots + 1, 15000);
}

// A firmware download runs while the application window is used: its
// progress does not move that window, and the window's own start, refused
// while the downloader is busy, is not taken for the firmware's.
void TestE2eUpgrade::each_window_takes_its_own_download()
{
    // Drip value 15 keeps the firmware download running while the application window is used.
    server_->add("/slow/fw.bin", { 200, body_, {}, false, 15 });
    server_->set_fallback({ 200, offer(server_->url("/slow/fw.bin")), {}, false, 0 });
    open_firmware_offer();
    // Made after the firmware download has started, so only later hub signals are counted.
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("fw.bin.part")).size() > 0, 10000);

    QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_app_upgrade"));
    QObject* news = program_->object(QStringLiteral("upgrade_app_news"));
    QTRY_VERIFY_WITH_TIMEOUT(news->property("opened").toBool(), 10000);
    QVERIFY(click(QStringLiteral("upgrade_app_news_upgrade")));
    // The application window's start is turned down because the downloader is busy with the
    // firmware.
    const QString refused = QStringLiteral("Upgrade failed: another download is under way");
    QTRY_COMPARE(text_of(QStringLiteral("upgrade_app_status")), refused);
    QCOMPARE(text_of(QStringLiteral("upgrade_app_start")), QStringLiteral("Start"));

    // The firmware download goes on to its end (it is unsigned, so the
    // module is not flashed) and the application window stays as it was.
    QTRY_VERIFY_WITH_TIMEOUT(count_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE) > 0, 60000);
    // The signature was asked for, which shows that the firmware download reached its end.
    QVERIFY(server_->requested().contains("/slow/fw.bin.sig"));
    QCOMPARE(text_of(QStringLiteral("upgrade_app_status")), refused);
    // The application window's progress figure stays at 0 throughout the firmware download.
    QCOMPARE(
        program_->object(QStringLiteral("upgrade_app_page"))->property("processing_num").toDouble(), 0.0);
    // What the service gives for its signature is the offer again.
    QCOMPARE(text_of(QStringLiteral("upgrade_fw_status")),
        QStringLiteral("Upgrade failed: the signature of the download does not verify"));
}

// The firmware check asks with the channel of the module at hand: the
// "Vorn5 Module" channel, then the defaults again for a "Vela256".
void TestE2eUpgrade::module_channel_follows_each_module()
{
    // Two simulated modules with different names and chip_sub values, written into the working
    // directory.
    QFile scenario(QStringLiteral("two_modules.ini"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write("[module0]\nname=Module\nchip_sub=0x20\nstreams=YUYV 256x192@25; YUYV 256x384@25 temp\n"
                   "[module1]\npid=0x5840\nname=Camera\nchip_sub=0x21\n"
                   "streams=YUYV 256x192@25; YUYV 256x384@25 temp\n");
    scenario.close();
    // The scenario is set before reset_both and start, so both pick it up. cleanup() removes it.
    qputenv("THERMIQA_SIM_CONFIG", QFile::encodeName(QFileInfo(scenario).absoluteFilePath()));
    SimControl::reset_both();
    QVERIFY(program_->start());

    QObject* info = program_->object(QStringLiteral("device_info_page"));
    // Entry i is the suffix that the check address for module i must end with.
    const QStringList wanted = { QStringLiteral("-vorn5_module-android"), QStringLiteral("-vorn5-android") };
    for (int module = 0; module < 2; ++module) {
        QVERIFY(select_module(module));
        // Clearing the address makes the wait below see this module's check, not the previous one.
        info->setProperty("last_check_url", QString());
        QVERIFY(QMetaObject::invokeMethod(program_->window(), "open_device_info"));
        QTRY_VERIFY_WITH_TIMEOUT(!info->property("last_check_url").toString().isEmpty(), 10000);
        const QString asked = info->property("last_check_url").toString();
        QVERIFY2(asked.startsWith(server_->url("/v/fw_vorn5-0.0.")) && asked.endsWith(wanted.at(module)),
            qPrintable(asked));
        // The device window is hidden, so the next module's open shows it afresh.
        QVERIFY(QMetaObject::invokeMethod(info, "hide"));
    }
}

// Needs a QApplication for the program's windows. qExec runs the cases in declaration order and
// returns the number of failures.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eUpgrade test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_upgrade.moc"
