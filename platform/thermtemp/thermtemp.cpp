/*
 * Corrects a camera's black-body temperature reading for distance, emissivity, humidity, air and
 * reflected temperature, using a radiance table read in place from a caller's buffer. Each call
 * reopens the table through open_table, which copies the header, checks it, verifies the CRC of
 * the radiances and that they rise strictly. Table then maps a temperature to a radiance by linear
 * interpolation and a radiance back by binary search. The correction turns the reading, the air
 * and the reflected temperature into radiances, solves the balance for the object's radiance and
 * maps it back. The only shared state is the atomic log level.
 */
#include "thermtemp.h"

#include "thermtemp_table.h"

#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Messages with a level above this are dropped. It is atomic so that a store from
// thermtemp_log_register and the loads in log_at cannot race.
std::atomic<int> log_level { 0 };

void log_at(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void log_at(int level, const char* format, ...)
{
    // With the default 0 every message here is dropped, since all callers use level 1 or 3; at
    // level 3 both kinds print.
    if (level > log_level.load()) {
        return;
    }
    char text[512] = {};
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the terminator.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    std::fprintf(stderr, "thermtemp: %s\n", text);
}

bool finite(float v)
{
    return std::isfinite(v);
}

// Header checks that need no more than the header itself.
bool header_sane(const thermtemp_table::header_t& h)
{
    // The magic, version and header size must match this build's header_t, and count must be at
    // least 2 so radiance() always has one interval. t_step_c must be positive because both
    // lookups divide or multiply by it, and every float must be finite so the range comparisons
    // later mean something.
    return std::memcmp(h.magic, thermtemp_table::magic, sizeof(h.magic)) == 0
        && h.version == thermtemp_table::format_version && h.header_bytes == sizeof(thermtemp_table::header_t)
        && h.band_start_um > 0 && h.band_end_um > h.band_start_um && h.count >= 2
        && h.count <= thermtemp_table::max_count && finite(h.t_min_c) && finite(h.t_step_c)
        && h.t_step_c > 0.0f && finite(h.k_dry_per_km) && h.k_dry_per_km >= 0.0f && finite(h.k_vapour_per_km)
        && h.k_vapour_per_km >= 0.0f && finite(h.max_distance_m) && h.max_distance_m > 0.0f
        && finite(h.ta_min_c) && finite(h.ta_max_c) && h.ta_min_c < h.ta_max_c;
}

// A view of a table whose header has been read and checked.
struct Table
{
    thermtemp_table::header_t header {};
    // Points just past the 64-byte header into the caller's buffer, which is not owned and may be
    // unaligned, so radiance_at copies each float out with memcpy.
    const uint8_t* radiance_bytes = nullptr;

    // For example t_min_c -20, t_step_c 0.5 and count 401 give -20 + 0.5 * 400 = 180.
    double t_max() const { return double(header.t_min_c) + double(header.t_step_c) * (header.count - 1); }

    double radiance_at(uint32_t i) const
    {
        float v = 0.0f;
        std::memcpy(&v, radiance_bytes + size_t(i) * sizeof(float), sizeof(float));
        return v;
    }

    // Band radiance of a black body at t_c, linear between grid points.
    double radiance(double t_c) const
    {
        // With t_min_c -20 and step 0.5, t_c 10.25 gives pos 60.5, so i 60 and frac 0.5, the
        // midpoint of radiances 60 and 61.
        const double pos = (t_c - header.t_min_c) / header.t_step_c;
        // Below the grid i stays 0 and frac goes negative, which extrapolates; callers check
        // in_range first.
        uint32_t i = pos <= 0.0 ? 0u : uint32_t(pos);
        // At t_max pos equals count - 1; clamping to count - 2 keeps i + 1 inside the grid and
        // makes frac 1, so the last radiance comes back exactly.
        if (i >= header.count - 1) {
            i = header.count - 2;
        }
        const double frac = pos - i;
        const double lo = radiance_at(i);
        return lo + frac * (radiance_at(i + 1) - lo);
    }

    // The inverse of radiance(); the caller keeps `l` within the grid.
    double temperature(double l) const
    {
        uint32_t lo = 0;
        uint32_t hi = header.count - 1;
        // Keeps radiance(lo) <= l < radiance(hi) until the two are adjacent; this relies on the
        // strictly increasing radiances that open_table checks. When l equals the last radiance,
        // lo ends at count - 2 and frac at 1.
        while (hi - lo > 1) {
            const uint32_t mid = lo + (hi - lo) / 2;
            if (radiance_at(mid) <= l) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        const double l_lo = radiance_at(lo);
        // The denominator cannot be zero because neighbouring radiances differ.
        const double frac = (l - l_lo) / (radiance_at(hi) - l_lo);
        return double(header.t_min_c) + (lo + frac) * double(header.t_step_c);
    }

    bool in_range(double t_c) const { return t_c >= header.t_min_c && t_c <= t_max(); }
};

// Reads and fully checks the table: header, checksum, increasing radiances.
bool open_table(const uint16_t* table, Table* out)
{
    // Copied because the buffer is typed uint16_t and need not be aligned for header_t. The
    // payload reads below trust count, so the buffer must already have passed
    // thermtemp_table_check for its size.
    std::memcpy(&out->header, table, sizeof(out->header));
    if (!header_sane(out->header)) {
        return false;
    }
    out->radiance_bytes = reinterpret_cast<const uint8_t*>(table) + sizeof(out->header);
    const size_t payload_bytes = size_t(out->header.count) * sizeof(float);
    if (thermtemp_table::crc32(out->radiance_bytes, payload_bytes) != out->header.payload_crc32) {
        return false;
    }
    // Starting from 0 also requires the first radiance to be positive.
    double previous = 0.0;
    for (uint32_t i = 0; i < out->header.count; ++i) {
        const double v = out->radiance_at(i);
        if (!std::isfinite(v) || v <= previous) {
            return false;
        }
        previous = v;
    }
    return true;
}

// Water vapour in the air, g/m^3, from relative humidity and air
// temperature (Magnus formula for the saturation pressure over water).
double vapour_density(double hum, double ta_c)
{
    // Saturation pressure in hPa; the return value scales it by the humidity and divides by the
    // absolute temperature. A humidity of 0 gives 0, leaving only dry-air extinction.
    const double saturation_hpa = 6.112 * std::exp(17.62 * ta_c / (243.12 + ta_c));
    return hum * 216.7 * saturation_hpa / (ta_c + 273.15);
}

} // namespace

extern "C" {

void thermtemp_log_register(int level)
{
    log_level.store(level);
}

// The order matters: the size is checked before the header is copied, and the header before its
// count sizes the payload, so open_table never reads past table_bytes.
int thermtemp_table_check(const uint16_t* table, uint32_t table_bytes)
{
    if (table == nullptr) {
        log_at(1, "table_check: no table");
        return THERMTEMP_ERR_ARGUMENT;
    }
    thermtemp_table::header_t header {};
    if (table_bytes < sizeof(header)) {
        log_at(1, "table_check: %u bytes is shorter than the header", table_bytes);
        return THERMTEMP_ERR_TABLE;
    }
    std::memcpy(&header, table, sizeof(header));
    if (!header_sane(header)) {
        log_at(1, "table_check: header malformed or zeroed");
        return THERMTEMP_ERR_TABLE;
    }
    // Computed in 64 bits so that max_count floats cannot overflow it; count 401 needs 64 + 1604 =
    // 1668 bytes.
    const uint64_t needed = sizeof(header) + uint64_t(header.count) * sizeof(float);
    if (needed > table_bytes) {
        log_at(1, "table_check: %u bytes, table needs %llu", table_bytes,
            static_cast<unsigned long long>(needed));
        return THERMTEMP_ERR_TABLE;
    }
    Table t;
    if (!open_table(table, &t)) {
        log_at(1, "table_check: checksum or radiance grid damaged");
        return THERMTEMP_ERR_TABLE;
    }
    return THERMTEMP_OK;
}

int enhance_distance_temp_correct(
    const thermtemp_env_t* env, const uint16_t* table, int band_start_um, float temp_c, float* result_c)
{
    if (env == nullptr || table == nullptr || result_c == nullptr) {
        log_at(1, "correct: null argument");
        return THERMTEMP_ERR_ARGUMENT;
    }
    Table t;
    if (!open_table(table, &t)) {
        log_at(1, "correct: table malformed or zeroed");
        return THERMTEMP_ERR_TABLE;
    }
    if (band_start_um != t.header.band_start_um) {
        log_at(1, "correct: band %d um, table is for %u um", band_start_um, t.header.band_start_um);
        return THERMTEMP_ERR_BAND;
    }
    // A value that cannot be corrected is the status's to tell: the caller
    // corrects every shape several times a second and decides what to say.
    if (!finite(temp_c) || !t.in_range(temp_c)) {
        log_at(3, "correct: temperature %.2f outside %.2f..%.2f", double(temp_c), double(t.header.t_min_c),
            t.t_max());
        return THERMTEMP_ERR_TEMP_RANGE;
    }
    // ta must lie both in the model's air-temperature range and on the table grid, while tu only
    // needs the grid. The lower bound on ems keeps the division by tau * ems below away from zero.
    const bool env_ok = finite(env->dist) && env->dist >= 0.0f && env->dist <= t.header.max_distance_m
        && finite(env->ems) && env->ems >= 0.01f && env->ems <= 1.0f && finite(env->hum) && env->hum >= 0.0f
        && env->hum <= 1.0f && finite(env->ta) && env->ta >= t.header.ta_min_c && env->ta <= t.header.ta_max_c
        && t.in_range(env->ta) && finite(env->tu) && t.in_range(env->tu);
    if (!env_ok) {
        log_at(3, "correct: environment out of range (dist %.3f ems %.3f hum %.3f ta %.2f tu %.2f)",
            double(env->dist), double(env->ems), double(env->hum), double(env->ta), double(env->tu));
        return THERMTEMP_ERR_ENV_RANGE;
    }

    // Beer-Lambert transmission through dry air and water vapour.
    const double extinction_per_km
        = t.header.k_dry_per_km + t.header.k_vapour_per_km * vapour_density(env->hum, env->ta);
    // tau lies in (0, 1]; distance 0 gives 1, and an extinction of 0.1 per km over 1000 m gives
    // exp(-0.1), about 0.905.
    const double tau = std::exp(-extinction_per_km * double(env->dist) / 1000.0);
    const double ems = env->ems;

    const double measured = t.radiance(temp_c);
    const double air = t.radiance(env->ta);
    const double reflected = t.radiance(env->tu);
    // Solves the header's balance for L(T_obj). With tau 1 and ems 1 the air and reflected terms
    // vanish and the object radiance equals the measured one.
    const double object = (measured - (1.0 - tau) * air - tau * (1.0 - ems) * reflected) / (tau * ems);
    // Low emissivity or transmission magnifies the difference from the air and reflected terms, so
    // the solved radiance can fall outside the grid, where temperature() has nothing to
    // interpolate.
    if (!std::isfinite(object) || object < t.radiance_at(0) || object > t.radiance_at(t.header.count - 1)) {
        log_at(3, "correct: no object temperature within the table explains %.2f", double(temp_c));
        return THERMTEMP_ERR_NO_SOLUTION;
    }
    *result_c = float(t.temperature(object));
    log_at(3, "correct: %.3f -> %.3f (tau %.5f)", double(temp_c), double(*result_c), tau);
    return THERMTEMP_OK;
}
}
