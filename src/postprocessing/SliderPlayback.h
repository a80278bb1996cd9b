#pragma once
// Real-time playback of a parameter slider: the slider climbs from where it stands to its
// end, falls to its start and climbs back, in 1500 steps of 3.5 ms playback time each, and
// the result is recomputed as often as the computation allows, at most once a step.

// How a playback spreads its recomputations: after one that took t ms, the next steps only
// move the slider until t is used up in 3.5 ms portions; the last step always recomputes.
class CSliderPlaybackBudget
{
public:
    static constexpr int kSteps = 1500;
    static constexpr double kStepMs = 3.5;

    bool due(bool lastStep) const { return lastStep || m_dBudgetMs < kStepMs; }
    // After a step: the milliseconds its recomputation took, or none.
    void recomputed(double elapsedMs) { m_dBudgetMs = elapsedMs; }
    void skipped() { m_dBudgetMs -= kStepMs; }

    // When not negative, every recomputation of a playback counts as taking this long in
    // place of the measured time (tests whose outcome must not depend on the machine's load).
    static inline double s_dFixedCostMs = -1.0;

private:
    double m_dBudgetMs = 0.0;
};

// The slider's relative value at a playback position (start + steps / 750): the position
// up to 1, then 2 - position up to 2, then position - 2.
inline float SliderPlaybackValue(float position)
{
    if (position <= 1.0f) return position;
    if (position <= 2.0f) return 2.0f - position;
    return position - 2.0f;
}
