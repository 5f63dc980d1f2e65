#pragma once
// The simulated camera module behind both builds of the streaming library:
// the modules on the bus, their chip ids and stream formats, a paced stream
// of synthetic frames, forced statuses and delays, and a call log.

#include "thermsim.h"
#include "thermstream.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class Simulator
{
public:
    static Simulator& instance();

    // Call log, forced delay and forced status of one library call; true and
    // the status when the call is to fail without doing its work.
    bool enter(const char* function, int* forced_status);

    int load_scenario(const std::string& text);
    // The same; what is refused, and an empty list, are told under `source`.
    int load_scenario(const std::string& text, const std::string& source);
    void reset();
    void force_status(const std::string& function, int status, int calls);
    void force_delay(const std::string& function, int delay_ms);
    std::string call_log() const;
    void call_log_clear();
    void frames_fail_after(int frames, int mode);
    void frames_fail_for(int duration_ms, int mode);
    int unplug(int module);
    int last_stream(thermsim_stream_info_t* out) const;
    uint32_t frames_delivered() const;
    int register_log(thermsim_register_write_t* out, int max) const;
    int register_set(uint16_t reg_addr, const uint8_t* data, int length);
    int register_last_read(uint16_t* reg_addr, uint16_t* length) const;
    int cmd_value(int module, const char* key, uint32_t* value) const;
    int cmd_value_set(int module, const char* key, uint32_t value);
    int cmd_bytes(int module, const char* key, uint8_t* out, int size) const;
    int cmd_bytes_set(int module, const char* key, const uint8_t* data, int length);
    int cmd_write_log(thermsim_cmd_write_t* out, int max) const;
    static uint16_t scene_y16(uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height);

    // Camera side. Modules are found by ids and same-ids index; -1 when absent.
    int list(camera_list_entry_t* list);
    int find(const device_cfg_t& cfg, int same_idx) const;
    int info(int module, camera_info_t* info);
    int chip_id(int module, uint8_t* reply) const;
    bool plugged(int module) const;

    int stream_start(int module, const stream_cfg_t* cfg);
    int frame_get(uint8_t* raw);
    int stream_close();
    int register_write(const i2c_request_t* request);
    int register_read(i2c_request_t* request);

    // Command state of an open module, for the command library (see
    // thermsim_handle_abi_t).
    int command_value(int module, const char* function, const char* key, int get, uint32_t* value);
    int command_bytes(
        int module, const char* function, const char* key, int get, uint8_t* data, uint32_t* length);

private:
    struct Format
    {
        std::string name;
        uint32_t width = 0;
        uint32_t rows = 0;
        std::vector<uint32_t> rates;
        bool temp = false;
    };
    struct Module
    {
        uint32_t vid = 0x0BDA;
        uint32_t pid = 0x5830;
        bool null_name = false;
        std::string name = "Thermiqa Simulated Camera";
        uint8_t chip_sub = 0x2A;
        uint8_t chip_main = 0x01;
        std::vector<Format> formats;
        bool plugged = true;
        std::map<std::string, uint32_t> values = default_values();
        std::map<std::string, std::string> bytes = default_bytes();
    };
    struct Force
    {
        int status = 0;
        int calls = 0; // -1: every call
        int delay_ms = 0;
    };
    using Clock = std::chrono::steady_clock;

    Simulator();
    // False with the reason in `why` for a scenario this module cannot have.
    static bool parse(
        const std::string& text, std::vector<Module>* modules, int* read_timeout_ms, std::string* why);
    static bool parse_streams(const std::string& text, std::vector<Format>* formats, std::string* why);
    static std::vector<Format> default_formats();
    static std::map<std::string, uint32_t> default_values();
    static std::map<std::string, std::string> default_bytes();
    void record_cmd_write(const char* function, const char* key, uint32_t value);
    // Whether `module` is a listed module; the lock is held.
    bool known(int module) const { return module >= 0 && module < static_cast<int>(modules_.size()); }
    // 0 when a command can go to `module`, else its status; the lock is held.
    int command_status(int module) const;
    void clear_records();
    void apply_defaults();
    void render(uint32_t frame, uint8_t* raw) const;
    // Whether a fault holds the read back now; the reply status, or 0.
    int fault_status(Clock::time_point now, Clock::time_point* wake) const;

    mutable std::mutex mutex_;
    std::condition_variable frame_cv_;
    std::vector<Module> modules_;
    int read_timeout_ms_ = 200;
    std::map<std::string, Force> forces_;
    // The latest calls only: a module that streams for hours must not grow
    // by one entry a frame.
    static constexpr size_t kCallLogMax = 4096;
    std::deque<std::string> calls_;
    std::vector<thermsim_register_write_t> registers_;
    std::map<uint16_t, std::vector<uint8_t>> register_map_;
    bool have_last_read_ = false;
    uint16_t last_read_reg_ = 0;
    uint16_t last_read_length_ = 0;
    std::vector<thermsim_cmd_write_t> cmd_writes_;

    // The running stream.
    bool streaming_ = false;
    bool have_last_stream_ = false;
    thermsim_stream_info_t last_stream_ {};
    uint32_t width_ = 0;
    uint32_t height_ = 0; // picture rows
    bool temp_ = false;
    uint32_t frame_bytes_ = 0;
    Clock::duration period_ {};
    Clock::time_point start_ {};
    uint64_t next_frame_ = 0;
    uint32_t delivered_ = 0;
    std::vector<uint16_t> background_y16_;
    std::vector<uint8_t> background_yuyv_;

    // Faults of the frame reads.
    int fail_after_limit_ = -1; // delivered count from which reads fail
    int fail_after_mode_ = THERMSIM_FAIL_ERROR;
    Clock::time_point fail_until_ {};
    int fail_for_mode_ = THERMSIM_FAIL_ERROR;
};
