#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace recording_test {

// What ffprobe reads from the first video stream of a file.
struct VideoProbe
{
    bool ok = false;
    QString codec;
    int width = 0;
    int height = 0;
    int frames = 0; // decoded frames, counted by ffprobe
    double duration_s = 0.0;
};

VideoProbe probe_video(const QString& path);

// What a video file's header states, read by ffprobe and exiftool, beside
// what its packets hold.
struct HeaderProbe
{
    bool ok = false;
    double format_duration_s = 0.0; // ffprobe: the container's length
    double stream_duration_s = 0.0; // ffprobe: the video stream's length
    double packets_end_s = 0.0; // the end of the last packet shown
    int packets = 0;
    double exif_duration_s = 0.0; // exiftool: Duration
    double exif_track_duration_s = 0.0; // exiftool: TrackDuration
    QString exif_create_date; // exiftool: CreateDate, "yyyy:MM:dd hh:mm:ss" in UTC
    QStringList validate_warnings; // exiftool -validate
};

HeaderProbe probe_header(const QString& path);

// Where a probed header disagrees with its packets by more than `frame_s`,
// names no creation time within two seconds of `started`, or has warnings
// of exiftool's -validate; empty when it does not.
QString header_faults(const HeaderProbe& probe, double frame_s, const QDateTime& started);

// Frames that GStreamer's own MP4 demuxer and H.264 decoder deliver from
// the file (gst-launch-1.0); -1 when it cannot play it.
int gstreamer_frames(const QString& path);

// The first frame as ffmpeg decodes it, in RGB888; null when it cannot.
QImage decode_first_frame(const QString& path, QSize size);

// The size djpeg decodes a JPEG file to; invalid when djpeg refuses it.
QSize jpeg_size(const QString& path);

// A picture whose left half is red and right half blue, with a grey bar
// that moves with `index`, so that consecutive frames differ.
QImage test_picture(QSize size, int index, QImage::Format format = QImage::Format_RGB888);

// A picture of coloured noise, which the encoder cannot make small.
QImage noise_picture(QSize size, uint32_t seed);

// While it lives, no file of the process can grow beyond `max_bytes`
// (a disk that fills up): writes past it fail with EFBIG.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 max_bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool set_ = false;
    unsigned long long old_soft_ = 0;
    void (*old_handler_)(int) = nullptr;
};

// A small tmpfs mounted over `folder` while it lives (a disk that fills up
// for real); mounted() is false where the process may not mount.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // Writes a file that takes the room left but `leave_bytes`.
    void fill(qint64 leave_bytes) const;
    // Mounts the disk again read-only (even the superuser cannot write).
    bool make_read_only() const;

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Lines the program logged from now on.
class LogWatch
{
public:
    LogWatch();
    QByteArray added() const;
    bool contains(const char* text) const { return added().contains(text); }

private:
    qint64 start_ = 0;
};

} // namespace recording_test
