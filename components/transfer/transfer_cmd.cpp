// The frame source's device-command handles and table.

#include "transfer.h"

#include "devicecmdhandle.h"
#include "devicecmdtable.h"

#include <new>

bool Transfer::cmd_handle_create(DeviceCmdHandle** handle)
{
    if (handle == nullptr) {
        return false;
    }
    // With nothrow, a failed allocation gives false instead of throwing, and `*handle` is left
    // unset.
    std::unique_ptr<DeviceCmdHandle> fresh(new (std::nothrow) DeviceCmdHandle());
    if (!fresh) {
        return false;
    }
    fresh->kind = kDeviceCmdKindNone;
    fresh->driver = &qm310_uvc_trans_asic_384_640_;
    fresh->lock = &mutex_;
    *handle = fresh.release(); // the caller owns it
    return true;
}

bool Transfer::cmd_handle_init(DeviceCmdHandle* handle)
{
    if (handle == nullptr) {
        return false;
    }
    // The camera counts as open only when connected and its index lies inside the device table.
    const bool open = connected_ && cur_dev_idx_ >= 0 && cur_dev_idx_ < kDeviceTableMax;
    const int32_t kind = open ? devices_[cur_dev_idx_].driver_kind : 0;
    // A kind outside 0 to kDeviceCmdKindMax is refused before the handle is touched.
    if (kind < 0 || static_cast<uint32_t>(kind) > kDeviceCmdKindMax) {
        return false;
    }
    handle->kind = static_cast<uint32_t>(kind);
    // Only the ASIC kind rebinds driver and lock; any other kind keeps the handle's earlier
    // bindings.
    if (handle->kind == kDeviceCmdKindAsic) {
        handle->driver = &qm310_uvc_trans_asic_384_640_;
        handle->lock = &mutex_;
    }
    return true;
}

// The handle is ignored: every handle gets the same table, and the result is always true.
bool Transfer::cmd_table_get(DeviceCmdHandle* /*handle*/, DeviceCmdTable* table)
{
    device_cmd_table_fill(table);
    return true;
}
