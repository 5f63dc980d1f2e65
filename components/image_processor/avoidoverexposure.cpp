/*
 * Every tenth frame, checks whether enough pixels pass the current gain's threshold. Once that has
 * held long enough, it asks to close the shutter and stops checking. After closed_time_ms_ the
 * timer asks for a flat-field correction and checks resume. set_gain must give 0 or 1 first.
 */
#include "avoidoverexposure.h"

#include "guardutil.h"
#include "logger.h"
#include "thermproc.h"

#include <QDebug>

AvoidOverExposure::AvoidOverExposure(QObject* parent)
    : QObject(parent)
{
    // Single-shot, so each close leads to one reopening.
    reopen_timer_.setSingleShot(true);
    connect(&reopen_timer_, &QTimer::timeout, this, &AvoidOverExposure::open_shutter);
}

bool AvoidOverExposure::set_resolution(int width, int height)
{
    return guardutil::set_resolution(width, height, width_, height_);
}

bool AvoidOverExposure::set_fps(int fps)
{
    return guardutil::set_fps(fps, fps_);
}

bool AvoidOverExposure::set_params(const avoid_over_exposure_params_t& params)
{
    if (!guardutil::fps_known(fps_)) {
        return false;
    }
    threshold_gain1_ = guardutil::raw_of_celsius(params.temp_gain1_c);
    threshold_gain0_ = guardutil::raw_of_celsius(params.temp_gain0_c);
    pixel_ratio_ = params.pixel_ratio;
    frame_threshold_ = guardutil::product(fps_, params.seconds_over);
    closed_time_ms_ = guardutil::product(params.seconds_closed, 1000);
    return true;
}

bool AvoidOverExposure::set_enable(bool enable)
{
    return guardutil::set_enable(enable, width_, height_, enabled_);
}

bool AvoidOverExposure::set_gain(int gain)
{
    if (gain != 0 && gain != 1) {
        return guardutil::fail("invalid parameter value!");
    }
    gain_ = gain;
    return true;
}

bool AvoidOverExposure::reset()
{
    // Stopping the timer keeps a reopening from the last session from firing after reset.
    reopen_timer_.stop();
    enabled_ = 0;
    fps_ = 0;
    width_ = 0;
    height_ = 0;
    shutter_closed_ = 0;
    frame_counter_ = 0;
    // -1 marks the gain unknown, so every tenth frame returns false until set_gain is called.
    gain_ = -1;
    return true;
}

bool AvoidOverExposure::on_frame(const uint16_t* y14)
{
    if (!enabled_ || shutter_closed_) {
        return true;
    }
    if (!y14) {
        return guardutil::fail("invalid parameter value!");
    }
    ++frame_counter_;
    if (frame_counter_ % 10 != 0) {
        return true;
    }
    if (gain_ != 0 && gain_ != 1) {
        TLOG(image, error, "unknown gain!");
        return false;
    }
    const int threshold = gain_ == 1 ? threshold_gain1_ : threshold_gain0_;
    uint8_t result = 0;
    const int status
        = overexposure_detect(y14, thermproc_res_t { width_, height_ }, threshold, pixel_ratio_, &result);
    if (status != 0) {
        TLOG(image, error, "overexposure_detect() fail![error code = %d]", status);
    }
    // Any check that does not report overexposure, a failed one included, restarts the count; the
    // return value then tells whether detection itself worked.
    if (result != 1) {
        frame_counter_ = 0;
        return status == 0;
    }
    // The count spans frames since the last clear check and is tested at multiples of ten: with a
    // threshold of 50, checks at 10 to 50 pass on and the close comes at 60.
    if (frame_counter_ > frame_threshold_) {
        TLOG(image, info, "OVEREXPOSURE!!");
        emit sig_close_shutter();
        shutter_closed_ = 1;
        frame_counter_ = 0;
        // A negative time is clamped to 0, which fires on the next pass of the event loop.
        reopen_timer_.start(closed_time_ms_ < 0 ? 0 : closed_time_ms_);
    }
    return true;
}

void AvoidOverExposure::open_shutter()
{
    // frame_counter_ was zeroed at the close, so counting starts afresh once checks resume.
    emit sig_ffc();
    shutter_closed_ = 0;
}
