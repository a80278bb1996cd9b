#include "engine/denoise/MP_DeNoiseNLM.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"

MP_NLMJobBlock nlmJobBlock;

namespace
{

// ---- Small numeric helpers ----------------------------------------------------------

// trunc(v) kept inside lo..hi; NaN gives lo. Control values come from preset files
// and must not index past a table.
int truncClamped(float v, int lo, int hi)
{
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// trunc(v) for a control that is used as an int (the layer type), saturated to the
// int range instead of overflowing.
int truncSaturated(float v)
{
    return truncClamped(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
}

// Index of a candidate weight from a distance already multiplied by 65535, kept
// inside the table. NaN (only from NaN samples or controls) takes the last entry.
inline int weightIndex(float scaled)
{
    float v = scaled < 65535.0f ? scaled : 65535.0f;
    v = v > 0.0f ? v : 0.0f;
    return static_cast<int>(v);
}

inline uint16_t toSample(float v)
{
    return static_cast<uint16_t>(static_cast<int>(v * 65535.0f));
}

constexpr std::size_t alignFloats(std::size_t n)
{
    return (n + 15) & ~std::size_t(15);
}

// ---- Float copy layouts ---------------------------------------------------------------

// The luminance filters keep R, G, B, L per pixel and compare L; the chroma filters
// keep R, G, B and compare every channel.
template <bool Chroma> struct Mode;
template <> struct Mode<false>
{
    static constexpr int stride = 4;     // floats per pixel of the scratch
    static constexpr int distPlanes = 1; // planes compared
    static constexpr int firstDist = 3;  // first compared plane
    static constexpr int accPlanes = 4;  // weight sum, then R, G, B sums
};
template <> struct Mode<true>
{
    static constexpr int stride = 3;
    static constexpr int distPlanes = 3;
    static constexpr int firstDist = 0;
    static constexpr int accPlanes = 6; // three weight sums, then R, G, B sums
};

// Work storage of one filter task, in floats.
struct Layout
{
    std::size_t inWidth = 0; // row length of a tile plane with its margins
    std::size_t inPlane = 0;
    std::size_t ringRow = 0;
    std::size_t ringPlane = 0;
    std::size_t accPlane = 0;
    std::size_t in = 0; // offsets of the regions
    std::size_t ring = 0;
    std::size_t acc = 0;
    std::size_t opacity = 0;
    std::size_t index = 0;
    std::size_t weights = 0;
    std::size_t total = 0;
};

Layout layoutFor(bool chroma, int K, int L)
{
    const std::size_t planes = chroma ? 3 : 4;
    const std::size_t distPlanes = chroma ? 3 : 1;
    const std::size_t accPlanes = chroma ? 6 : 4;
    const std::size_t margin = static_cast<std::size_t>(std::max(0, L) + std::max(0, K));
    Layout l;
    l.inWidth = MP_NLM_TILE_WIDTH + 2 * margin;
    l.inPlane = alignFloats(l.inWidth * (MP_NLM_TILE_HEIGHT + 2 * margin));
    l.ringRow = alignFloats(MP_NLM_TILE_WIDTH + 2 * static_cast<std::size_t>(std::max(0, K)));
    l.ringPlane = l.ringRow * (2 * static_cast<std::size_t>(std::max(0, K)) + 1);
    l.accPlane = alignFloats(MP_NLM_TILE_WIDTH * MP_NLM_TILE_HEIGHT);
    l.in = 0;
    l.ring = l.in + planes * l.inPlane;
    l.acc = l.ring + distPlanes * l.ringPlane;
    l.opacity = l.acc + accPlanes * l.accPlane;
    l.index = l.opacity + l.accPlane;
    l.weights = l.index + alignFloats(MP_NLM_TILE_WIDTH);
    l.total = l.weights + distPlanes * alignFloats(MP_NLM_TILE_WIDTH);
    return l;
}
static_assert(sizeof(int) == sizeof(float), "the index row shares the float storage");

// ---- Non-local means of a rectangle whose pixels all have a whole patch ---------------
//
// The work runs offset by offset over a tile: for one search offset o, the squared
// differences d(p) = (C(p + o) - C(p))^2 of a row are computed once and shared by
// the 2K + 1 patches that contain them (a ring of 2K + 1 rows), the patch sum uses
// the weights divided by the full diamond's sum and multiplied by 65535, and the
// candidate's weight and colour are added to the sums of every pixel of the row.
// The window of a pixel near the border is clipped by restricting each offset to
// the pixels whose candidate patch lies inside the image.

// d[i] = (a[i] - b[i])^2
inline void squaredDifferences(const float* __restrict a, const float* __restrict b, float* __restrict d,
                               int n)
{
    for (int i = 0; i < n; ++i)
    {
        const float t = a[i] - b[i];
        d[i] = t * t;
    }
}

// Weight index of n pixels from the rows of squared differences around them: rows
// r[0..2K] (row K the pixels' own), each starting K columns left of the first pixel.
template <int K>
inline void patchDistances(const float* const* r, const float* __restrict fw, int* __restrict index, int n)
{
    if constexpr (K == 1)
    {
        const float* __restrict m = r[0];
        const float* __restrict c = r[1];
        const float* __restrict p = r[2];
        const float w0 = fw[0], w1 = fw[1];
        for (int i = 0; i < n; ++i)
        {
            const float D = w0 * c[i + 1] + w1 * ((c[i] + c[i + 2]) + (m[i + 1] + p[i + 1]));
            index[i] = weightIndex(D);
        }
    }
    else
    {
        static_assert(K == 2);
        const float* __restrict m2 = r[0];
        const float* __restrict m1 = r[1];
        const float* __restrict c = r[2];
        const float* __restrict p1 = r[3];
        const float* __restrict p2 = r[4];
        const float w0 = fw[0], w1 = fw[1], w2 = fw[2], w4 = fw[4];
        for (int i = 0; i < n; ++i)
        {
            const float D = w0 * c[i + 2] + w1 * ((c[i + 1] + c[i + 3]) + (m1[i + 2] + p1[i + 2])) +
                            w2 * ((m1[i + 1] + m1[i + 3]) + (p1[i + 1] + p1[i + 3])) +
                            w4 * ((c[i] + c[i + 4]) + (m2[i + 2] + p2[i + 2]));
            index[i] = weightIndex(D);
        }
    }
}

inline void gatherWeights(const int* __restrict index, float* __restrict w, int n)
{
    const float* lut = g_afKernelCurveLUT;
    for (int i = 0; i < n; ++i)
        w[i] = lut[index[i]];
}

// Sums of the luminance filter: one weight for all three channels.
inline void accumulateShared(const float* __restrict w, const float* __restrict R, const float* __restrict G,
                             const float* __restrict B, float* __restrict aw, float* __restrict ar,
                             float* __restrict ag, float* __restrict ab, int n)
{
    for (int i = 0; i < n; ++i)
    {
        aw[i] += w[i];
        ar[i] += w[i] * R[i];
        ag[i] += w[i] * G[i];
        ab[i] += w[i] * B[i];
    }
}

// Sums of one channel of the chroma filter.
inline void accumulateChannel(const float* __restrict w, const float* __restrict C, float* __restrict aw,
                              float* __restrict ac, int n)
{
    for (int i = 0; i < n; ++i)
    {
        aw[i] += w[i];
        ac[i] += w[i] * C[i];
    }
}

// The tile of the task: the float copy of rectangle [X0, X1) x [Y0, Y1) in planes.
struct Tile
{
    float* planes;
    std::size_t planeSize;
    int X0;
    int Y0;
    int stride;

    const float* at(int plane, int x, int y) const
    {
        return planes + plane * planeSize + static_cast<std::size_t>(y - Y0) * stride + (x - X0);
    }
};

// Means of pixels [x0, x1) x [y0, y1) (each with a whole patch) into the last three
// sum planes of the storage, row stride MP_NLM_TILE_WIDTH, origin (x0, y0).
template <int K, bool Chroma>
void meansOfRect(const MP_NLMJob& job, float* storage, const Layout& lay, int x0, int x1, int y0, int y1)
{
    using M = Mode<Chroma>;
    const int W = job.width;
    const int H = job.height;
    const int L = job.L;
    constexpr int ringRows = 2 * K + 1;
    constexpr int TW = MP_NLM_TILE_WIDTH;

    Tile tile{storage + lay.in, lay.inPlane, std::max(0, x0 - L - K), std::max(0, y0 - L - K), 0};
    const int X1 = std::min(W, x1 + L + K);
    const int Y1 = std::min(H, y1 + L + K);
    tile.stride = X1 - tile.X0;
    for (int y = tile.Y0; y < Y1; ++y)
    {
        const float* s = job.scratch + (static_cast<std::size_t>(y) * W + tile.X0) * M::stride;
        float* d = storage + lay.in + static_cast<std::size_t>(y - tile.Y0) * tile.stride;
        for (int x = 0; x < tile.stride; ++x)
            for (int c = 0; c < M::stride; ++c)
                d[c * lay.inPlane + x] = s[x * M::stride + c];
    }

    float* acc[M::accPlanes];
    for (int a = 0; a < M::accPlanes; ++a)
        acc[a] = storage + lay.acc + a * lay.accPlane;
    float* ring = storage + lay.ring;
    int* index = reinterpret_cast<int*>(storage + lay.index);
    float* weights = storage + lay.weights;
    const std::size_t weightRow = alignFloats(TW);

    // The pixel itself: distance 0.
    const float self = g_afKernelCurveLUT[0];
    for (int y = y0; y < y1; ++y)
    {
        const int row = (y - y0) * TW;
        const float* C[3] = {tile.at(0, x0, y), tile.at(1, x0, y), tile.at(2, x0, y)};
        for (int i = 0; i < x1 - x0; ++i)
        {
            for (int c = 0; c < 3; ++c)
            {
                acc[M::accPlanes - 3 + c][row + i] = self * C[c][i];
                if constexpr (Chroma) acc[c][row + i] = self;
            }
            if constexpr (!Chroma) acc[0][row + i] = self;
        }
    }

    for (int oy = -L; oy <= L; ++oy)
    {
        const int rx = L - std::abs(oy);
        for (int ox = -rx; ox <= rx; ++ox)
        {
            if (ox == 0 && oy == 0) continue;
            // Pixels whose candidate patch at this offset lies inside the image.
            const int xs = std::max(x0, K - ox);
            const int xe = std::min(x1, W - K - ox);
            const int ys = std::max(y0, K - oy);
            const int ye = std::min(y1, H - K - oy);
            if (xs >= xe || ys >= ye) continue;
            const int n = xe - xs;
            for (int r = ys - K; r < ye + K; ++r)
            {
                const int t = r - (ys - K);
                for (int c = 0; c < M::distPlanes; ++c)
                    squaredDifferences(tile.at(M::firstDist + c, xs - K + ox, r + oy),
                                       tile.at(M::firstDist + c, xs - K, r),
                                       ring + c * lay.ringPlane + (t % ringRows) * lay.ringRow, n + 2 * K);
                if (t < 2 * K) continue;
                const int y = r - K;
                const int row = (y - y0) * TW + (xs - x0);
                for (int c = 0; c < M::distPlanes; ++c)
                {
                    const float* rows[ringRows];
                    for (int j = 0; j < ringRows; ++j)
                        rows[j] = ring + c * lay.ringPlane + ((t - 2 * K + j) % ringRows) * lay.ringRow;
                    patchDistances<K>(rows, job.scaledPatchWeight, index, n);
                    gatherWeights(index, weights + c * weightRow, n);
                }
                const float* R = tile.at(0, xs + ox, y + oy);
                const float* G = tile.at(1, xs + ox, y + oy);
                const float* B = tile.at(2, xs + ox, y + oy);
                if constexpr (Chroma)
                {
                    accumulateChannel(weights, R, acc[0] + row, acc[3] + row, n);
                    accumulateChannel(weights + weightRow, G, acc[1] + row, acc[4] + row, n);
                    accumulateChannel(weights + 2 * weightRow, B, acc[2] + row, acc[5] + row, n);
                }
                else
                {
                    accumulateShared(weights, R, G, B, acc[0] + row, acc[1] + row, acc[2] + row, acc[3] + row,
                                     n);
                }
            }
        }
    }

    for (int y = y0; y < y1; ++y)
    {
        const int row = (y - y0) * TW;
        for (int i = 0; i < x1 - x0; ++i)
            for (int c = 0; c < 3; ++c)
            {
                const float sum = Chroma ? acc[c][row + i] : acc[0][row + i];
                acc[M::accPlanes - 3 + c][row + i] /= sum;
            }
    }
}

// ---- Non-local mean of one pixel with a clipped patch (or any patch radius) ----------

template <bool Chroma> MP_float3 meanOfPixel(const MP_NLMJob& job, int x, int y)
{
    using M = Mode<Chroma>;
    const int W = job.width;
    const int H = job.height;
    const int K = job.K;
    const int L = job.L;
    const float* S = job.scratch;
    auto at = [&](int px, int py) { return S + (static_cast<std::size_t>(py) * W + px) * M::stride; };

    const int kxStart = std::max(-K, -x);
    const int kxEnd = std::min(K, W - 1 - x);
    const int kyStart = std::max(-K, -y);
    const int kyEnd = std::min(K, H - 1 - y);
    float weightSum = 0.0f;
    for (int dy = kyStart; dy <= kyEnd; ++dy)
    {
        const int r = K - std::abs(dy);
        for (int dx = std::max(kxStart, -r); dx <= std::min(kxEnd, r); ++dx)
            weightSum += job.patchWeight[dx * dx + dy * dy];
    }

    float sumW[3] = {0.0f, 0.0f, 0.0f};
    float sumC[3] = {0.0f, 0.0f, 0.0f};
    const int cyEnd = std::min(H - 1 - kyEnd, y + L);
    for (int cy = std::max(-kyStart, y - L); cy <= cyEnd; ++cy)
    {
        const int line = L - std::abs(cy - y);
        const int cxEnd = std::min(W - 1 - kxEnd, x + line);
        for (int cx = std::max(-kxStart, x - line); cx <= cxEnd; ++cx)
        {
            float dist[M::distPlanes] = {};
            for (int dy = kyStart; dy <= kyEnd; ++dy)
            {
                const int r = K - std::abs(dy);
                for (int dx = std::max(kxStart, -r); dx <= std::min(kxEnd, r); ++dx)
                {
                    const float w = job.patchWeight[dx * dx + dy * dy];
                    const float* a = at(cx + dx, cy + dy);
                    const float* b = at(x + dx, y + dy);
                    for (int c = 0; c < M::distPlanes; ++c)
                    {
                        const float t = a[M::firstDist + c] - b[M::firstDist + c];
                        dist[c] += w * (t * t);
                    }
                }
            }
            const float* cand = at(cx, cy);
            for (int c = 0; c < 3; ++c)
            {
                const int d = Chroma ? c : 0;
                const float omega = g_afKernelCurveLUT[weightIndex(65535.0f * (dist[d] / weightSum))];
                if (Chroma || c == 0) sumW[c] += omega;
                sumC[c] += omega * cand[c];
            }
        }
    }
    if constexpr (Chroma) return {sumC[0] / sumW[0], sumC[1] / sumW[1], sumC[2] / sumW[2]};
    return {sumC[0] / sumW[0], sumC[1] / sumW[0], sumC[2] / sumW[0]};
}

// ---- The end of every pixel: "Maskierung" mix, layer blend, geometry, store ------------

template <bool Chroma, bool Blend>
inline void storePixel(const MP_NLMJob& job, const MP_Params* P, std::size_t pixel, MP_float3 mean,
                       float opacity)
{
    const float* own = job.scratch + pixel * Mode<Chroma>::stride;
    const MP_float3 c0{own[0], own[1], own[2]};
    const float lum0 = Chroma ? P->lumr * c0.r + P->lumg * c0.g + P->lumb * c0.b : own[3];
    const float v = g_afMaskingLUT[MP_lutIndex(lum0)];
    const float rest = 1.0f - v;
    MP_float3 res{v * mean.r + rest * c0.r, v * mean.g + rest * c0.g, v * mean.b + rest * c0.b};
    if constexpr (Blend)
    {
        res = MP_calcLayerMethodOpacity(c0, res, job.layerType, job.layerOpacity);
        if (opacity > 0.0f) res = MP_calcGeometryMethodBlend(c0, res, opacity);
    }
    uint16_t* out = job.destination + pixel * 3;
    out[0] = toSample(res.r);
    out[1] = toSample(res.g);
    out[2] = toSample(res.b);
}

inline void storeOwnColour(const MP_NLMJob& job, std::size_t pixel, int stride)
{
    const float* own = job.scratch + pixel * stride;
    uint16_t* out = job.destination + pixel * 3;
    out[0] = toSample(own[0]);
    out[1] = toSample(own[1]);
    out[2] = toSample(own[2]);
}

// Filters the pixels [bx0, bx1) x [ty0, ty1) (at most a tile). K = 0 takes the
// per-pixel path everywhere (patch radii that have no whole-patch code).
template <int K, bool Chroma, bool Blend>
void filterTile(const MP_NLMJob& job, const MP_Params* P, float* storage, int bx0, int bx1, int ty0, int ty1)
{
    const int W = job.width;
    const int H = job.height;
    const Layout lay = layoutFor(Chroma, job.K, job.L);
    constexpr int TW = MP_NLM_TILE_WIDTH;
    const bool geometry = Blend && P->geometry_needed != 0;

    float* opacity = storage + lay.opacity;
    if (geometry)
    {
        bool any = false;
        for (int y = ty0; y < ty1; ++y)
            for (int x = bx0; x < bx1; ++x)
            {
                const float o = MP_calcGeometryMethodOpacity(x, y, W, H, job.geometryRow, P);
                opacity[(y - ty0) * TW + (x - bx0)] = o;
                any = any || o > 0.0f;
            }
        if (!any)
        {
            for (int y = ty0; y < ty1; ++y)
                for (int x = bx0; x < bx1; ++x)
                    storeOwnColour(job, static_cast<std::size_t>(y) * W + x, Mode<Chroma>::stride);
            return;
        }
    }

    // Pixels whose patch is whole take the tile path.
    const int ix0 = std::max(bx0, K);
    const int ix1 = std::min(bx1, W - K);
    const int iy0 = std::max(ty0, K);
    const int iy1 = std::min(ty1, H - K);
    const bool whole = K > 0 && ix0 < ix1 && iy0 < iy1;
    if constexpr (K > 0)
        if (whole) meansOfRect<K, Chroma>(job, storage, lay, ix0, ix1, iy0, iy1);
    const float* mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = storage + lay.acc + (Mode<Chroma>::accPlanes - 3 + c) * lay.accPlane;

    for (int y = ty0; y < ty1; ++y)
        for (int x = bx0; x < bx1; ++x)
        {
            const std::size_t pixel = static_cast<std::size_t>(y) * W + x;
            float o = 1.0f;
            if (geometry)
            {
                o = opacity[(y - ty0) * TW + (x - bx0)];
                if (o <= 0.0f)
                {
                    storeOwnColour(job, pixel, Mode<Chroma>::stride);
                    continue;
                }
            }
            MP_float3 m;
            if (whole && x >= ix0 && x < ix1 && y >= iy0 && y < iy1)
            {
                const int i = (y - iy0) * TW + (x - ix0);
                m = {mean[0][i], mean[1][i], mean[2][i]};
            }
            else
            {
                m = meanOfPixel<Chroma>(job, x, y);
            }
            storePixel<Chroma, Blend>(job, P, pixel, m, o);
        }
}

float* taskStorage(const MP_NLMJob& job, int task)
{
    return job.taskStorage + static_cast<std::size_t>(std::max(task, 0)) * job.taskStorageFloats;
}

template <int K, bool Blend> void lumColumns(const MP_MT_BandArgs& args)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    const int tasks = std::max(args.i1, 1);
    float* storage = taskStorage(job, args.x0);
    const int blocks = MP_nlmColumnBlockCount(job.width, tasks);
    for (int b = args.x0; b < blocks; b += tasks)
    {
        int bx0 = 0;
        int bx1 = 0;
        MP_nlmColumnBlock(job.width, blocks, b, &bx0, &bx1);
        if (bx0 >= bx1) continue;
        for (int ty = args.y0; ty < args.y1; ty += MP_NLM_TILE_HEIGHT)
            filterTile<K, false, Blend>(job, args.params, storage, bx0, bx1, ty,
                                        std::min(args.y1, ty + MP_NLM_TILE_HEIGHT));
    }
}

template <int K, bool Blend> void chromaRowsOf(const MP_MT_BandArgs& args)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    float* storage = taskStorage(job, args.x0);
    const int blocks = MP_nlmColumnBlockCount(job.width, 1);
    for (int b = 0; b < blocks; ++b)
    {
        int bx0 = 0;
        int bx1 = 0;
        MP_nlmColumnBlock(job.width, blocks, b, &bx0, &bx1);
        if (bx0 >= bx1) continue;
        for (int ty = args.y0; ty < args.y1; ty += MP_NLM_TILE_HEIGHT)
            filterTile<K, true, Blend>(job, args.params, storage, bx0, bx1, ty,
                                       std::min(args.y1, ty + MP_NLM_TILE_HEIGHT));
    }
}

template <bool Blend> void chromaRows(const MP_MT_BandArgs& args)
{
    switch (static_cast<const MP_NLMJob*>(args.job)->K)
    {
    case 1:
        chromaRowsOf<1, Blend>(args);
        break;
    case 2:
        chromaRowsOf<2, Blend>(args);
        break;
    default:
        chromaRowsOf<0, Blend>(args);
        break;
    }
}

// ---- Tables and conversion ----------------------------------------------------------------

void buildTables(const MP_MT_BandArgs& args, int maskingRow)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    const float hh = job.h * job.h;
    for (int i = args.y0; i < args.y1; ++i)
    {
        const float x = static_cast<float>(i) * MP_INV_65535;
        g_afKernelCurveLUT[i] = std::exp(-(x * x) / hh);
    }
    const float* k = args.params->p[maskingRow];
    MP_calcCubicSplineTable(args.y0, args.y1, g_afMaskingLUT, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                            k[5], k[7], k[9], k[11]);
}

template <bool WithLuminance> void copyToFloat(const MP_MT_BandArgs& args)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    const MP_Params* P = args.params;
    constexpr int stride = WithLuminance ? 4 : 3;
    const std::size_t first = static_cast<std::size_t>(args.y0) * job.width;
    const std::size_t end = static_cast<std::size_t>(args.y1) * job.width;
    for (std::size_t i = first; i < end; ++i)
    {
        const uint16_t* s = job.source + i * 3;
        float* d = job.scratch + i * stride;
        const float R = static_cast<float>(s[0]) * MP_INV_65535;
        const float G = static_cast<float>(s[1]) * MP_INV_65535;
        const float B = static_cast<float>(s[2]) * MP_INV_65535;
        d[0] = R;
        d[1] = G;
        d[2] = B;
        if constexpr (WithLuminance) d[3] = P->lumr * R + P->lumg * G + P->lumb * B;
    }
}

// ---- Drivers ------------------------------------------------------------------------------

enum class Quality
{
    HD,   // K and L from the HD tables by q = 0..9
    UHD,  // K 2, L 11..20
    U2HD, // K 2, L = u = 1..50
    Iter, // K 1, L 1..10, controls one row further down from the third
};

struct SNLMKernel
{
    bool chroma;
    Quality quality;
};

constexpr int kHDPatch[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

// Patch and search radius and the quality level (q, or u for U2HD) of a kernel.
void radiiOf(Quality quality, float control, int* K, int* L, int* level)
{
    if (quality == Quality::U2HD)
    {
        *level = truncClamped(control * 49.0f + 1.001f, 1, 50);
        *K = 2;
        *L = *level;
        return;
    }
    const int q = truncClamped(control * 9.0f + 0.1f, 0, 9);
    *level = q;
    switch (quality)
    {
    case Quality::HD:
        *K = kHDPatch[q];
        *L = q + 1;
        break;
    case Quality::UHD:
        *K = 2;
        *L = q + 11;
        break;
    default:
        *K = 1;
        *L = q + 1;
        break;
    }
}

void fillPatchWeights(MP_NLMJob& job)
{
    const float aa = job.patchWidth * job.patchWidth;
    for (int r2 = 0; r2 < MP_NLM_PATCH_WEIGHTS; ++r2)
        job.patchWeight[r2] = std::exp(-static_cast<float>(r2) / aa);
    float sum = 0.0f;
    for (int dy = -job.K; dy <= job.K; ++dy)
    {
        const int r = job.K - std::abs(dy);
        for (int dx = -r; dx <= r; ++dx)
            sum += job.patchWeight[dx * dx + dy * dy];
    }
    for (int r2 = 0; r2 < MP_NLM_PATCH_WEIGHTS; ++r2)
        job.scaledPatchWeight[r2] = job.patchWeight[r2] / sum * 65535.0f;
}

// Luminance filter pass: slices of rows, each shared by all tasks in interleaved
// column blocks, with a progress report after every slice.
void runLuminanceSlices(MP_MT_BandFunc callback, MP_MT_BandArgs args, int width, int height, int tasks,
                        int slices)
{
    for (int k = 0; k < slices; ++k)
    {
        const int first = static_cast<int>(static_cast<std::int64_t>(k) * height / slices);
        const int end = static_cast<int>(static_cast<std::int64_t>(k + 1) * height / slices);
        if (end > first)
        {
            for (int t = 0; t < tasks; ++t)
            {
                args.x0 = t;
                args.x1 = width;
                args.y0 = first;
                args.y1 = end;
                args.i1 = tasks;
                MP_MT_StartTask(callback, args);
            }
            MP_MT_WaitTasks();
        }
        MP_reportDriverProgress(static_cast<float>(k + 1) / static_cast<float>(slices));
    }
}

// Chroma filter pass: slices cut into row bands, one per task; progress after every
// slice at quality levels from 5, else after every fourth.
void runChromaSlices(MP_MT_BandFunc callback, MP_MT_BandArgs args, int height, int tasks, int slices,
                     int level)
{
    int first = 0;
    for (int i = 0; i < slices; ++i)
    {
        for (int j = 1; j <= tasks; ++j)
        {
            const std::int64_t bandEnd = (static_cast<std::int64_t>(i) * tasks + j) * height /
                                         (static_cast<std::int64_t>(tasks) * slices);
            const int end = static_cast<int>(std::min<std::int64_t>(bandEnd, height));
            if (end > first)
            {
                args.x0 = j - 1;
                args.y0 = first;
                args.y1 = end;
                MP_MT_StartTask(callback, args);
                first = end;
            }
        }
        MP_MT_WaitTasks();
        if (level >= 5 || i % 4 == 0)
            MP_reportDriverProgress(static_cast<float>(first) / static_cast<float>(height));
    }
}

int runNLM(const SNLMKernel& kernel, int width, int height, const uint16_t* source, uint16_t* destination,
           MP_Params* P)
{
    if (source == nullptr || destination == nullptr || P == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;

    // Rows of the controls: HD iter has its "Iterationen" slider in row 2.
    const int shift = kernel.quality == Quality::Iter ? 1 : 0;
    const int maskingRow = 2 + shift;
    const int layerRow = 3 + shift;
    const int geometryRow = 4 + shift;

    const float strength = P->p[0][0];
    const float s = P->previewscalingfactor;
    const float n = strength * strength * s;
    int K = 0;
    int L = 0;
    int level = 0;
    radiiOf(kernel.quality, P->p[1][0], &K, &L, &level);
    K = std::clamp(K, 0, kernel.chroma ? MP_NLM_CHROMA_MAX_PATCH : MP_NLM_LUM_MAX_PATCH);
    L = std::clamp(L, 0, kernel.chroma ? MP_NLM_CHROMA_MAX_SEARCH : MP_NLM_LUM_MAX_SEARCH);
    const int layerType = truncSaturated(P->p[layerRow][0]);
    const float layerOpacity = P->p[layerRow][1] * 0.01f;
    const int tasks = std::max(1, MP_thread_count * MP_jobs_per_thread);
    const int threads = std::max(1, MP_thread_count);

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    float* scratch = static_cast<float*>(MP_GetBuffer(pixels * (kernel.chroma ? 12u : 16u)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    // Work storage of every task, taken before the first band so that a shortage
    // leaves the destination untouched instead of leaving holes in it.
    const std::size_t perTask = MP_nlmTaskStorageFloats(kernel.chroma, K, L);
    float* storage =
        static_cast<float*>(MP_Alloc(static_cast<std::uint64_t>(tasks) * perTask * sizeof(float)));
    if (storage == nullptr) return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, geometryRow, P);
    const float h = 0.000001f + (kernel.chroma ? 0.27f : 0.09f) * n * (1.0f - std::sqrt(1.0f - s));

    MP_NLMJob& job = nlmJobBlock.job;
    job = MP_NLMJob{};
    job.width = width;
    job.height = height;
    job.layerOpacity = layerOpacity;
    job.patchWidth = 1.0f;
    job.h = h;
    job.layerType = layerType;
    job.maskingRow = maskingRow;
    job.geometryRow = geometryRow;
    job.K = K;
    job.L = L;
    job.source = source;
    job.destination = destination;
    job.scratch = scratch;
    job.taskStorage = storage;
    job.taskStorageFloats = perTask;
    fillPatchWeights(job);

    MP_MT_BandArgs& args = nlmJobBlock.args;
    args = MP_MT_BandArgs{};
    args.params = P;
    args.job = &job;

    MP_MT_RunTablePass(kernel.chroma ? MP_buildDeNoiseHDLUTs : MP_buildDeNoiseLumHDLUTs, args);
    MP_MT_RunSinglePass(kernel.chroma ? MP_copyRGB16ToFloatRGB : MP_copyRGB16ToFloatRGBL, args, height);

    const bool blend = P->geometry_needed != 0 || layerType > 0 || layerOpacity < 1.0f;
    if (kernel.chroma)
    {
        const int slices = std::max(1, height / (16 * threads));
        runChromaSlices(blend ? MP_calcDeNoiseHDRowsBlend : MP_calcDeNoiseHDRows, args, height, tasks, slices,
                        level);
    }
    else
    {
        MP_MT_BandFunc callback =
            K == 1 ? (blend ? MP_calcDeNoiseLumHDColumnsBlendK1 : MP_calcDeNoiseLumHDColumnsK1)
                   : (blend ? MP_calcDeNoiseLumHDColumnsBlendK2 : MP_calcDeNoiseLumHDColumnsK2);
        int slices = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixels)) / (64.0 * threads)));
        if (kernel.quality == Quality::UHD || kernel.quality == Quality::U2HD) slices *= std::max(1, L / 8);
        runLuminanceSlices(callback, args, width, height, tasks, slices);
    }

    job.taskStorage = nullptr;
    MP_Free(storage);
    return MP_SUCCESS;
}

} // namespace

// ---- Public callbacks -----------------------------------------------------------------------

void MP_buildDeNoiseLumHDLUTs(const MP_MT_BandArgs& args)
{
    buildTables(args, static_cast<const MP_NLMJob*>(args.job)->maskingRow);
}

void MP_buildDeNoiseHDLUTs(const MP_MT_BandArgs& args)
{
    buildTables(args, 2);
}

void MP_copyRGB16ToFloatRGBL(const MP_MT_BandArgs& args)
{
    copyToFloat<true>(args);
}

void MP_copyRGB16ToFloatRGB(const MP_MT_BandArgs& args)
{
    copyToFloat<false>(args);
}

void MP_calcDeNoiseLumHDColumnsBlendK1(const MP_MT_BandArgs& args)
{
    lumColumns<1, true>(args);
}

void MP_calcDeNoiseLumHDColumnsBlendK2(const MP_MT_BandArgs& args)
{
    lumColumns<2, true>(args);
}

void MP_calcDeNoiseLumHDColumnsK1(const MP_MT_BandArgs& args)
{
    lumColumns<1, false>(args);
}

void MP_calcDeNoiseLumHDColumnsK2(const MP_MT_BandArgs& args)
{
    lumColumns<2, false>(args);
}

void MP_calcDeNoiseHDRowsBlend(const MP_MT_BandArgs& args)
{
    chromaRows<true>(args);
}

void MP_calcDeNoiseHDRows(const MP_MT_BandArgs& args)
{
    chromaRows<false>(args);
}

int MP_nlmColumnBlockCount(int width, int tasks)
{
    const std::int64_t t = std::max(tasks, 1);
    const std::int64_t span = t * MP_NLM_TILE_WIDTH;
    const std::int64_t perTask = std::max<std::int64_t>(1, (std::max(width, 0) + span - 1) / span);
    return static_cast<int>(perTask * t);
}

void MP_nlmColumnBlock(int width, int blocks, int block, int* first, int* end)
{
    blocks = std::max(blocks, 1);
    *first = static_cast<int>(static_cast<std::int64_t>(block) * width / blocks);
    *end = static_cast<int>(static_cast<std::int64_t>(block + 1) * width / blocks);
}

std::size_t MP_nlmTaskStorageFloats(bool chroma, int K, int L)
{
    return layoutFor(chroma, K, L).total;
}

// ---- Drivers ------------------------------------------------------------------------------

int MP_calcPixelDeNoiseLumHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             MP_Params* params)
{
    return runNLM({false, Quality::HD}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              MP_Params* params)
{
    return runNLM({false, Quality::UHD}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    return runNLM({false, Quality::U2HD}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumIterHD(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                 int, MP_Params* params)
{
    return runNLM({false, Quality::Iter}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runNLM({true, Quality::HD}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseUHD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runNLM({true, Quality::UHD}, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            MP_Params* params)
{
    return runNLM({true, Quality::U2HD}, width, height, source, destination, params);
}

void MP_registerDeNoiseNLMDrivers(CKernelDriverTable& table)
{
    table.add("MP_calcPixelDeNoiseHD", &MP_calcPixelDeNoiseHD);
    table.add("MP_calcPixelDeNoiseUHD", &MP_calcPixelDeNoiseUHD);
    table.add("MP_calcPixelDeNoiseU2HD", &MP_calcPixelDeNoiseU2HD);
    table.add("MP_calcPixelDeNoiseLumHD", &MP_calcPixelDeNoiseLumHD);
    table.add("MP_calcPixelDeNoiseLumIterHD", &MP_calcPixelDeNoiseLumIterHD);
    table.add("MP_calcPixelDeNoiseLumUHD", &MP_calcPixelDeNoiseLumUHD);
    table.add("MP_calcPixelDeNoiseLumU2HD", &MP_calcPixelDeNoiseLumU2HD);
}
