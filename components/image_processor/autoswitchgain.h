#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>

// Settings of the gain switch as they are stored: temperatures in degrees
// Celsius, shares in percent of the pixels, the time in seconds a scene must
// hold before a switch is asked for.
#pragma pack(push, 1)
struct auto_switch_gain_params_t
{
    float temp_a_c;
    int32_t value_a;
    float temp_b_c;
    int32_t value_b;
    int32_t seconds;
};
#pragma pack(pop)
static_assert(sizeof(auto_switch_gain_params_t) == 20, "gain switch record is 20 bytes");
static_assert(offsetof(auto_switch_gain_params_t, temp_a_c) == 0, "field offset");
static_assert(offsetof(auto_switch_gain_params_t, value_a) == 4, "field offset");
static_assert(offsetof(auto_switch_gain_params_t, temp_b_c) == 8, "field offset");
static_assert(offsetof(auto_switch_gain_params_t, value_b) == 12, "field offset");
static_assert(offsetof(auto_switch_gain_params_t, seconds) == 16, "field offset");

// Watches the temperature plane and asks for a change of the camera's gain
// when the scene stays too hot or too cold for the current one.
class AutoSwitchGain : public QObject
{
    Q_OBJECT

public:
    enum SwitchGainType_e {
        SWITCH_GAIN_LOW = 0, // the scene is too hot: low gain
        SWITCH_GAIN_HIGH = 1, // the scene is cool enough: high gain
    };
    Q_ENUM(SwitchGainType_e)

    explicit AutoSwitchGain(QObject* parent = nullptr);

    bool set_resolution(int width, int height);
    bool set_fps(int fps);
    bool set_params(const auto_switch_gain_params_t& params);
    bool set_enable(bool enable);
    bool reset();
    // y14: width x height raw temperatures.
    bool on_frame(const uint16_t* y14);

    bool is_enabled() const { return enabled_ != 0; }
    int frame_threshold() const { return frame_threshold_; }
    int cooldown_length() const { return cooldown_length_; }
    bool in_cooldown() const { return cooldown_active_ != 0; }

signals:
    void sig_switch_gain(AutoSwitchGain::SwitchGainType_e switch_type);

private:
    uint8_t enabled_ = 0;
    int run_hot_ = 0;
    int run_cool_ = 0;
    int frame_threshold_ = 0;
    uint8_t cooldown_active_ = 0;
    int cooldown_counter_ = 0;
    int cooldown_length_ = 0;
    int detector_params_[4] = { 0, 0, 0, 0 };
    int fps_ = 0;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
};
