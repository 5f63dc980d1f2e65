// Transfer's frame read without the camera's pacing: one raw frame split into
// the picture and the Y14 temperature plane, beside a memcpy of the same
// bytes into the same two buffers. Goal: within twice the copy.

#include "transfer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Frame
{
    explicit Frame(int64_t width, int64_t height)
        : pixels(static_cast<uint32_t>(width * height))
        , image_size(pixels * 2)
        , temp_size(pixels * 2)
        , raw(image_size + temp_size)
        , image(image_size)
        , temp(pixels)
    {
        for (size_t i = 0; i < raw.size(); ++i) {
            raw[i] = static_cast<uint8_t>(i * 131 + 7);
        }
    }
    uint32_t pixels;
    uint32_t image_size;
    uint32_t temp_size;
    std::vector<uint8_t> raw;
    std::vector<uint8_t> image;
    std::vector<uint16_t> temp;
};

void copy_frame(Frame& f)
{
    std::memcpy(f.image.data(), f.raw.data(), f.image_size);
    std::memcpy(f.temp.data(), f.raw.data() + f.image_size, f.temp_size);
}

void split_frame(Frame& f)
{
    Transfer::frame_split(f.raw.data(), f.image_size, f.temp_size, f.pixels, f.image.data(), f.temp.data());
}

// The split gives the copied picture and a quarter of each copied value.
bool same_result(int64_t width, int64_t height)
{
    Frame copied(width, height);
    Frame split(width, height);
    copy_frame(copied);
    split_frame(split);
    if (copied.image != split.image) {
        return false;
    }
    for (uint32_t i = 0; i < copied.pixels; ++i) {
        if (split.temp[i] != copied.temp[i] / 4) {
            return false;
        }
    }
    return true;
}

void report(benchmark::State& state, const Frame& f)
{
    state.SetItemsProcessed(state.iterations() * f.pixels);
    state.SetBytesProcessed(state.iterations() * (f.image_size + f.temp_size));
    state.counters["pixels/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()) * f.pixels, benchmark::Counter::kIsRate);
}

void BM_frame_split(benchmark::State& state)
{
    Frame f(state.range(0), state.range(1));
    for (auto _ : state) {
        split_frame(f);
        benchmark::DoNotOptimize(f.image.data());
        benchmark::DoNotOptimize(f.temp.data());
        benchmark::ClobberMemory();
    }
    report(state, f);
}

void BM_memcpy(benchmark::State& state)
{
    Frame f(state.range(0), state.range(1));
    for (auto _ : state) {
        copy_frame(f);
        benchmark::DoNotOptimize(f.image.data());
        benchmark::DoNotOptimize(f.temp.data());
        benchmark::ClobberMemory();
    }
    report(state, f);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({ 256, 192 })->Args({ 384, 288 })->Args({ 640, 512 })->Args({ 1280, 1024 });
}

BENCHMARK(BM_frame_split)->Apply(sizes);
BENCHMARK(BM_memcpy)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    const int64_t checks[][2] = { { 256, 192 }, { 384, 288 }, { 640, 512 }, { 1280, 1024 } };
    for (const auto& size : checks) {
        if (!same_result(size[0], size[1])) {
            std::fprintf(stderr, "frame split and copy disagree at %lldx%lld\n",
                static_cast<long long>(size[0]), static_cast<long long>(size[1]));
            return EXIT_FAILURE;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
