// The command library of the simulated module. Command handles ride on the
// stream handle of the streaming library, whose header lets every call be
// logged and forced like the streaming calls.

#include "thermcmd.h"

#include "thermsim_abi.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#define THERMSIM_API extern "C" __attribute__((visibility("default")))

namespace {

struct CmdHandle
{
    void* stream_handle = nullptr;
    int kind = 0;
};

std::atomic<int> g_log_level { 0 };
std::mutex g_mutex;
// One command handle per stream handle, kept for the life of the process:
// callers create a new one at every open and never release the old one.
std::map<void*, std::unique_ptr<CmdHandle>> g_handles;

} // namespace

THERMSIM_API const char* thermcmd_version()
{
    return "thermcmd simulator 1.0";
}

THERMSIM_API int thermcmd_log_register(int level)
{
    g_log_level = level;
    return 0;
}

THERMSIM_API void* thermcmd_create_handle(void* stream_handle, int kind)
{
    auto* abi = static_cast<thermsim_handle_abi_t*>(stream_handle);
    if (abi == nullptr || abi->magic != THERMSIM_HANDLE_MAGIC) {
        return nullptr;
    }
    int forced = 0;
    if (abi->enter("thermcmd_create_handle", &forced) != 0 && forced != 0) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    std::unique_ptr<CmdHandle>& handle = g_handles[stream_handle];
    if (!handle) {
        handle = std::make_unique<CmdHandle>();
    }
    handle->stream_handle = stream_handle;
    handle->kind = kind;
    return handle.get();
}
