/*
 * Drives HDRImagePreview inside a main window whose tool bar receives the preview's buttons, with
 * a CRecordingHost registered as the preview host. The fixture can size the scroll area exactly.
 * Each test then calls the preview's slots or sets the zoom slider, and reads back the zoom, label
 * size, scroll positions, status labels and the host's counters. The tests cover zoom steps, the
 * wheel, fit to screen, scroll positions, the saved view state, the modified flag, the mode
 * buttons, image swapping, the status line and the frame colour.
 */
#include "DisplayTestSupport.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

using namespace display_test;

namespace
{

class ImagePreview : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        toolBar = window->addToolBar(QStringLiteral("image"));
        // The preview is built with the tool bar, which receives its buttons. As the central
        // widget it is owned by the window.
        preview = new HDRImagePreview(window.get(), toolBar);
        window->setCentralWidget(preview);
    }

    // Shows the window with the scroll area at the given size.
    void showWithArea(int w, int h)
    {
        window->show();
        QApplication::processEvents();
        // The difference between window and scroll area is the frame, tool bar and margins. Adding
        // it to the wanted size makes the area exactly w by h.
        const QSize extra = window->size() - preview->m_pScrollArea->size();
        window->resize(w + extra.width(), h + extra.height());
        // The resize reaches the layout only when events are processed.
        QApplication::processEvents();
        ASSERT_EQ(preview->m_pScrollArea->size(), QSize(w, h));
    }

    int zoom() const { return preview->m_pZoomSlider->value(); }
    void setZoom(int v) { preview->m_pZoomSlider->setSteppedValue(v); }

    static QPixmap solid(int w, int h, QColor c = QColor(10, 20, 30))
    {
        QPixmap p(w, h);
        p.fill(c);
        return p;
    }

    // host is declared before window, so it is destroyed after it. The preview host and style
    // hooks therefore stay registered until the preview is gone.
    CRecordingHost host;
    std::unique_ptr<QMainWindow> window;
    QToolBar* toolBar = nullptr;
    HDRImagePreview* preview = nullptr;
};

} // namespace

TEST_F(ImagePreview, ConstructionSetsTheGlobalsAndTheControls)
{
    // Building the preview must publish the preview and its label through the two globals.
    EXPECT_EQ(g_pImagePreview, preview);
    EXPECT_EQ(g_pPreviewLabel, preview->m_pPreviewLabel);
    EXPECT_EQ(zoom(), 100);
    EXPECT_EQ(preview->m_pZoomSlider->minimum(), 5);
    EXPECT_EQ(preview->m_pZoomSlider->maximum(), 1000);
    EXPECT_TRUE(preview->m_pPreviewModeButton->isCheckable());
    EXPECT_FALSE(preview->m_pFitButton->isChecked());
    EXPECT_EQ(preview->m_pActualSizeButton->size(), QSize(40, 40));
    EXPECT_EQ(preview->m_pFitButton->toolTip(), QStringLiteral("<H4><p>passende Größe</p></H4><p></p>"));
    EXPECT_EQ(preview->m_pScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(preview->m_iImageWidth, -1);
    // The additional buttons start hidden, the filler shown; the toggle swaps them.
    auto actionOf = [&](QWidget* w)
    {
        // A widget in a tool bar is shown or hidden through the QAction the tool bar created for
        // it, so the lambda looks that action up.
        for (QAction* a : toolBar->actions())
            if (toolBar->widgetForAction(a) == w) return a;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(actionOf(preview->m_pMirrorButton), nullptr);
    EXPECT_FALSE(actionOf(preview->m_pMirrorButton)->isVisible());
    EXPECT_TRUE(preview->m_pAdditionalSpacerAction->isVisible());
    preview->m_pAdditionalButton->click();
    EXPECT_TRUE(actionOf(preview->m_pMirrorButton)->isVisible());
    EXPECT_TRUE(actionOf(preview->m_pRotateRightButton)->isVisible());
    EXPECT_FALSE(preview->m_pAdditionalSpacerAction->isVisible());
    preview->m_pMirrorButton->click();
    EXPECT_EQ(host.mirrors, 1);
}

TEST_F(ImagePreview, ShowsThePixmapAtTheZoom)
{
    showWithArea(300, 200);
    // A new pixmap is shown at the current zoom of 100, so the label takes the pixmap's size.
    preview->setPixmap(solid(160, 120));
    EXPECT_EQ(preview->m_pPreviewLabel->pixmap().size(), QSize(160, 120));
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(160, 120));
    EXPECT_EQ(preview->m_iImageWidth, 160);
    setZoom(250);
    // sliderValueUpdated applies the new zoom to the label: 160 x 2.5 = 400 and 120 x 2.5 = 300.
    preview->sliderValueUpdated();
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(400, 300));
    // The label paints the pixmap scaled to its size without smoothing.
    const QImage shot = preview->m_pPreviewLabel->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(400, 300));
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(10, 20, 30));
    // clearImage must also reset the zoom to 100.
    preview->clearImage();
    EXPECT_TRUE(preview->m_pPreviewLabel->pixmap().isNull());
    EXPECT_EQ(zoom(), 100);
}

TEST_F(ImagePreview, ZoomStepsFollowMultiplesOf25)
{
    struct Case
    {
        int from, in, out;
    };
    // Zoom in goes to the next multiple of 25 above the value, up to 1000, and zoom out goes to
    // the next lower one, never below 5. So 110 gives 125 or 100, and both 25 and 20 go down to 5.
    for (const Case& c : {Case{100, 125, 75}, Case{110, 125, 100}, Case{990, 1000, 975},
                          Case{1000, 1000, 975}, Case{25, 50, 5}, Case{20, 25, 5}})
    {
        setZoom(c.from);
        preview->zoomInClicked();
        EXPECT_EQ(zoom(), c.in) << c.from;
        setZoom(c.from);
        preview->zoomOutClicked();
        EXPECT_EQ(zoom(), c.out) << c.from;
    }
    // A manual zoom step must uncheck fit to screen.
    preview->m_pFitButton->setChecked(true);
    preview->zoomInClicked();
    EXPECT_FALSE(preview->m_pFitButton->isChecked());
}

TEST_F(ImagePreview, WheelStepsByTenPercent)
{
    struct Case
    {
        int from, delta, to;
    };
    // One notch of 120 changes the zoom by 10 % of its value, so 110 down gives 99. The minimum of
    // 5 stays on a step down and becomes 6 on a step up. Half a notch does nothing, and four
    // notches at once still give only one step.
    for (const Case& c : {Case{100, 120, 110}, Case{100, -120, 90}, Case{110, -120, 99}, Case{5, -120, 5},
                          Case{5, 120, 6}, Case{100, 60, 100}, Case{100, 480, 110}})
    {
        setZoom(c.from);
        preview->wheelZoom(c.delta, QPoint(0, 0));
        EXPECT_EQ(zoom(), c.to) << c.from << " " << c.delta;
    }
}

TEST_F(ImagePreview, FitUsesTheTighterSideAndLeavesAMargin)
{
    // The fit zoom is the tighter ratio times 99, truncated. For example, 400 / 1600 x 99 = 24.75
    // gives 24, 320 / 1600 x 99 = 19.8 gives 19, and 320 / 160 x 99 = 198. The label is then 200 x
    // 1.98 = 396 by 160 x 1.98 = 316.8, cut to 316.
    showWithArea(400, 320);
    preview->setPixmap(solid(1600, 1200)); // wider relative to the area: 400 / 1600
    preview->fitToScreenClicked();
    EXPECT_EQ(zoom(), 24);
    preview->setPixmap(solid(1200, 1600)); // 320 / 1600
    preview->fitToScreenClicked();
    EXPECT_EQ(zoom(), 19);
    preview->setPixmap(solid(200, 160)); // equal aspect: the height ratio 320 / 160
    preview->fitToScreenClicked();
    EXPECT_EQ(zoom(), 198);
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(396, 316));
}

TEST_F(ImagePreview, FitOfAnEmptyPixmapChangesNothing)
{
    // An empty picture used to divide by zero.
    showWithArea(400, 320);
    // With the empty pixmap neither fit call may change the zoom, but the fit button must end up
    // checked.
    preview->setPixmap(QPixmap());
    setZoom(130);
    preview->fitToScreenClicked();
    EXPECT_EQ(zoom(), 130);
    preview->fitToScreen();
    EXPECT_EQ(zoom(), 130);
    EXPECT_TRUE(preview->m_pFitButton->isChecked());
}

TEST_F(ImagePreview, DoubleClickAlternatesFitAndActualSize)
{
    showWithArea(400, 320);
    preview->setPixmap(solid(1600, 1200));
    // The first double click fits, giving 24 as in the fit test, and the second returns to 100.
    preview->doubleClick();
    EXPECT_TRUE(preview->m_pFitButton->isChecked());
    EXPECT_EQ(zoom(), 24);
    preview->doubleClick();
    EXPECT_FALSE(preview->m_pFitButton->isChecked());
    EXPECT_EQ(zoom(), 100);
    // A checked fit button follows resizes of the area.
    preview->doubleClick();
    // In the wider area of 500 by 320, the ratio 500 / 1600 = 0.3125 exceeds 320 / 1200 = 0.267,
    // so the height ratio decides.
    window->resize(window->size() + QSize(100, 0));
    QApplication::processEvents();
    EXPECT_EQ(zoom(), 26); // 320 / 1200 x 99: now the height is the tighter side
}

TEST_F(ImagePreview, SameSizedResultKeepsTheScrollPosition)
{
    showWithArea(400, 320);
    preview->setPixmap(solid(1600, 1200));
    QScrollBar* h = preview->m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = preview->m_pScrollArea->verticalScrollBar();
    EXPECT_EQ(h->value(), h->maximum() / 2); // a new size is centred
    h->setValue(17);
    v->setValue(5);
    preview->setPixmap(solid(1600, 1200, Qt::red));
    EXPECT_EQ(h->value(), 17);
    EXPECT_EQ(v->value(), 5);
    // A change of width to 2000 must centre the horizontal bar again.
    preview->setPixmap(solid(2000, 1200));
    EXPECT_EQ(h->value(), h->maximum() / 2);
    // Dragging moves the scroll bars from where the press found them.
    preview->cursorDrag(30, 4, 10, 20);
    EXPECT_EQ(h->value(), 40);
    EXPECT_EQ(v->value(), 24);
}

TEST_F(ImagePreview, ViewStateRoundTrips)
{
    showWithArea(400, 320);
    preview->setPixmap(solid(1600, 1200));
    setZoom(200);
    preview->resizeLabel(true);
    preview->m_pScrollArea->horizontalScrollBar()->setValue(123);
    // The state is restored after the zoom was changed to 50 and the label resized. The zoom only
    // has to come back to within 1 of 200.
    preview->saveViewState();
    setZoom(50);
    preview->resizeLabel(false);
    preview->restoreViewState();
    EXPECT_NEAR(zoom(), 200, 1);
    EXPECT_EQ(preview->m_pScrollArea->horizontalScrollBar()->value(), 123);
}

TEST_F(ImagePreview, ModifiedMarkingCountsAndDrivesTheRefreshButton)
{
    // After four calls the host must have counted 4 changes, 2 highlight resets and 4 title
    // updates, while refresh stays enabled throughout.
    for (int i = 1; i <= 4; ++i)
    {
        preview->setModified(true);
        EXPECT_EQ(host.changeCount, i);
        EXPECT_EQ(host.highlightResets, std::max(0, i - 2)); // the third call is the first reset
        EXPECT_TRUE(preview->isRefreshEnabled());
    }
    EXPECT_EQ(host.titleUpdates, 4);
    // With the keep flag set, the first setModified(false) leaves refresh enabled and the second
    // disables it.
    preview->setKeepRefreshButton(true);
    preview->setModified(false);
    EXPECT_TRUE(preview->isRefreshEnabled());
    preview->setModified(false);
    EXPECT_FALSE(preview->isRefreshEnabled());
}

TEST_F(ImagePreview, ModeButtons)
{
    preview->m_pRealtimeModeButton->setChecked(false);
    preview->m_pPreviewModeButton->setChecked(false);
    preview->m_pPreviewModeButton->setChecked(true);
    EXPECT_TRUE(preview->m_pRealtimeModeButton->isChecked()); // preview mode implies realtime
    preview->m_pRefreshButton->setEnabled(true);
    // After realTimeModeClicked, realtime mode must be off and refresh disabled, although refresh
    // was just enabled.
    preview->realTimeModeClicked();
    EXPECT_FALSE(preview->m_pRealtimeModeButton->isChecked());
    EXPECT_FALSE(preview->isRefreshEnabled());
    // hidePreviewModeButton(false) hides the preview mode action. resetModeButtons must show it
    // again and check realtime.
    preview->hidePreviewModeButton(false);
    EXPECT_FALSE(preview->m_pPreviewModeAction->isVisible());
    preview->resetModeButtons();
    EXPECT_TRUE(preview->m_pPreviewModeAction->isVisible());
    EXPECT_TRUE(preview->m_pRealtimeModeButton->isChecked()); // the runtime default
}

TEST_F(ImagePreview, SwapShowsTheOriginalWhileTheRightButtonIsHeld)
{
    // The host returns these pixmaps from swapToOriginalImage and swapToResultImage, and the flag
    // of the scroll area's swap signal selects one.
    host.original = solid(30, 20, Qt::blue);
    host.result = solid(30, 20, Qt::green);
    preview->setPixmap(host.result);
    emit preview->m_pScrollArea->SigSwapImage(true);
    EXPECT_EQ(QColor(preview->m_pPreviewLabel->pixmap().toImage().pixel(0, 0)), QColor(Qt::blue));
    emit preview->m_pScrollArea->SigSwapImage(false);
    EXPECT_EQ(QColor(preview->m_pPreviewLabel->pixmap().toImage().pixel(0, 0)), QColor(Qt::green));
}

TEST_F(ImagePreview, StatusLineShowsFullImageCoordinatesAndColour)
{
    preview->updateStatusBar(QPoint(1, 1), qRgb(1, 2, 3));
    EXPECT_TRUE(preview->m_pFileInfoLabel->text().isEmpty()); // no series, no status

    // With a series of one exposure present, the status line uses the exposure's path and model
    // and the series' sizes.
    CExposureSeries series;
    auto* exposure = new CExposure;
    exposure->m_strFilePath = QStringLiteral("/photos/lake.jpg");
    exposure->m_strModel = QStringLiteral("Model 7");
    series.m_vecExposures.push_back(exposure);
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    series.m_iPreviewWidth = 1000;
    series.m_iPreviewHeight = 750;
    // Preview pixels map to full size at their centre, by the factor 4000 / 1000 = 4, so (0 + 0.5)
    // x 4 = 2. The size 12.00 is 4000 x 3000 / 1,000,000.
    preview->updateStatusBar(QPoint(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(preview->m_pFileInfoLabel->text(),
              QStringLiteral("/photos/lake.jpg - 4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
    EXPECT_EQ(preview->m_pCameraLabel->text(), QStringLiteral(" - Model 7"));
    EXPECT_EQ(preview->m_pPositionCaptionLabel->text(), QStringLiteral("Position"));
    EXPECT_EQ(preview->m_pPositionLabel->text(), QStringLiteral("(2,2) -"));
    EXPECT_EQ(preview->m_pRedLabel->text(), QStringLiteral("200"));
    EXPECT_EQ(preview->m_pBlueLabel->text(), QStringLiteral("50"));
    EXPECT_EQ(preview->m_pColorSwatch->styleSheet(),
              QStringLiteral(
                  "QLabel { background: rgb(200, 100, 50); border: 1px solid; border-color: #6f6f7f; }"));
    // The radar position is the pixel centre in preview units, 0.5 / 1000.
    EXPECT_FLOAT_EQ(host.radarX, 0.5f / 1000.0f);
    // The far corner maps as (499 + 0.5) x 4 = 1998 and (374 + 0.5) x 4 = 1498.
    preview->updateStatusBar(QPoint(499, 374), qRgb(0, 0, 0));
    EXPECT_EQ(preview->m_pPositionLabel->text(), QStringLiteral("(1998,1498) -"));

    // A wheel turn moves the radar to the pointer in preview pixels.
    preview->wheelZoom(120, QPoint(99, 49));
    // The wheel point also goes through the pixel centre, giving 99.5 / 1000 and 49.5 / 750.
    EXPECT_FLOAT_EQ(host.radarX, 99.5f / 1000.0f);
    EXPECT_FLOAT_EQ(host.radarY, 49.5f / 750.0f);

    // clearStatusBar must empty the position text and the swatch style.
    preview->clearStatusBar();
    EXPECT_TRUE(preview->m_pPositionLabel->text().isEmpty());
    EXPECT_TRUE(preview->m_pColorSwatch->styleSheet().isEmpty());
}

TEST_F(ImagePreview, FrameColourFollowsTheBorderColour)
{
    // s_BorderColor is a static of IExposure shared by all tests, and the last line sets it back
    // to 46, 46, 46.
    IExposure::s_BorderColor = {10, 20, 30};
    preview->setPixmap(solid(10, 10));
    preview->updateFrameColor(true);
    EXPECT_TRUE(
        preview->m_pScrollArea->styleSheet().contains(QStringLiteral("background-color: rgb(10, 20, 30)")));
    EXPECT_TRUE(preview->m_bAmbientFrame);
    // Without the ambient frame, the style sheet carries the colours CStyleHooks fills in: 5f5f5f
    // for the border and 2e2e2e for the background.
    preview->updateFrameColor(false);
    EXPECT_EQ(preview->m_pScrollArea->styleSheet(),
              QStringLiteral("QScrollArea { border: 2px inset #5f5f5f; background-color: #2e2e2e; }"));
    IExposure::s_BorderColor = {46, 46, 46};
}
