#include "engine/denoise/MP_DeNoiseColorTiles.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace
{

// Pixels of a tile; a task's planes hold them and every sample their windows reach.
constexpr int kColourTileWidth = 128;
constexpr int kColourTileHeight = 64;
constexpr int kColourLanes = 8;
// Progress reports per pass, about.
constexpr int kColourReports = 16;

struct ColourTilePass
{
    const MP_EdgeAwareJob* job = nullptr;
    MP_DeNoiseColorPixels pixels;
    bool avx2 = false;
    int tileColumns = 0;
    int tiles = 0;
    int stride = 0;                // elements of a plane row
    std::size_t planeElements = 0; // elements of one plane
    std::size_t taskElements = 0;  // the planes and a row of samples
    unsigned char* storage = nullptr;
    std::atomic<int> next{0}; // the next tile to claim
    std::atomic<int> done{0}; // tiles finished
    int reported = 0;         // tiles done at the last report (the calling thread's task)
};

constexpr std::size_t kColourPlanes = 4; // red, green, blue (floats), luminance (ints)
static_assert(sizeof(float) == sizeof(std::int32_t), "the planes share one element size");

// The planes of one tile: element (0, 0) is image pixel (x0, y0).
struct ColourTile
{
    int x0 = 0;
    int y0 = 0;
    int stride = 0;
    const float* r = nullptr;
    const float* g = nullptr;
    const float* b = nullptr;
    const std::int32_t* lum = nullptr;

    std::ptrdiff_t at(int x, int y) const { return static_cast<std::ptrdiff_t>(y - y0) * stride + (x - x0); }
};

// Pixels [x0, x1) x [y0, y1) of a tile, and [cx0, cx1) x [cy0, cy1), the samples their
// windows reach.
struct ColourTileRect
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;
};

ColourTileRect colourTileRect(const ColourTilePass& pass, int index)
{
    const MP_EdgeAwareJob& job = *pass.job;
    ColourTileRect t;
    t.x0 = index % pass.tileColumns * kColourTileWidth;
    t.y0 = index / pass.tileColumns * kColourTileHeight;
    t.x1 = std::min(job.width, t.x0 + kColourTileWidth);
    t.y1 = std::min(job.height, t.y0 + kColourTileHeight);
    t.cx0 = std::max(0, t.x0 - job.reach);
    t.cx1 = std::min(job.width, t.x1 + job.reach);
    t.cy0 = std::max(0, t.y0 - job.radius);
    t.cy1 = std::min(job.height, t.y1 + job.radius);
    return t;
}

// Asks the caches for the samples of rows [from, to) of a tile's reach (the tile a task
// computes next, while it computes the one before): the rows of a tile are too short
// for the processor to see the stream by itself.
void prefetchColourRows(const MP_EdgeAwareJob& job, const ColourTileRect& t, int from, int to)
{
    constexpr std::ptrdiff_t kLine = 64;
    for (int y = from; y < to; ++y)
    {
        const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y) * job.width;
        const char* src = reinterpret_cast<const char*>(job.source + 3 * (first + t.cx0));
        const char* srcEnd = reinterpret_cast<const char*>(job.source + 3 * (first + t.cx1));
        for (; src < srcEnd; src += kLine)
            __builtin_prefetch(src, 0, 2);
        const char* plane = reinterpret_cast<const char*>(job.plane + first + t.cx0);
        const char* planeEnd = reinterpret_cast<const char*>(job.plane + first + t.cx1);
        for (; plane < planeEnd; plane += kLine)
            __builtin_prefetch(plane, 0, 2);
    }
}

// Converts the samples that the windows of a tile's pixels reach into the planes of
// the task.
__attribute__((target_clones("avx2", "default"))) ColourTile
loadColourTile(const ColourTilePass& pass, int task, const ColourTileRect& rect)
{
    const MP_EdgeAwareJob& job = *pass.job;
    const int cx0 = rect.cx0, cx1 = rect.cx1, cy0 = rect.cy0, cy1 = rect.cy1;
    unsigned char* base = pass.storage + static_cast<std::size_t>(task) * pass.taskElements * 4;
    float* r = static_cast<float*>(static_cast<void*>(base));
    float* g = r + pass.planeElements;
    float* b = g + pass.planeElements;
    std::int32_t* lum = static_cast<std::int32_t*>(static_cast<void*>(b + pass.planeElements));
    float* samples = static_cast<float*>(static_cast<void*>(lum + pass.planeElements));
    const int n = cx1 - cx0;
    for (int y = cy0; y < cy1; ++y)
    {
        const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(y) * job.width + cx0;
        const std::uint16_t* src = job.source + 3 * from;
        const std::uint16_t* plane = job.plane + from;
        const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(y - cy0) * pass.stride;
        // Converted in a row as they lie, then split into the channels.
        for (int i = 0; i < 3 * n; ++i)
            samples[i] = static_cast<float>(src[i]);
        for (int i = 0; i < n; ++i)
        {
            r[to + i] = samples[3 * i];
            g[to + i] = samples[3 * i + 1];
            b[to + i] = samples[3 * i + 2];
        }
        for (int i = 0; i < n; ++i)
            lum[to + i] = plane[i];
    }
    return {cx0, cy0, pass.stride, r, g, b, lum};
}

// ---- Eight pixels in portable code ----------------------------------------------------------

void colourLanesPortable(const ColourTilePass& pass, const ColourTile& t, int x, int y)
{
    const MP_EdgeAwareJob& job = *pass.job;
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    const std::ptrdiff_t centre = t.at(x, y);
    int lc[kColourLanes];
    float weight[kColourLanes] = {}, r[kColourLanes] = {}, g[kColourLanes] = {}, b[kColourLanes] = {};
    for (int i = 0; i < kColourLanes; ++i)
        lc[i] = t.lum[centre + i];
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::ptrdiff_t row = t.at(x, y + ky);
        for (int kx = -h; kx <= h; kx += s)
        {
            const float radial = job.radial->at(kx, ky);
            const std::ptrdiff_t o = row + kx;
            for (int i = 0; i < kColourLanes; ++i)
            {
                const float w = radial * job.range[t.lum[o + i] - lc[i]];
                weight[i] += w;
                r[i] += w * t.r[o + i];
                g[i] += w * t.g[o + i];
                b[i] += w * t.b[o + i];
            }
        }
    }
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y) * job.width + x;
    for (int i = 0; i < kColourLanes; ++i)
        pass.pixels.finish(job, first + i, lc[i], MP_WindowSums{weight[i], r[i], g[i], b[i], 0.0f});
}

// ---- G x 8 pixels with AVX2 ----------------------------------------------------------------------

// c0 keep + mean h of eight samples c0, limited to 0..65535 (NaN to 0) and truncated
// as every sample of the kernel.
__attribute__((target("avx2"))) inline __m256i colourSampleAvx2(const float* c0, __m256 keep, __m256 mean,
                                                                __m256 h)
{
    const __m256 o = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(c0), keep), _mm256_mul_ps(mean, h));
    return _mm256_cvttps_epi32(
        _mm256_min_ps(_mm256_max_ps(o, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// The end of eight pixels from their sums, as MP_DeNoiseColorPixels::finish computes
// each: false (nothing written) when a window weighs nothing.
__attribute__((target("avx2"))) bool colourFinishAvx2(const MP_EdgeAwareJob& job, const ColourTile& t, int x,
                                                      int y, __m256 weight, __m256 sr, __m256 sg, __m256 sb)
{
    const __m256 zero = _mm256_setzero_ps();
    if (_mm256_movemask_ps(_mm256_cmp_ps(weight, zero, _CMP_GT_OQ)) != 0xff) return false;
    const MP_Params* p = job.params;
    const std::ptrdiff_t c = t.at(x, y);
    const __m256i lc = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.lum + c));
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 y1 = _mm256_div_ps(one, weight);
    const __m256 mr = _mm256_mul_ps(sr, y1);
    const __m256 mg = _mm256_mul_ps(sg, y1);
    const __m256 mb = _mm256_mul_ps(sb, y1);
    const __m256 s = _mm256_set1_ps(job.strength);
    const __m256 v = _mm256_i32gather_ps(job.masking, lc, 4);
    const __m256 keep = _mm256_add_ps(_mm256_mul_ps(v, _mm256_sub_ps(one, s)), _mm256_sub_ps(one, v));
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumr), mr),
                                                                 _mm256_mul_ps(_mm256_set1_ps(p->lumg), mg)),
                                                   _mm256_mul_ps(_mm256_set1_ps(p->lumb), mb)),
                                     _mm256_set1_ps(0.001f));
    const __m256 h = _mm256_div_ps(_mm256_mul_ps(_mm256_mul_ps(v, s), _mm256_cvtepi32_ps(lc)), lum);
    alignas(32) std::int32_t out[3][kColourLanes];
    _mm256_store_si256(reinterpret_cast<__m256i*>(out[0]), colourSampleAvx2(t.r + c, keep, mr, h));
    _mm256_store_si256(reinterpret_cast<__m256i*>(out[1]), colourSampleAvx2(t.g + c, keep, mg, h));
    _mm256_store_si256(reinterpret_cast<__m256i*>(out[2]), colourSampleAvx2(t.b + c, keep, mb, h));
    std::uint16_t* px = job.result + 3 * (static_cast<std::ptrdiff_t>(y) * job.width + x);
    for (int i = 0; i < kColourLanes; ++i)
    {
        px[3 * i] = static_cast<std::uint16_t>(out[0][i]);
        px[3 * i + 1] = static_cast<std::uint16_t>(out[1][i]);
        px[3 * i + 2] = static_cast<std::uint16_t>(out[2][i]);
    }
    return true;
}

// G groups of eight pixels from x on: one lane per pixel, the range weights gathered
// from the table.
template <int G>
__attribute__((target("avx2"))) void colourLanesAvx2(const ColourTilePass& pass, const ColourTile& t, int x,
                                                     int y)
{
    const MP_EdgeAwareJob& job = *pass.job;
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    const std::ptrdiff_t centre = t.at(x, y);
    __m256i lc[G];
    __m256 weight[G], r[G], g[G], b[G];
    for (int j = 0; j < G; ++j)
    {
        lc[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.lum + centre + kColourLanes * j));
        weight[j] = r[j] = g[j] = b[j] = _mm256_setzero_ps();
    }
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::ptrdiff_t row = t.at(x, y + ky);
        for (int kx = -h; kx <= h; kx += s)
        {
            const __m256 radial = _mm256_set1_ps(job.radial->at(kx, ky));
            for (int j = 0; j < G; ++j)
            {
                const std::ptrdiff_t o = row + kx + kColourLanes * j;
                const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.lum + o));
                const __m256 w =
                    _mm256_mul_ps(radial, _mm256_i32gather_ps(job.range, _mm256_sub_epi32(ln, lc[j]), 4));
                weight[j] = _mm256_add_ps(weight[j], w);
                r[j] = _mm256_add_ps(r[j], _mm256_mul_ps(w, _mm256_loadu_ps(t.r + o)));
                g[j] = _mm256_add_ps(g[j], _mm256_mul_ps(w, _mm256_loadu_ps(t.g + o)));
                b[j] = _mm256_add_ps(b[j], _mm256_mul_ps(w, _mm256_loadu_ps(t.b + o)));
            }
        }
    }
    for (int j = 0; j < G; ++j)
    {
        const int xj = x + kColourLanes * j;
        if (colourFinishAvx2(job, t, xj, y, weight[j], r[j], g[j], b[j])) continue;
        for (int i = 0; i < kColourLanes; ++i)
            pass.pixels.inside(job, xj + i, y);
    }
}

// ---- Tiles and tasks ------------------------------------------------------------------------------

// Computes tile `index`; while it does, the samples of tile `next` (when there is one)
// are brought into the caches.
void colourTile(const ColourTilePass& pass, int task, int index, int next)
{
    const MP_EdgeAwareJob& job = *pass.job;
    const ColourTileRect rect = colourTileRect(pass, index);
    const int x0 = rect.x0, x1 = rect.x1, y0 = rect.y0, y1 = rect.y1;
    const bool prefetch = next < pass.tiles;
    const ColourTileRect ahead = prefetch ? colourTileRect(pass, next) : ColourTileRect{};
    // Columns whose windows stay inside the image, as in the band routines: [c, e).
    const int c = job.reach;
    const int e = std::max(job.width - c - 1, c);
    const int a = std::min(c, job.width);
    const int i0 = std::max(x0, c);
    const int i1 = std::min(x1, e);
    const bool lanes = i1 - i0 >= kColourLanes;
    const ColourTile t = lanes ? loadColourTile(pass, task, rect) : ColourTile{};
    const int aheadRows = ahead.cy1 - ahead.cy0;
    for (int y = y0; y < y1; ++y)
    {
        if (prefetch)
        {
            const std::ptrdiff_t rows = y1 - y0, r = y - y0;
            prefetchColourRows(job, ahead, ahead.cy0 + static_cast<int>(r * aheadRows / rows),
                               ahead.cy0 + static_cast<int>((r + 1) * aheadRows / rows));
        }
        for (int x = x0, end = std::min(x1, a); x < end; ++x)
            pass.pixels.clipped(job, x, y);
        int x = i0;
        if (lanes && pass.avx2)
        {
            for (; x + 2 * kColourLanes <= i1; x += 2 * kColourLanes)
                colourLanesAvx2<2>(pass, t, x, y);
            for (; x + kColourLanes <= i1; x += kColourLanes)
                colourLanesAvx2<1>(pass, t, x, y);
        }
        else if (lanes)
        {
            for (; x + kColourLanes <= i1; x += kColourLanes)
                colourLanesPortable(pass, t, x, y);
        }
        for (; x < i1; ++x)
            pass.pixels.inside(job, x, y);
        for (x = std::max(x0, e); x < x1; ++x)
            pass.pixels.clipped(job, x, y);
    }
}

// Task args.x0 claims tiles until none is left (or the engine is aborted); task 0
// runs on the calling thread and reports the progress.
void colourTileTask(const MP_MT_BandArgs& args)
{
    auto& pass = *static_cast<ColourTilePass*>(args.job);
    const int task = args.x0;
    const int reportEvery = std::max(1, pass.tiles / kColourReports);
    // Each task holds the tile it computes next, to prefetch it.
    int index = pass.next.fetch_add(1, std::memory_order_relaxed);
    while (MP_abort == 0 && index < pass.tiles)
    {
        const int next = pass.next.fetch_add(1, std::memory_order_relaxed);
        colourTile(pass, task, index, next);
        index = next;
        const int done = pass.done.fetch_add(1, std::memory_order_relaxed) + 1;
        if (task == 0 && done - pass.reported >= reportEvery)
        {
            pass.reported = done;
            MP_reportDriverProgress(static_cast<float>(done) / static_cast<float>(pass.tiles));
        }
    }
}

} // namespace

bool MP_runDeNoiseColorTiles(const MP_EdgeAwareJob& job, const MP_DeNoiseColorPixels& pixels, bool avx2)
{
    if (job.width <= 0 || job.height <= 0 || job.reach > MP_DENOISE_COLOR_TILE_REACH ||
        job.radius > MP_DENOISE_COLOR_TILE_REACH)
        return false;
    ColourTilePass pass;
    pass.job = &job;
    pass.pixels = pixels;
    pass.avx2 = avx2 && MP_cpuHasAvx2();
    pass.tileColumns = (job.width + kColourTileWidth - 1) / kColourTileWidth;
    pass.tiles = pass.tileColumns * ((job.height + kColourTileHeight - 1) / kColourTileHeight);
    pass.stride = (kColourTileWidth + 2 * job.reach + kColourLanes - 1) / kColourLanes * kColourLanes;
    pass.planeElements =
        static_cast<std::size_t>(pass.stride) * static_cast<std::size_t>(kColourTileHeight + 2 * job.radius);
    const int tasks = std::max(1, MP_thread_count);
    pass.taskElements = kColourPlanes * pass.planeElements + 3 * static_cast<std::size_t>(pass.stride);
    const MP_WorkBuffer<unsigned char> storage(static_cast<std::int64_t>(tasks) * pass.taskElements * 4,
                                               MP_WorkBlockUse::ColourTiles);
    if (!storage) return false;
    pass.storage = storage.get();

    MP_MT_BandArgs args;
    args.job = &pass;
    for (int task = 1; task < tasks; ++task)
    {
        args.x0 = task;
        MP_MT_StartTask(colourTileTask, args);
    }
    args.x0 = 0;
    colourTileTask(args);
    MP_MT_WaitTasks();
    return true;
}
