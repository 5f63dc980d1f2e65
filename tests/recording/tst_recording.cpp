// The recorder thread end to end: queued pictures become an MP4 file and a
// thumbnail that ffprobe and djpeg read back.
#include "logfile.h"
#include "logger.h"
#include "mediaprobe.h"
#include "plainmp4.h"
#include "recording.h"
#include "stagedfile.h"
#include "testworkdir.h"
#include "videoencoder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace recording_test;

namespace {

const QSize kVideo(256, 192);
// Frames are timed by when they come; most cases give the recorder a clock
// that moves on by one frame interval with each picture, so that each is one
// frame of the video however slowly the machine pushes them. The cases on
// timing use the real clock.
constexpr int kSteadyFps = 2;

std::function<int64_t()> stepped_clock(int fps)
{
    const int64_t step_ns = (1000000000 + fps - 1) / fps;
    auto now_ns = std::make_shared<int64_t>(0);
    return [now_ns, step_ns] { return std::exchange(*now_ns, *now_ns + step_ns); };
}

// Counts the recorder's signals on this thread, after its own clean-up
// (connected first) has run.
class Outcome : public QObject
{
public:
    explicit Outcome(Recording& recording)
    {
        connect(&recording, &Recording::sig_recording_finished, this, [this] { ++finished; });
        connect(&recording, &Recording::sig_recording_failed, this, [this] { ++failed; });
        connect(&recording, &Recording::sig_recording_timeout, this, [this] { ++timeouts; });
        connect(&recording, &Recording::sig_recording_lost, this, [this] { ++lost; });
        connect(
            &recording, &Recording::sig_recording_ended, this, [this](bool saved) { ended_saved << saved; });
    }
    QList<bool> ended_saved; // sig_recording_ended, in order
    int lost = 0;
    int finished = 0;
    int failed = 0;
    int timeouts = 0;
    bool ended() const { return finished + failed > 0; }
};

QStringList videos(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral("Rec_*.mp4") }, QDir::Files, QDir::Name);
}

QString thumbnail_of(const QString& folder, const QString& video)
{
    return folder + QStringLiteral("/thumbnail/thumbnail_") + video + QStringLiteral(".jpg");
}

void prepare(Recording& recording, const QString& folder, int fps = 25, bool real_time = false)
{
    if (!real_time) {
        recording.set_clock(stepped_clock(fps));
    }
    QVERIFY(recording.set_path(folder));
    QVERIFY(recording.set_size(kVideo.width(), kVideo.height()));
    QVERIFY(recording.set_fps(fps));
    QVERIFY(recording.set_duration(QTime(1, 0, 0)));
}

void push(Recording& recording, int count, QSize size = kVideo)
{
    for (int i = 0; i < count; ++i) {
        recording.push_frame(test_picture(size, i));
    }
}

// Pictures pushed by a timer every `interval_ms`, on the real clock, until
// `done` says so; returns how many went and when the last one went (from
// the first).
struct Paced
{
    int pushed = 0;
    qint64 last_ms = 0;
};

Paced push_paced(Recording& recording, int interval_ms, const std::function<bool(const Paced&)>& done)
{
    Paced run;
    QElapsedTimer since_first;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval_ms);
    QObject::connect(&timer, &QTimer::timeout, &recording, [&] {
        if (run.pushed == 0) {
            since_first.start();
        }
        run.last_ms = since_first.elapsed();
        recording.push_frame(test_picture(kVideo, run.pushed++));
        if (done(run)) {
            timer.stop();
        }
    });
    timer.start();
    if (!QTest::qWaitFor([&timer] { return !timer.isActive(); }, 120000)) {
        timer.stop(); // the caller finds too few pictures
    }
    return run;
}

// While it lives and the suite runs as the superuser, file access is
// checked as the unprivileged user "nobody", so that permissions apply.
class Unprivileged
{
public:
    Unprivileged()
    {
        if (geteuid() == 0) {
            switched_ = setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
        }
    }
    ~Unprivileged()
    {
        if (switched_) {
            const bool back = setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0;
            Q_UNUSED(back)
        }
    }

private:
    bool switched_ = false;
};

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void records_video_and_thumbnail();
    void stop_drains_queued_frames();
    void length_limit_ends_recording();
    void header_states_length_and_creation_data();
    void header_states_length_and_creation();
    void failed_rewrite_keeps_the_video_data();
    void failed_rewrite_keeps_the_video();
    void rewrite_copy_is_no_leftover();
    void video_removed_while_recorded_is_not_saved();
    void slow_pictures_keep_real_time();
    void fast_pictures_keep_real_time_data();
    void fast_pictures_keep_real_time();
    void nothing_written_leaves_no_file_data();
    void nothing_written_leaves_no_file();
    void start_failures_data();
    void start_failures();
    void encoder_refusal_leaves_no_file();
    void failed_writes_data();
    void failed_writes();
    void full_disk_fails_recording();
    void room_on_the_volume_data();
    void room_on_the_volume();
    void unknown_room_is_tried_and_a_failure_told();
    void thumbnail_on_a_full_disk_is_whole_or_none();
    void killed_recordings_told_by_their_marker_data();
    void killed_recordings_told_by_their_marker();
    void cut_by_a_full_disk_stays_playable();
    void queue_bound_drops_and_counts();
    void starts_while_running_and_finishing();
    void disk_jobs_hold_the_thumbnail_and_the_end();
    void refused_settings_keep_old_values();
    void pictures_of_other_sizes_fit_the_video();
    void size_holds_for_the_running_recording();
    void destruction_data();
    void destruction();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestRecording::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
}

void TestRecording::records_video_and_thumbnail()
{
    const QString folder = QStringLiteral("album_video");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    // Nothing is recorded, and no thumbnail written, before the start.
    recording.push_frame(test_picture(kVideo, 0));
    QVERIFY(!recording.is_recording());

    QVERIFY(recording.set_record(true));
    QVERIFY(recording.is_recording());
    QCOMPARE(videos(folder).size(), 1);
    // Marked as the recorder's while it is written, and held: no clean-up
    // takes it for a killed recording's.
    const QString marker = folder + QLatin1Char('/') + Recording::marker_name(videos(folder).value(0));
    QVERIFY(QFileInfo::exists(marker));
    QCOMPARE(Recording::remove_unfinished(folder), QStringList());
    QVERIFY(QFileInfo::exists(marker));
    const int frames = 40;
    for (int i = 0; i < frames; ++i) {
        recording.push_frame(test_picture(kVideo, i));
        QTest::qWait(2);
    }
    QVERIFY(recording.set_record(false));
    QVERIFY(recording.take_user_stop());
    QVERIFY(!recording.take_user_stop());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(outcome.failed, 0);
    QCOMPARE(outcome.timeouts, 0);
    QCOMPARE(outcome.ended_saved, QList<bool> { true });

    const QString video = videos(folder).value(0);
    QVERIFY(QRegularExpression(QStringLiteral("^Rec_\\d{8}_\\d{6}_\\d{3}\\.mp4$")).match(video).hasMatch());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { video });
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + video);
    QVERIFY(probe.ok);
    QCOMPARE(probe.codec, QStringLiteral("h264"));
    QCOMPARE(QSize(probe.width, probe.height), kVideo);
    QCOMPARE(probe.frames, frames);
    QVERIFY2(qAbs(probe.duration_s - frames / double(kSteadyFps)) <= 0.06,
        qPrintable(QString::number(probe.duration_s)));

    const QString thumbnail = thumbnail_of(folder, video);
    QCOMPARE(jpeg_size(thumbnail), QSize(256, 192));
    QCOMPARE(QDir(folder + QStringLiteral("/thumbnail")).entryList(QDir::Files).size(), 1);

    // A late picture after the end does not replace the recording's thumbnail.
    recording.push_frame(test_picture(QSize(100, 300), 0));
    QCOMPARE(jpeg_size(thumbnail), QSize(256, 192));
}

void TestRecording::stop_drains_queued_frames()
{
    const QString folder = QStringLiteral("album_drain");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_record(true));
    const int frames = 60;
    push(recording, frames);
    QVERIFY(recording.set_record(false));
    QVERIFY(!recording.is_recording());
    // Pushed after the stop: not part of the video.
    push(recording, 15);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(probe_video(folder + QLatin1Char('/') + videos(folder).value(0)).frames, frames);
}

void TestRecording::length_limit_ends_recording()
{
    const QString folder = QStringLiteral("album_limit");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    // No length at all means one second.
    QVERIFY(recording.set_duration(QTime(0, 0, 0)));
    QVERIFY(recording.set_record(true));
    push(recording, 40);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(outcome.failed, 0);
    QVERIFY(outcome.timeouts >= 1);
    QVERIFY(!recording.is_recording());
    QVERIFY(!recording.take_user_stop());
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QCOMPARE(probe.frames, 26);
    QVERIFY(qAbs(probe.duration_s - 26 / 25.0) <= 0.06);
}

void TestRecording::header_states_length_and_creation_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("limit_s"); // the length limit
    QTest::addColumn<int>("missing"); // missing pictures after them
    QTest::addColumn<int>("frames");
    QTest::newRow("stopped") << 90 << 3600 << 0 << 90;
    QTest::newRow("length limit") << 80 << 2 << 0 << 51;
    QTest::newRow("failed writes") << 30 << 3600 << 11 << 30;
}

// However a recording ends, the video's header states its length (as long
// as its frames last, within a frame) and its creation time, as readers
// that take them from the header (file managers, photo tools, players before
// they seek) read it, and the file is a plain MP4 without repeated parts.
void TestRecording::header_states_length_and_creation()
{
    QFETCH(int, pictures);
    QFETCH(int, limit_s);
    QFETCH(int, missing);
    QFETCH(int, frames);
    const QString folder = QStringLiteral("album_header_%1_%2").arg(pictures).arg(missing);
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    QVERIFY(recording.set_duration(QTime(0, 0, 0).addSecs(limit_s)));
    const QDateTime started = QDateTime::currentDateTimeUtc();
    QVERIFY(recording.set_record(true));
    push(recording, pictures);
    for (int i = 0; i < missing; ++i) {
        recording.push_frame(QImage());
    }
    if (missing == 0) {
        QVERIFY(recording.set_record(false));
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    const QString path = folder + QLatin1Char('/') + videos(folder).value(0);
    const HeaderProbe header = probe_header(path);
    const QString faults = header_faults(header, 1.0 / 25, started);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(header.packets, frames);
    QVERIFY2(qAbs(header.packets_end_s - frames / 25.0) < 0.001,
        qPrintable(QString::number(header.packets_end_s)));
    QCOMPARE(gstreamer_frames(path), frames);
    // The copy the header was written into took the video's name.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { videos(folder).value(0) });
}

void TestRecording::failed_rewrite_keeps_the_video_data()
{
    QTest::addColumn<bool>("video"); // false: bytes that are no video
    QTest::addColumn<bool>("room"); // room for the copy
    QTest::newRow("no room for the copy") << true << false;
    QTest::newRow("not a video") << false << true;
}

// A rewrite that fails leaves the recording as it was, and no copy beside it.
void TestRecording::failed_rewrite_keeps_the_video()
{
    QFETCH(bool, video);
    QFETCH(bool, room);
    const QString folder = QStringLiteral("album_rewrite_%1").arg(int(video));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Rec_20261217_101500_123.mp4");
    if (video) {
        // Pictures the encoder cannot make small: the video is far larger
        // than the log, which has to grow under the limit below.
        VideoEncoder encoder;
        const QSize size(768, 576);
        QVERIFY(encoder.open(QFile::encodeName(path).constData(), 60.0f, size.width(), size.height(), 25));
        for (int i = 0; i < 100; ++i) {
            const QImage picture = noise_picture(size, static_cast<uint32_t>(i));
            bool limit_passed = false;
            QVERIFY(encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine()));
        }
        QVERIFY(encoder.close());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, 'x'));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const qint64 log_bytes = thermiqa_test::log_size();
    QVERIFY(before.size() > log_bytes + 512 * 1024 || !video);

    const LogWatch log;
    bool rewritten = true;
    {
        std::unique_ptr<FileSizeLimit> disk;
        if (!room) {
            disk = std::make_unique<FileSizeLimit>(log_bytes + 256 * 1024);
        }
        rewritten = plainmp4::rewrite(path, QDateTime::currentDateTime());
    }
    QVERIFY(!rewritten);
    QVERIFY2(log.contains("[error] plainmp4"), log.added().constData());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QFileInfo(path).fileName() });
    if (video) {
        QCOMPARE(probe_video(path).frames, 100);
    }
}

// The copy a rewrite writes carries the staging prefix and is held while it
// is written: the clean-up of any instance leaves it alone.
void TestRecording::rewrite_copy_is_no_leftover()
{
    const QString folder = QStringLiteral("album_rewrite_held");
    QVERIFY(QDir().mkpath(folder));
    // The video comes through a FIFO: the rewrite, its copy made, waits in
    // its first read for as long as the test holds the FIFO open.
    const QString path = folder + QStringLiteral("/Rec_20261217_101500_123.mp4");
    const QByteArray fifo = QFile::encodeName(path);
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done { false };
    bool rewritten = true;
    std::thread rewrite([&] {
        rewritten = plainmp4::rewrite(path, QDateTime::currentDateTime());
        done = true;
    });
    // A writer opens only while the rewrite has the FIFO open; closed, it
    // ends the rewrite (no video comes), also when a check below fails.
    const auto open_writer = [&fifo] { return ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); };
    int writer = -1;
    const auto finish = [&] {
        while (writer < 0 && !done) {
            writer = open_writer();
        }
        if (writer >= 0) {
            ::close(std::exchange(writer, -1));
        }
        if (rewrite.joinable()) {
            rewrite.join();
        }
    };
    const auto finished = qScopeGuard(finish);
    // Opened once: a second writer would keep the FIFO from its end.
    const auto rewrite_reads = [&] {
        if (writer < 0) {
            writer = open_writer();
        }
        return writer >= 0;
    };
    QTRY_VERIFY(rewrite_reads());
    // Unnamed where the file system allows it, else named and held.
    const QDir dir(folder);
    const QStringList copies = dir.entryList(
        { thermiqa::StagedFile::kStagingPrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden);
    QVERIFY(copies.size() <= 1);
    for (const QString& copy : copies) {
        QVERIFY(!thermiqa::StagedFile::is_leftover(dir.absoluteFilePath(copy)));
    }
    QCOMPARE(thermiqa::StagedFile::remove_leftovers(folder), QStringList());
    finish();
    QVERIFY(!rewritten);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { QFileInfo(path).fileName() });
}

// A video removed while it is recorded (from the album, or by another
// program) ends as not saved: the recorder wrote into a file no name leads
// to, and its thumbnail goes too.
void TestRecording::video_removed_while_recorded_is_not_saved()
{
    const QString folder = QStringLiteral("album_removed");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_record(true));
    push(recording, 10);
    QVERIFY(QFile::remove(folder + QLatin1Char('/') + videos(folder).value(0)));
    push(recording, 10);
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.ended_saved, QList<bool> { false });
    QCOMPARE(outcome.lost, 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(folder + QStringLiteral("/thumbnail")).entryList(QDir::Files), QStringList());
}

void TestRecording::slow_pictures_keep_real_time()
{
    // Pictures that come at 10 a second (a slow machine, lost grabs) into a
    // 25-a-second video: each stands until the next, so the video lasts as
    // long as the recording did, at its constant rate.
    const QString folder = QStringLiteral("album_slow");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, 25, true);
    QVERIFY(recording.set_record(true));
    const Paced run = push_paced(recording, 100, [](const Paced& so_far) { return so_far.pushed == 11; });
    const qint64 last_ms = run.last_ms;
    QCOMPARE(run.pushed, 11);
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.failed, 0);
    // The last picture's interval, and one interval for it.
    const int expected_frames = static_cast<int>(last_ms * 25 / 1000) + 1;
    QVERIFY(last_ms >= 900); // slower than the rate indeed
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QVERIFY(probe.ok);
    QVERIFY2(qAbs(probe.frames - expected_frames) <= 1,
        qPrintable(QStringLiteral("%1 frames, want %2").arg(probe.frames).arg(expected_frames)));
    QVERIFY2(qAbs(probe.duration_s - expected_frames / 25.0) <= 0.06,
        qPrintable(QStringLiteral("%1 s, want %2 s").arg(probe.duration_s).arg(expected_frames / 25.0)));
}

void TestRecording::fast_pictures_keep_real_time_data()
{
    QTest::addColumn<int>("interval_ms");
    QTest::addColumn<int>("length_ms");
    QTest::newRow("twice the rate") << 20 << 2000;
    // As after a camera is pulled, when the frame thread repeats its last
    // frame every 10 ms.
    QTest::newRow("four times the rate") << 10 << 4000;
}

// Pictures that come faster than the 25 a second of the video: one picture
// an interval goes in, so the video lasts as long as the recording did.
void TestRecording::fast_pictures_keep_real_time()
{
    QFETCH(int, interval_ms);
    QFETCH(int, length_ms);
    const QString folder = QStringLiteral("album_fast_") + QString::number(interval_ms);
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, 25, true);
    QVERIFY(recording.set_record(true));
    const Paced run = push_paced(
        recording, interval_ms, [length_ms](const Paced& so_far) { return so_far.last_ms >= length_ms; });
    const qint64 last_ms = run.last_ms;
    const int pushed = run.pushed;
    QVERIFY(last_ms >= length_ms);
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.ended_saved, QList<bool> { true });
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QVERIFY(probe.ok);
    // The last picture's interval ends the video; a loaded machine may have
    // pushed fewer pictures than asked, never more than their time allows.
    const double expected_s = (last_ms * 25 / 1000 + 1) / 25.0;
    QVERIFY2(qAbs(probe.duration_s - expected_s) <= 0.15,
        qPrintable(QStringLiteral("%1 s for %2 pictures in %3 ms, want %4 s")
                       .arg(probe.duration_s)
                       .arg(pushed)
                       .arg(last_ms)
                       .arg(expected_s)));
    QVERIFY(probe.frames <= last_ms * 25 / 1000 + 2);
}

void TestRecording::nothing_written_leaves_no_file_data()
{
    QTest::addColumn<int>("missing"); // pictures that are no picture
    QTest::addColumn<bool>("fails");
    QTest::newRow("only missing pictures") << 15 << true;
    QTest::newRow("stopped before any picture") << 0 << false;
}

// A recording that wrote no frame leaves neither an unplayable video nor a
// thumbnail in the album, and does not end as saved.
void TestRecording::nothing_written_leaves_no_file()
{
    QFETCH(int, missing);
    QFETCH(bool, fails);
    const QString folder = QStringLiteral("album_empty_") + QString::number(missing);
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    QVERIFY(recording.set_record(true));
    QCOMPARE(videos(folder).size(), 1);
    for (int i = 0; i < missing; ++i) {
        recording.push_frame(QImage());
    }
    if (!fails) {
        QVERIFY(recording.set_record(false));
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.failed, fails ? 1 : 0);
    QCOMPARE(outcome.ended_saved, QList<bool> { false });
    QCOMPARE(outcome.lost, 1);
    QVERIFY(!recording.is_busy());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(folder + QStringLiteral("/thumbnail")).entryList(QDir::Files), QStringList());
    QVERIFY(log.contains("Recording wrote no frame"));
}

void TestRecording::start_failures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("folder cannot be made") << "blocker/album"
                                           << "recording path make fail" << QStringList();
    QTest::newRow("thumbnail folder cannot be made")
        << "thumb_blocked"
        << "recording thumbnail path make fail" << QStringList { "thumbnail" };
    QTest::newRow("read-only folder") << "read_only"
                                      << "current folder is only read!" << QStringList { "thumbnail" };
}

void TestRecording::start_failures()
{
    QFETCH(QString, folder);
    QFETCH(QString, logged);
    QFETCH(QStringList, left);
    QFile(QStringLiteral("blocker")).open(QIODevice::WriteOnly);
    QDir().mkpath(QStringLiteral("thumb_blocked"));
    QFile(QStringLiteral("thumb_blocked/thumbnail")).open(QIODevice::WriteOnly);
    QDir().mkpath(QStringLiteral("read_only/thumbnail"));
    QFile::setPermissions(QStringLiteral("read_only"),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther);
    const QString workdir = QDir::currentPath();
    const QFile::Permissions workdir_permissions = QFile::permissions(workdir);
    QFile::setPermissions(workdir, workdir_permissions | QFile::ExeOther | QFile::ReadOther);

    const LogWatch log;
    Recording recording;
    prepare(recording, folder);
    bool started = true;
    {
        const Unprivileged as_user;
        started = recording.set_record(true);
    }
    QFile::setPermissions(workdir, workdir_permissions);
    QVERIFY(!started);
    QVERIFY(!recording.is_recording());
    QVERIFY2(log.contains(qPrintable(QStringLiteral("[error] ") + logged)), log.added().constData());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
}

void TestRecording::encoder_refusal_leaves_no_file()
{
    const QString folder = QStringLiteral("album_refused");
    const LogWatch log;
    Recording recording;
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_size(0, 0));
    QVERIFY(!recording.set_record(true));
    QVERIFY(!recording.is_recording());
    QVERIFY(log.contains("[error] Couldn't open Encodec."));
    QVERIFY(videos(folder).isEmpty());

    // The next start with a usable size records.
    Outcome outcome(recording);
    QVERIFY(recording.set_size(kVideo.width(), kVideo.height()));
    QVERIFY(recording.set_record(true));
    push(recording, 3);
    recording.set_record(false);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(probe_video(folder + QLatin1Char('/') + videos(folder).value(0)).frames, 3);
}

void TestRecording::failed_writes_data()
{
    QTest::addColumn<QString>("pattern"); // "x": a missing picture, "o": a picture
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("frames");
    QTest::newRow("eleven in a row") << "ooxxxxxxxxxxx" << true << 2;
    QTest::newRow("ten, a picture, ten") << "xxxxxxxxxxoxxxxxxxxxxo" << false << 2;
    QTest::newRow("three, then pictures") << "xxxoooo" << false << 4;
}

void TestRecording::failed_writes()
{
    QFETCH(QString, pattern);
    QFETCH(bool, fails);
    QFETCH(int, frames);
    const QString folder = QStringLiteral("album_fail_") + QString::number(pattern.size());
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_record(true));
    for (int i = 0; i < pattern.size(); ++i) {
        recording.push_frame(pattern[i] == QLatin1Char('x') ? QImage() : test_picture(kVideo, i));
    }
    if (!fails) {
        recording.set_record(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.failed, fails ? 1 : 0);
    QCOMPARE(outcome.finished, fails ? 0 : 1);
    QCOMPARE(log.contains("[error] recording error!"), fails);
    QCOMPARE(outcome.lost, fails ? 1 : 0);
    QCOMPARE(outcome.ended_saved, QList<bool> { !fails });
    QVERIFY(log.contains("[error] recording frame write fail"));
    QVERIFY(!recording.is_recording());
    // Whatever was written before is a closed, readable video, with the
    // thumbnail of its first picture, however many grabs went missing first.
    const QString video = videos(folder).value(0);
    QCOMPARE(probe_video(folder + QLatin1Char('/') + video).frames, frames);
    const QImage thumbnail(thumbnail_of(folder, video));
    QCOMPARE(thumbnail.size(), kVideo);
}

void TestRecording::full_disk_fails_recording()
{
    const QString folder = QStringLiteral("album_full");
    const QSize size(768, 576);
    const qint64 log_bytes = thermiqa_test::log_size();
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    QVERIFY(recording.set_size(size.width(), size.height()));
    QVERIFY(recording.set_record(true));
    {
        const FileSizeLimit disk(qMax<qint64>(256 * 1024, log_bytes + 128 * 1024));
        for (int i = 0; i < 90; ++i) {
            recording.push_frame(noise_picture(size, static_cast<uint32_t>(i)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    }
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(outcome.finished, 0);
    QVERIFY(!recording.is_recording());
    QVERIFY(log.contains("[error] recording frame write fail"));
    QVERIFY(log.contains("[error] recording error!"));
}

void TestRecording::room_on_the_volume_data()
{
    QTest::addColumn<qint64>("bytes_free");
    QTest::addColumn<qint64>("bytes_total");
    QTest::addColumn<bool>("starts");
    // What a FUSE file system without a size of its own reports.
    QTest::newRow("a file system that cannot tell") << qint64(0) << qint64(0) << true;
    QTest::newRow("1 MiB free") << qint64(1) * 1024 * 1024 << qint64(8) * 1024 * 1024 * 1024 << false;
    QTest::newRow("nothing free") << qint64(0) << qint64(8) * 1024 * 1024 * 1024 << false;
    QTest::newRow("2 MiB free") << qint64(2) * 1024 * 1024 << qint64(8) * 1024 * 1024 * 1024 << true;
}

// A full volume refuses the start; one whose file system cannot tell its
// room is tried.
void TestRecording::room_on_the_volume()
{
    QFETCH(qint64, bytes_free);
    QFETCH(qint64, bytes_total);
    QFETCH(bool, starts);
    QCOMPARE(Recording::has_room(bytes_free, bytes_total), starts);
    const QString folder = QStringLiteral("album_room_%1").arg(QTest::currentDataTag()).replace(' ', '_');
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    recording.set_space_query([=](const QString&) { return std::make_pair(bytes_free, bytes_total); });
    QCOMPARE(recording.set_record(true), starts);
    if (!starts) {
        QVERIFY(log.contains("[error] No enough room for recording!"));
        QVERIFY(!recording.refusal().isEmpty());
        QCOMPARE(videos(folder), QStringList());
        return;
    }
    push(recording, 10);
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.ended_saved, QList<bool> { true });
    QCOMPARE(probe_video(folder + QLatin1Char('/') + videos(folder).value(0)).frames, 10);
}

// A disk that is full for real while its file system reports no size: the
// recording is tried, and its failure told (a refused start, or a lost
// recording).
void TestRecording::unknown_room_is_tried_and_a_failure_told()
{
    const QString folder = QStringLiteral("album_unknown_room");
    const SmallDisk disk(folder, 1024 * 1024);
    if (!disk.mounted()) {
        QSKIP("no permission to mount a small tmpfs");
    }
    disk.fill(0);
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    recording.set_space_query([](const QString&) { return std::make_pair(qint64(0), qint64(0)); });
    const QSize size(768, 576);
    QVERIFY(recording.set_size(size.width(), size.height()));
    if (recording.set_record(true)) {
        for (int i = 0; i < 60 && !outcome.ended(); ++i) {
            recording.push_frame(noise_picture(size, static_cast<uint32_t>(i)));
        }
        QVERIFY(recording.set_record(false));
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.ended_saved.isEmpty(), 60000);
        QCOMPARE(outcome.ended_saved, QList<bool> { false });
    } else {
        QVERIFY(!recording.refusal().isEmpty());
    }
    QVERIFY(!log.contains("No enough room for recording!"));
}

// The thumbnail is staged as every file: a disk that fills while it is
// written leaves no cut-off picture under its name.
void TestRecording::thumbnail_on_a_full_disk_is_whole_or_none()
{
    const QString folder = QStringLiteral("album_thumbnail_full");
    const SmallDisk disk(folder, 4 * 1024 * 1024);
    if (!disk.mounted()) {
        QSKIP("no permission to mount a small tmpfs");
    }
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    QVERIFY(recording.set_record(true));
    disk.fill(8 * 1024);
    // Noise: its JPEG of quality 100 is far larger than the room left.
    recording.push_frame(noise_picture(kVideo, 1));
    const QString thumbnail = thumbnail_of(folder, videos(folder).value(0));
    QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(QString::number(QFileInfo(thumbnail).size())));
    QCOMPARE(
        QDir(folder + QStringLiteral("/thumbnail")).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
}

void TestRecording::killed_recordings_told_by_their_marker_data()
{
    QTest::addColumn<bool>("whole"); // a playable video, else one cut before its first picture
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("held"); // the marker locked, as a running recorder holds it
    QTest::addColumn<bool>("removed");
    QTest::newRow("stub of a killed recording") << false << true << false << true;
    QTest::newRow("stub another instance is writing") << false << true << true << false;
    QTest::newRow("a user's partly copied video") << false << false << false << false;
    QTest::newRow("killed after its first pictures") << true << true << false << false;
}

// The clean-up removes a video that holds no picture only where the
// recorder's own marker names it, and no marker a recorder holds.
void TestRecording::killed_recordings_told_by_their_marker()
{
    QFETCH(bool, whole);
    QFETCH(bool, marked);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    const QString folder
        = QStringLiteral("album_marker_%1%2%3").arg(int(whole)).arg(int(marked)).arg(int(held));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/thumbnail")));
    const QString name = QStringLiteral("Rec_20240101_120002_000.mp4");
    const QString path = folder + QLatin1Char('/') + name;
    {
        VideoEncoder encoder;
        QVERIFY(
            encoder.open(QFile::encodeName(path).constData(), 60.0f, kVideo.width(), kVideo.height(), 25));
        for (int i = 0; i < 50; ++i) {
            const QImage picture = test_picture(kVideo, i);
            bool limit_passed = false;
            QVERIFY(encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine()));
        }
        QVERIFY(encoder.close());
    }
    if (!whole) {
        QFile video(path);
        QVERIFY(video.open(QIODevice::ReadWrite));
        const qint64 first_fragment = video.readAll().indexOf("moof") - 4;
        QVERIFY(first_fragment > 0);
        QVERIFY(video.resize(first_fragment));
    }
    QFile thumbnail(thumbnail_of(folder, name));
    QVERIFY(thumbnail.open(QIODevice::WriteOnly));
    thumbnail.close();
    const QString marker = folder + QLatin1Char('/') + Recording::marker_name(name);
    QFile mark(marker);
    if (marked) {
        QVERIFY(mark.open(QIODevice::WriteOnly));
        if (held) {
            QCOMPARE(::flock(mark.handle(), LOCK_EX | LOCK_NB), 0);
        } else {
            mark.close();
        }
    }
    const QStringList gone = Recording::remove_unfinished(folder);
    QCOMPARE(gone.size(), removed ? 2 : 0);
    QCOMPARE(QFileInfo::exists(path), !removed);
    QCOMPARE(QFileInfo::exists(thumbnail_of(folder, name)), !removed);
    // A marker no recorder holds goes, whatever became of its video.
    QCOMPARE(QFileInfo::exists(marker), held);
}

void TestRecording::cut_by_a_full_disk_stays_playable()
{
    const QString folder = QStringLiteral("album_tmpfs");
    const SmallDisk disk(folder, 4 * 1024 * 1024);
    if (!disk.mounted()) {
        QSKIP("no permission to mount a small tmpfs");
    }
    const QSize size(768, 576);
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    QVERIFY(recording.set_size(size.width(), size.height()));
    QVERIFY(recording.set_record(true));
    disk.fill(384 * 1024);
    // Two and a half seconds that fit, then pictures the encoder cannot
    // make small until the disk is full.
    for (int i = 0; i < 63; ++i) {
        recording.push_frame(test_picture(size, i));
    }
    for (int i = 0; i < 400 && !outcome.ended(); ++i) {
        recording.push_frame(noise_picture(size, static_cast<uint32_t>(i)));
        QTest::qWait(10);
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(outcome.lost, 1);
    QCOMPARE(outcome.ended_saved, QList<bool> { false });
    // What was written before the disk filled plays: whole seconds of it.
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QVERIFY(probe.ok);
    QCOMPARE(QSize(probe.width, probe.height), size);
    QVERIFY2(probe.frames >= 50, qPrintable(QString::number(probe.frames)));
}

void TestRecording::queue_bound_drops_and_counts()
{
    // Pictures arrive faster than the encoder takes them: the queue stays
    // bounded, and every picture is either in the video or counted as dropped.
    // A dropped picture's interval is held by the picture before it, so the
    // video has at least the pictures queued and at most one frame for each
    // picture pushed (the clock moves one interval a picture).
    const QString folder = QStringLiteral("album_bound");
    const QSize size(768, 576);
    const LogWatch log;
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_size(size.width(), size.height()));
    QVERIFY(recording.set_record(true));
    const int pushed = 3 * Recording::kMaxQueuedFrames;
    const QImage picture = test_picture(size, 0);
    for (int i = 0; i < pushed; ++i) {
        recording.push_frame(picture);
    }
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 120000);
    const int encoded = probe_video(folder + QLatin1Char('/') + videos(folder).value(0)).frames;
    const QRegularExpressionMatch dropped
        = QRegularExpression(QStringLiteral("Recording dropped (\\d+) frames"))
              .match(QString::fromUtf8(log.added()));
    const int dropped_count = dropped.hasMatch() ? dropped.captured(1).toInt() : 0;
    QVERIFY(dropped_count > 0);
    QVERIFY2(encoded >= pushed - dropped_count && encoded <= pushed,
        qPrintable(
            QStringLiteral("%1 frames, %2 dropped of %3").arg(encoded).arg(dropped_count).arg(pushed)));
    QVERIFY(encoded >= Recording::kMaxQueuedFrames);
}

void TestRecording::starts_while_running_and_finishing()
{
    const QString folder = QStringLiteral("album_starts");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_record(true));
    push(recording, 5);
    QVERIFY(recording.set_record(true));
    QCOMPARE(videos(folder).size(), 1);
    QVERIFY(recording.set_record(false));
    // Still finishing: refused until the clean-up has run.
    QVERIFY(!recording.set_record(true));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);

    QTest::qWait(2); // the next file's name differs by its milliseconds
    QVERIFY(recording.set_record(true));
    push(recording, 7);
    QVERIFY(recording.set_record(false));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.finished, 2, 60000);
    const QStringList names = videos(folder);
    QCOMPARE(names.size(), 2);
    QCOMPARE(probe_video(folder + QLatin1Char('/') + names[0]).frames, 5);
    QCOMPARE(probe_video(folder + QLatin1Char('/') + names[1]).frames, 7);
    // Each recording has its own thumbnail.
    QCOMPARE(jpeg_size(thumbnail_of(folder, names[0])), QSize(256, 192));
    QCOMPARE(jpeg_size(thumbnail_of(folder, names[1])), QSize(256, 192));
}

// With its disk work handed to a runner of its own (the hub's disk
// worker), the recorder writes the thumbnail and cleans up only when the
// runner runs them, in the order handed; the end is told only then, and no
// start comes between. A recorder that goes leaves a clean-up it handed on
// to the runner.
void TestRecording::disk_jobs_hold_the_thumbnail_and_the_end()
{
    const QString folder = QStringLiteral("album_jobs");
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs;
    const auto run_jobs = [&jobs] {
        for (auto& job : jobs) {
            job.first();
            job.second();
        }
        jobs.clear();
    };
    auto recording = std::make_unique<Recording>();
    Outcome outcome(*recording);
    prepare(*recording, folder, kSteadyFps);
    recording->set_disk_jobs([&jobs](std::function<void()> work, std::function<void()> answer) {
        jobs.emplace_back(std::move(work), std::move(answer));
    });
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(2); // the next file's name differs by its milliseconds
        QVERIFY(recording->set_record(true));
        push(*recording, 5);
        const QString video = videos(folder).value(round);
        const QString marker = folder + QLatin1Char('/') + Recording::marker_name(video);
        QCOMPARE(jobs.size(), size_t(1));
        QVERIFY(!QFileInfo::exists(thumbnail_of(folder, video)));
        QVERIFY(recording->set_record(false));
        QTRY_COMPARE_WITH_TIMEOUT(jobs.size(), size_t(2), 60000);
        QTest::qWait(20);
        QCOMPARE(outcome.ended_saved.size(), round);
        QVERIFY(recording->is_busy());
        QVERIFY(QFileInfo::exists(marker));
        if (round == 1) {
            recording.reset();
        } else {
            QVERIFY(!recording->set_record(true));
        }
        run_jobs();
        QCOMPARE(outcome.ended_saved, QList<bool> { true });
        QCOMPARE(jpeg_size(thumbnail_of(folder, video)), QSize(256, 192));
        QVERIFY(!QFileInfo::exists(marker));
        QCOMPARE(probe_video(folder + QLatin1Char('/') + video).frames, 5);
    }
}

void TestRecording::refused_settings_keep_old_values()
{
    const QString folder = QStringLiteral("album_settings");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, 10);
    QVERIFY(!recording.set_size(-2, 48));
    QVERIFY(!recording.set_size(64, -1));
    QVERIFY(!recording.set_fps(0));
    QVERIFY(!recording.set_fps(-5));
    QVERIFY(recording.set_duration(QTime())); // no valid time: one second
    QVERIFY(recording.set_record(true));
    push(recording, 15);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QCOMPARE(QSize(probe.width, probe.height), kVideo);
    QCOMPARE(probe.frames, 11); // 1 s at 10 fps, plus the frame the limit allows
}

void TestRecording::pictures_of_other_sizes_fit_the_video()
{
    const QString folder = QStringLiteral("album_sizes");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder);
    // Twice as wide as high: shown whole, black above and below.
    QVERIFY(recording.set_fps(1));
    recording.set_clock(stepped_clock(1));
    const QImage pictures[]
        = { test_picture(QSize(400, 200), 0, QImage::Format_ARGB32), test_picture(QSize(255, 191), 1),
              test_picture(QSize(1024, 768), 2, QImage::Format_RGB32), test_picture(QSize(10, 10), 3) };
    QVERIFY(recording.set_record(true));
    for (const QImage& picture : pictures) {
        recording.push_frame(picture);
    }
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    const QString path = folder + QLatin1Char('/') + videos(folder).value(0);
    const VideoProbe probe = probe_video(path);
    QCOMPARE(QSize(probe.width, probe.height), kVideo);
    QCOMPARE(probe.frames, 4);
    const QImage first = decode_first_frame(path, kVideo);
    QVERIFY(!first.isNull());
    QVERIFY(qGray(first.pixel(60, 10)) < 40);
    QVERIFY(qRed(first.pixel(60, 150)) > 150);
    QVERIFY(qBlue(first.pixel(200, 150)) > 150);
}

void TestRecording::size_holds_for_the_running_recording()
{
    // The hub sizes the recorder on every start request, also while one runs;
    // the running video keeps the size its encoder was opened with.
    const QString folder = QStringLiteral("album_resize");
    Recording recording;
    Outcome outcome(recording);
    prepare(recording, folder, kSteadyFps);
    QVERIFY(recording.set_record(true));
    push(recording, 5);
    QVERIFY(recording.set_size(512, 96));
    QVERIFY(recording.set_record(true));
    push(recording, 5, QSize(512, 96));
    push(recording, 5);
    QVERIFY(recording.set_record(false));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 60000);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(outcome.lost, 0);
    VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QCOMPARE(QSize(probe.width, probe.height), kVideo);
    QCOMPARE(probe.frames, 15);

    // The new size takes effect with the next recording.
    QTest::qWait(2);
    QVERIFY(recording.set_record(true));
    push(recording, 3, QSize(512, 96));
    QVERIFY(recording.set_record(false));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.finished, 2, 60000);
    probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(1));
    QCOMPARE(QSize(probe.width, probe.height), QSize(512, 96));
    QCOMPARE(probe.frames, 3);
}

void TestRecording::destruction_data()
{
    QTest::addColumn<bool>("stop_first");
    QTest::addColumn<bool>("missing"); // only pictures that are no picture
    QTest::newRow("while running") << false << false;
    QTest::newRow("while finishing after a stop") << true << false;
    QTest::newRow("only missing pictures, while running") << false << true;
    QTest::newRow("only missing pictures, after a stop") << true << true;
}

// The program ends with a recording running: what was recorded is a whole
// video, and a recording without a frame leaves nothing in the album.
void TestRecording::destruction()
{
    QFETCH(bool, stop_first);
    QFETCH(bool, missing);
    const QString folder = QStringLiteral("album_destroy_%1_%2").arg(int(stop_first)).arg(int(missing));
    const int frames = 50;
    {
        auto recording = std::make_unique<Recording>();
        prepare(*recording, folder, kSteadyFps);
        QVERIFY(recording->set_record(true));
        if (missing) {
            for (int i = 0; i < 5; ++i) {
                recording->push_frame(QImage());
            }
        } else {
            push(*recording, frames);
        }
        if (stop_first) {
            recording->set_record(false);
        }
        // The thread ends, draining the queue, before the encoder closes
        // the file; a file closed first would miss frames or its index.
        recording.reset();
    }
    if (missing) {
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(folder + QStringLiteral("/thumbnail")).entryList(QDir::Files), QStringList());
        return;
    }
    const VideoProbe probe = probe_video(folder + QLatin1Char('/') + videos(folder).value(0));
    QVERIFY(probe.ok);
    QCOMPARE(probe.frames, frames);
}

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"
