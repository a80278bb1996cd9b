/*
 * Colour styles for 16-bit images: per-channel curves, eight-hue palettes, a sepia tone, channel
 * mixing and inversion. Where a channel's result depends on its own sample alone, the curve is
 * tabulated once per sample value and a shared runner looks it up; the other styles compute each
 * pixel directly. The two palette entry points differ in one flag of a common function. Both paths
 * of a pixel pass, the direct store and the blended one, apply the same effect, so a change to one
 * usually has to be made in the other.
 */
#include "engine/operators/color/MP_ColorStyles.h"
#include "engine/operators/color/MP_ColorKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Spline.h"
#include "engine/operators/color/MP_ColorMix.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// A per-channel curve: three tables indexed by the raw sample, written as trunc(t x 65535) on
// the plain path and used as the effect on the blending one.
void runChannelTables(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      MP_Params* params, const float* T, int layerRow, int geometryRow)
{
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, layerRow, geometryRow);
    // The three tables lie one after another in a single allocation, in the order red, green,
    // blue.
    const float* G = T + MP_CURVE_TABLE_SIZE;
    const float* B = T + 2 * MP_CURVE_TABLE_SIZE;
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, {T[px[0]], G[px[1]], B[px[2]]}); },
        [&](MP_float3, std::int64_t i)
        {
            // The unit colour handed to this callback is ignored: the tables are indexed by raw
            // samples, fetched from the source again by pixel index.
            const std::uint16_t* px = source + i * 3;
            return MP_float3{T[px[0]], G[px[1]], B[px[2]]};
        });
}

// GammaColor and ColorBalance keep their layer and geometry on the same rows.
using CGammaColor = MP_Controls::GammaColor;
// The shared power runner reads the layer and geometry rows through CGammaColor even when it works
// for ColorBalance, so a differing layout must stop the build.
static_assert(MP_rowsOf(CGammaColor::all) == MP_rowsOf(MP_Controls::ColorBalance::all));

// Callers have already checked the images and the size. The buffer owns the tables until the
// function returns, after the pixel pass has finished with them.
int runPowers(int width, int height, const std::uint16_t* source, std::uint16_t* destination, MP_Params* params,
              const float exponents[3])
{
    MP_WorkBuffer<float> tables(std::int64_t(3) * MP_CURVE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, CGammaColor::geometry.row, params);
    MP_MT_channelPowerLUTs(tables.get(), exponents);
    runChannelTables(width, height, source, destination, params, tables.get(), CGammaColor::layer.row,
                     CGammaColor::geometry.row);
    return MP_SUCCESS;
}

// Maps a slider to a power falling from 1.995 at 0 through 1 at 0.5 to 0.005 at 1, so a higher
// slider brightens the channel.
float sliderPower(float v)
{
    return (1.0f - v) * 1.99f + 0.005f;
}

// Plain repeated multiplication; n = 0 gives 1.
float integerPower(float q, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= q;
    return r;
}

// Each of eight reference colours has a signed strength. A pixel gathers the strengths weighted by
// how near its colour direction lies to each reference, and the sum W shifts its saturation and,
// with darken, its value the other way.
int runPalette(int width, int height, const std::uint16_t* source, std::uint16_t* destination, MP_Params* params,
               bool darken)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // ColorPalette and ColorSpectrum read one layout.
    using C = MP_Controls::ColorPalette;
    static_assert(MP_rowsOf(C::all) == MP_rowsOf(MP_Controls::ColorSpectrum::all) &&
                  C::red.row == MP_Controls::ColorSpectrum::red.row &&
                  C::magenta.row == MP_Controls::ColorSpectrum::magenta.row);
    float a[8];
    MP_float3 ref[8];
    for (int k = 0; k < 8; ++k)
    {
        // The neutral slider position 0.5 becomes exactly 0, which the effect skips; lower
        // positions desaturate and higher ones saturate.
        a[k] = 2.0f * MP_controlsOf(params)[C::colours[k]] - 1.0f;
        ref[k] = MP_normalize(MP_paletteReferences[k][0], MP_paletteReferences[k][1], MP_paletteReferences[k][2]);
    }
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    auto effect = [&](MP_float3 c)
    {
        // The small offset gives black a direction to normalise, the grey one, in place of a zero
        // vector.
        const MP_float3 u = MP_normalize(c.r + 0.001f, c.g + 0.001f, c.b + 0.001f);
        float W = 0.0f;
        for (int k = 0; k < 8; ++k)
        {
            if (a[k] == 0.0f) continue;
            const float d = std::fabs(u.r - ref[k].r) + std::fabs(u.g - ref[k].g) + std::fabs(u.b - ref[k].b);
            // Closeness is 1 when the directions coincide and shrinks with the summed channel
            // distance; a larger exponent narrows the range of hues that a reference reaches.
            W += a[k] * integerPower(1.0f - 0.3333f * d, MP_paletteExponents[k]);
        }
        const SColourHSV x = MP_colourToHSV(c.r, c.g, c.b);
        // The square root makes the change fade out towards grey: at saturation 0 the term
        // vanishes whatever W is. With s = 0.25 and W = 0.2 the result is 0.25 + 0.5 * 0.2 = 0.35.
        const float S = std::clamp(x.s + std::sqrt(x.s) * W, 0.001f, 1.0f);
        // Half of W is taken from the value, so a positive sum darkens and a negative one
        // brightens: v = 0.8 with W = 0.2 gives 0.7.
        const float V = darken ? std::clamp(x.v - 0.5f * W, 0.001f, 1.0f) : x.v;
        // The hue is in degrees and is passed on unchanged as a position among six sextants of 60.
        return MP_colourFromSextant(x.h / 60.0f, S, V, c);
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 4,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px))); },
        [&](MP_float3 c, std::int64_t) { return effect(c); });
    return MP_SUCCESS;
}
} // namespace

// Needs no table, so it has no out-of-memory result.
int MP_calcPixelNegative(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Negative;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // The samples are copied first, so px and d may be the same pixel.
            const std::uint16_t r = px[0], g = px[1], b = px[2];
            d[0] = std::uint16_t(65535 - r), d[1] = std::uint16_t(65535 - g), d[2] = std::uint16_t(65535 - b);
        },
        [](MP_float3 c, std::int64_t) { return MP_float3{1.0f - c.r, 1.0f - c.g, 1.0f - c.b}; });
    return MP_SUCCESS;
}

// Replaces a pixel by its luminance times a tint, in the proportion that the curve gives for that
// luminance.
int MP_calcPixelSepia(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Sepia;
    const auto controls = MP_controlsOf(params);
    const float cr = controls[C::tone], cg = controls.at(C::tone, 1), cb = controls.at(C::tone, 2);
    const float m = (cr + cg + cb) / 3.0f;
    // Only the tone's deviation from its own mean counts, so the three factors average 1. A tone
    // of (0.5, 0.4, 0.3) gives (1.1, 1, 0.9), and any grey tone gives a neutral monochrome.
    const float t[3] = {cr - m + 1.0f, cg - m + 1.0f, cb - m + 1.0f};
    MP_CurveTable table;
    if (!table) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const curve = table.get();
    const float* k = controls.row(C::curve);
    MP_toneTablePass([&](int first, int end)
                     { MP_calcCubicSplineTable(first, end, curve, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                                               k[7], k[9], k[11]); });
    // These weights are scaled by 16384 and the tint factors below by 16383, yet both are shifted
    // back by 14 bits; a factor of 1 therefore takes a luminance of 65535 to 65531.
    const std::int64_t wr = std::int64_t(params->lumr * 16384.0f), wg = std::int64_t(params->lumg * 16384.0f),
                       wb = std::int64_t(params->lumb * 16384.0f);
    const std::int64_t kt[3] = {std::int64_t(t[0] * 16383.0f), std::int64_t(t[1] * 16383.0f),
                                std::int64_t(t[2] * 16383.0f)};
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // The clamp keeps L a valid index into the curve table.
            const std::int64_t L = std::clamp<std::int64_t>((px[0] * wr + px[1] * wg + px[2] * wb) >> 14, 0, 65535);
            // K is derived from J rather than from the curve, so the two shares sum to exactly
            // 16384. With L = 32768, J = 8192 and a tint factor of 1, a sample of 20000 becomes
            // (8192 * 32766 + 8192 * 20000) >> 14 = 26383.
            const std::int64_t J = std::int64_t(curve[L] * 16384.0f), K = 16384 - J;
            // Copying the inputs keeps the loop independent of its own writes when px and d are
            // the same pixel.
            const std::int64_t in[3] = {px[0], px[1], px[2]};
            for (int c = 0; c < 3; ++c)
                d[c] = std::uint16_t(std::clamp<std::int64_t>((J * ((L * kt[c]) >> 14) + K * in[c]) >> 14, 0, 65535));
        },
        [&](MP_float3 c, std::int64_t)
        {
            // The same mix in floats: the tinted luminance weighted by u and the source colour by
            // 1 - u.
            const float l = c.r * params->lumr + c.g * params->lumg + c.b * params->lumb;
            const float u = curve[static_cast<int>(65535.0f * l) & 0xFFFF];
            return MP_float3{l * u * t[0] + c.r * (1.0f - u), l * u * t[1] + c.g * (1.0f - u),
                             l * u * t[2] + c.b * (1.0f - u)};
        });
    return MP_SUCCESS;
}

// The three sliders act independently: each one sets the power of its own channel and leaves the
// others alone.
int MP_calcPixelGammaColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const float e[3] = {sliderPower(controls[CGammaColor::red]), sliderPower(controls[CGammaColor::green]),
                        sliderPower(controls[CGammaColor::blue])};
    return runPowers(width, height, source, destination, params, e);
}

// As with GammaColor each slider gives a power, but moving one channel also affects the other two.
int MP_calcPixelColorBalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                             MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorBalance;
    const auto controls = MP_controlsOf(params);
    const float g[3] = {sliderPower(controls[C::cyanRed]), sliderPower(controls[C::magentaGreen]),
                        sliderPower(controls[C::yellowBlue])};
    // Half the summed deviations of the other two channels is subtracted, whichever way they
    // moved. Red at 0 with the others neutral gives powers (1.995, 1, 1) and ends as (1.995,
    // 0.5025, 0.5025): red darkens while green and blue brighten. The lower clamp is needed
    // because all three sliders at 1 would give 0.005 - 0.995 = -0.99.
    const float d[3] = {std::fabs(1.0f - g[0]), std::fabs(1.0f - g[1]), std::fabs(1.0f - g[2])};
    const float e[3] = {std::clamp(g[0] - (d[1] + d[2]) / 2.0f, 0.0f, 4.0f),
                        std::clamp(g[1] - (d[2] + d[0]) / 2.0f, 0.0f, 4.0f),
                        std::clamp(g[2] - (d[1] + d[0]) / 2.0f, 0.0f, 4.0f)};
    return runPowers(width, height, source, destination, params, e);
}

// Gives each channel an S-shaped contrast curve, with one slider placing its middle and another
// setting its steepness.
int MP_calcPixelSigmoidColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                             MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<float> tables(std::int64_t(3) * MP_CURVE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    using C = MP_Controls::SigmoidColor;
    const auto controls = MP_controlsOf(params);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const T = tables.get();
    // The curve of each channel depends on the sample alone: one table entry per sample.
    for (int c = 0; c < 3; ++c)
    {
        // A middle of 0.5 gives exponent 1 and leaves the sample's position on the curve
        // unshifted; a higher one lowers the exponent and brightens.
        const float e = 1.5f - controls[C::middles[c]];
        const float k = 3.0f * controls[C::spreads[c]] + 1.0f;
        // These are the logistic values at z = -1 and z = 1. Rescaling by them pins black to 0 and
        // white to 1 whatever the steepness.
        const float lo = 1.0f / (1.0f + std::exp(k)), hi = 1.0f / (1.0f + std::exp(-k));
        float* t = T + std::int64_t(c) * MP_CURVE_TABLE_SIZE;
        MP_toneTablePass(
            [&](int first, int end)
            {
                for (int i = first; i < end; ++i)
                {
                    // Spreads the unit sample over -1..1. With e = 1 and k = 2.5, a sample of 0.75
                    // gives z = 0.5, a logistic value of 0.777 and, after rescaling, about 0.827.
                    const float z = 2.0f * std::pow(MP_toneUnit(std::uint16_t(i)), e) - 1.0f;
                    t[i] = (1.0f / (1.0f + std::exp(-k * z)) - lo) / (hi - lo);
                }
            });
    }
    runChannelTables(width, height, source, destination, params, T, C::layer.row, C::geometry.row);
    return MP_SUCCESS;
}

// Changes saturation only; the pixel's value is passed through.
int MP_calcPixelColorPalette(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                             MP_Params* params)
{
    return runPalette(width, height, source, destination, params, false);
}

// Uses the same references and sliders as the palette, and lowers the value as the saturation
// rises.
int MP_calcPixelColorSpectrum(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runPalette(width, height, source, destination, params, true);
}

// Mixes the channels in pairs; each amount runs from no change at 0, through the average of the
// pair at 0.5, to a full swap at 1.
int MP_calcPixelColorExchange(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorExchange;
    const auto controls = MP_controlsOf(params);
    const float a = controls[C::redGreen], b = controls[C::redBlue], c = controls[C::greenBlue];
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // The three steps run in sequence, each on the results of the one before, so their order
    // matters: a = b = 1 with c = 0 turns (R, G, B) into (B, R, G). Each step keeps the sum of its
    // two channels. The mix is linear without constants, so it serves raw samples and unit colours
    // alike.
    auto exchange = [&](float R, float G, float B)
    {
        const float R1 = (1.0f - a) * R + a * G, G1 = (1.0f - a) * G + a * R;
        const float R2 = (1.0f - b) * R1 + b * B, B2 = (1.0f - b) * B + b * R1;
        const float G3 = (1.0f - c) * G1 + c * B2, B3 = (1.0f - c) * B2 + c * G1;
        return MP_float3{R2, G3, B3};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // The whole result is computed before the first store, so writing over the input pixel
            // does not disturb it.
            const MP_float3 y = exchange(px[0], px[1], px[2]);
            d[0] = MP_toneStore(y.r), d[1] = MP_toneStore(y.g), d[2] = MP_toneStore(y.b);
        },
        [&](MP_float3 x, std::int64_t) { return exchange(x.r, x.g, x.b); });
    return MP_SUCCESS;
}
