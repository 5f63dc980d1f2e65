/*
 * Implements the 25 filled entries of the device-command table. Each entry forwards to one command
 * of Qm310UvcTransferAsic_384_640 through run_locked, which checks that the handle binds a driver
 * and a lock and holds that lock for the whole call. Entries that take a type selector or a stream
 * source first test the handle with usable(), then check the argument before locking, and log and
 * refuse a bad one. device_cmd_table_fill writes the entries' addresses into a DeviceCmdTable.
 * device_cmd_table_slot_set reports whether a slot is non-null by reading its bytes.
 * device_cmd_stream_source_code turns a preview source into the module's code.
 */
#include "devicecmdtable.h"

#include "logger.h"
#include "qm310uvctransferasic_384_640.h"

#include <cstring>

namespace {

// Runs `op` on the bound driver under the device lock. A handle that binds no
// camera driver gives `unusable` without touching the device.
template <typename Op> bool run_locked(DeviceCmdHandle* handle, bool unusable, Op op)
{
    // A handle passes only with kind kDeviceCmdKindAsic, a driver and a lock; a null handle or any
    // other kind returns `unusable` without locking. Entries pass either false or true here, so on
    // an unbound handle the vdcmd reads, the frame temperature read, gain and tpd params return
    // true without running a command and leave their output untouched.
    if (handle == nullptr || handle->kind != kDeviceCmdKindAsic || handle->driver == nullptr
        || handle->lock == nullptr) {
        return unusable;
    }
    // The guard holds the handle's mutex until op returns or throws, so commands on handles that
    // share one mutex run one at a time.
    std::lock_guard<std::mutex> lock(*handle->lock);
    return op(*handle->driver);
}

// The same handle test as run_locked's, for entries that check their arguments before locking: an
// unbound handle then returns false quietly, while a bad argument on a bound handle is logged.
bool usable(const DeviceCmdHandle* handle)
{
    return handle != nullptr && handle->kind == kDeviceCmdKindAsic && handle->driver != nullptr
        && handle->lock != nullptr;
}

bool dev_cmd_firmware_download(DeviceCmdHandle* handle, QString path)
{
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.firmware_download(path); });
}

bool dev_cmd_auto_shutter_set(DeviceCmdHandle* handle, ffc_auto_params_t* params)
{
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.auto_shutter_set(params); });
}

bool dev_cmd_auto_shutter_get(DeviceCmdHandle* handle, ffc_auto_params_t* params)
{
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.auto_shutter_get(params); });
}

bool dev_cmd_shutter_update(DeviceCmdHandle* handle)
{
    return run_locked(handle, false, [](Qm310UvcTransferAsic_384_640& d) { return d.shutter_update(); });
}

bool dev_cmd_shutter_manual_switch(DeviceCmdHandle* handle)
{
    return run_locked(
        handle, false, [](Qm310UvcTransferAsic_384_640& d) { return d.shutter_manual_switch(); });
}

bool dev_cmd_algorithm_param_save(DeviceCmdHandle* handle)
{
    return run_locked(
        handle, false, [](Qm310UvcTransferAsic_384_640& d) { return d.algorithm_param_save(); });
}

bool dev_cmd_restore_def_algorithm_param(DeviceCmdHandle* handle)
{
    return run_locked(
        handle, false, [](Qm310UvcTransferAsic_384_640& d) { return d.restore_def_algorithm_param(); });
}

bool dev_cmd_vdcmd_8611_read(DeviceCmdHandle* handle, vdcmd_8611_read_t* record)
{
    // True is the result for an unbound handle: the entry returns true and *record is not written.
    return run_locked(
        handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.vdcmd_8611_read(record); });
}

bool dev_cmd_vdcmd_8911_read(DeviceCmdHandle* handle, vdcmd_8911_read_t* record)
{
    return run_locked(
        handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.vdcmd_8911_read(record); });
}

bool dev_cmd_vdcmd_8c11_read(DeviceCmdHandle* handle, vdcmd_8c11_read_t* record)
{
    return run_locked(
        handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.vdcmd_8c11_read(record); });
}

bool dev_cmd_tpd_frame_temp_info_get(DeviceCmdHandle* handle, tpd_frame_temp_info_t* info)
{
    return run_locked(
        handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.tpd_frame_temp_info_get(info); });
}

bool dev_cmd_image_params_set(DeviceCmdHandle* handle, image_level_t* level)
{
    if (!usable(handle)) {
        return false;
    }
    // A null level, or a type outside IMAGE_LEVEL_BRIGHTNESS to IMAGE_LEVEL_MIRROR_EN, is refused
    // before the device lock is taken. Any in-range type that matches none of the cases below
    // reaches the default branch and is sent to the mirror setter.
    if (level == nullptr || level->type < IMAGE_LEVEL_BRIGHTNESS || level->type > IMAGE_LEVEL_MIRROR_EN) {
        TLOG(commands, error, "wrong parameter!");
        return false;
    }
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) {
        // The six level setters take `value` as int; the zoom centre takes zoom_factor instead,
        // and the three switches take `enable`.
        const int value = static_cast<int>(level->value);
        switch (level->type) {
        case IMAGE_LEVEL_BRIGHTNESS:
            return d.image_params_set_brightness(value);
        case IMAGE_LEVEL_CONTRAST:
            return d.image_params_set_contrast(value);
        case IMAGE_LEVEL_SNR:
            return d.image_params_set_snr(value);
        case IMAGE_LEVEL_TNR:
            return d.image_params_set_tnr(value);
        case IMAGE_LEVEL_DDE:
            return d.image_params_set_dde(value);
        case IMAGE_LEVEL_AGC_MODE:
            return d.image_params_set_agc_mode(value);
        case IMAGE_LEVEL_ZOOM_CENTER:
            return d.image_params_set_zoom_center_factor(level->zoom_factor);
        case IMAGE_LEVEL_AGC_EN:
            return d.image_params_set_agc_en(level->enable);
        case IMAGE_LEVEL_FLIP_EN:
            return d.image_params_set_flip_en(level->enable);
        default:
            return d.image_params_set_mirror_en(level->enable);
        }
    });
}

bool dev_cmd_image_params_get(DeviceCmdHandle* handle, image_level_t* level)
{
    if (!usable(handle)) {
        return false;
    }
    // The zoom centre factor cannot be read back.
    if (level == nullptr || level->type < IMAGE_LEVEL_BRIGHTNESS || level->type > IMAGE_LEVEL_MIRROR_EN
        || level->type == IMAGE_LEVEL_ZOOM_CENTER) {
        TLOG(commands, error, "wrong parameter!");
        return false;
    }
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) {
        // The six numeric getters write level->value directly and return. Only the three switch
        // types go through `enable` and `ok`, because the driver reports them as bool while the
        // record keeps an integer.
        bool enable = false;
        bool ok = false;
        switch (level->type) {
        case IMAGE_LEVEL_BRIGHTNESS:
            return d.image_params_get_brightness(&level->value);
        case IMAGE_LEVEL_CONTRAST:
            return d.image_params_get_contrast(&level->value);
        case IMAGE_LEVEL_SNR:
            return d.image_params_get_snr(&level->value);
        case IMAGE_LEVEL_TNR:
            return d.image_params_get_tnr(&level->value);
        case IMAGE_LEVEL_DDE:
            return d.image_params_get_dde(&level->value);
        case IMAGE_LEVEL_AGC_MODE:
            return d.image_params_get_agc_mode(&level->value);
        case IMAGE_LEVEL_AGC_EN:
            ok = d.image_params_get_agc_en(&enable);
            break;
        case IMAGE_LEVEL_FLIP_EN:
            ok = d.image_params_get_flip_en(&enable);
            break;
        default:
            ok = d.image_params_get_mirror_en(&enable);
            break;
        }
        // `enable` is written only after a successful read, as 1 or 0, so a failed read leaves the
        // caller's field as it was.
        if (ok) {
            level->enable = enable ? 1 : 0;
        }
        return ok;
    });
}

bool dev_cmd_palette_set(DeviceCmdHandle* handle, int index)
{
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.palette_set(index); });
}

bool dev_cmd_palette_get(DeviceCmdHandle* handle, int* index)
{
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.palette_get(index); });
}

bool dev_cmd_gain_set(DeviceCmdHandle* handle, gain_e gain)
{
    // Gain set and get also pass true for an unbound handle, so they report success without
    // touching the device.
    return run_locked(handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.gain_set(gain); });
}

bool dev_cmd_gain_get(DeviceCmdHandle* handle, gain_e* gain)
{
    return run_locked(handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.gain_get(gain); });
}

bool dev_cmd_y16_preview_set(DeviceCmdHandle* handle, stream_src_type_e source)
{
    if (!usable(handle)) {
        return false;
    }
    // The source is mapped before locking. Any source outside 0 to 4 maps to -1 and is logged and
    // refused; the device is never sent an unmapped code.
    const int code = device_cmd_stream_source_code(source);
    if (code < 0) {
        TLOG(commands, error, "wrong parameter");
        return false;
    }
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.y16_preview_set(code); });
}

bool dev_cmd_fw_ver_get(DeviceCmdHandle* handle, QString* version)
{
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.fw_ver_get(version); });
}

bool dev_cmd_sn_get(DeviceCmdHandle* handle, QString* serial_number)
{
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.sn_get(serial_number); });
}

bool dev_cmd_pn_get(DeviceCmdHandle* handle, QString* part_number)
{
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.pn_get(part_number); });
}

bool dev_cmd_sensor_id_get(DeviceCmdHandle* handle, QString* sensor_id)
{
    return run_locked(
        handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.sensor_id_get(sensor_id); });
}

bool dev_cmd_vtemp_get(DeviceCmdHandle* handle, QString* vtemp)
{
    return run_locked(handle, false, [&](Qm310UvcTransferAsic_384_640& d) { return d.vtemp_get(vtemp); });
}

bool dev_cmd_tpd_params_set(DeviceCmdHandle* handle, tpd_prop_t* prop)
{
    // The null check runs inside the lambda. A null prop on a bound handle therefore returns false
    // after the lock is taken, and on an unbound handle returns true.
    return run_locked(handle, true, [&](Qm310UvcTransferAsic_384_640& d) {
        // The driver gets a copy of the caller's record.
        return prop != nullptr && d.tpd_params_set(*prop);
    });
}

bool dev_cmd_tpd_params_get(DeviceCmdHandle* handle, tpd_prop_t* prop)
{
    return run_locked(handle, true, [&](Qm310UvcTransferAsic_384_640& d) { return d.tpd_params_get(prop); });
}

} // namespace

// Index-to-code table: source 0 gives 0, 1 gives 3, 2 gives 1, 3 gives 2 and 4 gives 4. Any index
// below 0 or above 4 gives -1, which dev_cmd_y16_preview_set refuses.
int device_cmd_stream_source_code(stream_src_type_e source)
{
    static const int kCodes[] = { 0, 3, 1, 2, 4 };
    const int index = static_cast<int>(source);
    return index >= 0 && index <= 4 ? kCodes[index] : -1;
}

// A null table is ignored.
void device_cmd_table_fill(DeviceCmdTable* table)
{
    if (table == nullptr) {
        return;
    }
    *table = DeviceCmdTable {};
    // The reset just above nulls every slot, including the unusedN ones, before the 25 addresses
    // are written. A reused table therefore keeps nothing from an earlier fill.
    table->dev_cmd_firmware_download = &dev_cmd_firmware_download;
    table->dev_cmd_auto_shutter_set = &dev_cmd_auto_shutter_set;
    table->dev_cmd_auto_shutter_get = &dev_cmd_auto_shutter_get;
    table->dev_cmd_shutter_update = &dev_cmd_shutter_update;
    table->dev_cmd_shutter_manual_switch = &dev_cmd_shutter_manual_switch;
    table->dev_cmd_algorithm_param_save = &dev_cmd_algorithm_param_save;
    table->dev_cmd_restore_def_algorithm_param = &dev_cmd_restore_def_algorithm_param;
    table->dev_cmd_vdcmd_8611_read = &dev_cmd_vdcmd_8611_read;
    table->dev_cmd_vdcmd_8911_read = &dev_cmd_vdcmd_8911_read;
    table->dev_cmd_vdcmd_8c11_read = &dev_cmd_vdcmd_8c11_read;
    table->dev_cmd_tpd_frame_temp_info_get = &dev_cmd_tpd_frame_temp_info_get;
    table->dev_cmd_image_params_set = &dev_cmd_image_params_set;
    table->dev_cmd_image_params_get = &dev_cmd_image_params_get;
    table->dev_cmd_palette_set = &dev_cmd_palette_set;
    table->dev_cmd_palette_get = &dev_cmd_palette_get;
    table->dev_cmd_gain_set = &dev_cmd_gain_set;
    table->dev_cmd_gain_get = &dev_cmd_gain_get;
    table->dev_cmd_y16_preview_set = &dev_cmd_y16_preview_set;
    table->dev_cmd_fw_ver_get = &dev_cmd_fw_ver_get;
    table->dev_cmd_sn_get = &dev_cmd_sn_get;
    table->dev_cmd_pn_get = &dev_cmd_pn_get;
    table->dev_cmd_sensor_id_get = &dev_cmd_sensor_id_get;
    table->dev_cmd_vtemp_get = &dev_cmd_vtemp_get;
    table->dev_cmd_tpd_params_set = &dev_cmd_tpd_params_set;
    table->dev_cmd_tpd_params_get = &dev_cmd_tpd_params_get;
}

// The slot is bounded by kDeviceCmdSlots. The header's static_asserts pin the struct to 47
// pointer-sized fields with no padding, so slot times the pointer size is that field's offset.
// With 8-byte pointers, slot 3 reads bytes 24 to 31, which is dev_cmd_shutter_update.
bool device_cmd_table_slot_set(const DeviceCmdTable& table, int slot)
{
    if (slot < 0 || slot >= kDeviceCmdSlots) {
        return false;
    }
    // Every slot is one function pointer; read it as raw bytes.
    unsigned char bytes[sizeof(void (*)())] = {};
    // memcpy reads the slot as bytes without forming a pointer of the field's own type, so one
    // code path serves all the differently typed fields.
    std::memcpy(
        bytes, reinterpret_cast<const unsigned char*>(&table) + slot * sizeof(void (*)()), sizeof(bytes));
    // Returns true at the first nonzero byte; a slot whose bytes are all zero reads as empty.
    for (unsigned char byte : bytes) {
        if (byte != 0) {
            return true;
        }
    }
    return false;
}
