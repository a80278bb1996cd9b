#pragma once
// What the blur, enhancement, relief, lens and tilt drivers share on top of the kernel
// frame: samples read as v / 65535 (so a sample that passes through unchanged comes back
// unchanged), the plain and the blending row callback of a per-pixel effect, the result
// image in the scratch buffer, and the distance of a pixel from a line.

#include "engine/MP_Blend.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"

#include <cstdint>
#include <cstring>

// A sample as v / 65535 (division, not a multiplication by the reciprocal: the way back
// trunc(f x 65535) then gives v again).
inline float MP_effectSample(std::uint16_t v)
{
    return static_cast<float>(v) / 65535.0f;
}

inline MP_float3 MP_effectReadPixel(const std::uint16_t* pixel)
{
    return {MP_effectSample(pixel[0]), MP_effectSample(pixel[1]), MP_effectSample(pixel[2])};
}

inline std::int64_t MP_effectAt(const MP_MT_BandJob& job, int x, int y)
{
    return (std::int64_t(y) * job.width + x) * 3;
}

// A per-pixel effect K: K::Job derives from MP_MT_BandJob, K::geometryRow is its geometry
// row (the layer row is the one before it), and K::effect(job, params, x, y, colour) gives
// the effect colour of pixel (x, y) (0..1, not clamped) from its source colour. A K that names
// a type K::Band gets one of its own for each band, handed to K::effect as a last argument: what
// the band keeps from pixel to pixel, such as sums made for a run of pixels at once.
template <class K> auto MP_effectBandState()
{
    if constexpr (requires { typename K::Band; })
        return typename K::Band{};
    else
        return 0;
}

template <class K, class B>
MP_float3 MP_effectOf(const typename K::Job& job, const MP_Params* params, int x, int y, MP_float3 c0,
                      B& band)
{
    if constexpr (requires { typename K::Band; })
        return K::effect(job, params, x, y, c0, band);
    else
        return K::effect(job, params, x, y, c0);
}

// Plain callback: the effect clamped to 0..1 and stored.
template <class K> void MP_effectRowsPlain(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    auto band = MP_effectBandState<K>();
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = MP_effectAt(job, x, y);
            MP_FrameWritePixel(
                job.destination + at,
                MP_effectOf<K>(job, args.params, x, y, MP_effectReadPixel(job.source + at), band));
        }
}

// Blending callback: the geometry opacity first (pixels it leaves out keep the source and
// their effect is not computed), then the layer method, then the geometry mix.
template <class K> void MP_effectRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    const MP_Params* params = args.params;
    auto band = MP_effectBandState<K>();
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = MP_effectAt(job, x, y);
            const MP_float3 c0 = MP_effectReadPixel(job.source + at);
            float opacity = 1.0f;
            if (params->geometry_needed != 0)
                opacity = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, K::geometryRow, params);
            MP_float3 out = c0;
            if (opacity > 0.0f)
            {
                out = MP_calcLayerMethodOpacity(c0, MP_effectOf<K>(job, params, x, y, c0, band),
                                                job.layerType, job.layerOpacity);
                if (opacity < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, opacity);
            }
            MP_FrameWritePixel(job.destination + at, out);
        }
}

// Runs K's row passes: the blending callback when the layer row or the geometry asks for
// it (or always, for kernels that only blend), otherwise the plain one.
template <class K>
void MP_effectRunRows(typename K::Job& job, MP_Params* params, int progressCadence, bool alwaysBlend = false)
{
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    const bool blend = alwaysBlend || MP_FrameBlendNeeded(job, params);
    MP_FrameRunRowPasses(blend ? &MP_effectRowsBlend<K> : &MP_effectRowsPlain<K>, args, job.height,
                         progressCadence);
}

// The stepped window of a radius slider (x 500 x preview scale x kernel multiplier):
// the radius at most 500, lowered to a multiple of the loop step (MP_calcLoopstep, whose
// divisor counts as 1 below 1), at least 1; the step at least 1.
struct MP_EffectWindow
{
    int radius = 1;
    int step = 1;
};

inline MP_EffectWindow MP_effectSliderWindow(float slider, const MP_Params* params)
{
    int radius = MP_FrameSliderRadius(slider, params);
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params);
    MP_EffectWindow w;
    w.radius = radius < 1 ? 1 : (radius > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : radius);
    w.step = step < 1 ? 1 : step;
    return w;
}

// The image's byte size (three 16-bit samples a pixel).
inline std::uint64_t MP_effectImageBytes(int width, int height)
{
    return std::uint64_t(width) * std::uint64_t(height) * 6;
}

// Copies a result built elsewhere into the destination.
inline void MP_effectCopyImage(std::uint16_t* destination, const std::uint16_t* result, int width, int height)
{
    if (destination != result) std::memmove(destination, result, MP_effectImageBytes(width, height));
}

// ---- Tilt line ----------------------------------------------------------------------------
// The line through P1 and P2 (fractions of width and height): the perpendicular distance of
// u = (x / width, y / height) from it, in the same fractions. Two equal points give the
// distance from P1.
struct MP_EffectLine
{
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, n = 0.001f;

    static MP_EffectLine fromRow(const float* row)
    {
        MP_EffectLine l;
        l.x1 = row[0];
        l.y1 = row[1];
        l.dx = row[2] - row[0];
        l.dy = row[3] - row[1];
        const float n = l.dx * l.dx + l.dy * l.dy;
        l.n = n > 0.0f ? n : 0.001f;
        return l;
    }

    float distance(int x, int y, int width, int height) const
    {
        const float ux = static_cast<float>(x) / static_cast<float>(width) - x1;
        const float uy = static_cast<float>(y) / static_cast<float>(height) - y1;
        const float lambda = (ux * dx + uy * dy) / n;
        const float px = ux - lambda * dx, py = uy - lambda * dy;
        return MP_sqrt(px * px + py * py);
    }
};
