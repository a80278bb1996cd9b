#pragma once
// Lens blurs.
//   Focus: edge-preserving blur growing away from a sharp centre zone; blur size row 0,
//     sharp zone row 1, centre row 2 (x, y), layer row 3, geometry row 4. The result is
//     built in the scratch buffer (width x height x 6 bytes), so source and destination
//     may be one buffer.
//   BokehBlur: lens blur whose aperture is a shape texture (slots 68..99 by row 0), on a
//     reduced copy of the image enlarged back; size row 1, rotation row 2, highlight weight
//     row 3, saturation row 4, working scale row 5, layer row 6, geometry row 7.
//   BokehLight: the same aperture (slots 660..677) as light laid over a darkened copy;
//     strength row 3, other rows as BokehBlur.
// MP_SUCCESS; MP_OUTOFMEMORY when a work buffer cannot be had and, for the bokeh kernels,
// when the shape slot is empty or does not hold a 16-bit RGB texture of at most 256 x 256
// (destination untouched); MP_ZEROPOINTER for a missing image. An image whose reduced copy
// would have no pixels comes back unchanged.
// Controls: MP_Controls::Focus (MP_EffectKernels.h); the bokeh kernels read their rows by
// position.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelFocus(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelBokehBlur(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelBokehLight(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// The shape slots of the two bokeh kernels.
inline constexpr int MP_BOKEH_BLUR_FIRST_SLOT = 68;
inline constexpr int MP_BOKEH_BLUR_LAST_SLOT = 99;
inline constexpr int MP_BOKEH_LIGHT_FIRST_SLOT = 660;
inline constexpr int MP_BOKEH_LIGHT_LAST_SLOT = 677;
// Largest shape side the aperture reads.
inline constexpr int MP_BOKEH_MAX_SHAPE = 256;
