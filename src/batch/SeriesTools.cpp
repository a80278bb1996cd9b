/*
 * Computes the measures and decisions of the two series tools: per-image luminance and sharpness
 * classes for the analysis, its HTML report and the images its buttons switch off, and, for the
 * removal of unused images, a weighted detail measure, a threshold and the paths that stay. The
 * pixel measures share channelSum and neighbourDifference, which read interleaved RGB48 pixels
 * with coordinates clamped to the edge, and SamplingStep, which thins large images. ClassifyImages
 * has to run before AnalysisReport and ImagesToDeactivate, because both read the classes it
 * writes. In the same way, the indexes UnusedImages returns are the ones KeptPaths leaves out.
 */
#include "batch/SeriesTools.h"

#include "engine/MP_State.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SeriesTools
{
namespace
{
// R + G + B of the pixel at (x, y), clamped into the image.
inline int channelSum(const std::uint16_t* image, int w, int h, int x, int y)
{
    // Clamping repeats the edge pixels. At (0,0), three of the eight neighbours fall back on the
    // pixel itself and add zero, while (1,0) and (0,1) are each counted twice.
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // Each pixel holds three interleaved 16-bit channels in row-major order; the index is built in
    // size_t so that large images do not overflow int.
    const std::uint16_t* p = image + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
}

// The sum of the absolute differences between the pixel's channel sum and its eight
// neighbours'.
inline int neighbourDifference(const std::uint16_t* image, int w, int h, int x, int y, int s)
{
    // With eight neighbours and channel sums of at most 3 x 65535, the total stays below 1.6
    // million and fits in int.
    int d = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) d += std::abs(channelSum(image, w, h, x + dx, y + dy) - s);
    return d;
}

QString trMain(const char* key)
{
    // Report texts are looked up in the main window's translation context, so the keys below must
    // exist there.
    return QCoreApplication::translate("HDRMainWindow", key);
}
} // namespace

QRect MostDetailedRect(const std::uint16_t* mask, int w, int h)
{
    QRect best(0, 0, w, h);
    double bestScore = 0.0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
        {
            // Window rows are the r-th eighth, widened by a sixteenth on both sides and clamped.
            // For h = 800, r = 0 gives 0..150 and r = 3 gives 250..450, end exclusive.
            const int y0 = std::clamp(r * h / 8 - h / 16, 0, h),
                      y1 = std::clamp((r + 1) * h / 8 + h / 16, 0, h);
            const int x0 = std::clamp(c * w / 8 - w / 16, 0, w),
                      x1 = std::clamp((c + 1) * w / 8 + w / 16, 0, w);
            double sum = 0.0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    sum += mask[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            // This is the mean mask value scaled to 0..1. The area is at least 1, so an empty
            // window scores 0 instead of dividing by zero.
            const double area = std::max(1.0, double(x1 - x0) * double(y1 - y0));
            const double score = sum / area / 65535.0;
            // The strict comparison keeps the first window on a tie. Because the start score is 0,
            // a mask of all zeros returns the whole image.
            if (score > bestScore)
            {
                bestScore = score;
                // QRect built from two corners is inclusive, hence x1 - 1 and y1 - 1.
                best = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
            }
        }
    return best;
}

int SamplingStep(std::int64_t pixels)
{
    // Example: a 6000 x 4000 frame (24 MP) samples every 5th pixel, and a 2 MP frame samples every
    // 2nd.
    if (pixels < 1000000) return 1;
    if (pixels < 5000000) return 2;
    if (pixels < 10000000) return 3;
    if (pixels < 20000000) return 4;
    return 5;
}

float CalcRegionSharpness(const std::uint16_t* image, const std::uint16_t* mask, int w, int h, int x0, int x1,
                          int y0, int y1)
{
    // The measure keeps the engine's scratch buffer as its work room, as the fusion does.
    if (MP_GetBuffer(std::uint64_t(w) * std::uint64_t(h) * 4) == nullptr) return 0.0f;
    // The step follows the size of the whole image, not the size of the region.
    const int g = SamplingStep(std::int64_t(w) * h);
    double total = 0.0, weights = 0.0;
    for (int y = y0; y < y1; y += g)
        for (int x = x0; x < x1; x += g)
        {
            const int s = channelSum(image, w, h, x, y);
            // p divides the neighbour difference by 65535, by 3 channels and by 8 neighbours. For
            // s = 30000 and a difference of 72000, p is about 0.046 and q about 0.458, so the
            // pixel adds about 0.1 times its mask weight.
            const double p =
                double(neighbourDifference(image, w, h, x, y, s)) * (1.0 / 65535.0) * 0.33333 * 0.125;
            // q is the channel sum over 65535, so it can reach 3. Only pixels with q strictly
            // between 0.05 and 0.95 count.
            const double q = std::max(0.00001, double(s) * (1.0 / 65535.0));
            if (q <= 0.05 || q >= 0.95) continue;
            const double r = mask[std::size_t(y) * std::size_t(w) + std::size_t(x)] / 65535.0;
            weights += r;
            total += p / q * r;
        }
    // The divisor is at least 1, so a region whose mask weights add up to less than 1 returns the
    // unnormalised weighted total.
    return float(total / std::max(1.0, weights));
}

SAnalysisCounts ClassifyImages(QVector<SAnalysedImage>& images, const SAnalysisThresholds& t, QString* log)
{
    SAnalysisCounts counts;
    const int n = int(images.size());
    for (int k = 0; k < n; ++k)
    {
        SAnalysedImage& image = images[k];
        // Classes are reset first, so inactive images and a rerun with other thresholds keep no
        // stale class.
        image.luminanceClass = image.sharpnessClass = 0;
        if (!image.active) continue;
        // The series number is 1-based and zero-padded to three digits; index 2 gives 003.
        QString line =
            QStringLiteral("%1: %2").arg(image.seriesIndex + 1, 3, 10, QLatin1Char('0')).arg(image.fileName);
        const double m = image.luminance;
        // With shadow d = 0.02, a mean below 0.01 is very dark and a mean below 0.02 is dark.
        if (m < 0.5 * t.shadow)
            image.luminanceClass = -2, line += QStringLiteral(" - sehr dunkel");
        else if (m < t.shadow)
            image.luminanceClass = -1, line += QStringLiteral(" - dunkel");
        // With light b = 0.9, the very-bright bound is (0.9 + 1) / 2 = 0.95.
        if (m > (t.light + 1.0) / 2.0)
            image.luminanceClass = 2, line += QStringLiteral(" - sehr hell");
        else if (m > t.light)
            image.luminanceClass = 1, line += QStringLiteral(" - hell");
        if (image.luminanceClass != 0) ++counts.luminance;

        const double s = image.sharpness;
        // A sharpness of 0.001 or less counts as not measured, both for this image and for its
        // neighbours in the tests below.
        if (s > 0.001)
        {
            const bool hasPrevious = k > 0 && images[k - 1].sharpness > 0.001;
            const bool hasNext = k < n - 1 && images[k + 1].sharpness > 0.001;
            // True when every neighbour that has a measure is sharper than this image by its
            // factor; the previous image is held to the larger factor.
            const auto sharperBy = [&](double previousFactor, double nextFactor)
            {
                return (!hasPrevious || images[k - 1].sharpness > previousFactor * s) &&
                       (!hasNext || images[k + 1].sharpness > nextFactor * s);
            };
            const double l = t.sharpness;
            // An image with no measured neighbour is never called blurred.
            if (hasPrevious || hasNext)
            {
                // The stricter test comes first. With L = 0.25 and S = 1.0, blurred needs the
                // previous image above 1.25 and the next above 1.1875, and slightly blurred needs
                // them above 1.125 and 1.0625.
                if (sharperBy(1.0 + l, 1.0 + 0.75 * l))
                    image.sharpnessClass = 2, line += QStringLiteral(" - unscharf");
                else if (sharperBy(1.0 + 0.5 * l, 1.0 + 0.25 * l))
                    image.sharpnessClass = 1, line += QStringLiteral(" - leicht unscharf");
                if (image.sharpnessClass != 0) ++counts.sharpness;
            }
        }
        // Each log line ends with a space and CR LF.
        if (log != nullptr) *log += line + QStringLiteral(" \r\n");
    }
    return counts;
}

QString AnalysisReport(const QVector<SAnalysedImage>& images, const SAnalysisCounts& counts)
{
    const QString br = QStringLiteral("<br/>"), hr = QStringLiteral("<hr>");
    QString text =
        trMain(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Einleitung")) + br + hr;
    // flagged counts images with any class; it decides where the report's closing five entries
    // start.
    int active = 0, flagged = 0;
    for (const SAnalysedImage& image : images)
    {
        active += image.active ? 1 : 0;
        flagged += image.luminanceClass != 0 || image.sharpnessClass != 0 ? 1 : 0;
    }
    // A single active image gets only this note, whatever classes it has.
    if (active == 1)
        return text + br +
               trMain(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")) + br +
               hr;
    // When nothing was found, only the no-findings note follows the introduction.
    if (counts.luminance == 0 && counts.sharpness == 0)
        return text + br +
               trMain(QT_TRANSLATE_NOOP("HDRMainWindow",
                                        "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in "
                                        "den aktiven Bildern der Belichtungsreihe gefunden.")) +
               br + hr;
    // The array is indexed by luminanceClass + 2, so classes -2..2 map to 0..4. The middle entry
    // is never read because class 0 is skipped.
    const char* const luminanceKeys[] = {
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum -1"),
        nullptr,
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 1"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Lum 2"),
    };
    // This array is indexed by sharpnessClass directly; entry 0 is never read.
    const char* const sharpnessKeys[] = {
        nullptr,
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1"),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 2"),
    };
    int j = 0;
    bool gapShown = false;
    for (const SAnalysedImage& image : images)
    {
        if (image.luminanceClass == 0 && image.sharpnessClass == 0) continue;
        // The first five and the last five flagged images are listed, and a single dotted gap
        // stands for all in between. With 12 flagged, j 0-4 and 7-11 are listed and j 5 and 6
        // become the gap.
        if (j < 5 || j >= flagged - 5)
        {
            text += br + QStringLiteral("<b>") +
                    trMain(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: BildNr")) +
                    QStringLiteral(": %1 - ").arg(image.seriesIndex + 1) + image.fileName.toHtmlEscaped() +
                    QStringLiteral("</b>") + br + QStringLiteral("-> ");
            if (image.luminanceClass != 0) text += trMain(luminanceKeys[image.luminanceClass + 2]);
            if (image.luminanceClass != 0 && image.sharpnessClass != 0) text += QStringLiteral(", ");
            if (image.sharpnessClass != 0) text += trMain(sharpnessKeys[image.sharpnessClass]);
            text += br;
        }
        else if (!gapShown)
        {
            text += QStringLiteral("<br/>.<br/>.<br/>");
            gapShown = true;
        }
        ++j;
    }
    return text + hr + br +
           trMain(QT_TRANSLATE_NOOP("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv")) + br;
}

QVector<int> ImagesToDeactivate(const QVector<SAnalysedImage>& images, int action, int masterIndex)
{
    QVector<int> off;
    int nearest = -1;
    int activeLeft = 0;
    for (int k = 0; k < images.size(); ++k)
    {
        const SAnalysedImage& image = images[k];
        if (!image.active) continue;
        const bool byLuminance = image.luminanceClass != 0, bySharpness = image.sharpnessClass != 0;
        // eANALYSIS_ALL switches off an image flagged for either reason.
        const bool hit = (action == eANALYSIS_EXPOSURE && byLuminance) ||
                         (action == eANALYSIS_BLUR && bySharpness) ||
                         (action == eANALYSIS_ALL && (byLuminance || bySharpness));
        if (!hit)
        {
            // This counts the active images the action leaves alone. When none remain, one of the
            // hit images is kept on.
            ++activeLeft;
            continue;
        }
        off.append(k);
        // Nearest means nearest by series index to the master; the strict comparison keeps the
        // earlier image on a tie.
        if (nearest < 0 ||
            std::abs(image.seriesIndex - masterIndex) < std::abs(images[nearest].seriesIndex - masterIndex))
            nearest = k;
    }
    // Example: three active images at series indexes 0, 1 and 3, all flagged, with master 2.
    // Indexes 1 and 3 are both one step away, so 1 stays on and only 0 and 3 are switched off.
    if (activeLeft == 0 && nearest >= 0) off.removeOne(nearest);
    return off;
}

double UnusedThreshold(int n)
{
    // 655.35 is 1 % of 65535. n = 4 gives 327.675, and n = 0 or 1 gives 655.35 because the root is
    // floored at 1.
    return 655.35 / std::max(1.0, std::sqrt(double(n)));
}

double CalcMeanPlaneValue(const std::uint16_t* plane, int w, int h)
{
    const std::size_t count = std::size_t(w) * std::size_t(h);
    // A null plane or an empty size gives 0 instead of a division by zero.
    if (plane == nullptr || count == 0) return 0.0;
    // A 64-bit sum holds 65535 per pixel for any realistic pixel count.
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += plane[i];
    return double(sum) / double(count);
}

bool CalcWeightedContentMeasure(const std::uint16_t* image, const std::uint16_t* weights, int w, int h,
                                double& measure)
{
    if (image == nullptr || weights == nullptr || w <= 0 || h <= 0) return false;
    // The engine scratch holds one float per pixel; only the sampled positions are written and
    // then read back.
    auto* scratch = static_cast<float*>(MP_GetBuffer(std::uint64_t(w) * std::uint64_t(h) * sizeof(float)));
    if (scratch == nullptr) return false;
    const int g = SamplingStep(std::int64_t(w) * h);
    float maximum = 0.0f;
    std::int64_t samples = 0;
    for (int y = 0; y < h; y += g)
        for (int x = 0; x < w; x += g)
        {
            // The first pass stores each sampled pixel's neighbour difference and finds the
            // largest, which the second pass divides by.
            const float c = float(neighbourDifference(image, w, h, x, y, channelSum(image, w, h, x, y)));
            scratch[std::size_t(y) * std::size_t(w) + std::size_t(x)] = c;
            maximum = std::max(maximum, c);
            ++samples;
        }
    // A flat image with maximum 0 gets a tiny divisor, so every ratio is 0 rather than NaN.
    if (maximum <= 0.0f) maximum = 0.001f;
    double sum = 0.0;
    for (int y = 0; y < h; y += g)
        for (int x = 0; x < w; x += g)
        {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            // Three square roots give the eighth root, which lifts small ratios strongly: 0.5
            // becomes about 0.917 and 0.01 about 0.562. Each ratio is multiplied by a 16-bit
            // weight, so the measure lies between 0 and 65535.
            sum += std::sqrt(std::sqrt(std::sqrt(double(scratch[i] / maximum)))) * weights[i];
        }
    // The average is taken over the sampled pixels, not over every pixel.
    measure = sum / double(std::max<std::int64_t>(1, samples));
    return true;
}

QVector<int> UnusedImages(const QVector<SSignificance>& images, double threshold)
{
    QVector<int> unused;
    int mostSignificant = -1;
    for (int k = 0; k < images.size(); ++k)
    {
        const SSignificance& image = images[k];
        // An image whose measure failed is neither unused nor a candidate for the most significant
        // image.
        if (!image.measured) continue;
        if (image.value < threshold) unused.append(image.seriesIndex);
        if (mostSignificant < 0 || image.value > images[mostSignificant].value) mostSignificant = k;
    }
    // unused can reach images.size() only when every entry was measured and below the threshold.
    // mostSignificant is then valid, and the highest image is kept.
    if (!images.isEmpty() && unused.size() == images.size())
        unused.removeOne(images[mostSignificant].seriesIndex);
    return unused;
}

QStringList KeptPaths(const QVector<SRemovalCandidate>& images, const QVector<int>& unused)
{
    QStringList kept;
    // The loop walks from the last image to the first. unused is looked up by position i, and
    // inactive and synthetic images are left out whatever their measure.
    for (int i = int(images.size()) - 1; i >= 0; --i)
        if (images[i].active && !images[i].synthetic && !unused.contains(i)) kept << images[i].path;
    return kept;
}
} // namespace SeriesTools
