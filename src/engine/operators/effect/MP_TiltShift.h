#pragma once
// Tilted lens plane: an effect that is zero on a line through the image and grows with the
// perpendicular distance from it.
//   TiltShift: blur size row 0, sharpness row 1, colour temperature row 2, line row 3,
//     layer row 4, geometry row 5; box blur plus a logarithmic colour curve. The result is
//     built in the scratch buffer, so source and destination may be one buffer.
//   TiltColor: strength row 0, luminance preservation row 1, line row 2, tint colour row 3
//     (columns 2..4), layer row 4, geometry row 5.
//   TiltGamma: gamma row 0 (0.5: none), falloff row 1, line row 2, layer row 3, geometry row 4.
// MP_SUCCESS, MP_OUTOFMEMORY when the scratch buffer or a table cannot be had (destination
// untouched) or MP_ZEROPOINTER for a missing image.
// Controls: MP_Controls::TiltShift, TiltColor and TiltGamma (MP_EffectKernels.h).

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelTiltShift(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTiltColor(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelTiltGamma(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
