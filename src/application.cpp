#include "application.h"
#include "albummodel.h"
#include "albumthumbnails.h"

#include "centermodule.h"
#include "constants.h"
#include "crashdump.h"
#include "imageprovider.h"
#include "inisettings.h"
#include "launcher.h"
#include "logger.h"
#include "openglrender.h"
#include "programversion.h"
#include "screenmetrics.h"
#include "showimage.h"
#include "uiinteration.h"
#include "versionrequest.h"
#include "videoencoder.h"
#include "windowplace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace thermiqa {
namespace {

// The window's own settings file: named here only, and given to the
// window's Settings elements as WindowSettings.file.
const char* const kWindowSettingsFile = "./ui_settings.ini";
// How long the end of the program waits for a file write that runs.
constexpr int kLastWriteWaitMs = 3000;

QUrl g_main_url;
bool g_restart_pending = false;
QStringList g_restart_arguments;

} // namespace

void request_restart(const QStringList& arguments)
{
    g_restart_pending = true;
    g_restart_arguments = arguments;
}

bool restart_pending()
{
    return g_restart_pending;
}

bool start_pending_restart()
{
    if (!g_restart_pending) {
        return false;
    }
    g_restart_pending = false;
    return platform::launcher().start_detached(QCoreApplication::applicationFilePath(), g_restart_arguments);
}

void main_object_created(QObject* object, const QUrl& url)
{
    if (!object && url == g_main_url) {
        QCoreApplication::exit(-1);
    }
}

double screen_scale_ratio()
{
    const platform::ScreenMetrics metrics = platform::read_screen_metrics();
    TLOG_VALUES(app, info, "screenW =", metrics.logical_width, "screenH=", metrics.logical_height);
    TLOG_VALUES(app, info, "width=", metrics.physical_width, "height=", metrics.physical_height);
    if (metrics.logical_width <= 0 || metrics.physical_width <= 0) {
        return 1.0;
    }
    return static_cast<double>(metrics.physical_width) / static_cast<double>(metrics.logical_width);
}

void register_qml_types()
{
    // main.qml shows and checks this version as Qt.application.version.
    QCoreApplication::setApplicationVersion(QStringLiteral(THERMIQA_PROGRAM_VERSION));
    qmlRegisterType<UiInteration>("ui_interation_type", 1, 0, "UiInteration");
    qRegisterMetaType<UiInteration::UiSigType_e>("UiInteration:UiSigType_e");
    qmlRegisterType<OpenGlRender>("OpenGlRender", 1, 0, "OpenGlRender");
    qRegisterMetaType<OpenGlRender::Direction_e>("OpenGlRender:Direction_e");
    qmlRegisterType<VersionRequest>("version_request_type", 1, 0, "VersionRequest");
    qmlRegisterType<AlbumModel>("album_model_type", 1, 0, "AlbumModel");
    qmlRegisterSingletonType<WindowPlace>("window_place_type", 1, 0, "WindowPlace",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new WindowPlace; });
    qmlRegisterSingletonType("window_settings_type", 1, 0, "WindowSettings", [](QQmlEngine*, QJSEngine* js) {
        QJSValue settings = js->newObject();
        settings.setProperty(QStringLiteral("file"), QString::fromLatin1(kWindowSettingsFile));
        return settings;
    });
    // The common store beside the program (the version service's address),
    // which the core and the upgrade windows share: named by IniSettings only.
    qmlRegisterSingletonType("common_settings_type", 1, 0, "CommonSettings", [](QQmlEngine*, QJSEngine* js) {
        QJSValue settings = js->newObject();
        settings.setProperty(QStringLiteral("file"), QString::fromLatin1(IniSettings::kCommonFile));
        return settings;
    });
}

void publish_to_qml(QQmlApplicationEngine& engine, CenterModule& hub)
{
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("display_area_provider"), hub.display_image());
    context->setContextProperty(QStringLiteral("thumbnail_area_provider"), hub.thumbnail_image());
    context->setContextProperty(QStringLiteral("thumbnail_video_provider"), hub.thumbnail_video_image());
    context->setContextProperty(QStringLiteral("picture_in_picture_provider"), hub.pip_image());
    engine.addImageProvider(QStringLiteral("DisplayAreaProvider"), hub.display_image()->hand_over_provider());
    engine.addImageProvider(
        QStringLiteral("ThumbnailAreaProvider"), hub.thumbnail_image()->hand_over_provider());
    engine.addImageProvider(
        QStringLiteral("ThumbnailVideoProvider"), hub.thumbnail_video_image()->hand_over_provider());
    engine.addImageProvider(QStringLiteral("PIPProvider"), hub.pip_image()->hand_over_provider());
    engine.addImageProvider(QString::fromLatin1(AlbumThumbnails::kName), new AlbumThumbnails);
    context->setContextProperty(QStringLiteral("ui_interation"), hub.get_ui_interation());
    context->setContextProperty(QStringLiteral("player_memory"), hub.player_memory());
    warn_unusable_window_settings();
    const QString kept = set_aside_unreadable_window_settings();
    if (!kept.isEmpty()) {
        // Told once the window is up: the event loop runs after the load.
        UiInteration* relay = hub.get_ui_interation();
        const QString text = QCoreApplication::translate("Application",
            "The window's settings could not be read and start anew; the old file is kept as %1")
                                 .arg(kept);
        QTimer::singleShot(0, relay,
            [relay, text] { relay->slot_to_ui_interation(UiInteration::UI_SIG_COMMON_TOAST, text); });
    }
}

void warn_unusable_window_settings()
{
    const QFileInfo info(QString::fromLatin1(kWindowSettingsFile));
    if (info.exists() && !info.isFile()) {
        TLOG(app, warn, "%s is not a file: the window's settings are neither read nor kept",
            kWindowSettingsFile);
    }
}

QString set_aside_unreadable_window_settings()
{
    const QString name = QString::fromLatin1(kWindowSettingsFile);
    if (!QFileInfo(name).isFile()) {
        return QString();
    }
    QFile file(name);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray content = opened ? file.readAll() : QByteArray();
    file.close();
    const QSettings settings(name, QSettings::IniFormat);
    // The settings reader takes any bytes as some key: a file with NUL
    // bytes is no settings file either.
    if (opened && settings.status() == QSettings::NoError && !content.contains('\0')) {
        return QString();
    }
    // Beside it under a name of its own, never over one kept before.
    QString aside = name + QStringLiteral(".unreadable");
    for (int n = 1; QFileInfo::exists(aside); ++n) {
        aside = name + QStringLiteral(".unreadable.%1").arg(n);
    }
    if (!QFile::rename(name, aside)) {
        TLOG(app, error,
            "%s cannot be read and cannot be set aside as %s: the window starts with its defaults",
            kWindowSettingsFile, qUtf8Printable(aside));
        return QString();
    }
    TLOG(app, warn, "%s cannot be read: kept as %s, the window starts with its defaults", kWindowSettingsFile,
        qUtf8Printable(aside));
    return QFileInfo(aside).fileName();
}

int run_application(int argc, char** argv, const QUrl& main_url)
{
    g_main_url = main_url;
    // Qt's, QML's and FFmpeg's own messages reach the log file as well.
    log_qt_messages();
    log_ffmpeg_lines();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // Before the application object exists, so that Qt picks the factor up.
    const double ratio = screen_scale_ratio();
    qputenv("QT_SCALE_FACTOR", platform::scale_factor_for_ratio(ratio));

    QCoreApplication::setOrganizationName(kProgramName);
    QApplication app(argc, argv);
    platform::install_crash_dump();

    int code = 0;
    {
        CenterModule hub;

        register_qml_types();

        QQmlApplicationEngine engine;
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app, &main_object_created, Qt::QueuedConnection);
        publish_to_qml(engine, hub);

        engine.load(main_url);
        hub.qml_init(&engine);

        code = end_application(hub, app.exec());
        // Leaving the block ends the engine first (the window's settings are
        // written) and then the hub (the camera is released).
    }
    start_pending_restart();
    return code;
}

int end_application(CenterModule& hub, int exit_code)
{
    // A write the user quit without is left to the system: the staged file
    // never takes the picture's name, and the next start removes it.
    if (!hub.disk_writes_ended(kLastWriteWaitMs)) {
        TLOG(app, warn, "application ends while a file is written to a disk that does not answer");
        start_pending_restart();
        std::fflush(nullptr);
        std::_Exit(exit_code);
    }
    if (!hub.command_in_flight()) {
        return exit_code;
    }
    TLOG(app, warn, "application ends while a camera command runs; the camera is left to the system");
    start_pending_restart();
    std::fflush(nullptr);
    std::_Exit(exit_code);
}

} // namespace thermiqa
