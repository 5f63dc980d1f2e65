#pragma once
// Turns the streaming library's camera list into a table of device records;
// the driver and the enumerator keep records of their own kind.

#include "thermstream.h"

#include <array>
#include <cstring>

// The record's name field holds at most this many characters and a NUL.
constexpr size_t kCameraNameMax = 63;

// Copies at most to_size - 1 characters of `from` (null reads as empty) and
// NUL-fills the rest of `to`.
inline void text_copy(char* to, size_t to_size, const char* from)
{
    std::memset(to, 0, to_size);
    if (from != nullptr && to_size > 0) {
        std::memcpy(to, from, strnlen(from, to_size - 1));
    }
}

// A camera name field holds kCameraNameMax + 1 bytes.
inline void camera_name_copy(char* to, const char* from)
{
    text_copy(to, kCameraNameMax + 1, from);
}

// The library's open record for a kept device; `name` holds the name copy the
// record points at and must outlive it.
template <typename Record> device_cfg_t device_cfg_of(const Record& device, std::array<char, 64>& name)
{
    name.fill(0);
    camera_name_copy(name.data(), device.name);
    device_cfg_t cfg {};
    cfg.pid = device.pid;
    cfg.vid = device.vid;
    cfg.name = name.data();
    return cfg;
}

// Entry i of the table describes position i of the list. A camera's same-ids
// index counts the consecutive non-empty entries before it with the same two
// ids; a camera without a name stays invalid.
template <typename Record> void camera_list_to_table(const camera_list_entry_t* list, Record* table)
{
    for (int i = 0; i < THERMSTREAM_LIST_MAX; ++i) {
        table[i] = Record {};
    }
    bool have_previous = false;
    uint32_t previous_pid = 0;
    uint32_t previous_vid = 0;
    int same = 0;
    for (int i = 0; i < THERMSTREAM_LIST_MAX; ++i) {
        const camera_list_entry_t& entry = list[i];
        if (entry.pid == 0 || entry.vid == 0) {
            continue;
        }
        if (have_previous && entry.pid == previous_pid && entry.vid == previous_vid) {
            ++same;
        } else {
            same = 0;
        }
        have_previous = true;
        previous_pid = entry.pid;
        previous_vid = entry.vid;

        Record& record = table[i];
        record.pid = entry.pid;
        record.vid = entry.vid;
        record.same_idx = same;
        if (entry.name != nullptr) {
            camera_name_copy(record.name, entry.name);
            record.valid = 1;
        }
    }
}
