// Snapshots into the album and the album's file operations.
#include "capture.h"
#include "launcher.h"
#include "logfile.h"
#include "logger.h"
#include "recordinglauncher.h"
#include "stagedfile.h"
#include "testworkdir.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Fills the packer as a streamed frame of 16 x 12 does; the packer lets go
// of it after every snapshot.
void fill_frame(TjpegPacker& packer)
{
    static const std::vector<uint16_t> temperature(16 * 12, 4800);
    static const std::vector<uint8_t> grey(16 * 12 * 2, 90);
    packer.set_image_org_type(4);
    packer.set_data_info(
        1, reinterpret_cast<const uint8_t*>(temperature.data()), 16, 12, temperature.size() * 2, 8, 16);
    packer.set_data_info(0, grey.data(), 16, 12, grey.size(), 5, 8);
}

// A FAT image of a few MiB mounted through FUSE over a folder, unmounted
// when it goes.
class FatVolume
{
public:
    ~FatVolume()
    {
        if (!mounted_.isEmpty()
            && QProcess::execute(QStringLiteral("fusermount"), { QStringLiteral("-u"), mounted_ }) != 0) {
            QProcess::execute(QStringLiteral("fusermount3"), { QStringLiteral("-u"), mounted_ });
        }
    }
    // Empty when mounted, else why not.
    QString mount(const QString& folder)
    {
        const QString image = folder + QStringLiteral(".img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024)) {
            return file.errorString();
        }
        file.close();
        QProcess make;
        make.start(QStringLiteral("mkfs.vfat"), { image });
        if (!make.waitForFinished(30000) || make.exitCode() != 0) {
            return QStringLiteral("mkfs.vfat: ") + make.errorString() + make.readAllStandardError();
        }
        QProcess fuse;
        fuse.start(QStringLiteral("fusefat"), { QStringLiteral("-o"), QStringLiteral("rw+"), image, folder });
        if (!fuse.waitForFinished(30000) || fuse.exitCode() != 0) {
            return QStringLiteral("fusefat: ") + fuse.errorString() + fuse.readAllStandardError();
        }
        mounted_ = folder;
        return QString();
    }

private:
    QString mounted_;
};

using Step = thermiqa::StagedFile::Step;

// The step a writing child kills itself at.
Step kill_at = Step::Opened;

void kill_here(Step step)
{
    if (step == kill_at) {
        ::kill(::getpid(), SIGKILL);
    }
}

// Writes `bytes` as a new file at `path` in a child process that is killed
// (SIGKILL) as it reaches `step`. True when the child was killed, false
// when it never reached the step and ended by itself.
bool write_killed_at(Step step, const QString& path, const QByteArray& bytes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        kill_at = step;
        thermiqa::StagedFile::set_step_hook(kill_here);
        QString error;
        ::_exit(Capture::write_new_file(path, bytes, &error) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// What happens to the target in the moment between a commit's look at it
// and its rename.
enum class Meanwhile { Nothing, Removed, Replaced };
QString window_target;
Meanwhile window_action = Meanwhile::Nothing;

void act_in_the_window(Step step)
{
    if (step != Step::FolderLocked) {
        return;
    }
    const QByteArray target = QFile::encodeName(window_target);
    if (window_action == Meanwhile::Removed) {
        ::unlink(target.constData());
    } else if (window_action == Meanwhile::Replaced) {
        ::unlink(target.constData());
        QFile other(window_target);
        if (other.open(QIODevice::WriteOnly)) {
            other.write("another file");
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Meanwhile)

class TestCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void snapshot_is_a_radiometric_jpeg();
    void snapshot_bytes_as_packed_from_a_file_data();
    void snapshot_bytes_as_packed_from_a_file();
    void new_file_never_replaces_one_data();
    void new_file_never_replaces_one();
    void killed_write_leaves_no_empty_file_data();
    void killed_write_leaves_no_empty_file();
    void replace_over_the_same_file_only_data();
    void replace_over_the_same_file_only();
    void missing_folder_made_only_under_its_parent();
    void album_changes_wait_for_a_commit_in_the_folder();
    void leftovers_are_only_the_programs_own_data();
    void leftovers_are_only_the_programs_own();
    void two_requests_give_one_picture();
    void not_armed_does_nothing();
    void album_folder_cannot_be_made();
    void remove_files();
    void rename_file();
    void hidden_characters_are_refused_data();
    void hidden_characters_are_refused();
    void recording_thumbnail_goes_with_it();
    void counts_and_intervals();
    void open_file_goes_to_the_desktop();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestCapture::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
}

void TestCapture::snapshot_is_a_radiometric_jpeg()
{
    const int width = 256;
    const int height = 192;
    Capture capture;
    QVERIFY(QDir(QStringLiteral("album")).exists());
    QImage grab(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            grab.setPixel(x, y, qRgb(x, y, (x + y) / 2));
        }
    }
    capture.set_image(grab);
    capture.set_capture(true);
    QVERIFY(capture.is_capture_pending());

    std::vector<uint16_t> temperature(size_t(width) * height);
    for (size_t i = 0; i < temperature.size(); ++i) {
        temperature[i] = uint16_t(4800 + i % 900);
    }
    std::vector<uint8_t> grey(size_t(width) * height * 2, 0);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        grey[i] = uint8_t(i * 7);
    }
    TjpegPacker packer;
    QCOMPARE(packer.set_image_org_type(4), 0);
    QCOMPARE(packer.set_data_info(1, reinterpret_cast<const uint8_t*>(temperature.data()), width, height,
                 temperature.size() * 2, 8, 16),
        0);
    QCOMPARE(packer.set_data_info(0, grey.data(), width, height, grey.size(), 5, 8), 0);

    QVERIFY(capture.capture(packer));
    QVERIFY(!capture.is_capture_pending());
    QCOMPARE(capture.captured_count(), 1);
    const QStringList files = QDir(QStringLiteral("album")).entryList({ "Cap_*.jpg" }, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(R"(^Cap_\d{8}_\d{6}_\d{3}\.jpg$)").match(files.at(0)).hasMatch());
    const QString path = QDir(QStringLiteral("album")).absoluteFilePath(files.at(0));
    QCOMPARE(capture.last_file(), path);

    // An independent decoder reads the picture.
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), { QStringLiteral("-pnm"), path });
    QVERIFY(djpeg.waitForFinished(30000));
    QCOMPARE(djpeg.exitCode(), 0);
    QVERIFY(djpeg.readAllStandardOutput().startsWith("P6\n256 192\n255\n"));

    Tjpeg_AllData_t record;
    std::memset(&record, 0, sizeof(record));
    TjpegUnpacker unpacker;
    QCOMPARE(unpacker.unpack_file(path, &record), 0);
    QCOMPARE(int(record.image_org_type), 4);
    QCOMPARE(int(record.temp.width), width);
    QVERIFY(record.temp_data);
    QVERIFY(std::memcmp(record.temp_data, temperature.data(), temperature.size() * 2) == 0);
    QVERIFY(record.ir_data);
    QVERIFY(std::memcmp(record.ir_data, grey.data(), size_t(width) * height) == 0);
    unpacker.unpack_release(&record);
}

void TestCapture::snapshot_bytes_as_packed_from_a_file_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("256x192 RGB888") << QSize(256, 192) << int(QImage::Format_RGB888);
    QTest::newRow("101x77 ARGB32 premultiplied")
        << QSize(101, 77) << int(QImage::Format_ARGB32_Premultiplied);
}

// The snapshot packs in memory and writes once; its file holds exactly the
// bytes of the plain JPEG file packed by the file-based packer.
void TestCapture::snapshot_bytes_as_packed_from_a_file()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QImage grab(size, QImage::Format(format));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            grab.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) % 256));
        }
    }
    const int pixels = size.width() * size.height();
    std::vector<uint16_t> temperature(static_cast<size_t>(pixels));
    for (size_t i = 0; i < temperature.size(); ++i) {
        temperature[i] = uint16_t(4700 + i % 1300);
    }
    std::vector<uint8_t> grey(size_t(pixels) * 2, 0);
    for (size_t i = 0; i < size_t(pixels); ++i) {
        grey[i] = uint8_t(i * 13);
    }
    const auto fill = [&](TjpegPacker& packer) {
        packer.set_image_org_type(4);
        packer.set_data_info(1, reinterpret_cast<const uint8_t*>(temperature.data()), size.width(),
            size.height(), temperature.size() * 2, 8, 16);
        packer.set_data_info(0, grey.data(), size.width(), size.height(), grey.size(), 5, 8);
        packer.set_ir_camera_info("halvorn", "Vorn5", "PN", "SN", "FW", 1.1f, 3.2f);
        packer.insert_temp_measure_shape_info(3, 10, 10, 60, 50, 0, 0, 0, 0, 0, 0, 0, 0, "R1");
    };

    const QString reference = QDir::current().absoluteFilePath(QStringLiteral("reference.jpg"));
    QString error;
    QVERIFY(Capture::write_jpeg(grab, reference, &error));
    TjpegPacker file_packer;
    fill(file_packer);
    QCOMPARE(file_packer.pack(reference), 0);

    QDir(QStringLiteral("bytes")).removeRecursively();
    Capture capture;
    capture.set_path(QStringLiteral("bytes"));
    capture.set_image(grab);
    capture.set_capture(true);
    TjpegPacker packer;
    fill(packer);
    QVERIFY(capture.capture(packer));
    QFile snapshot(capture.last_file());
    QFile expected(reference);
    QVERIFY(snapshot.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    const QByteArray bytes = snapshot.readAll();
    QVERIFY(bytes.size() > pixels * 4);
    QVERIFY(bytes == expected.readAll());
    QCOMPARE(snapshot.permissions(), expected.permissions());
    QCOMPARE(QDir(QStringLiteral("bytes")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A name already taken is refused, the file there stays as it was and
// nothing is left beside it.
void TestCapture::new_file_never_replaces_one_data()
{
    QTest::addColumn<bool>("fat");
    QTest::newRow("local folder") << false;
    // A memory card as cameras and phones format it: no hard links.
    QTest::newRow("FAT volume") << true;
}

void TestCapture::new_file_never_replaces_one()
{
    QFETCH(bool, fat);
    const QString folder = QDir().absoluteFilePath(fat ? QStringLiteral("card") : QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folder));
    FatVolume volume;
    if (fat) {
        const QString why = volume.mount(folder);
        if (!why.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no FAT volume here: %1").arg(why)));
        }
    }
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Cap_1.jpg"));
    QString error;
    QVERIFY2(Capture::write_new_file(path, QByteArray("first"), &error), qPrintable(error));
    QVERIFY(!Capture::write_new_file(path, QByteArray("second"), &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EEXIST)));
    QVERIFY2(
        Capture::write_new_file(path + QStringLiteral(".2"), QByteArray("third"), &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("first"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { "Cap_1.jpg", "Cap_1.jpg.2" }));
}

void TestCapture::killed_write_leaves_no_empty_file_data()
{
    QTest::addColumn<bool>("fat");
    QTest::addColumn<Step>("step");
    const std::pair<const char*, Step> steps[] = { { "opened", Step::Opened }, { "flushed", Step::Flushed },
        { "synced", Step::Synced }, { "folder locked", Step::FolderLocked },
        { "name checked", Step::NameChecked }, { "named", Step::Named } };
    for (const bool fat : { false, true }) {
        for (const auto& [name, step] : steps) {
            QTest::addRow("%s, killed %s", fat ? "FAT volume" : "local folder", name) << fat << step;
        }
    }
}

// A writer killed at any step of a new file's write leaves the user's name
// free or on the whole file, never on an empty or cut-off one; what it
// left staged is a leftover that the clean-up removes. On a FAT volume
// through FUSE the name is given by the fallback without links or a rename
// that keeps a taken name.
void TestCapture::killed_write_leaves_no_empty_file()
{
    QFETCH(bool, fat);
    QFETCH(Step, step);
    const QString folder
        = QDir().absoluteFilePath(QStringLiteral("killed_%1_%2").arg(int(fat)).arg(int(step)));
    QVERIFY(QDir().mkpath(folder));
    FatVolume volume;
    if (fat) {
        const QString why = volume.mount(folder);
        if (!why.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no FAT volume here: %1").arg(why)));
        }
    }
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Cap_1.jpg"));
    const QByteArray bytes(64 * 1024, 'p');
    const bool killed = write_killed_at(step, path, bytes);
    // Where the file system has links, a new file is named by one link
    // from the unnamed file: no folder lock, no look at the name first.
    const bool reached = fat || (step != Step::FolderLocked && step != Step::NameChecked);
    QCOMPARE(killed, reached);
    const bool named = !killed || step == Step::Named;
    QCOMPARE(QFileInfo::exists(path), named);
    if (named) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
    }
    // Through FUSE the killed writer's file is let go a moment after its
    // process has ended (its lock held and an unlink leaving FUSE's own
    // ".fuse_hidden" name until then): the clean-up is tried again meanwhile.
    const QStringList left = named ? QStringList { QStringLiteral("Cap_1.jpg") } : QStringList();
    QTRY_COMPARE_WITH_TIMEOUT((thermiqa::StagedFile::remove_leftovers(folder),
                                  QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)),
        left, 10000);
}

void TestCapture::replace_over_the_same_file_only_data()
{
    QTest::addColumn<bool>("fat");
    QTest::addColumn<Meanwhile>("meanwhile");
    for (const bool fat : { false, true }) {
        const char* where = fat ? "FAT volume" : "local folder";
        QTest::addRow("%s, left alone", where) << fat << Meanwhile::Nothing;
        QTest::addRow("%s, removed meanwhile", where) << fat << Meanwhile::Removed;
        QTest::addRow("%s, replaced meanwhile", where) << fat << Meanwhile::Replaced;
    }
}

// A rewrite replaces the file it read only while that is still there: one
// the user removed in the moment before its rename does not come back, one
// put in its place stays.
void TestCapture::replace_over_the_same_file_only()
{
    QFETCH(bool, fat);
    QFETCH(Meanwhile, meanwhile);
    const QString folder
        = QDir().absoluteFilePath(QStringLiteral("over_%1_%2").arg(int(fat)).arg(int(meanwhile)));
    QVERIFY(QDir().mkpath(folder));
    FatVolume volume;
    if (fat) {
        const QString why = volume.mount(folder);
        if (!why.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no FAT volume here: %1").arg(why)));
        }
    }
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Rec_1.mp4"));
    QString error;
    QVERIFY2(Capture::write_new_file(path, "fragmented", &error), qPrintable(error));
    // Held open as a rewrite holds what it reads.
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));

    window_target = path;
    window_action = meanwhile;
    thermiqa::StagedFile::set_step_hook(act_in_the_window);
    const auto unhooked = qScopeGuard([] { thermiqa::StagedFile::set_step_hook(nullptr); });
    thermiqa::StagedFile copy(path);
    QVERIFY(copy.open());
    copy.device().write("plain");
    const bool replaced = copy.commit_over(original.handle());
    // FUSE keeps a file removed while it is open under a hidden name until
    // it is closed.
    original.close();
    QCOMPARE(replaced, meanwhile == Meanwhile::Nothing);
    const QByteArray expected[] = { "plain", "", "another file" };
    QCOMPARE(QFileInfo::exists(path), meanwhile != Meanwhile::Removed);
    if (meanwhile != Meanwhile::Removed) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected[int(meanwhile)]);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
        meanwhile == Meanwhile::Removed ? QStringList() : QStringList { QStringLiteral("Rec_1.mp4") });
}

// A folder is made only where its parent is there: one on a drive that is
// not mounted is not made on the system disk.
void TestCapture::missing_folder_made_only_under_its_parent()
{
    const QString card = QDir().absoluteFilePath(QStringLiteral("media/card"));
    QVERIFY(!thermiqa::StagedFile::make_folder(card + QStringLiteral("/DCIM")));
    QVERIFY(!QFileInfo::exists(QDir().absoluteFilePath(QStringLiteral("media"))));
    QVERIFY(QDir().mkpath(card));
    QVERIFY(thermiqa::StagedFile::make_folder(card + QStringLiteral("/DCIM/")));
    QVERIFY(QFileInfo(card + QStringLiteral("/DCIM")).isDir());
    QVERIFY(thermiqa::StagedFile::make_folder(card + QStringLiteral("/DCIM")));
    // An album set to a folder of a missing drive makes nothing either.
    Capture capture;
    capture.set_path(QDir().absoluteFilePath(QStringLiteral("unplugged/DCIM")));
    QCOMPARE(capture.album_path(), QString());
    QVERIFY(!QFileInfo::exists(QDir().absoluteFilePath(QStringLiteral("unplugged"))));
}

// The album removes or renames a file only while no commit holds the
// folder between its look at a name and its rename.
void TestCapture::album_changes_wait_for_a_commit_in_the_folder()
{
    const QString folder = QDir().absoluteFilePath(QStringLiteral("locked_album"));
    QVERIFY(QDir().mkpath(folder));
    touch(folder + QStringLiteral("/Rec_1.mp4"));
    Capture capture;
    capture.set_path(folder);
    std::atomic<bool> removed { false };
    std::thread remover;
    {
        const thermiqa::StagedFile::FolderLock held(folder);
        remover = std::thread([&] { removed = capture.remove_files({ QStringLiteral("Rec_1.mp4") }); });
        QTest::qWait(200);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Rec_1.mp4")));
    }
    remover.join();
    QVERIFY(removed);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Rec_1.mp4")));
}

void TestCapture::leftovers_are_only_the_programs_own_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("staging copy of a killed run") << ".thermiqa_save_Ab12Cd" << false << true;
    QTest::newRow("end copy of a killed recording") << ".thermiqa_save_Ab12Cd.mp4" << false << true;
    QTest::newRow("staging copy being written") << ".thermiqa_save_Ab12Cd" << true << false;
    QTest::newRow("a user's backup") << "Cap_site_visit.jpg.backup" << false << false;
    QTest::newRow("a user's six-letter suffix") << "Cap_1.jpg.orig01" << false << false;
    QTest::newRow("a signed report") << "Report_Q3.pdf.signed" << false << false;
}

// What the clean-up takes for a killed run's file: a name only the program
// makes, and no write holding it.
void TestCapture::leftovers_are_only_the_programs_own()
{
    QFETCH(QString, name);
    QFETCH(bool, held);
    QFETCH(bool, leftover);
    QVERIFY(QDir().mkpath(QStringLiteral("leftovers")));
    const QString path = QDir(QStringLiteral("leftovers")).absoluteFilePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("written");
    file.flush();
    // A writer's lock, as a write in progress holds it.
    if (held) {
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    }
    QCOMPARE(thermiqa::StagedFile::is_leftover(path), leftover);
    QCOMPARE(thermiqa::StagedFile::remove_leftovers(QStringLiteral("leftovers")),
        leftover ? QStringList { path } : QStringList());
    QCOMPARE(QFileInfo::exists(path), !leftover);
    file.close();
    QFile::remove(path);
}

void TestCapture::two_requests_give_one_picture()
{
    QDir(QStringLiteral("album2")).removeRecursively();
    Capture capture;
    capture.set_path(QStringLiteral("album2"));
    capture.set_image(QImage(32, 24, QImage::Format_RGB888));
    QSignalSpy finished(&capture, &Capture::sig_capture_finished);
    capture.set_capture(true);
    capture.set_capture(true);
    QTest::qWait(20); // the re-arming timer runs meanwhile
    TjpegPacker packer;
    fill_frame(packer);
    QVERIFY(capture.capture(packer));
    QVERIFY(!capture.is_capture_pending());
    QTest::qWait(20);
    QVERIFY(!capture.is_capture_pending());
    QVERIFY(capture.capture(packer)); // not armed: nothing to do
    QCOMPARE(QDir(QStringLiteral("album2")).entryList({ "*.jpg" }, QDir::Files).size(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestCapture::not_armed_does_nothing()
{
    QDir(QStringLiteral("album3")).removeRecursively();
    Capture capture;
    capture.set_path(QStringLiteral("album3"));
    TjpegPacker packer;
    QVERIFY(!capture.is_capture_pending());
    QVERIFY(capture.capture(packer));
    QVERIFY(QDir(QStringLiteral("album3")).entryList(QDir::Files).isEmpty());
}

void TestCapture::album_folder_cannot_be_made()
{
    touch(QStringLiteral("blocker"));
    Capture capture;
    capture.set_path(QStringLiteral("blocker/album"));
    QCOMPARE(capture.album_path(), QString());
    QVERIFY(thermiqa_test::log_content().contains("[error] create album folder FAILED!"));
    capture.set_image(QImage(8, 8, QImage::Format_RGB888));
    capture.set_capture(true);
    TjpegPacker packer;
    QVERIFY(!capture.capture(packer));
    QVERIFY(!capture.is_capture_pending());
    QVERIFY(thermiqa_test::log_content().contains("[error] can't save photo!"));
}

void TestCapture::remove_files()
{
    Capture capture;
    capture.set_path(QStringLiteral("album4"));
    touch(QStringLiteral("album4/a.jpg"));
    touch(QStringLiteral("album4/c.mp4"));
    touch(QStringLiteral("outside.jpg"));
    QVERIFY(!capture.remove_files({ "a.jpg", "b.jpg", "c.mp4" }));
    QVERIFY(QDir(QStringLiteral("album4")).entryList(QDir::Files).isEmpty());
    // Names that would leave the album folder are refused.
    QVERIFY(!capture.remove_files({ "../outside.jpg" }));
    QVERIFY(QFile::exists(QStringLiteral("outside.jpg")));
    touch(QStringLiteral("album4/d.jpg"));
    QVERIFY(capture.remove_files({ "d.jpg" }));
    QCOMPARE(capture.album_path(), QDir(QStringLiteral("album4")).absolutePath());
}

void TestCapture::rename_file()
{
    Capture capture;
    capture.set_path(QStringLiteral("album5"));
    touch(QStringLiteral("album5/old.jpg"));
    touch(QStringLiteral("album5/taken.jpg"));
    QVERIFY(capture.rename_file("old.jpg", "new.jpg"));
    QVERIFY(QFile::exists(QStringLiteral("album5/new.jpg")));
    QVERIFY(!capture.rename_file("new.jpg", "taken.jpg")); // never over another file
    QVERIFY(!capture.rename_file("missing.jpg", "x.jpg"));
    QVERIFY(!capture.rename_file("new.jpg", "../escaped.jpg"));
    QVERIFY(QFile::exists(QStringLiteral("album5/new.jpg")));
}

void TestCapture::hidden_characters_are_refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("NUL") << QStringLiteral("c.jpg") + QChar(0) + QStringLiteral("x.jpg");
    QTest::newRow("line feed") << QStringLiteral("c\nd.jpg");
    QTest::newRow("escape") << QStringLiteral("c\x1b[2Jd.jpg");
    QTest::newRow("DEL") << QStringLiteral("c\x7f.jpg");
    QTest::newRow("C1 control") << QStringLiteral("c\u0085.jpg");
    QTest::newRow("right-to-left override") << QStringLiteral("c\u202Egpj.exe");
    QTest::newRow("left-to-right embedding") << QStringLiteral("c\u202Ad.jpg");
    QTest::newRow("first strong isolate") << QStringLiteral("c\u2068d.jpg");
    QTest::newRow("pop isolate") << QStringLiteral("c\u2069d.jpg");
    QTest::newRow("right-to-left mark") << QStringLiteral("c\u200Fd.jpg");
    QTest::newRow("arabic letter mark") << QStringLiteral("c\u061Cd.jpg");
}

void TestCapture::hidden_characters_are_refused()
{
    QFETCH(QString, name);
    Capture capture;
    capture.set_path(QStringLiteral("album7"));
    touch(QStringLiteral("album7/old.jpg"));
    touch(QStringLiteral("album7/c.jpg"));
    QVERIFY(!Capture::is_plain_file_name(name));
    QVERIFY(!capture.rename_file("old.jpg", name));
    QCOMPARE(QDir(QStringLiteral("album7")).entryList(QDir::Files), (QStringList { "c.jpg", "old.jpg" }));
    QVERIFY(!capture.remove_files({ name }));
    QVERIFY(QFile::exists(QStringLiteral("album7/c.jpg")));
    // Other scripts stay welcome.
    QVERIFY(capture.rename_file("old.jpg", QStringLiteral("فحص_检查_проверка.jpg")));
    QVERIFY(capture.remove_files({ QStringLiteral("فحص_检查_проверка.jpg"), QStringLiteral("c.jpg") }));
}

void TestCapture::recording_thumbnail_goes_with_it()
{
    Capture capture;
    capture.set_path(QStringLiteral("album8"));
    QVERIFY(QDir().mkpath(QStringLiteral("album8/thumbnail")));
    touch(QStringLiteral("album8/Rec_1.mp4"));
    touch(QStringLiteral("album8/thumbnail/thumbnail_Rec_1.mp4.jpg"));
    touch(QStringLiteral("album8/thumbnail/thumbnail_hall.mp4.jpg")); // left by a video deleted outside
    touch(QStringLiteral("album8/Rec_2.mp4"));
    touch(QStringLiteral("album8/thumbnail/thumbnail_Rec_2.mp4.jpg"));
    const auto thumbnails = [] { return QDir(QStringLiteral("album8/thumbnail")).entryList(QDir::Files); };

    QVERIFY(capture.rename_file("Rec_1.mp4", "hall.mp4"));
    QVERIFY(QFile::exists(QStringLiteral("album8/hall.mp4")));
    QCOMPARE(thumbnails(), (QStringList { "thumbnail_hall.mp4.jpg", "thumbnail_Rec_2.mp4.jpg" }));
    QFile moved(QStringLiteral("album8/thumbnail/thumbnail_hall.mp4.jpg"));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), QByteArray("x"));

    // A refused rename moves neither.
    QVERIFY(!capture.rename_file("hall.mp4", "Rec_2.mp4"));
    QCOMPARE(thumbnails(), (QStringList { "thumbnail_hall.mp4.jpg", "thumbnail_Rec_2.mp4.jpg" }));

    QVERIFY(capture.remove_files({ "hall.mp4", "Rec_2.mp4" }));
    QVERIFY(thumbnails().isEmpty());
    QVERIFY(QDir(QStringLiteral("album8")).entryList(QDir::Files).isEmpty());
}

void TestCapture::counts_and_intervals()
{
    Capture capture;
    QVERIFY(!capture.set_interval(-0.5f));
    QVERIFY(capture.set_interval(0.0f));
    QVERIFY(capture.set_interval(1.5f));
    QVERIFY(!capture.set_count(0));
    QVERIFY(!capture.set_count(-3));
    QVERIFY(capture.set_count(2));

    // Two pictures a request: the timer re-arms after the first.
    capture.set_path(QStringLiteral("album6"));
    QVERIFY(capture.set_interval(0.0f));
    capture.set_image(QImage(8, 8, QImage::Format_RGB888));
    capture.set_capture(true);
    TjpegPacker packer;
    fill_frame(packer);
    QVERIFY(capture.capture(packer));
    QCOMPARE(capture.captured_count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(capture.is_capture_pending(), 15000);
    QTest::qWait(2); // a new millisecond for the second file name
    fill_frame(packer);
    QVERIFY(capture.capture(packer));
    QCOMPARE(capture.captured_count(), 2);
    QTest::qWait(10);
    QVERIFY(!capture.is_capture_pending());
}

void TestCapture::open_file_goes_to_the_desktop()
{
    thermiqa_test::RecordingLauncher recorder;
    platform::set_launcher(&recorder);
    Capture capture;
    capture.open_file(QStringLiteral("/tmp/some folder"));
    platform::set_launcher(nullptr);
    QCOMPARE(recorder.opened, QList<QUrl>({ QUrl::fromLocalFile(QStringLiteral("/tmp/some folder")) }));
}

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"
