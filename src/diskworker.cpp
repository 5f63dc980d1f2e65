/*
 * Runs queued file jobs one at a time, in the order they came, on a thread of its own. enqueue()
 * pushes a job under the shared mutex and wakes run(). run() takes the front job, records it as
 * running, and runs its work with the lock released. It then moves the answer to `done` and asks
 * the owner's thread to call give_answers(). While answers are pending, the watchdog polls the
 * running job every 250 ms and warns once per job that passes kNotAnsweringMs.
 */
#include "diskworker.h"

#include "crashdump.h"
#include "logger.h"

#include <QMetaObject>

#include <chrono>

namespace {

// How often the window's thread looks at the running job.
constexpr int kWatchIntervalMs = 250;

int64_t steady_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

DiskWorker::DiskWorker(QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>())
{
    watchdog_.setInterval(kWatchIntervalMs);
    connect(&watchdog_, &QTimer::timeout, this, &DiskWorker::watch);
    // std::thread keeps its own copy of shared_, so the state stays alive for run() independently
    // of this object's pointer.
    thread_ = std::thread(&DiskWorker::run, shared_, this);
}

DiskWorker::~DiskWorker()
{
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
        // Two queued jobs plus one running are logged as 3.
        if (!shared_->queue.empty() || shared_->running_id != 0) {
            TLOG(hub, info, "DiskWorker waits for %d file jobs before the program ends",
                static_cast<int>(shared_->queue.size()) + (shared_->running_id != 0 ? 1 : 0));
        }
    }
    shared_->changed.notify_all();
    // run() leaves only when stopping is set and the queue is empty, so join blocks until every
    // queued job has been written.
    thread_.join();
}

void DiskWorker::enqueue(
    const QString& waiting_notice, std::function<void()> work, std::function<void()> answer)
{
    Job job;
    // Ids start at 1 so that running_id 0 can mean no job runs.
    job.id = next_id_++;
    job.waiting_notice = waiting_notice;
    job.work = std::move(work);
    job.answer = std::move(answer);
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->queue.push_back(std::move(job));
    }
    shared_->changed.notify_all();
    ++pending_;
    if (!watchdog_.isActive()) {
        watchdog_.start();
    }
}

void DiskWorker::run(const std::shared_ptr<Shared>& shared, DiskWorker* owner)
{
    const platform::ThreadCrashStack crash_stack;
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        // The predicate covers spurious wakeups; once stopping is set, the jobs still queued are
        // run before the loop ends.
        shared->changed.wait(lock, [&shared] { return shared->stopping || !shared->queue.empty(); });
        if (shared->queue.empty()) {
            break; // stopping, and nothing is left to write
        }
        Job job = std::move(shared->queue.front());
        shared->queue.pop_front();
        shared->running_id = job.id;
        shared->running_since_ms = steady_ms();
        shared->running_notice = job.waiting_notice;
        // The work runs unlocked, so enqueue(), watch() and wait_until_idle() are not held up by a
        // disk that stops answering.
        lock.unlock();
        job.work();
        lock.lock();
        shared->done.push_back(std::move(job.answer));
        shared->running_id = 0;
        // Wakes wait_until_idle() and the destructor's predicate checks.
        shared->changed.notify_all();
        // Back on the owner's thread, through its event queue: the answer sees
        // the hub as it is then, and none is given once the owner is gone.
        QMetaObject::invokeMethod(owner, "give_answers", Qt::QueuedConnection);
    }
}

void DiskWorker::give_answers()
{
    std::deque<std::function<void()>> answers;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        answers.swap(shared_->done);
    }
    for (const std::function<void()>& answer : answers) {
        answered(answer);
    }
}

void DiskWorker::answered(const std::function<void()>& answer)
{
    // The count drops before the answer runs: if the answer posts a new job, pending_ goes 1, 0, 1
    // and sig_idle is not emitted.
    --pending_;
    answer();
    if (pending_ == 0) {
        watchdog_.stop();
        emit sig_idle();
    }
}

void DiskWorker::watch()
{
    uint64_t id = 0;
    int64_t since_ms = 0;
    QString notice;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        id = shared_->running_id;
        since_ms = shared_->running_since_ms;
        notice = shared_->running_notice;
    }
    // With told_id_ 5 and job 7 running for 6000 ms, a warning is logged and job 7 becomes told;
    // later ticks return here.
    if (id == 0 || id == told_id_ || steady_ms() - since_ms < kNotAnsweringMs) {
        return;
    }
    told_id_ = id;
    TLOG(hub, warn, "DiskWorker: a file job has waited for its disk for %lld ms",
        static_cast<long long>(steady_ms() - since_ms));
    if (!notice.isEmpty()) {
        emit sig_not_answering(notice);
    }
}

int DiskWorker::pending() const
{
    return pending_;
}

int DiskWorker::drop_waiting()
{
    std::deque<Job> dropped;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        dropped.swap(shared_->queue);
    }
    for (const Job& job : dropped) {
        Q_UNUSED(job);
        --pending_;
    }
    if (!dropped.empty()) {
        TLOG(hub, warn, "DiskWorker dropped %d file jobs that waited for their disk",
            static_cast<int>(dropped.size()));
    }
    return static_cast<int>(dropped.size());
}

bool DiskWorker::wait_until_idle(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // Returns the predicate's value at timeout, so false means a job still runs or waits.
    return shared_->changed.wait_for(lock, std::chrono::milliseconds(timeout_ms),
        [this] { return shared_->running_id == 0 && shared_->queue.empty(); });
}
