#pragma once
// What the tone, light, colour and automatic-correction drivers share on top of the kernel
// frame: table passes and row passes run through callables that live on the driver's stack
// (so a driver may call another driver of the family in the middle of its work), the plain
// or blending pass of a per-pixel kernel, the luminance and guide weights of a pixel, the
// progress slices of a composite and the composite's last step (its work image laid over
// the source by its own layer and geometry rows).

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Params.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cstdint>

// The family reads a sample as v x 65537 / 2^32 (MP_SAMPLE_FAST_SCALE).
inline float MP_toneUnit(std::uint16_t v)
{
    return MP_FrameSampleToFloat<EFrameSamples::Fast>(v);
}

inline MP_float3 MP_toneUnitPixel(const std::uint16_t* p)
{
    return MP_FrameReadPixel<EFrameSamples::Fast>(p);
}

// A table index from a value in sample units (trunc, kept inside 0..65535).
inline int MP_toneIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    return v >= 65535.0f ? 65535 : static_cast<int>(v);
}

// A table index from a value in 0..1: trunc(v x 65535), kept inside the table.
inline int MP_toneUnitIndex(float v)
{
    return MP_toneIndex(v * 65535.0f);
}

// A sample from a value in sample units: trunc of the value clamped to 0..65535.
inline std::uint16_t MP_toneStore(float v)
{
    if (!(v > 0.0f)) return 0;
    return v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v);
}

// The guide pixel's weights g / 32767 (the factor of the tone family).
inline constexpr double MP_TONE_GUIDE_SCALE = 3.0518509447574615e-05;

// Layer and geometry rows of a kernel; the blend of a pixel is the frame's.
struct STonePass
{
    MP_MT_BandJob job;
    int geometryRow = -1;
};

// Fills the frame part of a pass: images, size and the layer row (type and opacity).
inline STonePass MP_toneBeginPass(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  const MP_Params* params, int layerRow, int geometryRow)
{
    STonePass pass;
    MP_FrameBeginJobLayer(pass.job, width, height, source, destination, params, layerRow);
    pass.geometryRow = geometryRow;
    return pass;
}

// The 65,536 entries of a table in MP_thread_count slices, fn(first, end) for each.
template <class F> void MP_toneTablePass(F&& fn)
{
    MP_runTableBands(std::max(MP_thread_count, 1), fn);
}

// The rows of one pass in MP_thread_count x MP_jobs_per_thread bands, fn(y0, y1), no progress.
template <class F> void MP_toneSinglePass(int height, F&& fn)
{
    MP_runBands(height, MP_FrameBandCount(), fn);
}

// The frame's row passes of a per-pixel kernel. Without a blend, plain(source pixel,
// destination pixel, pixel index) writes each pixel; with one (layer type above 0, opacity
// below 1 or active geometry), effect(base, pixel index) gives the effect colour in 0..1
// (not clamped) laid over the base colour baseOf(source pixel in 0..1), which is also what
// a pixel the geometry leaves out receives.
template <class Base, class Plain, class Effect>
void MP_toneRunPixelsOver(const STonePass& pass, const MP_Params* params, int progressCadence, Base&& baseOf,
                          Plain&& plain, Effect&& effect)
{
    const MP_MT_BandJob& job = pass.job;
    if (MP_FrameBlendNeeded(job, params))
    {
        MP_FrameRunRowPassesWith(
            job.height, progressCadence,
            [&](int y0, int y1)
            {
                for (int y = y0; y < y1; ++y)
                    for (int x = 0; x < job.width; ++x)
                    {
                        const std::int64_t i = std::int64_t(y) * job.width + x;
                        const MP_float3 base = baseOf(MP_toneUnitPixel(job.source + i * 3));
                        float opacity = 1.0f;
                        if (params->geometry_needed != 0)
                            opacity = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, pass.geometryRow,
                                                                   params);
                        MP_float3 out = base;
                        if (opacity > 0.0f)
                        {
                            out = MP_calcLayerMethodOpacity(base, effect(base, i), job.layerType, job.layerOpacity);
                            if (opacity < 1.0f) out = MP_calcGeometryMethodBlend(base, out, opacity);
                        }
                        MP_FrameWritePixel(job.destination + i * 3, out);
                    }
            });
        return;
    }
    MP_FrameRunRowPassesWith(job.height, progressCadence,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * job.width;
                                 for (std::int64_t i = std::int64_t(y0) * job.width; i < end; ++i)
                                     plain(job.source + i * 3, job.destination + i * 3, i);
                             });
}

// The same over the source colour itself.
template <class Plain, class Effect>
void MP_toneRunPixels(const STonePass& pass, const MP_Params* params, int progressCadence, Plain&& plain,
                      Effect&& effect)
{
    MP_toneRunPixelsOver(
        pass, params, progressCadence, [](MP_float3 c) { return c; }, plain, effect);
}

// Luminance of a pixel in sample units with the block's weights, summed in double as
// lumg G + lumr R + lumb B and rounded to float.
inline float MP_toneLuminance(const std::uint16_t* p, const MP_Params* params)
{
    return static_cast<float>(double(params->lumg) * p[1] + double(params->lumr) * p[0] +
                              double(params->lumb) * p[2]);
}

// The same with the guide pixel's weights g / 32767.
inline float MP_toneGuideLuminance(const std::uint16_t* p, const std::uint16_t* g)
{
    return static_cast<float>(double(p[1]) * (g[1] * MP_TONE_GUIDE_SCALE) + double(p[0]) * (g[0] * MP_TONE_GUIDE_SCALE) +
                              double(p[2]) * (g[2] * MP_TONE_GUIDE_SCALE));
}

// A guide image (three weights a pixel) built from the source when the engine option
// flags ask for one. wanted: the kernel asks for the buffer; required: a missing buffer
// fails the kernel. ok() is false only when a required buffer is missing. panorama: the
// run's switch (its block's).
class CToneGuide
{
public:
    CToneGuide(int width, int height, const std::uint16_t* source, bool allocate, bool build, bool panorama);
    bool ok() const { return m_ok; }
    // The guide when it was built, else null.
    const std::uint16_t* get() const { return m_built ? m_buffer.get() : nullptr; }

private:
    MP_WorkBuffer<std::uint16_t> m_buffer;
    bool m_ok = true;
    bool m_built = false;
};

// ---- Progress of composites ----------------------------------------------------------------
// The dispatcher's progress target while a composite runs: the stage's span is cut into
// slices for the kernels it calls; the target is restored at the end.
class CToneProgress
{
public:
    CToneProgress();
    ~CToneProgress();
    CToneProgress(const CToneProgress&) = delete;
    CToneProgress& operator=(const CToneProgress&) = delete;

    // The called kernels' reports go to [from, to] of the composite's span.
    void slice(float from, float to);
    // The composite's own report: fraction of its span.
    void report(float fraction);

private:
    float m_base;
    float m_span;
};

// ---- Composite frame -------------------------------------------------------------------------
// The last step of a composite: prepares geometryRow of the caller's block, then lays the
// work image over the source by the layer row (layerRow) and the geometry, writing the
// destination; without a blend the work image is copied. work may be the destination.
void MP_toneCompositeFinish(int width, int height, const std::uint16_t* source, const std::uint16_t* work,
                            std::uint16_t* destination, MP_Params* params, int layerRow, int geometryRow);

// Clears rows [from, to] of a block.
void MP_toneClearRows(MP_Params& params, int from, int to);
// A layer row of type 0 at 100 %.
void MP_toneSetPlainLayer(MP_Params& params, int row);
// A chained kernel's own rows on a private block: its layer row plain, its geometry row cleared.
inline void MP_toneSetPlainRows(MP_Params& params, SKernelRows rows)
{
    MP_toneSetPlainLayer(params, rows.layer);
    MP_toneClearRows(params, rows.geometry, rows.geometry);
}
// A six-knot spline row from the knots (x, y).
void MP_toneSetSpline(MP_Params& params, int row, const float (&x)[6], const float (&y)[6]);

// Image bytes (three 16-bit samples a pixel).
inline std::uint64_t MP_toneImageSamples(int width, int height)
{
    return std::uint64_t(width) * std::uint64_t(height) * 3;
}
