#pragma once
// What the glow kernels share: the footprint radius and smoothing size of their rows, the
// stage timing lines, the luminance plane, the gradient data and its smoothing, the streak
// passes, the exact glow sums and the merges.

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// 32767 in a gradient channel stands for 0.
inline constexpr int MP_GLOW_ZERO = 32767;
// Positions and velocities of the fixed-point tracers: 2^15 units per pixel, so the pixel
// of a position is the position shifted right by 15.
inline constexpr int MP_GLOW_FIXED_ONE = 32768;

// Values every glow kernel derives from its rows.
struct SGlowSettings
{
    float scale = 1.0f; // preview scale s
    int R = 1;          // footprint radius of the gradient data
    int b = 0;          // gradient smoothing size
};
SGlowSettings MP_glowSettings(const MP_Params* params);

// Tracers work in fixed point while both sides of the image are below 32767 pixels.
inline bool MP_glowFixedPoint(int width, int height)
{
    return width < 32767 && height < 32767;
}

// A stage's timing line "%8.2f ms <name>" on standard output while the engine's timing
// output is on.
class CGlowStageTimer
{
public:
    CGlowStageTimer();
    void end(const char* name);
    void endValue(const char* name, double value); // name holds one %f

private:
    double m_start;
};

// The pre-pass of Kirlian, Fire and Smoke: `driver` (a smoothing or local-contrast kernel)
// from the source into `work` on a copy of the block with p[0] = radius and p[1] = second,
// a masking curve flat at 1, no layer and no geometry; lxRadius above 0 refills the copy's
// kernel shape for that radius. It fills the first tenth of the kernel's progress span.
// Where the pre-pass fails the source itself stands in.
using MP_GlowPrePassDriver = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, MP_Params*);
void MP_glowPrePass(MP_GlowPrePassDriver driver, int width, int height, const std::uint16_t* source,
                    std::uint16_t* work, int spare1, int spare2, const MP_Params* params, float radius,
                    float second, int lxRadius);

// The float luminance plane (0..1) of an image with the block's weights.
void MP_glowLuminance(const std::uint16_t* image, float* plane, int width, int height, MP_Params* params);

// Box passes of size b over the gradient channels (not the contrast), 5 passes; nothing
// when b is 0. MP_SUCCESS or MP_OUTOFMEMORY.
int MP_glowSmoothGradient(std::uint16_t* gradient, int width, int height, int b);

// The pixel of a tracer's position (fixed point or float); false once it lies outside.
inline bool MP_glowPixel(std::int64_t px, std::int64_t py, int width, int height, std::int64_t& pixel)
{
    const std::int64_t cx = px >> 15, cy = py >> 15;
    if (cx < 0 || cy < 0 || cx >= width || cy >= height) return false;
    pixel = cy * width + cx;
    return true;
}
inline bool MP_glowPixel(float fx, float fy, int width, int height, std::int64_t& pixel)
{
    if (!(fx >= 0.0f && fy >= 0.0f && fx < float(width) && fy < float(height))) return false;
    pixel = std::int64_t(fy) * width + std::int64_t(fx);
    return true;
}

// A velocity in pixels as a fixed-point velocity.
inline std::int64_t MP_glowFixed(float v)
{
    return static_cast<std::int64_t>(std::clamp(v, -1e6f, 1e6f) * float(MP_GLOW_FIXED_ONE));
}

// Traces up to n steps from (px, py) with velocity (ux, uy), fixed point or float: each step
// ends the trace when the position's pixel lies outside the image, else calls step(pixel, ux,
// uy) (which deposits and may change the velocity) and moves on by the velocity.
template <class P, class Step>
void MP_glowTrace(int n, P px, P py, P ux, P uy, int width, int height, Step&& step)
{
    for (int i = 0; i < n; ++i)
    {
        std::int64_t pixel = 0;
        if (!MP_glowPixel(px, py, width, height, pixel)) return;
        step(pixel, ux, uy);
        px += ux, py += uy;
    }
}

// The streak passes over the start pixels of `rows` rows and `columns` columns: about rows /
// (threads x factor) passes, each pass's rows cut into four blocks of whole columns per band,
// band t taking the blocks t, t + bands, ..., so that concurrent streaks start far apart while
// every band gets a share of each part of the picture; fn(y0, y1, x0, x1, band). Reports the
// rows done as progress after each pass.
template <class F> void MP_glowStreakPasses(int rows, int columns, int factor, F&& fn)
{
    const int threads = std::max(1, MP_thread_count);
    const int passes = std::max(1, rows / (threads * factor));
    const int bands = std::max(1, MP_thread_count * MP_jobs_per_thread);
    const int blocks = 4 * bands;
    int begin = 0;
    for (int k = 0; k < passes; ++k)
    {
        const int end = std::min(rows, static_cast<int>(std::int64_t(rows) * (k + 1) / passes));
        if (end > begin)
            MP_runBands(bands, bands,
                        [&](int t0, int t1)
                        {
                            for (int t = t0; t < t1; ++t)
                                for (int b = t; b < blocks; b += bands)
                                    fn(begin, end, static_cast<int>(std::int64_t(columns) * b / blocks),
                                       static_cast<int>(std::int64_t(columns) * (b + 1) / blocks), t);
                        });
        begin = end;
        MP_reportDriverProgress(float(end) / float(rows));
    }
}

// Glow sums in fixed point (2^32 units per 1.0): streaks of concurrent tasks add into the
// same pixels, and integer additions give the same sum in any order and on any number of
// threads.
inline constexpr double MP_GLOW_SUM_UNIT = 4294967296.0;

// llrint of value x 2^32: on x86-64 the conversion instruction itself (what the library's
// llrint runs), so it stays inline in the tracers' steps.
inline std::int64_t MP_glowSumUnits(float value)
{
#if defined(__SSE2__) && defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(static_cast<double>(value) * MP_GLOW_SUM_UNIT));
#else
    return std::llrint(static_cast<double>(value) * MP_GLOW_SUM_UNIT);
#endif
}

inline float MP_glowSumValue(std::int64_t sum)
{
    return static_cast<float>(static_cast<double>(sum) / MP_GLOW_SUM_UNIT);
}

// The deposits of one band into glow sums of `Channels` per pixel: the sums of recently
// visited pixels wait in a small table (the slot is the pixel's index modulo its size) and
// reach the shared sums, one atomic addition per channel, when their slot is wanted for
// another pixel and at flush(). A streak and its neighbours visit the same pixels again and
// again, so most deposits are plain additions; being integers the totals stay exact. A sum
// leaving the table first waits in a short queue while its place in the shared sums is
// fetched into the cache, so the atomic addition does not stall on memory.
template <int Channels> class CGlowDeposits
{
public:
    // A table of at most 2^15 pixels, no larger than the picture.
    CGlowDeposits(std::int64_t* sums, std::int64_t pixels)
        : m_sums(sums),
          m_entries(std::bit_ceil(static_cast<std::size_t>(std::clamp<std::int64_t>(pixels, 1, kSlots))))
    {
    }

    void add(std::int64_t pixel, const std::int64_t (&units)[Channels])
    {
        SEntry& e = m_entries[static_cast<std::size_t>(pixel) & (m_entries.size() - 1)];
        if (e.pixel != pixel)
        {
            spill(e);
            e.pixel = pixel;
        }
        for (int c = 0; c < Channels; ++c)
            e.sum[c] += units[c];
    }

    void flush()
    {
        for (SEntry& e : m_entries)
            spill(e);
        for (int i = 0; i < kQueue; ++i)
            commit(m_queue[i]);
    }

private:
    static constexpr std::int64_t kSlots = std::int64_t(1) << 15;
    static constexpr int kQueue = 16;
    struct SEntry
    {
        std::int64_t pixel = -1;
        std::int64_t sum[Channels] = {};
    };

    void commit(SEntry& e)
    {
        if (e.pixel < 0) return;
        for (int c = 0; c < Channels; ++c)
            if (e.sum[c] != 0)
                std::atomic_ref<std::int64_t>(m_sums[e.pixel * Channels + c])
                    .fetch_add(e.sum[c], std::memory_order_relaxed);
        e.pixel = -1;
    }

    void spill(SEntry& e)
    {
        if (e.pixel < 0) return;
        SEntry& q = m_queue[m_next];
        m_next = (m_next + 1) % kQueue;
        commit(q);
        q = e;
        const std::int64_t* target = m_sums + e.pixel * Channels;
        __builtin_prefetch(target, 1, 3);
        __builtin_prefetch(target + Channels - 1, 1, 3);
        e = SEntry{};
    }

    std::int64_t* m_sums;
    std::vector<SEntry> m_entries;
    SEntry m_queue[kQueue];
    int m_next = 0;
};

// How many tracers a band advances side by side: each step of a tracer waits for the memory
// its position reads, so several independent tracers in turn keep more reads in flight. 1
// traces one after the other (the plain form); the result is the same for every count,
// because tracers do not read what others deposit and the sums are exact integers.
inline constexpr int MP_GLOW_MAX_LANES = 16;
void MP_setGlowTracerLanes(int lanes);
int MP_glowTracerLanes();

// The start pixels of a block: the columns x0, x0 + step, ... below x1 of the rows y0, y0 +
// step, ... below y1, taken in tiles of kTile x kTile start pixels, row by row within a tile:
// streaks from neighbouring pixels run side by side and deposit into the same pixels, which
// then are still in a band's deposit table. (Any order gives the same sums.)
struct SGlowStarts
{
    static constexpr int kTile = 8;
    int x0, x1, y0, y1, step;
    int tx, ty; // the tile's first start pixel
    int x, y;   // the next start pixel within the tile
    SGlowStarts(int firstX, int endX, int firstY, int endY, int stride)
        : x0(firstX), x1(endX), y0(firstY), y1(endY), step(stride), tx(firstX), ty(firstY), x(firstX),
          y(firstY)
    {
    }
    bool next(int& sx, int& sy)
    {
        const int span = kTile * step;
        for (;;)
        {
            if (ty >= y1 || x0 >= x1) return false;
            if (x >= x1 || x >= tx + span)
            {
                x = tx;
                y += step;
            }
            if (y < y1 && y < ty + span)
            {
                sx = x, sy = y;
                x += step;
                return true;
            }
            // The next tile: to the right, or the first of the next tile row.
            tx += span;
            if (tx >= x1)
            {
                tx = x0;
                ty += span;
            }
            x = tx, y = ty;
        }
    }
};

// Runs the tracers of `starts` with up to `lanes` of them in turn. The tracer gives
// begin(x, y, state) (false: no step from that pixel), step(state) (one step; false once
// the tracer has ended) and end(state), called once a tracer that began has ended.
template <class Tracer> void MP_glowInterleave(const Tracer& tracer, SGlowStarts starts, int lanes)
{
    using State = typename Tracer::State;
    lanes = std::clamp(lanes, 1, MP_GLOW_MAX_LANES);
    State s[MP_GLOW_MAX_LANES];
    auto refill = [&](State& st)
    {
        int x = 0, y = 0;
        while (starts.next(x, y))
            if (tracer.begin(x, y, st)) return true;
        return false;
    };
    int live = 0;
    while (live < lanes && refill(s[live]))
        ++live;
    while (live > 0)
        for (int i = 0; i < live; ++i)
        {
            if (tracer.step(s[i])) continue;
            tracer.end(s[i]);
            if (refill(s[i])) continue;
            s[i] = s[--live];
            --i;
        }
}

// The streak passes of kernels that deposit into glow sums: each band gathers its deposits
// in a table of its own (fn(y0, y1, x0, x1, deposits)), all flushed at the end.
template <int Channels, class F>
void MP_glowDepositPasses(int rows, int columns, int factor, std::int64_t* sums, F&& fn)
{
    const int bands = std::max(1, MP_thread_count * MP_jobs_per_thread);
    std::vector<CGlowDeposits<Channels>> deposits(
        static_cast<std::size_t>(bands), CGlowDeposits<Channels>(sums, std::int64_t(rows) * columns));
    MP_glowStreakPasses(rows, columns, factor,
                        [&](int y0, int y1, int x0, int x1, int band)
                        { fn(y0, y1, x0, x1, deposits[std::size_t(band)]); });
    MP_runBands(bands, bands,
                [&](int t0, int t1)
                {
                    for (int t = t0; t < t1; ++t)
                        deposits[std::size_t(t)].flush();
                });
}

// How often a start weight can be multiplied by the decay before it falls below 0.0001, at
// most `limit` (0 for a start weight below 0.0001).
int MP_glowStepLimit(float weight, float decay, int limit);

// A streak's length (2 |c' - 0.5| - threshold) x reach x fade for the contrast sample c' x
// 65535, and its step count min(length, limit): no steps when the length is below 1.
struct SGlowStreakLength
{
    float steps = 0.0f;
    int n = 0;
};
inline SGlowStreakLength MP_glowStreakLength(std::uint16_t contrast, float threshold, float reach, float fade,
                                             int limit)
{
    const float dev = std::fabs(float(contrast) / 65535.0f - 0.5f);
    const float length = (2.0f * dev - threshold) * reach * fade;
    if (!(length >= 1.0f)) return {};
    const float steps = std::min(length, float(limit));
    return {steps, static_cast<int>(steps)};
}

// The colour and weight a streak deposits: the colour runs from the start pixel's to the
// target over the streak's steps, the weight falls by the decay after every step.
struct SGlowColourStreak
{
    float colour[3];
    float step[3];
    float weight;
    float decay;

    SGlowColourStreak() = default;
    SGlowColourStreak(const std::uint16_t* start, const float* target, float steps, float w, float d)
        : weight(w), decay(d)
    {
        for (int c = 0; c < 3; ++c)
        {
            colour[c] = float(start[c]) / 65535.0f;
            step[c] = (target[c] - colour[c]) / steps;
        }
    }
    void deposit(CGlowDeposits<3>& deposits, std::int64_t pixel) const
    {
        const std::int64_t units[3] = {MP_glowSumUnits(colour[0] * weight),
                                       MP_glowSumUnits(colour[1] * weight),
                                       MP_glowSumUnits(colour[2] * weight)};
        deposits.add(pixel, units);
    }
    void next()
    {
        weight *= decay;
        for (int c = 0; c < 3; ++c)
            colour[c] += step[c];
    }
};

// Runs fn(y0, y1) over the image rows in bands (one single pass).
template <class F> void MP_glowRows(int height, F&& fn)
{
    MP_runBands(height, std::max(1, MP_thread_count * MP_jobs_per_thread), fn);
}
