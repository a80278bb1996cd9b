#include "tools/StencilViewGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(StencilViewGeometry, ZoomLimitsAndTheZoomOfEveryShow)
{
    CStencilViewGeometry g;
    g.Update(QRectF(0, 0, 1200, 800), 6000, 4000);
    EXPECT_DOUBLE_EQ(g.MaxZoom(), 50.0);
    EXPECT_DOUBLE_EQ(g.InitialZoom(), 1.0); // 666.67 / 800 < 1
    EXPECT_TRUE(g.CanEdit());               // 0.009 x 800 = 7.2 pixels

    CStencilViewGeometry small;
    small.Update(QRectF(0, 0, 600, 400), 6000, 4000);
    EXPECT_NEAR(small.InitialZoom(), 1.1 * 666.6667 / 400, 1e-6);
    EXPECT_FALSE(small.CanEdit());
    small.zoom = small.InitialZoom();
    small.Update(QRectF(0, 0, 600, 400), 6000, 4000);
    EXPECT_TRUE(small.CanEdit());

    // The slider's logarithmic scale runs from 1 to the maximum and back.
    EXPECT_DOUBLE_EQ(g.ZoomOfSlider(0.0), 1.0);
    EXPECT_NEAR(g.ZoomOfSlider(1.0), 50.0, 1e-9);
    g.zoom = g.ZoomOfSlider(0.5);
    EXPECT_NEAR(g.SliderOfZoom(), 0.5, 1e-9);
    g.zoom = 50.0;
    g.Step(+1);
    EXPECT_DOUBLE_EQ(g.zoom, 50.0);
}

TEST(StencilViewGeometry, CentreAndConversions)
{
    CStencilViewGeometry g;
    g.centerX = 0.1;
    g.centerY = 0.9;
    g.Update(QRectF(3, 3, 1200, 800), 6000, 4000);
    // At zoom 1 the whole image fits: the centre is forced to the middle.
    EXPECT_DOUBLE_EQ(g.centerX, 0.5);
    EXPECT_DOUBLE_EQ(g.centerY, 0.5);
    EXPECT_EQ(g.R, QRectF(3, 3, 1200, 800));
    EXPECT_EQ(g.ToScreen(0.5, 0.5), QPointF(603, 403));
    EXPECT_EQ(g.ToImage(QPointF(303, 203)), QPointF(0.25, 0.25));
    EXPECT_DOUBLE_EQ(g.RadiusOnScreen(0.01), 8.0);

    // Zoomed in, the centre may move but keeps the image over the whole area.
    g.zoom = 4.0;
    g.centerX = 0.0;
    g.Update(QRectF(3, 3, 1200, 800), 6000, 4000);
    EXPECT_DOUBLE_EQ(g.centerX, 0.125);
    EXPECT_DOUBLE_EQ(g.R.x(), 3.0);
}

} // namespace
