// The blur, enhancement, relief-light, lens and tilt kernels on the 12-megapixel photograph, on 1
// band thread and on all: the directional blur at its full length (500 samples), the
// radial blur, Enhance and Focus at radius 100 and 250, TiltShift at 250, BokehBlur at
// size 1, the light tuner, and Focus and AddReflector at their defaults (AddReflector also at
// full size) at the preview factor 0.25.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using bench::FlatCurve;

// As in the other tables of this kind, the position of a row is the benchmark's kernel argument,
// so new rows belong at the end if earlier results are to stay comparable.
const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::DirBlur, "DirBlur full length",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.3f;
         // The commas join the four assignments into one statement. Values 0 and 1 are one end of
         // the line, 2 and 3 the other: from (0, 0.5) to (1, 0.5), a level line across the whole
         // width, hence 1.0 * 4000 pixels.
         MP_controlsOf(p)[MP_Controls::DirBlur::line] = 0.0f,
         MP_controlsOf(p).at(MP_Controls::DirBlur::line, 1) = 0.5f,
         MP_controlsOf(p).at(MP_Controls::DirBlur::line, 2) = 1.0f,
         MP_controlsOf(p).at(MP_Controls::DirBlur::line, 3) = 0.5f; // 4000 px: 500 samples
         FlatCurve(p, MP_Controls::DirBlur::masking.row);
         MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::RadialBlur, "RadialBlur",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::RadialBlur::length] = 1.0f;
         MP_controlsOf(p)[MP_Controls::RadialBlur::angle] = 0.3f;
         MP_controlsOf(p).at(MP_Controls::RadialBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance radius 100",
     [](MP_Params& p)
     {
         // The radius control counts in units of 500 pixels: 0.2 * 500 = 100 here and 0.5 * 500 =
         // 250 in the next row.
         MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.2f;
         MP_controlsOf(p)[MP_Controls::Enhance::detail] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Enhance::micro] = 0.5f;
         // In this kernel the curve belongs to the intensity control, so its row is passed where
         // other kernels pass that of masking.
         FlatCurve(p, MP_Controls::Enhance::intensity.row);
         MP_controlsOf(p).at(MP_Controls::Enhance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance radius 250",
     [](MP_Params& p)
     {
         // Only the radius differs from the row before, so the two times show how the cost grows
         // when the radius becomes 2.5 times as large.
         MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Enhance::detail] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Enhance::micro] = 0.5f;
         FlatCurve(p, MP_Controls::Enhance::intensity.row);
         MP_controlsOf(p).at(MP_Controls::Enhance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus radius 100",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Focus::size] = 0.2f;
         MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.3f;
         // The centre has two values, and the chained assignment gives both 0.5, the middle of the
         // picture in either direction.
         MP_controlsOf(p)[MP_Controls::Focus::centre] = MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) =
             0.5f;
         MP_controlsOf(p).at(MP_Controls::Focus::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus radius 250",
     [](MP_Params& p)
     {
         // The same 500-pixel unit as for Enhance, giving 250; zone and centre stay as in the row
         // before to keep the pair comparable.
         MP_controlsOf(p)[MP_Controls::Focus::size] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.3f;
         MP_controlsOf(p)[MP_Controls::Focus::centre] = MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) =
             0.5f;
         MP_controlsOf(p).at(MP_Controls::Focus::layer, 1) = 100.0f;
     }},
    {MP_Kernel::TiltShift, "TiltShift radius 250",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::TiltShift::size] = 0.5f;
         MP_controlsOf(p)[MP_Controls::TiltShift::sharpness] = 0.5f;
         MP_controlsOf(p)[MP_Controls::TiltShift::temperature] = 0.55f;
         // Again two end points in one statement: (0, 0.6) to (1, 0.6), a level line at 0.6 * 3000
         // = 1800 pixels of the height.
         MP_controlsOf(p)[MP_Controls::TiltShift::line] = 0.0f,
         MP_controlsOf(p).at(MP_Controls::TiltShift::line, 1) = 0.6f,
         MP_controlsOf(p).at(MP_Controls::TiltShift::line, 2) = 1.0f,
         MP_controlsOf(p).at(MP_Controls::TiltShift::line, 3) = 0.6f;
         MP_controlsOf(p).at(MP_Controls::TiltShift::layer, 1) = 100.0f;
     }},
    {MP_Kernel::BokehBlur, "BokehBlur size 1",
     [](MP_Params& p)
     {
         // This kernel depends on the generated textures that BM_EffectKernel installs before the
         // run.
         MP_controlsOf(p)[MP_Controls::BokehBlur::size] = 1.0f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::strength] = 0.5f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::saturation] = 0.5f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::scale] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::BokehBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LightTuner, "LightTuner radius 10",
     [](MP_Params& p)
     {
         // The unit is smaller than for Enhance and Focus: 0.2 stands for a radius of 10, so the
         // full control would be 50 pixels.
         MP_controlsOf(p)[MP_Controls::LightTuner::radius] = 0.2f;
         MP_controlsOf(p)[MP_Controls::LightTuner::exponent] = 0.5f;
         MP_controlsOf(p)[MP_Controls::LightTuner::light] =
             MP_controlsOf(p).at(MP_Controls::LightTuner::light, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::LightTuner::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus defaults, preview 0.25",
     [](MP_Params& p)
     {
         // Size and zone both differ from the two Focus rows above, so this time cannot be set
         // against theirs to read off the effect of the preview factor.
         MP_controlsOf(p)[MP_Controls::Focus::size] = 0.1f;
         MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Focus::centre] = MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) =
             0.5f;
         MP_controlsOf(p).at(MP_Controls::Focus::layer, 1) = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::AddReflector, "AddReflector defaults",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddReflector::light] =
             MP_controlsOf(p).at(MP_Controls::AddReflector::light, 1) = 0.5f;
         // The colour has three values, one for each channel; 1.0 in each gives white.
         for (int c = 0; c < 3; ++c)
             MP_controlsOf(p).at(MP_Controls::AddReflector::colour, c) = 1.0f;
         MP_controlsOf(p).at(MP_Controls::AddReflector::layer, 1) = 100.0f;
     }},
    {MP_Kernel::AddReflector, "AddReflector defaults, preview 0.25",
     [](MP_Params& p)
     {
         // Repeats the values of the row before, with the preview factor as the only difference. A
         // change to one row has to be made in the other too, or the comparison is lost.
         MP_controlsOf(p)[MP_Controls::AddReflector::light] =
             MP_controlsOf(p).at(MP_Controls::AddReflector::light, 1) = 0.5f;
         for (int c = 0; c < 3; ++c)
             MP_controlsOf(p).at(MP_Controls::AddReflector::colour, c) = 1.0f;
         MP_controlsOf(p).at(MP_Controls::AddReflector::layer, 1) = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_EffectKernel(benchmark::State& state)
{
    // Has to come before the kernel runs, since the bokeh blur needs these texture slots filled.
    // It is called whichever kernel is chosen, and it stays out of the measured time because the
    // timed loop lies inside RunKernelBenchmark.
    MP_installGeneratedTextures(MP_BOKEH_BLUR_FIRST_SLOT, MP_BOKEH_BLUR_LAST_SLOT);
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The size of the table sets the range of kernel arguments, which keeps the unchecked index in
// BM_EffectKernel within bounds when rows are added or removed.
BENCHMARK(BM_EffectKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
