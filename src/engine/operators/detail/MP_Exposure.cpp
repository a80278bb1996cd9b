/*
 * Changes the exposure or the colour balance of 16-bit pictures with three samples per pixel. Each
 * driver checks its arguments, turns its sliders into the fields of an SExposureJob, fills a
 * lookup table in a first pass and then runs the row pass that reads it, so the order of the two
 * passes is fixed. The job holds plain pointers to tables owned by the driver's locals, which must
 * outlive the passes. The first two kernels treat each pixel by itself; LocalWhitebalance also
 * weighs the neighbourhood and needs planes and a result buffer for that.
 */
#include "engine/operators/detail/MP_Exposure.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/detail/MP_DetailKernels.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr EFrameSamples kExposureSamples = EFrameSamples::Fast;

// One job type serves three kernels, and each driver fills only its own group of fields. The bands
// receive it as const, so they share it without changing it; what they write is the memory behind
// its pointers.
struct SExposureJob : MP_MT_BandJob
{
    // SyntheticExposePicture
    float exponent = 1.0f; // of the curve table: e - 1
    float offset = 0.0f;   // +g/2 brightening, -g/8 darkening
    // ReExposePicture
    double power = 1.0; // k1 x k2
    std::uint16_t* table16 = nullptr;
    // LocalWhitebalance
    int radius = 1;
    int step = 1;
    int panorama = 0;
    float strength = 0.0f;  // t
    // Holds (i / 65535)^(e - 1) for SyntheticExposePicture and (i / 65535)^2 for
    // LocalWhitebalance.
    float* curve = nullptr; // (i / 65535)^e of the run
};

// ---- SyntheticExposePicture --------------------------------------------------------------

void syntheticExposeLUT(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    // In the table passes y0 and y1 count table entries, not picture rows. With a negative
    // exponent entry 0 is infinite, as 0 is raised to a negative power.
    for (int i = args.y0; i < args.y1; ++i)
        job.curve[i] = std::pow(float(i) * (1.0f / 65535.0f), job.exponent);
}

// The factor of every channel of a pixel: the curve at its luminance (plus a little, so
// that black does not reach the table's first entry).
float syntheticExposeFactor(const SExposureJob& job, const MP_Params* params, MP_float3 c)
{
    const float weighted = params->lumg * c.g + params->lumr * c.r + params->lumb * c.b;
    const float lum = static_cast<float>(double(weighted) + 0.001);
    return job.curve[MP_lutIndex(lum)];
}

template <bool Brighten> void syntheticExposeRow(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    // The index is computed in 64 bits because width times height times 3 can exceed an int: 30000
    // x 30000 pixels already have 2.7 billion samples.
    for (std::int64_t i = std::int64_t(args.y0) * job.width, end = std::int64_t(args.y1) * job.width; i < end;
         ++i)
    {
        const MP_float3 c = MP_FrameReadPixel<kExposureSamples>(job.source + i * 3);
        const float L = syntheticExposeFactor(job, args.params, c);
        // One factor for the three channels keeps their ratio until the offset is added. A grey of
        // 0.25 with exponent -0.5 and offset 0.25 becomes 0.25 * 2 + 0.25 = 0.75.
        MP_float3 y = {c.r * L + job.offset, c.g * L + job.offset, c.b * L + job.offset};
        // One bound is enough in each direction: brightening adds a positive offset to a value
        // that is not negative, while darkening has factors up to 1 and an offset of 0 or less.
        if constexpr (Brighten)
            y = {std::min(y.r, 1.0f), std::min(y.g, 1.0f), std::min(y.b, 1.0f)};
        else
            y = {std::max(y.r, 0.0f), std::max(y.g, 0.0f), std::max(y.b, 0.0f)};
        MP_FrameWritePixel(job.destination + i * 3, y);
    }
}

// ---- ReExposePicture ------------------------------------------------------------------------

void reExposeLUT16(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    // The power is positive, so 0 stays 0 and 65535 stays 65535. The conversion cuts off the
    // fraction and does not round.
    for (int i = args.y0; i < args.y1; ++i)
        job.table16[i] = static_cast<std::uint16_t>(std::pow(double(i) / 65535.0, job.power) * 65535.0);
}

void reExposeRow(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    // Runs over samples, not pixels, as every channel goes through the same table.
    for (std::int64_t i = std::int64_t(args.y0) * job.width * 3, end = std::int64_t(args.y1) * job.width * 3;
         i < end; ++i)
        job.destination[i] = job.table16[job.source[i]];
}

// ---- LocalWhitebalance ------------------------------------------------------------------------

constexpr SKernelRows kWhitebalanceRows = MP_kernelIn(MP_detailKernels, MP_Kernel::LocalWhitebalance).rows;
// Taken from the table record while compiling, so it follows the control when its row changes.
constexpr int kWhitebalanceGeometryRow = kWhitebalanceRows.geometry;

void localWhitebalanceLUT(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    for (int i = args.y0; i < args.y1; ++i)
    {
        const float x = float(i) * (1.0f / 65535.0f);
        job.curve[i] = x * x;
    }
}

// The white-balanced colour of (x, y) in 0..1, before any clamp.
MP_float3 localWhitebalancePixel(const SExposureJob& job, const MP_Params* params, int x, int y,
                                 MP_FrameLaneRun<4>& lanes)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const SFrameColourSums n =
        MP_FrameColourSums(job, params, x, y, job.radius, job.step, job.panorama != 0, lanes);
    const float sw = n.weight;
    const float* sc = n.sum;
    const MP_float3 c0 = MP_FrameReadPixel<kExposureSamples>(job.source + at * 3);
    // Written as a negation so that a NaN weight also ends here. Without a usable weight there is
    // no local mean, and the pixel keeps its colour.
    if (!(sw > 0.0f)) return c0;
    // The cast: the squared local mean of each channel, relative to the strongest one.
    float a[3];
    for (int c = 0; c < 3; ++c)
    {
        const float m = sc[c] / sw;
        // The comparison with 0 fails for NaN too, which then takes entry 0; the upper bound keeps
        // the index inside the table.
        a[c] = job.curve[m > 0.0f ? (m < 65535.0f ? static_cast<int>(m) : 65535) : 0];
    }
    const float v = std::max({a[0], a[1], a[2]});
    // With black surroundings v is 0 and the division is left out. The cast values stay 0, k
    // becomes 1 and each gain is 1.
    if (v > 0.0f)
        for (float& ac : a)
            ac /= v;
    // For a grey neighbourhood the values are 1, 1, 1 and k is about 2, so the gain stays about 1.
    // For 1, 0.5, 0.5 k is about 1.67, and with t = 0.225 red is multiplied by about 0.875 and
    // green and blue by about 1.08.
    const float k = 1.0f + (a[0] + a[1] + a[2]) * 0.33333f;
    const float t = job.strength;
    auto gain = [&](float ac) { return (1.0f - t) + t * (k - ac) * (k - ac); };
    return {c0.r * gain(a[0]), c0.g * gain(a[1]), c0.b * gain(a[2])};
}

void localWhitebalanceRow(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    // Scratch space local to the band, reused from pixel to pixel and not shared between bands.
    MP_FrameLaneRun<4> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameWritePixel(job.destination + (std::int64_t(y) * job.width + x) * 3,
                               localWhitebalancePixel(job, args.params, x, y, lanes));
}

// The variant for runs that need blending. The lambda ignores the colour it is given, since
// localWhitebalancePixel reads the centre pixel itself.
void localWhitebalanceRowBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SExposureJob*>(args.job);
    MP_FrameLaneRun<4> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kExposureSamples>(
                job, args.params, kWhitebalanceGeometryRow, x, y,
                [&](MP_float3) { return localWhitebalancePixel(job, args.params, x, y, lanes); });
}

MP_MT_BandArgs argsFor(SExposureJob& job, MP_Params* params)
{
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    return args;
}

// A slider value as it may come from a preset: kept inside 0..1 where the curves are
// defined (NaN counts as 0.5, the neutral value).
float exposureValue(float v)
{
    // Only NaN is unequal to itself. The test comes first because clamping would hand a NaN
    // through.
    return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.5f;
}
} // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // An empty picture is a success with nothing written, but null pointers are reported first,
    // even for an empty size.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_CurveTable curve;
    if (!curve) return MP_OUTOFMEMORY;
    const float v = exposureValue(MP_controlsOf(params)[MP_Controls::SyntheticExposePicture::exposure]);
    const bool brighten = v > 0.5f;
    const float g = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    // At v = 0.75 g is 0.5 and e is 0.5; at v = 0.25 g is again 0.5 but e is 2. At 0.5 the
    // darkening branch runs with e = 1 and no offset, which changes nothing.
    const float e = brighten ? 1.0f / (2.0f * g + 1.0f) : 2.0f * g + 1.0f;

    SExposureJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, -1);
    job.exponent = e - 1.0f;
    job.offset = brighten ? static_cast<float>(double(g) * 0.5) : static_cast<float>(-double(g) * 0.125);
    job.curve = curve.get();
    const MP_MT_BandArgs args = argsFor(job, params);
    MP_FrameRunTablePass(syntheticExposeLUT, args);
    MP_FrameRunSinglePass(brighten ? syntheticExposeRow<true> : syntheticExposeRow<false>, args, height,
                          MP_FrameBandCount());
    return MP_SUCCESS;
}

int MP_calcPixelReExposePicture(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<std::uint16_t> table(MP_CURVE_TABLE_SIZE);
    if (!table) return MP_OUTOFMEMORY;
    // Maps 0..1 to 1.5..0.5, so the base of the power is never 0 and the division for k1 is always
    // defined.
    const float a = (1.0f - exposureValue(MP_controlsOf(params)[MP_Controls::ReExposePicture::from])) + 0.5f;
    const float b = (1.0f - exposureValue(MP_controlsOf(params)[MP_Controls::ReExposePicture::to])) + 0.5f;
    const float k1 = 1.0f / MP_pow(a, 1.3f);
    const float k2 = MP_pow(b, 1.3f);

    SExposureJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, -1);
    job.power = double(k1) * double(k2);
    job.table16 = table.get();
    const MP_MT_BandArgs args = argsFor(job, params);
    MP_FrameRunTablePass(reExposeLUT16, args);
    MP_FrameRunSinglePass(reExposeRow, args, height, MP_FrameBandCount());
    return MP_SUCCESS;
}

int MP_calcPixelLocalWhitebalance(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    // Three samples of two bytes per pixel, in 64 bits because large pictures pass 4 GB.
    const std::uint64_t imageBytes = pixels * 6;
    MP_CurveTable curve;
    // Each buffer is sized only if the one before it was obtained, so a failure carries through to
    // the single check of result.
    MP_WorkBuffer<std::uint16_t> lum(curve ? std::int64_t(pixels) : 0);
    MP_WorkBuffer<std::uint16_t> channels(lum ? std::int64_t(pixels) * 3 : 0);
    auto* result = channels ? static_cast<std::uint16_t*>(MP_GetBuffer(imageBytes)) : nullptr;
    if (result == nullptr) return MP_OUTOFMEMORY;

    int radius = MP_FrameSliderRadius(MP_controlsOf(params)[MP_Controls::LocalWhitebalance::radius], params);
    int step = params->loopstep;
    // May change both step and radius, so the weights are built after it, from the clamped radius.
    MP_applyLoopstep(&step, &radius, params);
    MP_prepareGeometrySets(width, height, kWhitebalanceGeometryRow, params);

    SExposureJob job;
    MP_FrameBeginJob(job, width, height, source, result, params, kWhitebalanceRows);
    // The lower bound 1 also keeps the division by the squared radius below away from 0.
    job.radius = std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT);
    job.step = step;
    job.panorama = params->panoramamode;
    job.strength = MP_controlsOf(params)[MP_Controls::LocalWhitebalance::strength] * 0.45f;
    job.curve = curve.get();
    job.lumPlane = lum.get();
    // The scale takes a squared distance of 2 * r * r, the corner of the window, to 65535. The
    // shared pointers stay in scope to the end because the job keeps only raw pointers into them.
    const std::shared_ptr<const MP_RadialWeights> radial = MP_FrameRadialWeights(
        job.radius, static_cast<float>(65535.0 / (double(job.radius) * double(2 * job.radius))), params);
    job.rangeEpsilon = 0.001f;
    const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(job.rangeEpsilon, false, 0.0f);
    if (!radial || !range) return MP_OUTOFMEMORY;
    job.radial = radial.get();
    job.range = range->weight;
    const MP_MT_BandArgs args = argsFor(job, params);
    // The luminance and channel planes must be complete before the row pass, which reads
    // neighbours from any row.
    MP_MT_CalcGrey16Luminance(source, nullptr, lum.get(), width, height, params);
    MP_FrameChannelPlanes(source, channels.get(), width, height);
    job.channels = channels.get();
    MP_FrameRunTablePass(localWhitebalanceLUT, args);
    MP_FrameRunClaimedRowPasses(
        MP_FrameBlendNeeded(job, params) ? localWhitebalanceRowBlend : localWhitebalanceRow, args, height, 1);
    // The destination is written only here, so a return for lack of memory leaves it untouched.
    std::memcpy(destination, result, imageBytes);
    return MP_SUCCESS;
}
