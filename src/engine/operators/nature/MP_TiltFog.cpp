// Tilt fog: a band of coloured fog along a straight line at any angle, structured by one of
// eight fog textures (slots 520..527, 8-bit, green read with wrap-around) stretched over the
// picture, thinning across the band and held back in bright areas.

#include "engine/MP_Engine.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using TiltFogControls = MP_Controls::TiltFog;
constexpr SKernelRows kTiltFogRows = MP_rowsOf(TiltFogControls::all);
constexpr int kFogSlot = 520;
constexpr int kFogLast = 7;

struct SFog
{
    float E, I, N, sx, sy, dx, dy, L2;
    MP_float3 colour;
    SFrameTexture texture;
    float su, sv; // texel per pixel
};

// The distance of (x, y) from the line in band half widths (0 on the line, 1 at the band's
// edge).
float bandDistance(const SFog& fog, int x, int y, int width, int height)
{
    const float u = static_cast<float>(x) / static_cast<float>(width), v = static_cast<float>(y) / static_cast<float>(height);
    // t is not clamped, so the line runs on past both end points. Distances are taken in picture
    // fractions, not pixels, so the band scales with each side of the picture.
    const float t = (fog.dx * (u - fog.sx) + fog.dy * (v - fog.sy)) / fog.L2;
    const float ex = fog.sx + fog.dx * t - u, ey = fog.sy + fog.dy * t - v;
    return std::sqrt(ex * ex + ey * ey) * 2.0f * fog.E;
}

// D must not exceed 1, or the band factor turns negative; both callers see to that. At D = 0.5 the
// factor is 0.75 of the density. With N = 1 a pixel of luminance 1 takes no fog.
float fogAmount(const SFog& fog, const MP_Params* params, int x, int y, float D, MP_float3 c0)
{
    const float Y = MP_artLum(params, c0);
    const float tex = MP_sampleRGB8GreenBilinearSeamlessFloat(static_cast<float>(x) * fog.su, static_cast<float>(y) * fog.sv,
                                                              fog.texture.width, fog.texture.height, fog.texture.bytes());
    return tex * (1.0f - Y * fog.N) * ((1.0f - D * D) * fog.I);
}
} // namespace

int MP_calcPixelTiltFog(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    using C = TiltFogControls;
    SFog fog;
    fog.texture = MP_FrameTexture(MP_FrameTextureSlot(kFogSlot, controls[C::texture], kFogLast), 3);
    // A texture one texel wide or high would make su or sv zero, so it is refused here.
    if (!fog.texture || fog.texture.width < 2 || fog.texture.height < 2) return MP_OUTOFMEMORY;
    // Width 0 gives E = 4 and an edge 0.125 from the line; width 0.5 gives E = 2 and 0.25. Width 1
    // gives E = 0, so D is 0 and the fog covers the whole picture.
    fog.E = 4.0f - 4.0f * controls[C::width];
    fog.I = controls[C::density];
    fog.N = controls[C::protection];
    fog.sx = controls.at(C::line, 0);
    fog.sy = controls.at(C::line, 1);
    fog.dx = controls.at(C::line, 2) - controls.at(C::line, 0);
    fog.dy = controls.at(C::line, 3) - controls.at(C::line, 1);
    fog.L2 = fog.dx * fog.dx + fog.dy * fog.dy;
    // When both end points coincide, dx and dy are zero: t becomes 0 and the distance is measured
    // from that point, which gives a round patch instead of a band.
    if (!(fog.L2 > 0.0f)) fog.L2 = 0.001f;
    fog.colour = MP_natureColour(params, C::colour.row);
    // Sampling stays below the last texel: 512 texels over 1024 pixels end at 1023 * 511 / 1024,
    // about 510.5.
    fog.su = static_cast<float>(fog.texture.width - 1) / static_cast<float>(width);
    fog.sv = static_cast<float>(fog.texture.height - 1) / static_cast<float>(height);
    MP_prepareGeometrySets(width, height, kTiltFogRows.geometry, params);

    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kTiltFogRows);
    MP_natureRunPixels(
        job, params, kTiltFogRows.geometry, 8,
        [&](int x, int y, const std::uint16_t* s, std::uint16_t* out)
        {
            const float D = bandDistance(fog, x, y, width, height);
            // Outside the band the samples are copied unchanged.
            if (!(D < 1.0f))
            {
                out[0] = s[0], out[1] = s[1], out[2] = s[2];
                return;
            }
            const float f = fogAmount(fog, params, x, y, D, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])});
            const float c[3] = {fog.colour.r, fog.colour.g, fog.colour.b};
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<std::uint16_t>(
                    std::clamp(f * c[ch] * 65535.0f + static_cast<float>(s[ch]) * (1.0f - f), 0.0f, 65535.0f));
        },
        [&](int x, int y, MP_float3 c0)
        {
            // Same rule for float colours: D held at 1 makes f zero and returns c0.
            const float D = std::min(1.0f, bandDistance(fog, x, y, width, height));
            const float f = fogAmount(fog, params, x, y, D, c0);
            return MP_float3{f * fog.colour.r + c0.r * (1.0f - f), f * fog.colour.g + c0.g * (1.0f - f),
                             f * fog.colour.b + c0.b * (1.0f - f)};
        });
    return MP_SUCCESS;
}
