#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

WindowPlace::WindowPlace(QObject* parent)
    : QObject(parent)
{
}

QRect WindowPlace::placed(const QRect& owner, const QSize& wanted, const QMargins& frame, const QRect& area)
{
    const QSize framed = (wanted.grownBy(frame)).boundedTo(area.size()).expandedTo(QSize(1, 1));
    QRect rect(QPoint(0, 0), framed);
    rect.moveCenter(owner.isValid() ? owner.center() : area.center());
    const int left
        = std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() - rect.width() + 1));
    const int top
        = std::clamp(rect.top(), area.top(), std::max(area.top(), area.bottom() - rect.height() + 1));
    rect.moveTopLeft(QPoint(left, top));
    return rect;
}

void WindowPlace::fit_over_owner(QWindow* window, const QSize& wanted) const
{
    if (!window) {
        return;
    }
    const QWindow* owner = window->transientParent();
    // The screen that holds the owner's centre, where the user looks.
    QScreen* screen = owner ? QGuiApplication::screenAt(owner->frameGeometry().center()) : nullptr;
    if (!screen) {
        screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QMargins frame = window->frameMargins();
    const QRect rect = placed(owner ? owner->frameGeometry() : QRect(),
        wanted.isEmpty() ? window->size() : wanted, frame, screen->availableGeometry());
    window->resize(rect.size().shrunkBy(frame));
    window->setFramePosition(rect.topLeft());
}
