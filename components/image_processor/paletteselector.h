#pragma once

#include "palettemode.h"

#include <QString>

#include <cstdint>

// Turns the user's palette id into its palette code and colours grey
// pictures with it. Building one fills the palette library.
class PaletteSelector
{
public:
    PaletteSelector();

    // The 11 offered ids select their palette; anything else is refused and
    // the selector keeps what it had.
    bool set(int id);
    palette_mode_e get() const;
    QString code() const { return code_; }

    // Colours count grey bytes into count RGB888 pixels.
    bool apply(const uint8_t* src, int count, uint8_t* dst) const;

    // The code of an offered id ("YP" and the id in four digits), or an
    // empty text for any other id.
    static QString code_of(int id);

private:
    palette_mode_e id_ = PALETTE_WHITE_HOT;
    QString code_ = QStringLiteral("YP0100");
};
