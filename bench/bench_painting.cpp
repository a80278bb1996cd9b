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
using bench::Control;
using bench::FlatCurve;
using CWax = MP_Controls::WaxPaint;
using CPlastics = MP_Controls::Plastics;
using COil = MP_Controls::Oilpaint;
using CComic = MP_Controls::ComicPaint;
using CPencil = MP_Controls::PencilPaint;
using CLight = MP_Controls::LightPaint;
using CPainting = MP_Controls::Painting;
using COelbild = MP_Controls::Oelbild;
using CHatching = MP_Controls::Hatching;
using CChalk = MP_Controls::ChalkPaint;
using CBrush = MP_Controls::Paintbrush;
using CAqua = MP_Controls::AquaPaintbrush;

// Each set-up is one comma expression in parentheses, as the macro would otherwise split it at its
// commas; p is the parameter block it writes to. Labels are plain text and must be changed by hand
// with the values. They also show that control scales differ by kernel: a radius of 0.5 is
// labelled 25 for WaxPaint, while 0.1 is labelled 50 for Oilpaint. Each set-up ends by setting
// element 1 of the layer control to 100, so a new entry should do so too. An entry's position
// decides its case number, and inserting one in the middle renumbers those after it.
const bench::SKernelSetting kKernels[] = {
    BENCH_PREVIEW_ROWS(MP_Kernel::Warp, "Warp benchmark window",
                       (MP_controlsOf(p)[MP_Controls::Warp::length] = 0.4f,
                        MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.9f,
                        MP_controlsOf(p)[MP_Controls::Warp::source] = 0.5f,
                        MP_controlsOf(p).at(MP_Controls::Warp::source, 1) = 0.85f,
                        FlatCurve(p, MP_Controls::Warp::masking.row),
                        MP_controlsOf(p).at(MP_Controls::Warp::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::WaxPaint, "WaxPaint radius 25",
                       (Control(p, CWax::radius) = 0.5f, Control(p, CWax::hardness) = 0.5f,
                        Control(p, CWax::light) = 0.3f, Control(p, CWax::light, 1) = 0.3f,
                        Control(p, CWax::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Plastics, "Plastics radius 25",
                       (Control(p, CPlastics::radius) = 0.5f, Control(p, CPlastics::gloss) = 0.5f,
                        Control(p, CPlastics::light) = 0.3f, Control(p, CPlastics::light, 1) = 0.3f,
                        Control(p, CPlastics::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Oilpaint, "Oilpaint radius 50",
                       (Control(p, COil::radius) = 0.1f, Control(p, COil::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::ComicPaint, "ComicPaint radius 10",
                       (Control(p, CComic::radius) = 0.2f, Control(p, CComic::lines) = 0.5f,
                        Control(p, CComic::solarisation) = 0.3f, Control(p, CComic::steps) = 0.5f,
                        Control(p, CComic::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::PencilPaint, "PencilPaint",
                       (Control(p, CPencil::lines) = 0.5f, Control(p, CPencil::hardness) = 0.5f,
                        FlatCurve(p, CPencil::masking.row), Control(p, CPencil::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::LightPaint, "LightPaint 5 glow steps",
                       (Control(p, CLight::glow) = 0.5f, Control(p, CLight::threshold) = 0.2f,
                        Control(p, CLight::colour) = 0.5f, Control(p, CLight::steps) = 0.5f,
                        Control(p, CLight::image) = 0.6f, Control(p, CLight::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Painting, "Painting region 0.5",
                       (Control(p, CPainting::size) = 0.5f, Control(p, CPainting::tolerance) = 0.2f,
                        Control(p, CPainting::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Oelbild, "Oelbild region 0.5",
                       (Control(p, COelbild::radius) = 0.2f, Control(p, COelbild::size) = 0.5f,
                        Control(p, COelbild::tolerance) = 0.3f,
                        Control(p, COelbild::light) = Control(p, COelbild::light, 1) = 0.5f,
                        Control(p, COelbild::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Hatching, "Hatching density 0.3",
                       (Control(p, CHatching::density) = 0.3f, Control(p, CHatching::length) = 0.5f,
                        Control(p, CHatching::slant) = 0.7f, Control(p, CHatching::strength) = 1.0f,
                        Control(p, CHatching::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::ChalkPaint, "ChalkPaint",
                       (Control(p, CChalk::paper) = 0.0f, Control(p, CChalk::contrast) = 0.5f,
                        Control(p, CChalk::size) = 0.5f, Control(p, CChalk::brightness) = 0.3f,
                        Control(p, CChalk::image) = 0.2f, Control(p, CChalk::paperColour) = 0.9f,
                        Control(p, CChalk::paperColour, 1) = 0.85f,
                        Control(p, CChalk::paperColour, 2) = 0.75f, Control(p, CChalk::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::Paintbrush, "Paintbrush 33 passes with relief",
                       (Control(p, CBrush::brush) = 0.2f, Control(p, CBrush::passes) = 0.3f,
                        Control(p, CBrush::size) = 0.5f, Control(p, CBrush::cover) = 0.85f,
                        Control(p, CBrush::relief) = 0.5f,
                        Control(p, CBrush::light) = Control(p, CBrush::light, 1) = 0.3f,
                        Control(p, CBrush::layer, 1) = 100.0f)),
    BENCH_PREVIEW_ROWS(MP_Kernel::AquaPaintbrush, "AquaPaintbrush 9 passes",
                       (Control(p, CAqua::brush) = 0.3f, Control(p, CAqua::passes) = 0.4f,
                        Control(p, CAqua::cover) = 0.7f, Control(p, CAqua::detail) = 0.6f,
                        Control(p, CAqua::fallOff) = 0.5f, Control(p, CAqua::overlap) = 0.3f,
                        Control(p, CAqua::layer, 1) = 100.0f)),
};

// Arguments: kernel row, band threads (0 = all).
void BM_PaintKernel(benchmark::State& state)
{
    // The generated textures have to be in place before the kernel runs, and installing them ahead
    // of RunKernelBenchmark keeps their cost out of the measured loop. The calls are made for
    // every row, also for kernels that use none of these textures, so that no row depends on
    // another having run first and a single row can be picked with a benchmark filter.
    MP_installGeneratedTextures(510, 513); // the chalk papers
    // The three ranges are installed one by one because they do not adjoin. One call from 440 to
    // 785 would also take in numbers that belong to none of them, such as 600.
    MP_installGeneratedTextures(440, 471); // the brush stamps
    MP_installGeneratedTextures(770, 785); // the watercolour blots
    // The row number is used as an index without a check, so it must stay below the size of the
    // table; the registration below sees to that. The thread argument is handed on as it is, with
    // 0 still meaning all, and this function neither sets the thread count nor reports a counter
    // itself.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The number of rows is taken from the table at compile time, so a new entry is measured without
// any change here, and a removed one leaves no case that would index past the end. The lambda is
// needed because Apply passes it only the benchmark, and it can name kKernels without a capture
// because the table has static storage.
BENCHMARK(BM_PaintKernel)
    ->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
