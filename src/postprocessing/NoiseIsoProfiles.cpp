/*
 * Maps a measured noise value to one of the ISO steps of a fixed table, and an ISO value back to a
 * row. NoiseIsoRow scans the upper bounds in order, and NoiseIsoStep and NoiseIsoIcon clamp a row
 * index before reading the table. NearestNoiseIsoRow picks the row whose step is closest to an ISO
 * value.
 */
#include "postprocessing/NoiseIsoProfiles.h"

#include <algorithm>
#include <cmath>

namespace
{
struct SIsoRow
{
    float upperBound; // of noise x 100; the last row has none
    int step;
    GUI::IconName icon;
};

// Bounds and steps both rise from row to row, which the linear scan relies on. The last row's
// bound is never read.
constexpr SIsoRow kRows[NOISE_ISO_STEP_COUNT] = {
    {0.04f, 10, "iso000010"},          {0.08f, 20, "iso000020"},          {0.13f, 25, "iso000025"},
    {0.24f, 40, "iso000040"},          {0.37f, 50, "iso000050"},          {0.76f, 80, "iso000080"},
    {1.01f, 100, "iso000100"},         {1.32f, 125, "iso000125"},         {1.72f, 160, "iso000160"},
    {2.15f, 200, "iso000200"},         {2.65f, 250, "iso000250"},         {3.27f, 320, "iso000320"},
    {3.92f, 400, "iso000400"},         {4.64f, 500, "iso000500"},         {5.54f, 640, "iso000640"},
    {6.44f, 800, "iso000800"},         {7.43f, 1000, "iso001000"},        {8.52f, 1250, "iso001250"},
    {9.84f, 1600, "iso001600"},        {11.15f, 2000, "iso002000"},       {12.56f, 2500, "iso002500"},
    {14.25f, 3200, "iso003200"},       {15.91f, 4000, "iso004000"},       {17.68f, 5000, "iso005000"},
    {19.79f, 6400, "iso006400"},       {21.83f, 8000, "iso008000"},       {24.01f, 10000, "iso010000"},
    {26.57f, 12800, "iso012800"},      {29.04f, 16000, "iso016000"},      {31.17f, 19200, "iso019200"},
    {34.72f, 25600, "iso025600"},      {37.66f, 32000, "iso032000"},      {40.17f, 38400, "iso038400"},
    {44.36f, 51200, "iso051200"},      {47.79f, 64000, "iso064000"},      {50.73f, 76800, "iso076800"},
    {55.59f, 102400, "iso102400"},     {59.57f, 128000, "iso128000"},     {62.95f, 153600, "iso153600"},
    {68.54f, 204800, "iso204800"},     {73.09f, 256000, "iso256000"},     {76.95f, 307200, "iso307200"},
    {83.32f, 409600, "iso409600"},     {88.48f, 512000, "iso512000"},     {92.85f, 614400, "iso614400"},
    {100.03f, 819200, "iso819200"},    {105.23f, 1000000, "iso1million"}, {124.62f, 2000000, "iso2million"},
    {136.97f, 3000000, "iso3million"}, {153.65f, 4000000, "iso4million"}, {0.0f, 5000000, "iso5million"},
};

int clampRow(int row)
{
    return std::clamp(row, 0, NOISE_ISO_STEP_COUNT - 1);
}
} // namespace

int NoiseIsoRow(float noise)
{
    // Example: noise 0.01 gives 1.0, which 0.76 does not exceed but 1.01 does, so row 6, ISO 100.
    // A negative noise gives row 0, and anything from 153.65 up gives row 50.
    const float v = noise * 100.0f;
    for (int row = 0; row < NOISE_ISO_STEP_COUNT - 1; ++row)
        if (kRows[row].upperBound > v) return row;
    return NOISE_ISO_STEP_COUNT - 1; // also for a value that is not a number
}

int NoiseIsoStep(int row)
{
    return kRows[clampRow(row)].step;
}

GUI::IconName NoiseIsoIcon(int row)
{
    return kRows[clampRow(row)].icon;
}

int NearestNoiseIsoRow(float iso)
{
    int best = 0;
    // Ties keep the earlier row, because only a strictly smaller distance replaces the best: ISO
    // 90 is 10 from both 80 and 100 and gives row 5.
    double bestDistance = std::abs(double(iso) - kRows[0].step);
    for (int row = 1; row < NOISE_ISO_STEP_COUNT; ++row)
    {
        const double distance = std::abs(double(iso) - kRows[row].step);
        if (distance < bestDistance)
        {
            best = row;
            bestDistance = distance;
        }
    }
    return best;
}
