// The fusion kernels that rate a pixel by the detail energy around it: squared (or largest
// per-channel) differences of powered values to the four direct neighbours, summed over the
// kernel window, scaled by a day-night factor of the pixel's grey level.

#include "engine/MP_Engine.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "engine/operators/fusion/MP_FusionFrame.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// The day-night table and the tone table (entries of type Entry) of a detail kernel.
template <class Entry> struct SDetailTables
{
    // Indexed by the pixel's grey level. An entry peaks at 0.2 x weight where the grey value
    // equals the day-night setting, and turns negative once the two lie more than 1 apart.
    SFusionTable<float> dayNight;
    SFusionTable<Entry> tone;
};
// One cache for each kernel: the key holds only the settings and the exponent, not which kernel
// asked, and the two kernels store different entry types.
MP_FusionTableCache<SDetailTables<float>> g_fusionDetailTables;
MP_FusionTableCache<SDetailTables<std::int32_t>> g_fusionRgbDetailTables;

// The common driver: detail(tone table, c, neighbours) gives P1 of a pixel; entry i of the
// tone table is tone(i), whose exponent is e.
template <class Entry, class Tone, class Detail>
int runDetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              MP_Params* params, MP_FusionTableCache<SDetailTables<Entry>>& cache, float e, Tone&& tone,
              Detail&& detail)
{
    const SFusionSettings s = MP_fusionSettings(params);
    float* p1 = MP_fusionScratch<float>(std::int64_t(width) * height * 2);
    // Both memory checks come before the output pass, so a failed run leaves the destination
    // untouched.
    if (p1 == nullptr) return MP_OUTOFMEMORY;
    // The exponent e goes into the key as the extra value because it shapes the tone table. The
    // pointers taken from the result below stay valid only while this shared pointer is held, that
    // is, until both passes are done.
    const auto tables = MP_fusionTables(
        cache, MP_fusionTableKey(s, e),
        [&](SDetailTables<Entry>& t)
        {
            MP_fusionEachEntry(
                [&](int i)
                {
                    t.dayNight[i] = (1.0f - std::fabs(s.daynight - MP_fusionEntryValue(i))) * 0.2f * s.weight;
                    t.tone[i] = tone(i);
                });
        });
    if (!tables) return MP_OUTOFMEMORY;
    const float* D = tables->dayNight.data();
    const Entry* toneTable = tables->tone.data();
    // P1 has to be complete for the whole image before the output pass starts, since a window
    // there reads rows that belong to other bands.
    MP_fusionRowPass(height,
                     [&](int y0, int y1)
                     {
                         for (int y = y0; y < y1; ++y)
                             for (int x = 0; x < width; ++x)
                                 p1[std::int64_t(y) * width + x] =
                                     detail(toneTable, std::int64_t(y) * width + x,
                                            MP_fusionNeighbours(x, y, width, height));
                     });
    // Tone values run to 65535, so a sum of their squares is brought back to unit range by scale
    // squared. One full step of 65535 gives F = 65535², a root of 1 and, with D = 0.2, the stored
    // weight trunc(0.2 x 65534 + 1) = 13107.
    const float scale = 1.0f / 65535.0f;
    auto store = [&](const std::uint16_t* p, double F)
    {
        // Mean of the three channels in fixed point, as 3 x 5461 = 16383. The largest product,
        // 196605 x 5461, still fits an int, and white gives index 65531, inside the table.
        const int grey = ((p[0] + p[1] + p[2]) * 5461) >> 14;
        const float v = std::sqrt(float(F) * scale * scale) * D[grey];
        // A negative day-night factor ends here as weight 0, stored as 1.
        return MP_fusionEncode(v);
    };
    MP_fusionOutputPass(height,
                        [&](int y0, int y1)
                        {
                            // Each band has its own buffers, so bands running side by side share
                            // nothing they write except separate destination rows.
                            std::vector<double> sum(static_cast<std::size_t>(width));
                            std::vector<int> count(static_cast<std::size_t>(width));
                            for (int y = y0; y < y1; ++y)
                            {
                                const std::int64_t row = std::int64_t(y) * width;
                                // The smallest radius takes a plus of five samples without the
                                // shape table. Neighbours outside the image fall back on the edge
                                // pixel, so a corner counts its own P1 three times.
                                if (s.radius == 1)
                                {
                                    for (int x = 0; x < width; ++x)
                                    {
                                        const SFusionNeighbours nb = MP_fusionNeighbours(x, y, width, height);
                                        float F = p1[row + x];
                                        for (std::int64_t n : nb.n)
                                            F += p1[n];
                                        destination[row + x] = store(source + (row + x) * 3, F);
                                    }
                                    continue;
                                }
                                // The running sums are kept in double because values of very
                                // different size are added and later subtracted again. The weight
                                // uses the plain sum, not a mean, so windows cut off by the border
                                // add up fewer pixels.
                                MP_fusionWindowRowSums(p1, width, height, y, s.radius, params, sum.data(),
                                                       count.data());
                                for (int x = 0; x < width; ++x)
                                    destination[row + x] = store(source + (row + x) * 3, sum[std::size_t(x)]);
                            }
                        });
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelHDRdetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    // The square root raises settings below 1: a control of 0.25 gives e = 0.5, and a luminance of
    // 0.25 then becomes about half of 65535.
    const float e = MP_pow(MP_controlsOf(params)[MP_Controls::HDRdetail::exponent], 0.5f);
    const SFusionLum w = MP_fusionLumWeights(params, 16383.0f);
    return runDetail(
        width, height, source, destination, params, g_fusionDetailTables, e,
        [&](int i) { return MP_pow(MP_fusionEntryValue(i), e) * 65535.0f; },
        [&](const float* Y, std::int64_t c, const SFusionNeighbours& nb)
        {
            const float yc = Y[MP_fusionLumIndex(source + c * 3, w) & 0xFFFF];
            float sum = 0.0f;
            for (std::int64_t n : nb.n)
            {
                // At the border a missing neighbour is the centre itself and adds 0.
                const float d = Y[MP_fusionLumIndex(source + n * 3, w) & 0xFFFF] - yc;
                sum += d * d;
            }
            return sum;
        });
}

// Taking the largest channel difference lets an edge between two colours of equal luminance count,
// which the luminance kernel would miss.
int MP_calcPixelHDRrgbdetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, MP_Params* params)
{
    const float e = MP_pow(MP_controlsOf(params)[MP_Controls::HDRrgbdetail::exponent], 1.5f);
    // Whole-number tone entries keep the differences exact. Four neighbours add up to at most 4 x
    // 65535 = 262140, which a float also holds exactly.
    return runDetail(
        width, height, source, destination, params, g_fusionRgbDetailTables, e,
        [&](int i) { return static_cast<std::int32_t>(MP_pow(MP_fusionEntryValue(i), e) * 65535.0f); },
        [&](const std::int32_t* Yi, std::int64_t c, const SFusionNeighbours& nb)
        {
            const std::uint16_t* pc = source + c * 3;
            std::int64_t sum = 0;
            for (std::int64_t n : nb.n)
            {
                const std::uint16_t* pn = source + n * 3;
                int m = 0;
                for (int k = 0; k < 3; ++k)
                    m = std::max(m, std::abs(Yi[pn[k]] - Yi[pc[k]]));
                sum += m;
            }
            return float(sum);
        });
}
