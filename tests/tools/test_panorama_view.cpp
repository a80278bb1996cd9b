// The panorama viewer: its size as a function of the screen, the wheel's zoom target, the
// invert switches stored in "panorama.ini", and a drag through the scroll area that turns
// the drawn view.
#include "tools/HDRPanoramaView.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A small equirectangular picture: a colour ramp around the turn.
struct SPanoramaPicture
{
    int w = 128, h = 64;
    std::vector<std::uint16_t> pixels;
    SPanoramaPicture() : pixels(std::size_t(128) * 64 * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                std::uint16_t* p = &pixels[(std::size_t(y) * w + x) * 3];
                p[0] = std::uint16_t(x * 500);
                p[1] = std::uint16_t(y * 900);
                p[2] = 20000;
            }
    }
};

void panoramaWheel(QWidget* target, int delta)
{
    const QPointF at(20, 20);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}
} // namespace

TEST(PanoramaView, ViewSizeFollowsTheScreen)
{
    struct SCase
    {
        int w, h, viewW, viewH;
    };
    const SCase cases[] = {
        {1920, 1080, 1696, 832}, {1280, 1024, 1120, 544}, {2560, 1440, 2272, 1120}, {1000, 200, 384, 192}};
    for (const SCase& c : cases)
        EXPECT_EQ(HDRPanoramaView::ViewSize(c.w, c.h), QSize(c.viewW, c.viewH)) << c.w << "x" << c.h;
}

TEST(PanoramaView, WheelDragAndInvertSwitchesThroughTheControls)
{
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/");
    SPanoramaPicture picture;
    HDRPanoramaView view(
        nullptr,
        [&picture](int& w, int& h) -> const std::uint16_t*
        {
            w = picture.w;
            h = picture.h;
            return picture.pixels.data();
        },
        folder);
    EXPECT_EQ(view.m_iViewWidth % 32, 0);
    EXPECT_EQ(view.m_iViewHeight % 32, 0);

    // The wheel: +120 aims at 1.48 times the zoom, -120 at 0.52 times; always 0.5..5.
    view.m_fZoom = 1.0f;
    panoramaWheel(view.m_pScrollArea->viewport(), 120);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 1.48f);
    panoramaWheel(view.m_pScrollArea->viewport(), -120);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 0.52f);
    view.m_fZoom = 4.0f;
    panoramaWheel(view.m_pScrollArea->viewport(), 120);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 5.0f);
    view.m_fZoom = 0.6f;
    panoramaWheel(view.m_pScrollArea->viewport(), -120);
    EXPECT_FLOAT_EQ(view.m_fZoomTarget, 0.5f);

    // The invert switches are written to "panorama.ini" and read back by another viewer.
    QTest::mouseClick(view.m_pHorizontalInvertButton, Qt::LeftButton);
    EXPECT_TRUE(view.m_bHorizontalInvert);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("panorama.ini")));
    {
        HDRPanoramaView other(nullptr, {}, folder);
        other.show();
        EXPECT_TRUE(other.m_bHorizontalInvert);
        EXPECT_TRUE(other.m_pHorizontalInvertButton->isChecked());
        EXPECT_FALSE(other.m_bVertikalInvert);
        other.done(0);
        EXPECT_EQ(other.m_pTimer, nullptr);
    }
    QTest::mouseClick(view.m_pHorizontalInvertButton, Qt::LeftButton);
    EXPECT_FALSE(QSettings(folder + QStringLiteral("panorama.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("mousehorizontalinvert"))
                     .toBool());

    // The first show draws a frame; a drag 150 pixels to the right sets the turn and the
    // next frame moves the view.
    view.resetClicked();
    view.show();
    ASSERT_NE(view.m_pTimer, nullptr);
    EXPECT_FALSE(view.m_pImageLabel->pixmap().isNull());
    const QImage before = view.m_pImageLabel->pixmap().toImage();
    view.m_fZoom = view.m_fZoomTarget = 1.0f;
    QWidget* area = view.m_pScrollArea->viewport();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(350, 100), area->mapToGlobal(QPointF(350, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(350, 100));
    EXPECT_NEAR(view.m_fYawSpeed, -0.01f, 1e-6f);
    EXPECT_NEAR(view.m_fPitchSpeed, 0.0f, 1e-6f);
    const float yaw = view.m_fYaw;
    view.calcView();
    EXPECT_LT(view.m_fYaw, yaw);
    EXPECT_NE(view.m_pImageLabel->pixmap().toImage(), before);
    view.done(0);
    EXPECT_EQ(view.m_pTimer, nullptr);
}
