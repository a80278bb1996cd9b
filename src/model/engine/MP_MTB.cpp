/*
 * Builds level planes from 16-bit RGB images and compares them. A luminance histogram of each
 * image gives cuts at fixed percentiles. The cuts become the boundaries of a 16384-entry level
 * table, and each pixel's luminance index is looked up in that table in row bands. The box blur
 * runs a horizontal pass into scratch in bands, then a vertical pass back into the plane on the
 * calling thread, so scratch must hold width x height bytes. The equality counts, the half-turn
 * count, the banded copy and the clamped shift work on finished buffers and share no state.
 */
#include "model/engine/MP_MTB.h"

#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace
{
constexpr int kIndices = 16384;
constexpr int kTopIndex = kIndices - 1;
// The double nearest below 1 / 16383.
constexpr double kIndexToFraction = 6.103888154029846e-05;

// Cuts of the cumulative histogram at the given percentages, each found from where the
// previous one stopped; a cut not found before the top index is the top index.
template <std::size_t N>
void FindCuts(const std::uint16_t* image, int width, int height, bool everyPixel, int r, int g, int b,
              const float (&percent)[N], int (&cuts)[N])
{
    std::vector<std::uint32_t> histogram(kIndices, 0u);
    // Two-level planes histogram every pixel; the others sample a grid of about 400 x 400 points
    // (width 4000 takes every 10th column), and every column or row when that side is under 800.
    const int xstep = everyPixel ? 1 : std::max(1, width / 400);
    const int ystep = everyPixel ? 1 : std::max(1, height / 400);
    std::uint32_t n = 0;
    for (int y = 0; y < height; y += ystep)
    {
        const std::uint16_t* row = image + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; x += xstep)
        {
            ++histogram[std::size_t(MP_MTBLuminanceIndex(row + std::size_t(x) * 3, r, g, b))];
            ++n;
        }
    }
    // Turns counts into cumulative counts: histogram[i] becomes the number of sampled pixels with
    // an index of at most i.
    for (int i = 1; i < kIndices; ++i)
        histogram[std::size_t(i)] += histogram[std::size_t(i - 1)];
    int bin = 0;
    for (std::size_t k = 0; k < N; ++k)
    {
        // A cut is the first bin whose cumulative count exceeds the truncated share: with n = 1000
        // and 17 % the threshold is 170. Because bin is not reset between percentages, the cuts
        // never decrease, which FillLevels needs.
        const std::uint32_t threshold = std::uint32_t(double(n) * double(percent[k]) / 100.0);
        while (bin < kTopIndex && !(histogram[std::size_t(bin)] > threshold))
            ++bin;
        cuts[k] = bin;
    }
}

float CutFraction(int cut)
{
    return float(double(cut) * kIndexToFraction);
}

int CutBoundary(int cut)
{
    // Scales the float fraction that Report hands out back to an index and truncates it, so the
    // level boundary comes from the same value the caller receives, not from the raw cut.
    return int(double(CutFraction(cut)) * 16383.0);
}

// Level table: level 0 below the first boundary, level k from boundary k on.
void FillLevels(std::uint8_t* table, const int* boundaries, int count)
{
    // An entry's level is the number of boundaries at or below its index: with boundaries {100,
    // 200}, indices 0..99 get 0, 100..199 get 1 and the rest get 2. Equal boundaries skip a level,
    // and the boundaries must be in ascending order.
    int level = 0;
    for (int i = 0; i < kIndices; ++i)
    {
        while (level < count && i >= boundaries[level])
            ++level;
        table[i] = std::uint8_t(level);
    }
}

void Report(float* out, int cut)
{
    if (out != nullptr) *out = CutFraction(cut);
}

template <std::size_t N>
void CalcLevels(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                bool twoLevels, const float (&percent)[N], int lowIndex, int middleIndex, int highIndex,
                float* low, float* middle, float* high)
{
    // Null or empty input returns before anything is written, including the reported fractions.
    if (image == nullptr || plane == nullptr || width <= 0 || height <= 0) return;
    int r, g, b;
    MP_MTBWeights(&r, &g, &b);
    int cuts[N];
    FindCuts(image, width, height, twoLevels, r, g, b, percent, cuts);
    std::uint8_t table[kIndices];
    // Two levels use only the last cut (95 %) as their single boundary; all the cuts are still
    // found so that three fractions can be reported.
    if (twoLevels)
    {
        const int boundary = CutBoundary(cuts[N - 1]);
        FillLevels(table, &boundary, 1);
    }
    else
    {
        int boundaries[N];
        for (std::size_t k = 0; k < N; ++k)
            boundaries[k] = CutBoundary(cuts[k]);
        FillLevels(table, boundaries, int(N));
    }
    // The table lives in this stack frame; that is enough because MP_RunRowBands waits for the
    // group's bands before it returns.
    MP_MT_MapLumLevels(group, image, plane, width, height, r, g, b, table);
    Report(low, cuts[lowIndex]);
    Report(middle, cuts[middleIndex]);
    Report(high, cuts[highIndex]);
}

// Horizontal pass of the box blur over rows [y0, y1): plane -> scratch.
void BlurRows(int radius, int width, int y0, int y1, const std::uint8_t* plane, std::uint8_t* scratch)
{
    // c is about 2^20 / (2 x radius), so (s x c) >> 20 is the window mean: with radius 2, c =
    // 262144 and a window sum of 5 gives 1.
    const int c = (1 << 20) / (2 * radius);
    for (int y = y0; y < y1; ++y)
    {
        const std::int8_t* p =
            reinterpret_cast<const std::int8_t*>(plane) + std::size_t(y) * std::size_t(width);
        std::uint8_t* out = scratch + std::size_t(y) * std::size_t(width);
        auto at = [&](int x) { return int(p[std::clamp(x, 0, width - 1)]); };
        // Primes the running sum so that the first step yields the window [-radius + 1, radius],
        // with the clamped left edge counted radius times.
        int s = (radius + 1) * at(0);
        for (int x = 1; x <= radius - 1; ++x)
            s += at(x);
        for (int x = 0; x < width; ++x)
        {
            // Slides the window by one pixel: x + radius enters and x - radius leaves, both
            // clamped to the row.
            s += at(x + radius);
            s -= at(x - radius);
            out[x] = std::uint8_t((s * c) >> 20);
        }
    }
}

// Vertical pass of the box blur: scratch -> plane, on the calling thread.
bool BlurColumns(int radius, int width, int height, const std::uint8_t* scratch, std::uint8_t* plane)
{
    std::vector<int> sums;
    try
    {
        // If the allocation fails, the vertical pass is skipped and the plane keeps its unblurred
        // values.
        sums.assign(std::size_t(width), 0);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    const int c = (1 << 20) / (2 * radius);
    auto row = [&](int y)
    { return scratch + std::size_t(std::clamp(y, 0, height - 1)) * std::size_t(width); };
    for (int x = 0; x < width; ++x)
        sums[std::size_t(x)] = (radius + 1) * row(0)[x];
    for (int y = 1; y <= radius - 1; ++y)
        for (int x = 0; x < width; ++x)
            sums[std::size_t(x)] += row(y)[x];
    for (int y = 0; y < height; ++y)
    {
        // Row indices outside the plane are clamped, so the first and last rows repeat, as the
        // edge columns do in the row pass.
        const std::uint8_t* add = row(y + radius);
        const std::uint8_t* sub = row(y - radius);
        std::uint8_t* out = plane + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x)
        {
            int& s = sums[std::size_t(x)];
            s += int(add[x]) - int(sub[x]);
            out[x] = std::uint8_t((s * c) >> 20);
        }
    }
    return true;
}

void Blur(int group, int radius, int width, int height, std::uint8_t* plane, std::uint8_t* scratch)
{
    if (plane == nullptr || scratch == nullptr || width <= 0 || height <= 0) return;
    // Only the width caps the radius; the vertical pass clamps its row indices, so a radius larger
    // than the height still reads inside scratch.
    if (radius >= width) radius = width - 1;
    if (radius <= 0) return;
    // The column pass needs every scratch row, so it starts only after MP_RunRowBands has waited
    // for all the row bands.
    MP_RunRowBands(group, height, [&](int y0, int y1) { BlurRows(radius, width, y0, y1, plane, scratch); });
    BlurColumns(radius, width, height, scratch, plane);
}
} // namespace

// The weights are truncated: a weight of 0.299 becomes 4898.
void MP_MTBWeights(int* r, int* g, int* b)
{
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    *r = int(wr * 16384.0f);
    *g = int(wg * 16384.0f);
    *b = int(wb * 16384.0f);
}

void MP_CalcMTB(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height, float* low,
                float* middle, float* high)
{
    if (MP_align_mtb_size == 2)
        MP_CalcMTB2(group, image, plane, width, height, low, middle, high);
    else if (MP_align_mtb_size == 6)
        MP_CalcMTB6(group, image, plane, width, height, low, middle, high);
    else
        MP_CalcMTB4(group, image, plane, width, height, low, middle, high);
}

void MP_CalcMTB2(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low, float* middle, float* high)
{
    static const float percent[] = {17.0f, 50.0f, 95.0f};
    CalcLevels(group, image, plane, width, height, true, percent, 0, 1, 2, low, middle, high);
}

void MP_CalcMTB4(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low, float* middle, float* high)
{
    static const float percent[] = {17.0f, 50.0f, 83.0f};
    CalcLevels(group, image, plane, width, height, false, percent, 0, 1, 2, low, middle, high);
}

void MP_CalcMTB6(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                 float* low, float* middle, float* high)
{
    static const float percent[] = {17.0f, 33.0f, 50.0f, 66.0f, 83.0f};
    CalcLevels(group, image, plane, width, height, false, percent, 0, 2, 4, low, middle, high);
}

void MP_mapLumLevelsRows(const std::uint16_t* image, std::uint8_t* plane, int width, int /*height*/,
                         int firstRow, int endRow, int r, int g, int b, const std::uint8_t* table)
{
    for (int y = firstRow; y < endRow; ++y)
    {
        const std::uint16_t* p = image + std::size_t(y) * std::size_t(width) * 3;
        std::uint8_t* out = plane + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x, p += 3)
            out[x] = table[MP_MTBLuminanceIndex(p, r, g, b)];
    }
}

void MP_MT_MapLumLevels(int group, const std::uint16_t* image, std::uint8_t* plane, int width, int height,
                        int r, int g, int b, const std::uint8_t* table)
{
    MP_RunRowBands(group, height,
                   [&](int y0, int y1)
                   { MP_mapLumLevelsRows(image, plane, width, height, y0, y1, r, g, b, table); });
}

void MP_BlurMTB(int group, int radius, int width, int height, std::uint8_t* plane, std::uint8_t* scratch)
{
    // Both paths run the same Blur, so they give the same result. Radius 2 on a larger plane
    // spreads the row pass over the group's bands; the box path runs on the calling thread.
    if (radius == 2 && width > 4 && height > 4)
        MP_MT_BlurMTBRadius2(group, width, height, plane, scratch);
    else
        MP_BlurMTBBox(radius, width, height, plane, scratch);
}

void MP_BlurMTBBox(int radius, int width, int height, std::uint8_t* plane, std::uint8_t* scratch)
{
    Blur(-1, radius, width, height, plane, scratch);
}

void MP_MT_BlurMTBRadius2(int group, int width, int height, std::uint8_t* plane, std::uint8_t* scratch)
{
    Blur(group, 2, width, height, plane, scratch);
}

float MP_CalcMTBEqualitySparse(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0) return 0.0f;
    std::uint32_t equal = 0, compared = 0;
    for (int y = 0; y < height; y += 4)
    {
        const std::size_t row = std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; x += 4)
        {
            equal += a[row + std::size_t(x)] == b[row + std::size_t(x)] ? 1u : 0u;
            ++compared;
        }
    }
    // compared is at least 1 here because width and height are positive.
    return float(equal) / float(compared);
}

float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0) return 0.0f;
    const std::size_t n = std::size_t(width) * std::size_t(height);
    std::uint64_t equal = 0;
    for (std::size_t i = 0; i < n; ++i)
        equal += a[i] == b[i] ? 1u : 0u;
    return float(equal) / float(n);
}

void MP_MT_CalcFlipCongruence(const std::uint8_t* a, const std::uint8_t* b, int width, int height,
                              float* asIs, float* flipped)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0) return;
    // Each band adds its two counts once, at its end.
    std::atomic<std::uint64_t> same{0}, turned{0};
    // Always runs in group 0, whatever group the caller uses.
    MP_RunRowBands(0, height,
                   [&](int y0, int y1)
                   {
                       std::uint64_t s = 0, t = 0;
                       for (int y = y0; y < y1; ++y)
                       {
                           const std::uint8_t* pa = a + std::size_t(y) * std::size_t(width);
                           const std::uint8_t* pb = b + std::size_t(y) * std::size_t(width);
                           // pf is b's row mirrored vertically and read right to left, so pa[x] is
                           // compared with b at (width - 1 - x, height - 1 - y), the half-turn.
                           const std::uint8_t* pf = b + std::size_t(height - 1 - y) * std::size_t(width);
                           for (int x = 0; x < width; ++x)
                           {
                               s += pa[x] == pb[x] ? 1u : 0u;
                               t += pa[x] == pf[width - 1 - x] ? 1u : 0u;
                           }
                       }
                       same += s;
                       turned += t;
                   });
    const double n = double(width) * double(height);
    if (asIs != nullptr) *asIs = float(double(same.load()) / n);
    if (flipped != nullptr) *flipped = float(double(turned.load()) / n);
}

void MP_MT_CopyRGB48(int bands, int group, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination)
{
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0) return;
    const std::size_t rowSamples = std::size_t(width) * 3;
    // Rows in a band are contiguous, so each band copies them with a single memcpy.
    MP_RunRowBands(group, height, bands,
                   [&](int y0, int y1)
                   {
                       std::memcpy(destination + std::size_t(y0) * rowSamples,
                                   source + std::size_t(y0) * rowSamples,
                                   std::size_t(y1 - y0) * rowSamples * sizeof(std::uint16_t));
                   });
}

void MP_ShiftRGB48Rows(int dx, int dy, int width, int height, int firstRow, int endRow,
                       std::uint16_t* destination, const std::uint16_t* source)
{
    for (int y = firstRow; y < endRow; ++y)
    {
        // Clamping repeats the edge rows and columns: with dx = 2, the last two output columns
        // both take the source's last column.
        const int sy = std::clamp(y + dy, 0, height - 1);
        const std::uint16_t* in = source + std::size_t(sy) * std::size_t(width) * 3;
        std::uint16_t* out = destination + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x)
        {
            const std::uint16_t* p = in + std::size_t(std::clamp(x + dx, 0, width - 1)) * 3;
            out[x * 3] = p[0];
            out[x * 3 + 1] = p[1];
            out[x * 3 + 2] = p[2];
        }
    }
}

void MP_MT_ShiftRGB48(int group, int dx, int dy, int width, int height, std::uint16_t* destination,
                      const std::uint16_t* source)
{
    // source and destination must be separate buffers, because a band reads rows y + dy that
    // another band may be writing.
    MP_RunRowBands(group, height,
                   [&](int y0, int y1)
                   { MP_ShiftRGB48Rows(dx, dy, width, height, y0, y1, destination, source); });
}
