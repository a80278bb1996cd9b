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
template <class C> void kernelRows(MP_Params& p, float radius)
{
    MP_controlsOf(p)[C::radius] = radius, MP_controlsOf(p)[C::shape] = 0.3f,
    MP_controlsOf(p)[C::strength] = 0.6f, MP_controlsOf(p)[C::radiusFactor] = 1.0f;
    MP_controlsOf(p)[C::share] = 0.5f, MP_controlsOf(p)[C::protection] = 0.5f,
    MP_controlsOf(p)[C::detailCurve] = 0.4f, MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

// The catalogue's defaults of both kernel sharpeners (radii 15, 9, 6, 3, 2 and 1 px).
template <class C> void kernelCatalogueRows(MP_Params& p)
{
    MP_controlsOf(p)[C::radius] = 0.3f, MP_controlsOf(p)[C::shape] = 0.3f,
    MP_controlsOf(p)[C::strength] = 0.8f, MP_controlsOf(p)[C::radiusFactor] = 0.7f;
    MP_controlsOf(p)[C::share] = 0.5f, MP_controlsOf(p)[C::protection] = 0.5f,
    MP_controlsOf(p)[C::detailCurve] = 0.4f, MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

void localRows(MP_Params& p, int radius)
{
    MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = float(radius - 1) / 49.0f,
    MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = 0.8f,
    MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::protection] = 0.3f,
    MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::detailCurve] = 0.3f;
    MP_controlsOf(p).at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
}

// The streak kernels' benchmark setting, at full size and at the preview scale.
void kirlianRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Kirlian::smoothing] = 0.2f,
    MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 0.5f,
    MP_controlsOf(p)[MP_Controls::Kirlian::intensity] = 0.6f,
    MP_controlsOf(p)[MP_Controls::Kirlian::base] = 0.8f,
    MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.2f;
    MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.7f,
    MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.3f,
    MP_controlsOf(p)[MP_Controls::Kirlian::target] = 1.0f,
    MP_controlsOf(p).at(MP_Controls::Kirlian::target, 1) = 0.6f,
    MP_controlsOf(p).at(MP_Controls::Kirlian::target, 2) = 0.2f;
    MP_controlsOf(p).at(MP_Controls::Kirlian::layer, 1) = 100.0f;
}

void fireRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Fire::smoothing] = 0.2f,
    MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.6f,
    MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.7f, MP_controlsOf(p)[MP_Controls::Fire::glow] = 0.5f,
    MP_controlsOf(p)[MP_Controls::Fire::drift] = 0.6f;
    MP_controlsOf(p)[MP_Controls::Fire::bending] = 0.4f, MP_controlsOf(p)[MP_Controls::Fire::flame] = 1.0f,
    MP_controlsOf(p).at(MP_Controls::Fire::flame, 1) = 0.45f,
    MP_controlsOf(p).at(MP_Controls::Fire::flame, 2) = 0.05f,
    MP_controlsOf(p).at(MP_Controls::Fire::layer, 1) = 100.0f;
}

void smokeRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Smoke::smoothing] = 0.1f,
    MP_controlsOf(p)[MP_Controls::Smoke::density] = 0.9f, MP_controlsOf(p)[MP_Controls::Smoke::drift] = 0.55f,
    MP_controlsOf(p)[MP_Controls::Smoke::gradient] = 0.4f,
    MP_controlsOf(p)[MP_Controls::Smoke::turbulence] = 0.6f;
    MP_controlsOf(p)[MP_Controls::Smoke::variation] = 0.3f,
    MP_controlsOf(p)[MP_Controls::Smoke::colour] = 0.85f,
    MP_controlsOf(p).at(MP_Controls::Smoke::colour, 1) = 0.85f,
    MP_controlsOf(p).at(MP_Controls::Smoke::colour, 2) = 0.9f,
    MP_controlsOf(p).at(MP_Controls::Smoke::layer, 1) = 100.0f;
}

const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::KernelSharpen, "KernelSharpen default radius 16",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelSharpen>(p, 0.3f); }},
    {MP_Kernel::KernelSharpen, "KernelSharpen full radius 50",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelSharpen>(p, 1.0f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen default radius 16",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelRGBSharpen>(p, 0.3f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen full radius 50",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelRGBSharpen>(p, 1.0f); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 1", [](MP_Params& p) { localRows(p, 1); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 3", [](MP_Params& p) { localRows(p, 3); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 5", [](MP_Params& p) { localRows(p, 5); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 25", [](MP_Params& p) { localRows(p, 25); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r = 50", [](MP_Params& p) { localRows(p, 50); }},
    {MP_Kernel::GradientSharpen, "GradientSharpen",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 0.3f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::blur] = 0.05f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::protection] = 0.3f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::detailDependence] = 0.2f;
         MP_controlsOf(p)[MP_Controls::GradientSharpen::hueKeeping] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::GradientSharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Kirlian, "Kirlian", kirlianRows},
    {MP_Kernel::SoftKirlian, "SoftKirlian",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SoftKirlian::smoothing] = 0.2f,
         MP_controlsOf(p)[MP_Controls::SoftKirlian::pathLength] = 0.3f,
         MP_controlsOf(p)[MP_Controls::SoftKirlian::flow] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::SoftKirlian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::FluidKirlian, "FluidKirlian",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::FluidKirlian::smoothing] = 0.2f,
         MP_controlsOf(p)[MP_Controls::FluidKirlian::pathLength] = 0.3f,
         MP_controlsOf(p)[MP_Controls::FluidKirlian::flow] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::FluidKirlian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Fire, "Fire", fireRows},
    {MP_Kernel::Smoke, "Smoke", smokeRows},
    // The streak kernels at the preview scale 0.25 (on the whole 12-megapixel frame, four
    // times the pixels of the preview of such a frame).
    {MP_Kernel::Kirlian, "Kirlian preview 0.25",
     [](MP_Params& p)
     {
         kirlianRows(p);
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::Fire, "Fire preview 0.25",
     [](MP_Params& p)
     {
         fireRows(p);
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::Smoke, "Smoke preview 0.25",
     [](MP_Params& p)
     {
         smokeRows(p);
         p.previewscalingfactor = 0.25f;
     }},
    BENCH_PREVIEW_ROWS(MP_Kernel::KernelSharpen, "KernelSharpen catalogue defaults",
                       kernelCatalogueRows<MP_Controls::KernelSharpen>(p)),
    BENCH_PREVIEW_ROWS(MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen catalogue defaults",
                       kernelCatalogueRows<MP_Controls::KernelRGBSharpen>(p)),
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
    MP_glowPackageDefaults(Controls::all, p);
    p.previewscalingfactor = 0.25f;
}

const bench::SKernelSetting kGlowPreviews[] = {
    {MP_Kernel::Kirlian, "Kirlian package defaults, 3 MP preview", glowPreviewDefaults<MP_Controls::Kirlian>},
    {MP_Kernel::Fire, "Fire package defaults, 3 MP preview", glowPreviewDefaults<MP_Controls::Fire>},
    // Bright flames that fade fast, whose streaks the cascade merges later.
    {MP_Kernel::Fire, "Fire bright, fading fast, 3 MP preview",
     [](MP_Params& p)
     {
         glowPreviewDefaults<MP_Controls::Fire>(p);
         MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.1f;
         MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
     }},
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
