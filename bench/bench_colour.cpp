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

// Prepares control values for ten colour kernels and times each one through the shared kernel
// benchmark. Every kKernels entry pairs a kernel with a lambda that fills an MP_Params, mostly
// through rows for the first column and layer for the opacity. The first benchmark argument picks
// the entry, and bench::RunKernelBenchmark receives it with the thread argument. The reference
// pictures are put in place before that call, so they exist by the time the harmonic runs.
void rows(MP_Params& p, std::initializer_list<float> values)
{
    // The position in the list is the row: {0.75f, 0.375f} writes p[0][0] and p[1][0] and leaves
    // the other columns alone. The values must therefore follow the order of the kernel's control
    // rows, and there must not be more of them than rows.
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
         FlatCurve(p, MP_Controls::HSL::masking.row);
         layer(p, MP_Controls::HSL::layer.row);
     }},
    {MP_Kernel::HueShift, "HueShift",
     [](MP_Params& p)
     {
         rows(p, {0.6f, 0.4f, 0.55f, 0.45f, 0.6f, 0.5f});
         layer(p, MP_Controls::HueShift::layer.row);
     }},
    {MP_Kernel::SoftContrast, "SoftContrast",
     [](MP_Params& p)
     {
         rows(p, {0.75f, 0.375f});
         FlatCurve(p, MP_Controls::SoftContrast::masking.row);
         layer(p, MP_Controls::SoftContrast::layer.row);
     }},
    {MP_Kernel::SoftDetail, "SoftDetail",
     [](MP_Params& p)
     {
         rows(p, {0.4f, 0.75f});
         FlatCurve(p, MP_Controls::SoftDetail::masking.row);
         layer(p, MP_Controls::SoftDetail::layer.row);
     }},
    {MP_Kernel::ColorBalance, "ColorBalance",
     [](MP_Params& p)
     {
         rows(p, {0.4f, 0.5f, 0.6f});
         layer(p, MP_Controls::ColorBalance::layer.row);
     }},
    {MP_Kernel::ChromaticZoom, "ChromaticZoom",
     [](MP_Params& p)
     {
         rows(p, {0.6f, 0.4f, 0.7f});
         // The helper rows reaches column 0 only, so the second value of the centre is set through
         // at(..., 1).
         MP_controlsOf(p)[MP_Controls::ChromaticZoom::centre] =
             MP_controlsOf(p).at(MP_Controls::ChromaticZoom::centre, 1) = 0.5f;
         layer(p, MP_Controls::ChromaticZoom::layer.row);
     }},
    {MP_Kernel::ColorSpaceConversion, "ColorSpaceConversion",
     [](MP_Params& p)
     {
         // Indices 0, 4 and 8 are the diagonal of a 3 x 3 matrix, so each group of three sums to
         // 0.9 + 0.05 + 0.05 = 1. Both matrices differ from the identity.
         for (int i = 0; i < 9; ++i)
             MP_controlsOf(p).at(MP_Controls::ColorSpaceConversion::matrixA, i) =
                 MP_controlsOf(p).at(MP_Controls::ColorSpaceConversion::matrixB, i) =
                     i % 4 == 0 ? 0.9f : 0.05f;
     }},
    {MP_Kernel::ReduceFog, "ReduceFog",
     [](MP_Params& p)
     {
         rows(p, {0.5f});
         layer(p, MP_Controls::ReduceFog::layer.row);
     }},
    {MP_Kernel::FlattenLuminance, "FlattenLuminance",
     [](MP_Params& p)
     {
         rows(p, {0.75f, 0.2f, 0.5f});
         MP_controlsOf(p)[MP_Controls::FlattenLuminance::base] =
             MP_controlsOf(p).at(MP_Controls::FlattenLuminance::base, 1) =
                 MP_controlsOf(p).at(MP_Controls::FlattenLuminance::base, 2) = 0.15f;
         layer(p, MP_Controls::FlattenLuminance::layer.row);
     }},
    {MP_Kernel::ColorHarmonic, "ColorHarmonic",
     [](MP_Params& p)
     {
         rows(p, {0.5f, 0.8f, 0.55f, 0.6f, 0.55f, 0.5f, 0.5f});
         layer(p, MP_Controls::ColorHarmonic::layer.row);
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_ColourKernel(benchmark::State& state)
{
    // The colour harmonic's reference pictures.
    if (MP_UI_GetTextureData(MP_COLOR_HARMONIC_FIRST_SLOT) == nullptr)
        MP_installGeneratedTextures(MP_COLOR_HARMONIC_FIRST_SLOT, MP_COLOR_HARMONIC_LAST_SLOT);
    // The index is not checked here, so the registered arguments must stay below the table size
    // given at the registration.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_ColourKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
