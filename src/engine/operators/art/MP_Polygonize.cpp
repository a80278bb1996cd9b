// The low-polygon picture: the image cut into triangles (or cell quadrilaterals) whose corners
// cling to its edges, each polygon filled with its mean colour; polygons of nearly one colour may
// merge, and the input's brightness, outlines in a colour and a wax relief may finish it.

#include "engine/operators/art/MP_Polygonize.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "engine/operators/paint/MP_PaintKernels.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
// A slider value within 0..1 (NaN counts as 0).
float polygonUnit(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The edge strength of every pixel: sqrt of the summed luminance slopes over the kernel shape.
void polygonEdgePlane(const std::uint16_t* image, int width, int height, int radius, MP_Params* params, float* lum,
                      std::uint16_t* edge, float* curve)
{
    // The job and the weights live on this stack frame and the passes reach them through pointers,
    // so both must stay in place until the last pass returns.
    MP_BandCallbackJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.planeFloat = lum;
    job.plane16 = edge;
    job.curve = curve;
    // Makes the power table a square root table, which spares the last pass a root per pixel.
    job.exponent = 0.5f;
    job.radius = radius;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // The table and the luminance plane are prepared first, because the pass at the end works from
    // both.
    MP_FrameRunTablePass(MP_calcPowLUT, args);
    MP_FrameLumPlaneFloat(image, lum, width, height, params);
    // Every offset of the tables: the kernel shape's odd half widths reach past an even radius.
    MP_OffsetWeights weights;
    for (int k = -MP_OFFSET_TABLE_CENTRE; k <= MP_OFFSET_TABLE_CENTRE; ++k)
    {
        // The weight keeps the sign of the offset and shrinks with distance. For radius 4, offset
        // 1 weighs 2, offset 3 weighs 1 and offset -3 weighs -1.
        const float w =
            MP_sign(static_cast<float>(k)) * static_cast<float>(radius) / (std::fabs(float(k)) + 1.0f);
        weights.signedWeight[MP_OFFSET_TABLE_CENTRE + k] = w;
        weights.absWeight[MP_OFFSET_TABLE_CENTRE + k] = std::fabs(w);
    }
    job.offsetWeights = &weights;
    MP_FrameRunRowPasses(MP_MT_kernelDifferenceSums, args, height, 0);
}

// The corner points: each grid node, jittered with the fixed seed, moves to the strongest edge
// pixel of its search window (border nodes slide along their border). Returns how many were stored.
int polygonCorners(const std::uint16_t* edge, int width, int height, int nx, int ny, float* vx, float* vy)
{
    // With a fixed seed the same picture and settings give the same mesh on each run.
    MP_RandomGenerator random(305419896);
    // The last pixel is the unit for node positions. Both values and both grid counts are divisors
    // here, so the image must be at least 2 pixels each way and the grid at least one cell.
    const float W1 = static_cast<float>(width - 1), H1 = static_cast<float>(height - 1);
    // Jitter stays within 0.4 of a cell. The lower limit of 1 matters because the value is used as
    // a modulus.
    const int jx = std::max(1, static_cast<int>(W1 / static_cast<float>(nx) * 0.4f));
    const int jy = std::max(1, static_cast<int>(H1 / static_cast<float>(ny) * 0.4f));
    const auto E = [&](int x, int y) { return edge[std::int64_t(y) * width + x]; };
    // Draws twice per call: the low bit of the first number picks the direction, the second the
    // distance, 0..limit - 1.
    const auto jitter = [&random](int nominal, int limit)
    {
        const int r = random.next();
        const int by = random.next() % limit;
        return (r & 1) != 0 ? nominal + by : nominal - by;
    };
    int count = 0;
    // Nodes are stored row by row, so node (gx, gy) has index gy * (nx + 1) + gx. polygonTriangles
    // computes its corners by that rule.
    for (int gy = 0; gy <= ny; ++gy)
        for (int gx = 0; gx <= nx; ++gx)
        {
            const float fx = static_cast<float>(gx), fy = static_cast<float>(gy);
            // Just under half a cell to each side, so the windows of neighbouring nodes do not
            // overlap and the nodes keep their order. With W1 = 100 and 10 columns, node 3
            // searches columns 25..33 and node 4 starts at 35.
            int x0 = static_cast<int>((fx - 0.49f) / static_cast<float>(nx) * W1);
            int x1 = static_cast<int>((fx + 0.49f) / static_cast<float>(nx) * W1);
            int y0 = static_cast<int>((fy - 0.49f) / static_cast<float>(ny) * H1);
            int y1 = static_cast<int>((fy + 0.49f) / static_cast<float>(ny) * H1);
            int xn = static_cast<int>(fx / static_cast<float>(nx) * W1);
            int yn = static_cast<int>(fy / static_cast<float>(ny) * H1);
            // Border nodes get a window one pixel deep, which keeps the mesh reaching the image's
            // edge; at the four corners it is a single pixel.
            if (gx == 0) x0 = 0, x1 = 1;
            if (gx == nx) x0 = width - 1, x1 = width;
            if (gy == 0) y0 = 0, y1 = 1;
            if (gy == ny) y0 = height - 1, y1 = height;
            xn = std::clamp(xn, 0, width - 1);
            yn = std::clamp(yn, 0, height - 1);
            // The bar to beat is the strength at the unjittered node. Where nothing in the window
            // exceeds it, as on a flat area, the jittered position stands and the mesh looks
            // irregular there.
            int best = E(xn, yn);
            int xj = xn, yj = yn;
            // The draws depend on the grid alone and not on the picture, so a change in one spot
            // of the image does not shift the jitter of later nodes.
            if (gx > 0 && gx < nx) xj = jitter(xn, jx);
            if (gy > 0 && gy < ny) yj = jitter(yn, jy);
            int bx = std::clamp(xj, 0, width - 1), by = std::clamp(yj, 0, height - 1);
            x0 = std::clamp(x0, 0, width), x1 = std::clamp(x1, 0, width);
            y0 = std::clamp(y0, 0, height), y1 = std::clamp(y1, 0, height);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (E(x, y) > best) best = E(x, y), bx = x, by = y;
            // The arrays hold a fixed number of nodes; further ones are dropped and the returned
            // count tells how many are valid.
            if (count < MP_POLYGON_MAX_VERTICES)
            {
                // Stored as a share of the last pixel, so the last column becomes exactly 1.
                vx[count] = static_cast<float>(bx) / W1;
                vy[count] = static_cast<float>(by) / H1;
                ++count;
            }
        }
    return count;
}

// Two triangles a cell, row by row. Returns how many.
int polygonTriangles(int nx, int ny, int* triangles)
{
    int count = 0;
    for (int gy = 0; gy < ny; ++gy)
        for (int gx = 0; gx < nx; ++gx)
        {
            // Triangles are added in pairs, so a cell that might not fit whole is left out and the
            // list ends early.
            if (count >= MP_POLYGON_MAX_TRIANGLES - 2) return count;
            // a is the cell's upper left node and b the one below it. With nx = 4, cell (1, 2) has
            // a = 11 and b = 16, giving triangles 11, 12, 16 and 12, 17, 16. The two are
            // neighbours in the list, which lets polygonFill find the cell by halving the
            // triangle's number.
            const int a = gy * (nx + 1) + gx, b = (gy + 1) * (nx + 1) + gx;
            const int t[6] = {a, a + 1, b, a + 1, b + 1, b};
            std::memcpy(triangles + std::int64_t(count) * 3, t, sizeof(t));
            count += 2;
        }
    return count;
}

// The polygon index of every pixel: each triangle scan-filled in list order (later ones win).
// Returns the largest index.
int polygonFill(const float* vx, const float* vy, const int* triangles, int count, bool quads, int width, int height,
                int* index)
{
    // A pixel that no triangle covers stays with polygon 0 and counts towards its mean.
    std::fill(index, index + std::int64_t(width) * height, 0);
    int largest = -1;
    for (int t = 0; t < count; ++t)
    {
        const int polygon = quads ? t >> 1 : t;
        largest = std::max(largest, polygon);
        float cx[3], cy[3];
        for (int k = 0; k < 3; ++k)
        {
            const int v = triangles[std::int64_t(t) * 3 + k];
            // Scaled by the full width, so a node at 1 lands on width. Since spans leave out their
            // right end, the last column is still filled.
            cx[k] = static_cast<float>(static_cast<int>(static_cast<float>(width) * vx[v]));
            cy[k] = static_cast<float>(static_cast<int>(static_cast<float>(height) * vy[v]));
        }
        const int ymin = std::clamp(static_cast<int>(std::min({cy[0], cy[1], cy[2]})), 0, height);
        const int ymax = std::clamp(static_cast<int>(std::max({cy[0], cy[1], cy[2]})), 0, height);
        constexpr int kEdges[3][2] = {{0, 1}, {1, 2}, {2, 0}};
        for (int y = ymin; y < ymax; ++y)
        {
            const float fy = static_cast<float>(y);
            // An empty span to begin with: a row crossed by no edge leaves left above right and
            // fills nothing.
            int left = INT_MAX, right = INT_MIN;
            for (const auto& e : kEdges)
            {
                const int a = e[0], b = e[1];
                // A level edge would divide by zero below, and its two ends are found through the
                // other edges anyway.
                if (cy[a] == cy[b]) continue;
                // Both ends count, so at a corner's row the two edges meeting there both give the
                // corner's x.
                if (fy < std::min(cy[a], cy[b]) || fy > std::max(cy[a], cy[b])) continue;
                const float slope = (cx[b] - cx[a]) / (cy[b] - cy[a]);
                const int x = static_cast<int>(cx[a] + (fy - cy[a]) * slope);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            left = std::max(left, 0);
            right = std::min(right, width);
            // The right end is left out, so a triangle squeezed to a line or a point fills no
            // pixel here and ends up without any of its own.
            if (left < right) std::fill(index + std::int64_t(y) * width + left, index + std::int64_t(y) * width + right, polygon);
        }
    }
    return largest;
}

// The mean colour of polygons 0..largest over the pixels carrying their index (exact sums, so a
// large polygon's mean is as exact as a small one's); a polygon without pixels gets black.
void polygonMeanColours(const std::uint16_t* image, const int* index, std::int64_t pixels, int largest,
                        std::uint64_t* sums, std::uint16_t* colours)
{
    // Four values per polygon: three channel sums and the pixel count. No index in the plane may
    // exceed largest.
    std::fill(sums, sums + std::int64_t(largest + 1) * 4, std::uint64_t(0));
    for (std::int64_t i = 0; i < pixels; ++i)
    {
        // The sums need 64 bits, as 65537 white pixels already fill 32.
        std::uint64_t* s = sums + std::int64_t(index[i]) * 4;
        s[0] += image[i * 3], s[1] += image[i * 3 + 1], s[2] += image[i * 3 + 2], s[3] += 1;
    }
    for (int t = 0; t <= largest; ++t)
        for (int k = 0; k < 3; ++k)
        {
            const std::uint64_t* s = sums + std::int64_t(t) * 4;
            // The mean is cut, not rounded; the test also keeps an empty polygon from dividing by
            // zero.
            colours[std::int64_t(t) * 3 + k] = s[3] > 0 ? static_cast<std::uint16_t>(s[k] / s[3]) : 0;
        }
}

// Polygons within `threshold` of a representative's colour in every channel join it: in index
// order, each polygon not yet claimed claims every later unclaimed one. rep[i] is the result.
// The polygons wait in a list sorted by red; a representative looks only at its red window of
// the list, and leaves the list with every polygon it claims. `lists` holds 4 x (largest + 1).
void polygonMerge(const std::uint16_t* colours, int largest, int threshold, int* rep, int* lists)
{
    const int n = largest + 1;
    int* order = lists;         // polygons by red, then index
    int* place = lists + n;     // each polygon's place in order
    int* next = lists + 2 * n;  // the waiting list over order (n: the end)
    int* prev = lists + 3 * n;  // (-1: the start)
    const auto red = [&](int i) { return int(colours[std::int64_t(i) * 3]); };
    for (int i = 0; i < n; ++i)
        rep[i] = i, order[i] = i;
    // Equal reds are ordered by index, so the order is total and does not hang on how the sort
    // treats ties.
    std::sort(order, order + n, [&](int a, int b) { return red(a) != red(b) ? red(a) < red(b) : a < b; });
    for (int at = 0; at < n; ++at)
        place[order[at]] = at, next[at] = at + 1, prev[at] = at - 1;
    // Takes a place out of the waiting list but leaves its own next and prev as they were. The
    // loops below rely on that: they step on from a place they have just removed.
    const auto leave = [&](int at)
    {
        if (prev[at] >= 0) next[prev[at]] = next[at];
        if (next[at] < n) prev[next[at]] = prev[at];
    };
    const auto close = [&](const std::uint16_t* a, const std::uint16_t* b)
    {
        return std::abs(int(a[0]) - int(b[0])) < threshold && std::abs(int(a[1]) - int(b[1])) < threshold &&
               std::abs(int(a[2]) - int(b[2])) < threshold;
    };
    // Closeness is measured to the representative and is not passed on. With threshold 256 and
    // greys 0, 200 and 400 in index order, 0 claims 200, but 400 stays apart although it is near
    // 200.
    for (int h = 0; h < n; ++h)
    {
        if (rep[h] != h) continue; // claimed: it has left the list
        const int here = place[h];
        const std::uint16_t* ch = colours + std::int64_t(h) * 3;
        // Everything still waiting has a higher index than h.
        for (int at = next[here]; at < n && red(order[at]) - red(h) < threshold; at = next[at])
            if (close(ch, colours + std::int64_t(order[at]) * 3)) rep[order[at]] = h, leave(at);
        // The same towards lower reds. As the list is sorted, the first polygon outside the
        // threshold ends the search.
        for (int at = prev[here]; at >= 0 && red(h) - red(order[at]) < threshold; at = prev[at])
            if (close(ch, colours + std::int64_t(order[at]) * 3)) rep[order[at]] = h, leave(at);
        // A finished representative must leave too, otherwise a later one could claim it and rep
        // would no longer lead to the final polygon in one lookup.
        leave(here);
    }
}

// The work blocks of one run, all taken before anything is written.
struct SPolygonWork
{
    // Blocks are sized either by the pixels or by the fixed largest mesh, so nothing has to grow
    // once the mesh is known.
    MP_WorkBuffer<float> lum, vx, vy;
    MP_WorkBuffer<std::uint16_t> edge, colours;
    MP_WorkBuffer<int> index, triangles, rep, lists;
    MP_WorkBuffer<std::uint64_t> sums;
    MP_CurveTable curve;
    SPolygonWork(int width, int height)
        : lum(std::int64_t(width) * height), vx(MP_POLYGON_MAX_VERTICES), vy(MP_POLYGON_MAX_VERTICES),
          edge(std::int64_t(width) * height), colours(std::int64_t(MP_POLYGON_MAX_TRIANGLES) * 3),
          index(std::int64_t(width) * height), triangles(std::int64_t(MP_POLYGON_MAX_TRIANGLES) * 3),
          rep(MP_POLYGON_MAX_TRIANGLES), lists(std::int64_t(MP_POLYGON_MAX_TRIANGLES) * 4),
          sums(std::int64_t(MP_POLYGON_MAX_TRIANGLES) * 4)
    {
    }
    // Must be asked before any block is used; a single failed one makes the whole set unusable.
    bool ok() const
    {
        return lum && vx && vy && edge && colours && index && triangles && rep && lists && sums && curve;
    }
};

// Sizes of the mesh in the work blocks. largest counts polygons, not triangles: with quads, 200
// triangles give 99, and -1 means there is none.
struct SMeshCounts
{
    int vertices = 0;
    int triangles = 0;
    int largest = -1;
};

// Each stage feeds the next through work: edge strengths place the nodes, the grid joins them, and
// the fill writes the index plane. progress may be null.
SMeshCounts polygonBuildMesh(const std::uint16_t* image, int width, int height, const SPolygonizeSettings& s,
                             MP_Params* params, SPolygonWork& work, CToneProgress* progress)
{
    SMeshCounts out;
    polygonEdgePlane(image, width, height, s.radius, params, work.lum.get(), work.edge.get(), work.curve.get());
    if (progress) progress->report(0.25f);
    out.vertices = polygonCorners(work.edge.get(), width, height, s.columns, s.rows, work.vx.get(), work.vy.get());
    if (progress) progress->report(0.3f);
    out.triangles = polygonTriangles(s.columns, s.rows, work.triangles.get());
    out.largest = polygonFill(work.vx.get(), work.vy.get(), work.triangles.get(), out.triangles, s.quads, width,
                              height, work.index.get());
    if (progress) progress->report(0.35f);
    return out;
}
} // namespace

SPolygonizeSettings MP_polygonizeSettings(int width, int height, const MP_Params* params)
{
    using Controls = MP_Controls::Polygonize;
    const auto controls = MP_controlsOf(params);
    SPolygonizeSettings s;
    s.radius = MP_artRadius(controls[Controls::radius], 50.0f, params, 1);
    const float count = polygonUnit(controls[Controls::count]);
    // The square gives finer control over low counts: 0.5 gives 53 cells, while the ends give 5
    // and 200.
    s.cells = std::clamp(static_cast<int>(count * count * 195.0f + 5.0f), 5, 200);
    // Adding 3.01 before the cut makes this a switch at about 0.99: 0 and 0.5 give 3, so
    // triangles, and 1 gives 4, so quads.
    s.quads = static_cast<int>(controls[Controls::quads] + 3.01f) != 3;
    if (width >= 2 && height >= 2)
    {
        // The longer side gets the full cell count and the shorter its proportional part: 1920 x
        // 1080 with 50 cells has 50 columns and 28 rows. A very narrow picture can come out with 0
        // on its short side, so callers ask meshable() first.
        const double longer = std::max(width, height);
        s.columns = static_cast<int>(double(width) / longer * s.cells);
        s.rows = static_cast<int>(double(height) / longer * s.cells);
    }
    return s;
}

// Hands out the mesh without drawing it. The index plane is the one before any merging, so its
// numbers still match the triangle list.
bool MP_polygonizeMesh(int width, int height, const std::uint16_t* image, MP_Params* params, SPolygonizeMesh& mesh)
{
    // Clears what an earlier call left; after a false return the mesh holds the settings but no
    // geometry.
    mesh = SPolygonizeMesh();
    mesh.settings = MP_polygonizeSettings(width, height, params);
    if (!mesh.settings.meshable() || image == nullptr) return false;
    SPolygonWork work(width, height);
    if (!work.ok()) return false;
    const SMeshCounts counts = polygonBuildMesh(image, width, height, mesh.settings, params, work, nullptr);
    // Copied out, because the work blocks end with this function.
    mesh.vx.assign(work.vx.get(), work.vx.get() + counts.vertices);
    mesh.vy.assign(work.vy.get(), work.vy.get() + counts.vertices);
    mesh.triangles.assign(work.triangles.get(), work.triangles.get() + std::int64_t(counts.triangles) * 3);
    mesh.index.assign(work.index.get(), work.index.get() + std::int64_t(width) * height);
    mesh.largest = counts.largest;
    return true;
}

int MP_calcPixelPolygonize(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                           int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Polygonize;
    const auto controls = MP_controlsOf(params);
    const SPolygonizeSettings s = MP_polygonizeSettings(width, height, params);
    // The kernel works on the picture in the destination; a separate source is its picture.
    if (!s.meshable())
    {
        MP_artCopyResult(destination, source, width, height);
        return MP_SUCCESS;
    }
    const std::int64_t pixels = std::int64_t(width) * height;
    SPolygonWork work(width, height);
    MP_WorkBuffer<std::uint16_t> result(pixels * 3);
    MP_WorkBuffer<MP_Params> waxBlock(1);
    if (!work.ok() || !result || !waxBlock) return MP_OUTOFMEMORY;
    // The wax step below changes controls and geometry, and does so in this copy so that the
    // caller's parameters stay as they are.
    std::memcpy(waxBlock.get(), params, sizeof(MP_Params));
    // The source is read until the end; the destination is written only then (also in place).
    const std::uint16_t* input = source;
    std::uint16_t* W = result.get();
    CToneProgress progress;

    const SMeshCounts mesh = polygonBuildMesh(input, width, height, s, params, work, &progress);
    int* index = work.index.get();
    std::uint16_t* colours = work.colours.get();
    polygonMeanColours(input, index, pixels, mesh.largest, work.sums.get(), colours);
    progress.report(0.4f);

    // The setting reaches 4096 of the 16 bit range, so 0.5 gives 2048. Results below 1 skip the
    // merge, since no two colours differ by less than 0.
    const int threshold = static_cast<int>(polygonUnit(controls[Controls::merge]) * 16.0f * 256.0f);
    if (threshold >= 1 && mesh.largest >= 0)
    {
        const int* rep = work.rep.get();
        polygonMerge(colours, mesh.largest, threshold, work.rep.get(), work.lists.get());
        // One lookup is enough, as a representative always represents itself.
        for (std::int64_t i = 0; i < pixels; ++i)
            index[i] = rep[index[i]];
        // The means are taken again over the joined areas. Claimed polygons now have no pixels and
        // turn black in the table, but no index points to them any more.
        polygonMeanColours(input, index, pixels, mesh.largest, work.sums.get(), colours);
    }
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                     std::memcpy(W + i * 3, colours + std::int64_t(index[i]) * 3, 6);
                             });
    progress.report(0.43f);

    // Only the lower end is limited; above 1 the formula below goes past the input's brightness.
    const float restore = controls[Controls::details] > 0.0f ? controls[Controls::details] : 0.0f;
    if (restore > 0.0f)
    {
        const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
        MP_FrameRunRowPassesWith(height, 0,
                                 [&](int y0, int y1)
                                 {
                                     for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                     {
                                         std::uint16_t* w = W + i * 3;
                                         const std::uint16_t* o = input + i * 3;
                                         const float m = lr * float(w[0]) + lg * float(w[1]) + lb * float(w[2]);
                                         const float l = lr * float(o[0]) + lg * float(o[1]) + lb * float(o[2]);
                                         // Scales the polygon's colour so that its luminance
                                         // becomes the mix, keeping the hue. With restore 0.5, m
                                         // 20000 and l 30000 the factor is 1.25. The small divisor
                                         // covers black polygons, which stay black whatever the
                                         // factor.
                                         const float factor = (restore * l + (1.0f - restore) * m) / (m > 0.0f ? m : 0.001f);
                                         for (int k = 0; k < 3; ++k)
                                         {
                                             const float v = float(w[k]) * factor;
                                             // Limits both ends before the cast, as a bright pixel
                                             // in a dark polygon can push a channel far past
                                             // 65535.
                                             w[k] = v >= 65535.0f ? 65535 : (v > 0.0f ? static_cast<std::uint16_t>(v) : 0);
                                         }
                                     }
                                 });
    }
    progress.report(0.47f);

    // Outlines keep a fixed width in pixels, so a reduced preview weakens their strength instead.
    const float strength = std::min(controls[Controls::outline] * params->previewscalingfactor, 1.0f);
    if (strength > 0.0f)
    {
        // d is taken from c and not computed by itself, so the two weights add up to exactly
        // 16384. Strength 0.25 gives 12288 and 4096.
        const std::int64_t c = static_cast<std::int64_t>((1.0f - strength) * 16384.0f), d = 16384 - c;
        const std::int64_t colour[3] = {
            static_cast<std::int64_t>(polygonUnit(controls[Controls::outlineColour]) * 65535.0f),
            static_cast<std::int64_t>(polygonUnit(controls.at(Controls::outlineColour, 1)) * 65535.0f),
            static_cast<std::int64_t>(polygonUnit(controls.at(Controls::outlineColour, 2)) * 65535.0f)};
        MP_FrameRunPlanePassWith(height,
                                 [&](int y0, int y1)
                                 {
                                     for (int y = y0; y < y1; ++y)
                                     {
                                         const int* row = index + std::int64_t(y) * width;
                                         // Neighbours beyond the picture are replaced by the pixel
                                         // itself, so the image's edge gets no outline of its own.
                                         const int* above = index + std::int64_t(std::max(y - 1, 0)) * width;
                                         const int* below = index + std::int64_t(std::min(y + 1, height - 1)) * width;
                                         for (int x = 0; x < width; ++x)
                                         {
                                             const int i = row[x];
                                             const int left = row[std::max(x - 1, 0)];
                                             const int right = row[std::min(x + 1, width - 1)];
                                             // Pixels on both sides of a boundary differ from a
                                             // neighbour, so a line is two pixels wide. Merged
                                             // polygons share an index by now and show no line
                                             // between them. The test reads the index plane while
                                             // W is written, so bands do not disturb each other.
                                             if (i == above[x] && i == below[x] && i == left && i == right) continue;
                                             std::uint16_t* w = W + (std::int64_t(y) * width + x) * 3;
                                             for (int k = 0; k < 3; ++k)
                                                 w[k] = static_cast<std::uint16_t>((colour[k] * d + c * w[k]) >> 14);
                                         }
                                     }
                                 });
    }
    progress.report(0.5f);

    const float wax = controls[Controls::wax];
    if (wax > 0.0f)
    {
        MP_Params& P = *waxBlock.get();
        using WP = MP_Controls::WaxPaint;
        const auto waxPaint = MP_controlsOf(P);
        waxPaint[WP::radius] = 0.25f;
        // The copied parameters come from this operator, so the geometry is set anew for the wax
        // radius, which follows the preview scale and is kept within the kernel limits.
        const int radius = static_cast<int>(params->previewscalingfactor * 12.5f * params->unit_kernel_multiplier);
        MP_calcKernelGeometry(std::clamp(radius, 0, MP_MAX_KERNEL_HEIGHT), &P);
        waxPaint[WP::hardness] = wax;
        waxPaint[WP::light] = 0.42f;
        waxPaint.at(WP::light, 1) = 0.42f;
        constexpr SKernelRows waxRows = MP_rowsOf(MP_Controls::WaxPaint::all);
        MP_toneSetPlainRows(P, waxRows);
        progress.slice(0.5f, 0.85f);
        // Works in place on W. If it fails, the destination has not been touched yet.
        if (const int status = MP_calcPixelWaxPaint(width, height, W, W, srcBpp, dstBpp, &P);
            status != MP_SUCCESS)
            return status;
    }
    progress.report(0.85f);

    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::Polygonize).rows;
    // The first write to the destination on this path. The picture waits in W until here and the
    // input is still needed, which is what allows source and destination to be the same image.
    MP_artFinishEffect(input, W, destination, width, height, params, rows, 0);
    progress.report(1.0f);
    return MP_SUCCESS;
}
