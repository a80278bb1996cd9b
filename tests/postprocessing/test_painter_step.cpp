// The pipeline's selective-painter step: the painter's block, copied and completed for the
// pipeline's image, applied in place.
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "engine/operators/painter/MP_PainterData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;

Plane pattern(int w, int h, int seed)
{
    Plane p(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = std::uint16_t((i * 2654435761u + seed * 977u) >> 7);
    return p;
}

class CPainterHost : public IPostProcessingHost
{
public:
    const SSePa_PaintData* selectivePainterBlock() const override { return hasPainter ? &block : nullptr; }
    std::uint16_t* seriesImage(int& width, int& height) override
    {
        width = seriesWidth;
        height = seriesHeight;
        return series.empty() ? nullptr : series.data();
    }
    bool hasPainter = true;
    SSePa_PaintData block{};
    Plane series;
    int seriesWidth = 0, seriesHeight = 0;
};

class PainterStep : public ::testing::Test
{
protected:
    static constexpr int W = 40, H = 30, Wm = 20, Hm = 15;
    void SetUp() override
    {
        SetPostProcessingHost(&m_host);
        MP_UI_SetTimingOutput(0);
        MP_SPResetPaintData(m_host.block);
        // The painter prepared its block for outside use: masks and sizes, no images.
        m_host.block.iMaskWidth = Wm;
        m_host.block.iMaskHeight = Hm;
        m_mask.assign(std::size_t(Wm) * Hm, 0);
        m_host.series = pattern(W, H, 1);
        m_host.seriesWidth = W;
        m_host.seriesHeight = H;
        m_image = pattern(W, H, 2);
    }
    void TearDown() override
    {
        SetPostProcessingHost(nullptr);
        MP_UI_ReleaseSPEffectsBuffers();
        MP_UI_SetTimingOutput(1);
    }
    CPainterHost m_host;
    Plane m_mask, m_image;
    CPostProcessing m_pp;
};
} // namespace

// One active standard mask (contrast) painted on a block of the mask: the image changes
// under the block only, in place.
TEST_F(PainterStep, OneStandardMaskChangesTheImageUnderItOnly)
{
    for (int y = 5; y < 10; ++y)
        for (int x = 4; x < 12; ++x)
            m_mask[y * Wm + x] = 65535;
    MP_SPSetStandardEntry(m_host.block, 10, m_mask.data(), true, 1.0f);
    const Plane before = m_image;
    m_pp.SelectivePainter(m_image.data(), W, H);
    int changed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const bool under = m_mask[(y * Hm / H) * Wm + x * Wm / W] != 0;
            for (int c = 0; c < 3; ++c)
            {
                const std::size_t i = (std::size_t(y) * W + x) * 3 + c;
                if (!under)
                    ASSERT_EQ(m_image[i], before[i]) << x << "," << y;
                else
                    changed += m_image[i] != before[i];
            }
        }
    EXPECT_GT(changed, 16 * 10 * 3 / 2);
    // The painter's own block is not changed by the step.
    EXPECT_EQ(m_host.block.iPosX, -1);
    EXPECT_EQ(m_host.block.pInput, nullptr);
    EXPECT_EQ(m_host.block.iWidth, 0);
}

// A series image of another size is resampled to the working size before the effects read
// it: with an effect blend over an empty mask the image becomes the resampled series
// image, and nothing reads past the smaller series image's end.
TEST_F(PainterStep, SeriesImageOfAnotherSizeIsResampled)
{
    MP_SPSetStandardEntry(m_host.block, 14, m_mask.data(), true, 1.0f);
    for (auto [sw, sh] : {std::pair{W, H}, {W / 2, H / 2}, {W * 2 - 3, H + 7}, {5, 3}})
    {
        SCOPED_TRACE(testing::Message() << sw << "x" << sh);
        m_host.series = pattern(sw, sh, 3);
        m_host.seriesWidth = sw;
        m_host.seriesHeight = sh;
        Plane expected(std::size_t(W) * H * 3);
        ASSERT_EQ(MP_MT_ResampleRGB16Rect(W, H, W, float(sw), float(sh), 0, 0, float(sw), float(sh),
                                          m_host.series.data(), expected.data()),
                  MP_SUCCESS);
        m_image = pattern(W, H, 2);
        m_pp.SelectivePainter(m_image.data(), W, H);
        EXPECT_EQ(m_image, expected);
    }
}

// Without a painter, or without a series image, the image stays as it is.
TEST_F(PainterStep, NothingWithoutPainterOrSeriesImage)
{
    MP_SPSetStandardEntry(m_host.block, 14, m_mask.data(), true, 1.0f);
    const Plane before = m_image;
    m_host.hasPainter = false;
    m_pp.SelectivePainter(m_image.data(), W, H);
    EXPECT_EQ(m_image, before);
    m_host.hasPainter = true;
    m_host.series.clear();
    m_pp.SelectivePainter(m_image.data(), W, H);
    EXPECT_EQ(m_image, before);
}
