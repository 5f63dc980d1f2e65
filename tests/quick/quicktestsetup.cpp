/*
 * Connects the Qt Quick Test run to test doubles. applicationAvailable first moves the process
 * into a fresh temporary working directory and registers the application's QML types.
 * qmlEngineAvailable then fills the root context with the fake relay as ui_interation, the helper
 * as quick_test, and four ShowImage picture objects, each also serving its own image provider. The
 * helper keeps those picture objects by short key, so a test can push a solid-colour image through
 * one. It also offers file, pixel and frame-wait utilities that resolve paths against the working
 * directory.
 */
#include "quicktestsetup.h"

#include "albumthumbnails.h"
#include "application.h"
#include "fakeuiinteration.h"
#include "framewait.h"
#include "imageprovider.h"
#include "showimage.h"
#include "testworkdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>

namespace thermiqa_test {

QuickTestHelper::QuickTestHelper(QObject* parent)
    : QObject(parent)
{
}

void QuickTestHelper::add_picture(const QString& which, ShowImage* picture)
{
    pictures_.insert(which, picture);
}

bool QuickTestHelper::send_picture(const QString& which, int w, int h, const QColor& color)
{
    // An unknown key gives a null pointer, so a misspelt name returns false instead of crashing.
    ShowImage* picture = pictures_.value(which);
    if (!picture || w <= 0 || h <= 0) {
        return false;
    }
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    picture->send_image(image);
    return true;
}

QColor QuickTestHelper::pixel(const QVariant& image, int x, int y) const
{
    const QImage picture = image.value<QImage>();
    // Out-of-range coordinates, or a variant holding no image, give an invalid QColor instead of
    // reading outside the picture.
    if (picture.isNull() || !picture.valid(x, y)) {
        return QColor();
    }
    return picture.pixelColor(x, y);
}

QSize QuickTestHelper::image_size(const QVariant& image) const
{
    return image.value<QImage>().size();
}

bool QuickTestHelper::file_exists(const QString& path) const
{
    return QFile::exists(path);
}

bool QuickTestHelper::remove_file(const QString& path) const
{
    // A file that is already absent counts as removed, so tests can call this unconditionally
    // during cleanup.
    return !QFile::exists(path) || QFile::remove(path);
}

QString QuickTestHelper::read_text(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

bool QuickTestHelper::write_text(const QString& path, const QString& text) const
{
    // Parent directories are created first so that a test can write to a nested path.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}

bool QuickTestHelper::wait_for_frames(QQuickItem* item, int frames, int timeout_ms) const
{
    return thermiqa_test::wait_for_frames(item ? item->window() : nullptr, frames, timeout_ms);
}

QString QuickTestHelper::working_dir() const
{
    // This is the temporary directory entered in applicationAvailable, which is where relative
    // paths from QML resolve.
    return QDir::currentPath();
}

QuickTestSetup::QuickTestSetup() = default;

QuickTestSetup::~QuickTestSetup() = default;

void QuickTestSetup::applicationAvailable()
{
    // Each suite works in a fresh copy of the staged run directory, so that
    // "./ui_settings.ini" and the album start empty.
    workdir_ = enter_temp_workdir();
    thermiqa::register_qml_types();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    // Both objects are parented to the engine and so live as long as it does.
    auto* relay = new FakeUiInteration(engine);
    auto* helper = new QuickTestHelper(engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("ui_interation"), relay);
    context->setContextProperty(QStringLiteral("quick_test"), helper);

    struct Picture
    {
        const char* which;
        const char* context_name;
        const char* provider_name;
    };
    const Picture pictures[] = {
        { "display", "display_area_provider", "DisplayAreaProvider" },
        { "thumbnail", "thumbnail_area_provider", "ThumbnailAreaProvider" },
        { "video_thumbnail", "thumbnail_video_provider", "ThumbnailVideoProvider" },
        { "pip", "picture_in_picture_provider", "PIPProvider" },
    };
    engine->addImageProvider(QString::fromLatin1(AlbumThumbnails::kName), new AlbumThumbnails);
    for (const Picture& p : pictures) {
        auto* picture = new ShowImage(engine);
        context->setContextProperty(QString::fromLatin1(p.context_name), picture);
        engine->addImageProvider(QString::fromLatin1(p.provider_name), picture->hand_over_provider());
        // The key stored here is the name send_picture accepts.
        helper->add_picture(QString::fromLatin1(p.which), picture);
    }
}

} // namespace thermiqa_test
