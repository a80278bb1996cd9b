/*
 * Builds finished looks by running other kernels one after another on a private work image W. Each
 * driver reads its sliders from the caller's params, then rewrites the rows of a copy P for one
 * kernel at a time; the first kernel or loop takes the source, later ones work on W in place.
 * MP_toneCompositeFinish at last lays W over the source with the caller's own layer and geometry
 * rows. A kernel that fails ends the chain with its status before that step, so the destination is
 * not written.
 */
#include "engine/operators/tone/MP_LookComposites.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/color/MP_SoftContrast.h"
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Six evenly spaced positions shared by the splines here; the arrays of heights must have six
// entries to match.
constexpr float kKnots[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
// Falls to 0 at both ends, which fades a kernel out towards black and white; kFlat gives all tones
// the same weight.
constexpr float kMidtones[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// Row r of the local block set to a slider value.
void slider(MP_Params& p, int row, float v)
{
    p.p[row][0] = v;
}
// A chained kernel's declared slider set to a value.
void slider(MP_Params& p, const SKernelControl& control, float v)
{
    MP_controlsOf(p)[control] = v;
}
} // namespace

int MP_calcPixelPolfilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Polfilter;
    using LS = MP_Controls::LightShadow;
    using CLS = MP_Controls::ColorLightShadow;
    using GL = MP_Controls::GradationLagrange;
    const auto controls = MP_controlsOf(params);
    // Read from params and not from P, whose first rows are overwritten by each stage below.
    const float s = controls[C::strength], h = controls[C::highlightLevel], c = controls[C::highlightColour];
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    if (!work) return MP_OUTOFMEMORY;
    CToneProgress progress;
    std::uint16_t* W = work.get();
    // P carries over whatever the previous stage left in it, so each stage has to set every row
    // its kernel reads, including the layer and geometry rows. The copy also keeps the caller's
    // block unchanged.
    auto P = std::make_unique<MP_Params>(*params);
    progress.slice(0.0f, 0.4f);
    slider(*P, 0, 1.0f);
    // The setting runs from 0.25 at strength 0 to 1 at full strength, so this stage does not
    // vanish with the slider.
    slider(*P, 1, 0.25f + 0.75f * s);
    MP_toneSetSpline(*P, 2, kKnots, kMidtones);
    MP_toneSetPlainLayer(*P, 3);
    MP_toneClearRows(*P, 4, 4);
    if (const int status = MP_calcPixelLocalContrast(width, height, source, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    progress.slice(0.4f, 0.6f);
    slider(*P, 0, 1.0f);
    slider(*P, 1, 0.5f - 0.15f * s);
    MP_toneSetSpline(*P, 2, kKnots, kMidtones);
    MP_toneSetPlainLayer(*P, 3);
    MP_toneClearRows(*P, 4, 4);
    if (const int status = MP_calcPixelSoftContrast(width, height, W, W, 6, 6, P.get()); status != MP_SUCCESS)
        return status;
    progress.slice(0.6f, 0.7f);
    // White 1 and black 0 put the clip levels at the ends of the range, where they do nothing.
    // Shadows at 0.5 give exponent 1, so only the highlight level h shapes this stage; h = 0.5
    // leaves the highlights unbent.
    slider(*P, LS::whiteClip, 1.0f);
    slider(*P, LS::blackClip, 0.0f);
    slider(*P, LS::lights, h);
    slider(*P, LS::shadows, 0.5f);
    MP_toneSetPlainRows(*P, MP_rowsOf(LS::all));
    if (const int status = MP_calcPixelLightShadow(width, height, W, W, 6, 6, P.get()); status != MP_SUCCESS)
        return status;
    progress.slice(0.7f, 0.8f);
    slider(*P, CLS::lights, c);
    // Fixes the exponent for the dark half at 1.3, independent of the sliders; c acts on the light
    // half alone.
    slider(*P, CLS::shadows, 0.5f);
    MP_toneSetPlainRows(*P, MP_rowsOf(CLS::all));
    if (const int status = MP_calcPixelColorLightShadow(width, height, W, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    progress.slice(0.8f, 0.9f);
    // Lowers the four inner knots and leaves the end points pinned, so black and white stay put.
    // At h = 1 the factor is 0.6 and the heights are 0, 0.12, 0.24, 0.36, 0.48 and 1.
    const float m = 1.0f - 0.4f * h;
    const float darker[6] = {0.0f, 0.2f * m, 0.4f * m, 0.6f * m, 0.8f * m, 1.0f};
    // The curve shares its row with a slider of the stage before, so the row is emptied first.
    MP_toneClearRows(*P, GL::curve.row, GL::curve.row);
    MP_toneSetSpline(*P, GL::curve.row, kKnots, darker);
    MP_toneSetPlainRows(*P, MP_rowsOf(GL::all));
    if (const int status = MP_calcPixelGradationLagrange(width, height, W, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    progress.slice(0.9f, 1.0f);
    MP_toneSetPlainRows(*P, MP_rowsOf(MP_Controls::automaticbwpoint::all));
    // The range has to be measured on W after the darkening curve and before the next kernel;
    // otherwise P would still hold the values copied from the caller's block.
    MP_GetLuminanceMinMax(float(width), float(height), W, &P->lummin, &P->lummax);
    if (const int status = MP_calcPixelautomaticbwpoint(width, height, W, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    // Takes params, not P: the layer and geometry rows in P belong to the last chained kernel.
    MP_toneCompositeFinish(width, height, source, W, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelPastell(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    CToneProgress progress;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Pastell;
    const auto controls = MP_controlsOf(params);
    const float s = controls[C::strength];
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    if (!work)
    {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    std::uint16_t* W = work.get();
    // The name keep is the share of the quartered saturation, so a larger value means paler
    // colour. At s = 1 the exponent is 0.1 and keep 0.95; at s = 0 they are 1 and 0, which leaves
    // value and saturation almost untouched.
    const float exponent = 1.0f - 0.9f * s, keep = 0.95f * s;
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width * 3;
                                 for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; i += 3)
                                 {
                                     const MP_float3 c = MP_toneUnitPixel(source + i);
                                     const SColourHSV x = MP_colourToHSV(c.r, c.g, c.b);
                                     // An exponent below 1 lifts dark values most: at s = 1 a
                                     // value of 0.25 becomes about 0.87.
                                     const float V = std::clamp(std::pow(x.v, exponent), 0.0f, 1.0f);
                                     // Equals x.s * (1 - 0.75 * keep), so full strength leaves
                                     // about 29 % of the saturation. The lower bound keeps S above
                                     // 0 for grey pixels.
                                     const float S =
                                         std::clamp(x.s * 0.25f * keep + x.s * (1.0f - keep), 0.001f, 1.0f);
                                     MP_FrameWritePixel(W + i, MP_colourFromSextant(x.h / 60.0f, S, V, {V, V, V}));
                                 }
                             });
    progress.report(0.4f);
    progress.slice(0.4f, 0.9f);
    auto P = std::make_unique<MP_Params>(*params);
    // Squaring gives finer steps at the low end: 0 gives 0.05, 0.5 gives 0.29 and 1 gives 1.
    slider(*P, 0, controls[C::smoothing] * controls[C::smoothing] * 0.95f + 0.05f);
    // Starts from 0.5 at strength 0 and moves down with both sliders, to 0.125 when both are 1.
    // Even with contrast 0 the added 0.1 leaves a small shift, 0.475 at full strength.
    slider(*P, 1, 0.5f - (1.4f * controls[C::contrast] + 0.1f) * (0.25f * s));
    MP_toneSetSpline(*P, 2, kKnots, kFlat);
    MP_toneSetPlainLayer(*P, 3);
    MP_toneClearRows(*P, 4, 4);
    if (const int status = MP_calcPixelSoftContrast(width, height, W, W, 6, 6, P.get()); status != MP_SUCCESS)
        return status;
    progress.report(0.9f);
    MP_toneCompositeFinish(width, height, source, W, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelReduceFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ReduceFog;
    using WB = MP_Controls::WeighedBW;
    using LS = MP_Controls::LightShadow;
    const float s = MP_controlsOf(params)[C::strength];
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    if (!work) return MP_OUTOFMEMORY;
    CToneProgress progress;
    std::uint16_t* W = work.get();
    auto P = std::make_unique<MP_Params>(*params);
    progress.slice(0.0f, 1.0f / 3.0f);
    slider(*P, WB::spread, 0.25f * s);
    MP_toneClearRows(*P, WB::layer.row, WB::geometry.row);
    // Has to follow the clearing of the rows, which covers the layer row too. The root makes weak
    // settings count more: s = 0.25 already gives 50. The max guards the root against a negative
    // strength.
    MP_controlsOf(*P).at(WB::layer, 1) = std::sqrt(std::max(s, 0.0f)) * 100.0f;
    if (const int status = MP_calcPixelWeighedBW(width, height, source, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    progress.slice(1.0f / 3.0f, 2.0f / 3.0f);
    slider(*P, LS::whiteClip, 1.0f);
    slider(*P, LS::blackClip, 0.0f);
    // Moves from the neutral 0.5 down to 0, where the highlight exponent in runLightShadow is
    // about 3.8, so bright haze is darkened more as strength grows.
    slider(*P, LS::lights, 0.5f - 0.5f * s);
    slider(*P, LS::shadows, 0.5f);
    MP_toneSetPlainRows(*P, MP_rowsOf(LS::all));
    if (const int status = MP_calcPixelLightShadow(width, height, W, W, 6, 6, P.get()); status != MP_SUCCESS)
        return status;
    // The contrast setting below starts at 0.25 even for strength 0, so the stage is left out
    // there instead of being run with a zero setting.
    if (s >= 0.001f)
    {
        progress.slice(2.0f / 3.0f, 1.0f);
        slider(*P, 0, 0.5f);
        // The radius follows the preview scale, so a reduced preview gets a matching smaller
        // kernel: scale 0.5 with multiplier 1 gives 125. The clamp keeps it at 1 or more on tiny
        // previews and within the largest kernel height.
        const int radius = static_cast<int>(P->previewscalingfactor * 250.0f * P->unit_kernel_multiplier);
        MP_calcKernelGeometry(std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT), P.get());
        slider(*P, 1, 0.5f * s + 0.25f);
        const float hump[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        MP_toneSetSpline(*P, 2, kKnots, hump);
        MP_toneSetPlainLayer(*P, 3);
        MP_toneClearRows(*P, 4, 4);
        if (const int status = MP_calcPixelLocalContrast(width, height, W, W, 6, 6, P.get());
            status != MP_SUCCESS)
            return status;
    }
    MP_toneCompositeFinish(width, height, source, W, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelFlattenLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                                 int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::FlattenLuminance;
    const auto controls = MP_controlsOf(params);
    const float s = controls[C::strength], sm = controls[C::smoothing];
    // Brightness 0.5 gives exponent 1 and leaves the re-exposure neutral; higher settings lower
    // the exponent and brighten.
    const float e = (1.0f - controls[C::brightness]) * 1.9f + 0.05f;
    // Luminance of the base colour, whose red, green and blue lie in columns 0 to 2 of one row; it
    // is the centre of the tone band below.
    const float Lb = params->lumg * controls.at(C::base, 1) + params->lumr * controls[C::base] +
                     params->lumb * controls.at(C::base, 2);
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> work(pixels * 3), flat(pixels), grey(pixels);
    MP_WorkBuffer<int> tables(2 * std::int64_t(MP_CURVE_TABLE_SIZE));
    if (!work || !flat || !grey || !tables) return MP_OUTOFMEMORY;
    CToneProgress progress;
    std::uint16_t* W = work.get();
    std::uint16_t* A = flat.get();
    std::uint16_t* B = grey.get();
    auto P = std::make_unique<MP_Params>(*params);
    progress.slice(0.0f, 0.5f);
    slider(*P, 0, 0.25f - 0.25f * s);
    MP_toneSetSpline(*P, 1, kKnots, kFlat);
    MP_toneSetPlainLayer(*P, 2);
    MP_toneClearRows(*P, 3, 3);
    if (const int status = MP_calcPixelColorIntensity(width, height, source, W, 6, 6, P.get());
        status != MP_SUCCESS)
        return status;
    progress.slice(0.5f, 1.0f);
    slider(*P, 0, sm);
    slider(*P, 1, 0.0f);
    MP_toneSetSpline(*P, 2, kKnots, kFlat);
    MP_toneSetPlainLayer(*P, 3);
    MP_toneClearRows(*P, 4, 4);
    if (const int status = MP_calcPixelSoftDetail(width, height, W, W, 6, 6, P.get()); status != MP_SUCCESS)
        return status;

    // Flatness (A) and grey (B) of every source pixel from its 7 x 7 neighbourhood.
    auto sum = [&](int x, int y)
    {
        // Reads the untouched source, not W, so the smoothing already done on W does not make
        // detailed areas look flat.
        const std::uint16_t* px = source + (std::int64_t(y) * width + x) * 3;
        return int(px[0]) + int(px[1]) + int(px[2]);
    };
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const int own = sum(x, y);
                                         std::int64_t D = 0;
                                         int n = 0;
                                         // The window is cut off at the image borders, and n
                                         // counts the pixels really visited: 49 inside a large
                                         // image, 16 in its corner. The pixel itself is included,
                                         // so n is at least 1.
                                         for (int v = std::max(0, y - 3); v <= std::min(height - 1, y + 3); ++v)
                                             for (int u = std::max(0, x - 3); u <= std::min(width - 1, x + 3); ++u)
                                                 D += std::abs(sum(u, v) - own), ++n;
                                         const float mean = float(D / 3) / float(n) / 65535.0f;
                                         // Mean differences up to 0.025 count as fully flat, which
                                         // ignores slight noise. The root then drops quickly:
                                         // 0.035 leaves about 80 % flatness, and from about 0.27
                                         // on it is 0.
                                         const float t = std::clamp((mean - 0.025f) / 0.975f, 0.0f, 1.0f);
                                         const std::int64_t i = std::int64_t(y) * width + x;
                                         A[i] = static_cast<std::uint16_t>(
                                             (1.0f - std::clamp(2.0f * std::sqrt(t), 0.0f, 1.0f)) * 65535.0f);
                                         B[i] = static_cast<std::uint16_t>(own / 3);
                                     }
                             });
    // Softens the flatness map in place so that the blend below has no hard borders; it must run
    // before A is read there.
    if (const int status = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, A, A, 2, 2);
        status != MP_SUCCESS)
        return status;

    // Tone-band weights around the base luminance (14-bit amounts) and the re-exposure curve.
    int* weight = tables.get();
    int* power = weight + MP_CURVE_TABLE_SIZE;
    // Half width of the tone band, 0.1 to 0.25 for a smoothing of 0..1, so the division by d
    // cannot meet 0.
    const float d = 0.15f * sm + 0.1f;
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                const float x = float(i) / 65535.0f;
                // u is 0 at the base luminance and 1 from the distance d on, where the weight
                // becomes 0. With d = 0.1, s = 1 and a distance of 0.05, u is 0.5 and the weight
                // about 11584.
                const float u = std::clamp(std::fabs(Lb - x), 0.0f, d) / d;
                weight[i] = static_cast<int>(std::clamp(std::sqrt(1.0f - u), 0.0f, 1.0f) * 16383.0f * s);
                power[i] = static_cast<int>(std::pow(x, e) * 65535.0f);
            }
        });
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                 {
                                     // Shifts flatness to 14 bits, so l and o add up to 16384, as
                                     // w and m do.
                                     const int l = A[i] >> 2, o = 16384 - l;
                                     const int w = weight[B[i]], m = 16384 - w;
                                     for (int c = 0; c < 3; ++c)
                                     {
                                         const int src = source[3 * i + c];
                                         const int Pc = power[W[3 * i + c]];
                                         // Flatness first mixes source and re-exposed value, then
                                         // the tone weight mixes that with the source. With l and
                                         // w both 8192 the result is three quarters source. Where
                                         // either is 0, W returns to the source value. As each
                                         // pair of weights sums to 16384, the sums stay below 2^31
                                         // and int is enough.
                                         W[3 * i + c] = static_cast<std::uint16_t>(
                                             std::clamp((m * src + w * ((o * src + l * Pc) >> 14)) >> 14, 0, 65535));
                                     }
                                 }
                             });
    MP_toneCompositeFinish(width, height, source, W, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}
