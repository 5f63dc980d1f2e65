#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs the hub's file work (snapshots, saves, reports, workbooks, the album's
// folder checks, removals and renames) on one thread of its own, one job at a
// time in the order the jobs came: a memory card or a share that stops
// answering holds that thread, never the window's. A job gets everything it
// needs when it is posted and touches no state of the hub; its answer runs
// back on the thread that owns this object, where the window is told.
class DiskWorker : public QObject
{
    Q_OBJECT

public:
    // A job running longer than this is told as waiting for its disk.
    static constexpr int kNotAnsweringMs = 5000;

    explicit DiskWorker(QObject* parent = nullptr);
    // Runs every job still queued and waits for the last one to end.
    ~DiskWorker() override;

    // Queues `work` for the worker thread; `answer` runs afterwards on this
    // object's thread with what `work` returned. `waiting_notice` is what the
    // user is told when the job has not ended after kNotAnsweringMs.
    template <typename Result>
    void post(const QString& waiting_notice, std::function<Result()> work,
        std::function<void(const Result&)> answer)
    {
        auto result = std::make_shared<Result>();
        enqueue(
            waiting_notice, [work = std::move(work), result] { *result = work(); },
            [answer = std::move(answer), result] { answer(*result); });
    }

    // Jobs queued or running whose answer has not been given yet.
    int pending() const;
    // Jobs not yet started are dropped, each logged: the user quits without
    // them (logged). The running one ends by itself. Returns how many.
    int drop_waiting();
    // Waits up to `timeout_ms` for the running job to end; true when no job
    // runs any more.
    bool wait_until_idle(int timeout_ms);

signals:
    // A job has not ended after kNotAnsweringMs (once per job).
    void sig_not_answering(const QString& notice);
    // The last pending job's answer has been given.
    void sig_idle();

private:
    struct Job
    {
        uint64_t id = 0;
        QString waiting_notice;
        std::function<void()> work;
        std::function<void()> answer;
    };

    // The state the thread shares with this object; the thread keeps it alive
    // should it have to be left running at the very end of the process.
    struct Shared
    {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> queue;
        // Answers of finished jobs, handed back under the mutex so that what
        // a job wrote is seen by its answer on the owner's thread.
        std::deque<std::function<void()>> done;
        bool stopping = false;
        // The running job (0: none) and when it started (steady clock, ms).
        uint64_t running_id = 0;
        int64_t running_since_ms = 0;
        QString running_notice;
    };

    void enqueue(const QString& waiting_notice, std::function<void()> work, std::function<void()> answer);
    static void run(const std::shared_ptr<Shared>& shared, DiskWorker* owner);
    // Gives the answers of the jobs the thread has finished, in their order.
    Q_INVOKABLE void give_answers();
    void answered(const std::function<void()>& answer);
    void watch();

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    uint64_t next_id_ = 1;
    // Answers still to be given (queued, running, or on their way back).
    int pending_ = 0;
    // Checks the running job while jobs are pending.
    QTimer watchdog_;
    uint64_t told_id_ = 0;
};
