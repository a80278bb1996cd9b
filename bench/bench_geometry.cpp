// The geometry and distortion kernels and the RAW geometry on the 12-megapixel photograph,
// on 1 band thread and on all, grouped as the catalogue corrections, offset and mirrors,
// frame, shear and stretch, the radial lens kernels, Dissolve at 50 passes, the
// distortions and the RAW geometry with auto fit. Each is one bilinear read per pixel
// (Dissolve: 50 scatter passes; auto fit: 20 border counts before the pass).

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

namespace
{
// Writes the first two values of one parameter row directly. It takes a bare row number, so the
// same helper serves controls with different names: the centre of most kernels, the axis of the
// two mirrors and the light of GlasStruct. It returns nothing, which still lets a call stand as
// one operand in the comma chains below, as long as its result is not used.
void centre(MP_Params& p, int row)
{
    p.p[row][0] = 0.45f;
    p.p[row][1] = 0.55f;
}

// Each entry pairs a kernel with its label and a lambda that writes the settings into the
// parameters it is handed. The lambdas capture nothing and set just the controls they name, so
// whatever else the block holds stays as the caller prepared it. An entry's position is its
// benchmark argument: Horizon is 0, Dissolve 13 and RAWGeometry 18. Inserting an entry shifts the
// numbers of all that follow and makes results listed by index incomparable with earlier runs.
const bench::SKernelSetting kKernels[] = {
    // Catalogue corrections.
    {MP_Kernel::Horizon, "corrections: Horizon 5°",
     [](MP_Params& p)
     {
         // The lines up to the semicolon form one statement, joined by comma operators and run
         // from left to right. Angles are given on the control's own scale, not in degrees: 0.75
         // stands beside the label's 5° here, 0.58 beside 30° in Rotate. The label is plain text,
         // so it has to be changed by hand together with the value.
         MP_controlsOf(p)[MP_Controls::Horizon::angle] = 0.75f,
         MP_controlsOf(p)[MP_Controls::Horizon::zoom] = 0.1f, centre(p, MP_Controls::Horizon::centre.row),
         MP_controlsOf(p).at(MP_Controls::Horizon::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Rotate, "corrections: Rotate 30° with twist",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Rotate::angle] = 0.58f,
         MP_controlsOf(p)[MP_Controls::Rotate::twist] = 0.52f,
         MP_controlsOf(p)[MP_Controls::Rotate::zoom] = 0.1f, centre(p, MP_Controls::Rotate::centre.row),
         MP_controlsOf(p).at(MP_Controls::Rotate::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Perspective, "corrections: Perspective",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Perspective::vertical] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Perspective::horizontal] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Perspective::zoom] = 0.1f,
         centre(p, MP_Controls::Perspective::centre.row),
         MP_controlsOf(p).at(MP_Controls::Perspective::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Trapez, "corrections: Trapez",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Trapez::horizontal] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Trapez::vertical] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Trapez::stretchHorizontal] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Trapez::stretchVertical] = 0.55f,
         MP_controlsOf(p).at(MP_Controls::Trapez::layer, 1) = 100.0f;
     }},
    // Offset and mirrors.
    {MP_Kernel::Offset, "offset/mirrors: Offset",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Offset::horizontal] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Offset::vertical] = 0.35f,
         MP_controlsOf(p).at(MP_Controls::Offset::layer, 1) = 100.0f;
     }},
    {MP_Kernel::HorMirror, "offset/mirrors: HorMirror 60 %",
     [](MP_Params& p)
     {
         // The cover of 0.2 here and of 0.8 in VerMirror carry the same 60 % in their labels: both
         // lie 0.3 away from 0.5, and 0.3 is 60 % of the half range of 0.5. The two rows thus sit
         // on opposite sides of the middle.
         MP_controlsOf(p)[MP_Controls::HorMirror::cover] = 0.2f, centre(p, MP_Controls::HorMirror::axis.row),
         MP_controlsOf(p).at(MP_Controls::HorMirror::layer, 1) = 100.0f;
     }},
    {MP_Kernel::VerMirror, "offset/mirrors: VerMirror 60 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::VerMirror::cover] = 0.8f, centre(p, MP_Controls::VerMirror::axis.row),
         MP_controlsOf(p).at(MP_Controls::VerMirror::layer, 1) = 100.0f;
     }},
    // Frame, shear and stretch.
    {MP_Kernel::AddFrame, "frame/shear/stretch: AddFrame",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddFrame::size] = 0.5f, centre(p, MP_Controls::AddFrame::centre.row),
         MP_controlsOf(p).at(MP_Controls::AddFrame::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Scissor, "frame/shear/stretch: Scissor",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Scissor::horizontal] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Scissor::vertical] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Scissor::zoom] = 0.1f, centre(p, MP_Controls::Scissor::centre.row),
         MP_controlsOf(p).at(MP_Controls::Scissor::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Stretch, "frame/shear/stretch: Stretch",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Stretch::horizontal] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Stretch::vertical] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Stretch::zoom] = 0.1f, centre(p, MP_Controls::Stretch::centre.row),
         MP_controlsOf(p).at(MP_Controls::Stretch::layer, 1) = 100.0f;
     }},
    // Radial lens kernels.
    {MP_Kernel::Magnet, "radial lens: Magnet",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Magnet::strength] = 0.9f,
         MP_controlsOf(p)[MP_Controls::Magnet::radius] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Magnet::zoom] = 0.1f, centre(p, MP_Controls::Magnet::centre.row),
         MP_controlsOf(p).at(MP_Controls::Magnet::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LensCorrection, "radial lens: LensCorrection",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LensCorrection::distortion] = 0.8f,
         centre(p, MP_Controls::LensCorrection::centre.row),
         MP_controlsOf(p).at(MP_Controls::LensCorrection::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ChromaticMove, "radial lens: ChromaticMove",
     [](MP_Params& p)
     {
         // The three channels get different values, 0.9, 0.5 and 0.1, evenly spaced around 0.5, so
         // no two of them share a setting.
         MP_controlsOf(p)[MP_Controls::ChromaticMove::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::red] = 0.9f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::green] = 0.5f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::blue] = 0.1f;
         // A second statement begins here, since the chain above ended with a semicolon. The
         // indented line below belongs to this one.
         centre(p, MP_Controls::ChromaticMove::centre.row),
             MP_controlsOf(p).at(MP_Controls::ChromaticMove::layer, 1) = 100.0f;
     }},
    // Dissolve.
    {MP_Kernel::Dissolve, "Dissolve 50 passes",
     [](MP_Params& p)
     {
         // The value is again a position on the control's scale and not a count: 1.0 goes with the
         // 50 passes of the label. The number of passes governs the cost of this row, so a lower
         // value would need a new label.
         MP_controlsOf(p)[MP_Controls::Dissolve::passes] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Dissolve::mixing] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Dissolve::share] = 0.2f,
         MP_controlsOf(p).at(MP_Controls::Dissolve::layer, 1) = 100.0f;
     }},
    // Distortions.
    {MP_Kernel::Airbag, "distortions: Airbag",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Airbag::bulge] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Airbag::size] = 0.2f, centre(p, MP_Controls::Airbag::centre.row),
         MP_controlsOf(p).at(MP_Controls::Airbag::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GlasStruct, "distortions: GlasStruct",
     [](MP_Params& p)
     {
         // The repeat and strength act together with a relief texture, which the benchmark
         // function installs before the kernel runs.
         MP_controlsOf(p)[MP_Controls::GlasStruct::repeat] = 0.5f,
         MP_controlsOf(p)[MP_Controls::GlasStruct::strength] = 0.7f,
         centre(p, MP_Controls::GlasStruct::light.row),
         MP_controlsOf(p).at(MP_Controls::GlasStruct::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Twirl, "distortions: Twirl",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Twirl::radius] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Twirl::twist] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Twirl::zoom] = 0.1f, centre(p, MP_Controls::Twirl::centre.row),
         MP_controlsOf(p).at(MP_Controls::Twirl::layer, 1) = 100.0f;
     }},
    {MP_Kernel::WaveDistort, "distortions: WaveDistort",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyX] = 0.4f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyY] = 0.3f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeX] = 0.15f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeY] = 0.1f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::zoom] = 0.1f;
         // The caustics control is filled as a whole row by the curve helper, not as a single
         // number like the controls above it.
         bench::FlatCurve(p, MP_Controls::WaveDistort::caustics.row);
         // This is a member of the parameter block itself, so it is set without the control
         // accessor. Being constant, it gives repeated runs the same input.
         p.anim_count = 3.0f;
         MP_controlsOf(p).at(MP_Controls::WaveDistort::layer, 1) = 100.0f;
     }},
    // RAW geometry with auto fit.
    {MP_Kernel::RAWGeometry, "RAWGeometry lens, perspective, 8° turn, auto fit",
     [](MP_Params& p)
     {
         // This entry, unlike the others in the table, sets no layer value. The rotation of 0.7
         // belongs to the 8° in the label.
         MP_controlsOf(p)[MP_Controls::RAWGeometry::lens] = 0.6f,
         MP_controlsOf(p)[MP_Controls::RAWGeometry::vertical] = 0.55f,
         MP_controlsOf(p)[MP_Controls::RAWGeometry::horizontal] = 0.5f,
         MP_controlsOf(p)[MP_Controls::RAWGeometry::rotation] = 0.7f,
         MP_controlsOf(p)[MP_Controls::RAWGeometry::zoom] = 0.0f;
         MP_controlsOf(p)[MP_Controls::RAWGeometry::aspect] = 0.5f;
         // The chained assignment runs from right to left: value 1 of the control receives 0.5
         // first, then value 0 receives the same number.
         MP_controlsOf(p)[MP_Controls::RAWGeometry::scroll] =
             MP_controlsOf(p).at(MP_Controls::RAWGeometry::scroll, 1) = 0.5f;
         MP_controlsOf(p)[MP_Controls::RAWGeometry::centre] =
             MP_controlsOf(p).at(MP_Controls::RAWGeometry::centre, 1) = 0.5f;
         // Switches on the auto fit named in the label. Its border counts come on top of the pixel
         // pass, so the time of this row does not compare directly with the single-pass rows.
         MP_controlsOf(p)[MP_Controls::RAWGeometry::autofit] = 1.0f;
         // Keystone holds four values, indices 0 to 3, and all of them get the same 0.5.
         for (int k = 0; k < 4; ++k)
             MP_controlsOf(p).at(MP_Controls::RAWGeometry::keystone, k) = 0.5f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_GeometryKernel(benchmark::State& state)
{
    // The function is entered anew for each combination of row and thread count, so the null check
    // avoids installing the texture again once it is there. It must come before the run below,
    // because GlasStruct reads the relief; the other rows pass through the check as well.
    if (MP_UI_GetTextureData(2) == nullptr) MP_installGeneratedTextures(2, 2); // GlasStruct's relief
    // The index is used without a range check. It stays valid because the registration below
    // derives its arguments from the size of this same table.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// The lambda passes the table's size along, which Apply itself cannot do as it hands over just the
// benchmark. A new table entry is therefore registered without any change here.
BENCHMARK(BM_GeometryKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
