#include "loopwait.h"

#include <QThread>

LoopWait::LoopWait(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LoopWait::time_out);
}

bool LoopWait::wait(int ms)
{
    timeout_ms_ = ms;
    timed_out_ = false;
    timer_.start(ms);
    // QEventLoop::exec answers -1 without running while the application (or
    // this thread's loop) has been told to exit.
    return loop_.exec() != -1;
}

void LoopWait::quit()
{
    if (QThread::currentThread() == thread()) {
        loop_.quit();
        return;
    }
    // From another thread the loop is quit on its own thread.
    QMetaObject::invokeMethod(this, "quit_loop", Qt::QueuedConnection);
}

void LoopWait::quit_loop()
{
    loop_.quit();
}

bool LoopWait::is_running() const
{
    return loop_.isRunning();
}

bool LoopWait::is_timeout() const
{
    return timed_out_;
}

void LoopWait::stop()
{
    if (loop_.isRunning()) {
        loop_.quit();
    }
    if (timer_.isActive()) {
        timer_.stop();
    }
    timed_out_ = false;
}

void LoopWait::time_out()
{
    if (loop_.isRunning()) {
        timed_out_ = true;
        loop_.quit();
    }
}
