/*
 * Keeps one process-wide table of named palettes. Selecting a name the table lacks asks the
 * built-in palette library to colour a 0..255 ramp and stores the result, and adding writes caller
 * palettes directly.
 */
#include "palettecache.h"

#include "builtin_palette.h"

#include <cstring>

namespace fusion {

std::unordered_map<std::string, fusion_palette_t> fusion_palette_cache;

void palette_cache_select(std::string& palette_name, const std::string& name)
{
    if (fusion_palette_cache.count(name) != 0) {
        palette_name = name;
        return;
    }
    // The identity ramp makes entry i of the result the colour of grey i.
    uint8_t ramp[256] = {};
    for (int i = 0; i < 256; ++i) {
        ramp[i] = static_cast<uint8_t>(i);
    }
    fusion_palette_t colours {};
    // A nonzero result is taken as failure: nothing is cached and palette_name keeps its old
    // value.
    if (builtin_palette_apply(name, 256, ramp, colours.data()) != 0) {
        return;
    }
    fusion_palette_cache[name] = colours;
    palette_name = name;
}

void palette_cache_add(const std::string& name, const uint8_t* palette)
{
    if (!palette) {
        return;
    }
    fusion_palette_t& entry = fusion_palette_cache[name];
    // Exactly 768 bytes are copied, so the caller's palette must hold 256 RGB entries.
    entry.fill(0);
    std::memcpy(entry.data(), palette, entry.size());
}

std::vector<std::string> palette_cache_names()
{
    std::vector<std::string> names;
    names.reserve(fusion_palette_cache.size());
    for (const auto& entry : fusion_palette_cache) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace fusion
