// The nature kernels on the 12-megapixel photograph at preview factor 1 and 0.25, on 1 band
// thread and on all: daytime and season, the flash with its streaks and aura, stars, moon, the
// lens flares, rain and snow (about 400,000 flakes at full size), rainbow, polar light,
// reflection and fog. The flash prints its timing lines on every run.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
using bench::FlatCurve;

// The rows of a kernel at full size, and the same at a quarter-size preview.
#define NATURE_ROWS(kernel, label, body)                                                                       \
    {kernel, label " preview 1", [](MP_Params& p) { body; }},                                                  \
        {kernel, label " preview 0.25", [](MP_Params& p)                                                       \
         {                                                                                                     \
             body;                                                                                             \
             p.previewscalingfactor = 0.25f;                                                                   \
         }}

// Each NATURE_ROWS use expands to two rows in a fixed order: full size first, then preview 0.25.
// The 13 kernels therefore give 26 rows, where row 2k is kernel k at full size and row 2k+1 is its
// preview. Row 5, for example, is the flash at 0.25. In the preview row the body runs before the
// scaling factor is written, so a body cannot change the factor. Every body ends by writing 100
// into column 1 of the last parameter row it sets.
const bench::SKernelSetting kNatureKernels[] = {
    NATURE_ROWS(MP_Kernel::Daytime, "Daytime evening", (p.p[0][0] = 0.8f, FlatCurve(p, 1), p.p[2][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Yeartime, "Yeartime autumn", (p.p[0][0] = 0.75f, p.p[1][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Flash, "Flash branching 0.8 aura 0.3",
                (p.p[0][0] = 0.3f, p.p[1][0] = 1.0f, p.p[2][0] = 0.8f, p.p[3][0] = 0.3f, p.p[4][0] = 0.5f,
                 p.p[6][0] = 0.4f, p.p[6][1] = 0.0f, p.p[6][2] = 0.6f, p.p[6][3] = 1.0f, p.p[7][2] = 0.8f,
                 p.p[7][3] = 0.8f, p.p[7][4] = 1.0f, p.p[8][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Stars, "Stars density 1 size 0.2",
                (p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f, p.p[3][1] = 0.6f, p.p[4][2] = 0.4f,
                 p.p[4][3] = 0.55f, p.p[4][4] = 0.8f, p.p[5][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Moon, "Moon size 0.4 glow 0.3",
                (p.p[0][0] = 0.4f, p.p[1][0] = 0.4f, p.p[2][0] = 1.0f, p.p[3][0] = 0.3f, p.p[4][0] = 0.3f,
                 p.p[5][0] = 0.5f, p.p[5][1] = 0.4f, p.p[6][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::LensFlare, "LensFlare size 0.4",
                (p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.5f,
                 p.p[5][0] = 0.3f, p.p[5][1] = 0.3f, p.p[6][2] = 1.0f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f,
                 p.p[7][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::LensGlow, "LensGlow shape 0.7",
                (p.p[0][0] = 0.6f, p.p[1][0] = 0.2f, p.p[2][0] = 0.7f, p.p[3][0] = 0.3f, p.p[4][0] = 0.5f,
                 p.p[5][0] = 0.5f, p.p[5][1] = 0.5f, p.p[6][2] = 1.0f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f,
                 p.p[7][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Rain, "Rain density 0.6",
                (p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[4][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Snow, "Snow density 1",
                (p.p[0][0] = 1.0f, p.p[1][0] = 0.7f, p.p[2][0] = 1.0f, p.p[3][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Regenbogen, "Regenbogen",
                (p.p[0][0] = 1.0f, p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[3][0] = 0.1f, p.p[4][0] = 0.1f,
                 p.p[5][0] = 0.5f, p.p[5][1] = 0.5f, p.p[6][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::PolarLight, "PolarLight across",
                (p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[4][0] = 0.05f, p.p[4][1] = 0.5f,
                 p.p[4][2] = 0.95f, p.p[4][3] = 0.4f, p.p[5][2] = 0.2f, p.p[5][3] = 1.0f, p.p[5][4] = 0.5f,
                 p.p[6][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::Reflection, "Reflection with waves",
                (p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][1] = 0.55f, p.p[4][1] = 100.0f)),
    NATURE_ROWS(MP_Kernel::TiltFog, "TiltFog",
                (p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.9f, p.p[3][0] = 0.3f, p.p[4][0] = 0.0f,
                 p.p[4][1] = 0.6f, p.p[4][2] = 1.0f, p.p[4][3] = 0.7f, p.p[5][2] = 0.9f, p.p[5][3] = 0.9f,
                 p.p[5][4] = 0.95f, p.p[6][1] = 100.0f)),
};
#undef NATURE_ROWS

// Arguments: kernel row, band threads (0 = all).
void BM_NatureKernel(benchmark::State& state)
{
    // All three texture sets are installed on every run, before the kernel runs and whichever row
    // is chosen, so each nature row finds its textures in place. Nothing in this function frees
    // them afterwards.
    MP_installGeneratedTextures(1, 1);     // the moon
    MP_installGeneratedTextures(32, 32);   // the snow-flake atlas
    MP_installGeneratedTextures(520, 527); // the fogs
    // state.range(0) indexes the table directly and must stay below its 26 rows. range(1) is
    // passed on unchanged as the band-thread count.
    bench::RunKernelBenchmark(state, kNatureKernels[state.range(0)], state.range(1));
}

// The row count passed on is taken from the table itself with std::size, so it follows any
// NATURE_ROWS entry that is added or removed.
BENCHMARK(BM_NatureKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kNatureKernels)); });
} // namespace
