/*
 * Simulates a thermal camera module inside the process: one process-wide Simulator, loaded from an
 * INI scenario or from built-in defaults, answers list, info, stream, register and command calls
 * against its modules' state under one mutex. A stream begins with stream_start, which checks the
 * requested size, rate and byte count against the module's formats and prerenders the still scene.
 * frame_get then paces frames by the wall clock, draws a moving warm disc and a frame counter, and
 * honours injected faults, until stream_close ends the stream. Any entry point can be delayed or
 * forced to a status through enter, and register writes, reads and command writes are recorded for
 * the inspection accessors.
 */
#include "simulator.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Status codes of the simulated module.
constexpr int kBadArgument = -1;
constexpr int kNoModule = -2;
constexpr int kFrameFailed = -3;
constexpr int kDeviceGone = -4;
constexpr int kNoSuchFormat = -5;
constexpr int kWrongFrameBytes = -6;
constexpr int kTimeout = -7;
constexpr int kAlreadyStreaming = -8;

// What a module can have: frame periods of a millisecond or more, sides of
// at most 8,192 pixels, reads that give up within a minute.
constexpr uint32_t kMaxRate = 1000;
constexpr uint32_t kMaxSide = 8192;
constexpr uint32_t kMaxReadTimeoutMs = 60000;

// Scene temperatures in Y14 (sixteenths of a kelvin).
constexpr uint16_t kRoomLowY14 = 4754; // 24 °C at the left edge, 26 °C at the right
// 32 sixteenths of a kelvin is 2 K, the span from 24 °C at the left edge to 26 °C at the right,
// added in proportion to the column.
constexpr uint16_t kRoomSpanY14 = 32;
constexpr uint16_t kBodyY14 = 4946; // 36 °C
constexpr uint16_t kHotY14 = 5650; // 80 °C
constexpr uint16_t kColdY14 = 4450; // 5 °C
// 273.15 K in sixteenths, rounded down; grey_of measures from here.
constexpr uint16_t kZeroCelsiusY14 = 4370;

// Strips spaces, tabs and line ends from both ends; a string made only of those gives an empty
// string, which callers treat as missing.
std::string trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) {
        return std::string();
    }
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// What the module tells about its scenario goes to the standard error, as
// the maker's libraries write their own messages.
void sim_log(const std::string& text)
{
    std::fprintf(stderr, "thermsim: %s\n", text.c_str());
    std::fflush(stderr);
}

// Accepts the whole trimmed string as a number that fits 32 bits. Base 0 of strtoul also takes 0x
// hex and leading-zero octal, so "010" reads as 8. Empty text or trailing characters give false
// and leave *out untouched.
bool parse_uint(const std::string& text, uint32_t* out)
{
    const std::string t = trim(text);
    if (t.empty()) {
        return false;
    }
    char* end = nullptr;
    const unsigned long v = std::strtoul(t.c_str(), &end, 0);
    if (end == nullptr || *end != '\0' || v > 0xFFFFFFFFul) {
        return false;
    }
    *out = static_cast<uint32_t>(v);
    return true;
}

// Still-scene value of one pixel: the hot square, then the cold rectangle, else the room gradient.
// With w=256 and h=192, the hot square covers columns 184..199 and rows 40..55 (hot_half 8 around
// 192,48), and the cold patch covers columns 32..63 and rows 120..167.
uint16_t static_y14(uint32_t x, uint32_t y, uint32_t w, uint32_t h)
{
    // Hot spot: a square near the top right corner.
    const uint32_t hot_half = std::max<uint32_t>(2, w / 32);
    const uint32_t hot_x = w * 3 / 4;
    const uint32_t hot_y = h / 4;
    if (x + hot_half >= hot_x && x < hot_x + hot_half && y + hot_half >= hot_y && y < hot_y + hot_half) {
        return kHotY14;
    }
    // Cold patch: a rectangle at the bottom left.
    if (x >= w / 8 && x < w / 4 && y >= h * 5 / 8 && y < h * 7 / 8) {
        return kColdY14;
    }
    // max(1, w-1) keeps a one-pixel-wide plane from dividing by zero; at x = w-1 the full span is
    // added, e.g. 4754+32 = 4786 at column 255 of 256.
    return static_cast<uint16_t>(kRoomLowY14 + (kRoomSpanY14 * x) / std::max<uint32_t>(1, w - 1));
}

// The warm body: a disc that moves two pixels a frame from left to right.
void body(uint32_t frame, uint32_t w, uint32_t h, int64_t* cx, int64_t* cy, int64_t* r)
{
    // The centre runs from w/4 across half the width and wraps back. With w=256 and h=192, cx
    // steps 64, 66, ... 190 and returns to 64 every 64 frames, cy is 96 and r is 32.
    const uint32_t travel = std::max<uint32_t>(1, w / 2);
    *cx = w / 4 + (static_cast<uint64_t>(frame) * 2) % travel;
    *cy = h / 2;
    *r = std::max<uint32_t>(2, h / 6);
}

// Maps Y14 to an 8-bit luma of 5/16 K a step from 0 °C. The body, 4946, gives 115; cold, 4450,
// gives 16; hot, 5650, gives 256 and is clamped to 255. Anything below 0 °C gives 0.
uint8_t grey_of(uint16_t y14)
{
    const int v = (static_cast<int>(y14) - kZeroCelsiusY14) / 5;
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// Folder of the shared object holding this code, found by asking dladdr about one of its own
// functions. It is "." when that fails or the path has no slash, so the scenario is then looked up
// relative to the working directory.
std::string library_folder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&library_folder), &info) == 0 || info.dli_fname == nullptr) {
        return ".";
    }
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

// One simulator serves the whole process; the function-local static is built once on first use,
// and its constructor already loads the scenario.
Simulator& Simulator::instance()
{
    static Simulator simulator;
    return simulator;
}

Simulator::Simulator()
{
    reset();
}

// Built-in streams: a plain 256x192 stream and a 256x384 one flagged temp, whose rows hold the
// image with a temperature plane of the same size below it. The text is fixed, so the parse error
// text is not read.
std::vector<Simulator::Format> Simulator::default_formats()
{
    std::vector<Format> formats;
    std::string why;
    parse_streams("YUYV 256x192@25; YUYV 256x384@25 temp", &formats, &why);
    return formats;
}

std::map<std::string, uint32_t> Simulator::default_values()
{
    float zoom = 1.0f;
    uint32_t zoom_bits = 0;
    // The zoom factor is stored as the bit pattern of the float 1.0, because the values map holds
    // only 32-bit integers; memcpy carries the bits over unchanged.
    std::memcpy(&zoom_bits, &zoom, sizeof(zoom_bits));
    // Values of a module as it leaves the factory: high gain, the first
    // palette, mid image settings, a flat 25 °C scene for the TPD corrections.
    return {
        { "gain", 1 },
        { "palette", 1 },
        { "brightness", 50 },
        { "contrast", 50 },
        { "dde", 2 },
        { "snr", 1 },
        { "tnr", 1 },
        { "agc_mode", 0 },
        { "agc_en", 1 },
        { "mirror_flip", 0 },
        { "tpd0", 122 },
        { "tpd1", 298 },
        { "tpd2", 298 },
        { "tpd3", 122 },
        { "tpd4", 128 },
        { "vtemp", 3012 },
        { "ffc_onoff", 1 },
        { "ffc_min_interval", 30 },
        { "ffc_max_interval", 300 },
        { "ffc_vtemp_threshold", 20 },
        { "y16_source", 0 },
        { "zoom_factor", zoom_bits },
        { "shutter_updates", 0 },
        { "shutter_manual", 0 },
        { "algorithm_saved", 0 },
        { "algorithm_restored", 0 },
    };
}

std::map<std::string, std::string> Simulator::default_bytes()
{
    // Byte values built with an explicit length keep their embedded zero bytes; the firmware entry
    // starts empty.
    return {
        { "fw_version", std::string("\x05\x02\x00\x00", 4) },
        { "pn", "TQ256-SIM" },
        { "sn", "SIM2024000001" },
        { "sensor_id", std::string("\x00\x00\x00\x00\x00\x00\x01\x02\x1e\x04", 10) },
        { "firmware", std::string() },
    };
}

// Clears the register contents, the last read and the command write log; the register write log
// registers_ is cleared by the callers separately. Both callers hold mutex_ while calling it.
void Simulator::clear_records()
{
    register_map_.clear();
    have_last_read_ = false;
    last_read_reg_ = 0;
    last_read_length_ = 0;
    cmd_writes_.clear();
}

void Simulator::apply_defaults()
{
    // Built-in scenario: exactly one default-constructed module with the built-in formats and a
    // 200 ms read timeout. Callers hold mutex_.
    modules_.assign(1, Module());
    modules_[0].formats = default_formats();
    read_timeout_ms_ = 200;
}

bool Simulator::parse_streams(const std::string& text, std::vector<Format>* formats, std::string* why)
{
    // Parses entries separated by ';' into formats, which is cleared first. On false, *why names
    // the failing entry, and formats may still hold the entries parsed before it.
    formats->clear();
    std::stringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        entry = trim(entry);
        if (entry.empty()) {
            continue;
        }
        // "FMT WxR@r1,r2,... [temp]"
        std::stringstream words(entry);
        std::string name;
        std::string size;
        std::string flag;
        // Only three words are read, so a fourth or later word is ignored. Example: "YUYV
        // 256x384@25 temp" gives name YUYV, size 256x384@25 and flag temp.
        words >> name >> size >> flag;
        Format format;
        format.name = name;
        format.temp = flag == "temp";
        if (!flag.empty() && !format.temp) {
            *why = "stream \"" + entry + "\": \"" + flag + "\" is neither empty nor \"temp\"";
            return false;
        }
        const size_t x = size.find('x');
        const size_t at = size.find('@');
        // The 'x' must come before the '@'; "256@25x384" is refused here.
        if (x == std::string::npos || at == std::string::npos || at < x) {
            *why = "stream \"" + entry + "\": not FORMAT WIDTHxROWS@RATE";
            return false;
        }
        // Width 0 or rows 0 pass here and are listed, but stream_start never starts such a format.
        if (!parse_uint(size.substr(0, x), &format.width)
            || !parse_uint(size.substr(x + 1, at - x - 1), &format.rows)) {
            *why = "stream \"" + entry + "\": width and rows must be whole numbers of 0 or more";
            return false;
        }
        if (format.width > kMaxSide || format.rows > kMaxSide) {
            *why = "stream \"" + entry + "\": width and rows above " + std::to_string(kMaxSide);
            return false;
        }
        // Nothing after '@' gives no rates, so the format is listed but can never be chosen,
        // because stream_start needs the requested rate to be in the list.
        std::stringstream rates(size.substr(at + 1));
        std::string rate;
        while (std::getline(rates, rate, ',')) {
            uint32_t value = 0;
            // A frame period below a millisecond is no module's; 0 lists a
            // slot without a rate, which nobody streams.
            if (!parse_uint(rate, &value) || value > kMaxRate) {
                *why = "stream \"" + entry + "\": rate \"" + trim(rate) + "\" is no whole number from 0 to "
                    + std::to_string(kMaxRate) + " frames a second";
                return false;
            }
            format.rates.push_back(value);
        }
        // The rate and format limits are checked only after the whole entry or text is read, so an
        // overlong list is refused as a whole rather than cut short.
        if (format.rates.size() > THERMSTREAM_RATE_MAX) {
            *why = "stream \"" + entry + "\": more than " + std::to_string(THERMSTREAM_RATE_MAX) + " rates";
            return false;
        }
        formats->push_back(format);
    }
    if (formats->size() > THERMSTREAM_FORMAT_MAX) {
        *why = "more than " + std::to_string(THERMSTREAM_FORMAT_MAX) + " streams";
        return false;
    }
    return true;
}

bool Simulator::parse(
    const std::string& text, std::vector<Module>* modules, int* read_timeout_ms, std::string* why)
{
    // Reads INI-style text into sections of key=value pairs. A repeated key keeps its last value,
    // repeated section headers merge, and keys before any header go to the section with the empty
    // name.
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::stringstream lines(text);
    std::string line;
    std::string section;
    int line_number = 0;
    while (std::getline(lines, line)) {
        ++line_number;
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') {
            continue;
        }
        // The header must end in ']' after trimming; "[ module0 ]" names the section module0.
        if (line.front() == '[') {
            if (line.back() != ']') {
                *why = "line " + std::to_string(line_number) + ": section without \"]\"";
                return false;
            }
            section = trim(line.substr(1, line.size() - 2));
            sections[section];
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            *why = "line " + std::to_string(line_number) + ": no \"key=value\"";
            return false;
        }
        // Everything after the first '=' is the value, so a value may itself contain '='.
        sections[section][trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }

    *read_timeout_ms = 200;
    // Outside the module sections only [simulator] read_timeout_ms is read; it defaults to 200 ms
    // and must be from 0 to 60000.
    const auto general = sections.find("simulator");
    if (general != sections.end()) {
        const auto timeout = general->second.find("read_timeout_ms");
        uint32_t value = 0;
        if (timeout != general->second.end()) {
            if (!parse_uint(timeout->second, &value) || value > kMaxReadTimeoutMs) {
                *why = "read_timeout_ms \"" + timeout->second + "\" outside 0 to "
                    + std::to_string(kMaxReadTimeoutMs);
                return false;
            }
            *read_timeout_ms = static_cast<int>(value);
        }
    }

    modules->clear();
    // Modules are read as module0, module1, ... up to the first missing index, so a [module2]
    // without a [module1] is never read. Each module starts from the built-in formats.
    for (int i = 0;; ++i) {
        const std::string name = "module" + std::to_string(i);
        const auto found = sections.find(name);
        if (found == sections.end()) {
            break;
        }
        Module module;
        module.formats = default_formats();
        // Keys arrive from the map in sorted order, so when several keys are bad, the error names
        // the alphabetically first.
        for (const auto& [key, value] : found->second) {
            uint32_t number = 0;
            if (key == "name") {
                // The value @null makes list report a null name instead of an empty one.
                module.null_name = value == "@null";
                module.name = module.null_name ? std::string() : value;
            } else if (key == "streams") {
                std::string stream_why;
                if (!parse_streams(value, &module.formats, &stream_why)) {
                    *why = name + ": " + stream_why;
                    return false;
                }
            } else if (key != "vid" && key != "pid" && key != "chip_sub" && key != "chip_main") {
                *why = name + ": unknown key \"" + key + "\"";
                return false;
            } else if (!parse_uint(value, &number)
                || number > ((key == "vid" || key == "pid") ? 0xFFFFu : 0xFFu)) {
                *why = name + ": " + key + " \"" + value + "\" is no number this field holds";
                return false;
            } else if (key == "vid") {
                module.vid = number;
            } else if (key == "pid") {
                module.pid = number;
            } else if (key == "chip_sub") {
                // vid and pid were checked up to 0xFFFF and the chip bytes up to 0xFF before these
                // assignments, so the casts lose nothing.
                module.chip_sub = static_cast<uint8_t>(number);
            } else {
                module.chip_main = static_cast<uint8_t>(number);
            }
        }
        modules->push_back(module);
    }
    // The module count limit is checked after every listed module has been built.
    if (modules->size() > THERMSTREAM_LIST_MAX) {
        *why
            = std::to_string(modules->size()) + " modules, more than " + std::to_string(THERMSTREAM_LIST_MAX);
        return false;
    }
    return true;
}

int Simulator::load_scenario(const std::string& text)
{
    // Loads the text under the generic source name used in log messages.
    return load_scenario(text, "scenario");
}

int Simulator::load_scenario(const std::string& text, const std::string& source)
{
    std::vector<Module> modules;
    int read_timeout_ms = 200;
    std::string why;
    // Parsing goes into locals first, so a refused scenario leaves the running one and any open
    // stream untouched; only success replaces state.
    if (!parse(text, &modules, &read_timeout_ms, &why)) {
        sim_log(source + " refused: " + why);
        return -1;
    }
    // A scenario with no module is accepted after a log line and leaves no module to list, open or
    // command.
    if (modules.empty()) {
        sim_log(source + (trim(text).empty() ? " is empty" : " has no [module0]") + ": no module is listed");
    }
    // Replacing the modules clears every record and fault and ends any stream. notify_all wakes
    // reads waiting in frame_get, which then see streaming_ false and return kBadArgument.
    std::lock_guard<std::mutex> lock(mutex_);
    modules_ = modules;
    read_timeout_ms_ = read_timeout_ms;
    forces_.clear();
    calls_.clear();
    registers_.clear();
    clear_records();
    streaming_ = false;
    have_last_stream_ = false;
    fail_after_limit_ = -1;
    fail_until_ = Clock::time_point();
    frame_cv_.notify_all();
    return 0;
}

void Simulator::reset()
{
    // THERMIQA_SIM_CONFIG names the scenario file when set and non-empty; otherwise simulator.ini
    // beside the library is tried.
    const char* named = std::getenv("THERMIQA_SIM_CONFIG");
    const std::string path
        = named != nullptr && *named != '\0' ? std::string(named) : library_folder() + "/simulator.ini";
    std::ifstream file(path);
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        // load_scenario takes mutex_ itself, so no lock may be held here; on success it has
        // already reset everything.
        if (load_scenario(text.str(), "scenario " + path) == 0) {
            return;
        }
        // A refused file falls back to the built-in module, and so does a missing one. Only a
        // missing named file is logged, so an absent simulator.ini stays silent.
        sim_log("scenario " + path + ": the built-in module runs instead");
    } else if (named != nullptr && *named != '\0') {
        sim_log("scenario " + path + " cannot be read: the built-in module runs");
    }
    // The same clearing as in load_scenario, around the built-in module.
    std::lock_guard<std::mutex> lock(mutex_);
    apply_defaults();
    forces_.clear();
    calls_.clear();
    registers_.clear();
    clear_records();
    streaming_ = false;
    have_last_stream_ = false;
    fail_after_limit_ = -1;
    fail_until_ = Clock::time_point();
    frame_cv_.notify_all();
}

// Every simulated entry point calls this first. The call is logged, keeping the last kCallLogMax
// names, and a forced status comes back through *forced_status with true. A calls count above 0 is
// used up one call at a time, a negative count forces every call, and 0 forces none.
bool Simulator::enter(const char* function, int* forced_status)
{
    int delay_ms = 0;
    bool forced = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.emplace_back(function);
        if (calls_.size() > kCallLogMax) {
            calls_.pop_front();
        }
        auto found = forces_.find(function);
        if (found != forces_.end()) {
            delay_ms = found->second.delay_ms;
            if (found->second.calls != 0) {
                forced = true;
                *forced_status = found->second.status;
                if (found->second.calls > 0) {
                    --found->second.calls;
                }
            }
        }
    }
    // The delay is slept after the lock is released, so other threads can keep calling meanwhile;
    // it applies whether or not the status is forced.
    if (delay_ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    }
    return forced;
}

// Sets the status and the remaining forced calls together, keeping any delay already set for the
// same function.
void Simulator::force_status(const std::string& function, int status, int calls)
{
    std::lock_guard<std::mutex> lock(mutex_);
    forces_[function].status = status;
    forces_[function].calls = calls;
}

// Keeps any forced status; a delay of 0 or less turns the delay off.
void Simulator::force_delay(const std::string& function, int delay_ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    forces_[function].delay_ms = delay_ms;
}

std::string Simulator::call_log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (const std::string& call : calls_) {
        text += call;
        text += '\n';
    }
    return text;
}

void Simulator::call_log_clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void Simulator::frames_fail_after(int frames, int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The limit counts from the frames delivered so far. With 10 delivered and frames 3, the next
    // three reads succeed and every read after them fails in mode. A negative count lifts the
    // limit, and waiting reads are woken to see the change.
    fail_after_limit_ = frames < 0 ? -1 : static_cast<int>(delivered_) + frames;
    fail_after_mode_ = mode;
    frame_cv_.notify_all();
}

void Simulator::frames_fail_for(int duration_ms, int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The failure window starts now; a negative duration counts as 0, which ends the window at
    // once.
    fail_until_ = Clock::now() + std::chrono::milliseconds(std::max(0, duration_ms));
    fail_for_mode_ = mode;
    frame_cv_.notify_all();
}

// Marks the module gone. list and find then skip it, frame_get on its stream and its commands
// return kDeviceGone, and waiting reads are woken to notice.
int Simulator::unplug(int module)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!known(module)) {
        return -1;
    }
    modules_[module].plugged = false;
    frame_cv_.notify_all();
    return 0;
}

int Simulator::last_stream(thermsim_stream_info_t* out) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Reports the configuration of the last stream_start that got past its argument, module and
    // already-streaming checks, even one later refused for its format, together with the current
    // streaming flag.
    if (out == nullptr || !have_last_stream_) {
        return -1;
    }
    *out = last_stream_;
    out->streaming = streaming_ ? 1 : 0;
    return 0;
}

uint32_t Simulator::frames_delivered() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return delivered_;
}

// Returns the number of recorded register writes even when fewer are copied; a null out or a max
// of 0 just asks for the count.
int Simulator::register_log(thermsim_register_write_t* out, int max) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int count = static_cast<int>(registers_.size());
    for (int i = 0; out != nullptr && i < count && i < max; ++i) {
        out[i] = registers_[i];
    }
    return count;
}

// The value that render's temperature plane holds at this pixel of this frame, computed without a
// stream: the Y14 scene times 4 to reach the Y16 scale, e.g. the body's 4946 gives 19784.
uint16_t Simulator::scene_y16(uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    int64_t cx = 0;
    int64_t cy = 0;
    int64_t r = 0;
    body(frame, width, height, &cx, &cy, &r);
    const int64_t dx = static_cast<int64_t>(x) - cx;
    const int64_t dy = static_cast<int64_t>(y) - cy;
    const uint16_t y14 = dx * dx + dy * dy <= r * r ? kBodyY14 : static_y14(x, y, width, height);
    return static_cast<uint16_t>(y14 * 4);
}

// Fills one slot per plugged module in scenario order, so an unplugged module leaves no gap, and
// slots after the last are left as they were. The name points into the module's own string and
// lasts only until the scenario is replaced.
int Simulator::list(camera_list_entry_t* list)
{
    if (list == nullptr) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    int slot = 0;
    for (Module& module : modules_) {
        if (!module.plugged || slot >= THERMSTREAM_LIST_MAX) {
            continue;
        }
        list[slot].pid = module.pid;
        list[slot].vid = module.vid;
        list[slot].name = module.null_name ? nullptr : &module.name[0];
        ++slot;
    }
    return 0;
}

int Simulator::find(const device_cfg_t& cfg, int same_idx) const
{
    // The same-ids index counts within a run of consecutive listed modules
    // with equal ids, as the list reports it; the first match answers.
    std::lock_guard<std::mutex> lock(mutex_);
    // Example with plugged ids A, A, B, A: their same indices are 0, 1, 0, 0, so A with same_idx 1
    // finds the second module and A with same_idx 0 finds the first. Unplugged modules are skipped
    // without ending a run. The result is an index into modules_, not a list slot.
    const Module* previous = nullptr;
    int same = 0;
    for (size_t i = 0; i < modules_.size(); ++i) {
        const Module& module = modules_[i];
        if (!module.plugged) {
            continue;
        }
        const bool same_run
            = previous != nullptr && previous->pid == module.pid && previous->vid == module.vid;
        same = same_run ? same + 1 : 0;
        previous = &module;
        if (module.pid == cfg.pid && module.vid == cfg.vid && same == same_idx) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Simulator::plugged(int module) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return known(module) && modules_[module].plugged;
}

int Simulator::info(int module, camera_info_t* info)
{
    if (info == nullptr) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!known(module) || !modules_[module].plugged) {
        return kNoModule;
    }
    // Format names are handed out as pointers into the module's own formats and rates as copies;
    // only as many entries as the module has are written.
    std::vector<Format>& formats = modules_[module].formats;
    for (size_t i = 0; i < formats.size() && i < THERMSTREAM_FORMAT_MAX; ++i) {
        camera_format_t& entry = info->formats[i];
        entry.format = &formats[i].name[0];
        entry.width = formats[i].width;
        entry.height = formats[i].rows;
        for (size_t r = 0; r < formats[i].rates.size() && r < THERMSTREAM_RATE_MAX; ++r) {
            entry.fps[r] = formats[i].rates[r];
        }
    }
    return 0;
}

int Simulator::chip_id(int module, uint8_t* reply) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!known(module) || !modules_[module].plugged) {
        return kNoModule;
    }
    // Only bytes 2 and 3 of the reply are written.
    reply[2] = modules_[module].chip_sub;
    reply[3] = modules_[module].chip_main;
    return 0;
}

int Simulator::stream_start(int module, const stream_cfg_t* cfg)
{
    if (cfg == nullptr) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!known(module) || !modules_[module].plugged) {
        return kNoModule;
    }
    // Only one stream runs at a time across all modules: a second start fails even on another
    // module.
    if (streaming_) {
        return kAlreadyStreaming;
    }
    // The request is recorded before it is checked, so last_stream shows refused requests too.
    last_stream_ = thermsim_stream_info_t {};
    last_stream_.pid = cfg->pid;
    last_stream_.vid = cfg->vid;
    if (cfg->name != nullptr) {
        std::strncpy(last_stream_.name, cfg->name, sizeof(last_stream_.name) - 1);
    }
    if (cfg->format != nullptr) {
        std::strncpy(last_stream_.format, cfg->format, sizeof(last_stream_.format) - 1);
    }
    last_stream_.width = cfg->width;
    last_stream_.rows = cfg->rows;
    last_stream_.frame_bytes = cfg->frame_bytes;
    last_stream_.fps = cfg->fps;
    last_stream_.param = cfg->param;
    last_stream_.module = module;
    have_last_stream_ = true;

    const Format* chosen = nullptr;
    for (const Format& format : modules_[module].formats) {
        // A requested rate of 0 never matches, even where a scenario lists 0; the first format
        // with the same size and the requested rate wins.
        const bool rate_offered = cfg->fps != 0
            && std::find(format.rates.begin(), format.rates.end(), cfg->fps) != format.rates.end();
        if (format.width == cfg->width && format.rows == cfg->rows && rate_offered) {
            chosen = &format;
            break;
        }
    }
    if (chosen == nullptr || chosen->width == 0 || chosen->rows == 0) {
        return kNoSuchFormat;
    }
    // The byte count must be width x rows x 2, worked out in 64 bits: 256x384 gives 196608. For a
    // temp format, that is an image plane of width x rows/2 pixels at 2 bytes each plus a Y16
    // plane of the same size.
    if (static_cast<uint64_t>(cfg->frame_bytes) != static_cast<uint64_t>(cfg->width) * cfg->rows * 2) {
        return kWrongFrameBytes;
    }
    width_ = chosen->width;
    temp_ = chosen->temp;
    height_ = temp_ ? chosen->rows / 2 : chosen->rows;
    frame_bytes_ = cfg->frame_bytes;
    // 25 frames a second give a 40 ms period; the check below keeps frame_get from dividing by
    // zero.
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cfg->fps));
    if (period_ <= Clock::duration::zero()) {
        return kNoSuchFormat; // no rate a scenario lets through; never a zero period
    }
    // Frame times count from now, and frame n is due at start_ plus n periods.
    start_ = Clock::now();
    next_frame_ = 0;

    // The still part of the scene, once a stream; each frame adds the body.
    background_y16_.resize(static_cast<size_t>(width_) * height_);
    // Two bytes a pixel: luma, then a neutral chroma of 128.
    background_yuyv_.resize(static_cast<size_t>(width_) * height_ * 2);
    for (uint32_t y = 0; y < height_; ++y) {
        for (uint32_t x = 0; x < width_; ++x) {
            const size_t i = static_cast<size_t>(y) * width_ + x;
            const uint16_t y14 = static_y14(x, y, width_, height_);
            background_y16_[i] = static_cast<uint16_t>(y14 * 4);
            background_yuyv_[i * 2] = grey_of(y14);
            background_yuyv_[i * 2 + 1] = 128;
        }
    }
    streaming_ = true;
    return 0;
}

// Writes one frame into raw: the still background, then the body disc over it in both planes, then
// the frame counter. raw must hold frame_bytes_ bytes; the temperature plane follows the image
// plane only for a temp stream.
void Simulator::render(uint32_t frame, uint8_t* raw) const
{
    const size_t pixels = static_cast<size_t>(width_) * height_;
    std::memcpy(raw, background_yuyv_.data(), pixels * 2);
    uint16_t* temp = nullptr;
    if (temp_) {
        temp = reinterpret_cast<uint16_t*>(raw + pixels * 2);
        std::memcpy(temp, background_y16_.data(), pixels * 2);
    }
    int64_t cx = 0;
    int64_t cy = 0;
    int64_t r = 0;
    body(frame, width_, height_, &cx, &cy, &r);
    // Only the disc's bounding box, clipped to the plane, is scanned; the body keeps the
    // background's chroma.
    for (int64_t y = std::max<int64_t>(0, cy - r); y <= std::min<int64_t>(height_ - 1, cy + r); ++y) {
        for (int64_t x = std::max<int64_t>(0, cx - r); x <= std::min<int64_t>(width_ - 1, cx + r); ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) {
                continue;
            }
            const size_t i = static_cast<size_t>(y) * width_ + x;
            raw[i * 2] = grey_of(kBodyY14);
            if (temp != nullptr) {
                temp[i] = static_cast<uint16_t>(kBodyY14 * 4);
            }
        }
    }
    // The frame counter rides in the second byte of the first and the last
    // four pixels (chroma, or the high byte of a 16-bit pixel), which no
    // grey plane reads: the picture itself stays the scene's.
    const size_t tail = pixels * 2 - 8;
    // Bytes go low byte first: frame 0x01020304 puts 04, 03, 02, 01 at raw[1], raw[3], raw[5] and
    // raw[7], and the same four bytes at the odd offsets of the image plane's last eight bytes.
    for (int k = 0; k < 4 && pixels >= 4; ++k) {
        const uint8_t byte = static_cast<uint8_t>(frame >> (8 * k));
        raw[2 * k + 1] = byte;
        raw[tail + 2 * k + 1] = byte;
    }
}

// Reports the injected fault in force now, and when a stalled read should look again; the
// fail-after limit takes precedence over the fail-for window. A stall yields kTimeout, which
// frame_get turns into waiting, and any other mode yields kFrameFailed at once. No fault yields 0
// and leaves *wake alone.
int Simulator::fault_status(Clock::time_point now, Clock::time_point* wake) const
{
    int mode = -1;
    if (fail_after_limit_ >= 0 && static_cast<int>(delivered_) >= fail_after_limit_) {
        mode = fail_after_mode_;
        *wake = now + std::chrono::milliseconds(read_timeout_ms_);
    } else if (now < fail_until_) {
        mode = fail_for_mode_;
        *wake = std::min(fail_until_, now + std::chrono::milliseconds(read_timeout_ms_));
    }
    if (mode < 0) {
        return 0;
    }
    return mode == THERMSIM_FAIL_STALL ? kTimeout : kFrameFailed;
}

int Simulator::frame_get(uint8_t* raw)
{
    if (raw == nullptr) {
        return kBadArgument;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // A read never waits longer than the read time-out for a frame.
    const Clock::time_point give_up = Clock::now() + std::chrono::milliseconds(read_timeout_ms_);
    for (;;) {
        // Checked on every pass, because each wait releases the lock and a close, unplug or
        // scenario change may come in between.
        if (!streaming_) {
            return kBadArgument;
        }
        if (!modules_[last_stream_.module].plugged) {
            return kDeviceGone;
        }
        const Clock::time_point now = Clock::now();
        Clock::time_point wake {};
        const int fault = fault_status(now, &wake);
        if (fault == kFrameFailed) {
            return fault;
        }
        if (fault == kTimeout) {
            if (now >= give_up) {
                return kTimeout;
            }
            frame_cv_.wait_until(lock, std::min(wake, give_up));
            continue;
        }
        // Example at 25 fps: a read at 130 ms with next_frame_ 1 finds frame 1 due at 40 ms,
        // computes newest as 3 and renders frame 3, skipping frames 1 and 2. next_frame_ becomes
        // 4, so the next read waits until 160 ms.
        const Clock::time_point due = start_ + period_ * static_cast<int64_t>(next_frame_);
        if (now < due) {
            frame_cv_.wait_until(lock, due);
            continue;
        }
        // A reader that fell behind gets the newest frame; the ones between are dropped.
        const uint64_t newest = static_cast<uint64_t>((now - start_) / period_);
        const uint64_t frame = std::max(next_frame_, newest);
        render(static_cast<uint32_t>(frame), raw);
        next_frame_ = frame + 1;
        // delivered_ counts the frames handed out, which is what frames_fail_after measures
        // against.
        ++delivered_;
        return 0;
    }
}

int Simulator::stream_close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!streaming_) {
        return kBadArgument;
    }
    // Waking the waiting reads makes them return kBadArgument; the recorded last stream stays for
    // last_stream.
    streaming_ = false;
    frame_cv_.notify_all();
    return 0;
}

// Logs the write, keeping at most sizeof(write.data) bytes in the log entry but the full length in
// its length field and in the register contents that later reads return.
int Simulator::register_write(const i2c_request_t* request)
{
    if (request == nullptr || (request->length > 0 && request->data == nullptr)) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    thermsim_register_write_t write {};
    write.reg_addr = request->reg_addr;
    write.length = request->length;
    std::memcpy(write.data, request->data, std::min<size_t>(request->length, sizeof(write.data)));
    registers_.push_back(write);
    register_map_[request->reg_addr].assign(request->data, request->data + request->length);
    return 0;
}

int Simulator::register_read(i2c_request_t* request)
{
    if (request == nullptr || (request->length > 0 && request->data == nullptr)) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    have_last_read_ = true;
    last_read_reg_ = request->reg_addr;
    last_read_length_ = request->length;
    // A register never written reads as zeros, and one stored shorter than the read fills only the
    // start of the buffer; the address and length are recorded either way.
    std::memset(request->data, 0, request->length);
    const auto found = register_map_.find(request->reg_addr);
    if (found != register_map_.end()) {
        std::memcpy(
            request->data, found->second.data(), std::min<size_t>(request->length, found->second.size()));
    }
    return 0;
}

// Seeds register contents for later reads without adding to the write log.
int Simulator::register_set(uint16_t reg_addr, const uint8_t* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr)) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    register_map_[reg_addr].assign(data, data + length);
    return 0;
}

int Simulator::register_last_read(uint16_t* reg_addr, uint16_t* length) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!have_last_read_ || reg_addr == nullptr || length == nullptr) {
        return -1;
    }
    *reg_addr = last_read_reg_;
    *length = last_read_length_;
    return 0;
}

// Callers hold mutex_. Strings longer than the fields are cut, and the zeroed entry keeps them
// terminated.
void Simulator::record_cmd_write(const char* function, const char* key, uint32_t value)
{
    thermsim_cmd_write_t write {};
    std::strncpy(write.function, function, sizeof(write.function) - 1);
    std::strncpy(write.key, key, sizeof(write.key) - 1);
    write.value = value;
    cmd_writes_.push_back(write);
}

// Callers hold mutex_. Returns kNoModule for an index outside the scenario and kDeviceGone for an
// unplugged module.
int Simulator::command_status(int module) const
{
    if (!known(module)) {
        return kNoModule;
    }
    return modules_[module].plugged ? 0 : kDeviceGone;
}

int Simulator::command_value(int module, const char* function, const char* key, int get, uint32_t* value)
{
    if (function == nullptr || key == nullptr || value == nullptr) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const int status = command_status(module);
    if (status != 0) {
        return status;
    }
    Module& open = modules_[module];
    // A get reads only keys already present; a set creates any key, even one never defined, and is
    // logged.
    if (get != 0) {
        const auto found = open.values.find(key);
        if (found == open.values.end()) {
            return kBadArgument;
        }
        *value = found->second;
        return 0;
    }
    open.values[key] = *value;
    record_cmd_write(function, key, *value);
    return 0;
}

int Simulator::command_bytes(
    int module, const char* function, const char* key, int get, uint8_t* data, uint32_t* length)
{
    if (function == nullptr || key == nullptr || length == nullptr || (*length > 0 && data == nullptr)) {
        return kBadArgument;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const int status = command_status(module);
    if (status != 0) {
        return status;
    }
    Module& open = modules_[module];
    if (get != 0) {
        const auto found = open.bytes.find(key);
        if (found == open.bytes.end()) {
            return kBadArgument;
        }
        // Copies at most *length bytes, then reports the full stored size so a caller can spot a
        // cut value: a 4-byte buffer for the 9-byte pn gets 4 bytes and *length 9.
        std::memcpy(data, found->second.data(), std::min<size_t>(*length, found->second.size()));
        *length = static_cast<uint32_t>(found->second.size());
        return 0;
    }
    open.bytes[key].assign(reinterpret_cast<const char*>(data), *length);
    // The write log stores the byte count as its value.
    record_cmd_write(function, key, *length);
    return 0;
}

// The inspection accessors from here on read and change module state directly: they ignore whether
// a module is plugged and add no write log entry.
int Simulator::cmd_value(int module, const char* key, uint32_t* value) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (key == nullptr || value == nullptr || !known(module)) {
        return -1;
    }
    const auto found = modules_[module].values.find(key);
    if (found == modules_[module].values.end()) {
        return -1;
    }
    *value = found->second;
    return 0;
}

int Simulator::cmd_value_set(int module, const char* key, uint32_t value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (key == nullptr || !known(module)) {
        return -1;
    }
    modules_[module].values[key] = value;
    return 0;
}

int Simulator::cmd_bytes(int module, const char* key, uint8_t* out, int size) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (key == nullptr || !known(module)) {
        return -1;
    }
    const auto found = modules_[module].bytes.find(key);
    if (found == modules_[module].bytes.end()) {
        return -1;
    }
    if (out != nullptr && size > 0) {
        std::memcpy(
            out, found->second.data(), std::min<size_t>(static_cast<size_t>(size), found->second.size()));
    }
    // Returns the full stored size whatever was copied; a null out asks for the size alone.
    return static_cast<int>(found->second.size());
}

int Simulator::cmd_bytes_set(int module, const char* key, const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (key == nullptr || length < 0 || (length > 0 && data == nullptr) || !known(module)) {
        return -1;
    }
    modules_[module].bytes[key].assign(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    return 0;
}

// Follows the same count-and-copy rules as register_log.
int Simulator::cmd_write_log(thermsim_cmd_write_t* out, int max) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int count = static_cast<int>(cmd_writes_.size());
    for (int i = 0; out != nullptr && i < count && i < max; ++i) {
        out[i] = cmd_writes_[i];
    }
    return count;
}
