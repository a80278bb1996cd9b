#pragma once
// Automatic corrections that build six-point curves and run the gradation kernels with them.
//
// BWcorrection ("Weißkorrektur"): brightness and cyan, magenta and yellow casts of the
// highlights (rows 0..3) and of the shadows (rows 4..7), placed relative to the image's
// median luminance; layer row 8, geometry row 9.
// ToneCalibrate: red, green, blue and luminance curves (rows 0..3) bent towards or away from
// a picked colour (row 6), with a smoothing (row 4) and, with "Anzeige" (row 5) at 0.5 or
// more, the four curves drawn into the picture; layer row 7, geometry row 8.
// HistogramEqualize: a curve pulled towards the cumulative luminance histogram by the
// strength of row 0; it writes its curve into row 0 of the caller's block and runs the
// gradation with it (layer row 1, geometry row 2).
// DynamicLuminance and DoubleDynamicLuminance (run by name and by other composites):
// brightness (row 0, 0.5 neutral) with a midtone contrast (row 1), then a weighted black and
// white stretch; layer row 2, geometry row 3. The double one runs its curve twice.
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when a work buffer cannot be had (nothing
// written) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelBWcorrection(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelToneCalibrate(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelHistogramEqualize(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
[[nodiscard]] int MP_calcPixelDynamicLuminance(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelDoubleDynamicLuminance(int width, int height, const std::uint16_t* source,
                                                     std::uint16_t* destination, int srcBpp, int dstBpp,
                                                     MP_Params* params);

// The knots of BWcorrection's curves at the median luminance L (-1..1): x = base + slope L,
// y = x + offset x amount.
struct SBWcorrectionKnots
{
    float base[6];
    float slope[6];
    float offset[6];
};
inline constexpr SBWcorrectionKnots MP_bwCorrectionHighlights = {
    {0.0f, 0.2f, 0.5f, 0.65f, 0.8f, 1.0f},
    {0.0f, 0.05f, 0.12f, 0.09f, 0.04f, 0.0f},
    {0.0f, 0.02f, 0.05f, 0.1f, 0.15f, 0.0f},
};
inline constexpr SBWcorrectionKnots MP_bwCorrectionShadows = {
    {0.0f, 0.2f, 0.35f, 0.5f, 0.8f, 1.0f},
    {0.0f, -0.04f, -0.09f, -0.12f, -0.05f, 0.0f},
    {0.0f, 0.15f, 0.1f, 0.05f, 0.02f, 0.0f},
};

// DynamicLuminance's curve: knot k (0..5) at x = 0.2 k has the height
// x + g[k] G + (E < 0 ? darker[k] : brighter[k]) E for the brightness E (-1..1) and the
// midtone contrast G.
struct SDynamicLuminanceKnots
{
    float g[6];
    float darker[6];
    float brighter[6];
};
inline constexpr SDynamicLuminanceKnots MP_dynamicLuminanceKnots = {
    {0.0f, 0.16f, 0.08f, -0.08f, -0.16f, 0.0f},
    {0.0f, 0.15f, 0.24f, 0.26f, 0.19f, 0.0f},
    {0.0f, 0.16f, 0.21f, 0.19f, 0.14f, 0.0f},
};
