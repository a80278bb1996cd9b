#pragma once
// Eight pixels at a time with AVX2: loading eight 16-bit samples into 32-bit lanes, and
// splitting eight interleaved 16-bit RGB pixels into their three channels. Inline and
// compiled for AVX2 only, so call them from functions that carry the same target
// attribute and run only where the processor has AVX2 (MP_cpuHasAvx2()).
// Every conversion is exact: 16-bit samples become the 32-bit integers and floats of the
// same value, so lane sums equal the pixel-by-pixel ones bit for bit.

#include <atomic>
#include <cstdint>

#include <immintrin.h>

// Whether the processor has AVX2; asked once.
inline bool MP_cpuHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Whether the processor has fused multiply-adds (beside AVX2 on some processors only); asked once.
inline bool MP_cpuHasFma()
{
    static const bool has = __builtin_cpu_supports("fma");
    return has;
}

// Whether sixteen-lane code may run where the processor has it. The tests turn it off to see that
// the eight-lane forms, which processors without AVX-512 take, give the same results.
extern std::atomic<bool> g_avx512Allowed;
inline void MP_setAvx512Allowed(bool allowed)
{
    g_avx512Allowed.store(allowed, std::memory_order_relaxed);
}

// Whether the processor has the AVX-512 parts sixteen-lane code takes (F, DQ, BW, VL), asked once,
// and the sixteen lanes are allowed (MP_setAvx512Allowed).
inline bool MP_cpuHasAvx512()
{
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    return has && g_avx512Allowed.load(std::memory_order_relaxed);
}

// fn(a, b) with every call it makes compiled into one body for the wider registers (four
// doubles or eight floats a step with AVX2, twice as many with AVX-512), which its loops over
// independent items then take: AVX-512 where the processor has it and it is allowed
// (MP_cpuHasAvx512), else AVX2 where there is AVX2, else fn as built. The engine fuses no
// multiplication into an addition and an item's operations keep their order, so every form
// gives the same bytes.
template <class F> __attribute__((target("avx2"), flatten)) void MP_wideCallAvx2(const F& fn, int a, int b)
{
    fn(a, b);
}
template <class F>
__attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512"), flatten)) void
MP_wideCallAvx512(const F& fn, int a, int b)
{
    fn(a, b);
}
template <class F> void MP_wideCall(bool sixteen, bool eight, const F& fn, int a, int b)
{
    if (sixteen)
        MP_wideCallAvx512(fn, a, b);
    else if (eight)
        MP_wideCallAvx2(fn, a, b);
    else
        fn(a, b);
}

// Clears the upper halves of the vector registers where the processor has AVX. A thread whose
// upper halves were left in use (by code of another library, or a routine that returned without
// clearing them) pays for it in every scalar SSE instruction after and in each call between SSE
// code and the maths library's AVX routines (powf, logf, expf): CenterLight's band loop ran about
// six times slower so. Every band task and every kernel run start with this.
__attribute__((target("avx"))) inline void MP_clearUpperVectorHalvesAvx()
{
    _mm256_zeroupper();
}

inline void MP_clearUpperVectorHalves()
{
    static const bool has = __builtin_cpu_supports("avx");
    if (has) MP_clearUpperVectorHalvesAvx();
}

// All bits set in the lanes l whose bit l is set in `bits`, none in the others (eight lanes).
__attribute__((target("avx2"))) inline __m256i MP_laneMask8(unsigned bits)
{
    const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(bits)), bit), bit);
}

// Eight consecutive 16-bit samples from p (any alignment).
__attribute__((target("avx2"))) inline __m128i MP_load8(const std::uint16_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Eight 16-bit samples as 32-bit integers, one a lane.
__attribute__((target("avx2"))) inline __m256i MP_widenInt8(__m128i v)
{
    return _mm256_cvtepu16_epi32(v);
}

// Eight 16-bit samples as floats, one a lane.
__attribute__((target("avx2"))) inline __m256 MP_widen8(__m128i v)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v));
}

// Eight table entries table[index lane], one a lane, read one by one: on processors whose
// gather instruction is slow, eight loads are the faster way.
__attribute__((target("avx2"))) inline __m256 MP_lookup8(const float* table, __m256i index)
{
    alignas(32) std::int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), index);
    return _mm256_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]], table[i[4]], table[i[5]],
                          table[i[6]], table[i[7]]);
}

// trunc of eight values held to 0..65535, 0 for a value that is not a number: MP_sample16,
// MP_toneIndex and MP_toneStore lane by lane.
__attribute__((target("avx2"))) inline __m256i MP_truncSamples8(__m256 v)
{
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// The channels of eight pixels, pixel i in lane i.
struct MP_Rgb8
{
    __m256 r;
    __m256 g;
    __m256 b;
};

// The 24 samples of eight interleaved RGB pixels at px, from three 16-byte loads, split
// into their channels: channels[c] holds the eight samples of channel c.
__attribute__((target("avx2"))) inline void MP_splitRgb8Samples(const std::uint16_t* px, __m128i (&channels)[3])
{
    // For each channel, where its eight samples lie in the three loads (bytes of samples
    // c, c + 3, ... c + 21; -1 clears the byte so that the three parts can be or-ed).
    alignas(16) static const std::int8_t masks[3][3][16] = {
        {{0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5, 10, 11}},
        {{2, 3, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, 4, 5, 10, 11, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 6, 7, 12, 13}},
        {{4, 5, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, 0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15}}};
    const __m128i loads[3] = {MP_load8(px), MP_load8(px + 8), MP_load8(px + 16)};
    for (int c = 0; c < 3; ++c)
    {
        __m128i v = _mm_setzero_si128();
        for (int k = 0; k < 3; ++k)
            v = _mm_or_si128(
                v, _mm_shuffle_epi8(loads[k], _mm_load_si128(reinterpret_cast<const __m128i*>(masks[c][k]))));
        channels[c] = v;
    }
}

// The same split into the channels as floats.
__attribute__((target("avx2"))) inline MP_Rgb8 MP_splitRgb8(const std::uint16_t* px)
{
    __m128i samples[3];
    MP_splitRgb8Samples(px, samples);
    return MP_Rgb8{MP_widen8(samples[0]), MP_widen8(samples[1]), MP_widen8(samples[2])};
}

// The opposite of MP_splitRgb8 for results: eight pixels' channels, samples 0..65535 in the
// 32-bit lanes of samples[c] (pixel i in lane i), written interleaved at px.
__attribute__((target("avx2"))) inline void MP_storeRgb8(std::uint16_t* px, const __m256i (&samples)[3])
{
    alignas(32) std::int32_t out[3][8];
    for (int c = 0; c < 3; ++c)
        _mm256_store_si256(reinterpret_cast<__m256i*>(out[c]), samples[c]);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            px[3 * i + c] = static_cast<std::uint16_t>(out[c][i]);
}

// The range weights 1 / (x + epsilon) of eight luminance differences d, x the float of |d| / 65535
// the weight tables hold (the double product |d| x (1 / 65535) rounded to float;
// MP_lumDiffWeights). In float, u + u (1 / 65535) with u = |d| 2^-16 is that same float for every
// |d| up to 65535: u is exact, the product lies 16 bits below it and its rounding far beneath
// the rounding of the sum (checked for every difference by the tests). Then the table's
// operations, so each weight is the table's entry bit for bit, with no conversion to double.
// The form on units takes u itself, e.g. the difference of two samples scaled by 2^-16.
__attribute__((target("avx2"))) inline __m256 MP_rangeWeightsOfUnits8(__m256 u, __m256 epsilon)
{
    const __m256 x = _mm256_add_ps(u, _mm256_mul_ps(u, _mm256_set1_ps(float(1.0 / 65535.0))));
    return _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(x, epsilon));
}

__attribute__((target("avx2"))) inline __m256 MP_rangeWeights8(__m256i d, __m256 epsilon)
{
    const __m256 u = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(d)), _mm256_set1_ps(1.0f / 65536.0f));
    return MP_rangeWeightsOfUnits8(u, epsilon);
}

// Sixteen reciprocals 1 / d without the divider, for AVX-512 code (MP_cpuHasAvx512()): the
// processor's 14-bit estimate refined by two Newton steps in fused multiply-adds. The first step
// leaves an error near 2^-28, the second gives the float nearest to 1 / d, the quotient the
// division gives, for every d a caller passes; which d a caller passes is checked one by one by
// the tests (Enhance's i + 65.535 for i = 0 .. 65535). Three times the throughput of the divider.
__attribute__((target("avx512f"))) inline __m512 MP_reciprocal16(__m512 d)
{
    const __m512 one = _mm512_set1_ps(1.0f);
    __m512 y = _mm512_rcp14_ps(d);
    y = _mm512_fmadd_ps(y, _mm512_fnmadd_ps(d, y, one), y);
    return _mm512_fmadd_ps(y, _mm512_fnmadd_ps(d, y, one), y);
}
