/*
 * Reads the default X screen's pixel size and its Xft.dpi resource before Qt starts, turns the dpi
 * into a scaling (dpi over 96) that divides the physical size into the logical one, and maps a
 * width ratio to the scale factor Qt is started with.
 */
#include "screenmetrics.h"

#include <QList>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <memory>

namespace platform {

double desktop_scaling_from_dpi(const QByteArray& xft_dpi)
{
    bool ok = false;
    const double dpi = xft_dpi.trimmed().toDouble(&ok);
    // Catches unparsable text, NaN, infinity and zero or negative dpi, any of which would break
    // the divisions below.
    if (!ok || !std::isfinite(dpi) || dpi <= 0.0) {
        return 1.0;
    }
    return dpi / 96.0;
}

ScreenMetrics read_screen_metrics()
{
    ScreenMetrics metrics;
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        return metrics;
    }
    const int screen = DefaultScreen(display.get());
    metrics.physical_width = DisplayWidth(display.get(), screen);
    metrics.physical_height = DisplayHeight(display.get(), screen);

    QByteArray dpi;
    if (const char* resources = XResourceManagerString(display.get())) {
        XrmInitialize();
        XrmDatabase db = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value {};
        if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
            // Only the text before the first NUL byte is kept.
            dpi = QByteArray(value.addr, static_cast<int>(value.size)).split('\0').value(0);
        }
        if (db) {
            XrmDestroyDatabase(db);
        }
    }
    const double scaling = desktop_scaling_from_dpi(dpi);
    // For example, 3840 pixels at Xft.dpi 144 give a scaling of 1.5 and a logical width of 2560.
    metrics.logical_width = static_cast<int>(std::lround(metrics.physical_width / scaling));
    metrics.logical_height = static_cast<int>(std::lround(metrics.physical_height / scaling));
    return metrics;
}

QByteArray scale_factor_for_ratio(double ratio)
{
    // The test holds only for a ratio above 1.1: a ratio of 1.5 gives "0.5", and a ratio of 1.0
    // gives "1.0".
    const double factor = (2.0 - ratio < 0.9) ? 0.5 : 1.0;
    return QByteArray::number(factor, 'f', 1);
}

} // namespace platform
