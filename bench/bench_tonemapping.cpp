// The tone-mapping family on a 12-megapixel photograph-like image, on 1 band thread and on
// all, at full size and at the preview factor 0.25: Fattal tone mapping at the catalogue's
// defaults, a local-mean and a gradient kernel, the two Retinex kernels, the iterative tone
// mappings and the bloom; the other local tone mappings at the preview factor.

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace
{
// The first five sliders (the tone mapping kernels' radius, intensity, light compression,
// macro and micro detail; the Retinex kernels' scales, strength and range and two unused
// rows), the masking spline flat at 1, the layer at 100 % and the preview factor.
template <class C, int PreviewPercent> void tonemappingControls(MP_Params& p)
{
    const float sliders[5] = {0.5f, 0.65f, 0.25f, 0.5f, 0.0f};
    int next = 0;
    for (const SKernelControl& c : C::all)
        if (c.role == EControlRole::Slider && next < 5) MP_controlsOf(p)[c] = sliders[next++];
    bench::FlatCurve(p, C::masking.row);
    MP_controlsOf(p).at(C::layer, 1) = 100.0f;
    p.previewscalingfactor = float(PreviewPercent) / 100.0f;
}

template <int PreviewPercent> void bloomControls(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::ImageBloom::radius] = 0.05f;
    MP_controlsOf(p)[MP_Controls::ImageBloom::strength] = 0.8f;
    MP_controlsOf(p)[MP_Controls::ImageBloom::temperature] = 0.3f;
    bench::FlatCurve(p, MP_Controls::ImageBloom::masking.row);
    MP_controlsOf(p).at(MP_Controls::ImageBloom::layer, 1) = 100.0f;
    p.previewscalingfactor = float(PreviewPercent) / 100.0f;
}

const bench::SKernelSetting kTonemappingKernels[] = {
    {MP_Kernel::TMfattal, "TMfattal defaults, preview 1", tonemappingControls<MP_Controls::TMfattal, 100>},
    {MP_Kernel::TMfattal, "TMfattal defaults, preview 0.25", tonemappingControls<MP_Controls::TMfattal, 25>},
    {MP_Kernel::TMmeanlog, "TMmeanlog, preview 1", tonemappingControls<MP_Controls::TMmeanlog, 100>},
    {MP_Kernel::TMmeanlog, "TMmeanlog, preview 0.25", tonemappingControls<MP_Controls::TMmeanlog, 25>},
    {MP_Kernel::TMconstgradlum, "TMconstgradlum, preview 1",
     tonemappingControls<MP_Controls::TMconstgradlum, 100>},
    {MP_Kernel::TMconstgradlum, "TMconstgradlum, preview 0.25",
     tonemappingControls<MP_Controls::TMconstgradlum, 25>},
    {MP_Kernel::Retinex, "Retinex 3 scales", tonemappingControls<MP_Controls::Retinex, 100>},
    {MP_Kernel::LumRetinex, "LumRetinex 3 scales", tonemappingControls<MP_Controls::LumRetinex, 100>},
    {MP_Kernel::TMitercontrast, "TMitercontrast, preview 1",
     tonemappingControls<MP_Controls::TMitercontrast, 100>},
    {MP_Kernel::TMitercontrast, "TMitercontrast, preview 0.25",
     tonemappingControls<MP_Controls::TMitercontrast, 25>},
    {MP_Kernel::ImageBloom, "ImageBloom, preview 1", bloomControls<100>},
    {MP_Kernel::ImageBloom, "ImageBloom, preview 0.25", bloomControls<25>},
    {MP_Kernel::TMiterbrillance, "TMiterbrillance, preview 0.25",
     tonemappingControls<MP_Controls::TMiterbrillance, 25>},
    // The other local tone mappings at the preview factor, so that all ten have a preview row.
    {MP_Kernel::TMmeandiff, "TMmeandiff, preview 0.25", tonemappingControls<MP_Controls::TMmeandiff, 25>},
    {MP_Kernel::TMmeanlin, "TMmeanlin, preview 0.25", tonemappingControls<MP_Controls::TMmeanlin, 25>},
    {MP_Kernel::TMmeanexp, "TMmeanexp, preview 0.25", tonemappingControls<MP_Controls::TMmeanexp, 25>},
    {MP_Kernel::TMintense, "TMintense, preview 0.25", tonemappingControls<MP_Controls::TMintense, 25>},
    {MP_Kernel::TMgradlum, "TMgradlum, preview 0.25", tonemappingControls<MP_Controls::TMgradlum, 25>},
    {MP_Kernel::TMsigmoid, "TMsigmoid, preview 0.25", tonemappingControls<MP_Controls::TMsigmoid, 25>},
    {MP_Kernel::TMlummeangrad, "TMlummeangrad, preview 0.25",
     tonemappingControls<MP_Controls::TMlummeangrad, 25>},
};

// Arguments: kernel index, band threads (0 = all).
void BM_TonemappingKernel(benchmark::State& state)
{
    bench::RunKernelBenchmark(state, kTonemappingKernels[state.range(0)], state.range(1));
}

BENCHMARK(BM_TonemappingKernel)
    ->Apply([](benchmark::internal::Benchmark* b)
            { bench::KernelTableArguments(b, std::size(kTonemappingKernels)); });
} // namespace
