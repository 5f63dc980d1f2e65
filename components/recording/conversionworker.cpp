/*
 * Runs jobs one at a time on its own thread. start() stores a job and sets busy_. run() executes
 * the job outside the lock and then clears busy_. wait() blocks until busy_ is clear.
 */
#include "conversionworker.h"

#include "crashdump.h"

#include <utility>

// thread_ is declared last, so the mutex, the condition and the flags exist before run() starts on
// it.
ConversionWorker::ConversionWorker()
    : thread_([this] { run(); })
{
}

ConversionWorker::~ConversionWorker()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ConversionWorker::start(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
    }
    changed_.notify_all();
}

void ConversionWorker::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void ConversionWorker::run()
{
    // A stack overflow in a conversion still leaves a crash dump.
    const platform::ThreadCrashStack crash_stack;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || (busy_ && job_); });
        // quit_ is checked before the job, so a job started but not yet taken when quit_ is set
        // never runs.
        if (quit_) {
            return;
        }
        std::function<void()> job = std::move(job_);
        job_ = nullptr;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
