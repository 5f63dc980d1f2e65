#include "albumlister.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

AlbumLister::AlbumLister(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<AlbumListing>("AlbumListing");
}

AlbumListing AlbumLister::list(const QString& folder)
{
    AlbumListing listing;
    listing.folder = folder;
    if (folder.isEmpty()) {
        return listing;
    }
    const QDir dir(folder);
    listing.folder_exists = dir.exists();
    listing.thumbnails_exist = QFileInfo(dir.filePath(QStringLiteral("thumbnail"))).isDir();
    // Read with the system's own calls and sorted here on each file's time
    // read once: QDir's sort by time converts both times of every
    // comparison to local time, seconds for a folder of ten thousand files.
    struct Entry
    {
        qint64 modified_ms;
        QString name;
    };
    std::vector<Entry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(
        ::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (stream) {
        const int at = ::dirfd(stream.get());
        while (const dirent* entry = ::readdir(stream.get())) {
            const char* name = entry->d_name;
            const size_t length = std::strlen(name);
            // Pictures and recordings, no hidden files.
            if (name[0] == '.' || length < 5
                || (std::strcmp(name + length - 4, ".jpg") != 0
                    && std::strcmp(name + length - 4, ".mp4") != 0)) {
                continue;
            }
            struct stat info
            {
            };
            if (::fstatat(at, name, &info, 0) != 0 || !S_ISREG(info.st_mode)
                || ::faccessat(at, name, R_OK, 0) != 0) {
                continue;
            }
            entries.push_back(
                { static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
                    QFile::decodeName(QByteArray(name, static_cast<int>(length))) });
        }
    }
    // The order a folder view sorted by time shows: newest first, equal
    // times by name.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.modified_ms != b.modified_ms ? a.modified_ms > b.modified_ms : a.name < b.name;
    });
    // Files come in runs of one day: its local date is worked out once a run.
    qint64 day_start_ms = 0;
    qint64 day_end_ms = 0;
    QString day;
    listing.files.reserve(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) {
        if (entry.modified_ms < day_start_ms || entry.modified_ms >= day_end_ms || day.isEmpty()) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(entry.modified_ms).date();
            day = date.toString(QStringLiteral("yyyy-MM-dd"));
            day_start_ms = QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
            day_end_ms = QDateTime(date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        }
        listing.files.push_back({ entry.name, day });
    }
    const QStringList thumbnails
        = QDir(dir.filePath(QStringLiteral("thumbnail")))
              .entryList({ QStringLiteral("*.jpg") }, QDir::Files | QDir::CaseSensitive);
    for (const QString& name : thumbnails) {
        listing.thumbnails.insert(name);
    }
    return listing;
}

void AlbumLister::supersede(quint64 generation)
{
    newest_.store(generation);
}

void AlbumLister::request(quint64 generation, const QString& folder)
{
    if (generation != newest_.load()) {
        return;
    }
    AlbumListing listing = list(folder);
    emit listed(generation, listing);
}
