// Light rays towards a centre: every pixel mixed with the mean colour of the path from it to
// the centre (and a glow of the two), weighted by a curve over its luminance. The result is
// built in the engine scratch image and copied to the destination.

#include "engine/MP_Engine.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/MP_BandCallbacks.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <cmath>

namespace
{
// Looked up at compile time in the kernel's own descriptor, so KWarp and the driver work from the
// same row numbers.
constexpr SKernelRows kWarpRows = MP_kernelIn(MP_artKernels, MP_Kernel::Warp).rows;
constexpr float kMaxWarpKernelSize = 500.0f;

// Filled by the driver before the rows run. curve points into a table that the driver call owns,
// so a job must not be used after that call returns.
struct SWarpJob : MP_MT_BandJob
{
    float length = 1.0f;
    float glow = 0.0f;
    float centerx = 0.0f; // kept inside the image
    float centery = 0.0f;
    float diagonal = 1.0f;
    const float* curve = nullptr;
};

struct KWarp
{
    using Job = SWarpJob;
    static constexpr int geometryRow = kWarpRows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float lum0 = MP_artLum(params, c0);
        const float xc = job.centerx, yc = job.centery;
        int len = static_cast<int>(job.length);
        len = len < 1 ? 1 : len;
        const float dist = std::sqrt((xc - float(x)) * (xc - float(x)) + (yc - float(y)) * (yc - float(y)));
        // The sample count grows with the distance: at length 251 a pixel half a diagonal from the
        // centre takes 125 samples, and one on the centre takes just its own.
        int len2 = static_cast<int>(static_cast<float>(len) * dist / job.diagonal);
        len2 = len2 < 1 ? 1 : len2;
        // Share of the remaining distance covered per step, so the steps shrink towards the
        // centre. With length 251 and 125 samples it is about 0.006, and the 124 steps cover
        // roughly 53 % of the way.
        const float add = 0.003f * static_cast<float>(len) / static_cast<float>(len2);
        const std::uint16_t* own = job.source + MP_artAt(job, x, y);
        // The pixel itself is the first sample; with the loop starting at 1 the sum holds exactly
        // len2 samples, which is the divisor below.
        std::int64_t sum[3] = {own[0], own[1], own[2]};
        float x1 = float(x), y1 = float(y);
        for (int i = 1; i < len2; ++i)
        {
            x1 = x1 + (xc - x1) * add;
            y1 = y1 + (yc - y1) * add;
            // For lengths up to 501 add stays below 1 whenever the loop runs, so the point never
            // passes the centre. It stays inside the image because the driver has clamped the
            // centre.
            const std::uint16_t* p = job.source + MP_artAt(job, static_cast<int>(x1), static_cast<int>(y1));
            sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        }
        const float n = static_cast<float>(len2);
        const MP_float3 a = {static_cast<float>(sum[0]) * (1.0f / 65535.0f) / n,
                             static_cast<float>(sum[1]) * (1.0f / 65535.0f) / n,
                             static_cast<float>(sum[2]) * (1.0f / 65535.0f) / n};
        auto ray = [&](float c, float m)
        {
            // Grows with the squares of both inputs and is capped at 1: 0.5 and 0.5 give about
            // 0.35, while two full values would give 1.41.
            const float g = MP_fmin(1.0f, c * c * 0.707f + m * m * 0.707f);
            return job.glow * g + (1.0f - job.glow) * m;
        };
        const float v = job.curve[static_cast<int>(lum0 * 65535.0f) & 0xffff];
        return {v * ray(c0.r, a.r) + (1.0f - v) * c0.r, v * ray(c0.g, a.g) + (1.0f - v) * c0.g,
                v * ray(c0.b, a.b) + (1.0f - v) * c0.b};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out, effect(job, params, x, y, {MP_artSample(c[0]), MP_artSample(c[1]), MP_artSample(c[2])}));
    }
};

// A centre coordinate inside 0..last (a position beyond either edge is moved onto it).
float inside(float c, int size)
{
    const float last = static_cast<float>(size - 1);
    // A value that is not a number fails both comparisons and becomes 0.
    return c >= last ? last : (c > 0.0f ? c : 0.0f);
}
} // namespace

int MP_calcPixelWarp(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Warp;
    const auto controls = MP_controlsOf(params);
    // The rays read source pixels away from the one being written, so the result goes to a
    // separate image and reaches the destination only when complete.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_CurveTable curve;
    if (scratch == nullptr || !curve) return MP_OUTOFMEMORY;

    SWarpJob job;
    MP_FrameBeginJob(job, width, height, source, scratch, params, kWarpRows);
    MP_prepareGeometrySets(width, height, kWarpRows.geometry, params);
    // Maps the control's 0..1 to 1..501 steps; 0.5 gives 251.
    job.length = controls[Controls::length] * kMaxWarpKernelSize + 1.0f;
    job.glow = controls[Controls::glow];
    job.centerx = inside(controls[Controls::source] * static_cast<float>(width), width);
    job.centery = inside(controls.at(Controls::source, 1) * static_cast<float>(height), height);
    job.diagonal = std::sqrt(static_cast<float>(width) * static_cast<float>(width) +
                             static_cast<float>(height) * static_cast<float>(height));
    const float* r = controls.row(Controls::masking);
    float* table = curve.get();
    // The whole table has to be filled before the rows start, since any pixel may look up any
    // entry.
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            MP_calcCubicSplineTable(first, end, table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                    r[9], r[11]);
        });
    job.curve = table;
    MP_artRunRows<KWarp>(job, params);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}
