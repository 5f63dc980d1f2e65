// The camera's life as a user meets it: chosen, recorded, left for another
// page, chosen again after a picture was opened, and its frames stopping
// (an outage, reads failing for good, an unplugged module). The real main
// window over the hub and the simulated camera.
#include "centermodule.h"
#include "imageprovider.h"
#include "logfile.h"
#include "mediaprobe.h"
#include "programundertest.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QtTest>

using thermiqa_test::album_files;
using thermiqa_test::first_value;
using thermiqa_test::has_type;

namespace {

// Qt's messages about a recorded picture reaching the hub (one a frame).
int g_picture_lines = 0;
QtMessageHandler g_previous_handler = nullptr;

void count_picture_lines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("slot_recieve_from_ui_interation: 52 "))) {
        ++g_picture_lines;
    }
    g_previous_handler(type, context, text);
}

// What the hub tells the user when the camera stopped delivering pictures.
const char* const kFramesLost = "The camera stopped delivering pictures";

// Makes the simulated camera's reads fail as a test row asks: for 3 s (an
// outage the module recovers from, with reads that fail at once or hang),
// for good, or by unplugging it.
void break_frames(const QString& how)
{
    for (SimControl* sim : { &SimControl::handles(), &SimControl::basic() }) {
        if (how == QLatin1String("outage")) {
            sim->fail_for(3000, THERMSIM_FAIL_ERROR);
        } else if (how == QLatin1String("stall")) {
            sim->fail_for(3000, THERMSIM_FAIL_STALL);
        } else if (how == QLatin1String("fail")) {
            sim->fail_after(5, THERMSIM_FAIL_ERROR);
        } else if (how == QLatin1String("unplug")) {
            sim->unplug(0);
        }
    }
}

} // namespace

class TestE2eCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void camera_stop_ends_the_recording_data();
    void camera_stop_ends_the_recording();
    void snapshot_after_the_frames_stopped_is_answered();
    void camera_chosen_again_after_an_opened_picture();
    void device_info_without_a_camera();
    void quick_clicks_each_make_a_snapshot_data();
    void quick_clicks_each_make_a_snapshot();
    void quick_clicks_start_and_stop_a_recording();

private:
    // "Connecting device", then the first camera of the device menu, until
    // the live picture shows and the camera bar's tools are offered.
    bool select_camera()
    {
        return program_->select_camera(
            thermiqa_test::ProgramUnderTest::Streaming | thermiqa_test::ProgramUnderTest::ToolsOffered);
    }
    // Opens the album's tile of a snapshot and waits for the offline bar.
    void open_from_album(const QString& snapshot);

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
};

void TestE2eCamera::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestE2eCamera::init()
{
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    QDir(QStringLiteral("album")).removeRecursively();
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
}

void TestE2eCamera::cleanup()
{
    program_.reset();
}

void TestE2eCamera::open_from_album(const QString& snapshot)
{
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("photo_album"))->isVisible(), 15000);
    QVERIFY(program_->double_click(QStringLiteral("album_tile_") + snapshot));
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("offline_menu"))->isVisible(), 15000);
}

void TestE2eCamera::camera_stop_ends_the_recording_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("chosen_again"); // the camera streams again when chosen
    QTest::newRow("photo album") << QStringLiteral("album") << true;
    QTest::newRow("outage of 3 s") << QStringLiteral("outage") << true;
    QTest::newRow("reads stall for 3 s") << QStringLiteral("stall") << true;
    QTest::newRow("frames fail for good") << QStringLiteral("fail") << false;
    QTest::newRow("unplugged") << QStringLiteral("unplug") << false;
}

// A camera that goes away while it is recorded, by the user leaving its page
// or by its frames stopping: the recording ends as its stop would, the video
// of the time recorded is saved and told, and the window shows no camera.
void TestE2eCamera::camera_stop_ends_the_recording()
{
    QFETCH(QString, how);
    QFETCH(bool, chosen_again);
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(select_camera());
    QQuickItem* toast = program_->item(QStringLiteral("toast_text"));

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    // Each recorded picture is no line of its own on Qt's output or in the
    // log file.
    g_picture_lines = 0;
    g_previous_handler = qInstallMessageHandler(count_picture_lines);
    auto restore = qScopeGuard([] { qInstallMessageHandler(g_previous_handler); });
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_START), 15000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    // The video is held against the time that really passed: a loaded
    // machine lets the indicator's count lag behind it.
    QElapsedTimer recorded;
    recorded.start();
    QQuickItem* time_text = program_->item(QStringLiteral("record_time_text"));
    // H:MM:SS sorts as the time does; a late look may miss the very second.
    QTRY_VERIFY_WITH_TIMEOUT(time_text->property("text").toString() >= QLatin1String("0:00:03"), 15000);
    const double until_break_s = recorded.elapsed() / 1000.0;

    if (how == QLatin1String("album")) {
        QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
        QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_DEV_SIG_STOP), 15000);
    } else {
        break_frames(how);
        QTRY_VERIFY_WITH_TIMEOUT(
            first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString() == QLatin1String(kFramesLost),
            15000);
    }
    // The recording ends by itself, saved and told.
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_STOP), 15000);
    const double until_stop_s = recorded.elapsed() / 1000.0;
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_STOP).toBool(), true);
    QVERIFY(!program_->hub().recording().is_busy());
    if (how == QLatin1String("album")) {
        // The picture that flies to the album is this video's last frame,
        // the camera's last picture shown, not an earlier video's.
        QSize size;
        const QImage shown
            = program_->hub().display_image()->provider()->requestImage(QString(), &size, QSize());
        const QImage flying
            = program_->hub().thumbnail_video_image()->provider()->requestImage(QString(), &size, QSize());
        QVERIFY(!shown.isNull());
        QVERIFY2(
            flying == shown, qPrintable(QStringLiteral("%1 x %2").arg(flying.width()).arg(flying.height())));
        QCOMPARE(program_->object(QStringLiteral("thumbnail_img"))->property("source").toUrl(),
            QUrl(QStringLiteral("image://ThumbnailVideoProvider")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(toast->property("text").toString(), QStringLiteral("Video saved"), 15000);
    QQuickItem* indicator = program_->item(QStringLiteral("recording_indicator"));
    QTRY_VERIFY(!indicator->isVisible());
    QVERIFY(!program_->object(QStringLiteral("item_record_timer"))->property("running").toBool());
    QVERIFY(!program_->item(QStringLiteral("btn_rec"))->property("checked").toBool());
    const QStringList videos = album_files(QStringLiteral("Rec_*.mp4"));
    QCOMPARE(videos.size(), 1);
    const recording_test::VideoProbe probe
        = recording_test::probe_video(QDir(QStringLiteral("album")).filePath(videos.first()));
    QVERIFY2(probe.ok && probe.frames > 0, qPrintable(videos.first()));
    QCOMPARE(g_picture_lines, 0);
    QVERIFY(!thermiqa_test::log_content().contains("slot_recieve_from_ui_interation: 52 "));
    // At least most of the three seconds the indicator counted (a loaded
    // machine drops pictures, and its count lags), and not more than until
    // the stop: the video did not run on after it.
    QVERIFY2(probe.duration_s >= 2.0 && probe.duration_s <= until_stop_s + 1.5,
        qPrintable(QStringLiteral("%1 s of video, %2 s until the break, %3 s until the stop")
                       .arg(probe.duration_s)
                       .arg(until_break_s)
                       .arg(until_stop_s)));

    // No camera runs: the camera bar names none and offers none of its tools.
    QVERIFY(!program_->hub().transfer().is_connected());
    QObject* bar = program_->object(QStringLiteral("connect_device_menu"));
    QCOMPARE(bar->property("connected_device_text").toString(), QStringLiteral("Not connected"));
    for (const char* name : { "btn_cap", "btn_rec", "btn_ffc", "btn_set_gain" }) {
        QVERIFY2(!program_->item(QLatin1String(name))->isEnabled(), name);
    }

    if (chosen_again) {
        // The module delivers again: chosen again, it streams.
        QTest::qWait(how == QLatin1String("album") ? 0 : 1500);
        const uint32_t frames = program_->hub().frame_count();
        QVERIFY(select_camera());
        QTRY_VERIFY_WITH_TIMEOUT(program_->hub().frame_count() > frames + 10, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(bar->property("connected_device_text").toString().left(15),
            QStringLiteral("Thermal Camera "), 15000);
    }
}

// A snapshot asked for once the frames stopped is answered, as failed.
void TestE2eCamera::snapshot_after_the_frames_stopped_is_answered()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(select_camera());
    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    break_frames(QStringLiteral("outage"));
    QTRY_VERIFY_WITH_TIMEOUT(
        first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString() == QLatin1String(kFramesLost),
        15000);
    to_ui.clear();
    // What the Capture button sends.
    QImage grab(256, 192, QImage::Format_RGB32);
    grab.fill(Qt::darkRed);
    relay->slot_from_ui(UiInteration::UI_CAP_START, grab);
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_CAP_START), 15000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_CAP_START).toBool(), false);
    QCOMPARE(album_files(QStringLiteral("Cap_*.jpg")), QStringList());
}

// The walk of a camera, a snapshot opened from the album, and the camera
// chosen again from the device menu: the camera streams again.
void TestE2eCamera::camera_chosen_again_after_an_opened_picture()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(select_camera());
    QVERIFY(program_->click(QStringLiteral("btn_cap")));
    QTRY_COMPARE_WITH_TIMEOUT(album_files(QStringLiteral("Cap_*.jpg")).size(), 1, 10000);
    QObject* bar = program_->object(QStringLiteral("connect_device_menu"));
    QTRY_COMPARE_WITH_TIMEOUT(
        bar->property("connected_device_text").toString().left(15), QStringLiteral("Thermal Camera "), 15000);
    QTest::qWait(1000);
    open_from_album(album_files(QStringLiteral("Cap_*.jpg")).first());
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_file_opened(), 15000);
    QTest::qWait(1000);

    QSignalSpy from_ui(relay, &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QPointer<QQuickItem> entry;
    QTRY_VERIFY_WITH_TIMEOUT((entry = program_->item(QStringLiteral("device_item_0"))) != nullptr, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(entry->isVisible(), 15000);
    // What the walk's pages leave on the script heap makes the engine collect
    // it while the menu is open; here at once.
    // A script call first, so that no stale slot of the one that made the
    // entries still refers to them.
    program_->engine().evaluate(QStringLiteral(
        "(function () { var a = []; for (var i = 0; i < 1000; ++i) a.push({}); return a.length })()"));
    program_->engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(program_->wait_for_frames());
    QVERIFY2(entry, "the camera's entry went with the garbage");
    QVERIFY(entry->isVisible());
    // The entry shows its camera's name.
    QCOMPARE(entry->property("text").toString(), QStringLiteral("Thermal Camera 0"));
    // It is drawn: its text shows, not a blank white row.
    const QImage row = program_->grab_item(entry).convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 0; x < row.width(); ++x) {
            dark += qGray(row.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    QVERIFY(program_->click(entry));
    QTRY_VERIFY_WITH_TIMEOUT(first_value(from_ui, UiInteration::UI_DEV_SIG_SEL).isValid(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().transfer().is_streaming(), 15000);
    const uint32_t frames = program_->hub().frame_count();
    QTRY_VERIFY_WITH_TIMEOUT(program_->hub().frame_count() > frames + 10, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(program_->item(QStringLiteral("btn_cap"))->isEnabled(), 15000);
    QVERIFY(program_->item(QStringLiteral("btn_rec"))->isEnabled());
    QVERIFY(program_->item(QStringLiteral("display_area"))->isVisible());
    QVERIFY(!program_->item(QStringLiteral("offline_menu"))->isVisible());
}

// Device information with no camera running says so and asks the camera
// nothing, after a camera that ran as at start.
void TestE2eCamera::device_info_without_a_camera()
{
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(select_camera());
    QVERIFY(program_->click(QStringLiteral("btn_photo_album")));
    QTRY_VERIFY_WITH_TIMEOUT(!program_->hub().transfer().is_connected(), 15000);
    QObject* bar = program_->object(QStringLiteral("connect_device_menu"));
    QTRY_COMPARE(bar->property("connected_device_text").toString(), QStringLiteral("Not connected"));

    QSignalSpy from_ui(relay, &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->click(QStringLiteral("btn_connect_device")));
    QTRY_VERIFY(program_->item(QStringLiteral("btn_device"))->isVisible());
    from_ui.clear();
    QVERIFY(program_->click(QStringLiteral("btn_device")));
    QObject* page = program_->object(QStringLiteral("device_info_page"));
    QTRY_VERIFY(page->property("visible").toBool());
    QTest::qWait(500);
    for (UiInteration::UiSigType_e read : { UiInteration::UI_CMD_SIG_READ_FW_VER,
             UiInteration::UI_CMD_SIG_READ_SN, UiInteration::UI_CMD_SIG_READ_SENSOR_ID }) {
        QVERIFY2(!has_type(from_ui, read), qPrintable(QString::number(read)));
    }
    QQuickItem* notice = program_->item(QStringLiteral("device_info_no_camera"));
    if (!notice) {
        notice = thermiqa_test::find_item(
            qobject_cast<QQuickWindow*>(page)->contentItem(), QStringLiteral("device_info_no_camera"));
    }
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->property("text").toString(), QStringLiteral("No camera is connected"));
    for (const char* name : { "device_info_fw_version", "device_info_sn", "device_info_sensor_id" }) {
        QQuickItem* value
            = thermiqa_test::find_item(qobject_cast<QQuickWindow*>(page)->contentItem(), QLatin1String(name));
        QVERIFY2(value && value->property("text").toString() != QLatin1String("Read Error"), name);
    }
    QVERIFY(!page->property("check_failed").toBool());
}

void TestE2eCamera::quick_clicks_each_make_a_snapshot_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("apart_ms");
    QTest::addColumn<bool>("pause");
    QTest::newRow("6 clicks 250 ms apart") << 6 << 250 << true;
    QTest::newRow("5 clicks 300 ms apart") << 5 << 300 << true;
    // All of them reach the core before a frame takes the first one.
    QTest::newRow("6 clicks 200 ms apart, before the next frame") << 6 << 200 << false;
}

// A user's quick clicks on Capture, pairs of them double clicks to the
// window system: each click is a snapshot in the album, each answered.
void TestE2eCamera::quick_clicks_each_make_a_snapshot()
{
    QFETCH(int, clicks);
    QFETCH(int, apart_ms);
    QFETCH(bool, pause);
    QVERIFY(select_camera());
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QSignalSpy sent(program_->hub().get_ui_interation(), &UiInteration::sig_from_ui_to_center);
    QVERIFY(program_->quick_clicks(program_->item(QStringLiteral("btn_cap")), clicks, apart_ms, pause));
    QTRY_COMPARE_WITH_TIMEOUT(thermiqa_test::count_type(sent, UiInteration::UI_CAP_START), clicks, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(thermiqa_test::count_type(to_ui, UiInteration::UI_CAP_START), clicks, 15000);
    for (const QVariant& saved : thermiqa_test::values_of(to_ui, UiInteration::UI_CAP_START)) {
        QCOMPARE(saved.toBool(), true);
    }
    QCOMPARE(album_files(QStringLiteral("Cap_*.jpg")).size(), clicks);
}

// A double click on Record is a start and a stop: both answered, the
// window left with no recording shown.
void TestE2eCamera::quick_clicks_start_and_stop_a_recording()
{
    QVERIFY(select_camera());
    QSignalSpy to_ui(program_->hub().get_ui_interation(), &UiInteration::sig_to_ui);
    QVERIFY(program_->quick_clicks(program_->item(QStringLiteral("btn_rec")), 2, 250));
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_REC_STOP), 15000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), true);
    QVERIFY(!program_->hub().recording().is_recording());
    QTRY_VERIFY_WITH_TIMEOUT(!program_->item(QStringLiteral("recording_indicator"))->isVisible(), 15000);
    QVERIFY(!program_->item(QStringLiteral("btn_rec"))->property("checked").toBool());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestE2eCamera test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_camera.moc"
