#pragma once
// CPU drivers of the painting kernels. Each takes the common driver arguments (width, height,
// source, destination, the two pixel sizes, which these drivers do not need, and the parameter
// block) and returns MP_SUCCESS, MP_OUTOFMEMORY when a work plane cannot be had (nothing is
// written then) or MP_ZEROPOINTER for a missing image or block. Source and destination may be
// the same image.

#include <cstdint>

struct MP_Params;

// Wax relief: every pixel scaled by the light falling on the luminance slope around it.
// p[0][0] radius (x 50), p[1][0] light hardness, p[2][0..1] light position, row 3 layer,
// row 4 geometry. Also run directly by other drivers on blocks of their own (with lx filled).
[[nodiscard]] int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Glossy plastic: the same light raises every channel to at least the highlight.
[[nodiscard]] int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Oil painting: a pixel takes its neighbourhood's mean where three quarters of it lie on one
// side of its brightness. p[0][0] radius (x 500), row 1 layer, row 2 geometry.
[[nodiscard]] int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Comic: contour lines in a colour, log-lifted flat colours, solarised and posterized.
// p[0][0] line radius, p[1][0] sensitivity, p[2][0] solarisation, p[3][0] posterization,
// p[4][2..4] line colour, row 5 layer, row 6 geometry.
[[nodiscard]] int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Pencil drawing: dark strokes on white paper where the brightness varies, mixed in by the
// intensity curve of row 2. p[0][0] sensitivity, p[1][0] hardness, row 3 layer, row 4 geometry.
[[nodiscard]] int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// The same with strokes in the picture's own colours.
[[nodiscard]] int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
// Light painting: the edges' colour spread in glow steps over a weighted source. p[0][0]
// glow, p[1][0] edge threshold, p[2][0] light colour (grey .. stronger), p[3][0] glow steps,
// p[4][0] weight of the source, row 5 layer, row 6 geometry (its opacity acts twice).
[[nodiscard]] int MP_calcPixelLightPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Patches of flat colour grown from seeds ring by ring from the centre. Painting: colours within
// a tolerance of the seed's; p[0][0] region size, p[1][0] tolerance, row 2 layer, row 3
// geometry. Oelbild: gentle grey slopes, then the wax relief; p[0][0] relief radius, p[1][0]
// region size, p[2][0] slope tolerance, p[3][0..1] light, row 4 layer, row 5 geometry.
[[nodiscard]] int MP_calcPixelPainting(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Hatching: short slanted strokes in the picture's own colours, scattered with a fixed seed.
// p[0][0] density, p[1][0] length, p[2][0] slant, p[3][0] strength, row 4 layer, row 5
// geometry. The source stays as it is; MP_OUTOFMEMORY without the work blocks.
[[nodiscard]] int MP_calcPixelHatching(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Chalk on tinted paper: chalk colours, edge dabs grained by the paper texture of slots
// 510..513 (8-bit; another slot content answers MP_OUTOFMEMORY with nothing written). p[0][0]
// paper, p[1][0] edge contrast, p[2][0] dab size and grain, p[3][0] chalk brightness, p[4][0]
// photograph on the paper, p[5][2..4] paper colour, row 6 layer, row 7 geometry.
[[nodiscard]] int MP_calcPixelChalkPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Brush strokes stamped from a 16-bit brush texture (coverage: the green sample's high byte;
// another slot content answers MP_OUTOFMEMORY with nothing written). Paintbrush repaints the
// photograph with shrinking strokes: p[0][0] brush (slots 440..471), p[1][0] passes, p[2][0]
// stroke size, p[3][0] paint cover, p[4][0] variation, p[5][0] wax relief opacity, p[6][0..1]
// its light, row 7 layer, row 8 geometry. AquaPaintbrush paints on white paper, large strokes
// where the picture is calm and small ones where it is busy: p[0][0] brush (slots 770..785),
// p[1][0] passes, p[2][0] cover, p[3][0] detail sensitivity, p[4][0] size fall-off, p[5][0]
// less overlap of the passes, p[6][0] variation, row 7 layer, row 8 geometry.
[[nodiscard]] int MP_calcPixelPaintbrush(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelAquaPaintbrush(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
