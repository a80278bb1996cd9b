#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureFile.h"
#include "helpers_testing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kSide = 64;
constexpr int kStamps = 68;      // grain stamps and aperture shapes, 64 x 64 each
constexpr int kRelief = kStamps; // the glass relief, 993 x 993
constexpr int kPapers = 4;       // the chalk papers after it, 512 x 512
constexpr int kBrushes = 32;     // then the brush stamps, 64 x 64
constexpr int kBlots = 16;       // the watercolour blots, 128 x 128
constexpr int kMoods = 30;       // and the colour moods, 50 x 50
constexpr int kFirstBrush = kRelief + 1 + kPapers;
constexpr int kFirstBlot = kFirstBrush + kBrushes;
constexpr int kFirstMood = kFirstBlot + kBlots;
constexpr int kAll = kFirstMood + kMoods;

std::vector<std::uint16_t> draw(int index)
{
    const bool known = index >= 0 && index < MP_generatedTextureCount();
    const int w = known ? MP_generatedTexture(index).width : kSide, h = known ? MP_generatedTexture(index).height : kSide;
    std::vector<std::uint16_t> rgb(std::size_t(w) * h * 3, 0xABCD);
    MP_drawGeneratedTexture(index, rgb.data());
    return rgb;
}

std::uint16_t textureGreen(const std::vector<std::uint16_t>& rgb, int x, int y)
{
    return rgb[(static_cast<std::size_t>(y) * kSide + x) * 3 + 1];
}

int indexOf(const std::string& name)
{
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
        if (name == MP_generatedTexture(i).fileName) return i;
    return -1;
}

// Number of 4-connected regions whose green channel is at least half the texture's peak.
int brightRegions(const std::vector<std::uint16_t>& rgb)
{
    std::uint16_t peak = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            peak = std::max(peak, textureGreen(rgb, x, y));
    std::vector<char> seen(kSide * kSide, 0);
    int regions = 0;
    for (int start = 0; start < kSide * kSide; ++start)
    {
        if (seen[start] || textureGreen(rgb, start % kSide, start / kSide) * 2 < peak) continue;
        ++regions;
        std::vector<int> stack{start};
        seen[start] = 1;
        while (!stack.empty())
        {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % kSide, y = p / kSide;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next)
            {
                if (n[0] < 0 || n[1] < 0 || n[0] >= kSide || n[1] >= kSide) continue;
                const int q = n[1] * kSide + n[0];
                if (seen[q] || textureGreen(rgb, n[0], n[1]) * 2 < peak) continue;
                seen[q] = 1;
                stack.push_back(q);
            }
        }
    }
    return regions;
}

// Share of the lit pixels that lie in the edge's fall-off (between 10 % and 90 % of 65535).
double shareOfEdge(const std::vector<std::uint16_t>& rgb)
{
    int lit = 0, between = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            const int g = textureGreen(rgb, x, y);
            if (g < 656) continue;
            ++lit;
            if (g < 58982) ++between;
        }
    return lit > 0 ? static_cast<double>(between) / lit : 0.0;
}
} // namespace

TEST(GeneratedTextures, TableNamesTheSlotsOfTheGrainApertureAndReliefTextures)
{
    ASSERT_GE(MP_generatedTextureCount(), kAll); // later families follow
    struct Case
    {
        const char* name;
        int slot;
    };
    const Case cases[] = {{"gr_grain01.dat", 900}, {"gr_grain18.dat", 917}, {"an_Bokeh01.dat", 68},
                          {"an_Bokeh32.dat", 99},  {"li_bokeh01.dat", 660}, {"li_bokeh18.dat", 677},
                          {"2d_structure.dat", 2},  {"2d_chalk01.dat", 510},  {"2d_chalk04.dat", 513},
                          {"2d_pbrush01.dat", 440}, {"2d_pbrush32.dat", 471}, {"2d_Aquarell01.dat", 770},
                          {"2d_Aquarell16.dat", 785}, {"2d_harmonic01.dat", 950}, {"2d_harmonic30.dat", 979}};
    for (const Case& c : cases)
    {
        const int i = indexOf(c.name);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(MP_generatedTexture(i).slot, c.slot) << c.name;
    }
    std::set<int> usedSlots;
    std::set<std::string> names;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        usedSlots.insert(t.slot);
        names.insert(t.fileName);
        if (i >= kAll) continue;
        const bool paper = i > kRelief && i < kFirstBrush;
        EXPECT_EQ(t.width, i == kRelief ? 993
                                        : (paper ? 512 : (i >= kFirstMood ? 50 : (i >= kFirstBlot ? 128 : kSide))));
        EXPECT_EQ(t.height, t.width);
        EXPECT_EQ(t.halved, i == kRelief || paper);
        EXPECT_EQ(t.eightBit, paper);
    }
    EXPECT_EQ(usedSlots.size(), std::size_t(MP_generatedTextureCount()));
    EXPECT_EQ(names.size(), std::size_t(MP_generatedTextureCount()));
}

// The build writes the files beside the program, packed in the form their slots keep them (the
// table's halving and 8-bit flags), all together less than a tenth of the raw files they stand
// for; their pixels are checked against the slots by the texture loader's tests.
TEST(GeneratedTextures, FilesOfTheBuildArePackedInTheirSlotForm)
{
    qint64 packed = 0, raw = 0;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        QFile file(QString(NIVOREL_TEXTURES_DIR) + "/" + t.fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << t.fileName;
        const QByteArray bytes = file.readAll();
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        SPackedTexture form;
        ASSERT_TRUE(
            MP_ReadPackedTextureHeader(data, std::size_t(bytes.size()), std::uint64_t(bytes.size()), form))
            << t.fileName;
        EXPECT_EQ(form.width, t.width) << t.fileName;
        EXPECT_EQ(form.height, t.height) << t.fileName;
        EXPECT_EQ(form.halved, t.halved) << t.fileName;
        EXPECT_EQ(form.eightBit, t.eightBit) << t.fileName;
        packed += bytes.size();
        raw += qint64(t.width) * t.height * 6;
        std::vector<unsigned char> pixels(form.storedBytes());
        EXPECT_TRUE(MP_UnpackTexture(data + MP_PACKED_TEXTURE_HEADER,
                                     std::size_t(bytes.size()) - MP_PACKED_TEXTURE_HEADER, form,
                                     pixels.data()))
            << t.fileName;
    }
    EXPECT_LT(packed * 10, raw);
}

TEST(GeneratedTextures, DrawingIsRepeatableAndGreyAndIgnoresUnknownIndices)
{
    std::vector<int> greyOnes;
    for (int i = 0; i < kStamps; ++i)
        greyOnes.push_back(i);
    for (int i = kFirstBrush; i < kFirstMood; ++i)
        greyOnes.push_back(i);
    for (int i : greyOnes)
    {
        const std::vector<std::uint16_t> a = draw(i), b = draw(i);
        ASSERT_EQ(a, b) << MP_generatedTexture(i).fileName;
        for (std::size_t p = 0; p < a.size(); p += 3)
        {
            ASSERT_EQ(a[p], a[p + 1]);
            ASSERT_EQ(a[p + 2], a[p + 1]);
        }
    }
    const std::vector<std::uint16_t> untouched(kSide * kSide * 3, 0xABCD);
    EXPECT_EQ(draw(-1), untouched);
    EXPECT_EQ(draw(MP_generatedTextureCount()), untouched);
    EXPECT_TRUE(MP_generatedTextureFileBytes(MP_generatedTextureCount()).empty());
    EXPECT_EQ(draw(kRelief), draw(kRelief));
}

// Grain stamps: lit inside, dark at the corners (stamps overlap without seams), fewer and
// larger grains along the family, softer edges on every third stamp.
TEST(GeneratedTextures, GrainStampsGrowAndSoften)
{
    int previousRegions = 1 << 30;
    for (int g = 0; g < 18; ++g)
    {
        const std::vector<std::uint16_t> rgb = draw(g);
        EXPECT_EQ(textureGreen(rgb, 0, 0), 0) << g;
        EXPECT_EQ(textureGreen(rgb, kSide - 1, kSide - 1), 0) << g;
        const int regions = brightRegions(rgb);
        EXPECT_GE(regions, 1) << g;
        if (g % 3 == 0)
        {
            // Compare stamps of one edge kind: the grains get fewer as they grow.
            EXPECT_LE(regions, previousRegions) << g;
            previousRegions = regions;
        }
    }
    EXPECT_GT(brightRegions(draw(0)), 4 * brightRegions(draw(15)));
    for (int g = 0; g + 2 < 18; g += 3)
        EXPECT_LT(shareOfEdge(draw(g)), shareOfEdge(draw(g + 2))) << g;
}

// Aperture shapes: centred, bright, black outside; rings dark in the middle.
TEST(GeneratedTextures, ApertureShapesAreCentredWithRingsOpenInTheMiddle)
{
    const std::set<std::string> rings = {"an_Bokeh06.dat", "an_Bokeh07.dat", "an_Bokeh08.dat",
                                         "an_Bokeh23.dat", "an_Bokeh24.dat", "an_Bokeh25.dat",
                                         "li_bokeh04.dat", "li_bokeh05.dat", "li_bokeh18.dat"};
    for (int i = 18; i < kStamps; ++i)
    {
        const std::string name = MP_generatedTexture(i).fileName;
        const std::vector<std::uint16_t> rgb = draw(i);
        EXPECT_EQ(textureGreen(rgb, 0, 0), 0) << name;
        EXPECT_EQ(textureGreen(rgb, kSide - 1, 0), 0) << name;
        EXPECT_EQ(textureGreen(rgb, 0, kSide - 1), 0) << name;
        EXPECT_EQ(textureGreen(rgb, kSide - 1, kSide - 1), 0) << name;
        std::uint16_t peak = 0;
        long long mx = 0, my = 0, sum = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                const int g = textureGreen(rgb, x, y);
                peak = std::max<std::uint16_t>(peak, g);
                mx += static_cast<long long>(g) * x;
                my += static_cast<long long>(g) * y;
                sum += g;
            }
        EXPECT_GT(peak, 50000) << name;
        ASSERT_GT(sum, 0) << name;
        // Centre of brightness within two pixels of the middle (31.5, 31.5).
        EXPECT_NEAR(static_cast<double>(mx) / sum, 31.5, 2.0) << name;
        EXPECT_NEAR(static_cast<double>(my) / sum, 31.5, 2.0) << name;
        const bool ring = rings.count(name) != 0;
        if (ring)
            EXPECT_LT(textureGreen(rgb, 32, 32), 1000) << name;
        else
            EXPECT_GT(textureGreen(rgb, 32, 32), 10000) << name;
    }
}

namespace
{
} // namespace

TEST(GeneratedTextures, InstallFillsTheSlotsOfTheRangeOnly)
{
    MP_ResetTextureSlots();
    EXPECT_EQ(MP_installGeneratedTextures(900, 917), 18);
    EXPECT_EQ(MP_UI_GetTextureWidth(899), -1);
    EXPECT_EQ(MP_UI_GetTextureWidth(918), -1);
    EXPECT_EQ(MP_UI_GetTextureWidth(68), -1);
    for (int slot = 900; slot <= 917; ++slot)
    {
        ASSERT_EQ(MP_UI_GetTextureWidth(slot), kSide);
        ASSERT_EQ(MP_UI_GetTextureHeight(slot), kSide);
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6);
    }
    const std::vector<std::uint16_t> expected = draw(indexOf("gr_grain05.dat"));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), MP_UI_GetTextureData(904)));

    // Every drawn texture has a slot of the table (the whole range installs them all); the
    // slots checked below are installed alone, as drawing all of them takes long.
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        EXPECT_GE(MP_generatedTexture(i).slot, 0) << i;
        EXPECT_LT(MP_generatedTexture(i).slot, MP_MAX_TEXTURES) << i;
    }
    for (const auto& [first, last] : {std::pair{2, 2}, {99, 99}, {510, 513}, {950, 979}})
        EXPECT_EQ(MP_installGeneratedTextures(first, last), last - first + 1) << first;
    EXPECT_GT(MP_installGeneratedTextures(660, 677), 0);
    EXPECT_EQ(MP_UI_GetTextureWidth(99), kSide);
    EXPECT_EQ(MP_UI_GetTextureWidth(677), kSide);
    // The relief at half its size, as the texture loader keeps it.
    EXPECT_EQ(MP_UI_GetTextureWidth(2), 496);
    EXPECT_EQ(MP_UI_GetTextureHeight(2), 496);
    // The chalk papers halved and 8-bit, the high bytes of what is drawn.
    for (int slot = 510; slot <= 513; ++slot)
    {
        ASSERT_EQ(MP_UI_GetTextureWidth(slot), 256);
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 3);
    }
    // The colour moods whole and 16-bit.
    for (int slot = 950; slot <= 979; ++slot)
    {
        ASSERT_EQ(MP_UI_GetTextureWidth(slot), 50);
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6);
    }

    MP_SetAllocHook(&helpers_testing::failingAlloc);
    EXPECT_EQ(MP_installGeneratedTextures(660, 677), -1);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(660), kSide); // the slot keeps its texture
    MP_ResetTextureSlots();
}

// The glass relief: its slopes lie around 0.5 (flat glass) with both signs in red and blue,
// the blocks rise in green, and it continues across its borders without a seam.
TEST(GeneratedTextures, GlassReliefTilesWithoutSeams)
{
    constexpr int n = 993;
    const std::vector<std::uint16_t> rgb = draw(kRelief);
    auto sample = [&](int x, int y, int c) { return int(rgb[(std::size_t(y) * n + x) * 3 + c]); };
    int below = 0, above = 0;
    double meanR = 0.0;
    for (int y = 0; y < n; y += 3)
        for (int x = 0; x < n; x += 3)
        {
            const int r = sample(x, y, 0);
            below += r<26000, above += r> 39000;
            meanR += r;
        }
    const int count = 331 * 331;
    EXPECT_NEAR(meanR / count, 32768.0, 1500.0);
    EXPECT_GT(below, count / 20);
    EXPECT_GT(above, count / 20);
    // The height (green) is continuous: across the borders it steps as much as between the
    // last two columns (rows) before them.
    double before = 0.0, seam = 0.0;
    for (int k = 0; k < n; ++k)
    {
        before += std::abs(sample(n - 2, k, 1) - sample(n - 1, k, 1)) +
                  std::abs(sample(k, n - 2, 1) - sample(k, n - 1, 1));
        seam +=
            std::abs(sample(n - 1, k, 1) - sample(0, k, 1)) + std::abs(sample(k, n - 1, 1) - sample(k, 0, 1));
    }
    EXPECT_GT(before, 0.0);
    EXPECT_NEAR(seam / before, 1.0, 0.2);
}

// The chalk papers: grey, mostly light with dark pits, different from each other, and
// continuing across their borders without a seam.
TEST(GeneratedTextures, ChalkPapersAreSeamlessGrains)
{
    std::vector<std::vector<std::uint16_t>> papers;
    for (int k = 1; k <= kPapers; ++k)
    {
        const int i = indexOf("2d_chalk0" + std::to_string(k) + ".dat");
        ASSERT_GE(i, 0);
        papers.push_back(draw(i));
        const std::vector<std::uint16_t>& p = papers.back();
        const int n = 512;
        auto g = [&](int x, int y) { return int(p[(std::size_t(y) * n + x) * 3 + 1]); };
        int dark = 0, seam = 0, inside = 0;
        for (int y = 0; y < n; ++y)
        {
            for (int x = 0; x < n; ++x)
                dark += g(x, y) < 40000;
            seam = std::max(seam, std::abs(g(n - 1, y) - g(0, y)));
            inside = std::max(inside, std::abs(g(n / 2, y) - g(n / 2 - 1, y)));
        }
        EXPECT_GT(dark, n * n / 50) << k;
        EXPECT_LT(dark, n * n / 2) << k;
        EXPECT_LE(seam, inside * 2 + 1) << k; // a step across the border is no larger than inside
    }
    EXPECT_NE(papers[0], papers[1]);
    EXPECT_NE(papers[2], papers[3]);
}

// Brush stamps and watercolour blots: the brush kernels read the green sample's high byte as
// coverage and count a texel from 4 on. Each brush covers a good part of its square but leaves
// its border empty (no square edge shows in a stroke), the stamps differ, and a blot is pale
// inside with the pigment gathered towards its rim.
TEST(GeneratedTextures, BrushStampsAndBlotsCoverTheirMiddleAndLeaveTheBorder)
{
    std::set<std::vector<std::uint16_t>> distinct;
    for (int i = kFirstBrush; i < kFirstMood; ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        const std::vector<std::uint16_t> rgb = draw(i);
        distinct.insert(rgb);
        const int n = t.width;
        auto coverage = [&](int x, int y) { return rgb[(std::size_t(y) * n + x) * 3 + 1] >> 8; };
        int covered = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                covered += coverage(x, y) >= 4;
                if (x == 0 || y == 0 || x == n - 1 || y == n - 1)
                {
                    ASSERT_LT(coverage(x, y), 4) << t.fileName;
                }
            }
        EXPECT_GT(covered, n * n / 10) << t.fileName;
        EXPECT_LT(covered, n * n * 9 / 10) << t.fileName;
        if (i >= kFirstBlot)
        {
            // Along the row through the middle: the rim (the largest coverage) beats the centre.
            int peak = 0;
            for (int x = 0; x < n; ++x)
                peak = std::max(peak, coverage(x, n / 2));
            EXPECT_GT(peak, coverage(n / 2, n / 2) + 30) << t.fileName;
        }
    }
    EXPECT_EQ(distinct.size(), std::size_t(kBrushes + kBlots));
}

// The colour moods of the colour harmonic: six warm ones (red above blue), six cool ones (blue
// above red), six pastel ones (light and soft), six muted ones (little colour) and six of high
// contrast (deep shadows and bright lights), the last a wheel of every hue; all different.
TEST(GeneratedTextures, ColourMoodsMatchTheirFamilies)
{
    struct SMoodStats
    {
        double red = 0, blue = 0, luma = 0, chroma = 0, darkest = 1, brightest = 0;
    };
    std::vector<std::vector<std::uint16_t>> moods;
    std::vector<SMoodStats> stats;
    for (int k = 1; k <= kMoods; ++k)
    {
        char name[32];
        std::snprintf(name, sizeof name, "2d_harmonic%02d.dat", k);
        const int i = indexOf(name);
        ASSERT_EQ(i, kFirstMood + k - 1) << name;
        moods.push_back(draw(i));
        SMoodStats s;
        const std::vector<std::uint16_t>& p = moods.back();
        const double pixels = double(p.size() / 3);
        for (std::size_t q = 0; q < p.size(); q += 3)
        {
            const double r = p[q] / 65535.0, g = p[q + 1] / 65535.0, b = p[q + 2] / 65535.0;
            const double y = 0.299 * r + 0.587 * g + 0.114 * b;
            s.red += r / pixels;
            s.blue += b / pixels;
            s.luma += y / pixels;
            s.chroma += (std::max({r, g, b}) - std::min({r, g, b})) / pixels;
            s.darkest = std::min(s.darkest, y);
            s.brightest = std::max(s.brightest, y);
        }
        stats.push_back(s);
    }
    for (int k = 0; k < kMoods; ++k)
    {
        const SMoodStats& s = stats[std::size_t(k)];
        SCOPED_TRACE(k + 1);
        switch (k / 6)
        {
        case 0: EXPECT_GT(s.red, s.blue + 0.15); break;
        case 1: EXPECT_GT(s.blue, s.red + 0.1); break;
        case 2:
            EXPECT_GT(s.luma, 0.8);
            EXPECT_LT(s.chroma, 0.2);
            break;
        case 3:
            EXPECT_LT(s.chroma, 0.16);
            EXPECT_GT(s.brightest - s.darkest, 0.35);
            break;
        default:
            if (k == kMoods - 1) break; // the hue wheel, below
            EXPECT_LT(s.darkest, 0.08);
            EXPECT_GT(s.brightest, 0.75);
        }
        EXPECT_GT(s.chroma, 0.02); // none is grey
    }
    EXPECT_GT(stats.back().chroma, 0.4); // the hue wheel
    for (int a = 0; a < kMoods; ++a)
        for (int b = a + 1; b < kMoods; ++b)
            EXPECT_NE(moods[std::size_t(a)], moods[std::size_t(b)]) << a + 1 << " " << b + 1;
}
