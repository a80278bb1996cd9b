#pragma once
// The import corrections of a newly loaded image in one pass over its pixels:
// smoothing of the luminance in flat areas (skipped when negative), darkening of the
// deepest shadows, a white balance against three white values and two 3 x 3 colour
// matrices, applied in this order (MP_Controls::CombinedPrePass, MP_EffectKernels.h).
// The smoothing window wraps around the left and right borders in panorama mode. The
// result is built in the engine scratch buffer, so source and destination may be one
// buffer. Results: MP_SUCCESS, MP_OUTOFMEMORY when the scratch buffer cannot be had
// (destination untouched), MP_ZEROPOINTER for a missing image or block.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelCombinedPrePass(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int, int, MP_Params* params);
