/*
 * Declares the message set and the relay object that the front end and the hub exchange messages
 * through. Each message is a UiSigType_e value paired with a QVariant payload, and the relay
 * re-emits both without looking at either. Q_ENUM and the metatype declaration make the enum
 * usable by name from QML, printable by name in debug output, and storable in a QVariant.
 */
#pragma once

#include <QObject>
#include <QVariant>

// The relay between the QML front end and the hub. QML calls slot_from_ui;
// the hub answers through slot_to_ui_interation, which QML receives as
// sig_to_ui. Everything runs on the GUI thread with direct connections.
class UiInteration : public QObject
{
    Q_OBJECT

public:
    // Every message between front end and core; the numbers are part of the
    // protocol and never change. What each one carries in each direction,
    // who sends it and who serves it: docs/ui_protocol.md (checked against
    // the sources by tests/protocol).
    enum UiSigType_e {
        // The values run from 0 to 124 with no gap and no repeat; a new message takes 125 with its
        // value written out, because shifting an existing value would change what every existing
        // sender means.
        UI_SYS_SIG_CLOSE_ALL = 0,
        UI_SYS_SIG_SWITCH_LANG = 1,
        UI_SYS_SIG_UPGRADE = 2,
        UI_SYS_SIG_USER_MANUAL = 3,
        UI_SYS_SIG_INSTALL_CODEC = 4,
        UI_DEV_SIG_SCAN = 5,
        UI_DEV_SIG_SEL = 6,
        UI_DEV_SIG_STREAM_INFO = 7,
        UI_DEV_SIG_PRODUCT_TYPE = 8,
        UI_DEV_SIG_START = 9,
        UI_DEV_SIG_STOP = 10,
        UI_DEV_SIG_RESTART = 11,
        UI_SIG_OPEN_FILE = 12,
        UI_SIG_SAVE_FILE = 13,
        UI_SIG_SAVE_AS = 14,
        UI_SIG_OPEN_VIDEO = 15,
        UI_SIG_PACK_TJPEG_FILE = 16,
        UI_SIG_IMAGE_FLIP_STATUS = 17,
        UI_SIG_IMAGE_MIRROR_STATUS = 18,
        UI_SIG_IMAGE_ROTATE_ANGLE = 19,
        // These two are separate values, 20 and 21; a handler written for one never receives the
        // other.
        UI_SIG_IMAGE_STATUS_RESET = 20,
        UI_SIG_RESET_IMAGE_STATUS = 21,
        UI_SIG_SET_DUAL_STRENGTH = 22,
        UI_SIG_SET_DUAL_DISP = 23,
        UI_HOTMAP_SIG_START = 24,
        UI_HOTMAP_SIG_STOP = 25,
        UI_HOTMAP_SIG_DIRECTION = 26,
        UI_HOTMAP_SIG_ROTATE = 27,
        UI_HOTMAP_SIG_ZOOM = 28,
        UI_IM_OLD_SIZE = 29,
        UI_IM_NEW_SIZE = 30,
        UI_IM_GRAPHICS_OPTIMIZED = 31,
        UI_IM_WATERMARK_ADD = 32,
        UI_IM_SHARPNESS_SET = 33,
        UI_IM_SHARPNESS_GET = 34,
        UI_IM_CONTRAST_SET = 35,
        UI_IM_CONTRAST_GET = 36,
        UI_TEMP_SIG_START_TEMP = 37,
        UI_TEMP_SIG_SET_IMG_SIZE = 38,
        UI_TEMP_SIG_POINT = 39,
        UI_TEMP_SIG_LINE = 40,
        UI_TEMP_SIG_RECT = 41,
        UI_TEMP_SIG_CIRCLE = 42,
        UI_TEMP_SIG_POLY = 43,
        UI_TEMP_SIG_CURVE = 44,
        UI_TEMP_SIG_SET_UNIT = 45,
        UI_CAP_START = 46,
        UI_CAP_REMOVE = 47,
        UI_CAP_RENAME = 48,
        UI_CAP_OPEN_FOLDER = 49,
        UI_CAP_PATH = 50,
        UI_REC_START = 51,
        UI_REC_ONE_FRAME = 52,
        UI_REC_STOP = 53,
        UI_REC_TIME = 54,
        UI_REC_PATH = 55,
        UI_REC_TIMEOUT = 56,
        UI_OFFLINE_GENERATE_REPORT = 57,
        UI_OFFLINE_SET_IMAGE = 58,
        UI_OFFLINE_PATH = 59,
        UI_OFFLINE_VL_EN = 60,
        UI_CMD_SIG_FW_UPGRADE = 61,
        UI_CMD_SIG_FFC_MANUAL = 62,
        // The five getters here and the five setters after them share one order, so each setter is
        // its getter plus five; for example, the enable flag is 63 to read and 68 to set.
        UI_CMD_SIG_GET_FFC_AUTO_EN = 63,
        UI_CMD_SIG_GET_FFC_AUTO_MIN_INTERVAL = 64,
        UI_CMD_SIG_GET_FFC_AUTO_MAX_INTERVAL = 65,
        UI_CMD_SIG_GET_FFC_AUTO_VTEMP_THD = 66,
        UI_CMD_SIG_GET_FFC_AUTO_ANY_INTERVAL = 67,
        UI_CMD_SIG_SET_FFC_AUTO_EN = 68,
        UI_CMD_SIG_SET_FFC_AUTO_MIN_INTERVAL = 69,
        UI_CMD_SIG_SET_FFC_AUTO_MAX_INTERVAL = 70,
        UI_CMD_SIG_SET_FFC_AUTO_VTEMP_THD = 71,
        UI_CMD_SIG_SET_FFC_AUTO_ANY_INTERVAL = 72,
        UI_CMD_SIG_GET_PALETTE = 73,
        UI_CMD_SIG_SET_PALETTE = 74,
        UI_CMD_SIG_SWITCH_STREAM_SRC = 75,
        UI_CMD_SIG_GET_GAIN = 76,
        UI_CMD_SIG_SET_GAIN = 77,
        UI_CMD_SIG_ENABLE_COLOR_BAR = 78,
        UI_CMD_SIG_ENABLE_ISO_COLOR = 79,
        UI_CMD_SIG_SET_COLOR_BAR_SPAN = 80,
        UI_CMD_SIG_SET_ISO_COLOR_SPAN = 81,
        UI_CMD_SIG_SET_TEMP_POS = 82,
        UI_CMD_SIG_ADD_TEMP_SHAPE = 83,
        UI_CMD_SIG_SET_TEMP_SHAPE = 84,
        // Switching on and off are two separate values, as they are again at 88 and 89.
        UI_CMD_SIG_AUTO_GAIN_SWTICH_OPEN = 85,
        UI_CMD_SIG_AUTO_GAIN_SWTICH_CLOSE = 86,
        UI_CMD_SIG_GET_GLOBAL_TEMP = 87,
        UI_CMD_SIG_OVER_EXPOSURE_OPEN = 88,
        UI_CMD_SIG_OVER_EXPOSURE_CLOSE = 89,
        UI_CMD_SIG_SET_ALIGN_FUSION_MODE = 90,
        UI_CMD_SIG_SET_ALIGN_FUSION_DISPARITY = 91,
        UI_CMD_SIG_SET_ALIGN_FUSION_STRENGTH = 92,
        // Setters 93 to 102 and getters 105 to 114 share one order, so each getter is its setter
        // plus twelve (brightness 93 and 105, flip 102 and 114); 103 and 104 have no getter.
        UI_CMD_SIG_SET_PARAM_BRIGHTNESS_LEVEL = 93,
        UI_CMD_SIG_SET_PARAM_CONTRAST_LEVEL = 94,
        UI_CMD_SIG_SET_PARAM_SNR_LEVEL = 95,
        UI_CMD_SIG_SET_PARAM_TNR_LEVEL = 96,
        UI_CMD_SIG_SET_PARAM_DDE_LEVEL = 97,
        UI_CMD_SIG_SET_PARAM_AGC_LEVEL = 98,
        UI_CMD_SIG_SET_PARAM_ZOOM_LEVEL = 99,
        UI_CMD_SIG_SET_PARAM_AGC_EN = 100,
        UI_CMD_SIG_SET_PARAM_MIRROR_EN = 101,
        UI_CMD_SIG_SET_PARAM_FLIP_EN = 102,
        UI_CMD_SIG_SET_PARAM_ENV = 103,
        UI_CMD_SIG_SET_CSV = 104,
        UI_CMD_SIG_GET_PARAM_BRIGHTNESS_LEVEL = 105,
        UI_CMD_SIG_GET_PARAM_CONTRAST_LEVEL = 106,
        UI_CMD_SIG_GET_PARAM_SNR_LEVEL = 107,
        UI_CMD_SIG_GET_PARAM_TNR_LEVEL = 108,
        UI_CMD_SIG_GET_PARAM_DDE_LEVEL = 109,
        UI_CMD_SIG_GET_PARAM_AGC_LEVEL = 110,
        UI_CMD_SIG_GET_PARAM_ZOOM_LEVEL = 111,
        UI_CMD_SIG_GET_PARAM_AGC_EN = 112,
        UI_CMD_SIG_GET_PARAM_MIRROR_EN = 113,
        UI_CMD_SIG_GET_PARAM_FLIP_EN = 114,
        UI_CMD_SIG_SAVE_ALGORITHM_PARAMS = 115,
        UI_CMD_SIG_RESTORE_ALGORITHM_PARAMS = 116,
        UI_CMD_SIG_READ_SN = 117,
        UI_CMD_SIG_READ_PN = 118,
        UI_CMD_SIG_READ_FW_VER = 119,
        UI_CMD_SIG_READ_SENSOR_ID = 120,
        UI_CMD_SIG_GET_VTEMP = 121,
        UI_CMD_SIG_TPD_PROP_SET = 122,
        UI_CMD_SIG_TPD_PROP_GET = 123,
        UI_SIG_COMMON_TOAST = 124,
    };
    // Registers the enumerator names with the meta-object system, so QML can pass the named values
    // to the slots and debug output prints names rather than numbers.
    Q_ENUM(UiSigType_e)

    explicit UiInteration(QObject* parent = nullptr);

signals:
    // Qualified type names so that queued connections and spies find the
    // registered meta-type.
    void sig_from_ui_to_center(UiInteration::UiSigType_e type, QVariant data);
    void sig_to_ui(UiInteration::UiSigType_e type, QVariant data);

public slots:
    // QML calls this; sig_from_ui_to_center is emitted within the same call, so with direct
    // connections the hub's handler has already run when this returns.
    void slot_from_ui(UiInteration::UiSigType_e type, QVariant data);
    // The hub's way back: the same type and payload reach QML as sig_to_ui.
    void slot_to_ui_interation(UiInteration::UiSigType_e type, QVariant data);
};

// Declares the enum as a metatype, so a QVariant can hold it and signal spies can record the
// signals' arguments.
Q_DECLARE_METATYPE(UiInteration::UiSigType_e)
