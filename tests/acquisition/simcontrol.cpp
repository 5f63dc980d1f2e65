/*
 * Binds the test-control entry points of a simulated camera library by name at run time and wraps
 * each one in a member function that passes its arguments straight through. Two shared instances,
 * one per library build, are created on first use and live until the program exits; load_both and
 * reset_both drive them together. The frame-counter helpers read a 32-bit counter from the odd
 * bytes of the first and last four 2-byte pixels of a frame.
 */
#include "simcontrol.h"

#include <cstring>
#include <vector>

SimControl::SimControl(const QString& library)
    : library_(library)
{
    // When loading fails, every entry point stays null and ok() stays false, so callers check ok()
    // first, as the enumerator test does in initTestCase.
    if (!library_.load()) {
        qWarning("cannot load %s: %s", qPrintable(library), qPrintable(library_.errorString()));
        return;
    }
    // resolve returns null for a missing symbol, which leaves that member null.
    auto get = [this](const char* name) { return library_.resolve(name); };
    load_ = reinterpret_cast<thermsim_load_scenario_fn>(get("thermsim_load_scenario"));
    reset_ = reinterpret_cast<thermsim_reset_fn>(get("thermsim_reset"));
    force_status_ = reinterpret_cast<thermsim_force_status_fn>(get("thermsim_force_status"));
    force_delay_ = reinterpret_cast<thermsim_force_delay_fn>(get("thermsim_force_delay"));
    call_log_ = reinterpret_cast<thermsim_call_log_fn>(get("thermsim_call_log"));
    call_log_clear_ = reinterpret_cast<thermsim_call_log_clear_fn>(get("thermsim_call_log_clear"));
    fail_after_ = reinterpret_cast<thermsim_frames_fail_after_fn>(get("thermsim_frames_fail_after"));
    fail_for_ = reinterpret_cast<thermsim_frames_fail_for_fn>(get("thermsim_frames_fail_for"));
    unplug_ = reinterpret_cast<thermsim_unplug_fn>(get("thermsim_unplug"));
    last_stream_ = reinterpret_cast<thermsim_last_stream_fn>(get("thermsim_last_stream"));
    delivered_ = reinterpret_cast<thermsim_frames_delivered_fn>(get("thermsim_frames_delivered"));
    scene_y16_ = reinterpret_cast<thermsim_scene_y16_fn>(get("thermsim_scene_y16"));
    register_log_ = reinterpret_cast<thermsim_register_log_fn>(get("thermsim_register_log"));
    // Set only when all thirteen entry points resolved; one missing symbol makes the whole
    // instance unusable.
    ok_ = load_ && reset_ && force_status_ && force_delay_ && call_log_ && call_log_clear_ && fail_after_
        && fail_for_ && unplug_ && last_stream_ && delivered_ && scene_y16_ && register_log_;
}

int SimControl::load(const QByteArray& ini)
{
    return load_(ini.constData());
}

void SimControl::reset()
{
    reset_();
}

void SimControl::force_status(const char* function, int status, int calls)
{
    force_status_(function, status, calls);
}

void SimControl::force_delay(const char* function, int delay_ms)
{
    force_delay_(function, delay_ms);
}

QStringList SimControl::calls() const
{
    // Two passes: a null buffer asks only for the log's length, then a zero-filled buffer one byte
    // longer receives the text with room for the terminator.
    const int size = call_log_(nullptr, 0);
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    call_log_(text.data(), size + 1);
    // Entries are newline-separated; SkipEmptyParts drops the trailing empty piece, so an empty
    // log gives an empty list.
    return QString::fromLatin1(text.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SimControl::clear_calls()
{
    call_log_clear_();
}

void SimControl::fail_after(int frames, int mode)
{
    fail_after_(frames, mode);
}

void SimControl::fail_for(int duration_ms, int mode)
{
    fail_for_(duration_ms, mode);
}

int SimControl::unplug(int module)
{
    return unplug_(module);
}

bool SimControl::last_stream(thermsim_stream_info_t* out) const
{
    return last_stream_(out) == 0;
}

uint32_t SimControl::delivered() const
{
    return delivered_();
}

uint16_t SimControl::scene_y16(uint32_t frame, uint32_t x, uint32_t y, uint32_t width, uint32_t height) const
{
    return scene_y16_(frame, x, y, width, height);
}

QList<thermsim_register_write_t> SimControl::register_writes() const
{
    // The same two passes: first the count, then exactly that many records; an empty log gives an
    // empty list.
    const int count = register_log_(nullptr, 0);
    std::vector<thermsim_register_write_t> writes(static_cast<size_t>(count));
    register_log_(writes.data(), count);
    return QList<thermsim_register_write_t>(writes.begin(), writes.end());
}

SimControl& SimControl::handles()
{
    // A function-local static loads the library once, on first use, with the working directory at
    // that moment, and keeps it until exit.
    static SimControl control(QStringLiteral("qm310_asic_384_640/libthermstream"));
    return control;
}

SimControl& SimControl::basic()
{
    static SimControl control(QStringLiteral("qm310_basic/libthermstream"));
    return control;
}

bool SimControl::load_both(const QByteArray& ini)
{
    // The && stops early, so when the first build refuses the scenario, the basic build is never
    // loaded.
    return handles().load(ini) == 0 && basic().load(ini) == 0;
}

void SimControl::reset_both()
{
    handles().reset();
    basic().reset();
}

namespace {

// The counter's four bytes sit in the odd bytes of four 2-byte pixels.
uint32_t counter_at(const uint8_t* pixels)
{
    // Byte k of the counter comes from pixel k's odd byte, least significant first; odd bytes
    // 0x01, 0x02, 0, 0 give 0x0201, that is 513.
    uint32_t counter = 0;
    for (int k = 0; k < 4; ++k) {
        counter |= uint32_t(pixels[2 * k + 1]) << (8 * k);
    }
    return counter;
}

} // namespace

uint32_t frame_counter_head(const uint8_t* image)
{
    return counter_at(image);
}

uint32_t frame_counter_tail(const uint8_t* image, size_t image_size)
{
    // The last eight bytes are the last four pixels; image_size must be at least 8.
    return counter_at(image + image_size - 8);
}
