#include "engine/MP_Settings.h"
#include "engine/operators/painter/MP_PainterEffects.h"

#include "engine/painter_testing.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace helpers_testing;
using namespace painter_testing;

namespace
{
using Effect = std::function<int(const SSePa_PaintData*, int, int, int, int, int, const int*, const int*,
                                 const std::uint16_t*)>;

template <int (*F)(MP_SP_EFFECT_ARGS)> Effect plain()
{
    return [](const SSePa_PaintData* d, int s, int x0, int y0, int x1, int y1, const int* c, const int* r,
              const std::uint16_t*) { return F(d, s, x0, y0, x1, y1, c, r); };
}
template <int (*F)(MP_SP_EFFECT_ARGS, const std::uint16_t*)> Effect scratchUser()
{
    return [](const SSePa_PaintData* d, int s, int x0, int y0, int x1, int y1, const int* c, const int* r,
              const std::uint16_t* scratch) { return F(d, s, x0, y0, x1, y1, c, r, scratch); };
}

struct Named
{
    int slot;
    const char* name;
    Effect run;
};

const Named kEffects[] = {
    {0, "OriginalBlend", plain<&MP_CalcSPEffects_OriginalBlend>()},
    {1, "Expose_Neg", plain<&MP_CalcSPEffects_Expose_Neg>()},
    {2, "Expose", plain<&MP_CalcSPEffects_Expose>()},
    {3, "ColorIntensity", plain<&MP_CalcSPEffects_ColorIntensity>()},
    {4, "ColorIntensity_Neg", plain<&MP_CalcSPEffects_ColorIntensity_Neg>()},
    {5, "ColorShift", plain<&MP_CalcSPEffects_ColorShift>()},
    {6, "Sharpen", scratchUser<&MP_CalcSPEffects_Sharpen>()},
    {7, "Blur", scratchUser<&MP_CalcSPEffects_Blur>()},
    {8, "Details", scratchUser<&MP_CalcSPEffects_Details>()},
    {9, "Details_Neg", scratchUser<&MP_CalcSPEffects_Details_Neg>()},
    {10, "Contrast", plain<&MP_CalcSPEffects_Contrast>()},
    {11, "Contrast_Neg", plain<&MP_CalcSPEffects_Contrast_Neg>()},
    {12, "Redeyes", plain<&MP_CalcSPEffects_Redeyes>()},
    {13, "Beauty", scratchUser<&MP_CalcSPEffects_Beauty>()},
    {14, "EffectBlend", plain<&MP_CalcSPEffects_EffectBlend>()},
};

int runEffect(const Named& e, Scene& s, int x0, int y0, int x1, int y1)
{
    return e.run(&s.block, e.slot, x0, y0, x1, y1, s.columns.data(), s.rows.data(), s.scratch.data());
}

void setPixel(Scene& s, Plane& image, int x, int y, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    std::uint16_t* p = s.px(image, x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
}
} // namespace

class PainterEffects : public EngineState
{
protected:
    void SetUp() override
    {
        EngineState::SetUp();
        MP_InitLookupTables();
    }
};

// Every effect writes only inside its rectangle and (EffectBlend aside) only where the
// mask is painted, and gives the same bytes with 1 and N threads.
TEST_F(PainterEffects, EffectsStayInsideRectangleAndMask)
{
    for (const Named& e : kEffects)
    {
        SCOPED_TRACE(e.name);
        Plane results[2];
        for (int t = 0; t < 2; ++t)
        {
            MP_thread_count = t == 0 ? 1 : 5;
            Scene s(23, 17, 9, 7);
            s.masks[e.slot] = noise16(s.masks[e.slot].size(), 3);
            for (std::size_t i = 0; i < s.masks[e.slot].size(); i += 3)
                s.masks[e.slot][i] = 0; // some unpainted mask pixels
            s.activate(e.slot, 0.8f);
            s.scratch = noise16(s.scratch.size(), 11);
            const int x0 = 3, y0 = 2, x1 = 19, y1 = 15;
            ASSERT_EQ(runEffect(e, s, x0, y0, x1, y1), 0);
            for (int y = 0; y < s.H; ++y)
                for (int x = 0; x < s.W; ++x)
                {
                    const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                    const bool painted = s.maskAt(s.masks[e.slot], x, y) != 0;
                    if (inside && (painted || e.slot == 14)) continue;
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(s.px(s.output, x, y)[c], s.px(s.input, x, y)[c]) << x << "," << y;
                }
            EXPECT_NE(s.output, s.input);
            results[t] = s.output;
        }
        EXPECT_EQ(results[0], results[1]);
    }
}

// Single pixels with known results from the weights: intensity 1 and mask 65535 give
// w = 16383, so blends keep 1/16384 of the old value.
TEST_F(PainterEffects, FullWeightResults)
{
    Scene s(4, 1, 4, 1);
    for (Plane& m : s.masks)
        std::fill(m.begin(), m.end(), 65535);
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        s.activate(i, 1.0f);
    const auto reset = [&]
    {
        const std::uint16_t v[4][3] = {
            {10000, 20000, 30000}, {50000, 0, 0}, {16383, 32767, 49152}, {0, 0, 0}};
        for (int x = 0; x < 4; ++x)
        {
            setPixel(s, s.output, x, 0, v[x][0], v[x][1], v[x][2]);
            setPixel(s, s.original, x, 0, 40000, 40000, 40000);
        }
    };

    reset(); // OriginalBlend: (16383 o + c) >> 14
    MP_CalcSPEffects_OriginalBlend(&s.block, 0, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.px(s.output, 0, 0)[0], (16383 * 40000 + 10000) >> 14);

    reset(); // EffectBlend at full weight leaves the pixel
    MP_CalcSPEffects_EffectBlend(&s.block, 14, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.px(s.output, 0, 0)[0], 10000);

    reset(); // Contrast: f = 32767, below about 16384 to 0, above about 49151 to 65535
    MP_CalcSPEffects_Contrast(&s.block, 10, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.px(s.output, 2, 0)[0], 0);
    EXPECT_EQ(s.px(s.output, 2, 0)[1], 32767);
    EXPECT_EQ(s.px(s.output, 2, 0)[2], 65535);
    EXPECT_EQ(s.px(s.output, 0, 0)[0], 0);

    reset(); // Contrast_Neg at full weight: everything to the middle
    MP_CalcSPEffects_Contrast_Neg(&s.block, 11, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_NEAR(s.px(s.output, 0, 0)[0], 32767, 2);
    EXPECT_NEAR(s.px(s.output, 0, 0)[2], 32767, 2);

    reset(); // Redeyes on pure red: s = 0.001, u = 1, red nearly gone; green untouched
    MP_CalcSPEffects_Redeyes(&s.block, 12, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.px(s.output, 1, 0)[0], (16383 * int(0.001f * 65535.0f) + 50000) >> 14);
    EXPECT_EQ(s.px(s.output, 1, 0)[1], 0);
    EXPECT_EQ(s.px(s.output, 0, 0)[0], 10000); // red below the mean of the others: unchanged

    reset(); // ColorIntensity_Neg: towards the mean
    MP_CalcSPEffects_ColorIntensity_Neg(&s.block, 4, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_NEAR(s.px(s.output, 0, 0)[0], 20000, 2);
    EXPECT_NEAR(s.px(s.output, 0, 0)[2], 20000, 2);

    reset(); // ColorShift: the unprocessed colour (grey) at the current brightness
    MP_CalcSPEffects_ColorShift(&s.block, 5, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_NEAR(s.px(s.output, 0, 0)[0], 20000, 10);
    EXPECT_NEAR(s.px(s.output, 0, 0)[2], 20000, 10);

    reset(); // Expose brightens, Expose_Neg darkens
    MP_CalcSPEffects_Expose(&s.block, 2, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_GT(s.px(s.output, 0, 0)[0], 10000);
    reset();
    MP_CalcSPEffects_Expose_Neg(&s.block, 1, 0, 0, 4, 1, s.columns.data(), s.rows.data());
    EXPECT_LT(s.px(s.output, 0, 0)[0], 10000);

    reset(); // Details and Beauty on black stay finite (black stays near black)
    std::fill(s.scratch.begin(), s.scratch.end(), 0);
    MP_CalcSPEffects_Details(&s.block, 8, 0, 0, 4, 1, s.columns.data(), s.rows.data(), s.scratch.data());
    MP_CalcSPEffects_Beauty(&s.block, 13, 0, 0, 4, 1, s.columns.data(), s.rows.data(), s.scratch.data());
    EXPECT_LT(s.px(s.output, 3, 0)[0], 100);
}

// A small weight (q x m below 65536) leaves OriginalBlend and ColorShift alone and makes
// EffectBlend return the unprocessed image; an empty mask does so for EffectBlend too.
TEST_F(PainterEffects, SmallWeightsAndEmptyMasks)
{
    Scene s(6, 5, 3, 3);
    std::fill(s.masks[0].begin(), s.masks[0].end(), 3);
    std::fill(s.masks[5].begin(), s.masks[5].end(), 3);
    s.activate(0, 1.0f);
    s.activate(5, 1.0f);
    s.activate(14, 1.0f); // mask all 0
    MP_CalcSPEffects_OriginalBlend(&s.block, 0, 0, 0, 6, 5, s.columns.data(), s.rows.data());
    MP_CalcSPEffects_ColorShift(&s.block, 5, 0, 0, 6, 5, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.output, s.input);
    MP_CalcSPEffects_EffectBlend(&s.block, 14, 0, 0, 6, 5, s.columns.data(), s.rows.data());
    EXPECT_EQ(s.output, s.original);
}

// Sharpen: a flat neighbourhood is unchanged; a pixel of luminance 0 beside brighter
// ones is written black (no division by zero); an edge gains contrast.
TEST_F(PainterEffects, SharpenFlatBlackAndEdge)
{
    Scene s(5, 1, 5, 1);
    std::fill(s.masks[6].begin(), s.masks[6].end(), 65535);
    s.activate(6, 1.0f);
    const std::uint16_t values[5] = {30000, 30000, 30000, 0, 60000};
    for (int x = 0; x < 5; ++x)
    {
        setPixel(s, s.output, x, 0, values[x], values[x], values[x]);
        s.scratch[x] = values[x]; // the luminance plane
    }
    s.px(s.output, 3, 0)[0] = 9; // dark but not black in red: luminance still 0
    MP_CalcSPEffects_Sharpen(&s.block, 6, 0, 0, 5, 1, s.columns.data(), s.rows.data(), s.scratch.data());
    EXPECT_EQ(s.px(s.output, 0, 0)[0], 30000);
    EXPECT_EQ(s.px(s.output, 1, 0)[0], 30000);
    EXPECT_EQ(s.px(s.output, 3, 0)[0], 0);
    EXPECT_GT(s.px(s.output, 2, 0)[0], 30000); // the bright side of the edge gets brighter
}

// The luminance plane is (R + G + B) x 5461 >> 14 over the grown rectangle only; the
// gradient of a flat plane is 32768 in both components, a ramp gives a constant slope.
TEST_F(PainterEffects, LuminanceAndGradientPlanes)
{
    Scene s(8, 6, 8, 6);
    std::fill(s.output.begin(), s.output.end(), 30000);
    std::fill(s.scratch.begin(), s.scratch.end(), 1);
    MP_CalcSPLuminanceMap(&s.block, s.scratch.data(), 3, 2, 5, 4, 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool grown = x >= 2 && x < 6 && y >= 1 && y < 5;
            EXPECT_EQ(s.scratch[y * 8 + x], grown ? (90000 * 5461) >> 14 : 1) << x << "," << y;
        }
    MP_CalcSPLuminanceMap(&s.block, s.scratch.data(), 0, 0, 8, 6, 0);
    MP_CalcGradientFromLuminanceMap(&s.block, s.scratch.data(), 0, 0, 8, 6, 1, 0.7f, 0, 0, 8, 6);
    for (int i = 0; i < 8 * 6 * 2; ++i)
        ASSERT_EQ(s.scratch[48 + i], 32768) << i;

    // A horizontal ramp of slope 100 per column: gx = trunc(f x 3 x 200) >> 4 inside,
    // gy = 0; the wrap at the border sees the jump from the last column.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            s.scratch[y * 8 + x] = std::uint16_t(1000 + 100 * x);
    MP_CalcGradientFromLuminanceMap(&s.block, s.scratch.data(), 0, 0, 8, 6, 0, 1.0f, 0, 0, 8, 6);
    EXPECT_EQ(s.scratch[48 + (2 * 8 + 3) * 2], 32768 + (600 >> 4));
    EXPECT_EQ(s.scratch[48 + (2 * 8 + 3) * 2 + 1], 32768);
    EXPECT_LT(s.scratch[48 + (2 * 8 + 0) * 2], 32768); // wraps to the bright last column
    // Within a region that does not span the image the neighbours are clamped instead.
    MP_CalcGradientFromLuminanceMap(&s.block, s.scratch.data(), 0, 0, 2, 6, 0, 1.0f, 0, 0, 4, 6);
    EXPECT_EQ(s.scratch[48 + (2 * 8 + 0) * 2], 32768 + (300 >> 4));
}
