/*
 * Resolves the OpenGL functions on the first renderNow call and runs initialize once. Every call
 * after that renders, and only if the functions were found.
 */
#include "openglwindow.h"

#include "logger.h"

#include <QDebug>

Openglwindow::Openglwindow(QObject* parent)
    : QObject(parent)
{
}

Openglwindow::~Openglwindow()
{
    TLOG(hotmap, debug, "~Openglwindow");
    TLOG(hotmap, debug, "~Openglwindow1");
    TLOG(hotmap, debug, "~Openglwindow2");
}

void Openglwindow::render() { }

void Openglwindow::hook() { }

void Openglwindow::initialize() { }

void Openglwindow::renderNow()
{
    if (needs_initialising_) {
        needs_initialising_ = false;
        // This runs only once, so a context without these functions never gets to initialize or
        // render.
        functions_ready_ = initializeOpenGLFunctions();
        if (!functions_ready_) {
            TLOG(hotmap, error, "Openglwindow::renderNow no OpenGL 4.5 functions in this context");
            return;
        }
        initialize();
    }
    if (functions_ready_) {
        render();
    }
}

void Openglwindow::renderLater()
{
    renderNow();
}
