// An ornament of soft strokes: rings of curves made of sums of sines with frequencies drawn from
// the run's generator (re-seeded by the pattern number, so every number gives its own
// ornament), stamped as discs into a mask that is mirrored about both centre lines and the
// diagonal, then the image is coloured through the mask.
//
// The points of a pass are cut into a fixed number of bands, whatever the number of threads,
// and several bands may stamp the same mask pixel: each pixel keeps the largest value stamped
// into it (an atomic maximum), so the mask does not depend on the order the bands run in.

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace
{
constexpr SKernelRows kOrnamentRows = MP_kernelIn(MP_artKernels, MP_Kernel::Ornament).rows;
constexpr int kOrnamentTable = 100000; // the most points of a curve
constexpr int kOrnamentBands = 8;      // bands per drawing pass
// Advance of a curve per point. It moves x steadily away from the corner and also scales the sine
// phases: after 50000 points the drift is 1, and a sine whose c times f is 1 has run half a
// period.
constexpr float kDrift = 0.00002f;
constexpr unsigned kOrnamentSeed = 2271560481u;

// Settings and tables shared by the bands of one run. The bands read everything here and write
// only through mask; the pointers borrow buffers taken in MP_calcPixelOrnament and own nothing.
struct SOrnament
{
    int width = 0;
    int height = 0;
    int rings = 1;
    // The ring setting before truncation. Since rings is t cut to an integer, k / t stays below 1
    // for each ring.
    float t = 1.1f;
    float amp0 = 0.0f;
    // Even entries drive x and odd entries drive y, from the slowest pair to the fastest.
    float f[6] = {};
    const float* radius = nullptr;
    const float* taper = nullptr;
    const int* profile = nullptr;
    std::uint16_t* mask = nullptr;
};

// Raises one mask cell to v if it holds less. A failed exchange reloads old, so the loop ends as
// soon as another band has stored something at least as large. Relaxed order is enough because the
// cell's value publishes no other data.
void raise(std::uint16_t* mask, std::int64_t at, std::uint16_t v)
{
    std::atomic_ref<std::uint16_t> cell(mask[at]);
    std::uint16_t old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed))
    {
    }
}

// Stamps one disc of radius rho, its centre measured from the top left corner, together with its
// mirrored and transposed copies. Parts at negative coordinates are cut off.
void stampOrnament(const SOrnament& o, float x, float y, float rho)
{
    const int a = static_cast<int>(rho + 0.5f);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const float rr = rho * rho;
    // Curve ends have radius 0, and the division below needs a positive square; this form of the
    // test turns NaN away too.
    if (!(rr > 0.0f)) return;
    // Maps squared distance 0..rr onto the profile's index, so no root is needed per pixel. With
    // rho 4, a pixel 2 away has e = 4 and index 16383, where the profile holds about 46340.
    const float scale = 65535.0f / rr;
    const int w = o.width, h = o.height;
    // No upper limit is applied here, because a px beyond the width may still be a valid row for
    // the transposed copies. Each group below tests its own limits.
    for (int py = std::max(0, iy - a); py <= iy + a; ++py)
        for (int px = std::max(0, ix - a); px <= ix + a; ++px)
        {
            const float e = (float(py) - y) * (float(py) - y) + (float(px) - x) * (float(px) - x);
            if (!(e < rr)) continue;
            // Rounding in the product must not carry the index past the last of the 65536 entries.
            const int index = std::min(65535, static_cast<int>(e * scale));
            const auto v = static_cast<std::uint16_t>(o.profile[index]);
            if (v == 0) continue;
            if (px < w && py < h)
            {
                raise(o.mask, std::int64_t(py) * w + px, v);
                raise(o.mask, std::int64_t(py) * w + (w - 1 - px), v);
                raise(o.mask, std::int64_t(h - 1 - py) * w + px, v);
                raise(o.mask, std::int64_t(h - 1 - py) * w + (w - 1 - px), v);
            }
            // Here px is the row and py the column, so the limits swap as well. In a 100 x 60
            // image the point px 80, py 10 passes the first group and fails this one, as row 80
            // does not exist.
            if (px < h && py < w)
            {
                raise(o.mask, std::int64_t(px) * w + py, v);
                raise(o.mask, std::int64_t(px) * w + (w - 1 - py), v);
                raise(o.mask, std::int64_t(h - 1 - px) * w + py, v);
                raise(o.mask, std::int64_t(h - 1 - px) * w + (w - 1 - py), v);
            }
        }
}

// Draws points first..end - 1 of each ring. The thinning below restarts with every call, so the
// stamped points depend on where the bands are cut; that is why the band count has to stay fixed.
void drawPoints(const SOrnament& o, int first, int end)
{
    for (int k = 0; k < o.rings; ++k)
    {
        const float kt = static_cast<float>(k) / o.t;
        // Outer rings wave faster and swing wider. Ring 0 has c = 1 and half of amp0; with t =
        // 40.1, ring 20 has c of about 6.9 and almost the full amp0.
        const float c = kt * (0.5f * static_cast<float>(k) + 1.9f) + 1.0f;
        const float amp = o.amp0 * (0.5f + kt);
        float w[6];
        for (int j = 0; j < 6; ++j)
            w[j] = MP_PI_F * kDrift * c * o.f[j];
        // Far outside any image, so the first point of a band passes the distance test.
        float lastX = -100000000.0f, lastY = -100000000.0f;
        for (int i = first; i < end; ++i)
        {
            const float fi = static_cast<float>(i);
            // The three sines reach at most 0.7 together; the drift term is what carries the curve
            // across the picture.
            const float x = static_cast<float>(o.width) * 0.5f * amp *
                            (0.4f * std::sin(w[0] * fi) + 0.2f * std::sin(w[2] * fi) + 0.1f * std::sin(w[4] * fi) +
                             kDrift * fi);
            const float y = static_cast<float>(o.height) * 0.25f * amp *
                            (0.4f * std::sin(w[1] * fi) + 0.2f * std::sin(w[3] * fi) + 0.1f * std::sin(w[5] * fi)) *
                            o.taper[i];
            // Points closer than half a pixel on both axes to the last stamped one are skipped,
            // since they would add next to nothing to the mask at the cost of a whole disc.
            if (std::fabs(x - lastX) > 0.5f || std::fabs(y - lastY) > 0.5f)
            {
                stampOrnament(o, x, y, o.radius[i]);
                lastX = x, lastY = y;
            }
        }
    }
}

float unitOrnament(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
} // namespace

int MP_calcPixelOrnament(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Ornament;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    auto* mask = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * height * 2));
    MP_WorkBuffer<float> radius(kOrnamentTable), taper(kOrnamentTable);
    MP_WorkBuffer<int> profile(65536);
    if (mask == nullptr || !radius || !taper || !profile) return MP_OUTOFMEMORY;

    const float length = unitOrnament(controls[Controls::length]);
    SOrnament o;
    o.width = width;
    o.height = height;
    o.amp0 = unitOrnament(controls[Controls::size]) * 1.5f;
    const float width0 =
        (unitOrnament(controls[Controls::strokeWidth]) * 49.0f + 1.0f) * params->previewscalingfactor;
    // Runs from 1.1 to 40.1, so the truncated ring count goes from 1 to 40.
    o.t = unitOrnament(controls[Controls::rings]) * 39.0f + 1.1f;
    o.rings = std::clamp(static_cast<int>(o.t), 1, 40);
    const float K = 2.0f * (unitOrnament(controls[Controls::frequency]) * 2.0f + 0.05f);
    const float d = unitOrnament(controls[Controls::taper]);
    const int pattern = static_cast<int>(unitOrnament(controls[Controls::pattern]) * 10000.0f);
    // Grows with the curve's size, so that points keep a similar spacing. The added 1 keeps the
    // division for step finite at length 0; full length and size give 75001, within the tables.
    const float span = length * 50000.0f * o.amp0 + 1.0f;
    const int points = std::clamp(static_cast<int>(span), 1, kOrnamentTable);

    MP_RandomGenerator random(static_cast<int>(kOrnamentSeed));
    // Pattern n follows n + 1 re-seedings in a chain, so pattern 0 is re-seeded once too. The
    // order of the two draws is part of the result: swapping them changes each ornament.
    for (int i = 0; i <= pattern; ++i)
    {
        const unsigned a = static_cast<unsigned>(random.next()), b = static_cast<unsigned>(random.next());
        random.reseed(static_cast<int>((a << 16) + b));
    }
    MP_prepareGeometrySets(width, height, kOrnamentRows.geometry, params);
    // Stamping can only raise a cell, so anything left in the buffer would show in the picture.
    std::memset(mask, 0, std::size_t(width) * height * 2);
    // Relative to K, the pairs span 0.25..1, 0.5..2 and 1..3 for q from 0 to 1; the slow pair gets
    // the largest amplitude in drawPoints.
    const float low[6] = {0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 1.0f}, range[6] = {0.75f, 0.75f, 1.5f, 1.5f, 2.0f, 2.0f};
    for (int j = 0; j < 6; ++j)
    {
        const float q = static_cast<float>(random.next()) / 32767.0f;
        o.f[j] = K * (q * range[j] + low[j]);
    }
    float* r = radius.get();
    float* tp = taper.get();
    const float step = 1.0f / span;
    for (int i = 0; i < points; ++i)
    {
        const float s = static_cast<float>(i) * step;
        // The stroke starts at radius 0, is widest halfway along and thins out again. The lower
        // limit keeps a slightly negative sine from reaching the root.
        r[i] = width0 * std::sqrt(std::max(0.0f, std::sin(s * MP_PI_F)));
        // The height of the curve falls from 1 at its start towards 1 - d. With d = 1 it is
        // already halved at s = 1/16.
        tp[i] = (1.0f - d) + d * (1.0f - std::pow(s, 0.25f));
    }
    int* pr = profile.get();
    // The index is a squared distance, so the inner root restores the distance and the outer one
    // shapes the fall from 65535 at the centre to 0 at the rim.
    for (int i = 0; i < 65536; ++i)
        pr[i] = static_cast<int>(std::sqrt(1.0f - std::sqrt(static_cast<float>(i) / 65535.0f)) * 65535.0f);
    o.radius = r;
    o.taper = tp;
    o.profile = pr;
    o.mask = mask;

    // Four passes let progress be reported between them. Each starts where the last ended: 10
    // points are cut into 0..1, 2..4, 5..6 and 7..9.
    for (int m = 0; m < 4; ++m)
    {
        const int first = static_cast<int>(std::int64_t(m) * points / 4);
        const int end = static_cast<int>(std::int64_t(m + 1) * points / 4);
        // The bands count from 0 within the pass, while drawPoints needs indices into the whole
        // curve, hence the offset.
        MP_runBands(end - first, kOrnamentBands, [&](int from, int to) { drawPoints(o, first + from, first + to); });
        MP_reportDriverProgress(static_cast<float>(m + 1) * 0.25f);
    }

    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kOrnamentRows);
    const bool blend = MP_FrameBlendNeeded(job, params);
    const MP_float3 colour = {controls[Controls::colour], controls.at(Controls::colour, 1),
                              controls.at(Controls::colour, 2)};
    const std::int64_t C[3] = {MP_FrameFloatToSample(colour.r), MP_FrameFloatToSample(colour.g),
                               MP_FrameFloatToSample(colour.b)};
    MP_FrameRunColumnPassesWith(
        width, height, 0,
        [&](int x0, int x1)
        {
            for (int y = 0; y < height; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const int mv = mask[std::int64_t(y) * width + x];
                    if (blend)
                    {
                        const float a = static_cast<float>(mv) / 65535.0f;
                        MP_FrameBlendPixel(job, params, kOrnamentRows.geometry, x, y,
                                           [&](MP_float3 c0) -> MP_float3
                                           {
                                               return {a * colour.r + (1.0f - a) * c0.r,
                                                       a * colour.g + (1.0f - a) * c0.g,
                                                       a * colour.b + (1.0f - a) * c0.b};
                                           });
                        continue;
                    }
                    // A 14 bit weight of at most 16383, so the source keeps a tiny share even
                    // under a full mask: black under white becomes 65531.
                    const std::int64_t h = mv >> 2;
                    const std::uint16_t* c = source + MP_artAt(job, x, y);
                    std::uint16_t* out = destination + MP_artAt(job, x, y);
                    for (int k = 0; k < 3; ++k)
                        out[k] = static_cast<std::uint16_t>((c[k] * (16384 - h) + C[k] * h) >> 14);
                }
        });
    return MP_SUCCESS;
}
