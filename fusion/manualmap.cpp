/*
 * Builds a coordinate map by hand, composing affine steps onto an identity affine: a quarter turn,
 * a centred crop, then a scale onto the output size. The positions are then filled either straight
 * from the affine, or through the radial lens correction around the centre of the turned and
 * cropped source. Later turns, flips, shifts and zooms compose further steps and refill every
 * position, but only on affine-only maps; lens-corrected maps ignore them.
 */
#include "manualmap.h"

#include <cmath>

namespace fusion {

namespace {
constexpr double kDegree = 0.017453294; // radians a degree
} // namespace

// The lens correction's radius tables. Between the rows the lens maker
// gives (0, 1, 2, 25, 50, 75, 99, 100) the source radii follow a monotone
// cubic through those rows, and the output radii exceed them by a monotone
// cubic through the listed differences, so that no source radius exceeds
// its output radius.
const float kLensSourceRadius[101] = {
    0.0000f, 1.5796f, 3.1593f, 4.7422f, 6.3244f, 7.9062f, 9.4877f, 11.0692f,
    12.6508f, 14.2326f, 15.8149f, 17.3979f, 18.9816f, 20.5664f, 22.1523f, 23.7397f,
    25.3285f, 26.9191f, 28.5116f, 30.1062f, 31.7030f, 33.3023f, 34.9042f, 36.5089f,
    38.1166f, 39.7275f, 41.3414f, 42.9578f, 44.5769f, 46.1983f, 47.8221f, 49.4481f,
    51.0762f, 52.7064f, 54.3385f, 55.9725f, 57.6082f, 59.2456f, 60.8846f, 62.5250f,
    64.1668f, 65.8098f, 67.4540f, 69.0993f, 70.7456f, 72.3927f, 74.0407f, 75.6893f,
    77.3385f, 78.9882f, 80.6383f, 82.2927f, 83.9546f, 85.6232f, 87.2976f, 88.9770f,
    90.6605f, 92.3471f, 94.0360f, 95.7263f, 97.4172f, 99.1077f, 100.7970f, 102.4842f,
    104.1685f, 105.8489f, 107.5245f, 109.1945f, 110.8581f, 112.5142f, 114.1621f, 115.8009f,
    117.4296f, 119.0475f, 120.6536f, 122.2470f, 123.8329f, 125.4165f, 126.9974f, 128.5750f,
    130.1488f, 131.7184f, 133.2831f, 134.8426f, 136.3963f, 137.9436f, 139.4841f, 141.0173f,
    142.5426f, 144.0596f, 145.5677f, 147.0664f, 148.5552f, 150.0337f, 151.5012f, 152.9573f,
    154.4015f, 155.8332f, 157.2520f, 158.6573f, 160.0000f,
};
const float kLensOutputRadius[101] = {
    0.0000f, 1.5796f, 3.1594f, 4.7426f, 6.3255f, 7.9083f, 9.4912f, 11.0743f,
    12.6579f, 14.2420f, 15.8269f, 17.4128f, 18.9998f, 20.5880f, 22.1777f, 23.7691f,
    25.3623f, 26.9574f, 28.5547f, 30.1544f, 31.7565f, 33.3613f, 34.9690f, 36.5797f,
    38.1936f, 39.8109f, 41.4327f, 43.0598f, 44.6921f, 46.3295f, 47.9719f, 49.6190f,
    51.2707f, 52.9269f, 54.5874f, 56.2522f, 57.9209f, 59.5936f, 61.2700f, 62.9500f,
    64.6334f, 66.3201f, 68.0100f, 69.7029f, 71.3987f, 73.0971f, 74.7982f, 76.5016f,
    78.2073f, 79.9152f, 81.6250f, 83.3457f, 85.0854f, 86.8432f, 88.6179f, 90.4085f,
    92.2138f, 94.0327f, 95.8643f, 97.7073f, 99.5607f, 101.4234f, 103.2944f, 105.1725f,
    107.0566f, 108.9457f, 110.8386f, 112.7344f, 114.6318f, 116.5299f, 118.4274f, 120.3234f,
    122.2167f, 124.1063f, 125.9911f, 127.8699f, 129.7646f, 131.6966f, 133.6637f, 135.6641f,
    137.6958f, 139.7568f, 141.8453f, 143.9592f, 146.0966f, 148.2556f, 150.4341f, 152.6303f,
    154.8422f, 157.0678f, 159.3052f, 161.5524f, 163.8075f, 166.0685f, 168.3335f, 170.6005f,
    172.8676f, 175.1328f, 177.3941f, 179.6497f, 182.0291f,
};

ManualMap::ManualMap(int rows, int cols, int source_rows, int source_cols, bool affine_only, uint8_t quarter_turns,
    uint16_t crop_x, uint16_t crop_y)
    : Map(rows, cols, source_rows, source_cols)
    , affine_only_(affine_only)
{
    // width and height follow the source through the turn and crop; the scale and the lens centre
    // use the final values.
    double width = source_cols;
    double height = source_rows;
    const float w1 = float(width - 1);
    const float h1 = float(height - 1);
    switch (quarter_turns) {
    case 1: {
        // Output (x, y) draws from source (w1 - y, x). With a source 4 wide, output (0, 0) reads
        // (3, 0). The turned picture is as wide as the source was high.
        const float n[6] = { 0, -1, w1, 1, 0, 0 };
        compose(n);
        std::swap(width, height);
        break;
    }
    case 2: {
        const float n[6] = { -1, 0, w1, 0, -1, h1 };
        compose(n);
        break;
    }
    case 3: {
        const float n[6] = { 0, 1, 0, -1, 0, h1 };
        compose(n);
        std::swap(width, height);
        break;
    }
    default:
        break;
    }
    // Half of each crop is cut from each side: crop_x = 10 shifts by 5 columns and narrows the
    // width by 10.
    const float crop_columns[6] = { 1, 0, crop_x / 2.0f, 0, 1, 0 };
    compose(crop_columns);
    width -= crop_x;
    const float crop_rows[6] = { 1, 0, 0, 0, 1, crop_y / 2.0f };
    compose(crop_rows);
    height -= crop_y;
    // The (sx - 1) / 2 offset aligns pixel centres. Width 640 onto 320 columns gives sx = 2, so
    // output column 0 reads source 0.5 and column 319 reads 638.5.
    const float sx = cols > 0 ? float(width / cols) : 1.0f;
    const float sy = rows > 0 ? float(height / rows) : 1.0f;
    const float scale[6] = { sx, 0, (sx - 1) / 2, 0, sy, (sy - 1) / 2 };
    compose(scale);
    if (affine_only_) {
        recompute();
    } else {
        radial_pass(width, height);
    }
}

// Right-multiplies, so m acts on output coordinates before every earlier step. The old affine is
// copied first because its fields are overwritten in place.
void ManualMap::compose(const float m[6])
{
    const fusion_affine_t a = affine_;
    affine_.a = a.a * m[0] + a.b * m[3];
    affine_.b = a.a * m[1] + a.b * m[4];
    affine_.tx = a.a * m[2] + a.b * m[5] + a.tx;
    affine_.c = a.c * m[0] + a.d * m[3];
    affine_.d = a.c * m[1] + a.d * m[4];
    affine_.ty = a.c * m[2] + a.d * m[5] + a.ty;
}

void ManualMap::recompute()
{
    // Lens-corrected maps are left alone, so the correction is never replaced by the bare affine.
    if (!affine_only_ || !data()) {
        return;
    }
    float* pos = data();
    for (int i = 0; i < rows(); ++i) {
        for (int j = 0; j < cols(); ++j) {
            float* p = pos + 2 * (size_t(i) * cols() + j);
            p[0] = affine_.a * j + affine_.b * i + affine_.tx;
            p[1] = affine_.c * j + affine_.d * i + affine_.ty;
        }
    }
    // The mask is taken from the float positions first, then the fixed-point form is made from the
    // same positions.
    update_mask();
    convert_maps();
}

// Output radius rho to source radius, by the tables; the centre stays the
// centre, and radii beyond the last entry follow the last table step.
void ManualMap::radial_pass(double width, double height)
{
    if (!data()) {
        return;
    }
    const double xc = (width - 1) / 2;
    const double yc = (height - 1) / 2;
    const float* A = kLensSourceRadius;
    const float* B = kLensOutputRadius;
    float* pos = data();
    for (int i = 0; i < rows(); ++i) {
        for (int j = 0; j < cols(); ++j) {
            const double x = affine_.a * j + affine_.b * i + affine_.tx - xc;
            const double y = affine_.c * j + affine_.d * i + affine_.ty - yc;
            const double rho = std::sqrt(x * x + y * y);
            float* p = pos + 2 * (size_t(i) * cols() + j);
            // The centre maps to itself; this also avoids dividing by rho = 0.
            if (rho == 0.0) {
                p[0] = float(xc);
                p[1] = float(yc);
                continue;
            }
            int n = 1;
            // Finds the first output radius above rho. Past the last entry n stays 100, so the
            // last table step is extrapolated. Example: rho = 100 lies between 99.5607 and
            // 101.4234 (n = 61), giving source radius ≈ 97.8.
            while (n < 100 && !(B[n] > rho)) {
                ++n;
            }
            const double source = ((B[n] - rho) * A[n - 1] + (rho - B[n - 1]) * A[n]) / (B[n] - B[n - 1]);
            // Scaling the offset by source / rho keeps its direction and changes only its length.
            p[0] = float(xc + source * x / rho);
            p[1] = float(yc + source * y / rho);
        }
    }
    update_mask();
    convert_maps();
}

void ManualMap::adjust(const float n[6])
{
    // Only affine-only maps can be adjusted, since recompute would not refill a lens-corrected
    // one.
    if (!affine_only_) {
        return;
    }
    compose(n);
    recompute();
}

void ManualMap::rotate(float degrees)
{
    const double r = degrees * kDegree;
    const float c = float(std::cos(r));
    const float s = float(std::sin(r));
    const float w = float(cols());
    const float h = float(rows());
    // The translation keeps the output centre (w / 2, h / 2) fixed, so the turn is about the
    // middle of the output.
    const float n[6] = { c, -s, (1 - c) * w / 2 + s * h / 2, s, c, (1 - c) * h / 2 - s * w / 2 };
    adjust(n);
}

void ManualMap::flip_horizontal()
{
    // Output column x reads column cols - 1 - x of the current mapping.
    const float n[6] = { -1, 0, float(cols() - 1), 0, 1, 0 };
    adjust(n);
}

void ManualMap::flip_vertical()
{
    const float n[6] = { 1, 0, 0, 0, -1, float(rows() - 1) };
    adjust(n);
}

void ManualMap::shift_x(float v)
{
    // Output x reads x - v, so the content moves v columns to the right.
    const float n[6] = { 1, 0, -v, 0, 1, 0 };
    adjust(n);
}

void ManualMap::shift_y(float v)
{
    const float n[6] = { 1, 0, 0, 0, 1, v };
    adjust(n);
}

void ManualMap::zoom(float z)
{
    // Scales by 1 / z about the output centre. z = 2 maps output (0, 0) to (cols / 4, rows / 4),
    // so the middle half fills the output.
    const float s = 1.0f / z;
    const float n[6] = { s, 0, cols() / 2.0f * (1 - s), 0, s, rows() / 2.0f * (1 - s) };
    adjust(n);
}

} // namespace fusion
