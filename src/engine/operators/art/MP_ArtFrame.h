#pragma once
// What the art and paint drivers share on top of the kernel frame: a per-pixel kernel K with
// a plain form (its own integer arithmetic and clamping, written straight to the output) and
// an effect colour for the blending form (layer method, then the geometry mix of its row).
//
// K::Job derives from MP_MT_BandJob (its destination is where the passes write: the
// destination image or a scratch image); K::geometryRow is the kernel's geometry row;
// K::plain(job, params, x, y, out) writes pixel (x, y) of job.destination; K::effect(job,
// params, x, y, c0) gives the effect colour (0..1, not clamped) of the source colour c0.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Params.h"

#include <cstdint>
#include <cstring>

inline std::int64_t MP_artAt(const MP_MT_BandJob& job, int x, int y)
{
    return (std::int64_t(y) * job.width + x) * 3;
}

template <class K> void MP_artRowsPlain(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            K::plain(job, args.params, x, y, job.destination + MP_artAt(job, x, y));
}

template <class K> void MP_artRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel(job, args.params, K::geometryRow, x, y,
                               [&](MP_float3 c0) { return K::effect(job, args.params, x, y, c0); });
}

// K's row passes with progress after every progressCadence-th pass: the blending form when the
// layer row or the geometry asks for it, else the plain one.
template <class K> void MP_artRunRows(typename K::Job& job, MP_Params* params, int progressCadence = 1)
{
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &MP_artRowsBlend<K> : &MP_artRowsPlain<K>, args,
                         job.height, progressCadence);
}

// A float 0..1 from a sample, and the luminance of a colour with the block's weights.
inline float MP_artSample(std::uint16_t v)
{
    // A division: trunc(f x 65535) then gives v back.
    return static_cast<float>(v) / 65535.0f;
}

inline float MP_artLum(const MP_Params* p, MP_float3 c)
{
    return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
}

// The 14-bit fixed-point luminance of a pixel, (lr R + lg G + lb B) >> 14 with the block's
// weights x 16384 truncated, at most 65535.
struct SArtLumWeights
{
    std::int64_t r, g, b;
    explicit SArtLumWeights(const MP_Params* p)
        : r(static_cast<std::int64_t>(p->lumr * 16384.0f)), g(static_cast<std::int64_t>(p->lumg * 16384.0f)),
          b(static_cast<std::int64_t>(p->lumb * 16384.0f))
    {
    }
    int of(const std::uint16_t* px) const
    {
        const std::int64_t v = (r * px[0] + g * px[1] + b * px[2]) >> 14;
        return v > 65535 ? 65535 : (v < 0 ? 0 : static_cast<int>(v));
    }
};

// The image's byte size, and a copy of a result built in a scratch image.
inline std::uint64_t MP_artImageBytes(int width, int height)
{
    return std::uint64_t(width) * std::uint64_t(height) * 6;
}

inline void MP_artCopyResult(std::uint16_t* destination, const std::uint16_t* result, int width, int height)
{
    if (destination != result) std::memmove(destination, result, MP_artImageBytes(width, height));
}

// The radius of a slider row: trunc(value x scale x preview x multiplier), at least `least`,
// at most MP_MAX_KERNEL_HEIGHT (the reach of the offset and shape tables).
inline int MP_artRadius(float value, float scale, const MP_Params* p, int least = 1)
{
    const float r = value * scale * p->previewscalingfactor * p->unit_kernel_multiplier;
    int k = r > 0.0f ? (r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(r)) : 0;
    return k < least ? least : k;
}

// The column half width of footprint row dy of the block's kernel shape, within 0..500.
inline int MP_artHalfWidth(const MP_Params* p, int dy)
{
    const int L = p->lx[MP_MAX_KERNEL_HEIGHT + dy];
    return L < 0 ? 0 : (L > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : L);
}

// The first offset of a footprint that starts at -reach and is cut where pos + offset < 0:
// raised on the step grid from -reach (aligned), or straight to -pos.
inline int MP_artFirstOffset(int pos, int reach, int step, bool aligned)
{
    if (pos - reach >= 0) return -reach;
    return aligned ? -reach + ((reach - pos + step - 1) / step) * step : -pos;
}

// The columns of one footprint row of half width L around x, every step-th offset: cut at the
// image (the first raised on the grid when aligned), or in panorama mode all offsets -L..L read
// through the panorama table. visit(column).
template <class Visit>
inline void MP_artVisitColumns(int x, int width, int L, int step, bool aligned, const CFramePanoramaColumns& columns,
                               Visit&& visit)
{
    if (columns.panorama())
    {
        for (int dx = -L; dx <= L; dx += step)
            visit(columns(x + dx));
        return;
    }
    const int dx1 = L < width - 1 - x ? L : width - 1 - x;
    for (int dx = MP_artFirstOffset(x, L, step, aligned); dx <= dx1; dx += step)
        visit(x + dx);
}

// The difference table of the line kernels: entry d + MP_ART_DIFF_CENTRE holds
// (|d| / 65535)^exponent for a difference d = -65535..65535 of two 16-bit luminances; filled in
// a table pass.
inline constexpr int MP_ART_DIFF_CENTRE = 65535;
inline constexpr int MP_ART_DIFF_SIZE = 2 * MP_ART_DIFF_CENTRE + 1;
void MP_artFillDifferenceTable(float* table, float exponent);

// The 14-bit luminance plane of the source (SArtLumWeights), in a plane pass.
void MP_artLumPlane16(const std::uint16_t* source, std::uint16_t* plane, int width, int height,
                      const MP_Params* params);

// The last step of a kernel that computes its effect image first: the geometry of rows.geometry
// prepared, then the final blend pass of the effect over the source into the destination when
// the layer row or the geometry asks for it (progress by progressCadence), else a copy of the
// effect.
void MP_artFinishEffect(const std::uint16_t* source, const std::uint16_t* effect, std::uint16_t* destination,
                        int width, int height, MP_Params* params, SKernelRows rows, int progressCadence);
