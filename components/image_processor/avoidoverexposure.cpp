#include "avoidoverexposure.h"

#include "guardutil.h"
#include "logger.h"
#include "thermproc.h"

#include <QDebug>

AvoidOverExposure::AvoidOverExposure(QObject* parent)
    : QObject(parent)
{
    reopen_timer_.setSingleShot(true);
    connect(&reopen_timer_, &QTimer::timeout, this, &AvoidOverExposure::open_shutter);
}

bool AvoidOverExposure::set_resolution(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        LOG("error", "invalid parameter value!");
        qDebug() << "invalid parameter value!";
        return false;
    }
    width_ = static_cast<uint16_t>(width);
    height_ = static_cast<uint16_t>(height);
    return true;
}

bool AvoidOverExposure::set_fps(int fps)
{
    if (fps <= 0) {
        LOG("error", "invalid parameter value!");
        qDebug() << "invalid parameter value!";
        return false;
    }
    fps_ = fps;
    return true;
}

bool AvoidOverExposure::set_params(const avoid_over_exposure_params_t& params)
{
    if (fps_ < 1) {
        LOG("error", "invalid fps value!");
        qDebug() << "invalid fps value!";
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
    if (enable && (width_ == 0 || height_ == 0)) {
        LOG("error", "invalid resolution value!");
        qDebug() << "invalid resolution value!";
        return false;
    }
    enabled_ = enable ? 1 : 0;
    return true;
}

bool AvoidOverExposure::set_gain(int gain)
{
    if (gain != 0 && gain != 1) {
        LOG("error", "invalid parameter value!");
        qDebug() << "invalid parameter value!";
        return false;
    }
    gain_ = gain;
    return true;
}

bool AvoidOverExposure::reset()
{
    reopen_timer_.stop();
    enabled_ = 0;
    fps_ = 0;
    width_ = 0;
    height_ = 0;
    shutter_closed_ = 0;
    frame_counter_ = 0;
    gain_ = -1;
    return true;
}

bool AvoidOverExposure::on_frame(const uint16_t* y14)
{
    if (!enabled_ || shutter_closed_) {
        return true;
    }
    if (!y14) {
        LOG("error", "invalid parameter value!");
        qDebug() << "invalid parameter value!";
        return false;
    }
    ++frame_counter_;
    if (frame_counter_ % 10 != 0) {
        return true;
    }
    if (gain_ != 0 && gain_ != 1) {
        LOG("error", "unknown gain!");
        return false;
    }
    const int threshold = gain_ == 1 ? threshold_gain1_ : threshold_gain0_;
    uint8_t result = 0;
    const int status
        = overexposure_detect(y14, thermproc_res_t { width_, height_ }, threshold, pixel_ratio_, &result);
    if (status != 0) {
        LOG("error", "overexposure_detect() fail![error code = %d]", status);
    }
    if (result != 1) {
        frame_counter_ = 0;
        return status == 0;
    }
    if (frame_counter_ > frame_threshold_) {
        qDebug() << "OVEREXPOSURE!!";
        emit sig_close_shutter();
        shutter_closed_ = 1;
        frame_counter_ = 0;
        reopen_timer_.start(closed_time_ms_ < 0 ? 0 : closed_time_ms_);
    }
    return true;
}

void AvoidOverExposure::open_shutter()
{
    emit sig_ffc();
    shutter_closed_ = 0;
}
