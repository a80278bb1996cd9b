// The main road as a photographer meets it: open a noisy 12-megapixel JPEG in the main
// window and wait for the denoised result. "FirstResult" stops after the first preset of
// the measured ISO step is computed (the automatic search switched off); "AutoSearch" also
// runs the automatic denoise's search over the neighbouring steps.
#include "../bench_support.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRApplication.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
QString g_strPhoto;

void setOption(const char* key, bool on)
{
    if (g_pOptionsWindow == nullptr) return;
    if (QCheckBox* box = g_pOptionsWindow->optionCheckBox(QString::fromLatin1(key))) box->setChecked(on);
}

void openPhoto(benchmark::State& state, bool search)
{
    bench::UseThreads(state.range(0));
    HDRMainWindow window(0, QString(), QString());
    setOption("automatics/m_pAutoDenoiseCheckBox", search);
    // No message box at the end of the automatic denoise.
    setOption("automatics/m_pAutoInfoBoxCheckBox", false);
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    if (dock == nullptr)
    {
        state.SkipWithError("no post-processing dock");
        return;
    }
    float resultNoise = 0.0f;
    dock->m_bAutoDenoisePending = search;
    for (auto _ : state)
    {
        window.receiveMessage(g_strPhoto);
        state.PauseTiming();
        resultNoise = dock->resultNoise();
        window.resetProject();
        dock->m_bAutoDenoisePending = search;
        state.ResumeTiming();
    }
    state.counters["result_noise"] = resultNoise;
}

void BM_MainRoad_FirstResult(benchmark::State& state)
{
    openPhoto(state, false);
}
void BM_MainRoad_AutoSearch(benchmark::State& state)
{
    openPhoto(state, true);
}
BENCHMARK(BM_MainRoad_FirstResult)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_MainRoad_AutoSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/nivorel_bench_XXXXXX");
    if (!home.isValid()) return 1;
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    HDRApplication app(argc, argv, QStringLiteral("NIVOREL_MAIN_ROAD_BENCH"));
    // Language and calculation modes as the program's start sets them: full-size results,
    // computed at once, preset tiles found by their translated titles.
    CRuntimeSettings::setTranslationFolder(QCoreApplication::applicationDirPath() + "/translations/");
    CRuntimeSettings::instance()->loadLanguage();
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    g_strPhoto = home.filePath("noisy.jpg");
    if (!bench::WriteNoisyJpeg(g_strPhoto)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
