// The fusion package that comes with the program: every one of its operators, at its
// catalogue defaults, fuses a series of three exposures of the 12-megapixel photograph at
// full size, on 1 band thread and on all (the time is that of all its operators one after
// the other). The package is installed through the import into a scratch user folder first.

#include "../tests/ShippedAddonCatalogues.h"

#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "postprocessing/AddonImport.h"
#include "tools/FusionCatalogue.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// The package's operators as the fusion dock lists them after the built-in ones.
QList<SFusionOperator> installedFusionOperators(QTemporaryDir& home)
{
    const QString data =
        SystemFolders::dataFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    const QString user = home.path() + QStringLiteral("/");
    if (importAddonPackage(data + "/addons/fusion/fusion.peaddon", user).result != EAddonImport::eImported)
        return {};
    CAddonTable table;
    table.AddonLoadAllInformation(user);
    const QStringList kernels = shippedCatalogueKernels(user + "Addons/xml/" + table.addonPpXml(0));
    QList<SFusionOperator> operators = ReadFusionCatalogues(table, user);
    operators.removeIf([&](const SFusionOperator& op) { return !kernels.contains(op.kernel); });
    return operators;
}

// An exposure of the photograph: its values times gain, clipped; the preview every second pixel.
CExposure* benchExposure(const std::vector<std::uint16_t>& photo, float gain, float exposureValue)
{
    const int w = bench::kWidth, h = bench::kHeight;
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    if (!e->AllocateBuffers()) std::abort();
    for (std::size_t i = 0; i < photo.size(); ++i)
        e->m_pFullBuffer[i] = std::uint16_t(std::min(65535.0f, float(photo[i]) * gain));
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x)
            std::memcpy(e->m_pPreviewBuffer + (std::size_t(y) * (w / 2) + x) * 3,
                        e->m_pFullBuffer + (std::size_t(2 * y) * w + 2 * x) * 3, 6);
    e->m_fAverageLuminance = 0.2f + 0.3f * exposureValue;
    e->m_fExposureValue = exposureValue;
    return e;
}

// Arguments: band threads (0 = all).
void BM_ShippedFusionPackage(benchmark::State& state)
{
    bench::StartEngineOnce();
    const int threads = bench::UseThreads(state.range(0));
    state.SetLabel("fusion");
    QTemporaryDir home;
    const QList<SFusionOperator> operators = installedFusionOperators(home);
    if (operators.isEmpty())
    {
        state.SkipWithError("the package did not install");
        return;
    }
    const std::vector<std::uint16_t> photo = bench::Photograph();
    ModelHost().setPreviewMode(false);
    CExposureSeries series;
    series.AppendExposure(benchExposure(photo, 0.35f, 0.0f));
    series.AppendExposure(benchExposure(photo, 1.0f, 0.5f));
    series.AppendExposure(benchExposure(photo, 2.8f, 1.0f));
    series.m_iPreviewWidth = bench::kWidth / 2;
    series.m_iPreviewHeight = bench::kHeight / 2;
    series.UpdateMaster();
    const double cpuBefore = bench::ProcessCpuSeconds();
    for (auto _ : state)
        for (const SFusionOperator& op : operators)
        {
            // The catalogue defaults, as the dock's page gives them: row k the default of a
            // shown slider, zero elsewhere.
            series.m_strFusionKernelName = op.kernel;
            std::memset(series.m_afFusionParameters, 0, sizeof(series.m_afFusionParameters));
            for (int k = 0; k < op.parameters.size(); ++k)
                if (op.parameters[k].visible && op.parameters[k].type == QLatin1String("slider"))
                    series.m_afFusionParameters[k][0] = op.parameters[k].defaultValue;
            if (!series.CalculateHDR(true)) state.SkipWithError("an operator failed");
            benchmark::DoNotOptimize(series.m_pFullBuffer);
        }
    const double cpuSeconds = (bench::ProcessCpuSeconds() - cpuBefore) /
                              double(std::max<benchmark::IterationCount>(1, state.iterations()));
    ModelHost().setPreviewMode(true);
    state.SetItemsProcessed(state.iterations() * std::int64_t(operators.size()) * bench::kWidth *
                            bench::kHeight);
    state.counters["threads"] = threads;
    state.counters["operators"] = double(operators.size());
    // The CPU time of all threads per run, less moved by a busy machine than the wall time.
    state.counters["process_cpu_s"] = cpuSeconds;
}

BENCHMARK(BM_ShippedFusionPackage)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
} // namespace
