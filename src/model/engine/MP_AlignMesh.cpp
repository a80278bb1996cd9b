/*
 * Aligns an image to a reference with a deformable mesh, and separately shifts exposure quality
 * with a power curve. An even grid of nodes is laid over the picture, each node looks in the
 * image's level plane for the spot that matches its reference surroundings, and the cells between
 * the nodes are then warped into a copy. The steps share one SMesh and one CAlignWork and must
 * keep their order, as each reads what the one before wrote. The image is replaced only after the
 * warped copy has been measured and accepted. The exposure search tries curves on a small picture
 * first and touches the real ones once, at the end.
 */
#include "model/engine/MP_Align.h"
#include "model/engine/MP_AlignWork.h"
#include "model/engine/MP_MTB.h"
#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
constexpr int kMaxNodes = 101;
// Also sizes the stack buffer in MatchNode, 129 x 129 bytes, so a larger patch radius must raise
// this constant and not just the cap in MP_AlignMesh.
constexpr int kMaxPatch = 64;

// The sampled points of the diamond patch |u| + |v| <= R: every 4th row, every 4th
// column of each row's span.
std::vector<std::pair<int, int>> PatchOffsets(int radius)
{
    // Pairs are stored as (column, row). Radius 10 gives rows -10, -6, -2, 2, 6, 10 with spans 0,
    // 4, 8, 8, 4, 0, hence 1 + 3 + 5 + 5 + 3 + 1 = 18 points.
    std::vector<std::pair<int, int>> offsets;
    for (int u = -radius; u <= radius; u += 4)
    {
        const int span = radius - std::abs(u);
        for (int v = -span; v <= span; v += 4)
            offsets.push_back({v, u});
    }
    return offsets;
}

// The n x n nodes, stored row by row. grid holds a node's place in the reference and match its
// place in the image; exact equality of the two means "not moved", which WarpCell relies on to
// skip work.
struct SMesh
{
    int n = 0;
    std::vector<float> gridX, gridY, matchX, matchY;
    float at(const std::vector<float>& v, int i, int j) const
    {
        return v[std::size_t(j) * std::size_t(n) + std::size_t(i)];
    }
};

// Searches node (i, j) around its grid position.
void MatchNode(SMesh& mesh, int i, int j, const std::uint8_t* reference, const std::uint8_t* plane, int width,
               int height, int searchRadius, const std::vector<std::pair<int, int>>& patch, float minFraction)
{
    const int n = mesh.n;
    const std::size_t index = std::size_t(j) * std::size_t(n) + std::size_t(i);
    // Pixels are compared at the truncated position, while the match is later written as grid plus
    // whole offset, so the node keeps its fraction.
    const int x = int(mesh.gridX[index]), y = int(mesh.gridY[index]);
    // Coordinates are held inside the plane, so patches of nodes near the border compare against
    // repeated edge pixels instead of reading outside.
    auto ref = [&](int px, int py)
    {
        return reference[std::size_t(std::clamp(py, 0, height - 1)) * std::size_t(width) +
                         std::size_t(std::clamp(px, 0, width - 1))];
    };
    auto img = [&](int px, int py)
    {
        return plane[std::size_t(std::clamp(py, 0, height - 1)) * std::size_t(width) +
                     std::size_t(std::clamp(px, 0, width - 1))];
    };
    std::uint8_t patchValues[(2 * kMaxPatch + 1) * (2 * kMaxPatch + 1)];
    for (std::size_t k = 0; k < patch.size(); ++k)
        patchValues[k] = ref(x + patch[k].first, y + patch[k].second);
    // A cross of five points, two pixels apart, serves as a quick test: a candidate must equal all
    // five before its patch is counted.
    const std::uint8_t five[5] = {ref(x, y - 2), ref(x - 2, y), ref(x, y), ref(x + 2, y), ref(x, y + 2)};

    const float cellW = float(width) / float(n), cellH = float(height) / float(n);
    // Nodes of the left and right columns may slide only vertically, those of the top and bottom
    // rows only horizontally, and corners stay put. Elsewhere the reach is also capped at a
    // quarter cell: 640 pixels over 55 nodes make a cell of 11.6, so a radius of 4 shrinks to 2.
    const int rangeX = (i == 0 || i == n - 1) ? 0 : std::min(searchRadius, int(0.25f * cellW));
    const int rangeY = (j == 0 || j == n - 1) ? 0 : std::min(searchRadius, int(0.25f * cellH));
    const int samples = int(patch.size());
    // With 18 samples and a fraction of 0.9, need is 16 and allowedMisses is 2. A match must
    // exceed need, so at least 17 points have to agree.
    const int need = int(float(samples) * minFraction);
    const int allowedMisses = samples - need;
    int best = need, stalled = 0, lastBest = best;
    for (int ky = 0; ky <= 2 * rangeY; ++ky)
    {
        const int dy = MP_AlignOffset(ky), cy = y + dy;
        if (cy >= 0 && cy < height)
            for (int kx = 0; kx <= 2 * rangeX; ++kx)
            {
                const int dx = MP_AlignOffset(kx), cx = x + dx;
                if (cx < 0 || cx >= width) continue;
                if (img(cx, cy - 2) != five[0] || img(cx - 2, cy) != five[1] || img(cx, cy) != five[2] ||
                    img(cx + 2, cy) != five[3] || img(cx, cy + 2) != five[4])
                    continue;
                int equal = 0, misses = 0;
                // Stopping at allowedMisses loses nothing: by then at most need points can be
                // equal, and best never falls below need.
                for (std::size_t k = 0; k < patch.size() && misses < allowedMisses; ++k)
                {
                    if (img(cx + patch[k].first, cy + patch[k].second) == patchValues[k])
                        ++equal;
                    else
                        ++misses;
                }
                // The strict comparison keeps the first of several equally good candidates.
                if (equal > best)
                {
                    best = equal;
                    mesh.matchX[index] = mesh.gridX[index] + float(dx);
                    mesh.matchY[index] = mesh.gridY[index] + float(dy);
                }
            }
        // Counts successive candidate rows that brought no better match, including rows outside
        // the image, and gives up on the node when there are too many.
        if (best == lastBest)
        {
            if (++stalled > MP_align_feature_stall) break;
        }
        else
        {
            stalled = 0;
            lastBest = best;
        }
    }
}

// Fills the pixels of cell (i, j) of the warped image: each pixel's source is
// interpolated from the cell's matched corners over the triangle it lies in.
void WarpCell(const SMesh& mesh, int i, int j, int width, int height, int interpolation,
              const std::uint16_t* source, std::uint16_t* destination)
{
    const int n = mesh.n;
    auto moved = [&](int a, int b)
    {
        return mesh.at(mesh.matchX, a, b) != mesh.at(mesh.gridX, a, b) ||
               mesh.at(mesh.matchY, a, b) != mesh.at(mesh.gridY, a, b);
    };
    // The diagonal from corner 00 to 11 splits the cell. Each triangle is warped only if one of
    // its own three corners moved; otherwise its pixels keep the copy already in destination.
    const bool m00 = moved(i, j), m10 = moved(i + 1, j), m01 = moved(i, j + 1), m11 = moved(i + 1, j + 1);
    const bool upper = m00 || m10 || m11, lower = m00 || m01 || m11;
    if (!upper && !lower) return;
    const float gx0 = mesh.at(mesh.gridX, i, j), gx1 = mesh.at(mesh.gridX, i + 1, j);
    const float gy0 = mesh.at(mesh.gridY, i, j), gy1 = mesh.at(mesh.gridY, i, j + 1);
    // Rounding both bounds up makes the ranges half open, so neighbouring cells never write the
    // same pixel. The last column and row run to the image's edge; the last node row lies at
    // height - 1, so its pixel row would otherwise be missed.
    const int xs = int(std::ceil(gx0)), xe = (i + 1 == n - 1) ? width : std::min(width, int(std::ceil(gx1)));
    const int ys = int(std::ceil(gy0)),
              ye = (j + 1 == n - 1) ? height : std::min(height, int(std::ceil(gy1)));
    // Holding node rows at height - 1 can give several of them the same position in a very flat
    // image, so the cell size needs a floor before the division.
    const float w = std::max(gx1 - gx0, 1e-6f), h = std::max(gy1 - gy0, 1e-6f);
    const float p00x = mesh.at(mesh.matchX, i, j), p00y = mesh.at(mesh.matchY, i, j);
    const float p10x = mesh.at(mesh.matchX, i + 1, j), p10y = mesh.at(mesh.matchY, i + 1, j);
    const float p01x = mesh.at(mesh.matchX, i, j + 1), p01y = mesh.at(mesh.matchY, i, j + 1);
    const float p11x = mesh.at(mesh.matchX, i + 1, j + 1), p11y = mesh.at(mesh.matchY, i + 1, j + 1);
    for (int y = std::max(0, ys); y < ye; ++y)
    {
        const float fy = (float(y) - gy0) / h;
        std::uint16_t* out = destination + std::size_t(y) * std::size_t(width) * 3;
        for (int x = std::max(0, xs); x < xe; ++x)
        {
            const float fx = (float(x) - gx0) / w;
            float u, v;
            // Along the diagonal, where fx equals fy, both formulas reduce to p00 + fx * (p11 -
            // p00), so the two triangles meet without a seam.
            if (fx >= fy)
            {
                if (!upper) continue;
                u = p00x + fx * (p10x - p00x) + fy * (p11x - p10x);
                v = p00y + fx * (p10y - p00y) + fy * (p11y - p10y);
            }
            else
            {
                if (!lower) continue;
                u = p00x + fy * (p01x - p00x) + fx * (p11x - p01x);
                v = p00y + fy * (p01y - p00y) + fx * (p11y - p01y);
            }
            // A source row outside the image leaves the pixel; a column is held inside.
            if (!(v >= 0.0f) || v >= float(height)) continue;
            u = std::clamp(u, 0.0f, float(width - 1));
            MP_AlignSamplePixel(out + std::size_t(x) * 3, source, width, height, interpolation, u, v);
        }
    }
}
} // namespace

int MP_AlignMeshNodes(int width, int height, int cellSize)
{
    // Widened to 64 bits before multiplying, and kept at 1 or more so that a cell size of 0 cannot
    // divide by zero. For 640 x 480 and cell size 10: 3072 cells, root of 3073, 55 nodes.
    const long long cell2 = std::max(1LL, (long long)cellSize * cellSize);
    const long long cells = (long long)width * height / cell2;
    return std::clamp(int(std::sqrt(double(cells + 1))), 2, kMaxNodes);
}

int MP_AlignMesh(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                 int height, int interpolation, float patchFactor, float rangeFactor, int cellSize,
                 float minFraction, float* before, float* after, const std::uint8_t* referencePlane)
{
    // Both radii grow from a base, as subtracting the negative product adds it. Range factor 1 on
    // 6000 x 4000 gives 4 + 50 = 54; patch factor 1 gives 10 + 54 = 64.
    const int searchRadius = 4 - int(-0.5f * 0.01f * float(width + height) * rangeFactor);
    const int patchRadius = std::min(kMaxPatch, 10 - int(-54.0f * patchFactor));
    // The upper limit stays just below 1 so that need falls below the sample count. At exactly 1
    // no candidate could exceed need, and even a perfect match would be refused.
    minFraction = std::clamp(minFraction, 0.8f, 0.99999988f);
    // The reference picture is only checked for presence; all comparisons use referencePlane.
    if (reference == nullptr || image == nullptr) return MP_ALIGN_NOIMAGE;
    CAlignWork work(workArea, width, height);
    if (!work.ok() || referencePlane == nullptr) return MP_ALIGN_NOBUFFER;
    if (!work.Threshold(group, image, false)) return MP_ALIGN_UNUSABLE;
    *before = work.Congruence(referencePlane);
    // This and the earlier returns leave after unwritten, so callers may read it only when the
    // search has run through to the measurement.
    if (*before >= MP_def_pic_percentil_for_equal) return MP_ALIGN_ALIGNED;

    SMesh mesh;
    const int n = mesh.n = MP_AlignMeshNodes(width, height, cellSize);
    const std::size_t nodes = std::size_t(n) * std::size_t(n);
    mesh.gridX.resize(nodes);
    mesh.gridY.resize(nodes);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            mesh.gridX[std::size_t(j) * n + i] = float(i) * float(width) / float(n - 1);
            mesh.gridY[std::size_t(j) * n + i] =
                std::clamp(float(j) * float(height) / float(n - 1), 0.0f, float(height - 1));
        }
    // Nodes that find no match stay at their grid position, which counts as no shift.
    mesh.matchX = mesh.gridX;
    mesh.matchY = mesh.gridY;
    const std::vector<std::pair<int, int>> patch = PatchOffsets(patchRadius);
    // Nodes are independent; node rows go to the bands.
    MP_RunRowBands(group, n,
                   [&](int j0, int j1)
                   {
                       for (int j = j0; j < j1; ++j)
                           for (int i = 0; i < n; ++i)
                               MatchNode(mesh, i, j, referencePlane, work.plane, width, height, searchRadius,
                                         patch, minFraction);
                   });
    if (MP_align_feature_smooth != 0)
    {
        // Smooths the shifts, not the positions. The weights add up to 20, hence the factor 0.05:
        // a lone node shifted by 4 keeps 1.6, its side neighbours take 0.4 and its diagonal ones
        // 0.2. Border nodes are left as matched.
        static const float weights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        // Results go into copies so that a node's average still sees its neighbours' unsmoothed
        // shifts.
        std::vector<float> smoothX = mesh.matchX, smoothY = mesh.matchY;
        for (int j = 1; j < n - 1; ++j)
            for (int i = 1; i < n - 1; ++i)
            {
                float sx = 0.0f, sy = 0.0f;
                for (int b = -1; b <= 1; ++b)
                    for (int a = -1; a <= 1; ++a)
                    {
                        const float wgt = weights[b + 1][a + 1];
                        sx += wgt * (mesh.at(mesh.matchX, i + a, j + b) - mesh.at(mesh.gridX, i + a, j + b));
                        sy += wgt * (mesh.at(mesh.matchY, i + a, j + b) - mesh.at(mesh.gridY, i + a, j + b));
                    }
                const std::size_t k = std::size_t(j) * n + i;
                smoothX[k] = mesh.gridX[k] + sx * 0.05f;
                smoothY[k] = mesh.gridY[k] + sy * 0.05f;
            }
        mesh.matchX.swap(smoothX);
        mesh.matchY.swap(smoothY);
    }
    // The copy must come before the warp, because WarpCell leaves out unmoved triangles and pixels
    // whose source row lies outside.
    MP_MT_CopyRGB48(MP_thread_count, group, width, height, image, work.moved);
    MP_RunRowBands(group, n - 1,
                   [&](int j0, int j1)
                   {
                       for (int j = j0; j < j1; ++j)
                           for (int i = 0; i < n - 1; ++i)
                               WarpCell(mesh, i, j, width, height, interpolation, image, work.moved);
                   });
    *after = work.MovedCongruence(group, referencePlane);
    // Up to here the image has only been read, so a refusal needs no undoing.
    if (!CAlignWork::Accepts(*before, *after)) return MP_ALIGN_NOGAIN;
    work.Apply(group, image);
    return MP_ALIGN_OK;
}

int MP_AlignMeshDefault(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image,
                        int width, int height, int interpolation, float* before, float* after,
                        const std::uint8_t* referencePlane)
{
    // These arguments give a search radius of 4 and a patch of radius 10 with 18 samples.
    return MP_AlignMesh(group, workArea, reference, image, width, height, interpolation, 0.0f, 0.0f, 10, 0.9f,
                        before, after, referencePlane);
}

void MP_setPowerCurve(MP_Params& block, float a, float b)
{
    block.p[MP_POWER_CURVE_A_ROW][0] = a;
    block.p[MP_POWER_CURVE_B_ROW][0] = b;
}

int MP_ApplyPowerCurveRGB48(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            const MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    auto* table = static_cast<std::uint16_t*>(MP_Alloc(65536 * sizeof(std::uint16_t)));
    if (table == nullptr) return MP_OUTOFMEMORY;
    const float a = params->p[MP_POWER_CURVE_A_ROW][0], b = params->p[MP_POWER_CURVE_B_ROW][0];
    // With a = 0.5 the divisor is 1. Then b = 1 gives an exponent of about 0.41, which brightens
    // (0.25 becomes about 0.57), and b = 0 gives about 1.69, which darkens. b has to stay below
    // 1.5 for the base to remain positive.
    const float e = MP_pow(1.5f - b, 1.3f) / MP_pow(1.5f - a, 1.3f);
    for (int i = 0; i < 65536; ++i)
        table[i] =
            std::uint16_t(std::min(65535.0f, float(std::pow(float(i) * 1.5259022e-05f, e)) * 65535.0f));
    const std::size_t n = std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)) * 3;
    // One table entry exists for every 16-bit value, and each sample is read before it is
    // overwritten, which is why working in place is possible.
    for (std::size_t k = 0; k < n; ++k)
        destination[k] = table[source[k]];
    MP_Free(table);
    return MP_SUCCESS;
}

int MP_MatchExposureQuality(int width, int height, int previewWidth, int previewHeight, float current,
                            float target, std::uint16_t* image, std::uint16_t* preview)
{
    // Trials run on a quarter-size preview, at least 2 x 2, to keep each quality measurement
    // cheap.
    const int sw = std::max(2, previewWidth / 4), sh = std::max(2, previewHeight / 4);
    const std::uint64_t bytes = std::uint64_t(sw) * std::uint64_t(sh) * 6;
    auto* small = static_cast<std::uint16_t*>(MP_Alloc(bytes));
    auto* trial = static_cast<std::uint16_t*>(MP_Alloc(bytes));
    if (small == nullptr || trial == nullptr || preview == nullptr)
    {
        MP_Free(small);
        MP_Free(trial);
        return -1;
    }
    if (MP_ResampleRGB16Rect(float(sw), float(sh), float(sw), float(previewWidth), float(previewHeight), 0.0f,
                             0.0f, float(previewWidth), float(previewHeight), preview, small) != MP_SUCCESS)
    {
        MP_Free(small);
        MP_Free(trial);
        return -1;
    }
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    int r = 64, m = 64;
    // b = 0.5 is the neutral curve, so the search starts with "leave it as it is" as the best
    // answer to beat.
    float quality = current, bestB = 0.5f, bestDistance = std::fabs(current - target);
    int result = 0;
    // At most seven trials, as the step m goes 64, 32, 16, 8, 4, 2, 1. A start within 0.001 of the
    // target runs none and leaves both pictures alone.
    while (std::fabs(quality - target) > 0.001f && m != 0)
    {
        // Every trial starts from the untouched small picture; otherwise the curves would pile up
        // on each other.
        std::memcpy(trial, small, bytes);
        // r is the distance from neutral in steps of 1/128, upwards if quality must rise, else
        // downwards. It begins at 64 (b = 1 or 0) and can reach 127 at most, so b stays below 1.5.
        const float b = current < target   ? 0.5f + float(r) * 0.5f / 64.0f
                        : current > target ? 0.5f - float(r) * 0.5f / 64.0f
                                           : 0.5f;
        MP_setPowerCurve(params, 0.5f, b);
        if (MP_ApplyPowerCurveRGB48(sw, sh, trial, trial, &params) != MP_SUCCESS)
        {
            result = -1;
            break;
        }
        quality = MP_CalcExposureQuality(float(sw), float(sh), trial);
        if (std::fabs(quality - target) < bestDistance)
        {
            bestDistance = std::fabs(quality - target);
            bestB = b;
        }
        m = std::abs(m) / 2;
        // The sign makes r shrink after overshooting and grow after falling short, in both
        // directions. Raising quality: too high at r = 64 leads to 32, b = 0.75; still too low
        // leads to 96, b = 1.25.
        if (target <= quality) m = -m;
        r += current > target ? -m : m;
    }
    MP_Free(small);
    MP_Free(trial);
    // The closest trial is applied, which need not be the last one. If none beat the neutral
    // curve, nothing is changed.
    if (result == 0 && bestB != 0.5f)
    {
        MP_setPowerCurve(params, 0.5f, bestB);
        // A null image is allowed and only the preview is then adjusted. The full image goes
        // first, so a failure here leaves the preview unchanged too.
        if (image != nullptr && MP_ApplyPowerCurveRGB48(width, height, image, image, &params) != MP_SUCCESS)
            return -1;
        MP_ApplyPowerCurveRGB48(previewWidth, previewHeight, preview, preview, &params);
    }
    return result;
}
