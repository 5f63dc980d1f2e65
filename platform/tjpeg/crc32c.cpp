/*
 * Computes CRC-32C over a byte range and can continue an earlier result, so a checksum can cover
 * several separate pieces. crc32c inverts the incoming value, then runs either the SSE4.2
 * instruction path on x86-64 processors that report it or a slicing-by-eight table path, and
 * inverts the result. Both paths work on the same uninverted inner state, so they give equal
 * results.
 */
#include "tjpeg_format.h"

#include <array>
#include <cstring>

// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78). The SSE4.2
// instruction computes it at several bytes a cycle; other processors use
// slicing by eight.

namespace tjpeg_format {
namespace {

using Tables = std::array<std::array<uint32_t, 256>, 8>;

Tables make_tables()
{
    // t[0] is the usual byte-at-a-time table; t[s][i] is the state after byte i followed by s zero
    // bytes, which lets eight bytes be folded in one step.
    Tables t {};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? (c >> 1) ^ 0x82F63B78u : (c >> 1);
        }
        t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i) {
        for (size_t s = 1; s < 8; ++s) {
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFFu];
        }
    }
    return t;
}

uint32_t crc_soft(const uint8_t* p, size_t n, uint32_t c)
{
    // Built once on first use; the initialisation of a function-local static is thread-safe in
    // C++11.
    static const Tables t = make_tables();
    while (n >= 8) {
        uint64_t v = 0;
        std::memcpy(&v, p, 8);
        // On a little-endian load the 32-bit state lands on the first four bytes, which is where a
        // bytewise CRC would fold it in.
        v ^= c;
        c = t[7][v & 0xFF] ^ t[6][(v >> 8) & 0xFF] ^ t[5][(v >> 16) & 0xFF] ^ t[4][(v >> 24) & 0xFF]
            ^ t[3][(v >> 32) & 0xFF] ^ t[2][(v >> 40) & 0xFF] ^ t[1][(v >> 48) & 0xFF] ^ t[0][v >> 56];
        p += 8;
        n -= 8;
    }
    while (n-- > 0) {
        c = (c >> 8) ^ t[0][(c ^ *p++) & 0xFFu];
    }
    return c;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) uint32_t crc_hw(const uint8_t* p, size_t n, uint32_t c)
{
    uint64_t c64 = c;
    while (n >= 8) {
        uint64_t v = 0;
        std::memcpy(&v, p, 8);
        c64 = __builtin_ia32_crc32di(c64, v);
        p += 8;
        n -= 8;
    }
    uint32_t c32 = static_cast<uint32_t>(c64);
    while (n-- > 0) {
        c32 = __builtin_ia32_crc32qi(c32, *p++);
    }
    return c32;
}

bool have_hw()
{
    // Queried once and cached.
    static const bool have = __builtin_cpu_supports("sse4.2");
    return have;
}
#endif

} // namespace

uint32_t crc32c(const uint8_t* data, size_t size, uint32_t crc)
{
    // Passing an earlier result continues it, because this inversion undoes the one applied on
    // return.
    uint32_t c = ~crc;
#if defined(__x86_64__)
    if (have_hw()) {
        return ~crc_hw(data, size, c);
    }
#endif
    return ~crc_soft(data, size, c);
}

} // namespace tjpeg_format
