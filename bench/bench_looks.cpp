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

// Each macro use takes a kernel, a label and one expression that writes the settings. The outer
// parentheses around that expression are required: without them the preprocessor would split it at
// its commas into further macro arguments. The expression refers to p, which the macro has to
// supply. Both Polygonize settings share radius 0.1 and count 1.0, but one adds wax, outline and
// details and the other just the merge, so the merge is timed without the outline work. Values are
// control positions, not quantities: count 1.0 goes with 200 cells, segments 1.0 with 16 segments.
const bench::SKernelSetting kKernels[] = {
    BENCH_PREVIEW_ROWS(MP_Kernel::Polygonize, "Polygonize 200 cells, outlines, wax",
                       (MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::count] = 1.0f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::wax] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::outline] = 0.5f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::details] = 0.3f,
                        MP_controlsOf(p).at(MP_Controls::Polygonize::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Polygonize, "Polygonize 200 cells, colour merge",
                       (MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::count] = 1.0f,
                        MP_controlsOf(p)[MP_Controls::Polygonize::merge] = 0.05f,
                        MP_controlsOf(p).at(MP_Controls::Polygonize::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::BlackWhite, "BlackWhite radius 50",
                       (MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.1f,
                        MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.5f,
                        FlatCurve(p, MP_Controls::BlackWhite::masking.row),
                        MP_controlsOf(p).at(MP_Controls::BlackWhite::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Kaleidoskop, "Kaleidoskop 16 segments",
                       (MP_controlsOf(p)[MP_Controls::Kaleidoskop::segments] = 1.0f,
                        MP_controlsOf(p)[MP_Controls::Kaleidoskop::twist] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::Kaleidoskop::zoom] = 0.3f,
                        MP_controlsOf(p)[MP_Controls::Kaleidoskop::spread] = 0.2f,
                        MP_controlsOf(p)[MP_Controls::Kaleidoskop::centre] = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::Kaleidoskop::centre, 1) = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::Kaleidoskop::layer, 1) = 100.0f)),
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
    // The first argument picks the row and the second is handed on as the thread count. The
    // preview factor is no argument of its own; it comes with the chosen row, so the same kernel
    // appears under several indices. The lookup has no range check and relies on the registration
    // below to keep the index inside the table.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The size is taken from the finished array, after the macros have expanded, so it counts the
// actual rows and not the macro uses written above. Added settings are picked up by themselves,
// but one inserted in the middle shifts the indices of those behind it, and results must then be
// matched by label instead of by number.
BENCHMARK(BM_LookKernel)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
