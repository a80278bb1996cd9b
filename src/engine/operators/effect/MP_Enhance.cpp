#include "engine/operators/effect/MP_Enhance.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/effect/MP_EffectFrame.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
// Chooses the curve and own table that fillTablesEnhance builds and the radial falloff runEnhance
// requests; it must match the kernel K given to runEnhance.
enum class EEnhanceKind
{
    Enhance,
    Color,
    Artwork,
};

// Signed tables are indexed by a luminance difference d = -65536..65535 (offset 65536);
// entry d < 0 holds the value of i = -d - 1.
constexpr int kSignedCentre = 65536;
// Each signed table has 131072 entries, so any difference of two 16-bit luminances (-65535..65535)
// lands inside once the centre offset is added.
constexpr int kSignedSize = 2 * kSignedCentre;

// The Enhance kind weighs a neighbour 1 / (i + 65.535) and takes sqrt(i) as its curve, on the
// difference i itself: 1 / (x + 0.001) and sqrt(x) of x = i / 65535 with the constant factors
// taken out, which the weighed mean of the curve gets back as one factor 1 / sqrt(65535). One
// division and one root a neighbour where the lanes compute them.
constexpr float kRootOffset = 65.535f;
constexpr float kRootScale = 0.0039062798f; // 1 / sqrt(65535)

// The root curve on the differences themselves (MP_setEnhanceRootOnCounts).
bool s_enhanceRootOnCounts = true;

struct SEnhanceJob : MP_MT_BandJob
{
    EEnhanceKind kind = EEnhanceKind::Enhance;
    int radius = 1;
    int step = 1;
    int panorama = 0;
    // The signed tables T and S (Enhance) or Q (others) side by side, so that one read gives
    // both: T[d] at 2 (d + centre), the curve's entry after it.
    float* pairs = nullptr;
    float* own = nullptr;  // gradation G (Enhance) or closeness C24 (ColorEnhance)
    float* curve = nullptr; // the table kinds' curve at i, unsigned (what the lanes gather)
    float exponent = 1.0f; // P
    float detail = 0.0f;   // Enhance
    float micro = 0.0f;    // Enhance, ColorEnhance
    // The Enhance kind's tables and lanes on the differences i (kRootOffset), else on i / 65535.
    bool rootOnCounts = true;
    MP_float3 target{0.0f, 0.0f, 0.0f};
};

void fillTablesEnhance(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SEnhanceJob*>(args.job);
    float* pair = job.pairs + 2 * kSignedCentre;
    float* own = job.own;
    if (job.kind == EEnhanceKind::Enhance)
    {
        const float* r = MP_controlsOf(args.params).row(MP_Controls::Enhance::intensity);
        MP_calcCubicSplineTable(args.y0, args.y1, own, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                r[9], r[11]);
    }
    for (int i = args.y0; i < args.y1; ++i)
    {
        const bool root = job.kind == EEnhanceKind::Enhance;
        const bool counts = root && job.rootOnCounts;
        const float x = counts ? static_cast<float>(i) : static_cast<float>(i) / 65535.0f;
        const float t = 1.0f / (x + (counts ? kRootOffset : 0.001f));
        const float s = root ? std::sqrt(x) : std::pow(x, job.exponent);
        pair[2 * i] = t;
        pair[2 * i + 1] = -s;
        pair[2 * (-i - 1)] = t;
        pair[2 * (-i - 1) + 1] = s;
        job.curve[i] = s;
        if (job.kind == EEnhanceKind::Color) own[i] = std::pow(x, 24.0f);
    }
}

// Sums over the window of (x, y): sum of w and of curve[d] x w with d = plane - reference,
// w = T[d] x R[dy][dx]; with luminance sums when asked.
struct SWindowSums
{
    float weight = 0.0f;
    float curve = 0.0f;
    float luminance = 0.0f;
};

template <bool WithLuminance>
SWindowSums windowSums(const SEnhanceJob& job, const MP_Params* params, int x, int y, int reference)
{
    SWindowSums s;
    const float* pair = job.pairs + 2 * kSignedCentre;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, job.step, job.panorama != 0, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   const int ln = job.lumPlane[std::int64_t(row) * job.width + column];
                                   const float* e = pair + 2 * (ln - reference);
                                   const float w = e[0] * job.radial->at(dx, dy);
                                   s.weight += w;
                                   s.curve += e[1] * w;
                                   if constexpr (WithLuminance) s.luminance += float(ln) * w;
                               });
    return s;
}

// The sums of the band's current run of MP_FRAME_LANES pixels, made when its first pixel asks; where
// two runs were summed at once (the sixteen lanes of AVX-512), the second run's sums wait here.
struct SEnhanceLanes : MP_FrameLaneRun<3>
{
    int nextX0 = -1;
    int nextY = -1;
    float next[2][MP_FRAME_LANES] = {};
};

SWindowSums laneSums(const SEnhanceLanes& lanes, int x)
{
    return {lanes.at(0, x), lanes.at(1, x), lanes.at(2, x)};
}

// A band's runs: the window sums, and the artwork kind's second sums about its local mean.
struct SEnhanceBand
{
    SEnhanceLanes first;
    SEnhanceLanes second;
};

// The table pairs (T, curve) of the eight lanes' differences d, with `pairs` at the pair of
// difference 0: the differences taken out two at a time through 64-bit general registers, then
// one 64-bit read a lane, the two entries parted into a register each.
__attribute__((target("avx2"))) inline void enhancePairs8(const __m64* pairs, __m256i d, __m256& weight,
                                                          __m256& curve)
{
    const __m128i low = _mm256_castsi256_si128(d);
    const __m128i high = _mm256_extracti128_si256(d, 1);
    // Lanes 2k and 2k + 1 from their two differences in one 64-bit word.
    auto two = [&](std::int64_t both)
    {
        const __m128 first = _mm_loadl_pi(_mm_setzero_ps(), pairs + std::int64_t(std::int32_t(both)));
        return _mm_loadh_pi(first, pairs + (both >> 32));
    };
    const __m256 even = _mm256_set_m128(two(_mm_cvtsi128_si64(high)), two(_mm_cvtsi128_si64(low)));
    const __m256 odd = _mm256_set_m128(two(_mm_extract_epi64(high, 1)), two(_mm_extract_epi64(low, 1)));
    // even: T0 C0 T1 C1 | T4 C4 T5 C5, odd: T2 C2 T3 C3 | T6 C6 T7 C7
    weight = _mm256_shuffle_ps(even, odd, 0x88);
    curve = _mm256_shuffle_ps(even, odd, 0xDD);
}

// x of the eight lanes' differences d (i = d for d >= 0 and -d - 1 below): i / 65535, or i itself
// for the Enhance kind's root curve, and the lanes' sign masks, with the operations that fill the
// tables.
struct SEnhanceUnits
{
    __m256 x;
    __m256i negative;
};

template <bool Counts> __attribute__((target("avx2"))) inline SEnhanceUnits enhanceUnits8(__m256i d)
{
    const __m256i negative = _mm256_srai_epi32(d, 31);
    const __m256 i = _mm256_cvtepi32_ps(_mm256_xor_si256(d, negative));
    return {Counts ? i : _mm256_div_ps(i, _mm256_set1_ps(65535.0f)), negative};
}

// T = 1 / (x + 0.001), or 1 / (i + 65.535) on the differences, as the tables hold it.
template <bool Counts> __attribute__((target("avx2"))) inline __m256 enhanceWeight8(__m256 x)
{
    return _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(x, _mm256_set1_ps(Counts ? kRootOffset : 0.001f)));
}

// The Enhance kind's curve S = -sqrt(i) for d >= 0, +sqrt(i) below, as its tables hold it.
__attribute__((target("avx2"))) inline __m256 enhanceRoot8(const SEnhanceUnits& u)
{
    const __m256i flip = _mm256_andnot_si256(u.negative, _mm256_set1_epi32(std::int32_t(0x80000000u)));
    return _mm256_xor_ps(_mm256_sqrt_ps(u.x), _mm256_castsi256_ps(flip));
}

// What a run's walk sums: the window weight with the curve (computed for the Enhance kind, on the
// differences or on their units, from its tables for the others), or the window weight with the
// luminance (the artwork kind's local mean, which takes no curve).
enum class EEnhanceSums
{
    RootCurve,
    UnitRootCurve,
    TableCurve,
    Luminance,
};

constexpr bool rootSums(EEnhanceSums sums)
{
    return sums == EEnhanceSums::RootCurve || sums == EEnhanceSums::UnitRootCurve;
}

// The weight T and the second term (curve or luminance) of the eight lanes' neighbours ln about
// their references, by one of two ways that give the same values bit for bit: computed with the
// operations that fill the tables (the divider's work), or read from the tables (the loads' and
// shuffles'). Computed only where the kind's terms have a formula: the weight, and the Enhance
// kind's root.
template <EEnhanceSums Sums, bool Computed>
__attribute__((target("avx2"))) inline void enhanceTerms8(const float* pair, const std::uint16_t* ln,
                                                          __m256i references, __m256& weight, __m256& term)
{
    static_assert(!Computed || Sums != EEnhanceSums::TableCurve, "a table curve is only read");
    const __m128i raw = MP_load8(ln);
    const __m256i d = _mm256_sub_epi32(MP_widenInt8(raw), references);
    if constexpr (Computed)
    {
        constexpr bool counts = Sums == EEnhanceSums::RootCurve;
        const SEnhanceUnits u = enhanceUnits8<counts>(d);
        weight = enhanceWeight8<counts>(u.x);
        if constexpr (rootSums(Sums)) term = enhanceRoot8(u);
    }
    else
        enhancePairs8(reinterpret_cast<const __m64*>(pair), d, weight, term);
    if constexpr (Sums == EEnhanceSums::Luminance) term = MP_widen8(raw);
}

// One neighbour of weight T and radial weight r added to the sums: w = T r, the weight sum w and
// the second sum term x w.
__attribute__((target("avx2"))) inline void enhanceAdd8(__m256 t, __m256 term, float r, __m256& sw, __m256& st)
{
    const __m256 w = _mm256_mul_ps(t, _mm256_set1_ps(r));
    sw = _mm256_add_ps(sw, w);
    st = _mm256_add_ps(st, _mm256_mul_ps(term, w));
}

// The table kinds' weight T and signed curve (the pair table's entries) of the eight lanes'
// differences d: T computed (i / 65535 by enhanceUnits8's product and sum, then the division), the
// curve gathered from the unsigned table at i and given the pair table's sign.
__attribute__((target("avx2"))) inline void enhanceGatheredTerms8(const float* curve, const std::uint16_t* ln,
                                                                  __m256i references, __m256& weight,
                                                                  __m256& term)
{
    const __m256i d = _mm256_sub_epi32(MP_widenInt8(MP_load8(ln)), references);
    const __m256i negative = _mm256_srai_epi32(d, 31);
    const __m256i i = _mm256_xor_si256(d, negative);
    const __m256 u = _mm256_mul_ps(_mm256_cvtepi32_ps(i), _mm256_set1_ps(1.0f / 65536.0f));
    weight = enhanceWeight8<false>(_mm256_add_ps(u, _mm256_mul_ps(u, _mm256_set1_ps(float(1.0 / 65535.0)))));
    const __m256i flip = _mm256_andnot_si256(negative, _mm256_set1_epi32(std::int32_t(0x80000000u)));
    term = _mm256_xor_ps(_mm256_i32gather_ps(curve, i, 4), _mm256_castsi256_ps(flip));
}

// One row dy of a run whose windows lie inside the columns: offsets dx = -columns .. columns on
// the step grid, each kind its cheapest way, as measured on runs of eight: the local mean's
// weight alone computed (its two divisions take fewer cycles than eight reads), a table curve
// gathered with its weight computed (fewer shuffles than reading both from the pair table, whose
// eight reads a lane took most of the time), and the Enhance kind's weight and root
// computed on the differences at every column (one division and one root; about a fifth less
// time than reading every other column from its 1 MB table, whose reads spread with the window's
// differences). Its form on the units reads the tables. A function of its own, so that the walk's
// few values stay in registers.
template <EEnhanceSums Sums>
__attribute__((target("avx2"), noinline)) void enhanceInsideRowAvx2(const float* pair, const float* curve,
                                                                    const std::uint16_t* ln,
                                                                    __m256i references,
                                                                    const MP_RadialWeights& radial, int dy,
                                                                    int columns, int step, __m256& weights,
                                                                    __m256& terms)
{
    constexpr bool computed = Sums == EEnhanceSums::Luminance || Sums == EEnhanceSums::RootCurve;
    __m256 sw = weights, st = terms, t, term;
    for (int dx = -columns; dx <= columns; dx += step)
    {
        if constexpr (Sums == EEnhanceSums::TableCurve)
            enhanceGatheredTerms8(curve, ln + dx, references, t, term);
        else
            enhanceTerms8<Sums, computed>(pair, ln + dx, references, t, term);
        enhanceAdd8(t, term, radial.at(dx, dy), sw, st);
    }
    weights = sw;
    terms = st;
}

// The window sums of a run with the lanes of AVX2 registers, lane by lane the operations of
// windowSums (the same sums bit for bit). Where the run's windows leave the picture at a side, a
// column outside adds exactly 0 to the lanes it lies outside for, as if that pixel's walk skipped
// it; around a panorama it is read at its column wrapped around the width.
template <EEnhanceSums Sums>
__attribute__((target("avx2"))) void enhanceRunAvx2(const SEnhanceJob& job, const MP_Params* params, int x0,
                                                    int y, const int* references, float* sums)
{
    const bool panorama = job.panorama != 0;
    const bool inside =
        MP_FrameRunInside(x0, y, job.width, job.height, job.radius, job.step, panorama, params);
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, job.step, panorama);
    const float* pair = job.pairs + 2 * kSignedCentre;
    const __m256i narrow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(references));
    __m256 sw = _mm256_setzero_ps(), st = _mm256_setzero_ps();
    const int step = job.step;
    for (int dy = dy0; dy <= dy1; dy += step)
    {
        const std::int64_t rowStart = std::int64_t(y + dy) * job.width;
        const int columns = MP_FrameNeighbourhoodColumns(params, dy);
        auto radial = [&](int dx) { return job.radial->at(dx, dy); };
        if (inside)
        {
            enhanceInsideRowAvx2<Sums>(pair, job.curve, job.lumPlane + rowStart + x0, narrow, *job.radial, dy, columns, step,
                                       sw, st);
            continue;
        }
        for (int dx = -columns; dx <= columns; dx += step)
        {
            const int first = x0 + dx;
            if (!panorama && (first + MP_FRAME_LANES - 1 < 0 || first > job.width - 1)) continue;
            __m256 t, term;
            if (first >= 0 && first + MP_FRAME_LANES - 1 <= job.width - 1)
                enhanceTerms8<Sums, false>(pair, job.lumPlane + rowStart + first, narrow, t, term);
            else
            {
                // A column at the side: lane by lane from the tables, 0 where it lies outside.
                alignas(32) float weights[MP_FRAME_LANES] = {}, values[MP_FRAME_LANES] = {};
                for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
                {
                    int column = first + lane;
                    if (panorama)
                        column = MP_FrameWrapColumn(column, job.width);
                    else if (column < 0 || column > job.width - 1)
                        continue;
                    const int ln = job.lumPlane[rowStart + column];
                    const float* e = pair + 2 * (ln - references[lane]);
                    weights[lane] = e[0];
                    values[lane] = Sums == EEnhanceSums::Luminance ? float(ln) : e[1];
                }
                t = _mm256_load_ps(weights);
                term = _mm256_load_ps(values);
            }
            enhanceAdd8(t, term, radial(dx), sw, st);
        }
    }
    _mm256_storeu_ps(sums, sw);
    constexpr int second = Sums == EEnhanceSums::Luminance ? 2 : 1;
    _mm256_storeu_ps(sums + second * MP_FRAME_LANES, st);
    _mm256_storeu_ps(sums + (3 - second) * MP_FRAME_LANES, _mm256_setzero_ps());
}

// The luminance of pixel (x, y).
int centre(const SEnhanceJob& job, int x, int y)
{
    return job.lumPlane[std::int64_t(y) * job.width + x];
}

// The sums of sixteen pixels whose windows lie inside the columns, lane by lane the operations of
// enhanceRunAvx2: the Enhance kind's root curve sums (Luminance false) or the artwork kind's local
// mean sums (Luminance true). The weight's quotient comes from MP_reciprocal16, which is the
// division's bit for bit for every difference (the tests check each), and the artwork's i / 65535
// from enhanceUnits8's product and sum; so the root is the divider's only work. Per row a function
// of its own, as enhanceInsideRowAvx2. (The compiler's AVX-512 headers start some results from an
// undefined register on purpose, which its uninitialised-value warning takes for a fault.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool Luminance>
__attribute__((target("avx512f"), noinline)) void enhanceRow16(const std::uint16_t* ln, __m512i references,
                                                              const MP_RadialWeights& radial, int dy, int columns,
                                                              int step, __m512& weights, __m512& terms)
{
    const __m512i sign = _mm512_set1_epi32(std::int32_t(0x80000000u));
    const __m512 offset = _mm512_set1_ps(Luminance ? 0.001f : kRootOffset);
    __m512 sw = weights, st = terms;
    for (int dx = -columns; dx <= columns; dx += step)
    {
        const __m512i raw = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ln + dx)));
        const __m512i d = _mm512_sub_epi32(raw, references);
        const __m512i negative = _mm512_srai_epi32(d, 31);
        const __m512 i = _mm512_cvtepi32_ps(_mm512_xor_si512(d, negative));
        __m512 x = i, term;
        if constexpr (Luminance)
        {
            const __m512 u = _mm512_mul_ps(i, _mm512_set1_ps(1.0f / 65536.0f));
            x = _mm512_add_ps(u, _mm512_mul_ps(u, _mm512_set1_ps(float(1.0 / 65535.0))));
            term = _mm512_cvtepi32_ps(raw);
        }
        else
            term = _mm512_castsi512_ps(
                _mm512_xor_si512(_mm512_castps_si512(_mm512_sqrt_ps(i)), _mm512_andnot_si512(negative, sign)));
        const __m512 w = _mm512_mul_ps(MP_reciprocal16(_mm512_add_ps(x, offset)), _mm512_set1_ps(radial.at(dx, dy)));
        sw = _mm512_add_ps(sw, w);
        st = _mm512_add_ps(st, _mm512_mul_ps(term, w));
    }
    weights = sw;
    terms = st;
}

template <bool Luminance>
__attribute__((target("avx512f"))) void enhanceRun16(const SEnhanceJob& job, const MP_Params* params, int x0, int y,
                                                    const int* references, float (&sums)[2][2 * MP_FRAME_LANES])
{
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, job.step, job.panorama != 0);
    const __m512i refs = _mm512_loadu_si512(references);
    __m512 sw = _mm512_setzero_ps(), st = _mm512_setzero_ps();
    for (int dy = dy0; dy <= dy1; dy += job.step)
        enhanceRow16<Luminance>(job.lumPlane + std::int64_t(y + dy) * job.width + x0, refs, *job.radial, dy,
                                MP_FrameNeighbourhoodColumns(params, dy), job.step, sw, st);
    _mm512_storeu_ps(sums[0], sw);
    _mm512_storeu_ps(sums[1], st);
}
#pragma GCC diagnostic pop

// Whether the sums about the pixels' own luminance of the run at x0 and the next one come from the
// sixteen lanes: with AVX-512, for the Enhance kind's root curve and the artwork kind's local mean,
// for a first run at a multiple of sixteen whose pair's windows lie inside the columns.
template <bool Luminance> bool enhanceSixteen(const SEnhanceJob& job, const MP_Params* params, int x0, int y)
{
    const bool kind = Luminance ? job.kind == EEnhanceKind::Artwork
                                : job.kind == EEnhanceKind::Enhance && job.rootOnCounts;
    if (!kind || !MP_cpuHasAvx512()) return false;
    if (x0 % (2 * MP_FRAME_LANES) != 0 || x0 + 2 * MP_FRAME_LANES > job.width) return false;
    const bool panorama = job.panorama != 0;
    return MP_FrameRunInside(x0, y, job.width, job.height, job.radius, job.step, panorama, params) &&
           MP_FrameRunInside(x0 + MP_FRAME_LANES, y, job.width, job.height, job.radius, job.step, panorama,
                             params);
}

// The sums about the pixels' own luminance of the run of pixel (x, y) into `lanes` from the
// sixteen lanes (enhanceSixteen): made with the next run's, or taken from those. False where the
// run does not come from them (the other ways give the same sums).
template <bool Luminance>
bool enhancePairedRuns(const SEnhanceJob& job, const MP_Params* params, int x, int y, SEnhanceLanes& lanes)
{
    const int x0 = x - x % MP_FRAME_LANES;
    if (lanes.x0 == x0 && lanes.y == y) return lanes.inside;
    const bool waiting = lanes.nextX0 == x0 && lanes.nextY == y;
    if (!waiting && !enhanceSixteen<Luminance>(job, params, x0, y)) return false;
    lanes.holds(x, y);
    // The second sum goes where the eight lanes put it (enhanceRunAvx2), the third is 0.
    constexpr int second = Luminance ? 2 : 1;
    if (waiting)
    {
        std::copy_n(lanes.next[0], MP_FRAME_LANES, lanes.sums[0]);
        std::copy_n(lanes.next[1], MP_FRAME_LANES, lanes.sums[second]);
    }
    else
    {
        int references[2 * MP_FRAME_LANES];
        for (int lane = 0; lane < 2 * MP_FRAME_LANES; ++lane)
            references[lane] = centre(job, x0 + lane, y);
        float sums[2][2 * MP_FRAME_LANES];
        enhanceRun16<Luminance>(job, params, x0, y, references, sums);
        std::copy_n(sums[0], MP_FRAME_LANES, lanes.sums[0]);
        std::copy_n(sums[1], MP_FRAME_LANES, lanes.sums[second]);
        for (int k = 0; k < 2; ++k)
            std::copy_n(sums[k] + MP_FRAME_LANES, MP_FRAME_LANES, lanes.next[k]);
        lanes.nextX0 = x0 + MP_FRAME_LANES;
        lanes.nextY = y;
    }
    std::fill_n(lanes.sums[3 - second], MP_FRAME_LANES, 0.0f);
    return lanes.inside = true;
}

// The window sums of the run of pixel (x, y) into `lanes` when it holds another run, with
// reference(column) as each pixel's reference luminance. True where the run's sums were made
// (with AVX2 wherever the run lies in the row, else where its windows lie inside the columns);
// otherwise each pixel takes windowSums.
template <bool WithLuminance, class Reference>
bool enhanceLanes(const SEnhanceJob& job, const MP_Params* params, int x, int y, SEnhanceLanes& lanes,
                  Reference&& reference)
{
    if (lanes.holds(x, y)) return lanes.inside;
    const int x0 = lanes.x0;
    if (x0 + MP_FRAME_LANES > job.width) return false;
    int references[MP_FRAME_LANES];
    for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
        references[lane] = reference(x0 + lane);
    if (MP_FrameHasAvx2())
    {
        float* sums = &lanes.sums[0][0];
        if constexpr (WithLuminance)
            enhanceRunAvx2<EEnhanceSums::Luminance>(job, params, x0, y, references, sums);
        else if (job.kind == EEnhanceKind::Enhance && job.rootOnCounts)
            enhanceRunAvx2<EEnhanceSums::RootCurve>(job, params, x0, y, references, sums);
        else if (job.kind == EEnhanceKind::Enhance)
            enhanceRunAvx2<EEnhanceSums::UnitRootCurve>(job, params, x0, y, references, sums);
        else
            enhanceRunAvx2<EEnhanceSums::TableCurve>(job, params, x0, y, references, sums);
        return lanes.inside = true;
    }
    const float* pair = job.pairs + 2 * kSignedCentre;
    constexpr int N = WithLuminance ? 3 : 2;
    float sums[N][MP_FRAME_LANES];
    lanes.inside = MP_FrameNeighbourhoodLanes<N>(
        x0, y, job.width, job.height, job.radius, job.step, job.panorama != 0, params, *job.radial,
        [&](int lane, std::int64_t n, float r, float(&a)[N][MP_FRAME_LANES])
        {
            const int ln = job.lumPlane[n];
            const float* e = pair + 2 * (ln - references[lane]);
            const float w = e[0] * r;
            a[0][lane] += w;
            a[1][lane] += e[1] * w;
            if constexpr (WithLuminance) a[2][lane] += float(ln) * w;
        },
        sums);
    for (int k = 0; k < N; ++k)
        std::copy_n(sums[k], MP_FRAME_LANES, lanes.sums[k]);
    return lanes.inside;
}

float length3(MP_float3 c)
{
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
}

MP_float3 scaled(MP_float3 c, float f)
{
    return {c.r * f, c.g * f, c.b * f};
}

// The window sums of (x, y) about its own luminance l0.
template <bool WithLuminance>
SWindowSums ownWindowSums(const SEnhanceJob& job, const MP_Params* params, int x, int y, int l0,
                          SEnhanceLanes& lanes)
{
    if (enhancePairedRuns<WithLuminance>(job, params, x, y, lanes)) return laneSums(lanes, x);
    if (enhanceLanes<WithLuminance>(job, params, x, y, lanes,
                                    [&](int column) { return centre(job, column, y); }))
        return laneSums(lanes, x);
    return windowSums<WithLuminance>(job, params, x, y, l0);
}

// The artwork kind's local mean luminance from the window sums of a pixel with weight above 0.
int artworkMean(const SWindowSums& first)
{
    return std::clamp(static_cast<int>((first.luminance / 65535.0f / first.weight) * 65535.0f), 0, 65535);
}

struct KEnhance
{
    using Job = SEnhanceJob;
    using Controls = MP_Controls::Enhance;
    using Band = SEnhanceBand;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& band)
    {
        const int l0 = centre(job, x, y);
        const SWindowSums s = ownWindowSums<false>(job, params, x, y, l0, band.first);
        const float D = s.weight > 0.0f ? s.curve / s.weight * (job.rootOnCounts ? kRootScale : 1.0f) : 0.0f;
        const float v = job.own[static_cast<int>(float(l0) / 65535.0f * 65535.0f) & 0xFFFF];
        const float det = job.detail, mu = job.micro;
        const float f = (1.0f - v) + v * ((1.0f - det) + det * ((1.0f - mu) * (1.0f + 1.3f * D) +
                                                                 mu * (1.0f + 5.0f * D / (length3(c0) + 0.001f))));
        return scaled(c0, f);
    }
};

struct KColorEnhance
{
    using Job = SEnhanceJob;
    using Controls = MP_Controls::ColorEnhance;
    using Band = SEnhanceBand;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& band)
    {
        const float q = 1.0f / (length3(c0) + 0.001f);
        const MP_float3 t1 = job.target;
        const float t = (std::fabs(t1.r - c0.r * q) + std::fabs(t1.g - c0.g * q) + std::fabs(t1.b - c0.b * q)) *
                        0.333333f;
        const float tw = (job.own[static_cast<int>((1.0f - t) * 65535.0f) & 0xFFFF] - 0.1f) / 0.9f;
        if (tw <= 0.0f) return c0;
        const int l0 = centre(job, x, y);
        const SWindowSums s = ownWindowSums<false>(job, params, x, y, l0, band.first);
        const float D = s.curve / (0.0001f + s.weight);
        const float mu = job.micro;
        const float f = (1.0f - tw) + tw * ((1.0f - mu) * (1.0f + D) + mu * (1.0f + 5.0f * D * q));
        return scaled(c0, f);
    }
};

struct KArtworkEnhance
{
    using Job = SEnhanceJob;
    using Controls = MP_Controls::ArtworkEnhance;
    using Band = SEnhanceBand;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& band)
    {
        const int l0 = centre(job, x, y);
        const SWindowSums first = ownWindowSums<true>(job, params, x, y, l0, band.first);
        if (!(first.weight > 0.0f)) return c0;
        // The second sums of the run come with the first (the same window); a pixel without
        // weight takes its own luminance there, and its sums are not used.
        const bool run = band.first.inside && band.first.x0 == x - x % MP_FRAME_LANES && band.first.y == y;
        const SWindowSums second =
            run && enhanceLanes<false>(job, params, x, y, band.second,
                                       [&](int column)
                                       {
                                           const SWindowSums s = laneSums(band.first, column);
                                           return s.weight > 0.0f ? artworkMean(s) : centre(job, column, y);
                                       })
                ? laneSums(band.second, x)
                : windowSums<false>(job, params, x, y, artworkMean(first));
        const float D = second.weight > 0.0f ? second.curve / second.weight : 0.0f;
        return scaled(c0, 1.0f + D);
    }
};

template <class K>
int runEnhance(EEnhanceKind kind, int width, int height, const std::uint16_t* source,
               std::uint16_t* destination, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = typename K::Controls;
    const auto controls = MP_controlsOf(params);
    const MP_EffectWindow window = MP_effectSliderWindow(controls[C::radius], params);
    const int radius = window.radius;

    auto* plane = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2));
    MP_WorkBuffer<float> tables(2 * kSignedSize + 2 * MP_CURVE_TABLE_SIZE);
    const float r2 = float(radius) * float(radius);
    const std::shared_ptr<const MP_RadialWeights> radial = MP_FrameRadialWeights(
        radius, kind == EEnhanceKind::Artwork ? 65535.0f / r2 : 65535.0f / (2.0f * r2), params);
    if (plane == nullptr || !tables || !radial) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    MP_runLuminancePlanePass(source, plane, width, height, params);

    SEnhanceJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, C::layer.row);
    job.kind = kind;
    job.lumPlane = plane;
    job.radius = radius;
    job.step = window.step;
    job.panorama = params->panoramamode;
    job.pairs = tables.get();
    job.own = tables.get() + 2 * kSignedSize;
    job.curve = job.own + MP_CURVE_TABLE_SIZE;
    job.radial = radial.get();
    job.rootOnCounts = s_enhanceRootOnCounts;
    if constexpr (requires { C::micro; }) job.micro = controls[C::micro];
    if constexpr (requires { C::detail; }) job.detail = controls[C::detail];
    if constexpr (requires { C::target; })
    {
        job.exponent = 1.0f - 0.5f * controls[C::power];
        job.target = MP_normalize(controls[C::target] + 0.001f, controls.at(C::target, 1) + 0.001f,
                                  controls.at(C::target, 2) + 0.001f);
    }
    if constexpr (std::is_same_v<C, MP_Controls::ArtworkEnhance>)
        job.exponent = 0.5f - 0.5f * controls[C::power] + 0.001f;

    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(fillTablesEnhance, args);
    // Each pixel's result is its own, however the rows are cut: the rows are claimed a few at a
    // time, so a slow band holds up its pass by a few rows only.
    MP_FrameRunClaimedRowPasses(MP_FrameBlendNeeded(job, params) ? &MP_effectRowsBlend<K> : &MP_effectRowsPlain<K>,
                                args, height, 1);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    return runEnhance<KEnhance>(EEnhanceKind::Enhance, width, height, source, destination, params);
}

int MP_calcPixelColorEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    return runEnhance<KColorEnhance>(EEnhanceKind::Color, width, height, source, destination, params);
}

int MP_calcPixelArtworkEnhance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, MP_Params* params)
{
    return runEnhance<KArtworkEnhance>(EEnhanceKind::Artwork, width, height, source, destination, params);
}

void MP_setEnhanceRootOnCounts(bool on)
{
    s_enhanceRootOnCounts = on;
}
