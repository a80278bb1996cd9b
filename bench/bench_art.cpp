// The art looks on the 12-megapixel photograph at preview factor 1 and 0.25, on 1 band thread and
// on all: retro palette and underwater, pointillism, cubes, ornament, the two mosaics (FotoMosaik's
// tile matching, up to 2,000 tiles per cell bounded only by its early exit, is the heaviest path),
// spheres and bubble pictures, posters, motifs, halftone and frame.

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
#define ART_ROWS(kernel, label, body)                                                                          \
    {kernel, label " preview 1", [](MP_Params& p) { body; }},                                                  \
        {kernel, label " preview 0.25", [](MP_Params& p)                                                       \
         {                                                                                                     \
             body;                                                                                             \
             p.previewscalingfactor = 0.25f;                                                                   \
         }}

// Each ART_ROWS entry expands to two rows, so the 17 kernels give 34: the body runs first and the
// quarter-size row then overrides previewscalingfactor with 0.25f. The body is wrapped in
// parentheses so that the macro sees its commas as one comma expression, not extra arguments. A
// row's position here is its benchmark argument, so inserting or reordering entries changes which
// index names which kernel.
const bench::SKernelSetting kArtKernels[] = {
    ART_ROWS(MP_Kernel::UnderWater, "UnderWater", (p.p[0][0] = 0.3f, p.p[1][1] = 100.0f)),
    ART_ROWS(MP_Kernel::C64, "C64 blocks 4", (p.p[0][0] = 0.3f, p.p[1][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Pointilize, "Pointilize 25 steps", (p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Cubify, "Cubify size 4",
             (p.p[0][0] = 0.4f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, FlatCurve(p, 3), p.p[4][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Ornament, "Ornament 20 rings",
             (p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, p.p[2][0] = 0.6f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f,
              p.p[5][0] = 0.3f, p.p[6][0] = 0.01f, p.p[7][2] = 1.0f, p.p[8][1] = 100.0f)),
    ART_ROWS(MP_Kernel::FotoMosaik, "FotoMosaik grid 10 (2000 tiles)",
             (p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][1] = 100.0f)),
    ART_ROWS(MP_Kernel::ThemeMosaik, "ThemeMosaik", (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Bubble, "Bubble", (p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[2][1] = 0.3f, p.p[3][1] = 100.0f)),
    ART_ROWS(MP_Kernel::AirBubbles, "AirBubbles 500",
             (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f,
              p.p[4][1] = 0.9f, p.p[5][1] = 100.0f)),
    ART_ROWS(MP_Kernel::SoapBubbles, "SoapBubbles 500",
             (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, p.p[3][0] = 0.8f, p.p[4][0] = 0.5f,
              p.p[4][1] = 0.5f, p.p[5][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Posterize, "Posterize", (p.p[0][0] = 0.3f, p.p[1][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Popart, "Popart 3 x 3",
             (p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f, p.p[4][0] = 0.5f,
              p.p[5][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Flags, "Flags", (p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Motiv, "Motiv", (p.p[0][0] = 0.2f, p.p[1][0] = 0.8f, p.p[2][1] = 100.0f)),
    ART_ROWS(MP_Kernel::HWMotiv, "HWMotiv", (p.p[0][0] = 0.2f, p.p[1][0] = 0.8f, p.p[2][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Halftone, "Halftone", (p.p[0][0] = 0.2f, p.p[1][0] = 0.8f, p.p[2][0] = 0.2f, p.p[3][1] = 100.0f)),
    ART_ROWS(MP_Kernel::Border, "Border", (p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][2] = 1.0f, p.p[3][1] = 100.0f)),
};
#undef ART_ROWS

// Arguments: kernel row, band threads (0 = all).
void BM_ArtKernel(benchmark::State& state)
{
    // A function-local static is initialised once per process, on the first call from any row, so
    // the generated textures exist before the first kernel runs and later calls skip the
    // installation.
    static const bool textures = []
    {
        // Each pair is handed to MP_installGeneratedTextures as its first and last slot; the first
        // pair names the same slot twice.
        for (const auto& [first, last] : {std::pair{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}})
            MP_installGeneratedTextures(first, last);
        // The lambda returns true only so that it has a value to initialise the static with.
        return true;
    }();
    (void)textures;
    // range(0) selects the table row and range(1) is the band thread count, where 0 means all
    // threads. The row index is not range-checked, so it must come from the argument list that
    // KernelTableArguments builds.
    bench::RunKernelBenchmark(state, kArtKernels[state.range(0)], state.range(1));
}

// The table size, 34, goes to KernelTableArguments, so adding an ART_ROWS entry extends the
// registered arguments without further edits.
BENCHMARK(BM_ArtKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kArtKernels)); });
} // namespace
