#pragma once
// Fusion weight and focus-stacking kernels: each looks at one image of an exposure series
// and writes its weight map, one unsigned 16-bit sample per pixel in the source's row
// order. A weight v limited to 0..1 is stored as trunc(v x 65534 + 1), so stored values
// run from 1 to 65535. Merging the series with the maps is the series' work.
//
// Every driver has the engine's driver form; the destination holds width x height samples
// (one channel). Result MP_SUCCESS, or MP_OUTOFMEMORY with nothing written when working
// memory cannot be had.

#include <cstdint>

struct MP_Params;

#define MP_FUSION_DRIVER(Name)                                                                               \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int spare, int bytesPerPixel, MP_Params* params)

// One constant weight: the weight control limited to 0..1; the source is not read.
MP_FUSION_DRIVER(HDRaverage);
// Distance of the powered luminance from white, with the day-night balance.
MP_FUSION_DRIVER(FastHDRentropy);

// Per-pixel functions of luminance, brightest channel or channel differences.
MP_FUSION_DRIVER(FastHDRmaxentropy);
MP_FUSION_DRIVER(FastHDRabsdist);
MP_FUSION_DRIVER(FastHDRrgbabsdist);
MP_FUSION_DRIVER(FastHDRdistance);
MP_FUSION_DRIVER(FastHDRrgrbgb);

// Local contrast in the kernel window.
MP_FUSION_DRIVER(HDRlinear);
MP_FUSION_DRIVER(HDRlumrgb);
MP_FUSION_DRIVER(HDRloglinear);
MP_FUSION_DRIVER(HDRquadriclinear);
MP_FUSION_DRIVER(HDRsatlig);
MP_FUSION_DRIVER(HDRlumentropy);

// Local detail energy.
MP_FUSION_DRIVER(HDRdetail);
MP_FUSION_DRIVER(HDRrgbdetail);

// Local sharpness (focus stacking).
MP_FUSION_DRIVER(HDRfocusstacklin);
MP_FUSION_DRIVER(HDRfocusstacklum);
MP_FUSION_DRIVER(HDRfocusstackmce);
MP_FUSION_DRIVER(HDRfocusstackmse);
MP_FUSION_DRIVER(HDRfocusstackvar);
MP_FUSION_DRIVER(HDRfocusstackrgb);
MP_FUSION_DRIVER(HDRfocusstackpyramidmce);
MP_FUSION_DRIVER(HDRfocusstackpyramidmse);
MP_FUSION_DRIVER(HDRfocusstackpyramidvar);
MP_FUSION_DRIVER(HDRfocusstackpyramidrgb);

// Iterated separable box blur of a one-channel plane: the controls extent (the total
// extent in pixels) and repetitions; bytesPerPixel sizes the temporary plane. Runs in the
// calling thread only, so alignment workers may call it side by side. Returns 0 with
// nothing done when there is no repetition or the box half size is below 1.
MP_FUSION_DRIVER(HDRlinBlurHorVer);

#undef MP_FUSION_DRIVER

// Measure numbers of the shared focus bodies.
enum EFocusMeasure : int
{
    MP_FOCUS_MCE = 0,
    MP_FOCUS_MSE = 1,
    MP_FOCUS_VAR = 2,
    MP_FOCUS_RGB = 3,
};
[[nodiscard]] int MP_calcHDRfocusstackByMeasure(int measure, int width, int height,
                                                const std::uint16_t* source, std::uint16_t* destination,
                                                int spare, int bytesPerPixel, MP_Params* params);
[[nodiscard]] int MP_calcHDRfocusstackPyramidByMeasure(int measure, int width, int height,
                                                       const std::uint16_t* source,
                                                       std::uint16_t* destination, int spare,
                                                       int bytesPerPixel, MP_Params* params);

// a / mp^q for an image of mp = width x height / 10^6 megapixels above 1, else a.
float MP_calcMegapixelScale(float a, float q, int width, int height);

// The sigmoid of the fusion weights for a dynamics value x in 0..1: slope k, offset c and
// the curve's end values at -5 and +5. Null outputs are skipped.
void MP_CalcFusionWeightCurve(float x, float* k, float* c, float* low, float* high);

// Draws the fusion weight curve for x into width x height ARGB pixels (stride in pixels):
// view background, a dotted grid and the area under the sigmoid in greys from dark to
// light. MP_ZEROPOINTER, with nothing drawn, for null pixels or a side below 2; else 0.
int MP_UI_DrawFusionWeightCurve(int* pixels, int width, int height, int stride, float x);
