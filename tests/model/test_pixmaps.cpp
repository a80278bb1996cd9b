/*
 * Tests how the display model sizes and draws pixmaps: fitting a size into bounds, sizing
 * thumbnails, and drawing preview and histogram pixmaps of an exposure. The fixture installs
 * recording renderers with SetDisplayRenderers before each test and restores a default-constructed
 * set afterwards. Each recorded call is logged in g_calls with its sizes and source plane, and
 * fills its destination with a fixed colour. The tests then check which plane was drawn, the
 * pixmap's size, and the border colour that IExposure::s_BorderColor takes from the drawn pixels.
 */
#include "model/DisplayRenderers.h"
#include "model/Exposure.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// One logged renderer call: dstW and dstH are the area the renderer was asked to fill, and src is
// compared against an exposure's m_pPreviewBuffer or m_pFullBuffer.
struct SRenderCall
{
    float dstW, dstH, srcW, srcH;
    const uint16_t* src;
};
// Shared by every test in the file; only the fixture's SetUp clears it, so tests outside the
// fixture must not count its entries.
std::vector<SRenderCall> g_calls;

// Fills every destination pixel, so that a scratch too small shows as an overflow.
void RecordPreview(float dstW, float dstH, float dstStride, float srcW, float srcH, float, float, float,
                   float, const uint16_t* src, uint32_t* dst, int)
{
    g_calls.push_back({dstW, dstH, srcW, srcH, src});
    for (int y = 0; y < int(dstH); ++y)
        for (int x = 0; x < int(dstW); ++x)
            dst[y * int(dstStride) + x] = 0xFF102030;
}

// Logs w and h as the destination size and fills with 0xFF2E2E2E, whose red and blue are 46, the
// border colour HistogramAtTheWorkingSize expects.
void RecordGraph(const uint16_t* src, uint32_t* dst, int stride, int srcW, int srcH, int w, int h, int, int,
                 int, int, int, int)
{
    g_calls.push_back({float(w), float(h), float(srcW), float(srcH), src});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst[y * stride + x] = 0xFF2E2E2E;
}

class PixmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        SDisplayRenderers renderers;
        renderers.calcPreviewARGB32 = RecordPreview;
        renderers.drawGraph = RecordGraph;
        SetDisplayRenderers(renderers);
    }
    // Resetting to a default-constructed set means tests outside the fixture, such as
    // WithoutRenderersNoPixmapIsMade, run with that set rather than the recorders.
    void TearDown() override { SetDisplayRenderers(SDisplayRenderers()); }
    CTestHost host;
};
} // namespace

TEST(Pixmaps, FitSizeIntoBounds)
{
    // The results take the 4000x3000 bounds' 4:3 shape. For example, 300x200 keeps its height, and
    // 200 * 4 / 3 = 266.67 truncates to 266, while 400x400 keeps its width and becomes 400x300.
    // Sizes of -1 or 0 return false and yield the bounds themselves.
    const struct
    {
        int w, h, outW, outH;
        bool requested;
    } cases[] = {
        {400, 400, 400, 300, true}, {-1, -1, 4000, 3000, false}, {5000, 100, 4000, 3000, true},
        {300, 200, 266, 200, true}, {0, 0, 4000, 3000, false},
    };
    for (const auto& c : cases)
    {
        int w = c.w, h = c.h;
        EXPECT_EQ(FitSizeIntoBounds(&w, &h, 4000, 3000), c.requested) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
}

TEST(Pixmaps, ThumbnailSizeJustCoversTheBox)
{
    int w = 0, h = 0;
    FitThumbnailSize(1600, 1200, &w, &h);
    EXPECT_GE(w, 160); // just above 160 x 120 before truncation
    EXPECT_GE(h, 120);
    EXPECT_LE(w, 162);
    EXPECT_NEAR(double(w) / h, 4.0 / 3.0, 0.02);
    // A picture already smaller than the thumbnail box keeps its own size.
    FitThumbnailSize(100, 1000, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 1000);
    FitThumbnailSize(100, 1000, nullptr, nullptr); // null outputs are allowed
}

TEST_F(PixmapTest, SmallPicturesComeFromThePreviewPlane)
{
    host.setPreviewMode(false);
    auto exposure = MakeExposure(1000, 750, 500, 375);
    // A 300x200 request fits inside the 500x375 preview plane, so that plane is the source, and
    // the result has the 4:3 shape, 266x200.
    const QPixmap pixmap = exposure->GetPreviewPixmap(300, 200);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].src, exposure->m_pPreviewBuffer);
    EXPECT_EQ(g_calls[0].srcW, 500.0f);
    EXPECT_EQ(pixmap.size(), QSize(266, 200));
    EXPECT_EQ(pixmap.toImage().pixel(10, 10), 0xFF102030u);

    // Without a requested size the whole working plane is drawn, larger than the scratch
    // the image allocated for itself would be if it had been made for a smaller image.
    g_calls.clear();
    auto small = MakeExposure(520, 510, 52, 51);
    const QPixmap full = small->GetPreviewPixmap(-1, -1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].src, small->m_pFullBuffer);
    EXPECT_EQ(full.size(), QSize(520, 510));
}

TEST_F(PixmapTest, APictureLargerThanAnyImageIsDrawnIntoRowsOfItsOwn)
{
    // The renderer fills every pixel it is given: rows too short show as an overflow.
    host.setPreviewMode(false);
    auto exposure = MakeExposure(520, 510, 52, 51);
    // The scratch size is recorded to confirm that a picture larger than every image is drawn
    // without enlarging the shared scratch.
    const size_t scratch = IExposure::PreviewScratchPixels();
    const std::vector<uint16_t> plane(size_t(900) * 800 * 3, 0);
    const QPixmap pixmap = CreatePreviewPixmapFromRGB48(plane.data(), 900, 800, 900, 800);
    ASSERT_EQ(pixmap.size(), QSize(900, 800));
    EXPECT_FALSE(pixmap.hasAlphaChannel());
    const QImage image = pixmap.toImage();
    EXPECT_EQ(image.pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(image.pixel(899, 799), 0xFF102030u);
    EXPECT_EQ(IExposure::PreviewScratchPixels(), scratch);

    // The whole picture's frame colour comes from its own border pixels.
    IExposure::s_BorderColor = {1, 2, 3};
    const QPixmap full = exposure->GetPreviewPixmap(-1, -1);
    EXPECT_EQ(full.size(), QSize(520, 510));
    EXPECT_EQ(IExposure::s_BorderColor.r, 0x10);
    EXPECT_EQ(IExposure::s_BorderColor.g, 0x20);
    EXPECT_EQ(IExposure::s_BorderColor.b, 0x30);
}

TEST_F(PixmapTest, HistogramAtTheWorkingSize)
{
    host.setPreviewMode(true);
    auto exposure = MakeExposure(1000, 750, 600, 450);
    IExposure::s_BorderColor = {1, 2, 3};
    // With -1 sizes in preview mode, the histogram is drawn at the preview plane's 600x450.
    const QPixmap pixmap = exposure->GetHistogramPixmap(-1, -1, 1, 1, 1, 1, 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].src, exposure->m_pPreviewBuffer);
    EXPECT_EQ(pixmap.size(), QSize(600, 450));
    EXPECT_EQ(IExposure::s_BorderColor.r, 46);
    EXPECT_EQ(IExposure::s_BorderColor.b, 46);
}

TEST(Pixmaps, WithoutRenderersNoPixmapIsMade)
{
    auto exposure = MakeExposure(600, 500, 60, 50);
    EXPECT_TRUE(exposure->GetPreviewPixmap(100, 100).isNull());
    EXPECT_TRUE(exposure->GetMapPixmap(-1, -1).isNull());
}
