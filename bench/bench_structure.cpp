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

// Each entry pairs a kernel with its row label and a parenthesised comma expression that writes
// the MP_Params named p: FlatCurve(p, r) fills row r as a flat curve, and the last row gets 100 in
// column 1. The two StructureDouble entries differ only in p[0][0], 0.5 against 0.0, which their
// labels name picture and photograph. An entry's position is the first benchmark argument, so
// inserting or reordering entries changes which kernel a numbered result row stands for.
const bench::SKernelSetting kKernels[] = {
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureGlow, "StructureGlow",
                       (p.p[1][0] = 0.4f, p.p[2][0] = 0.5f, p.p[3][0] = 0.7f, p.p[4][0] = 0.5f,
                        p.p[5][0] = 0.5f, p.p[6][0] = p.p[6][1] = 0.5f, FlatCurve(p, 7), p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::LightBorder, "LightBorder glow 0.5",
                       (p.p[3][0] = 0.7f, p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.5f,
                        FlatCurve(p, 7), p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::FaultExposure, "FaultExposure glow 0.5",
                       (p.p[3][0] = 0.7f, p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.5f,
                        FlatCurve(p, 7), p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureSpot, "StructureSpot",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.625f, p.p[3][0] = 0.8f, p.p[4][0] = 0.3f,
                        p.p[5][0] = p.p[5][1] = 0.5f, p.p[6][2] = 1.0f, p.p[6][3] = 0.8f, p.p[6][4] = 0.6f,
                        p.p[7][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureTone, "StructureTone",
                       (p.p[1][0] = 0.7f, p.p[2][0] = 0.4f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f,
                        p.p[5][0] = 0.2f, p.p[6][0] = 0.2f, FlatCurve(p, 7), p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDust, "StructureDust 128 particles",
                       (p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.9f, p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureLight, "StructureLight",
                       (p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[3][0] = 0.6f, p.p[4][0] = p.p[4][1] = 0.5f,
                        FlatCurve(p, 5), p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureFirework, "StructureFirework sparkle 0.5",
                       (p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[3][0] = 0.7f, p.p[4][0] = 0.5f,
                        p.p[5][0] = 0.5f, p.p[6][0] = 0.5f, p.p[7][0] = p.p[7][1] = 0.5f,
                        p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureCloth, "StructureCloth",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureCrack, "StructureCrack",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureStone, "StructureStone turned",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f,
                        p.p[5][0] = p.p[5][1] = 0.5f, p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructurePaper, "StructurePaper",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][2] = 1.0f, p.p[3][3] = 0.9f,
                        p.p[3][4] = 0.8f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureMetal, "StructureMetal",
                       (p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 0.5f, p.p[4][0] = p.p[4][1] = 0.3f,
                        p.p[5][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(
        MP_Kernel::StructureWave, "StructureWave",
        (p.p[1][0] = 0.6f, p.p[2][0] = 0.1f, p.p[3][0] = p.p[3][1] = 0.3f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(
        MP_Kernel::StructurePuzzle, "StructurePuzzle",
        (p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = p.p[3][1] = 0.2f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureFilmframe, "StructureFilmframe",
                       (p.p[1][0] = 1.0f, p.p[2][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(
        MP_Kernel::StructureVignette, "StructureVignette",
        (p.p[1][0] = 0.8f, p.p[2][0] = 0.3f, p.p[3][0] = p.p[3][1] = 0.5f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDouble, "StructureDouble picture",
                       (p.p[0][0] = 0.5f, p.p[1][0] = 0.7f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f,
                        p.p[4][0] = p.p[4][1] = 0.5f, FlatCurve(p, 5), p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureDouble, "StructureDouble photograph",
                       (p.p[0][0] = 0.0f, p.p[1][0] = 0.7f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f,
                        p.p[4][0] = p.p[4][1] = 0.5f, FlatCurve(p, 5), p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureProjection, "StructureProjection",
                       (p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StructureLaser, "StructureLaser glow 0.5",
                       (p.p[3][0] = 0.8f, p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.5f,
                        FlatCurve(p, 7), p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(
        MP_Kernel::LightWindow, "LightWindow glow 0.5",
        (p.p[1][0] = 0.1f, p.p[3][0] = 0.6f, p.p[4][0] = 0.5f, FlatCurve(p, 5), p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(
        MP_Kernel::AddMicroStructure, "AddMicroStructure",
        (p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[4][0] = p.p[5][0] = p.p[6][0] = p.p[7][0] = 0.6f,
         p.p[8][1] = 100.0f)),
};

// Arguments: kernel row, band threads (0 = all).
void BM_StructureKernel(benchmark::State& state)
{
    // The textures are installed once per process, before the first row runs, by a function-local
    // static initialised from an immediately called lambda. C++ runs that initialisation only once
    // even if rows run on several threads, so later rows and repeated runs of a row reuse the
    // installed slots instead of generating them again.
    static const bool textures = []
    {
        // Each pair is passed as the first and last slot to MP_installGeneratedTextures, and a
        // pair with equal ends such as {110, 110} names a single slot. Only the first element is
        // spelled std::pair, which lets the braced list deduce
        // std::initializer_list<std::pair<int, int>>; the plain braced pairs after it then convert
        // to that type. A new kernel that reads a slot outside these ranges must have its range
        // added here.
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
        // The returned value exists only so the static has something to hold; it is never read,
        // and the cast below keeps the compiler from warning about an unused variable.
        return true;
    }();
    (void)textures;
    // state.range(0) picks the table row and state.range(1) the band threads, 0 meaning all. The
    // row index is not checked here; it stays valid only because the arguments are generated from
    // the table's size below.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The argument list is built from std::size(kKernels), so a row added to the table is benchmarked
// without any change to this line.
BENCHMARK(BM_StructureKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
