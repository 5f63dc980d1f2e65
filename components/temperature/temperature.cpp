/*
 * Keeps the measurement shapes sent as messages, their pixel sets for the current frame and one
 * environment record per slot, and turns each 16-bit frame into low, high and average temperatures
 * per shape and for the whole frame. Slots are numbered kind * items_per_kind + index; items_env_
 * and correction_notes_ share that numbering, and each shape list runs parallel to its pixel-set
 * list. Readings are corrected through a table loaded by get_correct_table. Values the table
 * cannot correct become infinities or NaN, with the table limits and the uncorrected readings
 * attached. The table limits and the span each record corrects are found by bisection over the
 * correction call and cached until another table loads.
 */
#include "temperature.h"

#include "logger.h"
#include "pixelsets.h"
#include "thermtemp.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <cstring>
#include <limits>

namespace temperature_namespace {

namespace {

constexpr int correct_band_start_um = 8;
// Tables are a few kilobytes; anything this large is not one.
constexpr qint64 max_table_file_bytes = 16 * 1024 * 1024;
const char* const record_folder = "./record";

// The raw value is read as sixteenths of a kelvin: raw 4770 gives 298.125 K, which is 24.975 °C.
float raw_to_celsius(uint32_t raw)
{
    return float(double(float(raw) * 0.0625f) - 273.15);
}

} // namespace

Temperature::Temperature(QObject* parent)
    : QObject(parent)
{
    // The per-kind result lists travel to QML as arrays of arrays.
    qRegisterMetaType<temp_item_result_t>("temp_item_result_t");
    qRegisterMetaType<temp_item_list_t>("temp_item_list_t");
    thermtemp_log_register(2);
    // The table is loaded for the gain_mode_ held at construction; set_gain_mode only stores the
    // mode, so a change takes effect only when get_correct_table runs again.
    if (!get_correct_table()) {
        TLOG(temperature, error, "OPEN DISTANCE CORRECT FILE FAILED");
    }
    QDir dir;
    // The curve writer makes this folder again when it is missing.
    if (!dir.exists(QString::fromLatin1(record_folder))) {
        dir.mkpath(QString::fromLatin1(record_folder));
    }
}

Temperature::~Temperature() = default;

const pixel_set_t& Temperature::frame_set() const
{
    static const pixel_set_t none;
    // Before set_image_size there is no frame set, and the empty one makes calc_item_temp skip the
    // whole-frame result.
    return frame_sets_.isEmpty() ? none : frame_sets_.first();
}

env_param_t Temperature::item_env(int kind, int index) const
{
    // Out-of-range kinds or indexes get a default record instead of reading past items_env_.
    if (kind < 0 || kind >= kind_count || index < 0 || index >= items_per_kind) {
        return env_param_t {};
    }
    return items_env_[size_t(kind * items_per_kind + index)];
}

void Temperature::set_image_size(uint16_t width, uint16_t height)
{
    width_ = width;
    height_ = height;
    frame_sets_.clear();
    // The whole frame as a rectangle from (0,0) to (width,height), whose exclusive ends cover
    // every pixel once.
    frame_sets_.append(rect_pixels(temp_rect_t { 0, 0, width, height }, width_, height_));
    // Sets built for another frame size could index past this frame's plane.
    for (int i = 0; i < lines_.size(); ++i) {
        line_sets_[i] = line_pixels(lines_[i], width_, height_);
    }
    for (int i = 0; i < rects_.size(); ++i) {
        rect_sets_[i] = rect_pixels(rects_[i], width_, height_);
    }
    for (int i = 0; i < arcs_.size(); ++i) {
        arc_sets_[i] = arc_pixels(arcs_[i], width_, height_);
    }
}

void Temperature::set_env_params(float dist, float ems, float hum, float ta, float tu)
{
    // This record serves the whole-frame statistics and refills the slot of a deleted shape.
    global_env_ = env_param_t { dist, ems, hum, ta, tu };
}

void Temperature::get_env_params(env_param_t* env) const
{
    if (env != nullptr) {
        *env = global_env_;
    }
}

void Temperature::set_gain_mode(uint8_t mode)
{
    gain_mode_ = mode;
}

void Temperature::set_unit(const QString& unit)
{
    unit_ = unit;
}

QString Temperature::record_path() const
{
    return QDir(QString::fromLatin1(record_folder)).absolutePath();
}

// ---------------------------------------------------------------- shapes

bool Temperature::kind_has_room(int kind, int count) const
{
    // Room is left while fewer than items_per_kind shapes exist, which keeps every slot number
    // inside its kind's block.
    if (count < items_per_kind) {
        return true;
    }
    TLOG(temperature, error, "Temperature::set_temp_pos kind %d already has %d shapes", kind, count);
    return false;
}

void Temperature::set_temp_pos(const QVariantMap& message)
{
    if (message.isEmpty()) {
        return;
    }
    // Only the first key of the map is acted on; any other keys are ignored.
    const QString key = message.firstKey();
    const QVariantList value = message.first().toList();
    if (key == QLatin1String("point")) {
        add_point(value);
    } else if (key == QLatin1String("line")) {
        add_line(value);
    } else if (key == QLatin1String("rect")) {
        add_rect(value);
    } else if (key == QLatin1String("arc")) {
        add_arc(value);
    } else if (key == QLatin1String("poly")) {
        // Polygons are not measured.
        TLOG_VALUES(temperature, debug, "vec_temp length:", value.size());
    } else if (key.startsWith(QLatin1String("del_"))) {
        // "del_line" becomes "line"; a kind that is unknown or has no shape leaves everything
        // unchanged.
        delete_last(key.mid(4));
    } else if (key == QLatin1String("env")) {
        set_item_env(value);
    }
}

namespace {

bool enough_values(const char* key, const QVariantList& value, int needed)
{
    if (value.size() >= needed) {
        return true;
    }
    TLOG(temperature, error, "Temperature::set_temp_pos %s needs %d values, got %d", key, needed,
        value.size());
    return false;
}

} // namespace

void Temperature::add_point(const QVariantList& value)
{
    if (!enough_values("point", value, 2) || !kind_has_room(Item_Point, points_.size())) {
        return;
    }
    // The new shape takes slot size(), so that slot's earlier verdict is cleared first. Its
    // environment record is kept, so an env message sent before the shape applies to it.
    forget_correction(Item_Point, points_.size());
    // Points keep no pixel set; update_temp_result clips them each frame.
    points_.append(QPoint(int32_t(pixel_of(value.at(0))), int32_t(pixel_of(value.at(1)))));
}

void Temperature::add_line(const QVariantList& value)
{
    if (!enough_values("line", value, 4) || !kind_has_room(Item_Line, lines_.size())) {
        return;
    }
    const temp_line_t line { pixel_of(value.at(0)), pixel_of(value.at(1)), pixel_of(value.at(2)),
        pixel_of(value.at(3)) };
    forget_correction(Item_Line, lines_.size());
    lines_.append(line);
    // The set follows the frame size stored now; set_image_size rebuilds it when the size changes.
    line_sets_.append(line_pixels(line, width_, height_));
}

void Temperature::add_rect(const QVariantList& value)
{
    if (!enough_values("rect", value, 4) || !kind_has_room(Item_Rect, rects_.size())) {
        return;
    }
    const temp_rect_t rect { pixel_of(value.at(0)), pixel_of(value.at(1)), pixel_of(value.at(2)),
        pixel_of(value.at(3)) };
    forget_correction(Item_Rect, rects_.size());
    rects_.append(rect);
    rect_sets_.append(rect_pixels(rect, width_, height_));
}

void Temperature::add_arc(const QVariantList& value)
{
    if (!enough_values("arc", value, 3) || !kind_has_room(Item_Arc, arcs_.size())) {
        return;
    }
    // The centre is a position; the radius a length, rounded as before.
    const temp_arc_t arc { int32_t(pixel_of(value.at(0))), int32_t(pixel_of(value.at(1))),
        int32_t(value.at(2).toUInt()) };
    TLOG_VALUES(temperature, debug, "arcs:", arc.cx, arc.cy, arc.r);
    forget_correction(Item_Arc, arcs_.size());
    arcs_.append(arc);
    arc_sets_.append(arc_pixels(arc, width_, height_));
}

void Temperature::delete_last(const QString& kind)
{
    int item = -1;
    int remaining = 0;
    if (kind == QLatin1String("point") && !points_.isEmpty()) {
        points_.removeLast();
        item = Item_Point;
        remaining = points_.size();
    } else if (kind == QLatin1String("line") && !lines_.isEmpty()) {
        lines_.removeLast();
        line_sets_.removeLast();
        item = Item_Line;
        remaining = lines_.size();
    } else if (kind == QLatin1String("rect") && !rects_.isEmpty()) {
        rects_.removeLast();
        rect_sets_.removeLast();
        item = Item_Rect;
        remaining = rects_.size();
    } else if (kind == QLatin1String("arc") && !arcs_.isEmpty()) {
        arcs_.removeLast();
        arc_sets_.removeLast();
        item = Item_Arc;
        remaining = arcs_.size();
    }
    if (item >= 0) {
        // The removed shape's slot equals the count left: with three lines, deleting one frees
        // index 2. Its record returns to the global one and its verdict is cleared, so the next
        // shape added there starts fresh.
        items_env_[size_t(item * items_per_kind + remaining)] = global_env_;
        forget_correction(item, remaining);
    }
}

void Temperature::set_item_env(const QVariantList& value)
{
    TLOG_VALUES(temperature, debug, "env_params:", value);
    if (!enough_values("env", value, 7)) {
        return;
    }
    const int kind = value.at(0).toInt();
    const int index = value.at(1).toInt();
    if (kind < 0 || kind >= kind_count || index < 0 || index >= items_per_kind) {
        return;
    }
    // A slot without a shape still takes the record, which a shape added later at that index then
    // uses. Values 2..6 go in the order dist, ems, hum, ta, tu, as in set_env_params.
    items_env_[size_t(kind * items_per_kind + index)] = env_param_t { value.at(2).toFloat(),
        value.at(3).toFloat(), value.at(4).toFloat(), value.at(5).toFloat(), value.at(6).toFloat() };
}

// ------------------------------------------------------------ statistics

const temp_result_t& Temperature::update_temp_result(const uint8_t* plane, size_t plane_bytes)
{
    // Every call rebuilds result_ from scratch; the returned reference shows the next call's
    // contents once that call runs.
    result_.clear();
    for (temp_item_list_t& list : kind_results_) {
        list.clear();
    }
    const size_t needed_bytes = size_t(width_) * size_t(height_) * sizeof(uint16_t);
    // The plane is width x height row-major 16-bit values, 614400 bytes for 640 x 480. A shorter
    // plane is dropped, so every shape is skipped and only the time is reported.
    if (plane != nullptr && plane_bytes < needed_bytes) {
        TLOG(temperature, error, "Temperature::update_temp_result plane of %zu bytes, frame needs %zu",
            plane_bytes, needed_bytes);
        plane = nullptr;
    }
    const uint32_t now_s = uint32_t(QDateTime::currentSecsSinceEpoch());
    // One timestamp is shared by all results of this frame.
    const float time_s = float(now_s);

    for (int i = 0; i < points_.size(); ++i) {
        const size_t slot = size_t(Item_Point * items_per_kind + i);
        calc_item_temp(plane, slot, items_env_[slot], point_pixels(points_[i], width_, height_),
            kind_results_[Item_Point], time_s);
    }
    // Lines, rectangles and arcs are walked through parallel arrays of their set lists and kind
    // numbers.
    const QVector<pixel_set_t>* sets[] = { &line_sets_, &rect_sets_, &arc_sets_ };
    const int kinds[] = { Item_Line, Item_Rect, Item_Arc };
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < sets[k]->size(); ++i) {
            const size_t slot = size_t(kinds[k] * items_per_kind + i);
            calc_item_temp(
                plane, slot, items_env_[slot], sets[k]->at(i), kind_results_[size_t(kinds[k])], time_s);
        }
    }
    // The whole frame is measured under the global record, in the first slot of kind_global.
    calc_item_temp(plane, size_t(kind_global * items_per_kind), global_env_, frame_set(),
        kind_results_[kind_global], time_s);

    // result_ holds one list per kind in kind_results_ order, then the frame time in seconds.
    for (const temp_item_list_t& list : kind_results_) {
        result_.append(QVariant::fromValue(list));
    }
    result_.append(QVariant::fromValue(now_s));
    return result_;
}

void Temperature::calc_item_temp(const uint8_t* plane, size_t slot, const env_param_t& env,
    const pixel_set_t& set, temp_item_list_t& list, float time_s)
{
    // A shape with no pixel in the frame adds no entry, so a list's positions need not match shape
    // indexes.
    if (plane == nullptr || set.isEmpty()) {
        return;
    }
    // Every set is clipped to the frame and the plane holds the whole frame,
    // so each index below is inside it.
    const auto value_at = [plane, this](const QPoint& p) {
        uint16_t v = 0;
        // memcpy reads the value whatever the plane's alignment; the offset is row-major, (y *
        // width + x) * 2 bytes.
        std::memcpy(&v, plane + (size_t(p.y()) * width_ + size_t(p.x())) * sizeof(uint16_t), sizeof(v));
        return v;
    };
    uint16_t lowest = value_at(set.first());
    uint16_t highest = lowest;
    QPoint lowest_at = set.first();
    QPoint highest_at = set.first();
    uint64_t sum = 0;
    for (const QPoint& p : set) {
        const uint16_t v = value_at(p);
        sum += v;
        // Because the search starts from the first pixel, no value can be both below the lowest
        // and above the highest, so the else-if misses nothing; ties keep the earliest position.
        if (v < lowest) {
            lowest = v;
            lowest_at = p;
        } else if (v > highest) {
            highest = v;
            highest_at = p;
        }
    }
    // Integer division truncates: samples 100 and 101 average to 100.
    const uint32_t average = uint32_t(sum / uint64_t(set.size()));

    int failed_status = 0;
    const float plain_c[3] = { raw_to_celsius(lowest), raw_to_celsius(highest), raw_to_celsius(average) };
    float low_c = plain_c[0];
    float high_c = plain_c[1];
    float average_c = plain_c[2];
    // Without a table nothing lies beyond it: the values are the readings.
    const bool table_usable = table_state() == table_state_e::usable;
    if (table_usable) {
        low_c = correct_or_mark(env, plain_c[0], &failed_status);
        high_c = correct_or_mark(env, plain_c[1], &failed_status);
        average_c = correct_or_mark(env, plain_c[2], &failed_status);
    } else {
        float unused_c = 0.0f;
        // Without a usable table the values stay plain; the status (-1, or the table check's
        // result) is taken once, only to note why.
        failed_status = correct_status(&env, plain_c[0], &unused_c);
    }
    note_correction(slot, env, failed_status, table_usable);
    temp_item_result_t item { low_c, high_c, average_c, float(lowest_at.x()), float(lowest_at.y()),
        float(highest_at.x()), float(highest_at.y()), time_s };
    // Only a marked failure appends five values after the usual eight: the table's limits (NaN
    // when unknown) and the three uncorrected readings, so the display can show what lay out of
    // range.
    if (table_usable && failed_status != 0) {
        float limit_low = std::numeric_limits<float>::quiet_NaN();
        float limit_high = limit_low;
        table_limits(&limit_low, &limit_high);
        item << limit_low << limit_high << plain_c[0] << plain_c[1] << plain_c[2];
    }
    list.append(item);
}

float Temperature::correct_or_mark(const env_param_t& env, float temp_c, int* failed_status)
{
    float corrected = temp_c;
    const int status = correct_status(&env, temp_c, &corrected);
    if (status == 0) {
        return corrected;
    }
    // The first failing status among the three values is the one kept for the note.
    if (*failed_status == 0) {
        *failed_status = status;
    }
    const reading_span_t& span = reading_span(env);
    // A failure is sorted by where the reading lies against the span this record corrects: below
    // gives -inf and above gives +inf. A failure inside the span, or with no known span, gives
    // NaN.
    if (span.known && temp_c < span.low_c) {
        return -std::numeric_limits<float>::infinity();
    }
    if (span.known && temp_c > span.high_c) {
        return std::numeric_limits<float>::infinity();
    }
    return std::numeric_limits<float>::quiet_NaN();
}

bool Temperature::corrects(const env_param_t& env, float temp_c, float* result_c) const
{
    float corrected = temp_c;
    const bool ok = correct_status(&env, temp_c, &corrected) == 0;
    // result_c is left untouched on failure.
    if (ok && result_c != nullptr) {
        *result_c = corrected;
    }
    return ok;
}

bool Temperature::table_limits(float* low_c, float* high_c)
{
    // The probe runs once per loaded table; get_correct_table clears the flag.
    if (!table_limits_probed_) {
        table_limits_probed_ = true;
        table_limits_known_ = false;
        // At no distance, emissivity 1 and air and reflection alike, the
        // correction answers with the reading itself wherever the table
        // reaches, and fails elsewhere: its edges are the table's limits.
        const env_param_t neutral { 0.0f, 1.0f, 0.5f, 25.0f, 25.0f };
        const float inside_c = 25.0f;
        // If even 25 °C fails under the neutral record, the limits stay unknown and callers treat
        // them as such.
        if (corrects(neutral, inside_c)) {
            const auto edge = [this, &neutral](float ok_c, float outside_c) {
                // An end that corrects is itself the limit: a table reaching -273.15 has that as
                // its low limit.
                if (corrects(neutral, outside_c)) {
                    return outside_c;
                }
                // Bisection keeps ok_c correcting and outside_c failing. It stops after 40
                // halvings, or when the float midpoint equals an end, so ok_c is the last
                // correcting value found.
                for (int i = 0; i < 40; ++i) {
                    const float mid_c = ok_c + (outside_c - ok_c) / 2.0f;
                    if (mid_c == ok_c || mid_c == outside_c) {
                        break;
                    }
                    (corrects(neutral, mid_c) ? ok_c : outside_c) = mid_c;
                }
                return ok_c;
            };
            table_low_c_ = edge(inside_c, -273.15f);
            table_high_c_ = edge(inside_c, 10000.0f);
            table_limits_known_ = true;
        }
    }
    if (table_limits_known_) {
        *low_c = table_low_c_;
        *high_c = table_high_c_;
    }
    return table_limits_known_;
}

const Temperature::reading_span_t& Temperature::reading_span(const env_param_t& env)
{
    // Spans are cached per record and matched with the record's ==.
    for (const reading_span_t& span : reading_spans_) {
        if (span.env == env) {
            return span;
        }
    }
    // Sliders make many records in a row; a handful of recent ones is enough.
    constexpr int kept_spans = 32;
    // The cache is emptied whole rather than trimmed. A returned reference lasts only until a
    // later call clears or grows this list, so reading_for keeps a copy.
    if (reading_spans_.size() >= kept_spans) {
        reading_spans_.clear();
    }
    reading_span_t span;
    span.env = env;
    float table_low_c = 0.0f;
    float table_high_c = 0.0f;
    if (table_limits(&table_low_c, &table_high_c)) {
        // Readings outside the table never correct. Within it the ones that
        // do lie together; a grid finds them and halving sharpens the edges.
        constexpr int grid_steps = 256;
        // The grid has 257 points from the low to the high limit, and the last is the high limit
        // itself so float steps cannot miss it. Limits of -40 and 2000 give steps of 7.96875 °C.
        const float step_c = (table_high_c - table_low_c) / float(grid_steps);
        const auto at
            = [&](int i) { return i == grid_steps ? table_high_c : table_low_c + step_c * float(i); };
        int first = -1;
        int last = -1;
        for (int i = 0; i <= grid_steps; ++i) {
            if (corrects(env, at(i))) {
                if (first < 0) {
                    first = i;
                }
                last = i;
            }
        }
        if (first >= 0) {
            const auto edge = [this, &env](float ok_c, float failing_c) {
                for (int i = 0; i < 30; ++i) {
                    const float mid_c = ok_c + (failing_c - ok_c) / 2.0f;
                    if (mid_c == ok_c || mid_c == failing_c) {
                        break;
                    }
                    (corrects(env, mid_c) ? ok_c : failing_c) = mid_c;
                }
                return ok_c;
            };
            span.known = true;
            // An end the grid already reaches at a table limit is taken as is; otherwise bisection
            // runs between the outermost correcting point and its failing neighbour.
            span.low_c = first == 0 ? at(0) : edge(at(first), at(first - 1));
            span.high_c = last == grid_steps ? at(grid_steps) : edge(at(last), at(last + 1));
        }
    }
    reading_spans_.append(span);
    return reading_spans_.last();
}

// Inverts the correction: it bisects over the record's span for the reading whose corrected value
// is object_c, on the premise that the corrected value rises with the reading. Without table
// limits, or when a span end fails to correct, object_c comes back unchanged.
float Temperature::reading_for(const env_param_t& env, float object_c)
{
    // A bound at or beyond the table's limit stands for everything past it
    // (the colour bar's end at the limit holds the values shown out of
    // range; the hidden bar asks for every temperature) and bounds no
    // reading. The slack takes the limit as the colour bar shows it.
    constexpr float limit_slack_c = 0.05f;
    constexpr float below_every_reading_c = -273.15f;
    constexpr float above_every_reading_c = 4096.0f - 273.15f; // past 16 bits of sixteenths
    float table_low_c = 0.0f;
    float table_high_c = 0.0f;
    if (!table_limits(&table_low_c, &table_high_c)) {
        return object_c;
    }
    // With a high limit of 1500 °C, any bound from 1499.95 up returns 3822.85 °C, the value of raw
    // 65536, which is above every 16-bit reading.
    if (object_c <= table_low_c + limit_slack_c) {
        return below_every_reading_c;
    }
    if (object_c >= table_high_c - limit_slack_c) {
        return above_every_reading_c;
    }
    const reading_span_t span = reading_span(env);
    float low_object_c = 0.0f;
    float high_object_c = 0.0f;
    if (!span.known || !corrects(env, span.low_c, &low_object_c)
        || !corrects(env, span.high_c, &high_object_c)) {
        return object_c;
    }
    // Targets outside the span's corrected range clamp to the span's ends.
    if (object_c <= low_object_c) {
        return span.low_c;
    }
    if (object_c >= high_object_c) {
        return span.high_c;
    }
    float low_c = span.low_c;
    float high_c = span.high_c;
    for (int i = 0; i < 40; ++i) {
        const float mid_c = low_c + (high_c - low_c) / 2.0f;
        float mid_object_c = 0.0f;
        // A midpoint that fails to correct ends the search early, and the centre of the bracket
        // found so far is returned.
        if (mid_c == low_c || mid_c == high_c || !corrects(env, mid_c, &mid_object_c)) {
            break;
        }
        (mid_object_c < object_c ? low_c : high_c) = mid_c;
    }
    return low_c + (high_c - low_c) / 2.0f;
}

void Temperature::note_correction(size_t slot, const env_param_t& env, int failed_status, bool marked)
{
    correction_note_t& note = correction_notes_[slot];
    // There is one note per slot. A record different from the noted one gets a fresh verdict, so a
    // failure is logged once per record rather than once per frame.
    if (note.failed && !(note.env == env)) {
        note = correction_note_t {}; // a new record gets a verdict of its own
    }
    // A success never clears a failure under the same record; only a new record, a replaced shape
    // or another loaded table does.
    if (failed_status == 0 || note.failed) {
        return;
    }
    note.failed = true;
    // marked means the values were replaced by infinities or NaN; unmarked failures (no usable
    // table) are never returned by take_untold_uncorrected.
    note.marked = marked;
    note.told = false;
    note.env = env;
    if (failed_status == -1) {
        TLOG(temperature, error, "Temperature::temp_correct no correct_table");
    } else {
        TLOG(temperature, error, "DISTANCE TEMP CORRECT FAILED, %d", failed_status);
    }
}

void Temperature::forget_correction(int kind, int index)
{
    if (kind >= 0 && kind < kind_count && index >= 0 && index < items_per_kind) {
        correction_notes_[size_t(kind * items_per_kind + index)] = correction_note_t {};
    }
}

QVector<Temperature::shape_ref_t> Temperature::take_untold_uncorrected()
{
    QVector<shape_ref_t> untold;
    for (size_t slot = 0; slot < correction_notes_.size(); ++slot) {
        correction_note_t& note = correction_notes_[slot];
        if (note.failed && note.marked && !note.told) {
            note.told = true;
            // Division and remainder undo kind * items_per_kind + index.
            untold.append(shape_ref_t { int(slot) / items_per_kind, int(slot) % items_per_kind });
        }
    }
    return untold;
}

// ------------------------------------------------------------ correction

Temperature::table_state_e Temperature::table_state() const
{
    if (!correct_table_) {
        return table_state_e::missing;
    }
    return correct_table_status_ == 0 ? table_state_e::usable : table_state_e::rejected;
}

bool Temperature::take_untold_table_problem()
{
    const table_state_e state = table_state();
    // A problem is reported once per pair of state and table path; a usable table reports nothing
    // and leaves the pair as it was.
    if (state == table_state_e::usable || (state == told_table_state_ && table_path_ == told_table_path_)) {
        return false;
    }
    told_table_state_ = state;
    told_table_path_ = table_path_;
    return true;
}

// Returns 0 on success, -1 without a table, the check's status for a rejected table, the library's
// argument error for null pointers, and otherwise the library's own status.
int Temperature::correct_status(const env_param_t* env, float temp_c, float* result_c) const
{
    if (!correct_table_) {
        return -1;
    }
    if (correct_table_status_ != 0) {
        return correct_table_status_;
    }
    if (env == nullptr || result_c == nullptr) {
        return THERMTEMP_ERR_ARGUMENT;
    }
    const thermtemp_env_t lib_env { env->dist, env->ems, env->hum, env->ta, env->tu };
    return enhance_distance_temp_correct(
        &lib_env, correct_table_.get(), correct_band_start_um, temp_c, result_c);
}

// Unlike note_correction, this logs every failure.
int Temperature::temp_correct(const env_param_t* env, float temp_c, float* result_c)
{
    const int status = correct_status(env, temp_c, result_c);
    if (status == -1) {
        TLOG(temperature, error, "Temperature::temp_correct no correct_table");
    } else if (status != 0) {
        TLOG(temperature, error, "DISTANCE TEMP CORRECT FAILED, %d", status);
    }
    return status;
}

bool Temperature::get_correct_table()
{
    TLOG(temperature, debug, "Temperature::get_correct_table gain_mode:%d", gain_mode_);
    QString path;
    // Modes other than 0 and 1 leave the path empty, so the open below fails.
    if (gain_mode_ == 1) {
        path = QStringLiteral("tau_bin/tau_high_gain.bin");
    } else if (gain_mode_ == 0) {
        path = QStringLiteral("tau_bin/tau_low_gain.bin");
    }
    QFile file(path);
    // While a table is loaded, a failed load keeps it and the path it came from.
    if (!correct_table_) {
        table_path_ = path; // the table in use, or the one that is missing
    }
    if (!file.open(QIODevice::ReadOnly)) {
        TLOG(temperature, error, "file open fail");
        TLOG_VALUES(temperature, error, "get_correcr_table:", path, file.fileName(), file.errorString());
        return false;
    }
    const qint64 file_bytes = file.size();
    // The size is checked before anything is allocated or reset.
    if (file_bytes > max_table_file_bytes) {
        TLOG(temperature, error, "Temperature::get_correct_table table of %lld bytes is too large",
            file_bytes);
        return false;
    }
    // One element per byte of the file: the file fills the first half, the
    // rest stays zero.
    const uint32_t count = uint32_t(file_bytes);
    correct_table_ = std::make_unique<uint16_t[]>(count);
    table_path_ = path;
    // Another table may correct what this one could not: every shape's
    // failure is noted (and told) afresh.
    correction_notes_.fill(correction_note_t {});
    // The limits and spans describe the old table and are found again on demand.
    table_limits_probed_ = false;
    reading_spans_.clear();
    correct_table_bytes_ = size_t(count) * sizeof(uint16_t);
    correct_table_status_ = 0;
    QDataStream stream(&file);
    // A read error still sets the status from the check of what the buffer holds, and returns
    // false.
    if (stream.readRawData(reinterpret_cast<char*>(correct_table_.get()), int(count)) == -1) {
        TLOG(temperature, error, "file open fail");
        correct_table_status_ = thermtemp_table_check(correct_table_.get(), uint32_t(correct_table_bytes_));
        return false;
    }
    correct_table_status_ = thermtemp_table_check(correct_table_.get(), uint32_t(correct_table_bytes_));
    if (correct_table_status_ != 0) {
        TLOG(temperature, error, "Temperature::get_correct_table table rejected, %d", correct_table_status_);
        return false;
    }
    TLOG(temperature, debug, "Temperature::get_correct_table finished");
    return true;
}

} // namespace temperature_namespace
