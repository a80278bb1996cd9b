#pragma once
// Colour temperature to white-balance gains, the white value of an image, the
// megapixel size limit, rectangle resampling of engine images and grey planes,
// the n-point natural spline and the polar warp.
//
// Resampling: the rectangle [x0, x1) x [y0, y1) of the source (in source pixels)
// goes to destination-height rows of destination-width pixels, row j starting at
// j x destination row length. A rectangle of exactly the destination size is
// copied; a reduction below 2 in either direction is bilinear (14-bit weights,
// border columns and rows repeated); otherwise each pixel is the mean of a
// 2hx x 2hy window placed at the start of its footprint. Sizes and corners are
// floats; whole-pixel counts are truncated.
//
// Results of the resamplers: MP_SUCCESS; MP_ZEROPOINTER for a null image and
// MP_NORESOLUTION for a destination width or height not above 0 (nothing done);
// MP_OUTOFMEMORY when the column table cannot be allocated (nothing written).

#include <cstdint>

// Gains of a colour temperature in Kelvin, each 0..1; null outputs are skipped.
void GetRGBFromTemperatur(float temperature, float* red, float* green, float* blue);

// Gains for a temperature, or, for a negative temperature, the squared mean colour
// of the image sampled at every fourth pixel of every fourth row.
void MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* image, float* red,
                      float* green, float* blue);

// Shrinks width x height in steps of 0.0001 of the scale until it holds at most
// limit megapixels (never below a scale of about 0.0002). Writes the whole-number
// size, the scale (when asked) and the engine's preview scaling factor.
void MP_CalcSizeForMegapixelLimit(float width, float height, float limitMegapixels, float* newWidth,
                                  float* newHeight, float* scale);

[[nodiscard]] int MP_ResampleRGB16Rect(float destinationWidth, float destinationHeight,
                                       float destinationRowLength, float sourceWidth, float sourceHeight,
                                       float x0, float y0, float x1, float y1, const uint16_t* source,
                                       uint16_t* destination);
// The same in band tasks; identical results.
[[nodiscard]] int MP_MT_ResampleRGB16Rect(float destinationWidth, float destinationHeight,
                                          float destinationRowLength, float sourceWidth, float sourceHeight,
                                          float x0, float y0, float x1, float y1, const uint16_t* source,
                                          uint16_t* destination);
// The source pixels that MP_(MT_)ResampleRGB16Rect of the whole source (corner 0, 0,
// far corner the source size) into destinationWidth x destinationHeight reads for the
// destination box [box[0], box[2]) x [box[1], box[3]): written into `source` in the
// same order, end-exclusive (empty for an empty box).
void MP_ResampleRGB16SourceBox(float destinationWidth, float destinationHeight, float sourceWidth,
                               float sourceHeight, const int (&box)[4], int (&source)[4]);
// One-sample planes, always bilinear, in band tasks.
[[nodiscard]] int MP_MT_ResampleGrey16Rect(float destinationWidth, float destinationHeight,
                                           float destinationRowLength, float sourceWidth, float sourceHeight,
                                           float x0, float y0, float x1, float y1, const uint16_t* source,
                                           uint16_t* destination);

// Natural cubic spline through n points (xs ascending) evaluated at count + 1
// evenly spaced positions from xStart to xEnd into table; negative values become 0.
void MP_calcNaturalSpline(float xStart, float xEnd, int count, float* table, int n, const float* xs,
                          const float* ys);

// Rotation about (centreX x width, centreY x height) with twist and zoom, as
// slider values (0.5, 0.5, 0 and a centre of 0.5 give the identity apart from a
// radial factor of 0.9995). Points mapped outside the image are black unless the
// image wraps around (seamless). Source and destination may be the same image.
// Overwrites the shared curve table with a sine. MP_SUCCESS or MP_OUTOFMEMORY.
[[nodiscard]] int MP_MT_PolarWarpRGB16(int width, int height, const uint16_t* source, uint16_t* destination,
                                       float rotation, float twist, float zoom, float centreX, float centreY,
                                       int seamless);
