/*
 * Maps a palette id to its code, "YP" and the id in four digits, and colours grey pictures through
 * the built-in palette library. Construction registers the metatype and fills that library.
 */
#include "paletteselector.h"

#include "builtin_palette.h"
#include "logger.h"

#include <QDebug>

PaletteSelector::PaletteSelector()
{
    qRegisterMetaType<palette_mode_e>("palette_mode_e");
    builtin_palettes_init();
}

QString PaletteSelector::code_of(int id)
{
    // Only multiples of 100 from 100 to 1100 pass. 300 gives "YP0300", while 150 or 1200 give an
    // empty text.
    if (id < 100 || id > 1100 || id % 100 != 0) {
        return QString();
    }
    return QStringLiteral("YP%1").arg(id, 4, 10, QLatin1Char('0'));
}

bool PaletteSelector::set(int id)
{
    const QString code = code_of(id);
    if (code.isEmpty()) {
        TLOG(image, error, "color mode unsupported!");
        return false;
    }
    id_ = static_cast<palette_mode_e>(id);
    code_ = code;
    return true;
}

palette_mode_e PaletteSelector::get() const
{
    TLOG(image, debug, "cur_palette:%d", static_cast<int>(id_));
    return id_;
}

bool PaletteSelector::apply(const uint8_t* src, int count, uint8_t* dst) const
{
    if (id_ < 100 || id_ > 1100) {
        return false;
    }
    // A refusal of the library (missing buffer) is a failure of the step.
    return builtin_palette_apply(code_.toStdString(), count, src, dst) == 0;
}
