// The crop frame without widgets: placement, handles, limits, keyboard moves and the
// relative rectangle the crop window hands out.
#include "tools/CropFrame.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// An image area of 400 x 300 view pixels at (10, 10), right and bottom exclusive.
CClampedRect Area(int w = 400, int h = 300)
{
    CClampedRect area;
    area.SetRanges({10, 10 + w}, {10, 10 + h});
    area.SetCoords(10, 10, 10 + w, 10 + h);
    return area;
}

struct CropFrameTest : ::testing::Test
{
    SCropData data;
    CCropFrame frame{&data, 3};

    void Place()
    {
        frame.Reset();
        frame.SetImageRect(Area());
        frame.UpdateHandles();
    }
    QRect Frame() const { return frame.m_rectFrame.toQRect(); }
    void SetFrame(int l, int t, int r, int b)
    {
        frame.m_rectFrame.SetCoords(l, t, r, b);
        frame.UpdateHandles();
    }
    // Hover, press, move and release as the view passes them on.
    void Drag(QPoint from, QPoint to)
    {
        frame.MouseMove(from, Qt::NoButton);
        frame.MousePress(from, Qt::LeftButton);
        frame.MouseMove(to, Qt::LeftButton);
        frame.MouseRelease(to, Qt::LeftButton);
        frame.UpdateHandles();
    }
};
} // namespace

TEST_F(CropFrameTest, PlacementAndRelativeRectangle)
{
    EXPECT_FALSE(IsValidRect(frame.m_rectImage));
    Place();
    EXPECT_EQ(frame.m_rectImage.toQRect(), QRect(QPoint(10, 10), QPoint(409, 309)));
    EXPECT_EQ(Frame(), frame.m_rectImage.toQRect());
    EXPECT_FLOAT_EQ(frame.m_fMinAspect, 40.0f / 300.0f);
    EXPECT_FLOAT_EQ(frame.m_fMaxAspect, 10.0f);
    EXPECT_FALSE(frame.IsCropUsed());
    EXPECT_TRUE(frame.IsCropDefault());

    // A second placement leaves the frame alone.
    SetFrame(50, 60, 250, 200);
    frame.SetImageRect(Area(200, 100));
    EXPECT_EQ(Frame(), QRect(QPoint(50, 60), QPoint(250, 200)));
    EXPECT_TRUE(frame.IsCropUsed());

    const CClampedRectF rel = frame.GetRelativeRect();
    EXPECT_FLOAT_EQ(rel.Left(), 40.0f / 399.0f);
    EXPECT_FLOAT_EQ(rel.Bottom(), 190.0f / 299.0f);
    SetFrame(10, 10, 409, 309);
    frame.LoadRelativeRect(rel);
    EXPECT_EQ(Frame(), QRect(QPoint(50, 60), QPoint(250, 200))) << "relative and back";

    // With an aspect the default is the largest rectangle of it, centred.
    data.fAspect = 1.0f;
    Place();
    EXPECT_EQ(Frame(), QRect(QPoint(60, 10), QPoint(359, 309)));
    // Preset 1 (the image's own aspect) counts a frame at its default as unused.
    data.aspectRatio.eRatio = CAspectRatio::eIMAGE;
    EXPECT_FALSE(frame.IsCropUsed());
    data.aspectRatio.eRatio = CAspectRatio::eFREE;
    EXPECT_TRUE(frame.IsCropUsed());
}

TEST_F(CropFrameTest, DragsStopAtTheMinimumSize)
{
    Place();
    // Bottom-right corner dragged far up and left: 40 x 40 is the least.
    Drag({409, 309}, {0, 0});
    EXPECT_EQ(Frame(), QRect(QPoint(10, 10), QPoint(50, 50)));
    // The frame is now 40 wide: the edges still work, and at 39 they would not.
    EXPECT_TRUE(frame.m_aHandles[6].bEnabled);
    SetFrame(10, 10, 49, 49);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(frame.m_aHandles[i].bEnabled) << i;
    EXPECT_TRUE(frame.m_aHandles[CCropFrame::MOVE_HANDLE].bEnabled);

    // Free aspect: the top edge drag moves only the top.
    SetFrame(100, 100, 300, 250);
    Drag({200, 100}, {180, 60});
    EXPECT_EQ(Frame(), QRect(QPoint(100, 60), QPoint(300, 250)));

    // With an aspect the corners are off and a right-edge drag sets the height about
    // the vertical centre from the new width, the width from the earlier height.
    data.fAspect = 2.0f;
    SetFrame(100, 100, 300, 200);
    EXPECT_FALSE(frame.m_aHandles[2].bEnabled);
    Drag({300, 150}, {340, 150});
    const QRect r = Frame();
    EXPECT_EQ(r.top(), 150 - 60);
    EXPECT_EQ(r.bottom(), 150 + 60);
    EXPECT_EQ(r.left(), 100);
    EXPECT_EQ(r.right(), 100 + 202);
}

TEST_F(CropFrameTest, CentreCropMirrorsADrag)
{
    data.bCenterCrop = true;
    Place();
    SetFrame(100, 100, 300, 250);
    Drag({100, 175}, {110, 175});
    EXPECT_EQ(Frame(), QRect(QPoint(110, 100), QPoint(290, 250)));
    // The move handle only reacts inside a used crop; it moves the whole frame.
    Drag({200, 175}, {220, 185});
    EXPECT_EQ(Frame(), QRect(QPoint(130, 110), QPoint(310, 260)));
}

TEST_F(CropFrameTest, KeyboardMovesKeepTheSize)
{
    Place();
    frame.MoveBy(-10, 0);
    EXPECT_EQ(Frame(), QRect(QPoint(10, 10), QPoint(409, 309))) << "the whole image cannot move";
    SetFrame(25, 50, 125, 150);
    frame.MoveBy(-10, 0); // Ctrl+Left
    EXPECT_EQ(Frame(), QRect(QPoint(15, 50), QPoint(115, 150)));
    frame.MoveBy(-10, 0);
    EXPECT_EQ(Frame(), QRect(QPoint(10, 50), QPoint(110, 150))) << "stops at the edge";
    frame.MoveBy(0, 500);
    EXPECT_EQ(Frame(), QRect(QPoint(10, 209), QPoint(110, 309)));
}

TEST_F(CropFrameTest, SpiralOrientationHasHysteresis)
{
    struct SStep
    {
        float ratio;
        int orientation;
    };
    const SStep steps[] = {{1.0f, 0}, {0.96f, 0}, {0.94f, 1}, {1.04f, 1}, {1.05f, 1}, {1.06f, 0}, {0.95f, 0}};
    for (const SStep& s : steps)
        EXPECT_EQ(frame.UpdateSpiralOrientation(s.ratio), s.orientation) << s.ratio;
    frame.Reset();
    EXPECT_EQ(frame.UpdateSpiralOrientation(0.99f), 1);
}

TEST_F(CropFrameTest, PaintsFrameHandlesAndHelpLines)
{
    Place();
    SetFrame(100, 100, 300, 250);
    data.iHelpLines = 2;
    data.fHelpLineRatio = 0.381966f;
    data.bCenterMark = true;
    QImage image(420, 320, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    frame.Paint(painter);
    painter.end();
    // A corner handle's fill, the frame's top edge and the spiral's first split are drawn.
    EXPECT_EQ(image.pixelColor(101, 101), QColor(160, 160, 160));
    const auto anyLit = [&image](QPoint from, QPoint step, int n)
    {
        for (int i = 0; i < n; ++i)
            if (image.pixelColor(from + step * i) != QColor(Qt::black)) return true;
        return false;
    };
    EXPECT_TRUE(anyLit({120, 100}, {1, 0}, 60));
    const int split = 100 + qRound(200 * 0.618034f);
    EXPECT_TRUE(anyLit({split, 110}, {0, 1}, 40));
    EXPECT_FALSE(anyLit({split + 1, 110}, {0, 1}, 20)) << "one line, not a band";
    EXPECT_FALSE(frame.m_vecLinesX.empty());
}
