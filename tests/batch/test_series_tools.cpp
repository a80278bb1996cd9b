// The rules of the two series tools as functions: the analysis classes, the report, which
// images an action switches off, the sharpness and content measures, the threshold of
// unused images and which images count as unused.
#include "batch/SeriesTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace SeriesTools;

namespace
{
// Builds an analysed image at the given series position. The file name counts from one, so index 0
// becomes img1.tif, which is the name the log line of the blur test expects.
SAnalysedImage seriesToolImage(int index, double luminance, double sharpness, bool active = true)
{
    SAnalysedImage image;
    image.seriesIndex = index;
    image.fileName = QStringLiteral("img%1.tif").arg(index + 1);
    image.luminance = luminance;
    image.sharpness = sharpness;
    image.active = active;
    return image;
}

// A textured 16-bit RGB picture: stripes every `period` pixels.
std::vector<std::uint16_t> seriesToolStripes(int w, int h, int period)
{
    // The picture is interleaved RGB, three values per pixel, row after row. All three channels
    // get the same value, so the picture is grey.
    std::vector<std::uint16_t> image(std::size_t(w) * h * 3);
    // Neighbouring period-sized squares alternate between 12000 and 3000. With period 2, pixel
    // (2,0) gives (1 + 0) % 2 = 1 and so 12000, while pixel (2,2) gives (1 + 1) % 2 = 0 and so
    // 3000.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(std::size_t(y) * w + x) * 3 + c] = ((x / period + y / period) % 2) ? 12000 : 3000;
    return image;
}

// A 3 x 3 box blur of an RGB picture, edges clamped.
std::vector<std::uint16_t> seriesToolBlur(const std::vector<std::uint16_t>& in, int w, int h)
{
    std::vector<std::uint16_t> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                // The nine samples are summed in an int and divided by 9 with truncation. For
                // example, 3 x 12000 + 6 x 3000 = 54000 gives 6000.
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        // Clamping repeats the border row or column, so an edge pixel counts some
                        // samples more than once instead of reading outside the buffer.
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        sum += in[(std::size_t(yy) * w + xx) * 3 + c];
                    }
                out[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(sum / 9);
            }
    return out;
}
} // namespace

// Each case runs a single active image through ClassifyImages. The pairs bracket the class
// borders: 0.0099 is still -2 while 0.015 is -1, 0.89 is still 0 while 0.93 is 1, and 0.94 is 1
// while 0.96 is 2. The luminance count is the number of images with a non-zero class.
TEST(SeriesTools, LuminanceClassesFollowTheShadowAndLightThresholds)
{
    struct SCase
    {
        double mean;
        int luminanceClass;
    };
    const SCase cases[] = {{0.005, -2}, {0.0099, -2}, {0.015, -1}, {0.02, 0}, {0.5, 0},
                           {0.89, 0},   {0.93, 1},    {0.96, 2},   {0.94, 1}};
    for (const SCase& c : cases)
    {
        QVector<SAnalysedImage> images{seriesToolImage(0, c.mean, 0.0)};
        const SAnalysisCounts counts = ClassifyImages(images, SAnalysisThresholds());
        EXPECT_EQ(images[0].luminanceClass, c.luminanceClass) << c.mean;
        EXPECT_EQ(counts.luminance, c.luminanceClass != 0 ? 1 : 0);
    }
    // An inactive image is never judged.
    QVector<SAnalysedImage> off{seriesToolImage(0, 0.001, 0.0, false)};
    // A luminance of 0.001, darker than every case above, still adds nothing to the count.
    EXPECT_EQ(ClassifyImages(off, SAnalysisThresholds()).luminance, 0);
}

// The middle image of three is classed from the sharpness of its neighbours. In these cases a
// neighbour at 0.0005 or 0.001 is expected to be left out of the comparison as not measurable.
TEST(SeriesTools, BlurIsJudgedAgainstTheMeasurableNeighbours)
{
    struct SCase
    {
        double previous, self, next;
        int middleClass;
    };
    const SCase cases[] = {
        {1.3, 1.0, 1.2, 2},     // both neighbours clearly sharper
        {1.3, 1.0, 1.1, 1},     // the next one only a little
        {1.1, 1.0, 1.1, 0},     // neither enough
        {0.0005, 1.0, 1.2, 2},  // the first neighbour is not measurable: judged by the next
        {0.0005, 1.0, 0.001, 0} // no measurable neighbour
    };
    for (const SCase& c : cases)
    {
        // All three images share luminance 0.5, which the first test classes as 0, so no luminance
        // finding mixes into the result.
        QVector<SAnalysedImage> images{seriesToolImage(0, 0.5, c.previous), seriesToolImage(1, 0.5, c.self),
                                       seriesToolImage(2, 0.5, c.next)};
        ClassifyImages(images, SAnalysisThresholds());
        EXPECT_EQ(images[1].sharpnessClass, c.middleClass) << c.previous << " " << c.next;
    }
    // The first image is judged against the second only.
    QVector<SAnalysedImage> pair{seriesToolImage(0, 0.5, 1.0), seriesToolImage(1, 0.5, 1.3)};
    QString log;
    // Passing a log string makes ClassifyImages write its findings into it. The first entry starts
    // with the one-based number in three digits and the file name.
    const SAnalysisCounts counts = ClassifyImages(pair, SAnalysisThresholds(), &log);
    EXPECT_EQ(pair[0].sharpnessClass, 2);
    EXPECT_EQ(counts.sharpness, 1);
    EXPECT_TRUE(log.startsWith(QStringLiteral("001: img1.tif - unscharf")));
}

// Twelve images at luminance 0.005 are all flagged as dark. The report names images 1 to 5 and 8
// to 12, and leaves out 6 and 7 behind a single dotted gap.
TEST(SeriesTools, ReportListsTheFirstAndLastFiveAndEscapesNames)
{
    QVector<SAnalysedImage> images;
    for (int i = 0; i < 12; ++i)
        images << seriesToolImage(i, 0.005, 0.0);
    // The first name holds HTML characters. The report must show them as entities, so they appear
    // as text rather than as markup.
    images[0].fileName = QStringLiteral("<b>a&b</b>.tif");
    const SAnalysisCounts counts = ClassifyImages(images, SAnalysisThresholds());
    const QString report = AnalysisReport(images, counts);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(report.contains(QStringLiteral("BildNr: %1 - ").arg(i)), i <= 5 || i >= 8) << i;
    EXPECT_EQ(report.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
    EXPECT_TRUE(report.contains(QStringLiteral("&lt;b&gt;a&amp;b&lt;/b&gt;.tif")));
    EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihenanalyse: Lum -2")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("Belichtungsreihenanalyse: mind. 1 Bild aktiv<br/>")));

    // One active image: only that note, even when it is dark.
    QVector<SAnalysedImage> single{seriesToolImage(0, 0.005, 0.0), seriesToolImage(1, 0.5, 0.0, false)};
    // ClassifyImages still counts the dark image. The note therefore replaces the listing because
    // only one image is active, not because nothing was found.
    const SAnalysisCounts singleCounts = ClassifyImages(single, SAnalysisThresholds());
    EXPECT_EQ(singleCounts.luminance, 1);
    const QString note = AnalysisReport(single, singleCounts);
    EXPECT_TRUE(note.contains(QStringLiteral("Nur 1 Bild aktiv")));
    EXPECT_FALSE(note.contains(QStringLiteral("BildNr")));
    // Nothing found.
    QVector<SAnalysedImage> fine{seriesToolImage(0, 0.5, 0.0), seriesToolImage(1, 0.5, 0.0)};
    EXPECT_TRUE(AnalysisReport(fine, ClassifyImages(fine, SAnalysisThresholds()))
                    .contains(QStringLiteral("keine Auffälligkeiten")));
}

// Image 0 is dark, and image 2 is half as sharp as image 1. Each action returns only the indices
// its class selects, and the combined action returns both. The third argument names the master
// image.
TEST(SeriesTools, ActionsSwitchOffTheirClassesButNeverTheLastImage)
{
    QVector<SAnalysedImage> images{seriesToolImage(0, 0.005, 1.0), seriesToolImage(1, 0.5, 1.0),
                                   seriesToolImage(2, 0.5, 0.5)};
    ClassifyImages(images, SAnalysisThresholds());
    ASSERT_EQ(images[0].luminanceClass, -2);
    ASSERT_EQ(images[2].sharpnessClass, 2);
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_EXPOSURE, 1), QVector<int>{0});
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_BLUR, 1), QVector<int>{2});
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_ALL, 1), (QVector<int>{0, 2}));

    // Every image flagged: the one nearest the master stays, also the first of the series.
    for (SAnalysedImage& image : images)
        image.luminanceClass = 1;
    // All three images are flagged here. With the master at 1 image 1 is kept, and with the master
    // at 0 image 0 is kept.
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_ALL, 1), (QVector<int>{0, 2}));
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_ALL, 0), (QVector<int>{1, 2}));
    // An inactive image is neither switched off nor kept.
    images[1].active = false;
    // With image 1 inactive, image 0 is the one kept, so only index 2 is switched off.
    EXPECT_EQ(ImagesToDeactivate(images, eANALYSIS_ALL, 1), QVector<int>{2});
}

// Sharpness is measured over the whole image with a mask of 65535 everywhere. The box blur must
// lower the measure by more than a factor of 1.25.
TEST(SeriesTools, SharpnessAndDetailRectangleFindTheDetail)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> sharp = seriesToolStripes(w, h, 2);
    const std::vector<std::uint16_t> blurred = seriesToolBlur(sharp, w, h);
    const std::vector<std::uint16_t> mask(std::size_t(w) * h, 65535);
    const float s = CalcRegionSharpness(sharp.data(), mask.data(), w, h, 0, w, 0, h);
    const float b = CalcRegionSharpness(blurred.data(), mask.data(), w, h, 0, w, 0, h);
    EXPECT_GT(s, 0.0f);
    EXPECT_GT(s, 1.25f * b);

    // A mask with detail in one corner window picks that window (with its overlap).
    std::vector<std::uint16_t> corner(std::size_t(w) * h, 0);
    for (int y = 42; y < 48; ++y)
        for (int x = 56; x < 64; ++x)
            corner[std::size_t(y) * w + x] = 60000;
    // The detail covers x 56 to 63 and y 42 to 47. The returned rectangle spans x 52 to 63 and y
    // 39 to 47, 12 by 9 pixels, and reaches past the detail to the left and top.
    const QRect r = MostDetailedRect(corner.data(), w, h);
    EXPECT_EQ(r, QRect(QPoint(52, 39), QPoint(63, 47)));
    // No detail at all: the whole image.
    // Every window alike: the first one.
    EXPECT_EQ(MostDetailedRect(mask.data(), w, h), QRect(QPoint(0, 0), QPoint(11, 8)));
    const std::vector<std::uint16_t> none(std::size_t(w) * h, 0);
    EXPECT_EQ(MostDetailedRect(none.data(), w, h), QRect(0, 0, w, h));

    // Each pair is a pixel count and its expected step. The step rises at 1,000,000 and at
    // 5,000,000 pixels, so 999,999 still gives 1 and 4,999,999 still gives 2. Then 12,000,000
    // gives 4 and 20,000,000 gives 5.
    const std::int64_t steps[][2] = {{999999, 1},  {1000000, 2},  {4999999, 2},
                                     {5000000, 3}, {12000000, 4}, {20000000, 5}};
    for (const auto& c : steps)
        EXPECT_EQ(SamplingStep(c[0]), c[1]) << c[0];
}

// The threshold is 655.35 divided by the square root of the image count, and counts 0 and 1 both
// give 655.35. For 4 images this is 655.35 / 2 = 327.675.
TEST(SeriesTools, UnusedImagesByThresholdNeverAFailedMeasureNorEveryImage)
{
    EXPECT_DOUBLE_EQ(UnusedThreshold(4), 327.675);
    EXPECT_DOUBLE_EQ(UnusedThreshold(1), 655.35);
    EXPECT_DOUBLE_EQ(UnusedThreshold(0), 655.35);
    EXPECT_NEAR(UnusedThreshold(3), 655.35 / std::sqrt(3.0), 1e-9);

    // Builds a significance entry. A false measured flag stands for a failed measure, whatever the
    // value.
    const auto sig = [](int index, bool measured, double value)
    {
        SSignificance s;
        s.seriesIndex = index;
        s.measured = measured;
        s.value = value;
        return s;
    };
    const double t = UnusedThreshold(3);
    // For three images the threshold is about 378.4. Only image 1, at 0, lies below it.
    EXPECT_EQ(UnusedImages({sig(0, true, 30000), sig(1, true, 0), sig(2, true, 20000)}, t), QVector<int>{1});
    // A failed measure is not "0": it never marks its image.
    EXPECT_EQ(UnusedImages({sig(0, true, 30000), sig(1, false, 0), sig(2, true, 20000)}, t), QVector<int>{});
    // Every image below the threshold: the most significant one stays.
    EXPECT_EQ(UnusedImages({sig(0, true, 10), sig(1, true, 300), sig(2, true, 0)}, t), (QVector<int>{0, 2}));

    const int w = 40, h = 30;
    std::vector<std::uint16_t> weights(std::size_t(w) * h, 1000);
    // Raising one of the 40 x 30 = 1200 weights by 1200 lifts the sum by 1200 and so lifts the
    // mean by exactly 1.
    weights[0] = 1000 + 1200;
    EXPECT_DOUBLE_EQ(CalcMeanPlaneValue(weights.data(), w, h), 1001.0);
    const std::vector<std::uint16_t> zeros(std::size_t(w) * h, 0);
    const std::vector<std::uint16_t> picture = seriesToolStripes(w, h, 3);
    double content = -1.0;
    // Weights that are all zero must still succeed, with a measure of 0.
    ASSERT_TRUE(CalcWeightedContentMeasure(picture.data(), zeros.data(), w, h, content));
    EXPECT_DOUBLE_EQ(content, 0.0);
    // With weights of mean 1001, the measure must be positive and at most that mean, allowing a
    // tolerance of 0.01 %.
    ASSERT_TRUE(CalcWeightedContentMeasure(picture.data(), weights.data(), w, h, content));
    EXPECT_GT(content, 0.0);
    EXPECT_LE(content, 1001.0 * 1.0001);
    // A null weight plane makes the call return false.
    EXPECT_FALSE(CalcWeightedContentMeasure(picture.data(), nullptr, w, h, content));
}

// Following the test name, the fifth candidate is inactive and the sixth, with the empty path, is
// synthetic. Removing index 1 and walking from the end leaves paths 4, 3 and 1.
TEST(SeriesTools, KeptPathsRunFromTheLastImageAndLeaveOutRemovedInactiveAndSynthetic)
{
    const QVector<SRemovalCandidate> images{
        {QStringLiteral("/a/1.tif"), true, false},  {QStringLiteral("/a/2.tif"), true, false},
        {QStringLiteral("/a/3.tif"), true, false},  {QStringLiteral("/a/4.tif"), true, false},
        {QStringLiteral("/a/5.tif"), false, false}, {QString(), true, true}};
    EXPECT_EQ(KeptPaths(images, {1}), (QStringList{QStringLiteral("/a/4.tif"), QStringLiteral("/a/3.tif"),
                                                   QStringLiteral("/a/1.tif")}));
}
