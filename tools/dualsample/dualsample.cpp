// Dual-light sample maker: renders one synthetic scene twice, as the infrared
// module sees it and as a visible-light camera beside it sees it, with a
// stereo calibration of our own, and packs both into radiometric files.
//
//   thermiqa_dualsample <folder>
//
// writes into the folder "cali_result.bin" (the calibration, 192 bytes) and
// dual_<version>_<distance>cm.jpg for the record versions 0.2.1.0 (the
// calibration travels in the record, VL stored as RGBA) and 0.2.0.1 (the
// calibration is "cali_result.bin", VL stored as RGB), each at several
// viewing distances. The scene is a flat wall facing the cameras at that
// distance: a room near 25 °C with a warm body, a hot disc and a cold patch,
// each with its own colour, so that the visible and the infrared edges lie
// in the same places of the scene.

#include "fusion/fusiontypes.h"
#include "fusion/rectify.h"
#include "tjpegpacker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Sample
{
    double celsius;
    double rgb[3];
};

// The wall at normalised scene coordinates (a, b) = (X / Z, Y / Z) of the
// visible camera.
Sample scene(double a, double b)
{
    // Room: a soft colour gradient, one temperature.
    Sample s { 25.0, { 110 + 40 * a, 130 + 30 * b, 150.0 } };
    if (a >= -0.30 && a <= -0.05 && b >= -0.20 && b <= 0.25) {
        s = { 36.0, { 200, 70, 50 } }; // warm body
    }
    const double da = a - 0.20;
    const double db = b + 0.10;
    if (da * da + db * db <= 0.08 * 0.08) {
        s = { 80.0, { 245, 215, 40 } }; // hot disc
    }
    if (a >= 0.10 && a <= 0.32 && b >= 0.12 && b <= 0.30) {
        s = { 5.0, { 40, 60, 200 } }; // cold patch
    }
    return s;
}

// The calibration of the pair; the visible camera was calibrated at twice
// the stored picture size.
cali_result_t make_calibration()
{
    cali_result_t k {};
    const double r[3] = { 0.004, -0.006, 0.002 };
    fusion::rodrigues_to_matrix(r, k.R);
    k.T[0] = -0.030; // metres: the infrared module sits 30 mm beside
    k.T[1] = 0.002;
    k.T[2] = 0.0; // both on one plane: the wall stays at one rectified depth
    k.vl_focal = 1200.0;
    k.vl_k1 = 0.0;
    k.vl_cx = 643.1;
    k.vl_cy = 477.9;
    k.vl_width = 1280;
    k.vl_height = 960;
    k.ir_focal = 245.0;
    k.ir_k1 = 0.02;
    k.ir_cx = 127.0;
    k.ir_cy = 96.4;
    k.ir_width = 256;
    k.ir_height = 192;
    return k;
}

constexpr int kVlCols = 640;
constexpr int kVlRows = 480;
constexpr int kIrCols = 256;
constexpr int kIrRows = 192;

// Averages n x n samples over every pixel of a camera.
template <typename Ray>
void render(const fusion::camera_t& c, int cols, int rows, int n, Ray ray, std::vector<Sample>& out)
{
    out.assign(size_t(cols) * rows, Sample {});
    for (int v = 0; v < rows; ++v) {
        for (int u = 0; u < cols; ++u) {
            Sample sum { 0, { 0, 0, 0 } };
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    const double x = (u - 0.5 + (j + 0.5) / n - c.cx) / c.f;
                    const double y = (v - 0.5 + (i + 0.5) / n - c.cy) / c.f;
                    double xu = x;
                    double yu = y;
                    if (c.k1 != 0.0) {
                        fusion::undistort_point(c.k1, x, y, xu, yu);
                    }
                    double a = 0;
                    double b = 0;
                    ray(xu, yu, a, b);
                    const Sample s = scene(a, b);
                    sum.celsius += s.celsius;
                    for (int k = 0; k < 3; ++k) {
                        sum.rgb[k] += s.rgb[k];
                    }
                }
            }
            Sample& px = out[size_t(v) * cols + u];
            px.celsius = sum.celsius / (n * n);
            for (int k = 0; k < 3; ++k) {
                px.rgb[k] = sum.rgb[k] / (n * n);
            }
        }
    }
}

uint8_t byte_of(double v)
{
    return static_cast<uint8_t>(std::min(std::max(std::lround(v), 0L), 255L));
}

bool write_file(const QString& path, const void* data, qint64 n)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(static_cast<const char*>(data), n) == n;
}

bool make_file(const QString& folder, const cali_result_t& k, const char* version, double distance_m)
{
    fusion::camera_t vl { k.vl_focal, k.vl_k1, k.vl_cx, k.vl_cy, k.vl_height, k.vl_width };
    fusion::camera_t ir { k.ir_focal, k.ir_k1, k.ir_cx, k.ir_cy, k.ir_height, k.ir_width };
    fusion::camera_rescale(kVlCols, kVlRows, vl);
    fusion::camera_rescale(kIrCols, kIrRows, ir);

    std::vector<Sample> vl_px;
    render(
        vl, kVlCols, kVlRows, 4,
        [](double x, double y, double& a, double& b) {
            a = x;
            b = y;
        },
        vl_px);

    // An infrared ray (x, y, 1) in its own camera, s (x, y, 1) = R P + T,
    // meets the wall Z = distance of the visible camera at P.
    const double* R = k.R;
    const double* T = k.T;
    const double rt_t[3] = { R[0] * T[0] + R[3] * T[1] + R[6] * T[2], R[1] * T[0] + R[4] * T[1] + R[7] * T[2],
        R[2] * T[0] + R[5] * T[1] + R[8] * T[2] };
    std::vector<Sample> ir_px;
    render(
        ir, kIrCols, kIrRows, 8,
        [&](double x, double y, double& a, double& b) {
            const double d[3]
                = { R[0] * x + R[3] * y + R[6], R[1] * x + R[4] * y + R[7], R[2] * x + R[5] * y + R[8] };
            const double s = (distance_m + rt_t[2]) / d[2];
            a = (s * d[0] - rt_t[0]) / distance_m;
            b = (s * d[1] - rt_t[1]) / distance_m;
        },
        ir_px);

    const bool in_record = QString::fromLatin1(version) == QLatin1String("0.2.1.0");
    const int vl_bytes_per_pixel = in_record ? 4 : 3;
    std::vector<uint8_t> vl_data(size_t(kVlCols) * kVlRows * vl_bytes_per_pixel, 255);
    QImage picture(kVlCols, kVlRows, QImage::Format_RGB888);
    for (int i = 0; i < kVlCols * kVlRows; ++i) {
        for (int c = 0; c < 3; ++c) {
            vl_data[size_t(i) * vl_bytes_per_pixel + c] = byte_of(vl_px[size_t(i)].rgb[c]);
        }
        picture.scanLine(i / kVlCols)[3 * (i % kVlCols)] = vl_data[size_t(i) * vl_bytes_per_pixel];
        picture.scanLine(i / kVlCols)[3 * (i % kVlCols) + 1] = vl_data[size_t(i) * vl_bytes_per_pixel + 1];
        picture.scanLine(i / kVlCols)[3 * (i % kVlCols) + 2] = vl_data[size_t(i) * vl_bytes_per_pixel + 2];
    }
    // Infrared grey: 0 at 0 °C, 255 at 90 °C; temperature as Y14, kelvin x 16.
    std::vector<uint8_t> ir_data(size_t(kIrCols) * kIrRows);
    std::vector<uint16_t> temp_data(ir_data.size());
    for (size_t i = 0; i < ir_data.size(); ++i) {
        ir_data[i] = byte_of(ir_px[i].celsius * 255.0 / 90.0);
        temp_data[i] = static_cast<uint16_t>(std::lround((ir_px[i].celsius + 273.15) * 16.0));
    }

    const QString name = QStringLiteral("dual_%1_%2cm.jpg")
                             .arg(QString::fromLatin1(version).remove(QLatin1Char('.')))
                             .arg(std::lround(distance_m * 100), 3, 10, QLatin1Char('0'));
    const QString path = QDir(folder).filePath(name);
    if (!picture.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }

    TjpegPacker packer;
    bool ok = packer.set_image_info(QString::fromLatin1(version)) == 0;
    ok = ok && packer.set_image_org_type(TjpegPacker::IR_AND_TEMP_AND_VL) == 0;
    ok = ok && packer.set_image_cur_color(300) == 0;
    ok = ok && packer.set_data_info(0, ir_data.data(), kIrCols, kIrRows, ir_data.size(), 5, 8) == 0;
    ok = ok
        && packer.set_data_info(1, reinterpret_cast<const uint8_t*>(temp_data.data()), kIrCols, kIrRows,
               temp_data.size() * 2, 8, 16)
            == 0;
    ok = ok
        && packer.set_data_info(2, vl_data.data(), kVlCols, kVlRows, vl_data.size(), in_record ? 10 : 4,
               8 * vl_bytes_per_pixel)
            == 0;
    if (in_record) {
        ok = ok && packer.set_correction_asix(reinterpret_cast<const uint8_t*>(&k), sizeof(k)) == 0;
    }
    ok = ok && packer.set_mix_type(1) == 0 && packer.set_offset_adjustment(float(distance_m)) == 0;
    ok = ok && packer.set_fusion_intensity_ratio(128.0f) == 0;
    // The picture's own fusion size; a 0.2.0.1 file renders 1440 x 1080
    // whatever these say.
    ok = ok && packer.set_fusion_width(kVlCols) == 0 && packer.set_fusion_height(kVlRows) == 0;
    ok = ok && packer.pack(path) == 0;
    if (!ok) {
        std::fprintf(stderr, "cannot pack %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const cali_result_t k = make_calibration();
    if (!write_file(QDir(folder).filePath(QStringLiteral("cali_result.bin")), &k, sizeof(k))) {
        std::fprintf(stderr, "cannot write the calibration\n");
        return 1;
    }
    for (const char* version : { "0.2.1.0", "0.2.0.1" }) {
        for (double distance : { 0.5, 1.5 }) {
            if (!make_file(folder, k, version, distance)) {
                return 1;
            }
        }
    }
    return 0;
}
