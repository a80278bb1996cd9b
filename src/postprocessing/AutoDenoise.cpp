/*
 * Turns the checked level buttons into a noise target, searches the ISO-step presets for the one
 * whose result noise comes closest to it, and turns source and result noise into the factor of the
 * success message. The search computes nothing itself: it reads noise through resultNoise and
 * moves through selectStep, so selectStep must leave the new result readable by the next
 * resultNoise call.
 */
#include "postprocessing/AutoDenoise.h"

#include "postprocessing/NoiseIsoProfiles.h"

#include "engine/MP_Settings.h"

#include <algorithm>
#include <cmath>

float AutoDenoiseTarget(const bool (&levelChecked)[5])
{
    static constexpr float kTargets[5] = {0.0035f, 0.006f, 0.011f, 0.021f, 0.041f};
    float target = 0.01f;
    // Later levels overwrite earlier ones: with levels 1 and 3 checked the target is 0.021.
    for (int level = 0; level < 5; ++level)
        if (levelChecked[level]) target = kTargets[level];
    return target;
}

int RunAutoDenoiseSearch(float target, float startIso, const std::function<float()>& resultNoise,
                         const std::function<void(int isoStep)>& selectStep,
                         std::vector<SAutoDenoiseStep>* steps)
{
    constexpr int kLast = NOISE_ISO_STEP_COUNT - 1;
    // Written as a negation so that a NaN start also counts as unmeasured.
    if (!(startIso > 0.0f))
    {
        // Nothing measured yet: there is no row to start from.
        MP_UI_SetDeNoiseAutoMode(0);
        return -1;
    }
    float measured[NOISE_ISO_STEP_COUNT];
    // -1 marks a row not measured yet; only such rows are selected on a move.
    std::fill(std::begin(measured), std::end(measured), -1.0f);
    int row = NearestNoiseIsoRow(startIso);
    int direction = 0;
    int best = -1;
    float bestDiff = 100.0f;
    bool stop = false;
    for (int n = 0;;)
    {
        const float noise = resultNoise();
        measured[row] = noise;
        if (steps != nullptr) steps->push_back({NoiseIsoStep(row), noise});
        const float d = std::fabs(noise - target);
        // The strict comparison keeps the first of equally close rows; a NaN reading never wins.
        if (d < bestDiff)
        {
            best = row;
            bestDiff = d;
        }
        // Moves use bestDiff, the closest reading so far, not d. Within 20% of the target the
        // search stops, and far off it jumps two rows. Example with target 0.011: a best
        // difference of 0.009 exceeds 0.75 × 0.011 = 0.00825, so the row drops by two.
        if (noise <= target)
        {
            // Cleaner than needed: a weaker preset.
            if (bestDiff <= 0.2f * target)
                stop = true;
            else if (row > 1 && bestDiff > 0.75f * target)
                row -= 2;
            else if (row > 0)
                row -= 1;
            else
                break;
            if (!stop)
            {
                row = std::clamp(row, 0, kLast);
                // A reversal means the target lies between rows already passed: the move is still
                // made, then the search ends.
                if (direction == 1) stop = true;
                direction = -1;
            }
        }
        else
        {
            // Noisier than the target: a stronger preset.
            if (bestDiff <= 0.2f * target)
                stop = true;
            else if (row < kLast - 1 && bestDiff > 2.5f * target)
                row += 2;
            else if (row < kLast)
                row += 1;
            else
                break;
            if (!stop)
            {
                row = std::clamp(row, 0, kLast);
                if (direction == -1) stop = true;
                direction = 1;
            }
        }
        // Reached only after a move; the breaks at row 0 or the last row skip it and the selection
        // below.
        MP_UI_SetDeNoiseAutoMode(MP_UI_GetDeNoiseAutoMode() + 1);
        // Rows move one way until a reversal, which sets stop, so a measured row is never reached
        // while the search goes on and resultNoise never reads a stale result.
        if (measured[row] < 0.0f) selectStep(NoiseIsoStep(row));
        if (stop) break;
        // At most 49 readings.
        if (++n >= 49) break;
    }
    MP_UI_SetDeNoiseAutoMode(0);
    return best;
}

int AutoDenoiseNoiseFactor(float sourceNoise, float resultNoise)
{
    // Floor of the ratio, with the result noise taken as at least 0.001: source 0.05 over result
    // 0.011 gives 4; a result of 0 gives 50.
    return std::max(1, int(sourceNoise / std::max(0.001f, resultNoise)));
}
