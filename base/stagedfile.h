#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace thermiqa {

// A file written beside its target and given the target's name only once it
// is complete and on the disk, so that a full disk, a killed run or a power
// cut never leaves a cut-off or empty file under the target's name and an
// earlier file there stays whole until then. Every file the program writes
// goes through it.
//
// The file is written unnamed where the file system allows it, so a killed
// run leaves nothing. Elsewhere, and for the moment before a replacing
// rename, it has a name that starts with kStagingPrefix, which no file of a
// user's carries: what a killed run left behind is recognised by that name
// alone (is_leftover), never by a look-alike of a finished file's name.
// While it is written the file is locked, so that no clean-up (of this run
// or another running instance) takes it for a leftover.
//
// Qt's QSaveFile does the unnamed write and the replacing rename alike, but
// cannot be told to keep a taken name, holds no lock, and stages under
// "<target>.XXXXXX" where a file system has no unnamed files: a name that a
// clean-up cannot tell from a user's file.
class StagedFile
{
public:
    // The start of every name the program writes a file under before it is
    // complete.
    static const QString kStagingPrefix;

    explicit StagedFile(const QString& target);
    // Removes the staging file unless it was committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the staging file in the target's folder, open for writing.
    bool open();
    // The open staging file; writes go there.
    QFile& device() { return file_; }
    // Flushes the file to the disk and gives it the target's name: in place
    // of a file of that name (keeping its permissions), with NewOnly only
    // where the name is free. False with the staging file removed and the
    // target as it was when any step fails.
    enum class Commit { Replace, NewOnly };
    bool commit(Commit mode = Commit::Replace);
    // As Replace, but only while the target is still the file open at
    // `original_fd`: a file removed meanwhile is not brought back, and one
    // put in its place is not replaced. The caller keeps that file open
    // until this returns, so that its inode number passes to no other file.
    bool commit_over(int original_fd);
    // Drops what was written; the target stays as it was.
    void cancel();
    // The cause of the last failure ("No space left on device").
    QString errorString() const { return error_; }

    // A staging file of the program's that no one is writing any more: a
    // regular file whose name starts with kStagingPrefix and which no
    // StagedFile holds locked.
    static bool is_leftover(const QString& path);
    // Removes every leftover in `folder` (not below it) and returns their
    // paths. Honours the lock that a commit holds on the folder while it
    // checks a name and gives it, as every instance's commits do.
    static QStringList remove_leftovers(const QString& folder);
    // Makes `folder` where it is missing, but only where its parent folder
    // is there: a folder on a drive that is not mounted ("/media/card/DCIM")
    // is never made on the system disk, where its files would hide once the
    // drive is mounted over it. True when the folder is there.
    static bool make_folder(const QString& folder);
    // Whether a file can be written into `folder`, tried for real:
    // permissions alone do not tell a read-only disk or a folder such as
    // /proc/self.
    static bool can_write_into(const QString& folder);

    // An exclusive lock on a folder for as long as it lives. A commit holds
    // it while it looks at a name and then gives it, where the file system
    // cannot do both in one step; so do the clean-up while it sweeps and the
    // album while it removes or renames a file, so that none of them falls
    // between that look and that step.
    class FolderLock
    {
    public:
        explicit FolderLock(const QString& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int fd_ = -1;
    };

    // The steps of a write, for tests that stop a writing process between
    // them: a hook set here is called as each is reached.
    enum class Step { Opened, Flushed, Synced, FolderLocked, NameChecked, Named };
    using StepHook = void (*)(Step);
    static void set_step_hook(StepHook hook);

private:
    bool fail(const QString& why);
    bool flush_and_sync();
    // Links the unnamed file to a free name of our own beside the target.
    bool link_staging_name();
    // Gives the named staging file the target's name where hard links are
    // not to be had, still only where the name is free.
    bool rename_to_free_name(const QByteArray& target);

    QString target_;
    QString staging_;
    QFile file_;
    int fd_ = -1;
    QString error_;
};

} // namespace thermiqa
