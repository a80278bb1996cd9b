// Every operator of each add-on package that comes with the program, at its catalogue defaults,
// through the post-processing pipeline on the 12-megapixel photograph, on 1 band thread and on
// all: one row per package (the time is that of all its operators one after the other). The
// package is installed through the import into a scratch user folder first, as a user does.

#include "../tests/ShippedAddonCatalogues.h"
#include "../tests/postprocessing/CatalogueDefaults.h"

#include "postprocessing/AddonImport.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingRun.h"
#include "postprocessing/textures/SystemTextures.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <vector>

namespace
{
const char* const kShippedBenchPackages[] = {"painting",  "art",         "looks",        "nature",
                                             "structure", "blurlight",   "tonecontrast", "blackwhite",
                                             "masks",     "denoisetools"};

// The package installed into a scratch user folder: its operators at their defaults.
std::vector<SOperator> installedPackageOperators(const QString& id, QTemporaryDir& home)
{
    const QString data =
        SystemFolders::dataFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    const QString user = home.path() + QStringLiteral("/");
    if (importAddonPackage(data + "/addons/" + id + "/" + id + ".peaddon", user).result !=
        EAddonImport::eImported)
        return {};
    CAddonTable table;
    table.AddonLoadAllInformation(user);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, table, user); // tags the texture slots the pickers name
    loadSystemTextures(textureFolders(user, data), textureGroupsOf(table));
    std::vector<SOperator> operators;
    for (const QString& kernel : shippedCatalogueKernels(user + "Addons/xml/" + table.addonPpXml(0)))
    {
        const int index = catalogue.kernels().indexOf(kernel);
        if (index >= 0) operators.push_back(catalogueDefaults(catalogue.entry(index)));
    }
    return operators;
}

// Arguments: package row, band threads (0 = all).
void BM_ShippedAddonPackage(benchmark::State& state)
{
    bench::StartEngineOnce();
    const int threads = bench::UseThreads(state.range(1));
    const QString id = QString::fromLatin1(kShippedBenchPackages[state.range(0)]);
    state.SetLabel(id.toStdString());
    QTemporaryDir home;
    const std::vector<SOperator> operators = installedPackageOperators(id, home);
    if (operators.empty())
    {
        state.SkipWithError("the package did not install");
        return;
    }
    static const std::vector<std::uint16_t> source = bench::Photograph();
    for (auto _ : state)
        for (const SOperator& op : operators)
        {
            state.PauseTiming();
            CPostProcessing pp;
            pp.m_vecOperators.append(op);
            setPostProcessingImage(source.data(), bench::kWidth, bench::kHeight, 0, 0, false);
            state.ResumeTiming();
            pp.Process(bench::kWidth, bench::kHeight, false);
            if (pp.lastRunFailure().code != MP_SUCCESS) state.SkipWithError("an operator failed");
            benchmark::DoNotOptimize(postProcessingImage());
        }
    freePostProcessingImages();
    MP_ResetTextureSlots();
    state.SetItemsProcessed(state.iterations() * std::int64_t(operators.size()) * bench::kWidth *
                            bench::kHeight);
    state.counters["threads"] = threads;
    state.counters["operators"] = double(operators.size());
}

BENCHMARK(BM_ShippedAddonPackage)
    ->Apply([](benchmark::internal::Benchmark* b)
            { bench::KernelTableArguments(b, std::size(kShippedBenchPackages)); })
    ->ArgNames({"package", "threads"});
} // namespace
