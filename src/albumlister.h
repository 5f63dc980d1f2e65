#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>

// One album entry as listed: its name and the day it was last written
// ("yyyy-MM-dd", local time).
struct AlbumFile
{
    QString name;
    QString day;

    bool operator==(const AlbumFile& other) const { return name == other.name && day == other.day; }
};

// What one listing of the album folder found: pictures and recordings,
// newest first, and the names of the recordings' thumbnails.
struct AlbumListing
{
    QString folder;
    QVector<AlbumFile> files;
    QSet<QString> thumbnails;
    // Which of the folder and its thumbnail folder exist (to be watched).
    bool folder_exists = false;
    bool thumbnails_exist = false;
};
Q_DECLARE_METATYPE(AlbumListing)

// Lists the album folder away from the window's thread: a folder of tens of
// thousands of files takes longer than a frame to read. Only the newest
// request is served; those it overtook are dropped unread.
class AlbumLister : public QObject
{
    Q_OBJECT

public:
    explicit AlbumLister(QObject* parent = nullptr);

    // The folder's readable "*.jpg" and "*.mp4" files (no folders, no hidden
    // files), newest first, and the "*.jpg" files of its "thumbnail" folder.
    static AlbumListing list(const QString& folder);

    // From any thread: `generation` is the newest request from now on.
    void supersede(quint64 generation);

public slots:
    void request(quint64 generation, const QString& folder);

signals:
    void listed(quint64 generation, const AlbumListing& listing);

private:
    std::atomic<quint64> newest_ { 0 };
};
