#pragma once
// The edge-aware colour kernels: one construction shared by colour clouds,
// banding, colour denoise, flatten, recover, colour smooth, sky smooth and the
// variance denoise.
//
// A kernel weights the neighbours of a window around each pixel by their distance
// (a Gaussian from the radial weight table) and mostly by their luminance
// difference to the centre (tables indexed by that difference), forms its result,
// mixes it with the pixel by a masking table and, in the blend variant, applies
// the layer effect and the geometry opacity.
//
// This header holds the shared tables, the window walk, the two band-routine
// forms and the driver that runs the passes; the kernels supply per-pixel code.

#include "engine/MP_Blend.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WeightTables.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// ---- Weight tables -------------------------------------------------------------------
// The spatial and luminance-difference weights come from MP_WeightTables.h: a run takes
// those its parameters shape and hands them to its callbacks in the job record.

// ---- Table rows shared by several kernels --------------------------------------------------

// The run's masking table (the edge-aware job's `masking`) for the band's entries from the
// six-knot curve of parameter row `row`.
void MP_fillMaskingRows(const MP_MT_BandArgs& args, int row);
// The same as a table pass of its own, with the job's masking row.
void MP_buildEdgeAwareMaskingLUT(const MP_MT_BandArgs& args);

// The 16-bit luminance plane of an image (the block's weights) in one single pass.
void MP_runLuminancePlanePass(const std::uint16_t* image, std::uint16_t* plane, int width, int height,
                              MP_Params* params);

// ---- Job record ----------------------------------------------------------------------------

struct MP_EdgeAwareJob
{
    int width = 0;
    int height = 0;
    int radius = 1;      // k, at most 500
    int step = 1;        // s; k is a multiple of it
    float factor = 0.0f; // f of the radial table
    float strength = 0.0f;
    float exponent = 0.0f;
    float power4 = 0.0f; // min/max filter: strength^4 and strength^0.25
    float root4 = 0.0f;
    MP_float3 tone = {0.0f, 0.0f, 0.0f}; // unit direction of the tone colour (smooth kernels)
    float opacity = 1.0f;                // layer opacity 0..1
    int layerType = 0;
    int geometryRow = 4;
    int maskingRow = -1;                   // row of the "Maskierung" curve, -1 for none
    const std::uint16_t* source = nullptr; // the pixel the result starts from; the plane is built of it
    std::uint16_t* result = nullptr;       // written
    const std::uint16_t* plane = nullptr;  // 16-bit luminance of source
    const std::uint16_t* reference =
        nullptr; // second image: recover's reference, the iterative's processed image
    const MP_Params* params = nullptr;
    // The run's curve table (MP_CURVE_TABLE_SIZE entries) for kernels that ask for one.
    float* curve = nullptr;
    // The run's weight tables: spatial weights over the window (kernels with the window) and
    // luminance-difference weights, indexed Ln - Lc, with their power curve (kernels that
    // ask for them).
    const MP_RadialWeights* radial = nullptr;
    const float* range = nullptr;
    const float* rangePower = nullptr;
    // The run's "Maskierung" table (MP_CURVE_TABLE_SIZE entries), filled by the kernel's tables.
    float* masking = nullptr;
    // Window: row half-widths (entry 500 + ky, cut to 500), their largest value over
    // the window's rows, and in panorama mode the column wrap: wrap[x + kx] is
    // (x + kx) modulo width for -reach <= x + kx < width + reach (reach 1 for the
    // 3 x 3 windows of kernels without the window).
    int panorama = 0;
    int reach = 0;
    const int* wrap = nullptr;
    std::int16_t halfWidth[MP_KERNEL_TABLE_SIZE] = {};
};

inline const MP_EdgeAwareJob& MP_edgeAwareJobOf(const MP_MT_BandArgs& args)
{
    return *static_cast<const MP_EdgeAwareJob*>(args.job);
}

inline std::ptrdiff_t MP_pixelIndex(const MP_EdgeAwareJob& job, int x, int y)
{
    return static_cast<std::ptrdiff_t>(y) * job.width + x;
}

// Layer type and opacity (0..1) from a layer-effect control row.
void MP_takeLayerRow(MP_EdgeAwareJob& job, const MP_Params* params, int row);
// The kernel's rows from its descriptor: its layer effect, geometry and masking rows.
void MP_takeRows(MP_EdgeAwareJob& job, const MP_Params* params, SKernelRows rows);

// ---- Pixel helpers ----------------------------------------------------------------------------

// A sample in 0..1: v times the double 1/65535, rounded to float (the single-precision
// product with a float 1/65535 can differ in the last place).
inline float MP_sampleToUnit(std::uint16_t v)
{
    return static_cast<float>(static_cast<double>(v) * (1.0 / 65535.0));
}
inline MP_float3 MP_pixelToUnit(const std::uint16_t* px)
{
    return {MP_sampleToUnit(px[0]), MP_sampleToUnit(px[1]), MP_sampleToUnit(px[2])};
}
// A float table index limited to 0..65535 and truncated.
inline int MP_tableIndex(float v)
{
    return MP_sample16(v);
}
inline float MP_luminanceOf(const MP_Params* p, MP_float3 c)
{
    return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
}

// ---- The window ---------------------------------------------------------------------------------
// Rows ky = y1, y1 + s, ... y2; outside panorama mode y1 starts at -k and moves up
// on the step grid into the image, in panorama mode it is -y when the window would
// leave the top. Columns kx = x1, x1 + s, ... x2 of row half-width h: clipped to the
// image on the step grid, or -h..h wrapped around the width in panorama mode. Inside
// (no column can leave the image) neither is needed. visit(index, kx, ky) gets the
// neighbour's pixel index.

// The window's rows ky = *first, *first + s, ... <= *last for the pixels of row y.
inline void MP_windowRows(const MP_EdgeAwareJob& job, int y, int* first, int* last)
{
    const int k = job.radius;
    const int s = job.step;
    int y1 = -k;
    if (job.panorama)
    {
        if (y - k < 0) y1 = -y;
    }
    else if (y + y1 < 0)
    {
        y1 += (-(y + y1) + s - 1) / s * s;
    }
    *first = y1;
    *last = y + k >= job.height - 1 ? job.height - 1 - y : k;
}

template <bool Inside, class Visit>
inline void MP_visitWindow(const MP_EdgeAwareJob& job, int x, int y, Visit&& visit)
{
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y + ky) * job.width;
        if (Inside)
        {
            for (int kx = -h; kx <= h; kx += s)
                visit(row + x + kx, kx, ky);
        }
        else if (job.panorama)
        {
            for (int kx = -h; kx <= h; kx += s)
                visit(row + job.wrap[x + kx], kx, ky);
        }
        else
        {
            int x1 = -h;
            if (x + x1 < 0) x1 += (-(x + x1) + s - 1) / s * s;
            const int x2 = x + h >= job.width - 1 ? job.width - 1 - x : h;
            for (int kx = x1; kx <= x2; kx += s)
                visit(row + x + kx, kx, ky);
        }
    }
}

// ---- Window sums ----------------------------------------------------------------------------------

struct MP_WindowSums
{
    float weight = 0.0f; // sum of w
    float r = 0.0f;      // sums of w x the neighbour's 16-bit samples
    float g = 0.0f;
    float b = 0.0f;
    float extra = 0.0f; // sum of w x the difference power (with Power)
};

// Over the window of (x, y): w = spatial weight x range(Ln); sums of w, of w times
// each of the neighbour's samples and of w x extra(Ln).
template <bool Inside, class Range, class Extra>
inline MP_WindowSums MP_windowSums(const MP_EdgeAwareJob& job, int x, int y, Range&& range, Extra&& extra)
{
    MP_WindowSums a;
    MP_visitWindow<Inside>(job, x, y,
                           [&](std::ptrdiff_t n, int kx, int ky)
                           {
                               const int ln = job.plane[n];
                               const float w = job.radial->at(kx, ky) * range(ln);
                               const std::uint16_t* px = job.source + 3 * n;
                               a.weight += w;
                               a.r += w * px[0];
                               a.g += w * px[1];
                               a.b += w * px[2];
                               a.extra += w * extra(ln);
                           });
    return a;
}

// Range weight job.range[Ln - Lc]; with Power the extra sum holds w x job.rangePower[Ln - Lc].
template <bool Inside, bool Power>
inline MP_WindowSums MP_symmetricSums(const MP_EdgeAwareJob& job, int x, int y, int lc)
{
    const float* range = job.range;
    const float* power = job.rangePower;
    return MP_windowSums<Inside>(
        job, x, y, [range, lc](int ln) { return range[ln - lc]; },
        [power, lc](int ln) { return Power ? power[ln - lc] : 0.0f; });
}

// The weighted mean (sums x scale / weight) held back toward c0 by j: mean (1 - j) + c0 j.
inline MP_float3 MP_meanHeldBack(const MP_WindowSums& a, MP_float3 c0, float j, float scale)
{
    const float z = (1.0f / a.weight) * scale * (1.0f - j);
    return {a.r * z + c0.r * j, a.g * z + c0.g * j, a.b * z + c0.b * j};
}

// a x ta + b x tb per channel.
inline MP_float3 MP_mixed(MP_float3 a, float ta, MP_float3 b, float tb)
{
    return {a.r * ta + b.r * tb, a.g * ta + b.g * tb, a.b * ta + b.b * tb};
}

// ---- Band routine forms ----------------------------------------------------------------------
// A kernel K provides
//   template <bool Inside> static void plainPixel(const MP_EdgeAwareJob&, int x, int y);
//     the plain variant: writes job.result at (x, y);
//   static MP_float3 blendPixel(const MP_EdgeAwareJob&, int x, int y, MP_float3 c0);
//     the 0..1 result with its masking mix, before the layer effect;
// and may provide
//   static void insideRun(const MP_EdgeAwareJob&, int x0, int x1, int y);
//     the plain pixels x0 .. x1 - 1 of row y, whose windows stay inside the image, in one go;
//   static void clippedRun(const MP_EdgeAwareJob&, int x0, int x1, int y);
//     the same for pixels whose windows may leave the image at the sides.
// Both forms cover rows [y0, y1) and columns [x0, x1) of the band.

// Plain variant: each row in three column ranges, the middle one without clipping or wrapping.
template <class K> void MP_edgeAwareRows(const MP_MT_BandArgs& args)
{
    const MP_EdgeAwareJob& job = MP_edgeAwareJobOf(args);
    const int c = job.reach;
    const int e = std::max(job.width - c - 1, c);
    const int a = std::min(c, job.width);
    for (int y = args.y0; y < args.y1; ++y)
    {
        auto clipped = [&job, y](int x0, int x1)
        {
            if constexpr (requires { K::clippedRun(job, x0, x1, y); })
                K::clippedRun(job, x0, x1, y);
            else
                for (int x = x0; x < x1; ++x)
                    K::template plainPixel<false>(job, x, y);
        };
        clipped(args.x0, std::min(args.x1, a));
        const int x0 = std::max(args.x0, c), x1 = std::min(args.x1, e);
        if constexpr (requires { K::insideRun(job, x0, x1, y); })
            K::insideRun(job, x0, x1, y);
        else
            for (int x = x0; x < x1; ++x)
                K::template plainPixel<true>(job, x, y);
        clipped(std::max(args.x0, e), args.x1);
    }
}

// Blend variant: geometry gate, kernel result, layer effect, geometry opacity.
template <class K> void MP_edgeAwareRowsBlend(const MP_MT_BandArgs& args)
{
    const MP_EdgeAwareJob& job = MP_edgeAwareJobOf(args);
    const MP_Params* p = job.params;
    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x = args.x0; x < args.x1; ++x)
        {
            const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
            const MP_float3 c0 = MP_pixelToUnit(job.source + 3 * i);
            float g = 1.0f;
            if (p->geometry_needed != 0)
            {
                g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, p);
                if (g <= 0.0f)
                {
                    MP_storeUnitPixel(job.result + 3 * i, c0);
                    continue;
                }
            }
            MP_storeUnitPixel(job.result + 3 * i, MP_finishBlendPixel(c0, K::blendPixel(job, x, y, c0),
                                                                      job.layerType, job.opacity, g));
        }
    }
}

// ---- The driver ------------------------------------------------------------------------------------

struct MP_EdgeAwarePasses
{
    MP_MT_BandFunc lut = nullptr;   // the kernel's tables
    MP_MT_BandFunc plain = nullptr; // pixel routines
    MP_MT_BandFunc blend = nullptr;
    // The pixel routines walk the window: fill it, the radial table and, in
    // panorama mode, the column wrap.
    bool window = true;
    // The result goes straight to the destination and the plane lives in the
    // scratch buffer (each pixel reads only its own source position).
    bool direct = false;
    // The same when the destination lies apart from the source (each pixel reads the
    // source only); a destination that overlaps it gets the result by a copy.
    bool directWhenApart = false;
    // The window reads the destination (its plane and its pixels); the source is the reference.
    bool windowOnDestination = false;
    // Pixel pass in column tiles of row blocks instead of row bands.
    bool columnTiles = false;
    // A pass of its own for the plain variant: true when it computed every pixel,
    // false (nothing written) to have the pass above run instead.
    bool (*plainPass)(const MP_EdgeAwareJob& job) = nullptr;
    // The tables include a curve table of the run (job.curve).
    bool curve = false;
    // Progress after every progressEvery-th block.
    int progressEvery = 1;
    // Above 0: the run's luminance-difference weights 1 / (d + rangeEpsilon) (job.range),
    // with rangePower also their power curve of exponent job.exponent (job.rangePower).
    float rangeEpsilon = 0.0f;
    bool rangePower = false;
};

// The radius of a slider: trunc(r0 x size x previewscalingfactor x unit_kernel_multiplier),
// limited to 0..500 (the tables cover offsets up to 500).
int MP_edgeAwareRadius(float r0, float size, const MP_Params* params);

// Runs a kernel: fills the window of job.radius and job.step (radius cut to 500)
// from params->lx, gets the buffers and weight tables, prepares geometry row
// job.geometryRow, builds the plane and the kernel tables, runs the pixel pass (blend
// variant for geometry sets, a layer type above 0 or an opacity below 1) and copies
// the result. Every buffer, the panorama column table included, is had before the
// first pass: MP_OUTOFMEMORY leaves the destination untouched. While the engine
// abort flag is set no pass runs and nothing is copied; an abort during a direct run
// leaves part of the result in the destination.
[[nodiscard]] int MP_runEdgeAwareKernel(const MP_EdgeAwarePasses& passes, MP_EdgeAwareJob& job, int width,
                                        int height, const std::uint16_t* source, std::uint16_t* destination,
                                        MP_Params* params);
