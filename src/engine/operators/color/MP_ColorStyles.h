#pragma once
// Colour style kernels, per pixel.
//
// Negative (layer row 0, geometry row 1): the complement of every sample. Sepia: the tint
// weight curve over the luminance in row 0 and the tint colour of row 1 mix the tinted
// luminance into the pixel; layer row 2, geometry row 3. GammaColor: a power per channel
// (rows 0..2, 0.5 neutral); layer row 3, geometry row 4. SigmoidColor: per channel a centre
// (rows 0, 2, 4) and a spread (rows 1, 3, 5) of an S-curve that keeps black and white; layer
// row 6, geometry row 7. ColorPalette: eight colour weights (rows 0..7, 0.5 neutral) raise or
// lower the saturation of colours near their reference colours; ColorSpectrum also darkens
// what it saturates; layer row 8, geometry row 9. ColorBalance: three balance sliders (rows
// 0..2, 0.5 neutral) become cross-corrected channel powers; layer row 3, geometry row 4.
// ColorExchange: mixes red with green, red with blue and green with blue (rows 0..2); layer
// row 3, geometry row 4.
// Every driver returns MP_SUCCESS, MP_OUTOFMEMORY when its tables cannot be had (nothing is
// written then) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelNegative(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelSepia(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelGammaColor(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelSigmoidColor(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelColorPalette(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelColorSpectrum(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelColorBalance(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelColorExchange(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// The reference colours of the eight palette controls (red, orange, yellow, green, sky blue,
// royal blue, purple, magenta) before they are scaled to unit length, and their exponents.
inline constexpr float MP_paletteReferences[8][3] = {
    {1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f}, {0.01f, 1.0f, 0.01f},
    {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f}, {1.0f, 0.05f, 0.5f},
};
inline constexpr int MP_paletteExponents[8] = {4, 12, 12, 3, 7, 2, 12, 12};
