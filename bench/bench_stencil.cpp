// The stencil retouch on the 12-megapixel photograph, on 1 band thread and on all: the
// automatic source search of one stencil among ten (radii 0.009, 0.025 and 0.05 of the
// shorter side) at the qualities fast, good and ultra wide range, the search's ways of
// comparing candidates side by side, and the recalculation of
// a full list of 200 stencils as the painter's "recalculate all" runs it; and the geometry
// painter's view, rendered anew on every pointer event, in a 1536 x 864 dialog.

#include "engine/operators/display/MP_ToolViews.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "postprocessing/Stencils.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace
{
// The search prints a timing line per call: kept out of the benchmark's table.
class CStencilQuietOutput
{
public:
    CStencilQuietOutput()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
        {
            dup2(null, 1);
            close(null);
        }
    }
    ~CStencilQuietOutput()
    {
        std::fflush(stdout);
        if (m_saved >= 0)
        {
            dup2(m_saved, 1);
            close(m_saved);
        }
    }

private:
    int m_saved = -1;
};

const std::vector<std::uint16_t>& stencilPhotograph()
{
    static const std::vector<std::uint16_t> image = bench::Photograph();
    return image;
}

// Ten destinations spread over the picture, all of one radius.
void stencilBenchList(float radius, float (&x)[10], float (&y)[10], float (&r)[10])
{
    for (int i = 0; i < 10; ++i)
    {
        x[i] = 0.1f + 0.08f * float(i);
        y[i] = 0.2f + 0.06f * float(i % 5);
        r[i] = radius;
    }
}

// The timed loop: the search of stencil 4 of the ten.
void stencilSearchRows(benchmark::State& state, float radius, int quality)
{
    float x[10], y[10], r[10];
    stencilBenchList(radius, x, y, r);
    MP_InitStencilColorDirectionTable();
    MP_UI_SetStencilQuality(quality);
    const std::uint16_t* image = stencilPhotograph().data();
    for (auto _ : state)
    {
        CStencilQuietOutput quiet;
        float sx = 0, sy = 0;
        benchmark::DoNotOptimize(
            MP_StencilFindBestMatch(1.0f, 10, 4, x, y, r, bench::kWidth, bench::kHeight, image, &sx, &sy));
    }
}

void BM_StencilSearch(benchmark::State& state)
{
    const float radii[] = {0.009f, 0.025f, 0.05f};
    const int qualities[] = {0, 1, 4};
    const char* names[] = {"Fast", "Good", "Ultrawiderange"};
    const float radius = radii[state.range(0)];
    const int quality = qualities[state.range(1)];
    const int threads = bench::UseThreads(state.range(2));
    stencilSearchRows(state, radius, quality);
    state.SetLabel(std::string("r ") + std::to_string(radius).substr(0, 5) + " " + names[state.range(1)] +
                   ", threads " + std::to_string(threads));
}
BENCHMARK(BM_StencilSearch)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The search's three ways of comparing candidates (one at a time, eight lanes in portable
// code, eight lanes with AVX2), radius 0.025 at the good quality.
void BM_StencilSearchLanes(benchmark::State& state)
{
    const int lanes = int(state.range(0));
    const int threads = bench::UseThreads(state.range(1));
    MP_setStencilMatchLanes(lanes);
    stencilSearchRows(state, 0.025f, 1);
    MP_setStencilMatchLanes(2);
    const char* names[] = {"one at a time", "8 lanes portable", "8 lanes AVX2"};
    state.SetLabel(std::string(names[lanes]) + ", threads " + std::to_string(threads));
}
BENCHMARK(BM_StencilSearchLanes)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_StencilRecalculateAll(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    MP_InitStencilColorDirectionTable();
    CStencilList list;
    for (unsigned i = 0; i < 200; ++i)
    {
        SStencil s;
        s.fRadius = 0.009f + 0.0002f * float(i % 200);
        s.dDstX = 0.05 + 0.9 * double(i % 20) / 19.0;
        s.dDstY = 0.05 + 0.9 * double(i / 20) / 9.0;
        list.setStencil(i, s);
    }
    const SStencilImage image{stencilPhotograph().data(), bench::kWidth, bench::kHeight};
    for (auto _ : state)
    {
        CStencilQuietOutput quiet;
        for (int i = 0; i < 200; ++i)
        {
            list.SearchSource(i, image, 1);
            list.ResearchAround(i, image, 1);
        }
    }
    state.SetLabel("200 stencils, good, threads " + std::to_string(threads));
}
BENCHMARK(BM_StencilRecalculateAll)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

// The view of a 1536 x 864 dialog less its controls and borders, with a positive and a
// negative shape tinted.
void BM_GeometryViewRender(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const int w = 1536 - 12 - 24, h = 864 - 12 - 160;
    std::vector<std::uint32_t> view(std::size_t(w) * std::size_t(h));
    float overlay[256] = {1.0f, 0.2f, 0.25f, 0.5f, 0.5f, 1.0f, 0.35f, 0.45f,
                          2.0f, 0.1f, 0.12f, 0.8f, 0.9f, 0.8f, 0.7f,  0.6f};
    int words[256];
    std::memcpy(words, overlay, sizeof words);
    const std::uint16_t* image = stencilPhotograph().data();
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcGeometryView(w, h, view.data(), bench::kWidth, bench::kHeight,
                                                        image, words, 256, 0.5f));
    state.SetLabel(std::to_string(w) + " x " + std::to_string(h) + ", threads " + std::to_string(threads));
}
BENCHMARK(BM_GeometryViewRender)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
