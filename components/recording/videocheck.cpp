/*
 * Judges a video file before the player gets it. The path is opened as a regular file through
 * QFile, and FFmpeg reads it through a custom I/O context backed by read_packet and seek. The
 * container and its streams are probed, and then the best video stream is decoded until its first
 * picture. Failures to read or decode give Damaged, logged through damaged(). Failures to allocate
 * give Playable, since the file itself was never judged. The unique_ptr deleters free every FFmpeg
 * object on each return path.
 */
#include "videocheck.h"

#include "logger.h"
#include "regularfile.h"

#include <QFile>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

// Packets read at most while looking for the first picture.
constexpr int kPacketsToFirstPicture = 500;
// Size of the buffer handed to avio_alloc_context; IoDeleter later frees whatever buffer the
// context holds at that point, not necessarily this original allocation.
constexpr int kIoBufferBytes = 64 * 1024;

// Maps QFile::read to FFmpeg's convention: a negative result becomes EIO, zero bytes becomes end
// of file, and any other count is returned as bytes read.
int read_packet(void* opaque, uint8_t* buffer, int size)
{
    const qint64 read = static_cast<QFile*>(opaque)->read(reinterpret_cast<char*>(buffer), size);
    if (read < 0) {
        return AVERROR(EIO);
    }
    return read == 0 ? AVERROR_EOF : static_cast<int>(read);
}

// AVSEEK_FORCE is masked off before the switch. AVSEEK_SIZE only reports the size without moving.
// SEEK_CUR and SEEK_END become absolute positions: for a 1000-byte file, SEEK_END with offset -100
// seeks to 900 and returns 900. An unknown whence, or a refused seek, returns -1.
int64_t seek(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<QFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        offset += file->size();
        break;
    default:
        return -1;
    }
    return file->seek(offset) ? offset : -1;
}

struct IoDeleter
{
    void operator()(AVIOContext* p) const
    {
        av_freep(&p->buffer);
        avio_context_free(&p);
    }
};

struct InputDeleter
{
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};

struct CodecDeleter
{
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};

struct PacketDeleter
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

struct FrameDeleter
{
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};

// FFmpeg's text for the status is appended only when status is negative; with the default 0 the
// reason stays empty.
videocheck::Verdict damaged(const QString& path, const char* why, int status = 0)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    if (status < 0) {
        av_strerror(status, reason, sizeof(reason));
    }
    TLOG(recording, warn, "video %s is damaged: %s %s", path.toUtf8().constData(), why, reason);
    return videocheck::Verdict::Damaged;
}

} // namespace

namespace videocheck {

Verdict check(const QString& path)
{
    // The file is read through a handle of our own, opened without waiting:
    // FFmpeg's own file access would block on a FIFO as the player does.
    QFile file;
    QString reason;
    if (!thermiqa::open_regular_file(&file, path, &reason)) {
        TLOG(recording, warn, "video %s is not opened: %s", path.toUtf8().constData(),
            reason.toUtf8().constData());
        return Verdict::NotAFile;
    }
    // An empty file is judged damaged before FFmpeg is involved at all.
    if (file.size() == 0) {
        return damaged(path, "the file is empty");
    }

    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    if (buffer == nullptr) {
        TLOG(recording, error, "video %s not checked: no memory", path.toUtf8().constData());
        return Verdict::Playable;
    }
    std::unique_ptr<AVIOContext, IoDeleter> io(
        avio_alloc_context(buffer, kIoBufferBytes, 0, &file, read_packet, nullptr, seek));
    // Without a context, io owns nothing, so the buffer is freed here.
    if (!io) {
        av_free(buffer);
        TLOG(recording, error, "video %s not checked: no memory", path.toUtf8().constData());
        return Verdict::Playable;
    }
    AVFormatContext* opened = avformat_alloc_context();
    if (opened == nullptr) {
        TLOG(recording, error, "video %s not checked: no memory", path.toUtf8().constData());
        return Verdict::Playable;
    }
    opened->pb = io.get();
    // With custom I/O, closing the input leaves pb alone. io is declared before input, so input is
    // destroyed first, while its I/O context still exists.
    opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context itself.
    // The name only helps the probe, as it does for any player.
    const QByteArray name = path.toUtf8();
    if (const int status = avformat_open_input(&opened, name.constData(), nullptr, nullptr); status < 0) {
        return damaged(path, "no container could be read", status);
    }
    std::unique_ptr<AVFormatContext, InputDeleter> input(opened);
    if (const int status = avformat_find_stream_info(input.get(), nullptr); status < 0) {
        return damaged(path, "its streams could not be read", status);
    }
    const AVCodec* decoder = nullptr;
    // Also fills decoder with the codec for the chosen stream.
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream == AVERROR_DECODER_NOT_FOUND) {
        return Verdict::Playable; // a codec FFmpeg lacks; the player may have it
    }
    if (stream < 0) {
        return damaged(path, "it holds no video stream", stream);
    }
    std::unique_ptr<AVCodecContext, CodecDeleter> codec(avcodec_alloc_context3(decoder));
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!codec || !packet || !frame) {
        TLOG(recording, error, "video %s not checked: no memory", path.toUtf8().constData());
        return Verdict::Playable;
    }
    if (avcodec_parameters_to_context(codec.get(), input->streams[stream]->codecpar) < 0
        || avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return damaged(path, "its video decoder refuses the stream");
    }
    bool flushed = false;
    // Only packets of the chosen stream count toward the limit. Each pass reads one packet and
    // then asks for a picture. Once reading ends, a null packet flushes the decoder, and the
    // following receive either yields a picture or ends the search.
    for (int packets = 0; packets < kPacketsToFirstPicture;) {
        if (!flushed) {
            const int status = av_read_frame(input.get(), packet.get());
            if (status < 0) {
                // The end: whatever the decoder still holds is asked for.
                avcodec_send_packet(codec.get(), nullptr);
                flushed = true;
            } else {
                if (packet->stream_index == stream) {
                    ++packets;
                    // The send status is ignored; a packet the decoder refuses simply yields no
                    // picture.
                    avcodec_send_packet(codec.get(), packet.get());
                }
                av_packet_unref(packet.get());
            }
        }
        // Zero means a whole picture decoded; while the decoder still needs input it returns a
        // negative status and the loop reads on.
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0) {
            return Verdict::Playable;
        }
        if (flushed) {
            break; // drained without a picture
        }
    }
    return damaged(path, "no picture of it decodes");
}

} // namespace videocheck
