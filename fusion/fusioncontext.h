#pragma once

#include "disparitystate.h"
#include "fusion.h"
#include "fusionadjuster.h"
#include "rectifiedmap.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace fusion {

// The last picture remapped through one map, with the source it came from.
// The same source through the map at the same generation gives the same
// raster, so a re-render after a change that leaves them alone (strength,
// mode, palette, or the distance for the IR side) reuses it.
template <class Raster> struct RemappedPicture
{
    using T = typename Raster::value_type;

    const Raster& through(const T* src, int src_rows, int src_cols, const Map& map)
    {
        const std::size_t n = static_cast<std::size_t>(grid_elements(src_rows, src_cols, Raster::channels));
        const uint64_t now = map.generation();
        const bool same = now != 0 && now == generation && src_rows == rows && src_cols == cols
            && source.size() == n && (n == 0 || std::memcmp(source.data(), src, n * sizeof(T)) == 0);
        if (!same) {
            raster.remap_from(src, src_rows, src_cols, map);
            source.assign(src, src + n);
            rows = src_rows;
            cols = src_cols;
            generation = now;
        }
        return raster;
    }

    Raster raster;
    std::vector<T> source;
    int rows = 0;
    int cols = 0;
    uint64_t generation = 0;
};

// The three rasters of the last fused picture; their masks are the maps'.
struct RemappedPictures
{
    RemappedPicture<Image<3>> vl;
    RemappedPicture<Image<1>> ir;
    RemappedPicture<Temperature> temperature;
};

// Everything a rectification depends on: equal keys give equal maps.
struct RectifyKey
{
    int sizes[6] = {};
    cali_result_t calibration {};
    fusion_affine_t affine {};
    float min_distance = 0.0f;
    float max_distance = 0.0f;
    int capacity = 0;

    bool operator==(const RectifyKey& other) const;
};

// The state of one registration: the picture sizes, both maps, the current
// fusion mode and the manual alignment.
struct FusionContext
{
    int table_length = 0;
    int vl_rows = 0;
    int vl_cols = 0;
    int ir_rows = 0;
    int ir_cols = 0;
    int out_rows = 0;
    int out_cols = 0;
    std::unique_ptr<RectifiedMap> vl_map;
    std::unique_ptr<RectifiedMap> ir_map;
    std::unique_ptr<Fusion> mode;
    std::unique_ptr<FusionAdjuster> adjuster;
    // Borrows the maps' masks: kept and dropped together with the maps.
    std::unique_ptr<RemappedPictures> pictures = std::make_unique<RemappedPictures>();
    // The VL map's window is not yet cut at the current disparity: a
    // disparity chosen before a picture is fused costs one cut, not two.
    bool window_stale = false;
    // What the maps were made from, and the table and disparity state they gave.
    RectifyKey key;
    std::vector<float> table;
    DisparityState state;
};

} // namespace fusion
