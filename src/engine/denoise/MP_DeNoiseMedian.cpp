/*
 * Implements two 3x3-window denoise kernels over RGB16 images. The median kernel pulls each pixel
 * towards its per-channel window median. The iterative gap fill replaces each pixel whose local
 * luminance step lies between a lower bound and a threshold with a mix of the window median and
 * mean. Each driver reads its controls, allocates every buffer up front, fills an
 * MP_DeNoiseMedianJob and hands MP_runClassicBatches one of four band callbacks, chosen by
 * template flags for blending or geometry and for column wrapping. The median kernel writes into a
 * work buffer that is copied out at the end, while the gap fill alternates two buffers across its
 * iterations.
 */
#include "engine/denoise/MP_DeNoiseMedian.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cstdlib>

namespace
{

// The kernels' declared controls.
using CMedianControls = MP_Controls::DeNoiseMedian;
using CGapfillControls = MP_Controls::DeNoiseGapfill;
// Geometry rows are taken from the declared controls, so they follow the descriptors if a row
// moves.
constexpr int kMedianGeometryRow = CMedianControls::geometry.row;
constexpr int kGapfillGeometryRow = CGapfillControls::geometry.row;

// args.job must point to an MP_DeNoiseMedianJob; both drivers set it to their local job before any
// band runs.
const MP_DeNoiseMedianJob& jobOfDeNoiseMedian(const MP_MT_BandArgs& args)
{
    return *static_cast<const MP_DeNoiseMedianJob*>(args.job);
}

// The plain variants work on the 16-bit scale, the blend variants on 0..1.
template <bool Blend, bool Wrap> void medianRows(const MP_MT_BandArgs& args)
{
    const MP_DeNoiseMedianJob& job = jobOfDeNoiseMedian(args);
    const MP_Params* p = args.params;
    // Only the blend variant honours the geometry sets; the plain variant always passes false to
    // the gate.
    const bool geometry = Blend && p->geometry_needed != 0;
    const float e = job.strength;
    // The blend variant works in unit range, so 16-bit samples are scaled by MP_UNIT_16; the plain
    // variant keeps the 0..65535 scale.
    const float scale = Blend ? MP_UNIT_16 : 1.0f;
    const std::uint16_t* src = job.source;
    MP_forEachWindow3<Wrap>(
        job.width, job.height, args.y0, args.y1, job.wrapColumns,
        [&](int x, int y, const std::ptrdiff_t(&n)[9])
        {
            const std::uint16_t* centre = src + n[4] * 3;
            std::uint16_t* out = job.result + n[4] * 3;
            const float g =
                MP_geometryGate(geometry, x, y, job.width, job.height, kMedianGeometryRow, p, centre, out);
            // A gate of zero or less means this lambda writes no filtered value for the pixel.
            if (g <= 0.0f) return;
            const MP_float3 c0 = {centre[0] * scale, centre[1] * scale, centre[2] * scale};
            // Each channel is strength e times the window median plus (1 - e) times the centre.
            // For example, with e = 0.5, median 1000 and centre 2000 on the plain scale, the
            // result is 1500; e = 1 gives the pure median.
            MP_float3 v = {e * (MP_windowMedian(src, n, 0) * scale) + (1.0f - e) * c0.r,
                           e * (MP_windowMedian(src, n, 1) * scale) + (1.0f - e) * c0.g,
                           e * (MP_windowMedian(src, n, 2) * scale) + (1.0f - e) * c0.b};
            const float lum = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
            // The index into the masking table is computed per scale: MP_lutIndex from the unit
            // luminance, or MP_lutIndexInt from the truncated 16-bit luminance.
            const float m = job.masking[Blend ? MP_lutIndex(lum) : MP_lutIndexInt(static_cast<int>(lum))];
            // A masking value of 1 or more keeps the filtered value as it is; below 1, the value
            // is mixed with the centre by m.
            if (m < 1.0f) v = MP_mixPixel(c0, v, m);
            if constexpr (Blend)
            {
                // The gate value g goes to the layer blend along with the layer type and opacity.
                MP_storeUnitPixel(out, MP_finishBlendPixel(c0, v, job.layerType, job.opacity, g));
            }
            else
            {
                out[0] = MP_sample16(v.r);
                out[1] = MP_sample16(v.g);
                out[2] = MP_sample16(v.b);
            }
        });
}

template <bool Geometry, bool Wrap> void gapfillRows(const MP_MT_BandArgs& args)
{
    const MP_DeNoiseMedianJob& job = jobOfDeNoiseMedian(args);
    const MP_Params* p = args.params;
    const MP_FixedLuminance lum(p, 16384.0f);
    const bool geometry = Geometry && p->geometry_needed != 0;
    const float t = job.threshold;
    const float s = job.smoothing;
    // The lower bound is a quarter of the threshold, capped at 0.02. For example, t = 0.2 gives
    // 0.02 and t = 0.04 gives 0.01.
    const float low = std::min(t * 0.25f, 0.02f);
    const float medianShare = (1.0f - s) * MP_UNIT_16;
    // This factor turns a sum of nine 16-bit samples into s times the window mean in unit range.
    // For example, nine samples of 65535 with s = 0.5 give 589815 × 0.5 / 9 / 65535 = 0.5.
    const float meanShare = s * 0.11111111f / 65535.0f;
    const std::uint16_t* src = job.source;
    MP_forEachWindow3<Wrap>(
        job.width, job.height, args.y0, args.y1, job.wrapColumns,
        [&](int x, int y, const std::ptrdiff_t(&n)[9])
        {
            const std::uint16_t* centre = src + n[4] * 3;
            std::uint16_t* out = job.result + n[4] * 3;
            // The iterations only gate by the geometry; the final pass applies its opacity.
            if (MP_geometryGate(geometry, x, y, job.width, job.height, kGapfillGeometryRow, p, centre, out) <=
                0.0f)
                return;
            const MP_float3 c0 = MP_unitPixel(centre);
            const int lc = MP_lutIndex(p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b);
            int step = 0;
            for (int i = 0; i < 9; ++i)
                step = std::max(step, std::abs(lum.of(src + n[i] * 3) - lc));
            const float a = static_cast<float>(step) / 65535.0f;
            // Flat areas (below the lower bound) and edges (from T on) stay as they are.
            if (!(low <= a && a < t))
            {
                MP_copyPixel(out, centre);
                return;
            }
            float v[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                int sum = 0;
                for (int i = 0; i < 9; ++i)
                    sum += src[n[i] * 3 + ch];
                // The median share is (1 - s) on unit scale and the mean share is s, so s = 0
                // gives the pure median.
                v[ch] = medianShare * MP_windowMedian(src, n, ch) + static_cast<float>(sum) * meanShare;
            }
            // The masking table is indexed by the centre luminance lc computed above.
            MP_storeUnitPixel(out, MP_mixPixel(c0, {v[0], v[1], v[2]}, job.masking[lc]));
        });
}

// The callback of a pair: its Wrap member when the job carries the column table.
template <class Job> MP_MT_BandFunc wrapMember(const Job& job, MP_MT_BandFunc plain, MP_MT_BandFunc wrap)
{
    // A null column table selects the plain member, so a driver that builds no table runs without
    // wrapping.
    return job.wrapColumns != nullptr ? wrap : plain;
}

} // namespace

void MP_calcDeNoiseMedianRowsBlend(const MP_MT_BandArgs& args)
{
    medianRows<true, false>(args);
}

void MP_calcDeNoiseMedianRowsBlendWrap(const MP_MT_BandArgs& args)
{
    medianRows<true, true>(args);
}

void MP_calcDeNoiseMedianRows(const MP_MT_BandArgs& args)
{
    medianRows<false, false>(args);
}

void MP_calcDeNoiseMedianRowsWrap(const MP_MT_BandArgs& args)
{
    medianRows<false, true>(args);
}

void MP_calcDeNoiseGapfillRowsGeometry(const MP_MT_BandArgs& args)
{
    gapfillRows<true, false>(args);
}

void MP_calcDeNoiseGapfillRowsGeometryWrap(const MP_MT_BandArgs& args)
{
    gapfillRows<true, true>(args);
}

void MP_calcDeNoiseGapfillRows(const MP_MT_BandArgs& args)
{
    gapfillRows<false, false>(args);
}

void MP_calcDeNoiseGapfillRowsWrap(const MP_MT_BandArgs& args)
{
    gapfillRows<false, true>(args);
}

int MP_calcPixelDeNoiseMedian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    // Every buffer before the first band: a failure leaves the destination untouched.
    MP_WorkBuffer<std::uint16_t> work(static_cast<std::int64_t>(MP_imageSamples(width, height)));
    if (!work) return MP_OUTOFMEMORY;
    MP_WorkBuffer<int> wrap;
    // When no column table is built, wrap.get() stays null and wrapMember picks the plain
    // callbacks.
    if (!MP_buildWrapColumns(wrap, width, params)) return MP_OUTOFMEMORY;
    MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;

    const auto controls = MP_controlsOf(params);
    MP_DeNoiseMedianJob job;
    job.strength = controls[CMedianControls::strength];
    job.opacity = controls.opacity(CMedianControls::layer);
    job.layerType = controls.layerType(CMedianControls::layer);
    // Geometry sets and the masking table are prepared before any band reads them.
    MP_prepareGeometrySets(width, height, kMedianGeometryRow, params);
    MP_buildClassicMaskingTable(params, CMedianControls::masking.row, masking.get());

    job.width = width;
    job.masking = masking.get();
    job.height = height;
    job.source = source;
    job.result = work.get();
    job.wrapColumns = wrap.get();
    MP_MT_BandArgs args;
    args.x0 = 0;
    args.x1 = width;
    args.params = params;
    args.job = &job;
    // The blend callbacks are used only when MP_needsLayerBlend asks for them; otherwise the plain
    // ones write 16-bit samples directly.
    const MP_MT_BandFunc fn =
        MP_needsLayerBlend(job.layerType, job.opacity, params)
            ? wrapMember(job, MP_calcDeNoiseMedianRowsBlend, MP_calcDeNoiseMedianRowsBlendWrap)
            : wrapMember(job, MP_calcDeNoiseMedianRows, MP_calcDeNoiseMedianRowsWrap);
    MP_runClassicBatches(fn, args, height, 8);
    // The destination receives the work buffer only when the run is not aborted.
    return MP_copyResultUnlessAborted(work.get(), destination, width, height);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    const auto controls = MP_controlsOf(params);
    // At least one iteration, so that the result is always written.
    const int iterations =
        std::max(static_cast<int>(controls[CGapfillControls::iterations] * 9.0f + 0.1f) + 1, 1);
    const float t0 = controls[CGapfillControls::threshold];
    const float s0 = controls[CGapfillControls::smoothing];
    const int layerType = controls.layerType(CGapfillControls::layer);
    const float opacity = controls.opacity(CGapfillControls::layer);

    const std::size_t samples = MP_imageSamples(width, height);
    // The engine scratch buffer is not released here, unlike the work buffers, which belong to
    // this call.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(samples * sizeof(std::uint16_t)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_WorkBuffer<std::uint16_t> second(static_cast<std::int64_t>(samples));
    if (!second) return MP_OUTOFMEMORY;
    MP_WorkBuffer<int> wrap;
    if (!MP_buildWrapColumns(wrap, width, params)) return MP_OUTOFMEMORY;
    MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kGapfillGeometryRow, params);
    MP_buildClassicMaskingTable(params, CGapfillControls::masking.row, masking.get());

    MP_DeNoiseMedianJob job;
    job.width = width;
    job.masking = masking.get();
    job.height = height;
    job.wrapColumns = wrap.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // Geometry is decided once for every iteration, since the job's wrap table and params do not
    // change in the loop.
    const MP_MT_BandFunc fn =
        params->geometry_needed != 0
            ? wrapMember(job, MP_calcDeNoiseGapfillRowsGeometry, MP_calcDeNoiseGapfillRowsGeometryWrap)
            : wrapMember(job, MP_calcDeNoiseGapfillRows, MP_calcDeNoiseGapfillRowsWrap);
    // The two buffers take turns as target; each iteration reads the previous one's.
    const std::uint16_t* input = source;
    std::uint16_t* target = scratch;
    for (int i = 0; i < iterations; ++i)
    {
        job.source = input;
        job.result = target;
        const float share = static_cast<float>(iterations - i);
        // Threshold and smoothing shrink linearly over the iterations. For example, with 4
        // iterations and t0 = 0.2, the thresholds are 0.2, 0.15, 0.1 and 0.05.
        job.threshold = share * t0 / static_cast<float>(iterations);
        job.smoothing = share * s0 / static_cast<float>(iterations);
        MP_runClassicBatches(fn, args, height, 0);
        MP_reportDriverProgress(static_cast<float>(i + 1) / static_cast<float>(iterations));
        // After the loop, input points to the buffer the last iteration wrote.
        input = target;
        target = target == scratch ? second.get() : scratch;
    }

    // The last iteration's output is finished against the untouched source, using the layer type,
    // opacity and geometry row read before the loop.
    return MP_finishResult(source, input, destination, width, height, layerType, opacity, kGapfillGeometryRow,
                           params);
}
