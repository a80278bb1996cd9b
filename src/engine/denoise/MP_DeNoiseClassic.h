#pragma once
// What the classic denoise kernels share (3 x 3 average, median, gap fill,
// erosion, dilation, Doppler, artefact removal and dithering): pixel conversions,
// the 3 x 3 window with clamped or wrapped columns, the exact median of nine, the
// batch runner with the kernels' progress interval, the masking-table pass and the
// final blend of a result over the unprocessed image.

#include "engine/MP_Blend.h"
#include "engine/MP_Math.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"

#include <cstddef>
#include <cstdint>

struct MP_Params;

// Samples per pixel of the engine's RGB16 images. Work buffers are sized by this
// pixel, whatever byte count a caller passes, so they always hold what is written.
constexpr int MP_RGB16_SAMPLES = 3;
constexpr std::size_t MP_RGB16_PIXEL_BYTES = MP_RGB16_SAMPLES * sizeof(std::uint16_t);

inline std::size_t MP_imageSamples(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * MP_RGB16_SAMPLES;
}

// 1 / 65535 in single precision, as the kernels scale samples to 0..1.
constexpr float MP_UNIT_16 = 1.0f / 65535.0f;

inline MP_float3 MP_unitPixel(const std::uint16_t* px)
{
    return {px[0] * MP_UNIT_16, px[1] * MP_UNIT_16, px[2] * MP_UNIT_16};
}

// trunc(v) as a sample; values outside 0..65535 (controls beyond their range) are
// held at the ends rather than wrapped, and a value that is not a number gives 0.
inline std::uint16_t MP_sample16(float v)
{
    return static_cast<std::uint16_t>(!(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : static_cast<int>(v)));
}

// trunc(v x 65535) per channel.
inline void MP_storeUnitPixel(std::uint16_t* px, MP_float3 v)
{
    px[0] = MP_sample16(v.r * 65535.0f);
    px[1] = MP_sample16(v.g * 65535.0f);
    px[2] = MP_sample16(v.b * 65535.0f);
}

inline void MP_copyPixel(std::uint16_t* to, const std::uint16_t* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// Table index of a value 0..65535 computed in int: kept inside the 65,536 entries.
inline int MP_lutIndexInt(int v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// Luminance of a pixel in 14-bit fixed point, (wr R + wg G + wb B) >> 14, with the
// weights trunc(lumr x scale) ... of the block (the kernels use 16383 or 16384).
struct MP_FixedLuminance
{
    std::int64_t r, g, b;
    MP_FixedLuminance(const MP_Params* p, float scale);
    int of(const std::uint16_t* px) const
    {
        return static_cast<int>((r * px[0] + g * px[1] + b * px[2]) >> 14);
    }
    // The weighted sum of channel sums, before the shift.
    std::int64_t ofSums(std::int64_t sr, std::int64_t sg, std::int64_t sb) const
    {
        return r * sr + g * sg + b * sb;
    }
};

// (1 - a) x base + a x effect per channel.
inline MP_float3 MP_mixPixel(MP_float3 base, MP_float3 effect, float a)
{
    const float b = 1.0f - a;
    return {b * base.r + a * effect.r, b * base.g + a * effect.g, b * base.b + a * effect.b};
}

// The end of a pixel in a blend variant: the layer blend of the result over the
// unprocessed pixel c0 (clamped to 0..1), faded by the geometry opacity g.
inline MP_float3 MP_finishBlendPixel(MP_float3 c0, MP_float3 res, int layerType, float opacity, float g)
{
    res = MP_calcLayerMethodOpacity(c0, res, layerType, opacity);
    if (g < 1.0f) res = MP_calcGeometryMethodBlend(c0, res, g);
    return res;
}

// The geometry opacity of pixel (x, y) for the parameter row `row` (1 when geometry
// is false). At 0 or below the pixel keeps its value: centre is copied to out.
inline float MP_geometryGate(bool geometry, int x, int y, int width, int height, int row,
                             const MP_Params* params, const std::uint16_t* centre, std::uint16_t* out)
{
    if (!geometry) return 1.0f;
    const float g = MP_calcGeometryMethodOpacity(x, y, width, height, row, params);
    if (g <= 0.0f) MP_copyPixel(out, centre);
    return g;
}

// Whether a kernel needs its blend variant: a layer type, a reduced opacity or
// active geometry sets.
bool MP_needsLayerBlend(int layerType, float opacity, const MP_Params* params);

// Exact median of nine samples: the three triples are sorted, then the median is
// the middle of (largest minimum, middle of the middles, smallest maximum).
inline std::uint16_t MP_median9(std::uint16_t a0, std::uint16_t a1, std::uint16_t a2, std::uint16_t a3,
                                std::uint16_t a4, std::uint16_t a5, std::uint16_t a6, std::uint16_t a7,
                                std::uint16_t a8)
{
    auto order = [](std::uint16_t& a, std::uint16_t& b)
    {
        const std::uint16_t lo = a < b ? a : b;
        b = a < b ? b : a;
        a = lo;
    };
    order(a0, a1), order(a1, a2), order(a0, a1);
    order(a3, a4), order(a4, a5), order(a3, a4);
    order(a6, a7), order(a7, a8), order(a6, a7);
    const std::uint16_t lo = a0 > a3 ? (a0 > a6 ? a0 : a6) : (a3 > a6 ? a3 : a6);
    const std::uint16_t hi = a2 < a5 ? (a2 < a8 ? a2 : a8) : (a5 < a8 ? a5 : a8);
    order(a1, a4), order(a4, a7), order(a1, a4);
    std::uint16_t m = a4, l = lo, h = hi;
    order(l, m), order(m, h), order(l, m);
    return m;
}

// ---- 3 x 3 window ---------------------------------------------------------------
// Column table of windows that reach `margin` columns beyond the image: entry i
// holds the image column of x = i - margin, clamped to 0..width - 1 or, with wrap,
// taken modulo width. A driver builds it before its first band; false when the
// table cannot be allocated.
bool MP_buildColumnTable(MP_WorkBuffer<int>& table, int width, int margin, bool wrap);
// The wrap-around table of the 3 x 3 windows (margin 1), built only in panorama
// mode (the block's panoramamode): the table stays empty otherwise. False when it
// cannot be allocated.
bool MP_buildWrapColumns(MP_WorkBuffer<int>& table, int width, const MP_Params* params);

struct MP_Columns3
{
    int left, centre, right;
};

// Columns x - 1, x, x + 1: clamped to the image, or taken from the wrap table.
template <bool Wrap>
inline MP_Columns3 MP_columns3(int x, [[maybe_unused]] int width, [[maybe_unused]] const int* wrap)
{
    if constexpr (Wrap)
        return {wrap[x], x, wrap[x + 2]};
    else
        return {x > 0 ? x - 1 : 0, x, x + 1 < width ? x + 1 : width - 1};
}

// Calls fn(x, y, n) for every pixel of rows [y0, y1), n holding the pixel indices
// of the 3 x 3 window row by row (n[4] is the pixel). Rows y - 1 and y + 1 are
// clamped to the image, so an edge row counts twice.
// The same for the columns [x0, x1) only.
template <bool Wrap, class Fn>
void MP_forEachWindow3Columns(int width, int height, int y0, int y1, int x0, int x1, const int* wrap, Fn&& fn)
{
    for (int y = y0; y < y1; ++y)
    {
        const std::ptrdiff_t rows[3] = {
            static_cast<std::ptrdiff_t>(y > 0 ? y - 1 : 0) * width, static_cast<std::ptrdiff_t>(y) * width,
            static_cast<std::ptrdiff_t>(y + 1 < height ? y + 1 : height - 1) * width};
        for (int x = x0; x < x1; ++x)
        {
            const MP_Columns3 c = MP_columns3<Wrap>(x, width, wrap);
            const std::ptrdiff_t n[9] = {rows[0] + c.left, rows[0] + c.centre, rows[0] + c.right,
                                         rows[1] + c.left, rows[1] + c.centre, rows[1] + c.right,
                                         rows[2] + c.left, rows[2] + c.centre, rows[2] + c.right};
            fn(x, y, n);
        }
    }
}
template <bool Wrap, class Fn>
void MP_forEachWindow3(int width, int height, int y0, int y1, const int* wrap, Fn&& fn)
{
    MP_forEachWindow3Columns<Wrap>(width, height, y0, y1, 0, width, wrap, fn);
}

// Median of nine of channel ch over the window n of image.
inline std::uint16_t MP_windowMedian(const std::uint16_t* image, const std::ptrdiff_t (&n)[9], int ch)
{
    return MP_median9(image[n[0] * 3 + ch], image[n[1] * 3 + ch], image[n[2] * 3 + ch], image[n[3] * 3 + ch],
                      image[n[4] * 3 + ch], image[n[5] * 3 + ch], image[n[6] * 3 + ch], image[n[7] * 3 + ch],
                      image[n[8] * 3 + ch]);
}

// The end of a driver whose result is in `processed`: the final blend over the
// unprocessed source into the destination when the layer row or the geometry sets
// ask for it, else a copy; nothing while the passes are held back.
int MP_finishResult(const std::uint16_t* source, const std::uint16_t* processed, std::uint16_t* destination,
                    int width, int height, int layerType, float opacity, int geometryRow, MP_Params* params);

// ---- Passes ----------------------------------------------------------------------
// The batch form over [0, height): waits after every batch and, when progressEvery
// is above 0, reports span x y1 / height of the driver's progress after the batches
// whose index is a multiple of it.
void MP_runClassicBatches(MP_MT_BandFunc fn, MP_MT_BandArgs args, int height, int progressEvery,
                          float span = 1.0f);

// Table pass of the "Maskierung" curve of parameter row `row` into the run's table
// (MP_CURVE_TABLE_SIZE entries).
void MP_buildClassicMaskingTable(MP_Params* params, int row, float* table);

// Job of the final blend: the kernel's result over the unprocessed image, with the
// layer type and opacity of the kernel's blend row and the geometry sets of its
// geometry row, into the destination.
struct MP_ResultBlendJob
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;    // the unprocessed image
    const std::uint16_t* processed = nullptr; // the kernel's result
    std::uint16_t* destination = nullptr;
    int layerType = 0;
    float opacity = 1.0f;
    int geometryRow = 0;
};

// Band callback of the final blend (rows [y0, y1), job MP_ResultBlendJob). Pixels
// whose geometry opacity is 0 keep the unprocessed value.
void MP_blendResultRows(const MP_MT_BandArgs& args);

// True while the engine abort flag holds back band tasks: the passes have not run,
// so a driver leaves its destination as it is.
bool MP_passesAborted();

// The end of a driver that built its result in a work buffer: copies it to the
// destination unless the passes were held back, and returns MP_SUCCESS.
int MP_copyResultUnlessAborted(const std::uint16_t* result, std::uint16_t* destination, int width,
                               int height);
