// The structure overlays on the 12-megapixel photograph at preview factor 1 and 0.25, on 1 band
// thread and on all, over the program's own textures: the glow shapes, light border and light
// leak (two passes each, the second over a blurred layer), the light spot (its canvas about 8 MB
// a call), texture toning, dust, structure light, firework, the reliefs, film frame and
// vignette, double exposure (a picture, and the photograph written into its slot), projection,
// laser, light window and micro structure (at most nine texture reads a pixel).

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
using bench::FlatCurve;

const bench::SKernelSetting kKernels[] = {
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureGlow, "StructureGlow",
                       (MP_controlsOf(p)[MP_Controls::StructureGlow::size] = 0.4f,
                        MP_controlsOf(p)[MP_Controls::StructureGlow::turn] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureGlow::intensity] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::StructureGlow::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureGlow::saturation] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureGlow::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureGlow::position, 1) = 0.5f,
                        FlatCurve(p, MP_Controls::StructureGlow::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureGlow::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::LightBorder, "LightBorder glow 0.5",
                       (MP_controlsOf(p)[MP_Controls::LightBorder::intensity] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::LightBorder::glow] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::LightBorder::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::LightBorder::saturation] = 0.5f,
                        FlatCurve(p, MP_Controls::LightBorder::masking.row),
                        MP_controlsOf(p).at(MP_Controls::LightBorder::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::FaultExposure, "FaultExposure glow 0.5",
                       (MP_controlsOf(p)[MP_Controls::FaultExposure::intensity] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::FaultExposure::glow] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::FaultExposure::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::FaultExposure::saturation] = 0.5f,
                        FlatCurve(p, MP_Controls::FaultExposure::masking.row),
                        MP_controlsOf(p).at(MP_Controls::FaultExposure::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureSpot, "StructureSpot",
                       (MP_controlsOf(p)[MP_Controls::StructureSpot::size] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureSpot::turn] = 0.625f,
                        MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 0.8f,
                        MP_controlsOf(p)[MP_Controls::StructureSpot::curve] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureSpot::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureSpot::position, 1) = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureSpot::colour] = 1.0f,
                        MP_controlsOf(p).at(MP_Controls::StructureSpot::colour, 1) = 0.8f,
                        MP_controlsOf(p).at(MP_Controls::StructureSpot::colour, 2) = 0.6f,
                        MP_controlsOf(p).at(MP_Controls::StructureSpot::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureTone, "StructureTone",
                       (MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::StructureTone::turn] = 0.4f,
                        MP_controlsOf(p)[MP_Controls::StructureTone::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureTone::saturation] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.2f,
                        MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.2f,
                        FlatCurve(p, MP_Controls::StructureTone::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureTone::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDust, "StructureDust 128 particles",
                       (MP_controlsOf(p)[MP_Controls::StructureDust::count] = 1.0f,
                        MP_controlsOf(p)[MP_Controls::StructureDust::size] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 0.9f,
                        MP_controlsOf(p).at(MP_Controls::StructureDust::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureLight, "StructureLight",
                       (MP_controlsOf(p)[MP_Controls::StructureLight::strength] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureLight::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureLight::saturation] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureLight::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureLight::position, 1) = 0.5f,
                        FlatCurve(p, MP_Controls::StructureLight::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureLight::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureFirework, "StructureFirework sparkle 0.5",
                       (MP_controlsOf(p)[MP_Controls::StructureFirework::size] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::turn] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::intensity] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::saturation] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureFirework::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureFirework::position, 1) = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureFirework::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureCloth, "StructureCloth",
                       (MP_controlsOf(p)[MP_Controls::StructureCloth::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureCloth::shading] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureCloth::depth] = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureCloth::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureCrack, "StructureCrack",
                       (MP_controlsOf(p)[MP_Controls::StructureCrack::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureCrack::shading] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureCrack::depth] = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureCrack::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureStone, "StructureStone turned",
                       (MP_controlsOf(p)[MP_Controls::StructureStone::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureStone::shading] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureStone::depth] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureStone::turn] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureStone::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureStone::position, 1) = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureStone::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructurePaper, "StructurePaper",
                       (MP_controlsOf(p)[MP_Controls::StructurePaper::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructurePaper::strength] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructurePaper::tint] = 1.0f,
                        MP_controlsOf(p).at(MP_Controls::StructurePaper::tint, 1) = 0.9f,
                        MP_controlsOf(p).at(MP_Controls::StructurePaper::tint, 2) = 0.8f,
                        MP_controlsOf(p).at(MP_Controls::StructurePaper::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureMetal, "StructureMetal",
                       (MP_controlsOf(p)[MP_Controls::StructureMetal::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureMetal::strength] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureMetal::depth] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureMetal::light] =
                            MP_controlsOf(p).at(MP_Controls::StructureMetal::light, 1) = 0.3f,
                        MP_controlsOf(p).at(MP_Controls::StructureMetal::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureWave, "StructureWave",
                       (MP_controlsOf(p)[MP_Controls::StructureWave::strength] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureWave::depth] = 0.1f,
                        MP_controlsOf(p)[MP_Controls::StructureWave::light] =
                            MP_controlsOf(p).at(MP_Controls::StructureWave::light, 1) = 0.3f,
                        MP_controlsOf(p).at(MP_Controls::StructureWave::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructurePuzzle, "StructurePuzzle",
                       (MP_controlsOf(p)[MP_Controls::StructurePuzzle::tiling] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructurePuzzle::shading] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructurePuzzle::light] =
                            MP_controlsOf(p).at(MP_Controls::StructurePuzzle::light, 1) = 0.2f,
                        MP_controlsOf(p).at(MP_Controls::StructurePuzzle::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureFilmframe, "StructureFilmframe",
                       (MP_controlsOf(p)[MP_Controls::StructureFilmframe::strength] = 1.0f,
                        MP_controlsOf(p).at(MP_Controls::StructureFilmframe::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureVignette, "StructureVignette",
                       (MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 0.8f,
                        MP_controlsOf(p)[MP_Controls::StructureVignette::warp] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::StructureVignette::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureVignette::position, 1) = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureVignette::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDouble, "StructureDouble picture",
                       (MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::contrast] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::saturation] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureDouble::position, 1) = 0.5f,
                        FlatCurve(p, MP_Controls::StructureDouble::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureDouble::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDouble, "StructureDouble photograph",
                       (MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 0.0f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.7f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::contrast] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::saturation] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureDouble::position] =
                            MP_controlsOf(p).at(MP_Controls::StructureDouble::position, 1) = 0.5f,
                        FlatCurve(p, MP_Controls::StructureDouble::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureDouble::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureProjection, "StructureProjection",
                       (MP_controlsOf(p)[MP_Controls::StructureProjection::strength] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::StructureProjection::distance] = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::StructureProjection::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureLaser, "StructureLaser glow 0.5",
                       (MP_controlsOf(p)[MP_Controls::StructureLaser::intensity] = 0.8f,
                        MP_controlsOf(p)[MP_Controls::StructureLaser::glow] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureLaser::hue] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::StructureLaser::saturation] = 0.5f,
                        FlatCurve(p, MP_Controls::StructureLaser::masking.row),
                        MP_controlsOf(p).at(MP_Controls::StructureLaser::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::LightWindow, "LightWindow glow 0.5",
                       (MP_controlsOf(p)[MP_Controls::LightWindow::size] = 0.1f,
                        MP_controlsOf(p)[MP_Controls::LightWindow::intensity] = 0.6f,
                        MP_controlsOf(p)[MP_Controls::LightWindow::glow] = 0.5f,
                        FlatCurve(p, MP_Controls::LightWindow::masking.row),
                        MP_controlsOf(p).at(MP_Controls::LightWindow::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::AddMicroStructure, "AddMicroStructure",
                       (MP_controlsOf(p)[MP_Controls::AddMicroStructure::grey] =
                            MP_controlsOf(p)[MP_Controls::AddMicroStructure::red] =
                                MP_controlsOf(p)[MP_Controls::AddMicroStructure::yellow] =
                                    MP_controlsOf(p)[MP_Controls::AddMicroStructure::green] = MP_controlsOf(
                                        p)[MP_Controls::AddMicroStructure::cyan] =
                                        MP_controlsOf(p)[MP_Controls::AddMicroStructure::blue] =
                                            MP_controlsOf(p)[MP_Controls::AddMicroStructure::magenta] = 0.6f,
                        MP_controlsOf(p).at(MP_Controls::AddMicroStructure::layer, 1) = 100.0f)),
};

// Arguments: kernel row, band threads (0 = all).
void BM_StructureKernel(benchmark::State& state)
{
    // The textures are installed by the initialiser of a function-local static, so the work
    // happens on the first call only, although the benchmark library calls this function again for
    // each argument set and possibly for repeated runs. A run whose filter leaves this benchmark
    // out never pays for it. The initialiser finishes before the kernel benchmark below is
    // started, and state is not iterated here, so generating the textures does not count towards
    // the measured loop. The slots are filled without first asking whether they already hold
    // something.
    static const bool textures = []
    {
        // Both ends of a pair belong to the range: {600, 623} covers 24 slots and {110, 110}
        // exactly one. The 22 pairs do not overlap, so no slot is generated twice and their order
        // carries no meaning; together they name 148 slots. Numbers between the ranges, such as
        // 624 to 629, are not installed here, so a new table row that reads another slot needs its
        // number added. Only the first element spells out std::pair, because the list's element
        // type is deduced from it; the plain braces after it give the compiler nothing to deduce
        // from.
        for (const auto& [first, last] : {std::pair{600, 623},
                                          {630, 653},
                                          {680, 689},
                                          {740, 763},
                                          {140, 171},
                                          {61, 67},
                                          {110, 110},
                                          {720, 720},
                                          {4, 4},
                                          {11, 11},
                                          {200, 200},
                                          {18, 18},
                                          {25, 25},
                                          {400, 400},
                                          {33, 33},
                                          {300, 300},
                                          {240, 240},
                                          {280, 285},
                                          {340, 340},
                                          {930, 930},
                                          {790, 790},
                                          {1000, 1006}})
            MP_installGeneratedTextures(first, last);
        // The value exists only to give the static something to hold. It says that the loop
        // reached its end and is no check of the single textures. Should an exception leave the
        // lambda, the static stays uninitialised and the next call of the benchmark runs the whole
        // installation again. The cast to void below keeps the compiler from warning about a
        // variable that nobody reads.
        return true;
    }();
    (void)textures;
    // The first argument indexes the table directly, with no range check here, so it relies on the
    // registration below to hand out only numbers below the table's size. The thread argument is
    // passed on as it came, still with 0 standing for all, rather than being resolved first as the
    // benchmarks that call UseThreads themselves do. The textures have to be in place by this
    // point, since the kernels read them while they run.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The row count comes from std::size, so a row added to or removed from the table changes the
// registered arguments without an edit here. The arguments must arrive in the order the function
// reads them, table row first and band threads second. The lambda captures nothing, which lets it
// convert to the plain function pointer that Apply accepts; it can still name the table because
// that has namespace scope. It runs during static initialisation, before main, so it should depend
// on nothing that is only set up later, such as the engine or the textures.
BENCHMARK(BM_StructureKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
