// A pass-through file system whose every access to its folders waits first:
// a memory card or a share that answers slowly, or not at all for a while.
// It serves the folder <backing> at the mount point; each access (a look-up,
// the attributes, making, opening, syncing, linking, renaming or removing a
// file, a folder's listing) waits as many milliseconds as the file <control>
// holds (none when it is missing or empty), read again at each access, so
// that a test can hold the disk and let it go. The data of an open file
// flows at once: a card's folder, not its throughput, is what holds a
// program.
//
//   slowfs <backing> <control> <mount point> [FUSE options]
#define FUSE_USE_VERSION 26
#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

// Absolute folder that every path FUSE hands over is appended to; it is filled by main before
// fuse_main starts calling the operations, since the callbacks get no context of their own.
static char backing[PATH_MAX];
// Path of the delay file, kept whole so it still resolves once FUSE runs the daemon away from its
// starting folder.
static char control[PATH_MAX];

// Reads the delay afresh on each call, so a test's rewrite of the control file takes effect at the
// next access. A missing file, text that is not a number, or a value of zero or below means no
// wait.
static void wait_for_disk(void)
{
    FILE* file = fopen(control, "r");
    if (!file) {
        return;
    }
    long delay_ms = 0;
    if (fscanf(file, "%ld", &delay_ms) != 1) {
        delay_ms = 0;
    }
    fclose(file);
    if (delay_ms > 0) {
        // Splits the milliseconds into seconds and nanoseconds: 3000 gives {3, 0}, 1500 gives {1,
        // 500000000}.
        struct timespec delay = { delay_ms / 1000, (delay_ms % 1000) * 1000000L };
        // nanosleep writes the time still left into `delay`, so a sleep cut short by a signal
        // resumes for the remainder only.
        while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
        }
    }
}

// FUSE paths start with '/', so "/album/a.jpg" becomes "<backing>/album/a.jpg"; snprintf cuts a
// longer result at PATH_MAX.
static void real_path(char out[PATH_MAX], const char* path)
{
    snprintf(out, PATH_MAX, "%s%s", backing, path);
}

// Waits before the path is even built, and declares `name` in the caller's scope, so it must stand
// as a statement before the first use of that name.
#define REAL(name, path)                                                                                   \
    char name[PATH_MAX];                                                                                   \
    wait_for_disk();                                                                                       \
    real_path(name, path)

// FUSE wants 0 on success and a negated errno on failure, the reverse of the libc convention of -1
// with errno set.
static int result(int value)
{
    return value == -1 ? -errno : 0;
}

static int slow_getattr(const char* path, struct stat* info)
{
    REAL(real, path);
    return result(lstat(real, info));
}

static int slow_fgetattr(const char* path, struct stat* info, struct fuse_file_info* file)
{
    (void)path;
    wait_for_disk();
    return result(fstat((int)file->fh, info));
}

static int slow_access(const char* path, int mask)
{
    REAL(real, path);
    return result(access(real, mask));
}

static int slow_readlink(const char* path, char* buffer, size_t size)
{
    REAL(real, path);
    // One byte is kept back because readlink does not add a terminator, while FUSE expects a
    // terminated string and a return of 0.
    const ssize_t length = readlink(real, buffer, size - 1);
    if (length == -1) {
        return -errno;
    }
    buffer[length] = '\0';
    return 0;
}

static int slow_readdir(
    const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* file)
{
    (void)offset;
    (void)file;
    // The offset passed to fill is 0, so the whole listing goes out in one call. Each entry
    // carries only its inode and its file type, the latter converted from d_type.
    REAL(real, path);
    DIR* dir = opendir(real);
    if (!dir) {
        return -errno;
    }
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        struct stat info;
        memset(&info, 0, sizeof(info));
        info.st_ino = entry->d_ino;
        info.st_mode = (mode_t)DTTOIF(entry->d_type);
        // A nonzero return means FUSE's buffer is full.
        if (fill(buffer, entry->d_name, &info, 0)) {
            break;
        }
    }
    closedir(dir);
    return 0;
}

static int slow_mknod(const char* path, mode_t mode, dev_t device)
{
    REAL(real, path);
    // FIFOs go through mkfifo; other node types go through mknod with the device number.
    return result(S_ISFIFO(mode) ? mkfifo(real, mode) : mknod(real, mode, device));
}

static int slow_mkdir(const char* path, mode_t mode)
{
    REAL(real, path);
    return result(mkdir(real, mode));
}

static int slow_unlink(const char* path)
{
    REAL(real, path);
    return result(unlink(real));
}

static int slow_rmdir(const char* path)
{
    REAL(real, path);
    return result(rmdir(real));
}

static int slow_symlink(const char* target, const char* path)
{
    REAL(real, path);
    return result(symlink(target, real));
}

// Only one wait for the two paths, so a rename or link costs a single delay.
static int slow_rename(const char* from, const char* to)
{
    REAL(real_from, from);
    char real_to[PATH_MAX];
    real_path(real_to, to);
    return result(rename(real_from, real_to));
}

static int slow_link(const char* from, const char* to)
{
    REAL(real_from, from);
    char real_to[PATH_MAX];
    real_path(real_to, to);
    return result(link(real_from, real_to));
}

static int slow_chmod(const char* path, mode_t mode)
{
    REAL(real, path);
    return result(chmod(real, mode));
}

static int slow_chown(const char* path, uid_t user, gid_t group)
{
    REAL(real, path);
    // lchown and AT_SYMLINK_NOFOLLOW act on a link itself, not on its target, matching the lstat
    // in getattr.
    return result(lchown(real, user, group));
}

static int slow_truncate(const char* path, off_t size)
{
    REAL(real, path);
    return result(truncate(real, size));
}

static int slow_ftruncate(const char* path, off_t size, struct fuse_file_info* file)
{
    (void)path;
    wait_for_disk();
    return result(ftruncate((int)file->fh, size));
}

static int slow_utimens(const char* path, const struct timespec times[2])
{
    REAL(real, path);
    return result(utimensat(AT_FDCWD, real, times, AT_SYMLINK_NOFOLLOW));
}

static int slow_open(const char* path, struct fuse_file_info* file)
{
    REAL(real, path);
    // The descriptor is kept in fh and reused by read, write, fgetattr, ftruncate, fsync and
    // release, which never reopen the path.
    const int fd = open(real, file->flags);
    if (fd == -1) {
        return -errno;
    }
    file->fh = (uint64_t)fd;
    return 0;
}

static int slow_create(const char* path, mode_t mode, struct fuse_file_info* file)
{
    REAL(real, path);
    const int fd = open(real, file->flags, mode);
    if (fd == -1) {
        return -errno;
    }
    file->fh = (uint64_t)fd;
    return 0;
}

static int slow_read(const char* path, char* buffer, size_t size, off_t offset, struct fuse_file_info* file)
{
    (void)path;
    const ssize_t count = pread((int)file->fh, buffer, size, offset);
    return count == -1 ? -errno : (int)count;
}

static int slow_write(
    const char* path, const char* buffer, size_t size, off_t offset, struct fuse_file_info* file)
{
    (void)path;
    const ssize_t count = pwrite((int)file->fh, buffer, size, offset);
    return count == -1 ? -errno : (int)count;
}

static int slow_statfs(const char* path, struct statvfs* info)
{
    REAL(real, path);
    return result(statvfs(real, info));
}

// FUSE calls flush on each close of a descriptor, so every close of an open file waits once.
static int slow_flush(const char* path, struct fuse_file_info* file)
{
    (void)path;
    (void)file;
    wait_for_disk();
    return 0;
}

// Closes without waiting.
static int slow_release(const char* path, struct fuse_file_info* file)
{
    (void)path;
    close((int)file->fh);
    return 0;
}

static int slow_fsync(const char* path, int data_only, struct fuse_file_info* file)
{
    (void)path;
    wait_for_disk();
    return result(data_only ? fdatasync((int)file->fh) : fsync((int)file->fh));
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s <backing> <control> <mount point> [FUSE options]\n", argv[0]);
        return 2;
    }
    if (!realpath(argv[1], backing)) {
        perror(argv[1]);
        return 2;
    }
    // The daemon leaves its working folder: the control file by its whole path.
    char here[PATH_MAX / 2];
    // `here` and the length limit keep the joined path within PATH_MAX: with PATH_MAX 4096, at
    // most 2047 + '/' + 2046 + '\0' = 4095 bytes. If getcwd fails or the name is too long, the
    // name is used as given.
    if (argv[2][0] == '/' || !getcwd(here, sizeof(here)) || strlen(argv[2]) >= PATH_MAX / 2 - 1) {
        snprintf(control, sizeof(control), "%s", argv[2]);
    } else {
        snprintf(control, sizeof(control), "%s/%s", here, argv[2]);
    }

    struct fuse_operations operations;
    // Operations left null are treated by FUSE as not implemented.
    memset(&operations, 0, sizeof(operations));
    operations.getattr = slow_getattr;
    operations.fgetattr = slow_fgetattr;
    operations.access = slow_access;
    operations.readlink = slow_readlink;
    operations.readdir = slow_readdir;
    operations.mknod = slow_mknod;
    operations.mkdir = slow_mkdir;
    operations.unlink = slow_unlink;
    operations.rmdir = slow_rmdir;
    operations.symlink = slow_symlink;
    operations.rename = slow_rename;
    operations.link = slow_link;
    operations.chmod = slow_chmod;
    operations.chown = slow_chown;
    operations.truncate = slow_truncate;
    operations.ftruncate = slow_ftruncate;
    operations.utimens = slow_utimens;
    operations.open = slow_open;
    operations.create = slow_create;
    operations.read = slow_read;
    operations.write = slow_write;
    operations.statfs = slow_statfs;
    operations.flush = slow_flush;
    operations.release = slow_release;
    operations.fsync = slow_fsync;

    // argv[0] and what follows the backing folder and the control file.
    argv[2] = argv[0];
    // FUSE sees the program name, the mount point and the options. For example, "slowfs b c m -f"
    // gives argc 5, and FUSE receives 3 arguments: argv[0], "m" and "-f".
    return fuse_main(argc - 2, argv + 2, &operations, NULL);
}
