// The live picture chain, stage by stage and whole, beside the best plain
// OpenCV call for each stage and the composite of those. Before timing, our
// stages are checked to give the same bytes as an exact OpenCV reference
// (sharpness there rebuilt from 64-bit temporaries to match our truncation
// bit for bit), and the honest baseline's departures from ours are measured
// and printed: cv::filter2D rounds where we truncate and filters the outer
// rows and columns, which we keep. Then each runs single-threaded at the
// four frame sizes, and a closing table prints ns a pixel, the ratio
// ours / OpenCV, and the whole chain's ratio to a plain copy of the bytes it
// must read and write.
#include "color_bar.h"
#include "image_processor.h"
#include "isothermcolor.h"
#include "paletteselector.h"

#include "builtin_palette.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct size_t_px
{
    int width;
    int height;
};

const size_t_px kSizes[] = { { 256, 192 }, { 384, 288 }, { 640, 512 }, { 1280, 1024 } };

constexpr unsigned kContrast = 160;
constexpr unsigned kSharpness = 200;
constexpr double kBarLowC = -20.0;
constexpr double kBarHighC = 200.0;
constexpr double kIsoLowC = 20.0;
constexpr double kIsoHighC = 60.0;
constexpr int kPaletteId = 300;

uint16_t raw_of(double celsius)
{
    return static_cast<uint16_t>(std::lround((celsius + 273.15) * 16.0));
}

// A synthetic scene like the simulated camera's: a room near 25 degrees
// with noise, a warm body, a hot spot and a cold patch; the YUYV picture's
// grey follows the temperature.
struct frame_t
{
    int width = 0;
    int height = 0;
    int n = 0;
    std::vector<uint8_t> yuyv;
    std::vector<uint16_t> temp;
};

frame_t make_frame(int width, int height)
{
    frame_t f;
    f.width = width;
    f.height = height;
    f.n = width * height;
    f.yuyv.resize(static_cast<size_t>(2) * f.n);
    f.temp.resize(static_cast<size_t>(f.n));
    uint32_t seed = 12345u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = ((seed >> 24) & 0xFF) / 255.0 - 0.5;
            double t = 25.0 + noise * 0.6;
            const double bx = (x - width * 0.4) / (width * 0.12);
            const double by = (y - height * 0.55) / (height * 0.3);
            if (bx * bx + by * by < 1.0) {
                t = 36.0 + noise * 0.4;
            }
            const double hx = (x - width * 0.8) / (width * 0.03);
            const double hy = (y - height * 0.2) / (height * 0.04);
            if (hx * hx + hy * hy < 1.0) {
                t = 80.0 + noise;
            }
            if (x < width / 8 && y > height * 3 / 4) {
                t = 5.0 + noise * 0.4;
            }
            const int i = y * width + x;
            f.temp[i] = raw_of(t);
            const int grey = static_cast<int>(std::lround(20.0 + (t - 5.0) * 3.0));
            f.yuyv[2 * i] = static_cast<uint8_t>(grey < 0 ? 0 : grey > 255 ? 255 : grey);
            f.yuyv[2 * i + 1] = static_cast<uint8_t>(128 + (x & 7));
        }
    }
    return f;
}

// Our chain in the frame handler's order, over caller-owned buffers.
struct our_chain_t
{
    ImageProcessor processor;
    ColorBar bar;
    IsothermColor iso;
    PaletteSelector selector;
    std::vector<uint8_t> grey, contrasted, stretched, palette, iso_rgb, picture;

    explicit our_chain_t(const frame_t& f)
    {
        processor.set_contrast(kContrast);
        processor.set_sharpness(kSharpness);
        bar.init(f.width, f.height);
        bar.set_span(kBarLowC, kBarHighC);
        bar.set_enable(true);
        iso.init(f.width, f.height);
        iso.set_span(kIsoLowC, kIsoHighC);
        iso.set_enable(true);
        selector.set(kPaletteId);
        grey.resize(f.n);
        contrasted.resize(f.n);
        stretched.resize(f.n);
        palette.resize(3 * static_cast<size_t>(f.n));
        iso_rgb.resize(3 * static_cast<size_t>(f.n));
        picture.resize(3 * static_cast<size_t>(f.n));
    }

    void grey_stage(const frame_t& f) { ImageProcessor::yuyv2y8(f.yuyv.data(), f.n, grey.data()); }
    void contrast_stage(const frame_t& f)
    {
        processor.contrast(grey.data(), contrasted.data(), f.width, f.height);
    }
    void sharpness_stage(const frame_t& f)
    {
        processor.sharpness(contrasted.data(), grey.data(), f.width, f.height);
    }
    void bar_stage(const frame_t& f) { bar.image_colorbar(f.temp.data(), grey.data(), stretched.data()); }
    void palette_stage(const frame_t& f) { selector.apply(stretched.data(), f.n, palette.data()); }
    void iso_stage(const frame_t& f)
    {
        iso.isotherm_color(f.temp.data(), stretched.data(), palette.data(), iso_rgb.data());
    }
    void picture_stage() { std::memcpy(picture.data(), iso_rgb.data(), iso_rgb.size()); }

    void run(const frame_t& f)
    {
        grey_stage(f);
        contrast_stage(f);
        sharpness_stage(f);
        bar_stage(f);
        palette_stage(f);
        iso_stage(f);
        picture_stage();
    }
};

// The same job composed of OpenCV operations.
struct cv_chain_t
{
    cv::Mat yuyv, temp;
    cv::Mat contrast_lut, user_color;
    cv::Mat grey, contrasted, sharpened, stretched, palette, iso_rgb, picture;
    cv::Mat laplace, laplace64, grey64, value64, rounded, rounded64, too_big, sharp32;
    cv::Mat low_mask, high_mask, stretch_lut, grey3, inside, outside;
    cv::Mat sharp_kernel;
    double k = 0.0;
    uint16_t bar_low = 0, bar_high = 0, iso_low = 0, iso_high = 0;
    // The exact reference for the checks, or the honest baseline for timing.
    bool exact = false;

    explicit cv_chain_t(const frame_t& f)
    {
        yuyv = cv::Mat(f.height, f.width, CV_8UC2, const_cast<uint8_t*>(f.yuyv.data()));
        temp = cv::Mat(f.height, f.width, CV_16UC1, const_cast<uint16_t*>(f.temp.data()));
        contrast_lut = cv::Mat(1, 256, CV_8UC1);
        const double ck = kContrast / 128.0;
        for (int y = 0; y < 256; ++y) {
            const int v = static_cast<int>((y - 128) * ck + 128);
            contrast_lut.at<uint8_t>(y) = static_cast<uint8_t>(v <= 0 ? 0 : v > 255 ? 255 : v);
        }
        set_sharpness(kSharpness);
        user_color = cv::Mat(256, 1, CV_8UC3);
        builtin_palettes_init();
        std::memcpy(user_color.data,
            builtin_palette_table.at(PaletteSelector::code_of(kPaletteId).toStdString()), 768);
        bar_low = ColorBar::to_raw(kBarLowC);
        bar_high = ColorBar::to_raw(kBarHighC);
        iso_low = ColorBar::to_raw(kIsoLowC);
        iso_high = ColorBar::to_raw(kIsoHighC);
        stretch_lut = cv::Mat(1, 256, CV_8UC1);
        picture = cv::Mat(f.height, f.width, CV_8UC3);
    }

    void set_sharpness(int s)
    {
        k = s >= 128 ? (std::min(s, 255) - 128) / 128.0 : (std::max(s, 0) - 128) / 128.0 * 0.3;
        const float kf = static_cast<float>(k);
        sharp_kernel = (cv::Mat_<float>(3, 3) << 0, -kf, 0, -kf, 1 + 4 * kf, -kf, 0, -kf, 0);
    }

    void grey_stage() { cv::extractChannel(yuyv, grey, 0); }
    void contrast_stage() { cv::LUT(grey, contrast_lut, contrasted); }

    // filter2D for 4y minus the neighbours, then (S - y) * k + y in double,
    // truncated (round, one down where that went above), saturated to 8 bits;
    // the outer rows and columns keep the source.
    void sharpness_stage(const cv::Mat& src, cv::Mat& dst)
    {
        if (exact) {
            sharpness_exact(src, dst);
            return;
        }
        // The plain call: y + k (4y - neighbours) as one 3 x 3 kernel,
        // straight to 8 bits.
        cv::filter2D(src, dst, CV_8U, sharp_kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    }
    void sharpness_exact(const cv::Mat& src, cv::Mat& dst)
    {
        if (k == 0.0) {
            src.copyTo(dst);
            return;
        }
        static const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 4, -1, 0, -1, 0);
        cv::filter2D(src, laplace, CV_16S, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
        laplace.convertTo(laplace64, CV_64F);
        src.convertTo(grey64, CV_64F);
        cv::addWeighted(laplace64, k, grey64, 1.0, 0.0, value64);
        value64.convertTo(rounded, CV_32S);
        rounded.convertTo(rounded64, CV_64F);
        cv::compare(rounded64, value64, too_big, cv::CMP_GT);
        cv::subtract(rounded, cv::Scalar(1), rounded, too_big);
        rounded.convertTo(dst, CV_8U);
        src.row(0).copyTo(dst.row(0));
        src.row(src.rows - 1).copyTo(dst.row(dst.rows - 1));
        src.col(0).copyTo(dst.col(0));
        src.col(src.cols - 1).copyTo(dst.col(dst.cols - 1));
    }
    void sharpness_stage() { sharpness_stage(contrasted, sharpened); }

    // inRange masks and minMaxLoc find the first coolest and hottest pixel
    // of the span (0xFFFF never counts as coolest, 0 never as hottest); LUT
    // stretches their grey range.
    void bar_stage()
    {
        cv::inRange(temp, cv::Scalar(bar_low), cv::Scalar(0xFFFE), low_mask);
        cv::inRange(temp, cv::Scalar(1), cv::Scalar(bar_high), high_mask);
        double low_t = 0.0;
        double high_t = 0.0;
        cv::Point low_at(-1, -1);
        cv::Point high_at(-1, -1);
        cv::minMaxLoc(temp, &low_t, nullptr, &low_at, nullptr, low_mask);
        cv::minMaxLoc(temp, nullptr, &high_t, nullptr, &high_at, high_mask);
        if (low_at.x < 0 || high_at.x < 0 || !(high_t > low_t)) {
            stretched = cv::Mat::zeros(sharpened.size(), CV_8UC1);
            return;
        }
        const int a = sharpened.at<uint8_t>(low_at);
        const int b = sharpened.at<uint8_t>(high_at);
        const int lo = std::min(a, b);
        const int hi = std::max(a, b) == lo ? lo + 1 : std::max(a, b);
        for (int y = 0; y < 256; ++y) {
            stretch_lut.at<uint8_t>(y) = static_cast<uint8_t>(y > hi ? 255
                    : y < lo                                         ? 0
                                                                     : (y - lo) * 255 / (hi - lo));
        }
        cv::LUT(sharpened, stretch_lut, stretched);
    }
    void palette_stage() { cv::applyColorMap(stretched, palette, user_color); }
    // Grey everywhere, the palette colour where the temperature is inside
    // the span (bounds included).
    void iso_stage()
    {
        cv::cvtColor(stretched, iso_rgb, cv::COLOR_GRAY2RGB);
        cv::inRange(temp, cv::Scalar(iso_low), cv::Scalar(iso_high), inside);
        palette.copyTo(iso_rgb, inside);
    }
    void picture_stage() { iso_rgb.copyTo(picture); }

    void run()
    {
        grey_stage();
        contrast_stage();
        sharpness_stage();
        bar_stage();
        palette_stage();
        iso_stage();
        picture_stage();
    }
};

bool same(const std::vector<uint8_t>& ours, const cv::Mat& theirs, const char* what, const frame_t& f)
{
    const size_t bytes = theirs.total() * theirs.elemSize();
    const bool ok
        = theirs.isContinuous() && bytes == ours.size() && std::memcmp(ours.data(), theirs.data, bytes) == 0;
    if (!ok) {
        std::fprintf(stderr, "MISMATCH %s at %dx%d\n", what, f.width, f.height);
    }
    return ok;
}

// Every stage and the whole chain give the same bytes both ways; sharpness
// also at the ends and the middle of its range.
// Where the honest baseline's plane departs from ours: the largest
// difference of a byte and the share of bytes that differ.
void print_departure(
    const std::vector<uint8_t>& ours, const cv::Mat& theirs, const char* what, const frame_t& f)
{
    int largest = 0;
    size_t differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const int d = std::abs(static_cast<int>(ours[i]) - static_cast<int>(theirs.data[i]));
        largest = std::max(largest, d);
        differing += d != 0 ? 1 : 0;
    }
    std::printf("baseline %-10s %4dx%-4d differs from ours in %6.3f %% of bytes, by at most %d\n", what,
        f.width, f.height, 100.0 * static_cast<double>(differing) / static_cast<double>(ours.size()),
        largest);
}

bool verify(const frame_t& f)
{
    our_chain_t ours(f);
    cv_chain_t honest(f);
    honest.run();
    cv_chain_t theirs(f);
    theirs.exact = true;
    ours.run(f);
    theirs.run();
    bool ok = same(ours.grey, theirs.sharpened, "sharpness", f)
        && same(ours.stretched, theirs.stretched, "colour bar", f)
        && same(ours.palette, theirs.palette, "palette", f)
        && same(ours.iso_rgb, theirs.iso_rgb, "isotherm", f)
        && same(ours.picture, theirs.picture, "whole chain", f)
        && same(ours.contrasted, theirs.contrasted, "contrast", f);
    our_chain_t grey_only(f);
    grey_only.grey_stage(f);
    ok = ok && same(grey_only.grey, theirs.grey, "grey", f);
    for (int s : { 0, 1, 64, 127, 129, 255 }) {
        ours.processor.set_sharpness(static_cast<unsigned>(s));
        theirs.set_sharpness(s);
        ours.sharpness_stage(f);
        theirs.sharpness_stage();
        ok = ok && same(ours.grey, theirs.sharpened, "sharpness sweep", f);
    }
    // The honest sharpness on our own input, and the whole honest chain.
    our_chain_t fresh(f);
    fresh.run(f);
    cv::Mat contrasted(f.height, f.width, CV_8UC1, fresh.contrasted.data());
    cv::Mat sharpened;
    honest.sharpness_stage(contrasted, sharpened);
    print_departure(fresh.grey, sharpened, "sharpness", f);
    print_departure(fresh.picture, honest.picture, "chain", f);
    return ok;
}

enum class impl_e { ours, opencv, floor };

struct meta_t
{
    std::string stage;
    impl_e impl;
    int size_index;
};

std::map<std::string, meta_t>& registry()
{
    static std::map<std::string, meta_t> r;
    return r;
}

std::map<std::string, double>& ns_per_px()
{
    static std::map<std::string, double> r;
    return r;
}

std::string key(const std::string& stage, impl_e impl, int size_index)
{
    return stage + "/" + std::to_string(static_cast<int>(impl)) + "/" + std::to_string(size_index);
}

void set_counters(benchmark::State& state, int n)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
    state.counters["ns_per_px"] = benchmark::Counter(static_cast<double>(n) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Body> void add(const std::string& stage, impl_e impl, int size_index, Body body)
{
    const size_t_px sz = kSizes[size_index];
    const char* impl_name = impl == impl_e::ours ? "ours" : impl == impl_e::opencv ? "opencv" : "copy";
    const std::string name
        = stage + "/" + impl_name + "/" + std::to_string(sz.width) + "x" + std::to_string(sz.height);
    registry()[name] = { stage, impl, size_index };
    benchmark::RegisterBenchmark(name.c_str(), [body, sz](benchmark::State& state) {
        const frame_t f = make_frame(sz.width, sz.height);
        auto ours = std::make_unique<our_chain_t>(f);
        auto theirs = std::make_unique<cv_chain_t>(f);
        ours->run(f); // every stage's input is in place
        theirs->run();
        std::vector<uint8_t> scratch(4 * static_cast<size_t>(f.n));
        for (auto _ : state) {
            body(f, *ours, *theirs, scratch);
            benchmark::ClobberMemory();
        }
        set_counters(state, f.n);
    })->Unit(benchmark::kMicrosecond);
}

using our_t = our_chain_t;
using cv_t = cv_chain_t;
using scratch_t = std::vector<uint8_t>;

void register_all()
{
    for (int s = 0; s < 4; ++s) {
        add("grey", impl_e::ours, s, [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.grey_stage(f); });
        add("grey", impl_e::opencv, s, [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.grey_stage(); });
        add("contrast", impl_e::ours, s,
            [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.contrast_stage(f); });
        add("contrast", impl_e::opencv, s,
            [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.contrast_stage(); });
        add("sharpness", impl_e::ours, s,
            [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.sharpness_stage(f); });
        add("sharpness", impl_e::opencv, s,
            [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.sharpness_stage(); });
        add("colour_bar", impl_e::ours, s,
            [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.bar_stage(f); });
        add("colour_bar", impl_e::opencv, s,
            [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.bar_stage(); });
        add("palette", impl_e::ours, s,
            [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.palette_stage(f); });
        add("palette", impl_e::opencv, s,
            [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.palette_stage(); });
        add("isotherm", impl_e::ours, s,
            [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.iso_stage(f); });
        add("isotherm", impl_e::opencv, s,
            [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.iso_stage(); });
        add("chain", impl_e::ours, s, [](const frame_t& f, our_t& o, cv_t&, scratch_t&) { o.run(f); });
        add("chain", impl_e::opencv, s, [](const frame_t&, our_t&, cv_t& c, scratch_t&) { c.run(); });
        // The memory floor: the chain reads the YUYV picture and the
        // temperature plane (4 bytes a pixel); one plain copy of them.
        add("chain", impl_e::floor, s, [](const frame_t& f, our_t&, cv_t&, scratch_t& out) {
            std::memcpy(out.data(), f.yuyv.data(), f.yuyv.size());
            std::memcpy(out.data() + f.yuyv.size(), f.temp.data(), f.temp.size() * 2);
        });
    }
}

class collecting_reporter_t : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const auto found = registry().find(run.run_name.str());
            if (found == registry().end()) {
                continue;
            }
            const size_t_px sz = kSizes[found->second.size_index];
            // CPU time: single-threaded code on a shared machine, where wall time
            // also counts the waits for a core.
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            ns_per_px()[key(found->second.stage, found->second.impl, found->second.size_index)]
                = seconds * 1e9 / (static_cast<double>(sz.width) * sz.height);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(0); // OpenCV single-threaded, as our chain is
    bool verified = true;
    for (const size_t_px& sz : kSizes) {
        verified = verify(make_frame(sz.width, sz.height)) && verified;
    }
    if (!verified) {
        std::fprintf(stderr, "ours and OpenCV differ: no timing\n");
        return 1;
    }
    std::printf(
        "checked: every stage and the whole chain give the same bytes as the exact OpenCV reference\n");

    register_all();
    benchmark::Initialize(&argc, argv);
    collecting_reporter_t reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf(
        "\n%-11s %-10s %10s %10s %7s %9s\n", "stage", "size", "ours ns/px", "cv ns/px", "ratio", "vs copy");
    bool goal_met = true;
    for (const char* stage :
        { "grey", "contrast", "sharpness", "colour_bar", "palette", "isotherm", "chain" }) {
        for (int s = 0; s < 4; ++s) {
            const auto ours = ns_per_px().find(key(stage, impl_e::ours, s));
            const auto theirs = ns_per_px().find(key(stage, impl_e::opencv, s));
            if (ours == ns_per_px().end() || theirs == ns_per_px().end()) {
                continue;
            }
            const double ratio = ours->second / theirs->second;
            char size_text[32];
            std::snprintf(size_text, sizeof size_text, "%dx%d", kSizes[s].width, kSizes[s].height);
            std::printf(
                "%-11s %-10s %10.3f %10.3f %7.3f", stage, size_text, ours->second, theirs->second, ratio);
            const auto floor = ns_per_px().find(key(stage, impl_e::floor, s));
            if (floor != ns_per_px().end()) {
                std::printf(" %9.3f", ours->second / floor->second);
            }
            goal_met = goal_met && ratio <= (std::string(stage) == "chain" ? 0.8 : 1.0);
            std::printf("\n");
        }
    }
    std::printf("\nwhole chain within 0.8 x and every stage within 1.0 x of OpenCV at every size: %s\n",
        goal_met ? "yes" : "NO");
    return 0;
}
