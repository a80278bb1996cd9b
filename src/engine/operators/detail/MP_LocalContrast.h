#pragma once
// Local contrast: the difference between a pixel's luminance and an edge-preserving
// weighted mean of its neighbourhood, raised (or lowered with a negative strength), the
// colour scaled by the changed luminance, confined to detailed areas by a detail mask.
//
// LocalContrast: p[0] "Radius", p[1] "Stärke", p[2] "Maskierung", layer row 3, geometry row 4.
// MaskLocalContrast: p[0] "Radius", p[1] "Stärke", p[2] "Details", p[3] "Maske glätten",
// p[4] "Luminanz addieren", p[5] "Maske invertieren", p[6] "Maske anzeigen", p[7]
// "Maskierung", layer row 8, geometry row 9.
// Both need lx and lx_max for their radius (the kernel runner fills them; direct callers
// call MP_calcKernelGeometry first). They return MP_SUCCESS, MP_OUTOFMEMORY when a plane
// cannot be allocated or the min/max pre-filter fails (nothing written), MP_ZEROPOINTER
// for a missing image. After a run MP_progress_base and MP_progress_span describe the
// second half of the span they were given.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelLocalContrast(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelMaskLocalContrast(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
// The work-buffer form: the caller's detail mask plane (width x height samples), guide
// image (RGB16, or null) and min/max image (RGB16); only the luminance plane is allocated.
// Leaves the progress target alone and reports nothing itself.
[[nodiscard]] int MP_calcPixelLocalContrastIter(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params, std::uint16_t* detailMask,
                                                std::uint16_t* guide, std::uint16_t* minMaxImage);

// Whether the local contrast kernels take their weighed means from the quick sums of the window
// walk (MP_FrameQuickLuminanceSums; the default) or from the range weight table's sums (the form
// they had before, which the tests compare against). Not while a local contrast kernel runs.
void MP_setLocalContrastQuickSums(bool on);
