#pragma once
// The measures and rules of the two series tools: the series analysis (too dark, too
// bright, blurred against its neighbours) and the removal of images the fusion hardly
// uses. The main window runs the dialogs; everything that decides lives here.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace SeriesTools
{
// ---- series analysis ----------------------------------------------------------------------

struct SAnalysisThresholds
{
    float sharpness = 0.25f; // tolerance L of the blur test
    float shadow = 0.02f;    // d
    float light = 0.9f;      // b
};

struct SAnalysedImage
{
    int seriesIndex = 0;
    QString fileName;
    bool active = true;
    double sharpness = -1.0; // S
    double luminance = -1.0; // mean luminance M, 0..1
    int luminanceClass = 0;  // -2 very dark, -1 dark, 1 bright, 2 very bright
    int sharpnessClass = 0;  // 1 slightly blurred, 2 blurred
};

struct SAnalysisCounts
{
    int luminance = 0;
    int sharpness = 0;
};

// Every 8th of the image with overlap of a 16th on each side; the window whose mask mean
// is highest (the first on a tie, above 0) or the whole image.
QRect MostDetailedRect(const std::uint16_t* mask, int w, int h);
// Every g-th pixel in both directions, by the pixel count (1 below 1 MP .. 5 from 20 MP).
int SamplingStep(std::int64_t pixels);
// Local contrast relative to brightness inside [x0, x1) x [y0, y1), weighted by the mask;
// 0 when the engine scratch cannot be had.
float CalcRegionSharpness(const std::uint16_t* image, const std::uint16_t* mask, int w, int h, int x0, int x1,
                          int y0, int y1);
// Gives the active images their classes (inactive ones keep 0) and counts them. The line
// of each active image ("003: name - dunkel ...") is appended to log when given.
SAnalysisCounts ClassifyImages(QVector<SAnalysedImage>& images, const SAnalysisThresholds& t,
                               QString* log = nullptr);
// The HTML report; file names are escaped.
QString AnalysisReport(const QVector<SAnalysedImage>& images, const SAnalysisCounts& counts);
// The actions of the report's buttons.
enum EAnalysisAction
{
    eANALYSIS_EXPOSURE = 1,
    eANALYSIS_BLUR = 2,
    eANALYSIS_ALL = 3,
};
// Which images the action switches off (indexes into images); when that leaves no image
// active, the switched-off image nearest the master is not switched off after all.
QVector<int> ImagesToDeactivate(const QVector<SAnalysedImage>& images, int action, int masterIndex);

// ---- unused images ----------------------------------------------------------------------------

// T = 655.35 / max(1, sqrt(n)), n the active real images.
double UnusedThreshold(int n);
double CalcMeanPlaneValue(const std::uint16_t* plane, int w, int h);
// How much detail an image carries where its weight map lets it into the fusion; false
// (and nothing measured) when the engine scratch cannot be had.
bool CalcWeightedContentMeasure(const std::uint16_t* image, const std::uint16_t* weights, int w, int h,
                                double& measure);

struct SSignificance
{
    int seriesIndex = 0;
    bool measured = false; // false: the measure failed, the image is never called unused
    double value = 0.0;
};
// The series indexes of the unused images (below T). Never all of them: when every
// measured image is below T, the most significant one stays.
QVector<int> UnusedImages(const QVector<SSignificance>& images, double threshold);

// One image of the series as the removal pass sees it.
struct SRemovalCandidate
{
    QString path;
    bool active = true;
    bool synthetic = false;
};
// The files of the active real images that stay, in the order the removal pass meets
// them: from the last image to the first.
QStringList KeptPaths(const QVector<SRemovalCandidate>& images, const QVector<int>& unused);
} // namespace SeriesTools
