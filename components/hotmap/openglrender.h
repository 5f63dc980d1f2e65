#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <mutex>
#include <vector>

class DrawWindow;

// The 3-D heat-map item of the heat-map page. It drives a raw OpenGL
// renderer that draws under the page's items on Qt Quick's render thread.
// The GUI thread's requests (view, turns, zoom, frames) are kept here and
// handed to the renderer in sync(), while the GUI thread is blocked; the
// renderer is created, drawn and deleted on the render thread only, with
// its context current.
class OpenGlRender : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(bool rendererReady READ renderer_ready NOTIFY rendererReadyChanged)
    // False while the centre shows nothing with a temperature plane (a
    // video, no source): the page says so.
    Q_PROPERTY(bool temperaturePlane READ temperature_plane NOTIFY temperaturePlaneChanged)

public:
    enum Direction_e {
        DIRECTION_3D = 0,
        DIRECTION_MAIN = 1,
        DIRECTION_TOP = 2,
        DIRECTION_LEFT = 3,
        DIRECTION_RIGHT = 4,
        DIRECTION_BOTTOM = 5,
        DIRECTION_REAR = 6,
    };
    Q_ENUM(Direction_e)

    explicit OpenGlRender(QQuickItem* parent = nullptr);
    ~OpenGlRender() override;

    double frame() const { return frame_; }
    void setFrame(double frame);

    // Each is ignored while no renderer exists (before the first
    // synchronisation, after clean-up).
    void set_direction(int direction);
    void rotate(float dx, float dy);
    void zoom(float step);
    // The frame's processed grey plane (width x height bytes) and its
    // colours (3 bytes a pixel, RGB); the latest frame wins.
    void set_data(const QByteArray& grey, const QByteArray& colour, int width, int height);

    // True once the renderer has initialised on the render thread.
    bool renderer_ready() const { return renderer_ready_; }

    bool temperature_plane() const { return temperature_plane_; }
    void set_temperature_plane(bool shown);

signals:
    void frameChanged();
    void rendererReadyChanged();
    void temperaturePlaneChanged();

public slots:
    void sync();
    void cleanup();

private slots:
    void handleWindowChanged(QQuickWindow* window);
    void on_renderer_initialised();

protected:
    void releaseResources() override;

private:
    enum class Op { View, Rotate, Zoom };
    struct Request
    {
        Op op;
        float a;
        float b;
    };

    void queue(Op op, float a, float b);
    void update_window();
    void unlink_window();
    // Hands the renderer to the render thread for deletion there.
    void schedule_renderer_release();

    double frame_ = 0.0;
    bool renderer_ready_ = false;
    bool temperature_plane_ = true;
    QPointer<QQuickWindow> linked_window_;

    // Shared with the render thread; the lock also makes the hand-over in
    // sync() visible to ThreadSanitizer.
    mutable std::mutex lock_;
    DrawWindow* renderer_ = nullptr;
    std::vector<Request> requests_;
    QByteArray grey_;
    QByteArray colour_;
    int data_width_ = 0;
    int data_height_ = 0;
    bool data_pending_ = false;
};
