#pragma once
// Whole-image statistics: border colour of a display image, mean luminance
// (sampled, exact and in band tasks), exposure quality and luminance range.
// Luminances use the engine's current luminance weights, read at the start of
// each call.

#include <cstdint>

// Average colour of the border bands (w / 25 and h / 25 pixels, at most 10) of
// a display image whose pixel bytes are B, G, R, A. Null outputs are skipped;
// when no sample is taken (null image, image under 25 x 25) nothing is written.
void MP_GetAverageBorderColor(int w, int h, const uint8_t* display, uint8_t* outR, uint8_t* outG,
                              uint8_t* outB);

// Mean luminance 0..1 from every fourth pixel of every fourth row; 0 for a null
// image or one under 4 x 4 pixels.
float MP_UI_GetAverageLuminance(float w, float h, const uint16_t* image);

// Mean luminance 0..1 over every pixel; 0 for a null or empty image.
float MP_GetMeanLuminance(float w, float h, const uint16_t* image);

// MP_GetMeanLuminance computed in band tasks.
float MP_MT_GetAverageLuminance(float w, float h, const uint16_t* image);

// Mean luminance weighted towards the mid-tones, 0..1; 0 for a null image.
float MP_CalcExposureQuality(float w, float h, const uint16_t* image);

// Smallest and largest luminance, 0..1; null outputs are skipped. A null or
// empty image gives min 2147483647 / 1073725440 and max 0.
void MP_GetLuminanceMinMax(float w, float h, const uint16_t* image, float* outMin, float* outMax);

// Row copy of the 48-bit bitmap converter for the rows [y0, y1) of a band:
// copies w x 6 bytes from bitmap row y (bits + y x pitch) to engine row
// h - 1 - y, since bitmaps are stored bottom-up.
void MP_CopyRGB48BitmapRows(int w, int h, const uint8_t* bits, int pitch, uint16_t* destination, int y0,
                            int y1);
