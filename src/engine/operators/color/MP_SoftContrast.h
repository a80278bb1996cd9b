#pragma once
// Soft contrast kernels: a soft reference plane of the picture (its luminance, a map of local
// brightness signs, one plane per channel or a frame of four edge values) is blurred heavily;
// each pixel's own luminance meets the soft plane in an overlay curve, which becomes a gain on
// the pixel, weighted by the "Maskierung" curve and laid over the picture as a layer.
//
// SoftContrast ("Weicher Kontrast"): smoothing row 0, strength row 1 (0.5 neutral), masking
// row 2, layer row 3, geometry row 4. LuminanceContrast ("Luminanz Kontrast"): strength row 0,
// detail size row 1, brightness row 2, masking row 3, layer row 4, geometry row 5.
// SoftDetail ("Weiche Details"): smoothing row 0, detail amount row 1 (0.5 neutral), masking
// row 2, layer row 3, geometry row 4. SoftContour: size row 0, strength row 1, masking row 2,
// layer row 3, geometry row 4. SoftRGBContrast: size row 0, strength row 1, masking row 2, layer
// row 3, geometry row 4. SoftBorderlight: size row 0, strength row 1, left, right, top and bottom
// edge values rows 2..5, masking row 6, layer row 7, geometry row 8.
// The picture is the source; a separate destination receives the result. Each driver returns
// MP_SUCCESS, MP_OUTOFMEMORY when a work buffer cannot be had (nothing written then) or
// MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelSoftContrast(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int guideArg1, int guideArg2,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelLuminanceContrast(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int guideArg1, int guideArg2,
                                                MP_Params* params);
[[nodiscard]] int MP_calcPixelSoftDetail(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int guideArg1, int guideArg2,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelSoftContour(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelSoftRGBContrast(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelSoftBorderlight(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int, int, MP_Params* params);

// SoftContrast and SoftDetail with the caller's buffers, as the iterative tone mapping runs
// them: plane width x height samples, guide width x height x 3 samples, blur work at least
// width x height samples. MP_OUTOFMEMORY (nothing written) when any of them is missing.
[[nodiscard]] int MP_calcPixelSoftContrastIter(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int guideArg1, int guideArg2,
                                               MP_Params* params, std::int16_t* plane, std::uint16_t* guide,
                                               std::int16_t* blurWork);
[[nodiscard]] int MP_calcPixelSoftDetailIter(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int guideArg1, int guideArg2,
                                             MP_Params* params, std::int16_t* plane, std::uint16_t* guide,
                                             std::int16_t* blurWork);
