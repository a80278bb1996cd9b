#pragma once
// The six-knot curve that operators carry as a spline control ("Maskierung",
// gradation curves), in its three CPU forms, plus small pixel-fetch helpers.
//
// The curve is a natural cubic spline whose first and last knots are always
// moved to x = -0.01 and x = 1.01, so it covers slightly more than 0..1.

#include <cstdint>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Samplers.h"

struct MP_Params;

// The curve at x. Six equal y values return y1 at once, never clamped;
// otherwise the result is clamped to 0..1 when clampResult is not 0.
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clampResult);

// Stores entries 0..6 of the coefficients a, b, c, d and the knots xp in the block,
// for device kernels that evaluate the curve per pixel.
void MP_calcCubicSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                    float y2, float y3, float y4, float y5, float y6, MP_Params* params);

// table[i] = the curve at i / 65535, clamped to 0..1, for first <= i < last. The whole tables of
// the last few curves are kept (thread-safe), so a run with knots an earlier one had copies them.
void MP_calcCubicSplineTable(int first, int last, float* table, float x1, float x2, float x3, float x4,
                             float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);

// The pixel at the truncated, clamped position of an 8-bit RGB image, on the 16-bit scale.
void MP_getPixelRGB8Clip(float x, float y, int width, int height, const uint8_t* image, int* r, int* g,
                         int* b);
// The same on a 16-bit RGB image, samples unchanged.
void MP_getPixelRGB16Clip(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                          int* b);
// The pixel at the truncated position wrapped into the image, scaled to 0..1.
MP_float3 MP_getPixelRGB16Seamless(float x, float y, int width, int height, const uint16_t* image);

// Band callbacks of the mask-weighted kernels (job record: MP_BandCallbackJob).
// The luminance plane with an optional guide image: the same as MP_MT_lumPlane16.
void MP_calcGuidedLuminancePlane(const MP_MT_BandArgs& args);
// Moves each pixel of destination toward the grey V x the job's masking table at L by
// strength / 16384, faded by the opacity of the geometry sets of geometryRow.
void MP_blendRGB16WithMaskedGrey(const MP_MT_BandArgs& args);
