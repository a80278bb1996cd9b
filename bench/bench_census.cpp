// The census: every kernel of the registry that runs by name, once each on the 12-megapixel
// photograph, with one band thread and with all of them; one row per kernel and thread count,
// named BM_KernelCensus/<kernel word>/threads:<1 or 0 = all>, so that
// --benchmark_filter='BM_KernelCensus/(Fire|Smoke)/' picks some out. BM_PreviewCensus/<kernel
// word>/threads:<1 or 0> runs each kernel as the window's preview at scale 0.25 does.
//
// Each kernel runs at the defaults a user meets first: those of its operator in the built-in
// catalogues (filters and fusion operators); for a kernel no catalogue offers, the defaults
// of its declared controls; for one without a declaration, every slider row at its middle,
// its curve flat at 1 and its layer at full opacity.

#include "postprocessing/AddonPackages.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/OperatorCatalogue.h"
#include "tools/FusionCatalogue.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelControls.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/operators/glow/MP_GlowFrame.h"
#include "engine/operators/styles/MP_StyleRecipe.h"
#include "engine/operators/styles/MP_StylesKernels.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kCensusColumns = 12; // curves, positions, lines and colours fit in 12 columns

// One kernel's starting rows: the values of each row's first columns.
struct SCensusDefaults
{
    const char* source = "middle";
    std::vector<std::vector<float>> rows;
};

// Row r of the flat curve or of a catalogue preset of `family`.
std::vector<float> censusCurve(unsigned family, unsigned preset)
{
    std::vector<float> values(kCensusColumns);
    const bool known =
        family < unsigned(SPLINE_CATEGORIES) && preset >= 1 && preset < unsigned(SPLINE_PRESETS);
    for (int k = 0; k < 6; ++k)
    {
        values[std::size_t(2 * k)] = known ? g_afSplinePresets[family][preset][2 * k] : float(k) / 5.0f;
        values[std::size_t(2 * k + 1)] = known ? g_afSplinePresets[family][preset][2 * k + 1] : 1.0f;
    }
    return values;
}

std::vector<float> censusLayer()
{
    return {0.0f, 100.0f};
}

// The defaults of every kernel the built-in catalogues offer, by kernel name.
const std::map<std::string, SCensusDefaults>& censusCatalogueDefaults()
{
    static const std::map<std::string, SCensusDefaults> defaults = []
    {
        std::map<std::string, SCensusDefaults> out;
        COperatorCatalogue catalogue;
        loadOperatorCatalogues(catalogue, CAddonTable(), QString());
        for (int i = 0; i < catalogue.count(); ++i)
        {
            const SCatalogueEntry& e = catalogue.entry(i);
            SCensusDefaults d{"catalogue", {}};
            for (const SCatalogueControl& c : e.controls)
            {
                std::vector<float> row(kCensusColumns);
                if (c.eKind == eSLIDER) row[0] = c.fDefault;
                if (c.eKind == eSPLINE) row = censusCurve(c.uCategory, c.uPreset);
                if (c.eKind == eCOMBO) row = censusLayer();
                if (c.eKind == ePOS) std::copy(c.afValues, c.afValues + 2, row.begin());
                if (c.eKind == eLINE) std::copy(c.afValues, c.afValues + 4, row.begin());
                if (c.eKind == eCOLOR) std::copy(c.afValues, c.afValues + 3, row.begin() + 2);
                d.rows.push_back(std::move(row));
            }
            out.emplace(catalogue.kernels().value(i).toStdString(), std::move(d));
        }
        for (const SFusionOperator& op : ReadFusionCatalogue())
        {
            SCensusDefaults d{"fusion catalogue", {}};
            for (const SFusionParameter& p : op.parameters)
                d.rows.push_back({p.defaultValue});
            out.emplace(op.kernel.toStdString(), std::move(d));
        }
        return out;
    }();
    return defaults;
}

SCensusDefaults censusDefaults(const SKernelDescriptor& kernel)
{
    const auto& catalogue = censusCatalogueDefaults();
    if (const auto it = catalogue.find(kernel.name); it != catalogue.end()) return it->second;
    SCensusDefaults d;
    d.rows.assign(MP_MAX_PARAMETER, std::vector<float>(kCensusColumns));
    if (!kernel.controls.empty())
    {
        d.source = "declaration";
        for (const SKernelControl& c : kernel.controls)
        {
            std::vector<float>& row = d.rows[std::size_t(c.row)];
            switch (c.role)
            {
            case EControlRole::Slider:
                row[std::size_t(c.column)] = c.initial;
                break;
            case EControlRole::Position:
                row[0] = c.low, row[1] = c.high;
                break;
            case EControlRole::Colour:
                row[2] = c.low, row[3] = c.high, row[4] = c.initial;
                break;
            case EControlRole::Curve:
                row = censusCurve(unsigned(c.low), unsigned(c.initial));
                break;
            case EControlRole::Layer:
                row = censusLayer();
                break;
            case EControlRole::Line:
            case EControlRole::Geometry:
            case EControlRole::Matrix: // set by the caller
                break;
            }
        }
        return d;
    }
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        d.rows[std::size_t(r)][0] = 0.5f;
    if (kernel.rows.curve >= 0) d.rows[std::size_t(kernel.rows.curve)] = censusCurve(SPLINE_CATEGORIES, 0);
    if (kernel.rows.layer >= 0) d.rows[std::size_t(kernel.rows.layer)] = censusLayer();
    if (kernel.rows.geometry >= 0) d.rows[std::size_t(kernel.rows.geometry)].assign(kCensusColumns, 0.0f);
    return d;
}

// Each picture made once, when a row first asks for it.
const std::vector<std::uint16_t>& photograph()
{
    static const std::vector<std::uint16_t> picture = bench::Photograph();
    return picture;
}
const std::vector<std::uint16_t>& previewPicture()
{
    static const std::vector<std::uint16_t> picture = bench::PreviewPicture();
    return picture;
}

// A block's rows at a kernel's census defaults, at the preview's scale where asked.
void setCensusRows(const SCensusDefaults& defaults, bool preview, MP_Params& p)
{
    for (std::size_t r = 0; r < defaults.rows.size() && r < std::size_t(MP_MAX_PARAMETER); ++r)
        std::copy(defaults.rows[r].begin(), defaults.rows[r].end(), p.p[r]);
    if (preview) p.previewscalingfactor = 0.25f;
}

// One census row: the kernel at its starting rows, on the 12-megapixel photograph or, for the
// preview, as the window's preview runs it at scale 0.25: on the 3-megapixel middle of the
// photograph, with the preview's radii.
void runCensusRow(benchmark::State& state, const SKernelDescriptor* kernel, bool preview)
{
    // The program's textures in their slots, as the program installs them, so that the
    // kernels that read a brush, paper, grain or bokeh shape run.
    static const bool s_texturesInstalled = MP_installGeneratedTextures(0, MP_MAX_TEXTURES - 1) > 0;
    if (!s_texturesInstalled)
    {
        state.SkipWithError("the generated textures could not be installed");
        return;
    }
    const SCensusDefaults defaults = censusDefaults(*kernel);
    bench::RunNamedKernelBenchmarkOn(
        state, kernel->name, defaults.source, [&](MP_Params& p) { setCensusRows(defaults, preview, p); },
        state.range(0), preview ? previewPicture() : photograph(),
        preview ? bench::kPreviewWidth : bench::kWidth, preview ? bench::kPreviewHeight : bench::kHeight);
}

// The glow kernels whose streaks take a faster form than every streak traced to its end.
constexpr const char* kCascadeKernels[] = {"Fire", "Smoke", "Kirlian"};

// Rows BM_CascadeCensus/<kernel word>/preview:<0 or 1>: the kernel at its census defaults on all
// threads, in its fast form and with every streak traced to its end step by step, as the
// counter psnr_db of the one against the other (16-bit PSNR), and each form's CPU seconds. The
// exact form takes several times as long; these rows look at what the fast form costs the
// picture on the census photograph itself, far larger than the tests' frames.
//
// Rows BM_SoftenCensus/Fire/preview:<0 or 1> do the same for Fire's softening on a reduced copy
// of its glow against the full-size passes.
void compareForms(benchmark::State& state, const SKernelDescriptor* kernel, void (*fastForm)(bool))
{
    const bool preview = state.range(0) != 0;
    const std::vector<std::uint16_t>& source = preview ? previewPicture() : photograph();
    const int width = preview ? bench::kPreviewWidth : bench::kWidth;
    const int height = preview ? bench::kPreviewHeight : bench::kHeight;
    bench::UseThreads(0);
    MP_InitLookupTables();
    const SCensusDefaults defaults = censusDefaults(*kernel);
    const auto block =
        bench::CompletedBlock(kernel->name, [&](MP_Params& p) { setCensusRows(defaults, preview, p); });
    std::vector<std::uint16_t> fast(source.size()), exact(source.size());
    double seconds[2] = {};
    for (auto _ : state)
        for (const bool cascade : {true, false})
        {
            fastForm(cascade);
            auto params = std::make_unique<MP_Params>(*block);
            MP_ClearBuffer();
            const double before = bench::ProcessCpuSeconds();
            if (MP_calcPixelByName(kernel->name, width, height, source.data(),
                                   (cascade ? fast : exact).data(), 6, 6, params.get(), -1, 0.0f,
                                   1.0f) != MP_SUCCESS)
                state.SkipWithError("kernel failed");
            seconds[cascade ? 0 : 1] = bench::ProcessCpuSeconds() - before;
        }
    fastForm(true);
    MP_ClearBuffer();
    double squares = 0.0;
    for (std::size_t i = 0; i < fast.size(); ++i)
    {
        const double d = double(fast[i]) - double(exact[i]);
        squares += d * d;
    }
    const double mse = squares / double(std::max<std::size_t>(1, fast.size()));
    state.counters["psnr_db"] = mse > 0.0 ? 10.0 * std::log10(65535.0 * 65535.0 / mse) : 999.0;
    state.counters["fast_cpu_s"] = seconds[0];
    state.counters["exact_cpu_s"] = seconds[1];
}

void BM_CascadeCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    compareForms(state, kernel, &MP_setGlowStreakCascade);
}

void BM_SoftenCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    compareForms(state, kernel, &MP_setGlowSoftenReduced);
}

void BM_KernelCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    runCensusRow(state, kernel, false);
}

// Rows BM_PreviewCensus/<kernel word>/threads:<1 or 0>.
void BM_PreviewCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    runCensusRow(state, kernel, true);
}

// The CPU seconds of each chained kernel of a style's recipe in a census run of the style, as the
// counters step<n>_<kernel word> of BM_StyleStepCensus/<style word>/threads:0 (the 12-megapixel
// photograph) and BM_PreviewStyleStepCensus/<style word>/threads:0 (the preview at scale 0.25,
// whose steps take the preview's radii): where a style's time goes, without a profiler.
std::vector<std::pair<std::string, double>> g_styleStepSeconds;

int timedStyleStep(const char* kernel, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    const SKernelDescriptor* d = MP_findKernel(kernel);
    if (d == nullptr || d->driver == nullptr) return MP_NOTAVAILABLE;
    const double before = bench::ProcessCpuSeconds();
    const int status = d->driver(width, height, source, destination, srcBpp, dstBpp, params);
    g_styleStepSeconds.emplace_back(std::string(kernel).substr(MP_KERNEL_PREFIX.size()),
                                    bench::ProcessCpuSeconds() - before);
    return status;
}

void runStyleStepCensusRow(benchmark::State& state, const SKernelDescriptor* kernel, bool preview)
{
    g_styleStepSeconds.clear();
    MP_setStyleKernelCall(&timedStyleStep);
    runCensusRow(state, kernel, preview);
    MP_setStyleKernelCall(nullptr);
    for (std::size_t i = 0; i < g_styleStepSeconds.size(); ++i)
        state.counters["step" + std::to_string(i + 1) + "_" + g_styleStepSeconds[i].first] =
            g_styleStepSeconds[i].second;
}

void BM_StyleStepCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    runStyleStepCensusRow(state, kernel, false);
}

void BM_PreviewStyleStepCensus(benchmark::State& state, const SKernelDescriptor* kernel)
{
    runStyleStepCensusRow(state, kernel, true);
}

// One row per kernel and thread count, registered before main runs.
const bool s_censusRegistered = []
{
    for (const std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        for (const SKernelDescriptor& kernel : family)
        {
            if (kernel.driver == nullptr || !kernel.runByName) continue;
            const std::string word = std::string(kernel.name).substr(MP_KERNEL_PREFIX.size());
            for (const auto& [prefix, row] :
                 {std::pair{"BM_KernelCensus/", &BM_KernelCensus}, std::pair{"BM_PreviewCensus/", &BM_PreviewCensus}})
                benchmark::RegisterBenchmark((prefix + word).c_str(), row, &kernel)
                    ->ArgName("threads")
                    ->Arg(1)
                    ->Arg(0)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
        }
    // The rows comparing a fast form with its reference, at 12 MP and at the preview.
    const auto comparison = [](const std::string& name, auto row, const SKernelDescriptor* kernel)
    {
        benchmark::RegisterBenchmark(name.c_str(), row, kernel)
            ->ArgName("preview")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    };
    for (const char* word : kCascadeKernels)
        if (const SKernelDescriptor* kernel = MP_findKernel((std::string(MP_KERNEL_PREFIX) + word).c_str()))
            comparison(std::string("BM_CascadeCensus/") + word, BM_CascadeCensus, kernel);
    if (const SKernelDescriptor* kernel = MP_findKernel(MP_Kernel::Fire))
        comparison("BM_SoftenCensus/Fire", BM_SoftenCensus, kernel);
    for (const SKernelDescriptor& kernel : MP_stylesKernels)
        if (MP_findStyleRecipe(kernel.name) != nullptr)
            for (const auto& [prefix, row] : {std::pair{"BM_StyleStepCensus/", &BM_StyleStepCensus},
                                              std::pair{"BM_PreviewStyleStepCensus/", &BM_PreviewStyleStepCensus}})
                benchmark::RegisterBenchmark(
                    (prefix + std::string(kernel.name).substr(MP_KERNEL_PREFIX.size())).c_str(), row, &kernel)
                    ->ArgName("threads")
                    ->Arg(0)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
    return true;
}();
} // namespace
