// The opened radiometric file as the frame source: opening and closing, the
// getters' and the frame read's file side, the fused picture's settings and
// the record fields the user edits (orientation, palette, fusion, shapes).

#include "transfer.h"

#include "dataformat.h"
#include "fusion/fusionlib.h"
#include "logger.h"
#include "recordcheck.h"
#include "temperature_types.h"

#include <QByteArray>
#include <QDebug>
#include <QThread>
#include <QVariantList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr int kMixShowInfraredA = 4; // picture in picture: the stored infrared picture is served
constexpr int kMixShowInfraredB = 5;
constexpr unsigned long kFusedFramePauseMs = 50;
constexpr unsigned long kInfraredFramePauseMs = 20;
constexpr int kStrengthMax = 256;
// The offline bar's fusion distance slider, in steps of 0.1 m.
constexpr float kDistanceMin = ImageProcessor::kFusionDistanceMin;
constexpr float kDistanceMax = ImageProcessor::kFusionDistanceMax;

// The fusion distance stored in a file as the slider shows it: held to the
// slider's range and rounded to its one decimal. A file comes from outside:
// a value that is not a number counts as the slider's start.
float shown_distance(float stored)
{
    if (std::isnan(stored)) {
        return kDistanceMin;
    }
    const float held = std::min(std::max(stored, kDistanceMin), kDistanceMax);
    return static_cast<float>(std::round(static_cast<double>(held) * 10.0) / 10.0);
}

// The fusion strength stored in a file (0 to 256) as the percent the slider
// shows, rounded half up; not a number counts as 0.
int shown_strength_percent(float ratio)
{
    if (std::isnan(ratio)) {
        return 0;
    }
    const float held = std::min(std::max(ratio, 0.0f), float(kStrengthMax));
    return static_cast<int>(std::floor(held / 2.56f + 0.5f));
}

bool has_block(uint64_t size, const void* data)
{
    return size != 0 && data != nullptr;
}

// Bytes of the fused picture a record is shown with, by the renderer's own
// sizing rule; 0 when it has none (no visible block, no fused size).
size_t fused_picture_bytes(const Tjpeg_AllData_t& r)
{
    if (!has_block(r.vl.data_size, r.vl_data) || r.fusion_width == 0 || r.fusion_height == 0) {
        return 0;
    }
    return ImageProcessor::fused_bytes(r);
}

// A C text field of at most n bytes, without its NUL padding.
QString field_text(const char* text, size_t n)
{
    return QString::fromUtf8(text, static_cast<int>(qstrnlen(text, static_cast<uint>(n))));
}

QString field_hex(const void* bytes, size_t n)
{
    return QString::fromLatin1(QByteArray(static_cast<const char*>(bytes), static_cast<int>(n)).toHex(' '));
}

// A four-part version number, as in 0.2.1.0.
QString version_text(const uint8_t (&version)[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

QString field_pointer(const void* p)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16);
}

void dump_line(const char* label, const QString& value)
{
    TLOG(radiometric, debug, "%s = %s", label, qUtf8Printable(value));
}

void dump_line(const char* label, int value)
{
    dump_line(label, QString::number(value));
}

void dump_line(const char* label, double value)
{
    dump_line(label, QString::number(value));
}

void dump_line(const char* label, long long value)
{
    dump_line(label, QString::number(value));
}

void dump_block(const char* name, const Tjpeg_DataInfo_t& info, const void* data)
{
    TLOG(radiometric, debug, "%s",
        qUtf8Printable(
            thermiqa::plain_text(false, name, ": data_size = ", static_cast<qulonglong>(info.data_size),
                ", data_format = ", info.data_format, " (", data_format_name(info.data_format),
                "), width = ", info.width, ", height = ", info.height, ", bit_num = ", int(info.bit_num),
                ", reserved = ", int(info.reserved), ", data = ", field_pointer(data))));
}

void dump_camera(const char* name, const Tjpeg_CameraInfo_t& c)
{
    TLOG(radiometric, debug, "%s:", name);
    dump_line("  manufacturer", field_text(c.manufacturer, sizeof(c.manufacturer)));
    dump_line("  desc", field_text(c.desc, sizeof(c.desc)));
    dump_line("  pn", field_text(c.pn, sizeof(c.pn)));
    dump_line("  sn", field_text(c.sn, sizeof(c.sn)));
    dump_line("  fw_version", field_text(c.fw_version, sizeof(c.fw_version)));
    dump_line("  aperture_value", c.aperture_value);
    dump_line("  focal_len", c.focal_len);
    dump_line("  reserved", field_hex(c.reserved, sizeof(c.reserved)));
}

// The first `shown` entries of a table of `length` entries.
QString table_head(const uint16_t* table, uint32_t length, uint32_t shown)
{
    QStringList values;
    for (uint32_t i = 0; table != nullptr && i < std::min(length, shown); ++i) {
        values << QString::number(table[i]);
    }
    return values.join(QLatin1Char(' '));
}

// Temperature window bound: the whole degrees above absolute zero in the
// plane's scale, kept within what a 16-bit bound can hold (and 0 for a value
// that is not a number).
uint16_t window_raw(double celsius, int scale)
{
    const double raw = std::trunc(celsius + 273.15) * scale;
    if (!(raw > 0.0)) {
        return 0;
    }
    return raw >= 65535.0 ? uint16_t(65535) : static_cast<uint16_t>(raw);
}

uint8_t with_mir_flip_bit(uint8_t code, uint8_t bit, int status)
{
    if (status == 0) {
        return MIRFLP_ORIGIN; // the reset clears mirror and flip alike
    }
    const uint8_t bits = status < 0 ? uint8_t(code | bit) : uint8_t(code & ~bit);
    return static_cast<uint8_t>(bits & MIRFLP_XY);
}

struct ShapeKind
{
    const char* key;
    uint8_t type;
    int coordinates; // x1, y1, then x2 / radius, y2
    const char* label;
};

constexpr ShapeKind kShapeKinds[] = {
    { "point", TM_SHAPE_POINT, 2, u8"点" },
    { "line", TM_SHAPE_LINE, 4, u8"线" },
    { "rect", TM_SHAPE_RECTANGLE, 4, u8"框" },
    { "arc", TM_SHAPE_CIRCLE, 3, u8"圆" },
};

} // namespace

bool Transfer::openfile(const QString& path)
{
    return prepare_file(path) && open_prepared_file();
}

bool Transfer::prepare_file(const QString& path)
{
    TLOG(radiometric, debug, "Transfer::openfile %s", path.toUtf8().constData());
    drop_prepared_file();
    if (path.isEmpty()) {
        TLOG(radiometric, error, "Transfer::openfile failed because tjpeg_path is empty");
        return false;
    }
    // The file is read and checked beside the current source: a refused
    // file leaves the source, the record, its shape list and the fused
    // picture as they were.
    Tjpeg_AllData_t pending;
    std::memset(&pending, 0, sizeof(pending));
    if (unpacker_.unpack_file(path, &pending) != 0) {
        TLOG(radiometric, error, "Transfer::openfile %s refused: no radiometric record could be read",
            path.toUtf8().constData());
        unpacker_.unpack_release(&pending);
        return false;
    }
    const RecordCheck check = check_record(pending);
    if (!check.usable) {
        TLOG(radiometric, error, "Transfer::openfile %s refused: %s", path.toUtf8().constData(),
            check.reason.toUtf8().constData());
        unpacker_.unpack_release(&pending);
        return false;
    }
    DroppedBlocks dropped;
    drop_unusable_blocks(&pending, check, &dropped);
    // Sized by the rule the renderer draws by.
    const uint64_t fused_bytes = check.vl ? fused_picture_bytes(pending) : 0;
    std::vector<uint8_t> fused;
    try {
        // Black until rendered: never the previous file's picture.
        fused.assign(static_cast<size_t>(fused_bytes), 0);
    } catch (const std::bad_alloc&) {
        TLOG(radiometric, error, "Transfer::openfile no memory for the fused picture");
        restore_dropped_blocks(&pending, &dropped);
        unpacker_.unpack_release(&pending);
        return false;
    }
    std::memcpy(&prepared_, &pending, sizeof(prepared_));
    prepared_dropped_ = dropped;
    prepared_check_ = check;
    prepared_fused_.swap(fused);
    has_prepared_ = true;
    return true;
}

bool Transfer::open_prepared_file()
{
    if (!has_prepared_) {
        TLOG(radiometric, error, "Transfer::openfile no file prepared");
        return false;
    }
    if (file_opened_) {
        TLOG(radiometric, debug, "Transfer::open_file close opened file first");
        file_opened_ = false;
    }
    const RecordCheck check = prepared_check_;
    {
        std::lock_guard<std::mutex> lock(fused_mutex_);
        release_record();
        std::memcpy(&record_, &prepared_, sizeof(record_));
        dropped_ = prepared_dropped_;
        file_width_ = check.width;
        file_height_ = check.height;
        if (check.vl) {
            fused_.swap(prepared_fused_);
        }
    }
    forget_prepared_file();
    file_info_dump();
    file_opened_ = true;

    if (check.vl) {
        // A palette the file names but nobody knows is drawn in Ironbow, as
        // the infrared picture is: never in the palette of the file before.
        if (!processor_.set_dual_palette(record_.image_cur_color)) {
            processor_.set_dual_palette(PALETTE_IRONBOW);
        }
        // The file's own distance and strength, as the offline bar will show
        // them, from the first fused picture on.
        fusion_distance_ = shown_distance(record_.offset_adjustment);
        fusion_strength_percent_ = shown_strength_percent(record_.fusion_intensity_ratio);
        render_fused();
    }
    return true;
}

void Transfer::drop_prepared_file()
{
    if (!has_prepared_) {
        return;
    }
    restore_dropped_blocks(&prepared_, &prepared_dropped_);
    unpacker_.unpack_release(&prepared_);
    forget_prepared_file();
}

void Transfer::forget_prepared_file()
{
    std::memset(&prepared_, 0, sizeof(prepared_));
    prepared_dropped_ = DroppedBlocks {};
    prepared_check_ = RecordCheck {};
    std::vector<uint8_t>().swap(prepared_fused_);
    has_prepared_ = false;
}

bool Transfer::close_file()
{
    if (!file_opened_) {
        TLOG(radiometric, debug, "Transfer::close_file no file opened");
    }
    file_opened_ = false;
    return true;
}

bool Transfer::file_shows_fused() const
{
    // Without a fused size there is no fused picture to serve.
    return has_block(record_.vl.data_size, record_.vl_data) && record_.fusion_width != 0
        && record_.fusion_height != 0 && mix_mode_ != kMixShowInfraredA && mix_mode_ != kMixShowInfraredB;
}

void Transfer::release_record()
{
    restore_dropped_blocks(&record_, &dropped_);
    unpacker_.unpack_release(&record_);
}

int Transfer::file_image_frame_size() const
{
    if (file_shows_fused()) {
        return static_cast<int>(fused_picture_bytes(record_));
    }
    return static_cast<int>(record_.ir.data_size);
}

int Transfer::file_image_buffer_size() const
{
    const int fused_bytes = static_cast<int>(fused_picture_bytes(record_));
    // At least one byte: a record with a temperature block but no stored
    // picture still runs frames for its measurement.
    return std::max({ fused_bytes, static_cast<int>(record_.ir.data_size), 1 });
}

int Transfer::file_temp_plane_size() const
{
    // Readers of the plane take width x height values of it.
    const int plane_bytes = int(file_width_) * int(file_height_) * int(sizeof(uint16_t));
    return std::max(plane_bytes, static_cast<int>(record_.temp.data_size));
}

int Transfer::image_buffer_size()
{
    return file_opened_ ? file_image_buffer_size() : image_frame_size();
}

void Transfer::copy_file_temp_plane(uint16_t* temp) const
{
    const size_t temp_bytes
        = has_block(record_.temp.data_size, record_.temp_data) ? record_.temp.data_size : 0;
    if (temp == nullptr || temp_bytes == 0) {
        return;
    }
    if (record_.temp.data_format == DATA_FORMAT_Y16) {
        // Never past the stored plane, whatever its width and height claim.
        const size_t pixels
            = std::min(size_t(record_.temp.width) * record_.temp.height, temp_bytes / sizeof(uint16_t));
        if (pixels != 0) {
            ImageProcessor::y16_to_y14(
                reinterpret_cast<const uint16_t*>(record_.temp_data), static_cast<int>(pixels), temp);
        }
    } else {
        std::memcpy(temp, record_.temp_data, temp_bytes);
    }
}

QByteArray Transfer::file_temp_plane() const
{
    if (!file_opened_ || !has_block(record_.temp.data_size, record_.temp_data)) {
        return QByteArray();
    }
    // Whole uint16 values, at least the frame's; the rest stays zero.
    const int bytes = (file_temp_plane_size() + 1) / 2 * 2;
    QByteArray plane(bytes, '\0');
    copy_file_temp_plane(reinterpret_cast<uint16_t*>(plane.data()));
    return plane;
}

bool Transfer::file_stream_get(uint8_t* image, uint16_t* temp)
{
    if (image == nullptr) {
        return false;
    }
    copy_file_temp_plane(temp);

    unsigned long pause_ms = kInfraredFramePauseMs;
    {
        // A render never overlaps this copy: the frame holds the previous
        // fused picture or the new one, whole.
        std::lock_guard<std::mutex> lock(fused_mutex_);
        if (file_shows_fused()) {
            std::memcpy(image, fused_.data(), fused_.size());
            pause_ms = kFusedFramePauseMs;
        } else if (has_block(record_.ir.data_size, record_.ir_data)) {
            std::memcpy(image, record_.ir_data, record_.ir.data_size);
        }
    }
    QThread::msleep(pause_ms);
    return true;
}

bool Transfer::mix_image_render(uint8_t* out)
{
    if (record_.vl_data == nullptr || record_.ir_data == nullptr) {
        return true;
    }
    if (record_.fusion_width == 0 || record_.fusion_height == 0) {
        TLOG(radiometric, error, "Do not find width and height of mix image in picture");
        return true;
    }
    // The renderer sizes its picture by the same rule as `out`.
    Tjpeg_AllData_t copy;
    std::memcpy(&copy, &record_, sizeof(copy));
    const int result = processor_.fuse_file(copy, mix_mode_, fusion_distance_, fusion_strength(), out);
    // Every render builds the library's context anew.
    fusion_release();
    return result == -1;
}

bool Transfer::render_fused()
{
    std::lock_guard<std::mutex> lock(fused_mutex_);
    const size_t fused_bytes = fused_picture_bytes(record_);
    // A record whose open failed after it was read has no buffer of its size.
    if (has_block(record_.vl.data_size, record_.vl_data) && fused_.size() != fused_bytes) {
        return true;
    }
    return mix_image_render(fused_.data());
}

bool Transfer::iso_color_span_set(double low_c, double high_c)
{
    const bool y16 = !file_opened_ || data_format_name(record_.temp.data_format) == QLatin1String("Y16");
    const int scale = y16 ? 64 : 16;
    processor_.set_temperature_window(window_raw(low_c, scale), window_raw(high_c, scale));
    return render_fused();
}

void Transfer::iso_color_enable(int enable)
{
    processor_.enable_temperature_window(enable != 0 ? 1 : 0);
}

bool Transfer::fusion_disparity_set(float distance)
{
    fusion_distance_ = distance;
    record_.offset_adjustment = distance;
    return render_fused();
}

bool Transfer::fusion_mode_set(int mode)
{
    {
        std::lock_guard<std::mutex> lock(fused_mutex_);
        mix_mode_ = mode;
    }
    return render_fused();
}

int Transfer::fusion_strength() const
{
    // Whole steps of 2.56 per percent, exactly: 100 % is 256.
    return fusion_strength_percent_ * kStrengthMax / 100;
}

bool Transfer::fusion_strength_set(int percent)
{
    // A strength outside 0..256 would be saved with the picture.
    const int held = std::clamp(percent, 0, 100);
    if (held != percent) {
        TLOG(radiometric, warn, "Transfer::fusion_strength_set %d %% is outside 0..100, %d %% is used",
            percent, held);
    }
    fusion_strength_percent_ = held;
    record_.fusion_intensity_ratio = static_cast<float>(fusion_strength());
    return render_fused();
}

bool Transfer::palette_set(int id)
{
    // An id the processor does not know leaves its palette as it was; the
    // record keeps the id the user chose.
    processor_.set_dual_palette(id);
    record_.image_cur_color = static_cast<uint16_t>(id);
    return render_fused();
}

void Transfer::rotate_angle_set(int degrees)
{
    switch (degrees) {
    case 90:
        record_.image_rotate = ROTATE_90;
        break;
    case 180:
        record_.image_rotate = ROTATE_180;
        break;
    case 270:
        record_.image_rotate = ROTATE_270;
        break;
    default:
        record_.image_rotate = ROTATE_0;
        break;
    }
}

void Transfer::mirror_status_set(int status)
{
    record_.image_mir_flip = with_mir_flip_bit(record_.image_mir_flip, MIRFLP_X, status);
}

void Transfer::flip_status_set(int status)
{
    record_.image_mir_flip = with_mir_flip_bit(record_.image_mir_flip, MIRFLP_Y, status);
}

void Transfer::add_temp_measure_shape_info(QVariantMap shape)
{
    const QString key = shape.isEmpty() ? QString() : shape.firstKey();
    const ShapeKind* kind = nullptr;
    for (const ShapeKind& k : kShapeKinds) {
        if (key == QLatin1String(k.key)) {
            kind = &k;
        }
    }
    if (kind == nullptr) {
        TLOG(radiometric, error, "wrong type %s", key.toLatin1().constData());
        return;
    }
    const QVariantList values = shape.first().toList();
    if (values.size() < kind->coordinates) {
        TLOG(radiometric, error, "Transfer::add_temp_measure_shape_info %s needs %d coordinates, got %d",
            kind->key, kind->coordinates, values.size());
        return;
    }
    uint16_t coordinates[4] = { 0, 0, 0, 0 };
    // Stored as the measurement takes them: the pixels the corners lie in
    // and a circle's radius rounded.
    for (int i = 0; i < kind->coordinates; ++i) {
        const bool radius = kind->type == TM_SHAPE_CIRCLE && i == 2;
        coordinates[i] = static_cast<uint16_t>(
            radius ? values.at(i).toUInt() : temperature_namespace::pixel_of(values.at(i)));
    }

    TempMeasureNode* tail = nullptr;
    for (TempMeasureNode* node = record_.temp_measure_list; node != nullptr; node = node->next) {
        const uint16_t stored[4] = { node->x1, node->y1, node->x2_or_r1, node->y2_or_r2 };
        if (std::equal(coordinates, coordinates + kind->coordinates, stored)) {
            return; // one shape per place, whatever its kind
        }
        tail = node;
    }
    if (record_.temp_measure_num == UINT16_MAX) {
        TLOG(radiometric, error, "Transfer::add_temp_measure_shape_info the shape list is full");
        return;
    }

    // C heap: the unpacker's release frees every node of the record.
    auto* node = static_cast<TempMeasureNode*>(std::calloc(1, sizeof(TempMeasureNode)));
    if (node == nullptr) {
        TLOG(radiometric, error, "list node a  has NO MORE SPACE in add_temp_measure_shape_info");
        return;
    }
    node->type = kind->type;
    std::memcpy(node->label, kind->label, std::min(std::strlen(kind->label), sizeof(node->label) - 1));
    node->x1 = coordinates[0];
    node->y1 = coordinates[1];
    node->x2_or_r1 = coordinates[2];
    node->y2_or_r2 = coordinates[3];
    node->next = nullptr;
    if (tail == nullptr) {
        record_.temp_measure_list = node;
    } else {
        tail->next = node;
    }
    record_.temp_measure_num = static_cast<uint16_t>(record_.temp_measure_num + 1);
}

void Transfer::remove_temp_measure_shape_info(QVariantMap shape)
{
    Q_UNUSED(shape);
    TempMeasureNode* head = record_.temp_measure_list;
    if (head == nullptr) {
        record_.temp_measure_num = 0;
        return;
    }
    if (head->next == nullptr) {
        std::free(head);
        record_.temp_measure_list = nullptr;
    } else {
        TempMeasureNode* before_last = head;
        while (before_last->next->next != nullptr) {
            before_last = before_last->next;
        }
        std::free(before_last->next);
        before_last->next = nullptr;
    }
    if (record_.temp_measure_num > 0) {
        record_.temp_measure_num = static_cast<uint16_t>(record_.temp_measure_num - 1);
    }
    if (record_.temp_measure_list == nullptr) {
        record_.temp_measure_num = 0;
    }
}

void Transfer::clear_temp_measure_shape_info()
{
    TempMeasureNode* node = record_.temp_measure_list;
    while (node != nullptr) {
        TempMeasureNode* next = node->next;
        std::free(node);
        node = next;
    }
    record_.temp_measure_list = nullptr;
    record_.temp_measure_num = 0;
}

void Transfer::file_info_dump() const
{
    const Tjpeg_AllData_t& r = record_;
    TLOG(radiometric, debug, "---------------APP2---------------------");
    dump_line("tjpeg_version", version_text(r.tjpeg_version));
    dump_line("tjpeg_sign", field_text(r.tjpeg_sign, sizeof(r.tjpeg_sign)));
    dump_line("image_org_type", r.image_org_type);
    dump_line("image_disp_type", r.image_disp_type);
    dump_line("image_rotate", r.image_rotate);
    dump_line("image_mir_flip", r.image_mir_flip);
    dump_line("image_org_color", r.image_org_color);
    dump_line("image_color_switchable", r.image_color_switchable);
    dump_line("image_cur_color", r.image_cur_color);
    dump_line("reserved_app2", field_hex(r.reserved_app2, sizeof(r.reserved_app2)));
    dump_block("ir", r.ir, r.ir_data);
    dump_block("temp", r.temp, r.temp_data);
    dump_block("vl", r.vl, r.vl_data);

    TLOG(radiometric, debug, "---------------APP4---------------------");
    dump_line("fact_temp_version", version_text(r.fact_temp_version));
    dump_line("fact_temp_ems", r.fact_temp_ems);
    dump_line("fact_temp_tau", r.fact_temp_tau);
    dump_line("fact_temp_ta", r.fact_temp_ta);
    dump_line("fact_temp_tu", r.fact_temp_tu);
    dump_line("fact_temp_dist", r.fact_temp_dist);
    dump_line("A0", r.A0);
    dump_line("B0", r.B0);
    dump_line("A1", r.A1);
    dump_line("B1", r.B1);
    dump_line("P_0", static_cast<long long>(r.P_0));
    dump_line("P_1", r.P_1);
    dump_line("P_2", r.P_2);
    dump_line("reserved_app4_a", field_hex(r.reserved_app4_a, sizeof(r.reserved_app4_a)));
    dump_line("fact_rel_sensor_temp", r.fact_rel_sensor_temp);
    dump_line("fact_rel_shutter_temp", r.fact_rel_shutter_temp);
    dump_line("fact_rel_lens_temp", r.fact_rel_lens_temp);
    dump_line("reserved_app4_b", field_hex(r.reserved_app4_b, sizeof(r.reserved_app4_b)));
    dump_line("fact_status_gain", r.fact_status_gain);
    dump_line("fact_status_env_correct", r.fact_status_env_correct);
    dump_line("fact_status_dist_correct", r.fact_status_dist_correct);
    dump_line("fact_status_temp_map", r.fact_status_temp_map);
    dump_line("reserved_app4_c", field_hex(r.reserved_app4_c, sizeof(r.reserved_app4_c)));
    dump_line("dist_table_length", static_cast<long long>(r.dist_table_length));
    dump_line("dist_table", table_head(r.dist_table, r.dist_table_length, 4));
    dump_line("nuc_t_table_length", static_cast<long long>(r.nuc_t_table_length));
    dump_line("nuc_t_table", table_head(r.nuc_t_table, r.nuc_t_table_length, 10));

    TLOG(radiometric, debug, "---------------APP5---------------------");
    dump_line("env_temp", r.env_temp);
    dump_line("dist", r.dist);
    dump_line("ems", r.ems);
    dump_line("hum", r.hum);
    dump_line("ref_temp", r.ref_temp);
    dump_line("reserved_app5_a", field_hex(r.reserved_app5_a, sizeof(r.reserved_app5_a)));
    dump_line("temp_unit", r.temp_unit);
    dump_line("center_temp", r.center_temp);
    dump_line("max_temp", r.max_temp);
    dump_line("min_temp", r.min_temp);
    dump_line("temp_measure_num", r.temp_measure_num);
    dump_line("reserved_app5_b", field_hex(r.reserved_app5_b, sizeof(r.reserved_app5_b)));
    dump_line("temp_measure_list", field_pointer(r.temp_measure_list));
    int index = 0;
    for (const TempMeasureNode* n = r.temp_measure_list; n != nullptr; n = n->next, ++index) {
        TLOG(radiometric, debug, "%s",
            qUtf8Printable(thermiqa::plain_text(false, "shape ", index, ": type = ", int(n->type),
                ", label = ", field_text(n->label, sizeof(n->label)), ", x1 = ", n->x1, ", y1 = ", n->y1,
                ", x2_or_r1 = ", n->x2_or_r1, ", y2_or_r2 = ", n->y2_or_r2, ", dist = ", n->dist,
                ", ems = ", n->ems, ", ref_temp = ", n->ref_temp, ", max_temp = ", n->max_temp,
                ", min_temp = ", n->min_temp, ", avg_temp = ", n->avg_temp, ", max_temp_x = ", n->max_temp_x,
                ", max_temp_y = ", n->max_temp_y, ", min_temp_x = ", n->min_temp_x, ", min_temp_y = ",
                n->min_temp_y, ", reserved = ", field_hex(n->reserved, sizeof(n->reserved)))));
    }

    TLOG(radiometric, debug, "---------------APP6---------------------");
    dump_line("mix_type", r.mix_type);
    dump_line("fusion_intensity_ratio", r.fusion_intensity_ratio);
    dump_line("offset_adjustment", r.offset_adjustment);
    dump_line("correction_asix", field_hex(r.correction_asix, sizeof(r.correction_asix)));
    dump_line("mix_product_type", r.mix_product_type);
    dump_line("fusion_width", r.fusion_width);
    dump_line("fusion_height", r.fusion_height);
    dump_line("reserved_app6", field_hex(r.reserved_app6, sizeof(r.reserved_app6)));

    TLOG(radiometric, debug, "---------------APP7---------------------");
    dump_line("work_mode", r.work_mode);
    dump_line("integral_time", static_cast<long long>(r.integral_time));
    dump_line("integral_time_hdr", static_cast<long long>(r.integral_time_hdr));
    dump_line("gain_state", r.gain_state);
    dump_line("temp_control_enable", r.temp_control_enable);
    dump_line("current_device_temp", r.current_device_temp);
    dump_line("reserved_app7", field_hex(r.reserved_app7, sizeof(r.reserved_app7)));

    TLOG(radiometric, debug, "---------------APP8---------------------");
    dump_line("isothermal_max", r.isothermal_max);
    dump_line("isothermal_min", r.isothermal_min);
    dump_line("chroma_bar_max", r.chroma_bar_max);
    dump_line("chroma_bar_min", r.chroma_bar_min);
    dump_line("reserved_app8", field_hex(r.reserved_app8, sizeof(r.reserved_app8)));

    TLOG(radiometric, debug, "---------------APP9---------------------");
    dump_camera("ir_camera", r.ir_camera);
    dump_camera("vl_camera", r.vl_camera);
}
