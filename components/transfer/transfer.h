#pragma once

#include "image_processor.h"
#include "producttype.h"
#include "qm310uvctransferasic_384_640.h"
#include "qm310uvctransferbasic.h"
#include "recordcheck.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct DeviceCmdHandle;
struct DeviceCmdTable;

// One accepted camera of the last scan.
struct transfer_device_t
{
    int32_t list_idx = 0; // index in the enumerator's and the driver's lists
    int32_t driver_kind = 0; // 1: served by Qm310UvcTransferAsic_384_640; 0: empty
    int32_t product_type = 0; // product_type_e, set when the camera is opened
    char name[64] = {};
    int32_t same_idx = 0;
};

// One kept stream of the open camera.
struct transfer_stream_t
{
    int32_t list_pos = 0; // position in the filtered stream list
    int32_t valid = 0;
    transfer_device_t* device = nullptr;
    char format[8] = {};
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t image_size = 0;
    uint32_t temp_size = 0; // 0 for a stream without a temperature half
    uint32_t fps = 0;
};

constexpr int kDeviceTableMax = 32;

// The frame source: enumerates the camera modules, opens one, starts and stops
// its stream and reads one frame at a time into two caller-owned buffers, the
// picture (YUYV) and the temperature plane (Y14). It also owns the device lock
// that serialises device commands against stream stop and camera close.
//
// A stream stop or camera close that finds the lock held by a running device
// command (a module can take seconds, or never answer) does not wait for it:
// the frame source counts the stream as stopped and the camera as closed at
// once, and a thread of its own does the release as soon as the command has
// returned, so nothing of the camera goes while a command still uses it.
// Until that release is done no camera is opened or started
// (release_pending()); sig_device_released tells when it is.
class Transfer : public QObject
{
    Q_OBJECT

public:
    Transfer();
    // Waits for a release still waiting for its command: the device is never
    // let go of under a running command. A command that never returns would
    // hold this up, which is why the application ends with _Exit when one is
    // still in flight after its event loop.
    ~Transfer() override;

    int scan();
    bool open(int dev_idx);
    bool close();
    bool stream_start();
    bool stream_stop();
    // Reads one frame: image_frame_size() bytes of picture into `image` and
    // temp_plane_size() bytes of temperature into `temp`. Frame thread only.
    bool stream_get(uint8_t* image, uint16_t* temp);

    uint32_t width();
    uint32_t height();
    int fps();
    int image_frame_size();
    // Bytes of the stream's temperature half; 0 for a stream without one.
    int temp_frame_size();
    // Bytes of the temperature plane that stream_get delivers: width x height
    // values, zero-filled for a stream without a temperature half, so that a
    // reader of the plane never runs past its buffer.
    int temp_plane_size();
    QString image_frame_format() const;
    QString temp_frame_format() const;
    bool is_connected() const { return connected_; }
    bool is_streaming() const { return streaming_; }
    bool is_file_opened() const { return file_opened_; }
    // A stream stop or close waits for a running command to return.
    bool release_pending() const;
    QString product_type();
    static product_type_e product_type_map(int driver_kind, int product_code);
    bool stream_index_set(int index);
    bool log_level_set(int level);
    // The palette names of the open camera's kind: ten of our own for the
    // chips 0x20 and 0x2A, otherwise the driver's.
    QStringList palette_names();

    // Device commands (transfer_cmd.cpp). A new handle, owned by the caller,
    // binds nothing until cmd_handle_init binds it to the open camera.
    bool cmd_handle_create(DeviceCmdHandle** handle);
    bool cmd_handle_init(DeviceCmdHandle* handle);
    bool cmd_table_get(DeviceCmdHandle* handle, DeviceCmdTable* table);

    // Opened radiometric file as the frame source. While a file is open it
    // wins over a camera in every getter and in stream_get.
    bool openfile(const QString& path);
    // The two steps of openfile. prepare_file reads and checks the file
    // beside the current source, which stays as it is: false (logged) for a
    // file that cannot be opened. open_prepared_file then makes it the
    // source; false when nothing is prepared. A new prepare replaces an
    // earlier prepared file.
    bool prepare_file(const QString& path);
    bool open_prepared_file();
    bool close_file();
    void file_info_dump() const;
    // The record of the last file read, for the hub to read (and copy when it
    // saves the opened picture); its blocks belong to the unpacker.
    const Tjpeg_AllData_t& record() const { return record_; }
    // Bytes the frame thread's picture buffer must hold: for a file the larger
    // of the fused and the stored infrared picture, so that changing the mix
    // mode while frames run never outgrows it; for a camera image_frame_size().
    int image_buffer_size();
    // The fused rendering into `out`: false when rendered, true when not.
    bool mix_image_render(uint8_t* out);
    bool iso_color_span_set(double low_c, double high_c);
    void iso_color_enable(int enable);
    bool fusion_disparity_set(float distance);
    bool fusion_mode_set(int mode);
    bool fusion_strength_set(int percent);
    bool palette_set(int id);
    void rotate_angle_set(int degrees);
    void mirror_status_set(int status);
    void flip_status_set(int status);
    void add_temp_measure_shape_info(QVariantMap shape);
    void remove_temp_measure_shape_info(QVariantMap shape);
    void clear_temp_measure_shape_info();
    const ImageProcessor& image_processor() const { return processor_; }
    // The strength the renderer uses, 0 to 256.
    int fusion_strength() const;
    // The strength as the offline bar's percent, 0 to 100.
    int fusion_strength_percent() const { return fusion_strength_percent_; }
    float fusion_distance() const { return fusion_distance_; }
    int mix_mode() const { return mix_mode_; }

    // Splits one raw frame into the picture and the Y14 temperature plane;
    // without a temperature half the plane is zero-filled. `pixels` is
    // width x height. The frame read's work after the camera has delivered.
    static void frame_split(const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint32_t pixels,
        uint8_t* image, uint16_t* temp);

signals:
    // A release that had to wait for a running command is done; emitted on
    // the thread the frame source belongs to.
    void sig_device_released();

private slots:
    // The release thread's end, queued to this object's thread.
    void release_finished();

private:
    enum class ReleaseStep { StreamStop, Close };
    // Runs `step` on the driver under the device lock when the lock is free
    // and no earlier release waits, else leaves it to the release thread; a
    // step left there counts as done (true).
    bool release_now_or_later(ReleaseStep step);
    bool release_step(ReleaseStep step);
    void release_run();

    bool stream_valid(int index) const;
    // The running stream, or null (logging `what` with the state) when there is none.
    const transfer_stream_t* current_stream(const char* what);
    void stream_buffers_free();
    // Stops the stream under the device lock and forgets it.
    bool stop_locked_stream();

    // The opened file's side of the getters and the frame read.
    bool file_stream_get(uint8_t* image, uint16_t* temp);

public:
    // The opened file serves its fused picture (rather than the stored
    // infrared one) in the current mix mode.
    bool file_shows_fused() const;
    // The opened file's temperature plane as its frames carry it (Y14, at
    // least width x height values), or empty with no file or no plane.
    QByteArray file_temp_plane() const;

private:
    // Copies the opened file's stored plane into `temp` as Y14; nothing
    // without a plane.
    void copy_file_temp_plane(uint16_t* temp) const;
    int file_image_frame_size() const;
    int file_image_buffer_size() const;
    int file_temp_plane_size() const;
    // Releases the record with the buffers of the blocks its check dropped.
    void release_record();
    // Releases a prepared file that was not opened; forget_prepared_file
    // only clears the staging after its record has been handed on.
    void drop_prepared_file();
    void forget_prepared_file();
    // Renders the fused picture again, under the lock that frame reads take.
    bool render_fused();

    Tjpeg_AllData_t record_ = {};
    // Picture and measurement size of the opened file, from a block the
    // file's check accepted.
    uint32_t file_width_ = 0;
    uint32_t file_height_ = 0;
    DroppedBlocks dropped_;
    // A file read and checked by prepare_file, not yet the source.
    Tjpeg_AllData_t prepared_ = {};
    RecordCheck prepared_check_;
    DroppedBlocks prepared_dropped_;
    std::vector<uint8_t> prepared_fused_;
    bool has_prepared_ = false;
    // The fused RGB888 picture of a file with visible data and the mix mode
    // that chooses between it and the stored infrared picture; both guarded by
    // fused_mutex_ against the frame read.
    std::vector<uint8_t> fused_;
    std::mutex fused_mutex_;
    std::mutex mutex_; // the device lock
    // Release steps waiting for the device lock, in order, and whether the
    // release thread runs; guarded by release_mutex_.
    mutable std::mutex release_mutex_;
    std::vector<ReleaseStep> release_steps_;
    bool release_running_ = false;
    std::thread release_thread_;
    Qm310UvcTransferAsic_384_640 qm310_uvc_trans_asic_384_640_;
    asic_device_t asic_devices_[kDeviceTableMax] = {};
    transfer_device_t devices_[kDeviceTableMax] = {};
    transfer_stream_t streams_[kStreamListMax] = {};
    Qm310UvcTransferBasic qm310_uvc_trans_basic_;
    basic_device_t basic_devices_[kDeviceTableMax] = {};
    stream_info_t stream_list_[kStreamListMax] = {};
    stream_info_t filtered_stream_list_[kStreamListMax] = {};
    TjpegPacker packer_;
    TjpegUnpacker unpacker_;
    ImageProcessor processor_;
    float fusion_distance_ = 0.0f;
    int fusion_strength_percent_ = 0;
    int32_t mix_mode_ = 1;
    std::unique_ptr<uint8_t[]> raw_buffer_;
    bool streaming_ = false;
    bool connected_ = false;
    std::atomic<bool> file_opened_ { false }; // read by the frame thread
    int32_t cur_dev_idx_ = -1;
    int32_t stream_idx_ = -1;
};
