#pragma once
// The ISO equivalents of measured noise: 51 steps from ISO 10 to ISO 5000000. A noise
// value n (the fraction the noise estimate returns) falls into the first row whose upper
// bound is greater than n x 100; the same steps, in the same order, are the rows the
// automatic denoise searches.

#include "gui/ThemeIcons.h"

constexpr int NOISE_ISO_STEP_COUNT = 51;

// Row 0 ... 50 of the noise value.
int NoiseIsoRow(float noise);
// The ISO step of a row (10 ... 5000000); the row is clamped to the table.
int NoiseIsoStep(int row);
// The theme icon of a row, such as "iso000100" or "iso5million".
GUI::IconName NoiseIsoIcon(int row);
// The row whose step is nearest to an ISO value (the lower one of two equally near).
int NearestNoiseIsoRow(float iso);
