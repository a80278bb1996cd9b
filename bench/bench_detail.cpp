// The black and white point, sharpening, smoothing, glow, local contrast, chroma balance, local
// contour and colour contrast kernels on a 12-megapixel
// photograph-like image at their catalogue defaults (typical values for the kernels run
// by name only), on 1 band thread and on all. Local contrast and the edge-preserving smoothing
// also at preview factor 0.25 (on the same picture, with the radii of the preview), with the
// peak of their work memory in bytes per pixel; ImageSmooth also on the preview's own 3-megapixel
// picture.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using bench::FlatCurve;

// The gradient composites' catalogue defaults.
void gradientDefaults(MP_Params& p)
{
    // The positions written are those of GradientHDSharpen, yet the GradientSoften row calls this
    // function too, so both kernels must keep the same control layout or the second one would run
    // on misplaced values.
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::radius] = 0.125f;
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::contours] = 0.5f;
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::strength] = 0.75f;
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::quality] = 0.223f;
    // FlatCurve gets the row at which the masking curve lies instead of a single value, since a
    // curve takes up several entries of the block.
    FlatCurve(p, MP_Controls::GradientHDSharpen::masking.row);
    // Plain indexing writes the first value of a control and at(control, 1) the second. Only the
    // second layer value is set; the first keeps what the block came with.
    MP_controlsOf(p).at(MP_Controls::GradientHDSharpen::layer, 1) = 100.0f;
}

// The edge-preserving smoothing at its catalogue defaults.
void imageSmoothDefaults(MP_Params& p)
{
    // Shared by the two ImageSmooth rows of the table and by BM_ImageSmoothPreviewPicture, so that
    // their times differ by preview factor and picture size and not by settings.
    MP_controlsOf(p)[MP_Controls::ImageSmooth::radius] = 0.5f;
    MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.25f;
    FlatCurve(p, MP_Controls::ImageSmooth::masking.row);
    MP_controlsOf(p).at(MP_Controls::ImageSmooth::layer, 1) = 100.0f;
}

// LocalContour and ColorContrast at a 50-pixel radius.
void neighbourhoodDefaults(MP_Params& p, float strength)
{
    // Written through the positions of LocalContour for ColorContrast as well, which therefore has
    // to keep radius, strength, masking and layer in the same places. The control counts in units
    // of 500 pixels here: 0.1 * 500 = 50.
    MP_controlsOf(p)[MP_Controls::LocalContour::radius] = 0.1f;
    MP_controlsOf(p)[MP_Controls::LocalContour::strength] = strength;
    FlatCurve(p, MP_Controls::LocalContour::masking.row);
    MP_controlsOf(p).at(MP_Controls::LocalContour::layer, 1) = 100.0f;
}

// The position of a row is the kernel argument of BM_DetailKernel. Inserting a row in the middle
// shifts the arguments of those behind it, and stored results would then be compared with another
// kernel; a row added at the end leaves them alone. The string tells apart rows that run the same
// kernel with different settings.
const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::bwpoint, "bwpoint",
     [](MP_Params& p)
     {
         // The two points are members of the parameter block itself, not controls, so this row
         // needs neither MP_controlsOf nor a layer value.
         p.lummin = 0.05f;
         p.lummax = 0.95f;
     }},
    {MP_Kernel::manualbwpoint, "manualbwpoint",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::manualbwpoint::black] = 0.1f;
         MP_controlsOf(p)[MP_Controls::manualbwpoint::white] = 0.9f;
         MP_controlsOf(p).at(MP_Controls::manualbwpoint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ManualRGBpoint, "ManualRGBpoint",
     [](MP_Params& p)
     {
         // Writes the raw rows 2 * c + 1, that is 1, 3 and 5 for c = 0, 1 and 2, and leaves rows
         // 0, 2 and 4 as they were. The row numbers are tied to the control layout of
         // ManualRGBpoint and have to follow it if that changes.
         for (int c = 0; c < 3; ++c)
             p.p[2 * c + 1][0] = 1.0f;
         MP_controlsOf(p).at(MP_Controls::ManualRGBpoint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SyntheticExposePicture, "SyntheticExposePicture",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::SyntheticExposePicture::exposure] = 0.7f; }},
    {MP_Kernel::ReExposePicture, "ReExposePicture",
     [](MP_Params& p)
     {
         // The two values have to differ for the kernel to be given a change of exposure; here
         // they lie 0.2 apart.
         MP_controlsOf(p)[MP_Controls::ReExposePicture::from] = 0.5f;
         MP_controlsOf(p)[MP_Controls::ReExposePicture::to] = 0.3f;
     }},
    {MP_Kernel::LocalWhitebalance, "LocalWhitebalance",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LocalWhitebalance::radius] = 0.02f;
         MP_controlsOf(p)[MP_Controls::LocalWhitebalance::strength] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::LocalWhitebalance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ChromaticAberration, "ChromaticAberration",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ChromaticAberration::radius] = 0.4f;
         MP_controlsOf(p)[MP_Controls::ChromaticAberration::strength] = 0.25f;
         MP_controlsOf(p).at(MP_Controls::ChromaticAberration::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Sharpen, "Sharpen",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Sharpen::strength] = 0.5f;
         FlatCurve(p, MP_Controls::Sharpen::masking.row);
         MP_controlsOf(p).at(MP_Controls::Sharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SubSharpen, "SubSharpen",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SubSharpen::strength] = 0.5f;
         MP_controlsOf(p)[MP_Controls::SubSharpen::pull] = 0.5f;
     }},
    {MP_Kernel::LocalContrast, "LocalContrast",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LocalContrast::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::LocalContrast::strength] = 0.5f;
         FlatCurve(p, MP_Controls::LocalContrast::masking.row);
         MP_controlsOf(p).at(MP_Controls::LocalContrast::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LocalContrast, "LocalContrast preview 0.25",
     [](MP_Params& p)
     {
         // Keep these values equal to those of the row above: the pair is meant to differ in the
         // preview factor alone, so that the gap between the two times shows its effect.
         MP_controlsOf(p)[MP_Controls::LocalContrast::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::LocalContrast::strength] = 0.5f;
         FlatCurve(p, MP_Controls::LocalContrast::masking.row);
         MP_controlsOf(p).at(MP_Controls::LocalContrast::layer, 1) = 100.0f;
         p.previewscalingfactor = 0.25f;
     }},
    {MP_Kernel::ImageSmooth, "ImageSmooth", [](MP_Params& p) { imageSmoothDefaults(p); }},
    {MP_Kernel::ChannelSmooth, "ChannelSmooth",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ChannelSmooth::radius] = 0.5f;
         // The chain is assigned from the right, blue first, then green and red, so the three
         // channels end up with the same 0.5.
         MP_controlsOf(p)[MP_Controls::ChannelSmooth::red] =
             MP_controlsOf(p)[MP_Controls::ChannelSmooth::green] =
                 MP_controlsOf(p)[MP_Controls::ChannelSmooth::blue] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::ChannelSmooth::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GaussSmooth, "GaussSmooth",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::GaussSmooth::radius] = 0.1f;
         MP_controlsOf(p).at(MP_Controls::GaussSmooth::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GaussAura, "GaussAura",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::GaussAura::radius] = 0.2f;
         MP_controlsOf(p)[MP_Controls::GaussAura::intensity] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::GaussAura::layer, 1) = 100.0f;
     }},
    {MP_Kernel::VeilingGlare, "VeilingGlare",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::VeilingGlare::radius] = 0.1f;
         MP_controlsOf(p)[MP_Controls::VeilingGlare::strength] = 0.5f;
         FlatCurve(p, MP_Controls::VeilingGlare::masking.row);
         MP_controlsOf(p).at(MP_Controls::VeilingGlare::layer, 1) = 100.0f;
     }},
    {MP_Kernel::MaskLocalContrast, "MaskLocalContrast",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskLocalContrast::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::MaskLocalContrast::strength] = 0.5f;
         MP_controlsOf(p)[MP_Controls::MaskLocalContrast::details] = 0.5f;
         MP_controlsOf(p)[MP_Controls::MaskLocalContrast::maskSmoothing] = 0.2f;
         MP_controlsOf(p)[MP_Controls::MaskLocalContrast::addLuminance] = 0.5f;
         FlatCurve(p, MP_Controls::MaskLocalContrast::masking.row);
         MP_controlsOf(p).at(MP_Controls::MaskLocalContrast::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GradientHDSharpen, "GradientHDSharpen", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::GradientSoften, "GradientSoften", [](MP_Params& p) { gradientDefaults(p); }},
    {MP_Kernel::BalanceChroma, "BalanceChroma",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 0.5f;
         // A fraction between 0 and 1 like the other controls, so not itself a number of passes.
         MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = 0.49f;
         FlatCurve(p, MP_Controls::BalanceChroma::masking.row);
         MP_controlsOf(p).at(MP_Controls::BalanceChroma::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LocalContour, "LocalContour", [](MP_Params& p) { neighbourhoodDefaults(p, 0.75f); }},
    {MP_Kernel::ColorContrast, "ColorContrast", [](MP_Params& p) { neighbourhoodDefaults(p, 0.5f); }},
    {MP_Kernel::ImageSmooth, "ImageSmooth preview 0.25",
     [](MP_Params& p)
     {
         // The shared defaults leave the preview factor alone, so it is set separately afterwards.
         // This row still runs on the large picture; the small one has its own benchmark below.
         imageSmoothDefaults(p);
         p.previewscalingfactor = 0.25f;
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_DetailKernel(benchmark::State& state)
{
    // The index is used unchecked. It stays inside the table because the registration below hands
    // the table's own size to KernelTableArguments.
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

// ImageSmooth as the preview runs it: on the 3-megapixel picture of the preview at scale 0.25 (the
// middle quarter of the photograph, half its width and half its height) with the preview's radii.
// Argument: band threads (0 = all).
void BM_ImageSmoothPreviewPicture(benchmark::State& state)
{
    // The returned number, not the argument, goes into the threads counter at the end, as an
    // argument of 0 would say nothing about the threads used.
    const int threads = bench::UseThreads(state.range(0));
    constexpr int width = bench::kPreviewWidth, height = bench::kPreviewHeight;
    // Static, so the picture is built on the first call only and the runs with one thread and with
    // all of them read the same pixels. Building it stays outside the timed loop.
    static const std::vector<std::uint16_t> picture = bench::PreviewPicture();
    // A separate output of the same size leaves the picture untouched, so each iteration starts
    // from the same input without copying it back first.
    std::vector<std::uint16_t> destination(picture.size());
    // Done ahead of the loop, so that preparing the tables does not count towards the first
    // iteration.
    MP_InitLookupTables();
    // The block is completed once and then serves as the template from which each iteration takes
    // its copy.
    const auto block = bench::CompletedBlock(MP_Kernel::ImageSmooth,
                                             [](MP_Params& p)
                                             {
                                                 imageSmoothDefaults(p);
                                                 p.previewscalingfactor = 0.25f;
                                             });
    for (auto _ : state)
    {
        // The kernel gets a pointer through which it may change the block, so each iteration works
        // on a fresh copy and never on what the previous one left. The copy is part of the
        // measured time, and unique_ptr frees it at the end of the iteration.
        auto params = std::make_unique<MP_Params>(*block);
        // Any result other than MP_SUCCESS turns the entry into an error, so that a kernel giving
        // up early cannot pass for a fast one.
        if (MP_calcPixelByName(MP_Kernel::ImageSmooth, width, height, picture.data(), destination.data(), 6,
                               6, params.get(), -1, 0.0f, 1.0f) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        // Makes the output count as used, so the optimiser cannot treat the work that fills it as
        // unneeded.
        benchmark::DoNotOptimize(destination.data());
    }
    state.counters["threads"] = threads;
}

// Real time is reported because the work is spread over band threads, whose time the CPU clock of
// the calling thread would miss. The fixed three iterations keep a run short and give the same
// number of passes for both thread settings.
BENCHMARK(BM_ImageSmoothPreviewPicture)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The count comes from the table, so a new row is registered without a change here. The lambda
// captures nothing, as Apply is given a plain function; kKernels is reachable because it lies at
// namespace scope.
BENCHMARK(BM_DetailKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
