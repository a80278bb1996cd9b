// The classic denoise kernels on a 12-megapixel image at their catalogue defaults
// (or typical values for the kernels run by name only), on 1 band thread and on all.

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Times nine classic denoise kernels by name on one synthetic noisy image. Each kKernels entry
// names a kernel, says whether it takes its input from the destination, and supplies a function
// that fills the controls. BM_ClassicDeNoise picks an entry by its first argument, builds the
// image and parameters once, then calls the kernel in the timed loop. For in-place kernels the
// destination is refilled from the source before each call, outside the measured time.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

struct KernelSetup
{
    const char* name;
    bool readsDestination; // input in the destination (run in place)
    // A plain function pointer, so a setup can be a lambda without captures or a template instance
    // such as morphologyControls<C>.
    void (*controls)(MP_Params&);
};

void flatCurve(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        // Even elements hold the position and odd ones the value: k = 3 writes 0.6 to element 6
        // and 1 to element 7. The curve is 1 from end to end.
        p.p[row][2 * k] = static_cast<float>(k) / 5.0f;
        p.p[row][2 * k + 1] = 1.0f;
    }
}

// Erosion and dilation at the catalogue defaults.
template <class C> void morphologyControls(MP_Params& p)
{
    // C must provide radius, sharpness, masking and layer, which lets Erode and Dilate share this
    // setup.
    MP_controlsOf(p)[C::radius] = 0.1f;
    MP_controlsOf(p)[C::sharpness] = 0.75f;
    flatCurve(p, C::masking.row);
    MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

// The position in this table is the kernel argument of the benchmark, so inserting or moving an
// entry renumbers the result rows.
const KernelSetup kKernels[] = {
    {MP_Kernel::DeNoiseAverage, false,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseAverage::strength] = 0.5f;
         flatCurve(p, MP_Controls::DeNoiseAverage::masking.row);
         MP_controlsOf(p).at(MP_Controls::DeNoiseAverage::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SubDeNoiseAverage, false,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SubDeNoiseAverage::amount] = 0.5f;
         MP_controlsOf(p)[MP_Controls::SubDeNoiseAverage::mix] = 0.5f;
     }},
    {MP_Kernel::DeNoiseMedian, false,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseMedian::strength] = 0.5f;
         flatCurve(p, MP_Controls::DeNoiseMedian::masking.row);
         MP_controlsOf(p).at(MP_Controls::DeNoiseMedian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::DeNoiseGapfill, false,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::threshold] = 0.25f;
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::iterations] = 0.30f;
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::smoothing] = 0.0f;
         flatCurve(p, MP_Controls::DeNoiseGapfill::masking.row);
         MP_controlsOf(p).at(MP_Controls::DeNoiseGapfill::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Erode, false, morphologyControls<MP_Controls::Erode>},
    {MP_Kernel::Dilate, false, morphologyControls<MP_Controls::Dilate>},
    {MP_Kernel::Doppler, false,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Doppler::radius] = 0.5f; // radius 5
         MP_controlsOf(p)[MP_Controls::Doppler::strength] = 0.5f;
         flatCurve(p, MP_Controls::Doppler::masking.row);
         MP_controlsOf(p).at(MP_Controls::Doppler::layer, 1) = 100.0f;
     }},
    {MP_Kernel::RemoveArtifacts, true,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::sharpness] = 0.5f;
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::scales] = 0.5f; // six scales, up to radius 31
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::levels] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::RemoveArtifacts::layer, 1) = 100.0f;
     }},
    {MP_Kernel::DitherFS, true,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DitherFS::intensity] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::DitherFS::layer, 1) = 100.0f;
     }},
};

// A test scene for the denoise kernels: soft colour gradients, textured squares of
// 16 pixels (edges for the edge-aware kernels) and noise of about 2 % with a few
// hot pixels (what the median and gap fill are for).
std::vector<std::uint16_t> makeImage()
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::uint32_t random = 777;
    auto next = [&random]
    {
        // Unsigned arithmetic wraps modulo 2^32, and the fixed start value yields the same picture
        // on every run. The low eight bits are dropped because they repeat with short periods in
        // such a generator.
        random = random * 1664525u + 1013904223u;
        return random >> 8;
    };
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            // One block in five along each row and column is raised, which forms diagonal stripes
            // of squares.
            const bool square = ((x / 16) + (y / 16)) % 5 == 0;
            const bool hot = next() % 4096 == 0;
            std::uint16_t* px = image.data() + (static_cast<std::size_t>(y) * kWidth + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                // The product peaks at 36000 * 9997, about 360 million, and so fits an int. At the
                // last pixel the third channel's gradient adds 35989.
                int v = 10000 + (ch + 1) * 12000 * (x + 2 * y) / (kWidth + 2 * kHeight) + (square ? 9000 : 0);
                v += static_cast<int>(next() % 2601) - 1300;
                // Without the hot case v stays between 8700 and 56289, so full white comes from
                // hot pixels only, about 2930 of the 12 million.
                px[ch] = static_cast<std::uint16_t>(hot ? 65535 : std::clamp(v, 0, 65535));
            }
        }
    }
    return image;
}

// Arguments: kernel index, band threads (0 = all).
void BM_ClassicDeNoise(benchmark::State& state)
{
    const KernelSetup& kernel = kKernels[state.range(0)];
    const int threads = bench::UseThreads(state.range(1));
    // The label skips the first 12 characters, so every name in the table must be at least that
    // long.
    state.SetLabel(kernel.name + 12);

    const std::vector<std::uint16_t> source = makeImage();
    std::vector<std::uint16_t> destination(source.size());
    auto params = std::make_unique<MP_Params>();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    kernel.controls(*params);
    for (auto _ : state)
    {
        if (kernel.readsDestination)
        {
            // Without a fresh copy, the second iteration would filter the output of the first.
            state.PauseTiming();
            std::memcpy(destination.data(), source.data(), source.size() * sizeof(std::uint16_t));
            state.ResumeTiming();
        }
        const int result = MP_calcPixelByName(kernel.name, kWidth, kHeight, source.data(), destination.data(),
                                              6, 6, params.get(), -1, 0.0f, 1.0f);
        // SkipWithError does not leave the loop body; the loop ends when it next asks for an
        // iteration.
        if (result != MP_SUCCESS) state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["threads"] = threads;
}

// Nine kernels times two thread settings give 18 rows. Wall time is reported because CPU time of
// the calling thread would leave out work done on other threads.
BENCHMARK(BM_ClassicDeNoise)
    ->ArgNames({"kernel", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kKernels)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
