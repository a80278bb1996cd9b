#pragma once
// Film grain: three kernels that add grain to a 16-bit RGB image, weighted by the
// "Maskierung" curve over the pixel's luminance and blended through the layer and
// geometry rows. For the same controls and engine seed every run gives the same image,
// whatever the thread count.
//
// AddGrain: hashed per-pixel noise of the position and the engine seed (read, not
// advanced), smoothed.
// FractalGrain: noise summed over resolution levels from fixed seeds.
// AnalogGrain: seven layers of jittered stamps cut from the grain texture of slot
// 900 + trunc(17 x "Typ" + 0.05), tinted by "Farbton". The slot must hold a 64 x 64
// texture of 16-bit samples.
// Controls: MP_Controls::AddGrain, FractalGrain and AnalogGrain (MP_EffectKernels.h).
//
// FractalGrain and AnalogGrain draw from generators of their run, seeded with 0x12345678;
// neither reads nor writes the engine seed. Results: MP_SUCCESS; MP_OUTOFMEMORY when a
// work plane cannot be had, or (AnalogGrain) the texture slot is empty or holds another
// kind of block, with the destination untouched; MP_ZEROPOINTER for a missing image or
// block.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelAddGrain(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelFractalGrain(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelAnalogGrain(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);

// The amplitude AddGrain uses for an image of width x height at "Körnung" g.
int MP_addGrainAmplitude(int width, int height, float g);
