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

// Colour looks driven by the luminance. Psycho turns each pixel's hue by p[0][0] (0.5 none)
// plus a turn that grows with its brightness (p[2][0]) and shifts its saturation (p[1][0], 0.5
// none), mixed in by the masking curve of row 3; row 4 layer, row 5 geometry. MP_OUTOFMEMORY
// without the engine's scratch buffer (nothing written). ColorSolarize folds the luminance
// times p[0][0] x 5 + 0.999 like a triangle wave and gives the folded value to the brightest
// channel, the others keeping their ratio; row 1 layer, row 2 geometry.
int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                       int dstBpp, MP_Params* params);
int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int srcBpp, int dstBpp, MP_Params* params);

// Pure black and white by a local threshold: white where the luminance reaches the quantile
// p[1][0] of the 8-bit luminances within the radius p[0][0] (x 500, sampled on the loop-step
// grid), mixed in by the masking curve of row 2; row 3 layer, row 4 geometry. MP_OUTOFMEMORY
// without its luminance plane (nothing written).
int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params);

// The low-polygon picture (see MP_Polygonize.h): p[0][0] edge radius (x 50), p[1][0] polygon
// count (5..200 cells along the longer side), p[2][0] wax relief, p[3][0] triangles (below 0.99)
// or cell quadrilaterals, p[4][0] outline strength, p[5][0] brightness restored from the
// picture, p[6][0] colour merge, p[7][2..4] outline colour, row 8 layer, row 9 geometry.
// It works on the picture in the destination (a separate source is copied there first); a
// picture too small for one grid cell is returned as it is. MP_OUTOFMEMORY without its work
// blocks (nothing written).
int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params);

// The kaleidoscope (see MP_Kaleidoskop.h): p[0][0] segments (3..16 rotation passes), p[1][0]
// twist (0.5 none), p[2][0] shrink, p[3][0] tone spread, p[4][0..1] centre, row 5 layer, row 6
// geometry. MP_OUTOFMEMORY without its two work images (nothing written).
int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int srcBpp, int dstBpp, MP_Params* params);
