#pragma once
// Hue, saturation and value kernels (in the HSV model, hue in degrees).
//
// HSL: hue turn (row 0, 0.5 neutral, ±180°), saturation and value offsets (rows 1 and 2, 0.5
// neutral), weighted by the "Maskierung" curve of row 3 over the luminance; layer row 4,
// geometry row 5. AdjustHSL: the same three edits only for colours near the target colour of
// row 4, with the tolerance of row 3; layer row 5, geometry row 6. HueShift and HueExpose act on
// six hue ranges (red, yellow, green, cyan, blue, violet; rows 0..5, 0.5 neutral): HueShift
// turns the hues of each range, HueExpose brightens or darkens them (near-black pixels darken
// slightly even at neutral); layer row 6, geometry row 7. Both classify a pixel by the hue of
// its squared colour.
// Every driver returns MP_SUCCESS, MP_OUTOFMEMORY when its tables cannot be had (nothing is
// written then) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelHSL(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelAdjustHSL(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelHueShift(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelHueExpose(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
