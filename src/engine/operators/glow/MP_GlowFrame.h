#pragma once
// What the glow kernels share: the footprint radius and smoothing size of their rows, the
// stage timing lines, the luminance plane, the gradient data and its smoothing, the streak
// passes, the exact glow sums and the merges.

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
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
[[nodiscard]] int MP_glowSmoothGradient(std::uint16_t* gradient, int width, int height, int b);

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

template <class F> void MP_glowClaimedBlocksTask(const MP_MT_BandArgs& args)
{
    (*static_cast<F*>(args.job))();
}

// The streak passes over the start pixels of `rows` rows and `columns` columns: about rows /
// (threads x factor) passes, each pass's rows cut into four blocks of whole columns per band.
// The bands claim the blocks one after the other, in an order that first deals out every
// fourth block, so that concurrent streaks start far apart; a band that got light blocks (or
// whose thread the system holds back) takes more of them instead of keeping the others
// waiting at the pass's end. fn(y0, y1, x0, x1, band). After each pass, once all its bands are
// done, passEnd() runs on the calling thread; then the rows done are reported as progress.
template <class F, class PassEnd>
void MP_glowStreakPasses(int rows, int columns, int factor, F&& fn, PassEnd&& passEnd)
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
        {
            std::atomic<int> claimed{0};
            MP_runBands(bands, bands,
                        [&](int t0, int t1)
                        {
                            for (int t = t0; t < t1; ++t)
                                for (int i = claimed.fetch_add(1, std::memory_order_relaxed); i < blocks;
                                     i = claimed.fetch_add(1, std::memory_order_relaxed))
                                {
                                    const int b = (i % bands) * 4 + i / bands;
                                    fn(begin, end, static_cast<int>(std::int64_t(columns) * b / blocks),
                                       static_cast<int>(std::int64_t(columns) * (b + 1) / blocks), t);
                                }
                        });
            passEnd();
        }
        begin = end;
        MP_reportDriverProgress(float(end) / float(rows));
    }
}
template <class F> void MP_glowStreakPasses(int rows, int columns, int factor, F&& fn)
{
    MP_glowStreakPasses(rows, columns, factor, std::forward<F>(fn), [] {});
}

// The blocks of MP_glowStreakPasses, claimed in the same order, for work that needs nothing
// done between passes: a band that finishes a block takes the next one, of its pass or of the
// next, instead of waiting for the pass's heaviest block (on the 3-megapixel preview with
// eight bands Kirlian's heaviest block of a pass took most of a band's share of it, so that
// the passes kept the bands waiting for about a third of the streaks' time). The calling
// thread is band 0 and reports the rows of the passes it reaches as progress. Once the engine
// is told to stop, no band takes another block. fn(y0, y1, x0, x1, band).
// `share` is the blocks per band and pass (four unless asked otherwise); `passes` the passes
// over the rows (when not given, rows / (threads x factor)).
template <class F>
void MP_glowClaimedStreakBlocks(int rows, int columns, int factor, F&& fn, int share = 4, int passes = 0)
{
    const int threads = std::max(1, MP_thread_count);
    passes = passes > 0 ? std::min(passes, std::max(1, rows)) : std::max(1, rows / (threads * factor));
    const int bands = std::max(1, MP_thread_count * MP_jobs_per_thread);
    share = std::max(1, share);
    const int blocks = share * bands;
    const std::int64_t total = std::int64_t(passes) * blocks;
    std::atomic<std::int64_t> claimed{0};
    const auto work = [&](int band)
    {
        int reached = 0;
        for (std::int64_t g = claimed.fetch_add(1, std::memory_order_relaxed); g < total && MP_abort == 0;
             g = claimed.fetch_add(1, std::memory_order_relaxed))
        {
            const int k = static_cast<int>(g / blocks), i = static_cast<int>(g % blocks);
            const int y0 = static_cast<int>(std::int64_t(rows) * k / passes);
            const int y1 = std::min(rows, static_cast<int>(std::int64_t(rows) * (k + 1) / passes));
            if (band == 0 && k > reached)
            {
                MP_reportDriverProgress(float(y0) / float(rows));
                reached = k;
            }
            const int b = (i % bands) * share + i / bands;
            if (y1 > y0)
                fn(y0, y1, static_cast<int>(std::int64_t(columns) * b / blocks),
                   static_cast<int>(std::int64_t(columns) * (b + 1) / blocks), band);
        }
    };
    std::atomic<int> helperBands{1};
    auto helper = [&] { work(helperBands.fetch_add(1, std::memory_order_relaxed)); };
    MP_MT_BandArgs args;
    args.job = &helper;
    for (int h = 1; h < bands; ++h)
        MP_MT_StartTask(&MP_glowClaimedBlocksTask<decltype(helper)>, args);
    work(0);
    if (bands > 1) MP_MT_WaitTasks();
    MP_reportDriverProgress(1.0f);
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

// The sums the bands' deposit tables give up while they trace. A band alone adds them into the
// shared sums at once. Several bands keep them in lists by the pixel's chunk of 4096 pixels,
// the chunks dealt in turn to as many lists as there are bands (rounded up to a power of
// two), and once every band is done each list number is taken by one task, which adds what every band
// kept there, in band order: no two tasks add into the same pixel, so no addition needs an
// atomic instruction, and being integers the totals are exact in any order. A band whose
// lists fill up (2^15 sums) adds them at once, with their places in the shared sums fetched
// ahead: each list while it holds that list number's lock, which every band takes for the
// list number's pixels, so that these additions need no atomic instruction either (a
// lock-prefixed addition per sum holds up the band's other memory accesses).
template <int Channels> class CGlowSpills
{
public:
    struct SRecord
    {
        std::int64_t pixel = -1;
        std::int64_t sum[Channels] = {};
    };

    CGlowSpills(std::int64_t* sums, int bands)
        : m_sums(sums), m_parts(int(std::bit_ceil(unsigned(std::max(1, bands))))),
          m_bands(std::size_t(std::max(1, bands))), m_locks(std::make_unique<std::mutex[]>(std::size_t(m_parts)))
    {
        for (SBand& b : m_bands)
            b.lists.resize(std::size_t(m_parts));
    }

    // Keeps a sum of band `band` for the end of the pass (`bounded`: adds the band's lists
    // when they are full).
    void keep(int band, const SRecord& r, bool bounded = true)
    {
        if (m_bands.size() == 1)
        {
            std::int64_t* target = m_sums + r.pixel * Channels;
            for (int c = 0; c < Channels; ++c)
                target[c] += r.sum[c];
            return;
        }
        SBand& b = m_bands[std::size_t(band)];
        if (bounded && b.count >= kCapacity)
        {
            // Each list while its number's lock is held: first those whose lock is free, from
            // the band's own number on, then the others, waiting for them.
            for (const bool wait : {false, true})
                for (int k = 0; k < m_parts; ++k)
                {
                    const std::size_t p = std::size_t((band + k) & (m_parts - 1));
                    if (b.lists[p].empty()) continue;
                    if (wait)
                        m_locks[p].lock();
                    else if (!m_locks[p].try_lock())
                        continue;
                    add(b.lists[p]);
                    m_locks[p].unlock();
                }
            b.count = 0;
        }
        ++b.count;
        b.lists[std::size_t(r.pixel >> kChunkBits) & std::size_t(m_parts - 1)].push_back(r);
    }

    // Fetches a pixel's place in the shared sums into the cache, where a band alone adds into
    // them directly.
    void prefetch(std::int64_t pixel) const
    {
        if (m_bands.size() != 1) return;
        const std::int64_t* target = m_sums + pixel * Channels;
        __builtin_prefetch(target, 1, 3);
        __builtin_prefetch(target + Channels - 1, 1, 3);
    }

    // Adds every kept sum into the shared sums, one task per list number, and empties the lists.
    void apply()
    {
        if (m_bands.size() == 1) return;
        MP_runBands(m_parts, int(m_bands.size()),
                    [&](int p0, int p1)
                    {
                        for (int p = p0; p < p1; ++p)
                            for (SBand& b : m_bands)
                                add(b.lists[std::size_t(p)]);
                    });
        for (SBand& b : m_bands)
            b.count = 0;
    }

private:
    static constexpr int kChunkBits = 12;
    static constexpr std::size_t kCapacity = std::size_t(1) << 15;
    static constexpr std::size_t kAhead = 8;
    // A band's lists and how many sums they hold, on cache lines of their own.
    struct alignas(64) SBand
    {
        std::size_t count = 0;
        std::vector<std::vector<SRecord>> lists; // by list number
    };

    // Adds a list's sums into the shared sums and empties it.
    void add(std::vector<SRecord>& list)
    {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i)
        {
            if (i + kAhead < n) __builtin_prefetch(m_sums + list[i + kAhead].pixel * Channels, 1, 3);
            const SRecord& r = list[i];
            std::int64_t* target = m_sums + r.pixel * Channels;
            for (int c = 0; c < Channels; ++c)
                target[c] += r.sum[c];
        }
        list.clear();
    }

    std::int64_t* m_sums;
    int m_parts;
    std::vector<SBand> m_bands;
    std::unique_ptr<std::mutex[]> m_locks; // by list number
};

// The deposits of one band into glow sums of `Channels` per pixel: the sums of recently
// visited pixels wait in a small table (the slot is the pixel's index modulo its size) and
// leave it for the band's spill lists when their slot is wanted for another pixel and at
// flush(). A streak and its neighbours visit the same pixels again and again, so most
// deposits are plain additions into the table. Each band's table object sits on cache lines of
// its own: the queue and its place, written at every sum that leaves, would otherwise share a
// line with the next band's table address and mask, read at every deposit.
template <int Channels> class alignas(64) CGlowDeposits
{
public:
    // A table of at most `tableSlots` pixels (kSlots unless asked otherwise), no larger than the
    // picture.
    CGlowDeposits(CGlowSpills<Channels>& spills, int band, std::int64_t pixels, std::int64_t tableSlots = kSlots)
        : m_spills(&spills), m_band(band),
          m_entries(std::bit_ceil(
              static_cast<std::size_t>(std::clamp<std::int64_t>(pixels, 1, std::max<std::int64_t>(1, tableSlots))))),
          m_table(m_entries.data()), m_mask(m_entries.size() - 1)
    {
    }
    // Moving keeps the table where it is; a copy would not.
    CGlowDeposits(CGlowDeposits&&) = default;
    CGlowDeposits(const CGlowDeposits&) = delete;
    CGlowDeposits& operator=(const CGlowDeposits&) = delete;

    using SRecord = typename CGlowSpills<Channels>::SRecord;
    // A slot of the table: a pixel and its waiting sums, on a boundary of its own size where
    // that is a power of two (32 bytes for three channels), so that one vector load reads it.
    struct alignas(std::bit_ceil(sizeof(SRecord))) SSlot : SRecord
    {
    };

    void add(std::int64_t pixel, const std::int64_t (&units)[Channels])
    {
        SSlot& e = m_table[static_cast<std::size_t>(pixel) & m_mask];
        if (e.pixel != pixel)
        {
            spill(e);
            e.pixel = pixel;
        }
        for (int c = 0; c < Channels; ++c)
            e.sum[c] += units[c];
    }

    // For tracers that add into the slots themselves: the table of slots, and the mask that
    // gives a pixel's slot (pixel & mask). A slot that holds another pixel's sums gives them to
    // leave() (at once or a little later) before it takes the new pixel's.
    SSlot* table() const { return m_table; }
    std::size_t mask() const { return m_mask; }
    // Sums that left a slot (a pixel of -1: none) on their way to the spill lists.
    void leave(const SRecord& r)
    {
        if (r.pixel < 0) return;
        SEntry& q = m_queue[m_next];
        m_next = (m_next + 1) % kQueue;
        if (q.pixel >= 0) m_spills->keep(m_band, q, true);
        q = r;
        m_spills->prefetch(r.pixel);
    }

    // Fetches the slot of a pixel about to be added into the cache.
    void prefetch(std::int64_t pixel) const
    {
        __builtin_prefetch(&m_table[static_cast<std::size_t>(pixel) & m_mask], 1, 3);
    }

    // Hands every waiting sum to the spill lists.
    void flush()
    {
        for (SSlot& e : m_entries)
            spill(e);
        for (SEntry& q : m_queue)
        {
            if (q.pixel >= 0) m_spills->keep(m_band, q, false);
            q = SEntry{};
        }
    }

    // 2^15 pixels; Smoke's one-channel table 2^17 (2 MB, a core's second-level cache): its
    // streaks run several times longer than the others', and with the larger table fewer sums
    // leave it during a pass, which several bands add into the shared sums atomically (at 12
    // MP on two threads about 13 % less time in its streaks).
    static constexpr std::int64_t kSlots = std::int64_t(1) << (Channels == 1 ? 17 : 15);

private:
    static constexpr int kQueue = 16;
    using SEntry = SRecord;

    // A sum leaving the table first waits in a short queue while its place in the shared sums
    // is fetched into the cache (where a band alone adds it straight there).
    void spill(SSlot& e)
    {
        if (e.pixel < 0) return;
        leave(e);
        e = SSlot{};
    }

    CGlowSpills<Channels>* m_spills;
    int m_band;
    std::vector<SSlot> m_entries;
    SSlot* m_table;     // m_entries' slots
    std::size_t m_mask; // their count less one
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

// Runs the tracers of the start pixels x0, x0 + step, ... below x1 of the rows y0, y0 +
// step, ... below y1 in rounds, a tile of kRoundTile x kRoundTile start pixels at a time:
// every tracer of the tile takes `first` steps, then those still running twice as many, and
// so on, `lanes` of them side by side. The streaks of a tile start from neighbouring pixels
// and run much alike, so in one round they deposit into the same pixels and read the same
// velocities, which are still in the caches. (The tracer as for MP_glowInterleave; any order
// gives the same sums.)
inline constexpr int MP_GLOW_ROUND_TILE = 32;
template <class Tracer>
void MP_glowRounds(const Tracer& tracer, int x0, int x1, int y0, int y1, int step, int lanes, int first = 16)
{
    using State = typename Tracer::State;
    const int span = MP_GLOW_ROUND_TILE * step;
    const std::size_t width = std::size_t(std::clamp(lanes, 1, MP_GLOW_MAX_LANES));
    std::vector<State> live;
    live.reserve(std::size_t(MP_GLOW_ROUND_TILE) * MP_GLOW_ROUND_TILE);
    for (int ty = y0; ty < y1; ty += span)
        for (int tx = x0; tx < x1; tx += span)
        {
            live.clear();
            for (int y = ty; y < std::min(y1, ty + span); y += step)
                for (int x = tx; x < std::min(x1, tx + span); x += step)
                {
                    State s;
                    if (tracer.begin(x, y, s)) live.push_back(s);
                }
            for (int round = std::max(1, first); !live.empty(); round = std::min(round * 2, 1 << 20))
            {
                std::size_t kept = 0;
                for (std::size_t i = 0; i < live.size(); i += width)
                {
                    const std::size_t n = std::min(width, live.size() - i);
                    bool running[MP_GLOW_MAX_LANES];
                    std::size_t active = n;
                    std::fill(running, running + n, true);
                    for (int k = 0; k < round && active > 0; ++k)
                        for (std::size_t j = 0; j < n; ++j)
                            if (running[j] && !tracer.step(live[i + j]))
                            {
                                tracer.end(live[i + j]);
                                running[j] = false;
                                --active;
                            }
                    for (std::size_t j = 0; j < n; ++j)
                        if (running[j]) live[kept++] = live[i + j];
                }
                live.resize(kept);
            }
        }
}

// The streak blocks of kernels that deposit into glow sums (MP_glowClaimedStreakBlocks): each
// band gathers its deposits in a table of its own (fn(y0, y1, x0, x1, deposits)); the sums the
// tables give up reach the shared sums when a band's spill lists fill up, the rest and what the
// tables still hold at the end. `pixels` (the rows x columns when not given) sizes the tables,
// of at most `tableSlots` pixels each (CGlowDeposits::kSlots when not given); `share` is the blocks
// per band and pass, `passes` the passes over the rows (when not given, rows / (threads x factor)).
template <int Channels, class F>
void MP_glowDepositPasses(int rows, int columns, int factor, std::int64_t* sums, F&& fn,
                          std::int64_t pixels = -1, int share = 4,
                          std::int64_t tableSlots = CGlowDeposits<Channels>::kSlots, int passes = 0)
{
    const int bands = std::max(1, MP_thread_count * MP_jobs_per_thread);
    CGlowSpills<Channels> spills(sums, bands);
    // The bands' tables (1 MB each for three channels, 2 MB for one) are cleared on the band
    // threads, each table by one: on the calling thread alone their first writes, a page
    // fault every 4 KB, held up the start of every band (Fire's preview, eight bands on four
    // cores: 6.0 to 6.9 ms, against 1.0 to 1.5 ms on the band threads).
    std::vector<std::optional<CGlowDeposits<Channels>>> deposits(static_cast<std::size_t>(bands));
    MP_runBands(bands, bands,
                [&](int t0, int t1)
                {
                    for (int t = t0; t < t1; ++t)
                        deposits[std::size_t(t)].emplace(spills, t,
                                                         pixels >= 0 ? pixels : std::int64_t(rows) * columns,
                                                         tableSlots);
                });
    MP_glowClaimedStreakBlocks(rows, columns, factor,
                               [&](int y0, int y1, int x0, int x1, int band)
                               { fn(y0, y1, x0, x1, *deposits[std::size_t(band)]); }, share, passes);
    MP_runBands(bands, bands,
                [&](int t0, int t1)
                {
                    for (int t = t0; t < t1; ++t)
                        deposits[std::size_t(t)]->flush();
                });
    spills.apply();
}

// How often a start weight can be multiplied by the decay before it falls below `end` (0.0001
// unless given), at most `limit` (0 for a start weight below `end`).
int MP_glowStepLimit(float weight, float decay, int limit, float end = 0.0001f);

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

// MP_glowRows with each band compiled for the widest registers the processor has
// (MP_wideCall: the same bytes in every form).
template <class F> void MP_glowWideRows(int height, const F& fn)
{
    const bool sixteen = MP_cpuHasAvx512(), eight = MP_cpuHasAvx2();
    MP_glowRows(height, [&](int y0, int y1) { MP_wideCall(sixteen, eight, fn, y0, y1); });
}

// The largest of the glow sums of `channels` per pixel of the image's rows (0 when none is
// above 0), the rows in bands.
std::int64_t MP_glowLargestSum(const std::int64_t* sums, int width, int height, int channels);

// The streak cascade: a streak's first steps are traced from every start pixel; then the
// streaks of each 2 x 2 block of start pixels that run alike (the tracer's alike(a, b, cell):
// velocities and positions close for the next stretch) go on as one, which carries their
// summed deposits from their mean position and velocity, and so on, the block doubling after
// a stretch twice as long as the one before. Streaks that part keep going on their own, so a
// faint tail costs a few steps per start pixel wherever neighbouring streaks run side by
// side. Every streak deposits into the picture's own sums; the merges are made in one fixed
// order within tiles fixed on the picture, so the result depends on no thread count.
struct SGlowCascade
{
    static constexpr int kLevels = 5;
    int stride = 1; // start pixels' spacing
    int head = 16;  // the first stretch
    // The step at which level L (0..kLevels) begins, and its blocks' side in pixels.
    int begins(int L) const { return head * ((1 << L) - 1); }
    int cell(int L) const { return stride << L; }
};

// Kirlian's deposit blocks are this many rows of tiles tall: a band's streaks keep their
// deposits in its table from tile to tile.
inline constexpr int kGlowPassTileRows = 4;

// The cascade's deposit blocks are about this many pixels wide and tall on any number of
// threads (whole tiles, at least one). A streak rises through the tiles above its own and
// spreads into those beside it; what it deposits outside its band's block mostly leaves the
// band's table for the spill lists, so narrow blocks cost more than a band's share of the
// misses in the shared sums. On Fire's preview on eight threads, blocks one tile wide and the
// picture's height (four blocks per band and pass, one pass) gave up 12.2 M sums from the
// tables and the streaks took 224-233 ms; blocks of 8 x 8 tiles (256 pixels) gave up 7.7 M
// and took 202-212 ms. On one thread, where the band adds into the shared sums directly, the
// shape changes little. Smoke, whose streaks rise nearly straight up, keeps columns of tiles
// (kCascadeInColumns).
inline constexpr int kGlowCascadeBlockSide = 256;

// Blocks of more streaks than this find those alike with each through their sorted keys.
inline constexpr std::size_t kGlowCascadeScan = 24;

// Whether Smoke and Fire take the cascade and Kirlian deposits the steps a streak takes on
// one pixel at once (on), or every streak is traced to its end step by step (the reference
// form).
void MP_setGlowStreakCascade(bool on);
bool MP_glowStreakCascade();

// Whether Fire's cascade ends its streaks before their faintest steps (on, the default), or
// runs them to the weight at which every streak traced step by step ends (the form before).
void MP_setFireFaintEnd(bool on);
bool MP_fireFaintEnd();

// The softening of a glow of three floats per pixel by `passes` box passes of window radius
// size / passes (MP_MT_BlurFloatBufferKernelSize). Where the window is wide enough, the passes
// run on a copy reduced by 2, 4 or 8 each way: each reduced pixel the mean of a q x q block of
// the picture with its edge pixels repeated beyond it (as the full-size passes repeat them),
// with one block of those repeats around the copy; their result is laid back over every pixel
// by bilinear interpolation between the blocks' centres. The reduced passes take the window
// that spreads the glow as far, so the softened glow lies within a small fraction of its
// brightest value of the full-size passes' (Fire's pictures: 68-84 dB against them on the
// tests' frames, 81 and 88 dB on the benchmarks' preview and 12-megapixel photograph). With the
// reduction off (MP_setGlowSoftenReduced(false)) every pass runs at full size, the reference form.
class CGlowSoftening
{
public:
    CGlowSoftening(int width, int height, int size, int passes);
    // 1: the passes run at full size (narrow windows, small pictures, the reference form).
    int reduction() const { return m_q; }
    // The reduced copy's rows, which the bands of reduce() fill.
    int reducedRows() const { return m_h; }
    std::int64_t reducedRowLength() const { return std::int64_t(m_w) * 3; }
    [[nodiscard]] bool allocate();

    // Fills reduced rows [j0, j1). rowOf(y, own) gives full-size row y's glow (width x 3 floats,
    // valid until the next call); `own` is true once for each row, when its own block takes it
    // (the edge rows are asked for again, with `own` false, by the blocks of repeats).
    // `column` holds width x 3 floats.
    template <class RowOf> void reduce(int j0, int j1, float* column, RowOf&& rowOf) const
    {
        const std::int64_t rowLength = std::int64_t(m_width) * 3;
        for (int j = j0; j < j1; ++j)
        {
            const int top = (j - 1) * m_q;
            const float* row = nullptr;
            for (int d = 0; d < m_q; ++d)
            {
                const int y = std::clamp(top + d, 0, m_height - 1);
                const bool own = top + d == y;
                if (d == 0 || own) row = rowOf(y, own);
                if (d == 0)
                    std::copy(row, row + rowLength, column);
                else
                    for (std::int64_t i = 0; i < rowLength; ++i)
                        column[i] += row[i];
            }
            float* out = m_plane.get() + std::int64_t(j) * reducedRowLength();
            const float share = 1.0f / float(m_q * m_q);
            for (int x = 0; x < m_w; ++x)
            {
                float sum[3] = {};
                for (int d = 0; d < m_q; ++d)
                {
                    const float* p = column + std::int64_t(std::clamp((x - 1) * m_q + d, 0, m_width - 1)) * 3;
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                }
                out[x * 3] = sum[0] * share, out[x * 3 + 1] = sum[1] * share, out[x * 3 + 2] = sum[2] * share;
            }
        }
    }
    // The passes over the reduced copy.
    [[nodiscard]] int soften();
    // The softened glow of full-size row y into `out` (width x 3 floats); `line` holds
    // reducedRowLength() floats.
    void row(int y, float* line, float* out) const
    {
        const SBetween& v = m_rows[std::size_t(y)];
        const float* a = m_plane.get() + std::int64_t(v.first) * reducedRowLength();
        const float* b = a + reducedRowLength();
        for (std::int64_t i = 0; i < reducedRowLength(); ++i)
            line[i] = a[i] + (b[i] - a[i]) * v.t;
        for (int x = 0; x < m_width; ++x)
        {
            const SBetween& u = m_columns[std::size_t(x)];
            const float* l = line + std::int64_t(u.first) * 3;
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = l[c] + (l[c + 3] - l[c]) * u.t;
        }
    }

private:
    // A full-size position between the centres of reduced pixels `first` and first + 1.
    struct SBetween
    {
        int first;
        float t;
    };
    int m_width, m_height, m_passes, m_q = 1, m_w = 0, m_h = 0, m_radius = 0;
    std::vector<SBetween> m_columns, m_rows;
    MP_WorkBuffer<float> m_plane;
};

// Softens `glow` in place as CGlowSoftening does, in bands.
[[nodiscard]] int MP_glowSoften(float* glow, int width, int height, int size, int passes);
void MP_setGlowSoftenReduced(bool on);

// One deposit of a tracer: the pixel and the value of each channel.
template <int Channels> struct SGlowDeposit
{
    std::int64_t pixel = 0;
    float value[Channels] = {};
};

// A tracer of the cascade gives begin(x, y, state) (false: no streak from that pixel),
// step(state, deposit) (false once the position lies outside: nothing deposited; else it
// fills the deposit, moves on and counts state.n down; the streak ends at n = 0),
// alike(a, b, cell), merge(members, count, state) for `count` live members of one block, and
// key(state) with keySpan(cell): streaks alike at that cell have keys at most the span apart.
// A tracer may also give alikeMasks(live, count, cell, masks) for 2 to 64 streaks, which sets
// bit o of masks[m] for every o > m with alike(*live[m], *live[o], cell) and no other (false
// where it cannot, having done nothing), and beginRow(x, y, stride, count, states) for up to
// 32 start pixels (x + i stride, y), which sets bit i of its result where begin() would start
// a streak from the i-th, into states[i].
// A level's streaks of a tile are traced MP_glowTracerLanes() at a time, in turn (the sums
// are the same for any count). A tracer may also give traceSideBySide(states, count, steps,
// deposits), which takes every streak of the level that has steps to go `steps` further (or
// to its end) as step() would, side by side in the lanes of vector registers, and deposits
// what step() deposits; false where it cannot, having done nothing. It runs where more than
// one lane is asked for. A tracer may give depositSlots(pixels), the size of the bands'
// deposit tables for a picture of that many pixels.
template <int Channels, class Tracer>
void MP_glowCascadePasses(const Tracer& tracer, int width, int height, const SGlowCascade& cascade,
                          std::int64_t* sums)
{
    using State = typename Tracer::State;
    constexpr int L = SGlowCascade::kLevels;
    constexpr int T = 1 << L; // start pixels per tile side
    const int span = T * cascade.stride;
    const int tilesX = (width + span - 1) / span, tilesY = (height + span - 1) / span;
    // A tile's streaks level by level: each block's live streaks (those of its four blocks
    // of the level below) are gathered into groups alike with their first, each group
    // merged into one streak.
    struct SBlocks
    {
        std::vector<State> states;
        std::vector<int> first; // block k's streaks: [first[k], first[k + 1])
    };
    struct SScratch
    {
        SBlocks blocks[2];
        std::vector<const State*> live, members;
        std::vector<char> taken;
        std::vector<std::pair<double, int>> keyed; // the block's streaks by key
        std::vector<std::size_t> place;            // a streak's place in keyed
        std::vector<std::size_t> open;             // the first place from each on not yet grouped
        std::vector<int> near;
    };
    // Traces every streak of the blocks until it ends or level l's stretch does, `lanes` of
    // them in turn (each step of a streak waits for the memory its position reads), then
    // keeps those still running, in their order.
    const int lanes = std::clamp(MP_glowTracerLanes(), 1, MP_GLOW_MAX_LANES);
    auto trace = [&](int l, CGlowDeposits<Channels>& deposits, SBlocks& b)
    {
        // A copy of the tracer on this frame, whose values then stay in registers through
        // the steps (nothing the steps store can change them).
        const Tracer local = tracer;
        const int steps = l < L ? cascade.begins(l + 1) - cascade.begins(l) : std::numeric_limits<int>::max();
        SGlowDeposit<Channels> d;
        const std::size_t count = b.states.size();
        bool traced = false;
        if constexpr (requires { local.traceSideBySide(b.states.data(), count, steps, deposits); })
            traced = lanes > 1 && local.traceSideBySide(b.states.data(), count, steps, deposits);
        for (std::size_t i = 0; i < count && !traced; i += std::size_t(lanes))
        {
            const std::size_t n = std::min(std::size_t(lanes), count - i);
            State* s = b.states.data() + i;
            bool running[MP_GLOW_MAX_LANES];
            std::size_t active = 0;
            for (std::size_t j = 0; j < n; ++j)
                active += (running[j] = s[j].n > 0) ? 1 : 0;
            for (int k = 0; k < steps && active > 0; ++k)
                for (std::size_t j = 0; j < n; ++j)
                {
                    if (!running[j]) continue;
                    if (!local.step(s[j], d))
                        s[j].n = 0;
                    else
                    {
                        std::int64_t units[Channels];
                        for (int c = 0; c < Channels; ++c)
                            units[c] = MP_glowSumUnits(d.value[c]);
                        deposits.add(d.pixel, units);
                    }
                    if (s[j].n <= 0) running[j] = false, --active;
                }
        }
        std::size_t kept = 0;
        int begin = b.first.front();
        for (std::size_t k = 0; k + 1 < b.first.size(); ++k)
        {
            const int end = b.first[k + 1];
            b.first[k] = int(kept);
            for (int m = begin; m < end; ++m)
                if (b.states[std::size_t(m)].n > 0) b.states[kept++] = b.states[std::size_t(m)];
            begin = end;
        }
        b.first.back() = int(kept);
        b.states.resize(kept);
    };
    auto tile = [&](int tx, int ty, CGlowDeposits<Channels>& deposits, SScratch& w)
    {
        SBlocks* cur = &w.blocks[0];
        SBlocks* next = &w.blocks[1];
        cur->states.clear(), cur->first.assign(1, 0);
        // A tracer that starts a row of a tile's streaks at once.
        if constexpr (requires(State* row) { tracer.beginRow(0, 0, cascade.stride, T, row); })
            for (int j = 0; j < T; ++j)
            {
                const int x = tx * span, y = ty * span + j * cascade.stride;
                const int count = y < height ? std::min(T, (width - x + cascade.stride - 1) / cascade.stride) : 0;
                State row[T];
                const std::uint32_t started = count > 0 ? tracer.beginRow(x, y, cascade.stride, count, row) : 0;
                for (int i = 0; i < T; ++i)
                {
                    if ((started >> i) & 1u) cur->states.push_back(row[i]);
                    cur->first.push_back(int(cur->states.size()));
                }
            }
        else
            for (int j = 0; j < T; ++j)
                for (int i = 0; i < T; ++i)
                {
                    State s;
                    const int x = tx * span + i * cascade.stride, y = ty * span + j * cascade.stride;
                    if (x < width && y < height && tracer.begin(x, y, s)) cur->states.push_back(s);
                    cur->first.push_back(int(cur->states.size()));
                }
        trace(0, deposits, *cur);
        for (int l = 1; l <= L && !cur->states.empty(); ++l)
        {
            const int D = T >> l;
            next->states.clear(), next->first.assign(1, 0);
            for (int j = 0; j < D; ++j)
                for (int i = 0; i < D; ++i)
                {
                    w.live.clear();
                    for (int b = 0; b < 2; ++b)
                        for (int a = 0; a < 2; ++a)
                        {
                            const int k = (2 * j + b) * (2 * D) + 2 * i + a;
                            for (int m = cur->first[std::size_t(k)]; m < cur->first[std::size_t(k) + 1]; ++m)
                                w.live.push_back(&cur->states[std::size_t(m)]);
                        }
                    const std::size_t count = w.live.size();
                    // Up to 64 streaks, whose tracer finds at once which of them are alike with
                    // each: the same groups as the searches below, by their bits.
                    if constexpr (requires(std::uint64_t* masks) {
                                      tracer.alikeMasks(w.live.data(), int(count), cascade.cell(l), masks);
                                  })
                    {
                        std::uint64_t masks[64];
                        masks[0] = 0;
                        if (count <= 64 &&
                            (count <= 1 || tracer.alikeMasks(w.live.data(), int(count), cascade.cell(l), masks)))
                        {
                            std::uint64_t grouped = 0;
                            for (std::size_t m = 0; m < count; ++m)
                            {
                                if ((grouped >> m) & 1u) continue;
                                w.members.assign(1, w.live[m]);
                                std::uint64_t group = masks[m] & ~grouped;
                                grouped |= group;
                                for (; group != 0; group &= group - 1)
                                    w.members.push_back(w.live[std::size_t(std::countr_zero(group))]);
                                State s;
                                tracer.merge(w.members.data(), int(w.members.size()), s);
                                next->states.push_back(s);
                            }
                            next->first.push_back(int(next->states.size()));
                            continue;
                        }
                    }
                    // Many streaks: only those whose keys lie near the first's can be alike
                    // with it, found in the streaks sorted by key and taken in their order.
                    bool sorted = count > kGlowCascadeScan;
                    const double span = 2.0 * tracer.keySpan(cascade.cell(l));
                    if (sorted)
                    {
                        w.keyed.resize(count);
                        for (std::size_t m = 0; m < count && sorted; ++m)
                        {
                            w.keyed[m] = {tracer.key(*w.live[m]), int(m)};
                            sorted = std::isfinite(w.keyed[m].first); // else compared one by one
                        }
                        if (sorted)
                        {
                            std::sort(w.keyed.begin(), w.keyed.end());
                            w.place.resize(count), w.open.resize(count + 1);
                            for (std::size_t q = 0; q <= count; ++q)
                            {
                                w.open[q] = q;
                                if (q < count) w.place[std::size_t(w.keyed[q].second)] = q;
                            }
                        }
                    }
                    w.taken.assign(count, 0);
                    // The first place at or after q whose streak is in no group yet (the places
                    // of grouped streaks point further on, shortened on every look-up).
                    const auto open = [&](std::size_t q)
                    {
                        while (w.open[q] != q)
                            q = w.open[q] = w.open[w.open[q]];
                        return q;
                    };
                    for (std::size_t m = 0; m < count; ++m)
                    {
                        if (w.taken[m] != 0) continue;
                        w.members.assign(1, w.live[m]);
                        const auto join = [&](std::size_t o)
                        {
                            if (w.taken[o] == 0 && tracer.alike(*w.live[m], *w.live[o], cascade.cell(l)))
                                w.taken[o] = 1, w.near.push_back(int(o));
                        };
                        w.near.clear();
                        if (sorted)
                        {
                            // The streaks before m and those already taken are in groups, so
                            // the look-up passes over them.
                            const double key = tracer.key(*w.live[m]);
                            w.open[w.place[m]] = w.place[m] + 1;
                            for (std::size_t q = open(std::size_t(
                                     std::lower_bound(w.keyed.begin(), w.keyed.end(),
                                                      std::pair<double, int>(key - span, -1)) -
                                     w.keyed.begin()));
                                 q < count && w.keyed[q].first <= key + span; q = open(q + 1))
                            {
                                const std::size_t o = std::size_t(w.keyed[q].second);
                                join(o);
                                if (w.taken[o] != 0) w.open[q] = q + 1;
                            }
                            std::sort(w.near.begin(), w.near.end());
                        }
                        else
                            for (std::size_t o = m + 1; o < count; ++o)
                                join(o);
                        for (int o : w.near)
                            w.members.push_back(w.live[std::size_t(o)]);
                        State s;
                        tracer.merge(w.members.data(), int(w.members.size()), s);
                        next->states.push_back(s);
                    }
                    next->first.push_back(int(next->states.size()));
                }
            trace(l, deposits, *next);
            std::swap(cur, next);
        }
    };
    // Blocks of about kGlowCascadeBlockSide pixels each way, and a band takes
    // the tiles of its block column by column from the bottom up: a tile's streaks rise
    // through the tiles above it, so the streaks of those find much of what they deposit into
    // still in the band's table (on the preview photograph about 45 % fewer sums leave the
    // tables than with the tiles taken row by row).
    // A tracer whose streaks rise nearly straight up (kCascadeInColumns) takes blocks of one
    // column of tiles, the picture's height, in one pass.
    const int bands = std::max(1, MP_thread_count * MP_jobs_per_thread);
    const int side = std::max(1, kGlowCascadeBlockSide / span);
    int passes = std::max(1, (tilesY + side / 2) / side);
    int share = std::max(1, (tilesX + side * bands / 2) / (side * bands));
    if constexpr (requires { requires Tracer::kCascadeInColumns; })
        passes = 1, share = (tilesX + bands - 1) / bands;
    const std::int64_t pixels = std::int64_t(width) * height;
    std::int64_t tableSlots = CGlowDeposits<Channels>::kSlots;
    if constexpr (requires { tracer.depositSlots(pixels); }) tableSlots = tracer.depositSlots(pixels);
    MP_glowDepositPasses<Channels>(
        tilesY, tilesX, 1, sums,
        [&](int y0, int y1, int x0, int x1, CGlowDeposits<Channels>& deposits)
        {
            SScratch w;
            for (int tx = x0; tx < x1; ++tx)
                for (int ty = y1 - 1; ty >= y0; --ty)
                    tile(tx, ty, deposits, w);
        },
        pixels, share, tableSlots, passes);
}
