// The colour module's data: the layer record with its ranges and defaults, and the data set
// that prepares the calculation record from the layers and skips a record calculated before.

#include "tools/colormodule/ColorModuleData.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/colormodule/MP_ColorModule.h"
#include "model/HelperExceptions.h"
#include "postprocessing/PostProcessing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

// ---- Layer record ---------------------------------------------------------------------------

TEST(ColorModuleLayerData, ResetGivesPureRedAsSourceAndDestination)
{
    // Two fields are changed first so that Reset is seen to restore them; the last check expects
    // the record after Reset to match a newly constructed record in every setting.
    ColorModule::SLayerData d;
    d.bActive = true;
    d.fSoftness = 0.1f;
    d.Reset();
    EXPECT_FALSE(d.bActive);
    EXPECT_TRUE(d.bSrcResetPending);
    EXPECT_TRUE(d.bDstResetPending);
    EXPECT_EQ(d.fPntSrcPosRel, QPointF(-1.0, -1.0));
    EXPECT_EQ(d.fPntDstPosRel, QPointF(-1.0, -1.0));
    EXPECT_EQ(d.fSrcHue, 0.0f);
    // The source sector runs from 0.95 through the wrap at 1 to 0.05, which is 0.05 on each side
    // of hue 0.
    EXPECT_NEAR(d.fSrcHueStart, 0.95f, 1e-6f);
    EXPECT_NEAR(d.fSrcHueEnd, 0.05f, 1e-6f);
    // The saturation band runs from 0.8 to 1.0 around 0.9, which is why the default getters later
    // report a width of 0.1 on each side.
    EXPECT_NEAR(d.fSrcSat, 0.9f, 1e-6f);
    EXPECT_NEAR(d.fSrcSatMin, 0.8f, 1e-6f);
    EXPECT_EQ(d.fSrcSatMax, 1.0f);
    EXPECT_EQ(d.fSrcVal, 1.0f);
    EXPECT_EQ(d.fSoftness, 0.5f);
    // Reset makes the destination hue and saturation equal to the source values, and each stored
    // reset value equal to its current value.
    EXPECT_EQ(d.fDstHue, d.fSrcHue);
    EXPECT_EQ(d.fDstSat, d.fSrcSat);
    EXPECT_EQ(d.fDstVal, 1.0f);
    EXPECT_EQ(d.fSrcSatReset, d.fSrcSat);
    EXPECT_EQ(d.fDstSatReset, d.fDstSat);
    EXPECT_EQ(d.fDstValContrast, 0.5f);
    EXPECT_TRUE(d.HasSameSettings(ColorModule::SLayerData()));
}

TEST(ColorModuleLayerData, SourceColourSetsASectorAroundItsHue)
{
    ColorModule::SLayerData d;
    // Pure red has hue 0, so a sector of 0.05 on each side wraps: the start is 1 - 0.05 = 0.95 and
    // the end is 0 + 0.05 = 0.05.
    d.SetSrcColor(QColor(255, 0, 0), QPointF(0.25, 0.75));
    EXPECT_NEAR(d.fSrcHueStart, 0.95f, 1e-6f);
    EXPECT_NEAR(d.fSrcHueEnd, 0.05f, 1e-6f);
    EXPECT_EQ(d.fSrcHue, 0.0f) << "the middle of the wrapped sector";
    EXPECT_EQ(d.fPntSrcPosRel, QPointF(0.25, 0.75));

    // An achromatic colour counts as hue 0; its saturation band stays at 0.1 and above.
    d.SetSrcColor(QColor(128, 128, 128), QPointF(0.5, 0.5));
    // Grey 128, 128, 128 has saturation 0, yet the expected band is 0.1 to 0.2. The value 128/255,
    // about 0.502, is taken from the colour.
    EXPECT_NEAR(d.fSrcHueStart, 0.95f, 1e-6f);
    EXPECT_NEAR(d.fSrcSatMin, 0.1f, 1e-6f);
    EXPECT_NEAR(d.fSrcSatMax, 0.2f, 1e-6f);
    EXPECT_NEAR(d.fSrcVal, 128.0f / 255.0f, 1e-6f);

    // Green: a plain sector.
    d.SetSrcColor(QColor(0, 255, 0), QPointF(0.1, 0.1));
    // Green has hue 1/3, about 0.3333. The sector runs from about 0.2833 to 0.3833 and does not
    // wrap.
    EXPECT_NEAR(d.fSrcHueStart, 1.0f / 3.0f - 0.05f, 1e-5f);
    EXPECT_NEAR(d.fSrcHueEnd, 1.0f / 3.0f + 0.05f, 1e-5f);
    EXPECT_NEAR(d.fSrcHue, 1.0f / 3.0f, 1e-5f);
}

// One row per SetSrcRange call. The inputs are the hue and saturation centres and the saturation
// offsets below (negative) and above. The outputs are the resulting sector, its centre and the
// saturation band.
struct SCMDRangeCase
{
    const char* what;
    float hue, sat, below, above;
    float start, end, centre, satMin, satMax, satCentre;
};

// Row one: saturation 0 with offsets of -0.2 and +0.2 would span -0.2 to 0.2, but the band is
// expected at 0.1 to 0.2 with centre 0.15. Row three: hue 0.98 plus or minus 0.05 spans 0.93 to
// 1.03, which is expected as 0.93 to 0.03, and saturation 1 + 0.2 is held at 1.0.
const SCMDRangeCase kCMDRangeCases[] = {
    {"saturation 0 keeps the band at 0.1", 0.5f, 0.0f, -0.2f, 0.2f, 0.45f, 0.55f, 0.5f, 0.1f, 0.2f, 0.15f},
    {"narrow band at 0 collapses onto 0.1", 0.5f, 0.0f, -0.05f, 0.05f, 0.45f, 0.55f, 0.5f, 0.1f, 0.1f, 0.1f},
    {"saturation 1 keeps the band below 1", 0.98f, 1.0f, -0.2f, 0.2f, 0.93f, 0.03f, 0.98f, 0.8f, 1.0f, 0.9f},
    {"hue above 1 wraps through 0", 0.0f, 0.5f, -0.2f, 0.2f, 0.95f, 0.05f, 0.0f, 0.3f, 0.7f, 0.5f},
};

TEST(ColorModuleLayerData, SourceRangeWrapsTheHueAndKeepsTheBandWithinBounds)
{
    for (const SCMDRangeCase& c : kCMDRangeCases)
    {
        SCOPED_TRACE(c.what);
        ColorModule::SLayerData d;
        // The value 0.6 and the hue offsets of -0.05 and +0.05 are the same in every row. Only the
        // saturation centre, saturation offsets and hue change.
        d.SetSrcRange(c.hue, c.sat, 0.6f, -0.05f, 0.05f, c.below, c.above);
        EXPECT_NEAR(d.fSrcHueStart, c.start, 1e-5f);
        EXPECT_NEAR(d.fSrcHueEnd, c.end, 1e-5f);
        EXPECT_NEAR(d.fSrcHue, c.centre, 1e-5f);
        EXPECT_NEAR(d.fSrcSatMin, c.satMin, 1e-5f);
        EXPECT_NEAR(d.fSrcSatMax, c.satMax, 1e-5f);
        EXPECT_NEAR(d.fSrcSat, c.satCentre, 1e-5f);
        EXPECT_GE(d.fSrcSatMin, 0.1f);
        EXPECT_EQ(d.fSrcVal, 0.6f);
        // The widths give the same range back when the centre moves.
        ColorModule::SLayerData moved = d;
        // The getters return positive widths, so the two below widths are negated back into the
        // offset form that SetSrcRange takes. Feeding a record its own centre and widths must
        // reproduce its range.
        moved.SetSrcRange(d.fSrcHue, d.fSrcSat, d.fSrcVal, -d.GetSrcHueBelow(), d.GetSrcHueAbove(),
                          -d.GetSrcSatBelow(), d.GetSrcSatAbove());
        EXPECT_NEAR(moved.fSrcHueStart, d.fSrcHueStart, 1e-5f);
        EXPECT_NEAR(moved.fSrcHueEnd, d.fSrcHueEnd, 1e-5f);
        EXPECT_NEAR(moved.fSrcSatMin, d.fSrcSatMin, 1e-5f);
        EXPECT_NEAR(moved.fSrcSatMax, d.fSrcSatMax, 1e-5f);
    }
    // A default record reports hue widths of 0.05 and saturation widths of 0.1 on both sides.
    // These match the Reset sector of 0.95 to 0.05 around 0 and the band of 0.8 to 1.0 around 0.9.
    ColorModule::SLayerData d;
    EXPECT_NEAR(d.GetSrcHueAbove(), 0.05f, 1e-5f);
    EXPECT_NEAR(d.GetSrcHueBelow(), 0.05f, 1e-5f);
    EXPECT_NEAR(d.GetSrcSatAbove(), 0.1f, 1e-5f);
    EXPECT_NEAR(d.GetSrcSatBelow(), 0.1f, 1e-5f);
}

TEST(ColorModuleLayerData, SettingsComparisonTakesResetValuesButNotFlags)
{
    // fresh is the reference for every HasSameSettings comparison below.
    const ColorModule::SLayerData fresh;
    ColorModule::SLayerData d;
    d.bActive = true;
    d.bShowModifiedMask = true;
    d.fPntSrcPosRel = QPointF(0.3, 0.4);
    EXPECT_TRUE(d.HasSameSettings(fresh)) << "flags and positions are not settings";

    // A reset value on its own breaks equality, for the source hue and the destination value
    // alike. d is restored from fresh before each probe so that only one field differs.
    d.fSrcHueReset = 0.5f;
    EXPECT_FALSE(d.HasSameSettings(fresh)) << "records differing only in a reset value differ";
    d = fresh;
    d.fDstValReset = 0.2f;
    EXPECT_FALSE(d.HasSameSettings(fresh));
    d = fresh;
    // bInvert counts as a setting, unlike bActive and bShowModifiedMask.
    d.bInvert = true;
    EXPECT_FALSE(d.HasSameSettings(fresh));

    // A colour reset restores the settings and keeps the flags and pick positions.
    d.bActive = true;
    // The pick position is set by hand and again by SetDstColor, so the check after
    // ResetColorSettings can show that the position was kept.
    d.fPntDstPosRel = QPointF(0.6, 0.7);
    d.SetDstColor(QColor(0, 0, 255), QPointF(0.6, 0.7));
    // Blue has hue 2/3, about 0.667, which becomes the destination hue.
    EXPECT_NEAR(d.fDstHue, 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(d.fDstVal, 1.0f) << "the destination value is not taken from the colour";
    d.fSoftness = 0.9f;
    // ResetColorSettings undoes both the colour and the softness of 0.9, but bActive and the
    // destination position set above survive.
    d.ResetColorSettings();
    EXPECT_TRUE(d.HasSameSettings(fresh));
    EXPECT_TRUE(d.bActive);
    EXPECT_EQ(d.fPntDstPosRel, QPointF(0.6, 0.7));
}

// ---- Data set -------------------------------------------------------------------------------

// A small picture with red, green and grey thirds.
std::vector<std::uint16_t> cmdPicture(int width, int height)
{
    // Three 16-bit samples per pixel, row after row with no padding. At 12 × 4 that makes 144
    // samples.
    std::vector<std::uint16_t> image(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            std::uint16_t* p = image.data() + (std::size_t(y) * width + x) * 3;
            // The column's third of the width: with width 12, x from 0 to 3 gives 0, 4 to 7 gives
            // 1, and 8 to 11 gives 2.
            const int third = 3 * x / width;
            // The shade rises by 300 per row, so row 3 gives 40900 and no two rows are equal.
            const std::uint16_t shade = std::uint16_t(40000 + 300 * y);
            // The red third holds (shade, 2000, 1000), the green third (3000, shade, 1000) and the
            // last third (30000, 30000, 1000).
            p[0] = third == 0 ? shade : (third == 1 ? 3000 : 30000);
            p[1] = third == 1 ? shade : (third == 0 ? 2000 : 30000);
            p[2] = third == 2 ? 30000 : 1000;
        }
    return image;
}

// A layer that turns reds into blue.
ColorModule::SLayerData cmdRedToBlue()
{
    // The source sector comes from SetSrcColor around red. Both values are then set to 0 and the
    // destination hue to 2/3.
    ColorModule::SLayerData d;
    d.bActive = true;
    d.SetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
    d.fSrcVal = 0.0f;
    d.fDstHue = 2.0f / 3.0f;
    d.fDstVal = 0.0f;
    return d;
}

class ColorModuleDataSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The static initialiser runs MP_CM_InitHSVTable once per process, however many fixture
        // tests run. The comma expression exists only to give the static a value.
        static const bool filled = (MP_CM_InitHSVTable(), true);
        (void)filled;
        m_source = cmdPicture(m_width, m_height);
        // FitImages sizes the data set's buffers to the picture. The last test shows that it
        // returns false for a zero width.
        ASSERT_TRUE(m_data.FitImages(QSize(m_width, m_height)));
    }

    // Wraps m_source in a view together with a revision number. The revision is what lets
    // CalcImage tell new pixels at the same address from a repeated call.
    ColorModule::SSourceImage source(std::uint64_t revision = 1)
    {
        return {Helper::SImageView(m_source.data(), QSize(m_width, m_height)), revision};
    }
    std::vector<std::uint16_t> result()
    {
        // Copies the result as three samples per pixel, so it can be compared with m_source as
        // whole vectors.
        const Helper::SImageView view = m_data.ResultView();
        return std::vector<std::uint16_t>(view.data, view.data + std::size_t(view.width) * view.height * 3);
    }

    int m_width = 12;
    int m_height = 4;
    std::vector<std::uint16_t> m_source;
    ColorModule::SData m_data;
};

TEST_F(ColorModuleDataSet, SlotsFollowListPositionsAndTheCountLimitsThem)
{
    ColorModule::SLayerData inactive = cmdRedToBlue();
    inactive.bActive = false;
    const QList<ColorModule::SLayerData> layers = {cmdRedToBlue(), inactive, cmdRedToBlue()};

    // A count of -1 with the mask flag off uses every layer and writes into the result buffer.
    const ColorModule::SBaseData& all = m_data.PrepareBaseData(-1, false, layers, source());
    EXPECT_EQ(all.eUsage, ColorModule::eRESULT);
    EXPECT_EQ(all.iActive[0], 1);
    EXPECT_EQ(all.iActive[1], 0) << "an inactive layer keeps its slot empty";
    EXPECT_EQ(all.iActive[2], 1) << "later layers are not moved down";
    EXPECT_EQ(all.fDstHue[2], 2.0f / 3.0f);
    EXPECT_EQ(all.pSrc, m_source.data());
    EXPECT_EQ(all.pDst, m_data.ResultView().data);
    EXPECT_EQ(all.iWidth, m_width);

    // A count of 1 with the mask flag set keeps slot 0, drops slot 2 and writes into the mask base
    // buffer.
    const ColorModule::SBaseData& first = m_data.PrepareBaseData(1, true, layers, source());
    EXPECT_EQ(first.eUsage, ColorModule::eMASK);
    EXPECT_EQ(first.pDst, m_data.MaskBaseView().data);
    EXPECT_EQ(first.iActive[0], 1);
    EXPECT_EQ(first.iActive[2], 0);
}

TEST_F(ColorModuleDataSet, CalculatesOncePerUsageAndSkipsUntilSomethingChanges)
{
    QList<ColorModule::SLayerData> layers = {cmdRedToBlue()};
    // A count of 0 uses no layer.
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(0, false, layers, source())));
    EXPECT_EQ(result(), m_source) << "no layer used: the result is the source";

    // Scribble over the result: an unchanged record is not calculated again.
    const Helper::SImageView view = m_data.ResultView();
    // The byte count is width × height × 3 samples × 2 bytes, so 12 × 4 × 6 = 288.
    std::memset(view.data, 0, std::size_t(view.width) * view.height * 6);
    // The usage, layers and source revision are the same as before, so CalcImage returns true
    // without calculating and the zeros stay.
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(0, false, layers, source())));
    EXPECT_EQ(result(), std::vector<std::uint16_t>(m_source.size(), 0));

    // The mask base is remembered on its own.
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(0, true, layers, source())));
    const Helper::SImageView base = m_data.MaskBaseView();
    EXPECT_EQ(std::memcmp(base.data, m_source.data(), m_source.size() * 2), 0);

    // Using the layer changes the record: the reds turn blue, the rest stays.
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, source())));
    const std::vector<std::uint16_t> moved = result();
    // Sample 0 is red and sample 2 is blue of pixel 0, which lies in the red third.
    EXPECT_GT(moved[2], moved[0]) << "a red pixel has turned blue";
    // i / 3 is the pixel index and % m_width gives its column. Columns 4 and up, the green and
    // grey thirds, must stay within 1 of the source.
    for (std::size_t i = 0; i < m_source.size(); ++i)
        if ((i / 3) % m_width >= std::size_t(m_width) / 3)
        {
            EXPECT_NEAR(moved[i], m_source[i], 1) << "sample " << i;
        }

    // A changed layer setting is calculated again.
    layers[0].fDstHue = 1.0f / 3.0f;
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, source())));
    EXPECT_NE(result(), moved);
}

TEST_F(ColorModuleDataSet, NewPixelsAtTheSameAddressAreCalculatedAgain)
{
    // With no layers the result is a copy of the source.
    const QList<ColorModule::SLayerData> layers;
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, source(5))));
    ASSERT_EQ(result(), m_source);

    // The application rewrites its image in place and counts the change.
    for (auto& sample : m_source)
        sample = std::uint16_t(65535 - sample);
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, source(6))));
    EXPECT_EQ(result(), m_source);

    // The post-processing image counts its own changes: a result taken from it is made
    // again after the pipeline has replaced its pixels.
    std::vector<std::uint16_t> first = cmdPicture(m_width, m_height);
    // Installs the picture as the post-processing image. The lambda reads back its pointer, size
    // and revision as a source.
    setPostProcessingImage(first.data(), m_width, m_height, m_width, m_height, false);
    const auto application = [&]
    {
        int w = 0, h = 0;
        postProcessingImageSize(w, h);
        return ColorModule::SSourceImage{Helper::SImageView(postProcessingImage(), QSize(w, h)),
                                         postProcessingImageRevision()};
    };
    const ColorModule::SSourceImage before = application();
    ASSERT_TRUE(before.view.IsValid());
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, before)));
    const std::vector<std::uint16_t> firstResult = result();

    // Constant samples of 12345 replace the picture. The view's address is expected to stay the
    // same while the revision moves on.
    std::vector<std::uint16_t> second(first.size(), 12345);
    setPostProcessingImage(second.data(), m_width, m_height, m_width, m_height, false);
    const ColorModule::SSourceImage after = application();
    EXPECT_EQ(after.view.data, before.view.data) << "the image keeps its address";
    EXPECT_NE(after.uiRevision, before.uiRevision);
    ASSERT_TRUE(m_data.CalcImage(m_data.PrepareBaseData(-1, false, layers, after)));
    EXPECT_NE(result(), firstResult);
    // The byte count is samples × 2. With no layers, the new result must be a byte-for-byte copy
    // of the new image.
    EXPECT_EQ(std::memcmp(m_data.ResultView().data, after.view.data, first.size() * 2), 0);

    // markPostProcessingImageChanged must move the revision on by itself, without new pixels being
    // set.
    const std::uint64_t counted = postProcessingImageRevision();
    markPostProcessingImageChanged();
    EXPECT_NE(postProcessingImageRevision(), counted);
    // Releases the post-processing images so that later tests start without them.
    freePostProcessingImages();
}

TEST_F(ColorModuleDataSet, MissingOrMismatchedImagesAreNotCalculated)
{
    const QList<ColorModule::SLayerData> layers = {cmdRedToBlue()};

    // Without a source the record has no images: the engine refuses it, nothing is remembered.
    const ColorModule::SBaseData& empty =
        m_data.PrepareBaseData(-1, false, layers, ColorModule::SSourceImage());
    // A default SSourceImage gives null source and destination pointers, while the layer slot is
    // still filled.
    EXPECT_EQ(empty.pSrc, nullptr);
    EXPECT_EQ(empty.pDst, nullptr);
    EXPECT_EQ(empty.iActive[0], 1);
    // CalcImage returns false and m_bLastResultValid stays false, so no stored record can cause a
    // later call to be skipped.
    EXPECT_FALSE(m_data.CalcImage(empty));
    EXPECT_FALSE(m_data.m_bLastResultValid);

    // A source of another size: refused with the image-metric error, the slots kept.
    std::vector<std::uint16_t> other(std::size_t(5) * 5 * 3, 100);
    const ColorModule::SSourceImage wrong{Helper::SImageView(other.data(), QSize(5, 5)), 1};
    // After the exception the stored record has a null source but slot 0 set, so the slots are
    // filled before the size is checked.
    EXPECT_THROW(m_data.PrepareBaseData(-1, false, layers, wrong), Helper::CExceptionInvalidImageMetric);
    EXPECT_EQ(m_data.m_BaseData.pSrc, nullptr);
    EXPECT_EQ(m_data.m_BaseData.iActive[0], 1);

    // Usages 0 and 1 are never calculated and count as current.
    ColorModule::SBaseData record = m_data.PrepareBaseData(-1, false, layers, source());
    const std::vector<std::uint16_t> before = result();
    for (int usage : {0, 1})
    {
        record.eUsage = static_cast<ColorModule::EUsage>(usage);
        // Each of these usages returns true but leaves the result buffer and m_bLastResultValid as
        // they were.
        EXPECT_TRUE(m_data.CalcImage(record));
    }
    EXPECT_EQ(result(), before);
    EXPECT_FALSE(m_data.m_bLastResultValid);
    // A zero width makes FitImages return false.
    EXPECT_FALSE(m_data.FitImages(QSize(0, 3)));
}

} // namespace
