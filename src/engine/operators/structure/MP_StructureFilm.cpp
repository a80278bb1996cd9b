// Frame overlays laid once over the whole photograph as a multiplier: a film frame colour by
// colour, and a vignette's green channel with its edge region pushed outward by a power curve.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cmath>

// Stretches the whole frame texture over the image, whatever the proportions of the two, and
// multiplies each channel by the texel's own channel. Each pixel depends on its own source pixel
// and one texture sample, so the destination is written directly.
int MP_calcPixelStructureFilmframe(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructureFilmframe;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(300, controls[C::texture], 29), 3);
    if (!texture) return MP_OUTOFMEMORY;
    constexpr int kFilmLayerRow = C::layer.row, kFilmGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kFilmGeometryRow, params);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kFilmLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);
    // The plain pass keeps the strength within 0..1; the layer blend clamps what it gets.
    const float s = blend ? controls[C::strength] : std::clamp(controls[C::strength], 0.0f, 1.0f);
    // Texture columns per image column, for example 1000 / 4000 = 0.25, worked out once because it
    // is the same for every pixel.
    const float fx = float(texture.width) / float(width);
    MP_structurePixelPass(
        job, params, kFilmGeometryRow, blend,
        [&](int x, int y, MP_float3 c)
        {
            MP_float3 t;
            MP_sampleRGB8BilinearVec3(t, float(x) * fx, (float(y) / float(height)) * float(texture.height),
                                      texture.width, texture.height, texture.bytes());
            // Fades between the photograph and the product: s 0.5, texel 0.5 and channel 0.8 give
            // 0.5 * 0.4 + 0.5 * 0.8 = 0.6. A white texel leaves the pixel as it was, a black one
            // takes it to (1 - s) of its value.
            return MP_float3{s * (t.r * c.r) + (1.0f - s) * c.r, s * (t.g * c.g) + (1.0f - s) * c.g,
                             s * (t.b * c.b) + (1.0f - s) * c.b};
        });
    return MP_SUCCESS;
}

// Turns the texture's green value into one factor per pixel and multiplies all three channels by
// it. The horizontal warp comes from a table shared by all rows, the vertical one is computed once
// per row, so no power is taken inside the column loop.
int MP_calcPixelStructureVignette(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructureVignette;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(240, controls[C::texture], 20), 3);
    if (!texture) return MP_OUTOFMEMORY;
    MP_CurveTable warp;
    if (!warp) return MP_OUTOFMEMORY;
    constexpr int kVignetteLayerRow = C::layer.row, kVignetteGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kVignetteGeometryRow, params);
    // Runs from -2 to 2 with 0 at strength 0.5, where the factor is 1 everywhere. Positive values
    // darken, negative ones lighten.
    const float F = 4.0f * controls[C::strength] - 2.0f;
    // Exponent 1 leaves positions unwarped; exponent 2 draws them toward the centre, for example
    // 0.5 to 0.25, which moves the texture's outer parts toward the border.
    const float e = 1.0f + controls[C::warp];
    const float px = controls.at(C::position, 0), py = controls.at(C::position, 1);
    // The table must be filled before the row passes start, because factor reads it for every
    // column.
    MP_calcSplineLUT(warp.get(), e);
    const float* curve = warp.get();
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kVignetteLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);
    const float tw = float(texture.width), th = float(texture.height);

    // The factor of column x in a row whose texture row is ty: the texture's window of three
    // quarters, its outer parts pushed toward the image border.
    const auto factor = [&](int x, float ty)
    {
        // Runs from -1 at the left edge to just under 1 at the right; with width 100, column 75
        // gives 0.5.
        const float nx = (float(x) / float(width) - 0.5f) * 2.0f;
        // The table covers magnitudes 0..1, so the sign is taken off here and put back in the next
        // line. A magnitude of 0.5 reads entry 32767, and 1 reads the last entry, 65535.
        const float w = curve[static_cast<int>(std::fabs(nx) * 65535.0f) & 0xFFFF];
        const float wx = nx < 0.0f ? -w : w;
        // With px 0.5 the window spans 0.125 to 0.875 of the texture; px 1 moves it to 0..0.75 and
        // px 0 to 0.25..1.
        const float tx = ((0.5f + 0.5f * wx) * 0.75f + (1.0f - px) * 0.25f) * tw;
        const float E =
            float(MP_sampleRGB8GreenBilinear(tx, ty, texture.width, texture.height, texture.bytes())) /
            65535.0f;
        // White texture, E 1, gives factor 1 for any F. E 0.5 gives 0.5 with F 1 and 1.5 with F
        // -1; F 2 with E 0.25 gives -0.5, which is why the results are limited afterwards.
        return 1.0f - F * (1.0f - E);
    };
    // The row's warp is a power taken once per row.
    const auto rowTexture = [&](int y)
    {
        const float ny = (float(y) / float(height) - 0.5f) * 2.0f;
        // The power is taken of the magnitude, as a negative base has no real power for a
        // fractional exponent, and copysign then restores the half of the image.
        const float wy = std::copysign(std::pow(std::fabs(ny), e), ny);
        return ((wy * 0.5f + 0.5f) * 0.75f + (1.0f - py) * 0.25f) * th;
    };
    // One limit is enough on each side: for F >= 0 the factor is at most 1, so a value can only
    // fall below 0, and for F < 0 it is at least 1, so a value can only rise above 1.
    const auto limit = [F](float v) { return F >= 0.0f ? std::max(v, 0.0f) : std::min(v, 1.0f); };
    MP_FrameRunRowPassesWith(
        height, 4,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
            {
                const float ty = rowTexture(y);
                const std::int64_t row = std::int64_t(y) * width * 3;
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t at = row + std::int64_t(x) * 3;
                    if (blend)
                    {
                        MP_FrameBlendPixel(
                            job, params, kVignetteGeometryRow, x, y,
                            [&](MP_float3 s)
                            {
                                const float k = factor(x, ty);
                                return MP_float3{limit(s.r * k), limit(s.g * k), limit(s.b * k)};
                            });
                        continue;
                    }
                    // On the 16-bit values directly.
                    const float k = factor(x, ty);
                    for (int c = 0; c < 3; ++c)
                    {
                        // Clamped before the conversion, since turning a float outside the 16-bit
                        // range into an unsigned short is undefined.
                        const float v = std::clamp(float(source[at + c]) * k, 0.0f, 65535.0f);
                        destination[at + c] = static_cast<std::uint16_t>(v);
                    }
                }
            }
        });
    return MP_SUCCESS;
}
