#include "engine/operators/tone/MP_ChromaticAberration.h"

#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr EFrameSamples kChromaticAberrationSamples = EFrameSamples::Fast;
using CAControls = MP_Controls::ChromaticAberration;
constexpr SKernelRows kChromaticAberrationRows = MP_rowsOf(CAControls::all);
// The largest radius of the slider.
constexpr float kMaxRadius = 30.0f;
// Range weight 1 / (d + 0.05) of a luminance difference d in 0..1.
constexpr float kChromaticAberrationRangeEpsilon = 0.05f;
// 0.3333 / 65535: the mean channel difference in 0..1.
constexpr double kDifferenceScale = 5.085832071927143e-06;

struct SAberrationJob : MP_MT_BandJob
{
    int radius = 1;
    int panorama = 0;
    float strength = 0.0f; // k
    int reachX = 0;        // the widest half width of the window's rows
    bool lanes = false;    // runs of pixels whose windows lie inside the columns take AVX2 lanes
    const std::uint16_t* channels[3] = {nullptr, nullptr, nullptr}; // the source's planes (lanes)
};

// The desaturation from the sums S of channel differences and D of weights.
float desaturationOf(const SAberrationJob& job, float S, float D)
{
    if (!(D > 0.0f)) return 0.0f;
    const float s =
        static_cast<float>((double(S) * kDifferenceScale / double(D) - 0.02) * double(job.strength));
    return s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
}

// How far (x, y) moves towards its luminance, 0..1.
float desaturation(const SAberrationJob& job, const MP_Params* params, int x, int y)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const std::uint16_t* c0 = job.source + at * 3;
    const int l0 = job.lumPlane[at];
    float S = 0.0f, D = 0.0f;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, 1, job.panorama != 0, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   const std::int64_t n = std::int64_t(row) * job.width + column;
                                   const float d = job.radial->at(dx, dy) * job.range[job.lumPlane[n] - l0];
                                   const std::uint16_t* c1 = job.source + n * 3;
                                   const int diff = std::abs(int(c0[0]) - int(c1[0])) +
                                                    std::abs(int(c0[1]) - int(c1[1])) +
                                                    std::abs(int(c0[2]) - int(c1[2]));
                                   S += float(diff) * d;
                                   D += d;
                               });
    return desaturationOf(job, S, D);
}

constexpr int kFringeLanes = 8;

// The range weights 1 / (x + 0.05) of eight luminance differences i, x the float nearest to the
// double |i| / 65535: the operations the shared table is built with, so its entries bit for bit.
__attribute__((target("avx2"))) inline __m256 fringeRangeWeight8(__m256i difference)
{
    const __m256i i = _mm256_abs_epi32(difference);
    const __m256d scale = _mm256_set1_pd(1.0 / 65535.0);
    const __m128 low = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(i)), scale));
    const __m128 high =
        _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(i, 1)), scale));
    const __m256 x = _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
    return _mm256_div_ps(_mm256_set1_ps(1.0f),
                         _mm256_add_ps(x, _mm256_set1_ps(kChromaticAberrationRangeEpsilon)));
}

// The desaturation of pixels x0 .. x0 + 7 of row y, whose windows lie inside the columns (no
// panorama), pixel i in lane i: the walk of desaturation with the same operations lane by lane
// in its order, so the same sums bit for bit. The channel differences are whole numbers below
// 2^24, exact in floats.
__attribute__((target("avx2"))) void desaturationRunAvx2(const SAberrationJob& job, const MP_Params* params,
                                                         int x0, int y, float (&out)[kFringeLanes])
{
    const std::int64_t at = std::int64_t(y) * job.width + x0;
    const __m256i centre = MP_widenInt8(MP_load8(job.lumPlane + at));
    const __m256 r0 = MP_widen8(MP_load8(job.channels[0] + at));
    const __m256 g0 = MP_widen8(MP_load8(job.channels[1] + at));
    const __m256 b0 = MP_widen8(MP_load8(job.channels[2] + at));
    const __m256 sign = _mm256_set1_ps(-0.0f);
    __m256 S = _mm256_setzero_ps(), D = _mm256_setzero_ps();
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, 1, false);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        const std::int64_t rowAt = at + std::int64_t(dy) * job.width;
        const std::uint16_t* lum = job.lumPlane + rowAt;
        const std::uint16_t* red = job.channels[0] + rowAt;
        const std::uint16_t* green = job.channels[1] + rowAt;
        const std::uint16_t* blue = job.channels[2] + rowAt;
        for (int dx = -L; dx <= L; ++dx)
        {
            const __m256i n = MP_widenInt8(MP_load8(lum + dx));
            const __m256 d = _mm256_mul_ps(_mm256_set1_ps(job.radial->at(dx, dy)),
                                           fringeRangeWeight8(_mm256_sub_epi32(n, centre)));
            const __m256 diff = _mm256_add_ps(
                _mm256_add_ps(_mm256_andnot_ps(sign, _mm256_sub_ps(r0, MP_widen8(MP_load8(red + dx)))),
                              _mm256_andnot_ps(sign, _mm256_sub_ps(g0, MP_widen8(MP_load8(green + dx))))),
                _mm256_andnot_ps(sign, _mm256_sub_ps(b0, MP_widen8(MP_load8(blue + dx)))));
            S = _mm256_add_ps(S, _mm256_mul_ps(diff, d));
            D = _mm256_add_ps(D, d);
        }
    }
    alignas(32) float sums[2][kFringeLanes];
    _mm256_store_ps(sums[0], S);
    _mm256_store_ps(sums[1], D);
    for (int i = 0; i < kFringeLanes; ++i)
        out[i] = desaturationOf(job, sums[0][i], sums[1][i]);
}

// The desaturation of pixels x0 .. x0 + 7 of row y (those of the row): in lanes where the run
// can take them, otherwise pixel by pixel.
void desaturationRun(const SAberrationJob& job, const MP_Params* params, int x0, int y,
                     float (&out)[kFringeLanes])
{
    if (job.lanes && x0 - job.reachX >= 0 && x0 + kFringeLanes - 1 + job.reachX < job.width)
    {
        desaturationRunAvx2(job, params, x0, y, out);
        return;
    }
    for (int i = 0; i < kFringeLanes && x0 + i < job.width; ++i)
        out[i] = desaturation(job, params, x0 + i, y);
}

void chromaticAberrationRow(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SAberrationJob*>(args.job);
    float run[kFringeLanes] = {};
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            if (x % kFringeLanes == 0) desaturationRun(job, args.params, x, y, run);
            const std::int64_t at = std::int64_t(y) * job.width + x;
            const float s = run[x % kFringeLanes];
            const float l0 = float(job.lumPlane[at]);
            const std::uint16_t* c = job.source + at * 3;
            std::uint16_t* out = job.destination + at * 3;
            // Between the sample and the luminance: inside the sample range.
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint16_t>(float(c[k]) * (1.0f - s) + l0 * s);
        }
}

void chromaticAberrationRowBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SAberrationJob*>(args.job);
    // The run of the pixel asked, made when the first pixel of the run the geometry lets through asks.
    float run[kFringeLanes] = {};
    for (int y = args.y0; y < args.y1; ++y)
    {
        int runStart = -1;
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kChromaticAberrationSamples>(
                job, args.params, kChromaticAberrationRows.geometry, x, y,
                [&](MP_float3 c)
                {
                    const int start = x - x % kFringeLanes;
                    if (start != runStart) desaturationRun(job, args.params, start, y, run);
                    runStart = start;
                    const float s = run[x - start];
                    const float l0 = MP_FrameSampleToFloat<kChromaticAberrationSamples>(
                        job.lumPlane[std::int64_t(y) * job.width + x]);
                    return MP_float3{c.r * (1.0f - s) + l0 * s, c.g * (1.0f - s) + l0 * s,
                                     c.b * (1.0f - s) + l0 * s};
                });
    }
}
} // namespace

int MP_chromaticAberrationRadius(const MP_Params& params)
{
    const float r = MP_controlsOf(&params)[CAControls::radius] * kMaxRadius * params.previewscalingfactor *
                    params.unit_kernel_multiplier;
    if (!(r >= 1.0f)) return 1;
    return r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(r);
}

int MP_calcPixelChromaticAberration(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    // The luminance plane, then the work image: the result goes there first, so the
    // source may be the destination.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(pixels * 8));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    std::uint16_t* lum = scratch;
    std::uint16_t* work = scratch + pixels;
    MP_prepareGeometrySets(width, height, kChromaticAberrationRows.geometry, params);

    SAberrationJob job;
    MP_FrameBeginJob(job, width, height, source, work, params, kChromaticAberrationRows);
    job.radius = MP_chromaticAberrationRadius(*params);
    job.strength = MP_controlsOf(params)[CAControls::strength] * 20.0f;
    job.panorama = params->panoramamode;
    job.lumPlane = lum;
    const std::shared_ptr<const MP_RadialWeights> radial =
        MP_FrameRadialWeights(job.radius, 1.0f / float(job.radius * job.radius), params);
    const std::shared_ptr<const MP_LumDiffWeights> range =
        MP_lumDiffWeights(kChromaticAberrationRangeEpsilon, false, 0.0f);
    if (!radial || !range) return MP_OUTOFMEMORY;
    job.radial = radial.get();
    job.range = range->weight;
    for (int dy = -job.radius; dy <= job.radius; ++dy)
        job.reachX = std::max(job.reachX, MP_FrameNeighbourhoodColumns(params, dy));
    job.lanes = job.panorama == 0 && MP_cpuHasAvx2();
    // The lanes read the source as three planes, which they load eight pixels at a time.
    MP_WorkBuffer<std::uint16_t> channels(job.lanes ? std::int64_t(pixels) * 3 : 0);
    if (job.lanes && !channels) return MP_OUTOFMEMORY;
    if (job.lanes)
    {
        for (int c = 0; c < 3; ++c)
            job.channels[c] = channels.get() + std::int64_t(pixels) * c;
        MP_FrameRunPlanePassWith(height,
                                 [&](int y0, int y1)
                                 {
                                     const std::int64_t end = std::int64_t(y1) * width;
                                     for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                         for (int c = 0; c < 3; ++c)
                                             channels.get()[std::int64_t(pixels) * c + i] = source[i * 3 + c];
                                 });
    }
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_MT_CalcGrey16Luminance(source, nullptr, lum, width, height, params);
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? chromaticAberrationRowBlend
                                                          : chromaticAberrationRow,
                         args, height, 1);
    std::memcpy(destination, work, pixels * 6);
    return MP_SUCCESS;
}
