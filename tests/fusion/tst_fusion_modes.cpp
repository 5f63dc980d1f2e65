// Fusion modes and the palette registry: the output pixel layout, each mode
// on small remapped fixtures, the temperature window, the LPY detail layer
// and palettes by name.

#include "builtin_palette.h"
#include "fusion/fusion.h"
#include "fusion/ironly.h"
#include "fusion/lpyfusion.h"
#include "fusion/meanfusion.h"
#include "fusion/palettecache.h"
#include "fusion/rectifiedmap.h"
#include "fusion/vlonly.h"
#include "testworkdir.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace fusion;

namespace {

using Words = std::vector<quint32>;

// Packs a colour into the word that words() reads: red in the low byte, alpha fixed at 0xFF in the
// top byte.
quint32 px(int r, int g, int b)
{
    return quint32(r) | quint32(g) << 8 | quint32(b) << 16 | 0xFF000000u;
}
// Opaque black, the word expected wherever no picture gives a source.
const quint32 kBlack = 0xFF000000u;

// The fused pixels read as little-endian 32-bit words.
Words words(const std::vector<fusion_pixel_t>& out)
{
    // Bytes are assembled one by one, so the word comes out the same on any host byte order.
    Words w;
    for (const fusion_pixel_t& p : out) {
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&p);
        w.push_back(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    }
    return w;
}

// A palette of our own: entry g is (g, 255 - g, 2g mod 256).
const char* const kRamp = "test-ramp";
void add_ramp_palette()
{
    // 256 entries of three bytes each; 2g wraps past 127 through the uint8_t cast.
    uint8_t table[768] = {};
    for (int g = 0; g < 256; ++g) {
        table[3 * g] = uint8_t(g);
        table[3 * g + 1] = uint8_t(255 - g);
        table[3 * g + 2] = uint8_t(2 * g);
    }
    // The palette cache is global, so the ramp stays registered for every later test in the run.
    palette_cache_add(kRamp, table);
}

// Rasters remapped onto one output grid through maps of given positions;
// the maps stay with the rasters, whose masks they own.
struct Scene
{
    // Members are built in declaration order, so both maps exist before the rasters, and the
    // rasters are destroyed first, which matters because remapped rasters point at the maps'
    // masks.
    Scene(int rows, int cols, int vl_rows, int vl_cols, const std::vector<float>& vl_xy, int ir_rows,
        int ir_cols, const std::vector<float>& ir_xy)
        : vl_map(rows, cols, vl_rows, vl_cols)
        , ir_map(rows, cols, ir_rows, ir_cols)
        , vl(vl_rows, vl_cols)
        , ir(ir_rows, ir_cols)
        , temperature(ir_rows, ir_cols)
    {
        std::copy(vl_xy.begin(), vl_xy.end(), vl_map.data());
        std::copy(ir_xy.begin(), ir_xy.end(), ir_map.data());
        // shift(0) fills each map's mask and fixed-point form from the positions before any remap
        // reads them.
        vl_map.shift(0);
        ir_map.shift(0);
    }
    void remap()
    {
        vl.remap(vl_map);
        ir.remap(ir_map);
        temperature.remap(ir_map);
    }
    std::vector<fusion_pixel_t> fuse(const Fusion& mode) const
    {
        // Image<3>::size() counts bytes, so dividing by 3 gives the pixel count; the {1, 2, 3, 4}
        // fill exposes any pixel a mode leaves unwritten.
        std::vector<fusion_pixel_t> out(size_t(vl.size() / 3), fusion_pixel_t { 1, 2, 3, 4 });
        mode.fuse(vl, ir, temperature, out.data());
        return out;
    }
    RectifiedMap vl_map;
    RectifiedMap ir_map;
    Image<3> vl;
    Image<1> ir;
    Temperature temperature;
};

// One row of four pixels: both pictures valid, only VL, only IR, neither.
std::unique_ptr<Scene> four_pixel_scene()
{
    // VL positions (0, 0) and (1, 0) lie inside, (-0.5, 0) twice on the open bound; IR positions
    // (0, 0) and (2, 0) lie inside, (3.5, 0) on the upper bound of 4 columns. Hence both, only VL,
    // only IR, neither.
    auto s = std::make_unique<Scene>(1, 4, 1, 4, std::vector<float> { 0, 0, 1, 0, -0.5f, 0, -0.5f, 0 }, 1, 4,
        std::vector<float> { 0, 0, 3.5f, 0, 2, 0, 3.5f, 0 });
    const uint8_t rgb[12] = { 200, 100, 50, 40, 80, 120, 9, 9, 9, 1, 2, 3 };
    const uint8_t grey[4] = { 10, 20, 30, 40 };
    const uint16_t raw[4] = { 1000, 2000, 3000, 4000 };
    s->vl.assign(rgb);
    s->ir.assign(grey);
    s->temperature.assign(raw);
    s->remap();
    return s;
}

// rows x cols, every pixel valid; VL grey vl_level with one brighter pixel
// in the middle, IR grey 100 at temperature 2000.
std::unique_ptr<Scene> square_scene(int rows, int cols, int vl_level, int bright_level)
{
    std::vector<float> xy;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            xy.push_back(float(c));
            xy.push_back(float(r));
        }
    }
    auto s = std::make_unique<Scene>(rows, cols, rows, cols, xy, rows, cols, xy);
    std::vector<uint8_t> rgb(size_t(rows * cols * 3), uint8_t(vl_level));
    // Index of the middle pixel, e.g. 8 x 8 gives 4 x 8 + 4 = 36.
    const int centre = (rows / 2) * cols + cols / 2;
    std::fill(rgb.begin() + 3 * centre, rgb.begin() + 3 * centre + 3, uint8_t(bright_level));
    s->vl.assign(rgb.data());
    std::vector<uint8_t> grey(size_t(rows * cols), 100);
    s->ir.assign(grey.data());
    std::vector<uint16_t> raw(size_t(rows * cols), 2000);
    s->temperature.assign(raw.data());
    s->remap();
    return s;
}

// rows x cols of random pictures; VL positions outside the picture along
// the left edge and IR ones along the top, so all four mask cases occur.
std::unique_ptr<Scene> noisy_scene(int rows, int cols)
{
    std::vector<float> vl_xy;
    std::vector<float> ir_xy;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // x = -1 makes the left fifth of the VL map invalid; y = -1 does the same for the top
            // quarter of the IR map.
            vl_xy.insert(vl_xy.end(), { c < cols / 5 ? -1.0f : float(c), float(r) });
            ir_xy.insert(ir_xy.end(), { float(c), r < rows / 4 ? -1.0f : float(r) });
        }
    }
    auto s = std::make_unique<Scene>(rows, cols, rows, cols, vl_xy, rows, cols, ir_xy);
    // Seeding from the size makes each data row draw the same pixels on every run.
    cv::RNG rng(uint64(rows) * 1000 + uint64(cols));
    cv::Mat rgb(rows, cols, CV_8UC3);
    rng.fill(rgb, cv::RNG::UNIFORM, 0, 256);
    cv::Mat grey(rows, cols, CV_8UC1);
    rng.fill(grey, cv::RNG::UNIFORM, 0, 256);
    cv::Mat raw(rows, cols, CV_16UC1);
    // Temperatures fall in 1000..2999, so the window 1500..2500 used below cuts some pixels out.
    rng.fill(raw, cv::RNG::UNIFORM, 1000, 3000);
    s->vl.assign(rgb.data);
    s->ir.assign(grey.data);
    s->temperature.assign(raw.ptr<uint16_t>());
    s->remap();
    return s;
}

// The detail layer done step by step on 16-bit three-channel planes with
// OpenCV's own operations: grey twice converted, pyrDown, pyrUp (an odd
// width going up to the even one and repeating its last column), then
// k G - k U + S with saturation; colour is what IROnly shows.
Words lpy_recipe(const Scene& s, const std::vector<fusion_pixel_t>& colour, int gain)
{
    const int rows = s.vl.rows();
    const int cols = s.vl.cols();
    // Cloned so the conversions below leave the scene's own pixels alone; const_cast only lets the
    // Mat header wrap them.
    cv::Mat g = cv::Mat(rows, cols, CV_8UC3, const_cast<uint8_t*>(s.vl.data())).clone();
    cv::cvtColor(g, g, cv::COLOR_RGB2GRAY);
    // Three equal channels, so RGB or BGR order makes no difference from here on.
    cv::cvtColor(g, g, cv::COLOR_GRAY2BGR);
    // Signed 16-bit so that G - U can go below zero.
    g.convertTo(g, CV_16SC3);
    cv::Mat down;
    cv::Mat u;
    cv::pyrDown(g, down, cv::Size(cols / 2, rows / 2));
    // Width goes up to the even 2 x (cols / 2), as the recipe above states; an odd width's last
    // column comes from the replication next.
    cv::pyrUp(down, u, cv::Size(2 * (cols / 2), rows));
    // Adds cols - u.cols columns, 0 for even widths and 1 for odd, each a copy of the last column.
    cv::copyMakeBorder(u, u, 0, 0, 0, cols - u.cols, cv::BORDER_REPLICATE);
    cv::Mat S(rows, cols, CV_16SC3);
    for (int i = 0; i < rows * cols; ++i) {
        S.at<cv::Vec3s>(i) = cv::Vec3s(colour[i].red, colour[i].green, colour[i].blue);
    }
    const double k = gain;
    // MatExpr arithmetic on CV_16S saturates to the 16-bit range, which the gains of 300 and
    // 100000 below rely on.
    cv::Mat v = k * g - k * u;
    v = v + S;
    Words out = words(colour);
    for (int i = 0; i < rows * cols; ++i) {
        // Detail goes only where both pictures are valid; every other pixel keeps its IROnly
        // colour.
        if (s.ir.mask()[i] && s.vl.mask()[i]) {
            const cv::Vec3b b = cv::Vec3b(v.at<cv::Vec3s>(i)); // saturates to 0..255
            out[i] = px(b[0], b[1], b[2]);
        }
    }
    return out;
}

} // namespace

class TestFusionModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pixelLayout();
    void newModes_data();
    void newModes();
    void modesOnFixture_data();
    void modesOnFixture();
    void temperatureWindow_data();
    void temperatureWindow();
    void vlOnlyIgnoresPaletteAndWindow();
    void rastersOnOtherGridsGiveNoSource();
    void lpyDetailSharedByChannelsAndLinearInGain();
    void lpyClampsAndIgnoresWeight();
    void lpyWindowGreysUnderDetail();
    void lpySmallRasters_data();
    void lpySmallRasters();
    void lpyFollowsOpenCvRecipe_data();
    void lpyFollowsOpenCvRecipe();
    void defaultPaletteIsBuiltIn();
    void paletteByName_data();
    void paletteByName();
    void selectionComputesOnce();
    void addOverwrites();
    void paletteMissingFromCacheShowsBlack();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestFusionModes::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    add_ramp_palette();
}

void TestFusionModes::pixelLayout()
{
    // Fields sit in memory as red, green, blue, alpha, the order px() and words() assume.
    const fusion_pixel_t p { 1, 2, 3, 255 };
    uint8_t bytes[4] = {};
    std::memcpy(bytes, &p, 4);
    QCOMPARE(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t> { 1, 2, 3, 255 }));
    QCOMPARE(words({ p }), (Words { 0xFF030201u }));
    QCOMPARE(words({ kFusionBlack }), (Words { 0xFF000000u }));
}

void TestFusionModes::newModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("palette");
    // VLOnly carries no palette name; every other mode starts with YP0100.
    QTest::newRow("VLOnly") << 0 << QString();
    QTest::newRow("IROnly") << 1 << "YP0100";
    QTest::newRow("MeanFusion") << 2 << "YP0100";
    QTest::newRow("LPYFusion") << 3 << "YP0100";
    // Numbers outside 0..3 give no mode at all.
    QTest::newRow("below") << -1 << QString();
    QTest::newRow("above") << 4 << QString();
}

void TestFusionModes::newModes()
{
    QFETCH(int, mode);
    QFETCH(QString, palette);
    const std::unique_ptr<Fusion> fusion = make_fusion_mode(mode);
    if (mode < 0 || mode > 3) {
        QVERIFY(!fusion);
        return;
    }
    QVERIFY(fusion);
    QCOMPARE(QString::fromStdString(fusion->palette_name()), palette);
    // Every mode starts with the window off and spanning the whole 16-bit range.
    QVERIFY(!fusion->temperature_window_enabled());
    QCOMPARE(int(fusion->temperature_window_low()), 0);
    QCOMPARE(int(fusion->temperature_window_high()), 0xFFFF);
    QCOMPARE(dynamic_cast<VLOnly*>(fusion.get()) != nullptr, mode == 0);
    QCOMPARE(dynamic_cast<IROnly*>(fusion.get()) != nullptr, mode == 1);
    if (auto* mean = dynamic_cast<MeanFusion*>(fusion.get())) {
        QCOMPARE(mean->weight(), 128);
    }
    if (auto* lpy = dynamic_cast<LPYFusion*>(fusion.get())) {
        QCOMPARE(lpy->gain(), 4);
    }
    QCOMPARE(mode == 2, dynamic_cast<MeanFusion*>(fusion.get()) != nullptr);
    QCOMPARE(mode == 3, dynamic_cast<LPYFusion*>(fusion.get()) != nullptr);
}

void TestFusionModes::modesOnFixture_data()
{
    QTest::addColumn<int>("mode");
    // Selector 0 sets MeanFusion's weight and 1 LPYFusion's gain; each mode ignores the other's
    // selector, as the last rows check.
    QTest::addColumn<int>("selector"); // -1: no set_param
    QTest::addColumn<int>("value");
    QTest::addColumn<Words>("expected");
    // Pixel 0 both valid (VL (200, 100, 50), grey 124; IR grey 10), pixel 1
    // only VL ((40, 80, 120), grey 72), pixel 2 only IR (grey 30), pixel 3
    // neither. Palette entry g is (g, 255 - g, 2g).
    const quint32 ir0 = px(10, 245, 20);
    const quint32 ir2 = px(30, 225, 60);
    const quint32 vlGrey1 = px(72, 72, 72);
    // VLOnly passes the VL colour through unchanged where VL is valid and shows black elsewhere.
    QTest::newRow("VLOnly") << 0 << -1 << 0 << Words { px(200, 100, 50), px(40, 80, 120), kBlack, kBlack };
    // IROnly colours IR grey through the ramp: grey 10 → (10, 245, 20), grey 30 → (30, 225, 60);
    // pixels with no IR source are black.
    QTest::newRow("IROnly") << 1 << -1 << 0 << Words { ir0, kBlack, ir2, kBlack };
    // Mean mixes IR colour and VL grey as (IR·(256 − w) + grey·w) / 256 rounded down per channel:
    // w = 128 gives (10 + 124) / 2 = 67 and (245 + 124) / 2 = 184.5 → 184; w = 64 gives (192·10 +
    // 64·124) / 256 = 38.5 → 38. Pixel 1 has only VL and shows its grey, pixel 2 only IR and shows
    // its colour.
    QTest::newRow("Mean 128") << 2 << -1 << 0 << Words { px(67, 184, 72), vlGrey1, ir2, kBlack };
    QTest::newRow("Mean 0") << 2 << 0 << 0 << Words { ir0, vlGrey1, ir2, kBlack };
    QTest::newRow("Mean 64") << 2 << 0 << 64 << Words { px(38, 214, 46), vlGrey1, ir2, kBlack };
    QTest::newRow("Mean 256") << 2 << 0 << 256 << Words { px(124, 124, 124), vlGrey1, ir2, kBlack };
    // The weight is held to 0..256: -5 acts as 0, IR colour alone, and 300 as 256, VL grey alone.
    QTest::newRow("Mean below 0 as 0") << 2 << 0 << -5 << Words { ir0, vlGrey1, ir2, kBlack };
    QTest::newRow("Mean above 256 as 256")
        << 2 << 0 << 300 << Words { px(124, 124, 124), vlGrey1, ir2, kBlack };
    QTest::newRow("Mean ignores the gain") << 2 << 1 << 0 << Words { px(67, 184, 72), vlGrey1, ir2, kBlack };
    // A single row has no coarser pyramid level: the IR colour alone.
    QTest::newRow("LPY") << 3 << -1 << 0 << Words { ir0, kBlack, ir2, kBlack };
    QTest::newRow("IROnly ignores the weight") << 1 << 0 << 0 << Words { ir0, kBlack, ir2, kBlack };
}

void TestFusionModes::modesOnFixture()
{
    QFETCH(int, mode);
    QFETCH(int, selector);
    QFETCH(int, value);
    QFETCH(Words, expected);
    const auto scene = four_pixel_scene();
    const std::unique_ptr<Fusion> fusion = make_fusion_mode(mode);
    fusion->set_palette(kRamp);
    if (selector >= 0) {
        fusion->set_param(uint8_t(selector), value);
    }
    QCOMPARE(words(scene->fuse(*fusion)), expected);
}

void TestFusionModes::temperatureWindow_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<Words>("expected");
    // Pixel 0 is at 1000, pixel 2 at 3000.
    const quint32 ir0 = px(10, 245, 20);
    const quint32 ir2 = px(30, 225, 60);
    QTest::newRow("bounds included") << true << 1000 << 3000 << Words { ir0, kBlack, ir2, kBlack };
    // Outside the window, inclusive at both ends, a pixel shows its IR grey as a grey colour
    // instead of the palette entry: 1000 under low 1001 gives (10, 10, 10).
    QTest::newRow("one below low") << true << 1001 << 3000 << Words { px(10, 10, 10), kBlack, ir2, kBlack };
    QTest::newRow("one above high") << true << 1000 << 2999 << Words { ir0, kBlack, px(30, 30, 30), kBlack };
    // With low above high no value can lie inside, so both IR pixels turn grey.
    QTest::newRow("low above high") << true << 5000 << 100
                                    << Words { px(10, 10, 10), kBlack, px(30, 30, 30), kBlack };
    // Disabled, the bounds are ignored even when inverted.
    QTest::newRow("switched off") << false << 5000 << 100 << Words { ir0, kBlack, ir2, kBlack };
}

void TestFusionModes::temperatureWindow()
{
    QFETCH(bool, enabled);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(Words, expected);
    const auto scene = four_pixel_scene();
    IROnly mode;
    mode.set_palette(kRamp);
    mode.enable_temperature_window(enabled);
    mode.set_temperature_window(uint16_t(low), uint16_t(high));
    QCOMPARE(words(scene->fuse(mode)), expected);
}

void TestFusionModes::vlOnlyIgnoresPaletteAndWindow()
{
    const auto scene = four_pixel_scene();
    VLOnly mode;
    const Words plain = words(scene->fuse(mode));
    // set_palette leaves VLOnly's empty name as it is.
    mode.set_palette("YP0300");
    QCOMPARE(QString::fromStdString(mode.palette_name()), QString());
    mode.enable_temperature_window(true);
    mode.set_temperature_window(5000, 100);
    // Neither a palette nor an inverted window changes VLOnly's output.
    QCOMPARE(words(scene->fuse(mode)), plain);
}

void TestFusionModes::rastersOnOtherGridsGiveNoSource()
{
    // The temperature plane left on its own 1 x 2 grid. Only the window reads
    // it: with the window off every mode shows the IR picture as if the plane
    // were on the grid; with it on the IR picture gives no source on the
    // 1 x 4 output. Nothing is read past either plane.
    const auto scene = four_pixel_scene();
    Temperature small(1, 2);
    const uint16_t raw[2] = { 1, 2 };
    small.assign(raw);
    MeanFusion mean;
    IROnly ir_only;
    LPYFusion lpy;
    // All three modes that read IR go through the same inputs.
    Fusion* const modes[] = { &mean, &ir_only, &lpy };
    std::vector<fusion_pixel_t> out(4);
    for (Fusion* mode : modes) {
        mode->set_palette(kRamp);
        mode->fuse(scene->vl, scene->ir, small, out.data());
        QCOMPARE(words(out), words(scene->fuse(*mode)));
        QVERIFY(words(out) != (Words { kBlack, kBlack, kBlack, kBlack }));
    }
    for (Fusion* mode : modes) {
        mode->enable_temperature_window(true);
    }
    // Window on and the plane off the grid: IR gives no source, so MeanFusion falls back to VL
    // grey where VL is valid, 124 and 72, while IROnly and LPY go all black.
    mean.fuse(scene->vl, scene->ir, small, out.data());
    QCOMPARE(words(out), (Words { px(124, 124, 124), px(72, 72, 72), kBlack, kBlack }));
    ir_only.fuse(scene->vl, scene->ir, small, out.data());
    QCOMPARE(words(out), (Words { kBlack, kBlack, kBlack, kBlack }));
    lpy.fuse(scene->vl, scene->ir, small, out.data());
    QCOMPARE(words(out), (Words { kBlack, kBlack, kBlack, kBlack }));

    // A VL picture never remapped has no mask and so no source.
    Image<3> bare(1, 4);
    const uint8_t rgb[12] = {};
    bare.assign(rgb);
    VLOnly vl_only;
    vl_only.fuse(bare, scene->ir, scene->temperature, out.data());
    QCOMPARE(words(out), (Words { kBlack, kBlack, kBlack, kBlack }));
}

void TestFusionModes::lpyDetailSharedByChannelsAndLinearInGain()
{
    // IR colour of grey 100 is (100, 155, 200); the VL picture is flat at
    // 100 but for one pixel at 120.
    const auto scene = square_scene(8, 8, 100, 120);
    const auto flat = square_scene(8, 8, 100, 100);
    LPYFusion lpy;
    lpy.set_palette(kRamp);
    IROnly ir_only;
    ir_only.set_palette(kRamp);
    const std::vector<fusion_pixel_t> colour = scene->fuse(ir_only);

    // A flat VL picture has no detail: the IR colour itself.
    QCOMPARE(words(flat->fuse(lpy)), words(colour));
    // Gain 0 adds nothing even with the bright pixel, so the output is the IR colour.
    lpy.set_param(1, 0);
    QCOMPARE(words(scene->fuse(lpy)), words(colour));

    lpy.set_param(1, 1);
    const std::vector<fusion_pixel_t> gain1 = scene->fuse(lpy);
    lpy.set_param(1, 2);
    const std::vector<fusion_pixel_t> gain2 = scene->fuse(lpy);
    int changed = 0;
    // Each pixel's change from the IR colour is one value d shared by all three channels, and gain
    // 2 gives exactly 2d, so the detail is linear in the gain.
    for (size_t i = 0; i < colour.size(); ++i) {
        const int d = int(gain1[i].red) - int(colour[i].red);
        QCOMPARE(int(gain1[i].green) - int(colour[i].green), d);
        QCOMPARE(int(gain1[i].blue) - int(colour[i].blue), d);
        QCOMPARE(int(gain2[i].red) - int(colour[i].red), 2 * d);
        QCOMPARE(int(gain2[i].blue) - int(colour[i].blue), 2 * d);
        QCOMPARE(int(gain2[i].alpha), 255);
        changed += d != 0;
    }
    const int centre = 4 * 8 + 4;
    // The bright centre adds positive detail, lifting red above the IR colour's 100.
    QVERIFY(int(gain1[centre].red) > 100);
    // The pyramid spreads the one bright pixel's detail over its neighbours too.
    QVERIFY(changed > 1);
}

void TestFusionModes::lpyClampsAndIgnoresWeight()
{
    const auto scene = square_scene(8, 8, 100, 120);
    LPYFusion lpy;
    lpy.set_palette(kRamp);
    const Words gain4 = words(scene->fuse(lpy));
    lpy.set_param(0, 0); // the weight belongs to MeanFusion
    QCOMPARE(lpy.gain(), 4);
    QCOMPARE(words(scene->fuse(lpy)), gain4);

    // Gain 100 pushes the centre past 255 in every channel, so it saturates to white.
    lpy.set_param(1, 100);
    const std::vector<fusion_pixel_t> strong = scene->fuse(lpy);
    const int centre = 4 * 8 + 4;
    QCOMPARE(words({ strong[centre] }), (Words { px(255, 255, 255) }));
    // Around the bright pixel the low-pass lies above the flat VL picture:
    // the darkened red channel stops at 0.
    const bool some_dark = std::any_of(
        strong.begin(), strong.end(), [](const fusion_pixel_t& p) { return p.red == 0 && p.alpha == 255; });
    QVERIFY(some_dark);
}

void TestFusionModes::lpyWindowGreysUnderDetail()
{
    const auto flat = square_scene(4, 6, 90, 90);
    LPYFusion lpy;
    lpy.set_palette(kRamp);
    lpy.enable_temperature_window(true);
    // Every pixel at 2000 falls below the window, so IR grey 100 shows as (100, 100, 100), and a
    // flat VL picture adds no detail on top.
    lpy.set_temperature_window(2001, 3000); // every pixel is at 2000
    const Words out = words(flat->fuse(lpy));
    QCOMPARE(out, Words(out.size(), px(100, 100, 100)));
}

void TestFusionModes::lpySmallRasters_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // One pixel, one row, one column and odd widths cover rasters too small or too odd to halve
    // cleanly in the pyramid.
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("1 x 5") << 1 << 5;
    QTest::newRow("5 x 1") << 5 << 1;
    QTest::newRow("2 x 2") << 2 << 2;
    QTest::newRow("3 x 3") << 3 << 3;
    QTest::newRow("odd width 2 x 5") << 2 << 5;
    QTest::newRow("odd both 7 x 9") << 7 << 9;
    QTest::newRow("odd width 4 x 255") << 4 << 255;
}

void TestFusionModes::lpySmallRasters()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    // A flat VL picture has no detail, so every pixel must be exactly the ramp colour of IR grey
    // 100, (100, 155, 200).
    const auto flat = square_scene(rows, cols, 70, 70);
    LPYFusion lpy;
    lpy.set_palette(kRamp);
    const Words out = words(flat->fuse(lpy));
    QCOMPARE(out, Words(size_t(rows * cols), px(100, 155, 200)));
}

void TestFusionModes::lpyFollowsOpenCvRecipe_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("gain");
    QTest::addColumn<bool>("window");
    QTest::newRow("even, gain 4") << 24 << 32 << 4 << false;
    QTest::newRow("odd both, gain 4, window") << 23 << 37 << 4 << true;
    QTest::newRow("odd width, gain 1") << 16 << 45 << 1 << false;
    // Gains of 300 and 100000 drive the detail past both 8 and 16 bits, and -7 inverts it.
    QTest::newRow("gain 300 saturates") << 20 << 30 << 300 << false;
    QTest::newRow("negative gain") << 21 << 20 << -7 << true;
    QTest::newRow("gain beyond 16 bits") << 12 << 13 << 100000 << false;
}

void TestFusionModes::lpyFollowsOpenCvRecipe()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, gain);
    QFETCH(bool, window);
    const auto scene = noisy_scene(rows, cols);
    LPYFusion lpy;
    IROnly ir_only;
    // Both modes get the same palette and window, so IROnly's output is exactly the colour the
    // recipe adds detail to.
    for (Fusion* mode : { static_cast<Fusion*>(&lpy), static_cast<Fusion*>(&ir_only) }) {
        mode->set_palette("YP0300");
        mode->enable_temperature_window(window);
        mode->set_temperature_window(1500, 2500);
    }
    lpy.set_param(1, gain);
    const Words out = words(scene->fuse(lpy));
    QCOMPARE(out, lpy_recipe(*scene, scene->fuse(ir_only), gain));
}

void TestFusionModes::defaultPaletteIsBuiltIn()
{
    const auto scene = four_pixel_scene();
    IROnly mode;
    QCOMPARE(QString::fromStdString(mode.palette_name()), QString("YP0100"));
    // builtin_palette_table maps a code to its 768-byte table; the cache must hold the same bytes
    // under the same name.
    const uint8_t* table = builtin_palette_table.at("YP0100");
    QVERIFY(fusion_palette_cache.count("YP0100") == 1);
    QCOMPARE(std::memcmp(fusion_palette_cache.at("YP0100").data(), table, 768), 0);
    const Words out = words(scene->fuse(mode));
    // Entry g starts at byte 3g: IR grey 10 at byte 30, grey 30 at byte 90.
    QCOMPARE(out[0], px(table[30], table[31], table[32]));
    QCOMPARE(out[2], px(table[90], table[91], table[92]));
}

void TestFusionModes::paletteByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("built-in") << "YP0300" << true;
    QTest::newRow("added") << kRamp << true;
    // Names neither in the library nor added are refused: the name stays YP0100 and the cache
    // lists no such code.
    QTest::newRow("code not in the library") << "YP9999" << false;
    QTest::newRow("not a code") << "XX0100" << false;
    QTest::newRow("empty") << QString() << false;
}

void TestFusionModes::paletteByName()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    const std::string code = name.toStdString();
    MeanFusion mode;
    mode.set_palette(code);
    QCOMPARE(QString::fromStdString(mode.palette_name()), known ? name : QString("YP0100"));
    const std::vector<std::string> names = palette_cache_names();
    QCOMPARE(std::find(names.begin(), names.end(), code) != names.end(), known);
    if (code == "YP0300") {
        QCOMPARE(std::memcmp(fusion_palette_cache.at(code).data(), builtin_palette_table.at(code), 768), 0);
    }
}

void TestFusionModes::selectionComputesOnce()
{
    const std::string code = "YP1100";
    // Precondition: no earlier test has selected YP1100, so the first selection has to fetch it
    // from the library.
    QVERIFY(fusion_palette_cache.count(code) == 0);
    std::string first;
    // palette_cache_select writes the code into the given name and stores the library's table
    // under it.
    palette_cache_select(first, code);
    QCOMPARE(first, code);
    const fusion_palette_t cached = fusion_palette_cache.at(code);
    QCOMPARE(std::memcmp(cached.data(), builtin_palette_table.at(code), 768), 0);

    // Point the library's entry elsewhere: a second selection must not ask it.
    static const uint8_t zeros[768] = {};
    // The library entry now points at zeros; a second selection still returning the cached bytes
    // shows it does not fetch again.
    builtin_palette_table[code] = zeros;
    std::string second = "unchanged";
    palette_cache_select(second, code);
    QCOMPARE(second, code);
    QVERIFY(fusion_palette_cache.at(code) == cached);
    // Called to set the library's entries up again after the overwrite, so later tests read the
    // real tables.
    builtin_palettes_init();
}

void TestFusionModes::addOverwrites()
{
    uint8_t first[768] = {};
    uint8_t second[768] = {};
    std::fill(first, first + 768, uint8_t(7));
    std::fill(second, second + 768, uint8_t(9));
    palette_cache_add("test-added", first);
    // A second add under the same name replaces the bytes.
    palette_cache_add("test-added", second);
    QCOMPARE(std::memcmp(fusion_palette_cache.at("test-added").data(), second, 768), 0);
    // Adding nullptr leaves an existing entry as it is and creates no entry for a new name.
    palette_cache_add("test-added", nullptr);
    QCOMPARE(std::memcmp(fusion_palette_cache.at("test-added").data(), second, 768), 0);
    palette_cache_add("test-missing", nullptr);
    QVERIFY(fusion_palette_cache.count("test-missing") == 0);
}

void TestFusionModes::paletteMissingFromCacheShowsBlack()
{
    // A mode left with a name the cache lacks colours with an all-zero
    // palette, which the cache then keeps under that name.
    struct NamedIROnly : IROnly
    {
        // Writes the protected name directly, past set_palette, which leaves the name at YP0100
        // for an unknown code.
        void force_name(const std::string& name) { palette_name_ = name; }
    };
    const auto scene = four_pixel_scene();
    NamedIROnly mode;
    mode.force_name("test-absent");
    // Valid IR pixels read the all-zero table and so come out opaque black, the same word as
    // pixels with no source.
    QCOMPARE(words(scene->fuse(mode)), (Words { px(0, 0, 0), kBlack, px(0, 0, 0), kBlack }));
    QVERIFY(fusion_palette_cache.count("test-absent") == 1);
    QVERIFY(fusion_palette_cache.at("test-absent") == fusion_palette_t {});
}

QTEST_GUILESS_MAIN(TestFusionModes)
#include "tst_fusion_modes.moc"
