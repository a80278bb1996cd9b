// Brush, pick and fill strokes of the paint engine on a small synthetic photograph.

#include "SePaTesting.h"

#include <gtest/gtest.h>

namespace
{
// An open painter over a 64 x 48 picture with the expose mask selected and its brush at a
// fixed diameter.
struct SSePaStrokeFixture
{
    SSePaTestHost host{64, 48};
    CSePa_PainterData data;
    // Members are initialised in declaration order, so data must stay above this reference, which
    // binds to the painter data already holds.
    CSePa_Painter& painter = data.Painter();

    explicit SSePaStrokeFixture(int diameter = 9)
    {
        // The host's 64 x 48 picture fixes the mask's row stride, so the tests below index samples
        // as y * 64 + x.
        sepaOpenPainter(data, host, CSePa_MaskDescription(0, 1));
        SetDiameter(diameter);
    }
    void SetDiameter(int diameter)
    {
        CSePa_PaintParam& p = data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 1));
        // Equal minimum and maximum leave the brush a single diameter, so the spacing and dab
        // counts the tests expect follow from this value.
        p.m_range.iMinDiameter = p.m_range.iMaxDiameter = diameter;
    }
    TSePa_MaskBuffer& Mask() { return data.Masks().GetMask(CSePa_MaskDescription(0, 1)); }
    void MoveTo(int x, int y)
    {
        // Each move is one position, given as both points, followed by one Draw.
        painter.SetPaintPosition(QPoint(x, y), QPoint(x, y));
        painter.Draw();
    }
};
} // namespace

TEST(SePaStrokes, ModesAndAreas)
{
    SSePaStrokeFixture f;
    testing::internal::CaptureStdout();
    // Mode 0 logs the data id it was given, yet the painter reports -1 for it afterwards.
    f.painter.SetActive(0, 5);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("DataId: 5"), std::string::npos);
    EXPECT_EQ(f.painter.GetDataId(), -1);
    f.painter.SetActive(7, 3);
    // Without a BeginPickMaskBlock there is no block to end, so this returns false.
    EXPECT_FALSE(f.painter.EndPickMaskBlock());
    EXPECT_FALSE(f.painter.IsPaintMode());

    SSePa_PaintArea area;
    EXPECT_FALSE(area.IsValid());
    QImage stamp(4, 4, QImage::Format_ARGB32);
    // Equal corner points still make a valid area.
    area.Set(QPoint(0, 0), QPoint(0, 0), 12, 0.1f, stamp);
    EXPECT_TRUE(area.IsValid());
    // A second point with a negative coordinate makes the area invalid.
    area.Set(QPoint(0, 0), QPoint(-1, 0), 12, 0.1f, stamp);
    EXPECT_FALSE(area.IsValid());
}

TEST(SePaStrokes, DabSpacing)
{
    SSePaStrokeFixture f;
    const struct
    {
        int diameter, spacing;
    } cases[] = {{3, 1}, {8, 2}, {40, 5}, {1414, 5}};
    for (const auto& c : cases)
    {
        f.SetDiameter(c.diameter);
        EXPECT_EQ(f.painter.GetDabSpacing(), c.spacing) << c.diameter;
    }

    f.SetDiameter(40);
    f.painter.SetActive(1, -1);
    f.painter.BeginDrawBlock();
    f.MoveTo(20, 20);
    f.MoveTo(22, 20); // 2 pixels on, spacing 5
    EXPECT_EQ(f.painter.GetStampCount(), 1);
    // The distance is measured from the last dab at (20, 20), not the last move: sqrt(3² + 4²) = 5
    // reaches the spacing of 5.
    f.MoveTo(23, 24); // 5 pixels from the last dab
    EXPECT_EQ(f.painter.GetStampCount(), 2);
}

// A click without movement recomputes the brush area; a drag of two dabs the whole image.
TEST(SePaStrokes, ClickAndDragRecompute)
{
    SSePaStrokeFixture f;
    f.painter.SetActive(1, -1);
    // Ending without a BeginDrawBlock reports false.
    EXPECT_FALSE(f.painter.EndDrawBlock()); // no stroke open

    // On an active mask a click recomputes only the brush area, whose position the parameter block
    // records.
    f.Mask().m_pParam->bActive = true;
    f.painter.BeginDrawBlock();
    f.MoveTo(30, 20);
    ASSERT_TRUE(f.painter.EndDrawBlock());
    EXPECT_EQ(f.data.GetParamBlock()->iPosX, 30);
    EXPECT_EQ(f.data.GetParamBlock()->iPosY, 20);
    EXPECT_TRUE(f.Mask().m_pParam->bOccupied);
    // Index 20 * 64 + 30 is the clicked pixel (30, 20).
    EXPECT_GT(f.Mask().Samples()[20 * 64 + 30], 0);

    f.painter.BeginDrawBlock();
    f.MoveTo(10, 10);
    f.MoveTo(40, 30);
    ASSERT_TRUE(f.painter.EndDrawBlock());
    // A position of -1 marks a recompute of the whole image.
    EXPECT_EQ(f.data.GetParamBlock()->iPosX, -1);

    // A click on a mask that was switched off recomputes the whole image.
    f.Mask().m_pParam->bActive = false;
    f.painter.BeginDrawBlock();
    f.MoveTo(50, 40);
    ASSERT_TRUE(f.painter.EndDrawBlock());
    EXPECT_EQ(f.data.GetParamBlock()->iPosX, -1);
    EXPECT_TRUE(f.Mask().m_pParam->bActive);
}

TEST(SePaStrokes, PaintToALevelAndEraseNothing)
{
    SSePaStrokeFixture f(9);
    TSePa_MaskBuffer& mask = f.Mask();
    std::fill(mask.Samples(), mask.Samples() + 64 * 48, 0);
    for (int x = 0; x < 64; ++x)
        mask.Samples()[20 * 64 + x] = 60000;
    // A 9-pixel brush at (10, 40) reaches only rows 36 to 44, so rows 30 to 47 must stay zero.
    f.painter.SetActive(3, -1); // subtract on an empty region changes nothing there
    f.painter.BeginDrawBlock();
    f.MoveTo(10, 40);
    f.painter.EndDrawBlock();
    EXPECT_EQ(*std::max_element(mask.Samples() + 30 * 64, mask.Samples() + 48 * 64), 0);

    f.painter.SetActive(2, -1); // add up to the opacity's level, 0.5
    f.painter.BeginDrawBlock();
    // Dabs every 3 pixels along row 20 from x 8 to 53 cover rows 16 to 24 with overlapping
    // strokes.
    for (int x = 8; x < 56; x += 3)
        f.MoveTo(x, 20);
    f.painter.EndDrawBlock();
    // The ceiling for added coverage is half of 65535, and row 20's 60000, already above it, is
    // left as it was.
    const int level = GUI::InterpolateUShort(0, 65535, 0.5f);
    EXPECT_GT(mask.Samples()[21 * 64 + 30], 0);
    EXPECT_LE(*std::max_element(mask.Samples() + 21 * 64, mask.Samples() + 22 * 64), level);
    EXPECT_EQ(mask.Samples()[20 * 64 + 30], 60000);
}

TEST(SePaStrokes, FillPickAndPickMask)
{
    SSePaStrokeFixture f;
    TSePa_MaskBuffer& mask = f.Mask();
    f.painter.SetActive(8, -1);
    f.painter.BeginFillBlock();
    testing::internal::CaptureStdout();
    // Column 64 is one past the last column 63, so the fill is refused with a message and the mask
    // stays unoccupied.
    f.painter.Fill(QPoint(64, 3));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Position isn't within image."), std::string::npos);
    EXPECT_FALSE(mask.m_pParam->bOccupied);
    f.painter.Fill(QPoint(5, 5));
    EXPECT_TRUE(f.painter.EndFillBlock());
    EXPECT_TRUE(mask.m_pParam->bOccupied);
    EXPECT_GT(mask.Samples()[0], 0);

    f.painter.SetActive(6, -1);
    // With true the pick goes to the overlay mask as a preview; a point outside the image clears
    // it.
    f.painter.Pick(QPoint(70, 3), true); // outside: the preview is cleared
    EXPECT_FALSE(f.data.Masks().GetOverlayMask().m_pParam->bOccupied);
    f.painter.Pick(QPoint(10, 10), true);
    EXPECT_TRUE(f.data.Masks().GetOverlayMask().m_pParam->bOccupied);
    f.painter.BeginPickBlock();
    // With false, inside a pick block, the pick writes into the selected mask.
    f.painter.Pick(QPoint(10, 10), false);
    EXPECT_TRUE(f.painter.EndPickBlock());
    // The value picked here is what the pick-mask signal below must report for the same pixel.
    const std::uint16_t picked10 = mask.Samples()[10 * 64 + 10];
    EXPECT_GT(picked10, 60000);

    // The second argument, 4, comes back as the id in each SigPixelPicked.
    f.painter.SetActive(7, 4);
    std::vector<std::pair<int, int>> picked;
    int stopped = 0;
    QObject::connect(&f.painter, &CSePa_Painter::SigPixelPicked,
                     [&](int id, Helper::CMono16Buffer::SPixel p) { picked.emplace_back(id, p.value); });
    QObject::connect(&f.painter, &CSePa_Painter::SigStopPainting, [&] { ++stopped; });
    f.painter.BeginPickMaskBlock();
    f.painter.PickMask(QPoint(10, 10));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], std::make_pair(4, int(picked10)));
    EXPECT_TRUE(f.painter.EndPickMaskBlock());
    // Ending the pick-mask block emits SigStopPainting once.
    EXPECT_EQ(stopped, 1);
}
