// The fusion weight and focus-stacking kernels on the 12-megapixel photograph and on a
// 1000 x 750 reduction of it, at the radius controls 0.01, 0.5 and 1.0, on 1 band thread
// and on all; and the plane box blur of a 12-megapixel weight map, extent 64 in three
// passes. Each reports the peak of its work memory in bytes per pixel of its image.

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/operators/fusion/MP_Fusion.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

namespace
{
// Every weight kernel of the family (all but the plane blur), in the table's order.
const std::vector<const char*> kKernels = []
{
    std::vector<const char*> names;
    for (const SKernelDescriptor& d : MP_fusionKernels)
        if (std::string_view(d.name) != MP_Kernel::HDRlinBlurHorVer) names.push_back(d.name);
    return names;
}();
const float kRadius[] = {0.01f, 0.5f, 1.0f};

struct SImage
{
    int width, height;
    std::vector<std::uint16_t> pixels;
};

const SImage& image(int size)
{
    static const SImage large{bench::kWidth, bench::kHeight, bench::Photograph()};
    static const SImage small = []
    {
        SImage s{1000, 750, std::vector<std::uint16_t>(std::size_t(1000) * 750 * 3)};
        MP_ResampleRGB16Rect(1000.0f, 750.0f, 1000.0f, float(bench::kWidth), float(bench::kHeight), 0.0f,
                             0.0f, float(bench::kWidth), float(bench::kHeight), large.pixels.data(),
                             s.pixels.data());
        return s;
    }();
    return size == 0 ? large : small;
}

// Arguments: kernel index, image (0 = 4000 x 3000, 1 = 1000 x 750), radius index, band threads (0 = all).
void BM_FusionKernel(benchmark::State& state)
{
    const char* name = kKernels[state.range(0)];
    const SImage& img = image(static_cast<int>(state.range(1)));
    const float radius = kRadius[state.range(2)];
    const int n = bench::UseThreads(state.range(3));
    state.SetLabel(name);
    MP_InitLookupTables();
    const auto block = bench::CompletedBlock(name,
                                             [&](MP_Params& p)
                                             {
                                                 // The layout the shared settings read for every kernel.
                                                 using C = MP_Controls::FusionWeightControls;
                                                 const auto controls = MP_controlsOf(p);
                                                 controls[C::radius] = radius;
                                                 controls[C::halo] = 0.5f;
                                                 controls[C::weight] = 0.5f;
                                                 controls[C::dayNight] = 0.5f;
                                                 controls[C::exponent] = 1.0f;
                                             });
    std::vector<std::uint16_t> map(std::size_t(img.width) * img.height);

    MP_ClearBuffer();
    double peak = 0.0;
    {
        bench::SWorkMemory memory;
        for (auto _ : state)
        {
            auto params = std::make_unique<MP_Params>(*block);
            if (MP_calcPixelByName(name, img.width, img.height, img.pixels.data(), map.data(), 6, 6,
                                   params.get(), -1, 0.0f, 1.0f) != MP_SUCCESS)
                state.SkipWithError("kernel failed");
            benchmark::DoNotOptimize(map.data());
        }
        MP_ClearBuffer();
        peak = memory.peakBytesPerPixel() * (double(bench::kWidth) * bench::kHeight) /
               (double(img.width) * img.height);
    }
    state.SetItemsProcessed(state.iterations() * img.width * img.height);
    state.counters["threads"] = n;
    state.counters["work_bytes_per_pixel"] = peak;
}

BENCHMARK(BM_FusionKernel)
    ->ArgNames({"kernel", "image", "radius", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(MP_fusionKernels)) - 2, 1),
                   {0, 1},
                   {0, 1, 2},
                   {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The plane box blur runs in its caller's thread: one row, whatever the band threads.
void BM_FusionPlaneBlur(benchmark::State& state)
{
    std::vector<std::uint16_t> plane(std::size_t(bench::kWidth) * bench::kHeight), out(plane.size());
    std::uint32_t seed = 17;
    for (auto& v : plane)
    {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    MP_Params params{};
    MP_controlsOf(params)[MP_Controls::HDRlinBlurHorVer::extent] = 64.0f;
    MP_controlsOf(params)[MP_Controls::HDRlinBlurHorVer::repetitions] = 3.0f;
    for (auto _ : state)
    {
        if (MP_calcPixelHDRlinBlurHorVer(bench::kWidth, bench::kHeight, plane.data(), out.data(), 0, 2,
                                         &params) != MP_SUCCESS)
            state.SkipWithError("blur failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::kWidth * bench::kHeight);
}

BENCHMARK(BM_FusionPlaneBlur)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace
