#include "ControlTestSupport.h"
#include "DockTestSupport.h"

#include "postprocessing/AutoDenoise.h"
#include "postprocessing/NoiseIsoProfiles.h"

#include "model/ExposureSeries.h"

#include "gui/HDRSlider.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <map>

namespace
{
// A search over a made-up noise curve: noise(row) is the result of the preset of a row.
struct SSearch
{
    int best = -1;
    std::vector<int> selectedRows;
    std::vector<int> modes; // the engine's counter at every selection
};

SSearch search(float target, float startIso, const std::function<float(int row)>& noise)
{
    SSearch out;
    int current = startIso > 0.0f ? NearestNoiseIsoRow(startIso) : 0;
    out.best = RunAutoDenoiseSearch(
        target, startIso, [&] { return noise(current); },
        [&](int step)
        {
            current = NoiseIsoRow(0.0f);
            while (NoiseIsoStep(current) != step)
                ++current;
            out.selectedRows.push_back(current);
            out.modes.push_back(MP_UI_GetDeNoiseAutoMode());
        });
    return out;
}
} // namespace

TEST(AutoDenoise, TargetOfTheLevelButtons)
{
    EXPECT_FLOAT_EQ(AutoDenoiseTarget({false, false, true, false, false}), 0.011f);
    EXPECT_FLOAT_EQ(AutoDenoiseTarget({true, false, false, false, false}), 0.0035f);
    EXPECT_FLOAT_EQ(AutoDenoiseTarget({false, false, false, false, true}), 0.041f);
    EXPECT_FLOAT_EQ(AutoDenoiseTarget({true, false, false, true, false}), 0.021f); // the highest wins
    EXPECT_FLOAT_EQ(AutoDenoiseTarget({false, false, false, false, false}), 0.01f);
}

TEST(AutoDenoise, SearchSteps)
{
    MP_UI_SetDeNoiseAutoMode(1);
    // Close enough at once: nothing further is computed.
    SSearch s = search(0.011f, 800.0f, [](int) { return 0.0125f; });
    EXPECT_EQ(s.best, 15);
    EXPECT_TRUE(s.selectedRows.empty());
    EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);

    // Far too noisy: two rows at a time, then one at a time within 2.5 x the target.
    MP_UI_SetDeNoiseAutoMode(1);
    s = search(0.011f, 100.0f, [](int row) { return 0.1f - 0.004f * float(row); });
    EXPECT_EQ(s.selectedRows, (std::vector<int>{8, 10, 12, 14, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(s.best, 22);
    EXPECT_EQ(s.modes.front(), 2); // raised once per step from the 1 of the caller
    EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);

    // Turning back down after moving up ends the search; the row below was measured.
    s = search(0.011f, 100.0f, [](int row) { return row <= 8 ? 0.02f : 0.005f; });
    EXPECT_EQ(s.selectedRows, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(s.best, 9);

    // Far too clean: two rows down at a time.
    s = search(0.041f, 3200.0f, [](int row) { return row >= 20 ? 0.001f : 0.04f; });
    EXPECT_EQ(s.selectedRows, (std::vector<int>{19}));
    EXPECT_EQ(s.best, 19);

    // The last row with noise still above the target: the search ends there.
    s = search(0.011f, 4000000.0f, [](int row) { return row == 50 ? 0.4f : 0.5f; });
    EXPECT_EQ(s.selectedRows, (std::vector<int>{50}));
    EXPECT_EQ(s.best, 50);

    // At most 49 moves even when no preset changes anything.
    s = search(0.011f, 10.0f, [](int) { return 0.5f; });
    EXPECT_EQ(s.selectedRows.back(), 50);
    EXPECT_LE(s.selectedRows.size(), 49u);
}

TEST(AutoDenoise, StartValuesThatAreNoStep)
{
    // A value from a project that is no ISO step starts at the nearest step.
    SSearch s = search(0.011f, 3000.0f, [](int row) { return row == 21 ? 0.0115f : 0.5f; });
    EXPECT_EQ(s.best, 21);
    EXPECT_TRUE(s.selectedRows.empty());
    // Nothing measured yet: no search, no selection, the counter back at 0.
    MP_UI_SetDeNoiseAutoMode(1);
    bool read = false;
    EXPECT_EQ(RunAutoDenoiseSearch(
                  0.011f, 0.0f,
                  [&]
                  {
                      read = true;
                      return 0.0f;
                  },
                  [](int) { FAIL(); }),
              -1);
    EXPECT_FALSE(read);
    EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);
}

TEST(AutoDenoise, MessageFactorAndGrainDefaults)
{
    EXPECT_EQ(AutoDenoiseNoiseFactor(0.05f, 0.0099f), 5);
    EXPECT_EQ(AutoDenoiseNoiseFactor(0.05f, 0.0f), 50);
    EXPECT_EQ(AutoDenoiseNoiseFactor(0.01f, 0.02f), 1);

    CDockTestHost host;
    SDockUnderTest d;
    const int savedMode = MP_UI_GetGrainEngineActiveMode();
    MP_UI_SetGrainEngineActiveMode(0);
    d->resetGrainEngine();
    struct SCase
    {
        float noise;
        int analog, fractal;
    };
    for (const SCase c : {SCase{0.05f, 54, 29}, SCase{0.1f, 101, 54}, SCase{1.0f, 805, 431}})
    {
        d->m_fSourceNoise = c.noise;
        d->grainFraktalIterationSlider()->setSteppedValue(80);
        d->SetDeNoiseAutoGrainValues(true);
        EXPECT_EQ(d->grainAnalogIsoSlider()->value(), c.analog) << c.noise;
        EXPECT_EQ(d->grainAnalogIsoSlider()->defaultValue(), c.analog) << c.noise;
        EXPECT_EQ(d->grainFraktalIsoSlider()->value(), c.fractal) << c.noise;
        EXPECT_EQ(d->grainFraktalIterationSlider()->value(), 50) << c.noise;
        // Everything at its (new) default and the switch as the mode says: nothing to reset.
        EXPECT_FALSE(d->grainAnalogResetButton()->isEnabled()) << c.noise;
    }
    MP_UI_SetGrainEngineActiveMode(savedMode);
}

namespace
{
// A denoise that blends every sample toward its 3x3 mean by the operator's strength.
int blendDenoise(const char*, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params, int, float, float, bool, bool, const SKernelRunOptions&)
{
    const float s = std::clamp(MP_controlsOf(params)[MP_Controls::DeNoiseAverage::strength], 0.0f, 1.0f);
    std::vector<std::uint16_t> in(source, source + size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                float sum = 0.0f;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int xx = std::clamp(x + dx, 0, width - 1),
                                  yy = std::clamp(y + dy, 0, height - 1);
                        sum += in[(size_t(yy) * width + xx) * 3 + c];
                        ++n;
                    }
                const float v = in[(size_t(y) * width + x) * 3 + c];
                destination[(size_t(y) * width + x) * 3 + c] = std::uint16_t(v + s * (sum / float(n) - v));
            }
    return 0;
}

struct SMeasuredPreset
{
    int step;
    float noise;
};
} // namespace

TEST(AutoDenoise, PicksThePresetThroughTheDock)
{
    CDockTestHost host;
    host.options["automatics/m_pAutoDenoiseCheckBox"] = true;
    CModelDockHost model;
    CPipelineHost pipeline;
    SetPPKernelExecutor(&blendDenoise);
    SDockUnderTest d;
    ASSERT_TRUE(d->m_bAutoDenoisePending);

    // One denoise preset per ISO step, stronger with every step.
    std::vector<int> steps;
    std::vector<std::unique_ptr<CPostProcessing>> presets;
    for (int row = 0; row < NOISE_ISO_STEP_COUNT; ++row)
    {
        steps.push_back(NoiseIsoStep(row));
        auto pp = std::make_unique<CPostProcessing>();
        pp->m_vecOperators << control_testing::averageDenoiseOperator(float(row) / 50.0f);
        presets.push_back(std::move(pp));
    }
    host.addIsoTiles(QStringLiteral("Prozentual"), steps);
    host.addIsoTiles(QStringLiteral("Schärfen"), steps);

    CExposureSeries series;
    ASSERT_TRUE(LoadNoisySeries(series, 5000.0, 11));
    const CExposure* master = series.GetMaster();
    ASSERT_GT(d->m_fDeNoiseBeforeIso, 0.0f);
    const float startIso = d->m_fDeNoiseBeforeIso;

    // Selecting a tile computes its result on a small working image, as the main window does.
    std::vector<SMeasuredPreset> measured;
    host.onSelect = [&](int tile)
    {
        CPostProcessing* pp = presets[size_t(tile % NOISE_ISO_STEP_COUNT)].get();
        setPostProcessingImage(master->m_pFullBuffer, master->m_iWidth, master->m_iHeight, 250, 250, false);
        d->setCurrentPostProcessing(pp);
        int w = 0, h = 0;
        postProcessingImageSize(w, h);
        pp->Process(w, h, false);
        if (tile < NOISE_ISO_STEP_COUNT) measured.push_back({steps[size_t(tile)], d->m_fResultNoise});
    };

    d->clickDeNoiseAutoButton();
    EXPECT_TRUE(d->deNoiseAutoButton()->isChecked());
    EXPECT_TRUE(Shown(d->deNoiseAutoLevelButton(2)));
    EXPECT_FALSE(d->m_bAutoDenoisePending);
    EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);
    ASSERT_GE(measured.size(), 2u);
    EXPECT_EQ(measured.front().step, int(startIso)); // the preset of the image's own step first
    // The chosen preset is the measured one closest to the target (level 2: 0.011).
    const auto closest = std::min_element(
        measured.begin(), measured.end(),
        [](auto& a, auto& b) { return std::fabs(a.noise - 0.011f) < std::fabs(b.noise - 0.011f); });
    EXPECT_EQ(int(d->m_fDeNoiseBeforeIso), closest->step);
    EXPECT_EQ(host.tiles[host.highlighted], QStringLiteral("Prozentual ISO %1").arg(closest->step));
    EXPECT_EQ(host.checkedFilter, 2);
    EXPECT_LT(d->m_fResultNoise, d->m_fSourceNoise);

    // Later clicks only select the preset that was found.
    measured.clear();
    host.selected.clear();
    d->clickDeNoiseAutoButton();
    EXPECT_EQ(host.selected, QStringList{QStringLiteral("Prozentual ISO %1").arg(closest->step)});

    // The sharpening button picks the sharpening preset of that step, without a search.
    host.selected.clear();
    d->deNoiseSharpenAutoButton()->click();
    EXPECT_EQ(host.selected, QStringList{QStringLiteral("Schärfen ISO %1").arg(closest->step)});
    EXPECT_FALSE(d->deNoiseAutoButton()->isChecked());
    EXPECT_FALSE(Shown(d->deNoiseAutoLevelButton(2)));
    EXPECT_FALSE(d->m_bAutoDenoisePending);

    // Another target level searches again; the active level with the option on does not.
    d->deNoiseAutoButton()->click();
    host.selected.clear();
    d->deNoiseAutoLevelButton(4)->click();
    EXPECT_TRUE(d->deNoiseAutoLevelButton(4)->isChecked());
    EXPECT_FALSE(d->deNoiseAutoLevelButton(2)->isChecked());
    EXPECT_FALSE(d->m_bAutoDenoisePending);
    EXPECT_GE(host.selected.size(), 1);
    host.selected.clear();
    d->deNoiseAutoLevelButton(4)->click();
    EXPECT_TRUE(d->deNoiseAutoLevelButton(4)->isChecked());
    EXPECT_TRUE(host.selected.isEmpty());

    SetPPKernelExecutor(nullptr);
    freePostProcessingImages();
}

TEST(AutoDenoise, WithoutAMeasuredImageTheSearchWaits)
{
    CDockTestHost host;
    host.options["automatics/m_pAutoDenoiseCheckBox"] = true;
    host.addIsoTiles(QStringLiteral("Prozentual"), {10, 20});
    SDockUnderTest d;
    ASSERT_EQ(d->m_fDeNoiseBeforeIso, 0.0f);
    d->clickDeNoiseAutoButton();
    // The lowest step was selected (the value is clamped), no search ran, none is lost.
    EXPECT_EQ(host.selected, QStringList{QStringLiteral("Prozentual ISO 10")});
    EXPECT_TRUE(d->m_bAutoDenoisePending);
    EXPECT_EQ(MP_UI_GetDeNoiseAutoMode(), 0);
}

TEST(AutoDenoise, SuccessMessage)
{
    CDockTestHost host;
    host.options["automatics/m_pAutoInfoBoxCheckBox"] = true;
    SDockUnderTest d;
    d->m_bAutoDenoisePending = false;
    d->m_fSourceNoise = 0.05f;
    d->m_fResultNoise = 0.0099f;
    QString title, text;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           title = box->windowTitle();
                           text = box->text();
                           box->done(0);
                       });
    d->clickDeNoiseAutoButton();
    EXPECT_EQ(title, "Entrauschen erfolgreich");
    EXPECT_EQ(
        text,
        "<font size=\"5\">Ihr Bild ist jetzt fertig entrauscht.<br/><br/>Es enthält jetzt 5-mal weniger "
        "Bildrauschen.</font>");

    // With the grain option on, the automatic denoise sets the grain defaults first.
    host.options["automatics/m_pResetGrainEngineCheckBox"] = true;
    host.options["automatics/m_pAutoInfoBoxCheckBox"] = false;
    d->clickDeNoiseAutoButton();
    EXPECT_EQ(d->grainAnalogIsoSlider()->value(), 54);
    EXPECT_EQ(d->grainFraktalIsoSlider()->value(), 29);
    host.options["automatics/m_pAutoInfoBoxCheckBox"] = true;

    // The sharpening button shows none; in batch mode neither does the automatic one.
    d->deNoiseSharpenAutoButton()->click();
    MP_UI_SetBatchMode(1);
    d->clickDeNoiseAutoButton();
    MP_UI_SetBatchMode(0);
    EXPECT_FALSE(d->m_bAutoDenoisePending);
}
