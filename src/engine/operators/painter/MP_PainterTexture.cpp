/*
 * Paints pictures and textures through the painter's masks onto the output image, in place. For a
 * picture, a tone table is built first and the composite step then places, adjusts and blends the
 * picture through it. For a texture, the gamma and highlight tables, the texture's slope map and
 * the luminance and gradient planes in the scratch must all be ready before the texture step,
 * which samples, lights and blends each masked pixel. The slope map sits in one buffer shared by
 * all calls, so its pointer lasts until a larger texture replaces the buffer or it is released.
 */
#include "engine/operators/painter/MP_PainterTexture.h"

#include "engine/MP_Blend.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Each entry holds the rows on either side of the centre, the half width of each row, the number
// of samples and their spacing in image pixels. The number must equal the sum of 2 x width + 1
// over the rows, as the texture step divides by it: 3 + 5 + 5 + 5 + 3 = 21 for the last one.
// Offsets reach at most 0.4 pixels, so the samples stay inside their own pixel.
const SSePa_SamplingPattern SEPA_SAMPLING_PATTERNS[5] = {
    {0, {0}, 1, 0.0f},
    {1, {0, 1, 0}, 5, 1.0f / 3.0f},
    {1, {1, 1, 1}, 9, 1.0f / 3.0f},
    {2, {0, 1, 2, 1, 0}, 13, 0.2f},
    {2, {1, 2, 2, 2, 1}, 21, 0.2f},
};

namespace
{
// The UV map of the texture step, kept from one call to the next.
std::uint8_t* s_pUVMap = nullptr;
// Capacity of the buffer, not the size of the current map: a smaller texture reuses the larger
// buffer.
std::uint64_t s_uUVMapBytes = 0;

// Fills table[v] = fn(v / 65535) for v = 0..65535 in MP_thread_count ranges.
template <class T, class F> void fillTablePainterTexture(T* table, F fn)
{
    MP_runTableBands(MP_thread_count,
                     [=](int first, int end)
                     {
                         for (int v = first; v < end; ++v)
                             table[v] = fn(float(v) * (1.0f / 65535.0f));
                     });
}

inline MP_float3 unit3(const std::uint16_t* px)
{
    return {px[0] * MP_SP::kUnit, px[1] * MP_SP::kUnit, px[2] * MP_SP::kUnit};
}
} // namespace

int MP_CalcSPCompositeTable(const SSePa_PaintData* data, int slot, MP_SPCompositeTable* table)
{
    if (table == nullptr) return MP_ZEROPOINTER;
    // A luminance setting of 1 gives exponent 1 and leaves tones alone. 0 gives 2 squared = 4,
    // which takes mid grey down to about 4095, and 2 gives 0.25, which brightens. The two formulas
    // meet at 1, so the setting has no jump.
    const float b = 2.0f - data->fComLuminance[slot];
    const float p = b > 1.0f ? b * b : (b - 1.0f) * 0.75f + 1.0f;
    fillTablePainterTexture(table->values,
                            [p](float v) { return static_cast<int>(65535.0f * std::pow(v, p)); });
    return 0;
}

void MP_CompositeAdjustColor(int r, int g, int b, int contrast, int saturation, int* outR, int* outG,
                             int* outB)
{
    int c1[3];
    const int in[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
    {
        const int c = in[i];
        // The weight is 1024 at mid grey and falls to 0 at black and white, so contrast leaves
        // both ends in place. With contrast 2048 (twofold), 49152 has weight 512 and becomes the
        // average of 65536 and 49152, which is 57344.
        const int k = (32768 - std::abs(c - 32768)) >> 5;
        c1[i] = (k * (((contrast * (c - 32768)) >> 10) + 32768) + (1024 - k) * c) >> 10;
    }
    const int mean = (c1[0] + c1[1] + c1[2]) / 3;
    int* out[3] = {outR, outG, outB};
    // Moves each channel away from the mean, or towards it for negative values; -1024 gives plain
    // grey. The clamp matters to the caller, which uses the results as indices into a 65536-entry
    // table.
    for (int i = 0; i < 3; ++i)
        *out[i] = MP_SP::clamp16(c1[i] + ((saturation * (c1[i] - mean)) >> 10));
}

// The table must come from MP_CalcSPCompositeTable for the same slot. The picture is sampled with
// the mask's width and height, so it has to have exactly that size.
int MP_CalcSPCompositeMask(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1,
                           const int* columnMap, const int* rowMap, const MP_SPCompositeTable* table)
{
    if (table == nullptr) return MP_ZEROPOINTER;
    // A setting of 0.5 gives the neutral 1024. Lower values are squeezed into 204 to 1022, so a
    // setting of 0 still keeps about a fifth of the contrast.
    int f = static_cast<int>(data->fComContrast[slot] * 2.0f * 1024.0f);
    if (f < 1024) f = f * 80 / 100 + 204;
    // 0.5 is neutral and 0 gives -1024, full grey. The upper half is doubled, so 1 gives 2048.
    int s = static_cast<int>((data->fComSaturation[slot] - 0.5f) * 2.0f * 1024.0f);
    if (s > 0) s *= 2;
    const int Wm = data->iMaskWidth, Hm = data->iMaskHeight;
    float h;
    // h is applied to one axis and its inverse to the other, so the correction is h squared; hence
    // the root. A 2000 x 1000 original stored as 1000 x 1000 gives h = 0.707, and the horizontal
    // step becomes half the vertical one.
    if (data->bComAutoAspect[slot] == 1)
        h = std::sqrt((float(std::max(1, Wm)) / float(std::max(1, Hm))) /
                      (float(std::max(1, data->iComOriginalWidth[slot])) /
                       float(std::max(1, data->iComOriginalHeight[slot]))));
    else
    {
        const float a = data->fComAspect[slot];
        h = a > 1.0f ? a * a : (a < 1.0f ? std::sqrt(a) : 1.0f);
    }
    // The fifth power makes zoom act quickly: zoom 2 shows the picture 32 times larger.
    const float l = 1.0f / std::pow(data->fComZoom[slot], 5.0f);
    const float xs = h * l, ys = l / h;
    // Scroll is multiplied by the step size, so a scroll of 1 moves the picture by half the image
    // width or height at any zoom.
    const float ox = 0.5f * xs * data->fComScrollH[slot], oy = 0.5f * ys * data->fComScrollV[slot];
    const int q = MP_SP::q14(data->fComIntensity[slot]);
    const bool tiling = data->bComTiling[slot] != 0;
    const int layer = data->iComLayerFX[slot];
    const std::uint16_t* picture = data->pComImage[slot];
    const float W = float(data->iWidth), H = float(data->iHeight);
    const int* T = table->values;
    MP_SP::forEachPixel<false>(
        data, data->pComMask[slot], x0, y0, x1, y1, columnMap, rowMap,
        [=](int x, int y, int m, std::uint16_t* px)
        {
            const float v = (0.5f + ys * (float(y) / H - 0.5f) - oy) * float(Hm);
            const float u = (0.5f + (float(x) * (1.0f / W) - 0.5f) * xs - ox) * float(Wm);
            int r, g, b;
            if (tiling)
                MP_sampleRGB16BilinearSeamless(u, v, Wm, Hm, picture, &r, &g, &b);
            else
            {
                // Without tiling, pixels beyond the picture keep their old value. Written as a
                // negated range test, it also turns away coordinates that are not a number.
                if (!(v >= 0.0f && v <= float(Hm - 1) && u >= 0.0f && u <= float(Wm - 1))) return;
                MP_sampleRGB16BilinearClamp(u, v, Wm, Hm, picture, &r, &g, &b);
            }
            int c[3];
            MP_CompositeAdjustColor(r, g, b, f, s, &c[0], &c[1], &c[2]);
            // Weight on a scale of 16384. Full intensity and a full mask give 16383, so a trace of
            // the old pixel remains. The two blend weights add up to 16384, which keeps the result
            // within 16 bits.
            const int w = (m * q) >> 16;
            if (layer <= 0)
            {
                for (int i = 0; i < 3; ++i)
                    px[i] = static_cast<std::uint16_t>((w * T[c[i]] + (16384 - w) * px[i]) >> 14);
                return;
            }
            const MP_float3 res = MP_calcLayerBlendMode(
                unit3(px), {T[c[0]] * MP_SP::kUnit, T[c[1]] * MP_SP::kUnit, T[c[2]] * MP_SP::kUnit}, layer);
            // The clamp holds the blended value in the sample range before the integer mix,
            // whatever the layer mode returns.
            const float out[3] = {res.r, res.g, res.b};
            for (int i = 0; i < 3; ++i)
                px[i] = static_cast<std::uint16_t>(
                    (w * static_cast<int>(65535.0f * MP_SP::clamp01(out[i])) + (16384 - w) * px[i]) >> 14);
        });
    return 0;
}

int MP_CalcSPPhongTable(const SSePa_PaintData* data, int slot, MP_SPPhongTable* table)
{
    if (table == nullptr) return MP_ZEROPOINTER;
    // A setting of 0.5 gives exponent 1, 0 gives 1.995 (darker) and 1 gives 0.005 (almost white).
    const float gR = (1.0f - data->fTxtGammaR[slot]) * 1.99f + 0.005f;
    const float gG = (1.0f - data->fTxtGammaG[slot]) * 1.99f + 0.005f;
    const float gB = (1.0f - data->fTxtGammaB[slot]) * 1.99f + 0.005f;
    // Each channel's exponent drops by half of how far the other two are from 1, in either
    // direction. With red at 1 and the others at 0.5, green and blue get 1 - 0.995 / 2 = 0.5025.
    // The lower bound of 0 avoids negative exponents, which would be infinite for a zero channel.
    const float pR = std::clamp(gR - (std::fabs(1.0f - gG) + std::fabs(1.0f - gB)) * 0.5f, 0.0f, 4.0f);
    const float pG = std::clamp(gG - (std::fabs(1.0f - gB) + std::fabs(1.0f - gR)) * 0.5f, 0.0f, 4.0f);
    const float pB = std::clamp(gB - (std::fabs(1.0f - gG) + std::fabs(1.0f - gR)) * 0.5f, 0.0f, 4.0f);
    // Specularity has to be at least 1, since a negative base with this exponent is not a number.
    // 1 maps to 0 and 256 to 1.
    const float e = std::pow((data->fTxtSpecularity[slot] - 1.0f) / 255.0f, 1.5f);
    // The exponent grows with the ratio of image area to mask area. At equal sizes it runs from
    // about 1.2 to 52.2 for specularity 1 to 256.
    const float ps = (e * 255.0f + 1.0f) * (float(data->iWidth) * float(data->iHeight)) /
                         (float(data->iMaskWidth) * float(data->iMaskHeight) + 1.0f) * 0.2f +
                     1.0f;
    fillTablePainterTexture(table->gammaR, [pR](float v) { return std::pow(v, pR); });
    fillTablePainterTexture(table->gammaG, [pG](float v) { return std::pow(v, pG); });
    fillTablePainterTexture(table->gammaB, [pB](float v) { return std::pow(v, pB); });
    // The added 0.5 makes the factor run from 0.5 to 1.5, so surfaces facing the viewer are
    // brightened and steep ones darkened.
    fillTablePainterTexture(table->specular, [ps](float v) { return std::pow(v, ps) + 0.5f; });
    return 0;
}

const std::uint8_t* MP_GetSPTexture(int index, int* width, int* height)
{
    // Just three-byte textures are accepted. The size outputs are written on success alone, so
    // callers test the returned pointer first.
    if (index < 0 || index >= MP_MAX_TEXTURES || MP_UI_GetTextureBytesPerPixel(index) != 3) return nullptr;
    const int w = MP_UI_GetTextureWidth(index), h = MP_UI_GetTextureHeight(index);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(index));
    if (pixels == nullptr || w < 1 || h < 1) return nullptr;
    *width = w;
    *height = h;
    return pixels;
}

// Makes three bytes per texel: horizontal slope, grey mean, vertical slope. The map is recomputed
// on each call, as nothing records which texture it belongs to.
std::uint8_t* MP_CalcSPUVMap(const SSePa_PaintData* data, int slot)
{
    int tw = 0, th = 0;
    const std::uint8_t* texture = MP_GetSPTexture(data->iTxtTextureIdx[slot], &tw, &th);
    if (texture == nullptr) return nullptr;
    const std::uint64_t bytes = std::uint64_t(tw) * std::uint64_t(th) * 3;
    // The old contents are not needed, so the buffer is freed before a larger one is requested. On
    // failure the capacity becomes 0 and the next call tries again.
    if (s_pUVMap == nullptr || s_uUVMapBytes < bytes)
    {
        MP_Free(s_pUVMap);
        s_pUVMap = static_cast<std::uint8_t*>(MP_Alloc(bytes));
        s_uUVMapBytes = s_pUVMap != nullptr ? bytes : 0;
    }
    std::uint8_t* uv = s_pUVMap;
    if (uv == nullptr) return nullptr;
    // The means need a pass of their own because the slope windows reach into rows of other bands.
    // The second pass writes bytes 0 and 2 and reads byte 1, so its bands don't disturb each
    // other.
    MP_runBands(th, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (std::size_t i = std::size_t(y0) * tw; i < std::size_t(y1) * tw; ++i)
                        uv[i * 3 + 1] = static_cast<std::uint8_t>(
                            (texture[i * 3] + texture[i * 3 + 1] + texture[i * 3 + 2]) / 3);
                });
    // The window is 7 x 7 or 9 x 9 texels, and the shift evens out their sums. A ramp rising by 1
    // per texel sums to 84 or 180, and both become 5 after the shift.
    const int n = tw < 500 ? 3 : 4;
    const int shift = n == 3 ? 4 : 5;
    // The second remainder handles negative positions: -1 in a size of 100 gives 99. Slopes thus
    // continue across the edges of a repeating texture.
    auto wrap = [](int v, int size) { return ((v % size) + size) % size; };
    MP_runBands(th, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                        for (int x = 0; x < tw; ++x)
                        {
                            int dx = 0, dy = 0;
                            for (int j = -n; j <= n; ++j)
                            {
                                const std::uint8_t* row = uv + std::size_t(wrap(y + j, th)) * tw * 3 + 1;
                                int left = 0, right = 0, all = 0;
                                for (int k = 1; k <= n; ++k)
                                {
                                    left += row[std::size_t(wrap(x - k, tw)) * 3];
                                    right += row[std::size_t(wrap(x + k, tw)) * 3];
                                }
                                dx += right - left;
                                all = left + right + row[std::size_t(x) * 3];
                                if (j > 0) dy += all;
                                if (j < 0) dy -= all;
                            }
                            std::uint8_t* out = uv + (std::size_t(y) * tw + x) * 3;
                            // The limits give stored values from 1 to 255, with 128 for a flat
                            // spot.
                            out[0] = static_cast<std::uint8_t>(std::clamp(dx >> shift, -127, 127) + 128);
                            out[2] = static_cast<std::uint8_t>(std::clamp(dy >> shift, -127, 127) + 128);
                        }
                });
    return uv;
}

void MP_ReleaseSPUVMap()
{
    MP_Free(s_pUVMap);
    s_pUVMap = nullptr;
    s_uUVMapBytes = 0;
}

// The scratch must hold the luminance plane for width x height pixels followed by the gradient
// pairs, and uv must be the map of this slot's texture. If the texture or an input is absent, the
// image stays unchanged.
void MP_CalcSPTextureMask(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, int width,
                          int height, const int* columnMap, const int* rowMap, const std::uint16_t* scratch,
                          const std::uint8_t* uv, const MP_SPPhongTable* tables)
{
    int tw = 0, th = 0;
    const std::uint8_t* texture = MP_GetSPTexture(data->iTxtTextureIdx[slot], &tw, &th);
    if (texture == nullptr || uv == nullptr || scratch == nullptr || tables == nullptr) return;
    const float* gammaR = tables->gammaR;
    const float* gammaG = tables->gammaG;
    const float* gammaB = tables->gammaB;
    const float* specularTable = tables->specular;
    const SSePa_SamplingPattern& pattern =
        SEPA_SAMPLING_PATTERNS[std::clamp(data->iTxtTextureQuality[slot], 0, 4)];

    const float M = float(std::max(width, height));
    // A setting of 0 gives 1, -1 gives 0.1 and 1 gives 3 squared = 9. Larger results pack more
    // repeats into the image.
    const auto stretch = [](float f)
    {
        f += 1.0f;
        if (f < 1.0f) return f * 0.9f + 0.1f;
        const float t = 1.0f + 2.0f * (f - 1.0f);
        return t * t;
    };
    const float scale = data->fTxtScale[slot];
    const float z = std::pow(scale, 1.1f);
    // Texels per image pixel. Both axes divide by the longer side, so at scale 1 without stretch
    // one repeat covers a square of that side, whatever the texture's shape.
    const float sx = z * float(tw) / M * stretch(data->fTxtScaleH[slot]);
    const float sy = z * float(th) / M * stretch(data->fTxtScaleV[slot]);
    // Bright pixels shift the lookup further. With scale 1, distortion 0.1 and a 512-texel width,
    // a white pixel moves it by 1.25 x 0.1 x 512 = 64 texels.
    const float ddx = (1.0f + 0.25f * scale) * data->fTxtDistortH[slot] * float(tw) / 65535.0f;
    const float ddy = (1.0f + 0.25f * scale) * data->fTxtDistortV[slot] * float(th) / 65535.0f;
    const float contrast = data->fTxtContrast[slot];
    // Contrast 1 triples the distance from mid tone, and -1 leaves a quarter of it.
    const float kc = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    const float F = std::pow(data->fTxtLuminance[slot] * 0.5f, 1.5f) * 2.0f;
    const float structure = data->fTxtImageStructure[slot] * 0.015259022f;
    const float specularity = data->fTxtSpecularity[slot];
    // Share of the highlight factor that takes effect. With specularity 1 and no image structure
    // it is 0, and the relief has no influence.
    const float gm =
        std::max(std::sqrt((specularity - 1.0f) / 255.0f), std::sqrt(data->fTxtImageStructure[slot] * 0.5f));
    const int q = MP_SP::q14(data->fTxtIntensity[slot]);
    const float colourSource = data->fTxtColorSource[slot];
    const float offX = float(tw) * data->fTxtOffsetH[slot], offY = float(th) * data->fTxtOffsetV[slot];
    const int layer = data->iTxtLayerFX[slot];
    const float halfW = float(width) / 2.0f, halfH = float(height) / 2.0f;
    const std::uint16_t* L = scratch;
    const std::uint16_t* gradient = scratch + std::size_t(width) * height;
    const float divisor = float(pattern.samples) * 65535.0f;

    MP_SP::forEachPixel<false>(
        data, data->pTxtMask[slot], x0, y0, x1, y1, columnMap, rowMap,
        [&, texture, uv](int x, int y, int m, std::uint16_t* px)
        {
            const float a = MP_SP::unitWeight(q, m);
            const std::size_t i = std::size_t(y) * width + x;
            const float Lp = float(L[i]);
            const MP_float3 old = unit3(px);
            int sum[5] = {0, 0, 0, 0, 0};
            for (int j = -pattern.rows; j <= pattern.rows; ++j)
            {
                const int n = pattern.widths[j + pattern.rows];
                for (int k = -n; k <= n; ++k)
                {
                    const float xs = float(x) + float(k) * pattern.step;
                    const float ys = float(y) + float(j) * pattern.step;
                    const float tx = (xs - halfW) * sx - (Lp * ddx + offX);
                    const float ty = (ys - halfH) * sy - (Lp * ddy + offY);
                    MP_sampleRGB8BilinearSeamlessFmod(tx, ty, tw, th, texture, uv, &sum[0], &sum[1], &sum[2],
                                                      &sum[3], &sum[4]);
                }
            }
            const float R = float(sum[0]) / divisor, G = float(sum[1]) / divisor, B = float(sum[2]) / divisor;
            const float U = float(sum[3]) / divisor, V = float(sum[4]) / divisor;
            const auto tone = [kc](float c)
            { return static_cast<int>(65535.0f * MP_SP::clamp01(c + kc * (c - 0.5f))) & 65535; };
            const float tr = gammaR[tone(R)], tg = gammaG[tone(G)], tb = gammaB[tone(B)];
            // The texture is lit by the image's own brightness, so dark areas stay dark under it.
            const float Br =
                (std::max({old.r, old.g, old.b}) + Lp / 65535.0f * 1.5f + specularity / 2048.0f) * F;
            const float e[3] = {tr * Br, tg * Br, tb * Br};
            float t = old.r + old.g + old.b;
            // Black pixels would otherwise divide by zero in the ratio.
            if (t <= 0.0f) t = 0.001f;
            // Scales the old colour to the lit texture's brightness, faded out as the colour
            // source nears 1. An old pixel of 0.4, 0.2, 0.2 under a texture summing to 1.2 has
            // ratio 1.5 and becomes 0.6, 0.3, 0.3, keeping its hue.
            const float ratio = (e[0] + e[1] + e[2]) / t * (1.0f - colourSource);
            // Adds the texture's slope to the image's own gradient, which is stored with an offset
            // of 32768. A flat spot reaches the top of the highlight table, and steeper ones move
            // down it.
            const float nx = (1.0f - 2.0f * U) + (float(gradient[i * 2]) - 32768.0f) * structure;
            const float ny = (1.0f - 2.0f * V) + (float(gradient[i * 2 + 1]) - 32768.0f) * structure;
            const float specular =
                specularTable[static_cast<int>(65535.0f / (1.0f + nx * nx + ny * ny)) & 65535];
            // The mask weight is already included here, so the effect is not weighted again below.
            // The highlight can lift this above the plain weight, which is why the sums are
            // limited to 1.
            const float P = (specular * gm + (1.0f - gm)) * a;
            const float c[3] = {old.r, old.g, old.b};
            float result[3];
            if (layer <= 0)
                for (int ch = 0; ch < 3; ++ch)
                    result[ch] =
                        std::min(1.0f, P * (c[ch] * ratio + e[ch] * colourSource) + c[ch] * (1.0f - a));
            else
            {
                const MP_float3 effect = {MP_SP::clamp01(e[0] * colourSource + c[0] * ratio),
                                          MP_SP::clamp01(e[1] * colourSource + c[1] * ratio),
                                          MP_SP::clamp01(e[2] * colourSource + c[2] * ratio)};
                const MP_float3 res = MP_calcLayerBlendMode(old, effect, layer);
                const float r3[3] = {res.r, res.g, res.b};
                for (int ch = 0; ch < 3; ++ch)
                    result[ch] = MP_SP::clamp01(P * r3[ch] + c[ch] * (1.0f - a));
            }
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = static_cast<std::uint16_t>(65535.0f * std::max(0.0f, result[ch]));
        });
}
