#include "videoencoder.h"

#include "conversionworker.h"
#include "logger.h"

#include <QDebug>

#include <algorithm>
#include <cstdarg>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Frames are timed in 1/90000 s, the MP4 stream's own time base.
constexpr int kTicksPerSecond = 90000;

// A refused FFmpeg call: the function's name, its status and FFmpeg's reason.
void report_status(const char* function, int status)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, reason, sizeof(reason));
    TLOG(recording, error, "VideoEncoder %s failed:%d %s", function, status, reason);
}

// FFmpeg's own lines (the encoder's settings and statistics, its warnings)
// go to the log at their level instead of to standard error; its verbose
// and debug lines stay out.
void log_ffmpeg_line(void* context, int level, const char* format, va_list args)
{
    if (level > AV_LOG_INFO) {
        return;
    }
    thread_local int print_prefix = 1; // a line continued keeps its prefix off
    char line[1024] = {};
    av_log_format_line2(context, level, format, args, line, sizeof(line), &print_prefix);
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) {
        line[--length] = '\0';
    }
    if (length == 0) {
        return;
    }
    if (level <= AV_LOG_ERROR) {
        TLOG(recording, error, "%s", line);
    } else if (level <= AV_LOG_WARNING) {
        TLOG(recording, warn, "%s", line);
    } else {
        TLOG(recording, info, "%s", line);
    }
}

} // namespace

void log_ffmpeg_lines()
{
    static const bool installed = [] {
        av_log_set_callback(&log_ffmpeg_line);
        return true;
    }();
    Q_UNUSED(installed)
}

void VideoEncoder::SwsDeleter::operator()(SwsContext* p) const
{
    sws_freeContext(p);
}

void VideoEncoder::OutputDeleter::operator()(AVFormatContext* p) const
{
    if (p->pb && !(p->oformat->flags & AVFMT_NOFILE)) {
        avio_closep(&p->pb);
    }
    avformat_free_context(p);
}

void VideoEncoder::CodecDeleter::operator()(AVCodecContext* p) const
{
    avcodec_free_context(&p);
}

void VideoEncoder::FrameDeleter::operator()(AVFrame* p) const
{
    av_frame_free(&p);
}

void VideoEncoder::PacketDeleter::operator()(AVPacket* p) const
{
    av_packet_free(&p);
}

void VideoEncoder::BufferDeleter::operator()(uint8_t* p) const
{
    av_free(p);
}

VideoEncoder::VideoEncoder() = default;

VideoEncoder::~VideoEncoder()
{
    close();
}

bool VideoEncoder::open(
    const char* path, float limit_s, int width, int height, int fps, const char* creation_time)
{
    log_ffmpeg_lines();
    close();
    frames_written_ = 0;
    file_status_ = 0;
    if (path == nullptr || fps <= 0) {
        TLOG(recording, error, "VideoEncoder::open no path or invalid fps:%d", fps);
        return false;
    }
    // YUV 4:2:0 halves both directions; the encoder refuses odd sizes.
    if (width % 2 != 0 || height % 2 != 0) {
        TLOG(recording, error, "VideoEncoder::open odd video size %dx%d", width, height);
        return false;
    }

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (codec == nullptr) {
        TLOG(recording, error, "avcodec_find_encoder failed!");
        return false;
    }
    TLOG(recording, debug, "encoder: %s", codec->name);

    std::unique_ptr<AVCodecContext, CodecDeleter> context(avcodec_alloc_context3(codec));
    if (!context) {
        TLOG(recording, error, "avcodec_alloc_context3 error!\n");
        return false;
    }
    context->width = width;
    context->height = height;
    context->bit_rate = 4000000;
    context->thread_count = kThreads;
    context->time_base = AVRational { 1, fps };
    context->framerate = AVRational { fps, 1 };
    // A keyframe about every second: each one starts a fragment of the file
    // (below), so a recording cut short keeps all but its last second.
    context->gop_size = fps;
    context->has_b_frames = 0;
    context->max_b_frames = 0;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    // libx264's own options; another H.264 encoder may lack them and still work.
    int status = av_opt_set(context->priv_data, "preset", "superfast", 0);
    if (status < 0) {
        report_status("av_opt_set(preset)", status);
    }
    status = av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    if (status < 0) {
        report_status("av_opt_set(tune)", status);
    }

    status = avcodec_open2(context.get(), codec, nullptr);
    if (status < 0) {
        TLOG(recording, error, "Couldn't open Encodec.\n");
        report_status("avcodec_open2", status);
        return false;
    }

    AVFormatContext* output_raw = nullptr;
    status = avformat_alloc_output_context2(&output_raw, nullptr, nullptr, path);
    std::unique_ptr<AVFormatContext, OutputDeleter> output(output_raw);
    if (status < 0 || !output) {
        TLOG(recording, error, "avformat_alloc_output_context2 failed!");
        report_status("avformat_alloc_output_context2", status);
        return false;
    }

    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    if (stream == nullptr) {
        TLOG(recording, error, "avformat_new_stream failed!");
        return false;
    }
    stream->id = 0;
    stream->time_base = AVRational { 1, kTicksPerSecond };
    status = avcodec_parameters_from_context(stream->codecpar, context.get());
    if (status < 0) {
        report_status("avcodec_parameters_from_context", status);
        return false;
    }
    stream->codecpar->codec_tag = 0;

    std::unique_ptr<SwsContext, SwsDeleter> scaler(sws_getContext(width, height, AV_PIX_FMT_RGB24, width,
        height, AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        TLOG(recording, error, "sws_getContext failed!");
        return false;
    }

    std::unique_ptr<AVFrame, FrameDeleter> frames[2]
        = { std::unique_ptr<AVFrame, FrameDeleter>(av_frame_alloc()),
              std::unique_ptr<AVFrame, FrameDeleter>(av_frame_alloc()) };
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    if (!frames[0] || !frames[1] || !packet) {
        TLOG(recording, error, "av_frame_alloc failed!");
        return false;
    }
    // Pictures with buffers of their own: the encoder takes a reference
    // instead of a fresh copy of every frame.
    for (int i = 0; i < 2; ++i) {
        frames[i]->width = width;
        frames[i]->height = height;
        frames[i]->format = AV_PIX_FMT_YUV420P;
        status = av_frame_get_buffer(frames[i].get(), 1);
        if (status < 0) {
            TLOG(recording, error, "av_malloc failed!");
            report_status("av_frame_get_buffer", status);
            return false;
        }
    }
    const int source_stride = FFALIGN(width * 3, 64);
    std::unique_ptr<uint8_t, BufferDeleter> source(static_cast<uint8_t*>(
        av_mallocz(static_cast<size_t>(source_stride) * height + AV_INPUT_BUFFER_PADDING_SIZE)));
    if (!source) {
        TLOG(recording, error, "av_malloc failed!");
        return false;
    }

    if (!(output->oformat->flags & AVFMT_NOFILE)) {
        status = avio_open(&output->pb, path, AVIO_FLAG_WRITE);
        if (status < 0) {
            TLOG(recording, error, "avio_open failed!");
            report_status("avio_open", status);
            return false;
        }
    }
    if (creation_time != nullptr) {
        av_dict_set(&output->metadata, "creation_time", creation_time, 0);
    }
    // A fragmented MP4: the index travels with every fragment instead of in
    // a trailer, so a file cut short by a full disk, a crash or a power loss
    // still plays up to its last whole fragment. A recording that ends
    // whole is rewritten with one index in its header afterwards (plainmp4).
    // Each fragment goes to the file as soon as the muxer has finished it.
    output->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    AVDictionary* muxer_options = nullptr;
    av_dict_set(&muxer_options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    status = avformat_write_header(output.get(), &muxer_options);
    av_dict_free(&muxer_options);
    if (status < 0) {
        TLOG(recording, error, "avformat_write_header failed!");
        report_status("avformat_write_header", status);
        return false;
    }

    scaler_ = std::move(scaler);
    codec_ = std::move(context);
    for (int i = 0; i < 2; ++i) {
        frames_[i] = std::move(frames[i]);
    }
    worker_ = std::make_unique<ConversionWorker>();
    pending_ = -1;
    source_buffer_ = std::move(source);
    source_stride_ = source_stride;
    packet_ = std::move(packet);
    stream_ = stream;
    output_ = std::move(output);
    limit_s_ = limit_s;
    width_ = width;
    height_ = height;
    pending_slot_ = 0;
    next_slot_ = 0;
    return true;
}

bool VideoEncoder::encode_frame(const uint8_t* rgb, bool& limit_passed, int stride_bytes, int64_t slot)
{
    limit_passed = false;
    if (rgb == nullptr) {
        return false;
    }
    if (!output_) {
        TLOG(recording, error, "VideoEncoder::encode_frame encoder not open");
        return false;
    }
    const int row_bytes = width_ * 3;
    const int stride = stride_bytes > 0 ? stride_bytes : row_bytes;
    if (stride < row_bytes) {
        TLOG(recording, error, "VideoEncoder::encode_frame stride %d below row of %d bytes", stride,
            row_bytes);
        return false;
    }

    // The encoder counts frame intervals in its own time base of 1/fps; the
    // length limit is kept in 1/90000 s, each interval a whole number of ticks.
    const AVRational rate = codec_->framerate;
    const int64_t interval_90k
        = static_cast<int64_t>(kTicksPerSecond / (static_cast<double>(rate.num) / rate.den));
    const int64_t bound_90k = static_cast<int64_t>(limit_s_) * kTicksPerSecond + kTicksPerSecond / rate.num;
    // A picture for the interval of the one still waiting replaces it; its
    // interval has already passed the length limit's check.
    const bool replaces = slot >= 0 && pending_ >= 0 && slot <= pending_slot_;
    const int64_t at = replaces ? pending_slot_ : std::max(slot, next_slot_);
    if (!replaces && (at + 1) * interval_90k > bound_90k) {
        TLOG(recording, info, "record video meet the video duration:%f", static_cast<double>(limit_s_));
        limit_passed = true;
        // The picture before stood until this one came, as far as the limit.
        const int64_t last_slot = interval_90k > 0 ? bound_90k / interval_90k : 0;
        return pending_ < 0 || send_pending(std::min(at, last_slot));
    }

    // This picture is staged and converted on the worker while the previous
    // one is encoded here; both are done before the call returns. A
    // replacing picture is converted over the waiting one.
    const int target = replaces ? pending_ : (pending_ == 0 ? 1 : 0);
    AVFrame* const converted = frames_[target].get();
    worker_->start([this, rgb, stride, row_bytes, converted] {
        // The encoder has let go of this picture by now; should it still
        // hold it, the picture gets a buffer of its own first.
        if (av_frame_make_writable(converted) < 0) {
            converted_rows_ = AVERROR(ENOMEM);
            return;
        }
        uint8_t* const staged = source_buffer_.get();
        for (int y = 0; y < height_; ++y) {
            memcpy(staged + static_cast<size_t>(y) * source_stride_, rgb + static_cast<size_t>(y) * stride,
                row_bytes);
        }
        const uint8_t* const source[1] = { staged };
        const int source_stride[1] = { source_stride_ };
        converted_rows_ = sws_scale(
            scaler_.get(), source, source_stride, 0, height_, converted->data, converted->linesize);
    });
    const bool previous_sent = replaces || pending_ < 0 || send_pending(at);
    worker_->wait();
    if (converted_rows_ <= 0) {
        report_status("sws_scale", converted_rows_);
        if (replaces) {
            pending_ = -1; // what waited may be half overwritten
        }
        return false;
    }
    pending_ = target;
    pending_slot_ = at;
    next_slot_ = at + 1;
    return previous_sent;
}

bool VideoEncoder::send_pending(int64_t end_slot)
{
    AVFrame* const frame = frames_[pending_].get();
    pending_ = -1;
    const int64_t end = std::max(end_slot, pending_slot_ + 1);
    for (int64_t pts = pending_slot_; pts < end; ++pts) {
        // The encoder takes a copy of the picture, so the same one can go
        // in again for the next interval.
        frame->pts = pts;
        const int status = avcodec_send_frame(codec_.get(), frame);
        if (status < 0) {
            report_status("avcodec_send_frame", status);
            return false;
        }
        if (!write_ready_packets()) {
            return false;
        }
    }
    return true;
}

bool VideoEncoder::write_ready_packets()
{
    for (;;) {
        int status = avcodec_receive_packet(codec_.get(), packet_.get());
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) {
            return true;
        }
        if (status < 0) {
            report_status("avcodec_receive_packet", status);
            return false;
        }
        // Every frame lasts one frame interval; a packet without a duration
        // would leave the last frame outside the MP4's edit list.
        if (packet_->duration <= 0) {
            packet_->duration = 1;
        }
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        status = av_interleaved_write_frame(output_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (status < 0) {
            file_refused("av_interleaved_write_frame", status);
            return false;
        }
        ++frames_written_;
    }
}

void VideoEncoder::file_refused(const char* function, int status)
{
    report_status(function, status);
    if (file_status_ == 0) {
        file_status_ = status;
    }
}

bool VideoEncoder::close()
{
    if (!output_) {
        return true;
    }
    bool whole = true;
    // The last converted picture and the frames still inside the encoder
    // belong to the video.
    worker_->wait();
    if (pending_ >= 0 && !send_pending(pending_slot_ + 1)) {
        whole = false;
    }
    int status = avcodec_send_frame(codec_.get(), nullptr);
    if (status < 0) {
        report_status("avcodec_send_frame(flush)", status);
        whole = false;
    } else {
        whole = write_ready_packets() && whole;
    }
    status = av_write_trailer(output_.get());
    if (status < 0) {
        file_refused("av_write_trailer", status);
        whole = false;
    }
    if (output_->pb && !(output_->oformat->flags & AVFMT_NOFILE)) {
        status = avio_closep(&output_->pb);
        if (status < 0) {
            file_refused("avio_close", status);
            whole = false;
        }
    }
    output_.reset();
    stream_ = nullptr;
    worker_.reset();
    pending_ = -1;
    scaler_.reset();
    for (int i = 0; i < 2; ++i) {
        frames_[i].reset();
    }
    source_buffer_.reset();
    source_stride_ = 0;
    packet_.reset();
    codec_.reset();
    pending_slot_ = 0;
    next_slot_ = 0;
    limit_s_ = 0.0f;
    width_ = 0;
    height_ = 0;
    return whole;
}

bool VideoEncoder::has_readable_frame(const char* path)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path, nullptr, nullptr) < 0) {
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    bool found = false;
    if (packet) {
        found = av_read_frame(input, packet) >= 0 && packet->size > 0;
        av_packet_free(&packet);
    }
    avformat_close_input(&input);
    return found;
}

double VideoEncoder::readable_seconds(const char* path)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path, nullptr, nullptr) < 0) {
        return 0.0;
    }
    // Read to the end: the header of a file cut short tells no length.
    double start_s = -1.0;
    double end_s = 0.0;
    AVPacket* packet = av_packet_alloc();
    if (packet) {
        while (av_read_frame(input, packet) >= 0) {
            const AVStream* stream = input->streams[packet->stream_index];
            if (packet->size > 0 && packet->pts != AV_NOPTS_VALUE) {
                const double base = av_q2d(stream->time_base);
                const double at_s = static_cast<double>(packet->pts) * base;
                start_s = start_s < 0.0 ? at_s : std::min(start_s, at_s);
                end_s = std::max(
                    end_s, at_s + static_cast<double>(std::max<int64_t>(packet->duration, 0)) * base);
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&input);
    return start_s < 0.0 ? 0.0 : end_s - start_s;
}
