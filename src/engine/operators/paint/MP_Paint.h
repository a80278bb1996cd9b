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
int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int srcBpp, int dstBpp, MP_Params* params);
// Glossy plastic: the same light raises every channel to at least the highlight.
int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int srcBpp, int dstBpp, MP_Params* params);
// Oil painting: a pixel takes its neighbourhood's mean where three quarters of it lie on one
// side of its brightness. p[0][0] radius (x 500), row 1 layer, row 2 geometry.
int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                         int srcBpp, int dstBpp, MP_Params* params);
// Comic: contour lines in a colour, log-lifted flat colours, solarised and posterized.
// p[0][0] line radius, p[1][0] sensitivity, p[2][0] solarisation, p[3][0] posterization,
// p[4][2..4] line colour, row 5 layer, row 6 geometry.
int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params);
// Pencil drawing: dark strokes on white paper where the brightness varies, mixed in by the
// intensity curve of row 2. p[0][0] sensitivity, p[1][0] hardness, row 3 layer, row 4 geometry.
int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int srcBpp, int dstBpp, MP_Params* params);
// The same with strokes in the picture's own colours.
int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int srcBpp, int dstBpp, MP_Params* params);
