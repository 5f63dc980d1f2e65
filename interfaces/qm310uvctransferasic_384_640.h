#pragma once

#include "thermstream.h"

#include <QLibrary>
#include <QObject>
#include <QString>

#include <cstdint>

// One listed camera as the driver sees it.
struct asic_device_t
{
    uint8_t valid = 0; // 1 for a listed camera that has a name
    uint32_t pid = 0;
    uint32_t vid = 0;
    char name[64] = {};
    int32_t same_idx = 0; // position within a run of list entries with the same ids
    int32_t reserved = 0;
    int32_t stream_idx = 0; // default stream, set when the camera is opened
};

// What a stream start asks the driver for.
struct asic_stream_param_t
{
    asic_device_t device;
    char format[16] = {};
    uint32_t width = 0;
    uint32_t height = 0; // picture rows
    uint8_t temp = 0; // the frames carry a temperature half
    uint32_t image_size = 0;
    uint32_t temp_size = 0;
    uint32_t fps = 0;
    uint32_t param = 0;
};

// The camera driver: lists, opens, streams and closes a camera module through
// the handle build of the streaming library and the command library. Every
// library function is looked up by name right before its call.
class Qm310UvcTransferAsic_384_640 : public QObject
{
    Q_OBJECT

public:
    Qm310UvcTransferAsic_384_640();
    ~Qm310UvcTransferAsic_384_640() override;

    // 0, 1 or 2 (most to least verbose); false for any other level.
    bool log_level_set(int level);
    bool scan(asic_device_t* table);
    bool open(const asic_device_t& device);
    bool stream_start(const asic_stream_param_t& param);
    // Waits for the next frame of the stream and writes its frame bytes.
    bool frame_get(uint8_t* raw);
    bool stream_stop(uint32_t keep);
    bool close();
    // Stops the module's own preview output.
    bool cam_side_preview_stop();
    bool stream_version_get(QString& version);
    bool cmd_version_get(QString& version);

private:
    template <typename Fn> Fn resolve(QLibrary& library, const char* name);

    void* stream_handle_ = nullptr;
    void* cmd_handle_ = nullptr;
    stream_callback_t callback_ {};
    QLibrary stream_library_;
    QLibrary cmd_library_;
};
