// The fused rendering of an opened dual-light file at 1440 x 1080 from a
// 640 x 480 visible and a 256 x 192 infrared picture, re-rendered after one
// change of distance, strength or mode after another, exactly as the frame
// source does it (fuse_file, then the context's release). Beside it OpenCV
// registers and blends the same pair with maps computed once: remap of both
// pictures and addWeighted. Both run on one thread; the closing lines give
// each re-render's ratio to the baseline.

#include "fusion/fusionlib.h"
#include "fusion/rectify.h"
#include "image_processor.h"
#include "tjpeg_alldata.h"

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Builds one synthetic dual-light record on first use and times re-renders through
// ImageProcessor::fuse_file against an OpenCV remap and blend whose maps come from the same
// rectification geometry. Each of the three BM_Ours benchmarks does one untimed render before its
// loop, then changes a single parameter every iteration. note counts output pixels per iteration.
// RatioReporter keeps each run's adjusted real time by name, so Finalize can divide every BM_Ours
// time by the OpenCV one.
constexpr int kVlCols = 640;
constexpr int kVlRows = 480;
constexpr int kIrCols = 256;
constexpr int kIrRows = 192;
constexpr int kOutCols = 1440;
constexpr int kOutRows = 1080;

// One fixed calibration serves both the record and the OpenCV baseline, so both register with the
// same geometry; the rotation is given as a Rodrigues vector and turned into k.R.
cali_result_t calibration()
{
    cali_result_t k {};
    const double r[3] = { 0.004, -0.006, 0.002 };
    fusion::rodrigues_to_matrix(r, k.R);
    k.T[0] = -0.030;
    k.T[1] = 0.002;
    k.T[2] = 0.001;
    k.vl_focal = 600;
    k.vl_cx = 321.3;
    k.vl_cy = 238.7;
    k.vl_width = kVlCols;
    k.vl_height = kVlRows;
    k.ir_focal = 245;
    k.ir_k1 = 0.02;
    k.ir_cx = 127.0;
    k.ir_cy = 96.4;
    k.ir_width = kIrCols;
    k.ir_height = kIrRows;
    return k;
}

// A record as the unpacker leaves it, with pictures of a simple scene.
struct Scene
{
    // The visible picture has 4 bytes a pixel (640 * 480 * 4 = 1,228,800 bytes), the infrared one
    // has 1 byte, and the temperature plane has one 16-bit value a pixel.
    std::vector<uint8_t> vl = std::vector<uint8_t>(size_t(kVlCols) * kVlRows * 4);
    std::vector<uint8_t> ir = std::vector<uint8_t>(size_t(kIrCols) * kIrRows);
    std::vector<uint16_t> temp = std::vector<uint16_t>(size_t(kIrCols) * kIrRows);
    // The record's data pointers are set to this object's own vectors, so the record is valid only
    // while this Scene lives; scene() keeps a single static instance.
    Tjpeg_AllData_t record;

    Scene()
    {
        for (int y = 0; y < kVlRows; ++y) {
            for (int x = 0; x < kVlCols; ++x) {
                uint8_t* p = &vl[4 * (size_t(y) * kVlCols + x)];
                const bool body = x > 200 && x < 330 && y > 150 && y < 360;
                p[0] = uint8_t(body ? 200 : 100 + x / 8);
                p[1] = uint8_t(body ? 70 : 120 + y / 8);
                // Blue carries a 16-level texture from x ^ y, so the picture is not flat.
                p[2] = uint8_t(150 + ((x ^ y) & 15));
                p[3] = 255;
            }
        }
        for (int y = 0; y < kIrRows; ++y) {
            for (int x = 0; x < kIrCols; ++x) {
                const bool body = x > 80 && x < 132 && y > 60 && y < 144;
                // Worked numbers: the body at 36.0 gives ir 102 and temp (309.15 * 16) = 4946;
                // background at x = 0 gives 25.0, ir 70 and temp 4770, kelvin in sixteenths.
                const double celsius = body ? 36.0 : 25.0 + 0.01 * x;
                ir[size_t(y) * kIrCols + x] = uint8_t(celsius * 255 / 90);
                temp[size_t(y) * kIrCols + x] = uint16_t((celsius + 273.15) * 16);
            }
        }
        // Zeroing first leaves every field not set below at zero.
        std::memset(&record, 0, sizeof(record));
        const uint8_t version[4] = { 0, 2, 1, 0 };
        std::memcpy(record.tjpeg_version, version, 4);
        // The first value of each entry is the picture's size in bytes (temp.size() * 2 for 16-bit
        // samples), followed by columns and rows.
        record.ir = { ir.size(), 5, kIrCols, kIrRows, 8, 0 };
        record.temp = { temp.size() * 2, 8, kIrCols, kIrRows, 16, 0 };
        record.vl = { vl.size(), 10, kVlCols, kVlRows, 32, 0 };
        record.ir_data = ir.data();
        record.temp_data = reinterpret_cast<uint8_t*>(temp.data());
        record.vl_data = vl.data();
        const cali_result_t k = calibration();
        // The calibration is copied byte for byte into the record.
        std::memcpy(record.correction_asix, &k, sizeof(k));
        record.fusion_width = kOutCols;
        record.fusion_height = kOutRows;
    }
};

Scene& scene()
{
    // Built on the first call, which comes from an untimed opening render or from the setup before
    // a loop, so construction never falls inside a timed iteration.
    static Scene s;
    return s;
}

void note(benchmark::State& state)
{
    // Each iteration counts as 1440 * 1080 = 1,555,200 output pixels.
    state.SetItemsProcessed(state.iterations() * int64_t(kOutCols) * kOutRows);
}

// One re-render as the frame source does it.
void render(ImageProcessor& processor, int mode, float distance, int strength, std::vector<uint8_t>& out)
{
    // fuse_file gets a fresh copy each time, so nothing it does to its argument carries into the
    // next render; memcpy copies the pointers, so the copy still shares the scene's pixel buffers.
    Tjpeg_AllData_t copy;
    std::memcpy(&copy, &scene().record, sizeof(copy));
    processor.fuse_file(copy, mode, distance, strength, out.data());
    // Released after every fuse_file, so each timed render pays for whatever fuse_file sets up
    // again.
    fusion_release();
}

void BM_Ours_DistanceChanges(benchmark::State& state)
{
    cv::setNumThreads(1);
    ImageProcessor processor;
    processor.set_dual_palette(300);
    // 3 bytes an output pixel, 4,665,600 bytes.
    std::vector<uint8_t> out(size_t(kOutCols) * kOutRows * 3);
    render(processor, 3, 1.0f, 4, out); // the opening render computes the maps
    // Six distances cycled by i % 6; neighbours in the cycle, including the wrap from 0.3 back to
    // 0.5, always differ, so every iteration changes the distance.
    const float distances[] = { 0.5f, 0.8f, 1.2f, 2.0f, 3.0f, 0.3f };
    size_t i = 0;
    for (auto _ : state) {
        render(processor, 3, distances[i++ % 6], 4, out);
        benchmark::DoNotOptimize(out.data());
    }
    note(state);
}

void BM_Ours_StrengthChanges(benchmark::State& state)
{
    cv::setNumThreads(1);
    ImageProcessor processor;
    processor.set_dual_palette(300);
    std::vector<uint8_t> out(size_t(kOutCols) * kOutRows * 3);
    render(processor, 2, 1.0f, 128, out);
    int strength = 0;
    for (auto _ : state) {
        // Steps of 37 modulo 257 run 37, 74, ..., 222, then 259 % 257 = 2; values stay in 0..256
        // and consecutive ones never repeat.
        strength = (strength + 37) % 257;
        render(processor, 2, 1.0f, strength, out);
        benchmark::DoNotOptimize(out.data());
    }
    note(state);
}

void BM_Ours_ModeChanges(benchmark::State& state)
{
    cv::setNumThreads(1);
    ImageProcessor processor;
    processor.set_dual_palette(300);
    std::vector<uint8_t> out(size_t(kOutCols) * kOutRows * 3);
    render(processor, 0, 1.0f, 128, out);
    int mode = 0;
    for (auto _ : state) {
        // Cycles 1, 2, 3, 0 after the opening render in mode 0, so every iteration changes the
        // mode.
        mode = (mode + 1) % 4;
        render(processor, mode, 1.0f, 128, out);
        benchmark::DoNotOptimize(out.data());
    }
    note(state);
}

// OpenCV with the same rectification: both maps once, then per render the
// remap of both pictures (the IR picture already coloured) and the blend.
void BM_OpenCv_RemapBlend(benchmark::State& state)
{
    cv::setNumThreads(1);
    const cali_result_t k = calibration();
    fusion::rectify_geometry_t g {};
    fusion::rectify_geometry(kVlRows, kVlCols, kIrRows, kIrCols, kOutRows, kOutCols, k, 0.2f, 4.0f, g);
    const double disparity = std::round(g.fB / 1.0);
    // Only the visible projection's principal point moves left by the rounded disparity, so the
    // offset between the two pictures is fixed for the whole run.
    const cv::Matx33d P_vl(g.out.f, 0, g.out.cx - disparity, 0, g.out.f, g.out.cy, 0, 0, 1);
    const cv::Matx33d P_ir(g.out.f, 0, g.out.cx, 0, g.out.f, g.out.cy, 0, 0, 1);
    const auto K = [](const fusion::camera_t& c) { return cv::Matx33d(c.f, 0, c.cx, 0, c.f, c.cy, 0, 0, 1); };
    cv::Mat vl_map1, vl_map2, ir_map1, ir_map2;
    // CV_16SC2 gives fixed-point maps, with the interpolation table in map2; only k1 of the
    // distortion is used, and the other coefficients are zero.
    cv::initUndistortRectifyMap(K(g.vl), cv::Vec4d(g.vl.k1, 0, 0, 0), cv::Matx33d(g.vl_rotation), P_vl,
        cv::Size(kOutCols, kOutRows), CV_16SC2, vl_map1, vl_map2);
    cv::initUndistortRectifyMap(K(g.ir), cv::Vec4d(g.ir.k1, 0, 0, 0), cv::Matx33d(g.ir_rotation), P_ir,
        cv::Size(kOutCols, kOutRows), CV_16SC2, ir_map1, ir_map2);
    cv::Mat vl_rgba(kVlRows, kVlCols, CV_8UC4, scene().vl.data());
    cv::Mat vl;
    // Dropping alpha and colouring the infrared picture happen once, outside the loop, so only the
    // two remaps and the blend are timed.
    cv::cvtColor(vl_rgba, vl, cv::COLOR_RGBA2RGB);
    cv::Mat ir_grey(kIrRows, kIrCols, CV_8UC1, scene().ir.data());
    cv::Mat ir;
    cv::applyColorMap(ir_grey, ir, cv::COLORMAP_INFERNO);
    cv::Mat vl_out, ir_out, blended;
    for (auto _ : state) {
        cv::remap(vl, vl_out, vl_map1, vl_map2, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        cv::remap(ir, ir_out, ir_map1, ir_map2, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        // Equal weights of 0.5 with no offset.
        cv::addWeighted(vl_out, 0.5, ir_out, 0.5, 0.0, blended);
        benchmark::DoNotOptimize(blended.data);
    }
    note(state);
}

BENCHMARK(BM_OpenCv_RemapBlend)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ours_DistanceChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ours_StrengthChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ours_ModeChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints each re-render's ratio to the baseline after the runs.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base reporter prints its table first; the times are gathered afterwards.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Keys are full run names, which carry the "/min_time:2.000" suffix added by
            // MinTime(2.0).
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // If the baseline was filtered out, operator[] inserts 0 under this name; base > 0 then
        // suppresses every ratio, and the inserted entry never matches the BM_Ours prefix.
        const double base = times_["BM_OpenCv_RemapBlend/min_time:2.000"];
        for (const auto& [name, t] : times_) {
            // rfind with position 0 is a prefix test.
            if (base > 0 && name.rfind("BM_Ours", 0) == 0) {
                // For example, 30 ms against a 10 ms baseline prints 3.00.
                std::printf("%-40s %.2f x the OpenCV remap and blend\n", name.c_str(), t / base);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // Initialize consumes the benchmark library's own flags from argc and argv before the runs.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
