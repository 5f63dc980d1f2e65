#pragma once

#include <cstddef>
#include <cstdint>

// The colour bar's stretch: the grey range between the coolest and the
// hottest pixel of the chosen temperature span is spread over 0..255 before
// the palette is applied. Temperatures are raw Y14 values (sixteenths of a
// kelvin).
class ColorBar
{
public:
    // A new picture size; a stretch that fails on the new picture is
    // logged again.
    void init(int width, int height);
    // Degrees Celsius; stored as round((t + 273.15) * 16), held to 0..65535.
    void set_span(double low, double high);
    void set_enable(bool enable);
    bool is_enabled() const { return enabled_; }

    // All planes hold the picture's pixel count of values. A stretch that
    // fails is logged once until the picture, the span or the switch
    // changes: it fails again with every frame of the same picture.
    bool image_colorbar(const uint16_t* temp, const uint8_t* src, uint8_t* dst);
    // The same, for a temperature plane holding temp_count values: when it
    // holds fewer than the picture, nothing past them is read; the grey
    // source goes through unchanged and the step fails.
    bool image_colorbar(const uint16_t* temp, size_t temp_count, const uint8_t* src, uint8_t* dst);

    bool search_image_limit(const uint16_t* temp, const uint8_t* src);
    // A span of one grey value g is widened to g..g + 1 first.
    bool stretch_frame(const uint8_t* src, uint8_t* dst);

    uint16_t span_low() const { return span_low_; }
    uint16_t span_high() const { return span_high_; }
    uint8_t span_min() const { return span_min_; }
    uint8_t span_max() const { return span_max_; }
    int pixel_count() const { return pixel_count_; }

    // round((t + 273.15) * 16), half away from zero, held to 0..65535.
    static uint16_t to_raw(double celsius);

private:
    int width_ = 0;
    int height_ = 0;
    int pixel_count_ = 0;
    uint16_t span_low_ = 0;
    uint16_t span_high_ = 0xFFFF;
    uint8_t span_min_ = 0;
    uint8_t span_max_ = 255;
    bool enabled_ = false;
    bool failure_logged_ = false;
};
