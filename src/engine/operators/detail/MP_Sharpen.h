#pragma once
// Sharpening kernels that stretch each pixel's luminance within the range of its 3 x 3
// neighbourhood. Sharpen: p[0] strength, p[1] "Maskierung" curve, layer row 2, geometry
// row 3. SubSharpen: p[0] strength, p[1] range pull, geometry row 2, no layer row. Both
// return MP_SUCCESS, MP_OUTOFMEMORY when the luminance plane cannot be had (nothing
// written) or MP_ZEROPOINTER for a missing image; source and destination may be one buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelSharpen(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelSubSharpen(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
