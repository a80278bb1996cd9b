// Cubes: a staggered grid of cells over the image, each painted with a cube sprite from the
// sprite sheet of slot 3 (16-bit; size class C in columns 0..2D - 1 of rows 64 (C - 1) ..
// 64 (C - 1) + 2D - 1, a red sample of 0 transparent), tinted with the cell's mean colour and
// the pixels' own colours; the cube picture is mixed with the source by a curve over the
// source's brightness.

#include "engine/MP_Engine.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_BandCallbacks.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr SKernelRows kCubifyRows = MP_kernelIn(MP_artKernels, MP_Kernel::Cubify).rows;
constexpr int kCubeSlot = 3;
constexpr int kCubeBand = 64; // sheet rows per size class

// Both pointers are borrowed from buffers of the run. They are set after the cube picture and the
// curve are complete, just before the rows start.
struct SCubifyJob : MP_MT_BandJob
{
    const std::uint16_t* cubes = nullptr;
    const float* curve = nullptr;
};

// Mixes the finished cube picture with the source. effect ignores the colour it is handed, because
// mix reads the raw samples at (x, y) itself.
struct KCubify
{
    using Job = SCubifyJob;
    static constexpr int geometryRow = kCubifyRows.geometry;
    static MP_float3 mix(const Job& job, int x, int y)
    {
        const std::int64_t at = MP_artAt(job, x, y);
        const std::uint16_t* s = job.source + at;
        const std::uint16_t* c = job.cubes + at;
        // The mean of the three samples is the table index; white gives 65534, so the index stays
        // inside the table. The curve value is the share of the cube picture.
        const float g = job.curve[static_cast<int>(static_cast<float>(int(s[0]) + int(s[1]) + int(s[2])) * 0.33333f)];
        float v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = MP_fmin(1.0f, (static_cast<float>(c[k]) * g + static_cast<float>(s[k]) * (1.0f - g)) / 65535.0f);
        return {v[0], v[1], v[2]};
    }
    static void plain(const Job& job, const MP_Params*, int x, int y, std::uint16_t* out)
    {
        // A curve outside 0..1 can push a channel below 0: it is written as 0.
        MP_FrameWritePixel(out, mix(job, x, y));
    }
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3) { return mix(job, x, y); }
};

// Goes over the cell twice: first for the mean colour under the cube's shape, then to paint it.
// Opaque pixels overwrite what earlier cells left there.
void paintCell(const std::uint16_t* source, std::uint16_t* cubes, int width, int height, const std::uint16_t* sheet,
               int stride, int sheetRow, int cx, int cy, int D, float W)
{
    const int x0 = std::max(cx - D, 0), x1 = std::min(cx + D, width);
    const int y0 = std::max(cy - D, 0), y1 = std::min(cy + D, height);
    if (x0 >= x1 || y0 >= y1) return;
    // Counts from the cell's unclipped corner, so a cell cut by the image edge still shows the
    // right part of its sprite.
    auto sprite = [&](int x, int y)
    { return sheet + (std::int64_t(y - cy + D + sheetRow) * stride + (x - cx + D)) * 3; };
    std::int64_t sum[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            // Transparent pixels stay out of the mean, so colours beside the cube do not tint it.
            if (sprite(x, y)[0] == 0) continue;
            const std::uint16_t* s = source + (std::int64_t(y) * width + x) * 3;
            sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
            ++count;
        }
    // The visible part of a clipped cell can be fully transparent; this avoids dividing by 0.
    if (count == 0) return;
    const float mean[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                           static_cast<float>(sum[2] / count)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const std::uint16_t* t = sprite(x, y);
            if (t[0] == 0) continue;
            const std::uint16_t* s = source + (std::int64_t(y) * width + x) * 3;
            std::uint16_t* out = cubes + (std::int64_t(y) * width + x) * 3;
            for (int k = 0; k < 3; ++k)
            {
                // A sheet sample of 43690 leaves the colour as it is, since 43690 * 1.5 is 65535.
                // Brighter samples lighten it up to 1.5 times, darker ones shade it. W = 0 gives
                // the flat mean, 1 the pixel's own colours.
                const float v = static_cast<float>(t[k]) * 1.5f / 65535.0f *
                                (W * static_cast<float>(s[k]) + (1.0f - W) * mean[k]);
                out[k] = v > 0.0f ? static_cast<std::uint16_t>(std::min(65535.0f, v)) : 0;
            }
        }
}
} // namespace

int MP_calcPixelCubify(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Cubify;
    const auto controls = MP_controlsOf(params);
    const float size = controls[Controls::size] * 7.0f + 1.0f;
    // Control 0 gives class 1, 0.5 gives 4 and 1 gives 8. The limits keep the sheet row below from
    // going negative.
    const int C = size < 1.0f ? 1 : (size > 8.0f ? 8 : static_cast<int>(size));
    const float W = controls[Controls::ownColour];
    const float spacing = controls[Controls::spacing] * 8.0f + 0.05f;
    const int gap = spacing < 0.0f ? 0 : (spacing > 8.0f ? 8 : static_cast<int>(spacing));
    // Half the sprite's edge. C = 4 without a gap gives D = 9, an 18 by 18 sprite from sheet row
    // 192. The largest, C = 8 with gap 8, is 50 rows high and fits its band of 64.
    const int D = gap + 2 * C + 1;
    const int sheetRow = kCubeBand * (C - 1);
    // The sprite of this size class must lie inside the sheet.
    const SFrameTexture sheet = MP_FrameTexture(kCubeSlot, 6);
    if (!sheet || sheet.width < 2 * D || sheet.height < sheetRow + 2 * D) return MP_OUTOFMEMORY;
    auto* cubes = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_CurveTable curve;
    if (cubes == nullptr || !curve) return MP_OUTOFMEMORY;

    SCubifyJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kCubifyRows);
    MP_prepareGeometrySets(width, height, kCubifyRows.geometry, params);
    // The row holds six points as alternating pairs, while the spline call takes the six first
    // values and then the six second ones. Each range of the pass fills its own part of the table.
    const float* r = controls.row(Controls::masking);
    float* table = curve.get();
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            MP_calcCubicSplineTable(first, end, table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                    r[9], r[11]);
        });
    // Places that no cube covers stay black in the cube picture and go into the mix as black.
    std::memset(cubes, 0, MP_artImageBytes(width, height));
    // Rows of cells overlap by C: with C = 4 and D = 9 they lie 14 apart for sprites 18 high.
    // Lower rows are painted later and cover the ones above, so the order of the loop matters.
    const int step = 2 * D - C;
    int row = 0;
    for (int cy = -2 * D; cy < height + 2 * D; cy += step, ++row)
    {
        // Odd rows are moved by half a sprite. They start at -D and run on to 3 D past the width,
        // so the shift leaves no gap at the sides.
        const bool shifted = row % 2 == 1;
        const int limit = width + (shifted ? 3 * D : 2 * D);
        for (int cx = shifted ? -D : -2 * D; cx < limit; cx += 2 * D)
            paintCell(source, cubes, width, height, sheet.samples(), sheet.width, sheetRow, cx, cy, D, W);
    }
    job.cubes = cubes;
    job.curve = table;
    // The first write to the destination. By now all cells have taken their colours from the
    // unchanged source.
    MP_artRunRows<KCubify>(job, params, 8);
    return MP_SUCCESS;
}
