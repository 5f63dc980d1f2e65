#pragma once

#include <cstdint>

// The constant palette tables, made at build time by tools/palettes: 33
// entries in the library's order of insertion, each a code and a table of
// 256 RGB colours (768 bytes).
struct builtin_palette_entry_t
{
    const char* code;
    const uint8_t* table;
};

constexpr int kBuiltinPaletteCount = 33;
extern const builtin_palette_entry_t builtin_palette_entries[kBuiltinPaletteCount];
