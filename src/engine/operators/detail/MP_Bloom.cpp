/*
 * Two glow effects that share a job record and the row numbers of their blending. The bloom
 * averages a luminance plane around each pixel with radial weights and lights the pixel by the
 * square of that mean; its rows go to a scratch image that is copied to the destination last. The
 * neon light scores how close a pixel's colour is to the glow colour, blurs the scores and adds
 * them as coloured light to the darkened source. Both prepare tables, planes and geometry first
 * and then pick a plain or a blending row pass.
 */
#include "engine/operators/detail/MP_Bloom.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
constexpr EFrameSamples kGlowSamples = EFrameSamples::Fast;
// The bloom and the neon light have their layer and geometry on the same rows.
static_assert(MP_rowsOf(MP_Controls::ImageBloom::all).layer == MP_rowsOf(MP_Controls::NeonLight::all).layer &&
              MP_Controls::ImageBloom::geometry.row == MP_Controls::NeonLight::geometry.row);
// Both effects pass this row minus 1 as their layer row, so the layer has to stay directly before
// the geometry.
constexpr int kGlowGeometryRow = MP_Controls::ImageBloom::geometry.row;

// Serves both effects: glow, colour, mask and neonCurve belong to the neon light, the other fields
// to the bloom. The pointers are borrowed from the entry point, which holds the tables until its
// row pass is over.
struct SBloomJob : MP_MT_BandJob
{
    int radius = 1;
    int step = 1;
    bool panorama = false;
    float strength = 0.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float glow = 0.0f; // NeonLight: k / 32767
    MP_float3 colour{0.0f, 0.0f, 0.0f};
    const std::int16_t* mask = nullptr;
    std::uint16_t* out = nullptr;
    const float* neonCurve = nullptr; // NeonLight's darkening (i / 65535)^e, the run's table
};

// The bloom of (x, y) from the radial weights of its window and their sum over the luminances.
MP_float3 bloomOf(const SBloomJob& job, int x, int y, float weights, float sum)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const MP_float3 c = MP_FrameReadPixel<kGlowSamples>(job.source + at * 3);
    const int l0 = job.lumPlane[at];
    // Without a neighbour on the step grid the pixel's own luminance stands for the mean.
    const float mean = weights > 0.0f ? sum * ((1.0f / 65535.0f) / weights) : float(l0) * (1.0f / 65535.0f);
    const float r = g_afSqrtLUT[l0];
    // The 0.001 keeps the quotient finite for black. In a grey pixel cc equals the luminance, so
    // cc * q comes close to r, the bracket in channel close to 1 and the light to mean x tint.
    const float q = r / (float(l0) * (1.0f / 65535.0f) + 0.001f);
    const float m = job.masking[l0];
    const float s = job.strength;
    auto channel = [&](float cc, float tint)
    {
        const float a = mean * (cc * q + 1.0f - r) * tint;
        // With s = 0.5, a = 0.8 and cc = 0.5 this is 0.544 + 0.25 = 0.794. The masking weight then
        // mixes it with the source channel: m = 0 returns cc unchanged.
        const float e = s * 1.7f * a * a + (1.0f - s) * cc;
        return std::min(e * m + cc * (1.0f - m), 1.0f);
    };
    return {channel(c.r, job.tint[0]), channel(c.g, job.tint[1]), channel(c.b, job.tint[2])};
}

MP_float3 bloomPixel(const SBloomJob& job, const MP_Params* params, int x, int y)
{
    float weights = 0.0f, sum = 0.0f;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, job.step, job.panorama, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   const float w = job.radial->at(dx, dy);
                                   weights += w;
                                   sum += w * float(job.lumPlane[std::int64_t(row) * job.width + column]);
                               });
    return bloomOf(job, x, y, weights, sum);
}

// The window sums of a run of MP_FRAME_LANES pixels x0 .. x0 + 7 of row y in the lanes of AVX2
// registers: lane by lane the operations of bloomPixel in its order, so the same sums bit for bit.
// False, with no sums, where a window reaches past the columns.
__attribute__((target("avx2"))) bool bloomRunAvx2(const SBloomJob& job, const MP_Params* params, int x0,
                                                  int y, float (&sums)[2][MP_FRAME_LANES])
{
    if (!MP_FrameRunInside(x0, y, job.width, job.height, job.radius, job.step, job.panorama, params))
        return false;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, job.step, job.panorama);
    __m256 weights = _mm256_setzero_ps(), sum = _mm256_setzero_ps();
    for (int dy = dy0; dy <= dy1; dy += job.step)
    {
        const std::uint16_t* row = job.lumPlane + (std::int64_t(y + dy) * job.width + x0);
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        // Starts at -L, not at the centre: L = 5 with step 4 visits -5, -1 and 3. Float sums
        // depend on their order, so this has to keep to the visiting order of bloomPixel.
        for (int dx = -L; dx <= L; dx += job.step)
        {
            const __m256 w = _mm256_set1_ps(job.radial->at(dx, dy));
            weights = _mm256_add_ps(weights, w);
            // Multiply and add stay separate: a fused operation rounds once instead of twice and
            // could part from the scalar sums. One weight serves eight pixels because it depends
            // on the offset alone.
            sum = _mm256_add_ps(sum, _mm256_mul_ps(w, MP_widen8(MP_load8(row + dx))));
        }
    }
    _mm256_storeu_ps(sums[0], weights);
    _mm256_storeu_ps(sums[1], sum);
    return true;
}

// The bloom of (x, y) from the sums of its run, made when the run's first pixel asks; pixels of
// runs by the edges, or without AVX2, take bloomPixel.
MP_float3 runBloomPixel(const SBloomJob& job, const MP_Params* params, int x, int y,
                        MP_FrameLaneRun<2>& lanes)
{
    // The order of the tests matters: the CPU check has to stand before the call, as AVX2 code
    // cannot run without it. At width 1003 a run starting at 1000 would need columns up to 1007,
    // so its pixels are summed one by one.
    if (!lanes.holds(x, y))
        lanes.inside = lanes.x0 + MP_FRAME_LANES <= job.width && MP_FrameHasAvx2() &&
                       bloomRunAvx2(job, params, lanes.x0, y, lanes.sums);
    if (!lanes.inside) return bloomPixel(job, params, x, y);
    return bloomOf(job, x, y, lanes.at(0, x), lanes.at(1, x));
}

void bloomRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBloomJob*>(args.job);
    MP_FrameLaneRun<2> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameWritePixel(job.out + (std::int64_t(y) * job.width + x) * 3,
                               runBloomPixel(job, args.params, x, y, lanes));
}

void bloomRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBloomJob*>(args.job);
    // A copy of the job's base part with the destination redirected, so that the blend writes into
    // the scratch image.
    MP_MT_BandJob out = job;
    out.destination = job.out;
    MP_FrameLaneRun<2> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kGlowSamples>(out, args.params, kGlowGeometryRow, x, y,
                                             [&](MP_float3)
                                             { return runBloomPixel(job, args.params, x, y, lanes); });
}

MP_float3 neonPixel(const SBloomJob& job, std::int64_t at)
{
    const std::uint16_t* s = job.source + at * 3;
    // A score of 0..32767 times k / 32767: with k = 2 a score of 16384 adds about 1.0 x colour.
    const float g = float(job.mask[at]) * job.glow;
    return {std::min(job.neonCurve[s[0]] + g * job.colour.r, 1.0f),
            std::min(job.neonCurve[s[1]] + g * job.colour.g, 1.0f),
            std::min(job.neonCurve[s[2]] + g * job.colour.b, 1.0f)};
}

void neonRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBloomJob*>(args.job);
    const std::int64_t end = std::int64_t(args.y1) * job.width;
    // A pixel's samples are read before they are written and the mask is finished beforehand, so
    // this pass also works in place.
    for (std::int64_t i = std::int64_t(args.y0) * job.width; i < end; ++i)
        MP_FrameWritePixel(job.destination + i * 3, neonPixel(job, i));
}

void neonRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBloomJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kGlowSamples>(job, args.params, kGlowGeometryRow, x, y,
                                             [&](MP_float3)
                                             { return neonPixel(job, std::int64_t(y) * job.width + x); });
}
} // namespace

// Compares the direction of the colours, not their brightness, as both are normalised. The offset
// keeps black from being a zero vector; it turns into neutral grey and so matches a neutral glow
// colour.
int MP_neonLightMaskSample(const std::uint16_t* pixel, MP_float3 glow)
{
    const MP_float3 n = MP_normalize(glow.r + 0.001f, glow.g + 0.001f, glow.b + 0.001f);
    const MP_float3 u = MP_normalize(MP_FrameSampleToFloat<kGlowSamples>(pixel[0]) + 0.001f,
                                     MP_FrameSampleToFloat<kGlowSamples>(pixel[1]) + 0.001f,
                                     MP_FrameSampleToFloat<kGlowSamples>(pixel[2]) + 0.001f);
    const float d = std::max({std::fabs(n.r - u.r), std::fabs(n.g - u.g), std::fabs(n.b - u.b)});
    // A difference of 0.6 or more scores 0. For d = 0.3 this gives 0.3 / 0.6 = 0.5, its fourth
    // power 0.0625 and a score of about 2047.
    const float a = std::max(0.0f, (1.0f - d) - 0.4f) / 0.6f;
    // The cap catches rounding above 1, which would leave the mask's 16-bit range.
    const float m = std::min(a * a * a * a, 1.0f);
    return static_cast<int>(m * 32767.0f);
}

int MP_calcPixelImageBloom(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    // 8 bytes a pixel: three 16-bit samples of the result, then one of luminance.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 8));
    MP_WorkBuffer<std::uint16_t> guide;
    MP_CurveTable masking;
    if (scratch == nullptr || !guide.allocate(pixels * 3) || !masking) return MP_OUTOFMEMORY;
    std::uint16_t* result = scratch;
    std::uint16_t* lum = scratch + pixels * 3;

    using C = MP_Controls::ImageBloom;
    const auto controls = MP_controlsOf(params);
    int radius = MP_FrameSliderRadius(controls[C::radius], params);
    int step = params->loopstep;
    // Gets step and radius by address and may change both, so the weights and the job are set up
    // after it; the guide takes the slider value itself.
    MP_applyLoopstep(&step, &radius, params);
    const bool guided = MP_UI_GetOptionFlags() > 0;
    if (guided)
        MP_TMcalcGuide(controls[C::radius], source, guide.get(), width, height, params->panoramamode != 0);
    MP_prepareGeometrySets(width, height, kGlowGeometryRow, params);
    // Held for the whole call, because the job keeps a bare pointer to the weights.
    const std::shared_ptr<const MP_RadialWeights> radial =
        MP_FrameRadialWeights(radius, 1.0f / (float(radius) * float(radius)), params);
    if (!radial) return MP_OUTOFMEMORY;
    const float* maskingTable = MP_FrameMaskingTable(C::masking.row, params, masking);
    MP_MT_CalcGrey16Luminance(source, guided ? guide.get() : nullptr, lum, width, height, params);

    SBloomJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kGlowGeometryRow - 1);
    job.masking = maskingTable;
    job.radius = std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT);
    job.step = step;
    job.panorama = params->panoramamode != 0;
    job.radial = radial.get();
    job.strength = controls[C::strength] * 0.5f;
    float t[3];
    GetRGBFromTemperatur(controls[C::temperature] * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    // Turns the temperature colour round about its mean: t = (1, 0.8, 0.6) gives v = 1.8 and the
    // tints 0.8, 1.0 and 1.2, which average about 1.
    const float v = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int c = 0; c < 3; ++c)
        job.tint[c] = v - t[c];
    job.lumPlane = lum;
    job.out = result;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? bloomRowsBlend : bloomRows, args, height, 1);
    // The row passes write to the scratch image, so the destination changes here, after the last
    // step that can fail.
    std::memcpy(destination, result, std::size_t(pixels) * 6);
    return MP_SUCCESS;
}

int MP_calcPixelNeonLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    auto* mask = static_cast<std::int16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6));
    MP_CurveTable neonCurve;
    if (mask == nullptr || !neonCurve) return MP_OUTOFMEMORY;

    using C = MP_Controls::NeonLight;
    const auto controls = MP_controlsOf(params);
    // For sliders of 0..1, k spans 0..5, f 0.025..0.125 and e 1..11. The hardness is squared, so
    // 0.5 gives e = 3.5, while 0 leaves the source undarkened.
    const float k = controls[C::glow] * 5.0f;
    const float f = controls[C::reach] * 0.1f + 0.025f;
    const float e = controls[C::hardness] * controls[C::hardness] * 10.0f + 1.0f;
    const MP_float3 colour{controls[C::colour], controls.at(C::colour, 1), controls.at(C::colour, 2)};
    MP_prepareGeometrySets(width, height, kGlowGeometryRow, params);
    float* curve = neonCurve.get();
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                curve[i] = std::pow(float(i) * (1.0f / 65535.0f), e);
        });
    // The scores have to be complete before the blur, which reads and writes the same plane.
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                     mask[i] = static_cast<std::int16_t>(
                                         MP_neonLightMaskSample(source + i * 3, colour));
                             });
    // With 4000 pixels on the long side and a reach of 0.5, 4000 x 0.075 x 0.48 - 1 is about 143.
    // The floor of 2 keeps some blur on small images.
    const float rho = std::max(float(std::max(width, height)) * f * 0.48f - 1.0f, 2.0f);
    if (params->panoramamode != 0)
    {
        // A block of its own, so that the blur's settings do not overwrite the caller's, which the
        // row pass still needs.
        auto block = std::make_unique<MP_Params>();
        MP_setBlurBlock(*block, rho, 2.0f);
        if (const int status = MP_BlurShortBufferSeamless(width, height, mask, mask, 2, 2, block.get());
            status != MP_SUCCESS)
            return status;
    }
    else if (const int status =
                 MP_MT_BlurShortBufferKernelSize(static_cast<int>(rho), 2, width, height, mask, mask, 2, 2);
             status != MP_SUCCESS)
        return status;

    SBloomJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kGlowGeometryRow - 1);
    job.glow = k * (1.0f / 32767.0f);
    job.colour = colour;
    job.mask = mask;
    job.neonCurve = curve;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? neonRowsBlend : neonRows, args, height, 8);
    return MP_SUCCESS;
}
