#pragma once

#include <cstdint>
#include <memory>

class ConversionWorker;

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// From here on FFmpeg's own lines go to the log at their level (the program
// calls it at start-up; opening an encoder does as well).
void log_ffmpeg_lines();

// The recorder's layer over FFmpeg: an H.264 encoder (libx264) writing into
// an MP4 file. Each RGB24 picture becomes a YUV 4:2:0 frame; frames carry
// their times in 1/90000 s, and the length limit is checked against them.
// Open and close run on the GUI thread, the frame step on the recorder
// thread; the recorder makes sure the two never overlap.
class VideoEncoder
{
public:
    // libx264's worker threads.
    static constexpr int kThreads = 8;

    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // `path` is in the platform's 8-bit file name encoding; the container
    // follows from its extension. `creation_time` (ISO 8601, UTC) goes into
    // the file's header when given. On failure everything taken is released
    // and the encoder stays closed.
    bool open(
        const char* path, float limit_s, int width, int height, int fps, const char* creation_time = nullptr);

    // `rgb` holds height rows of width RGB24 pixels, `stride_bytes` apart
    // (0: rows packed at width × 3); it is read before the call returns.
    // `slot` is the frame interval, counted from 0 at the video's start, in
    // which the picture was shown; negative means the next interval. A
    // picture for the interval of the one still waiting to be encoded (or an
    // earlier one) replaces it: pictures coming faster than the rate do not
    // stretch the video. A picture stands until the next one's interval:
    // over a gap it is repeated, so the video keeps its constant rate and
    // lasts as long as the pictures were shown.
    // Sets `limit_passed` and encodes nothing once the frame would end after
    // the length limit (the previous picture then stands up to the limit).
    // The picture is converted to YUV on a thread of its own while the
    // previous one is encoded here, so each call hands the previous picture
    // to the encoder, and close() the last. False for a missing picture, a
    // closed encoder, a failed conversion, or when the encoder or the file
    // refused the previous picture.
    bool encode_frame(const uint8_t* rgb, bool& limit_passed, int stride_bytes = 0, int64_t slot = -1);

    // Writes what the encoder still holds and the MP4 trailer, then releases
    // everything; does nothing when not open. False when the end of the
    // video could not be written (the file then ends at its last fragment).
    bool close();

    bool is_open() const { return output_ != nullptr; }
    // Frames that went into the file since the last open (kept after close):
    // a video without any does not play.
    int64_t frames_written() const { return frames_written_; }
    // FFmpeg's status of the first write into the file that failed since
    // the last open (kept after close), 0 when none did: why a video ended
    // early (AVERROR(ENOSPC) for a full disk).
    int file_status() const { return file_status_; }
    // Whether a video file holds a frame a reader can take out of it: a file
    // cut short by a full disk may end before its first whole fragment.
    static bool has_readable_frame(const char* path);
    // How long the frames that a reader can take out of a video file last,
    // in seconds (0 for none or a file that does not open): what is left of
    // a video cut short.
    static double readable_seconds(const char* path);

private:
    struct SwsDeleter
    {
        void operator()(SwsContext* p) const;
    };
    struct OutputDeleter
    {
        void operator()(AVFormatContext* p) const;
    };
    struct CodecDeleter
    {
        void operator()(AVCodecContext* p) const;
    };
    struct FrameDeleter
    {
        void operator()(AVFrame* p) const;
    };
    struct PacketDeleter
    {
        void operator()(AVPacket* p) const;
    };
    struct BufferDeleter
    {
        void operator()(uint8_t* p) const;
    };

    // Moves every packet the encoder has ready into the file.
    bool write_ready_packets();
    // Logs a refused write into the file and keeps the first one's status.
    void file_refused(const char* function, int status);
    // Hands the converted picture waiting in frames_ to the encoder for the
    // intervals from its own up to `end_slot` (at least once).
    bool send_pending(int64_t end_slot);

    std::unique_ptr<SwsContext, SwsDeleter> scaler_;
    std::unique_ptr<AVFormatContext, OutputDeleter> output_;
    std::unique_ptr<AVCodecContext, CodecDeleter> codec_;
    // Two YUV pictures: one converted while the other is encoded.
    std::unique_ptr<AVFrame, FrameDeleter> frames_[2];
    std::unique_ptr<ConversionWorker> worker_;
    int converted_rows_ = 0; // the worker's result for the picture it converted
    int pending_ = -1; // the converted picture not yet encoded, or -1
    int64_t pending_slot_ = 0; // its frame interval
    int64_t next_slot_ = 0; // the first interval after the pictures handed in
    int64_t frames_written_ = 0;
    int file_status_ = 0;
    // The picture is copied here first: the scaler's vector code reads a
    // little past the end of its source rows, which must stay inside memory
    // that is ours.
    std::unique_ptr<uint8_t, BufferDeleter> source_buffer_;
    int source_stride_ = 0;
    std::unique_ptr<AVPacket, PacketDeleter> packet_;
    AVStream* stream_ = nullptr; // owned by output_
    float limit_s_ = 0.0f;
    int width_ = 0;
    int height_ = 0;
};
