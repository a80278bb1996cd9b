/*
 * Carries out the standard effects pixel by pixel and fills the luminance and gradient planes that
 * some of them read. Each effect turns its slot's intensity into a fixed-point value q with
 * MP_SP::q14. It then visits the slot's mask through MP_SP::forEachPixel, whose callback gets a
 * pixel's image position, its mask value m and its three 16-bit channels, and rewrites those
 * channels in place. Some effects weight their change by w = (q × m) >> 16 on a scale where 16384
 * is the whole change; others use the float MP_SP::unitWeight(q, m). Sharpen, Details, Details_Neg
 * and Beauty read a luminance plane and Blur reads a blurred RGB plane, both with the image width
 * as row stride. MP_CalcSPLuminanceMap builds luminance from pOutput and
 * MP_CalcGradientFromLuminanceMap derives a gradient from it, each split into row bands by
 * MP_runBands; every function here returns 0.
 */
#include "engine/operators/painter/MP_PainterEffects.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "engine/operators/painter/MP_PainterPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
// The same over a standard slot's mask.
template <bool AllPixels, class F>
void eachPixel(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, const int* columnMap,
               const int* rowMap, F&& f)
{
    // Only EffectBlend passes AllPixels = true; every effect passes its own slot, so the mask read
    // is always pStdMask[slot].
    MP_SP::forEachPixel<AllPixels>(data, data->pStdMask[slot], x0, y0, x1, y1, columnMap, rowMap, f);
}

// Expose and Expose_Neg: x' = a x curve(x) + x x (1 - a) per channel, truncated.
template <class Curve>
int exposure(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, const int* columnMap,
             const int* rowMap, Curve curve)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int, int, int m, std::uint16_t* px)
                     {
                         const float a = MP_SP::unitWeight(q, m);
                         for (int c = 0; c < 3; ++c)
                         {
                             const float x = px[c] * MP_SP::kUnit;
                             // a is the curve's share: 0 keeps the channel and 1 replaces it by
                             // curve(x); the result times 65535 is capped at 65535 and then
                             // truncated.
                             const float v = a * curve(x) + x * (1.0f - a);
                             px[c] = static_cast<std::uint16_t>(std::min(65535.0f, v * 65535.0f));
                         }
                     });
    return 0;
}

// Contrast and Contrast_Neg: each channel scaled around 32767 by factor(w) / 16384.
template <class Factor>
int contrast(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, const int* columnMap,
             const int* rowMap, Factor factor)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int, int, int m, std::uint16_t* px)
                     {
                         // f is 16384 for no change, and a channel's distance from 32767 is
                         // multiplied by f / 16384. With w = 8192, Contrast gives f = 24576 and
                         // takes 49151 to 57343; Contrast_Neg gives f = 8192 and takes 49151 to
                         // 40959.
                         const int f = factor((q * m) >> 16);
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>(
                                 MP_SP::clamp16((((px[c] - 32767) * f) >> 14) + 32767));
                     });
    return 0;
}

// Beauty and Details_Neg: a brightness balance toward the blurred luminance.
int beauty(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, const int* columnMap,
           const int* rowMap, const std::uint16_t* L, float strength)
{
    // Details_Neg passes strength 0.75 and Beauty 0.5, scaling the slot's intensity before it is
    // quantised.
    const int q = MP_SP::q14(data->fStdIntensity[slot] * strength);
    const int width = data->iWidth;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         const float F = MP_SP::unitWeight(q, m);
                         const float r = std::max(MP_SP::kUnit, px[0] * MP_SP::kUnit),
                                     g = std::max(MP_SP::kUnit, px[1] * MP_SP::kUnit),
                                     b = std::max(MP_SP::kUnit, px[2] * MP_SP::kUnit);
                         const float D = (r + g + b) * 0.333333f;
                         // E weights midtones: it is 1 at D = 0.5 and falls to 0 at D = 0 or 1, so
                         // dark and bright pixels change least.
                         const float E = 1.0f - std::fabs(0.5f - D) * 2.0f;
                         const float G = 1.0f / (0.001f + L[std::size_t(y) * width + x] * MP_SP::kUnit);
                         const float H = 1.0f + F - F * G * D;
                         const float Ep = 1.0f - E + E * H * (1.0f + F - F * G * D * H);
                         const float I = MP_SP::clamp01(r * Ep), J = MP_SP::clamp01(g * Ep),
                                     K = MP_SP::clamp01(b * Ep);
                         // S rescales all three channels by one factor, the mean of the clamped
                         // results over the old mean, so the channel ratios stay and only
                         // brightness moves. When G × D ≈ 1, H and Ep are 1 and the pixel is kept.
                         const float S = (I + J + K) * 0.33333f / (D + 0.001f);
                         px[0] = MP_SP::toSample(r * S);
                         px[1] = MP_SP::toSample(g * S);
                         px[2] = MP_SP::toSample(b * S);
                     });
    return 0;
}
} // namespace

int MP_CalcSPEffects_OriginalBlend(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const std::uint16_t* original = data->pOriginal;
    const int width = data->iWidth;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         const int v = q * m;
                         // A v of 65535 or less gives w = v >> 16 = 0, so those pixels are
                         // skipped. Otherwise the pixel moves w / 16384 of the way toward the
                         // pOriginal pixel at the same position.
                         if (v <= 65535) return;
                         const int w = v >> 16;
                         const std::uint16_t* o = original + (std::size_t(y) * width + x) * 3;
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>((w * o[c] + (16384 - w) * px[c]) >> 14);
                     });
    return 0;
}

int MP_CalcSPEffects_Expose_Neg(MP_SP_EFFECT_ARGS)
{
    return exposure(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                    [](float x)
                    {
                        // The darkening curve is (0.999 x)^4: a channel at x = 0.5 goes to about
                        // 0.0623, which is sample 4079 at a = 1.
                        const float s = 0.999f * x;
                        return (s * s) * (s * s);
                    });
}

int MP_CalcSPEffects_Expose(MP_SP_EFFECT_ARGS)
{
    return exposure(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                    [](float x)
                    {
                        // The index is 65 for x = 0 (65535 × 0.001, truncated) and 65535 for x =
                        // 1; the min keeps float rounding from going past 65535.
                        const int i = static_cast<int>(65535.0f * (0.001f + 0.999f * x));
                        return g_afQuarterRootLUT[std::min(i, 65535)];
                    });
}

int MP_CalcSPEffects_Contrast(MP_SP_EFFECT_ARGS)
{
    return contrast(data, slot, x0, y0, x1, y1, columnMap, rowMap, [](int w) { return w + 16384; });
}

int MP_CalcSPEffects_Contrast_Neg(MP_SP_EFFECT_ARGS)
{
    // At w = 0 both contrast effects leave the pixel as it is; here, as w nears 16384, f nears 0
    // and every channel is pulled to 32767.
    return contrast(data, slot, x0, y0, x1, y1, columnMap, rowMap, [](int w) { return 16384 - w; });
}

int MP_CalcSPEffects_ColorIntensity(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int, int, int m, std::uint16_t* px)
                     {
                         const int w = (q * m) >> 16;
                         const int mean = (px[0] + px[1] + px[2]) / 3;
                         // Each channel moves away from the integer mean by 2 × w / 16384 of its
                         // distance. For example, (40000, 30000, 20000) with w = 8192 becomes
                         // (50000, 30000, 10000).
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>(
                                 MP_SP::clamp16(px[c] + 2 * (((px[c] - mean) * w) >> 14)));
                     });
    return 0;
}

int MP_CalcSPEffects_ColorIntensity_Neg(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int, int, int m, std::uint16_t* px)
                     {
                         const int w = (q * m) >> 16;
                         const int mean = (px[0] + px[1] + px[2]) / 3;
                         // Blends toward the grey mean: with w = 8192, a channel of 40000 over a
                         // mean of 30000 becomes 35000.
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>((mean * w + (16384 - w) * px[c]) >> 14);
                     });
    return 0;
}

int MP_CalcSPEffects_ColorShift(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const std::uint16_t* original = data->pOriginal;
    const int width = data->iWidth;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         const int v = q * m;
                         if (v < 65536) return;
                         // h is (v >> 16) × 4 / 65535, so a weight of 16383 gives about 0.99995.
                         const float h = static_cast<float>(v >> 16) * 4.0f / 65535.0f;
                         const std::uint16_t* o = original + (std::size_t(y) * width + x) * 3;
                         // k scales the original pixel so that its channel sum matches the current
                         // one, times h. At h = 1 the pixel takes the original's proportions at
                         // its own brightness: (30000, 30000, 30000) over an original of (40000,
                         // 20000, 30000) becomes (40000, 20000, 30000).
                         const float k = h * (0.001f + float(px[0]) + float(px[1]) + float(px[2])) /
                                         (0.001f + float(o[0]) + float(o[1]) + float(o[2]));
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>(
                                 std::min(65535.0f, float(px[c]) * (1.0f - h) + float(o[c]) * k));
                     });
    return 0;
}

int MP_CalcSPEffects_Redeyes(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int, int, int m, std::uint16_t* px)
                     {
                         const float r = px[0] * MP_SP::kUnit;
                         float s = (px[1] * MP_SP::kUnit + px[2] * MP_SP::kUnit) * 0.5f;
                         // A black green/blue pair is set to 0.001 so that the ratio t stays
                         // finite.
                         if (s <= 0.0f) s = 0.001f;
                         const float t = r / s;
                         float rp = r;
                         // Red above half the green/blue mean is pulled toward that mean, and
                         // fully once t reaches about 1.83: r = 0.8 and s = 0.2 give t = 4, u = 1
                         // and a new red of 0.2.
                         if (t > 0.5000001f)
                         {
                             const float u = std::min(1.0f, (t - 0.5000001f) * 0.75f);
                             rp = r * (1.0f - u) + s * u;
                         }
                         rp = MP_SP::clamp01(rp);
                         const int w = (q * m) >> 16;
                         const int newRed = static_cast<int>(rp * 65535.0f),
                                   oldRed = static_cast<int>(r * 65535.0f);
                         // Only red is written, moved from the old red toward the new one by w /
                         // 16384.
                         px[0] = static_cast<std::uint16_t>((w * newRed + (16384 - w) * oldRed) >> 14);
                     });
    return 0;
}

int MP_CalcSPEffects_EffectBlend(MP_SP_EFFECT_ARGS)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const std::uint16_t* original = data->pOriginal;
    const int width = data->iWidth;
    eachPixel<true>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                    [=](int x, int y, int m, std::uint16_t* px)
                    {
                        const int w = (q * m) >> 16;
                        // Here the weight runs the other way: at w of 16383 or more the pixel
                        // keeps the effects, w = 0 makes it the pOriginal pixel, and w = 8192
                        // gives an even mix.
                        if (w >= 16383) return;
                        const std::uint16_t* o = original + (std::size_t(y) * width + x) * 3;
                        for (int c = 0; c < 3; ++c)
                            px[c] = static_cast<std::uint16_t>((o[c] * (16384 - w) + w * px[c]) >> 14);
                    });
    return 0;
}

int MP_CalcSPEffects_Sharpen(MP_SP_EFFECT_ARGS, const std::uint16_t* L)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const int width = data->iWidth, height = data->iHeight;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         // lo and hi are the smallest and largest luminance in the 3 × 3
                         // neighbourhood, with positions outside the image clamped to its edge
                         // rows and columns.
                         int lo = 65535, hi = 0;
                         for (int dy = -1; dy <= 1; ++dy)
                         {
                             const std::uint16_t* row =
                                 L + std::size_t(std::clamp(y + dy, 0, height - 1)) * width;
                             for (int dx = -1; dx <= 1; ++dx)
                             {
                                 const int v = row[std::clamp(x + dx, 0, width - 1)];
                                 lo = std::min(lo, v);
                                 hi = std::max(hi, v);
                             }
                         }
                         // A flat neighbourhood leaves the pixel unchanged.
                         if (lo >= hi) return;
                         const int D = L[std::size_t(y) * width + x];
                         if (D == 0)
                         {
                             // The ratio below has no finite value on black: the result is black.
                             px[0] = px[1] = px[2] = 0;
                             return;
                         }
                         const float a = MP_SP::unitWeight(q, m);
                         // J grows with the local spread and reaches its cap of 1.5 from a spread
                         // of 3277.
                         const float J = std::min(1.5f, float(hi - lo) * 0.00045777066f);
                         // Example with lo 20000, hi 40000, D 30000 and a = 1: the ratio is 20000
                         // / 19578 ≈ 1.0216, J = 1.5 and K ≈ 1.032. After the 1.5 y − 0.5 x step
                         // below, each channel is scaled by about 1.049.
                         const float ratio = float(D - (lo >> 1)) /
                                             (float((hi >> 1) - (lo >> 1) + 32768) * float(D) / 65535.0f);
                         const float K = ((1.0f - J) + J * ratio) * a + (1.0f - a);
                         for (int c = 0; c < 3; ++c)
                         {
                             const float xv = px[c] * MP_SP::kUnit;
                             const float yv = K * xv;
                             px[c] = MP_SP::toSample(yv + (yv - xv) * 0.5f);
                         }
                     });
    return 0;
}

int MP_CalcSPEffects_Blur(MP_SP_EFFECT_ARGS, const std::uint16_t* blurred)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const int width = data->iWidth;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         // Moves each channel w / 16384 of the way toward the blurred plane's
                         // pixel at the same position.
                         const int w = (q * m) >> 16;
                         const std::uint16_t* b = blurred + (std::size_t(y) * width + x) * 3;
                         for (int c = 0; c < 3; ++c)
                             px[c] = static_cast<std::uint16_t>((px[c] * (16384 - w) + w * b[c]) >> 14);
                     });
    return 0;
}

int MP_CalcSPEffects_Details(MP_SP_EFFECT_ARGS, const std::uint16_t* L)
{
    const int q = MP_SP::q14(data->fStdIntensity[slot]);
    const int width = data->iWidth;
    eachPixel<false>(data, slot, x0, y0, x1, y1, columnMap, rowMap,
                     [=](int x, int y, int m, std::uint16_t* px)
                     {
                         const float a = MP_SP::unitWeight(q, m);
                         const float r = std::max(MP_SP::kUnit, px[0] * MP_SP::kUnit),
                                     g = std::max(MP_SP::kUnit, px[1] * MP_SP::kUnit),
                                     b = std::max(MP_SP::kUnit, px[2] * MP_SP::kUnit);
                         const float M = 0.33333f * (r + g + b);
                         const float G = 1.0f / (0.001f + L[std::size_t(y) * width + x] * MP_SP::kUnit);
                         // E is applied twice, feeding its own value back in. When M × G ≈ 1, E
                         // stays 1; then F = M and H = 1, so Ep is 1 and the pixel is kept.
                         float E = 1.0f - a + a * M * G;
                         E = E * (1.0f - a + a * G * M * E);
                         const float F = std::min(1.0f, M * E);
                         // P is a parabola over the mean, 1 at M = 0.5 and 0 at M = 0 or 1, so the
                         // change is confined to midtones; S then keeps the channel ratios as in
                         // beauty.
                         const float P = 1.0f - 4.0f * (0.5f - M) * (0.5f - M);
                         const float H = 1.0f - std::fabs(M - F);
                         const float Ep = 1.0f - P + P * (1.0f - H + H * E);
                         const float I = MP_SP::clamp01(r * Ep), J = MP_SP::clamp01(g * Ep),
                                     K = MP_SP::clamp01(b * Ep);
                         const float S = (I + J + K) * 0.33333f / (M + 0.001f);
                         px[0] = MP_SP::toSample(r * S);
                         px[1] = MP_SP::toSample(g * S);
                         px[2] = MP_SP::toSample(b * S);
                     });
    return 0;
}

int MP_CalcSPEffects_Details_Neg(MP_SP_EFFECT_ARGS, const std::uint16_t* L)
{
    return beauty(data, slot, x0, y0, x1, y1, columnMap, rowMap, L, 0.75f);
}

int MP_CalcSPEffects_Beauty(MP_SP_EFFECT_ARGS, const std::uint16_t* L)
{
    return beauty(data, slot, x0, y0, x1, y1, columnMap, rowMap, L, 0.5f);
}

int MP_CalcSPLuminanceMap(const SSePa_PaintData* data, std::uint16_t* L, int x0, int y0, int x1, int y1,
                          int margin)
{
    const int width = data->iWidth, height = data->iHeight;
    // The region is the given rectangle widened by margin on each side and clipped to the image;
    // an empty region writes nothing and still returns 0.
    const int ax = std::max(0, x0 - margin), bx = std::min(width, x1 + margin);
    const int ay = std::max(0, y0 - margin), by = std::min(height, y1 + margin);
    if (bx <= ax || by <= ay) return 0;
    const std::uint16_t* image = data->pOutput;
    // Each row of L is computed only from the same row of pOutput, so the bands need nothing from
    // one another; cells of L outside the region keep their values.
    MP_runBands(by - ay, 3 * MP_thread_count,
                [=](int from, int to)
                {
                    for (int y = ay + from; y < ay + to; ++y)
                    {
                        const std::uint16_t* px = image + (std::size_t(y) * width + ax) * 3;
                        std::uint16_t* l = L + std::size_t(y) * width;
                        for (int x = ax; x < bx; ++x, px += 3)
                            l[x] = static_cast<std::uint16_t>(((px[0] + px[1] + px[2]) * 5461) >> 14);
                    }
                });
    return 0;
}

int MP_CalcGradientFromLuminanceMap(const SSePa_PaintData* data, std::uint16_t* scratch, int x0, int y0,
                                    int x1, int y1, int margin, float factor, int lx0, int ly0, int lx1,
                                    int ly1)
{
    const int width = data->iWidth, height = data->iHeight;
    const int ax = std::max(0, x0 - margin), bx = std::min(width, x1 + margin);
    const int ay = std::max(0, y0 - margin), by = std::min(height, y1 + margin);
    // Nothing is written when either the widened region or the luminance bounds lx0..lx1 ×
    // ly0..ly1 are empty.
    if (bx <= ax || by <= ay || lx1 <= lx0 || ly1 <= ly0) return 0;
    // When the bounds span the whole width (or height), neighbours past an edge wrap to the
    // opposite edge. Otherwise they are clamped into the bounds, so L is read only inside lx0..lx1
    // × ly0..ly1.
    const bool wrapX = lx0 == 0 && lx1 == width, wrapY = ly0 == 0 && ly1 == height;
    auto neighbour = [](int v, int lo, int hi, int size, bool wrap)
    {
        if (wrap) return v < 0 ? size - 1 : (v >= size ? 0 : v);
        return std::clamp(v, lo, hi - 1);
    };
    const std::uint16_t* L = scratch;
    // The gradient plane follows the luminance plane in scratch and holds two 16-bit values per
    // pixel, so scratch needs width × height × 3 samples.
    std::uint16_t* gradient = scratch + std::size_t(width) * height;
    MP_runBands(by - ay, MP_thread_count,
                [=](int from, int to)
                {
                    for (int y = ay + from; y < ay + to; ++y)
                    {
                        const std::uint16_t* up =
                            L + std::size_t(neighbour(y - 1, ly0, ly1, height, wrapY)) * width;
                        const std::uint16_t* mid =
                            L + std::size_t(neighbour(y, ly0, ly1, height, wrapY)) * width;
                        const std::uint16_t* down =
                            L + std::size_t(neighbour(y + 1, ly0, ly1, height, wrapY)) * width;
                        for (int x = ax; x < bx; ++x)
                        {
                            const int w = neighbour(x - 1, lx0, lx1, width, wrapX);
                            const int e = neighbour(x + 1, lx0, lx1, width, wrapX);
                            const int c = neighbour(x, lx0, lx1, width, wrapX);
                            // gx is the east column sum minus the west one in the 3 × 3 block, and
                            // gy is the lower row minus the upper; each is scaled by factor and
                            // shifted right by 4. For example, an east column 10000 above the west
                            // in all three rows with factor 1 gives 30000 >> 4 = 1875.
                            const int gx = static_cast<int>(factor * float((up[e] + mid[e] + down[e]) -
                                                                           (up[w] + mid[w] + down[w]))) >>
                                           4;
                            const int gy = static_cast<int>(factor * float((down[w] + down[c] + down[e]) -
                                                                           (up[w] + up[c] + up[e]))) >>
                                           4;
                            std::uint16_t* g = gradient + (std::size_t(y) * width + x) * 2;
                            // Values are stored offset by 32768, so a flat area reads 32768 in
                            // both channels and a gx of 1875 is stored as 34643.
                            g[0] = static_cast<std::uint16_t>(gx + 32768);
                            g[1] = static_cast<std::uint16_t>(gy + 32768);
                        }
                    }
                });
    return 0;
}
