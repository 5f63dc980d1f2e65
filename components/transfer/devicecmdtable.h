/*
 * Declares a fixed-layout table of function pointers and the helpers that fill and inspect it. The
 * slot index of each entry is its position in the struct. Compile-time checks pin the struct's
 * total size and several anchor offsets to that numbering. device_cmd_table_fill and
 * device_cmd_table_slot_set, defined in devicecmdtable.cpp, rely on this layout, and
 * device_cmd_stream_source_code serves the Y16 preview entry.
 */
#pragma once
// The device-command table: 47 entry points, each taking the handle first
// and returning bool; 25 are filled, the others stay null. An entry checks
// the handle, takes the device lock, runs one command of the camera driver
// and releases the lock.

#include "devicecmdhandle.h"
#include "devicecmdtypes.h"
#include "thermcmd.h"

#include <QString>

#include <cstddef>

using dev_cmd_plain_fn = bool (*)(DeviceCmdHandle* handle);

// Field order is slot order: the nth pointer is slot n. Inserting, removing or reordering a field
// shifts every later slot, trips the static_asserts below and changes what
// device_cmd_table_slot_set reads. Every field defaults to nullptr, so a value-initialised table
// has all slots empty.
struct DeviceCmdTable
{
    bool (*dev_cmd_firmware_download)(DeviceCmdHandle* handle, QString path) = nullptr; // 0
    bool (*dev_cmd_auto_shutter_set)(DeviceCmdHandle* handle, ffc_auto_params_t* params) = nullptr; // 1
    bool (*dev_cmd_auto_shutter_get)(DeviceCmdHandle* handle, ffc_auto_params_t* params) = nullptr; // 2
    dev_cmd_plain_fn dev_cmd_shutter_update = nullptr; // 3, manual flat-field correction
    dev_cmd_plain_fn dev_cmd_shutter_manual_switch = nullptr; // 4
    // The unusedN placeholders hold the numbered slots at their positions. device_cmd_table_fill
    // never sets them, so device_cmd_table_slot_set reports them as empty.
    dev_cmd_plain_fn unused5 = nullptr;
    dev_cmd_plain_fn unused6 = nullptr;
    dev_cmd_plain_fn dev_cmd_algorithm_param_save = nullptr; // 7
    dev_cmd_plain_fn dev_cmd_restore_def_algorithm_param = nullptr; // 8
    dev_cmd_plain_fn unused9 = nullptr;
    bool (*dev_cmd_vdcmd_8611_read)(DeviceCmdHandle* handle, vdcmd_8611_read_t* record) = nullptr; // 10
    dev_cmd_plain_fn unused11 = nullptr;
    bool (*dev_cmd_vdcmd_8911_read)(DeviceCmdHandle* handle, vdcmd_8911_read_t* record) = nullptr; // 12
    dev_cmd_plain_fn unused13 = nullptr;
    bool (*dev_cmd_vdcmd_8c11_read)(DeviceCmdHandle* handle, vdcmd_8c11_read_t* record) = nullptr; // 14
    dev_cmd_plain_fn unused15 = nullptr;
    bool (*dev_cmd_tpd_frame_temp_info_get)(DeviceCmdHandle* handle, tpd_frame_temp_info_t* info)
        = nullptr; // 16
    dev_cmd_plain_fn unused17 = nullptr;
    dev_cmd_plain_fn unused18 = nullptr;
    dev_cmd_plain_fn unused19 = nullptr;
    dev_cmd_plain_fn unused20 = nullptr;
    bool (*dev_cmd_image_params_set)(DeviceCmdHandle* handle, image_level_t* level) = nullptr; // 21
    bool (*dev_cmd_image_params_get)(DeviceCmdHandle* handle, image_level_t* level) = nullptr; // 22
    dev_cmd_plain_fn unused23 = nullptr;
    dev_cmd_plain_fn unused24 = nullptr;
    bool (*dev_cmd_palette_set)(DeviceCmdHandle* handle, int index) = nullptr; // 25
    bool (*dev_cmd_palette_get)(DeviceCmdHandle* handle, int* index) = nullptr; // 26
    dev_cmd_plain_fn unused27 = nullptr;
    dev_cmd_plain_fn unused28 = nullptr;
    dev_cmd_plain_fn unused29 = nullptr;
    dev_cmd_plain_fn unused30 = nullptr;
    bool (*dev_cmd_gain_set)(DeviceCmdHandle* handle, gain_e gain) = nullptr; // 31
    bool (*dev_cmd_gain_get)(DeviceCmdHandle* handle, gain_e* gain) = nullptr; // 32
    dev_cmd_plain_fn unused33 = nullptr;
    dev_cmd_plain_fn unused34 = nullptr;
    dev_cmd_plain_fn unused35 = nullptr;
    dev_cmd_plain_fn unused36 = nullptr;
    dev_cmd_plain_fn unused37 = nullptr;
    dev_cmd_plain_fn unused38 = nullptr;
    bool (*dev_cmd_y16_preview_set)(DeviceCmdHandle* handle, stream_src_type_e source) = nullptr; // 39
    bool (*dev_cmd_fw_ver_get)(DeviceCmdHandle* handle, QString* version) = nullptr; // 40
    bool (*dev_cmd_sn_get)(DeviceCmdHandle* handle, QString* serial_number) = nullptr; // 41
    bool (*dev_cmd_pn_get)(DeviceCmdHandle* handle, QString* part_number) = nullptr; // 42
    bool (*dev_cmd_sensor_id_get)(DeviceCmdHandle* handle, QString* sensor_id) = nullptr; // 43
    bool (*dev_cmd_vtemp_get)(DeviceCmdHandle* handle, QString* vtemp) = nullptr; // 44
    bool (*dev_cmd_tpd_params_set)(DeviceCmdHandle* handle, tpd_prop_t* prop) = nullptr; // 45
    bool (*dev_cmd_tpd_params_get)(DeviceCmdHandle* handle, tpd_prop_t* prop) = nullptr; // 46
};

// Bounds the slot argument of device_cmd_table_slot_set. It must equal the field count, which the
// size assertion below enforces.
constexpr int kDeviceCmdSlots = 47;
// Guarantees 47 pointer-sized fields and no padding; with 8-byte pointers the struct is 376 bytes.
// It also checks that every pointer type has the size of void(*)(), which the byte reading in
// device_cmd_table_slot_set assumes.
static_assert(sizeof(DeviceCmdTable) == kDeviceCmdSlots * sizeof(void (*)()), "DeviceCmdTable slots");
// Anchor offsets across the table: a field added or removed before any anchor moves that anchor
// and fails the build.
static_assert(offsetof(DeviceCmdTable, dev_cmd_shutter_update) == 3 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_vdcmd_8611_read) == 10 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_tpd_frame_temp_info_get) == 16 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_image_params_set) == 21 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_palette_set) == 25 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_gain_set) == 31 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_y16_preview_set) == 39 * sizeof(void (*)())
        && offsetof(DeviceCmdTable, dev_cmd_tpd_params_get) == 46 * sizeof(void (*)()),
    "DeviceCmdTable slot positions");

// Writes the 25 entries into `table` and nulls the other slots.
void device_cmd_table_fill(DeviceCmdTable* table);
// Whether slot `slot` (0 to 46) of `table` holds an entry.
bool device_cmd_table_slot_set(const DeviceCmdTable& table, int slot);
// The module's code of a Y16 preview source, or -1 outside 0 to 4.
int device_cmd_stream_source_code(stream_src_type_e source);
