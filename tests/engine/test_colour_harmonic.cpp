// The colour harmonic: grading after the reference pictures of slots 950..979 through a
// 17 x 17 x 17 colour table. Robustness by name, the slot choice and its failures, the
// reference table, the table edit and the table lookup on their own, and what a grading does
// to a picture.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Math.h"

#include "engine/built_textures_testing.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace operator_testing;
using namespace tone_testing;

namespace
{
constexpr int kHarmonicSide = MP_COLOR_HARMONIC_SIDE;
constexpr int kHarmonicCells = kHarmonicSide * kHarmonicSide * kHarmonicSide;

class ColourHarmonic : public helpers_testing::EngineState
{
protected:
    void SetUp() override
    {
        EngineState::SetUp();
        m_timing = MP_UI_GetTimingOutput();
        ASSERT_EQ(
            built_textures_testing::InstallBuiltTextures(MP_COLOR_HARMONIC_FIRST_SLOT, MP_COLOR_HARMONIC_LAST_SLOT), 30);
    }
    void TearDown() override
    {
        for (int slot = MP_COLOR_HARMONIC_FIRST_SLOT; slot <= MP_COLOR_HARMONIC_LAST_SLOT; ++slot)
            MP_UI_FreeTexture(slot);
        MP_UI_SetTimingOutput(m_timing);
        EngineState::TearDown();
    }

private:
    int m_timing = 1;
};

// Reference choice, strength, brightness, contrast, saturation, sky and skin colours (1: no
// protection), a plain layer.
operator_testing::Setup harmonicSettings(float choice, float strength, float brightness = 0.5f,
                                         float contrast = 0.5f, float saturation = 0.5f, float sky = 1.0f,
                                         float skin = 1.0f)
{
    return [=](MP_Params& p)
    {
        setControls(p, {{MP_Controls::ColorHarmonic::reference, choice},
                        {MP_Controls::ColorHarmonic::strength, strength},
                        {MP_Controls::ColorHarmonic::brightness, brightness},
                        {MP_Controls::ColorHarmonic::contrast, contrast},
                        {MP_Controls::ColorHarmonic::saturation, saturation},
                        {MP_Controls::ColorHarmonic::sky, sky},
                        {MP_Controls::ColorHarmonic::skin, skin}});
        layer(p, MP_Controls::ColorHarmonic::layer.row, 0, 100);
    };
}

// The choice that selects a slot: (slot - 950) / 29.
float harmonicChoiceOf(int slot)
{
    return float(slot - MP_COLOR_HARMONIC_FIRST_SLOT) / 29.0f;
}

Image harmonicApply(const Image& src, int w, int h, const operator_testing::Setup& setup, int threads = 3)
{
    const SRun r = runWith(MP_Kernel::ColorHarmonic, src, w, h, setup, threads);
    EXPECT_EQ(r.result, MP_SUCCESS);
    return r.image;
}

using HarmonicTable = std::vector<float>;

// A table whose cell (r, g, b) holds fn(r, g, b) of the cell's input colour.
template <class F> HarmonicTable harmonicTableOf(F&& fn)
{
    HarmonicTable t(std::size_t(kHarmonicCells) * 3);
    const float step = 1.0f / float(kHarmonicSide - 1);
    for (int b = 0; b < kHarmonicSide; ++b)
        for (int g = 0; g < kHarmonicSide; ++g)
            for (int r = 0; r < kHarmonicSide; ++r)
            {
                const MP_float3 c = fn(float(r) * step, float(g) * step, float(b) * step);
                float* cell = t.data() + 3 * (r + kHarmonicSide * (g + kHarmonicSide * b));
                cell[0] = c.r, cell[1] = c.g, cell[2] = c.b;
            }
    return t;
}

const float* harmonicCell(const HarmonicTable& t, int r, int g, int b)
{
    return t.data() + 3 * (r + kHarmonicSide * (g + kHarmonicSide * b));
}

double harmonicMean(const Image& img, int channel)
{
    double sum = 0;
    for (std::size_t i = std::size_t(channel); i < img.size(); i += 3)
        sum += img[i];
    return sum / double(img.size() / 3);
}
} // namespace

TEST_F(ColourHarmonic, IsRobustAndActsOnlyInsideItsGeometry)
{
    const SKernelCase graded{MP_Kernel::ColorHarmonic, nullptr,
                             harmonicSettings(0.3f, 0.8f, 0.6f, 0.55f, 0.6f, 0.7f, 0.5f)};
    expectRobustWithLayerAndGeometry(graded, 8);
    expectActsOnlyInsideGeometry(graded, 8, 300);
    // The first and the last reference, a blend mode at 70 %.
    for (const float choice : {0.0f, 1.0f})
        expectRobust({MP_Kernel::ColorHarmonic, nullptr,
                      [=](MP_Params& p)
                      {
                          harmonicSettings(choice, 1.0f)(p);
                          setBlendLayer(p, MP_Controls::ColorHarmonic::layer.row);
                      }});
}

// Strength 0 with every other setting neutral keeps the picture, whichever reference is
// chosen: white stays white (the table edit steps by 1/16 as the lookup reads it).
TEST_F(ColourHarmonic, NeutralSettingsKeepThePicture)
{
    const int w = 31, h = 19;
    Image src = picture(w, h);
    const std::uint16_t ends[][3] = {
        {0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}, {0, 0, 65535}, {30000, 30000, 30000}};
    for (std::size_t k = 0; k < std::size(ends); ++k)
        std::copy(ends[k], ends[k] + 3, src.begin() + std::ptrdiff_t(3 * k));
    for (const float choice : {0.0f, 0.5f, 1.0f})
    {
        const Image out = harmonicApply(src, w, h, harmonicSettings(choice, 0.0f));
        EXPECT_LE(maxDifference(out, src), 1) << choice;
        EXPECT_GE(out[3], 65534) << choice;
    }
}

// The slot is 950 + trunc(29 p + 0.05) with p kept inside 0..1. A slot without a 16-bit RGB
// block answers MP_ZEROPOINTER and leaves the destination untouched.
TEST_F(ColourHarmonic, ChoosesItsSlotAndRefusesAnEmptyOne)
{
    struct SCase
    {
        float choice;
        int slot;
    };
    const SCase cases[] = {{0.0f, 950},
                           {1.0f, 979},
                           {0.5f, 964},
                           {harmonicChoiceOf(963), 963},
                           {-3.0f, 950},
                           {7.0f, 979},
                           {0.0327f, 950},
                           {0.0328f, 951},
                           {std::numeric_limits<float>::quiet_NaN(), 950}};
    for (const SCase& c : cases)
        EXPECT_EQ(MP_colorHarmonicSlot(c.choice), c.slot) << c.choice;

    const int w = 12, h = 9;
    const Image src = picture(w, h);
    const Image untouched(src.size(), 0xBEEF);
    // Only slot 964 holds a reference.
    for (int slot = MP_COLOR_HARMONIC_FIRST_SLOT; slot <= MP_COLOR_HARMONIC_LAST_SLOT; ++slot)
        if (slot != 964) MP_UI_FreeTexture(slot);
    EXPECT_NE(harmonicApply(src, w, h, harmonicSettings(0.5f, 1.0f)), src);
    for (const float choice : {0.0f, harmonicChoiceOf(963), 1.0f, 2.0f})
    {
        const SRun r = runWith(MP_Kernel::ColorHarmonic, src, w, h, harmonicSettings(choice, 1.0f));
        EXPECT_EQ(r.result, MP_ZEROPOINTER) << choice;
        EXPECT_EQ(r.image, untouched) << choice;
    }
    // A slot reduced to 8 bits is not read as 16-bit samples.
    auto* bytes = static_cast<std::uint8_t*>(MP_Alloc(50 * 50 * 3));
    std::fill_n(bytes, 50 * 50 * 3, std::uint8_t(200));
    MP_UI_SetTexture(964, 50, 50, bytes, 3);
    const SRun r = runWith(MP_Kernel::ColorHarmonic, src, w, h, harmonicSettings(0.5f, 1.0f));
    EXPECT_EQ(r.result, MP_ZEROPOINTER);
    EXPECT_EQ(r.image, untouched);
}

// Without its tables, its histograms or (with a blend) its work image the kernel answers
// MP_OUTOFMEMORY before it writes anything.
TEST_F(ColourHarmonic, FailsWithoutMemoryBeforeWriting)
{
    const int w = 20, h = 14;
    const Image src = picture(w, h);
    const auto plain = blockFor(MP_Kernel::ColorHarmonic, harmonicSettings(0.2f, 0.9f));
    for (int allowed = 0; allowed < 3; ++allowed)
        expectNothingWrittenWithout(MP_Kernel::ColorHarmonic, allowed, *plain, src, w, h);
    const auto blended = blockFor(MP_Kernel::ColorHarmonic,
                                  [](MP_Params& p)
                                  {
                                      harmonicSettings(0.2f, 0.9f)(p);
                                      setBlendLayer(p, MP_Controls::ColorHarmonic::layer.row);
                                  });
    for (int allowed = 0; allowed < 4; ++allowed)
        expectNothingWrittenWithout(MP_Kernel::ColorHarmonic, allowed, *blended, src, w, h);
}

// The reference table: a reference of one grey value puts every quantile at that value; its
// hue weights are all 0, so mode 2 turns every cell into its luma; a reference holding every hue
// keeps the graded colours. Bad arguments and missing histograms leave the table unwritten.
TEST_F(ColourHarmonic, ReferenceTableFollowsTheReference)
{
    const int n = kHarmonicSide;
    const std::uint16_t greyValue = 20000;
    const Image grey = uniform(10, 6, greyValue, greyValue, greyValue);
    HarmonicTable plain(std::size_t(kHarmonicCells) * 3), weighted(plain.size()), wheel(plain.size());
    ASSERT_EQ(MP_calcColorHarmonicLUT(grey.data(), 10, 6, plain.data(), n, 1), MP_SUCCESS);
    ASSERT_EQ(MP_calcColorHarmonicLUT(grey.data(), 10, 6, weighted.data(), n, 2), MP_SUCCESS);
    const float gamma = (0.5f - float(greyValue) / 65536.0f) * 1.1f + 1.0f;
    for (int i = 0; i < n; ++i)
    {
        const float expected =
            std::pow(0.6f * float(i) / float(n - 1) + 0.4f * float(greyValue) / 65536.0f, gamma);
        const float* cell = harmonicCell(plain, i, n - 1 - i, i / 2);
        EXPECT_NEAR(cell[0], expected, 1e-6f) << i;
        const float* g = harmonicCell(weighted, i, n - 1 - i, (3 * i) % n);
        EXPECT_EQ(g[0], g[1]) << i;
        EXPECT_EQ(g[1], g[2]) << i;
    }
    // The hue wheel among the references: a saturated red cell stays red.
    const int wheelSlot = MP_COLOR_HARMONIC_LAST_SLOT;
    ASSERT_EQ(MP_calcColorHarmonicLUT(MP_UI_GetTextureData(wheelSlot), 50, 50, wheel.data(), n, 2),
              MP_SUCCESS);
    const float* red = harmonicCell(wheel, n - 1, 2, 2);
    EXPECT_GT(red[0], red[1] + 0.3f);

    HarmonicTable untouched(plain.size(), -7.0f), table = untouched;
    EXPECT_EQ(MP_calcColorHarmonicLUT(nullptr, 10, 6, table.data(), n, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcColorHarmonicLUT(grey.data(), 0, 6, table.data(), n, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcColorHarmonicLUT(grey.data(), 10, 6, table.data(), 1, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcColorHarmonicLUT(grey.data(), 10, 6, table.data(), MP_COLOR_TABLE_MAX_SIDE + 1, 2),
              MP_ZEROPOINTER);
    SAllocBudget::left = 0;
    MP_SetAllocHook(&SAllocBudget::alloc);
    EXPECT_EQ(MP_calcColorHarmonicLUT(grey.data(), 10, 6, table.data(), n, 2), MP_OUTOFMEMORY);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(table, untouched);
}

// The table edit: a neutral edit is the identity table (the top cell 1, not 16/17), strength 1
// copies the reference, the tone settings act on every cell and the protections keep sky and
// skin colours at their own colour.
TEST_F(ColourHarmonic, TableEditAppliesItsSettingsPerCell)
{
    const HarmonicTable identity = harmonicTableOf(
        [](float r, float g, float b) {
            return MP_float3{r, g, b};
        });
    const HarmonicTable reference = harmonicTableOf(
        [](float r, float g, float b) {
            return MP_float3{0.8f * r + 0.2f, 0.9f * g, 0.5f * b};
        });
    HarmonicTable out(identity.size());
    auto edit = [&](float strength, float brightness, float contrast, float saturation, float skin, float sky)
    {
        std::fill(out.begin(), out.end(), -1.0f);
        MP_calcLUTtoLUTCalc(kHarmonicSide, reference.data(), out.data(), strength, brightness, contrast,
                            saturation, skin, sky);
        return out;
    };
    EXPECT_EQ(edit(0, 0.5f, 0.5f, 0.5f, 0, 0), identity);
    EXPECT_EQ(harmonicCell(out, 16, 16, 16)[0], 1.0f);
    EXPECT_EQ(edit(1, 0.5f, 0.5f, 0.5f, 0, 0), reference);
    // Brighter lifts and darker lowers every cell that is not black or white; contrast spreads
    // the tones around the middle; no saturation leaves greys.
    const HarmonicTable brighter = edit(0, 0.8f, 0.5f, 0.5f, 0, 0), darker = edit(0, 0.2f, 0.5f, 0.5f, 0, 0);
    const HarmonicTable steeper = edit(0, 0.5f, 0.9f, 0.5f, 0, 0), grey = edit(0, 0.5f, 0.5f, 0.0f, 0, 0);
    for (int i = 1; i < kHarmonicSide - 1; ++i)
    {
        const float x = float(i) / float(kHarmonicSide - 1);
        EXPECT_GT(harmonicCell(brighter, i, i, i)[1], x) << i;
        EXPECT_LT(harmonicCell(darker, i, i, i)[1], x) << i;
        if (i < 7)
        {
            EXPECT_LT(harmonicCell(steeper, i, i, i)[1], x) << i;
        }
        if (i > 9)
        {
            EXPECT_GT(harmonicCell(steeper, i, i, i)[1], x) << i;
        }
        const float* g = harmonicCell(grey, i, 3, 15);
        EXPECT_NEAR(g[0], g[2], 1e-6f) << i;
    }
    // A sky blue and a skin tone under a full pull towards the reference, unprotected and protected.
    struct SColourCell
    {
        int r, g, b;
        bool skyProtects, skinProtects;
    };
    const SColourCell cells[] = {{3, 10, 16, true, false}, {16, 11, 9, false, true}};
    const HarmonicTable free = edit(1, 0.5f, 0.5f, 0.5f, 0, 0);
    const HarmonicTable skyKept = edit(1, 0.5f, 0.5f, 0.5f, 0, 1);
    const HarmonicTable skinKept = edit(1, 0.5f, 0.5f, 0.5f, 1, 0);
    for (const SColourCell& c : cells)
    {
        const float* x = harmonicCell(identity, c.r, c.g, c.b);
        auto pull = [&](const HarmonicTable& t)
        {
            const float* y = harmonicCell(t, c.r, c.g, c.b);
            return std::fabs(y[0] - x[0]) + std::fabs(y[1] - x[1]) + std::fabs(y[2] - x[2]);
        };
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        ASSERT_GT(pull(free), 0.1f);
        EXPECT_EQ(pull(skyKept) < 0.5f * pull(free), c.skyProtects);
        EXPECT_EQ(pull(skinKept) < 0.5f * pull(free), c.skinProtects);
    }
}

// The lookup interpolates trilinearly: a table that is linear in each channel (here red halved and
// lifted, green kept, blue inverted, red and blue mixed into green) is reproduced within a step
// on any pixel, on one thread and on many.
TEST_F(ColourHarmonic, LookupInterpolatesBetweenCells)
{
    const HarmonicTable linear = harmonicTableOf(
        [](float r, float g, float b) {
            return MP_float3{0.5f * r + 0.25f, 0.5f * g + 0.25f * r + 0.25f * b, 1.0f - b};
        });
    const int w = 41, h = 23;
    const Image src = picture(w, h, 5);
    Image one = src, many = src;
    {
        MP_TestRestore<int> threads(MP_thread_count, 1);
        MP_calcLUTtoImage(w, h, kHarmonicSide, linear.data(), one.data());
    }
    MP_calcLUTtoImage(w, h, kHarmonicSide, linear.data(), many.data());
    EXPECT_EQ(one, many);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        const double r = src[i] / 65535.0, g = src[i + 1] / 65535.0, b = src[i + 2] / 65535.0;
        ASSERT_NEAR(one[i], (0.5 * r + 0.25) * 65535.0, 1.5) << i;
        ASSERT_NEAR(one[i + 1], (0.5 * g + 0.25 * r + 0.25 * b) * 65535.0, 1.5) << i;
        ASSERT_NEAR(one[i + 2], (1.0 - b) * 65535.0, 1.5) << i;
    }
}

// With timing output on, the table edit and the lookup each print one line of their time.
TEST_F(ColourHarmonic, PrintsItsTimesOnlyWithTimingOutput)
{
    const int w = 8, h = 6;
    const Image src = picture(w, h);
    MP_UI_SetTimingOutput(0);
    testing::internal::CaptureStdout();
    harmonicApply(src, w, h, harmonicSettings(0.4f, 0.7f));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetTimingOutput(1);
    testing::internal::CaptureStdout();
    harmonicApply(src, w, h, harmonicSettings(0.4f, 0.7f));
    const std::string out = testing::internal::GetCapturedStdout();
    // Two lines "%11.4f ms <name>\n": the time right-aligned in 11 places with 4 decimals.
    char first[64] = {}, second[64] = {};
    double t1 = -1, t2 = -1;
    ASSERT_EQ(std::sscanf(out.c_str(), "%lf ms %63s\n%lf ms %63s", &t1, first, &t2, second), 4) << out;
    EXPECT_GE(std::min(t1, t2), 0.0);
    char expected[128];
    std::snprintf(expected, sizeof expected, "%11.4f ms MP_calcLUTtoLUTCalc\n%11.4f ms MP_calcLUTtoImage\n",
                  t1, t2);
    EXPECT_EQ(out, expected);
}

// What a grading does: a warm reference warms a grey picture, a cool one moves it the other way;
// half the opacity lands half way; the references differ from each other.
TEST_F(ColourHarmonic, GradesAfterTheReferenceMood)
{
    const int w = 16, h = 12;
    Image grey(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                grey[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(8000 + 3500 * x);
    const Image warm = harmonicApply(grey, w, h, harmonicSettings(harmonicChoiceOf(950), 1.0f));
    const Image cool = harmonicApply(grey, w, h, harmonicSettings(harmonicChoiceOf(956), 1.0f));
    EXPECT_GT(harmonicMean(warm, 0), harmonicMean(warm, 2) + 2000);
    EXPECT_LT(harmonicMean(cool, 0) - harmonicMean(cool, 2),
              harmonicMean(warm, 0) - harmonicMean(warm, 2) - 2000);

    const Image half = harmonicApply(grey, w, h,
                                     [](MP_Params& p)
                                     {
                                         harmonicSettings(harmonicChoiceOf(950), 1.0f)(p);
                                         layer(p, MP_Controls::ColorHarmonic::layer.row, 0, 50);
                                     });
    for (std::size_t i = 0; i < grey.size(); ++i)
        ASSERT_NEAR(half[i], (int(grey[i]) + int(warm[i])) / 2.0, 2.0) << i;

    const Image src = picture(w, h);
    std::vector<Image> graded;
    for (int slot = MP_COLOR_HARMONIC_FIRST_SLOT; slot <= MP_COLOR_HARMONIC_LAST_SLOT; ++slot)
        graded.push_back(harmonicApply(src, w, h, harmonicSettings(harmonicChoiceOf(slot), 1.0f)));
    for (std::size_t a = 0; a < graded.size(); ++a)
        for (std::size_t b = a + 1; b < graded.size(); ++b)
            EXPECT_GT(maxDifference(graded[a], graded[b]), 200) << a << " " << b;
}
