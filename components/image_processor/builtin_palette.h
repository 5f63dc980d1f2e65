#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// The process-wide library of named 256-entry RGB palettes. A code is "YP"
// followed by four digits; each table holds entry i as R, G, B at bytes 3i,
// 3i + 1 and 3i + 2. Plain C++ so that the fusion library can use it too.

constexpr int kBuiltinPaletteBytes = 768;

using builtin_palette_map_t = std::unordered_map<std::string, const uint8_t*>;

// Empty until builtin_palettes_init(); the tables it points at are constant
// data of the program.
extern builtin_palette_map_t builtin_palette_table;

// Inserts the 33 palettes; a repeated call assigns the same entries again.
void builtin_palettes_init();

// Colours count grey bytes of src into count RGB888 pixels of dst.
// 0 on success; -1 when the code is not six characters beginning with "YP"
// (also for a negative count or a missing buffer); -2 when the code is not
// in the table. Nothing is written on a failure.
int builtin_palette_apply(const std::string& code, int count, const uint8_t* src, uint8_t* dst);
