/*
 * Turns the album folder into list-model rows. refresh bumps a generation counter and queues a
 * request to the lister on its own thread. apply keeps only the listing of the latest generation,
 * stores it, updates the watched folders and rebuilds the rows with rows_of. show_rows then
 * changes only the span that differs from the current rows, and rebuilds the name-to-row index and
 * day count. Changing columns regroups the stored listing without listing the folder again.
 */
#include "albummodel.h"

#include <QDir>

#include <algorithm>

namespace {

// The local path of a "file:" URL as the album keeps it (not percent-encoded).
QString album_local_path(const QString& url)
{
    if (url.startsWith(QLatin1String("file:///"))) {
        return url.at(8) == QLatin1Char('/') ? url.mid(8) : url.mid(7);
    }
    if (url.startsWith(QLatin1String("file://"))) {
        return url.mid(7);
    }
    return url;
}

// For example, "a.mp4" maps to "thumbnail_a.mp4.jpg", the name looked up in listing.thumbnails.
QString thumbnail_of(const QString& name)
{
    return QStringLiteral("thumbnail_") + name + QStringLiteral(".jpg");
}

} // namespace

AlbumModel::AlbumModel(QObject* parent)
    : QAbstractListModel(parent)
    , lister_(new AlbumLister)
{
    // The lister runs on thread_ and is deleted through deleteLater once that thread finishes;
    // listed reaches apply on this object's thread.
    lister_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, lister_, &QObject::deleteLater);
    connect(lister_, &AlbumLister::listed, this, &AlbumModel::apply);
    thread_.setObjectName(QStringLiteral("album lister"));
    thread_.start();
    // A burst of changes (a deletion of many files) is listed once.
    relist_later_.setSingleShot(true);
    relist_later_.setInterval(150);
    connect(&relist_later_, &QTimer::timeout, this, &AlbumModel::refresh);
    // Every change restarts the single-shot timer, so refresh runs 150 ms after the last change of
    // a burst.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { relist_later_.start(); });
}

AlbumModel::~AlbumModel()
{
    // Passes a generation that refresh never issues (it increments before use), then ends the
    // thread and waits for it.
    lister_->supersede(0);
    thread_.quit();
    thread_.wait();
}

QVector<AlbumModel::Row> AlbumModel::rows_of(const AlbumListing& listing, int columns)
{
    // A zero or negative width counts as one tile per row.
    columns = std::max(1, columns);
    QVector<Row> rows;
    const QVector<AlbumFile>& files = listing.files;
    // With days A, A, A, B and columns 2, this gives a heading A, then [a1, a2], [a3], a heading B
    // and [b1].
    for (int i = 0; i < files.size();) {
        const QString& day = files.at(i).day;
        rows.push_back({ day, {}, {} });
        for (; i < files.size() && files.at(i).day == day;) {
            Row row { day, {}, {} };
            for (; i < files.size() && files.at(i).day == day && row.names.size() < columns; ++i) {
                const QString& name = files.at(i).name;
                row.names << name;
                // A name not ending in "mp4" counts as having a thumbnail; a recording counts only
                // once its thumbnail file is listed.
                row.thumbnails << (!name.endsWith(QLatin1String("mp4"))
                    || listing.thumbnails.contains(thumbnail_of(name)));
            }
            rows.push_back(row);
        }
    }
    return rows;
}

int AlbumModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

QVariant AlbumModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Row& row = rows_.at(index.row());
    switch (role) {
    case KindRole:
        return row.names.isEmpty() ? QStringLiteral("day") : QStringLiteral("tiles");
    case DayRole:
        return row.day;
    case TilesRole: {
        QVariantList tiles;
        for (int i = 0; i < row.names.size(); ++i) {
            tiles << QVariantMap { { QStringLiteral("name"), row.names.at(i) },
                { QStringLiteral("thumbnail"), row.thumbnails.at(i) } };
        }
        return tiles;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> AlbumModel::roleNames() const
{
    return { { KindRole, "kind" }, { DayRole, "day" }, { TilesRole, "tiles" } };
}

QString AlbumModel::folder() const
{
    return folder_;
}

void AlbumModel::set_folder(const QString& folder)
{
    // An unchanged folder neither emits nor lists again.
    if (folder == folder_) {
        return;
    }
    folder_ = folder;
    emit folder_changed();
    // The rows keep showing what they show until the new folder is listed:
    // a folder emptied and set again (the page refreshed) changes nothing
    // that stayed the same.
    refresh();
}

int AlbumModel::columns() const
{
    return columns_;
}

void AlbumModel::set_columns(int columns)
{
    columns = std::max(1, columns);
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    emit columns_changed();
    // Regroups the listing already held, with no new listing.
    show_rows(rows_of(listing_, columns_));
}

QString AlbumModel::listed_folder() const
{
    return listed_folder_;
}

int AlbumModel::file_count() const
{
    return listing_.files.size();
}

int AlbumModel::day_count() const
{
    return day_count_;
}

bool AlbumModel::contains(const QString& name) const
{
    return row_of_name_.contains(name);
}

int AlbumModel::row_of(const QString& name) const
{
    // show_rows fills this index. A name that appears twice maps to its later row, because insert
    // overwrites.
    return row_of_name_.value(name, -1);
}

QVariantList AlbumModel::groups() const
{
    QVariantList groups;
    QString day;
    QStringList names;
    // The loop runs one step past the end so that the last group is flushed. r > 0 stops an empty
    // group from being emitted before the first heading.
    for (int r = 0; r <= rows_.size(); ++r) {
        const bool heading = r == rows_.size() || rows_.at(r).names.isEmpty();
        if (heading && r > 0) {
            groups << QVariantMap { { QStringLiteral("day"), day }, { QStringLiteral("names"), names } };
            names.clear();
        }
        if (r == rows_.size()) {
            break;
        }
        day = rows_.at(r).day;
        names << rows_.at(r).names;
    }
    return groups;
}

void AlbumModel::refresh()
{
    // Pre-incrementing makes every earlier request stale for apply.
    const quint64 generation = ++generation_;
    lister_->supersede(generation);
    const QString local = album_local_path(folder_);
    QMetaObject::invokeMethod(
        lister_, "request", Qt::QueuedConnection, Q_ARG(quint64, generation), Q_ARG(QString, local));
}

void AlbumModel::apply(quint64 generation, const AlbumListing& listing)
{
    // The listing of a stale request is dropped.
    if (generation != generation_) {
        return; // a newer request is on its way
    }
    listing_ = listing;
    listed_folder_ = folder_;
    watch(listing);
    show_rows(rows_of(listing_, columns_));
    emit listed();
}

void AlbumModel::show_rows(QVector<Row> rows)
{
    // Only the rows between what stayed the same at the start and at the
    // end change: the view keeps the others' delegates and its position.
    const int old_size = rows_.size();
    const int new_size = rows.size();
    int head = 0;
    // For old rows [A,B,C,D] and new rows [A,X,D], head is 1 and tail is 1. Row 1 becomes X with
    // dataChanged, and row 2 (C) is removed.
    while (head < old_size && head < new_size && rows_.at(head) == rows.at(head)) {
        ++head;
    }
    int tail = 0;
    // Bounding tail by the size minus head keeps it from overlapping head. With old [A] and new
    // [A,A], tail stays 0 and one row is inserted at 1.
    while (tail < old_size - head && tail < new_size - head
        && rows_.at(old_size - 1 - tail) == rows.at(new_size - 1 - tail)) {
        ++tail;
    }
    const int old_middle = old_size - head - tail;
    const int new_middle = new_size - head - tail;
    const int changed = std::min(old_middle, new_middle);
    for (int i = 0; i < changed; ++i) {
        rows_[head + i] = rows.at(head + i);
    }
    if (changed > 0) {
        emit dataChanged(index(head), index(head + changed - 1));
    }
    if (old_middle > changed) {
        beginRemoveRows(QModelIndex(), head + changed, head + old_middle - 1);
        rows_.erase(rows_.begin() + head + changed, rows_.begin() + head + old_middle);
        endRemoveRows();
    } else if (new_middle > changed) {
        beginInsertRows(QModelIndex(), head + changed, head + new_middle - 1);
        // Placeholder rows are inserted and then overwritten, both between beginInsertRows and
        // endInsertRows.
        rows_.insert(head + changed, new_middle - changed, Row {});
        std::copy(
            rows.begin() + head + changed, rows.begin() + head + new_middle, rows_.begin() + head + changed);
        endInsertRows();
    }
    // Rebuilt from every row. A day split into two runs adds two headings to day_count_.
    row_of_name_.clear();
    day_count_ = 0;
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_.at(r).names.isEmpty()) {
            ++day_count_;
        }
        for (const QString& name : rows_.at(r).names) {
            row_of_name_.insert(name, r);
        }
    }
}

void AlbumModel::watch(const AlbumListing& listing)
{
    // Only the differences between the watched and wanted folders are removed or added. Paths are
    // cleaned so that the same folder compares equal in both lists.
    const QStringList watched = watcher_.directories();
    QStringList wanted;
    if (listing.folder_exists) {
        wanted << QDir::cleanPath(listing.folder);
    }
    if (listing.thumbnails_exist) {
        wanted << QDir::cleanPath(QDir(listing.folder).filePath(QStringLiteral("thumbnail")));
    }
    for (const QString& path : watched) {
        if (!wanted.contains(path)) {
            watcher_.removePath(path);
        }
    }
    for (const QString& path : wanted) {
        if (!watched.contains(path)) {
            watcher_.addPath(path);
        }
    }
}
