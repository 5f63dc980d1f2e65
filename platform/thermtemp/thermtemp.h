#pragma once

// Distance and environment correction of measured temperatures.
//
// The camera reports the temperature of a black body that would send the
// radiance it receives. The object's true temperature follows from the
// radiance balance over the 8-14 um band
//     W = tau * ems * L(T_obj) + tau * (1 - ems) * L(T_refl) + (1 - tau) * L(T_air)
// with the atmospheric transmission tau from the distance, the humidity and
// the air temperature. L comes from a correction table (thermtemp_table.h).
// Every failure is a non-zero status with no value written; the library
// never makes up a correction.

#include <cstdint>

extern "C" {

// The environment of one measurement: five floats in this order.
struct thermtemp_env_t
{
    float dist; // metres, 0 to the table's max_distance_m
    float ems; // emissivity, 0.01 to 1
    float hum; // relative humidity, 0 to 1
    float ta; // air temperature, degrees Celsius
    float tu; // reflected temperature, degrees Celsius
};
static_assert(sizeof(thermtemp_env_t) == 20, "five floats");

enum thermtemp_status_e {
    THERMTEMP_OK = 0,
    THERMTEMP_ERR_ARGUMENT = 1, // a null pointer
    THERMTEMP_ERR_TABLE = 2, // table zeroed, malformed, truncated or damaged
    THERMTEMP_ERR_TEMP_RANGE = 3, // measured temperature outside the table
    THERMTEMP_ERR_ENV_RANGE = 4, // an environment value outside its range
    THERMTEMP_ERR_BAND = 5, // band other than the table's
    THERMTEMP_ERR_NO_SOLUTION = 6, // no object temperature inside the table explains the reading
};

// Messages up to this level go to stderr: 0 none, 1 errors, 2 warnings, 3 debug
// (the verdict on each value, which its status carries as well).
void thermtemp_log_register(int level);

// Checks a table held in a buffer of table_bytes bytes: header, size,
// checksum and grid. Returns THERMTEMP_OK or THERMTEMP_ERR_TABLE. A table is
// handed to enhance_distance_temp_correct only after this accepted it with
// the size of its buffer.
int thermtemp_table_check(const uint16_t* table, uint32_t table_bytes);

// Corrects temp_c (degrees Celsius) for the environment `env`, with the band
// starting at band_start_um (8 for the 8-14 um tables). On THERMTEMP_OK the
// corrected temperature in degrees Celsius is stored in *result_c; on any
// other status *result_c is left alone.
int enhance_distance_temp_correct(
    const thermtemp_env_t* env, const uint16_t* table, int band_start_um, float temp_c, float* result_c);
}
