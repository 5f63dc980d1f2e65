#pragma once

#include "openglwindow.h"

#include <QByteArray>
#include <QMatrix4x4>
#include <QRect>
#include <QVector3D>

#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class QQuickWindow;

// The heat-map renderer: a grid of coloured points, one per frame pixel,
// whose height follows the grey value, seen from a chosen side and turned
// and zoomed at will. Lives on Qt Quick's render thread: it is created,
// fed, drawn and deleted there only (the item hands it everything while the
// GUI thread is blocked in synchronisation).
class DrawWindow : public Openglwindow
{
    Q_OBJECT

public:
    explicit DrawWindow(QQuickWindow* window, QObject* parent = nullptr);
    ~DrawWindow() override;

    void initialize() override;
    void render() override;

    // Renderer view codes: 0 oblique 3-D, 1 bottom, 2 top, 3 left, 4 right,
    // 5 main, 6 rear; other codes take the 3-D view. Undoes turns and zoom.
    void change_view(int code);
    // Turns the view by a mouse movement in pixels (accumulates).
    void rotate(float dx, float dy);
    // Scales depth by 1 - step / 100 (accumulates).
    void zoom(float step);
    // Heights from `width` x `height` grey bytes and colours from three times
    // as many RGB bytes; the grid follows the frame's size and keeps its
    // proportions (the longer side spans -1 to 1). Ignored before
    // initialisation and when either plane is too short.
    void set_data(const QByteArray& grey, const QByteArray& colour, int width, int height);
    void set_grid_width(int width);
    void set_grid_height(int height);

    // Where to draw in the window, in device pixels with the origin at the
    // bottom left, and the window's size in device pixels.
    void set_target(const QRect& viewport, const QSize& window_size);

    bool initialised() const { return initialised_; }
    int grid_width() const { return grid_width_; }
    int grid_height() const { return grid_height_; }

signals:
    // Emitted on the render thread once the renderer is ready to draw.
    void sig_initialised();

private:
    void rebuild_grid(int width, int height);
    // The perspective of the drawing area's own proportions, with the
    // depth scale of the view and the wheel.
    QMatrix4x4 projection() const;
    void upload();
    void release_gl();

    bool initialised_ = false;
    GLuint vertex_buffer_ = 0;
    GLuint colour_buffer_ = 0;
    GLuint vertex_array_ = 0;
    int pos_attr_ = -1;
    int col_attr_ = -1;
    int matrix_uniform_ = -1;
    std::vector<float> vertices_;
    std::vector<float> colours_;
    // Scale of the heights: the 3-D view flattens them, the wheel scales them.
    float depth_ = 1.0f;
    QMatrix4x4 view_;
    QVector3D eye_;
    QVector3D centre_;
    int grid_width_ = 256;
    int grid_height_ = 192;
    std::unique_ptr<QOpenGLShaderProgram> program_;

    QQuickWindow* window_ = nullptr;
    QOpenGLContext* context_ = nullptr;
    QRect viewport_;
    QSize window_size_;
    bool arrays_changed_ = true;
};
