/*
 * Band callbacks and drivers for two 3 x 3 denoise kernels. Each driver reads its controls from
 * params, prepares the geometry sets and gets an image-sized scratch buffer. It then fills an
 * MP_DeNoiseAverageJob and runs row bands in batches through MP_runClassicBatches. The result is
 * copied from the scratch into the destination unless the run was aborted; working in scratch is
 * what lets source and destination be the same image. DeNoiseAverage also fills a power curve and
 * a masking table before any band runs. Each driver picks a template instance once per run (blend
 * or not, wrap or not, geometry or not), so the per-pixel loops do not test these flags.
 */
#include "engine/denoise/MP_DeNoiseAverage.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <cstdlib>

namespace
{

// The kernels' declared controls.
using CAverageControls = MP_Controls::DeNoiseAverage;
using CSubAverageControls = MP_Controls::SubDeNoiseAverage;
// The driver passes this same row to MP_prepareGeometrySets, and the bands pass it to
// MP_geometryGate; the two must agree.
constexpr int kAverageGeometryRow = CAverageControls::geometry.row;
// The registry gives the sub-average no geometry row (the runner counts no sets for
// it), while the kernel reads its geometry sets from row 2.
constexpr int kSubGeometryRow = 2;

// Both drivers set args.job to an MP_DeNoiseAverageJob on their stack, so the cast holds only
// while that driver is waiting for its batches.
const MP_DeNoiseAverageJob& jobOfDeNoiseAverage(const MP_MT_BandArgs& args)
{
    return *static_cast<const MP_DeNoiseAverageJob*>(args.job);
}

template <bool Blend, bool Wrap> void averageRows(const MP_MT_BandArgs& args)
{
    const MP_DeNoiseAverageJob& job = jobOfDeNoiseAverage(args);
    const MP_Params* p = args.params;
    // Integer luminance weights scaled by 16383; lum.of(px) gives the neighbour luminance that is
    // compared with the centre's index lc.
    const MP_FixedLuminance lum(p, 16383.0f);
    // The plain variant never opens the geometry gate; this agrees with MP_needsLayerBlend, which
    // chooses the blend variant whenever geometry_needed is set.
    const bool geometry = Blend && p->geometry_needed != 0;
    const std::uint16_t* src = job.source;
    // n holds the pixel offsets of the nine window samples in row order, with n[4] the centre;
    // each offset is multiplied by 3 for the RGB samples.
    auto pixel = [&](int x, int y, const std::ptrdiff_t(&n)[9])
    {
        const std::uint16_t* centre = src + n[4] * 3;
        std::uint16_t* out = job.result + n[4] * 3;
        const MP_float3 c0 = MP_unitPixel(centre);
        const int lc = MP_lutIndex(p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b);
        const float g =
            MP_geometryGate(geometry, x, y, job.width, job.height, kAverageGeometryRow, p, centre, out);
        // A closed gate returns before anything is stored into out by this lambda.
        if (g <= 0.0f) return;
        float curve = 0.0f;
        // An int is enough: nine samples sum to at most 9 x 65535 = 589815.
        int sum[3] = {0, 0, 0};
        for (int i = 0; i < 9; ++i)
        {
            const std::uint16_t* px = src + n[i] * 3;
            sum[0] += px[0];
            sum[1] += px[1];
            sum[2] += px[2];
            // The index difference is masked to 0..65535 before the curve lookup; the centre (i ==
            // 4) adds nothing, so exactly eight curve values are summed.
            if (i != 4) curve += job.curve[std::abs(lc - lum.of(px)) & 0xFFFF];
        }
        // The eight curve values are divided by nine: W stays below 8/9.
        const float w = curve * 0.11111111f;
        // With all nine samples at 65535, the sum 589815 times this factor gives a mean of 1.0, so
        // sum x meanShare is the window mean scaled by (1 - w).
        const float meanShare = (1.0f - w) * 1.6954469e-6f; // 1 / (9 x 65535)
        // res = w x centre + (1 - w) x mean: w = 0 gives the plain mean, and larger curve values
        // keep more of the centre.
        MP_float3 res = {w * c0.r + meanShare * static_cast<float>(sum[0]),
                         w * c0.g + meanShare * static_cast<float>(sum[1]),
                         w * c0.b + meanShare * static_cast<float>(sum[2])};
        // The masking value for the centre's luminance index lc sets how much of res is mixed with
        // the original centre c0.
        res = MP_mixPixel(c0, res, job.masking[lc]);
        if constexpr (Blend) res = MP_finishBlendPixel(c0, res, job.layerType, job.opacity, g);
        MP_storeUnitPixel(out, res);
    };
    // MP_forEachWindow3 walks rows [y0, y1) and calls pixel for each x; the Wrap instance takes
    // its columns from job.wrapColumns.
    MP_forEachWindow3<Wrap>(job.width, job.height, args.y0, args.y1, job.wrapColumns, pixel);
}

template <bool Blend> void averageRowsOf(const MP_MT_BandArgs& args)
{
    // The driver copies wrapColumns from the table that MP_buildWrapColumns fills only in panorama
    // mode, so a non-null pointer selects the wrapping loop.
    if (jobOfDeNoiseAverage(args).wrapColumns != nullptr)
        averageRows<Blend, true>(args);
    else
        averageRows<Blend, false>(args);
}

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
    // The mix share s as a 14-bit fixed-point weight: s = 0.5 gives e = 8192, and s = 1 gives
    // 16384.
    const std::int64_t e = static_cast<int>(s * 16384.0f);
    for (int y = args.y0; y < args.y1; ++y)
    {
        // Outside panorama mode edge rows repeat and columns outside the image are
        // left out; in panorama mode columns wrap and rows outside are left out.
        int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        // Outside panorama mode the edge rows are clamped: y = 0 gives rows {0, 0, 1}, so row 0
        // counts twice.
        int rowCount = 3;
        if (panorama)
        {
            // In panorama mode only rows inside the image are kept: y = 0 gives rows {0, 1} and
            // rowCount 2.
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
                // At x = 0, panorama mode wraps the left neighbour to w - 1; otherwise that
                // neighbour is skipped. The corner (0, 0) outside panorama mode therefore has 3 x
                // 2 = 6 samples.
                if (panorama)
                    xx = xx < 0 ? w - 1 : (xx >= w ? 0 : xx);
                else if (xx < 0 || xx >= w)
                    continue;
                cols[colCount++] = xx;
            }
            // 64-bit sums, so that the fixed-point products with the luminance weights below
            // cannot overflow.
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
            const int count = rowCount * colCount;
            const std::int64_t lc = lum.of(centre);
            // The mean luminance of the window: the weighted channel sums are divided by the
            // sample count, and the >> 14 removes the fixed-point scale.
            const std::int64_t lmean = (lum.ofSums(sum[0], sum[1], sum[2]) / count) >> 14;
            // m mixes the centre and mean luminance with the 14-bit weights (16384 - e) and e; e =
            // 0 leaves m = lc.
            const std::int64_t m = ((16384 - e) * lc + e * lmean) >> 14;
            const std::int64_t d = std::llabs(lc - m / count);
            const float inv = 1.0f / static_cast<float>(count);
            // The luminance distance d scaled into unit range by the sample count and 65535.
            const float noise = static_cast<float>(d) * inv / 65535.0f;
            // q weights the window sum and r weights the centre. With a = 0, q = 0 and r = 1, so
            // the pixel is unchanged; with a = 1 and s = 1, v = mean x (1 - noise) + centre x
            // noise.
            const float q = a * s * inv * (1.0f - noise);
            const float r = (1.0f - a) + a * (noise + (1.0f - s) * (1.0f - noise));
            for (int ch = 0; ch < 3; ++ch)
            {
                float v = static_cast<float>(sum[ch]) * q + static_cast<float>(centre[ch]) * r;
                // A partly open geometry gate moves the result back toward the original centre by
                // 1 - g.
                if (geometry && g < 1.0f) v = static_cast<float>(centre[ch]) * (1.0f - g) + g * v;
                // MP_sample16 turns the float back into a 16-bit sample.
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

// The two unnamed int parameters (the samples per pixel of source and destination) are not used.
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
    // Outside panorama mode this succeeds without a table, so it only fails when the panorama
    // column table cannot be allocated.
    if (!MP_buildWrapColumns(wrap, width, params)) return MP_OUTOFMEMORY;
    MP_CurveTable curveTable;
    MP_CurveTable maskingTable;
    // Both curve tables must exist before any pass writes into them.
    if (!curveTable || !maskingTable) return MP_OUTOFMEMORY;

    // The geometry sets must be ready before any band calls MP_geometryGate.
    MP_prepareGeometrySets(width, height, kAverageGeometryRow, params);

    MP_BandCallbackJob curve;
    // The power curve is built with the strength plus 0.005, so a strength of 0 still gives the
    // exponent 0.005.
    curve.exponent = e + 0.005f;
    curve.curve = curveTable.get();
    MP_MT_BandArgs tableArgs;
    tableArgs.params = params;
    tableArgs.job = &curve;
    // Both table passes finish here, before the bands that read job.curve and job.masking are
    // started.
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
    const bool blend = MP_needsLayerBlend(job.layerType, job.opacity, params);
    // Progress is reported after every 4th batch; each batch's tasks are waited for before the
    // next starts.
    MP_runClassicBatches(blend ? MP_calcDeNoiseAverageRowsBlend : MP_calcDeNoiseAverageRows, args, height, 4);
    return MP_copyResultUnlessAborted(scratch, destination, width, height);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    MP_DeNoiseAverageJob job;
    job.amount = MP_controlsOf(params)[CSubAverageControls::amount];
    job.mix = MP_controlsOf(params)[CSubAverageControls::mix];
    // The sub-average reads its geometry from row 2, and nothing else here needs the geometry
    // sets.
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
    // No curve, masking or column table is built; the sub-average bands read panoramamode
    // themselves. Progress is reported after every 8th batch.
    MP_runClassicBatches(params->geometry_needed != 0 ? MP_calcSubDeNoiseAverageRowsGeometry
                                                      : MP_calcSubDeNoiseAverageRows,
                         args, height, 8);
    return MP_copyResultUnlessAborted(scratch, destination, width, height);
}
