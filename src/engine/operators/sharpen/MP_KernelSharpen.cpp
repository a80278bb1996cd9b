// KernelSharpen and KernelRGBSharpen: at a falling series of radii, one weight table per
// radius learnt from the image's self-similarity on a sparse grid, shaped and thresholded
// into an integer kernel, then the gain pass of the kernel sharpen frame.

#include "engine/operators/geometry/MP_GeometryKernels.h"
#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/sharpen/MP_KernelSharpenFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The two kernel sharpeners share their controls.
using CKernelSharpenControls = MP_Controls::KernelSharpen;
constexpr int kKernelSharpenGeometryRow = CKernelSharpenControls::geometry.row;

// The centre offset has the same index whatever the radius of the pass, since rows are laid out
// for the largest radius. Both offsets must lie within -MP_SHARPEN_R..MP_SHARPEN_R; a smaller
// radius uses just the middle of the table.
inline std::size_t tableIndex(int dy, int dx)
{
    return std::size_t((dy + MP_SHARPEN_R) * MP_SHARPEN_SIDE + dx + MP_SHARPEN_R);
}

// The values a run derives from its rows.
struct SKernelSharpenSettings
{
    // Largest first, but not strictly falling: each is capped at a quarter of the width and height
    // after duplicates are dropped, so a small image can repeat a radius or yield 0, which the
    // passes skip.
    std::vector<int> radii;
    float exponent = 2.0f;
    float mix = 0.0f;
    float strength = 0.0f;
    float keep = 0.05f;
    // At 0 the gain applies in full; towards 1 it is pulled back to 1 more strongly the more it
    // would change the pixel.
    float protection = 0.0f;
    // At 0 the gain curve is 1 everywhere and the detail mask has no say in the strength; at 1 the
    // strength follows the square root of the mask.
    float curveMix = 0.0f;
};

SKernelSharpenSettings settingsOf(const MP_Params* params, int width, int height)
{
    using C = CKernelSharpenControls;
    const auto v = MP_controlsOf(params);
    SKernelSharpenSettings s;
    // A radius control of 0 gives 1 and, at preview scale 1, a control of 1 gives MP_SHARPEN_R.
    // The schedule then multiplies by d until the next value would be below 1.4: 10 with d = 0.5
    // gives 10, 5, 2 on a large enough image.
    const float r0 = float(MP_SHARPEN_R - 1) * v[C::radius] * params->previewscalingfactor + 1.0f;
    const float d = 0.6f * v[C::radiusFactor] + 0.2f;
    s.radii = MP_kernelSharpenRadii(r0, d, width, height);
    s.mix = v[C::shape];
    // Runs from 3 at mix 0 to 1.5 at mix 1. The higher exponent lowers middling similarities more,
    // leaving weight mainly on the closest matches.
    s.exponent = ((1.0f - s.mix) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const int passes = static_cast<int>(s.radii.size());
    // The strength is shared among the passes, so a longer schedule does not sharpen more by its
    // length alone: a control of 1 over three radii gives 5 per pass. An empty schedule must not
    // divide by zero.
    s.strength = passes > 0 ? 15.0f * v[C::strength] / float(passes) : 0.0f;
    s.keep = 0.2f * v[C::share] * v[C::share] + 0.05f;
    s.protection = v[C::protection];
    s.curveMix = v[C::detailCurve];
    return s;
}
} // namespace

namespace
{
// One row dy of the similarity sums: for every sampled pixel in order, the squared
// differences to all the offsets dx of the row added into their own sums, so each offset's
// sum takes its samples in the same order as when summed one offset at a time.
__attribute__((target_clones("avx2", "default"))) void
similarityRow(int dy, int r, float mix, int width, int step, int my, int nx, const std::uint16_t* plane,
              const std::uint16_t* detail, float* sums, std::int64_t* isums)
{
    const int side = 2 * r + 1;
    const float inv = 1.0f / 65535.0f;
    std::fill(sums, sums + side, 0.0f);
    std::fill(isums, isums + side, std::int64_t(0));
    // Mode 0 compares the plane alone, mode 2 the detail mask alone in exact integers, mode 1 a
    // weighted mixture. Mode 2 leaves the float sums at zero, so the caller must choose between
    // the two arrays by the same 0.999 limit.
    const int mode = mix < 0.001f ? 0 : (mix > 0.999f ? 2 : 1);
    for (int i = 0; i < my; ++i)
    {
        const int y = r + 1 + i * step;
        const std::int64_t at = std::int64_t(y) * width;
        // Points at the leftmost offset, so index k of the shifted row means dx = k - r.
        const std::int64_t shifted = std::int64_t(y + dy) * width - r;
        for (int j = 0; j < nx; ++j)
        {
            const int x = r + 1 + j * step;
            const int p0 = plane[at + x], d0 = detail[at + x];
            const std::uint16_t* ps = plane + shifted + x;
            const std::uint16_t* ds = detail + shifted + x;
            if (mode == 0)
                for (int k = 0; k < side; ++k)
                {
                    const float v = float(int(ps[k]) - p0) * inv;
                    sums[k] += v * v;
                }
            else if (mode == 2)
                for (int k = 0; k < side; ++k)
                {
                    // Widened before squaring: a full difference of 65535 squares to 4294836225,
                    // which does not fit a signed 32-bit integer.
                    const std::int64_t v = int(ds[k]) - d0;
                    isums[k] += v * v;
                }
            else
                for (int k = 0; k < side; ++k)
                {
                    const float v =
                        (1.0f - mix) * float(int(ps[k]) - p0) * inv + mix * float(int(ds[k]) - d0) * inv;
                    sums[k] += v * v;
                }
        }
    }
}
} // namespace

// Each entry becomes 1 minus the root mean square difference between the sampled pixels and their
// neighbours at that offset: a constant difference of a tenth of the range gives 0.9, identical
// values give 1. The radius must not exceed MP_SHARPEN_R, the size of the row sums.
void MP_kernelSharpenSimilarity(float* table, int r, float mix, int width, int height,
                                const std::uint16_t* plane, const std::uint16_t* detail)
{
    std::fill(table, table + MP_SHARPEN_TABLE, 0.0f);
    const int step = std::max(1, std::min(width, height) / std::max(1, MP_sharpen_sample_divisor));
    // Keeps the sampled pixels and all their offsets inside the image, so the row loops need no
    // border tests. With height 100 and r = 10, ay is 39, samples lie between rows 11 and 89, and
    // the furthest offset reaches row 99.
    const int ay = height / 2 - r - 1, ax = width / 2 - r - 1;
    const int my = ay < 0 ? 0 : (2 * ay) / step + 1;
    const int nx = ax < 0 ? 0 : (2 * ax) / step + 1;
    // The floor covers an empty grid, where the sums are zero too and the entries come out as 1;
    // shaping then finds no contrast and keeps nothing.
    const float N = std::max(0.001f, float(std::int64_t(my) * nx));
    MP_runBands(2 * r + 1, std::max(1, MP_thread_count),
                [&](int a, int b)
                {
                    // The sums are local to the band and each band writes its own table rows, so
                    // bands share no writable data.
                    float sums[MP_SHARPEN_SIDE];
                    std::int64_t isums[MP_SHARPEN_SIDE];
                    for (int row = a; row < b; ++row)
                    {
                        const int dy = row - r;
                        similarityRow(dy, r, mix, width, step, my, nx, plane, detail, sums, isums);
                        for (int dx = -r; dx <= r; ++dx)
                        {
                            float sum = sums[dx + r];
                            if (mix > 0.999f) sum = static_cast<float>(double(isums[dx + r]) / 4294836225.0);
                            table[tableIndex(dy, dx)] = dy == 0 && dx == 0 ? 1.0f : 1.0f - std::sqrt(sum / N);
                        }
                    }
                });
}

// Turns the similarity table, in place, into weights and returns how many entries survive the
// threshold. A table of equal entries, as from a flat image, has no span: every entry is at lo,
// gets zero, and the result is 0.
int MP_kernelSharpenShape(float* table, int r, float exponent, float keep, SSharpenKernel& kernel)
{
    float lo = 1.0f, hi = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            const float v = table[tableIndex(dy, dx)];
            if (v > 0.0f && v < lo) lo = v;
            if (v > hi) hi = v;
        }
    float span = hi - lo;
    if (!(span > 0.0f)) span = 1.0f;
    const float f = 1.0f / (2.0f * float(r) * float(r));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            float& v = table[tableIndex(dy, dx)];
            // An entry at or below the smallest positive one (an offset where every sampled
            // pair differs by the full range) gets no weight.
            v = v <= lo ? 0.0f : static_cast<float>(std::pow(double((v - lo) / span), double(exponent)));
            // Fades the weight with distance: w is 0 at the centre, 0.5 at the middle of an edge
            // (factor 0.75) and 1 at a corner, which therefore gets nothing.
            const float w = float(dx * dx + dy * dy) * f;
            v *= 1.0f - w * w;
        }
    const double entries = double(2 * r + 1) * double(2 * r + 1);
    // Lowers the threshold by 5 % a step until at least the share `keep` of the entries reaches
    // it. With r = 2 and keep 0.05, two of the 25 entries are needed. With r = 1 the centre alone
    // is 1/9 of the entries and already satisfies 0.05. The step limit ends the search when too
    // few entries are positive.
    float t = 1.0f;
    int count = 0;
    for (int k = 0; k < 200; ++k)
    {
        t *= 0.95f;
        count = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                count += table[tableIndex(dy, dx)] >= t ? 1 : 0;
        if (double(count) / entries >= double(keep)) break;
    }
    kernel.radius = r;
    // The kernel object is reused by every pass, so weights of an earlier, larger radius must be
    // cleared.
    std::fill(kernel.weights.begin(), kernel.weights.end(), 0);
    int kept = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            float& v = table[tableIndex(dy, dx)];
            if (!(v >= t))
            {
                v = 0.0f;
                continue;
            }
            ++kept;
            kernel.at(dy, dx) = static_cast<int>(255.0f * v);
        }
    // Derives the row spans, tap lists and totals that the gain pass reads, so it must follow the
    // last weight change.
    kernel.finish();
    return kept;
}

namespace
{
// The passes of one plane kind (luminance, or channel 0..2) over the whole schedule.
struct SKernelSharpenRun
{
    int width = 0, height = 0;
    // Both input and output: each pass reads its plane from the result of the one before, so the
    // passes cannot be reordered or run side by side.
    std::uint16_t* image = nullptr;
    const SKernelSharpenSettings* settings = nullptr;
    MP_Params* params = nullptr;
    std::uint16_t* plane = nullptr;
    std::uint16_t* detail = nullptr;
    std::uint16_t* guide = nullptr; // luminance runs with the option flags only
    float* similarity = nullptr;
    const float* curve = nullptr;
    SSharpenKernel* kernel = nullptr;

    // channel < 0: luminance. progress(fraction of this plane's passes).
    template <class Progress> void passes(int channel, bool rebuildFirst, Progress&& progress)
    {
        const SKernelSharpenSettings& s = *settings;
        const int count = static_cast<int>(s.radii.size());
        for (int m = 0; m < count; ++m)
        {
            const int r = s.radii[std::size_t(m)];
            if (r < 1)
            {
                progress(float(m + 1) / float(count));
                continue;
            }
            if (channel < 0)
            {
                const bool guided = guide != nullptr && MP_UI_GetOptionFlags() > 0;
                if (guided)
                    MP_TMcalcColmap(MP_controlsOf(params)[CKernelSharpenControls::radius], image, guide,
                                    width, height, 6, 6, params->panoramamode != 0);
                MP_MT_CalcGrey16Luminance(image, guided ? guide : nullptr, plane, width, height, params);
            }
            else
                MP_runBands(height, std::max(1, MP_thread_count),
                            [&](int y0, int y1)
                            {
                                for (std::int64_t at = std::int64_t(y0) * width;
                                     at < std::int64_t(y1) * width; ++at)
                                    plane[at] = image[at * 3 + channel];
                            });
            // Needs the plane just filled. The rebuild is requested for the first step of the
            // schedule only, and is lost if that step is skipped for its radius.
            MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, rebuildFirst && m == 0 ? 1 : 0,
                                       std::max(1, MP_thread_count), width, height, plane, detail, params);
            MP_kernelSharpenSimilarity(similarity, r, s.mix, width, height, plane, detail);
            // With at most one entry left there are no neighbours to compare a pixel with, so the
            // step leaves the image as it is.
            if (MP_kernelSharpenShape(similarity, r, s.exponent, s.keep, *kernel) <= 1)
            {
                progress(float(m + 1) / float(count));
                continue;
            }
            SSharpenGainPass pass;
            pass.width = width;
            pass.height = height;
            pass.channel = channel;
            pass.strength = s.strength;
            pass.protection = s.protection;
            pass.curve = curve;
            pass.plane = plane;
            pass.detail = detail;
            pass.image = image;
            pass.kernel = kernel;
            pass.params = params;
            pass.geometryRow = kKernelSharpenGeometryRow;
            // Combines finished passes with the rows of the current one: the second of four passes
            // at half height reports 0.375.
            MP_kernelSharpenGainPass(pass, [&](int e)
                                     { progress((float(m) + float(e) / float(height)) / float(count)); });
        }
    }
};

int runKernelSharpen(bool rgb, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                     MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> plane(pixels), detail(pixels), guide;
    if (!rgb && MP_UI_GetOptionFlags() > 0 && !guide.allocate(pixels * 3)) return MP_OUTOFMEMORY;
    MP_WorkBuffer<float> similarity(MP_SHARPEN_TABLE);
    MP_CurveTable curve;
    if (!plane || !detail || !similarity || !curve) return MP_OUTOFMEMORY;
    // Three 16-bit samples per pixel, hence six bytes. It keeps the unsharpened picture for the
    // closing blend, which is needed even when source and destination are the same buffer.
    auto* saved = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(pixels) * 6));
    if (saved == nullptr) return MP_OUTOFMEMORY;
    auto kernel = std::make_unique<SSharpenKernel>();

    // The passes receive the parameters writable; this copy lets the caller's values be put back
    // before the closing blend.
    const auto block = std::make_unique<MP_Params>(*params);
    const SKernelSharpenSettings settings = settingsOf(params, width, height);
    MP_prepareGeometrySets(width, height, kKernelSharpenGeometryRow, params);
    MP_fillSqrtMixCurve(curve.get(), settings.curveMix);
    const std::size_t rowBytes = std::size_t(width) * 6;
    MP_MT_CopyRows(saved, source, height, rowBytes);
    if (destination != source) MP_MT_CopyRows(destination, source, height, rowBytes);
    MP_reportDriverProgress(0.0f);

    SKernelSharpenRun run;
    run.width = width;
    run.height = height;
    run.image = destination;
    run.settings = &settings;
    run.params = params;
    run.plane = plane.get();
    run.detail = detail.get();
    run.guide = guide.get();
    run.similarity = similarity.get();
    run.curve = curve.get();
    run.kernel = kernel.get();
    if (rgb)
        for (int c = 0; c < 3; ++c)
            // Each channel's first step rebuilds the detail table: the mask's floor follows
            // the rebuild, and equal channels must get equal masks.
            run.passes(c, true, [&](float f) { MP_reportDriverProgress((float(c) + f) / 3.0f); });
    else
        run.passes(-1, true, [&](float f) { MP_reportDriverProgress(f); });

    *params = *block;
    // Prepared again because the parameters have just been restored, and the closing blend must
    // work with sets that match them.
    MP_prepareGeometrySets(width, height, kKernelSharpenGeometryRow, params);
    MP_kernelSharpenClosingBlend(width, height, saved, destination, params, kKernelSharpenGeometryRow);
    return MP_SUCCESS;
}
} // namespace

// Computes one gain per pixel from the luminance and applies it to all three channels, which keeps
// their proportions apart from rounding and clipping. The two unnamed arguments are ignored.
int MP_calcPixelKernelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    return runKernelSharpen(false, width, height, source, destination, params);
}

// Runs the whole schedule once per channel, each learning its own kernels and gains, so the
// channels of a pixel can change by different factors.
int MP_calcPixelKernelRGBSharpen(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, MP_Params* params)
{
    return runKernelSharpen(true, width, height, source, destination, params);
}
