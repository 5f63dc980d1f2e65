#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Waits on the GUI thread in a nested event loop, so that the window keeps
// painting and handling input, until quit() or the time-out ends the wait.
class LoopWait : public QObject
{
    Q_OBJECT

public:
    explicit LoopWait(QObject* parent = nullptr);

    // Runs the nested loop for at most `ms` milliseconds. False when the
    // loop would not run because the application is quitting: Qt then ends
    // every nested loop at once, so waiting again would only spin.
    bool wait(int ms);
    // Ends the wait; safe from any thread.
    void quit();
    bool is_running() const;
    // The last wait ended by its time-out.
    bool is_timeout() const;
    // Ends a running wait, stops the timer and clears the time-out flag.
    void stop();

private slots:
    void time_out();
    void quit_loop();

private:
    QEventLoop loop_;
    QTimer timer_;
    int timeout_ms_ = 0;
    bool timed_out_ = false;
};
