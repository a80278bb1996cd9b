// The selection masks (a detail, a per-pixel and a geometric one, each with its selection
// state), the three grain kernels, the vignette and the combined import pre-pass on a
// 12-megapixel photograph, on 1 band thread and on all, with the peak of their work memory
// (the selection state included) in bytes per pixel; the grain kernels also on the least
// picture of a batch.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using bench::FlatCurve;

const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::MaskDetail, "MaskDetail (detail)",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskDetail::strength] = 0.5f,
         MP_controlsOf(p)[MP_Controls::MaskDetail::blur] = 0.1f,
         MP_controlsOf(p)[MP_Controls::MaskDetail::add] = 0.5f;
     }},
    {MP_Kernel::MaskLuminance, "MaskLuminance (per pixel)",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskLuminance::strength] = 0.5f,
         MP_controlsOf(p)[MP_Controls::MaskLuminance::blur] = 0.1f,
         MP_controlsOf(p)[MP_Controls::MaskLuminance::add] = 0.5f;
     }},
    {MP_Kernel::MaskVignette, "MaskVignette (geometric)",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskVignette::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::MaskVignette::centre] =
             MP_controlsOf(p).at(MP_Controls::MaskVignette::centre, 1) = 0.5f;
     }},
    {MP_Kernel::AddGrain, "AddGrain",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddGrain::grain] = 0.15f;
         FlatCurve(p, MP_Controls::AddGrain::masking.row);
         MP_controlsOf(p).at(MP_Controls::AddGrain::layer, 1) = 100.0f;
     }},
    {MP_Kernel::FractalGrain, "FractalGrain",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::FractalGrain::iso] = 0.125f,
         MP_controlsOf(p)[MP_Controls::FractalGrain::random] = 0.5f,
         MP_controlsOf(p)[MP_Controls::FractalGrain::iterations] = 0.5125f;
         FlatCurve(p, MP_Controls::FractalGrain::masking.row);
         MP_controlsOf(p).at(MP_Controls::FractalGrain::layer, 1) = 100.0f;
     }},
    {MP_Kernel::AnalogGrain, "AnalogGrain",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AnalogGrain::type] = 0.0f,
         MP_controlsOf(p)[MP_Controls::AnalogGrain::iso] = 0.125f,
         MP_controlsOf(p)[MP_Controls::AnalogGrain::size] = 0.251f,
         MP_controlsOf(p)[MP_Controls::AnalogGrain::random] = 0.5f;
         FlatCurve(p, MP_Controls::AnalogGrain::masking.row);
         MP_controlsOf(p)[MP_Controls::AnalogGrain::colour] =
             MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 1) =
                 MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 2) = 1.0f;
         MP_controlsOf(p).at(MP_Controls::AnalogGrain::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Vignette, "Vignette",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Vignette::intensity] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Vignette::aspect] = 1.0f;
         MP_controlsOf(p)[MP_Controls::Vignette::centre] =
             MP_controlsOf(p).at(MP_Controls::Vignette::centre, 1) = 0.5f;
         MP_controlsOf(p)[MP_Controls::Vignette::tint] = MP_controlsOf(p).at(MP_Controls::Vignette::tint, 1) =
             MP_controlsOf(p).at(MP_Controls::Vignette::tint, 2) = 1.0f;
         MP_controlsOf(p).at(MP_Controls::Vignette::layer, 1) = 100.0f;
     }},
    {MP_Kernel::CombinedPrePass, "CombinedPrePass",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::smoothing] = 0.5f,
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::shadows] = 1.0f;
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::white] = 1.05f,
         MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 1) = 1.0f,
         MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 2) = 0.95f;
         for (int k = 0; k < 9; ++k)
             MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toXyz, k) =
                 MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toRgb, k) = (k % 4 == 0) ? 1.0f : 0.0f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_MaskGrainKernel(benchmark::State& state)
{
    MP_installGeneratedTextures(900, 917); // the grain stamps of AnalogGrain
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
    for (int slot = 900; slot <= 917; ++slot)
        MP_UI_FreeTexture(slot);
}

BENCHMARK(BM_MaskGrainKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });

// The grain kernels on the least picture a batch processes: one under 500 pixels on a side is
// enlarged on import to a shorter side of 500, so a 4:3 picture becomes 667 x 500. Arguments:
// kernel index (the grain rows of the table), band threads (0 = all).
void BM_GrainLeastBatchPicture(benchmark::State& state)
{
    constexpr int kLeastWidth = 667, kLeastHeight = 500;
    static const std::vector<std::uint16_t> source = bench::MiddleOfPhotograph(kLeastWidth, kLeastHeight);
    MP_installGeneratedTextures(900, 917);
    const bench::SKernelSetting& kernel = kKernels[state.range(0)];
    bench::RunNamedKernelBenchmarkOn(state, kernel.name, kernel.label, kernel.controls, state.range(1), source,
                                     kLeastWidth, kLeastHeight);
    for (int slot = 900; slot <= 917; ++slot)
        MP_UI_FreeTexture(slot);
}

BENCHMARK(BM_GrainLeastBatchPicture)
    ->ArgNames({"kernel", "threads"})
    ->ArgsProduct({{3, 4, 5}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();
} // namespace
