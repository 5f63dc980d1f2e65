// Files the window is given that it must not take as they come: pictures the
// core refuses and what Save writes then, FIFOs named like pictures and
// videos, damaged videos, and a recording or shutter command the core
// refuses. The real main window over the hub and the simulated camera.
#include "centermodule.h"
#include "filedialogs.h"
#include "launcher.h"
#include "mediaprobe.h"
#include "programundertest.h"
#include "recordinglauncher.h"
#include "simcontrol.h"
#include "testworkdir.h"
#include "tjpeg_format.h"
#include "tjpegpacker.h"
#include "uiinteration.h"
#include "windowprobes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <cstring>
#include <vector>

using thermiqa_test::first_value;
using thermiqa_test::has_type;

namespace {

constexpr int kCameraReady = thermiqa_test::ProgramUnderTest::Streaming
    | thermiqa_test::ProgramUnderTest::ToolsOffered | thermiqa_test::ProgramUnderTest::OverlaySized;

// A radiometric picture of 64 x 48 with a temperature plane, and with a
// visible-light picture when `visible_light` is set.
bool make_picture(const QString& name, bool visible_light)
{
    const int width = 64;
    const int height = 48;
    QImage jpeg(width, height, QImage::Format_RGB888);
    jpeg.fill(qRgb(90, 90, 90));
    if (!jpeg.save(name, "JPG", 90)) {
        return false;
    }
    std::vector<uint8_t> grey(size_t(width) * height * 2, 77);
    std::vector<uint16_t> plane(size_t(width) * height, uint16_t((20 + 273.15) * 16));
    std::vector<uint8_t> rgba(32 * 24 * 4, 200);
    TjpegPacker packer;
    packer.set_image_org_type(visible_light ? 7 : 4);
    packer.set_image_cur_color(300);
    packer.set_data_info(0, grey.data(), width, height, grey.size(), 5, 8);
    packer.set_data_info(
        1, reinterpret_cast<const uint8_t*>(plane.data()), width, height, plane.size() * 2, 8, 16);
    if (visible_light) {
        packer.set_data_info(2, rgba.data(), 32, 24, rgba.size(), 10, 32);
        packer.set_fusion_width(width);
        packer.set_fusion_height(height);
        packer.set_fusion_intensity_ratio(128.0f);
    }
    return packer.pack(name) == 0;
}

QByteArray read_all(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_all(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool is_fifo(const QString& name)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(name).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Unblocks a reader that waits on a FIFO, should the program ever open one
// on the GUI thread: after a while it opens the writing end (which only
// succeeds while a reader waits) and closes it. fired() tells that the
// window was held.
class FifoWatch
{
public:
    explicit FifoWatch(const QString& fifo)
        : fifo_(QFile::encodeName(fifo))
        , thread_([this] {
            for (int i = 0; i < 300 && !done_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            while (!done_) {
                const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    fired_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    {
    }
    ~FifoWatch()
    {
        done_ = true;
        thread_.join();
    }
    bool fired() const { return fired_; }

private:
    QByteArray fifo_;
    std::atomic<bool> done_ { false };
    std::atomic<bool> fired_ { false };
    std::thread thread_;
};

} // namespace

class TestE2eFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void save_after_a_refused_open_data();
    void save_after_a_refused_open();
    void video_that_cannot_be_played_is_told_data();
    void video_that_cannot_be_played_is_told();
    void refused_recording_is_told_data();
    void refused_recording_is_told();
    void failed_shutter_is_told();

private:
    void key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers);
    // File, Open (Ctrl+D) on the analysis page and `path` in the dialog.
    void open_with_ctrl_d(const QString& path);
    QString toast() const;

    std::unique_ptr<QTemporaryDir> workdir_;
    std::unique_ptr<thermiqa_test::ProgramUnderTest> program_;
    thermiqa_test::RecordingLauncher launcher_;
};

void TestE2eFiles::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    platform::set_launcher(&launcher_);
    // The player of this process has no H.264 decoder: a whole H.264 video
    // is then one whose codec is missing. GStreamer starts with the first
    // player, after this.
    qputenv("GST_PLUGIN_FEATURE_RANK", "avdec_h264:NONE,openh264dec:NONE");

    QVERIFY(make_picture(QStringLiteral("snapshot.jpg"), false));
    QImage plain(64, 48, QImage::Format_RGB888);
    plain.fill(Qt::darkGreen);
    QVERIFY(plain.save(QStringLiteral("holiday_photo.jpg"), "JPG"));
    // A dual-light picture with one checksum that does not match.
    QVERIFY(make_picture(QStringLiteral("dual.jpg"), true));
    QByteArray dual = read_all(QStringLiteral("dual.jpg"));
    const int ident = dual.indexOf(
        QByteArray(reinterpret_cast<const char*>(tjpeg_format::kIdent), sizeof(tjpeg_format::kIdent)));
    QVERIFY(ident > 0);
    dual[ident + int(tjpeg_format::kHeaderSize) + 5]
        = char(dual[ident + int(tjpeg_format::kHeaderSize) + 5] ^ 0x5A);
    QVERIFY(write_all(QStringLiteral("bad_checksum.jpg"), dual));
    QVERIFY(::mkfifo("fifo.jpg", 0644) == 0);
    QVERIFY(::mkfifo("fifo.mp4", 0644) == 0);

    // A one-second video, and the same damaged three ways.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10:duration=1"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("clip.mp4") });
    QVERIFY(ffmpeg.waitForFinished(60000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    const QByteArray clip = read_all(QStringLiteral("clip.mp4"));
    QVERIFY(clip.size() > 2000);
    QVERIFY(write_all(QStringLiteral("empty.mp4"), QByteArray()));
    QVERIFY(write_all(QStringLiteral("truncated.mp4"), clip.left(clip.size() / 2)));
    QByteArray flipped = clip;
    for (int i = 0; i < flipped.size(); i += 7) {
        flipped[i] = char(~flipped[i]);
    }
    QVERIFY(write_all(QStringLiteral("flipped.mp4"), flipped));
}

void TestE2eFiles::cleanupTestCase()
{
    platform::set_launcher(nullptr);
}

void TestE2eFiles::init()
{
    launcher_.started.clear();
    QFile::remove(QStringLiteral("ui_settings.ini"));
    QFile::remove(QStringLiteral("qm310_asic_384_640/Settings.ini"));
    SimControl::reset_both();
    program_ = std::make_unique<thermiqa_test::ProgramUnderTest>();
    QVERIFY(program_->start());
}

void TestE2eFiles::cleanup()
{
    program_.reset();
}

void TestE2eFiles::key_in_window(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = program_->window();
    QVERIFY(QTest::qWaitFor(
        [window] {
            if (QGuiApplication::focusWindow() != window) {
                window->requestActivate();
            }
            return QGuiApplication::focusWindow() == window;
        },
        15000));
    program_->key(key, modifiers);
}

void TestE2eFiles::open_with_ctrl_d(const QString& path)
{
    if (!program_->item(QStringLiteral("offline_menu"))->isVisible()) {
        QVERIFY(program_->click(QStringLiteral("btn_secondary_analysis")));
        QTRY_VERIFY(program_->item(QStringLiteral("offline_menu"))->isVisible());
    }
    key_in_window(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(thermiqa_test::choose_in_dialog(path));
}

QString TestE2eFiles::toast() const
{
    return program_->item(QStringLiteral("toast_text"))->property("text").toString();
}

void TestE2eFiles::save_after_a_refused_open_data()
{
    QTest::addColumn<QString>("refused");
    QTest::newRow("plain photo") << QStringLiteral("holiday_photo.jpg");
    QTest::newRow("dual-light picture, one bad checksum") << QStringLiteral("bad_checksum.jpg");
    QTest::newRow("FIFO named .jpg") << QStringLiteral("fifo.jpg");
    QTest::newRow("FIFO named .mp4") << QStringLiteral("fifo.mp4");
}

// A refused open leaves the picture shown and where it is saved: Save then
// writes the shown picture over its own file, and the refused file stays as
// it was (a FIFO stays a FIFO). Opening a FIFO does not hold the window.
void TestE2eFiles::save_after_a_refused_open()
{
    QFETCH(QString, refused);
    const QString snapshot = QDir::current().absoluteFilePath(QStringLiteral("snapshot.jpg"));
    const QString other = QDir::current().absoluteFilePath(refused);
    const bool fifo = is_fifo(other);
    const QByteArray other_before = fifo ? QByteArray() : read_all(other);
    UiInteration* relay = program_->hub().get_ui_interation();

    open_with_ctrl_d(snapshot);
    QTRY_VERIFY_WITH_TIMEOUT(program_->window()->property("file_open_flag").toBool(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(
        program_->item(QStringLiteral("display_img"))->property("status").toInt(), 1, 10000);

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    {
        const FifoWatch watch(other);
        open_with_ctrl_d(other);
        QTRY_COMPARE(toast(), QStringLiteral("current image is not supported"));
        QVERIFY2(!watch.fired(), "the window waited for a writer of the FIFO");
    }
    QVERIFY(program_->hub().transfer().is_file_opened());
    QVERIFY(program_->window()->property("file_open_flag").toBool());
    QCOMPARE(program_->window()->property("center_mode").toString(), QStringLiteral("photo"));

    to_ui.clear();
    key_in_window(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(has_type(to_ui, UiInteration::UI_SIG_COMMON_TOAST), 10000);
    QCOMPARE(first_value(to_ui, UiInteration::UI_SIG_COMMON_TOAST).toString(),
        QStringLiteral("Picture saved to ") + snapshot);
    QCOMPARE(is_fifo(other), fifo);
    if (!fifo) {
        QCOMPARE(read_all(other), other_before);
    }
    // The shown picture went to its own file, whole: it opens again.
    QSignalSpy reopened(relay, &UiInteration::sig_to_ui);
    open_with_ctrl_d(snapshot);
    QTRY_VERIFY_WITH_TIMEOUT(has_type(reopened, UiInteration::UI_SIG_OPEN_FILE), 10000);
    QCOMPARE(first_value(reopened, UiInteration::UI_SIG_OPEN_FILE).toBool(), true);
}

void TestE2eFiles::video_that_cannot_be_played_is_told_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("popup"); // the one that opens
    QTest::newRow("empty") << QStringLiteral("empty.mp4") << QStringLiteral("popup_damaged");
    QTest::newRow("truncated") << QStringLiteral("truncated.mp4") << QStringLiteral("popup_damaged");
    QTest::newRow("byte-flipped") << QStringLiteral("flipped.mp4") << QStringLiteral("popup_damaged");
    QTest::newRow("whole, codec missing") << QStringLiteral("clip.mp4") << QStringLiteral("popup_codec");
}

// A damaged video says so and offers no codec; only a whole video the
// player cannot decode asks to install one, and Confirm starts the
// installer.
void TestE2eFiles::video_that_cannot_be_played_is_told()
{
    QFETCH(QString, video);
    QFETCH(QString, popup);
    open_with_ctrl_d(QDir::current().absoluteFilePath(video));
    QTRY_VERIFY(program_->item(QStringLiteral("video_player"))->isVisible());
    QObject* shown = program_->object(popup);
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->property("opened").toBool(), 20000);
    for (const char* name : { "popup_damaged", "popup_codec", "popup_missing" }) {
        if (QObject* other = program_->object(QLatin1String(name)); other && popup != QLatin1String(name)) {
            QVERIFY2(!other->property("visible").toBool(), name);
        }
    }
    QVERIFY(program_->wait_for_frames());
    QQuickItem* confirm = program_->item(popup + QStringLiteral("_confirm"));
    if (confirm && confirm->isVisible()) {
        QVERIFY(program_->click(confirm));
    }
    QCOMPARE(launcher_.started.size(), popup == QLatin1String("popup_codec") ? 1 : 0);
}

void TestE2eFiles::refused_recording_is_told_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<QString>("told");
    QTest::newRow("read-only album") << true
                                     << QStringLiteral(
                                            "Recording not started: the album folder is read-only");
    QTest::newRow("less than 2 MiB free") << false
                                          << QStringLiteral("Recording not started: not enough room on the "
                                                            "album's disk");
}

// A recording the core refuses is told with its reason, never as started,
// and the record button and the indicator go back.
void TestE2eFiles::refused_recording_is_told()
{
    QFETCH(bool, read_only);
    QFETCH(QString, told);
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("small_album"));
    const recording_test::SmallDisk disk(folder, 4 * 1024 * 1024);
    if (!disk.mounted()) {
        QSKIP("no permission to mount a small tmpfs");
    }
    QVERIFY(QDir(folder).mkpath(QStringLiteral("thumbnail")));
    UiInteration* relay = program_->hub().get_ui_interation();
    QVERIFY(program_->select_camera(kCameraReady));
    relay->slot_from_ui(UiInteration::UI_CAP_PATH, QUrl::fromLocalFile(folder).toString());
    QTRY_COMPARE(program_->hub().capture().album_path(), folder);
    // The disk turns read-only, or fills, after the album was chosen: a
    // folder that takes no file is not taken for the album at all.
    if (read_only) {
        QVERIFY(disk.make_read_only());
    } else {
        disk.fill(1024 * 1024);
    }
    QTRY_COMPARE_WITH_TIMEOUT(program_->item(QStringLiteral("toast"))->opacity(), 0.0, 15000);

    QSignalSpy to_ui(relay, &UiInteration::sig_to_ui);
    QVERIFY(program_->click(QStringLiteral("btn_rec")));
    QTRY_VERIFY(has_type(to_ui, UiInteration::UI_REC_START));
    QCOMPARE(first_value(to_ui, UiInteration::UI_REC_START).toBool(), false);
    QTRY_COMPARE(toast(), told);
    QVERIFY(program_->wait_for_frames());
    QCOMPARE(toast(), told);
    QVERIFY(!program_->item(QStringLiteral("recording_indicator"))->isVisible());
    QVERIFY(!program_->object(QStringLiteral("btn_rec"))->property("checked").toBool());
    QCOMPARE(QDir(folder).entryList({ QStringLiteral("Rec_*") }, QDir::Files), QStringList());
    program_.reset(); // the program lets go of the disk before it goes
}

// A shutter command the module fails is told as failed, not as busy.
void TestE2eFiles::failed_shutter_is_told()
{
    QVERIFY(program_->select_camera(kCameraReady));
    QTRY_COMPARE_WITH_TIMEOUT(program_->item(QStringLiteral("toast"))->opacity(), 0.0, 15000);
    SimControl::handles().force_status("basic_shutter_update", -1, 1);
    QVERIFY(program_->click(QStringLiteral("btn_ffc")));
    QTRY_COMPARE(toast(), QStringLiteral("FFC failed"));
    // The next one, which the module carries out, is told as done.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(program_->click(QStringLiteral("btn_ffc")));
    QTRY_COMPARE(toast(), QStringLiteral("FFC calibrated"));
}

QTEST_MAIN(TestE2eFiles)
#include "tst_e2e_files.moc"
