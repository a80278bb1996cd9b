/*
 * Rotation and zoom alignment. Each search thresholds the image into a level plane and scores
 * candidate transforms against the reference plane by sampled pixel equality, around a set of
 * centres. When a transform beats the start score, the image is mapped through it into the moved
 * image, which CAlignWork accepts or refuses. Transforms are carried as the four mapped image
 * corners, and both the measures and the row writers walk positions interpolated between them.
 * Centre searches run in bands, each writing only its own centre's results, and the best is picked
 * afterwards in centre order.
 */
#include "model/engine/MP_Align.h"
#include "model/engine/MP_AlignWork.h"
#include "model/engine/MP_MTB.h"
#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr float kHalfPi = 1.5707963705062866f;
constexpr float kPi = 3.1415927f;

// Sampling step of a measure with D samples per side.
int SampleStep(int side, int samples)
{
    // 4000 columns with 100 samples step by 40; more samples than pixels still step by 1.
    return std::max(1, side / std::max(1, samples));
}

bool Centred(int width, int height, float cx, float cy)
{
    // The centred case selects its own sample count in both measures.
    return std::fabs(float(width) * 0.5f - cx) < 0.001f && std::fabs(float(height) * 0.5f - cy) < 0.001f;
}

bool Inside(float u, float v, int width, int height)
{
    // Truncation toward zero, as the searches define it.
    const int iu = int(u), iv = int(v);
    // Accepts u in (-1, width) and v in (-1, height): values just below 0 truncate to 0 and count
    // as inside, and a NaN fails the comparisons.
    return u > -1.0f && v > -1.0f && iu >= 0 && iu < width && iv >= 0 && iv < height;
}

// Centre offsets of the searches: (i, j) in the order 0, -1, +1, ... up to +-n.
std::vector<std::pair<float, float>> SearchCentres(int width, int height, int n, float span)
{
    // There are (2n + 1)^2 centres, spaced by 1/(n + 1) of span x side / 2. With n = 1 and span 1
    // on width 1000, the x values are 250, 500 and 750.
    std::vector<std::pair<float, float>> centres;
    for (int kj = 0; kj <= 2 * n; ++kj)
    {
        const int j = MP_AlignOffset(kj);
        const float cy = float(height) / 2.0f + (float(j) / float(n + 1)) * float(height) * span / 2.0f;
        for (int ki = 0; ki <= 2 * n; ++ki)
        {
            const int i = MP_AlignOffset(ki);
            const float cx = float(width) / 2.0f + (float(i) / float(n + 1)) * float(width) * span / 2.0f;
            centres.push_back({cx, cy});
        }
    }
    return centres;
}
} // namespace

MP_AlignCorners MP_RotateCorners(int width, int height, float angle, float cx, float cy)
{
    MP_AlignCorners c;
    const float xs[4] = {0.0f, float(width), 0.0f, float(width)};
    const float ys[4] = {0.0f, 0.0f, float(height), float(height)};
    for (int k = 0; k < 4; ++k)
    {
        const float dx = xs[k] - cx, dy = ys[k] - cy;
        const float rho = std::sqrt(dx * dx + dy * dy);
        const float phi = std::atan2(dy, dx);
        // This equals cx + rho cos(phi + angle), cy + rho sin(phi + angle): a plain rotation of
        // the corner by angle. Angle 0 returns the corners themselves.
        c.x[k] = cx - rho * std::sin(phi + angle - kHalfPi);
        c.y[k] = cy + rho * std::cos(phi + angle - kHalfPi);
    }
    return c;
}

MP_AlignCorners MP_ZoomCorners(int width, int height, float scale, float cx, float cy)
{
    MP_AlignCorners c;
    const float xs[4] = {0.0f, float(width), 0.0f, float(width)};
    const float ys[4] = {0.0f, 0.0f, float(height), float(height)};
    for (int k = 0; k < 4; ++k)
    {
        // Scale 1.1 about x = 500 on width 1000 puts the corners at x = -50 and x = 1050.
        c.x[k] = cx + scale * (xs[k] - cx);
        c.y[k] = cy + scale * (ys[k] - cy);
    }
    return c;
}

float MP_CalcRotateCongruence(const std::uint8_t* reference, const std::uint8_t* plane, int width, int height,
                              float angle, float cx, float cy)
{
    const MP_AlignCorners c = MP_RotateCorners(width, height, angle, cx, cy);
    const int samples =
        Centred(width, height, cx, cy) ? MP_align_rotate_abtastrate_centered : MP_align_rotate_abtastrate;
    const int xstep = SampleStep(width, samples), ystep = SampleStep(height, samples);
    const float W = float(width), H = float(height);
    // The mapping is affine, so each sampled column adds one fixed step. The row start is
    // interpolated between corners 0 and 2, and the step is taken from corners 0 and 1.
    const float colX = float(xstep) * (c.x[1] - c.x[0]) / W, colY = float(xstep) * (c.y[1] - c.y[0]) / W;
    std::uint32_t equal = 0, inside = 0;
    for (int y = 0; y < height; y += ystep)
    {
        const float t = float(y) / H;
        float u = c.x[0] + t * (c.x[2] - c.x[0]);
        float v = c.y[0] + t * (c.y[2] - c.y[0]);
        const std::uint8_t* r = reference + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; x += xstep, u += colX, v += colY)
        {
            if (!Inside(u, v, width, height)) continue;
            ++inside;
            // Reference sample (x, y) is compared with the image plane at its truncated mapped
            // position; samples mapped outside count in neither total.
            equal += r[x] == plane[std::size_t(int(v)) * std::size_t(width) + std::size_t(int(u))] ? 1u : 0u;
        }
    }
    return inside > 0 ? float(equal) / float(inside) : 0.0f;
}

float MP_CalcZoomCongruence(const std::uint8_t* reference, const std::uint8_t* plane, int width, int height,
                            float scale, float cx, float cy, float minFraction)
{
    const MP_AlignCorners c = MP_ZoomCorners(width, height, scale, cx, cy);
    const int samples =
        Centred(width, height, cx, cy) ? MP_align_zoom_abtastrate_centered : MP_align_zoom_abtastrate;
    const int xstep = SampleStep(width, samples), ystep = SampleStep(height, samples);
    const float W = float(width), H = float(height);
    // Mapped columns and rows of the sampled positions that fall inside.
    std::vector<std::pair<int, int>> columns, rows;
    columns.reserve(std::size_t(width / xstep + 1));
    rows.reserve(std::size_t(height / ystep + 1));
    // Zoom maps x and y independently, so the mapped columns and rows are found once and every
    // pair is compared. A sample outside on either axis drops out of both counts.
    for (int x = 0; x < width; x += xstep)
    {
        const float u = c.x[0] + (float(x) / W) * (c.x[1] - c.x[0]);
        if (u > -1.0f && int(u) >= 0 && int(u) < width) columns.push_back({x, int(u)});
    }
    for (int y = 0; y < height; y += ystep)
    {
        const float v = c.y[0] + (float(y) / H) * (c.y[2] - c.y[0]);
        if (v > -1.0f && int(v) >= 0 && int(v) < height) rows.push_back({y, int(v)});
    }
    const std::uint32_t comparable = std::uint32_t(columns.size() * rows.size());
    if (comparable == 0) return 0.0f;
    // comparable 10000 with minFraction 0.75 allows 2500 misses. Once more are seen, equal can no
    // longer reach minFraction. minFraction <= 0 allows every sample to miss, so the count runs to
    // the end.
    const std::uint32_t maxMisses =
        minFraction > 0.0f ? std::uint32_t((1.0f - minFraction) * float(comparable)) : comparable;
    std::uint32_t equal = 0, misses = 0;
    for (const auto& [y, v] : rows)
    {
        const std::uint8_t* r = reference + std::size_t(y) * std::size_t(width);
        const std::uint8_t* p = plane + std::size_t(v) * std::size_t(width);
        std::uint32_t same = 0;
        for (const auto& [x, u] : columns)
            same += r[x] == p[u] ? 1u : 0u;
        equal += same;
        misses += std::uint32_t(columns.size()) - same;
        if (misses > maxMisses) break;
    }
    // The denominator stays comparable on an early stop, so skipped rows weigh as unequal.
    return float(equal) / float(comparable);
}

void MP_rotateRowsRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                        const MP_AlignCorners& c, std::uint16_t* destination, const std::uint16_t* source)
{
    const float W = float(width), H = float(height);
    for (int y = firstRow; y < endRow; ++y)
    {
        const float t = float(y) / H;
        // Each output row walks the straight line between the mapped left edge (corners 0, 2) and
        // right edge (corners 1, 3) at the row's height.
        const float sx = (1.0f - t) * c.x[0] + t * c.x[2], sy = (1.0f - t) * c.y[0] + t * c.y[2];
        const float ex = (1.0f - t) * c.x[1] + t * c.x[3], ey = (1.0f - t) * c.y[1] + t * c.y[3];
        const float stepX = (ex - sx) / W, stepY = (ey - sy) / W;
        std::uint16_t* out = destination + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x)
        {
            const float u = sx + float(x) * stepX, v = sy + float(x) * stepY;
            // A position mapped outside the source leaves the destination pixel as it was; this is
            // why the rotation search copies the image into the moved buffer first.
            if (Inside(u, v, width, height))
                MP_AlignSamplePixel(out + std::size_t(x) * 3, source, width, height, interpolation, u, v);
        }
    }
}

void MP_zoomRowsRGB48(int interpolation, int width, int height, int firstRow, int endRow,
                      const MP_AlignCorners& c, std::uint16_t* destination, const std::uint16_t* source)
{
    const float W = float(width), H = float(height);
    for (int y = firstRow; y < endRow; ++y)
    {
        const float t = float(y) / H;
        const float rowF = (1.0f - t) * c.y[0] + t * c.y[2];
        // Zoom moves rows whole: each output row takes one truncated source row, so vertical
        // sampling uses whole rows while x keeps its fraction. Rows mapped outside are skipped
        // entirely.
        if (!(rowF > -1.0f) || int(rowF) < 0 || int(rowF) >= height) continue;
        const int row = int(rowF);
        const float xs = (1.0f - t) * c.x[0] + t * c.x[2], xe = (1.0f - t) * c.x[1] + t * c.x[3];
        const float step = (xe - xs) / W;
        std::uint16_t* out = destination + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x)
        {
            const float u = xs + float(x) * step;
            if (Inside(u, float(row), width, height))
                MP_AlignSamplePixel(out + std::size_t(x) * 3, source, width, height, interpolation, u,
                                    float(row));
        }
    }
}

namespace
{
// The part the rotation and zoom searches share after their search: move the image
// with the transform, measure, accept.
template <class Rows>
int MoveAndAccept(int group, CAlignWork& work, std::uint16_t* image, int width, int height, bool copyFirst,
                  float before, float* after, const std::uint8_t* referencePlane, const Rows& rows)
{
    // The copy gives pixels the writer skips the image's own values; rows then writes the moved
    // image from the unchanged image.
    if (copyFirst) MP_MT_CopyRGB48(MP_thread_count, group, width, height, image, work.moved);
    MP_RunRowBands(group, height, [&](int y0, int y1) { rows(y0, y1, work.moved, image); });
    *after = work.MovedCongruence(group, referencePlane);
    if (!CAlignWork::Accepts(before, *after)) return MP_ALIGN_NOGAIN;
    work.Apply(group, image);
    return MP_ALIGN_OK;
}

// The start shared by rotation and zoom: -2, -1, -3 or -4, or 1 to go on.
int Begin(int group, CAlignWork& work, const std::uint16_t* reference, const std::uint16_t* image,
          const std::uint8_t* referencePlane, float* before)
{
    if (reference == nullptr || image == nullptr) return MP_ALIGN_NOIMAGE;
    if (!work.ok() || referencePlane == nullptr) return MP_ALIGN_NOBUFFER;
    if (!work.Threshold(group, image, false)) return MP_ALIGN_UNUSABLE;
    *before = work.Congruence(referencePlane);
    if (*before >= MP_def_pic_percentil_for_equal) return MP_ALIGN_ALIGNED;
    return 1;
}
} // namespace

int MP_AlignRotate(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                   int height, int interpolation, float* before, float* after, MP_AlignRect* rect,
                   const std::uint8_t* referencePlane)
{
    const double start = MP_TimerStart();
    if (reference == nullptr || image == nullptr) return MP_ALIGN_NOIMAGE;
    CAlignWork work(workArea, width, height);
    int result = Begin(group, work, reference, image, referencePlane, before);
    if (result == 1)
    {
        // Start score, with no rotation about the image centre. best starts here, so only a
        // strictly better candidate is taken.
        const float S = MP_CalcRotateCongruence(referencePlane, work.plane, width, height, 0.0f,
                                                float(width) / 2.0f, float(height) / 2.0f);
        float best = S, bestAngle = 0.0f, bestCx = float(width) / 2.0f, bestCy = float(height) / 2.0f;
        const int N = std::max(1, MP_align_rotate_anglesteps);
        // Coarse sweeps step by round(cbrt(N)): N = 27 gives step 3 and k = 3, 6, ..., 27. The
        // fine pass then measures the skipped k within step - 1 of the best, here kBest ± 2; with
        // no coarse gain kBest is 0, and k = 1 and 2 are tried.
        const int step = std::max(1, int(std::pow(float(N), 0.3333333f) + 0.5f));
        auto angleOf = [&](int sign, int k)
        {
            const float f = float(k) / float(N);
            // The angle grows with the square of k / N, given in degrees and converted to radians.
            // k = N gives MP_align_rotate_maxangle and k = N/2 a quarter of it, so small angles
            // are sampled more densely.
            return float(sign) * MP_align_rotate_maxangle * f * f * kPi / 180.0f;
        };
        // Centres are independent: each band of centres searches its own, the best is
        // taken in centre order afterwards so the result does not depend on the bands.
        struct SCentreBest
        {
            float score, angle, cx, cy;
        };
        const auto centres =
            SearchCentres(width, height, MP_align_rotate_centersteps, MP_align_rotate_centerspan);
        std::vector<std::vector<SCentreBest>> found(centres.size());
        MP_RunRowBands(group, int(centres.size()), int(centres.size()),
                       [&](int c0, int c1)
                       {
                           for (int c = c0; c < c1; ++c)
                           {
                               // Plain copies: the lambda below may not capture structured bindings in
                               // clang 14.
                               const float cx = centres[std::size_t(c)].first;
                               const float cy = centres[std::size_t(c)].second;
                               auto measure = [&](int sign, int k)
                               {
                                   const float a = angleOf(sign, k);
                                   const float m = MP_CalcRotateCongruence(referencePlane, work.plane, width,
                                                                           height, a, cx, cy);
                                   // Every measurement is recorded under its own centre, so bands
                                   // never write the same list.
                                   found[std::size_t(c)].push_back({m, a, cx, cy});
                                   return m;
                               };
                               for (int sign = -1; sign <= 1; sign += 2)
                               {
                                   // Each direction starts from the start score. The sweep ends
                                   // early after three falls in a row, once the score has also
                                   // dropped below 95 % of the start score.
                                   float sweepBest = S, previous = S;
                                   int kBest = 0, falling = 0;
                                   for (int k = step; k <= N; k += step)
                                   {
                                       const float m = measure(sign, k);
                                       if (m > sweepBest)
                                       {
                                           sweepBest = m;
                                           kBest = k;
                                       }
                                       falling = m >= previous ? 0 : falling + 1;
                                       previous = m;
                                       if (falling >= 3 && m < 0.949999988f * S) break;
                                   }
                                   for (int k = std::max(1, kBest - step + 1);
                                        k <= std::min(N, kBest + step - 1); ++k)
                                       if (k % step != 0) measure(sign, k);
                               }
                           }
                       });
        // Ties keep the earliest record in centre order and then measurement order, since only a
        // strictly higher score replaces the best.
        for (const auto& list : found)
            for (const SCentreBest& m : list)
                if (m.score > best)
                {
                    best = m.score;
                    bestAngle = m.angle;
                    bestCx = m.cx;
                    bestCy = m.cy;
                }
        // Less than 0.0001 degrees counts as no rotation.
        if (std::fabs(bestAngle * 180.0f / kPi) <= 0.0001f)
            result = MP_ALIGN_NOGAIN;
        else
        {
            const MP_AlignCorners c = MP_RotateCorners(width, height, bestAngle, bestCx, bestCy);
            result = MoveAndAccept(group, work, image, width, height, true, *before, after, referencePlane,
                                   [&](int y0, int y1, std::uint16_t* dst, const std::uint16_t* src) {
                                       MP_rotateRowsRGB48(interpolation, width, height, y0, y1, c, dst, src);
                                   });
            if (result == MP_ALIGN_OK)
            {
                // The rectangle lies inside all four mapped corners, clamped to the image: the
                // left bound is the larger left-corner x, the right bound the smaller right-corner
                // x, and likewise for y. It is written only on MP_ALIGN_OK.
                rect->x0 = std::max(0, int(std::max(c.x[0], c.x[2])));
                rect->x1 = std::min(width, int(std::min(c.x[1], c.x[3])));
                rect->y0 = std::max(0, int(std::max(c.y[0], c.y[1])));
                rect->y1 = std::min(height, int(std::min(c.y[2], c.y[3])));
            }
        }
    }
    if (MP_timing_output != 0)
        std::printf("AlignRotate %f -> %f | Time:%9.2f ms \n", double(*before), double(*after),
                    MP_TimerElapsedMs(start));
    return result;
}

int MP_AlignZoom(int group, void* workArea, const std::uint16_t* reference, std::uint16_t* image, int width,
                 int height, int interpolation, float* before, float* after, MP_AlignRect* rect,
                 const std::uint8_t* referencePlane)
{
    const double start = MP_TimerStart();
    if (reference == nullptr || image == nullptr) return MP_ALIGN_NOIMAGE;
    CAlignWork work(workArea, width, height);
    int result = Begin(group, work, reference, image, referencePlane, before);
    if (result == 1)
    {
        // Start score at scale 1 about the centre; minFraction 0 turns off the early stop, so the
        // score is complete.
        const float S = MP_CalcZoomCongruence(referencePlane, work.plane, width, height, 1.0f,
                                              float(width) / 2.0f, float(height) / 2.0f, 0.0f);
        float best = S, bestScale = 1.0f, bestCx = float(width) / 2.0f, bestCy = float(height) / 2.0f;
        const int Z = std::max(1, MP_align_zoom_steps);
        const float p = MP_align_zoom_percent;
        const auto centres =
            SearchCentres(width, height, MP_align_zoom_centersteps, MP_align_zoom_centerspan);
        // Each centre runs its own coarse sweep against the start score; the centres'
        // bests are then taken in order, so bands do not change the result.
        struct SZoomBest
        {
            // Score -1 marks a centre with no candidate above the start score; such a centre never
            // wins, because best starts at S.
            float score = -1.0f, scale = 1.0f;
        };
        std::vector<SZoomBest> found(centres.size());
        MP_RunRowBands(group, int(centres.size()), int(centres.size()),
                       [&](int c0, int c1)
                       {
                           for (int c = c0; c < c1; ++c)
                           {
                               const auto [cx, cy] = centres[std::size_t(c)];
                               SZoomBest& f = found[std::size_t(c)];
                               // Passing local as minFraction lets the measure abandon candidates
                               // that cannot beat this centre's best so far; an abandoned result
                               // lies below local and is ignored.
                               float local = S;
                               for (int k = 1; k <= 2 * Z; ++k)
                               {
                                   // With p = 0.04 and Z = 4, the coarse scales step by 0.01 per
                                   // offset from 1. The fine pass around the coarse best steps by
                                   // p / Z^2 = 0.0025.
                                   const float scale = 1.0f - float(MP_AlignOffset(k)) * p / float(Z);
                                   const float m = MP_CalcZoomCongruence(referencePlane, work.plane, width,
                                                                         height, scale, cx, cy, local);
                                   if (m > local)
                                   {
                                       local = m;
                                       f = {m, scale};
                                   }
                               }
                           }
                       });
        for (std::size_t c = 0; c < centres.size(); ++c)
            if (found[c].score > best)
            {
                best = found[c].score;
                bestScale = found[c].scale;
                bestCx = centres[c].first;
                bestCy = centres[c].second;
            }
        const float coarse = bestScale;
        // The fine pass runs only around the winning centre, with the overall best as its
        // threshold.
        for (int k = 1; k <= 2 * (Z - 1); ++k)
        {
            const float scale = coarse - (float(MP_AlignOffset(k)) * p / float(Z)) / float(Z);
            const float m =
                MP_CalcZoomCongruence(referencePlane, work.plane, width, height, scale, bestCx, bestCy, best);
            if (m > best)
            {
                best = m;
                bestScale = scale;
            }
        }
        // A scale within 0.0001 of 1 counts as no zoom.
        if (std::fabs(bestScale - 1.0f) <= 0.0001f)
            result = MP_ALIGN_NOGAIN;
        else
        {
            const MP_AlignCorners c = MP_ZoomCorners(width, height, bestScale, bestCx, bestCy);
            // The image is copied first only when the scale exceeds 1, the case in which the
            // mapped corners reach past the image and some output pixels get no source.
            result = MoveAndAccept(group, work, image, width, height, bestScale > 1.0f, *before, after,
                                   referencePlane,
                                   [&](int y0, int y1, std::uint16_t* dst, const std::uint16_t* src)
                                   { MP_zoomRowsRGB48(interpolation, width, height, y0, y1, c, dst, src); });
            if (result == MP_ALIGN_OK && bestScale > 1.0f)
            {
                // The bounds come from how far the mapped corners reach past the image. Scale 1.1
                // about the centre of width 1000 puts the corners at -50 and 1050, giving x0 = 50
                // and x1 = 950. They are written only for a successful enlargement.
                rect->x0 = int(-c.x[0]);
                rect->y0 = int(-c.y[0]);
                rect->x1 = width - int(c.x[1] - float(width));
                rect->y1 = height - int(c.y[2] - float(height));
            }
        }
    }
    if (MP_timing_output != 0)
        std::printf("AlignZoom   %f -> %f | Time:%9.2f ms \n", double(*before), double(*after),
                    MP_TimerElapsedMs(start));
    return result;
}
