#pragma once

#include "producttype.h"
#include "qm310uvctransferasic_384_640.h"
#include "qm310uvctransferbasic.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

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
class Transfer : public QObject
{
    Q_OBJECT

public:
    Transfer();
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
    QString product_type();
    static product_type_e product_type_map(int driver_kind, int product_code);
    bool stream_index_set(int index);
    bool log_level_set(int level);

    // Splits one raw frame into the picture and the Y14 temperature plane;
    // without a temperature half the plane is zero-filled. `pixels` is
    // width x height. The frame read's work after the camera has delivered.
    static void frame_split(const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint32_t pixels,
        uint8_t* image, uint16_t* temp);

private:
    bool stream_valid(int index) const;
    // The running stream, or null (logging `what` with the state) when there is none.
    const transfer_stream_t* current_stream(const char* what);
    void stream_buffers_free();
    // Stops the stream under the device lock and forgets it.
    bool stop_locked_stream();

    std::mutex mutex_; // the device lock
    Qm310UvcTransferAsic_384_640 qm310_uvc_trans_asic_384_640_;
    asic_device_t asic_devices_[kDeviceTableMax] = {};
    transfer_device_t devices_[kDeviceTableMax] = {};
    transfer_stream_t streams_[kStreamListMax] = {};
    Qm310UvcTransferBasic qm310_uvc_trans_basic_;
    basic_device_t basic_devices_[kDeviceTableMax] = {};
    stream_info_t stream_list_[kStreamListMax] = {};
    stream_info_t filtered_stream_list_[kStreamListMax] = {};
    std::unique_ptr<uint8_t[]> raw_buffer_;
    bool streaming_ = false;
    bool connected_ = false;
    bool file_opened_ = false;
    int32_t cur_dev_idx_ = -1;
    int32_t stream_idx_ = -1;
};
