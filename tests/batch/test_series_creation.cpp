// The brightness steps and file names of a series made from one picture.

#include "batch/SeriesCreation.h"

#include <gtest/gtest.h>

#include <vector>

using SeriesCreation::kRanges;

// Each case gives a range index and a count n, then the gamma and exposure parameter expected at
// each step i. Gamma falls from dark to bright, from 6.0 to 0.12 for range 3. The parameters rise
// in equal steps: range 3 with n = 5 goes 0.2, 0.35, 0.5, 0.65, 0.8.
TEST(SeriesCreation, GammaAndExposureStepsRunFromDarkToBright)
{
    struct SStepCase
    {
        int range;
        int n;
        std::vector<float> gammas;
        std::vector<float> parameters;
    };
    const SStepCase cases[] = {
        {0, 3, {2.0f, 0.9393f, 0.5f}, {0.4f, 0.5f, 0.6f}},
        {3, 5, {6.0f, 3.06f, 1.8422f, 0.9078f, 0.12f}, {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}},
    };
    for (const SStepCase& c : cases)
        for (int i = 0; i < c.n; ++i)
        {
            // The middle gammas are written to four decimals, hence the 5e-5 tolerance; the
            // streamed n and i name the failing step.
            EXPECT_NEAR(SeriesCreation::GammaOf(kRanges[c.range], i, c.n), c.gammas[std::size_t(i)], 5e-5f)
                << c.n << " " << i;
            const float p = SeriesCreation::ExposureParameterOf(kRanges[c.range], i, c.n);
            EXPECT_NEAR(p, c.parameters[std::size_t(i)], 1e-6f) << c.n << " " << i;
        }
    EXPECT_STREQ(kRanges[3].text, "(-6 .. 0 EV .. +6)");
}

// Whatever the gamma, 0 and 65535 must map to themselves; only the values between them move.
TEST(SeriesCreation, TheGammaTableKeepsTheEndsAndBendsTheMiddle)
{
    std::vector<int> table(65536);
    for (float g : {0.12f, 0.5f, 1.0f, 2.0f, 6.0f})
    {
        SeriesCreation::FillGammaTable(g, table.data());
        EXPECT_EQ(table[0], 0) << g;
        EXPECT_EQ(table[65535], 65535) << g;
    }
    // Gamma 2 pulls the midpoint down to a quarter of full scale and gamma 0.5 lifts it to about
    // 0.707 of it, so larger gammas darken.
    SeriesCreation::FillGammaTable(2.0f, table.data());
    EXPECT_EQ(table[32768], 16384);
    SeriesCreation::FillGammaTable(0.5f, table.data());
    EXPECT_EQ(table[32768], 46340);
    const std::vector<std::uint16_t> source = {0, 32768, 65535};
    std::vector<std::uint16_t> out(3);
    // The table still holds the gamma 0.5 values; a 1 x 1 image of three samples has each sample
    // looked up on its own.
    SeriesCreation::ApplyGammaTable(table.data(), source.data(), out.data(), 1, 1);
    EXPECT_EQ(out, (std::vector<std::uint16_t>{0, 46340, 65535}));
}

TEST(SeriesCreation, NamesSplitTheFileNameOnly)
{
    struct SNameCase
    {
        const char* path;
        int i;
        const char* name;
    };
    // The index is written one-based with two digits, so i = 10 gives "_11". A dot in a folder
    // name or at the start of the file name is not taken as an extension, and the extension keeps
    // its case.
    const SNameCase cases[] = {
        {"/img/sky.tiff", 0, "/img/sky_01.tiff"},
        {"/img/sky.tiff", 4, "/img/sky_05.tiff"},
        {"/img/sky.tiff", 10, "/img/sky_11.tiff"},
        {"/a/my.folder/img", 1, "/a/my.folder/img_02"},
        {"/a/my.folder/img.TIF", 2, "/a/my.folder/img_03.TIF"},
        {"/a/.hidden", 0, "/a/.hidden_01"},
        {"plain", 0, "plain_01"},
    };
    for (const SNameCase& c : cases)
    {
        QString base, extension;
        SeriesCreation::SplitOutputPath(QString::fromLatin1(c.path), base, extension);
        EXPECT_EQ(SeriesCreation::NumberedName(base, c.i, extension), QString::fromLatin1(c.name)) << c.path;
    }
}
