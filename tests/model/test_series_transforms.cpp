/*
 * Tests the geometric transforms of an exposure series (mirror, flip, both rotations and the crop
 * done by Resize) on images whose four planes (full RGB, full ghost map, preview RGB, preview
 * ghost map) are filled with seeded random samples. Snapshots taken with Planes are compared by
 * value, so one comparison covers sizes and every sample. The tests check that round trips restore
 * every plane, that single pixels land where each rule puts them, and that sizes swap on rotation.
 * They also check the content and preview size after a crop, and that a bad rectangle or a failed
 * allocation leaves the series as it was. The last test drives the engine's in-place mirror and
 * flip directly.
 */
#include "model/ExposureSeries.h"
#include "model/engine/MP_SeriesGeometry.h"

#include "ModelTestSupport.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
// Snapshot of one exposure; the defaulted == compares the four sizes and every sample, so a single
// EXPECT_EQ checks a whole exposure.
struct SPlanes
{
    int width, height, previewWidth, previewHeight;
    std::vector<std::uint16_t> full, ghost, preview, previewGhost;
    bool operator==(const SPlanes&) const = default;
};

SPlanes Planes(const CExposure& e)
{
    // Counts are taken in size_t before multiplying; RGB planes hold three samples per pixel and
    // ghost maps one, so 37×23 copies 2553 full samples and 851 ghost samples.
    const size_t n = size_t(e.m_iWidth) * e.m_iHeight, p = size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight;
    return {e.m_iWidth,
            e.m_iHeight,
            e.m_iPreviewWidth,
            e.m_iPreviewHeight,
            {e.m_pFullBuffer, e.m_pFullBuffer + n * 3},
            {e.m_pFullGhostMap, e.m_pFullGhostMap + n},
            {e.m_pPreviewBuffer, e.m_pPreviewBuffer + p * 3},
            {e.m_pPreviewGhostMap, e.m_pPreviewGhostMap + p}};
}

// An image whose four planes hold distinct random samples.
CExposure* RandomImage(int width, int height, int previewWidth, int previewHeight, unsigned seed)
{
    // release() gives up the unique_ptr's ownership so that the raw pointer can be handed to
    // AppendExposure.
    CExposure* e = MakeExposure(width, height, previewWidth, previewHeight).release();
    // A fixed seed makes each image reproducible, and different seeds give the exposures of one
    // series different contents.
    std::mt19937 random(seed);
    auto fill = [&](std::uint16_t* plane, size_t n)
    {
        // Each 32-bit draw is cut to its low 16 bits; one generator stream runs through all four
        // planes in turn.
        for (size_t i = 0; i < n; ++i)
            plane[i] = std::uint16_t(random());
    };
    fill(e->m_pFullBuffer, size_t(width) * height * 3);
    fill(e->m_pFullGhostMap, size_t(width) * height);
    fill(e->m_pPreviewBuffer, size_t(previewWidth) * previewHeight * 3);
    fill(e->m_pPreviewGhostMap, size_t(previewWidth) * previewHeight);
    return e;
}

// Reads the three samples of pixel (x, y) in an interleaved RGB plane; with width 5, pixel (4, 1)
// starts at (1·5+4)·3 = 27.
std::array<std::uint16_t, 3> Pixel(const std::uint16_t* plane, int width, int x, int y)
{
    const std::uint16_t* p = plane + (size_t(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
}

// Preview size the engine derives from the megapixel limit, with the float results truncated to
// int.
void PreviewSize(int width, int height, int* w, int* h)
{
    float fw = 0, fh = 0;
    MP_CalcSizeForMegapixelLimit(float(width), float(height), MP_UI_GetMaxMegapixel(), &fw, &fh, nullptr);
    *w = int(fw);
    *h = int(fh);
}
} // namespace

TEST(SeriesTransforms, EachTransformAndItsOppositeRestoreAllFourPlanes)
{
    CTestHost host;
    CExposureSeries series;
    series.AppendExposure(RandomImage(37, 23, 19, 12, 1));
    series.AppendExposure(RandomImage(37, 23, 19, 12, 2));
    std::vector<SPlanes> before;
    for (const CExposure* e : series.m_vecExposures)
        before.push_back(Planes(*e));
    // Mirror and flip are their own inverses; the rotations are paired both ways round so that
    // each direction is tried first once.
    const std::pair<int (CExposureSeries::*)(), int (CExposureSeries::*)()> pairs[] = {
        {&CExposureSeries::Mirror, &CExposureSeries::Mirror},
        {&CExposureSeries::Flip, &CExposureSeries::Flip},
        {&CExposureSeries::RotateLeft, &CExposureSeries::RotateRight},
        {&CExposureSeries::RotateRight, &CExposureSeries::RotateLeft},
    };
    for (const auto& [forth, back] : pairs)
    {
        EXPECT_EQ((series.*forth)(), MP_SUCCESS);
        // The forward step must change the first exposure, so a transform that did nothing could
        // not pass the round trip.
        EXPECT_NE(Planes(*series.m_vecExposures[0]), before[0]);
        EXPECT_EQ((series.*back)(), MP_SUCCESS);
        // Every exposure, not just the first, must come back unchanged.
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(Planes(*series.m_vecExposures[qsizetype(i)]), before[i]);
    }
}

TEST(SeriesTransforms, PixelsGoWhereTheTransformSays)
{
    CTestHost host;
    CExposureSeries series;
    series.AppendExposure(RandomImage(5, 3, 5, 3, 3));
    CExposure* e = series.m_vecExposures[0];
    const SPlanes old = Planes(*e);
    series.Mirror();
    // Mirror maps x to W−1−x, so on width 5 column 0 of row 1 moves to column 4.
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 5, 4, 1), Pixel(old.full.data(), 5, 0, 1));
    // With an odd width the middle column 2 is its own mirror image.
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 5, 2, 2), Pixel(old.full.data(), 5, 2, 2)); // the middle stays
    // Each transform is undone before the next, so every check compares against the untouched
    // original.
    series.Mirror();
    series.Flip();
    // Flip maps y to H−1−y, so on height 3 row 2 becomes row 0 and row 1 stays.
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 5, 3, 0), Pixel(old.full.data(), 5, 3, 2));
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 5, 3, 1), Pixel(old.full.data(), 5, 3, 1));
    series.Flip();
    series.RotateLeft();
    // The new width is the old height 3; stopping here avoids reading with a wrong stride.
    ASSERT_EQ(e->m_iWidth, 3);
    // New (y, W - 1 - x) = old (x, y): old (4, 0) is new (0, 0), old (0, 2) is new (2, 4).
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 3, 0, 0), Pixel(old.full.data(), 5, 4, 0));
    EXPECT_EQ(Pixel(e->m_pFullBuffer, 3, 2, 4), Pixel(old.full.data(), 5, 0, 2));
    // The ghost map moves with the colour plane: new (2, 4) is index 4·3+2 = 14, old (0, 2) is
    // index 2·5+0 = 10.
    EXPECT_EQ(e->m_pFullGhostMap[4 * 3 + 2], old.ghost[2 * 5 + 0]);
}

TEST(SeriesTransforms, TurningLeftSwapsEverySize)
{
    CTestHost host;
    CExposureSeries series;
    series.AppendExposure(RandomImage(1200, 900, 120, 90, 4));
    series.AppendExposure(RandomImage(1200, 900, 120, 90, 5));
    EXPECT_EQ(series.RotateLeft(), MP_SUCCESS);
    // 1200×900 becomes 900×1200 and the 120×90 preview becomes 90×120, on the series and on each
    // exposure.
    EXPECT_EQ(series.m_iWidth, 900);
    EXPECT_EQ(series.m_iHeight, 1200);
    EXPECT_EQ(series.m_iPreviewWidth, 90);
    EXPECT_EQ(series.m_iPreviewHeight, 120);
    for (const CExposure* e : series.m_vecExposures)
    {
        EXPECT_EQ(e->m_iWidth, 900);
        EXPECT_EQ(e->m_iHeight, 1200);
        EXPECT_EQ(e->m_iPreviewWidth, 90);
        EXPECT_EQ(e->m_iPreviewHeight, 120);
    }
}

TEST(SeriesTransforms, CropKeepsTheRectangle)
{
    CTestHost host;
    CExposureSeries series;
    int pw = 0, ph = 0;
    // The preview is sized by the same megapixel rule the series uses, so it matches what the
    // series expects.
    PreviewSize(1000, 800, &pw, &ph);
    series.AppendExposure(RandomImage(1000, 800, pw, ph, 6));
    series.AppendExposure(RandomImage(1000, 800, pw, ph, 7));
    // The series buffers exist before the crop, so the checks at the end show they survive it.
    series.AllocateBuffers();
    // Size of the shared display scratch before the crop, for the check that it never shrinks.
    const size_t scratch = IExposure::PreviewScratchPixels();
    const SPlanes old = Planes(*series.m_vecExposures[1]);

    // The rectangle runs from (100, 50) up to but not including (900, 750), giving 800×700.
    EXPECT_EQ(series.Resize(100, 50, 900, 750, true), MP_SUCCESS);
    int expectedWidth = 0, expectedHeight = 0;
    // The preview is sized anew from the cropped 800×700 by the megapixel rule rather than being
    // cut out of the old preview.
    PreviewSize(800, 700, &expectedWidth, &expectedHeight);
    EXPECT_EQ(series.m_iWidth, 800);
    EXPECT_EQ(series.m_iHeight, 700);
    EXPECT_EQ(series.m_iPreviewWidth, expectedWidth);
    EXPECT_EQ(series.m_iPreviewHeight, expectedHeight);
    const CExposure* e = series.m_vecExposures[1];
    EXPECT_EQ(e->m_iWidth, 800);
    EXPECT_EQ(e->m_iHeight, 700);
    EXPECT_EQ(e->m_iPreviewWidth, expectedWidth);
    for (const auto& [x, y] : {std::pair{0, 0}, {799, 0}, {0, 699}, {799, 699}, {400, 333}})
    {
        // The crop shifts content by (100, 50): new (799, 699) is old (899, 749).
        EXPECT_EQ(Pixel(e->m_pFullBuffer, 800, x, y), Pixel(old.full.data(), 1000, x + 100, y + 50));
        EXPECT_EQ(e->m_pFullGhostMap[y * 800 + x], old.ghost[size_t(y + 50) * 1000 + x + 100]);
    }
    // The shared display scratch is never made smaller.
    EXPECT_GE(IExposure::PreviewScratchPixels(), scratch);
    ASSERT_NE(series.m_pFullBuffer, nullptr);
    ASSERT_NE(series.m_pPreviewBuffer, nullptr);
}

TEST(SeriesTransforms, ACropOutsideTheImageChangesNothing)
{
    CTestHost host;
    CProgressCapture progress;
    CExposureSeries series;
    series.AppendExposure(RandomImage(100, 80, 50, 40, 8));
    const SPlanes old = Planes(*series.m_vecExposures[0]);
    const int rectangles[][4] = {{-1, 0, 50, 50}, {0, 0, 101, 80}, {10, 10, 10, 20}, {0, 50, 100, 40}, {0, 0, 100, 81}};
    for (const auto& r : rectangles)
    {
        // The rectangles are a negative left edge, a right edge past width 100, an empty width (10
        // to 10), a bottom above the top (50 over 40) and a bottom past height 80; each is refused
        // with no change to planes or size.
        EXPECT_EQ(series.Resize(r[0], r[1], r[2], r[3], true), MP_NORESOLUTION);
        EXPECT_EQ(Planes(*series.m_vecExposures[0]), old);
        EXPECT_EQ(series.m_iWidth, 100);
        EXPECT_EQ(series.m_iHeight, 80);
    }
    // The message carries the first rectangle and the image size, so exactly one report of that
    // text is expected.
    EXPECT_EQ(progress.Count(QString("Der Ausschnitt liegt nicht innerhalb des Bildes.") +
                             " (-1, 0)–(50, 50) / 100×80"),
              1);
    // An image by itself refuses the same rectangles.
    EXPECT_FALSE(series.m_vecExposures[0]->Crop(0, 0, 101, 80, false));
}

TEST(SeriesTransforms, WithoutMemoryForTheNewPlanesNothingIsCropped)
{
    CTestHost host;
    CProgressCapture progress;
    CExposureSeries series;
    series.AppendExposure(RandomImage(100, 80, 50, 40, 9));
    series.AllocateBuffers();
    // The old buffer pointer is kept to show the series neither freed nor replaced it.
    unsigned short* full = series.m_pFullBuffer;
    const SPlanes old = Planes(*series.m_vecExposures[0]);
    {
        // The guard is scoped so that the checks afterwards run with normal allocation again.
        CFailLargeAllocations noMemory(1000);
        EXPECT_EQ(series.Resize(10, 10, 90, 70, true), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(series.m_pFullBuffer, full); // not freed, not replaced
    EXPECT_EQ(series.m_iWidth, 100);
    EXPECT_EQ(Planes(*series.m_vecExposures[0]), old);
}

TEST(SeriesTransforms, EngineMirrorAndFlipInPlace)
{
    // Three pixels in one row; mirroring swaps the first and last triples as whole pixels and
    // keeps the middle one.
    std::vector<std::uint16_t> row = {1, 2, 3, 4, 5, 6, 7, 8, 9}; // A, B, C
    EXPECT_EQ(MP_MT_MirrorRGB48(row.data(), 3, 1), 0);
    EXPECT_EQ(row, (std::vector<std::uint16_t>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
    std::vector<std::uint16_t> column = {1, 2, 3, 4, 5, 6, 7, 8, 9}; // three rows of one pixel
    // One pixel wide and three high, so the flip reverses whole rows.
    EXPECT_EQ(MP_MT_FlipRGB48(column.data(), 1, 3), 0);
    EXPECT_EQ(column, (std::vector<std::uint16_t>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
    // A larger image on several bands: twice is the identity, once matches the plane rule.
    std::vector<std::uint16_t> image(61 * 47 * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint16_t(i * 2654435761u >> 16);
    const std::vector<std::uint16_t> original = image;
    MP_MT_FlipRGB48(image.data(), 61, 47);
    // Flip on height 47 moves row 46 to row 0.
    EXPECT_EQ(Pixel(image.data(), 61, 5, 0), Pixel(original.data(), 61, 5, 46));
    // Flipped back first, so the mirror check compares against the original.
    MP_MT_FlipRGB48(image.data(), 61, 47);
    MP_MT_MirrorRGB48(image.data(), 61, 47);
    // Mirror on width 61 moves column 0 to column 60.
    EXPECT_EQ(Pixel(image.data(), 61, 60, 9), Pixel(original.data(), 61, 0, 9));
    MP_MT_MirrorRGB48(image.data(), 61, 47);
    EXPECT_EQ(image, original);
    // A null buffer is refused with MP_ZEROPOINTER.
    EXPECT_EQ(MP_MT_MirrorRGB48(nullptr, 3, 3), MP_ZEROPOINTER);
}
