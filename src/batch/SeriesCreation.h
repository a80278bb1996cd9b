#pragma once
// Synthetic and exported exposure series: the brightness steps of a series made from one
// picture, and the numbered file names both tools write.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace SeriesCreation
{
// One row of the range question: the gamma and the exposure parameter (0.5 is 0 EV) of
// the first (darkest) and the last (brightest) image.
struct SRange
{
    const char* text;
    float gammaFirst;
    float gammaLast;
    float exposureFirst;
    float exposureLast;
};
constexpr int kRangeCount = 4;
extern const SRange kRanges[kRangeCount];
// The image counts of the first question.
constexpr int kImageCounts[] = {3, 5, 7, 9, 11};

// The gamma of image i of n: s = sqrt(i / (n - 1)), (1 - s) first + s last.
float GammaOf(const SRange& range, int i, int n);
// The exposure parameter of image i of n, linear from first to last.
float ExposureParameterOf(const SRange& range, int i, int n);
// table[j] = trunc((j / 65535)^g x 65535) for j = 0..65535.
void FillGammaTable(float gamma, int* table);
// Every sample of width x height engine pixels through the table.
void ApplyGammaTable(const int* table, const std::uint16_t* source, std::uint16_t* destination, int width,
                     int height);

// The chosen path split at the last "." of its file name (not of a folder): base and
// extension without the dot. Without a "." in the file name the extension is empty.
void SplitOutputPath(const QString& path, QString& base, QString& extension);
// "base_01.ext" for i = 0; the number has two digits.
QString NumberedName(const QString& base, int i, const QString& extension);
} // namespace SeriesCreation
