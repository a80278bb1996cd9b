// The fusion dock through its own controls: the state after construction, presets and the
// updates they announce, smoothing, the published operator, the host buttons, de-ghosting
// mirrored with the RAW development options, dynamics, and the project keys.
#include "engine/operators/fusion/MP_FusionKernels.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "tools/HDROperatorDockWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A main window that answers with fixed values and records what the dock asks.
class CFusionDockTestHost : public IOperatorDockHost
{
public:
    // What the host reports as the RAW development options; a test fills it before the dock asks.
    SDeGhostSettings raw;
    bool hasRaw = true;
    int rawSyncs = 0;
    SDeGhostSettings lastSync;
    int deGhostUpdates = 0;
    // The same mean is given at every call, whatever the dock has set in between. The optimisation
    // therefore finds no change in its second pass.
    float mean = 0.5f;
    float range = 1.0f;
    bool preview = true;
    bool rawDevelopmentDeGhost(SDeGhostSettings& s) override
    {
        s = raw;
        return hasRaw;
    }
    void syncRawDevelopmentDeGhost(const SDeGhostSettings& s) override
    {
        ++rawSyncs;
        lastSync = s;
    }
    // Only counts; the flag is ignored.
    void deGhostUpdated(bool) override { ++deGhostUpdates; }
    bool seriesMeanLuminance(float& m) override
    {
        m = mean;
        return true;
    }
    bool seriesDynamicRange(float& d) override
    {
        d = range;
        return true;
    }
    bool previewMode() override { return preview; }
};

class FusionDock : public testing::Test
{
protected:
    void SetUp() override
    {
        // The host is set before the dock is built, so that it can answer whatever the dock asks
        // during construction.
        SetOperatorDockHost(&host);
        dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), nullptr);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the dock goes while its host is still set. The host pointer is
        // cleared afterwards because it points into this fixture, which ends with the test.
        dock.reset();
        SetOperatorDockHost(nullptr);
        PublishFusionCompression(0.5f); // the dock's last value stays published
    }
    QString fusionDockKernel() const { return PublishedFusionKernel(); }
    // A control's value in a fusion parameter array, which holds the block's rows.
    static float controlIn(const FusionParameterArray& rows, const SKernelControl& c)
    {
        return rows[c.row][c.column];
    }
    // The published value of a control of the published kernel.
    float fusionDockParameter(const SKernelControl& c) const
    {
        FusionParameterArray p;
        PublishedFusionParameters(p);
        return controlIn(p, c);
    }
    // Declared before the dock, so it is also destroyed after it should TearDown not have released
    // the dock.
    CFusionDockTestHost host;
    std::unique_ptr<HDROperatorDockWidget> dock;
};
} // namespace

TEST_F(FusionDock, AfterConstructionStandsAtTheAveragePresetAndPublishesIt)
{
    EXPECT_EQ(g_pOperatorDock, dock.get());
    EXPECT_EQ(dock->m_pPresetComboBox->count(), 5);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentItem()->text(), QStringLiteral("Durchschnitt"));
    ASSERT_NE(dock->parameterSlider(0, 2), nullptr);
    // The preset sets 20 here; the catalogue's own default for this slider is 0.
    EXPECT_EQ(dock->parameterSlider(0, 2)->value(), 20);
    EXPECT_EQ(dock->getCurrentOperatorKernel(), QStringLiteral("MP_calcPixelHDRaverage"));
    // The flat form of the parameter array: a control is found at row * columns + column. The
    // slider's 20 arrives there as 0.2.
    float array[11 * 256];
    dock->getCurrentOperatorParameters(array);
    constexpr SKernelControl weight = MP_Controls::HDRaverage::weight;
    EXPECT_FLOAT_EQ(array[weight.row * kFusionParameterColumns + weight.column], 0.2f);
    // Only the preset group is shown; the rest is built and hidden.
    EXPECT_FALSE(dock->m_pPresetGroupBox->isHidden());
    // isHidden() reads each widget's own state. isVisible() would be false for all of them,
    // because the dock itself is not shown in this test.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             dock->m_pOperatorList, dock->m_pParameterGroupBox, dock->m_pSmoothingGroupBox,
             dock->m_pDeGhostGroupBox, dock->m_pDynamicsGroupBox, dock->m_pDepthMapGroupBox,
             dock->m_pExportLRButton, dock->m_pExportCancelButton})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(dock->m_pWeightCurveLabel->pixmap().isNull());
}

TEST_F(FusionDock, PresetsSelectTheirOperatorAndAnnounceEachChange)
{
    QSignalSpy updates(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    struct SCase
    {
        int preset;
        const char* op;
        int smoothing; // value of "Glättung" (-1: the operator has none)
        const char* smoothingItem;
        int emitted;
    };
    // The order of the cases matters. The dock starts at preset 0, so the first case changes the
    // operator, the second stays with it and the third changes back. Starting with preset 0 would
    // select the current index and emit nothing.
    const SCase cases[] = {
        {3, "Entropie", 20, "individuell", 2}, // another operator: twice
        {4, "Entropie", 50, "weich", 1},       // the same operator: once
        {0, "Durchschnitt", -1, "individuell", 2},
    };
    for (const SCase& c : cases)
    {
        // The counts are per case, so the updates of the previous one are dropped.
        updates.clear();
        dock->m_pPresetComboBox->setCurrentIndex(c.preset);
        EXPECT_EQ(dock->m_pOperatorList->currentItem()->text(), QString::fromUtf8(c.op)) << c.preset;
        EXPECT_EQ(updates.count(), c.emitted) << c.preset;
        EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), QString::fromUtf8(c.smoothingItem)) << c.preset;
        const int row = dock->m_pOperatorList->currentRow();
        // "Durchschnitt" has no slider in row 4, so there is nothing to look up for -1.
        if (c.smoothing >= 0)
        {
            EXPECT_EQ(dock->parameterSlider(row, 4)->value(), c.smoothing) << c.preset;
        }
        // What the series reads follows at once.
        EXPECT_EQ(fusionDockKernel(), dock->m_pOperatorList->currentItem()->data(Qt::UserRole).toString());
    }
    // The loop ended at preset 0, so this is a real change again.
    dock->m_pPresetComboBox->setCurrentIndex(3);
    EXPECT_EQ(fusionDockKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));
    // The "Glättung" slider writes row 4, which this control names: 20 on the slider is 0.2 in the
    // array. The preset leaves row 3 at the catalogue's 0.5, read as dayNight below.
    EXPECT_FLOAT_EQ(fusionDockParameter(MP_Controls::FastHDRentropy::unused4), 0.2f);
    EXPECT_FLOAT_EQ(fusionDockParameter(MP_Controls::FastHDRentropy::dayNight), 0.5f);
    // A series takes exactly that operator before it fuses.
    CExposureSeries series{CExposureSeries::SDetached{}};
    // The series gets its own copy of the kernel name and parameters, read here from its members.
    ASSERT_TRUE(series.TakePublishedFusionOperator());
    EXPECT_EQ(series.m_strFusionKernelName, QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(controlIn(series.m_afFusionParameters, MP_Controls::FastHDRentropy::unused4), 0.2f);
    EXPECT_FLOAT_EQ(controlIn(series.m_afFusionParameters, MP_Controls::FastHDRentropy::weight), 0.0f);
}

TEST_F(FusionDock, SmoothingAndSlidersLeaveThePresetWithoutApplyingIt)
{
    dock->m_pPresetComboBox->setCurrentIndex(3);
    QSignalSpy updates(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    // Preset 3 smooths by 20 and already shows this item, as the preset test checks, so no slider
    // moves.
    dock->m_pSmoothingComboBox->setCurrentIndex(0); // "individuell" changes nothing
    EXPECT_EQ(updates.count(), 0);
    dock->m_pSmoothingComboBox->setCurrentIndex(2); // "normal"
    EXPECT_EQ(dock->parameterSlider(1, 4)->value(), 25);
    // Smoothing only shows preset 0. Applying it would switch to "Durchschnitt" and lose the
    // operator whose smoothing was just chosen.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1) << "preset 0 was shown, not applied";
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FLOAT_EQ(fusionDockParameter(MP_Controls::FastHDRentropy::unused4), 0.25f);

    // Moving a slider by hand: the preset goes to 0, which applies "Durchschnitt".
    dock->m_pPresetComboBox->setCurrentIndex(4);
    updates.clear();
    HDRSlider* denoise = dock->parameterSlider(1, 2);
    // Setting the inner slider stands for a move by hand. Unlike the smoothing box it applies
    // preset 0, so the operator list jumps from row 1 to row 0.
    denoise->innerSlider()->setValue(40);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    // Only a lower bound, since the move and the preset it applies can each announce an update.
    EXPECT_GE(updates.count(), 1);

    // Double click (or the context action) resets an operator's sliders to the catalogue's defaults.
    dock->parameterSlider(1, 4)->setRelativeValue(0.9f);
    // The signal is emitted directly, without a mouse event. It names item 1 while item 0 is the
    // current one: the reset goes to the operator clicked.
    emit dock->m_pOperatorList->itemDoubleClicked(dock->m_pOperatorList->item(1));
    // These are the catalogue's defaults and not the values of a preset. The second slider stood
    // at 40 from the move above and returns to 0.
    EXPECT_EQ(dock->parameterSlider(1, 4)->value(), 50);
    EXPECT_EQ(dock->parameterSlider(1, 2)->value(), 0);
}

TEST_F(FusionDock, HostExportButtonsFollowTheExactHostName)
{
    struct SCase
    {
        const char* application;
        const char* mode;
        bool lr, ps, pse, cancel;
    };
    // The cancel button depends on the mode alone: the name in lower case matches no export button
    // but still shows cancel in "FILTER" mode. The export buttons compare the name with its case,
    // and a longer name does not count as the shorter one it begins with.
    const SCase cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"Lightroom", "", true, false, false, false},
        {"Photoshop Elements", "", false, false, true, false},
        {"photoshop", "FILTER", false, false, false, true},
        {"none", "", false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        // The same dock serves all cases, so each call also has to hide what the one before has
        // shown.
        dock->updateHostExportButtons(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
        EXPECT_EQ(!dock->m_pExportLRButton->isHidden(), c.lr) << c.application;
        EXPECT_EQ(!dock->m_pExportPSButton->isHidden(), c.ps) << c.application;
        EXPECT_EQ(!dock->m_pExportPSEButton->isHidden(), c.pse) << c.application;
        EXPECT_EQ(!dock->m_pExportCancelButton->isHidden(), c.cancel) << c.application;
    }
}

TEST_F(FusionDock, DeGhostSettingsMirrorTheRawDevelopmentOptionsBothWays)
{
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    host.raw.enabled = false;
    host.raw.local = true;
    host.raw.localMethod = 1;
    host.raw.blend = 0.25f;
    host.raw.panorama = true;
    // Pulls the options from the host into the controls. The copy must not count as a user's
    // change, or it would be sent straight back and the ghost maps recomputed.
    dock->SetDeGhostValuesFromRAWDevelopment();
    const SDeGhostSettings taken = dock->deGhostSettings();
    EXPECT_FALSE(taken.enabled);
    EXPECT_TRUE(taken.local);
    EXPECT_EQ(taken.localMethod, 1);
    // A blend of 0.25 stands at 50 on the slider: the number shown is not the blend in percent.
    EXPECT_EQ(dock->m_pDeGhostBlendSlider->value(), 50);
    EXPECT_TRUE(taken.panorama);
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled()) << "the group is off";
    EXPECT_EQ(host.deGhostUpdates, 0) << "copying recomputes nothing";
    EXPECT_EQ(host.rawSyncs, 0);
    EXPECT_EQ(forced.count(), 0);

    // A change in the dock reaches the RAW development options first, then the ghost maps.
    // (The local check box works only while the group is switched on.)
    dock->m_pDeGhostGroupBox->setChecked(true);
    // click() flips the box from on to off and does nothing on a disabled one. Switching the group
    // on by setChecked is not reported to the host, so the counters below reach 1 through this
    // click alone.
    dock->m_pDeGhostLocalCheckBox->click();
    EXPECT_EQ(host.rawSyncs, 1);
    EXPECT_FALSE(host.lastSync.local);
    EXPECT_EQ(host.lastSync.localMethod, 1);
    EXPECT_EQ(host.deGhostUpdates, 1);
    // The group is on by now; the method box is disabled because the local check box is off.
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled());
}

TEST_F(FusionDock, DynamicsLabelAndOptimisation)
{
    struct SCase
    {
        float range;
        const char* text;
    };
    host.preview = false;
    for (const SCase& c :
         {SCase{1000.0f, "Dynamik: 1000:1 ( 9.97 EV)"}, SCase{1.0f, "Dynamik: 1:1 ( 1.00 EV)"}})
    {
        // The EV figure is the base 2 logarithm of the range: 1000 gives 9.97. A range of 1 is
        // shown as 1.00 EV.
        host.range = c.range;
        dock->updateDynamicRangeLabel();
        EXPECT_EQ(dock->m_pDynamicRangeLabel->text(), QString::fromLatin1(c.text));
    }

    // A fused image of mean 0.5: (1 - 0.5)^6 in the first pass; the same mean again ends it.
    host.preview = true;
    // A slider with the range -100 to 100 turns the expected relative value into the number shown.
    // 0.015625 lies at -100 + 200 * 0.015625 = -96.875, and the rounding is left to the slider
    // instead of being repeated here.
    HDRSlider reference(nullptr, QStringLiteral("r"), QString(), QString(), QStringLiteral("%"), -100, 100,
                        10, 1, false, QString(), false);
    reference.setRelativeValue(0.015625f);
    std::vector<int> values;
    // Records the slider at each forced update, which gives one entry for each pass of the
    // optimisation.
    QObject::connect(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced,
                     [&] { values.push_back(dock->m_pSigmoidSlider->value()); });
    dock->optimizeDynamics(6.0f);
    // Two passes: the first sets the new value, the second meets the same mean and stops. An
    // assertion, because values[0] is read next.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], reference.value());
}

TEST_F(FusionDock, TheCompressionSliderIsPublishedForTheFusionAtEveryChange)
{
    EXPECT_FLOAT_EQ(PublishedFusionCompression(), 0.5f) << "the middle after construction";
    // The user's move: published, and the fusion recomputed.
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    dock->m_pSigmoidSlider->innerSlider()->setValue(80);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_FLOAT_EQ(PublishedFusionCompression(), dock->m_pSigmoidSlider->relativeValue());
    // On a scale from -100 to 100 the number 80 is (80 + 100) / 200 = 0.9.
    EXPECT_FLOAT_EQ(PublishedFusionCompression(), 0.9f);
    CExposureSeries series(CExposureSeries::SDetached{});
    // The compression is taken along with the kernel and its parameters.
    series.TakePublishedFusionOperator();
    EXPECT_FLOAT_EQ(series.m_fFusionCompression, 0.9f);

    // The optimisation's values, a loaded project and the reset are published as well.
    host.mean = 0.5f;
    dock->optimizeDynamics(0.5f);
    // (1 - 0.5)^0.5 is about 0.707. The slider moves in whole numbers, steps of 1/200 = 0.005 in
    // relative terms, hence the tolerance.
    EXPECT_NEAR(PublishedFusionCompression(), std::sqrt(0.5f), 0.01f);
    {
        // Declared before the settings, so the folder is removed only after QSettings has written
        // its file and closed.
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("OperatorDock/Sigmoid"), 0.25f);
        dock->LoadProject(&settings, QString());
    }
    EXPECT_FLOAT_EQ(PublishedFusionCompression(), 0.25f);
    dock->resetOperators();
    EXPECT_FLOAT_EQ(PublishedFusionCompression(), 0.5f);
}

TEST_F(FusionDock, ProjectKeysRoundTripQuietlyAndBadIndicesFallBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.ini"));
    // The values saved here differ from those the dock starts with, so the load further down has
    // something to restore.
    dock->m_pPresetComboBox->setCurrentIndex(4);
    dock->m_pSigmoidSlider->setRelativeValue(0.75f);
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    dock->m_pDeGhostGroupBox->setChecked(true);
    {
        // The block ends the life of this QSettings, which writes the file, before a second one
        // reads the same path.
        QSettings settings(path, QSettings::IniFormat);
        // As a project participant, the way the project writer reaches it.
        ASSERT_TRUE(IProject::SaveAll(&settings, folder.path()));
        // The numbers in the keys count from 0: operator 1 is "Entropie" and parameter 4 its
        // "Glättung", at 50 from preset 4.
        EXPECT_FLOAT_EQ(settings.value(QStringLiteral("OperatorDock/Operator0001/Parameter0004")).toFloat(),
                        0.5f);
        EXPECT_FALSE(settings.contains(QStringLiteral("OperatorDock/Operator0001/Parameter0000")))
            << "a parameter without slider has no key";
        EXPECT_EQ(settings.value(QStringLiteral("OperatorDock/Preset")).toInt(), 4);
    }

    // Back to the start, then load: no update is announced on the way.
    dock->m_pPresetComboBox->setCurrentIndex(0);
    dock->m_pSigmoidSlider->resetToDefault();
    dock->m_pDeGhostGroupBox->setChecked(false);
    // The spies are created after the resets above, whose own updates would otherwise be counted.
    QSignalSpy updates(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    const int syncsBefore = host.rawSyncs;
    {
        QSettings settings(path, QSettings::IniFormat);
        ASSERT_TRUE(IProject::LoadAll(&settings, folder.path()));
    }
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 4);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(dock->parameterSlider(1, 4)->value(), 50);
    // The relative 0.75 that was saved: -100 + 200 * 0.75 = 50.
    EXPECT_EQ(dock->m_pSigmoidSlider->value(), 50);
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 0);
    // One call carries all the loaded settings, although both the group and the method box change
    // during the load.
    EXPECT_EQ(host.rawSyncs, syncsBefore + 1) << "the RAW development options take the loaded settings";
    EXPECT_EQ(host.lastSync, dock->deGhostSettings());
    EXPECT_EQ(fusionDockKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));

    // Indices out of range and an empty project: the first row, preset 0, the defaults.
    {
        QSettings settings(folder.filePath(QStringLiteral("bad.ini")), QSettings::IniFormat);
        // There are two operators, so 7 lies behind the last row; the preset is below 0 and the
        // method index far above its list.
        settings.setValue(QStringLiteral("OperatorDock/Operator"), 7);
        settings.setValue(QStringLiteral("OperatorDock/Preset"), -3);
        settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), 99);
        settings.setValue(QStringLiteral("OperatorDock/Sigmoid"), QStringLiteral("x"));
        dock->LoadProject(&settings, QString());
    }
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    // 0 is the middle of the scale, the default of 0.5. Text that is no number is replaced by the
    // default; read as a relative 0 it would put the slider at -100.
    EXPECT_EQ(dock->m_pSigmoidSlider->value(), 0);
    // This key is missing from the file and the group was on from the previous load. A missing key
    // thus means the default, not the state before.
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(fusionDockKernel(), QStringLiteral("MP_calcPixelHDRaverage"));

    dock->ResetPreset();
    // The reset goes to preset 3 with "Entropie", not to preset 0, where the dock stands after
    // construction.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
}

// The dock as the user sees it: only the preset box. With NIVOREL_SCREENSHOT set to a file
// path ("x.png") the dock is saved there, and beside it ("x-groups.png") its hidden groups
// shown for a person to check their layout.
TEST_F(FusionDock, ShowsOnlyThePresetBox)
{
    // The dock has no main window here; floating makes it a window of its own that can be shown.
    dock->setFloating(true);
    dock->show();
    // Showing and layout take effect through posted events, and handling one can post the next, so
    // several rounds are run before anything is measured.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(dock->m_pPresetComboBox->isVisible());
    EXPECT_EQ(dock->height(), 90);
    EXPECT_FALSE(dock->m_pOperatorList->isVisible());
    const QString base = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    // An ordinary test run ends here; the rest only produces pictures.
    if (base.isEmpty()) return;
    EXPECT_TRUE(dock->grab().save(base));
    for (QWidget* w : std::initializer_list<QWidget*>{dock->m_pOperatorList, dock->m_pParameterGroupBox,
                                                      dock->m_pSmoothingGroupBox, dock->m_pDeGhostGroupBox,
                                                      dock->m_pDynamicsGroupBox, dock->m_pDynamicRangeLabel})
        w->show();
    // "Entropie" has three sliders where "Durchschnitt" has one, so its page shows more of the
    // layout.
    dock->m_pPresetComboBox->setCurrentIndex(3);
    // The height is limited to that of the preset box. Both limits are lifted first, since
    // resize() is clamped to them and 980 would not take effect.
    dock->setMinimumHeight(0);
    dock->setMaximumHeight(QWIDGETSIZE_MAX);
    dock->resize(dock->width(), 980);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QFileInfo info(base);
    // completeBaseName() cuts only the last suffix: "a.b.png" becomes "a.b-groups.png" in the same
    // folder.
    EXPECT_TRUE(dock->grab().save(info.path() + "/" + info.completeBaseName() + "-groups." + info.suffix()));
}
