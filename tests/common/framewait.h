#pragma once

#include <QQuickWindow>
#include <QtTest>

#include <atomic>
#include <memory>

namespace thermiqa_test {

// Waits until the window has drawn `frames` more frames: what became visible
// before has then been placed by its layouts, which run before a frame is
// drawn. False when no such frames came in time.
inline bool wait_for_frames(QQuickWindow* window, int frames, int timeout_ms)
{
    if (!window) {
        return false;
    }
    // Counted on the render thread, read here.
    auto swapped = std::make_shared<std::atomic<int>>(0);
    QObject context;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &context, [swapped] { ++*swapped; }, Qt::DirectConnection);
    return QTest::qWaitFor(
        [window, swapped, frames] {
            window->update();
            return *swapped >= frames;
        },
        timeout_ms);
}

} // namespace thermiqa_test
