#pragma once

#include <QFile>
#include <QString>

namespace thermiqa {

// A file written beside its target and given the target's name only once it
// is complete and on the disk, so that a full disk or a killed run never
// leaves a cut-off file under the target's name and an earlier file there
// stays whole until then.
//
// The file is written unnamed where the file system allows it, so a killed
// run leaves nothing. Elsewhere, and for the moment before a replacing
// rename, it has a name that starts with kStagingPrefix, which no file of a
// user's carries: what a killed run left behind is recognised by that name
// alone (is_leftover), never by a look-alike of a finished file's name.
// While it is written the file is locked, so that no clean-up (of this run
// or another running instance) takes it for a leftover.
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
    // of a file of that name (keeping its permissions), or with NewOnly
    // only where the name is free. False with the staging file removed and
    // the target as it was when any step fails.
    enum class Commit { Replace, NewOnly };
    bool commit(Commit mode = Commit::Replace);
    // Drops what was written; the target stays as it was.
    void cancel();
    // The cause of the last failure ("No space left on device").
    QString errorString() const { return error_; }

    // A staging file of the program's that no one is writing any more: a
    // regular file whose name starts with kStagingPrefix and which no
    // StagedFile holds locked.
    static bool is_leftover(const QString& path);
    // Whether a file can be written into `folder`, tried for real:
    // permissions alone do not tell a read-only disk or a folder such as
    // /proc/self.
    static bool can_write_into(const QString& folder);

private:
    bool fail(const QString& why);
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
