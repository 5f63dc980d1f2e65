/*
 * Remuxes a finished fragmented MP4 into a plain one without re-encoding. rewrite() holds the
 * video open and stages a file beside it. copy_packets() reads the video by path with libavformat
 * and muxes its video streams into the staged file's device through a custom AVIOContext. Only a
 * copy whose trailer was written and flushed without error is committed over the held descriptor.
 * Every FFmpeg allocation sits in a unique_ptr with its own deleter, so each early return through
 * refused() releases what was made.
 */
#include "plainmp4.h"

#include "logger.h"
#include "stagedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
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
    // avformat_close_input wants the address of the pointer; it nulls only this local copy.
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};

// The output's I/O context is our own (IoFreer).
struct OutputFreer
{
    void operator()(AVFormatContext* p) const { avformat_free_context(p); }
};

struct PacketFreer
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Always returns false, so a failing step can end with `return refused(...)`.
bool refused(const char* what, int status, const QString& path)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, reason, sizeof(reason));
    TLOG(recording, error, "plainmp4 %s failed for %s:%d %s", what, qUtf8Printable(path), status, reason);
    return false;
}

struct IoFreer
{
    void operator()(AVIOContext* p) const
    {
        if (p != nullptr) {
            // The buffer is freed through the context, not through io_buffer, since the context's
            // buffer is the one it holds when freed.
            av_freep(&p->buffer);
        }
        avio_context_free(&p);
    }
};

// The muxer's output into the staged file's device.
int write_packet(void* opaque, uint8_t* data, int size)
{
    QIODevice* device = static_cast<QIODevice*>(opaque);
    // FFmpeg takes a short write as an error, so a partial write (a full disk, say) becomes
    // AVERROR(EIO).
    return device->write(reinterpret_cast<const char*>(data), size) == size ? size : AVERROR(EIO);
}

int64_t seek_device(void* opaque, int64_t offset, int whence)
{
    QIODevice* device = static_cast<QIODevice*>(opaque);
    // AVSEEK_FORCE is only a flag and is masked off. AVSEEK_SIZE asks for the size without moving.
    // Example: SEEK_CUR with offset -8 at position 100 seeks to 92 and returns 92.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return device->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += device->pos();
        break;
    case SEEK_END:
        offset += device->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return device->seek(offset) ? offset : AVERROR(EIO);
}

// Copies every packet of `source` into a new plain MP4 written to `sink`
// (`target` names it in the log).
bool copy_packets(const QString& source, QIODevice& sink, const QString& target, const QDateTime& created)
{
    AVFormatContext* input_raw = nullptr;
    int status = avformat_open_input(&input_raw, QFile::encodeName(source).constData(), nullptr, nullptr);
    std::unique_ptr<AVFormatContext, InputCloser> input(input_raw);
    if (status < 0) {
        return refused("avformat_open_input", status, source);
    }

    AVFormatContext* output_raw = nullptr;
    status = avformat_alloc_output_context2(&output_raw, nullptr, "mp4", nullptr);
    std::unique_ptr<AVFormatContext, OutputFreer> output(output_raw);
    if (status < 0 || !output) {
        return refused("avformat_alloc_output_context2", status, target);
    }
    // Input stream → output stream, -1 for streams not copied.
    std::vector<int> mapped(input->nb_streams, -1);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        // Only video streams are copied; audio or data streams are dropped, and their packets are
        // skipped below.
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
        // A zero tag lets the MP4 muxer choose its own tag rather than keep the input container's.
        out->codecpar->codec_tag = 0;
        // A hint only: the packets are rescaled later to out->time_base as it stands after
        // avformat_write_header.
        out->time_base = in->time_base;
        mapped[i] = out->index;
    }
    if (output->nb_streams == 0) {
        TLOG(recording, error, "plainmp4 no video stream in %s", qUtf8Printable(source));
        return false;
    }
    av_dict_set(&output->metadata, "creation_time", creation_time_text(created).constData(), 0);

    constexpr int kIoBufferBytes = 64 * 1024;
    uint8_t* io_buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    std::unique_ptr<AVIOContext, IoFreer> io(io_buffer
            ? avio_alloc_context(io_buffer, kIoBufferBytes, 1, &sink, nullptr, write_packet, seek_device)
            : nullptr);
    if (!io) {
        // Reached when either allocation failed. A buffer that the context never took is freed
        // here, and av_free of null does nothing.
        av_free(io_buffer);
        return refused("avio_alloc_context", AVERROR(ENOMEM), target);
    }
    output->pb = io.get();
    // With custom I/O, libavformat leaves pb alone; IoFreer frees it.
    output->flags |= AVFMT_FLAG_CUSTOM_IO;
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
        // Also catches streams added to the input after opening, which lie beyond mapped.
        if (index < 0 || index >= static_cast<int>(mapped.size()) || mapped[index] < 0) {
            av_packet_unref(packet.get());
            continue;
        }
        AVStream* out = output->streams[mapped[index]];
        // Example: pts 90000 in 1/90000 becomes 15360 in 1/15360.
        av_packet_rescale_ts(packet.get(), input->streams[index]->time_base, out->time_base);
        packet->stream_index = out->index;
        // The byte position in the input means nothing in the output.
        packet->pos = -1;
        status = av_interleaved_write_frame(output.get(), packet.get());
        av_packet_unref(packet.get());
        if (status < 0) {
            return refused("av_interleaved_write_frame", status, target);
        }
        ++copied;
    }
    // A file with no frame is refused before a trailer is written.
    if (copied == 0) {
        TLOG(recording, error, "plainmp4 no frame in %s", qUtf8Printable(source));
        return false;
    }
    status = av_write_trailer(output.get());
    if (status < 0) {
        return refused("av_write_trailer", status, target);
    }
    // Pushes the last buffered bytes through write_packet; a failure there shows only in
    // io->error.
    avio_flush(io.get());
    if (io->error < 0) {
        return refused("avio_flush", io->error, target);
    }
    return true;
}

} // namespace

QByteArray creation_time_text(const QDateTime& created)
{
    // The literal "000" turns milliseconds into six fraction digits: .789 becomes .789000Z.
    return created.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.zzz'000Z'")).toLatin1();
}

bool rewrite(const QString& path, const QDateTime& created)
{
    // Held open until the copy has replaced it: the copy takes the place of
    // this very file or of none.
    const int video = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (video < 0) {
        TLOG(recording, error, "plainmp4 %s is gone", qUtf8Printable(path));
        return false;
    }
    // The guard is declared before copy, so copy is destroyed (and an uncommitted copy removed)
    // before the descriptor closes.
    const auto close_video = qScopeGuard([video] { ::close(video); });
    thermiqa::StagedFile copy(path);
    if (!copy.open()) {
        TLOG(recording, error, "plainmp4 cannot write beside %s: %s", qUtf8Printable(path),
            qUtf8Printable(copy.errorString()));
        return false;
    }
    // The path is both read from and named in the log.
    if (!copy_packets(path, copy.device(), path, created)) {
        return false; // the copy goes with `copy`
    }
    // The user may have removed or renamed the video meanwhile (from the
    // album): the copy neither brings it back nor replaces another file.
    // Synced first, then in place of the video in one step: a reader sees
    // the fragmented file or the plain one, whole.
    if (!copy.commit_over(video)) {
        TLOG(recording, warn, "plainmp4 %s left as it is: %s", qUtf8Printable(path),
            qUtf8Printable(copy.errorString()));
        return false;
    }
    return true;
}

} // namespace plainmp4
