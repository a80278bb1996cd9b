/*
 * Runs three colour kernels through one driver, runChromaContour, which picks buffers, tables and
 * formulas by the kind stored in a shared job. It fills the lookup tables first, then, for the two
 * neighbourhood kinds, a luminance plane taken from the source, and runs the rows last. The row
 * callbacks only read the job, and each call keeps its own running sums. They come in a plain and
 * a blending form that use the same colour functions. The job holds bare pointers, so the driver's
 * tables, weights and planes have to outlive the row pass.
 */
#include "engine/operators/detail/MP_ChromaContour.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr EFrameSamples kChromaContourSamples = EFrameSamples::Fast;
// Turns a table index or a 16-bit sample into a unit value; 65535 comes out as 1.0 in float.
constexpr float kChromaContourK1 = static_cast<float>(MP_SAMPLE_FAST_SCALE);
// BalanceChroma's two sliders and LocalContour's (ColorContrast's) differ; the curve,
// layer and geometry rows are one layout.
using CBalanceChroma = MP_Controls::BalanceChroma;
using CLocalContour = MP_Controls::LocalContour;
// chromaLUTs and the driver read these rows through LocalContour's descriptors whatever the kind,
// so a row moved in one layout alone has to stop the build here.
static_assert(CBalanceChroma::masking.row == CLocalContour::masking.row &&
              CBalanceChroma::layer.row == CLocalContour::layer.row &&
              CBalanceChroma::geometry.row == CLocalContour::geometry.row);
constexpr int kChromaContourCurveRow = CLocalContour::masking.row;
constexpr int kChromaContourLayerRow = CLocalContour::layer.row;
constexpr int kChromaContourGeometryRow = CLocalContour::geometry.row;
// Given to the range table and to job.rangeEpsilon alike; the two must stay equal.
constexpr float kChromaContourRangeEpsilon = 0.01f;

enum class EChromaContourKind
{
    Balance,
    Contour,
    Contrast,
};

// The callbacks receive this through args.job and cast it back without a check, so each pass in
// this file must be started with an SChromaJob.
struct SChromaJob : MP_MT_BandJob
{
    EChromaContourKind kind = EChromaContourKind::Balance;
    float strength = 0.0f; // BalanceChroma's a, LocalContour's and ColorContrast's k
    int iterations = 1;    // BalanceChroma
    float exponent = 1.0f; // BalanceChroma's curve exponent T
    int radius = 1;
    int step = 1;
    int panorama = 0;
    float* curve = nullptr;        // BalanceChroma's log curve, ColorContrast's scaled contrast power
    float* maskingTable = nullptr; // the run's "Maskierung" table
};

// Here y0 and y1 are table indices, not image rows: a call fills only its slice [y0, y1) of the
// tables, so slices do not depend on one another.
void chromaLUTs(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SChromaJob*>(args.job);
    // The row stores six points as alternating pairs; the spline call takes the six even entries
    // first, then the six odd ones.
    const float* row = MP_controlsOf(args.params).row(CLocalContour::masking);
    MP_calcCubicSplineTable(args.y0, args.y1, job.maskingTable, row[0], row[2], row[4], row[6], row[8],
                            row[10], row[1], row[3], row[5], row[7], row[9], row[11]);
    if (job.kind == EChromaContourKind::Balance)
    {
        // (log2(1 + x))^T as c (ln(1 + x))^T, c = 1 / (ln 2)^T.
        const float scale = 1.0f / std::pow(std::log(2.0f), job.exponent);
        // Both ends stay fixed, since x = 0 gives 0 and x = 1 gives scale x (ln 2)^T = 1; the
        // exponent bends only what lies between.
        for (int i = args.y0; i < args.y1; ++i)
            job.curve[i] = scale * std::pow(std::log(1.0f + float(i) * kChromaContourK1), job.exponent);
        return;
    }
    if (job.kind == EChromaContourKind::Contrast)
        for (int i = args.y0; i < args.y1; ++i)
        {
            // v^(1 + 4v) lets very small differences through almost in proportion and holds middle
            // ones back: before the strength, v = 0.5 gives 0.5^3 = 0.125 and v = 1 gives 1.
            const float v = float(i) * kChromaContourK1;
            job.curve[i] = job.strength * std::pow(v, 1.0f + 4.0f * v);
        }
}

// ---- BalanceChroma ----------------------------------------------------------------------

MP_float3 balanceChroma(const SChromaJob& job, const MP_Params* params, MP_float3 s)
{
    // Two stages: the loop reshapes the channels at a held luminance, then the curve spreads them
    // at a held sum. s itself is kept for the mask lookup and the final mix.
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float y = lr * s.r + lg * s.g + lb * s.b;
    // Fades the pull-down out in the dark. From luminance 1/15 upwards m is 1; y = 0.02 gives m =
    // 0.3, so 70 percent of each channel is carried over as it is.
    const float m = std::min(1.0f, 15.0f * y);
    float c[3] = {s.r, s.g, s.b};
    for (int n = 0; n < job.iterations; ++n)
    {
        // Taken anew in each round, because the cut at 1 further down can lower the luminance.
        const float yc = lr * c[0] + lg * c[1] + lb * c[2];
        // The square makes the largest channel lose the most: 0.8 gives 0.641, 0.2 only 0.041. The
        // added 0.001 keeps the divisor under the root above zero for black.
        float q[3];
        for (int i = 0; i < 3; ++i)
            q[i] = c[i] * c[i] + 0.001f;
        // A white pixel's luminance may round a little above 1: nothing to pull down then.
        const float j = std::sqrt(std::max(0.0f, 1.0f - yc) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2])) *
                        job.strength;
        float t[3];
        for (int i = 0; i < 3; ++i)
            t[i] = std::max(c[i] - j * q[i], 0.001f);
        // The scaled t has luminance yc m and the carried-over part adds yc (1 - m), which makes
        // yc again unless a channel is cut at 1. In a grey pixel the three t are equal, so each
        // channel returns to its old value.
        const float ratio = yc * m / (lr * t[0] + lg * t[1] + lb * t[2]);
        for (int i = 0; i < 3; ++i)
            c[i] = std::min(1.0f, t[i] * ratio + c[i] * (1.0f - m));
    }
    float u[3];
    for (int i = 0; i < 3; ++i)
        u[i] = job.curve[MP_lutIndex(c[i])];
    const float sum = u[0] + u[1] + u[2];
    // Brings the curved channels back to the sum of c. With c = (0.6, 0.3, 0.3) and curve values
    // (0.5, 0.15, 0.15), e is 1.2 / 0.8 = 1.5 and the result is (0.75, 0.225, 0.225).
    const float e = sum > 0.0f ? (c[0] + c[1] + c[2]) / sum : 1.0f;
    // Looked up at the luminance of the source pixel, not of the reshaped one, so the mask does
    // not move with strength or iterations.
    const float a = job.maskingTable[MP_lutIndex(y)];
    const float in[3] = {s.r, s.g, s.b};
    float out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = std::min(1.0f, e * u[i]) * a + in[i] * (1.0f - a);
    return {out[0], out[1], out[2]};
}

// ---- The neighbourhood kernels ------------------------------------------------------------

// The sums of the band's current run of pixels: LocalContour's luminance sums or ColorContrast's
// colour sums.
struct SChromaLanes
{
    MP_FrameLaneRun<2> luminance;
    MP_FrameLaneRun<4> colour;
};

// LocalContour's colour from the luminance plane's local mean.
MP_float3 localContour(const SChromaJob& job, const MP_Params* params, int x, int y, MP_float3 s,
                       SChromaLanes& lanes)
{
    // Kept as a raw sample because it indexes the masking table directly; only the difference
    // needs the unit value.
    const int yc = job.lumPlane[std::int64_t(y) * job.width + x];
    const SFrameLuminanceSums n =
        MP_FrameLuminanceSums(job, params, x, y, job.radius, job.step, job.panorama != 0, lanes.luminance);
    const float weight = n.weight, sum = n.sum;
    const float ycf = float(yc) * kChromaContourK1;
    // Without a sampled neighbour the mean is the pixel's own luminance.
    const float d = weight > 0.0f ? ycf - sum * kChromaContourK1 / weight : 0.0f;
    // 1 - v is 20 k |d|, so the direction of the change comes from k alone, whether the pixel is
    // darker or brighter than its surroundings. Slider 0.6 gives k = 0.3; with |d| = 0.05 a
    // channel of 0.5 becomes 0.5 + 0.3 x 0.25 = 0.575, and slider 0.4 gives 0.425.
    const float v = 1.0f - std::fabs(d) * (20.0f * job.strength);
    const float a = job.maskingTable[yc];
    const float in[3] = {s.r, s.g, s.b};
    float out[3];
    for (int i = 0; i < 3; ++i)
    {
        const float e = std::clamp(in[i] + (1.0f - v) * in[i] * in[i], 0.0f, 1.0f);
        out[i] = e * a + in[i] * (1.0f - a);
    }
    return {out[0], out[1], out[2]};
}

// ColorContrast's effect before the "Maskierung" weight: each channel pushed away from
// the local mean colour.
MP_float3 colorContrast(const SChromaJob& job, const MP_Params* params, int x, int y, MP_float3 s,
                        SChromaLanes& lanes)
{
    const int yc = job.lumPlane[std::int64_t(y) * job.width + x];
    const SFrameColourSums n =
        MP_FrameColourSums(job, params, x, y, job.radius, job.step, job.panorama != 0, lanes.colour);
    const float weight = n.weight;
    const float* sum = n.sum;
    const float ycf = float(yc) * kChromaContourK1;
    const float in[3] = {s.r, s.g, s.b};
    // The sums are in sample units, so one factor both averages and rescales. Without any weight
    // each channel serves as its own mean, which makes d and p zero.
    const float inv = weight > 0.0f ? kChromaContourK1 / weight : 0.0f;
    // Sliders 0..1 give k = -2..6, so g is at most 6/7 and base keeps a share of the pixel's own
    // luminance.
    const float g = job.strength / 7.0f;
    float out[3];
    for (int i = 0; i < 3; ++i)
    {
        const float mean = weight > 0.0f ? sum[i] * inv : in[i];
        const float base = ycf * (1.0f - g) + g * mean;
        const float d = in[i] - mean;
        // The table is indexed by the size of the difference and already contains k; the sign of d
        // is put back in the next step.
        const float p = job.curve[MP_lutIndex(std::fabs(d))];
        const float v = d >= 0.0f ? base + p : base - p;
        // v is a target level, applied as a factor relative to the luminance. At k = 0 it equals
        // ycf and the factor is close to 1; the 0.001 keeps black from dividing by zero.
        out[i] = std::clamp(in[i] * v * (1.0f / (ycf + 0.001f)), 0.0f, 1.0f);
    }
    return {out[0], out[1], out[2]};
}

// Returns the mask-weighted colour. The blending rows use it for all three kinds, the plain rows
// only for Balance and Contour.
MP_float3 effect(const SChromaJob& job, const MP_Params* params, int x, int y, MP_float3 s,
                 SChromaLanes& lanes)
{
    switch (job.kind)
    {
    case EChromaContourKind::Balance:
        return balanceChroma(job, params, s);
    case EChromaContourKind::Contour:
        return localContour(job, params, x, y, s, lanes);
    case EChromaContourKind::Contrast:
    {
        // The other two functions apply the mask themselves; colorContrast leaves it to its
        // caller.
        const MP_float3 e = colorContrast(job, params, x, y, s, lanes);
        const float a = job.maskingTable[job.lumPlane[std::int64_t(y) * job.width + x]];
        return {e.r * a + s.r * (1.0f - a), e.g * a + s.g * (1.0f - a), e.b * a + s.b * (1.0f - a)};
    }
    }
    return s;
}

void chromaRowsChromaContour(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SChromaJob*>(args.job);
    // Local to the call, so concurrent bands share no sums, and declared outside the loops so that
    // the sums can carry on from pixel to pixel.
    SChromaLanes lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            // The offset is 64-bit because three samples per pixel soon pass the int range: 30000
            // x 30000 pixels need 2.7 billion.
            const std::int64_t at = (std::int64_t(y) * job.width + x) * 3;
            const MP_float3 s = MP_FrameReadPixel<kChromaContourSamples>(job.source + at);
            if (job.kind != EChromaContourKind::Contrast)
            {
                MP_FrameWritePixel(job.destination + at, effect(job, args.params, x, y, s, lanes));
                continue;
            }
            // ColorContrast mixes on the 16-bit scale: e a + s (65535 - a).
            const MP_float3 e = colorContrast(job, args.params, x, y, s, lanes);
            const float a = job.maskingTable[job.lumPlane[std::int64_t(y) * job.width + x]] * 65535.0f;
            const float ev[3] = {e.r, e.g, e.b}, sv[3] = {s.r, s.g, s.b};
            for (int i = 0; i < 3; ++i)
            {
                // With e = 0.6, s = 0.5 and a mask of 0.5, a is 32767.5 and v is 36044.25, stored
                // as 36044.
                const float v = ev[i] * a + sv[i] * (65535.0f - a);
                // The test comes before the cast because converting a negative float to an
                // unsigned type is undefined; a NaN fails it too and is stored as 0.
                job.destination[at + i] = v > 0.0f ? static_cast<std::uint16_t>(std::min(v, 65535.0f)) : 0;
            }
        }
}

// The lambda captures x and y because the blend helper passes only a colour, while the
// neighbourhood kinds find their sums by position.
void chromaRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SChromaJob*>(args.job);
    SChromaLanes lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kChromaContourSamples>(job, args.params, kChromaContourGeometryRow, x, y,
                                                      [&](MP_float3 s)
                                                      { return effect(job, args.params, x, y, s, lanes); });
}

// Radius and loop step of the neighbourhood kernels, k from the strength row.
void neighbourhoodSettings(SChromaJob& job, const MP_Params* params)
{
    const auto controls = MP_controlsOf(params);
    int r = MP_FrameSliderRadius(controls[CLocalContour::radius], params);
    int s = params->loopstep;
    // Both values go in by address and may be changed, so the clamp has to follow. Its lower bound
    // of 1 also protects the driver's division by the squared radius.
    MP_applyLoopstep(&s, &r, params);
    job.radius = std::clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
    job.step = s;
    job.panorama = params->panoramamode;
    // Depends on job.kind, which must be set before this call. Contour maps the slider 0..1 to
    // -1.5..1.5, Contrast to -2..6.
    job.strength = job.kind == EChromaContourKind::Contour
                       ? (controls[CLocalContour::strength] - 0.5f) * 3.0f
                       : (controls[CLocalContour::strength] - 0.25f) * 8.0f;
}

// Every step that can return an error comes before the row pass, so the destination is still
// unchanged when one is returned.
int runChromaContour(EChromaContourKind kind, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    MP_CurveTable curve(kind != EChromaContourKind::Contour);
    MP_CurveTable maskingTable;
    // LocalContour's plane lives in the scratch buffer; ColorContrast's result does, and
    // its plane is its own.
    MP_WorkBuffer<std::uint16_t> ownPlane(kind == EChromaContourKind::Contrast ? std::int64_t(pixels) : 0);
    // The sizes asked for are bytes: 2 per pixel for one 16-bit plane, 6 for three channels.
    std::uint16_t* scratch = nullptr;
    if (kind == EChromaContourKind::Contour) scratch = static_cast<std::uint16_t*>(MP_GetBuffer(pixels * 2));
    // Requested only once the plane exists; if either is missing, scratch stays null and the check
    // below catches it.
    if (kind == EChromaContourKind::Contrast && ownPlane)
        scratch = static_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6));
    if ((kind != EChromaContourKind::Contour && !curve) || !maskingTable ||
        (kind != EChromaContourKind::Balance && scratch == nullptr))
        return MP_OUTOFMEMORY;
    std::uint16_t* plane = kind == EChromaContourKind::Contour ? scratch : ownPlane.get();

    MP_prepareGeometrySets(width, height, kChromaContourGeometryRow, params);
    SChromaJob job;
    // Contrast's rows go to scratch, so the source stays whole until the last pixel is done even
    // when it is also the destination.
    MP_FrameBeginJobLayer(job, width, height, source,
                          kind == EChromaContourKind::Contrast ? scratch : destination, params,
                          kChromaContourLayerRow);
    job.kind = kind;
    job.curve = curve.get();
    job.maskingTable = maskingTable.get();
    if (kind == EChromaContourKind::Balance)
    {
        const auto controls = MP_controlsOf(params);
        job.strength = controls[CBalanceChroma::strength] * 0.1f;
        // The 0.1 keeps a slider position of k/19 from being truncated to k - 1 by rounding.
        // Slider 0 gives 1 iteration, 0.5 gives int(9.6) + 1 = 10, and 1 gives 20.
        const float n = controls[CBalanceChroma::iterations] * 19.0f + 0.1f;
        // An iteration count from outside the slider's range is kept to 1..20.
        job.iterations = n > 0.0f ? std::min(static_cast<int>(std::min(n, 19.0f)) + 1, 20) : 1;
        // The exponent grows with strength and iterations together: it is 1.25 at strength 0, and
        // 2.75 with the slider at 1 (strength 0.1) and 20 iterations.
        const float t = job.strength * 1.5f * float(job.iterations) / 20.0f + 0.5f;
        job.exponent = (t - 0.375f) * 10.0f;
    }
    else
        neighbourhoodSettings(job, params);
    // The weight tables of the neighbourhood kinds.
    std::shared_ptr<const MP_RadialWeights> radial;
    // Declared outside the block below, since the weights are still read in the row pass.
    std::shared_ptr<const MP_LumDiffWeights> range;
    if (kind != EChromaContourKind::Balance)
    {
        // The scale falls with the square of the radius: 65535 / (2 r^2) is 327.675 for r = 10.
        radial = MP_FrameRadialWeights(job.radius,
                                       65535.0f / (float(job.radius) * (2.0f * float(job.radius))), params);
        range = MP_lumDiffWeights(kChromaContourRangeEpsilon, false, 0.0f);
        if (!radial || !range) return MP_OUTOFMEMORY;
        job.radial = radial.get();
        job.range = range->weight;
        // The lanes compute the range weights the table holds (the same bits) and read
        // ColorContrast's samples from channel planes, LocalContour's luminance as units.
        job.rangeEpsilon = kChromaContourRangeEpsilon;
    }
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // chromaLUTs reads kind, strength and exponent, so this pass has to follow the settings above
    // and precede the rows.
    MP_FrameRunTablePass(chromaLUTs, args);
    // Failing to get this buffer or the next is no error: the job's pointer is then left as it was
    // and the run goes on.
    MP_WorkBuffer<std::uint16_t> channels(kind == EChromaContourKind::Contrast ? std::int64_t(pixels) * 3 : 0);
    MP_WorkBuffer<float> units(kind == EChromaContourKind::Contour ? std::int64_t(pixels) : 0);
    if (kind != EChromaContourKind::Balance)
    {
        // Filled before any row is written, because Contour may run in place and must still see
        // its neighbours' old luminance. The unit plane below is made from it and has to come
        // after.
        MP_runLuminancePlanePass(source, plane, width, height, params);
        job.lumPlane = plane;
        if (channels)
        {
            MP_FrameChannelPlanes(source, channels.get(), width, height);
            job.channels = channels.get();
        }
        if (units)
        {
            MP_FrameUnitPlane(plane, units.get(), width, height);
            job.lumUnits = units.get();
        }
    }
    MP_FrameRunClaimedRowPasses(MP_FrameBlendNeeded(job, params) ? chromaRowsBlend : chromaRowsChromaContour, args,
                         height, 1);
    if (kind == EChromaContourKind::Contrast) std::memcpy(destination, scratch, pixels * 6);
    return MP_SUCCESS;
}
} // namespace

// The two unnamed arguments, the bit depths, are ignored here and in the next two drivers: pixels
// are taken as three 16-bit samples.
int MP_calcPixelBalanceChroma(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runChromaContour(EChromaContourKind::Balance, width, height, source, destination, params);
}

int MP_calcPixelLocalContour(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    return runChromaContour(EChromaContourKind::Contour, width, height, source, destination, params);
}

int MP_calcPixelColorContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runChromaContour(EChromaContourKind::Contrast, width, height, source, destination, params);
}
