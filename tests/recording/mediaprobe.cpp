/*
 * Helpers for the recording tests. Each probe runs an external reader (ffprobe, exiftool,
 * gst-launch, ffmpeg or djpeg) through run_tool and parses what it prints to stdout. probe_header
 * gathers the duration figures that several readers report, and header_faults compares each of
 * them with the end of the last packet. FileSizeLimit and SmallDisk change process or mount state
 * in their constructors and undo it in their destructors, so they are meant to live on the stack
 * for one test. LogWatch records the log size when it is created, so added returns only what was
 * logged after that.
 */
#include "mediaprobe.h"

#include "logfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace recording_test {

namespace {

// ok is true only for a normal exit with code 0 within 60 s. Stdout is returned even on failure,
// so callers must check ok. Stderr is never returned.
QByteArray run_tool(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(60000);
    *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return tool.readAllStandardOutput();
}

} // namespace

VideoProbe probe_video(const QString& path)
{
    VideoProbe probe;
    bool ok = false;
    // -count_frames makes ffprobe decode the whole stream so that nb_read_frames is filled in.
    const QByteArray json = run_tool(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,width,height,nb_read_frames,duration"), QStringLiteral("-of"),
            QStringLiteral("json"), path },
        &ok);
    const QJsonArray streams
        = QJsonDocument::fromJson(json).object().value(QStringLiteral("streams")).toArray();
    // On failure probe.ok keeps its default value and the other fields stay as constructed.
    if (!ok || streams.isEmpty()) {
        return probe;
    }
    const QJsonObject stream = streams.first().toObject();
    probe.ok = true;
    probe.codec = stream.value(QStringLiteral("codec_name")).toString();
    probe.width = stream.value(QStringLiteral("width")).toInt();
    probe.height = stream.value(QStringLiteral("height")).toInt();
    // ffprobe's JSON gives these two fields as strings, hence toString before converting. A
    // missing field becomes 0.
    probe.frames = stream.value(QStringLiteral("nb_read_frames")).toString().toInt();
    probe.duration_s = stream.value(QStringLiteral("duration")).toString().toDouble();
    return probe;
}

HeaderProbe probe_header(const QString& path)
{
    HeaderProbe probe;
    bool ok = false;
    const QJsonObject ffprobe = QJsonDocument::fromJson(
        run_tool(QStringLiteral("ffprobe"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                QStringLiteral("format=duration:stream=duration:packet=pts_time,duration_time"),
                QStringLiteral("-of"), QStringLiteral("json"), path },
            &ok))
                                    .object();
    if (!ok) {
        return probe;
    }
    probe.format_duration_s = ffprobe.value(QStringLiteral("format"))
                                  .toObject()
                                  .value(QStringLiteral("duration"))
                                  .toString()
                                  .toDouble();
    probe.stream_duration_s = ffprobe.value(QStringLiteral("streams"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("duration"))
                                  .toString()
                                  .toDouble();
    // packets_end_s is the largest pts_time + duration_time over all packets, which is the
    // reference length the other durations are judged against.
    for (const QJsonValue& value : ffprobe.value(QStringLiteral("packets")).toArray()) {
        const QJsonObject packet = value.toObject();
        const double end = packet.value(QStringLiteral("pts_time")).toString().toDouble()
            + packet.value(QStringLiteral("duration_time")).toString().toDouble();
        probe.packets_end_s = qMax(probe.packets_end_s, end);
        ++probe.packets;
    }

    const QJsonObject exif = QJsonDocument::fromJson(
        run_tool(QStringLiteral("exiftool"),
            { QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-Duration"),
                QStringLiteral("-TrackDuration"), QStringLiteral("-CreateDate"), path },
            &ok))
                                 .array()
                                 .first()
                                 .toObject();
    if (!ok) {
        return probe;
    }
    probe.exif_duration_s = exif.value(QStringLiteral("Duration")).toDouble();
    probe.exif_track_duration_s = exif.value(QStringLiteral("TrackDuration")).toDouble();
    probe.exif_create_date = exif.value(QStringLiteral("CreateDate")).toString();

    const QByteArray validation = run_tool(QStringLiteral("exiftool"),
        { QStringLiteral("-validate"), QStringLiteral("-warning"), QStringLiteral("-a"),
            QStringLiteral("-s3"), path },
        &ok);
    if (!ok) {
        return probe;
    }
    // The first line is the verdict ("OK" or "6 Warnings"), one warning a
    // line after it.
    const QList<QByteArray> lines = validation.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QString text = QString::fromUtf8(lines[i]).trimmed();
        if (!text.isEmpty()) {
            probe.validate_warnings << text;
        }
    }
    // ok becomes true only after all three tool runs succeed. An earlier return leaves the fields
    // filled so far, with ok false.
    probe.ok = true;
    return probe;
}

// Each of the four reported durations may differ from the packet end by at most frame_s. For
// example, with frame_s 0.04 and packets ending at 10.0, a 10.05 s duration is flagged and 10.03 s
// is not. CreateDate must fall within 2 s of started, and all exiftool validation warnings count
// as faults. An empty string means no fault was found.
QString header_faults(const HeaderProbe& probe, double frame_s, const QDateTime& started)
{
    if (!probe.ok) {
        return QStringLiteral("not read by ffprobe or exiftool");
    }
    QStringList faults;
    const std::pair<const char*, double> lengths[] = { { "ffprobe format", probe.format_duration_s },
        { "ffprobe stream", probe.stream_duration_s }, { "exiftool Duration", probe.exif_duration_s },
        { "exiftool TrackDuration", probe.exif_track_duration_s } };
    for (const auto& [name, length_s] : lengths) {
        if (qAbs(length_s - probe.packets_end_s) > frame_s) {
            faults << QStringLiteral("%1 %2 s").arg(QLatin1String(name)).arg(length_s);
        }
    }
    // The date uses colons, as exiftool prints it. It is taken as UTC so no local offset shifts it
    // before the comparison.
    QDateTime created = QDateTime::fromString(probe.exif_create_date, QStringLiteral("yyyy:MM:dd hh:mm:ss"));
    created.setTimeSpec(Qt::UTC);
    if (!created.isValid() || qAbs(created.secsTo(started)) > 2) {
        faults << QStringLiteral("CreateDate %1 for a start at %2")
                      .arg(probe.exif_create_date, started.toUTC().toString(Qt::ISODate));
    }
    faults << probe.validate_warnings;
    if (faults.isEmpty()) {
        return QString();
    }
    return QStringLiteral("packets end at %1 s (%2 packets); ").arg(probe.packets_end_s).arg(probe.packets)
        + faults.join(QStringLiteral("; "));
}

int gstreamer_frames(const QString& path)
{
    // Every buffer that reaches the sink is one decoded frame.
    bool ok = false;
    const QByteArray out = run_tool(QStringLiteral("gst-launch-1.0"),
        { QStringLiteral("-v"), QStringLiteral("filesrc"), QStringLiteral("location=") + path,
            QStringLiteral("!"), QStringLiteral("qtdemux"), QStringLiteral("!"), QStringLiteral("avdec_h264"),
            QStringLiteral("!"), QStringLiteral("fakesink"), QStringLiteral("silent=false"),
            QStringLiteral("sync=false"), QStringLiteral("name=frames") },
        &ok);
    if (!ok) {
        return -1;
    }
    // Counts the -v trace lines for the sink named "frames". -1 means the pipeline itself failed.
    return out.count("chain   ******* (frames:sink)");
}

QImage decode_first_frame(const QString& path, QSize size)
{
    bool ok = false;
    const QByteArray rgb = run_tool(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
            QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
            QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
            QStringLiteral("-") },
        &ok);
    // rgb24 uses 3 bytes per pixel, so 320x240 must be exactly 230400 bytes or a null image is
    // returned. The copy goes row by row because QImage rows are padded to a 4-byte boundary.
    if (!ok || rgb.size() != size.width() * size.height() * 3) {
        return QImage();
    }
    QImage frame(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        memcpy(frame.scanLine(y), rgb.constData() + y * size.width() * 3, size.width() * 3);
    }
    return frame;
}

QSize jpeg_size(const QString& path)
{
    bool ok = false;
    const QByteArray pnm = run_tool(QStringLiteral("djpeg"), { QStringLiteral("-pnm"), path }, &ok);
    // A PNM header reads magic, width, height and maxval. simplified turns the newlines into
    // single spaces, so the split yields those fields in order.
    const QList<QByteArray> header = pnm.left(32).simplified().split(' ');
    if (!ok || header.size() < 3 || (header[0] != "P6" && header[0] != "P5")) {
        return QSize();
    }
    return QSize(header[1].toInt(), header[2].toInt());
}

// The left half is red and the right half is blue, with the right half taking the odd column. A
// grey bar 4 px wide over the top eighth moves 4 px per index and wraps at the width; for example,
// width 100 and index 30 put it at x = 20. qMax avoids a modulo by zero.
QImage test_picture(QSize size, int index, QImage::Format format)
{
    QImage picture(size, format);
    QPainter painter(&picture);
    painter.fillRect(0, 0, size.width() / 2, size.height(), QColor(220, 20, 20));
    painter.fillRect(
        size.width() / 2, 0, size.width() - size.width() / 2, size.height(), QColor(20, 20, 220));
    const int bar_x = (index * 4) % qMax(1, size.width());
    painter.fillRect(bar_x, 0, 4, size.height() / 8, QColor(128, 128, 128));
    return picture;
}

QImage noise_picture(QSize size, uint32_t seed)
{
    QImage picture(size, QImage::Format_RGB888);
    // The seed is mixed once, then each byte takes the top 8 bits of a linear congruential step.
    // The same seed and size always give the same picture.
    uint32_t state = seed * 2654435761u + 1u;
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < size.width() * 3; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = static_cast<uchar>(state >> 24);
        }
    }
    return picture;
}

// Only the soft limit is lowered. SIGXFSZ is ignored so that writes past the limit fail with an
// error instead of killing the test. If getrlimit fails, nothing is changed.
FileSizeLimit::FileSizeLimit(qint64 max_bytes)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return;
    }
    old_soft_ = limit.rlim_cur;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(max_bytes);
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Puts back the old soft limit while keeping the current hard limit. A null saved handler is
// replaced by SIG_DFL.
FileSizeLimit::~FileSizeLimit()
{
    if (set_) {
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(old_soft_);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, old_handler_ ? old_handler_ : SIG_DFL);
}

// Mounts a tmpfs of the given size over folder, which needs mount privileges. When the mount
// fails, mounted_ is false, make_read_only returns false and the destructor unmounts nothing.
SmallDisk::SmallDisk(const QString& folder, qint64 bytes)
    : folder_(QFile::encodeName(QDir(folder).absolutePath()))
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_) {
        // MNT_DETACH detaches the mount even while files on it are still open.
        umount2(folder_.constData(), MNT_DETACH);
    }
}

bool SmallDisk::make_read_only() const
{
    return mounted_ && mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Writes zeros to folder/filler in 64 KiB blocks until only leave_bytes of the space available to
// unprivileged users remains. For example, 1 MiB available and leave_bytes 4096 writes 1044480
// bytes. It stops early on any failed or empty write.
void SmallDisk::fill(qint64 leave_bytes) const
{
    struct statvfs disk
    {
    };
    if (statvfs(folder_.constData(), &disk) != 0) {
        return;
    }
    qint64 left = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize) - leave_bytes;
    const QByteArray path = folder_ + "/filler";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return;
    }
    static const char block[64 * 1024] = {};
    while (left > 0) {
        const ssize_t written = ::write(fd, block, static_cast<size_t>(qMin<qint64>(left, sizeof(block))));
        if (written <= 0) {
            break;
        }
        left -= written;
    }
    ::close(fd);
}

// The log size at construction is the point from which added reads.
LogWatch::LogWatch()
{
    start_ = thermiqa_test::log_size();
}

QByteArray LogWatch::added() const
{
    return thermiqa_test::log_since(start_);
}

} // namespace recording_test
