// The hub's message dispatch: every front-end message passes the dispatcher
// and is served by at most one handler.
#include "centermodule.h"

#include "application.h"
#include "devicecmdtable.h"
#include "launcher.h"
#include "logger.h"
#include "stagedfile.h"
#include "videocheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace {

const char* const kUserManual = "user_manual.pdf";
// Installs the GStreamer plugins the video player needs (or names them).
const char* const kCodecInstaller = "./drivers/codec/install_codecs.sh";
// A video is recorded at this many times the source's size.
constexpr int kRecordScale = 3;

// How long a video about to be played may wait for a recording that is
// still being closed.
constexpr int kVideoCloseWaitMs = 10000;

// A location from a QML dialog ("file:///..." URL) as a local path; plain
// paths pass unchanged. On Linux the URL's path keeps its leading slash.
QString local_path(const QString& text)
{
    if (text.startsWith(QLatin1String("file:"))) {
        return QUrl(text).toLocalFile();
    }
    return text;
}

} // namespace

void CenterModule::slot_recieve_from_ui_interation(UiInteration::UiSigType_e type, QVariant value)
{
    // The recorded pictures come one a frame: their line only when asked for.
    if (type == UiInteration::UI_REC_ONE_FRAME) {
        TLOG_VALUES(frames, debug, "slot_recieve_from_ui_interation:", static_cast<int>(type), ",", value);
    } else {
        TLOG_VALUES(hub, debug, "slot_recieve_from_ui_interation:", static_cast<int>(type), ",", value);
    }
    dev_interation(type, value);
    file_cmd_interation(type, value);
    media_interation(type, value);
    image_param_interation(type, value);
    hotmap_interation(type, value);
}

void CenterModule::qml_init(QQmlApplicationEngine* engine)
{
    TLOG(hub, debug, "qml_init");
    engine_ = engine;
    send_to_ui(UiInteration::UI_SYS_SIG_SWITCH_LANG, resources_.get_language());
}

void CenterModule::upgrade_progress(QVariant progress)
{
    // Message 2 is the application window's; the firmware window shows its
    // own progress and must not move the other one.
    if (download_ == Download::Application) {
        send_to_ui(UiInteration::UI_SYS_SIG_UPGRADE, progress);
    }
}

void CenterModule::dev_interation(UiInteration::UiSigType_e type, QVariant value)
{
    // The statistics are brought up to date over the last streamed plane
    // (none before the first frame or after a stop); the result is not used.
    size_t plane_bytes = 0;
    const uint8_t* plane = current_temp_plane(&plane_bytes);
    temperature_.update_temp_result(plane, plane_bytes);

    switch (type) {
    case UiInteration::UI_SYS_SIG_CLOSE_ALL:
        TLOG(hub, info, "close all");
        quit_once_written([] { QCoreApplication::quit(); });
        break;
    case UiInteration::UI_SYS_SIG_SWITCH_LANG: {
        const QString language = value.toString();
        ini_settings_.set_value(QStringLiteral("Lang"), QStringLiteral("CurLanguage"), language);
        resources_.load_language();
        if (engine_) {
            engine_->retranslate();
        }
        TLOG_VALUES(hub, info, "switch language to", language);
        // The new copy gets the arguments this one was started with (not
        // the program path a second time). It starts once this copy has
        // written its settings and released the camera.
        quit_once_written([] {
            thermiqa::request_restart(QCoreApplication::arguments().mid(1));
            QCoreApplication::exit(0);
        });
        break;
    }
    case UiInteration::UI_SYS_SIG_USER_MANUAL: {
        const QString manual = QString::fromLatin1(kUserManual);
        if (!QFile::exists(manual)) {
            QFile::copy(QStringLiteral(":/user_manual.pdf"), manual);
            // Resource files copy read-only; the user may want to replace it.
            QFile::setPermissions(manual, QFile::permissions(manual) | QFileDevice::WriteOwner);
        }
        const QString path = QFileInfo(manual).absoluteFilePath();
        if (!platform::launcher().open_url(QUrl::fromLocalFile(path))) {
            TLOG(hub, warn, "UI_SYS_SIG_USER_MANUAL no program opens %s", path.toUtf8().constData());
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, tr("No program can open %1").arg(path));
        }
        break;
    }
    case UiInteration::UI_SYS_SIG_INSTALL_CODEC:
        TLOG(hub, debug, "UI_SYS_SIG_INSTALL_CODEC install codec: %s", kCodecInstaller);
        platform::launcher().start_detached(QString::fromLatin1(kCodecInstaller), QStringList());
        break;
    case UiInteration::UI_SYS_SIG_UPGRADE:
        start_app_upgrade(value);
        break;
    case UiInteration::UI_CMD_SIG_FW_UPGRADE:
        start_firmware_upgrade(value);
        break;
    case UiInteration::UI_DEV_SIG_SCAN:
        send_to_ui(UiInteration::UI_DEV_SIG_SCAN, transfer_.scan());
        break;
    case UiInteration::UI_DEV_SIG_SEL:
        select_camera(value.toInt());
        break;
    case UiInteration::UI_DEV_SIG_STOP:
        stop_camera(value.toString());
        break;
    case UiInteration::UI_DEV_SIG_PRODUCT_TYPE: {
        const QString name = transfer_.product_type();
        TLOG_SHOWN(hub, debug, thermiqa::debug_text("UI_DEV_SIG_PRODUCT_TYPE:", name),
            "UI_DEV_SIG_PRODUCT_TYPE: %s", name.toUtf8().constData());
        send_to_ui(UiInteration::UI_DEV_SIG_PRODUCT_TYPE, name);
        break;
    }
    case UiInteration::UI_OFFLINE_GENERATE_REPORT: {
        const QVariantMap fields = value.toMap();
        // The report's own thread makes the folder as it writes.
        report_.take_folder(fields.value(QStringLiteral("reportPath")).toString());
        TLOG_VALUES(hub, debug, "报告路径=", report_.report_path());
        remove_stale_files(report_.report_path());
        write_report(fields);
        break;
    }
    case UiInteration::UI_OFFLINE_SET_IMAGE:
        report_.set_image(value);
        break;
    case UiInteration::UI_OFFLINE_PATH: {
        const QString text = value.toString();
        if (text.isEmpty()) {
            // Answered after the check of a folder the window set just
            // before, which runs on the disk worker: the jobs end in order.
            disk_worker_.post<bool>(
                QString(), [] { return true; },
                [this](const bool&) { send_to_ui(UiInteration::UI_OFFLINE_PATH, report_.report_path()); });
        } else {
            // The window's folder from its settings: kept only where reports
            // can be written, asked on the disk worker.
            disk_worker_.post<bool>(
                tr("The disk of %1 does not answer; waiting for it").arg(text),
                [text] { return thermiqa::StagedFile::can_write_into(text); },
                [this, text](const bool& usable) {
                    if (usable) {
                        report_.take_folder(text);
                    } else {
                        TLOG(report, warn,
                            "report folder %s does not exist or cannot be written to, %s is used",
                            text.toUtf8().constData(), report_.report_path().toUtf8().constData());
                    }
                    remove_stale_files(report_.report_path());
                });
        }
        break;
    }
    default:
        break;
    }
}

void CenterModule::file_cmd_interation(UiInteration::UiSigType_e type, QVariant value)
{
    switch (type) {
    case UiInteration::UI_SIG_OPEN_FILE:
        open_picture(local_path(value.toString()));
        break;
    case UiInteration::UI_SIG_SAVE_FILE: {
        const QVariantMap map = value.toMap();
        const QString path = local_path(map.value(QStringLiteral("image_path")).toString());
        save_picture(map.value(QStringLiteral("image_data")).value<QImage>(), path);
        break;
    }
    case UiInteration::UI_SIG_OPEN_VIDEO: {
        // Asked before the player is given a file: the player would wait
        // for a FIFO on the GUI thread and cannot tell damage from a
        // missing codec.
        const QString url = value.toString();
        // A recording just stopped (the album stops the camera) is still
        // being closed: its file is whole only once the recorder has ended.
        if (recording_.is_busy() && !recording_.is_recording()) {
            QEventLoop wait;
            QTimer limit;
            limit.setSingleShot(true);
            connect(&recording_, &Recording::sig_recording_ended, &wait, &QEventLoop::quit);
            connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
            limit.start(kVideoCloseWaitMs);
            if (recording_.is_busy()) {
                wait.exec();
            }
        }
        const videocheck::Verdict verdict = videocheck::check(local_path(url));
        send_to_ui(UiInteration::UI_SIG_OPEN_VIDEO,
            QVariantMap { { QStringLiteral("path"), url },
                { QStringLiteral("accepted"), verdict != videocheck::Verdict::NotAFile },
                { QStringLiteral("damaged"), verdict == videocheck::Verdict::Damaged } });
        break;
    }
    case UiInteration::UI_SIG_PACK_TJPEG_FILE:
        pack_api_data_to_tjpeg(value.toString());
        break;
    case UiInteration::UI_SIG_IMAGE_FLIP_STATUS:
        transfer_.flip_status_set(value.toInt());
        tjpeg_packer_.set_image_mir_flip(transfer_.record().image_mir_flip);
        break;
    case UiInteration::UI_SIG_IMAGE_MIRROR_STATUS:
        transfer_.mirror_status_set(value.toInt());
        tjpeg_packer_.set_image_mir_flip(transfer_.record().image_mir_flip);
        break;
    case UiInteration::UI_SIG_IMAGE_ROTATE_ANGLE:
        transfer_.rotate_angle_set(value.toInt());
        tjpeg_packer_.set_image_rotate(transfer_.record().image_rotate);
        break;
    case UiInteration::UI_SIG_IMAGE_STATUS_RESET:
        transfer_.flip_status_set(0);
        transfer_.mirror_status_set(0);
        if (value.toInt() == 0) {
            transfer_.rotate_angle_set(0);
        }
        break;
    case UiInteration::UI_CMD_SIG_FFC_MANUAL: {
        // Busy only while another command is in flight; any other refusal
        // (no camera, the module's failure or time-out) is a failure.
        const bool busy = cmd_thread_.is_busy();
        const bool done = !busy && cmd_thread_.do_cmd(CMD_FFC_MANUAL, 0);
        if (!done) {
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, busy ? tr("FFC busy") : tr("FFC failed"));
        }
        send_to_ui(UiInteration::UI_CMD_SIG_FFC_MANUAL, done);
        break;
    }
    // The window sends no 73 (the palette is the hub's own, not read from
    // the module); one that comes anyway shares the gain switch's label: it
    // switches the gain with its value as 77 does and is answered under 73.
    case UiInteration::UI_CMD_SIG_GET_PALETTE:
    case UiInteration::UI_CMD_SIG_SET_GAIN: {
        const int gain = value.toInt();
        const bool done = cmd_thread_.do_cmd(CMD_SET_GAIN, QVariant::fromValue(static_cast<gain_e>(gain)));
        // The measurement follows the requested gain even when the module
        // refused; an opened picture keeps the gain it was taken with.
        live_gain_mode_ = static_cast<uint8_t>(gain);
        send_to_ui(type, done);
        if (!transfer_.is_file_opened()) {
            temperature_.set_gain_mode(live_gain_mode_);
            temperature_.get_correct_table();
            apply_spans();
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_GET_GAIN: {
        gain_e gain = static_cast<gain_e>(gain_state_);
        cmd_thread_.do_cmd(CMD_GET_GAIN, QVariant::fromValue(&gain));
        send_to_ui(UiInteration::UI_CMD_SIG_GET_GAIN, static_cast<int>(gain));
        break;
    }
    case UiInteration::UI_CMD_SIG_READ_SN:
        send_to_ui(type, read_text(CMD_READ_SN));
        break;
    case UiInteration::UI_CMD_SIG_READ_PN:
        send_to_ui(type, read_text(CMD_READ_PN));
        break;
    case UiInteration::UI_CMD_SIG_READ_FW_VER:
        send_to_ui(type, read_text(CMD_READ_FW_VER));
        break;
    case UiInteration::UI_CMD_SIG_READ_SENSOR_ID:
        send_to_ui(type, read_text(CMD_READ_SENSOR_ID));
        break;
    case UiInteration::UI_TEMP_SIG_SET_UNIT:
        temperature_.set_unit(value.toString());
        break;
    case UiInteration::UI_TEMP_SIG_CURVE:
        save_curve(value);
        break;
    case UiInteration::UI_CMD_SIG_SET_CSV:
        save_curve_with_toast(value);
        break;
    case UiInteration::UI_CMD_SIG_SET_PALETTE: {
        const int id = value.toInt();
        palette_selector_.set(id);
        if (!transfer_.is_streaming()) {
            transfer_.palette_set(id);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_ENABLE_COLOR_BAR: {
        const bool enable = value.toBool();
        TLOG_VALUES(hub, debug, " set color bar", enable);
        if (color_bar_.is_enabled() != enable) {
            color_bar_.set_enable(enable);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_ENABLE_ISO_COLOR: {
        const bool enable = value.toBool();
        TLOG_VALUES(hub, debug, " set iso color", enable);
        if (isotherm_color_.is_enabled() != enable) {
            isotherm_color_.set_enable(enable);
            transfer_.iso_color_enable(enable ? 1 : 0);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_COLOR_BAR_SPAN: {
        const QVariantList span = value.toList();
        const double low = span.value(0).toDouble();
        const double high = span.value(1).toDouble();
        TLOG_VALUES(hub, debug, "color bar span from", low, "to", high);
        set_color_bar_span(low, high);
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_ISO_COLOR_SPAN: {
        const QVariantList span = value.toList();
        const double low = span.value(0).toDouble();
        const double high = span.value(1).toDouble();
        TLOG_VALUES(hub, debug, "iso span from", low, "to", high);
        set_isotherm_span(low, high);
        if (!transfer_.is_streaming()) {
            transfer_.iso_color_span_set(low, high);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_TEMP_POS: {
        const QVariantMap map = value.toMap();
        temperature_.set_temp_pos(map);
        const QString key = map.isEmpty() ? QString() : map.firstKey();
        static const QStringList kAdd = { "point", "line", "rect", "arc" };
        static const QStringList kRemove = { "del_point", "del_line", "del_rect", "del_arc" };
        if (kAdd.contains(key)) {
            transfer_.add_temp_measure_shape_info(map);
        } else if (kRemove.contains(key)) {
            transfer_.remove_temp_measure_shape_info(map);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_MODE: {
        // The front end's modes 2 and 3 are the library's 3 and 2.
        static const int kLibraryMode[] = { 0, 1, 3, 2, 4, 5 };
        const int mode = value.toInt();
        if (mode < 0 || mode > 5) {
            TLOG(hub, error, "SET UNEXPECTED FUSION MODE");
            break;
        }
        fusion_mode_ = kLibraryMode[mode];
        transfer_.fusion_mode_set(fusion_mode_);
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY: {
        const float distance = value.toFloat();
        if (distance != fusion_distance_) {
            fusion_distance_ = distance;
            transfer_.fusion_disparity_set(distance);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH: {
        const int strength = value.toInt();
        if (strength != fusion_strength_) {
            fusion_strength_ = strength;
            transfer_.fusion_strength_set(strength);
        }
        break;
    }
    case UiInteration::UI_CMD_SIG_SET_PARAM_ENV: {
        const QVariantList env = value.toList();
        TLOG_VALUES(hub, debug, "UI_CMD_SIG_SET_PARAM_ENV:", env);
        const temperature_namespace::env_param_t before = live_env_;
        live_env_ = temperature_namespace::env_param_t { env.value(0).toFloat(), env.value(1).toFloat(),
            env.value(2).toFloat(), env.value(3).toFloat(), env.value(4).toFloat() };
        temperature_namespace::env_param_t measured = live_env_;
        if (transfer_.is_file_opened()) {
            // A setting the user changes while a picture is open applies to
            // the picture; the others stay as the picture holds them.
            temperature_.get_env_params(&measured);
            const auto follow = [](float& picture, float was, float now) {
                if (now != was) {
                    picture = now;
                }
            };
            follow(measured.dist, before.dist, live_env_.dist);
            follow(measured.ems, before.ems, live_env_.ems);
            follow(measured.hum, before.hum, live_env_.hum);
            follow(measured.ta, before.ta, live_env_.ta);
            follow(measured.tu, before.tu, live_env_.tu);
        }
        temperature_.set_env_params(measured.dist, measured.ems, measured.hum, measured.ta, measured.tu);
        if (transfer_.is_file_opened()) {
            tell_picture_env();
        }
        apply_spans();
        break;
    }
    default:
        break;
    }
}

void CenterModule::media_interation(UiInteration::UiSigType_e type, QVariant value)
{
    switch (type) {
    case UiInteration::UI_CAP_START:
        if (transfer_.is_streaming() && polling_frame_thread_.isRunning()) {
            // Answered by the frame step once the snapshot is written, with
            // whether it was.
            queue_snapshot(apply_mirror_rotate(value.value<QImage>()));
        } else {
            // No frame comes to take it: answered at once.
            TLOG(hub, warn, "UI_CAP_START no camera streams, no snapshot");
            send_to_ui(UiInteration::UI_CAP_START, false);
        }
        break;
    case UiInteration::UI_CAP_REMOVE: {
        const QString folder = capture_.folder();
        const QStringList names = value.toStringList();
        disk_worker_.post<bool>(
            album_waiting_notice(), [folder, names] { return Capture::remove_files_in(folder, names); },
            [this](const bool& removed) { send_to_ui(UiInteration::UI_CAP_REMOVE, removed); });
        break;
    }
    case UiInteration::UI_CAP_RENAME: {
        const QString folder = capture_.folder();
        const QVariantList names = value.toList();
        const QString old_name = names.value(0).toString();
        const QString new_name = names.value(1).toString();
        disk_worker_.post<bool>(
            album_waiting_notice(),
            [folder, old_name, new_name] { return Capture::rename_file_in(folder, old_name, new_name); },
            [this](const bool& renamed) { send_to_ui(UiInteration::UI_CAP_RENAME, renamed); });
        break;
    }
    case UiInteration::UI_CAP_OPEN_FOLDER: {
        const QString text = value.toString();
        const QString path = text == QLatin1String("record") ? temperature_.record_path() : local_path(text);
        if (!capture_.open_file(path)) {
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, tr("No program can open %1").arg(path));
        }
        break;
    }
    case UiInteration::UI_CAP_PATH:
        choose_album(local_path(value.toString()));
        break;
    case UiInteration::UI_REC_START:
        if (transfer_.is_streaming()) {
            // A stream turned by 90 or 270 degrees is recorded standing up.
            const int rotation = transfer_.record().image_rotate;
            const bool turned = rotation == ROTATE_90 || rotation == ROTATE_270;
            const int width = static_cast<int>(transfer_.width()) * kRecordScale;
            const int height = static_cast<int>(transfer_.height()) * kRecordScale;
            recording_.set_size(turned ? height : width, turned ? width : height);
            recording_.set_fps(transfer_.fps());
            recording_.set_duration(QTime(1, 0, 0));
            const bool started = recording_.set_record(true);
            // A refusal is told with its reason; the window announces only a
            // recording that started.
            if (!started) {
                send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                    tr("Recording not started: %1").arg(recording_.refusal()));
            }
            send_to_ui(UiInteration::UI_REC_START, started);
        } else {
            // No frame would come to record: answered at once.
            TLOG(hub, warn, "UI_REC_START no camera streams, no recording");
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                tr("Recording not started: %1").arg(tr("no camera streams")));
            send_to_ui(UiInteration::UI_REC_START, false);
        }
        break;
    case UiInteration::UI_REC_ONE_FRAME: {
        // A grab that is no picture still reaches the recorder, which counts
        // it as a failed write.
        const QImage grab = value.value<QImage>();
        const QImage scaled = grab.scaled(static_cast<int>(transfer_.width()) * kRecordScale,
            static_cast<int>(transfer_.height()) * kRecordScale, Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        recording_.push_frame(apply_mirror_rotate(scaled));
        break;
    }
    case UiInteration::UI_REC_STOP:
        // A running recording answers when its file is closed (its end
        // signal); with none running nothing is saved.
        if (recording_.is_busy()) {
            recording_.set_record(false);
        } else {
            send_to_ui(UiInteration::UI_REC_STOP, false);
        }
        break;
    case UiInteration::UI_REC_TIME:
        recording_.set_duration(value.toTime());
        break;
    case UiInteration::UI_REC_PATH:
        recording_.set_path(value.toString());
        break;
    default:
        break;
    }
}

void CenterModule::image_param_interation(UiInteration::UiSigType_e type, QVariant value)
{
    switch (type) {
    case UiInteration::UI_IM_SHARPNESS_SET:
        send_to_ui(UiInteration::UI_IM_SHARPNESS_SET,
            image_processor_.set_sharpness(static_cast<unsigned>(value.toInt())));
        break;
    case UiInteration::UI_IM_SHARPNESS_GET:
        send_to_ui(UiInteration::UI_IM_SHARPNESS_GET, image_processor_.get_sharpness());
        break;
    case UiInteration::UI_IM_CONTRAST_SET:
        send_to_ui(UiInteration::UI_IM_CONTRAST_SET,
            image_processor_.set_contrast(static_cast<unsigned>(value.toInt())));
        break;
    case UiInteration::UI_IM_CONTRAST_GET:
        send_to_ui(UiInteration::UI_IM_CONTRAST_GET, image_processor_.get_contrast());
        break;
    default:
        break;
    }
}

QString CenterModule::album_waiting_notice() const
{
    return tr("The disk of %1 does not answer; waiting for it").arg(capture_.folder());
}

void CenterModule::choose_album(const QString& folder)
{
    const QString current = capture_.folder();
    if (folder.isEmpty()) {
        disk_worker_.post<QString>(
            album_waiting_notice(), [current] { return Capture::album_path_of(current); },
            [this](const QString& album) { send_to_ui(UiInteration::UI_CAP_PATH, album); });
        return;
    }
    // The folder is asked on the disk worker; the album takes it once the
    // answer is back.
    enum class Verdict { Taken, Missing, Unwritable };
    struct check_t
    {
        Verdict verdict = Verdict::Taken;
        bool default_usable = false;
        QString default_album;
        QString kept;
    };
    disk_worker_.post<check_t>(
        tr("The disk of %1 does not answer; waiting for it").arg(folder),
        [folder, current] {
            check_t check;
            // A folder that cannot take a file (a read-only disk, one such
            // as /proc/self) would fail every snapshot and recording: the
            // album keeps the folder it has, and the page shows that one.
            // A folder on a drive that is not there (a card's
            // "/media/<card>/DCIM") is not made on the system disk, where
            // the pictures would hide once the card is mounted over it: the
            // default album takes them, and the user is told.
            if (!thermiqa::StagedFile::make_folder(folder)) {
                check.verdict = Verdict::Missing;
                check.default_album = QDir(Capture::default_album()).absolutePath();
                check.default_usable = thermiqa::StagedFile::make_folder(check.default_album)
                    && thermiqa::StagedFile::can_write_into(check.default_album);
                if (!check.default_usable) {
                    check.kept = Capture::album_path_of(current);
                }
            } else if (!thermiqa::StagedFile::can_write_into(folder)) {
                check.verdict = Verdict::Unwritable;
                check.kept = Capture::album_path_of(current);
            }
            return check;
        },
        [this, folder](const check_t& check) {
            switch (check.verdict) {
            case Verdict::Missing: {
                const QString used = check.default_usable ? check.default_album : check.kept;
                TLOG(hub, warn, "album folder %s is not there, %s is used", folder.toUtf8().constData(),
                    used.toUtf8().constData());
                if (check.default_usable) {
                    capture_.set_folder(check.default_album);
                    recording_.set_path(check.default_album);
                    remove_stale_files(check.default_album);
                }
                send_to_ui(UiInteration::UI_CAP_PATH, used);
                send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                    tr("The album folder %1 is not there (is its drive connected?); %2 is used")
                        .arg(folder, used));
                break;
            }
            case Verdict::Unwritable:
                TLOG(hub, warn, "album folder %s does not exist or cannot be written to, %s is used",
                    folder.toUtf8().constData(), check.kept.toUtf8().constData());
                send_to_ui(UiInteration::UI_CAP_PATH, check.kept);
                send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                    tr("The album folder %1 cannot be written to; %2 is used").arg(folder, check.kept));
                break;
            case Verdict::Taken:
                capture_.set_folder(folder);
                recording_.set_path(folder);
                remove_stale_files(QDir(folder).absolutePath());
                break;
            }
        });
}

void CenterModule::quit_once_written(const std::function<void()>& quit)
{
    if (disk_worker_.pending() == 0) {
        quit();
        return;
    }
    if (quit_waiting_) {
        // Asked again while waiting: the user leaves what is not written.
        TLOG(
            hub, warn, "CenterModule quits while %d file writes wait for their disk", disk_worker_.pending());
        disk_worker_.drop_waiting();
        quit_waiting_ = nullptr;
        quit();
        return;
    }
    quit_waiting_ = quit;
    // The last files (the curves saved at closing) are usually written at
    // once: the user hears of the wait only when it lasts.
    QTimer::singleShot(kQuitNoticeMs, this, [this] {
        if (quit_waiting_) {
            TLOG(hub, info, "CenterModule waits for %d file writes before it quits", disk_worker_.pending());
            send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
                tr("Files are still being written to a disk that does not answer; the program ends once "
                   "they are written. Close it again to quit without them."));
        }
    });
}

bool CenterModule::disk_writes_ended(int timeout_ms)
{
    return disk_worker_.wait_until_idle(timeout_ms);
}

void CenterModule::write_report(const QVariantMap& fields)
{
    // The request, the grab and the folder as they are now: the thread
    // reads nothing of the hub.
    const QImage image = report_.image();
    const QString folder = report_.report_path();
    report_writer_.start([this, fields, image, folder] {
        const QString path = Report::write_report(fields, image, folder);
        // The hub waits for this thread before it goes, so it is there.
        QMetaObject::invokeMethod(
            this, [this, path] { report_finished(path); }, Qt::QueuedConnection);
    });
}

void CenterModule::report_finished(const QString& path)
{
    if (path.isEmpty()) {
        send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, tr("Report save failed"));
        return;
    }
    report_.report_written(path);
    // Where the report went, so that it can be found again.
    send_to_ui(UiInteration::UI_SIG_COMMON_TOAST,
        tr("Report saved to %1").arg(QDir::toNativeSeparators(report_.last_report())));
}
