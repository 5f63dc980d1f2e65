// The fused rendering of an opened radiometric file: the IR, temperature and
// VL blocks and the stereo calibration of the record go through the fusion
// library at the chosen mode, distance, strength, palette and temperature
// window, and come out as one RGB888 picture.

#include "image_processor.h"

#include "builtin_palette.h"
#include "dataformat.h"
#include "fusion/fusionlib.h"
#include "logger.h"
#include "tjpeg_alldata.h"

#include <QDebug>
#include <QFile>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// In these picture-in-picture modes out receives the grey IR plane and fuse_file returns 0 without
// calling the fusion library.
constexpr int kMixPictureInPictureA = 4;
constexpr int kMixPictureInPictureB = 5;
// This same range goes to both fusion_check_calibration and fusion_init, so the table is checked
// and built over one span.
constexpr float kMinDistance = ImageProcessor::kFusionDistanceMin;
constexpr float kMaxDistance = ImageProcessor::kFusionDistanceMax;
// This is the capacity of the disparity table handed to fusion_init; the count it returns bounds
// the search in nearest_index.
constexpr int kTableCapacity = 200;
// These are the bytes read from cali_result.bin; a file shorter than this is refused.
constexpr qint64 kCalibrationBytes = 192;
// Beyond this the maps alone would take gigabytes: such a record is damaged.
constexpr int kMaxFusedSide = 4096;
// Sides are capped here before any pixel count is cast to int. At most 8192 x 8192 = 67,108,864
// pixels, which fits.
constexpr int kMaxPictureSide = 8192;

// The fused pixels before they become RGB888, kept per thread between
// renders: a re-render reuses the memory instead of faulting in some 6 MB
// of fresh pages.
thread_local std::vector<fusion_pixel_t> fused_pixels;

bool has_block(uint64_t size, const void* data)
{
    // A block counts only with both a non-zero size and a data pointer; either one alone is
    // treated as absent.
    return size != 0 && data != nullptr;
}

// The IR grey plane of ir.width x ir.height bytes; only what the block
// holds is read, the rest stays 0.
std::vector<uint8_t> infrared_grey(const Tjpeg_AllData_t& r)
{
    const size_t pixels = size_t(r.ir.width) * r.ir.height;
    std::vector<uint8_t> grey(pixels, 0);
    const uint8_t* data = r.ir_data;
    const size_t bytes = static_cast<size_t>(r.ir.data_size);
    switch (r.ir.data_format) {
    case DATA_FORMAT_Y8:
        // At most the smaller of the pixel count and the block size is copied, so a short block
        // leaves trailing zeros.
        std::memcpy(grey.data(), data, std::min(pixels, bytes));
        break;
    case DATA_FORMAT_Y16: {
        // Two bytes a pixel caps the count at bytes / 2. For example, a 640 x 512 picture with a
        // 300000-byte block converts 150000 pixels.
        const int count = static_cast<int>(std::min(pixels, bytes / 2));
        if (count > 0) {
            ImageProcessor::y16_to_y8(data, count, grey.data());
        }
        break;
    }
    // Every other format is read as YUYV, two bytes a pixel, keeping the Y bytes.
    default: {
        if (r.ir.data_format == DATA_FORMAT_YUV) {
            TLOG(image, debug, "-------------------format is 0-----------------------");
        }
        const int count = static_cast<int>(std::min(pixels, bytes / 2));
        if (count > 0) {
            ImageProcessor::yuyv2y8(data, count, grey.data());
        }
        break;
    }
    }
    return grey;
}

// The IR picture alone at the output size, coloured with the fusion
// palette (grey when there is none): what a file shows when it cannot be
// registered.
void show_infrared(const std::vector<uint8_t>& grey, int ir_cols, int ir_rows, const QString& palette,
    uint8_t* out, int rows, int cols)
{
    // Nothing is drawn for a null output, a non-positive size or an empty grey plane.
    if (!out || rows <= 0 || cols <= 0 || grey.empty()) {
        return;
    }
    std::vector<uint8_t> rgb(grey.size() * 3, 0);
    builtin_palettes_init();
    if (palette.isEmpty()
        || builtin_palette_apply(
               palette.toLatin1().toStdString(), static_cast<int>(grey.size()), grey.data(), rgb.data())
            != 0) {
        // The grey fallback applies when the code is empty or the library returns non-zero: each
        // grey byte is written into all three channels.
        for (size_t i = 0; i < grey.size(); ++i) {
            std::memset(rgb.data() + 3 * i, grey[i], 3);
        }
    }
    const cv::Mat src(ir_rows, ir_cols, CV_8UC3, rgb.data());
    cv::Mat dst(rows, cols, CV_8UC3, out);
    // dst already wraps out at the target size and type, so the resize writes straight into out.
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
}

// The calibration of the record: in its correction block for version
// "0.2.1.0", else from "cali_result.bin" in the working directory.
bool read_calibration(const Tjpeg_AllData_t& r, const QString& version, cali_result_t& calibration)
{
    // This compile-time check guarantees the memcpy below stays within the correction block.
    static_assert(sizeof(r.correction_asix) >= sizeof(cali_result_t), "the block holds a calibration");
    if (version == QLatin1String("0.2.1.0")) {
        std::memcpy(&calibration, r.correction_asix, sizeof(calibration));
        return true;
    }
    // The path is relative, so it is resolved against the process's working directory.
    QFile file(QStringLiteral("cali_result.bin"));
    if (!file.open(QIODevice::ReadOnly)) {
        TLOG(image, error, "fuse_file cannot open cali_result.bin: %s",
            file.errorString().toUtf8().constData());
        return false;
    }
    const QByteArray bytes = file.read(kCalibrationBytes);
    if (bytes.size() < kCalibrationBytes) {
        TLOG(image, error, "fuse_file cali_result.bin holds %d bytes, a calibration needs %d", bytes.size(),
            int(kCalibrationBytes));
        return false;
    }
    std::memcpy(&calibration, bytes.constData(), sizeof(calibration));
    return true;
}

} // namespace

void ImageProcessor::fused_size(const Tjpeg_AllData_t& r, int& rows, int& cols)
{
    QString version;
    version_string(&r, version);
    if (version == QLatin1String("0.2.0.1")) {
        rows = 1080;
        cols = 1440;
    } else if (r.fusion_width != 0) {
        rows = r.fusion_height;
        cols = r.fusion_width;
    } else {
        TLOG_VALUES(frames, debug, "vl height", r.vl.height);
        TLOG_VALUES(frames, debug, "image type", r.vl.data_format);
        rows = r.vl.height;
        cols = r.vl.height * 4 / 3;
    }
}

size_t ImageProcessor::fused_bytes(const Tjpeg_AllData_t& r)
{
    int rows = 0;
    int cols = 0;
    fused_size(r, rows, cols);
    // The product is formed in size_t, so 4096 x 4096 x 3 = 50,331,648 bytes cannot overflow int.
    return size_t(rows) * size_t(cols) * 3;
}

int ImageProcessor::fuse_file(const Tjpeg_AllData_t& r, int mode, float distance, int strength, uint8_t* out)
{
    QString version;
    version_string(&r, version);
    int rows = 0;
    int cols = 0;
    fused_size(r, rows, cols);

    TLOG(image, debug, "data format %d, picture type is %d", r.ir.data_format, r.image_org_type);
    TLOG(image, debug, "vl_data_info type %d", r.vl.data_format);
    TLOG(image, debug, "ir data size %d", static_cast<int>(r.ir.data_size));
    TLOG(image, debug, "vl data size %d", static_cast<int>(r.vl.data_size));
    TLOG(image, debug, "temp data size %d", static_cast<int>(r.temp.data_size));
    TLOG(image, debug, "vl height %d, vl width %d", r.vl.height, r.vl.width);
    TLOG(image, debug, "ir height %d, ir width %d", r.ir.height, r.ir.width);
    TLOG(image, debug, "temp height %d, temp width %d", r.temp.height, r.temp.width);
    TLOG(image, debug, "spin %d, mirror %d", r.image_rotate, r.image_mir_flip);
    TLOG(image, debug, "cur color %d, color switchable %d", r.image_cur_color, r.image_color_switchable);
    TLOG(image, debug, "vl rows %d, vl cols %d, ir rows %d, ir_cols %d", r.vl.height, r.vl.width, r.ir.height,
        r.ir.width);

    // A null out is refused before any buffer is built. The IR block and its size are checked
    // before infrared_grey allocates its plane.
    if (!out) {
        return -1;
    }
    const size_t out_bytes = size_t(rows) * size_t(cols) * 3;
    const int ir_rows = r.ir.height;
    const int ir_cols = r.ir.width;
    if (!has_block(r.ir.data_size, r.ir_data) || ir_rows == 0 || ir_cols == 0) {
        TLOG(image, error, "ir data is none");
        return -1;
    }
    if (ir_rows > kMaxPictureSide || ir_cols > kMaxPictureSide) {
        TLOG(image, error, "fuse_file the infrared picture of %d x %d is too large", ir_cols, ir_rows);
        return -1;
    }
    const std::vector<uint8_t> grey = infrared_grey(r);
    // This copies the one-byte-a-pixel grey plane into out, capped at out_bytes; the rest of out
    // is left as it was.
    const auto grey_into_output = [&]() { std::memcpy(out, grey.data(), std::min(grey.size(), out_bytes)); };

    if (!has_block(r.vl.data_size, r.vl_data)) {
        TLOG(image, warn, "vl data is none");
        grey_into_output();
        return -1;
    }
    if (mode == kMixPictureInPictureA || mode == kMixPictureInPictureB) {
        grey_into_output();
        return 0;
    }
    // The fused size is checked only after the picture-in-picture return, so modes 4 and 5 do not
    // depend on it.
    if (rows <= 0 || cols <= 0 || rows > kMaxFusedSide || cols > kMaxFusedSide) {
        TLOG(image, error, "fuse_file cannot render a fused picture of %d x %d", cols, rows);
        return -1;
    }

    // The VL picture as RGB, from 4-byte pixels (the first three bytes) or
    // 3-byte ones as they stand.
    const int vl_rows = r.vl.height;
    const int vl_cols = r.vl.width;
    if (vl_rows == 0 || vl_cols == 0 || vl_rows > kMaxPictureSide || vl_cols > kMaxPictureSide) {
        TLOG(image, error, "fuse_file the visible picture of %d x %d cannot be read", vl_cols, vl_rows);
        show_infrared(grey, ir_cols, ir_rows, fusion_palette_code_, out, rows, cols);
        return -1;
    }
    TLOG_VALUES(image, debug, "vl size", static_cast<qulonglong>(r.vl.data_size));
    const size_t vl_pixels = size_t(vl_rows) * size_t(vl_cols);
    // Integer division of the block size by the VL pixel count gives the pixel width. At 640 x
    // 480, 1228800 bytes gives 4 and 921600 gives 3; 614400 gives 2, which falls back to the IR
    // picture.
    const uint64_t bytes_per_pixel = r.vl.data_size / vl_pixels;
    if (bytes_per_pixel != 3 && bytes_per_pixel != 4) {
        TLOG(image, error, "fuse_file the visible picture has %llu bytes a pixel; 3 or 4 are read",
            static_cast<unsigned long long>(bytes_per_pixel));
        show_infrared(grey, ir_cols, ir_rows, fusion_palette_code_, out, rows, cols);
        return -1;
    }
    std::vector<uint8_t> vl_rgb(vl_pixels * 3);
    if (bytes_per_pixel == 4) {
        rgba_to_rgb(r.vl_data, static_cast<int>(vl_pixels), vl_rgb.data());
    } else {
        // Because the division gave 3, the block holds at least vl_pixels * 3 bytes, so this copy
        // stays inside it.
        std::memcpy(vl_rgb.data(), r.vl_data, vl_rgb.size());
    }

    // The temperature plane on the IR grid: what the block holds, zeros for
    // the rest (and for a file without one).
    const size_t ir_pixels = size_t(ir_rows) * size_t(ir_cols);
    std::vector<uint16_t> temperature(ir_pixels, 0);
    if (has_block(r.temp.data_size, r.temp_data)) {
        std::memcpy(temperature.data(), r.temp_data,
            std::min(ir_pixels * sizeof(uint16_t), static_cast<size_t>(r.temp.data_size)));
    }

    TLOG(image, debug, "-------------------try to get cali ret-----------------------");
    // The calibration is zero-initialised; read_calibration fills it from the record or from the
    // file.
    cali_result_t calibration {};
    if (!read_calibration(r, version, calibration)) {
        TLOG(image, error, "fuse_file no calibration: the infrared picture is shown");
        show_infrared(grey, ir_cols, ir_rows, fusion_palette_code_, out, rows, cols);
        return -1;
    }
    // The check uses exactly the sizes, range and capacity that fusion_init gets below.
    const fusion_calibration_e check = fusion_check_calibration(&calibration, vl_rows, vl_cols, ir_rows,
        ir_cols, rows, cols, kMinDistance, kMaxDistance, kTableCapacity);
    if (check != fusion_calibration_e::Usable) {
        TLOG(image, error, "fuse_file calibration refused (%s): the infrared picture is shown",
            fusion_calibration_text(check));
        show_infrared(grey, ir_cols, ir_rows, fusion_palette_code_, out, rows, cols);
        return -1;
    }

    const fusion_affine_t identity { 1, 0, 0, 0, 1, 0 };
    float table[kTableCapacity] = {};
    const int n = fusion_init(vl_rows, vl_cols, ir_rows, ir_cols, rows, cols, &calibration, &identity,
        kMinDistance, kMaxDistance, table, kTableCapacity);
    // nearest_index returns -1 for an empty table. Clamping to 0 keeps the disparity at least
    // fusion_min_disparity().
    const int entry = std::max(nearest_index(table, n, distance), 0);

    fusion_set_mode(mode);
    fusion_set_palette(fusion_palette_code_.toLatin1().constData());
    // Mode 2 takes strength as a weight and mode 3 as a gain. Every other mode is set to weight 0
    // and gain 1 explicitly, so a strength from an earlier render in mode 2 or 3 is not reused.
    if (mode == 2) {
        fusion_set_weight(strength);
    } else if (mode == 3) {
        fusion_set_gain(strength);
    } else {
        fusion_set_weight(0);
        fusion_set_gain(1);
    }
    // The table index is offset by the library's minimum disparity to give the disparity itself.
    fusion_set_disparity(entry + fusion_min_disparity());
    fusion_enable_temperature_window(window_enable_ != 0);
    fusion_set_temperature_window(window_low_, window_high_);

    TLOG(image, debug, "-------------------fusion process-----------------------");
    std::vector<fusion_pixel_t>& fused = fused_pixels;
    // The thread_local vector keeps its capacity, so resizing to the same rows * cols reuses the
    // memory.
    fused.resize(size_t(rows) * size_t(cols));
    fusion_process(vl_rgb.data(), grey.data(), temperature.data(), fused.data());
    // Red, green, blue of every pixel, its alpha byte dropped.
    const cv::Mat rgba(rows, cols, CV_8UC4, fused.data());
    cv::Mat rgb(rows, cols, CV_8UC3, out);
    // rgb wraps out at rows x cols x 3, so the conversion writes the final picture directly into
    // the caller's buffer.
    cv::cvtColor(rgba, rgb, cv::COLOR_RGBA2RGB);
    return 0;
}
