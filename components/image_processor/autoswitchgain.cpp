/*
 * Counts frames in a row that the detector calls hot or cool, emits one gain switch when either
 * run passes frame_threshold_, then skips detection for a cooldown. set_fps must come before
 * set_params, which builds both frame counts from the rate.
 */
#include "autoswitchgain.h"

#include "guardutil.h"
#include "logger.h"
#include "thermproc.h"

#include <QDebug>

AutoSwitchGain::AutoSwitchGain(QObject* parent)
    : QObject(parent)
{
}

bool AutoSwitchGain::set_resolution(int width, int height)
{
    return guardutil::set_resolution(width, height, width_, height_);
}

bool AutoSwitchGain::set_fps(int fps)
{
    return guardutil::set_fps(fps, fps_);
}

bool AutoSwitchGain::set_params(const auto_switch_gain_params_t& params)
{
    if (!guardutil::fps_known(fps_)) {
        return false;
    }
    detector_params_[0] = params.value_a;
    detector_params_[1] = guardutil::raw_of_celsius(params.temp_a_c);
    detector_params_[2] = params.value_b;
    detector_params_[3] = guardutil::raw_of_celsius(params.temp_b_c);
    frame_threshold_ = guardutil::product(fps_, params.seconds);
    // The cooldown spans two seconds more than the run a switch needs.
    cooldown_length_ = guardutil::product(fps_, static_cast<long long>(params.seconds) + 2);
    return true;
}

bool AutoSwitchGain::set_enable(bool enable)
{
    return guardutil::set_enable(enable, width_, height_, enabled_);
}

bool AutoSwitchGain::reset()
{
    enabled_ = 0;
    fps_ = 0;
    width_ = 0;
    height_ = 0;
    // Runs and a cooldown of the last session must not carry over.
    run_hot_ = 0;
    run_cool_ = 0;
    cooldown_active_ = 0;
    cooldown_counter_ = 0;
    return true;
}

bool AutoSwitchGain::on_frame(const uint16_t* y14)
{
    if (!enabled_) {
        return true;
    }
    if (!y14) {
        return guardutil::fail("invalid parameter value!");
    }
    // No detection during cooldown: with a length of 120, the 121st frame ends it and detection
    // resumes on the frame after.
    if (cooldown_active_) {
        ++cooldown_counter_;
        if (cooldown_counter_ > cooldown_length_) {
            cooldown_active_ = 0;
            cooldown_counter_ = 0;
        }
        return true;
    }
    uint8_t result = 0;
    const int status
        = gain_switch_detect(y14, thermproc_res_t { width_, height_ }, detector_params_, &result);
    if (status != 0) {
        TLOG(image, error, "gain_switch_detect() fail![error code = %d]", status);
        return false;
    }
    // Result 1 extends the hot run and 2 the cool run; each breaks the other, and any other result
    // breaks both, so only consecutive frames count.
    if (result == 1) {
        ++run_hot_;
        run_cool_ = 0;
    } else if (result == 2) {
        ++run_cool_;
        run_hot_ = 0;
    } else {
        run_hot_ = 0;
        run_cool_ = 0;
    }
    // The test is strict: a threshold of 60 needs a 61st frame in a row. A hot run asks for low
    // gain.
    if (run_hot_ > frame_threshold_ || run_cool_ > frame_threshold_) {
        const SwitchGainType_e type = run_hot_ > frame_threshold_ ? SWITCH_GAIN_LOW : SWITCH_GAIN_HIGH;
        run_hot_ = 0;
        run_cool_ = 0;
        cooldown_active_ = 1;
        cooldown_counter_ = 0;
        emit sig_switch_gain(type);
    }
    return true;
}
