// The add-on packages for geometry and lens, sharpen and glow, tone mapping, and colour harmony
// and light, each as one row: every operator of the package's catalogue in turn at its
// catalogue defaults on the 12-megapixel photograph, on one band thread and on all. The
// defaults are read from the catalogue beside the program, as the catalogue reader places
// them: sliders, positions, curves (flat), colours, then the layer row (normal, 100 %).

#include "postprocessing/CatalogueXml.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/SystemFolders.h"

#include "bench_support.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// One operator of a package: its kernel and the cells its catalogue entry sets.
struct SShippedOperator
{
    std::string kernel;
    struct SCell
    {
        int row, column;
        float value;
    };
    std::vector<SCell> cells;
    std::vector<int> curveRows;
};

const char* const kShippedLensLightPackages[] = {"geometry", "sharpenglow", "tonemapping", "colourlight"};

std::vector<SShippedOperator> shippedOperatorsOf(const char* id)
{
    const QString path = SystemFolders::dataFolder() + "/addons/" + id + "/xml/nivorel_" + id + ".xml";
    QFile file(path);
    CXmlElementList doc;
    std::vector<SShippedOperator> out;
    if (!file.open(QIODevice::ReadOnly) || !doc.parse(&file)) return out;
    for (const int op : doc.descendants(doc.documentElement(), u"operator"))
    {
        SShippedOperator o;
        o.kernel = doc.attribute(op, u"kernel").toStdString();
        int row = 0;
        const auto real = [&](int e, const char* a)
        { return doc.attribute(e, QString::fromLatin1(a)).toFloat(); };
        for (const int e : doc.descendants(op, u"slider"))
            o.cells.push_back({row++, 0, real(e, "default")});
        for (const int e : doc.descendants(op, u"position"))
        {
            o.cells.push_back({row, 0, real(e, "x")});
            o.cells.push_back({row++, 1, real(e, "y")});
        }
        for (const int e : doc.descendants(op, u"spline"))
            (void)e, o.curveRows.push_back(row++);
        for (const int e : doc.descendants(op, u"color"))
        {
            o.cells.push_back({row, 2, real(e, "r")});
            o.cells.push_back({row, 3, real(e, "g")});
            o.cells.push_back({row++, 4, real(e, "b")});
        }
        if (!doc.descendants(op, u"combo").isEmpty()) o.cells.push_back({row, 1, 100.0f});
        out.push_back(std::move(o));
    }
    return out;
}

// Arguments: package index, band threads (0 = all).
void BM_ShippedLensLightPackage(benchmark::State& state)
{
    const char* id = kShippedLensLightPackages[state.range(0)];
    const int n = bench::UseThreads(state.range(1));
    state.SetLabel(id);
    const std::vector<SShippedOperator> operators = shippedOperatorsOf(id);
    if (operators.empty())
    {
        state.SkipWithError("the package's catalogue is not beside the program");
        return;
    }
    // The glass relief and the colour moods.
    if (MP_UI_GetTextureData(2) == nullptr) MP_installGeneratedTextures(2, 2);
    if (MP_UI_GetTextureData(950) == nullptr) MP_installGeneratedTextures(950, 979);
    static const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> destination(source.size());
    MP_InitLookupTables();
    for (auto _ : state)
        for (const SShippedOperator& o : operators)
        {
            const auto block = bench::CompletedBlock(o.kernel.c_str(),
                                                     [&o](MP_Params& p)
                                                     {
                                                         for (const auto& c : o.cells)
                                                             p.p[c.row][c.column] = c.value;
                                                         for (const int r : o.curveRows)
                                                             bench::FlatCurve(p, r);
                                                     });
            const int result =
                MP_calcPixelByName(o.kernel.c_str(), bench::kWidth, bench::kHeight, source.data(),
                                   destination.data(), 6, 6, block.get(), -1, 0.0f, 1.0f);
            if (result != MP_SUCCESS) state.SkipWithError((o.kernel + " failed").c_str());
            benchmark::DoNotOptimize(destination.data());
        }
    MP_ClearBuffer();
    state.SetItemsProcessed(state.iterations() * bench::kWidth * bench::kHeight *
                            std::int64_t(operators.size()));
    state.counters["threads"] = n;
    state.counters["operators"] = double(operators.size());
}

BENCHMARK(BM_ShippedLensLightPackage)
    ->ArgNames({"package", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kShippedLensLightPackages)) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
} // namespace
