// The sequence player: the speed range by the number of images, positions and frame pairs,
// the playback step at the ends, the defaults, a drag in the film strip, and a player
// shown without a series.
#include "tools/CSequencePlayer.h"

#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Builds n flat-grey 64×40 exposures whose value rises by 25000 per image (5000, 30000, ...).
// Every exposure has weight 40000 and an empty ghost map, and image 0 is the master.
std::unique_ptr<CExposureSeries> sequencePlayerSeries(int n)
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = 64;
        e->m_iHeight = e->m_iPreviewHeight = 40;
        e->AllocateBuffers();
        for (int p = 0; p < 64 * 40 * 3; ++p)
            e->m_pFullBuffer[p] = e->m_pPreviewBuffer[p] = std::uint16_t(5000 + 25000 * i);
        for (std::uint16_t* map : {e->m_pFullWeightMap, e->m_pPreviewWeightMap})
            std::fill(map, map + 64 * 40, std::uint16_t(40000));
        // Each ghost map holds 2 bytes per pixel, so this clears all 64×40 entries.
        std::memset(e->m_pFullGhostMap, 0, 64 * 40 * 2);
        std::memset(e->m_pPreviewGhostMap, 0, 64 * 40 * 2);
        e->m_strFileName = QStringLiteral("s%1.tif").arg(i + 1);
        e->m_bMaster = i == 0;
        series->AppendExposure(e);
    }
    // The master pointer is set before the series allocates its own buffers.
    series->m_pMaster = series->GetExposure(0);
    series->AllocateBuffers();
    return series;
}
} // namespace

// With 2 images the speed runs from 0.2 to 5.0 with a default of 0.8, and with 3 images it runs
// from 0.24 to 6.0 with a default of 1.2.
TEST(SequencePlayer, SpeedRangePositionsAndPlaybackSteps)
{
    SSePlSettings s;
    s.SetImageCount(2);
    EXPECT_FLOAT_EQ(s.fSpeedMin, 0.2f);
    EXPECT_FLOAT_EQ(s.fSpeedMax, 5.0f);
    EXPECT_FLOAT_EQ(s.fSpeedDefault, 0.8f);
    EXPECT_FLOAT_EQ(s.fSpeed, 0.8f);
    EXPECT_TRUE(s.IsDefault());
    // A relative value of 2 gives the maximum speed of 5.0, and RelativeFromSpeed undoes
    // SpeedFromRelative (0.25 comes back as 0.25).
    EXPECT_FLOAT_EQ(s.SpeedFromRelative(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(s.RelativeFromSpeed(s.SpeedFromRelative(0.25f)), 0.25f);
    SSePlSettings three;
    three.SetImageCount(3);
    EXPECT_FLOAT_EQ(three.fSpeedMin, 0.24f);
    EXPECT_FLOAT_EQ(three.fSpeedMax, 6.0f);
    EXPECT_FLOAT_EQ(three.fSpeedDefault, 1.2f);

    struct SPositionCase
    {
        float p;
        unsigned a, b;
        float blend;
    };
    // With 3 images, position 0..1 covers two frame pairs and the blend moves in 256ths. So 0.499
    // is pair 0/1 at blend 254/256, 0.5 starts pair 1/2 at blend 0, and 1.0 ends pair 1/2 at blend
    // 1.
    const SPositionCase positions[] = {
        {0.0f, 0, 1, 0.0f}, {0.499f, 0, 1, 254.0f / 256.0f}, {0.5f, 1, 2, 0.0f}, {1.0f, 1, 2, 1.0f}};
    for (const SPositionCase& c : positions)
    {
        SSePlPosition pos;
        pos.iSteps = 511;
        pos.SetPosition(c.p, 3);
        EXPECT_EQ(pos.iFrameA, c.a) << c.p;
        EXPECT_EQ(pos.iFrameB, c.b) << c.p;
        EXPECT_FLOAT_EQ(pos.fFrameBlend, c.blend) << c.p;
    }
    SSePlPosition one;
    one.iSteps = 511;
    // With a single image there is no second frame, so frame B stays 0.
    one.SetPosition(0.7f, 1); // one image: nothing to show
    EXPECT_EQ(one.iFrameB, 0u);

    // At the upper end ping-pong turns, forward wraps to the start, backward from the start.
    struct SStepCase
    {
        int mode;
        float from, direction, step, position, directionAfter;
    };
    // Ping-pong at 0.99 plus 0.05 stops at 1 and turns back. Forward wraps to 0. Backward from
    // 0.01 wraps to 1. Ping-pong at 0.02 going down stops at 0 and turns forward.
    const SStepCase steps[] = {{eSEPL_PINGPONG, 0.99f, 1.0f, 0.05f, 1.0f, -1.0f},
                               {eSEPL_FORWARD, 0.99f, 1.0f, 0.05f, 0.0f, 1.0f},
                               {eSEPL_BACKWARD, 0.01f, -1.0f, 0.05f, 1.0f, -1.0f},
                               {eSEPL_PINGPONG, 0.02f, -1.0f, 0.05f, 0.0f, 1.0f}};
    for (const SStepCase& c : steps)
    {
        SSePlSettings play;
        play.iMode = c.mode;
        play.fPosition = c.from;
        play.fDirection = c.direction;
        play.Advance(c.step);
        EXPECT_FLOAT_EQ(play.fPosition, c.position) << c.mode;
        EXPECT_FLOAT_EQ(play.fDirection, c.directionAfter) << c.mode;
    }
}

TEST(SequencePlayer, ShowingPreparesTheSeriesAndTheStripSetsThePosition)
{
    auto series = sequencePlayerSeries(2);
    CSequencePlayer player(nullptr);
    player.show();
    // Showing the player with a 2-image series gives 256 steps and a step of 0.0005 per ms at the
    // default speed 0.8. The timer is running, the strip and image are drawn, and the defaults
    // button is disabled because nothing differs from the defaults.
    EXPECT_EQ(player.m_Position.iSteps, 256u);
    EXPECT_FLOAT_EQ(player.m_Position.fStepPerMs, 0.0005f);
    EXPECT_FLOAT_EQ(player.m_Settings.fSpeed, 0.8f);
    EXPECT_TRUE(player.m_pTimer->isActive());
    EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());

    // A drag in the strip moves the position; the right-most column does not start one.
    const QRectF strip = player.m_pTimelineLabel->m_DrawingRect;
    ASSERT_TRUE(strip.isValid());
    // Pressing a quarter of the way across the strip's drawing area sets the position to about
    // 0.25.
    const QPoint quarter(int(strip.left() + strip.width() / 4), int(strip.center().y()));
    QTest::mousePress(player.m_pTimelineLabel, Qt::LeftButton, Qt::NoModifier, quarter);
    EXPECT_TRUE(player.m_pTimelineLabel->m_bDragging);
    EXPECT_NEAR(player.m_Settings.fPosition, 0.25f, 0.02f);
    QMouseEvent move(QEvent::MouseMove, QPointF(strip.left() + strip.width() * 0.75, strip.center().y()),
                     QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(player.m_pTimelineLabel, &move);
    EXPECT_NEAR(player.m_Settings.fPosition, 0.75f, 0.02f);
    QTest::mouseRelease(player.m_pTimelineLabel, Qt::LeftButton, Qt::NoModifier, quarter);
    EXPECT_FALSE(player.m_pTimelineLabel->m_bDragging);
    const QRect whole = strip.toRect();
    // A press on the last pixel column of the strip does not start a drag.
    QTest::mousePress(player.m_pTimelineLabel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(whole.left() + whole.width() - 1, whole.center().y()));
    EXPECT_FALSE(player.m_pTimelineLabel->m_bDragging);

    // The controls act on the settings; the defaults button brings them back.
    player.m_pModeGroup->button(eSEPL_BACKWARD)->click();
    EXPECT_EQ(player.m_Settings.iMode, eSEPL_BACKWARD);
    EXPECT_FLOAT_EQ(player.m_Settings.fDirection, -1.0f);
    EXPECT_TRUE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    QTest::mouseClick(player.m_pBottomControls->m_pDefaultButton, Qt::LeftButton);
    EXPECT_EQ(player.m_Settings.iMode, eSEPL_PINGPONG);
    EXPECT_FALSE(player.m_pBottomControls->m_pDefaultButton->isEnabled());
    QTest::mouseClick(player.m_pPlayButton, Qt::LeftButton);
    EXPECT_TRUE(player.m_bPlaying);
    const float before = player.m_Settings.fPosition;
    // Waiting 80 ms before the timer tick means that time has passed, so the tick moves the
    // position.
    QTest::qWait(80);
    player.OnTimer();
    EXPECT_NE(player.m_Settings.fPosition, before);

    // Close hides the player and stops its timer.
    QTest::mouseClick(player.m_pBottomControls->m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(player.isVisible());
    EXPECT_FALSE(player.m_pTimer->isActive());
}

TEST(SequencePlayer, WithoutASeriesNothingIsPreparedAndTheTimerIdles)
{
    // The player is shown with no exposure series present.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    CSequencePlayer player(nullptr);
    player.m_Settings.fPosition = 0.4f;
    player.show();
    EXPECT_EQ(player.m_Position.iSteps, 0u);
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    player.m_pPlayButton->click();
    player.OnTimer();
    // Without a series, playing, timer ticks and strip positions all leave the position at 0.4.
    player.OnSequencePosRel(0.9f);
    EXPECT_FLOAT_EQ(player.m_Settings.fPosition, 0.4f);
    // The controls still act on the settings.
    player.m_pSpeedSlider->setValue(100);
    player.OnSpeedUpdated();
    EXPECT_FLOAT_EQ(player.m_Settings.fSpeed, player.m_Settings.fSpeedMax);
    player.OnFinish();
    // Reset sets the position back to 0 and stops playback.
    player.Reset();
    EXPECT_FLOAT_EQ(player.m_Settings.fPosition, 0.0f);
    EXPECT_FALSE(player.m_bPlaying);
}
