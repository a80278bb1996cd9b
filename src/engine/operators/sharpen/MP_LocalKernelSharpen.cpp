// LocalKernelSharpen: a weight table of its own for every pixel and channel, from the
// similarity of the patch around each neighbour with the patch around the pixel, then the
// gain rule of the kernel sharpen frame. One radius, one pass, read from the saved source.
//
// The patch distances are exact integer sums of squared differences, gathered per offset
// with running column sums and row prefix sums, so a pixel costs one step per offset and
// channel whatever the patch size. Where the processor has AVX2, the weights and sums of
// eight columns whose patches are whole are taken together, with the same operations per
// column.
//
// Up to radius kLocalExactRadius every offset takes its own weight. Above it the offsets are
// cut into square blocks of about (2r + 1) / kLocalBlocksPerSide a side, and every offset of
// a block takes the weight of the block's middle offset: the patches are 2r + 1 wide, so a
// weight changes little between neighbouring offsets, and the block's samples are summed at
// once from a summed-area table. A pixel then costs about kLocalBlocksPerSide^2 steps per
// channel at any radius instead of (2r + 1)^2.

#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/sharpen/MP_KernelSharpenFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <immintrin.h>

namespace
{
using LocalKernelSharpenControls = MP_Controls::LocalKernelSharpen;
constexpr int kLocalKernelSharpenGeometryRow = LocalKernelSharpenControls::geometry.row;
constexpr int kSlices = 20;
// The largest radius whose offsets each take their own weight, and the number of offset
// blocks per side above it.
constexpr int kLocalExactRadius = 5;
constexpr int kLocalBlocksPerSide = 5;

// The radius of the block: trunc(preview scale x radius slider x 49 + 1.05), kept in 0..R.
int localRadius(const MP_Params* params)
{
    const float r =
        params->previewscalingfactor * (MP_controlsOf(params)[LocalKernelSharpenControls::radius] * 49.0f) +
        1.0f + 0.05f;
    if (!(r >= 0.0f)) return 0;
    return r >= float(MP_SHARPEN_R) ? MP_SHARPEN_R : static_cast<int>(r);
}

// The number of offsets e in -p..p with both v + e and v + d + e inside 0..size-1.
inline int overlap(int v, int d, int p, int size)
{
    const int lo = std::max({v - p, 0, -d});
    const int hi = std::min({v + p, size - 1, size - 1 - d});
    return hi >= lo ? hi - lo + 1 : 0;
}

bool s_vectorPaths = true;  // MP_setLocalKernelSharpenVectors
bool s_offsetBlocks = true; // MP_setLocalKernelSharpenOffsetBlocks

// The side of the offset blocks for radius r: 1 (every offset its own) up to
// kLocalExactRadius, else the odd side nearest (2r + 1) / kLocalBlocksPerSide.
int localBlockSide(int r)
{
    if (!s_offsetBlocks || r <= kLocalExactRadius) return 1;
    const int side = (2 * r + 1 + kLocalBlocksPerSide / 2) / kLocalBlocksPerSide;
    return std::max(1, side | 1);
}

// One block of offsets: offsets [lo, hi] in each direction, weighed with the middle offset.
struct SLocalBlock
{
    int dy, dx;         // the middle offset
    int y0, y1, x0, x1; // its offsets, inclusive
};

// The blocks of side `side` over the offsets -r..r, an odd number per direction with the
// middle block around offset 0, the outer blocks cut at the radius.
std::vector<SLocalBlock> localBlocks(int r, int side)
{
    int m = (2 * r + side) / side;
    if ((m & 1) == 0) ++m;
    std::vector<std::pair<int, int>> spans;
    for (int j = -(m / 2); j <= m / 2; ++j)
    {
        const int lo = std::max(-r, j * side - side / 2), hi = std::min(r, j * side + side / 2);
        if (lo <= hi) spans.emplace_back(lo, hi);
    }
    std::vector<SLocalBlock> blocks;
    for (const auto& [ya, yb] : spans)
        for (const auto& [xa, xb] : spans)
        {
            // The middle offset of a cut block rounds towards offset 0.
            const auto middle = [](int a, int b) { return (a + b) / 2; };
            blocks.push_back({middle(ya, yb), middle(xa, xb), ya, yb, xa, xb});
        }
    return blocks;
}

constexpr double kSquareScale = 4294836225.0; // 65535^2

// One offset (dy, dx) of one channel: the saved copy's plane of that channel, its width and
// the patch half-size p.
struct SLocalOffset
{
    const std::uint16_t* plane;
    int width, dx, dy, p;
};

// The squared differences of row y under the offset, added to (sign 1) or taken from the
// column sums, where x + dx lies inside the picture. Compiled for the baseline and for AVX2.
__attribute__((target_clones("avx2", "default"))) void localAddRow(const SLocalOffset& o, std::int64_t* col,
                                                                   int y, int sign)
{
    const int x0 = std::max(0, -o.dx), x1 = std::min(o.width, o.width - o.dx);
    const std::uint16_t* a = o.plane + std::int64_t(y) * o.width;
    const std::uint16_t* b = o.plane + std::int64_t(y + o.dy) * o.width + o.dx;
    if (sign > 0)
        for (int x = x0; x < x1; ++x)
        {
            const std::int32_t d = std::int32_t(b[x]) - std::int32_t(a[x]);
            col[x] += std::int64_t(std::uint32_t(d) * std::uint32_t(d));
        }
    else
        for (int x = x0; x < x1; ++x)
        {
            const std::int32_t d = std::int32_t(b[x]) - std::int32_t(a[x]);
            col[x] -= std::int64_t(std::uint32_t(d) * std::uint32_t(d));
        }
}

// The weight 1 - sqrt(Q / 65535^2 / n) of the patch distance Q over n pairs.
inline float localWeight(std::int64_t Q, int n)
{
    return 1.0f - std::sqrt(static_cast<float>(double(Q) / kSquareScale / double(n)));
}

// Columns [xa, xb) of row y, all of whose patches are whole (n pairs each): S += w x sample
// and W += w, eight columns at a time, with the same operations per column as localWeight.
__attribute__((target("avx2"))) int localSumsAvx2(const std::int64_t* prefix, const std::uint16_t* samples,
                                                  float* S, float* W, int xa, int xb, int p, int n)
{
    const __m256i magic = _mm256_set1_epi64x(0x4330000000000000LL); // 2^52: Q < 2^52 always
    const __m256d bias = _mm256_set1_pd(4503599627370496.0);
    const __m256d scale = _mm256_set1_pd(kSquareScale), pairs = _mm256_set1_pd(double(n));
    const __m256 one = _mm256_set1_ps(1.0f);
    int x = xa;
    for (; x + 8 <= xb; x += 8)
    {
        __m128 f[2];
        for (int h = 0; h < 2; ++h)
        {
            const __m256i hi =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix + x + 4 * h + p + 1));
            const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix + x + 4 * h - p));
            const __m256d Q =
                _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(_mm256_sub_epi64(hi, lo), magic)), bias);
            f[h] = _mm256_cvtpd_ps(_mm256_div_pd(_mm256_div_pd(Q, scale), pairs));
        }
        const __m256 w = _mm256_sub_ps(one, _mm256_sqrt_ps(_mm256_set_m128(f[1], f[0])));
        const __m256 v = _mm256_cvtepi32_ps(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + x))));
        _mm256_storeu_ps(S + x, _mm256_add_ps(_mm256_loadu_ps(S + x), _mm256_mul_ps(w, v)));
        _mm256_storeu_ps(W + x, _mm256_add_ps(_mm256_loadu_ps(W + x), w));
    }
    return x;
}

struct SLocalPass
{
    int width = 0, height = 0, radius = 0, patch = 1;
    float strength = 0.0f, protection = 0.0f;
    const float* curve = nullptr;
    const std::uint16_t* saved = nullptr;
    const std::uint16_t* planes = nullptr; // the saved copy's channels, a plane each
    const std::uint16_t* detail = nullptr;
    std::uint16_t* destination = nullptr;
    const MP_Params* params = nullptr;
    float* sums = nullptr;           // per slice row and channel: S and W, a plane of columns each
    std::int64_t* columns = nullptr; // per band: width column sums and width + 1 prefix sums
    int sliceStart = 0;
    // Offset blocks above the exact radius, with a summed-area table per channel
    // ((width + 1) x (height + 1), modulo 2^32: a block's sum stays below it).
    const std::vector<SLocalBlock>* blocks = nullptr;
    const std::uint32_t* areas = nullptr;

    bool rowValid(int y, int dy) const { return y >= 0 && y < height && y + dy >= 0 && y + dy < height; }

    // The slice row's sums: k 0..2 S of channel k, 3..5 W of channel k - 3.
    float* sumRow(int y, int k) const { return sums + (std::int64_t(y - sliceStart) * 6 + k) * width; }

    // Rows [ya, yb) of the slice: every offset's weights and sums, then the gains.
    void rows(int ya, int yb, int band) const
    {
        if (yb <= ya) return;
        std::int64_t* col = columns + std::int64_t(band) * (2 * width + 1);
        std::int64_t* prefix = col + width;
        const int r = radius, p = patch;
        const bool avx2 = s_vectorPaths && MP_cpuHasAvx2();
        for (int c = 0; c < 3; ++c)
        {
            const std::uint16_t* plane = planes + std::int64_t(c) * width * height;
            if (blocks != nullptr)
            {
                for (const SLocalBlock& b : *blocks)
                    blockRows(ya, yb, c, b, col, prefix);
                continue;
            }
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                {
                    const SLocalOffset o{plane, width, dx, dy, p};
                    std::fill(col, col + width, 0);
                    for (int y = ya - p; y <= ya + p; ++y)
                        if (rowValid(y, dy)) localAddRow(o, col, y, 1);
                    for (int y = ya; y < yb; ++y)
                    {
                        if (y > ya)
                        {
                            if (rowValid(y + p, dy)) localAddRow(o, col, y + p, 1);
                            if (rowValid(y - 1 - p, dy)) localAddRow(o, col, y - 1 - p, -1);
                        }
                        const int ty = y + dy;
                        if (ty < 0 || ty >= height) continue;
                        const std::uint16_t* samples = plane + std::int64_t(ty) * width + dx;
                        float* S = sumRow(y, c);
                        float* W = sumRow(y, 3 + c);
                        const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
                        if (dx == 0 && dy == 0)
                        {
                            for (int x = x0; x < x1; ++x)
                                S[x] += 1.0f * float(samples[x]), W[x] += 1.0f;
                            continue;
                        }
                        prefix[0] = 0;
                        for (int x = 0; x < width; ++x)
                            prefix[x + 1] = prefix[x] + col[x];
                        const int rowsN = overlap(y, dy, p, height);
                        // Columns whose patch pairs are all inside: x - p >= max(0, -dx) and
                        // x + p <= min(width, width - dx) - 1.
                        const int xa = std::min(x1, std::max(x0, p + std::max(0, -dx)));
                        const int xb = std::max(xa, std::min(x1, width - p - std::max(0, dx)));
                        auto plain = [&](int from, int to)
                        {
                            for (int x = from; x < to; ++x)
                            {
                                const std::int64_t Q =
                                    prefix[std::min(width, x + p + 1)] - prefix[std::max(0, x - p)];
                                const float w = localWeight(Q, std::max(1, rowsN * overlap(x, dx, p, width)));
                                S[x] += w * float(samples[x]);
                                W[x] += w;
                            }
                        };
                        plain(x0, xa);
                        int x = xa;
                        if (avx2)
                            x = localSumsAvx2(prefix, samples, S, W, xa, xb, p,
                                              std::max(1, rowsN * (2 * p + 1)));
                        plain(x, x1);
                    }
                }
        }
        gains(ya, yb);
    }

    // Rows [ya, yb) under one block of offsets of channel c: the weight of the block's middle
    // offset for every pixel, times the sum and the number of the block's samples inside the
    // picture.
    void blockRows(int ya, int yb, int c, const SLocalBlock& b, std::int64_t* col, std::int64_t* prefix) const
    {
        const int p = patch, dy = b.dy, dx = b.dx;
        const std::uint16_t* plane = planes + std::int64_t(c) * width * height;
        const std::uint32_t* area = areas + std::int64_t(c) * (width + 1) * (height + 1);
        const SLocalOffset o{plane, width, dx, dy, p};
        const bool centre = dx == 0 && dy == 0;
        if (!centre)
        {
            std::fill(col, col + width, 0);
            for (int y = ya - p; y <= ya + p; ++y)
                if (rowValid(y, dy)) localAddRow(o, col, y, 1);
        }
        for (int y = ya; y < yb; ++y)
        {
            if (!centre && y > ya)
            {
                if (rowValid(y + p, dy)) localAddRow(o, col, y + p, 1);
                if (rowValid(y - 1 - p, dy)) localAddRow(o, col, y - 1 - p, -1);
            }
            const int ty0 = std::max(0, y + b.y0), ty1 = std::min(height - 1, y + b.y1);
            if (ty0 > ty1) continue;
            if (!centre)
            {
                prefix[0] = 0;
                for (int x = 0; x < width; ++x)
                    prefix[x + 1] = prefix[x] + col[x];
            }
            const int rowsN = overlap(y, dy, p, height);
            const std::uint32_t* top = area + std::int64_t(ty0) * (width + 1);
            const std::uint32_t* bottom = area + std::int64_t(ty1 + 1) * (width + 1);
            const int rowsIn = ty1 - ty0 + 1;
            float* S = sumRow(y, c);
            float* W = sumRow(y, 3 + c);
            const int x0 = std::max(0, -b.x1), x1 = std::min(width, width - b.x0);
            for (int x = x0; x < x1; ++x)
            {
                const int tx0 = std::max(0, x + b.x0), tx1 = std::min(width - 1, x + b.x1) + 1;
                const std::uint32_t sum = bottom[tx1] - bottom[tx0] - top[tx1] + top[tx0];
                float w = 1.0f;
                if (!centre)
                {
                    const std::int64_t Q = prefix[std::min(width, x + p + 1)] - prefix[std::max(0, x - p)];
                    w = localWeight(Q, std::max(1, rowsN * overlap(x, dx, p, width)));
                }
                S[x] += w * float(sum);
                W[x] += w * float(rowsIn * (tx1 - tx0));
            }
        }
    }

    // The gains of rows [ya, yb) from their sums.
    void gains(int ya, int yb) const
    {
        const bool geometry = params->geometry_needed != 0;
        for (int y = ya; y < yb; ++y)
            for (int x = 0; x < width; ++x)
            {
                if (geometry && !(MP_calcGeometryMethodOpacity(
                                      x, y, width, height, kLocalKernelSharpenGeometryRow, params) > 0.0f))
                    continue;
                const std::int64_t i = std::int64_t(y) * width + x;
                const float m = curve[detail[i]];
                for (int c = 0; c < 3; ++c)
                {
                    const std::uint16_t v = saved[i * 3 + c];
                    const float G = MP_kernelSharpenGain(sumRow(y, c)[x], sumRow(y, 3 + c)[x], v, m, strength,
                                                         protection);
                    destination[i * 3 + c] = MP_kernelSharpenScale(v, G);
                }
            }
    }
};
} // namespace

void MP_setLocalKernelSharpenVectors(bool on)
{
    s_vectorPaths = on;
}

void MP_setLocalKernelSharpenOffsetBlocks(bool on)
{
    s_offsetBlocks = on;
}

int MP_calcPixelLocalKernelSharpen(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    const int bands = MP_kernelSharpenBandCount();
    const int sliceRows = height / kSlices + 2;
    MP_WorkBuffer<std::uint16_t> lum(pixels), detail(pixels), planes(pixels * 3), guide;
    if (MP_UI_GetOptionFlags() > 0 && !guide.allocate(pixels * 3)) return MP_OUTOFMEMORY;
    MP_WorkBuffer<float> sums(std::int64_t(sliceRows) * width * 6);
    MP_WorkBuffer<std::int64_t> columns(std::int64_t(bands) * (2 * width + 1));
    MP_CurveTable curve;
    if (!lum || !detail || !planes || !sums || !columns || !curve) return MP_OUTOFMEMORY;
    // The summed-area tables of the offset blocks, for a radius above the exact one.
    const int side = localBlockSide(localRadius(params));
    MP_WorkBuffer<std::uint32_t> areas;
    if (side > 1 && !areas.allocate(std::int64_t(width + 1) * (height + 1) * 3)) return MP_OUTOFMEMORY;
    auto* saved = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6));
    if (saved == nullptr) return MP_OUTOFMEMORY;

    const auto block = std::make_unique<MP_Params>(*params);
    const std::size_t rowBytes = std::size_t(width) * 6;
    MP_MT_CopyRows(saved, source, height, rowBytes);
    if (destination != source) MP_MT_CopyRows(destination, source, height, rowBytes);
    MP_runBands(height, std::max(1, MP_thread_count),
                [&](int y0, int y1)
                {
                    for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                        for (int c = 0; c < 3; ++c)
                            planes.get()[c * pixels + i] = saved[i * 3 + c];
                });
    const auto controls = MP_controlsOf(params);
    MP_fillSqrtMixCurve(curve.get(), controls[LocalKernelSharpenControls::detailCurve]);
    const bool guided = guide && MP_UI_GetOptionFlags() > 0;
    if (guided)
        MP_TMcalcColmap(controls[LocalKernelSharpenControls::radius], saved, guide.get(), width, height, 6, 6,
                        params->panoramamode != 0);
    MP_MT_CalcGrey16Luminance(saved, guided ? guide.get() : nullptr, lum.get(), width, height, params);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, std::max(1, MP_thread_count), width, height, lum.get(),
                               detail.get(), params);
    MP_MT_NormalizeGrey16Mask(detail.get(), width, height, params);
    MP_prepareGeometrySets(width, height, kLocalKernelSharpenGeometryRow, params);

    SLocalPass pass;
    pass.width = width;
    pass.height = height;
    pass.radius = localRadius(params);
    pass.patch = std::max(1, pass.radius);
    pass.strength = controls[LocalKernelSharpenControls::strength];
    pass.protection = controls[LocalKernelSharpenControls::protection];
    pass.curve = curve.get();
    pass.saved = saved;
    pass.planes = planes.get();
    pass.detail = detail.get();
    pass.destination = destination;
    pass.params = params;
    pass.sums = sums.get();
    pass.columns = columns.get();
    std::vector<SLocalBlock> blocks;
    if (side > 1)
    {
        blocks = localBlocks(pass.radius, side);
        // Each channel's table: row sums down the columns, one task per channel.
        MP_runBands(3, 3,
                    [&](int c0, int c1)
                    {
                        for (int c = c0; c < c1; ++c)
                        {
                            std::uint32_t* area = areas.get() + std::int64_t(c) * (width + 1) * (height + 1);
                            const std::uint16_t* plane = planes.get() + std::int64_t(c) * pixels;
                            std::fill(area, area + width + 1, 0u);
                            for (int y = 0; y < height; ++y)
                            {
                                const std::uint32_t* above = area + std::int64_t(y) * (width + 1);
                                std::uint32_t* row = area + std::int64_t(y + 1) * (width + 1);
                                const std::uint16_t* v = plane + std::int64_t(y) * width;
                                std::uint32_t run = 0;
                                row[0] = 0;
                                for (int x = 0; x < width; ++x)
                                {
                                    run += v[x];
                                    row[x + 1] = above[x + 1] + run;
                                }
                            }
                        }
                    });
        pass.blocks = &blocks;
        pass.areas = areas.get();
    }
    for (int s = 0; s < kSlices; ++s)
    {
        const int y0 = static_cast<int>(float(s) / float(kSlices) * float(height));
        const int y1 = std::min(height, static_cast<int>(float(s + 1) / float(kSlices) * float(height)));
        if (y1 > y0)
        {
            pass.sliceStart = y0;
            std::fill(pass.sums, pass.sums + std::int64_t(y1 - y0) * width * 6, 0.0f);
            MP_runBands(bands, bands,
                        [&](int b0, int b1)
                        {
                            for (int b = b0; b < b1; ++b)
                                pass.rows(y0 + static_cast<int>(std::int64_t(y1 - y0) * b / bands),
                                          y0 + static_cast<int>(std::int64_t(y1 - y0) * (b + 1) / bands), b);
                        });
        }
        MP_reportDriverProgress(float(s + 1) / float(kSlices));
    }

    *params = *block;
    MP_prepareGeometrySets(width, height, kLocalKernelSharpenGeometryRow, params);
    MP_kernelSharpenClosingBlend(width, height, saved, destination, params, kLocalKernelSharpenGeometryRow);
    return MP_SUCCESS;
}
