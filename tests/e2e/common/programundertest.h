#pragma once

#include <QImage>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class CenterModule;
class QQmlApplicationEngine;

namespace thermiqa_test {

// The real program inside the test process: the hub with the simulated
// camera modules, the real main.qml and its engine, wired as main() wires
// them. It works in the current directory: a suite enters one temporary
// copy of the staged run directory in initTestCase
// (thermiqa_test::enter_temp_workdir()) and keeps it, since the simulated
// camera libraries are loaded from there once per process. The test's
// QApplication must exist before start().
class ProgramUnderTest
{
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    // Builds the hub, loads qrc:/main.qml, hands the engine to the hub and
    // waits until the window is exposed; `activate` asks for the keyboard
    // focus (the screenshot tour leaves the window as a desktop without a
    // window manager leaves it). False when anything failed.
    bool start(bool activate = true);
    // Tears down in main()'s order: the engine (the QML settings are written)
    // before the hub (the camera is released).
    void stop();

    CenterModule& hub();
    QQmlApplicationEngine& engine();
    QQuickWindow* window() const;

    // The object or item with this objectName anywhere under the window
    // (popups and menus included); null when there is none.
    QObject* object(const QString& name) const;
    QQuickItem* item(const QString& name) const;

    // What select_camera() waits for besides the live picture: the camera
    // streaming, the camera bar offering its tools (Capture enabled), the
    // overlay sized to the simulated camera's picture (256 pixels wide).
    enum CameraWait {
        PictureShown = 0,
        Streaming = 1,
        ToolsOffered = 2,
        OverlaySized = 4,
    };
    // Scans, picks the first camera in the camera menu by mouse and waits
    // until the display shows its live picture and what `waits` names. False
    // when any step failed; the step is named in a warning.
    bool select_camera(int waits = PictureShown);

    // The item's centre in window coordinates.
    QPoint centre_of(QQuickItem* item) const;
    // Scrolls every flickable the item lies in until the item is inside its
    // view, as a user scrolls to a tool cut off in a small window.
    void scroll_into_view(QQuickItem* item) const;
    // Window position of a picture pixel of the overlay.
    QPoint at_pixel(double x, double y) const;
    // Draws a rectangle between two picture pixels with the tool bar's tool
    // and a mouse drag, and waits until the overlay holds it. False when any
    // step failed.
    bool draw_rect(double x1, double y1, double x2, double y2);
    // Waits until the item takes a click where it is drawn: in the scene of a
    // shown window (the main one or another of the program's windows),
    // visible, of some size, its centre inside that window, every popup
    // or menu it lies in opened (its enter transition over), and at the same
    // place over two drawn frames (its layouts done, nothing moving it). An
    // item that is only made (not yet placed by its view or menu) or a popup
    // still opening is not clicked. False when that state does not come in
    // `timeout_ms`; the item is named in a warning.
    bool wait_until_placed(QQuickItem* item, int timeout_ms = 20000) const;
    // The item `find` returns once it is placed, `find` asked again at each
    // look (items a view makes again while it is waited for); null, and
    // `what` named in a warning, when none is placed in `timeout_ms`.
    QQuickItem* placed(
        const std::function<QQuickItem*()>& find, const QString& what, int timeout_ms = 20000) const;
    // A real click at the item's centre, on its own window, once the item is
    // placed (see wait_until_placed()); false when it is missing or never
    // placed.
    bool click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The same for the item with this objectName, looked up again while it
    // is waited for: a list or menu that is filled again makes new items of
    // the same names.
    bool click(const QString& name);
    // A real left double click at the item's centre, once it is placed.
    bool double_click(QQuickItem* item);
    bool double_click(const QString& name);
    // `count` left clicks at the item's centre whose window-system time
    // stamps lie `apart_ms` apart, as a user's quick clicks come: pairs
    // within the double-click interval are double clicks to Qt. With
    // `pause`, as much real time passes between them; without, they all
    // arrive before the window draws again. False when the item is missing
    // or never placed (see wait_until_placed()).
    bool quick_clicks(QQuickItem* item, int count, int apart_ms, bool pause = true);
    // Opens the File menu by mouse, then its submenu with this objectName,
    // and waits until the submenu's entries are placed. False when any step
    // failed.
    bool open_file_submenu(const QString& submenu_name);
    // A key press and release on the window.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What the window shows now.
    QImage grab() const;
    // The part of a window grab that an item covers (device pixels).
    QImage grab_item(QQuickItem* item) const;
    // Waits until the window has drawn `frames` more frames: what became
    // visible before has then been placed by its layouts, which run before a
    // frame is drawn. False when no such frames came in time.
    bool wait_for_frames(int frames = 2, int timeout_ms = 15000) const;
    // Every toast shown from now on stays up until the hold ends, instead of
    // fading after its few seconds: a check that reads a shown toast then
    // never races its fade. Ending the hold ends the toast shown.
    void hold_toasts(bool hold = true) const;

private:
    std::unique_ptr<CenterModule> hub_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

// The object with this objectName under `root` (itself included), along its
// children and its child items: popups and menus are not QObject children
// of the items that open them. Null when there is none.
QObject* find_object(QObject* root, const QString& name);

// The item with this objectName under `root` along the visual tree (items
// that a Loader or Repeater made included); null when there is none.
QQuickItem* find_item(QQuickItem* root, const QString& name);

// Share of an image's pixels whose colour is clearly neither black nor a
// grey (the channels differ by more than `spread`).
double coloured_share(const QImage& image, int spread = 40);

// How many times slower than an optimised build this build runs the
// window's thread: a sanitizer's checks of every access and the unoptimised
// code of a Debug build make the window's work several times as costly. Time
// bounds of a check are multiplied by it; memory bounds are not.
constexpr double build_slowdown()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return 5;
#endif
#endif
#if defined(__OPTIMIZE__)
    return 1;
#else
    return 2;
#endif
}

} // namespace thermiqa_test
