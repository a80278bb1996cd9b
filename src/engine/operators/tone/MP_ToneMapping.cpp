#include "engine/operators/tone/MP_ToneMapping.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kTMTable = 65536;
// Every kernel of the family has TMfattal's rows.
using CTMControls = MP_Controls::TMfattal;
static_assert(MP_rowsOf(CTMControls::all) == MP_rowsOf(MP_Controls::ToneMappingControls::all));
constexpr int kTMGeometryRow = CTMControls::geometry.row;
constexpr float kTMDamping = 0.7f;
// How the footprint sums are gathered (MP_setToneMappingLanes).
ETMLanes s_tmLanes = ETMLanes::Vector;

// Tables every run reads the same: range weights 65535 / (i + 65.535), which is
// 1 / (i / 65535 + 0.001) taken with one division, and square roots sqrt(i / 65535), built
// once on first use and only read afterwards.
struct STMSharedTables
{
    float rangeWeight[kTMTable];
    float sqrtOf[kTMTable];
    STMSharedTables()
    {
        for (int i = 0; i < kTMTable; ++i)
        {
            rangeWeight[i] = 65535.0f / (float(i) + 65.535f);
            sqrtOf[i] = std::sqrt(float(i) / 65535.0f);
        }
    }
};

const STMSharedTables& tmSharedTables()
{
    // A function-local static, so C++11 guarantees one thread-safe construction of the two 256 KiB
    // arrays on first call.
    static const STMSharedTables tables;
    return tables;
}

// The kernel selector; IterStep is reached only through MP_calcTMiterStep.
enum class ETM
{
    Meandiff,
    Meanlog,
    Meanlin,
    Meanexp,
    Fattal,
    Intense,
    Gradlum,
    Constgradlum,
    Sigmoid,
    Lummeangrad,
    IterStep,
};

// Kernels whose general callbacks take the centre luminance from the source pixel.
constexpr bool tmCentreFromSource(ETM k)
{
    // On the general footprint path, tmPixel recomputes the centre luminance of these kernels from
    // the source colour instead of reading the luminance plane.
    return k == ETM::Fattal || k == ETM::IterStep;
}
// Kernels whose radial weights have the scale 65535 / (2 r²) (the others 1 / r²).
constexpr bool tmGaussianSpace(ETM k)
{
    return k == ETM::Meanlog || k == ETM::Meanlin || k == ETM::Meanexp;
}

struct STMJob : MP_MT_BandJob
{
    ETM kind = ETM::Fattal;
    int radius = 1;
    int step = 1;
    bool panorama = false;
    bool edgeProtect = false;
    bool guided = false; // the option flags ask for the guide image
    float strength = 0.0f;
    float lightCompression = 0.0f;
    float macroDetail = 0.0f; // kept for the record: no CPU callback reads them
    float microDetail = 0.0f;
    float centreWeight = 0.0f; // radius-1 block: the whole weight of the centre
    float sideRadial = 0.0f;   // and the spatial factors of side and corner neighbours
    float cornerRadial = 0.0f;
    // The widest row of the footprint: pixels at least this far from both side edges see
    // every column of it, so neighbouring pixels can share one walk over the offsets.
    int reachX = MP_MAX_KERNEL_HEIGHT;
    std::uint16_t* out = nullptr; // where the rows go
    // The run's tables: the shared range weights and square roots, and its own "Maskierung"
    // spline of row 5, gain table of the kernel (TMmeanlog, TMlummeangrad and the iterator
    // step), tone compression (MP_fillToneCompressionLUT) and edge protection.
    const float* rangeWeight = nullptr;
    const float* sqrtOf = nullptr;
    // The luminance plane as floats and TMmeandiff's colour planes (red, green, blue, each
    // width x height), for the float walk of the iterator step and TMmeandiff (null where the
    // run takes none).
    const float* lumFloat = nullptr;
    const float* rgbFloat = nullptr;
    float* masking = nullptr;
    float* gain = nullptr;
    float* toneCompression = nullptr;
    float* edgeProtection = nullptr;
};

// A table index trunc(v) taken modulo the table, as the chain reads its tables; values
// beyond the int range keep to the last entry.
int tmWrapIndex(float v)
{
    // The negated comparison also sends NaN to 0, along with negatives and zero.
    if (!(v > 0.0f)) return 0;
    // 2147483520 is the largest float below 2^31, so the int cast below cannot overflow. Example:
    // 70000.7 becomes 70000 & 65535 = 4464.
    if (v >= 2147483520.0f) return kTMTable - 1;
    return static_cast<int>(v) & (kTMTable - 1);
}

// tmPixel divides these by w, and by 65535, to get the unit-range mean, spread and gradient.
struct STMSums
{
    float w = 0.0f; // weights
    float s = 0.0f; // weighted luminance
    float d = 0.0f; // weighted absolute difference
    float g = 0.0f; // weighted signed difference, centre minus neighbour
    float t = 0.0f; // TMmeanlin's signed detail term
    float rgb[3] = {0.0f, 0.0f, 0.0f};
};

// The iterator step weighs a neighbour at a difference delta by 65535 r / (delta + 65.535), r
// its radial weight: 1 / (delta / 65535 + 0.001) x r taken with one division and no table
// read (the other kernels read the shared table).
inline float tmIterWeight(int delta, float spatial)
{
    return (65535.0f * spatial) / (float(delta) + 65.535f);
}

template <ETM K>
inline void tmAdd(const STMJob& job, STMSums& sums, int l16, int n, float spatial, const std::uint16_t* pixel)
{
    const int diff = l16 - n;
    const int delta = diff < 0 ? -diff : diff;
    const float w = K == ETM::IterStep ? tmIterWeight(delta, spatial) : job.rangeWeight[delta] * spatial;
    sums.w += w;
    sums.s += float(n) * w;
    sums.d += float(delta) * w;
    if constexpr (K == ETM::Sigmoid || K == ETM::Lummeangrad) sums.g += float(diff) * w;
    if constexpr (K == ETM::Meanlin) sums.t += (n > l16 ? -job.sqrtOf[delta] : job.sqrtOf[delta]) * w;
    if constexpr (K == ETM::Meandiff)
    {
        sums.rgb[0] += float(pixel[0]) * w;
        sums.rgb[1] += float(pixel[1]) * w;
        sums.rgb[2] += float(pixel[2]) * w;
    }
}

// The stepped superquadric footprint of the general callbacks.
template <ETM K> STMSums tmGatherFootprint(const STMJob& job, const MP_Params* params, int x, int y, int l16)
{
    STMSums sums;
    // Meandiff's colour sums start at 0.01 rather than 0.
    if constexpr (K == ETM::Meandiff) sums.rgb[0] = sums.rgb[1] = sums.rgb[2] = 0.01f;
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, job.radius, job.step, job.panorama, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   // The 64-bit product keeps row × width from overflowing int on
                                   // large images.
                                   const std::int64_t at = std::int64_t(row) * job.width + column;
                                   tmAdd<K>(job, sums, l16, job.lumPlane[at], job.radial->at(dx, dy),
                                            job.source + at * 3);
                               });
    return sums;
}

// The footprint sums of kTMLanes neighbouring pixels x .. x + kTMLanes - 1 of row y at once,
// each lane adding its neighbours in the order of tmGatherFootprint, so every lane's sums are
// those of the pixel alone (without panorama mode). Cut: some lane's footprint reaches past a
// side edge; its neighbours there are read at the edge and weighed 0, which leaves its sums
// as they are.
constexpr int kTMLanes = 8;

// The rows dy = first, first + step .. last of the footprint of row y the scalar walk visits.
struct STMLaneRows
{
    int first;
    int last;
};

STMLaneRows tmLaneRows(const STMJob& job, int y)
{
    int first = -job.radius;
    while (y + first < 0)
        first += job.step;
    return {first, y + job.radius >= job.height - 1 ? job.height - 1 - y : job.radius};
}

// Row y + dy of the footprint seen from x: its half width and where its luminance and pixels
// start at column x.
struct STMLaneRow
{
    int reach;
    const std::uint16_t* lum;
    const std::uint16_t* pixels;
};

STMLaneRow tmLaneRow(const STMJob& job, const MP_Params* params, int x, int y, int dy)
{
    const std::int64_t at = std::int64_t(y + dy) * job.width + x;
    return {std::clamp(int(params->lx[MP_MAX_KERNEL_HEIGHT + dy]), 0, MP_MAX_KERNEL_HEIGHT),
            job.lumPlane + at, job.source + at * 3};
}

// The offsets dx = first, first + step .. of a footprint row of half width reach at which some
// lane x .. x + kTMLanes - 1 lies inside the columns: at the others every lane would add a
// weight of 0, which leaves its sums as they are.
struct STMLaneColumns
{
    int first;
    int last;
};

STMLaneColumns tmLaneColumns(const STMJob& job, int x, int reach)
{
    int first = -reach;
    const int lowest = -(x + kTMLanes - 1); // lane kTMLanes - 1 at column 0
    if (first < lowest) first += (lowest - first + job.step - 1) / job.step * job.step;
    return {first, std::min(reach, job.width - 1 - x)};
}

// Lane sums by field (w, s, d, g, t, then r, g, b) into the sums of each lane.
void tmLaneSums(const float (&lanes)[8][kTMLanes], STMSums* out)
{
    for (int i = 0; i < kTMLanes; ++i)
    {
        out[i].w = lanes[0][i];
        out[i].s = lanes[1][i];
        out[i].d = lanes[2][i];
        out[i].g = lanes[3][i];
        out[i].t = lanes[4][i];
        for (int c = 0; c < 3; ++c)
            out[i].rgb[c] = lanes[5 + c][i];
    }
}

template <ETM K, bool Cut>
void tmGatherLanes(const STMJob& job, const MP_Params* params, int x, int y, const int* l16, STMSums* out)
{
    float sums[8][kTMLanes] = {};
    auto& w = sums[0];
    auto& s = sums[1];
    auto& d = sums[2];
    auto& g = sums[3];
    auto& t = sums[4];
    if constexpr (K == ETM::Meandiff)
        for (int c = 5; c < 8; ++c)
            std::fill(sums[c], sums[c] + kTMLanes, 0.01f);
    const int width = job.width;
    const int step = job.step;
    const STMLaneRows rows = tmLaneRows(job, y);
    for (int dy = rows.first; dy <= rows.last; dy += step)
    {
        const STMLaneRow row = tmLaneRow(job, params, x, y, dy);
        const std::uint16_t* lumRow = row.lum;
        const std::uint16_t* pixelRow = row.pixels;
        const STMLaneColumns columns = tmLaneColumns(job, x, row.reach);
        for (int dx = columns.first; dx <= columns.last; dx += step)
        {
            const float spatial = job.radial->at(dx, dy);
            for (int i = 0; i < kTMLanes; ++i)
            {
                int column = dx + i;
                bool inside = true;
                if constexpr (Cut)
                {
                    inside = x + column >= 0 && x + column < width;
                    column = std::clamp(x + column, 0, width - 1) - x;
                }
                const int n = lumRow[column];
                const int diff = l16[i] - n;
                const int delta = diff < 0 ? -diff : diff;
                const float wi = !inside                 ? 0.0f
                                 : K == ETM::IterStep ? tmIterWeight(delta, spatial)
                                                      : job.rangeWeight[delta] * spatial;
                w[i] += wi;
                s[i] += float(n) * wi;
                d[i] += float(delta) * wi;
                if constexpr (K == ETM::Sigmoid || K == ETM::Lummeangrad) g[i] += float(diff) * wi;
                if constexpr (K == ETM::Meanlin)
                    t[i] += (n > l16[i] ? -job.sqrtOf[delta] : job.sqrtOf[delta]) * wi;
                if constexpr (K == ETM::Meandiff)
                {
                    const std::uint16_t* pixel = pixelRow + std::int64_t(column) * 3;
                    for (int c = 0; c < 3; ++c)
                        sums[5 + c][i] += float(pixel[c]) * wi;
                }
            }
        }
    }
    tmLaneSums(sums, out);
}

// The shared range weights 65535 / (d + 65.535) of eight differences, computed as the table
// computes them (one correctly rounded division gives the entries bit for bit): on these
// processors a division costs less than eight reads of the table, and the division is what
// the walk waits for. Meanlin's square roots sqrt(d / 65535) are taken as its table takes them
// (a correctly rounded root of the same quotient).
__attribute__((target("avx2"))) inline __m256 tmRangeWeight8(__m256i delta)
{
    return _mm256_div_ps(_mm256_set1_ps(65535.0f),
                         _mm256_add_ps(_mm256_cvtepi32_ps(delta), _mm256_set1_ps(65.535f)));
}

// tmGatherLanes with AVX2, lane for lane the same operations in the same order (no fused
// multiply-add), so the same sums bit for bit; offsets that take some lane past a side edge
// read it at the edge and weigh it 0. Only where MP_cpuHasAvx2(). Without Spread the sums of
// absolute differences are left at 0, for a run that reads no spread.
template <ETM K, bool Spread>
__attribute__((target("avx2"))) void tmGatherLanesAvx2(const STMJob& job, const MP_Params* params, int x,
                                                       int y, const int* l16, STMSums* out)
{
    const __m256 zero = _mm256_setzero_ps();
    __m256 w = zero, s = zero, d = zero, g = zero, t = zero;
    __m256 rgb[3] = {zero, zero, zero};
    if constexpr (K == ETM::Meandiff)
        for (auto& channel : rgb)
            channel = _mm256_set1_ps(0.01f);
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l16));
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const int width = job.width;
    const int step = job.step;
    const STMLaneRows rows = tmLaneRows(job, y);
    for (int dy = rows.first; dy <= rows.last; dy += step)
    {
        const STMLaneRow row = tmLaneRow(job, params, x, y, dy);
        const std::uint16_t* lumRow = row.lum;
        const std::uint16_t* pixelRow = row.pixels;
        const STMLaneColumns columns = tmLaneColumns(job, x, row.reach);
        for (int dx = columns.first; dx <= columns.last; dx += step)
        {
            const __m256 spatial = _mm256_set1_ps(job.radial->at(dx, dy));
            const int first = x + dx;
            const bool whole = first >= 0 && first + kTMLanes <= width;
            alignas(32) int cutLum[kTMLanes], cutInside[kTMLanes];
            alignas(32) float cutRgb[3][kTMLanes];
            if (!whole)
                for (int i = 0; i < kTMLanes; ++i)
                {
                    const int column = std::clamp(first + i, 0, width - 1) - x;
                    cutInside[i] = first + i >= 0 && first + i < width ? -1 : 0;
                    cutLum[i] = lumRow[column];
                    if constexpr (K == ETM::Meandiff)
                        for (int c = 0; c < 3; ++c)
                            cutRgb[c][i] = float(pixelRow[std::int64_t(column) * 3 + c]);
                }
            const __m256i n = whole ? MP_widenInt8(MP_load8(lumRow + dx))
                                    : _mm256_load_si256(reinterpret_cast<const __m256i*>(cutLum));
            const __m256i diff = _mm256_sub_epi32(centre, n);
            const __m256i delta = _mm256_abs_epi32(diff);
            __m256 wi = _mm256_mul_ps(tmRangeWeight8(delta), spatial);
            if (!whole) wi = _mm256_and_ps(wi, _mm256_load_ps(reinterpret_cast<const float*>(cutInside)));
            w = _mm256_add_ps(w, wi);
            s = _mm256_add_ps(s, _mm256_mul_ps(_mm256_cvtepi32_ps(n), wi));
            if constexpr (Spread) d = _mm256_add_ps(d, _mm256_mul_ps(_mm256_cvtepi32_ps(delta), wi));
            if constexpr (K == ETM::Sigmoid || K == ETM::Lummeangrad)
                g = _mm256_add_ps(g, _mm256_mul_ps(_mm256_cvtepi32_ps(diff), wi));
            if constexpr (K == ETM::Meanlin)
            {
                const __m256 root =
                    _mm256_sqrt_ps(_mm256_div_ps(_mm256_cvtepi32_ps(delta), _mm256_set1_ps(65535.0f)));
                const __m256 above = _mm256_castsi256_ps(_mm256_cmpgt_epi32(n, centre));
                const __m256 signedRoot = _mm256_xor_ps(root, _mm256_and_ps(above, sign));
                t = _mm256_add_ps(t, _mm256_mul_ps(signedRoot, wi));
            }
            if constexpr (K == ETM::Meandiff)
            {
                const MP_Rgb8 px = whole ? MP_splitRgb8(pixelRow + std::int64_t(dx) * 3)
                                         : MP_Rgb8{_mm256_load_ps(cutRgb[0]), _mm256_load_ps(cutRgb[1]),
                                                   _mm256_load_ps(cutRgb[2])};
                rgb[0] = _mm256_add_ps(rgb[0], _mm256_mul_ps(px.r, wi));
                rgb[1] = _mm256_add_ps(rgb[1], _mm256_mul_ps(px.g, wi));
                rgb[2] = _mm256_add_ps(rgb[2], _mm256_mul_ps(px.b, wi));
            }
        }
    }
    alignas(32) float lanes[8][kTMLanes];
    _mm256_store_ps(lanes[0], w);
    _mm256_store_ps(lanes[1], s);
    _mm256_store_ps(lanes[2], d);
    _mm256_store_ps(lanes[3], g);
    _mm256_store_ps(lanes[4], t);
    for (int c = 0; c < 3; ++c)
        _mm256_store_ps(lanes[5 + c], rgb[c]);
    tmLaneSums(lanes, out);
}

// The float walk's sums of one offset for eight lanes: the weight 1 / (d + 65.535) of each
// lane's difference d to its centre, taken as the processor's reciprocal estimate (within
// 1.5 x 2^-12 of the quotient), added into one set of accumulators, with the neighbours'
// colours px where the kernel reads them (weighed with fused multiply-adds); mask (all bits or
// none per lane) keeps a lane's weight or makes it 0.
struct STMFloatAccumulators
{
    __m256 w, s, d, r, g, b;
};

template <ETM K, bool Spread, bool Masked>
__attribute__((target("avx2,fma"), always_inline)) inline void
tmFloatAdd(STMFloatAccumulators& a, __m256 centre, __m256 n, const __m256* px, __m256 mask)
{
    const __m256 delta =
        _mm256_and_ps(_mm256_sub_ps(centre, n), _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
    __m256 wi = _mm256_rcp_ps(_mm256_add_ps(delta, _mm256_set1_ps(65.535f)));
    if constexpr (Masked) wi = _mm256_and_ps(wi, mask);
    a.w = _mm256_add_ps(a.w, wi);
    a.s = _mm256_fmadd_ps(n, wi, a.s);
    if constexpr (Spread) a.d = _mm256_fmadd_ps(delta, wi, a.d);
    if constexpr (K == ETM::Meandiff)
    {
        a.r = _mm256_fmadd_ps(px[0], wi, a.r);
        a.g = _mm256_fmadd_ps(px[1], wi, a.g);
        a.b = _mm256_fmadd_ps(px[2], wi, a.b);
    }
}

// The float planes of a walk from column x of one row: luminance and, for TMmeandiff, the
// red, green and blue planes.
struct STMFloatRow
{
    const float* lum;
    const float* rgb[3];
};

// tmFloatAdd at an offset whose lanes first .. first + 7 reach past a side edge of a row that
// starts at column x: those lanes read the edge and weigh 0.
template <ETM K, bool Spread>
__attribute__((target("avx2,fma"), always_inline)) inline void
tmFloatAddCut(STMFloatAccumulators& a, __m256 centre, const STMFloatRow& row, int first, int x, int width)
{
    alignas(32) float cut[4][kTMLanes];
    alignas(32) int cutInside[kTMLanes];
    for (int i = 0; i < kTMLanes; ++i)
    {
        const int column = std::clamp(first + i, 0, width - 1) - x;
        cut[0][i] = row.lum[column];
        if constexpr (K == ETM::Meandiff)
            for (int c = 0; c < 3; ++c)
                cut[1 + c][i] = row.rgb[c][column];
        cutInside[i] = first + i >= 0 && first + i < width ? -1 : 0;
    }
    const __m256 px[3] = {_mm256_load_ps(cut[1]), _mm256_load_ps(cut[2]), _mm256_load_ps(cut[3])};
    tmFloatAdd<K, Spread, true>(a, centre, _mm256_load_ps(cut[0]), px,
                                _mm256_load_ps(reinterpret_cast<const float*>(cutInside)));
}

// tmFloatAdd at an offset dx whose lanes all lie inside the row.
template <ETM K, bool Spread>
__attribute__((target("avx2,fma"), always_inline)) inline void
tmFloatAddWhole(STMFloatAccumulators& a, __m256 centre, const STMFloatRow& row, int dx)
{
    __m256 px[3];
    if constexpr (K == ETM::Meandiff)
        for (int c = 0; c < 3; ++c)
            px[c] = _mm256_loadu_ps(row.rgb[c] + dx);
    tmFloatAdd<K, Spread, false>(a, centre, _mm256_loadu_ps(row.lum + dx), px, _mm256_setzero_ps());
}

// The lanes of the iterator step and of TMmeandiff with AVX2, read from the run's float planes.
// Their radial weights are the exponential table exp(-i / 65535) at i = trunc((dx² + dy²) / r²):
// 1 inside the radius and exp(-1 / 65535) or exp(-2 / 65535) on the rims the footprint's odd
// widths add, all within 1e-4 of 1. So these lanes weigh by the range alone, and since the
// means and the spread are ratios of sums, without the common factor 65535 either (TMmeandiff's
// colour sums start from 0.01 / 65535 for it): each weight is the reciprocal estimate of
// d + 65.535. The offsets of a row that keep every lane inside the picture go Sets at a time
// into as many sets of accumulators, so that no sum waits on the one before; those that take
// some lane past a side edge read it at the edge and weigh it 0. The sums keep those of
// tmGatherLanes within the estimate's error (the iterator step's picture about 100 dB from
// theirs). Without Spread the sums of absolute differences are left at 0. Only where the
// processor has AVX2 and fused multiply-adds (tmFloatWalk).
template <ETM K, bool Spread>
__attribute__((target("avx2,fma"))) void tmGatherFloatLanesAvx2(const STMJob& job, const MP_Params* params,
                                                                int x, int y, const int* l16, STMSums* out)
{
    // TMmeandiff's six sums a set leave registers for two sets.
    constexpr int kSets = K == ETM::Meandiff ? 2 : 4;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 colourStart = _mm256_set1_ps(K == ETM::Meandiff ? 0.01f / 65535.0f : 0.0f);
    STMFloatAccumulators a[kSets];
    for (auto& set : a)
        set = {zero, zero, zero, zero, zero, zero};
    a[0].r = a[0].g = a[0].b = colourStart;
    const __m256 centre = _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(l16)));
    const int width = job.width;
    const std::int64_t pixels = std::int64_t(width) * job.height;
    const int step = job.step;
    // Offsets up to wholeLast keep all eight lanes left of the right edge.
    const int wholeLast = width - kTMLanes - x;
    const STMLaneRows rows = tmLaneRows(job, y);
    for (int dy = rows.first; dy <= rows.last; dy += step)
    {
        const int reach = tmLaneRow(job, params, x, y, dy).reach;
        const std::int64_t at = std::int64_t(y + dy) * width + x;
        STMFloatRow row{job.lumFloat + at, {nullptr, nullptr, nullptr}};
        if constexpr (K == ETM::Meandiff)
            for (int c = 0; c < 3; ++c)
                row.rgb[c] = job.rgbFloat + c * pixels + at;
        const STMLaneColumns columns = tmLaneColumns(job, x, reach);
        int dx = columns.first;
        for (; dx <= columns.last && x + dx < 0; dx += step)
            tmFloatAddCut<K, Spread>(a[0], centre, row, x + dx, x, width);
        const int last = std::min(columns.last, wholeLast);
        for (; dx + (kSets - 1) * step <= last; dx += kSets * step)
            for (int k = 0; k < kSets; ++k)
                tmFloatAddWhole<K, Spread>(a[k], centre, row, dx + k * step);
        for (; dx <= last; dx += step)
            tmFloatAddWhole<K, Spread>(a[0], centre, row, dx);
        for (; dx <= columns.last; dx += step)
            tmFloatAddCut<K, Spread>(a[0], centre, row, x + dx, x, width);
    }
    for (int k = 1; k < kSets; ++k)
    {
        a[0].w = _mm256_add_ps(a[0].w, a[k].w);
        a[0].s = _mm256_add_ps(a[0].s, a[k].s);
        a[0].d = _mm256_add_ps(a[0].d, a[k].d);
        a[0].r = _mm256_add_ps(a[0].r, a[k].r);
        a[0].g = _mm256_add_ps(a[0].g, a[k].g);
        a[0].b = _mm256_add_ps(a[0].b, a[k].b);
    }
    alignas(32) float lanes[8][kTMLanes] = {};
    _mm256_store_ps(lanes[0], a[0].w);
    _mm256_store_ps(lanes[1], a[0].s);
    _mm256_store_ps(lanes[2], a[0].d);
    _mm256_store_ps(lanes[5], a[0].r);
    _mm256_store_ps(lanes[6], a[0].g);
    _mm256_store_ps(lanes[7], a[0].b);
    tmLaneSums(lanes, out);
}

// The 3 x 3 block of the radius-1 callbacks: rows clamped, the side columns wrapped in
// panorama mode and clamped otherwise (a single column is its own neighbour).
template <ETM K> STMSums tmGatherBlock(const STMJob& job, int x, int y, int l16)
{
    STMSums sums;
    const int w = job.width;
    // At y = 0 the rows are {0, 0, 1}, so the pixel straight above the centre is the centre
    // itself, counted again as a side neighbour with difference 0.
    const int rows[3] = {std::max(y - 1, 0), y, std::min(y + 1, job.height - 1)};
    int left = x - 1, right = x + 1;
    // With width 5 and x = 0, left is 4 in panorama mode and 0 otherwise; with width 1, both left
    // and right are 0.
    if (left < 0) left = job.panorama ? w - 1 : 0;
    if (right >= w) right = job.panorama ? 0 : w - 1;
    const int columns[3] = {left, x, right};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            const std::int64_t at = std::int64_t(rows[j]) * w + columns[i];
            // The centre is not passed through tmAdd because centreWeight already includes the
            // range weight for difference 0; d, g and t get nothing from it.
            if (i == 1 && j == 1)
            {
                // The centre: a difference of 0 at its own weight.
                const float cw = job.centreWeight;
                sums.w += cw;
                sums.s += float(l16) * cw;
                if constexpr (K == ETM::Meandiff)
                    for (int c = 0; c < 3; ++c)
                        sums.rgb[c] += float(job.source[at * 3 + c]) * cw;
                continue;
            }
            // Pixels sharing a row or column with the centre use sideRadial, the diagonals use
            // cornerRadial; both are precomputed in tmRun.
            const float spatial = (i == 1 || j == 1) ? job.sideRadial : job.cornerRadial;
            tmAdd<K>(job, sums, l16, job.lumPlane[at], spatial, job.source + at * 3);
        }
    return sums;
}

float tmLength(MP_float3 b)
{
    // The +0.001 keeps the length nonzero for black, where it is about 0.0316, so the divisions by
    // it in tmGain stay finite.
    return std::sqrt(b.r * b.r + b.g * b.g + b.b * b.b + 0.001f);
}

MP_float3 tmScale(MP_float3 b, float g)
{
    return {b.r * g, b.g * g, b.b * g};
}

// Step b of the chain: the kernel's gain on the compressed colour b.
template <ETM K>
MP_float3 tmGain(const STMJob& job, const STMSums& sums, MP_float3 b, float lum, int l16, float mean,
                 float spread, float gradient)
{
    const float s = job.strength;
    if constexpr (K == ETM::Meandiff)
    {
        // The colour sums are normalised to a unit-range neighbourhood mean m; the centre-to-mean
        // luminance ratio scales it, and the rest is mixed with (1 - s) of b.
        const float k = (1.0f / sums.w) / 65535.0f;
        const MP_float3 m{k * sums.rgb[0], k * sums.rgb[1], k * sums.rgb[2]};
        const float v = 1.0f / std::sqrt(std::sqrt(m.r * m.g * m.b + 0.001f));
        const float t = s * (lum + 0.001f) / (mean + 0.001f);
        return {t * v * m.r + (1.0f - s) * b.r, t * v * m.g + (1.0f - s) * b.g,
                t * v * m.b + (1.0f - s) * b.b};
    }
    else if constexpr (K == ETM::Meanlog)
        return tmScale(b, job.gain[tmWrapIndex(sums.s / sums.w)]);
    else if constexpr (K == ETM::Meanlin)
    {
        // The mean is lowered by the average signed detail term and clamped to [0, 1] before it
        // divides the gain.
        const float m = std::clamp(mean - sums.t / sums.w, 0.0f, 1.0f);
        return tmScale(b, s * (lum + 1.0f) / (tmLength(b) * (m + 1.0f)) + (1.0f - s));
    }
    else if constexpr (K == ETM::Meanexp)
    {
        const float v = s * 0.999f;
        // A non-positive mean returns b unchanged, keeping the pow base finite. Example with lum =
        // mean = 0.5 and s = 0.5: v = 0.4995, and the gain is 1.49925^0.749, about 1.355.
        if (!(mean > 0.0f)) return b;
        return tmScale(b, std::pow((lum + v) * 0.75f / mean, 1.5f * v));
    }
    else if constexpr (K == ETM::Fattal)
    {
        // A zero mean gives v = 0, leaving the gain at 1 - s.
        const float v = mean > 0.0f ? std::pow(mean * (1.0f / s), spread + 0.05f) * (s / mean) : 0.0f;
        return tmScale(b, (1.0f - s) + s * v);
    }
    else if constexpr (K == ETM::Intense)
    {
        // Black gets q = 0 and exponent 1.5, so it stays 0; the exponent falls to 0.5 at lum = 1.
        const float q = lum > 0.0f ? (0.4f * s + 0.1f) / lum * 1.5f : 0.0f;
        const float e = 1.5f - lum;
        return {std::pow(b.r * q, e), std::pow(b.g * q, e), std::pow(b.b * q, e)};
    }
    else if constexpr (K == ETM::Gradlum)
    {
        const float t = 0.99f * s;
        // v grows with the neighbourhood mean and spread relative to the centre; it shares the
        // gain between a length-normalised term and a luminance-based term.
        const float v = mean * (1.0f / (lum + 0.01f)) * spread;
        return tmScale(b, v / tmLength(b) + (t * 0.75f / (lum + 0.01f) + (1.0f - t)) * (1.0f - v));
    }
    else if constexpr (K == ETM::Constgradlum)
    {
        // The fourth root of the spread mixes a constant term with a term based on the inverse
        // mean.
        const float q = std::sqrt(std::sqrt(spread));
        return tmScale(b, s * (q + (1.0f - q) * 0.75f / (mean + 0.01f)) + (1.0f - s));
    }
    else if constexpr (K == ETM::Sigmoid)
    {
        // The exponent compares 16 × the signed gradient against a term derived from the centre's
        // log table entry.
        const float x = 16.0f * gradient - (8.0f * g_afLog2LUT[l16] - 4.0f);
        return tmScale(b, lum * (std::exp(x) + 1.0f) * (s * (1.0f + 1.0f / tmLength(b)) * 0.5f) + (1.0f - s));
    }
    else if constexpr (K == ETM::Lummeangrad)
    {
        // The sign of the gradient decides whether the table's power of |gradient| is added to or
        // subtracted from the inverse mean.
        const float p = job.gain[tmWrapIndex(std::fabs(gradient) * 65535.0f)];
        const float m = gradient >= 0.0f ? 1.0f / (mean + 0.01f) + p : 1.0f / (mean + 0.01f) - p;
        return tmScale(b, s * m + (1.0f - s));
    }
    else
        return tmScale(b, job.gain[tmWrapIndex(mean * 65535.0f)]);
}

// A pixel's colour and the luminance its neighbours are weighed against.
struct STMCentre
{
    MP_float3 c;
    int l16 = 0;
    float lum = 0.0f;
};

template <ETM K, bool R1> STMCentre tmCentre(const STMJob& job, const MP_Params* params, int x, int y)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const std::uint16_t* px = job.source + at * 3;
    const MP_float3 c = MP_toneUnitPixel(px);
    int l16 = job.lumPlane[at];
    float lum = float(l16) * (1.0f / 65535.0f);
    if constexpr (tmCentreFromSource(K) && !R1)
    {
        if (job.guided)
        {
            const std::uint16_t* g = job.guide + at * 3;
            lum = c.r * float(g[0]) / 32767.0f + c.g * float(g[1]) / 32767.0f + c.b * float(g[2]) / 32767.0f;
        }
        else
            lum = c.r * params->lumr + c.g * params->lumg + c.b * params->lumb;
        l16 = MP_toneIndex(lum * 65535.0f);
    }
    return {c, l16, lum};
}

// The effect colour of pixel (x, y) from its centre and its neighbours' sums, before the final
// clamp: steps a to e of the chain.
template <ETM K, bool R1>
MP_float3 tmFinish(const STMJob& job, const MP_Params* params, int x, int y, const STMCentre& centre,
                   STMSums sums)
{
    const std::uint16_t* px = job.source + (std::int64_t(y) * job.width + x) * 3;
    const MP_float3 c = centre.c;
    const int l16 = centre.l16;
    const float lum = centre.lum;
    if (!(sums.w > 0.0f))
    {
        // No neighbour on the step grid (a tiny image with a long step): the pixel alone.
        sums = STMSums{};
        sums.w = 1.0f;
        sums.s = float(l16);
        for (int k = 0; k < 3; ++k)
            sums.rgb[k] = float(px[k]);
    }
    const float k = (1.0f / sums.w) / 65535.0f;
    const float mean = k * sums.s;
    const float spread = k * sums.d;
    const float gradient = k * sums.g;

    const MP_float3 b = MP_calcTMtonecompressionLUT(c, lum, job.lightCompression, job.toneCompression);
    MP_float3 e = tmGain<K>(job, sums, b, lum, l16, mean, spread, gradient);
    e = MP_calcTMdarkDampBrightness(b, e, params->lumr, params->lumg, params->lumb, kTMDamping, lum);
    if (job.edgeProtect)
    {
        const float a = job.edgeProtection[tmWrapIndex(spread * job.strength * 65535.0f)];
        e = {e.r * a + b.r * (1.0f - a), e.g * a + b.g * (1.0f - a), e.b * a + b.b * (1.0f - a)};
    }
    const int maskAt = (K == ETM::Gradlum && !R1) ? tmWrapIndex(lum * 65535.0f) : (l16 & (kTMTable - 1));
    const float m = job.masking[maskAt];
    return {e.r * m + c.r * (1.0f - m), e.g * m + c.g * (1.0f - m), e.b * m + c.b * (1.0f - m)};
}

// Eight samples (as floats) times the fast scale in double, rounded to float: what
// MP_FrameSampleToFloat<EFrameSamples::Fast> gives each.
__attribute__((target("avx2"), always_inline)) inline __m256 tmFastUnit8(__m256 v)
{
    const __m256d scale = _mm256_set1_pd(MP_SAMPLE_FAST_SCALE);
    const __m128 lo = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(v)), scale));
    const __m128 hi = _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(v, 1)), scale));
    return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1);
}

// tmCentre of the iterator step without a guide image for the eight pixels x .. x + 7 of row y
// with AVX2: each sample times the fast scale in double, the luminance by the block's weights
// and its index, in tmCentre's operations and order, so the centres are its own bit for bit.
// Only where MP_cpuHasAvx2().
__attribute__((target("avx2"))) void tmIterCentresAvx2(const STMJob& job, const MP_Params* params, int x,
                                                       int y, STMCentre* centres, int* l16)
{
    const MP_Rgb8 px = MP_splitRgb8(job.source + (std::int64_t(y) * job.width + x) * 3);
    const __m256 c[3] = {tmFastUnit8(px.r), tmFastUnit8(px.g), tmFastUnit8(px.b)};
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(params->lumr)),
                                                   _mm256_mul_ps(c[1], _mm256_set1_ps(params->lumg))),
                                     _mm256_mul_ps(c[2], _mm256_set1_ps(params->lumb)));
    // MP_toneIndex(lum x 65535): 0 below 0 (and for NaN), 65535 from 65535 on.
    const __m256 at = _mm256_mul_ps(lum, _mm256_set1_ps(65535.0f));
    const __m256i index =
        _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(at, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
    alignas(32) float lanes[4][kTMLanes];
    for (int ch = 0; ch < 3; ++ch)
        _mm256_store_ps(lanes[ch], c[ch]);
    _mm256_store_ps(lanes[3], lum);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(l16), index);
    for (int i = 0; i < kTMLanes; ++i)
        centres[i] = {{lanes[0][i], lanes[1][i], lanes[2][i]}, l16[i], lanes[3][i]};
}

// tmFinish of the iterator step for eight pixels of a row with AVX2, lane for lane the same
// operations in the same order (no fused multiply-add), then clamped and written as
// MP_FrameWritePixel writes them, so the pixels are tmFinish's bit for bit. It takes the runs
// without edge protection and the blocks in which no pixel lies high enough for the tone
// compression and every pixel has a neighbour; for the others it writes nothing and returns
// false. Only where MP_cpuHasAvx2().
__attribute__((target("avx2"))) bool tmFinishIterLanesAvx2(const STMJob& job, const MP_Params* params,
                                                           const STMCentre* centres, const STMSums* sums,
                                                           std::uint16_t* pixels)
{
    alignas(32) float lane[7][kTMLanes];
    alignas(32) int l16[kTMLanes];
    for (int i = 0; i < kTMLanes; ++i)
    {
        lane[0][i] = centres[i].c.r;
        lane[1][i] = centres[i].c.g;
        lane[2][i] = centres[i].c.b;
        lane[3][i] = centres[i].lum;
        lane[4][i] = sums[i].w;
        lane[5][i] = sums[i].s;
        l16[i] = centres[i].l16;
    }
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 c[3] = {_mm256_load_ps(lane[0]), _mm256_load_ps(lane[1]), _mm256_load_ps(lane[2])};
    const __m256 lum = _mm256_load_ps(lane[3]);
    const __m256 w = _mm256_load_ps(lane[4]);
    // The tone compression starts above 1 - v.
    const float v = job.lightCompression * 0.99f + 0.01f;
    const __m256 compressed = _mm256_cmp_ps(_mm256_sub_ps(lum, _mm256_set1_ps(1.0f - v)), zero, _CMP_GT_OQ);
    const __m256 lonely = _mm256_cmp_ps(w, zero, _CMP_NGT_UQ);
    if (_mm256_movemask_ps(_mm256_or_ps(compressed, lonely)) != 0) return false;

    const __m256 sampleMax = _mm256_set1_ps(65535.0f);
    const __m256 k = _mm256_div_ps(_mm256_div_ps(one, w), sampleMax);
    const __m256 mean = _mm256_mul_ps(k, _mm256_load_ps(lane[5]));
    // The gain table at tmWrapIndex(mean x 65535).
    const __m256 at = _mm256_mul_ps(mean, sampleMax);
    __m256i index =
        _mm256_and_si256(_mm256_cvttps_epi32(_mm256_max_ps(at, zero)), _mm256_set1_epi32(kTMTable - 1));
    index =
        _mm256_blendv_epi8(index, _mm256_set1_epi32(kTMTable - 1),
                           _mm256_castps_si256(_mm256_cmp_ps(at, _mm256_set1_ps(2147483520.0f), _CMP_GE_OQ)));
    const __m256 gain = _mm256_i32gather_ps(job.gain, index, 4);
    __m256 e[3];
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = _mm256_mul_ps(c[ch], gain);
    // MP_calcTMdarkDampBrightness(c, e, ..., kTMDamping, lum).
    __m256 y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(params->lumr), e[0]),
                                           _mm256_mul_ps(_mm256_set1_ps(params->lumg), e[1])),
                             _mm256_mul_ps(_mm256_set1_ps(params->lumb), e[2]));
    y = _mm256_min_ps(_mm256_max_ps(y, zero), one);
    const __m256 h = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(0.5f), lum), _mm256_set1_ps(2.0f));
    const __m256 cube = _mm256_mul_ps(_mm256_mul_ps(h, h), h);
    const __m256 d = _mm256_mul_ps(cube, cube);
    const __m256 g = _mm256_sub_ps(one, _mm256_mul_ps(y, _mm256_set1_ps(kTMDamping)));
    const __m256 kb = _mm256_add_ps(d, _mm256_mul_ps(_mm256_sub_ps(one, d), _mm256_sub_ps(one, g)));
    const __m256 ke = _mm256_mul_ps(_mm256_sub_ps(one, d), g);
    // The "Maskierung" at the centre's luminance, then the write's clamp.
    const __m256 m =
        _mm256_i32gather_ps(job.masking,
                            _mm256_and_si256(_mm256_load_si256(reinterpret_cast<const __m256i*>(l16)),
                                             _mm256_set1_epi32(kTMTable - 1)),
                            4);
    const __m256 keep = _mm256_sub_ps(one, m);
    alignas(32) std::int32_t out[3][kTMLanes];
    for (int ch = 0; ch < 3; ++ch)
    {
        const __m256 damped = _mm256_add_ps(_mm256_mul_ps(c[ch], kb), _mm256_mul_ps(e[ch], ke));
        const __m256 f = _mm256_add_ps(_mm256_mul_ps(damped, m), _mm256_mul_ps(c[ch], keep));
        const __m256 scaled = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(f, sampleMax), zero), sampleMax);
        _mm256_store_si256(reinterpret_cast<__m256i*>(out[ch]), _mm256_cvttps_epi32(scaled));
    }
    for (int i = 0; i < kTMLanes; ++i)
        for (int ch = 0; ch < 3; ++ch)
            pixels[i * 3 + ch] = static_cast<std::uint16_t>(out[ch][i]);
    return true;
}

// The effect colour of pixel (x, y), before the final clamp.
template <ETM K, bool R1> MP_float3 tmPixel(const STMJob& job, const MP_Params* params, int x, int y)
{
    const STMCentre centre = tmCentre<K, R1>(job, params, x, y);
    if constexpr (R1)
        return tmFinish<K, R1>(job, params, x, y, centre, tmGatherBlock<K>(job, x, y, centre.l16));
    else
        return tmFinish<K, R1>(job, params, x, y, centre,
                               tmGatherFootprint<K>(job, params, x, y, centre.l16));
}

template <ETM K, bool R1> void tmRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STMJob*>(args.job);
    const MP_Params* params = args.params;
    // Blocks of kTMLanes pixels share a walk; those starting from firstLane to lastLane
    // (inclusive) see their whole footprint.
    const bool lanes = !R1 && !job.panorama && s_tmLanes != ETMLanes::Off;
    const bool avx2 = s_tmLanes == ETMLanes::Vector && MP_cpuHasAvx2();
    // The float walk of the iterator step and TMmeandiff runs where the run made its planes.
    constexpr bool floatKind = K == ETM::IterStep || K == ETM::Meandiff;
    const bool floatPlanes = floatKind && avx2 && job.lumFloat != nullptr;
    const int firstLane = job.reachX;
    const int lastLane = job.width - job.reachX - kTMLanes;
    // The gains of the iterator step and TMmeandiff read no spread; their runs read it where
    // edges are protected.
    const bool spread = !floatKind || job.edgeProtect;
    for (int y = args.y0; y < args.y1; ++y)
    {
        std::uint16_t* row = job.out + std::int64_t(y) * job.width * 3;
        for (int x = 0; x < job.width;)
        {
            if (lanes && x + kTMLanes <= job.width)
            {
                STMCentre centres[kTMLanes];
                int l16[kTMLanes];
                if (K == ETM::IterStep && avx2 && !job.guided)
                    tmIterCentresAvx2(job, params, x, y, centres, l16);
                else
                    for (int i = 0; i < kTMLanes; ++i)
                    {
                        centres[i] = tmCentre<K, false>(job, params, x + i, y);
                        l16[i] = centres[i].l16;
                    }
                STMSums sums[kTMLanes];
                if (floatPlanes && !spread)
                    tmGatherFloatLanesAvx2<K, false>(job, params, x, y, l16, sums);
                else if (floatPlanes)
                    tmGatherFloatLanesAvx2<K, true>(job, params, x, y, l16, sums);
                else if (avx2 && !spread)
                    tmGatherLanesAvx2<K, false>(job, params, x, y, l16, sums);
                else if (avx2)
                    tmGatherLanesAvx2<K, true>(job, params, x, y, l16, sums);
                else if (x >= firstLane && x <= lastLane)
                    tmGatherLanes<K, false>(job, params, x, y, l16, sums);
                else
                    tmGatherLanes<K, true>(job, params, x, y, l16, sums);
                const bool finished =
                    K == ETM::IterStep && avx2 && !job.edgeProtect &&
                    tmFinishIterLanesAvx2(job, params, centres, sums, row + std::int64_t(x) * 3);
                if (!finished)
                    for (int i = 0; i < kTMLanes; ++i)
                        MP_FrameWritePixel(row + std::int64_t(x + i) * 3,
                                           tmFinish<K, false>(job, params, x + i, y, centres[i], sums[i]));
                x += kTMLanes;
                continue;
            }
            MP_FrameWritePixel(row + std::int64_t(x) * 3, tmPixel<K, R1>(job, params, x, y));
            ++x;
        }
    }
}

// Copies the job with its destination redirected to out, so MP_FrameBlendPixel writes there; the
// effect always uses the general footprint and ignores the colour passed to the lambda.
template <ETM K> void tmRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STMJob*>(args.job);
    MP_MT_BandJob out = job;
    out.destination = job.out;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<EFrameSamples::Fast>(out, args.params, kTMGeometryRow, x, y,
                                                    [&](MP_float3)
                                                    { return tmPixel<K, false>(job, args.params, x, y); });
}

// The blending, plain and radius-1 row callbacks of each kernel.
struct STMCallbacks
{
    MP_MT_BandFunc blend;
    MP_MT_BandFunc rows;
    MP_MT_BandFunc rowsR1;
};

template <ETM K> constexpr STMCallbacks tmCallbacks()
{
    return {&tmRowsBlend<K>, &tmRows<K, false>, &tmRows<K, true>};
}

// IterStep, like any value not listed, falls out of the switch and gets the IterStep callbacks.
STMCallbacks tmCallbacksOf(ETM k)
{
    switch (k)
    {
    case ETM::Meandiff:
        return tmCallbacks<ETM::Meandiff>();
    case ETM::Meanlog:
        return tmCallbacks<ETM::Meanlog>();
    case ETM::Meanlin:
        return tmCallbacks<ETM::Meanlin>();
    case ETM::Meanexp:
        return tmCallbacks<ETM::Meanexp>();
    case ETM::Fattal:
        return tmCallbacks<ETM::Fattal>();
    case ETM::Intense:
        return tmCallbacks<ETM::Intense>();
    case ETM::Gradlum:
        return tmCallbacks<ETM::Gradlum>();
    case ETM::Constgradlum:
        return tmCallbacks<ETM::Constgradlum>();
    case ETM::Sigmoid:
        return tmCallbacks<ETM::Sigmoid>();
    case ETM::Lummeangrad:
        return tmCallbacks<ETM::Lummeangrad>();
    case ETM::IterStep:
        break;
    }
    return tmCallbacks<ETM::IterStep>();
}

// The table pass: the masking spline of row 5, the kernel's own gain table, tone
// compression and edge protection, into the run's tables.
void tmTables(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STMJob*>(args.job);
    const auto controls = MP_controlsOf(args.params);
    const float* row = controls.row(CTMControls::masking);
    MP_calcCubicSplineTable(args.y0, args.y1, job.masking, row[0], row[2], row[4], row[6], row[8], row[10],
                            row[1], row[3], row[5], row[7], row[9], row[11]);
    MP_fillToneCompressionLUT(job.toneCompression, args.y0, args.y1, controls[CTMControls::lightCompression]);
    if (job.edgeProtection != nullptr)
        MP_fillEdgeProtectLUT(job.edgeProtection, args.y0, args.y1, args.params->tmedgeprotectexp,
                              args.params->tmedgeprotectmul);
    const float s = job.strength;
    float* gain = job.gain;
    if (job.kind == ETM::Meanlog)
    {
        const float p = s * 0.999f;
        const float g = std::pow(g_afLog2LUT[tmWrapIndex(p * 65535.0f)], p);
        for (int i = args.y0; i < args.y1; ++i)
            gain[i] = g / std::pow(g_afLog2LUT[i], p);
    }
    else if (job.kind == ETM::Lummeangrad)
    {
        MP_powDoubleEntries(gain, args.y0, args.y1, 1.0 - 0.5 * double(s));
    }
    else if (job.kind == ETM::IterStep)
    {
        for (int i = args.y0; i < args.y1; ++i)
        {
            if (i == 0)
            {
                gain[0] = 1.0f - s;
                continue;
            }
            const double x = double(i) / 65535.0;
            const float root = std::pow(static_cast<float>(x / double(s)), 1.0f / 16.0f);
            gain[i] = static_cast<float>(double(root) * double(s) * double(s) / x + (1.0 - double(s)));
        }
    }
}

// Whether a kernel reads a gain table of its own.
constexpr bool tmHasGainTable(ETM k)
{
    return k == ETM::Meanlog || k == ETM::Lummeangrad || k == ETM::IterStep;
}

// At p1 = 0, strength is 0.01 or 0.001 rather than zero, which keeps Fattal's 1 / s and IterStep's
// x / s finite. Example with p1 = 0.5: Meandiff 0.505, IterStep 0.5005, the rest 0.501.
float tmStrength(ETM k, float p1)
{
    switch (k)
    {
    case ETM::Meandiff:
        return 0.99f * p1 + 0.01f;
    case ETM::IterStep:
        return p1 * 0.999f + 0.001f;
    default:
        return p1 + 0.001f;
    }
}

// Whether a run takes the float walk (tmGatherFloatLanesAvx2): the iterator step and TMmeandiff
// beyond radius 1, without panorama mode, with the vector lanes on a processor with AVX2 and
// fused multiply-adds. One with AVX2 alone takes the other vector walk.
bool tmFloatWalk(ETM kind, int radius, const MP_Params* params)
{
    return (kind == ETM::IterStep || kind == ETM::Meandiff) && radius > 1 && params->panoramamode == 0 &&
           s_tmLanes == ETMLanes::Vector && MP_cpuHasAvx2() && MP_cpuHasFma();
}

// The driver flow shared by every kernel of the file. lumPlane and colourMap are the
// caller's work buffers of the iterator step (null for the drivers, which take their own).
int tmRun(ETM kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
          MP_Params* params, std::uint16_t* lumPlane, std::uint16_t* colourMap)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;

    const auto controls = MP_controlsOf(params);
    int radius = MP_FrameSliderRadius(controls[CTMControls::radius], params);
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params);
    radius = std::clamp(radius, 1, MP_MAX_TM_KERNELSIZE);
    MP_prepareGeometrySets(width, height, kTMGeometryRow, params);

    // The run's tables, one block: masking, tone compression, then edge protection and the
    // gain table where the run reads them.
    const bool edgeProtect = params->tmedgeprotectmul >= 0.001f;
    const int tableCount = 2 + (edgeProtect ? 1 : 0) + (tmHasGainTable(kind) ? 1 : 0);
    MP_WorkBuffer<float> tables(std::int64_t(tableCount) * kTMTable);
    if (!tables) return MP_OUTOFMEMORY;

    // Work buffers: where each kernel takes them.
    MP_WorkBuffer<std::uint16_t> ownLum, ownGuide;
    std::uint16_t* lum = lumPlane;
    std::uint16_t* guide = colourMap;
    std::uint16_t* out = destination;
    if (kind == ETM::IterStep)
    {
        if (lum == nullptr || guide == nullptr) return MP_OUTOFMEMORY;
    }
    else
    {
        const bool scratchLum = kind == ETM::Meanlog || kind == ETM::Meanlin || kind == ETM::Meanexp;
        if (scratchLum)
            lum = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 2));
        else if (ownLum.allocate(pixels))
            lum = ownLum.get();
        if (kind == ETM::Fattal)
            guide = lum != nullptr ? static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6))
                                   : nullptr;
        else if (ownGuide.allocate(pixels * 3))
            guide = ownGuide.get();
        if (kind == ETM::Meandiff && lum != nullptr && guide != nullptr)
            out = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6));
        if (lum == nullptr || guide == nullptr || out == nullptr) return MP_OUTOFMEMORY;
    }

    const float r2 = float(radius) * float(radius);
    const std::shared_ptr<const MP_RadialWeights> radial =
        MP_FrameRadialWeights(radius, tmGaussianSpace(kind) ? 65535.0f / (2.0f * r2) : 1.0f / r2, params);
    if (!radial) return MP_OUTOFMEMORY;

    const bool guided = MP_UI_GetOptionFlags() > 0;
    if (guided)
        MP_TMcalcGuide(controls[CTMControls::radius], source, guide, width, height,
                       params->panoramamode != 0);
    MP_MT_CalcGrey16Luminance(source, guided ? guide : nullptr, lum, width, height, params);
    // The float walk of the iterator step and TMmeandiff reads the luminance as floats, and
    // TMmeandiff's the source's colours as three float planes.
    MP_WorkBuffer<float> lumFloat, rgbFloat;
    if (tmFloatWalk(kind, radius, params))
    {
        if (!lumFloat.allocate(pixels)) return MP_OUTOFMEMORY;
        MP_FrameFloatPlane(lum, lumFloat.get(), width, height);
        if (kind == ETM::Meandiff)
        {
            if (!rgbFloat.allocate(pixels * 3)) return MP_OUTOFMEMORY;
            MP_FrameFloatChannelPlanes(source, rgbFloat.get(), width, height);
        }
    }

    STMJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kTMGeometryRow - 1);
    job.kind = kind;
    job.radius = radius;
    job.step = step;
    job.panorama = params->panoramamode != 0;
    job.guided = guided;
    job.strength = tmStrength(kind, controls[CTMControls::intensity]);
    job.lightCompression = controls[CTMControls::lightCompression];
    job.macroDetail = controls[CTMControls::macroDetail];
    job.microDetail = controls[CTMControls::microDetail];
    job.lumPlane = lum;
    job.guide = guide;
    job.out = out;
    job.radial = radial.get();
    const STMSharedTables& shared = tmSharedTables();
    job.rangeWeight = shared.rangeWeight;
    job.sqrtOf = shared.sqrtOf;
    job.lumFloat = lumFloat.get();
    job.rgbFloat = rgbFloat.get();
    float* nextTable = tables.get();
    auto takeTable = [&nextTable]
    {
        float* t = nextTable;
        nextTable += kTMTable;
        return t;
    };
    job.masking = takeTable();
    job.toneCompression = takeTable();
    job.edgeProtect = edgeProtect;
    if (edgeProtect) job.edgeProtection = takeTable();
    if (tmHasGainTable(kind)) job.gain = takeTable();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(tmTables, args);
    if (kind == ETM::IterStep)
    {
        job.centreWeight = 999.99994f;
        job.sideRadial = 0.999985f;
        job.cornerRadial = 0.999969f;
    }
    else
    {
        job.centreWeight = radial->at(0, 0) * job.rangeWeight[0];
        job.sideRadial = radial->at(0, -1);
        job.cornerRadial = radial->at(-1, -1);
    }

    job.reachX = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        job.reachX = std::max(
            job.reachX, std::clamp(int(params->lx[MP_MAX_KERNEL_HEIGHT + dy]), 0, MP_MAX_KERNEL_HEIGHT));

    const STMCallbacks callbacks = tmCallbacksOf(kind);
    const MP_MT_BandFunc fn = MP_FrameBlendNeeded(job, params)
                                  ? callbacks.blend
                                  : (radius == 1 ? callbacks.rowsR1 : callbacks.rows);
    MP_FrameRunRowPasses(fn, args, height, kind == ETM::IterStep ? 0 : 1);
    if (out != destination) std::memcpy(destination, out, std::size_t(pixels) * 6);
    return MP_SUCCESS;
}
} // namespace

void MP_setToneMappingLanes(ETMLanes lanes)
{
    s_tmLanes = lanes;
}

// Only luminances above 1 - v are compressed, with the ratio r reaching 1 at lum = 1. Example with
// lightCompression 0.5: v = 0.505 and lum 0.8 give r ≈ 0.604, so each channel becomes 60% table
// value and 40% original.
MP_float3 MP_calcTMtonecompressionLUT(MP_float3 c, float lum, float lightCompression, const float* table)
{
    const float v = lightCompression * 0.99f + 0.01f;
    const float t = lum - (1.0f - v);
    if (!(t > 0.0f)) return c;
    const float r = t / v;
    auto one = [&](float x) { return table[tmWrapIndex(x * 65535.0f)] * r + x * (1.0f - r); };
    return {one(c.r), one(c.g), one(c.b)};
}

// d = (1 - 2·lum)^6 is 1 at lum 0 or 1, returning base, and 0 at lum 0.5. Example with lum 0.5, y
// 0.5 and damping 0.7: g = 0.65, kb = 0.35, ke = 0.65.
MP_float3 MP_calcTMdarkDampBrightness(MP_float3 base, MP_float3 result, float lumr, float lumg, float lumb,
                                      float damping, float lum)
{
    const float y = std::clamp(lumr * result.r + lumg * result.g + lumb * result.b, 0.0f, 1.0f);
    const float h = (0.5f - lum) * 2.0f;
    const float cube = h * h * h;
    const float d = cube * cube;
    const float g = 1.0f - y * damping;
    const float kb = d + (1.0f - d) * (1.0f - g);
    const float ke = (1.0f - d) * g;
    return {base.r * kb + result.r * ke, base.g * kb + result.g * ke, base.b * kb + result.b * ke};
}

// Defines one public entry point per kernel; the two unnamed ints are ignored, and null work
// buffers make tmRun allocate its own.
#define NIVOREL_TM_DRIVER(Name, Kind)                                                                        \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int, int, MP_Params* params)                                                      \
    {                                                                                                        \
        return tmRun(ETM::Kind, width, height, source, destination, params, nullptr, nullptr);               \
    }

NIVOREL_TM_DRIVER(TMmeandiff, Meandiff)
NIVOREL_TM_DRIVER(TMmeanlog, Meanlog)
NIVOREL_TM_DRIVER(TMmeanlin, Meanlin)
NIVOREL_TM_DRIVER(TMmeanexp, Meanexp)
NIVOREL_TM_DRIVER(TMfattal, Fattal)
NIVOREL_TM_DRIVER(TMintense, Intense)
NIVOREL_TM_DRIVER(TMgradlum, Gradlum)
NIVOREL_TM_DRIVER(TMconstgradlum, Constgradlum)
NIVOREL_TM_DRIVER(TMsigmoid, Sigmoid)
NIVOREL_TM_DRIVER(TMlummeangrad, Lummeangrad)
#undef NIVOREL_TM_DRIVER

int MP_calcTMiterStep(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, MP_Params* params, std::uint16_t* luminancePlane, std::uint16_t* colourMap)
{
    // The caller's buffers receive the luminance plane and, when guided, the guide image.
    return tmRun(ETM::IterStep, width, height, source, destination, params, luminancePlane, colourMap);
}
