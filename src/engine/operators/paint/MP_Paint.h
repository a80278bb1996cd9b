#pragma once
// CPU drivers of the painting kernels. Each takes the common driver arguments (width, height,
// source, destination, the two pixel sizes, which these drivers do not need, and the parameter
// block) and returns MP_SUCCESS, MP_OUTOFMEMORY when a work plane cannot be had (nothing is
// written then) or MP_ZEROPOINTER for a missing image or block. Source and destination may be
// the same image.

#include <cstdint>

struct MP_Params;

// The controls of each kernel are declared in MP_PaintKernels.h (MP_Controls::<Kernel>).

// Wax relief: every pixel scaled by the light falling on the luminance slope around it.
// Also run directly by other drivers on blocks of their own (with lx filled).
[[nodiscard]] int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Glossy plastic: the same light raises every channel to at least the highlight.
[[nodiscard]] int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Oil painting: a pixel takes its neighbourhood's mean where three quarters of it lie on one
// side of its brightness.
[[nodiscard]] int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Comic: contour lines in a colour, log-lifted flat colours, solarised and posterized.
[[nodiscard]] int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Pencil drawing: dark strokes on white paper where the brightness varies, mixed in by the
// intensity curve.
[[nodiscard]] int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
// The same with strokes in the picture's own colours.
[[nodiscard]] int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
// Light painting: the edges' colour spread in glow steps over a weighted source (the
// geometry's opacity acts twice).
[[nodiscard]] int MP_calcPixelLightPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Patches of flat colour grown from seeds ring by ring from the centre. Painting: colours within
// a tolerance of the seed's. Oelbild: gentle grey slopes, then the wax relief.
[[nodiscard]] int MP_calcPixelPainting(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Their outer rings grow side by side on up to four threads, which gives the regions of the
// ring-by-ring order. For tests: a seed other than 0 has the calling thread alone take the
// sides' pieces in a random order (any order the sides' waits allow); 0 is the program's way.
void MP_setRegionSideOrderSeed(unsigned seed);
// Hatching: short slanted strokes in the picture's own colours, scattered with a fixed seed.
// The source stays as it is; MP_OUTOFMEMORY without the work blocks.
[[nodiscard]] int MP_calcPixelHatching(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Chalk on tinted paper: chalk colours, edge dabs grained by the paper texture of slots
// 510..513 (8-bit; another slot content answers MP_OUTOFMEMORY with nothing written).
[[nodiscard]] int MP_calcPixelChalkPaint(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
// Brush strokes stamped from a 16-bit brush texture (coverage: the green sample's high byte;
// another slot content answers MP_OUTOFMEMORY with nothing written). Paintbrush repaints the
// photograph with shrinking strokes and may lay a wax relief over it; AquaPaintbrush paints on
// white paper, large strokes where the picture is calm and small ones where it is busy.
[[nodiscard]] int MP_calcPixelPaintbrush(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelAquaPaintbrush(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
