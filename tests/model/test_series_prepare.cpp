/*
 * Checks how an exposure series prepares its images before fusion: alignment with cropping to the
 * shared area, latitude targets, global weights, similarity of a candidate image, ghost maps and a
 * full load-align-fuse run from TIFF files on disk. Each test builds exposures from a procedural
 * texture, appends them to a CExposureSeries and often marks a master, because alignment and the
 * congruence weights compare against that master. The fixture saves the timing-output switch in
 * SetUp and restores it in TearDown, so tests that change it leave it as they found it. The last
 * test loads frames through the worker pool on its own.
 */
#include "model/AlignmentThread.h"
#include "model/ExposureSeries.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_MTB.h"

#include "ModelTestSupport.h"
#include "SeriesTextures.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
using Image = std::vector<std::uint16_t>;

// An image of the series made from a full-size picture, its preview a quarter of it.
CExposure* SeriesImage(const Image& full, int w, int h, const QString& name, bool master = false)
{
    // The preview is half the width and half the height, so it holds a quarter of the pixels.
    CExposure* e = MakeExposure(w, h, w / 2, h / 2).release();
    // The byte count is twice the sample count because each sample is a 16-bit value; the source
    // must hold w*h*3 samples, matching the full buffer.
    std::memcpy(e->m_pFullBuffer, full.data(), full.size() * 2);
    // The ghost map holds one 16-bit value per pixel, so zeroing w*h*2 bytes starts the image with
    // no ghost marks.
    std::memset(e->m_pFullGhostMap, 0, std::size_t(w) * h * 2);
    // The previews are rebuilt only after the full buffer holds the new pixels, so they are
    // derived from the copied picture.
    e->RebuildPreviewPlanes();
    e->SetPath("/photos/" + name);
    // The stored luminance comes from the same full buffer, so it matches what the luminance
    // function reports for the unchanged image.
    e->m_fAverageLuminance = MP_UI_GetAverageLuminance(float(w), float(h), e->m_pFullBuffer);
    e->m_bMaster = master;
    return e;
}

Image PreparedPlane(const CExposure* e)
{
    // Copies all interleaved samples (three per pixel) so tests can compare the whole full plane
    // by value.
    return Image(e->m_pFullBuffer, e->m_pFullBuffer + std::size_t(e->m_iWidth) * e->m_iHeight * 3);
}

// Mean absolute green difference of two images of one size inside a margin.
double Difference(const CExposure* a, const CExposure* b, int margin)
{
    double sum = 0.0;
    long n = 0;
    for (int y = margin; y < a->m_iHeight - margin; ++y)
        for (int x = margin; x < a->m_iWidth - margin; ++x)
        {
            // Pixels are stored as interleaved RGB, so +1 selects green; for example (x=20, y=15,
            // width 600) gives k = (15*600+20)*3+1 = 27061.
            const std::size_t k = (std::size_t(y) * a->m_iWidth + x) * 3 + 1;
            // Each difference is scaled by 65535, so the mean lies between 0 and 1; 0.003 is about
            // 197 levels.
            sum += std::abs(int(a->m_pFullBuffer[k]) - int(b->m_pFullBuffer[k])) / 65535.0;
            ++n;
        }
    return sum / double(n);
}

// Every test here creates a test host and the shared series texture through this fixture.
class SeriesPreparation : public testing::Test
{
protected:
    void SetUp() override
    {
        // The current switch is saved before any test changes it; TearDown writes it back.
        m_timing = MP_UI_GetTimingOutput();
        // Every test in the fixture starts from an MTB size of 2, and GlobalWeightRules later
        // checks that the value is still 2.
        MP_UI_SetAlignMTBSize(2);
    }
    void TearDown() override { MP_UI_SetTimingOutput(m_timing); }
    CTestHost host;
    CSeriesTexture texture;
    int m_timing = 1;
};

TEST_F(SeriesPreparation, AShiftedCopyEndsAlignedAndCroppedToTheCommonArea)
{
    const int W = 600, H = 500;
    // The same scene is aligned in both modes, with a fresh series and progress capture each time,
    // so counts and sizes from the first pass do not carry into the second.
    for (bool multiPass : {false, true})
    {
        CProgressCapture progress;
        CExposureSeries series;
        CExposure* master = SeriesImage(RenderTexture(texture, W, H), W, H, "a.tif", true);
        // The second image samples the texture 12 to the left and 7 down, so the shared area loses
        // 12 columns (600-12 = 588) and 7 rows (500-7 = 493).
        CExposure* moved = SeriesImage(
            RenderTexture(texture, W, H, [](float& x, float& y) { x -= 12.0f, y += 7.0f; }), W, H, "b.tif");
        series.AppendExposure(master);
        series.AppendExposure(moved);
        series.m_pMaster = master;
        // The master must be set before this call; WithoutAMasterNothingIsAligned shows that
        // without one nothing moves.
        series.AlignExposures(2, true, false, false, false, false, 0.5f, 0.5f, true, 1, multiPass, nullptr);
        EXPECT_TRUE(progress.Has("b.tif wurde erfolgreich ausgerichtet", 0)) << multiPass;
        // The common area is 588 x 493; the height is held at 500.
        EXPECT_EQ(series.m_iWidth, 588) << multiPass;
        EXPECT_EQ(series.m_iHeight, 500) << multiPass;
        EXPECT_EQ(master->m_iWidth, 588);
        // A 12-pixel margin leaves out the border band the shift uncovers, so only content both
        // images share is compared.
        EXPECT_LT(Difference(master, moved, 12), 0.003) << multiPass;
        // One pass without multiPass; a second (which finds nothing to gain) with it.
        EXPECT_EQ(progress.Count("Berechne Verschiebungs-Bildausrichtung"), multiPass ? 2 : 1);
        // The master came back from its temporary exposure.
        EXPECT_NEAR(master->m_fAverageLuminance,
                    MP_UI_GetAverageLuminance(float(master->m_iWidth), float(master->m_iHeight),
                                              master->m_pFullBuffer),
                    0.02f);
        // Alignment may switch the timing output while it runs; this checks that it is back to the
        // saved value afterwards.
        EXPECT_EQ(MP_UI_GetTimingOutput(), m_timing);
    }
}

TEST_F(SeriesPreparation, WithoutAMasterNothingIsAligned)
{
    const int W = 300, H = 200;
    CExposureSeries series;
    CExposure* a = SeriesImage(RenderTexture(texture, W, H), W, H, "a.tif");
    // The shifted picture is kept so the prepared plane can be compared with it sample by sample.
    const Image shifted = RenderTexture(texture, W, H, [](float& x, float&) { x -= 5.0f; });
    CExposure* b = SeriesImage(shifted, W, H, "b.tif");
    series.AppendExposure(a);
    series.AppendExposure(b);
    // Every option is switched on, so an unchanged plane and width show that the missing master
    // alone stops the work.
    series.AlignExposures(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr);
    EXPECT_EQ(PreparedPlane(b), shifted);
    EXPECT_EQ(series.m_iWidth, W);
}

TEST_F(SeriesPreparation, LatitudeTargetsAndTheTimingSwitch)
{
    const float q[3] = {0.2f, 0.5f, 0.8f};
    // The outer targets equal the lowest and highest qualities; the middle one, 0.385, lies below
    // the linear midpoint 0.5 between 0.2 and 0.8.
    const float targets[3] = {0.2f, 0.385f, 0.8f};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(LatitudeTarget(q[0], q[2], k, 3, 1.7f), targets[k], 0.001f);

    const int W = 400, H = 300;
    CExposureSeries series;
    // The gains are 0.45, 0.8 and 1.15, and the exposure with gain 0.8 is the master.
    for (int i = 0; i < 3; ++i)
        series.AppendExposure(SeriesImage(RenderTexture(texture, W, H, {}, 0.45f + 0.35f * float(i)), W, H,
                                          QString("e%1.tif").arg(i), i == 1));
    auto quality = [&](const CExposure* e)
    {
        return MP_CalcExposureQuality(float(series.m_iPreviewWidth), float(series.m_iPreviewHeight),
                                      e->m_pPreviewBuffer);
    };
    float measured[3];
    for (int i = 0; i < 3; ++i)
        measured[i] = quality(series.GetExposure(i));
    // Qualities are measured before any change, so low and high are the fixed ends the targets are
    // built from.
    const float low = *std::min_element(measured, measured + 3),
                high = *std::max_element(measured, measured + 3);
    // The spread must exceed 0.1, otherwise the middle target could not be told apart from the
    // ends.
    ASSERT_GT(high - low, 0.1f);
    // Latitude is optimised once with the switch off and once with it on; each run must leave the
    // switch at the value it was given.
    for (int timing : {0, 1})
    {
        MP_UI_SetTimingOutput(timing);
        series.OptimizeLatitude();
        EXPECT_EQ(MP_UI_GetTimingOutput(), timing);
    }
    // The middle image moved towards its target; the outer ones kept their place.
    int middle = 0;
    // The middle image is found by its quality, not by its position in the series.
    for (int i = 0; i < 3; ++i)
        if (measured[i] != low && measured[i] != high) middle = i;
    // The middle quality is checked against the target for index 1 of 3, derived from the measured
    // ends.
    EXPECT_NEAR(quality(series.GetExposure(middle)), LatitudeTarget(low, high, 1, 3, 1.7f), 0.01f);
}

TEST_F(SeriesPreparation, GlobalWeightRules)
{
    const int W = 300, H = 200;
    CExposureSeries series;
    CExposure* a = SeriesImage(RenderTexture(texture, W, H), W, H, "a.tif");
    CExposure* b = SeriesImage(RenderTexture(
                                   texture, W, H, [](float& x, float&) { x += 9.0f; }, 0.7f),
                               W, H, "b.tif");
    series.AppendExposure(a);
    series.AppendExposure(b);
    a->m_fGlobalWeight = 0.3f;
    b->m_fGlobalWeight = 0.2f;
    // None of these indices changes the weights while no exposure is the master, including the
    // out-of-range values 7 and -1.
    for (int index : {0, 7, -1, 3, 4})
    {
        // Without a master the congruence rules have nothing to compare with.
        series.CalcGlobalHDRWeights(index);
        EXPECT_FLOAT_EQ(a->m_fGlobalWeight, 0.3f) << index;
        EXPECT_FLOAT_EQ(b->m_fGlobalWeight, 0.2f) << index;
    }
    // Index 1 sets every weight to 0.5 even without a master.
    series.CalcGlobalHDRWeights(1);
    EXPECT_FLOAT_EQ(a->m_fGlobalWeight, 0.5f);
    EXPECT_FLOAT_EQ(b->m_fGlobalWeight, 0.5f);
    // The master flag is set directly on the exposure, without setting the series' master pointer.
    a->m_bMaster = true;
    // With a master, index 3 gives it weight 1.0 and leaves the other image, which is shifted 9
    // pixels and has gain 0.7, strictly between 0 and 0.95.
    series.CalcGlobalHDRWeights(3);
    EXPECT_FLOAT_EQ(a->m_fGlobalWeight, 1.0f);
    EXPECT_GT(b->m_fGlobalWeight, 0.0f);
    EXPECT_LT(b->m_fGlobalWeight, 0.95f);
    // Index 2 keeps the master's weight within (0, 1].
    series.CalcGlobalHDRWeights(2);
    EXPECT_GT(a->m_fGlobalWeight, 0.0f);
    EXPECT_LE(a->m_fGlobalWeight, 1.0f);
    // Weight calculation must not change the MTB size set in SetUp.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
}

TEST_F(SeriesPreparation, SimilarityOfACandidate)
{
    const int W = 400, H = 300;
    CExposureSeries series;
    const Image picture = RenderTexture(texture, W, H);
    for (int i = 0; i < 3; ++i)
    {
        CExposure* e = SeriesImage(picture, W, H, QString("IMG_%1.CR2").arg(i));
        // The capture times are 100000, 100100 and 100200, so the series spans 200.
        e->m_iCaptureTime = 100000 + 100 * i;
        series.AppendExposure(e);
    }
    std::unique_ptr<CExposure> candidate(SeriesImage(picture, W, H, "IMG_9.CR2"));
    // An identical picture with the same size and extension scores 1.
    EXPECT_NEAR(series.CalcSimilarity(candidate.get()), 1.0f, 1e-6f);
    // 100800 lies 600 after the last capture; the score drops to sqrt(0.5), about 0.707.
    candidate->m_iCaptureTime = 100200 + 600;
    EXPECT_NEAR(series.CalcSimilarity(candidate.get()), std::sqrt(0.5f), 1e-5f);
    // 98700 lies 1300 before the first capture, and the score is exactly 0.
    candidate->m_iCaptureTime = 100000 - 1300;
    EXPECT_EQ(series.CalcSimilarity(candidate.get()), 0.0f);
    // With no capture time (-1) and another extension, the score is 0.
    candidate->m_iCaptureTime = -1;
    candidate->SetPath("/photos/IMG_9.JPG");
    EXPECT_EQ(series.CalcSimilarity(candidate.get()), 0.0f);
    // A batch image keeps only a small preview: another size, no comparison.
    std::unique_ptr<CExposure> small(SeriesImage(RenderTexture(texture, 80, 60), 80, 60, "IMG_8.CR2"));
    EXPECT_EQ(series.CalcSimilarity(small.get()), 0.0f);
}
} // namespace

namespace
{
// A bracketed exposure of the test scene: gain, a shift and an object (80 x 80, dark
// with a pattern of its own) at (squareX, 150).
Image Bracket(const CSeriesTexture& texture, int w, int h, float gain, float dx, float dy, int squareX = -1)
{
    // The lambda subtracts dx and dy from the sample position, so the scene appears shifted by
    // (+dx, +dy) in the image.
    Image image = RenderTexture(
        texture, w, h, [=](float& x, float& y) { x -= dx, y -= dy; }, gain);
    // A second texture with seed 99 gives the object a pattern unrelated to the scene.
    const CSeriesTexture object(99);
    // When squareX is non-negative, rows 150 to 229 and columns squareX to squareX+79 are
    // overwritten on all three channels; the caller must keep the square inside the image.
    if (squareX >= 0)
        for (int y = 150; y < 230; ++y)
            for (int x = squareX; x < squareX + 80; ++x)
                for (int c = 0; c < 3; ++c)
                    image[(std::size_t(y) * w + x) * 3 + c] =
                        std::uint16_t(object.At(float(x) * 3.0f, float(y) * 3.0f) * 20000.0f * gain);
    return image;
}

QString SaveTiff16(const QTemporaryDir& dir, const QString& name, const Image& image, int w, int h)
{
    // Each of the three channels of each pixel is read from the interleaved image, and the file is
    // written as 16 bits per channel.
    BitmapPtr bitmap =
        MakeTyped(FIT_RGB16, w, h,
                  [&](int x, int y, int c) { return double(image[(std::size_t(y) * w + x) * 3 + c]); });
    const QString path = dir.filePath(name);
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap.get(), QFile::encodeName(path).constData(), 0));
    return path;
}

// Mean green of the fused bitmap over a square, top-down coordinates.
double FusedGreen(FIBITMAP* bitmap, int x0, int y0, int size)
{
    const int h = int(FreeImage_GetHeight(bitmap));
    double sum = 0.0;
    // FreeImage stores scanlines bottom-up, so row y counted from the top is scanline h-1-y.
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            sum += reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, h - 1 - y))[x].green;
    return sum / double(size * size);
}
} // namespace

TEST_F(SeriesPreparation, GhostsOfIdenticalAndMovedContent)
{
    const int W = 400, H = 300;
    for (bool moved : {false, true})
    {
        CExposureSeries series;
        CExposure* a = SeriesImage(Bracket(texture, W, H, 1.0f, 0, 0), W, H, "a.tif", true);
        // With moved set, the object covers columns 100 to 179 and rows 150 to 229 of the second
        // image only.
        CExposure* b = SeriesImage(Bracket(texture, W, H, 1.0f, 0, 0, moved ? 100 : -1), W, H, "b.tif");
        series.AppendExposure(a);
        series.AppendExposure(b);
        // Ghost maps are cleared first, so any non-zero value afterwards comes from DeGhost.
        series.ClearGhostMaps();
        // Full strength: the shortest blur, so the saturated stamps stay visible.
        series.DeGhost(1.0f);
        const auto* full = reinterpret_cast<const std::int16_t*>(b->m_pFullGhostMap);
        const auto* preview = reinterpret_cast<const std::int16_t*>(b->m_pPreviewGhostMap);
        // (140, 190) lies inside the object; at half scale the preview point is (70, 95).
        const int centre = 190 * W + 140, previewCentre = 95 * (W / 2) + 70;
        if (!moved)
        {
            EXPECT_TRUE(std::all_of(full, full + W * H, [](std::int16_t v) { return v == 0; }));
            continue;
        }
        // Strongly negative values mark the object as a ghost in both the full and the preview
        // map.
        EXPECT_LT(full[centre], -20000);
        EXPECT_LT(preview[previewCentre], -20000);
        // (390, 10) lies far from the object and stays unmarked.
        EXPECT_EQ(full[10 * W + 390], 0);
        // Blurred: no hard edge is left between neighbours.
        int steepest = 0;
        // Row 190 crosses the object's left and right edges, so the largest step between
        // neighbours shows whether those edges were softened.
        for (int x = 1; x < W; ++x)
            steepest = std::max(steepest, std::abs(int(full[190 * W + x]) - int(full[190 * W + x - 1])));
        EXPECT_LT(steepest, 2000);
        // The master's maps are never touched.
        const auto* masterMap = reinterpret_cast<const std::int16_t*>(a->m_pFullGhostMap);
        EXPECT_TRUE(std::all_of(masterMap, masterMap + W * H, [](std::int16_t v) { return v == 0; }));
    }
}

TEST_F(SeriesPreparation, BracketedExposuresOpenAlignedAndFuseWithoutGhosts)
{
    const int W = 800, H = 600;
    QTemporaryDir dir;
    // The bright exposure, with the most contrast, is the master; the dark one was
    // shifted, the middle one shows an object that is gone in the others.
    const QString dark = SaveTiff16(dir, "b1.tif", Bracket(texture, W, H, 0.55f, 6, -4), W, H);
    // The object sits at columns 150 to 229 and rows 150 to 229, so its centre is at (190, 190).
    const QString middle = SaveTiff16(dir, "b2.tif", Bracket(texture, W, H, 0.9f, 0, 0, 150), W, H);
    const QString bright = SaveTiff16(dir, "b3.tif", Bracket(texture, W, H, 1.4f, 0, 0), W, H);
    host.settings.bAlignment = true;
    host.settings.bAlignDisplacement = true;
    host.settings.bAlignAutoCrop = true;
    host.settings.bDeGhost = true;
    CExposureSeries series;
    VecSExp list;
    // Each entry has only a path; the series picks the master itself, and the test expects the
    // brightest file.
    for (const QString& path : {dark, middle, bright})
        list.append(SExp{path, nullptr, -1.0f});
    series.LoadImages(list);
    ASSERT_EQ(series.GetExposureCount(), 3);
    CExposure* master = series.GetMaster();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetFileName(), "b3.tif");
    CExposure *shifted = nullptr, *withObject = nullptr;
    for (int i = 0; i < 3; ++i)
    {
        CExposure* e = series.GetExposure(i);
        if (e->GetFileName() == "b1.tif") shifted = e;
        if (e->GetFileName() == "b2.tif") withObject = e;
    }
    ASSERT_NE(shifted, nullptr);
    ASSERT_NE(withObject, nullptr);
    // Aligned and cropped: the shifted image now matches the master's structure.
    EXPECT_LT(series.m_iWidth, W);
    // A larger MTB size is set only for the congruence check below; SetUp resets it for the next
    // test.
    MP_UI_SetAlignMTBSize(4);
    auto congruence = [&](const CExposure* e)
    {
        const int w = e->m_iWidth, h = e->m_iHeight;
        std::vector<std::uint8_t> a(std::size_t(w) * h), b(a.size()), s(a.size());
        // The master's MTB and a blurred copy are the reference; the similarity function then
        // compares the other image's full buffer against them.
        MP_CalcMTB(-1, master->m_pFullBuffer, a.data(), w, h);
        MP_BlurMTB(-1, 2, w, h, a.data(), s.data());
        return MP_CalcMTBSimilarity(-1, a.data(), s.data(), b.data(), e->m_pFullBuffer, w, h);
    };
    EXPECT_GT(congruence(shifted), 0.8f);
    // The object left its mark in the dark image's ghost map.
    const int pw = series.m_iPreviewWidth;
    // The series width is the cropped full width, so this scale maps the object's centre in full
    // coordinates into the preview.
    const float scale = float(pw) / float(series.m_iWidth);
    // The same factor is used for x and y, since both centre coordinates are 190.
    const int ox = int(190 * scale), oy = int(190 * scale);
    EXPECT_LT(reinterpret_cast<const std::int16_t*>(withObject->m_pPreviewGhostMap)[oy * pw + ox], -5000);

    // Fused with the weights the weight kernels give (a middle value everywhere), the
    // object is gone; without the ghost maps it would darken the result.
    // The average operator with every image at its global weight 0.5: 32768 in every map.
    series.m_strFusionKernelName = QStringLiteral("MP_calcPixelHDRaverage");
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> fused(
        FreeImage_AllocateT(FIT_RGBF, series.GetWorkingWidth(), series.GetWorkingHeight()),
        &FreeImage_Unload);
    // The first fusion keeps the ghost maps as DeGhost left them.
    ASSERT_TRUE(series.FuseIntoBitmap(fused.get()));
    const double objectArea = FusedGreen(fused.get(), ox - 10, oy - 10, 20);
    std::vector<std::uint16_t> saved(withObject->m_pPreviewGhostMap,
                                     withObject->m_pPreviewGhostMap +
                                         std::size_t(pw) * series.m_iPreviewHeight);
    // Zeroing the preview ghost map of the image with the object removes its marks before the
    // second fusion.
    std::fill(withObject->m_pPreviewGhostMap, withObject->m_pPreviewGhostMap + saved.size(), 0);
    ASSERT_TRUE(series.FuseIntoBitmap(fused.get()));
    const double withGhost = FusedGreen(fused.get(), ox - 10, oy - 10, 20);
    // The area must be more than 15% brighter when the ghost map is kept, because without it the
    // dark object enters the average.
    EXPECT_GT(objectArea, withGhost * 1.15);
}

TEST(SeriesWorkerJobs, StackingFramesLoadThroughTheCheckedRoad)
{
    QTemporaryDir dir;
    // Each pixel's red, green and blue bytes all equal x*3, from 0 to 189, which gives a grey
    // ramp.
    BitmapPtr grey = MakeRgb24(64, 48, [](int x, int) { return unsigned(x * 3) * 0x010101u; });
    const QString path = dir.filePath("frame.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, grey.get(), QFile::encodeName(path).constData(), 0));
    // Two jobs go into a pool created with the value 2; Run returns only after both jobs have
    // reported a result.
    CAlignmentThreadPool pool(2);
    CAlignmentThread* good = pool.AddJob(eAJ_LOAD_IMAGE);
    good->m_strPath = path;
    CAlignmentThread* missing = pool.AddJob(eAJ_LOAD_IMAGE);
    missing->m_strPath = dir.filePath("gone.png");
    // Run is called only after both jobs have their paths set.
    pool.Run();
    ASSERT_NE(good->m_pBitmap, nullptr);
    EXPECT_EQ(good->m_iResult, 0);
    EXPECT_EQ(FreeImage_GetWidth(good->m_pBitmap), 64u);
    // The loaded bitmap belongs to the caller and is unloaded here.
    FreeImage_Unload(good->m_pBitmap);
    // A missing file yields no bitmap, a non-zero result and a non-empty failure text.
    EXPECT_EQ(missing->m_pBitmap, nullptr);
    EXPECT_NE(missing->m_iResult, 0);
    EXPECT_FALSE(missing->m_strFailure.isEmpty());
}
