#pragma once
// The RGB-to-XYZ matrices of the 24 colour spaces of the RAW import's colour-space list
// (rows 0..23, 3 x 3 row-major) and the XYZ (D50) to sRGB matrix (row 24), which the
// import's colour-space conversion hands to its kernel.

constexpr int kColorSpaceCount = 24;
constexpr int kXyzToSrgbRow = 24;

// Row 0..24; an index outside gives row 0.
const float* ColorSpaceMatrix(int row);
