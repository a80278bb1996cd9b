#pragma once
// CPU drivers of the art and paint operators.

#include <cstdint>

struct MP_Params;

// An escape-time view of the Mandelbrot set laid over the image. Rows: p[0][0]
// iteration depth, p[1][0] zoom, p[2][0] colour phase, p[3][0..1] centre, p[4][2..4]
// colour, p[5][0..1] layer type and opacity %, row 6 geometry. Returns MP_SUCCESS, or
// MP_ZEROPOINTER for a missing destination or parameter block.
int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params);

// Light rays converging on a centre: each pixel mixed with the mean colour of its path towards
// the centre and a glow of the two, weighted by the luminance curve of row 3. p[0][0] ray
// length (x 500 + 1), p[1][0] glow, p[2][0..1] centre (kept inside the image), row 4 layer,
// row 5 geometry. MP_OUTOFMEMORY without its work image (nothing written).
int MP_calcPixelWarp(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                     int dstBpp, MP_Params* params);
