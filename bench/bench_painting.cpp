// The painting kernels on the 12-megapixel photograph at preview factor 1 and 0.25, on 1 band
// thread and on all: the light rays at the settings of the program's benchmark window, the wax
// and plastics reliefs (about 2,000 plane samples a pixel at full size), oil, comic, pencil,
// light painting, the two region-growing paintings, hatching, chalk and the two brush paintings.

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
    BENCH_PREVIEW_ROWS(MP_Kernel::Warp, "Warp benchmark window",
               (p.p[0][0] = 0.4f, p.p[1][0] = 0.9f, p.p[2][0] = 0.5f, p.p[2][1] = 0.85f, FlatCurve(p, 3),
                p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::WaxPaint, "WaxPaint radius 25",
               (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[2][1] = 0.3f, p.p[3][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Plastics, "Plastics radius 25",
               (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[2][1] = 0.3f, p.p[3][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Oilpaint, "Oilpaint radius 50", (p.p[0][0] = 0.1f, p.p[1][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::ComicPaint, "ComicPaint radius 10",
               (p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[5][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::PencilPaint, "PencilPaint",
               (p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, FlatCurve(p, 2), p.p[3][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::LightPaint, "LightPaint 5 glow steps",
               (p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f,
                p.p[5][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Painting, "Painting region 0.5",
               (p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Oelbild, "Oelbild region 0.5",
               (p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = p.p[3][1] = 0.5f,
                p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Hatching, "Hatching density 0.3",
               (p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[3][0] = 1.0f, p.p[4][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::ChalkPaint, "ChalkPaint",
               (p.p[0][0] = 0.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f, p.p[4][0] = 0.2f,
                p.p[5][2] = 0.9f, p.p[5][3] = 0.85f, p.p[5][4] = 0.75f, p.p[6][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Paintbrush, "Paintbrush 33 passes with relief",
               (p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.85f, p.p[5][0] = 0.5f,
                p.p[6][0] = p.p[6][1] = 0.3f, p.p[7][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::AquaPaintbrush, "AquaPaintbrush 9 passes",
               (p.p[0][0] = 0.3f, p.p[1][0] = 0.4f, p.p[2][0] = 0.7f, p.p[3][0] = 0.6f, p.p[4][0] = 0.5f,
                p.p[5][0] = 0.3f, p.p[7][1] = 100.0f)),
};

// Arguments: kernel row, band threads (0 = all).
void BM_PaintKernel(benchmark::State& state)
{
    MP_installGeneratedTextures(510, 513); // the chalk papers
    MP_installGeneratedTextures(440, 471); // the brush stamps
    MP_installGeneratedTextures(770, 785); // the watercolour blots
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_PaintKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
