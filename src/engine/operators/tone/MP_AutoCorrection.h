#pragma once
// Automatic corrections that stretch the histogram. Each measures the image, fills the rows
// of other kernels in a copy of the block, runs them on a work image and lays the result over
// the source by its own layer and geometry rows; the caller's block keeps its rows.
//
// WeighedBW: spread in row 0, layer row 1, geometry row 2; black and white points from the
// histogram of all samples (the spread clips that fraction at the dark end and a quarter of
// it at the bright end), left in the caller's lummin and lummax and applied by bwpoint.
// HalfWeighedBW: the same at half strength. WeighedRGB: a clip fraction per channel in rows
// 0..2, layer row 3, geometry row 4; each channel's dark end stretched alone.
// AutoRGBTransform: target brightness (row 0) and "Iterationen" (row 1, 5..11 passes), layer
// row 2, geometry row 3: black and white points per channel, then the gamma of each channel
// searched until its median comes near the target.
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when a work buffer cannot be had (nothing
// written) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelWeighedBW(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelHalfWeighedBW(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelWeighedRGB(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelAutoRGBTransform(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);

// The transform passes of AutoRGBTransform for a value of its "Iterationen" row (kept to the
// slider's range).
int MP_autoRGBTransformPasses(float iterations);
