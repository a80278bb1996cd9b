/*
 * Computes whole-image measures over interleaved 16-bit RGB buffers (three uint16 per pixel, rows
 * packed w x 3 values apart), plus one measure over a 32-bit display buffer. Each luminance
 * measure fetches the engine's weights through luminanceWeights. It then sums weighted channels
 * either in integer fixed point or in float: the sampled mean and the min/max use weights scaled
 * by 256 or 16384 and truncated. The exact means share luminanceSum: MP_GetMeanLuminance calls it
 * directly on very wide rows, and MP_MT_GetAverageLuminance runs it per band through
 * luminanceBand, adding one partial sum per slot. No state is kept between calls.
 */
#include "engine/denoise/MP_ImageStatistics.h"

#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_BandSums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{

// From this row width on the exact means add per pixel in float: per-row integer
// channel sums would no longer fit 32 bits.
constexpr int kWideRow = 30000;
// 65535 x 16384: the largest fixed-point luminance of MP_GetLuminanceMinMax.
constexpr float kMinMaxScale = 1073725440.0f;

struct Weights
{
    float r, g, b;
};

// Fetched anew on every call, so a change of the engine's weights applies to the next measurement
// with no cache to reset.
Weights luminanceWeights()
{
    Weights l{};
    MP_UI_GetLuminanceWeights(&l.r, &l.g, &l.b);
    return l;
}

// Integer channel sums of one row of w pixels.
struct ChannelSums
{
    std::int64_t r = 0;
    std::int64_t g = 0;
    std::int64_t b = 0;
};

// p advances three values per pixel; in 64 bits the sums cannot overflow, since even 65535 x w for
// any int w fits.
ChannelSums rowChannelSums(const std::uint16_t* p, int w)
{
    ChannelSums s;
    for (int x = 0; x < w; ++x, p += 3)
    {
        s.r += p[0];
        s.g += p[1];
        s.b += p[2];
    }
    return s;
}

// Luminance of the rows [y0, y1), not yet divided by 65535: per row from integer
// channel sums on ordinary widths, per pixel in float on very wide rows.
float luminanceSum(const std::uint16_t* image, int w, int y0, int y1, const Weights& l)
{
    float total = 0.0f;
    for (int y = y0; y < y1; ++y)
    {
        const std::uint16_t* p = image + std::ptrdiff_t(y) * w * 3;
        if (w < kWideRow)
        {
            // Integer sums keep the row exact; only three products per row are rounded in float,
            // instead of three per pixel.
            const ChannelSums s = rowChannelSums(p, w);
            total +=
                l.r * static_cast<float>(s.r) + l.g * static_cast<float>(s.g) + l.b * static_cast<float>(s.b);
        }
        else
        {
            for (int x = 0; x < w; ++x, p += 3)
                total += l.r * static_cast<float>(p[0]) + l.g * static_cast<float>(p[1]) +
                         l.b * static_cast<float>(p[2]);
        }
    }
    return total;
}

// Read-only inputs shared by every band task of one MP_MT_GetAverageLuminance call.
struct LuminanceJob
{
    const std::uint16_t* image = nullptr;
    int w = 0;
    Weights l{};
};

// Each band writes one float, its rows' luminance sum, into its own slot a.f0; the caller adds the
// slots afterwards.
void luminanceBand(const MP_MT_BandArgs& a)
{
    const LuminanceJob& job = *static_cast<const LuminanceJob*>(a.job);
    *a.f0 = luminanceSum(job.image, job.w, a.y0, a.y1, job.l);
}

} // namespace

void MP_GetAverageBorderColor(int w, int h, const std::uint8_t* display, std::uint8_t* outR,
                              std::uint8_t* outG, std::uint8_t* outB)
{
    if (display == nullptr) return;
    // Band depth is a 25th of the side, capped at 10: a 400-pixel side gives 16, cut to 10; a
    // 100-pixel side gives 4; under 25 pixels it is 0 and that side adds no rows or columns.
    const int bw = std::clamp(w / 25, 0, 10);
    const int bh = std::clamp(h / 25, 0, 10);
    std::int64_t sum[3] = {0, 0, 0};
    std::int64_t count = 0;
    auto add = [&](int x, int y)
    {
        const std::uint8_t* p = display + (std::ptrdiff_t(y) * w + x) * 4; // B, G, R, A
        sum[0] += p[2];
        sum[1] += p[1];
        sum[2] += p[0];
        ++count;
    };
    auto addRow = [&](int y)
    {
        if (y < 0 || y >= h || w <= 0) return;
        // Every fourth pixel along a row (and every fourth row along a column); a sampled corner
        // pixel is reached by both a row and a column pass and so counts twice.
        for (int x = 0; x < w; x += 4)
            add(x, y);
    };
    auto addColumn = [&](int x)
    {
        if (x < 0 || x >= w || h <= 0) return;
        for (int y = 0; y < h; y += 4)
            add(x, y);
    };
    for (int i = 0; i < bh; ++i)
        addRow(i);
    for (int i = 0; i < bh; ++i)
        addRow(h - 1 - i);
    for (int i = 0; i < bw; ++i)
        addColumn(i);
    for (int i = 0; i < bw; ++i)
        addColumn(w - 1 - i);
    // No band at all (under 25 x 25 pixels): there is no average to report.
    if (count == 0) return;
    // Integer division truncates each mean; a mean of bytes stays within 0..255, so the cast keeps
    // it whole.
    if (outR != nullptr) *outR = static_cast<std::uint8_t>(sum[0] / count);
    if (outG != nullptr) *outG = static_cast<std::uint8_t>(sum[1] / count);
    if (outB != nullptr) *outB = static_cast<std::uint8_t>(sum[2] / count);
}

float MP_UI_GetAverageLuminance(float w, float h, const std::uint16_t* image)
{
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    // The divisor is the product of the truncated quarters; under 4 pixels it is 0.
    const std::int64_t divisor = std::int64_t(width >> 2) * (height >> 2);
    if (image == nullptr || width < 4 || height < 4) return 0.0f;
    const Weights l = luminanceWeights();
    // Weights in 8-bit fixed point, truncated: 0.299 becomes 76. Each sample is then its weighted
    // sum >> 8, back on the 0..65535 scale.
    const int wr = static_cast<int>(l.r * 256.0f);
    const int wg = static_cast<int>(l.g * 256.0f);
    const int wb = static_cast<int>(l.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < height; y += 4)
    {
        const std::uint16_t* row = image + std::ptrdiff_t(y) * width * 3;
        std::int64_t rowSum = 0;
        for (int x = 0; x < width; x += 4)
        {
            const std::uint16_t* p = row + std::ptrdiff_t(x) * 3;
            rowSum += (std::int64_t(wr) * p[0] + std::int64_t(wg) * p[1] + std::int64_t(wb) * p[2]) >> 8;
        }
        // Each row's integer sum is scaled by 1/65536, not 1/65535, before it joins the float
        // total.
        total += static_cast<float>(rowSum) * (1.0f / 65536.0f);
    }
    return std::clamp(total / static_cast<float>(divisor), 0.0f, 1.0f);
}

float MP_GetMeanLuminance(float w, float h, const std::uint16_t* image)
{
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    if (image == nullptr || width <= 0 || height <= 0) return 0.0f;
    const Weights l = luminanceWeights();
    const float pixels = static_cast<float>(std::int64_t(width) * height);
    float mean = 0.0f;
    if (width < kWideRow)
    {
        float total = 0.0f;
        for (int y = 0; y < height; ++y)
        {
            const ChannelSums s = rowChannelSums(image + std::ptrdiff_t(y) * width * 3, width);
            // Each channel sum is divided by 65535 before weighting, so each pixel contributes on
            // the 0..1 scale.
            total += l.r * static_cast<float>(s.r) / 65535.0f + l.g * static_cast<float>(s.g) / 65535.0f +
                     l.b * static_cast<float>(s.b) / 65535.0f;
        }
        mean = total / pixels;
    }
    else
    {
        // Wide rows: the per-pixel float sum, scaled by 1/65535 once at the end.
        mean = luminanceSum(image, width, 0, height, l) * MP_INV_65535_F / pixels;
    }
    return std::clamp(mean, 0.0f, 1.0f);
}

float MP_MT_GetAverageLuminance(float w, float h, const std::uint16_t* image)
{
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    if (image == nullptr || width <= 0 || height <= 0) return 0.0f;
    // At least one band even when MP_thread_count is 0, so the slot array is never empty.
    const int bands = std::max(MP_thread_count, 1);
    auto* slots = static_cast<float*>(MP_Alloc(std::uint64_t(bands) * sizeof(float)));
    // Allocation failure returns 0, the same value as an empty image.
    if (slots == nullptr) return 0.0f;
    std::fill(slots, slots + bands, 0.0f);
    LuminanceJob job{image, width, luminanceWeights()};
    MP_RunBandSums(luminanceBand, &job, height, bands, slots, 1);
    const float total = MP_AddSlots(slots, bands);
    MP_Free(slots);
    // The same normalisation as the wide path of MP_GetMeanLuminance: total / 65535 / pixel count.
    return std::clamp(total * MP_INV_65535_F / static_cast<float>(std::int64_t(height) * width), 0.0f, 1.0f);
}

float MP_CalcExposureQuality(float w, float h, const std::uint16_t* image)
{
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    if (image == nullptr) return 0.0f;
    const Weights l = luminanceWeights();
    float weighted = 0.0f;
    float weights = 0.0f;
    // A width or height that is not positive skips the loops, leaving both sums at 0 and the
    // result at 0.
    for (int y = 0; y < height; ++y)
    {
        const std::uint16_t* p = image + std::ptrdiff_t(y) * width * 3;
        for (int x = 0; x < width; ++x, p += 3)
        {
            const float t = (l.r * static_cast<float>(p[0]) + l.g * static_cast<float>(p[1]) +
                             l.b * static_cast<float>(p[2])) *
                            MP_INV_65535_F;
            // Weights that do not sum to 1 can push t outside 0..1: keep the root's argument in range.
            const float u = std::sqrt(std::clamp(1.0f - 2.0f * std::fabs(0.5f - t), 0.0f, 1.0f));
            // u is 1 at t = 0.5 and falls to 0 at black and white; t = 0.25 gives sqrt(0.5), about
            // 0.71. An image of only black and white pixels has zero weight, and the 0.001 floor
            // then yields 0.
            weighted += u * t;
            weights += u;
        }
    }
    return std::clamp(weighted / std::max(weights, 0.001f), 0.0f, 1.0f);
}

void MP_GetLuminanceMinMax(float w, float h, const std::uint16_t* image, float* outMin, float* outMax)
{
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    // Start values that the first pixel read replaces; they survive only when no pixel is read.
    std::int64_t lo = 2147483647;
    std::int64_t hi = 0;
    if (image != nullptr)
    {
        const Weights l = luminanceWeights();
        // Weights in 14-bit fixed point, truncated. Products and sums are kept in 64 bits, so even
        // weights summing above 1 cannot overflow.
        const std::int64_t wr = static_cast<int>(l.r * 16384.0f);
        const std::int64_t wg = static_cast<int>(l.g * 16384.0f);
        const std::int64_t wb = static_cast<int>(l.b * 16384.0f);
        for (int y = 0; y < height; ++y)
        {
            const std::uint16_t* p = image + std::ptrdiff_t(y) * width * 3;
            for (int x = 0; x < width; ++x, p += 3)
            {
                const std::int64_t v = wr * p[0] + wg * p[1] + wb * p[2];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    if (outMin != nullptr) *outMin = static_cast<float>(lo) / kMinMaxScale;
    if (outMax != nullptr) *outMax = static_cast<float>(hi) / kMinMaxScale;
}

void MP_CopyRGB48BitmapRows(int w, int h, const std::uint8_t* bits, int pitch, std::uint16_t* destination,
                            int y0, int y1)
{
    // Six bytes per pixel (three 16-bit channels). Source rows lie pitch bytes apart, which may
    // exceed rowBytes, while destination rows are packed w x 3 values apart.
    const std::size_t rowBytes = std::size_t(w) * 6;
    for (int y = y0; y < y1; ++y)
        std::memcpy(destination + std::ptrdiff_t(h - 1 - y) * w * 3, bits + std::ptrdiff_t(y) * pitch,
                    rowBytes);
}
