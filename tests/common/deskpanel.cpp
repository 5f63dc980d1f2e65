// deskpanel <height>
//
// A desktop's panel for the suites that run under a window manager: waits
// until a window manager runs on $DISPLAY, then, for a height above 0, maps
// a dock window of that height along the screen's foot that reserves its
// strip (_NET_WM_STRUT_PARTIAL), as a task bar does. It prints "ready" once
// the window manager's work area leaves the strip out, and stays until it is
// ended (SIGTERM). Exit status 1 with a line on stderr when no window
// manager came or it never took the strut.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t g_end = 0;

void on_term(int)
{
    g_end = 1;
}

// The CARDINAL or WINDOW values of a property, empty when it is not set.
std::vector<unsigned long> property_values(Display* display, Window window, Atom property, Atom type)
{
    Atom actual_type = None;
    int actual_format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actual_type, &actual_format,
            &count, &after, &data)
            == Success
        && data && actual_type == type && actual_format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

// Whether an EWMH window manager runs: the root names a check window that
// names itself.
bool window_manager_runs(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(display);
    const auto named = property_values(display, root, check, XA_WINDOW);
    if (named.empty()) {
        return false;
    }
    const auto self = property_values(display, static_cast<Window>(named[0]), check, XA_WINDOW);
    return !self.empty() && self[0] == named[0];
}

// The work area's height the window manager announces for the first
// desktop; -1 while it announces none.
long work_area_height(Display* display)
{
    const Atom work_area = XInternAtom(display, "_NET_WORKAREA", False);
    const auto values = property_values(display, DefaultRootWindow(display), work_area, XA_CARDINAL);
    return values.size() >= 4 ? static_cast<long>(values[3]) : -1;
}

bool wait_for(const std::chrono::milliseconds timeout, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!g_end) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const int height = argc > 1 ? std::atoi(argv[1]) : 0;
    std::signal(SIGTERM, on_term);
    std::signal(SIGINT, on_term);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "deskpanel: cannot open the display\n");
        return 1;
    }
    if (!wait_for(std::chrono::seconds(30), [display] { return window_manager_runs(display); })) {
        std::fprintf(stderr, "deskpanel: no window manager runs on the display\n");
        XCloseDisplay(display);
        return 1;
    }

    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screen_height = DisplayHeight(display, screen);
    if (height > 0) {
        XSetWindowAttributes attributes {};
        attributes.background_pixel = BlackPixel(display, screen);
        const Window panel = XCreateWindow(display, DefaultRootWindow(display), 0, screen_height - height,
            static_cast<unsigned>(width), static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
            CopyFromParent, CWBackPixel, &attributes);
        const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(display, panel, type, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&dock), 1);
        // left, right, top, bottom, then the start and end of each edge's
        // strip: the whole foot.
        const long strut[12] = { 0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1 };
        XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
        XSizeHints hints {};
        hints.flags = PPosition | PSize;
        hints.x = 0;
        hints.y = screen_height - height;
        hints.width = width;
        hints.height = height;
        XSetWMNormalHints(display, panel, &hints);
        XStoreName(display, panel, "deskpanel");
        // A window manager that has only begun to start may not manage a
        // window mapped now: the panel is mapped again until its strip is
        // left out of the work area.
        const long wanted = screen_height - height;
        bool taken = false;
        for (int attempt = 0; attempt < 10 && !taken && !g_end; ++attempt) {
            XUnmapWindow(display, panel);
            XMapWindow(display, panel);
            XFlush(display);
            taken = wait_for(
                std::chrono::seconds(3), [display, wanted] { return work_area_height(display) == wanted; });
        }
        if (!taken) {
            std::fprintf(
                stderr, "deskpanel: the work area is %ld high, not %ld\n", work_area_height(display), wanted);
            XCloseDisplay(display);
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (!g_end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    return 0;
}
