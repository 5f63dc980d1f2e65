#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWindow;

// Where the program's windows of their own (the heat map, the device
// information, the upgrades) open: inside the available area of the screen
// their owner stands on, centred over the owner, and no larger than that
// area. Offered to the front end as the singleton WindowPlace.
class WindowPlace : public QObject
{
    Q_OBJECT

public:
    explicit WindowPlace(QObject* parent = nullptr);

    // Gives `window` at most `wanted` (its present size when `wanted` is
    // empty), bounded by the available area of its owner's screen, and
    // moves its frame to the centre of the owner (its transient parent, else
    // the primary screen's area) within that area.
    Q_INVOKABLE void fit_over_owner(QWindow* window, const QSize& wanted = QSize()) const;

    // The frame's rectangle for a window of `wanted` size inside `frame`
    // margins, centred over `owner` and kept inside `area`.
    static QRect placed(const QRect& owner, const QSize& wanted, const QMargins& frame, const QRect& area);

    // The screen that holds the centre of `owner`, where the user looks,
    // else the owner's own screen; null without an owner.
    static QScreen* owner_screen(const QWindow* owner);
};
