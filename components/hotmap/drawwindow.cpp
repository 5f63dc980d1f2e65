/*
 * Draws a heat map as a grid of coloured points, one per frame pixel, each placed by its column
 * and row and raised by its grey value. set_data and rebuild_grid only fill the CPU arrays and set
 * arrays_changed_. The next render uploads them before drawing with projection() times view_.
 * initialize must run first, with the context current, because it links the shaders, creates the
 * buffers and the vertex array, and stores the context that release_gl later compares against.
 * change_view resets the view, while rotate and zoom build on it.
 */
#include "drawwindow.h"

#include "logger.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QQuickWindow>

#include <algorithm>

namespace {

const char* const vertex_shader_source = "attribute highp vec4 posAttr;\n"
                                         "attribute lowp vec4 colAttr;\n"
                                         "varying lowp vec4 col;\n"
                                         "uniform highp mat4 matrix;\n"
                                         "void main() {\n"
                                         "   col = colAttr;\n"
                                         "   gl_Position = matrix * posAttr;\n"
                                         "}\n";

const char* const fragment_shader_source = "varying lowp vec4 col;\n"
                                           "void main() {\n"
                                           "   gl_FragColor = col;\n"
                                           "}\n";

constexpr float depth_scale_3d = 0.4f;
// Compatibility-profile names for round points.
constexpr GLenum point_smooth = 0x0B10;
constexpr GLenum point_smooth_hint = 0x0C51;

// Eye position of each renderer view code; codes 0 and above 6 are the
// oblique 3-D view.
QVector3D eye_for_code(int code)
{
    // Negative codes also fall through to the default eye, which matches is_3d_code.
    switch (code) {
    case 1:
        return { 0.0f, -2.5f, 0.5f };
    case 2:
        return { 0.0f, 2.5f, 0.5f };
    case 3:
        return { -2.5f, 0.0f, 0.0f };
    case 4:
        return { 2.5f, 0.0f, 0.0f };
    case 5:
        return { 0.0f, 0.0f, 2.5f };
    case 6:
        return { 0.0f, 0.0f, -2.5f };
    default:
        return { 2.5f, -2.5f, 2.5f };
    }
}

bool is_3d_code(int code)
{
    return code == 0 || code > 6 || code < 0;
}

} // namespace

DrawWindow::DrawWindow(QQuickWindow* window, QObject* parent)
    : Openglwindow(parent)
    , window_(window)
{
}

DrawWindow::~DrawWindow()
{
    // The GL names are freed before the base class goes, and only if this renderer's context is
    // current at that point.
    release_gl();
    TLOG(hotmap, debug, "DrawWindow::~DrawWindow()");
}

void DrawWindow::release_gl()
{
    // GL names belong to the context they were made in; with that context
    // gone they are gone too, and another context must not free them.
    if (context_ && QOpenGLContext::currentContext() == context_) {
        // glDeleteBuffers skips names that are 0, so buffers that were never generated cost
        // nothing here.
        if (vertex_array_) {
            glDeleteVertexArrays(1, &vertex_array_);
        }
        const GLuint buffers[2] = { vertex_buffer_, colour_buffer_ };
        glDeleteBuffers(2, buffers);
        program_.reset();
    } else if (program_) {
        // Qt frees the program's object when its context next is current.
        program_.reset();
    }
    // With initialised_ false and the names zeroed, a later render returns at once and never
    // touches freed names.
    vertex_array_ = 0;
    vertex_buffer_ = 0;
    colour_buffer_ = 0;
    initialised_ = false;
}

// Every height and colour is reset to 0, so the grid shows flat black points until set_data fills
// it again.
void DrawWindow::rebuild_grid(int width, int height)
{
    grid_width_ = width;
    grid_height_ = height;
    const size_t points = static_cast<size_t>(width) * static_cast<size_t>(height);
    vertices_.assign(points * 3, 0.0f);
    colours_.assign(points * 3, 0.0f);
    // One step per pixel on both axes, so that the frame keeps its shape: the
    // longer side spans -1 to 1, the shorter one less.
    const float longer = static_cast<float>(std::max(width, height));
    // For 256x192: longer is 256, half_x is 1 and half_y is 0.75.
    const float half_x = static_cast<float>(width) / longer;
    const float half_y = static_cast<float>(height) / longer;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const size_t p
                = (static_cast<size_t>(i) * static_cast<size_t>(width) + static_cast<size_t>(j)) * 3;
            // With width 256, j = 0 gives x = -1 and j = 255 gives 0.9921875. With height 192, i =
            // 191 gives y = 0.75 × (382/192 − 1) = 0.7421875.
            vertices_[p] = half_x * (2.0f * static_cast<float>(j) / static_cast<float>(width) - 1.0f);
            vertices_[p + 1] = half_y * (2.0f * static_cast<float>(i) / static_cast<float>(height) - 1.0f);
        }
    }
    arrays_changed_ = true;
}

void DrawWindow::initialize()
{
    // Kept so that release_gl frees the GL names only in this context.
    context_ = QOpenGLContext::currentContext();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex_shader_source);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment_shader_source);
    // On a failed link, program_ is reset and initialised_ stays false, so render and set_data do
    // nothing from then on.
    if (!program_->link()) {
        TLOG_SHOWN(hotmap, error, thermiqa::debug_text("DrawWindow::initialize link failed", program_->log()),
            "DrawWindow::initialize link failed: %s", program_->log().toUtf8().constData());
        program_.reset();
        return;
    }
    pos_attr_ = program_->attributeLocation("posAttr");
    col_attr_ = program_->attributeLocation("colAttr");
    matrix_uniform_ = program_->uniformLocation("matrix");
    if (pos_attr_ < 0 || col_attr_ < 0) {
        TLOG(hotmap, error, "DrawWindow::initialize the shader lacks its attributes");
        program_.reset();
        return;
    }

    // Sizes the arrays before upload, so the buffers start out holding the whole grid.
    rebuild_grid(grid_width_, grid_height_);

    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &colour_buffer_);
    upload();
    glGenVertexArrays(1, &vertex_array_);
    // The attribute pointers below are recorded in the vertex array while it is bound. render only
    // needs to bind it again.
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glVertexAttribPointer(static_cast<GLuint>(pos_attr_), 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, colour_buffer_);
    glVertexAttribPointer(static_cast<GLuint>(col_attr_), 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);

    // The first frame shows the oblique 3-D view.
    change_view(0);
    initialised_ = true;
    TLOG(hotmap, debug, "DrawWindow::initialize done");
    emit sig_initialised();
}

void DrawWindow::upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    // The whole array is sent on every upload, not just the part that changed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
        GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, colour_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colours_.size() * sizeof(float)), colours_.data(),
        GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    arrays_changed_ = false;
}

void DrawWindow::render()
{
    if (!initialised_ || !program_) {
        return;
    }
    // Uploads happen here on the render thread, which is why set_data only marks the arrays as
    // changed.
    if (arrays_changed_) {
        upload();
    }
    // The whole window is cleared to transparent black first. The viewport is then narrowed to the
    // item's own area.
    glViewport(0, 0, window_size_.width(), window_size_.height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!viewport_.isEmpty()) {
        glViewport(viewport_.x(), viewport_.y(), viewport_.width(), viewport_.height());
    }
    // Points are drawn in array order with no depth test.
    glDisable(GL_DEPTH_TEST);
    glPointSize(2.0f);
    glEnable(point_smooth);
    glHint(point_smooth_hint, GL_NICEST);

    program_->bind();
    program_->setUniformValue(matrix_uniform_, projection() * view_);
    // If blending is on, each point replaces what lies under it.
    glBlendFunc(GL_ONE, GL_ZERO);
    glBindVertexArray(vertex_array_);
    glEnableVertexAttribArray(static_cast<GLuint>(pos_attr_));
    glEnableVertexAttribArray(static_cast<GLuint>(col_attr_));
    // This count matches the arrays, because rebuild_grid sets the grid size and the array lengths
    // together.
    glDrawArrays(GL_POINTS, 0, grid_width_ * grid_height_);
    glDisableVertexAttribArray(static_cast<GLuint>(pos_attr_));
    glDisableVertexAttribArray(static_cast<GLuint>(col_attr_));
    glBindVertexArray(0);
    program_->release();
    glDisable(point_smooth);

    // Qt Quick draws the page's items over the relief with its own state.
    if (window_) {
        window_->resetOpenGLState();
    }
}

void DrawWindow::change_view(int code)
{
    TLOG(hotmap, debug, "DrawWindow::change_view %d", code);
    // Code 0 scales the heights to 0.4; the side views keep them at 1.
    depth_ = is_3d_code(code) ? depth_scale_3d : 1.0f;
    centre_ = QVector3D(0.0f, 0.0f, 0.0f);
    eye_ = eye_for_code(code);
    view_.setToIdentity();
    view_.lookAt(eye_, centre_, QVector3D(0.0f, 1.0f, 0.0f));
    // The 180° turn about x happens after lookAt, so it flips the scene in view space.
    view_.rotate(180.0f, 1.0f, 0.0f, 0.0f);
}

void DrawWindow::rotate(float dx, float dy)
{
    // QMatrix4x4::rotate takes degrees, so a drag of 62.8318 pixels turns the view by 10°.
    const float a = dy / 6.28318f;
    const float b = dx / 6.28318f;
    TLOG_SHOWN(hotmap, debug, thermiqa::debug_text("DrawWindow::rotate", b, a), "DrawWindow::rotate %f,%f",
        static_cast<double>(b), static_cast<double>(a));
    QMatrix4x4 turn;
    turn.rotate(a, 1.0f, 0.0f, 0.0f);
    turn.rotate(b, 0.0f, 1.0f, 0.0f);
    // The turn is multiplied onto the current view, so drags build on each other until change_view
    // resets them.
    view_ = view_ * turn;
}

void DrawWindow::zoom(float step)
{
    // A step of 10 gives f = 0.9 and lowers the heights. A step of −10 gives 1.1 and raises them.
    const float f = 1.0f - step / 100.0f;
    TLOG_SHOWN(hotmap, debug, thermiqa::debug_text("DrawWindow::zoom", f), "DrawWindow::zoom %f",
        static_cast<double>(f));
    depth_ *= f;
}

QMatrix4x4 DrawWindow::projection() const
{
    // The aspect of the area drawn into: a fixed one would stretch the
    // frame to that area's shape.
    const QSize area = viewport_.isEmpty() ? window_size_ : viewport_.size();
    // An 800x600 area gives an aspect of 1.333. A window with no size falls back to 4/3.
    const float aspect
        = area.isEmpty() ? 4.0f / 3.0f : static_cast<float>(area.width()) / static_cast<float>(area.height());
    QMatrix4x4 matrix;
    matrix.perspective(90.0f, aspect, 0.1f, 100.0f);
    // The depth scale stretches only z, so the view and zoom change the heights but never the
    // grid's outline.
    matrix.scale(1.0f, 1.0f, depth_);
    return matrix;
}

void DrawWindow::set_data(const QByteArray& grey, const QByteArray& colour, int width, int height)
{
    if (!initialised_ || width < 1 || height < 1) {
        return;
    }
    const size_t points = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A 256x192 frame needs at least 49152 grey bytes and 147456 colour bytes. Any bytes past
    // those are ignored.
    if (static_cast<size_t>(grey.size()) < points || static_cast<size_t>(colour.size()) < points * 3) {
        TLOG(hotmap, error, "DrawWindow::set_data %dx%d frame with %d grey and %d colour bytes", width,
            height, grey.size(), colour.size());
        return;
    }
    if (width != grid_width_ || height != grid_height_) {
        rebuild_grid(width, height);
    }
    const auto* g = reinterpret_cast<const uint8_t*>(grey.constData());
    const auto* c = reinterpret_cast<const uint8_t*>(colour.constData());
    for (size_t p = 0; p < points; ++p) {
        // Grey 255 gives z = −(255/256)/3 ≈ −0.332 and grey 0 gives 0, so heights span about a
        // third of the grid's width.
        vertices_[p * 3 + 2] = -(static_cast<float>(g[p]) / 256.0f) / 3.0f;
        // Each channel becomes byte/256, so 255 maps to about 0.996.
        colours_[p * 3] = static_cast<float>(c[p * 3]) / 256.0f;
        colours_[p * 3 + 1] = static_cast<float>(c[p * 3 + 1]) / 256.0f;
        colours_[p * 3 + 2] = static_cast<float>(c[p * 3 + 2]) / 256.0f;
    }
    arrays_changed_ = true;
}

void DrawWindow::set_grid_width(int width)
{
    // Values of zero or less, or the current size, leave the grid alone.
    if (width > 0 && width != grid_width_) {
        rebuild_grid(width, grid_height_);
    }
}

void DrawWindow::set_grid_height(int height)
{
    if (height > 0 && height != grid_height_) {
        rebuild_grid(grid_width_, height);
    }
}

void DrawWindow::set_target(const QRect& viewport, const QSize& window_size)
{
    // Only stored here. render and projection() read them on the next frame.
    viewport_ = viewport;
    window_size_ = window_size;
}
