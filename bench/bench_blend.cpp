// One kernel's closing blend pass over a 12-megapixel image: geometry opacity,
// layer blend at an opacity, geometry mix, on 1 band thread and on all of them.

#include "engine/MP_Blend.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kGeometryRow = 3;

struct BlendJob
{
    std::uint16_t* image = nullptr;
    int width = 0;
    int layerType = 0;
    float layerOpacity = 1.0f;
};

// The band callback of a kernel's blend variant, with the colour inversion as the
// kernel's own work.
void blendRows(const MP_MT_BandArgs& args)
{
    const BlendJob& job = *static_cast<const BlendJob*>(args.job);
    const MP_Params& params = *args.params;
    const float scale = 1.0f / 65535.0f;
    for (int y = args.y0; y < args.y1; ++y)
    {
        std::uint16_t* pixel = job.image + static_cast<std::size_t>(y) * job.width * 3;
        for (int x = 0; x < job.width; ++x, pixel += 3)
        {
            float opacity = 1.0f;
            if (params.geometry_needed > 0)
            {
                opacity = MP_calcGeometryMethodOpacity(x, y, job.width, kHeight, kGeometryRow, &params);
                if (opacity <= 0.0f)
                {
                    continue;
                }
            }
            const MP_float3 base = {pixel[0] * scale, pixel[1] * scale, pixel[2] * scale};
            MP_float3 result = {1.0f - base.r, 1.0f - base.g, 1.0f - base.b};
            result = MP_calcLayerMethodOpacity(base, result, job.layerType, job.layerOpacity);
            result = MP_calcGeometryMethodBlend(base, result, opacity);
            pixel[0] = static_cast<std::uint16_t>(MP_clampf(result.r, 0.0f, 1.0f) * 65535.0f);
            pixel[1] = static_cast<std::uint16_t>(MP_clampf(result.g, 0.0f, 1.0f) * 65535.0f);
            pixel[2] = static_cast<std::uint16_t>(MP_clampf(result.b, 0.0f, 1.0f) * 65535.0f);
        }
    }
}

// A photo-like image: smooth gradients per channel with a little noise (uniform
// noise would make every per-channel branch a coin toss, which photos are not).
std::vector<std::uint16_t> makeImage()
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::uint32_t seed = 12345;
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            const int gradients[3] = {x * 60000 / kWidth, y * 60000 / kHeight,
                                      (x + y) * 60000 / (kWidth + kHeight)};
            for (int gradient : gradients)
            {
                seed = seed * 214013u + 2531011u;
                image[i++] = static_cast<std::uint16_t>(gradient + ((seed >> 16) & 0x7FF));
            }
        }
    }
    return image;
}

// Two additive sets and one subtractive set over the middle of the image.
void fillGeometryRow(MP_Params& params)
{
    const float sets[3][MP_GEOMETRY_SET_FLOATS] = {
        {1, 0.35f, 0.4f, 0.2f, 0.5f, 1.0f, 0.4f, 0.5f},
        {1, 0.2f, 0.3f, 0.6f, 0.9f, 0.8f, 0.7f, 0.4f},
        {2, 0.1f, 0.15f, 0.0f, 0.3f, 0.7f, 0.45f, 0.55f},
    };
    for (int i = 0; i < 3; ++i)
    {
        std::copy(std::begin(sets[i]), std::end(sets[i]),
                  params.p[kGeometryRow] + i * MP_GEOMETRY_SET_FLOATS);
    }
}

void setThreads(int threads)
{
    MP_thread_count = threads;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

// Arguments: band threads (0 = all), layer type, geometry sets on (1) or off (0).
void BM_BlendPass(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
    setThreads(threads);
    std::vector<std::uint16_t> image = makeImage();
    BlendJob job{image.data(), kWidth, static_cast<int>(state.range(1)), 0.7f};
    const bool geometry = state.range(2) != 0;
    for (auto _ : state)
    {
        // A kernel run prepares a fresh block, so the preparation is part of the pass.
        auto params = std::make_unique<MP_Params>();
        if (geometry)
        {
            fillGeometryRow(*params);
            MP_prepareGeometrySets(kWidth, kHeight, kGeometryRow, params.get());
        }
        MP_MT_BandArgs args;
        args.params = params.get();
        args.job = &job;
        MP_MT_RunBatches(blendRows, args, kHeight);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["threads"] = threads;
    MP_freeGeometryTables();
}

// Hard light with and without geometry, and the HSL colour mode (the costliest kind).
BENCHMARK(BM_BlendPass)
    ->ArgNames({"threads", "type", "geometry"})
    ->ArgsProduct({{1, 0}, {13}, {0, 1}})
    ->Args({1, 62, 1})
    ->Args({0, 62, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
