// Structure light: coloured light from a 16-bit texture added to the photograph through the
// masking curve, then the result's black and white points set automatically.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/structure/MP_StructureFrame.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cstring>

namespace
{
using LightControls = MP_Controls::StructureLight;
// These row numbers go on as plain indices into params->p, so they are taken from the control
// descriptions and follow them if a row moves.
constexpr int kLightMaskingRow = LightControls::masking.row;
constexpr int kLightLayerRow = LightControls::layer.row;
constexpr int kLightGeometryRow = LightControls::geometry.row;
} // namespace

// Works in two stages: the light is added in a pixel pass, then the black and white point operator
// runs in place on the result. The parameter block is used up on the way: afterwards it holds the
// second stage's controls, so a caller that needs its own values must keep a copy.
int MP_calcPixelStructureLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = LightControls;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(110, controls[C::texture], 29), 6);
    if (!texture) return MP_OUTOFMEMORY;
    // The texture, the target and the table are all obtained before params or destination is
    // altered, so an out-of-memory return up to here leaves both as they were.
    CStructurePassTarget target(width, height);
    MP_CurveTable maskingTable;
    if (!target || !maskingTable) return MP_OUTOFMEMORY;
    float geometryAsGiven[MP_MAX_PARAMETERSETS];
    // Saved before MP_prepareGeometrySets gets the row, because the second stage needs the values
    // the caller passed in.
    std::memcpy(geometryAsGiven, params->p[kLightGeometryRow], sizeof geometryAsGiven);

    MP_prepareGeometrySets(width, height, kLightGeometryRow, params);
    const float* masking = MP_FrameMaskingTable(kLightMaskingRow, params, maskingTable);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, target.get(), params, kLightLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);

    const float k = controls[C::strength];
    // A hue control of 0.5 means no turn and 0.75 means 90 degrees; saturation runs from -1 to 1
    // for a control of 0 to 1.
    const float hue = 360.0f * (controls[C::hue] - 0.5f), saturation = 2.0f * controls[C::saturation] - 1.0f;
    const float ox = controls.at(C::position, 0), oy = controls.at(C::position, 1);
    const float tw = float(texture.width), th = float(texture.height);
    MP_structurePixelPass(job, params, kLightGeometryRow, blend,
                          [&](int x, int y, MP_float3 s)
                          {
                              const float M = masking[MP_structureMaskIndex(s, params)];
                              // Half the texture each way, from (1 - o) / 2 of it on.
                              const float tx = (float(x) * (0.5f / float(width)) + (1.0f - ox) * 0.5f) * tw;
                              // With oy = 0.5 the rows cover the texture from 0.25 to 0.75 of its
                              // height; a larger oy slides that window towards the texture's
                              // start.
                              const float ty = ((float(y) / float(height)) * 0.5f + (1.0f - oy) * 0.5f) * th;
                              MP_float3 t;
                              MP_sampleRGB16BilinearVec3(t, tx, ty, texture.width, texture.height,
                                                         texture.samples());
                              t = MP_structureShiftTexel(t, hue, saturation);
                              // The sum comes to sc + k * tc * M, capped at white: with sc = 0.6,
                              // tc = 0.5, k = 0.8 and M = 0.5 it is 0.8. Where M is 0 the
                              // photograph stays as it is.
                              const auto add = [&](float sc, float tc)
                              { return std::min(sc * (1.0f - M) + (sc + k * tc) * M, 1.0f); };
                              return MP_float3{add(s.r, t.r), add(s.g, t.g), add(s.b, t.b)};
                          });
    target.copyTo(destination);

    // The follow-up black and white points take their layer from row 0 and their geometry from
    // row 1: the whole block is rewritten for them.
    const float layerType = float(job.layerType), opacityPercent = job.layerOpacity * 100.0f;
    // The layer values come from the job and the geometry from the saved copy, so this wipe cannot
    // lose them.
    for (auto& row : params->p)
        std::fill(std::begin(row), std::end(row), 0.0f);
    using AB = MP_Controls::automaticbwpoint;
    MP_controlsOf(params)[AB::layer] = layerType;
    MP_controlsOf(params).at(AB::layer, 1) = opacityPercent;
    std::memcpy(MP_controlsOf(params).row(AB::geometry), geometryAsGiven, sizeof geometryAsGiven);
    // Measured on the lit image, so it has to follow copyTo and come before the operator that is
    // handed params.
    MP_GetLuminanceMinMax(float(width), float(height), destination, &params->lummin, &params->lummax);
    // If this stage fails, its status is returned with the lit image already in destination.
    if (const int status =
            MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, params);
        status != MP_SUCCESS)
        return status;
    return MP_SUCCESS;
}
