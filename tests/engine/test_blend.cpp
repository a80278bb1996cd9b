#include "engine/MP_Blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{

// Base pixel (before the kernel) and the kernel's result: channels on both sides of
// 0.5 and of each other, so that every branch of the per-channel modes is taken.
constexpr MP_float3 kB = {0.2f, 0.6f, 0.8f};
constexpr MP_float3 kE = {0.55f, 0.25f, 0.9f};

struct BlendCase
{
    int type;
    MP_float3 base;
    MP_float3 effect;
    MP_float3 expected;
};

// Worked out from each mode's formula in double precision (the HSV and HSL modes
// through an independent hexcone conversion). m(X) is (X.r + X.g + X.b) x 0.333.
const BlendCase kBlendModes[] = {
    {0, kB, kE, {0.55f, 0.25f, 0.9f}},
    {1, kB, kE, {0.55f, 0.6f, 0.9f}},
    {2, kB, kE, {0.2f, 0.25f, 0.8f}},
    {3, kB, kE, {0.11f, 0.15f, 0.72f}},
    {4, kB, kE, {0.375f, 0.425f, 0.85f}},
    {5, kB, kE, {0.203101f, 0.252488f, 0.782304f}},
    {6, kB, kE, {0.9f, -0.1f, 1.0f}},
    {7, kB, kE, {0.35f, 0.35f, 0.1f}},
    {8, kB, kE, {0.75f, 0.85f, 0.3f}},
    {9, kB, kE, {0.64f, 0.7f, 0.98f}},
    {10, kB, kE, {0.53f, 0.55f, 0.26f}},
    {11, kB, kE, {0.072595f, 0.103993f, 0.710322f}},
    {12, kB, kE, {0.4015f, 0.3f, 0.92921f}},
    {13, kB, kE, {0.22f, 0.4f, 0.96f}},
    {14, kB, kE, {0.686642f, 0.623441f, 4.477612f}},
    {15, kB, kE, {-1.238806f, -0.24792f, 0.875156f}},
    {16, kB, kE, {0.75f, 0.85f, 1.7f}},
    {17, kB, kE, {-0.25f, -0.15f, 0.7f}},
    {18, kB, kE, {-0.05f, 0.45f, 1.5f}},
    {19, kB, kE, {-0.122195f, 0.31211f, 2.244389f}},
    {20, kB, kE, {0.4f, 0.25f, 0.9f}},
    {21, kB, kE, {0.0f, 0.0f, 1.0f}},
    {22, kB, kE, {0.377653f, 0.15586f, 4.029851f}},
    {23, kB, kE, {0.088692f, 0.479361f, 6.336634f}},
    {24, kB, kE, {0.65f, 0.65f, 0.9f}},
    {25, kB, kE, {2.736318f, 0.415973f, 1.123596f}},
    {26, kB, kE, {0.417582f, 0.481274f, 1.114002f}},
    {27, kB, kE, {0.413824f, 0.459619f, 0.851469f}},
    {28, kB, kE, {0.36695f, 0.26695f, 1.01695f}},
    {29, kB, kE, {0.73305f, 0.23305f, 0.78305f}},
    {30, kB, kE, {0.28f, 0.4f, 0.96f}},
    {31, kB, kE, {0.4475f, 0.7875f, 0.89f}},
    {32, kB, kE, {0.36352f, 0.43648f, 0.84672f}},
    {33, kB, kE, {0.52704f, 0.27296f, 0.89344f}},
    {34, kB, kE, {0.38648f, 0.41352f, 0.85328f}},
    {35, kB, kE, {0.328112f, 0.471888f, 0.836603f}},
    {36, kB, kE, {0.440294f, 0.359706f, 0.868655f}},
    {37, kB, kE, {0.55f, 0.6f, 0.8f}},
    {38, kB, kE, {0.2f, 0.25f, 0.8f}},
    {39, kB, kE, {0.2f, 0.6f, 0.9f}},
    {40, kB, kE, {0.2f, 0.25f, 0.9f}},
    {41, kB, kE, {0.55f, 0.6f, 0.9f}},
    {42, kB, kE, {0.55f, 0.25f, 0.8f}},
    {43, kB, kE, {0.276397f, 0.523603f, 0.821828f}},
    {44, kB, kE, {0.299357f, 0.500643f, 0.828388f}},
    {45, kB, kE, {0.75f, 0.85f, 1.0f}},
    {46, kB, kE, {0.45696f, 0.7168f, 1.0f}},
    {47, kB, kE, {0.9f, 0.6f, 1.0f}},
    {50, kB, kE, {0.476923f, 0.2f, 0.8f}},
    {51, kB, kE, {0.222222f, 0.607407f, 0.8f}},
    {52, kB, kE, {0.488889f, 0.222222f, 0.8f}},
    {53, kB, kE, {0.225f, 0.675f, 0.9f}},
    {54, kB, kE, {0.224028f, 0.640362f, 0.848528f}},
    {55, kB, kE, {0.2f, 0.6f, 0.8f}},
    {56, kB, kE, {0.225f, 0.675f, 0.9f}},
    {57, kB, kE, {0.222222f, 0.607407f, 0.8f}},
    {58, kB, kE, {0.2f, 0.6f, 0.8f}},
    {60, kB, kE, {0.476923f, 0.2f, 0.8f}},
    {61, kB, kE, {0.117647f, 0.627451f, 0.882353f}},
    {62, kB, kE, {0.470588f, 0.117647f, 0.882353f}},
    {63, kB, kE, {0.32f, 0.66f, 0.83f}},
    {64, kB, kE, {0.222022f, 0.640913f, 0.850359f}},
    {65, kB, kE, {0.2f, 0.6f, 0.8f}},
    {66, kB, kE, {0.32f, 0.66f, 0.83f}},
    {67, kB, kE, {0.2f, 0.6f, 0.8f}},
    {68, kB, kE, {0.117647f, 0.627451f, 0.882353f}},
    {48, kB, kE, {0.55f, 0.25f, 0.9f}},
    {49, kB, kE, {0.55f, 0.25f, 0.9f}},
    {59, kB, kE, {0.55f, 0.25f, 0.9f}},
    {69, kB, kE, {0.55f, 0.25f, 0.9f}},
    {-1, kB, kE, {0.55f, 0.25f, 0.9f}},
    // Further branches: negative effect in soft light, the low clip of pin light,
    // dark effects in overlay, quadratic division both ways, glow at E >= 1, the
    // grey weights of types 35/36 and HSV/HSL from a grey or onto a red.
    {12, {0.3f, 0.7f, 0.5f}, {-0.2f, 0.64f, 0.36f}, {0.0f, 0.704f, 0.36f}},
    {20, {0.9f, 0.7f, 0.1f}, {0.3f, 0.5f, 0.05f}, {0.8f, 0.5f, 0.05f}},
    {21, {0.3f, 0.7f, 0.5f}, {0.2f, 0.4f, 0.6f}, {0.0f, 1.0f, 1.0f}},
    {30, {0.3f, 0.7f, 0.5f}, {0.2f, 0.4f, 0.3f}, {0.12f, 0.56f, 0.3f}},
    {11, {0.5f, 0.5f, 0.5f}, {0.5f, 0.7f, 0.3f}, {0.499002f, 0.356633f, 0.179641f}},
    {23, {0.5f, 0.4f, 0.3f}, {1.2f, 0.5f, 0.0f}, {250.0f, 0.319361f, 0.08991f}},
    {35, {0.5f, 0.5f, 0.5f}, {0.1f, 0.9f, 0.3f}, {0.100799f, 0.899201f, 0.300399f}},
    {36, {0.5f, 0.5f, 0.5f}, {0.1f, 0.9f, 0.3f}, {0.440201f, 0.559799f, 0.470101f}},
    {52, {0.5f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
    {62, {0.5f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    {53, {1.0f, 0.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.0f, 0.0f}},
    {63, {0.9f, 0.6f, 0.3f}, {0.2f, 0.2f, 0.2f}, {0.35f, 0.2f, 0.05f}},
};

void expectColour(MP_float3 actual, MP_float3 expected, const char* what)
{
    // Relative for the large quotients of the dodge modes.
    const auto tolerance = [](float v) { return 2e-5f + 2e-6f * std::fabs(v); };
    EXPECT_NEAR(actual.r, expected.r, tolerance(expected.r)) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance(expected.g)) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance(expected.b)) << what;
}

TEST(LayerBlend, EveryModeOnTable)
{
    for (const BlendCase& c : kBlendModes)
    {
        const std::string what = "type " + std::to_string(c.type);
        expectColour(MP_calcLayerBlendMode(c.base, c.effect, c.type), c.expected, what.c_str());
    }
}

TEST(LayerBlend, MethodOpacityMixesThenClamps)
{
    struct Case
    {
        int type;
        float opacity;
        MP_float3 base, effect, expected;
    };
    const Case cases[] = {
        // Lighten at half opacity: (max(E, B) + B) / 2.
        {1, 0.5f, kB, kE, {0.375f, 0.6f, 0.85f}},
        // Normal at a quarter: E / 4 + 3 B / 4.
        {0, 0.25f, kB, kE, {0.2875f, 0.5125f, 0.825f}},
        // Hard mix at full opacity: every channel 0 or 1.
        {21, 1.0f, kB, kE, {0.0f, 0.0f, 1.0f}},
        // Results outside 0..1 are clamped: double strength, linear dodge.
        {6, 1.0f, kB, kE, {0.9f, 0.0f, 1.0f}},
        {16, 1.0f, kB, kE, {0.75f, 0.85f, 1.0f}},
        // An opacity of 1 or more skips the mix instead of extrapolating.
        {0, 1.5f, kB, {1.4f, 0.25f, -0.3f}, {1.0f, 0.25f, 0.0f}},
        // Opacity 0 keeps the base.
        {9, 0.0f, kB, kE, kB},
    };
    for (const Case& c : cases)
    {
        const std::string what = "type " + std::to_string(c.type) + " opacity " + std::to_string(c.opacity);
        expectColour(MP_calcLayerMethodOpacity(c.base, c.effect, c.type, c.opacity), c.expected,
                     what.c_str());
    }
}

TEST(LayerBlend, GeometryBlendIsNotClamped)
{
    expectColour(MP_calcGeometryMethodBlend({0.0f, 0.0f, 1.0f}, {2.0f, -1.0f, 0.5f}, 0.25f),
                 {0.5f, -0.25f, 0.875f}, "geometry blend");
}

TEST(LayerBlend, ModeKeys)
{
    int named = 0;
    for (const char* key : MP_LayerBlendModeKeys)
    {
        named += key != nullptr;
    }
    EXPECT_EQ(named, 66);
    EXPECT_STREQ(MP_LayerBlendModeKeys[0], "Blendmode Normal");
    EXPECT_STREQ(MP_LayerBlendModeKeys[47], "Blendmode Differenz Addieren");
    EXPECT_EQ(MP_LayerBlendModeKeys[48], nullptr);
    EXPECT_STREQ(MP_LayerBlendModeKeys[50], "Blendmode HSV Farbton");
    EXPECT_EQ(MP_LayerBlendModeKeys[59], nullptr);
    EXPECT_STREQ(MP_LayerBlendModeKeys[68], "Blendmode HSL Maximum Farbe");
}

} // namespace
