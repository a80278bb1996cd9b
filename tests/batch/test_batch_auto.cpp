// The automatic denoise of the batch: the search over the "ISO n" presets with stub
// presets whose result noise falls with the ISO step, and the line of a run's progress.

#include "batch/BatchRun.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "postprocessing/PostProcessing.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Presets "Stub ISO n" whose result has the noise 0.5 / sqrt(n); the one chosen last
// decides the noise the next measurement sees.
class CStubPresets : public IBatchPresets
{
public:
    CPostProcessing* presetAt(int index) override
    {
        atIndex = index;
        return &setting;
    }
    CPostProcessing* presetByTitle(const QString& title) override
    {
        const QRegularExpressionMatch m = QRegularExpression("^Stub ISO (\\d+)$").match(title);
        if (!m.hasMatch()) return nullptr;
        current = m.captured(1).toInt();
        runs.append(current);
        return &setting;
    }
    QString isoPresetTitle(int iso) override { return QString("Stub ISO %1").arg(iso); }
    float measureSource(CExposureSeries&) override { return startIso; }
    float resultNoise() override { return float(scale * 0.5 / std::sqrt(double(current))); }
    void resetGrainDefaults() override {}

    CPostProcessing setting;
    float startIso = 100.0f;
    double scale = 1.0;
    int current = 0;
    int atIndex = -1;
    QVector<int> runs;
};

// A series of one small grey picture at full size.
struct SSmallSeries
{
    SSmallSeries()
    {
        ModelHost().setPreviewMode(false);
        series.m_iWidth = series.m_iPreviewWidth = 16;
        series.m_iHeight = series.m_iPreviewHeight = 12;
        series.AllocateBuffers();
        std::fill(series.m_pFullBuffer, series.m_pFullBuffer + 16 * 12 * 3, std::uint16_t(30000));
    }
    ~SSmallSeries() { ModelHost().setPreviewMode(true); }
    CExposureSeries series{CExposureSeries::SDetached{}};
};

QStringList linesStarting(const QStringList& log, const QString& start)
{
    QStringList found;
    for (const QString& line : log)
        if (line.startsWith(start)) found.append(line);
    return found;
}
} // namespace

TEST(BatchAutoDenoise, WalksUpTheIsoStepsToTheTargetOfLevelTwo)
{
    SSmallSeries small;
    CStubPresets presets;
    SBatchRunSettings settings;
    settings.autoDenoise = true;
    settings.autoLevel = 2; // target 0.011
    QStringList log;
    BatchCalculatePP(small.series, settings, presets, false, [&](const QString& line) { log.append(line); });

    // By hand: noise 0.05 at ISO 100 is 0.039 away (above 2.5 x target: a double step),
    // 0.0395 at 160 still is; from 250 on single steps, until ISO 1600 gives 0.0125,
    // within 20 % of the target: the search stops and runs that preset once more.
    const QStringList expected = {"Next ISO 160.000000", "Next ISO 250.000000",  "Next ISO 320.000000",
                                  "Next ISO 400.000000", "Next ISO 500.000000",  "Next ISO 640.000000",
                                  "Next ISO 800.000000", "Next ISO 1000.000000", "Next ISO 1250.000000",
                                  "Next ISO 1600.000000"};
    QStringList steps;
    for (const QString& line : linesStarting(log, "Finished with"))
        steps.append(line.section(" - ", 1));
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(log.contains("Finished with 5.000000% - Next ISO 160.000000"));

    EXPECT_EQ(linesStarting(log, "Final Value"), QStringList({"Final Value: Stub ISO 1600 - bestidx: 18"}));
    EXPECT_EQ(linesStarting(log, "OptimumNoise"), QStringList({"OptimumNoise: 0.011 - AutoLevel: 2"}));
    const QVector<int> runs = {100, 160, 250, 320, 400, 500, 640, 800, 1000, 1250, 1600, 1600};
    EXPECT_EQ(presets.runs, runs);
}

TEST(BatchAutoDenoise, ABestStepAtTheTopOfTheTableIsRunAgainAtTheEnd)
{
    SSmallSeries small;
    CStubPresets presets;
    presets.startIso = 3000000.0f; // row 48
    presets.scale = 1000.0;        // far noisier than any target
    SBatchRunSettings settings;
    settings.autoLevel = 4;
    QStringList log;
    BatchCalculatePP(small.series, settings, presets, false, [&](const QString& line) { log.append(line); });
    // A double step to the last row, where the search ends; its preset is the best and
    // runs once more.
    EXPECT_EQ(linesStarting(log, "Final Value"),
              QStringList({"Final Value: Stub ISO 5000000 - bestidx: 50"}));
    EXPECT_EQ(presets.runs, QVector<int>({3000000, 5000000, 5000000}));
}

TEST(BatchAutoDenoise, PresetModeAndPreviewsRunOnePreset)
{
    SSmallSeries small;
    CStubPresets presets;
    SBatchRunSettings settings;
    settings.autoDenoise = false;
    settings.presetIndex = 7;
    BatchCalculatePP(small.series, settings, presets, false, [](const QString&) {});
    EXPECT_EQ(presets.atIndex, 7);
    EXPECT_TRUE(presets.runs.isEmpty());

    // Preview runs measure nothing: only the preset of the source's ISO step runs.
    settings.autoDenoise = true;
    BatchCalculatePP(small.series, settings, presets, true, [](const QString&) {});
    EXPECT_EQ(presets.runs, QVector<int>({100}));
}

TEST(BatchAutoDenoise, TargetsOfTheLevels)
{
    const std::pair<int, float> targets[] = {{0, 0.0035f}, {1, 0.006f}, {2, 0.011f}, {3, 0.021f},
                                             {4, 0.041f},  {7, 0.011f}, {-1, 0.011f}};
    for (const auto& [level, target] : targets)
        EXPECT_EQ(BatchAutoTarget(level), target) << level;
}

TEST(BatchRunProgress, TimeLeftInMinutesAndSeconds)
{
    struct SCase
    {
        int done, count;
        double elapsedMs;
        const char* text;
    };
    const SCase cases[] = {
        {2, 10, 150000.0, "2/10 abgeschlossen - geschätze Restzeit: 10 Minuten "},
        {1, 2, 61500.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {3, 4, 30000.0, "3/4 abgeschlossen - geschätze Restzeit: 10 Sekunden"},
        {4, 4, 30000.0, "4/4 abgeschlossen"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(BatchProgressText(c.done, c.count, c.elapsedMs), QString::fromUtf8(c.text));
}
