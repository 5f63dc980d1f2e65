#pragma once

#include <QMetaType>

#include <cstdint>

// The palette ids the user chooses from: the payload of the palette message
// and the current palette stored in radiometric files.
enum palette_mode_e : int32_t {
    PALETTE_WHITE_HOT = 100,
    PALETTE_BLACK_HOT = 200,
    PALETTE_IRONBOW = 300,
    PALETTE_RED_HOT = 400,
    PALETTE_RAINBOW = 500,
    PALETTE_JUNGLE = 600,
    PALETTE_AURORA = 700,
    PALETTE_CITY = 800,
    PALETTE_NIGHT = 900,
    PALETTE_SEPIA = 1000,
    PALETTE_LAVA = 1100,
};
static_assert(sizeof(palette_mode_e) == 4, "the palette id is stored as 32 bits");

Q_DECLARE_METATYPE(palette_mode_e)
