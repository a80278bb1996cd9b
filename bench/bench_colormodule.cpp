// The colour module's layer calculation on the 12-megapixel photograph, on 1 band thread and on
// all: one update pass of the colour-adjustment window with all six layers active (each builds
// its value and weight tables, then recolours every pixel it selects). From a megapixel on the
// window calculates it on a worker; the GUI thread then only takes the finished result over
// (BM_ColourModuleTakeOverResult).

#include "engine/MP_Settings.h"
#include "engine/operators/colormodule/MP_ColorModule.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace
{

// Six layers over different parts of the circle, soft borders, one inverted.
ColorModule::SBaseData colourModuleSixLayers(const std::vector<std::uint16_t>& source,
                                             std::vector<std::uint16_t>& destination)
{
    ColorModule::SBaseData data;
    data.iWidth = bench::kWidth;
    data.iHeight = bench::kHeight;
    data.pSrc = source.data();
    data.pDst = destination.data();
    data.eUsage = ColorModule::eRESULT;
    for (int i = 0; i < MP_CM_LAYER_SLOTS; ++i)
    {
        const float start = float(i) / 6.0f;
        data.iActive[i] = 1;
        data.fSrcHueStart[i] = start;
        data.fSrcHueEnd[i] = start + 0.12f;
        data.fSrcSatMin[i] = 0.1f;
        data.fSrcSatMax[i] = 0.9f;
        data.fSrcVal[i] = 0.2f;
        data.fSoftness[i] = 0.5f;
        data.iInvert[i] = i == 5 ? 1 : 0;
        data.fDstHue[i] = start + 0.3f;
        data.fDstSat[i] = 0.6f;
        data.fDstVal[i] = 0.3f;
        data.fDstSatContrast[i] = 0.6f;
        data.fDstValContrast[i] = 0.45f;
    }
    return data;
}

// Argument: band threads (0 = all).
void BM_ColourModuleSixLayers(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(0));
    static const bool table = (MP_CM_InitHSVTable(), true);
    (void)table;
    static const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> destination(source.size());
    const ColorModule::SBaseData data = colourModuleSixLayers(source, destination);
    // The timing lines of every layer stay out of the table.
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(0);
    for (auto _ : state)
    {
        if (MP_UI_CalcCMEffects(&data) != 0) state.SkipWithError("calculation failed");
        benchmark::DoNotOptimize(destination.data());
    }
    MP_UI_SetTimingOutput(timing);
    state.SetItemsProcessed(state.iterations() * bench::kWidth * bench::kHeight);
    state.counters["threads"] = n;
}

BENCHMARK(BM_ColourModuleSixLayers)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The worker's 12-megapixel result copied into the window's result image on the GUI thread.
void BM_ColourModuleTakeOverResult(benchmark::State& state)
{
    static const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> destination(source.size());
    for (auto _ : state)
    {
        std::copy(source.begin(), source.end(), destination.begin());
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(source.size() * sizeof(std::uint16_t)));
}
BENCHMARK(BM_ColourModuleTakeOverResult)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
