// The manual map with its lens tables, and the frequency-domain and hue
// fusion variants.

#include "builtin_palette.h"
#include "fusion/ftfusion.h"
#include "fusion/huefusion.h"
#include "fusion/manualmap.h"
#include "fusion/rectifiedmap.h"
#include "testworkdir.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <complex>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

using namespace fusion;

namespace {

// Pictures on one rows x cols grid, valid everywhere but where `invalid_ir`
// says, remapped through identity maps so that they carry masks.
struct Grid
{
    // Builds identity maps for both pictures, so that output pixel (c, r) reads source pixel (c,
    // r). In the IR map, only the pixels flagged in `invalid_ir` get an x of -1 instead. Each map
    // gets shift(0) before anything is remapped through it. The RGB, grey and constant temperature
    // data are then remapped through these maps. Temperature uses the IR map, so it shares the IR
    // picture's invalid pixels.
    Grid(int rows, int cols, const std::vector<uint8_t>& rgb, const std::vector<uint8_t>& grey,
        const std::vector<bool>& invalid_ir = {})
        : vl_map(rows, cols, rows, cols)
        , ir_map(rows, cols, rows, cols)
        , vl(rows, cols)
        , ir(rows, cols)
        , temperature(rows, cols)
    {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Row-major index into interleaved (x, y) pairs: with cols = 26, r = 1 and c = 3
                // give i = 29, so x sits at float 58 and y at float 59.
                const size_t i = size_t(r) * cols + c;
                vl_map.data()[2 * i] = float(c);
                vl_map.data()[2 * i + 1] = float(r);
                // An empty `invalid_ir` leaves every IR pixel valid; otherwise it must hold rows *
                // cols flags, indexed like the pixels.
                const bool off = !invalid_ir.empty() && invalid_ir[i];
                // An x of -1 lies left of every source column, and these are the pixels the hue
                // test later treats as having no IR.
                ir_map.data()[2 * i] = off ? -1.0f : float(c);
                ir_map.data()[2 * i + 1] = float(r);
            }
        }
        vl_map.shift(0);
        ir_map.shift(0);
        vl.assign(rgb.data());
        ir.assign(grey.data());
        // Every raw temperature is the same value, 2000, since these tests check only colours.
        std::vector<uint16_t> raw(size_t(rows) * cols, 2000);
        temperature.assign(raw.data());
        vl.remap(vl_map);
        ir.remap(ir_map);
        // Remapping temperature through the IR map, not the VL map, keeps its invalid pixels in
        // step with the IR picture.
        temperature.remap(ir_map);
    }
    RectifiedMap vl_map;
    RectifiedMap ir_map;
    Image<3> vl;
    Image<1> ir;
    Temperature temperature;
};

// Repeats each grey byte in all three channels, so the output is three times as long; {7} becomes
// {7, 7, 7}.
std::vector<uint8_t> grey_as_rgb(const std::vector<uint8_t>& grey)
{
    std::vector<uint8_t> rgb(grey.size() * 3);
    for (size_t i = 0; i < grey.size(); ++i) {
        std::memset(&rgb[3 * i], grey[i], 3);
    }
    return rgb;
}

} // namespace

class TestFusionVariants : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, and the temporary directory lives in `workdir_` until the test
    // object is destroyed.
    void initTestCase() { workdir_ = thermiqa_test::enter_temp_workdir(); }

    void quarterTurnsAndCrop_data();
    void quarterTurnsAndCrop();
    void adjustmentsOfAnAffineMap();
    void lensCorrectedMapIgnoresAdjustments();
    void lensTablesRise();
    void fft8AgainstOpenCv();
    void frequencyFusionOfEqualPictures();
    void frequencyWeights();
    void hueReferenceIsTheSmallestMode();
    void hueWithoutIrIsPureLightness();
    void hslAgainstOpenCv();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

// The source is always 20 rows by 40 columns. A quarter turn swaps the output to 40 x 20, with its
// first pixel taken from the source's top-right corner (39, 0). A crop of 8 leaves 32 columns and
// starts at x = 4, i.e. 4 per side. Halving the size makes each output pixel sample the centre of
// a 2 x 2 block, 0.5 and then 38.5 for the last one.
void TestFusionVariants::quarterTurnsAndCrop_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("crop_x");
    QTest::addColumn<int>("out_rows");
    QTest::addColumn<int>("out_cols");
    // Where the output's first and last pixels land in the 40 x 20 source.
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("none") << 0 << 0 << 20 << 40 << QPointF(0, 0) << QPointF(39, 19);
    QTest::newRow("one: width and height swap") << 1 << 0 << 40 << 20 << QPointF(39, 0) << QPointF(0, 19);
    QTest::newRow("two") << 2 << 0 << 20 << 40 << QPointF(39, 19) << QPointF(0, 0);
    QTest::newRow("three") << 3 << 0 << 40 << 20 << QPointF(0, 19) << QPointF(39, 0);
    QTest::newRow("none, cropped by 8") << 0 << 8 << 20 << 32 << QPointF(4, 0) << QPointF(35, 19);
    QTest::newRow("none, scaled down by 2") << 0 << 0 << 10 << 20 << QPointF(0.5, 0.5) << QPointF(38.5, 18.5);
}

void TestFusionVariants::quarterTurnsAndCrop()
{
    QFETCH(int, turns);
    QFETCH(int, crop_x);
    QFETCH(int, out_rows);
    QFETCH(int, out_cols);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    ManualMap map(out_rows, out_cols, 20, 40, true, uint8_t(turns), uint16_t(crop_x), 0);
    const float* p = map.data();
    // Points at the (x, y) pair of the last output pixel, which is the pair just before the end of
    // the map.
    const float* q = p + 2 * (size_t(out_rows) * out_cols - 1);
    QVERIFY(std::fabs(p[0] - first.x()) < 1e-4 && std::fabs(p[1] - first.y()) < 1e-4);
    QVERIFY2(std::fabs(q[0] - last.x()) < 1e-4 && std::fabs(q[1] - last.y()) < 1e-4,
        qPrintable(QStringLiteral("%1 %2").arg(q[0]).arg(q[1])));
    // No turn, crop or scale here moves any output pixel outside the source, so every mask entry
    // must be 1.
    QVERIFY(std::all_of(map.mask(), map.mask() + out_rows * out_cols, [](uint8_t m) { return m == 1; }));
}

// Applies each adjustment followed by its inverse, which must bring the affine map back to its
// starting values within 1e-3.
void TestFusionVariants::adjustmentsOfAnAffineMap()
{
    ManualMap map(30, 40, 30, 40, true, 0, 0, 0);
    const std::vector<float> start(map.data(), map.data() + map.size());
    map.flip_horizontal();
    // A horizontal flip sends the first output pixel to the last of the 40 source columns.
    QCOMPARE(map.data()[0], 39.0f);
    map.flip_horizontal();
    map.zoom(2.0f);
    map.zoom(0.5f);
    map.shift_x(3.0f);
    map.shift_x(-3.0f);
    map.rotate(90.0f);
    map.rotate(-90.0f);
    for (int i = 0; i < map.size(); ++i) {
        QVERIFY(std::fabs(map.data()[i] - start[size_t(i)]) < 1e-3f);
    }
    // A move by 5 shows the source 5 columns to the left; the edge then
    // has no source.
    map.shift_x(5.0f);
    // Float 20 is the x of pixel 10 in row 0: identity gives 10, and the shift by 5 gives 5; pixel
    // 0 would read x = -5, hence mask 0.
    QCOMPARE(map.data()[2 * 10], 5.0f);
    QCOMPARE(int(map.mask()[0]), 0);
}

void TestFusionVariants::lensCorrectedMapIgnoresAdjustments()
{
    // With the flag false the map is lens-corrected, and the memcmp below demands bit-identical
    // data after rotate, flip, shift and zoom.
    ManualMap map(24, 32, 48, 64, false, 0, 0, 0);
    const std::vector<float> before(map.data(), map.data() + map.size());
    map.rotate(10);
    map.flip_vertical();
    map.shift_y(2);
    map.zoom(1.5f);
    QVERIFY(std::memcmp(before.data(), map.data(), before.size() * sizeof(float)) == 0);
    // The centre keeps its place; elsewhere the lens pulls radii inwards.
    const double xc = 31.5;
    const double yc = 23.5;
    for (int i = 0; i < map.rows(); i += 5) {
        for (int j = 0; j < map.cols(); j += 5) {
            const float* p = map.data() + 2 * (size_t(i) * map.cols() + j);
            // The 32-column output covers the 64-column source at a scale of 2, so output column j
            // sits at source x = 2j + 0.5; j = 0 gives -31 from the centre.
            const double out_x = 2 * j + 0.5 - xc;
            const double out_y = 2 * i + 0.5 - yc;
            const double r_out = std::hypot(out_x, out_y);
            const double r_src = std::hypot(p[0] - xc, p[1] - yc);
            // The lens may only pull a point towards the centre, never push it out.
            QVERIFY(r_src <= r_out + 1e-3);
            // The cross product of the output and source offsets is near zero, so both lie on one
            // line through the centre.
            QVERIFY(
                std::fabs(out_x * (p[1] - yc) - out_y * (p[0] - xc)) < 1e-2 * (r_out + 1)); // same direction
        }
    }
}

// Both tables start at 0 and rise strictly over entries 0 to 100. At every entry the source radius
// stays at or below the output radius.
void TestFusionVariants::lensTablesRise()
{
    QCOMPARE(kLensSourceRadius[0], 0.0f);
    QCOMPARE(kLensOutputRadius[0], 0.0f);
    QCOMPARE(kLensSourceRadius[100], 160.0f);
    QCOMPARE(kLensOutputRadius[100], 182.0291f);
    for (int i = 1; i <= 100; ++i) {
        QVERIFY(kLensSourceRadius[i] > kLensSourceRadius[i - 1]);
        QVERIFY(kLensOutputRadius[i] > kLensOutputRadius[i - 1]);
        QVERIFY(kLensSourceRadius[i] <= kLensOutputRadius[i] + 1e-4f);
    }
}

// The fixed seed makes the three random rounds repeatable. cv::dft without DFT_SCALE leaves its
// inverse unscaled, so fft8_inverse must match that unscaled result.
void TestFusionVariants::fft8AgainstOpenCv()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-100, 100);
    for (int round = 0; round < 3; ++round) {
        std::complex<float> x[8];
        cv::Mat m(1, 8, CV_32FC2);
        for (int i = 0; i < 8; ++i) {
            x[i] = { value(random), value(random) };
            m.at<cv::Vec2f>(0, i) = { x[i].real(), x[i].imag() };
        }
        std::complex<float> y[8];
        std::copy(x, x + 8, y);
        fft8_forward(x);
        fft8_inverse(y);
        cv::Mat forward;
        cv::Mat inverse;
        cv::dft(m, forward, cv::DFT_COMPLEX_OUTPUT);
        cv::dft(m, inverse, cv::DFT_INVERSE | cv::DFT_COMPLEX_OUTPUT);
        for (int i = 0; i < 8; ++i) {
            QVERIFY(std::abs(x[i]
                        - std::complex<float>(forward.at<cv::Vec2f>(0, i)[0], forward.at<cv::Vec2f>(0, i)[1]))
                < 1e-3f);
            QVERIFY(std::abs(y[i]
                        - std::complex<float>(inverse.at<cv::Vec2f>(0, i)[0], inverse.at<cv::Vec2f>(0, i)[1]))
                < 1e-3f);
        }
    }
}

// Equal VL and IR grey pictures: every valid pixel inside whole blocks gets
// the palette colour of its own grey; the part outside whole blocks is black.
void TestFusionVariants::frequencyFusionOfEqualPictures()
{
    const int rows = 20;
    // Whole blocks cover rows below 18 and columns below 24 (the check at the `r >= 18 || c >= 24`
    // line), and the 2 extra columns fall outside them.
    const int cols = 26; // 4 whole blocks across, 2 columns left over
    std::vector<uint8_t> grey(size_t(rows) * cols);
    std::mt19937 random(3);
    for (uint8_t& g : grey) {
        g = uint8_t(random() % 256);
    }
    Grid grid(rows, cols, grey_as_rgb(grey), grey);
    FTFusion mode;
    mode.set_palette("YP0300");
    std::vector<fusion_pixel_t> out(grey.size());
    mode.fuse(grid.vl, grid.ir, grid.temperature, out.data());
    // The palette has 256 RGB triples; applying it to the ramp 0..255 puts the colour for grey g
    // at bytes 3g to 3g + 2.
    uint8_t palette[768];
    std::vector<uint8_t> ramp(256);
    std::iota(ramp.begin(), ramp.end(), uint8_t(0));
    QCOMPARE(builtin_palette_apply("YP0300", 256, ramp.data(), palette), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const fusion_pixel_t p = out[size_t(r) * cols + c];
            if (r >= 18 || c >= 24) {
                QVERIFY(p.red == 0 && p.green == 0 && p.blue == 0);
                continue;
            }
            const uint8_t* e = &palette[3 * grey[size_t(r) * cols + c]];
            QVERIFY2(p.red == e[0] && p.green == e[1] && p.blue == e[2],
                qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
    }
}

void TestFusionVariants::frequencyWeights()
{
    FTFusion mode;
    // The (0, 0) weight is exactly 1. Along k the weights are symmetric, so 3 pairs with 5 and 0
    // pairs with itself. Along l they fall strictly from 0 to 4.
    QCOMPARE(mode.weight(0, 0), 1.0f);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(mode.weight(k, 0), mode.weight((8 - k) % 8, 0)); // symmetric frequencies
        for (int l = 1; l < 5; ++l) {
            QVERIFY(mode.weight(k, l) < mode.weight(k, l - 1));
        }
    }
}

void TestFusionVariants::hueReferenceIsTheSmallestMode()
{
    // 40 and 90 are equally frequent; the reference is 40.
    std::vector<uint8_t> grey(64, 10);
    // Counts are 22 of 90 (pixels 0 to 21), 22 of 40 (22 to 43) and the remaining 20 of 10, so the
    // tie between 90 and 40 goes to the smaller.
    std::fill(grey.begin(), grey.begin() + 22, uint8_t(90));
    std::fill(grey.begin() + 22, grey.begin() + 44, uint8_t(40)); // 20 left of 10
    Grid grid(8, 8, grey_as_rgb(grey), grey);
    HueFusion mode;
    std::vector<fusion_pixel_t> out(64);
    mode.fuse(grid.vl, grid.ir, grid.temperature, out.data());
    QCOMPARE(mode.reference(), 40);
    // Smoothing pulls the next reference towards the last one.
    HueFusion smooth(200, 128);
    smooth.fuse(grid.vl, grid.ir, grid.temperature, out.data());
    QCOMPARE(smooth.reference(), (40 * 128 + 200 * 128) >> 8);
}

void TestFusionVariants::hueWithoutIrIsPureLightness()
{
    std::vector<uint8_t> grey(64);
    std::vector<bool> invalid(64, false);
    for (size_t i = 0; i < grey.size(); ++i) {
        grey[i] = uint8_t(i * 4);
        // Every third pixel, starting at 0, has no IR; 22 of the 64 pixels.
        invalid[i] = i % 3 == 0;
    }
    std::vector<uint8_t> rgb(64 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        // The byte cast wraps i * 5 at 256, giving varied, non-grey VL colours.
        rgb[i] = uint8_t(i * 5);
    }
    Grid grid(8, 8, rgb, grey, invalid);
    HueFusion mode;
    std::vector<fusion_pixel_t> out(64);
    mode.fuse(grid.vl, grid.ir, grid.temperature, out.data());
    bool coloured = false;
    for (size_t i = 0; i < out.size(); ++i) {
        const fusion_pixel_t p = out[i];
        const bool grey_pixel = p.red == p.green && p.green == p.blue;
        if (invalid[i]) {
            // The luma weights sum to 256. Pixel 0 has RGB (0, 5, 10), so y = (750 + 290) >> 8 =
            // 4.
            const int y = (77 * rgb[3 * i] + 150 * rgb[3 * i + 1] + 29 * rgb[3 * i + 2]) >> 8;
            // The result lies halfway between the luma and 128: pixel 0 gives (4 + 128) >> 1 = 66
            // in all three channels.
            QCOMPARE(int(p.red), (y + 128) >> 1);
            QVERIFY(grey_pixel);
        } else {
            // At least one pixel with IR must come out coloured, or the final check fails.
            coloured = coloured || !grey_pixel;
        }
        // Alpha is 255 for every pixel, with or without IR.
        QCOMPARE(int(p.alpha), 255);
    }
    QVERIFY(coloured);
}

void TestFusionVariants::hslAgainstOpenCv()
{
    // hsl_to_rgb takes hue in degrees and saturation and lightness as 0..255. OpenCV's float HLS
    // wants H in degrees and L, S in 0..1, in H, L, S order, hence the scaling. Each channel may
    // differ by up to 4.
    for (int hue = 0; hue < 360; hue += 15) {
        for (int saturation : { 0, 100, 255 }) {
            for (int lightness : { 30, 128, 220 }) {
                uint8_t ours[3];
                hsl_to_rgb(hue, saturation, lightness, ours);
                cv::Mat hls(1, 1, CV_32FC3, cv::Scalar(hue, lightness / 255.0, saturation / 255.0));
                cv::Mat rgb;
                cv::cvtColor(hls, rgb, cv::COLOR_HLS2RGB);
                const cv::Vec3f e = rgb.at<cv::Vec3f>(0, 0) * 255.0f;
                for (int c = 0; c < 3; ++c) {
                    QVERIFY2(std::fabs(ours[c] - e[c]) <= 4.0f,
                        qPrintable(QStringLiteral("h %1 s %2 l %3: %4 against %5")
                                       .arg(hue)
                                       .arg(saturation)
                                       .arg(lightness)
                                       .arg(ours[c])
                                       .arg(e[c])));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestFusionVariants)
#include "tst_fusion_variants.moc"
