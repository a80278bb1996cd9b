#pragma once
// Looks that chain other kernels with settings derived from one to three sliders, each on a
// work image laid over the source at the end by its own layer and geometry rows.
//
// Polfilter (run by name): strength row 0, highlight level row 1, highlight colour row 2;
// local contrast in the midtones, soft contrast, highlights, a darkening curve and an automatic
// black and white point; layer row 3, geometry row 4. Pastell (run by name): strength row 0,
// contrast amount row 1, contrast smoothing row 2; brighter values and weaker saturation, then
// soft contrast; layer row 3, geometry row 4. ReduceFog ("Nebel reduzieren"): strength row 0;
// a weighted black and white stretch, darker highlights and midtone local contrast; layer row
// 1, geometry row 2. FlattenLuminance ("Helligkeit ebnen"): strength row 0, smoothing row 1,
// brightness row 2, base colour row 3; evens out brightness in flat areas whose grey lies near
// the base colour's luminance; layer row 4, geometry row 5.
// Each returns MP_SUCCESS, MP_OUTOFMEMORY when its work image or planes cannot be had
// (nothing written then) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelPolfilter(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelPastell(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelReduceFog(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelFlattenLuminance(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
