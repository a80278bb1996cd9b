#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/denoise/MP_DeNoiseEdgeKernels.h"
#include "engine/denoise/MP_DeNoiseVariance.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
constexpr EFrameSamples kLocalContrastSamples = EFrameSamples::Fast;
constexpr float kLocalContrastK1 = static_cast<float>(MP_SAMPLE_FAST_SCALE);

enum class EVariant
{
    Plain,
    Iter,
    Mask,
};

struct SRows
{
    int curve, layer, geometry;
};

// The masked kernel keeps radius and strength on the rows of the plain one.
using CLocalContrast = MP_Controls::LocalContrast;
using CMaskLocalContrast = MP_Controls::MaskLocalContrast;
static_assert(CLocalContrast::radius.row == CMaskLocalContrast::radius.row &&
              CLocalContrast::strength.row == CMaskLocalContrast::strength.row);

SRows rowsOfLocalContrast(EVariant v)
{
    return v == EVariant::Mask
               ? SRows{CMaskLocalContrast::masking.row, CMaskLocalContrast::layer.row,
                       CMaskLocalContrast::geometry.row}
               : SRows{CLocalContrast::masking.row, CLocalContrast::layer.row, CLocalContrast::geometry.row};
}

// Per-run state read by both the table pass and the row passes; finish sets the table pointers and
// curveRow before the table pass, and the remaining fields after MP_FrameBeginJobLayer.
struct SLocalContrastJob : MP_MT_BandJob
{
    // Neighbourhood radius and sampling stride as derive leaves them after the loop step; the
    // radius stays within 1..MP_MAX_KERNEL_HEIGHT.
    int radius = 1;
    int step = 1;
    // Signed strength from derive; a negative value turns the added change into a pull toward the
    // mean.
    float strength = 0.0f;
    int curveRow = 2;
    int geometryRow = 4;
    // Nonzero for panorama images; handed to the neighbourhood visitor as a flag.
    int panorama = 0;
    // The run's tables: the "Maskierung" spline of the curve row, and the contrast curve
    // over a luminance difference, entry i = (i k1)^(1 + 4 i k1).
    float* maskingTable = nullptr;
    float* contrastPow = nullptr;
};

void localContrastLUTs(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SLocalContrastJob*>(args.job);
    const float* row = args.params->p[job.curveRow];
    MP_calcCubicSplineTable(args.y0, args.y1, job.maskingTable, row[0], row[2], row[4], row[6], row[8],
                            row[10], row[1], row[3], row[5], row[7], row[9], row[11]);
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::ContrastPower, {kLocalContrastK1}), args.y0, args.y1,
                        job.contrastPow,
                        [](int first, int last, float* curve)
                        {
                            for (int i = first; i < last; ++i)
                            {
                                const float v = float(i) * kLocalContrastK1;
                                curve[i] = std::pow(v, 1.0f + 4.0f * v);
                            }
                        });
}

// The range weights of the run: 1 / (x + epsilon) of the luminance difference x on the 0..1 scale.
constexpr float kLocalContrastRangeEpsilon = 0.01f;

// The weighed means from the quick sums (MP_setLocalContrastQuickSums).
bool s_localContrastQuickSums = true;

// Weighted sums of the neighbourhood of (x, y): luminance differences weighted by the
// range table and the radial table, sampled with the loop step.
SFrameLuminanceSums neighbourhoodLocalContrast(const SLocalContrastJob& job, const MP_Params* params, int x,
                                               int y, MP_FrameLaneRun<2>& lanes)
{
    return MP_FrameLuminanceSums(job, params, x, y, job.radius, job.step, job.panorama != 0, lanes);
}

// Maps a float to a table index in 0..65535: 70000 gives 65535, -3 or NaN gives 0, and 12.7 gives
// 12.
int contrastIndex(float v)
{
    return v >= 65535.0f ? 65535 : (v > 0.0f ? static_cast<int>(v) : 0);
}

// The colour of a pixel scaled by its gain, each sample limited to 65535 and truncated.
void localContrastScale(const std::uint16_t* s, std::uint16_t* d, float gain)
{
    for (int i = 0; i < 3; ++i)
        d[i] = static_cast<std::uint16_t>(std::min(float(s[i]) * gain, 65535.0f));
}

// Pixel (x, y) at plane index `at` with its mask value m of at least 256.
void localContrastPixel(const SLocalContrastJob& job, const MP_Params* params, int x, int y, std::int64_t at,
                        int m, MP_FrameLaneRun<2>& lanes)
{
    const float k = job.strength * 65535.0f;
    const int yc = job.lumPlane[at];
    const SFrameLuminanceSums n = neighbourhoodLocalContrast(job, params, x, y, lanes);
    // A footprint without samples (a loop step that misses every column) has no mean.
    const float mean = n.weight > 0.0f ? n.sum / n.weight : float(yc);
    const int diff = static_cast<int>(float(yc) - mean);
    const float c = job.contrastPow[std::min(std::abs(diff), 65535)] * k;
    const float ynew = float(yc) >= mean ? float(yc) + c : float(yc) - c;
    const float a = job.maskingTable[yc] * float(m) * kLocalContrastK1;
    float gain = a * ynew / (float(yc) + 65.536f) + (1.0f - a);
    if (!(gain > 0.0f)) gain = 0.0f;
    localContrastScale(job.source + at * 3, job.destination + at * 3, gain);
}

// The gains of localContrastPixel for the eight pixels of a run from its lane sums, lane by lane
// the same operations (the tables read one entry a lane); 1 for a pixel outside the detail mask.
__attribute__((target("avx2"))) void localContrastGains8(const SLocalContrastJob& job, std::int64_t at,
                                                         const float (&sums)[2][MP_FRAME_LANES],
                                                         float (&gains)[MP_FRAME_LANES])
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256i luminance = MP_widenInt8(MP_load8(job.lumPlane + at));
    const __m256 yc = _mm256_cvtepi32_ps(luminance);
    const __m256 m = MP_widen8(MP_load8(job.maskPlane + at));
    const __m256 weight = _mm256_loadu_ps(sums[0]);
    const __m256 mean = _mm256_blendv_ps(yc, _mm256_div_ps(_mm256_loadu_ps(sums[1]), weight),
                                         _mm256_cmp_ps(weight, zero, _CMP_GT_OQ));
    const __m256i diff = _mm256_cvttps_epi32(_mm256_sub_ps(yc, mean));
    const __m256i index = _mm256_min_epi32(_mm256_abs_epi32(diff), _mm256_set1_epi32(65535));
    const __m256 c = _mm256_mul_ps(MP_lookup8(job.contrastPow, index), _mm256_set1_ps(job.strength * 65535.0f));
    const __m256 ynew =
        _mm256_blendv_ps(_mm256_sub_ps(yc, c), _mm256_add_ps(yc, c), _mm256_cmp_ps(yc, mean, _CMP_GE_OQ));
    const __m256 a = _mm256_mul_ps(_mm256_mul_ps(MP_lookup8(job.maskingTable, luminance), m),
                                   _mm256_set1_ps(kLocalContrastK1));
    const __m256 gain =
        _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(a, ynew), _mm256_add_ps(yc, _mm256_set1_ps(65.536f))),
                      _mm256_sub_ps(_mm256_set1_ps(1.0f), a));
    // A pixel outside the detail mask (a mask value below 256) keeps its colour: a gain of 1.
    _mm256_storeu_ps(gains, _mm256_blendv_ps(_mm256_and_ps(gain, _mm256_cmp_ps(gain, zero, _CMP_GT_OQ)),
                                             _mm256_set1_ps(1.0f),
                                             _mm256_cmp_ps(m, _mm256_set1_ps(256.0f), _CMP_LT_OQ)));
}

// localContrastScale of eight pixels at once, each by its gain: 24 samples in three registers.
__attribute__((target("avx2"))) void localContrastScale8(const std::uint16_t* s, std::uint16_t* d,
                                                         const float (&gains)[MP_FRAME_LANES])
{
    const __m256 g = _mm256_loadu_ps(gains);
    // The pixel of each of the 8 samples in a register.
    const __m256i pixel[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                              _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    __m256i scaled[3];
    for (int p = 0; p < 3; ++p)
        scaled[p] = _mm256_cvttps_epi32(_mm256_min_ps(
            _mm256_mul_ps(MP_widen8(MP_load8(s + 8 * p)), _mm256_permutevar8x32_ps(g, pixel[p])),
            _mm256_set1_ps(65535.0f)));
    // 32-bit lanes of 0..65535 to 16-bit samples in order.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                        _mm256_permute4x64_epi64(_mm256_packus_epi32(scaled[0], scaled[1]), 0xd8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16),
                     _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi32(scaled[2], scaled[2]), 0xd8)));
}

// The first pixel of columns [x0, x1) of the row starting at `row` that the detail mask asks to
// change (a mask value of at least 256); x1 when none does. Pixels outside the mask keep their
// colour, and a run's sums are made only when one of its pixels asks for them.
int firstAskingPixel(const SLocalContrastJob& job, std::int64_t row, int x0, int x1)
{
    int asking = x1;
    for (int x = x1 - 1; x >= x0; --x)
        if (job.maskPlane[row + x] >= 256) asking = x;
    return asking;
}

// firstAskingPixel of the eight columns from `at` on, counted from there (8 when none asks).
__attribute__((target("avx2"))) int firstAskingPixel8(const SLocalContrastJob& job, std::int64_t at)
{
    const __m128i high = _mm_srli_epi16(MP_load8(job.maskPlane + at), 8);
    const unsigned asking = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128()))) & 0xffffu;
    return asking != 0 ? std::countr_zero(asking) / 2 : MP_FRAME_LANES;
}

#define MP_LOCAL_CONTRAST_WIDE __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2")))
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
// localContrastGains8 for the sixteen pixels of a run in AVX-512 registers: lane by lane the same
// operations, the tables gathered one entry a lane.
MP_LOCAL_CONTRAST_WIDE void localContrastGains16(const SLocalContrastJob& job, std::int64_t at,
                                                 const float (&sums)[2][MP_FRAME_WIDE_LANES],
                                                 float (&gains)[MP_FRAME_WIDE_LANES])
{
    const __m512 zero = _mm512_setzero_ps();
    const __m512i luminance =
        _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.lumPlane + at)));
    const __m512 yc = _mm512_cvtepi32_ps(luminance);
    const __m512 m = _mm512_cvtepi32_ps(
        _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(job.maskPlane + at))));
    const __m512 weight = _mm512_loadu_ps(sums[0]);
    const __m512 mean = _mm512_mask_div_ps(yc, _mm512_cmp_ps_mask(weight, zero, _CMP_GT_OQ),
                                           _mm512_loadu_ps(sums[1]), weight);
    const __m512i diff = _mm512_cvttps_epi32(_mm512_sub_ps(yc, mean));
    const __m512i index = _mm512_min_epi32(_mm512_abs_epi32(diff), _mm512_set1_epi32(65535));
    const __m512 c =
        _mm512_mul_ps(_mm512_i32gather_ps(index, job.contrastPow, 4), _mm512_set1_ps(job.strength * 65535.0f));
    const __m512 ynew = _mm512_mask_add_ps(_mm512_sub_ps(yc, c), _mm512_cmp_ps_mask(yc, mean, _CMP_GE_OQ), yc, c);
    const __m512 a = _mm512_mul_ps(_mm512_mul_ps(_mm512_i32gather_ps(luminance, job.maskingTable, 4), m),
                                   _mm512_set1_ps(kLocalContrastK1));
    const __m512 gain =
        _mm512_add_ps(_mm512_div_ps(_mm512_mul_ps(a, ynew), _mm512_add_ps(yc, _mm512_set1_ps(65.536f))),
                      _mm512_sub_ps(_mm512_set1_ps(1.0f), a));
    _mm512_storeu_ps(gains, _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(gain, zero, _CMP_GT_OQ), gain));
}

// localContrastScale of sixteen pixels at once, each by its gain: 48 samples in three registers.
MP_LOCAL_CONTRAST_WIDE void localContrastScale16(const std::uint16_t* s, std::uint16_t* d,
                                                 const float (&gains)[MP_FRAME_WIDE_LANES])
{
    const __m512 g = _mm512_loadu_ps(gains);
    // The pixel of each of the 16 samples in a register.
    const __m512i pixel[3] = {_mm512_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5),
                              _mm512_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10),
                              _mm512_setr_epi32(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15)};
    for (int p = 0; p < 3; ++p)
    {
        const __m512 v = _mm512_cvtepi32_ps(
            _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 16 * p))));
        const __m512 scaled =
            _mm512_min_ps(_mm512_mul_ps(v, _mm512_permutexvar_ps(pixel[p], g)), _mm512_set1_ps(65535.0f));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 16 * p),
                            _mm512_cvtepi32_epi16(_mm512_cvttps_epi32(scaled)));
    }
}
#pragma GCC diagnostic pop

// Whether a band's rows take the sums and gains sixteen pixels at a time: with AVX-512 and the
// quick sums, in rows of at least sixteen columns.
bool localContrastWide(const SLocalContrastJob& job)
{
    return MP_cpuHasAvx512() && job.quickRange && job.lumUnits != nullptr && job.rangeEpsilon > 0.0f &&
           job.width >= MP_FRAME_WIDE_LANES;
}

// The rows in runs of eight (AVX2) or sixteen (AVX-512 and the quick sums), each row's window made
// once for its runs: a run's sums are made when one of its pixels asks for them, the row's last
// pixels take the run of its last `Lanes`; each pixel's sums are its own walk's.
template <int Lanes> void localContrastRowsLanes(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SLocalContrastJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        const std::int64_t row = std::int64_t(y) * job.width;
        const CFrameRowLanes lanes(job, args.params, y, job.radius, job.step, job.panorama != 0);
        for (int x0 = 0; x0 < job.width; x0 += Lanes)
        {
            const int x1 = std::min(x0 + Lanes, job.width);
            const int asking = Lanes == MP_FRAME_LANES && x1 - x0 == Lanes ? x0 + firstAskingPixel8(job, row + x0)
                                                                          : firstAskingPixel(job, row, x0, x1);
            const auto keep = [&](int from, int to)
            {
                if (to > from)
                    std::memmove(job.destination + (row + from) * 3, job.source + (row + from) * 3,
                                 std::size_t(to - from) * 6);
            };
            if (asking == x1)
            {
                keep(x0, x1);
                continue;
            }
            const int first = x1 - x0 == Lanes ? x0 : job.width - Lanes;
            float sums[2][Lanes];
            float gains[Lanes];
            if constexpr (Lanes == MP_FRAME_WIDE_LANES)
            {
                lanes.luminance16(first, sums);
                localContrastGains16(job, row + first, sums, gains);
            }
            else
            {
                lanes.luminance(first, sums);
                localContrastGains8(job, row + first, sums, gains);
            }
            if (first == x0)
            {
                // A pixel outside the detail mask keeps its colour: a gain of 1 (which the eight
                // lanes' gains hold already).
                if constexpr (Lanes == MP_FRAME_WIDE_LANES)
                    for (int x = x0; x < x1; ++x)
                        if (job.maskPlane[row + x] < 256) gains[x - x0] = 1.0f;
                const std::uint16_t* s = job.source + (row + x0) * 3;
                std::uint16_t* d = job.destination + (row + x0) * 3;
                if constexpr (Lanes == MP_FRAME_WIDE_LANES)
                    localContrastScale16(s, d, gains);
                else
                    localContrastScale8(s, d, gains);
                continue;
            }
            keep(x0, asking);
            for (int x = asking; x < x1; ++x)
            {
                const std::int64_t at = row + x;
                if (job.maskPlane[at] < 256)
                    std::memmove(job.destination + at * 3, job.source + at * 3, 6);
                else
                    localContrastScale(job.source + at * 3, job.destination + at * 3, gains[x - first]);
            }
        }
    }
}

void localContrastRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SLocalContrastJob*>(args.job);
    if (localContrastWide(job)) return localContrastRowsLanes<MP_FRAME_WIDE_LANES>(args);
    if (MP_FrameHasAvx2() && job.width >= MP_FRAME_LANES) return localContrastRowsLanes<MP_FRAME_LANES>(args);
    // Pixel by pixel: a pixel's sums come from its run's lanes where they can, else from its own
    // walk.
    MP_FrameLaneRun<2> lanes;
    for (int y = args.y0; y < args.y1; ++y)
    {
        const std::int64_t row = std::int64_t(y) * job.width;
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = row + x;
            const int m = job.maskPlane[at];
            if (m < 256)
                std::memmove(job.destination + at * 3, job.source + at * 3, 6);
            else
                localContrastPixel(job, args.params, x, y, at, m, lanes);
        }
    }
}

void localContrastRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SLocalContrastJob*>(args.job);
    MP_FrameLaneRun<2> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kLocalContrastSamples>(
                job, args.params, job.geometryRow, x, y,
                [&](MP_float3 s)
                {
                    const std::int64_t at = std::int64_t(y) * job.width + x;
                    const int m = job.maskPlane[at];
                    if (m < 256) return s;
                    const int yc = job.lumPlane[at];
                    const SFrameLuminanceSums n = neighbourhoodLocalContrast(job, args.params, x, y, lanes);
                    const float ycf = float(yc) * kLocalContrastK1;
                    const float mean = n.weight > 0.0f ? n.sum * kLocalContrastK1 * (1.0f / n.weight) : ycf;
                    const float dn = ycf - mean;
                    const float p = job.contrastPow[contrastIndex(std::fabs(dn) * 65535.0f)];
                    const float ynew = dn >= 0.0f ? ycf + p * job.strength : ycf - p * job.strength;
                    const float ratio = ynew / (ycf + 0.001f);
                    const float a = job.maskingTable[yc] * float(m) * kLocalContrastK1;
                    const float in[3] = {s.r, s.g, s.b};
                    float e[3];
                    for (int i = 0; i < 3; ++i)
                        e[i] = std::clamp(in[i] * ratio, 0.0f, 1.0f) * a + in[i] * (1.0f - a);
                    return MP_float3{e[0], e[1], e[2]};
                });
}

struct SDerived
{
    int radius;
    int step;
    float strength;
    float scale;
};

SDerived derive(const MP_Params* params)
{
    SDerived d;
    const auto controls = MP_controlsOf(params);
    int r = MP_FrameSliderRadius(controls[CLocalContrast::radius], params);
    int s = params->loopstep;
    MP_applyLoopstep(&s, &r, params);
    d.radius = std::clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
    d.step = s;
    float t = controls[CLocalContrast::strength] - 0.25f;
    if (t > 0.0f)
    {
        t = std::pow(t / 0.75f, 0.75f) * 0.75f;
        t = 2.0f * t;
    }
    d.strength = 5.0f * t;
    d.scale = 65535.0f / (float(d.radius) * (2.0f * float(d.radius)));
    return d;
}

// The min/max pre-filter on a block of its own: medium strength, a flat curve, no layer
// effect, no geometry. Its progress falls in the first tenth of the span.
int preFilter(int width, int height, const std::uint16_t* source, std::uint16_t* minMax, const MP_Params* params,
              bool report)
{
    using CMinMax = MP_Controls::DeNoiseMinMax;
    auto local = std::make_unique<MP_Params>(*params);
    const auto pre = MP_controlsOf(local.get());
    pre[CMinMax::strength] = 0.5f;
    for (int k = 0; k < 6; ++k)
    {
        pre.at(CMinMax::masking, 2 * k) = 0.2f * float(k);
        pre.at(CMinMax::masking, 2 * k + 1) = 1.0f;
    }
    pre[CMinMax::layer] = 0.0f;
    pre.at(CMinMax::layer, 1) = 100.0f;
    std::fill_n(pre.row(CMinMax::geometry), MP_MAX_PARAMETERSETS, 0.0f);
    const float span = MP_progress_span;
    if (report) MP_progress_span = span / 10.0f;
    const int result = MP_calcPixelDeNoiseMinMax(width, height, source, minMax, 6, 6, local.get());
    MP_progress_span = span;
    MP_ClearBuffer();
    return result;
}

struct SPlanes
{
    std::uint16_t* mask;
    std::uint16_t* guide;
    std::uint16_t* minMax;
    // Whether the run owns the pre-filter's picture, whose block then takes the luminance as
    // floats once the luminance plane is made of it.
    bool minMaxOwned;
};

// Everything after the pre-filter: luminance plane, detail mask, tables and the final pass.
int finish(EVariant variant, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
           MP_Params* params, const SPlanes& planes)
{
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    MP_WorkBuffer<float> tables(2 * std::int64_t(MP_CURVE_TABLE_SIZE));
    if (!tables) return MP_OUTOFMEMORY;
    // The luminance plane and the same as floats (MP_FrameUnitPlane), which the quick sums read, in
    // one block: the floats first, then the samples. The floats go into the pre-filter's picture
    // where the run owns it (it is read only to make the luminance plane and the guide), so the
    // run asks for 4 bytes a pixel less fresh memory.
    const std::uint64_t unitBytes = planes.minMaxOwned ? 0 : pixels * sizeof(float);
    void* planeBlock = MP_Alloc(unitBytes + pixels * 2);
    if (planeBlock == nullptr) return MP_OUTOFMEMORY;
    auto* units =
        planes.minMaxOwned ? reinterpret_cast<float*>(planes.minMax) : static_cast<float*>(planeBlock);
    auto* lum = reinterpret_cast<std::uint16_t*>(static_cast<char*>(planeBlock) + unitBytes);
    const bool report = variant != EVariant::Iter;
    const bool guided = planes.guide != nullptr && MP_UI_GetOptionFlags() > 0;
    if (guided)
        MP_TMcalcGuide(MP_controlsOf(params)[CLocalContrast::radius], planes.minMax, planes.guide, width,
                       height, params->panoramamode != 0);
    MP_MT_CalcGrey16Luminance(planes.minMax, guided ? planes.guide : nullptr, lum, width, height, params);
    MP_FrameUnitPlane(lum, units, width, height);
    if (report) MP_reportDriverProgress(0.2f);

    const SDerived d = derive(params);
    const SRows rows = rowsOfLocalContrast(variant);
    const int bands = MP_FrameBandCount();
    float smoothing = params->previewscalingfactor * 20.0f;
    int invert = 0;
    // The detail mask's range, which its first stretch takes without scanning the mask.
    MP_Grey16Range stored;
    if (variant == EVariant::Mask)
    {
        const auto controls = MP_controlsOf(params);
        const float l = controls[CMaskLocalContrast::addLuminance] - 0.5f;
        const float term = (l > 0.0f ? 1.0f : (l < 0.0f ? -1.0f : 0.0f)) * (std::fabs(l) * 2.0f) * (std::fabs(l) * 2.0f);
        MP_MT_CalcGrey16DetailMask(controls[CMaskLocalContrast::details], term, 1.0f, 1, bands, width, height,
                                   lum, planes.mask, params, &stored);
        smoothing = controls[CMaskLocalContrast::maskSmoothing] * 50.0f * params->previewscalingfactor;
        invert = static_cast<int>(std::clamp(controls[CMaskLocalContrast::invertMask] + 0.4f, 0.0f, 1.0f));
    }
    else
        MP_MT_CalcGrey16DetailMask(0.8f, 0.0f, d.strength, 1, bands, width, height, lum, planes.mask, params,
                                   &stored);
    if (smoothing >= 0.001f)
    {
        MP_MT_NormalizeGrey16Mask(planes.mask, width, height, params, &stored);
        if (const int blurred = MP_MT_BlurGrey16Mask(planes.mask, width, height,
                                                     std::min(smoothing, float(MP_MAX_KERNEL_HEIGHT)),
                                                     params->panoramamode != 0);
            blurred != MP_SUCCESS)
        {
            MP_Free(planeBlock);
            return blurred;
        }
    }
    MP_MT_NormalizeGrey16Mask(planes.mask, width, height, params);
    MP_MT_InvertGrey16Mask(planes.mask, width, height, invert, params);

    SLocalContrastJob job;
    job.curveRow = rows.curve;
    job.maskingTable = tables.get();
    job.contrastPow = tables.get() + MP_CURVE_TABLE_SIZE;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    const std::shared_ptr<const MP_RadialWeights> radial = MP_FrameRadialWeights(d.radius, d.scale, params);
    const std::shared_ptr<const MP_LumDiffWeights> range =
        MP_lumDiffWeights(kLocalContrastRangeEpsilon, false, 0.0f);
    if (!radial || !range)
    {
        MP_Free(planeBlock);
        return MP_OUTOFMEMORY;
    }
    MP_FrameRunTablePass(localContrastLUTs, args);
    if (report) MP_reportDriverProgress(0.5f);

    MP_prepareGeometrySets(width, height, rows.geometry, params);
    if (report)
    {
        MP_progress_base += MP_progress_span * 0.5f;
        MP_progress_span *= 0.5f;
    }
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, rows.layer);
    job.lumPlane = lum;
    // The weighed means come from the quick sums on the luminance as floats.
    job.lumUnits = units;
    job.quickRange = s_localContrastQuickSums;
    job.maskPlane = planes.mask;
    job.guide = guided ? planes.guide : nullptr;
    job.radius = d.radius;
    job.step = d.step;
    job.strength = d.strength;
    job.curveRow = rows.curve;
    job.geometryRow = rows.geometry;
    job.panorama = params->panoramamode;
    job.radial = radial.get();
    job.range = range->weight;
    job.rangeEpsilon = kLocalContrastRangeEpsilon;
    // Each pixel's result is its own, however the rows are cut: the rows are claimed a few at a
    // time, so a slow band holds up its pass by a few rows only.
    MP_FrameRunClaimedRowPasses(MP_FrameBlendNeeded(job, params) ? localContrastRowsBlend : localContrastRows,
                                args, height, report ? 1 : 0);

    if (variant == EVariant::Mask)
    {
        const float amount = MP_controlsOf(params)[CMaskLocalContrast::showMask] * 16384.0f;
        const int display = amount > 0.0f ? static_cast<int>(std::min(amount, 16384.0f)) : 0;
        if (display > 2)
        {
            MP_BandCallbackJob show;
            show.width = width;
            show.height = height;
            show.destination = destination;
            show.valuePlane = planes.mask;
            show.indexPlane = lum;
            show.strength = display;
            show.geometryRow = rows.geometry;
            show.masking = job.maskingTable;
            MP_MT_BandArgs showArgs;
            showArgs.params = params;
            showArgs.job = &show;
            MP_FrameRunSinglePass(MP_blendRGB16WithMaskedGrey, showArgs, height, bands);
        }
    }
    MP_Free(planeBlock);
    return MP_SUCCESS;
}

int runOwned(EVariant variant, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
             MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    SPlanes planes{};
    planes.mask = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    planes.minMax = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    planes.minMaxOwned = true;
    // Without the guide the run simply goes on unguided.
    if (MP_UI_GetOptionFlags() > 0) planes.guide = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    int result = MP_OUTOFMEMORY;
    if (planes.mask != nullptr && planes.minMax != nullptr &&
        preFilter(width, height, source, planes.minMax, params, true) == MP_SUCCESS)
        result = finish(variant, width, height, source, destination, params, planes);
    MP_Free(planes.mask);
    MP_Free(planes.minMax);
    MP_Free(planes.guide);
    return result;
}
} // namespace

void MP_setLocalContrastQuickSums(bool on)
{
    s_localContrastQuickSums = on;
}

int MP_calcPixelLocalContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runOwned(EVariant::Plain, width, height, source, destination, params);
}

int MP_calcPixelMaskLocalContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params)
{
    return runOwned(EVariant::Mask, width, height, source, destination, params);
}

int MP_calcPixelLocalContrastIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params, std::uint16_t* detailMask, std::uint16_t* guide,
                                  std::uint16_t* minMaxImage)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (detailMask == nullptr || minMaxImage == nullptr) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (preFilter(width, height, source, minMaxImage, params, false) != MP_SUCCESS) return MP_OUTOFMEMORY;
    return finish(EVariant::Iter, width, height, source, destination, params,
                  {detailMask, guide, minMaxImage, false});
}
