/*
 * Computes the gamma and the exposure parameter of each image in a synthetic series, turns a gamma
 * into a 16-bit lookup table and applies it to pixels, and builds numbered output names from a
 * chosen path.
 */
#include "batch/SeriesCreation.h"

#include <QFileInfo>

#include <cmath>

namespace SeriesCreation
{
const SRange kRanges[kRangeCount] = {
    {"(-1 .. 0 EV .. +1)", 2.0f, 0.5f, 0.4f, 0.6f},
    {"(-2 .. 0 EV .. +2)", 3.0f, 0.35f, 0.4f, 0.6f},
    {"(-4 .. 0 EV .. +4)", 4.0f, 0.25f, 0.3f, 0.7f},
    {"(-6 .. 0 EV .. +6)", 6.0f, 0.12f, 0.2f, 0.8f},
};

float GammaOf(const SRange& range, int i, int n)
{
    // With n = 5 and i = 1, t = 0.25 and s = 0.5, so the first range yields (2.0 + 0.5) / 2 =
    // 1.25; with n = 1 the result is gammaFirst.
    const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
    const float s = std::sqrt(t);
    return (1.0f - s) * range.gammaFirst + s * range.gammaLast;
}

float ExposureParameterOf(const SRange& range, int i, int n)
{
    if (n <= 1) return range.exposureFirst;
    return range.exposureFirst + (range.exposureLast - range.exposureFirst) * float(i) / float(n - 1);
}

void FillGammaTable(float gamma, int* table)
{
    // The table must hold 65536 entries; j = 65535 maps to x = 1.0 and so to 65535.
    const float step = 1.0f / 65535.0f;
    for (int j = 0; j < 65536; ++j)
    {
        const float x = float(j) * step;
        const float y = std::pow(x, gamma);
        table[j] = int(y * 65535.0f);
    }
}

void ApplyGammaTable(const int* table, const std::uint16_t* source, std::uint16_t* destination, int width,
                     int height)
{
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    for (std::size_t i = 0; i < samples; ++i)
        destination[i] = std::uint16_t(table[source[i]]);
}

void SplitOutputPath(const QString& path, QString& base, QString& extension)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    // The test dot > slash + 1 rejects a dot inside a folder name and a file name that starts with
    // a dot: "/a.b/c" and "/a/.x" keep the whole path as base.
    if (dot > slash + 1)
    {
        base = path.left(dot);
        extension = path.mid(dot + 1);
    }
    else
    {
        base = path;
        extension.clear();
    }
}

QString NumberedName(const QString& base, int i, const QString& extension)
{
    // i counts from 0, so the first file gets "_01".
    const QString numbered = base + QString::asprintf("_%02d", i + 1);
    return extension.isEmpty() ? numbered : numbered + "." + extension;
}
} // namespace SeriesCreation
