#pragma once

#include "tjpeg.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One measurement shape as the packer keeps it. The positions hold x in the
// low and y in the high 16 bits.
struct TjpegShape
{
    int32_t type = -2000;
    QString label;
    int32_t x1 = -2000;
    int32_t y1 = -2000;
    int32_t x2_or_r1 = -2000;
    int32_t y2_or_r2 = -2000;
    float dist = -2000.0f;
    float ems = -2000.0f;
    float ref_temp = -2000.0f;
    float max_temp = -2000.0f;
    float min_temp = -2000.0f;
    float avg_temp = -2000.0f;
    uint32_t max_pos = 0;
    uint32_t min_pos = 0;
};

// One camera description; empty texts and -2000.0 mean "not set".
struct TjpegCameraInfo
{
    QByteArray manufacturer;
    QByteArray desc;
    QByteArray pn;
    QByteArray sn;
    QByteArray fw_version;
    float aperture_value = -2000.0f;
    float focal_len = -2000.0f;
};

// The factory temperature values in one record.
struct TjpegFactoryTempInfo
{
    uint32_t fact_temp_ems = 0;
    uint32_t fact_temp_tau = 0;
    uint32_t fact_temp_ta = 0;
    uint32_t fact_temp_tu = 0;
    uint32_t fact_temp_dist = 0;
    int64_t A0 = 0;
    int64_t B0 = 0;
    int64_t A1 = 0;
    int64_t B1 = 0;
};

// Collects, field by field, what the next radiometric file carries, and packs
// the collection into an existing JPEG file. A field with a range or a form
// (versions, factory data, environment, units, camera texts) is checked when
// it is set; the fusion parameters (APP6; the correction axis only for its
// length), the instrument state (APP7) and
// the isotherm and colour-bar limits (APP8) are stored as given. Setters
// return 0 when they stored the value and -1 when they refused it; a member
// still at its "not set" value (-2000, -2000.0, 255, empty) leaves the
// record's preset in place.
class TjpegPacker : public QObject
{
    Q_OBJECT

public:
    enum picture_type_e {
        NONE_OF_ALL = ::NONE_OF_ALL,
        ONLY_IR = ::ONLY_IR,
        ONLY_TEMP = ::ONLY_TEMP,
        ONLY_VL = ::ONLY_VL,
        IR_AND_TEMP = ::IR_AND_TEMP,
        IR_AND_VL = ::IR_AND_VL,
        TEMP_AND_VL = ::TEMP_AND_VL,
        IR_AND_TEMP_AND_VL = ::IR_AND_TEMP_AND_VL,
    };
    Q_ENUM(picture_type_e)
    enum display_type_e {
        DISPLAY_ONLY_IR = ::DISPLAY_ONLY_IR,
        DISPLAY_ONLY_VL = ::DISPLAY_ONLY_VL,
        DISPLAY_IR_AND_VL = ::DISPLAY_IR_AND_VL,
    };
    Q_ENUM(display_type_e)
    enum rotate_type_e {
        ROTATE_0 = ::ROTATE_0,
        ROTATE_90 = ::ROTATE_90,
        ROTATE_180 = ::ROTATE_180,
        ROTATE_270 = ::ROTATE_270,
    };
    Q_ENUM(rotate_type_e)
    enum mir_flip_type_e {
        MIRFLP_ORIGIN = ::MIRFLP_ORIGIN,
        MIRFLP_X = ::MIRFLP_X,
        MIRFLP_Y = ::MIRFLP_Y,
        MIRFLP_XY = ::MIRFLP_XY,
    };
    Q_ENUM(mir_flip_type_e)
    enum temp_unit_type_e {
        TEMP_UNIT_C = ::TEMP_UNIT_C,
        TEMP_UNIT_K = ::TEMP_UNIT_K,
        TEMP_UNIT_F = ::TEMP_UNIT_F,
    };
    Q_ENUM(temp_unit_type_e)
    enum temp_measure_shape_type_e {
        TM_SHAPE_POINT = ::TM_SHAPE_POINT,
        TM_SHAPE_LINE = ::TM_SHAPE_LINE,
        TM_SHAPE_RECTANGLE = ::TM_SHAPE_RECTANGLE,
        TM_SHAPE_CIRCLE = ::TM_SHAPE_CIRCLE,
    };
    Q_ENUM(temp_measure_shape_type_e)

    explicit TjpegPacker(QObject* parent = nullptr);
    ~TjpegPacker() override;

    // ---- APP2: image information
    int set_image_info(const QString& version);
    int set_image_sign(const QString& sign);
    int set_image_org_type(int type);
    int set_image_disp_type(int type);
    int set_image_rotate(int rotate);
    int set_image_mir_flip(int mir_flip);
    int set_image_color_switchable(int switchable);
    int set_image_cur_color(int color);
    int set_image_org_color(int color);
    int set_image_info_fields(const QString& version, const QString& sign, int org_type, int disp_type,
        int rotate, int mir_flip, int color_switchable, int cur_color, int org_color);
    // type 0 infrared, 1 temperature, 2 visible; size bytes are copied.
    int set_data_info(
        int type, const uint8_t* data, int width, int height, uint64_t size, int format, int bits);
    int set_data_block(int type, const Tjpeg_DataInfo_t* info, const uint8_t* data);

    // ---- APP4: factory temperature data
    int set_factory_distance_correct_table(const QString& version, const uint16_t* table);
    int set_factory_nuc_t_table(const uint16_t* table);
    int set_factory_nuc_table(const QString& version, const uint16_t* dist_table, const uint16_t* nuc_table,
        int P_0, int P_1, int P_2);
    int set_factory_temp_params(int ems, int tau, int ta, int tu, int dist);
    int set_factory_temp_info(const TjpegFactoryTempInfo& info);
    int set_factory_coefficients(int64_t A0, int64_t B0, int64_t A1, int64_t B1);
    int set_factory_p_coefficients(int P_0, int P_1, int P_2);
    int set_factory_rel_temps(int sensor, int shutter, int lens);
    int set_fact_rel_sensor_temp(int value);
    int set_fact_rel_shutter_temp(int value);
    int set_fact_rel_lens_temp(int value);
    int set_factory_status(int gain, int env_correct, int dist_correct, int temp_map);
    int set_fact_status_gain(int value);
    int set_fact_status_env_correct(int value);
    int set_fact_status_dist_correct(int value);
    int set_fact_status_temp_map(int value);

    // ---- APP5: user parameters and shapes
    int set_user_param(float env_temp, float dist, float ems, float hum, float ref_temp);
    int set_env_temp(float value);
    int set_dist(float value);
    int set_ems(float value);
    int set_hum(float value);
    int set_ref_temp(float value);
    int set_user_temp_flags(int unit, int center, int max, int min);
    int set_user_temp_unit(int unit);
    int set_center_temp(int value);
    int set_max_temp(int value);
    int set_min_temp(int value);

    int insert_temp_measure_shape_info(int type, int x1, int y1, int x2_or_r1, int y2_or_r2, float dist,
        float ems, float ref_temp, float max_temp, float min_temp, float avg_temp, uint32_t max_pos,
        uint32_t min_pos, const QString& label);
    // General form: inserts at index 0 .. count of the shape's list.
    int insert_temp_measure_shape_info(int index, const TjpegShape& shape);
    int remove_temp_measure_shape_info(int type, int index);
    int remove_temp_measure_point(int index);
    int remove_temp_measure_line(int index);
    int remove_temp_measure_rectangle(int index);
    int remove_temp_measure_circle(int index);
    void clear_temp_measure_shape_info();
    int set_temp_measure_shapes(const TjpegShape* shapes, int count);
    int temp_measure_num() const { return temp_measure_num_; }

    // ---- APP6: visible-light fusion
    int set_mix_param(
        int mix_type, float intensity_ratio, float offset, const uint8_t* correction, int correction_bytes);
    int set_mix_type(int mix_type);
    int set_fusion_intensity_ratio(float ratio);
    int set_offset_adjustment(float offset);
    int set_correction_asix(const uint8_t* correction, int correction_bytes);
    int set_mix_product_type(uint8_t type);
    int set_fusion_width(uint16_t width);
    int set_fusion_height(uint16_t height);

    // ---- APP7: instrument state
    int set_ins_info(uint8_t work_mode, uint32_t integral_time, uint32_t integral_time_hdr,
        uint8_t gain_state, uint8_t temp_control_enable, float current_device_temp);
    int set_work_mode(uint8_t value);
    int set_integral_time(uint32_t value);
    int set_integral_time_hdr(uint32_t value);
    int set_gain_state(uint8_t value);
    int set_temp_control_enable(uint8_t value);
    int set_current_device_temp(float value);

    // ---- APP8: isotherm and colour bar
    int set_isothermal_chroma_bar(
        float isothermal_max, float isothermal_min, float chroma_bar_max, float chroma_bar_min);
    int set_isothermal_max(float value);
    int set_isothermal_min(float value);
    int set_chroma_bar_max(float value);
    int set_chroma_bar_min(float value);

    // ---- APP9: camera descriptions
    int set_ir_camera_info(const QByteArray& manufacturer, const QByteArray& desc, const QByteArray& pn,
        const QByteArray& sn, const QByteArray& fw_version, float aperture_value, float focal_len);
    int set_vl_camera_info(const QByteArray& manufacturer, const QByteArray& desc, const QByteArray& pn,
        const QByteArray& sn, const QByteArray& fw_version, float aperture_value, float focal_len);
    int set_ir_manufacturer(const QByteArray& text);
    int set_ir_desc(const QByteArray& text);
    int set_ir_pn(const QByteArray& text);
    int set_ir_sn(const QByteArray& text);
    int set_ir_fw_version(const QByteArray& text);
    int set_ir_aperture_value(float value);
    int set_ir_focal_len(float value);
    int set_vl_manufacturer(const QByteArray& text);
    int set_vl_desc(const QByteArray& text);
    int set_vl_pn(const QByteArray& text);
    int set_vl_sn(const QByteArray& text);
    int set_vl_fw_version(const QByteArray& text);
    int set_vl_aperture_value(float value);
    int set_vl_focal_len(float value);
    // index 0 infrared, 1 visible
    int set_camera_info(int index, const TjpegCameraInfo& info);

    // ---- building and writing
    // Packs the collected record into the JPEG file at path, replacing the
    // file only once the whole result is written. 0 written; -1 the record
    // was refused or the file could not be read; -2 the coder refused or the
    // packed file could not be written. The file is left as it was on
    // every failure.
    int pack(const QString& path);
    // Packs the collected record into a JPEG held in memory; `out` gets the
    // radiometric file's bytes, the same that pack() would write. 0 packed;
    // -1 the record was refused or there is no picture; -2 the coder
    // refused (out is then not to be used).
    int pack_jpeg(const QByteArray& jpeg, QByteArray* out);
    // Packs a ready record (not changed, not freed); -1 when it holds no
    // infrared data or the file could not be read, -2 as for pack.
    int pack_record(const QString& path, const Tjpeg_AllData_t* record);
    // Packs a ready record into a JPEG held in memory, as pack_jpeg does:
    // -1 no infrared data or no picture, -2 the coder refused.
    int pack_record_jpeg(const QByteArray& jpeg, const Tjpeg_AllData_t* record, QByteArray* out);
    bool write_tjpeg_data_for_pack(Tjpeg_AllData_t* record);
    static int cal_image_org_type(const Tjpeg_AllData_t* record);
    // Reads the whole file into a malloc'ed buffer that belongs to the caller.
    bool get_file_bin_data(const QString& path, File_Info_t* info);
    // Frees the three data copies; the blocks keep sizes and formats.
    void release_data();

private:
    struct Block
    {
        uint64_t size = 0;
        int32_t format = -2000;
        int32_t width = -2000;
        int32_t height = -2000;
        int32_t bits = -2000;
        bool has_copy = false;
        std::vector<uint8_t> copy;
    };

    // borrow_blocks: the record points at the packer's own data copies
    // instead of copies of its own (a pack's record lives only in the pack).
    bool build_record(Tjpeg_AllData_t* record, bool borrow_blocks);
    int pack_and_write(const QString& path, const Tjpeg_AllData_t* record);
    // Builds the record of the collected members and hands it to pack_with.
    int pack_collected(const std::function<int(const Tjpeg_AllData_t*)>& pack_with);
    // The coder's pack of record into in; reserve gives the output buffer of
    // the size asked for (or null). 0, or -2 refused.
    static int coder_pack(const Tjpeg_AllData_t* record, const File_Info_t& in,
        const std::function<uint8_t*(uint32_t)>& reserve);
    void write_version(const QString& text, uint8_t* out);
    void write_data(const QString& sign, char* out);
    void write_camera_info(const TjpegCameraInfo& info, Tjpeg_CameraInfo_t* out);
    bool write_temp_measure_list(TempMeasureNode** head, int count);
    std::vector<TjpegShape>* shape_list(int type);

    QString version_;
    QString sign_;
    int32_t image_org_type_ = -2000;
    int32_t image_disp_type_ = -2000;
    int32_t image_rotate_ = -2000;
    int32_t image_mir_flip_ = -2000;
    int32_t image_org_color_ = -2000;
    int32_t image_color_switchable_ = -2000;
    int32_t image_cur_color_ = -2000;
    std::array<Block, 3> blocks_ {};

    QString fact_version_;
    int32_t fact_temp_ems_ = -2000;
    int32_t fact_temp_tau_ = -2000;
    int32_t fact_temp_ta_ = -2000;
    int32_t fact_temp_tu_ = -2000;
    int32_t fact_temp_dist_ = -2000;
    int64_t A0_ = -2000;
    int64_t B0_ = -2000;
    int64_t A1_ = -2000;
    int64_t B1_ = -2000;
    int32_t P_0_ = -2000;
    int32_t P_1_ = -2000;
    int32_t P_2_ = -2000;
    uint16_t fact_rel_sensor_temp_ = 255;
    uint16_t fact_rel_shutter_temp_ = 255;
    uint16_t fact_rel_lens_temp_ = 255;
    uint8_t fact_status_gain_ = 255;
    uint8_t fact_status_env_correct_ = 255;
    uint8_t fact_status_dist_correct_ = 255;
    uint8_t fact_status_temp_map_ = 255;
    std::vector<uint16_t> dist_table_;
    std::vector<uint16_t> nuc_table_;

    float env_temp_ = -2000.0f;
    float dist_ = -2000.0f;
    float ems_ = -2000.0f;
    float hum_ = -2000.0f;
    float ref_temp_ = -2000.0f;
    int32_t temp_unit_ = -2000;
    int32_t center_temp_ = -2000;
    int32_t max_temp_ = -2000;
    int32_t min_temp_ = -2000;
    int32_t temp_measure_num_ = -2000;
    // points, lines, rectangles, circles
    std::array<std::vector<TjpegShape>, 4> shapes_ {};

    int32_t mix_type_ = -2000;
    float fusion_intensity_ratio_ = -2000.0f;
    float offset_adjustment_ = -2000.0f;
    std::array<uint8_t, 216> correction_asix_ {};
    uint8_t mix_product_type_ = 255;
    uint16_t fusion_width_ = 255;
    uint16_t fusion_height_ = 255;

    uint8_t work_mode_ = 255;
    uint8_t gain_state_ = 255;
    uint8_t temp_control_enable_ = 255;
    uint32_t integral_time_ = 255;
    uint32_t integral_time_hdr_ = 255;
    float current_device_temp_ = -2000.0f;
    std::array<uint8_t, 17> ins_reserved_ {};

    float isothermal_max_ = -2000.0f;
    float isothermal_min_ = -2000.0f;
    float chroma_bar_max_ = -2000.0f;
    float chroma_bar_min_ = -2000.0f;

    // 0 infrared, 1 visible
    std::array<TjpegCameraInfo, 2> cameras_ {};
};
