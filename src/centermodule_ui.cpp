// The hub's message handlers: every front-end message passes the dispatcher
// and is served by at most one handler.
#include "centermodule.h"

#include "launcher.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QUrl>

namespace {

const char* const kUserManual = "user_manual.pdf";
const char* const kCodecInstaller = "./drivers/codec/K-Lite_Codec_Pack_1755_Basic.exe";

} // namespace

void CenterModule::slot_recieve_from_ui_interation(UiInteration::UiSigType_e type, QVariant value)
{
    qDebug() << "slot_recieve_from_ui_interation:" << static_cast<int>(type) << "," << value;
    dev_interation(type, value);
}

void CenterModule::qml_init(QQmlApplicationEngine* engine)
{
    qDebug() << "qml_init";
    engine_ = engine;
    send_to_ui(UiInteration::UI_SYS_SIG_SWITCH_LANG, resources_.get_language());
}

void CenterModule::upgrade_progress(QVariant progress)
{
    send_to_ui(UiInteration::UI_SYS_SIG_UPGRADE, progress);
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
        qDebug() << "close all";
        QCoreApplication::quit();
        break;
    case UiInteration::UI_SYS_SIG_SWITCH_LANG: {
        const QString language = value.toString();
        ini_settings_.set_value(QStringLiteral("Lang"), QStringLiteral("CurLanguage"), language);
        resources_.load_language();
        if (engine_) {
            engine_->retranslate();
        }
        qDebug() << "switch language to" << language;
        // The new copy gets the arguments this one was started with (not
        // the program path a second time).
        platform::launcher().start_detached(QCoreApplication::applicationFilePath(),
                                            QCoreApplication::arguments().mid(1));
        QCoreApplication::exit(0);
        break;
    }
    case UiInteration::UI_SYS_SIG_USER_MANUAL: {
        const QString manual = QString::fromLatin1(kUserManual);
        if (!QFile::exists(manual)) {
            QFile::copy(QStringLiteral(":/user_manual.pdf"), manual);
            // Resource files copy read-only; the user may want to replace it.
            QFile::setPermissions(manual, QFile::permissions(manual) | QFileDevice::WriteOwner);
        }
        platform::launcher().open_url(QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath()));
        break;
    }
    case UiInteration::UI_SYS_SIG_INSTALL_CODEC:
        qDebug() << "UI_SYS_SIG_INSTALL_CODEC install codec:" << kCodecInstaller;
        LOG("debug", "UI_SYS_SIG_INSTALL_CODEC install codec: %s", kCodecInstaller);
        platform::launcher().start_detached(QString::fromLatin1(kCodecInstaller), QStringList());
        break;
    case UiInteration::UI_DEV_SIG_SCAN:
        send_to_ui(UiInteration::UI_DEV_SIG_SCAN, transfer_.scan());
        break;
    case UiInteration::UI_DEV_SIG_PRODUCT_TYPE: {
        const QString name = transfer_.product_type();
        qDebug() << "UI_DEV_SIG_PRODUCT_TYPE:" << name;
        LOG("debug", "UI_DEV_SIG_PRODUCT_TYPE: %s", name.toUtf8().constData());
        send_to_ui(UiInteration::UI_DEV_SIG_PRODUCT_TYPE, name);
        break;
    }
    default:
        break;
    }
}
