// Downloads and upgrades: the downloader against a local HTTP service, and
// the hub's application and firmware upgrades through the relay, with the
// simulated module taking the firmware.
#include "centermodule.h"
#include "cmdsim.h"
#include "httpmanager.h"
#include "hubmessages.h"
#include "launcher.h"
#include "processmemory.h"
#include "recordinglauncher.h"
#include "signatureverifier.h"
#include "signingkey.h"
#include "simcontrol.h"
#include "testhttpserver.h"
#include "testworkdir.h"
#include "versionrequest.h"

#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

using thermiqa_test::send;
using thermiqa_test::values_of;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray file_bytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The final reply of an application download (the map with "result").
QVariant app_result(const QSignalSpy& spy)
{
    // The first map carrying "result" is taken; progress maps before it lack that key.
    for (const QVariant& value : values_of(spy, UiInteration::UI_SYS_SIG_UPGRADE)) {
        if (value.toMap().contains(QStringLiteral("result"))) {
            return value.toMap().value(QStringLiteral("result"));
        }
    }
    return QVariant();
}

// The firmware replies (message 61) as their results, and the reason of
// the last one that failed.
QList<QVariant> fw_results(const QSignalSpy& spy, QString* reason = nullptr)
{
    QList<QVariant> results;
    for (const QVariant& value : values_of(spy, UiInteration::UI_CMD_SIG_FW_UPGRADE)) {
        results << value.toMap().value(QStringLiteral("result"));
        // Only failed replies overwrite the reason, so after several replies it holds the last
        // failure's reason.
        if (reason && !value.toMap().value(QStringLiteral("result")).toBool()) {
            *reason = value.toMap().value(QStringLiteral("reason")).toString();
        }
    }
    return results;
}

// The reason the end of the application's download carries.
QString app_reason(const QSignalSpy& spy)
{
    // Searches the same way as app_result, so both read one and the same final map.
    for (const QVariant& value : values_of(spy, UiInteration::UI_SYS_SIG_UPGRADE)) {
        if (value.toMap().contains(QStringLiteral("result"))) {
            return value.toMap().value(QStringLiteral("reason")).toString();
        }
    }
    return QString();
}

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void download_outcomes_data();
    void download_outcomes();
    void early_failures_end_once_data();
    void early_failures_end_once();
    void progress_maps();
    void cancel_stops_the_download();
    void unbounded_downloads_fail_data();
    void unbounded_downloads_fail();
    void endless_download_keeps_progress_and_cancel();
    void unbounded_upgrades_answer_failed_data();
    void unbounded_upgrades_answer_failed();
    void version_answers_data();
    void version_answers();
    void installer_starts_only_when_verified();
    void installer_runs_for_real();
    void firmware_flashed_byte_for_byte();
    void firmware_refused_when_tampered();
    void installer_tool_output_verifies_and_installs();
    void cancelled_app_download_is_no_failure();
    void cancelled_firmware_download_is_not_answered();
    void each_download_keeps_to_its_window();

private:
    // Publishes body at path and key_'s signature of it at path + ".sig", the address the signed
    // downloads here fetch it from.
    void serve_signed(const QByteArray& path, const QByteArray& body, int drip_ms = 0);
    std::unique_ptr<CenterModule> make_hub();
    // A hub streaming from the simulated module, which holds an earlier
    // firmware; no firmware file is left from an earlier case.
    std::unique_ptr<CenterModule> make_hub_with_camera();

    // Kept for the whole suite so the temporary working directory lasts until the test object
    // goes.
    std::unique_ptr<QTemporaryDir> workdir_;
    SigningKey key_;
    // A second key: signatures made with it must be refused by checks that hold key_'s public key.
    SigningKey other_key_;
    TestHttpServer server_;
    // 300000 bytes filled in initTestCase and served under most firmware paths.
    QByteArray firmware_;
    // The shell script served as the application installer.
    QByteArray installer_;
};

void TestUpgrade::serve_signed(const QByteArray& path, const QByteArray& body, int drip_ms)
{
    TestHttpServer::Route file;
    file.body = body;
    file.drip_ms = drip_ms;
    server_.add(path, file);
    TestHttpServer::Route signature;
    signature.body = key_.sign(body);
    server_.add(path + ".sig", signature);
}

void TestUpgrade::initTestCase()
{
    // Every file name the cases use is relative, so downloads, the .part files and Common.ini all
    // land in this working directory.
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(server_.isListening());
    {
        // The inner scope ends the QSettings object, which writes Common.ini to disk before any
        // hub is built; the public key is stored as base64 of its 32 raw bytes.
        QSettings common(QStringLiteral("./Common.ini"), QSettings::IniFormat);
        common.setValue(
            QStringLiteral("Upgrade/public_key"), QString::fromLatin1(key_.public_key().toBase64()));
    }

    firmware_.resize(300000);
    for (int i = 0; i < firmware_.size(); ++i) {
        // Position-dependent content, so a byte lost, doubled or moved fails the comparison: i=1
        // gives 7, and i=251 gives (1757 + 1) & 0xff = 222.
        firmware_[i] = char((i * 7 + i / 251) & 0xff);
    }
    serve_signed("/fw.bin", firmware_);

    TestHttpServer::Route moved;
    moved.status = 302;
    moved.location = "/fw.bin";
    server_.add("/moved/fw.bin", moved);
    // Copies the status 302 and replaces only the target, so the signature redirects too.
    TestHttpServer::Route moved_sig = moved;
    moved_sig.location = "/fw.bin.sig";
    server_.add("/moved/fw.bin.sig", moved_sig);

    // The same bytes with one changed, under the original's signature.
    QByteArray tampered = firmware_;
    // Flipping bit 0x40 of byte 1000 keeps the size while the original signature no longer
    // matches.
    tampered[1000] = char(tampered[1000] ^ 0x40);
    TestHttpServer::Route tampered_route;
    tampered_route.body = tampered;
    server_.add("/tampered/fw.bin", tampered_route);
    TestHttpServer::Route original_sig;
    original_sig.body = key_.sign(firmware_);
    server_.add("/tampered/fw.bin.sig", original_sig);

    TestHttpServer::Route foreign;
    foreign.body = firmware_;
    server_.add("/foreign/fw.bin", foreign);
    TestHttpServer::Route foreign_sig;
    foreign_sig.body = other_key_.sign(firmware_);
    server_.add("/foreign/fw.bin.sig", foreign_sig);

    // Half the announced bytes, then the service hangs up.
    TestHttpServer::Route cut;
    cut.body = firmware_.left(firmware_.size() / 2);
    // 150000 bytes sent against 300000 announced, then the connection closes, so the client sees
    // the transfer end early.
    cut.announced = firmware_.size();
    cut.hang_up = true;
    server_.add("/cut/fw.bin", cut);
    TestHttpServer::Route cut_sig;
    cut_sig.body = key_.sign(firmware_);
    server_.add("/cut/fw.bin.sig", cut_sig);

    TestHttpServer::Route unsigned_route;
    unsigned_route.body = firmware_;
    server_.add("/unsigned/fw.bin", unsigned_route);

    // At 1 KiB per 20 ms the 300000 bytes take about 293 periods, nearly 6 s, leaving time to
    // cancel mid-transfer.
    serve_signed("/slow/fw.bin", firmware_, 20);

    // Services that never end a download: a body without end and without a
    // size, one that passes its announced size, a size announced and then
    // silence, and a file whose signature never comes.
    TestHttpServer::Route endless;
    // Pieces of 64 KiB repeat without end; against a 48 MiB bound that is 768 pieces before the
    // bound is passed.
    endless.body = firmware_.left(64 * 1024);
    endless.unknown_length = true;
    endless.endless = true;
    for (const QByteArray& path : { QByteArray("/endless/fw.bin"), QByteArray("/endless/setup.run") }) {
        server_.add(path, endless);
    }
    TestHttpServer::Route overlong = endless;
    // Chunked with a Content-Length of 100000, the stream passes the announced size within its
    // second 64 KiB piece.
    overlong.announced = 100000;
    server_.add("/overlong/fw.bin", overlong);
    TestHttpServer::Route stalled;
    stalled.body = firmware_.left(1024);
    // 1 KiB sent against 10 MiB announced, and without hang_up the connection then stays open and
    // silent.
    stalled.announced = 10 * 1024 * 1024;
    for (const QByteArray& path : { QByteArray("/stalled/fw.bin"), QByteArray("/stalled/setup.run") }) {
        server_.add(path, stalled);
    }
    TestHttpServer::Route silent;
    silent.silent = true;
    // Aggregate order is status, body, location, unknown_length, drip_ms; the remaining fields
    // keep their defaults.
    server_.add("/nosig/fw.bin", { 200, firmware_, {}, false, 0 });
    // The file arrives whole but its signature request is never answered.
    server_.add("/nosig/fw.bin.sig", silent);
    serve_signed("/slow/setup.run", firmware_, 20);

    TestHttpServer::Route unknown;
    unknown.body = firmware_.left(5000);
    unknown.unknown_length = true;
    // 5000 bytes in five chunked pieces at 60 ms apart, so several progress maps arrive while the
    // total is still unknown.
    unknown.drip_ms = 60;
    server_.add("/unknown/fw.bin", unknown);
    TestHttpServer::Route unknown_sig;
    // Signs only the 5000 bytes served, so this unknown-length download verifies.
    unknown_sig.body = key_.sign(unknown.body);
    server_.add("/unknown/fw.bin.sig", unknown_sig);

    // When run, the script writes installed.marker beside itself; installer_runs_for_real waits
    // for that file.
    installer_ = "#!/bin/sh\necho installed > \"$(dirname \"$0\")/installed.marker\"\n";
    serve_signed("/setup.run", installer_);
    TestHttpServer::Route bad_installer;
    // One extra line appended, served under the signature of the script without it.
    bad_installer.body = installer_ + "echo tampered\n";
    server_.add("/tampered/setup.run", bad_installer);
    TestHttpServer::Route bad_installer_sig;
    bad_installer_sig.body = key_.sign(installer_);
    server_.add("/tampered/setup.run.sig", bad_installer_sig);
}

void TestUpgrade::download_outcomes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("reason");
    // The tampered file and the foreign key share one reason, so a wrong key and changed bytes
    // read alike.
    const QString unverified = QStringLiteral("the signature of the download does not verify");
    QTest::newRow("signed") << QByteArray("/fw.bin") << true << QString();
    QTest::newRow("redirect followed") << QByteArray("/moved/fw.bin") << true << QString();
    QTest::newRow("unknown length") << QByteArray("/unknown/fw.bin") << true << QString();
    QTest::newRow("not found") << QByteArray("/missing/fw.bin") << false
                               << QStringLiteral("the update service does not have the file");
    QTest::newRow("tampered") << QByteArray("/tampered/fw.bin") << false << unverified;
    QTest::newRow("other key") << QByteArray("/foreign/fw.bin") << false << unverified;
    QTest::newRow("no signature") << QByteArray("/unsigned/fw.bin") << false
                                  << QStringLiteral("the download has no signature");
    QTest::newRow("cut short") << QByteArray("/cut/fw.bin") << false
                               << QStringLiteral("the download was cut short");
}

void TestUpgrade::download_outcomes()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, usable);
    QFETCH(QString, reason);
    QFile::remove(QStringLiteral("download.bin"));
    HttpManager manager;
    // The key is handed to the downloader directly; Common.ini is only read by the hub.
    manager.set_public_key(key_.public_key());
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    manager.download_file(server_.url(path), QStringLiteral("download.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // A short wait after the first finish lets a second emission show and fail the count.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("download.bin"));
    QCOMPARE(manager.last_download_ok(), usable);
    // The user is told why in words of the program's own.
    QCOMPARE(manager.last_failure(), reason);
    // Neither outcome may leave the partial file behind.
    QVERIFY(!QFile::exists(QStringLiteral("download.bin.part")));
    QCOMPARE(QFile::exists(QStringLiteral("download.bin")), usable);
    if (usable) {
        // The unknown-length route serves only the first 5000 bytes of the firmware.
        const QByteArray expected = path.startsWith("/unknown") ? firmware_.left(5000) : firmware_;
        QCOMPARE(file_bytes(QStringLiteral("download.bin")), expected);
    }
}

void TestUpgrade::early_failures_end_once_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty address") << QString() << QStringLiteral("download.bin")
                                   << QStringLiteral("the download has no address");
    QTest::newRow("empty file name") << server_.url("/fw.bin") << QString()
                                     << QStringLiteral("the download has no address");
    QTest::newRow("file not creatable") << server_.url("/fw.bin") << QStringLiteral("no_such_folder/fw.bin")
                                        << QStringLiteral("the download cannot be written to the disk");
}

// Each row fails before any transfer: the download must still end with one sig_finished, no
// progress and the downloader idle.
void TestUpgrade::early_failures_end_once()
{
    QFETCH(QString, url);
    QFETCH(QString, file_name);
    QFETCH(QString, reason);
    HttpManager manager;
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    QSignalSpy progress(&manager, &HttpManager::sig_download_process);
    manager.download_file(url, file_name);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(progress.count(), 0);
    QVERIFY(!manager.last_download_ok());
    QCOMPARE(manager.last_failure(), reason);
    QVERIFY(!manager.is_downloading());
}

void TestUpgrade::progress_maps()
{
    HttpManager manager;
    manager.set_public_key(key_.public_key());
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    QSignalSpy progress(&manager, &HttpManager::sig_download_process);
    manager.download_file(server_.url("/fw.bin"), QStringLiteral("known.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QVERIFY(!progress.isEmpty());
    const QVariantMap last = progress.last().at(0).toMap();
    // The last map of a sized download has read equal to total and a rate of exactly 100.0.
    QCOMPARE(last.value(QStringLiteral("read_bytes")).toLongLong(), qlonglong(firmware_.size()));
    QCOMPARE(last.value(QStringLiteral("total_bytes")).toLongLong(), qlonglong(firmware_.size()));
    QCOMPARE(last.value(QStringLiteral("rate")).toDouble(), 100.0);

    // Without a length the total is unknown until the end: those maps carry
    // no rate, and no map carries one that is not a number.
    progress.clear();
    manager.download_file(server_.url("/unknown/fw.bin"), QStringLiteral("unknown.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    int without_rate = 0;
    for (const QList<QVariant>& args : progress) {
        const QVariantMap map = args.at(0).toMap();
        // A total of 0 or below marks maps sent while the size is unknown; these must omit "rate".
        if (map.value(QStringLiteral("total_bytes")).toLongLong() <= 0) {
            QVERIFY(!map.contains(QStringLiteral("rate")));
            ++without_rate;
        } else {
            QVERIFY(std::isfinite(map.value(QStringLiteral("rate")).toDouble()));
        }
    }
    // The 60 ms drip of the unknown route ensures some maps fall in that window.
    QVERIFY(without_rate > 0);
}

void TestUpgrade::cancel_stops_the_download()
{
    QFile::remove(QStringLiteral("slow.bin"));
    HttpManager manager;
    manager.set_public_key(key_.public_key());
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    QSignalSpy progress(&manager, &HttpManager::sig_download_process);
    manager.download_file(server_.url("/slow/fw.bin"), QStringLiteral("slow.bin"));
    // Two progress maps show the transfer has begun, so the cancel lands mid-download.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 2, 10000);
    manager.cancel_download();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!manager.last_download_ok());
    // A cancel leaves neither the final file nor the partial one.
    QVERIFY(!QFile::exists(QStringLiteral("slow.bin")));
    QVERIFY(!QFile::exists(QStringLiteral("slow.bin.part")));
}

// Each way a download could go on for good ends it as failed within its
// bound, with nothing left on the disk and the memory as it was, and the
// downloader free for the next one.
void TestUpgrade::unbounded_downloads_fail_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("disk_full");
    QTest::addColumn<QString>("reason");
    const QString stalled = QStringLiteral("the download stalled: nothing arrived for 2 s");
    QTest::newRow("endless, no size")
        << QByteArray("/endless/fw.bin") << false << QStringLiteral("the download is larger than any update");
    QTest::newRow("more than announced") << QByteArray("/overlong/fw.bin") << false
                                         << QStringLiteral("the update service sent more than it announced");
    QTest::newRow("announced, then silent") << QByteArray("/stalled/fw.bin") << false << stalled;
    QTest::newRow("signature never comes") << QByteArray("/nosig/fw.bin") << false << stalled;
    QTest::newRow("disk too full") << QByteArray("/fw.bin") << true
                                   << QStringLiteral("not enough room on the disk for the download");
}

void TestUpgrade::unbounded_downloads_fail()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, disk_full);
    QFETCH(QString, reason);
    QFile::remove(QStringLiteral("bounded.bin"));
    HttpManager manager;
    manager.set_public_key(key_.public_key());
    HttpManager::Limits limits;
    limits.idle_ms = 2000;
    // Short limits keep each row quick: 2 s of silence ends a stalled download, and 48 MiB bounds
    // a body of no announced size.
    limits.unannounced_max_bytes = 48LL * 1024 * 1024;
    if (disk_full) {
        // A margin one byte larger than the whole volume can never be met, so the download must be
        // refused for lack of room.
        limits.disk_margin_bytes = QStorageInfo(QDir::currentPath()).bytesTotal() + 1;
    }
    manager.set_limits(limits);
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    const qint64 heap_before = thermiqa_test::heap_in_use_kib();
    QVERIFY(heap_before > 0);
    manager.download_file(server_.url(path), QStringLiteral("bounded.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QVERIFY(!manager.last_download_ok());
    QVERIFY(!manager.last_download_cancelled());
    QCOMPARE(manager.last_failure(), reason);
    QVERIFY(!manager.is_downloading());
    QVERIFY(!QFile::exists(QStringLiteral("bounded.bin.part")));
    QVERIFY(!QFile::exists(QStringLiteral("bounded.bin")));
    // The 32 MiB allowance sits below the 48 MiB the endless row may read, so keeping the read
    // bytes in memory would exceed it.
    QVERIFY2(thermiqa_test::heap_in_use_kib() - heap_before < 32 * 1024,
        qPrintable(QStringLiteral("%1 KiB more").arg(thermiqa_test::heap_in_use_kib() - heap_before)));
}

// While a download without end runs, its progress is told and Cancel stops it.
void TestUpgrade::endless_download_keeps_progress_and_cancel()
{
    HttpManager manager;
    manager.set_public_key(key_.public_key());
    QSignalSpy finished(&manager, &HttpManager::sig_finished);
    QSignalSpy progress(&manager, &HttpManager::sig_download_process);
    manager.download_file(server_.url("/endless/fw.bin"), QStringLiteral("endless.bin"));
    // Ten maps and then a larger read count show the stream is still moving when Cancel comes.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 10, 15000);
    const qlonglong read = progress.last().at(0).toMap().value(QStringLiteral("read_bytes")).toLongLong();
    QTRY_VERIFY_WITH_TIMEOUT(
        progress.last().at(0).toMap().value(QStringLiteral("read_bytes")).toLongLong() > read, 15000);
    manager.cancel_download();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    // A cancel is reported as cancelled, unlike the bounded failures above, where
    // last_download_cancelled stays false.
    QVERIFY(manager.last_download_cancelled());
    QVERIFY(!QFile::exists(QStringLiteral("endless.bin.part")));
    QVERIFY(!QFile::exists(QStringLiteral("endless.bin")));
}

std::unique_ptr<CenterModule> TestUpgrade::make_hub()
{
    SimControl::reset_both();
    return std::make_unique<CenterModule>();
}

std::unique_ptr<CenterModule> TestUpgrade::make_hub_with_camera()
{
    QFile::remove(QStringLiteral("fw.bin"));
    auto hub = make_hub();
    // Scan and selection of device 0 come before the firmware is set, so the check below starts
    // from "earlier firmware".
    send(*hub, UiInteration::UI_DEV_SIG_SCAN, 0);
    send(*hub, UiInteration::UI_DEV_SIG_SEL, 0);
    CmdSim::instance().set_bytes("firmware", "earlier firmware");
    return hub;
}

void TestUpgrade::installer_starts_only_when_verified()
{
    thermiqa_test::RecordingLauncher launcher;
    platform::set_launcher(&launcher);
    // An installer left by an earlier download must not be run for a failed one.
    {
        QFile old(QStringLiteral("setup.run"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("#!/bin/sh\nexit 0\n");
    }
    auto hub = make_hub();
    thermiqa_test::MessageLog to_ui(*hub);
    // The missing address appears twice, so a repeated failure must not start the installer
    // either.
    const QStringList failing = { server_.url("/tampered/setup.run"), server_.url("/missing/setup.run"),
        server_.url("/missing/setup.run") };
    for (const QString& url : failing) {
        to_ui.clear();
        send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, url);
        QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 20000);
        QCOMPARE(app_result(to_ui).toBool(), false);
    }
    // The setup.run written above exists on disk, yet none of the failures may start it.
    QVERIFY(launcher.started.isEmpty());

    // After the failures one good download ends in exactly one start.
    to_ui.clear();
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, server_.url("/setup.run"));
    QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 20000);
    QCOMPARE(app_result(to_ui).toBool(), true);
    // The pause lets a late second start show before the list is compared.
    QTest::qWait(300);
    QCOMPARE(launcher.started, QStringList { QStringLiteral("./setup.run") });
    QCOMPARE(file_bytes(QStringLiteral("setup.run")), installer_);
    // The downloaded installer must carry the executable bit to be started.
    QVERIFY(QFileInfo(QStringLiteral("setup.run")).isExecutable());
    hub.reset();
    platform::set_launcher(nullptr);
}

void TestUpgrade::installer_runs_for_real()
{
    // Both files are removed first, so the marker can only come from this run of the installer.
    QFile::remove(QStringLiteral("installed.marker"));
    QFile::remove(QStringLiteral("setup.run"));
    auto hub = make_hub();
    thermiqa_test::MessageLog to_ui(*hub);
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, server_.url("/tampered/setup.run"));
    QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 20000);
    QCOMPARE(app_result(to_ui).toBool(), false);
    QCOMPARE(app_reason(to_ui), QStringLiteral("the signature of the download does not verify"));
    // A refused installer leaves no setup.run on disk.
    QVERIFY(!QFile::exists(QStringLiteral("setup.run")));

    to_ui.clear();
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, server_.url("/setup.run"));
    QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 20000);
    QCOMPARE(app_result(to_ui).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("installed.marker")), 10000);
}

void TestUpgrade::firmware_flashed_byte_for_byte()
{
    auto hub = make_hub_with_camera();
    QVERIFY(CmdSim::instance().ok());
    thermiqa_test::MessageLog to_ui(*hub);
    QVERIFY(hub->transfer().is_streaming());
    to_ui.clear();
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, server_.url("/fw.bin"));
    // The 30 s allow for the download and the flash; the reply comes after the flash.
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE).isEmpty(), 30000);
    QTest::qWait(100);
    // One reply, after the flash, carrying its result.
    QCOMPARE(fw_results(to_ui), QList<QVariant> { true });
    QCOMPARE(CmdSim::instance().bytes("firmware"), firmware_);
    // Message 2 is the application window's: the firmware's progress stays off it.
    QVERIFY(values_of(to_ui, UiInteration::UI_SYS_SIG_UPGRADE).isEmpty());
}

void TestUpgrade::firmware_refused_when_tampered()
{
    auto hub = make_hub_with_camera();
    thermiqa_test::MessageLog to_ui(*hub);
    const QByteArray before = CmdSim::instance().bytes("firmware");
    to_ui.clear();
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, server_.url("/tampered/fw.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE).isEmpty(), 30000);
    QTest::qWait(100);
    QString reason;
    QCOMPARE(fw_results(to_ui, &reason), QList<QVariant> { false });
    QCOMPARE(reason, QStringLiteral("the signature of the download does not verify"));
    QCOMPARE(CmdSim::instance().bytes("firmware"), before);
    // A refused firmware file is removed, so the hub does not leave it on disk.
    QVERIFY(!QFile::exists(QStringLiteral("fw.bin")));
}

void TestUpgrade::installer_tool_output_verifies_and_installs()
{
    // The release tool builds and signs an installer of a run directory; the
    // program's check takes its signature, and the installer unpacks it.
    QDir().mkpath(QStringLiteral("tool/run/qm310_basic"));
    {
        QFile data(QStringLiteral("tool/run/qm310_basic/data.txt"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("module data\n");
    }
    auto run = [](const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        const bool ended = process.waitForFinished(60000);
        if (!ended || process.exitCode() != 0) {
            qWarning() << program << arguments << process.readAllStandardError();
            return QByteArray();
        }
        // "ok" is appended so a successful run with no output still returns non-empty; every
        // failure returns empty.
        return process.readAllStandardOutput() + QByteArray("ok");
    };
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QVERIFY(
        !run(QStringLiteral("openssl"), { "genpkey", "-algorithm", "ed25519", "-out", "tool/key.pem" }, env)
             .isEmpty());
    QVERIFY(!run(QStringLiteral("openssl"),
        { "pkey", "-in", "tool/key.pem", "-pubout", "-outform", "DER", "-out", "tool/key.der" }, env)
                 .isEmpty());
    // The DER form of an Ed25519 public key ends with its 32 raw bytes, the form the verifier
    // takes.
    const QByteArray public_key = file_bytes(QStringLiteral("tool/key.der")).right(32);
    QVERIFY(
        !run(QStringLiteral(THERMIQA_INSTALLER_TOOL), { "tool/run", "tool/setup.run", "tool/key.pem" }, env)
             .isEmpty());

    const QByteArray signature = file_bytes(QStringLiteral("tool/setup.run.sig"));
    QString why;
    QVERIFY2(signature_verifier::verify_file(QStringLiteral("tool/setup.run"), signature, public_key, &why),
        qPrintable(why));
    // The same signature must fail against key_, so the check is bound to the key that signed it.
    QVERIFY(!signature_verifier::verify_file(
        QStringLiteral("tool/setup.run"), signature, key_.public_key(), &why));

    QProcessEnvironment install_env = env;
    // THERMIQA_PREFIX is set to tool/installed, the directory the check below reads the unpacked
    // data from.
    install_env.insert(
        QStringLiteral("THERMIQA_PREFIX"), QDir().absoluteFilePath(QStringLiteral("tool/installed")));
    QVERIFY(!run(QStringLiteral("tool/setup.run"), {}, install_env).isEmpty());
    QCOMPARE(file_bytes(QStringLiteral("tool/installed/qm310_basic/data.txt")), QByteArray("module data\n"));
}

void TestUpgrade::cancelled_app_download_is_no_failure()
{
    thermiqa_test::RecordingLauncher launcher;
    platform::set_launcher(&launcher);
    auto hub = make_hub();
    thermiqa_test::MessageLog to_ui(*hub);
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, server_.url("/slow/setup.run"));
    // Two messages on the application channel show the slow download has begun before the cancel.
    QTRY_VERIFY_WITH_TIMEOUT(values_of(to_ui, UiInteration::UI_SYS_SIG_UPGRADE).size() >= 2, 10000);
    // An empty address on the application channel acts as Cancel for the running download.
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, QString());
    QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 10000);
    QVariantMap end;
    for (const QVariant& value : values_of(to_ui, UiInteration::UI_SYS_SIG_UPGRADE)) {
        if (value.toMap().contains(QStringLiteral("result"))) {
            end = value.toMap();
        }
    }
    const QVariantMap cancelled { { "result", false }, { "cancelled", true } };
    // The final map holds just result false and cancelled true, with no reason that would read as
    // a failure.
    QCOMPARE(end, cancelled);
    QVERIFY(!QFile::exists(QStringLiteral("setup.run.part")));
    QVERIFY(launcher.started.isEmpty());
    hub.reset();
    platform::set_launcher(nullptr);
}

void TestUpgrade::cancelled_firmware_download_is_not_answered()
{
    auto hub = make_hub_with_camera();
    thermiqa_test::MessageLog to_ui(*hub);
    const QByteArray before = CmdSim::instance().bytes("firmware");
    to_ui.clear();
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, server_.url("/slow/fw.bin"));
    // A non-empty partial file shows the download is running when the cancel comes.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("fw.bin.part")).size() > 0, 10000);
    // An empty address on the firmware channel cancels its download.
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, QString());
    QTRY_VERIFY(!QFile::exists(QStringLiteral("fw.bin.part")));
    // No "false" that would read as a failed flash; the next download runs.
    QTest::qWait(300);
    QCOMPARE(fw_results(to_ui), QList<QVariant> {});
    QCOMPARE(CmdSim::instance().bytes("firmware"), before);
    // A second download on the same hub proves the downloader was freed by the cancel.
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, server_.url("/fw.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE).isEmpty(), 30000);
    QCOMPARE(fw_results(to_ui), QList<QVariant> { true });
    QCOMPARE(CmdSim::instance().bytes("firmware"), firmware_);
}

// While the firmware downloads, the application window's Cancel does not
// stop it and its Start is refused with an answer of its own.
void TestUpgrade::each_download_keeps_to_its_window()
{
    auto hub = make_hub_with_camera();
    thermiqa_test::MessageLog to_ui(*hub);
    to_ui.clear();
    send(*hub, UiInteration::UI_CMD_SIG_FW_UPGRADE, server_.url("/slow/fw.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QStringLiteral("fw.bin.part")).size() > 0, 10000);
    // Cancel, then Start, on the application channel while the firmware still downloads.
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, QString());
    send(*hub, UiInteration::UI_SYS_SIG_UPGRADE, server_.url("/setup.run"));
    const QVariantMap refused { { "result", false }, { "reason", "another download is under way" } };
    // The only answer there is the refusal of Start: the Cancel produced none.
    QCOMPARE(values_of(to_ui, UiInteration::UI_SYS_SIG_UPGRADE), QList<QVariant> { refused });
    QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE).isEmpty(), 60000);
    QCOMPARE(fw_results(to_ui), QList<QVariant> { true });
    QCOMPARE(CmdSim::instance().bytes("firmware"), firmware_);
    // Still one message after the flash, so no firmware progress reached the application channel.
    QCOMPARE(values_of(to_ui, UiInteration::UI_SYS_SIG_UPGRADE).size(), 1); // no firmware progress
}

// The hub answers an endless or stalled installer or firmware download as a
// failed one, and takes the next download.
void TestUpgrade::unbounded_upgrades_answer_failed_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("endless installer") << false << QByteArray("/endless/setup.run");
    QTest::newRow("stalled installer") << false << QByteArray("/stalled/setup.run");
    QTest::newRow("endless firmware") << true << QByteArray("/endless/fw.bin");
    QTest::newRow("stalled firmware") << true << QByteArray("/stalled/fw.bin");
}

void TestUpgrade::unbounded_upgrades_answer_failed()
{
    QFETCH(bool, firmware);
    QFETCH(QByteArray, path);
    thermiqa_test::RecordingLauncher launcher;
    platform::set_launcher(&launcher);
    QFile::remove(QStringLiteral("setup.run"));
    auto hub = firmware ? make_hub_with_camera() : make_hub();
    // Read for both kinds of row, but compared only for firmware.
    const QByteArray before = CmdSim::instance().bytes("firmware");
    HttpManager::Limits limits;
    limits.idle_ms = 2000;
    limits.unannounced_max_bytes = 48LL * 1024 * 1024;
    // The limits go to the hub's own downloader before the send, so the 2 s idle bound applies to
    // this download.
    hub->http_manager().set_limits(limits);
    thermiqa_test::MessageLog to_ui(*hub);
    const QString target = firmware ? QStringLiteral("fw.bin") : QStringLiteral("setup.run");
    send(*hub, firmware ? UiInteration::UI_CMD_SIG_FW_UPGRADE : UiInteration::UI_SYS_SIG_UPGRADE,
        server_.url(path));
    if (firmware) {
        QTRY_VERIFY_WITH_TIMEOUT(!values_of(to_ui, UiInteration::UI_CMD_SIG_FW_UPGRADE).isEmpty(), 15000);
        QCOMPARE(fw_results(to_ui), QList<QVariant> { false });
        QCOMPARE(CmdSim::instance().bytes("firmware"), before);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(app_result(to_ui).isValid(), 15000);
        QCOMPARE(app_result(to_ui).toBool(), false);
        QVERIFY(launcher.started.isEmpty());
    }
    // Neither the target nor its partial file may remain after a failure.
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
    // The downloader must be idle again, ready for the next download.
    QVERIFY(!hub->http_manager().is_downloading());
    hub.reset();
    platform::set_launcher(nullptr);
}

// What the version question hands the windows: the text of any HTTP reply up
// to the bound, and "no answer" for none or a longer one.
void TestUpgrade::version_answers_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("text");
    // One body at exactly the bound and one a byte past it.
    const QByteArray limit_sized(VersionRequest::kDefaultMaxBytes, 'a');
    server_.add("/v/offer", { 200, R"({"code":200})", {}, false, 0 });
    server_.add("/v/busy", { 500, "<html>busy</html>", {}, false, 0 });
    // The fourth field, unknown_length, is true, so these bodies come chunked and the bound is
    // judged by the bytes received, not by a Content-Length.
    server_.add("/v/full", { 200, limit_sized, {}, true, 0 });
    server_.add("/v/over", { 200, limit_sized + 'a', {}, true, 0 });
    TestHttpServer::Route endless;
    // 16 KiB of spaces repeated without end, with no length, so only the bound can end the
    // request.
    endless.body = QByteArray(16 * 1024, ' ');
    endless.unknown_length = true;
    endless.endless = true;
    server_.add("/v/endless", endless);
    QTest::newRow("answer") << QByteArray("/v/offer") << true << QByteArray(R"({"code":200})");
    QTest::newRow("error page") << QByteArray("/v/busy") << true << QByteArray("<html>busy</html>");
    QTest::newRow("at the bound") << QByteArray("/v/full") << true << limit_sized;
    QTest::newRow("past the bound") << QByteArray("/v/over") << false << QByteArray();
    QTest::newRow("endless") << QByteArray("/v/endless") << false << QByteArray();
}

void TestUpgrade::version_answers()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, ok);
    QFETCH(QByteArray, text);
    VersionRequest request;
    QSignalSpy replied(&request, &VersionRequest::replied);
    request.get(server_.url(path));
    // running() is true right after get(), so the answer only arrives through the replied signal.
    QVERIFY(request.running());
    QTRY_COMPARE_WITH_TIMEOUT(replied.count(), 1, 15000);
    QVERIFY(!request.running());
    QCOMPARE(replied.at(0).at(0).toBool(), ok);
    QCOMPARE(replied.at(0).at(1).toString().toUtf8(), text);
    // A wait after the first reply catches a second one, which the count then fails.
    QTest::qWait(100);
    QCOMPARE(replied.count(), 1);
}

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
