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

// The controls of a kernel (by the names of MP_Controls::K, as C and the view c) at full size,
// and the same at a quarter-size preview.
#define ART_ROWS(kernel, K, label, body)                                                                     \
    {kernel, label " preview 1",                                                                           \
     [](MP_Params& p)                                                                                      \
     {                                                                                                     \
         using C = MP_Controls::K;                                                                         \
         const auto c = MP_controlsOf(p);                                                                  \
         body;                                                                                             \
     }},                                                                                                   \
        {kernel, label " preview 0.25", [](MP_Params& p)                                                   \
         {                                                                                                 \
             using C = MP_Controls::K;                                                                     \
             const auto c = MP_controlsOf(p);                                                              \
             body;                                                                                         \
             p.previewscalingfactor = 0.25f;                                                               \
         }}

// Each ART_ROWS use expands to two neighbouring entries, preview 1 first, so a kernel at position
// n (from 0) fills rows 2n and 2n + 1: FotoMosaik at position 5 is rows 10 and 11, and the 17
// kernels give 34 rows. The row index is the benchmark's first argument, so an entry put in the
// middle renumbers the ones after it. The parentheses around each list of assignments keep its
// commas from splitting the macro argument. In those lists c[row] sets a control's main value and
// c.at(row, 1) its second column, which for the layer row is the opacity, 100 being full.
const bench::SKernelSetting kArtKernels[] = {
    ART_ROWS(MP_Kernel::UnderWater, UnderWater, "UnderWater",
             (c[C::depth] = 0.3f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::C64, C64, "C64 blocks 4", (c[C::blockSize] = 0.3f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Pointilize, Pointilize, "Pointilize 25 steps",
             (c[C::size] = 0.5f, c[C::ownColour] = 0.3f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Cubify, Cubify, "Cubify size 4",
             (c[C::size] = 0.4f, c[C::ownColour] = 0.5f, c[C::spacing] = 0.1f, FlatCurve(p, C::masking.row),
              c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Ornament, Ornament, "Ornament 20 rings",
             (c[C::length] = 0.5f, c[C::strokeWidth] = 0.1f, c[C::size] = 0.6f, c[C::rings] = 0.5f,
              c[C::frequency] = 0.5f, c[C::taper] = 0.3f, c[C::pattern] = 0.01f, c[C::colour] = 1.0f,
              c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::FotoMosaik, FotoMosaik, "FotoMosaik grid 10 (2000 tiles)",
             (c[C::size] = 0.5f, c[C::variety] = 1.0f, c[C::tint] = 0.5f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::ThemeMosaik, ThemeMosaik, "ThemeMosaik",
             (c[C::theme] = 0.5f, c[C::size] = 0.5f, c[C::tint] = 0.5f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Bubble, Bubble, "Bubble",
             (c[C::size] = 0.2f, c[C::ownColour] = 0.5f, c[C::light] = 0.3f, c.at(C::light, 1) = 0.3f,
              c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::AirBubbles, AirBubbles, "AirBubbles 500",
             (c[C::count] = 0.5f, c[C::size] = 0.5f, c[C::brightness] = 0.8f, c[C::spread] = 0.5f,
              c[C::origin] = 0.5f, c.at(C::origin, 1) = 0.9f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::SoapBubbles, SoapBubbles, "SoapBubbles 500",
             (c[C::count] = 0.5f, c[C::size] = 0.5f, c[C::brightness] = 0.8f, c[C::spread] = 0.8f,
              c[C::origin] = 0.5f, c.at(C::origin, 1) = 0.5f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Posterize, Posterize, "Posterize", (c[C::levels] = 0.3f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Popart, Popart, "Popart 3 x 3",
             (c[C::tiles] = 0.25f, c[C::hue] = 0.5f, c[C::saturation] = 0.6f, c[C::spread] = 0.3f,
              c[C::levels] = 0.5f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Flags, Flags, "Flags",
             (c[C::motif] = 0.2f, c[C::strength] = 0.5f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Motiv, Motiv, "Motiv",
             (c[C::motif] = 0.2f, c[C::strength] = 0.8f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::HWMotiv, HWMotiv, "HWMotiv",
             (c[C::motif] = 0.2f, c[C::strength] = 0.8f, c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Halftone, Halftone, "Halftone",
             (c[C::dotSize] = 0.2f, c[C::strength] = 0.8f, c[C::hardness] = 0.2f,
              c.at(C::layer, 1) = 100.0f)),
    ART_ROWS(MP_Kernel::Border, Border, "Border",
             (c[C::softness] = 0.5f, c[C::width] = 0.2f, c[C::colour] = 1.0f, c.at(C::layer, 1) = 100.0f)),
};
#undef ART_ROWS

// Arguments: kernel row, band threads (0 = all).
void BM_ArtKernel(benchmark::State& state)
{
    // The benchmark library may call this function several times for each row, so a static
    // initialiser does the texture work on the first call only. It runs before the kernel
    // benchmark is entered, which keeps the cost of making the textures out of the measured time.
    static const bool textures = []
    {
        // Both ends of a range belong to it, so {3, 3} installs the single slot 3 and {40, 45} six
        // slots, 71 in all. Only these slots are filled here, so a new table row whose kernel
        // reads another slot needs its range added. The first element must be spelled std::pair,
        // because the element type of the list is deduced from it and the bare braces after it
        // give the compiler nothing to deduce from.
        for (const auto& [first, last] : {std::pair{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}})
            MP_installGeneratedTextures(first, last);
        // The value only gives the static something to hold; it is true whatever the installs
        // returned.
        return true;
    }();
    (void)textures;
    // The first argument indexes the table without a bounds check, so it must stay within 0 to 33
    // for the present 34 rows; the registration below is what supplies it.
    bench::RunKernelBenchmark(state, kArtKernels[state.range(0)], state.range(1));
}

// The row count comes from the table itself, so added or removed entries change the registered
// arguments without an edit here.
BENCHMARK(BM_ArtKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kArtKernels)); });
} // namespace
