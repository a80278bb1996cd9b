// The black and white point, sharpening, smoothing, glow, local contrast, chroma balance, local
// contour and colour contrast kernels on a 12-megapixel
// photograph-like image at their catalogue defaults (typical values for the kernels run
// by name only), on 1 band thread and on all. Local contrast also at preview factor 0.25,
// with the peak of its work memory in bytes per pixel.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;

struct SDetailKernel
{
    const char* name;
    const char* label;
    void (*controls)(MP_Params&);
};

void flat(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[row][2 * k] = float(k) / 5.0f;
        p.p[row][2 * k + 1] = 1.0f;
    }
}

// The gradient composites' catalogue defaults.
void gradientDefaults(MP_Params& p)
{
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    p.p[3][0] = 0.223f;
    flat(p, 4);
    p.p[5][1] = 100.0f;
}

// LocalContour and ColorContrast at a 50-pixel radius.
void neighbourhoodDefaults(MP_Params& p, float strength)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = strength;
    flat(p, 2);
    p.p[3][1] = 100.0f;
}

const SDetailKernel kKernels[] = {
    {MP_Kernel::bwpoint, "bwpoint",
     [](MP_Params& p)
     {
         p.lummin = 0.05f;
         p.lummax = 0.95f;
     }},
    {MP_Kernel::manualbwpoint, "manualbwpoint",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f;
         p.p[1][0] = 0.9f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::ManualRGBpoint, "ManualRGBpoint",
     [](MP_Params& p)
     {
         for (int c = 0; c < 3; ++c)
             p.p[2 * c + 1][0] = 1.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::Sharpen, "Sharpen",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         flat(p, 1);
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::SubSharpen, "SubSharpen",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
     }},
    {MP_Kernel::LocalContrast, "LocalContrast",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         flat(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::LocalContrast, "LocalContrast preview 0.25",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         flat(p, 2);
         p.p[3][1] = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::ImageSmooth, "ImageSmooth",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.25f;
         flat(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::ChannelSmooth, "ChannelSmooth",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::GaussSmooth, "GaussSmooth",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f;
         p.p[1][1] = 100.0f;
     }},
    {MP_Kernel::GaussAura, "GaussAura",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::VeilingGlare, "VeilingGlare",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f;
         p.p[1][0] = 0.5f;
         flat(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::MaskLocalContrast, "MaskLocalContrast",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.2f;
         p.p[4][0] = 0.5f;
         flat(p, 7);
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::GradientHDSharpen, "GradientHDSharpen", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::GradientSoften, "GradientSoften", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::BalanceChroma, "BalanceChroma",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.49f;
         flat(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::LocalContour, "LocalContour", [](MP_Params& p) { neighbourhoodDefaults(p, 0.75f); }},
    {MP_Kernel::ColorContrast, "ColorContrast", [](MP_Params& p) { neighbourhoodDefaults(p, 0.5f); }},
};

// A landscape: sky gradient, a hill line, a bright disc, and a fine texture with noise.
std::vector<std::uint16_t> photograph()
{
    std::vector<std::uint16_t> image(std::size_t(kWidth) * kHeight * 3);
    std::uint32_t seed = 31;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            seed = seed * 1664525u + 1013904223u;
            const float n = float(seed >> 20) / 4096.0f - 0.5f;
            const float fx = float(x) / kWidth, fy = float(y) / kHeight;
            float c[3] = {0.35f + 0.3f * fy, 0.5f + 0.2f * fy, 0.85f - 0.2f * fy};
            if (fy > 0.6f + 0.15f * std::sin(fx * 6.0f))
            {
                const float grass = 0.05f * std::sin(float(x) * 0.7f) * std::sin(float(y) * 0.9f);
                c[0] = 0.2f + 0.15f * fx + grass, c[1] = 0.35f + grass, c[2] = 0.12f;
            }
            if ((fx - 0.7f) * (fx - 0.7f) + (fy - 0.3f) * (fy - 0.3f) < 0.01f) c[0] = 0.98f, c[1] = 0.93f, c[2] = 0.7f;
            for (int k = 0; k < 3; ++k)
                image[(std::size_t(y) * kWidth + x) * 3 + k] =
                    std::uint16_t(std::clamp(c[k] + 0.03f * n, 0.0f, 1.0f) * 65535.0f);
        }
    return image;
}

// Work memory held by the engine's allocator: now and at its peak.
std::atomic<long long> g_held{0}, g_peak{0};
void* countingAlloc(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    if (block != nullptr)
    {
        const long long now = g_held += static_cast<long long>(malloc_usable_size(block));
        long long peak = g_peak.load();
        while (now > peak && !g_peak.compare_exchange_weak(peak, now))
        {
        }
    }
    return block;
}
void countingFree(void* block)
{
    if (block != nullptr) g_held -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

// Arguments: kernel index, band threads (0 = all).
void BM_DetailKernel(benchmark::State& state)
{
    const SDetailKernel& kernel = kKernels[state.range(0)];
    const int threads = bench::UseThreads(state.range(1));
    state.SetLabel(kernel.label);
    static const std::vector<std::uint16_t> source = photograph();
    std::vector<std::uint16_t> destination(source.size());
    MP_InitLookupTables();
    auto block = std::make_unique<MP_Params>();
    block->loopstep = 1;
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = 1.0f;
    block->unit_kernel_multiplier = 1.0f;
    block->kernel_exponent = MP_UI_GetKernelExponent();
    kernel.controls(*block);
    // As the kernel runner completes the block for a CPU run.
    block->cpu_loopstep_mulitplier = 17.5f * MP_getLoopstepFactor(kernel.name);
    MP_calcKernelGeometry(std::clamp(MP_getKernelSize(kernel.name, block.get()), 1, 500), block.get());

    MP_ClearBuffer();
    g_held = 0;
    g_peak = 0;
    MP_SetAllocHook(countingAlloc);
    MP_SetFreeHook(countingFree);
    for (auto _ : state)
    {
        auto params = std::make_unique<MP_Params>(*block);
        const int result = MP_calcPixelByName(kernel.name, kWidth, kHeight, source.data(), destination.data(), 6, 6,
                                              params.get(), -1, 0.0f, 1.0f);
        if (result != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(destination.data());
    }
    MP_ClearBuffer();
    MP_SetAllocHook(nullptr);
    MP_SetFreeHook(nullptr);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["threads"] = threads;
    state.counters["work_bytes_per_pixel"] = double(g_peak.load()) / (double(kWidth) * kHeight);
}

BENCHMARK(BM_DetailKernel)
    ->ArgNames({"kernel", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kKernels)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
} // namespace
