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

QScreen* WindowPlace::owner_screen(const QWindow* owner)
{
    if (!owner) {
        return nullptr;
    }
    if (QScreen* screen = QGuiApplication::screenAt(owner->frameGeometry().center())) {
        return screen;
    }
    return owner->screen();
}

void WindowPlace::fit_over_owner(QWindow* window, const QSize& wanted) const
{
    if (!window) {
        return;
    }
    const QWindow* owner = window->transientParent();
    QScreen* screen = owner ? owner_screen(owner) : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QMargins frame = window->frameMargins();
    const QRect rect = placed(owner ? owner->frameGeometry() : QRect(),
        wanted.isEmpty() ? window->size() : wanted, frame, screen->availableGeometry());
    window->resize(rect.size().shrunkBy(frame));
    window->setFramePosition(rect.topLeft());
}
