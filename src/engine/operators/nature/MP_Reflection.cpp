// Reflection: below a water line every row mirrors, with waves, a row above it, fading with the
// distance from the line. Column bands, each over all rows, build the result in the engine
// scratch image (a pixel reads a source row far from its own); it is copied to the destination
// at the end, so the source may be the destination.

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using ReflectionControls = MP_Controls::Reflection;
constexpr SKernelRows kReflectionRows = MP_rowsOf(ReflectionControls::all);

// What a row below the line reads: the source row J and the mirror's weight g.
struct SMirrorRow
{
    float J = 0.0f;
    float g = 0.0f;
};

SMirrorRow mirrorRow(int row, int height, float m, float k, float wv, float u)
{
    const float E = static_cast<float>(row), h = static_cast<float>(height);
    const float b = (E - m) / h;
    const float r = std::sqrt(std::max(b, 0.0f));
    const float F = E / h * MP_PI_F;
    const float w = (std::cos(wv * F * 91.56325f) + std::sin(F * 67.73521f * wv)) * 0.05f;
    const float a = b + wv * (h * w * (std::fabs(m - E) / h)) * (3.0f * b) / h;
    return {std::clamp(m - h * a * (k + 1.0f), 0.0f, h - 1.0f), (1.0f - r) * u};
}
} // namespace

int MP_calcPixelReflection(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::uint16_t* work = MP_natureCopyOfSource(source, width, height);
    if (work == nullptr) return MP_OUTOFMEMORY;
    const auto controls = MP_controlsOf(params);
    const float u = controls[ReflectionControls::strength];
    const float k = 2.0f * controls[ReflectionControls::stretch] - 0.5f;
    const float wv = controls[ReflectionControls::waves];
    const float m = controls.at(ReflectionControls::waterline, 1) * static_cast<float>(height);
    MP_prepareGeometrySets(width, height, kReflectionRows.geometry, params);

    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, work, params, kReflectionRows);
    const bool blend = MP_FrameBlendNeeded(job, params);
    MP_FrameRunColumnPassesWith(
        width, height, 8,
        [&](int x0, int x1)
        {
            for (int y = 0; y < height; ++y)
            {
                const bool water = static_cast<float>(y) >= m;
                const SMirrorRow row = water ? mirrorRow(y, height, m, k, wv, u) : SMirrorRow{};
                auto effect = [&](int x, MP_float3 c0)
                {
                    if (!water) return c0;
                    MP_float3 M;
                    MP_sampleRGB16BilinearVec3(M, static_cast<float>(x), row.J, width, height, source);
                    return MP_float3{M.r * row.g + c0.r * (1.0f - u), M.g * row.g + c0.g * (1.0f - u),
                                     M.b * row.g + c0.b * (1.0f - u)};
                };
                for (int x = x0; x < x1; ++x)
                {
                    if (blend)
                    {
                        MP_FrameBlendPixel(job, params, kReflectionRows.geometry, x, y,
                                           [&](MP_float3 c0) { return effect(x, c0); });
                        continue;
                    }
                    const std::uint16_t* s = source + MP_artAt(job, x, y);
                    std::uint16_t* out = work + MP_artAt(job, x, y);
                    if (!water)
                        out[0] = s[0], out[1] = s[1], out[2] = s[2];
                    else
                        MP_FrameWritePixel(out, effect(x, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}));
                }
            }
        });
    MP_artCopyResult(destination, work, width, height);
    return MP_SUCCESS;
}
