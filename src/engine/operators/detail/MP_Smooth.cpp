#include "engine/operators/detail/MP_Smooth.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Sample mode handed to MP_FrameBlendPixel by both blended row forms.
constexpr EFrameSamples kSmoothSamples = EFrameSamples::Fast;
// Epsilons handed to MP_lumDiffWeights; VeilingGlare uses kGlareEpsilon, which is five times
// smaller than the one ImageSmooth and ChannelSmooth use.
constexpr float kSmoothRangeEpsilon = MP_EPSILON * 50.0f;
constexpr float kGlareEpsilon = MP_EPSILON * 10.0f;

// Selects both the finishing formula in smoothFinish and the tables runBilateral builds: Image and
// Veiling need the masking table, only Veiling the power curve, and only Image sums rangePower.
enum class EBilateral
{
    Image,
    Channel,
    Veiling,
};

// The three bilateral kernels share radius row and reading; ImageSmooth's and
// VeilingGlare's rows are one layout, ChannelSmooth's amounts take the curve's place.
using CImageSmooth = MP_Controls::ImageSmooth;
using CChannelSmooth = MP_Controls::ChannelSmooth;
using CVeilingGlare = MP_Controls::VeilingGlare;
static_assert(CImageSmooth::radius.row == CChannelSmooth::radius.row &&
              CImageSmooth::radius.row == CVeilingGlare::radius.row &&
              CImageSmooth::sharpness.row == CVeilingGlare::strength.row &&
              CImageSmooth::masking.row == CVeilingGlare::masking.row &&
              CImageSmooth::layer.row == CVeilingGlare::layer.row &&
              CImageSmooth::geometry.row == CVeilingGlare::geometry.row);

struct SSmoothJob : MP_MT_BandJob
{
    EBilateral kind = EBilateral::Image;
    int radius = 1;
    int step = 1;
    int geometryRow = 4;
    int panorama = 0;
    float amount[3] = {0.0f, 0.0f, 0.0f}; // ChannelSmooth's mix per channel
    float exponent = 1.0f;                // ImageSmooth's q
    float strength = 0.0f;                // VeilingGlare's push and mix
    float* curve = nullptr;               // VeilingGlare's push curve (i / 65535)^(1 - strength / 2)
    float* maskingTable = nullptr;        // the run's "Maskierung" table of row 2 (not ChannelSmooth)
    std::uint16_t* result = nullptr;
    // The planes the lanes read: the luminance as 32-bit integers and the source as three float
    // planes (a small window), or the source as three 16-bit planes (MP_FrameWidePlanesPay).
    const std::int32_t* wideLuminance = nullptr;
    const float* wideChannels = nullptr;
    const std::uint16_t* channels = nullptr;
    const std::uint16_t* blurred = nullptr; // GaussSmooth
    // ImageSmooth's quick sums (MP_quickSmoothSums): the luminance as units (MP_FrameUnitPlane)
    // beside the three float planes, and the power curve of its q.
    const float* units = nullptr;
    SFrameQuickPower quickPower;
};

void smoothLUTs(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSmoothJob*>(args.job);
    if (job.kind != EBilateral::Channel)
    {
        const float* row = MP_controlsOf(args.params).row(CImageSmooth::masking);
        MP_calcCubicSplineTable(args.y0, args.y1, job.maskingTable, row[0], row[2], row[4], row[6], row[8],
                                row[10], row[1], row[3], row[5], row[7], row[9], row[11]);
    }
    if (job.kind == EBilateral::Veiling)
    {
        const float e = 1.0f - 0.5f * job.strength;
        for (int i = args.y0; i < args.y1; ++i)
            job.curve[i] = std::pow(float(i) * (1.0f / 65535.0f), e);
    }
}

// Raw weighted sums of one pixel; smoothFinish divides them by weight.
struct SBilateralSums
{
    float weight = 0.0f;
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    float power = 0.0f; // ImageSmooth's sum of w x P(l - l0)
};

// MP_FrameVisitNeighbourhood hands each visited offset with its clipped (or, in panorama mode,
// wrapped) column and row; each weight is the radial weight of the offset times the range weight
// of the signed luminance difference d, which indexes range and rangePower directly.
SBilateralSums bilateral(const SSmoothJob& job, const MP_Params* params, int x, int y, int l0)
{
    SBilateralSums out;
    const bool image = job.kind == EBilateral::Image;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, job.step, job.panorama != 0, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   const std::int64_t at = std::int64_t(row) * job.width + column;
                                   const int d = job.lumPlane[at] - l0;
                                   const float w = job.radial->at(dx, dy) * job.range[d];
                                   const std::uint16_t* n = job.source + at * 3;
                                   out.weight += w;
                                   out.rgb[0] += w * float(n[0]);
                                   out.rgb[1] += w * float(n[1]);
                                   out.rgb[2] += w * float(n[2]);
                                   if (image) out.power += w * job.rangePower[d];
                               });
    return out;
}

// ---- Eight pixels at a time --------------------------------------------------------------
// Pixels x .. x + 7 of a row take their sums side by side in the lanes of AVX2 registers
// (MP_FrameWindowLanesAvx2), each lane with the operations of bilateral() in its order, so every
// pixel's sums are the same bit for bit; windows cut at the picture's sides or wrapped around it
// (panorama) included. Chosen at run time where the processor has AVX2;
// MP_setImageSmoothVectors(false) keeps the pixel-by-pixel form.
constexpr int kSmoothLanes = MP_FRAME_LANES;
bool s_smoothVectors = true;

// The widest footprint row of the job.
int smoothReach(const SSmoothJob& job, const MP_Params* params)
{
    int reach = 0;
    for (int dy = -job.radius; dy <= job.radius; ++dy)
        reach = std::max(reach, MP_FrameNeighbourhoodColumns(params, dy));
    return reach;
}

// The window of row y as the lanes and the quick sums read it.
SFrameWindowLanes smoothWindow(const SSmoothJob& job, const MP_Params* params, int y)
{
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, job.step, job.panorama != 0);
    SFrameWindowLanes window;
    window.width = job.width;
    window.firstRow = dy0;
    window.lastRow = dy1;
    window.step = job.step;
    window.halfWidths = params->lx;
    window.plane = job.lumPlane;
    window.rgb = job.source;
    window.setWidePlanes(job.wideLuminance, job.wideChannels, std::int64_t(job.width) * job.height);
    window.setChannelPlanes(job.channels, std::int64_t(job.width) * job.height);
    window.radial = job.radial;
    window.range = job.range;
    window.power = job.rangePower;
    window.rangeEpsilon = job.kind == EBilateral::Veiling ? kGlareEpsilon : kSmoothRangeEpsilon;
    window.units = job.units;
    window.quickRange = job.units != nullptr;
    window.quickPower = &job.quickPower;
    return window;
}

// The sums of pixels x .. x + lanes - 1: lanes is kSmoothLanes, or MP_FRAME_WIDE_LANES where
// MP_FrameQuickLanes16 lets the quick sums take sixteen.
void bilateralLanes(const SSmoothJob& job, const MP_Params* params, int x, int y, int reach, int lanes,
                    SBilateralSums* out)
{
    const SFrameWindowLanes window = smoothWindow(job, params, y);
    const EFrameLaneColumns columns =
        x - reach >= 0 && x + lanes - 1 + reach <= job.width - 1
            ? EFrameLaneColumns::Inside
            : (job.panorama != 0 ? EFrameLaneColumns::Wrapped : EFrameLaneColumns::Cut);
    const EFrameLaneSums kind = job.kind == EBilateral::Image ? EFrameLaneSums::ColourPower : EFrameLaneSums::Colour;
    const auto take = [&](const auto& sums)
    {
        for (int i = 0; i < lanes; ++i)
            out[i] = SBilateralSums{sums[0][i], {sums[1][i], sums[2][i], sums[3][i]}, sums[4][i]};
    };
    if (lanes == MP_FRAME_WIDE_LANES)
    {
        float sums[5][MP_FRAME_WIDE_LANES];
        MP_FrameQuickLanesAvx512(kind, columns, window, x, y, sums);
        take(sums);
        return;
    }
    float sums[5][MP_FRAME_LANES];
    MP_FrameWindowLanesAvx2(kind, columns, window, x, y, sums);
    take(sums);
}

// Turns a non-negative sample difference into a curve index, clamped to [0, 65535]; a NaN fails d
// > 0 and gives 0.
int toIndex(float d)
{
    return d > 0.0f ? (d < 65535.0f ? static_cast<int>(d) : 65535) : 0;
}

// The smoothed samples of (x, y) on the 16-bit scale, before truncation, from its sums.
void smoothFinish(const SSmoothJob& job, int x, int y, const SBilateralSums& sums, float out[3])
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const std::uint16_t* s = job.source + at * 3;
    const int l0 = job.lumPlane[at];
    // Without a weighted neighbour the pixel keeps its samples.
    const float inv = sums.weight > 0.0f ? 1.0f / sums.weight : 0.0f;
    for (int c = 0; c < 3; ++c)
    {
        // With no weight, mean is the source sample, so in the Image branch a is 0 and out = s *
        // (1 - m) + s * m = s.
        const float mean = sums.weight > 0.0f ? sums.rgb[c] * inv : float(s[c]);
        // Example: amount 0.25, mean 1000, source 2000 gives 0.25 * 1000 + 0.75 * 2000 = 1750.
        if (job.kind == EBilateral::Channel)
            out[c] = job.amount[c] * mean + (1.0f - job.amount[c]) * float(s[c]);
        else if (job.kind == EBilateral::Veiling)
        {
            // Away from the mean through the power curve, mixed by strength, faded by the curve.
            const float sc = float(s[c]);
            // Example at strength 0.5: source 40000 and mean 30000 differ by 10000; curve[10000]
            // is about 0.244, so push is about 55990 and v about 0.5 * 55990 + 0.5 * 40000 =
            // 47995, before the masking mix.
            const float push = sc >= mean ? sc + job.curve[toIndex(sc - mean)] * 65535.0f
                                          : sc - job.curve[toIndex(mean - sc)] * 65535.0f;
            const float v = std::clamp(job.strength * push + (1.0f - job.strength) * sc, 0.0f, 65535.0f);
            const float m = job.maskingTable[l0];
            out[c] = m * v + (1.0f - m) * sc;
        }
        else
        {
            // a is the weighted mean of rangePower; the formula equals (1 - m) * s + m * (a * s +
            // (1 - a) * mean), so a = 1 keeps the source and a = 0 takes the full mean where the
            // mask m is 1.
            const float a = sums.power * inv;
            const float m = job.maskingTable[l0];
            out[c] = float(s[c]) * (1.0f - m + a * m) + mean * (1.0f - a) * m;
        }
    }
}

void smoothPixel(const SSmoothJob& job, const MP_Params* params, int x, int y, float out[3])
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    if (job.units != nullptr)
    {
        float sums[5];
        MP_FrameQuickWindowSums(job.kind == EBilateral::Image ? EFrameLaneSums::ColourPower : EFrameLaneSums::Colour,
                                smoothWindow(job, params, y), job.panorama != 0, x, y, sums);
        smoothFinish(job, x, y, SBilateralSums{sums[0], {sums[1], sums[2], sums[3]}, sums[4]}, out);
        return;
    }
    smoothFinish(job, x, y, bilateral(job, params, x, y, job.lumPlane[at]), out);
}

// The smoothed samples of row y, columns [x0, x1), handed to done(x, samples): eight at a
// time where the processor has AVX2, sixteen where the quick sums take AVX-512 (a last run
// shorter takes the columns that end at x1 and hands over only its new ones), else one by one. Where `wanted` is given,
// only the columns x with wanted[x] non-zero are smoothed (eight lanes run when any of their
// columns is wanted; the others' samples are dropped).
template <class Done>
void smoothRow(const SSmoothJob& job, const MP_Params* params, int y, int x0, int x1, Done&& done,
               const std::uint8_t* wanted = nullptr)
{
    const auto isWanted = [&](int x) { return wanted == nullptr || wanted[x] != 0; };
    int x = x0;
    if (MP_FrameHasAvx2() && s_smoothVectors && x1 - x0 >= kSmoothLanes)
    {
        const int reach = smoothReach(job, params);
        const bool wide = x1 - x0 >= MP_FRAME_WIDE_LANES &&
                          MP_FrameQuickLanes16(EFrameLaneSums::ColourPower, smoothWindow(job, params, y));
        const int lanes = wide ? MP_FRAME_WIDE_LANES : kSmoothLanes;
        for (; x < x1; x += lanes)
        {
            const int run = std::min(x, x1 - lanes); // the lanes x .. x + lanes - 1 or the last ones
            if (wanted != nullptr &&
                std::none_of(wanted + x, wanted + run + lanes, [](std::uint8_t b) { return b != 0; }))
                continue;
            SBilateralSums sums[MP_FRAME_WIDE_LANES];
            bilateralLanes(job, params, run, y, reach, lanes, sums);
            for (int i = x - run; i < lanes; ++i)
            {
                if (!isWanted(run + i)) continue;
                float v[3];
                smoothFinish(job, run + i, y, sums[i], v);
                done(run + i, v);
            }
        }
        return;
    }
    for (; x < x1; ++x)
    {
        if (!isWanted(x)) continue;
        float v[3];
        smoothPixel(job, params, x, y, v);
        done(x, v);
    }
}

// Truncates to a 16-bit sample; negatives and NaN give 0, values from 65535 up give 65535.
std::uint16_t toSampleSmooth(float v)
{
    return v > 0.0f ? (v < 65535.0f ? static_cast<std::uint16_t>(v) : 65535) : 0;
}

// Writes into job.result rather than the destination, so rows other bands still read from the
// source stay intact when the two buffers alias.
void bilateralRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSmoothJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        smoothRow(job, args.params, y, 0, job.width,
                  [&](int x, const float* v)
                  {
                      std::uint16_t* d = job.result + (std::int64_t(y) * job.width + x) * 3;
                      for (int c = 0; c < 3; ++c)
                          d[c] = toSampleSmooth(v[c]);
                  });
}

// The blended forms: a row's smoothed samples are taken first (eight at a time where the
// plain form takes them so, only where the geometry lets the effect show), then each pixel
// is laid over the source as MP_FrameBlendPixel does.
void bilateralRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSmoothJob*>(args.job);
    // A copy of the band job whose destination points at the result buffer, so MP_FrameBlendPixel
    // writes there and not into a possibly aliased source.
    MP_MT_BandJob out = job;
    out.destination = job.result;
    const bool geometry = args.params->geometry_needed != 0;
    std::vector<float> samples(std::size_t(job.width) * 3);
    // Filled only when geometry is needed: a column is wanted where the geometry opacity at (x, y)
    // is above 0.
    std::vector<std::uint8_t> wanted(geometry ? std::size_t(job.width) : 0);
    for (int y = args.y0; y < args.y1; ++y)
    {
        if (geometry)
            for (int x = 0; x < job.width; ++x)
                wanted[std::size_t(x)] = MP_calcGeometryMethodOpacity(x, y, job.width, job.height,
                                                                      job.geometryRow, args.params) > 0.0f;
        smoothRow(
            job, args.params, y, 0, job.width,
            [&](int x, const float* v) { std::copy(v, v + 3, samples.begin() + std::ptrdiff_t(x) * 3); },
            geometry ? wanted.data() : nullptr);
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kSmoothSamples>(
                out, args.params, job.geometryRow, x, y,
                [&](MP_float3)
                {
                    const float* v = samples.data() + std::size_t(x) * 3;
                    return MP_float3{v[0] / 65535.0f, v[1] / 65535.0f, v[2] / 65535.0f};
                });
    }
}

int runBilateral(EBilateral kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    MP_CurveTable curve(kind == EBilateral::Veiling);
    MP_CurveTable maskingTable(kind != EBilateral::Channel);
    const auto controls = MP_controlsOf(params);
    int radius = MP_FrameSliderRadius(controls[CImageSmooth::radius], params);
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params);
    radius = std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT);
    // ImageSmooth's and VeilingGlare's quick sums read the units and the float planes at any radius.
    const bool quick = (kind == EBilateral::Image || kind == EBilateral::Veiling) && MP_quickSmoothSums();
    const bool wide = quick || MP_FrameWidePlanesPay(radius, step,
                                                     std::clamp<int>(std::max<int>(radius, params->lx_max), 0,
                                                                     MP_MAX_KERNEL_HEIGHT));
    // One block: the planes the lanes read (the source's three float planes and the luminance as
    // 32-bit integers or, quick, as units; or the source's three 16-bit planes), then the 16-bit
    // luminance plane.
    void* block = MP_Alloc(pixels * (wide ? 18 : 8));
    auto* wideChannels = wide ? static_cast<float*>(block) : nullptr;
    float* wideFour = wide && block != nullptr ? wideChannels + pixels * 3 : nullptr;
    auto* wideLuminance = wideFour != nullptr && !quick ? reinterpret_cast<std::int32_t*>(wideFour) : nullptr;
    float* units = quick ? wideFour : nullptr;
    auto* channels = !wide ? static_cast<std::uint16_t*>(block) : nullptr;
    auto* lum = block == nullptr ? nullptr
                : wide           ? reinterpret_cast<std::uint16_t*>(wideFour + pixels)
                                 : channels + pixels * 3;
    auto* result = block != nullptr ? static_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    if (result == nullptr || (kind == EBilateral::Veiling && !curve) ||
        (kind != EBilateral::Channel && !maskingTable))
    {
        MP_Free(block);
        return MP_OUTOFMEMORY;
    }
    const int geometryRow =
        kind == EBilateral::Channel ? CChannelSmooth::geometry.row : CImageSmooth::geometry.row;
    const int layerRow = kind == EBilateral::Channel ? CChannelSmooth::layer.row : CImageSmooth::layer.row;
    MP_prepareGeometrySets(width, height, geometryRow, params);
    SSmoothJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, layerRow);
    job.kind = kind;
    job.radius = radius;
    job.step = step;
    job.geometryRow = geometryRow;
    job.panorama = params->panoramamode;
    job.exponent = (controls[CImageSmooth::sharpness] * 0.999f + 0.001f) * 2.0f;
    job.strength = controls[CVeilingGlare::strength];
    job.curve = curve.get();
    job.maskingTable = maskingTable.get();
    for (int c = 0; c < 3; ++c)
        job.amount[c] = controls[CChannelSmooth::channels[c]];
    job.lumPlane = lum;
    job.result = result;
    const std::shared_ptr<const MP_RadialWeights> radial =
        MP_FrameRadialWeights(job.radius, 65535.0f / (float(job.radius) * 2.0f * float(job.radius)), params);
    const std::shared_ptr<const MP_LumDiffWeights> range =
        MP_lumDiffWeights(kind == EBilateral::Veiling ? kGlareEpsilon : kSmoothRangeEpsilon,
                          kind == EBilateral::Image, job.exponent);
    if (!radial || !range)
    {
        MP_Free(block);
        return MP_OUTOFMEMORY;
    }
    job.radial = radial.get();
    job.range = range->weight;
    job.rangePower = range->power;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(smoothLUTs, args);
    MP_MT_CalcGrey16Luminance(source, nullptr, lum, width, height, params);
    if (wide)
    {
        MP_FrameFloatChannelPlanes(source, wideChannels, width, height);
        if (quick)
            MP_FrameUnitPlane(lum, units, width, height);
        else
            MP_FrameWideLuminance(lum, wideLuminance, width, height);
    }
    else
        MP_FrameChannelPlanes(source, channels, width, height);
    job.wideLuminance = wideLuminance;
    job.wideChannels = wideChannels;
    job.units = units;
    if (quick && kind == EBilateral::Image) MP_FrameQuickPowerOf(job.exponent, job.quickPower);
    job.channels = channels;
    // Each pixel's samples stand alone: rows claimed a few at a time keep every task busy.
    MP_FrameRunClaimedRowPasses(MP_FrameBlendNeeded(job, params) ? bilateralRowsBlend : bilateralRows, args,
                                height, 1);
    std::memcpy(destination, result, pixels * 6);
    MP_Free(block);
    return MP_SUCCESS;
}

// Each band converts its rows of the blurred copy straight into the destination, 3 samples per
// pixel, scaled to [0, 1] for MP_FrameFloatToSample.
void gaussSmoothRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSmoothJob*>(args.job);
    const std::int64_t from = std::int64_t(args.y0) * job.width * 3;
    const std::int64_t to = std::int64_t(args.y1) * job.width * 3;
    for (std::int64_t i = from; i < to; ++i)
        job.destination[i] = MP_FrameFloatToSample(float(job.blurred[i]) * (1.0f / 65535.0f));
}

void gaussSmoothRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSmoothJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kSmoothSamples>(job, args.params, MP_Controls::GaussSmooth::geometry.row, x, y,
                                               [&](MP_float3) {
                                                   return MP_FrameReadPixel<EFrameSamples::Exact>(
                                                       job.blurred + (std::int64_t(y) * job.width + x) * 3);
                                               });
}
} // namespace

void MP_setImageSmoothVectors(bool on)
{
    // Process-wide; every later bilateral run reads it when choosing its row form.
    s_smoothVectors = on;
}

int MP_calcPixelImageSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    return runBilateral(EBilateral::Image, width, height, source, destination, params);
}

int MP_calcPixelChannelSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runBilateral(EBilateral::Channel, width, height, source, destination, params);
}

int MP_calcPixelVeilingGlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runBilateral(EBilateral::Veiling, width, height, source, destination, params);
}

int MP_calcPixelGaussSmooth(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::GaussSmooth;
    const float value = std::clamp(MP_controlsOf(params)[C::radius], 0.0f, 1.0f);
    const int radius = static_cast<int>(std::pow(value, 1.3f) * float(std::min(width, height)) * 0.48f);
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    auto* blurred = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    if (blurred == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // The blur takes a work image of its own: without it nothing is written.
    if (MP_MT_BlurRGB16BufferKernelSize(radius, 4, width, height, source, blurred, 6, 6) != MP_SUCCESS)
    {
        MP_Free(blurred);
        return MP_OUTOFMEMORY;
    }
    SSmoothJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, C::layer.row);
    job.blurred = blurred;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? gaussSmoothRowsBlend : gaussSmoothRows, args, height, 1);
    MP_Free(blurred);
    return MP_SUCCESS;
}
