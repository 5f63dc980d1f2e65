#pragma once

#include <QByteArray>

namespace platform {

// Desktop widths read before the application object exists. The logical
// width is what the desktop lays windows out in (the physical width divided
// by its scaling); both are equal where the scaling is unknown.
struct ScreenMetrics
{
    int logical_width = 0;
    int logical_height = 0;
    int physical_width = 0;
    int physical_height = 0;
};

// Reads the X11 display named by DISPLAY; all zero when there is none.
ScreenMetrics read_screen_metrics();

// Scaling of the desktop from its Xft.dpi resource text (96 dpi is 1.0);
// 1.0 for an empty or unusable value.
double desktop_scaling_from_dpi(const QByteArray& xft_dpi);

// The factor Qt is started with: "0.5" when 2 - ratio < 0.9, else "1.0",
// where ratio is physical over logical width.
QByteArray scale_factor_for_ratio(double ratio);

} // namespace platform
