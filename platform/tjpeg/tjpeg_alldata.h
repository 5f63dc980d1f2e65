/*
 * Fixes, byte for byte, the in-memory record that the coder packs into a radiometric JPEG and
 * fills back from one, along with the codes its one-byte fields take. The enums only name values:
 * the record keeps them in uint8_t fields, so any byte can appear there. A static_assert pins
 * every size and offset, so a changed or reordered field stops the build instead of silently
 * moving the fields after it. Six pointer fields refer outside the record, and the descriptors and
 * length fields beside them give their sizes.
 */
#pragma once

// The radiometric all-data record: everything a radiometric JPEG carries
// besides its picture. Packed, little-endian, 1,494 bytes; the groups are
// named after the application segments they travel in. Pointer fields are
// only meaningful in memory: the coder stores what they point to.

#include <cstddef>
#include <cstdint>

// Which data blocks a record carries (values as stored in files).
enum picture_type_e {
    // The codes are not bit flags. IR_AND_TEMP is 4, while ONLY_IR | ONLY_TEMP would give 3, which
    // is the code of ONLY_VL.
    NONE_OF_ALL = 0,
    ONLY_IR = 1,
    ONLY_TEMP = 2,
    ONLY_VL = 3,
    IR_AND_TEMP = 4,
    IR_AND_VL = 5,
    TEMP_AND_VL = 6,
    IR_AND_TEMP_AND_VL = 7,
};

enum display_type_e {
    DISPLAY_ONLY_IR = 0,
    DISPLAY_ONLY_VL = 1,
    DISPLAY_IR_AND_VL = 2,
};

enum rotate_type_e {
    ROTATE_0 = 0,
    ROTATE_90 = 1,
    ROTATE_180 = 2,
    ROTATE_270 = 3,
};

// Numerically MIRFLP_XY equals MIRFLP_X | MIRFLP_Y, since 1 | 2 = 3.
enum mir_flip_type_e {
    MIRFLP_ORIGIN = 0,
    MIRFLP_X = 1,
    MIRFLP_Y = 2,
    MIRFLP_XY = 3,
};

enum temp_unit_type_e {
    TEMP_UNIT_C = 0,
    TEMP_UNIT_K = 1,
    TEMP_UNIT_F = 2,
};

// Shape codes start at 1, so a node whose type byte is 0 matches none of them.
enum temp_measure_shape_type_e {
    TM_SHAPE_POINT = 1,
    TM_SHAPE_LINE = 2,
    TM_SHAPE_RECTANGLE = 3,
    TM_SHAPE_CIRCLE = 4,
};

#pragma pack(push, 1)

// Descriptor of one data block (infrared, temperature or visible picture).
struct Tjpeg_DataInfo_t
{
    uint64_t data_size; // bytes of the block; 0 = no such block
    uint16_t data_format; // data_format_e code, 1 "YUV" to 10 "RGBA"
    uint16_t width;
    uint16_t height;
    uint8_t bit_num; // bits a pixel
    // Pads the descriptor from 15 to 16 bytes: 8 + 2 + 2 + 2 + 1 + 1.
    uint8_t reserved;
};

struct Tjpeg_CameraInfo_t
{
    char manufacturer[64];
    char desc[64];
    char pn[64];
    char sn[64];
    char fw_version[64];
    float aperture_value;
    float focal_len;
    // Pads the description to 384 bytes. The five 64-byte strings end at 320, the two floats end
    // at 328, and these 56 bytes reach 384.
    uint8_t reserved[56];
};

// One measurement shape of the record's singly linked shape list.
struct TempMeasureNode
{
    uint8_t type; // temp_measure_shape_type_e
    char label[64];
    uint16_t x1;
    uint16_t y1;
    uint16_t x2_or_r1;
    uint16_t y2_or_r2;
    float dist;
    float ems;
    float ref_temp;
    float max_temp;
    float min_temp;
    float avg_temp;
    uint16_t max_temp_x;
    uint16_t max_temp_y;
    uint16_t min_temp_x;
    uint16_t min_temp_y;
    // These 23 bytes carry the node from offset 105 to 128, where the 8-byte next pointer
    // completes it at 136 bytes.
    uint8_t reserved[23];
    // Only meaningful in memory. tjpeg_coder_unpack_release frees each node reached through this
    // chain, including nodes allocated with malloc outside the coder.
    TempMeasureNode* next;
};

// With pack(1) no padding is inserted, so multi-byte fields sit at unaligned offsets, such as
// image_cur_color at 19 and temp_measure_list at 398.
struct Tjpeg_AllData_t
{
    // APP2: image information
    uint8_t tjpeg_version[4];
    char tjpeg_sign[8];
    uint8_t image_org_type; // picture_type_e
    uint8_t image_disp_type; // display_type_e
    uint8_t image_rotate; // rotate_type_e
    uint8_t image_mir_flip; // mir_flip_type_e
    uint16_t image_org_color;
    uint8_t image_color_switchable;
    uint16_t image_cur_color;
    // Eleven bytes fill offsets 21 to 31, so the ir descriptor begins at 32.
    uint8_t reserved_app2[11];
    Tjpeg_DataInfo_t ir;
    Tjpeg_DataInfo_t temp;
    Tjpeg_DataInfo_t vl;
    // Each block pointer belongs with the descriptor of the same name above. After
    // tjpeg_coder_unpack it points to a heap copy that the coder owns until
    // tjpeg_coder_unpack_release.
    uint8_t* ir_data;
    uint8_t* temp_data;
    uint8_t* vl_data;

    // APP4: factory temperature data
    uint8_t fact_temp_version[4];
    uint8_t fact_temp_ems;
    uint8_t fact_temp_tau;
    uint16_t fact_temp_ta;
    uint16_t fact_temp_tu;
    uint16_t fact_temp_dist;
    int32_t A0;
    int32_t B0;
    int32_t A1;
    int32_t B1;
    uint32_t P_0;
    int32_t P_1;
    int32_t P_2;
    // 28 reserved bytes cover 144 to 171, before the three relative temperatures at 172, 174 and
    // 176.
    uint8_t reserved_app4_a[28];
    uint16_t fact_rel_sensor_temp;
    uint16_t fact_rel_shutter_temp;
    uint16_t fact_rel_lens_temp;
    uint8_t reserved_app4_b[26];
    uint8_t fact_status_gain;
    uint8_t fact_status_env_correct;
    uint8_t fact_status_dist_correct;
    uint8_t fact_status_temp_map;
    // 124 reserved bytes cover offsets 208 to 331, which places dist_table_length at 332.
    uint8_t reserved_app4_c[124];
    uint32_t dist_table_length; // entries
    // Holds dist_table_length 16-bit values, so its byte size is twice the count: 3584 entries
    // give 7168 bytes.
    uint16_t* dist_table;
    uint32_t nuc_t_table_length; // entries
    // Counted in 16-bit entries by nuc_t_table_length, like dist_table. tjpeg_coder_unpack_release
    // frees and nulls it and zeroes that count.
    uint16_t* nuc_t_table;

    // APP5: user parameters and measurement shapes
    float env_temp; // degrees Celsius
    float dist; // metres
    float ems;
    float hum; // fraction
    float ref_temp; // degrees Celsius
    uint8_t reserved_app5_a[12];
    uint8_t temp_unit; // temp_unit_type_e
    uint8_t center_temp;
    uint8_t max_temp;
    uint8_t min_temp;
    // A uint16_t, so at most 65,535 shapes can be counted here.
    uint16_t temp_measure_num;
    uint8_t reserved_app5_b[4];
    // Head of the TempMeasureNode chain. It is stored unaligned at offset 398, and the APP6 group
    // follows at 406.
    TempMeasureNode* temp_measure_list;

    // APP6: visible-light fusion
    uint8_t mix_type;
    // Follows the one-byte mix_type, so this float sits at the odd offset 407.
    float fusion_intensity_ratio;
    float offset_adjustment;
    // 216 opaque bytes from 415 to 630; mix_product_type follows at 631.
    uint8_t correction_asix[216];
    uint8_t mix_product_type;
    uint16_t fusion_width;
    uint16_t fusion_height;
    uint8_t reserved_app6[26];

    // APP7: instrument state
    uint8_t work_mode;
    uint32_t integral_time;
    uint32_t integral_time_hdr;
    uint8_t gain_state;
    uint8_t temp_control_enable;
    float current_device_temp;
    uint8_t reserved_app7[17];

    // APP8: isotherm and colour bar, degrees Celsius
    float isothermal_max;
    float isothermal_min;
    float chroma_bar_max;
    float chroma_bar_min;
    uint8_t reserved_app8[16];

    // APP9: camera descriptions
    Tjpeg_CameraInfo_t ir_camera;
    Tjpeg_CameraInfo_t vl_camera;
};

#pragma pack(pop)

// Every pointer field takes 8 bytes of the packed layout. With 4-byte pointers, temp_data would
// move from 88 to 84 and every later offset would shift, so the build stops here with one reason
// instead of dozens of layout failures.
static_assert(sizeof(void*) == 8, "the record keeps 8-byte machine pointers");

// 8 + 2 + 2 + 2 + 1 + 1 = 16.
static_assert(sizeof(Tjpeg_DataInfo_t) == 16, "block descriptor size");
static_assert(offsetof(Tjpeg_DataInfo_t, data_size) == 0, "layout");
static_assert(offsetof(Tjpeg_DataInfo_t, data_format) == 8, "layout");
static_assert(offsetof(Tjpeg_DataInfo_t, width) == 10, "layout");
static_assert(offsetof(Tjpeg_DataInfo_t, height) == 12, "layout");
static_assert(offsetof(Tjpeg_DataInfo_t, bit_num) == 14, "layout");
static_assert(offsetof(Tjpeg_DataInfo_t, reserved) == 15, "layout");

// 5 × 64 + 4 + 4 + 56 = 384.
static_assert(sizeof(Tjpeg_CameraInfo_t) == 384, "camera description size");
static_assert(offsetof(Tjpeg_CameraInfo_t, manufacturer) == 0, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, desc) == 64, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, pn) == 128, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, sn) == 192, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, fw_version) == 256, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, aperture_value) == 320, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, focal_len) == 324, "layout");
static_assert(offsetof(Tjpeg_CameraInfo_t, reserved) == 328, "layout");

static_assert(sizeof(TempMeasureNode) == 136, "shape node size");
static_assert(offsetof(TempMeasureNode, type) == 0, "layout");
static_assert(offsetof(TempMeasureNode, label) == 1, "layout");
static_assert(offsetof(TempMeasureNode, x1) == 65, "layout");
static_assert(offsetof(TempMeasureNode, y1) == 67, "layout");
static_assert(offsetof(TempMeasureNode, x2_or_r1) == 69, "layout");
static_assert(offsetof(TempMeasureNode, y2_or_r2) == 71, "layout");
static_assert(offsetof(TempMeasureNode, dist) == 73, "layout");
static_assert(offsetof(TempMeasureNode, ems) == 77, "layout");
static_assert(offsetof(TempMeasureNode, ref_temp) == 81, "layout");
static_assert(offsetof(TempMeasureNode, max_temp) == 85, "layout");
static_assert(offsetof(TempMeasureNode, min_temp) == 89, "layout");
static_assert(offsetof(TempMeasureNode, avg_temp) == 93, "layout");
static_assert(offsetof(TempMeasureNode, max_temp_x) == 97, "layout");
static_assert(offsetof(TempMeasureNode, max_temp_y) == 99, "layout");
static_assert(offsetof(TempMeasureNode, min_temp_x) == 101, "layout");
static_assert(offsetof(TempMeasureNode, min_temp_y) == 103, "layout");
static_assert(offsetof(TempMeasureNode, reserved) == 105, "layout");
static_assert(offsetof(TempMeasureNode, next) == 128, "layout");

// 1494 is vl_camera's offset 1110 plus its 384 bytes, so nothing follows the APP9 group.
static_assert(sizeof(Tjpeg_AllData_t) == 1494, "record size");
// APP2
static_assert(offsetof(Tjpeg_AllData_t, tjpeg_version) == 0, "layout");
static_assert(offsetof(Tjpeg_AllData_t, tjpeg_sign) == 4, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_org_type) == 12, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_disp_type) == 13, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_rotate) == 14, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_mir_flip) == 15, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_org_color) == 16, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_color_switchable) == 18, "layout");
static_assert(offsetof(Tjpeg_AllData_t, image_cur_color) == 19, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app2) == 21, "layout");
// Three 16-byte descriptors at 32, 48 and 64, then three 8-byte pointers at 80, 88 and 96, put the
// APP4 group at 104.
static_assert(offsetof(Tjpeg_AllData_t, ir) == 32, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp) == 48, "layout");
static_assert(offsetof(Tjpeg_AllData_t, vl) == 64, "layout");
static_assert(offsetof(Tjpeg_AllData_t, ir_data) == 80, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp_data) == 88, "layout");
static_assert(offsetof(Tjpeg_AllData_t, vl_data) == 96, "layout");
// APP4
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_version) == 104, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_ems) == 108, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_tau) == 109, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_ta) == 110, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_tu) == 112, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_temp_dist) == 114, "layout");
static_assert(offsetof(Tjpeg_AllData_t, A0) == 116, "layout");
static_assert(offsetof(Tjpeg_AllData_t, B0) == 120, "layout");
static_assert(offsetof(Tjpeg_AllData_t, A1) == 124, "layout");
static_assert(offsetof(Tjpeg_AllData_t, B1) == 128, "layout");
static_assert(offsetof(Tjpeg_AllData_t, P_0) == 132, "layout");
static_assert(offsetof(Tjpeg_AllData_t, P_1) == 136, "layout");
static_assert(offsetof(Tjpeg_AllData_t, P_2) == 140, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app4_a) == 144, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_rel_sensor_temp) == 172, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_rel_shutter_temp) == 174, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_rel_lens_temp) == 176, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app4_b) == 178, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_status_gain) == 204, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_status_env_correct) == 205, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_status_dist_correct) == 206, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fact_status_temp_map) == 207, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app4_c) == 208, "layout");
// Each table length sits directly before its 8-byte pointer, at 332/336 and 344/348, so the APP5
// group begins at 356.
static_assert(offsetof(Tjpeg_AllData_t, dist_table_length) == 332, "layout");
static_assert(offsetof(Tjpeg_AllData_t, dist_table) == 336, "layout");
static_assert(offsetof(Tjpeg_AllData_t, nuc_t_table_length) == 344, "layout");
static_assert(offsetof(Tjpeg_AllData_t, nuc_t_table) == 348, "layout");
// APP5
static_assert(offsetof(Tjpeg_AllData_t, env_temp) == 356, "layout");
static_assert(offsetof(Tjpeg_AllData_t, dist) == 360, "layout");
static_assert(offsetof(Tjpeg_AllData_t, ems) == 364, "layout");
static_assert(offsetof(Tjpeg_AllData_t, hum) == 368, "layout");
static_assert(offsetof(Tjpeg_AllData_t, ref_temp) == 372, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app5_a) == 376, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp_unit) == 388, "layout");
static_assert(offsetof(Tjpeg_AllData_t, center_temp) == 389, "layout");
static_assert(offsetof(Tjpeg_AllData_t, max_temp) == 390, "layout");
static_assert(offsetof(Tjpeg_AllData_t, min_temp) == 391, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp_measure_num) == 392, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app5_b) == 394, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp_measure_list) == 398, "layout");
// APP6
static_assert(offsetof(Tjpeg_AllData_t, mix_type) == 406, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fusion_intensity_ratio) == 407, "layout");
static_assert(offsetof(Tjpeg_AllData_t, offset_adjustment) == 411, "layout");
static_assert(offsetof(Tjpeg_AllData_t, correction_asix) == 415, "layout");
static_assert(offsetof(Tjpeg_AllData_t, mix_product_type) == 631, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fusion_width) == 632, "layout");
static_assert(offsetof(Tjpeg_AllData_t, fusion_height) == 634, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app6) == 636, "layout");
// APP7
static_assert(offsetof(Tjpeg_AllData_t, work_mode) == 662, "layout");
static_assert(offsetof(Tjpeg_AllData_t, integral_time) == 663, "layout");
static_assert(offsetof(Tjpeg_AllData_t, integral_time_hdr) == 667, "layout");
static_assert(offsetof(Tjpeg_AllData_t, gain_state) == 671, "layout");
static_assert(offsetof(Tjpeg_AllData_t, temp_control_enable) == 672, "layout");
static_assert(offsetof(Tjpeg_AllData_t, current_device_temp) == 673, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app7) == 677, "layout");
// APP8
static_assert(offsetof(Tjpeg_AllData_t, isothermal_max) == 694, "layout");
static_assert(offsetof(Tjpeg_AllData_t, isothermal_min) == 698, "layout");
static_assert(offsetof(Tjpeg_AllData_t, chroma_bar_max) == 702, "layout");
static_assert(offsetof(Tjpeg_AllData_t, chroma_bar_min) == 706, "layout");
static_assert(offsetof(Tjpeg_AllData_t, reserved_app8) == 710, "layout");
// APP9
static_assert(offsetof(Tjpeg_AllData_t, ir_camera) == 726, "layout");
// 726 + 384 = 1110: the two camera descriptions lie back to back.
static_assert(offsetof(Tjpeg_AllData_t, vl_camera) == 1110, "layout");

// Table sizes the packer works with.
constexpr uint32_t TJPEG_DIST_TABLE_ENTRIES = 3584;
// 32768 entries of 16 bits make 65,536 bytes. That is more than the 65,509 data bytes one segment
// chunk holds (65535 − 2 − 24), so this table alone cannot travel in a single segment.
constexpr uint32_t TJPEG_NUC_TABLE_ENTRIES = 32768;
