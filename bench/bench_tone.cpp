// The tone kernels on a 12-megapixel photograph-like image, on 1 band thread and on all: the
// per-pixel table kernels (brightness-contrast-gamma, a gradation curve, light and shadow,
// colour intensity, the RGB transformation) and the automatic corrections (weighted black and
// white points, the automatic RGB transformation, histogram equalisation, white correction),
// at their catalogue defaults with a setting that makes each do work.

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
using bench::FlatCurve;

void rows(MP_Params& p, std::initializer_list<float> values)
{
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
}

void layer(MP_Params& p, int row)
{
    p.p[row][1] = 100.0f;
}

const bench::SKernelSetting kKernels[] = {
    {MP_Kernel::BasicTools, "BasicTools",
     [](MP_Params& p)
     {
         rows(p, {0.55f, 0.6f, 0.45f});
         FlatCurve(p, MP_Controls::BasicTools::masking.row);
         layer(p, MP_Controls::BasicTools::layer.row);
     }},
    {MP_Kernel::GradationLagrange, "GradationLagrange",
     [](MP_Params& p)
     {
         const float curve[12] = {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1};
         std::copy(curve, curve + 12, p.p[0]);
         layer(p, MP_Controls::GradationLagrange::layer.row);
     }},
    {MP_Kernel::LightShadow, "LightShadow",
     [](MP_Params& p)
     {
         rows(p, {1.0f, 0.0f, 0.6f, 0.6f});
         layer(p, MP_Controls::LightShadow::layer.row);
     }},
    {MP_Kernel::ColorIntensity, "ColorIntensity",
     [](MP_Params& p)
     {
         rows(p, {0.5625f});
         FlatCurve(p, MP_Controls::ColorIntensity::masking.row);
         layer(p, MP_Controls::ColorIntensity::layer.row);
     }},
    {MP_Kernel::RGBTransform, "RGBTransform",
     [](MP_Params& p)
     {
         rows(p, {0.05f, 0.45f, 0.95f, 0.0f, 0.5f, 1.0f, 0.05f, 0.55f, 1.0f});
         layer(p, MP_Controls::RGBTransform::layer.row);
     }},
    {MP_Kernel::WeighedBW, "WeighedBW",
     [](MP_Params& p)
     {
         rows(p, {0.2f});
         layer(p, MP_Controls::WeighedBW::layer.row);
     }},
    {MP_Kernel::AutoRGBTransform, "AutoRGBTransform",
     [](MP_Params& p)
     {
         rows(p, {0.15f, 0.5f});
         layer(p, MP_Controls::AutoRGBTransform::layer.row);
     }},
    {MP_Kernel::HistogramEqualize, "HistogramEqualize",
     [](MP_Params& p)
     {
         rows(p, {0.5f});
         layer(p, MP_Controls::HistogramEqualize::layer.row);
     }},
    {MP_Kernel::BWcorrection, "BWcorrection",
     [](MP_Params& p)
     {
         rows(p, {0.6f, 0.45f, 0.5f, 0.55f, 0.45f, 0.5f, 0.5f, 0.55f});
         layer(p, MP_Controls::BWcorrection::layer.row);
     }},
};

// Arguments: kernel index, band threads (0 = all).
void BM_ToneKernel(benchmark::State& state)
{
    bench::RunKernelBenchmark(state, kKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_ToneKernel)->Apply([](benchmark::internal::Benchmark* b) { bench::KernelTableArguments(b, std::size(kKernels)); });
} // namespace
