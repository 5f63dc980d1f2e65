#pragma once
// The handle every device-command entry takes first: it binds the entries
// to the camera driver of the open camera and to the frame source's device
// lock. Made by Transfer::cmd_handle_create, which hands ownership to the
// caller (keep it in a std::unique_ptr<DeviceCmdHandle>).

#include <cstdint>
#include <mutex>

class Qm310UvcTransferAsic_384_640;

// Driver kinds of a handle.
constexpr uint32_t kDeviceCmdKindNone = 0; // every entry refuses
constexpr uint32_t kDeviceCmdKindAsic = 1; // Qm310UvcTransferAsic_384_640
constexpr uint32_t kDeviceCmdKindMax = 8;

struct DeviceCmdHandle
{
    uint32_t kind = kDeviceCmdKindNone;
    Qm310UvcTransferAsic_384_640* driver = nullptr;
    std::mutex* lock = nullptr;
};
