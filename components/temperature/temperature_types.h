#pragma once

// Measurement types shared by the measurement component, the hub and the
// radiometric record.

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace temperature_namespace {

// The environment of one measurement; the two temperatures are in degrees
// Celsius whatever unit the front end shows.
struct env_param_t
{
    float dist = 0.25f; // metres
    float ems = 0.95f; // emissivity, 0.01 to 1
    float hum = 0.5f; // relative humidity, 0 to 1
    float ta = 25.0f; // atmospheric temperature
    float tu = 25.0f; // reflected temperature
};
static_assert(sizeof(env_param_t) == 20, "five floats");
static_assert(offsetof(env_param_t, dist) == 0 && offsetof(env_param_t, ems) == 4
        && offsetof(env_param_t, hum) == 8 && offsetof(env_param_t, ta) == 12
        && offsetof(env_param_t, tu) == 16,
    "field order of the environment record");

inline bool operator==(const env_param_t& a, const env_param_t& b)
{
    return a.dist == b.dist && a.ems == b.ems && a.hum == b.hum && a.ta == b.ta && a.tu == b.tu;
}

// A temperature kept in ℃ in the unit the window shows ("℃", "℉" or "K").
inline double celsius_in_unit(double celsius, const QString& unit)
{
    if (unit == QString::fromUtf8("℉")) {
        return celsius * 1.8 + 32.0;
    }
    if (unit == QLatin1String("K")) {
        return celsius + 273.15;
    }
    return celsius;
}

// The pixel a picture position of the overlay lies in. The overlay sends
// positions as the pointer gave them, in fractions of a pixel; a pointer
// anywhere inside a pixel means that pixel, so a fraction is cut down to its
// whole part instead of being rounded to the neighbour. Whole numbers are
// taken as they come.
inline uint32_t pixel_of(const QVariant& position)
{
    const int type = position.userType();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        return QVariant(std::floor(position.toDouble())).toUInt();
    }
    return position.toUInt();
}

// Shape records in frame pixels, x to the right, y downwards. Coordinates
// arrive as unsigned numbers; one that came from a negative value reads back
// negative as int32_t, which is how the pixel rules take it.
struct temp_line_t
{
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    uint32_t x2 = 0;
    uint32_t y2 = 0;
};
static_assert(sizeof(temp_line_t) == 16, "four uint32");

struct temp_rect_t
{
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    uint32_t x2 = 0;
    uint32_t y2 = 0;
};
static_assert(sizeof(temp_rect_t) == 16, "four uint32");

// A filled circle.
struct temp_arc_t
{
    int32_t cx = 0;
    int32_t cy = 0;
    int32_t r = 0;
};
static_assert(sizeof(temp_arc_t) == 12, "three int32");

// Pixels of a shape, in the order the pixel rules make them.
using pixel_set_t = QVector<QPoint>;

// One shape's result: lowest, highest, average (degrees Celsius), x and y of
// the lowest, x and y of the highest, time in seconds since the epoch.
//
// A temperature whose correction fails is never a plain number there: it is
// -infinity when the object is colder than the correction table reaches,
// +infinity when it is hotter, NaN when no corrected value can be told at all
// (no table, an environment outside the table, no way to tell the side). Such
// a result carries five more entries: the table's lowest and highest object
// temperature (degrees Celsius, NaN when unknown), then the plain conversions
// of the lowest, highest and average reading, for records that hold numbers
// only.
using temp_item_result_t = QList<float>;
constexpr int result_entries = 8;
constexpr int result_limit_low = 8;
constexpr int result_limit_high = 9;
constexpr int result_plain = 10;
constexpr int result_marked_entries = 13;
using temp_item_list_t = QList<temp_item_result_t>;

// Six per-kind lists (points, lines, rectangles, circles, polygons, whole
// frame), each a QVariant holding a temp_item_list_t, then the time as uint.
using temp_result_t = QVariantList;

} // namespace temperature_namespace
