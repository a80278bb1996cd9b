#pragma once
// Relief lights: the local slope of the luminance, estimated with a signed derivative
// kernel, is taken as the tilt of a surface lit from a direction.
//   LightTuner: radius row 0, light exponent row 1, light direction row 2 (x, y), layer
//     row 3, geometry row 4; multiplies each pixel by a gain growing with the light angle.
//   SoftRelief: radius row 0, exponent row 1, blur size row 2, tint amount row 3, light
//     direction row 4, tint colour row 5 (columns 2..4), layer row 6, geometry row 7; lights
//     a blurred luminance and tints the result keeping its luminance.
//   AddReflector: light position row 0, reflection colour row 1 (columns 2..4), layer row 2,
//     geometry row 3; adds a coloured reflection where the surface faces the light.
// MP_SUCCESS, MP_OUTOFMEMORY when a plane or table cannot be had (destination untouched) or
// MP_ZEROPOINTER for a missing image; source and destination may be one buffer.
// Controls: MP_Controls::LightTuner, SoftRelief and AddReflector (MP_EffectKernels.h).

#include <cstdint>

struct MP_Params;

// How the relief lights take the slopes of pixels whose windows lie inside the picture: sixteen
// pixels of a row at a time, with the processor's vector instructions where it has them (Vector,
// the default) or without (Portable), or pixel by pixel (Off). Every form gives the same picture.
enum class EReliefLanes
{
    Off,
    Portable,
    Vector,
};
void MP_setReliefLanes(EReliefLanes lanes);

[[nodiscard]] int MP_calcPixelLightTuner(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelSoftRelief(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelAddReflector(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
