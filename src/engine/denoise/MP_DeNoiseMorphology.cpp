/*
 * Runs three neighbourhood filters on 16-bit RGB images. Erosion and dilation pull each pixel
 * towards the weighted mean of those 3 x 3 neighbours whose grey value is below (or above) its
 * own. Doppler averages a window of radius up to MP_DOPPLER_MAX_RADIUS, weighting each neighbour
 * by its grey distance from the pixel times a spatial falloff. Each driver reads its controls and
 * takes every buffer before any band runs, then prepares the geometry sets and the masking table.
 * It then fills one MorphologyJob that the band callbacks read through MP_runClassicBatches.
 */
#include "engine/denoise/MP_DeNoiseMorphology.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// Erosion, dilation and Doppler share their rows: those of their declared controls.
using CMorphologyControls = MP_Controls::Erode;
using CDopplerControls = MP_Controls::Doppler;
// Doppler reads the masking and geometry rows of the erosion controls, so both control sets must
// put them in the same rows.
static_assert(MP_rowsOf(CMorphologyControls::all) == MP_rowsOf(CDopplerControls::all));
constexpr int kDeNoiseMorphologyMaskingRow = CMorphologyControls::masking.row;
constexpr int kDeNoiseMorphologyGeometryRow = CMorphologyControls::geometry.row;
// A radius of 20 gives a 41 x 41 table, which dopplerRows keeps on the stack.
constexpr int kDopplerTableSide = 2 * MP_DOPPLER_MAX_RADIUS + 1;

struct MorphologyJob
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr; // the pass's input
    const std::uint16_t* grey = nullptr;   // its 16-bit luminance plane
    std::uint16_t* result = nullptr;
    const int* columns = nullptr; // column table: wrap table (erosion) or margin table (Doppler)
    float weights[9] = {};        // erosion: spatial weights of the 3 x 3 window
    float strength = 0.0f;        // erosion: the pass strength N
    int radius = 0;               // Doppler: window radius, at most MP_DOPPLER_MAX_RADIUS
    float falloff = 1.0f;         // Doppler: E of exp(-d^2 / E^2)
    float amount = 0.0f;          // Doppler: A, the share of the falloff in the weights
    int layerType = 0;
    float opacity = 1.0f;
    const float* masking = nullptr; // the run's "Maskierung" table
};

const MorphologyJob& jobOfDeNoiseMorphology(const MP_MT_BandArgs& args)
{
    return *static_cast<const MorphologyJob*>(args.job);
}

// The grey plane of image, in band tasks.
void buildGreyPlane(const std::uint16_t* image, std::uint16_t* grey, int width, int height, MP_Params* params)
{
    MP_BandCallbackJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.plane16 = grey;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_runClassicBatches(MP_MT_lumPlane16, args, height, 0);
}

// One erosion (or dilation) pass over rows [y0, y1).
template <bool Dilate, bool Wrap> void erodeRows(const MP_MT_BandArgs& args)
{
    const MorphologyJob& job = jobOfDeNoiseMorphology(args);
    const MP_Params* p = args.params;
    const std::uint16_t* src = job.source;
    const float n = job.strength;
    MP_forEachWindow3<Wrap>(
        job.width, job.height, args.y0, args.y1, job.columns,
        [&](int, int, const std::ptrdiff_t(&win)[9])
        {
            const std::uint16_t* v = src + win[4] * 3;
            std::uint16_t* out = job.result + win[4] * 3;
            // The pixel's luminance is truncated to an int on the 16-bit scale, so it compares
            // directly with the grey plane's entries.
            const int l = static_cast<int>(p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2]);
            float a = 0.0f;
            float m[3] = {0.0f, 0.0f, 0.0f};
            for (int i = 0; i < 9; ++i)
            {
                // Neighbours that do not take part add a weight of 0 (no branch to mispredict).
                const int grey = job.grey[win[i]];
                // The comparison is strict, so neighbours with exactly the pixel's grey value are
                // left out of both erosion and dilation.
                const float w = (Dilate ? grey > l : grey < l) ? job.weights[i] : 0.0f;
                const std::uint16_t* px = src + win[i] * 3;
                a += w;
                m[0] += w * px[0];
                m[1] += w * px[1];
                m[2] += w * px[2];
            }
            // When no neighbour qualifies (a local minimum for erosion, a maximum for dilation)
            // the pixel is copied unchanged. The negated test also routes a NaN weight sum here.
            if (!(a > 0.0f))
            {
                MP_copyPixel(out, v);
                return;
            }
            const float mask = job.masking[MP_lutIndexInt(l)];
            for (int ch = 0; ch < 3; ++ch)
            {
                const float c = static_cast<float>(v[ch]);
                // The masking share picks how much of the mean replaces the pixel, and the pass
                // strength n then blends that against the unfiltered value. For example, n = 0.5
                // and mask = 1 give halfway between pixel and mean.
                out[ch] = MP_sample16(n * (mask * m[ch] / a + (1.0f - mask) * c) + (1.0f - n) * c);
            }
        });
}

template <bool Dilate> void erodeRowsOf(const MP_MT_BandArgs& args)
{
    // A null column table selects the path that does not wrap columns around the image.
    if (jobOfDeNoiseMorphology(args).columns != nullptr)
        erodeRows<Dilate, true>(args);
    else
        erodeRows<Dilate, false>(args);
}

void erodeBand(const MP_MT_BandArgs& args)
{
    erodeRowsOf<false>(args);
}

void dilateBand(const MP_MT_BandArgs& args)
{
    erodeRowsOf<true>(args);
}

int erodeOrDilate(bool dilate, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                  MP_Params* params)
{
    const auto controls = MP_controlsOf(params);
    // The radius control scaled by ten gives the pass count and the strengths. For example, 0.25
    // gives r10 = 2.5, hence 3 passes with strengths 1, 1 and 0.5.
    const float r10 = controls[CMorphologyControls::radius] * 10.0f;
    // At least one pass, so that the result buffer is always written.
    const int passes = std::max(static_cast<int>(r10) + 1, 1);
    // Larger k makes the spatial weights fall off faster. The centre always weighs exp(0) = 1, an
    // edge neighbour exp(-k) and a corner exp(-2k).
    const float k = controls[CMorphologyControls::sharpness] * 0.98f + 0.5f;

    MorphologyJob job;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            job.weights[(dy + 1) * 3 + dx + 1] = std::exp(-static_cast<float>(dx * dx + dy * dy) * k);
    job.layerType = controls.layerType(CMorphologyControls::layer);
    job.opacity = controls.opacity(CMorphologyControls::layer);

    const std::size_t samples = MP_imageSamples(width, height);
    MP_WorkBuffer<std::uint16_t> grey(std::int64_t(width) * height);
    MP_WorkBuffer<std::uint16_t> work(static_cast<std::int64_t>(samples));
    // Every buffer is taken before anything is written, so a shortage returns with the destination
    // untouched.
    if (!grey || !work) return MP_OUTOFMEMORY;
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(samples * sizeof(std::uint16_t)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_WorkBuffer<int> wrap;
    if (!MP_buildWrapColumns(wrap, width, params)) return MP_OUTOFMEMORY;
    MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kDeNoiseMorphologyGeometryRow, params);
    MP_buildClassicMaskingTable(params, kDeNoiseMorphologyMaskingRow, masking.get());
    job.masking = masking.get();
    // The passes work on a copy, so the source stays intact for the final blend even when
    // destination and source are the same image.
    std::memcpy(work.get(), source, samples * sizeof(std::uint16_t));

    job.width = width;
    job.height = height;
    job.grey = grey.get();
    job.columns = wrap.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // The work copy and the scratch buffer take turns as input and result.
    std::uint16_t* input = work.get();
    std::uint16_t* output = scratch;
    for (int i = 0; i < passes; ++i)
    {
        // The grey plane is rebuilt from each pass's input, because the previous pass changed the
        // pixels the comparisons rest on.
        buildGreyPlane(input, grey.get(), width, height, params);
        // Strength is 1 for every whole step of r10 and the fractional remainder for the last
        // pass. Later passes, if any, would get 0.
        job.strength = std::clamp(r10 - static_cast<float>(i), 0.0f, 1.0f);
        job.source = input;
        job.result = output;
        MP_runClassicBatches(dilate ? dilateBand : erodeBand, args, height, 0);
        MP_reportDriverProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
        // After the swap, input holds the pass just written. After the loop it holds the final
        // result, whichever buffer that is.
        std::swap(input, output);
    }

    // The final layer and geometry blend mixes the untouched source with the last pass's result.
    return MP_finishResult(source, input, destination, width, height, job.layerType, job.opacity,
                           kDeNoiseMorphologyGeometryRow, params);
}

// Doppler over rows [y0, y1), into the result buffer.
template <bool Blend> void dopplerRows(const MP_MT_BandArgs& args)
{
    const MorphologyJob& job = jobOfDeNoiseMorphology(args);
    const MP_Params* p = args.params;
    const int w = job.width;
    const int h = job.height;
    const int r = job.radius;
    const int side = 2 * r + 1;
    // The geometry gate runs only in the blend variant and only when the run needs geometry.
    const bool geometry = Blend && p->geometry_needed != 0;

    // Weights by offset, built once per band. The centre's falloff is 1 even for
    // E = 0 (0 / 0 would make it not a number).
    float table[kDopplerTableSide * kDopplerTableSide];
    const float e2 = job.falloff * job.falloff;
    for (int dy = -r; dy <= r; ++dy)
    {
        for (int dx = -r; dx <= r; ++dx)
        {
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            const float falloff = d2 > 0.0f ? std::exp(-d2 / e2) : 1.0f;
            // A blends the Gaussian falloff with a flat weight of 1. For example, A = 0 weighs
            // every offset of the window equally, and A = 1 uses the falloff alone.
            table[(dy + r) * side + dx + r] = job.amount * falloff + (1.0f - job.amount);
        }
    }

    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
            const std::uint16_t* centre = job.source + i;
            std::uint16_t* out = job.result + i;
            const float g =
                MP_geometryGate(geometry, x, y, w, h, kDeNoiseMorphologyGeometryRow, p, centre, out);
            // A gate of zero or less ends the pixel here, leaving it to what MP_geometryGate did
            // with centre and out.
            if (g <= 0.0f) continue;
            const MP_float3 orig = MP_unitPixel(centre);
            const int v = MP_lutIndex(p->lumr * orig.r + p->lumg * orig.g + p->lumb * orig.b);
            float d = 0.0f;
            float sum[3] = {0.0f, 0.0f, 0.0f};
            const int* columns = job.columns + x; // column of x + dx at dx + r
            for (int dy = -r; dy <= r; ++dy)
            {
                // Rows are clamped at the top and bottom edges, so edge rows are counted again.
                // Columns come from the column table instead.
                const int yy = std::clamp(y + dy, 0, h - 1);
                const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(yy) * w;
                const float* weights = table + (dy + r) * side;
                // A neighbour of the pixel's own grey value weighs 0: it takes no part.
                for (int k = 0; k < side; ++k)
                {
                    const std::ptrdiff_t n = row + columns[k];
                    // The neighbour's weight is its absolute grey difference from the pixel times
                    // the spatial weight, so pixels that differ more pull harder.
                    const float xw = static_cast<float>(std::abs(job.grey[n] - v)) * weights[k];
                    const std::uint16_t* px = job.source + n * 3;
                    d += xw;
                    sum[0] += xw * px[0];
                    sum[1] += xw * px[1];
                    sum[2] += xw * px[2];
                }
            }
            MP_float3 mean = orig;
            // With a zero total weight (every neighbour has the pixel's grey value) the mean stays
            // the pixel itself. Otherwise the 16-bit sums are brought to the unit range by
            // dividing by 65535 d.
            if (d > 0.0f)
            {
                const float scale = 1.0f / (65535.0f * d);
                mean = {sum[0] * scale, sum[1] * scale, sum[2] * scale};
            }
            MP_float3 res = MP_mixPixel(orig, mean, job.masking[v]);
            if constexpr (Blend) res = MP_finishBlendPixel(orig, res, job.layerType, job.opacity, g);
            MP_storeUnitPixel(out, res);
        }
    }
}

void dopplerBlendBand(const MP_MT_BandArgs& args)
{
    dopplerRows<true>(args);
}

void dopplerPlainBand(const MP_MT_BandArgs& args)
{
    dopplerRows<false>(args);
}

} // namespace

int MP_calcPixelErode(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, MP_Params* params)
{
    return erodeOrDilate(false, width, height, source, destination, params);
}

int MP_calcPixelDilate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    return erodeOrDilate(true, width, height, source, destination, params);
}

int MP_calcPixelDoppler(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, MP_Params* params)
{
    // The weight table reaches MP_DOPPLER_MAX_RADIUS: larger radii are held there.
    const auto controls = MP_controlsOf(params);
    // The radius control maps to 1..10 for controls in 0..1 (1.01 guards against truncating
    // 0.999), and the clamp keeps it within the weight table.
    const int r = std::clamp(static_cast<int>(controls[CDopplerControls::radius] * 9.0f + 1.01f), 0,
                             MP_DOPPLER_MAX_RADIUS);
    const float s = controls[CDopplerControls::strength];
    MorphologyJob job;
    job.radius = r;
    // E scales with the radius: strength s = 1 gives E = r, and s = 0 gives E = r / 2.
    job.falloff = static_cast<float>(r) * (0.5f * s + 0.5f);
    // A = s^0.75 raises small strengths, for example s = 0.5 gives A of about 0.59.
    job.amount = MP_pow(s, 0.75f);
    job.layerType = controls.layerType(CDopplerControls::layer);
    job.opacity = controls.opacity(CDopplerControls::layer);

    MP_WorkBuffer<std::uint16_t> grey(std::int64_t(width) * height);
    if (!grey) return MP_OUTOFMEMORY;
    const std::size_t samples = MP_imageSamples(width, height);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(samples * sizeof(std::uint16_t)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_WorkBuffer<int> columns;
    // In panorama mode the column table wraps around the image; otherwise it holds edge columns at
    // the margin.
    if (!MP_buildColumnTable(columns, width, r, params->panoramamode != 0)) return MP_OUTOFMEMORY;
    MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kDeNoiseMorphologyGeometryRow, params);
    // Doppler runs in one pass, so the grey plane of the source serves every band.
    buildGreyPlane(source, grey.get(), width, height, params);
    MP_buildClassicMaskingTable(params, kDeNoiseMorphologyMaskingRow, masking.get());
    job.masking = masking.get();

    job.width = width;
    job.height = height;
    job.source = source;
    job.grey = grey.get();
    job.result = scratch;
    job.columns = columns.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_runClassicBatches(MP_needsLayerBlend(job.layerType, job.opacity, params) ? dopplerBlendBand
                                                                                : dopplerPlainBand,
                         args, height, r > 4 ? 4 : 8);
    // The scratch result reaches the destination only through this call, which skips the copy if
    // the run was aborted.
    return MP_copyResultUnlessAborted(scratch, destination, width, height);
}
