#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace fusion {

// 256 entries of red, green, blue, indexed by the 8-bit grey value.
using fusion_palette_t = std::array<uint8_t, 768>;

// Every palette the modes have used or the caller has added, for the whole
// run; entries are never removed. Touched from the caller's thread only.
extern std::unordered_map<std::string, fusion_palette_t> fusion_palette_cache;

// Makes palette_name the given name when the cache holds it or the built-in
// palette library can colour it (which then caches it); otherwise leaves
// palette_name as it was.
void palette_cache_select(std::string& palette_name, const std::string& name);

// Stores or overwrites the palette under name; a missing palette changes
// nothing.
void palette_cache_add(const std::string& name, const uint8_t* palette);

// The cached names, in the cache's own order.
std::vector<std::string> palette_cache_names();

} // namespace fusion
