/*
 * Runs device commands one at a time on a worker thread, chosen by number from a table of adapter
 * functions that each fetch the device's command table from the Transfer and call one entry.
 * do_cmd on the GUI thread checks the binding and the number, and points any out-value at
 * thread-owned storage in results_. It then hands the command over under mutex_ with a fresh
 * serial and waits in waiter_ until finished_serial_ matches that serial or the row's time-out
 * passes. run() takes the pending command, calls its adapter outside the lock, records the result
 * and serial, and quits waiter_. The caller's variable is written by copy_back only when its own
 * command finished in time.
 */
#include "cmdthread.h"

#include "crashdump.h"
#include "devicecmdtable.h"
#include "logger.h"
#include "transfer.h"

#include <QDeadlineTimer>

#include <chrono>
#include <type_traits>

namespace {

// The worker's wait ends at least this often to recheck running_, so a stop is seen within about
// 100 ms even without a notify.
constexpr int kPollMs = 100;

// The argument a command takes out of its variant: the stored value when the
// variant holds that type, else the variant converted to it; when neither
// works, a null pointer or a zero value.
template <typename T> T variant_value(const QVariant& value)
{
    const int type_id = qMetaTypeId<T>();
    // Exact match comes first: out-pointers staged by stage_argument arrive as QVariant::fromValue
    // of the same pointer type and take this path.
    if (value.userType() == type_id) {
        return value.value<T>();
    }
    // Conversion works on a copy so the caller's variant stays as it is; a QString "3" converted
    // to int gives 3.
    QVariant converted(value);
    if (converted.convert(type_id)) {
        return converted.value<T>();
    }
    // if constexpr keeps the cast from int out of every non-enum instantiation, where it would not
    // compile.
    if constexpr (std::is_enum_v<T>) {
        // An enumeration also comes as its number.
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok) {
            return static_cast<T>(number);
        }
    }
    // For the pointer types this is nullptr, which the adapters and stage_argument treat as a
    // refused argument; for an enum it is the enumerator with value 0.
    return T {};
}

DeviceCmdTable table_of(Transfer* transfer, DeviceCmdHandle* handle)
{
    DeviceCmdTable table {};
    // The table is asked for again on each command rather than kept between commands.
    transfer->cmd_table_get(handle, &table);
    return table;
}

template <bool (*DeviceCmdTable::*Entry)(DeviceCmdHandle*, QString*)>
bool text_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    // Through do_cmd this pointer is &results_.text, never the caller's own QString.
    QString* out = variant_value<QString*>(argument);
    if (out == nullptr) {
        return false;
    }
    const DeviceCmdTable table = table_of(transfer, handle);
    QString text;
    const bool ok = (table.*Entry)(handle, &text);
    *out = text; // also on failure, which leaves it empty
    return ok;
}

template <typename T, bool (*DeviceCmdTable::*Entry)(DeviceCmdHandle*, T*)>
bool pointer_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    // The entry writes straight through this pointer, which through do_cmd is a member of
    // results_.
    T* out = variant_value<T*>(argument);
    if (out == nullptr) {
        return false;
    }
    return (table_of(transfer, handle).*Entry)(handle, out);
}

template <typename T, bool (*DeviceCmdTable::*Entry)(DeviceCmdHandle*, T*)>
bool record_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    // The record comes by value; a local copy goes to the setter, so any change the entry makes to
    // it is dropped. An argument that neither matches nor converts sends a value-initialized
    // record.
    T record = variant_value<T>(argument);
    return (table_of(transfer, handle).*Entry)(handle, &record);
}

template <bool (*DeviceCmdTable::*Entry)(DeviceCmdHandle*)>
bool plain_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant /*argument*/)
{
    // The argument is ignored.
    return (table_of(transfer, handle).*Entry)(handle);
}

bool fw_upgrade_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    // A variant that cannot convert to text gives an empty string.
    return table_of(transfer, handle).dev_cmd_firmware_download(handle, argument.toString());
}

bool set_gain_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    return table_of(transfer, handle).dev_cmd_gain_set(handle, variant_value<gain_e>(argument));
}

bool set_palette_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    // A non-number argument gives palette 0.
    return table_of(transfer, handle).dev_cmd_palette_set(handle, argument.toInt());
}

bool stream_src_cmd(Transfer* transfer, DeviceCmdHandle* handle, QVariant argument)
{
    return table_of(transfer, handle)
        .dev_cmd_y16_preview_set(handle, variant_value<stream_src_type_e>(argument));
}

// What a command hands back to its caller.
enum class Out { None, Text, Gain, Number, Ffc, Level, Tpd };

// One row per command number: the adapter, the wait used both for do_cmd's deadline and
// timeout_ms(), and which results_ member stages the out-value.
struct CmdEntry
{
    bool (*fn)(Transfer*, DeviceCmdHandle*, QVariant);
    int timeout_ms;
    Out out;
};

// Indexed by command number, so rows must stay in cmd_type_e order. Row 2 has no adapter and is
// refused by entry_of; any row beyond the listed ones is value-initialized with a null fn and
// refused the same way.
const CmdEntry kCommands[CMD_TYPE_MAX] = {
    { &text_cmd<&DeviceCmdTable::dev_cmd_fw_ver_get>, 2000, Out::Text }, // CMD_READ_FW_VER
    { &fw_upgrade_cmd, 200000, Out::None }, // CMD_FW_UPGRADE
    { nullptr, -1, Out::None }, // 2: no command
    { &text_cmd<&DeviceCmdTable::dev_cmd_sn_get>, 2000, Out::Text }, // CMD_READ_SN
    { &text_cmd<&DeviceCmdTable::dev_cmd_pn_get>, 2000, Out::Text }, // CMD_READ_PN
    { &text_cmd<&DeviceCmdTable::dev_cmd_sensor_id_get>, 2000, Out::Text }, // CMD_READ_SENSOR_ID
    { &text_cmd<&DeviceCmdTable::dev_cmd_vtemp_get>, 2000, Out::Text }, // CMD_GET_VTEMP
    { &set_gain_cmd, 10000, Out::None }, // CMD_SET_GAIN
    { &pointer_cmd<gain_e, &DeviceCmdTable::dev_cmd_gain_get>, 2000, Out::Gain }, // CMD_GET_GAIN
    { &set_palette_cmd, 2000, Out::None }, // CMD_SET_PALETTE
    { &pointer_cmd<int, &DeviceCmdTable::dev_cmd_palette_get>, 2000, Out::Number }, // CMD_GET_PALETTE
    { &plain_cmd<&DeviceCmdTable::dev_cmd_shutter_update>, 2000, Out::None }, // CMD_FFC_MANUAL
    { &record_cmd<ffc_auto_params_t, &DeviceCmdTable::dev_cmd_auto_shutter_set>, 2000,
        Out::None }, // CMD_SET_FFC_AUTO
    { &pointer_cmd<ffc_auto_params_t, &DeviceCmdTable::dev_cmd_auto_shutter_get>, 2000,
        Out::Ffc }, // CMD_GET_FFC_AUTO
    { &plain_cmd<&DeviceCmdTable::dev_cmd_shutter_manual_switch>, 2000, Out::None }, // CMD_SHUTTER_SWITCH
    { &stream_src_cmd, 2000, Out::None }, // CMD_SWITCH_STREAM_SRC
    { &pointer_cmd<image_level_t, &DeviceCmdTable::dev_cmd_image_params_get>, 2000,
        Out::Level }, // CMD_GET_IMAGE_PARAM
    { &record_cmd<image_level_t, &DeviceCmdTable::dev_cmd_image_params_set>, 2000,
        Out::None }, // CMD_SET_IMAGE_PARAM
    { &plain_cmd<&DeviceCmdTable::dev_cmd_algorithm_param_save>, 2000,
        Out::None }, // CMD_SAVE_ALGORITHM_PARAMS
    { &plain_cmd<&DeviceCmdTable::dev_cmd_restore_def_algorithm_param>, 2000,
        Out::None }, // CMD_RESTORE_ALGORITHM_PARAMS
    { &record_cmd<tpd_prop_t, &DeviceCmdTable::dev_cmd_tpd_params_set>, 2000, Out::None }, // CMD_TPD_PROP_SET
    { &pointer_cmd<tpd_prop_t, &DeviceCmdTable::dev_cmd_tpd_params_get>, 2000, Out::Tpd }, // CMD_TPD_PROP_GET
};

const CmdEntry* entry_of(int type)
{
    // Shared check for do_cmd and timeout_ms: type -1 or 2 gives nullptr, so timeout_ms(2) returns
    // -1.
    if (type < 0 || type >= CMD_TYPE_MAX || kCommands[type].fn == nullptr) {
        return nullptr;
    }
    return &kCommands[type];
}

} // namespace

void cmd_meta_types_register()
{
    // Registers the pointer and record types by name so QVariant can carry them and convert
    // against their ids.
    qRegisterMetaType<int*>("int*");
    qRegisterMetaType<ffc_auto_params_t*>("ffc_auto_params_t*");
    qRegisterMetaType<image_level_t*>("image_level_t*");
    qRegisterMetaType<tpd_prop_t*>("tpd_prop_t*");
    qRegisterMetaType<gain_e*>("gain_e*");
    qRegisterMetaType<ffc_auto_params_t>("ffc_auto_params_t");
    qRegisterMetaType<image_level_t>("image_level_t");
    qRegisterMetaType<tpd_prop_t>("tpd_prop_t");
    qRegisterMetaType<gain_e>("gain_e");
    qRegisterMetaType<stream_src_type_e>("stream_src_type_e");
    qRegisterMetaType<QString*>("QString*");
}

CmdThread::CmdThread(QObject* parent)
    : QThread(parent)
{
    cmd_meta_types_register();
}

CmdThread::~CmdThread()
{
    // Clearing running_ first makes the loop condition fail; the notify cuts the worker's 100 ms
    // wait short. wait() blocks until an executing adapter returns.
    running_ = false;
    wake_.notify_all();
    quit();
    wait();
    std::lock_guard<std::mutex> ended(run_mutex_);
}

int CmdThread::timeout_ms(int type)
{
    const CmdEntry* entry = entry_of(type);
    return entry != nullptr ? entry->timeout_ms : -1;
}

bool CmdThread::is_busy() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_;
}

void CmdThread::set_handle(Transfer* transfer, DeviceCmdHandle* handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    transfer_ = transfer;
    // transfer_ is stored even for a null handle, but do_cmd reads it only when bound_ is set, so
    // that pair is refused too.
    bound_ = handle != nullptr;
    handle_ = handle != nullptr ? *handle : DeviceCmdHandle {};
}

bool CmdThread::stage_argument(int type, const QVariant& value, QVariant* internal, void** caller_out)
{
    *internal = value;
    *caller_out = nullptr;
    // kCommands is indexed unchecked; do_cmd calls this only after entry_of accepted the type.
    switch (kCommands[type].out) {
    case Out::None:
        return true;
    // Text starts empty rather than from the caller's value; the other kinds are seeded from the
    // caller's current value, so a get entry that reads its argument first sees it.
    case Out::Text:
        *caller_out = variant_value<QString*>(value);
        results_.text = QString();
        *internal = QVariant::fromValue(&results_.text);
        break;
    case Out::Gain:
        *caller_out = variant_value<gain_e*>(value);
        if (*caller_out != nullptr) {
            results_.gain = *static_cast<gain_e*>(*caller_out);
        }
        *internal = QVariant::fromValue(&results_.gain);
        break;
    case Out::Number:
        *caller_out = variant_value<int*>(value);
        if (*caller_out != nullptr) {
            results_.number = *static_cast<int*>(*caller_out);
        }
        *internal = QVariant::fromValue(&results_.number);
        break;
    case Out::Ffc:
        *caller_out = variant_value<ffc_auto_params_t*>(value);
        if (*caller_out != nullptr) {
            results_.ffc = *static_cast<ffc_auto_params_t*>(*caller_out);
        }
        *internal = QVariant::fromValue(&results_.ffc);
        break;
    case Out::Level:
        *caller_out = variant_value<image_level_t*>(value);
        if (*caller_out != nullptr) {
            results_.level = *static_cast<image_level_t*>(*caller_out);
        }
        *internal = QVariant::fromValue(&results_.level);
        break;
    case Out::Tpd:
        *caller_out = variant_value<tpd_prop_t*>(value);
        if (*caller_out != nullptr) {
            results_.tpd = *static_cast<tpd_prop_t*>(*caller_out);
        }
        *internal = QVariant::fromValue(&results_.tpd);
        break;
    }
    // Out::None returned above; every other kind fails here when the caller's pointer was missing.
    return *caller_out != nullptr;
}

void CmdThread::copy_back(int type, void* caller_out) const
{
    // Called only after finished_serial_ matched, so the worker no longer writes results_.
    switch (kCommands[type].out) {
    case Out::None:
        break;
    case Out::Text:
        *static_cast<QString*>(caller_out) = results_.text;
        break;
    case Out::Gain:
        *static_cast<gain_e*>(caller_out) = results_.gain;
        break;
    case Out::Number:
        *static_cast<int*>(caller_out) = results_.number;
        break;
    case Out::Ffc:
        *static_cast<ffc_auto_params_t*>(caller_out) = results_.ffc;
        break;
    case Out::Level:
        *static_cast<image_level_t*>(caller_out) = results_.level;
        break;
    case Out::Tpd:
        *static_cast<tpd_prop_t*>(caller_out) = results_.tpd;
        break;
    }
}

bool CmdThread::do_cmd(int type, QVariant value)
{
    // pending_ stays true after a time-out until the worker finishes, so a stuck command refuses
    // every later one.
    if (waiter_.is_running() || is_busy()) {
        return false; // one command at a time
    }
    Transfer* transfer = nullptr;
    DeviceCmdHandle handle {};
    {
        // The binding is copied under the lock, so a set_handle during the wait does not touch
        // this command.
        std::lock_guard<std::mutex> lock(mutex_);
        if (bound_) {
            transfer = transfer_;
            handle = handle_;
        }
    }
    if (transfer == nullptr) {
        TLOG(commands, error, "CmdThread::do_cmd() handle is empty!");
        return false;
    }
    const CmdEntry* entry = entry_of(type);
    if (entry == nullptr) {
        TLOG(commands, error, "CmdThread::do_cmd() wrong cmd type!");
        return false;
    }
    // No command is in flight, so the worker leaves the storage alone here.
    QVariant internal;
    void* caller_out = nullptr;
    if (!stage_argument(type, value, &internal, &caller_out)) {
        TLOG(commands, error, "CmdThread::do_cmd() wrong parameter!");
        return false;
    }

    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        command_ = entry->fn;
        command_transfer_ = transfer;
        command_handle_ = handle;
        argument_ = internal;
        result_ = false;
        // The serial links this hand-over to its completion; taken_ false lets the worker's
        // predicate accept it.
        serial = ++serial_;
        taken_ = false;
        pending_ = true;
    }
    wake_.notify_one();

    // Only this command's completion or its own time-out ends the wait: a
    // completion of an earlier, timed-out command may still be queued and
    // quit the loop, after which the wait goes on for the time left.
    QDeadlineTimer deadline(entry->timeout_ms);
    bool quitting = false;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (finished_serial_ == serial) {
                break;
            }
        }
        const qint64 left_ms = deadline.remainingTime();
        if (left_ms <= 0) {
            break;
        }
        // A false return is taken as the application closing. Any other return loops back, so a
        // quit from an earlier command's completion only resumes the wait: at 500 ms into a 2000
        // ms command, about 1500 ms remain.
        quitting = !waiter_.wait(static_cast<int>(left_ms));
        waiter_.stop();
        if (quitting) {
            break;
        }
    }

    bool finished = false;
    bool result = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // finished and result are read under one lock so result_ belongs to this serial.
        finished = finished_serial_ == serial;
        result = result_;
    }
    if (!finished && quitting) {
        // The window is closing: the caller gets its answer now, the command
        // finishes (or not) on its own thread.
        TLOG(commands, error, "CmdThread::do_cmd() wait ended, the application quits");
        return false;
    }
    if (!finished) {
        // The result of this command, whenever it comes, stays in the thread.
        TLOG(commands, error, "CmdThread::do_cmd() cmd stuck!");
        return false;
    }
    // caller_out is null only for Out::None, because stage_argument refuses the other kinds
    // without a pointer.
    if (caller_out != nullptr) {
        copy_back(type, caller_out);
    }
    return result;
}

void CmdThread::run()
{
    // A stack overflow here still leaves a crash dump.
    const platform::ThreadCrashStack crash_stack;
    std::lock_guard<std::mutex> running(run_mutex_);
    while (running_) {
        CmdFn command = nullptr;
        Transfer* transfer = nullptr;
        DeviceCmdHandle handle {};
        QVariant argument;
        uint64_t serial = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait_for(lock, std::chrono::milliseconds(kPollMs),
                [this]() { return !running_ || (pending_ && !taken_); });
            // wait_for also returns on time-out with nothing to take; this recheck sends those
            // wakes back to the running_ test.
            if (!running_ || !pending_ || taken_) {
                continue;
            }
            taken_ = true;
            command = command_;
            transfer = command_transfer_;
            handle = command_handle_;
            argument = argument_;
            serial = serial_;
        }
        // The adapter runs outside the lock, so is_busy, set_handle and do_cmd's checks are not
        // blocked by a long command such as a firmware upgrade with its 200 s time-out.
        const bool result = command(transfer, &handle, argument);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            result_ = result;
            // A do_cmd that timed out earlier compares this against its own serial and ignores it.
            finished_serial_ = serial;
            taken_ = false;
            pending_ = false;
        }
        // Quitting after the lock is released lets the GUI thread's loop end and recheck the
        // serial at once.
        waiter_.quit();
    }
}
