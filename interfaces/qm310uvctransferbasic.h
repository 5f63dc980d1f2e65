#pragma once

#include "producttype.h"
#include "thermstream.h"

#include <QLibrary>
#include <QString>

#include <cstdint>

// One listed camera as the enumerator sees it.
struct basic_device_t
{
    uint8_t valid = 0; // 1 for a listed camera that has a name
    uint32_t pid = 0;
    uint32_t vid = 0;
    char name[64] = {};
    int32_t same_idx = 0;
    int32_t product_code = 0; // product_type_e of the last identification
    int32_t reserved = 0;
    int32_t default_stream_idx = 0; // set by the stream filter
};

// One stream of a camera.
struct stream_info_t
{
    uint8_t valid = 0;
    basic_device_t* device = nullptr;
    char format[16] = {};
    uint32_t width = 0;
    uint32_t height = 0; // as listed: rows of the frame; after the filter: picture rows
    uint8_t temp = 0; // set by the filter
    uint32_t image_size = 0;
    uint32_t temp_size = 0;
    uint32_t fps = 0;
    uint32_t param = 0;
};

constexpr int kStreamListMax = 64;
constexpr uint32_t kStreamParam = 200;

// Finds the connected modules and tells what each one is, through the
// streaming library's basic build: it opens a camera only inside one call to
// read its chip id and stream formats, and trims the formats to what the
// product type allows.
class Qm310UvcTransferBasic
{
public:
    Qm310UvcTransferBasic();

    bool scan(basic_device_t* table);
    bool product_type_and_stream_info_get(basic_device_t& device, stream_info_t* streams);
    // Keeps the streams whose picture the type allows; always true.
    bool stream_info_filter(product_type_e type, stream_info_t* streams);
    bool device_info_get(product_type_e& type);
    bool camera_close();
    uint32_t sub_id_get() const;
    bool product_type_get(basic_device_t& device);
    bool custom_id_get(uint8_t* id);
    bool version_get(QString& version);
    int standard_cmd_read(uint8_t* request, int length, uint8_t* reply);

private:
    template <typename Fn> Fn resolve(const char* name);
    // Calls the library function `name` with `args`; false when it is missing
    // or returns a non-zero status (logged with `error_format`).
    template <typename Fn, typename... Args>
    bool call(const char* name, const char* error_format, Args... args);
    // Opens the camera of `device` (a failure logged with `open_error`), reads
    // its chip id and stream formats; the camera stays open only on success.
    bool identify(
        const basic_device_t& device, const char* open_error, product_type_e& type, camera_info_t& info);

    QLibrary library_;
    uint32_t sub_id_ = 0;
};
