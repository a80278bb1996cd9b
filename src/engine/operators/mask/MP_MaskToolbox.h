#pragma once
// Multithreaded grey16 mask functions: luminance plane, detail mask, range
// stretch, blur and inversion of a mask (one unsigned 16-bit sample per pixel,
// 65535 fully selected). Each runs band tasks and waits; the tables an operation fills
// are its run's own (the detail curve its calling thread's), so runs on two threads
// do not meet.

#include <cstdint>

struct MP_Params;

// Entries of the detail mask's power curve.
constexpr int MP_KERNEL_WEIGHT_TABLE_SIZE = 524288; // 2^19

// The luminance-add term of the masks for a pixel of luminance L (0..65535): a positive
// d raises bright pixels by d x 2 x max(0, L - 32768), a negative d raises dark ones by
// d x (2 x min(32767, L) - 65534); 0 adds nothing.
inline int MP_maskLuminanceAdd(float d, int L)
{
    if (d > 0.0f) return static_cast<int>(d * static_cast<float>(2 * (L > 32768 ? L - 32768 : 0)));
    if (d < 0.0f) return static_cast<int>(d * static_cast<float>(2 * (L < 32767 ? L : 32767) - 65534));
    return 0;
}

// Luminance plane of an RGB16 image; a guide image is used when given and the
// engine option bits are above 0 (see MP_MT_lumPlane16). Returns 0.
int MP_MT_CalcGrey16Luminance(const uint16_t* source, const uint16_t* guide, uint16_t* luminance, int width,
                              int height, const MP_Params* params);

// Detail measure of a luminance plane: a weighted 3 x 3 variance through a power
// curve (rebuilt when rebuildTable is set, with strength x 0.99; otherwise the one the
// calling thread built last), plus an optional luminance term; a negative invertSign
// stores 65535 - value. First and last columns wrap when the block's panorama switch is
// on (never without a block). Nothing happens when either plane is null. Rows are cut
// into bandCount bands. Given a range, it receives the lowest and highest value stored.
struct MP_Grey16Range
{
    int low = 65535;
    int high = 0;
};
void MP_MT_CalcGrey16DetailMask(float strength, float luminanceAdd, float invertSign, int rebuildTable,
                                int bandCount, int width, int height, const uint16_t* luminance,
                                uint16_t* mask, const MP_Params* params, MP_Grey16Range* range = nullptr);

// Stretches the mask's range to 0..65532 in place; a constant mask is left unchanged. A caller
// that knows the mask's lowest and highest values (MP_MT_CalcGrey16DetailMask's range) passes
// them, and the mask is not scanned for them.
void MP_MT_NormalizeGrey16Mask(uint16_t* mask, int width, int height, const MP_Params* params,
                               const MP_Grey16Range* range = nullptr);

// Box blur of the mask in place with the radius (1 pass, 2 above a radius of 1);
// nothing below a radius of 1. With panorama (the caller's switch, its block's) rows wrap
// around. MP_SUCCESS, or MP_OUTOFMEMORY when the blur's work buffer cannot be had (the
// mask unchanged).
[[nodiscard]] int MP_MT_BlurGrey16Mask(uint16_t* mask, int width, int height, float radius, bool panorama);
// The same with the caller's work plane (width x height samples, overwritten) as
// the blur's intermediate buffer; each pass takes trunc(radius) / passes.
[[nodiscard]] int MP_MT_BlurGrey16MaskWithBuffer(uint16_t* mask, int width, int height, float radius,
                                                 uint16_t* work, bool panorama);
// The name the guide image and the mask-guided kernels use for it.
[[nodiscard]] inline int MP_MT_BlurGrey16MaskGuided(uint16_t* mask, int width, int height, float radius,
                                                    uint16_t* work, bool panorama)
{
    return MP_MT_BlurGrey16MaskWithBuffer(mask, width, height, radius, work, panorama);
}

// 65535 - v for every sample when invert is not 0.
void MP_MT_InvertGrey16Mask(uint16_t* mask, int width, int height, int invert, const MP_Params* params);

// current = (current x m + previous x (16384 - m)) >> 14 per channel with m = mask >> 2,
// so a mask of 65535 keeps 16383/16384 of the current image. Nothing happens when any
// of the three buffers is null.
void MP_MT_BlendRGB16ByGrey16Mask(int width, int height, const uint16_t* previous, uint16_t* current,
                                  const uint16_t* mask);

// first = min(first, second) per sample.
void MP_MT_MinGrey16Masks(uint16_t* first, const uint16_t* second, int width, int height,
                          const MP_Params* params);

// Shows the mask as grey: every channel c becomes (mask x amount + c x (16384 - amount)) >> 14.
// Nothing happens for an amount of 2 or less; amounts above 16384 count as 16384.
void MP_MT_BlendGrey16MaskIntoRGB16(uint16_t* image, const uint16_t* mask, int width, int height, int amount,
                                    const MP_Params* params);
