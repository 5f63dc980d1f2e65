#pragma once

#include "devicecmdtypes.h"
#include "thermcmd.h"
#include "thermstream.h"

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QStringList>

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

    // Command layer: one module command each, true only on success. The
    // caller holds the frame source's device lock. Out-values are written
    // only where the command says so.
    bool restore_def_algorithm_param();
    bool algorithm_param_save();
    bool shutter_update(); // manual flat-field correction
    bool shutter_manual_switch();
    bool auto_shutter_get(ffc_auto_params_t* params);
    bool auto_shutter_set(const ffc_auto_params_t* params);
    bool gain_get(gain_e* gain);
    bool gain_set(gain_e gain);
    bool palette_get(int* index);
    bool palette_set(int index);
    bool y16_preview_set(int source_code);
    bool image_params_get_brightness(uint32_t* value);
    bool image_params_set_brightness(int value);
    bool image_params_get_contrast(uint32_t* value);
    bool image_params_set_contrast(int value);
    bool image_params_get_dde(uint32_t* value);
    bool image_params_set_dde(int value);
    bool image_params_get_snr(uint32_t* value);
    bool image_params_set_snr(int value);
    bool image_params_get_tnr(uint32_t* value);
    bool image_params_set_tnr(int value);
    bool image_params_get_agc_mode(uint32_t* value);
    bool image_params_set_agc_mode(int value);
    bool image_params_get_agc_en(bool* enable);
    bool image_params_set_agc_en(uint8_t enable);
    bool image_params_set_zoom_center_factor(float factor);
    bool image_params_get_mirror_en(bool* enable);
    bool image_params_get_flip_en(bool* enable);
    bool image_params_set_mirror_en(uint8_t enable);
    bool image_params_set_flip_en(uint8_t enable);
    bool fw_ver_get(QString* version);
    bool pn_get(QString* part_number);
    bool sn_get(QString* serial_number);
    bool sensor_id_get(QString* sensor_id);
    bool vtemp_get(QString* vtemp);
    bool tpd_params_get(tpd_prop_t* prop);
    bool tpd_params_set(tpd_prop_t prop);
    bool tpd_frame_temp_info_get(tpd_frame_temp_info_t* info);
    bool firmware_download(QString path);
    bool vdcmd_8911_read(vdcmd_8911_read_t* record);
    bool vdcmd_8c11_read(vdcmd_8c11_read_t* record);
    bool vdcmd_8611_read(vdcmd_8611_read_t* record);
    // One vendor command over I2C: `command` holds the 16-byte command with
    // its command word in bytes 0-1; the rest is filled in here. At most 248
    // reply bytes.
    bool vdcmd_transfer(uint8_t* command, uint16_t argument, uint32_t param_b, uint32_t param_c,
        uint32_t reply_length, uint8_t* reply);
    bool i2c_data_write(i2c_request_t* request);
    bool i2c_data_read(i2c_request_t* request);
    // The module's own palettes, in palette-index order.
    QStringList palette_names() const;

private:
    template <typename Fn> Fn resolve(QLibrary& library, const char* name);
    // The command library's function `name`, or null (reported) when missing.
    template <typename Fn> Fn cmd_fn(const char* name);
    // Calls the command library's `function` on the command handle with
    // `args`; false when it is missing or fails (logged with `error_format`).
    template <typename Fn, typename... Args>
    bool cmd_call(const char* function, const char* error_format, Args... args);
    // Starts the streaming library's camera layer.
    bool camera_init();
    // A get/set pair of the command library (see thermcmd.h) under its log name.
    bool value_get(const char* function, const char* log_name, uint32_t* value);
    bool value_set(const char* function, const char* log_name, int value);
    // The mirror/flip value, checked to be 0 to 3.
    bool mirror_flip_get(uint16_t* value);
    // Sets the mirror/flip `bit` to `enable`, keeping the other one; a failed
    // read of the present value is logged with `read_error`.
    bool mirror_flip_update(uint16_t bit, uint8_t enable, const char* read_error);
    bool vdcmd_read(uint16_t command_word, uint32_t param_b, uint32_t param_c, uint16_t* results, int count);

    void* stream_handle_ = nullptr;
    void* cmd_handle_ = nullptr;
    stream_callback_t callback_ {};
    QLibrary stream_library_;
    QLibrary cmd_library_;
};
