/*
 * Checks the preview label's static progress and remaining-time texts, then drives a real
 * HDRImagePreview shown in a 400 x 300 window through pointer moves, wheel turns, colour picking,
 * drag navigation and scroll-area presses. The fixture's 200 x 100 pixmap holds red = x, green = y
 * and blue 7 in each pixel, so a reported colour names the pixel it came from. Several tests set
 * the scroll area's press members directly and then call grab() so that the label repaints and
 * decides from that state. TearDown clears the global pick mode and every override cursor so no
 * test leaks them into the next.
 */
#include "DisplayTestSupport.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/MP_Settings.h"
#include "gui/HDRSlider.h"

#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

using namespace display_test;

TEST(PreviewLabelTexts, ProgressOverlayLines)
{
    // The text builders are static and need no widget; the percentage is padded to three places,
    // hence two spaces before 37 and one before 100.
    EXPECT_EQ(_QPreviewLabel::denoiseSearchText(3),
              QStringLiteral("...Optimale Entrauschung wird ermittelt..."));
    EXPECT_EQ(_QPreviewLabel::previewCreationTitle(1, 0.37f),
              QStringLiteral("Vorschaubilder werden erzeugt ...  37%"));
    EXPECT_EQ(_QPreviewLabel::previewCreationTitle(2, 1.0f),
              QStringLiteral("Galerie wird erstellt ... 100%"));
    // Mode 3 has no title, so the result is an empty string rather than a default text.
    EXPECT_TRUE(_QPreviewLabel::previewCreationTitle(3, 0.5f).isEmpty());
    EXPECT_EQ(_QPreviewLabel::previewCreationHint(1, 0.37f),
              QStringLiteral(". . . Bitte einen Moment Geduld . . ."));
    EXPECT_EQ(_QPreviewLabel::previewCreationHint(2, 0.05f), QStringLiteral("ESC zum abbrechen"));
}

TEST(PreviewLabelTexts, RemainingTime)
{
    // The expected strings fix both the rounding of the estimate and the singular or plural of the
    // unit names.
    EXPECT_EQ(_QPreviewLabel::remainingTimeText(10000.0f, 0.5f),
              QStringLiteral("verbleibende Berechnungszeit: 12 Sekunden"));
    EXPECT_EQ(_QPreviewLabel::remainingTimeText(60000.0f, 0.25f),
              QStringLiteral("verbleibende Berechnungszeit: 3 Minuten 19 Sekunden"));
    // 1 - trunc(-1.1 x 50 x 1) = 56 ... 60 to 119 seconds use the singular.
    EXPECT_EQ(_QPreviewLabel::remainingTimeText(60000.0f, 0.5f),
              QStringLiteral("verbleibende Berechnungszeit: 1 Minute 7 Sekunden"));
    // A zero elapsed time or a zero progress gives no estimate at all, so the overlay can skip the
    // line.
    EXPECT_TRUE(_QPreviewLabel::remainingTimeText(0.0f, 0.5f).isEmpty());
    EXPECT_TRUE(_QPreviewLabel::remainingTimeText(1000.0f, 0.0f).isEmpty());
}

namespace
{
class PreviewLabel : public testing::Test
{
protected:
    void SetUp() override
    {
        // The preview and its toolbar are children of the window, so the unique_ptr alone owns and
        // destroys all of them.
        window = std::make_unique<QMainWindow>();
        preview = new HDRImagePreview(window.get(), window->addToolBar(QStringLiteral("image")));
        window->setCentralWidget(preview);
        window->resize(400, 300);
        window->show();
        // Processing events lets the window be shown and laid out before the label pointer is
        // taken and the pixmap is set.
        QApplication::processEvents();
        label = preview->m_pPreviewLabel;
        QImage image(200, 100, QImage::Format_ARGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                image.setPixel(x, y, qRgb(x, y, 7));
        preview->setPixmap(QPixmap::fromImage(image));
    }
    void TearDown() override
    {
        // The pick mode is a global, so a test that sets it would otherwise affect every test that
        // runs after it.
        g_iPreviewPickMode = -1;
        while (QApplication::overrideCursor() != nullptr)
            QApplication::restoreOverrideCursor();
    }

    // Members are destroyed in reverse order, so the host outlives the window and everything in
    // it.
    CRecordingHost host;
    std::unique_ptr<QMainWindow> window;
    HDRImagePreview* preview = nullptr;
    _QPreviewLabel* label = nullptr;
};
} // namespace

TEST_F(PreviewLabel, PointerReportsPixmapPixelsAtAnyZoom)
{
    preview->m_pZoomSlider->setSteppedValue(200);
    preview->resizeLabel(false);
    // Zoom 200 doubles the 200 x 100 pixmap to 400 x 200.
    ASSERT_EQ(label->size(), QSize(400, 200));
    QList<std::pair<QPoint, QRgb>> moves;
    QObject::connect(label, &_QPreviewLabel::moveSignal, [&](QPoint p, QRgb c) { moves.push_back({p, c}); });
    // At double size (399, 61) halves to (199.5, 30.5) and is cut down to (199, 30).
    SendMouse(label, QEvent::MouseMove, QPoint(399, 61), Qt::NoButton);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].first, QPoint(199, 30)); // the right edge reports PW - 1
    EXPECT_EQ(QColor(moves[0].second), QColor(199, 30, 7));
    // Without a pick mode a move reports only the pixel and keeps the loupe hidden.
    EXPECT_FALSE(label->loupe()->isVisible());

    QList<std::pair<int, QPoint>> wheel;
    QObject::connect(label, &_QPreviewLabel::wheelZoom, [&](qint32 d, QPoint p) { wheel.push_back({d, p}); });
    QWheelEvent turn(QPointF(100, 50), label->mapToGlobal(QPointF(100, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(label, &turn);
    ASSERT_EQ(wheel.size(), 1);
    EXPECT_EQ(wheel[0].first, -120);
    // The wheel position is reported in pixmap pixels: (100, 50) on the doubled label is (50, 25).
    EXPECT_EQ(wheel[0].second, QPoint(50, 25));
    EXPECT_EQ(preview->m_pZoomSlider->value(), 181); // the preview zoomed out one step
}

TEST_F(PreviewLabel, WithoutPixmapNothingIsReported)
{
    // Once the image is cleared there is no pixmap to map the pointer into, so no move signal is
    // sent.
    preview->clearImage();
    int moves = 0;
    QObject::connect(label, &_QPreviewLabel::moveSignal, [&] { ++moves; });
    SendMouse(label, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(moves, 0);
}

TEST_F(PreviewLabel, LoupeMagnifiesWhileAColourIsPicked)
{
    // A pick mode of 4 together with the cross cursor is what makes the move show the loupe.
    g_iPreviewPickMode = 4;
    QApplication::setOverrideCursor(Qt::CrossCursor);
    SendMouse(label, QEvent::MouseMove, QPoint(label->width() - 1, 0), Qt::NoButton); // the block is clamped
    const QImage loupe = label->loupe()->pixmap().toImage();
    // 105 px is seven cells of 15 px, so the centre cell spans 45 to 59; kept inside the image,
    // the block's centre sits three pixels in from the right and top edges, at (196, 3).
    ASSERT_EQ(loupe.size(), QSize(105, 105));
    EXPECT_EQ(QColor(loupe.pixel(0, 50)), QColor(Qt::white));   // outer frame
    EXPECT_EQ(QColor(loupe.pixel(45, 50)), QColor(Qt::white));  // centre cell border
    EXPECT_EQ(QColor(loupe.pixel(15, 20)), QColor(46, 46, 46)); // other cell border
    EXPECT_EQ(QColor(loupe.pixel(52, 52)), QColor(196, 3, 7));  // centre: pixel (196, 3)
}

TEST_F(PreviewLabel, NavigatorAppearsWhileDraggingALargeImage)
{
    // Zoom 400 makes the label 800 x 400, larger than the 400 x 300 window, so the image no longer
    // fits.
    preview->m_pZoomSlider->setSteppedValue(400);
    preview->resizeLabel(false);
    _QScrollArea* area = preview->m_pScrollArea;
    area->m_bPressed = true;
    area->m_bLeftPress = false;
    // The drag distance is kept squared: 4 is 2 px of movement and 25 is 5 px.
    area->m_iDragDistance2 = 4;
    label->grab();
    EXPECT_FALSE(label->navigatorShown()); // a right press waits for 5 px of movement
    area->m_iDragDistance2 = 25;
    label->grab();
    EXPECT_TRUE(label->navigatorShown());
    area->m_bPressed = false;
    label->grab();
    EXPECT_FALSE(label->navigatorShown());
    // A left press shows it at once; an image that fits never shows it.
    area->m_bPressed = true;
    area->m_bLeftPress = true;
    area->m_iDragDistance2 = 0;
    label->grab();
    EXPECT_TRUE(label->navigatorShown());
    // At zoom 50 the label is 100 x 50 and fits, so even a held left press shows no navigator.
    preview->m_pZoomSlider->setSteppedValue(50);
    preview->resizeLabel(false);
    label->grab();
    EXPECT_FALSE(label->navigatorShown());
    // The press flag is cleared so that the area does not stay in a pressed state after the test.
    area->m_bPressed = false;
}

TEST_F(PreviewLabel, ScrollAreaPressAndDrag)
{
    preview->m_pZoomSlider->setSteppedValue(400);
    preview->resizeLabel(false);
    _QScrollArea* area = preview->m_pScrollArea;
    QList<int> drags;
    QList<bool> swaps;
    QObject::connect(area, &_QScrollArea::cursorDrag,
                     [&](qint32 dx, qint32, quint32, quint32) { drags << dx; });
    QObject::connect(area, &_QScrollArea::SigSwapImage, [&](bool original) { swaps << original; });
    const int startX = area->horizontalScrollBar()->value();
    SendMouse(area->viewport(), QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(area->m_bPressed);
    EXPECT_TRUE(area->m_bLeftPress);
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 97), area->viewport()->mapToGlobal(QPointF(90, 97)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &move);
    ASSERT_EQ(drags.size(), 1);
    EXPECT_EQ(drags[0], 10);
    // From (100, 100) to (90, 97) the pointer moved 10 left and 3 up: the drag reports dx = 10,
    // the squared distance is 100 + 9 = 109 and the view scrolls 10 to the right.
    EXPECT_EQ(area->m_iDragDistance2, 109);
    EXPECT_EQ(area->horizontalScrollBar()->value(), startX + 10);
    SendMouse(area->viewport(), QEvent::MouseButtonRelease, QPoint(90, 97), Qt::LeftButton);
    EXPECT_FALSE(area->m_bPressed);
    Click(area->viewport(), Qt::RightButton, QPoint(10, 10));
    // A right click swaps to the original image on press and back on release, hence true then
    // false.
    EXPECT_EQ(swaps, (QList<bool>{true, false}));
}
