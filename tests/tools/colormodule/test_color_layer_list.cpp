// The layer panels and the layer list of the colour-adjustment window, driven through their
// buttons on a window over a small synthetic picture: opening, picking, reset, adding up
// to six, removal with its question (the panel goes after its own signal) and renumbering.

#include "ColorViewsTesting.h"
#include "ModalWatchdog.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Widgets.h"
#include "tools/colormodule/ColorControls.h"
#include "tools/colormodule/ColorLayer.h"
#include "tools/colormodule/ColorModuleWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// 48 x 32 pixels: a red left third, a green middle third, a grey right third.
struct SCmlPicture
{
    // The samples are interleaved, three unsigned shorts per pixel in R, G, B order, row by row.
    int width = 48;
    int height = 32;
    std::vector<unsigned short> samples;
    SCmlPicture() : samples(size_t(width) * height * 3)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                unsigned short* p = &samples[(size_t(y) * width + x) * 3];
                // With width 48, x from 0 to 15 gives third 0, 16 to 31 gives 1 and 32 to 47 gives
                // 2, so each third is 16 pixels wide.
                const int third = x * 3 / width;
                p[0] = third == 0 ? 52000 : third == 1 ? 9000 : 30000;
                p[1] = third == 0 ? 8000 : third == 1 ? 50000 : 30000;
                p[2] = third == 0 ? 7000 : third == 1 ? 10000 : 30000;
            }
    }
    // The revision travels with every view handed out; the samples themselves never change during
    // a test.
    std::uint64_t revision = 1;
    ColorModule::SSourceImage View()
    {
        // Each call builds a new SSourceImage over the same sample buffer together with the
        // current revision.
        return ColorModule::SSourceImage{Helper::SImageView(samples.data(), QSize(width, height)), revision};
    }
};

// Answers the next question box with yes or no; records its title.
void cmlAnswerNextQuestion(bool yes, QString* title = nullptr)
{
    // The question box runs modally and blocks the click that opens it, so the answer must be set
    // up before that click; WhenReady waits until a QMessageBox is the active modal widget and
    // then acts.
    test_support::WhenReady(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        [yes, title]
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (title) *title = box->windowTitle();
            // Only the first button with the wanted role is clicked; a box without such a button
            // is left open.
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == (yes ? QMessageBox::YesRole : QMessageBox::NoRole))
                {
                    b->click();
                    return;
                }
        });
}

class ColorLayerList : public testing::Test
{
protected:
    // The window's picture source captures this and reads picture, which is declared above window
    // and therefore already constructed when Init asks for it.
    ColorLayerList() : window([this] { return picture.View(); }, nullptr)
    {
        // The colour tables are made ready before Init builds the window.
        cmviews_testing::EnsureColorTables();
        window.Init();
        window.show();
        QApplication::processEvents();
    }
    ColorModule::CColorControls* List() const { return window.LayerList(); }
    ColorModule::CColorLayer* Panel(int i) const { return List()->Layer(i); }
    void ClickAdd() { QTest::mouseClick(List()->AddButton(), Qt::LeftButton); }

    SCmlPicture picture;
    CColorModule window;
};
} // namespace

TEST_F(ColorLayerList, ASecondPanelOpeningClosesTheFirstAndOnlyOpeningRefreshesTheWheels)
{
    // Each added panel opens itself and closes the one that was open, so after two adds only the
    // second is open.
    ClickAdd();
    ClickAdd();
    ASSERT_EQ(List()->Count(), 2);
    EXPECT_FALSE(Panel(0)->IsOpen()) << "the new panel closed the first";
    EXPECT_TRUE(Panel(1)->IsOpen());

    QSignalSpy words(List(), &ColorModule::CColorControls::SigUpdate);
    QTest::mouseClick(Panel(0)->OpenButton(), Qt::LeftButton);
    EXPECT_TRUE(Panel(0)->IsOpen());
    EXPECT_FALSE(Panel(1)->IsOpen());
    EXPECT_EQ(List()->GetOpenLayer(), 0);
    ASSERT_GE(words.count(), 2);
    // Opening the first panel first reports the second one closing (0x23) and then its own opening
    // (0x33); only the opening word differs.
    EXPECT_EQ(words[0][0].toUInt(), 0x23u) << "closing the second panel";
    EXPECT_EQ(words[1][0].toUInt(), 0x33u) << "opening the first one";
    EXPECT_TRUE(Panel(0)->OpenButton()->isChecked());
    // The second panel's button and body show the closed state only after the update pass that
    // followed the signals.
    EXPECT_FALSE(Panel(1)->OpenButton()->isChecked()) << "the update pass shows the closed state";
    EXPECT_FALSE(Panel(1)->BodyArea()->isVisible());

    words.clear();
    QTest::mouseClick(Panel(0)->OpenButton(), Qt::LeftButton);
    EXPECT_EQ(List()->GetOpenLayer(), -1);
    ASSERT_GE(words.count(), 1);
    // Closing the open panel leaves no panel open (-1) and reports only 0x23.
    EXPECT_EQ(words[0][0].toUInt(), 0x23u) << "closing carries no wheel refresh";
}

TEST_F(ColorLayerList, FirstSourcePickActivatesTheLayerAndSetsItsDestination)
{
    ClickAdd();
    ColorModule::CColorLayer* panel = Panel(0);
    QTest::mouseClick(panel->PickSrcButton(), Qt::LeftButton);
    EXPECT_TRUE(panel->IsPickingSrc());
    EXPECT_TRUE(window.PickShortcut()->isEnabled());
    // While a layer picks, the pick shortcut is enabled and the list itself is disabled, so no
    // other panel can be used.
    EXPECT_FALSE(List()->isEnabled()) << "the list is locked while a colour is picked";

    const QColor orange = QColor::fromHsvF(0.08f, 0.8f, 0.9f);
    // The picked colour is passed in as if it came from the view, with its relative picture
    // position.
    List()->OnSetSrcColor(orange, QPointF(0.2, 0.3));
    const ColorModule::SLayerData& r = panel->Record();
    EXPECT_FALSE(panel->IsPickingSrc());
    EXPECT_FALSE(window.PickShortcut()->isEnabled());
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_TRUE(r.bActive);
    EXPECT_FALSE(r.bSrcResetPending);
    EXPECT_FALSE(r.bDstResetPending);
    EXPECT_NEAR(r.fSrcHue, 0.08f, 0.01f);
    // On the first pick the destination copies the source hue, saturation and value, so the layer
    // starts without any visible change.
    EXPECT_FLOAT_EQ(r.fDstHue, r.fSrcHue);
    EXPECT_FLOAT_EQ(r.fDstSat, r.fSrcSat);
    EXPECT_FLOAT_EQ(r.fDstVal, r.fSrcVal);
    EXPECT_FLOAT_EQ(r.fSrcHueReset, r.fSrcHue);
    EXPECT_EQ(r.fPntSrcPosRel, QPointF(0.2, 0.3));

    // A second pick moves the source only; the state before it becomes the reset state.
    const float firstHue = r.fSrcHue;
    QTest::mouseClick(panel->PickSrcButton(), Qt::LeftButton);
    List()->OnSetSrcColor(QColor::fromHsvF(0.33f, 0.7f, 0.8f), QPointF(0.5, 0.5));
    EXPECT_NEAR(r.fSrcHue, 0.33f, 0.01f);
    EXPECT_FLOAT_EQ(r.fDstHue, firstHue) << "the destination stays";
    // The second pick moves only the source; the first hue becomes the source's reset value and
    // the destination keeps it.
    EXPECT_FLOAT_EQ(r.fSrcHueReset, firstHue);

    // A colour that arrives while nobody picks changes nothing but still updates.
    QSignalSpy words(List(), &ColorModule::CColorControls::SigUpdate);
    // No panel is picking now, so the colour is ignored, but the list still emits one SigUpdate
    // with 0x73.
    List()->OnSetSrcColor(QColor(0, 0, 255), QPointF(0.9, 0.9));
    EXPECT_NEAR(r.fSrcHue, 0.33f, 0.01f);
    ASSERT_EQ(words.count(), 1);
    EXPECT_EQ(words[0][0].toUInt(), 0x73u);
}

TEST_F(ColorLayerList, AfterAResetTheResetButtonIsDisabledAndThePickStays)
{
    ClickAdd();
    ColorModule::CColorLayer* panel = Panel(0);
    QTest::mouseClick(panel->PickSrcButton(), Qt::LeftButton);
    List()->OnSetSrcColor(QColor::fromHsvF(0.6f, 0.7f, 0.8f), QPointF(0.25, 0.75));
    ASSERT_TRUE(panel->ResetButton()->isEnabled());
    // The reset button is scrolled into view and the events processed so the simulated click lands
    // on a visible button.
    List()->ensureWidgetVisible(panel->ResetButton());
    QApplication::processEvents();

    test_support::CModalWatchdog watchdog(20);
    QString title;
    cmlAnswerNextQuestion(false, &title);
    QTest::mouseClick(panel->ResetButton(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Farbeinstellungen zurücksetzen"));
    EXPECT_NEAR(panel->Record().fSrcHue, 0.6f, 0.01f) << "answered no: nothing changes";

    cmlAnswerNextQuestion(true);
    QTest::mouseClick(panel->ResetButton(), Qt::LeftButton);
    ColorModule::SLayerData fresh;
    fresh.Reset();
    // After a yes the settings equal those of a freshly reset SLayerData, and the reset button is
    // disabled because there is nothing left to reset.
    EXPECT_TRUE(panel->Record().HasSameSettings(fresh));
    EXPECT_FALSE(panel->ResetButton()->isEnabled());
    EXPECT_TRUE(panel->Record().bActive) << "the layer stays active";
    // The reset keeps the active flag and the picked position; only the colour settings return to
    // their defaults.
    EXPECT_EQ(panel->Record().fPntSrcPosRel, QPointF(0.25, 0.75)) << "and keeps where it was picked";
}

TEST_F(ColorLayerList, SixLayersAtMostTheAddButtonFollows)
{
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(List()->AddButton()->isEnabled());
        ClickAdd();
    }
    EXPECT_EQ(List()->Count(), 6);
    EXPECT_FALSE(List()->AddButton()->isEnabled());
    // With six panels the add button is disabled and a direct AddLayer call is refused as well, so
    // the count stays 6.
    EXPECT_FALSE(List()->AddLayer());
    EXPECT_EQ(List()->Count(), 6);
    EXPECT_EQ(Panel(5)->TitleLabel()->text(), QStringLiteral("6."));
    // The move buttons follow the ends: the first panel cannot move up and the last cannot move
    // down.
    EXPECT_FALSE(Panel(0)->MoveUpButton()->isEnabled());
    EXPECT_TRUE(Panel(0)->MoveDownButton()->isEnabled());
    EXPECT_FALSE(Panel(5)->MoveDownButton()->isEnabled());

    ASSERT_TRUE(List()->RemoveLayer(2));
    // After the removal five panels remain, so index 5 is out of range and RemoveLayer returns
    // false.
    EXPECT_FALSE(List()->RemoveLayer(5)) << "beyond the count";
    window.OnUpdate(0);
    // RemoveLayer does not enable the add button itself; the window's next update pass does.
    EXPECT_TRUE(List()->AddButton()->isEnabled()) << "enabled again at the next update";
}

TEST_F(ColorLayerList, RemovingAPanelWithItsOwnButtonRenumbersTheRestAndDeletesItLater)
{
    ClickAdd();
    ClickAdd();
    // QPointer becomes null once its panel is deleted, which lets the test see when the deferred
    // deletion happens.
    QPointer<ColorModule::CColorLayer> first = Panel(0);
    QPointer<ColorModule::CColorLayer> second = Panel(1);
    EXPECT_EQ(first->TitleLabel()->text(), QStringLiteral("1."));
    EXPECT_EQ(second->TitleLabel()->text(), QStringLiteral("2."));
    QTest::mouseClick(first->OpenButton(), Qt::LeftButton);
    ASSERT_TRUE(first->IsOpen());

    test_support::CModalWatchdog watchdog(20);
    QString title;
    cmlAnswerNextQuestion(false, &title);
    QTest::mouseClick(first->RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Layer löschen"));
    EXPECT_EQ(List()->Count(), 2) << "answered no";

    QSignalSpy words(List(), &ColorModule::CColorControls::SigUpdate);
    cmlAnswerNextQuestion(true);
    QTest::mouseClick(first->RemoveButton(), Qt::LeftButton);
    // The remaining panel moves to index 0 and is renumbered "1.".
    ASSERT_EQ(List()->Count(), 1);
    EXPECT_EQ(List()->Layer(0), second.data());
    EXPECT_EQ(second->Index(), 0);
    EXPECT_EQ(second->TitleLabel()->text(), QStringLiteral("1."));
    // The open panel was the one removed, so no panel is open afterwards.
    EXPECT_EQ(List()->GetOpenLayer(), -1) << "the open panel went";
    ASSERT_GE(words.count(), 1);
    EXPECT_EQ(words[0][0].toUInt(), 0x23u);
    // The panel is only scheduled with deferred deletion while its own signal is still being
    // delivered; posting the deferred deletes is what actually destroys it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "deleted once its signal had been delivered";
    EXPECT_FALSE(second.isNull());
}

TEST_F(ColorLayerList, MovingSwapsPanelsAndTheirNumbers)
{
    ClickAdd();
    ClickAdd();
    ClickAdd();
    ColorModule::CColorLayer* a = Panel(0);
    ColorModule::CColorLayer* c = Panel(2);
    QSignalSpy words(List(), &ColorModule::CColorControls::SigUpdate);
    QTest::mouseClick(c->MoveUpButton(), Qt::LeftButton);
    EXPECT_EQ(Panel(1), c);
    EXPECT_EQ(c->TitleLabel()->text(), QStringLiteral("2."));
    List()->OnMoveLayerUp(0);
    List()->OnMoveLayerDown(2);
    // Moving the first panel up and the last down changes nothing, so a stays at index 0.
    EXPECT_EQ(Panel(0), a) << "the first cannot move up, the last not down";
    // Only the button's move emits SigUpdate (0x23); the two refused moves emit nothing.
    ASSERT_EQ(words.count(), 1);
    EXPECT_EQ(words[0][0].toUInt(), 0x23u);
}
