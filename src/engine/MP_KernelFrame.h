#pragma once
// What every operator driver shares (tone, detail, colour, art, paint, structure and
// nature families): the common part of the job record, the layer row, the sample
// conversion of the family, the table, single and row passes with their progress
// reports, the run's radial weight table and the per-pixel layer and geometry blend.
//
// A driver reads its rows of the parameter block, prepares its geometry row, takes its
// work planes (before it writes anything), fills its job record (one static instance
// per source file, so one driver of a file runs at a time) and runs its passes with the
// blending or the plain band callback.

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blend.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Params.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WeightTables.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// ---- Samples -------------------------------------------------------------------------
// How a family turns a 16-bit sample into a float: the art families divide by 65535,
// the tone and detail families multiply by 65537 / 2^32 (close to 1 / 65535, so a sample
// that passes through unchanged may come back one lower). Back is always trunc(f x 65535)
// of the value clamped to 0..1.
enum class EFrameSamples : std::uint8_t
{
    Exact, // v / 65535
    Fast,  // v x 65537 / 2^32
};

// 65537 / 2^32 as the double constant the tone and detail families use.
inline constexpr double MP_SAMPLE_FAST_SCALE = 1.5259021893143654e-05;

template <EFrameSamples S = EFrameSamples::Exact> inline float MP_FrameSampleToFloat(std::uint16_t v)
{
    if constexpr (S == EFrameSamples::Fast)
        return static_cast<float>(static_cast<double>(v) * MP_SAMPLE_FAST_SCALE);
    else
        return static_cast<float>(v) * (1.0f / 65535.0f);
}

// trunc(f x 65535) of f clamped to 0..1; NaN gives 0.
inline std::uint16_t MP_FrameFloatToSample(float f)
{
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 65535;
    return static_cast<std::uint16_t>(f * 65535.0f);
}

template <EFrameSamples S = EFrameSamples::Exact> inline MP_float3 MP_FrameReadPixel(const std::uint16_t* pixel)
{
    return {MP_FrameSampleToFloat<S>(pixel[0]), MP_FrameSampleToFloat<S>(pixel[1]),
            MP_FrameSampleToFloat<S>(pixel[2])};
}

inline void MP_FrameWritePixel(std::uint16_t* pixel, MP_float3 c)
{
    pixel[0] = MP_FrameFloatToSample(c.r);
    pixel[1] = MP_FrameFloatToSample(c.g);
    pixel[2] = MP_FrameFloatToSample(c.b);
}

// ---- Job record ------------------------------------------------------------------------
// The fields every driver's job record starts with; each driver derives its own record
// with its derived settings. Band callbacks only read it.
class MP_CurveTable;

struct MP_MT_BandJob
{
    int width = 0;
    int height = 0;
    float layerOpacity = 1.0f; // 0..1
    int layerType = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    std::uint16_t* effect = nullptr;         // a computed image blended over the source in a last pass
    const std::uint16_t* lumPlane = nullptr; // luminance plane, width x height samples
    const std::uint16_t* maskPlane = nullptr; // second plane (a detail mask, a smoothed plane)
    const std::uint16_t* guide = nullptr;    // guide image (RGB16) or null
    const float* masking = nullptr;          // the run's "Maskierung" table, when it takes one
    // The run's weight tables (MP_WeightTables.h), for a kernel that weighs a neighbourhood:
    // spatial weights, luminance-difference weights indexed l - l0 and their power curve.
    // The driver holds the tables while its passes run.
    const MP_RadialWeights* radial = nullptr;
    const float* range = nullptr;
    const float* rangePower = nullptr;
    // Above 0: range is MP_lumDiffWeights(rangeEpsilon, ...), whose weights the window lanes of
    // MP_FrameLuminanceSums and MP_FrameColourSums then compute in place of reading them.
    float rangeEpsilon = 0.0f;
    // Where given, the source as three channel planes (MP_FrameChannelPlanes), which the lanes of
    // MP_FrameColourSums read in place of the interleaved samples.
    const std::uint16_t* channels = nullptr;
    // Where given with rangeEpsilon, lumPlane's samples times 2^-16 as floats (MP_FrameUnitPlane),
    // which the lanes of MP_FrameLuminanceSums read in place of lumPlane: fewer operations a
    // neighbour, the same sums.
    const float* lumUnits = nullptr;
    // With rangeEpsilon and lumUnits: MP_FrameLuminanceSums gives the quick sums of
    // MP_FrameQuickLuminanceSums in place of the table's.
    bool quickRange = false;
    // With quickRange and lumUnits: the source as three float planes (MP_FrameFloatChannelPlanes),
    // from which MP_FrameColourSums gives the quick colour sums of MP_FrameQuickColourSums.
    const float* wideChannels = nullptr;
};

// Fills the common fields: the size, the images and the layer row layerRow (type
// truncated, opacity in percent x 0.01); a layerRow below 0 means no layer row (type 0,
// opacity 1).
void MP_FrameBeginJobLayer(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, const MP_Params* params, int layerRow);
// The same with the layer row of the kernel's descriptor.
inline void MP_FrameBeginJob(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                             std::uint16_t* destination, const MP_Params* params, SKernelRows rows)
{
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, rows.layer);
}

// The blending callback is needed for a layer type above 0, an opacity below 1 or an
// active geometry set (after MP_prepareGeometrySets).
bool MP_FrameBlendNeeded(const MP_MT_BandJob& job, const MP_Params* params);

// Null images or block: the drivers answer MP_ZEROPOINTER.
inline bool MP_FrameImagesMissing(const std::uint16_t* source, const std::uint16_t* destination,
                                  const MP_Params* params)
{
    return source == nullptr || destination == nullptr || params == nullptr;
}

// A callable fn(x0, x1) behind a column band.
template <class Fn> void MP_FrameColumnTrampoline(const MP_MT_BandArgs& args)
{
    (*static_cast<Fn*>(args.job))(args.x0, args.x1);
}

// ---- Passes ------------------------------------------------------------------------------
// Bands of one pass: MP_thread_count x MP_jobs_per_thread.
int MP_FrameBandCount();

// Table pass: the 65,536 entries in MP_thread_count slices, then wait. No progress.
void MP_FrameRunTablePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args);

// Single pass: the rows in `bands` bands (empty ones skipped), then wait. No progress.
void MP_FrameRunSinglePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int bands);

// Row passes: about 64 rows per thread and pass, MP_FrameBandCount() bands per pass,
// every row exactly once. After each pass the driver's thread waits for its bands and
// reports the rows done as its progress when the pass index is a multiple of
// progressCadence (1, 4 or 8; 0 reports nothing). args is copied per band with its rows set.
void MP_FrameRunRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int progressCadence);
// The same with a callable fn(y0, y1) as the band's work (it lives on the caller's stack).
template <class F> void MP_FrameRunRowPassesWith(int height, int progressCadence, F&& fn)
{
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_FrameRunRowPasses(&MP_BandRunner_detail::trampoline<Fn>, args, height, progressCadence);
}

// Row passes whose rows are claimed: the passes of MP_FrameRunRowPasses (the same rows, waits and
// progress), each run by MP_thread_count tasks that take MP_FRAME_CLAIMED_ROWS rows at a time in
// turn until the pass's rows are gone, so a slow task holds up its pass by a few rows only. For
// band work whose result does not depend on how the rows are cut.
constexpr int MP_FRAME_CLAIMED_ROWS = 4;
void MP_FrameRunClaimedRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height,
                                 int progressCadence);

// Column passes: the row-pass formula with the width in place of the height (the number of
// passes still follows the height, the last band ends at the width); each band gets its first
// and end column in args.x0 and args.x1. Progress as for row passes, as columns done.
void MP_FrameRunColumnPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int width, int height,
                             int progressCadence);
// The same with a callable fn(x0, x1) as the band's work.
template <class F> void MP_FrameRunColumnPassesWith(int width, int height, int progressCadence, F&& fn)
{
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_FrameRunColumnPasses(&MP_FrameColumnTrampoline<Fn>, args, width, height, progressCadence);
}

// Plane pass: a single pass of MP_FrameBandCount() bands over the rows, with fn(y0, y1) as the
// band's work, then wait. No progress.
template <class F> void MP_FrameRunPlanePassWith(int height, F&& fn)
{
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_FrameRunSinglePass(&MP_BandRunner_detail::trampoline<Fn>, args, height, MP_FrameBandCount());
}

// Table pass with fn(first, end) over entries of the 65,536-entry tables, then wait.
template <class F> void MP_FrameRunTablePassWith(F&& fn)
{
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_FrameRunTablePass(&MP_BandRunner_detail::trampoline<Fn>, args);
}

// The samples of an interleaved RGB16 source as three planes of width x height samples (red, green,
// blue one after the other in `channels`), in a plane pass: what the window lanes read as
// SFrameWindowLanes::channels.
void MP_FrameChannelPlanes(const std::uint16_t* source, std::uint16_t* channels, int width, int height);
// The wide planes of SFrameWindowLanes, each in a plane pass and each value the sample's own: the
// samples of an interleaved RGB16 source as three float planes of width x height values (red,
// green, blue one after the other in `channels`), and a 16-bit luminance plane as 32-bit integers.
void MP_FrameFloatChannelPlanes(const std::uint16_t* source, float* channels, int width, int height);
void MP_FrameWideLuminance(const std::uint16_t* luminance, std::int32_t* wide, int width, int height);
// A 16-bit plane as floats of the same values, in a plane pass.
void MP_FrameFloatPlane(const std::uint16_t* plane, float* floats, int width, int height);
// Whether the window lanes do better with the wide planes than with the 16-bit ones for a window
// of this radius, step and widest half row: where the wide planes a run of eight pixels reads
// (every row of its window, its whole width) stay small enough to be held near the processor
// while the next run reads them again. A wider one reads the 16-bit planes, half the bytes.
bool MP_FrameWidePlanesPay(int radius, int step, int reach);

// The samples of a 16-bit plane times 2^-16 as floats (exact), in a plane pass: what the window
// lanes read as MP_MT_BandJob::lumUnits.
void MP_FrameUnitPlane(const std::uint16_t* plane, float* units, int width, int height);

// The float luminance plane (0..1, 14-bit weights of the block) of the source, in a plane pass.
void MP_FrameLumPlaneFloat(const std::uint16_t* source, float* plane, int width, int height, MP_Params* params);
// The relief lights' gain curve (1 + e / 2) x (i / 65535)^e into `curve`, in a table pass.
void MP_FramePowGainTable(float* curve, float exponent);

// The six-knot "Maskierung" curve of parameter row `row` into the run's own table, in a
// table pass; returns the table, or null when it could not be had.
const float* MP_FrameMaskingTable(int row, MP_Params* params, const MP_CurveTable& table);

// ---- Neighbourhoods ----------------------------------------------------------------------
// A radius from a slider: trunc(value x 500 x preview scale x kernel multiplier), kept in
// 0..500 (the reach of every table indexed by offsets).
int MP_FrameSliderRadius(float value, const MP_Params* params);

// The run's radial weight table (MP_WeightTables.h) for a neighbourhood of radius `radius` with
// scale q: entry (dx, dy) = exp table at min(trunc(q (dx² + dy²)), 65535). It covers the whole
// footprint the kernel can read, rows and columns up to the larger of the radius and the
// block's lx_max (at most 500). Kept for the next run with the same reach and scale; null when
// the memory could not be had.
std::shared_ptr<const MP_RadialWeights> MP_FrameRadialWeights(int radius, float scale,
                                                              const MP_Params* params);

// The column c of a 360° panorama of the given width (any c).
inline int MP_FrameWrapColumn(int c, int width)
{
    const int m = c % width;
    return m < 0 ? m + width : m;
}

// The stepped neighbourhood of (x, y) of the bilateral and local-mean kernels:
// rows dy from the first offset on the step grid from -radius that lies in the image
// (in panorama mode from max(-radius, -y)) to radius, cut at the last row; for each row
// the columns dx = -L..L of the block's kernel shape (L = lx at dy, at most 500) on the
// step grid, cut at the image's columns, or in panorama mode every offset with its column
// wrapped. visit(dx, dy, column, row) for each neighbour.
struct SFrameNeighbourhoodRows
{
    int first, last;
};

inline SFrameNeighbourhoodRows MP_FrameNeighbourhoodRows(int y, int height, int radius, int step,
                                                         bool panorama)
{
    int dy0 = -radius;
    if (panorama)
        dy0 = dy0 < -y ? -y : dy0;
    else
        while (y + dy0 < 0)
            dy0 += step;
    return {dy0, y + radius >= height - 1 ? height - 1 - y : radius};
}

// The half width L of the kernel shape at row offset dy, kept to 0..500.
inline int MP_FrameNeighbourhoodColumns(const MP_Params* params, int dy)
{
    const int L = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    return L < 0 ? 0 : (L > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : L);
}

template <class Visit>
inline void MP_FrameVisitNeighbourhood(int x, int y, int width, int height, int radius, int step,
                                       bool panorama, const MP_Params* params, Visit&& visit)
{
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, height, radius, step, panorama);
    for (int dy = dy0; dy <= dy1; dy += step)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        if (panorama)
        {
            for (int dx = -L; dx <= L; dx += step)
                visit(dx, dy, MP_FrameWrapColumn(x + dx, width), y + dy);
            continue;
        }
        int dx0 = -L;
        while (x + dx0 < 0)
            dx0 += step;
        const int dx1 = x + L >= width - 1 ? width - 1 - x : L;
        for (int dx = dx0; dx <= dx1; dx += step)
            visit(dx, dy, x + dx, y + dy);
    }
}

// Neighbourhood sums of MP_FRAME_LANES pixels side by side: pixels x0 .. x0 + MP_FRAME_LANES - 1
// of row y, each with N float sums in sums[k][lane], starting at 0. term(lane, n, r, sums) adds the
// neighbour at plane index n (row x width + column) with radial weight r = radial.at(dx, dy) to the
// sums of that lane. Each pixel gets the neighbours MP_FrameVisitNeighbourhood gives it, in its
// order, so each sum adds the same terms in the same order; the neighbours are walked once for all
// pixels, which keeps their independent sums side by side. Only where every pixel's window lies
// inside the image's columns (there the plain and the panorama walk visit the same dx = -L .. L on
// the step grid): false, with no sums, where one does not.
constexpr int MP_FRAME_LANES = 8;

// Whether the windows of pixels x0 .. x0 + MP_FRAME_LANES - 1 of row y all lie inside the columns.
// The widest half width of the window's rows for row y: how far a pixel's window reaches to
// either side.
inline int MP_FrameWidestColumns(int y, int height, int radius, int step, bool panorama, const MP_Params* params)
{
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, height, radius, step, panorama);
    int widest = 0;
    for (int dy = dy0; dy <= dy1; dy += step)
        widest = std::max(widest, MP_FrameNeighbourhoodColumns(params, dy));
    return widest;
}

inline bool MP_FrameRunInside(int x0, int y, int width, int height, int radius, int step, bool panorama,
                              const MP_Params* params, int lanes = MP_FRAME_LANES)
{
    const int widest = MP_FrameWidestColumns(y, height, radius, step, panorama, params);
    return x0 - widest >= 0 && x0 + lanes - 1 + widest <= width - 1;
}

template <int N, class Term>
inline bool MP_FrameNeighbourhoodLanes(int x0, int y, int width, int height, int radius, int step,
                                       bool panorama, const MP_Params* params, const MP_RadialWeights& radial,
                                       Term&& term, float (&sums)[N][MP_FRAME_LANES])
{
    if (!MP_FrameRunInside(x0, y, width, height, radius, step, panorama, params)) return false;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, height, radius, step, panorama);
    // The sums live here while they grow, where no table the terms read can alias them.
    float local[N][MP_FRAME_LANES] = {};
    for (int dy = dy0; dy <= dy1; dy += step)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        const std::int64_t rowAt = std::int64_t(y + dy) * width + x0;
        for (int dx = -L; dx <= L; dx += step)
        {
            const float r = radial.at(dx, dy);
            const std::int64_t n = rowAt + dx;
#pragma GCC unroll 8
            for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
                term(lane, n + lane, r, local);
        }
    }
    for (int k = 0; k < N; ++k)
        for (int lane = 0; lane < MP_FRAME_LANES; ++lane)
            sums[k][lane] = local[k][lane];
    return true;
}

// The sums of a band's current run of MP_FRAME_LANES pixels, made when the first of its pixels asks
// and kept while the others do.
template <int N> struct MP_FrameLaneRun
{
    int x0 = -1;
    int y = -1;
    bool inside = false;
    float sums[N][MP_FRAME_LANES] = {};

    // True when pixel (x, row) lies in the run held; otherwise its run becomes the one held,
    // without sums yet.
    bool holds(int x, int row)
    {
        const int first = x - x % MP_FRAME_LANES;
        if (first == x0 && row == y) return true;
        x0 = first;
        y = row;
        inside = false;
        return false;
    }
    float at(int k, int x) const { return sums[k][x - x0]; }
};

// ---- Window sums in the lanes of AVX2 registers ----------------------------------------------
// The one lane routine of the weighed window sums (local means, bilateral smoothing, the
// edge-aware colour kernels): pixels x0 .. x0 + MP_FRAME_LANES - 1 of row y, pixel i in lane i,
// walk the rows dy = firstRow, firstRow + step, ... lastRow of their window and in each row the
// offsets dx = -L .. L on the step grid (L = halfWidths[MP_MAX_KERNEL_HEIGHT + dy] kept to
// 0..500), the order of the pixel-by-pixel walks. A neighbour n at luminance difference
// d = plane[n] - plane[centre] weighs w = radial(dx, dy) x range[d] and adds w and the terms of
// the kind of sums to its lane. Each lane takes the operations of the pixel walk in its order, so
// every sum is the pixel walk's bit for bit.
enum class EFrameLaneSums : std::uint8_t
{
    Luminance,      // w, l w
    Colour,         // w, r w, g w, b w
    ColourPower,    // w, r w, g w, b w, power[d] w
    ColourDistance, // with w = radial x range[|d|]: w, r w, g w, b w, |d| w
};

// Where the windows of the run lie.
enum class EFrameLaneColumns : std::uint8_t
{
    Inside,  // every window inside the picture's columns
    Cut,     // windows may leave the picture at a side: there a column adds exactly 0 to the lanes
             // it lies outside for (weight, samples and terms), as if that pixel's walk skipped it
    Wrapped, // panorama: a column outside is read at its column wrapped around the width
};

// The window of one row of pixels: what the lane routine reads.
struct SFrameWindowLanes
{
    int width = 0;
    int firstRow = 0; // dy of the window's first and last rows for the row asked
    int lastRow = 0;
    int step = 1;
    const std::int16_t* halfWidths = nullptr; // entry MP_MAX_KERNEL_HEIGHT + dy
    const std::uint16_t* plane = nullptr;     // luminance, width samples a row
    const std::uint16_t* rgb = nullptr;       // interleaved samples (the colour sums)
    // Where given, the same samples as three planes of width samples a row (red, green, blue),
    // which the lanes read in place of rgb: three loads for eight pixels and no shuffles.
    const std::uint16_t* channels[3] = {nullptr, nullptr, nullptr};
    // channels from one block of three planes of pixels samples each (as MP_FrameChannelPlanes
    // fills it); none where the block is null.
    void setChannelPlanes(const std::uint16_t* planes, std::int64_t pixels)
    {
        if (planes == nullptr) return;
        for (int c = 0; c < 3; ++c)
            channels[c] = planes + c * pixels;
    }
    const MP_RadialWeights* radial = nullptr;
    const float* range = nullptr; // luminance-difference weights, index d (or |d|)
    const float* power = nullptr; // their power curve (ColourPower)
    // Above 0: range holds 1 / (x + rangeEpsilon) at i and -i, x the float nearest to the double
    // i x (1 / 65535) (as MP_lumDiffWeights builds it), and the lanes compute that weight with
    // the same operations in place of reading it: no table reads on the path inside the columns.
    float rangeEpsilon = 0.0f;
    // Where given with rangeEpsilon (Luminance sums): plane's samples times 2^-16 as floats, read in
    // place of plane; the sums stay the same bit for bit.
    const float* units = nullptr;
    // The colour sums with computed range weights (rangeEpsilon above 0): where given, the same
    // luminance as 32-bit integers and the same samples as floats, planes of width values a row
    // (MP_FrameWideLuminance, MP_FrameFloatChannelPlanes), which the lanes read in place of plane,
    // rgb and channels: the loads feed the arithmetic as they come, with nothing to widen or convert.
    const std::int32_t* wideLuminance = nullptr;
    const float* wideChannels[3] = {nullptr, nullptr, nullptr};
    // The luminance sums on units with rangeEpsilon above 0: the quick form of
    // MP_FrameQuickLuminanceSums in place of the table's weights. The colour sums take it too
    // where units and the wide channel planes are given (MP_FrameQuickWindowSums), ColourPower
    // with quickPower in place of the power table.
    bool quickRange = false;
    const struct SFrameQuickPower* quickPower = nullptr;
    // The wide planes from a luminance plane and one block of three float planes of pixels
    // samples each (as MP_FrameFloatChannelPlanes fills it); none where the block is null.
    void setWidePlanes(const std::int32_t* luminance, const float* planes, std::int64_t pixels)
    {
        wideLuminance = luminance;
        if (planes == nullptr) return;
        for (int c = 0; c < 3; ++c)
            wideChannels[c] = planes + c * pixels;
    }
};

// sums[k][lane] as listed for the kind (k = 0 the weight); the rows of sums the kind does not
// fill are 0. Call only where MP_FrameHasAvx2().
void MP_FrameWindowLanesAvx2(EFrameLaneSums kind, EFrameLaneColumns columns, const SFrameWindowLanes& window,
                             int x0, int y, float (&sums)[5][MP_FRAME_LANES]);

// The power curve of the quick colour sums: x^q of a difference of units x = |u - u0| (0 <= x < 1,
// a multiple of 2^-16) as 2^(q e) (65536 / 65535)^q, e the binary exponent of x, from a table of
// sixteen, times a cubic in its mantissa m (in fused multiply-adds), fitted to m^q at four
// Chebyshev nodes of 1..2 (0 at x = 0): within about 1e-4 of the power table's
// (x 65536 / 65535)^q for q in 0..2, with no table read a neighbour.
struct SFrameQuickPower
{
    float scale[16] = {}; // at the biased exponent of x modulo 16
    float cubic[4] = {};  // c0 + t (c1 + t (c2 + t c3)), t = m - 1
};
void MP_FrameQuickPowerOf(float exponent, SFrameQuickPower& power);
// The curve at x, with the operations of the lanes.
float MP_FrameQuickPowerAt(const SFrameQuickPower& power, float x);

// The quick sums of pixel (x, y), with the operations of MP_FrameWindowLanesAvx2 with quickRange
// in their order (the same sums as its lane bit for bit): each neighbour n weighs
// radial(dx, dy) / (|u - u0| + rangeEpsilon x 65535 / 65536) on window.units, the columns of a row
// in turn to two partial sums; the luminance sums as MP_FrameQuickLuminanceSums gives them, the
// colour sums of the wide channel planes (ColourPower: with the power of |u - u0| from
// window.quickPower), each term w x c added in one fused multiply-add (the instruction where the
// processor has it, else the library's exact std::fma: the same sums everywhere). Columns outside
// the picture are left out, or wrapped where `panorama`. Without units or wide channel planes it reads the same values from window.plane and window.rgb.
void MP_FrameQuickWindowSums(EFrameLaneSums kind, const SFrameWindowLanes& window, bool panorama, int x,
                             int y, float (&sums)[5]);

// The quick sums in sixteen lanes: pixels x0 .. x0 + 15 of row y side by side in AVX-512
// registers, each lane with the operations of MP_FrameWindowLanesAvx2's quick sums in their order
// (so the sums of MP_FrameQuickWindowSums bit for bit). Columns as there; Cut and Wrapped need a
// row of at least sixteen columns. Call only where MP_FrameQuickLanes16(kind, window): the
// processor has AVX-512 and allows it (MP_cpuHasAvx512, MP_setAvx512Allowed), and the
// window takes the quick sums (rangeEpsilon above 0, quickRange, units, and for the colour sums the
// wide channel planes, for ColourPower quickPower).
inline constexpr int MP_FRAME_WIDE_LANES = 16;
bool MP_FrameQuickLanes16(EFrameLaneSums kind, const SFrameWindowLanes& window);
void MP_FrameQuickLanesAvx512(EFrameLaneSums kind, EFrameLaneColumns columns, const SFrameWindowLanes& window,
                              int x0, int y, float (&sums)[5][MP_FRAME_WIDE_LANES]);

// Whether the bilateral smoothing kernels (ImageSmooth, ColorSmooth, SkySmooth) and Focus take the
// quick colour sums (on by default); off, the range and power tables' sums they took before.
void MP_setQuickSmoothSums(bool on);
bool MP_quickSmoothSums();

// The sums of MP_FrameLuminanceSums and MP_FrameColourSums for a whole run, with the lanes of
// AVX2 registers (the same operations lane by lane, so the same sums bit for bit); call only
// where MP_FrameHasAvx2(). False, with no sums, where the run reaches past the columns.
bool MP_FrameHasAvx2();
bool MP_FrameLuminanceRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                              int step, bool panorama, float (&sums)[2][MP_FRAME_LANES]);
bool MP_FrameColourRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                           int step, bool panorama, float (&sums)[4][MP_FRAME_LANES]);
// The same for every run whose pixels all lie in the row, also where their windows leave the
// picture at a side (the columns outside left out) or wrap around a panorama: the sums of the
// pixels' own walks. False, with no sums, where the run reaches past the row's end.
bool MP_FrameLuminanceRowRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                                 int step, bool panorama, float (&sums)[2][MP_FRAME_LANES]);
bool MP_FrameColourRowRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                              int step, bool panorama, float (&sums)[4][MP_FRAME_LANES]);
// The quick luminance sums of MP_FrameLuminanceRowRunAvx2 for sixteen pixels x0 .. x0 + 15 of the
// row at a time (MP_FrameQuickLanesAvx512), bit for bit the same. False, with no sums, where the
// run reaches past the row's end or the job's window does not take sixteen lanes
// (MP_FrameQuickLanes16: no AVX-512, or not the quick sums).
bool MP_FrameLuminanceRowRunAvx512(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                                   int step, bool panorama, float (&sums)[2][MP_FRAME_WIDE_LANES]);

// The runs of one row of a job's run, its window made once for all of them: the lane sums of
// MP_FrameLuminanceRowRunAvx2 and MP_FrameLuminanceRowRunAvx512 (bit for bit the same, they are
// made by it), for a kernel that asks for every run of its rows.
class CFrameRowLanes
{
public:
    CFrameRowLanes(const MP_MT_BandJob& job, const MP_Params* params, int y, int radius, int step, bool panorama);
    // The sums of a kind for pixels x0 .. x0 + 7 (call only where MP_FrameHasAvx2()): where the
    // run lies inside the columns, or with `sides` wherever it lies in the row; false, with no
    // sums, elsewhere.
    bool lanes(EFrameLaneSums kind, int x0, bool sides, float (&sums)[5][MP_FRAME_LANES]) const;
    bool luminance(int x0, float (&sums)[2][MP_FRAME_LANES]) const;
    // The quick luminance sums of pixels x0 .. x0 + 15: false where the run reaches past the
    // row's end or the window does not take sixteen lanes (MP_FrameQuickLanes16).
    bool luminance16(int x0, float (&sums)[2][MP_FRAME_WIDE_LANES]) const;

private:
    EFrameLaneColumns columns(int x0, int lanes) const;

    SFrameWindowLanes m_window;
    int m_y = 0;
    int m_widest = 0;
    bool m_panorama = false;
};

// The window of pixel (x, y) weighed like the bilateral local means: a neighbour's weight
// w = job.range[l - l0] x radial weight (l, l0 the neighbour's and the pixel's luminance on
// job.lumPlane). MP_FrameLuminanceSums gives the sums of w and l w, MP_FrameColourSums those of w
// and c w for each channel c of job.source; both from the band's run of pixels where it lies
// inside the columns (with AVX2 also where it lies in the row), otherwise from the pixel's own
// walk (the same sums either way).
struct SFrameLuminanceSums
{
    float weight = 0.0f;
    float sum = 0.0f;
};

struct SFrameColourSums
{
    float weight = 0.0f;
    float sum[3] = {0.0f, 0.0f, 0.0f};
};

// The quick luminance sums, for a kernel that uses only their ratio (the weighed mean): a
// neighbour weighs w = radial(dx, dy) / (|u - u0| + e), u and u0 the units (job.lumUnits) of the
// neighbour and the pixel and e = rangeEpsilon x 65535 / 65536, which is the table's weight
// radial x 1 / (x + rangeEpsilon) times 65536 / 65535 (up to rounding): one division a neighbour and
// no multiplications. The columns of each row of the window go in turn to two pairs of partial
// sums (the first, third, ... column counted from -L to one, the others to the other), added at
// the end, so that two columns' sums grow at a time. weight is the sum of the weights, sum that of
// the luminance samples (0..65535) times the weights. The lanes (with AVX2, where the run lies in
// the row) and the pixel's own walk give the same sums bit for bit.
SFrameLuminanceSums MP_FrameQuickLuminanceSums(const MP_MT_BandJob& job, const MP_Params* params, int x, int y,
                                               int radius, int step, bool panorama, MP_FrameLaneRun<2>& run);

inline SFrameLuminanceSums MP_FrameLuminanceSums(const MP_MT_BandJob& job, const MP_Params* params, int x,
                                                 int y, int radius, int step, bool panorama,
                                                 MP_FrameLaneRun<2>& run)
{
    if (job.quickRange) return MP_FrameQuickLuminanceSums(job, params, x, y, radius, step, panorama, run);
    auto add = [&](int l0, std::int64_t n, float r, float& weight, float& sum)
    {
        const int l = job.lumPlane[n];
        const float w = job.range[l - l0] * r;
        weight += w;
        sum += float(l) * w;
    };
    if (!run.holds(x, y))
    {
        const std::uint16_t* centre = job.lumPlane + std::int64_t(y) * job.width + run.x0;
        run.inside =
            MP_FrameHasAvx2()
                ? MP_FrameLuminanceRowRunAvx2(job, params, run.x0, y, radius, step, panorama, run.sums)
                : MP_FrameNeighbourhoodLanes<2>(
                      run.x0, y, job.width, job.height, radius, step, panorama, params, *job.radial,
                      [&](int lane, std::int64_t n, float r, float(&s)[2][MP_FRAME_LANES])
                      { add(centre[lane], n, r, s[0][lane], s[1][lane]); },
                      run.sums);
    }
    if (run.inside) return {run.at(0, x), run.at(1, x)};
    SFrameLuminanceSums out;
    const int l0 = job.lumPlane[std::int64_t(y) * job.width + x];
    MP_FrameVisitNeighbourhood(
        x, y, job.width, job.height, radius, step, panorama, params,
        [&](int dx, int dy, int column, int row)
        { add(l0, std::int64_t(row) * job.width + column, job.radial->at(dx, dy), out.weight, out.sum); });
    return out;
}

// The quick colour sums, for a kernel that uses only their ratios (the weighed means): each
// neighbour weighs as in MP_FrameQuickLuminanceSums and adds its samples from job.wideChannels
// times its weight (MP_FrameQuickWindowSums). The lanes and the pixel's own walk give the same
// sums bit for bit.
SFrameColourSums MP_FrameQuickColourSums(const MP_MT_BandJob& job, const MP_Params* params, int x, int y,
                                         int radius, int step, bool panorama, MP_FrameLaneRun<4>& run);

inline SFrameColourSums MP_FrameColourSums(const MP_MT_BandJob& job, const MP_Params* params, int x, int y,
                                           int radius, int step, bool panorama, MP_FrameLaneRun<4>& run)
{
    if (job.quickRange && job.lumUnits != nullptr && job.wideChannels != nullptr)
        return MP_FrameQuickColourSums(job, params, x, y, radius, step, panorama, run);
    auto add = [&](int l0, std::int64_t n, float r, float& weight, float& s0, float& s1, float& s2)
    {
        const float w = job.range[job.lumPlane[n] - l0] * r;
        const std::uint16_t* c = job.source + n * 3;
        weight += w;
        s0 += float(c[0]) * w;
        s1 += float(c[1]) * w;
        s2 += float(c[2]) * w;
    };
    if (!run.holds(x, y))
    {
        const std::uint16_t* centre = job.lumPlane + std::int64_t(y) * job.width + run.x0;
        run.inside = MP_FrameHasAvx2()
                         ? MP_FrameColourRowRunAvx2(job, params, run.x0, y, radius, step, panorama, run.sums)
                         : MP_FrameNeighbourhoodLanes<4>(
                               run.x0, y, job.width, job.height, radius, step, panorama, params, *job.radial,
                               [&](int lane, std::int64_t n, float r, float(&s)[4][MP_FRAME_LANES])
                               { add(centre[lane], n, r, s[0][lane], s[1][lane], s[2][lane], s[3][lane]); },
                               run.sums);
    }
    if (run.inside) return {run.at(0, x), {run.at(1, x), run.at(2, x), run.at(3, x)}};
    SFrameColourSums out;
    const int l0 = job.lumPlane[std::int64_t(y) * job.width + x];
    MP_FrameVisitNeighbourhood(x, y, job.width, job.height, radius, step, panorama, params,
                               [&](int dx, int dy, int column, int row)
                               {
                                   add(l0, std::int64_t(row) * job.width + column, job.radial->at(dx, dy),
                                       out.weight, out.sum[0], out.sum[1], out.sum[2]);
                               });
    return out;
}

// The column table of a 360° panorama: entry x + dx of a row read at offsets dx within
// -reach..reach gives the column (x + dx) modulo the width, also where the reach exceeds the
// width. Without panorama mode no table is built and columns are returned as they are (the
// caller cuts its window at the image). Built once by the driver before its passes (all bands
// read it); ok() is false when it was wanted and cannot be had.
class CFramePanoramaColumns
{
public:
    CFramePanoramaColumns(bool panorama, int width, int reach);
    bool panorama() const { return m_panorama; }
    bool ok() const { return !m_panorama || static_cast<bool>(m_table); }
    int operator()(int column) const { return m_panorama ? m_table.get()[column + m_reach] : column; }

private:
    bool m_panorama;
    int m_reach;
    MP_WorkBuffer<int> m_table;
};

// ---- Texture slots ------------------------------------------------------------------------------
// The slot of a texture family chosen by a 0..1 setting: base + trunc(choice x last + 0.05), kept
// within base..base + last (last + 1 textures in the family).
int MP_FrameTextureSlot(int base, float choice, int last);

// A slot's texels when the slot holds what the kernel reads: a block registered with
// bytesPerPixel (3 for 8-bit RGB, 6 for 16-bit RGB) and, where given (above 0), exactly the
// width and height asked for. Null otherwise: the kernel then answers MP_OUTOFMEMORY.
struct SFrameTexture
{
    const void* data = nullptr;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return data != nullptr; }
    const std::uint8_t* bytes() const { return static_cast<const std::uint8_t*>(data); }
    const std::uint16_t* samples() const { return static_cast<const std::uint16_t*>(data); }
};
SFrameTexture MP_FrameTexture(int slot, int bytesPerPixel, int width = 0, int height = 0);

// ---- The blending callback's pixel -----------------------------------------------------------
// Pixel (x, y): the effect colour from effect(color0) is laid over the source colour with
// the layer method and the opacity of the geometry sets of geometryRow. Pixels the geometry
// leaves out get the source colour, and their effect is not computed.
template <EFrameSamples S = EFrameSamples::Exact, class Effect>
inline void MP_FrameBlendPixel(const MP_MT_BandJob& job, const MP_Params* params, int geometryRow, int x, int y,
                               Effect&& effect)
{
    const std::int64_t at = (std::int64_t(y) * job.width + x) * 3;
    const MP_float3 color0 = MP_FrameReadPixel<S>(job.source + at);
    float opacity = 1.0f;
    if (params->geometry_needed != 0)
        opacity = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, geometryRow, params);
    MP_float3 colore = color0;
    if (opacity > 0.0f)
    {
        colore = MP_calcLayerMethodOpacity(color0, effect(color0), job.layerType, job.layerOpacity);
        if (opacity < 1.0f) colore = MP_calcGeometryMethodBlend(color0, colore, opacity);
    }
    MP_FrameWritePixel(job.destination + at, colore);
}
