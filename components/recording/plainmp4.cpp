#include "plainmp4.h"

#include "logger.h"
#include "stagedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace plainmp4 {

namespace {

struct InputCloser
{
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};

struct OutputFreer
{
    void operator()(AVFormatContext* p) const
    {
        if (p->pb) {
            avio_closep(&p->pb);
        }
        avformat_free_context(p);
    }
};

struct PacketFreer
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

bool refused(const char* what, int status, const QString& path)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, reason, sizeof(reason));
    TLOG(recording, error, "plainmp4 %s failed for %s:%d %s", what, qUtf8Printable(path), status, reason);
    return false;
}

// Copies every packet of `source` into a new plain MP4 at `target`.
bool copy_packets(const QString& source, const QString& target, const QDateTime& created)
{
    AVFormatContext* input_raw = nullptr;
    int status = avformat_open_input(&input_raw, QFile::encodeName(source).constData(), nullptr, nullptr);
    std::unique_ptr<AVFormatContext, InputCloser> input(input_raw);
    if (status < 0) {
        return refused("avformat_open_input", status, source);
    }

    AVFormatContext* output_raw = nullptr;
    status
        = avformat_alloc_output_context2(&output_raw, nullptr, "mp4", QFile::encodeName(target).constData());
    std::unique_ptr<AVFormatContext, OutputFreer> output(output_raw);
    if (status < 0 || !output) {
        return refused("avformat_alloc_output_context2", status, target);
    }
    // Input stream → output stream, -1 for streams not copied.
    std::vector<int> mapped(input->nb_streams, -1);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        if (in->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) {
            continue;
        }
        AVStream* out = avformat_new_stream(output.get(), nullptr);
        if (out == nullptr) {
            return refused("avformat_new_stream", AVERROR(ENOMEM), target);
        }
        status = avcodec_parameters_copy(out->codecpar, in->codecpar);
        if (status < 0) {
            return refused("avcodec_parameters_copy", status, target);
        }
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        mapped[i] = out->index;
    }
    if (output->nb_streams == 0) {
        TLOG(recording, error, "plainmp4 no video stream in %s", qUtf8Printable(source));
        return false;
    }
    av_dict_set(&output->metadata, "creation_time", creation_time_text(created).constData(), 0);

    status = avio_open(&output->pb, QFile::encodeName(target).constData(), AVIO_FLAG_WRITE);
    if (status < 0) {
        return refused("avio_open", status, target);
    }
    status = avformat_write_header(output.get(), nullptr);
    if (status < 0) {
        return refused("avformat_write_header", status, target);
    }

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) {
        return refused("av_packet_alloc", AVERROR(ENOMEM), target);
    }
    int64_t copied = 0;
    for (;;) {
        status = av_read_frame(input.get(), packet.get());
        if (status == AVERROR_EOF) {
            break;
        }
        if (status < 0) {
            // A file that does not read to its end is not copied in part.
            return refused("av_read_frame", status, source);
        }
        const int index = packet->stream_index;
        if (index < 0 || index >= static_cast<int>(mapped.size()) || mapped[index] < 0) {
            av_packet_unref(packet.get());
            continue;
        }
        AVStream* out = output->streams[mapped[index]];
        av_packet_rescale_ts(packet.get(), input->streams[index]->time_base, out->time_base);
        packet->stream_index = out->index;
        packet->pos = -1;
        status = av_interleaved_write_frame(output.get(), packet.get());
        av_packet_unref(packet.get());
        if (status < 0) {
            return refused("av_interleaved_write_frame", status, target);
        }
        ++copied;
    }
    if (copied == 0) {
        TLOG(recording, error, "plainmp4 no frame in %s", qUtf8Printable(source));
        return false;
    }
    status = av_write_trailer(output.get());
    if (status < 0) {
        return refused("av_write_trailer", status, target);
    }
    status = avio_closep(&output->pb);
    if (status < 0) {
        return refused("avio_close", status, target);
    }
    return true;
}

// Puts the copy's bytes on the disk before it takes the video's name, so
// that a power loss leaves one of the two whole.
bool flush_to_disk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

QByteArray creation_time_text(const QDateTime& created)
{
    return created.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.zzz'000Z'")).toLatin1();
}

bool rewrite(const QString& path, const QDateTime& created)
{
    const QByteArray video = QFile::encodeName(path);
    struct stat before = {};
    if (::stat(video.constData(), &before) != 0) {
        TLOG(recording, error, "plainmp4 %s is gone", qUtf8Printable(path));
        return false;
    }
    QTemporaryFile staging(QFileInfo(path).absolutePath() + QLatin1Char('/')
        + thermiqa::StagedFile::kStagingPrefix + QStringLiteral("XXXXXX.mp4"));
    if (!staging.open()) {
        TLOG(recording, error, "plainmp4 cannot write beside %s: %s", qUtf8Printable(path),
            qUtf8Printable(staging.errorString()));
        return false;
    }
    // The muxer writes the copy through a handle of its own; this one stays
    // open only to hold the lock that keeps every clean-up off the copy
    // until it has replaced the video.
    ::flock(staging.handle(), LOCK_EX | LOCK_NB);
    const QString copy = staging.fileName();
    if (!copy_packets(path, copy, created)) {
        return false; // the copy goes with `staging`
    }
    if (!flush_to_disk(copy)) {
        TLOG(recording, error, "plainmp4 cannot flush %s", qUtf8Printable(copy));
        return false;
    }
    // The user may have removed or renamed the video meanwhile (from the
    // album): the copy must neither bring it back nor replace another file.
    struct stat now = {};
    if (::stat(video.constData(), &now) != 0 || now.st_ino != before.st_ino || now.st_dev != before.st_dev) {
        TLOG(recording, warn, "plainmp4 %s changed while it was rewritten, left as it is",
            qUtf8Printable(path));
        return false;
    }
    ::chmod(QFile::encodeName(copy).constData(), before.st_mode & 07777);
    // POSIX rename replaces the video in one step: a reader sees either the
    // fragmented file or the plain one, whole.
    if (std::rename(QFile::encodeName(copy).constData(), video.constData()) != 0) {
        TLOG(recording, error, "plainmp4 cannot replace %s", qUtf8Printable(path));
        return false;
    }
    staging.setAutoRemove(false);
    return true;
}

} // namespace plainmp4
