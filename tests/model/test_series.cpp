#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"

#include "engine/MP_Memory.h"
#include "model/ImageFileAccess.h"

#include "ModelTestSupport.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
QString SaveFixture(const QTemporaryDir& dir, const QString& name, FIBITMAP* bitmap, FREE_IMAGE_FORMAT format,
                    int flags = 0)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(FreeImageSaveU(format, bitmap, path, flags)) << name.toStdString();
    return path;
}

VecSExp Files(std::initializer_list<QString> paths)
{
    VecSExp list;
    for (const QString& path : paths)
        list.append(SExp{path, nullptr, -1.0f});
    return list;
}

// Samples (R, G, B) of a pixel of the series' master.
std::array<uint16_t, 3> Pixel(const CExposure* exposure, int x, int y)
{
    const uint16_t* p = exposure->m_pFullBuffer + (size_t(y) * exposure->m_iWidth + x) * 3;
    return {p[0], p[1], p[2]};
}

// An image without planes, only its luminance: enough for the master rules.
CExposure* Candidate(float luminance, bool synthetic = false)
{
    auto* exposure = new CExposure;
    exposure->m_fAverageLuminance = luminance;
    exposure->m_bSynthetic = synthetic;
    return exposure;
}

// A flat image of the given grey level, with optional noise around it.
CExposure* GreyImage(int size, float level, float noise, unsigned seed)
{
    auto* exposure = new CExposure;
    exposure->m_iWidth = exposure->m_iHeight = size;
    exposure->m_iPreviewWidth = exposure->m_iPreviewHeight = size / 2;
    EXPECT_TRUE(exposure->AllocateBuffers());
    std::mt19937 random(seed);
    std::normal_distribution<float> gauss(0.0f, noise * 65535.0f);
    for (int i = 0; i < size * size * 3; ++i)
        exposure->m_pFullBuffer[i] = uint16_t(std::clamp(level * 65535.0f + gauss(random), 0.0f, 65535.0f));
    std::memset(exposure->m_pPreviewBuffer, 0, size_t(size / 2) * (size / 2) * 6);
    exposure->m_fAverageLuminance = level;
    return exposure;
}

} // namespace

TEST(Series, EightBitPngBecomesASeriesOfOne)
{
    CTestHost host;
    QTemporaryDir dir;
    BitmapPtr white = MakeRgb24(600, 400, [](int, int) { return 0xFFFFFFu; });
    VecSExp list = Files({SaveFixture(dir, "white.png", white.get(), FIF_PNG)});
    CExposureSeries series;
    series.LoadImages(list);
    ASSERT_EQ(series.GetExposureCount(), 1);
    const CExposure* image = series.GetExposure(0);
    EXPECT_EQ(image->m_iHeight, 500); // the short side is brought up to 500
    EXPECT_EQ(Pixel(image, 0, 0), (std::array<uint16_t, 3>{65280, 65280, 65280}));
    EXPECT_EQ(Pixel(image, image->m_iWidth - 1, image->m_iHeight - 1)[1], 65280);
    EXPECT_LE(double(image->m_iPreviewWidth) * image->m_iPreviewHeight, 1000000.0);
    EXPECT_EQ(series.GetMaster(), image);
    EXPECT_TRUE(image->m_bMaster);
    ASSERT_EQ(host.statistics.size(), 1u);
    EXPECT_EQ(host.statistics[0].first, "m_iLargestImageLoaded");
    EXPECT_EQ(host.statistics[0].second, image->m_iWidth * image->m_iHeight);
    // The series image was calculated (preview mode: the preview plane).
    ASSERT_NE(series.m_pPreviewBuffer, nullptr);
    EXPECT_EQ(std::memcmp(series.m_pPreviewBuffer, image->m_pPreviewBuffer,
                          size_t(image->m_iPreviewWidth) * image->m_iPreviewHeight * 6),
              0);
}

TEST(Series, FileFormatsLoadUprightWithTheirValues)
{
    CTestHost host;
    QTemporaryDir dir;
    const int w = 640, h = 520;
    // Top half one value, bottom half another: a turned or flipped picture shows.
    auto top = [h](int y) { return y < h / 2; };
    BitmapPtr rgb16 =
        MakeTyped(FIT_RGB16, w, h, [&](int, int y, int c) { return top(y) ? 1000 + c : 60000 - c; });
    BitmapPtr floats = MakeTyped(FIT_RGBF, w, h, [&](int, int y, int) { return top(y) ? 0.25 : 0.5; });
    // The JPEG is stored on its side (left red, right blue); EXIF orientation 6 turns it.
    BitmapPtr side = MakeRgb24(h, w, [h](int x, int) { return x < h / 2 ? 0xFF0000u : 0x0000FFu; });
    const QString jpeg = dir.filePath("turned.jpg");
    WriteJpegWithOrientation(jpeg, side.get(), 6);

    struct SCase
    {
        QString path;
        std::array<uint16_t, 3> top, bottom;
        int tolerance;
    } cases[] = {
        {SaveFixture(dir, "a.tif", rgb16.get(), FIF_TIFF), {1000, 1001, 1002}, {60000, 59999, 59998}, 0},
        {SaveFixture(dir, "b.png", rgb16.get(), FIF_PNG), {1000, 1001, 1002}, {60000, 59999, 59998}, 0},
        {SaveFixture(dir, "c.pfm", floats.get(), FIF_PFM), {0, 0, 0}, {65535, 65535, 65535}, 0},
        {SaveFixture(dir, "d.exr", floats.get(), FIF_EXR, EXR_FLOAT), {0, 0, 0}, {65535, 65535, 65535}, 0},
        {jpeg, {65280, 0, 0}, {0, 0, 65280}, 2048},
    };
    for (const SCase& c : cases)
    {
        CExposureSeries series;
        VecSExp list = Files({c.path});
        series.LoadImages(list);
        ASSERT_EQ(series.GetExposureCount(), 1) << c.path.toStdString();
        const CExposure* image = series.GetExposure(0);
        ASSERT_EQ(image->m_iWidth, w) << c.path.toStdString();
        ASSERT_EQ(image->m_iHeight, h) << c.path.toStdString();
        for (int ch = 0; ch < 3; ++ch)
        {
            EXPECT_NEAR(Pixel(image, w / 2, 10)[ch], c.top[ch], c.tolerance)
                << c.path.toStdString() << " " << ch;
            EXPECT_NEAR(Pixel(image, w / 2, h - 10)[ch], c.bottom[ch], c.tolerance)
                << c.path.toStdString() << " " << ch;
        }
    }
}

TEST(Series, RefusedImagesAreReportedAndReleased)
{
    CTestHost host;
    // 12 megapixels at most, the 32-bit build's size, so that the case stays small.
    MP_SetMemoryBudget(64ull << 30);
    MP_SetImageMegapixelCeiling(12.0);
    CProgressCapture progress;
    CExposureSeries series;
    SExp huge{"/pics/huge.tif", FreeImage_Allocate(4000, 3001, 1), -1.0f};
    EXPECT_FALSE(series.AddExposure(huge));
    EXPECT_EQ(huge.bitmap, nullptr); // released, not leaked
    SExp narrow{"/pics/narrow.png", FreeImage_Allocate(499, 800, 8), -1.0f};
    EXPECT_FALSE(series.AddExposure(narrow));
    EXPECT_EQ(narrow.bitmap, nullptr);
    EXPECT_EQ(series.GetExposureCount(), 0);
    EXPECT_TRUE(progress.Has("huge.tif: " + TooLargeMessage(4000, 3001), 2));
    MP_SetImageMegapixelCeiling(0.0);
    MP_SetMemoryBudget(0);
    EXPECT_TRUE(progress.Has("narrow.png: Die geladene Bilddatei hat eine zu geringe Auflösung.", 2));
    // A size refusal is no shortage of memory.
    EXPECT_EQ(progress.Count("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 0);

    SExp first{"/pics/first.png", FreeImage_Allocate(500, 500, 24), -1.0f};
    EXPECT_FALSE(series.AddExposure(first));
    EXPECT_EQ(series.GetExposureCount(), 1);
    SExp other{"/pics/other.png", FreeImage_Allocate(520, 500, 24), -1.0f};
    EXPECT_FALSE(series.AddExposure(other));
    EXPECT_TRUE(progress.Has("other.png: Die geladene Bilddatei hat nicht die passene Auflösung.", 2));
    EXPECT_EQ(series.GetExposureCount(), 1);
}

TEST(Series, FourFilesLoadThreeAndSayWhy)
{
    CTestHost host;
    QTemporaryDir dir;
    VecSExp list;
    for (int i = 0; i < 4; ++i)
    {
        BitmapPtr grey = MakeRgb24(520, 500, [i](int, int) { return 0x202020u * unsigned(i + 1); });
        list.append(SExp{SaveFixture(dir, QString("g%1.png").arg(i), grey.get(), FIF_PNG), nullptr, -1.0f});
    }
    list.insert(1, SExp{}); // an empty entry is skipped
    {
        CProgressCapture progress;
        CExposureSeries series;
        series.LoadImages(list);
        EXPECT_EQ(series.GetExposureCount(), 3);
        EXPECT_TRUE(progress.Has("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
        EXPECT_TRUE(progress.Has("Es konnten nicht alle Bilder geladen werden.", 2));
        // Sorted by luminance, ascending.
        EXPECT_LT(series.GetExposure(0)->m_fAverageLuminance, series.GetExposure(1)->m_fAverageLuminance);
        EXPECT_LT(series.GetExposure(1)->m_fAverageLuminance, series.GetExposure(2)->m_fAverageLuminance);
    }
    {
        CProgressCapture progress;
        CExposureSeries series;
        list.remove(4);
        series.LoadImages(list);
        EXPECT_EQ(series.GetExposureCount(), 3);
        EXPECT_TRUE(progress.Has("Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
        EXPECT_EQ(progress.Count("Es konnten nicht alle Bilder geladen werden."), 0);
    }
}

TEST(Series, BrokenFilesLeaveTheSeriesAsItWas)
{
    CTestHost host;
    CProgressCapture progress;
    QTemporaryDir dir;
    BitmapPtr noise =
        MakeRgb24(640, 520, [](int x, int y) { return unsigned(x * 2654435761u ^ y * 40503u); });
    const QString good = SaveFixture(dir, "good.jpg", noise.get(), FIF_JPEG, JPEG_QUALITYGOOD);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    WriteBytes(dir.filePath("cut.jpg"), bytes.left(bytes.size() / 2));
    WriteBytes(dir.filePath("empty.jpg"), QByteArray());
    WriteBytes(dir.filePath("text.jpg"), "this is not a picture\n");

    CExposureSeries series;
    VecSExp first = Files({good});
    series.LoadImages(first);
    ASSERT_EQ(series.GetExposureCount(), 1);
    CExposure* image = series.GetExposure(0);
    const std::vector<uint16_t> before(series.m_pPreviewBuffer,
                                       series.m_pPreviewBuffer +
                                           size_t(series.m_iPreviewWidth) * series.m_iPreviewHeight * 3);
    const std::pair<const char*, const char*> cases[] = {
        {"cut.jpg", "Datei ist beschädigt oder unvollständig"},
        {"empty.jpg", "leere Datei"},
        {"text.jpg", "keine Bilddatei"}};
    for (const auto& [name, reason] : cases)
    {
        VecSExp broken = Files({dir.filePath(name)});
        series.LoadImages(broken);
        EXPECT_EQ(series.GetExposureCount(), 1) << name;
        EXPECT_EQ(series.GetExposure(0), image) << name;
        EXPECT_EQ(series.GetMaster(), image) << name;
        EXPECT_TRUE(
            progress.HasWithReason(QString("%1: Datei konnte nicht geladen werden.").arg(name), 2, reason))
            << name;
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series.m_pPreviewBuffer));
}

TEST(Series, MasterOfTheLuminanceTable)
{
    CTestHost host;
    {
        // No full planes: only the luminance rule; 0.05 and 0.95 lie outside the range.
        CExposureSeries series;
        for (float l : {0.95f, 0.05f, 0.4f})
            series.AppendExposure(Candidate(l));
        series.UpdateMaster();
        ASSERT_NE(series.GetMaster(), nullptr);
        EXPECT_EQ(series.GetMaster()->m_fAverageLuminance, 0.4f);
        for (const CExposure* e : series.m_vecExposures)
        {
            EXPECT_FALSE(e->m_bDark);
            EXPECT_FALSE(e->m_bFlat);
            EXPECT_EQ(e->m_bMaster, e == series.GetMaster());
        }
    }
    {
        CExposureSeries series;
        series.AppendExposure(Candidate(0.95f));
        series.AppendExposure(Candidate(0.2f, true)); // synthetic images are never candidates
        series.UpdateMaster();
        EXPECT_EQ(series.GetMaster()->m_fAverageLuminance, 0.95f);
    }
    {
        // With planes: the dark image is marked, the one with the most detail becomes the
        // master and the remaining one the flat frame.
        CExposureSeries series;
        CExposure* dark = GreyImage(96, 0.02f, 0.0f, 1);
        CExposure* flat = GreyImage(96, 0.42f, 0.0f, 2);
        CExposure* detailed = GreyImage(96, 0.6f, 0.05f, 3);
        for (CExposure* e : {dark, flat, detailed})
            series.AppendExposure(e);
        series.UpdateMaster();
        EXPECT_EQ(series.GetMaster(), detailed);
        EXPECT_TRUE(dark->m_bDark);
        EXPECT_TRUE(flat->m_bFlat);
        EXPECT_FALSE(detailed->m_bFlat);

        series.RemoveDarkExposures();
        EXPECT_EQ(series.GetExposureCount(), 2);
        EXPECT_FALSE(series.m_vecExposures.contains(dark));
    }
    {
        // Two flagged frames side by side: the second moves into the index of the first
        // and must be removed as well.
        CExposureSeries series;
        CExposure* first = GreyImage(64, 0.2f, 0.0f, 10);
        CExposure* second = GreyImage(64, 0.3f, 0.0f, 11);
        CExposure* master = GreyImage(64, 0.5f, 0.05f, 12);
        for (CExposure* e : {first, second, master})
            series.AppendExposure(e);
        series.UpdateMaster();
        ASSERT_EQ(series.GetMaster(), master);
        first->m_bFlat = second->m_bFlat = true;
        series.RemoveFlatExposures();
        ASSERT_EQ(series.GetExposureCount(), 1);
        EXPECT_EQ(series.GetExposure(0), master);
    }
}

TEST(Series, RemovingTheMasterClearsThePointer)
{
    CTestHost host;
    CExposureSeries series;
    CExposure* a = Candidate(0.3f);
    CExposure* b = Candidate(0.5f);
    series.AppendExposure(a);
    series.AppendExposure(b);
    series.UpdateMaster();
    CExposure* master = series.GetMaster();
    ASSERT_NE(master, nullptr);
    series.RemoveExposure(master, true, false); // not without force
    EXPECT_EQ(series.GetExposureCount(), 2);
    series.RemoveExposureQuiet(master, true, true);
    EXPECT_EQ(series.GetExposureCount(), 1);
    EXPECT_NE(series.GetMaster(), nullptr);
    EXPECT_NE(series.GetMaster(), master);
    series.RemoveExposure(series.GetMaster(), true, true); // the last image goes
    EXPECT_EQ(series.GetExposureCount(), 0);
    EXPECT_EQ(series.GetMaster(), nullptr);
    EXPECT_FALSE(series.CalculateHDR(true)); // nothing to calculate, and no crash
}

TEST(Series, OnlyTheCurrentSeriesClearsTheGlobalPointer)
{
    auto* older = new CExposureSeries;
    auto* newer = new CExposureSeries;
    EXPECT_EQ(g_pExposureSeries, newer);
    delete older;
    EXPECT_EQ(g_pExposureSeries, newer);
    delete newer;
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST(Series, OrderingAndAccessors)
{
    CTestHost host;
    CExposureSeries series;
    for (float l : {0.6f, 0.2f, 0.4f})
        series.AppendExposure(Candidate(l));
    CExposure* fourth = Candidate(0.1f);
    series.AppendExposure(fourth); // full: neither appended nor deleted
    EXPECT_EQ(series.GetExposureCount(), 3);
    delete fourth;
    EXPECT_EQ(series.GetExposure(0)->m_fAverageLuminance, 0.2f);
    EXPECT_EQ(series.GetExposure(2)->m_fAverageLuminance, 0.6f);
    EXPECT_EQ(series.GetExposure(-5), series.GetExposure(0));
    EXPECT_EQ(series.GetExposure(7), series.GetExposure(2));
    series.SwapExposures(0, 2);
    EXPECT_EQ(series.GetExposure(0)->m_fAverageLuminance, 0.6f);
    series.GetExposure(1)->m_bActive = false;
    EXPECT_EQ(series.CountActiveExposures(), 2u);
}

TEST(Series, TakesThePublishedFusionOperatorAndRecalculatesOnItsChange)
{
    CTestHost host;
    host.setPreviewMode(false);
    CExposureSeries series;
    series.AppendExposure(GreyImage(32, 0.3f, 0.02f, 4));
    series.AppendExposure(GreyImage(32, 0.45f, 0.02f, 5));
    series.m_iPreviewWidth = series.m_iPreviewHeight = 16;
    series.UpdateMaster();

    // Nothing published: the series keeps its own operator.
    FusionParameterArray none = {};
    PublishFusionOperator(QString(), none);
    series.m_strFusionKernelName = MP_Kernel::HDRaverage;
    EXPECT_FALSE(series.TakePublishedFusionOperator());
    EXPECT_EQ(series.m_strFusionKernelName, QString::fromLatin1(MP_Kernel::HDRaverage));

    ASSERT_TRUE(series.CalculateHDR(true));
    series.StoreCalcState();
    EXPECT_FALSE(series.CalculateHDR(false)) << "unchanged";
    series.StoreCalcState();

    // A published change of the operator's parameters makes the next calculation run.
    FusionParameterArray entropy = {};
    entropy[3][0] = 0.5f;
    entropy[4][0] = 0.2f;
    PublishFusionOperator(QString::fromLatin1(MP_Kernel::FastHDRentropy), entropy);
    EXPECT_TRUE(series.CalculateHDR(false));
    EXPECT_EQ(series.m_strFusionKernelName, QString::fromLatin1(MP_Kernel::FastHDRentropy));
    EXPECT_EQ(series.m_afFusionParameters[4][0], 0.2f);
    PublishFusionOperator(QString(), none);
}

// The batch thread takes the operator while the dock publishes preset after preset: every
// copy it takes pairs a kernel with the parameters published with that kernel.
TEST(Series, TakesTheFusionKernelWithTheParametersPublishedWithIt)
{
    FusionParameterArray entropy, average;
    for (int k = 0; k < kFusionParameterRows; ++k)
        for (int c = 0; c < kFusionParameterColumns; ++c)
        {
            entropy[k][c] = 0.25f;
            average[k][c] = 0.75f;
        }
    const QString entropyKernel = QString::fromLatin1(MP_Kernel::FastHDRentropy);
    const QString averageKernel = QString::fromLatin1(MP_Kernel::HDRaverage);
    PublishFusionOperator(entropyKernel, entropy);

    std::atomic<bool> publishing{true};
    std::thread dock(
        [&]
        {
            for (int i = 0; i < 20000; ++i)
            {
                if (i % 2 == 0)
                    PublishFusionOperator(averageKernel, average);
                else
                    PublishFusionOperator(entropyKernel, entropy);
            }
            publishing = false;
        });
    CExposureSeries series;
    int takes = 0, mismatches = 0;
    // Bounded by the publisher's 20000 changes; at least one take after the last.
    do
    {
        ASSERT_TRUE(series.TakePublishedFusionOperator());
        ++takes;
        const bool isAverage = series.m_strFusionKernelName == averageKernel;
        const float expected = isAverage ? 0.75f : 0.25f;
        for (int k = 0; k < kFusionParameterRows; ++k)
            if (series.m_afFusionParameters[k][0] != expected ||
                series.m_afFusionParameters[k][kFusionParameterColumns - 1] != expected)
            {
                ++mismatches;
                break;
            }
    } while (publishing);
    dock.join();
    EXPECT_EQ(mismatches, 0) << "of " << takes << " copies";
    EXPECT_TRUE(series.m_strFusionKernelName == averageKernel ||
                series.m_strFusionKernelName == entropyKernel);
    FusionParameterArray none = {};
    PublishFusionOperator(QString(), none);
}

TEST(Series, TheDocksCompressionReshapesTheSeriesImage)
{
    CTestHost host;
    host.setPreviewMode(false);
    CExposureSeries series;
    series.AppendExposure(GreyImage(32, 0.1f, 0.0f, 4));
    series.AppendExposure(GreyImage(32, 0.45f, 0.0f, 5));
    series.m_iPreviewWidth = series.m_iPreviewHeight = 16;
    series.UpdateMaster();
    FusionParameterArray average = {};
    average[2][0] = 0.5f;
    PublishFusionOperator(QString::fromLatin1(MP_Kernel::HDRaverage), average);

    // More compression gives the image nearer mid-grey (0.45) more of the result, less
    // gives it to the one farther away (0.1); the middle is the plain mean. Every change
    // of the published value makes the next calculation run.
    double previous = -1.0;
    for (const float compression : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        SCOPED_TRACE(compression);
        PublishFusionCompression(compression);
        series.StoreCalcState();
        EXPECT_TRUE(series.CalculateHDR(false));
        EXPECT_EQ(series.m_fFusionCompression, compression);
        ASSERT_NE(series.m_pFullBuffer, nullptr);
        const double level = series.m_pFullBuffer[0] / 65535.0;
        if (compression == 0.5f)
        {
            EXPECT_NEAR(level, (0.1 + 0.45) / 2.0, 0.002);
        }
        EXPECT_GT(level, previous + 0.01);
        previous = level;
    }
    PublishFusionCompression(0.5f);
    FusionParameterArray none = {};
    PublishFusionOperator(QString(), none);
}

TEST(Series, FullSizeCalculationFusesTheActiveImagesWithTheOperatorsWeights)
{
    CTestHost host;
    host.setPreviewMode(false);
    CExposureSeries series;
    CExposure* low = GreyImage(64, 0.3f, 0.02f, 4);
    CExposure* high = GreyImage(64, 0.45f, 0.02f, 5);
    series.AppendExposure(low);
    series.AppendExposure(high);
    series.m_iPreviewWidth = series.m_iPreviewHeight = 32;
    series.UpdateMaster();
    CExposure* master = series.GetMaster();
    ASSERT_NE(master, nullptr);

    // No operator: two images are not fused into anything, and that is said.
    FusionParameterArray none = {};
    PublishFusionOperator(QString(), none);
    series.m_strFusionKernelName.clear();
    EXPECT_FALSE(series.CalculateHDR(true));

    // One weight for every pixel of both images: their mean.
    series.m_strFusionKernelName = MP_Kernel::HDRaverage;
    series.m_afFusionParameters[2][0] = 0.2f;
    EXPECT_TRUE(series.CalculateHDR(true));
    EXPECT_FALSE(host.previewMode()); // restored after both passes
    ASSERT_NE(series.m_pFullBuffer, nullptr);
    int off = 0;
    for (std::size_t i = 0; i < std::size_t(64) * 64 * 3; ++i)
    {
        const int mean = (int(low->m_pFullBuffer[i]) + int(high->m_pFullBuffer[i]) + 1) / 2;
        off += std::abs(int(series.m_pFullBuffer[i]) - mean) > 1;
    }
    EXPECT_EQ(off, 0);
    EXPECT_NE(std::memcmp(series.m_pFullBuffer, master->m_pFullBuffer, size_t(64) * 64 * 6), 0);

    // The images' global weights are their weights in the maps: at 1 against 0.5 the first
    // image counts 65535 to 32768; at 0 it all but leaves the result.
    for (const float lowWeight : {1.0f, 0.0f})
    {
        SCOPED_TRACE(lowWeight);
        low->m_fGlobalWeight = lowWeight;
        EXPECT_TRUE(series.CalculateHDR(true));
        const double wl = std::trunc(lowWeight * 65534.0 + 1.0), wh = 32768.0;
        off = 0;
        for (std::size_t i = 0; i < std::size_t(64) * 64 * 3; ++i)
        {
            const double expected = (wl * low->m_pFullBuffer[i] + wh * high->m_pFullBuffer[i]) / (wl + wh);
            off += std::abs(double(series.m_pFullBuffer[i]) - expected) > 1.0;
        }
        EXPECT_EQ(off, 0);
    }
    low->m_fGlobalWeight = 0.5f;

    // The catalogue's entropy operator: its weights keep every pixel between the two images.
    std::vector<std::uint16_t> mean(series.m_pFullBuffer, series.m_pFullBuffer + std::size_t(64) * 64 * 3);
    series.m_strFusionKernelName = MP_Kernel::FastHDRentropy;
    series.m_afFusionParameters[3][0] = 0.5f;
    series.m_afFusionParameters[4][0] = 0.2f;
    EXPECT_TRUE(series.CalculateHDR(true));
    for (std::size_t i = 0; i < mean.size(); ++i)
    {
        const int a = low->m_pFullBuffer[i], b = high->m_pFullBuffer[i];
        ASSERT_GE(int(series.m_pFullBuffer[i]), std::min(a, b) - 1) << i;
        ASSERT_LE(int(series.m_pFullBuffer[i]), std::max(a, b) + 1) << i;
    }
    series.m_strFusionKernelName = MP_Kernel::HDRaverage;
    std::memset(series.m_afFusionParameters, 0, sizeof(series.m_afFusionParameters));
    series.m_afFusionParameters[2][0] = 0.2f;
    ASSERT_TRUE(series.CalculateHDR(true));

    // The snapshot: unchanged inputs skip the calculation once, then it runs again.
    series.StoreCalcState();
    EXPECT_FALSE(series.CalcStateChanged(false));
    EXPECT_FALSE(series.CalculateHDR(false));
    EXPECT_TRUE(series.CalculateHDR(false));
    series.StoreCalcState();
    series.m_strFusionKernelName = MP_Kernel::FastHDRentropy;
    EXPECT_TRUE(series.CalcStateChanged(true));
    EXPECT_TRUE(series.CalcStateChanged(false)); // reset cleared the snapshot

    // The master switched off: the last active image below 0.5 is the base; with every
    // image off the master still is.
    master->m_bActive = false;
    CExposure* other = master == low ? high : low; // one active image is copied
    EXPECT_TRUE(series.CalculateHDR(true));
    EXPECT_EQ(std::memcmp(series.m_pFullBuffer, other->m_pFullBuffer, size_t(64) * 64 * 6), 0);
    other->m_bActive = false;
    EXPECT_TRUE(series.CalculateHDR(true));
    EXPECT_EQ(std::memcmp(series.m_pFullBuffer, master->m_pFullBuffer, size_t(64) * 64 * 6), 0);
}

TEST(Series, CalculationWithoutMemoryReportsAndGoesOn)
{
    CTestHost host;
    CProgressCapture progress;
    host.setPreviewMode(false);
    CExposureSeries series;
    series.AppendExposure(GreyImage(64, 0.4f, 0.0f, 6));
    series.m_iPreviewWidth = series.m_iPreviewHeight = 32;
    series.UpdateMaster();
    {
        CFailLargeAllocations fail(100);
        EXPECT_FALSE(series.CalculateHDR(true));
    }
    EXPECT_TRUE(progress.Has("Es steht nicht genügend Arbeitsspeicher zur Verfügung.", 2));
    EXPECT_FALSE(host.previewMode());
    EXPECT_EQ(MP_UI_GetCalculationActive(), 0);
    EXPECT_TRUE(series.CalculateHDR(true)); // memory is back: it works again
}

TEST(Series, NoiseSourceValueReachesTheDock)
{
    EXPECT_EQ(FormatSourceNoise(0.5f), "33.30%");
    EXPECT_EQ(FormatSourceNoise(2.0f), "99.90%");
    EXPECT_EQ(FormatSourceNoise(0.05f), " 3.33%");

    CTestHost host;
    CExposureSeries series;
    CExposure* image = GreyImage(256, 0.5f, 0.03f, 7);
    image->m_iISO = 400;
    series.AppendExposure(image);
    series.UpdateMaster();
    series.SetDenoiseSourceValue();
    EXPECT_GT(host.sourceNoise, 0.0f);
    EXPECT_EQ(host.sourceText, FormatSourceNoise(host.sourceNoise));
    EXPECT_EQ(host.resultText, host.sourceText);
    ASSERT_EQ(host.isoIcons.size(), 2u);
    EXPECT_TRUE(host.isoIcons[0].first);
    EXPECT_FALSE(host.isoIcons[1].first);
    EXPECT_EQ(host.shotIso, 400);
    // The colour-noise kernel measured the image: the label shows a percentage, the same
    // whenever the display asks for it.
    EXPECT_TRUE(host.colorText.endsWith(QLatin1Char('%'))) << host.colorText.toStdString();
    const float colour = series.EstimateColorNoise(image->m_pFullBuffer, image->m_iWidth, image->m_iHeight);
    EXPECT_EQ(host.colorText, QString::asprintf("%5.1f%%", std::clamp(colour * 100.0f, 0.0f, 99.9f)));
    EXPECT_EQ(series.MasterColorNoiseText(), host.colorText);
}

// A series keeps the rectangles it picked on its own master with the noise measured in
// them, and measuring another series (the batch's beside the window's) leaves them so.
TEST(Series, EachSeriesKeepsTheRectanglesOfItsOwnMaster)
{
    CTestHost host;
    CExposureSeries window;
    CExposure* shown = GreyImage(256, 0.5f, 0.03f, 7);
    window.AppendExposure(shown);
    window.UpdateMaster();
    window.SetDenoiseSourceValue();
    const float windowNoise = host.sourceNoise;
    const MP_NoiseRects windowRects = window.m_NoiseRects;

    CExposureSeries batch{CExposureSeries::SDetached{}};
    batch.AppendExposure(GreyImage(320, 0.3f, 0.06f, 8));
    batch.UpdateMaster();
    batch.SetDenoiseSourceValue();
    EXPECT_NE(host.sourceNoise, windowNoise);
    EXPECT_NE(batch.m_NoiseRects.count(), window.m_NoiseRects.count());

    EXPECT_EQ(window.m_NoiseRects, windowRects);
    MP_NoiseRects expected = NoiseGridkspread(256, 256, shown->m_pFullBuffer);
    EXPECT_EQ(MP_EstimateDeNoiseAll(256, 256, shown->m_pFullBuffer, 1, expected), windowNoise);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(window.m_NoiseRects, expected);
}

// The series' panorama switch goes with the runs of its calculation (the preview's
// sharpening); without it they take the series' own options (a batch's series: off), and
// where those leave it the user's setting, which the calculation leaves as it is.
TEST(Series, PanoramaSeriesWrapsInItsOwnRunsAndLeavesTheSetting)
{
    CTestHost host;
    host.setPreviewMode(true);
    CKernelSpy spy({MP_Kernel::Sharpen});
    CExposureSeries series;
    series.AppendExposure(GreyImage(64, 0.4f, 0.02f, 6));
    series.UpdateMaster();
    const int savedSetting = MP_UI_GetPanoramaMode(), savedSeries = MP_UI_GetSeriesPanorama();
    struct SCase
    {
        int setting, seriesPanorama;
        std::optional<bool> own;
        int expected;
    };
    for (const SCase& c : {SCase{0, 1, {}, 1}, SCase{1, 1, {}, 1}, SCase{1, 0, {}, 1}, SCase{0, 0, {}, 0},
                           SCase{1, 0, false, 0}, SCase{1, 1, false, 1}, SCase{0, 0, true, 1}})
    {
        const std::string what = std::to_string(c.setting) + " " + std::to_string(c.seriesPanorama) + " " +
                                 (c.own.has_value() ? std::to_string(*c.own) : "unset");
        MP_UI_SetPanoramaMode(c.setting);
        MP_UI_SetSeriesPanorama(c.seriesPanorama);
        series.m_KernelRun.panorama = c.own;
        CKernelSpy::s_calls.clear();
        ASSERT_TRUE(series.CalculateHDR(true));
        ASSERT_EQ(spy.Calls(MP_Kernel::Sharpen).size(), 1u);
        EXPECT_EQ(spy.Calls(MP_Kernel::Sharpen)[0].panorama, c.expected) << what;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), c.setting) << what;
    }
    MP_UI_SetPanoramaMode(savedSetting);
    MP_UI_SetSeriesPanorama(savedSeries);
}

TEST(Series, SyntheticExposuresFollowTheMaster)
{
    CTestHost host;
    host.setPreviewMode(true);
    CKernelSpy spy({MP_Kernel::ReExposePicture},
                   [](const CKernelSpy::SCall& call, const uint16_t* src, uint16_t* dst)
                   {
                       for (int i = 0; i < call.width * call.height * 3; ++i)
                           dst[i] = uint16_t(std::min(
                               65535.0f,
                               src[i] * CallControls(call)[MP_Controls::ReExposePicture::to] * 2.0f));
                   });
    CExposureSeries series;
    series.AppendExposure(GreyImage(64, 0.3f, 0.0f, 8));
    series.AppendExposure(GreyImage(64, 0.5f, 0.0f, 9));
    series.UpdateMaster();
    CExposure* master = series.GetMaster();
    ASSERT_NE(master, nullptr);

    EXPECT_FALSE(series.AddSyntheticExposure(master, 0.2f, true, false)); // the master itself: nothing
    EXPECT_EQ(series.GetExposureCount(), 2);
    EXPECT_TRUE(series.AddSyntheticExposure(nullptr, 0.25f, false, true));
    ASSERT_EQ(series.GetExposureCount(), 3);
    CExposure* synthetic = series.GetExposure(0); // at the front
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_EQ(synthetic->m_fExposureValue, 0.25f);
    EXPECT_EQ(spy.Calls(MP_Kernel::ReExposePicture).back().source, master->m_pPreviewBuffer);
    EXPECT_TRUE(series.AddSyntheticExposure(nullptr, 0.7f, true, false)); // full: nothing added
    EXPECT_EQ(series.GetExposureCount(), 3);
    EXPECT_EQ(series.m_iReserveCount, 0u);

    // A new master rebuilds the synthetic image from it.
    const size_t calls = CKernelSpy::s_calls.size();
    series.UpdateMaster();
    EXPECT_EQ(CKernelSpy::s_calls.size(), calls); // same master: nothing to rebuild
    series.RemoveExposure(master, true, true);
    EXPECT_NE(series.GetMaster(), nullptr);
    EXPECT_EQ(CKernelSpy::s_calls.back().source, series.GetMaster()->m_pPreviewBuffer);

    // A synthetic image without a file cannot go back to being a plain one: it goes.
    series.AddSyntheticExposure(synthetic, -1.0f, true, false);
    EXPECT_FALSE(series.m_vecExposures.contains(synthetic));
}

TEST(Series, NoReserveNoLoading)
{
    CTestHost host;
    CProgressCapture progress;
    QTemporaryDir dir;
    BitmapPtr grey = MakeRgb24(520, 500, [](int, int) { return 0x404040u; });
    VecSExp list = Files({SaveFixture(dir, "g.png", grey.get(), FIF_PNG)});
    CExposureSeries series;
    {
        CFailLargeAllocations fail(CExposureSeries::kReserveBytes - 1);
        series.LoadImages(list);
    }
    EXPECT_EQ(series.GetExposureCount(), 0);
    EXPECT_EQ(series.m_iReserveCount, 0u);
    EXPECT_TRUE(progress.Has("Es steht nicht genug Arbeitsspeicher zur Verfügung.", 2));
    series.LoadImages(list);
    EXPECT_EQ(series.GetExposureCount(), 1);
    EXPECT_EQ(series.m_pReserveBlock, nullptr); // given back after loading
}

// A small picture's short side is raised to 500 pixels with its aspect kept, but a thin
// one is not raised past 12 megapixels nor past the largest picture the memory budget
// holds: a 400×1 file would become 200100×500 (100 megapixels). It is refused as too small
// instead, without ever holding more than its few pixels.
TEST(Series, ThinPicturesAreNotRaisedToHugeSizes)
{
    CTestHost host;
    QTemporaryDir dir;
    // 1 GiB: at most 22 megapixels.
    MP_SetMemoryBudget(1ull << 30);
    struct Case
    {
        int width, height;
        int loadedWidth, loadedHeight; // 0: refused
    };
    const Case cases[] = {
        {400, 1, 0, 0},         // 200,100 × 500 would be 100 megapixels
        {1, 400, 0, 0},         // the same upright
        {30000, 300, 0, 0},     // 50,041 × 500 would be 25 megapixels, beyond the budget
        {20000, 300, 0, 0},     // 33,375 × 500 would be 16.7 megapixels, within it
        {400, 300, 667, 500},   // an ordinary small picture is raised
        {3000, 300, 5002, 500}, // a wide one too, while it stays within the budget
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        CProgressCapture progress;
        BitmapPtr thin = MakeRgb24(c.width, c.height, [](int x, int y) { return unsigned(x * 7 + y * 3); });
        const QString name = QString("thin-%1x%2.png").arg(c.width).arg(c.height);
        VecSExp list = Files({SaveFixture(dir, name, thin.get(), FIF_PNG)});
        CExposureSeries series;
        series.LoadImages(list);
        if (c.loadedWidth == 0)
        {
            // The picture is handed on as it is, not scaled at all.
            FIBITMAP* copy = FreeImage_Clone(thin.get());
            FIBITMAP* scaled = CExposureSeries::ScaleLoadedBitmap(copy, -1.0f, -1, -1);
            EXPECT_EQ(scaled, copy);
            EXPECT_EQ(int(FreeImage_GetWidth(scaled)), c.width);
            EXPECT_EQ(int(FreeImage_GetHeight(scaled)), c.height);
            FreeImage_Unload(scaled);
            EXPECT_EQ(series.GetExposureCount(), 0);
            EXPECT_TRUE(progress.Has(name + ": Die geladene Bilddatei hat eine zu geringe Auflösung.", 2));
            continue;
        }
        ASSERT_EQ(series.GetExposureCount(), 1);
        EXPECT_EQ(series.GetExposure(0)->m_iWidth, c.loadedWidth);
        EXPECT_EQ(series.GetExposure(0)->m_iHeight, c.loadedHeight);
    }
    MP_SetMemoryBudget(0);
}
