#pragma once
// The automatic denoise's search over the ISO-named denoise presets: starting at the
// preset of the image's ISO equivalent it moves to weaker or stronger presets until the
// result's noise comes close enough to a target level.

#include <functional>
#include <vector>

// Target noise of the five level buttons (level 0 ... 4); the highest checked level
// wins, 0.01 when none is checked.
float AutoDenoiseTarget(const bool (&levelChecked)[5]);

// Runs the search and returns the row (0 ... 50 of the ISO steps) whose result came
// closest to the target, or -1 when no search could start: an ISO value of 0 or below
// means the image was never measured. A start value that is no ISO step (from a project,
// say) starts at the nearest step. resultNoise reads the noise of the result computed
// last; selectStep makes the preset of an ISO step current, which computes a new result
// when the preset exists. The engine's automatic-denoise counter rises with every step
// and is 0 again afterwards.
// A step the search measured: its ISO step and the result noise it read there.
struct SAutoDenoiseStep
{
    int isoStep = 0;
    float noise = 0.0f;
    bool operator==(const SAutoDenoiseStep&) const = default;
};

// steps, when given, receives the measured steps in the order of the search.
int RunAutoDenoiseSearch(float target, float startIso, const std::function<float()>& resultNoise,
                         const std::function<void(int isoStep)>& selectStep,
                         std::vector<SAutoDenoiseStep>* steps = nullptr);

// How many times less noise the result holds, for the success message (at least 1).
int AutoDenoiseNoiseFactor(float sourceNoise, float resultNoise);
