// Micro structure: grain patterns from seven textures modulate each pixel's brightness, one for
// grey pixels and one for each of six hue sectors, each texture read at three scales, less near
// edges than in flat areas.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMicroTextures = 7;   // the grey texture and the six hue sectors'
constexpr float kMicroTiles = 5.0f; // repeats across the shorter image side

// One texture of the set with its sampling grid (each read at its own size).
struct SMicroTexture
{
    SFrameTexture texture;
    float sx = 0.0f, sy = 0.0f, cx = 0.0f, cy = 0.0f;
    // Green at three scales less 1.5: about -1.5 .. 1.5, 0 for mid-grey.
    float structure(int x, int y) const
    {
        const auto green = [&](float f)
        {
            return MP_sampleRGB8GreenBilinearSeamlessFloat(f * float(x) * sx - cx, f * float(y) * sy - cy,
                                                           texture.width, texture.height, texture.bytes());
        };
        return green(1.0f) + green(0.43f) + green(2.81f) - 1.5f;
    }
};

// The weight of a hue sector (degrees) centred on `centre`: 1 there, 0 at 45 degrees from it.
float microSector(float h, float centre)
{
    if (centre == 0.0f)
        return h < 45.0f ? 1.0f - h / 45.0f : (h > 315.0f ? 1.0f - (360.0f - h) / 45.0f : 0.0f);
    return h > centre - 45.0f && h < centre + 45.0f ? 1.0f - std::fabs(centre - h) / 45.0f : 0.0f;
}
} // namespace

int MP_calcPixelAddMicroStructure(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::AddMicroStructure;
    const auto controls = MP_controlsOf(params);
    const int first = MP_FrameTextureSlot(1000, controls[C::texture], 20);
    SMicroTexture set[kMicroTextures];
    const float F = kMicroTiles / float(std::min(width, height));
    for (int i = 0; i < kMicroTextures; ++i)
    {
        SMicroTexture& t = set[i];
        t.texture = MP_FrameTexture(first + i, 3);
        if (!t.texture) return MP_OUTOFMEMORY;
        t.sx = F * float(t.texture.width);
        t.sy = F * float(t.texture.height);
        t.cx = float(width) * 0.5f * t.sx;
        t.cy = float(height) * 0.5f * t.sy;
    }
    CStructurePassTarget target(width, height);
    if (!target) return MP_OUTOFMEMORY;
    constexpr int kMicroLayerRow = C::layer.row, kMicroGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kMicroGeometryRow, params);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, target.get(), params, kMicroLayerRow);
    // Grey first, then the hues in the order of the textures.
    static constexpr const SKernelControl* kStrengths[kMicroTextures] = {
        &C::grey, &C::red, &C::yellow, &C::green, &C::cyan, &C::blue, &C::magenta};
    float strength[kMicroTextures];
    for (int i = 0; i < kMicroTextures; ++i)
        strength[i] = controls[*kStrengths[i]];
    const auto mean = [&](int x, int y)
    {
        const std::uint16_t* p = source + (std::int64_t(y) * width + x) * 3;
        return 0.333333f * (float(p[0]) + float(p[1]) + float(p[2])) / 65535.0f;
    };
    MP_structurePixelPass(
        job, params, kMicroGeometryRow, MP_FrameBlendNeeded(job, params),
        [&](int x, int y, MP_float3 c)
        {
            // Flatness from the channel means of the 3 x 3 neighbourhood, clamped at the border.
            const float m = mean(x, y);
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    if (dx == 0 && dy == 0) continue;
                    const float d =
                        mean(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)) - m;
                    sum += d * d;
                }
            const float flat = 1.0f - std::pow(0.125f * sum, 0.2f);
            float h, s, v;
            MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
            const float degrees = h * 360.0f;
            float change = (1.0f - std::sqrt(std::sqrt(std::sqrt(s)))) * strength[0] * set[0].structure(x, y);
            for (int k = 1; k < kMicroTextures; ++k)
            {
                const float w = microSector(degrees, 60.0f * float(k - 1));
                if (w >= 0.001f) change += set[k].structure(x, y) * w * strength[k] * s;
            }
            const float v2 = std::clamp(v + change * std::sqrt(v) * flat, 0.0f, 1.0f);
            MP_float3 out;
            MP_HSVtoRGB(h, s, v2, &out.r, &out.g, &out.b);
            return MP_float3{std::clamp(out.r, 0.0f, 1.0f), std::clamp(out.g, 0.0f, 1.0f),
                             std::clamp(out.b, 0.0f, 1.0f)};
        });
    target.copyTo(destination);
    return MP_SUCCESS;
}
