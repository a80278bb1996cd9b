#include "engine/denoise/MP_DeNoiseNLM.h"

#include "engine/denoise/MP_DeNoiseNLMKernels.h"
#include "engine/denoise/MP_NLMQuality.h"

#include "engine/MP_Simd8.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_TableCache.h"
#include "engine/MP_WorkBuffer.h"

namespace
{

// ---- Small numeric helpers ----------------------------------------------------------

// trunc(v) kept inside lo..hi; NaN gives lo. Control values come from preset files
// and must not index past a table.

// trunc(v) for a control that is used as an int (the layer type), saturated to the
// int range instead of overflowing.
int truncSaturated(float v)
{
    return MP_nlmTruncClamped(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
}

// Index of a candidate weight from a distance already multiplied by 65535 (a sum
// of positive weights times squares, never negative), kept below the job's limit, from
// which every entry is 0 (or the table's end). NaN (only from NaN samples or controls)
// takes the limit, whose entry is the last one's.
inline int weightIndex(float scaled, float limit)
{
    return static_cast<int>(scaled < limit ? scaled : limit);
}

inline uint16_t toSampleDeNoiseNLM(float v)
{
    return static_cast<uint16_t>(static_cast<int>(v * 65535.0f));
}

constexpr std::size_t kCacheLine = 64;

// Rows of the source an in-place run copies in one piece of work.
constexpr int kCopyRows = 16;

constexpr std::size_t alignFloats(std::size_t n)
{
    return (n + 15) & ~std::size_t(15);
}

// ---- Float planes of a tile ------------------------------------------------------------

// The luminance filters keep R, G, B, L planes and compare L; the chroma filters
// keep R, G, B and compare every channel.
template <bool Chroma> struct Mode;
template <> struct Mode<false>
{
    static constexpr int distPlanes = 1; // planes compared
    static constexpr int firstDist = 3;  // first compared plane
    static constexpr int accPlanes = 4;  // weight sum, then R, G, B sums
};
template <> struct Mode<true>
{
    static constexpr int distPlanes = 3;
    static constexpr int firstDist = 0;
    static constexpr int accPlanes = 6; // three weight sums, then R, G, B sums
};

// Work storage of one filter task, in floats.
struct Layout
{
    std::size_t inWidth = 0; // row length of a tile plane with its margins
    std::size_t inPlane = 0;
    std::size_t ringRow = 0;
    std::size_t ringPlane = 0;
    std::size_t accPlane = 0;
    std::size_t omegaStride = 0; // row length of the candidate weights of one offset
    std::size_t omegaPlane = 0;
    int groupPairs = 1; // offset pairs whose weights are kept at once
    std::size_t in = 0; // offsets of the regions
    std::size_t ring = 0;
    std::size_t acc = 0;
    std::size_t opacity = 0;
    std::size_t omega = 0;
    std::size_t total = 0;
};

// Offset pairs of a search radius: one half of the diamond window without its centre.
constexpr int pairsOfRadius(int L)
{
    return L > 0 ? L * (L + 1) : 0;
}

// Offset pairs whose weights a task keeps at once, so that the sums of a pixel stay in
// registers while the candidates of all of them are added.
constexpr int kGroupPairsLum = 12;
constexpr int kGroupPairsChroma = 8;

// Rows of candidate weights made from one pass of the ring at most (the eight AVX2 lanes
// computing them); the ring of squared differences holds 2K + this many rows.
constexpr int kNlmRowsAtOnce = 4;

// Floats before the first column of a ring row of squared differences (column -K of the
// weights' first pixel). The distances of eight pixels from x on load each ring row at
// x + 0..4 (K = 2) and at x + 2 most often (the centre, from all 2K + 4 rows of a pass); at 6
// those loads start on a 32-byte boundary and never cross a cache line. The squared
// differences are made from as many columns before, so that their stores stay aligned; the
// tile's storage starts kNlmRingPhase floats in for the first row's.
constexpr int kNlmRingPhase = 6;

Layout layoutFor(bool chroma, int K, int L)
{
    const std::size_t planes = chroma ? 3 : 4;
    const std::size_t distPlanes = chroma ? 3 : 1;
    const std::size_t accPlanes = chroma ? 6 : 4;
    const std::size_t margin = static_cast<std::size_t>(std::max(0, L) + std::max(0, K));
    Layout l;
    l.inWidth = MP_NLM_TILE_WIDTH + 2 * margin;
    l.inPlane = alignFloats(l.inWidth * (MP_NLM_TILE_HEIGHT + 2 * margin));
    l.ringRow = alignFloats(kNlmRingPhase + MP_NLM_TILE_WIDTH + static_cast<std::size_t>(std::max(0, L)) +
                            2 * static_cast<std::size_t>(std::max(0, K)));
    l.ringPlane = l.ringRow * (2 * static_cast<std::size_t>(std::max(0, K)) + kNlmRowsAtOnce);
    l.accPlane = alignFloats(MP_NLM_TILE_WIDTH * MP_NLM_TILE_HEIGHT);
    // The weights of one offset cover the tile and the tile moved back by the offset, of which
    // a ring of rows is kept (meansOfRectImpl): the L + 1 rows an offset's candidates span and
    // the rows of one block of weights beyond, in whole blocks.
    const std::size_t search = static_cast<std::size_t>(std::max(0, L));
    l.omegaStride = alignFloats(MP_NLM_TILE_WIDTH + search);
    const std::size_t block = kNlmRowsAtOnce;
    const std::size_t omegaRows =
        chroma ? std::min(MP_NLM_TILE_HEIGHT + search, (search + 2 * block - 1) / block * block)
               : MP_NLM_TILE_HEIGHT + search;
    l.omegaPlane = alignFloats(l.omegaStride * omegaRows);
    l.groupPairs = std::max(1, std::min(chroma ? kGroupPairsChroma : kGroupPairsLum, pairsOfRadius(L)));
    l.in = alignFloats(kNlmRingPhase);
    l.ring = l.in + planes * l.inPlane;
    l.acc = l.ring + static_cast<std::size_t>(chroma ? l.groupPairs : 1) * distPlanes * l.ringPlane;
    l.opacity = l.acc + accPlanes * l.accPlane;
    l.omega = l.opacity + l.accPlane;
    l.total = l.omega + static_cast<std::size_t>(l.groupPairs) * distPlanes * l.omegaPlane;
    return l;
}

// Offsets of the largest patch (the chroma limit).
constexpr int kMaxPatchTaps =
    2 * MP_NLM_CHROMA_MAX_PATCH * MP_NLM_CHROMA_MAX_PATCH + 2 * MP_NLM_CHROMA_MAX_PATCH + 1;

// ---- Non-local means of a rectangle whose pixels all have a whole patch ---------------
//
// The work runs offset by offset over a tile. For one search offset o, the squared
// differences d(q) = (C(q + o) - C(q))^2 of a row are computed once and shared by the
// 2K + 1 patches that contain them (a ring of 2K + 4 rows, for two rows of patches are
// weighed at once, sharing their loads and the sums of both, and four in the eight AVX2
// lanes, sharing the loads of the ring rows they read); the patch sum uses the
// weights divided by the full diamond's sum and multiplied by 65535. The weight of
// candidate q + o for pixel q is also the weight of candidate q for pixel q + o (the
// same squared differences), so each pair of offsets +o, -o is weighed once. Pixels
// whose window reaches past the border but whose patch is whole take this path too:
// each offset is restricted to the pixels whose candidate patch lies inside the image.

// The inner loops are compiled for the baseline, for AVX2 and, for the means of a
// rectangle, for AVX-512 with sixteen pixels a value (the widest the processor has is
// picked at run time, within what MP_setNLMVectorLanes allows); all do the same
// single-precision operations per pixel in the same order, the patch distances and the
// sums of the candidates in fused multiply-adds (the instruction in the vector clones,
// the library's exact std::fma in portable code), so results do not depend on the
// processor.
#define NLM_INLINE [[gnu::always_inline]] inline
#define NLM_AVX2 __attribute__((target("avx2,fma")))
#define NLM_AVX512 __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2,fma")))

int s_nlmVectorLanes = 16; // MP_setNLMVectorLanes

bool useAvx2()
{
    return MP_cpuHasAvx2() && MP_cpuHasFma() && s_nlmVectorLanes >= 8;
}

// MP_setNLMLibraryExponential: weight tables from the library's exponential, which the
// sixteen-lane path then reads.
bool s_nlmLibraryExponential = false;
// MP_setNLMFifthDegreeExponential: the weights by the polynomial of degree 5.
bool s_nlmFifthDegreeExponential = false;
// MP_setNLMCubicExponential: the weights by the polynomial of degree 3.
bool s_nlmCubicExponential = false;

bool useAvx512()
{
    return MP_cpuHasAvx512() && s_nlmVectorLanes >= 16;
}
#define NLM_LAMBDA_INLINE __attribute__((always_inline))

// d[i] = (a[i] - b[i])^2
NLM_INLINE void squaredDifferences(const float* __restrict a, const float* __restrict b, float* __restrict d,
                                   int n)
{
    for (int i = 0; i < n; ++i)
    {
        const float t = a[i] - b[i];
        d[i] = t * t;
    }
}

// A sample as the filter sees it: v / 65535.
inline float sampleValue(uint16_t v)
{
    return static_cast<float>(v) * MP_INV_65535;
}

// The float copy of the samples of rectangle [X0, X1) x [Y0, Y1) in the task's work
// storage, one plane per channel (R, G, B, and L for the luminance filter). A tile
// holds the rows and columns of a block and every pixel its windows and patches reach.
struct Tile
{
    float* planes;
    std::size_t planeSize;
    int X0;
    int Y0;
    int stride;

    std::ptrdiff_t offset(int x, int y) const
    {
        return static_cast<std::ptrdiff_t>(y - Y0) * stride + (x - X0);
    }
    const float* plane(int c) const { return planes + c * planeSize; }
    const float* at(int plane, int x, int y) const { return planes + plane * planeSize + offset(x, y); }
};

// One row of n pixels into its planes: v / 65535 per channel and, for the luminance
// filters, the weighted sum of the three.
template <bool Chroma>
NLM_INLINE void loadRowPortable(const uint16_t* __restrict s, float* __restrict R, float* __restrict G,
                                float* __restrict B, float* __restrict Lum, int n, const MP_Params* P)
{
    const float lumr = P->lumr, lumg = P->lumg, lumb = P->lumb;
    for (int x = 0; x < n; ++x)
    {
        const float r = sampleValue(s[3 * x]);
        const float g = sampleValue(s[3 * x + 1]);
        const float b = sampleValue(s[3 * x + 2]);
        R[x] = r;
        G[x] = g;
        B[x] = b;
        if constexpr (!Chroma) Lum[x] = lumr * r + lumg * g + lumb * b;
    }
}

// The same eight pixels at a time, the channels split by byte shuffles.
template <bool Chroma>
NLM_AVX2 void loadRowAvx2(const uint16_t* __restrict s, float* __restrict R, float* __restrict G,
                          float* __restrict B, float* __restrict Lum, int n, const MP_Params* P)
{
    const __m256 scale = _mm256_set1_ps(MP_INV_65535);
    const __m256 lumr = _mm256_set1_ps(P->lumr), lumg = _mm256_set1_ps(P->lumg),
                 lumb = _mm256_set1_ps(P->lumb);
    int x = 0;
    for (; x + 8 <= n; x += 8)
    {
        const MP_Rgb8 c = MP_splitRgb8(s + 3 * x);
        const __m256 r = _mm256_mul_ps(c.r, scale);
        const __m256 g = _mm256_mul_ps(c.g, scale);
        const __m256 b = _mm256_mul_ps(c.b, scale);
        _mm256_storeu_ps(R + x, r);
        _mm256_storeu_ps(G + x, g);
        _mm256_storeu_ps(B + x, b);
        if constexpr (!Chroma)
            _mm256_storeu_ps(Lum + x,
                             _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lumr, r), _mm256_mul_ps(lumg, g)),
                                           _mm256_mul_ps(lumb, b)));
    }
    loadRowPortable<Chroma>(s + 3 * x, R + x, G + x, B + x, Lum + x, n - x, P);
}

// Converts the samples around block [bx0, bx1) x [ty0, ty1), with a margin of K + L,
// into the planes of the storage. Each task converts what its own block needs, while
// the source rows are fresh in its cache: no pass over the whole image writes a float
// copy that the filter would have to read back from memory.
template <bool Chroma>
Tile loadTile(const MP_NLMJob& job, const MP_Params* P, float* storage, const Layout& lay, int bx0, int bx1,
              int ty0, int ty1)
{
    const int margin = job.L + job.K;
    Tile tile{storage + lay.in, lay.inPlane, std::max(0, bx0 - margin), std::max(0, ty0 - margin), 0};
    const int X1 = std::min(job.width, bx1 + margin);
    const int Y1 = std::min(job.height, ty1 + margin);
    tile.stride = X1 - tile.X0;
    const bool vectors = useAvx2();
    for (int y = tile.Y0; y < Y1; ++y)
    {
        const uint16_t* s = job.source + (static_cast<std::size_t>(y) * job.width + tile.X0) * 3;
        float* R = tile.planes + tile.offset(tile.X0, y);
        float* G = R + lay.inPlane;
        float* B = G + lay.inPlane;
        float* Lum = B + lay.inPlane;
        if (vectors)
            loadRowAvx2<Chroma>(s, R, G, B, Lum, tile.stride, P);
        else
            loadRowPortable<Chroma>(s, R, G, B, Lum, tile.stride, P);
    }
    return tile;
}

// Eight pixels of a row in one value: the sums of a strip of pixels stay in registers
// while the candidates of a group of offsets are added. The operations are those of the
// single-pixel form, lane by lane.
//
// The helpers are inlined into each clone, so the vector's passing convention (which
// differs with and without AVX) never meets a call. The note comes when the functions
// are compiled, at the end of the file, so it stays off from here on.
#pragma GCC diagnostic ignored "-Wpsabi"

typedef float NlmLanes __attribute__((vector_size(32)));
constexpr int kNlmLanes = 8;
// Sixteen pixels in one value, for the AVX-512 clone; the same operations lane by lane.
typedef float NlmWideLanes __attribute__((vector_size(64)));
template <class V> constexpr int kLanesOf = static_cast<int>(sizeof(V) / sizeof(float));
template <class V> struct NlmLaneType
{
    using type = V;
};
// a * b + c rounded once, for one float, eight lanes or sixteen: Fused::mulAdd. Each clone
// takes its own form, all giving the same bits. The float form is the library's, which the
// compiler makes the instruction where the clone has it; the lanes' forms are inlined into
// the clones' lambdas only once those are in the clones (always_inline would be refused
// in a lambda compiled for the baseline).
struct NlmFusedPortable
{
    NLM_INLINE static float mulAdd(float a, float b, float c) { return std::fma(a, b, c); }
    // d where d < limit, else the limit (also for NaN): the distance a weight index is taken of.
    NLM_INLINE static NlmLanes below(NlmLanes d, float limit) { return d < limit ? d : NlmLanes{} + limit; }
    NLM_INLINE static NlmLanes mulAdd(NlmLanes a, NlmLanes b, NlmLanes c)
    {
        NlmLanes r;
        for (int l = 0; l < kLanesOf<NlmLanes>; ++l)
            r[l] = std::fma(a[l], b[l], c[l]);
        return r;
    }
};
struct NlmFusedAvx2
{
    NLM_INLINE static float mulAdd(float a, float b, float c) { return std::fma(a, b, c); }
    // The processor's minimum takes its second operand unless the first is below it: one
    // operation for the comparison and the blend that the expression otherwise gives.
    inline NLM_AVX2 static NlmLanes below(NlmLanes d, float limit)
    {
        return reinterpret_cast<NlmLanes>(_mm256_min_ps(reinterpret_cast<__m256>(d), _mm256_set1_ps(limit)));
    }
    inline NLM_AVX2 static NlmLanes mulAdd(NlmLanes a, NlmLanes b, NlmLanes c)
    {
        return reinterpret_cast<NlmLanes>(_mm256_fmadd_ps(reinterpret_cast<__m256>(a), reinterpret_cast<__m256>(b),
                                                          reinterpret_cast<__m256>(c)));
    }
};
struct NlmFusedAvx512 : NlmFusedAvx2
{
    using NlmFusedAvx2::mulAdd;
    inline NLM_AVX512 static NlmWideLanes mulAdd(NlmWideLanes a, NlmWideLanes b, NlmWideLanes c)
    {
        return reinterpret_cast<NlmWideLanes>(_mm512_fmadd_ps(
            reinterpret_cast<__m512>(a), reinterpret_cast<__m512>(b), reinterpret_cast<__m512>(c)));
    }
};

// Lanes loaded and stored under a mask of lanes (bit l: lane l): the other lanes load as 0
// and are not stored, and their memory is not touched. Eight lanes with AVX2, sixteen with
// AVX-512.
struct NlmMaskedNarrow
{
    inline NLM_AVX2 static NlmLanes load(unsigned mask, const float* p)
    {
        return reinterpret_cast<NlmLanes>(_mm256_maskload_ps(p, MP_laneMask8(mask)));
    }
    inline NLM_AVX2 static void store(float* p, unsigned mask, NlmLanes v)
    {
        _mm256_maskstore_ps(p, MP_laneMask8(mask), reinterpret_cast<__m256>(v));
    }
};
struct NlmMaskedWide
{
    inline NLM_AVX512 static NlmWideLanes load(unsigned mask, const float* p)
    {
        return reinterpret_cast<NlmWideLanes>(_mm512_maskz_loadu_ps(static_cast<__mmask16>(mask), p));
    }
    inline NLM_AVX512 static void store(float* p, unsigned mask, NlmWideLanes v)
    {
        _mm512_mask_storeu_ps(p, static_cast<__mmask16>(mask), reinterpret_cast<__m512>(v));
    }
};

// How far ahead of its strip the adding of the candidates fetches a row of weights, in floats.
// A DeNoiseUHD preview on one thread (AVX-512, median of three, alternated): 1,867-1,927 ms
// without, 1,774-1,815 ms at 48; 32, 64 and 96 gave the same; fetching the colour rows ahead as
// well gave nothing more, and fetching the next tile row of the squared differences ahead (one
// row: 1,774-1,809 against 1,799-1,808 ms; two or four rows slower) was left out. With the
// weights fetched ahead, chroma groups of six or eight offset pairs were no faster than four
// (1,789-1,844 and 1,784-1,952 against 1,792-1,871 ms), nor were the sum planes fetched ahead
// too (1,819-1,834 against 1,796-1,813 ms). Those were planes of all of a tile's rows; the
// chroma filter's eight AVX2 lanes, whose weight rows now come from a ring of rows just made
// (meansOfRectImpl), fetch nothing ahead: on a Zen 2 machine the DeNoiseUHD preview then took
// 2.13-2.15 s on one thread against 2.16-2.17 s with the planes and the fetching (and 2.20-2.21
// s with the ring and the fetching, in other rounds).
constexpr int kNlmWeightsAhead = 64;

// Longest row of candidate weights: a tile row and the widest search radius.
constexpr int kNlmMaxRow = MP_NLM_TILE_WIDTH + std::max(MP_NLM_LUM_MAX_SEARCH, MP_NLM_CHROMA_MAX_SEARCH);

template <class V = NlmLanes> NLM_INLINE V loadLanes(const float* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V> NLM_INLINE void storeLanes(float* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

// Loads of one float or of eight, as patchDistance takes them.
struct NlmLoadOne
{
    NLM_INLINE float operator()(const float* p) const { return *p; }
};
template <class V = NlmLanes> struct NlmLoadLanes
{
    NLM_INLINE V operator()(const float* p) const { return loadLanes<V>(p); }
};

// Polynomials for 2^f, |f| <= 1/2, highest power first, 1 at 0: the one of degree 3 that the
// filter took before its interpolated weights below (within 1.02e-4 of 2^f relatively, which
// moves no picture visibly and spares the sixteen lanes two of their dozen operations a
// weight; MP_setNLMCubicExponential), and the one of degree 5 that it took before that
// (within 2.2e-7; MP_setNLMFifthDegreeExponential). With degree 3 and the index's whole part
// taken in one rounding, a DeNoiseUHD preview (AVX-512, paired runs) took 1.93-2.05 s on one
// thread against 2.06-2.16 s, 260-278 ms on eight against 271-292 ms; degree 4 (within
// 2.9e-6) saved about half of that. Fractions in [0, 1) from a reduction rounding down, whose
// scaling takes 2^n from t itself, would spare one subtraction more, but that reduction
// rounds t - floor(t) down where it is not exact (t in (-1, 0)), and the scalar steps here
// round to nearest.
struct NlmExp2Cubic
{
    static constexpr bool interpolated = false;
    static constexpr float c[] = {5.500902236e-02f, 2.422113121e-01f, 6.932829618e-01f, 1.0f};
};
struct NlmExp2Quintic
{
    static constexpr bool interpolated = false;
    static constexpr float c[] = {1.327647245e-03f, 9.675540961e-03f, 5.550713092e-02f,
                                  2.402212024e-01f, 6.931469440e-01f, 1.0f};
};

// The filter's weights (MP_setNLMCubicExponential gives the polynomial of degree 3 it took
// before): 2^t read from the bits of u = 2^23 (t + 127 - sigma) taken as a whole number, the
// bits of a float whose exponent is t's whole part below and whose mantissa is its fraction,
// 2^t interpolated linearly between the powers of two (1 + f against 2^f), scaled by 2^-sigma
// so that it stays within 3.03e-2 of 2^t relatively on either side. u comes from the index in
// one fused multiply-add, i^2 (2^23 s) + bias, and t below -127 (u below 0, or NaN, which the
// conversion takes to the least whole number) gives 0 where the bits are kept at 0 or more;
// u in [0, 2^23), t in [-127, -126), gives the numbers below 2^-126. Four operations from the
// index in place of twelve, and no pass of their own: on a Zen 2 machine a DeNoiseUHD preview
// on one thread took 1.73-1.79 s against 2.04-2.12 s with the cubic, from whose pictures its
// own stay above 45 dB, 61 dB and more (KernelRunStateTest.OwnExponentialOfTheNLMFilterStaysInvisible).
// The cubic's terms rearranged were worth little beside it: a degree-2 polynomial (within
// 2.0e-3) 1.98-2.01 s, t kept at -126 or more instead of clearing the lanes below 1.99-2.04 s.
struct NlmExp2Interpolated
{
    static constexpr bool interpolated = true;
    static constexpr float mantissa = 8388608.0f;  // 2^23
    static constexpr float bias = 1064992192.0f;   // 2^23 (127 - sigma), sigma = 0.04304
    static constexpr float c[] = {1.0f};           // no polynomial
};

// The candidate weight of table index i (a whole number): exp(-(i/65535)^2 / h^2), as
// 2^t with t = i^2 s and s = -log2(e) / (65535 h)^2 (the table's exponentScale): 2^n for
// the integer n nearest t times the polynomial E in t - n, by fused multiply-adds; 0 below
// 2^-126. Each step is one correctly rounded operation (t - n is exact), so this and the
// sixteen lanes of weighRowComputed give the same bits: there t - n is one reduction of t,
// and n = t - (t - n).
template <class E> float computedWeight(float i, float s)
{
    if constexpr (E::interpolated)
    {
        // The conversion of the lanes rounds to nearest, as nearbyint does here.
        const float u = std::fma(i * i, s * E::mantissa, E::bias);
        const std::int32_t bits = u >= 0.0f ? static_cast<std::int32_t>(std::nearbyint(u)) : 0;
        float w;
        std::memcpy(&w, &bits, sizeof w);
        return w;
    }
    const float t = (i * i) * s;
    const float n = std::nearbyint(t);
    const float f = t - n;
    float p = E::c[0];
    for (std::size_t k = 1; k < std::size(E::c); ++k)
        p = std::fma(p, f, E::c[k]);
    return t >= -126.0f ? std::ldexp(p, static_cast<int>(n)) : 0.0f;
}

// Patch distance of pixel i (one pixel, or eight from i on with T = NlmLanes) from the
// rows of squared differences around it: r[0..2K] (row K the pixel's own), each
// starting K columns left of the first pixel. The weights fw are divided by the
// diamond's sum and multiplied by 65535. The centre's product, then the taps of each
// distance from it, summed, added in a fused multiply-add by distance.
template <int K, class F, class T, class Load>
NLM_INLINE void patchDistance(const float* const* r, const float* fw, int i, Load load, T& D)
{
    const auto weight = [fw](int k) NLM_LAMBDA_INLINE { return T{} + fw[k]; };
    if constexpr (K == 1)
    {
        const float* m = r[0] + i;
        const float* c = r[1] + i;
        const float* p = r[2] + i;
        D = F::mulAdd(weight(1), (load(c) + load(c + 2)) + (load(m + 1) + load(p + 1)), fw[0] * load(c + 1));
    }
    else
    {
        static_assert(K == 2);
        const float* m2 = r[0] + i;
        const float* m1 = r[1] + i;
        const float* c = r[2] + i;
        const float* p1 = r[3] + i;
        const float* p2 = r[4] + i;
        D = F::mulAdd(weight(1), (load(c + 1) + load(c + 3)) + (load(m1 + 2) + load(p1 + 2)),
                      fw[0] * load(c + 2));
        D = F::mulAdd(weight(2), (load(m1 + 1) + load(m1 + 3)) + (load(p1 + 1) + load(p1 + 3)), D);
        D = F::mulAdd(weight(4), (load(c) + load(c + 4)) + (load(m2 + 2) + load(p2 + 2)), D);
    }
}

// Patch distances of pixel i in two neighbouring rows of weights from the rows of squared
// differences r[0..2K + 1]: D0 from r[0..2K] as patchDistance gives it, D1 from r[1..2K + 1].
// Each operation is one of patchDistance's, in its grouping; the loads and the sums that
// both rows take (the row pair sums d[x - 1] + d[x + 1] of the rows that are the one row's
// centre row and the other's next) are made once.
template <int K, class F, class T, class Load>
NLM_INLINE void patchDistances2(const float* const* r, const float* fw, int i, Load load, T& D0, T& D1)
{
    const auto weight = [fw](int k) NLM_LAMBDA_INLINE { return T{} + fw[k]; };
    const float* q[2 * K + 2];
    for (int k = 0; k < 2 * K + 2; ++k)
        q[k] = r[k] + i;
    if constexpr (K == 1)
    {
        const float *r0 = q[0], *r1 = q[1], *r2 = q[2], *r3 = q[3];
        const T c1 = load(r1 + 1), c2 = load(r2 + 1);
        D0 = F::mulAdd(weight(1), (load(r1) + load(r1 + 2)) + (load(r0 + 1) + c2), fw[0] * c1);
        D1 = F::mulAdd(weight(1), (load(r2) + load(r2 + 2)) + (c1 + load(r3 + 1)), fw[0] * c2);
    }
    else
    {
        static_assert(K == 2);
        const float *r0 = q[0], *r1 = q[1], *r2 = q[2], *r3 = q[3], *r4 = q[4], *r5 = q[5];
        const T m1 = load(r1 + 2), c2 = load(r2 + 2), c3 = load(r3 + 2), p4 = load(r4 + 2);
        const T h1 = load(r1 + 1) + load(r1 + 3);
        const T h2 = load(r2 + 1) + load(r2 + 3);
        const T h3 = load(r3 + 1) + load(r3 + 3);
        const T h4 = load(r4 + 1) + load(r4 + 3);
        D0 = F::mulAdd(weight(1), h2 + (m1 + c3), fw[0] * c2);
        D1 = F::mulAdd(weight(1), h3 + (c2 + p4), fw[0] * c3);
        D0 = F::mulAdd(weight(2), h1 + h3, D0);
        D1 = F::mulAdd(weight(2), h2 + h4, D1);
        D0 = F::mulAdd(weight(4), (load(r2) + load(r2 + 4)) + (load(r0 + 2) + p4), D0);
        D1 = F::mulAdd(weight(4), (load(r3) + load(r3 + 4)) + (m1 + load(r5 + 2)), D1);
    }
}

// Patch distances (K = 2) of pixel i in four neighbouring rows of weights, D[k] from the rows
// of squared differences r[k..k + 4], as patchDistance gives each: the same operations in its
// grouping, taken ring row by ring row, so that each of the eight rows' values is loaded once
// and held only while a distance still takes it (patchDistances2 twice loads the four rows
// in the middle twice, and the compiler, short of registers, loads many values again).
template <class F, class T, class Load>
NLM_INLINE void patchDistances4K2(const float* const* r, const float* fw, int i, Load load, T* D)
{
    const T w1 = T{} + fw[1], w2 = T{} + fw[2], w4 = T{} + fw[4];
    const float w0 = fw[0];
    // Row t: its centre, d[x - 1] + d[x + 1] (nearPair) and d[x - 2] + d[x + 2] (farPair).
    auto centre = [&](int t) NLM_LAMBDA_INLINE { return load(r[t] + i + 2); };
    auto nearPair = [&](int t) NLM_LAMBDA_INLINE { return load(r[t] + i + 1) + load(r[t] + i + 3); };
    auto farPair = [&](int t) NLM_LAMBDA_INLINE { return load(r[t] + i) + load(r[t] + i + 4); };
    T c[8], h[7];
    for (int t = 0; t < 4; ++t)
        c[t] = centre(t);
    for (int t = 1; t < 4; ++t)
        h[t] = nearPair(t);
        // Row k (centre row k + 2), once ring row k + 4 is at hand: the centre's product, the
        // cross, the diagonals, the far taps.
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k)
    {
        c[k + 4] = centre(k + 4);
        if (k + 4 < 7) h[k + 4] = nearPair(k + 4);
        T d = F::mulAdd(w1, h[k + 2] + (c[k + 1] + c[k + 3]), w0 * c[k + 2]);
        d = F::mulAdd(w2, h[k + 1] + h[k + 3], d);
        D[k] = F::mulAdd(w4, farPair(k + 2) + (c[k] + c[k + 4]), d);
    }
}

// The candidate weights of weighRow for n >= 16 pixels, sixteen at a time, the table
// read by the processor's gather. A call of its own, for the gather is AVX-512 code.
template <int K>
[[gnu::noinline]] NLM_AVX512 void weighRowGathered(const float* const* r, const float* fw, const float* lut,
                                                   float limit, float* __restrict w, int n)
{
    typedef int NlmIndexLanes __attribute__((vector_size(64)));
    // The last sixteen overlap the ones before where n is no multiple of sixteen.
    for (int i = 0;; i = std::min(i + 16, n - 16))
    {
        NlmWideLanes D;
        patchDistance<K, NlmFusedAvx512>(r, fw, i, NlmLoadLanes<NlmWideLanes>{}, D);
        const NlmWideLanes kept = D < limit ? D : NlmWideLanes{} + limit;
        const NlmIndexLanes index = __builtin_convertvector(kept, NlmIndexLanes);
        _mm512_storeu_ps(w + i, _mm512_mask_i32gather_ps(_mm512_setzero_ps(), 0xffff,
                                                         reinterpret_cast<__m512i>(index), lut, 4));
        if (i == n - 16) break;
    }
}

// The steps of computedWeight in sixteen lanes, for distances that are not yet kept below
// the limit: about a dozen operations, which cost less than a gather of sixteen entries.
// Where the table's entry at the limit is 0 (ZeroTail), the distances are not kept below it:
// t only falls as the index grows (every step rounds monotonically, s < 0), so an index at or
// past the limit gives t below -126 (-127 for the interpolated form) and weight 0 as the
// limit's entry does, and so does a NaN distance, whose t is NaN; the minimum is one
// operation of a dozen.
template <class E, bool ZeroTail = false> struct NlmWideExponential
{
    __m512 scale, limits, least;
    __m512 c[std::size(E::c)];
    __m512 bitScale, bias; // the interpolated form's

    NLM_AVX512 NlmWideExponential(float limit, float s)
        : scale(_mm512_set1_ps(s)), limits(_mm512_set1_ps(limit)), least(_mm512_set1_ps(-126.0f))
    {
        for (std::size_t k = 0; k < std::size(E::c); ++k)
            c[k] = _mm512_set1_ps(E::c[k]);
        if constexpr (E::interpolated)
        {
            bitScale = _mm512_set1_ps(s * E::mantissa);
            bias = _mm512_set1_ps(E::bias);
        }
        else
            bitScale = bias = _mm512_setzero_ps();
    }

    inline NLM_AVX512 __m512 operator()(NlmWideLanes D) const
    {
        // Every lane: the masked forms, whose other lanes are 0, not left undefined.
        const __mmask16 all = 0xffff;
        // min takes its second operand where the distance is NaN, as weightIndex does.
        const __m512 kept = ZeroTail ? reinterpret_cast<__m512>(D)
                                     : _mm512_maskz_min_ps(all, reinterpret_cast<__m512>(D), limits);
        // The table index: the kept distance's whole part.
        const __m512 i = _mm512_maskz_roundscale_ps(all, kept, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        if constexpr (E::interpolated)
        {
            // computedWeight's steps; the conversion rounds to nearest, and a NaN or a u below
            // the int range gives the least whole number, which the maximum takes to 0.
            const __m512 u = _mm512_fmadd_ps(_mm512_mul_ps(i, i), bitScale, bias);
            return _mm512_castsi512_ps(
                _mm512_maskz_max_epi32(all, _mm512_maskz_cvtps_epi32(all, u), _mm512_setzero_si512()));
        }
        const __m512 t = _mm512_mul_ps(_mm512_mul_ps(i, i), scale);
        // t less its nearest whole number, exact; so is that number, t - f.
        const __m512 f = _mm512_maskz_reduce_ps(all, t, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m512 nearest = _mm512_sub_ps(t, f);
        __m512 p = c[0];
        for (std::size_t k = 1; k < std::size(E::c); ++k)
            p = _mm512_fmadd_ps(p, f, c[k]);
        const __mmask16 live = _mm512_cmp_ps_mask(t, least, _CMP_GE_OQ);
        return _mm512_maskz_scalef_ps(live, p, nearest);
    }
};

// The same steps in eight AVX2 lanes, which have no reduction and no scaling by a power of
// two: the nearest whole number n of t by a rounding (t - n is exact, as the reduction gives
// it), and p 2^n by adding n to the exponent bits of p, which gives what the scaling gives
// for every lane that is not cleared (see power).
template <class E, bool ZeroTail = false> struct NlmNarrowExponential
{
    __m256 scale, limits, least;
    __m256 c[std::size(E::c)];
    __m256 bitScale, bias; // the interpolated form's

    NLM_AVX2 NlmNarrowExponential(float limit, float s)
        : scale(_mm256_set1_ps(s)), limits(_mm256_set1_ps(limit)), least(_mm256_set1_ps(-126.0f))
    {
        for (std::size_t k = 0; k < std::size(E::c); ++k)
            c[k] = _mm256_set1_ps(E::c[k]);
        if constexpr (E::interpolated)
        {
            bitScale = _mm256_set1_ps(s * E::mantissa);
            bias = _mm256_set1_ps(E::bias);
        }
        else
            bitScale = bias = _mm256_setzero_ps();
    }

    // The index of distance D: the kept distance's whole part.
    inline NLM_AVX2 __m256 index(NlmLanes D) const
    {
        // min takes its second operand where the distance is NaN, as weightIndex does.
        const __m256 kept = ZeroTail ? reinterpret_cast<__m256>(D)
                                     : _mm256_min_ps(reinterpret_cast<__m256>(D), limits);
        return _mm256_round_ps(kept, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    }

    // t of distance D: the index squared, times s.
    inline NLM_AVX2 __m256 exponent(NlmLanes D) const
    {
        const __m256 i = index(D);
        return _mm256_mul_ps(_mm256_mul_ps(i, i), scale);
    }

    // The interpolated form's weight of distance D (computedWeight's steps).
    inline NLM_AVX2 __m256 interpolated(NlmLanes D) const
    {
        const __m256 i = index(D);
        const __m256 u = _mm256_fmadd_ps(_mm256_mul_ps(i, i), bitScale, bias);
        return _mm256_castsi256_ps(_mm256_max_epi32(_mm256_cvtps_epi32(u), _mm256_setzero_si256()));
    }

    // The weight 2^t.
    inline NLM_AVX2 __m256 power(__m256 t) const
    {
        const __m256 nearest = _mm256_round_ps(t, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m256 f = _mm256_sub_ps(t, nearest);
        __m256 p = c[0];
        for (std::size_t k = 1; k < std::size(E::c); ++k)
            p = _mm256_fmadd_ps(p, f, c[k]);
        // p 2^n by adding n to p's exponent bits, which is the rounded product wherever the
        // lane lives (t >= -126): t <= 0 gives n <= 0 and p < 2, and n = -126 only comes with
        // f >= 0, where p >= 1, so p 2^n is at least 2^-126, a normal float, and exact. Dead
        // lanes are cleared. One integer addition instead of a float addition and a product.
        const __m256i scaled =
            _mm256_add_epi32(_mm256_castps_si256(p), _mm256_slli_epi32(_mm256_cvtps_epi32(nearest), 23));
        const __m256 live = _mm256_cmp_ps(t, least, _CMP_GE_OQ);
        return _mm256_and_ps(_mm256_castsi256_ps(scaled), live);
    }
};

// Rows = 1..4 neighbouring rows of weights computed in eight lanes, row k (w + k * stride)
// from r[k..k + 2K], as weighRows2Computed gives them with sixteen; the last eight overlap
// the ones before where n is no multiple of eight (n >= 8). The distances of the rows come
// first, two rows at a time from one pass (patchDistances2; four rows share the loads of the
// ring rows they both read), with the exponent t of each weight, and a polynomial's 2^t in a
// second pass: one pass of all takes its long chain of dependent steps eight lanes at a time,
// more than the processor looks ahead to overlap (the steps of the cubic's reduction moved
// into the first pass, storing f and 2^n, made a DeNoiseUHD preview 2.31 s on one thread
// against 2.07 s). The interpolated form's few steps go in the distances' pass.
template <int K, class E, bool ZeroTail, int Rows>
NLM_AVX2 void weighRowsComputedNarrow(const float* const* r, const float* fw, float limit, float s,
                                      float* __restrict w, std::size_t stride, int n)
{
    const NlmNarrowExponential<E, ZeroTail> weight(limit, s);
    alignas(32) float dist[Rows][kNlmMaxRow];
    for (int x = 0;; x = std::min(x + 8, n - 8))
    {
        NlmLanes D[Rows];
        if constexpr (K == 2 && Rows == 4)
            patchDistances4K2<NlmFusedAvx2>(r, fw, x, NlmLoadLanes<NlmLanes>{}, D);
        else
            for (int k = 0; k + 1 < Rows; k += 2)
                patchDistances2<K, NlmFusedAvx2>(r + k, fw, x, NlmLoadLanes<NlmLanes>{}, D[k], D[k + 1]);
        if constexpr (Rows % 2 == 1)
            patchDistance<K, NlmFusedAvx2>(r + Rows - 1, fw, x, NlmLoadLanes<NlmLanes>{}, D[Rows - 1]);
        for (int k = 0; k < Rows; ++k)
            if constexpr (E::interpolated)
                _mm256_storeu_ps(w + k * stride + x, weight.interpolated(D[k]));
            else
                _mm256_storeu_ps(dist[k] + x, weight.exponent(D[k]));
        if (x == n - 8) break;
    }
    if constexpr (E::interpolated) return;
    for (int x = 0;; x = std::min(x + 8, n - 8))
    {
        for (int k = 0; k < Rows; ++k)
            _mm256_storeu_ps(w + k * stride + x, weight.power(_mm256_loadu_ps(dist[k] + x)));
        if (x == n - 8) break;
    }
}

template <int K, class E, bool ZeroTail>
[[gnu::noinline]] NLM_AVX2 void weighRowsComputedNarrow(const float* const* r, const float* fw, float limit,
                                                        float s, float* __restrict w, std::size_t stride,
                                                        int rows, int n)
{
    switch (rows)
    {
    case 1:
        weighRowsComputedNarrow<K, E, ZeroTail, 1>(r, fw, limit, s, w, stride, n);
        break;
    case 2:
        weighRowsComputedNarrow<K, E, ZeroTail, 2>(r, fw, limit, s, w, stride, n);
        break;
    case 3:
        weighRowsComputedNarrow<K, E, ZeroTail, 3>(r, fw, limit, s, w, stride, n);
        break;
    default:
        weighRowsComputedNarrow<K, E, ZeroTail, 4>(r, fw, limit, s, w, stride, n);
        break;
    }
}

// The same, the weights computed (computedWeight<E>) instead of read.
template <int K, class E, bool ZeroTail>
[[gnu::noinline]] NLM_AVX512 void weighRowComputed(const float* const* r, const float* fw, float limit,
                                                   float s, float* __restrict w, int n)
{
    const NlmWideExponential<E, ZeroTail> weight(limit, s);
    // The last sixteen overlap the ones before where n is no multiple of sixteen.
    for (int x = 0;; x = std::min(x + 16, n - 16))
    {
        NlmWideLanes D;
        patchDistance<K, NlmFusedAvx512>(r, fw, x, NlmLoadLanes<NlmWideLanes>{}, D);
        _mm512_storeu_ps(w + x, weight(D));
        if (x == n - 16) break;
    }
}

// Two neighbouring rows of them, w0 from r[0..2K] and w1 from r[1..2K + 1], their distances
// from one pass (patchDistances2): the same bits as two calls of weighRowComputed.
template <int K, class E, bool ZeroTail>
[[gnu::noinline]] NLM_AVX512 void weighRows2Computed(const float* const* r, const float* fw, float limit,
                                                     float s, float* __restrict w0, float* __restrict w1, int n)
{
    const NlmWideExponential<E, ZeroTail> weight(limit, s);
    for (int x = 0;; x = std::min(x + 16, n - 16))
    {
        NlmWideLanes D0, D1;
        patchDistances2<K, NlmFusedAvx512>(r, fw, x, NlmLoadLanes<NlmWideLanes>{}, D0, D1);
        _mm512_storeu_ps(w0 + x, weight(D0));
        _mm512_storeu_ps(w1 + x, weight(D1));
        if (x == n - 16) break;
    }
}

// Calls rows(E, ZeroTail) with the form of computed weights the run's table asks for: the
// polynomial E (NlmLaneType), and whether the entry at the limit is 0 (std::bool_constant).
template <class Rows> NLM_INLINE void withWeightForm(const float* lut, float limit, Rows rows)
{
    const bool zeroTail = lut[static_cast<int>(limit)] == 0.0f;
    auto tails = [&](auto e) NLM_LAMBDA_INLINE
    {
        if (zeroTail)
            rows(e, std::true_type{});
        else
            rows(e, std::false_type{});
    };
    if (s_nlmFifthDegreeExponential)
        tails(NlmLaneType<NlmExp2Quintic>{});
    else if (s_nlmCubicExponential)
        tails(NlmLaneType<NlmExp2Cubic>{});
    else
        tails(NlmLaneType<NlmExp2Interpolated>{});
}

// One row (w1 null) or two rows of computed weights in sixteen lanes.
template <int K>
NLM_INLINE void weighComputed(const float* const* r, const float* fw, const float* lut, float limit, float s,
                              float* __restrict w0, float* __restrict w1, int n)
{
    withWeightForm(lut, limit,
                   [&](auto e, auto tail) NLM_LAMBDA_INLINE
                   {
                       using E = typename decltype(e)::type;
                       constexpr bool Z = decltype(tail)::value;
                       if (w1 != nullptr)
                           weighRows2Computed<K, E, Z>(r, fw, limit, s, w0, w1, n);
                       else
                           weighRowComputed<K, E, Z>(r, fw, limit, s, w0, n);
                   });
}

// 1..4 rows of computed weights in eight lanes (weighRowsComputedNarrow, n >= 8).
template <int K>
NLM_INLINE void weighComputedNarrow(const float* const* r, const float* fw, const float* lut, float limit,
                                    float s, float* __restrict w, std::size_t stride, int rows, int n)
{
    withWeightForm(lut, limit,
                   [&](auto e, auto tail) NLM_LAMBDA_INLINE
                   {
                       weighRowsComputedNarrow<K, typename decltype(e)::type, decltype(tail)::value>(
                           r, fw, limit, s, w, stride, rows, n);
                   });
}

// w[j] = lut[index[j]] for n indices: one at a time through an integer register, two
// indices in one load and two weights in one store (x86 is little-endian: the first is the
// low half), which spares the loads and stores that bound this loop.
NLM_INLINE void lookUpRow(const float* lut, const int* index, float* __restrict w, int n)
{
    int j = 0;
#pragma GCC unroll 4
    for (; j + 2 <= n; j += 2)
    {
        std::uint64_t pair;
        std::memcpy(&pair, index + j, sizeof pair);
        asm("" : "+r"(pair)); // keeps the loop scalar
        std::uint32_t lo, hi;
        std::memcpy(&lo, lut + (pair & 0xffffffffu), sizeof lo);
        std::memcpy(&hi, lut + (pair >> 32), sizeof hi);
        std::uint64_t both = lo | (static_cast<std::uint64_t>(hi) << 32);
        asm("" : "+r"(both)); // one store of two weights, not a vector of them
        std::memcpy(w + j, &both, sizeof both);
    }
    for (; j < n; ++j)
        w[j] = lut[index[j]];
}

// Candidate weights of n pixels (at most kNlmMaxRow): the table entry of each one's
// patch distance. The distances eight at a time; the last eight overlap the ones before
// where n is no multiple of eight. With V the sixteen lanes (n >= 16), the weights are
// computed sixteen at a time instead (weighRowComputed), or read by the gather from a
// table of the library's exponential (MP_setNLMLibraryExponential).
//
// With eight AVX2 lanes (n >= 8, the weight table computedWeight's), the weights are computed
// too (weighRowsComputedNarrow), the distances of a row first and their weights in a pass of
// their own. Portable code, short rows and the library's exponential look the table up one
// entry at a time through an integer register (lookUpRow): the processor's gathers, and the
// lane extracts that the compiler makes of a vectorised lookup loop, are slower than plain
// loads. On the processor with AVX-512, with the two-row distances of weighRows2 on a 512 x
// 384 cut-out of the preview (one thread, least of seven runs), the gather of eight entries
// took 239-247 ms against 212-215 ms by the table, and computedWeight's steps in eight lanes
// in the same pass as the distances 251-255 ms against 211-219 ms. On a Zen 2
// machine (vroundps one operation, loads and stores of the lookups the bound) the same steps in
// one pass made a DeNoiseUHD preview on one thread 2.83-2.85 s against 2.73-2.77 s by the
// table, in two passes 2.61-2.63 s; t's nearest whole number by adding 1.5 * 2^23 instead of
// the rounding, 2.64-2.65 s. Four rows of distances from one pass of the ring instead of two
// (the ring rows that both pairs read loaded once) then made it 2.40-2.43 s; six rows,
// 2.41-2.48 s. The first steps of the weight (index, square, scale) in the distances' pass,
// which waits on its loads, and the rest in the second, 2.29-2.33 s of processor time against
// 2.43-2.49 s.
template <int K, class F, class V = NlmLanes>
NLM_INLINE void weighRow(const float* const* r, const float* fw, const float* lut, float limit, float scale,
                         float* __restrict w, int n)
{
    constexpr int lanes = kLanesOf<V>;
    typedef int NlmIndexLanes __attribute__((vector_size(sizeof(V))));
    if constexpr (lanes > kNlmLanes)
    {
        if (n < lanes)
        {
            weighRow<K, F>(r, fw, lut, limit, scale, w, n);
            return;
        }
        if (s_nlmLibraryExponential)
        {
            weighRowGathered<K>(r, fw, lut, limit, w, n);
            return;
        }
        weighComputed<K>(r, fw, lut, limit, scale, w, nullptr, n);
        return;
    }
    else if (n < kNlmLanes)
    {
        for (int i = 0; i < n; ++i)
        {
            float D;
            patchDistance<K, F>(r, fw, i, NlmLoadOne{}, D);
            w[i] = lut[weightIndex(D, limit)];
        }
        return;
    }
    alignas(32) int index[kNlmMaxRow];
    auto indices = [&](int i) NLM_LAMBDA_INLINE
    {
        V D;
        patchDistance<K, F>(r, fw, i, NlmLoadLanes<V>{}, D);
        V kept;
        if constexpr (lanes == kNlmLanes)
            kept = F::below(D, limit);
        else
            kept = D < limit ? D : V{} + limit; // not taken: the wide lanes weigh elsewhere
        const NlmIndexLanes laneIndex = __builtin_convertvector(kept, NlmIndexLanes);
        std::memcpy(index + i, &laneIndex, sizeof laneIndex);
    };
    for (int i = 0; i < n - lanes; i += lanes)
        indices(i);
    indices(n - lanes);
    lookUpRow(lut, index, w, n);
}

// Two neighbouring rows of candidate weights, w0 from the rows of squared differences
// r[0..2K] and w1 from r[1..2K + 1], as two calls of weighRow give them. With eight lanes the
// distances of both rows come from one pass (patchDistances2).
template <int K, class F, class V = NlmLanes>
NLM_INLINE void weighRows2(const float* const* r, const float* fw, const float* lut, float limit, float scale,
                           float* __restrict w0, float* __restrict w1, int n)
{
    if constexpr (kLanesOf<V> == kNlmLanes)
    {
        if (n >= kNlmLanes)
        {
            typedef int NlmIndexLanes __attribute__((vector_size(sizeof(V))));
            alignas(32) int index[2][kNlmMaxRow];
            auto indices = [&](int i) NLM_LAMBDA_INLINE
            {
                V D0, D1;
                patchDistances2<K, F>(r, fw, i, NlmLoadLanes<V>{}, D0, D1);
                const NlmIndexLanes i0 = __builtin_convertvector(F::below(D0, limit), NlmIndexLanes);
                const NlmIndexLanes i1 = __builtin_convertvector(F::below(D1, limit), NlmIndexLanes);
                std::memcpy(index[0] + i, &i0, sizeof i0);
                std::memcpy(index[1] + i, &i1, sizeof i1);
            };
            for (int i = 0; i < n - kNlmLanes; i += kNlmLanes)
                indices(i);
            indices(n - kNlmLanes);
            lookUpRow(lut, index[0], w0, n);
            lookUpRow(lut, index[1], w1, n);
            return;
        }
    }
    else if (n >= kLanesOf<V> && !s_nlmLibraryExponential)
    {
        weighComputed<K>(r, fw, lut, limit, scale, w0, w1, n);
        return;
    }
    weighRow<K, F, V>(r, fw, lut, limit, scale, w0, n);
    weighRow<K, F, V>(r + 1, fw, lut, limit, scale, w1, n);
}

// Whether a tile's rows of n candidate weights are computed in eight AVX2 lanes, up to
// kNlmRowsAtOnce rows at a time (weighComputedNarrow), or weighed two rows at a time.
template <class F, class V> NLM_INLINE bool weighsComputedNarrow(int n)
{
    if constexpr (std::is_same_v<F, NlmFusedAvx2> && kLanesOf<V> == kNlmLanes)
        return n >= kNlmLanes && !s_nlmLibraryExponential;
    else
        return false;
}

// `both` neighbouring rows of a tile's candidate weights, row k at w + k * stride from the rows
// of squared differences r[k..k + 2K], with the job's patch weights and weight table: 1..2 rows,
// or up to kNlmRowsAtOnce where they are computed (weighsComputedNarrow).
template <int K, class F, class V>
NLM_INLINE void weighTileRows(const MP_NLMJob& job, const float* const* r, float* __restrict w,
                              std::size_t stride, int both, int n, bool computed)
{
    if constexpr (std::is_same_v<F, NlmFusedAvx2>)
        if (computed)
        {
            weighComputedNarrow<K>(r, job.scaledPatchWeight, job.weightTable, job.weightLimit,
                                   job.weightScale, w, stride, both, n);
            return;
        }
    if (both == 2)
        weighRows2<K, F, V>(r, job.scaledPatchWeight, job.weightTable, job.weightLimit, job.weightScale, w,
                            w + stride, n);
    else
        weighRow<K, F, V>(r, job.scaledPatchWeight, job.weightTable, job.weightLimit, job.weightScale, w, n);
}

// One offset o of a group: the pixels whose candidate patch at +o lies inside the
// image ([px0, px1) x [py0, py1)), those whose candidate patch at -o does, and the
// weights w(q) of candidate q + o for pixel q over [qx0, ...) x [qy0, ...).
struct NlmPair
{
    int ox = 0, oy = 0;
    int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
    int mx0 = 0, mx1 = 0, my0 = 0, my1 = 0;
    bool plus = false, minus = false;
    int qx0 = 0, qy0 = 0;
    int n = 0, rows = 0;    // columns and rows of the weights from (qx0, qy0)
    float* omega = nullptr; // first plane of the pair's weights: a ring of ringRows rows
    int ringRows = 1;
    float* diffs = nullptr; // the pair's ring of squared differences
    int made = 0;           // its rows of squared differences made
    int weighed = 0;        // its rows of weights made
};

// The offsets of one half of the window in their order: rows 0..L, left to right, the
// pixel's own row from +1.
struct NlmPairWalk
{
    int L;
    int ox = 1, oy = 0;
    bool done() const { return oy > L || L <= 0; }
    void next()
    {
        if (++ox > L - oy)
        {
            ++oy;
            ox = -(L - oy);
        }
    }
};

// Means of pixels [x0, x1) x [y0, y1) (each with a whole patch) into the last three
// sum planes of the storage, row stride MP_NLM_TILE_WIDTH, origin (x0, y0).
//
// The offsets are taken in groups. For each offset of a group the weights of the
// candidates are computed into rows of their own as the pixels' rows come to them; every
// pixel adds the candidates of the whole group, offset after offset in the window's order, with its
// sums held in registers (eight pixels at a time) instead of passing the sum planes
// once per offset. A pixel's operations and their order are those of one pixel alone.
//
// Two other arrangements were measured and are no faster. Adding each row of an offset's
// weights into the sum planes as soon as it is made (no weight planes) sends the sums of
// both candidates through memory once per offset: the luminance filter took about a third
// longer, the chroma filter no less. Keeping only a ring of the last rows of each offset's
// weights (a row of pixels reads its own row and the one the offset moves it back to),
// weighed as the adding comes to them, shrinks the planes to a fraction, with the same
// results and the same time: the loops are bound by arithmetic and loads from the cache,
// not by the planes' traffic. The chroma filter keeps the ring all the same (on a Zen 2
// machine, a DeNoiseUHD preview on one thread, 2.20-2.21 s against 2.16-2.22 s): it spares
// the eight AVX2 lanes the fetching of weight rows ahead (kNlmWeightsAhead), makes groups
// of eight chroma pairs cheap in storage (2.11-2.13 s against 2.13-2.14 s with four), and
// with rows of weights that start on a cache line, the loads of one of the two weights of
// each candidate pair and the stores of the weighing meet no line's end (2.08-2.11 s
// against 2.12-2.16 s). Also measured and no faster: tiles 128 rows tall (fewer weights
// computed twice at the tiles' edges, more storage; on the Zen 2 machine they pay, see
// MP_NLM_TILE_HEIGHT), one pointer per offset for the weights
// of all three planes instead of one per plane, and the sixteen lanes weighing a row of all
// three planes in one call instead of one call per plane. Skipping candidates whose weights
// are negligible would not pay either: in a DeNoiseUHD preview only 3.4 % of the weights
// are below 2^-12, and 0.25 % of the sixteen-pixel strips are all below it. Nor did these:
// the squared differences of the ring's next row made inside the sixteen lanes' weighing
// loop instead of in a pass of their own, prefetching the tile rows that pass reads next,
// tiles 128 columns wide, two offset pairs in a group instead of four, two sixteen-lane
// strips added in one pass over a group's rows, six offset pairs in a chroma group, tiles
// 80 rows tall (the preview a little faster, 12 MP slower), and, for K = 2, the sums d[x] +
// d[x + 2] of each ring row made once for the three patch rows that share them (the same
// bits, but the extra pass costs more than the additions it saves). Sharing them between
// the two rows that weighRows2 weighs at once, in registers, does pay. Groups of eight
// chroma pairs were no faster (a 1024 x 768 cut-out of the DeNoiseUHD preview on one
// thread, least of five runs: 819-879 ms against 839-873 ms with four, 909-1002 ms with
// two). On that cut-out the work of one thread and of four is the same (four blocks of 256
// columns, tiles of 64 rows either way), yet four took 860-1030 ms of processor time
// against 789 ms for one: the extra time of more threads comes from what they share
// (caches, memory, the machine's other load), not from more work. It was measured without
// processor counters, which the virtual machine of that measure did not offer, so the share
// of cache misses in it is not known. On a processor with AVX-512 (the DeNoiseUHD preview
// on one thread, paired runs on a loaded machine) one thread and eight did the same work
// (2.26 s against 2.35-2.40 s of processor time, 12 MP 9.0 against 9.2-9.3 s), and the
// adding of the candidates took about a quarter of the time (2.07 s in all, 1.49-1.59 s
// without it) whatever the storage: tiles 32 rows tall, whose samples, sums and weights
// take 1.0 MB instead of 1.7 MB, added in the same 0.52 s. A ring of weight rows, which
// only shrinks that storage, would not pay there either. Also no faster there: tiles 128
// rows tall (2.23-2.25 s against 2.23-2.28 s), the three planes' weights of an offset side
// by side row by row, four rows of weights in one sixteen-lane pass instead of two
// (2.09-2.31 s against 2.05-2.17 s), and the weights read by the gather from the table,
// which holds computedWeight's bits (2.51-2.55 s against 2.17-2.30 s), and t's nearest
// whole number by adding and taking 1.5 * 2^23 instead of the reduction (the same bits;
// 2.28-2.65 s against 2.28-2.64 s), and the strips of a whole group added with its count
// known to the compiler, which unrolls them (2.12-2.31 s against 2.09-2.12 s).
//
// Near the image's border some offsets lack a candidate for some pixels of a row. The
// vector clones add those rows and columns in masked strips, where a missing candidate
// takes weight and colour 0; portable code takes them pixel by pixel (addPixel).
template <int K, bool Chroma, class V, class F>
NLM_INLINE void meansOfRectImpl(const MP_NLMJob& job, const Tile& tile, float* storage, const Layout& lay,
                                int x0, int x1, int y0, int y1)
{
    using M = Mode<Chroma>;
    constexpr int WS = M::accPlanes - 3; // weight sums
    const int W = job.width;
    const int H = job.height;
    const int L = job.L;
    constexpr int ringRows = 2 * K + kNlmRowsAtOnce;
    constexpr int TW = MP_NLM_TILE_WIDTH;
    constexpr int kMaxGroup = std::max(kGroupPairsLum, kGroupPairsChroma);

    float* acc[M::accPlanes];
    for (int a = 0; a < M::accPlanes; ++a)
        acc[a] = storage + lay.acc + a * lay.accPlane;
    const float self = job.weightTable[0];

    // The chroma filter makes the weights w(q) of candidate q + o for the pixels q of both
    // sides of pair p as the adding of the group's candidates comes to them: a row of pixels y
    // takes weight row y and row y - oy (the candidates at -o), so a pair keeps only its last
    // rows of weights, and each pair of the group its own ring of squared differences. The rows
    // the adding reads then come fresh from the weighing instead of from planes of all the
    // tile's rows, which the second-level cache does not hold.
    //
    // startPair: the rows and columns of pair p's weights, its storage (omega) and its ring of
    // squared differences (diffs).
    auto startPair = [&](NlmPair& p, float* omega, float* diffs) NLM_LAMBDA_INLINE
    {
        const int ox = p.ox, oy = p.oy;
        int qx0 = std::numeric_limits<int>::max(), qx1 = std::numeric_limits<int>::min();
        int qy0 = qx0, qy1 = qx1;
        if (p.plus)
        {
            qx0 = p.px0, qx1 = p.px1, qy0 = p.py0, qy1 = p.py1;
        }
        if (p.minus)
        {
            qx0 = std::min(qx0, p.mx0 - ox), qx1 = std::max(qx1, p.mx1 - ox);
            qy0 = std::min(qy0, p.my0 - oy), qy1 = std::max(qy1, p.my1 - oy);
        }
        p.qx0 = qx0;
        p.qy0 = qy0;
        p.rows = qy1 - qy0;
        p.n = qx1 - qx0;
        p.omega = omega;
        p.diffs = diffs;
        p.made = 0;
        p.weighed = 0;
        // Rows of weights kept: the oy + 1 rows from y - oy to y and the rows of the block
        // weighed last beyond y (at most three), rounded up to whole blocks, so that no block
        // wraps round the ring; or all of them.
        p.ringRows = Chroma ? std::max(1, std::min(p.rows, (oy + 2 * kNlmRowsAtOnce - 1) / kNlmRowsAtOnce *
                                                               kNlmRowsAtOnce))
                            : std::max(1, p.rows);
    };
    // Weighs pair p's rows up to the one of pixel row `end` (exclusive). Ring row t: the
    // squared differences of tile row qy0 - K + t. Weight row j takes ring rows j..j + 2K;
    // the rows are weighed two at a time, or four where the eight AVX2 lanes compute the weights.
    auto weighUpTo = [&](NlmPair& p, int end) NLM_LAMBDA_INLINE
    {
        const int upTo = std::min(p.rows, end - p.qy0);
        if (p.weighed >= upTo) return;
        const int ox = p.ox, oy = p.oy, qx0 = p.qx0, qy0 = p.qy0, n = p.n;
        float* const ring = p.diffs;
        const bool computed = weighsComputedNarrow<F, V>(n);
        const int step = computed ? kNlmRowsAtOnce : 2;
        for (int j = p.weighed; j < upTo; j += step)
        {
            const int both = std::min(step, p.rows - j);
            for (; p.made < j + 2 * K + both; ++p.made)
            {
                const int r = qy0 - K + p.made;
                float* row = ring + (p.made % ringRows) * lay.ringRow;
                // From kNlmRingPhase columns before the first, which no distance reads.
                constexpr int ph = kNlmRingPhase;
                for (int c = 0; c < M::distPlanes; ++c)
                    squaredDifferences(tile.at(M::firstDist + c, qx0 - K - ph + ox, r + oy),
                                       tile.at(M::firstDist + c, qx0 - K - ph, r), row + c * lay.ringPlane,
                                       n + 2 * K + ph);
            }
            for (int c = 0; c < M::distPlanes; ++c)
            {
                const float* rows[ringRows];
                for (int k = 0; k < ringRows; ++k)
                    rows[k] = ring + c * lay.ringPlane + ((j + k) % ringRows) * lay.ringRow + kNlmRingPhase;
                float* w = p.omega + c * lay.omegaPlane + (j % p.ringRows) * lay.omegaStride;
                weighTileRows<K, F, V>(job, rows, w, lay.omegaStride, both, n, computed);
            }
            p.weighed = j + both;
        }
    };
    // Weight row y of pair p in its ring; rows outside its weights (which no lane reads) take
    // some row of the ring.
    auto weightsAt = [&](const NlmPair& p, int c, int x, int y) NLM_LAMBDA_INLINE
    {
        const int t = y - p.qy0;
        const int slot = t >= 0 ? t % p.ringRows : 0;
        return p.omega + c * lay.omegaPlane + slot * lay.omegaStride + (x - p.qx0);
    };

    // Pixel by pixel (portable code), where the offsets of the group do not all have both
    // candidates for a whole strip: p takes candidate p + o with weight w(p), then candidate p - o
    // with weight w(p - o), where their patch lies inside the image.
    auto addPixel = [&](const NlmPair* group, int count, bool first, bool last, int x, int y)
                        NLM_LAMBDA_INLINE
    {
        const int at = (y - y0) * TW + (x - x0);
        float aw[WS];
        float ac[3];
        for (int c = 0; c < 3; ++c)
            ac[c] = first ? self * tile.at(c, x, y)[0] : acc[WS + c][at];
        for (int a = 0; a < WS; ++a)
            aw[a] = first ? self : acc[a][at];
        for (int g = 0; g < count; ++g)
        {
            const NlmPair& p = group[g];
            const bool withPlus = p.plus && y >= p.py0 && y < p.py1 && x >= p.px0 && x < p.px1;
            const bool withMinus = p.minus && y >= p.my0 && y < p.my1 && x >= p.mx0 && x < p.mx1;
            for (int c = 0; c < 3; ++c)
            {
                const int wc = Chroma ? c : 0;
                const float w = withPlus ? *weightsAt(p, wc, x, y) : 0.0f;
                const float v = withMinus ? *weightsAt(p, wc, x - p.ox, y - p.oy) : 0.0f;
                const float R = withPlus ? tile.at(c, x + p.ox, y + p.oy)[0] : 0.0f;
                const float S = withMinus ? tile.at(c, x - p.ox, y - p.oy)[0] : 0.0f;
                const bool weightSum = Chroma || c == 0;
                if (withPlus && withMinus)
                {
                    if (weightSum) aw[wc] = (aw[wc] + w) + v;
                    ac[c] = F::mulAdd(v, S, F::mulAdd(w, R, ac[c]));
                }
                else if (withPlus)
                {
                    if (weightSum) aw[wc] = aw[wc] + w;
                    ac[c] = F::mulAdd(w, R, ac[c]);
                }
                else if (withMinus)
                {
                    if (weightSum) aw[wc] = aw[wc] + v;
                    ac[c] = F::mulAdd(v, S, ac[c]);
                }
            }
        }
        for (int c = 0; c < 3; ++c)
            acc[WS + c][at] = last ? ac[c] / aw[Chroma ? c : 0] : ac[c];
        if (!last)
            for (int a = 0; a < WS; ++a)
                acc[a][at] = aw[a];
    };

    // The rows of one offset that the pixels of row y read, at column x0: the weights of
    // both candidates and the colours, each of the first plane; the other planes follow
    // plane after plane (OP floats apart for the weights, P for the colours), so that a strip
    // reads four pointers of each offset and finds the planes by offsets shared by all.
    struct RowReads
    {
        const float* wp;
        const float* wm;
        const float* cp;
        const float* cm;
    };
    RowReads reads[kMaxGroup];
    const std::size_t P = tile.planeSize;
    const std::size_t OP = lay.omegaPlane;

    // Eight (or sixteen, with T the wide lanes) pixels [x0 + i, x0 + i + lanes) of row y
    // that have both candidates of every offset of the group.
    auto addStrip = [&](auto lanes, int count, bool first, bool last, int i, int y) NLM_LAMBDA_INLINE
    {
        using T = typename decltype(lanes)::type;
        const int at = (y - y0) * TW + i;
        T aw[WS];
        T ac[3];
        const float* own = tile.at(0, x0 + i, y);
        for (int c = 0; c < 3; ++c)
            ac[c] = first ? self * loadLanes<T>(own + c * P) : loadLanes<T>(acc[WS + c] + at);
        for (int a = 0; a < WS; ++a)
            aw[a] = first ? T{} + self : loadLanes<T>(acc[a] + at);
        for (int g = 0; g < count; ++g)
        {
            const RowReads& r = reads[g];
            T w[M::distPlanes];
            T v[M::distPlanes];
            for (int a = 0; a < M::distPlanes; ++a)
            {
                w[a] = loadLanes<T>(r.wp + a * OP + i);
                v[a] = loadLanes<T>(r.wm + a * OP + i);
                // The sixteen lanes fetch each weight row 64 floats ahead of its strip: two
                // rows per plane and offset (48 at once for a chroma group) are too many for
                // the processor's own fetching ahead to follow.
                if constexpr ((kLanesOf < T >> kNlmLanes) || !Chroma)
                {
                    __builtin_prefetch(r.wp + a * OP + i + kNlmWeightsAhead);
                    __builtin_prefetch(r.wm + a * OP + i + kNlmWeightsAhead);
                }
                aw[a] = (aw[a] + w[a]) + v[a];
            }
            for (int c = 0; c < 3; ++c)
            {
                const int wc = Chroma ? c : 0;
                ac[c] = F::mulAdd(v[wc], loadLanes<T>(r.cm + c * P + i),
                                  F::mulAdd(w[wc], loadLanes<T>(r.cp + c * P + i), ac[c]));
            }
        }
        for (int c = 0; c < 3; ++c)
            storeLanes(acc[WS + c] + at, last ? ac[c] / aw[Chroma ? c : 0] : ac[c]);
        if (!last)
            for (int a = 0; a < WS; ++a)
                storeLanes(acc[a] + at, aw[a]);
    };

    // The lanes of pixels [x0 + i, x0 + i + n) of row y (n at most the lanes), near the image's border,
    // where some offsets of the group lack a candidate for some of them: a missing candidate
    // takes weight and colour 0, which leaves the sums as addPixel's one-sided steps leave them
    // (x + 0 = x for the positive weight sums, and a fused multiply-add of 0 adds nothing), so
    // the pixels come out as addPixel gives them. The lanes' loads and stores are masked.
    auto addMaskedStrip = [&](auto lanes, const NlmPair* group, int count, bool first, bool last, int i, int n,
                              int y) NLM_LAMBDA_INLINE
    {
        using T = typename decltype(lanes)::type;
        using Mask = std::conditional_t<(kLanesOf<T> > kNlmLanes), NlmMaskedWide, NlmMaskedNarrow>;
        const int x = x0 + i;
        auto lanesIn = [x](int lo, int hi) NLM_LAMBDA_INLINE
        {
            const int a = std::clamp(lo - x, 0, kLanesOf<T>), b = std::clamp(hi - x, 0, kLanesOf<T>);
            return a < b ? ((1u << b) - 1u) & ~((1u << a) - 1u) : 0u;
        };
        const unsigned live = (1u << n) - 1u;
        const int at = (y - y0) * TW + i;
        T aw[WS];
        T ac[3];
        const float* own = tile.at(0, x, y);
        for (int c = 0; c < 3; ++c)
            ac[c] = first ? self * Mask::load(live, own + c * P) : Mask::load(live, acc[WS + c] + at);
        for (int a = 0; a < WS; ++a)
            aw[a] = first ? T{} + self : Mask::load(live, acc[a] + at);
        for (int g = 0; g < count; ++g)
        {
            const NlmPair& p = group[g];
            const RowReads& r = reads[g];
            const unsigned mp = p.plus && y >= p.py0 && y < p.py1 ? lanesIn(p.px0, p.px1) & live : 0u;
            const unsigned mm = p.minus && y >= p.my0 && y < p.my1 ? lanesIn(p.mx0, p.mx1) & live : 0u;
            T w[M::distPlanes];
            T v[M::distPlanes];
            for (int a = 0; a < M::distPlanes; ++a)
            {
                w[a] = Mask::load(mp, r.wp + a * OP + i);
                v[a] = Mask::load(mm, r.wm + a * OP + i);
                aw[a] = (aw[a] + w[a]) + v[a];
            }
            for (int c = 0; c < 3; ++c)
            {
                const int wc = Chroma ? c : 0;
                ac[c] = F::mulAdd(v[wc], Mask::load(mm, r.cm + c * P + i),
                                  F::mulAdd(w[wc], Mask::load(mp, r.cp + c * P + i), ac[c]));
            }
        }
        for (int c = 0; c < 3; ++c)
            Mask::store(acc[WS + c] + at, live, last ? ac[c] / aw[Chroma ? c : 0] : ac[c]);
        if (!last)
            for (int a = 0; a < WS; ++a)
                Mask::store(acc[a] + at, live, aw[a]);
    };
    // Pixels [xa, xb) of row y through addMaskedStrip (vector clones) or addPixel (portable code).
    constexpr bool maskedEdges = !std::is_same_v<F, NlmFusedPortable>;
    auto addEdge = [&](const NlmPair* group, int count, bool first, bool last, int xa, int xb, int y)
                       NLM_LAMBDA_INLINE
    {
        if constexpr (maskedEdges)
        {
            constexpr int lanes = kLanesOf<V>;
            for (int x = xa; x < xb; x += lanes)
                addMaskedStrip(NlmLaneType<V>{}, group, count, first, last, x - x0, std::min(lanes, xb - x), y);
        }
        else
        {
            for (int x = xa; x < xb; ++x)
                addPixel(group, count, first, last, x, y);
        }
    };

    auto addGroup = [&](NlmPair* group, int count, bool first, bool last) NLM_LAMBDA_INLINE
    {
        for (int y = y0; y < y1; ++y)
        {
            if constexpr (Chroma)
                for (int g = 0; g < count; ++g)
                    weighUpTo(group[g], y + 1);
            // Columns where every offset of the group has both candidates.
            int f0 = x0, f1 = x1;
            for (int g = 0; g < count; ++g)
            {
                const NlmPair& p = group[g];
                const bool both = p.plus && p.minus && y >= p.py0 && y < p.py1 && y >= p.my0 && y < p.my1;
                if (!both)
                {
                    f1 = f0;
                    break;
                }
                f0 = std::max(f0, std::max(p.px0, p.mx0));
                f1 = std::min(f1, std::min(p.px1, p.mx1));
            }
            if (f1 - f0 < kNlmLanes) f0 = f1 = x1;
            // The masked edges read the rows as the strips do.
            const bool rowReads = f0 < f1 || maskedEdges;
            for (int g = 0; g < count && rowReads; ++g)
            {
                const NlmPair& p = group[g];
                reads[g].wp = weightsAt(p, 0, x0, y);
                reads[g].wm = weightsAt(p, 0, x0 - p.ox, y - p.oy);
                reads[g].cp = tile.at(0, x0 + p.ox, y + p.oy);
                reads[g].cm = tile.at(0, x0 - p.ox, y - p.oy);
            }
            addEdge(group, count, first, last, x0, f0, y);
            int x = f0;
            if constexpr (kLanesOf < V >> kNlmLanes)
                for (; x + kLanesOf<V> <= f1; x += kLanesOf<V>)
                    addStrip(NlmLaneType<V>{}, count, first, last, x - x0, y);
            for (; x + kNlmLanes <= f1; x += kNlmLanes)
                addStrip(NlmLaneType<NlmLanes>{}, count, first, last, x - x0, y);
            if (x < f1)
            {
                // The last strip overlaps the one before where a strip is all of the
                // work of its pixels; otherwise its pixels go one by one.
                if (first && last)
                    addStrip(NlmLaneType<NlmLanes>{}, count, first, last, f1 - kNlmLanes - x0, y);
                else
                    addEdge(group, count, first, last, x, f1, y);
            }
            addEdge(group, count, first, last, f1, x1, y);
        }
    };

    // The pair of the walk's offset; false where no pixel has either candidate.
    auto pairAt = [&](const NlmPairWalk& walk, NlmPair& p) NLM_LAMBDA_INLINE
    {
        const int ox = walk.ox, oy = walk.oy;
        p.ox = ox;
        p.oy = oy;
        p.px0 = std::max(x0, K - ox), p.px1 = std::min(x1, W - K - ox);
        p.py0 = std::max(y0, K - oy), p.py1 = std::min(y1, H - K - oy);
        p.mx0 = std::max(x0, K + ox), p.mx1 = std::min(x1, W - K + ox);
        p.my0 = std::max(y0, K + oy), p.my1 = std::min(y1, H - K + oy);
        p.plus = p.px0 < p.px1 && p.py0 < p.py1;
        p.minus = p.mx0 < p.mx1 && p.my0 < p.my1;
        return p.plus || p.minus;
    };
    NlmPair group[kMaxGroup];
    NlmPairWalk walk{L};
    auto skipUnused = [&]() NLM_LAMBDA_INLINE
    {
        NlmPair probe;
        for (; !walk.done() && !pairAt(walk, probe); walk.next())
        {
        }
    };
    skipUnused();
    bool first = true;
    do
    {
        int count = 0;
        for (; !walk.done() && count < lay.groupPairs; walk.next(), skipUnused())
        {
            NlmPair& p = group[count];
            pairAt(walk, p);
            const std::size_t slot = static_cast<std::size_t>(count) * M::distPlanes;
            startPair(p, storage + lay.omega + slot * lay.omegaPlane,
                      storage + lay.ring + (Chroma ? slot * lay.ringPlane : 0));
            // The luminance filter weighs each pair's rows at once, into planes of all of them,
            // with one ring of squared differences: with a ring of weight rows and a ring of
            // squared differences per pair, its twelve pairs a group were about 1 % slower.
            if constexpr (!Chroma) weighUpTo(p, y1);
            ++count;
        }
        addGroup(group, count, first, walk.done());
        first = false;
    } while (!walk.done());
}

// The patch radii and filters that have whole-patch code, in one function per
// instruction set.
template <class V, class F>
NLM_INLINE void meansOfRectAny(int K, bool chroma, const MP_NLMJob& job, const Tile& tile, float* storage,
                               const Layout& lay, int x0, int x1, int y0, int y1)
{
    if (chroma)
    {
        if (K == 1)
            meansOfRectImpl<1, true, V, F>(job, tile, storage, lay, x0, x1, y0, y1);
        else
            meansOfRectImpl<2, true, V, F>(job, tile, storage, lay, x0, x1, y0, y1);
    }
    else
    {
        if (K == 1)
            meansOfRectImpl<1, false, V, F>(job, tile, storage, lay, x0, x1, y0, y1);
        else
            meansOfRectImpl<2, false, V, F>(job, tile, storage, lay, x0, x1, y0, y1);
    }
}

NLM_AVX512 void meansOfRectAvx512(int K, bool chroma, const MP_NLMJob& job, const Tile& tile, float* storage,
                                  const Layout& lay, int x0, int x1, int y0, int y1)
{
    meansOfRectAny<NlmWideLanes, NlmFusedAvx512>(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
}

NLM_AVX2 void meansOfRectAvx2(int K, bool chroma, const MP_NLMJob& job, const Tile& tile, float* storage,
                              const Layout& lay, int x0, int x1, int y0, int y1)
{
    meansOfRectAny<NlmLanes, NlmFusedAvx2>(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
}

void meansOfRectPortable(int K, bool chroma, const MP_NLMJob& job, const Tile& tile, float* storage,
                         const Layout& lay, int x0, int x1, int y0, int y1)
{
    meansOfRectAny<NlmLanes, NlmFusedPortable>(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
}

void meansOfRect(int K, bool chroma, const MP_NLMJob& job, const Tile& tile, float* storage,
                 const Layout& lay, int x0, int x1, int y0, int y1)
{
    if (useAvx512())
        meansOfRectAvx512(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
    else if (useAvx2())
        meansOfRectAvx2(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
    else
        meansOfRectPortable(K, chroma, job, tile, storage, lay, x0, x1, y0, y1);
}

// MP_nlmWeighRows: rows of candidate weights as a tile weighs them, in each instruction set.
template <class V, class F>
NLM_INLINE void weighRowsOfJob(const MP_NLMJob& job, const float* const* r, float* w, std::size_t stride,
                               int rows, int n)
{
    const bool computed = weighsComputedNarrow<F, V>(n);
    const int step = computed ? kNlmRowsAtOnce : 2;
    for (int j = 0; j < rows; j += step)
    {
        const int both = std::min(step, rows - j);
        if (job.K == 1)
            weighTileRows<1, F, V>(job, r + j, w + j * stride, stride, both, n, computed);
        else
            weighTileRows<2, F, V>(job, r + j, w + j * stride, stride, both, n, computed);
    }
}

NLM_AVX512 void weighRowsOfJobAvx512(const MP_NLMJob& job, const float* const* r, float* w,
                                     std::size_t stride, int rows, int n)
{
    weighRowsOfJob<NlmWideLanes, NlmFusedAvx512>(job, r, w, stride, rows, n);
}

NLM_AVX2 void weighRowsOfJobAvx2(const MP_NLMJob& job, const float* const* r, float* w, std::size_t stride,
                                 int rows, int n)
{
    weighRowsOfJob<NlmLanes, NlmFusedAvx2>(job, r, w, stride, rows, n);
}

void weighRowsOfJobPortable(const MP_NLMJob& job, const float* const* r, float* w, std::size_t stride,
                            int rows, int n)
{
    weighRowsOfJob<NlmLanes, NlmFusedPortable>(job, r, w, stride, rows, n);
}

// ---- Non-local mean of one pixel with a clipped patch (or any patch radius) ----------

// Longest row of a pixel's search window, and the same rounded up to whole strips of lanes.
constexpr int kNlmMaxWindowRow = 2 * std::max(MP_NLM_LUM_MAX_SEARCH, MP_NLM_CHROMA_MAX_SEARCH) + 1;
constexpr int kNlmWindowRowRoom = (kNlmMaxWindowRow + 15) & ~15;

// The taps of a clipped patch: offsets into the tile and weights, and the sum of the weights.
struct NlmClippedPatch
{
    std::ptrdiff_t offset[kMaxPatchTaps];
    float weight[kMaxPatchTaps];
    int taps = 0;
    float weightSum = 0.0f;
};

// One candidate at a time, as the lanes' forms take them (portable code).
struct NlmMaskedOne
{
    NLM_INLINE static float load(unsigned, const float* p) { return *p; }
};

// The whole part of a kept distance, one or lanes of them.
NLM_INLINE int indexLanes(float kept)
{
    return static_cast<int>(kept);
}
template <class V> NLM_INLINE auto indexLanes(V kept)
{
    typedef int NlmIndexLanes __attribute__((vector_size(sizeof(V))));
    return __builtin_convertvector(kept, NlmIndexLanes);
}

// The weight indices of the n candidates at cand, cand + 1, ... (offsets into the tile's
// planes) for the pixel at own, per compared plane: each tap's squared difference times its
// weight added in tap order, the distance scaled and kept below the limit (weightIndex).
// Candidates side by side in the lanes (V one float in portable code), each with the
// operations of one candidate alone.
template <int Planes, class V, class Mask>
NLM_INLINE void clippedIndicesLanes(const float* const* compared, std::ptrdiff_t own, std::ptrdiff_t cand,
                                    const NlmClippedPatch& patch, float limit, int n,
                                    int (*index)[kNlmWindowRowRoom])
{
    constexpr int lanes = kLanesOf<V>;
    for (int i = 0; i < n; i += lanes)
    {
        const unsigned live = (1u << std::min(lanes, n - i)) - 1u;
        V dist[Planes] = {};
        for (int t = 0; t < patch.taps; ++t)
            for (int c = 0; c < Planes; ++c)
            {
                const std::ptrdiff_t tap = patch.offset[t];
                const V d = Mask::load(live, compared[c] + cand + i + tap) - compared[c][own + tap];
                dist[c] += patch.weight[t] * (d * d);
            }
        for (int c = 0; c < Planes; ++c)
        {
            const V scaled = 65535.0f * (dist[c] / patch.weightSum);
            const auto k = indexLanes(scaled < limit ? scaled : V{} + limit);
            std::memcpy(index[c] + i, &k, sizeof k);
        }
    }
}

template <int Planes>
NLM_AVX512 void clippedIndicesAvx512(const float* const* compared, std::ptrdiff_t own, std::ptrdiff_t cand,
                                     const NlmClippedPatch& patch, float limit, int n,
                                     int (*index)[kNlmWindowRowRoom])
{
    clippedIndicesLanes<Planes, NlmWideLanes, NlmMaskedWide>(compared, own, cand, patch, limit, n, index);
}

template <int Planes>
NLM_AVX2 void clippedIndicesAvx2(const float* const* compared, std::ptrdiff_t own, std::ptrdiff_t cand,
                                 const NlmClippedPatch& patch, float limit, int n,
                                 int (*index)[kNlmWindowRowRoom])
{
    clippedIndicesLanes<Planes, NlmLanes, NlmMaskedNarrow>(compared, own, cand, patch, limit, n, index);
}

template <int Planes>
void clippedIndices(const float* const* compared, std::ptrdiff_t own, std::ptrdiff_t cand,
                    const NlmClippedPatch& patch, float limit, int n, int (*index)[kNlmWindowRowRoom])
{
    if (useAvx512())
        clippedIndicesAvx512<Planes>(compared, own, cand, patch, limit, n, index);
    else if (useAvx2())
        clippedIndicesAvx2<Planes>(compared, own, cand, patch, limit, n, index);
    else
        clippedIndicesLanes<Planes, float, NlmMaskedOne>(compared, own, cand, patch, limit, n, index);
}

template <bool Chroma> MP_float3 meanOfPixel(const MP_NLMJob& job, const Tile& tile, int x, int y)
{
    using M = Mode<Chroma>;
    const int W = job.width;
    const int H = job.height;
    const int K = job.K;
    const int L = job.L;

    // The patch clipped at the border around the pixel, as offsets into the tile.
    const int kxStart = std::max(-K, -x);
    const int kxEnd = std::min(K, W - 1 - x);
    const int kyStart = std::max(-K, -y);
    const int kyEnd = std::min(K, H - 1 - y);
    NlmClippedPatch patch;
    for (int dy = kyStart; dy <= kyEnd; ++dy)
    {
        const int r = K - std::abs(dy);
        for (int dx = std::max(kxStart, -r); dx <= std::min(kxEnd, r); ++dx)
        {
            patch.offset[patch.taps] = static_cast<std::ptrdiff_t>(dy) * tile.stride + dx;
            patch.weight[patch.taps] = job.patchWeight[dx * dx + dy * dy];
            patch.weightSum += patch.weight[patch.taps];
            ++patch.taps;
        }
    }

    const float* compared[M::distPlanes];
    for (int c = 0; c < M::distPlanes; ++c)
        compared[c] = tile.plane(M::firstDist + c);
    const std::ptrdiff_t own = tile.offset(x, y);
    float sumW[3] = {0.0f, 0.0f, 0.0f};
    float sumC[3] = {0.0f, 0.0f, 0.0f};
    const int cyEnd = std::min(H - 1 - kyEnd, y + L);
    for (int cy = std::max(-kyStart, y - L); cy <= cyEnd; ++cy)
    {
        const int line = L - std::abs(cy - y);
        const int cx0 = std::max(-kxStart, x - line);
        const int n = std::min(W - 1 - kxEnd, x + line) + 1 - cx0;
        if (n <= 0) continue;
        const std::ptrdiff_t cand = tile.offset(cx0, cy);
        int index[M::distPlanes][kNlmWindowRowRoom];
        clippedIndices<M::distPlanes>(compared, own, cand, patch, job.weightLimit, n, index);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
            {
                const float omega = job.weightTable[index[Chroma ? c : 0][i]];
                if (Chroma || c == 0) sumW[c] += omega;
                sumC[c] += omega * tile.plane(c)[cand + i];
            }
    }
    if constexpr (Chroma) return {sumC[0] / sumW[0], sumC[1] / sumW[1], sumC[2] / sumW[2]};
    return {sumC[0] / sumW[0], sumC[1] / sumW[0], sumC[2] / sumW[0]};
}

// ---- The end of every pixel: "Maskierung" mix, layer blend, geometry, store ------------

// The sharpen kernels' value from the pixel c0 and its mean E, per channel:
// S = 2 c0 - E, then S + extra (S - c0).
inline MP_float3 sharpened(MP_float3 c0, MP_float3 E, float extra)
{
    const MP_float3 S{2.0f * c0.r - E.r, 2.0f * c0.g - E.g, 2.0f * c0.b - E.b};
    return {S.r + extra * (S.r - c0.r), S.g + extra * (S.g - c0.g), S.b + extra * (S.b - c0.b)};
}

// The pixel's own colour c0 and luminance from the tile.
template <bool Chroma>
NLM_INLINE MP_float3 ownColour(const Tile& tile, const MP_Params* P, int x, int y, float* lum0)
{
    const std::ptrdiff_t at = tile.offset(x, y);
    const MP_float3 c0{tile.plane(0)[at], tile.plane(1)[at], tile.plane(2)[at]};
    *lum0 = Chroma ? P->lumr * c0.r + P->lumg * c0.g + P->lumb * c0.b : tile.plane(3)[at];
    return c0;
}

inline void storeSamples(uint16_t* out, MP_float3 v)
{
    out[0] = toSampleDeNoiseNLM(v.r);
    out[1] = toSampleDeNoiseNLM(v.g);
    out[2] = toSampleDeNoiseNLM(v.b);
}

template <bool Chroma, bool Blend>
NLM_INLINE void storePixelDeNoiseNLM(const MP_NLMJob& job, const MP_Params* P, const Tile& tile, int x, int y,
                                     MP_float3 mean, float opacity)
{
    float lum0 = 0.0f;
    const MP_float3 c0 = ownColour<Chroma>(tile, P, x, y, &lum0);
    const float v = job.maskingTable[MP_lutIndex(lum0)];
    if (job.sharpen) mean = sharpened(c0, mean, job.sharpenExtra);
    const float rest = 1.0f - v;
    MP_float3 res{v * mean.r + rest * c0.r, v * mean.g + rest * c0.g, v * mean.b + rest * c0.b};
    if constexpr (Blend)
    {
        res = MP_calcLayerMethodOpacity(c0, res, job.layerType, job.layerOpacity);
        if (opacity > 0.0f) res = MP_calcGeometryMethodBlend(c0, res, opacity);
    }
    else if (job.sharpen)
    {
        res = {MP_clampf(res.r, 0.0f, 1.0f), MP_clampf(res.g, 0.0f, 1.0f), MP_clampf(res.b, 0.0f, 1.0f)};
    }
    storeSamples(job.destination + (static_cast<std::size_t>(y) * job.width + x) * 3, res);
}

// A pixel that keeps its own colour: through the float value, as every other result.
inline void storeOwnColour(const MP_NLMJob& job, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * job.width + x) * 3;
    const uint16_t* s = job.source + at;
    storeSamples(job.destination + at, {sampleValue(s[0]), sampleValue(s[1]), sampleValue(s[2])});
}

// v[i] = lut[MP_lutIndex(lum[i])] for n pixels: the indices eight at a time, the
// lookups one at a time through an integer register.
NLM_INLINE void maskingRow(const float* lut, const float* __restrict lum, float* __restrict v, int n)
{
    typedef int NlmIntLanes __attribute__((vector_size(32)));
    alignas(32) int index[MP_NLM_TILE_WIDTH];
    int i = 0;
    for (; i + kNlmLanes <= n; i += kNlmLanes)
    {
        const NlmLanes scaled = loadLanes(lum + i) * 65535.0f;
        const NlmLanes kept = scaled >= 65535.0f ? NlmLanes{} + 65535.0f : scaled;
        const NlmIntLanes lanes = scaled > 0.0f ? __builtin_convertvector(kept, NlmIntLanes) : NlmIntLanes{};
        std::memcpy(index + i, &lanes, sizeof lanes);
    }
    for (; i < n; ++i)
        index[i] = MP_lutIndex(lum[i]);
#pragma GCC unroll 8
    for (int j = 0; j < n; ++j)
    {
        std::ptrdiff_t k = index[j];
        asm("" : "+r"(k)); // keeps the loop scalar
        v[j] = lut[k];
    }
}

// toSampleDeNoiseNLM of eight pixels' channels, interleaved into 24 samples at d.
NLM_INLINE void storeSamples8(uint16_t* d, const float* r, const float* g, const float* b)
{
    typedef int NlmIntLanes __attribute__((vector_size(32)));
    typedef short NlmShortLanes __attribute__((vector_size(16)));
    auto samples = [](const float* c) NLM_LAMBDA_INLINE
    {
        const NlmIntLanes v = __builtin_convertvector(loadLanes(c) * 65535.0f, NlmIntLanes);
        return __builtin_convertvector(v, NlmShortLanes); // the low 16 bits, as the cast keeps them
    };
    const NlmShortLanes R = samples(r), G = samples(g), B = samples(b);
    // Sample s of the 24 is channel s % 3 of pixel s / 3: first R and G into place, then B.
    // Lanes 8 to 15 are those of the second vector (__builtin_shufflevector: gcc 12 and clang).
    const NlmShortLanes rg0 = __builtin_shufflevector(R, G, 0, 8, 0, 1, 9, 0, 2, 10);
    const NlmShortLanes rg1 = __builtin_shufflevector(R, G, 0, 3, 11, 0, 4, 12, 0, 5);
    const NlmShortLanes rg2 = __builtin_shufflevector(R, G, 13, 0, 6, 14, 0, 7, 15, 0);
    const NlmShortLanes out[3] = {__builtin_shufflevector(rg0, B, 0, 1, 8, 3, 4, 9, 6, 7),
                                  __builtin_shufflevector(rg1, B, 10, 1, 2, 11, 4, 5, 12, 7),
                                  __builtin_shufflevector(rg2, B, 0, 13, 2, 3, 14, 5, 6, 15)};
    std::memcpy(d, out, sizeof out);
}

// The plain end of the pixels [x0, x1) x [y0, y1) whose means are in `mean`: the
// steps of storePixel taken one at a time along a row, so that they vectorise.
template <bool Chroma, bool Sharpen>
NLM_INLINE void finishRectImpl(const MP_NLMJob& job, const MP_Params* P, const Tile& tile,
                               const float* const* mean, int x0, int x1, int y0, int y1)
{
    constexpr int TW = MP_NLM_TILE_WIDTH;
    alignas(64) float v[TW];
    alignas(64) float res[3][TW];
    const int n = x1 - x0;
    const float lumr = P->lumr, lumg = P->lumg, lumb = P->lumb;
    const float extra = job.sharpenExtra;
    const float* lut = job.maskingTable;
    for (int y = y0; y < y1; ++y)
    {
        const float* __restrict R = tile.at(0, x0, y);
        const float* __restrict G = tile.at(1, x0, y);
        const float* __restrict B = tile.at(2, x0, y);
        if constexpr (Chroma)
        {
            for (int i = 0; i < n; ++i)
                v[i] = lut[MP_lutIndex(lumr * R[i] + lumg * G[i] + lumb * B[i])];
        }
        else
        {
            maskingRow(lut, tile.at(3, x0, y), v, n);
        }
        const float* own[3] = {R, G, B};
        for (int c = 0; c < 3; ++c)
        {
            const float* __restrict c0 = own[c];
            const float* __restrict m = mean[c] + (y - y0) * TW;
            float* __restrict r = res[c];
            for (int i = 0; i < n; ++i)
            {
                float E = m[i];
                if constexpr (Sharpen)
                {
                    const float S = 2.0f * c0[i] - E;
                    E = S + extra * (S - c0[i]);
                }
                const float rest = 1.0f - v[i];
                const float mixed = v[i] * E + rest * c0[i];
                r[i] = Sharpen ? MP_clampf(mixed, 0.0f, 1.0f) : mixed;
            }
        }
        uint16_t* __restrict d = job.destination + (static_cast<std::size_t>(y) * job.width + x0) * 3;
        int i = 0;
        for (; i + kNlmLanes <= n; i += kNlmLanes)
            storeSamples8(d + 3 * i, res[0] + i, res[1] + i, res[2] + i);
        for (; i < n; ++i)
        {
            d[3 * i] = toSampleDeNoiseNLM(res[0][i]);
            d[3 * i + 1] = toSampleDeNoiseNLM(res[1][i]);
            d[3 * i + 2] = toSampleDeNoiseNLM(res[2][i]);
        }
    }
}

NLM_INLINE void finishRectAny(bool chroma, const MP_NLMJob& job, const MP_Params* P, const Tile& tile,
                              const float* const* mean, int x0, int x1, int y0, int y1)
{
    if (chroma)
    {
        if (job.sharpen)
            finishRectImpl<true, true>(job, P, tile, mean, x0, x1, y0, y1);
        else
            finishRectImpl<true, false>(job, P, tile, mean, x0, x1, y0, y1);
    }
    else
    {
        if (job.sharpen)
            finishRectImpl<false, true>(job, P, tile, mean, x0, x1, y0, y1);
        else
            finishRectImpl<false, false>(job, P, tile, mean, x0, x1, y0, y1);
    }
}

NLM_AVX2 void finishRectAvx2(bool chroma, const MP_NLMJob& job, const MP_Params* P, const Tile& tile,
                             const float* const* mean, int x0, int x1, int y0, int y1)
{
    finishRectAny(chroma, job, P, tile, mean, x0, x1, y0, y1);
}

void finishRectPortable(bool chroma, const MP_NLMJob& job, const MP_Params* P, const Tile& tile,
                        const float* const* mean, int x0, int x1, int y0, int y1)
{
    finishRectAny(chroma, job, P, tile, mean, x0, x1, y0, y1);
}

void finishRect(bool chroma, const MP_NLMJob& job, const MP_Params* P, const Tile& tile,
                const float* const* mean, int x0, int x1, int y0, int y1)
{
    if (useAvx2())
        finishRectAvx2(chroma, job, P, tile, mean, x0, x1, y0, y1);
    else
        finishRectPortable(chroma, job, P, tile, mean, x0, x1, y0, y1);
}

// Filters the pixels [bx0, bx1) x [ty0, ty1) (at most a tile). K = 0 takes the
// per-pixel path everywhere (patch radii that have no whole-patch code).
template <int K, bool Chroma, bool Blend>
void filterTile(const MP_NLMJob& job, const MP_Params* P, float* storage, int bx0, int bx1, int ty0, int ty1)
{
    const int W = job.width;
    const int H = job.height;
    const Layout lay = layoutFor(Chroma, job.K, job.L);
    constexpr int TW = MP_NLM_TILE_WIDTH;
    const bool geometry = Blend && P->geometry_needed != 0;

    float* opacity = storage + lay.opacity;
    if (geometry)
    {
        bool any = false;
        for (int y = ty0; y < ty1; ++y)
            for (int x = bx0; x < bx1; ++x)
            {
                const float o = MP_calcGeometryMethodOpacity(x, y, W, H, job.geometryRow, P);
                opacity[(y - ty0) * TW + (x - bx0)] = o;
                any = any || o > 0.0f;
            }
        if (!any)
        {
            for (int y = ty0; y < ty1; ++y)
                for (int x = bx0; x < bx1; ++x)
                    storeOwnColour(job, x, y);
            return;
        }
    }

    const Tile tile = loadTile<Chroma>(job, P, storage, lay, bx0, bx1, ty0, ty1);
    // Pixels whose patch is whole take the tile path.
    const int ix0 = std::max(bx0, K);
    const int ix1 = std::min(bx1, W - K);
    const int iy0 = std::max(ty0, K);
    const int iy1 = std::min(ty1, H - K);
    const bool whole = K > 0 && ix0 < ix1 && iy0 < iy1;
    if constexpr (K > 0)
        if (whole) meansOfRect(K, Chroma, job, tile, storage, lay, ix0, ix1, iy0, iy1);
    const float* mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = storage + lay.acc + (Mode<Chroma>::accPlanes - 3 + c) * lay.accPlane;

    auto pixel = [&](int x, int y) NLM_LAMBDA_INLINE
    {
        float o = 1.0f;
        if (geometry)
        {
            o = opacity[(y - ty0) * TW + (x - bx0)];
            if (o <= 0.0f)
            {
                storeOwnColour(job, x, y);
                return;
            }
        }
        MP_float3 m;
        if (whole && x >= ix0 && x < ix1 && y >= iy0 && y < iy1)
        {
            const int i = (y - iy0) * TW + (x - ix0);
            m = {mean[0][i], mean[1][i], mean[2][i]};
        }
        else
        {
            m = meanOfPixel<Chroma>(job, tile, x, y);
        }
        storePixelDeNoiseNLM<Chroma, Blend>(job, P, tile, x, y, m, o);
    };
    for (int y = ty0; y < ty1; ++y)
    {
        const bool innerRow = whole && y >= iy0 && y < iy1;
        const int frameEnd = innerRow ? ix0 : bx1;
        for (int x = bx0; x < frameEnd; ++x)
            pixel(x, y);
        if (!innerRow) continue;
        if constexpr (Blend)
            for (int x = ix0; x < ix1; ++x)
                pixel(x, y);
        for (int x = ix1; x < bx1; ++x)
            pixel(x, y);
    }
    if constexpr (!Blend)
        if (whole) finishRect(Chroma, job, P, tile, mean, ix0, ix1, iy0, iy1);
}

float* taskStorage(const MP_NLMJob& job, int task)
{
    return job.taskStorage + static_cast<std::size_t>(std::max(task, 0)) * job.taskStorageFloats;
}

// Rows [y0, y1) of the caller's buffer into the copy that an in-place run reads.
void copyRows(const MP_NLMJob& job, int y0, int y1)
{
    const std::size_t first = static_cast<std::size_t>(y0) * job.width * 3;
    const std::size_t end = static_cast<std::size_t>(y1) * job.width * 3;
    std::memcpy(static_cast<uint16_t*>(job.scratch) + first, job.copyFrom + first,
                (end - first) * sizeof(uint16_t));
}

void copySourceRows(const MP_MT_BandArgs& args)
{
    copyRows(*static_cast<const MP_NLMJob*>(args.job), args.y0, args.y1);
}

} // namespace

// ---- A filter pass: its slices in one round of tasks ------------------------------------

// One slice of the pass: rows [first, end) in tileRows rows of tiles of even height
// by the pass's column blocks, and, for an in-place run, the source rows
// [copyFirst, copyEnd) that the next slices read, as chunks of work spread among the
// tiles (chunk c is item c x spacing).
struct MP_NLMSlice
{
    int first = 0;
    int end = 0;
    int tileRows = 1;
    int copyFirst = 0;
    int copyEnd = 0;
    int chunks = 0;
    int spacing = 1;
    int firstItem = 0;
    int items = 0;
    std::atomic<int> chunksLeft{0};
    std::atomic<int> itemsLeft{0};
};

// Progress report after a slice: once `slices` slices are done, `fraction`.
struct MP_NLMProgressPoint
{
    int slices;
    float fraction;
};

// The tasks of a pass claim its items (tiles and chunks, slice after slice) one by
// one: a task held up by the machine holds up no other, and no task waits at the
// end of a slice for the others. Progress is reported by the driver, which works
// as task 0, whenever the slices before a report point are done.
struct MP_NLMPass
{
    MP_NLMSlice* slices = nullptr;
    int sliceCount = 0;
    int blocks = 1;
    int items = 0;
    std::atomic<int> copiedSlices{0}; // the first copiedSlices slices have copied all their chunks
    const MP_NLMProgressPoint* progress = nullptr;
    int progressCount = 0;
    int reported = 0; // driver only: progress points reported
    int finished = 0; // driver only: leading slices seen done
};

namespace
{

// Moves the count of slices whose chunks are all copied over every such slice.
void advanceCopied(MP_NLMPass& pass)
{
    int done = pass.copiedSlices.load();
    while (done < pass.sliceCount && pass.slices[done].chunksLeft.load() == 0)
        if (pass.copiedSlices.compare_exchange_weak(done, done + 1)) ++done;
}

// The driver's progress reports for the slices done so far; with `wait`, for all of
// them, waiting for the slices that other tasks are still filtering.
void reportFinishedSlices(MP_NLMPass& pass, bool wait)
{
    for (; pass.reported < pass.progressCount; ++pass.reported)
    {
        const MP_NLMProgressPoint& point = pass.progress[pass.reported];
        for (; pass.finished < point.slices; ++pass.finished)
        {
            std::atomic<int>& left = pass.slices[pass.finished].itemsLeft;
            for (int v = left.load(); v != 0; v = left.load())
            {
                if (!wait) return;
                left.wait(v);
            }
        }
        MP_reportDriverProgress(point.fraction);
    }
}

// The filter work of one task. In a pass (nextTile set) the tasks claim the pass's
// items one by one, slice after slice: tiles of MP_NLM_TILE_HEIGHT rows at most by
// one column block, and, in an in-place run, chunks of source rows to copy for the
// slices after, spread among the tiles so that the copying (bound by memory)
// overlaps with the filtering (bound by arithmetic) on the other threads. A task
// held up by the machine holds up no other. Task 0 is the driver, which reports the
// progress. Without a pass the band words say what to do: rows [y0, y1), the
// column blocks x0, x0 + i1, ... (luminance) or every column.
template <int K, bool Chroma, bool Blend> void filterTask(const MP_MT_BandArgs& args)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    float* storage = taskStorage(job, args.x0);
    auto tile = [&](int blocks, int block, int ty0, int ty1)
    {
        int bx0 = 0;
        int bx1 = 0;
        MP_nlmColumnBlock(job.width, blocks, block, &bx0, &bx1);
        if (bx0 < bx1) filterTile<K, Chroma, Blend>(job, args.params, storage, bx0, bx1, ty0, ty1);
    };
    if (job.nextTile != nullptr)
    {
        MP_NLMPass& pass = *job.pass;
        const bool driver = args.x0 == 0;
        int k = 0;
        for (int t = job.nextTile->fetch_add(1, std::memory_order_relaxed); t < pass.items;
             t = job.nextTile->fetch_add(1, std::memory_order_relaxed))
        {
            while (t >= pass.slices[k].firstItem + pass.slices[k].items)
                ++k;
            MP_NLMSlice& slice = pass.slices[k];
            const int local = t - slice.firstItem;
            const int c = local / slice.spacing;
            if (local % slice.spacing == 0 && c < slice.chunks)
            {
                const int y0 = slice.copyFirst + c * kCopyRows;
                copyRows(job, y0, std::min(slice.copyEnd, y0 + kCopyRows));
                if (slice.chunksLeft.fetch_sub(1) == 1) advanceCopied(pass);
            }
            else
            {
                // The slices before this one have copied every source row that this
                // tile reads or, in place, overwrites. They nearly always have by now.
                while (pass.copiedSlices.load() < k)
                    std::this_thread::yield();
                const int i = local - std::min(slice.chunks, c + 1);
                const std::int64_t row = i / pass.blocks;
                const std::int64_t rows = slice.end - slice.first;
                tile(pass.blocks, i % pass.blocks,
                     slice.first + static_cast<int>(row * rows / slice.tileRows),
                     slice.first + static_cast<int>((row + 1) * rows / slice.tileRows));
            }
            if (slice.itemsLeft.fetch_sub(1) == 1) slice.itemsLeft.notify_all();
            if (driver) reportFinishedSlices(pass, false);
        }
        if (driver) reportFinishedSlices(pass, true);
        return;
    }
    const int tasks = Chroma ? 1 : std::max(args.i1, 1);
    const int blocks = MP_nlmColumnBlockCount(job.width, tasks);
    for (int b = Chroma ? 0 : std::max(args.x0, 0); b < blocks; b += tasks)
        for (int ty = args.y0; ty < args.y1; ty += MP_NLM_TILE_HEIGHT)
            tile(blocks, b, ty, std::min(args.y1, ty + MP_NLM_TILE_HEIGHT));
}

template <bool Blend> void chromaRowsDeNoiseNLM(const MP_MT_BandArgs& args)
{
    switch (static_cast<const MP_NLMJob*>(args.job)->K)
    {
    case 1:
        filterTask<1, true, Blend>(args);
        break;
    case 2:
        filterTask<2, true, Blend>(args);
        break;
    default:
        filterTask<0, true, Blend>(args);
        break;
    }
}

// ---- Tables and conversion ----------------------------------------------------------------

// Below this exponent expf gives 0 in float (its own limit lies at -103.97): the table
// takes 0 there without the library's underflow path, which sets errno on every entry.
constexpr float kNLMZeroWeightExponent = -104.0f;

// Weight tables by the bits of h and the exponential, masking tables by the bits of the
// row's twelve knots.
struct SNLMWeightKey
{
    std::uint32_t h = 0;
    bool library = false;
    bool fifthDegree = false;
    bool cubic = false;
    bool operator==(const SNLMWeightKey&) const = default;
};
struct SNLMMaskingKey
{
    std::array<std::uint32_t, 12> knots{};
    bool operator==(const SNLMMaskingKey&) const = default;
};
MP_TableCache<SNLMWeightKey, MP_NLMTable> g_nlmWeightTables;
MP_TableCache<SNLMMaskingKey, MP_NLMTable> g_nlmMaskingTables;

// The weight table's entries from computedWeight<E>.
template <class E> void fillComputedWeights(MP_NLMTable& table)
{
    for (int i = 0; i < MP_NLM_TABLE_SIZE; ++i)
        table.entries[i] = computedWeight<E>(static_cast<float>(i), table.exponentScale);
}

std::shared_ptr<const MP_NLMTable> nlmWeightTable(float h)
{
    const bool library = s_nlmLibraryExponential;
    const bool fifthDegree = !library && s_nlmFifthDegreeExponential;
    const bool cubic = !library && !fifthDegree && s_nlmCubicExponential;
    return g_nlmWeightTables.get(SNLMWeightKey{MP_tableKeyBits(h), library, fifthDegree, cubic},
                                 [h, library, fifthDegree, cubic]() -> std::shared_ptr<const MP_NLMTable>
                                 {
                                     std::shared_ptr<MP_NLMTable> table(new (std::nothrow) MP_NLMTable);
                                     if (!table) return nullptr;
                                     const double scaled = 65535.0 * static_cast<double>(h);
                                     table->exponentScale =
                                         static_cast<float>(-1.4426950408889634 / (scaled * scaled));
                                     const float hh = h * h;
                                     if (fifthDegree)
                                         fillComputedWeights<NlmExp2Quintic>(*table);
                                     else if (cubic)
                                         fillComputedWeights<NlmExp2Cubic>(*table);
                                     else if (!library)
                                         fillComputedWeights<NlmExp2Interpolated>(*table);
                                     else
                                         for (int i = 0; i < MP_NLM_TABLE_SIZE; ++i)
                                         {
                                             const float x = static_cast<float>(i) * MP_INV_65535;
                                             const float e = -(x * x) / hh;
                                             table->entries[i] =
                                                 e < kNLMZeroWeightExponent ? 0.0f : std::exp(e);
                                         }
                                     while (table->zeroFrom > 0 && table->entries[table->zeroFrom] == 0.0f &&
                                            table->entries[table->zeroFrom - 1] == 0.0f)
                                         --table->zeroFrom;
                                     return table;
                                 });
}

std::shared_ptr<const MP_NLMTable> nlmMaskingTable(const float* k)
{
    SNLMMaskingKey key;
    for (int i = 0; i < 12; ++i)
        key.knots[static_cast<std::size_t>(i)] = MP_tableKeyBits(k[i]);
    return g_nlmMaskingTables.get(key,
                                  [k]() -> std::shared_ptr<const MP_NLMTable>
                                  {
                                      std::shared_ptr<MP_NLMTable> table(new (std::nothrow) MP_NLMTable);
                                      if (!table) return nullptr;
                                      MP_calcCubicSplineTable(0, MP_NLM_TABLE_SIZE, table->entries, k[0],
                                                              k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                                                              k[7], k[9], k[11]);
                                      return table;
                                  });
}

// Whether two pixel buffers of the same size share any byte.
bool overlaps(const uint16_t* a, const uint16_t* b, std::uint64_t samples)
{
    const auto ua = reinterpret_cast<std::uintptr_t>(a);
    const auto ub = reinterpret_cast<std::uintptr_t>(b);
    const std::uint64_t bytes = samples * sizeof(uint16_t);
    return ua < ub + bytes && ub < ua + bytes;
}

// ---- Drivers ------------------------------------------------------------------------------

using Quality = MP_NLMQuality;
using SNLMKernel = MP_NLMRun;

// The strength and quality sliders every kernel of the filter reads (the sharpen family's
// kernels on this filter hold them in the same rows).
using CNLMControls = MP_Controls::DeNoiseHD;
static_assert(MP_Controls::DeNoiseLumIterHD::strength.row == CNLMControls::strength.row &&
              MP_Controls::DeNoiseLumIterHD::quality.row == CNLMControls::quality.row &&
              MP_Controls::DeNoiseU2HD::quality.row == CNLMControls::quality.row &&
              MP_Controls::DeNoiseUHD::quality.row == CNLMControls::quality.row);

// The run of a kernel of this family: its channels and quality, its rows from its descriptor.
constexpr MP_NLMRun nlmKernel(std::string_view name, bool chroma, Quality quality)
{
    MP_NLMRun run;
    run.chroma = chroma;
    run.quality = quality;
    run.rows = MP_kernelIn(MP_deNoiseNLMKernels, name).rows;
    return run;
}

void fillPatchWeights(MP_NLMJob& job)
{
    const float aa = job.patchWidth * job.patchWidth;
    for (int r2 = 0; r2 < MP_NLM_PATCH_WEIGHTS; ++r2)
        job.patchWeight[r2] = std::exp(-static_cast<float>(r2) / aa);
    float sum = 0.0f;
    for (int dy = -job.K; dy <= job.K; ++dy)
    {
        const int r = job.K - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx)
            sum += job.patchWeight[dx * dx + dy * dy];
    }
    for (int r2 = 0; r2 < MP_NLM_PATCH_WEIGHTS; ++r2)
        job.scaledPatchWeight[r2] = job.patchWeight[r2] / sum * 65535.0f;
}

// An in-place run: copies what is still missing of the source rows that the rows
// up to `end` read, K + L rows beyond them.
void copyRowsUpTo(MP_NLMJob& job, const MP_MT_BandArgs& args, int tasks, int end)
{
    if (job.copyFrom == nullptr) return;
    const int need = std::min(job.height, end + job.K + job.L);
    const int first = job.copyEnd;
    if (need <= first) return;
    MP_MT_BandArgs band = args;
    for (int t = 0; t < tasks; ++t)
    {
        band.y0 = first + static_cast<int>(static_cast<std::int64_t>(t) * (need - first) / tasks);
        band.y1 = first + static_cast<int>(static_cast<std::int64_t>(t + 1) * (need - first) / tasks);
        if (band.y1 > band.y0) MP_MT_StartTask(copySourceRows, band);
    }
    MP_MT_WaitTasks();
    job.copyEnd = need;
}

// Runs the filter over the slices given by their end rows (bounds[k] to bounds[k + 1];
// empty ones are skipped) with the given progress points.
void runSlices(MP_MT_BandFunc callback, MP_NLMJob& job, MP_MT_BandArgs args, int tasks,
               const std::vector<int>& bounds, const std::vector<MP_NLMProgressPoint>& progress)
{
    std::vector<int> rows;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k)
        if (bounds[k + 1] > bounds[k]) rows.push_back(static_cast<int>(k));
    if (MP_abort != 0 || rows.empty())
    {
        // Nothing runs while the engine is told to stop; the reports still come.
        for (const MP_NLMProgressPoint& point : progress)
            MP_reportDriverProgress(point.fraction);
        return;
    }

    // The pass joins the given slices into work slices: tiles of a few rows would weigh
    // every offset's candidates over far more rows than they filter. A work slice takes
    // given slices while they fit in one tile; once it is half a tile tall it takes no slice
    // that would make it taller than one, for a slice just over a tile's height would be cut
    // into two tiles of half the height (1500 rows in slices of 16.1: 48 rows a tile instead
    // of 32). Only a work slice of at least a tile's height ends regardless. starts[n]: the
    // first given slice (of `rows`) of work slice n.
    std::vector<int> starts;
    for (std::size_t n = 0; n < rows.size(); ++n)
    {
        const int held = starts.empty() ? 0 : bounds[rows[n]] - bounds[rows[starts.back()]];
        const int joined = starts.empty() ? 0 : bounds[rows[n] + 1] - bounds[rows[starts.back()]];
        if (starts.empty() || held >= MP_NLM_TILE_HEIGHT ||
            (2 * held >= MP_NLM_TILE_HEIGHT && joined > MP_NLM_TILE_HEIGHT))
            starts.push_back(static_cast<int>(n));
    }
    auto workEnd = [&](std::size_t n)
    { return bounds[rows[n + 1 < starts.size() ? starts[n + 1] - 1 : rows.size() - 1] + 1]; };

    std::vector<MP_NLMSlice> slices(starts.size());
    MP_NLMPass pass;
    pass.slices = slices.data();
    pass.sliceCount = static_cast<int>(slices.size());
    pass.blocks = MP_nlmColumnBlockCount(job.width, tasks);
    copyRowsUpTo(job, args, tasks, workEnd(0));
    int item = 0;
    for (std::size_t n = 0; n < slices.size(); ++n)
    {
        MP_NLMSlice& slice = slices[n];
        slice.first = bounds[rows[starts[n]]];
        slice.end = workEnd(n);
        slice.tileRows = (slice.end - slice.first + MP_NLM_TILE_HEIGHT - 1) / MP_NLM_TILE_HEIGHT;
        slice.copyFirst = slice.copyEnd = job.copyEnd;
        if (job.copyFrom != nullptr && n + 1 < slices.size())
        {
            slice.copyEnd = std::max(job.copyEnd, std::min(job.height, workEnd(n + 1) + job.K + job.L));
            job.copyEnd = slice.copyEnd;
        }
        slice.chunks = (slice.copyEnd - slice.copyFirst + kCopyRows - 1) / kCopyRows;
        const int tiles = slice.tileRows * pass.blocks;
        slice.spacing = slice.chunks > 0 ? std::max(1, (tiles + slice.chunks) / slice.chunks) : 1;
        slice.items = tiles + slice.chunks;
        slice.firstItem = item;
        item += slice.items;
        slice.chunksLeft.store(slice.chunks);
        slice.itemsLeft.store(slice.items);
    }
    pass.items = item;
    advanceCopied(pass);

    // Report points as counts of work slices: those that hold a non-empty slice before
    // the point.
    std::vector<MP_NLMProgressPoint> points;
    for (const MP_NLMProgressPoint& point : progress)
    {
        const int done =
            static_cast<int>(std::lower_bound(rows.begin(), rows.end(), point.slices) - rows.begin());
        const int work =
            static_cast<int>(std::lower_bound(starts.begin(), starts.end(), done) - starts.begin());
        points.push_back({work, point.fraction});
    }
    pass.progress = points.data();
    pass.progressCount = static_cast<int>(points.size());

    std::atomic<int> next{0};
    job.pass = &pass;
    job.nextTile = &next;
    args.x1 = job.width;
    args.y0 = 0;
    args.y1 = job.height;
    args.i1 = tasks;
    for (int t = 1; t < tasks; ++t)
    {
        args.x0 = t;
        MP_MT_StartTask(callback, args);
    }
    args.x0 = 0;
    callback(args);
    MP_MT_WaitTasks();
    job.pass = nullptr;
    job.nextTile = nullptr;
}

// Luminance filter pass: progress after every slice.
void runLuminanceSlices(MP_MT_BandFunc callback, MP_NLMJob& job, const MP_MT_BandArgs& args, int tasks,
                        int slices)
{
    std::vector<int> bounds(slices + 1);
    std::vector<MP_NLMProgressPoint> progress;
    for (int k = 0; k <= slices; ++k)
        bounds[k] = static_cast<int>(static_cast<std::int64_t>(k) * job.height / slices);
    for (int k = 0; k < slices; ++k)
        progress.push_back({k + 1, static_cast<float>(k + 1) / static_cast<float>(slices)});
    runSlices(callback, job, args, tasks, bounds, progress);
}

// Chroma filter pass: slice i ends where its last of `tasks` row bands ends;
// progress after every slice at quality levels from 5, else after every fourth.
void runChromaSlices(MP_MT_BandFunc callback, MP_NLMJob& job, const MP_MT_BandArgs& args, int tasks,
                     int slices, int level)
{
    const int height = job.height;
    const std::int64_t bands = static_cast<std::int64_t>(tasks) * slices;
    std::vector<int> bounds(slices + 1, 0);
    std::vector<MP_NLMProgressPoint> progress;
    for (int i = 0; i < slices; ++i)
    {
        bounds[i + 1] =
            std::max(bounds[i], static_cast<int>(std::min<std::int64_t>(
                                    (static_cast<std::int64_t>(i) + 1) * tasks * height / bands, height)));
        if (level >= 5 || i % 4 == 0)
            progress.push_back({i + 1, static_cast<float>(bounds[i + 1]) / static_cast<float>(height)});
    }
    runSlices(callback, job, args, tasks, bounds, progress);
}

// The patch and search radii of a run, kept inside the limits of the callbacks, and
// its quality level.
MP_NLMRadii radiiOf(const SNLMKernel& kernel, const MP_Params* P)
{
    MP_NLMRadii radii = MP_nlmRadii(kernel.quality, MP_controlsOf(P)[CNLMControls::quality]);
    radii.K = std::clamp(radii.K, 0, kernel.chroma ? MP_NLM_CHROMA_MAX_PATCH : MP_NLM_LUM_MAX_PATCH);
    radii.L = std::clamp(radii.L, 0, kernel.chroma ? MP_NLM_CHROMA_MAX_SEARCH : MP_NLM_LUM_MAX_SEARCH);
    return radii;
}

void initJob(const SNLMKernel& kernel, int width, int height, const uint16_t* source, uint16_t* destination,
             const MP_Params* P, MP_NLMJob& job)
{
    // Rows of the controls, from the kernel's descriptor (HD iter has its
    // "Iterationen" slider in row 2, and its rows one further down).
    const int layerRow = kernel.rows.layer;
    const MP_NLMRadii radii = radiiOf(kernel, P);
    job = MP_NLMJob{};
    job.width = width;
    job.height = height;
    job.layerOpacity = P->p[layerRow][1] * 0.01f;
    job.patchWidth = 1.0f;
    job.h = MP_nlmH(kernel.chroma, MP_controlsOf(P)[CNLMControls::strength], P->previewscalingfactor);
    job.layerType = truncSaturated(P->p[layerRow][0]);
    job.maskingRow = kernel.rows.curve;
    job.geometryRow = kernel.rows.geometry;
    job.K = radii.K;
    job.L = radii.L;
    job.source = source;
    job.destination = destination;
    job.sharpen = kernel.sharpen;
    job.sharpenExtra = kernel.sharpenExtra;
    fillPatchWeights(job);
}

int runNLM(const SNLMKernel& kernel, int width, int height, const uint16_t* source, uint16_t* destination,
           MP_Params* P)
{
    if (source == nullptr || destination == nullptr || P == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;

    const MP_NLMRadii radii = radiiOf(kernel, P);
    const int tasks = std::max(1, MP_thread_count * MP_jobs_per_thread);
    const int threads = std::max(1, MP_thread_count);

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Room for a copy of the source (needed in place), taken first in every run, so
    // that a run which cannot have it fails the same way whatever its buffers.
    void* scratch = kernel.scratch != nullptr ? kernel.scratch : MP_GetBuffer(pixels * 3 * sizeof(uint16_t));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    // The work storage of every task, taken before the first band so that a shortage
    // leaves the destination untouched instead of leaving holes in it. Each task's part
    // starts on a cache line of its own.
    const std::size_t perTask = MP_nlmTaskStorageFloats(kernel.chroma, radii.K, radii.L);
    const MP_WorkBuffer<unsigned char> block(
        static_cast<std::int64_t>(std::uint64_t(tasks) * perTask * sizeof(float) + kCacheLine),
        MP_WorkBlockUse::FilterStorage);
    if (!block) return MP_OUTOFMEMORY;
    float* storage = reinterpret_cast<float*>(
        (reinterpret_cast<std::uintptr_t>(block.get()) + kCacheLine - 1) & ~std::uintptr_t(kCacheLine - 1));

    if (MP_geometrySetsActive(kernel.rows.geometry, P))
        MP_prepareGeometrySets(width, height, kernel.rows.geometry, P);
    else
        MP_clearGeometryCounts(P);

    MP_NLMJob job;
    initJob(kernel, width, height, source, destination, P, job);
    job.scratch = scratch;
    job.taskStorage = storage;
    job.taskStorageFloats = perTask;
    const MP_NLMTables tables = MP_takeNLMTables(job, P, kernel.chroma);
    if (!tables) return MP_OUTOFMEMORY;

    MP_MT_BandArgs args;
    args.params = P;
    args.job = &job;
    // An in-place run reads a copy of the source, taken slice by slice ahead of the
    // slices that read it: the tiles of a slice read around their blocks what the
    // neighbouring tiles are writing. Buffers that overlap at some other offset are
    // copied whole first, since a row written may then be a source row still unread.
    if (overlaps(source, destination, pixels * 3))
    {
        job.copyFrom = source;
        job.source = static_cast<const uint16_t*>(scratch);
        if (source != destination) copyRowsUpTo(job, args, tasks, height);
    }

    const bool blend = P->geometry_needed != 0 || job.layerType > 0 || job.layerOpacity < 1.0f;
    if (kernel.chroma)
    {
        // At most 16 rows a thread in a slice: a slice of 8 threads is then at most one whole
        // tile tall (two of the former 64 rows). With at least 16 rows a thread (the count
        // rounded down), a DeNoiseUHD preview's 1,500 rows took 11 slices of 136 rows, each cut
        // into three tiles of 45 rows, whose candidates at the tiles' top and bottom are weighed
        // twice: 12 slices of 125 rows (two tiles each) took 1.75 CPU s against 1.80-1.81
        // (8 threads), 12 MP 6.92-6.96 against 7.15-7.16 s.
        const int slices = std::max(1, (height + 16 * threads - 1) / (16 * threads));
        runChromaSlices(blend ? MP_calcDeNoiseHDRowsBlend : MP_calcDeNoiseHDRows, job, args, tasks, slices,
                        radii.level);
    }
    else
    {
        MP_MT_BandFunc callback =
            job.K == 1 ? (blend ? MP_calcDeNoiseLumHDColumnsBlendK1 : MP_calcDeNoiseLumHDColumnsK1)
                       : (blend ? MP_calcDeNoiseLumHDColumnsBlendK2 : MP_calcDeNoiseLumHDColumnsK2);
        int slices = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixels)) / (64.0 * threads)));
        if (kernel.quality == Quality::UHD || kernel.quality == Quality::U2HD)
            slices *= std::max(1, job.L / 8);
        runLuminanceSlices(callback, job, args, tasks, slices);
    }

    return MP_SUCCESS;
}

} // namespace

// ---- Public callbacks -----------------------------------------------------------------------

void MP_nlmWeighRows(const MP_NLMJob& job, const float* const* r, float* w, std::size_t stride, int rows,
                     int n)
{
    if (rows < 1 || rows > kNlmRowsAtOnce || n < 1 || n > kNlmMaxRow || (job.K != 1 && job.K != 2)) return;
    if (useAvx512())
        weighRowsOfJobAvx512(job, r, w, stride, rows, n);
    else if (useAvx2())
        weighRowsOfJobAvx2(job, r, w, stride, rows, n);
    else
        weighRowsOfJobPortable(job, r, w, stride, rows, n);
}

MP_NLMTables MP_takeNLMTables(MP_NLMJob& job, const MP_Params* params, bool chroma)
{
    MP_NLMTables tables;
    tables.weight = nlmWeightTable(job.h);
    tables.masking = nlmMaskingTable(params->p[chroma ? 2 : job.maskingRow]);
    if (!tables) return {};
    job.weightTable = tables.weight->entries;
    job.weightLimit = static_cast<float>(tables.weight->zeroFrom);
    job.weightScale = tables.weight->exponentScale;
    job.maskingTable = tables.masking->entries;
    return tables;
}

void MP_calcDeNoiseLumHDColumnsBlendK1(const MP_MT_BandArgs& args)
{
    filterTask<1, false, true>(args);
}

void MP_calcDeNoiseLumHDColumnsBlendK2(const MP_MT_BandArgs& args)
{
    filterTask<2, false, true>(args);
}

void MP_calcDeNoiseLumHDColumnsK1(const MP_MT_BandArgs& args)
{
    filterTask<1, false, false>(args);
}

void MP_calcDeNoiseLumHDColumnsK2(const MP_MT_BandArgs& args)
{
    filterTask<2, false, false>(args);
}

void MP_calcDeNoiseHDRowsBlend(const MP_MT_BandArgs& args)
{
    chromaRowsDeNoiseNLM<true>(args);
}

void MP_calcDeNoiseHDRows(const MP_MT_BandArgs& args)
{
    chromaRowsDeNoiseNLM<false>(args);
}

int MP_nlmColumnBlockCount(int width, int tasks)
{
    const std::int64_t t = std::max(tasks, 1);
    const std::int64_t span = t * MP_NLM_TILE_WIDTH;
    const std::int64_t perTask = std::max<std::int64_t>(1, (std::max(width, 0) + span - 1) / span);
    return static_cast<int>(perTask * t);
}

// The blocks start on whole strips of eight columns, so that only the image's last block can
// end in a part strip, which the filter adds pixel by pixel. Where the strips are fewer than the
// blocks, the blocks left over are empty.
void MP_nlmColumnBlock(int width, int blocks, int block, int* first, int* end)
{
    blocks = std::max(blocks, 1);
    width = std::max(width, 0);
    const std::int64_t strips = (static_cast<std::int64_t>(width) + kNlmLanes - 1) / kNlmLanes;
    const auto edge = [&](int b)
    { return static_cast<int>(std::min<std::int64_t>(width, b * strips / blocks * kNlmLanes)); };
    *first = edge(block);
    *end = edge(block + 1);
}

void MP_setNLMVectorLanes(int lanes)
{
    s_nlmVectorLanes = lanes;
}

void MP_setNLMLibraryExponential(bool on)
{
    s_nlmLibraryExponential = on;
}

void MP_setNLMFifthDegreeExponential(bool on)
{
    s_nlmFifthDegreeExponential = on;
}

void MP_setNLMCubicExponential(bool on)
{
    s_nlmCubicExponential = on;
}

std::size_t MP_nlmTaskStorageFloats(bool chroma, int K, int L)
{
    return layoutFor(chroma, K, L).total;
}

int MP_runNLMFilter(const MP_NLMRun& run, int width, int height, const uint16_t* source,
                    uint16_t* destination, MP_Params* params)
{
    return runNLM(run, width, height, source, destination, params);
}

void MP_initNLMJob(const MP_NLMRun& run, int width, int height, const uint16_t* source, uint16_t* destination,
                   const MP_Params* params, MP_NLMJob* job)
{
    initJob(run, width, height, source, destination, params, *job);
}

// ---- Drivers ------------------------------------------------------------------------------

int MP_calcPixelDeNoiseLumHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseLumHD, false, Quality::HD), width, height, source, destination,
                  params);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseLumUHD, false, Quality::UHD), width, height, source,
                  destination, params);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseLumU2HD, false, Quality::U2HD), width, height, source,
                  destination, params);
}

int MP_calcPixelDeNoiseLumIterHD(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                 int, MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseLumIterHD, false, Quality::Iter), width, height, source,
                  destination, params);
}

int MP_calcPixelDeNoiseHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseHD, true, Quality::HD), width, height, source, destination,
                  params);
}

int MP_calcPixelDeNoiseUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseUHD, true, Quality::UHD), width, height, source, destination,
                  params);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            MP_Params* params)
{
    return runNLM(nlmKernel(MP_Kernel::DeNoiseU2HD, true, Quality::U2HD), width, height, source, destination,
                  params);
}

#undef NLM_INLINE
#undef NLM_AVX2
#undef NLM_AVX512
#undef NLM_LAMBDA_INLINE
