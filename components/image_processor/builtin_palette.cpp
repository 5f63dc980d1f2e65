/*
 * Fills a map from palette code to its constant 768-byte table, then colours grey bytes through
 * it, three output bytes for each input byte.
 */
#include "builtin_palette.h"

#include "builtin_palette_data.h"

#include <cstring>

builtin_palette_map_t builtin_palette_table;

void builtin_palettes_init()
{
    for (const builtin_palette_entry_t& entry : builtin_palette_entries) {
        // A later entry with an already used code replaces the earlier one.
        builtin_palette_table[entry.code] = entry.table;
    }
}

int builtin_palette_apply(const std::string& code, int count, const uint8_t* src, uint8_t* dst)
{
    if (code.size() != 6 || code.compare(0, 2, "YP") != 0) {
        return -1;
    }
    if (count < 0 || (count > 0 && (!src || !dst))) {
        return -1;
    }
    const auto found = builtin_palette_table.find(code);
    // A code that is present but holds a null table counts as unknown.
    if (found == builtin_palette_table.end() || !found->second) {
        return -2;
    }
    const uint8_t* table = found->second;
    for (int i = 0; i < count; ++i) {
        // Grey value g picks bytes 3g to 3g + 2; for example, g = 2 copies bytes 6, 7 and 8.
        std::memcpy(dst + 3 * i, table + 3 * src[i], 3);
    }
    return 0;
}
