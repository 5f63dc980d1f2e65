#pragma once

#include "fusion.h"
#include "fusionadjuster.h"
#include "rectifiedmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fusion {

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
    // The VL map's window is not yet cut at the current disparity: a
    // disparity chosen before a picture is fused costs one cut, not two.
    bool window_stale = false;
    // What the maps were made from, and the table they gave.
    RectifyKey key;
    std::vector<float> table;
};

} // namespace fusion
