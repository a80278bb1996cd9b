// Region-growing paintings: patches of flat colour grown from seeds taken ring by ring from
// the image centre. Painting grows four-neighbour regions of colours near the seed's; Oelbild
// grows eight-neighbour regions along gentle slopes of a grey plane (darkest neighbour first)
// and lays the wax relief over the result. The depth-first growth is held on an explicit
// stack in the order a recursive walk takes, so a long path never deepens the call stack.
// A region reaches no further than its depth limit from its seed, so beyond the first rings
// the four sides of a ring grow side by side (see seedRings).

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_RunTasks.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// ---- Growth ------------------------------------------------------------------------------------
// Region numbers handed out in blocks, so that threads growing side by side number their
// regions without waiting for each other. On one thread the numbers run 0, 1, 2, ...; a
// block's numbers that no region took stay empty regions (no pixel, no colour).
class CRegionNumbers
{
public:
    static constexpr int kBlock = 1024;
    static constexpr int kMaxWorkers = 4;
    // The most numbers `regions` regions can take.
    static std::int64_t most(std::int64_t regions) { return regions + std::int64_t(kMaxWorkers) * kBlock; }
    int take(int worker)
    {
        SNext& n = m_next[worker];
        if (n.next == n.end)
        {
            n.next = m_claimed.fetch_add(kBlock, std::memory_order_relaxed);
            n.end = n.next + kBlock;
        }
        return static_cast<int>(n.next++);
    }
    // Every number taken lies below this.
    int end() const { return static_cast<int>(m_claimed.load(std::memory_order_relaxed)); }

private:
    struct alignas(64) SNext
    {
        std::int64_t next = 0, end = 0;
    };
    SNext m_next[kMaxWorkers];
    std::atomic<std::int64_t> m_claimed{0};
};

struct SGrowth
{
    int width = 0;
    int height = 0;
    bool panorama = false;
    int* labels = nullptr; // region numbers, -1 while unlabelled
    int maxdepth = 1;

    int* at(int x, int y) const { return labels + std::int64_t(y) * width + x; }
    // The column of x on this image: wrapped once around in panorama mode, else -1 outside.
    int column(int x) const
    {
        if (panorama) return x < 0 ? x + width : (x >= width ? x - width : x);
        return x >= 0 && x < width ? x : -1;
    }
};

// Painting: every channel within the shrinking tolerance of the seed's colour, four neighbours
// (up, left, right, then down as the walk's own continuation).
void growPaintRegion(const SGrowth& g, const std::uint16_t* source, int sx, int sy, float tolerance, int label)
{
    const std::uint16_t* seed = source + (std::int64_t(sy) * g.width + sx) * 3;
    const int s[3] = {seed[0], seed[1], seed[2]};
    struct SFrame
    {
        int x, y, depth;
        float tolerance;
        int stage; // 0 entry, 1..3 after the up, left and right branches
    };
    std::vector<SFrame> stack;
    stack.push_back({sx, sy, 0, tolerance, 0});
    auto enters = [&](int x, int y)
    {
        const int c = g.column(x);
        return c >= 0 && y >= 0 && y < g.height && *g.at(c, y) == -1;
    };
    while (!stack.empty())
    {
        const std::size_t top = stack.size() - 1;
        SFrame f = stack[top];
        if (f.stage == 0)
        {
            f.x = g.column(f.x);
            const std::uint16_t* p = source + (std::int64_t(f.y) * g.width + f.x) * 3;
            const int e = static_cast<int>(f.tolerance);
            if (f.depth >= g.maxdepth || std::abs(s[0] - p[0]) > e || std::abs(s[1] - p[1]) > e ||
                std::abs(s[2] - p[2]) > e)
            {
                stack.pop_back();
                continue;
            }
            f.tolerance *= 0.998f;
            ++f.depth;
            *g.at(f.x, f.y) = label;
        }
        const int branch[3][2] = {{f.x, f.y - 1}, {f.x - 1, f.y}, {f.x + 1, f.y}};
        int next = -1;
        while (f.stage < 3 && next < 0)
        {
            const int* b = branch[f.stage++];
            if (enters(b[0], b[1])) next = f.stage - 1;
        }
        if (next >= 0)
        {
            stack[top] = f;
            stack.push_back({g.column(branch[next][0]), branch[next][1], f.depth, f.tolerance, 0});
            continue;
        }
        if (enters(f.x, f.y + 1))
        {
            stack[top] = {f.x, f.y + 1, f.depth, f.tolerance, 0};
            continue;
        }
        stack.pop_back();
    }
}

// Oelbild: each step compared with the previous pixel's grey, the allowed difference falling by
// one per step; the unlabelled neighbours of the eight directions visited darkest first (equal
// greys in direction order north-west, north, north-east, west, east, south-west, south,
// south-east). A neighbour is held as its sort key grey x 8 + direction, so that ascending keys
// give that order; one that cannot be entered has the largest key.
constexpr int kGrowDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kGrowDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::uint32_t kNoNeighbour = ~std::uint32_t(0);

struct SGradientFrame
{
    int x, y, depth, reference;
    int count, next;
    std::uint32_t keys[8];
};

// The eight keys in ascending order: a fixed network of compare-exchanges, without branches.
void sortNeighbourKeys(std::uint32_t (&k)[8])
{
    static constexpr int kPairs[19][2] = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                                          {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                                          {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}};
#pragma GCC unroll 19
    for (const auto& [i, j] : kPairs)
    {
        // The swap by a mask, so that the order of the keys steers no branch.
        const std::uint32_t a = k[i], b = k[j];
        const std::uint32_t swap = (a ^ b) & (std::uint32_t(0) - std::uint32_t(b < a));
        k[i] = a ^ swap;
        k[j] = b ^ swap;
    }
}

// The keys of the unlabelled neighbours of (c, y) in f, darkest first, and their count.
void gatherNeighbours(const SGrowth& g, const std::uint16_t* grey, SGradientFrame& f)
{
    const int c = f.x, y = f.y;
    if (c >= 1 && c < g.width - 1 && y >= 1 && y < g.height - 1)
    {
        // Inside the picture every direction is a pixel, read without bounds or wrap.
        const std::int64_t at = std::int64_t(y) * g.width + c;
        for (int d = 0; d < 8; ++d)
        {
            const std::int64_t n = at + std::int64_t(kGrowDy[d]) * g.width + kGrowDx[d];
            const std::uint32_t key = std::uint32_t(grey[n]) << 3 | std::uint32_t(d);
            f.keys[d] = g.labels[n] == -1 ? key : kNoNeighbour;
        }
    }
    else
    {
        for (int d = 0; d < 8; ++d)
        {
            const int nx = g.column(c + kGrowDx[d]), ny = y + kGrowDy[d];
            const bool open = nx >= 0 && ny >= 0 && ny < g.height && *g.at(nx, ny) == -1;
            f.keys[d] = open ? std::uint32_t(grey[std::int64_t(ny) * g.width + nx]) << 3 | std::uint32_t(d)
                             : kNoNeighbour;
        }
    }
    int count = 0;
    for (const std::uint32_t key : f.keys)
        count += key != kNoNeighbour ? 1 : 0;
    sortNeighbourKeys(f.keys);
    f.count = count;
}

// `stack` is the run's, kept from region to region.
void growGradientRegion(const SGrowth& g, const std::uint16_t* grey, int tolerance, int sx, int sy, int label,
                        std::vector<SGradientFrame>& stack)
{
    auto enter = [&](int x, int y, int depth, int reference)
    {
        const int c = g.column(x);
        if (c < 0 || y < 0 || y >= g.height || depth >= g.maxdepth || *g.at(c, y) != -1) return;
        const int v = grey[std::int64_t(y) * g.width + c];
        if (std::abs(reference - v) > tolerance - depth) return;
        *g.at(c, y) = label;
        // At the last depth, or out of tolerance for the next step, no neighbour can be entered.
        if (depth + 1 >= g.maxdepth || tolerance - (depth + 1) < 0) return;
        SGradientFrame& f = stack.emplace_back();
        f.x = c, f.y = y, f.depth = depth, f.reference = v, f.next = 0;
        gatherNeighbours(g, grey, f);
    };
    enter(sx, sy, 0, grey[std::int64_t(sy) * g.width + sx]);
    while (!stack.empty())
    {
        SGradientFrame& f = stack.back();
        if (f.next == f.count)
        {
            stack.pop_back();
            continue;
        }
        const int d = static_cast<int>(f.keys[f.next++] & 7u);
        const int nx = g.column(f.x + kGrowDx[d]), ny = f.y + kGrowDy[d], depth = f.depth + 1;
        enter(nx, ny, depth, f.reference); // may move the stack
    }
}

// Seeds ring by ring from the centre (rings of Chebyshev distance B, every pixel once, the
// centre first): grow(x, y, worker) for each unlabelled pixel of a ring, in the scan's order
// (its top row, then the rows between with their left and right pixel, then its bottom row).
void seedRingRange(const SGrowth& g, int firstRing, int endRing, float share, const auto& grow)
{
    const int cx = g.width >> 1, cy = g.height >> 1;
    const int rings = (std::max(g.width, g.height) >> 1) + 1;
    for (int B = firstRing; B < endRing; ++B)
    {
        const int top = std::max(cy - B, 0), bottom = std::min(cy + B, g.height - 1);
        for (int y = top; y <= bottom; ++y)
        {
            const int e = (y == top || y == bottom || B == 0) ? 1 : 2 * B;
            const int last = std::min(cx + B, g.width - 1);
            for (int x = std::max(cx - B, 0); x <= last; x += e)
                if (*g.at(x, y) == -1 && std::max(std::abs(x - cx), std::abs(y - cy)) == B) grow(x, y, 0);
        }
        if (B % 511 == 0) MP_reportDriverProgress(share * static_cast<float>(B) / static_cast<float>(rings));
    }
}

// The order in which one thread takes the sides' pieces (MP_setRegionSideOrderSeed): 0 takes
// them as they come; another value has the calling thread alone take a ready piece at random.
unsigned s_regionSideOrderSeed = 0;

// The four sides of the outer rings side by side. A region writes and reads labels no further
// than its depth limit D from its seed, so two regions whose seeds lie more than 2 D apart
// (Chebyshev) cannot see each other, and in which order they grow makes no difference. Beyond
// the first rings the sides of a ring lie that far apart except near the corners, where a side
// meets the two sides before and after it in the scan. Each side keeps its own order (ring by
// ring, each cut into its first corner piece, its middle and its last corner piece, of
// kCorner = 2 D + 2 pixels), and a corner piece waits for the pieces of its neighbours that
// come before it in the scan and lie within 2 D of it:
//   top:    first corner after left's top corner of the ring before, last corner after
//           right's top corner of the ring before;
//   left:   its ring after top's first corner of the same ring, its bottom corner after
//           bottom's first corner of the ring before;
//   right:  its ring after the whole top row of the same ring, its bottom corner after the
//           whole bottom row of the ring before;
//   bottom: first corner after the whole left column of the same ring, last corner after
//           the whole right column of the same ring.
// A middle waits for nothing: the waits of the corner before it keep its neighbours within a
// ring of it, which is more than 2 D away. The earliest piece not done in the scan's order
// never waits, so the sides always get on, on any number of threads. Panoramas, whose
// regions wrap around, grow in the scan's order.
class CRingSides
{
public:
    enum ESide { kTop, kLeft, kRight, kBottom, kSides };

    CRingSides(const SGrowth& g, std::int64_t reach, int firstRing, int endRing)
        : m_g(g), m_cx(g.width >> 1), m_cy(g.height >> 1), m_corner(reach * 2 + 2), m_end(endRing)
    {
        for (int s = 0; s < kSides; ++s)
        {
            m_ring[s] = firstRing;
            m_part[s] = 0;
            m_firstDone[s].store(firstRing - 1, std::memory_order_relaxed);
            m_ringDone[s].store(firstRing - 1, std::memory_order_relaxed);
            m_busy[s].store(false, std::memory_order_relaxed);
            m_finished[s].store(false, std::memory_order_relaxed);
            finishIfOut(ESide(s));
        }
    }

    // One thread's share: pieces of any side that is free and ready, until every side is done.
    void work(int worker, const auto& grow)
    {
        unsigned random = s_regionSideOrderSeed;
        for (int idle = 0;;)
        {
            bool all = true, ran = false;
            for (const std::atomic<bool>& finished : m_finished)
                all = all && finished.load(std::memory_order_acquire);
            if (all) return;
            for (int k = 0; k < kSides; ++k)
            {
                int s = (worker + k) % kSides;
                if (random != 0)
                {
                    random = random * 1664525u + 1013904223u;
                    s = static_cast<int>(random >> 30);
                }
                if (m_finished[s].load(std::memory_order_acquire)) continue;
                if (m_busy[s].exchange(true, std::memory_order_acquire)) continue;
                if (!m_finished[s].load(std::memory_order_relaxed) && ready(ESide(s)))
                {
                    runPiece(ESide(s), worker, grow);
                    ran = true;
                }
                m_busy[s].store(false, std::memory_order_release);
            }
            if (ran)
                idle = 0;
            else if (++idle > 64)
                std::this_thread::yield();
        }
    }

private:
    bool exists(ESide s, int B) const
    {
        switch (s)
        {
        case kTop: return m_cy - B >= 0;
        case kBottom: return m_cy + B <= m_g.height - 1;
        case kLeft: return m_cx - B >= 0;
        default: return m_cx + B <= m_g.width - 1;
        }
    }

    // A side beyond the rings, or whose rings have left the picture (they do not come back):
    // done for every ring.
    void finishIfOut(ESide s)
    {
        if (m_ring[s] < m_end && exists(s, m_ring[s])) return;
        m_firstDone[s].store(INT_MAX, std::memory_order_release);
        m_ringDone[s].store(INT_MAX, std::memory_order_release);
        m_finished[s].store(true, std::memory_order_release);
    }

    static bool reached(const std::atomic<int>& done, int ring)
    {
        return done.load(std::memory_order_acquire) >= ring;
    }

    bool ready(ESide s) const
    {
        const int B = m_ring[s];
        switch (m_part[s])
        {
        case 0:
            switch (s)
            {
            case kTop: return reached(m_firstDone[kLeft], B - 1);
            case kLeft: return reached(m_firstDone[kTop], B);
            case kRight: return reached(m_ringDone[kTop], B);
            default: return reached(m_ringDone[kLeft], B);
            }
        case 2:
            switch (s)
            {
            case kTop: return reached(m_firstDone[kRight], B - 1);
            case kLeft: return reached(m_firstDone[kBottom], B - 1);
            case kRight: return reached(m_ringDone[kBottom], B - 1);
            default: return reached(m_ringDone[kRight], B);
            }
        default: return true;
        }
    }

    void runPiece(ESide s, int worker, const auto& grow)
    {
        const int B = m_ring[s], part = m_part[s];
        // Rows run along x, columns along y; a piece is the part of the side's line between its
        // corners, clipped to the picture.
        const bool row = s == kTop || s == kBottom;
        const int centre = row ? m_cx : m_cy;
        const int size = row ? m_g.width : m_g.height;
        int from = centre - B, to = centre + B; // the line's ends, inclusive
        if (!row)
        {
            // A column holds the rows between the ring's top and bottom rows (all rows where
            // those lie outside the picture).
            from = m_cy - B >= 0 ? from + 1 : 0;
            to = m_cy + B <= m_g.height - 1 ? to - 1 : m_g.height - 1;
        }
        std::int64_t first = part == 0 ? from : (part == 1 ? centre - B + m_corner : centre + B - m_corner + 1);
        std::int64_t end = part == 0 ? centre - B + m_corner : (part == 1 ? centre + B - m_corner + 1 : to + 1);
        first = std::max<std::int64_t>({first, from, 0});
        end = std::min<std::int64_t>({end, std::int64_t(to) + 1, size});
        const int fixed = s == kTop ? m_cy - B : (s == kBottom ? m_cy + B : (s == kLeft ? m_cx - B : m_cx + B));
        for (std::int64_t i = first; i < end; ++i)
        {
            const int x = row ? static_cast<int>(i) : fixed, y = row ? fixed : static_cast<int>(i);
            if (*m_g.at(x, y) == -1) grow(x, y, worker);
        }
        if (part == 0) m_firstDone[s].store(B, std::memory_order_release);
        if (part == 2) m_ringDone[s].store(B, std::memory_order_release);
        if (++m_part[s] == 3)
        {
            m_part[s] = 0;
            ++m_ring[s];
            finishIfOut(s);
        }
    }

    const SGrowth& m_g;
    const int m_cx, m_cy;
    const std::int64_t m_corner;
    const int m_end;
    int m_ring[kSides], m_part[kSides]; // the next piece of each side, held by its busy flag
    std::atomic<int> m_firstDone[kSides], m_ringDone[kSides];
    std::atomic<bool> m_busy[kSides], m_finished[kSides];
};

// Sides run side by side from the ring after which they lie apart (four corners' widths).
std::int64_t firstSideRing(std::int64_t reach)
{
    return 2 * (2 * reach + 2) + 3;
}

// The seeds of every ring (see seedRingRange), the outer rings by CRingSides on up to four
// threads. A region grown from a seed reaches at most `reach` pixels from it (and reads
// labels no further); grow(x, y, worker) may run on several threads at once, worker telling
// which, for seeds that lie more than 2 x reach apart. The progress goes to share at the end.
void seedRings(const SGrowth& g, float share, std::int64_t reach, int workers, const auto& grow)
{
    const int rings = (std::max(g.width, g.height) >> 1) + 1;
    const std::int64_t sides = firstSideRing(reach);
    if (g.panorama || sides >= rings || (workers < 2 && s_regionSideOrderSeed == 0))
    {
        seedRingRange(g, 0, rings, share, grow);
        return;
    }
    const int serial = static_cast<int>(sides);
    seedRingRange(g, 0, serial, share, grow);
    CRingSides ring(g, reach, serial, rings);
    if (s_regionSideOrderSeed != 0)
        ring.work(0, grow);
    else
        MP_runTasks(workers, workers, [&](int worker) { ring.work(worker, grow); });
    for (int B = (serial + 510) / 511 * 511; B < rings; B += 511)
        MP_reportDriverProgress(share * static_cast<float>(B) / static_cast<float>(rings));
}

// ---- Mean colour ------------------------------------------------------------------------------------
struct SRegionJob : MP_MT_BandJob
{
    const int* labels = nullptr;
    const std::uint16_t* means = nullptr; // each region's mean colour, three samples
    const float* units = nullptr;         // the same on the 0..1 scale
};

template <int GeometryRow> struct KMeanColour
{
    using Job = SRegionJob;
    static constexpr int geometryRow = GeometryRow;
    static std::int64_t regionOf(const Job& job, int x, int y)
    {
        return job.labels[std::int64_t(y) * job.width + x];
    }
    static void plain(const Job& job, const MP_Params*, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* m = job.means + 3 * regionOf(job, x, y);
        out[0] = m[0], out[1] = m[1], out[2] = m[2];
    }
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3)
    {
        const float* u = job.units + 3 * regionOf(job, x, y);
        return {u[0], u[1], u[2]};
    }
};

// The region buffers of a run: labels and counts before anything is written; the sums once
// the number of regions is known (before the destination is written).
struct SRegionBuffers
{
    MP_WorkBuffer<int> labels;
    MP_WorkBuffer<int> counts;
    MP_WorkBuffer<std::int64_t> sums;
    SRegionBuffers(int width, int height)
        : labels(std::int64_t(width) * height), counts(CRegionNumbers::most(std::int64_t(width) * height))
    {
    }
    bool ok() const { return labels && counts; }
};

// Region sums of the regions created, then the mean colour of each pixel's region into the
// destination. False when the sums cannot be had (nothing written).
template <int GeometryRow>
bool paintMeanColour(SRegionBuffers& b, int regions, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination, MP_Params* params)
{
    const std::int64_t n = std::max(regions, 1);
    MP_WorkBuffer<std::uint16_t> means(3 * n);
    MP_WorkBuffer<float> units(3 * n);
    if (!b.sums.allocate(3 * n) || !means || !units) return false;
    std::fill(b.sums.get(), b.sums.get() + 3 * std::int64_t(regions), std::int64_t(0));
    std::fill(b.counts.get(), b.counts.get() + regions, 0);
    const std::int64_t pixels = std::int64_t(width) * height;
    for (std::int64_t i = 0; i < pixels; ++i)
    {
        const int r = b.labels.get()[i];
        for (int k = 0; k < 3; ++k)
            b.sums.get()[3 * std::int64_t(r) + k] += source[3 * i + k];
        ++b.counts.get()[r];
    }
    // Each region's colour once: the samples' exact mean, truncated, and their sum over the
    // count on the 0..1 scale (a region without pixels is never read).
    MP_runClaimedBlocks(regions, MP_thread_count, 4096,
                        [&](int r0, int r1)
                        {
                            for (std::int64_t r = r0; r < r1; ++r)
                            {
                                const int count = b.counts.get()[r];
                                if (count == 0) continue;
                                const float m = (1.0f / 65535.0f) / static_cast<float>(count);
                                for (int k = 0; k < 3; ++k)
                                {
                                    const std::int64_t sum = b.sums.get()[3 * r + k];
                                    means.get()[3 * r + k] = static_cast<std::uint16_t>(sum / count);
                                    units.get()[3 * r + k] = static_cast<float>(sum) * m;
                                }
                            }
                        });
    SRegionJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, GeometryRow - 1);
    job.labels = b.labels.get();
    job.means = means.get();
    job.units = units.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    using K = KMeanColour<GeometryRow>;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &MP_artRowsBlend<K> : &MP_artRowsPlain<K>, args, height,
                         0);
    return true;
}

// maxdepth of a region-size slider: trunc(preview² x (value^1.2 x 1000) + 1).
int maxDepthOf(float value, const MP_Params* params)
{
    const float q = params->previewscalingfactor * params->previewscalingfactor;
    const float r = std::pow(value, 1.2f);
    const float d = q * (r * 1000.0f) + 1.0f;
    return d >= 2.0e9f ? 2000000000 : (d > 1.0f ? static_cast<int>(d) : 1);
}

// The threads the outer rings' sides grow on: one per side at most.
int regionWorkers()
{
    static_assert(CRingSides::kSides <= CRegionNumbers::kMaxWorkers);
    return std::clamp(MP_thread_count, 1, int(CRingSides::kSides));
}

} // namespace

void MP_setRegionSideOrderSeed(unsigned seed)
{
    s_regionSideOrderSeed = seed;
}

int MP_calcPixelPainting(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    using Controls = MP_Controls::Painting;
    constexpr int kGeometry = Controls::geometry.row;
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SRegionBuffers b(width, height);
    if (!b.ok()) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kGeometry, params);

    SGrowth g;
    g.width = width;
    g.height = height;
    g.panorama = params->panoramamode != 0;
    g.labels = b.labels.get();
    g.maxdepth = maxDepthOf(MP_controlsOf(params)[Controls::size], params);
    const float tolerance = MP_controlsOf(params)[Controls::tolerance] * 0.6f * 65535.0f;
    std::fill(g.labels, g.labels + std::int64_t(width) * height, -1);
    // A region's pixels lie within maxdepth - 1 steps of its seed; the walk also reads the
    // labels one step further.
    CRegionNumbers numbers;
    seedRings(g, 1.0f, g.maxdepth, regionWorkers(),
              [&](int x, int y, int worker)
              { growPaintRegion(g, source, x, y, tolerance, numbers.take(worker)); });
    return paintMeanColour<kGeometry>(b, numbers.end(), width, height, source, destination, params) ? MP_SUCCESS
                                                                                             : MP_OUTOFMEMORY;
}

int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                        int dstBpp, MP_Params* params)
{
    using Controls = MP_Controls::Oelbild;
    using Wax = MP_Controls::WaxPaint;
    constexpr SKernelRows kRows = MP_rowsOf(Controls::all);
    const auto controls = MP_controlsOf(params);
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SRegionBuffers b(width, height);
    MP_WorkBuffer<std::uint16_t> grey(std::int64_t(width) * height);
    // The painting is made aside: the wax relief, which may fail, then writes the destination.
    MP_WorkBuffer<std::uint16_t> painting(std::int64_t(width) * height * 3);
    auto wax = std::make_unique<MP_Params>(*params); // with the geometry row as the caller set it
    if (!b.ok() || !grey || !painting) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kRows.geometry, params);

    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                 {
                                     const std::uint16_t* p = source + 3 * i;
                                     grey.get()[i] = static_cast<std::uint16_t>((p[0] + 2 * p[1] + p[2]) >> 2);
                                 }
                             });
    SGrowth g;
    g.width = width;
    g.height = height;
    g.panorama = params->panoramamode != 0;
    g.labels = b.labels.get();
    g.maxdepth = maxDepthOf(controls[Controls::size], params);
    const float t = controls[Controls::tolerance] * 0.04f;
    const float T = t * 3.0f * 65535.0f;
    const int tolerance = T >= 2.0e9f ? 2000000000 : (T > 0.0f ? static_cast<int>(T) : 0);
    std::fill(g.labels, g.labels + std::int64_t(width) * height, -1);
    // A region's pixels, and the labels its walk reads, lie within maxdepth - 1 steps of its seed.
    const int workers = regionWorkers();
    // Each thread's stack on a cache line of its own: a push or pop writes its end.
    struct alignas(64) SStack
    {
        std::vector<SGradientFrame> frames;
    };
    std::vector<SStack> stacks(std::size_t(std::max(workers, 1)));
    CRegionNumbers numbers;
    seedRings(g, 0.5f, std::int64_t(g.maxdepth) - 1, workers,
              [&](int x, int y, int worker)
              {
                  growGradientRegion(g, grey.get(), tolerance, x, y, numbers.take(worker),
                                     stacks[std::size_t(worker)].frames);
              });
    if (!paintMeanColour<kRows.geometry>(b, numbers.end(), width, height, source, painting.get(), params))
        return MP_OUTOFMEMORY;
    MP_reportDriverProgress(0.75f);

    // The wax relief over the painting, by the caller's layer and geometry; its radius is
    // the caller's.
    static_assert(Controls::radius.row == Wax::radius.row);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, kRows);
    const auto relief = MP_controlsOf(*wax);
    relief[Wax::hardness] = 0.5f;
    relief[Wax::light] = controls[Controls::light] * 0.3f + 0.35f;
    relief.at(Wax::light, 1) = controls.at(Controls::light, 1) * 0.3f + 0.35f;
    relief.row(Wax::layer)[0] = static_cast<float>(layer.layerType);
    relief.row(Wax::layer)[1] = layer.layerOpacity * 100.0f;
    std::copy(relief.row(Controls::geometry), relief.row(Controls::geometry) + MP_MAX_PARAMETERSETS,
              relief.row(Wax::geometry));
    return MP_calcPixelWaxPaint(width, height, painting.get(), destination, srcBpp, dstBpp, wax.get());
}
