#include "engine/operators/tone/MP_ChromaticAberration.h"

#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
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
};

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
    if (!(D > 0.0f)) return 0.0f;
    const float s =
        static_cast<float>((double(S) * kDifferenceScale / double(D) - 0.02) * double(job.strength));
    return s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
}

void chromaticAberrationRow(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SAberrationJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = std::int64_t(y) * job.width + x;
            const float s = desaturation(job, args.params, x, y);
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
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kChromaticAberrationSamples>(
                job, args.params, kChromaticAberrationRows.geometry, x, y,
                [&](MP_float3 c)
                {
                    const float s = desaturation(job, args.params, x, y);
                    const float l0 = MP_FrameSampleToFloat<kChromaticAberrationSamples>(
                        job.lumPlane[std::int64_t(y) * job.width + x]);
                    return MP_float3{c.r * (1.0f - s) + l0 * s, c.g * (1.0f - s) + l0 * s,
                                     c.b * (1.0f - s) + l0 * s};
                });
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
