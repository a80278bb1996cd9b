// The layer colour wheel: the range setters keep hue ranges between 0.05 and 0.5 of the
// turn and saturation bounds 0.2 apart, handles are found and dragged with real mouse
// events, the picture dims what lies outside the range, a disabled layer is shown grey,
// and the shared pictures live exactly as long as some wheel does.

#include "ColorViewsTesting.h"

#include "tools/colormodule/ColorImage.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using ColorModule::CColorImage;

// A layer panel stand-in with one wheel of the panel's size, shown offscreen. Every update
// word of the wheel runs the list's update pass over it.
struct SCMWheelFixture
{
    // Declared before the panel, so that they outlive the wheel the panel deletes.
    ColorModule::SLayerData record;
    cmviews_testing::CModuleHostStandIn host{QSize(8, 8)};
    QList<unsigned int> words;
    QWidget panel;
    CColorImage* wheel = nullptr;

    SCMWheelFixture()
    {
        record.bActive = true;
        record.fSrcHueStart = 0.0f;
        record.fSrcHueEnd = 0.1f;
        record.fSrcSatMin = 0.4f;
        record.fSrcSatMax = 0.8f;
        record.fSrcVal = 1.0f;
        record.fSoftness = 0.0f;
        record.UpdateCenters();
        wheel = new CColorImage(&panel, &record, &host);
        wheel->setFixedSize(322, 322);
        QObject::connect(wheel, &CColorImage::SigUpdate, wheel,
                         [this](unsigned int flags)
                         {
                             words.append(flags);
                             wheel->UpdatePass(flags);
                         });
        panel.resize(322, 322);
        panel.show();
        wheel->UpdatePass(0x10);
    }

    QPoint At(float hue, float sat) const { return wheel->PointAt(hue, sat).toPoint(); }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mouseMove(wheel, from);
        QTest::mousePress(wheel, Qt::LeftButton, {}, from);
        QTest::mouseMove(wheel, to);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, to);
    }
};

TEST(CMColorImage, HueSettersKeepTheRangeBetweenAOneTwentiethAndHalfTheTurn)
{
    struct SCase
    {
        bool bStart;
        float fTarget;
        float fExpectedStart;
        float fExpectedEnd;
    };
    // The range starts as 0.0 .. 0.1.
    const SCase cases[] = {
        {true, 0.12f, 0.05f, 0.1f},  // start dragged across the end: 0.05 before it
        {true, 0.08f, 0.05f, 0.1f},  // start too close to the end
        {true, 0.45f, 0.6f, 0.1f},   // start widened beyond half the turn
        {true, 0.9f, 0.9f, 0.1f},    // through hue 0: allowed
        {false, 0.98f, 0.0f, 0.05f}, // end dragged across the start
        {false, 0.7f, 0.0f, 0.5f},   // end widened beyond half the turn
        {false, 0.3f, 0.0f, 0.3f},
    };
    for (const SCase& c : cases)
    {
        SCMWheelFixture f;
        if (c.bStart)
            f.wheel->SetHueStart(c.fTarget);
        else
            f.wheel->SetHueEnd(c.fTarget);
        EXPECT_NEAR(f.record.fSrcHueStart, c.fExpectedStart, 1e-5) << c.fTarget;
        EXPECT_NEAR(f.record.fSrcHueEnd, c.fExpectedEnd, 1e-5) << c.fTarget;
        const float span = CColorImage::HueSpan(f.record.fSrcHueStart, f.record.fSrcHueEnd);
        EXPECT_GE(span, 0.05f - 1e-5f);
        EXPECT_LE(span, 0.5f + 1e-5f);
    }
}

TEST(CMColorImage, SaturationBoundsNeverComeCloserThanATwentieth)
{
    SCMWheelFixture f; // band 0.4 .. 0.8
    EXPECT_TRUE(f.wheel->SetSatMin(0.75f));
    EXPECT_NEAR(f.record.fSrcSatMin, 0.6f, 1e-6);
    EXPECT_FALSE(f.wheel->SetSatMin(0.7f));
    EXPECT_FALSE(f.wheel->SetSatMax(0.3f)) << "the maximum stays 0.2 above the minimum";
    EXPECT_NEAR(f.record.fSrcSatMax, 0.8f, 1e-6);
    EXPECT_TRUE(f.wheel->SetSatMin(0.0f));
    EXPECT_NEAR(f.record.fSrcSatMin, 0.1f, 1e-6);
    EXPECT_TRUE(f.wheel->SetSatMax(0.2f));
    EXPECT_NEAR(f.record.fSrcSatMax, 0.3f, 1e-6);
    EXPECT_NEAR(f.record.fSrcSat, 0.2f, 1e-6) << "the centre follows the bounds";
    // Moving the region keeps the band's width inside 0.1 .. 1.
    EXPECT_TRUE(f.wheel->MoveRegion(0.5f, 0.99f));
    EXPECT_NEAR(f.record.fSrcSatMax, 1.0f, 1e-6);
    EXPECT_NEAR(f.record.fSrcSatMin, 0.8f, 1e-6);
    EXPECT_NEAR(f.record.fSrcHueStart, 0.45f, 1e-5);
    EXPECT_NEAR(f.record.fSrcHueEnd, 0.55f, 1e-5);
}

TEST(CMColorImage, MouseDragsOnTheHandlesMoveTheRangeWithinItsLimits)
{
    {
        SCMWheelFixture f;
        // The start boundary (hue 0, straight up) dragged across the end boundary.
        f.Drag(f.At(0.0f, 0.6f), f.At(0.12f, 0.6f));
        EXPECT_NEAR(f.record.fSrcHueStart, 0.05f, 2e-3);
        EXPECT_NEAR(f.record.fSrcHueEnd, 0.1f, 1e-6);
        EXPECT_EQ(f.wheel->GrabbedHandle(), CColorImage::eHANDLE_NONE);
        EXPECT_TRUE(f.words.contains(0x10u)) << "a drag without real-time redraws the wheels only";
        EXPECT_EQ(f.words.last(), 0x73u) << "the release recalculates";
    }
    {
        SCMWheelFixture f;
        f.host.realtime = true;
        // The start boundary dragged far away from the end: the range stops at half the turn.
        // (Pressed apart from the last press, which would make this one a double click.)
        f.Drag(f.At(0.0f, 0.7f), f.At(0.45f, 0.7f));
        EXPECT_NEAR(CColorImage::HueSpan(f.record.fSrcHueStart, f.record.fSrcHueEnd), 0.5f, 2e-3);
        EXPECT_TRUE(f.words.contains(0x73u));
        EXPECT_FALSE(f.words.contains(0x10u)) << "real-time drags recalculate";
    }
    {
        SCMWheelFixture f;
        // The outer arc dragged inwards below the inner one.
        f.Drag(f.At(0.05f, 0.8f), f.At(0.05f, 0.3f));
        EXPECT_NEAR(f.record.fSrcSatMax, 0.6f, 1e-5);
        EXPECT_NEAR(f.record.fSrcSatMin, 0.4f, 1e-6);
        // A saturation handle stops following far beside the sector.
        f.Drag(f.At(0.05f, 0.4f), f.At(0.5f, 0.2f));
        EXPECT_NEAR(f.record.fSrcSatMin, 0.4f, 0.01f);
    }
    {
        SCMWheelFixture f;
        // The region dragged round to the other side keeps its widths.
        f.Drag(f.At(0.05f, 0.6f), f.At(0.55f, 0.6f));
        EXPECT_NEAR(f.record.fSrcHueStart, 0.5f, 5e-3);
        EXPECT_NEAR(CColorImage::HueSpan(f.record.fSrcHueStart, f.record.fSrcHueEnd), 0.1f, 1e-4);
        EXPECT_NEAR(f.record.fSrcSatMax - f.record.fSrcSatMin, 0.4f, 1e-4);
        // A double click on the region opens the band to 0.1 .. 1.
        QTest::mouseMove(f.wheel, f.At(0.55f, 0.6f));
        QTest::mouseDClick(f.wheel, Qt::LeftButton, {}, f.At(0.55f, 0.6f));
        EXPECT_NEAR(f.record.fSrcSatMin, 0.1f, 1e-6);
        EXPECT_NEAR(f.record.fSrcSatMax, 1.0f, 1e-6);
    }
}

TEST(CMColorImage, HandlesAreFoundAlsoInARangeThroughHueZero)
{
    struct SCase
    {
        float fHue;
        float fSat;
        int iHandle;
    };
    const SCase cases[] = {
        {0.0f, 0.6f, CColorImage::eHANDLE_REGION},   {0.97f, 0.6f, CColorImage::eHANDLE_REGION},
        {0.03f, 0.6f, CColorImage::eHANDLE_REGION},  {0.1f, 0.6f, CColorImage::eHANDLE_NONE},
        {0.9f, 0.6f, CColorImage::eHANDLE_NONE},     {0.0f, 0.4f, CColorImage::eHANDLE_SAT_MIN},
        {0.0f, 0.8f, CColorImage::eHANDLE_SAT_MAX},  {0.95f, 0.6f, CColorImage::eHANDLE_HUE_START},
        {0.05f, 0.6f, CColorImage::eHANDLE_HUE_END}, {0.0f, 0.2f, CColorImage::eHANDLE_NONE},
    };
    SCMWheelFixture f;
    f.record.fSrcHueStart = 0.95f;
    f.record.fSrcHueEnd = 0.05f;
    f.record.UpdateCenters();
    for (const SCase& c : cases)
    {
        QTest::mouseMove(f.wheel, f.At(c.fHue, c.fSat));
        EXPECT_EQ(f.wheel->HoveredHandle(), c.iHandle) << c.fHue << " " << c.fSat;
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.wheel, &leave);
    EXPECT_EQ(f.wheel->HoveredHandle(), CColorImage::eHANDLE_NONE);
}

TEST(CMColorImage, PictureDimsColoursOutsideTheRangeAndAnInactiveLayerIsGrey)
{
    SCMWheelFixture f;
    const QImage& picture = f.wheel->WheelPicture();
    ASSERT_EQ(picture.size(), QSize(322, 322));
    auto brightest = [](QColor c) { return std::max(c.red(), std::max(c.green(), c.blue())); };
    const QColor inside = picture.pixelColor(f.At(0.05f, 0.6f));
    const QColor outside = picture.pixelColor(f.At(0.5f, 0.6f));
    EXPECT_GE(brightest(inside), 250);
    EXPECT_NEAR(brightest(outside), 127, 3);
    // Outside the ring the base wheel is copied (transparent).
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);
    // A darker value threshold darkens the whole wheel.
    f.record.fSrcVal = 0.0f;
    f.wheel->UpdateWheelPicture();
    EXPECT_NEAR(brightest(picture.pixelColor(f.At(0.05f, 0.6f))), 64, 3);

    f.record.bActive = false;
    const QImage shown = f.wheel->grab().toImage();
    EXPECT_TRUE(f.wheel->IsGreyPictureMade());
    const QColor grey = shown.pixelColor(f.At(0.05f, 0.6f));
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.red(), 0);
    f.wheel->hide();
    f.wheel->show();
    EXPECT_FALSE(f.wheel->IsGreyPictureMade()) << "shown again, the grey picture is made anew";
}

TEST(CMColorImage, SharedPicturesLiveAsLongAsTheLastWheel)
{
    EXPECT_EQ(CColorImage::GetInitCount(), 0);
    EXPECT_FALSE(CColorImage::HasSharedResources());
    auto first = std::make_unique<SCMWheelFixture>();
    auto second = std::make_unique<SCMWheelFixture>();
    second->record.fSrcHueStart = 0.5f;
    second->record.fSrcHueEnd = 0.6f;
    second->wheel->UpdatePass(0x10);
    EXPECT_EQ(CColorImage::GetInitCount(), 2);
    EXPECT_TRUE(CColorImage::HasSharedResources());
    // One buffer for both: each wheel is drawn with its own range all the same.
    const QImage firstShown = first->wheel->grab().toImage();
    EXPECT_GE(firstShown.pixelColor(first->At(0.05f, 0.6f)).red(), 250);

    second.reset();
    EXPECT_EQ(CColorImage::GetInitCount(), 1);
    EXPECT_TRUE(CColorImage::HasSharedResources()) << "destroying one of several keeps them";
    first->wheel->UpdatePass(0x10);
    EXPECT_FALSE(first->wheel->WheelPicture().isNull());

    first.reset();
    EXPECT_EQ(CColorImage::GetInitCount(), 0);
    EXPECT_EQ(CColorImage::GetInstanceCount(), 0);
    EXPECT_FALSE(CColorImage::HasSharedResources()) << "the last wheel frees them";
}

TEST(CMColorImage, Screenshot)
{
    const QString dir = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    SCMWheelFixture f;
    f.record.fSrcHueStart = 0.92f;
    f.record.fSrcHueEnd = 0.12f;
    f.record.fSoftness = 0.5f;
    f.record.UpdateCenters();
    f.wheel->UpdatePass(0x10);
    QTest::mouseMove(f.wheel, f.At(0.02f, 0.8f));
    const QImage shot = f.wheel->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(322, 322));
    if (!dir.isEmpty())
    {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(QDir(dir).filePath("colormodule_wheel.png")));
    }
}
} // namespace
