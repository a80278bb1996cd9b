/*
 * Combines stacked frames per pixel. The mean path adds each frame into a 32-bit running sum in
 * row bands. The other methods copy each channel's n values into a band-local buffer, take their
 * mean and spread in 0..1 units, sort them, and let Combine pick the median or a clipped mean.
 * Rejected values are counted per band and added to shared atomic totals once per band.
 * MP_StackFactor maps a method and a frame count to a factor that grows with log10 of the count.
 */
#include "model/engine/MP_Stacking.h"

#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Math.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

void MP_MT_AddToSumBuffer(int width, int height, std::int32_t* sum, const std::uint16_t* frame)
{
    if (sum == nullptr || frame == nullptr || width <= 0 || height <= 0) return;
    const std::size_t rowValues = std::size_t(width) * 3;
    MP_RunRowBands(MP_MT_CurrentGroup(), height,
                   [&](int y0, int y1)
                   {
                       for (std::size_t i = std::size_t(y0) * rowValues; i < std::size_t(y1) * rowValues; ++i)
                           sum[i] += frame[i];
                   });
}

namespace
{
// Combines the sorted values of one channel; returns the value and sets accepted.
std::int32_t Combine(int method, const std::uint16_t* sorted, int n, float sigma, float lowFactor,
                     float highFactor, int* accepted)
{
    // For an even n this is the upper of the two middle values: n = 4 takes sorted[2].
    const std::uint16_t median = sorted[n / 2];
    if (method == MP_STACK_SIGMA)
    {
        const float M = float(median) / 65535.0f;
        // The median itself always lies inside its band (rounding could put a bound of a
        // band without spread just beside it).
        const int lo = std::min(int((M - sigma * lowFactor) * 65535.0f), int(median));
        const int hi = std::max(int((M + sigma * highFactor) * 65535.0f), int(median));
        std::int64_t sum = 0;
        int count = 0;
        for (int k = 0; k < n; ++k)
            if (int(sorted[k]) >= lo && int(sorted[k]) <= hi) sum += sorted[k], ++count;
        *accepted = count;
        return std::int32_t(sum / std::max(count, 1));
    }
    if (method == MP_STACK_NONLINEAR)
    {
        std::int64_t sum = 0;
        int count = 0;
        for (int k = 0; k < n; ++k)
        {
            // Each value is compared with the mean of up to nine sorted neighbours (k - 4..k + 4,
            // cut off at the ends), so each band is centred on the values' local level rather than
            // on one centre.
            const int a = std::max(0, k - 4), b = std::min(n - 1, k + 4);
            float local = 0.0f;
            for (int i = a; i <= b; ++i)
                local += float(sorted[i]);
            local /= float(b - a + 1);
            const int lo = int(local - sigma * lowFactor * 65535.0f),
                      hi = int(local + sigma * highFactor * 65535.0f);
            if (int(sorted[k]) >= lo && int(sorted[k]) <= hi) sum += sorted[k], ++count;
        }
        *accepted = count;
        // If no value passes, the division by 1 makes the result 0.
        return std::int32_t(sum / std::max(count, 1));
    }
    *accepted = 1;
    return median;
}
} // namespace

void MP_MT_StackPixels(int method, int n, int firstRow, int endRow, int width,
                       const std::uint16_t* const* frames, std::int32_t* result, int* rejectedR,
                       int* rejectedG, int* rejectedB, float lowFactor, float highFactor)
{
    if (n <= 0 || frames == nullptr || result == nullptr || width <= 0 || endRow <= firstRow) return;
    for (int k = 0; k < n; ++k)
        if (frames[k] == nullptr) return;
    std::atomic<std::int64_t> rejected[3] = {0, 0, 0};
    const int rows = endRow - firstRow;
    // Uses twice as many bands as threads. The frames hold only the rows firstRow..endRow - 1, so
    // they are indexed from 0, while result is offset by firstRow.
    MP_RunRowBands(
        MP_MT_CurrentGroup(), rows, 2 * std::max(1, MP_thread_count),
        [&](int y0, int y1)
        {
            std::vector<std::uint16_t> values[3];
            try
            {
                for (auto& v : values)
                    v.resize(std::size_t(n));
            }
            catch (const std::bad_alloc&)
            {
                // A band whose buffers cannot be allocated writes no results and adds no
                // rejections.
                return;
            }
            std::int64_t bandRejected[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
                    std::int32_t* out =
                        result + (std::size_t(y + firstRow) * std::size_t(width) + std::size_t(x)) * 3;
                    for (int c = 0; c < 3; ++c)
                    {
                        std::uint16_t* v = values[c].data();
                        std::uint32_t sum = 0;
                        for (int k = 0; k < n; ++k)
                            sum += v[k] = frames[k][i + std::size_t(c)];
                        const float mean = float(sum) / float(n) / 65535.0f;
                        float variance = 0.0f;
                        for (int k = 0; k < n; ++k)
                        {
                            const float d = float(v[k]) / 65535.0f - mean;
                            variance += d * d;
                        }
                        // The population standard deviation of the n values in 0..1 units, taken
                        // before sorting, which does not change it.
                        const float sigma = std::sqrt(variance / float(n));
                        MP_sortUShort(v, 0, n - 1);
                        int accepted = 1;
                        out[c] = Combine(method, v, n, sigma, lowFactor, highFactor, &accepted);
                        bandRejected[c] += n - accepted;
                    }
                }
            for (int c = 0; c < 3; ++c)
                rejected[c] += bandRejected[c];
        });
    // The totals are added to, not assigned, so they accumulate across calls.
    if (rejectedR != nullptr) *rejectedR += int(rejected[0].load());
    if (rejectedG != nullptr) *rejectedG += int(rejected[1].load());
    if (rejectedB != nullptr) *rejectedB += int(rejected[2].load());
}

float MP_StackFactor(int method, int n)
{
    // n is clamped to 1..10000 before log10. One frame gives 1.0 for sigma and 0.5 for non-linear,
    // and ten frames give 1.666 and 1.166; other methods always give 1.
    const float logN = std::log10(float(std::clamp(n, 1, 10000)));
    if (method == MP_STACK_SIGMA) return 1.0f + 0.666f * logN;
    if (method == MP_STACK_NONLINEAR) return 0.5f + 0.666f * logN;
    return 1.0f;
}
