// An opened radiometric file as the frame source: getters, frame reads and
// their pacing, the edited record fields, the shape list, and opening
// refused, empty and repeated files.

#include "dataformat.h"
#include "pollingframethread.h"
#include "radiometrichelpers.h"
#include "testworkdir.h"
#include "transfer.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace radiometric_test;

namespace {

// Describes one fixture file for write_radiometric. The defaults give a 32 × 24 Y8 infrared
// picture (768 bytes), a Y16 temperature plane, no visible block and palette 300.
struct FileSpec
{
    uint16_t ir_w = 32;
    uint16_t ir_h = 24;
    uint16_t ir_format = DATA_FORMAT_Y8;
    uint16_t temp_format = DATA_FORMAT_Y16;
    // Pixels the temperature block claims; its stored size is always ir_w x ir_h.
    uint16_t temp_w = 32;
    uint16_t temp_h = 24;
    bool vl = false;
    uint16_t fusion_w = 0;
    uint16_t fusion_h = 0;
    uint16_t palette = 300;
    // These are point shapes only, so each shape's second pair of coordinates stays zero.
    int points = 0; // stored point shapes at (10 + i, 20 + i)
};

// Infrared block size: one byte per pixel for Y8 and two for any other format. For example, 32 ×
// 24 YUYV gives 1536.
size_t ir_bytes(const FileSpec& s)
{
    return size_t(s.ir_w) * s.ir_h * (s.ir_format == DATA_FORMAT_Y8 ? 1 : 2);
}

uint8_t ir_byte(size_t i, uint8_t seed)
{
    // Byte pattern of the infrared block, wrapped to 8 bits. With seed 1, byte 3 is 22 and byte
    // 767 is 5370 mod 256 = 250.
    return static_cast<uint8_t>(i * 7 + seed);
}

// Stored Y16 values well above what >> 2 would leave unchanged.
uint16_t temp_value(size_t i, uint8_t seed)
{
    // For example, pixel 5 with seed 2 stores 4000 + 65 + 202 = 4267, which reads back as 1066
    // after >> 2.
    return static_cast<uint16_t>(4000 + i * 13 + seed * 101);
}

uint8_t* c_block(size_t n)
{
    // Zeroed blocks from calloc, so bytes the patterns do not set read as zero.
    return static_cast<uint8_t*>(std::calloc(n, 1));
}

// Writes a radiometric file whose blocks are patterns of `seed`.
bool write_radiometric(const QString& path, const FileSpec& s, uint8_t seed = 1)
{
    OwnedRecord rec;
    Tjpeg_AllData_t& r = rec.r;
    const size_t ir_n = ir_bytes(s);
    // The infrared header records byte size, format, width, height and 8 or 16 bits per pixel to
    // match the format.
    r.ir = { ir_n, s.ir_format, s.ir_w, s.ir_h, uint8_t(s.ir_format == DATA_FORMAT_Y8 ? 8 : 16), 0 };
    r.ir_data = c_block(ir_n);
    for (size_t i = 0; i < ir_n; ++i) {
        r.ir_data[i] = ir_byte(i, seed);
    }
    const size_t pixels = size_t(s.ir_w) * s.ir_h;
    // The temperature header takes temp_w × temp_h from the spec, but the block always stores ir_w
    // × ir_h values. The claims test relies on this mismatch.
    r.temp = { pixels * 2, s.temp_format, s.temp_w, s.temp_h, 16, 0 };
    r.temp_data = c_block(pixels * 2);
    auto* plane = reinterpret_cast<uint16_t*>(r.temp_data);
    for (size_t i = 0; i < pixels; ++i) {
        plane[i] = temp_value(i, seed);
    }
    if (s.vl) {
        // The visible block is RGBA, four bytes per infrared pixel, filled with a flat 0x80.
        const size_t vl_n = size_t(s.ir_w) * s.ir_h * 4;
        r.vl = { vl_n, DATA_FORMAT_RGBA, s.ir_w, s.ir_h, 32, 0 };
        r.vl_data = c_block(vl_n);
        std::memset(r.vl_data, 0x80, vl_n);
    }
    r.fusion_width = s.fusion_w;
    r.fusion_height = s.fusion_h;
    r.image_cur_color = s.palette;
    // A stored rotation of 180 and a Y mirror let open_twice check that a file's own orientation
    // arrives in the record.
    r.image_rotate = ROTATE_180;
    r.image_mir_flip = MIRFLP_Y;
    TempMeasureNode* tail = nullptr;
    // Points are appended at the tail, so the list keeps file order: (10, 20) first, then (11,
    // 21).
    for (int i = 0; i < s.points; ++i) {
        auto* node = static_cast<TempMeasureNode*>(std::calloc(1, sizeof(TempMeasureNode)));
        node->type = TM_SHAPE_POINT;
        node->x1 = uint16_t(10 + i);
        node->y1 = uint16_t(20 + i);
        if (tail == nullptr) {
            r.temp_measure_list = node;
        } else {
            tail->next = node;
        }
        tail = node;
    }
    r.temp_measure_num = uint16_t(s.points);
    // The radiometric blocks are packed together with an ordinary 64 × 48 JPEG read back from
    // plain.jpg. An empty pack counts as failure.
    if (!write_plain_jpeg(QStringLiteral("plain.jpg"), 64, 48)) {
        return false;
    }
    const QByteArray packed = pack_bytes(r, read_file(QStringLiteral("plain.jpg")));
    return !packed.isEmpty() && write_file(path, packed);
}

// Builds the map add_temp_measure_shape_info takes: one key naming the shape kind, holding its
// coordinate list.
QVariantMap shape(const char* kind, const QVariantList& coordinates)
{
    QVariantMap map;
    map.insert(QString::fromLatin1(kind), coordinates);
    return map;
}

struct NodeView
{
    int type;
    QVector<int> xy;
};

// Walks the record's shape list from its head and copies each node's type and its four coordinate
// fields, in list order.
QVector<NodeView> nodes(const Transfer& t)
{
    QVector<NodeView> v;
    for (const TempMeasureNode* n = t.record().temp_measure_list; n != nullptr; n = n->next) {
        v.push_back({ n->type, { n->x1, n->y1, n->x2_or_r1, n->y2_or_r2 } });
    }
    return v;
}

} // namespace

// Lets FileSpec travel as a data column of the data-driven tests.
Q_DECLARE_METATYPE(FileSpec)

class TstOpenedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void getters_data();
    void getters();
    void file_wins_over_streaming_camera();
    void frames_equal_stored_planes_data();
    void frames_equal_stored_planes();
    void mix_mode_change_while_frames_run();
    void pacing_data();
    void pacing();
    void temperature_plane_claiming_more_than_stored();
    void rotation_data();
    void rotation();
    void mirror_flip_data();
    void mirror_flip();
    void palette();
    void strength_data();
    void strength();
    void window_bounds_data();
    void window_bounds();
    void fused_without_size_reports_not_rendered();
    void shape_adds_data();
    void shape_adds();
    void shape_refusals();
    void shape_remove_and_clear();
    void open_empty_path_keeps_file();
    void open_refused_file();
    void open_twice();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TstOpenedFile::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    QVERIFY(workdir_);
}

void TstOpenedFile::getters_data()
{
    QTest::addColumn<FileSpec>("fixture");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("image_size");
    QTest::addColumn<int>("buffer_size");
    QTest::addColumn<QString>("image_format");
    QTest::addColumn<QString>("temp_format");

    // Default fixture: image and buffer are both 32 × 24 × 1 = 768.
    FileSpec plain;
    QTest::newRow("infrared Y8, temperature Y16") << plain << 1 << 768 << 768 << "Y8"
                                                  << "Y16";
    FileSpec y14;
    y14.ir_format = DATA_FORMAT_YUYV;
    y14.temp_format = DATA_FORMAT_Y14;
    QTest::newRow("infrared YUYV, temperature Y14") << y14 << 1 << 1536 << 1536 << "YUYV"
                                                    << "Y14";
    FileSpec vl;
    vl.vl = true;
    vl.fusion_w = 64;
    vl.fusion_h = 48;
    // In mode 1 the fused picture is 64 × 48 × 3 = 9216 bytes. In modes 4 and 5 the frame is the
    // 768-byte infrared picture, yet the buffer stays 9216, the larger of the two.
    QTest::newRow("visible, fused") << vl << 1 << 9216 << 9216 << "Y8"
                                    << "Y16";
    QTest::newRow("visible, mode 4") << vl << 4 << 768 << 9216 << "Y8"
                                     << "Y16";
    QTest::newRow("visible, mode 5") << vl << 5 << 768 << 9216 << "Y8"
                                     << "Y16";
    FileSpec small_fusion = vl;
    small_fusion.ir_format = DATA_FORMAT_YUYV;
    small_fusion.fusion_w = 8;
    small_fusion.fusion_h = 8;
    // Here the fused 8 × 8 × 3 = 192 is smaller than the 1536-byte YUYV infrared picture, so the
    // buffer takes 1536: the larger of the two again.
    QTest::newRow("fused smaller than infrared") << small_fusion << 1 << 192 << 1536 << "YUYV"
                                                 << "Y16";
}

void TstOpenedFile::getters()
{
    QFETCH(FileSpec, fixture);
    QFETCH(int, mode);
    QFETCH(int, image_size);
    QFETCH(int, buffer_size);
    QFETCH(QString, image_format);
    QFETCH(QString, temp_format);
    QVERIFY(write_radiometric(QStringLiteral("getters.jpg"), fixture));

    Transfer t;
    QVERIFY(!t.is_file_opened());
    QVERIFY(t.openfile(QStringLiteral("getters.jpg")));
    // The mode is set after opening, and the sizes below are read in that mode.
    t.fusion_mode_set(mode);
    QVERIFY(t.is_file_opened());
    QCOMPARE(t.width(), uint32_t(fixture.ir_w));
    QCOMPARE(t.height(), uint32_t(fixture.ir_h));
    // A file has no frame rate, so fps reads 0.
    QCOMPARE(t.fps(), 0);
    QCOMPARE(t.image_frame_size(), image_size);
    QCOMPARE(t.image_buffer_size(), buffer_size);
    // Both temperature sizes are two bytes per infrared pixel: 32 × 24 × 2 = 1536.
    QCOMPARE(t.temp_frame_size(), fixture.ir_w * fixture.ir_h * 2);
    QCOMPARE(t.temp_plane_size(), fixture.ir_w * fixture.ir_h * 2);
    QCOMPARE(t.image_frame_format(), image_format);
    QCOMPARE(t.temp_frame_format(), temp_format);
    QCOMPARE(int(t.record().image_cur_color), int(fixture.palette));
    // The file's palette goes to the fused rendering of a file with visible data.
    QCOMPARE(t.image_processor().dual_palette_code(), fixture.vl ? QStringLiteral("YP0300") : QString());

    QVERIFY(t.close_file());
    QVERIFY(!t.is_file_opened());
    // The camera side answers again: no camera, so 0 and the camera's names.
    QCOMPARE(t.width(), 0u);
    QCOMPARE(t.image_frame_format(), QStringLiteral("YUYV"));
    // A second close logs that no file is open but still returns true.
    QTest::ignoreMessage(QtDebugMsg, "Transfer::close_file no file opened");
    QVERIFY(t.close_file());
}

void TstOpenedFile::file_wins_over_streaming_camera()
{
    FileSpec fixture;
    QVERIFY(write_radiometric(QStringLiteral("over_camera.jpg"), fixture));
    Transfer t;
    // Exactly one camera is expected from scan() here, and it is opened and streaming before the
    // file.
    QCOMPARE(t.scan(), 1);
    QVERIFY(t.open(0));
    QVERIFY(t.stream_start());
    const uint32_t camera_width = t.width();
    // The camera's width must differ from the fixture's 32, or the switch below would go unseen.
    QVERIFY(camera_width != 32);
    QVERIFY(t.openfile(QStringLiteral("over_camera.jpg")));
    QCOMPARE(t.width(), 32u);
    QCOMPARE(t.fps(), 0);
    QCOMPARE(t.image_frame_format(), QStringLiteral("Y8"));
    std::vector<uint8_t> image(size_t(t.image_buffer_size()));
    std::vector<uint16_t> temp(size_t(t.temp_plane_size()) / 2);
    // While the file is open, stream_get serves the file's stored bytes, not camera frames.
    QVERIFY(t.stream_get(image.data(), temp.data()));
    QCOMPARE(image[3], ir_byte(3, 1));
    QVERIFY(t.close_file());
    // Closing the file hands width and frame rate back to the streaming camera.
    QCOMPARE(t.width(), camera_width);
    QVERIFY(t.fps() > 0);
    QVERIFY(t.stream_stop());
    QVERIFY(t.close());
}

void TstOpenedFile::frames_equal_stored_planes_data()
{
    QTest::addColumn<uint16_t>("temp_format");
    // A Y16 plane is delivered shifted right by 2, while a Y14 plane is delivered as stored.
    QTest::newRow("Y16 plane converted to Y14") << uint16_t(DATA_FORMAT_Y16);
    QTest::newRow("Y14 plane copied") << uint16_t(DATA_FORMAT_Y14);
}

void TstOpenedFile::frames_equal_stored_planes()
{
    QFETCH(uint16_t, temp_format);
    FileSpec fixture;
    fixture.temp_format = temp_format;
    QVERIFY(write_radiometric(QStringLiteral("frames.jpg"), fixture));
    Transfer t;
    QVERIFY(t.openfile(QStringLiteral("frames.jpg")));

    // Frames still queued when the test ends go with this receiver.
    QObject receiver;
    PollingFrameThread thread;
    int good = 0;
    int wrong = 0;
    connect(
        &thread, &PollingFrameThread::sig_one_frame_got, &receiver, [&](uint8_t* image, uint8_t* temp_bytes) {
            // Frames that take_frame does not accept are skipped without counting.
            if (!thread.take_frame(image)) {
                return;
            }
            const auto* temp = reinterpret_cast<const uint16_t*>(temp_bytes);
            const size_t pixels = size_t(fixture.ir_w) * fixture.ir_h;
            for (size_t i = 0; i < pixels; ++i) {
                const uint16_t stored = temp_value(i, 1);
                // The expected value mirrors the conversion: stored >> 2 for Y16, unchanged for
                // Y14.
                const uint16_t expected = temp_format == DATA_FORMAT_Y16 ? uint16_t(stored >> 2) : stored;
                if (image[i] != ir_byte(i, 1) || temp[i] != expected) {
                    ++wrong;
                    // One bad pixel marks the whole frame wrong and stops checking it.
                    return;
                }
            }
            ++good;
        });
    // Start order: the transfer is set before the buffers are sized from it, and running is set
    // before start.
    thread.set_transfer(&t);
    thread.frame_buffer_alloc();
    thread.set_running(true);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(good >= 5, 10000);
    // Stop order: running is cleared, the loop quits and the thread is joined before its buffers
    // are freed.
    thread.set_running(false);
    thread.quit();
    QVERIFY(thread.wait(5000));
    thread.frame_buffer_free();
    // Every frame counted must have matched, not just the first five.
    QCOMPARE(wrong, 0);
}

void TstOpenedFile::mix_mode_change_while_frames_run()
{
    // The frame thread sizes its buffers at start, in mode 4 (the small
    // infrared picture); the larger fused picture must still fit after the
    // mode changes under it.
    FileSpec fixture;
    fixture.vl = true;
    fixture.fusion_w = 64;
    fixture.fusion_h = 48;
    QVERIFY(write_radiometric(QStringLiteral("modes.jpg"), fixture));
    Transfer t;
    QVERIFY(t.openfile(QStringLiteral("modes.jpg")));
    t.fusion_mode_set(4);
    QCOMPARE(t.image_frame_size(), 768);

    // Frames still queued when the test ends go with this receiver.
    QObject receiver;
    PollingFrameThread thread;
    int infrared = 0;
    int fused = 0;
    connect(&thread, &PollingFrameThread::sig_one_frame_got, &receiver, [&](uint8_t* image, uint8_t*) {
        if (!thread.take_frame(image)) {
            return;
        }
        // The infrared picture is the stored one; the fused picture (here the
        // infrared picture drawn at the fused size, since the file has no
        // calibration) is not.
        if (std::memcmp(image, t.record().ir_data, 768) == 0) {
            ++infrared;
        } else {
            ++fused;
        }
    });
    thread.set_transfer(&t);
    thread.frame_buffer_alloc();
    thread.set_running(true);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(infrared >= 2, 10000);
    // Mode 1 switches to the fused picture, and then mode 5 switches back to infrared, each change
    // made while frames flow.
    t.fusion_mode_set(1);
    QTRY_VERIFY_WITH_TIMEOUT(fused >= 2, 10000);
    t.fusion_mode_set(5);
    const int infrared_before = infrared;
    QTRY_VERIFY_WITH_TIMEOUT(infrared >= infrared_before + 2, 10000);
    thread.set_running(false);
    thread.quit();
    QVERIFY(thread.wait(5000));
    thread.frame_buffer_free();
}

void TstOpenedFile::pacing_data()
{
    QTest::addColumn<bool>("vl");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pause_ms");
    // Each row gives a minimum pause per frame: 20 ms for infrared, 50 ms for a fused picture, and
    // 20 ms for a visible file shown as infrared in mode 4.
    QTest::newRow("infrared") << false << 1 << 20;
    QTest::newRow("fused") << true << 1 << 50;
    QTest::newRow("visible file in mode 4") << true << 4 << 20;
}

void TstOpenedFile::pacing()
{
    QFETCH(bool, vl);
    QFETCH(int, mode);
    QFETCH(int, pause_ms);
    FileSpec fixture;
    fixture.vl = vl;
    fixture.fusion_w = 64;
    fixture.fusion_h = 48;
    QVERIFY(write_radiometric(QStringLiteral("pacing.jpg"), fixture));
    Transfer t;
    QVERIFY(t.openfile(QStringLiteral("pacing.jpg")));
    t.fusion_mode_set(mode);
    std::vector<uint8_t> image(size_t(t.image_buffer_size()));
    std::vector<uint16_t> temp(size_t(t.temp_plane_size()) / 2);

    constexpr int kFrames = 25;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kFrames; ++i) {
        QVERIFY(t.stream_get(image.data(), temp.data()));
    }
    const qint64 elapsed_ms = clock.elapsed();
    // The pause is a floor per frame; the ceiling is loose on purpose.
    QVERIFY2(elapsed_ms >= kFrames * pause_ms - 5, qPrintable(QString::number(elapsed_ms)));
    QVERIFY2(elapsed_ms < kFrames * pause_ms * 4, qPrintable(QString::number(elapsed_ms)));
}

void TstOpenedFile::temperature_plane_claiming_more_than_stored()
{
    // The block's width and height claim four times the pixels it stores:
    // the file is damaged and refused, and no file is open.
    FileSpec fixture;
    // 64 × 48 = 3072 claimed pixels against 32 × 24 = 768 stored.
    fixture.temp_w = 64;
    fixture.temp_h = 48;
    QVERIFY(write_radiometric(QStringLiteral("claims.jpg"), fixture));
    Transfer t;
    QVERIFY(!t.openfile(QStringLiteral("claims.jpg")));
    QVERIFY(!t.is_file_opened());
}

void TstOpenedFile::rotation_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0 << int(ROTATE_0);
    QTest::newRow("90") << 90 << int(ROTATE_90);
    QTest::newRow("180") << 180 << int(ROTATE_180);
    QTest::newRow("270") << 270 << int(ROTATE_270);
    // Angles other than 0, 90, 180 and 270 give ROTATE_0. The 90 set first shows they reset the
    // rotation rather than keep it.
    QTest::newRow("45") << 45 << int(ROTATE_0);
    QTest::newRow("360") << 360 << int(ROTATE_0);
    QTest::newRow("-90") << -90 << int(ROTATE_0);
}

void TstOpenedFile::rotation()
{
    QFETCH(int, degrees);
    QFETCH(int, code);
    Transfer t;
    t.rotate_angle_set(90);
    t.rotate_angle_set(degrees);
    QCOMPARE(int(t.record().image_rotate), code);
}

void TstOpenedFile::mirror_flip_data()
{
    // Each step: 'm' or 'f' with the value; the codes after each step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("codes");
    // Codes: bit 1 is mirror and bit 2 is flip, so 3 is both. A value of -1 turns the side on, 1
    // turns it off, and 0 clears both.
    QTest::newRow("mirror on, off, on") << QStringList { "m-1", "m1", "m-1" } << QList<int> { 1, 0, 1 };
    QTest::newRow("flip on, then mirror") << QStringList { "f-1", "m-1" } << QList<int> { 2, 3 };
    QTest::newRow("both, mirror off") << QStringList { "f-1", "m-1", "m1" } << QList<int> { 2, 3, 2 };
    QTest::newRow("both, flip off") << QStringList { "m-1", "f-1", "f1" } << QList<int> { 1, 3, 1 };
    QTest::newRow("reset by mirror 0") << QStringList { "m-1", "f-1", "m0" } << QList<int> { 1, 3, 0 };
    QTest::newRow("reset by flip 0") << QStringList { "f-1", "m-1", "f0" } << QList<int> { 2, 3, 0 };
    QTest::newRow("off when off") << QStringList { "m1", "f1" } << QList<int> { 0, 0 };
}

void TstOpenedFile::mirror_flip()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, codes);
    Transfer t;
    for (int i = 0; i < steps.size(); ++i) {
        const int value = steps[i].mid(1).toInt();
        if (steps[i].startsWith(QLatin1Char('m'))) {
            t.mirror_status_set(value);
        } else {
            t.flip_status_set(value);
        }
        QCOMPARE(int(t.record().image_mir_flip), codes[i]);
    }
}

void TstOpenedFile::palette()
{
    Transfer t;
    // The record and the fused rendering both take a known palette, YP1100 here.
    QVERIFY(t.palette_set(1100)); // nothing to fuse: not rendered
    QCOMPARE(int(t.record().image_cur_color), 1100);
    QCOMPARE(t.image_processor().dual_palette_code(), QStringLiteral("YP1100"));
    // An unknown palette is stored as chosen; the rendering keeps the
    // palette it knows.
    QVERIFY(t.palette_set(150));
    QCOMPARE(int(t.record().image_cur_color), 150);
    QCOMPARE(t.image_processor().dual_palette_code(), QStringLiteral("YP1100"));
}

void TstOpenedFile::strength_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("strength");
    // Percent is scaled to 0..256, truncated and clamped. For example, 99 × 256 / 100 = 253.44
    // gives 253, 1 % gives 2, and 150 % clamps to 256.
    QTest::newRow("100 %") << 100 << 256;
    QTest::newRow("50 %") << 50 << 128;
    QTest::newRow("1 %") << 1 << 2;
    QTest::newRow("0 %") << 0 << 0;
    QTest::newRow("99 %") << 99 << 253;
    QTest::newRow("above 100 %") << 150 << 256;
    QTest::newRow("below 0 %") << -5 << 0;
}

void TstOpenedFile::strength()
{
    QFETCH(int, percent);
    QFETCH(int, strength);
    Transfer t;
    QVERIFY(t.fusion_strength_set(percent));
    QCOMPARE(t.fusion_strength(), strength);
    // The record's fusion intensity ratio holds the same scaled value.
    QCOMPARE(float(t.record().fusion_intensity_ratio), float(strength));
}

void TstOpenedFile::window_bounds_data()
{
    QTest::addColumn<bool>("y14_file");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("raw_low");
    QTest::addColumn<int>("raw_high");
    // Celsius goes to whole kelvin before scaling by 64 without a file. For example, -10 becomes
    // 263 × 64 = 16832 and 200 becomes 473 × 64 = 30272.
    QTest::newRow("no file: Y16 scale") << false << -10.0 << 200.0 << 16832 << 30272;
    // 303.15 K and 303.95 K: the whole kelvin is taken before scaling.
    QTest::newRow("whole degrees before scaling") << false << 30.0 << 30.8 << 303 * 64 << 303 * 64;
    // With a Y14 file open, the scale is 16 instead of 64.
    QTest::newRow("Y14 file: scale 16") << true << -10.0 << 200.0 << 263 * 16 << 473 * 16;
    // -300 °C falls below 0 K and clamps to 0. 2000 °C gives 2273 × 64 = 145472, which clamps to
    // 65535.
    QTest::newRow("beyond 16 bits kept at the ends") << false << -300.0 << 2000.0 << 0 << 65535;
}

void TstOpenedFile::window_bounds()
{
    QFETCH(bool, y14_file);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, raw_low);
    QFETCH(int, raw_high);
    Transfer t;
    if (y14_file) {
        FileSpec fixture;
        fixture.temp_format = DATA_FORMAT_Y14;
        QVERIFY(write_radiometric(QStringLiteral("window.jpg"), fixture));
        QVERIFY(t.openfile(QStringLiteral("window.jpg")));
    }
    QVERIFY(t.iso_color_span_set(low, high));
    QCOMPARE(int(t.image_processor().temperature_window_low()), raw_low);
    QCOMPARE(int(t.image_processor().temperature_window_high()), raw_high);
    // Any nonzero argument enables the window as 1.
    t.iso_color_enable(5);
    QCOMPARE(int(t.image_processor().temperature_window_enabled()), 1);
    t.iso_color_enable(0);
    QCOMPARE(int(t.image_processor().temperature_window_enabled()), 0);
}

void TstOpenedFile::fused_without_size_reports_not_rendered()
{
    FileSpec fixture;
    fixture.vl = true; // but no fusion size
    QVERIFY(write_radiometric(QStringLiteral("nosize.jpg"), fixture));
    Transfer t;
    // The open logs a critical message but still succeeds.
    QTest::ignoreMessage(QtCriticalMsg, "Do not find width and height of mix image in picture");
    QVERIFY(t.openfile(QStringLiteral("nosize.jpg")));
    // No fused picture to serve: the stored infrared one is.
    QCOMPARE(t.image_frame_size(), 768);
    QCOMPARE(t.image_buffer_size(), 768);
    QTest::ignoreMessage(QtCriticalMsg, "Do not find width and height of mix image in picture");
    // Setting the disparity logs the same message, yet the value is kept in the record and read
    // back as the distance.
    QVERIFY(t.fusion_disparity_set(1.5f));
    QCOMPARE(float(t.record().offset_adjustment), 1.5f);
    QCOMPARE(t.fusion_distance(), 1.5f);
}

void TstOpenedFile::shape_adds_data()
{
    QTest::addColumn<QVariantList>("adds");
    QTest::addColumn<QList<int>>("types");
    const auto add = [](const char* kind, QVariantList xy) { return QVariant(shape(kind, xy)); };
    QTest::newRow("one of each kind") << QVariantList { add("point", { 1, 2 }), add("line", { 3, 4, 5, 6 }),
        add("rect", { 7, 8, 9, 10 }), add("arc", { 11, 12, 13 }) }
                                      << QList<int> { 1, 2, 3, 4 };
    // The rows show a new shape refused when its coordinates equal the leading coordinates of a
    // stored shape, whatever the types. The reverse case, a line after a point at its start, is
    // kept.
    QTest::newRow("same point twice")
        << QVariantList { add("point", { 5, 6 }), add("point", { 5, 6 }) } << QList<int> { 1 };
    QTest::newRow("point on a line's start")
        << QVariantList { add("line", { 5, 6, 7, 8 }), add("point", { 5, 6 }) } << QList<int> { 2 };
    QTest::newRow("rectangle over a line")
        << QVariantList { add("line", { 1, 2, 3, 4 }), add("rect", { 1, 2, 3, 4 }) } << QList<int> { 2 };
    QTest::newRow("circle on a line's first three")
        << QVariantList { add("line", { 1, 2, 3, 9 }), add("arc", { 1, 2, 3 }) } << QList<int> { 2 };
    QTest::newRow("line sharing only a start")
        << QVariantList { add("point", { 1, 2 }), add("line", { 1, 2, 3, 4 }) } << QList<int> { 1, 2 };
}

void TstOpenedFile::shape_adds()
{
    QFETCH(QVariantList, adds);
    QFETCH(QList<int>, types);
    Transfer t;
    for (const QVariant& a : adds) {
        t.add_temp_measure_shape_info(a.toMap());
    }
    const QVector<NodeView> list = nodes(t);
    QCOMPARE(int(t.record().temp_measure_num), types.size());
    QCOMPARE(list.size(), types.size());
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i].type, types[i]);
    }
}

void TstOpenedFile::shape_refusals()
{
    Transfer t;
    // An arc keeps three coordinates, so the fourth, 99, is stored as 0. The node also gets a
    // label.
    t.add_temp_measure_shape_info(shape("arc", { 30, 40, 5, 99 }));
    const TempMeasureNode* node = t.record().temp_measure_list;
    QVERIFY(node != nullptr);
    QCOMPARE(QString::fromUtf8(node->label), QString::fromUtf8(u8"圆"));
    QCOMPARE(nodes(t)[0].xy, (QVector<int> { 30, 40, 5, 0 }));

    QTest::ignoreMessage(QtCriticalMsg, "wrong type poly");
    t.add_temp_measure_shape_info(shape("poly", { 1, 2 }));
    // An empty map has no kind, so the message ends after "wrong type ".
    QTest::ignoreMessage(QtCriticalMsg, "wrong type ");
    t.add_temp_measure_shape_info(QVariantMap());
    QTest::ignoreMessage(
        QtCriticalMsg, "Transfer::add_temp_measure_shape_info rect needs 4 coordinates, got 2");
    t.add_temp_measure_shape_info(shape("rect", { 1, 2 }));
    // None of the three refused calls added a node.
    QCOMPARE(int(t.record().temp_measure_num), 1);
}

void TstOpenedFile::shape_remove_and_clear()
{
    Transfer t;
    // Removing from an empty list changes nothing.
    t.remove_temp_measure_shape_info(QVariantMap()); // empty stays empty
    QCOMPARE(int(t.record().temp_measure_num), 0);
    QVERIFY(t.record().temp_measure_list == nullptr);

    t.add_temp_measure_shape_info(shape("point", { 1, 1 }));
    // An empty map still removes a shape, here the only one.
    t.remove_temp_measure_shape_info(QVariantMap());
    QCOMPARE(int(t.record().temp_measure_num), 0);
    QVERIFY(t.record().temp_measure_list == nullptr);

    // Shapes of the file come first; the last one added goes first.
    FileSpec fixture;
    fixture.points = 2;
    QVERIFY(write_radiometric(QStringLiteral("shapes.jpg"), fixture));
    QVERIFY(t.openfile(QStringLiteral("shapes.jpg")));
    QCOMPARE(int(t.record().temp_measure_num), 2);
    // This duplicates the file's stored (10, 20), so it is refused and only the line raises the
    // count to 3.
    t.add_temp_measure_shape_info(shape("point", { 10, 20 })); // the file's first point
    t.add_temp_measure_shape_info(shape("line", { 1, 2, 3, 4 }));
    QCOMPARE(int(t.record().temp_measure_num), 3);
    t.remove_temp_measure_shape_info(QVariantMap());
    QVector<NodeView> list = nodes(t);
    QCOMPARE(list.size(), 2);
    // The line went, and the file's second point, (11, 21), is now last.
    QCOMPARE(list[1].xy, (QVector<int> { 11, 21, 0, 0 }));
    t.add_temp_measure_shape_info(shape("rect", { 5, 5, 9, 9 }));
    // Clearing empties both the list and its count.
    t.clear_temp_measure_shape_info();
    QCOMPARE(int(t.record().temp_measure_num), 0);
    QVERIFY(t.record().temp_measure_list == nullptr);
    // The destructor releases the record (LeakSanitizer watches).
    t.add_temp_measure_shape_info(shape("point", { 7, 7 }));
}

void TstOpenedFile::open_empty_path_keeps_file()
{
    FileSpec fixture;
    QVERIFY(write_radiometric(QStringLiteral("keep.jpg"), fixture));
    Transfer t;
    QVERIFY(t.openfile(QStringLiteral("keep.jpg")));
    // An empty path is refused with a critical message, and the file already open stays open.
    QTest::ignoreMessage(QtCriticalMsg, "Transfer::openfile failed because tjpeg_path is empty");
    QVERIFY(!t.openfile(QString()));
    QVERIFY(t.is_file_opened());
    QCOMPARE(t.width(), 32u);
}

void TstOpenedFile::open_refused_file()
{
    FileSpec fixture;
    fixture.points = 1;
    QVERIFY(write_radiometric(QStringLiteral("good.jpg"), fixture));
    QVERIFY(write_plain_jpeg(QStringLiteral("foreign.jpg"), 40, 30));
    const QByteArray good = read_file(QStringLiteral("good.jpg"));
    QVERIFY(write_file(QStringLiteral("truncated.jpg"), good.left(good.size() / 2)));

    // The refusals are a plain JPEG with no radiometric blocks, the good file cut in half, and a
    // path that does not exist.
    for (const char* refused : { "foreign.jpg", "truncated.jpg", "missing.jpg" }) {
        // A fresh Transfer for each case, holding the good file first.
        Transfer t;
        QVERIFY(t.openfile(QStringLiteral("good.jpg")));
        const uint8_t* ir_before = t.record().ir_data;
        QVERIFY(!t.openfile(QString::fromLatin1(refused)));
        // The good file is still the source, its record whole.
        QVERIFY(t.is_file_opened());
        // The same infrared pointer means the record was not replaced, and the checks below find
        // its data, shape list and width intact.
        QVERIFY(t.record().ir_data == ir_before);
        QCOMPARE(uint64_t(t.record().ir.data_size), uint64_t(768));
        QCOMPARE(t.record().ir_data[767], ir_byte(767, 1));
        QCOMPARE(int(t.record().temp_measure_num), 1);
        QVERIFY(t.record().temp_measure_list != nullptr);
        QCOMPARE(t.width(), 32u);
    }
}

void TstOpenedFile::open_twice()
{
    FileSpec first;
    first.vl = true;
    first.fusion_w = 64;
    first.fusion_h = 48;
    first.points = 3;
    FileSpec second;
    second.ir_w = 16;
    second.ir_h = 12;
    second.temp_w = 16;
    second.temp_h = 12;
    second.palette = 700;
    QVERIFY(write_radiometric(QStringLiteral("first.jpg"), first, 1));
    QVERIFY(write_radiometric(QStringLiteral("second.jpg"), second, 2));

    Transfer t;
    QVERIFY(t.openfile(QStringLiteral("first.jpg")));
    // Opening the same file again succeeds, and the fused size of 9216 still stands.
    QVERIFY(t.openfile(QStringLiteral("first.jpg"))); // the same file again
    QCOMPARE(t.image_frame_size(), 9216);
    // Opening a different file closes the current one first, with a debug message.
    QTest::ignoreMessage(QtDebugMsg, "Transfer::open_file close opened file first");
    QVERIFY(t.openfile(QStringLiteral("second.jpg")));
    QVERIFY(t.is_file_opened());
    QCOMPARE(t.width(), 16u);
    QCOMPARE(t.image_frame_size(), 192);
    // The second file's values replace the first's: 16 × 12 = 192 bytes, no shapes, palette 700,
    // and its own stored rotation and mirror.
    QCOMPARE(int(t.record().temp_measure_num), 0);
    QCOMPARE(int(t.record().image_cur_color), 700);
    QCOMPARE(int(t.record().image_rotate), int(ROTATE_180));
    QCOMPARE(int(t.record().image_mir_flip), int(MIRFLP_Y));

    std::vector<uint8_t> image(size_t(t.image_buffer_size()));
    std::vector<uint16_t> temp(size_t(t.temp_plane_size()) / 2);
    QVERIFY(t.stream_get(image.data(), temp.data()));
    QCOMPARE(image[5], ir_byte(5, 2));
    // The frame carries seed-2 data: byte 5 of the infrared picture, and temperature 4267 >> 2 =
    // 1066, since the plane is Y16.
    QCOMPARE(temp[5], uint16_t(temp_value(5, 2) >> 2));
}

QTEST_GUILESS_MAIN(TstOpenedFile)
#include "tst_openedfile.moc"
