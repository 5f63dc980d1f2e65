#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVariantList>

class QScreen;
class QWindow;

// Where the program's windows open: the main window inside the available
// area of its screen (the screen less the desktop's panels), its frame
// included; the windows of its own (the heat map, the device information,
// the upgrades) inside the available area of the screen their owner stands
// on, centred over the owner, and no larger than that area. An X11 window
// manager gives a window its frame only once it maps it: until then the
// frame's margins are unknown, so each window is placed again as soon as
// they are known. Offered to the front end as the singleton WindowPlace.
class WindowPlace : public QObject
{
    Q_OBJECT

public:
    explicit WindowPlace(QObject* parent = nullptr);

    // Gives `window` at most `wanted` (its present size when `wanted` is
    // empty), bounded by the available area of its owner's screen, and
    // moves its frame to the centre of the owner (its transient parent, else
    // the primary screen's area) within that area; again once the window
    // manager has framed the shown window.
    Q_INVOKABLE void fit_over_owner(QWindow* window, const QSize& wanted = QSize()) const;

    // The available areas of the screens, the primary's first, as
    // [{virtualX, virtualY, width, height}] (what windowgeometry.js takes).
    Q_INVOKABLE QVariantList screen_areas() const;

    // Once the window manager has framed the shown `window` (and whenever
    // the frame's margins change in the moments after), its frame is moved
    // and, where needed, shrunk into the available area of the screen it
    // stands on; where that area is smaller than `least` and the frame, the
    // window's minimum yields to the area.
    Q_INVOKABLE void keep_inside(QWindow* window, const QSize& least) const;

    // The frame's rectangle for a window of `wanted` size inside `frame`
    // margins, centred over `owner` and kept inside `area`.
    static QRect placed(const QRect& owner, const QSize& wanted, const QMargins& frame, const QRect& area);

    // The frame's rectangle `frame_rect` moved into `area`, and no larger
    // than it.
    static QRect kept_inside(const QRect& frame_rect, const QRect& area);

    // The screen that holds the centre of `owner`, where the user looks,
    // else the owner's own screen; null without an owner.
    static QScreen* owner_screen(const QWindow* owner);

    // How long after a window is first shown its frame is still waited for
    // and followed.
    static constexpr int kSettle_ms = 3000;
};
