#pragma once
// Test access to the simulated camera module inside a loaded streaming library.

#include "thermsim.h"

#include <QByteArray>
#include <QLibrary>
#include <QStringList>

class SimControl
{
public:
    // "qm310_asic_384_640/libthermstream" or "qm310_basic/libthermstream",
    // relative to the working directory as the program loads them.
    explicit SimControl(const QString& library);

    bool ok() const { return ok_; }
    int load(const QByteArray& ini);
    void reset();
    void force_status(const char* function, int status, int calls = -1);
    void force_delay(const char* function, int delay_ms);
    QStringList calls() const;
    void clear_calls();
    void fail_after(int frames, int mode);
    void fail_for(int duration_ms, int mode);
    int unplug(int module);
    bool last_stream(thermsim_stream_info_t* out) const;
    uint32_t delivered() const;
    uint16_t scene_y16(uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height) const;
    QList<thermsim_register_write_t> register_writes() const;

    static SimControl& handles();
    static SimControl& basic();
    // Both builds see the same modules.
    static bool load_both(const QByteArray& ini);
    static void reset_both();

private:
    QLibrary library_;
    bool ok_ = false;
    thermsim_load_scenario_fn load_ = nullptr;
    thermsim_reset_fn reset_ = nullptr;
    thermsim_force_status_fn force_status_ = nullptr;
    thermsim_force_delay_fn force_delay_ = nullptr;
    thermsim_call_log_fn call_log_ = nullptr;
    thermsim_call_log_clear_fn call_log_clear_ = nullptr;
    thermsim_frames_fail_after_fn fail_after_ = nullptr;
    thermsim_frames_fail_for_fn fail_for_ = nullptr;
    thermsim_unplug_fn unplug_ = nullptr;
    thermsim_last_stream_fn last_stream_ = nullptr;
    thermsim_frames_delivered_fn delivered_ = nullptr;
    thermsim_scene_y16_fn scene_y16_ = nullptr;
    thermsim_register_log_fn register_log_ = nullptr;
};

// Frame counter carried in the first and the last four pixels of a picture
// (their odd bytes).
uint32_t frame_counter_head(const uint8_t* image);
uint32_t frame_counter_tail(const uint8_t* image, size_t image_size);
