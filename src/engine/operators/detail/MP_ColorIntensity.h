#pragma once
// Saturation and colour-to-grey kernels.
//
// ColorIntensity: strength in row 0; each channel of x = 0.001 + 0.999 sample goes through a
// log-power curve and the three are rescaled to the channel sum of x, weighted by the
// "Maskierung" spline of row 1 over the luminance; layer row 2, geometry row 3. Black comes
// out as 0.001 of full scale. ColorVibrance: the same curve, weighed per pixel so that
// saturated colours and skin hues change less. ColorFilter: hue (row 0), amount (row 1) and
// loss of colour (row 2) of a lens filter, whose colour weighs the grey; layer row 3,
// geometry row 4. Greyscale (run by name only): a grey weighted by six hue weights (rows
// 0..5, 0.5 neutral); layer row 6, geometry row 7.
// Every driver returns MP_SUCCESS, MP_OUTOFMEMORY when its curve table cannot be had, or
// MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelColorIntensity(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelColorVibrance(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelColorFilter(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelGreyscale(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);

// The filter colours of the six hue anchors red, yellow, green, cyan, blue and magenta:
// [channel][anchor].
inline constexpr float MP_colorFilterAnchors[3][6] = {
    {1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f},
    {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f},
    {0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f},
};
