// The glow overlays: light shapes placed freely, a light border and a light leak stretched over
// the image, each laid over the photograph sharp and then blurred.

#include "engine/operators/structure/MP_Structure.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>

namespace
{
// What light border and light leak share: the texture stretched k times over the image, the
// turn upright at 0, a glow that blurs and strengthens the second pass.
SGlowOverlayMember stretchedMember(int width, int height, const MP_Params* params, int base, int last)
{
    const float glow = params->p[4][0];
    SGlowOverlayMember m;
    m.slotBase = base;
    m.slotLast = last;
    m.turn = 0.5f - params->p[2][0];
    m.cx = float(width) * 0.5f;
    m.cy = float(height) * 0.5f;
    m.size = SGlowOverlayMember::Size::Stretch;
    m.stretch = 1.0f + 0.5f * params->p[1][0];
    m.sharpIntensity = params->p[3][0];
    m.curvePower = 1.0f + 1.2f * params->p[3][0];
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.3f * 0.5f * 3.0f * glow);
    m.blurPasses = 4;
    m.blurredIntensity = 3.0f * glow;
    m.blurredOpacity = 1.0f;
    m.hueTurns = params->p[5][0] - 0.5f;
    m.saturation = 2.0f * params->p[6][0] - 1.0f;
    return m;
}
} // namespace

int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    SGlowOverlayMember m;
    m.slotBase = 600;
    m.slotLast = 23;
    m.turn = 1.0f - params->p[2][0];
    m.cx = float(width) * params->p[6][0];
    m.cy = float(height) * params->p[6][1];
    m.size = SGlowOverlayMember::Size::Aspect;
    m.span = float(std::max(width, height)) * (0.01f + 2.49f * params->p[1][0]);
    m.sharpIntensity = params->p[3][0];
    m.curvePower = 1.0f + 1.2f * params->p[3][0];
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.48f);
    m.blurPasses = 3;
    m.blurredIntensity = params->p[3][0];
    m.blurredOpacity = params->p[8][1] * 0.01f;
    m.hueTurns = params->p[4][0] - 0.5f;
    m.saturation = 2.0f * params->p[5][0] - 1.0f;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return MP_structureGlowPipeline(width, height, source, destination, params,
                                    stretchedMember(width, height, params, 630, 23));
}

int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    SGlowOverlayMember m = stretchedMember(width, height, params, 680, 9);
    m.stretch = std::clamp(m.stretch, 1.0f, 1.5f);
    m.everyColumn = true;
    m.singlePass = true;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    SGlowOverlayMember m = stretchedMember(width, height, params, 930, 11);
    m.stretch = 1.0f + 0.999f * params->p[1][0];
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

// The light of a window thrown into the room: where no light falls the image is darkened by a
// power curve, under the light it is lifted toward white; a blurred copy of the light glows.
int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const float o = params->p[3][0], glow = params->p[4][0];
    SGlowOverlayMember m;
    m.slotBase = 790;
    m.slotLast = 9;
    m.turn = 0.5f - params->p[2][0];
    m.cx = float(width) * 0.5f;
    m.cy = float(height) * 0.5f;
    m.size = SGlowOverlayMember::Size::Stretch;
    m.stretch = 1.0f + params->p[1][0];
    m.sharpIntensity = o;
    m.curvePower = 1.0f + 1.2f * o;
    m.curve2Power = 1.0f + 0.8f * o;
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.3f * 0.5f * 0.25f * glow);
    m.blurPasses = 4;
    m.blurredIntensity = 0.25f * glow;
    m.blurredOpacity = 1.0f;
    m.maskingRow = 5;
    m.layerRow = 6;
    m.geometryRow = 7;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}
