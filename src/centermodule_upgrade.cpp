// Application and firmware upgrades: the downloads the front end asks for,
// and what is done with a download once it has ended.
#include "centermodule.h"

#include "cmdtype.h"
#include "launcher.h"
#include "logger.h"
#include "signatureverifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// On this platform the installer is a self-contained shell installer.
const char* const kInstallerFile = "./setup.run";
const char* const kFirmwareFile = "./fw.bin";

// A downloaded file that may be used: complete, verified, not cancelled.
bool usable_download(const HttpManager& manager, const QString& file_name)
{
    const QFileInfo info(file_name);
    return manager.last_download_ok() && info.isFile() && info.size() > 0;
}

// The end of an upgrade for the window: whether it went through, that the
// user cancelled it, or why it failed in the user's words.
QVariantMap download_result(bool ok, bool cancelled = false, const QString& reason = QString())
{
    QVariantMap result;
    result.insert(QStringLiteral("result"), ok);
    if (cancelled) {
        result.insert(QStringLiteral("cancelled"), true);
    }
    if (!ok && !reason.isEmpty()) {
        result.insert(QStringLiteral("reason"), reason);
    }
    return result;
}

// Why a download that ended cannot be used.
QString unusable_reason(const HttpManager& manager)
{
    const QString reason = manager.last_failure();
    return reason.isEmpty() ? CenterModule::tr("the download is incomplete") : reason;
}

} // namespace

void CenterModule::init_upgrades()
{
    connect(&http_manager_, &HttpManager::sig_download_process, this, &CenterModule::upgrade_progress);
    // The release key may be replaced by a setting (base64 of the 32 raw
    // bytes of an Ed25519 public key).
    const QByteArray configured = QByteArray::fromBase64(
        ini_settings_.common_value(QStringLiteral("Upgrade"), QStringLiteral("public_key")).toByteArray());
    if (!configured.isEmpty()) {
        if (configured.size() == signature_verifier::kPublicKeyBytes) {
            http_manager_.set_public_key(configured);
        } else {
            TLOG(upgrade, error,
                "CenterModule upgrade key setting is not an Ed25519 public key; the built-in key is used");
        }
    }
}

void CenterModule::start_app_upgrade(const QVariant& value)
{
    const QString url = value.toString();
    TLOG_SHOWN(upgrade, debug, thermiqa::debug_text("UI_SYS_SIG_UPGRADE:", url), "UI_SYS_SIG_UPGRADE: %s",
        url.toUtf8().constData());
    // An empty address is the page's Cancel: the application download under
    // way stops and is never used. A firmware download is not its to stop.
    if (url.isEmpty()) {
        if (download_ == Download::Application) {
            http_manager_.cancel_download();
        } else {
            TLOG(upgrade, info, "UI_SYS_SIG_UPGRADE cancel: no application download is under way");
        }
        return;
    }
    if (http_manager_.is_downloading()) {
        TLOG(upgrade, error, "UI_SYS_SIG_UPGRADE refused: a download is under way");
        send_to_ui(UiInteration::UI_SYS_SIG_UPGRADE,
            download_result(false, false, tr("another download is under way")));
        return;
    }
    download_ = Download::Application;
    connect(&http_manager_, &HttpManager::sig_finished, this, &CenterModule::upgrage, Qt::UniqueConnection);
    http_manager_.download_file(url, QString::fromLatin1(kInstallerFile));
}

void CenterModule::start_firmware_upgrade(const QVariant& value)
{
    const QString url = value.toString();
    // The page's Cancel: stops a download under way; a flash that already
    // runs cannot be stopped and still answers when it ends.
    if (url.isEmpty()) {
        if (download_ == Download::Firmware) {
            http_manager_.cancel_download();
        } else {
            TLOG(upgrade, info, "UI_CMD_SIG_FW_UPGRADE cancel: no firmware download is under way");
        }
        return;
    }
    if (http_manager_.is_downloading() || cmd_thread_.is_busy()) {
        TLOG(upgrade, error, "UI_CMD_SIG_FW_UPGRADE refused: a download or a command is under way");
        send_to_ui(UiInteration::UI_CMD_SIG_FW_UPGRADE,
            download_result(false, false,
                http_manager_.is_downloading() ? tr("another download is under way")
                                               : tr("the camera is busy with a command")));
        return;
    }
    paused_for_firmware_ = transfer_.is_streaming();
    preview_stop();
    transfer_.stream_stop();
    TLOG_SHOWN(upgrade, debug, thermiqa::debug_text("UI_CMD_SIG_FW_UPGRADE:", url),
        "UI_CMD_SIG_FW_UPGRADE: %s", url.toUtf8().constData());
    download_ = Download::Firmware;
    connect(&http_manager_, &HttpManager::sig_finished, this, &CenterModule::upgrage_firmware,
        Qt::UniqueConnection);
    http_manager_.download_file(url, QString::fromLatin1(kFirmwareFile));
}

void CenterModule::upgrage(QString file_name)
{
    TLOG(upgrade, debug, "CenterModule::upgrage software");
    disconnect(&http_manager_, &HttpManager::sig_finished, this, &CenterModule::upgrage);
    download_ = Download::None;
    // The user's Cancel is no failure: the window learns that it ended so.
    if (http_manager_.last_download_cancelled()) {
        TLOG(upgrade, info, "CenterModule::upgrage the download of %s was cancelled",
            file_name.toUtf8().constData());
        send_to_ui(UiInteration::UI_SYS_SIG_UPGRADE, download_result(false, true));
        return;
    }
    if (!usable_download(http_manager_, file_name)) {
        TLOG(upgrade, error, "CenterModule::upgrage the download of %s cannot be used",
            file_name.toUtf8().constData());
        send_to_ui(
            UiInteration::UI_SYS_SIG_UPGRADE, download_result(false, false, unusable_reason(http_manager_)));
        return;
    }
    QFile::setPermissions(
        file_name, QFile::permissions(file_name) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    delay_ms(1000);
    const bool started = platform::launcher().start_detached(file_name, QStringList());
    if (!started) {
        TLOG(upgrade, error, "CenterModule::upgrage cannot start %s", file_name.toUtf8().constData());
    }
    send_to_ui(UiInteration::UI_SYS_SIG_UPGRADE,
        download_result(started, false, tr("the installer cannot be started")));
}

void CenterModule::upgrage_firmware(QString file_name)
{
    TLOG(upgrade, debug, "CenterModule::upgrage_firmware");
    disconnect(&http_manager_, &HttpManager::sig_finished, this, &CenterModule::upgrage_firmware);
    download_ = Download::None;
    // A cancelled download gets no answer: the window that cancelled it has
    // already gone back to its offer, and a "false" would read as a failed
    // flash.
    if (http_manager_.last_download_cancelled()) {
        TLOG(upgrade, info, "CenterModule::upgrage_firmware the download of %s was cancelled",
            file_name.toUtf8().constData());
        end_firmware_pause(false);
        return;
    }
    bool flashed = false;
    QString reason;
    if (usable_download(http_manager_, file_name)) {
        flashed = cmd_thread_.do_cmd(CMD_FW_UPGRADE, file_name);
        if (!flashed) {
            TLOG(upgrade, error, "CenterModule::upgrage_firmware error");
            reason = tr("the camera did not take the firmware");
        }
        // A flash that outlasted its wait is still writing the module: the
        // result goes out only once it has really ended.
        if (cmd_thread_.is_busy()) {
            QEventLoop loop;
            QTimer poll;
            connect(&poll, &QTimer::timeout, &loop, [&]() {
                if (!cmd_thread_.is_busy()) {
                    loop.quit();
                }
            });
            poll.start(100);
            // exec() also returns when the application is quitting.
            loop.exec();
        }
    } else {
        TLOG(upgrade, error, "CenterModule::upgrage_firmware the download of %s cannot be used",
            file_name.toUtf8().constData());
        reason = unusable_reason(http_manager_);
    }
    // One reply per firmware upgrade, carrying whether the module took it
    // and, where it did not, why.
    send_to_ui(UiInteration::UI_CMD_SIG_FW_UPGRADE, download_result(flashed, false, reason));
    end_firmware_pause(flashed);
}

void CenterModule::end_firmware_pause(bool flashed)
{
    if (!paused_for_firmware_) {
        return;
    }
    paused_for_firmware_ = false;
    // Meanwhile the camera may have been stopped, replaced or given way to
    // an opened file: then there is no stream of its to resume.
    if (!transfer_.is_connected() || transfer_.is_streaming() || transfer_.is_file_opened()) {
        return;
    }
    if (flashed) {
        TLOG(upgrade, info, "CenterModule::upgrage_firmware the module restarts, the camera is stopped");
        release_camera();
        send_to_ui(UiInteration::UI_DEV_SIG_STOP, true);
        return;
    }
    if (!transfer_.stream_start()) {
        TLOG(upgrade, error,
            "CenterModule::upgrage_firmware the stream does not start again, the camera is stopped");
        release_camera();
        send_to_ui(UiInteration::UI_DEV_SIG_STOP, true);
        return;
    }
    TLOG(upgrade, info, "CenterModule::upgrage_firmware the module is unchanged, its stream runs again");
    // The preview starts as a new one does; the palette the user chose stays.
    const int palette = static_cast<int>(palette_selector_.get());
    preview_start();
    palette_selector_.set(palette);
    cmd_thread_.set_handle(&transfer_, cmd_handle_.get());
}
