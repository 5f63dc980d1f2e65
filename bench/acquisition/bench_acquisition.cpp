// Transfer's frame read without the camera's pacing: one raw frame split into
// the picture and the Y14 temperature plane, beside a memcpy of the same
// bytes into the same two buffers. Goal: within 1.8 times the copy's CPU
// time; the closing table gives the ratio per size (medians when run with
// --benchmark_repetitions; --benchmark_enable_random_interleaving spreads a
// shared machine's load over both).

#include "transfer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Frame holds one raw frame and the two buffers it is split into, with 2 bytes per pixel for each
// half, the picture first. At 256×192 that is 49152 pixels, 98304 bytes per half and a raw buffer
// of 196608 bytes. The initialisers rely on pixels and the sizes being declared before the
// vectors.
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
            // Fills the raw frame with a byte pattern that changes from byte to byte, so the
            // split-versus-copy check compares varied values rather than zeros.
            raw[i] = static_cast<uint8_t>(i * 131 + 7);
        }
    }
    uint32_t pixels;
    uint32_t image_size;
    uint32_t temp_size;
    std::vector<uint8_t> raw;
    std::vector<uint8_t> image;
    // temp holds one 16-bit value per pixel, so its byte size is exactly temp_size and the second
    // memcpy in copy_frame fills it completely.
    std::vector<uint16_t> temp;
};

void copy_frame(Frame& f)
{
    std::memcpy(f.image.data(), f.raw.data(), f.image_size);
    // The temperature half is copied unchanged, so copied.temp holds the raw 16-bit values that
    // same_result divides by 4.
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
        // Integer division: a copied value of 1003 must come out of the split as 250.
        if (split.temp[i] != copied.temp[i] / 4) {
            return false;
        }
    }
    return true;
}

void report(benchmark::State& state, const Frame& f)
{
    // Items count pixels and bytes count both halves written, so the console's rates compare the
    // two benchmarks on the same amount of work.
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
        // Nothing reads the buffers inside the loop, so these calls stop the compiler from
        // treating the writes as dead and dropping them.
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
    // Width and height reach the benchmark as range(0) and range(1), which gives run names such as
    // "BM_frame_split/256/192". The closing table looks runs up by those names.
    b->Args({ 256, 192 })->Args({ 384, 288 })->Args({ 640, 512 })->Args({ 1280, 1024 });
}

BENCHMARK(BM_frame_split)->Apply(sizes);
BENCHMARK(BM_memcpy)->Apply(sizes);

std::map<std::string, std::vector<double>>& cpu_ns()
{
    // Filled by the reporter while the benchmarks run and read only after they finish. Each
    // repetition of a run appends one value.
    static std::map<std::string, std::vector<double>> r;
    return r;
}

// The median of a benchmark's repetitions (one value without them).
double median_of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // An odd count takes the middle value; an even count averages the two middle values, so {3, 5,
    // 8, 10} gives 6.5. Entries exist only after a push_back, so v is never empty here.
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Keeps each run's CPU time per iteration for the closing ratios.
class cpu_reporter_t : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median) and failed or empty runs are left out.
            // cpu_accumulated_time is in seconds over all iterations, so 0.09 s over 100000
            // iterations gives 900 ns.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                cpu_ns()[run.run_name.str()].push_back(
                    run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The split is checked against the copy at every benchmarked size before any timing. A
    // disagreement ends the program with a failure and no table.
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
    cpu_reporter_t reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%-10s %14s %14s %8s\n", "size", "split cpu ns", "memcpy cpu ns", "ratio");
    for (const char* size : { "256/192", "384/288", "640/512", "1280/1024" }) {
        const auto split = cpu_ns().find(std::string("BM_frame_split/") + size);
        const auto copy = cpu_ns().find(std::string("BM_memcpy/") + size);
        // A size is left out of the table when either of its runs was filtered out or failed.
        if (split != cpu_ns().end() && copy != cpu_ns().end()) {
            const double a = median_of(split->second);
            const double b = median_of(copy->second);
            // The ratio a/b is the figure held against the 1.8 goal: 900 ns for the split against
            // 600 ns for memcpy prints 1.500.
            std::printf("%-10s %14.0f %14.0f %8.3f\n", size, a, b, a / b);
        }
    }
    return EXIT_SUCCESS;
}
