// The selection masks (a detail, a per-pixel and a geometric one, each with its selection
// state), the three grain kernels, the vignette and the combined import pre-pass on a
// 12-megapixel photograph, on 1 band thread and on all, with the peak of their work memory
// (the selection state included) in bytes per pixel.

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
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, p.p[2][0] = 0.5f; }},
    {MP_Kernel::MaskLuminance, "MaskLuminance (per pixel)",
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, p.p[2][0] = 0.5f; }},
    {MP_Kernel::MaskVignette, "MaskVignette (geometric)",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[3][0] = p.p[3][1] = 0.5f;
     }},
    {MP_Kernel::AddGrain, "AddGrain",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.15f;
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::FractalGrain, "FractalGrain",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.125f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5125f;
         FlatCurve(p, 3);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::AnalogGrain, "AnalogGrain",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.0f, p.p[1][0] = 0.125f, p.p[2][0] = 0.251f, p.p[3][0] = 0.5f;
         FlatCurve(p, 4);
         p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::Vignette, "Vignette",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f, p.p[2][0] = 1.0f;
         p.p[3][0] = p.p[3][1] = 0.5f;
         p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
         p.p[5][1] = 100.0f;
     }},
    {MP_Kernel::CombinedPrePass, "CombinedPrePass",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f, p.p[1][0] = 1.0f;
         p.p[2][0] = 1.05f, p.p[2][1] = 1.0f, p.p[2][2] = 0.95f;
         for (int k = 0; k < 9; ++k)
             p.p[3][k] = p.p[4][k] = (k % 4 == 0) ? 1.0f : 0.0f;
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
} // namespace
