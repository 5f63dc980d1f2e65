// The H.264/MP4 encoder against FFmpeg's own readers.
#include "logfile.h"
#include "logger.h"
#include "mediaprobe.h"
#include "testworkdir.h"
#include "videoencoder.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

using namespace recording_test;

namespace {

// Feeds `count` generated pictures; returns how many were encoded before the
// limit was reported, or -1 when a frame step failed.
int feed(VideoEncoder& encoder, QSize size, int count, bool* limit_seen = nullptr)
{
    int encoded = 0;
    for (int i = 0; i < count; ++i) {
        const QImage picture = test_picture(size, i);
        bool limit_passed = false;
        if (!encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine())) {
            return -1;
        }
        if (limit_passed) {
            if (limit_seen) {
                *limit_seen = true;
            }
            return encoded;
        }
        ++encoded;
    }
    return encoded;
}

} // namespace

class TestVideoEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void video_reads_back_data();
    void video_reads_back();
    void length_limit_data();
    void length_limit();
    void open_failures_data();
    void open_failures();
    void refused_writes_are_failures();
    void cut_short_stays_playable_data();
    void cut_short_stays_playable();
    void picture_ending_at_a_page_edge_data();
    void picture_ending_at_a_page_edge();
    void missing_picture_and_closed_encoder();
    void pictures_for_a_taken_interval_replace_data();
    void pictures_for_a_taken_interval_replace();
    void close_twice_and_reopen();
    void encoder_lines_reach_the_log();

private:
    std::unique_ptr<QTemporaryDir> workdir_;
};

void TestVideoEncoder::initTestCase()
{
    workdir_ = thermiqa_test::enter_temp_workdir();
    Logger::instance().use_rotating_file(5242880, 3, "logs/rotating-log.txt", "rotate");
}

void TestVideoEncoder::video_reads_back_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frames");
    QTest::newRow("camera 256x192 at 25") << QSize(256, 192) << 25 << 50;
    QTest::newRow("video of 3x camera") << QSize(768, 576) << 25 << 10;
    // 250 × 3 bytes is no multiple of 4: QImage pads every row.
    QTest::newRow("padded rows at 30") << QSize(250, 186) << 30 << 45;
    QTest::newRow("rotated at 9") << QSize(192, 256) << 9 << 18;
}

void TestVideoEncoder::video_reads_back()
{
    QFETCH(QSize, size);
    QFETCH(int, fps);
    QFETCH(int, frames);
    const QString path = QStringLiteral("video_%1x%2.mp4").arg(size.width()).arg(size.height());
    VideoEncoder encoder;
    QVERIFY(encoder.open(QFile::encodeName(path).constData(), 3600.0f, size.width(), size.height(), fps));
    QVERIFY(encoder.is_open());
    QCOMPARE(feed(encoder, size, frames), frames);
    encoder.close();
    QVERIFY(!encoder.is_open());

    const VideoProbe probe = probe_video(path);
    QVERIFY(probe.ok);
    QCOMPARE(probe.codec, QStringLiteral("h264"));
    QCOMPARE(probe.width, size.width());
    QCOMPARE(probe.height, size.height());
    QCOMPARE(probe.frames, frames);
    const double expected_s = static_cast<double>(frames) / fps;
    QVERIFY2(qAbs(probe.duration_s - expected_s) <= 1.5 / fps,
        qPrintable(QStringLiteral("duration %1 s, fed %2 s").arg(probe.duration_s).arg(expected_s)));
    // The album's player goes through GStreamer: it reads every frame too.
    QCOMPARE(gstreamer_frames(path), frames);

    // Rows are read with their real stride: a wrong one would shear the
    // red/blue boundary far away from the middle by the last rows.
    const QImage first = decode_first_frame(path, size);
    QVERIFY(!first.isNull());
    const int y = size.height() - 4;
    const QColor left = first.pixelColor(size.width() / 2 - 12, y);
    const QColor right = first.pixelColor(size.width() / 2 + 12, y);
    QVERIFY2(left.red() > 150 && left.blue() < 90, qPrintable(left.name()));
    QVERIFY2(right.blue() > 150 && right.red() < 90, qPrintable(right.name()));
}

void TestVideoEncoder::length_limit_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<float>("limit_s");
    QTest::addColumn<int>("encoded");
    // The last frame encoded is the one whose end stays within the limit
    // plus one frame's share of a second.
    QTest::newRow("25 fps, 1 s") << 25 << 1.0f << 26;
    QTest::newRow("30 fps, 2 s") << 30 << 2.0f << 61;
    QTest::newRow("10 fps, 3 s") << 10 << 3.0f << 31;
    QTest::newRow("7 fps, 1 s, truncated steps") << 7 << 1.0f << 8;
    QTest::newRow("25 fps, fraction of a second dropped") << 25 << 1.9f << 26;
}

void TestVideoEncoder::length_limit()
{
    QFETCH(int, fps);
    QFETCH(float, limit_s);
    QFETCH(int, encoded);
    const QSize size(64, 48);
    VideoEncoder encoder;
    QVERIFY(encoder.open("limit.mp4", limit_s, size.width(), size.height(), fps));
    bool limit_seen = false;
    QCOMPARE(feed(encoder, size, encoded + 5, &limit_seen), encoded);
    QVERIFY(limit_seen);
    // Later frames are refused the same way, never encoded.
    const QImage more = test_picture(size, 0);
    bool limit_passed = false;
    QVERIFY(encoder.encode_frame(more.constBits(), limit_passed, more.bytesPerLine()));
    QVERIFY(limit_passed);
    encoder.close();
    QCOMPARE(probe_video(QStringLiteral("limit.mp4")).frames, encoded);
}

void TestVideoEncoder::open_failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("logged");
    QTest::newRow("folder missing") << "no_such_folder/a.mp4" << QSize(64, 48) << 25 << "avio_open failed!";
    QTest::newRow("no size") << "empty.mp4" << QSize(0, 0) << 25 << "Couldn't open Encodec.";
    QTest::newRow("odd size") << "odd.mp4" << QSize(63, 48) << 25
                              << "VideoEncoder::open odd video size 63x48";
    QTest::newRow("unknown container")
        << "a.nocontainer" << QSize(64, 48) << 25 << "avformat_alloc_output_context2 failed!";
    QTest::newRow("no frame rate") << "rate.mp4" << QSize(64, 48) << 0
                                   << "VideoEncoder::open no path or invalid fps:0";
}

void TestVideoEncoder::open_failures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    QFETCH(QString, logged);
    const LogWatch log;
    VideoEncoder encoder;
    QVERIFY(!encoder.open(QFile::encodeName(path).constData(), 10.0f, size.width(), size.height(), fps));
    QVERIFY(!encoder.is_open());
    QVERIFY2(log.contains(qPrintable(QStringLiteral("[error] ") + logged)), log.added().constData());
    // A failed open leaves nothing to close and no frame step.
    encoder.close();
    const QImage picture = test_picture(QSize(64, 48), 0);
    bool limit_passed = false;
    QVERIFY(!encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine()));
}

void TestVideoEncoder::refused_writes_are_failures()
{
    // The file system refuses the header: the open fails.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("full.mp4")));
    {
        const LogWatch log;
        VideoEncoder encoder;
        QVERIFY(!encoder.open("full.mp4", 3600.0f, 256, 192, 25));
        QVERIFY2(log.contains("[error] avformat_write_header failed!"), log.added().constData());
        QVERIFY(!encoder.is_open());
    }

    // The disk fills up while frames are written: every frame step from
    // then on fails, and the closing is still clean.
    const QSize size(768, 576);
    const qint64 log_bytes = thermiqa_test::log_size();
    const LogWatch log;
    VideoEncoder encoder;
    QVERIFY(encoder.open("filling.mp4", 3600.0f, size.width(), size.height(), 25));
    int failed = 0;
    int written = 0;
    for (; written < 5; ++written) {
        const QImage picture = noise_picture(size, static_cast<uint32_t>(written));
        bool limit_passed = false;
        QVERIFY(encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine()));
    }
    {
        const qint64 video_bytes = QFile(QStringLiteral("filling.mp4")).size();
        // Room for a few whole fragments (one a second), far less than the frames offered.
        const FileSizeLimit disk(qMax(video_bytes + 2 * 1024 * 1024, log_bytes + 128 * 1024));
        for (int i = 5; i < 300 && failed < 3; ++i) {
            const QImage picture = noise_picture(size, static_cast<uint32_t>(i));
            bool limit_passed = false;
            if (encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine())) {
                QCOMPARE(failed, 0); // no success once the disk is full
                ++written;
            } else {
                ++failed;
            }
        }
        encoder.close();
    }
    QCOMPARE(failed, 3);
    QVERIFY(written > 5);
    QVERIFY(!encoder.is_open());
    QVERIFY2(
        log.contains("[error] VideoEncoder av_interleaved_write_frame failed:"), log.added().constData());
}

void TestVideoEncoder::cut_short_stays_playable_data()
{
    QTest::addColumn<double>("kept"); // share of the file left by the cut
    QTest::addColumn<int>("min_frames");
    // A crash: the file as it is on disk while frames are still coming.
    QTest::newRow("crash while recording") << 1.0 << 75;
    // A power loss that also loses the end of what was written.
    QTest::newRow("end of the file lost") << 0.7 << 25;
}

void TestVideoEncoder::cut_short_stays_playable()
{
    QFETCH(double, kept);
    QFETCH(int, min_frames);
    const QSize size(256, 192);
    const int fps = 25;
    const int fed = 3 * fps + fps / 2;
    const QString path = QStringLiteral("cut_%1.mp4").arg(min_frames);
    VideoEncoder encoder;
    QVERIFY(encoder.open(QFile::encodeName(path).constData(), 3600.0f, size.width(), size.height(), fps));
    QCOMPARE(feed(encoder, size, fed), fed);
    QByteArray bytes;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    encoder.close();
    const QString copy = QStringLiteral("cut_copy_%1.mp4").arg(min_frames);
    {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(bytes.left(static_cast<int>(bytes.size() * kept))) > 0);
    }
    // Every whole second before the cut plays.
    const VideoProbe probe = probe_video(copy);
    QVERIFY(probe.ok);
    QCOMPARE(QSize(probe.width, probe.height), size);
    QVERIFY2(probe.frames >= min_frames && probe.frames < fed, qPrintable(QString::number(probe.frames)));
    QVERIFY(gstreamer_frames(copy) >= min_frames);
}

void TestVideoEncoder::picture_ending_at_a_page_edge_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("256x192") << QSize(256, 192);
    QTest::newRow("250x186") << QSize(250, 186);
    QTest::newRow("64x48") << QSize(64, 48);
}

void TestVideoEncoder::picture_ending_at_a_page_edge()
{
    // The pixels end right before a page that may not be read: the encoder
    // reads exactly the picture, nothing after it.
    QFETCH(QSize, size);
    const size_t page_bytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t picture_bytes = static_cast<size_t>(size.width()) * 3 * size.height();
    const size_t mapped_bytes = (picture_bytes / page_bytes + 2) * page_bytes;
    void* mapped = mmap(nullptr, mapped_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(mapped != MAP_FAILED);
    uint8_t* const guard = static_cast<uint8_t*>(mapped) + mapped_bytes - page_bytes;
    QCOMPARE(mprotect(guard, page_bytes, PROT_NONE), 0);
    uint8_t* const pixels = guard - picture_bytes;
    const QImage picture = test_picture(size, 0);
    for (int y = 0; y < size.height(); ++y) {
        memcpy(
            pixels + static_cast<size_t>(y) * size.width() * 3, picture.constScanLine(y), size.width() * 3);
    }

    VideoEncoder encoder;
    QVERIFY(encoder.open("edge.mp4", 10.0f, size.width(), size.height(), 25));
    bool limit_passed = false;
    QVERIFY(encoder.encode_frame(pixels, limit_passed));
    QVERIFY(encoder.encode_frame(pixels, limit_passed, size.width() * 3));
    encoder.close();
    munmap(mapped, mapped_bytes);
    QCOMPARE(probe_video(QStringLiteral("edge.mp4")).frames, 2);
}

void TestVideoEncoder::missing_picture_and_closed_encoder()
{
    VideoEncoder encoder;
    bool limit_passed = true;
    QVERIFY(!encoder.encode_frame(nullptr, limit_passed));
    QVERIFY(!limit_passed);
    QVERIFY(encoder.open("missing.mp4", 10.0f, 64, 48, 25));
    QVERIFY(!encoder.encode_frame(nullptr, limit_passed));
    QCOMPARE(feed(encoder, QSize(64, 48), 3), 3);
    encoder.close();
    QCOMPARE(probe_video(QStringLiteral("missing.mp4")).frames, 3);
}

void TestVideoEncoder::pictures_for_a_taken_interval_replace_data()
{
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<int>("frames");
    QTest::newRow("three for the first interval") << QList<int> { 0, 0, 0 } << 1;
    QTest::newRow("four an interval") << QList<int> { 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2 } << 3;
    // A late picture takes the place of the one waiting; over a gap the
    // waiting one is repeated.
    QTest::newRow("late and after a gap") << QList<int> { 0, 1, 1, 0, 3 } << 4;
}

// Pictures that come faster than the rate do not make the video longer: a
// picture for an interval already taken replaces the one waiting for it.
void TestVideoEncoder::pictures_for_a_taken_interval_replace()
{
    QFETCH(QList<int>, intervals);
    QFETCH(int, frames);
    const QSize size(64, 48);
    const QString path = QStringLiteral("replaced_%1.mp4").arg(intervals.size());
    VideoEncoder encoder;
    QVERIFY(encoder.open(QFile::encodeName(path).constData(), 10.0f, size.width(), size.height(), 25));
    for (int i = 0; i < intervals.size(); ++i) {
        // The last picture of each interval is blue, the ones it replaced red.
        const bool last_of_slot = i + 1 == intervals.size() || intervals.at(i + 1) != intervals.at(i);
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(last_of_slot ? Qt::blue : Qt::red);
        bool limit_passed = true;
        QVERIFY(
            encoder.encode_frame(picture.constBits(), limit_passed, picture.bytesPerLine(), intervals.at(i)));
        QVERIFY(!limit_passed);
    }
    QVERIFY(encoder.close());
    QCOMPARE(encoder.frames_written(), int64_t(frames));
    const VideoProbe probe = probe_video(path);
    QVERIFY(probe.ok);
    QCOMPARE(probe.frames, frames);
    QVERIFY2(qAbs(probe.duration_s - frames / 25.0) <= 0.03, qPrintable(QString::number(probe.duration_s)));
    const QImage first = decode_first_frame(path, size);
    QVERIFY(!first.isNull());
    const QColor shown = first.pixelColor(32, 24);
    QVERIFY2(shown.blue() > 150 && shown.red() < 90, qPrintable(shown.name()));
}

void TestVideoEncoder::close_twice_and_reopen()
{
    VideoEncoder encoder;
    encoder.close();
    QVERIFY(encoder.open("first.mp4", 10.0f, 64, 48, 25));
    QCOMPARE(feed(encoder, QSize(64, 48), 4), 4);
    encoder.close();
    encoder.close();
    // The same object serves the next recording, starting again at time 0.
    QVERIFY(encoder.open("second.mp4", 10.0f, 128, 96, 25));
    QCOMPARE(feed(encoder, QSize(128, 96), 6), 6);
    encoder.close();
    const VideoProbe first = probe_video(QStringLiteral("first.mp4"));
    const VideoProbe second = probe_video(QStringLiteral("second.mp4"));
    QCOMPARE(first.frames, 4);
    QCOMPARE(second.frames, 6);
    QCOMPARE(second.width, 128);
    QVERIFY(qAbs(second.duration_s - 6.0 / 25) < 0.05);
}

void TestVideoEncoder::encoder_lines_reach_the_log()
{
    // The encoder's own report at the end of a video is in the log file, at
    // its level, instead of on standard error alone.
    const qint64 start = thermiqa_test::log_size();
    VideoEncoder encoder;
    QVERIFY(encoder.open("report.mp4", 3600.0f, 256, 192, 25));
    QCOMPARE(feed(encoder, QSize(256, 192), 3), 3);
    encoder.close();
    const QByteArray logged = thermiqa_test::log_since(start);
    QVERIFY2(logged.contains("] [info] [libx264 @ "), logged.constData());
}

QTEST_GUILESS_MAIN(TestVideoEncoder)
#include "tst_videoencoder.moc"
