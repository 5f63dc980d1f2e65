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

StagedFile::StepHook step_hook = nullptr;

void reached(StagedFile::Step step)
{
    if (step_hook != nullptr) {
        step_hook(step);
    }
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
    reached(Step::Opened);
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
        reached(Step::Named);
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    // Nor a rename that keeps a taken name (FUSE and network file systems
    // without it): the name is looked at and given under the folder's lock,
    // which every instance's commits and clean-ups take for such a step. An
    // empty file claiming the name first would stay under it after a kill.
    const FolderLock folder(QFileInfo(target_).absolutePath());
    reached(Step::FolderLocked);
    struct stat taken
    {
    };
    if (::lstat(target.constData(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) {
        return false;
    }
    reached(Step::NameChecked);
    if (std::rename(staging.constData(), target.constData()) != 0) {
        return false;
    }
    staging_.clear();
    reached(Step::Named);
    return true;
}

bool StagedFile::flush_and_sync()
{
    if (fd_ < 0) {
        error_ = QStringLiteral("the file is not open");
        return false;
    }
    if (file_.error() != QFileDevice::NoError || !file_.flush()) {
        return fail(file_.errorString());
    }
    file_.close();
    reached(Step::Flushed);
    // On the disk before it is named: a power cut after the rename must not
    // find the name on an empty file.
    if (::fdatasync(fd_) != 0) {
        return fail(errno_text(errno));
    }
    reached(Step::Synced);
    return true;
}

bool StagedFile::commit(Commit mode)
{
    if (!flush_and_sync()) {
        return false;
    }
    const QByteArray target = QFile::encodeName(target_);
    if (mode == Commit::NewOnly) {
        // Both links refuse a name that is taken.
        const int linked = staging_.isEmpty()
            ? ::linkat(AT_FDCWD, fd_link(fd_).constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW)
            : ::link(QFile::encodeName(staging_).constData(), target.constData());
        if (linked == 0) {
            reached(Step::Named);
        } else {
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
        reached(Step::Named);
    }
    cancel(); // drops the staging name a new file was linked from
    return true;
}

bool StagedFile::commit_over(int original_fd)
{
    struct stat original
    {
    };
    if (::fstat(original_fd, &original) != 0) {
        return fail(errno_text(errno));
    }
    const dev_t device = original.st_dev;
    const ino_t inode = original.st_ino;
    if (!flush_and_sync()) {
        return false;
    }
    const QByteArray target = QFile::encodeName(target_);
    const auto is_expected = [device, inode](const QByteArray& path) {
        struct stat now
        {
        };
        return ::lstat(path.constData(), &now) == 0 && now.st_dev == device && now.st_ino == inode;
    };
    struct stat replaced
    {
    };
    if (::stat(target.constData(), &replaced) != 0) {
        return fail(errno_text(errno));
    }
    if (!is_expected(target)) {
        return fail(QStringLiteral("another file took its name"));
    }
    ::fchmod(fd_, replaced.st_mode & 07777);
    if (staging_.isEmpty() && !link_staging_name()) {
        return fail(errno_text(errno));
    }
    const QByteArray staging = QFile::encodeName(staging_);
    const FolderLock folder(QFileInfo(target_).absolutePath());
    reached(Step::FolderLocked);
    // The exchange needs both names: a target removed meanwhile stays gone.
    if (::renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
        reached(Step::Named);
        if (!is_expected(staging)) {
            // Another file took the name between the look and the exchange:
            // it gets its name back.
            ::renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
            return fail(QStringLiteral("another file took its name"));
        }
        // The file replaced now bears the staging name.
        ::unlink(staging.constData());
        staging_.clear();
        cancel();
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return fail(errno_text(errno));
    }
    // No exchange here: the look and the rename under the folder's lock.
    if (!is_expected(target)) {
        return fail(QStringLiteral("another file took its name"));
    }
    reached(Step::NameChecked);
    if (std::rename(staging.constData(), target.constData()) != 0) {
        return fail(errno_text(errno));
    }
    staging_.clear();
    reached(Step::Named);
    cancel();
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

QStringList StagedFile::remove_leftovers(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        return removed;
    }
    const FolderLock lock(dir.absolutePath());
    const QString pattern = kStagingPrefix + QLatin1Char('*');
    for (const QString& name : dir.entryList({ pattern }, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.absoluteFilePath(name);
        if (is_leftover(path) && ::unlink(QFile::encodeName(path).constData()) == 0) {
            removed << path;
        }
    }
    return removed;
}

StagedFile::FolderLock::FolderLock(const QString& folder)
    : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) { }
}

StagedFile::FolderLock::~FolderLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool StagedFile::make_folder(const QString& folder)
{
    if (folder.isEmpty()) {
        return false;
    }
    const QFileInfo info(QDir(folder).absolutePath());
    if (info.isDir()) {
        return true;
    }
    return !info.exists() && !info.isSymLink() && QFileInfo(info.absolutePath()).isDir()
        && QDir().mkdir(info.absoluteFilePath());
}

void StagedFile::set_step_hook(StepHook hook)
{
    step_hook = hook;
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
