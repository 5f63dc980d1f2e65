// The hub's live frame path against the simulated camera: preview start and
// stop, false colour on the display object, the statistics cadence, a
// restart that keeps counting, a stop with frames still queued, and a
// snapshot taken from the stream, the picture's corners, and the colour
// bar's stretch over the simulated scene.
#include "centermodule.h"
#include "hubmessages.h"
#include "imageprovider.h"
#include "showimage.h"
#include "shownimage.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cstring>

using thermiqa_test::count_type;
using thermiqa_test::shown;

namespace {

} // namespace

class TestFramePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void preview_shows_false_colour();
    void statistics_every_twentieth_frame_and_restart_keeps_counting();
    void stop_with_frames_queued();
    void held_pictures_stay_as_shown();
    void snapshot_from_the_stream();
    void start_without_a_source();
    void hub_destroyed_while_streaming();
    void corners_show_the_scene();
    void stretch_keeps_the_body_in_colour();

private:
    void open_camera(CenterModule& hub);
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestFramePath::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
}

void TestFramePath::init()
{
    SimControl::reset_both();
}

void TestFramePath::open_camera(CenterModule& hub)
{
    QVERIFY(hub.transfer().scan() >= 1);
    QVERIFY(hub.transfer().open(0));
    QVERIFY(hub.transfer().stream_start());
}

void TestFramePath::preview_shows_false_colour()
{
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    open_camera(hub);
    hub.preview_start();
    QCOMPARE(count_type(to_ui, UiInteration::UI_TEMP_SIG_SET_IMG_SIZE), 1);
    QCOMPARE(to_ui.at(0).at(1).toList(), (QVariantList { 256, 192 }));

    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= 5, 10000);
    const QImage picture = shown(hub.display_image());
    QCOMPARE(picture.size(), QSize(256, 192));
    // Ironbow, the palette of preview start: the picture is coloured, not grey.
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            const QRgb p = picture.pixel(x, y);
            coloured += (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ? 1 : 0;
        }
    }
    QVERIFY2(coloured > 1000, qPrintable(QString::number(coloured)));
    hub.preview_stop();
    QVERIFY(!hub.transfer().is_file_opened());
}

void TestFramePath::statistics_every_twentieth_frame_and_restart_keeps_counting()
{
    CenterModule hub;
    open_camera(hub);
    thermiqa_test::MessageLog to_ui(hub);
    const uint32_t start = CenterModule::frame_count();
    hub.preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(count_type(to_ui, UiInteration::UI_CMD_SIG_SET_TEMP_POS) >= 1, 10000);
    // The first result comes with the first count divisible by 20.
    QVERIFY(CenterModule::frame_count() >= ((start / 20) + 1) * 20);
    const QVariantList result = [&] {
        for (const QList<QVariant>& args : to_ui) {
            if (args.at(0).toInt() == int(UiInteration::UI_CMD_SIG_SET_TEMP_POS)) {
                return args.at(1).toList();
            }
        }
        return QVariantList();
    }();
    QCOMPARE(result.size(), 7); // six kinds and the time
    const QVariantList global = result.at(5).value<QVariantList>();
    QCOMPARE(global.size(), 1);
    const QVariantList frame = global.at(0).value<QVariantList>();
    // Lowest near the cold patch, highest near the hot spot.
    QVERIFY2(
        frame.at(0).toFloat() > 0.0f && frame.at(0).toFloat() < 10.0f, qPrintable(frame.at(0).toString()));
    QVERIFY2(
        frame.at(1).toFloat() > 70.0f && frame.at(1).toFloat() < 90.0f, qPrintable(frame.at(1).toString()));

    hub.preview_stop();
    const uint32_t after_stop = CenterModule::frame_count();
    QTest::qWait(200);
    QCOMPARE(CenterModule::frame_count(), after_stop);

    hub.preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() >= after_stop + 5, 10000);
    hub.preview_stop();
}

void TestFramePath::stop_with_frames_queued()
{
    CenterModule hub;
    open_camera(hub);
    hub.preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() > 0, 10000);
    // Keep the GUI thread away while the frame thread queues notifications.
    QThread::msleep(400);
    const uint32_t before = CenterModule::frame_count();
    hub.preview_stop();
    QCoreApplication::processEvents();
    QTest::qWait(100);
    QCOMPARE(CenterModule::frame_count(), before);
    QVERIFY(!hub.transfer().is_file_opened());
}

void TestFramePath::held_pictures_stay_as_shown()
{
    // The frame path reuses picture memory: never one that someone (here
    // the test, elsewhere the page or a snapshot) still holds.
    CenterModule hub;
    open_camera(hub);
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    hub.preview_start();
    QList<QImage> held;
    QList<QImage> copies;
    for (int i = 0; i < 6; ++i) {
        const int seen = refresh.count();
        QTRY_VERIFY_WITH_TIMEOUT(refresh.count() > seen, 10000);
        held.append(shown(hub.display_image()));
        copies.append(held.last().copy());
    }
    const int seen = refresh.count();
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= seen + 10, 10000);
    hub.preview_stop();
    for (int i = 0; i < held.size(); ++i) {
        QCOMPARE(held.at(i), copies.at(i));
    }
}

void TestFramePath::snapshot_from_the_stream()
{
    QDir(QStringLiteral("album")).removeRecursively();
    CenterModule hub;
    open_camera(hub);
    hub.preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() > 0, 10000);

    QImage grab(256, 192, QImage::Format_RGB888);
    grab.fill(qRgb(200, 100, 50));
    QSignalSpy thumbnail(hub.thumbnail_image(), &ShowImage::callQmlRefreshImg);
    hub.capture().set_image(grab);
    hub.capture().set_capture(true);
    QTRY_VERIFY_WITH_TIMEOUT(thumbnail.count() == 1, 10000);
    hub.preview_stop();

    const QStringList files = QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files);
    QCOMPARE(files.size(), 1);
    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(QDir(QStringLiteral("album")).absoluteFilePath(files.at(0)), &record), 0);
    QCOMPARE(int(record.temp.width), 256);
    QCOMPARE(int(record.temp.height), 192);
    QCOMPARE(quint64(record.temp.data_size), quint64(256 * 192 * 2));
    QCOMPARE(quint64(record.ir.data_size), quint64(256 * 192 * 2));
    QCOMPARE(int(record.image_cur_color), 300);
    // The stored plane is one whole frame of the simulated scene, in Y14.
    const uint16_t* plane = reinterpret_cast<const uint16_t*>(record.temp_data);
    const uint32_t delivered = SimControl::handles().delivered();
    bool found = false;
    for (uint32_t f = 0; f <= delivered + 2 && !found; ++f) {
        found = true;
        for (uint32_t i = 0; i < 256 * 192 && found; ++i) {
            found = plane[i] == SimControl::handles().scene_y16(f, i % 256, i / 256, 256, 192) / 4;
        }
    }
    QVERIFY(found);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(record.ir_camera.manufacturer)).left(7),
        QByteArray("halvorn"));
    unpacker.unpack_release(&record);
}

void TestFramePath::start_without_a_source()
{
    CenterModule hub;
    thermiqa_test::MessageLog to_ui(hub);
    QTest::ignoreMessage(QtDebugMsg, "preview_start");
    hub.preview_start();
    QCOMPARE(to_ui.count(), 0);
    QVERIFY(!hub.transfer().is_streaming());
    hub.preview_stop();
}

void TestFramePath::hub_destroyed_while_streaming()
{
    auto hub = std::make_unique<CenterModule>();
    open_camera(*hub);
    hub->preview_start();
    QTRY_VERIFY_WITH_TIMEOUT(CenterModule::frame_count() > 0, 10000);
    // Notifications pile up while the GUI thread is busy; then the hub goes
    // with the stream still running.
    QThread::msleep(200);
    hub.reset();
    const uint32_t after = CenterModule::frame_count();
    QCoreApplication::processEvents();
    QTest::qWait(100);
    QCOMPARE(CenterModule::frame_count(), after);
}

// The corners of a live picture show the room there, as the pixels one row
// inward do: nothing of the frame's own bookkeeping reaches the picture.
void TestFramePath::corners_show_the_scene()
{
    CenterModule hub;
    open_camera(hub);
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    hub.preview_start();
    for (int i = 0; i < 5; ++i) {
        const int seen = refresh.count();
        QTRY_VERIFY_WITH_TIMEOUT(refresh.count() > seen, 10000);
        const QImage picture = shown(hub.display_image());
        const int w = picture.width();
        const int h = picture.height();
        QVERIFY(w >= 4 && h >= 4);
        // The room changes along x only; the two pixels of each corner
        // against the two beside them one row inward.
        for (const int y : { 0, h - 1 }) {
            const int inward = y == 0 ? 1 : h - 2;
            for (const int x : { 0, 1, w - 2, w - 1 }) {
                QVERIFY2(picture.pixel(x, y) == picture.pixel(x, inward),
                    qPrintable(QStringLiteral("(%1, %2): %3 beside %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(picture.pixel(x, y), 6, 16)
                                   .arg(picture.pixel(x, inward), 6, 16)));
            }
        }
    }
    hub.preview_stop();
}

// Stretch mode over 23.2..49.3 °C: the 36 °C body is the hottest in the
// span, so it takes the top of the palette in every picture, whatever the
// frame; only the hot spot (80 °C) is as bright besides. At 100 frames a
// second the frames of 300 cover every value a frame's byte can take.
void TestFramePath::stretch_keeps_the_body_in_colour()
{
    QVERIFY(SimControl::load_both("[module0]\nvid=0x0BDA\npid=0x5830\nname=Thermiqa Simulated Camera\n"
                                  "chip_sub=0x2A\nchip_main=0x01\n"
                                  "streams=YUYV 256x192@100; YUYV 256x384@100 temp\n"));
    CenterModule hub;
    open_camera(hub);
    UiInteration* ui = hub.get_ui_interation();
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    hub.preview_start();
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_ENABLE_COLOR_BAR, true);
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_COLOR_BAR_SPAN, QVariantList { 23.2, 49.3 });
    // Pictures over some 300 frames, and at least ten of them however few
    // a loaded machine draws meanwhile: the check waits for what it needs.
    const uint32_t start = SimControl::handles().delivered();
    int pictures = 0;
    int fewest = INT_MAX;
    QElapsedTimer waited;
    waited.start();
    while ((SimControl::handles().delivered() < start + 300 || pictures < 10) && waited.elapsed() < 120000) {
        const int seen = refresh.count();
        QTRY_VERIFY_WITH_TIMEOUT(refresh.count() > seen, 10000);
        const QImage picture = shown(hub.display_image());
        int bright = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                bright += qRed(p) > 200 && qGreen(p) > 200 ? 1 : 0;
            }
        }
        fewest = std::min(fewest, bright);
        ++pictures;
    }
    hub.preview_stop();
    QVERIFY2(pictures >= 10, qPrintable(QString::number(pictures)));
    // The disc of radius 32 has some 3,200 pixels, the hot spot 256.
    QVERIFY2(fewest > 2500, qPrintable(QStringLiteral("%1 bright pixels").arg(fewest)));
}

QTEST_MAIN(TestFramePath)
#include "tst_framepath.moc"
