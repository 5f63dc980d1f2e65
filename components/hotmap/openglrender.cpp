#include "openglrender.h"

#include "drawwindow.h"
#include "logger.h"

#include <QDebug>
#include <QQuickWindow>
#include <QRunnable>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace {

// The render thread first meets an item in sync(), while Qt's render loop
// holds the GUI thread; that hand-over happens inside Qt, where
// ThreadSanitizer cannot see it, so it is announced to it here.
void announce_item_made(void* item)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(item);
#else
    Q_UNUSED(item);
#endif
}

void announce_item_met(void* item)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(item);
#else
    Q_UNUSED(item);
#endif
}

// Lets go of a frame's bytes with the reference count's release in this
// program's own (inline) code: the GUI thread may free the bytes next, and
// the release done inside Qt's clear() is one that ThreadSanitizer cannot
// see.
void drop(QByteArray& bytes)
{
    bytes = QByteArray();
}

// Deletes a renderer on the render thread with its context current, at the
// window's next synchronisation.
class ReleaseJob : public QRunnable
{
public:
    // The job reaches the render thread through Qt's own job list, out of
    // ThreadSanitizer's sight: the hand-over is announced to it.
    explicit ReleaseJob(DrawWindow* renderer)
        : renderer_(renderer)
    {
        announce_item_made(this);
    }
    // A window that goes before the job ran drops its jobs unrun; its
    // context, and the renderer's GL objects with it, are gone by then.
    ~ReleaseJob() override
    {
        announce_item_met(this);
        delete renderer_;
    }
    void run() override
    {
        announce_item_met(this);
        delete renderer_;
        renderer_ = nullptr;
    }

private:
    DrawWindow* renderer_ = nullptr;
};

// Renderer view code of each direction (OpenGlRender::Direction_e order).
constexpr int view_code_of_direction[] = { 0, 5, 2, 3, 4, 1, 6 };

} // namespace

OpenGlRender::OpenGlRender(QQuickItem* parent)
    : QQuickItem(parent)
{
    TLOG(hotmap, debug, "OpenGlRender::OpenGlRender");
    connect(this, &QQuickItem::windowChanged, this, &OpenGlRender::handleWindowChanged);
    announce_item_made(this);
}

OpenGlRender::~OpenGlRender()
{
    TLOG(hotmap, debug, "OpenGlRender::~OpenGlRender");
    schedule_renderer_release();
    unlink_window();
}

void OpenGlRender::unlink_window()
{
    if (!linked_window_) {
        return;
    }
    disconnect(linked_window_, nullptr, this, nullptr);
    // Qt Quick clears the window again once no relief is drawn under it.
    linked_window_->setClearBeforeRendering(true);
    linked_window_ = nullptr;
}

void OpenGlRender::handleWindowChanged(QQuickWindow* window)
{
    if (linked_window_ != window) {
        unlink_window();
    }
    if (!window) {
        TLOG(hotmap, debug, "OpenGlRender::handleWindowChanged no window");
        return;
    }
    if (window == linked_window_) {
        return;
    }
    TLOG(hotmap, debug, "OpenGlRender::handleWindowChanged link signal");
    connect(window, &QQuickWindow::beforeSynchronizing, this, &OpenGlRender::sync, Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, &OpenGlRender::cleanup, Qt::DirectConnection);
    window->setClearBeforeRendering(false);
    linked_window_ = window;
}

void OpenGlRender::sync()
{
    announce_item_met(this);
    QQuickWindow* win = window();
    if (!win) {
        return;
    }
    std::lock_guard<std::mutex> locker(lock_);
    if (!renderer_) {
        renderer_ = new DrawWindow(win);
        connect(win, &QQuickWindow::beforeRendering, renderer_, &DrawWindow::renderNow, Qt::DirectConnection);
        connect(renderer_, &DrawWindow::sig_initialised, this, &OpenGlRender::on_renderer_initialised,
            Qt::QueuedConnection);
    }
    for (const Request& request : requests_) {
        switch (request.op) {
        case Op::View:
            renderer_->change_view(static_cast<int>(request.a));
            break;
        case Op::Rotate:
            renderer_->rotate(request.a, request.b);
            break;
        case Op::Zoom:
            renderer_->zoom(request.a);
            break;
        }
    }
    requests_.clear();
    if (data_pending_) {
        renderer_->set_data(grey_, colour_, data_width_, data_height_);
        drop(grey_);
        drop(colour_);
        data_pending_ = false;
    }
    // The item's place in the window, in device pixels from the bottom left.
    const qreal ratio = win->effectiveDevicePixelRatio();
    const QRectF scene = mapRectToScene(QRectF(0.0, 0.0, width(), height()));
    const QSize window_px(qRound(win->width() * ratio), qRound(win->height() * ratio));
    const QRect viewport(qRound(scene.x() * ratio),
        window_px.height() - qRound((scene.y() + scene.height()) * ratio), qRound(scene.width() * ratio),
        qRound(scene.height() * ratio));
    renderer_->set_target(viewport, window_px);
}

void OpenGlRender::cleanup()
{
    TLOG(hotmap, debug, "OpenGlRender::cleanup");
    announce_item_met(this);
    std::lock_guard<std::mutex> locker(lock_);
    delete renderer_;
    renderer_ = nullptr;
    requests_.clear();
    data_pending_ = false;
}

void OpenGlRender::releaseResources()
{
    schedule_renderer_release();
}

void OpenGlRender::schedule_renderer_release()
{
    DrawWindow* renderer = nullptr;
    {
        std::lock_guard<std::mutex> locker(lock_);
        renderer = renderer_;
        renderer_ = nullptr;
        requests_.clear();
        drop(grey_);
        drop(colour_);
        data_pending_ = false;
    }
    if (!renderer) {
        return;
    }
    TLOG(hotmap, debug, "OpenGlRender::cleanup");
    QQuickWindow* win = window();
    if (!win) {
        // Only a window's invalidation takes an item's renderer without a
        // window, and that deletes it; nothing else can reach here.
        TLOG(hotmap, error, "OpenGlRender::cleanup renderer without a window");
        return;
    }
    // The renderer's signals to this item go first, here on the GUI thread:
    // otherwise this item's destruction could still walk the connection
    // while the render thread deletes the renderer.
    disconnect(renderer, nullptr, this, nullptr);
    win->scheduleRenderJob(new ReleaseJob(renderer), QQuickWindow::BeforeSynchronizingStage);
    win->update();
}

void OpenGlRender::on_renderer_initialised()
{
    if (!renderer_ready_) {
        renderer_ready_ = true;
        emit rendererReadyChanged();
    }
}

void OpenGlRender::set_temperature_plane(bool shown)
{
    if (shown != temperature_plane_) {
        temperature_plane_ = shown;
        emit temperaturePlaneChanged();
    }
}

void OpenGlRender::queue(Op op, float a, float b)
{
    {
        std::lock_guard<std::mutex> locker(lock_);
        if (!renderer_) {
            return;
        }
        requests_.push_back(Request { op, a, b });
    }
    update_window();
}

void OpenGlRender::setFrame(double frame)
{
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    emit frameChanged();
    update_window();
}

void OpenGlRender::set_direction(int direction)
{
    if (direction < DIRECTION_3D || direction > DIRECTION_REAR) {
        return;
    }
    queue(Op::View, static_cast<float>(view_code_of_direction[direction]), 0.0f);
}

void OpenGlRender::rotate(float dx, float dy)
{
    queue(Op::Rotate, dx, dy);
}

void OpenGlRender::zoom(float step)
{
    queue(Op::Zoom, step, 0.0f);
}

void OpenGlRender::set_data(const QByteArray& grey, const QByteArray& colour, int width, int height)
{
    {
        std::lock_guard<std::mutex> locker(lock_);
        if (!renderer_) {
            return;
        }
        grey_ = grey;
        colour_ = colour;
        data_width_ = width;
        data_height_ = height;
        data_pending_ = true;
    }
    update_window();
}

void OpenGlRender::update_window()
{
    if (QQuickWindow* win = window()) {
        win->update();
    }
}
