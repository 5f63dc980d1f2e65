// Stereo rectification and the library's front end: the geometry against
// OpenCV's calibration module, the epipolar property of the maps, the
// distance table, the disparity range, the context's life and the manual
// alignment.

#include "fusion/disparitystate.h"
#include "fusion/fusionadjuster.h"
#include "fusion/fusionlib.h"
#include "fusion/rectifiedmap.h"
#include "fusion/rectify.h"
#include "testworkdir.h"

#include <QtTest>

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <functional>
#include <vector>

using namespace fusion;

namespace {

const fusion_affine_t kIdentity { 1, 0, 0, 0, 1, 0 };

// A pair with a small turn, the IR module beside the VL camera; kx and ky
// scale the baseline's x and y so that it can lie along either axis.
cali_result_t calibration(double ir_k1 = 0.02, double tx = -0.03, double ty = 0.002)
{
    cali_result_t k {};
    const double r[3] = { 0.004, -0.006, 0.002 };
    rodrigues_to_matrix(r, k.R);
    k.T[0] = tx;
    k.T[1] = ty;
    k.T[2] = 0.001;
    k.vl_focal = 1200;
    k.vl_cx = 643.1;
    k.vl_cy = 477.9;
    k.vl_width = 1280;
    k.vl_height = 960;
    k.ir_focal = 245;
    k.ir_k1 = ir_k1;
    k.ir_cx = 127.0;
    k.ir_cy = 96.4;
    k.ir_width = 256;
    k.ir_height = 192;
    return k;
}

cv::Matx33d matx(const double* m)
{
    return cv::Matx33d(m);
}

// Bilinear sample of a map of pairs at (column u, row v).
cv::Vec2d sample(const float* pairs, int rows, int cols, double u, double v)
{
    const int u0 = std::min(std::max(int(std::floor(u)), 0), cols - 2);
    const int v0 = std::min(std::max(int(std::floor(v)), 0), rows - 2);
    const double fu = u - u0;
    const double fv = v - v0;
    const auto at = [&](int r, int c) {
        const float* p = pairs + 2 * (size_t(r) * cols + c);
        return cv::Vec2d(p[0], p[1]);
    };
    return (1 - fu) * (1 - fv) * at(v0, u0) + fu * (1 - fv) * at(v0, u0 + 1) + (1 - fu) * fv * at(v0 + 1, u0)
        + fu * fv * at(v0 + 1, u0 + 1);
}

// The map position (column, row) whose entry is the source pixel p,
// by Newton steps on the bilinear map from a first guess.
cv::Vec2d invert(const float* pairs, int rows, int cols, cv::Vec2d p, cv::Vec2d guess)
{
    cv::Vec2d q = guess;
    for (int i = 0; i < 30; ++i) {
        const cv::Vec2d m = sample(pairs, rows, cols, q[0], q[1]);
        const cv::Vec2d du
            = sample(pairs, rows, cols, q[0] + 0.5, q[1]) - sample(pairs, rows, cols, q[0] - 0.5, q[1]);
        const cv::Vec2d dv
            = sample(pairs, rows, cols, q[0], q[1] + 0.5) - sample(pairs, rows, cols, q[0], q[1] - 0.5);
        const cv::Matx22d J(du[0], dv[0], du[1], dv[1]);
        const cv::Vec2d step = J.inv() * cv::Vec2d(p[0] - m[0], p[1] - m[1]);
        q += step;
    }
    return q;
}

std::vector<uint8_t> ramp(int n, int channels)
{
    std::vector<uint8_t> v(size_t(n) * channels);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = uint8_t((i * 7) % 251);
    }
    return v;
}

} // namespace

class TestFusionRectify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { workdir_ = thermiqa_test::enter_temp_workdir(); }
    void cleanup() { fusion_release(); }

    void rodriguesAgainstOpenCv_data();
    void rodriguesAgainstOpenCv();
    void undistortAgainstOpenCv_data();
    void undistortAgainstOpenCv();
    void rotationsRectifyTheBaseline_data();
    void rotationsRectifyTheBaseline();
    void outputCameraFromOpenCvEdges_data();
    void outputCameraFromOpenCvEdges();
    void mapsAgainstInitUndistortRectifyMap();
    void epipolarProperty_data();
    void epipolarProperty();
    void distanceTable_data();
    void distanceTable();
    void disparityIsClamped();
    void longBaselineMapHoldsWhatTheTableReaches();
    void rescaleKeepsTheCentredPicture_data();
    void rescaleKeepsTheCentredPicture();
    void contextLife();
    void modeNumbersOutsideTheFourKeepTheMode_data();
    void modeNumbersOutsideTheFourKeepTheMode();
    void reusedMapsGiveTheSamePicture();
    void initOverALiveContextKeepsEachStateWithItsMaps();
    void keptRastersFollowTheirSources();
    void adjuster();
    void calibrationChecks_data();
    void calibrationChecks();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestFusionRectify::rodriguesAgainstOpenCv_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0;
    QTest::newRow("small") << 0.004 << -0.006 << 0.002;
    QTest::newRow("one radian") << 0.6 << 0.0 << -0.8;
    QTest::newRow("beyond 90 degrees") << 1.2 << 1.5 << 0.3; // |r| = 1.94
    QTest::newRow("near a half turn") << 0.0 << 2.9 << 0.5;
}

void TestFusionRectify::rodriguesAgainstOpenCv()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const double r[3] = { x, y, z };
    double m[9];
    rodrigues_to_matrix(r, m);
    cv::Matx33d expected;
    cv::Rodrigues(cv::Vec3d(x, y, z), expected);
    QVERIFY2(cv::norm(matx(m) - expected, cv::NORM_INF) < 1e-12, "to matrix");

    double back[3];
    rodrigues_from_matrix(m, back);
    cv::Vec3d oracle;
    cv::Rodrigues(expected, oracle);
    QVERIFY2(cv::norm(cv::Vec3d(back[0], back[1], back[2]) - oracle, cv::NORM_INF) < 1e-6,
        qPrintable(QStringLiteral("from matrix: %1 %2 %3").arg(back[0]).arg(back[1]).arg(back[2])));
}

void TestFusionRectify::undistortAgainstOpenCv_data()
{
    QTest::addColumn<double>("k1");
    QTest::newRow("barrel") << -0.08;
    QTest::newRow("pincushion") << 0.05;
    QTest::newRow("threshold") << 1e-6;
}

void TestFusionRectify::undistortAgainstOpenCv()
{
    QFETCH(double, k1);
    const std::vector<cv::Point2d> points { { 0.0, 0.0 }, { 0.3, -0.2 }, { -0.5, 0.4 }, { 0.6, 0.45 } };
    std::vector<cv::Point2d> oracle;
    cv::undistortPoints(points, oracle, cv::Matx33d::eye(), cv::Vec4d(k1, 0, 0, 0), cv::noArray(),
        cv::noArray(), cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-14));
    for (size_t i = 0; i < points.size(); ++i) {
        double u = 0;
        double v = 0;
        undistort_point(k1, points[i].x, points[i].y, u, v);
        QVERIFY(std::fabs(u - oracle[i].x) < 1e-9 && std::fabs(v - oracle[i].y) < 1e-9);
    }
}

void TestFusionRectify::rotationsRectifyTheBaseline_data()
{
    QTest::addColumn<double>("tx");
    QTest::addColumn<double>("ty");
    QTest::addColumn<bool>("along_x");
    QTest::newRow("left") << -0.03 << 0.002 << true;
    QTest::newRow("right") << 0.03 << -0.004 << true;
    QTest::newRow("below") << 0.001 << 0.04 << false;
    QTest::newRow("diagonal counts as along y") << 0.02 << 0.02 << false;
}

void TestFusionRectify::rotationsRectifyTheBaseline()
{
    QFETCH(double, tx);
    QFETCH(double, ty);
    QFETCH(bool, along_x);
    cali_result_t k = calibration(0.0, tx, ty);
    if (tx == ty) {
        // Exactly diagonal after the half turn: no turn at all.
        const double none[3] = { 0, 0, 0 };
        rodrigues_to_matrix(none, k.R);
        k.T[2] = 0;
    }
    double vl[9];
    double ir[9];
    QCOMPARE(rectify_rotations(k.R, k.T, vl, ir), along_x);
    // Both rectified frames share their orientation (ir R vl^T = I) and the
    // baseline lies along one rectified axis.
    const cv::Matx33d shared = matx(ir) * matx(k.R) * matx(vl).t();
    QVERIFY(cv::norm(shared - cv::Matx33d::eye(), cv::NORM_INF) < 1e-12);
    const cv::Vec3d baseline = matx(ir) * cv::Vec3d(k.T[0], k.T[1], k.T[2]);
    const double across
        = along_x ? std::hypot(baseline[1], baseline[2]) : std::hypot(baseline[0], baseline[2]);
    QVERIFY(across < 1e-12);
    // Each camera turns by half the pair's rotation: the turn between the two
    // rectifying rotations is the pair's, the turn of rectified VL into
    // rectified IR none, as cv::Rodrigues says.
    cv::Vec3d r_pair;
    cv::Rodrigues(matx(k.R), r_pair);
    cv::Vec3d r_between;
    cv::Rodrigues(matx(ir).t() * matx(vl), r_between);
    QVERIFY(cv::norm(r_between - r_pair) < 1e-9);
    // The common frame is the half turn back (cv::Rodrigues of -r / 2)
    // followed by a frame whose across-baseline axis has no depth part.
    cv::Matx33d half_back;
    cv::Rodrigues(-r_pair / 2, half_back);
    const cv::Matx33d rect = matx(vl) * half_back;
    QVERIFY(std::fabs(along_x ? rect(1, 2) : rect(0, 2)) < 1e-12);
}

void TestFusionRectify::outputCameraFromOpenCvEdges_data()
{
    QTest::addColumn<double>("ir_k1");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<double>("centre_px");
    QTest::newRow("corners, wide output") << 0.0 << 1080 << 1800 << true << 0.5;
    QTest::newRow("corners, tall output") << 0.0 << 1080 << 1000 << true << 0.5;
    // The fixed-step edge search ends near the extreme of a bent edge.
    QTest::newRow("edge search, barrel") << -0.06 << 480 << 640 << true << 2.0;
    // Pincushion edges bend outwards at the corners, where the search runs
    // on past the edge's end: the area found lies inside the true one.
    QTest::newRow("edge search, pincushion") << 0.02 << 1080 << 1440 << false << 0.0;
}

// The common area from OpenCV: every edge pixel of both pictures
// undistorted into rectified coordinates; the output camera fits it.
void TestFusionRectify::outputCameraFromOpenCvEdges()
{
    QFETCH(double, ir_k1);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, exact);
    QFETCH(double, centre_px);
    const cali_result_t k = calibration(ir_k1);
    rectify_geometry_t g {};
    rectify_geometry(480, 640, 192, 256, rows, cols, k, 0.2f, 4.0f, g);

    double x_min = -1e9, x_max = 1e9, y_min = -1e9, y_max = 1e9;
    for (const camera_t* c : { &g.vl, &g.ir }) {
        const double* rot = c == &g.vl ? g.vl_rotation : g.ir_rotation;
        const cv::Matx33d K(c->f, 0, c->cx, 0, c->f, c->cy, 0, 0, 1);
        const auto edge = [&](bool horizontal, double fixed) {
            std::vector<cv::Point2d> px;
            const double length = horizontal ? c->width : c->height;
            for (double t = -0.5; t <= length - 0.5; t += 0.05) {
                px.emplace_back(horizontal ? t : fixed, horizontal ? fixed : t);
            }
            std::vector<cv::Point2d> out;
            cv::undistortPoints(px, out, K, cv::Vec4d(c->k1, 0, 0, 0), matx(rot), cv::noArray(),
                cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-14));
            return out;
        };
        for (const cv::Point2d& p : edge(true, -0.5))
            y_min = std::max(y_min, p.y);
        for (const cv::Point2d& p : edge(true, c->height - 0.5))
            y_max = std::min(y_max, p.y);
        for (const cv::Point2d& p : edge(false, -0.5))
            x_min = std::max(x_min, p.x);
        for (const cv::Point2d& p : edge(false, c->width - 0.5))
            x_max = std::min(x_max, p.x);
    }
    const double aspect = double(cols) / rows;
    if (aspect > (x_max - x_min) / (y_max - y_min)) {
        y_min = (y_min + y_max) / 2 - (x_max - x_min) / (2 * aspect);
    } else {
        const double centre = (x_min + x_max) / 2;
        const double half = (y_max - y_min) * aspect / 2;
        x_min = centre - half;
        x_max = centre + half;
    }
    const double f = cols / (x_max - x_min);
    const QString seen = QStringLiteral("f %1 against %2").arg(g.out.f).arg(f);
    if (!exact) {
        QVERIFY2(g.out.f >= f, qPrintable(seen));
        return;
    }
    // Within two thousandths of the focal length; the centre within centre_px.
    QVERIFY2(std::fabs(g.out.f - f) < 2e-3 * f, qPrintable(seen));
    QVERIFY2(std::fabs(g.out.cx - (-x_min * f - 0.5)) < centre_px,
        qPrintable(QStringLiteral("cx %1 against %2").arg(g.out.cx).arg(-x_min * f - 0.5)));
    QVERIFY2(std::fabs(g.out.cy - (-y_min * f - 0.5)) < centre_px,
        qPrintable(QStringLiteral("cy %1 against %2").arg(g.out.cy).arg(-y_min * f - 0.5)));
}

void TestFusionRectify::mapsAgainstInitUndistortRectifyMap()
{
    const cali_result_t k = calibration();
    const int rows = 240;
    const int cols = 320;
    RectifiedMap vl_map(rows, cols, 480, 640);
    RectifiedMap ir_map(rows, cols, 192, 256);
    float table[200];
    rectify_stereo(480, 640, 192, 256, &k, &kIdentity, 0.2f, 4.0f, table, 200, vl_map, ir_map);
    rectify_geometry_t g {};
    rectify_geometry(480, 640, 192, 256, rows, cols, k, 0.2f, 4.0f, g);
    const cv::Matx33d P(g.out.f, 0, g.out.cx, 0, g.out.f, g.out.cy, 0, 0, 1);

    const auto compare = [&](const camera_t& c, const double* rot, const float* ours, int map_rows,
                             int map_cols, int margin) {
        const cv::Matx33d K(c.f, 0, c.cx, 0, c.f, c.cy, 0, 0, 1);
        // The map of a shifted principal point covers the margin too.
        const cv::Matx33d Pm(g.out.f, 0, g.out.cx + margin, 0, g.out.f, g.out.cy + margin, 0, 0, 1);
        cv::Mat mx;
        cv::Mat my;
        cv::initUndistortRectifyMap(K, cv::Vec4d(c.k1, 0, 0, 0), matx(rot), margin ? Pm : P,
            cv::Size(map_cols, map_rows), CV_32FC1, mx, my);
        double worst = 0;
        for (int i = 0; i < map_rows; ++i) {
            for (int j = 0; j < map_cols; ++j) {
                const float* p = ours + 2 * (size_t(i) * map_cols + j);
                worst = std::max(worst, double(std::fabs(p[0] - mx.at<float>(i, j))));
                worst = std::max(worst, double(std::fabs(p[1] - my.at<float>(i, j))));
            }
        }
        return worst;
    };
    QVERIFY(compare(g.ir, g.ir_rotation, ir_map.data(), rows, cols, 0) < 1e-3);
    QVERIFY(compare(g.vl, g.vl_rotation, vl_map.extended_map(), vl_map.extended_rows(),
                vl_map.extended_cols(), vl_map.margin())
        < 1e-3);
}

void TestFusionRectify::epipolarProperty_data()
{
    QTest::addColumn<double>("tx");
    QTest::addColumn<double>("ty");
    QTest::addColumn<double>("depth");
    QTest::newRow("left, near") << -0.03 << 0.002 << 0.4;
    QTest::newRow("left, far") << -0.03 << 0.002 << 3.0;
    QTest::newRow("right") << 0.025 << 0.001 << 1.0;
}

// Points of one rectified depth land on one row of both rectified pictures,
// fB / depth columns apart.
void TestFusionRectify::epipolarProperty()
{
    QFETCH(double, tx);
    QFETCH(double, ty);
    QFETCH(double, depth);
    const cali_result_t k = calibration(0.02, tx, ty);
    const int rows = 270;
    const int cols = 360;
    RectifiedMap vl_map(rows, cols, 480, 640);
    RectifiedMap ir_map(rows, cols, 192, 256);
    float table[200];
    rectify_stereo(480, 640, 192, 256, &k, &kIdentity, 0.2f, 4.0f, table, 200, vl_map, ir_map);
    rectify_geometry_t g {};
    rectify_geometry(480, 640, 192, 256, rows, cols, k, 0.2f, 4.0f, g);
    const double disparity = fusion_disparity_state.fB / depth;
    const int m = vl_map.margin();

    for (const cv::Point2d& at :
        { cv::Point2d(-0.2, -0.1), cv::Point2d(0.0, 0.0), cv::Point2d(0.15, 0.12) }) {
        // A point in the rectified frame of the VL camera.
        const cv::Vec3d rect(at.x * depth, at.y * depth, depth);
        const cv::Vec3d in_vl = matx(g.vl_rotation).t() * rect;
        const cv::Vec3d in_ir = matx(k.R) * in_vl + cv::Vec3d(k.T[0], k.T[1], k.T[2]);
        const auto pixel = [](const camera_t& c, const cv::Vec3d& p) {
            const double x = p[0] / p[2];
            const double y = p[1] / p[2];
            const double s = 1 + c.k1 * (x * x + y * y);
            return cv::Vec2d(s * x * c.f + c.cx, s * y * c.f + c.cy);
        };
        const cv::Vec2d guess(g.out.f * at.x + g.out.cx, g.out.f * at.y + g.out.cy);
        const cv::Vec2d on_vl = invert(vl_map.extended_map(), vl_map.extended_rows(), vl_map.extended_cols(),
                                    pixel(g.vl, in_vl), guess + cv::Vec2d(m, m))
            - cv::Vec2d(m, m);
        const cv::Vec2d on_ir = invert(ir_map.data(), rows, cols, pixel(g.ir, in_ir), guess);
        QVERIFY2(std::fabs(on_vl[1] - on_ir[1]) < 0.5,
            qPrintable(QStringLiteral("rows %1 and %2").arg(on_vl[1]).arg(on_ir[1])));
        // The VL map registers by showing VL position c - d at column c for a
        // positive T.x, c + d otherwise.
        const double apart = tx > 0 ? on_ir[0] - on_vl[0] : on_vl[0] - on_ir[0];
        QVERIFY2(std::fabs(apart - disparity) < 0.5,
            qPrintable(QStringLiteral("%1 columns apart, %2 expected").arg(apart).arg(disparity)));
    }
}

void TestFusionRectify::distanceTable_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<float>("min_distance");
    QTest::addColumn<float>("max_distance");
    QTest::newRow("whole range") << 200 << 0.2f << 4.0f;
    QTest::newRow("capacity below the range") << 20 << 0.2f << 4.0f;
    QTest::newRow("capacity 1") << 1 << 0.2f << 4.0f;
    QTest::newRow("one disparity") << 200 << 2.0f << 2.0f;
}

void TestFusionRectify::distanceTable()
{
    QFETCH(int, capacity);
    QFETCH(float, min_distance);
    QFETCH(float, max_distance);
    const cali_result_t k = calibration();
    std::vector<float> table(size_t(capacity) + 1, -1.0f);
    const int n = fusion_init(
        480, 640, 192, 256, 540, 720, &k, &kIdentity, min_distance, max_distance, table.data(), capacity);
    const int lo = fusion_min_disparity();
    const int hi = fusion_max_disparity();
    const double fB = fusion_disparity_state.fB;
    QCOMPARE(lo, int(std::lround(fB / max_distance)));
    QCOMPARE(hi, int(std::lround(fB / min_distance)));
    QCOMPARE(n, std::min(capacity, hi - lo + 1));
    QCOMPARE(table[0], max_distance);
    for (int i = 1; i < n; ++i) {
        QCOMPARE(table[size_t(i)], float(fB / (lo + i)));
        QVERIFY(table[size_t(i)] < table[size_t(i) - 1]);
    }
    QCOMPARE(table[size_t(n)], -1.0f); // nothing past the length
}

void TestFusionRectify::disparityIsClamped()
{
    const cali_result_t k = calibration();
    float table[200];
    fusion_init(480, 640, 192, 256, 540, 720, &k, &kIdentity, 0.2f, 4.0f, table, 200);
    const double fB = fusion_disparity_state.fB;
    const int lo = fusion_min_disparity();
    const int hi = fusion_max_disparity();
    QCOMPARE(fusion_disparity_state.current, lo); // a new context starts at the minimum
    QCOMPARE(fusion_set_disparity(lo - 5), fB / lo);
    QCOMPARE(fusion_disparity_state.current, lo);
    QCOMPARE(fusion_set_disparity(hi + 100), fB / hi);
    QCOMPARE(fusion_set_disparity(lo + 3), fB / (lo + 3));
    QCOMPARE(fusion_disparity_state.current, lo + 3);
    fusion_release();
    // The range outlives the context.
    QCOMPARE(fusion_min_disparity(), lo);
    QCOMPARE(fusion_max_disparity(), hi);
}

// A 66 mm baseline needs more disparities than a table of 200 entries
// reaches: the map is built for those the table reaches, a larger request
// stops at the table's last one, and the picture there is the one a map of
// the whole range gives.
void TestFusionRectify::longBaselineMapHoldsWhatTheTableReaches()
{
    const cali_result_t k = calibration(0.02, -0.066);
    std::vector<uint8_t> vl = ramp(480 * 640, 3);
    std::vector<uint8_t> ir = ramp(192 * 256, 1);
    std::vector<float> table(1000);
    const auto render = [&](int capacity, int disparity) {
        std::vector<fusion_pixel_t> out(540 * 720);
        fusion_init(480, 640, 192, 256, 540, 720, &k, &kIdentity, 0.2f, 4.0f, table.data(), capacity);
        fusion_set_mode(0);
        const double distance = fusion_set_disparity(disparity);
        fusion_process(vl.data(), ir.data(), nullptr, out.data());
        return std::make_pair(distance, out);
    };
    const auto whole = render(1000, 0);
    const int lo = fusion_min_disparity();
    const int hi = fusion_max_disparity();
    const double fB = fusion_disparity_state.fB;
    QVERIFY2(hi - lo + 1 > 200, qPrintable(QStringLiteral("%1..%2").arg(lo).arg(hi)));
    QCOMPARE(fusion_disparity_state.margin, hi + 10);
    const int last = lo + 199;
    const auto at_last = render(1000, last);

    const auto beyond = render(200, hi);
    QCOMPARE(fusion_min_disparity(), lo);
    QCOMPARE(fusion_max_disparity(), hi); // the range itself is the calibration's
    QCOMPARE(fusion_disparity_state.margin, last + 10);
    QCOMPARE(fusion_disparity_state.current, last);
    QCOMPARE(beyond.first, fB / last);
    QCOMPARE(table[199], float(fB / last));
    QVERIFY(std::memcmp(beyond.second.data(), at_last.second.data(), at_last.second.size() * 4) == 0);
    QVERIFY(std::memcmp(beyond.second.data(), whole.second.data(), whole.second.size() * 4) != 0);
    fusion_release();
}

void TestFusionRectify::rescaleKeepsTheCentredPicture_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("same aspect") << 320.0 << 240.0;
    QTest::newRow("narrower") << 480.0 << 480.0;
    QTest::newRow("wider") << 1280.0 << 720.0;
}

// A direction keeps its place in the part of the rescaled picture that
// shows the calibrated one.
void TestFusionRectify::rescaleKeepsTheCentredPicture()
{
    QFETCH(double, width);
    QFETCH(double, height);
    camera_t c { 800, 0, 639.5, 479.5, 960, 1280 };
    const camera_t before = c;
    camera_rescale(width, height, c);
    const double s = std::min(width / 1280, height / 960);
    const double ox = (width - 1280 * s) / 2;
    const double oy = (height - 960 * s) / 2;
    for (const cv::Point2d& d : { cv::Point2d(0, 0), cv::Point2d(0.3, -0.2) }) {
        const double u0 = d.x * before.f + before.cx;
        const double v0 = d.y * before.f + before.cy;
        // Pixel edges scale: (u + 0.5) s - 0.5, plus the centring offset.
        QVERIFY(std::fabs(d.x * c.f + c.cx - ((u0 + 0.5) * s - 0.5 + ox)) < 1e-9);
        QVERIFY(std::fabs(d.y * c.f + c.cy - ((v0 + 0.5) * s - 0.5 + oy)) < 1e-9);
    }
    QCOMPARE(c.width, width);
    QCOMPARE(c.height, height);
}

void TestFusionRectify::contextLife()
{
    fusion_release(); // none yet: nothing happens
    fusion_release();
    char version[8] = "xxxxxxx";
    fusion_version(version);
    QCOMPARE(QByteArray(version, 4), QByteArray("3.0\0", 4));
    QCOMPARE(version[4], 'x');

    const uint8_t red[768] = { 255 };
    fusion_add_palette("OWN", red);
    const cali_result_t k = calibration();
    float table[200];
    fusion_init(48, 64, 24, 32, 30, 40, &k, &kIdentity, 0.2f, 4.0f, table, 200);
    fusion_init(48, 64, 24, 32, 30, 40, &k, &kIdentity, 0.2f, 4.0f, table, 200); // replaces it
    // The palette added before both contexts still colours grey 0.
    fusion_set_mode(1);
    fusion_set_palette("OWN");
    std::vector<uint8_t> vl = ramp(48 * 64, 3);
    std::vector<uint8_t> ir(24 * 32, 0);
    std::vector<fusion_pixel_t> out(30 * 40);
    fusion_process(vl.data(), ir.data(), nullptr, out.data());
    const fusion_pixel_t centre = out[15 * 40 + 20];
    QCOMPARE(int(centre.red), 255);
    QCOMPARE(int(centre.alpha), 255);
    fusion_release();
    fusion_release();
}

void TestFusionRectify::modeNumbersOutsideTheFourKeepTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestFusionRectify::modeNumbersOutsideTheFourKeepTheMode()
{
    QFETCH(int, mode);
    const cali_result_t k = calibration();
    float table[200];
    fusion_init(48, 64, 24, 32, 30, 40, &k, &kIdentity, 0.2f, 4.0f, table, 200);
    std::vector<uint8_t> vl = ramp(48 * 64, 3);
    std::vector<uint8_t> ir = ramp(24 * 32, 1);
    std::vector<fusion_pixel_t> before(30 * 40);
    std::vector<fusion_pixel_t> after(30 * 40);
    fusion_set_mode(2);
    fusion_set_weight(40);
    fusion_process(vl.data(), ir.data(), nullptr, before.data());
    fusion_set_mode(mode);
    fusion_process(vl.data(), ir.data(), nullptr, after.data());
    QVERIFY(std::memcmp(before.data(), after.data(), before.size() * 4) == 0);
    // A real mode number does start again from the defaults (weight 128).
    fusion_set_mode(2);
    fusion_process(vl.data(), ir.data(), nullptr, after.data());
    QVERIFY(std::memcmp(before.data(), after.data(), before.size() * 4) != 0);
}

// A context made again from the same inputs takes over the retired maps:
// its pictures are those of a context computed afresh.
void TestFusionRectify::reusedMapsGiveTheSamePicture()
{
    const cali_result_t k = calibration();
    std::vector<uint8_t> vl = ramp(480 * 640, 3);
    std::vector<uint8_t> ir = ramp(192 * 256, 1);
    float table[200];
    const auto render = [&](int disparity) {
        std::vector<fusion_pixel_t> out(270 * 360);
        fusion_init(480, 640, 192, 256, 270, 360, &k, &kIdentity, 0.2f, 4.0f, table, 200);
        fusion_set_mode(0);
        fusion_set_disparity(disparity);
        fusion_process(vl.data(), ir.data(), nullptr, out.data());
        fusion_release();
        return out;
    };
    const std::vector<fusion_pixel_t> first = render(20);
    const std::vector<fusion_pixel_t> other = render(30);
    const std::vector<fusion_pixel_t> again = render(20);
    QVERIFY(std::memcmp(first.data(), again.data(), first.size() * 4) == 0);
    QVERIFY(std::memcmp(first.data(), other.data(), first.size() * 4) != 0);
    // A calibration that differs in one value computes its own maps.
    cali_result_t moved = k;
    moved.T[1] += 0.004;
    fusion_init(480, 640, 192, 256, 270, 360, &moved, &kIdentity, 0.2f, 4.0f, table, 200);
    std::vector<fusion_pixel_t> shifted(270 * 360);
    fusion_set_mode(0);
    fusion_set_disparity(20);
    fusion_process(vl.data(), ir.data(), nullptr, shifted.data());
    QVERIFY(std::memcmp(first.data(), shifted.data(), first.size() * 4) != 0);
}

// fusion_init over a live context retires it with its own disparity state:
// made again from the same inputs, it reports its own range, not that of
// the context that replaced it.
void TestFusionRectify::initOverALiveContextKeepsEachStateWithItsMaps()
{
    const cali_result_t a = calibration();
    const cali_result_t c = calibration(0.02, -0.015);
    float table[200];
    const int n_a = fusion_init(480, 640, 192, 256, 540, 720, &a, &kIdentity, 0.2f, 4.0f, table, 200);
    const int lo_a = fusion_min_disparity();
    const int hi_a = fusion_max_disparity();
    const std::vector<float> table_a(table, table + n_a);
    fusion_init(48, 64, 24, 32, 30, 40, &c, &kIdentity, 0.2f, 4.0f, table, 200); // no release between
    const int lo_c = fusion_min_disparity();
    const int hi_c = fusion_max_disparity();
    QVERIFY(lo_c != lo_a && hi_c != hi_a);
    const int n_again = fusion_init(480, 640, 192, 256, 540, 720, &a, &kIdentity, 0.2f, 4.0f, table, 200);
    QCOMPARE(fusion_min_disparity(), lo_a);
    QCOMPARE(fusion_max_disparity(), hi_a);
    QCOMPARE(fusion_disparity_state.current, lo_a);
    QCOMPARE(n_again, n_a);
    QCOMPARE(std::vector<float>(table, table + n_again), table_a);
    QCOMPARE(fusion_set_disparity(hi_a + 1), fusion_disparity_state.fB / hi_a);
    fusion_release();
}

// A context that takes over the retired maps keeps their remapped pictures
// too; each render from changed inputs must still equal one made afresh
// (a table capacity of its own makes the maps again).
void TestFusionRectify::keptRastersFollowTheirSources()
{
    const cali_result_t k = calibration();
    std::vector<uint8_t> vl = ramp(480 * 640, 3);
    std::vector<uint8_t> ir = ramp(192 * 256, 1);
    std::vector<uint16_t> temp(192 * 256, 2000);
    float table[200];
    int disparity = 20;
    const auto render = [&](int capacity) {
        std::vector<fusion_pixel_t> out(270 * 360);
        fusion_init(480, 640, 192, 256, 270, 360, &k, &kIdentity, 0.2f, 4.0f, table, capacity);
        fusion_set_mode(2);
        fusion_set_palette("YP0300"); // not grey, so the window shows
        fusion_set_disparity(disparity);
        fusion_enable_temperature_window(true);
        fusion_set_temperature_window(1000, 3000);
        fusion_process(vl.data(), ir.data(), temp.data(), out.data());
        fusion_release();
        return out;
    };
    const std::vector<std::function<void()>> changes {
        [&] { std::fill(vl.begin() + 200000, vl.begin() + 300000, uint8_t(250)); },
        [&] { std::fill(ir.begin() + 10000, ir.begin() + 20000, uint8_t(3)); },
        [&] { std::fill(temp.begin() + 10000, temp.begin() + 20000, uint16_t(3001)); },
        [&] { disparity = 30; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        const std::vector<fusion_pixel_t> before = render(200);
        changes[i]();
        const std::vector<fusion_pixel_t> kept = render(200);
        const std::vector<fusion_pixel_t> fresh = render(199);
        QVERIFY2(
            std::memcmp(kept.data(), fresh.data(), kept.size() * 4) == 0, qPrintable(QString::number(i)));
        QVERIFY2(
            std::memcmp(kept.data(), before.data(), kept.size() * 4) != 0, qPrintable(QString::number(i)));
    }
}

void TestFusionRectify::adjuster()
{
    const cali_result_t k = calibration();
    float table[200];
    fusion_init(48, 64, 24, 32, 30, 40, &k, &kIdentity, 0.2f, 4.0f, table, 200);
    std::vector<uint8_t> vl = ramp(48 * 64, 3);
    std::vector<uint8_t> ir = ramp(24 * 32, 1);
    std::vector<fusion_pixel_t> out(30 * 40, fusion_pixel_t { 1, 2, 3, 4 });
    fusion_set_disparity(fusion_min_disparity() + 4);
    QCOMPARE(fusion_adjust_run(vl.data(), ir.data(), out.data()), 0.0f);
    QCOMPARE(fusion_disparity_state.current, fusion_min_disparity());
    QVERIFY(std::all_of(out.begin(), out.end(), [](fusion_pixel_t p) { return p.alpha == 255; }));

    fusion_adjust_rotate(3.0f, out.data());
    const float* once = fusion_adjust_affine();
    const std::vector<float> after_once(once, once + 6);
    fusion_adjust_rotate(3.0f, out.data());
    const float* twice = fusion_adjust_affine();
    for (int i = 0; i < 6; ++i) {
        QVERIFY(std::fabs(twice[i] - after_once[size_t(i)]) < 1e-4f);
    }
    QVERIFY(std::fabs(std::asin(twice[3]) / 0.017453294 - 3.0) < 1e-3);

    // The move, seen on an adjuster of its own before any recentring.
    RectifiedMap vl_map(30, 40, 48, 64);
    RectifiedMap ir_map(30, 40, 24, 32);
    rectify_stereo(48, 64, 24, 32, &k, &kIdentity, 0.2f, 4.0f, table, 200, vl_map, ir_map);
    FusionAdjuster own(48, 64, 24, 32, &vl_map, &ir_map, kIdentity);
    own.translate(2, 3, nullptr);
    QCOMPARE(own.affine().tx, -2.0f);
    QCOMPARE(own.affine().ty, 3.0f);
}

void TestFusionRectify::calibrationChecks_data()
{
    QTest::addColumn<int>("field"); // index of the double to change, -1 none
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    const auto row = [](const char* name, int field, double value, fusion_calibration_e e) {
        QTest::newRow(name) << field << value << int(e);
    };
    row("usable", -1, 0, fusion_calibration_e::Usable);
    row("translation in millimetres", 9, -30.0, fusion_calibration_e::DisparityTooLarge);
    // 27 to 530 pixels at this output, beyond the cap, but the table reaches
    // only 27 to 226.
    row("75 mm baseline", 9, -0.075, fusion_calibration_e::Usable);
    // Its minimum alone (520 pixels) is past what the map holds.
    row("1.5 m baseline", 9, -1.5, fusion_calibration_e::DisparityTooLarge);
    row("VL focal length 0", 12, 0.0, fusion_calibration_e::BadFocalLength);
    row("IR focal length negative", 13, -245.0, fusion_calibration_e::BadFocalLength);
    row("not a number", 4, std::nan(""), fusion_calibration_e::NotFinite);
    row("infinite", 16, HUGE_VAL, fusion_calibration_e::NotFinite);
    row("calibration width 0", 20, 0.0, fusion_calibration_e::BadPictureSize);
    row("not a rotation", 0, 3.0, fusion_calibration_e::NotARotation);
    row("principal point far outside", 18, 5000.0, fusion_calibration_e::NoCommonArea);
}

void TestFusionRectify::calibrationChecks()
{
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(int, expected);
    cali_result_t k = calibration();
    if (field >= 0) {
        (&k.R[0])[field] = value;
    }
    QCOMPARE(int(fusion_check_calibration(&k, 480, 640, 192, 256, 1080, 1440, 0.2f, 4.0f, 200)), expected);
    cali_result_t none = calibration();
    none.T[0] = none.T[1] = none.T[2] = 0;
    QCOMPARE(fusion_check_calibration(&none, 480, 640, 192, 256, 1080, 1440, 0.2f, 4.0f, 200),
        fusion_calibration_e::NoBaseline);
}

QTEST_GUILESS_MAIN(TestFusionRectify)
#include "tst_fusion_rectify.moc"
