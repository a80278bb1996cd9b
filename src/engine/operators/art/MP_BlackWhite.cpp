// Black and white by a local threshold: a pixel turns white when its luminance reaches a chosen
// share (quantile) of the 8-bit luminances around it, black otherwise; the masking curve over
// luminance limits where it applies.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Band job for the threshold pass; the per-pixel kernel reads these fields, and they are filled
// once before the rows run.
struct SBlackWhiteJob : MP_MT_BandJob
{
    const std::uint8_t* lum8 = nullptr; // top eight bits of each pixel's luminance
    // Neighbourhood radius and sample spacing, both possibly adjusted by MP_applyLoopstep before
    // they are stored here.
    int radius = 1;
    int step = 1;
    // Share of the neighbourhood's samples that must lie below the threshold, taken from the
    // second slider without clamping.
    float quantile = 0.5f;
    bool panorama = false;
};

// The histogram of the 8-bit luminances in the windows of one class of columns (x modulo the
// step): moving a window by one step drops one column of each footprint row and takes one, so the
// bins follow a row of pixels without walking every window. `added` bins from the darkest hold
// `sum` samples: where the quantile's walk over the bins stopped for the last pixel.
struct SBlackWhiteBins
{
    int bins[256];
    int count = 0;
    int added = 0;
    int sum = 0;

    void take(int v)
    {
        ++bins[v];
        ++count;
        sum += v < added ? 1 : 0;
    }
    void drop(int v)
    {
        --bins[v];
        --count;
        sum -= v < added ? 1 : 0;
    }
    // The walk's answer: how many bins from the darkest it sums until their sum passes
    // trunc(count x quantile) (all 256 where it never does; none where that share lies below 0).
    // From where the last pixel's walk stopped, which lies close.
    int quantileBins(float quantile)
    {
        const int below = static_cast<int>(static_cast<float>(count) * quantile);
        if (below < 0) return 0;
        while (added < 256 && sum <= below)
            sum += bins[added++];
        while (added > 1 && sum - bins[added - 1] > below)
            sum -= bins[--added];
        return added;
    }
};

// A footprint row of the windows of image row y: the plane's row and the first and last column
// offsets of the walk, -L and -L + trunc(2L / step) x step.
struct SBlackWhiteFootprintRow
{
    const std::uint8_t* lum;
    int first, last;
};

// The run's work memory of one band: the footprint rows of its current row and the bins of each
// class of columns.
struct SBlackWhiteBandState
{
    std::vector<SBlackWhiteFootprintRow> rows;
    std::vector<SBlackWhiteBins> classes;
    std::vector<std::uint16_t> added; // the quantile's bins of each pixel of the row
};

// The quantile's bins of every pixel of row y, as the walk over MP_FrameVisitNeighbourhood's
// neighbours gives them: each class of columns starts at its first pixel with the visitor's own
// window and then slides from pixel to pixel of the class, dropping the column each footprint row
// leaves behind and taking the one it reaches, either where it lies in the picture (or always,
// wrapped, in panorama mode).
void blackWhiteRowBins(const SBlackWhiteJob& job, const MP_Params* params, int y, SBlackWhiteBandState& state)
{
    const int width = job.width, step = job.step;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, step, job.panorama);
    state.rows.clear();
    int reachLeft = 0, reachRight = 0;
    for (int dy = dy0; dy <= dy1; dy += step)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        const SBlackWhiteFootprintRow row{job.lum8 + std::int64_t(y + dy) * width, -L,
                                          -L + (2 * L / step) * step};
        reachLeft = std::max(reachLeft, L);
        reachRight = std::max(reachRight, row.last);
        state.rows.push_back(row);
    }
    // Pixels whose sliding keeps every column inside the picture: x - step - L >= 0, x + last <= width - 1.
    const int insideFrom = job.panorama ? width : step + reachLeft;
    const int insideTo = width - 1 - reachRight;
    for (int x = 0, cls = 0; x < width; ++x, cls = cls + 1 == step ? 0 : cls + 1)
    {
        SBlackWhiteBins& h = state.classes[std::size_t(cls)];
        if (x < step)
        {
            std::memset(h.bins, 0, sizeof(h.bins));
            h.count = h.added = h.sum = 0;
            MP_FrameVisitNeighbourhood(x, y, width, job.height, job.radius, step, job.panorama, params,
                                       [&](int, int, int column, int row)
                                       { h.take(job.lum8[std::int64_t(row) * width + column]); });
        }
        else if (x >= insideFrom && x <= insideTo)
            for (const SBlackWhiteFootprintRow& row : state.rows)
            {
                h.drop(row.lum[x - step + row.first]);
                h.take(row.lum[x + row.last]);
            }
        else
            for (const SBlackWhiteFootprintRow& row : state.rows)
            {
                const int leaving = x - step + row.first, entering = x + row.last;
                if (job.panorama)
                {
                    h.drop(row.lum[MP_FrameWrapColumn(leaving, width)]);
                    h.take(row.lum[MP_FrameWrapColumn(entering, width)]);
                    continue;
                }
                if (leaving >= 0) h.drop(row.lum[leaving]);
                if (entering <= width - 1) h.take(row.lum[entering]);
            }
        state.added[std::size_t(x)] = static_cast<std::uint16_t>(h.quantileBins(job.quantile));
    }
}

// The effect colour of a pixel of luminance lum whose neighbourhood's quantile lies at `added` bins:
// white where the luminance reaches it, black below, mixed in by the masking curve.
MP_float3 blackWhiteEffect(const SBlackWhiteJob& job, const MP_Params* params, MP_float3 c0, int added)
{
    const float lum = MP_artLum(params, c0);
    const float threshold = static_cast<float>(added) * 0.00390625f;
    const float v = lum < threshold ? 0.0f : 1.0f;
    const float m = job.masking[static_cast<int>(lum * 65535.0f) & 0xffff];
    return {m * v + (1.0f - m) * c0.r, m * v + (1.0f - m) * c0.g, m * v + (1.0f - m) * c0.b};
}

constexpr int kBlackWhiteGeometryRow = MP_kernelIn(MP_artKernels, MP_Kernel::BlackWhite).rows.geometry;

template <bool Blend> void blackWhiteRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBlackWhiteJob*>(args.job);
    SBlackWhiteBandState state;
    state.classes.resize(std::size_t(job.step));
    state.added.resize(std::size_t(job.width));
    for (int y = args.y0; y < args.y1; ++y)
    {
        blackWhiteRowBins(job, args.params, y, state);
        for (int x = 0; x < job.width; ++x)
        {
            const int added = state.added[std::size_t(x)];
            if constexpr (Blend)
                MP_FrameBlendPixel(job, args.params, kBlackWhiteGeometryRow, x, y,
                                   [&](MP_float3 c0)
                                   { return blackWhiteEffect(job, args.params, c0, added); });
            else
            {
                const std::uint16_t* s = job.source + MP_artAt(job, x, y);
                MP_FrameWritePixel(
                    job.destination + MP_artAt(job, x, y),
                    blackWhiteEffect(job, args.params,
                                     {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}, added));
            }
        }
    }
}
} // namespace

int MP_calcPixelBlackWhite(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::BlackWhite;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The masking curve's row sits two rows above the geometry row, after the two sliders.
    int radius = MP_artRadius(controls[Controls::radius], 500.0f, params, 0);
    int step = params->loopstep;
    MP_applyLoopstep(&step, &radius, params);
    // The 8-bit luminance plane, taken before anything is written.
    MP_WorkBuffer<std::uint8_t> plane(std::int64_t(width) * height);
    MP_CurveTable masking;
    if (!plane || !masking) return MP_OUTOFMEMORY;

    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::BlackWhite).rows;
    SBlackWhiteJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, rows);
    job.lum8 = plane.get();
    job.radius = radius;
    job.step = step;
    job.quantile = controls[Controls::threshold];
    job.panorama = params->panoramamode != 0;
    MP_prepareGeometrySets(width, height, rows.geometry, params);

    const std::int64_t lr = static_cast<std::int64_t>(params->lumr * 16384.0f);
    const std::int64_t lg = static_cast<std::int64_t>(params->lumg * 16384.0f);
    const std::int64_t lb = static_cast<std::int64_t>(params->lumb * 16384.0f);
    std::uint8_t* lum8 = plane.get();
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                 {
                                     const std::uint16_t* px = source + i * 3;
                                     lum8[i] = static_cast<std::uint8_t>(((lr * px[0] + lg * px[1] + lb * px[2]) >> 22) &
                                                                         0xff);
                                 }
                             });
    job.masking = MP_FrameMaskingTable(Controls::masking.row, params, masking);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &blackWhiteRows<true> : &blackWhiteRows<false>,
                         args, height, 4);
    return MP_SUCCESS;
}
