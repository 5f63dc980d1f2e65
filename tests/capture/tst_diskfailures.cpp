// Snapshots and saved pictures on a disk that is full or cannot be written:
// nothing partial is left, an earlier file is never touched, and the log
// names the cause. A small tmpfs stands for the full disk (the suite skips
// those cases where it may not mount one); the read-only folder is checked
// by an unprivileged child process, since root writes through missing
// write permissions.
#include "capture.h"
#include "centermodule.h"
#include "logfile.h"
#include "logger.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const int kWidth = 256;
const int kHeight = 192;
const uid_t kNobody = 65534;

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage test_grab()
{
    QImage grab(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            grab.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        }
    }
    return grab;
}

qint64 jpeg_size(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return bytes.size();
}

// Fills the packer as a streamed frame does: infrared and temperature blocks.
struct FramePacker
{
    std::vector<uint16_t> temperature = std::vector<uint16_t>(size_t(kWidth) * kHeight, 4800);
    std::vector<uint8_t> grey = std::vector<uint8_t>(size_t(kWidth) * kHeight * 2, 90);
    TjpegPacker packer;
    FramePacker()
    {
        packer.set_image_org_type(4);
        packer.set_data_info(1, reinterpret_cast<const uint8_t*>(temperature.data()), kWidth, kHeight,
            temperature.size() * 2, 8, 16);
        packer.set_data_info(0, grey.data(), kWidth, kHeight, grey.size(), 5, 8);
    }
};

// Fills the file system of `folder` and then frees about `room` bytes.
bool leave_room(const QString& folder, qint64 room)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray chunk(4096, 'f');
    while (filler.write(chunk) == chunk.size()) { }
    const qint64 full = filler.size();
    filler.close();
    return full > room && QFile::resize(filler.fileName(), full - room);
}

QStringList everything_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A packed picture at `path`, made by the program's own snapshot path.
bool make_snapshot_file(const QString& path)
{
    Capture capture;
    capture.set_path(QFileInfo(path).absolutePath());
    capture.set_image(test_grab());
    capture.set_capture(true);
    FramePacker frame;
    if (!capture.capture(frame.packer)) {
        return false;
    }
    QFile::remove(path);
    return QFile::rename(capture.last_file(), path);
}

// Saving the opened picture as the front end asks for it (message 13).
void save_through_hub(CenterModule& hub, const QString& path)
{
    hub.get_ui_interation()->slot_from_ui(UiInteration::UI_SIG_SAVE_FILE,
        QVariantMap { { QStringLiteral("image_path"), QUrl::fromLocalFile(path).toString() },
            { QStringLiteral("image_data"), test_grab() } });
    // Written by the disk worker.
    QTRY_VERIFY(!hub.disk_work_pending());
}

// The checks of a read-only folder, run by a child process that has given
// up root. Returns the number of failures; each is written to stderr.
int read_only_check(const QString& folder)
{
    int failures = 0;
    const auto expect = [&failures](bool ok, const char* what) {
        if (!ok) {
            fprintf(stderr, "read-only check failed: %s\n", what);
            ++failures;
        }
    };
    const QString earlier = QDir(folder).filePath(QStringLiteral("earlier.jpg"));
    const QByteArray before = file_bytes(earlier);
    expect(!before.isEmpty(), "the earlier file is readable");
    expect(!QFileInfo(folder).isWritable(), "the folder is read-only for this user");

    Capture capture;
    capture.set_path(folder);
    capture.set_image(test_grab());
    capture.set_capture(true);
    FramePacker frame;
    expect(!capture.capture(frame.packer), "a snapshot into a read-only folder fails");

    CenterModule hub;
    expect(hub.transfer().openfile(earlier), "the earlier file opens");
    save_through_hub(hub, earlier);

    expect(
        everything_in(folder) == QStringList { QStringLiteral("earlier.jpg") }, "nothing is left beside it");
    expect(file_bytes(earlier) == before, "the earlier file is as it was");
    return failures;
}

} // namespace

class TestDiskFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void save_over_keeps_the_permissions_data();
    void save_over_keeps_the_permissions();
    void snapshot_on_a_full_disk_data();
    void snapshot_on_a_full_disk();
    void save_over_on_a_full_disk_data();
    void save_over_on_a_full_disk();
    void read_only_folder_as_unprivileged_user();

private:
    void require_small_disk();
    std::unique_ptr<QTemporaryDir> workdir_;
    QString small_; // a mounted tmpfs of 2 MiB, or empty
};

void TestDiskFailures::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
    const QString mount_point = QDir::current().absoluteFilePath(QStringLiteral("small"));
    QDir().mkpath(mount_point);
    QProcess mount;
    mount.start(QStringLiteral("mount"),
        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=2m"),
            QStringLiteral("tmpfs"), mount_point });
    if (mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0) {
        small_ = mount_point;
    } else {
        qInfo("no tmpfs could be mounted: %s", mount.readAllStandardError().constData());
    }
}

void TestDiskFailures::cleanupTestCase()
{
    if (!small_.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), { small_ });
    }
}

void TestDiskFailures::require_small_disk()
{
    if (small_.isEmpty()) {
        QSKIP("a small file system cannot be mounted here");
    }
    for (const QString& name : everything_in(small_)) {
        QFile::remove(QDir(small_).filePath(name));
    }
}

void TestDiskFailures::save_over_keeps_the_permissions_data()
{
    QTest::addColumn<int>("mode"); // of the file there before; 0: no file
    QTest::addColumn<int>("expected");
    QTest::newRow("owner only") << 0600 << 0600;
    QTest::newRow("group may write") << 0664 << 0664;
    QTest::newRow("new file") << 0 << 0644;
}

void TestDiskFailures::save_over_keeps_the_permissions()
{
    QFETCH(int, mode);
    QFETCH(int, expected);
    QVERIFY(make_snapshot_file(QStringLiteral("opened.jpg")));
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("target.jpg"));
    QFile::remove(target);
    if (mode != 0) {
        QVERIFY(QFile::copy(QStringLiteral("opened.jpg"), target));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    }
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(QStringLiteral("opened.jpg")));
    const QByteArray log_before = thermiqa_test::log_content();
    save_through_hub(hub, target);
    QVERIFY(!thermiqa_test::log_content().mid(log_before.size()).contains("CenterModule::save_picture"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), expected);
}

void TestDiskFailures::snapshot_on_a_full_disk_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("taken"); // only a whole radiometric file counts
    QTest::newRow("no room for the picture") << qint64(8192) << false;
    QTest::newRow("room for the picture, not for the record") << jpeg_size(test_grab()) + 64 * 1024 << false;
    QTest::newRow("about 60 KB free") << qint64(60 * 1024) << false;
    QTest::newRow("room for all") << qint64(1536 * 1024) << true;
}

void TestDiskFailures::snapshot_on_a_full_disk()
{
    QFETCH(qint64, room);
    QFETCH(bool, taken);
    require_small_disk();
    const QString album = QDir(small_).filePath(QStringLiteral("album"));
    QDir(album).removeRecursively();
    QDir().mkpath(album);
    const QString earlier = QDir(album).filePath(QStringLiteral("Cap_20260101_000000_000.jpg"));
    QVERIFY(make_snapshot_file(earlier));
    const QByteArray earlier_bytes = file_bytes(earlier);
    QVERIFY(leave_room(small_, room));
    const QByteArray log_before = thermiqa_test::log_content();

    Capture capture;
    capture.set_path(album);
    capture.set_image(test_grab());
    capture.set_capture(true);
    FramePacker frame;
    QCOMPARE(capture.capture(frame.packer), taken);

    QCOMPARE(file_bytes(earlier), earlier_bytes);
    const QStringList files = everything_in(album);
    QCOMPARE(files.size(), taken ? 2 : 1);
    if (taken) {
        // Whole: an independent decoder reads it to the end, and the program
        // opens it again with its record.
        QProcess djpeg;
        djpeg.start(QStringLiteral("djpeg"), { QStringLiteral("-pnm"), capture.last_file() });
        QVERIFY(djpeg.waitForFinished(30000));
        QCOMPARE(djpeg.exitCode(), 0);
        QVERIFY(djpeg.readAllStandardError().isEmpty());
        Tjpeg_AllData_t record;
        std::memset(&record, 0, sizeof(record));
        TjpegUnpacker unpacker;
        QCOMPARE(unpacker.unpack_file(capture.last_file(), &record), 0);
        QVERIFY(record.temp_data);
        unpacker.unpack_release(&record);
    } else {
        QVERIFY(thermiqa_test::log_content().mid(log_before.size()).contains("No space left on device"));
    }
}

void TestDiskFailures::save_over_on_a_full_disk_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("new_name");
    const qint64 picture_only = jpeg_size(test_grab()) + 64 * 1024;
    QTest::newRow("no room for the picture") << qint64(8192) << false;
    QTest::newRow("room for the picture, not for the record") << picture_only << false;
    QTest::newRow("no room for the picture, new name") << qint64(8192) << true;
    QTest::newRow("room for the picture, not for the record, new name") << picture_only << true;
}

// A save the disk cannot hold leaves the file there byte for byte, and
// puts no picture without its record under a new name.
void TestDiskFailures::save_over_on_a_full_disk()
{
    QFETCH(qint64, room);
    QFETCH(bool, new_name);
    require_small_disk();
    const QString opened = QDir(small_).filePath(QStringLiteral("picture.jpg"));
    QVERIFY(make_snapshot_file(opened));
    const QByteArray before = file_bytes(opened);
    CenterModule hub;
    QVERIFY(hub.transfer().openfile(opened));
    QVERIFY(leave_room(small_, room));

    save_through_hub(hub, new_name ? QDir(small_).filePath(QStringLiteral("new_name.jpg")) : opened);
    QCOMPARE(file_bytes(opened), before);
    QCOMPARE(
        everything_in(small_), (QStringList { QStringLiteral("filler"), QStringLiteral("picture.jpg") }));
}

void TestDiskFailures::read_only_folder_as_unprivileged_user()
{
    // A folder outside the suite's own (which only root may enter), open to
    // all, with a read-only folder holding an earlier picture.
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/thermiqa_ro_XXXXXX"));
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("album"));
    const QString home = base.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(home));
    QVERIFY(make_snapshot_file(QDir(folder).filePath(QStringLiteral("earlier.jpg"))));
    QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(QDir(folder).filePath("earlier.jpg")).constData(), 0644), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QByteArray before = file_bytes(QDir(folder).filePath(QStringLiteral("earlier.jpg")));

    if (::geteuid() != 0) {
        QCOMPARE(read_only_check(folder), 0);
        return;
    }
    QProcess child;
    child.setWorkingDirectory(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No QML and no display for the child (the display's key is root's).
    // The offscreen platform keeps its screen to the end, so the child does
    // not look for leaks: the suite's own runs do.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
        env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--read-only-check"), folder });
    QVERIFY(child.waitForFinished(60000));
    QByteArray errors;
    for (const QByteArray& line : child.readAllStandardError().split('\n')) {
        if (line.contains("read-only check failed") || line.contains("ERROR")
            || line.contains("runtime error")) {
            errors += line + '\n';
        }
    }
    if (child.exitCode() == 77) {
        QSKIP("cannot become an unprivileged user here");
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
    QCOMPARE(everything_in(folder), QStringList { QStringLiteral("earlier.jpg") });
    QCOMPARE(file_bytes(QDir(folder).filePath(QStringLiteral("earlier.jpg"))), before);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--read-only-check") == 0) {
        // Give up root before anything else runs.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::geteuid() == 0) {
            return 77;
        }
        QApplication app(argc, argv);
        Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
        return read_only_check(QString::fromLocal8Bit(argv[2])) == 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    TestDiskFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diskfailures.moc"
