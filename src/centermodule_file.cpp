// The hub's picture files: opening a saved picture as the source and saving
// a grab with the source's radiometric record.
#include "centermodule.h"

#include "logger.h"
#include "stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The isotherm and colour-bar span (℃) an opened picture starts with.
constexpr double kOpenedSpanLow = -10.0;
constexpr double kOpenedSpanHigh = 200.0;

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

bool CenterModule::pack_picture(const QImage& image, const QString& path, QByteArray* packed, QString* error)
{
    if (path.isEmpty()) {
        TLOG(hub, error, "CenterModule::save_picture no path");
        *error = tr("no file name was given");
        return false;
    }
    // The grab and the record are put together in memory and written once,
    // staged beside the target, which they replace only once both are on
    // the disk: a refused pack or a failed write never costs the
    // radiometric data of the file there. A picture without its record
    // cannot be measured or opened again: a refused pack writes nothing.
    QByteArray jpeg;
    QString why;
    if (!Capture::encode_jpeg(image, &jpeg, &why)) {
        TLOG(hub, error, "CenterModule::save_picture %s: %s", path.toUtf8().constData(),
            why.toUtf8().constData());
        *error = why;
        return false;
    }
    if (const int status = pack_record_into(jpeg, packed); status != 0) {
        TLOG(hub, error, "CenterModule::save_picture pack failed (%d), %s not written", status,
            path.toUtf8().constData());
        *error = tr("the temperature data cannot be stored in the picture");
        return false;
    }
    return true;
}

void CenterModule::save_picture(const QImage& image, const QString& path)
{
    // One text: what a saved picture could not keep belongs to the answer,
    // not to a notice after it.
    const auto tell = [this, path](bool saved, const QString& error, const QStringList& unstored) {
        QString text = saved ? tr("Picture saved to %1").arg(QFileInfo(path).absoluteFilePath())
                             : tr("Picture save failed: %1").arg(error);
        const QString note = saved ? unstored_note(unstored) : QString();
        if (!note.isEmpty()) {
            text += QLatin1Char('\n') + note;
        }
        send_to_ui(UiInteration::UI_SIG_COMMON_TOAST, text);
    };
    QByteArray packed;
    QString error;
    if (!pack_picture(image, path, &packed, &error)) {
        tell(false, error, QStringList());
        return;
    }
    // The picture is made here, with the environment in use; the disk
    // worker writes it in place of the file chosen (that is what Save and
    // Save as are for).
    const QStringList unstored = unstored_environment();
    struct written_t
    {
        bool written = false;
        QString error;
    };
    disk_worker_.post<written_t>(
        tr("The disk of %1 does not answer; waiting for it").arg(QFileInfo(path).absolutePath()),
        [path, packed] {
            written_t outcome;
            outcome.written = Capture::write_file(path, packed, &outcome.error);
            if (!outcome.written) {
                TLOG(hub, error, "CenterModule::save_picture cannot write %s: %s", path.toUtf8().constData(),
                    outcome.error.toUtf8().constData());
            }
            return outcome;
        },
        [tell, unstored](const written_t& outcome) { tell(outcome.written, outcome.error, unstored); });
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
    // What a killed recording left, only where the recorder writes and only
    // what its own marker names: a user's copy of a video, cut short or
    // not, is never taken for a stub.
    const bool recorder_folder = absolute == QDir(recording_.path()).absolutePath();
    disk_worker_.post<bool>(
        tr("The disk of %1 does not answer; waiting for it").arg(absolute),
        [absolute, recorder_folder] {
            // Only what the program writes under its own staging prefix, and
            // none that a write still holds: a finished file, whatever its
            // name, is the user's.
            for (const QString& path : thermiqa::StagedFile::remove_leftovers(absolute)) {
                TLOG(hub, info, "CenterModule removed the half-written file %s", path.toUtf8().constData());
            }
            if (recorder_folder) {
                for (const QString& path :
                    thermiqa::StagedFile::remove_leftovers(absolute + QStringLiteral("/thumbnail"))) {
                    TLOG(hub, info, "CenterModule removed the half-written file %s",
                        path.toUtf8().constData());
                }
                for (const QString& path : Recording::remove_unfinished(absolute)) {
                    TLOG(hub, info, "CenterModule removed the recording without a picture %s",
                        path.toUtf8().constData());
                }
            }
            return true;
        },
        [](const bool&) {});
}
