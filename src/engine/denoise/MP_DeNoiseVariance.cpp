/*
 * Smooths RGB16 images with two pixel operators run by the shared edge-aware row loops: a weighted
 * window mean held back where the window is textured, and a gain that moves a pixel's luminance
 * toward its 3 x 3 mean. A driver turns the controls into a job, and band routines then fill the
 * lookup tables and work through rows, reading the source and luminance plane and writing the
 * result. Tables must be complete before any row runs, since the pixels index them by luminance.
 * The iterative driver chains both operators: one variance pre-pass, then repeated gain passes of
 * falling strength, and last the layer and geometry blend against the untouched source.
 */
#include "engine/denoise/MP_DeNoiseVariance.h"

#include "engine/denoise/MP_DeNoiseEdgeKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{

// ---- Variance ---------------------------------------------------------------------------------------
// The edge-aware weighted mean mixed back toward the pixel by J, the weighted mean
// of (|Ln - Lc| / 65535)^C: textured areas keep the pixel, flat areas take the mean.

struct Variance
{
    // Writes straight to the 16-bit result. Inside is passed on to the window sums, while
    // blendPixel always takes the false form and so makes no assumption about where the pixel
    // lies.
    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        const int lc = job.plane[i];
        const MP_WindowSums a = MP_symmetricSums<Inside, true>(job, x, y, lc);
        const std::uint16_t* src = job.source + 3 * i;
        const MP_float3 c0 = {static_cast<float>(src[0]), static_cast<float>(src[1]),
                              static_cast<float>(src[2])};
        // The hold-back share J is extra over weight, both gathered in the same window pass. The
        // last argument is the scale of the sums: 1 here, where c0 is in 16-bit units, and
        // MP_INV_65535 in blendPixel, whose colours are on the 0..1 scale.
        const MP_float3 mean = MP_meanHeldBack(a, c0, (1.0f / a.weight) * a.extra, 1.0f);
        const float m = job.masking[lc];
        // The masking curve is read at the centre's luminance: m = 1 takes the filtered colour, m
        // = 0 keeps the source, and 0.25 takes a quarter of the filtered colour and three quarters
        // of the source.
        const MP_float3 res = MP_mixed(mean, m, c0, 1.0f - m);
        std::uint16_t* out = job.result + 3 * i;
        out[0] = MP_sample16(res.r);
        out[1] = MP_sample16(res.g);
        out[2] = MP_sample16(res.b);
    }

    // Returns the colour instead of storing it, so that the caller can apply layer and geometry to
    // it. It takes c0 from the caller but the luminance still comes from the 16-bit plane.
    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const int lc = job.plane[MP_pixelIndex(job, x, y)];
        const MP_WindowSums a = MP_symmetricSums<false, true>(job, x, y, lc);
        const MP_float3 mean = MP_meanHeldBack(a, c0, (1.0f / a.weight) * a.extra, MP_INV_65535);
        const float m = job.masking[lc];
        return MP_mixed(mean, m, c0, 1.0f - m);
    }
};

// ---- Min/max ------------------------------------------------------------------------------------------
// Gain of the pixel's colour: its luminance moves by the share root4 toward the
// 3 x 3 mean, less where the neighbourhood's luminance range is large.

// 0.111111 / (Lc + 0.001): a ninth of the neighbourhood sum over the pixel's luminance.
inline float meanRatio(int lc)
{
    // The 0.001 keeps the quotient finite at luminance 0, where it is about 111.1. The division
    // runs in double and is rounded to float once, so a table filled from this function holds
    // exactly what a direct call returns.
    return static_cast<float>(0.111111 / (static_cast<double>(lc) + 0.001));
}

// The lowest, the highest and the sum of the luminances of a pixel's 3 x 3 neighbourhood.
struct SMinMaxStats
{
    // The sum is at most 9 x 65535 = 589815, which fits an int and is still exact as a float.
    int lowest, highest, sum;
};

// Reads only the luminance plane and copes with all four borders itself, so it can be called for
// any pixel of the image. A clamped border counts its edge row or column twice, so the sum always
// has nine terms and the ninth in meanRatio stays right.
SMinMaxStats minMaxStats(const MP_EdgeAwareJob& job, int x, int y)
{
    const int w = job.width;
    // Rows clamped; columns clamped, or wrapped in panorama mode.
    const std::ptrdiff_t rows[3] = {static_cast<std::ptrdiff_t>(std::max(y - 1, 0)) * w,
                                    static_cast<std::ptrdiff_t>(y) * w,
                                    static_cast<std::ptrdiff_t>(std::min(y + 1, job.height - 1)) * w};
    // job.wrap points one entry past the start of the wrap table, so stepping back by one hands
    // over the table's start. A null job.wrap means clamped columns.
    const MP_Columns3 c =
        job.wrap ? MP_columns3<true>(x, w, job.wrap - 1) : MP_columns3<false>(x, w, nullptr);
    // The start values are the opposite ends of the 16-bit range, so the first sample replaces
    // both.
    SMinMaxStats s{65535, 0, 0};
    for (std::ptrdiff_t row : rows)
    {
        for (int column : {c.left, c.centre, c.right})
        {
            const int v = job.plane[row + column];
            s.lowest = std::min(s.lowest, v);
            s.highest = std::max(s.highest, v);
            s.sum += v;
        }
    }
    return s;
}

// The lowest, the highest and the sum of the luminances of the 3 x 3 neighbourhoods of pixels
// x .. x + 7 of row y, whose neighbourhoods lie inside the columns (x >= 1, x + 8 <= width - 1),
// side by side in AVX2 registers: integers, so the figures of minMaxStats.
struct SMinMaxStats8
{
    __m256i lowest, highest, sum;
};

// Rows are clamped here but columns are not: the nine loads touch columns x - 1 to x + 8, hence
// the condition on x. Needs a processor with AVX2, which insideRun checks before calling.
__attribute__((target("avx2"))) SMinMaxStats8 minMaxStatsLanes(const MP_EdgeAwareJob& job, int x, int y)
{
    const std::ptrdiff_t w = job.width;
    const std::uint16_t* rows[3] = {job.plane + std::max(y - 1, 0) * w, job.plane + y * w,
                                    job.plane + std::min(y + 1, job.height - 1) * w};
    // All bits set is 65535 in the unsigned comparison used below, the neutral start for a
    // minimum.
    __m128i lowest = _mm_set1_epi16(-1), highest = _mm_setzero_si128();
    __m256i sum = _mm256_setzero_si256();
    for (const std::uint16_t* row : rows)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const __m128i v = MP_load8(row + x + dx);
            lowest = _mm_min_epu16(lowest, v);
            highest = _mm_max_epu16(highest, v);
            // Extremes stay in 16 bits, but the sum needs 32-bit lanes because two bright samples
            // already exceed 65535.
            sum = _mm256_add_epi32(sum, MP_widenInt8(v));
        }
    return {MP_widenInt8(lowest), MP_widenInt8(highest), sum};
}

// The same as SMinMaxStats, pixel by pixel.
__attribute__((target("avx2"))) void minMaxStats8(const MP_EdgeAwareJob& job, int x, int y,
                                                  SMinMaxStats (&stats)[8])
{
    // Unpacks the lanes into one record per pixel, for the operator form that works out its ratio
    // pixel by pixel.
    const SMinMaxStats8 s = minMaxStatsLanes(job, x, y);
    alignas(32) std::int32_t lo[8], hi[8], total[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lo), s.lowest);
    _mm256_store_si256(reinterpret_cast<__m256i*>(hi), s.highest);
    _mm256_store_si256(reinterpret_cast<__m256i*>(total), s.sum);
    for (int i = 0; i < 8; ++i)
        stats[i] = {lo[i], hi[i], total[i]};
}

// Pixels x .. x + 7 of row y (their neighbourhoods inside the columns) with the table's ratio: the
// gains of minMaxGainOf and the colours of MinMax::pixelOf, lane by lane the same operations.
__attribute__((target("avx2"))) void minMaxPixels8(const MP_EdgeAwareJob& job, int x, int y)
{
    // Reads job.curve, so it may run only for jobs whose ratio table has been filled. It reads and
    // writes exactly 24 samples, the eight pixels' own, and leaves the following pixel alone.
    const SMinMaxStats8 s = minMaxStatsLanes(job, x, y);
    const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
    const __m256i lc = MP_widenInt8(MP_load8(job.plane + i));
    const __m256 one = _mm256_set1_ps(1.0f);
    // Contrast a: the luminance range as a share of full scale, times 1 to 11 depending on the
    // strength, capped at 1. The operations keep the order of minMaxGainOf, because regrouping
    // floating-point products could round differently and make lanes differ from single pixels.
    const __m256 a = _mm256_min_ps(
        _mm256_mul_ps(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(s.highest, s.lowest)), _mm256_set1_ps(65535.0f)),
                      _mm256_set1_ps((1.0f - job.power4) * 10.0f + 1.0f)),
        one);
    const __m256 e = _mm256_set1_ps(job.root4);
    const __m256 spread = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, a), _mm256_cvtepi32_ps(s.sum)),
                                        MP_lookup8(job.curve, lc));
    __m256 gain = _mm256_add_ps(_mm256_sub_ps(one, e), _mm256_mul_ps(e, _mm256_add_ps(a, spread)));
    // No gain where the pixel is black or its neighbourhood flat.
    const __m256i keep = _mm256_or_si256(_mm256_cmpeq_epi32(lc, _mm256_setzero_si256()),
                                         _mm256_xor_si256(_mm256_cmpgt_epi32(s.highest, s.lowest),
                                                          _mm256_set1_epi32(-1)));
    // The gain is computed for all lanes first and then replaced by 1 where keep is set; this
    // stands in for the early return of minMaxGainOf.
    gain = _mm256_blendv_ps(gain, one, _mm256_castsi256_ps(keep));
    const __m256 m = MP_lookup8(job.masking, lc);
    const __m256 f = _mm256_add_ps(_mm256_mul_ps(gain, m), _mm256_sub_ps(one, m));
    // Each pixel's factor on its three samples: samples 0..7, 8..15 and 16..23 of the eight pixels.
    const __m256 f0 = _mm256_permutevar8x32_ps(f, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    // Eight pixels are 24 interleaved samples, so pixels straddle registers: pixel 2 has two
    // samples in the first and its third here, and pixel 5 has one here and two in the next.
    const __m256 f1 = _mm256_permutevar8x32_ps(f, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    const __m256 f2 = _mm256_permutevar8x32_ps(f, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
    const std::uint16_t* src = job.source + 3 * i;
    const __m256 c0 = MP_widen8(MP_load8(src));
    const __m256 c1 = MP_widen8(MP_load8(src + 8));
    const __m256 c2 = MP_widen8(MP_load8(src + 16));
    const __m256i o0 = MP_truncSamples8(_mm256_mul_ps(c0, f0));
    const __m256i o1 = MP_truncSamples8(_mm256_mul_ps(c1, f1));
    const __m256i o2 = MP_truncSamples8(_mm256_mul_ps(c2, f2));
    // 32-bit lanes of 0..65535 to 16-bit samples in order.
    const __m256i p01 = _mm256_permute4x64_epi64(_mm256_packus_epi32(o0, o1), 0xd8);
    // The pack works within 128-bit halves and leaves the middle two quarters swapped; 0xd8 puts
    // them back in order. The last eight samples are packed with themselves, and only the low half
    // is stored.
    const __m256i p2 = _mm256_permute4x64_epi64(_mm256_packus_epi32(o2, o2), 0xd8);
    std::uint16_t* out = job.result + 3 * i;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), p01);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm256_castsi256_si128(p2));
}

// Lets the function below use AVX-512 while the rest of the file is built for the baseline
// processor. A function marked so must be reached only after a run-time check, as in insideRun.
#define MP_MIN_MAX_WIDE __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2")))
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
// minMaxPixels8 for pixels x .. x + 15 of row y (their neighbourhoods inside the columns) in AVX-512
// registers: lane by lane the same operations, the tables gathered one entry a lane.
MP_MIN_MAX_WIDE void minMaxPixels16(const MP_EdgeAwareJob& job, int x, int y)
{
    const std::ptrdiff_t w = job.width;
    const std::uint16_t* rows[3] = {job.plane + std::max(y - 1, 0) * w, job.plane + y * w,
                                    job.plane + std::min(y + 1, job.height - 1) * w};
    // The same scheme as minMaxStatsLanes at twice the width: the loads reach columns x - 1 to x +
    // 16, so x + 16 must not exceed width - 1.
    __m256i low16 = _mm256_set1_epi16(-1), high16 = _mm256_setzero_si256();
    __m512i sum = _mm512_setzero_si512();
    for (const std::uint16_t* row : rows)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x + dx));
            low16 = _mm256_min_epu16(low16, v);
            high16 = _mm256_max_epu16(high16, v);
            sum = _mm512_add_epi32(sum, _mm512_cvtepu16_epi32(v));
        }
    const __m512i lowest = _mm512_cvtepu16_epi32(low16), highest = _mm512_cvtepu16_epi32(high16);
    const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
    const __m512i lc =
        _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.plane + i)));
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 a =
        _mm512_min_ps(_mm512_mul_ps(_mm512_div_ps(_mm512_cvtepi32_ps(_mm512_sub_epi32(highest, lowest)),
                                                  _mm512_set1_ps(65535.0f)),
                                    _mm512_set1_ps((1.0f - job.power4) * 10.0f + 1.0f)),
                      one);
    const __m512 e = _mm512_set1_ps(job.root4);
    const __m512 spread = _mm512_mul_ps(_mm512_mul_ps(_mm512_sub_ps(one, a), _mm512_cvtepi32_ps(sum)),
                                        _mm512_i32gather_ps(lc, job.curve, 4));
    const __m512 gain = _mm512_add_ps(_mm512_sub_ps(one, e), _mm512_mul_ps(e, _mm512_add_ps(a, spread)));
    // No gain where the pixel is black or its neighbourhood flat.
    const __mmask16 keep =
        _mm512_cmpeq_epi32_mask(lc, _mm512_setzero_si512()) | ~_mm512_cmpgt_epi32_mask(highest, lowest);
    // The complement in keep is taken on a promoted int; storing it in a 16-bit mask drops the
    // extra bits, leaving one bit per pixel.
    const __m512 g = _mm512_mask_mov_ps(gain, keep, one);
    const __m512 m = _mm512_i32gather_ps(lc, job.masking, 4);
    const __m512 f = _mm512_add_ps(_mm512_mul_ps(g, m), _mm512_sub_ps(one, m));
    // The pixel of each of the 16 samples in a register.
    const __m512i pixel[3] = {
        _mm512_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5),
        _mm512_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10),
        _mm512_setr_epi32(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15)};
    const std::uint16_t* src = job.source + 3 * i;
    std::uint16_t* out = job.result + 3 * i;
    // The 48 samples of 16 pixels fill three registers. Register 1 starts at sample 16, the second
    // channel of pixel 5, which is why its index list opens with 5, 5, 6.
    for (int p = 0; p < 3; ++p)
    {
        const __m512 c = _mm512_cvtepi32_ps(
            _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 16 * p))));
        const __m512 v = _mm512_mul_ps(c, _mm512_permutexvar_ps(pixel[p], f));
        // The clamp must come before the narrowing, which simply drops the upper bits: 70000 would
        // otherwise be stored as 4464 instead of 65535.
        const __m512i t = _mm512_cvttps_epi32(
            _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * p), _mm512_cvtepi32_epi16(t));
    }
}
#pragma GCC diagnostic pop

// Gain = (1 - e) + e (a + (1 - a) mean / Lc). With Lc 1000, a sum of 9900, a range of 300 and
// power4 0.5, a is 300 / 65535 x 6 = 0.027, mean / Lc is 1.1 and e is 0.958, so the gain is about
// 1.093. Where a reaches 1 the gain is 1 and the edge is kept; at power4 near 0 that takes a range
// of only an eleventh of full scale. Changes here must be repeated in minMaxPixels8 and
// minMaxPixels16.
template <bool TableRatio> float minMaxGainOf(const MP_EdgeAwareJob& job, int lc, SMinMaxStats s)
{
    // A black pixel would get a huge ratio from the 0.001 divisor. In a flat neighbourhood the
    // formula gives slightly less than 1, as 9 x 0.111111 is 0.999999, so returning 1 leaves flat
    // areas exactly as they are.
    if (lc == 0 || s.lowest >= s.highest) return 1.0f;
    const float a = MP_fmin(static_cast<float>(s.highest - s.lowest) / 65535.0f *
                                ((1.0f - job.power4) * 10.0f + 1.0f),
                            1.0f);
    const float ratio = TableRatio ? job.curve[lc] : meanRatio(lc);
    const float e = job.root4;
    return (1.0f - e) + e * (a + (1.0f - a) * static_cast<float>(s.sum) * ratio);
}

template <bool TableRatio> float minMaxGain(const MP_EdgeAwareJob& job, int x, int y, int lc)
{
    return minMaxGainOf<TableRatio>(job, lc, minMaxStats(job, x, y));
}

// With TableRatio the ratio comes from job.curve, which the job must then provide; without it the
// ratio is computed for each pixel, with the same result.
template <bool TableRatio> struct MinMax
{
    static void pixelOf(const MP_EdgeAwareJob& job, std::ptrdiff_t i, SMinMaxStats stats)
    {
        const int lc = job.plane[i];
        const float m = job.masking[lc];
        // Gain and mask fold into a single factor: a gain of 1.1 at m = 0.5 scales by 1.05. All
        // three channels share it, so the hue holds unless a channel is clipped.
        const float f = minMaxGainOf<TableRatio>(job, lc, stats) * m + (1.0f - m);
        const std::uint16_t* src = job.source + 3 * i;
        const float c0[3] = {static_cast<float>(src[0]), static_cast<float>(src[1]),
                             static_cast<float>(src[2])};
        std::uint16_t* out = job.result + 3 * i;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_sample16(c0[c] * f);
    }

    // Inside makes no difference here, because minMaxStats handles the borders for every pixel.
    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        pixelOf(job, MP_pixelIndex(job, x, y), minMaxStats(job, x, y));
    }

    // Eight pixels' neighbourhoods at a time where they lie inside the columns.
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        // The 16-pixel path exists only in the table form, as it gathers from job.curve; the other
        // form still gets its neighbourhood figures eight at a time.
        const bool lanes = MP_cpuHasAvx2(), wide = TableRatio && MP_cpuHasAvx512();
        for (int x = x0; x < x1;)
        {
            // Each step takes the widest block that fits both the run and the columns. For a run
            // of 0 to 40 at width 40 with AVX-512, pixel 0 goes singly, blocks start at 1 and 17,
            // and 33 to 39 go singly, since even eight from 33 would read past column 39.
            if (wide && x >= 1 && x + 16 <= std::min(x1, job.width - 1))
            {
                minMaxPixels16(job, x, y);
                x += 16;
            }
            else if (TableRatio && lanes && x >= 1 && x + 8 <= std::min(x1, job.width - 1))
            {
                minMaxPixels8(job, x, y);
                x += 8;
            }
            else if (lanes && x >= 1 && x + 8 <= std::min(x1, job.width - 1))
            {
                SMinMaxStats stats[8];
                minMaxStats8(job, x, y, stats);
                for (int i = 0; i < 8; ++i)
                    pixelOf(job, MP_pixelIndex(job, x + i, y), stats[i]);
                x += 8;
            }
            else
                plainPixel<true>(job, x++, y);
        }
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const int lc = job.plane[MP_pixelIndex(job, x, y)];
        const float g = minMaxGain<TableRatio>(job, x, y, lc);
        const float m = job.masking[lc];
        // The gain is a plain ratio, so unlike the variance operator it needs no rescaling for the
        // blend path's colours.
        return MP_mixed({c0.r * g, c0.g * g, c0.b * g}, m, c0, 1.0f - m);
    }
};

// Sets the three strength fields together, since the gain combines two of them: root4 is how far
// the luminance moves, power4 how much contrast is tolerated. At b = 0 root4 is 0 and every gain
// is 1; at b = 0.99 the contrast factor falls to about 1.39.
void setMinMaxStrength(MP_EdgeAwareJob& job, float b)
{
    job.strength = b;
    job.power4 = std::pow(b, 4.0f);
    job.root4 = std::pow(b, 0.25f);
}

} // namespace

// ---- Band routines --------------------------------------------------------------------------------

void MP_buildDeNoiseVarianceLUTs(const MP_MT_BandArgs& args)
{
    // The band's y0 to y1 count table entries here, not image rows.
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
}

void MP_calcDeNoiseVarianceRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Variance>(args);
}

void MP_calcDeNoiseVarianceRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Variance>(args);
}

void MP_buildDeNoiseMinMaxLUTs(const MP_MT_BandArgs& args)
{
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
    float* curve = MP_edgeAwareJobOf(args).curve;
    // The index is a luminance. Pixels look up any 16-bit value, so the bands together have to
    // cover 0 to 65535.
    for (int i = args.y0; i < args.y1; ++i)
        curve[i] = meanRatio(i);
}

void MP_calcDeNoiseMinMaxRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<MinMax<true>>(args);
}

void MP_calcDeNoiseMinMaxRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<MinMax<true>>(args);
}

void MP_calcDeNoiseIterativeRows(const MP_MT_BandArgs& args)
{
    // Uses the form without a ratio table, because the iterative driver attaches none to its job.
    MP_edgeAwareRows<MinMax<false>>(args);
}

// ---- Drivers ---------------------------------------------------------------------------------------

int MP_calcPixelDeNoiseVariance(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                int, MP_Params* params)
{
    MP_EdgeAwareJob job;
    // Step 1: every row and column of the window.
    using C = MP_Controls::DeNoiseVariance;
    const auto controls = MP_controlsOf(params);
    // At least one pixel of radius, so the window always holds neighbours besides the centre.
    job.radius = std::max(
        1, MP_edgeAwareRadius(controls[C::radius], static_cast<float>(MP_MAX_DN_KERNELSIZE), params));
    job.step = 1;
    // Maps strength 0..1 to an exponent of 0.001..1, never 0. For a luminance difference of 0.01
    // the power is about 0.995 at the low end, which nearly keeps the pixel, and 0.01 at the high
    // end, which nearly takes the mean.
    job.exponent = controls[C::strength] * 0.999f + 0.001f;
    MP_takeRows(job, params, MP_kernelIn(MP_deNoiseEdgeKernels, MP_Kernel::DeNoiseVariance).rows);
    return MP_runEdgeAwareKernel({.lut = MP_buildDeNoiseVarianceLUTs,
                                  .plain = MP_calcDeNoiseVarianceRows,
                                  .blend = MP_calcDeNoiseVarianceRowsBlend,
                                  .rangeEpsilon = 0.05f,
                                  .rangePower = true},
                                 job, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              MP_Params* params)
{
    MP_EdgeAwareJob job;
    // The fourth root spreads out the low end of the slider: 0.0625 already gives 0.5 x 0.99 =
    // 0.495. The factor 0.99 keeps the strength below 1.
    setMinMaxStrength(job,
                      std::pow(MP_controlsOf(params)[MP_Controls::DeNoiseMinMax::strength], 0.25f) * 0.99f);
    MP_takeRows(job, params, MP_kernelIn(MP_deNoiseEdgeKernels, MP_Kernel::DeNoiseMinMax).rows);
    return MP_runEdgeAwareKernel({.lut = MP_buildDeNoiseMinMaxLUTs,
                                  .plain = MP_calcDeNoiseMinMaxRows,
                                  .blend = MP_calcDeNoiseMinMaxRowsBlend,
                                  .window = false,
                                  .direct = true,
                                  .curve = true,
                                  .progressEvery = 8},
                                 job, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseIterative(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int srcBpp, int dstBpp, MP_Params* params)
{
    using C = MP_Controls::DeNoiseIterative;
    using CPre = MP_Controls::DeNoiseVariance;
    const auto controls = MP_controlsOf(params);
    // Slider 0 gives 1 pass, 0.5 gives 5 (5.5 cut down) and 1 gives 10. The lower bound of 1 also
    // keeps the division by iterations in the loop valid.
    const int iterations = std::max(1, static_cast<int>(controls[C::iterations] * 9.0f + 1.0f));
    const float strength = controls[C::strength] * 0.99f;
    constexpr SKernelRows rows = MP_rowsOf(C::all);
    // The pre-pass parameters start as a copy and the radius is not moved, so both operators must
    // keep it in the same row.
    static_assert(C::radius.row == CPre::radius.row);

    // The pre-pass sees the radius, the strength as its smoothing exponent, this
    // operator's masking curve, no layer effect and no geometry sets.
    MP_Params prePass = *params;
    // Writes go to the local copy, leaving the caller's parameters as they were. Rows are
    // addressed through the pre-pass's own controls, since its layout need not match this
    // operator's.
    const auto pre = MP_controlsOf(prePass);
    pre[CPre::strength] = controls[C::strength];
    std::memcpy(pre.row(CPre::masking), controls.row(C::masking), MP_MAX_PARAMETERSETS * sizeof(float));
    // Layer and geometry are switched off because the final blend applies them once, against the
    // original source; applying them here too would count them twice.
    pre[CPre::layer] = 0.0f;
    pre.at(CPre::layer, 1) = 100.0f;
    std::memset(pre.row(CPre::geometry), 0, MP_MAX_PARAMETERSETS * sizeof(float));

    // Images A and B and a luminance plane in one block, and the 3 x 3 column wrap.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::uint64_t imageBytes = pixels * MP_RGB16_PIXEL_BYTES;
    // Sizes are computed in 64 bits so that large images do not overflow an int. The plane takes
    // two bytes per pixel and comes last, after two images of even byte length, so it is aligned
    // for 16-bit access.
    auto* block = static_cast<unsigned char*>(MP_Alloc(2 * imageBytes + 2 * pixels));
    MP_WorkBuffer<int> wrap;
    MP_CurveTable masking;
    if (!block || !MP_buildWrapColumns(wrap, width, params) || !masking)
    {
        MP_Free(block);
        return MP_OUTOFMEMORY;
    }
    auto* imageA = reinterpret_cast<std::uint16_t*>(block);
    auto* imageB = reinterpret_cast<std::uint16_t*>(block + imageBytes);
    auto* plane = reinterpret_cast<std::uint16_t*>(block + 2 * imageBytes);

    // The pre-pass gets the first half of the current progress range; once it is done, the base
    // moves up by the same amount and the iterations report in the second half.
    MP_progress_span *= 0.5f;
    const int prePassResult =
        MP_calcPixelDeNoiseVariance(width, height, source, imageA, srcBpp, dstBpp, &prePass);
    // Without its buffers, or aborted, the pre-pass left A unwritten: nothing to iterate on.
    if (prePassResult != MP_SUCCESS || MP_passesAborted())
    {
        MP_Free(block);
        return prePassResult;
    }
    MP_progress_base += MP_progress_span;

    MP_prepareGeometrySets(width, height, rows.geometry, params);
    MP_buildClassicMaskingTable(params, rows.curve, masking.get());

    MP_EdgeAwareJob job;
    job.width = width;
    job.height = height;
    job.params = params;
    job.source = imageA;
    job.result = imageB;
    job.plane = plane;
    job.masking = masking.get();
    // An empty wrap table is not an error: it selects clamped columns. The shift by one is undone
    // in minMaxStats.
    job.wrap = wrap ? wrap.get() + 1 : nullptr;
    MP_MT_BandArgs args;
    args.params = params;
    args.x1 = width;
    for (int j = 0; j < iterations && !MP_passesAborted(); ++j)
    {
        // Every pass changes A, so its luminance has to be taken again before the next gains are
        // worked out.
        MP_runLuminancePlanePass(imageA, plane, width, height, params);
        // The strength falls in equal steps and stays above 0: 0.8 over four passes runs 0.8, 0.6,
        // 0.4, 0.2.
        setMinMaxStrength(job, strength - strength * static_cast<float>(j) / static_cast<float>(iterations));
        args.job = &job;
        MP_runClassicBatches(MP_calcDeNoiseIterativeRows, args, height, 0);
        // Leaves before the copy, as B may be only partly written; A still holds the last complete
        // pass.
        if (MP_passesAborted()) break;
        std::memcpy(imageA, imageB, imageBytes);
        MP_reportDriverProgress(static_cast<float>(j + 1) / static_cast<float>(iterations));
    }

    // The processed image over the source, whatever the layer and geometry values are.
    MP_ResultBlendJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = source;
    blend.processed = imageA;
    blend.destination = destination;
    blend.layerType = controls.layerType(C::layer);
    blend.opacity = controls.opacity(C::layer);
    blend.geometryRow = rows.geometry;
    // The band arguments are reused with a different job type, so the routine started next has to
    // be the one that expects a blend job.
    args.job = &blend;
    MP_runClassicBatches(MP_blendResultRows, args, height, 0);

    // Freed only after the blend, which still reads image A from this block.
    MP_Free(block);
    return MP_SUCCESS;
}
