/*
 * Implements the plain-function front end over one global context. fusion_init builds a context
 * and installs it, then retires the previous one. Its maps are either taken over from the last
 * retired context, when the rectification key matches, or computed by rectify_stereo.
 * fusion_process remaps the pair through the maps, reusing cached rasters, and fuses it with the
 * current mode. Choosing a disparity only marks the VL window stale, and whichever fuse or adjust
 * call comes next cuts it. The mutex guards only against a mode being destroyed while it fuses.
 */
#include "fusionlib.h"

#include "disparitystate.h"
#include "fusioncontext.h"
#include "lpyfusion.h"
#include "palettecache.h"
#include "rectify.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

using namespace fusion;

namespace fusion {

// Calibration and affine are compared as bytes, so values that are equal as numbers but stored
// differently, such as 0.0 and -0.0, give different keys. The distances compare as floats.
bool RectifyKey::operator==(const RectifyKey& o) const
{
    return std::memcmp(sizes, o.sizes, sizeof(sizes)) == 0
        && std::memcmp(&calibration, &o.calibration, sizeof(calibration)) == 0
        && std::memcmp(&affine, &o.affine, sizeof(affine)) == 0 && min_distance == o.min_distance
        && max_distance == o.max_distance && capacity == o.capacity;
}

} // namespace fusion

namespace {

std::unique_ptr<FusionContext> fusion_context;
std::mutex fusion_mutex; // held around fuse and around a mode replacement

// The maps of the last retired context, kept with what they were made from.
// Maps depend only on the calibration, the affine, the distances and the
// sizes, so a new context with the same inputs takes them over instead of
// computing them again; the pictures come out the same.
struct RetiredMaps
{
    RectifyKey key;
    std::unique_ptr<RectifiedMap> vl_map;
    std::unique_ptr<RectifiedMap> ir_map;
    DisparityState state;
    std::vector<float> table;
    std::unique_ptr<RemappedPictures> pictures;
};
// At most one set of maps is kept; a later retirement replaces it, and fusion_init either takes it
// over or leaves it in place.
std::unique_ptr<RetiredMaps> retired_maps;

// Cuts the VL window at the current disparity if a choice is pending.
void cut_pending_window(FusionContext& c)
{
    if (c.window_stale) {
        cut_disparity_window(*c.vl_map);
        c.window_stale = false;
    }
}

// Destroys a context: adjuster, mode, IR map, VL map. Maps that still show
// the context's own affine are kept for the next context.
void retire(std::unique_ptr<FusionContext> context)
{
    if (!context) {
        return;
    }
    // Once the adjuster has changed the affine, the maps no longer match the context's key, so
    // they cannot be reused.
    const bool reusable
        = context->adjuster && !context->adjuster->changed() && context->vl_map && context->ir_map;
    // The adjuster goes first, since it holds raw pointers to the maps and to the mode.
    context->adjuster.reset();
    {
        // The lock means a fusion_process on another thread never fuses with a mode that is being
        // destroyed.
        std::lock_guard<std::mutex> lock(fusion_mutex);
        context->mode.reset();
    }
    if (reusable) {
        auto kept = std::make_unique<RetiredMaps>();
        kept->key = context->key;
        kept->vl_map = std::move(context->vl_map);
        kept->ir_map = std::move(context->ir_map);
        kept->state = context->state;
        kept->table = std::move(context->table);
        // The pictures borrow the maps' masks, so they travel together with the maps.
        kept->pictures = std::move(context->pictures);
        retired_maps = std::move(kept);
    } else {
        context->ir_map.reset();
        context->vl_map.reset();
    }
}

} // namespace

int fusion_init(int vl_rows, int vl_cols, int ir_rows, int ir_cols, int out_rows, int out_cols,
    const cali_result_t* calibration, const fusion_affine_t* affine, float min_distance, float max_distance,
    float* distance_table, int table_capacity)
{
    auto context = std::make_unique<FusionContext>();
    context->vl_rows = vl_rows;
    context->vl_cols = vl_cols;
    context->ir_rows = ir_rows;
    context->ir_cols = ir_cols;
    context->out_rows = out_rows;
    context->out_cols = out_cols;
    const fusion_affine_t identity { 1, 0, 0, 0, 1, 0 };
    // A null affine stands for the identity and the key records it that way, so a null affine and
    // an explicit identity give equal keys.
    const fusion_affine_t adjust = affine ? *affine : identity;

    RectifyKey& key = context->key;
    const int sizes[6] = { vl_rows, vl_cols, ir_rows, ir_cols, out_rows, out_cols };
    std::copy(sizes, sizes + 6, key.sizes);
    if (calibration) {
        key.calibration = *calibration;
    }
    key.affine = adjust;
    key.min_distance = min_distance;
    key.max_distance = max_distance;
    key.capacity = table_capacity;

    // Reuse needs a calibration; without one, no maps are computed and the table stays empty, so 0
    // is returned. Maps are taken over only once they are retired, for example after
    // fusion_release. A live old context with the same key retires only after this check, so its
    // maps are built anew here.
    const bool reuse = calibration && retired_maps && retired_maps->key == key;
    if (reuse) {
        context->vl_map = std::move(retired_maps->vl_map);
        context->ir_map = std::move(retired_maps->ir_map);
    } else {
        context->vl_map = std::make_unique<RectifiedMap>(out_rows, out_cols, vl_rows, vl_cols);
        context->ir_map = std::make_unique<RectifiedMap>(out_rows, out_cols, ir_rows, ir_cols);
    }
    context->adjuster = std::make_unique<FusionAdjuster>(
        vl_rows, vl_cols, ir_rows, ir_cols, context->vl_map.get(), context->ir_map.get(), adjust);

    if (reuse) {
        // The same rectification as the retired context's: its disparity
        // state and table, and the VL window back at the minimum disparity.
        DisparityState& state = fusion_disparity_state;
        // The global disparity state goes back to the one these maps were made with, since a later
        // context may have replaced it.
        state = retired_maps->state;
        context->table = std::move(retired_maps->table);
        context->pictures = std::move(retired_maps->pictures);
        retired_maps.reset();
        // The minimum disparity is selected now, but the window cut waits for the next fuse or
        // adjust call.
        select_disparity(0);
        context->window_stale = true;
    } else if (calibration) {
        // A negative capacity becomes 0, which gives an empty table.
        const int capacity = std::max(table_capacity, 0);
        context->table.assign(static_cast<std::size_t>(capacity), 0.0f);
        const int n = rectify_stereo(vl_rows, vl_cols, ir_rows, ir_cols, calibration, &adjust, min_distance,
            max_distance, context->table.data(), capacity, *context->vl_map, *context->ir_map);
        // The table keeps only the n entries that rectify_stereo reports.
        context->table.resize(static_cast<std::size_t>(n));
    }
    // The state this context's maps were made with, kept with them when the
    // context retires: by then a newer context may have set its own.
    context->state = fusion_disparity_state;
    context->table_length = static_cast<int>(context->table.size());
    if (distance_table) {
        // The caller's distance_table must hold table_length floats.
        std::copy(context->table.begin(), context->table.end(), distance_table);
    }

    // Every context starts with LPYFusion at its defaults.
    context->mode = std::make_unique<LPYFusion>();
    const int length = context->table_length;
    // The new context is installed before the old one retires, so maps kept by retire wait in
    // retired_maps for a later fusion_init.
    std::unique_ptr<FusionContext> old = std::move(fusion_context);
    fusion_context = std::move(context);
    retire(std::move(old));
    return length;
}

void fusion_release()
{
    retire(std::move(fusion_context));
}

void fusion_process(const uint8_t* vl, const uint8_t* ir, const uint16_t* temperature, fusion_pixel_t* out)
{
    FusionContext* c = fusion_context.get();
    if (!c || !vl || !ir || !out) {
        return;
    }
    // No plane: every temperature reads 0, never undefined memory.
    std::vector<uint16_t> zeros;
    // The zero plane is sized for the IR grid, where the temperature plane lies, and this vector
    // outlives the remaps below.
    if (!temperature) {
        zeros.assign(static_cast<std::size_t>(grid_elements(c->ir_rows, c->ir_cols, 1)), uint16_t(0));
        temperature = zeros.data();
    }
    cut_pending_window(*c);
    // Each through call remaps only when the source bytes or the map generation changed. Remapping
    // stays outside the lock, which covers only the mode.
    RemappedPictures& p = *c->pictures;
    const Image<3>& vl_raster = p.vl.through(vl, c->vl_rows, c->vl_cols, *c->vl_map);
    const Image<1>& ir_raster = p.ir.through(ir, c->ir_rows, c->ir_cols, *c->ir_map);
    const Temperature& temp_raster = p.temperature.through(temperature, c->ir_rows, c->ir_cols, *c->ir_map);
    std::lock_guard<std::mutex> lock(fusion_mutex);
    if (c->mode) {
        c->mode->fuse(vl_raster, ir_raster, temp_raster, out);
    }
}

void fusion_set_mode(int mode)
{
    FusionContext* c = fusion_context.get();
    // A new mode is made before the context is checked. An unknown number gives null and leaves
    // the current mode alone. A valid one also brings the temperature window back to its default,
    // off.
    std::unique_ptr<Fusion> fresh = make_fusion_mode(mode);
    if (!c || !fresh) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(fusion_mutex);
        // After the swap, fresh holds the old mode, which stays alive while the adjuster still
        // points at it. It is destroyed only after forget_mode, outside the lock.
        c->mode.swap(fresh);
    }
    c->adjuster->forget_mode();
    fresh.reset();
}

void fusion_set_weight(int weight)
{
    if (fusion_context && fusion_context->mode) {
        fusion_context->mode->set_param(static_cast<uint8_t>(fusion_param_e::Weight), weight);
    }
}

void fusion_set_gain(int gain)
{
    if (fusion_context && fusion_context->mode) {
        fusion_context->mode->set_param(static_cast<uint8_t>(fusion_param_e::Gain), gain);
    }
}

void fusion_set_palette(const char* name)
{
    if (name && fusion_context && fusion_context->mode) {
        fusion_context->mode->set_palette(name);
    }
}

double fusion_set_disparity(int disparity)
{
    if (!fusion_context) {
        return 0.0;
    }
    // Marking the window stale before select_disparity lets several choices cost one cut, made by
    // whichever fuse or adjust call comes next.
    fusion_context->window_stale = true;
    return select_disparity(disparity);
}

void fusion_enable_temperature_window(bool enable)
{
    if (fusion_context && fusion_context->mode) {
        fusion_context->mode->enable_temperature_window(enable);
    }
}

void fusion_set_temperature_window(uint16_t low, uint16_t high)
{
    if (fusion_context && fusion_context->mode) {
        fusion_context->mode->set_temperature_window(low, high);
    }
}

void fusion_add_palette(const char* name, const uint8_t* palette768)
{
    if (name && palette768) {
        palette_cache_add(name, palette768);
    }
}

const float* fusion_adjust_affine()
{
    if (!fusion_context) {
        return nullptr;
    }
    // The pending cut comes first, so the adjuster resamples a window already at the chosen
    // disparity.
    cut_pending_window(*fusion_context);
    return fusion_context->adjuster->affine_values();
}

float fusion_adjust_run(const uint8_t* vl, const uint8_t* ir, fusion_pixel_t* out)
{
    if (!fusion_context) {
        return 0.0f;
    }
    cut_pending_window(*fusion_context);
    // The adjuster receives the mode as a raw pointer; fusion_set_mode clears it there before
    // destroying that mode.
    return fusion_context->adjuster->run(fusion_context->mode.get(), vl, ir, out);
}

void fusion_adjust_rotate(float degrees, fusion_pixel_t* out)
{
    if (fusion_context) {
        cut_pending_window(*fusion_context);
        fusion_context->adjuster->rotate(degrees, out);
    }
}

void fusion_adjust_translate(float dx, float dy, fusion_pixel_t* out)
{
    if (fusion_context) {
        cut_pending_window(*fusion_context);
        fusion_context->adjuster->translate(dx, dy, out);
    }
}

int fusion_min_disparity()
{
    // This reads the global disparity state that fusion_init sets, so it works without a context.
    return fusion_disparity_state.minimum;
}

int fusion_max_disparity()
{
    return fusion_disparity_state.maximum;
}

void fusion_version(char* buffer)
{
    if (!buffer) {
        return;
    }
    const int major = 3;
    const int minor = 0;
    // Each part is written as a single digit, which holds only for values 0..9; the buffer needs
    // room for four chars.
    buffer[0] = static_cast<char>('0' + major);
    buffer[1] = '.';
    buffer[2] = static_cast<char>('0' + minor);
    buffer[3] = '\0';
}

fusion_calibration_e fusion_check_calibration(const cali_result_t* calibration, int vl_rows, int vl_cols,
    int ir_rows, int ir_cols, int out_rows, int out_cols, float min_distance, float max_distance,
    int table_capacity)
{
    // This first check folds sizes, distances and capacity into BadPictureSize. The negated
    // comparisons also reject NaN distances.
    if (!calibration || vl_rows <= 0 || vl_cols <= 0 || ir_rows <= 0 || ir_cols <= 0 || out_rows <= 0
        || out_cols <= 0 || !(min_distance > 0.0f) || !(max_distance >= min_distance) || table_capacity < 1) {
        return fusion_calibration_e::BadPictureSize;
    }
    const cali_result_t& k = *calibration;
    // The loop walks all 24 doubles from R onward, which the struct's static_asserts keep
    // contiguous and unpadded.
    const double* values = &k.R[0];
    for (int i = 0; i < 24; ++i) {
        if (!std::isfinite(values[i])) {
            return fusion_calibration_e::NotFinite;
        }
    }
    if (!(k.vl_focal > 0.0) || !(k.ir_focal > 0.0)) {
        return fusion_calibration_e::BadFocalLength;
    }
    if (!(k.vl_width > 0.0) || !(k.vl_height > 0.0) || !(k.ir_width > 0.0) || !(k.ir_height > 0.0)) {
        return fusion_calibration_e::BadPictureSize;
    }
    // T is finite at this point, so the length is 0 only when all three parts are 0.
    if (std::sqrt(k.T[0] * k.T[0] + k.T[1] * k.T[1] + k.T[2] * k.T[2]) <= 0.0) {
        return fusion_calibration_e::NoBaseline;
    }
    // R R^T = I and det R = 1, within what a stored calibration keeps.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double dot
                = k.R[3 * i] * k.R[3 * j] + k.R[3 * i + 1] * k.R[3 * j + 1] + k.R[3 * i + 2] * k.R[3 * j + 2];
            // Each entry of R R^T must lie within 1e-3 of the identity.
            if (std::fabs(dot - (i == j ? 1.0 : 0.0)) > 1e-3) {
                return fusion_calibration_e::NotARotation;
            }
        }
    }
    const double det = k.R[0] * (k.R[4] * k.R[8] - k.R[5] * k.R[7])
        - k.R[1] * (k.R[3] * k.R[8] - k.R[5] * k.R[6]) + k.R[2] * (k.R[3] * k.R[7] - k.R[4] * k.R[6]);
    // A matrix that is orthogonal but has det < 0 is a reflection. For example, diag(1, 1, -1)
    // passes the loop above and fails here.
    if (det < 0.0) {
        return fusion_calibration_e::NotARotation;
    }
    rectify_geometry_t g {};
    rectify_geometry(
        vl_rows, vl_cols, ir_rows, ir_cols, out_rows, out_cols, k, min_distance, max_distance, g);
    const valid_area_t& a = g.common;
    if (!(a.x_max > a.x_min) || !(a.y_max > a.y_min) || !std::isfinite(g.out.f) || !(g.out.f > 0.0)) {
        return fusion_calibration_e::NoCommonArea;
    }
    // Disparities past the table's last entry are never asked for, so the
    // map is built only up to that one.
    const long long reachable
        = std::min<long long>(g.max_disparity, static_cast<long long>(g.min_disparity) + table_capacity - 1);
    if (!std::isfinite(g.fB) || reachable > kFusionMaxDisparity || g.min_disparity < 0) {
        return fusion_calibration_e::DisparityTooLarge;
    }
    return fusion_calibration_e::Usable;
}

const char* fusion_calibration_text(fusion_calibration_e result)
{
    switch (result) {
    case fusion_calibration_e::Usable:
        return "usable";
    case fusion_calibration_e::NotFinite:
        return "a value is not a finite number";
    case fusion_calibration_e::BadFocalLength:
        return "a focal length is not above 0";
    case fusion_calibration_e::BadPictureSize:
        return "a picture size or distance is not usable";
    case fusion_calibration_e::NoBaseline:
        return "the baseline has length 0";
    case fusion_calibration_e::NotARotation:
        return "the rotation is not a rotation";
    case fusion_calibration_e::NoCommonArea:
        return "the two pictures share no area";
    case fusion_calibration_e::DisparityTooLarge:
        return "the disparity range exceeds its cap";
    }
    // This is reached for numbers outside the enum, such as an int the caller cast.
    return "unknown";
}
