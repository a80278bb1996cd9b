// The stencil painter in the main window: opened from the post-processing dock on a
// photograph with a dark spot, a stencil placed on the spot with the mouse hides it in the
// pipeline's result while the stencil switch is on, and the stencils come back with the
// project.

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "../ModalWatchdog.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/GeometryPainter.h"
#include "tools/StencilLabel.h"
#include "tools/StencilPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The spot's centre is stored as fractions of the picture's width and height, so it can be found
// in a result of any size. On the 480 x 320 photograph it lies at 225.6, 166.4, and its radius of
// 4 is counted in photograph pixels.
constexpr int kRetouchWidth = 480, kRetouchHeight = 320;
constexpr double kRetouchSpotX = 0.47, kRetouchSpotY = 0.52;
constexpr int kRetouchSpotRadius = 4;

// The mean green value within the radius around the spot, and of the ring 8..14 pixels out,
// on a picture of any size (the preview may be smaller than the photograph).
void RetouchMeans(const std::uint16_t* rgb, int w, int h, double& spot, double& ring)
{
    // sx and sy place the centre in this picture's pixels. scale turns distances back into
    // photograph pixels: a result 240 wide gives scale 0.5, so a pixel 2 away counts as 4.
    const double sx = kRetouchSpotX * w, sy = kRetouchSpotY * h, scale = double(w) / kRetouchWidth;
    double s = 0, r = 0;
    int ns = 0, nr = 0;
    // The window reaches 20 pixels each way from the centre, which covers the ring's outer 14
    // photograph pixels as long as scale stays below about 1.4.
    for (int y = int(sy) - 20; y <= int(sy) + 20; ++y)
        for (int x = int(sx) - 20; x <= int(sx) + 20; ++x)
        {
            // The distance is measured from the pixel's centre, hence the 0.5.
            const double d = std::hypot(x + 0.5 - sx, y + 0.5 - sy) / scale;
            // The buffer holds interleaved RGB triples, so index * 3 + 1 is the green sample.
            const double g = rgb[(std::size_t(y) * w + x) * 3 + 1];
            // The spot mean takes only pixels within radius minus one, which keeps the disc's rim
            // out of it. The ring starts at 8 so that it stays clear of the disc.
            if (d <= kRetouchSpotRadius - 1) s += g, ++ns;
            if (d >= 8.0 && d <= 14.0) r += g, ++nr;
        }
    // max(..., 1) gives a mean of 0 instead of a division by zero when no pixel falls in range.
    spot = s / std::max(ns, 1);
    ring = r / std::max(nr, 1);
}

// Builds a mouse event at a widget-local position, with its global counterpart, and delivers it
// synchronously to the widget.
void RetouchMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(RetouchWindowsInMainWindow, AStencilPlacedOnASpotHidesItInTheResultAndComesBackWithTheProject)
{
    // A private home and a clean start keep settings left by other tests out of this one.
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    const QString input = dir.filePath("spot.tif");
    // Pixels inside the disc get 2000 and all others 30000 + 40 x. At x = 225 that is 39000
    // against 2000, so the spot is far darker than its surroundings.
    PictureTest::WritePicture(input, kRetouchWidth, kRetouchHeight, 200.0, 3,
                              [](int x, int line)
                              {
                                  // The picture's lines are stored bottom up.
                                  const int y = kRetouchHeight - 1 - line;
                                  const double d = std::hypot(x + 0.5 - kRetouchSpotX * kRetouchWidth,
                                                              y + 0.5 - kRetouchSpotY * kRetouchHeight);
                                  return d <= kRetouchSpotRadius ? 2000.0 : 30000.0 + 40.0 * x;
                              });
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    ASSERT_NE(window.m_pStencilPainter, nullptr);
    ASSERT_NE(window.m_pGeometryPainter, nullptr);
    EXPECT_EQ(window.m_pStencilPainter->objectName(), QStringLiteral("stencil_painter_window"));
    EXPECT_EQ(window.m_pGeometryPainter->objectName(), QStringLiteral("geometry_painter_window"));
    // qobject_cast yields null when the dock is not an HDRPostProcessingDockWidget, and the ASSERT
    // then stops the test before any dereference.
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->stencilOpenButton()->isEnabled());

    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    int w = 0, h = 0;
    // w and h receive the size of the result, which may be the smaller preview size.
    const std::uint16_t* result = window.getPostProcessingImage(&w, &h);
    ASSERT_NE(result, nullptr);
    double spot = 0, ring = 0;
    RetouchMeans(result, w, h, spot, ring);
    // This baseline must hold, or the later check that the spot is gone would prove nothing.
    ASSERT_LT(spot, 0.5 * ring) << "the spot shows before the retouch";

    CStencilPainter* painter = window.m_pStencilPainter;
    {
        test_support::CModalWatchdog watchdog(120);
        // The steps are registered before the click that opens the painter, and run once the
        // painter is visible.
        test_support::WhenReady(
            [painter] { return painter->isVisible(); },
            [painter]
            {
                // The enter event reaches the painter and then its view before any mouse event, in
                // the order a real pointer would bring them.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), painter->mapToGlobal(QPointF(5, 5)));
                QApplication::sendEvent(painter, &enter);
                CStencilLabel* view = painter->View();
                QApplication::sendEvent(view, &enter);
                painter->NewStencilButton()->click();
                // ToScreen maps the spot's fractional position to view pixels, so the click lands
                // on the spot whatever the view's zoom.
                const QPointF at = view->View().ToScreen(kRetouchSpotX, kRetouchSpotY);
                // A move, then a press and a release at the same point, make a click without a
                // drag.
                RetouchMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                RetouchMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                RetouchMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
                painter->FinishButton()->click();
            });
        dock->stencilOpenButton()->click();
    }
    ASSERT_EQ(painter->getStencilCount(), 1);
    // Finishing with a stencil leaves both the dock's switch and the engine's flag on.
    EXPECT_TRUE(dock->stencilActiveButton()->isChecked());
    EXPECT_EQ(MP_UI_GetStencilPainterActive(), 1);
    result = window.getPostProcessingImage(&w, &h);
    ASSERT_NE(result, nullptr);
    // The result is copied because it is still needed for comparison after the next
    // getPostProcessingImage call.
    const std::vector<std::uint16_t> retouched(result, result + std::size_t(w) * h * 3);
    RetouchMeans(retouched.data(), w, h, spot, ring);
    EXPECT_NEAR(spot, ring, 0.1 * ring) << "the spot is gone from the result";

    // The switch off: the same result but for the stencil's disc.
    dock->stencilActiveButton()->click();
    result = window.getPostProcessingImage(&w, &h);
    ASSERT_NE(result, nullptr);
    const SStencil s = *painter->getStencil(0);
    // fRadius is relative to the shorter side. For example, 0.025 on a 480 x 320 result gives 8
    // pixels.
    const double radius = s.fRadius * std::min(w, h);
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Pixels inside the stencil's destination disc may differ, so they are skipped. The
            // centre is truncated to whole pixels.
            if (std::hypot(x - int(s.dDstX * w), y - int(s.dDstY * h)) <= radius) continue;
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            // Only the red and green samples are compared, and each differing pixel counts once.
            outside += retouched[i] != result[i] || retouched[i + 1] != result[i + 1] ? 1 : 0;
        }
    EXPECT_EQ(outside, 0);
    RetouchMeans(result, w, h, spot, ring);
    EXPECT_LT(spot, 0.5 * ring) << "without stencils the spot is back";
    // The switch goes back on before saving, so the project holds the active stencil.
    dock->stencilActiveButton()->click();

    // Saved with the project, cleared by a reset, back when the project opens.
    const QString project = dir.filePath("spot.nivorelProject");
    // The project file is saved, then a reset must empty the painter, and opening the file must
    // bring back exactly one stencil.
    window.setProjectPath(project);
    window.saveProject();
    ASSERT_TRUE(window.resetProject());
    EXPECT_EQ(painter->getStencilCount(), 0);
    ASSERT_TRUE(window.openProject(project));
    ASSERT_EQ(painter->getStencilCount(), 1);
    const SStencil back = *painter->getStencil(0);
    // Positions are compared as floats to allow for round-off through the project file. The radius
    // and the match flag must come back exact.
    EXPECT_FLOAT_EQ(float(back.dDstX), float(s.dDstX));
    EXPECT_FLOAT_EQ(float(back.dDstY), float(s.dDstY));
    EXPECT_FLOAT_EQ(float(back.dSrcX), float(s.dSrcX));
    EXPECT_FLOAT_EQ(float(back.dSrcY), float(s.dSrcY));
    EXPECT_EQ(back.fRadius, s.fRadius);
    EXPECT_EQ(back.bFindBestMatch, s.bFindBestMatch);
    window.clearUndo();
}
