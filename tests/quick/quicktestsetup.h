#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QQuickItem>
#include <QSize>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QQmlEngine;
class ShowImage;

namespace thermiqa_test {

class FakeUiInteration;

// What a QML test can ask of the harness (context property "quick_test").
class QuickTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit QuickTestHelper(QObject* parent = nullptr);

    // Sends a w × h picture of one colour through a picture object
    // ("display", "pip", "thumbnail" or "video_thumbnail"), as the core does.
    Q_INVOKABLE bool send_picture(const QString& which, int w, int h, const QColor& color);
    // Colour and size of a picture that QML holds (for example a grab's
    // result.image).
    Q_INVOKABLE QColor pixel(const QVariant& image, int x, int y) const;
    Q_INVOKABLE QSize image_size(const QVariant& image) const;
    // Files of the test's working directory.
    Q_INVOKABLE bool file_exists(const QString& path) const;
    Q_INVOKABLE bool remove_file(const QString& path) const;
    Q_INVOKABLE QString read_text(const QString& path) const;
    Q_INVOKABLE bool write_text(const QString& path, const QString& text) const;
    Q_INVOKABLE QString working_dir() const;
    // Waits until the item's window has drawn `frames` more frames, so that
    // what became visible before has been placed by its layouts (which run
    // before a frame is drawn). False when no such frames came in time.
    Q_INVOKABLE bool wait_for_frames(QQuickItem* item, int frames = 2, int timeout_ms = 15000) const;

    void add_picture(const QString& which, ShowImage* picture);

private:
    QHash<QString, ShowImage*> pictures_;
};

// Setup object of the Qt Quick Test suites.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public:
    QuickTestSetup();
    ~QuickTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

} // namespace thermiqa_test
