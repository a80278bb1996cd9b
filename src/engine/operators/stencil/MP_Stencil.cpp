#include "engine/operators/stencil/MP_Stencil.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// Number of rings compared per direction; the search uses at least 2.
int g_iStencilCircleCount = 5;
// Inner ring factor, outer ring factor and direction density of the search, as set by
// MP_UI_SetStencilQuality.
float g_fStencilMatchParams[3] = {0.75f, 1.0f, 0.25f};

namespace
{
struct SStencilDirectionTable
{
    std::int32_t entries[MP_STENCIL_DIRECTION_COUNT];
};

SStencilDirectionTable buildStencilDirections()
{
    constexpr int n = MP_STENCIL_DIRECTION_STEPS;
    SStencilDirectionTable table;
    std::int32_t* entry = table.entries;
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b)
            {
                const float fr = static_cast<float>(r) / 32.0f;
                const float fg = static_cast<float>(g) / 32.0f;
                const float fb = static_cast<float>(b) / 32.0f;
                const float length = std::sqrt(fr * fr + fg * fg + fb * fb);
                // The small offset keeps black at 0 instead of dividing by zero.
                const float scale = 1.0f / (length + 0.001f);
                const auto component = [scale](float c)
                { return static_cast<std::int32_t>(255.0f * scale * c); };
                *entry++ = (component(fr) << 16) | (component(fg) << 8) | component(fb);
            }
    return table;
}
} // namespace

const std::int32_t* MP_StencilColorDirections()
{
    static const SStencilDirectionTable table = buildStencilDirections();
    return table.entries;
}

void MP_InitStencilColorDirectionTable()
{
    static_cast<void>(MP_StencilColorDirections());
}

// ---- Quality ----------------------------------------------------------------------------

namespace
{
// One quality level: ring count, inner and outer ring factors, and direction density.
struct SStencilQuality
{
    int circles;
    float inner, outer, density;
};

// Fast, good, excellent, wide range, ultra wide range.
constexpr SStencilQuality kStencilQualities[5] = {
    {3, 0.75f, 1.0f, 0.2f},  {5, 0.75f, 1.0f, 0.25f}, {7, 0.75f, 1.0f, 0.3f},
    {9, 0.75f, 1.1f, 0.35f}, {11, 0.75f, 1.2f, 0.4f},
};
} // namespace

// Copies one row of kStencilQualities into the search globals. Levels outside 0..4 (after the
// mapping below) leave the globals unchanged.
void MP_UI_SetStencilQuality(int quality)
{
    // Negative values and 100 both select the fast level.
    if (quality < 0 || quality == 100) quality = 0;
    // Values above 4 are ignored, so an out-of-range level never indexes past the table.
    if (quality > 4) return;
    const SStencilQuality& q = kStencilQualities[quality];
    g_iStencilCircleCount = q.circles;
    g_fStencilMatchParams[0] = q.inner;
    g_fStencilMatchParams[1] = q.outer;
    g_fStencilMatchParams[2] = q.density;
}

// ---- Shared arithmetic ------------------------------------------------------------------

namespace
{
// NaN fails both comparisons, so it counts as outside.
bool stencilInUnit(float v) { return v >= 0.0f && v <= 1.0f; }

// Column or row of a relative position, truncated; positions far outside the image (or not
// finite) land just outside it, so that no conversion overflows.
int stencilPixel(float relative, int size)
{
    // Example: relative 0.5 and size 1000 give column 500; relative 1.0 gives 1000, one past the
    // last pixel.
    const float p = static_cast<float>(size) * relative;
    // Written negated so that NaN also lands at -2.
    if (!(p > -2.0f)) return -2;
    if (!(p < static_cast<float>(size) + 2.0f)) return size + 2;
    return static_cast<int>(p);
}

// Radius in pixels of a relative radius, at least 0.001, and its truncated extent, which
// never needs to pass the image's larger side.
struct SStencilDisc
{
    float radius;
    int extent;
};

// Example: relative 0.1 on an 800 x 600 image gives radius 60 and extent 60. Zero, negative or NaN
// gives 0.001 and extent 0. A huge radius keeps its float value, but its extent is capped at 800.
SStencilDisc stencilDisc(float relative, int width, int height)
{
    // Relative radii are measured against the image's smaller side.
    float r = relative * static_cast<float>(std::min(width, height));
    if (!(r > 0.0f)) r = 0.001f;
    const float limit = static_cast<float>(std::max(width, height));
    // Comparing before the cast keeps a huge or infinite radius from overflowing the int
    // conversion.
    const int extent = r < limit ? static_cast<int>(r) : static_cast<int>(limit);
    return {r, extent};
}
} // namespace

// ---- Disc and copy ------------------------------------------------------------------------

int MP_StencilMarkDisc(float x, float y, float radius, int width, int height, unsigned char* mask)
{
    // Sets to 1 every pixel of width x height mask strictly inside the disc. Other bytes are left
    // alone, so repeated calls accumulate discs.
    if (mask == nullptr) return MP_ZEROPOINTER;
    const SStencilDisc disc = stencilDisc(radius, width, height);
    const int cx = stencilPixel(x, width), cy = stencilPixel(y, height);
    // The strict comparison below excludes the rim. Example: radius 2.5 gives r2 6.25 and extent
    // 2. Row dy 0 marks dx -2..2, while row dy ±2 (limit 2.25) marks only dx -1..1.
    const float r2 = disc.radius * disc.radius;
    for (int dy = -disc.extent; dy <= disc.extent; ++dy)
    {
        const int row = cy + dy;
        if (row < 0 || row >= height) continue;
        // Any remaining budget left for dx * dx on this row.
        const float limit = r2 - static_cast<float>(dy * dy);
        for (int dx = -disc.extent; dx <= disc.extent; ++dx)
        {
            const int column = cx + dx;
            if (column < 0 || column >= width) continue;
            if (static_cast<float>(dx * dx) < limit) mask[std::size_t(row) * std::size_t(width) + column] = 1;
        }
    }
    return MP_SUCCESS;
}

// Blends each pixel of the source disc onto the same offset around the destination centre. A pixel
// is skipped where either side falls outside the image. Both buffers are interleaved RGB.
int MP_StencilCopy(float dstX, float dstY, float radius, float srcX, float srcY, int width, int height,
                   std::uint16_t* target, const std::uint16_t* source)
{
    if (target == nullptr || source == nullptr) return MP_ZEROPOINTER;
    const SStencilDisc disc = stencilDisc(radius, width, height);
    // Both centres use the same disc, so source and destination pixels pair up by offset.
    const int xd = stencilPixel(dstX, width), yd = stencilPixel(dstY, height);
    const int xs = stencilPixel(srcX, width), ys = stencilPixel(srcY, height);
    const float f2 = disc.radius * disc.radius;
    const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    for (int dy = -disc.extent; dy <= disc.extent; ++dy)
        for (int dx = -disc.extent; dx <= disc.extent; ++dx)
        {
            // Either side off the image skips the pixel, so near edges the copied disc is clipped
            // to what both sides have.
            if (!inside(xd + dx, yd + dy) || !inside(xs + dx, ys + dy)) continue;
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            // Pixels on or beyond the rim get nothing, and this also rejects NaN distances.
            if (!(d2 < f2)) continue;
            const float rho2 = d2 / f2;
            // Weight 1 - rho^4 in 1/4096 units: 4096 at the centre (pure source), 3072 at rho^2 =
            // 0.5, and 0 at the rim. The edge fades smoothly into the target.
            const int weight = static_cast<int>((1.0f - rho2 * rho2) * 4096.0f);
            std::uint16_t* t = target + (std::size_t(yd + dy) * std::size_t(width) + (xd + dx)) * 3;
            const std::uint16_t* s = source + (std::size_t(ys + dy) * std::size_t(width) + (xs + dx)) * 3;
            // Fixed-point mix: weight parts of the source plus the remainder of the target,
            // shifted by 12 to divide by 4096.
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint16_t>((weight * int(s[c]) + (4096 - weight) * int(t[c])) >> 12);
        }
    return MP_SUCCESS;
}

// Applies MP_StencilCopy to count stamps in order. A later stamp blends over the result of earlier
// ones.
void MP_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                       const float* srcY, int width, int height, std::uint16_t* target,
                       const std::uint16_t* source)
{
    // Any missing array cancels the whole call silently.
    if (dstX == nullptr || dstY == nullptr || radius == nullptr || srcX == nullptr || srcY == nullptr) return;
    for (int i = 0; i < count; ++i)
    {
        // Stamps whose destination or source centre lies outside 0..1 are skipped; the radius is
        // not checked here.
        if (!stencilInUnit(dstX[i]) || !stencilInUnit(dstY[i]) || !stencilInUnit(srcX[i]) ||
            !stencilInUnit(srcY[i]))
            continue;
        MP_StencilCopy(dstX[i], dstY[i], radius[i], srcX[i], srcY[i], width, height, target, source);
    }
}

// ---- Source search --------------------------------------------------------------------------
//
// A candidate centre is scored by the sum, over the directions in their order, of each
// direction's integer total of ring-pair differences, added up in float. The source is the
// candidate with the smallest sum below the starting threshold; among equal sums the first
// in row order (lower row, then lower column). The tasks share the best (sum, position)
// found so far and drop a candidate as soon as its partial sum can no longer beat it: sums
// only grow, so a dropped candidate could never have won, and which task looked at which
// candidate in which order changes nothing. A sparse first pass outward from the
// destination's row, then the full pass outward from the best row found, make the shared
// best good early.

namespace
{
// 0 plain single candidates, 1 plain eight-lane groups, 2 vector eight-lane groups where the
// processor supports AVX2 (otherwise as 1).
int g_stencilLanes = 2; // MP_setStencilMatchLanes

// Candidates per group in modes 1 and 2. The plane padding is sized from this value.
constexpr int kStencilLanes = 8;
// The sparse first pass: every 8th row, one group of candidates in every 64 columns.
constexpr int kStencilCoarseRows = 8;
constexpr int kStencilCoarseColumns = 64;

// One compared ring pixel of a direction: its offset from the centre in the planes, and the
// destination's pixel at the same offset.
struct SStencilRingPixel
{
    // Offset as a flat index (dy * width + dx), so one addition reaches the ring pixel from any
    // candidate's base.
    std::ptrdiff_t offset = 0;
    std::int32_t c0 = 0, c1 = 0, c2 = 0;
    std::int32_t direction = 0; // colour direction 0x00RRGGBB
};

// A direction whose destination ring lies inside the image; a candidate compares it when
// its outer ring point (dx, dy) lies inside the image too.
struct SStencilDirection
{
    // Offset of the direction's outermost ring point, the one farthest from the centre, used for
    // the inside test.
    int dx = 0, dy = 0;
};

// Order of a candidate in the scan: row x width + column + 1; 0 is before every candidate.
// A key orders by sum, then by position; sums are never negative, so their bits order
// like the numbers.
std::uint64_t stencilKey(float sum, std::uint64_t order)
{
    // Reinterpreting the bits of a non-negative float keeps its order. The smaller sum sits in the
    // high word, so it wins first, and the earlier position breaks ties in the low word.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &sum, sizeof bits);
    return (std::uint64_t(bits) << 32) | order;
}
// Recovers the sum half of a key, used by the vector path to compare whole lanes against the best.
float stencilKeySum(std::uint64_t key)
{
    const auto bits = static_cast<std::uint32_t>(key >> 32);
    float sum = 0.0f;
    std::memcpy(&sum, &bits, sizeof sum);
    return sum;
}
// The position half: row * width + column + 1, or 0 for the starting threshold.
std::uint32_t stencilKeyOrder(std::uint64_t key)
{
    return static_cast<std::uint32_t>(key);
}

// State shared by every task of a search. Everything except next, best and taskBest is written
// before the tasks start and only read during a pass.
struct SStencilSearchJob
{
    int width = 0, height = 0, circles = 0, mode = 0;
    // Candidate centres: columns xFirst..xLast of rows yFirst..yLast. Inside columns
    // xInLo..xInHi of rows yInLo..yInHi every direction's outer ring point lies inside.
    int xFirst = 0, xLast = -1, yFirst = 0, yLast = -1;
    int xInLo = 0, xInHi = -1, yInLo = 0, yInHi = -1;
    // The working image as planes (samples, colour directions) with rows of padding
    // before and after, so that ring pixels of skipped directions can be read harmlessly.
    const std::uint16_t* plane[3] = {nullptr, nullptr, nullptr};
    const std::uint32_t* direction = nullptr;
    const unsigned char* mask = nullptr;
    std::vector<SStencilDirection> directions;
    std::vector<SStencilRingPixel> rings; // circles per direction, outer ring first
    // The pass: its rows in the order they are handed out, and the column step of its groups.
    std::vector<int> rows;
    int columnStep = 1;
    // Index into rows of the next row to hand out. Tasks take rows by fetch_add, so each row is
    // scanned by one task.
    std::atomic<int> next{0};
    // Best key found so far by any task. It only ever decreases, and it starts as the threshold
    // key with position 0.
    std::atomic<std::uint64_t> best{0};
    // Each task's own best key, written only by that task, so it needs no atomics.
    std::uint64_t taskBest[MP_STENCIL_MAX_TASKS] = {};
};

// Offers a candidate that compared all its directions (at least one of them).
void stencilOffer(SStencilSearchJob& S, float sum, std::uint64_t order, int task)
{
    // A candidate reaches here only after surviving every pruning step with at least one compared
    // pair.
    const std::uint64_t key = stencilKey(sum, order);
    // Keeps this task's best, which is reported per task after the search.
    if (key < S.taskBest[task]) S.taskBest[task] = key;
    // Lowers the shared best only if this key is smaller, retrying when another task changed it in
    // between. A larger key never overwrites a smaller one.
    std::uint64_t current = S.best.load(std::memory_order_relaxed);
    while (key < current && !S.best.compare_exchange_weak(current, key, std::memory_order_relaxed))
    {
    }
}

// Number of compared pairs of the candidate (x, y).
int stencilPairsAt(const SStencilSearchJob& S, int x, int y)
{
    // Recounts from positions the pairs the scoring loop added up, so the reported error divides
    // by the same number.
    int pairs = 0;
    for (const SStencilDirection& d : S.directions)
        if (x + d.dx >= 0 && x + d.dx < S.width && y + d.dy >= 0 && y + d.dy < S.height) pairs += S.circles;
    return pairs;
}

// True when every lane's candidate is inside the all-directions box, so no per-direction bounds
// checks are needed. Lanes past xLast are excluded from the test.
bool stencilGroupInside(const SStencilSearchJob& S, int y, int x0, int lanes)
{
    return y >= S.yInLo && y <= S.yInHi && x0 >= S.xInLo && std::min(x0 + lanes - 1, S.xLast) <= S.xInHi;
}

// The planes at a group's first candidate.
struct SStencilGroupPlanes
{
    // Moves each plane pointer to the group's first candidate, so a ring offset plus the lane
    // index addresses each lane's pixel.
    SStencilGroupPlanes(const SStencilSearchJob& S, std::ptrdiff_t base)
        : p0(S.plane[0] + base), p1(S.plane[1] + base), p2(S.plane[2] + base), direction(S.direction + base)
    {
    }
    const std::uint16_t *p0, *p1, *p2;
    const std::uint32_t* direction;
};

// Candidates x0 .. x0 + L - 1 of row y, one lane each, in portable code: L = 1 one
// candidate at a time, L = 8 eight neighbours side by side.
template <int L> void stencilGroupPlain(SStencilSearchJob& S, int task, int y, int x0)
{
    // Scores one group and offers each surviving lane. A lane is masked, past xLast, or dropped
    // once its partial key exceeds the shared best.
    const int w = S.width, h = S.height, C = S.circles;
    const std::ptrdiff_t base = std::ptrdiff_t(y) * w + x0;
    // Candidate positions are numbered from 1 so that 0 stays free for the threshold key.
    const std::uint64_t order0 = std::uint64_t(base) + 1;
    bool alive[L];
    bool anyAlive = false;
    for (int j = 0; j < L; ++j)
    {
        // Masked centres would lay their circle over a destination, so they are never scored.
        alive[j] = x0 + j <= S.xLast && S.mask[base + j] == 0;
        anyAlive |= alive[j];
    }
    // If every lane is masked or past xLast, no plane is read.
    if (!anyAlive) return;
    float sum[L] = {};
    int pairs[L] = {};
    // Outside the inside box, each direction is checked per lane against the image before it
    // counts.
    const bool inside = stencilGroupInside(S, y, x0, L);
    const SStencilGroupPlanes at(S, base);
    const std::uint16_t *p0 = at.p0, *p1 = at.p1, *p2 = at.p2;
    const std::uint32_t* pd = at.direction;
    const SStencilRingPixel* ring = S.rings.data();
    for (const SStencilDirection& d : S.directions)
    {
        const SStencilRingPixel* r = ring;
        ring += C;
        bool active[L];
        // Ring pixels of directions that do not count are still read from the padded planes, but
        // their totals are left out.
        if (inside)
            std::fill(active, active + L, true);
        else
        {
            // A direction whose outer point falls above or below the image counts for no lane on
            // this row.
            if (y + d.dy < 0 || y + d.dy >= h) continue;
            for (int j = 0; j < L; ++j)
                active[j] = x0 + j + d.dx >= 0 && x0 + j + d.dx < w;
        }
        // Integer total per lane for this direction; it is converted to float only once per
        // direction.
        int total[L] = {};
        for (int k = 0; k < C; ++k)
        {
            const SStencilRingPixel& p = r[k];
            // Unpacks the destination's direction bytes once per ring pixel rather than once per
            // lane.
            const int pr = (p.direction >> 16) & 255, pg = (p.direction >> 8) & 255, pb = p.direction & 255;
            const std::ptrdiff_t o = p.offset;
            for (int j = 0; j < L; ++j)
            {
                // Sample differences count at full size. Direction byte differences are weighted
                // by 256, so a colour-direction step weighs like 256 sample levels.
                const std::uint32_t q = pd[o + j];
                total[j] += std::abs(int(p0[o + j]) - p.c0) + std::abs(int(p1[o + j]) - p.c1) +
                            std::abs(int(p2[o + j]) - p.c2) +
                            256 * (std::abs(int((q >> 16) & 255) - pr) + std::abs(int((q >> 8) & 255) - pg) +
                                   std::abs(int(q & 255) - pb));
            }
        }
        // Reads the shared best after each direction, so other tasks' finds prune this group as
        // soon as possible.
        const std::uint64_t best = S.best.load(std::memory_order_relaxed);
        anyAlive = false;
        for (int j = 0; j < L; ++j)
        {
            if (active[j])
            {
                sum[j] += static_cast<float>(total[j]);
                pairs[j] += C;
            }
            // Partial sums only grow, so a lane already above the best can never win. Only a
            // strictly greater key drops a lane, which keeps an equal key alive.
            if (alive[j] && stencilKey(sum[j], order0 + j) > best) alive[j] = false;
            anyAlive |= alive[j];
        }
        // Stops reading further directions once no lane can still win.
        if (!anyAlive) return;
    }
    // Lanes that compared no pair at all (every direction off the image) are not offered.
    for (int j = 0; j < L; ++j)
        if (alive[j] && pairs[j] > 0) stencilOffer(S, sum[j], order0 + j, task);
}

#if defined(__x86_64__) || defined(__i386__)
// The same eight lanes with the processor's vector unit: the samples widened to 32 bits,
// the colour-direction bytes compared four at a time and summed by multiply-adds.
__attribute__((target("avx2"))) void stencilGroupAvx2(SStencilSearchJob& S, int task, int y, int x0)
{
    // Computes what stencilGroupPlain<8> computes, one 32-bit lane per candidate.
    const int w = S.width, h = S.height, C = S.circles;
    const std::ptrdiff_t base = std::ptrdiff_t(y) * w + x0;
    const std::uint64_t order0 = std::uint64_t(base) + 1;
    alignas(32) std::int32_t valid[kStencilLanes];
    int anyValid = 0;
    for (int j = 0; j < kStencilLanes; ++j)
    {
        // All bits set marks a live lane, so the value can serve directly as a vector mask.
        valid[j] = x0 + j <= S.xLast && S.mask[base + j] == 0 ? -1 : 0;
        anyValid |= valid[j];
    }
    if (anyValid == 0) return;
    // The aligned array makes this aligned load valid.
    __m256i alive = _mm256_load_si256(reinterpret_cast<const __m256i*>(valid));
    __m256 sum = _mm256_setzero_ps();
    __m256i pairs = _mm256_setzero_si256();
    // Lane indices, used for the column of each lane and for the tie test after each direction.
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i column = _mm256_add_epi32(_mm256_set1_epi32(x0), lane);
    const __m256i width = _mm256_set1_epi32(w);
    const __m256i circles = _mm256_set1_epi32(C);
    const __m256i byteOnes = _mm256_set1_epi8(1);
    const __m256i directionWeight = _mm256_set1_epi16(256);
    const bool inside = stencilGroupInside(S, y, x0, kStencilLanes);
    const SStencilGroupPlanes at(S, base);
    const std::uint16_t *p0 = at.p0, *p1 = at.p1, *p2 = at.p2;
    const std::uint32_t* pd = at.direction;
    const SStencilRingPixel* ring = S.rings.data();
    for (const SStencilDirection& d : S.directions)
    {
        const SStencilRingPixel* r = ring;
        ring += C;
        // All lanes active by default; outside the inside box the mask is narrowed to columns in
        // 0..w-1.
        __m256i active = _mm256_set1_epi32(-1);
        if (!inside)
        {
            if (y + d.dy < 0 || y + d.dy >= h) continue;
            // Column of each lane's outer ring point for this direction.
            const __m256i x = _mm256_add_epi32(column, _mm256_set1_epi32(d.dx));
            // Active where the column is not negative (andnot clears those lanes) and is below the
            // width.
            active = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), x),
                                         _mm256_cmpgt_epi32(width, x));
        }
        __m256i total = _mm256_setzero_si256();
        for (int k = 0; k < C; ++k)
        {
            const SStencilRingPixel& p = r[k];
            const std::ptrdiff_t o = p.offset;
            // Eight consecutive samples, widened so that their differences to the destination
            // value cannot overflow.
            const __m256i s0 =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p0 + o)));
            const __m256i s1 =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + o)));
            const __m256i s2 =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + o)));
            __m256i t = _mm256_add_epi32(_mm256_abs_epi32(_mm256_sub_epi32(s0, _mm256_set1_epi32(p.c0))),
                                         _mm256_abs_epi32(_mm256_sub_epi32(s1, _mm256_set1_epi32(p.c1))));
            t = _mm256_add_epi32(t, _mm256_abs_epi32(_mm256_sub_epi32(s2, _mm256_set1_epi32(p.c2))));
            const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pd + o));
            const __m256i e = _mm256_set1_epi32(p.direction);
            // Saturating subtraction both ways, OR-ed together, gives each byte's absolute
            // difference.
            const __m256i diff = _mm256_or_si256(_mm256_subs_epu8(q, e), _mm256_subs_epu8(e, q));
            // maddubs adds neighbouring byte differences into 16-bit pairs, and madd weights both
            // pairs by 256 and adds them. The top byte of each packed direction is 0, so this
            // yields 256 * (|dr| + |dg| + |db|) per lane, the same as the plain path.
            t = _mm256_add_epi32(t, _mm256_madd_epi16(_mm256_maddubs_epi16(diff, byteOnes), directionWeight));
            total = _mm256_add_epi32(total, t);
        }
        // Zeroes the totals of inactive lanes, so they add neither to the sum nor to the pairs.
        total = _mm256_and_si256(total, active);
        sum = _mm256_add_ps(sum, _mm256_cvtepi32_ps(total));
        pairs = _mm256_add_epi32(pairs, _mm256_and_si256(active, circles));

        const std::uint64_t best = S.best.load(std::memory_order_relaxed);
        // Compares the sum halves as floats, which orders them the same way as the key bits.
        const __m256 bestSum = _mm256_set1_ps(stencilKeySum(best));
        // Lanes whose position comes after the best one's lose a tie.
        const std::int64_t holder = std::int64_t(stencilKeyOrder(best)) - std::int64_t(order0);
        const __m256i after = _mm256_cmpgt_epi32(
            lane, _mm256_set1_epi32(static_cast<int>(std::clamp<std::int64_t>(holder, -1, 8))));
        const __m256i greater = _mm256_castps_si256(_mm256_cmp_ps(sum, bestSum, _CMP_GT_OQ));
        const __m256i equal = _mm256_castps_si256(_mm256_cmp_ps(sum, bestSum, _CMP_EQ_OQ));
        // Drops lanes that are greater than the best, or equal to it but later. This matches the
        // plain test stencilKey(...) > best.
        alive = _mm256_andnot_si256(_mm256_or_si256(greater, _mm256_and_si256(equal, after)), alive);
        // All lanes dropped: the group ends early, as in the plain path.
        if (_mm256_testz_si256(alive, alive)) return;
    }
    // Moves the vector results to memory, so the offers reuse the scalar stencilOffer.
    alignas(32) std::int32_t left[kStencilLanes], compared[kStencilLanes];
    alignas(32) float sums[kStencilLanes];
    _mm256_store_si256(reinterpret_cast<__m256i*>(left), alive);
    _mm256_store_si256(reinterpret_cast<__m256i*>(compared), pairs);
    _mm256_store_ps(sums, sum);
    for (int j = 0; j < kStencilLanes; ++j)
        if (left[j] != 0 && compared[j] > 0) stencilOffer(S, sums[j], order0 + j, task);
}

// The cached check runs once, so every later group pays only a static read.
bool stencilHasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#else
// Without x86 vector support, mode 2 falls back to the plain eight-lane groups.
void stencilGroupAvx2(SStencilSearchJob& S, int task, int y, int x0)
{
    stencilGroupPlain<kStencilLanes>(S, task, y, x0);
}
bool stencilHasAvx2()
{
    return false;
}
#endif

// A band task: takes rows of the pass until none is left.
void stencilMatchBand(const MP_MT_BandArgs& args)
{
    // args.i0 carries the task index, which selects the task's slot in taskBest.
    SStencilSearchJob& S = *static_cast<SStencilSearchJob*>(args.job);
    const int task = args.i0;
    // Mode 0 scores one candidate per group; modes 1 and 2 score eight.
    const int lanes = S.mode == 0 ? 1 : kStencilLanes;
    // The sparse pass steps 64 columns per group; the full pass steps by the group width, so every
    // column is visited.
    const int step = std::max(S.columnStep, lanes);
    for (;;)
    {
        // Relaxed ordering is enough, because each index is claimed once and the shared data was
        // written before the tasks started.
        const int i = S.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= int(S.rows.size())) break;
        const int y = S.rows[std::size_t(i)];
        for (int x0 = S.xFirst; x0 <= S.xLast; x0 += step)
        {
            if (S.mode == 0)
                stencilGroupPlain<1>(S, task, y, x0);
            else if (S.mode == 1)
                stencilGroupPlain<kStencilLanes>(S, task, y, x0);
            else
                stencilGroupAvx2(S, task, y, x0);
        }
    }
}

// Rows first, first + step, ... up to last, nearest to centre first (the upper one of two
// at the same distance).
std::vector<int> stencilRowsAround(int first, int last, int step, int centre)
{
    // Example: first 10, last 50, step 8, centre 30 give 10, 18, 26, 34, 42, 50. These are
    // reordered as 26, 34, 18, 42, 10, 50.
    std::vector<int> rows;
    for (int y = first; y <= last; y += step)
        rows.push_back(y);
    // stable_sort keeps the upper row first when two rows are equally far from the centre.
    std::stable_sort(rows.begin(), rows.end(),
                     [centre](int a, int b) { return std::abs(a - centre) < std::abs(b - centre); });
    return rows;
}

// Starts one band task per slot and waits for them all. The row counter is reset so that a second
// pass starts at its first row.
void stencilRunPass(SStencilSearchJob& S, int tasks)
{
    S.next.store(0, std::memory_order_relaxed);
    for (int t = 0; t < tasks; ++t)
    {
        MP_MT_BandArgs args;
        args.i0 = t;
        args.job = &S;
        MP_MT_StartTask(stencilMatchBand, args);
    }
    // After this wait, best and taskBest hold the pass's results for the caller.
    MP_MT_WaitTasks();
}

// The planes of the working image, filled in bands of rows.
struct SStencilPlaneFill
{
    int width = 0;
    const std::uint16_t* image = nullptr;
    std::uint16_t* plane[3] = {nullptr, nullptr, nullptr};
    std::uint32_t* direction = nullptr;
    const std::int32_t* directions = MP_StencilColorDirections();
};

void stencilFillPlanes(const MP_MT_BandArgs& args)
{
    const SStencilPlaneFill& F = *static_cast<const SStencilPlaneFill*>(args.job);
    const std::size_t from = std::size_t(args.y0) * std::size_t(F.width);
    const std::size_t to = std::size_t(args.y1) * std::size_t(F.width);
    for (std::size_t i = from; i < to; ++i)
    {
        const std::uint16_t* p = F.image + i * 3;
        F.plane[0][i] = p[0];
        F.plane[1][i] = p[1];
        F.plane[2][i] = p[2];
        F.direction[i] =
            static_cast<std::uint32_t>(F.directions[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)]);
    }
}

// Frees blocks from MP_Alloc when their owner leaves scope, so early returns release them.
struct SStencilBlockFree
{
    void operator()(void* p) const { MP_Free(p); }
};
template <class T> using SStencilBlock = std::unique_ptr<T, SStencilBlockFree>;
// Returns an empty pointer when the allocation fails, so callers test it before use.
template <class T> SStencilBlock<T> stencilAlloc(std::size_t count)
{
    return SStencilBlock<T>(static_cast<T*>(MP_Alloc(count * sizeof(T))));
}
} // namespace

// Selects the search mode for later searches; values outside 0..2 are clamped.
void MP_setStencilMatchLanes(int mode)
{
    g_stencilLanes = std::clamp(mode, 0, 2);
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* dstX, const float* dstY,
                            const float* radius, int width, int height, const std::uint16_t* image,
                            float* srcX, float* srcY, SStencilSearchReport* searchReport)
{
    const double start = MP_TimerStart();
    const int tasks = std::clamp(MP_thread_count, 1, MP_STENCIL_MAX_TASKS);
    float meanError = -1.0f;
    // The task slots of this search; handed to the caller's report at the end.
    SStencilSearchReport found;
    const auto report = [&](int result)
    {
        found.error = meanError;
        if (searchReport != nullptr) *searchReport = found;
        if (radius != nullptr && index >= 0 && index < count)
            std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                        MP_TimerElapsedMs(start), double(radius[index]), double(meanError),
                        g_iStencilCircleCount);
        return result;
    };
    if (dstX == nullptr || dstY == nullptr || radius == nullptr || image == nullptr || srcX == nullptr ||
        srcY == nullptr || index < 0 || index >= count)
        return report(MP_ZEROPOINTER);
    const auto fail = [&](int result)
    {
        *srcX = -1.0f;
        *srcY = -1.0f;
        return report(result);
    };
    if (!stencilInUnit(dstX[index]) || !stencilInUnit(dstY[index]) || !(radius[index] >= 0.0f) ||
        !(radius[index] <= 1.0f) || width <= 0 || height <= 0)
        return fail(MP_STENCIL_NOPOSITION);

    float ww = static_cast<float>(width), wh = static_cast<float>(height);
    if (scale < 1.0f)
    {
        const float area =
            (0.75f * std::max(scale, 0.0f) + 0.25f) * static_cast<float>(width) * static_cast<float>(height);
        while (ww * wh > area)
        {
            ww *= 0.99f;
            wh *= 0.99f;
        }
    }
    const int w = std::max(static_cast<int>(ww), 1), h = std::max(static_cast<int>(wh), 1);
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // Candidate positions are numbered in 32 bits.
    if (pixels >= std::size_t(0xFFFFFF00u)) return fail(MP_OUTOFMEMORY);
    const auto none = [&]()
    {
        found.tasks = tasks;
        for (int t = 0; t < tasks; ++t)
        {
            found.taskX[t] = -1.0f / static_cast<float>(w);
            found.taskY[t] = -1.0f / static_cast<float>(h);
            found.taskError[t] = -1.0f;
        }
        *srcX = -1.0f / ww;
        *srcY = -1.0f / wh;
        return report(MP_STENCIL_NOPOSITION);
    };

    // The rings: directions around the circle, C rings each from the outer one inwards.
    const int C = std::max(g_iStencilCircleCount, 2);
    const float side = static_cast<float>(std::min(w, h));
    const float relRadius = radius[index];
    float Af = 2.0f * g_fStencilMatchParams[2] * 3.14159265f * relRadius * side;
    if (!(Af > 1.0f)) Af = 1.0f;
    if (Af > 1.0e6f) return none();
    const int A = static_cast<int>(Af);
    const float r = relRadius * side;
    const int ri = static_cast<int>(r);
    const float outer = g_fStencilMatchParams[1] * r, inner = g_fStencilMatchParams[0] * r;
    const int X = stencilPixel(dstX[index], w), Y = stencilPixel(dstY[index], h);
    const auto inImage = [w, h](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };

    SStencilSearchJob S;
    S.width = w;
    S.height = h;
    S.circles = C;
    std::vector<int> offsets; // dx, dy per ring of the directions kept
    int reachX = 0, reachY = 0;
    try
    {
        offsets.reserve(std::size_t(A) * std::size_t(C) * 2);
        std::vector<int> ring(std::size_t(C) * 2);
        for (int a = 0; a < A; ++a)
        {
            const float theta = static_cast<float>(a) / Af * 2.0f * 3.14159265f;
            const float sn = std::sin(theta), cs = std::cos(theta);
            // A direction counts only where the destination's ring lies inside the image
            // (its centre may lie on the right or lower edge, just outside).
            bool kept = true;
            for (int k = 0; k < C; ++k)
            {
                const float g = (static_cast<float>(C - 1 - k) * outer + static_cast<float>(k) * inner) /
                                static_cast<float>(C - 1);
                ring[std::size_t(k) * 2] = static_cast<int>(g * sn);
                ring[std::size_t(k) * 2 + 1] = static_cast<int>(g * cs);
                kept = kept && inImage(X + ring[std::size_t(k) * 2], Y + ring[std::size_t(k) * 2 + 1]);
            }
            if (!kept) continue;
            S.directions.push_back({ring[0], ring[1]});
            for (int k = 0; k < C; ++k)
            {
                reachX = std::max(reachX, std::abs(ring[std::size_t(k) * 2]));
                reachY = std::max(reachY, std::abs(ring[std::size_t(k) * 2 + 1]));
            }
            offsets.insert(offsets.end(), ring.begin(), ring.end());
        }
        S.rings.resize(offsets.size() / 2);
    }
    catch (const std::bad_alloc&)
    {
        return fail(MP_OUTOFMEMORY);
    }
    S.xFirst = ri;
    S.xLast = w - 1 - ri;
    S.yFirst = ri;
    S.yLast = h - 1 - ri;
    if (S.directions.empty() || S.xFirst > S.xLast || S.yFirst > S.yLast) return none();

    // The planes, padded so that every lane of every group may read its ring pixels.
    const std::size_t pad =
        (std::size_t(reachY) + 1) * std::size_t(w) + std::size_t(reachX) + 2 * kStencilLanes;
    auto planes = stencilAlloc<std::uint16_t>((pixels + 2 * pad) * 3);
    auto directions = stencilAlloc<std::uint32_t>(pixels + 2 * pad);
    auto mask = stencilAlloc<unsigned char>(pixels);
    if (!planes || !directions || !mask) return fail(MP_OUTOFMEMORY);
    SStencilPlaneFill fill;
    fill.width = w;
    for (int c = 0; c < 3; ++c)
    {
        std::uint16_t* block = planes.get() + c * (pixels + 2 * pad);
        std::memset(block, 0, pad * sizeof(std::uint16_t));
        std::memset(block + pad + pixels, 0, pad * sizeof(std::uint16_t));
        fill.plane[c] = block + pad;
        S.plane[c] = fill.plane[c];
    }
    std::memset(directions.get(), 0, pad * sizeof(std::uint32_t));
    std::memset(directions.get() + pad + pixels, 0, pad * sizeof(std::uint32_t));
    fill.direction = directions.get() + pad;
    S.direction = fill.direction;
    MP_MT_BandArgs fillArgs;
    fillArgs.job = &fill;
    if (scale < 1.0f)
    {
        auto work = stencilAlloc<std::uint16_t>(pixels * 3);
        if (!work) return fail(MP_OUTOFMEMORY);
        if (const int resampled = MP_MT_ResampleRGB16Rect(
                ww, wh, ww, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                static_cast<float>(width), static_cast<float>(height), image, work.get());
            resampled != MP_SUCCESS)
            return fail(resampled);
        fill.image = work.get();
        MP_MT_RunSinglePass(stencilFillPlanes, fillArgs, h);
    }
    else
    {
        fill.image = image;
        MP_MT_RunSinglePass(stencilFillPlanes, fillArgs, h);
    }

    // A source centre inside one of these discs would lay its circle over a destination.
    std::memset(mask.get(), 0, pixels);
    const float pixel = 1.0f / static_cast<float>(std::min(width, height));
    for (int i = 0; i < count; ++i)
        MP_StencilMarkDisc(dstX[i], dstY[i], radius[i] + radius[index] + pixel, w, h, mask.get());
    S.mask = mask.get();

    // The destination's ring pixels, and where every direction of a candidate is compared.
    int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (std::size_t j = 0; j < S.rings.size(); ++j)
    {
        const int dx = offsets[j * 2], dy = offsets[j * 2 + 1];
        const std::size_t at = std::size_t(Y + dy) * std::size_t(w) + std::size_t(X + dx);
        SStencilRingPixel& p = S.rings[j];
        p.offset = std::ptrdiff_t(dy) * w + dx;
        p.c0 = S.plane[0][at];
        p.c1 = S.plane[1][at];
        p.c2 = S.plane[2][at];
        p.direction = static_cast<std::int32_t>(S.direction[at]);
    }
    for (const SStencilDirection& d : S.directions)
    {
        minDx = std::min(minDx, d.dx);
        maxDx = std::max(maxDx, d.dx);
        minDy = std::min(minDy, d.dy);
        maxDy = std::max(maxDy, d.dy);
    }
    S.xInLo = -minDx;
    S.xInHi = w - 1 - maxDx;
    S.yInLo = -minDy;
    S.yInHi = h - 1 - maxDy;

    // The threshold a candidate's sum must stay below; no candidate holds it.
    S.best.store(stencilKey(static_cast<float>(C) * Af * 3.0f * 65535.0f, 0));
    for (int t = 0; t < tasks; ++t)
        S.taskBest[t] = S.best.load();
    S.mode = g_stencilLanes == 0 ? 0 : g_stencilLanes == 2 && stencilHasAvx2() ? 2 : 1;

    S.rows = stencilRowsAround(S.yFirst, S.yLast, kStencilCoarseRows, std::clamp(Y, S.yFirst, S.yLast));
    S.columnStep = kStencilCoarseColumns;
    stencilRunPass(S, tasks);
    const std::uint32_t coarse = stencilKeyOrder(S.best.load());
    const int centre = coarse > 0 ? int((coarse - 1) / std::uint32_t(w)) : std::clamp(Y, S.yFirst, S.yLast);
    S.rows = stencilRowsAround(S.yFirst, S.yLast, 1, centre);
    S.columnStep = 1;
    stencilRunPass(S, tasks);

    // Each task's slot: the best candidate it compared completely.
    const auto placeOf = [w](std::uint64_t key, int* x, int* y)
    {
        const std::uint32_t order = stencilKeyOrder(key) - 1;
        *x = int(order % std::uint32_t(w));
        *y = int(order / std::uint32_t(w));
    };
    const auto errorOf = [&S](std::uint64_t key, int x, int y)
    { return stencilKeySum(key) / 65535.0f / 3.0f / static_cast<float>(stencilPairsAt(S, x, y)); };
    found.tasks = tasks;
    for (int t = 0; t < tasks; ++t)
    {
        found.taskX[t] = -1.0f / static_cast<float>(w);
        found.taskY[t] = -1.0f / static_cast<float>(h);
        found.taskError[t] = -1.0f;
        if (stencilKeyOrder(S.taskBest[t]) == 0) continue;
        int x = 0, y = 0;
        placeOf(S.taskBest[t], &x, &y);
        found.taskX[t] = static_cast<float>(x) / static_cast<float>(w);
        found.taskY[t] = static_cast<float>(y) / static_cast<float>(h);
        found.taskError[t] = errorOf(S.taskBest[t], x, y);
    }
    const std::uint64_t best = S.best.load();
    if (stencilKeyOrder(best) == 0)
    {
        *srcX = -1.0f / ww;
        *srcY = -1.0f / wh;
        return report(MP_STENCIL_NOPOSITION);
    }
    int bestX = 0, bestY = 0;
    placeOf(best, &bestX, &bestY);
    meanError = errorOf(best, bestX, bestY);
    *srcX = static_cast<float>(bestX) / static_cast<float>(w);
    *srcY = static_cast<float>(bestY) / static_cast<float>(h);
    return report(MP_SUCCESS);
}

// ---- Variation view ---------------------------------------------------------------------------

namespace
{
struct SStencilVariation
{
    int width = 0, height = 0, weight = 0;
    float exponent = 1.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* target = nullptr;
    std::int16_t* luminance = nullptr;
    float* curve = nullptr; // MP_STENCIL_CURVE_SIZE entries
};

// Luminance (r + 2g + b) / 8 fits int16: the maximum (4 * 65535) >> 3 is 32767.
void stencilLuminanceRows(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < V.width; ++x)
        {
            const std::size_t i = std::size_t(y) * std::size_t(V.width) + x;
            const std::uint16_t* p = V.source + i * 3;
            V.luminance[i] = static_cast<std::int16_t>((int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 3);
        }
}

void stencilCurveBand(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    for (int i = args.y0; i < args.y1; ++i)
        V.curve[i] = std::pow(static_cast<float>(i) / 65535.0f, V.exponent) * 65535.0f;
}

void stencilVariationRows(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    const int w = V.width, h = V.height;
    const auto L = [&V, w](int x, int y) { return int(V.luminance[std::size_t(y) * std::size_t(w) + x]); };
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int centre = L(x, y);
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    if (dx == 0 && dy == 0) continue;
                    const float v = static_cast<float>(
                        centre - L(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)));
                    sum += v * v * 1.1642242725e-10f;
                }
            const float m = std::sqrt(sum);
            const int index = std::clamp(static_cast<int>(m * 65535.0f), 0, MP_STENCIL_CURVE_SIZE - 1);
            const int value = static_cast<int>(V.curve[index]);
            std::uint16_t* t = V.target + (std::size_t(y) * std::size_t(w) + x) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint16_t>(((256 - V.weight) * int(t[c]) + V.weight * value) >> 8);
        }
}
} // namespace

void MP_StencilVariationCurve(float intensity, float* curve)
{
    if (curve == nullptr) return;
    SStencilVariation V;
    V.exponent = MP_StencilVariationExponent(intensity);
    V.curve = curve;
    MP_MT_BandArgs args;
    args.job = &V;
    MP_MT_RunTablePass(stencilCurveBand, args);
}

void MP_StencilShowVariation(float intensity, int width, int height, const std::uint16_t* source,
                             std::uint16_t* target)
{
    if (source == nullptr || target == nullptr || width <= 0 || height <= 0) return;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::unique_ptr<std::int16_t, void (*)(void*)> luminance(static_cast<std::int16_t*>(MP_Alloc(pixels * 2)),
                                                             MP_Free);
    std::unique_ptr<float, void (*)(void*)> curve(
        static_cast<float*>(MP_Alloc(MP_STENCIL_CURVE_SIZE * sizeof(float))), MP_Free);
    auto params = std::make_unique<MP_Params>();
    if (!luminance || !curve) return;

    SStencilVariation V;
    V.width = width;
    V.height = height;
    V.source = source;
    V.target = target;
    V.luminance = luminance.get();
    V.curve = curve.get();
    V.exponent = MP_StencilVariationExponent(intensity);
    V.weight = MP_StencilVariationWeight(intensity);
    MP_MT_BandArgs args;
    args.job = &V;
    MP_MT_RunSinglePass(stencilLuminanceRows, args, height);
    MP_setBlurBlock(*params, 6.0f, 2.0f);
    if (MP_BlurShortBuffer(width, height, luminance.get(), luminance.get(), 0, 2, params.get()) != MP_SUCCESS)
        return;
    MP_StencilVariationCurve(intensity, V.curve);
    MP_MT_RunSinglePass(stencilVariationRows, args, height);
    luminance.reset();
    curve.reset();

    // Stretch the map between its own black and white point.
    *params = MP_Params{};
    params->loopstep = MP_UI_GetLoopstep();
    params->lumr = MP_luminance_weights[0];
    params->lumg = MP_luminance_weights[1];
    params->lumb = MP_luminance_weights[2];
    params->kernel_exponent = MP_kernel_exponent;
    params->previewscalingfactor = 1.0f;
    MP_controlsOf(params.get()).at(MP_Controls::automaticbwpoint::layer, 1) = 100.0f;
    MP_GetLuminanceMinMax(float(width), float(height), target, &params->lummin, &params->lummax);
    // A stretch that cannot have its table leaves the map as it is, unstretched.
    static_cast<void>(MP_calcPixelautomaticbwpoint(width, height, target, target, 6, 6, params.get()));
}
