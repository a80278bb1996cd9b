#pragma once
// The fifteen standard mask effects of the selective painter and the luminance and
// gradient planes they and the texture masks read. Each effect changes pOutput only
// inside the rectangle [x0, x1) x [y0, y1) (image pixels) and, except EffectBlend, only
// where its mask is non-zero; masks are looked up through the compositor's column and
// row maps (nearest mask pixel). Rows run in 3 x MP_thread_count bands; the functions
// wait for them and return 0. They trust the compositor: valid pointers, a rectangle
// inside the image and, for the scratch users, a prepared scratch plane.

#include <cstdint>

struct SSePa_PaintData;

#define MP_SP_EFFECT_ARGS                                                                                    \
    const SSePa_PaintData *data, int slot, int x0, int y0, int x1, int y1, const int *columnMap,             \
        const int *rowMap

int MP_CalcSPEffects_OriginalBlend(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_Expose_Neg(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_Expose(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_ColorIntensity(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_ColorIntensity_Neg(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_ColorShift(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_Contrast(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_Contrast_Neg(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_Redeyes(MP_SP_EFFECT_ARGS);
int MP_CalcSPEffects_EffectBlend(MP_SP_EFFECT_ARGS);
// Scratch users: Sharpen reads the luminance plane, Blur a blurred RGB16 copy of the
// input, Details, Details_Neg and Beauty the blurred luminance plane.
int MP_CalcSPEffects_Sharpen(MP_SP_EFFECT_ARGS, const std::uint16_t* scratch);
int MP_CalcSPEffects_Blur(MP_SP_EFFECT_ARGS, const std::uint16_t* scratch);
int MP_CalcSPEffects_Details(MP_SP_EFFECT_ARGS, const std::uint16_t* scratch);
int MP_CalcSPEffects_Details_Neg(MP_SP_EFFECT_ARGS, const std::uint16_t* scratch);
int MP_CalcSPEffects_Beauty(MP_SP_EFFECT_ARGS, const std::uint16_t* scratch);

// Luminance plane ((R + G + B) x 5461) >> 14 of pOutput into the first iWidth x iHeight
// values of the scratch, over the rectangle grown by margin (clamped to the image).
int MP_CalcSPLuminanceMap(const SSePa_PaintData* data, std::uint16_t* scratch, int x0, int y0, int x1, int y1,
                          int margin);

// Gradient plane after the luminance plane: gx, gy per pixel (+ 32768) from 3 x 3 sums of
// the luminance scaled by factor, over the rectangle grown by margin. Neighbours wrap
// around the image borders where the luminance region [lx0, lx1) x [ly0, ly1) spans the
// image in that direction, and are clamped into that region elsewhere, so that only
// luminance values computed in this call are read.
int MP_CalcGradientFromLuminanceMap(const SSePa_PaintData* data, std::uint16_t* scratch, int x0, int y0,
                                    int x1, int y1, int margin, float factor, int lx0, int ly0, int lx1,
                                    int ly1);
