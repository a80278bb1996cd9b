/*
 * Applies tone corrections whose curves are tabulated first and then looked up per pixel.
 * BasicTools and HighlightProtect compute a pixel from that pixel alone, and their `effect` serves
 * both callbacks of MP_toneRunPixels. HighlightRecover also needs the surroundings: four times it
 * builds a weight plane from its work image, blurs it and darkens the work image by it, and only
 * then lays the result over the source. The three drivers prepare the geometry sets before they
 * call MP_toneBeginPass.
 */
#include "engine/operators/tone/MP_BasicTools.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// curve[i] = (i / 65535)^exponent in a table pass.
void powerTable(float* curve, float exponent)
{
    // The bands read this job through a pointer to the stack, so the table pass has to finish
    // before powerTable returns.
    MP_BandCallbackJob job;
    job.curve = curve;
    job.exponent = exponent;
    MP_toneTablePass(
        [&](int first, int end)
        {
            MP_MT_BandArgs args;
            args.y0 = first;
            args.y1 = end;
            args.job = &job;
            MP_calcPowLUT(args);
        });
}

// ---- HighlightRecover ----------------------------------------------------------------------
struct SRecover
{
    const int* weight = nullptr; // trunc((i / 65535)^e x 65535)
    const int* remap = nullptr;  // trunc((i / 65535)^2 x 65535)
    int strength14 = 0;          // trunc(s x 16384)
};

// One darkening round of pixel p (in place) with the blurred plane value a0.
void recoverPixel(std::uint16_t* p, int plane, const SRecover& r)
{
    // A plane value of 65535 at full strength gives 16383, just under the 16384 that stands for 1,
    // so 16384 - a below cannot turn negative.
    const int a = (plane * r.strength14) >> 16;
    const int R = p[0], G = p[1], B = p[2];
    const int v = static_cast<int>(g_afSqrtLUT[(R + 2 * G + B) >> 2] * 16384.0f);
    int t[3];
    for (int c = 0; c < 3; ++c)
    {
        const int s = p[c];
        // remap holds the square, which is at most s, so this can only darken: s = 32768 has remap
        // 16384, and a = 8192 mixes them to 24576. The next line lets that through by v, which is
        // taken from the pixel's own brightness.
        const int d = (r.remap[s] * a + (16384 - a) * s) >> 14;
        t[c] = (d * v + (16384 - v) * s) >> 14;
    }
    // The floor guards the division for a black pixel, which then stays black.
    const float mean = std::max(0.001f, float(R + G + B) * 0.3333f);
    const int tmax = std::max({t[0], t[1], t[2]}), tmin = std::min({t[0], t[1], t[2]});
    // J measures how far the darkened channels lie apart: 40000, 30000, 30000 give sqrt(0.25) =
    // 0.5, and grey gives 0. With a low J the pixel keeps its old channel ratios at the new mean
    // K; a strongly coloured one takes more of the channels darkened one by one.
    const float J = std::sqrt(float(tmax - tmin) / float(std::max(1, tmax)));
    const float K = float(t[0] + t[1] + t[2]) * 0.3333f;
    for (int c = 0; c < 3; ++c)
        p[c] = MP_toneStore((float(p[c]) / mean) * (1.0f - J) * K + float(t[c]) * J);
}
} // namespace

// Fills only [first, end) with b * ln(1 + x)^p, so bands can share one table.
void MP_calcLogPowLUT(float* table, int first, int end, float p, float b)
{
    for (int i = first; i < end; ++i)
        table[i] = b * std::pow(static_cast<float>(std::log(double(i) * (1.0 / 65535.0) + 1.0)), p);
}

// The factor that makes the curve of MP_calcLogPowLUT end at 1, since its last entry is ln(2)^p
// before scaling; p = 1 gives about 1.443.
float MP_logPowScale(float p)
{
    return static_cast<float>(1.0 / std::pow(std::log(2.0), double(p)));
}

int MP_calcPixelBasicTools(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::BasicTools;
    const auto controls = MP_controlsOf(params);
    const float b = (controls[C::brightness] - 0.5f) * 2.0f;
    const float k = controls[C::contrast] * 2.0f;
    // The middle setting of 0.5 gives u = 1 and a straight curve; 0 gives 1.995, squared to about
    // 3.98, and 1 gives 0.005.
    const float u = (1.0f - controls[C::gamma]) * 1.99f + 0.005f;
    const float gamma = u >= 1.0f ? u * u : u;
    MP_CurveTable table;
    const MP_CurveTable maskTable;
    if (!table || !maskTable) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const curve = table.get();
    powerTable(curve, gamma);
    const float* const M = MP_FrameMaskingTable(C::masking.row, params, maskTable);

    auto effect = [&](MP_float3 c) -> MP_float3
    {
        const float F = M[MP_toneUnitIndex(params->lumr * c.r + params->lumg * c.g + params->lumb * c.b)];
        auto channel = [&](float v)
        {
            // With F = 1, v = 0.6, b = 0.2 and k = 1.5 this gives 0.5 + 1.5 * 0.3 = 0.95, which
            // then goes through the curve. F = 0 leaves the channel as it was.
            const float x = std::clamp((1.0f - F) * v + F * (0.5f + k * (v + F * b - 0.5f)), 0.0f, 1.0f);
            return (1.0f - F) * v + F * curve[MP_toneUnitIndex(x)];
        };
        return {channel(c.r), channel(c.g), channel(c.b)};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* s, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, effect(MP_FrameReadPixel(s))); },
        [&](MP_float3 c0, std::int64_t) { return effect(c0); });
    return MP_SUCCESS;
}

int MP_calcPixelHighlightRecover(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> plane(pixels);
    MP_WorkBuffer<std::uint16_t> work(pixels * 3);
    MP_WorkBuffer<int> tables(2 * MP_TONE_TABLE_SIZE);
    const bool flags = MP_UI_GetOptionFlags() > 0;
    MP_WorkBuffer<std::uint16_t> guide(flags ? pixels * 3 : 0);
    if (!plane || !work || !tables || (flags && !guide)) return MP_OUTOFMEMORY;
    using C = MP_Controls::HighlightRecover;
    const auto controls = MP_controlsOf(params);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);

    // At e = 2 a mid value of 0.5 weighs only 0.25, so a higher contrast confines the effect to
    // brighter pixels.
    const float e = controls[C::contrast] + 1.0f;
    const float widthFactor = controls[C::smoothing] * controls[C::smoothing] * 0.15f + 0.001f;
    int* const weight = tables.get();
    int* const remap = tables.get() + MP_TONE_TABLE_SIZE;
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                const double x = double(i) / 65535.0;
                weight[i] = static_cast<int>(static_cast<float>(std::pow(x, double(e))) * 65535.0f);
                remap[i] = static_cast<int>(static_cast<float>(x * x) * 65535.0f);
            }
        });
    std::memcpy(work.get(), source, std::size_t(pixels) * 6);
    if (flags)
    {
        // 10922 is a third of 32768, matching the shift by 15 below, so the guide starts out as a
        // plain mean of the channels.
        std::fill(guide.get(), guide.get() + pixels * 3, std::uint16_t(10922));
        MP_TMcalcColmap(controls[C::strength], source, guide.get(), width, height, 6, 6,
                        params->panoramamode != 0);
    }
    const int r14 = static_cast<int>(params->lumr * 16384.0f), g14 = static_cast<int>(params->lumg * 16384.0f),
              b14 = static_cast<int>(params->lumb * 16384.0f);
    // Halved, cut and doubled to give an even size: a long side of 6000 and smoothing 0.5 give
    // 6000 * 0.0385 * 0.5 = 115.5, hence 230.
    const int size = static_cast<int>(float(std::max(width, height)) * widthFactor * 0.5f) * 2;
    SRecover r;
    r.weight = weight;
    r.remap = remap;
    // The slider reaches 1; a preset from elsewhere may hold anything (NaN gives 0).
    const float strength = controls[C::strength];
    r.strength14 = strength > 0.0f ? static_cast<int>(std::min(strength, 1.0f) * 16384.0f) : 0;
    std::uint16_t* const w = work.get();
    std::uint16_t* const pl = plane.get();
    // The plane is built anew from the work image as the round before left it, so a pixel that has
    // become darker weighs less in the next round.
    for (int round = 1; round <= 4; ++round)
    {
        MP_toneSinglePass(height,
                          [&](int y0, int y1)
                          {
                              for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                              {
                                  const std::uint16_t* p = w + i * 3;
                                  std::int64_t at;
                                  if (flags)
                                  {
                                      const std::uint16_t* g = guide.get() + i * 3;
                                      at = (std::int64_t(p[0]) * g[0] + std::int64_t(p[1]) * g[1] +
                                            std::int64_t(p[2]) * g[2]) >>
                                           15;
                                  }
                                  else
                                      at = (std::int64_t(p[0]) * r14 + std::int64_t(p[1]) * g14 +
                                            std::int64_t(p[2]) * b14) >>
                                           14;
                                  pl[i] = static_cast<std::uint16_t>(weight[std::clamp<std::int64_t>(at, 0, 65535)]);
                              }
                          });
        if (params->panoramamode != 0)
        {
            auto blur = std::make_unique<MP_Params>();
            MP_setBlurBlock(*blur, float(size), 2.0f);
            if (const int status = MP_BlurUnsignedShortBuffer(width, height, pl, pl, 0, 2, blur.get());
                status != MP_SUCCESS)
                return status;
        }
        else if (const int status =
                     MP_MT_BlurUnsignedShortBufferKernelSize(size, 2, width, height, pl, pl, 0, 2);
                 status != MP_SUCCESS)
            return status;
        // Starts only once the whole plane is blurred, because recoverPixel overwrites the work
        // image from which the plane was read.
        MP_toneSinglePass(height,
                          [&](int y0, int y1)
                          {
                              for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                  recoverPixel(w + i * 3, pl[i], r);
                          });
        MP_reportDriverProgress(float(round) * 0.25f);
    }
    // The working image over the source by the layer row, or copied.
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    if (!MP_FrameBlendNeeded(pass.job, params))
    {
        std::memmove(destination, w, std::size_t(pixels) * 6);
        return MP_SUCCESS;
    }
    MP_toneRunPixels(
        pass, params, 0, [](const std::uint16_t*, std::uint16_t*, std::int64_t) {},
        [&](MP_float3, std::int64_t i) { return MP_toneUnitPixel(w + i * 3); });
    return MP_SUCCESS;
}

int MP_calcPixelHighlightProtect(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::HighlightProtect;
    const auto controls = MP_controlsOf(params);
    const int n = std::clamp(static_cast<int>(controls[C::repeats] * 9.0f + 1.0f), 1, 10);
    const float s = controls[C::strength];
    const float g0 = std::sqrt(float(20 - n) / 20.0f) * 0.45f * controls[C::curve] + 0.25f;
    // The two lines meet at g0 = 0.5, where both give 1.25, so q does not jump. With a positive
    // curve slider more rounds make g0 smaller and q with it. One round with the slider at 1 gives
    // g0 of about 0.689 and q of about 3.14.
    const float q = g0 < 0.5f ? 2.5f * g0 : 10.0f * g0 - 3.75f;
    MP_CurveTable table;
    if (!table) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const curve = table.get();
    const float scale = MP_logPowScale(q);
    MP_toneTablePass([&](int first, int end) { MP_calcLogPowLUT(curve, first, end, q, scale); });

    auto effect = [&](MP_float3 c) -> MP_float3
    {
        const float t = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
        // Also keeps the division by t below away from zero.
        if (t <= 0.0f || t >= 1.0f) return c;
        const float dR = 1.0f - c.r, dG = 1.0f - c.g, dB = 1.0f - c.b;
        const float M = dR + dG + dB;
        if (!(M > 0.0f)) return c; // every channel at white: nothing to protect
        // A mean that favours the channels furthest from white: for 0.9, 0.5, 0.5 the weights are
        // 0.1, 0.5, 0.5 and A is about 0.54 against a plain mean of 0.63.
        const float A = (c.r * dR + c.g * dG + c.b * dB) / M;
        const float t3 = t * t * t;
        const float N = s * t3;
        const float O = A * N / t + (1.0f - N);
        const float P[3] = {curve[MP_toneUnitIndex(c.r)], curve[MP_toneUnitIndex(c.g)], curve[MP_toneUnitIndex(c.b)]};
        const float S = P[0] + P[1] + P[2];
        // Scales the curve values back to the channel sum of the input, so the curve shifts the
        // colour balance and not the brightness, until the limit of 1 below cuts in.
        const float V = S > 0.0f ? (c.r + c.g + c.b) / S : 1.0f;
        // The cube keeps the curve colour in the bright range: at t = 0.5 it counts for 0.125, at
        // t = 0.9 for 0.73.
        auto channel = [&](float v, float p) { return t3 * std::min(1.0f, p * V) + (1.0f - t3) * v * O; };
        return {channel(c.r, P[0]), channel(c.g, P[1]), channel(c.b, P[2])};
    };
    // The first round reads the source, the repeats the destination.
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    for (int round = 0; round < n; ++round)
    {
        // The effect reads nothing but its own pixel, so later rounds can work in place. The layer
        // and geometry rows take part in each round, as the same pass is run again.
        if (round == 1) pass.job.source = destination;
        MP_toneRunPixels(
            pass, params, 0,
            [&](const std::uint16_t* s0, std::uint16_t* d, std::int64_t)
            { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(s0))); },
            [&](MP_float3 c0, std::int64_t) { return effect(c0); });
    }
    return MP_SUCCESS;
}
