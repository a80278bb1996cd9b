// The blur, enhancement, relief-light, lens and tilt kernels on the 12-megapixel photograph, on 1
// band thread and on all: the directional blur at its full length (500 samples), the
// radial blur, Enhance and Focus at radius 100 and 250, TiltShift at 250, BokehBlur at
// size 1 and the light tuner.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using bench::FlatCurve;

// Enhance and Focus each appear twice. Each pair differs only in row 0 (0.2 against 0.5), which
// the labels tie to radius 100 and radius 250.
const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::DirBlur, "DirBlur full length",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f;
         // The comma expression fills four columns of row 1 in one statement. The trailing note
         // ties this to a 4000-pixel length, the image width, taken in 500 samples: 4000 / 500 =
         // one sample every 8 pixels.
         p.p[1][0] = 0.0f, p.p[1][1] = 0.5f, p.p[1][2] = 1.0f, p.p[1][3] = 0.5f; // 4000 px: 500 samples
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::RadialBlur, "RadialBlur",
     [](MP_Params& p)
     {
         p.p[0][0] = 1.0f;
         p.p[1][0] = 0.3f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance radius 100",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         FlatCurve(p, 3);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance radius 250",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         FlatCurve(p, 3);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus radius 100",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.3f;
         // The chained assignment gives columns 0 and 1 of row 2 the same 0.5.
         p.p[2][0] = p.p[2][1] = 0.5f;
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus radius 250",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = p.p[2][1] = 0.5f;
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::TiltShift, "TiltShift radius 250",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.55f;
         // Row 3 is filled across four columns, in the same way as DirBlur's row 1, but with 0.6
         // in columns 1 and 3.
         p.p[3][0] = 0.0f, p.p[3][1] = 0.6f, p.p[3][2] = 1.0f, p.p[3][3] = 0.6f;
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::BokehBlur, "BokehBlur size 1",
     [](MP_Params& p)
     {
         // BokehBlur leaves rows 0 and 2 unset here, while every other entry starts at row 0.
         p.p[1][0] = 1.0f;
         p.p[3][0] = 0.5f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 0.5f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::LightTuner, "LightTuner radius 10",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = p.p[2][1] = 0.3f;
         p.p[3][1] = 100.0f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_EffectKernel(benchmark::State& state)
{
    // The bokeh texture slots are installed on every call, whichever kernel index is chosen, so
    // they are in place before RunKernelBenchmark runs the kernel.
    MP_installGeneratedTextures(MP_BOKEH_BLUR_FIRST_SLOT, MP_BOKEH_BLUR_LAST_SLOT);
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The table length is passed, so the argument list follows kKernels' size.
BENCHMARK(BM_EffectKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
