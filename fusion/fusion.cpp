#include "fusion.h"

#include "ironly.h"
#include "lpyfusion.h"
#include "meanfusion.h"
#include "vlonly.h"

#include <algorithm>

namespace fusion {

void Fusion::set_param(uint8_t, int) { }

Fusion::Sources Fusion::sources(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature) const
{
    Sources s;
    s.pixels = vl.rows() * vl.cols();
    s.vl_mask = vl.mask();
    const bool ir_on_grid = ir.rows() == vl.rows() && ir.cols() == vl.cols();
    const bool temperature_on_grid = temperature.rows() == vl.rows() && temperature.cols() == vl.cols();
    // Only the temperature window reads the plane: with the window off a
    // plane on another grid costs the IR picture nothing, with it on the IR
    // colour cannot be decided and the picture gives no source.
    if (ir_on_grid && (temperature_on_grid || !window_enabled_)) {
        s.ir_mask = ir.mask();
        s.temperature = temperature_on_grid ? temperature.data() : nullptr;
    }
    return s;
}

void Fusion::fill_black(fusion_pixel_t* out, int pixels)
{
    std::fill(out, out + pixels, kFusionBlack);
}

std::unique_ptr<Fusion> make_fusion_mode(int mode)
{
    switch (mode) {
    case static_cast<int>(fusion_mode_e::VLOnly):
        return std::make_unique<VLOnly>();
    case static_cast<int>(fusion_mode_e::IROnly):
        return std::make_unique<IROnly>();
    case static_cast<int>(fusion_mode_e::MeanFusion):
        return std::make_unique<MeanFusion>();
    case static_cast<int>(fusion_mode_e::LPYFusion):
        return std::make_unique<LPYFusion>();
    default:
        return nullptr;
    }
}

} // namespace fusion
