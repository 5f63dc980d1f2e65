#pragma once

#include "albumlister.h"

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantList>

// The album folder as rows for a lazily made view: each day's heading, then
// its files in rows of `columns` tiles. The folder is listed on a thread of
// its own, again whenever it or its thumbnail folder changes; a new listing
// changes only the rows that differ, so the view keeps its place and its
// tiles. A new day starts whenever a file's day differs from the previous
// file's, so one day can head two groups.
class AlbumModel : public QAbstractListModel
{
    Q_OBJECT
    // The album folder as a "file:" URL; empty lists nothing.
    Q_PROPERTY(QString folder READ folder WRITE set_folder NOTIFY folder_changed)
    // Tiles a row holds (at least 1).
    Q_PROPERTY(int columns READ columns WRITE set_columns NOTIFY columns_changed)
    // The folder whose files the rows show (they keep the old one's until a
    // new folder is listed).
    Q_PROPERTY(QString listed_folder READ listed_folder NOTIFY listed)
    Q_PROPERTY(int file_count READ file_count NOTIFY listed)
    Q_PROPERTY(int day_count READ day_count NOTIFY listed)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "day" or "tiles"
        DayRole,
        TilesRole, // [{ name, thumbnail }]: thumbnail false while a recording has none yet
    };
    Q_ENUM(Role)

    struct Row
    {
        QString day;
        QStringList names; // empty for a heading
        QVector<bool> thumbnails;

        bool operator==(const Row& other) const
        {
            return day == other.day && names == other.names && thumbnails == other.thumbnails;
        }
        bool operator!=(const Row& other) const { return !(*this == other); }
    };

    explicit AlbumModel(QObject* parent = nullptr);
    ~AlbumModel() override;

    // The rows of a listing: a heading for every run of one day, then its
    // files `columns` to a row.
    static QVector<Row> rows_of(const AlbumListing& listing, int columns);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString folder() const;
    void set_folder(const QString& folder);
    int columns() const;
    void set_columns(int columns);
    QString listed_folder() const;
    int file_count() const;
    int day_count() const;

    // Whether the listed files hold `name`.
    Q_INVOKABLE bool contains(const QString& name) const;
    // The row that shows `name`, or -1.
    Q_INVOKABLE int row_of(const QString& name) const;
    // The listed files by day: [{ day, names }].
    Q_INVOKABLE QVariantList groups() const;
    // Lists the folder again.
    Q_INVOKABLE void refresh();

signals:
    void folder_changed();
    void columns_changed();
    // A listing was applied to the rows.
    void listed();

private:
    void apply(quint64 generation, const AlbumListing& listing);
    void show_rows(QVector<Row> rows);
    void watch(const AlbumListing& listing);

    QString folder_;
    QString listed_folder_;
    int columns_ = 1;
    AlbumListing listing_;
    QVector<Row> rows_;
    QHash<QString, int> row_of_name_;
    int day_count_ = 0;
    quint64 generation_ = 0;
    QThread thread_;
    AlbumLister* lister_ = nullptr; // lives on thread_, deleted when it ends
    QFileSystemWatcher watcher_;
    QTimer relist_later_;
};
