#pragma once
// The selection-mask operators: each computes a grey mask of its own into the temporary
// mask of the engine's selection state, intersects it into the selection mask (per-pixel
// minimum) and, with "Maske anzeigen" above 0, shows the selection as grey in the
// destination. The pipeline then mixes every later operator's result with the image
// before it by the selection. "Maske entfernen" frees the selection state.
//
// Every driver copies the source into a distinct destination first, so separate buffers
// give what one buffer gives. Results: MP_SUCCESS; MP_ZEROPOINTER when the selection mask
// or the temporary mask is missing or was made for another image size (nothing written);
// MP_OUTOFMEMORY when a work plane cannot be had (measure drivers: the luminance plane;
// NonDetails and the colour-likelihood masks: the engine scratch of their mask filter),
// nothing written then either. The layer and geometry rows of the catalogue are not read.

#include <cstdint>

struct MP_Params;

#define MP_MASK_DRIVER(Name)                                                                                 \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int guideArgument1, int guideArgument2, MP_Params* params)

// Measure masks: p[0] strength, p[1] "Maske glätten", p[2] "Luminanz addieren",
// p[3] "Maske invertieren", p[4] "Maske anzeigen" (Farbton: p[5] the picked colour).
MP_MASK_DRIVER(MaskDetail);
MP_MASK_DRIVER(MaskNonDetail);
MP_MASK_DRIVER(MaskLuminance);
MP_MASK_DRIVER(MaskSaturation);
MP_MASK_DRIVER(MaskColor);
MP_MASK_DRIVER(MaskHighlights);
MP_MASK_DRIVER(MaskMidtones);
MP_MASK_DRIVER(MaskShadows);
MP_MASK_DRIVER(MaskChannelR);
MP_MASK_DRIVER(MaskChannelG);
MP_MASK_DRIVER(MaskChannelB);
// p[0] "Schwarzpunkt", p[1] "Weißpunkt", p[2] smoothing, p[3] luminance add, p[4] invert, p[5] display.
MP_MASK_DRIVER(MaskMinMax);
// p[0] smoothing, p[1] luminance add, p[2] invert, p[3] display, p[4] the spline "Luminanz".
MP_MASK_DRIVER(MaskGradation);

// Geometric masks: p[0] width or radius, p[1] invert, p[2] display, p[3] the line
// (x1, y1, x2, y2) or the centre (x, y).
MP_MASK_DRIVER(MaskGradient);
MP_MASK_DRIVER(MaskVignette);

// Colour-likelihood masks: p[0] tolerance, p[1] smoothing, p[2] invert, p[3] display
// (Himmelsfarben: p[4] the position "Horizont", its y in column 1).
MP_MASK_DRIVER(MaskSkin);
MP_MASK_DRIVER(MaskProtectSkin);
MP_MASK_DRIVER(MaskSky);
MP_MASK_DRIVER(MaskGrass);

// Frees the selection state; the operators after it run unrestricted.
MP_MASK_DRIVER(MaskRemove);

#undef MP_MASK_DRIVER
