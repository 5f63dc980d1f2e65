// Snapshot writing and reading beside libjpeg-turbo's plain encode and
// decode of the same picture. Writing: the packer fills its blocks from the
// frame, packs the record into the JPEG of the display grab and the file is
// written. Reading: the unpacker reads the file into a record.

#include "capture.h"
#include "logger.h"
#include "tjpegpacker.h"
#include "tjpegunpacker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Scene
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // the display grab
    std::vector<uint8_t> jpeg; // its plain JPEG, quality 100
    std::vector<uint16_t> temp; // the temperature plane
    std::vector<uint8_t> grey; // the grey plane, declared twice its size
    std::vector<uint8_t> packed; // the radiometric file
    QString path;
    bool checked = false;
};

std::unique_ptr<QTemporaryDir> g_dir;

std::vector<uint8_t> encode(const std::vector<uint8_t>& rgb, int w, int h)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long out_size = 0;
    jpeg_mem_dest(&c, &out, &out_size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(c.next_scanline) * size_t(w) * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> bytes(out, out + out_size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

std::vector<uint8_t> decode(const std::vector<uint8_t>& bytes)
{
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    std::vector<uint8_t> rgb(size_t(d.output_width) * d.output_height * 3);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = rgb.data() + size_t(d.output_scanline) * d.output_width * 3;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return rgb;
}

bool write_bytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

std::vector<uint8_t> read_bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray all = f.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
}

// What the hub sets for every snapshot, then the frame's blocks.
void fill_packer(TjpegPacker& p, const Scene& s)
{
    p.set_image_org_type(TjpegPacker::IR_AND_TEMP);
    p.set_data_info(
        1, reinterpret_cast<const uint8_t*>(s.temp.data()), s.width, s.height, s.temp.size() * 2, 8, 16);
    p.set_image_cur_color(300);
    p.set_data_info(0, s.grey.data(), s.width, s.height, s.grey.size(), 5, 8);
    static const std::vector<uint16_t> dist(3584, 0);
    static const std::vector<uint16_t> nuc(32768, 0);
    p.set_factory_temp_params(0, 0, 273, 273, 0);
    p.set_factory_coefficients(790, -4444, 6, -2222);
    p.set_factory_nuc_table("0.1.0.1", dist.data(), nuc.data(), 19, 125, 114);
    p.set_factory_status(0, 0, 1, 1);
    p.clear_temp_measure_shape_info();
    p.insert_temp_measure_shape_info(1, s.width / 2, s.height / 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "P1");
    p.insert_temp_measure_shape_info(3, 10, 10, 60, 50, 0, 0, 0, 0, 0, 0, 0, 0, "R1");
    p.set_user_param(26.0f, 6.0f, 0.95f, 0.5f, 25.0f);
    p.set_user_temp_flags(0, 1, 1, 0);
    static const uint8_t correction[216] = { 0 };
    p.set_mix_param(3, 1.0f, 1.0f, correction, 216);
    p.set_ir_camera_info("halvorn", "Vorn5", "PN", "SN", "FW", 1.1f, 3.2f);
}

// One scene per size, checked once: the packed file decodes to the plain
// picture's pixels and unpacks to the frame's temperature plane.
Scene& scene(int w, int h, benchmark::State& state)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    Scene& s = scenes[{ w, h }];
    if (s.checked) {
        return s;
    }
    s.width = w;
    s.height = h;
    s.rgb.resize(size_t(w) * h * 3);
    s.temp.resize(size_t(w) * h);
    s.grey.assign(size_t(w) * h * 2, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const int dx = x - w / 2;
            const int dy = y - h / 3;
            const bool body = dx * dx + dy * dy < (h / 4) * (h / 4);
            const uint16_t t = static_cast<uint16_t>((body ? 4956 : 4771) + ((x * 7 + y * 3) & 15));
            s.temp[i] = t;
            const uint8_t g = static_cast<uint8_t>((t - 4700) & 0xFF);
            s.grey[i] = g;
            s.rgb[i * 3] = g;
            s.rgb[i * 3 + 1] = static_cast<uint8_t>(g / 2 + (x & 31));
            s.rgb[i * 3 + 2] = static_cast<uint8_t>(255 - g);
        }
    }
    s.jpeg = encode(s.rgb, w, h);
    s.path = g_dir->filePath(QStringLiteral("Cap_%1x%2.jpg").arg(w).arg(h));
    TjpegPacker packer;
    fill_packer(packer, s);
    if (!write_bytes(s.path, s.jpeg) || packer.pack(s.path) != 0) {
        state.SkipWithError("packing failed");
        return s;
    }
    s.packed = read_bytes(s.path);
    if (decode(s.packed) != decode(s.jpeg)) {
        state.SkipWithError("the packed file decodes to another picture");
        return s;
    }
    TjpegUnpacker unpacker;
    Tjpeg_AllData_t r;
    std::memset(&r, 0, sizeof(r));
    const bool same = unpacker.unpack_file(s.path, &r) == 0 && r.temp.data_size == s.temp.size() * 2
        && std::memcmp(r.temp_data, s.temp.data(), s.temp.size() * 2) == 0;
    unpacker.unpack_release(&r);
    if (!same) {
        state.SkipWithError("the packed file unpacks to another temperature plane");
        return s;
    }
    s.checked = true;
    return s;
}

void pixels_rate(benchmark::State& state, const Scene& s)
{
    state.counters["pixels"]
        = benchmark::Counter(double(s.width) * s.height, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainEncode(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    for (auto _ : state) {
        std::vector<uint8_t> out = encode(s.rgb, s.width, s.height);
        benchmark::DoNotOptimize(out.data());
    }
    pixels_rate(state, s);
}

void BM_SnapshotPack(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    TjpegPacker packer;
    for (auto _ : state) {
        state.PauseTiming();
        write_bytes(s.path, s.jpeg); // the grab's plain JPEG, as the snapshot taker saved it
        state.ResumeTiming();
        fill_packer(packer, s);
        if (packer.pack(s.path) != 0) {
            state.SkipWithError("pack failed");
            break;
        }
        packer.release_data();
    }
    pixels_rate(state, s);
}

// The whole snapshot as the hub takes it: the hub fills the packer from the
// frame, the snapshot taker encodes the grab as a JPEG (quality 100) in
// memory, has the packer pack the frame's record into it and writes the
// file once, durably (an unnamed file synced, then linked to its album
// name). The album exists, as it does after the first snapshot; each
// snapshot is removed outside the timing. Its CPU time is set against the
// plain in-memory encode.
void BM_SnapshotWithFile(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    const QString album = g_dir->filePath(QStringLiteral("album"));
    Capture capture;
    capture.set_path(album);
    capture.set_count(1);
    const QImage grab(s.rgb.data(), s.width, s.height, s.width * 3, QImage::Format_RGB888);
    capture.set_image(grab);
    TjpegPacker packer;
    for (auto _ : state) {
        capture.set_capture(true);
        fill_packer(packer, s);
        if (!capture.capture(packer)) {
            state.SkipWithError("snapshot failed");
            break;
        }
        state.PauseTiming();
        QFile::remove(capture.last_file());
        state.ResumeTiming();
    }
    pixels_rate(state, s);
}

// The snapshot's steps one by one, to show where its time goes: the
// program's own JPEG encode of the grab, the hub's fill of the packer with
// the pack into that JPEG in memory, and the durable write of the packed
// file alone (the file system's share, whatever writes it).
void BM_SnapshotEncode(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    const QImage grab = QImage(s.rgb.data(), s.width, s.height, s.width * 3, QImage::Format_RGB888).copy();
    QString error;
    for (auto _ : state) {
        QByteArray jpeg;
        if (!Capture::encode_jpeg(grab, &jpeg, &error)) {
            state.SkipWithError("encode failed");
            break;
        }
        benchmark::DoNotOptimize(jpeg.data());
    }
    pixels_rate(state, s);
}

void BM_SnapshotPackInMemory(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    const QByteArray jpeg(reinterpret_cast<const char*>(s.jpeg.data()), int(s.jpeg.size()));
    TjpegPacker packer;
    for (auto _ : state) {
        fill_packer(packer, s);
        QByteArray packed;
        if (packer.pack_jpeg(jpeg, &packed) != 0) {
            state.SkipWithError("pack failed");
            break;
        }
        packer.release_data();
        benchmark::DoNotOptimize(packed.data());
    }
    pixels_rate(state, s);
}

void BM_DurableWrite(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    const QByteArray bytes(reinterpret_cast<const char*>(s.packed.data()), int(s.packed.size()));
    const QString path = g_dir->filePath(QStringLiteral("written.jpg"));
    QString error;
    for (auto _ : state) {
        if (!Capture::write_new_file(path, bytes, &error)) {
            state.SkipWithError("write failed");
            break;
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    pixels_rate(state, s);
}

// The coder's share of the pack: the record into the JPEG in memory, no
// file work.
void BM_CoderPackInMemory(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    TjpegUnpacker unpacker;
    Tjpeg_AllData_t r;
    std::memset(&r, 0, sizeof(r));
    if (unpacker.unpack_data(s.packed.data(), s.packed.size(), &r) != 0) {
        state.SkipWithError("unpack failed");
        return;
    }
    File_Info_t in;
    std::memset(&in, 0, sizeof(in));
    in.data = s.jpeg.data();
    in.length = static_cast<uint32_t>(s.jpeg.size());
    std::vector<uint8_t> out(s.packed.size());
    for (auto _ : state) {
        uint32_t size = 0;
        if (tjpeg_coder_get_pack_size(&r, &in, &size) != TJPEG_OK || size != out.size()
            || tjpeg_coder_pack(&r, &in, out.data(), size) != TJPEG_OK) {
            state.SkipWithError("pack failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    unpacker.unpack_release(&r);
    pixels_rate(state, s);
}

void BM_PlainDecode(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    for (auto _ : state) {
        std::vector<uint8_t> rgb = decode(s.packed);
        benchmark::DoNotOptimize(rgb.data());
    }
    pixels_rate(state, s);
}

void BM_Unpack(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)), int(state.range(1)), state);
    write_bytes(s.path, s.packed);
    TjpegUnpacker unpacker;
    Tjpeg_AllData_t r;
    std::memset(&r, 0, sizeof(r));
    for (auto _ : state) {
        if (unpacker.unpack_file(s.path, &r) != 0) {
            state.SkipWithError("unpack failed");
            break;
        }
    }
    unpacker.unpack_release(&r);
    pixels_rate(state, s);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({ 256, 192 })
        ->Args({ 384, 288 })
        ->Args({ 640, 512 })
        ->Args({ 1280, 1024 })
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PlainEncode)->Apply(sizes);
BENCHMARK(BM_SnapshotPack)->Apply(sizes);
BENCHMARK(BM_SnapshotWithFile)->Apply(sizes);
BENCHMARK(BM_SnapshotEncode)->Apply(sizes);
BENCHMARK(BM_SnapshotPackInMemory)->Apply(sizes);
BENCHMARK(BM_DurableWrite)->Apply(sizes);
BENCHMARK(BM_CoderPackInMemory)->Apply(sizes);
BENCHMARK(BM_PlainDecode)->Apply(sizes);
BENCHMARK(BM_Unpack)->Apply(sizes);

void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

std::map<std::string, std::vector<double>>& cpu_us()
{
    static std::map<std::string, std::vector<double>> r;
    return r;
}

// The median of a benchmark's repetitions (one value without them).
double median_of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Keeps each run's CPU time per iteration for the closing ratios.
class cpu_reporter_t : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                cpu_us()[run.run_name.str()].push_back(
                    run.cpu_accumulated_time * 1e6 / static_cast<double>(run.iterations));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    Logger::instance().set_level(6);
    g_dir = std::make_unique<QTemporaryDir>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    cpu_reporter_t reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // CPU time in microseconds (medians when run with repetitions): the
    // snapshot, the plain encode, their ratio, then the snapshot's steps.
    std::printf("\n%-10s %10s %10s %7s | %10s %10s %10s\n", "size", "snapshot", "plain enc", "ratio",
        "encode", "fill+pack", "dur. write");
    const auto cpu = [](const char* name, const char* size) {
        const auto it = cpu_us().find(std::string(name) + "/" + size);
        return it == cpu_us().end() ? 0.0 : median_of(it->second);
    };
    for (const char* size : { "256/192", "384/288", "640/512", "1280/1024" }) {
        const double snap = cpu("BM_SnapshotWithFile", size);
        const double plain = cpu("BM_PlainEncode", size);
        if (snap > 0 && plain > 0) {
            std::printf("%-10s %10.1f %10.1f %7.3f | %10.1f %10.1f %10.1f\n", size, snap, plain, snap / plain,
                cpu("BM_SnapshotEncode", size), cpu("BM_SnapshotPackInMemory", size),
                cpu("BM_DurableWrite", size));
        }
    }
    g_dir.reset();
    return 0;
}
