// The hub's frame handler as the frame thread drives it: a simulated camera
// streams at each of the four sizes, the frame thread reads one frame and is
// stopped, and the handler then runs again and again on that frame pair,
// with everything it does per frame (working planes, the picture, the
// hand-over to the display object, the temperature copy, the statistics
// every twentieth frame). Beside it, the same stages called directly over
// buffers allocated once: the picture-chain cost the handler should stay
// close to. Both are checked to give the same picture before timing.
#include "centermodule.h"
#include "color_bar.h"
#include "image_processor.h"
#include "imageprovider.h"
#include "isothermcolor.h"
#include "paletteselector.h"
#include "showimage.h"
#include "simcontrol.h"
#include "testworkdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct frame_size_t
{
    int width;
    int height;
};

const frame_size_t kSizes[] = { { 256, 192 }, { 384, 288 }, { 640, 512 }, { 1280, 1024 } };

// The same settings reach the hub through its UI commands and the direct chain through its
// setters, which lets both produce the same picture.
constexpr int kContrast = 160;
constexpr int kSharpness = 200;
constexpr double kBarLowC = -20.0;
constexpr double kBarHighC = 200.0;
constexpr double kIsoLowC = 20.0;
constexpr double kIsoHighC = 60.0;
constexpr int kPalette = 300;

// Discards every Qt message. main installs it unless BENCH_VERBOSE is set.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

// A hub streaming the simulated camera at one size, its frame thread stopped
// after one frame; the handler can then be called on that frame.
struct streaming_hub_t
{
    std::unique_ptr<CenterModule> hub;
    // These point to the last frame pair the frame thread announced. They are read only after that
    // thread has stopped.
    uint8_t* image = nullptr;
    uint8_t* temp = nullptr;
    int width = 0;
    int height = 0;

    bool start(frame_size_t size, bool stages_on)
    {
        width = size.width;
        height = size.height;
        // A module of a product type that streams this size: with a
        // temperature half where one exists (none at 1280 x 1024, where the
        // colour bar and the isotherm have no plane to work from).
        const char* chip_sub = width == 256 ? "0x2A" : width == 384 ? "0x31" : width == 640 ? "0x61" : "0xC3";
        const bool has_temp = width != 1280;
        const QByteArray plain
            = "YUYV " + QByteArray::number(width) + "x" + QByteArray::number(height) + "@25";
        // The temperature stream is declared at twice the height, holding both halves: at 256 wide
        // it reads "YUYV 256x384@25 temp".
        const QByteArray with_temp
            = "; YUYV " + QByteArray::number(width) + "x" + QByteArray::number(2 * height) + "@25 temp";
        const QByteArray ini = QByteArray("[module0]\nvid=0x0BDA\npid=0x5830\nname=Bench\nchip_sub=")
            + chip_sub + "\nstreams=" + plain + (has_temp ? with_temp : QByteArray()) + "\n";
        if (!SimControl::load_both(ini)) {
            std::fprintf(stderr, "the simulated camera refused the scenario\n");
            return false;
        }
        hub = std::make_unique<CenterModule>();
        Transfer& transfer = hub->transfer();
        // The steps run in order and stop at the first failure. Stream 1, the temperature stream,
        // is selected only where the scenario declares one.
        if (transfer.scan() < 1 || !transfer.open(0) || (has_temp && !transfer.stream_index_set(1))
            || !transfer.stream_start()) {
            std::fprintf(stderr, "the simulated camera did not open\n");
            return false;
        }
        // These are atomic because the DirectConnection runs the lambda on the emitting thread,
        // while this thread polls them.
        std::atomic<uint8_t*> got_image { nullptr };
        std::atomic<uint8_t*> got_temp { nullptr };
        const QMetaObject::Connection seen = QObject::connect(
            &hub->frame_thread(), &PollingFrameThread::sig_one_frame_got, &hub->frame_thread(),
            [&](uint8_t* i, uint8_t* t) {
                // temp is stored before image, so once the poll sees a non-null image, the
                // matching temp pointer is already visible to it.
                got_temp = t;
                got_image = i;
            },
            Qt::DirectConnection);
        hub->preview_start();
        if (stages_on) {
            UiInteration* ui = hub->get_ui_interation();
            ui->slot_from_ui(UiInteration::UI_IM_CONTRAST_SET, kContrast);
            ui->slot_from_ui(UiInteration::UI_IM_SHARPNESS_SET, kSharpness);
            ui->slot_from_ui(
                UiInteration::UI_CMD_SIG_SET_COLOR_BAR_SPAN, QVariantList { kBarLowC, kBarHighC });
            ui->slot_from_ui(UiInteration::UI_CMD_SIG_ENABLE_COLOR_BAR, true);
            ui->slot_from_ui(
                UiInteration::UI_CMD_SIG_SET_ISO_COLOR_SPAN, QVariantList { kIsoLowC, kIsoHighC });
            ui->slot_from_ui(UiInteration::UI_CMD_SIG_ENABLE_ISO_COLOR, true);
            ui->slot_from_ui(UiInteration::UI_CMD_SIG_SET_PALETTE, kPalette);
        }
        QElapsedTimer waited;
        waited.start();
        // Polls every 5 ms for up to 5 s. On timeout image stays null and start returns false.
        while (got_image.load() == nullptr && waited.elapsed() < 5000) {
            QThread::msleep(5);
        }
        PollingFrameThread& thread = hub->frame_thread();
        // Stopping the frame thread before timing keeps new frames from arriving, so the handler
        // is then driven only from this thread on one fixed pair.
        thread.set_running(false);
        thread.quit();
        thread.wait();
        QObject::disconnect(seen);
        // Notifications queued meanwhile are taken now, before timing.
        QCoreApplication::processEvents();
        image = got_image.load();
        temp = got_temp.load();
        // The newest pair is the one recorded last: the handler takes it.
        return image != nullptr && thread.take_frame(image);
    }

    QImage shown() const
    {
        return hub->display_image()->provider()->requestImage(QString(), nullptr, QSize());
    }
};

// The same stages over buffers allocated once, ending in a picture copy.
struct direct_chain_t
{
    ImageProcessor processor;
    ColorBar bar;
    IsothermColor iso;
    PaletteSelector selector;
    // grey is used twice: yuyv2y8 writes into it, and sharpness writes its result back into it
    // from contrasted.
    std::vector<uint8_t> grey, contrasted, stretched, palette, picture;
    int width = 0;
    int height = 0;
    size_t n = 0;

    direct_chain_t(int w, int h, bool stages_on)
        : width(w)
        , height(h)
        , n(static_cast<size_t>(w) * h)
    {
        bar.init(w, h);
        iso.init(w, h);
        selector.set(kPalette);
        if (stages_on) {
            processor.set_contrast(kContrast);
            processor.set_sharpness(kSharpness);
            bar.set_span(kBarLowC, kBarHighC);
            bar.set_enable(true);
            iso.set_span(kIsoLowC, kIsoHighC);
            iso.set_enable(true);
        }
        grey.resize(n);
        contrasted.resize(n);
        stretched.resize(n);
        // The palette and picture buffers have 3 bytes per pixel, matching the width × 3 bytes per
        // row compared against the shown picture.
        palette.resize(3 * n);
        picture.resize(3 * n);
    }

    size_t temp_count = 0; // values of the plane the source delivers

    void run(const uint8_t* yuyv, const uint16_t* temp)
    {
        ImageProcessor::yuyv2y8(yuyv, static_cast<int>(n), grey.data());
        processor.contrast(grey.data(), contrasted.data(), width, height);
        processor.sharpness(contrasted.data(), grey.data(), width, height);
        // The colour bar reads the temperature plane and the sharpened grey into stretched. The
        // palette maps stretched to colour, and the isotherm combines all three into the final
        // picture.
        bar.image_colorbar(temp, temp_count, grey.data(), stretched.data());
        selector.apply(stretched.data(), static_cast<int>(n), palette.data());
        iso.isotherm_color(temp, temp_count, stretched.data(), palette.data(), picture.data());
    }
};

// Keyed by benchmark name. A later repetition overwrites an earlier one, so only the last run of
// each name is kept.
std::map<std::string, double>& seconds_per_frame()
{
    static std::map<std::string, double> r;
    return r;
}

void count(benchmark::State& state, frame_size_t size)
{
    const double n = static_cast<double>(size.width) * size.height;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
    // An iteration-invariant rate multiplies n by the iterations and divides by the time, giving
    // pixels per second.
    state.counters["px_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}

// Any handler mismatch sets this flag, which turns the closing verdict to NO and the exit code to
// 1.
bool g_mismatch = false;

void handler(benchmark::State& state, int size_index, bool on)
{
    const frame_size_t size = kSizes[size_index];
    streaming_hub_t hub;
    if (!hub.start(size, on)) {
        state.SkipWithError("the simulated camera did not stream");
        return;
    }
    // The picture it shows is the chain's picture.
    hub.hub->get_frame(hub.image, hub.temp);
    direct_chain_t chain(size.width, size.height, on);
    // temp_frame_size is in bytes, so halving it gives the count of 16-bit values.
    chain.temp_count = static_cast<size_t>(hub.hub->transfer().temp_frame_size()) / 2;
    chain.run(hub.image, reinterpret_cast<const uint16_t*>(hub.temp));
    const QImage shown = hub.shown();
    // The rows are compared one at a time over width × 3 bytes, because a QImage row can be padded
    // beyond its pixel bytes.
    bool same = shown.width() == size.width && shown.height() == size.height;
    for (int y = 0; same && y < size.height; ++y) {
        same = std::memcmp(shown.constScanLine(y),
                   chain.picture.data() + static_cast<size_t>(y) * size.width * 3,
                   static_cast<size_t>(size.width) * 3)
            == 0;
    }
    if (!same) {
        std::fprintf(stderr, "MISMATCH handler and chain at %dx%d\n", size.width, size.height);
        g_mismatch = true;
        state.SkipWithError("handler and chain differ");
        return;
    }
    // Only the handler is timed, called again and again on the same frame pair.
    for (auto _ : state) {
        hub.hub->get_frame(hub.image, hub.temp);
    }
    count(state, size);
}

void chain(benchmark::State& state, int size_index, bool on)
{
    const frame_size_t size = kSizes[size_index];
    streaming_hub_t hub;
    if (!hub.start(size, on)) {
        state.SkipWithError("the simulated camera did not stream");
        return;
    }
    direct_chain_t direct(size.width, size.height, on);
    direct.temp_count = static_cast<size_t>(hub.hub->transfer().temp_frame_size()) / 2;
    for (auto _ : state) {
        direct.run(hub.image, reinterpret_cast<const uint16_t*>(hub.temp));
        // Makes the chain's buffer writes count as observed, so they cannot be optimised away.
        benchmark::ClobberMemory();
    }
    count(state, size);
}

class collecting_reporter_t : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                // CPU seconds per frame. The table prints them multiplied by 1e6, in microseconds.
                seconds_per_frame()[run.run_name.str()] = run.cpu_accumulated_time / run.iterations;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string name(const char* what, bool on, int size_index)
{
    // Names such as "handler/stages_on/256x192" serve as both the registered benchmark name and
    // the key for the closing table.
    return std::string(what) + (on ? "/stages_on/" : "/stages_off/")
        + std::to_string(kSizes[size_index].width) + "x" + std::to_string(kSizes[size_index].height);
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform when none is set, so no display is needed. An explicit
    // setting is kept.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("BENCH_VERBOSE")) {
        qInstallMessageHandler(quiet);
    }
    const auto workdir = thermiqa_test::enter_temp_workdir();

    for (int s = 0; s < 4; ++s) {
        for (bool on : { false, true }) {
            benchmark::RegisterBenchmark(name("handler", on, s).c_str(), handler, s, on)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(name("chain", on, s).c_str(), chain, s, on)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    collecting_reporter_t reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-10s %-7s %12s %12s %8s\n", "size", "stages", "handler us", "chain us", "ratio");
    bool met = !g_mismatch;
    for (int s = 0; s < 4; ++s) {
        for (bool on : { false, true }) {
            const auto h = seconds_per_frame().find(name("handler", on, s));
            const auto c = seconds_per_frame().find(name("chain", on, s));
            // Pairs that were filtered out or failed are left out of the table and of the verdict.
            if (h == seconds_per_frame().end() || c == seconds_per_frame().end()) {
                continue;
            }
            const double ratio = h->second / c->second;
            std::printf("%4dx%-5d %-7s %12.1f %12.1f %8.3f\n", kSizes[s].width, kSizes[s].height,
                on ? "on" : "off", h->second * 1e6, c->second * 1e6, ratio);
            // Only the stages-on rows count toward the 1.3 goal. The stages-off rows are printed
            // for comparison only.
            met = met && (!on || ratio <= 1.3);
        }
    }
    std::printf(
        "\nhandler within 1.3 x the chain with all stages on, at every size: %s\n", met ? "yes" : "NO");
    // The exit code reflects only a picture mismatch. A missed ratio goal is reported but still
    // exits with 0.
    return g_mismatch ? 1 : 0;
}
