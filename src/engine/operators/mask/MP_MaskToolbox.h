#pragma once
// Multithreaded grey16 mask functions: luminance plane, detail mask, range
// stretch, blur and inversion of a mask (one unsigned 16-bit sample per pixel,
// 65535 fully selected). Each runs band tasks and waits; they share one set of
// scratch tables, so only one runs at a time.

#include <cstdint>

struct MP_Params;

// Scratch tables of the toolbox, overwritten by other kernels between operations.
constexpr int MP_KERNEL_WEIGHT_TABLE_SIZE = 524288;          // 2^19
extern int g_aiKernelWeightLUT[MP_KERNEL_WEIGHT_TABLE_SIZE]; // detail power curve
extern int g_aiKernelRemapLUT[65536];                        // range stretch

// Luminance plane of an RGB16 image; a guide image is used when given and the
// engine option bits are above 0 (see MP_MT_lumPlane16). Returns 0.
int MP_MT_CalcGrey16Luminance(const uint16_t* source, const uint16_t* guide, uint16_t* luminance, int width,
                              int height, const MP_Params* params);

// Detail measure of a luminance plane: a weighted 3 x 3 variance through a power
// curve (rebuilt when rebuildTable is set, with strength x 0.99), plus an optional
// luminance term; a negative invertSign stores 65535 - value. Nothing happens when
// either plane is null. Rows are cut into bandCount bands.
void MP_MT_CalcGrey16DetailMask(float strength, float luminanceAdd, float invertSign, int rebuildTable,
                                int bandCount, int width, int height, const uint16_t* luminance,
                                uint16_t* mask, const MP_Params* params);

// Stretches the mask's range to 0..65532 in place; a constant mask is left unchanged.
void MP_MT_NormalizeGrey16Mask(uint16_t* mask, int width, int height, const MP_Params* params);

// Box blur of the mask in place with the radius (1 pass, 2 above a radius of 1);
// nothing below a radius of 1. In panorama mode rows wrap around.
void MP_MT_BlurGrey16Mask(uint16_t* mask, int width, int height, float radius);
// The same with the caller's work plane (width x height samples, overwritten) as
// the blur's intermediate buffer; each pass takes trunc(radius) / passes.
void MP_MT_BlurGrey16MaskWithBuffer(uint16_t* mask, int width, int height, float radius, uint16_t* work);
// The name the guide image and the mask-guided kernels use for it.
inline void MP_MT_BlurGrey16MaskGuided(uint16_t* mask, int width, int height, float radius, uint16_t* work)
{
    MP_MT_BlurGrey16MaskWithBuffer(mask, width, height, radius, work);
}

// 65535 - v for every sample when invert is not 0.
void MP_MT_InvertGrey16Mask(uint16_t* mask, int width, int height, int invert, const MP_Params* params);
