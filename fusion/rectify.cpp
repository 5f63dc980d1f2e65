/*
 * Turns a calibration of the VL and IR cameras into a rectification. Each camera is rescaled to
 * its picture size, and the calibrated rotation and translation give one rectifying rotation per
 * camera. The overlap of both rectified pictures, fitted to the output aspect, defines an
 * undistorted output camera and the disparity range. rectify_stereo writes these into the shared
 * disparity state, fills the distance table, builds the IR map and the extended VL map by
 * projecting each output ray into a camera, and then resamples the VL map. select_disparity and
 * cut_disparity_window later move the VL map to a chosen disparity through that same state.
 */
#include "rectify.h"

#include "disparitystate.h"
#include "rectifiedmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fusion {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void mat_mul(const mat3_t a, const mat3_t b, mat3_t out)
{
    // The result goes to a local first, so out may be the same array as a or b.
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
        }
    }
    std::copy(r, r + 9, out);
}

void transpose(const mat3_t a, mat3_t out)
{
    // As in mat_mul, out may be the same array as a.
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * j + i] = a[3 * i + j];
        }
    }
    std::copy(r, r + 9, out);
}

void mat_vec(const mat3_t a, const double* v, double* out)
{
    // The inputs are read before anything is written, so out may be v.
    const double x = v[0];
    const double y = v[1];
    const double z = v[2];
    out[0] = a[0] * x + a[1] * y + a[2] * z;
    out[1] = a[3] * x + a[4] * y + a[5] * z;
    out[2] = a[6] * x + a[7] * y + a[8] * z;
}

double norm(const double* v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void normalise(double* v)
{
    const double n = norm(v);
    // A zero vector is left unchanged rather than divided by zero.
    if (n > 0.0) {
        v[0] /= n;
        v[1] /= n;
        v[2] /= n;
    }
}

// The larger of two values, a NaN on one side giving the other.
double larger(double a, double b)
{
    if (std::isnan(a)) {
        return b;
    }
    if (std::isnan(b)) {
        return a;
    }
    return std::max(a, b);
}

double smaller(double a, double b)
{
    if (std::isnan(a)) {
        return b;
    }
    if (std::isnan(b)) {
        return a;
    }
    return std::min(a, b);
}

// Pixel position of a direction given in a camera's own coordinates; NaN
// for a direction that does not point in front of the camera.
void project(const camera_t& c, const double* p, float& col, float& row)
{
    // The test is written as !(z > 0) so that a NaN depth is rejected as well as zero and negative
    // ones.
    if (!(p[2] > 0.0)) {
        col = static_cast<float>(kNaN);
        row = static_cast<float>(kNaN);
        return;
    }
    const double x = p[0] / p[2];
    const double y = p[1] / p[2];
    const double s = 1.0 + c.k1 * (x * x + y * y);
    col = static_cast<float>(s * x * c.f + c.cx);
    row = static_cast<float>(s * y * c.f + c.cy);
}

// Fills rows x cols pairs: element (i, j) shows output column j - margin,
// row i - margin, seen by the camera with the given rectifying rotation.
void build_map(float* pairs, int rows, int cols, int margin, const camera_t& out, const camera_t& camera,
    const mat3_t rotation)
{
    mat3_t back;
    transpose(rotation, back); // rectified frame to camera coordinates
    for (int i = 0; i < rows; ++i) {
        // Grid row i stands for output row i - margin; the pixel becomes a normalised ray through
        // the output camera's f and principal point.
        const double dy = (i - margin - out.cy) / out.f;
        float* row = pairs + 2 * static_cast<std::size_t>(i) * cols;
        for (int j = 0; j < cols; ++j) {
            const double d[3] = { (j - margin - out.cx) / out.f, dy, 1.0 };
            double p[3];
            mat_vec(back, d, p);
            // The output camera itself has k1 = 0, so only the target camera's distortion applies
            // here.
            project(camera, p, row[2 * j], row[2 * j + 1]);
        }
    }
}

// Whole number nearest to v, halves away from zero, kept within int.
int round_disparity(double v)
{
    if (!std::isfinite(v)) {
        // Positive infinity, as a zero distance gives, becomes the cap; NaN and negative infinity
        // become 0.
        return v > 0 ? std::numeric_limits<int>::max() / 4 : 0;
    }
    const double r = std::round(v);
    // The cap is INT_MAX / 4, which is 536870911 for a 32-bit int.
    const double cap = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::min(std::max(r, -cap), cap));
}

} // namespace

void camera_rescale(double width, double height, camera_t& c)
{
    // Example: calibrated at 640 x 480 (a = 4/3) and rescaled to 1280 x 720 (aspect 16/9 > a), s2
    // = 1.5 and cx becomes 1.5 cx + 0.25 + 160, centring the 960-wide scaled picture.
    const double a = c.width / c.height;
    const double s = width / c.width;
    const double aspect = width / height;
    if (aspect > a) {
        const double s2 = height / c.height;
        c.f *= s2;
        // The (s - 1) / 2 term places pixel centres at whole numbers: a centre x maps to s (x +
        // 0.5) - 0.5.
        c.cx = c.cx * s2 + (s2 - 1.0) / 2.0 + (width - a * height) / 2.0;
        c.cy = c.cy * s2 + (s2 - 1.0) / 2.0;
    } else {
        c.f *= s;
        c.cx = c.cx * s + (s - 1.0) / 2.0;
        c.cy = c.cy * s + (s - 1.0) / 2.0;
        // A narrower picture keeps the width scale and centres the scaled picture vertically.
        if (aspect < a) {
            c.cy += (height - width / a) / 2.0;
        }
    }
    c.width = width;
    c.height = height;
}

void rodrigues_to_matrix(const vec3_t r, mat3_t out)
{
    const double theta = norm(r);
    if (theta == 0.0) {
        const double identity[9] = { 1, 0, 0, 0, 1, 0, 0, 0, 1 };
        std::copy(identity, identity + 9, out);
        return;
    }
    const double k[3] = { r[0] / theta, r[1] / theta, r[2] / theta };
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double skew[9] = { 0, -k[2], k[1], k[2], 0, -k[0], -k[1], k[0], 0 };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // R = cos(theta) I + (1 - cos(theta)) k k^T + sin(theta) K, where K is the
            // cross-product matrix of the unit axis k.
            out[3 * i + j] = (i == j ? c : 0.0) + (1.0 - c) * k[i] * k[j] + s * skew[3 * i + j];
        }
    }
}

void rodrigues_from_matrix(const mat3_t R, vec3_t out)
{
    // The antisymmetric part of R is sin(theta) times the axis.
    double v[3] = { (R[7] - R[5]) / 2.0, (R[2] - R[6]) / 2.0, (R[3] - R[1]) / 2.0 };
    const double s = norm(v);
    if (s != 0.0) {
        v[0] /= s;
        v[1] /= s;
        v[2] /= s;
    }
    // asin only yields angles up to pi/2; clamping to 1 stops rounding from producing NaN.
    const double theta = std::asin(std::min(s, 1.0));
    double r[3] = { theta * v[0], theta * v[1], theta * v[2] };
    double rebuilt[9];
    rodrigues_to_matrix(r, rebuilt);
    double worst = 0.0;
    for (int i = 0; i < 9; ++i) {
        worst = std::max(worst, std::fabs(R[i] - rebuilt[i]));
    }
    // A mismatch means the angle lies above pi/2 with the same sine. Example: theta 2.0 has sine
    // 0.909, asin gives 1.14, and pi - 1.14 recovers 2.0.
    if (worst > 1e-6) {
        const double angle = M_PI - theta;
        r[0] = angle * v[0];
        r[1] = angle * v[1];
        r[2] = angle * v[2];
    }
    std::copy(r, r + 3, out);
}

bool rectify_rotations(const mat3_t R, const vec3_t T, mat3_t vl_rotation, mat3_t ir_rotation)
{
    double r[3];
    rodrigues_from_matrix(R, r);
    // The relative rotation is split in half, one half per camera, so both turn into a common
    // orientation.
    const double half_back[3] = { -r[0] / 2.0, -r[1] / 2.0, -r[2] / 2.0 };
    double Rh[9];
    rodrigues_to_matrix(half_back, Rh);
    double t[3];
    mat_vec(Rh, T, t);

    double e1[3];
    double e2[3];
    // The baseline counts as along x when, after the half rotation, its x component outweighs its
    // y component.
    const bool along_x = std::fabs(t[0]) > std::fabs(t[1]);
    if (along_x) {
        // The baseline is flipped to point along +x here (+y below), so the rectified axis keeps a
        // fixed sign.
        if (t[0] < 0) {
            t[0] = -t[0];
            t[1] = -t[1];
            t[2] = -t[2];
        }
        const double n = norm(t);
        e1[0] = t[0] / n;
        e1[1] = t[1] / n;
        e1[2] = t[2] / n;
        // e2 is perpendicular to the baseline and has zero z component.
        e2[0] = -t[1];
        e2[1] = t[0];
        e2[2] = 0.0;
        normalise(e2);
    } else {
        if (t[1] < 0) {
            t[0] = -t[0];
            t[1] = -t[1];
            t[2] = -t[2];
        }
        const double n = norm(t);
        e2[0] = t[0] / n;
        e2[1] = t[1] / n;
        e2[2] = t[2] / n;
        e1[0] = t[1];
        e1[1] = -t[0];
        e1[2] = 0.0;
        normalise(e1);
    }
    const double e3[3]
        = { e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0] };
    // The rows of rect are the rectified axes, with e3 = e1 x e2 completing a right-handed frame.
    const double rect[9] = { e1[0], e1[1], e1[2], e2[0], e2[1], e2[2], e3[0], e3[1], e3[2] };
    double Rh_t[9];
    transpose(Rh, Rh_t);
    mat_mul(rect, Rh_t, vl_rotation);
    mat_mul(rect, Rh, ir_rotation);
    return along_x;
}

void undistort_point(double k1, double x, double y, double& u, double& v)
{
    u = x;
    v = y;
    // Newton's method on u s = x, v s = y: ten steps from the distorted point, with no convergence
    // test; j** are the partial derivatives of those products.
    for (int i = 0; i < 10; ++i) {
        const double s = 1.0 + k1 * (u * u + v * v);
        const double fx = u * s - x;
        const double fy = v * s - y;
        const double jxx = 1.0 + k1 * (3 * u * u + v * v);
        const double jyy = 1.0 + k1 * (u * u + 3 * v * v);
        const double jxy = 2.0 * k1 * u * v;
        const double det = jxx * jyy - jxy * jxy;
        // The 2 x 2 Jacobian is inverted through its adjugate divided by det.
        u -= (jyy * fx - jxy * fy) / det;
        v -= (jxx * fy - jxy * fx) / det;
    }
}

double edge_extreme(const camera_t& c, const mat3_t R, edge_e edge, double edge_value)
{
    const bool x_moves = edge == edge_e::Top || edge == edge_e::Bottom;
    // Top and left search the largest value, bottom and right the smallest.
    const double direction = (edge == edge_e::Top || edge == edge_e::Left) ? 1.0 : -1.0;
    double x = x_moves ? 0.0 : edge_value;
    double y = x_moves ? edge_value : 0.0;
    double value = kNaN;
    // Fixed-step climb along the edge: 1000 steps of 0.01 times the derivative, whose sign is set
    // by direction.
    for (int step = 0; step < 1000; ++step) {
        double u = 0.0;
        double v = 0.0;
        undistort_point(c.k1, x, y, u, v);
        const double q[3] = { u, v, 1.0 };
        double p[3];
        mat_vec(R, q, p);
        value = x_moves ? p[1] / p[2] : p[0] / p[2];
        const double jxx = 1.0 + c.k1 * (3 * u * u + v * v);
        const double jyy = 1.0 + c.k1 * (u * u + 3 * v * v);
        const double jxy = 2.0 * c.k1 * u * v;
        const double det = jxx * jyy - jxy * jxy;
        double derivative = 0.0;
        if (x_moves) {
            // By the chain rule, this is the derivative of p1 / p2 with respect to the distorted
            // x; the undistortion's derivative comes from the inverse Jacobian.
            derivative = (R[3] * jyy - R[4] * jxy - (R[6] * jyy - R[7] * jxy) * value) / (p[2] * det);
            x += direction * 0.01 * derivative;
        } else {
            derivative = (R[1] * jxx - R[0] * jxy - (R[7] * jxx - R[6] * jxy) * value) / (p[2] * det);
            y += direction * 0.01 * derivative;
        }
    }
    // The returned value is the one from the last evaluated point, before its final step.
    return value;
}

valid_area_t camera_valid_area(const camera_t& c, const mat3_t R)
{
    // Picture edges lie half a pixel beyond the outermost pixel centres; these are expressed in
    // normalised coordinates.
    const double left = (-0.5 - c.cx) / c.f;
    const double right = (c.width - 0.5 - c.cx) / c.f;
    const double top = (-0.5 - c.cy) / c.f;
    const double bottom = (c.height - 0.5 - c.cy) / c.f;
    valid_area_t area {};
    // Without distortion, the edges stay straight after the rotation, so the corners hold the
    // extremes; of each pair, the inner one is kept.
    if (std::fabs(c.k1) < 1e-6) {
        const double corners[4][2] = { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
        double px[4];
        double py[4];
        for (int i = 0; i < 4; ++i) {
            const double q[3] = { corners[i][0], corners[i][1], 1.0 };
            double p[3];
            mat_vec(R, q, p);
            px[i] = p[0] / p[2];
            py[i] = p[1] / p[2];
        }
        area.y_min = std::max(py[0], py[1]);
        area.y_max = std::min(py[2], py[3]);
        area.x_min = std::max(px[0], px[3]);
        area.x_max = std::min(px[1], px[2]);
    } else {
        area.y_min = edge_extreme(c, R, edge_e::Top, top);
        area.y_max = edge_extreme(c, R, edge_e::Bottom, bottom);
        area.x_min = edge_extreme(c, R, edge_e::Left, left);
        area.x_max = edge_extreme(c, R, edge_e::Right, right);
    }
    return area;
}

void rectify_geometry(int vl_rows, int vl_cols, int ir_rows, int ir_cols, int out_rows, int out_cols,
    const cali_result_t& k, float min_distance, float max_distance, rectify_geometry_t& g)
{
    g.vl = { k.vl_focal, k.vl_k1, k.vl_cx, k.vl_cy, k.vl_height, k.vl_width };
    g.ir = { k.ir_focal, k.ir_k1, k.ir_cx, k.ir_cy, k.ir_height, k.ir_width };
    camera_rescale(vl_cols, vl_rows, g.vl);
    camera_rescale(ir_cols, ir_rows, g.ir);
    g.baseline_along_x = rectify_rotations(k.R, k.T, g.vl_rotation, g.ir_rotation);

    const valid_area_t a = camera_valid_area(g.vl, g.vl_rotation);
    const valid_area_t b = camera_valid_area(g.ir, g.ir_rotation);
    // larger and smaller ignore a NaN side, so a NaN bound from one camera leaves the other
    // camera's bound in force.
    valid_area_t common { larger(a.x_min, b.x_min), smaller(a.x_max, b.x_max), larger(a.y_min, b.y_min),
        smaller(a.y_max, b.y_max) };
    g.common = common;

    // Fitted to the output's aspect, centred across the axis that is cut.
    const double aspect = static_cast<double>(out_cols) / out_rows;
    const double x_range = common.x_max - common.x_min;
    const double y_range = common.y_max - common.y_min;
    // For a wider output, only y_min moves, centring the fitted height; otherwise x is narrowed
    // symmetrically about its centre.
    if (aspect > x_range / y_range) {
        common.y_min = (common.y_min + common.y_max) / 2.0 - x_range / (2.0 * aspect);
    } else {
        const double centre = (common.x_min + common.x_max) / 2.0;
        const double half = y_range * aspect / 2.0;
        common.x_min = centre - half;
        common.x_max = centre + half;
    }
    // Example: x from -0.5 to 0.5 with 640 columns gives f = 640 and cx = 319.5, so x_min falls on
    // column -0.5, the left pixel edge.
    g.out.f = out_cols / (common.x_max - common.x_min);
    g.out.cx = -common.x_min * g.out.f - 0.5;
    g.out.cy = -common.y_min * g.out.f - 0.5;
    g.out.k1 = 0.0;
    g.out.height = out_rows;
    g.out.width = out_cols;

    // Disparity in output pixels is fB / distance, with T and the distances in the same unit.
    // Example: fB = 4000 with distances 0.5 to 10 gives disparities 400 to 8000.
    g.fB = norm(k.T) * g.out.f;
    g.min_disparity = round_disparity(g.fB / max_distance);
    g.max_disparity = round_disparity(g.fB / min_distance);
}

int rectify_stereo(int vl_rows, int vl_cols, int ir_rows, int ir_cols, const cali_result_t* calibration,
    const fusion_affine_t* affine, float min_distance, float max_distance, float* table, int capacity,
    RectifiedMap& vl_map, RectifiedMap& ir_map)
{
    const int rows = vl_map.rows();
    const int cols = vl_map.cols();
    rectify_geometry_t g {};
    rectify_geometry(
        vl_rows, vl_cols, ir_rows, ir_cols, rows, cols, *calibration, min_distance, max_distance, g);

    DisparityState& state = fusion_disparity_state;
    state.fB = g.fB;
    state.minimum = g.min_disparity;
    state.maximum = g.max_disparity;
    state.baseline_along_x = g.baseline_along_x;

    int n = 0;
    if (table && capacity >= 1) {
        table[0] = max_distance;
        const long long range = static_cast<long long>(state.maximum) - state.minimum + 1;
        // Example: minimum 2, maximum 40 and capacity 16 give range 39 and n = 16; entries 1 to 15
        // hold fB / 3 to fB / 17, and reachable becomes 17.
        n = static_cast<int>(std::max(1LL, std::min<long long>(capacity, range)));
        for (int i = 1; i < n; ++i) {
            table[i] = static_cast<float>(state.fB / (state.minimum + i));
        }
    }
    // A disparity is chosen through the table: the map needs to hold only
    // those the table reaches, which keeps a long baseline's map small.
    state.reachable = n >= 1 ? state.minimum + n - 1 : state.maximum;
    state.margin = state.top() + 10;

    const double* T = calibration->T;
    // The sign of the baseline component decides whether windows start at the margin and move back
    // as d grows, or start at 0 and move forward.
    const bool offset_at_margin = g.baseline_along_x ? T[0] > 0 : T[1] > 0;
    vl_map.set_extended_geometry(state.margin, g.baseline_along_x, offset_at_margin);
    // If the extended map could not be allocated, it is not filled, and apply_affine then does
    // nothing.
    if (vl_map.extended_map()) {
        build_map(vl_map.extended_map(), vl_map.extended_rows(), vl_map.extended_cols(), vl_map.margin(),
            g.out, g.vl, g.vl_rotation);
    }
    if (ir_map.data()) {
        // The IR map is built at output size with no margin; only the VL map moves with disparity.
        build_map(ir_map.data(), ir_map.rows(), ir_map.cols(), 0, g.out, g.ir, g.ir_rotation);
    }

    state.current = 0;
    const fusion_affine_t identity { 1, 0, 0, 0, 1, 0 };
    // Without an affine, the identity is used; apply_affine clamps current, set to 0 above, and
    // cuts that window.
    vl_map.apply_affine(affine ? *affine : identity);
    // With no resampled map, shift(0) recomputes the IR map's mask and fixed-point form.
    ir_map.shift(0);
    return n;
}

double select_disparity(int d)
{
    DisparityState& state = fusion_disparity_state;
    d = state.clamp(d);
    state.current = d;
    // A disparity of 0 or below returns fB rather than dividing by zero.
    return d > 0 ? state.fB / d : state.fB;
}

void cut_disparity_window(RectifiedMap& vl_map)
{
    const int d = fusion_disparity_state.current;
    // With the offset at the margin, a larger disparity cuts the window nearer column or row 0.
    vl_map.shift(vl_map.shift_offset() != 0 ? -d : d);
}

double apply_disparity(int d, RectifiedMap& vl_map)
{
    const double distance = select_disparity(d);
    cut_disparity_window(vl_map);
    return distance;
}

} // namespace fusion
