#include "stagedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thermiqa {

const QString StagedFile::kStagingPrefix = QStringLiteral(".thermiqa_save_");

namespace {

// Tries for a free staging name.
constexpr int kNameAttempts = 100;

QString errno_text(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray staging_name(const QString& folder)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = folder + QLatin1Char('/') + StagedFile::kStagingPrefix;
    for (int i = 0; i < 6; ++i) {
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    }
    return QFile::encodeName(name);
}

// A link refused because the file system has none (FAT and exFAT volumes,
// some network and FUSE file systems), not because of the name.
bool no_links_here(int code)
{
    return code == EPERM || code == EOPNOTSUPP || code == ENOSYS;
}

QByteArray fd_link(int fd)
{
    return QByteArray("/proc/self/fd/") + QByteArray::number(fd);
}

} // namespace

StagedFile::StagedFile(const QString& target)
{
    // A link is written through: the file it names is replaced, the link
    // stays.
    const QFileInfo info(target);
    target_ = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

StagedFile::~StagedFile()
{
    cancel();
}

bool StagedFile::fail(const QString& why)
{
    error_ = why;
    cancel();
    return false;
}

bool StagedFile::open()
{
    cancel();
    error_.clear();
    const QString folder = QFileInfo(target_).absolutePath();
    fd_ = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a name of our own instead.
        for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
            const QByteArray name = staging_name(folder);
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                staging_ = QFile::decodeName(name);
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    if (fd_ < 0) {
        return fail(errno_text(errno));
    }
    // Held until the file is renamed or dropped: a clean-up leaves it alone.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    if (!file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        return fail(file_.errorString());
    }
    return true;
}

bool StagedFile::link_staging_name()
{
    const QString folder = QFileInfo(target_).absolutePath();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = staging_name(folder);
        if (::linkat(AT_FDCWD, fd_link(fd_).constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            staging_ = QFile::decodeName(name);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool StagedFile::rename_to_free_name(const QByteArray& target)
{
    const QByteArray staging = QFile::encodeName(staging_);
    if (::renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        staging_.clear();
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    // Nor a rename that keeps a taken name: the name is claimed with an
    // empty file of our own, which the rename then replaces.
    const int claim = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0) {
        return false;
    }
    ::close(claim);
    if (std::rename(staging.constData(), target.constData()) != 0) {
        const int cause = errno;
        ::unlink(target.constData());
        errno = cause;
        return false;
    }
    staging_.clear();
    return true;
}

bool StagedFile::commit(Commit mode)
{
    if (fd_ < 0) {
        error_ = QStringLiteral("the file is not open");
        return false;
    }
    if (file_.error() != QFileDevice::NoError || !file_.flush()) {
        return fail(file_.errorString());
    }
    file_.close();
    if (::fdatasync(fd_) != 0) {
        return fail(errno_text(errno));
    }
    const QByteArray target = QFile::encodeName(target_);
    if (mode == Commit::NewOnly) {
        // Both links refuse a name that is taken.
        const int linked = staging_.isEmpty()
            ? ::linkat(AT_FDCWD, fd_link(fd_).constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW)
            : ::link(QFile::encodeName(staging_).constData(), target.constData());
        if (linked != 0) {
            if (staging_.isEmpty() || !no_links_here(errno)) {
                return fail(errno_text(errno));
            }
            if (!rename_to_free_name(target)) {
                return fail(errno_text(errno));
            }
        }
    } else {
        struct stat replaced
        {
        };
        if (::stat(target.constData(), &replaced) == 0) {
            ::fchmod(fd_, replaced.st_mode & 07777);
        }
        // POSIX rename replaces the target in one step; an unnamed file
        // takes a name of our own for it first.
        if (staging_.isEmpty() && !link_staging_name()) {
            return fail(errno_text(errno));
        }
        if (std::rename(QFile::encodeName(staging_).constData(), target.constData()) != 0) {
            return fail(errno_text(errno));
        }
        staging_.clear();
    }
    cancel(); // drops the staging name a new file was linked from
    return true;
}

void StagedFile::cancel()
{
    if (file_.isOpen()) {
        file_.close();
    }
    if (!staging_.isEmpty()) {
        ::unlink(QFile::encodeName(staging_).constData());
        staging_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool StagedFile::is_leftover(const QString& path)
{
    if (!QFileInfo(path).fileName().startsWith(kStagingPrefix)) {
        return false;
    }
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info
    {
    };
    const bool leftover
        = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return leftover;
}

bool StagedFile::can_write_into(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return false;
    }
    StagedFile probe(QDir(folder).absoluteFilePath(QStringLiteral("probe")));
    return probe.open(); // and gone with `probe`
}

} // namespace thermiqa
