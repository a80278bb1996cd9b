#pragma once
// What every art, paint, structure and nature driver shares: the common part of the
// job record, the layer row, the row passes with their progress reports and the
// per-pixel layer and geometry blend.
//
// A driver takes its rows from its descriptor, fills its job record (a local of the
// run, which the band callbacks read through args.job), prepares its geometry row and
// runs its row passes with the blending or the plain band callback.

#include "engine/MP_Blend.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Params.h"
#include "engine/MP_Tasks.h"

#include <cstdint>

// The fields every driver's job record starts with; each driver derives its own record
// with its derived settings. Band callbacks only read it.
struct MP_MT_BandJob
{
    int width = 0;
    int height = 0;
    float layerOpacity = 1.0f; // 0..1
    int layerType = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    std::uint16_t* effect = nullptr; // a computed image blended over the source in a last pass
};

// Fills the common fields: the size, the images and the kernel's layer row (type
// truncated, opacity in percent x 0.01).
void MP_FrameBeginJob(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, const MP_Params* params, SKernelRows rows);

// The blending callback is needed for a layer type above 0, an opacity below 1 or an
// active geometry set (after MP_prepareGeometrySets).
bool MP_FrameBlendNeeded(const MP_MT_BandJob& job, const MP_Params* params);

// Row passes: about 64 rows per thread and pass, MP_thread_count x MP_jobs_per_thread
// bands per pass, every row exactly once. After each pass the driver's thread waits for
// its bands and reports the rows done as its progress when the pass index is a multiple
// of progressCadence (1, 4 or 8). args is copied per band with its rows set.
void MP_FrameRunRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int progressCadence);

// A 16-bit sample as it enters float code, and back (truncated).
inline float MP_FrameSampleToFloat(std::uint16_t v)
{
    return static_cast<float>(v) * (1.0f / 65535.0f);
}

inline MP_float3 MP_FrameReadPixel(const std::uint16_t* pixel)
{
    return {MP_FrameSampleToFloat(pixel[0]), MP_FrameSampleToFloat(pixel[1]),
            MP_FrameSampleToFloat(pixel[2])};
}

inline void MP_FrameWritePixel(std::uint16_t* pixel, MP_float3 c)
{
    pixel[0] = static_cast<std::uint16_t>(c.r * 65535.0f);
    pixel[1] = static_cast<std::uint16_t>(c.g * 65535.0f);
    pixel[2] = static_cast<std::uint16_t>(c.b * 65535.0f);
}

// The blending callback's pixel (x, y): the effect colour from effect(color0) is laid
// over the source colour with the layer method and the opacity of the geometry sets of
// geometryRow. Pixels the geometry leaves out get the source colour, and their effect is
// not computed.
template <class Effect>
inline void MP_FrameBlendPixel(const MP_MT_BandJob& job, const MP_Params* params, int geometryRow, int x,
                               int y, Effect&& effect)
{
    const std::int64_t at = (std::int64_t(y) * job.width + x) * 3;
    const MP_float3 color0 = MP_FrameReadPixel(job.source + at);
    float opacity = 1.0f;
    if (params->geometry_needed != 0)
        opacity = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, geometryRow, params);
    MP_float3 colore = color0;
    if (opacity > 0.0f)
    {
        colore = MP_calcLayerMethodOpacity(color0, effect(color0), job.layerType, job.layerOpacity);
        if (opacity < 1.0f) colore = MP_calcGeometryMethodBlend(color0, colore, opacity);
    }
    MP_FrameWritePixel(job.destination + at, colore);
}
