#include "engine/denoise/MP_NoiseEstimation.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Math.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_BandSums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <numbers>
#include <vector>

namespace
{

// Whole-image measures keep one partial sum per band on the stack.
constexpr int kMaxSlots = 32;

const float kSqrtHalfPi = std::sqrt(std::numbers::pi_v<float> / 2.0f);
constexpr float kThird = 0.33333f;

// The cell classes of NoiseGridkspread: class k needs 1024 k <= mean < 65536 - 1024 k
// and 0 < range < kRangeLimit[k].
constexpr int kCategories = 7;
constexpr int kRangeLimit[kCategories + 1] = {0, 6400, 13568, 21504, 29952, 39168, 49152, 59392};

// A rectangle of the display counts as measured from this blurred mask value on.
constexpr int kMaskInside = 0x3000;
constexpr int kMaskValue = 0x7FFF;
constexpr std::uint16_t kOutlineGrey = 0xD1EB;

// What the band and rectangle tasks read: a record on the stack of the call that starts them.
struct NoiseJob
{
    const std::uint16_t* image = nullptr;
    int w = 0;
    int h = 0;
    int step = 1;
    int size = 3;                  // mask size of MP_EstimateDeNoiseKernelSize
    MP_NoiseRect* rects = nullptr; // the entries the rectangle tasks measure
};

bool printTiming()
{
    return MP_UI_GetTimingOutput() != 0 && MP_UI_GetSliderPressed() != 1;
}

inline int channelSum(const std::uint16_t* p)
{
    return p[0] + p[1] + p[2];
}

// Number of samples x0, x0 + step, ... below x1.
int sampleCount(int x0, int x1, int step)
{
    return x1 > x0 ? (x1 - x0 + step - 1) / step : 0;
}

// Pixel bounds of a measurement: the samples x0, x0 + step, ... < x1 of the rows
// y0, y0 + step, ... < y1. Callers keep 1 <= x0, x1 <= w - 1, 1 <= y0 and y1 <= h - 1.
struct Bounds
{
    int x0, x1, y0, y1;
};

// The absolute 3x3 response (1 -2 1 / -2 4 -2 / 1 -2 1 on the channel sums) at (x, y).
int response3(const std::uint16_t* image, std::ptrdiff_t stride, int x, int y)
{
    const std::uint16_t* centre = image + y * stride + std::ptrdiff_t(x) * 3;
    int v[3];
    for (int i = 0; i < 3; ++i)
    {
        const std::uint16_t* p = centre + 3 * (i - 1);
        v[i] = channelSum(p - stride) - 2 * channelSum(p) + channelSum(p + stride);
    }
    return std::abs(v[0] - 2 * v[1] + v[2]);
}

// The responses of one measurement row by row. The mask is separable: each image
// row's channel sums are formed once and kept for the next rows (three slots, by
// row mod 3); a row's responses are then the horizontal second difference of the
// vertical one.
class RowScan
{
public:
    // Work ints one scan needs.
    static std::size_t workSize(const Bounds& b, int step)
    {
        return 5 * std::size_t(columns(sampleCount(b.x0, b.x1, step), step));
    }

    RowScan(const std::uint16_t* image, int w, const Bounds& b, int step, int* work)
        : count(sampleCount(b.x0, b.x1, step)), rows(sampleCount(b.y0, b.y1, step)), m_image(image),
          m_stride(std::ptrdiff_t(w) * 3), m_first(b.x0 - 1), m_step(step), m_y0(b.y0)
    {
        m_columns = columns(count, step);
        for (int i = 0; i < 3; ++i)
            m_sums[i] = work + std::ptrdiff_t(i) * m_columns;
        m_vertical = work + 3 * std::ptrdiff_t(m_columns);
        responses = m_vertical + m_columns;
    }

    // Fills `responses` with the count responses of row t (t < rows).
    void scanRow(int t)
    {
        const int y = m_y0 + t * m_step;
        const int* up = channelSums(y - 1);
        const int* mid = channelSums(y);
        const int* down = channelSums(y + 1);
        for (int p = 0; p < m_columns; ++p)
            m_vertical[p] = up[p] + down[p] - 2 * mid[p];
        const int* v = m_vertical;
        if (m_step == 1)
            for (int k = 0; k < count; ++k)
                responses[k] = std::abs(v[k] - 2 * v[k + 1] + v[k + 2]);
        else
            for (int k = 0; k < count; ++k)
                responses[k] = std::abs(v[k * m_step] - 2 * v[k * m_step + 1] + v[k * m_step + 2]);
    }

    const int count; // samples per row
    const int rows;
    int* responses = nullptr;

private:
    static int columns(int count, int step) { return count > 0 ? (count - 1) * step + 3 : 0; }

    const int* channelSums(int y)
    {
        const int slot = y % 3;
        int* sums = m_sums[slot];
        if (m_sumRow[slot] != y)
        {
            const std::uint16_t* p = m_image + y * m_stride + std::ptrdiff_t(m_first) * 3;
            for (int i = 0; i < m_columns; ++i, p += 3)
                sums[i] = channelSum(p);
            m_sumRow[slot] = y;
        }
        return sums;
    }

    const std::uint16_t* m_image;
    std::ptrdiff_t m_stride;
    int m_first;
    int m_step;
    int m_y0;
    int m_columns = 0;
    int* m_sums[3] = {};
    int m_sumRow[3] = {-1, -1, -1};
    int* m_vertical = nullptr;
};

// Adds a row of up to K measurements side by side. Each measurement keeps its own
// accumulator and its own scan order; interleaving independent sums only lets them
// overlap in time.
template <int K> void addInterleaved(float* sums, int* const* rows, int count)
{
    float s[K];
    for (int i = 0; i < K; ++i)
        s[i] = sums[i];
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < K; ++i)
            s[i] += static_cast<float>(rows[i][k]);
    for (int i = 0; i < K; ++i)
        sums[i] = s[i];
}

constexpr int kGroup = 4;

// Sums of the absolute 3x3 responses of up to kGroup measurements, each added into
// its own float in scan order.
void sumResponses(const std::uint16_t* image, int w, int step, const Bounds* bounds, int n, float* sums)
{
    std::size_t work = 0;
    for (int i = 0; i < n; ++i)
        work += RowScan::workSize(bounds[i], step);
    auto* block = static_cast<int*>(MP_Alloc(std::uint64_t(work) * sizeof(int)));
    if (block == nullptr)
    {
        // No work memory: the same sums, one response at a time.
        const std::ptrdiff_t stride = std::ptrdiff_t(w) * 3;
        for (int i = 0; i < n; ++i)
        {
            float sum = 0.0f;
            for (int y = bounds[i].y0; y < bounds[i].y1; y += step)
                for (int x = bounds[i].x0; x < bounds[i].x1; x += step)
                    sum += static_cast<float>(response3(image, stride, x, y));
            sums[i] = sum;
        }
        return;
    }
    // Construct the scans in place (RowScan has const members and no default constructor).
    alignas(RowScan) unsigned char storage[kGroup * sizeof(RowScan)];
    auto* scans = reinterpret_cast<RowScan*>(storage);
    int maxRows = 0;
    int* next = block;
    for (int i = 0; i < n; ++i)
    {
        new (&scans[i]) RowScan(image, w, bounds[i], step, next);
        next += RowScan::workSize(bounds[i], step);
        sums[i] = 0.0f;
        maxRows = std::max(maxRows, scans[i].rows);
    }
    for (int t = 0; t < maxRows; ++t)
    {
        int* active[kGroup];
        int index[kGroup];
        float partial[kGroup];
        int common = std::numeric_limits<int>::max();
        int m = 0;
        for (int i = 0; i < n; ++i)
        {
            RowScan& scan = scans[i];
            if (t >= scan.rows || scan.count == 0) continue;
            scan.scanRow(t);
            active[m] = scan.responses;
            index[m] = i;
            partial[m] = sums[i];
            common = std::min(common, scan.count);
            ++m;
        }
        switch (m)
        {
        case 0:
            continue;
        case 1:
            addInterleaved<1>(partial, active, common);
            break;
        case 2:
            addInterleaved<2>(partial, active, common);
            break;
        case 3:
            addInterleaved<3>(partial, active, common);
            break;
        default:
            addInterleaved<4>(partial, active, common);
            break;
        }
        // The rest of the wider rows, each in its own order.
        for (int a = 0; a < m; ++a)
        {
            float sum = partial[a];
            for (int k = common; k < scans[index[a]].count; ++k)
                sum += static_cast<float>(active[a][k]);
            sums[index[a]] = sum;
        }
    }
    MP_Free(block);
}

float sumResponses3(const std::uint16_t* image, int w, int x0, int x1, int y0, int y1, int step)
{
    const Bounds b{x0, x1, y0, y1};
    float sum = 0.0f;
    sumResponses(image, w, step, &b, 1, &sum);
    return sum;
}

// The larger masks: coefficient by Manhattan distance from the centre.
constexpr int kMask5[] = {8, -4, 2, -1};
constexpr int kMask7[] = {12, -8, 4, -2, 1};

float sumResponsesLarge(const std::uint16_t* image, int w, int radius, int x0, int x1, int y0, int y1,
                        int step)
{
    const int* coefficients = radius == 2 ? kMask5 : kMask7;
    const int distances = radius == 2 ? 4 : 5;
    const std::ptrdiff_t stride = std::ptrdiff_t(w) * 3;
    float sum = 0.0f;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step)
        {
            int response = 0;
            for (int dy = -radius; dy <= radius; ++dy)
            {
                const std::uint16_t* row = image + (y + dy) * stride;
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    const int d = std::abs(dx) + std::abs(dy);
                    if (d < distances)
                        response += coefficients[d] * channelSum(row + std::ptrdiff_t(x + dx) * 3);
                }
            }
            sum += static_cast<float>(std::abs(response));
        }
    return sum;
}

// sigma from the response sum and the sample count (positive).
float noiseSigma(float responses, std::int64_t count)
{
    return kSqrtHalfPi * responses * kThird * MP_INV_65535_F / static_cast<float>(6 * count);
}

// The noise level 10 x sigma with the count columns x rows; 0 when the count has a
// factor that is not positive, that is when nothing was measurable.
float noiseLevel(float responses, int columns, int rows)
{
    if (columns <= 0 || rows <= 0) return 0.0f;
    return 10.0f * noiseSigma(responses, std::int64_t(columns) * rows);
}

int wholeImageBands(bool capped)
{
    const int n = std::max(MP_thread_count * MP_jobs_per_thread, 1);
    return capped ? std::min(n, kMaxSlots) : n;
}

void deNoiseBand(const MP_MT_BandArgs& a)
{
    const NoiseJob& job = *static_cast<const NoiseJob*>(a.job);
    *a.f0 =
        sumResponses3(job.image, job.w, 1, job.w - 1, std::max(a.y0, 1), std::min(a.y1, job.h - 1), job.step);
}

void deNoiseKernelSizeBand(const MP_MT_BandArgs& a)
{
    const NoiseJob& job = *static_cast<const NoiseJob*>(a.job);
    const int y0 = std::max(a.y0, 3);
    const int y1 = std::min(a.y1, job.h - 3);
    switch (job.size)
    {
    case 5:
        *a.f0 = sumResponsesLarge(job.image, job.w, 2, 2, job.w - 2, y0, y1, job.step) * 0.6f;
        break;
    case 7:
        *a.f0 = sumResponsesLarge(job.image, job.w, 3, 3, job.w - 3, y0, y1, job.step) * 0.32f;
        break;
    default:
        *a.f0 = sumResponses3(job.image, job.w, 1, job.w - 1, y0, y1, job.step);
        break;
    }
}

// The clamped pixel rectangle of an entry on a w x h image.
Bounds entryBounds(const MP_NoiseRect& r, int w, int h)
{
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    return Bounds{std::max(static_cast<int>(r.x0 * fw), 1), std::min(static_cast<int>(r.x1 * fw), w - 1),
                  std::max(static_cast<int>(r.y0 * fh), 1), std::min(static_cast<int>(r.y1 * fh), h - 1)};
}

// The entries y0..y1 (a run of the job's rectangles): each entry's noise from its own
// rectangle, measured kGroup rectangles at a time.
void rectanglesTask(const MP_MT_BandArgs& a)
{
    const NoiseJob& job = *static_cast<const NoiseJob*>(a.job);
    int entries[kGroup];
    Bounds bounds[kGroup];
    int n = 0;
    auto flush = [&]
    {
        float sums[kGroup];
        sumResponses(job.image, job.w, job.step, bounds, n, sums);
        for (int i = 0; i < n; ++i)
            job.rects[entries[i]].noise =
                noiseLevel(sums[i], (bounds[i].x1 - bounds[i].x0 - 2) / job.step - 2,
                           (bounds[i].y1 - bounds[i].y0 - 2) / job.step - 2);
        n = 0;
    };
    for (int i = a.y0; i < a.y1; ++i)
    {
        if (job.rects[i].category <= 0) continue;
        entries[n] = i;
        bounds[n] = entryBounds(job.rects[i], job.w, job.h);
        if (++n == kGroup) flush();
    }
    if (n > 0) flush();
}

// Measures every rectangle on a w x h image. The entries are cut into blocks that
// all threads take one after another (each entry's value is its own, however the
// entries are grouped): far fewer hand-overs than one task per entry, and no thread
// waits for another's longer run.
void measureRectangles(int w, int h, const std::uint16_t* image, int step, MP_NoiseRects& rects)
{
    NoiseJob job{image, w, h, std::max(step, 1), 3, rects.entries.data()};
    MP_runClaimedBands(rectanglesTask, &job, rects.count(), MP_thread_count, kGroup);
}

// Mean of the entries' noise weighted by e^(scale x (7 - category)); 0 without weight.
float weightedNoise(const MP_NoiseRects& rects, float scale)
{
    float weighted = 0.0f;
    float weights = 0.0f;
    for (const MP_NoiseRect& r : rects.entries)
    {
        if (r.category <= 0) continue;
        const float weight = std::exp(scale * static_cast<float>(kCategories - r.category));
        weighted += weight * r.noise;
        weights += weight;
    }
    return weights > 0.0f ? weighted / weights : 0.0f;
}

// A side of the copy at a third of the size.
int thirdSize(int side)
{
    return static_cast<int>(static_cast<float>(side) * 0.333f);
}

// Whether MP_EstimateDeNoiseAll also measures the rectangles on that copy.
bool measuresThird(int w, int h)
{
    return w >= 1050 && h >= 1051;
}

// The pixels a measurement of these bounds reads (step 1): the 3x3 responses reach
// one pixel beyond them. Empty when nothing is measured there.
MP_PixelBox readBox(const Bounds& b)
{
    if (sampleCount(b.x0, b.x1, 1) == 0 || sampleCount(b.y0, b.y1, 1) == 0) return MP_PixelBox{0, 0, 0, 0};
    return MP_PixelBox{b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
}

// A copy of the image at a third of its size (the same truncation everywhere).
struct ThirdCopy
{
    int w = 0;
    int h = 0;
    std::uint16_t* pixels = nullptr;

    ThirdCopy(int width, int height, const std::uint16_t* image) : w(thirdSize(width)), h(thirdSize(height))
    {
        pixels = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(w) * std::uint64_t(h) * 6));
        if (pixels == nullptr) return;
        const float fw = static_cast<float>(width);
        const float fh = static_cast<float>(height);
        if (MP_MT_ResampleRGB16Rect(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w), fw,
                                    fh, 0.0f, 0.0f, fw, fh, image, pixels) != MP_SUCCESS)
        {
            // Without the reduced copy the estimate has no pixels, as when the block is refused.
            MP_Free(pixels);
            pixels = nullptr;
        }
    }
    ~ThirdCopy() { MP_Free(pixels); }
    ThirdCopy(const ThirdCopy&) = delete;
    ThirdCopy& operator=(const ThirdCopy&) = delete;
};

void gammaBand(const MP_MT_BandArgs& a)
{
    const NoiseJob& job = *static_cast<const NoiseJob*>(a.job);
    float sum = 0.0f;
    for (int y = a.y0; y < a.y1; y += 2)
    {
        const std::uint16_t* row = job.image + std::ptrdiff_t(y) * job.w * 3;
        for (int x = 0; x < job.w; x += 2)
            sum += static_cast<float>(channelSum(row + std::ptrdiff_t(x) * 3));
    }
    *a.f0 = sum;
}

// Colour-balance sums of the luminance weights: r c, g c, b c and c, with c the
// weight of a pixel (0 for black and white, 1.5 in the middle).
struct BalanceSums
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

BalanceSums balanceSums(const std::uint16_t* image, int w, int y0, int y1, int every)
{
    BalanceSums s;
    for (int y = y0; y < y1; y += every)
    {
        const std::uint16_t* row = image + std::ptrdiff_t(y) * w * 3;
        for (int x = 0; x < w; x += every)
        {
            const std::uint16_t* p = row + std::ptrdiff_t(x) * 3;
            const float r = static_cast<float>(p[0]) * MP_INV_65535_F;
            const float g = static_cast<float>(p[1]) * MP_INV_65535_F;
            const float b = static_cast<float>(p[2]) * MP_INV_65535_F;
            const float c = 1.5f - std::fabs(r + g + b - 1.5f);
            s.r += r * c;
            s.g += g * c;
            s.b += b * c;
            s.c += c;
        }
    }
    return s;
}

void balanceBand(const MP_MT_BandArgs& a)
{
    const NoiseJob& job = *static_cast<const NoiseJob*>(a.job);
    const BalanceSums s = balanceSums(job.image, job.w, a.y0, a.y1, 2);
    a.f0[0] = s.r;
    a.f0[1] = s.g;
    a.f0[2] = s.b;
    a.f0[3] = s.c;
}

// The grid of NoiseGridkspread: cells of c x c pixels centred in the image, the
// last row and column left out where they would not fit.
struct CellStats
{
    int mean;  // mean channel sum / 3, truncated to a multiple of 256
    int range; // largest minus smallest channel sum / 3
};

struct CellGrid
{
    CellGrid(int width, int height, const std::uint16_t* pixels)
        : image(pixels), stride(std::ptrdiff_t(width) * 3), c(std::max(std::max(width, height) / 50, 20)),
          half(c / 2), mx((width % c) / 2), my((height % c) / 2), r(std::max(half - 1, 0)),
          columns(centres(mx + half, width + mx - half, c)), rows(centres(my + half, height + my - half, c))
    {
    }

    int centreX(int i) const { return mx + half + i * c; }
    int centreY(int j) const { return my + half + j * c; }

    // Mean, smallest and largest channel sum of the cell's (2r + 1)^2 square in one visit.
    CellStats stats(int i, int j) const
    {
        const int xc = centreX(i);
        const int yc = centreY(j);
        const int side = 2 * r + 1;
        std::int64_t shifted = 0;
        int lo = 3 * 65535;
        int hi = 0;
        for (int y = yc - r; y <= yc + r; ++y)
        {
            const std::uint16_t* p = image + y * stride + std::ptrdiff_t(xc - r) * 3;
            for (int k = 0; k < side; ++k, p += 3)
            {
                const int s = channelSum(p);
                shifted += s >> 8;
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
        }
        // s / 3 is monotonic in s: the extremes of the thirds are the thirds of the extremes.
        return CellStats{static_cast<int>(shifted / 3 / (std::int64_t(side) * side)) << 8, hi / 3 - lo / 3};
    }

    const std::uint16_t* image;
    std::ptrdiff_t stride;
    int c, half, mx, my, r;
    int columns, rows;

private:
    // Count of first, first + c, ... below limit.
    static int centres(int first, int limit, int c)
    {
        return limit > first ? (limit - first + c - 1) / c : 0;
    }
};

// The first category whose brightness and range conditions the cell meets, 0 for none.
int cellCategory(const CellStats& cell)
{
    for (int k = 1; k <= kCategories; ++k)
    {
        if (cell.mean < 1024 * k || cell.mean >= 65536 - 1024 * k) continue;
        if (cell.range <= 0 || cell.range >= kRangeLimit[k]) continue;
        return k;
    }
    return 0;
}

struct GridJob
{
    const CellGrid* grid = nullptr;
    CellStats* stats = nullptr;
};

// The statistics of the cells y0..y1 in scan order. The threads share out the cells,
// not their rows: a grid has few rows (about 37 of 50 cells on a 4:3 picture), and whole
// rows would leave some threads a row more than others.
void gridCellsTask(const MP_MT_BandArgs& a)
{
    const GridJob& job = *static_cast<const GridJob*>(a.job);
    const CellGrid& grid = *job.grid;
    for (int n = a.y0; n < a.y1; ++n)
        job.stats[n] = grid.stats(n % grid.columns, n / grid.columns);
}

// Rectangle display, pass 1: everything outside the measured areas turns into a
// flat grey.
struct DisplayJob
{
    std::uint16_t* image = nullptr;
    const std::int16_t* mask = nullptr;
    int w = 0;
    int h = 0;
    int r = 1; // half width of the outline
};

void greyBand(const MP_MT_BandArgs& a)
{
    const DisplayJob& job = *static_cast<const DisplayJob*>(a.job);
    for (int y = a.y0; y < a.y1; ++y)
    {
        std::uint16_t* row = job.image + std::ptrdiff_t(y) * job.w * 3;
        const std::int16_t* mask = job.mask + std::ptrdiff_t(y) * job.w;
        for (int x = 0; x < job.w; ++x)
        {
            if (mask[x] >= kMaskInside) continue;
            std::uint16_t* p = row + std::ptrdiff_t(x) * 3;
            const int g = (p[0] + 2 * p[1] + p[2]) >> 2;
            const auto v = static_cast<std::uint16_t>(((g - 0x7FFF) >> 2) + 0x7FFF);
            p[0] = p[1] = p[2] = v;
        }
    }
}

// Pass 2: a square of half width r around every pixel on the edge of the blurred
// rectangles. Each band paints only its own rows; it looks for edge pixels r rows
// beyond them, so squares crossing the band border come out as if painted whole.
void outlineBand(const MP_MT_BandArgs& a)
{
    const DisplayJob& job = *static_cast<const DisplayJob*>(a.job);
    const int w = job.w;
    const int r = job.r;
    auto inside = [&](int x, int y) { return job.mask[std::ptrdiff_t(y) * w + x] >= kMaskInside ? 1 : 0; };
    const int cy0 = std::max(a.y0 - r, 1);
    const int cy1 = std::min(a.y1 - 1 + r, job.h - 2);
    for (int cy = cy0; cy <= cy1; ++cy)
    {
        const int py0 = std::max(cy - r, a.y0);
        const int py1 = std::min(cy + r, a.y1 - 1);
        for (int cx = 1; cx <= w - 2; ++cx)
        {
            const int count = inside(cx, cy) + inside(cx - 1, cy) + inside(cx + 1, cy) + inside(cx, cy - 1) +
                              inside(cx, cy + 1);
            if (count == 0 || count == 5) continue;
            const int px0 = std::max(cx - r, 0);
            const int px1 = std::min(cx + r, w - 1);
            for (int y = py0; y <= py1; ++y)
            {
                std::uint16_t* p = job.image + (std::ptrdiff_t(y) * w + px0) * 3;
                std::fill(p, p + std::ptrdiff_t(px1 - px0 + 1) * 3, kOutlineGrey);
            }
        }
    }
}

} // namespace

float MP_EstimateDeNoise(int w, int h, const std::uint16_t* image, int step)
{
    const double start = MP_TimerStart();
    step = std::max(step, 1);
    float level = 0.0f;
    if (image != nullptr && w > 0 && h > 0)
    {
        NoiseJob job{image, w, h, step, 3};
        std::array<float, kMaxSlots> slots{};
        const int bands = wholeImageBands(true);
        MP_RunBandSums(deNoiseBand, &job, h, bands, slots.data(), 1);
        level = noiseLevel(MP_AddSlots(slots.data(), bands), (w - 2) / step - 2, (h - 2) / step - 2);
    }
    if (printTiming())
        std::printf("%11.4f ms Estimate DeNoise - %f\n", MP_TimerElapsedMs(start), double(level / 10.0f));
    return level;
}

float MP_EstimateDeNoiseKernelSize(int w, int h, const std::uint16_t* image, int step, int size)
{
    const double start = MP_TimerStart();
    step = std::max(step, 1);
    if (size != 5 && size != 7) size = 3;
    float level = 0.0f;
    if (image != nullptr && w > 0 && h > 0)
    {
        NoiseJob job{image, w, h, step, size};
        // One slot per band, however many threads the machine has.
        const int bands = wholeImageBands(false);
        std::vector<float> slots(static_cast<std::size_t>(bands), 0.0f);
        MP_RunBandSums(deNoiseKernelSizeBand, &job, h, bands, slots.data(), 1);
        level = noiseLevel(MP_AddSlots(slots.data(), bands), (w - 6) / step - 2, (h - 6) / step - 2);
    }
    if (MP_UI_GetSliderPressed() != 1)
        std::printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\n", MP_TimerElapsedMs(start), size, size,
                    double(level * 50.0f));
    return level;
}

MP_NoiseRects NoiseGridkspread(int w, int h, const std::uint16_t* image)
{
    MP_NoiseRects rects;
    if (image == nullptr || w <= 0 || h <= 0) return rects;
    const double start = MP_TimerStart();
    const CellGrid grid(w, h, image);
    const int c = grid.c;
    const float invW = 1.0f / static_cast<float>(w);
    const float invH = 1.0f / static_cast<float>(h);

    // The cells' statistics in blocks of cells on all threads; entered in scan order.
    const std::uint64_t cells = std::uint64_t(grid.columns) * std::uint64_t(grid.rows);
    auto* stats = static_cast<CellStats*>(MP_Alloc(cells * sizeof(CellStats)));
    if (stats != nullptr)
    {
        GridJob gridJob{&grid, stats};
        MP_runClaimedBands(gridCellsTask, &gridJob, static_cast<int>(cells), MP_thread_count, 1);
    }
    std::vector<MP_NoiseRect>& entries = rects.entries;
    entries.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(cells, MP_NOISE_RECT_MAX)));
    for (int j = 0; j < grid.rows && rects.count() < MP_NOISE_RECT_MAX; ++j)
    {
        for (int i = 0; i < grid.columns && rects.count() < MP_NOISE_RECT_MAX; ++i)
        {
            const CellStats cell =
                stats != nullptr ? stats[std::ptrdiff_t(j) * grid.columns + i] : grid.stats(i, j);
            const int k = cellCategory(cell);
            if (k == 0) continue;
            const int xc = grid.centreX(i);
            const int yc = grid.centreY(j);
            entries.push_back(MP_NoiseRect{
                k, static_cast<float>(xc - grid.half) * invW, static_cast<float>(xc + grid.half) * invW,
                static_cast<float>(yc - grid.half) * invH, static_cast<float>(yc + grid.half) * invH, 0.0f});
        }
    }
    MP_Free(stats);
    if (entries.empty())
    {
        // Nothing flat enough: measure the centre square.
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        entries.push_back(MP_NoiseRect{1, static_cast<float>(w / 2 - c) / fw,
                                       static_cast<float>(w / 2 + c) / fw, static_cast<float>(h / 2 - c) / fh,
                                       static_cast<float>(h / 2 + c) / fh, 0.0f});
    }
    const int count = rects.count();

    int minimum = kCategories;
    for (const MP_NoiseRect& r : entries)
        minimum = std::min(minimum, r.category);
    rects.minCategory = minimum;

    // Widen the shown categories until more than 15 rectangles are shown.
    int spread = 0;
    for (;;)
    {
        int shown = 0;
        for (const MP_NoiseRect& r : entries)
            if (r.category >= minimum && r.category <= minimum + spread) ++shown;
        std::printf("NoiseGridkspread: %d - Count: %d\n", spread, shown);
        if (shown > 15) break;
        ++spread;
        if (spread > 7 || shown == count) break;
    }
    rects.categorySpread = spread;

    std::printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\n",
                MP_TimerElapsedMs(start), c, c, count, minimum);
    return rects;
}

float MP_EstimateDeNoiseAll(int w, int h, const std::uint16_t* image, int step, MP_NoiseRects& rects)
{
    const double start = MP_TimerStart();
    float t = 0.0f;
    if (image != nullptr && w > 0 && h > 0)
    {
        if (!rects.empty())
        {
            measureRectangles(w, h, image, step, rects);
            t = weightedNoise(rects, 1.0f);
            std::printf("Estimate DeNoise (100%%) - %f\n", double(t * 50.0f));
            if (measuresThird(w, h))
            {
                // A third of the size shows coarser noise; it may raise the estimate.
                const ThirdCopy third(w, h, image);
                if (third.pixels != nullptr)
                {
                    measureRectangles(third.w, third.h, third.pixels, step, rects);
                    const float j = weightedNoise(rects, 1.25f);
                    std::printf("Estimate DeNoise ( 33%%) - %f\n", double(j * 50.0f));
                    if (j > 2.0f * t)
                    {
                        std::printf("Adapting Noise value from %f to ", double(t * 50.0f));
                        t = t + (j - 2.0f * t) * 0.333f;
                        std::printf("%f\n", double(t * 50.0f));
                    }
                }
            }
        }
        else
        {
            t = MP_EstimateDeNoiseKernelSize(w, h, image, step, 3);
            const ThirdCopy third(w, h, image);
            if (third.pixels != nullptr)
            {
                const float e = MP_EstimateDeNoiseKernelSize(third.w, third.h, third.pixels, step, 3);
                if (t < e) t = (t + e) / 2.0f;
            }
        }
    }
    // Smaller images than 1050 x 1050 are scaled down by the root of their share of that area.
    const float area = std::clamp(static_cast<float>(std::int64_t(w) * h) / (1050.0f * 1050.0f), 0.0f, 1.0f);
    const float v = std::clamp(std::sqrt(area) * t * 0.5f, 0.0f, 1.999f);
    std::printf("%11.4f ms Estimate DeNoise (All) - %f\n", MP_TimerElapsedMs(start), double(v * 100.0f));
    return v;
}

std::vector<MP_PixelBox> MP_NoiseMeasurementBoxes(int w, int h, const MP_NoiseRects& rects)
{
    std::vector<MP_PixelBox> boxes;
    if (w <= 0 || h <= 0) return boxes;
    if (rects.empty())
    {
        boxes.push_back(MP_PixelBox{0, 0, w, h});
        return boxes;
    }
    const bool third = measuresThird(w, h);
    const int tw = thirdSize(w);
    const int th = thirdSize(h);
    for (const MP_NoiseRect& r : rects.entries)
    {
        if (r.category <= 0) continue;
        const MP_PixelBox full = readBox(entryBounds(r, w, h));
        if (full.x1 > full.x0) boxes.push_back(full);
        if (!third) continue;
        const MP_PixelBox small = readBox(entryBounds(r, tw, th));
        if (small.x1 <= small.x0) continue;
        int source[4];
        MP_ResampleRGB16SourceBox(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(w),
                                  static_cast<float>(h), {small.x0, small.y0, small.x1, small.y1}, source);
        if (source[2] > source[0] && source[3] > source[1])
            boxes.push_back(MP_PixelBox{source[0], source[1], source[2], source[3]});
    }
    return boxes;
}

void MP_UI_ShowDeNoiseRectangles(int w, int h, std::uint16_t* image, const MP_NoiseRects& rects)
{
    const double start = MP_TimerStart();
    auto* mask = image != nullptr && w > 0 && h > 0
                     ? static_cast<std::int16_t*>(MP_Alloc(std::uint64_t(w) * std::uint64_t(h) * 2))
                     : nullptr;
    if (mask != nullptr)
    {
        std::fill(mask, mask + std::ptrdiff_t(w) * h, std::int16_t(0));
        const int last = rects.minCategory + rects.categorySpread;
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        for (const MP_NoiseRect& r : rects.entries)
        {
            if (r.category < rects.minCategory || r.category > last) continue;
            const int x0 = std::clamp(static_cast<int>(r.x0 * fw), 0, w - 1);
            const int x1 = std::clamp(static_cast<int>(r.x1 * fw), 0, w - 1);
            const int y0 = std::clamp(static_cast<int>(r.y0 * fh), 0, h - 1);
            const int y1 = std::clamp(static_cast<int>(r.y1 * fh), 0, h - 1);
            for (int y = y0; y <= y1 && x0 <= x1; ++y)
                std::fill(mask + std::ptrdiff_t(y) * w + x0, mask + std::ptrdiff_t(y) * w + x1 + 1,
                          std::int16_t(kMaskValue));
        }
        // Images under 50 pixels get no blur: their kernel size and pass count are 0.
        const int q = std::max(w, h) / 50;
        const int passes = std::min(q, 2);
        // A blur that cannot be had writes nothing: the rectangles then show with hard edges.
        if (passes > 0) static_cast<void>(MP_MT_BlurShortBufferKernelSize(q, passes, w, h, mask, mask, 0, 2));

        DisplayJob display{image, mask, w, h, std::max(w, h) / 2000 + 1};
        MP_MT_BandArgs args;
        args.job = &display;
        MP_MT_RunSinglePass(greyBand, args, h);
        MP_MT_RunSinglePass(outlineBand, args, h);
        MP_Free(mask);
    }
    std::printf("%11.4f ms MP_UI_ShowDeNoiseRectangles\n", MP_TimerElapsedMs(start));
}

float MP_EstimateGamma(int w, int h, const std::uint16_t* image)
{
    const double start = MP_TimerStart();
    float mean = 0.0f;
    const std::int64_t samples = std::int64_t(w / 2) * h / 2;
    if (image != nullptr && w > 0 && h > 0 && samples > 0)
    {
        NoiseJob job{image, w, h, 2, 3};
        std::array<float, kMaxSlots> slots{};
        const int bands = wholeImageBands(true);
        MP_RunBandSums(gammaBand, &job, h, bands, slots.data(), 1);
        mean = MP_AddSlots(slots.data(), bands) * kThird * MP_INV_65535_F / static_cast<float>(samples);
    }
    if (printTiming()) std::printf("%11.4f ms Estimate Gamma - %f\n", MP_TimerElapsedMs(start), double(mean));
    return mean;
}

float MP_EstimateContrast(int w, int h, const std::uint16_t* image, float megapixels)
{
    const double start = MP_TimerStart();
    float sigma = 0.0f;
    // A limit that is not positive leaves nothing to measure (and would never be reached).
    if (image != nullptr && w > 0 && h > 0 && megapixels > 0.0f)
    {
        float ws = static_cast<float>(w);
        float hs = static_cast<float>(h);
        const float limit = megapixels * 1.0e6f;
        while (ws * hs > limit)
        {
            ws *= 0.95f;
            hs *= 0.95f;
        }
        const int sw = static_cast<int>(ws);
        const int sh = static_cast<int>(hs);
        if (sw - 4 > 0 && sh - 4 > 0)
        {
            auto* scaled =
                static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(sw) * std::uint64_t(sh) * 6));
            if (scaled == nullptr) return 0.01f;
            const float fw = static_cast<float>(w);
            const float fh = static_cast<float>(h);
            const float dw = static_cast<float>(sw);
            if (MP_MT_ResampleRGB16Rect(dw, static_cast<float>(sh), dw, fw, fh, 0.0f, 0.0f, fw, fh, image,
                                        scaled) != MP_SUCCESS)
                return 0.01f;
            const float responses = sumResponses3(scaled, sw, 1, sw - 1, 1, sh - 1, 1);
            sigma = noiseSigma(responses, std::int64_t(sw - 4) * (sh - 4));
        }
    }
    if (printTiming())
        std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\n", MP_TimerElapsedMs(start),
                    double(megapixels), double(sigma));
    return sigma;
}

void MP_EstimateLuminanceWeights(const std::uint16_t* image, int w, int h, int multithreaded)
{
    if (image == nullptr)
    {
        MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
        return;
    }
    BalanceSums sums;
    if (w > 0 && h > 0)
    {
        if (multithreaded != 0)
        {
            NoiseJob job{image, w, h, 2, 3};
            std::array<float, 4 * kMaxSlots> slots{};
            const int bands = wholeImageBands(true);
            MP_RunBandSums(balanceBand, &job, h, bands, slots.data(), 4);
            for (int i = 0; i < bands; ++i)
            {
                sums.r += slots[4 * i];
                sums.g += slots[4 * i + 1];
                sums.b += slots[4 * i + 2];
                sums.c += slots[4 * i + 3];
            }
        }
        else
        {
            sums = balanceSums(image, w, 0, h, 4);
        }
    }
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    if (sums.c > 0.0f)
    {
        r = sums.r / sums.c;
        g = sums.g / sums.c;
        b = sums.b / sums.c;
    }
    auto normalise = [&]
    {
        const float s = std::max(r + g + b, 0.001f);
        const float inv = 1.0f / s;
        r *= inv;
        g *= inv;
        b *= inv;
    };
    normalise();
    // Each pass widens the differences between the channels a little.
    for (int pass = 0; pass < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++pass)
    {
        r = std::pow(r, 1.01f);
        g = std::pow(g, 1.01f);
        b = std::pow(b, 1.01f);
        normalise();
    }
    float s = r + g + b;
    if (s > 1.0f)
    {
        r /= s;
        g /= s;
        b /= s;
    }
    s = r + g + b;
    if (s <= 0.95f || s > 1.0f)
    {
        MP_luminance_weights[0] = MP_luminance_weights[1] = MP_luminance_weights[2] = 1.0f / 3.0f;
        return;
    }
    MP_luminance_weights[0] = r / s;
    MP_luminance_weights[1] = g / s;
    MP_luminance_weights[2] = b / s;
}
