// The painter window's right-hand panels through their controls: the zoom row beside the
// radar, the overlay opacity with its forced values, the overlay colours, the close button.

#include "SePaTesting.h"
#include "gui/GUI_Sliders.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaRadar.h"
#include "tools/painter/SePaSections.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(SePaSections, ZoomRowFollowsTheView)
{
    CSePa_PainterData data;
    data.Painter().GetResult().Create(QSize(2000, 1000), Helper::eCP_ON_CREATE);
    CSePa_Image view(&data);
    view.resize(1000, 800);
    view.show();
    view.RenderImage();
    CSePa_MainControls main(&view, nullptr);
    main.Init(true);
    EXPECT_EQ(main.Radar()->GetZoomAera(), Helper::CRectF(0, 0, 1, 1));

    main.Update(0, false);
    EXPECT_TRUE(main.OneToOneButton()->isEnabled());
    main.OneToOneButton()->click();
    EXPECT_FLOAT_EQ(view.GetZoom(), 2.0f);
    main.Update(0, false);
    EXPECT_FALSE(main.OneToOneButton()->isEnabled());
    EXPECT_NEAR(main.ZoomSlider()->GetRelativeValue(), view.GetZoomRelative(), 0.01f);
    // The slider zooms the view; the mask-value pick or a pop-up disables the panel.
    main.ZoomSlider()->SetValue(100, false);
    EXPECT_NEAR(view.GetZoom(), 20.0f, 1e-3f);
    main.Update(0, true);
    EXPECT_FALSE(main.isEnabled());
}

TEST(SePaSections, OverlayOpacityColourAndReset)
{
    CSePa_MaskDisplayControls display;
    QSignalSpy updates(&display, &CSePa_MaskDisplayControls::SigUpdate);
    display.OpacitySlider()->SetValue(30, false);
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 0.3f);

    // The toggle twice returns to the slider; its Shift form goes straight to 1.
    display.OnOpacityOverwriteMin();
    display.UpdateControls();
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 0.0f);
    EXPECT_FALSE(display.OpacitySlider()->IsEnabled());
    display.OnOpacityOverwriteMax();
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 1.0f);
    display.OnOpacityOverwriteMax();
    display.UpdateControls();
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 0.3f);
    EXPECT_TRUE(display.OpacitySlider()->IsEnabled());
    display.OnOpacityOverwriteMin();
    display.OnOpacityOverwriteMin();
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 0.3f);

    // A colour button: the masks redraw once; the same colour again sends nothing.
    int redraws = 0;
    display.SetColorChanged([&] { ++redraws; });
    const int sent = int(updates.count());
    display.ColorButton(6)->click();
    EXPECT_EQ(display.GetMaskColor(), QColor(64, 64, 255));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(updates.count(), sent + 1);
    display.ColorButton(6)->click();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(updates.count(), sent + 1);
    EXPECT_EQ(CSePa_MaskDisplayControls::MaskColor(9), QColor(255, 255, 255));
    EXPECT_EQ(CSePa_MaskDisplayControls::HexColor(QColor(224, 224, 32), 0.75f), QStringLiteral("a8a818"));

    display.Reset();
    EXPECT_EQ(display.GetMaskColor(), QColor(224, 224, 32));
    EXPECT_FLOAT_EQ(display.GetMaskOpacity(), 0.5f);
    EXPECT_TRUE(display.ColorButton(3)->isChecked());
}

TEST(SePaSections, CloseButtonAsksToClose)
{
    CSePa_PageControls page;
    QSignalSpy closes(&page, &CSePa_PageControls::SigClose);
    page.CloseButton()->click();
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(page.width(), 300);
}
