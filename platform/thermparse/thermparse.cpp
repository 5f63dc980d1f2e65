/*
 * Splits a raw frame into its picture and temperature parts with two memcpy calls, and converts
 * Y16 values to Y14 by shifting each one right by two bits. On x86-64 the shift picks an AVX2 or
 * SSE2 loop once at run time; elsewhere it runs a scalar loop. Both vector loops hand their
 * leftover pixels to that same scalar loop, so every path gives the same result.
 */
#include "thermparse.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

extern "C" int raw_data_cut(
    const uint8_t* raw, uint32_t image_size, uint32_t temp_size, uint8_t* image, uint8_t* temp)
{
    // With both sizes 0 nothing is read, so null pointers are accepted and the call succeeds.
    if ((image_size > 0 || temp_size > 0) && raw == nullptr) {
        return -1;
    }
    if ((image_size > 0 && image == nullptr) || (temp_size > 0 && temp == nullptr)) {
        return -1;
    }
    if (image_size > 0) {
        std::memcpy(image, raw, image_size);
    }
    if (temp_size > 0) {
        // The temperature part starts right after the picture: with image_size 100, it is copied
        // from raw + 100.
        std::memcpy(temp, raw + image_size, temp_size);
    }
    return 0;
}

namespace {

// Scalar tail from index `from` on; with 71 pixels, the AVX2 loops stop at 64 and this loop
// converts the last 7.
void shift_rest(const uint16_t* in, uint32_t pixels, uint16_t* out, uint32_t from)
{
    for (uint32_t i = from; i < pixels; ++i) {
        out[i] = static_cast<uint16_t>(in[i] >> 2);
    }
}

#if defined(__x86_64__)
// Every step loads its values before it stores any, so in == out works.
// The frame read runs this over every temperature plane: at the width of a
// plain copy (32 bytes a load where the processor has AVX2, else SSE2's 16)
// it costs about what copying the plane costs.
__attribute__((target("avx2"))) void shift_avx2(const uint16_t* in, uint32_t pixels, uint16_t* out)
{
    uint32_t i = 0;
    // Four 16-value registers a step cover 64 pixels; the loop after it then takes the remaining
    // whole groups of 16.
    for (; i + 64 <= pixels; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 16));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 32));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 48));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_srli_epi16(a, 2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16), _mm256_srli_epi16(b, 2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 32), _mm256_srli_epi16(c, 2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 48), _mm256_srli_epi16(d, 2));
    }
    for (; i + 16 <= pixels; i += 16) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_srli_epi16(a, 2));
    }
    shift_rest(in, pixels, out, i);
}

void shift_sse2(const uint16_t* in, uint32_t pixels, uint16_t* out)
{
    uint32_t i = 0;
    // Each step handles 32 pixels in four 8-value registers; with no smaller vector loop, up to 31
    // pixels are left to shift_rest.
    for (; i + 32 <= pixels; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 24));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_srli_epi16(a, 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_srli_epi16(b, 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16), _mm_srli_epi16(c, 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 24), _mm_srli_epi16(d, 2));
    }
    shift_rest(in, pixels, out, i);
}
#endif

} // namespace

extern "C" int y16_to_y14(const uint16_t* in, uint32_t pixels, uint16_t* out)
{
    // Zero pixels with null pointers is accepted as a no-op.
    if (pixels > 0 && (in == nullptr || out == nullptr)) {
        return -1;
    }
#if defined(__x86_64__)
    // Tested once on the first call and kept in a static; SSE2 belongs to every x86-64 processor,
    // so it is used without a test.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        shift_avx2(in, pixels, out);
    } else {
        shift_sse2(in, pixels, out);
    }
#else
    shift_rest(in, pixels, out, 0);
#endif
    return 0;
}
