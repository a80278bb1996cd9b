// Kirlian: a corona of light streaks. Every pixel of enough local contrast starts a streak
// along the smoothed gradient that bends along the gradient field or through a fixed random
// field, fades step by step and turns towards a target colour; the streaks' glow, normalised
// to a peak, is added to an edge-preservingly smoothed copy of the image.

#include "engine/operators/glow/MP_Glow.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/detail/MP_Smooth.h"
#include "engine/operators/glow/MP_GlowFrame.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using KirlianControls = MP_Controls::Kirlian;
constexpr int kKirlianLayerRow = KirlianControls::layer.row;
constexpr int kKirlianGeometryRow = KirlianControls::geometry.row;
constexpr int kMaxSteps = 5000;
// The weight below which a streak of the fast form (the deposits of a pixel's steps at once)
// ends: one and a half times the weight at which every streak traced step by step ends
// (MP_glowStepLimit). Its faintest steps are about a tenth of the streaks' work and leave the
// census photograph at 54 dB against every step traced, its preview at 63 dB; twice the
// weight came near the 45 dB bar on a 680 x 560 photograph whose streaks run their whole length.
constexpr float kFastEndWeight = 0.00015f;
// The bands' deposit tables: 2^17 pixels (4 MB, more than a core's second-level cache; the
// slots of a round's pixels are fetched ahead). A band's streaks spread far beyond its block
// at 12 megapixels: with the 2^15 slots of the other glows 49 M sums left the eight bands'
// tables there, with 2^16 34 M, with 2^18 27 M; 2^17 took the least time on one thread (about
// 9 % less than 2^15) and on eight.
constexpr std::int64_t kKirlianDepositSlots = std::int64_t(1) << 17;

// The fixed-point factor of the bend or the noise: the velocity changes by (factor x value) >> 14.
std::int64_t kirlianFixedFactor(float v)
{
    return static_cast<std::int64_t>(std::clamp(v / 65535.0f * 16383.0f * 32767.0f, -1e9f, 1e9f));
}

struct SKirlian
{
    int width = 0, height = 0;
    float decay = 0.99f, weight = 0.001f, bend = 0.0f, speed = 0.0f, noise = 0.0f, base = 0.0f, peak = 1.0f;
    float target[3] = {0.0f, 0.0f, 0.0f};
    int maxSteps = 0;   // Nmax
    int fastSteps = 0;  // the fast form's limit: the steps before the weight falls below kFastEndWeight
    float reach = 0.0f; // S x 0.5 x 5000
    const std::uint16_t* smoothed = nullptr;
    const std::uint16_t* gradient = nullptr;
    const std::int16_t* field = nullptr; // random vector field, (x, y) per pixel

    bool bends() const { return std::fabs(bend) >= 0.001f; }
    bool noisy() const { return noise >= 0.001f; }
    bool straight() const { return !bends() && !noisy(); }
    // The fixed-point factors of the bend and the noise, 0 where they are off.
    std::int64_t fixedBend() const { return bends() ? kirlianFixedFactor(bend) : 0; }
    std::int64_t fixedNoise() const { return noisy() ? kirlianFixedFactor(noise) : 0; }

    // One streak from pixel (x, y).
    void streak(int x, int y, CGlowDeposits<3>& glow) const
    {
        const std::int64_t at = std::int64_t(y) * width + x;
        const std::uint16_t* K = gradient + at * 3;
        const SGlowStreakLength length = MP_glowStreakLength(K[1], 0.005f, reach, 1.0f, maxSteps);
        if (length.n <= 0) return;
        const int n = length.n;
        SGlowColourStreak ramp(smoothed + at * 3, target, length.steps, weight, decay);
        const float vx = (float(K[0]) / 65535.0f - 0.5f) * speed;
        const float vy = (float(K[2]) / 65535.0f - 0.5f) * speed;
        const bool bent = !straight();
        if (MP_glowFixedPoint(width, height))
        {
            const std::int64_t Q = fixedBend(), Nz = fixedNoise();
            const bool useBend = bends(), useNoise = noisy();
            MP_glowTrace(n, std::int64_t(x) * MP_GLOW_FIXED_ONE, std::int64_t(y) * MP_GLOW_FIXED_ONE,
                         MP_glowFixed(vx), MP_glowFixed(vy), width, height,
                         [&](std::int64_t pixel, std::int64_t& ux, std::int64_t& uy)
                         {
                             ramp.deposit(glow, pixel);
                             const std::uint16_t* G = gradient + pixel * 3;
                             if (bent && useBend)
                             {
                                 ux += (Q * (int(G[0]) - MP_GLOW_ZERO)) >> 14;
                                 uy += (Q * (int(G[2]) - MP_GLOW_ZERO)) >> 14;
                             }
                             if (bent && useNoise)
                             {
                                 ux += (Nz * int(field[pixel * 2])) >> 14;
                                 uy += (Nz * int(field[pixel * 2 + 1])) >> 14;
                             }
                             ramp.next();
                         });
            return;
        }
        MP_glowTrace(n, float(x), float(y), vx, vy, width, height,
                     [&](std::int64_t pixel, float& ux, float& uy)
                     {
                         ramp.deposit(glow, pixel);
                         if (bent)
                         {
                             const std::uint16_t* G = gradient + pixel * 3;
                             ux += float(field[pixel * 2]) * noise / 65535.0f +
                                   float(int(G[0]) - MP_GLOW_ZERO) * bend / 65535.0f;
                             uy += float(field[pixel * 2 + 1]) * noise / 65535.0f +
                                   float(int(G[2]) - MP_GLOW_ZERO) * bend / 65535.0f;
                         }
                         ramp.next();
                     });
    }
};

// A glow value already scaled to units of the glow sums, rounded to the nearest.
std::int64_t kirlianUnits(double scaled)
{
#if defined(__SSE2__) && defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(scaled));
#else
    return std::llrint(scaled);
#endif
}

// The sums a streak's weights give from its first step on: for every step count j, the
// weights of steps 0 .. j - 1 summed, and the same weights times their step number summed,
// the weights being the start weight multiplied by the decay in single precision once per
// step, as every streak's are.
std::vector<double> kirlianWeightSums(float weight, float decay, int steps)
{
    std::vector<double> sums(std::size_t(steps + 1) * 2, 0.0);
    double plain = 0.0, numbered = 0.0;
    for (int j = 0; j < steps; ++j)
    {
        plain += double(weight), numbered += double(j) * double(weight);
        sums[std::size_t(j + 1) * 2] = plain, sums[std::size_t(j + 1) * 2 + 1] = numbered;
        weight *= decay;
    }
    return sums;
}

// Kirlian's fixed-point streaks, a pixel at a time. A bent streak's velocity changes by a
// whole number per step that depends only on the pixel, ((Q x gradient) >> 14) + ((N x
// field) >> 14), so these increments are taken once per pixel into a table of two 16-bit
// values (where an increment would not fit in 16 bits the streaks take the plain path);
// straight streaks read nothing. A streak moves a fraction of a pixel per step, so it takes
// several steps in a row on one pixel: it walks them in whole numbers, the positions and
// velocities exactly those of single steps, and deposits what they leave at once: the colour runs linearly
// and the weights come from the weight sums, so steps j0 .. j1 - 1 leave colour0 x (W(j1) - W(j0))
// + colour step x (J(j1) - J(j0)), in double precision instead of the single-precision
// products of each step (a difference far below the glow's 16-bit step). Each streak runs to
// its end before the next starts, so its whole state stays in registers; the start pixels
// are taken in tiles, whose streaks deposit into the same pixels while they are still in the
// band's deposit table. (Any order gives the same sums.)
template <bool Bent> struct SKirlianTracer
{
    static constexpr int kTile = 32;
    const SKirlian& k;
    const std::int16_t* increments; // per pixel (x, y), or nullptr for straight streaks
    const double* sums;             // kirlianWeightSums()
    CGlowDeposits<3>& glow;

    // The position relative to the pixel's corner and the velocity are kept as pairs in one
    // 64-bit word each, y in the upper half: the position's parts offset by kBias, so that
    // each stays in its half while the streak moves (|velocity| below 2^30, kirlianVelocityFits),
    // and one addition steps both. The streak is on its pixel while both parts lie within
    // kBias .. kBias + 32767, which one mask and one comparison see.
    static constexpr std::uint64_t kBias = std::uint64_t(1) << 30;
    static constexpr std::uint64_t kCorner = (kBias << 32) | kBias;
    static constexpr std::uint64_t kOutside = 0xffff8000ffff8000u; // the bits above the pixel
    static std::uint64_t pair(std::int64_t x, std::int64_t y)
    {
        return (std::uint64_t(y) << 32) + std::uint64_t(x);
    }

    void trace(int x, int y) const
    {
        const int width = k.width, height = k.height;
        std::int64_t pixel = std::int64_t(y) * width + x;
        const std::uint16_t* K = k.gradient + pixel * 3;
        const SGlowStreakLength length = MP_glowStreakLength(K[1], 0.005f, k.reach, 1.0f, k.maxSteps);
        if (length.n <= 0) return;
        int n = std::min(length.n, k.fastSteps); // steps left; the colour runs over all of length.steps
        const SGlowColourStreak ramp(k.smoothed + pixel * 3, k.target, length.steps, k.weight, k.decay);
        // The colour and its step in units of the glow sums: scaled by 2^32 beforehand, the
        // products and sums of the deposits are those scaled afterwards, exactly.
        constexpr double unit = MP_GLOW_SUM_UNIT;
        const double c0 = ramp.colour[0] * unit, c1 = ramp.colour[1] * unit, c2 = ramp.colour[2] * unit;
        const double s0 = ramp.step[0] * unit, s1 = ramp.step[1] * unit, s2 = ramp.step[2] * unit;
        std::uint64_t u = pair(MP_glowFixed((float(K[0]) / 65535.0f - 0.5f) * k.speed),
                               MP_glowFixed((float(K[2]) / 65535.0f - 0.5f) * k.speed));
        std::uint64_t r = kCorner;
        // The weight sums of the steps taken so far.
        const double* at = sums;
        double plain0 = at[0], numbered0 = at[1];
        int cx = x, cy = y;
        for (;;)
        {
            // The pixel's slot in the deposit table is fetched while the steps on it are walked.
            glow.prefetch(pixel);
            std::uint64_t i = 0;
            if constexpr (Bent) i = pair(increments[pixel * 2], increments[pixel * 2 + 1]);
            // m: the steps taken on the pixel, the last of which left it or was the last one.
            int m = 0;
            for (;;)
            {
                u += i, r += u, ++m;
                if ((r & kOutside) != kCorner || m >= n) break;
            }
            at += std::size_t(m) * 2;
            const double plain = at[0] - plain0, numbered = at[1] - numbered0;
            plain0 = at[0], numbered0 = at[1];
            const std::int64_t units[3] = {kirlianUnits(c0 * plain + s0 * numbered),
                                           kirlianUnits(c1 * plain + s1 * numbered),
                                           kirlianUnits(c2 * plain + s2 * numbered)};
            glow.add(pixel, units);
            n -= m;
            if (n <= 0) return;
            // The pixels moved by in x and y (the parts' bits above the pixel, less the offset's).
            const int dx = int((r & 0xffffffffu) >> 15) - int(kBias >> 15);
            const int dy = int(r >> 47) - int(kBias >> 15);
            cx += dx, cy += dy;
            if (unsigned(cx) >= unsigned(width) || unsigned(cy) >= unsigned(height)) return;
            pixel = std::int64_t(cy) * width + cx;
            r = (r & ~kOutside) | kCorner;
        }
    }
    // The streaks of the start pixels x0 .. x1 - 1 of rows y0 .. y1 - 1, tile by tile.
    void run(int x0, int x1, int y0, int y1) const
    {
        for (int ty = y0; ty < y1; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile)
                for (int y = ty; y < std::min(y1, ty + kTile); ++y)
                    for (int x = tx; x < std::min(x1, tx + kTile); ++x)
                        trace(x, y);
    }
};

// A streak as a lane of the round tracers takes it.
struct SKirlianLaneStart
{
    int x = 0, y = 0;
    std::int64_t pixel = 0, n = 0;
    std::uint64_t u = 0;
    double colour[3] = {}, step[3] = {};
};

// The start pixels of a block in the tile order of SKirlianTracer::run, for the tracers that
// take a new streak whenever one of their lanes is free.
struct SKirlianStarts
{
    static constexpr int kTile = SKirlianTracer<true>::kTile;
    int x0, x1, y1;
    int tx, ty, x, y; // the next start pixel: (x, y) of the tile at (tx, ty)

    // The next start pixel, false once none is left.
    __attribute__((always_inline)) bool next(int& sx, int& sy)
    {
        if (ty >= y1 || tx >= x1) return false;
        sx = x, sy = y;
        const int tileRight = std::min(x1, tx + kTile), tileBottom = std::min(y1, ty + kTile);
        if (++x < tileRight) return true;
        x = tx;
        if (++y < tileBottom) return true;
        tx += kTile;
        if (tx >= x1) tx = x0, ty += kTile;
        x = tx, y = ty;
        return true;
    }

    // The next streak, false once no start pixel is left: the first start pixel from here on
    // whose streak has a step, with its velocity pair, its steps and its colour and colour step
    // in units of the glow sums (as SKirlianTracer::trace takes them).
    __attribute__((always_inline)) bool streak(const SKirlian& k, SKirlianLaneStart& s)
    {
        while (next(s.x, s.y))
        {
            s.pixel = std::int64_t(s.y) * k.width + s.x;
            const std::uint16_t* K = k.gradient + s.pixel * 3;
            const SGlowStreakLength length = MP_glowStreakLength(K[1], 0.005f, k.reach, 1.0f, k.maxSteps);
            if (length.n <= 0) continue;
            const SGlowColourStreak ramp(k.smoothed + s.pixel * 3, k.target, length.steps, k.weight, k.decay);
            constexpr double unit = MP_GLOW_SUM_UNIT;
            for (int c = 0; c < 3; ++c)
                s.colour[c] = ramp.colour[c] * unit, s.step[c] = ramp.step[c] * unit;
            s.u = SKirlianTracer<true>::pair(MP_glowFixed((float(K[0]) / 65535.0f - 0.5f) * k.speed),
                                             MP_glowFixed((float(K[2]) / 65535.0f - 0.5f) * k.speed));
            s.n = std::min(length.n, k.fastSteps);
            return true;
        }
        return false;
    }
};

// The end of a round of the round tracers: the table slots and increments of the next
// round's pixels (-1 for an idle lane) are fetched, then this round's units go into the table
// lane by lane (pixels: this round's, -1 for a lane that deposits nothing).
template <bool Bent, int Lanes>
__attribute__((always_inline)) inline void
kirlianRoundDeposits(CGlowDeposits<3>& glow, const std::int16_t* increments,
                     const std::int64_t (&next)[Lanes], const std::int64_t (&pixels)[Lanes],
                     const std::int64_t (&adds)[3][Lanes])
{
    for (int l = 0; l < Lanes; ++l)
        if (next[l] >= 0)
        {
            glow.prefetch(next[l]);
            if constexpr (Bent) __builtin_prefetch(increments + next[l] * 2, 0, 3);
        }
    for (int l = 0; l < Lanes; ++l)
    {
        if (pixels[l] < 0) continue;
        const std::int64_t units[3] = {adds[0][l], adds[1][l], adds[2][l]};
        glow.add(pixels[l], units);
    }
}

// Kirlian's fixed-point streaks eight at a time in the lanes of AVX-512 registers, where the
// processor has them: the same steps and deposits as SKirlianTracer, so the same sums. A round
// takes every lane's streak as far as it goes on its pixel, up to sixteen steps: the positions
// of the next sixteen steps of all eight streaks come one step after the other in two registers
// (position and velocity), a test per step marks the lanes that have left their pixel by then,
// and the first step marked, or the sixteenth or the streak's last, is where each lane's walk on
// the pixel stops for the round. No branch depends on how many steps a streak takes on a pixel
// (the one that mispredicts about once per pixel in SKirlianTracer). A streak that stays longer
// on a pixel deposits its steps on it so far and goes on there in the next round: each round
// deposits the rounded units of all the pixel's steps so far less those it already deposited,
// so that the pixel gets exactly the units of SKirlianTracer's single deposit. The lanes' weight
// sums and velocity increments come by gathers, their deposits go into the band's table one lane
// after the other, and a lane whose streak has ended takes the next start pixel's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define MP_KIRLIAN_WIDE __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2,bmi,bmi2")))
template <bool Bent> struct SKirlianWide
{
    static constexpr int kAhead = 16; // the steps a round looks at
    using Tracer = SKirlianTracer<Bent>;
    static constexpr std::uint64_t kOutside = Tracer::kOutside, kCorner = Tracer::kCorner,
                                   kBias = Tracer::kBias;

    const SKirlian& k;
    const std::int16_t* increments;
    const double* sums;
    CGlowDeposits<3>& glow;
    SKirlianStarts starts;

    // The state of all lanes, one 64-bit lane each.
    struct SLanes
    {
        __m512i r, u, i;            // position in the pixel, velocity, the pixel's increment (pairs)
        __m512i cx, cy, pixel, n;   // the pixel (-1 for an idle lane), the steps left
        __m512i at;                 // the index of the weight sums of the steps taken (2 per step)
        __m512d first0, first1;     // the weight sums before the pixel's first step
        __m512i deposited[3];       // the units deposited so far on the pixel
        __m512d colour[3], step[3]; // in units of the glow sums (0 for an idle lane)
    };

    // Sets lane l to the streak of the next start pixel that has one, else leaves it idle;
    // returns whether it got one.
    MP_KIRLIAN_WIDE bool start(SLanes& s, int l)
    {
        const __mmask8 lane = __mmask8(1u << l);
        SKirlianLaneStart t;
        if (starts.streak(k, t))
        {
            for (int c = 0; c < 3; ++c)
            {
                s.colour[c] = _mm512_mask_mov_pd(s.colour[c], lane, _mm512_set1_pd(t.colour[c]));
                s.step[c] = _mm512_mask_mov_pd(s.step[c], lane, _mm512_set1_pd(t.step[c]));
                s.deposited[c] = _mm512_mask_mov_epi64(s.deposited[c], lane, _mm512_setzero_si512());
            }
            s.u = _mm512_mask_set1_epi64(s.u, lane, std::int64_t(t.u));
            s.r = _mm512_mask_set1_epi64(s.r, lane, std::int64_t(kCorner));
            s.cx = _mm512_mask_set1_epi64(s.cx, lane, t.x);
            s.cy = _mm512_mask_set1_epi64(s.cy, lane, t.y);
            s.pixel = _mm512_mask_set1_epi64(s.pixel, lane, t.pixel);
            s.n = _mm512_mask_set1_epi64(s.n, lane, t.n);
            s.at = _mm512_mask_set1_epi64(s.at, lane, 0);
            s.first0 = _mm512_mask_mov_pd(s.first0, lane, _mm512_set1_pd(sums[0]));
            s.first1 = _mm512_mask_mov_pd(s.first1, lane, _mm512_set1_pd(sums[1]));
            return true;
        }
        for (int c = 0; c < 3; ++c)
        {
            s.colour[c] = _mm512_mask_mov_pd(s.colour[c], lane, _mm512_setzero_pd());
            s.step[c] = _mm512_mask_mov_pd(s.step[c], lane, _mm512_setzero_pd());
        }
        s.pixel = _mm512_mask_set1_epi64(s.pixel, lane, -1);
        s.n = _mm512_mask_set1_epi64(s.n, lane, 0);
        s.at = _mm512_mask_set1_epi64(s.at, lane, 0);
        return false;
    }

    MP_KIRLIAN_WIDE void run()
    {
        SLanes s;
        s.r = s.u = s.i = s.cx = s.cy = s.pixel = s.n = s.at = _mm512_setzero_si512();
        s.first0 = s.first1 = _mm512_setzero_pd();
        for (int c = 0; c < 3; ++c)
            s.deposited[c] = _mm512_setzero_si512(), s.colour[c] = s.step[c] = _mm512_setzero_pd();
        unsigned active = 0;
        for (int l = 0; l < 8; ++l)
            if (start(s, l)) active |= 1u << l;
        const __m512i outsideBits = _mm512_set1_epi64(std::int64_t(kOutside));
        const __m512i corner = _mm512_set1_epi64(std::int64_t(kCorner));
        const __m512i width = _mm512_set1_epi64(k.width), height = _mm512_set1_epi64(k.height);
        const __m512i ones = _mm512_set1_epi64(1);
        const __m512i triangleLow = _mm512_set_epi64(36, 28, 21, 15, 10, 6, 3, 1);
        const __m512i triangleHigh = _mm512_set_epi64(136, 120, 105, 91, 78, 66, 55, 45);
        alignas(64) std::int64_t pixels[8], adds[3][8];
        while (active != 0)
        {
            if constexpr (Bent)
            {
                // The increments (x, y) of the lanes' pixels as pairs.
                const __m256i both = _mm512_mask_i64gather_epi32(_mm256_setzero_si256(), __mmask8(active),
                                                                 s.pixel, increments, 4);
                const __m512i wide = _mm512_cvtepi32_epi64(both);
                const __m512i ix = _mm512_srai_epi64(_mm512_slli_epi64(wide, 48), 48);
                s.i = _mm512_add_epi64(_mm512_slli_epi64(_mm512_srai_epi64(wide, 16), 32), ix);
            }
            // The steps after which each lane is outside its pixel, as bits 0 .. 15.
            __m512i v = s.u, p = _mm512_sub_epi64(s.r, corner), outside = _mm512_setzero_si512();
#pragma GCC unroll 16
            for (int j = 0; j < kAhead; ++j)
            {
                if constexpr (Bent) v = _mm512_add_epi64(v, s.i);
                p = _mm512_add_epi64(p, v);
                outside = _mm512_mask_or_epi64(outside, _mm512_test_epi64_mask(p, outsideBits), outside,
                                               _mm512_set1_epi64(std::int64_t(1) << j));
            }
            // The round's last step: the first outside, the sixteenth or the streak's last.
            const __m512i capped = _mm512_or_si512(
                outside, _mm512_sllv_epi64(
                             ones, _mm512_sub_epi64(_mm512_min_epi64(s.n, _mm512_set1_epi64(kAhead)), ones)));
            const __m512i lowest = _mm512_and_si512(capped, _mm512_sub_epi64(_mm512_setzero_si512(), capped));
            const __mmask8 left = _mm512_test_epi64_mask(outside, lowest);
            // The lowest bit's place (exact in double), less the idle lanes' garbage.
            const __m512i last = _mm512_cvttpd_epi64(_mm512_getexp_pd(_mm512_cvtepi64_pd(lowest)));
            const __m512i m = _mm512_maskz_add_epi64(__mmask8(active), last, ones);
            const __m512i triangle = _mm512_permutex2var_epi64(triangleLow, last, triangleHigh);
            s.r = _mm512_add_epi64(s.r, _mm512_mullo_epi64(m, s.u));
            if constexpr (Bent)
            {
                s.r = _mm512_add_epi64(s.r, _mm512_maskz_mullo_epi64(__mmask8(active), triangle, s.i));
                s.u = _mm512_add_epi64(s.u, _mm512_mullo_epi64(m, s.i));
            }
            s.n = _mm512_sub_epi64(s.n, m);
            s.at = _mm512_add_epi64(s.at, _mm512_add_epi64(m, m));

            // The units of each pixel's steps so far, less those deposited.
            const __m512d plainSums = _mm512_i64gather_pd(s.at, sums, 8);
            const __m512d numberedSums = _mm512_i64gather_pd(s.at, sums + 1, 8);
            const __m512d plain = _mm512_sub_pd(plainSums, s.first0);
            const __m512d numbered = _mm512_sub_pd(numberedSums, s.first1);
            _mm512_store_si512(pixels, s.pixel);
            for (int c = 0; c < 3; ++c)
            {
                const __m512i units = _mm512_cvtpd_epi64(
                    _mm512_add_pd(_mm512_mul_pd(s.colour[c], plain), _mm512_mul_pd(s.step[c], numbered)));
                _mm512_store_si512(adds[c], _mm512_sub_epi64(units, s.deposited[c]));
                s.deposited[c] = _mm512_maskz_mov_epi64(__mmask8(~left), units);
            }
            s.first0 = _mm512_mask_mov_pd(s.first0, left, plainSums);
            s.first1 = _mm512_mask_mov_pd(s.first1, left, numberedSums);

            // The pixels moved by (none while a streak is still on its pixel).
            const __m512i offset = _mm512_set1_epi64(kBias >> 15);
            s.cx = _mm512_add_epi64(
                s.cx, _mm512_sub_epi64(
                          _mm512_and_si512(_mm512_srli_epi64(s.r, 15), _mm512_set1_epi64(0x1ffff)), offset));
            s.cy = _mm512_add_epi64(s.cy, _mm512_sub_epi64(_mm512_srli_epi64(s.r, 47), offset));
            s.r = _mm512_or_si512(_mm512_andnot_si512(outsideBits, s.r), corner);
            const __mmask8 going = _mm512_cmplt_epu64_mask(s.cx, width) &
                                   _mm512_cmplt_epu64_mask(s.cy, height) &
                                   _mm512_cmpgt_epi64_mask(s.n, _mm512_setzero_si512());
            // Lanes whose streaks end take the next ones below, or stay idle (pixel -1).
            s.pixel =
                _mm512_mask_add_epi64(_mm512_set1_epi64(-1), going, _mm512_mullo_epi64(s.cy, width), s.cx);
            unsigned ended = active & ~unsigned(going);
            while (ended != 0)
            {
                const int l = __builtin_ctz(ended);
                ended &= ended - 1;
                if (!start(s, l)) active &= ~(1u << l);
            }
            alignas(64) std::int64_t next[8];
            _mm512_store_si512(next, s.pixel);
            kirlianRoundDeposits<Bent>(glow, increments, next, pixels, adds);
        }
    }
};

// The streaks of a block in SKirlianWide.
template <bool Bent>
MP_KIRLIAN_WIDE void kirlianWide(const SKirlian& k, const std::int16_t* increments, const double* sums,
                                 CGlowDeposits<3>& glow, int x0, int x1, int y0, int y1)
{
    SKirlianWide<Bent>{k, increments, sums, glow, {x0, x1, y1, x0, y0, x0, y0}}.run();
}

// Kirlian's fixed-point streaks four at a time in the lanes of AVX2 registers, where the processor
// has AVX2 but not AVX-512: the rounds of SKirlianWide, each lane's next sixteen steps walked in
// 64-bit lanes, with what AVX2 lacks done in its own way and every result the same (so the sums
// are SKirlianTracer's, bit for bit). The first step's place comes from the exponent of its
// bit as a double, the 64-bit products (by step counts below 2^32) from two 32-bit ones, and the
// units round to the nearest by the addition of 1.5 x 2^52, which gives the conversion's result
// while they stay below 2^51 (kirlianRoundUnitsFit). The next round's table slots and increments
// are fetched while a round deposits, as in SKirlianWide.
#define MP_KIRLIAN_EIGHT __attribute__((target("avx2")))
template <bool Bent> struct SKirlianRounds
{
    static constexpr int kAhead = 16; // the steps a round looks at
    static constexpr int kLanes = 4;
    using Tracer = SKirlianTracer<Bent>;
    static constexpr std::uint64_t kOutside = Tracer::kOutside, kCorner = Tracer::kCorner,
                                   kBias = Tracer::kBias;
    // 1.5 x 2^52 as a double and its bits: a double below 2^51 in magnitude added to it is
    // rounded to a whole number in the low bits of the sum.
    static constexpr double kRound = 6755399441055744.0;
    static constexpr std::int64_t kRoundBits = 0x4338000000000000;
    // 2^52 as a double and its bits: a whole number below 2^52 in its low bits gives its double.
    static constexpr double kWhole = 4503599627370496.0;
    static constexpr std::int64_t kWholeBits = 0x4330000000000000;

    struct SLanes
    {
        __m256i r, u, i;            // position in the pixel, velocity, the pixel's increment (pairs)
        __m256i cx, cy, pixel, n;   // the pixel (-1 for an idle lane), the steps left (0 for an idle lane)
        __m256i at;                 // the index of the weight sums of the steps taken (2 per step)
        __m256d first0, first1;     // the weight sums before the pixel's first step
        __m256i deposited[3];       // the units deposited so far on the pixel
        __m256d colour[3], step[3]; // in units of the glow sums (0 for an idle lane)
    };

    const SKirlian& k;
    const std::int16_t* increments;
    const double* sums;
    CGlowDeposits<3>& glow;
    SKirlianStarts& starts;
    SLanes s{};
    unsigned active = 0; // the lanes with a streak

    // a x b for 0 <= a < 2^32, modulo 2^64.
    static MP_KIRLIAN_EIGHT __m256i times(__m256i a, __m256i b)
    {
        return _mm256_add_epi64(_mm256_mul_epu32(a, b),
                                _mm256_slli_epi64(_mm256_mul_epu32(a, _mm256_srli_epi64(b, 32)), 32));
    }

    // v with the lanes of `lane` (all bits set there) set to value.
    static MP_KIRLIAN_EIGHT void setLane(__m256i& v, std::int64_t value, __m256i lane)
    {
        v = _mm256_blendv_epi8(v, _mm256_set1_epi64x(value), lane);
    }
    static MP_KIRLIAN_EIGHT void setLane(__m256d& v, double value, __m256i lane)
    {
        v = _mm256_blendv_pd(v, _mm256_set1_pd(value), _mm256_castsi256_pd(lane));
    }

    // Sets lane l to the streak of the next start pixel that has one, else leaves it idle;
    // returns whether it got one.
    MP_KIRLIAN_EIGHT bool start(int l)
    {
        const __m256i lane = _mm256_cmpeq_epi64(_mm256_set_epi64x(3, 2, 1, 0), _mm256_set1_epi64x(l));
        SKirlianLaneStart t;
        const bool got = starts.streak(k, t);
        for (int c = 0; c < 3; ++c)
        {
            setLane(s.colour[c], got ? t.colour[c] : 0.0, lane);
            setLane(s.step[c], got ? t.step[c] : 0.0, lane);
            setLane(s.deposited[c], 0, lane);
        }
        setLane(s.pixel, got ? t.pixel : -1, lane);
        setLane(s.n, got ? t.n : 0, lane);
        setLane(s.at, 0, lane);
        if (!got) return false;
        setLane(s.u, std::int64_t(t.u), lane);
        setLane(s.r, std::int64_t(kCorner), lane);
        setLane(s.cx, t.x, lane);
        setLane(s.cy, t.y, lane);
        setLane(s.first0, sums[0], lane);
        setLane(s.first1, sums[1], lane);
        return true;
    }

    // Starts every lane on the first streaks left.
    MP_KIRLIAN_EIGHT void begin()
    {
        s.r = s.u = s.i = s.cx = s.cy = s.pixel = s.n = s.at = _mm256_setzero_si256();
        s.first0 = s.first1 = _mm256_setzero_pd();
        for (int c = 0; c < 3; ++c)
            s.deposited[c] = _mm256_setzero_si256(), s.colour[c] = s.step[c] = _mm256_setzero_pd();
        active = 0;
        for (int l = 0; l < kLanes; ++l)
            if (start(l)) active |= 1u << l;
    }

    // One round: every lane's walk on its pixel for up to sixteen steps, and their deposits.
    MP_KIRLIAN_EIGHT void round()
    {
        const __m256i zero = _mm256_setzero_si256(), none = _mm256_set1_epi64x(-1);
        const __m256i outsideBits = _mm256_set1_epi64x(std::int64_t(kOutside));
        const __m256i corner = _mm256_set1_epi64x(std::int64_t(kCorner));
        const __m256i width = _mm256_set1_epi64x(k.width), height = _mm256_set1_epi64x(k.height);
        const __m256i ones = _mm256_set1_epi64x(1);
        alignas(32) std::int64_t pixels[kLanes], adds[3][kLanes];
        // The lanes with a streak (an idle lane has no steps left).
        const __m256i live = _mm256_cmpgt_epi64(s.n, zero);
        if constexpr (Bent)
        {
            // The increments (x, y) of the lanes' pixels as pairs (an idle lane reads pixel 0's).
            const __m128i both = _mm256_i64gather_epi32(reinterpret_cast<const int*>(increments),
                                                        _mm256_and_si256(s.pixel, live), 4);
            const __m256i ix = _mm256_cvtepi32_epi64(_mm_srai_epi32(_mm_slli_epi32(both, 16), 16));
            const __m256i iy = _mm256_cvtepi32_epi64(_mm_srai_epi32(both, 16));
            s.i = _mm256_add_epi64(_mm256_slli_epi64(iy, 32), ix);
        }
        // The steps after which each lane is still on its pixel, step j as bit 15 - j (each
        // step doubles what the steps before left and adds its own bit: no constant per step).
        __m256i v = s.u, p = _mm256_sub_epi64(s.r, corner), inside = zero;
#pragma GCC unroll 16
        for (int j = 0; j < kAhead; ++j)
        {
            if constexpr (Bent) v = _mm256_add_epi64(v, s.i);
            p = _mm256_add_epi64(p, v);
            inside = _mm256_sub_epi64(_mm256_add_epi64(inside, inside),
                                      _mm256_cmpeq_epi64(_mm256_and_si256(p, outsideBits), zero));
        }
        const __m256i outside = _mm256_xor_si256(inside, _mm256_set1_epi64x((1 << kAhead) - 1));
        // The round's last step: the first outside, the sixteenth or the streak's last (the
        // steps left fit in the lower half of their lane), the highest bit of `capped`.
        const __m256i last = _mm256_sllv_epi64(
            ones, _mm256_sub_epi64(_mm256_set1_epi64x(kAhead), _mm256_min_epi32(s.n, _mm256_set1_epi64x(kAhead))));
        const __m256i capped = _mm256_or_si256(outside, last);
        // Whether the lane left its pixel by then: an outside step at or before the last.
        const __m256i left = _mm256_cmpgt_epi64(outside, _mm256_sub_epi64(last, ones));
        // The highest bit's place from its double's exponent: 16 less it is the steps taken,
        // 0 for the idle lanes.
        const __m256d bit =
            _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(capped, _mm256_set1_epi64x(kWholeBits))),
                          _mm256_set1_pd(kWhole));
        const __m256i m = _mm256_and_si256(
            live, _mm256_sub_epi64(_mm256_set1_epi64x(1023 + kAhead), _mm256_srli_epi64(_mm256_castpd_si256(bit), 52)));
        s.r = _mm256_add_epi64(s.r, times(m, s.u));
        if constexpr (Bent)
        {
            // Steps 1 .. m add the increment 1 + 2 + ... + m times to the position.
            const __m256i triangle = _mm256_srli_epi64(_mm256_mul_epu32(m, _mm256_add_epi64(m, ones)), 1);
            s.r = _mm256_add_epi64(s.r, times(triangle, s.i));
            s.u = _mm256_add_epi64(s.u, times(m, s.i));
        }
        s.n = _mm256_sub_epi64(s.n, m);
        s.at = _mm256_add_epi64(s.at, _mm256_add_epi64(m, m));

        // The units of each pixel's steps so far, less those deposited.
        const __m256d plainSums = _mm256_i64gather_pd(sums, s.at, 8);
        const __m256d numberedSums = _mm256_i64gather_pd(sums + 1, s.at, 8);
        const __m256d plain = _mm256_sub_pd(plainSums, s.first0);
        const __m256d numbered = _mm256_sub_pd(numberedSums, s.first1);
        _mm256_store_si256(reinterpret_cast<__m256i*>(pixels), s.pixel);
        for (int c = 0; c < 3; ++c)
        {
            const __m256d sum = _mm256_add_pd(
                _mm256_add_pd(_mm256_mul_pd(s.colour[c], plain), _mm256_mul_pd(s.step[c], numbered)),
                _mm256_set1_pd(kRound));
            const __m256i units = _mm256_sub_epi64(_mm256_castpd_si256(sum), _mm256_set1_epi64x(kRoundBits));
            _mm256_store_si256(reinterpret_cast<__m256i*>(adds[c]), _mm256_sub_epi64(units, s.deposited[c]));
            s.deposited[c] = _mm256_andnot_si256(left, units);
        }
        s.first0 = _mm256_blendv_pd(s.first0, plainSums, _mm256_castsi256_pd(left));
        s.first1 = _mm256_blendv_pd(s.first1, numberedSums, _mm256_castsi256_pd(left));

        // The pixels moved by (none while a streak is still on its pixel).
        const __m256i offset = _mm256_set1_epi64x(kBias >> 15);
        s.cx = _mm256_add_epi64(
            s.cx, _mm256_sub_epi64(_mm256_and_si256(_mm256_srli_epi64(s.r, 15), _mm256_set1_epi64x(0x1ffff)),
                                   offset));
        s.cy = _mm256_add_epi64(s.cy, _mm256_sub_epi64(_mm256_srli_epi64(s.r, 47), offset));
        s.r = _mm256_or_si256(_mm256_andnot_si256(outsideBits, s.r), corner);
        const __m256i going = _mm256_and_si256(
            _mm256_and_si256(
                _mm256_andnot_si256(_mm256_cmpgt_epi64(zero, s.cx), _mm256_cmpgt_epi64(width, s.cx)),
                _mm256_andnot_si256(_mm256_cmpgt_epi64(zero, s.cy), _mm256_cmpgt_epi64(height, s.cy))),
            _mm256_cmpgt_epi64(s.n, zero));
        // Lanes whose streaks end take the next ones below, or stay idle (pixel -1).
        s.pixel =
            _mm256_or_si256(_mm256_andnot_si256(going, none),
                            _mm256_and_si256(going, _mm256_add_epi64(_mm256_mul_epu32(s.cy, width), s.cx)));
        unsigned ended = active & ~unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(going)));
        while (ended != 0)
        {
            const int l = __builtin_ctz(ended);
            ended &= ended - 1;
            if (!start(l)) active &= ~(1u << l);
        }
        alignas(32) std::int64_t next[kLanes];
        _mm256_store_si256(reinterpret_cast<__m256i*>(next), s.pixel);
        kirlianRoundDeposits<Bent>(glow, increments, next, pixels, adds);
    }
};

// The streaks of a block in SKirlianRounds. (Two sets of four lanes taking rounds in turn,
// for one set's loads to overlap the other's steps, took 10-20 % longer.)
template <bool Bent>
MP_KIRLIAN_EIGHT void kirlianRounds(const SKirlian& k, const std::int16_t* increments, const double* sums,
                                    CGlowDeposits<3>& glow, int x0, int x1, int y0, int y1)
{
    SKirlianStarts starts{x0, x1, y1, x0, y0, x0, y0};
    SKirlianRounds<Bent> lanes{k, increments, sums, glow, starts};
    lanes.begin();
    while (lanes.active != 0)
        lanes.round();
}
#pragma GCC diagnostic pop

// Whether a streak's velocity stays below 2^30 units in both parts to its last step (the
// start velocity at most half the speed, each step's increment below 2^15).
bool kirlianVelocityFits(const SKirlian& k)
{
    const double start = 0.5 * std::fabs(double(k.speed)) * MP_GLOW_FIXED_ONE + 1.0;
    return start + (k.straight() ? 0.0 : double(k.maxSteps) * 32768.0) < double(1 << 30);
}

// Whether SKirlianRounds' units stay below 2^50: a pixel's steps j0 .. j1 - 1 leave
// colour0 x (W(j1) - W(j0)) + colour step x (J(j1) - J(j0)) units, the first part at most W of
// all the steps (the colour within 0 .. 1), the second at most 2 W (the colour step within
// 2 / steps in size and every step number below the steps: J(j1) - J(j0) <= steps x (W(j1) - W(j0))).
bool kirlianRoundUnitsFit(const SKirlian& k, const std::vector<double>& sums)
{
    if (k.fastSteps <= 0 || sums.size() < std::size_t(k.fastSteps + 1) * 2) return false;
    return 3.0 * MP_GLOW_SUM_UNIT * sums[std::size_t(k.fastSteps) * 2] < 1125899906842624.0;
}

// Whether the fixed-point bent streaks' velocity increments fit in 16 bits.
bool kirlianIncrementsFit(const SKirlian& k)
{
    // |(a x b) >> 14| <= 2 |a| + 1 for |b| <= 32768.
    return 2 * (std::abs(k.fixedBend()) + std::abs(k.fixedNoise())) + 2 <= 32767;
}

// The random vector field, two draws of the generator per pixel in pixel order, the bands'
// rows drawn from where the sequence stands at their first pixel; with `increments` the
// velocity increments of the fixed-point bent streaks (which then read nothing else) take
// its place.
void kirlianField(const SKirlian& k, std::int16_t* field, bool increments)
{
    const std::int64_t Q = k.fixedBend(), Nz = k.fixedNoise();
    MP_glowRows(k.height,
                [&](int y0, int y1)
                {
                    MP_RandomGenerator random(0x12345678);
                    random.skip(std::uint64_t(y0) * std::uint64_t(k.width) * 2);
                    for (std::int64_t at = std::int64_t(y0) * k.width; at < std::int64_t(y1) * k.width; ++at)
                    {
                        std::int16_t* F = field + at * 2;
                        const std::uint16_t* G = k.gradient + at * 3;
                        for (int c = 0; c < 2; ++c)
                        {
                            const int r = 2 * (random.next() & 0x7fff) - 32767;
                            F[c] = static_cast<std::int16_t>(
                                increments ? ((Q * (int(G[2 * c]) - MP_GLOW_ZERO)) >> 14) + ((Nz * r) >> 14)
                                           : r);
                        }
                    }
                });
}

} // namespace

int MP_calcPixelKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        int spare1, int spare2, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> smoothed(pixels * 3), gradient(pixels * 3);
    MP_WorkBuffer<std::int64_t> glow(pixels * 3);
    if (!smoothed || !gradient || !glow) return MP_OUTOFMEMORY;
    const SGlowSettings settings = MP_glowSettings(params);
    const float root = std::sqrt(settings.scale);

    CGlowStageTimer timer;
    // The edge-preserving smoothing at a small radius with the kernel's sharpness.
    const float lx = settings.scale * 50.00000074505806f * params->unit_kernel_multiplier;
    MP_glowPrePass(&MP_calcPixelImageSmooth, width, height, source, smoothed.get(), spare1, spare2, params,
                   0.1f, MP_controlsOf(params)[KirlianControls::smoothing],
                   lx >= 1.0f ? static_cast<int>(std::min(lx, 500.0f)) : 1);
    timer.end("reduce LocalContrast");
    // The luminance plane and, after the gradient data, the random field share the scratch block.
    void* scratch = MP_GetBuffer(std::uint64_t(pixels) * 4);
    if (scratch == nullptr) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kKirlianGeometryRow, params);
    MP_glowLuminance(smoothed.get(), static_cast<float*>(scratch), width, height, params);
    timer.end("create tables");
    MP_glowGradientData(static_cast<float*>(scratch), gradient.get(), width, height, settings.R, params);
    timer.end("create gradient data");
    if (MP_glowSmoothGradient(gradient.get(), width, height, settings.b) != MP_SUCCESS) return MP_OUTOFMEMORY;
    timer.end("smooth gradient data");
    auto* field = static_cast<std::int16_t*>(scratch);

    const auto controls = MP_controlsOf(params);
    SKirlian k;
    k.width = width, k.height = height;
    k.decay = std::sqrt(controls[KirlianControls::persistence]) * root * 0.01f + 0.989f;
    const float intensity = controls[KirlianControls::intensity];
    k.weight = root > 0.0f ? intensity / root * 2.0f * 0.006f + 0.001f : 0.0f;
    k.peak = 12.0f * intensity * intensity * (1.0f + settings.scale) + 0.25f;
    k.base = controls[KirlianControls::base];
    const float e = (1.0f - controls[KirlianControls::direction]) * 2.0f - 1.0f;
    k.speed = e * 5.0f;
    k.bend = -MP_sign(e) * (2.0f * controls[KirlianControls::bending] - 1.0f) * 0.01f * 5.0f;
    k.noise = controls[KirlianControls::noise] * 0.02f;
    const float tr = controls[KirlianControls::target], tg = controls.at(KirlianControls::target, 1),
                tb = controls.at(KirlianControls::target, 2);
    const float length = std::sqrt(std::max(tr * tr + tg * tg + tb * tb, 0.001f));
    k.target[0] = tr / length, k.target[1] = tg / length, k.target[2] = tb / length;
    k.maxSteps = MP_glowStepLimit(k.weight, k.decay, kMaxSteps);
    k.reach = std::sqrt(std::sqrt(float(width) * float(height))) * 0.5f * float(kMaxSteps);
    k.smoothed = smoothed.get();
    k.gradient = gradient.get();
    k.field = field;
    // The sums' pages are first touched here, band by band.
    MP_glowRows(height,
                [&](int y0, int y1) {
                    std::fill(glow.get() + std::int64_t(y0) * width * 3,
                              glow.get() + std::int64_t(y1) * width * 3, 0);
                });
    // The reference form (the cascade switch off) deposits every step on its own.
    const bool fixed = MP_glowFixedPoint(width, height);
    const bool interleave = MP_glowStreakCascade() && fixed && (k.straight() || kirlianIncrementsFit(k)) &&
                            kirlianVelocityFits(k);
    // Straight streaks that deposit by the pixel read no field.
    if (!interleave || !k.straight()) kirlianField(k, field, interleave);
    timer.end("create random vector field");
    k.fastSteps = MP_glowStepLimit(k.weight, k.decay, k.maxSteps, kFastEndWeight);
    const std::vector<double> weightSums =
        interleave ? kirlianWeightSums(k.weight, k.decay, k.fastSteps) : std::vector<double>();
    // Blocks four rows of tiles tall on any number of threads: a band's block is a column of
    // tiles, whose streaks keep their deposits in the band's table from tile to tile.
    const int factor =
        std::max(1, kGlowPassTileRows * SKirlianTracer<true>::kTile / std::max(1, MP_thread_count));
    // More than one lane asked for takes eight streaks at a time where the processor has AVX-512,
    // else four at a time where it has AVX2.
    const bool wide = MP_glowTracerLanes() > 1 && MP_cpuHasAvx512();
    const bool rounds = interleave && MP_glowTracerLanes() > 1 && !wide && MP_cpuHasAvx2() &&
                        kirlianRoundUnitsFit(k, weightSums);
    MP_glowDepositPasses<3>(height, width, factor, glow.get(),
                            [&](int y0, int y1, int x0, int x1, CGlowDeposits<3>& deposits)
                            {
                                const double* w = weightSums.data();
                                if (!interleave)
                                {
                                    for (int y = y0; y < y1; ++y)
                                        for (int x = x0; x < x1; ++x)
                                            k.streak(x, y, deposits);
                                }
                                else if (wide)
                                {
                                    if (k.straight())
                                        kirlianWide<false>(k, nullptr, w, deposits, x0, x1, y0, y1);
                                    else
                                        kirlianWide<true>(k, field, w, deposits, x0, x1, y0, y1);
                                }
                                else if (rounds)
                                {
                                    if (k.straight())
                                        kirlianRounds<false>(k, nullptr, w, deposits, x0, x1, y0, y1);
                                    else
                                        kirlianRounds<true>(k, field, w, deposits, x0, x1, y0, y1);
                                }
                                else if (k.straight())
                                    SKirlianTracer<false>{k, nullptr, w, deposits}.run(x0, x1, y0, y1);
                                else
                                    SKirlianTracer<true>{k, field, w, deposits}.run(x0, x1, y0, y1);
                            },
                            -1, 4, kKirlianDepositSlots);
    gradient.allocate(0);
    timer.end("calc streaks");

    const float v = MP_glowSumValue(MP_glowLargestSum(glow.get(), width, height, 3));
    const float f = v > 0.0f ? k.peak / v : 1.0f;
    timer.endValue("normalize glow - %f", double(f));

    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kKirlianLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);
    const std::uint16_t* pre = smoothed.get();
    const std::int64_t* sums = glow.get();
    MP_glowRows(height,
                [&](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                        for (int x = 0; x < width; ++x)
                        {
                            const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                            auto effect = [&](MP_float3)
                            {
                                float c[3];
                                for (int i = 0; i < 3; ++i)
                                    c[i] = std::min(1.0f, float(pre[at + i]) / 65535.0f * k.base +
                                                              MP_glowSumValue(sums[at + i]) * f);
                                return MP_float3{c[0], c[1], c[2]};
                            };
                            if (blend)
                                MP_FrameBlendPixel(job, params, kKirlianGeometryRow, x, y, effect);
                            else
                                MP_FrameWritePixel(destination + at, effect(MP_float3{}));
                        }
                });
    timer.end("merge");
    return MP_SUCCESS;
}
