#pragma once
// The aura: the source darkened through a power curve, laid under a strongly box-blurred
// copy by a screen blend, then stretched between its darkest and brightest luminance by
// the automatic black and white point. p[0] "Radius", p[1] "Intensität", p[2]
// "Abdunkeln", layer row 3, geometry row 4; `passes` box passes (the dispatcher passes 4).
// The caller's block is left with the black and white point's rows (rows cleared, row 0
// a layer row at 100 %, row 1 the geometry row) and the measured lummin and lummax.
// Returns MP_SUCCESS, MP_OUTOFMEMORY when the blurred copy (or the blur's work image)
// cannot be had (nothing written, block unchanged), MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelGaussAura(int passes, int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
// The same with the caller's blurred copy and the blur's work image (both RGB16 of the
// image's size).
[[nodiscard]] int MP_calcPixelGaussAuraIter(int passes, int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params, std::uint16_t* blurred, std::uint16_t* work);
