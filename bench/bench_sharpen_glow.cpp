// The sharpeners run by name on the 12-megapixel photograph, on 1 band thread and on all:
// KernelSharpen and KernelRGBSharpen at a default starting radius (16 px, 12 passes) and at
// the full 50 px (15 passes), LocalKernelSharpen at the radii 1, 3 and 5 (its cost grows
// with (2r + 1)^2 per pixel and channel) and 25 and 50 (offsets weighed in blocks, 25 to
// 49 blocks per pixel and channel), and GradientSharpen; the glow kernels Kirlian,
// SoftKirlian, FluidKirlian, Fire and Smoke (their streak cost depends on the picture's contrast),
// Kirlian, Fire and Smoke also at the preview scale 0.25; KernelSharpen and KernelRGBSharpen at
// their catalogue defaults, full size and at a quarter-size preview. Kirlian, Fire and Smoke
// also at their package defaults on the 3-megapixel picture the preview at scale 0.25 works
// on (the middle 2000 x 1500 of the photograph).

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/operators/glow/MP_Glow.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace
{
void kernelRows(MP_Params& p, float radius)
{
    p.p[0][0] = radius, p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 1.0f;
    p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.4f, p.p[7][1] = 100.0f;
}

// The catalogue's defaults of both kernel sharpeners (radii 15, 9, 6, 3, 2 and 1 px).
void kernelCatalogueRows(MP_Params& p)
{
    p.p[0][0] = 0.3f, p.p[1][0] = 0.3f, p.p[2][0] = 0.8f, p.p[3][0] = 0.7f;
    p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.4f, p.p[7][1] = 100.0f;
}

void localRows(MP_Params& p, int radius)
{
    p.p[0][0] = float(radius - 1) / 49.0f, p.p[1][0] = 0.8f, p.p[2][0] = 0.3f, p.p[3][0] = 0.3f;
    p.p[4][1] = 100.0f;
}

const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::KernelSharpen, "KernelSharpen default radius 16", [](MP_Params& p) { kernelRows(p, 0.3f); }},
    {MP_Kernel::KernelSharpen, "KernelSharpen full radius 50", [](MP_Params& p) { kernelRows(p, 1.0f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen default radius 16",
     [](MP_Params& p) { kernelRows(p, 0.3f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen full radius 50",
     [](MP_Params& p) { kernelRows(p, 1.0f); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 1", [](MP_Params& p) { localRows(p, 1); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 3", [](MP_Params& p) { localRows(p, 3); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 5", [](MP_Params& p) { localRows(p, 5); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 25", [](MP_Params& p) { localRows(p, 25); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 50", [](MP_Params& p) { localRows(p, 50); }},
    {MP_Kernel::GradientSharpen, "GradientSharpen",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.05f, p.p[3][0] = 0.3f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.3f, p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::Kirlian, "Kirlian",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.8f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.7f, p.p[6][0] = 0.3f, p.p[7][2] = 1.0f, p.p[7][3] = 0.6f, p.p[7][4] = 0.2f;
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::SoftKirlian, "SoftKirlian",
     [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::FluidKirlian, "FluidKirlian",
     [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Fire, "Fire",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f;
         p.p[5][0] = 0.4f, p.p[7][2] = 1.0f, p.p[7][3] = 0.45f, p.p[7][4] = 0.05f, p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::Smoke, "Smoke",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f, p.p[2][0] = 0.9f, p.p[3][0] = 0.55f, p.p[4][0] = 0.4f, p.p[5][0] = 0.6f;
         p.p[6][0] = 0.3f, p.p[7][2] = 0.85f, p.p[7][3] = 0.85f, p.p[7][4] = 0.9f, p.p[8][1] = 100.0f;
     }},
    // The streak kernels at the preview scale 0.25 (on the whole 12-megapixel frame, four
    // times the pixels of the preview of such a frame).
    {MP_Kernel::Kirlian, "Kirlian preview 0.25",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.8f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.7f, p.p[6][0] = 0.3f, p.p[7][2] = 1.0f, p.p[7][3] = 0.6f, p.p[7][4] = 0.2f;
         p.p[8][1] = 100.0f, p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::Fire, "Fire preview 0.25",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f;
         p.p[5][0] = 0.4f, p.p[7][2] = 1.0f, p.p[7][3] = 0.45f, p.p[7][4] = 0.05f, p.p[8][1] = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::Smoke, "Smoke preview 0.25",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f, p.p[2][0] = 0.9f, p.p[3][0] = 0.55f, p.p[4][0] = 0.4f, p.p[5][0] = 0.6f;
         p.p[6][0] = 0.3f, p.p[7][2] = 0.85f, p.p[7][3] = 0.85f, p.p[7][4] = 0.9f, p.p[8][1] = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    BENCH_PREVIEW_ROWS(MP_Kernel::KernelSharpen, "KernelSharpen catalogue defaults", kernelCatalogueRows(p)),
    BENCH_PREVIEW_ROWS(MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen catalogue defaults",
                       kernelCatalogueRows(p)),
};

// Arguments: kernel index, band threads (0 = all).
void BM_SharpenGlowKernel(benchmark::State& state)
{
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_SharpenGlowKernel)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });

// The declared defaults of a glow kernel's controls (those of its package), at the preview's
// scaling factor.
template <class Controls> void glowPreviewDefaults(MP_Params& p)
{
    for (const SKernelControl& c : Controls::all)
        if (c.role == EControlRole::Slider)
            p.p[c.row][c.column] = c.initial;
        else if (c.role == EControlRole::Colour)
            p.p[c.row][2] = c.low, p.p[c.row][3] = c.high, p.p[c.row][4] = c.initial;
    p.p[Controls::layer.row][1] = 100.0f;
    p.previewscalingfactor = 0.25f;
}

const bench::SKernelSetting kGlowPreviews[] = {
    {MP_Kernel::Kirlian, "Kirlian package defaults, 3 MP preview", glowPreviewDefaults<MP_Controls::Kirlian>},
    {MP_Kernel::Fire, "Fire package defaults, 3 MP preview", glowPreviewDefaults<MP_Controls::Fire>},
    {MP_Kernel::Smoke, "Smoke package defaults, 3 MP preview", glowPreviewDefaults<MP_Controls::Smoke>},
};

// Arguments: kernel index, band threads (0 = all). The picture of the preview, cut from the
// middle of the 12-megapixel photograph, into a separate destination.
void BM_GlowPreview(benchmark::State& state)
{
    constexpr int w = bench::kWidth / 2, h = bench::kHeight / 2;
    const bench::SKernelSetting& kernel = kGlowPreviews[state.range(0)];
    const int n = bench::UseThreads(state.range(1));
    state.SetLabel(kernel.label);
    static const std::vector<std::uint16_t> source = []
    {
        const std::vector<std::uint16_t> photo = bench::Photograph();
        std::vector<std::uint16_t> cut(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            std::copy_n(&photo[(std::size_t(y + h / 2) * bench::kWidth + w / 2) * 3], std::size_t(w) * 3,
                        &cut[std::size_t(y) * w * 3]);
        return cut;
    }();
    std::vector<std::uint16_t> destination(source.size());
    MP_InitLookupTables();
    const auto block = bench::CompletedBlock(kernel.name, kernel.controls);
    MP_ClearBuffer();
    const double cpuBefore = bench::ProcessCpuSeconds();
    for (auto _ : state)
    {
        auto params = std::make_unique<MP_Params>(*block);
        if (MP_calcPixelByName(kernel.name, w, h, source.data(), destination.data(), 6, 6, params.get(), -1,
                               0.0f, 1.0f) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(destination.data());
    }
    state.counters["process_cpu_s"] = (bench::ProcessCpuSeconds() - cpuBefore) /
                                      double(std::max<benchmark::IterationCount>(1, state.iterations()));
    MP_ClearBuffer();
    state.SetItemsProcessed(state.iterations() * w * h);
    state.counters["threads"] = n;
}

BENCHMARK(BM_GlowPreview)
    ->Apply([](benchmark::internal::Benchmark* b)
            { bench::KernelTableArguments(b, std::size(kGlowPreviews)); });
} // namespace
