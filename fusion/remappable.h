#pragma once

#include "array3d.h"

#include <cstdint>

namespace fusion {

class Map;

// A raster that can be resampled onto another grid through a coordinate map.
// Afterwards it has the map's size and carries the map's validity mask.
template <typename T, int N> class Remappable : public Array3D<T, N>
{
public:
    using Array3D<T, N>::Array3D;

    // Resamples the raster bilinearly through map (edges replicated) and
    // borrows map's mask, which stays valid as long as map lives.
    void remap(const Map& map);

    // Becomes the source picture of source_rows x source_cols (row-major, N
    // channels) resampled through map, as remap would make it, reusing this
    // raster's own buffer when it already has the map's size.
    void remap_from(const T* source, int source_rows, int source_cols, const Map& map);

    // The mask of the map this raster was last remapped through; null
    // before the first remap. 1 = valid source, 0 = none.
    const uint8_t* mask() const { return mask_; }

protected:
    int made_ = 1;
    const uint8_t* mask_ = nullptr;
};

extern template class Remappable<uint8_t, 1>;
extern template class Remappable<uint8_t, 3>;
extern template class Remappable<uint16_t, 1>;

} // namespace fusion
