// The slider playback of the post-processing dock, started from a parameter slider's
// context menu: the slider's path through its range, the values the pipeline is asked to
// compute, Escape, the preview-mode question and the engine settings it borrows.
#include "DockTestSupport.h"

#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/SliderPlayback.h"

#include "gui/GUI_Dialogs.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class CPlaybackHost : public CDockTestHost
{
public:
    bool isPreviewMode() const override { return preview; }
    void switchToPreviewMode() override
    {
        preview = true;
        ++switches;
    }
    void countUsage(const QString& counter) override { counted << counter; }
    void noteResultChanged() override { ++changes; }

    bool preview = true;
    int switches = 0;
    int changes = 0;
    QStringList counted;
};

// The dock with one operator of two sliders or more; the values of its slider `k` that
// the pipeline is asked to compute.
struct SPlayback
{
    SPlayback()
    {
        // Every step computes, however busy the machine is.
        CSliderPlaybackBudget::s_dFixedCostMs = 0.0;
        for (int c = 0; c < d->catalogue().count() && op < 0; ++c)
        {
            const auto& controls = d->catalogue().entry(c).controls;
            if (controls.size() >= 3 && controls[0].eKind == eSLIDER && controls[1].eKind == eSLIDER &&
                controls[1].bShown && !controls[1].bHasTexture)
                op = c;
        }
        d->addNewOperator(d->catalogueItems()[op]);
        slider = d->widgetGroup(op).at<HDRSlider>(OperatorWidgetGroup::eSlider, 1);
        QObject::connect(d.dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this]
                         {
                             computed.push_back(d.pp.m_vecOperators[0].parameters[1].pfValues[0]);
                             if (onCompute) onCompute();
                         });
    }
    ~SPlayback() { CSliderPlaybackBudget::s_dFixedCostMs = -1.0; }
    SPlayback(const SPlayback&) = delete;
    SPlayback& operator=(const SPlayback&) = delete;

    // A right click on the slider and the menu's first entry chosen with the keyboard. With
    // NIVOREL_SCREENSHOT set to a file path the screen with the open menu is saved there
    // (under Xvfb with the xcb platform).
    void playFromMenu()
    {
        QTimer::singleShot(0,
                           []
                           {
                               QWidget* menu = QApplication::activePopupWidget();
                               ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr);
                               const QString shot = qEnvironmentVariable("NIVOREL_SCREENSHOT");
                               if (!shot.isEmpty())
                               {
                                   QApplication::processEvents();
                                   EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
                               }
                               for (int key : {int(Qt::Key_Down), int(Qt::Key_Return)})
                               {
                                   QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                                   QCoreApplication::sendEvent(menu, &press);
                               }
                           });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 10), slider->mapToGlobal(QPoint(20, 10)));
        QCoreApplication::sendEvent(slider, &click);
    }

    CPlaybackHost host;
    SDockUnderTest d;
    int op = -1;
    HDRSlider* slider = nullptr;
    std::vector<float> computed;
    std::function<void()> onCompute;
};
} // namespace

TEST(SliderPlayback, TheMenuPlaysTheSliderUpDownAndBackToWhereItStood)
{
    SPlayback t;
    ASSERT_GE(t.op, 0);
    if (!qEnvironmentVariableIsEmpty("NIVOREL_SCREENSHOT"))
    {
        t.d->expertButton()->click();
        t.d->resize(440, 980);
        t.d->show();
        QApplication::processEvents();
    }
    t.slider->setRelativeValue(0.3f);
    const float start = t.slider->relativeValue();
    const float multiplier = MP_UI_GetLoopstepMultiplier(), exponent = MP_UI_GetKernelExponent();
    float multiplierDuring = 0.0f, exponentDuring = 0.0f;
    t.onCompute = [&]
    {
        if (t.computed.size() != 1) return;
        multiplierDuring = MP_UI_GetLoopstepMultiplier();
        exponentDuring = MP_UI_GetKernelExponent();
    };
    t.d.recalculations = 0;
    t.playFromMenu();

    // A quick computation is asked for at every step; the slider climbs to its end, falls
    // to its start and climbs back to where it stood, where the last step computes.
    ASSERT_EQ(int(t.computed.size()), CSliderPlaybackBudget::kSteps);
    EXPECT_NEAR(*std::max_element(t.computed.begin(), t.computed.end()), 1.0f, 0.01f);
    EXPECT_NEAR(*std::min_element(t.computed.begin(), t.computed.end()), 0.0f, 0.01f);
    EXPECT_NEAR(t.computed.front(), start + 1.0f / 750.0f, 0.002f);
    EXPECT_FLOAT_EQ(t.computed.back(), start);
    EXPECT_FLOAT_EQ(t.slider->relativeValue(), start);
    // The engine samples coarser while it plays and gets its settings back before the last
    // computation.
    EXPECT_FLOAT_EQ(multiplierDuring, 0.45f);
    EXPECT_GE(exponentDuring, 3.5f);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), multiplier);
    EXPECT_EQ(MP_UI_GetKernelExponent(), exponent);
    EXPECT_EQ(MP_UI_GetSliderPressed(), 0);
    EXPECT_EQ(t.host.counted, QStringList{QStringLiteral("m_iAnimModeUsed")});
    EXPECT_EQ(t.host.changes, 1);
}

TEST(SliderPlayback, EscapeStopsWhereTheSliderIs)
{
    SPlayback t;
    t.slider->setRelativeValue(0.0f);
    t.onCompute = [&]
    {
        if (t.computed.size() == 100) MP_UI_SetEscapePressed(1);
    };
    t.playFromMenu();
    ASSERT_EQ(t.computed.size(), 101u);
    EXPECT_NEAR(t.slider->relativeValue(), 100.0f / 750.0f, 0.01f); // on the slider's steps
    EXPECT_FLOAT_EQ(t.computed.back(), t.slider->relativeValue());
    EXPECT_EQ(MP_UI_GetSliderPressed(), 0);
    MP_UI_SetEscapePressed(0);
}

TEST(SliderPlayback, OutsideThePreviewItAsksFirst)
{
    SPlayback t;
    t.host.preview = false;
    for (bool yes : {false, true})
    {
        QTimer::singleShot(0,
                           [yes]
                           {
                               auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                               ASSERT_NE(box, nullptr);
                               (yes ? box->yesButton() : box->noButton())->click();
                           });
        t.d->playSlider(1);
        EXPECT_EQ(t.host.switches, yes ? 1 : 0);
        EXPECT_EQ(t.computed.size(), yes ? std::size_t(CSliderPlaybackBudget::kSteps) : 0u);
    }
    // An unticked operator plays without asking for computations.
    t.computed.clear();
    t.d->chosenList()->item(0)->setCheckState(Qt::Unchecked);
    t.computed.clear();
    t.d->playSlider(1);
    EXPECT_TRUE(t.computed.empty());
    EXPECT_FLOAT_EQ(t.d.pp.m_vecOperators[0].parameters[1].pfValues[0], t.slider->relativeValue());
}

// A computation of t ms uses up the next steps in 3.5 ms portions.
TEST(SliderPlayback, SlowComputationsAreSpreadOverThePlayback)
{
    struct SCase
    {
        double costMs;
        int computations;
    };
    for (const SCase& c : {SCase{1.0, 1500}, SCase{3.5, 751}, SCase{10.0, 501}, SCase{100.0, 53}})
    {
        CSliderPlaybackBudget budget;
        int computations = 0;
        for (int step = 0; step < CSliderPlaybackBudget::kSteps; ++step)
        {
            if (budget.due(step == CSliderPlaybackBudget::kSteps - 1))
            {
                ++computations;
                budget.recomputed(c.costMs);
            }
            else
                budget.skipped();
        }
        EXPECT_EQ(computations, c.computations) << c.costMs;
    }
    EXPECT_FLOAT_EQ(SliderPlaybackValue(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SliderPlaybackValue(1.5f), 0.5f);
    EXPECT_FLOAT_EQ(SliderPlaybackValue(2.25f), 0.25f);
}
