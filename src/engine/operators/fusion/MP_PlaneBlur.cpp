// Iterated separable box blur of a one-channel 16-bit plane: a horizontal moving average
// (wrapping around in panorama mode) followed by a vertical one, both with running sums
// and an integer averaging factor. No bands: it runs in the calling thread only.

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <cmath>

// Each pass goes from source through plane to destination. When both arguments are the same plane,
// a pass starts from the result of the one before.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int bytesPerPixel, MP_Params* params)
{
    if (width < 1 || height < 1) return MP_SUCCESS;
    using C = MP_Controls::HDRlinBlurHorVer;
    const auto controls = MP_controlsOf(params);
    const float extent = controls[C::extent], repetitions = controls[C::repetitions];
    // No repetition, or a box below one pixel: nothing to do (and nothing to divide by).
    if (!(repetitions >= 1.0f) || !std::isfinite(extent) || !std::isfinite(repetitions)) return MP_SUCCESS;
    // The cap keeps the conversion to int in range.
    const int n = static_cast<int>(std::min(repetitions, 1.0e6f));
    const float half = extent / repetitions;
    if (!(half >= 1.0f)) return MP_SUCCESS;
    // The radius is compared as a float first, so a huge extent is never converted to int. Extent
    // 12 with 3 repetitions gives r = 4.
    const int r = half >= float(width) ? width - 1 : static_cast<int>(half);
    // A plane one pixel wide ends here with r = 0, before the division by 2 * r.
    if (r < 1) return MP_SUCCESS;
    const std::int64_t u = 65536 / (2 * r);

    const std::int64_t pixels = std::int64_t(width) * height;
    const int sampleBytes = std::max(bytesPerPixel, 2);
    MP_WorkBuffer<std::uint8_t> temporary(pixels * sampleBytes);
    MP_WorkBuffer<std::int64_t> columns(width);
    if (!temporary || !columns) return MP_OUTOFMEMORY;
    auto* plane = reinterpret_cast<std::uint16_t*>(temporary.get());
    std::int64_t* column = columns.get();
    const bool panorama = params->panoramamode != 0;
    // The two shifts by 8 undo the factor 65536 in u. For r = 4 and samples of 1000, s = 8000
    // becomes 31, times 8192, shifted to 992: truncation darkens slightly.
    auto average = [u](std::int64_t s) { return static_cast<std::uint16_t>(((s >> 8) * u) >> 8); };

    for (int pass = 0; pass < n; ++pass)
    {
        for (int y = 0; y < height; ++y)
        {
            const std::uint16_t* row = source + std::int64_t(y) * width;
            std::uint16_t* out = plane + std::int64_t(y) * width;
            auto sample = [&](int x) -> std::int64_t
            {
                // The second modulo handles negative positions: with width 10, x = -3 gives 7.
                if (panorama) return row[((x % width) + width) % width];
                return row[x < 0 ? 0 : (x >= width ? width - 1 : x)];
            };
            std::int64_t s = 0;
            for (int x = -r; x < r; ++x)
                s += sample(x);
            for (int x = 0; x < width; ++x)
            {
                // The sum starts one step to the left, so after this update it covers the 2r
                // samples x - r + 1 to x + r.
                s += sample(x + r) - sample(x - r);
                out[x] = average(s);
            }
        }
        // Rows repeat at the top and bottom edge even in panorama mode. The clamp also covers a
        // radius larger than the height.
        auto planeRow = [&](int y) { return plane + std::int64_t(std::clamp(y, 0, height - 1)) * width; };
        std::fill(column, column + width, 0);
        for (int y = -r; y < r; ++y)
        {
            const std::uint16_t* row = planeRow(y);
            for (int x = 0; x < width; ++x)
                column[x] += row[x];
        }
        for (int y = 0; y < height; ++y)
        {
            const std::uint16_t* entering = planeRow(y + r);
            const std::uint16_t* leaving = planeRow(y - r);
            std::uint16_t* out = destination + std::int64_t(y) * width;
            for (int x = 0; x < width; ++x)
            {
                // The rows come from plane, so writing destination cannot disturb the running
                // sums.
                column[x] += entering[x] - leaving[x];
                out[x] = average(column[x]);
            }
        }
    }
    return MP_SUCCESS;
}
