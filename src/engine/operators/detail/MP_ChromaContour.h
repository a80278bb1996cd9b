#pragma once
// Three colour kernels beside the local contrast, each with "Maskierung" curve row 2,
// layer row 3 and geometry row 4.
//
// BalanceChroma: pulls dominant channels down at constant luminance in a number of
// iterations, then bends the channels through a power curve of log2(1 + x) that keeps
// their sum; p[0] "Stärke", p[1] "Iterationen" (1..20). Grey stays grey.
// LocalContour: brightens (or darkens) each colour by the square of the colour times the
// distance of the pixel's luminance from an edge-preserving local mean; p[0] radius,
// p[1] strength (0.5 neutral).
// ColorContrast: each channel pushed away from the edge-preserving local mean colour;
// p[0] radius, p[1] strength (0.25 neutral).
// The neighbourhood kernels need lx and lx_max for their radius (the kernel runner fills
// them). All return MP_SUCCESS, MP_OUTOFMEMORY when a work plane or table cannot be had
// (nothing written) or MP_ZEROPOINTER; source and destination may be one buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelBalanceChroma(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelLocalContour(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelColorContrast(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
