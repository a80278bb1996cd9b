// The colour module's small sections: the radar's thumbnail and zoom frame, the radar
// controls' 1:1 button and quiet slider, the histogram and the colour under the mouse, the
// display controls' switches and overlay colours, the locks while a layer picks a colour,
// the layer list's scroll position and the headline button's style.

#include "ColorViewsTesting.h"

#include "tools/colormodule/ColorModuleImage.h"
#include "tools/colormodule/ColorModuleScrollArea.h"
#include "tools/colormodule/DisplayControls.h"
#include "tools/colormodule/HeadlineButton.h"
#include "tools/colormodule/HistogrammControls.h"
#include "tools/colormodule/HistogrammImage.h"
#include "tools/colormodule/RadarControls.h"
#include "tools/colormodule/RadarImage.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"

#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
using cmviews_testing::CModuleHostStandIn;

// The radar section beside a view of the host's picture, both shown offscreen.
struct SCMRadarFixture
{
    // The members are initialised in declaration order, so host exists before the view and the
    // controls receive its address, and the view exists before the controls receive its address;
    // moving host below them would hand them a host that is not yet constructed.
    CModuleHostStandIn host;
    ColorModule::CImage view{&host, nullptr};
    ColorModule::CRadarControls controls{&host, &view, nullptr};

    // Only host takes the picture size here; view and controls still run their default member
    // initialisers afterwards, in the order above.
    explicit SCMRadarFixture(QSize picture) : host(picture)
    {
        view.resize(400, 200);
        view.show();
        controls.show();
        // Both sections get an update before any test looks at them, so the thumbnail, zoom area
        // and slider already reflect the host's picture.
        view.Update(0x03);
        controls.Update(0x08);
    }
};

TEST(CMSections, RadarShowsTheWholePictureCentredAndMovesTheViewsCentre)
{
    SCMRadarFixture f(QSize(200, 100));
    ColorModule::CRadarImage* radar = f.controls.Radar();
    ASSERT_FALSE(radar->Thumbnail().isNull());
    const QRectF thumb = radar->ThumbnailRect();
    // A 200 x 100 picture must keep its 2:1 shape in the thumbnail; 0.02 leaves room for
    // whole-pixel rounding of the scaled size.
    EXPECT_NEAR(thumb.width() / thumb.height(), 2.0, 0.02);
    const QRectF d = radar->GetDrawingRect();
    // The centres may differ by up to half a pixel, which is where centring an odd leftover width
    // or height lands.
    EXPECT_NEAR(thumb.center().x(), d.center().x(), 0.51);
    EXPECT_NEAR(thumb.center().y(), d.center().y(), 0.51);
    // Two pixels in from the thumbnail's left edge at mid-height the test expects pure red, so the
    // thumbnail keeps the picture's orientation and colours.
    EXPECT_EQ(radar->Thumbnail().pixelColor(2, radar->Thumbnail().height() / 2), QColor(255, 0, 0));

    // The view's visible part arrives as the zoom area; a click moves the view's centre.
    f.view.SetZoom(QPointF(0.5, 0.5), 4.0f);
    EXPECT_EQ(radar->ZoomArea(), f.view.GetVisibleArea());
    // A click at 30 % across and 60 % down the thumbnail should become the relative zoom centre
    // (0.3, 0.6); toPoint rounds to a whole pixel, hence the 0.01 tolerance.
    QTest::mouseClick(radar, Qt::LeftButton, {},
                      QPointF(thumb.x() + 0.3 * thumb.width(), thumb.y() + 0.6 * thumb.height()).toPoint());
    EXPECT_NEAR(f.view.GetZoomCenter().x(), 0.3, 0.01);
    EXPECT_NEAR(f.view.GetZoomCenter().y(), 0.6, 0.01);

    // Without a picture the previous thumbnail stays.
    f.host.source.Destroy();
    // With the source destroyed, rebuilding the thumbnail must not clear the one already shown.
    radar->UpdateThumbnail();
    EXPECT_FALSE(radar->Thumbnail().isNull());
}

TEST(CMSections, OneToOneButtonAndZoomSliderFollowTheViewWithoutFeedback)
{
    // A picture no larger than the view: 1:1 is the fitted view and the button is off.
    SCMRadarFixture small(QSize(200, 100));
    // 200 x 100 fits inside the 400 x 200 view, so the fitted view is already 1:1 and the button
    // has nothing to do.
    EXPECT_FALSE(small.controls.OneToOneButton()->isEnabled());

    SCMRadarFixture f(QSize(1600, 800));
    EXPECT_TRUE(f.controls.OneToOneButton()->isEnabled());
    QSignalSpy values(f.controls.ZoomSlider(), &GUI::CSlider::SigValueChanged);
    // The view's slider position is changed directly, then Update must carry it into the section's
    // slider without a SigValueChanged that would feed back into the view.
    f.view.SetZoomSliderPosition(0.5f);
    f.controls.Update(0);
    EXPECT_EQ(values.count(), 0) << "the section sets its slider quietly";
    EXPECT_NEAR(f.controls.ZoomSlider()->GetRelativeValue(), 0.5f, 0.02f);

    // Moving the slider zooms the view.
    f.controls.ZoomSlider()->SetRelativeValue(1.0f, false);
    EXPECT_FLOAT_EQ(f.view.GetZoom(), f.view.GetMaxZoom());
    f.controls.OneToOneButton()->click();
    // The 1600 pixel wide picture fitted into the 400 pixel wide view is shown at a quarter, so
    // 1:1 is a zoom of 1600 / 400 = 4.
    EXPECT_FLOAT_EQ(f.view.GetZoom(), 4.0f);
    f.controls.Update(0);
    // Once the view is at 1:1 the next update disables the button again.
    EXPECT_FALSE(f.controls.OneToOneButton()->isEnabled());

    // Locked while a layer picks a colour.
    f.host.dstPicking = 0;
    f.controls.Update(0);
    EXPECT_FALSE(f.controls.isEnabled());
    f.host.dstPicking = -1;
    f.controls.Update(0);
    EXPECT_TRUE(f.controls.isEnabled());
}

TEST(CMSections, HistogramDrawsTheModulesImageAndShowsTheColourUnderTheMouse)
{
    CModuleHostStandIn host;
    ColorModule::CHistogrammControls controls(&host, nullptr);
    controls.show();
    ColorModule::CHistogrammImage* histogram = controls.Histogram();
    host.data.m_ResultImage.Destroy();
    // With no result image there is nothing to draw and UpdateHistogram reports false.
    EXPECT_FALSE(histogram->UpdateHistogram()) << "no image to draw";
    host.data.FitImages(host.source.GetSize());
    // Fitting the images alone does not draw; the histogram stays null until a module image has
    // been calculated.
    EXPECT_TRUE(histogram->Histogram().isNull());
    ASSERT_TRUE(host.CalcModuleImage(-1, false));
    controls.Update(0x20);
    ASSERT_FALSE(histogram->Histogram().isNull());
    EXPECT_EQ(histogram->Histogram().size(), histogram->size());
    // Something beside the background was drawn.
    const QImage& picture = histogram->Histogram();
    QSet<QRgb> colours;
    // Every third pixel in both directions is sampled; more than three distinct colours shows that
    // something beyond the background was painted.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3);

    controls.OnSetMouseColor(true, QColor(10, 200, 30));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(controls.ColorElement(i)->isEnabled());
        EXPECT_EQ(controls.ColorElement(i)->Color(), QColor(10, 200, 30));
    }
    // With false the three colour elements are disabled and show black, whatever colour is passed.
    controls.OnSetMouseColor(false, QColor(10, 200, 30));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(controls.ColorElement(i)->isEnabled());
        EXPECT_EQ(controls.ColorElement(i)->Color(), QColor(0, 0, 0));
    }
    // The histogram section locks on the source pick, as the radar section does on the destination
    // pick.
    host.srcPicking = 0;
    controls.Update(0);
    EXPECT_FALSE(controls.isEnabled());
}

TEST(CMSections, DisplayControlsReportOnlyRealChanges)
{
    ColorModule::CDisplayControls controls(nullptr);
    QSignalSpy words(&controls, &ColorModule::CDisplayControls::SigUpdate);
    const int first = controls.GetMMColorIndex();
    ASSERT_TRUE(controls.MMButton(first)->isChecked());
    // Clicking the colour that is already selected must not emit SigUpdate.
    controls.MMButton(first)->click();
    EXPECT_EQ(words.count(), 0) << "the selected colour again";
    controls.MMButton(6)->click();
    ASSERT_EQ(words.count(), 1);
    // Choosing another overlay colour emits exactly one SigUpdate, carrying 0x40, and the colour
    // comes from table entry 6.
    EXPECT_EQ(words.takeFirst().at(0).toUInt(), 0x40u);
    EXPECT_EQ(controls.GetMMColor(), QColor(64, 64, 255));

    controls.PMButton()->click();
    ASSERT_EQ(words.count(), 1);
    EXPECT_EQ(words.takeFirst().at(0).toUInt(), 0x40u);
    EXPECT_EQ(controls.GetPMColor(), QColor(255, 255, 255));
    // The switch is already on after the click, so setting it on again reports nothing.
    controls.OnPMColorChanged(true);
    EXPECT_EQ(words.count(), 0);

    controls.RealtimeButton()->click();
    ASSERT_EQ(words.count(), 1);
    // The realtime switch emits its change with a word of 0.
    EXPECT_EQ(words.takeFirst().at(0).toUInt(), 0u);
    EXPECT_TRUE(controls.IsRealtimeUpdate());

    // The refresh sets the buttons without reporting anything.
    controls.OnRealtimeUpdate(false);
    words.clear();
    // Update sets the buttons from the stored state (realtime off, colour 6, switch on) and emits
    // nothing.
    controls.Update();
    EXPECT_FALSE(controls.RealtimeButton()->isChecked());
    EXPECT_TRUE(controls.MMButton(6)->isChecked());
    EXPECT_TRUE(controls.PMButton()->isChecked());
    EXPECT_EQ(words.count(), 0);

    // The colour tables, with white and black for any other index.
    const QColor mm[] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                         {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ColorModule::CDisplayControls::MMColor(i), mm[i]);
    // Index 8 lies outside the eight-entry table and falls back to white.
    EXPECT_EQ(ColorModule::CDisplayControls::MMColor(8), QColor(255, 255, 255));
    EXPECT_EQ(ColorModule::CDisplayControls::PMColor(2), QColor(0, 0, 0));
}

TEST(CMSections, ScrollPositionReturnsAfterPickingUnlessTheRangeChanged)
{
    ColorModule::CScrollArea area(nullptr);
    auto* content = new QWidget();
    content->setFixedSize(200, 2000);
    area.setWidget(content);
    area.resize(220, 300);
    area.show();
    QScrollBar* bar = area.verticalScrollBar();
    // 2000 pixels of content in a 300 pixel high area leave a scroll range above 500, so 500 is a
    // reachable position.
    ASSERT_GT(bar->maximum(), 500);
    bar->setValue(500);

    area.SetPickingLock(true);
    EXPECT_FALSE(area.isEnabled());
    EXPECT_EQ(area.RememberedScrollValue(), 500);
    bar->setValue(0);
    // The second lock must not remember the new position 0; the unlock below returns to 500, which
    // proves the first value was kept.
    area.SetPickingLock(true); // already locked: nothing happens
    EXPECT_EQ(bar->value(), 0);
    area.SetPickingLock(false);
    EXPECT_TRUE(area.isEnabled());
    EXPECT_EQ(bar->value(), 500);

    area.SetPickingLock(true);
    bar->setValue(0);
    content->setFixedSize(200, 2500);
    // The new size only reaches the scroll bar's range after the pending layout events are
    // processed.
    QApplication::processEvents();
    // A changed range drops the remembered value to -1, so the unlock leaves the bar where it is.
    EXPECT_EQ(area.RememberedScrollValue(), -1) << "the range changed";
    area.SetPickingLock(false);
    EXPECT_EQ(bar->value(), 0);
}

class CCMStyleHooks : public GUI::IMainWindowHooks
{
public:
    // Each style code is replaced by a fixed grey, so the button's style sheet can be compared as
    // exact text; the second parameter is ignored.
    QString ApplyStyleCodes(const QString& text, int) override
    {
        QString s = text;
        return s.replace("STYLE_BACKGROUND+3", "303030")
            .replace("STYLE_BACKGROUND+4", "404040")
            .replace("STYLE_BACKGROUND+5", "505050");
    }
    QRect Geometry() const override { return {}; }
    bool IsInfoActionChecked() const override { return false; }
    void SyncInfoDialogAction(bool) override {}
    void SetSliderInfoText(const QString&) override {}
};

TEST(CMSections, HeadlineButtonTakesItsStyleWhenShown)
{
    CCMStyleHooks hooks;
    // The hooks are global, so the test installs its own and removes them at the end so that no
    // other test sees them.
    GUI::SetMainWindowHooks(&hooks);
    ColorModule::CHeadlineButton button(nullptr, "Quell Parameter");
    EXPECT_TRUE(button.isFlat());
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // The style sheet is compared only after show, because the test expects the button to apply
    // its style when shown.
    button.show();
    EXPECT_EQ(button.styleSheet(), "QPushButton:disabled { background-color: #303030; border: none; } "
                                   "QPushButton:enabled { background-color: #404040; border: none; } "
                                   "QPushButton:hover { background-color: #505050; border: none; } ");
    GUI::SetMainWindowHooks(nullptr);
}
} // namespace
