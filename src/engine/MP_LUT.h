#pragma once
// Lookup tables of the tone-mapping kernels, an even-window box blur of RGB16
// images, and the tone-mapping guide image ("colour map"): per-pixel channel
// weights from the image's chromaticity, smoothed in flat areas and kept sharp at
// detail, steered by the engine option bits (MP_UI_GetOptionFlags).

#include <cstdint>

constexpr int MP_TONE_TABLE_SIZE = 65536;
extern std::int16_t g_asSignedCurveLUT[MP_TONE_TABLE_SIZE]; // signed input + 32768

// Option bits of the guide image.
constexpr int MP_COLMAP_PASSES_MASK = 0x00F0;   // 0x10..0x80: 1..4 box-blur passes
constexpr int MP_COLMAP_EXPONENT_MASK = 0x0F00; // 0x100..0x800: chromaticity exponent 1..4
constexpr int MP_COLMAP_BLUR_MASK = 0xF000;     // 0x1000..0x8000: blur size 2.5 .. 10 % of the image
constexpr int MP_COLMAP_DETAIL_MASK = 0xF0000;  // 0x10000..0x80000: detail-mask radius 2.5 .. 10 %

// Entries first .. end - 1 of a run's tone-mapping tables (MP_TONE_TABLE_SIZE entries each),
// for the run's table pass: edge protection 1 - k (i / 65535)^p, and tone compression
// (i / 65535)^e with e = 0.999 v + 1.001.
void MP_fillEdgeProtectLUT(float* table, int first, int end, float p, float k);
void MP_fillToneCompressionLUT(float* table, int first, int end, float v);
// Rebuilds g_asSignedCurveLUT with strength s = 2v: a power curve below 1, a
// clamped line at and above 1. The result is always 0.
int MP_calcLUTSignedCurve(float v);

// Box blur with an even window of 2r samples (r = size / passes, shifted half a
// pixel toward higher positions), through the caller's work image. The first pass
// reads the source, later ones the destination. A null work image or r < 1 does
// nothing. MP_SUCCESS, or MP_OUTOFMEMORY (nothing written) when the running sums
// cannot be allocated.
[[nodiscard]] int MP_calcBoxBlurRGB16(int size, int passes, int width, int height, const uint16_t* source,
                                      uint16_t* destination, uint16_t* work);

// Builds the guide image of source into guide (width x height pixels, three
// weights per pixel summing to about 32767). The two int words are not read; panorama is
// the caller's switch (its block's), with which the detail mask and its blur wrap the
// first and last columns. The work buffers are the call's own.
// Leaves the guide unwritten when no chromaticity bit is set.
void MP_TMcalcColmap(float scale, const uint16_t* source, uint16_t* guide, int width, int height, int, int,
                     bool panorama);
// The guide image as the guided kernels use it: equal weights (a third of 32767 each) that
// MP_TMcalcColmap then builds on, so unset chromaticity bits leave a defined guide.
void MP_TMcalcGuide(float scale, const uint16_t* source, uint16_t* guide, int width, int height,
                    bool panorama);
