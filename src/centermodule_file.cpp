// The hub's picture files: opening a saved picture as the source and saving
// a grab with the source's radiometric record.
#include "centermodule.h"

#include "logger.h"
#include "stagedfile.h"
#include "videocheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// The isotherm and colour-bar span (℃) an opened picture starts with.
constexpr double kOpenedSpanLow = -10.0;
constexpr double kOpenedSpanHigh = 200.0;
// A recording's file up to this size is looked at for a picture at a
// clean-up; one killed in its first second holds only its header (under a
// kilobyte). A larger file is no such stub and is left as it is.
constexpr qint64 kRecordingStubMaxBytes = 1024 * 1024;

} // namespace

void CenterModule::open_picture(const QString& path)
{
    // The file is read and checked first: one that cannot be opened leaves
    // the source that runs (camera or picture) as it is.
    if (!transfer_.prepare_file(path)) {
        send_to_ui(UiInteration::UI_SIG_OPEN_FILE, false);
        return;
    }
    // The picture comes after a camera chosen while the one before was busy:
    // that camera is not opened later over it.
    pending_selection_ = -1;
    preview_stop();
    transfer_.iso_color_enable(0);
    if (!transfer_.open_prepared_file()) {
        send_to_ui(UiInteration::UI_SIG_OPEN_FILE, false);
        return;
    }
    // Every picture starts from the same state, whatever the one before was
    // left with: isotherm and colour bar over -10..200 ℃, and the fused
    // renderer's temperature window the same and on, so IR, MIX and SPO
    // agree with the picture shown and with the colour bar page.
    transfer_.iso_color_enable(1);
    transfer_.iso_color_span_set(kOpenedSpanLow, kOpenedSpanHigh);
    use_picture_measurement();
    send_file_shapes();
    set_isotherm_span(kOpenedSpanLow, kOpenedSpanHigh);
    set_color_bar_span(kOpenedSpanLow, kOpenedSpanHigh);
    isotherm_color_.init(static_cast<int>(transfer_.width()), static_cast<int>(transfer_.height()));
    color_bar_.init(static_cast<int>(transfer_.width()), static_cast<int>(transfer_.height()));
    isotherm_color_.set_enable(true);
    color_bar_.set_enable(true);
    send_image_state_ = true;
    send_to_ui(UiInteration::UI_SIG_OPEN_FILE, true);

    preview_start();
    const Tjpeg_AllData_t& record = transfer_.record();
    palette_selector_.set(record.image_cur_color);
    transfer_.iso_color_enable(1);
    if (record.ir.data_size > 0 && record.vl.data_size > 0) {
        send_to_ui(UiInteration::UI_OFFLINE_VL_EN, true);
        // The sliders show what the fused picture was rendered with; a press
        // that sends the same values again renders nothing new.
        fusion_distance_ = transfer_.fusion_distance();
        fusion_strength_ = transfer_.fusion_strength_percent();
        send_to_ui(UiInteration::UI_SIG_SET_DUAL_DISP, fusion_distance_);
        send_to_ui(UiInteration::UI_SIG_SET_DUAL_STRENGTH, fusion_strength_);
    } else {
        send_to_ui(UiInteration::UI_OFFLINE_VL_EN, false);
    }
    tell_picture_env();
}

bool CenterModule::save_picture(const QImage& image, const QString& path)
{
    if (path.isEmpty()) {
        TLOG(hub, error, "CenterModule::save_picture no path");
        return false;
    }
    // The grab and the record go into a file of their own beside the target,
    // which replaces the target only once both are in: a refused pack or a
    // failed write never costs the radiometric data of the file there.
    const QFileInfo target(path);
    QTemporaryFile staging(target.absolutePath() + QLatin1Char('/') + thermiqa::StagedFile::kStagingPrefix
        + QStringLiteral("XXXXXX.jpg"));
    if (!staging.open()) {
        TLOG(hub, error, "CenterModule::save_picture cannot write into %s",
            target.absolutePath().toUtf8().constData());
        return false;
    }
    staging.close();
    if (!capture_.save_image(image, staging.fileName())) {
        return false;
    }
    // A picture without its record cannot be measured or opened again: a
    // refused pack writes nothing (the staging file goes with `staging`),
    // whether a file of that name is there or not.
    if (const int packed = pack_record_to_file(staging.fileName()); packed != 0) {
        TLOG(hub, error, "CenterModule::save_picture pack failed (%d), %s not written", packed,
            path.toUtf8().constData());
        return false;
    }
    // A file replaced keeps its permissions; a new one is readable by all.
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(path)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(staging.fileName(), permissions);
    // POSIX rename replaces the target in one step.
    if (std::rename(QFile::encodeName(staging.fileName()).constData(), QFile::encodeName(path).constData())
        != 0) {
        TLOG(hub, error, "CenterModule::save_picture cannot replace %s", path.toUtf8().constData());
        return false;
    }
    staging.setAutoRemove(false);
    return true;
}

void CenterModule::remove_stale_files(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    // A recording that runs or closes writes into its folder (the video,
    // and at its end a copy under the staging prefix): the folder is
    // cleaned when it is named the next time.
    if (folder.isEmpty() || cleaned_folders_.contains(absolute) || recording_.is_busy()) {
        return;
    }
    cleaned_folders_.insert(absolute);
    // Only what the program writes under its own staging prefix, and none
    // that a write still holds: a finished file, whatever its name, is the
    // user's.
    const QDir dir(absolute);
    const QString pattern = thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*');
    for (const QString& name : dir.entryList({ pattern }, QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (thermiqa::StagedFile::is_leftover(path) && QFile::remove(path)) {
            TLOG(hub, info, "CenterModule removed the half-written file %s", path.toUtf8().constData());
        }
    }
    // A recording killed before its first frames reached the disk leaves a
    // header without a picture: a video under the recorder's own name that
    // no player can show. A link of that name is the user's, and what it
    // points to may lie outside the folder.
    static const QRegularExpression recording_name(QStringLiteral("^Rec_\\d{8}_\\d{6}_\\d{3}\\.mp4$"));
    for (const QFileInfo& video :
        dir.entryInfoList({ QStringLiteral("Rec_*.mp4") }, QDir::Files | QDir::NoSymLinks)) {
        if (!recording_name.match(video.fileName()).hasMatch() || video.size() > kRecordingStubMaxBytes
            || videocheck::check(video.absoluteFilePath()) != videocheck::Verdict::Damaged) {
            continue;
        }
        if (QFile::remove(video.absoluteFilePath())) {
            TLOG(hub, info, "CenterModule removed the recording without a picture %s",
                video.absoluteFilePath().toUtf8().constData());
            QFile::remove(dir.filePath(Capture::thumbnail_name(video.fileName())));
        }
    }
}
