// The weight heat map of the series: where the fusion takes its pixels from.

#include "model/ExposureSeries.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// Blue for the darkest image, through cyan, green and yellow to red for the brightest.
constexpr std::array<std::array<float, 3>, 5> kHeatmapScale = {{
    {43.0f, 79.0f, 216.0f},
    {34.0f, 184.0f, 208.0f},
    {60.0f, 180.0f, 60.0f},
    {240.0f, 208.0f, 48.0f},
    {232.0f, 51.0f, 44.0f},
}};

std::array<float, 3> heatmapColour(float t)
{
    const float x = std::clamp(t, 0.0f, 1.0f) * float(kHeatmapScale.size() - 1);
    const int i = std::min(int(x), int(kHeatmapScale.size()) - 2);
    const float f = x - float(i);
    std::array<float, 3> c{};
    for (int k = 0; k < 3; ++k)
        c[k] = kHeatmapScale[i][k] + (kHeatmapScale[i + 1][k] - kHeatmapScale[i][k]) * f;
    return c;
}

struct SHeatmapSource
{
    const std::uint16_t* weights;
    float rank;
};
} // namespace

QImage CExposureSeries::GetHeatmapImage() const
{
    const int width = GetWorkingWidth(), height = GetWorkingHeight();
    const std::uint16_t* picture = GetWorkingBuffer();
    if (picture == nullptr || width <= 0 || height <= 0) return QImage();

    // The active images whose weight maps the fusion wrote, ranked by brightness.
    std::vector<const CExposure*> active;
    for (const CExposure* e : m_vecExposures)
        if (e != nullptr && e->m_bActive && e->GetWorkingWeightMap() != nullptr &&
            e->GetWorkingWidth() == width && e->GetWorkingHeight() == height)
            active.push_back(e);
    std::stable_sort(active.begin(), active.end(),
                     [](const CExposure* a, const CExposure* b)
                     { return a->m_fAverageLuminance < b->m_fAverageLuminance; });
    std::vector<SHeatmapSource> sources;
    // A single image is not fused (its weight map is not written): it is the whole picture.
    if (CountActiveExposures() >= 2)
        for (size_t i = 0; i < active.size(); ++i)
            sources.push_back(
                {active[i]->GetWorkingWeightMap(), float(i) / float(std::max<size_t>(1, active.size() - 1))});

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return QImage();
    const std::array<float, 3> neutral = heatmapColour(0.5f);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            float sum = 0.0f, ranked = 0.0f;
            for (const SHeatmapSource& s : sources)
            {
                sum += float(s.weights[i]);
                ranked += float(s.weights[i]) * s.rank;
            }
            const std::array<float, 3> colour = sum > 0.0f ? heatmapColour(ranked / sum) : neutral;
            const std::uint16_t* p = picture + 3 * i;
            const float luminance = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 65535.0f;
            // The picture stays readable under the colours.
            const float shade = 0.35f + 0.65f * std::clamp(luminance, 0.0f, 1.0f);
            line[x] = qRgb(int(colour[0] * shade), int(colour[1] * shade), int(colour[2] * shade));
        }
    }
    return image;
}
