// Shape messages as the front end could send them, with any values, then a
// statistics run: nothing may read outside the plane or crash.

#include "logger.h"
#include "temperature.h"

#include <QByteArray>
#include <QVariantMap>

#include <cstring>
#include <vector>

namespace {

// Drops every Qt message. LLVMFuzzerInitialize installs it, so warnings from millions of runs do
// not flood the fuzzer's output.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

// Hands out the fuzz input byte by byte. Past the end it yields zeros, so a short input still
// parses fully and nothing reads beyond the buffer.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    // Big-endian, with missing bytes read as zero. For example, 01 02 03 04 gives 0x01020304, and
    // a lone 7F gives 0x7F000000.
    uint32_t word()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | byte();
        }
        return v;
    }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
};

// Always takes five bytes: one kind byte, then four value bytes. The kind byte mod 4 chooses an
// int, a float built from raw bits (which may be NaN or infinity), decimal text, or a bool.
QVariant value_from(Reader& in)
{
    const uint8_t kind = in.byte() % 4;
    const uint32_t bits = in.word();
    switch (kind) {
    case 0:
        return int32_t(bits);
    case 1: {
        float f = 0.0f;
        std::memcpy(&f, &bits, sizeof(f));
        return double(f);
    }
    case 2:
        // C++ % keeps the sign, so the text runs from -1999 to 1999.
        return QString::number(int32_t(bits) % 2000);
    default:
        return bool(bits & 1u);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    Logger::instance().set_level(-1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Besides the shape and delete keys, there are two strings that are not among those names.
    static const char* const keys[] = { "point", "line", "rect", "arc", "poly", "env", "del_point",
        "del_line", "del_rect", "del_arc", "del_poly", "del_", "x" };
    Reader in(data, size);
    temperature_namespace::Temperature t;
    // The sizes are never zero: from 1 to 64 wide and 1 to 48 high. The same rule applies to the
    // resize inside the loop.
    const uint16_t width = uint16_t(1 + in.byte() % 64);
    const uint16_t height = uint16_t(1 + in.byte() % 48);
    t.set_image_size(width, height);
    // Each message uses a key byte, a count byte, five bytes per value and one resize byte, until
    // the input runs out.
    while (!in.empty()) {
        const char* key = keys[in.byte() % (sizeof(keys) / sizeof(keys[0]))];
        QVariantList value;
        const int count = in.byte() % 12;
        for (int i = 0; i < count; ++i) {
            value.append(value_from(in));
        }
        t.set_temp_pos(QVariantMap { { QString::fromLatin1(key), value } });
        // About one message in eight also resizes the frame, so shapes drawn for one size meet the
        // next size.
        if (in.byte() % 8 == 0) {
            t.set_image_size(uint16_t(1 + in.byte() % 64), uint16_t(1 + in.byte() % 48));
        }
    }
    // The plane is sized from the frame left by the last resize, and its byte count is passed
    // exactly.
    const std::vector<uint16_t> plane(size_t(t.width()) * t.height(), 4800);
    t.update_temp_result(reinterpret_cast<const uint8_t*>(plane.data()), plane.size() * sizeof(uint16_t));
    return 0;
}
