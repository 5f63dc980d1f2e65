// The hub's dispatcher and its system and device handler, driven through the
// relay alone, against the simulated camera.
#include "application.h"
#include "centermodule.h"
#include "hubmessages.h"
#include "launcher.h"
#include "recordinglauncher.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "thermtemp.h"

#include <QDataStream>
#include <cmath>
#include <cstring>
#include <vector>

#include <QProcess>
#include <QTimer>
#include <QtTest>

using thermiqa_test::types_of;

namespace {

// Records with each start the module settings file as it was then.
class SettingsLauncher : public thermiqa_test::RecordingLauncher
{
public:
    // Reads the settings file before handing the start on, so settings_then gets one entry per
    // start in call order. Index i goes with the i-th start. If the file cannot be opened, readAll
    // gives an empty array and an empty entry is still added, which keeps the indexes aligned.
    bool start_detached(const QString& program, const QStringList& arguments) override
    {
        // A relative path, resolved against the current directory, which initTestCase changes once
        // for the whole run.
        QFile settings(QStringLiteral("qm310_asic_384_640/Settings.ini"));
        settings.open(QIODevice::ReadOnly);
        settings_then << settings.readAll();
        return thermiqa_test::RecordingLauncher::start_detached(program, arguments);
    }
    // Snapshots of Settings.ini, one per start_detached call. They are cleared in init() when a
    // fresh SettingsLauncher is assigned.
    QList<QByteArray> settings_then;
};

// Text of every QtDebugMsg seen since init() last cleared it. Cases count the dispatcher's
// "slot_recieve_from_ui_interation:" lines here.
QStringList g_debug_lines;
// The handler that qInstallMessageHandler returned. capture_debug forwards every message to it, so
// output still appears as usual.
QtMessageHandler g_previous = nullptr;

// Keeps only debug-level text and then chains to the previous handler for every type. Warnings and
// errors are passed on but not recorded.
void capture_debug(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg) {
        g_debug_lines << text;
    }
    if (g_previous) {
        g_previous(type, context, text);
    }
}

} // namespace

// Each case gets a fresh CenterModule and a fresh launcher from init() and cleanup(). It talks to
// the hub only through the relay's slot_from_ui and watches sig_to_ui for the answers.
class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void every_message_is_logged_first();
    void unserved_types_get_no_reply_data();
    void unserved_types_get_no_reply();
    void scan_counts_cameras();
    void product_type_name();
    void language_switch_restarts_with_the_name_stored();
    void user_manual_is_copied_and_opened();
    void codec_installer_is_started();
    void close_ends_the_event_loop();
    void camera_selection_replies_data();
    void camera_selection_replies();
    void stop_by_page_data();
    void stop_by_page();
    void selection_superseded_during_its_wait();
    void relay_alone_reports_the_scene();
    void report_messages();

private:
    // Held for the whole run, so the temporary folder entered in initTestCase stays in place until
    // the test object is destroyed.
    std::unique_ptr<QTemporaryDir> workdir_;
    // Registered with platform::set_launcher in init(). The hub's program starts and file opens
    // therefore reach this object, and cases read started, started_arguments, opened and
    // settings_then from it.
    SettingsLauncher launcher_;
    std::unique_ptr<CenterModule> hub_;
};

void TestDispatch::initTestCase()
{
    // Done once, before any hub exists. Relative paths such as Settings.ini, user_manual.pdf and
    // report folders are therefore resolved inside this folder.
    workdir_ = thermiqa_test::enter_temp_workdir();
    g_previous = qInstallMessageHandler(capture_debug);
}

void TestDispatch::init()
{
    // Resets the simulator before the hub is built, so a case that loaded extra modules
    // (scan_counts_cameras) does not leak them into the next one.
    SimControl::reset_both();
    // Assigning a default-built launcher drops the previous case's records, so counts like
    // started.size() start at zero.
    launcher_ = SettingsLauncher();
    // Set before the hub is constructed, so anything the hub starts or opens from its constructor
    // on is recorded.
    platform::set_launcher(&launcher_);
    hub_ = std::make_unique<CenterModule>();
    // The start-up clean-up of the program's folders runs on the disk worker;
    // each case starts once it has ended, as a user's first click would.
    QTRY_VERIFY(!hub_->disk_work_pending());
    // Cleared after start-up has finished, so each case sees only the log lines its own messages
    // produce.
    g_debug_lines.clear();
}

void TestDispatch::cleanup()
{
    // The hub is destroyed before the launcher is unset. Any launcher call made during its
    // destruction therefore still reaches launcher_.
    hub_.reset();
    platform::set_launcher(nullptr);
}

// The lambda stores the size of g_debug_lines each time a reply is emitted. If the dispatch line
// were written after the reply, the stored count could be 0. Exactly one dispatch line must appear
// for the single message.
void TestDispatch::every_message_is_logged_first()
{
    UiInteration* relay = hub_->get_ui_interation();
    int lines_at_reply = -1;
    connect(relay, &UiInteration::sig_to_ui, this, [&] { lines_at_reply = g_debug_lines.size(); });
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QVERIFY(!g_debug_lines.isEmpty());
    // The 5 is UI_DEV_SIG_SCAN as sent, and the value is printed with QVariant's debug format.
    QCOMPARE(g_debug_lines.first(), QStringLiteral("slot_recieve_from_ui_interation: 5 , QVariant(int, 0)"));
    QCOMPARE(g_debug_lines.filter(QStringLiteral("slot_recieve_from_ui_interation:")).size(), 1);
    QVERIFY(lines_at_reply >= 1); // the reply came after the line
}

// Types are given as plain ints and cast in the test, so numbers with no named use can be listed.
// The value column only has to be a plausible payload.
void TestDispatch::unserved_types_get_no_reply_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("7 stream info") << 7 << QVariant(0);
    QTest::newRow("9 start (ignored)") << 9 << QVariant(0);
    QTest::newRow("11 restart") << 11 << QVariant(0);
    QTest::newRow("14 save as") << 14 << QVariant(QStringLiteral("x"));
    QTest::newRow("63 ffc auto") << 63 << QVariant(1);
    QTest::newRow("121 vtemp") << 121 << QVariant();
    QTest::newRow("124 toast") << 124 << QVariant(QStringLiteral("hi"));
}

// Each listed type must be logged exactly once yet produce no reply and start no program.
void TestDispatch::unserved_types_get_no_reply()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    thermiqa_test::MessageLog to_ui(*hub_);
    hub_->get_ui_interation()->slot_from_ui(static_cast<UiInteration::UiSigType_e>(type), value);
    QCOMPARE(to_ui.count(), 0);
    QVERIFY(launcher_.started.isEmpty());
    QCOMPARE(g_debug_lines.filter(QStringLiteral("slot_recieve_from_ui_interation:")).size(), 1);
}

// With the default simulator, one camera is reported as an int. After load_both, modules without
// vid/pid are counted, as is the one with pid 0x10F9 and vid 0x20B4, but the module with vid
// 0x1234 is not, giving 3.
void TestDispatch::scan_counts_cameras()
{
    thermiqa_test::MessageLog to_ui(*hub_);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), 5);
    // The reply must carry a true int variant, not just something convertible to one.
    QCOMPARE(to_ui.at(0).at(1).userType(), int(QMetaType::Int));
    QCOMPARE(to_ui.at(0).at(1).toInt(), 1);

    QVERIFY(SimControl::load_both(
        "[module0]\nname=A\n[module1]\nname=B\n[module2]\npid=0x10F9\nvid=0x20B4\nname=C\n"
        "[module3]\nvid=0x1234\npid=0x0001\nname=rejected\n"));
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QCOMPARE(to_ui.count(), 2);
    QCOMPARE(to_ui.at(1).at(1).toInt(), 3);
}

// Reply type 8 must carry the same string the transfer layer reports as its product type.
void TestDispatch::product_type_name()
{
    thermiqa_test::MessageLog to_ui(*hub_);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_PRODUCT_TYPE, 0);
    QCOMPARE(to_ui.count(), 1);
    QCOMPARE(to_ui.at(0).at(0).toInt(), 8);
    QCOMPARE(to_ui.at(0).at(1).toString(), hub_->transfer().product_type());
}

void TestDispatch::language_switch_restarts_with_the_name_stored()
{
    thermiqa_test::MessageLog to_ui(*hub_);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_SWITCH_LANG, QStringLiteral("Deutsch"));
    QCOMPARE(to_ui.count(), 0);
    // Nothing starts while this copy still holds the camera and its settings;
    // the start follows the teardown.
    QCOMPARE(launcher_.started.size(), 0);
    QVERIFY(thermiqa::restart_pending());
    QVERIFY(thermiqa::start_pending_restart());
    QVERIFY(!thermiqa::restart_pending());
    QCOMPARE(launcher_.started.size(), 1);
    QCOMPARE(launcher_.started.at(0), QCoreApplication::applicationFilePath());
    QCOMPARE(launcher_.started_arguments.at(0), QCoreApplication::arguments().mid(1));
    QVERIFY(launcher_.settings_then.at(0).contains("CurLanguage=Deutsch"));
    // Removes the stored language so the hub built for the next case starts without it.
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
}

// The file is removed first so the copy is exercised. The opened URL must be absolute, and pdfinfo
// must accept the copy as a PDF with the expected title.
void TestDispatch::user_manual_is_copied_and_opened()
{
    QFile::remove(QStringLiteral("user_manual.pdf"));
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_USER_MANUAL, 0);
    QCOMPARE(launcher_.opened.size(), 1);
    QCOMPARE(launcher_.opened.at(0), QUrl::fromLocalFile(QFileInfo("user_manual.pdf").absoluteFilePath()));
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { QStringLiteral("user_manual.pdf") });
    // waitForFinished also returns false when pdfinfo cannot be started, which fails the case.
    QVERIFY(pdfinfo.waitForFinished(30000));
    QCOMPARE(pdfinfo.exitCode(), 0);
    QVERIFY(pdfinfo.readAllStandardOutput().contains("Thermiqa User Manual"));

    // A manual already there is kept as it is.
    QFile file(QStringLiteral("user_manual.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("mine");
    file.close();
    // A second request still opens the file (opened grows to 2), but the 4-byte file written just
    // above is left unchanged.
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_USER_MANUAL, 0);
    QCOMPARE(launcher_.opened.size(), 2);
    QCOMPARE(QFileInfo(QStringLiteral("user_manual.pdf")).size(), 4);
}

// Exactly one start, with the relative script path and no arguments.
void TestDispatch::codec_installer_is_started()
{
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_INSTALL_CODEC, 0);
    QCOMPARE(launcher_.started.size(), 1);
    QCOMPARE(launcher_.started.at(0), QStringLiteral("./drivers/codec/install_codecs.sh"));
    QVERIFY(launcher_.started_arguments.at(0).isEmpty());
    // Staged in the run directory, ready to be started.
    QVERIFY(QFileInfo(QStringLiteral("./drivers/codec/install_codecs.sh")).isExecutable());
}

// The close message is posted with a 0 ms timer so it runs inside exec(). exec must return 0. The
// watchdog calls exit(7) after 10 s, so a close that never ends the loop fails the comparison
// instead of hanging the run.
void TestDispatch::close_ends_the_event_loop()
{
    QTimer::singleShot(
        0, this, [this] { hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_SYS_SIG_CLOSE_ALL, 0); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// types lists the expected reply types in order, with frame messages removed. values gives the
// expected payload for each, and an invalid QVariant means that payload is not checked.
void TestDispatch::camera_selection_replies_data()
{
    QTest::addColumn<QByteArray>("failing"); // a library call made to fail, or empty
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("cannot open") << QByteArray("thermstream_camera_open_same") << QList<int> { 6 }
                                 << QVariantList { false };
    QTest::newRow("opens, cannot stream") << QByteArray("thermstream_camera_stream_start")
                                          << QList<int> { 6, 9 } << QVariantList { true, false };
    // When nothing fails, types 38, 118 and 76 follow. 38 carries the pair 256, 192, while 118 and
    // 76 are only checked further down.
    QTest::newRow("works") << QByteArray() << QList<int> { 6, 9, 38, 118, 76 }
                           << QVariantList { true, true, QVariantList { 256, 192 }, QVariant(), QVariant() };
}

// The scan runs before the failure is forced, so only the selection meets the failing library
// call.
void TestDispatch::camera_selection_replies()
{
    QFETCH(QByteArray, failing);
    QFETCH(QList<int>, types);
    QFETCH(QVariantList, values);
    thermiqa_test::MessageLog to_ui(*hub_);
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    if (!failing.isEmpty()) {
        SimControl::handles().force_status(failing.constData(), -2, -1);
    }
    // Drops the scan's reply so that to_ui indexes start at the selection's first message.
    to_ui.clear();
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    QList<int> got;
    for (int type : types_of(to_ui)) {
        if (type != 19 && type != 17 && type != 82) { // frames during the wait
            got << type;
        }
    }
    QCOMPARE(got, types);
    // Compared by position in to_ui itself, skipping entries whose expected value is invalid.
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).isValid()) {
            QCOMPARE(to_ui.at(i).at(1), values.at(i));
        }
    }
    if (failing.isEmpty()) {
        // Index 3 is the type-118 reply and index 4 the type-76 one, following the "works" row.
        QVERIFY(!to_ui.at(3).at(1).toString().isEmpty()); // the part number
        QCOMPARE(to_ui.at(4).at(1).userType(), int(QMetaType::Int));
        QVERIFY(hub_->transfer().is_streaming());
    } else {
        QVERIFY(!hub_->transfer().is_streaming());
    }
    // Stops streaming before cleanup destroys the hub.
    hub_->get_ui_interation()->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));
}

// Only the photo page without a camera gets no type-10 reply. In every row the camera ends neither
// streaming nor connected.
void TestDispatch::stop_by_page_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("replied");
    QTest::newRow("photo, no camera") << false << "photo" << false;
    QTest::newRow("video, no camera") << false << "video" << true;
    QTest::newRow("album, no camera") << false << "album" << true;
    QTest::newRow("photo, camera") << true << "photo" << true;
    QTest::newRow("video, camera") << true << "video" << true;
}

void TestDispatch::stop_by_page()
{
    QFETCH(bool, connected);
    QFETCH(QString, page);
    QFETCH(bool, replied);
    UiInteration* relay = hub_->get_ui_interation();
    if (connected) {
        relay->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
        relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
        QVERIFY(hub_->transfer().is_streaming());
    }
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, page);
    QCOMPARE(types_of(to_ui).contains(10), replied);
    if (replied) {
        // The type-10 answer is the last message and carries true.
        QCOMPARE(to_ui.last().at(1).toBool(), true);
    }
    QVERIFY(!hub_->transfer().is_streaming());
    QVERIFY(!hub_->transfer().is_connected());
}

// The stop is posted 100 ms ahead, yet type 10 is already present when slot_from_ui returns. The
// selection must therefore process events while it waits, and the stop closes the camera before
// 118 or 76 can be read.
void TestDispatch::selection_superseded_during_its_wait()
{
    UiInteration* relay = hub_->get_ui_interation();
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    // A stop arrives while the selection waits for the camera to settle.
    QTimer::singleShot(
        100, this, [relay] { relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album")); });
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    const QList<int> types = types_of(to_ui);
    QVERIFY(types.contains(10));
    QVERIFY(!types.contains(118)); // nothing read through the closed camera
    QVERIFY(!types.contains(76));
    QVERIFY(!hub_->transfer().is_connected());
}

// Waits up to 10 s for the UI_CMD_SIG_SET_TEMP_POS report. It then rebuilds the low, high and
// average of each simulated frame through the correction library, and passes if any frame up to
// two past the last delivered one matches.
void TestDispatch::relay_alone_reports_the_scene()
{
    UiInteration* relay = hub_->get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SCAN, 0);
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_SEL, 0);
    // Counted from the end of the selection, so the check below bounds how many frames passed
    // before the first report.
    const uint32_t start = CenterModule::frame_count();
    QVariantList report;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QList<QVariant>& args : to_ui) {
                if (args.at(0).toInt() == int(UiInteration::UI_CMD_SIG_SET_TEMP_POS)) {
                    report = args.at(1).toList();
                    return true;
                }
            }
            return false;
        }(),
        10000);
    QVERIFY(CenterModule::frame_count() - start <= 40);
    // Read before the stop, so it bounds the frames searched below.
    const uint32_t delivered = SimControl::handles().delivered();
    relay->slot_from_ui(UiInteration::UI_DEV_SIG_STOP, QStringLiteral("album"));

    // Element 5 of the report is a list whose first entry is [low, high, average].
    const QVariantList frame = report.at(5).value<QVariantList>().at(0).value<QVariantList>();
    const float low = frame.at(0).toFloat();
    const float high = frame.at(1).toFloat();
    const float average = frame.at(2).toFloat();

    // The correction model, straight from its library and table file.
    QFile table_file(QStringLiteral("tau_bin/tau_high_gain.bin"));
    QVERIFY(table_file.open(QIODevice::ReadOnly));
    const QByteArray table_bytes = table_file.readAll();
    // Rounded up to whole 16-bit words: a 7-byte file gives (7 + 1) / 2 = 4 entries, and memcpy
    // copies the 7 bytes.
    std::vector<uint16_t> table(size_t(table_bytes.size() + 1) / 2);
    std::memcpy(table.data(), table_bytes.constData(), size_t(table_bytes.size()));
    QCOMPARE(thermtemp_table_check(table.data(), uint32_t(table_bytes.size())), int(THERMTEMP_OK));
    const thermtemp_env_t env { 0.25f, 0.95f, 0.5f, 25.0f, 25.0f };
    const auto corrected = [&](double raw) {
        float out = 0.0f;
        // Treats raw as sixteenths of a kelvin. For example, raw 4800 is 300 K, which is 26.85 °C.
        const float celsius = float(raw * 0.0625 - 273.15);
        // A failing correction yields NaN, and every comparison with NaN is false, so that frame
        // can never match.
        return enhance_distance_temp_correct(&env, table.data(), 8, celsius, &out) == THERMTEMP_OK ? out
                                                                                                   : NAN;
    };

    // Some frame of the scene up to the last one delivered is the one reported.
    bool matched = false;
    QString nearest;
    // Stops at the first matching frame. nearest keeps the values of the last frame tried, for the
    // failure message.
    for (uint32_t f = 0; f <= delivered + 2 && !matched; ++f) {
        uint32_t lowest = 0xFFFF;
        uint32_t highest = 0;
        uint64_t sum = 0;
        for (uint32_t y = 0; y < 192; ++y) {
            for (uint32_t x = 0; x < 256; ++x) {
                // The 16-bit scene value divided by 4. For example, 40000 becomes 10000.
                const uint32_t y14 = SimControl::handles().scene_y16(f, x, y, 256, 192) / 4;
                lowest = std::min(lowest, y14);
                highest = std::max(highest, y14);
                sum += y14;
            }
        }
        const float want_low = corrected(lowest);
        const float want_high = corrected(highest);
        // The sum is divided by 49152 pixels in integer arithmetic before conversion. For example,
        // 491521000 gives 10000, not 10000.02.
        const float want_average = corrected(double(sum / (256 * 192)));
        matched = std::fabs(want_low - low) < 0.01f && std::fabs(want_high - high) < 0.01f
            && std::fabs(want_average - average) < 0.01f;
        nearest = QStringLiteral("%1 %2 %3").arg(want_low).arg(want_high).arg(want_average);
    }
    QVERIFY2(matched,
        qPrintable(
            QStringLiteral("reported %1 %2 %3, last frame %4").arg(low).arg(high).arg(average).arg(nearest)));
}

// Covers reading the report folder, setting it, generating with and without a working viewer, and
// a folder that cannot be made. Each answer is counted in to_ui.
void TestDispatch::report_messages()
{
    UiInteration* relay = hub_->get_ui_interation();
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    relay->slot_from_ui(UiInteration::UI_OFFLINE_PATH, QString());
    // Waited for, because the answer comes through the disk worker. An empty path asks for the
    // folder, and the default is "report" as an absolute path.
    QTRY_COMPARE(types_of(to_ui), (QList<int> { 59 })); // answered in the disk worker's order
    QCOMPARE(to_ui.at(0).at(1).toString(), QDir(QStringLiteral("report")).absolutePath());

    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("reports2"));
    QVERIFY(QDir().mkpath(folder)); // only a folder that exists is taken
    relay->slot_from_ui(UiInteration::UI_OFFLINE_PATH, folder);
    QTRY_VERIFY(!hub_->disk_work_pending()); // the folder is checked by the disk worker
    QCOMPARE(to_ui.count(), 1); // setting the folder is not answered
    relay->slot_from_ui(UiInteration::UI_OFFLINE_PATH, QString());
    QTRY_COMPARE(to_ui.count(), 2);
    QCOMPARE(to_ui.at(1).at(1).toString(), folder);

    QImage grab(320, 240, QImage::Format_RGB888);
    grab.fill(Qt::darkRed);
    // The grab is sent before the report request.
    relay->slot_from_ui(UiInteration::UI_OFFLINE_SET_IMAGE, grab);
    relay->slot_from_ui(UiInteration::UI_OFFLINE_GENERATE_REPORT,
        QVariantMap { { "reportPath", folder }, { "name", QStringLiteral("Roof inspection") } });
    // The report is written off the GUI thread and answered once written.
    QTRY_COMPARE(to_ui.count(), 3);
    QCOMPARE(to_ui.last().at(0).toInt(), 124);
    const QStringList reports = QDir(folder).entryList({ "Report_*.pdf" }, QDir::Files);
    QCOMPARE(reports.size(), 1);
    // The toast says where the report went.
    QCOMPARE(to_ui.last().at(1).toString(),
        QStringLiteral("Report saved to ") + QDir::toNativeSeparators(QDir(folder).filePath(reports.at(0))));
    QCOMPARE(launcher_.opened.size(), 1);
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { QDir(folder).filePath(reports.at(0)) });
    QVERIFY(pdfinfo.waitForFinished(30000));
    QCOMPARE(pdfinfo.exitCode(), 0);

    // Without a PDF viewer the report is still written, and said to be.
    launcher_.open_result = false;
    relay->slot_from_ui(UiInteration::UI_OFFLINE_GENERATE_REPORT, QVariantMap { { "reportPath", folder } });
    QTRY_COMPARE(to_ui.count(), 4);
    // Sorted by name, with the second entry taken to be the report just written.
    const QStringList both = QDir(folder).entryList({ "Report_*.pdf" }, QDir::Files, QDir::Name);
    QCOMPARE(both.size(), 2);
    QCOMPARE(to_ui.last().at(1).toString(),
        QStringLiteral("Report saved to ") + QDir::toNativeSeparators(QDir(folder).filePath(both.at(1))));
    QCOMPARE(launcher_.opened.size(), 2);
    launcher_.open_result = true;

    // A folder that cannot be made: the toast says so.
    QFile blocker(QStringLiteral("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    relay->slot_from_ui(UiInteration::UI_OFFLINE_GENERATE_REPORT,
        QVariantMap { { "reportPath", QDir::current().absoluteFilePath("blocked/sub") } });
    QTRY_COMPARE(to_ui.count(), 5);
    QCOMPARE(to_ui.last().at(1).toString(), QStringLiteral("Report save failed"));
}

// Creates the application object that close_ends_the_event_loop runs exec() on.
QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
