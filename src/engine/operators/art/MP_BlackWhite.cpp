// Black and white by a local threshold: a pixel turns white when its luminance reaches a chosen
// share (quantile) of the 8-bit luminances around it, black otherwise; the masking curve over
// luminance limits where it applies.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cstring>

namespace
{
struct SBlackWhiteJob : MP_MT_BandJob
{
    const std::uint8_t* lum8 = nullptr; // top eight bits of each pixel's luminance
    int radius = 1;
    int step = 1;
    float quantile = 0.5f;
    bool panorama = false;
};

// 0 or 1: whether the luminance reaches the quantile of the neighbourhood around (x, y).
float blackWhiteLevel(const SBlackWhiteJob& job, const MP_Params* params, int x, int y, float lum)
{
    int bins[256];
    std::memset(bins, 0, sizeof(bins));
    int count = 0;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, job.step, job.panorama, params,
                               [&](int, int, int column, int row)
                               {
                                   ++bins[job.lum8[std::int64_t(row) * job.width + column]];
                                   ++count;
                               });
    const int below = static_cast<int>(static_cast<float>(count) * job.quantile);
    int added = 0;
    if (below >= 0)
    {
        int sum = 0;
        while (added < 256)
        {
            sum += bins[added++];
            if (sum > below) break;
        }
    }
    const float threshold = static_cast<float>(added) * 0.00390625f;
    return lum < threshold ? 0.0f : 1.0f;
}

struct KBlackWhite
{
    using Job = SBlackWhiteJob;
    static constexpr int geometryRow = MP_kernelIn(MP_artKernels, MP_Kernel::BlackWhite).rows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float lum = MP_artLum(params, c0);
        const float v = blackWhiteLevel(job, params, x, y, lum);
        const float m = job.masking[static_cast<int>(lum * 65535.0f) & 0xffff];
        return {m * v + (1.0f - m) * c0.r, m * v + (1.0f - m) * c0.g, m * v + (1.0f - m) * c0.b};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* s = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out, effect(job, params, x, y, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}));
    }
};
} // namespace

int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::BlackWhite;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The masking curve's row sits two rows above the geometry row, after the two sliders.
    int radius = MP_artRadius(controls[Controls::radius], 500.0f, params, 0);
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params);
    // The 8-bit luminance plane, taken before anything is written.
    MP_WorkBuffer<std::uint8_t> plane(std::int64_t(width) * height);
    MP_CurveTable masking;
    if (!plane || !masking) return MP_OUTOFMEMORY;

    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::BlackWhite).rows;
    SBlackWhiteJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, rows);
    job.lum8 = plane.get();
    job.radius = radius;
    job.step = step;
    job.quantile = controls[Controls::threshold];
    job.panorama = params->panoramamode != 0;
    MP_prepareGeometrySets(width, height, rows.geometry, params);

    const std::int64_t lr = static_cast<std::int64_t>(params->lumr * 16384.0f);
    const std::int64_t lg = static_cast<std::int64_t>(params->lumg * 16384.0f);
    const std::int64_t lb = static_cast<std::int64_t>(params->lumb * 16384.0f);
    std::uint8_t* lum8 = plane.get();
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                 {
                                     const std::uint16_t* px = source + i * 3;
                                     lum8[i] = static_cast<std::uint8_t>(((lr * px[0] + lg * px[1] + lb * px[2]) >> 22) &
                                                                         0xff);
                                 }
                             });
    job.masking = MP_FrameMaskingTable(Controls::masking.row, params, masking);
    MP_artRunRows<KBlackWhite>(job, params, 4);
    return MP_SUCCESS;
}
