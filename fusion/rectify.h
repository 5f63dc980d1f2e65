#pragma once

#include "fusiontypes.h"

namespace fusion {

class RectifiedMap;

// One camera of the pair: focal length f in pixels, first radial
// coefficient k1, principal point (cx, cy) in pixels, and the picture size.
// A direction (X, Y, Z) projects to x = X / Z, y = Y / Z,
// s = 1 + k1 (x^2 + y^2), column s x f + cx, row s y f + cy.
struct camera_t
{
    double f;
    double k1;
    double cx;
    double cy;
    double height;
    double width;
};

// 3 x 3 rotations, row-major; vectors of three doubles.
using mat3_t = double[9];
using vec3_t = double[3];

// The area (normalised rectified coordinates) a camera's picture covers.
struct valid_area_t
{
    double x_min;
    double x_max;
    double y_min;
    double y_max;
};

// Rescales a camera to a picture of width x height; a picture of another
// aspect is taken as the calibrated one scaled and centred.
void camera_rescale(double width, double height, camera_t& camera);

void rodrigues_to_matrix(const vec3_t r, mat3_t out);
void rodrigues_from_matrix(const mat3_t R, vec3_t out);

// The rotations that turn each camera into the common rectified one; true
// when the baseline lies along x.
bool rectify_rotations(const mat3_t R, const vec3_t T, mat3_t vl_rotation, mat3_t ir_rotation);

// Inverse of the radial distortion of a normalised point (Newton, ten steps).
void undistort_point(double k1, double x, double y, double& u, double& v);

// Edges of a picture, for edge_extreme.
enum class edge_e { Top, Bottom, Left, Right };
// The extreme rectified coordinate along one picture edge (y for the top
// and bottom edges, x for the left and right ones), starting at the point
// of the edge where the other normalised coordinate is 0.
double edge_extreme(const camera_t& camera, const mat3_t rotation, edge_e edge, double edge_value);

valid_area_t camera_valid_area(const camera_t& camera, const mat3_t rotation);

// What a rectification of these inputs would give, without building maps.
struct rectify_geometry_t
{
    camera_t vl;
    camera_t ir;
    mat3_t vl_rotation;
    mat3_t ir_rotation;
    bool baseline_along_x;
    valid_area_t common; // the common area before it is fitted to the output
    camera_t out; // the rectified output camera
    double fB;
    int min_disparity;
    int max_disparity;
};
void rectify_geometry(int vl_rows, int vl_cols, int ir_rows, int ir_cols, int out_rows, int out_cols,
    const cali_result_t& calibration, float min_distance, float max_distance, rectify_geometry_t& g);

// Fills the IR map and the extended VL map for the maps' output grid,
// overwrites the disparity state, writes the distance table (entry 0 the
// maximum distance, entry i the distance of disparity minimum + i) and
// leaves the VL map at the minimum disparity. The VL map holds the
// disparities the table reaches (up to minimum + length - 1). Returns the
// table length.
int rectify_stereo(int vl_rows, int vl_cols, int ir_rows, int ir_cols, const cali_result_t* calibration,
    const fusion_affine_t* affine, float min_distance, float max_distance, float* table, int capacity,
    RectifiedMap& vl_map, RectifiedMap& ir_map);

// Shifts the VL map to disparity d clamped to the range the map holds; returns
// the distance of the applied disparity.
double apply_disparity(int d, RectifiedMap& vl_map);
// The first half of apply_disparity: makes d, clamped, the current disparity
// and returns its distance; cut_disparity_window does the shift.
double select_disparity(int d);
void cut_disparity_window(RectifiedMap& vl_map);

} // namespace fusion
