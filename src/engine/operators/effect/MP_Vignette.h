#pragma once
// Radial light: the vignette darkens (or brightens) the image towards its edges along a
// cosine-power falloff and can tint the dark rim; the centre light lights the centre and
// darkens the surround through a gamma that changes with the distance from a centre.
// Both measure the distance elliptically, between a circle (aspect 0) and the frame's
// shape (aspect 1), and take each destination pixel from the source pixel at its place
// only, so source and destination may be one buffer. Results: MP_SUCCESS, MP_OUTOFMEMORY
// when the vignette's falloff table cannot be had (destination untouched), MP_ZEROPOINTER
// for a missing image or block.
// Controls: MP_Controls::Vignette and MP_Controls::CenterLight (MP_EffectKernels.h).

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelVignette(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelCenterLight(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
