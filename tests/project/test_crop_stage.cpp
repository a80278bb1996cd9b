/*
 * Exercises RunCropStage: whole-picture copies, crops chosen by the mapCropRect callback, scaling
 * to requested sizes, caption blending with a shadow and an optional darkened box, and a caption
 * painted at half size when the picture is very wide. The pixel helpers address interleaved RGB
 * samples in row-major order, computing the offset in size_t so the 40000-pixel-wide case cannot
 * overflow int.
 */
#include "ProjectTestSupport.h"

#include "project/CropStage.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace
{
const std::uint16_t* pixel(const SCropStageResult& r, int x, int y)
{
    return r.image + (size_t(y) * r.width + x) * 3;
}
const std::uint16_t* pixel(const std::vector<std::uint16_t>& p, int width, int x, int y)
{
    return p.data() + (size_t(y) * width + x) * 3;
}
} // namespace

TEST(CropStage, WholePictureCropAndScaleSizes)
{
    const int w = 30, h = 20;
    const std::vector<std::uint16_t> picture = MakeTestPicture(w, h);

    SCropStageData none;
    SCropStageResult whole = RunCropStage(picture.data(), w, h, none);
    ASSERT_NE(whole.image, picture.data()); // a copy, never the caller's buffer
    EXPECT_EQ(whole.width, w);
    EXPECT_EQ(whole.height, h);
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), whole.image));

    SCropStageData crop;
    // The rectangle is half-open: 17 - 5 gives 12 columns and 10 - 3 gives 7 rows, and output
    // pixel (x, y) is source pixel (x + 5, y + 3).
    crop.mapCropRect = [](int, int, int& x0, int& x1, int& y0, int& y1)
    {
        x0 = 5;
        x1 = 17;
        y0 = 3;
        y1 = 10;
    };
    SCropStageResult cut = RunCropStage(picture.data(), w, h, crop);
    ASSERT_EQ(cut.width, 12);
    ASSERT_EQ(cut.height, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_TRUE(std::equal(pixel(cut, x, y), pixel(cut, x, y) + 3, pixel(picture, w, x + 5, y + 3)));

    struct SCase
    {
        int sw, sh, width, height;
    };
    // A negative or zero scale size leaves the 12 x 7 crop unchanged; 6 x 14 shows the requested
    // size is taken exactly, even though its aspect ratio differs from the crop's.
    for (const SCase& c :
         {SCase{12, 7, 12, 7}, SCase{-1, 20, 12, 7}, SCase{0, 0, 12, 7}, SCase{6, 14, 6, 14}})
    {
        crop.iScaleWidth = c.sw;
        crop.iScaleHeight = c.sh;
        SCropStageResult scaled = RunCropStage(picture.data(), w, h, crop);
        EXPECT_EQ(scaled.width, c.width) << c.sw << "x" << c.sh;
        EXPECT_EQ(scaled.height, c.height);
    }
    // Halving a flat picture keeps its colour.
    std::vector<std::uint16_t> flat(size_t(w) * h * 3, 1234);
    none.iScaleWidth = 15;
    none.iScaleHeight = 10;
    SCropStageResult half = RunCropStage(flat.data(), w, h, none);
    ASSERT_EQ(half.width, 15);
    // (7, 5) lies inside the 15 x 10 result; averaging equal samples must give 1234 back.
    EXPECT_EQ(pixel(half, 7, 5)[1], 1234);
}

TEST(CropStage, CaptionWithShadowAndBackground)
{
    const int w = 60, h = 40;
    const std::vector<std::uint16_t> grey(size_t(w) * h * 3, 40000);
    SCropStageData data;
    data.strText = "caption";
    // A caption block of 10 x 4 pixels at (20, 18) of the picture.
    data.paintSubtitle = [](QPainter& painter) { painter.fillRect(20, 18, 10, 4, Qt::white); };

    SCropStageResult plain = RunCropStage(grey.data(), w, h, data);
    ASSERT_EQ(plain.width, w);
    // White is weighted 180/256 over the source: (40000*76 + 65535*180) >> 8 = 14836300 >> 8 =
    // 57954.
    const std::uint16_t captionValue = std::uint16_t((40000u * 76 + 65535u * 180) >> 8);
    // (20, 18) and (29, 21) are opposite corners of the 10 x 4 block, so the whole block is
    // blended.
    EXPECT_EQ(pixel(plain, 20, 18)[0], captionValue);
    EXPECT_EQ(pixel(plain, 29, 21)[2], captionValue);
    // Next to the caption the shadow darkens; six pixels away nothing changes.
    EXPECT_LT(pixel(plain, 19, 19)[0], 40000);
    EXPECT_LT(pixel(plain, 19, 19)[0], pixel(plain, 16, 19)[0]);
    EXPECT_EQ(pixel(plain, 14, 19)[0], 40000);
    EXPECT_EQ(pixel(plain, 36, 19)[0], 40000);
    // Exactly the shadow formula at the pixel left of the block's top-left corner.
    {
        // The shadow uses an 11 x 11 window: at (15, 19) it spans x 10..20 and y 14..24, giving n
        // = 121; only column 20 on rows 18..21 is caption, so k = 4. The factor 256*117/121
        // truncates to 247, and (40000*247) >> 8 = 38593.
        int k = 0, n = 0;
        for (int y = 19 - 5; y <= 19 + 5; ++y)
            for (int x = 15 - 5; x <= 15 + 5; ++x)
            {
                ++n;
                k += (x >= 20 && x < 30 && y >= 18 && y < 22) ? 1 : 0;
            }
        EXPECT_EQ(pixel(plain, 15, 19)[0], (40000u * unsigned(256 * (n - k) / n)) >> 8);
    }

    data.bTextBackground = true;
    SCropStageResult boxed = RunCropStage(grey.data(), w, h, data);
    // Box height 3 -> margin 2; the fourth pass reaches columns 15..33 and rows 13..25.
    EXPECT_EQ(pixel(boxed, 33, 19)[0], (pixel(plain, 33, 19)[0] * 240u) >> 8); // rim: darkened once
    EXPECT_EQ(pixel(boxed, 34, 19)[0], pixel(plain, 34, 19)[0]);               // beyond the rim
    EXPECT_EQ(pixel(boxed, 25, 10)[0], 40000);                                 // far above
    // Inside the box, the shadow and the box darkening add up.
    EXPECT_LT(pixel(boxed, 19, 19)[0], pixel(plain, 19, 19)[0]);
}

TEST(CropStage, WideCaptionIsRenderedAtHalfSize)
{
    // Height 2 means the half-size device is a single row tall.
    const int w = 40000, h = 2;
    const std::vector<std::uint16_t> black(size_t(w) * h * 3, 0);
    SCropStageData data;
    data.strText = "wide";
    QSize device;
    data.paintSubtitle = [&](QPainter& painter)
    {
        device = QSize(painter.device()->width(), painter.device()->height());
        painter.fillRect(0, 0, device.width() / 2, device.height(), Qt::white);
    };
    SCropStageResult r = RunCropStage(black.data(), w, h, data);
    // Both dimensions are halved: 40000 x 2 is painted on a 20000 x 1 device.
    EXPECT_EQ(device, QSize(20000, 1));
    EXPECT_GT(pixel(r, 0, 0)[0], 0);
    // Filling device columns 0..9999 covers picture columns 0..19999 once drawn back at double
    // size. The picture is black, so a shadow cannot raise any sample and only caption pixels read
    // above 0.
    EXPECT_GT(pixel(r, 19999, 1)[0], 0);
    EXPECT_EQ(pixel(r, 20001, 1)[0], 0);
}
