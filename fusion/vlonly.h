#pragma once

#include "fusion.h"

namespace fusion {

// The visible-light picture alone; palette and temperature window play no
// part.
class VLOnly : public Fusion
{
public:
    void fuse(const Image<3>& vl, const Image<1>& ir, const Temperature& temperature,
        fusion_pixel_t* out) const override;
    std::string palette_name() const override { return std::string(); }
    void set_palette(const std::string&) override { }
};

} // namespace fusion
