#include "DockTestSupport.h"

#include "postprocessing/GrainSection.h"

#include "gui/GUI_Hooks.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{
// The grain-engine mode the user chose, restored after each test.
class GrainSection : public ::testing::Test
{
protected:
    // Reads the process-wide grain-engine mode before each test, because several tests set it and
    // later docks read it when they are built.
    void SetUp() override { m_iSavedMode = MP_UI_GetGrainEngineActiveMode(); }
    // Writes the saved mode back, so no test's mode choice leaks into the next one.
    void TearDown() override { MP_UI_SetGrainEngineActiveMode(m_iSavedMode); }
    int m_iSavedMode = 0;
};

// The time that testClock reports, in the milliseconds the keyboard test uses; each simulated key
// press sets it first.
double g_clock = 0.0;
// Handed to GUI::SetClock so key-repeat throttling reads g_clock instead of real time.
double testClock()
{
    return g_clock;
}
} // namespace

TEST_F(GrainSection, SeedsAndGroove)
{
    // Starting from the dock's initial seed of 0.5, the next seed comes out as 28717 / 32767,
    // about 0.8764.
    float seed = NextGrainSeed(0.5f);
    EXPECT_FLOAT_EQ(seed, 28717.0f / 32767.0f);
    EXPECT_NEAR(seed, 0.8764f, 1e-4f);
    // A fixed function of the previous seed.
    EXPECT_FLOAT_EQ(NextGrainSeed(0.5f), seed);
    // Feeding a seed back in must move it, so repeated random clicks give new values.
    EXPECT_NE(NextGrainSeed(seed), seed);

    // A Qt gradient stop list made of bands 0.05 wide, each with one colour at both of its edges.
    // The next band starts 0.002 later, so the edges stay hard. The bands start at 0, 0.051, …
    // 0.951, which makes twenty of them.
    const QString groove = GrainIsoGrooveStops();
    EXPECT_EQ(groove.size(), 794);
    EXPECT_TRUE(
        groove.startsWith("stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, "
                          "stop:0.101 #848484"));
    EXPECT_TRUE(groove.endsWith("stop:0.951 #575757, stop:0.999 #575757"));
}

TEST_F(GrainSection, StartStateFollowsTheGrainEngineMode)
{
    CDockTestHost host;
    for (int mode : {0, 1})
    {
        // Set before the dock is built, since the dock takes its start state from this mode.
        MP_UI_SetGrainEngineActiveMode(mode);
        // A new dock for each mode, so the second pass does not see state left by the first.
        SDockUnderTest d;
        EXPECT_EQ(d->grainGroupBox()->title(), "Filmkorn FAMILY_NIVOREL");
        EXPECT_EQ(d->grainAnalogButton()->isChecked(), mode == 1);
        EXPECT_EQ(d->grainAnalogButton()->text(), "  Natürliches Filmkorn");
        EXPECT_EQ(d->grainAnalogIsoSlider()->value(), 100);
        EXPECT_EQ(d->grainAnalogSizeSlider()->value(), 5);
        EXPECT_EQ(d->grainFraktalIsoSlider()->value(), 200);
        EXPECT_EQ(d->grainFraktalIterationSlider()->value(), 50);
        EXPECT_FALSE(d->grainFraktalButton()->isChecked());
        EXPECT_FALSE(d->grainAnalogResetButton()->isEnabled());
        EXPECT_FALSE(d->grainFraktalResetButton()->isEnabled());
        // Only the analog slider's visibility follows the mode; the fractal controls stay hidden
        // in both modes.
        EXPECT_EQ(Shown(d->grainAnalogIsoSlider()), mode == 1);
        EXPECT_EQ(d->grainAnalogRandomButton()->isEnabled(), mode == 1);
        EXPECT_FALSE(Shown(d->grainFraktalIsoSlider()));
        // Both seeds start at 0.5, the input whose successor SeedsAndGroove pins down.
        EXPECT_EQ(d->m_fGrainAnalogRandomValue, 0.5f);
        EXPECT_EQ(d->m_fGrainFraktalRandomValue, 0.5f);
    }
}

TEST_F(GrainSection, ResetButtonsFollowTheSettings)
{
    // With mode 0 the analog grain starts off, so switching it on counts as a change from the
    // defaults.
    MP_UI_SetGrainEngineActiveMode(0);
    CDockTestHost host;
    SDockUnderTest d;
    struct SCase
    {
        const char* what;
        std::function<void()> change;
        // Whether the analog reset button should be enabled after the change.
        bool analogReset;
    };
    const SCase cases[] = {
        {"analog on while the mode is 0", [&] { d->grainAnalogButton()->click(); }, true},
        {"ISO moved", [&] { d->grainAnalogIsoSlider()->setSteppedValue(400); }, true},
        {"size moved", [&] { d->grainAnalogSizeSlider()->setSteppedValue(30); }, true},
        {"form 3", [&] { d->grainFormButton(2)->click(); }, true},
        {"zone 2 only (zones take no part)", [&] { d->grainZoneButton(1)->click(); }, false},
        {"new seed only", [&] { d->GrainAnalogRandomButtonClicked(); }, false},
    };
    for (const SCase& c : cases)
    {
        // Each case starts from the defaults, so only its own change decides the outcome.
        d->GrainAnalogResetButtonClicked();
        ASSERT_FALSE(d->grainAnalogResetButton()->isEnabled()) << c.what;
        c.change();
        // Called directly because the test refreshes the button states itself after each change.
        d->enableGrainEngineControls();
        EXPECT_EQ(d->grainAnalogResetButton()->isEnabled(), c.analogReset) << c.what;
    }
    // The reset returns everything, the seed included.
    d->grainAnalogButton()->click();
    // Form button 5 gives grainFormValue 15 (three per button), which the reset must bring back to
    // 0.
    d->grainFormButton(5)->click();
    // Moves the seed from 0.5 to NextGrainSeed(0.5), so the reset below has a seed to restore.
    d->grainAnalogRandomButton()->click();
    EXPECT_NE(d->m_fGrainAnalogRandomValue, 0.5f);
    d->grainAnalogResetButton()->click();
    EXPECT_FALSE(d->grainAnalogButton()->isChecked());
    EXPECT_EQ(d->grainFormValue(), 0);
    EXPECT_EQ(d->m_fGrainAnalogRandomValue, 0.5f);
    EXPECT_FALSE(d->grainAnalogResetButton()->isEnabled());

    // Fractal: enabled as soon as it is on, disabled after its reset.
    d->grainFraktalButton()->click();
    EXPECT_TRUE(d->grainFraktalResetButton()->isEnabled());
    EXPECT_TRUE(Shown(d->grainFraktalIsoSlider()));
    const int before = d.recalculations;
    d->grainFraktalResetButton()->click();
    // Resetting an active fractal grain changes the image, so it costs exactly one recomputation.
    EXPECT_EQ(d.recalculations, before + 1); // it was on
    EXPECT_FALSE(d->grainFraktalButton()->isChecked());
    EXPECT_FALSE(d->grainFraktalResetButton()->isEnabled());
    // Moving the iterations from their default of 50 enables the reset even while the fractal
    // grain is off.
    d->grainFraktalIterationSlider()->setSteppedValue(70);
    d->enableGrainEngineControls();
    EXPECT_TRUE(d->grainFraktalResetButton()->isEnabled());
    d->grainFraktalResetButton()->click();
    EXPECT_EQ(d.recalculations, before + 1); // off: nothing to recompute
    EXPECT_EQ(d->grainFraktalIterationSlider()->value(), 50);
}

TEST_F(GrainSection, ExclusiveButtonsAndPipelineValues)
{
    MP_UI_SetGrainEngineActiveMode(1);
    CDockTestHost host;
    SDockUnderTest d;
    // The values the pipeline receives, derived from the dock's start controls.
    SGrainSettings grain = d->grainSettings();
    EXPECT_TRUE(grain.bAnalog);
    EXPECT_EQ(grain.iForm, 0);
    // Zones are numbered from 1 here, while zone buttons are indexed from 0, so button 0 gives
    // iMask 1.
    EXPECT_EQ(grain.iMask, 1);
    // ISO slider value over 6400: 100 / 6400 = 0.015625.
    EXPECT_FLOAT_EQ(grain.fIso, 100.0f / 6400.0f);
    EXPECT_FLOAT_EQ(grain.fSize, 0.05f);
    EXPECT_FALSE(grain.bFractal);
    EXPECT_FLOAT_EQ(grain.fFractalIterations, 0.5f);

    // Clicking the active form or zone keeps it and recomputes nothing.
    d->grainFormButton(0)->click();
    d->grainZoneButton(0)->click();
    EXPECT_TRUE(d->grainFormButton(0)->isChecked());
    EXPECT_TRUE(d->grainZoneButton(0)->isChecked());
    EXPECT_EQ(d.recalculations, 0);
    // Form 0 is already active, so only the clicks on forms 1 and up change anything.
    // grainFormValue steps by 3 per button.
    for (int form = 0; form < HDRPostProcessingDockWidget::GRAIN_FORM_COUNT; ++form)
    {
        d->grainFormButton(form)->click();
        EXPECT_EQ(d->grainFormValue(), 3 * form);
    }
    // Five recomputations, one for each form change in the loop.
    EXPECT_EQ(d.recalculations, 5);
    for (int zone = 1; zone <= HDRPostProcessingDockWidget::GRAIN_ZONE_COUNT; ++zone)
    {
        d->grainZoneButton(zone - 1)->click();
        EXPECT_EQ(d->grainSettings().iMask, zone);
    }
    d->grainFraktalButton()->click();
    d->grainFraktalRandomButton()->click();
    grain = d->grainSettings();
    EXPECT_TRUE(grain.bFractal);
    EXPECT_FLOAT_EQ(grain.fFractalRandom, 28717.0f / 32767.0f);
    // The fractal ISO slider's default of 200 gives 200 / 6400 = 0.03125.
    EXPECT_FLOAT_EQ(grain.fFractalIso, 200.0f / 6400.0f);
}

TEST_F(GrainSection, KeyboardStepsAtMostEvery400Ms)
{
    CDockTestHost host;
    SDockUnderTest d;
    GUI::SetClock(&testClock);
    HDRSlider* slider = d->grainAnalogSizeSlider();
    const int start = slider->innerSlider()->value();
    // Sets the clock, then sends a Right key straight to the inner slider, bypassing focus
    // handling.
    auto press = [&](double at)
    {
        g_clock = at;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(slider->innerSlider(), &key);
    };
    press(1000.0);
    press(1200.0); // too soon
    press(1399.0); // too soon
    // Of the four presses, those at 1200 and 1399 fall within 400 ms of the accepted one at 1000,
    // so they are dropped. The press at 1400 is exactly 400 ms later and is accepted, giving two
    // steps in all.
    press(1400.0);
    // Removes the test clock so later tests read real time again.
    GUI::SetClock(nullptr);
    EXPECT_EQ(slider->innerSlider()->value(), start + 2 * slider->innerSlider()->singleStep());
}

// ---- Expert information area --------------------------------------------------------------

TEST_F(GrainSection, InformationAreaFollowsTheGrainResets)
{
    MP_UI_SetGrainEngineActiveMode(0);
    CDockTestHost host;
    SDockUnderTest d;
    EXPECT_EQ(d->infoAreaGroupBox()->title(), "Informations-Assistent");
    // The area is recomputed explicitly here; only the expert button does it on its own below.
    d->RecalcExpertInfoArea();
    // With nothing active, all seven rows are hidden and only the "nothing" label shows.
    for (int row = 0; row < 7; ++row)
        for (QWidget* w : d->infoAreaRow(row))
            EXPECT_FALSE(Shown(w)) << row;
    EXPECT_TRUE(Shown(d->infoAreaNothingLabel()));
    EXPECT_EQ(d->infoAreaNothingLabel()->text(), "keine Sonderfunktionen aktiv");

    d->grainAnalogButton()->click();
    d->grainFraktalButton()->click();
    d->RecalcExpertInfoArea();
    EXPECT_TRUE(Shown(d->infoAreaGrainAnalogLabel()));
    EXPECT_EQ(d->infoAreaGrainAnalogLabel()->text(), "Natürliches Korn aktiv");
    EXPECT_TRUE(Shown(d->infoAreaGrainFraktalLabel()));
    EXPECT_FALSE(Shown(d->infoAreaNothingLabel()));
    for (int row = 0; row < 5; ++row)
        for (QWidget* w : d->infoAreaRow(row))
            EXPECT_FALSE(Shown(w)) << row;

    // The analog clear button resets the analog grain and hides its row.
    d->infoAreaGrainAnalogClearButton()->click();
    EXPECT_FALSE(d->grainAnalogButton()->isChecked());
    EXPECT_FALSE(Shown(d->infoAreaGrainAnalogLabel()));
    EXPECT_TRUE(Shown(d->infoAreaGrainFraktalLabel()));
    EXPECT_FALSE(Shown(d->infoAreaNothingLabel()));
    d->infoAreaGrainFraktalClearButton()->click();
    EXPECT_FALSE(d->grainFraktalButton()->isChecked());
    EXPECT_TRUE(Shown(d->infoAreaNothingLabel()));

    // Switching to expert mode applies the rule again.
    d->grainAnalogIsoSlider()->setSteppedValue(500);
    d->enableGrainEngineControls();
    // Clicking the expert button recomputes the area without a call to RecalcExpertInfoArea.
    d->expertButton()->click();
    EXPECT_TRUE(Shown(d->infoAreaGrainAnalogLabel()));
}
