#pragma once

#include "temperature_types.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace temperature_namespace {

// The measurement component: the shapes drawn on the picture with one
// environment record each, their pixel sets over the current frame, and the
// lowest, highest and average temperature of every shape and of the whole
// frame with distance correction. GUI thread only.
class Temperature : public QObject
{
    Q_OBJECT

public:
    enum ItemType_e { Item_Point = 0, Item_Line = 1, Item_Rect = 2, Item_Arc = 3, Item_Poly = 4 };
    Q_ENUM(ItemType_e)

    // Kinds of environment records and result lists: the five item types
    // and the whole frame.
    static constexpr int kind_count = 6;
    static constexpr int kind_global = 5;
    static constexpr int items_per_kind = 10;

    explicit Temperature(QObject* parent = nullptr);
    ~Temperature() override;

    // One shape message: the map's first key names what to do ("point",
    // "line", "rect", "arc", "poly", "env", "del_" + kind).
    void set_temp_pos(const QVariantMap& message);

    // The frame size; rebuilds the whole-frame set and every shape's set so
    // that no set reaches outside a plane of this size.
    void set_image_size(uint16_t width, uint16_t height);

    void set_env_params(float dist, float ems, float hum, float ta, float tu);
    void get_env_params(env_param_t* env) const;
    // 1 high gain, 0 low gain; the caller reloads the table afterwards.
    void set_gain_mode(uint8_t mode);
    void set_unit(const QString& unit);
    // Absolute path of "./record", the folder of curve workbooks.
    QString record_path() const;

    // What became of a curve workbook, for the user's message.
    struct curve_save_t
    {
        bool saved = false;
        // Absolute path of the workbook written, or of the one that could
        // not be; empty when no file was tried.
        QString file;
        // Why nothing was written, in the user's language; empty when saved.
        QString reason;
    };
    // Writes the curve {label: [lowest, highest, average, time, ...]} as
    // "./record/<label>_<yyyyMMdd_hhmmss>.xlsx" with a line chart. Not saved,
    // and no file left, when the list holds fewer than four numbers, the
    // label is not a plain file name, or the workbook could not be written.
    curve_save_t write_temp_curve(const QVariantMap& curve);
    // What a workbook is written with: the unit and the table's limits,
    // taken where the measurement lives.
    struct curve_context_t
    {
        QString unit;
        bool limits_known = false;
        float low_c = 0.0f;
        float high_c = 0.0f;
    };
    curve_context_t curve_context();
    // write_temp_curve with that context; touches no member, so that it runs
    // on a thread of its own.
    static curve_save_t write_temp_curve(const QVariantMap& curve, const curve_context_t& context);
    // write_temp_curve's outcome as true when saved.
    bool save_temp_curve(const QVariantMap& curve);
    // True for a name that stays inside its folder and reads as it is: no
    // separator, no "..", no control or direction character.
    static bool is_plain_file_name(const QString& name);

    // (Re)loads "tau_bin/tau_high_gain.bin" (gain mode 1) or
    // "tau_bin/tau_low_gain.bin" (gain mode 0). On an unreadable file the
    // table in use stays; false also when the library rejects what was read.
    bool get_correct_table();

    // Corrects temp_c for the environment; 0 with *result_c set, else the
    // failure status (-1 without a table) and *result_c untouched. Every
    // failure is logged.
    int temp_correct(const env_param_t* env, float temp_c, float* result_c);

    // Whether the correction has a table to work with: without one every
    // value is shown as read (uncorrected), never as out of range.
    enum class table_state_e { usable, missing, rejected };
    table_state_e table_state() const;
    // The table file tried last, relative to the working directory.
    const QString& table_path() const { return table_path_; }
    // True once for a table that is missing or was rejected (and again only
    // when another load ends differently), for the user to be told.
    bool take_untold_table_problem();

    // A shape by kind (ItemType_e, or kind_global for the whole frame) and
    // index within its kind.
    struct shape_ref_t
    {
        int kind = 0;
        int index = 0;
    };
    // The shapes whose statistics hold a value that could not be corrected
    // (shown as out of range) and that were not handed out yet. Each shape is
    // handed out once for as long as its record, the shape itself and the
    // table stay the same.
    QVector<shape_ref_t> take_untold_uncorrected();

    // Statistics of every shape and of the whole frame over a temperature
    // plane of plane_bytes bytes (width x height uint16 values). A null plane
    // or one shorter than the frame size is never read: every kind's list is
    // then empty. The reference stays valid until the next call.
    const temp_result_t& update_temp_result(const uint8_t* plane, size_t plane_bytes);

    // The lowest and highest object temperature the loaded table can tell
    // (degrees Celsius); false without a usable table.
    bool table_limits(float* low_c, float* high_c);
    // The reading (degrees Celsius as the camera sees it) that corrects to
    // object_c with `env`: the colour bar and the isotherm work on readings
    // while their spans are chosen in corrected values. Where no reading
    // corrects to object_c the nearest one that corrects is taken; at or
    // beyond the table's limits a reading below or above every reading (no
    // bound); object_c itself where nothing corrects with `env`.
    float reading_for(const env_param_t& env, float object_c);

    // Read access to the state, for the hub and the tests.
    uint16_t width() const { return width_; }
    uint16_t height() const { return height_; }
    uint8_t gain_mode() const { return gain_mode_; }
    const QString& unit() const { return unit_; }
    bool has_correct_table() const { return correct_table_ != nullptr; }
    const QVector<QPoint>& points() const { return points_; }
    const QVector<temp_line_t>& lines() const { return lines_; }
    const QVector<temp_rect_t>& rects() const { return rects_; }
    const QVector<temp_arc_t>& arcs() const { return arcs_; }
    const QVector<pixel_set_t>& line_sets() const { return line_sets_; }
    const QVector<pixel_set_t>& rect_sets() const { return rect_sets_; }
    const QVector<pixel_set_t>& arc_sets() const { return arc_sets_; }
    const pixel_set_t& frame_set() const;
    // The record of shape `index` of `kind`; the defaults for an address
    // outside kinds 0..5 and indices 0..9.
    env_param_t item_env(int kind, int index) const;

private:
    void add_point(const QVariantList& value);
    void add_line(const QVariantList& value);
    void add_rect(const QVariantList& value);
    void add_arc(const QVariantList& value);
    void delete_last(const QString& kind);
    void set_item_env(const QVariantList& value);
    bool kind_has_room(int kind, int count) const;

    // Appends the statistics of one pixel set to `list`; nothing for an
    // empty set or no plane.
    // `slot` is the shape's place in items_env_ (kind * 10 + index).
    void calc_item_temp(const uint8_t* plane, size_t slot, const env_param_t& env, const pixel_set_t& set,
        temp_item_list_t& list, float time_s);
    // The corrected value, or the out-of-range mark of temp_c where the
    // correction fails; the first failure's status goes to *failed_status.
    float correct_or_mark(const env_param_t& env, float temp_c, int* failed_status);
    // The readings whose correction with `env` succeeds form one interval
    // (the correction rises with the reading); false when there is none.
    struct reading_span_t
    {
        env_param_t env;
        bool known = false;
        float low_c = 0.0f;
        float high_c = 0.0f;
    };
    const reading_span_t& reading_span(const env_param_t& env);
    bool corrects(const env_param_t& env, float temp_c, float* result_c = nullptr) const;
    // temp_correct without the log line.
    int correct_status(const env_param_t* env, float temp_c, float* result_c) const;
    // Logs a shape's failed correction once per record: the statistics run
    // every 20th frame and would repeat the same line several times a second.
    // A `marked` failure shows a value as out of range and is handed out by
    // take_untold_uncorrected; one for want of a table is not.
    void note_correction(size_t slot, const env_param_t& env, int failed_status, bool marked);
    void forget_correction(int kind, int index);

    QString unit_;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint8_t gain_mode_ = 1;
    std::unique_ptr<uint16_t[]> correct_table_;
    size_t correct_table_bytes_ = 0;
    int correct_table_status_ = 0; // the library's verdict on the loaded table
    QString table_path_;
    // The table problem the user was told of last, with its file.
    table_state_e told_table_state_ = table_state_e::usable;
    QString told_table_path_;
    env_param_t global_env_;

    QVector<QPoint> points_;
    QVector<temp_line_t> lines_;
    QVector<temp_rect_t> rects_;
    QVector<temp_arc_t> arcs_;

    QVector<pixel_set_t> line_sets_;
    QVector<pixel_set_t> rect_sets_;
    QVector<pixel_set_t> arc_sets_;
    QVector<pixel_set_t> frame_sets_;

    temp_result_t result_;
    std::array<temp_item_list_t, kind_count> kind_results_;

    std::array<env_param_t, kind_count * items_per_kind> items_env_;

    // Per shape: the record with which its correction failed, and whether
    // the failure was handed out by take_untold_uncorrected.
    struct correction_note_t
    {
        bool failed = false;
        bool marked = false;
        bool told = false;
        env_param_t env;
    };
    std::array<correction_note_t, kind_count * items_per_kind> correction_notes_;

    // What the loaded table reaches, worked out on first need by asking the
    // library (the table is the library's business) and kept until the next
    // table is loaded.
    bool table_limits_probed_ = false;
    bool table_limits_known_ = false;
    float table_low_c_ = 0.0f;
    float table_high_c_ = 0.0f;
    QVector<reading_span_t> reading_spans_;
};

} // namespace temperature_namespace
