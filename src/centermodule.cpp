#include "centermodule.h"

#include "logger.h"
#include "showimage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

CenterModule::CenterModule()
{
    Logger::instance().use_rotating_file(
        5242880, 3, QStringLiteral("logs/rotating-log.txt"), QStringLiteral("rotate"));
    TLOG(hub, debug, "init application");

    connect(&ui_interation_, &UiInteration::sig_from_ui_to_center, this,
        &CenterModule::slot_recieve_from_ui_interation);
    connect(this, &CenterModule::sig_to_ui_interation, &ui_interation_, &UiInteration::slot_to_ui_interation);
    // A camera chosen while the previous one was still busy with a command.
    connect(&transfer_, &Transfer::sig_device_released, this, [this] {
        const int index = pending_selection_;
        pending_selection_ = -1;
        if (index >= 0) {
            select_camera(index);
        }
    });
    // Emitted on the frame thread, served here: a camera that stopped
    // delivering is stopped and the user is told.
    connect(&polling_frame_thread_, &PollingFrameThread::sig_get_frames_fail, this,
        &CenterModule::frames_stopped, Qt::QueuedConnection);
    // The recording's thumbnail and the clean-up at its end go to the disk
    // worker, in turn with the album's other writes; the end is answered
    // when its clean-up has run.
    recording_.set_disk_jobs([this](std::function<void()> work, std::function<void()> answer) {
        disk_worker_.post<bool>(
            QString(),
            [work = std::move(work)] {
                work();
                return true;
            },
            [answer = std::move(answer)](const bool&) { answer(); });
    });
    // The user hears of a recording that broke off, with its cause and what
    // of it was saved; its stop is no success.
    connect(&recording_, &Recording::sig_recording_lost, this,
        [this](const QString& why) { send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, why); });
    // Every recording's end is answered as its stop, once the file is
    // closed: saved only when the whole video is in it. A recording that
    // failed by itself ends the window's indicator this way too.
    connect(&recording_, &Recording::sig_recording_ended, this,
        [this](bool saved) { send_to_ui(UiInteration::UI_REC_STOP, saved); });

    // A write that waits for its disk is told once; its answer comes when
    // it ends.
    connect(&disk_worker_, &DiskWorker::sig_not_answering, this,
        [this](const QString& notice) { send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, notice); });
    // A quit that waited for the last writes.
    connect(&disk_worker_, &DiskWorker::sig_idle, this, [this] {
        if (quit_waiting_) {
            const std::function<void()> quit = std::move(quit_waiting_);
            quit_waiting_ = nullptr;
            quit();
        }
    });

    report_writer_.setMaxThreadCount(1);
    // Half-written files of a run that was killed, in the default folders
    // and the curve folder; folders the window names later are cleaned when
    // named.
    remove_stale_files(capture_.folder());
    remove_stale_files(report_.report_path());
    remove_stale_files(temperature_.record_path());

    send_image_state_ = true;
    fusion_mode_ = 1;
    resources_.load_language();
    cmd_thread_.start(QThread::InheritPriority);
    init_upgrades();

    display_image_ = new ShowImage;
    thumbnail_image_ = new ShowImage;
    thumbnail_video_image_ = new ShowImage;
    pip_image_ = new ShowImage;
}

CenterModule::~CenterModule()
{
    // A report being written finishes first; its answer is not sent.
    report_writer_.waitForDone();
    // The frame thread ends before anything it reads from or writes into goes.
    if (polling_frame_thread_.isRunning()) {
        disconnect(&polling_frame_thread_, &PollingFrameThread::sig_one_frame_got, this, nullptr);
        polling_frame_thread_.set_running(false);
        polling_frame_thread_.quit();
        polling_frame_thread_.wait();
    }

    delete display_image_;
    delete thumbnail_image_;
    delete thumbnail_video_image_;
    delete pip_image_;
    display_image_ = thumbnail_image_ = thumbnail_video_image_ = pip_image_ = nullptr;

    TLOG(hub, debug, "destruct application");
}

void CenterModule::send_to_ui(UiInteration::UiSigType_e type, const QVariant& value)
{
    ui_interation_.slot_to_ui_interation(type, value);
    // A heavy step tells its end with a toast or, for an opened picture,
    // with its outcome: what it freed goes back to the system.
    if (type == UiInteration::UI_SIG_COMMON_TOAST || type == UiInteration::UI_SIG_OPEN_FILE) {
        player_memory_.step_ended();
    }
}

UiInteration* CenterModule::get_ui_interation()
{
    return &ui_interation_;
}

void CenterModule::delay_ms(int milliseconds)
{
    QElapsedTimer timer; // monotonic: midnight or a clock change do not shorten the wait
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        // processEvents returns at once when nothing is pending; do not spin.
        QThread::msleep(1);
    }
}
