#pragma once
// Blurs along a direction or around the image centre.
//   DirBlur: motion blur along the line of row 1 with glow (row 0), weighted by the
//     luminance curve of row 2; layer row 3, geometry row 4.
//   HorBlur, VerBlur: box blur along x or y, its radius an eighth of the line's extent in
//     that direction, with the rows of DirBlur.
//   DirSharpen: pushes each pixel away from its line average (strength row 0), rows as DirBlur.
//   RadialBlur: spin blur around the centre, length row 0, angle row 1 (0.5: none); layer
//     row 2, geometry row 3.
// MP_SUCCESS, MP_OUTOFMEMORY when the scratch buffer or a table cannot be had (destination
// untouched) or MP_ZEROPOINTER for a missing image; source and destination may be one buffer.
// Controls: MP_Controls::DirBlur (the four line kernels) and RadialBlur (MP_EffectKernels.h).

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelDirBlur(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelHorBlur(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelVerBlur(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDirSharpen(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelRadialBlur(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
