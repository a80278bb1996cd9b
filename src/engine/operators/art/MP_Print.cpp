// Print looks. Halftone darkens a staggered screen of round dots into the photograph, each dot
// growing with its cell's darkness; the dots are drawn on the driver's thread into a copy of
// the photograph, which is then blended over it. Border lays a frame of one colour around the
// photograph, into which the picture fades over a soft, rounded transition.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr SKernelRows kHalftoneRows = MP_kernelIn(MP_artKernels, MP_Kernel::Halftone).rows;
constexpr SKernelRows kBorderRows = MP_kernelIn(MP_artKernels, MP_Kernel::Border).rows;

// What the row passes share. The curve is borrowed from the caller's table, which has to outlive
// them.
struct SBorderJob : MP_MT_BandJob
{
    float pw = 0.1f;
    float kx = 0.0f;
    float ky = 0.0f;
    MP_float3 colour{};
    const float* curve = nullptr;
};

// Distance of row or column i from the nearer edge as a fraction of the side, less the frame.
float borderDistance(int i, int size, float frame)
{
    // For size 100 and frame 0.1, column 0 gives 0.5 - 0.49 - 0.1 = -0.09, which is outside, and
    // column 10 gives 0.01, just inside. Without the frame the last column gives 0 and the first
    // 0.01.
    return 0.5f - std::fabs(static_cast<float>(size - 1 - i) / static_cast<float>(size) - 0.5f) - frame;
}

bool borderOutside(float d)
{
    return d < 0.0f || d > 1.0f;
}

// The picture's weight X = (curve(bx) + by^pw)^8 at column x, with rowTerm = by^pw.
float borderWeight(const SBorderJob& job, int x, float rowTerm)
{
    const float bx = borderDistance(x, job.width, job.kx);
    // Column and row terms are added before the power, so near a corner, where both are small, the
    // picture fades earlier than along a side; this rounds the corners. With pw = 0.35 and bx = by
    // = 0.05 each term is about 0.35, and 0.70^8 leaves about 6% picture. At bx = by = 0.2 the sum
    // passes 1 and is clamped to pure picture.
    float u = job.curve[MP_lutIndex(bx)] + rowTerm;
    u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
    // Three squarings make the eighth power.
    u = u * u;
    u = u * u;
    return u * u;
}

void borderRows(const SBorderJob& job, const MP_Params* params, bool blend, int y0, int y1)
{
    const std::uint16_t frame[3] = {MP_FrameFloatToSample(job.colour.r), MP_FrameFloatToSample(job.colour.g),
                                    MP_FrameFloatToSample(job.colour.b)};
    const float colour16[3] = {job.colour.r * 65535.0f, job.colour.g * 65535.0f, job.colour.b * 65535.0f};
    for (int y = y0; y < y1; ++y)
    {
        const float by = borderDistance(y, job.height, job.ky);
        const bool rowOutside = borderOutside(by);
        // The row term is computed once per row. Rows in the frame skip it, since pow of a
        // negative base with a fractional exponent is NaN.
        const float rowTerm = rowOutside ? 0.0f : std::pow(by, job.pw);
        for (int x = 0; x < job.width; ++x)
        {
            const bool outside = rowOutside || borderOutside(borderDistance(x, job.width, job.kx));
            // Softness 0 leaves pw at 0.1, which selects a hard edge: inside the frame the
            // photograph is passed on unchanged instead of being weighted.
            const bool copy = !outside && job.pw <= 0.1f;
            const std::int64_t at = MP_artAt(job, x, y);
            if (blend)
            {
                // The same three cases as in the plain path below, worked out in floats for the
                // blend.
                MP_FrameBlendPixel(job, params, kBorderRows.geometry, x, y,
                                   [&](MP_float3 c0) -> MP_float3
                                   {
                                       if (outside) return job.colour;
                                       if (copy) return c0;
                                       const float X = borderWeight(job, x, rowTerm);
                                       return {X * c0.r + (1.0f - X) * job.colour.r,
                                               X * c0.g + (1.0f - X) * job.colour.g,
                                               X * c0.b + (1.0f - X) * job.colour.b};
                                   });
                continue;
            }
            const std::uint16_t* c = job.source + at;
            std::uint16_t* out = job.destination + at;
            if (outside)
                out[0] = frame[0], out[1] = frame[1], out[2] = frame[2];
            else if (copy)
                out[0] = c[0], out[1] = c[1], out[2] = c[2];
            else
            {
                const float X = borderWeight(job, x, rowTerm);
                for (int k = 0; k < 3; ++k)
                {
                    const float v = X * static_cast<float>(c[k]) + (1.0f - X) * colour16[k];
                    // The range is checked before the cast, because converting an out-of-range
                    // float to an integer is undefined; NaN fails the first test and becomes 0.
                    out[k] = v > 0.0f ? (v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v)) : 0;
                }
            }
        }
    }
}
} // namespace

int MP_calcPixelHalftone(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Halftone;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The dots go into a copy of the photograph, so that every cell reads the photograph as it
    // is, in place or not; without that copy nothing is drawn.
    auto* dots = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    if (dots == nullptr) return MP_OUTOFMEMORY;
    // Pixels that no dot covers keep these copied values.
    std::memcpy(dots, source, MP_artImageBytes(width, height));

    const float preview = params->previewscalingfactor;
    const float e = controls[Controls::dotSize] * 48.0f * preview + 2.0f;
    // f is half the distance between dot centres: dot size 0.5 at preview factor 1 gives e = 26
    // and f = 26. The minimum of 1 keeps the loops below advancing.
    const int f = std::max(1, static_cast<int>(e + 0.05f));
    const float m = controls[Controls::strength];
    // The exponent grows from 1 at hardness 0 to 4 at hardness 1.
    const double q =
        (double(controls[Controls::hardness]) + 1.0) * (double(controls[Controls::hardness]) + 1.0);
    // Serves only to give MP_artAt the image size.
    MP_MT_BandJob job;
    job.width = width;
    job.height = height;
    int row = 0;
    // Centres start outside the image and run past its far sides, so dots cut by an edge are drawn
    // too. With f = 26 the rows lie 52 apart; even rows start at x = -26 and odd ones at -52,
    // which staggers them by half a cell.
    for (int cy = -2 * f; cy < height + 2 * f; cy += 2 * f, ++row)
    {
        for (int cx = (row % 2 == 0) ? -f : -2 * f; cx < width + 2 * f; cx += 2 * f)
        {
            const int wy0 = std::max(cy - f, 0), wy1 = std::min(cy + f, height - 1);
            const int wx0 = std::max(cx - f, 0), wx1 = std::min(cx + f, width - 1);
            // Skipping cells without a pixel in the image also keeps the division for avg away
            // from 0.
            if (wy0 > wy1 || wx0 > wx1) continue;
            std::int64_t total = 0;
            for (int y = wy0; y <= wy1; ++y)
                for (int x = wx0; x <= wx1; ++x)
                {
                    const std::uint16_t* c = source + MP_artAt(job, x, y);
                    total += (int(c[0]) + 2 * int(c[1]) + int(c[2])) >> 2;
                }
            const std::int64_t avg = total / (std::int64_t(wy1 - wy0 + 1) * (wx1 - wx0 + 1));
            // The radius grows with the cell's darkness, 0.0000152590219 being about 1 / 65535.
            // For e = 26 a black cell gets K = 36.8; a mid-grey one gets 18.4 with q = 1 but only
            // 2.3 with q = 4.
            const float K = static_cast<float>(double(e) * 1.414 * std::pow(double(65535 - avg) * 0.0000152590219, q));
            // Drops dots too small to show, and a radius of 0 before it is used as a divisor
            // below.
            if (!(K > preview)) continue;
            const int L = static_cast<int>(K);
            const std::int64_t P = static_cast<std::int64_t>(K * K);
            // Brightness factors are fixed point with 16384 as 1. The factor is 1 - m at the
            // centre and climbs with the squared distance to 1 at the edge, so the dot has no
            // visible outline. With m = 0.75 it is 4096 at the centre and 7168 at half the radius.
            const float scale = m * 16384.0f / (K * K);
            const float rim = (1.0f - m) * 16384.0f;
            for (int y = std::max(cy - L, 0); y <= std::min(cy + L, height - 1); ++y)
                for (int x = std::max(cx - L, 0); x <= std::min(cx + L, width - 1); ++x)
                {
                    const std::int64_t d2 = std::int64_t(x - cx) * (x - cx) + std::int64_t(y - cy) * (y - cy);
                    if (d2 >= P) continue;
                    const std::int64_t factor = static_cast<std::int64_t>(static_cast<float>(d2) * scale + rim);
                    // Read from the photograph, not from dots: where two dots overlap, the later
                    // one replaces the earlier instead of darkening it further.
                    const std::uint16_t* c = source + MP_artAt(job, x, y);
                    std::uint16_t* out = dots + MP_artAt(job, x, y);
                    for (int k = 0; k < 3; ++k)
                        out[k] = static_cast<std::uint16_t>(std::clamp<std::int64_t>((c[k] * factor) >> 14, 0, 65535));
                }
        }
        if (cy >= 0 && (cy & 1023) == 0) MP_reportDriverProgress(static_cast<float>(cy) / static_cast<float>(height));
    }
    // Runs after the last dot, since the cells read source until then and destination may be the
    // same buffer.
    MP_artFinishEffect(source, dots, destination, width, height, params, kHalftoneRows, 8);
    return MP_SUCCESS;
}

int MP_calcPixelBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Border;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_CurveTable curve;
    if (!curve) return MP_OUTOFMEMORY;
    SBorderJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kBorderRows);
    MP_prepareGeometrySets(width, height, kBorderRows.geometry, params);
    // Softness 0 to 1 gives exponents 0.1 to 0.35; the lowest one means a hard edge in borderRows.
    job.pw = controls[Controls::softness] * 0.25f + 0.1f;
    const float b = controls[Controls::width] * 0.32f + 0.001f;
    const float shorter = static_cast<float>(std::min(width, height));
    // Scaling each fraction by the other side makes the frame equally thick all round. For 600 x
    // 400 pixels and b = 0.1, kx is 0.1 and ky 0.15, which is 60 pixels both ways.
    job.ky = b * static_cast<float>(width) / shorter;
    job.kx = b * static_cast<float>(height) / shorter;
    job.colour = {controls[Controls::colour], controls.at(Controls::colour, 1),
                  controls.at(Controls::colour, 2)};
    float* table = curve.get();
    const float pw = job.pw;
    // Tabulates t^pw over 0..1, so borderWeight needs no pow per pixel. It has to be complete
    // before the rows start.
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                table[i] = std::pow(static_cast<float>(i) * 0.0000152590219f, pw);
        });
    job.curve = table;
    const bool blend = MP_FrameBlendNeeded(job, params);
    MP_FrameRunRowPassesWith(height, 8, [&](int y0, int y1) { borderRows(job, params, blend, y0, y1); });
    return MP_SUCCESS;
}
