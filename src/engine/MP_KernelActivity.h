#pragma once
// The activity tests that kernels share, as a table of rules: each rule answers true
// when the kernel's controls stand at their neutral positions, so that the kernel
// leaves the image unchanged and is not run. A rule is a short list of conditions on
// the parameter block; p[k] below is entry 0 of row k (the k-th slider, 0..1), ε is
// 0.001, "about one half" 0.499..0.501. A comparison with a NaN control fails, so a
// NaN keeps a kernel active.
//
// A kernel's descriptor names its rule's test, MP_neutral<Name>; a new rule is one
// record below and one test name.

#include <cstdint>

struct MP_Params;

// ---- Conditions -------------------------------------------------------------------------
enum class ENeutralTest : std::uint8_t
{
    AtMost,          // p[first..last] <= a
    AtLeast,         // p[first..last] >= a
    Within,          // a <= p[first..last] <= b
    Near,            // |p[first] - a| <= ε
    EntriesNear,     // entries a..b of row first pairwise within ε
    KnotsOnDiagonal, // the six knots of row first: |x - y| <= ε for each
};

struct SNeutralCondition
{
    ENeutralTest test;
    int first; // first row (the row of EntriesNear and KnotsOnDiagonal)
    int last;  // last row
    float a = 0.0f;
    float b = 0.0f;
};

inline constexpr float MP_NEUTRAL_EPSILON = 0.001f;

constexpr SNeutralCondition MP_low(int row)
{
    return {ENeutralTest::AtMost, row, row, MP_NEUTRAL_EPSILON};
}
constexpr SNeutralCondition MP_atMost(int row, float bound)
{
    return {ENeutralTest::AtMost, row, row, bound};
}
constexpr SNeutralCondition MP_atLeast(int row, float bound)
{
    return {ENeutralTest::AtLeast, row, row, bound};
}
constexpr SNeutralCondition MP_within(int first, int last, float low, float high)
{
    return {ENeutralTest::Within, first, last, low, high};
}
constexpr SNeutralCondition MP_halves(int first, int last)
{
    return MP_within(first, last, 0.499f, 0.501f);
}
constexpr SNeutralCondition MP_near(int row, float target)
{
    return {ENeutralTest::Near, row, row, target};
}
constexpr SNeutralCondition MP_entriesNear(int row, int firstEntry, int lastEntry)
{
    return {ENeutralTest::EntriesNear, row, row, static_cast<float>(firstEntry),
            static_cast<float>(lastEntry)};
}
constexpr SNeutralCondition MP_knotsOnDiagonal(int row)
{
    return {ENeutralTest::KnotsOnDiagonal, row, row};
}

// ---- Rules ---------------------------------------------------------------------------------
struct SNeutralRule
{
    static constexpr int kMaxConditions = 4;
    SNeutralCondition conditions[kMaxConditions];
    int count;
};

// True when every condition of the rule holds.
bool MP_isNeutral(const SNeutralRule& rule, const MP_Params& params);

// The test of one rule, as the descriptors name it.
template <const SNeutralRule& Rule> bool MP_neutralBy(const MP_Params& params)
{
    return MP_isNeutral(Rule, params);
}

namespace MP_NeutralRules
{
// clang-format off
inline constexpr SNeutralRule P0P2 = {{MP_low(0), MP_low(2)}, 2};
inline constexpr SNeutralRule P0P3 = {{MP_low(0), MP_low(3)}, 2};
inline constexpr SNeutralRule P0P1 = {{MP_low(0), MP_low(1)}, 2};
inline constexpr SNeutralRule P1P2 = {{MP_low(1), MP_low(2)}, 2};
inline constexpr SNeutralRule P1P3 = {{MP_low(1), MP_low(3)}, 2};
inline constexpr SNeutralRule P1P4 = {{MP_low(1), MP_low(4)}, 2};
inline constexpr SNeutralRule LightShadow = {{MP_atLeast(0, 0.999f), MP_low(1), MP_halves(2, 3), MP_low(4)}, 4};
inline constexpr SNeutralRule ManualBwPoint = {{MP_low(0), MP_atLeast(1, 0.999f), MP_low(2)}, 3};
inline constexpr SNeutralRule ColorBalance = {{MP_halves(0, 2), MP_low(3)}, 2};
inline constexpr SNeutralRule ColorMix = {{MP_atMost(0, 0.0f), MP_low(2)}, 2}; // p[0] <= 0, not ε
inline constexpr SNeutralRule Palette = {{MP_halves(0, 7), MP_low(8)}, 2};
inline constexpr SNeutralRule HueSatLum = {{MP_halves(0, 2), MP_low(4)}, 2}; // p[3] not looked at
inline constexpr SNeutralRule HueShift = {{MP_halves(0, 5), MP_low(6)}, 2};
inline constexpr SNeutralRule ColorLightShadow = {{MP_halves(0, 1), MP_low(2)}, 2};
inline constexpr SNeutralRule Whitebalance = {{MP_entriesNear(0, 2, 4), MP_low(1)}, 2};
inline constexpr SNeutralRule RadialBlur = {{MP_low(0), MP_halves(1, 1), MP_low(2)}, 3};
inline constexpr SNeutralRule ColorTemperature = {{MP_near(0, 0.35385185f), MP_low(2)}, 2};
inline constexpr SNeutralRule Gradation = {{MP_knotsOnDiagonal(0), MP_low(1)}, 2};
inline constexpr SNeutralRule BWcorrection = {{MP_within(0, 7, 0.4999f, 0.5001f), MP_low(8)}, 2};
inline constexpr SNeutralRule SoftContrast = {{MP_near(1, 0.5f), MP_low(3)}, 2};
inline constexpr SNeutralRule SoftRGBContrast = {{MP_near(1, 0.0f), MP_low(3)}, 2};
inline constexpr SNeutralRule LocalContrast = {{MP_near(1, 0.25f), MP_low(3)}, 2};
// clang-format on
} // namespace MP_NeutralRules

// The tests the descriptors name, one per rule.
inline constexpr auto& MP_neutralP0P2 = MP_neutralBy<MP_NeutralRules::P0P2>;
inline constexpr auto& MP_neutralP0P3 = MP_neutralBy<MP_NeutralRules::P0P3>;
inline constexpr auto& MP_neutralP0P1 = MP_neutralBy<MP_NeutralRules::P0P1>;
inline constexpr auto& MP_neutralP1P2 = MP_neutralBy<MP_NeutralRules::P1P2>;
inline constexpr auto& MP_neutralP1P3 = MP_neutralBy<MP_NeutralRules::P1P3>;
inline constexpr auto& MP_neutralP1P4 = MP_neutralBy<MP_NeutralRules::P1P4>;
inline constexpr auto& MP_neutralLightShadow = MP_neutralBy<MP_NeutralRules::LightShadow>;
inline constexpr auto& MP_neutralManualBwPoint = MP_neutralBy<MP_NeutralRules::ManualBwPoint>;
inline constexpr auto& MP_neutralColorBalance = MP_neutralBy<MP_NeutralRules::ColorBalance>;
inline constexpr auto& MP_neutralColorMix = MP_neutralBy<MP_NeutralRules::ColorMix>;
inline constexpr auto& MP_neutralPalette = MP_neutralBy<MP_NeutralRules::Palette>;
inline constexpr auto& MP_neutralHueSatLum = MP_neutralBy<MP_NeutralRules::HueSatLum>;
inline constexpr auto& MP_neutralHueShift = MP_neutralBy<MP_NeutralRules::HueShift>;
inline constexpr auto& MP_neutralColorLightShadow = MP_neutralBy<MP_NeutralRules::ColorLightShadow>;
inline constexpr auto& MP_neutralWhitebalance = MP_neutralBy<MP_NeutralRules::Whitebalance>;
inline constexpr auto& MP_neutralRadialBlur = MP_neutralBy<MP_NeutralRules::RadialBlur>;
inline constexpr auto& MP_neutralColorTemperature = MP_neutralBy<MP_NeutralRules::ColorTemperature>;
inline constexpr auto& MP_neutralGradation = MP_neutralBy<MP_NeutralRules::Gradation>;
inline constexpr auto& MP_neutralBWcorrection = MP_neutralBy<MP_NeutralRules::BWcorrection>;
inline constexpr auto& MP_neutralSoftContrast = MP_neutralBy<MP_NeutralRules::SoftContrast>;
inline constexpr auto& MP_neutralSoftRGBContrast = MP_neutralBy<MP_NeutralRules::SoftRGBContrast>;
inline constexpr auto& MP_neutralLocalContrast = MP_neutralBy<MP_NeutralRules::LocalContrast>;
