// The fused rendering of opened dual-light files made by the sample maker:
// registration at the file's distance, the size rule, where the calibration
// comes from, damaged records and calibrations, and the hub switching mode,
// distance and strength.

#include "centermodule.h"
#include "fusion/fusionlib.h"
#include "image_processor.h"
#include "imageprovider.h"
#include "showimage.h"
#include "shownimage.h"
#include "testworkdir.h"
#include "tjpegunpacker.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using thermiqa_test::shown;

namespace {

QString sample(const QString& name)
{
    return QStringLiteral(THERMIQA_DUALSAMPLE_DIR "/") + name;
}

// A record unpacked from a file, released with it.
struct Record
{
    TjpegUnpacker unpacker;
    Tjpeg_AllData_t r;
    explicit Record(const QString& path)
    {
        std::memset(&r, 0, sizeof(r));
        ok = unpacker.unpack_file(path, &r) == 0;
    }
    ~Record() { unpacker.unpack_release(&r); }
    bool ok = false;
};

struct Picture
{
    int rows = 0;
    int cols = 0;
    std::vector<uint8_t> rgb;
    int result = -2;
    uint8_t grey(int row, int col) const
    {
        const uint8_t* p = &rgb[3 * (size_t(row) * cols + col)];
        return uint8_t((77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8);
    }
    bool black() const
    {
        return std::all_of(rgb.begin(), rgb.end(), [](uint8_t b) { return b == 0; });
    }
};

// fuse_file into a buffer sized by the one rule, with a grey IR palette.
Picture render(const Tjpeg_AllData_t& record, int mode, float distance, int strength = 128,
    bool window = false, uint16_t low = 0, uint16_t high = 0xFFFF)
{
    ImageProcessor processor;
    processor.set_dual_palette(100); // WhiteHot: IR grey as it is
    processor.enable_temperature_window(window ? 1 : 0);
    processor.set_temperature_window(low, high);
    Picture p;
    ImageProcessor::fused_size(record, p.rows, p.cols);
    p.rgb.assign(ImageProcessor::fused_bytes(record), 0);
    Tjpeg_AllData_t copy;
    std::memcpy(&copy, &record, sizeof(copy));
    p.result = processor.fuse_file(copy, mode, distance, strength, p.rgb.data());
    fusion_release();
    return p;
}

// Column of the steepest rise (rising) or fall of one channel on a row
// within [from, to), refined to the centroid of the gradient around it.
double edge(const Picture& p, int channel, int row, int from, int to, bool rising)
{
    const auto at = [&](int x) { return double(p.rgb[3 * (size_t(row) * p.cols + x) + channel]); };
    std::vector<double> g(size_t(p.cols), 0.0);
    int best = from;
    for (int x = from; x < to - 1; ++x) {
        g[size_t(x)] = (at(x + 1) - at(x)) * (rising ? 1 : -1);
        if (g[size_t(x)] > g[size_t(best)]) {
            best = x;
        }
    }
    double sum = 0;
    double weighted = 0;
    // Wide enough for an IR edge blurred over two IR pixels at any output size.
    const int reach = 8 + p.cols / 60;
    for (int x = std::max(from, best - reach); x <= std::min(to - 2, best + reach); ++x) {
        if (g[size_t(x)] > 0) {
            sum += g[size_t(x)];
            weighted += g[size_t(x)] * (x + 0.5);
        }
    }
    return sum > 0 ? weighted / sum : -1000;
}

// Largest distance between the VL and the IR edges of the warm body (its
// left and right sides on three rows through its middle).
double misregistration(const Tjpeg_AllData_t& record, float distance)
{
    const Picture vl = render(record, 0, distance);
    const Picture ir = render(record, 1, distance);
    if (vl.result != 0 || ir.result != 0) {
        return 1e9;
    }
    double worst = 0;
    for (int row : { vl.rows / 2 - vl.rows / 20, vl.rows / 2, vl.rows / 2 + vl.rows / 20 }) {
        // The body lies in the left half; the picture's own edge is skipped.
        const int from = vl.cols / 20;
        const int to = vl.cols / 2;
        // The body is redder than the room, and warmer (lighter in grey).
        worst
            = std::max(worst, std::fabs(edge(vl, 0, row, from, to, true) - edge(ir, 0, row, from, to, true)));
        worst = std::max(
            worst, std::fabs(edge(vl, 0, row, from, to, false) - edge(ir, 0, row, from, to, false)));
    }
    return worst;
}

QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_all(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestFusionFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void registration_data();
    void registration();
    void outputSize_data();
    void outputSize();
    void calibrationInTheRecord();
    void pictureInPictureModesLeaveTheLibraryAlone();
    void missingBlocks_data();
    void missingBlocks();
    void threeAndFourBytePixelsFuseAlike();
    void noTemperatureBlockReadsZeros();
    void damagedCalibration_data();
    void damagedCalibration();
    void transferBufferFollowsTheRule();
    void hubSwitchesModeDistanceAndStrength();
    void firstFusedPictureUsesTheStoredDistanceAndStrength_data();
    void firstFusedPictureUsesTheStoredDistanceAndStrength();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
    QByteArray calibration_;
};

void TestFusionFile::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    calibration_ = read_all(sample(QStringLiteral("cali_result.bin")));
    QCOMPARE(calibration_.size(), 192);
    // The staged run directory holds the sample maker's calibration.
    QCOMPARE(read_all(QStringLiteral("cali_result.bin")), calibration_);
}

void TestFusionFile::init()
{
    write_all(QStringLiteral("cali_result.bin"), calibration_);
}

void TestFusionFile::registration_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("wrong");
    QTest::newRow("0.2.1.0 at 0.5 m") << "dual_0210_050cm.jpg" << 0.5f << 1.5f;
    QTest::newRow("0.2.1.0 at 1.5 m") << "dual_0210_150cm.jpg" << 1.5f << 0.4f;
    QTest::newRow("0.2.0.1 at 0.5 m") << "dual_0201_050cm.jpg" << 0.5f << 2.0f;
    QTest::newRow("0.2.0.1 at 1.5 m") << "dual_0201_150cm.jpg" << 1.5f << 0.5f;
}

// At the file's own distance the visible edges lie on the infrared edges;
// at another distance they do not.
void TestFusionFile::registration()
{
    QFETCH(QString, file);
    QFETCH(float, distance);
    QFETCH(float, wrong);
    Record record(sample(file));
    QVERIFY(record.ok);
    const double at_distance = misregistration(record.r, distance);
    qInfo("%s: edges %.2f px apart at %.1f m, %.2f px at %.1f m", qPrintable(file), at_distance,
        double(distance), misregistration(record.r, wrong), double(wrong));
    QVERIFY2(at_distance <= 1.0, qPrintable(QStringLiteral("edges %1 px apart").arg(at_distance)));
    const double elsewhere = misregistration(record.r, wrong);
    QVERIFY2(
        elsewhere > 3.0, qPrintable(QStringLiteral("edges %1 px apart at %2 m").arg(elsewhere).arg(wrong)));
}

void TestFusionFile::outputSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("fusion_width");
    QTest::addColumn<int>("fusion_height");
    QTest::addColumn<QSize>("size");
    QTest::newRow("0.2.0.1 whatever its fields say")
        << "dual_0201_050cm.jpg" << 640 << 480 << QSize(1440, 1080);
    QTest::newRow("0.2.1.0 by its fields") << "dual_0210_050cm.jpg" << 320 << 240 << QSize(320, 240);
    QTest::newRow("0.2.1.0 without fusion width") << "dual_0210_050cm.jpg" << 0 << 0 << QSize(640, 480);
}

void TestFusionFile::outputSize()
{
    QFETCH(QString, file);
    QFETCH(int, fusion_width);
    QFETCH(int, fusion_height);
    QFETCH(QSize, size);
    Record record(sample(file));
    QVERIFY(record.ok);
    record.r.fusion_width = uint16_t(fusion_width);
    record.r.fusion_height = uint16_t(fusion_height);
    const Picture p = render(record.r, 3, 1.0f);
    QCOMPARE(p.result, 0);
    QCOMPARE(QSize(p.cols, p.rows), size);
    QVERIFY(!p.black());
}

void TestFusionFile::calibrationInTheRecord()
{
    QVERIFY(QFile::remove(QStringLiteral("cali_result.bin")));
    Record v0210(sample(QStringLiteral("dual_0210_150cm.jpg")));
    QVERIFY(v0210.ok);
    QCOMPARE(render(v0210.r, 2, 1.5f).result, 0);
    QVERIFY(misregistration(v0210.r, 1.5f) <= 1.0);
    // A 0.2.0.1 file needs the file: refused, the IR picture is shown.
    Record v0201(sample(QStringLiteral("dual_0201_150cm.jpg")));
    QVERIFY(v0201.ok);
    const Picture refused = render(v0201.r, 2, 1.5f);
    QCOMPARE(refused.result, -1);
    QVERIFY(!refused.black());
}

void TestFusionFile::pictureInPictureModesLeaveTheLibraryAlone()
{
    Record record(sample(QStringLiteral("dual_0210_050cm.jpg")));
    QVERIFY(record.ok);
    for (int mode : { 4, 5 }) {
        fusion_release();
        const Picture p = render(record.r, mode, 0.5f);
        QCOMPARE(p.result, 0);
        // The IR grey plane at the start of the output, nothing fused.
        QVERIFY(std::memcmp(p.rgb.data(), record.r.ir_data, record.r.ir.data_size) == 0);
        QVERIFY(std::all_of(
            p.rgb.begin() + long(record.r.ir.data_size), p.rgb.end(), [](uint8_t b) { return b == 0; }));
    }
}

void TestFusionFile::missingBlocks_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("no IR data") << "ir";
    QTest::newRow("no VL data") << "vl";
    QTest::newRow("VL width 0") << "vl width";
    QTest::newRow("VL height 0") << "vl height";
    QTest::newRow("VL of 2 bytes a pixel") << "vl bytes";
}

void TestFusionFile::missingBlocks()
{
    QFETCH(QString, damage);
    Record record(sample(QStringLiteral("dual_0210_050cm.jpg")));
    QVERIFY(record.ok);
    Tjpeg_AllData_t r;
    std::memcpy(&r, &record.r, sizeof(r));
    if (damage == QLatin1String("ir")) {
        r.ir_data = nullptr;
    } else if (damage == QLatin1String("vl")) {
        r.vl_data = nullptr;
    } else if (damage == QLatin1String("vl width")) {
        r.vl.width = 0;
    } else if (damage == QLatin1String("vl height")) {
        r.vl.height = 0;
    } else {
        r.vl.data_size = uint64_t(r.vl.width) * r.vl.height * 2;
    }
    const Picture p = render(r, 3, 0.5f);
    QCOMPARE(p.result, -1);
    // Whatever is shown, the IR picture is, once there is one.
    QCOMPARE(p.black(), damage == QLatin1String("ir"));
}

// The VL picture stored with 3 bytes a pixel (as message 16 stores it) fuses
// exactly as the same picture with 4.
void TestFusionFile::threeAndFourBytePixelsFuseAlike()
{
    Record record(sample(QStringLiteral("dual_0210_050cm.jpg")));
    QVERIFY(record.ok);
    const size_t pixels = size_t(record.r.vl.width) * record.r.vl.height;
    std::vector<uint8_t> rgb(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
        std::memcpy(&rgb[3 * i], record.r.vl_data + 4 * i, 3);
    }
    Tjpeg_AllData_t r;
    std::memcpy(&r, &record.r, sizeof(r));
    r.vl_data = rgb.data();
    r.vl.data_size = rgb.size();
    r.vl.data_format = 4;
    for (int mode : { 0, 2 }) {
        const Picture four = render(record.r, mode, 0.5f);
        const Picture three = render(r, mode, 0.5f);
        QCOMPARE(three.result, 0);
        QVERIFY(four.rgb == three.rgb);
    }
}

// Without a temperature block every temperature reads 0: with a window that
// excludes 0 the whole IR picture is grey, run after run.
void TestFusionFile::noTemperatureBlockReadsZeros()
{
    Record record(sample(QStringLiteral("dual_0210_050cm.jpg")));
    QVERIFY(record.ok);
    Tjpeg_AllData_t r;
    std::memcpy(&r, &record.r, sizeof(r));
    r.temp_data = nullptr;
    r.temp.data_size = 0;
    ImageProcessor processor;
    processor.set_dual_palette(300); // Ironbow: anything coloured shows
    processor.enable_temperature_window(1);
    processor.set_temperature_window(100, 60000);
    Picture p;
    ImageProcessor::fused_size(r, p.rows, p.cols);
    p.rgb.assign(ImageProcessor::fused_bytes(r), 0);
    QCOMPARE(processor.fuse_file(r, 1, 0.5f, 0, p.rgb.data()), 0);
    fusion_release();
    bool any_grey = false;
    for (size_t i = 0; i < p.rgb.size(); i += 3) {
        QVERIFY(p.rgb[i] == p.rgb[i + 1] && p.rgb[i + 1] == p.rgb[i + 2]);
        any_grey = any_grey || p.rgb[i] != 0;
    }
    QVERIFY(any_grey);
}

void TestFusionFile::damagedCalibration_data()
{
    QTest::addColumn<int>("field"); // double to change, -1 none
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("length"); // bytes of the file
    QTest::newRow("translation in millimetres") << 9 << -30.0 << 192;
    QTest::newRow("VL focal length 0") << 12 << 0.0 << 192;
    QTest::newRow("IR focal length negative") << 13 << -1.0 << 192;
    QTest::newRow("no baseline") << 100 << 0.0 << 192;
    QTest::newRow("not a number") << 3 << std::nan("") << 192;
    QTest::newRow("no common area") << 18 << 9000.0 << 192;
    QTest::newRow("191 bytes") << -1 << 0.0 << 191;
    QTest::newRow("empty") << -1 << 0.0 << 0;
}

// A calibration that fails its check is refused with a log line; the IR
// picture is shown and nothing is read or allocated by its numbers.
void TestFusionFile::damagedCalibration()
{
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(int, length);
    QByteArray bytes = calibration_;
    double* k = reinterpret_cast<double*>(bytes.data());
    if (field == 100) {
        k[9] = k[10] = k[11] = 0.0;
    } else if (field >= 0) {
        k[field] = value;
    }
    bytes.truncate(length);
    write_all(QStringLiteral("cali_result.bin"), bytes);
    Record record(sample(QStringLiteral("dual_0201_050cm.jpg")));
    QVERIFY(record.ok);
    const Picture p = render(record.r, 3, 0.5f);
    QCOMPARE(p.result, -1);
    QVERIFY(!p.black());
    QCOMPARE(QSize(p.cols, p.rows), QSize(1440, 1080));

    // The same calibration inside a 0.2.1.0 record.
    if (length == 192) {
        Record in_record(sample(QStringLiteral("dual_0210_050cm.jpg")));
        QVERIFY(in_record.ok);
        std::memcpy(in_record.r.correction_asix, bytes.constData(), 192);
        QCOMPARE(render(in_record.r, 3, 0.5f).result, -1);
    }
}

// The frame source's buffer, the frame size and the renderer agree on the
// size even where the record's own fields say otherwise.
void TestFusionFile::transferBufferFollowsTheRule()
{
    Transfer t;
    QVERIFY(t.openfile(sample(QStringLiteral("dual_0201_150cm.jpg"))));
    QCOMPARE(int(t.record().fusion_width), 640);
    QCOMPARE(t.image_frame_size(), 1440 * 1080 * 3);
    QVERIFY(t.image_buffer_size() >= 1440 * 1080 * 3);
    QVERIFY(!t.fusion_mode_set(2)); // rendered
    QVERIFY(!t.fusion_disparity_set(1.5f));
    QVERIFY(t.close_file());
}

// Through the hub: every mode from 0 to 5, then distance and strength; each
// picture shown has the size of the rule and is not black.
void TestFusionFile::hubSwitchesModeDistanceAndStrength()
{
    CenterModule hub;
    UiInteration* ui = hub.get_ui_interation();
    ui->slot_from_ui(UiInteration::UI_SIG_OPEN_FILE,
        QUrl::fromLocalFile(sample(QStringLiteral("dual_0210_050cm.jpg"))).toString());
    QVERIFY(hub.transfer().is_file_opened());
    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);

    const auto check_shown = [&](const QSize& size, const char* what) {
        const int before = refresh.count();
        QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= before + 2, 20000);
        const QImage picture = shown(hub.display_image());
        QVERIFY2(picture.size() == size, what);
        bool lit = false;
        for (int y = 0; y < picture.height() && !lit; y += 7) {
            for (int x = 0; x < picture.width() && !lit; x += 7) {
                lit = (picture.pixel(x, y) & 0xFFFFFF) != 0;
            }
        }
        QVERIFY2(lit, what);
    };
    const QSize fused(640, 480); // the file's own fusion size
    const QSize infrared(256, 192);
    const QSize visible(640, 480);
    for (int mode = 0; mode <= 5; ++mode) {
        ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE, mode);
        check_shown(mode == 4 ? visible : (mode == 5 ? infrared : fused),
            qPrintable(QStringLiteral("mode %1").arg(mode)));
    }
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE, 3);
    check_shown(fused, "mode 3 again");
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY, 1.2);
    check_shown(fused, "distance 1.2 m");
    QCOMPARE(hub.transfer().fusion_distance(), 1.2f);
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH, 30);
    check_shown(fused, "strength 30 %");
    QCOMPARE(hub.transfer().fusion_strength(), 76);
    hub.preview_stop();
}

void TestFusionFile::firstFusedPictureUsesTheStoredDistanceAndStrength_data()
{
    QTest::addColumn<int>("ui_mode");
    QTest::addColumn<int>("library_mode");
    QTest::newRow("MIX") << 2 << 3;
    QTest::newRow("SPO") << 3 << 2;
}

// The file stores 1.5 m and strength 128 (50 %): the sliders are set to
// them, and the first picture of a fused mode is rendered with exactly
// these, not with the plain infrared picture of strength 0 and the
// registration of another distance.
void TestFusionFile::firstFusedPictureUsesTheStoredDistanceAndStrength()
{
    QFETCH(int, ui_mode);
    QFETCH(int, library_mode);
    const QString file = sample(QStringLiteral("dual_0210_150cm.jpg"));
    CenterModule hub;
    UiInteration* ui = hub.get_ui_interation();
    QSignalSpy to_ui(ui, &UiInteration::sig_to_ui);
    ui->slot_from_ui(UiInteration::UI_SIG_OPEN_FILE, QUrl::fromLocalFile(file).toString());
    QVERIFY(hub.transfer().is_file_opened());
    const auto sent = [&](UiInteration::UiSigType_e type) {
        for (const QList<QVariant>& args : to_ui) {
            if (args.at(0).toInt() == int(type)) {
                return args.at(1);
            }
        }
        return QVariant();
    };
    QCOMPARE(sent(UiInteration::UI_SIG_SET_DUAL_DISP).toFloat(), 1.5f);
    QCOMPARE(sent(UiInteration::UI_SIG_SET_DUAL_STRENGTH).toInt(), 50);

    QSignalSpy refresh(hub.display_image(), &ShowImage::callQmlRefreshImg);
    ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE, ui_mode);
    const int before = refresh.count();
    QTRY_VERIFY_WITH_TIMEOUT(refresh.count() >= before + 2, 20000);
    const QImage picture = shown(hub.display_image()).convertToFormat(QImage::Format_RGB888);
    hub.preview_stop();

    // The same file rendered on its own, with the hub's palette and window.
    Record record(file);
    QVERIFY(record.ok);
    const auto render_at = [&](int mode, float distance, int strength) {
        ImageProcessor processor;
        processor.set_dual_palette(record.r.image_cur_color);
        processor.enable_temperature_window(1);
        Picture p;
        ImageProcessor::fused_size(record.r, p.rows, p.cols);
        p.rgb.assign(ImageProcessor::fused_bytes(record.r), 0);
        Tjpeg_AllData_t copy;
        std::memcpy(&copy, &record.r, sizeof(copy));
        p.result = processor.fuse_file(copy, mode, distance, strength, p.rgb.data());
        fusion_release();
        return QImage(p.rgb.data(), p.cols, p.rows, p.cols * 3, QImage::Format_RGB888).copy();
    };
    const QImage stored = render_at(library_mode, 1.5f, 128);
    const QImage infrared = render_at(1, 1.5f, 128);
    QCOMPARE(picture.size(), stored.size());
    QVERIFY(stored != infrared);
    QVERIFY(picture != infrared);
    QVERIFY(picture == stored);
}

QTEST_MAIN(TestFusionFile)
#include "tst_fusionfile.moc"
