// The glow overlays: light shapes placed freely, a light border and a light leak stretched over
// the image, each laid over the photograph sharp and then blurred.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>

namespace
{
// What light border and light leak share: the texture stretched k times over the image, the
// turn upright at 0, a glow that blurs and strengthens the second pass.
template <class C>
SGlowOverlayMember stretchedMember(int width, int height, const MP_Params* params, int base, int last)
{
    // C decides which rows are read, so one body serves each controls struct that has these
    // control names.
    const auto controls = MP_controlsOf(params);
    const float glow = controls[C::glow];
    SGlowOverlayMember m;
    m.slotBase = base;
    // An offset from `base`, not a slot number: 630 and 23 reach slot 653. Base and offset have to
    // agree with the range of the kernel's texture slider.
    m.slotLast = last;
    m.texture = controls[C::texture];
    m.turn = 0.5f - controls[C::turn];
    m.cx = float(width) * 0.5f;
    m.cy = float(height) * 0.5f;
    m.size = SGlowOverlayMember::Size::Stretch;
    // Between 1 and 1.5 for a slider of 0..1, so the rectangle is at least as large as the image;
    // size 0.2 gives 1.1.
    m.stretch = 1.0f + 0.5f * controls[C::size];
    m.sharpIntensity = controls[C::intensity];
    m.curvePower = 1.0f + 1.2f * controls[C::intensity];
    // At full glow 0.45 of the shorter side, cut to whole pixels: 1000 pixels at glow 0.5 give
    // 225. At glow 0 both this size and the second pass's intensity are 0.
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.3f * 0.5f * 3.0f * glow);
    m.blurPasses = 4;
    m.blurredIntensity = 3.0f * glow;
    m.blurredOpacity = 1.0f;
    // Hue and saturation are neutral at the slider's middle: 0.5 gives 0 turns and 0 gain, while
    // the ends give half a turn either way and a gain of -1 or 1.
    m.hueTurns = controls[C::hue] - 0.5f;
    m.saturation = 2.0f * controls[C::saturation] - 1.0f;
    m.maskingRow = C::masking.row;
    m.layerRow = C::layer.row;
    m.geometryRow = C::geometry.row;
    return m;
}
} // namespace

int MP_calcPixelStructureGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    // Has to come before MP_controlsOf, since all the values below are read through params.
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::StructureGlow;
    const auto controls = MP_controlsOf(params);
    SGlowOverlayMember m;
    m.slotBase = 600;
    m.slotLast = 23;
    m.texture = controls[C::texture];
    // Counted down from 1 instead of 0.5, so upright is the slider's middle here: 1 - 0.5 = 0.5.
    m.turn = 1.0f - controls[C::turn];
    // The position holds fractions of width and height. Near an edge part of the rectangle lies
    // outside the image, and the scaler clamps it.
    m.cx = float(width) * controls.at(C::position, 0);
    m.cy = float(height) * controls.at(C::position, 1);
    m.size = SGlowOverlayMember::Size::Aspect;
    // From 0.01 to 2.5 times the longer side; size 0.5 gives 1.255, which is 5020 pixels for a
    // side of 4000.
    m.span = float(std::max(width, height)) * (0.01f + 2.49f * controls[C::size]);
    m.sharpIntensity = controls[C::intensity];
    m.curvePower = 1.0f + 1.2f * controls[C::intensity];
    // This kernel has no glow slider: the blur depends on the image size alone and the second pass
    // repeats the sharp pass's intensity.
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.48f);
    m.blurPasses = 3;
    m.blurredIntensity = controls[C::intensity];
    // The second pass takes the layer row's opacity, where the other glow overlays set 1.
    m.blurredOpacity = controls.opacity(C::layer);
    m.hueTurns = controls[C::hue] - 0.5f;
    m.saturation = 2.0f * controls[C::saturation] - 1.0f;
    m.maskingRow = C::masking.row;
    m.layerRow = C::layer.row;
    m.geometryRow = C::geometry.row;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

int MP_calcPixelLightBorder(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return MP_structureGlowPipeline(
        width, height, source, destination, params,
        stretchedMember<MP_Controls::LightBorder>(width, height, params, 630, 23));
}

int MP_calcPixelFaultExposure(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    SGlowOverlayMember m = stretchedMember<MP_Controls::FaultExposure>(width, height, params, 680, 9);
    // Holds the stretch to the range that slider values of 0..1 give, whatever value arrives.
    m.stretch = std::clamp(m.stretch, 1.0f, 1.5f);
    m.everyColumn = true;
    m.singlePass = true;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

int MP_calcPixelStructureLaser(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    SGlowOverlayMember m = stretchedMember<MP_Controls::StructureLaser>(width, height, params, 930, 11);
    // Replaces the shared stretch, so it has to follow stretchedMember: the range nearly doubles,
    // up to 1.999, and size 0.2 gives 1.1998.
    m.stretch = 1.0f + 0.999f * MP_controlsOf(params)[MP_Controls::StructureLaser::size];
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}

// The light of a window thrown into the room: where no light falls the image is darkened by a
// power curve, under the light it is lifted toward white; a blurred copy of the light glows.
int MP_calcPixelLightWindow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::LightWindow;
    const auto controls = MP_controlsOf(params);
    const float o = controls[C::intensity], glow = controls[C::glow];
    SGlowOverlayMember m;
    m.slotBase = 790;
    m.slotLast = 9;
    m.texture = controls[C::texture];
    m.turn = 0.5f - controls[C::turn];
    m.cx = float(width) * 0.5f;
    m.cy = float(height) * 0.5f;
    m.size = SGlowOverlayMember::Size::Stretch;
    m.stretch = 1.0f + controls[C::size];
    m.sharpIntensity = o;
    m.curvePower = 1.0f + 1.2f * o;
    // At least 1 for an intensity of 0 or more, so the pass with the second curve is chosen even
    // at intensity 0, where the curve is the identity. Intensity 0.6 gives 1.48.
    m.curve2Power = 1.0f + 0.8f * o;
    // A twelfth of the light border's blur: 1000 pixels at glow 0.5 give 18.75, cut to 18.
    m.blurSize = static_cast<int>(float(std::min(width, height)) * 0.3f * 0.5f * 0.25f * glow);
    m.blurPasses = 4;
    m.blurredIntensity = 0.25f * glow;
    m.blurredOpacity = 1.0f;
    // The rows must be handed over here: masking, layer and geometry are rows 5, 6 and 7, not the
    // member's defaults 7, 8 and 9. Hue and saturation keep their default 0, as this kernel has no
    // sliders for them.
    m.maskingRow = C::masking.row;
    m.layerRow = C::layer.row;
    m.geometryRow = C::geometry.row;
    return MP_structureGlowPipeline(width, height, source, destination, params, m);
}
