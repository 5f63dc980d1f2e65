#pragma once
// Command numbers of the command thread and the argument types that travel
// to it in a QVariant.

#include "devicecmdtypes.h"

#include <QMetaType>
#include <QString>

enum cmd_type_e {
    CMD_READ_FW_VER = 0, // QString* out
    CMD_FW_UPGRADE = 1, // QString file path
    CMD_READ_SN = 3, // QString* out
    CMD_READ_PN = 4, // QString* out
    CMD_READ_SENSOR_ID = 5, // QString* out
    CMD_GET_VTEMP = 6, // QString* out
    CMD_SET_GAIN = 7, // gain_e
    CMD_GET_GAIN = 8, // gain_e* out
    CMD_SET_PALETTE = 9, // int
    CMD_GET_PALETTE = 10, // int* out
    CMD_FFC_MANUAL = 11, // none
    CMD_SET_FFC_AUTO = 12, // ffc_auto_params_t
    CMD_GET_FFC_AUTO = 13, // ffc_auto_params_t* in/out
    CMD_SHUTTER_SWITCH = 14, // none
    CMD_SWITCH_STREAM_SRC = 15, // stream_src_type_e
    CMD_GET_IMAGE_PARAM = 16, // image_level_t* in/out
    CMD_SET_IMAGE_PARAM = 17, // image_level_t
    CMD_SAVE_ALGORITHM_PARAMS = 18, // none
    CMD_RESTORE_ALGORITHM_PARAMS = 19, // none
    CMD_TPD_PROP_SET = 20, // tpd_prop_t
    CMD_TPD_PROP_GET = 21, // tpd_prop_t* in/out
    CMD_TYPE_MAX = 22,
};

Q_DECLARE_METATYPE(int*)
Q_DECLARE_METATYPE(QString*)
Q_DECLARE_METATYPE(ffc_auto_params_t)
Q_DECLARE_METATYPE(ffc_auto_params_t*)
Q_DECLARE_METATYPE(image_level_t)
Q_DECLARE_METATYPE(image_level_t*)
Q_DECLARE_METATYPE(tpd_prop_t)
Q_DECLARE_METATYPE(tpd_prop_t*)
Q_DECLARE_METATYPE(gain_e)
Q_DECLARE_METATYPE(gain_e*)
Q_DECLARE_METATYPE(stream_src_type_e)

// Registers the argument types under their own names; safe to call again.
void cmd_meta_types_register();
