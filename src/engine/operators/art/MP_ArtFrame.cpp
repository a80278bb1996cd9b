/*
 * Provides the shared steps of the art kernels: the mirrored difference table, the 14-bit
 * luminance plane, and the finish of kernels that build an effect image first. MP_artFinishEffect
 * prepares the geometry sets and then calls MP_artFinishPrepared. That function starts a band job
 * to read the layer's blend mode and opacity, then either copies the effect or runs a blend in row
 * passes.
 */
#include "engine/operators/art/MP_ArtFrame.h"

#include "engine/MP_BandCallbacks.h"

#include <cmath>

void MP_artFillDifferenceTable(float* table, float exponent)
{
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                // Each i fills both d = +i and d = -i, so a difference and its negation read the
                // same value. For example, exponent 2 and i = 32768 give about 0.25.
                const float v = std::pow(static_cast<float>(i) / 65535.0f, exponent);
                table[MP_ART_DIFF_CENTRE + i] = v;
                table[MP_ART_DIFF_CENTRE - i] = v;
            }
        });
}

void MP_artLumPlane16(const std::uint16_t* source, std::uint16_t* plane, int width, int height,
                      const MP_Params* params)
{
    const SArtLumWeights weights(params);
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 // The row bounds are computed in int64 so that y * width cannot
                                 // overflow int.
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                     plane[i] = static_cast<std::uint16_t>(weights.of(source + i * 3));
                             });
}

void MP_artFinishEffect(const std::uint16_t* source, const std::uint16_t* effect, std::uint16_t* destination,
                        int width, int height, MP_Params* params, SKernelRows rows, int progressCadence)
{
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    MP_artFinishPrepared(source, effect, destination, width, height, params, rows, progressCadence);
}

void MP_artFinishPrepared(const std::uint16_t* source, const std::uint16_t* effect, std::uint16_t* destination,
                          int width, int height, MP_Params* params, SKernelRows rows, int progressCadence)
{
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, rows);
    // When nothing asks for a blend, the effect is the result as it stands. MP_artCopyResult skips
    // the copy if the effect already is the destination.
    if (!MP_FrameBlendNeeded(layer, params))
    {
        MP_artCopyResult(destination, effect, width, height);
        return;
    }
    MP_BandCallbackJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = source;
    blend.result = effect;
    blend.destination = destination;
    // The mode and opacity come from the layer filled in by MP_FrameBeginJob, so that call must
    // come first.
    blend.blendMode = layer.layerType;
    blend.opacity = layer.layerOpacity;
    blend.geometryRow = rows.geometry;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &blend;
    MP_FrameRunRowPasses(MP_MT_finalBlendPass, args, height, progressCadence);
}
