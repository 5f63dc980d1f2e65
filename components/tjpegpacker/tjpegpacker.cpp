/*
 * Implements the TjpegPacker setters, which check each radiometric field and keep it in members
 * grouped by JPEG segment (APP2 image and data blocks, APP4 factory data, APP5 user values and
 * measurement shapes, APP6 fusion, APP7 instrument state, APP8 isotherm and colour bar, APP9
 * camera texts). The checks rest on a few helpers: enum membership through Qt's meta-enum, 0/1
 * flags, closed float ranges and a four-part version pattern, with store_unless turning a check
 * into the 0/-1 result. The combined set_..._fields, _rel_temps, _status, _param and _flags
 * setters skip arguments equal to the -2000 marker and stop at the first refusal, so fields set
 * before it stay set. The four shape lists share one running count, temp_measure_num_, that starts
 * at the marker.
 */
#include "tjpegpacker.h"

#include "logger.h"

#include <QDebug>
#include <QMetaEnum>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The marker matches the -2000 presets of the members, so passing it to a combined setter leaves
// that field as it was.
constexpr int32_t kNotSet = -2000;
// Compared with ==, so only exactly -2000.0f counts as "not set"; -1999.9f is checked and stored
// like any other value.
constexpr float kNotSetF = -2000.0f;

// Works for enums with gaps, since Qt looks the value up among the enumerators; it needs E to be
// registered with Q_ENUM, as the header does for each enum used here.
template <typename E> bool in_enum(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

bool is_flag(int value)
{
    // Only 0 and 1 pass; the 255 preset of the uint8_t flag members therefore never comes back
    // through these setters.
    return value == 0 || value == 1;
}

bool in_range(float v, float lo, float hi)
{
    // Both ends are included, and a NaN fails both comparisons, so it is refused.
    return v >= lo && v <= hi;
}

// -1 for a refused value; otherwise the value is stored and 0.
template <typename Member, typename Value> int store_unless(bool refused, Member& member, const Value& value)
{
    // On refusal the member keeps its previous value, not the preset.
    if (refused) {
        return -1;
    }
    // The cast lets an int reach uint8_t or uint16_t members; each caller checks the range first,
    // so for example 16383 fits a uint16_t unchanged.
    member = static_cast<Member>(value);
    return 0;
}

bool valid_version(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\d+[.]\\d+[.]\\d+[.]\\d+"));
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

} // namespace

TjpegPacker::TjpegPacker(QObject* parent)
    : QObject(parent)
    , dist_table_(TJPEG_DIST_TABLE_ENTRIES, 0)
    , nuc_table_(TJPEG_NUC_TABLE_ENTRIES, 0)
{
    tjpeg_log_register(0);
    // Presets the image version; if it were refused, the constructor logs and returns before the
    // distance table preset.
    int rst = set_image_info(QStringLiteral("0.2.1.0"));
    if (rst != 0) {
        TLOG(radiometric, error, "set_image_info fail:%d", rst);
        return;
    }
    // Sized like dist_table_, because set_factory_distance_correct_table copies dist_table_.size()
    // entries from whatever it is given.
    const std::vector<uint16_t> zeros(TJPEG_DIST_TABLE_ENTRIES, 0);
    rst = set_factory_distance_correct_table(QStringLiteral("0.1.0.1"), zeros.data());
    if (rst != 0) {
        TLOG(radiometric, error, "set_factory_distance_correct_table fail:%d", rst);
    }
}

TjpegPacker::~TjpegPacker() = default;

// ---------------------------------------------------------------- APP2

int TjpegPacker::set_image_info(const QString& version)
{
    return store_unless(!valid_version(version), version_, version);
}

int TjpegPacker::set_image_sign(const QString& sign)
{
    // Accepts 1 to 8 QString units; an empty sign is refused, so it cannot clear a sign once set.
    return store_unless(sign.isEmpty() || sign.size() > 8, sign_, sign);
}

int TjpegPacker::set_image_org_type(int type)
{
    return store_unless(!in_enum<picture_type_e>(type), image_org_type_, type);
}

int TjpegPacker::set_image_disp_type(int type)
{
    return store_unless(!in_enum<display_type_e>(type), image_disp_type_, type);
}

int TjpegPacker::set_image_rotate(int rotate)
{
    return store_unless(!in_enum<rotate_type_e>(rotate), image_rotate_, rotate);
}

int TjpegPacker::set_image_mir_flip(int mir_flip)
{
    return store_unless(!in_enum<mir_flip_type_e>(mir_flip), image_mir_flip_, mir_flip);
}

int TjpegPacker::set_image_color_switchable(int switchable)
{
    return store_unless(!is_flag(switchable), image_color_switchable_, switchable);
}

int TjpegPacker::set_image_cur_color(int color)
{
    // Never refused; any int is kept, as is the original colour below.
    image_cur_color_ = color;
    return 0;
}

int TjpegPacker::set_image_org_color(int color)
{
    image_org_color_ = color;
    return 0;
}

int TjpegPacker::set_image_info_fields(const QString& version, const QString& sign, int org_type,
    int disp_type, int rotate, int mir_flip, int color_switchable, int cur_color, int org_color)
{
    // Empty strings and kNotSet skip their field; the first refusal returns -1 and leaves every
    // field before it already changed, e.g. a bad rotate keeps the new version, sign and types.
    if (!version.isEmpty() && set_image_info(version) != 0) {
        return -1;
    }
    if (!sign.isEmpty() && set_image_sign(sign) != 0) {
        return -1;
    }
    if (org_type != kNotSet && set_image_org_type(org_type) != 0) {
        return -1;
    }
    if (disp_type != kNotSet && set_image_disp_type(disp_type) != 0) {
        return -1;
    }
    if (rotate != kNotSet && set_image_rotate(rotate) != 0) {
        return -1;
    }
    if (mir_flip != kNotSet && set_image_mir_flip(mir_flip) != 0) {
        return -1;
    }
    if (color_switchable != kNotSet && set_image_color_switchable(color_switchable) != 0) {
        return -1;
    }
    // The two colour setters cannot fail, so their results are not checked.
    if (cur_color != kNotSet) {
        set_image_cur_color(cur_color);
    }
    if (org_color != kNotSet) {
        set_image_org_color(org_color);
    }
    return 0;
}

int TjpegPacker::set_data_info(
    int type, const uint8_t* data, int width, int height, uint64_t size, int format, int bits)
{
    // A block is stored with 16-bit sizes and must carry data.
    if (data == nullptr || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || size == 0) {
        return -1;
    }
    // A type outside 0..2 passes the checks above and returns 0, but nothing is stored.
    if (type < 0 || type > 2) {
        return 0;
    }
    Block& b = blocks_[static_cast<size_t>(type)];
    b.format = format;
    b.bits = bits;
    b.height = height;
    b.width = width;
    b.size = size;
    // Copies exactly size bytes from data, so the caller must supply that many; size is not
    // compared with width, height or bits.
    b.copy.assign(data, data + size);
    // has_copy marks that the block holds its own copy; release_data drops the copies but keeps
    // the sizes and formats set here.
    b.has_copy = true;
    return 0;
}

int TjpegPacker::set_data_block(int type, const Tjpeg_DataInfo_t* info, const uint8_t* data)
{
    if (info == nullptr) {
        return -1;
    }
    // A null info is refused here; a null data pointer is refused by set_data_info.
    return set_data_info(
        type, data, info->width, info->height, info->data_size, info->data_format, info->bit_num);
}

// ---------------------------------------------------------------- APP4

int TjpegPacker::set_factory_distance_correct_table(const QString& version, const uint16_t* table)
{
    // The table must hold TJPEG_DIST_TABLE_ENTRIES values, since memcpy reads dist_table_.size()
    // entries from it.
    if (!valid_version(version) || table == nullptr) {
        return -1;
    }
    // Version and table change together, and only after both arguments are checked.
    fact_version_ = version;
    std::memcpy(dist_table_.data(), table, dist_table_.size() * sizeof(uint16_t));
    return 0;
}

int TjpegPacker::set_factory_nuc_t_table(const uint16_t* table)
{
    if (table == nullptr) {
        return -1;
    }
    // Reads TJPEG_NUC_TABLE_ENTRIES values from table, the size nuc_table_ got in the constructor.
    std::memcpy(nuc_table_.data(), table, nuc_table_.size() * sizeof(uint16_t));
    return 0;
}

int TjpegPacker::set_factory_nuc_table(
    const QString& version, const uint16_t* dist_table, const uint16_t* nuc_table, int P_0, int P_1, int P_2)
{
    // The three steps are not undone on failure: a null nuc_table still leaves the new version and
    // distance table, and refused P values leave both new tables.
    if (set_factory_distance_correct_table(version, dist_table) != 0) {
        return -1;
    }
    if (set_factory_nuc_t_table(nuc_table) != 0) {
        return -1;
    }
    return set_factory_p_coefficients(P_0, P_1, P_2);
}

int TjpegPacker::set_factory_temp_params(int ems, int tau, int ta, int tu, int dist)
{
    // ems and tau 0..128, ta and tu 250..330, dist 0..640; every value is checked before any is
    // stored, so one bad value changes nothing.
    if (ems < 0 || ems > 128 || tau < 0 || tau > 128 || ta < 250 || ta > 330 || tu < 250 || tu > 330
        || dist < 0 || dist > 640) {
        return -1;
    }
    fact_temp_ems_ = ems;
    fact_temp_tau_ = tau;
    fact_temp_ta_ = ta;
    fact_temp_tu_ = tu;
    fact_temp_dist_ = dist;
    return 0;
}

int TjpegPacker::set_factory_temp_info(const TjpegFactoryTempInfo& info)
{
    // The fields are unsigned, so only upper bounds are needed for ems, tau and dist; the bounds
    // keep every value small enough for the int casts below.
    if (info.fact_temp_ems > 128 || info.fact_temp_tau > 128 || info.fact_temp_ta < 250
        || info.fact_temp_ta > 330 || info.fact_temp_tu < 250 || info.fact_temp_tu > 330
        || info.fact_temp_dist > 640) {
        return -1;
    }
    // Its result is not checked because the same ranges were just checked above.
    set_factory_temp_params(static_cast<int>(info.fact_temp_ems), static_cast<int>(info.fact_temp_tau),
        static_cast<int>(info.fact_temp_ta), static_cast<int>(info.fact_temp_tu),
        static_cast<int>(info.fact_temp_dist));
    // The coefficients are never refused, so a record that passed the ranges always returns 0.
    return set_factory_coefficients(info.A0, info.B0, info.A1, info.B1);
}

int TjpegPacker::set_factory_coefficients(int64_t A0, int64_t B0, int64_t A1, int64_t B1)
{
    A0_ = A0;
    B0_ = B0;
    A1_ = A1;
    B1_ = B1;
    return 0;
}

int TjpegPacker::set_factory_p_coefficients(int P_0, int P_1, int P_2)
{
    constexpr int kMin = std::numeric_limits<int32_t>::min();
    // P_0 must fit 0..65535; P_1 and P_2 take any int but INT32_MIN. All three are stored or none.
    if (P_0 < 0 || P_0 > 65535 || P_1 == kMin || P_2 == kMin) {
        return -1;
    }
    P_0_ = P_0;
    P_1_ = P_1;
    P_2_ = P_2;
    return 0;
}

int TjpegPacker::set_fact_rel_sensor_temp(int value)
{
    // 0..16383 inclusive, the largest value of 14 bits; the same bound holds for shutter and lens.
    return store_unless(value < 0 || value > 16383, fact_rel_sensor_temp_, value);
}

int TjpegPacker::set_fact_rel_shutter_temp(int value)
{
    return store_unless(value < 0 || value > 16383, fact_rel_shutter_temp_, value);
}

int TjpegPacker::set_fact_rel_lens_temp(int value)
{
    return store_unless(value < 0 || value > 16383, fact_rel_lens_temp_, value);
}

int TjpegPacker::set_factory_rel_temps(int sensor, int shutter, int lens)
{
    // Stops at the first refused temperature; earlier ones stay changed.
    if (sensor != kNotSet && set_fact_rel_sensor_temp(sensor) != 0) {
        return -1;
    }
    if (shutter != kNotSet && set_fact_rel_shutter_temp(shutter) != 0) {
        return -1;
    }
    if (lens != kNotSet && set_fact_rel_lens_temp(lens) != 0) {
        return -1;
    }
    return 0;
}

int TjpegPacker::set_fact_status_gain(int value)
{
    // Flags go into uint8_t members whose preset 255 means "not set".
    return store_unless(!is_flag(value), fact_status_gain_, value);
}

int TjpegPacker::set_fact_status_env_correct(int value)
{
    return store_unless(!is_flag(value), fact_status_env_correct_, value);
}

int TjpegPacker::set_fact_status_dist_correct(int value)
{
    return store_unless(!is_flag(value), fact_status_dist_correct_, value);
}

int TjpegPacker::set_fact_status_temp_map(int value)
{
    return store_unless(!is_flag(value), fact_status_temp_map_, value);
}

int TjpegPacker::set_factory_status(int gain, int env_correct, int dist_correct, int temp_map)
{
    if (gain != kNotSet && set_fact_status_gain(gain) != 0) {
        return -1;
    }
    if (env_correct != kNotSet && set_fact_status_env_correct(env_correct) != 0) {
        return -1;
    }
    if (dist_correct != kNotSet && set_fact_status_dist_correct(dist_correct) != 0) {
        return -1;
    }
    if (temp_map != kNotSet && set_fact_status_temp_map(temp_map) != 0) {
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------- APP5

int TjpegPacker::set_env_temp(float value)
{
    // -20 to 60 inclusive; distance is 0 to 20 and emissivity and humidity 0 to 1.
    return store_unless(!in_range(value, -20.0f, 60.0f), env_temp_, value);
}

int TjpegPacker::set_dist(float value)
{
    return store_unless(!in_range(value, 0.0f, 20.0f), dist_, value);
}

int TjpegPacker::set_ems(float value)
{
    return store_unless(!in_range(value, 0.0f, 1.0f), ems_, value);
}

int TjpegPacker::set_hum(float value)
{
    return store_unless(!in_range(value, 0.0f, 1.0f), hum_, value);
}

int TjpegPacker::set_ref_temp(float value)
{
    return store_unless(!in_range(value, -20.0f, 60.0f), ref_temp_, value);
}

int TjpegPacker::set_user_param(float env_temp, float dist, float ems, float hum, float ref_temp)
{
    // For example set_user_param(25.0f, -2000.0f, 0.95f, -2000.0f, -2000.0f) stores only env_temp_
    // and ems_.
    if (env_temp != kNotSetF && set_env_temp(env_temp) != 0) {
        return -1;
    }
    if (dist != kNotSetF && set_dist(dist) != 0) {
        return -1;
    }
    if (ems != kNotSetF && set_ems(ems) != 0) {
        return -1;
    }
    if (hum != kNotSetF && set_hum(hum) != 0) {
        return -1;
    }
    if (ref_temp != kNotSetF && set_ref_temp(ref_temp) != 0) {
        return -1;
    }
    return 0;
}

int TjpegPacker::set_user_temp_unit(int unit)
{
    // Only enumerators of temp_unit_type_e pass; the centre, max and min flags below take 0 or 1.
    return store_unless(!in_enum<temp_unit_type_e>(unit), temp_unit_, unit);
}

int TjpegPacker::set_center_temp(int value)
{
    return store_unless(!is_flag(value), center_temp_, value);
}

int TjpegPacker::set_max_temp(int value)
{
    return store_unless(!is_flag(value), max_temp_, value);
}

int TjpegPacker::set_min_temp(int value)
{
    return store_unless(!is_flag(value), min_temp_, value);
}

int TjpegPacker::set_user_temp_flags(int unit, int center, int max, int min)
{
    if (unit != kNotSet && set_user_temp_unit(unit) != 0) {
        return -1;
    }
    if (center != kNotSet && set_center_temp(center) != 0) {
        return -1;
    }
    if (max != kNotSet && set_max_temp(max) != 0) {
        return -1;
    }
    if (min != kNotSet && set_min_temp(min) != 0) {
        return -1;
    }
    return 0;
}

std::vector<TjpegShape>* TjpegPacker::shape_list(int type)
{
    if (!in_enum<temp_measure_shape_type_e>(type)) {
        return nullptr;
    }
    // Maps a valid type to its list by its distance from TM_SHAPE_POINT; any other type gives
    // null, which each caller turns into -1.
    return &shapes_[static_cast<size_t>(type - TM_SHAPE_POINT)];
}

int TjpegPacker::insert_temp_measure_shape_info(int type, int x1, int y1, int x2_or_r1, int y2_or_r2,
    float dist, float ems, float ref_temp, float max_temp, float min_temp, float avg_temp, uint32_t max_pos,
    uint32_t min_pos, const QString& label)
{
    std::vector<TjpegShape>* list = shape_list(type);
    if (list == nullptr) {
        return -1;
    }
    // Fields not copied keep the TjpegShape defaults; for a point the second corner, max and min
    // temperatures and positions stay at -2000 or 0 whatever is passed.
    TjpegShape s;
    s.type = type;
    s.label = label;
    s.x1 = x1;
    s.y1 = y1;
    s.dist = dist;
    s.ems = ems;
    s.ref_temp = ref_temp;
    s.avg_temp = avg_temp;
    if (type != TM_SHAPE_POINT) {
        s.x2_or_r1 = x2_or_r1;
        s.y2_or_r2 = y2_or_r2;
        s.max_temp = max_temp;
        s.min_temp = min_temp;
        s.max_pos = max_pos;
        s.min_pos = min_pos;
    }
    // Appends through the general form, so the duplicate check and the count update happen there.
    return insert_temp_measure_shape_info(static_cast<int>(list->size()), s);
}

int TjpegPacker::insert_temp_measure_shape_info(int index, const TjpegShape& shape)
{
    std::vector<TjpegShape>* list = shape_list(shape.type);
    // index may equal the list size, which appends; larger or negative is refused.
    if (list == nullptr || index < 0 || static_cast<size_t>(index) > list->size()) {
        return -1;
    }
    for (const TjpegShape& s : *list) {
        // Two shapes count as the same when type, corners, label, distance, emissivity and
        // reflected temperature match with exact float ==; the measured temperatures and positions
        // are not compared.
        if (s.type == shape.type && s.x1 == shape.x1 && s.y1 == shape.y1 && s.x2_or_r1 == shape.x2_or_r1
            && s.y2_or_r2 == shape.y2_or_r2 && s.label == shape.label && s.dist == shape.dist
            && s.ems == shape.ems && s.ref_temp == shape.ref_temp) {
            TLOG(radiometric, warn, "the same data exists (%s)", Q_FUNC_INFO);
            return -1;
        }
    }
    list->insert(list->begin() + index, shape);
    // The count starts at the -2000 marker, so the first insert sets it to 1 rather than
    // incrementing.
    temp_measure_num_ = temp_measure_num_ == kNotSet ? 1 : temp_measure_num_ + 1;
    return 0;
}

int TjpegPacker::remove_temp_measure_shape_info(int type, int index)
{
    std::vector<TjpegShape>* list = shape_list(type);
    if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->size()) {
        return -1;
    }
    list->erase(list->begin() + index);
    // A shape must exist to reach here, so the count has already left the marker.
    --temp_measure_num_;
    return 0;
}

int TjpegPacker::remove_temp_measure_point(int index)
{
    return remove_temp_measure_shape_info(TM_SHAPE_POINT, index);
}

int TjpegPacker::remove_temp_measure_line(int index)
{
    return remove_temp_measure_shape_info(TM_SHAPE_LINE, index);
}

int TjpegPacker::remove_temp_measure_rectangle(int index)
{
    return remove_temp_measure_shape_info(TM_SHAPE_RECTANGLE, index);
}

int TjpegPacker::remove_temp_measure_circle(int index)
{
    return remove_temp_measure_shape_info(TM_SHAPE_CIRCLE, index);
}

void TjpegPacker::clear_temp_measure_shape_info()
{
    for (std::vector<TjpegShape>& list : shapes_) {
        // Subtracts each list's size: 3 stored shapes bring the count from 3 to 0, while a packer
        // that never stored one keeps the -2000 marker.
        temp_measure_num_ -= static_cast<int32_t>(list.size());
        list.clear();
    }
}

int TjpegPacker::set_temp_measure_shapes(const TjpegShape* shapes, int count)
{
    if (shapes == nullptr || count <= 0) {
        return -1;
    }
    // Replaces all shapes; the earlier ones are gone even if an input shape is then refused.
    clear_temp_measure_shape_info();
    for (int i = 0; i < count; ++i) {
        const TjpegShape& s = shapes[i];
        const int rst = insert_temp_measure_shape_info(s.type, s.x1, s.y1, s.x2_or_r1, s.y2_or_r2, s.dist,
            s.ems, s.ref_temp, s.max_temp, s.min_temp, s.avg_temp, s.max_pos, s.min_pos, s.label);
        if (rst != 0) {
            // Any refusal, such as a bad type or two equal shapes in the input, empties every
            // list, so no part of the input stays.
            clear_temp_measure_shape_info();
            return rst;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- APP6

int TjpegPacker::set_correction_asix(const uint8_t* correction, int correction_bytes)
{
    // Up to 216 bytes, the size of correction_asix_; a null pointer is allowed only with 0 bytes.
    if (correction_bytes < 0 || correction_bytes > static_cast<int>(correction_asix_.size())
        || (correction == nullptr && correction_bytes > 0)) {
        return -1;
    }
    // Zeroed first, so a shorter input leaves the tail zero: 100 bytes set bytes 0..99 and bytes
    // 100..215 become 0.
    correction_asix_.fill(0);
    if (correction_bytes > 0) {
        std::memcpy(correction_asix_.data(), correction, static_cast<size_t>(correction_bytes));
    }
    return 0;
}

int TjpegPacker::set_mix_param(
    int mix_type, float intensity_ratio, float offset, const uint8_t* correction, int correction_bytes)
{
    // The same check runs before the mix fields are stored, so a bad correction changes none of
    // them.
    if (correction_bytes < 0 || correction_bytes > static_cast<int>(correction_asix_.size())
        || (correction == nullptr && correction_bytes > 0)) {
        return -1;
    }
    mix_type_ = mix_type;
    fusion_intensity_ratio_ = intensity_ratio;
    offset_adjustment_ = offset;
    return set_correction_asix(correction, correction_bytes);
}

int TjpegPacker::set_mix_type(int mix_type)
{
    mix_type_ = mix_type;
    return 0;
}

int TjpegPacker::set_fusion_intensity_ratio(float ratio)
{
    fusion_intensity_ratio_ = ratio;
    return 0;
}

int TjpegPacker::set_offset_adjustment(float offset)
{
    offset_adjustment_ = offset;
    return 0;
}

int TjpegPacker::set_mix_product_type(uint8_t type)
{
    mix_product_type_ = type;
    return 0;
}

int TjpegPacker::set_fusion_width(uint16_t width)
{
    fusion_width_ = width;
    return 0;
}

int TjpegPacker::set_fusion_height(uint16_t height)
{
    fusion_height_ = height;
    return 0;
}

// ---------------------------------------------------------------- APP7

int TjpegPacker::set_ins_info(uint8_t work_mode, uint32_t integral_time, uint32_t integral_time_hdr,
    uint8_t gain_state, uint8_t temp_control_enable, float current_device_temp)
{
    // Stored as given with no range check; the presets 255 and -2000.0 are the only "not set"
    // values for these fields.
    work_mode_ = work_mode;
    integral_time_ = integral_time;
    integral_time_hdr_ = integral_time_hdr;
    gain_state_ = gain_state;
    temp_control_enable_ = temp_control_enable;
    current_device_temp_ = current_device_temp;
    return 0;
}

int TjpegPacker::set_work_mode(uint8_t value)
{
    work_mode_ = value;
    return 0;
}

int TjpegPacker::set_integral_time(uint32_t value)
{
    integral_time_ = value;
    return 0;
}

int TjpegPacker::set_integral_time_hdr(uint32_t value)
{
    integral_time_hdr_ = value;
    return 0;
}

int TjpegPacker::set_gain_state(uint8_t value)
{
    gain_state_ = value;
    return 0;
}

int TjpegPacker::set_temp_control_enable(uint8_t value)
{
    temp_control_enable_ = value;
    return 0;
}

int TjpegPacker::set_current_device_temp(float value)
{
    current_device_temp_ = value;
    return 0;
}

// ---------------------------------------------------------------- APP8

int TjpegPacker::set_isothermal_chroma_bar(
    float isothermal_max, float isothermal_min, float chroma_bar_max, float chroma_bar_min)
{
    // No check that a maximum exceeds its minimum.
    isothermal_max_ = isothermal_max;
    isothermal_min_ = isothermal_min;
    chroma_bar_max_ = chroma_bar_max;
    chroma_bar_min_ = chroma_bar_min;
    return 0;
}

int TjpegPacker::set_isothermal_max(float value)
{
    isothermal_max_ = value;
    return 0;
}

int TjpegPacker::set_isothermal_min(float value)
{
    isothermal_min_ = value;
    return 0;
}

int TjpegPacker::set_chroma_bar_max(float value)
{
    chroma_bar_max_ = value;
    return 0;
}

int TjpegPacker::set_chroma_bar_min(float value)
{
    chroma_bar_min_ = value;
    return 0;
}

// ---------------------------------------------------------------- APP9

namespace {

int set_text(QByteArray& field, const QByteArray& text)
{
    // An empty text is refused, so an empty argument cannot clear a camera text.
    if (text.isEmpty()) {
        return -1;
    }
    field = text;
    return 0;
}

int set_camera_float(float& field, float value)
{
    // Only the exact -2000.0 marker is refused; any other value, including NaN, is stored.
    if (value == kNotSetF) {
        return -1;
    }
    field = value;
    return 0;
}

void set_camera_all(TjpegCameraInfo& c, const QByteArray& manufacturer, const QByteArray& desc,
    const QByteArray& pn, const QByteArray& sn, const QByteArray& fw_version, float aperture_value,
    float focal_len)
{
    // The individual results are ignored: an empty text or marker float skips just that field and
    // the rest are still set.
    set_text(c.manufacturer, manufacturer);
    set_text(c.desc, desc);
    set_text(c.pn, pn);
    set_text(c.sn, sn);
    set_text(c.fw_version, fw_version);
    set_camera_float(c.aperture_value, aperture_value);
    set_camera_float(c.focal_len, focal_len);
}

} // namespace

int TjpegPacker::set_ir_camera_info(const QByteArray& manufacturer, const QByteArray& desc,
    const QByteArray& pn, const QByteArray& sn, const QByteArray& fw_version, float aperture_value,
    float focal_len)
{
    // Index 0 holds the infrared camera; the call always returns 0 because skipped fields are not
    // errors.
    set_camera_all(cameras_[0], manufacturer, desc, pn, sn, fw_version, aperture_value, focal_len);
    return 0;
}

int TjpegPacker::set_vl_camera_info(const QByteArray& manufacturer, const QByteArray& desc,
    const QByteArray& pn, const QByteArray& sn, const QByteArray& fw_version, float aperture_value,
    float focal_len)
{
    // Index 1 holds the visible-light camera.
    set_camera_all(cameras_[1], manufacturer, desc, pn, sn, fw_version, aperture_value, focal_len);
    return 0;
}

int TjpegPacker::set_ir_manufacturer(const QByteArray& text)
{
    return set_text(cameras_[0].manufacturer, text);
}
int TjpegPacker::set_ir_desc(const QByteArray& text)
{
    return set_text(cameras_[0].desc, text);
}
int TjpegPacker::set_ir_pn(const QByteArray& text)
{
    return set_text(cameras_[0].pn, text);
}
int TjpegPacker::set_ir_sn(const QByteArray& text)
{
    return set_text(cameras_[0].sn, text);
}
int TjpegPacker::set_ir_fw_version(const QByteArray& text)
{
    return set_text(cameras_[0].fw_version, text);
}
int TjpegPacker::set_ir_aperture_value(float value)
{
    return set_camera_float(cameras_[0].aperture_value, value);
}
int TjpegPacker::set_ir_focal_len(float value)
{
    return set_camera_float(cameras_[0].focal_len, value);
}
int TjpegPacker::set_vl_manufacturer(const QByteArray& text)
{
    return set_text(cameras_[1].manufacturer, text);
}
int TjpegPacker::set_vl_desc(const QByteArray& text)
{
    return set_text(cameras_[1].desc, text);
}
int TjpegPacker::set_vl_pn(const QByteArray& text)
{
    return set_text(cameras_[1].pn, text);
}
int TjpegPacker::set_vl_sn(const QByteArray& text)
{
    return set_text(cameras_[1].sn, text);
}
int TjpegPacker::set_vl_fw_version(const QByteArray& text)
{
    return set_text(cameras_[1].fw_version, text);
}
int TjpegPacker::set_vl_aperture_value(float value)
{
    return set_camera_float(cameras_[1].aperture_value, value);
}
int TjpegPacker::set_vl_focal_len(float value)
{
    return set_camera_float(cameras_[1].focal_len, value);
}

int TjpegPacker::set_camera_info(int index, const TjpegCameraInfo& info)
{
    if (index != 0 && index != 1) {
        return -1;
    }
    // Replaces the whole description, so empty texts and -2000.0 values in info overwrite what was
    // set, unlike the field setters.
    cameras_[static_cast<size_t>(index)] = info;
    return 0;
}
