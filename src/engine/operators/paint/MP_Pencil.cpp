// Pencil drawings: the mean of a power of the brightness differences over the kernel shape
// says how strongly a pixel lies on a line; the stroke is black (pencil) or the pixel's own
// colour (colour pencil) on white paper, mixed in by the intensity curve over the brightness.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <immintrin.h>

namespace
{
// Turns a 16-bit RGB image into a pencil drawing. runPencil builds a 16-bit luminance plane and
// three float tables (brightness differences, the intensity curve, the stroke hardness), stores
// pointers to them in an SPencilJob and hands the job to MP_artRunRows. For each pixel, strokeAt
// averages the difference table over the kernel rows around it into a stroke strength u and reads
// the curve weight v at the pixel's brightness. KPencil then mixes u and v with the pixel colour,
// either on 16-bit values or on float colours. The plane and all tables must be filled before the
// rows run.
struct SPencilJob : MP_MT_BandJob
{
    // Radius in rows around the centre; runPencil replaces the default through MP_artRadius before
    // any row runs.
    int kernelsize = 2;
    // Luminance plane of width x height values, filled by MP_artLumPlane16; strokeAt compares each
    // neighbour here with the centre value.
    const std::uint16_t* plane = nullptr;
    const float* diff = nullptr;     // (|d| / 65535)^(power + 0.001), at d + MP_ART_DIFF_CENTRE
    const float* curve = nullptr;    // the intensity curve over the brightness
    const float* hardness = nullptr; // (i / 65535)^strength
    const CFramePanoramaColumns* columns = nullptr;
};

// The stroke u (0 on flat ground, towards 1 on a hard edge) and the curve's weight v at (x, y).
struct SStroke
{
    float u, v;
};

// The footprint rows of row y: dy = first .. last, cut at the image's top and bottom.
struct SPencilRows
{
    int first, last;
};

SPencilRows pencilRows(const SPencilJob& job, int y)
{
    const int k = job.kernelsize;
    return {y - k < 0 ? -y : -k, y + k >= job.height - 1 ? job.height - 1 - y : k};
}

// The stroke of a pixel of brightness c from the sum S of its n difference powers.
SStroke strokeOf(const SPencilJob& job, float S, int n, int c)
{
    const float t = (S / static_cast<float>(n) - 0.4f) * 1.66666f;
    const float u = t < 0.0f ? 0.0f : job.hardness[MP_lutIndex(t)];
    return {u, job.curve[c]};
}

SStroke strokeAt(const SPencilJob& job, const MP_Params* params, int x, int y)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const int c = job.plane[at];
    const auto [first, last] = pencilRows(job, y);
    float S = 0.0f;
    int n = 0;
    for (int dy = first; dy <= last; ++dy)
    {
        const std::uint16_t* row = job.plane + std::int64_t(y + dy) * job.width;
        MP_artVisitColumns(x, job.width, MP_artHalfWidth(params, dy), 1, false, *job.columns,
                           [&](int column)
                           {
                               S += job.diff[MP_ART_DIFF_CENTRE + row[column] - c];
                               ++n;
                           });
    }
    return strokeOf(job, S, n, c);
}

// The sums of four pixels side by side from `at` (plane index) over footprint rows first .. last:
// each pixel reads its entries through a table pointer of its own, diff + centre - c, and adds
// them in the order strokeAt adds them (scalar additions: the same sums bit for bit).
void pencilQuadSums(const SPencilJob& job, const MP_Params* params, std::int64_t at, int first, int last,
                    float* sums)
{
    const float* power = job.diff + MP_ART_DIFF_CENTRE;
    const float* t0 = power - job.plane[at + 0];
    const float* t1 = power - job.plane[at + 1];
    const float* t2 = power - job.plane[at + 2];
    const float* t3 = power - job.plane[at + 3];
    __m128 s0 = _mm_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
    for (int dy = first; dy <= last; ++dy)
    {
        const std::uint16_t* row = job.plane + at + std::int64_t(dy) * job.width;
        const int L = MP_artHalfWidth(params, dy);
        for (int dx = -L; dx <= L; ++dx)
        {
            const std::uint16_t* n = row + dx;
            // Scalar additions in vector registers, which the compiler leaves as they are.
            s0 = _mm_add_ss(s0, _mm_load_ss(t0 + n[0]));
            s1 = _mm_add_ss(s1, _mm_load_ss(t1 + n[1]));
            s2 = _mm_add_ss(s2, _mm_load_ss(t2 + n[2]));
            s3 = _mm_add_ss(s3, _mm_load_ss(t3 + n[3]));
        }
    }
    sums[0] = _mm_cvtss_f32(s0), sums[1] = _mm_cvtss_f32(s1), sums[2] = _mm_cvtss_f32(s2),
    sums[3] = _mm_cvtss_f32(s3);
}

// Sixteen pixels side by side in the lanes of AVX-512 registers: lane i reads its entries from
// the same table with the index n - c of its own centre c (one gather a footprint column) and adds
// them in the order strokeAt adds them, so the sums are strokeAt's bit for bit.
#define MP_PENCIL_WIDE __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2")))
// The compiler's AVX-512 headers start some results from an undefined register on purpose,
// which its uninitialised-value warnings take for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
constexpr int kPencilWideLanes = 16;

// Sixteen consecutive luminances from p as 32-bit integers.
MP_PENCIL_WIDE inline __m512i load16(const std::uint16_t* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

MP_PENCIL_WIDE void pencilSums16(const SPencilJob& job, const MP_Params* params, std::int64_t at, int first,
                                 int last, float* sums)
{
    const float* power = job.diff + MP_ART_DIFF_CENTRE;
    const __m512i centre = load16(job.plane + at);
    __m512 s = _mm512_setzero_ps();
    for (int dy = first; dy <= last; ++dy)
    {
        const std::uint16_t* row = job.plane + at + std::int64_t(dy) * job.width;
        const int L = MP_artHalfWidth(params, dy);
        for (int dx = -L; dx <= L; ++dx)
            s = _mm512_add_ps(s, _mm512_i32gather_ps(_mm512_sub_epi32(load16(row + dx), centre), power, 4));
    }
    _mm512_storeu_ps(sums, s);
}

#pragma GCC diagnostic pop

// The sums of a run of `lanes` pixels x0 .. x0 + lanes - 1 of row y (eight four at a time, or
// sixteen in AVX-512 lanes), each the sum strokeAt gives it. Only where every footprint lies inside
// the columns (there the plain and the panorama walk visit the same columns); false, with no sums,
// elsewhere. n is the count every pixel of the run divides by.
bool pencilRun(const SPencilJob& job, const MP_Params* params, int x0, int y, int lanes, float* sums, int& n)
{
    const auto [first, last] = pencilRows(job, y);
    int widest = 0, count = 0;
    for (int dy = first; dy <= last; ++dy)
    {
        const int L = MP_artHalfWidth(params, dy);
        widest = std::max(widest, L);
        count += 2 * L + 1;
    }
    if (x0 - widest < 0 || x0 + lanes - 1 + widest > job.width - 1) return false;
    const std::int64_t at = std::int64_t(y) * job.width + x0;
    if (lanes == kPencilWideLanes)
        pencilSums16(job, params, at, first, last, sums);
    else
    {
        pencilQuadSums(job, params, at, first, last, sums);
        pencilQuadSums(job, params, at + 4, first, last, sums + 4);
    }
    n = count;
    return true;
}

// The stroke of (x, y) from the band's run of it, made when the run's first pixel asks; a run
// that reaches past the columns takes strokeAt pixel by pixel.
struct SPencilRun
{
    int lanes = MP_FRAME_LANES; // sixteen where the processor has AVX-512
    int x0 = -1;
    int y = -1;
    bool inside = false;
    int count = 0;
    float sums[kPencilWideLanes] = {};
    SPencilRun()
    {
        if (MP_cpuHasAvx512()) lanes = kPencilWideLanes;
    }
};

SStroke runStroke(const SPencilJob& job, const MP_Params* params, int x, int y, SPencilRun& run)
{
    const int first = x - x % run.lanes;
    if (first != run.x0 || y != run.y)
    {
        run.x0 = first;
        run.y = y;
        run.inside =
            first + run.lanes <= job.width && pencilRun(job, params, first, y, run.lanes, run.sums, run.count);
    }
    if (!run.inside) return strokeAt(job, params, x, y);
    return strokeOf(job, run.sums[x - first], run.count, job.plane[std::int64_t(y) * job.width + x]);
}

template <bool Colour> struct KPencil
{
    using Controls = std::conditional_t<Colour, MP_Controls::ColorPencilPaint, MP_Controls::PencilPaint>;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 mix(SStroke s, MP_float3 c0)
    {
        if constexpr (Colour)
            return {s.v * ((1.0f - s.u) + s.u * c0.r) + c0.r * (1.0f - s.v),
                    s.v * ((1.0f - s.u) + s.u * c0.g) + c0.g * (1.0f - s.v),
                    s.v * ((1.0f - s.u) + s.u * c0.b) + c0.b * (1.0f - s.v)};
        else
        {
            const float paper = (1.0f - s.u) * s.v;
            return {paper + c0.r * (1.0f - s.v), paper + c0.g * (1.0f - s.v), paper + c0.b * (1.0f - s.v)};
        }
    }
    static void plain(const SPencilJob& job, SStroke s, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        if constexpr (Colour)
            MP_FrameWritePixel(out, mix(s, {MP_artSample(c[0]), MP_artSample(c[1]), MP_artSample(c[2])}));
        else
            for (int k = 0; k < 3; ++k)
            {
                const float v = (1.0f - s.v) * static_cast<float>(c[k]) + (1.0f - s.u) * 65535.0f * s.v;
                out[k] = v >= 65535.0f ? 65535 : (v > 0.0f ? static_cast<std::uint16_t>(v) : 0);
            }
    }
};

template <bool Colour> void pencilRowsPlain(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SPencilJob*>(args.job);
    SPencilRun run;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            KPencil<Colour>::plain(job, runStroke(job, args.params, x, y, run), x, y,
                                   job.destination + MP_artAt(job, x, y));
}

template <bool Colour> void pencilRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SPencilJob*>(args.job);
    SPencilRun run;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel(job, args.params, KPencil<Colour>::geometryRow, x, y,
                               [&](MP_float3 c0)
                               { return KPencil<Colour>::mix(runStroke(job, args.params, x, y, run), c0); });
}

template <bool Colour> int runPencil(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                     MP_Params* params)
{
    using K = KPencil<Colour>;
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const float power = 1.0f - (controls[K::Controls::lines] * 0.16f + 0.74f);
    const float strength = (1.0f - controls[K::Controls::hardness]) * 0.5f + 0.40f;

    auto* plane = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2));
    MP_WorkBuffer<float> tables(MP_ART_DIFF_SIZE + 2 * MP_CURVE_TABLE_SIZE);
    const CFramePanoramaColumns columns(params->panoramamode != 0, width, MP_MAX_KERNEL_HEIGHT);
    if (plane == nullptr || !tables || !columns.ok()) return MP_OUTOFMEMORY;

    SPencilJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, K::Controls::layer.row);
    MP_prepareGeometrySets(width, height, K::geometryRow, params);
    job.kernelsize = MP_artRadius(0.5f, 50.0f, params, 2);
    MP_artLumPlane16(source, plane, width, height, params);

    float* diff = tables.get();
    float* curve = diff + MP_ART_DIFF_SIZE;
    float* hardness = curve + MP_CURVE_TABLE_SIZE;
    MP_artFillDifferenceTable(diff, power + 0.001f);
    const float* r = controls.row(K::Controls::masking);
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            MP_calcCubicSplineTable(first, end, curve, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                    r[9], r[11]);
            for (int i = first; i < end; ++i)
                hardness[i] = std::pow(static_cast<float>(i) / 65535.0f, strength);
        });
    job.plane = plane;
    job.diff = diff;
    job.curve = curve;
    job.hardness = hardness;
    job.columns = &columns;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // Each pixel's stroke stands alone: rows claimed a few at a time keep every task busy (rows
    // near the picture's edges cost less than the others).
    MP_FrameRunClaimedRowPasses(MP_FrameBlendNeeded(job, params) ? &pencilRowsBlend<Colour>
                                                                 : &pencilRowsPlain<Colour>,
                                args, height, 1);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelPencilPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    return runPencil<false>(width, height, source, destination, params);
}

int MP_calcPixelColorPencilPaint(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, MP_Params* params)
{
    return runPencil<true>(width, height, source, destination, params);
}
