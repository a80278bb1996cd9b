#pragma once
// Grading after a reference picture. ColorHarmonic reads one of the thirty reference textures
// of slots 950..979, derives from it a colour table of 17 x 17 x 17 cells that carries the
// reference's tone distribution per channel and pulls colours whose hue is rare in the
// reference towards grey, edits that table with strength, brightness, contrast, saturation and
// the skin and sky protections, and looks every pixel up in it with trilinear interpolation.
//
// Rows (0..1): reference choice row 0 (slot 950 + trunc(29 p + 0.05), p kept inside 0..1),
// strength row 1 (0: the picture's own colours), brightness row 2, contrast row 3 and
// saturation row 4 (0.5 neutral each), sky colours row 5 and skin colours row 6 (1: no
// protection, 0: full), layer row 7, geometry row 8. At strength 0 with every other setting
// neutral the picture stays as it is (within one step).
// Returns MP_SUCCESS; MP_ZEROPOINTER for a missing image or an empty reference slot (one that
// holds no 16-bit RGB block); MP_OUTOFMEMORY when a table or the work image cannot be had.
// On a failure the destination is left untouched.

#include <cstdint>

struct MP_Params;

inline constexpr int MP_COLOR_HARMONIC_FIRST_SLOT = 950;
inline constexpr int MP_COLOR_HARMONIC_LAST_SLOT = 979;
// Cells along each axis of the kernel's colour tables.
inline constexpr int MP_COLOR_HARMONIC_SIDE = 17;
// Largest side a colour table may have.
inline constexpr int MP_COLOR_TABLE_MAX_SIDE = 64;

[[nodiscard]] int MP_calcPixelColorHarmonic(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);

// The reference slot row 0 selects: 950 + trunc(29 p + 0.05) with p kept inside 0..1 (a value
// that is not a number selects 950).
int MP_colorHarmonicSlot(float choice);

// Colour tables hold n x n x n cells of three floats (red, green, blue output in 0..1); cell
// (iR, iG, iB) is entry iR + n iG + n^2 iB and stands for the input (iR, iG, iB) / (n - 1).

// The reference table of width x height 16-bit RGB pixels: per channel the quantiles of the
// reference at the n cell positions and a gamma from its median; mode 2 also pulls each cell
// towards its luma by how rare its hue is among the reference's saturated pixels.
// MP_SUCCESS; MP_ZEROPOINTER for missing pixels or table, a size below 1 or n outside
// 2..64; MP_OUTOFMEMORY when the histograms cannot be had. The table is written only on success.
[[nodiscard]] int MP_calcColorHarmonicLUT(const std::uint16_t* pixels, int width, int height, float* table,
                                          int n, int mode);

// Edits the table source into destination (both n^3 cells, distinct): each cell moves from its
// own colour towards the source cell by strength, then brightness (neutral 0.5), contrast c and
// saturation a (neutral 0.5 each) apply; skin and sky protection (0: none, 1: full) keep cells
// of those colours at their own colour. A neutral edit (strength 0, the rest neutral, no
// protection) gives the identity table. The blue slices run in MP_thread_count bands.
void MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, float strength, float brightness,
                         float contrast, float saturation, float skinProtection, float skyProtection);

// Looks every pixel of the width x height 16-bit RGB image up in the table, in place,
// interpolating trilinearly between the eight cells around it. Rows run in MP_thread_count bands.
void MP_calcLUTtoImage(int width, int height, int n, const float* table, std::uint16_t* image);
