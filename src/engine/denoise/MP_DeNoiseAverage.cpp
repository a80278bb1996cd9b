/*
 * Mixes 16-bit RGB pixels with the mean of their 3 x 3 window, in two variants. The two drivers at
 * the end read the controls, fill a job record and start band callbacks, which read job.source and
 * write job.result. That result is a scratch image, copied to the destination after the bands,
 * because the windows need neighbours that are still unprocessed. The first variant also needs its
 * curve and masking tables complete before a band starts; the second takes its two weights
 * straight from the job. The first variant's arithmetic exists twice, as a scalar loop and an AVX2
 * run, and the two must change together.
 */
#include "engine/denoise/MP_DeNoiseAverage.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{

// The kernels' declared controls.
using CAverageControls = MP_Controls::DeNoiseAverage;
using CSubAverageControls = MP_Controls::SubDeNoiseAverage;
// The driver prepares the geometry sets of this row and the gate in averageRows reads them, so
// both must name the same row.
constexpr int kAverageGeometryRow = CAverageControls::geometry.row;
// The registry gives the sub-average no geometry row (the runner counts no sets for
// it), while the kernel reads its geometry sets from row 2.
constexpr int kSubGeometryRow = 2;

// The job travels as an untyped pointer and the cast checks nothing. Only args whose job is an
// MP_DeNoiseAverageJob may reach the callbacks here; the table pass in the first driver carries a
// different record and therefore has its own args.
const MP_DeNoiseAverageJob& jobOfDeNoiseAverage(const MP_MT_BandArgs& args)
{
    return *static_cast<const MP_DeNoiseAverageJob*>(args.job);
}

// Rows y0..y1 of args, columns [x0, x1).
template <bool Blend, bool Wrap> void averageRows(const MP_MT_BandArgs& args, int x0, int x1)
{
    const MP_DeNoiseAverageJob& job = jobOfDeNoiseAverage(args);
    const MP_Params* p = args.params;
    const MP_FixedLuminance lum(p, 16383.0f);
    const bool geometry = Blend && p->geometry_needed != 0;
    const std::uint16_t* src = job.source;
    // n holds the pixel indices of the window with the centre at n[4]; times 3 they become sample
    // offsets.
    auto pixel = [&](int x, int y, const std::ptrdiff_t(&n)[9])
    {
        const std::uint16_t* centre = src + n[4] * 3;
        std::uint16_t* out = job.result + n[4] * 3;
        const MP_float3 c0 = MP_unitPixel(centre);
        // The centre's luminance comes from the float weights, the neighbours' from lum.
        // averageRun8 makes the same split, so that a pixel does not depend on which of the two
        // computes it.
        const int lc = MP_lutIndex(p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b);
        const float g =
            MP_geometryGate(geometry, x, y, job.width, job.height, kAverageGeometryRow, p, centre, out);
        // Nothing below touches out for such a pixel; the gate has been given centre and out for
        // this case.
        if (g <= 0.0f) return;
        float curve = 0.0f;
        int sum[3] = {0, 0, 0};
        for (int i = 0; i < 9; ++i)
        {
            const std::uint16_t* px = src + n[i] * 3;
            sum[0] += px[0];
            sum[1] += px[1];
            sum[2] += px[2];
            // The centre is left out because its difference to itself says nothing about the
            // neighbourhood. The mask keeps the index within 0..65535.
            if (i != 4) curve += job.curve[std::abs(lc - lum.of(px)) & 0xFFFF];
        }
        // The eight curve values are divided by nine: W stays below 8/9.
        const float w = curve * 0.11111111f;
        const float meanShare = (1.0f - w) * 1.6954469e-6f; // 1 / (9 x 65535)
        // The sums include the centre, so its real share is w + (1 - w) / 9: with w = 0.1 that is
        // 0.1 + 0.1 = 0.2, and each neighbour gets 0.1. In a flat area the result equals the
        // centre, up to rounding.
        MP_float3 res = {w * c0.r + meanShare * static_cast<float>(sum[0]),
                         w * c0.g + meanShare * static_cast<float>(sum[1]),
                         w * c0.b + meanShare * static_cast<float>(sum[2])};
        res = MP_mixPixel(c0, res, job.masking[lc]);
        if constexpr (Blend) res = MP_finishBlendPixel(c0, res, job.layerType, job.opacity, g);
        MP_storeUnitPixel(out, res);
    };
    MP_forEachWindow3Columns<Wrap>(job.width, job.height, args.y0, args.y1, x0, x1, job.wrapColumns, pixel);
}

// The plain average of the eight pixels x0..x0 + 7 of row y, whose windows lie inside the
// picture, lane by lane the operations of averageRows (the tables read one entry a lane).
// lines[r][k] holds channel k (the luminance for k = 3) of row y - 1 + r, column by column.
__attribute__((target("avx2"))) void averageRun8(const MP_DeNoiseAverageJob& job, const MP_Params* p,
                                                 const std::int32_t* const (&lines)[3][4], int x0, int y)
{
    // The caller must have checked for AVX2 and must keep 1 <= x0 and x0 + 8 <= width - 1, since
    // the loads below reach from column x0 - 1 to x0 + 8.
    const __m256 unit = _mm256_set1_ps(MP_UNIT_16), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    __m256 c0[3];
    for (int c = 0; c < 3; ++c)
        c0[c] = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines[1][c] + x0))), unit);
    // Added in the order of the scalar code, red and green first, because float sums depend on
    // their order.
    const __m256 y0 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumr), c0[0]),
                                                  _mm256_mul_ps(_mm256_set1_ps(p->lumg), c0[1])),
                                    _mm256_mul_ps(_mm256_set1_ps(p->lumb), c0[2]));
    // Zero is the second operand of the maximum, which is the one returned when the first is not a
    // number, so such a lane gets index 0. The limits keep the table reads within 0..65535.
    const __m256i lc = _mm256_cvttps_epi32(
        _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(y0, _mm256_set1_ps(65535.0f)), zero), _mm256_set1_ps(65535.0f)));
    __m256 curve = zero;
    __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    for (int i = 0; i < 9; ++i)
    {
        // i runs through the window row by row: i = 5 gives r = 1 and x = x0 + 1, the right
        // neighbour. One load fetches that neighbour for all eight pixels.
        const int r = i / 3, x = x0 + i % 3 - 1;
        for (int c = 0; c < 3; ++c)
            sum[c] = _mm256_add_epi32(sum[c], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines[r][c] + x)));
        if (i == 4) continue;
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines[r][3] + x));
        const __m256i d = _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(lc, l)), _mm256_set1_epi32(0xFFFF));
        curve = _mm256_add_ps(curve, MP_lookup8(job.curve, d));
    }
    const __m256 w = _mm256_mul_ps(curve, _mm256_set1_ps(0.11111111f));
    const __m256 meanShare = _mm256_mul_ps(_mm256_sub_ps(one, w), _mm256_set1_ps(1.6954469e-6f));
    const __m256 a = MP_lookup8(job.masking, lc);
    const __m256 b = _mm256_sub_ps(one, a);
    __m256i out[3];
    for (int c = 0; c < 3; ++c)
    {
        const __m256 res =
            _mm256_add_ps(_mm256_mul_ps(w, c0[c]), _mm256_mul_ps(meanShare, _mm256_cvtepi32_ps(sum[c])));
        // The masking value is the share of the averaged pixel: 0 keeps the centre, 0.25 moves it
        // a quarter of the way.
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(b, c0[c]), _mm256_mul_ps(a, res));
        // MP_sample16 of the sample: 0 below or not a number, 65535 at most, else truncated.
        const __m256 v = _mm256_max_ps(_mm256_mul_ps(mixed, _mm256_set1_ps(65535.0f)), zero);
        out[c] = _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(65535.0f)));
    }
    MP_storeRgb8(job.result + (std::int64_t(y) * job.width + x0) * 3, out);
}

// The plain average without wrap: the pixels whose windows lie inside the picture eight at a
// time with AVX2, the others one by one. The band keeps the channels and luminances of three
// rows, each row read once.
void averageRowsPlain(const MP_MT_BandArgs& args)
{
    const MP_DeNoiseAverageJob& job = jobOfDeNoiseAverage(args);
    const int w = job.width, h = job.height;
    // Ten columns are the least that hold one run of eight between the two edge columns, and with
    // fewer than three rows no window lies inside the picture.
    if (!MP_cpuHasAvx2() || w < 10 || h < 3)
    {
        averageRows<false, false>(args, 0, w);
        return;
    }
    const MP_FixedLuminance lum(args.params, 16383.0f);
    std::vector<std::int32_t> cache(std::size_t(12) * std::size_t(w));
    // Row y lives in place y % 3, so three neighbouring rows never collide. For y = 5 the rows 4,
    // 5 and 6 fill places 1, 2 and 0; for y = 6 only row 7 is read, over row 4, which is no longer
    // needed. The cache belongs to this call, so bands share nothing.
    int held[3] = {-1, -1, -1}; // the row in each of the cache's three places
    // Each place has four lines of w values: row 5, channel 2 starts at (2 x 4 + 2) x w = 10w.
    const auto lineOf = [&](int y, int k) { return cache.data() + (std::size_t(y % 3) * 4 + std::size_t(k)) * w; };
    const auto hold = [&](int y)
    {
        if (held[y % 3] == y) return;
        held[y % 3] = y;
        const std::uint16_t* px = job.source + std::int64_t(y) * w * 3;
        std::int32_t* line[4] = {lineOf(y, 0), lineOf(y, 1), lineOf(y, 2), lineOf(y, 3)};
        for (int x = 0; x < w; ++x, px += 3)
        {
            line[0][x] = px[0];
            line[1][x] = px[1];
            line[2][x] = px[2];
            line[3][x] = lum.of(px);
        }
    };
    for (int y = args.y0; y < args.y1; ++y)
    {
        MP_MT_BandArgs row = args;
        row.y0 = y;
        row.y1 = y + 1;
        // The first and last row have windows that reach outside the picture, which the scalar
        // code handles.
        if (y < 1 || y >= h - 1)
        {
            averageRows<false, false>(row, 0, w);
            continue;
        }
        for (int r = y - 1; r <= y + 1; ++r)
            hold(r);
        const std::int32_t* const lines[3][4] = {
            {lineOf(y - 1, 0), lineOf(y - 1, 1), lineOf(y - 1, 2), lineOf(y - 1, 3)},
            {lineOf(y, 0), lineOf(y, 1), lineOf(y, 2), lineOf(y, 3)},
            {lineOf(y + 1, 0), lineOf(y + 1, 1), lineOf(y + 1, 2), lineOf(y + 1, 3)}};
        averageRows<false, false>(row, 0, 1);
        int x = 1;
        // For w = 20 the runs start at columns 1 and 9, and columns 17 to 19 are left to the
        // scalar call. x never passes w - 1 here, so the last column always goes there.
        for (; x + 8 <= w - 1; x += 8)
            averageRun8(job, args.params, lines, x, y);
        averageRows<false, false>(row, x, w);
    }
}

// Picks the row loop at run time: a column table means wrapped columns. Only the unwrapped case
// without blend has the AVX2 path.
template <bool Blend> void averageRowsOf(const MP_MT_BandArgs& args)
{
    const int width = jobOfDeNoiseAverage(args).width;
    if (jobOfDeNoiseAverage(args).wrapColumns != nullptr)
        averageRows<Blend, true>(args, 0, width);
    else if constexpr (Blend)
        averageRows<Blend, false>(args, 0, width);
    else
        averageRowsPlain(args);
}

// Averages the window around each pixel and mixes it in by the job's amount and mix, lowering the
// mean's share as the luminance difference (noise) grows. It takes the panorama mode from params,
// not from the job's column table, which its driver leaves null.
template <bool Geometry> void subAverageRows(const MP_MT_BandArgs& args)
{
    const MP_DeNoiseAverageJob& job = jobOfDeNoiseAverage(args);
    const MP_Params* p = args.params;
    const MP_FixedLuminance lum(p, 16383.0f);
    const int w = job.width;
    const int h = job.height;
    const bool panorama = p->panoramamode != 0;
    const bool geometry = Geometry && p->geometry_needed != 0;
    const float s = job.mix;
    const float a = job.amount;
    // The mix as a 14-bit fixed-point share: 0.5 becomes 8192 of 16384.
    const std::int64_t e = static_cast<int>(s * 16384.0f);
    for (int y = args.y0; y < args.y1; ++y)
    {
        // Outside panorama mode edge rows repeat and columns outside the image are
        // left out; in panorama mode columns wrap and rows outside are left out.
        int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        int rowCount = 3;
        if (panorama)
        {
            rowCount = 0;
            for (int yy = y - 1; yy <= y + 1; ++yy)
                if (yy >= 0 && yy < h) rows[rowCount++] = yy;
        }
        for (int x = 0; x < w; ++x)
        {
            int cols[3] = {x - 1, x, x + 1};
            int colCount = 0;
            for (int dx = -1; dx <= 1; ++dx)
            {
                int xx = x + dx;
                if (panorama)
                    xx = xx < 0 ? w - 1 : (xx >= w ? 0 : xx);
                else if (xx < 0 || xx >= w)
                    continue;
                cols[colCount++] = xx;
            }
            // Nine samples reach 589815, which times a 14-bit weight no longer fits 32 bits, hence
            // the 64-bit sums.
            std::int64_t sum[3] = {0, 0, 0};
            for (int r = 0; r < rowCount; ++r)
            {
                const std::uint16_t* row = job.source + static_cast<std::ptrdiff_t>(rows[r]) * w * 3;
                for (int c = 0; c < colCount; ++c)
                {
                    const std::uint16_t* px = row + cols[c] * 3;
                    sum[0] += px[0];
                    sum[1] += px[1];
                    sum[2] += px[2];
                }
            }
            const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
            const std::uint16_t* centre = job.source + i;
            std::uint16_t* out = job.result + i;
            const float g = MP_geometryGate(geometry, x, y, w, h, kSubGeometryRow, p, centre, out);
            if (g <= 0.0f) continue;
            // The centre is always among the samples, so count is at least 1 and the divisions
            // below hold. At the top left corner outside panorama mode it is 3 rows (row 0 twice)
            // x 2 columns = 6.
            const int count = rowCount * colCount;
            const std::int64_t lc = lum.of(centre);
            const std::int64_t lmean = (lum.ofSums(sum[0], sum[1], sum[2]) / count) >> 14;
            const std::int64_t m = ((16384 - e) * lc + e * lmean) >> 14;
            const std::int64_t d = std::llabs(lc - m / count);
            const float inv = 1.0f / static_cast<float>(count);
            const float noise = static_cast<float>(d) * inv / 65535.0f;
            const float q = a * s * inv * (1.0f - noise);
            // count x q + r is 1 for any noise, so a flat area keeps its brightness. With a = 1, s
            // = 0.5, no noise and count 9, samples of 900 give 8100 x 0.0556 + 900 x 0.5 = 900.
            const float r = (1.0f - a) + a * (noise + (1.0f - s) * (1.0f - noise));
            for (int ch = 0; ch < 3; ++ch)
            {
                float v = static_cast<float>(sum[ch]) * q + static_cast<float>(centre[ch]) * r;
                // A partly covered pixel moves back towards its source value: g = 0.25 keeps three
                // quarters of it.
                if (geometry && g < 1.0f) v = static_cast<float>(centre[ch]) * (1.0f - g) + g * v;
                out[ch] = MP_sample16(v);
            }
        }
    }
}

} // namespace

void MP_calcDeNoiseAverageRowsBlend(const MP_MT_BandArgs& args)
{
    averageRowsOf<true>(args);
}

void MP_calcDeNoiseAverageRows(const MP_MT_BandArgs& args)
{
    averageRowsOf<false>(args);
}

void MP_calcSubDeNoiseAverageRowsGeometry(const MP_MT_BandArgs& args)
{
    subAverageRows<true>(args);
}

void MP_calcSubDeNoiseAverageRows(const MP_MT_BandArgs& args)
{
    subAverageRows<false>(args);
}

int MP_calcPixelDeNoiseAverage(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    const auto controls = MP_controlsOf(params);
    const float e = controls[CAverageControls::strength];
    MP_DeNoiseAverageJob job;
    job.opacity = controls.opacity(CAverageControls::layer);
    job.layerType = controls.layerType(CAverageControls::layer);

    auto* scratch =
        static_cast<std::uint16_t*>(MP_GetBuffer(MP_imageSamples(width, height) * sizeof(std::uint16_t)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_WorkBuffer<int> wrap;
    // The table stays null outside panorama mode, and averageRowsOf chooses the loop by that.
    if (!MP_buildWrapColumns(wrap, width, params)) return MP_OUTOFMEMORY;
    MP_CurveTable curveTable;
    MP_CurveTable maskingTable;
    // All allocations are checked before the bands run, so a failure returns with the destination
    // untouched.
    if (!curveTable || !maskingTable) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kAverageGeometryRow, params);

    MP_BandCallbackJob curve;
    // A strength of 0 still gives the exponent 0.005 and not zero.
    curve.exponent = e + 0.005f;
    curve.curve = curveTable.get();
    MP_MT_BandArgs tableArgs;
    tableArgs.params = params;
    tableArgs.job = &curve;
    MP_MT_RunTablePass(MP_calcPowLUT, tableArgs);
    MP_buildClassicMaskingTable(params, CAverageControls::masking.row, maskingTable.get());

    job.width = width;
    job.height = height;
    job.source = source;
    job.result = scratch;
    job.wrapColumns = wrap.get();
    job.curve = curveTable.get();
    job.masking = maskingTable.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // The variant without blend ignores the job's layer type and opacity as well as the geometry
    // sets, so it may run only when none of them matters.
    const bool blend = MP_needsLayerBlend(job.layerType, job.opacity, params);
    MP_runClassicBatches(blend ? MP_calcDeNoiseAverageRowsBlend : MP_calcDeNoiseAverageRows, args, height, 4);
    // Only now may the destination change, which lets it be the same image as the source.
    return MP_copyResultUnlessAborted(scratch, destination, width, height);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    // The curve and masking tables stay null in this job, so it must not be given to the callbacks
    // of the first variant, which read them.
    MP_DeNoiseAverageJob job;
    job.amount = MP_controlsOf(params)[CSubAverageControls::amount];
    job.mix = MP_controlsOf(params)[CSubAverageControls::mix];
    MP_prepareGeometrySets(width, height, kSubGeometryRow, params);

    auto* scratch =
        static_cast<std::uint16_t*>(MP_GetBuffer(MP_imageSamples(width, height) * sizeof(std::uint16_t)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;

    job.width = width;
    job.height = height;
    job.source = source;
    job.result = scratch;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // Without geometry the other instantiation drops the gate's work and the final mix by g at
    // compile time.
    MP_runClassicBatches(params->geometry_needed != 0 ? MP_calcSubDeNoiseAverageRowsGeometry
                                                      : MP_calcSubDeNoiseAverageRows,
                         args, height, 8);
    return MP_copyResultUnlessAborted(scratch, destination, width, height);
}
