// The look kernels on the 12-megapixel photograph at preview factor 1 and 0.25, on 1 band thread
// and on all: the polygon picture at the finest grid with and without its colour merge (the merge
// compares every polygon with every representative, up to 80,000 polygons), the local threshold,
// the kaleidoscope at 16 segments, the aging composite and the two longest style chains.

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
using bench::Control;
using bench::FlatCurve;
using CLookAging = MP_Controls::Aging;
using CLookDurede = MP_Controls::StyleDurede;
using CLookHighKey = MP_Controls::StyleHighKey;

const bench::SKernelSetting kKernels[] = {
    BENCH_PREVIEW_ROWS(MP_Kernel::Polygonize, "Polygonize 200 cells, outlines, wax",
                       (p.p[0][0] = 0.1f, p.p[1][0] = 1.0f, p.p[2][0] = 0.3f, p.p[4][0] = 0.5f,
                        p.p[5][0] = 0.3f, p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Polygonize, "Polygonize 200 cells, colour merge",
                       (p.p[0][0] = 0.1f, p.p[1][0] = 1.0f, p.p[6][0] = 0.05f, p.p[8][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::BlackWhite, "BlackWhite radius 50",
                       (p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, FlatCurve(p, 2), p.p[3][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Kaleidoskop, "Kaleidoskop 16 segments",
                       (p.p[0][0] = 1.0f, p.p[1][0] = 0.3f, p.p[2][0] = 0.3f, p.p[3][0] = 0.2f,
                        p.p[4][0] = 0.5f, p.p[4][1] = 0.5f, p.p[5][1] = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Aging, "Aging",
                       (Control(p, CLookAging::age) = 0.7f, Control(p, CLookAging::grain) = 0.4f,
                        Control(p, CLookAging::toning) = 0.8f, Control(p, CLookAging::toning, 1) = 0.6f,
                        Control(p, CLookAging::toning, 2) = 0.3f, Control(p, CLookAging::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StyleDurede, "StyleDurede",
                       (Control(p, CLookDurede::strength) = 0.6f, Control(p, CLookDurede::dynamics) = 0.5f,
                        Control(p, CLookDurede::details) = 0.4f, Control(p, CLookDurede::colour) = 0.3f,
                        Control(p, CLookDurede::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::StyleHighKey, "StyleHighKey",
                       (Control(p, CLookHighKey::strength) = 0.6f, Control(p, CLookHighKey::details) = 0.4f,
                        Control(p, CLookHighKey::colour) = 0.5f, Control(p, CLookHighKey::softness) = 0.3f,
                        Control(p, CLookHighKey::tint) = 0.2f, Control(p, CLookHighKey::layer, 1) = 100.0f)),
};

// Arguments: kernel row, band threads (0 = all).
void BM_LookKernel(benchmark::State& state)
{
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_LookKernel)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
