#include "windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const char* const kFollowerName = "window_place_frame_follower";

// The screen whose area holds the centre of `frame_rect`, else the window's
// own screen.
QScreen* screen_of(const QWindow* window, const QRect& frame_rect)
{
    if (QScreen* screen = QGuiApplication::screenAt(frame_rect.center())) {
        return screen;
    }
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Follows one shown window until its frame has settled. An X11 window
// manager frames a window only when it maps it, and tells the frame's
// margins after that: whenever the margins differ from those the window was
// placed with, or the frame stands partly outside the available area, the
// window is placed again with the margins known now. It ends a while after
// the window is first exposed, when the window is hidden, or with the
// window.
class FrameFollower : public QObject
{
public:
    using Place = std::function<void(QWindow*, const QMargins&)>;

    FrameFollower(QWindow* window, Place place, const QMargins& placed_with)
        : QObject(window)
        , window_(window)
        , place_(std::move(place))
        , placed_with_(placed_with)
    {
        setObjectName(QLatin1String(kFollowerName));
        window->installEventFilter(this);
        tick_.setInterval(50);
        connect(&tick_, &QTimer::timeout, this, &FrameFollower::check);
        tick_.start();
        end_.setSingleShot(true);
        connect(&end_, &QTimer::timeout, this, &QObject::deleteLater);
        // A window that is never exposed is not followed for ever.
        end_.start(4 * WindowPlace::kSettle_ms);
    }

    ~FrameFollower() override { window_->removeEventFilter(this); }

    // Stops the follower of `window` there is (a window placed anew gets a
    // new one).
    static void stop(QWindow* window)
    {
        const auto followers
            = window->findChildren<QObject*>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly);
        for (QObject* follower : followers) {
            delete follower;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::Resize:
                // After the window's own handlers have seen the change.
                QTimer::singleShot(0, this, &FrameFollower::check);
                break;
            case QEvent::Hide:
                deleteLater();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        if (!window_->isVisible() || !window_->isExposed()) {
            return;
        }
        if (!exposed_) {
            exposed_ = true;
            end_.start(WindowPlace::kSettle_ms);
        }
        const QMargins margins = window_->frameMargins();
        const QRect frame = window_->frameGeometry();
        const QScreen* screen = screen_of(window_, frame);
        const bool outside = screen && !screen->availableGeometry().contains(frame);
        // A window manager that will not let the window where it is asked
        // to be is not asked again and again.
        if (margins != placed_with_ || (outside && places_ < kMostPlaces)) {
            placed_with_ = margins;
            ++places_;
            place_(window_, margins);
        }
    }

    static constexpr int kMostPlaces = 4;
    QWindow* window_ = nullptr;
    Place place_;
    QMargins placed_with_;
    QTimer tick_;
    QTimer end_;
    bool exposed_ = false;
    int places_ = 0;
};

// Gives the window the client size and frame position of `frame_rect`.
void set_frame(QWindow* window, const QRect& frame_rect, const QMargins& margins)
{
    window->resize(frame_rect.size().shrunkBy(margins));
    if (margins.isNull()) {
        // No frame yet: the frame's corner, which the window manager keeps
        // where it is told when it frames the window.
        window->setFramePosition(frame_rect.topLeft());
    } else {
        // Once framed, the window's own corner inside the frame: a framed
        // window told its frame's corner is put with its own corner there.
        window->setPosition(frame_rect.topLeft() + QPoint(margins.left(), margins.top()));
    }
}

} // namespace

WindowPlace::WindowPlace(QObject* parent)
    : QObject(parent)
{
}

QRect WindowPlace::placed(const QRect& owner, const QSize& wanted, const QMargins& frame, const QRect& area)
{
    const QSize framed = (wanted.grownBy(frame)).boundedTo(area.size()).expandedTo(QSize(1, 1));
    QRect rect(QPoint(0, 0), framed);
    rect.moveCenter(owner.isValid() ? owner.center() : area.center());
    return kept_inside(rect, area);
}

QRect WindowPlace::kept_inside(const QRect& frame_rect, const QRect& area)
{
    QRect rect(frame_rect.topLeft(), frame_rect.size().boundedTo(area.size()).expandedTo(QSize(1, 1)));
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
    const QSize size = wanted.isEmpty() ? window->size() : wanted;
    const auto place = [size](QWindow* shown, const QMargins& margins) {
        const QWindow* owner = shown->transientParent();
        QScreen* screen = owner ? owner_screen(owner) : QGuiApplication::primaryScreen();
        if (!screen) {
            return;
        }
        set_frame(shown,
            placed(owner ? owner->frameGeometry() : QRect(), size, margins, screen->availableGeometry()),
            margins);
    };
    FrameFollower::stop(window);
    // Before the window is framed its margins may still be those of no
    // frame; the follower places it again once they are known.
    const QMargins margins = window->frameMargins();
    place(window, margins);
    new FrameFollower(window, place, margins);
}

QVariantList WindowPlace::screen_areas() const
{
    QVariantList areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        const QVariantMap entry { { QStringLiteral("virtualX"), area.x() },
            { QStringLiteral("virtualY"), area.y() }, { QStringLiteral("width"), area.width() },
            { QStringLiteral("height"), area.height() } };
        if (screen == primary) {
            areas.prepend(entry);
        } else {
            areas.append(entry);
        }
    }
    return areas;
}

void WindowPlace::keep_inside(QWindow* window, const QSize& least) const
{
    if (!window) {
        return;
    }
    const auto place = [least](QWindow* shown, const QMargins& margins) {
        const QRect frame(shown->framePosition(), shown->size().grownBy(margins));
        const QScreen* screen = screen_of(shown, frame);
        if (!screen) {
            return;
        }
        const QRect area = screen->availableGeometry();
        // The minimum yields to an area too small for it, before the window
        // is given a size below it.
        const QSize room = area.size().shrunkBy(margins).expandedTo(QSize(1, 1));
        shown->setMinimumSize(least.boundedTo(room));
        set_frame(shown, kept_inside(frame, area), margins);
    };
    FrameFollower::stop(window);
    // Placed once the frame is known: the window was opened by its own
    // geometry, and a window that no window manager frames is left there.
    new FrameFollower(window, place, QMargins());
}
