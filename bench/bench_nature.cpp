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

// Each NATURE_ROWS entry expands to two neighbouring elements, so the 13 kernels below fill 26
// rows: an even index is the full-size run and the odd index after it the same settings at preview
// factor 0.25. Flash is the third entry, so it has rows 4 and 5. The benchmark argument is this
// index, so an entry inserted in the middle shifts the numbers of all rows after it, and results
// from before and after such a change have to be matched by label instead of by number.
const bench::SKernelSetting kNatureKernels[] = {
    NATURE_ROWS(MP_Kernel::Daytime, "Daytime evening",
                (MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.8f,
                 FlatCurve(p, MP_Controls::Daytime::masking.row),
                 MP_controlsOf(p).at(MP_Controls::Daytime::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Yeartime, "Yeartime autumn",
                (MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.75f,
                 MP_controlsOf(p).at(MP_Controls::Yeartime::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Flash, "Flash branching 0.8 aura 0.3",
                (MP_controlsOf(p)[MP_Controls::Flash::thickness] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::Flash::brightness] = 1.0f,
                 MP_controlsOf(p)[MP_Controls::Flash::branching] = 0.8f,
                 MP_controlsOf(p)[MP_Controls::Flash::aura] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::Flash::zigzag] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::Flash::line] = 0.4f,
                 MP_controlsOf(p).at(MP_Controls::Flash::line, 1) = 0.0f,
                 MP_controlsOf(p).at(MP_Controls::Flash::line, 2) = 0.6f,
                 MP_controlsOf(p).at(MP_Controls::Flash::line, 3) = 1.0f,
                 MP_controlsOf(p)[MP_Controls::Flash::colour] = 0.8f,
                 MP_controlsOf(p).at(MP_Controls::Flash::colour, 1) = 0.8f,
                 MP_controlsOf(p).at(MP_Controls::Flash::colour, 2) = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::Flash::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Stars, "Stars density 1 size 0.2",
                (MP_controlsOf(p)[MP_Controls::Stars::density] = 1.0f,
                 MP_controlsOf(p)[MP_Controls::Stars::size] = 0.2f,
                 MP_controlsOf(p)[MP_Controls::Stars::selectivity] = 0.1f,
                 MP_controlsOf(p).at(MP_Controls::Stars::horizon, 1) = 0.6f,
                 MP_controlsOf(p)[MP_Controls::Stars::sky] = 0.4f,
                 MP_controlsOf(p).at(MP_Controls::Stars::sky, 1) = 0.55f,
                 MP_controlsOf(p).at(MP_Controls::Stars::sky, 2) = 0.8f,
                 MP_controlsOf(p).at(MP_Controls::Stars::layer, 1) = 100.0f)),
    NATURE_ROWS(
        MP_Kernel::Moon, "Moon size 0.4 glow 0.3",
        (MP_controlsOf(p)[MP_Controls::Moon::size] = 0.4f, MP_controlsOf(p)[MP_Controls::Moon::phase] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Moon::brightness] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Moon::tint] = 0.3f, MP_controlsOf(p)[MP_Controls::Moon::glow] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Moon::centre] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::Moon::centre, 1) = 0.4f,
         MP_controlsOf(p).at(MP_Controls::Moon::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::LensFlare, "LensFlare size 0.4",
                (MP_controlsOf(p)[MP_Controls::LensFlare::brightness] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::size] = 0.4f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::shape] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::rays] = 0.2f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::depth] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::light] = 0.3f,
                 MP_controlsOf(p).at(MP_Controls::LensFlare::light, 1) = 0.3f,
                 MP_controlsOf(p)[MP_Controls::LensFlare::colour] = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::LensFlare::colour, 1) = 0.9f,
                 MP_controlsOf(p).at(MP_Controls::LensFlare::colour, 2) = 0.7f,
                 MP_controlsOf(p).at(MP_Controls::LensFlare::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::LensGlow, "LensGlow shape 0.7",
                (MP_controlsOf(p)[MP_Controls::LensGlow::brightness] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::size] = 0.2f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::shape] = 0.7f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::rays] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::depth] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::light] = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::LensGlow::light, 1) = 0.5f,
                 MP_controlsOf(p)[MP_Controls::LensGlow::colour] = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::LensGlow::colour, 1) = 0.9f,
                 MP_controlsOf(p).at(MP_Controls::LensGlow::colour, 2) = 0.7f,
                 MP_controlsOf(p).at(MP_Controls::LensGlow::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Rain, "Rain density 0.6",
                (MP_controlsOf(p)[MP_Controls::Rain::density] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::Rain::length] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::Rain::slant] = 0.7f,
                 MP_controlsOf(p).at(MP_Controls::Rain::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Snow, "Snow density 1",
                (MP_controlsOf(p)[MP_Controls::Snow::density] = 1.0f,
                 MP_controlsOf(p)[MP_Controls::Snow::size] = 0.7f,
                 MP_controlsOf(p)[MP_Controls::Snow::brightness] = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::Snow::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Regenbogen, "Regenbogen",
                (MP_controlsOf(p)[MP_Controls::Regenbogen::strength] = 1.0f,
                 MP_controlsOf(p)[MP_Controls::Regenbogen::size] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::Regenbogen::width] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::Regenbogen::start] = 0.1f,
                 MP_controlsOf(p)[MP_Controls::Regenbogen::end] = 0.1f,
                 MP_controlsOf(p)[MP_Controls::Regenbogen::centre] = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::Regenbogen::centre, 1) = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::Regenbogen::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::PolarLight, "PolarLight across",
                (MP_controlsOf(p)[MP_Controls::PolarLight::intensity] = 0.8f,
                 MP_controlsOf(p)[MP_Controls::PolarLight::height] = 0.5f,
                 MP_controlsOf(p)[MP_Controls::PolarLight::waves] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::PolarLight::line] = 0.05f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::line, 1) = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::line, 2) = 0.95f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::line, 3) = 0.4f,
                 MP_controlsOf(p)[MP_Controls::PolarLight::colour] = 0.2f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::colour, 1) = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::colour, 2) = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::PolarLight::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::Reflection, "Reflection with waves",
                (MP_controlsOf(p)[MP_Controls::Reflection::strength] = 0.8f,
                 MP_controlsOf(p)[MP_Controls::Reflection::stretch] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::Reflection::waves] = 0.5f,
                 MP_controlsOf(p).at(MP_Controls::Reflection::waterline, 1) = 0.55f,
                 MP_controlsOf(p).at(MP_Controls::Reflection::layer, 1) = 100.0f)),
    NATURE_ROWS(MP_Kernel::TiltFog, "TiltFog",
                (MP_controlsOf(p)[MP_Controls::TiltFog::texture] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::TiltFog::width] = 0.6f,
                 MP_controlsOf(p)[MP_Controls::TiltFog::density] = 0.9f,
                 MP_controlsOf(p)[MP_Controls::TiltFog::protection] = 0.3f,
                 MP_controlsOf(p)[MP_Controls::TiltFog::line] = 0.0f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::line, 1) = 0.6f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::line, 2) = 1.0f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::line, 3) = 0.7f,
                 MP_controlsOf(p)[MP_Controls::TiltFog::colour] = 0.9f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::colour, 1) = 0.9f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::colour, 2) = 0.95f,
                 MP_controlsOf(p).at(MP_Controls::TiltFog::layer, 1) = 100.0f)),
};
#undef NATURE_ROWS

// Arguments: kernel row, band threads (0 = all).
void BM_NatureKernel(benchmark::State& state)
{
    // All three texture ranges are installed for every row, whichever kernel it selects, so a row
    // needs no knowledge of which slots its kernel reads. The two arguments are the first and the
    // last slot, both included, so equal numbers install a single slot. These calls stand before
    // the one that runs the measuring loop, so the time spent generating textures stays out of the
    // reported figures. Google Benchmark enters this function anew for each argument pair, and may
    // do so several times while it settles the iteration count, so the installation is repeated as
    // well.
    MP_installGeneratedTextures(1, 1);     // the moon
    // A range of one slot again. It has to be in place before the kernel runs, like the others,
    // because the work on the picture starts inside the call at the end of this function.
    MP_installGeneratedTextures(32, 32);   // the snow-flake atlas
    // The last slot counts too, so this range covers eight slots, 520 to 527. A kernel added to
    // the table that reads other generated slots needs its own range installed here, ahead of the
    // run.
    MP_installGeneratedTextures(520, 527); // the fogs
    // The first argument is used directly as an index into the table, without a range check, so
    // the registration below must hand out no row beyond its end. The second goes through
    // unchanged as the thread setting. The pair 4 and 0, for example, runs Flash at full size on
    // all band threads, and 5 and 1 runs Flash at preview factor 0.25 on one. The measuring loop
    // over the state runs inside this call, as there is none in this function.
    bench::RunKernelBenchmark(state, kNatureKernels[state.range(0)], state.range(1));
}

// The row count is taken from the table itself, so a new NATURE_ROWS entry is measured without a
// change here, and the indices stay in step with the array that the benchmark function reads. The
// lambda runs while the program's static objects are being initialised, before main. That is early
// enough to matter for objects in other source files, but std::size of an array is known at
// compile time, so the count does not depend on whether the table has been filled yet. The table's
// contents are first read when the benchmark runs. The lambda captures nothing, which lets it
// convert to the plain function pointer that Apply accepts.
BENCHMARK(BM_NatureKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kNatureKernels)); });
} // namespace
