#pragma once
// Level planes ("median threshold bitmaps"): one byte per pixel holding a luminance
// level cut at fixed histogram percentiles, the box blur that softens them, the counts
// of equal pixels that score an alignment, the half-turn test of the stacking tool and
// the two whole-image operations of the searches (a banded copy and an integer shift
// with edge replication).
//
// Task groups: a negative group runs on the calling thread in one band; 0..31 runs
// MP_thread_count bands in that group. Two operations run at the same time only in
// different groups.

#include <cstdint>

// Threshold plane with MP_align_mtb_size levels: 2 -> MP_CalcMTB2, 6 -> MP_CalcMTB6,
// anything else (0 before the first set, 4) -> MP_CalcMTB4. The cut fractions of the
// 17 %, 50 % and the top cut (95 % for two levels, else 83 %) are written through the
// pointers that are not null.
void MP_CalcMTB(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                float* low = nullptr, float* middle = nullptr, float* high = nullptr);
// Two levels: 1 marks the pixels at or above the 95 % cut.
void MP_CalcMTB2(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low = nullptr, float* middle = nullptr, float* high = nullptr);
// Four levels at 17, 50 and 83 %.
void MP_CalcMTB4(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low = nullptr, float* middle = nullptr, float* high = nullptr);
// Six levels at 17, 33, 50, 66 and 83 %.
void MP_CalcMTB6(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low = nullptr, float* middle = nullptr, float* high = nullptr);

// The engine's luminance weights as 14-bit integers (trunc(w x 16384)).
void MP_MTBWeights(int* r, int* g, int* b);
// Luminance index 0..16383 of a pixel with those weights.
inline int MP_MTBLuminanceIndex(const std::uint16_t* p, int r, int g, int b)
{
    return (r * int(p[0]) + g * int(p[1]) + b * int(p[2])) >> 16;
}

// Each destination byte = table[luminance index of the pixel].
void MP_MT_MapLumLevels(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                        int r, int g, int b, const std::uint8_t* table);
void MP_mapLumLevelsRows(const std::uint16_t* image, std::uint8_t* plane, int width, int height, int firstRow,
                         int endRow, int r, int g, int b, const std::uint8_t* table);

// Blurs a level plane in place: output = floor of the mean over the window
// [x - r + 1, x + r] x [y - r + 1, y + r] (edges clamped), taken as a horizontal and a
// vertical pass. Radius 2 on a plane larger than 4 x 4 takes the banded path.
void MP_BlurMTB(int group, int radius, int width, int height, std::uint8_t* plane, std::uint8_t* scratch);
void MP_BlurMTBBox(int radius, int width, int height, std::uint8_t* plane, std::uint8_t* scratch);
void MP_MT_BlurMTBRadius2(int group, int width, int height, std::uint8_t* plane, std::uint8_t* scratch);

// Equal bytes / compared bytes on the 4 x 4 grid (x, y = 0, 4, 8, ...); 0 for a null plane.
float MP_CalcMTBEqualitySparse(const std::uint8_t* a, const std::uint8_t* b, int width, int height);
// Equal bytes / (width x height); 0 for a null plane.
float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height);
// Fractions of pixels equal as they are and with b turned by half a turn; nothing is
// written when a plane is null.
void MP_MT_CalcFlipCongruence(const std::uint8_t* a, const std::uint8_t* b, int width, int height,
                              float* asIs, float* flipped);

// Copies an engine image buffer in the given number of bands of the group.
void MP_MT_CopyRGB48(int bands, int group, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination);
// destination(x, y) = source(clamp(x + dx), clamp(y + dy)) for the rows [first, end).
void MP_ShiftRGB48Rows(int dx, int dy, int width, int height, int firstRow, int endRow,
                       std::uint16_t* destination, const std::uint16_t* source);
// The shift over all rows, in MP_thread_count bands of the group.
void MP_MT_ShiftRGB48(int group, int dx, int dy, int width, int height, std::uint16_t* destination,
                      const std::uint16_t* source);
