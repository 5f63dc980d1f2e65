// Rasters and coordinate maps of the fusion library: validity, remapping,
// copies, the affine resampling of an extended map and its shifted windows.

#include "fusion/disparitystate.h"
#include "fusion/image.h"
#include "fusion/map.h"
#include "fusion/rectifiedmap.h"
#include "fusion/temperature.h"
#include "testworkdir.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace fusion;

namespace {

// Quiet NaN used as a position coordinate; every check below expects it to count as outside the
// source (mask 0) and to become 0 in the fixed-point form.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// Coefficients in the order a, b, tx, c, d, ty, so that, as traced in the affine check below, u =
// a·j + b·i + tx and v = c·j + d·i + ty; these six values send each output index onto itself.
const fusion_affine_t kIdentity { 1, 0, 0, 0, 1, 0 };

// Copies interleaved x, y pairs into the map; the size check holds because Map::size() counts
// floats, two per output position. A failing QCOMPARE here returns only from this helper, though
// the test is still marked failed.
void set_positions(Map& map, const std::vector<float>& xy)
{
    QCOMPARE(int(xy.size()), map.size());
    std::copy(xy.begin(), xy.end(), map.data());
}

// Extended element (i, j) holds its own column and row plus a fraction, so
// that every copied pair says where it came from.
void fill_extended(RectifiedMap& map)
{
    // Extended elements are interleaved x, y pairs, row-major with extended_cols() pairs per row;
    // the added 0.25 and 0.5 are exact in float, so the QCOMPAREs below can test plain equality.
    float* ext = map.extended_map();
    for (int i = 0; i < map.extended_rows(); ++i) {
        for (int j = 0; j < map.extended_cols(); ++j) {
            ext[2 * (i * map.extended_cols() + j)] = j + 0.25f;
            ext[2 * (i * map.extended_cols() + j) + 1] = i + 0.5f;
        }
    }
}

} // namespace

class TestFusionMaps : public QObject
{
    Q_OBJECT

private slots:
    // Each run works inside its own temporary directory, kept alive by workdir_ until the object
    // goes.
    void initTestCase() { workdir_ = thermiqa_test::enter_temp_workdir(); }

    void validity_data();
    void validity();
    void shiftWithoutResampledMapKeepsPositions();
    void remapTakesMapSizeAndMask();
    void remapWithoutFixedPointForm();
    void copyIsDeepAndMoveTakesBuffers();
    void identityAffineCopiesExtended_data();
    void identityAffineCopiesExtended();
    void shiftCutsWindow_data();
    void shiftCutsWindow();
    void affineSamplesBilinearlyAndRepeatsEdge_data();
    void affineSamplesBilinearlyAndRepeatsEdge();
    void toFixedPoint();
    void toGrey();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestFusionMaps::validity_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("valid");
    // Source of 2 rows x 3 columns: x within (-0.5, 2.5), y within (-0.5, 1.5).
    QTest::newRow("centre") << 0.0f << 0.0f << true;
    // Bounds are open at both ends: exactly -0.5 or cols - 0.5 is outside, while 0.01 inside it is
    // valid.
    QTest::newRow("left edge") << -0.5f << 0.0f << false;
    QTest::newRow("just inside left") << -0.49f << 0.0f << true;
    QTest::newRow("right edge") << 2.5f << 0.0f << false;
    QTest::newRow("just inside right and bottom") << 2.49f << 1.49f << true;
    QTest::newRow("top edge") << 1.0f << -0.5f << false;
    QTest::newRow("bottom edge") << 1.0f << 1.5f << false;
    QTest::newRow("far outside") << 100.0f << -100.0f << false;
    QTest::newRow("NaN x") << kNaN << 0.0f << false;
    QTest::newRow("NaN y") << 0.0f << kNaN << false;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0.0f << false;
}

void TestFusionMaps::validity()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, valid);
    // Arguments are output rows and columns, then source rows and columns: one output position
    // over a 2 x 3 source.
    RectifiedMap map(1, 1, 2, 3);
    set_positions(map, { x, y });
    // shift(0) on a map with no extended geometry computes the mask and the fixed-point form
    // (fixed_map1) from the positions as they stand.
    map.shift(0);
    QCOMPARE(map.is_valid(x, y), valid);
    QCOMPARE(int(map.mask()[0]), valid ? 1 : 0);
    QVERIFY(!map.fixed_map1().empty());
}

void TestFusionMaps::shiftWithoutResampledMapKeepsPositions()
{
    RectifiedMap map(1, 3, 1, 3);
    // Over a 1 x 3 source: (0.5, 0) lies inside, (-0.5, 0) sits on the open left bound and (2,
    // NaN) has no valid y, giving mask 1, 0, 0.
    const std::vector<float> xy { 0.5f, 0.0f, -0.5f, 0.0f, 2.0f, kNaN };
    set_positions(map, xy);
    // Without a resampled map the shift, here 7, has no window to cut, so positions stay bit for
    // bit.
    map.shift(7);
    QCOMPARE(std::memcmp(map.data(), xy.data(), xy.size() * sizeof(float)), 0);
    QCOMPARE(std::vector<uint8_t>(map.mask(), map.mask() + 3), (std::vector<uint8_t> { 1, 0, 0 }));
}

void TestFusionMaps::remapTakesMapSizeAndMask()
{
    // 1 x 5 output over a 2 x 3 source: two whole pixels, two halfway
    // positions and one on the left edge (replicated value, no source).
    RectifiedMap map(1, 5, 2, 3);
    // Source rows {10, 20, 30} and {40, 50, 60}: (2, 1) reads 60, (0, 0) 10, (0.5, 0) halfway
    // 10..20 = 15, (1, 0.5) halfway 20..50 = 35, and (-0.5, 0) replicates 10 with mask 0.
    set_positions(map, { 2, 1, 0, 0, 0.5f, 0, 1, 0.5f, -0.5f, 0 });
    map.shift(0);
    const std::vector<uint8_t> mask(map.mask(), map.mask() + 5);
    QCOMPARE(mask, (std::vector<uint8_t> { 1, 1, 1, 1, 0 }));

    const uint8_t grey[6] = { 10, 20, 30, 40, 50, 60 };
    Image<1> ir(2, 3);
    ir.assign(grey);
    // An assigned raster has no mask of its own until it is remapped.
    QVERIFY(ir.mask() == nullptr);
    ir.remap(map);
    QCOMPARE(ir.rows(), 1);
    QCOMPARE(ir.cols(), 5);
    QCOMPARE(ir.stride(), 5);
    QCOMPARE(ir.size(), 5);
    // The remapped raster points at the map's mask rather than holding a copy, so the map has to
    // outlive it.
    QVERIFY(ir.mask() == map.mask());
    QCOMPARE(std::vector<uint8_t>(ir.data(), ir.data() + 5), (std::vector<uint8_t> { 60, 10, 15, 35, 10 }));

    uint8_t rgb[18] = {};
    // The three channels differ (grey, grey + 2, 250 - grey), so a swapped channel would show:
    // position (0.5, 0) gives 15, 17, 235.
    for (int i = 0; i < 6; ++i) {
        rgb[3 * i] = grey[i];
        rgb[3 * i + 1] = uint8_t(grey[i] + 2);
        rgb[3 * i + 2] = uint8_t(250 - grey[i]);
    }
    Image<3> vl(2, 3);
    vl.assign(rgb);
    vl.remap(map);
    QCOMPARE(vl.cols(), 5);
    // Stride counts bytes per row: 5 pixels x 3 channels.
    QCOMPARE(vl.stride(), 15);
    QVERIFY(vl.mask() == map.mask());
    QCOMPARE(std::vector<uint8_t>(vl.data(), vl.data() + 15),
        (std::vector<uint8_t> { 60, 62, 190, 10, 12, 240, 15, 17, 235, 35, 37, 215, 10, 12, 240 }));

    const uint16_t raw[6] = { 1000, 3000, 5000, 7000, 9000, 11000 };
    Temperature temperature(2, 3);
    temperature.assign(raw);
    temperature.remap(map);
    QCOMPARE(temperature.size(), 5);
    QVERIFY(temperature.mask() == map.mask());
    // Interpolation runs on the 16-bit values too: halfway 1000..3000 is 2000, halfway 3000..9000
    // is 6000.
    QCOMPARE(std::vector<uint16_t>(temperature.data(), temperature.data() + 5),
        (std::vector<uint16_t> { 11000, 1000, 2000, 6000, 1000 }));
}

void TestFusionMaps::remapWithoutFixedPointForm()
{
    Map map(1, 3, 1, 2);
    set_positions(map, { 1, 0, 0.5f, 0, 0, 0 });
    // A plain Map gets its mask from update_mask() but no fixed-point form, and remap still works
    // from the float positions: x = 1 reads 200, x = 0.5 gives 150.
    map.update_mask();
    QVERIFY(map.fixed_map1().empty());
    const uint8_t grey[2] = { 100, 200 };
    Image<1> ir(1, 2);
    ir.assign(grey);
    ir.remap(map);
    QCOMPARE(std::vector<uint8_t>(ir.data(), ir.data() + 3), (std::vector<uint8_t> { 200, 150, 100 }));
    QVERIFY(ir.mask() == map.mask());
}

void TestFusionMaps::copyIsDeepAndMoveTakesBuffers()
{
    Map map(1, 2, 1, 2);
    set_positions(map, { 0, 0, 5, 0 });
    map.update_mask();
    // convert_maps() builds the fixed-point form whose absence in the copy is checked below.
    map.convert_maps();

    Map copy(map);
    QVERIFY(copy.data() != map.data());
    QVERIFY(copy.mask() != map.mask());
    // The copy takes positions and mask as separate buffers but not the fixed-point form.
    QVERIFY(copy.fixed_map1().empty());
    QVERIFY(copy.fixed_map2().empty());
    map.data()[0] = 9;
    map.mask()[0] = 0;
    QCOMPARE(copy.data()[0], 0.0f);
    QCOMPARE(copy.data()[2], 5.0f);
    QCOMPARE(int(copy.mask()[0]), 1);
    QCOMPARE(int(copy.mask()[1]), 0);
    // Upper x bound of a 2-column source: 2 - 0.5 = 1.5, which is also why (5, 0) got mask 0.
    QCOMPARE(copy.x_upper(), 1.5f);

    const float* positions = map.data();
    const uint8_t* mask = map.mask();
    // Moving hands over the very buffers, fixed-point form included.
    Map moved(std::move(map));
    QVERIFY(moved.data() == positions);
    QVERIFY(moved.mask() == mask);
    QVERIFY(!moved.fixed_map1().empty());
    QCOMPARE(moved.rows(), 1);
    QCOMPARE(moved.cols(), 2);
}

void TestFusionMaps::identityAffineCopiesExtended_data()
{
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<bool>("offsetAtMargin");
    QTest::addColumn<int>("rowFrom"); // resampled (i, j) = extended (i + rowFrom, j + colFrom)
    QTest::addColumn<int>("colFrom");
    // The extended map is 3 + 2M rows by 4 + 2M columns and the resampled one grows by M along the
    // chosen axis only; offset 0 starts it at M on that axis (along x: columns 2..7 of 8), offset
    // M starts it at 0 (columns 0..5).
    const int m = 2;
    QTest::newRow("along x, offset 0") << true << false << m << m;
    QTest::newRow("along x, offset M") << true << true << m << 0;
    QTest::newRow("along y, offset 0") << false << false << m << m;
    QTest::newRow("along y, offset M") << false << true << 0 << m;
}

void TestFusionMaps::identityAffineCopiesExtended()
{
    QFETCH(bool, alongX);
    QFETCH(bool, offsetAtMargin);
    QFETCH(int, rowFrom);
    QFETCH(int, colFrom);
    const int m = 2;
    // Each row starts from a default-constructed global disparity state, so nothing an earlier row
    // or test left there carries over.
    fusion_disparity_state = DisparityState();
    RectifiedMap map(3, 4, 100, 100);
    map.set_extended_geometry(m, alongX, offsetAtMargin);
    QCOMPARE(map.extended_rows(), 3 + 2 * m);
    QCOMPARE(map.extended_cols(), 4 + 2 * m);
    QCOMPARE(map.shift_offset(), offsetAtMargin ? m : 0);
    fill_extended(map);
    map.apply_affine(kIdentity);

    QCOMPARE(map.resampled_rows(), alongX ? 3 : 3 + m);
    QCOMPARE(map.resampled_cols(), alongX ? 4 + m : 4);
    for (int i = 0; i < map.resampled_rows(); ++i) {
        for (int j = 0; j < map.resampled_cols(); ++j) {
            const float* got = map.resampled_map() + 2 * (i * map.resampled_cols() + j);
            QCOMPARE(got[0], j + colFrom + 0.25f);
            QCOMPARE(got[1], i + rowFrom + 0.5f);
            QCOMPARE(int(map.resampled_mask()[i * map.resampled_cols() + j]), 1);
        }
    }
    // At disparity 0 the map shows output pixel (r, c) at extended (r + M, c + M).
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(map.data()[2 * (r * 4 + c)], c + m + 0.25f);
            QCOMPARE(map.data()[2 * (r * 4 + c) + 1], r + m + 0.5f);
        }
    }
    // apply_affine leaves the fixed-point form built as well.
    QVERIFY(!map.fixed_map1().empty());
}

void TestFusionMaps::shiftCutsWindow_data()
{
    QTest::addColumn<bool>("alongX");
    QTest::addColumn<bool>("offsetAtMargin");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("rowMove"); // map (r, c) = extended (r + M + rowMove, c + M + colMove)
    QTest::addColumn<int>("colMove");
    // With a 2 x 3 map and M = 4 the window start along the axis is shift + shift_offset() held to
    // 0..M: offset M and shift -2 start at 2, i.e. M - 2; shift 54 at offset 0 stops at 4; shift 5
    // at offset M gives 9 and stops at M, no move.
    const int m = 4;
    QTest::newRow("along x, offset 0, +3") << true << false << 3 << 0 << 3;
    QTest::newRow("along x, offset M, -2") << true << true << -2 << 0 << -2;
    QTest::newRow("along y, offset 0, +1") << false << false << 1 << 1 << 0;
    QTest::newRow("along y, offset M, -1") << false << true << -1 << -1 << 0;
    QTest::newRow("beyond the margin stops at it") << true << false << m + 50 << 0 << m;
    QTest::newRow("below the window stops at 0") << true << true << -(m + 50) << 0 << -m;
    QTest::newRow("past the end stops at M") << false << true << 5 << 0 << 0;
}

void TestFusionMaps::shiftCutsWindow()
{
    QFETCH(bool, alongX);
    QFETCH(bool, offsetAtMargin);
    QFETCH(int, shift);
    QFETCH(int, rowMove);
    QFETCH(int, colMove);
    const int m = 4;
    fusion_disparity_state = DisparityState();
    RectifiedMap map(2, 3, 100, 100);
    map.set_extended_geometry(m, alongX, offsetAtMargin);
    fill_extended(map);
    map.apply_affine(kIdentity);
    map.shift(shift);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(map.data()[2 * (r * 3 + c)], c + m + colMove + 0.25f);
            QCOMPARE(map.data()[2 * (r * 3 + c) + 1], r + m + rowMove + 0.5f);
        }
    }
}

void TestFusionMaps::affineSamplesBilinearlyAndRepeatsEdge_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("tx");
    QTest::addColumn<float>("c");
    QTest::addColumn<float>("d");
    QTest::addColumn<float>("ty");
    QTest::newRow("fractional shift inside") << 1.f << 0.f << 0.25f << 0.f << 1.f << 0.5f;
    QTest::newRow("past right and bottom") << 1.f << 0.f << 1.75f << 0.f << 1.f << 1.5f;
    QTest::newRow("far outside top left") << 1.f << 0.f << -10.f << 0.f << 1.f << -20.f;
    QTest::newRow("swapped axes, scaled") << 0.f << 0.5f << 0.f << 1.5f << 0.f << -0.25f;
}

void TestFusionMaps::affineSamplesBilinearlyAndRepeatsEdge()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, tx);
    QFETCH(float, c);
    QFETCH(float, d);
    QFETCH(float, ty);
    const int m = 1;
    fusion_disparity_state = DisparityState();
    // A 2 x 2 map with M = 1: the extended map is 4 x 4 and the resampled one, along x, 2 rows by
    // 3 columns.
    RectifiedMap map(2, 2, 100, 100);
    map.set_extended_geometry(m, true, false);
    // A linear field (column, row): bilinear sampling reproduces it exactly,
    // and outside the map it repeats the edge element.
    float* ext = map.extended_map();
    for (int i = 0; i < map.extended_rows(); ++i) {
        for (int j = 0; j < map.extended_cols(); ++j) {
            ext[2 * (i * map.extended_cols() + j)] = float(j);
            ext[2 * (i * map.extended_cols() + j) + 1] = float(i);
        }
    }
    map.apply_affine(fusion_affine_t { a, b, tx, c, d, ty });
    for (int i = 0; i < map.resampled_rows(); ++i) {
        for (int j = 0; j < map.resampled_cols(); ++j) {
            // The expected position adds M because extended index 0 lies M before output index 0;
            // clamping to 0..cols-1 is the repeated edge, e.g. j = 2 with tx 1.75 gives 4.75, held
            // at 3.
            const double u = a * j + b * i + tx + m;
            const double v = c * j + d * i + ty + m;
            const float* got = map.resampled_map() + 2 * (i * map.resampled_cols() + j);
            QCOMPARE(double(got[0]), std::min(std::max(u, 0.0), double(map.extended_cols() - 1)));
            QCOMPARE(double(got[1]), std::min(std::max(v, 0.0), double(map.extended_rows() - 1)));
        }
    }
}

void TestFusionMaps::toFixedPoint()
{
    RectifiedMap map(1, 5, 10, 10);
    set_positions(map, { -1.0f, 0.5f, 2.53f, 100.0f, 9.0f, -0.0f, kNaN, 1.5f, 0.03125f, kNaN });
    Array3D<uint16_t, 2> out;
    // Positions get four fractional bits (x 16): 0.5 → 8, 2.53 → 40, 0.03125 → 1; negatives and
    // NaN give 0, and x stops at 80 (5 x 16) and y at 48 (3 x 16), as 9 and 100 show.
    map.to_fixed_point(out, 3, 5);
    QCOMPARE(out.rows(), 1);
    QCOMPARE(out.cols(), 5);
    QCOMPARE(std::vector<uint16_t>(out.data(), out.data() + 10),
        (std::vector<uint16_t> { 0, 8, 40, 48, 80, 0, 0, 24, 1, 0 }));

    // With a resampled map its size is written instead.
    map.set_extended_geometry(2, true, false);
    map.apply_affine(kIdentity);
    // M = 2 along x widens the resampled map to 5 + 2 = 7 columns, and that size is what the
    // output takes.
    map.to_fixed_point(out, 3, 5);
    QCOMPARE(out.rows(), 1);
    QCOMPARE(out.cols(), 7);
}

void TestFusionMaps::toGrey()
{
    const uint8_t rgb[9] = { 255, 0, 0, 0, 255, 0, 10, 200, 30 };
    Image<3> vl(1, 3);
    vl.assign(rgb);
    Image<1> grey;
    vl.to_grey(grey);
    QCOMPARE(grey.cols(), 3);
    // Pure red gives 76 and pure green 149, so green weighs about twice red; (10, 200, 30) lands
    // on 123.
    QCOMPARE(std::vector<uint8_t>(grey.data(), grey.data() + 3), (std::vector<uint8_t> { 76, 149, 123 }));
    QVERIFY(grey.mask() == nullptr);

    // The grey picture lies on the same grid and so keeps the mask.
    RectifiedMap map(1, 2, 1, 3);
    // (2, 0) picks the third pixel (10, 200, 30), whose grey is 123; (-0.5, 0) is off the source.
    set_positions(map, { 2, 0, -0.5f, 0 });
    map.shift(0);
    vl.remap(map);
    vl.to_grey(grey);
    QCOMPARE(grey.cols(), 2);
    QVERIFY(grey.mask() == map.mask());
    QCOMPARE(int(grey.data()[0]), 123);
}

QTEST_GUILESS_MAIN(TestFusionMaps)
#include "tst_fusion_maps.moc"
