#pragma once

#include "programundertest.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <unistd.h>

#include <algorithm>
#include <functional>

// A large album opened and scrolled through the real window, as the album's
// benchmark and its end-to-end check both do: how soon the first tiles
// show, the longest pause of the window while scrolling from the first day
// to the last, and the memory the album takes.
namespace thermiqa_test {

struct AlbumScale
{
    double listed_ms = -1; // the click until the folder was listed
    double tile_made_ms = -1; // the click until the first tile was made
    double first_tile_ms = -1; // the click until the first tile showed its picture
    double first_move_ms = -1; // the first wheel step until the view moved
    double idle_pause_ms = -1; // the longest pause over 3 s before the click: what the machine itself adds
    double opening_pause_ms = -1; // the longest pause from the click to the first tiles
    double longest_pause_ms = -1; // the longest pause while scrolling
    bool last_row_shown = false; // the album's last row (of its oldest day) in view at the end
    double before_mib = 0;
    double opened_mib = 0; // more than before the album opened
    double scrolled_mib = 0; // more than before, after the scroll to the end
    int days = 0;
    QString failure; // empty when every step worked
};

// Resident memory of this process, MiB.
inline double resident_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}

// Fills `folder` with `count` snapshots spread over `days` days: a few
// distinct pictures of a snapshot's size, one file for each day and the
// day's others hard links to it (a link shares its file's time), each of a
// name of its own.
inline bool fill_album(const QString& folder, int count, int days, QString* why)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        *why = QStringLiteral("no folder ") + folder;
        return false;
    }
    QVector<QByteArray> pictures;
    for (int p = 0; p < 4; ++p) {
        // A false-colour-like scene with sensor noise: a realistic decode.
        QImage image(640, 480, QImage::Format_RGB32);
        QRandomGenerator random(7 + p);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int body
                    = (x - 200 - 60 * p) * (x - 200 - 60 * p) + (y - 240) * (y - 240) < 90 * 90 ? 120 : 0;
                const int v = std::min(255, 40 + y / 4 + body + static_cast<int>(random.bounded(24)));
                row[x] = qRgb(v, v * 3 / 5, 255 - v);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 90);
        pictures << bytes;
    }
    const QDateTime first(QDate(2026, 4, 1), QTime(8, 0));
    const int per_day = (count + days - 1) / days;
    int made = 0;
    for (int d = 0; d < days && made < count; ++d) {
        const QDateTime when = first.addDays(d);
        const QString day_file
            = dir.filePath(QStringLiteral("Cap_%1_000.jpg").arg(when.toString("yyyyMMdd_hhmmss")));
        QFile file(day_file);
        if (!file.open(QIODevice::WriteOnly) || file.write(pictures.at(d % pictures.size())) < 0
            || !file.flush() || !file.setFileTime(when, QFileDevice::FileModificationTime)) {
            *why = QStringLiteral("not written: ") + day_file;
            return false;
        }
        file.close();
        ++made;
        for (int i = 1; i < per_day && made < count; ++i, ++made) {
            const QString name = dir.filePath(QStringLiteral("Cap_%1_%2.jpg")
                                                  .arg(when.toString("yyyyMMdd_hhmmss"))
                                                  .arg(i, 3, 10, QLatin1Char('0')));
            if (::link(QFile::encodeName(day_file).constData(), QFile::encodeName(name).constData()) != 0) {
                *why = QStringLiteral("no link ") + name;
                return false;
            }
        }
    }
    return true;
}

// The largest gap between the ticks of a short timer on the window's thread:
// how long the window was kept from answering.
class PauseMeter : public QObject
{
public:
    PauseMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this,
            [this] { longest_ms_ = std::max(longest_ms_, clock_.restart()); });
    }
    void start()
    {
        longest_ms_ = 0;
        clock_.start();
        timer_.start();
    }
    qint64 stop()
    {
        timer_.stop();
        return std::max(longest_ms_, clock_.elapsed());
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ms_ = 0;
};

// A tile of the album whose picture is shown.
inline bool a_tile_shows(QQuickItem* root)
{
    if (!root || !root->isVisible()) {
        return false;
    }
    if (root->objectName() == QLatin1String("tile_image")) {
        return root->property("status").toInt() == 1;
    }
    const QList<QQuickItem*> children = root->childItems();
    return std::any_of(children.begin(), children.end(), a_tile_shows);
}

// Waits, the window running, until `done` holds or `timeout_ms` passed.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms, int step_ms = 5)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms) {
            return false;
        }
        QTest::qWait(step_ms);
    }
    return true;
}

// Opens the album (its folder already holding the pictures) with the top
// menu's button, waits for its first shown tile, then scrolls with 200 wheel
// steps and a drag of the scroll bar to the end, and reads the memory.
inline AlbumScale measure_album(ProgramUnderTest& program, int timeout_ms)
{
    AlbumScale figures;
    QQuickWindow* window = program.window();
    QQuickItem* button = program.item(QStringLiteral("btn_photo_album"));
    QQuickItem* view = program.item(QStringLiteral("album_view"));
    if (!button || !view || !program.wait_until_placed(button)) {
        figures.failure = QStringLiteral("no album button or view");
        return figures;
    }
    // What the program holds before: started, the album not yet shown.
    QTest::qWait(1500);
    figures.before_mib = resident_mib();
    PauseMeter pauses;
    pauses.start();
    QTest::qWait(3000);
    figures.idle_pause_ms = pauses.stop();

    pauses.start();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, program.centre_of(button));
    QObject* model = program.object(QStringLiteral("album_model"));
    if (!wait_until(
            [&] {
                if (figures.listed_ms < 0 && model->property("file_count").toInt() > 0) {
                    figures.listed_ms = clock.elapsed();
                }
                if (figures.tile_made_ms < 0 && find_item(view, QStringLiteral("tile_image"))) {
                    figures.tile_made_ms = clock.elapsed();
                }
                return a_tile_shows(view);
            },
            timeout_ms)) {
        figures.failure = QStringLiteral("no tile shown");
        return figures;
    }
    figures.first_tile_ms = clock.elapsed();
    figures.opening_pause_ms = pauses.stop();
    QTest::qWait(1500);
    figures.opened_mib = resident_mib() - figures.before_mib;
    pauses.start();

    // 200 wheel steps over the tiles, about as fast as a wheel turns.
    const QPointF centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    const qreal start_y = view->property("contentY").toReal();
    clock.restart();
    for (int step = 0; step < 200; ++step) {
        QWheelEvent wheel(centre, window->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &wheel);
        QTest::qWait(8);
        if (figures.first_move_ms < 0 && view->property("contentY").toReal() != start_y) {
            figures.first_move_ms = clock.elapsed();
        }
    }
    // Then the scroll bar's handle dragged to the bottom, a few pixels a frame.
    QQuickItem* bar = program.item(QStringLiteral("album_scroll_bar"));
    QQuickItem* handle = bar ? bar->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!handle) {
        figures.failure = QStringLiteral("no scroll bar");
        return figures;
    }
    QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const int bottom = bar->mapToScene(QPointF(0, bar->height())).toPoint().y() + 20;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    while (at.y() < bottom) {
        at.ry() += 3;
        QTest::mouseMove(window, at);
        QTest::qWait(16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    // The view's estimate of its length grows as it meets the rows: to the
    // very end as the bar's End key would take it.
    wait_until([view] { return view->property("atYEnd").toBool(); }, 2000, 50);
    if (!view->property("atYEnd").toBool()) {
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        QTest::qWait(500);
    }
    if (!wait_until([view] { return a_tile_shows(view); }, timeout_ms)) {
        figures.failure = QStringLiteral("no tile shown at the end");
        return figures;
    }
    figures.longest_pause_ms = pauses.stop();
    QTest::qWait(1500);
    figures.scrolled_mib = resident_mib() - figures.before_mib;
    if (!view->property("atYEnd").toBool()) {
        figures.failure = QStringLiteral("the view did not reach the end");
    }
    figures.days = program.object(QStringLiteral("album_model"))->property("day_count").toInt();
    int last_shown = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, last_shown), Q_ARG(qreal, view->width() / 2),
        Q_ARG(qreal, view->property("contentY").toReal() + view->height() - 2));
    figures.last_row_shown = last_shown >= 0 && last_shown == view->property("count").toInt() - 1;
    return figures;
}

} // namespace thermiqa_test
