#pragma once
// Edge-aware detail enhancers over a bilateral window of the luminance plane (radius row 0,
// sampled with the loop step inside the block's kernel shape).
//   Enhance: detail amount row 1, micro-detail share row 2, intensity gradation row 3,
//     layer row 4, geometry row 5.
//   ColorEnhance: power row 1, micro-contrast share row 2, target colour row 3 (columns
//     2..4), layer row 4, geometry row 5; only pixels of a hue close to the target change.
//   ArtworkEnhance: power row 1, layer row 2, geometry row 3; scales each pixel by a power
//     of its contrast against its bilateral mean (a painted look).
// MP_SUCCESS, MP_OUTOFMEMORY when the luminance plane or a table cannot be had (destination
// untouched) or MP_ZEROPOINTER for a missing image; source and destination may be one buffer.
// Controls: MP_Controls::Enhance, ColorEnhance and ArtworkEnhance (MP_EffectKernels.h).

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelEnhance(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelColorEnhance(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelArtworkEnhance(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);

// Enhance weighs its window and takes its root curve on the luminance differences themselves, with
// the constant factors of their units taken out (the default); off, on the units i / 65535 (the
// pictures it gave before, for the test that compares the two).
void MP_setEnhanceRootOnCounts(bool on);
