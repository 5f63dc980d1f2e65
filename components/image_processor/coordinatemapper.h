#pragma once

// Maps pixel positions between a source picture and a target picture of
// another size by plain scaling.
class CoordinateMapper
{
public:
    void set_source_size(int width, int height);
    void set_target_size(int width, int height);

    // Each fails for a position outside its own picture (or, for to_source,
    // a zero scale or a result beyond the source's last column or row).
    bool to_target(int x, int y, int& target_x, int& target_y) const;
    bool to_source(int x, int y, int& source_x, int& source_y) const;

    int source_width() const { return source_width_; }
    int source_height() const { return source_height_; }
    int target_width() const { return target_width_; }
    int target_height() const { return target_height_; }
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }

private:
    void update_scales();

    int source_width_ = 0;
    int source_height_ = 0;
    int target_width_ = 0;
    int target_height_ = 0;
    double scale_x_ = 1.0;
    double scale_y_ = 1.0;
};
