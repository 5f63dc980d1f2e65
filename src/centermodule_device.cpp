// The hub's camera: selecting, reading and releasing the device, and a
// stream that stopped delivering.
#include "centermodule.h"

#include "devicecmdtable.h"
#include "logger.h"

#include <QDebug>

QString CenterModule::read_text(int command)
{
    QString text;
    if (!cmd_thread_.do_cmd(command, QVariant::fromValue(&text))) {
        text = tr("Read Error");
    }
    return text;
}

void CenterModule::select_camera(int index)
{
    const uint64_t serial = ++selection_serial_;
    // Nothing of the previous camera may reach this one's snapshots.
    device_pn_.clear();
    device_sn_.clear();
    device_fw_version_.clear();

    preview_stop();
    transfer_.close_file();
    pending_selection_ = -1;
    if (transfer_.is_connected()) {
        // The camera before goes first. While a command still runs on it,
        // its release waits off this thread and the new camera follows then.
        cmd_thread_.set_handle(nullptr, nullptr);
        transfer_.stream_stop();
        transfer_.close();
    }
    if (transfer_.release_pending()) {
        TLOG_SHOWN(hub, warn,
            QStringLiteral("CenterModule::select_camera camera busy with a command, the selection follows"),
            "CenterModule::select_camera camera %d is opened once the running command has returned", index);
        pending_selection_ = index;
        return;
    }
    // These two failures keep the texts the log has always had for them
    // (the selection was once a part of dev_interation), so that searches
    // of old and new logs find them alike.
    if (!transfer_.open(index)) {
        TLOG(hub, error, "CenterModule::dev_interation trans.open failed");
        send_to_ui(UiInteration::UI_DEV_SIG_SEL, false);
        return;
    }
    send_to_ui(UiInteration::UI_DEV_SIG_SEL, true);
    if (!transfer_.stream_start()) {
        TLOG(hub, error, "CenterModule::dev_interation trans.stream_start failed");
        send_to_ui(UiInteration::UI_DEV_SIG_START, false);
        return;
    }
    send_to_ui(UiInteration::UI_DEV_SIG_START, true);
    preview_start();
    cmd_thread_.set_handle(&transfer_, cmd_handle_.get());
    delay_ms(500);

    // Messages are served during the wait and the reads below: another
    // selection or a stop may have replaced or closed this camera.
    // A refused preview start leaves no handle: the reads below then fail
    // and answer what they hold, as any failed read does.
    const auto superseded = [this, serial] {
        if (serial == selection_serial_ && transfer_.is_connected()) {
            return false;
        }
        TLOG(hub, warn, "CenterModule::select_camera camera selection superseded");
        return true;
    };
    if (superseded()) {
        return;
    }
    // The reads run on the command thread, each with its own time-out, so a
    // module slow to answer holds up no message. One that a command sent
    // during the wait still holds the device for is refused at once and
    // answers as a failed read. What a read brings is kept only while this
    // selection stands.
    if (cmd_thread_.is_busy()) {
        TLOG(hub, warn, "CenterModule::select_camera a command runs, device reads skipped");
    }
    QString part_number;
    cmd_thread_.do_cmd(CMD_READ_PN, QVariant::fromValue(&part_number));
    if (superseded()) {
        return;
    }
    send_to_ui(UiInteration::UI_CMD_SIG_READ_PN, part_number);
    device_pn_ = part_number;
    QString serial_number;
    cmd_thread_.do_cmd(CMD_READ_SN, QVariant::fromValue(&serial_number));
    if (superseded()) {
        return;
    }
    QString fw_version;
    cmd_thread_.do_cmd(CMD_READ_FW_VER, QVariant::fromValue(&fw_version));
    if (superseded()) {
        return;
    }
    device_sn_ = serial_number;
    device_fw_version_ = fw_version;
    // A failed read answers the gain last known.
    gain_e gain = static_cast<gain_e>(gain_state_);
    cmd_thread_.do_cmd(CMD_GET_GAIN, QVariant::fromValue(&gain));
    if (superseded()) {
        return;
    }
    send_to_ui(UiInteration::UI_CMD_SIG_GET_GAIN, static_cast<int>(gain));
    gain_state_ = static_cast<uint8_t>(static_cast<int>(gain) & 0xFF);
    temperature_.get_correct_table();
    apply_spans();
}

void CenterModule::stop_camera(const QString& page)
{
    // A camera chosen while the previous one was busy is not opened after all.
    pending_selection_ = -1;
    if (!transfer_.is_connected() && page == QLatin1String("photo")) {
        return; // an opened picture stays open on the photo page
    }
    release_camera();
    send_to_ui(UiInteration::UI_DEV_SIG_STOP, true);
}

void CenterModule::release_camera()
{
    pending_selection_ = -1;
    ++selection_serial_;
    preview_stop();
    transfer_.close_file();
    cmd_thread_.set_handle(nullptr, nullptr);
    transfer_.stream_stop();
    transfer_.close();
}

void CenterModule::frames_stopped()
{
    // A notice of a stream that was stopped or replaced since is stale.
    if (!polling_frame_thread_.frames_failed() || !transfer_.is_streaming()) {
        TLOG(hub, debug, "CenterModule::frames_stopped notice of an ended stream ignored");
        return;
    }
    TLOG(hub, error, "CenterModule::frames_stopped no frame for more than 2 s, the camera is stopped");
    // As a stop: a running recording ends and is answered, a snapshot that
    // waits for a frame is answered false, and the camera is closed, so that
    // choosing it again opens it anew. The window clears as after any stop.
    release_camera();
    send_to_ui(UiInteration::UI_DEV_SIG_STOP, true);
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, tr("The camera stopped delivering pictures"));
}
