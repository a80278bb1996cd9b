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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using bench::FlatCurve;

// The gradient composites' catalogue defaults.
void gradientDefaults(MP_Params& p)
{
    // Shared by GradientHDSharpen and GradientSoften, so both run with the same settings. Rows 0
    // to 3 each get one first-column value, FlatCurve fills row 4, and row 5 gets 100 in its
    // second column.
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    p.p[3][0] = 0.223f;
    FlatCurve(p, 4);
    p.p[5][1] = 100.0f;
}

// LocalContour and ColorContrast at a 50-pixel radius.
void neighbourhoodDefaults(MP_Params& p, float strength)
{
    // The two callers differ only in row 1's strength: LocalContour passes 0.75 and ColorContrast
    // 0.5. Row 0, the FlatCurve row 2 and row 3 are the same for both.
    p.p[0][0] = 0.1f;
    p.p[1][0] = strength;
    FlatCurve(p, 2);
    p.p[3][1] = 100.0f;
}

// Each entry pairs a kernel id, a label and a lambda that writes the kernel's settings into
// MP_Params. The entry's position is the first benchmark argument, so inserting or reordering
// entries changes which index selects which kernel.
const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::bwpoint, "bwpoint",
     [](MP_Params& p)
     {
         // Unlike the other entries, bwpoint sets the named fields lummin and lummax rather than
         // rows of p.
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
         // For c = 0, 1 and 2, 2 * c + 1 gives rows 1, 3 and 5, which get 1.0. Rows 0, 2 and 4 are
         // left untouched here.
         for (int c = 0; c < 3; ++c)
             p.p[2 * c + 1][0] = 1.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::SyntheticExposePicture, "SyntheticExposePicture", [](MP_Params& p) { p.p[0][0] = 0.7f; }},
    {MP_Kernel::ReExposePicture, "ReExposePicture",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.3f;
     }},
    {MP_Kernel::LocalWhitebalance, "LocalWhitebalance",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.02f;
         p.p[1][0] = 0.5f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::ChromaticAberration, "ChromaticAberration",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.4f;
         p.p[1][0] = 0.25f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::Sharpen, "Sharpen",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         FlatCurve(p, 1);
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
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::LocalContrast, "LocalContrast preview 0.25",
     [](MP_Params& p)
     {
         // Same kernel id and the same rows as the entry above, plus previewscalingfactor 0.25.
         // The two results therefore differ only by the preview scale, and the label is the only
         // thing that tells the two entries apart.
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::ImageSmooth, "ImageSmooth",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.25f;
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::ChannelSmooth, "ChannelSmooth",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         // The chained assignment gives rows 1, 2 and 3 the same 0.5.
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
         FlatCurve(p, 2);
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
         FlatCurve(p, 7);
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::GradientHDSharpen, "GradientHDSharpen", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::GradientSoften, "GradientSoften", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::BalanceChroma, "BalanceChroma",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.49f;
         FlatCurve(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::LocalContour, "LocalContour", [](MP_Params& p) { neighbourhoodDefaults(p, 0.75f); }},
    {MP_Kernel::ColorContrast, "ColorContrast", [](MP_Params& p) { neighbourhoodDefaults(p, 0.5f); }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_DetailKernel(benchmark::State& state)
{
    // range(0) indexes kKernels without a bounds check, so it must stay below std::size(kKernels).
    // range(1) is passed on as the band-thread count, where 0 means all threads.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The table length is passed here, so the argument list follows kKernels' size when entries are
// added or removed.
BENCHMARK(BM_DetailKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
