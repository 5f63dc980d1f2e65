// Any bytes as a correction-table file, held as the program holds it: the
// check must refuse what it cannot use, and a table it accepts must correct
// without reading outside the buffer.

#include "thermtemp.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint16_t> table(size, 0);
    if (size > 0) {
        std::memcpy(table.data(), data, size);
    }
    if (thermtemp_table_check(table.data(), uint32_t(table.size() * sizeof(uint16_t))) != THERMTEMP_OK) {
        return 0;
    }
    const thermtemp_env_t env { 0.25f, 0.95f, 0.5f, 25.0f, 25.0f };
    for (float t : { -60.0f, -20.0f, 25.0f, 80.0f, 400.0f }) {
        float out = 0.0f;
        enhance_distance_temp_correct(&env, table.data(), 8, t, &out);
    }
    return 0;
}
