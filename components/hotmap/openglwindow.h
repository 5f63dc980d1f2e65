#pragma once

#include <QObject>
#include <QOpenGLFunctions_4_5_Core>

// Base of the heat-map renderer: resolves the OpenGL functions of the
// context current on the render thread the first time it renders, then
// initialises its subclass once and renders it on every call.
class Openglwindow : public QObject, protected QOpenGLFunctions_4_5_Core
{
    Q_OBJECT

public:
    explicit Openglwindow(QObject* parent = nullptr);
    ~Openglwindow() override;

    virtual void render();
    virtual void hook();
    virtual void initialize();

public slots:
    void renderNow();
    void renderLater();

protected:
    // False when the current context offers no OpenGL 4.5; nothing is drawn
    // then.
    bool functions_ready() const { return functions_ready_; }

private:
    bool needs_initialising_ = true;
    bool functions_ready_ = false;
};
