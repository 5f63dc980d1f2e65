#pragma once

#include "autoswitchgain.h"
#include "avoidoverexposure.h"
#include "coordinatemapper.h"
#include "isothermcolor.h"
#include "paletteselector.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

struct Tjpeg_AllData_t;

// Per-frame picture operations: grey conversion, contrast, sharpness and
// brightness, with the two scene guards. Planes are row-major with rows back
// to back; the caller owns every buffer and nothing here allocates.
class ImageProcessor : public QObject
{
    Q_OBJECT

public:
    // The viewing distance a fused picture is rendered for, metres: the
    // disparity table spans it and the offline bar's slider shows it.
    static constexpr float kFusionDistanceMin = 0.2f;
    static constexpr float kFusionDistanceMax = 4.0f;

    ImageProcessor();

    // Conversions: (source, pixel count, destination).
    // Y of every YUYV pixel.
    static bool yuyv2y8(const uint8_t* src, int count, uint8_t* dst);
    // Low-order (first) byte of every 16-bit pixel.
    static bool y16_to_y8(const uint8_t* src, int count, uint8_t* dst);
    // value >> 2; src and dst may be the same buffer.
    static bool y16_to_y14(const uint16_t* src, int count, uint16_t* dst);

    // Plane operations: (source, destination, width, height), distinct
    // planes of width x height bytes.
    bool contrast(const uint8_t* src, uint8_t* dst, int width, int height) const;
    bool sharpness(const uint8_t* src, uint8_t* dst, int width, int height) const;
    bool brightness(const uint8_t* src, uint8_t* dst, int width, int height) const;

    bool set_contrast(unsigned int value);
    bool set_sharpness(unsigned int value);
    bool set_brightness(unsigned int value);
    int get_contrast() const { return contrast_; }
    int get_sharpness() const { return sharpness_; }
    int get_brightness() const { return brightness_; }

    bool set_size(int width, int height);
    bool set_fps(int fps);
    void set_mapper_source_size(int width, int height);
    void reset();
    int width() const { return width_; }
    int height() const { return height_; }
    int fps() const { return fps_; }

    static bool read_file(const QString& path, void* buffer, qint64 n);
    static bool write_file(const QString& path, const void* buffer, qint64 n);
    // The four version bytes at the start of a radiometric record, in
    // storage order, as "a.b.c.d".
    static bool version_string(const void* record, QString& out);

    // Conversions kept for pictures of other kinds.
    static bool yuyv_to_rgb(const uint8_t* src, int count, uint8_t* dst);
    static bool y16_to_grey_rgb(const uint16_t* src, int count, uint8_t* dst);
    static bool bgra_to_rgb(const uint8_t* src, int count, uint8_t* dst);
    static bool rgba_to_rgb(const uint8_t* src, int count, uint8_t* dst);
    // Index of the entry nearest to value in a descending table; -1 for an
    // empty table.
    static int nearest_index(const float* table, int count, float value);

    // The size of the fused picture of a record, the one rule for every
    // buffer that holds it: 1080 x 1440 for version "0.2.0.1", else the
    // record's fusion size, else the VL height by 4/3 of it.
    static void fused_size(const Tjpeg_AllData_t& record, int& rows, int& cols);
    // Bytes of the fused RGB888 picture by that rule.
    static size_t fused_bytes(const Tjpeg_AllData_t& record);
    // Renders the registered, fused picture of a record with visible data as
    // RGB888 into out (fused_bytes(record) bytes): 0 rendered, and for the
    // modes 4 and 5; -1 without IR or usable VL data or without a usable
    // calibration (out then shows the IR picture).
    int fuse_file(const Tjpeg_AllData_t& record, int mode, float distance, int strength, uint8_t* out);

    // The fused rendering's palette and temperature window.
    bool set_dual_palette(int id);
    QString dual_palette_code() const { return fusion_palette_code_; }
    void set_temperature_window(uint16_t low, uint16_t high);
    void enable_temperature_window(uint8_t enable) { window_enable_ = enable; }
    uint8_t temperature_window_enabled() const { return window_enable_; }
    uint16_t temperature_window_low() const { return window_low_; }
    uint16_t temperature_window_high() const { return window_high_; }

    // The scene guards; see AutoSwitchGain and AvoidOverExposure.
    bool enable_auto_switch_gain(bool enable, const auto_switch_gain_params_t& params);
    bool enable_avoid_over_exposure(bool enable, const avoid_over_exposure_params_t& params);
    bool set_exposure_gain(int gain) { return exposure_guard_.set_gain(gain); }
    bool on_frame(const uint16_t* y14);

    // The processor's own palette, isotherm and mapper.
    bool palette_set(int id) { return palette_selector_.set(id); }
    palette_mode_e palette_get() const { return palette_selector_.get(); }
    bool palette_apply(const uint8_t* src, int count, uint8_t* dst) const
    {
        return palette_selector_.apply(src, count, dst);
    }
    void isotherm_set_span(double low, double high) { isotherm_.set_span(low, high); }
    void isotherm_set_enable(bool enable) { isotherm_.set_enable(enable); }
    bool isotherm_color(const uint16_t* temp, const uint8_t* grey, const uint8_t* palette, uint8_t* dst)
    {
        return isotherm_.isotherm_color(temp, grey, palette, dst);
    }
    bool map_to_target(int x, int y, int& target_x, int& target_y) const
    {
        return mapper_.to_target(x, y, target_x, target_y);
    }
    bool map_to_source(int x, int y, int& source_x, int& source_y) const
    {
        return mapper_.to_source(x, y, source_x, source_y);
    }
    const CoordinateMapper& mapper() const { return mapper_; }
    const IsothermColor& isotherm() const { return isotherm_; }
    AutoSwitchGain& gain_guard() { return gain_guard_; }
    AvoidOverExposure& exposure_guard() { return exposure_guard_; }

signals:
    void sig_switch_gain(AutoSwitchGain::SwitchGainType_e switch_type);
    void sig_close_shutter();
    void sig_ffc();

private:
    PaletteSelector palette_selector_;
    int width_ = 0;
    int height_ = 0;
    int fps_ = 0;
    uint8_t window_enable_ = 0;
    uint16_t window_low_ = 0;
    uint16_t window_high_ = 0xFFFF;
    IsothermColor isotherm_;
    CoordinateMapper mapper_;
    AutoSwitchGain gain_guard_;
    AvoidOverExposure exposure_guard_;
    QString fusion_palette_code_;
    int contrast_ = 128;
    int brightness_ = 128;
    int sharpness_ = 128;
};
