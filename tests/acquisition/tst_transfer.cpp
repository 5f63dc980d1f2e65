// The camera side of the frame source and its driver against the simulated
// module: call order, stream records and frames, id filter, re-opening,
// getters, library failures.

#include "simcontrol.h"
#include "testworkdir.h"
#include "transfer.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// One open records these six handle-library calls: the driver lists the cameras again (init, list)
// and then initialises once more before it opens, creates the command handle and reads the
// capabilities.
const QStringList kOpenCalls
    = { "thermstream_camera_init", "thermstream_camera_list", "thermstream_camera_init",
          "thermstream_camera_open_same", "thermcmd_create_handle", "thermstream_camera_info_get" };

} // namespace

// Each test gets a freshly reset pair of simulated libraries and a new Transfer from init().
class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void call_order();
    void stream_record_and_frames_data();
    void stream_record_and_frames();
    void usb_id_filter_data();
    void usb_id_filter();
    void open_while_streaming();
    void open_while_streaming_then_fail();
    void open_bad_index_data();
    void open_bad_index();
    void getters_without_stream_data();
    void getters_without_stream();
    void stop_and_close_without_camera();
    void stop_twice_and_start_after_close();
    void start_without_allowed_stream_data();
    void start_without_allowed_stream();
    void start_twice();
    void driver_failures_data();
    void driver_failures();
    void preview_stop_register_write();
    void stream_index_only_while_connected_and_stopped();
    void palette_names_by_chip_data();
    void palette_names_by_chip();
    void frame_split_data();
    void frame_split();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<Transfer> transfer_;
};

void TestTransfer::initTestCase()
{
    // The temporary working directory stays in place for the whole test case, and both simulator
    // control handles must be usable before any test runs.
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(SimControl::handles().ok());
    QVERIFY(SimControl::basic().ok());
}

void TestTransfer::init()
{
    SimControl::reset_both();
    transfer_ = std::make_unique<Transfer>();
    // The call logs are cleared after the Transfer is built, so each test's recorded calls begin
    // with its own first step.
    SimControl::handles().clear_calls();
    SimControl::basic().clear_calls();
}

void TestTransfer::cleanup()
{
    transfer_.reset();
}

void TestTransfer::call_order()
{
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    std::vector<uint8_t> image(transfer_->image_frame_size());
    std::vector<uint16_t> temp(transfer_->temp_plane_size() / 2);
    QVERIFY(transfer_->stream_get(image.data(), temp.data()));
    QVERIFY(transfer_->stream_stop());
    QVERIFY(transfer_->close());
    // On the handle library, the open sequence is followed by one stream start, one frame read,
    // the stream close, the camera close and the release.
    QCOMPARE(SimControl::handles().calls(),
        kOpenCalls
            + QStringList({ "thermstream_camera_stream_start", "thermstream_frame_get",
                "thermstream_camera_stream_close", "thermstream_camera_close",
                "thermstream_camera_release" }));
    // The basic library records its own init and list during the scan, then a second init, the
    // open, an identification read and an info read during the open, and close and release at the
    // end.
    QCOMPARE(SimControl::basic().calls(),
        QStringList({ "devs_cfg_init", "uvc_camera_init", "vdcmd_init", "uvc_camera_list", "devs_cfg_release",
            "uvc_camera_init", "uvc_camera_open_same", "standard_cmd_read", "uvc_camera_info_get_same",
            "uvc_camera_close", "uvc_camera_release" }));
}

void TestTransfer::stream_record_and_frames_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("temp_size");

    // The default module gives 256×192 with the temperature half stacked below it, so rows = 2 ×
    // 192 = 384 and temp_size = 256 × 192 × 2 = 98304.
    QTest::newRow("default module, temperature half")
        << QByteArray() << "Vorn5" << 256 << 192 << 384 << 98304;
    // Without a temperature half, rows equals height and the temperature size is 0.
    QTest::newRow("384 without temperature half")
        << QByteArray("chip_sub=0x35\nstreams=YUYV 384x288@25") << "Vela384 Image" << 384 << 288 << 288 << 0;
    QTest::newRow("384 with temperature half")
        << QByteArray("chip_sub=0x31\nstreams=YUYV 384x288@25; YUYV 384x576@25 temp") << "Vela384" << 384
        << 288 << 576 << 221184;
    // Here the stream carrying temperature is listed first, while in the row above it is listed
    // second; both rows expect the temperature stream to be chosen.
    QTest::newRow("640, first listed has the temperature half")
        << QByteArray("chip_sub=0x61\nstreams=YUYV 640x1024@25 temp; YUYV 640x512@25") << "Vela640" << 640
        << 512 << 1024 << 655360;
    QTest::newRow("1280 plain") << QByteArray("chip_sub=0xC3\nstreams=YUYV 1280x1024@25") << "Rova1280"
                                << 1280 << 1024 << 1024 << 0;
}

void TestTransfer::stream_record_and_frames()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, product);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rows);
    QFETCH(int, temp_size);
    if (!module.isEmpty()) {
        QVERIFY(SimControl::load_both("[module0]\nname=Camera\n" + module + "\n"));
    }
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QCOMPARE(transfer_->product_type(), product);
    QVERIFY(transfer_->stream_start());
    // A YUYV picture uses two bytes per pixel, for example 256 × 192 × 2 = 98304.
    const int image_size = width * height * 2;

    thermsim_stream_info_t record {};
    QVERIFY(SimControl::handles().last_stream(&record));
    QCOMPARE(record.width, uint32_t(width));
    QCOMPARE(record.rows, uint32_t(rows));
    // The stream's frame is the picture followed by the temperature half, so the default module
    // gives 98304 + 98304 = 196608 bytes.
    QCOMPARE(record.frame_bytes, uint32_t(image_size + temp_size));
    QCOMPARE(record.fps, 25u);
    QCOMPARE(record.param, 200u);
    QCOMPARE(QByteArray(record.format), QByteArray("YUYV"));
    QCOMPARE(record.vid, 0x0BDAu);

    QCOMPARE(transfer_->width(), uint32_t(width));
    QCOMPARE(transfer_->height(), uint32_t(height));
    QCOMPARE(transfer_->fps(), 25);
    QCOMPARE(transfer_->image_frame_size(), image_size);
    QCOMPARE(transfer_->temp_frame_size(), temp_size);
    // Whatever the stream carries, the plane handed out holds a full frame.
    QCOMPARE(transfer_->temp_plane_size(), width * height * 2);
    QCOMPARE(transfer_->image_frame_format(), QStringLiteral("YUYV"));
    QCOMPARE(transfer_->temp_frame_format(), QStringLiteral("Y16"));

    // Guard bytes behind both buffers show that nothing is written past them.
    const uint8_t guard = 0xA5;
    // There are 16 guard bytes behind the picture and 8 guard values behind the temperature plane.
    std::vector<uint8_t> image(image_size + 16, guard);
    std::vector<uint16_t> temp(width * height + 8, 0x5A5A);
    QVERIFY(transfer_->stream_get(image.data(), temp.data()));
    const uint32_t frame = frame_counter_head(image.data());
    // The same counter at the head and the tail shows that the picture came from a single frame.
    QCOMPARE(frame_counter_tail(image.data(), image_size), frame);
    for (int i = image_size; i < image_size + 16; ++i) {
        QCOMPARE(image[i], guard);
    }
    for (int i = width * height; i < width * height + 8; ++i) {
        QCOMPARE(temp[i], uint16_t(0x5A5A));
    }
    int mismatches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint16_t expected
                = temp_size != 0 ? SimControl::handles().scene_y16(frame, x, y, width, height) / 4 : 0;
            mismatches += temp[y * width + x] != expected ? 1 : 0;
        }
    }
    QCOMPARE(mismatches, 0);
    QVERIFY(transfer_->stream_stop());
}

void TestTransfer::usb_id_filter_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<bool>("accepted");
    // Vendor and product are accepted only as pairs: 0BDA with 5830, 5831 or 5840, and 20B4 with
    // 10F9; the rejected rows mix these parts or change one of them.
    QTest::newRow("0BDA:5830") << 0x0BDA << 0x5830 << true;
    QTest::newRow("0BDA:5831") << 0x0BDA << 0x5831 << true;
    QTest::newRow("0BDA:5840") << 0x0BDA << 0x5840 << true;
    QTest::newRow("20B4:10F9") << 0x20B4 << 0x10F9 << true;
    QTest::newRow("0BDA:5841") << 0x0BDA << 0x5841 << false;
    QTest::newRow("20B4:5830") << 0x20B4 << 0x5830 << false;
    QTest::newRow("1234:10F9") << 0x1234 << 0x10F9 << false;
}

void TestTransfer::usb_id_filter()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(bool, accepted);
    // A rejected module before an accepted one: the table stays compact and
    // its entry still names the accepted module's list position.
    QVERIFY(SimControl::load_both(QStringLiteral("[module0]\nname=first\nvid=%1\npid=%2\n"
                                                 "[module1]\nname=second\nvid=0x0BDA\npid=0x5830\n")
                                      .arg(vid)
                                      .arg(pid)
                                      .toLatin1()));
    QCOMPARE(transfer_->scan(), accepted ? 2 : 1);
    // When the first module is accepted, the second one lands at index 1; when it is rejected, the
    // second one lands at index 0, and either way the record names list position 1.
    QVERIFY(transfer_->open(accepted ? 1 : 0));
    QVERIFY(transfer_->stream_start());
    thermsim_stream_info_t record {};
    QVERIFY(SimControl::handles().last_stream(&record));
    QCOMPARE(QByteArray(record.name), QByteArray("second"));
    QCOMPARE(record.module, 1);
}

void TestTransfer::open_while_streaming()
{
    QVERIFY(SimControl::load_both("[module0]\nname=one\n[module1]\nname=two\n"));
    QCOMPARE(transfer_->scan(), 2);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    // The log is cleared so that only the calls made by the re-open are compared.
    SimControl::handles().clear_calls();
    QVERIFY(transfer_->open(1));
    QVERIFY(!transfer_->is_streaming());
    QVERIFY(transfer_->is_connected());
    // Opening another camera while streaming first closes the stream, closes and releases the
    // current camera, and then runs the whole open sequence.
    QCOMPARE(SimControl::handles().calls(),
        QStringList(
            { "thermstream_camera_stream_close", "thermstream_camera_close", "thermstream_camera_release" })
            + kOpenCalls);
    QVERIFY(transfer_->stream_start());
    thermsim_stream_info_t record {};
    QVERIFY(SimControl::handles().last_stream(&record));
    QCOMPARE(QByteArray(record.name), QByteArray("two"));
    QCOMPARE(record.module, 1);
    QVERIFY(transfer_->stream_stop());
}

void TestTransfer::open_while_streaming_then_fail()
{
    QVERIFY(SimControl::load_both("[module0]\nname=one\n[module1]\nname=two\n"));
    QCOMPARE(transfer_->scan(), 2);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    // The open of the second camera is forced to report -2 after the first camera's stream has
    // been started.
    SimControl::handles().force_status("thermstream_camera_open_same", -2, 1);
    QVERIFY(!transfer_->open(1));
    QVERIFY(!transfer_->is_connected());
    QVERIFY(!transfer_->is_streaming());
    thermsim_stream_info_t record {};
    QVERIFY(SimControl::handles().last_stream(&record));
    // The simulator shows the old stream stopped even though the new open failed.
    QCOMPARE(record.streaming, 0);
    // Nothing is left to stop or free.
    QVERIFY(transfer_->stream_stop());
    QVERIFY(transfer_->close());
}

void TestTransfer::open_bad_index_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    // Index 32 is already out of range, matching the 32-entry device table used in the driver
    // tests.
    QTest::newRow("-1") << -1 << "Transfer::open failed because dev_idx<0";
    QTest::newRow("32") << 32 << "Transfer::open failed because dev_idx:32 is out of range";
    // Index 5 lies within the table but is empty after a scan that found one camera, and no
    // particular message is expected for it.
    QTest::newRow("empty entry") << 5 << QString();
}

void TestTransfer::open_bad_index()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    if (!message.isEmpty()) {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    }
    QVERIFY(!transfer_->open(index));
    // Only the two out-of-range indexes are checked to leave the open, streaming camera untouched.
    if (index < 0 || index >= 32) {
        // Refused before the open camera is touched.
        QVERIFY(transfer_->is_streaming());
        QVERIFY(transfer_->is_connected());
    }
}

void TestTransfer::getters_without_stream_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("no camera") << false;
    QTest::newRow("opened, no stream") << true;
}

void TestTransfer::getters_without_stream()
{
    QFETCH(bool, opened);
    if (opened) {
        QCOMPARE(transfer_->scan(), 1);
        QVERIFY(transfer_->open(0));
    } else {
        QTest::ignoreMessage(QtCriticalMsg, "Transfer::product_type not connected");
        QCOMPARE(transfer_->product_type(), QStringLiteral("No connected"));
    }
    const int connected = opened ? 1 : 0;
    // The message carries the connected flag and the stream index -1, for example "Transfer::width
    // not connected or no stream index(1,-1)" after an open.
    const auto expect = [connected](const char* getter) {
        QTest::ignoreMessage(QtCriticalMsg,
            qPrintable(QStringLiteral("Transfer::%1 not connected or no stream index(%2,-1)")
                           .arg(getter)
                           .arg(connected)));
    };
    expect("width");
    QCOMPARE(transfer_->width(), 0u);
    expect("height");
    QCOMPARE(transfer_->height(), 0u);
    expect("fps");
    QCOMPARE(transfer_->fps(), 0);
    expect("image_frame_size");
    QCOMPARE(transfer_->image_frame_size(), 0);
    expect("temp_frame_size");
    QCOMPARE(transfer_->temp_frame_size(), 0);
    uint8_t image[4] = {};
    uint16_t temp[4] = {};
    // Without a stream the read is refused, and it does not start one.
    QVERIFY(!transfer_->stream_get(image, temp));
    QVERIFY(!transfer_->is_streaming());
}

void TestTransfer::stop_and_close_without_camera()
{
    QTest::ignoreMessage(QtDebugMsg, "device is disconnect");
    QVERIFY(transfer_->stream_stop());
    QTest::ignoreMessage(QtDebugMsg, "Transfer::close:no device connected");
    QVERIFY(transfer_->close());
    QTest::ignoreMessage(QtCriticalMsg, "Transfer::stream_start failed because cur_dev_idx<0");
    QVERIFY(!transfer_->stream_start());
    // Neither stop, close nor the refused start reaches the handle library.
    QVERIFY(SimControl::handles().calls().isEmpty());
}

void TestTransfer::stop_twice_and_start_after_close()
{
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    QVERIFY(transfer_->stream_stop());
    // The stream is forgotten: a second stop finds none and frees nothing.
    QVERIFY(!transfer_->stream_stop());
    QVERIFY(!transfer_->is_streaming());
    QCOMPARE(SimControl::handles().calls().count(QStringLiteral("thermstream_camera_stream_close")), 1);
    // Started again, stopped, closed; a start on the closed camera is refused.
    QVERIFY(transfer_->stream_start());
    QVERIFY(transfer_->stream_stop());
    QVERIFY(transfer_->close());
    // After close the refusal names no open camera rather than cur_dev_idx<0, and open(0) below
    // works again without a new scan.
    QTest::ignoreMessage(QtCriticalMsg, "Transfer::stream_start failed because no camera is open");
    QVERIFY(!transfer_->stream_start());
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    QVERIFY(transfer_->stream_stop());
}

void TestTransfer::start_without_allowed_stream_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("product");
    // These rows cover an unknown chip, a known type that lists no streams, a failed
    // identification read, and a module whose only stream is not one the type allows.
    QTest::newRow("unknown chip") << QByteArray("chip_sub=0x24") << QByteArray() << "Unknown";
    QTest::newRow("type without streams") << QByteArray("chip_sub=0x23") << QByteArray() << "Druvik7 160";
    QTest::newRow("identification failed") << QByteArray() << QByteArray("standard_cmd_read") << "Unknown";
    QTest::newRow("no listed stream allowed")
        << QByteArray("streams=YUYV 320x240@25") << QByteArray() << "Vorn5";
}

void TestTransfer::start_without_allowed_stream()
{
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, failing);
    QFETCH(QString, product);
    QVERIFY(SimControl::load_both("[module0]\nname=Camera\n" + module + "\n"));
    if (!failing.isEmpty()) {
        SimControl::basic().force_status(failing.constData(), -1, 1);
    }
    QCOMPARE(transfer_->scan(), 1);
    // The open carries on without a product type or streams.
    QVERIFY(transfer_->open(0));
    QCOMPARE(transfer_->product_type(), product);
    QTest::ignoreMessage(QtCriticalMsg,
        QRegularExpression("^Transfer::stream_start failed because no valid stream at "
                           "stream_idx:[01]$"));
    QVERIFY(!transfer_->stream_start());
    QVERIFY(!transfer_->is_streaming());
    QVERIFY(!SimControl::handles().calls().contains(QStringLiteral("thermstream_camera_stream_start")));
    // There is no stream to stop, so stop returns false, while close still succeeds.
    QVERIFY(!transfer_->stream_stop());
    QVERIFY(transfer_->close());
}

void TestTransfer::start_twice()
{
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    QVERIFY(transfer_->stream_start());
    QTest::ignoreMessage(QtDebugMsg, "Transfer::stream_start already streamed");
    QVERIFY(transfer_->stream_start());
    // The second start only logs and returns true; the library start runs once.
    QCOMPARE(SimControl::handles().calls().count(QStringLiteral("thermstream_camera_stream_start")), 1);
    QVERIFY(transfer_->stream_stop());
}

void TestTransfer::driver_failures_data()
{
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls_after");

    QTest::newRow("camera init") << QByteArray("thermstream_camera_init") << -4 << "open"
                                 << QStringList({ "func_init error:-4",
                                        "Transfer::open qm310_uvc_trans_asic_384_640 scan failed" })
                                 << QStringList();
    // A positive status from camera init counts as success; with step "none" every step must
    // succeed.
    QTest::newRow("camera init positive is success")
        << QByteArray("thermstream_camera_init") << 3 << "none" << QStringList() << QStringList();
    QTest::newRow("camera list") << QByteArray("thermstream_camera_list") << -2 << "open"
                                 << QStringList({ "func_cam_list error:-2",
                                        "Transfer::open qm310_uvc_trans_asic_384_640 scan failed" })
                                 << QStringList();
    QTest::newRow("open same") << QByteArray("thermstream_camera_open_same") << -6 << "open"
                               << QStringList(
                                      { "Qm310UvcTransferAsic_384_640::open  func_cam_open_same error:-6",
                                          "Transfer::open qm310_uvc_trans_asic_384_640 open failed" })
                               << QStringList();
    // For the command handle a status of 1 already fails the open.
    QTest::newRow("command handle") << QByteArray("thermcmd_create_handle") << 1 << "open"
                                    << QStringList({ "func_handle_create error",
                                           "Transfer::open qm310_uvc_trans_asic_384_640 open failed" })
                                    << QStringList();
    // A capabilities failure comes after the camera was opened, so the driver then closes and
    // releases it.
    QTest::newRow("capabilities") << QByteArray("thermstream_camera_info_get") << -3 << "open"
                                  << QStringList({ "func_thermstream_camera_info_get error:-3",
                                         "Transfer::open qm310_uvc_trans_asic_384_640 open failed" })
                                  << QStringList(
                                         { "thermstream_camera_close", "thermstream_camera_release" });
    QTest::newRow("stream start")
        << QByteArray("thermstream_camera_stream_start") << 5 << "start"
        << QStringList({ "Transfer::stream_start qm310_uvc_trans_asic_384_640.stream_start failed" })
        << QStringList();
    QTest::newRow("frame read") << QByteArray("thermstream_frame_get") << -9 << "get"
                                << QStringList({ "thermstream_frame_get failed! error code = -9" })
                                << QStringList();
    QTest::newRow("stream close")
        << QByteArray("thermstream_camera_stream_close") << -1 << "stop"
        << QStringList({ "thermstream_camera_stream_close(KEEP_CAM_SIDE_PREVIEW) failed! Error code = -1" })
        << QStringList();
}

void TestTransfer::driver_failures()
{
    QFETCH(QByteArray, function);
    QFETCH(int, status);
    QFETCH(QString, step);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, calls_after);
    QCOMPARE(transfer_->scan(), 1);
    SimControl::handles().force_status(function.constData(), status, -1);
    for (const QString& message : messages) {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    }
    const QStringList steps = { "open", "start", "get", "stop" };
    // The buffers are sized for the default 256×192 module.
    std::vector<uint8_t> image(256 * 192 * 2);
    std::vector<uint16_t> temp(256 * 192);
    for (const QString& current : steps) {
        bool ok = false;
        // The log is cleared before each step, so calls_after is matched against the failing step
        // alone.
        SimControl::handles().clear_calls();
        if (current == QLatin1String("open")) {
            ok = transfer_->open(0);
        } else if (current == QLatin1String("start")) {
            ok = transfer_->stream_start();
        } else if (current == QLatin1String("get")) {
            ok = transfer_->stream_get(image.data(), temp.data());
        } else {
            ok = transfer_->stream_stop();
        }
        // Steps before the failing one must succeed, and the failing step must return false.
        QCOMPARE(ok, current != step);
        if (current == step) {
            const QStringList calls = SimControl::handles().calls();
            // mid() takes the last calls_after.size() calls; with an empty list it yields an empty
            // list, so nothing is required.
            QCOMPARE(calls.mid(calls.size() - calls_after.size()), calls_after);
            break;
        }
    }
    // A failed open or start leaves no stream behind.
    if (step == QLatin1String("open") || step == QLatin1String("start")) {
        QVERIFY(!transfer_->is_streaming());
        thermsim_stream_info_t record {};
        // Either no stream was ever recorded, or the recorded one is stopped.
        QVERIFY(!SimControl::handles().last_stream(&record) || record.streaming == 0);
    }
}

void TestTransfer::preview_stop_register_write()
{
    // The Transfer is dropped so that the driver below is the only one using the simulated camera.
    transfer_.reset();
    Qm310UvcTransferAsic_384_640 driver;
    asic_device_t table[32];
    QVERIFY(driver.scan(table));
    QCOMPARE(int(table[0].valid), 1);
    QVERIFY(driver.open(table[0]));
    asic_stream_param_t param;
    param.device = table[0];
    qstrcpy(param.format, "YUYV");
    param.width = 256;
    param.height = 192;
    param.image_size = 256 * 192 * 2;
    param.fps = 25;
    param.param = 200;
    QVERIFY(driver.stream_start(param));
    // A stop with argument 0 writes exactly one 8-byte block to register 0x1D00, which is compared
    // byte for byte.
    QVERIFY(driver.stream_stop(0));
    const QList<thermsim_register_write_t> writes = SimControl::handles().register_writes();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes[0].reg_addr, uint16_t(0x1D00));
    QCOMPARE(writes[0].length, uint16_t(8));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(writes[0].data), 8),
        QByteArray::fromHex("0f02000000000000"));
    QVERIFY(driver.close());
}

void TestTransfer::stream_index_only_while_connected_and_stopped()
{
    QVERIFY(!transfer_->stream_index_set(0)); // no camera
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    // Any index is taken while stopped; one without a stream gives no size.
    QVERIFY(transfer_->stream_index_set(0));
    QVERIFY(transfer_->width() > 0);
    QVERIFY(transfer_->stream_index_set(63));
    QCOMPARE(transfer_->width(), 0u);
    QVERIFY(transfer_->stream_index_set(1000));
    QCOMPARE(transfer_->image_frame_size(), 0);
    // Start still succeeds after index 1000 was set, and the width then reads the default module's
    // 256.
    QVERIFY(transfer_->stream_start());
    QVERIFY(!transfer_->stream_index_set(0)); // not while streaming
    QCOMPARE(transfer_->width(), 256u);
    QVERIFY(transfer_->stream_stop());
}

void TestTransfer::palette_names_by_chip_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("count");
    // Chips 0x2A and 0x20 give the same ten-name list, while chip 0x61 gives eleven names whose
    // second entry differs.
    QTest::newRow("chip 0x2A") << QByteArray("chip_sub=0x2A") << QString::fromUtf8("白热")
                               << QString::fromUtf8("色板3") << 10;
    QTest::newRow("chip 0x20") << QByteArray("chip_sub=0x20") << QString::fromUtf8("白热")
                               << QString::fromUtf8("色板3") << 10;
    QTest::newRow("chip 0x61: the driver's") << QByteArray("chip_sub=0x61\nstreams=YUYV 640x512@25")
                                             << QString::fromUtf8("白热") << QString::fromUtf8("辉金") << 11;
}

void TestTransfer::palette_names_by_chip()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, count);
    QVERIFY(SimControl::load_both("[module0]\nname=Camera\n" + module + "\n"));
    QCOMPARE(transfer_->scan(), 1);
    QVERIFY(transfer_->open(0));
    const QStringList names = transfer_->palette_names();
    QCOMPARE(names.size(), count);
    QCOMPARE(names.at(0), first);
    QCOMPARE(names.at(1), second);
    // The last name is checked only for the ten-name list.
    if (count == 10) {
        QCOMPARE(names.last(), QString::fromUtf8("黑热"));
    }
}

void TestTransfer::frame_split_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("image_size");
    QTest::addColumn<int>("temp_size");
    QTest::newRow("256x192") << 256 * 192 << 256 * 192 * 2 << 256 * 192 * 2;
    QTest::newRow("odd plane") << 77 << 154 << 154;
    // With no picture, split receives a null picture buffer; the temperature plane is always
    // passed.
    QTest::newRow("no picture") << 40 << 0 << 80;
    QTest::newRow("no temperature half") << 40 << 80 << 0;
    // A 30-byte temperature half fills only the first 15 of 40 values; the rest keep 0x5A5A and
    // are shifted too, to 0x5A5A >> 2 = 0x1696.
    QTest::newRow("short temperature half") << 40 << 80 << 30;
}

// The split gives what copying both halves and then shifting the plane in
// place gives, whichever way it takes.
void TestTransfer::frame_split()
{
    QFETCH(int, pixels);
    QFETCH(int, image_size);
    QFETCH(int, temp_size);
    std::vector<uint8_t> raw(size_t(image_size) + size_t(temp_size));
    for (size_t i = 0; i < raw.size(); ++i) {
        raw[i] = static_cast<uint8_t>(i * 131 + 7);
    }
    std::vector<uint8_t> image(size_t(image_size), 0xAA);
    std::vector<uint16_t> temp(size_t(pixels), 0x5A5A);
    std::vector<uint16_t> expected = temp;
    // The temperature half starts right after the picture bytes.
    std::memcpy(expected.data(), raw.data() + image_size, size_t(temp_size));
    for (uint16_t& t : expected) {
        // Without a temperature half the whole plane is expected to be zero.
        t = temp_size ? static_cast<uint16_t>(t >> 2) : 0;
    }
    Transfer::frame_split(raw.data(), uint32_t(image_size), uint32_t(temp_size), uint32_t(pixels),
        image_size ? image.data() : nullptr, temp.data());
    // For the "no picture" row the picture vector is empty, so this comparison holds trivially.
    QVERIFY(std::equal(image.begin(), image.end(), raw.begin()));
    QCOMPARE(temp, expected);
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
