#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace fusion {

// Buffers of the library's rasters and maps come from the C heap.
struct CFree
{
    void operator()(void* p) const noexcept { std::free(p); }
};
template <typename T> using c_buffer = std::unique_ptr<T[], CFree>;

// count elements, uninitialised unless zeroed; null for a count of 0.
template <typename T> c_buffer<T> c_alloc(int count, bool zeroed = false)
{
    if (count <= 0) {
        return c_buffer<T>();
    }
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    void* p = zeroed ? std::calloc(static_cast<std::size_t>(count), sizeof(T)) : std::malloc(bytes);
    return c_buffer<T>(static_cast<T*>(p));
}

// Elements of a rows x columns grid of n channels, or 0 when the grid is
// empty or too large for the int sizes the library keeps.
inline int grid_elements(int rows, int cols, int channels)
{
    if (rows <= 0 || cols <= 0 || channels <= 0) {
        return 0;
    }
    const long long n = static_cast<long long>(rows) * cols * channels;
    return n > std::numeric_limits<int>::max() ? 0 : static_cast<int>(n);
}

// A raster of rows x columns pixels of N interleaved channels of T, row-major.
template <typename T, int N> class Array3D
{
public:
    using value_type = T;
    static constexpr int channels = N;

    Array3D() = default;
    Array3D(int rows, int cols) { resize(rows, cols); }
    Array3D(const Array3D& other) { copy_from(other); }
    Array3D(Array3D&& other) noexcept { take_from(other); }
    Array3D& operator=(const Array3D& other)
    {
        if (this != &other) {
            copy_from(other);
        }
        return *this;
    }
    Array3D& operator=(Array3D&& other) noexcept
    {
        if (this != &other) {
            take_from(other);
        }
        return *this;
    }
    virtual ~Array3D() = default;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int stride() const { return stride_; }
    int size() const { return size_; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }

    // New uninitialised elements for rows x cols pixels; an empty or
    // oversized grid leaves an empty raster.
    void resize(int rows, int cols)
    {
        const int n = grid_elements(rows, cols, N);
        adopt(c_alloc<T>(n), n > 0 ? rows : 0, n > 0 ? cols : 0);
    }

    // Copies size() elements from src.
    void assign(const T* src)
    {
        if (src && size_ > 0) {
            std::memcpy(data_.get(), src, static_cast<std::size_t>(size_) * sizeof(T));
        }
    }

protected:
    // Takes over a buffer of rows x cols x N elements.
    void adopt(c_buffer<T> data, int rows, int cols)
    {
        data_ = std::move(data);
        rows_ = data_ ? rows : 0;
        cols_ = data_ ? cols : 0;
        stride_ = cols_ * N;
        size_ = rows_ * stride_;
    }

private:
    void copy_from(const Array3D& other)
    {
        c_buffer<T> copy = c_alloc<T>(other.size_);
        if (copy) {
            std::memcpy(copy.get(), other.data_.get(), static_cast<std::size_t>(other.size_) * sizeof(T));
        }
        adopt(std::move(copy), other.rows_, other.cols_);
    }
    void take_from(Array3D& other)
    {
        adopt(std::move(other.data_), other.rows_, other.cols_);
        other.adopt(c_buffer<T>(), 0, 0);
    }

    int rows_ = 0;
    int cols_ = 0;
    int stride_ = 0; // elements a row: cols x N
    int size_ = 0; // elements in all: rows x cols x N
    c_buffer<T> data_;
};

} // namespace fusion
