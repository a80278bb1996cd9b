/*
 * Checks that the clamped value, point and rect types keep each coordinate inside its range.
 * Setters and constructors clip their input, and a range given high-to-low still bounds values.
 * Changing a range re-clips values already stored, and a relative rect maps fractions onto another
 * rect's pixels.
 */
#include "gui/GUI_Clamped.h"

#include <gtest/gtest.h>

TEST(GuiClamped, FloatAndIntClampIntoTheirRange)
{
    CClampedFloat f;
    // SetValue returns the clipped result: 1.5 is above the default upper bound of 1, so 1 comes
    // back.
    EXPECT_FLOAT_EQ(f.SetValue(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(f.SetValue(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(CClampedFloat(0.25f).Value(), 0.25f);
    EXPECT_FLOAT_EQ(CClampedFloat(7.0f).Value(), 1.0f);

    CClampedRect r;
    // The bounds are given high-to-low (10, 0) and still act as a range: 12 clips to 10 and -3
    // clips to 0.
    r.SetHorizontalRange(10, 0);
    r.SetLeft(12);
    EXPECT_EQ(r.Left(), 10);
    r.SetLeft(-3);
    EXPECT_EQ(r.Left(), 0);

    CClampedPointF p(2.0f, -1.0f);
    EXPECT_FLOAT_EQ(p.m_x.Value(), 1.0f);
    EXPECT_FLOAT_EQ(p.m_y.Value(), 0.0f);
    // After Clear, 0.5 clips to 0, so the range has collapsed to zero.
    p.Clear();
    p.SetValue(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.m_x.Value(), 0.0f);
}

TEST(GuiClamped, RectFRangesReclampValues)
{
    CClampedRectF r;
    r.Reset();
    r.SetCoords(0, 0, 1, 1);
    // Narrowing the range re-clips the stored coordinates: left 0 becomes 0.2 and right 1 becomes
    // 0.8, while the vertical values are untouched.
    r.SetHorizontalRange(0.2f, 0.8f);
    EXPECT_FLOAT_EQ(r.Left(), 0.2f);
    EXPECT_FLOAT_EQ(r.Right(), 0.8f);
    EXPECT_FLOAT_EQ(r.Bottom(), 1.0f);
    // With reversed bounds (0.9, 0.1), top 0 becomes 0.1 and bottom 1 becomes 0.9.
    r.SetVerticalRange(0.9f, 0.1f);
    EXPECT_FLOAT_EQ(r.Top(), 0.1f);
    EXPECT_FLOAT_EQ(r.Bottom(), 0.9f);
    r.Clear();
    r.SetCoords(1, 1, 1, 1);
    EXPECT_FLOAT_EQ(r.Right(), 0.0f);
}

TEST(GuiClamped, IntRectRangesAndConversions)
{
    CClampedRect r;
    r.Reset();
    r.SetRanges({0, 100}, {0, 50});
    r.SetCoords(10, 5, 60, 40);
    // The current coordinates become the ranges, 10..60 horizontally, so SetRight(90) clips to 60
    // and 20 stays 20.
    r.SetRangesToValues();
    r.SetRight(90);
    EXPECT_EQ(r.Right(), 60);
    r.SetLeft(20);
    EXPECT_EQ(r.Left(), 20);

    CClampedRect full;
    full.SetRanges({100, 0}, {0, 50});
    // SetToFullRange copies the range ends in their given order, so a reversed range gives Left
    // 100 and Right 0.
    full.SetToFullRange();
    EXPECT_EQ(full.Left(), 100);
    EXPECT_EQ(full.Right(), 0);
    EXPECT_EQ(full.Bottom(), 50);

    CClampedRect q;
    q.SetRanges({0, 9}, {0, 4});
    q.SetCoords(0, 0, 9, 4);
    // toQRect counts the end coordinates as inclusive: 0..9 is 10 wide and 0..4 is 5 high.
    EXPECT_EQ(q.toQRect().size(), QSize(10, 5));
    CClampedRect copy;
    // Assign carries the ranges across as well, so the copy's SetRight(20) clips to q's 9.
    copy.Assign(q);
    EXPECT_EQ(copy.toQRect(), q.toQRect());
    copy.SetRight(20);
    EXPECT_EQ(copy.Right(), 9);
    EXPECT_EQ(q.m_topLeft.toPoint(), QPoint(0, 0));
}

TEST(GuiClamped, SetFromRelativeMapsFractionsOntoThePixels)
{
    CClampedRect source;
    source.SetRanges({0, 99}, {0, 49});
    source.SetCoords(0, 0, 99, 49);
    CClampedRectF rel;
    rel.Reset();
    rel.SetCoords(0.5f, 0.25f, 1.0f, 0.5f);
    CClampedRect view;
    // Each edge is the source edge plus fraction times span, rounded: 0.5*99 = 49.5 gives 50,
    // 0.25*49 = 12.25 gives 12, and 0.5*49 = 24.5 gives 25.
    view.SetFromRelative(source, rel);
    EXPECT_EQ(view.Left(), 50);
    EXPECT_EQ(view.Top(), 12); // 49 * 0.25 = 12.25
    EXPECT_EQ(view.Right(), 99);
    EXPECT_EQ(view.Bottom(), 25); // 24.5 rounds away from zero

    CClampedRect upside;
    upside.SetRanges({0, 99}, {0, 49});
    // The right edge lies left of the left edge and the bottom above the top. The expected view
    // collapses onto the source's left and top edges.
    upside.SetCoords(30, 10, 20, 5);
    view.SetFromRelative(upside, rel);
    EXPECT_EQ(view.Left(), 30);
    EXPECT_EQ(view.Right(), 30);
    EXPECT_EQ(view.Top(), 10);
    EXPECT_EQ(view.Bottom(), 10);
}
