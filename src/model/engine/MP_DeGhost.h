#pragma once
// Ghost detection: three-level threshold bitmaps of preview images (0 darker than the
// lower threshold, 1 brighter than the upper one, 2 undecided), compared block by block
// in passes of shrinking block size; every block that differs too much stamps a soft
// negative circle into the exposure's ghost maps.

#include <cstdint>

// Global thresholds at the 45 % and 55 % luminance percentiles (written as fractions
// through the pointers that are not null).
void MP_CalcDeGhostMTB(const std::uint16_t* image, std::uint8_t* mtb, int width, int height, float* lower,
                       float* upper);
// Local thresholds over a diamond neighbourhood of each pixel, by the engine's local
// method (0..3; any other value counts as 0); writes 0.45 and 0.55. The rows run in
// bands of the task group (negative: on the calling thread).
void MP_CalcDeGhostLocalMTB(const std::uint16_t* image, std::uint8_t* mtb, int width, int height,
                            float* lower, float* upper, int group = -1);
// Adds a soft circle (strength x 32767 at the centre, 0 at the radius) into a signed
// plane, saturating at +-32767; nothing for a null plane.
void MP_StampBrush16(int width, int height, float centreX, float centreY, std::int16_t* plane, float radius,
                     float strength);
// Compares one exposure's preview with the reference bitmap and stamps its ghost maps.
// 1 when a ghost block was found, 0 when none (or the exposure is almost black or white),
// -1 when its bitmap cannot be allocated (the maps then stay as they were).
// The group is that of the local bitmap's bands.
int CalcDeGhostWeights(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                       const std::uint16_t* previewImage, const std::uint8_t* referenceMTB,
                       std::int16_t* previewGhostMap, std::int16_t* fullGhostMap, float strength,
                       int group = -1);
