#include "engine/MP_BandCallbacks.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "engine/MP_Blend.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Spline.h"
#include "engine/MP_TableCache.h"

namespace
{

inline const MP_BandCallbackJob& jobOfBandCallbacks(const MP_MT_BandArgs& args)
{
    // args.job must point at an MP_BandCallbackJob. The record is only read, but the buffers it
    // points to are written.
    return *static_cast<const MP_BandCallbackJob*>(args.job);
}

// 14-bit fixed-point luminance weights of the block, truncated.
struct LumWeights
{
    int r, g, b;
    explicit LumWeights(const MP_Params* p)
        : r(static_cast<int>(p->lumr * 16384.0f)), g(static_cast<int>(p->lumg * 16384.0f)),
          b(static_cast<int>(p->lumb * 16384.0f))
    {
    }
    // Whether the weights are not negative and add up to at most 65535 (lumRowsUnsigned).
    bool unsignedSums() const { return r >= 0 && g >= 0 && b >= 0 && std::int64_t(r) + g + b <= 65535; }
    // Weights that sum to more than 1 would overflow the 16-bit range.
    int of(const uint16_t* px) const
    {
        // 64-bit sum: weights far above 1 (unnormalised settings) would overflow an int.
        const std::int64_t v =
            (std::int64_t(px[0]) * r + std::int64_t(px[1]) * g + std::int64_t(px[2]) * b) >> 14;
        return v > 65535 ? 65535 : (v < 0 ? 0 : static_cast<int>(v));
    }
};

// LumWeights::of for pixels first..end - 1 where the weights are not negative and add
// up to at most 65535: the sum of three weighted samples then stays below 2^32, so 32-bit
// unsigned arithmetic gives the same values.
inline std::uint32_t lumUnsigned(const uint16_t* px, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    const std::uint32_t v = (px[0] * r + px[1] * g + px[2] * b) >> 14;
    return v > 65535u ? 65535u : v;
}

// lumUnsigned of the pixels first..end - 1 as samples (uint16_t) or on the 0..1 scale (float:
// float(v) x (1 / 65535)).
template <typename T>
void lumRowsUnsigned(const uint16_t* source, T* plane, std::ptrdiff_t first, std::ptrdiff_t end, std::uint32_t r,
                     std::uint32_t g, std::uint32_t b)
{
    for (std::ptrdiff_t i = first; i < end; ++i)
    {
        const std::uint32_t v = lumUnsigned(source + i * 3, r, g, b);
        if constexpr (std::is_same_v<T, float>)
            plane[i] = static_cast<float>(v) * MP_INV_65535;
        else
            plane[i] = static_cast<uint16_t>(v);
    }
}

// lumUnsigned of eight pixels at px in AVX2 registers, their channels split by byte shuffles: the
// same 32-bit arithmetic, so the same values, one a lane.
__attribute__((target("avx2"))) inline __m256i lumUnsigned8(const uint16_t* px, const __m256i (&weight)[3])
{
    __m128i channel[3];
    MP_splitRgb8Samples(px, channel);
    __m256i v = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c)
        v = _mm256_add_epi32(v, _mm256_mullo_epi32(_mm256_cvtepu16_epi32(channel[c]), weight[c]));
    return _mm256_min_epu32(_mm256_srli_epi32(v, 14), _mm256_set1_epi32(65535));
}

// lumRowsUnsigned eight pixels at a time.
template <typename T>
__attribute__((target("avx2"))) void lumRowsUnsigned8(const uint16_t* source, T* plane, std::ptrdiff_t first,
                                                      std::ptrdiff_t end, std::uint32_t r, std::uint32_t g,
                                                      std::uint32_t b)
{
    const __m256i weight[3] = {_mm256_set1_epi32(int(r)), _mm256_set1_epi32(int(g)), _mm256_set1_epi32(int(b))};
    std::ptrdiff_t i = first;
    for (; i + 8 <= end; i += 8)
    {
        const __m256i v = lumUnsigned8(source + i * 3, weight);
        if constexpr (std::is_same_v<T, float>)
            _mm256_storeu_ps(plane + i, _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(MP_INV_65535)));
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + i),
                             _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0xd8)));
    }
    lumRowsUnsigned(source, plane, i, end, r, g, b);
}

// lumRowsUnsigned of samples sixteen pixels at a time in AVX-512 registers, their channels
// picked out of the interleaved samples by two permutes: the same 32-bit arithmetic, so the
// same values.
__attribute__((target("avx512f,avx512bw,avx512vl,avx2"))) void
lumPlaneRowsUnsigned16(const uint16_t* source, uint16_t* plane, std::ptrdiff_t first, std::ptrdiff_t end,
                       std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    const __m512i channel[3] = {_mm512_setr_epi32(0x00030000, 0x00090006, 0x000f000c, 0x00150012, 0x001b0018,
                                                  0x0021001e, 0x00270024, 0x002d002a, 0, 0, 0, 0, 0, 0, 0, 0),
                                _mm512_setr_epi32(0x00040001, 0x000a0007, 0x0010000d, 0x00160013, 0x001c0019,
                                                  0x0022001f, 0x00280025, 0x002e002b, 0, 0, 0, 0, 0, 0, 0, 0),
                                _mm512_setr_epi32(0x00050002, 0x000b0008, 0x0011000e, 0x00170014, 0x001d001a,
                                                  0x00230020, 0x00290026, 0x002f002c, 0, 0, 0, 0, 0, 0, 0,
                                                  0)};
    const __m512i weight[3] = {_mm512_set1_epi32(int(r)), _mm512_set1_epi32(int(g)),
                               _mm512_set1_epi32(int(b))};
    std::ptrdiff_t i = first;
    for (; i + 16 <= end; i += 16)
    {
        const uint16_t* px = source + i * 3;
        const __m512i low = _mm512_loadu_si512(px);
        const __m512i high = _mm512_maskz_loadu_epi16(0xffff, px + 32);
        __m512i v = _mm512_setzero_si512();
        for (int c = 0; c < 3; ++c)
            v = _mm512_add_epi32(v, _mm512_mullo_epi32(_mm512_cvtepu16_epi32(_mm512_castsi512_si256(
                                                           _mm512_permutex2var_epi16(low, channel[c], high))),
                                                       weight[c]));
        v = _mm512_min_epu32(_mm512_srli_epi32(v, 14), _mm512_set1_epi32(65535));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + i), _mm512_cvtepi32_epi16(v));
    }
    lumRowsUnsigned(source, plane, i, end, r, g, b);
}

inline MP_float3 unitPixel(const uint16_t* px)
{
    return {px[0] * MP_INV_65535, px[1] * MP_INV_65535, px[2] * MP_INV_65535};
}

inline void storePixelBandCallbacks(uint16_t* px, MP_float3 v)
{
    // Values are truncated toward zero: 0.5 becomes 32767.
    px[0] = static_cast<uint16_t>(static_cast<int>(v.r * 65535.0f));
    px[1] = static_cast<uint16_t>(static_cast<int>(v.g * 65535.0f));
    px[2] = static_cast<uint16_t>(static_cast<int>(v.b * 65535.0f));
}

} // namespace

namespace
{
// The last 32 curves asked for, 256 KB each: the kernels of a recipe or a series rebuild the same
// "Maskierung", gradation and power curves on every run, most often at their defaults.
MP_TableCache<MP_CurveKey, float[], 32> g_keptCurves;
} // namespace

MP_CurveKey MP_curveKey(MP_CurveKind kind, std::initializer_list<float> values)
{
    MP_CurveKey key;
    key.kind = kind;
    // A value left out of the key would let two different curves share one kept table.
    assert(values.size() <= key.values.size());
    std::size_t k = 0;
    for (const float v : values)
        if (k < key.values.size()) key.values[k++] = MP_tableKeyBits(v);
    return key;
}

std::shared_ptr<const float[]> MP_KeptCurve_detail::kept(const MP_CurveKey& key, bool build, Fill fill,
                                                         void* context)
{
    if (!build) return g_keptCurves.find(key);
    return g_keptCurves.get(key,
                            [&]() -> std::shared_ptr<const float[]>
                            {
                                std::shared_ptr<float[]> made(new (std::nothrow) float[MP_CURVE_TABLE_SIZE]);
                                if (!made) return nullptr;
                                fill(context, 0, MP_CURVE_TABLE_SIZE, made.get());
                                return made;
                            });
}

void MP_releaseKeptCurves()
{
    g_keptCurves.clear();
}

void MP_KeptCurve_detail::copy(float* to, const float* from, int count)
{
    // memcpy, not std::copy: the sanitizers' memmove copies byte by byte.
    std::memcpy(to, from, sizeof(float) * static_cast<std::size_t>(count));
}

void MP_calcPowLUT(const MP_MT_BandArgs& args)
{
    MP_powEntries(jobOfBandCallbacks(args).curve, args.y0, args.y1, jobOfBandCallbacks(args).exponent);
}

void MP_powEntries(float* table, int first, int last, float exponent)
{
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::Power, {exponent}), first, last, table,
                        [exponent](int a, int b, float* t)
                        {
                            for (int i = a; i < b; ++i)
                                t[i] = std::pow(static_cast<float>(i) * MP_INV_65535, exponent);
                        });
}

void MP_calcPowGainLUT(const MP_MT_BandArgs& args)
{
    const float e = jobOfBandCallbacks(args).exponent;
    MP_keptCurveEntries(
        MP_curveKey(MP_CurveKind::PowerGain, {e}), args.y0, args.y1, jobOfBandCallbacks(args).curve,
        [e](int first, int last, float* curve)
        {
            const float gain = 1.0f + e / 2.0f;
            for (int i = first; i < last; ++i)
                curve[i] = gain * std::pow(static_cast<float>(static_cast<double>(i) / 65535.0), e);
        });
}

void MP_powQuotientEntries(float* table, int first, int last, float exponent)
{
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::PowerQuotient, {exponent}), first, last, table,
                        [exponent](int a, int b, float* t)
                        {
                            for (int i = a; i < b; ++i)
                                t[i] = std::pow(static_cast<float>(i) / 65535.0f, exponent);
                        });
}

void MP_powDoubleEntries(float* table, int first, int last, double exponent)
{
    MP_CurveKey key = MP_curveKey(MP_CurveKind::PowerDouble, {});
    const auto bits = std::bit_cast<std::uint64_t>(exponent);
    key.values[0] = static_cast<std::uint32_t>(bits);
    key.values[1] = static_cast<std::uint32_t>(bits >> 32);
    MP_keptCurveEntries(key, first, last, table,
                        [exponent](int a, int b, float* t)
                        {
                            for (int i = a; i < b; ++i)
                                t[i] = static_cast<float>(std::pow(double(i) / 65535.0, exponent));
                        });
}

void MP_calcSinLUT(const MP_MT_BandArgs& args)
{
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::Sine, {}), args.y0, args.y1, jobOfBandCallbacks(args).curve,
                        [](int first, int last, float* curve)
                        {
                            for (int i = first; i < last; ++i)
                                curve[i] = std::sin(2.0f * MP_PI_F * static_cast<float>(i) / 65535.0f);
                        });
}

void MP_buildMaskingLUT(const MP_MT_BandArgs& args)
{
    const MP_BandCallbackJob& job = jobOfBandCallbacks(args);
    const float* row = args.params->p[job.maskingRow];
    // The six even entries of the parameter row are passed first, then the six odd ones.
    MP_calcCubicSplineTable(args.y0, args.y1, job.masking, row[0], row[2], row[4], row[6], row[8], row[10],
                            row[1], row[3], row[5], row[7], row[9], row[11]);
}

void MP_lumPlane16Rows(const uint16_t* source, const uint16_t* guide, uint16_t* plane, int width, int y0,
                       int y1, const MP_Params* params)
{
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y0) * width;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(y1) * width;
    if (guide && MP_UI_GetOptionFlags() > 0)
    {
        for (std::ptrdiff_t i = first; i < end; ++i)
        {
            const uint16_t* px = source + i * 3;
            const uint16_t* g = guide + i * 3;
            const std::int64_t v =
                (static_cast<std::int64_t>(px[0]) * g[0] + static_cast<std::int64_t>(px[1]) * g[1] +
                 static_cast<std::int64_t>(px[2]) * g[2]) >>
                15;
            plane[i] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
        }
        return;
    }
    const LumWeights w(params);
    if (w.unsignedSums())
    {
        (MP_cpuHasAvx512() ? lumPlaneRowsUnsigned16
         : MP_cpuHasAvx2() ? lumRowsUnsigned8<uint16_t>
                           : lumRowsUnsigned<uint16_t>)(source, plane, first, end, static_cast<std::uint32_t>(w.r),
                                                   static_cast<std::uint32_t>(w.g), static_cast<std::uint32_t>(w.b));
        return;
    }
    for (std::ptrdiff_t i = first; i < end; ++i)
        plane[i] = static_cast<uint16_t>(w.of(source + i * 3));
}

void MP_MT_lumPlane16(const MP_MT_BandArgs& args)
{
    const MP_BandCallbackJob& job = jobOfBandCallbacks(args);
    MP_lumPlane16Rows(job.source, job.guide, job.plane16, job.width, args.y0, args.y1, args.params);
}

void MP_MT_lumPlaneFloat(const MP_MT_BandArgs& args)
{
    const MP_BandCallbackJob& job = jobOfBandCallbacks(args);
    const LumWeights w(args.params);
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(args.y0) * job.width;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(args.y1) * job.width;
    if (w.unsignedSums())
    {
        (MP_cpuHasAvx2() ? lumRowsUnsigned8<float> : lumRowsUnsigned<float>)(
            job.source, job.planeFloat, first, end, static_cast<std::uint32_t>(w.r), static_cast<std::uint32_t>(w.g),
            static_cast<std::uint32_t>(w.b));
        return;
    }
    for (std::ptrdiff_t i = first; i < end; ++i)
        job.planeFloat[i] = static_cast<float>(w.of(job.source + i * 3)) * MP_INV_65535;
}

namespace
{
constexpr int kDiffSumsLanes = 8;

// What the gradient sums of one row of pixels read: the float luminance plane, the half widths
// of the kernel shape and the offset weights (centred at 0), and the rows dy0..dy1 it reaches.
struct SDiffSumsRow
{
    const float* plane = nullptr;
    int width = 0;
    int y = 0;
    int dy0 = 0;
    int dy1 = 0;
    const std::int16_t* halfWidths = nullptr; // centred at 0
    const float* A = nullptr;
    const float* B = nullptr;

    int half(int dy) const
    {
        const int lx = halfWidths[dy];
        return lx < 0 ? 0 : (lx > MP_OFFSET_TABLE_CENTRE ? MP_OFFSET_TABLE_CENTRE : lx);
    }
};

// The four sums of one pixel: signed along the rows and across them, and their weights.
struct SDiffSums
{
    float sy = 0.0f, sx = 0.0f, nx = 0.0f, ny = 0.0f;
};

inline float diffSumsCentre(const uint16_t* px, const MP_Params* p)
{
    return p->lumr * (px[0] * MP_INV_65535) + p->lumg * (px[1] * MP_INV_65535) +
           p->lumb * (px[2] * MP_INV_65535);
}

// The sums of pixel x, its window cut at the picture's sides: row by row, each row's columns in turn.
SDiffSums diffSumsOfPixel(const SDiffSumsRow& row, int x, float lum)
{
    SDiffSums s;
    const int w = row.width;
    for (int dy = row.dy0; dy <= row.dy1; ++dy)
    {
        const int half = row.half(dy);
        const int dx0 = -half > -x ? -half : -x;
        const int dx1 = half < w - 1 - x ? half : w - 1 - x;
        const float* line = row.plane + static_cast<std::ptrdiff_t>(row.y + dy) * w + x;
        for (int dx = dx0; dx <= dx1; ++dx)
        {
            const float d = lum - line[dx];
            s.sy += d * row.A[dy];
            s.sx += d * row.A[dx];
            s.nx += row.B[dx];
        }
        if (dx1 >= dx0) s.ny += static_cast<float>(dx1 - dx0 + 1) * row.B[dy];
    }
    return s;
}

// The plane value of a pixel's sums through the curve; inverted (1 - v) for flat areas.
inline uint16_t diffSumsValue(SDiffSums s, bool inverted, const float* curve)
{
    if (s.nx > 0.0f) s.sy = 5.0f * s.sy / s.nx;
    if (s.ny > 0.0f) s.sx = 5.0f * s.sx / s.ny;
    float v = std::fabs(s.sy) + std::fabs(s.sx);
    v = v < 1.0f ? v : 1.0f;
    if (inverted) v = 1.0f - v;
    return static_cast<uint16_t>(static_cast<int>(curve[MP_lutIndex(v)] * 65535.0f));
}

// The signed sums sy and sx of Runs x 8 pixels from x0 whose windows lie inside the columns,
// pixel i of the runs in lane i % 8 of run i / 8: each lane adds its neighbours in the order of
// diffSumsOfPixel, so its sums are the pixel's bit for bit.
template <int Runs>
__attribute__((target("avx2"))) void diffSumsLanes(const SDiffSumsRow& row, int x0, const float* lum,
                                                   float* sy, float* sx)
{
    __m256 centre[Runs], along[Runs], across[Runs];
    for (int k = 0; k < Runs; ++k)
    {
        centre[k] = _mm256_loadu_ps(lum + k * kDiffSumsLanes);
        along[k] = _mm256_setzero_ps();
        across[k] = _mm256_setzero_ps();
    }
    for (int dy = row.dy0; dy <= row.dy1; ++dy)
    {
        const int half = row.half(dy);
        const __m256 ay = _mm256_set1_ps(row.A[dy]);
        const float* line = row.plane + static_cast<std::ptrdiff_t>(row.y + dy) * row.width + x0;
        for (int dx = -half; dx <= half; ++dx)
        {
            const __m256 ax = _mm256_set1_ps(row.A[dx]);
            for (int k = 0; k < Runs; ++k)
            {
                const __m256 d = _mm256_sub_ps(centre[k], _mm256_loadu_ps(line + dx + k * kDiffSumsLanes));
                along[k] = _mm256_add_ps(along[k], _mm256_mul_ps(d, ay));
                across[k] = _mm256_add_ps(across[k], _mm256_mul_ps(d, ax));
            }
        }
    }
    for (int k = 0; k < Runs; ++k)
    {
        _mm256_storeu_ps(sy + k * kDiffSumsLanes, along[k]);
        _mm256_storeu_ps(sx + k * kDiffSumsLanes, across[k]);
    }
}

// The gradient strength of MP_MT_kernelDifferenceSums; inverted (1 - v) for flat areas. Where
// the processor has AVX2, runs of pixels whose windows lie inside the columns take their sums in
// lanes; the pixels at the sides (and every pixel elsewhere) are walked one by one.
void differenceSums(const MP_MT_BandArgs& args, bool inverted)
{
    const MP_BandCallbackJob& job = jobOfBandCallbacks(args);
    const MP_Params* p = args.params;
    const int w = job.width;
    const int h = job.height;
    // The shape table and the weight tables hold offsets up to 500.
    const int r = job.radius < MP_OFFSET_TABLE_CENTRE ? job.radius : MP_OFFSET_TABLE_CENTRE;
    const bool lanes = MP_cpuHasAvx2();
    SDiffSumsRow row;
    row.plane = job.planeFloat;
    row.width = w;
    row.halfWidths = p->lx + MP_OFFSET_TABLE_CENTRE;
    row.A = job.offsetWeights->signedWeight + MP_OFFSET_TABLE_CENTRE;
    row.B = job.offsetWeights->absWeight + MP_OFFSET_TABLE_CENTRE;
    for (int y = args.y0; y < args.y1; ++y)
    {
        row.y = y;
        row.dy0 = -r > -y ? -r : -y;
        row.dy1 = r < h - 1 - y ? r : h - 1 - y;
        // A run from x0 lies inside the columns for every row of the window when
        // reach <= x0 and x0 + 8 <= w - reach; all its pixels then share the weight sums.
        int reach = 0;
        SDiffSums inside;
        for (int dy = row.dy0; dy <= row.dy1; ++dy)
        {
            const int half = row.half(dy);
            reach = half > reach ? half : reach;
            for (int dx = -half; dx <= half; ++dx)
                inside.nx += row.B[dx];
            inside.ny += static_cast<float>(2 * half + 1) * row.B[dy];
        }
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * w;
        const uint16_t* source = job.source + at * 3;
        uint16_t* out = job.plane16 + at;
        int x = 0;
        while (x < w)
        {
            const int runs = !lanes || x < reach                   ? 0
                             : x + 2 * kDiffSumsLanes <= w - reach ? 2
                             : x + kDiffSumsLanes <= w - reach     ? 1
                                                                   : 0;
            if (runs == 0)
            {
                out[x] = diffSumsValue(diffSumsOfPixel(row, x, diffSumsCentre(source + x * 3, p)), inverted,
                                       job.curve);
                ++x;
                continue;
            }
            const int n = runs * kDiffSumsLanes;
            float lum[2 * kDiffSumsLanes], sy[2 * kDiffSumsLanes], sx[2 * kDiffSumsLanes];
            for (int i = 0; i < n; ++i)
                lum[i] = diffSumsCentre(source + (x + i) * 3, p);
            if (runs == 2)
                diffSumsLanes<2>(row, x, lum, sy, sx);
            else
                diffSumsLanes<1>(row, x, lum, sy, sx);
            for (int i = 0; i < n; ++i)
            {
                SDiffSums s = inside;
                s.sy = sy[i];
                s.sx = sx[i];
                out[x + i] = diffSumsValue(s, inverted, job.curve);
            }
            x += n;
        }
    }
}
} // namespace

void MP_MT_kernelDifferenceSums(const MP_MT_BandArgs& args)
{
    differenceSums(args, false);
}

void MP_MT_gradientMaskInverse(const MP_MT_BandArgs& args)
{
    differenceSums(args, true);
}

void MP_MT_finalBlendPass(const MP_MT_BandArgs& args)
{
    const MP_BandCallbackJob& job = jobOfBandCallbacks(args);
    const MP_Params* p = args.params;
    const bool geometry = p->geometry_needed != 0;
    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x = 0; x < job.width; ++x)
        {
            // This is the element index of the pixel's first channel, at three uint16 values per
            // pixel.
            const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * job.width + x) * 3;
            const MP_float3 orig = unitPixel(job.source + i);
            MP_float3 res = unitPixel(job.result + i);
            float g = 1.0f;
            if (geometry)
            {
                g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, p);
                // A geometry opacity of 0 or less copies the source pixel and skips both blends.
                if (g <= 0.0f)
                {
                    storePixelBandCallbacks(job.destination + i, orig);
                    continue;
                }
            }
            // The layer blend comes first, then the geometry fade between the source and that
            // result with weight g.
            res = MP_calcLayerMethodOpacity(orig, res, job.blendMode, job.opacity);
            if (geometry) res = MP_calcGeometryMethodBlend(orig, res, g);
            storePixelBandCallbacks(job.destination + i, res);
        }
    }
}
