#pragma once
// CPU drivers of the art and paint operators.

#include "engine/MP_Math.h"

#include <cstdint>

struct MP_Params;

// An escape-time view of the Mandelbrot set laid over the image. Rows: p[0][0]
// iteration depth, p[1][0] zoom, p[2][0] colour phase, p[3][0..1] centre, p[4][2..4]
// colour, p[5][0..1] layer type and opacity %, row 6 geometry. Returns MP_SUCCESS, or
// MP_ZEROPOINTER for a missing destination or parameter block.
[[nodiscard]] int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// Light rays converging on a centre: each pixel mixed with the mean colour of its path towards
// the centre and a glow of the two, weighted by the luminance curve of row 3. p[0][0] ray
// length (x 500 + 1), p[1][0] glow, p[2][0..1] centre (kept inside the image), row 4 layer,
// row 5 geometry. MP_OUTOFMEMORY without its work image (nothing written).
[[nodiscard]] int MP_calcPixelWarp(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// Colour looks driven by the luminance. Psycho turns each pixel's hue by p[0][0] (0.5 none)
// plus a turn that grows with its brightness (p[2][0]) and shifts its saturation (p[1][0], 0.5
// none), mixed in by the masking curve of row 3; row 4 layer, row 5 geometry. MP_OUTOFMEMORY
// without the engine's scratch buffer (nothing written). ColorSolarize folds the luminance
// times p[0][0] x 5 + 0.999 like a triangle wave and gives the folded value to the brightest
// channel, the others keeping their ratio; row 1 layer, row 2 geometry.
[[nodiscard]] int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// Pure black and white by a local threshold: white where the luminance reaches the quantile
// p[1][0] of the 8-bit luminances within the radius p[0][0] (x 500, sampled on the loop-step
// grid), mixed in by the masking curve of row 2; row 3 layer, row 4 geometry. MP_OUTOFMEMORY
// without its luminance plane (nothing written).
[[nodiscard]] int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// The low-polygon picture (see MP_Polygonize.h): p[0][0] edge radius (x 50), p[1][0] polygon
// count (5..200 cells along the longer side), p[2][0] wax relief, p[3][0] triangles (below 0.99)
// or cell quadrilaterals, p[4][0] outline strength, p[5][0] brightness restored from the
// picture, p[6][0] colour merge, p[7][2..4] outline colour, row 8 layer, row 9 geometry.
// It works on the picture in the destination (a separate source is copied there first); a
// picture too small for one grid cell is returned as it is. MP_OUTOFMEMORY without its work
// blocks (nothing written).
[[nodiscard]] int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// The kaleidoscope (see MP_Kaleidoskop.h): p[0][0] segments (3..16 rotation passes), p[1][0]
// twist (0.5 none), p[2][0] shrink, p[3][0] tone spread, p[4][0..1] centre, row 5 layer, row 6
// geometry. MP_OUTOFMEMORY without its two work images (nothing written).
[[nodiscard]] int MP_calcPixelKaleidoskop(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// The art looks below share the driver form above: they return MP_SUCCESS, MP_ZEROPOINTER for a
// missing image or block, and MP_OUTOFMEMORY, with the destination untouched, without their
// work memory or (the texture kernels) without a texture of the form they read in their slot.

// Red, green and blue darkened with a depth growing down the image. p[0][0] depth offset,
// row 1 layer, row 2 geometry.
[[nodiscard]] int MP_calcPixelUnderWater(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Blocks of 2s x s pixels (s = 1..10 from p[0][0]) in the nearest colour of a 16-colour
// home-computer palette; drawn on the driver's thread. Row 1 layer, row 2 geometry.
[[nodiscard]] int MP_calcPixelC64(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// The palette entry nearest to an 8-bit colour (the lower index on a tie), and an entry's colour
// as floats (each 8-bit value v as v x 256 / 65535).
int MP_C64PaletteIndex(int r, int g, int b);
MP_float3 MP_C64PaletteColour(int index);
// Colours flowing towards local bright points in steps. p[0][0] blob size (steps), p[1][0]
// colour kept per step, row 2 layer, row 3 geometry.
[[nodiscard]] int MP_calcPixelPointilize(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Stacked cube sprites from the sprite sheet of slot 3 (16-bit), mixed with the source by the
// curve of row 3 over brightness. p[0][0] cube size, p[1][0] own colour share, p[2][0] spacing,
// row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelCubify(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A seeded ornament of soft strokes, mirrored eightfold, coloured through its mask.
// p[0][0] length, p[1][0] stroke width, p[2][0] size, p[3][0] rings, p[4][0] frequency,
// p[5][0] taper, p[6][0] pattern number, p[7][2..4] colour, row 8 layer, row 9 geometry.
[[nodiscard]] int MP_calcPixelOrnament(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Mosaics of small pictures: cut from the image itself in five gammas and four orientations
// (FotoMosaik: p[0][0] tile size, p[1][0] variety, p[2][0] tint), or from a theme sheet of
// 6 x 6 pictures in slots 540..542 (ThemeMosaik: p[0][0] theme, p[1][0] tile size, p[2][0]
// tint). Row 3 layer, row 4 geometry.
[[nodiscard]] int MP_calcPixelFotoMosaik(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelThemeMosaik(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// Appends to the tile bank the tiles of the rectangle x0..x1, y0..y1 (fractions) of a picture of
// pw x ph pixels resampled to tw x th (through `scratch`): five gammas (0.25, 0.5, 1, 2, 4), each
// followed, with `orientations`, by the tile flipped, mirrored and turned by 180 degrees. Returns
// the next free tile index (next + 5 or next + 20), or -1 when the resampling fails.
[[nodiscard]] int MP_buildMosaicTiles(int next, int tw, int th, int pw, int ph, float x0, float y0, float x1,
                                      float y1, const std::uint16_t* picture, std::uint16_t* scratch,
                                      std::uint16_t* bank, bool orientations);
// Shaded spheres on black, one per square cell, larger where the cell is brighter; drawn on the
// driver's thread. p[0][0] size, p[1][0] own colour share, p[2][0..1] light, row 3 layer, row 4
// geometry.
[[nodiscard]] int MP_calcPixelBubble(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Bubble pictures of slots 40..45 (16-bit) added as light around a point. p[0][0] count,
// p[1][0] size, p[2][0] brightness, p[3][0] spread, p[4][0..1] source point, row 5 layer, row 6
// geometry.
[[nodiscard]] int MP_calcPixelAirBubbles(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelSoapBubbles(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// Brightness in a few levels, hue kept. p[0][0] levels, row 1 layer, row 2 geometry.
[[nodiscard]] int MP_calcPixelPosterize(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
// The image in t x t tiles, each with its own hue, posterized. p[0][0] tiles, p[1][0] hue,
// p[2][0] saturation, p[3][0] tile colour spread, p[4][0] levels, row 5 layer, row 6 geometry.
[[nodiscard]] int MP_calcPixelPopart(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A motif of an 8-bit slot family laid over the photograph: banners stretched to the frame
// (Flags, slots 360..391) or motifs fitted with their proportions kept and multiplied (Motiv
// 420..429, HWMotiv 480..497). p[0][0] choice, p[1][0] strength, row 2 layer, row 3 geometry.
[[nodiscard]] int MP_calcPixelFlags(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelMotiv(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelHWMotiv(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A staggered dot screen darkened into the photograph. p[0][0] dot size, p[1][0] strength,
// p[2][0] curve, row 3 layer, row 4 geometry.
[[nodiscard]] int MP_calcPixelHalftone(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A frame of one colour with a soft rounded transition. p[0][0] softness, p[1][0] width,
// p[2][2..4] colour, row 3 layer, row 4 geometry.
[[nodiscard]] int MP_calcPixelBorder(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
