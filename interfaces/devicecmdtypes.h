#pragma once
// Argument records of the module commands, shared by the camera driver's
// command layer, the device-command table and the command thread.

#include <cstdint>

// One parameter of the automatic shutter.
enum ffc_auto_type_e : int32_t {
    FFC_AUTO_ONOFF = 0,
    FFC_AUTO_MIN_INTERVAL = 1,
    FFC_AUTO_MAX_INTERVAL = 2,
    FFC_AUTO_VTEMP_THRESHOLD = 4, // 3 has no parameter
};

struct ffc_auto_params_t
{
    int32_t type = 0; // ffc_auto_type_e
    uint32_t value = 0; // the module's 16-bit value, zero-extended
};

// Selector of one image parameter; it decides which field of image_level_t
// carries the value.
enum image_level_type_e : uint32_t {
    IMAGE_LEVEL_BRIGHTNESS = 1,
    IMAGE_LEVEL_CONTRAST = 2,
    IMAGE_LEVEL_SNR = 3,
    IMAGE_LEVEL_TNR = 4,
    IMAGE_LEVEL_DDE = 5,
    IMAGE_LEVEL_AGC_MODE = 6,
    IMAGE_LEVEL_ZOOM_CENTER = 7, // zoom factor; set only
    IMAGE_LEVEL_AGC_EN = 8, // enable
    IMAGE_LEVEL_FLIP_EN = 9, // enable
    IMAGE_LEVEL_MIRROR_EN = 10, // enable
};

struct image_level_t
{
    uint32_t type = 0; // image_level_type_e
    uint32_t value = 0; // the module's 16-bit value, zero-extended
    float zoom_factor = 0.0f;
    uint8_t enable = 0;
};

// One TPD property: properties 1 and 2 in degrees Celsius, 0, 3 and 4 the
// module value divided by 128. A get fills the field of its type.
struct tpd_prop_t
{
    int32_t type = 0;
    double prop3 = 0.0;
    float prop2 = 0.0f;
    float prop1 = 0.0f;
    double prop4 = 0.0;
    double prop0 = 0.0;
};

// The module's gain, passed through unchanged.
enum gain_e : int32_t {
    GAIN_LOW = 0,
    GAIN_HIGH = 1,
};

// Source of the Y16 preview; the table entry maps it to the module's code.
enum stream_src_type_e : int32_t {
    STREAM_SRC_0 = 0,
    STREAM_SRC_1 = 1,
    STREAM_SRC_2 = 2,
    STREAM_SRC_3 = 3,
    STREAM_SRC_4 = 4,
};

// Vendor register reads: parameters in, results out.
struct vdcmd_8911_read_t
{
    uint16_t param[4] = {};
    uint16_t result[7] = {};
};
using vdcmd_8c11_read_t = vdcmd_8911_read_t;

struct vdcmd_8611_read_t
{
    uint16_t param[2] = {};
    uint16_t result = 0;
};
