#include "pseudocolorfusion.h"

#include "builtin_palette.h"

namespace fusion {

PseudoColorFusion::PseudoColorFusion()
{
    init_palette_name();
}

void PseudoColorFusion::init_palette_name()
{
    palette_name_.clear();
    builtin_palettes_init();
    palette_cache_select(palette_name_, "YP0100");
}

void PseudoColorFusion::set_palette(const std::string& name)
{
    palette_cache_select(palette_name_, name);
}

fusion_palette_t PseudoColorFusion::palette_copy() const
{
    // A name the cache lacks gets the all-zero palette, so it shows black.
    return fusion_palette_cache[palette_name_];
}

} // namespace fusion
