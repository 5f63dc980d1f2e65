// Recording throughput in frames a second at the scaled sizes a recording
// has (three times 256 x 192, 384 x 288 and 640 x 512): the recorder class
// as the hub drives it (pictures pushed from the GUI thread, the recorder
// thread encoding them, the file finished), the encoder alone on the same
// pictures, and the ffmpeg command line with the same x264 options reading
// the same RGB24 frames from a file in memory. Every run writes a real MP4, and each
// is checked by ffprobe to hold every frame before any figure counts.
// On a shared machine one run of a second or two says little: the encoder
// and the recorder run in several rounds, back to back and in turns (ER,
// RE, ...), and the closing table gives the medians, the ratio as the median
// of the rounds' own ratios, and the ratio of the process's CPU time (all
// threads), which tells extra work apart from a busy machine.
#include "recording.h"
#include "videoencoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

extern "C" {
#include <libavutil/log.h>
}
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct video_size_t
{
    int width;
    int height;
};

const video_size_t kSizes[] = { { 768, 576 }, { 1152, 864 }, { 1920, 1536 } };
constexpr int kFps = 25;
constexpr int kDistinct = 10; // distinct pictures, repeated in order

void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

std::unique_ptr<QTemporaryDir> g_dir;

// False-colour-like pictures: smooth background, a warm body that moves
// from frame to frame, and sensor-like noise, so that the encoder has real
// motion and detail to code.
std::vector<QImage> make_pictures(int width, int height, int frames)
{
    std::vector<QImage> pictures;
    uint32_t seed = 777u;
    for (int f = 0; f < frames; ++f) {
        QImage image(width, height, QImage::Format_RGB888);
        const double cx = width * (0.3 + 0.04 * f);
        const double cy = height * 0.55;
        for (int y = 0; y < height; ++y) {
            uint8_t* row = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const double noise = ((seed >> 24) & 0x1F) - 16.0;
                const double dx = (x - cx) / (width * 0.12);
                const double dy = (y - cy) / (height * 0.3);
                double v = 60.0 + 40.0 * y / height + noise;
                if (dx * dx + dy * dy < 1.0) {
                    v = 200.0 + noise;
                }
                const int g = static_cast<int>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v));
                row[3 * x] = static_cast<uint8_t>(g);
                row[3 * x + 1] = static_cast<uint8_t>(g * 3 / 5);
                row[3 * x + 2] = static_cast<uint8_t>(255 - g);
            }
        }
        pictures.push_back(image);
    }
    return pictures;
}

int frames_for(const video_size_t& size)
{
    return size.width >= 1920 ? 40 : 100;
}

// The frames the file holds, by ffprobe; -1 when it cannot read it.
int frames_in(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            path });
    if (!probe.waitForFinished(120000) || probe.exitCode() != 0) {
        return -1;
    }
    bool ok = false;
    const int n = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Rounds of encoder and recorder for each size (BENCH_ROUNDS, default 5).
int rounds()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 5;
}

// CPU time of the whole process, every thread, in seconds.
double process_cpu_s()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

struct measure_t
{
    double fps = 0.0;
    double cpu_s = 0.0; // per frame
};

// Every round's figures by name ("encoder/768x576"), in round order.
std::map<std::string, std::vector<measure_t>>& measures()
{
    static std::map<std::string, std::vector<measure_t>> r;
    return r;
}

std::string name(const char* what, int size_index)
{
    return std::string(what) + "/" + std::to_string(kSizes[size_index].width) + "x"
        + std::to_string(kSizes[size_index].height);
}

void report(benchmark::State& state, const video_size_t& size, int frames, double seconds, double cpu_s,
    const char* what, int size_index)
{
    state.SetIterationTime(seconds);
    const double pixels = static_cast<double>(size.width) * size.height;
    state.counters["fps"] = benchmark::Counter(frames / seconds);
    state.counters["px_per_s"] = benchmark::Counter(frames * pixels / seconds);
    state.counters["cpu_ms_per_frame"] = benchmark::Counter(cpu_s * 1e3 / frames);
    measures()[name(what, size_index)].push_back({ frames / seconds, cpu_s / frames });
}

double median(std::vector<double> v)
{
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

bool g_failed = false;

void fail(benchmark::State& state, const char* text)
{
    g_failed = true;
    state.SkipWithError(text);
}

void encoder_alone(benchmark::State& state, int size_index)
{
    const video_size_t size = kSizes[size_index];
    const int frames = frames_for(size);
    const std::vector<QImage> pictures = make_pictures(size.width, size.height, kDistinct);
    const QString path = g_dir->filePath(QStringLiteral("encoder.mp4"));
    for (auto _ : state) {
        const double cpu_start = process_cpu_s();
        QElapsedTimer clock;
        clock.start();
        VideoEncoder encoder;
        if (!encoder.open(QFile::encodeName(path).constData(), 3600.0f, size.width, size.height, kFps)) {
            fail(state, "encoder did not open");
            return;
        }
        for (int f = 0; f < frames; ++f) {
            bool limit = false;
            const QImage& p = pictures[f % kDistinct];
            if (!encoder.encode_frame(p.constBits(), limit, p.bytesPerLine())) {
                fail(state, "encoder refused a frame");
                return;
            }
        }
        encoder.close();
        const double seconds = clock.nsecsElapsed() * 1e-9;
        const double cpu_s = process_cpu_s() - cpu_start;
        if (frames_in(path) != frames) {
            fail(state, "the encoder's file lacks frames");
            return;
        }
        report(state, size, frames, seconds, cpu_s, "encoder", size_index);
    }
}

void recorder_class(benchmark::State& state, int size_index)
{
    const video_size_t size = kSizes[size_index];
    const int frames = frames_for(size);
    const std::vector<QImage> pictures = make_pictures(size.width, size.height, kDistinct);
    const QString folder = g_dir->filePath(QStringLiteral("album"));
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        Recording recording;
        recording.set_path(folder);
        recording.set_size(size.width, size.height);
        recording.set_fps(kFps);
        recording.set_duration(QTime(1, 0, 0));
        bool finished = false;
        QObject::connect(
            &recording, &Recording::sig_recording_finished, &recording, [&] { finished = true; },
            Qt::QueuedConnection);
        const double cpu_start = process_cpu_s();
        QElapsedTimer clock;
        clock.start();
        if (!recording.set_record(true)) {
            fail(state, "recording did not start");
            return;
        }
        for (int f = 0; f < frames; ++f) {
            recording.push_frame(pictures[f % kDistinct]);
        }
        recording.set_record(false);
        // The clean-up that closes the file runs queued on this thread; the
        // wait sleeps in the event loop, leaving the cores to the encoder.
        if (!finished) {
            QEventLoop loop;
            QObject::connect(&recording, &Recording::sig_recording_finished, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
            loop.exec();
        }
        recording.wait();
        QCoreApplication::processEvents();
        const double seconds = clock.nsecsElapsed() * 1e-9;
        const double cpu_s = process_cpu_s() - cpu_start;
        const QStringList videos = QDir(folder).entryList({ QStringLiteral("*.mp4") }, QDir::Files);
        if (videos.size() != 1 || frames_in(QDir(folder).filePath(videos.first())) != frames) {
            fail(state, "the recorder's file lacks frames");
            return;
        }
        report(state, size, frames, seconds, cpu_s, "recorder", size_index);
    }
}

// The command line with the encoder's x264 settings: superfast, zerolatency,
// 4 Mbit/s, GOP 50, no B-frames, 8 threads, and the scaler's fast bilinear.
QStringList ffmpeg_arguments(const video_size_t& size, const QString& in, const QString& out)
{
    return { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
        QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
        QStringLiteral("%1x%2").arg(size.width).arg(size.height), QStringLiteral("-r"), QString::number(kFps),
        QStringLiteral("-i"), in, QStringLiteral("-sws_flags"), QStringLiteral("fast_bilinear"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"),
        QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("superfast"),
        QStringLiteral("-tune"), QStringLiteral("zerolatency"), QStringLiteral("-b:v"), QStringLiteral("4M"),
        QStringLiteral("-g"), QStringLiteral("50"), QStringLiteral("-bf"), QStringLiteral("0"),
        QStringLiteral("-threads"), QString::number(VideoEncoder::kThreads), out };
}

// The frames go to ffmpeg as a raw RGB24 file in memory-backed storage
// (/dev/shm where there is one), its fastest input; writing the file is
// not timed.
void ffmpeg_cli(benchmark::State& state, int size_index)
{
    const video_size_t size = kSizes[size_index];
    const int frames = frames_for(size);
    const std::vector<QImage> pictures = make_pictures(size.width, size.height, kDistinct);
    const QString path = g_dir->filePath(QStringLiteral("ffmpeg.mp4"));
    const QString shm
        = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : g_dir->path();
    QTemporaryDir input_dir(shm + QStringLiteral("/bench_recording_XXXXXX"));
    const QString input = input_dir.filePath(QStringLiteral("frames.rgb"));
    {
        QFile raw(input);
        if (!input_dir.isValid() || !raw.open(QIODevice::WriteOnly)) {
            fail(state, "no room for ffmpeg's input");
            return;
        }
        const qint64 row = static_cast<qint64>(size.width) * 3;
        for (int f = 0; f < frames; ++f) {
            const QImage& p = pictures[f % kDistinct];
            for (int y = 0; y < size.height; ++y) {
                raw.write(reinterpret_cast<const char*>(p.constScanLine(y)), row);
            }
        }
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), ffmpeg_arguments(size, input, path));
        if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitStatus() != QProcess::NormalExit
            || ffmpeg.exitCode() != 0) {
            fail(state, "ffmpeg failed");
            return;
        }
        const double seconds = clock.nsecsElapsed() * 1e-9;
        if (frames_in(path) != frames) {
            fail(state, "ffmpeg's file lacks frames");
            return;
        }
        report(state, size, frames, seconds, 0.0, "ffmpeg", size_index); // its CPU is another process's
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("BENCH_VERBOSE")) {
        qInstallMessageHandler(quiet);
    }
    av_log_set_level(AV_LOG_ERROR);
    g_dir = std::make_unique<QTemporaryDir>();
    // The JPEG writer is loaded once, as in the running program, before the
    // first recording's thumbnail needs it.
    QImage(8, 8, QImage::Format_RGB888).save(g_dir->filePath(QStringLiteral("warm_up.jpg")), "JPG");
    using body_t = void (*)(benchmark::State&, int);
    const int n_rounds = rounds();
    auto add = [](const std::string& label, body_t body, int s) {
        benchmark::RegisterBenchmark(label.c_str(), body, s)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    for (int s = 0; s < 3; ++s) {
        add(name("ffmpeg", s), ffmpeg_cli, s);
        for (int r = 0; r < n_rounds; ++r) {
            const std::string round = "/round:" + std::to_string(r);
            const bool encoder_first = r % 2 == 0;
            add(name(encoder_first ? "encoder" : "recorder", s) + round,
                encoder_first ? encoder_alone : recorder_class, s);
            add(name(encoder_first ? "recorder" : "encoder", s) + round,
                encoder_first ? recorder_class : encoder_alone, s);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmedians of %d rounds (ffmpeg: one run)\n", n_rounds);
    std::printf("%-10s %10s %10s %10s %14s %16s %13s\n", "size", "ffmpeg fps", "encoder", "recorder",
        "encoder/ffmpeg", "recorder/encoder", "cpu rec/enc");
    for (int s = 0; s < 3; ++s) {
        const std::vector<measure_t>& ff = measures()[name("ffmpeg", s)];
        const std::vector<measure_t>& enc = measures()[name("encoder", s)];
        const std::vector<measure_t>& rec = measures()[name("recorder", s)];
        std::vector<double> ff_fps, enc_fps, rec_fps, ratio, cpu_ratio;
        for (const measure_t& m : ff) {
            ff_fps.push_back(m.fps);
        }
        for (size_t r = 0; r < enc.size() || r < rec.size(); ++r) {
            if (r < enc.size()) {
                enc_fps.push_back(enc[r].fps);
            }
            if (r < rec.size()) {
                rec_fps.push_back(rec[r].fps);
            }
            if (r < enc.size() && r < rec.size()) {
                ratio.push_back(rec[r].fps / enc[r].fps);
                cpu_ratio.push_back(rec[r].cpu_s / enc[r].cpu_s);
            }
        }
        const double f = median(ff_fps), e = median(enc_fps);
        std::printf("%4dx%-5d %10.1f %10.1f %10.1f %14.3f %16.3f %13.3f\n", kSizes[s].width, kSizes[s].height,
            f, e, median(rec_fps), f > 0 ? e / f : 0.0, median(ratio), median(cpu_ratio));
    }
    return g_failed ? 1 : 0;
}
