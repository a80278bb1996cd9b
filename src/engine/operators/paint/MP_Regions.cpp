// Region-growing paintings: patches of flat colour grown from seeds taken ring by ring from
// the image centre. Painting grows four-neighbour regions of colours near the seed's; Oelbild
// grows eight-neighbour regions along gentle slopes of a grey plane (darkest neighbour first)
// and lays the wax relief over the result. The depth-first growth is held on an explicit
// stack in the order a recursive walk takes, so a long path never deepens the call stack.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// ---- Growth ------------------------------------------------------------------------------------
struct SGrowth
{
    int width = 0;
    int height = 0;
    bool panorama = false;
    int* labels = nullptr;
    int region = 0;
    int maxdepth = 1;

    int* at(int x, int y) const { return labels + std::int64_t(y) * width + x; }
    // The column of x on this image: wrapped once around in panorama mode, else -1 outside.
    int column(int x) const
    {
        if (panorama) return x < 0 ? x + width : (x >= width ? x - width : x);
        return x >= 0 && x < width ? x : -1;
    }
};

// Painting: every channel within the shrinking tolerance of the seed's colour, four neighbours
// (up, left, right, then down as the walk's own continuation).
void growPaintRegion(const SGrowth& g, const std::uint16_t* source, int sx, int sy, float tolerance)
{
    const std::uint16_t* seed = source + (std::int64_t(sy) * g.width + sx) * 3;
    const int s[3] = {seed[0], seed[1], seed[2]};
    struct SFrame
    {
        int x, y, depth;
        float tolerance;
        int stage; // 0 entry, 1..3 after the up, left and right branches
    };
    std::vector<SFrame> stack;
    stack.push_back({sx, sy, 0, tolerance, 0});
    auto enters = [&](int x, int y)
    {
        const int c = g.column(x);
        return c >= 0 && y >= 0 && y < g.height && *g.at(c, y) == -1;
    };
    while (!stack.empty())
    {
        const std::size_t top = stack.size() - 1;
        SFrame f = stack[top];
        if (f.stage == 0)
        {
            f.x = g.column(f.x);
            const std::uint16_t* p = source + (std::int64_t(f.y) * g.width + f.x) * 3;
            const int e = static_cast<int>(f.tolerance);
            if (f.depth >= g.maxdepth || std::abs(s[0] - p[0]) > e || std::abs(s[1] - p[1]) > e ||
                std::abs(s[2] - p[2]) > e)
            {
                stack.pop_back();
                continue;
            }
            f.tolerance *= 0.998f;
            ++f.depth;
            *g.at(f.x, f.y) = g.region;
        }
        const int branch[3][2] = {{f.x, f.y - 1}, {f.x - 1, f.y}, {f.x + 1, f.y}};
        int next = -1;
        while (f.stage < 3 && next < 0)
        {
            const int* b = branch[f.stage++];
            if (enters(b[0], b[1])) next = f.stage - 1;
        }
        if (next >= 0)
        {
            stack[top] = f;
            stack.push_back({g.column(branch[next][0]), branch[next][1], f.depth, f.tolerance, 0});
            continue;
        }
        if (enters(f.x, f.y + 1))
        {
            stack[top] = {f.x, f.y + 1, f.depth, f.tolerance, 0};
            continue;
        }
        stack.pop_back();
    }
}

// Oelbild: each step compared with the previous pixel's grey, the allowed difference falling by
// one per step; the unlabelled neighbours of the eight directions visited darkest first (equal
// greys in direction order north-west, north, north-east, west, east, south-west, south,
// south-east). A neighbour is held as its sort key grey x 8 + direction, so that ascending keys
// give that order; one that cannot be entered has the largest key.
constexpr int kGrowDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kGrowDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::uint32_t kNoNeighbour = ~std::uint32_t(0);

struct SGradientFrame
{
    int x, y, depth, reference;
    int count, next;
    std::uint32_t keys[8];
};

// The eight keys in ascending order: a fixed network of compare-exchanges, without branches.
void sortNeighbourKeys(std::uint32_t (&k)[8])
{
    static constexpr int kPairs[19][2] = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6},
                                          {3, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}, {2, 4}, {3, 5},
                                          {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}};
#pragma GCC unroll 19
    for (const auto& [i, j] : kPairs)
    {
        // The swap by a mask, so that the order of the keys steers no branch.
        const std::uint32_t a = k[i], b = k[j];
        const std::uint32_t swap = (a ^ b) & (std::uint32_t(0) - std::uint32_t(b < a));
        k[i] = a ^ swap;
        k[j] = b ^ swap;
    }
}

// The keys of the unlabelled neighbours of (c, y) in f, darkest first, and their count.
void gatherNeighbours(const SGrowth& g, const std::uint16_t* grey, SGradientFrame& f)
{
    const int c = f.x, y = f.y;
    if (c >= 1 && c < g.width - 1 && y >= 1 && y < g.height - 1)
    {
        // Inside the picture every direction is a pixel, read without bounds or wrap.
        const std::int64_t at = std::int64_t(y) * g.width + c;
        for (int d = 0; d < 8; ++d)
        {
            const std::int64_t n = at + std::int64_t(kGrowDy[d]) * g.width + kGrowDx[d];
            const std::uint32_t key = std::uint32_t(grey[n]) << 3 | std::uint32_t(d);
            f.keys[d] = g.labels[n] == -1 ? key : kNoNeighbour;
        }
    }
    else
    {
        for (int d = 0; d < 8; ++d)
        {
            const int nx = g.column(c + kGrowDx[d]), ny = y + kGrowDy[d];
            const bool open = nx >= 0 && ny >= 0 && ny < g.height && *g.at(nx, ny) == -1;
            f.keys[d] = open ? std::uint32_t(grey[std::int64_t(ny) * g.width + nx]) << 3 | std::uint32_t(d)
                             : kNoNeighbour;
        }
    }
    int count = 0;
    for (const std::uint32_t key : f.keys)
        count += key != kNoNeighbour ? 1 : 0;
    sortNeighbourKeys(f.keys);
    f.count = count;
}

// `stack` is the run's, kept from region to region.
void growGradientRegion(const SGrowth& g, const std::uint16_t* grey, int tolerance, int sx, int sy,
                        std::vector<SGradientFrame>& stack)
{
    auto enter = [&](int x, int y, int depth, int reference)
    {
        const int c = g.column(x);
        if (c < 0 || y < 0 || y >= g.height || depth >= g.maxdepth || *g.at(c, y) != -1) return;
        const int v = grey[std::int64_t(y) * g.width + c];
        if (std::abs(reference - v) > tolerance - depth) return;
        *g.at(c, y) = g.region;
        // At the last depth, or out of tolerance for the next step, no neighbour can be entered.
        if (depth + 1 >= g.maxdepth || tolerance - (depth + 1) < 0) return;
        SGradientFrame& f = stack.emplace_back();
        f.x = c, f.y = y, f.depth = depth, f.reference = v, f.next = 0;
        gatherNeighbours(g, grey, f);
    };
    enter(sx, sy, 0, grey[std::int64_t(sy) * g.width + sx]);
    while (!stack.empty())
    {
        SGradientFrame& f = stack.back();
        if (f.next == f.count)
        {
            stack.pop_back();
            continue;
        }
        const int d = static_cast<int>(f.keys[f.next++] & 7u);
        const int nx = g.column(f.x + kGrowDx[d]), ny = f.y + kGrowDy[d], depth = f.depth + 1;
        enter(nx, ny, depth, f.reference); // may move the stack
    }
}

// Seeds ring by ring from the centre (rings of Chebyshev distance B, every pixel once, the
// centre first): grow(x, y) for each unlabelled pixel of a ring; progress after every 511th
// ring as share x B / rings.
template <class Grow> void seedRings(const SGrowth& g, float share, Grow&& grow)
{
    const int cx = g.width >> 1, cy = g.height >> 1;
    const int rings = (std::max(g.width, g.height) >> 1) + 1;
    for (int B = 0; B < rings; ++B)
    {
        const int top = std::max(cy - B, 0), bottom = std::min(cy + B, g.height - 1);
        for (int y = top; y <= bottom; ++y)
        {
            const int e = (y == top || y == bottom || B == 0) ? 1 : 2 * B;
            const int last = std::min(cx + B, g.width - 1);
            for (int x = std::max(cx - B, 0); x <= last; x += e)
                if (*g.at(x, y) == -1 && std::max(std::abs(x - cx), std::abs(y - cy)) == B) grow(x, y);
        }
        if (B % 511 == 0) MP_reportDriverProgress(share * static_cast<float>(B) / static_cast<float>(rings));
    }
}

// ---- Mean colour ------------------------------------------------------------------------------------
struct SRegionJob : MP_MT_BandJob
{
    const int* labels = nullptr;
    const std::int64_t* sums = nullptr; // exact: a large region keeps its colour
    const int* counts = nullptr;
};

template <int GeometryRow> struct KMeanColour
{
    using Job = SRegionJob;
    static constexpr int geometryRow = GeometryRow;
    static int regionOf(const Job& job, int x, int y) { return job.labels[std::int64_t(y) * job.width + x]; }
    static void plain(const Job& job, const MP_Params*, int x, int y, std::uint16_t* out)
    {
        const int r = regionOf(job, x, y);
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint16_t>(job.sums[3 * std::int64_t(r) + k] / job.counts[r]);
    }
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3)
    {
        const int r = regionOf(job, x, y);
        const float m = (1.0f / 65535.0f) / static_cast<float>(job.counts[r]);
        const std::int64_t* s = job.sums + 3 * std::int64_t(r);
        return {static_cast<float>(s[0]) * m, static_cast<float>(s[1]) * m, static_cast<float>(s[2]) * m};
    }
};

// The region buffers of a run: labels and counts before anything is written; the sums once
// the number of regions is known (before the destination is written).
struct SRegionBuffers
{
    MP_WorkBuffer<int> labels;
    MP_WorkBuffer<int> counts;
    MP_WorkBuffer<std::int64_t> sums;
    SRegionBuffers(int width, int height)
        : labels(std::int64_t(width) * height), counts(std::int64_t(width) * height)
    {
    }
    bool ok() const { return labels && counts; }
};

// Region sums of the regions created, then the mean colour of each pixel's region into the
// destination. False when the sums cannot be had (nothing written).
template <int GeometryRow>
bool paintMeanColour(SRegionBuffers& b, int regions, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination, MP_Params* params)
{
    if (!b.sums.allocate(3 * std::int64_t(std::max(regions, 1)))) return false;
    std::fill(b.sums.get(), b.sums.get() + 3 * std::int64_t(regions), std::int64_t(0));
    std::fill(b.counts.get(), b.counts.get() + regions, 0);
    const std::int64_t pixels = std::int64_t(width) * height;
    for (std::int64_t i = 0; i < pixels; ++i)
    {
        const int r = b.labels.get()[i];
        for (int k = 0; k < 3; ++k)
            b.sums.get()[3 * std::int64_t(r) + k] += source[3 * i + k];
        ++b.counts.get()[r];
    }
    SRegionJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, GeometryRow - 1);
    job.labels = b.labels.get();
    job.sums = b.sums.get();
    job.counts = b.counts.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    using K = KMeanColour<GeometryRow>;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &MP_artRowsBlend<K> : &MP_artRowsPlain<K>, args, height,
                         0);
    return true;
}

// maxdepth of a region-size slider: trunc(preview² x (value^1.2 x 1000) + 1).
int maxDepthOf(float value, const MP_Params* params)
{
    const float q = params->previewscalingfactor * params->previewscalingfactor;
    const float r = std::pow(value, 1.2f);
    const float d = q * (r * 1000.0f) + 1.0f;
    return d >= 2.0e9f ? 2000000000 : (d > 1.0f ? static_cast<int>(d) : 1);
}

} // namespace

int MP_calcPixelPainting(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    using Controls = MP_Controls::Painting;
    constexpr int kGeometry = Controls::geometry.row;
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SRegionBuffers b(width, height);
    if (!b.ok()) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kGeometry, params);

    SGrowth g;
    g.width = width;
    g.height = height;
    g.panorama = params->panoramamode != 0;
    g.labels = b.labels.get();
    g.maxdepth = maxDepthOf(MP_controlsOf(params)[Controls::size], params);
    const float tolerance = MP_controlsOf(params)[Controls::tolerance] * 0.6f * 65535.0f;
    std::fill(g.labels, g.labels + std::int64_t(width) * height, -1);
    seedRings(g, 1.0f,
              [&](int x, int y)
              {
                  growPaintRegion(g, source, x, y, tolerance);
                  ++g.region;
              });
    return paintMeanColour<kGeometry>(b, g.region, width, height, source, destination, params) ? MP_SUCCESS
                                                                                               : MP_OUTOFMEMORY;
}

int MP_calcPixelOelbild(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                        int dstBpp, MP_Params* params)
{
    using Controls = MP_Controls::Oelbild;
    using Wax = MP_Controls::WaxPaint;
    constexpr SKernelRows kRows = MP_rowsOf(Controls::all);
    const auto controls = MP_controlsOf(params);
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SRegionBuffers b(width, height);
    MP_WorkBuffer<std::uint16_t> grey(std::int64_t(width) * height);
    // The painting is made aside: the wax relief, which may fail, then writes the destination.
    MP_WorkBuffer<std::uint16_t> painting(std::int64_t(width) * height * 3);
    auto wax = std::make_unique<MP_Params>(*params); // with the geometry row as the caller set it
    if (!b.ok() || !grey || !painting) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kRows.geometry, params);

    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width;
                                 for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                 {
                                     const std::uint16_t* p = source + 3 * i;
                                     grey.get()[i] = static_cast<std::uint16_t>((p[0] + 2 * p[1] + p[2]) >> 2);
                                 }
                             });
    SGrowth g;
    g.width = width;
    g.height = height;
    g.panorama = params->panoramamode != 0;
    g.labels = b.labels.get();
    g.maxdepth = maxDepthOf(controls[Controls::size], params);
    const float t = controls[Controls::tolerance] * 0.04f;
    const float T = t * 3.0f * 65535.0f;
    const int tolerance = T >= 2.0e9f ? 2000000000 : (T > 0.0f ? static_cast<int>(T) : 0);
    std::fill(g.labels, g.labels + std::int64_t(width) * height, -1);
    std::vector<SGradientFrame> stack;
    seedRings(g, 0.5f,
              [&](int x, int y)
              {
                  growGradientRegion(g, grey.get(), tolerance, x, y, stack);
                  ++g.region;
              });
    if (!paintMeanColour<kRows.geometry>(b, g.region, width, height, source, painting.get(), params))
        return MP_OUTOFMEMORY;
    MP_reportDriverProgress(0.75f);

    // The wax relief over the painting, by the caller's layer and geometry; its radius is
    // the caller's.
    static_assert(Controls::radius.row == Wax::radius.row);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, kRows);
    const auto relief = MP_controlsOf(*wax);
    relief[Wax::hardness] = 0.5f;
    relief[Wax::light] = controls[Controls::light] * 0.3f + 0.35f;
    relief.at(Wax::light, 1) = controls.at(Controls::light, 1) * 0.3f + 0.35f;
    relief.row(Wax::layer)[0] = static_cast<float>(layer.layerType);
    relief.row(Wax::layer)[1] = layer.layerOpacity * 100.0f;
    std::copy(relief.row(Controls::geometry), relief.row(Controls::geometry) + MP_MAX_PARAMETERSETS,
              relief.row(Wax::geometry));
    return MP_calcPixelWaxPaint(width, height, painting.get(), destination, srcBpp, dstBpp, wax.get());
}
