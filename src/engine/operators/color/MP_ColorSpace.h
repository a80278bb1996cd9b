#pragma once
// Colour moved between channels or spaces.
//
// ChromaticZoom ("Chromatische Korrektur"): lateral chromatic aberration; each channel is
// resampled at a position scaled about the centre (row 4) by a factor growing with the
// distance, per channel from rows 0 (green), 1 (blue) and 2 (red), 0.5 neutral; layer row 5,
// geometry row 6. The result is built in the engine scratch buffer and copied at the end, so
// source and destination may be one buffer. MP_SUCCESS, MP_OUTOFMEMORY without the scratch
// buffer (nothing written), MP_ZEROPOINTER for a missing image.
//
// ColorSpaceConversion: every pixel through the matrix of row 3 and then the matrix of row 4
// (columns 0..8 row by row; column 3i + j weighs input j in output i), in 10-bit fixed point
// on the processor; the device twin computes in floats. The import brings a photograph from
// its colour space to the working space with it. MP_SUCCESS, MP_ZEROPOINTER for a missing
// image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelChromaticZoom(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelColorSpaceConversion(int width, int height, const std::uint16_t* source,
                                                   std::uint16_t* destination, int srcBpp, int dstBpp,
                                                   MP_Params* params);
