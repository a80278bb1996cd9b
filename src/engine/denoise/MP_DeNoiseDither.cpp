#include "engine/denoise/MP_DeNoiseDither.h"

#include "engine/denoise/MP_DeNoiseClassicKernels.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <type_traits>

namespace
{

// The kernels' declared controls.
using CArtifactsControls = MP_Controls::RemoveArtifacts;
using CDitherControls = MP_Controls::DitherFS;
constexpr int kArtifactsBlendRow = CArtifactsControls::layer.row;
constexpr int kArtifactsGeometryRow = CArtifactsControls::geometry.row;
constexpr int kDitherBlendRow = CDitherControls::layer.row;
constexpr int kDitherGeometryRow = CDitherControls::geometry.row;
constexpr int kProgressRows = 1024;

struct ArtifactsJob
{
    int width = 0;
    int height = 0;
    const std::uint16_t* image = nullptr;
    std::uint16_t* smoothed = nullptr;
    std::uint16_t* flatness = nullptr;
    int scales = 0; // d: scales 0 .. d
    float scaleWeights[MP_REMOVEARTIFACTS_MAX_SCALES + 1] = {};
};

// Sampling step of a scale of radius u: 1 below 4, then doubling with every
// doubling of the radius up to 256 from 512 on, so that wide scales take about
// eight samples per side.
int scaleStep(int u)
{
    if (u < 4) return 1;
    int step = 2;
    for (int limit = 8; limit <= 512 && u >= limit; limit *= 2)
        step *= 2;
    return step;
}

// Samples per side of a scale: 2u / step + 1, at most 8 for the radii up to 511.
constexpr int kMaxScaleSamples = 8;

// The columns of one piece of a row done at a time, and the widest reach of a scale beside them.
constexpr int kArtifactsChunk = 512;
constexpr int kArtifactsReach = (1 << MP_REMOVEARTIFACTS_MAX_SCALES) - 1;

// The sums of one column over the sampled rows of a scale: channels and squared channel sums.
struct SArtifactsColumn
{
    int sum[3];
    std::int64_t squares;
};

// Phase 1 over rows [y0, y1): the multi-scale mean of each pixel, mixed back
// towards the pixel where the neighbourhood varies, and the flatness plane. The
// spread of the channel means is summed exactly: with S the channel sum of a
// pixel, (c_n - c)^2 = (S_n - S)^2 / (3 x 65535)^2, and over the N samples of a
// scale sum (S_n - S)^2 = sum S_n^2 - 2 S sum S_n + N S^2. The samples of a scale
// form a grid, so its sums are taken column by column over the sampled rows first,
// then across the sampled columns, a piece of a row at a time.
void artifactsSmoothRows(const MP_MT_BandArgs& args)
{
    const ArtifactsJob& job = *static_cast<const ArtifactsJob*>(args.job);
    const int w = job.width;
    const int h = job.height;
    constexpr double kSpreadScale = 1.0 / (3.0 * 65535.0 * 3.0 * 65535.0);
    SArtifactsColumn columns[kArtifactsChunk + 2 * kArtifactsReach];
    float mean[kArtifactsChunk][3];
    std::int64_t spread[kArtifactsChunk];
    const std::uint16_t* rows[kMaxScaleSamples];
    float weightSum = 0.0f;
    int count = 0;
    for (int s = 0; s <= job.scales; ++s)
    {
        const int u = (1 << s) - 1;
        const int k = 2 * u / scaleStep(u) + 1;
        weightSum += job.scaleWeights[s];
        count += k * k;
    }
    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x0 = 0; x0 < w; x0 += kArtifactsChunk)
        {
            const int n = std::min(kArtifactsChunk, w - x0);
            for (int x = 0; x < n; ++x)
                mean[x][0] = mean[x][1] = mean[x][2] = 0.0f, spread[x] = 0;
            for (int s = 0; s <= job.scales; ++s)
            {
                const int u = (1 << s) - 1;
                const int v = scaleStep(u);
                const int k = 2 * u / v + 1;
                for (int a = 0; a < k; ++a)
                    rows[a] =
                        job.image + static_cast<std::ptrdiff_t>(std::clamp(y - u + a * v, 0, h - 1)) * w * 3;
                // Column j of the piece stands for image column x0 - u + j (clamped).
                for (int j = 0; j < n + 2 * u; ++j)
                {
                    const int c = std::clamp(x0 - u + j, 0, w - 1) * 3;
                    SArtifactsColumn& col = columns[j];
                    col.sum[0] = col.sum[1] = col.sum[2] = 0;
                    col.squares = 0;
                    for (int a = 0; a < k; ++a)
                    {
                        const std::uint16_t* px = rows[a] + c;
                        col.sum[0] += px[0];
                        col.sum[1] += px[1];
                        col.sum[2] += px[2];
                        const std::int64_t S = px[0] + px[1] + px[2];
                        col.squares += S * S;
                    }
                }
                const float ws = job.scaleWeights[s];
                const float samples = static_cast<float>(k * k);
                const std::uint16_t* centre = job.image + (static_cast<std::ptrdiff_t>(y) * w + x0) * 3;
                for (int x = 0; x < n; ++x)
                {
                    int sum[3] = {0, 0, 0};
                    std::int64_t squares = 0;
                    for (int b = 0; b < k; ++b)
                    {
                        const SArtifactsColumn& col = columns[x + b * v];
                        sum[0] += col.sum[0];
                        sum[1] += col.sum[1];
                        sum[2] += col.sum[2];
                        squares += col.squares;
                    }
                    const std::int64_t S = centre[3 * x] + centre[3 * x + 1] + centre[3 * x + 2];
                    const std::int64_t total = std::int64_t(sum[0]) + sum[1] + sum[2];
                    spread[x] += squares - 2 * S * total + std::int64_t(k) * k * S * S;
                    for (int ch = 0; ch < 3; ++ch)
                        mean[x][ch] += ws * (static_cast<float>(sum[ch]) / samples);
                }
            }
            for (int x = 0; x < n; ++x)
            {
                const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(y) * w + x0 + x;
                const std::uint16_t* orig = job.image + i * 3;
                const auto variance =
                    static_cast<float>(static_cast<double>(spread[x]) * kSpreadScale / count);
                job.flatness[i] = MP_sample16((1.0f - variance) * 65535.0f);
                const float t = std::min(1.5f * std::sqrt(variance), 1.0f);
                std::uint16_t* out = job.smoothed + i * 3;
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = MP_sample16(t * orig[ch] + (1.0f - t) * mean[x][ch] / weightSum);
            }
        }
    }
}

// Floyd-Steinberg over the image in scan order. work carries the values to be
// quantised and collects the diffused error; each channel is quantised to
// trunc(s x levels) / levels and passes e = trunc(remainder x errorScale) on as
// (e x weight x k) >> 11, with k = 7 right, 3 lower left (from x = 2 on), 5 below
// and 1 lower right, and weight = weightOf(receiving sample index). The quantised
// value, blended over the unprocessed pixel, replaces the image pixel. Pixels
// outside every geometry set keep their value and pass nothing on.
//
// The rows run on the band tasks at once, as a wave: each task claims the next row and
// takes it a piece at a time, a piece only once the row above has been done two pixels
// beyond its end. Every sample then receives its errors, and is read, in the order of
// the single scan (its row above first, left to right, then its left neighbour), and no
// two tasks touch one sample at once, so the result is the scan's bit for bit.
constexpr int kDiffusionPiece = 64; // pixels of a row done at a time

template <class WeightOf> struct SDiffusion
{
    std::uint16_t* image = nullptr;
    std::uint16_t* work = nullptr;
    int w = 0, h = 0;
    float levels = 1.0f, errorScale = 0.0f;
    const WeightOf* weightOf = nullptr;
    const MP_Params* params = nullptr;
    int geometryRow = 0;
    int layerType = 0;
    float opacity = 1.0f;
    bool geometry = false, blend = false;
    std::atomic<int> nextRow{0};
    std::unique_ptr<std::atomic<int>[]> done; // pixels of each row done
};

template <class WeightOf> void diffusePixels(const SDiffusion<WeightOf>& d, int y, int x0, int x1)
{
    const int w = d.w;
    std::uint16_t* work = d.work;
    auto give = [&](std::ptrdiff_t at, int e, int k)
    {
        const int v = work[at] + ((e * (*d.weightOf)(at)*k) >> 11);
        work[at] = static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
    };
    for (int x = x0; x < x1; ++x)
    {
        const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
        float g = 1.0f;
        if (d.geometry)
        {
            g = MP_calcGeometryMethodOpacity(x, y, w, d.h, d.geometryRow, d.params);
            if (g <= 0.0f) continue;
        }
        float q[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float s = work[i + ch] * MP_UNIT_16;
            q[ch] = std::trunc(s * d.levels) / d.levels;
            const int e = static_cast<int>((s - q[ch]) * d.errorScale);
            const std::ptrdiff_t at = i + ch;
            if (x < w - 1) give(at + 3, e, 7);
            if (y < d.h - 1)
            {
                const std::ptrdiff_t below = at + static_cast<std::ptrdiff_t>(w) * 3;
                if (x >= 2) give(below - 3, e, 3);
                give(below, e, 5);
                if (x < w - 1) give(below + 3, e, 1);
            }
        }
        MP_float3 res = {q[0], q[1], q[2]};
        if (d.blend) res = MP_finishBlendPixel(MP_unitPixel(d.image + i), res, d.layerType, d.opacity, g);
        MP_storeUnitPixel(d.image + i, res);
    }
}

// The rows one task claims; task 0 (the driver) reports the progress of the rows claimed.
template <class WeightOf> void diffusionTask(const MP_MT_BandArgs& args)
{
    auto& d = *static_cast<SDiffusion<WeightOf>*>(args.job);
    const bool driver = args.x0 == 0;
    int reported = 0; // progress points reported, one every kProgressRows rows
    for (int y = d.nextRow.fetch_add(1); y < d.h; y = d.nextRow.fetch_add(1))
    {
        for (; driver && reported * kProgressRows <= y; ++reported)
            MP_reportDriverProgress(0.7f + 0.3f * static_cast<float>(reported * kProgressRows) / d.h);
        for (int x0 = 0; x0 < d.w; x0 += kDiffusionPiece)
        {
            const int x1 = std::min(d.w, x0 + kDiffusionPiece);
            if (y > 0)
            {
                const int need = std::min(d.w, x1 + 2);
                while (d.done[y - 1].load(std::memory_order_acquire) < need)
                    std::this_thread::yield();
            }
            diffusePixels(d, y, x0, x1);
            d.done[y].store(x1, std::memory_order_release);
        }
    }
    for (; driver && reported * kProgressRows < d.h; ++reported)
        MP_reportDriverProgress(0.7f + 0.3f * static_cast<float>(reported * kProgressRows) / d.h);
}

template <class WeightOf>
void diffuseErrors(std::uint16_t* image, std::uint16_t* work, int w, int h, float levels, float errorScale,
                   WeightOf&& weightOf, MP_Params* params, int blendRow, int geometryRow)
{
    using W = std::remove_reference_t<WeightOf>;
    SDiffusion<W> d;
    d.image = image;
    d.work = work;
    d.w = w;
    d.h = h;
    d.levels = levels;
    d.errorScale = errorScale;
    d.weightOf = &weightOf;
    d.params = params;
    d.geometryRow = geometryRow;
    d.layerType = static_cast<int>(params->p[blendRow][0]);
    d.opacity = params->p[blendRow][1] * 0.01f;
    d.geometry = params->geometry_needed != 0;
    d.blend = MP_needsLayerBlend(d.layerType, d.opacity, params);
    d.done.reset(new std::atomic<int>[static_cast<std::size_t>(std::max(h, 1))]);
    for (int y = 0; y < h; ++y)
        d.done[y].store(0, std::memory_order_relaxed);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &d;
    const int tasks = std::clamp(MP_thread_count, 1, std::max(h, 1));
    for (int t = 1; t < tasks; ++t)
    {
        args.x0 = t;
        MP_MT_StartTask(diffusionTask<W>, args);
    }
    args.x0 = 0;
    diffusionTask<W>(args);
    MP_MT_WaitTasks();
}

} // namespace

int MP_calcPixelRemoveArtifacts(int width, int height, const std::uint16_t*, std::uint16_t* destination, int,
                                int, MP_Params* params)
{
    ArtifactsJob job;
    const auto controls = MP_controlsOf(params);
    const float a = 1.0f - controls[CArtifactsControls::sharpness];
    // Larger values would reach far beyond any image and never finish.
    job.scales = std::clamp(static_cast<int>(controls[CArtifactsControls::scales] * 8.0f + 1.0f), 0,
                            MP_REMOVEARTIFACTS_MAX_SCALES);
    for (int i = 0; i <= job.scales; ++i)
        job.scaleWeights[i] =
            MP_pow(1.0f - static_cast<float>(i) / static_cast<float>(2 * job.scales + 1), 1.0f + 8.0f * a);
    const float levels = (1.0f - MP_pow(controls[CArtifactsControls::levels], 0.001f)) * 65521.0f + 14.0f;

    MP_WorkBuffer<std::uint16_t> smoothed(static_cast<std::int64_t>(MP_imageSamples(width, height)));
    MP_WorkBuffer<std::uint16_t> flatness(std::int64_t(width) * height);
    if (!smoothed || !flatness) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kArtifactsGeometryRow, params);

    job.width = width;
    job.height = height;
    job.image = destination;
    job.smoothed = smoothed.get();
    job.flatness = flatness.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_runClassicBatches(artifactsSmoothRows, args, height, 1, 0.7f);
    if (MP_passesAborted()) return MP_SUCCESS;

    const std::uint16_t* flat = flatness.get();
    diffuseErrors(
        destination, smoothed.get(), width, height, levels, 128.0f,
        [flat](std::ptrdiff_t at) { return int(flat[at / 3]); }, params, kArtifactsBlendRow,
        kArtifactsGeometryRow);
    return MP_SUCCESS;
}

int MP_calcPixelDitherFS(int width, int height, const std::uint16_t*, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    const float levels =
        (1.0f - MP_pow(MP_controlsOf(params)[CDitherControls::intensity], 0.001f)) * 65503.0f + 32.0f;
    const std::size_t samples = MP_imageSamples(width, height);
    auto* work = static_cast<std::uint16_t*>(MP_GetBuffer(samples * sizeof(std::uint16_t)));
    if (work == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kDitherGeometryRow, params);
    if (MP_passesAborted()) return MP_SUCCESS;
    std::memcpy(work, destination, samples * sizeof(std::uint16_t));

    // The error a sample receives scales with its own unprocessed value, which the
    // scan has not overwritten yet.
    diffuseErrors(
        destination, work, width, height, levels, 512.0f,
        [destination](std::ptrdiff_t at) { return int(destination[at]); }, params, kDitherBlendRow,
        kDitherGeometryRow);
    return MP_SUCCESS;
}
