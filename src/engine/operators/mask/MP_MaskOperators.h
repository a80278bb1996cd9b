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
// nothing written then either. Their controls are MP_Controls::<Mask…> (MP_MaskKernels.h);
// the layer and geometry rows of the catalogue are not read.

#include <cstdint>

struct MP_Params;

#define MP_MASK_DRIVER(Name)                                                                                 \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int guideArgument1, int guideArgument2, MP_Params* params)

// Measure masks: a strength, then "Maske glätten", "Luminanz addieren", "Maske
// invertieren" and "Maske anzeigen" (Farbton: the picked colour after them).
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
// "Schwarzpunkt" and "Weißpunkt" in place of the strength.
MP_MASK_DRIVER(MaskMinMax);
// No strength; the spline "Luminanz" after the closing sliders.
MP_MASK_DRIVER(MaskGradation);

// Geometric masks: width or radius, invert, display, then the line or the centre.
MP_MASK_DRIVER(MaskGradient);
MP_MASK_DRIVER(MaskVignette);

// Colour-likelihood masks: tolerance, smoothing, invert, display (Himmelsfarben: then the
// position "Horizont", of which its y counts).
MP_MASK_DRIVER(MaskSkin);
MP_MASK_DRIVER(MaskProtectSkin);
MP_MASK_DRIVER(MaskSky);
MP_MASK_DRIVER(MaskGrass);

// Frees the selection state; the operators after it run unrestricted.
MP_MASK_DRIVER(MaskRemove);

#undef MP_MASK_DRIVER
