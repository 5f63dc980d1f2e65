#pragma once

#include "cmdtype.h"
#include "devicecmdhandle.h"
#include "loopwait.h"

#include <QThread>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class Transfer;

// Runs module commands one at a time on a worker thread of its own while the
// GUI thread waits in a nested event loop with the command's time-out.
//
// Out-values: the thread keeps its own storage for what a command reads
// (texts, gain, numbers, records) and copies it to the caller's variable only
// when the command finished within its time-out; a command that finishes
// later writes into the thread's storage alone, so the caller's variable may
// be gone by then. A command is in flight from its hand-over until the worker
// has finished it, also after its wait timed out; no other command is
// accepted in that time.
class CmdThread : public QThread
{
public:
    explicit CmdThread(QObject* parent = nullptr);
    // Ends the worker loop and waits for it; a running command finishes first.
    ~CmdThread() override;

    // Runs command `type` (cmd_type_e) with its argument in `value` and
    // returns its result; false when refused or not finished in time.
    // GUI thread only.
    bool do_cmd(int type, QVariant value);
    // Binds the commands to a frame source and a command handle; two nulls
    // unbind them (every following command is refused). The handle's binding
    // is taken as it is now: the caller may release its handle right after,
    // and a command still in flight keeps the binding it started with.
    void set_handle(Transfer* transfer, DeviceCmdHandle* handle);
    // A command has been handed over and the worker has not finished it.
    bool is_busy() const;

    // The time-out of a command in milliseconds; -1 for a refused number.
    static int timeout_ms(int type);

protected:
    void run() override;

private:
    using CmdFn = bool (*)(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument);
    struct Results
    {
        QString text;
        gain_e gain = GAIN_LOW;
        int number = 0;
        ffc_auto_params_t ffc;
        image_level_t level;
        tpd_prop_t tpd;
    };

    // Points `internal` at the thread's storage for the caller's out-value;
    // false for an out-pointer argument that is missing or of another type.
    bool stage_argument(int type, const QVariant& value, QVariant* internal, void** caller_out);
    void copy_back(int type, void* caller_out) const;

    std::atomic<bool> running_ { true };
    // Guards the binding and the hand-over below.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool taken_ = false;
    Transfer* transfer_ = nullptr;
    bool bound_ = false;
    DeviceCmdHandle handle_ {};
    CmdFn command_ = nullptr;
    Transfer* command_transfer_ = nullptr;
    DeviceCmdHandle command_handle_ {};
    QVariant argument_;
    bool result_ = false;
    uint64_t serial_ = 0;
    uint64_t finished_serial_ = 0;
    // Written by the worker while a command is in flight, read by the GUI
    // thread only after it has finished.
    Results results_;
    // Held by run() from start to end: taking it after QThread::wait() shows
    // ThreadSanitizer, which does not see Qt's own lock there, that the loop is over.
    std::mutex run_mutex_;
    LoopWait waiter_;
};
