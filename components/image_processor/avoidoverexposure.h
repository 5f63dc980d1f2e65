#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <cstdint>

// Settings of the over-exposure guard as they are stored: the temperature at
// which a pixel counts as over-exposed for each gain (degrees Celsius), the
// share of such pixels (0..1), how long the sensor must stay over-exposed and
// how long the shutter then stays closed (seconds).
#pragma pack(push, 1)
struct avoid_over_exposure_params_t
{
    float temp_gain1_c;
    float temp_gain0_c;
    float pixel_ratio;
    int32_t seconds_over;
    int32_t seconds_closed;
};
#pragma pack(pop)
static_assert(sizeof(avoid_over_exposure_params_t) == 20, "over-exposure record is 20 bytes");
static_assert(offsetof(avoid_over_exposure_params_t, temp_gain1_c) == 0, "field offset");
static_assert(offsetof(avoid_over_exposure_params_t, temp_gain0_c) == 4, "field offset");
static_assert(offsetof(avoid_over_exposure_params_t, pixel_ratio) == 8, "field offset");
static_assert(offsetof(avoid_over_exposure_params_t, seconds_over) == 12, "field offset");
static_assert(offsetof(avoid_over_exposure_params_t, seconds_closed) == 16, "field offset");

// Watches the temperature plane and closes the shutter when the sensor stays
// over-exposed; when it reopens it asks for a flat-field correction.
class AvoidOverExposure : public QObject
{
    Q_OBJECT

public:
    explicit AvoidOverExposure(QObject* parent = nullptr);

    bool set_resolution(int width, int height);
    bool set_fps(int fps);
    bool set_params(const avoid_over_exposure_params_t& params);
    bool set_enable(bool enable);
    bool set_gain(int gain);
    bool gain_known() const { return gain_ != -1; }
    bool reset();
    // y14: width x height raw temperatures.
    bool on_frame(const uint16_t* y14);

    bool is_enabled() const { return enabled_ != 0; }
    bool is_shutter_closed() const { return shutter_closed_ != 0; }
    int frame_threshold() const { return frame_threshold_; }
    int closed_time_ms() const { return closed_time_ms_; }

signals:
    void sig_close_shutter();
    void sig_ffc();

private slots:
    void open_shutter();

private:
    uint8_t enabled_ = 0;
    int frame_counter_ = 0;
    int frame_threshold_ = 0;
    int closed_time_ms_ = 0;
    int threshold_gain1_ = 0;
    int threshold_gain0_ = 0;
    float pixel_ratio_ = 0.0f;
    int gain_ = -1;
    int fps_ = 0;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint8_t shutter_closed_ = 0;
    // Ends the closed time; stopped by reset so that no flat-field request
    // arrives after the guard was switched off.
    QTimer reopen_timer_;
};
