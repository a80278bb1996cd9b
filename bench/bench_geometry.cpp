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
void centre(MP_Params& p, int row)
{
    p.p[row][0] = 0.45f;
    p.p[row][1] = 0.55f;
}

const bench::SKernelSetting kKernels[] = {
    // Catalogue corrections.
    {MP_Kernel::Horizon, "corrections: Horizon 5°",
     [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][0] = 0.1f, centre(p, 2), p.p[3][1] = 100.0f; }},
    {MP_Kernel::Rotate, "corrections: Rotate 30° with twist",
     [](MP_Params& p)
     { p.p[0][0] = 0.58f, p.p[1][0] = 0.52f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    {MP_Kernel::Perspective, "corrections: Perspective",
     [](MP_Params& p)
     { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    {MP_Kernel::Trapez, "corrections: Trapez",
     [](MP_Params& p)
     { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.55f, p.p[4][1] = 100.0f; }},
    // Offset and mirrors.
    {MP_Kernel::Offset, "offset/mirrors: Offset",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.35f, p.p[2][1] = 100.0f; }},
    {MP_Kernel::HorMirror, "offset/mirrors: HorMirror 60 %",
     [](MP_Params& p) { p.p[0][0] = 0.2f, centre(p, 1), p.p[2][1] = 100.0f; }},
    {MP_Kernel::VerMirror, "offset/mirrors: VerMirror 60 %",
     [](MP_Params& p) { p.p[0][0] = 0.8f, centre(p, 1), p.p[2][1] = 100.0f; }},
    // Frame, shear and stretch.
    {MP_Kernel::AddFrame, "frame/shear/stretch: AddFrame",
     [](MP_Params& p) { p.p[0][0] = 0.5f, centre(p, 1), p.p[2][1] = 100.0f; }},
    {MP_Kernel::Scissor, "frame/shear/stretch: Scissor",
     [](MP_Params& p)
     { p.p[0][0] = 0.7f, p.p[1][0] = 0.4f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    {MP_Kernel::Stretch, "frame/shear/stretch: Stretch",
     [](MP_Params& p)
     { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    // Radial lens kernels.
    {MP_Kernel::Magnet, "radial lens: Magnet",
     [](MP_Params& p)
     { p.p[0][0] = 0.9f, p.p[1][0] = 0.4f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    {MP_Kernel::LensCorrection, "radial lens: LensCorrection",
     [](MP_Params& p) { p.p[0][0] = 0.8f, centre(p, 1), p.p[2][1] = 100.0f; }},
    {MP_Kernel::ChromaticMove, "radial lens: ChromaticMove",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.9f, p.p[2][0] = 0.5f, p.p[3][0] = 0.1f;
         centre(p, 4), p.p[5][1] = 100.0f;
     }},
    // Dissolve.
    {MP_Kernel::Dissolve, "Dissolve 50 passes",
     [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.3f, p.p[2][0] = 0.2f, p.p[3][1] = 100.0f; }},
    // Distortions.
    {MP_Kernel::Airbag, "distortions: Airbag",
     [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, centre(p, 2), p.p[3][1] = 100.0f; }},
    {MP_Kernel::GlasStruct, "distortions: GlasStruct",
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.7f, centre(p, 2), p.p[3][1] = 100.0f; }},
    {MP_Kernel::Twirl, "distortions: Twirl",
     [](MP_Params& p)
     { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.1f, centre(p, 3), p.p[4][1] = 100.0f; }},
    {MP_Kernel::WaveDistort, "distortions: WaveDistort",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.3f, p.p[2][0] = 0.15f, p.p[3][0] = 0.1f, p.p[4][0] = 0.1f;
         bench::FlatCurve(p, 5);
         p.anim_count = 3.0f;
         p.p[6][1] = 100.0f;
     }},
    // RAW geometry with auto fit.
    {MP_Kernel::RAWGeometry, "RAWGeometry lens, perspective, 8° turn, auto fit",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.55f, p.p[2][0] = 0.5f, p.p[3][0] = 0.7f, p.p[4][0] = 0.0f;
         p.p[5][0] = 0.5f;
         p.p[6][0] = p.p[6][1] = 0.5f;
         p.p[7][0] = p.p[7][1] = 0.5f;
         p.p[8][0] = 1.0f;
         for (int k = 0; k < 4; ++k)
             p.p[9][k] = 0.5f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_GeometryKernel(benchmark::State& state)
{
    if (MP_UI_GetTextureData(2) == nullptr) MP_installGeneratedTextures(2, 2); // GlasStruct's relief
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_GeometryKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
