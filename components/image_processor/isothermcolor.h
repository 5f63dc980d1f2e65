#pragma once

#include <cstddef>
#include <cstdint>

// The isotherm: after the palette, every pixel whose temperature lies
// outside the chosen span is shown in its grey value. Temperatures are raw
// Y14 values (sixteenths of a kelvin).
class IsothermColor
{
public:
    void init(int width, int height);
    // Degrees Celsius, converted as for the colour bar.
    void set_span(double low, double high);
    void set_enable(bool enable) { enabled_ = enable; }
    bool is_enabled() const { return enabled_; }

    // temp and grey hold the pixel count of values, palette and dst three
    // bytes a pixel (RGB888).
    bool isotherm_color(const uint16_t* temp, const uint8_t* grey, const uint8_t* palette, uint8_t* dst);
    // The same, for a temperature plane holding temp_count values: when it
    // holds fewer than the picture, nothing past them is read; the palette
    // picture goes through unchanged and the step fails.
    bool isotherm_color(
        const uint16_t* temp, size_t temp_count, const uint8_t* grey, const uint8_t* palette, uint8_t* dst);

    uint16_t span_low() const { return span_low_; }
    uint16_t span_high() const { return span_high_; }
    int pixel_count() const { return pixel_count_; }

private:
    int width_ = 0;
    int height_ = 0;
    int pixel_count_ = 0;
    uint16_t span_low_ = 0;
    uint16_t span_high_ = 0xFFFF;
    bool enabled_ = false;
};
