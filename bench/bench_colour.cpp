// The colour kernels on a 12-megapixel photograph-like image, on 1 band thread and on all: the
// per-pixel table kernels (HSL, hue shift, colour balance), the soft contrast and soft detail,
// the chromatic zoom, the colour-space conversion on the processor, the look composites and the
// grading after a reference picture, at settings that make each do work.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
using bench::FlatCurve;

void rows(MP_Params& p, std::initializer_list<float> values)
{
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
}

void layer(MP_Params& p, int row)
{
    p.p[row][1] = 100.0f;
}

const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::HSL, "HSL",
     [](MP_Params& p)
     {
         rows(p, {0.55f, 0.6f, 0.45f});
         FlatCurve(p, 3);
         layer(p, 4);
     }},
    {MP_Kernel::HueShift, "HueShift",
     [](MP_Params& p)
     {
         rows(p, {0.6f, 0.4f, 0.55f, 0.45f, 0.6f, 0.5f});
         layer(p, 6);
     }},
    {MP_Kernel::SoftContrast, "SoftContrast",
     [](MP_Params& p)
     {
         rows(p, {0.75f, 0.375f});
         FlatCurve(p, 2);
         layer(p, 3);
     }},
    {MP_Kernel::SoftDetail, "SoftDetail",
     [](MP_Params& p)
     {
         rows(p, {0.4f, 0.75f});
         FlatCurve(p, 2);
         layer(p, 3);
     }},
    {MP_Kernel::ColorBalance, "ColorBalance",
     [](MP_Params& p)
     {
         rows(p, {0.4f, 0.5f, 0.6f});
         layer(p, 3);
     }},
    {MP_Kernel::ChromaticZoom, "ChromaticZoom",
     [](MP_Params& p)
     {
         rows(p, {0.6f, 0.4f, 0.7f});
         p.p[4][0] = p.p[4][1] = 0.5f;
         layer(p, 5);
     }},
    {MP_Kernel::ColorSpaceConversion, "ColorSpaceConversion",
     [](MP_Params& p)
     {
         for (int i = 0; i < 9; ++i)
             p.p[3][i] = p.p[4][i] = i % 4 == 0 ? 0.9f : 0.05f;
     }},
    {MP_Kernel::ReduceFog, "ReduceFog",
     [](MP_Params& p)
     {
         rows(p, {0.5f});
         layer(p, 1);
     }},
    {MP_Kernel::FlattenLuminance, "FlattenLuminance",
     [](MP_Params& p)
     {
         rows(p, {0.75f, 0.2f, 0.5f});
         p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
         layer(p, 4);
     }},
    {MP_Kernel::ColorHarmonic, "ColorHarmonic",
     [](MP_Params& p)
     {
         rows(p, {0.5f, 0.8f, 0.55f, 0.6f, 0.55f, 0.5f, 0.5f});
         layer(p, 7);
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_ColourKernel(benchmark::State& state)
{
    // The colour harmonic's reference pictures.
    if (MP_UI_GetTextureData(MP_COLOR_HARMONIC_FIRST_SLOT) == nullptr)
        MP_installGeneratedTextures(MP_COLOR_HARMONIC_FIRST_SLOT, MP_COLOR_HARMONIC_LAST_SLOT);
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_ColourKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
