// The album's rows, its listing of the folder and its tile pictures.
#include "albumlister.h"
#include "albummodel.h"
#include "albumthumbnails.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file whose modification time is `time`.
bool write_at(const QString& path, const QDateTime& time, const QByteArray& bytes = "x")
{
    // Returns false if the file can't be opened, a short write occurs or the flush fails. The
    // flush comes before the time is set so buffered bytes written at close cannot move the
    // modification time again.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        return false;
    }
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

bool set_time(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // Opens without writing anything, because setting a file time needs an open file, so only the
    // time changes.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

bool write_picture(const QString& path, const QSize& size, const QColor& colour)
{
    // Saved as JPEG, which is lossy, so the tests compare colours against a tolerance rather than
    // exactly.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

// The model's rows as "day" for a heading and "a,b" for a row of tiles, a
// recording without its thumbnail marked "*".
QStringList shown(const AlbumModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r);
        // A heading row shows its day; any other row is a row of tiles.
        if (index.data(AlbumModel::KindRole).toString() == QLatin1String("day")) {
            rows << index.data(AlbumModel::DayRole).toString();
            continue;
        }
        QStringList names;
        for (const QVariant& tile : index.data(AlbumModel::TilesRole).toList()) {
            const QVariantMap map = tile.toMap();
            // A tile with no thumbnail gets a trailing "*", so "r.mp4*" means the recording's
            // thumbnail file is absent.
            names << map.value(QStringLiteral("name")).toString()
                    + (map.value(QStringLiteral("thumbnail")).toBool() ? QString() : QStringLiteral("*"));
        }
        rows << names.join(QLatin1Char(','));
    }
    return rows;
}

QImage requested(AlbumThumbnails& provider, const QString& path, const QSize& size, QString* error = nullptr)
{
    // The path is percent-encoded into the id, so names with "#" or "?" survive as part of the
    // image URL. The test owns the response.
    std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(path)), size));
    // Waits until the provider has nothing pending, so the response is finished before its error
    // and texture are read.
    provider.wait_idle();
    if (error) {
        *error = response->errorString();
    }
    // The factory is taken over and freed here. A failed decode gives no factory, and so a null
    // image.
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

// A provider that tells the requests it was asked and when it is gone.
class WatchedThumbnails : public AlbumThumbnails
{
public:
    // Reports into the counter and flag the test owns; the 1 is passed straight to the base
    // constructor.
    WatchedThumbnails(std::atomic<int>* asked, bool* gone)
        : AlbumThumbnails(kDefaultCacheBytes, 1)
        , asked_(asked)
        , gone_(gone)
    {
    }
    // Lets the test see the provider destroyed after the engine that owns it is deleted.
    ~WatchedThumbnails() override { *gone_ = true; }

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested_size) override
    {
        // Atomic because the engine's image loading may call this away from the test's thread.
        asked_->fetch_add(1);
        return AlbumThumbnails::requestImageResponse(id, requested_size);
    }

private:
    std::atomic<int>* asked_;
    bool* gone_;
};

} // namespace

class TestAlbumModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void lists_pictures_and_recordings_newest_first();
    void a_change_on_disk_changes_only_its_rows();
    void a_recording_gets_its_thumbnail_when_it_is_written();
    void tiles_are_decoded_at_the_tile_size();
    void tile_cache_stays_bounded_and_sees_a_rewritten_file();
    void a_picture_that_does_not_decode_is_told();
    void the_provider_goes_with_the_engine_however_many_tiles_are_pending();
};

// Each case gives files in listing order with their days, the thumbnail names present, the column
// count and the expected rows. Headings are written as the day and tile rows as comma-joined
// names.
void TestAlbumModel::rows_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("thumbnails");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("rows");
    const QString d1 = QStringLiteral("2026-01-01");
    const QString d2 = QStringLiteral("2026-01-02");
    QTest::newRow("one day") << QStringList { "a.jpg", "b.jpg" } << QStringList { d1, d1 } << QStringList {}
                             << 4 << QStringList { d1, "a.jpg,b.jpg" };
    // With two columns, day d1's three files give "a.jpg,b.jpg" then "c.jpg", and d2 starts a new
    // heading rather than filling c's row.
    QTest::newRow("rows of columns") << QStringList { "a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg" }
                                     << QStringList { d1, d1, d1, d2, d2 } << QStringList {} << 2
                                     << QStringList { d1, "a.jpg,b.jpg", "c.jpg", d2, "d.jpg,e.jpg" };
    // Days are grouped only by consecutive runs, so d1 appears twice when d2 comes between.
    QTest::newRow("same day apart in time order gives two groups")
        << QStringList { "a.jpg", "b.jpg", "c.jpg" } << QStringList { d1, d2, d1 } << QStringList {} << 4
        << QStringList { d1, "a.jpg", d2, "b.jpg", d1, "c.jpg" };
    // Only s.mp4 has "thumbnail_s.mp4.jpg" in the set, so r.mp4 is marked. Pictures never need a
    // thumbnail entry, as the other cases show.
    QTest::newRow("a recording waits for its thumbnail")
        << QStringList { "r.mp4", "s.mp4" } << QStringList { d1, d1 } << QStringList { "thumbnail_s.mp4.jpg" }
        << 1 << QStringList { d1, "r.mp4*", "s.mp4" };
    // Zero columns is treated as one tile per row.
    QTest::newRow("no columns is one") << QStringList { "a.jpg", "b.jpg" } << QStringList { d1, d1 }
                                       << QStringList {} << 0 << QStringList { d1, "a.jpg", "b.jpg" };
    // No files gives no rows at all, not even a heading.
    QTest::newRow("empty") << QStringList {} << QStringList {} << QStringList {} << 3 << QStringList {};
}

void TestAlbumModel::rows()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, days);
    QFETCH(QStringList, thumbnails);
    QFETCH(int, columns);
    QFETCH(QStringList, rows);
    AlbumListing listing;
    for (int i = 0; i < names.size(); ++i) {
        listing.files.push_back({ names.at(i), days.at(i) });
    }
    for (const QString& name : thumbnails) {
        listing.thumbnails.insert(name);
    }
    QStringList made;
    // rows_of is tested directly on a built listing, with no folder or lister thread involved.
    for (const AlbumModel::Row& row : AlbumModel::rows_of(listing, columns)) {
        QStringList tiles;
        for (int i = 0; i < row.names.size(); ++i) {
            tiles << row.names.at(i) + (row.thumbnails.at(i) ? QString() : QStringLiteral("*"));
        }
        // A row with no names is a heading, so its day stands for it.
        made << (row.names.isEmpty() ? row.day : tiles.join(QLatin1Char(',')));
    }
    QCOMPARE(made, rows);
}

void TestAlbumModel::lists_pictures_and_recordings_newest_first()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDateTime day1(QDate(2026, 3, 1), QTime(10, 0));
    const QDateTime day2(QDate(2026, 3, 2), QTime(9, 0));
    // Each file carries a chosen modification time, which decides both its day and its order.
    QVERIFY(write_at(dir.filePath("old.jpg"), day1));
    QVERIFY(write_at(dir.filePath("video.mp4"), day2));
    // A minute newer than video.mp4, so new.jpg comes first in the same day.
    QVERIFY(write_at(dir.filePath("new.jpg"), day2.addSecs(60)));
    // notes.txt, the upper-case "JPG", the hidden file and a directory named like a picture are
    // all expected to be left out of the listing.
    QVERIFY(write_at(dir.filePath("notes.txt"), day2));
    QVERIFY(write_at(dir.filePath("upper.JPG"), day2));
    QVERIFY(write_at(dir.filePath(".hidden.jpg"), day2));
    QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));

    AlbumModel model;
    model.set_columns(8);
    QSignalSpy listed(&model, &AlbumModel::listed);
    model.set_folder(QStringLiteral("file://") + dir.path());
    QCOMPARE(model.rowCount(), 0); // listed on the lister's thread, told later
    QVERIFY(listed.wait(10000));
    // video.mp4 carries "*" because there is no thumbnail folder yet.
    QCOMPARE(shown(model), (QStringList { "2026-03-02", "new.jpg,video.mp4*", "2026-03-01", "old.jpg" }));
    QCOMPARE(model.file_count(), 3);
    QCOMPARE(model.day_count(), 2);
    QVERIFY(model.contains(QStringLiteral("old.jpg")));
    QVERIFY(!model.contains(QStringLiteral("notes.txt")));
    // Row 0 is the 2026-03-02 heading, row 1 its tiles and row 2 the 2026-03-01 heading, so
    // old.jpg is on row 3.
    QCOMPARE(model.row_of(QStringLiteral("old.jpg")), 3);
    QCOMPARE(model.listed_folder(), QStringLiteral("file://") + dir.path());

    // Emptied and set again, as the window refreshes the page: nothing changes.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.set_folder(QString());
    // Both calls come before any listing is told, and the test requires the rows to stay put with
    // no reset and no removal.
    model.set_folder(QStringLiteral("file://") + dir.path());
    QVERIFY(listed.wait(10000));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(reset.count(), 0);

    // An empty folder is also told through listed, and it leaves no rows.
    model.set_folder(QString());
    QVERIFY(listed.wait(10000));
    QCOMPARE(model.rowCount(), 0);
}

void TestAlbumModel::a_change_on_disk_changes_only_its_rows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDateTime start(QDate(2026, 4, 1), QTime(8, 0));
    // Five days of three pictures each, a second apart within a day.
    for (int d = 0; d < 5; ++d) {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(write_at(
                dir.filePath(QStringLiteral("p%1_%2.jpg").arg(d).arg(i)), start.addDays(d).addSecs(i)));
        }
    }
    AlbumModel model;
    model.set_columns(2);
    QSignalSpy listed(&model, &AlbumModel::listed);
    model.set_folder(QStringLiteral("file://") + dir.path());
    QVERIFY(listed.wait(10000));
    // With two columns each day is a heading plus a row of two and a row of one: 5 × 3 = 15 rows.
    QCOMPARE(model.rowCount(), 5 * 3);
    // Persistent indexes at both ends must survive the change. That only holds if the model moves
    // rows rather than resetting.
    const QPersistentModelIndex first(model.index(0));
    const QPersistentModelIndex last(model.index(model.rowCount() - 1));
    const QStringList before = shown(model);

    // A deletion in the middle day: that day's rows change, the others stay.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(QFile::remove(dir.filePath("p2_2.jpg")));
    QVERIFY(QFile::remove(dir.filePath("p2_1.jpg")));
    // The change on disk is noticed asynchronously, so the test polls until the model drops the
    // file.
    QTRY_VERIFY_WITH_TIMEOUT(!model.contains(QStringLiteral("p2_1.jpg")), 10000);
    QCOMPARE(reset.count(), 0);
    QVERIFY(first.isValid() && last.isValid());
    QCOMPARE(first.row(), 0);
    QCOMPARE(last.row(), model.rowCount() - 1);
    QStringList after = before;
    // Newest first, day 2 is rows 6 to 8, with "p2_2.jpg,p2_1.jpg" on row 7 and "p2_0.jpg" on row
    // 8. After both deletions p2_0 moves up to row 7 and row 8 goes.
    after.replace(7, QStringLiteral("p2_0.jpg"));
    after.removeAt(8);
    QCOMPARE(shown(model), after);

    // Fewer columns: more rows, the same files.
    model.set_columns(1);
    // One column gives 5 headings plus one row for each of the 13 remaining files.
    QCOMPARE(model.rowCount(), 5 + 13);
    QCOMPARE(model.file_count(), 13);
}

void TestAlbumModel::a_recording_gets_its_thumbnail_when_it_is_written()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Row 0 is the day heading, so the recording is row 1.
    QVERIFY(write_at(dir.filePath("Rec_1.mp4"), QDateTime::currentDateTime()));
    AlbumModel model;
    QSignalSpy listed(&model, &AlbumModel::listed);
    model.set_folder(QStringLiteral("file://") + dir.path());
    QVERIFY(listed.wait(10000));
    QCOMPARE(shown(model).value(1), QStringLiteral("Rec_1.mp4*"));
    // The thumbnail folder is made with the first thumbnail.
    QVERIFY(QDir(dir.path()).mkdir("thumbnail"));
    // The model relists when the thumbnail folder appears, before the picture exists. The picture
    // written next must then still be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(listed.count() >= 2, 10000);
    // The thumbnail is looked up as "thumbnail/thumbnail_<name>.jpg" next to the recording.
    QVERIFY(write_picture(dir.filePath("thumbnail/thumbnail_Rec_1.mp4.jpg"), QSize(64, 48), Qt::red));
    QTRY_COMPARE_WITH_TIMEOUT(shown(model).value(1), QStringLiteral("Rec_1.mp4"), 10000);
}

void TestAlbumModel::tiles_are_decoded_at_the_tile_size()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "#" and "?" would otherwise break the image URL, so this name exercises the percent-encoding
    // in requested.
    const QString wide = dir.filePath("wide #1 ?.jpg");
    const QString portrait = dir.filePath("portrait.jpg");
    const QString small = dir.filePath("small.jpg");
    QVERIFY(write_picture(wide, QSize(1280, 960), Qt::blue));
    QVERIFY(write_picture(portrait, QSize(120, 240), Qt::green));
    QVERIFY(write_picture(small, QSize(64, 48), Qt::green));
    AlbumThumbnails provider;
    const QImage tile = requested(provider, wide, QSize(196, 146));
    // 1280×960 fits 196×146 by height: 146 × 1280 / 960 = 194, giving 194×146.
    QCOMPARE(tile.size(), QSize(1280, 960).scaled(196, 146, Qt::KeepAspectRatio));
    QVERIFY(qAbs(QColor(tile.pixel(90, 70)).blue() - 255) < 8);
    // 120×240 bounded by height 146 gives 146 × 120 / 240 = 73 wide.
    QCOMPARE(requested(provider, portrait, QSize(196, 146)).size(), QSize(73, 146));
    QCOMPARE(requested(provider, small, QSize(196, 146)).size(), QSize(64, 48)); // never enlarged
    QVERIFY(provider.cached_bytes() > 0);
}

void TestAlbumModel::tile_cache_stays_bounded_and_sees_a_rewritten_file()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QSize size(196, 146);
    // A 640×480 picture fits 196×146 as 146 × 640 / 480 = 194 wide by 146, at 4 bytes per RGB32
    // pixel. So the budget holds four tiles.
    const qint64 tile_bytes = 194 * 146 * 4;
    AlbumThumbnails provider(4 * tile_bytes);
    // Twelve distinct pictures through a four-tile budget; the bound is checked after every
    // request, not only at the end.
    for (int i = 0; i < 12; ++i) {
        const QString path = dir.filePath(QStringLiteral("%1.jpg").arg(i));
        QVERIFY(write_picture(path, QSize(640, 480), Qt::gray));
        QVERIFY(!requested(provider, path, size).isNull());
        QVERIFY2(
            provider.cached_bytes() <= 4 * tile_bytes, qPrintable(QString::number(provider.cached_bytes())));
    }
    // The same name written again later is a new picture, not the cached one.
    const QString path = dir.filePath("11.jpg");
    QVERIFY(write_picture(path, QSize(640, 480), Qt::red));
    // Moving the time five seconds ahead ensures the rewrite's modification time differs from the
    // cached one's, even on coarse file time resolution.
    QVERIFY(set_time(path, QDateTime::currentDateTime().addSecs(5)));
    // Red above 200 shows the newly written red picture was decoded, not the cached gray one.
    QVERIFY(QColor(requested(provider, path, size).pixel(50, 50)).red() > 200);
}

void TestAlbumModel::a_picture_that_does_not_decode_is_told()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath("broken.jpg");
    QVERIFY(write_at(broken, QDateTime::currentDateTime(), "not a picture"));
    AlbumThumbnails provider;
    // The failed decode is expected to log a warning naming the file. Declaring it here keeps it
    // from counting as an unexpected message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("album tile .*broken\\.jpg not decoded"));
    QString error;
    // A picture that fails to decode yields no image but a non-empty error string.
    QVERIFY(requested(provider, broken, QSize(196, 146), &error).isNull());
    QVERIFY(!error.isEmpty());
}

void TestAlbumModel::the_provider_goes_with_the_engine_however_many_tiles_are_pending()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.jpg");
    QVERIFY(write_picture(path, QSize(1600, 1200), Qt::darkGreen));
    // Must match the Repeater's model count in the QML below.
    constexpr int kTiles = 120;
    std::atomic<int> asked { 0 };
    bool gone = false;
    auto* engine = new QQmlEngine;
    // The engine takes ownership of the provider, so the test never deletes it and only watches
    // the flag.
    engine->addImageProvider(
        QString::fromLatin1(AlbumThumbnails::kName), new WatchedThumbnails(&asked, &gone));
    // Every tile a size of its own, so that each is a request of its own,
    // decoded one at a time: most are still queued when the engine goes.
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick 2.15\n"
                                        "Item { property string source\n"
                                        "  Repeater { model: 120\n"
                                        "    Image { asynchronous: true; cache: false\n"
                                        "      sourceSize: Qt.size(100 + index, 80 + index)\n"
                                        "      source: parent.source } } }"),
        QUrl());
    std::unique_ptr<QObject> tiles(component.createWithInitialProperties({ { QStringLiteral("source"),
        QString(
            QStringLiteral("image://albumthumb/") + QString::fromLatin1(QUrl::toPercentEncoding(path))) } }));
    QVERIFY2(tiles, qPrintable(component.errorString()));
    // Waits until every one of the 120 distinct requests has reached the provider, before anything
    // is torn down.
    QTRY_COMPARE(asked.load(), kTiles);
    // The items go before the engine, so their pending requests are abandoned first.
    tiles.reset();
    delete engine;
    // Its responses held the provider; none is left over to keep it (and its
    // threads and cached tiles) beyond the engine.
    QTRY_VERIFY_WITH_TIMEOUT(gone, 10000);
}

QTEST_MAIN(TestAlbumModel)
#include "tst_albummodel.moc"
