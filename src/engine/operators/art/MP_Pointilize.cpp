// Pointillism: step after step every pixel takes a share of the colour of its brightest
// neighbour, brightness judged on a fixed, slightly blurred plane of luminance plus
// colourfulness, so that colours flow together into blobs around local bright points. The
// steps alternate between two work images; the last is blended over the source.

#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr SKernelRows kPointilizeRows = MP_kernelIn(MP_artKernels, MP_Kernel::Pointilize).rows;

// Rows y0..y1 - 1 of one step from `in` to `out`.
void pointilizeRows(const std::uint16_t* in, std::uint16_t* out, const std::uint16_t* plane, int width, int height,
                    int k, int y0, int y1)
{
    // The order settles ties: of several equally bright neighbours, the first in this list is
    // taken.
    static constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::int64_t at = std::int64_t(y) * width + x;
            // Border pixels lack some neighbours, so they carry their source colour unchanged
            // through each step. Inner pixels can still draw colour from them.
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
            {
                std::copy(in + at * 3, in + at * 3 + 3, out + at * 3);
                continue;
            }
            // A pixel starts as its own best and a neighbour must be strictly brighter, so on a
            // flat area or a local peak nothing moves.
            std::int64_t best = at;
            int m = plane[at];
            for (const auto& d : kNeighbours)
            {
                const std::int64_t n = at + std::int64_t(d[1]) * width + d[0];
                if (plane[n] > m) m = plane[n], best = n;
            }
            // k is the pixel's own share in 256ths: with k = 128, own 20000 and best 40000 give
            // 30000. If the pixel is its own best, the two shares add up to its old value exactly.
            for (int c = 0; c < 3; ++c)
                out[at * 3 + c] =
                    static_cast<std::uint16_t>(((256 - k) * int(in[best * 3 + c]) + k * int(in[at * 3 + c])) >> 8);
        }
}
} // namespace

int MP_calcPixelPointilize(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Pointilize;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> plane(pixels), a(pixels * 3), b(pixels * 3);
    if (!plane || !a || !b) return MP_OUTOFMEMORY;

    const float preview = params->previewscalingfactor;
    // Colour travels at most one pixel per step, so this number also limits the reach of a blob.
    // Full size gives 50 steps at preview factor 1 and 13 at 0.5.
    const int steps =
        std::max(1, static_cast<int>(preview * preview * (controls[Controls::size] * 49.0f)) + 1);
    float keep = controls[Controls::ownColour];
    // Must come before the power below, which has no real result for a negative base.
    keep = keep < 0.0f ? 0.0f : (keep > 1.0f ? 1.0f : keep);
    // At most 250 of 256, so a brighter neighbour contributes in each step even at full own
    // colour. A setting of 0.5 gives 134.
    const int k = static_cast<int>(std::pow(keep, 0.9f) * 0.98f * 256.0f);

    const std::int64_t rf = static_cast<std::int64_t>(params->lumr * 16384.0f),
                       gf = static_cast<std::int64_t>(params->lumg * 16384.0f),
                       bf = static_cast<std::int64_t>(params->lumb * 16384.0f);
    std::uint16_t* pl = plane.get();
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                 {
                                     const std::uint16_t* c = source + i * 3;
                                     const int mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
                                     // The weights have 14 bits, so shifting by 15 halves the
                                     // luminance, and the spread of the channels is halved too.
                                     // With weights summing to 1, both together fit 16 bits: grey
                                     // 40000 gives about 20000, while (60000, 20000, 20000) gets
                                     // 20000 from its spread alone.
                                     const std::int64_t v = ((rf * c[0] + gf * c[1] + bf * c[2]) >> 15) + ((mx - mn) >> 1);
                                     pl[i] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 65535));
                                 }
                             });
    // Blurred in place before the first step; from then on the plane is only read, so each pixel
    // follows the same neighbour in every step.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, pl, pl, 0, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The first step reads the source directly and writes b, the next reads b and writes a, and so
    // on. No step writes the source or the image it reads, so its bands cannot see half-finished
    // colours.
    const std::uint16_t* in = source;
    std::uint16_t* out = nullptr;
    for (int s = 0; s < steps; ++s)
    {
        out = (s % 2 == 0) ? b.get() : a.get();
        const std::uint16_t* from = in;
        std::uint16_t* to = out;
        MP_FrameRunPlanePassWith(height,
                                 [&](int y0, int y1) { pointilizeRows(from, to, pl, width, height, k, y0, y1); });
        in = out;
        if (s % 8 == 0)
            MP_reportDriverProgress(static_cast<float>(s + 1) * 0.9f / static_cast<float>(steps));
    }
    // At least one step has run, so out is set and holds the newest image, whether that is a or b.
    MP_artFinishEffect(source, out, destination, width, height, params, kPointilizeRows, 1);
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
