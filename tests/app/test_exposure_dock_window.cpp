// The exposure dock in the main window, through its real controls on a loaded series:
// switching an image off, moving its weight and clicking its weight map change the series
// and the preview; the preview's heat-map button shows where the fusion takes its pixels
// from (with NIVOREL_SCREENSHOT_DIR set, the window is saved there as
// "heatmap_window.png"); the exposure editing commands; the two series tools (analysis and
// removal of unused images) with their questions answered as a person would.

#include "MainWindowTestSupport.h"

#include "../ModalWatchdog.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/MP_Settings.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRSlider.h"
#include "tools/HDRExposureDockWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
using namespace MainWindowTest;

constexpr int kDockW = 64, kDockH = 48;

// A textured picture of the given mean level (stripes of +-amplitude around it).
void fillDockPicture(std::uint16_t* plane, int level, int amplitude, bool blur)
{
    for (int y = 0; y < kDockH; ++y)
        for (int x = 0; x < kDockW; ++x)
        {
            int v = level + (((x / 2 + y / 2) % 2) ? amplitude : -amplitude);
            if (blur) v = level + (x % 4 < 2 ? amplitude : -amplitude) / 2;
            for (int c = 0; c < 3; ++c)
                plane[(std::size_t(y) * kDockW + x) * 3 + c] = std::uint16_t(v);
        }
}

// Three images of one size (preview as large as the full picture); the middle one is
// the master. Levels and textures per image.
CExposureSeries* dockWindowSeries(const int (&levels)[3], const int (&amplitudes)[3],
                                  const bool (&blurred)[3])
{
    auto* series = new CExposureSeries;
    for (int i = 0; i < 3; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = kDockW;
        e->m_iHeight = e->m_iPreviewHeight = kDockH;
        e->AllocateBuffers();
        fillDockPicture(e->m_pFullBuffer, levels[i], amplitudes[i], blurred[i]);
        std::memcpy(e->m_pPreviewBuffer, e->m_pFullBuffer, std::size_t(kDockW) * kDockH * 6);
        std::memset(e->m_pFullGhostMap, 0, std::size_t(kDockW) * kDockH * 2);
        std::memset(e->m_pPreviewGhostMap, 0, std::size_t(kDockW) * kDockH * 2);
        e->m_fAverageLuminance = float(levels[i]) / 65535.0f;
        e->m_strFileName = QStringLiteral("bild%1.tif").arg(i + 1);
        e->m_strFilePath = QStringLiteral("/fotos/") + e->m_strFileName;
        e->m_bMaster = i == 1;
        series->AppendExposure(e);
    }
    series->m_pMaster = series->GetExposure(1);
    series->AllocateBuffers();
    return series;
}

void clickDockPanelCheckBox(HDRExposureGroupBox* panel)
{
    QStyleOptionGroupBox option;
    option.initFrom(panel);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.text = panel->title();
    const QRect box =
        panel->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, panel);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, box.center());
}

// Clicks the button with this text in the next question box that offers it.
void answerDockQuestion(const QString& text)
{
    const auto find = [text]() -> QAbstractButton*
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text) return b;
        return nullptr;
    };
    test_support::WhenReady([find] { return find() != nullptr; }, [find] { find()->click(); });
}

QImage dockPreviewImage(HDRMainWindow& window)
{
    return window.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
}

struct SDockWindow
{
    CPrivateHome home;
    HDRMainWindow* window = nullptr;
    CExposureSeries* series = nullptr;
    HDRExposureDockWidget* dock = nullptr;
    SDockWindow(const int (&levels)[3], const int (&amplitudes)[3], const bool (&blurred)[3])
    {
        cleanStart();
        window = new HDRMainWindow(0, QString(), QString());
        // The window starts as a fresh start does, with preview mode off; these series
        // carry their planes at preview size.
        CRuntimeSettings::instance()->bPreviewMode = true;
        series = dockWindowSeries(levels, amplitudes, blurred);
        window->setExposureSeries(series);
        window->recalcFusion(false);
        window->activateExposureSeries(true, false, false);
        dock = window->exposureDock();
    }
    ~SDockWindow()
    {
        window->setExposureSeries(nullptr);
        delete series;
        delete window;
    }
};
} // namespace

TEST(ExposureDockWindow, PanelControlsChangeTheSeriesAndThePreview)
{
    SDockWindow w({12000, 24000, 40000}, {3000, 3000, 3000}, {false, false, false});
    ASSERT_NE(w.dock, nullptr);
    EXPECT_EQ(w.dock->objectName(), QStringLiteral("m_pExposureSeriesDock"));
    EXPECT_FALSE(w.dock->isHidden());
    EXPECT_EQ(w.dock->windowTitle(), QStringLiteral("Belichtungsreihe mit 3 Bild(ern)"));
    EXPECT_EQ(w.window->exposureWeightingIndex(), 1);
    for (HDRExposureGroupBox* panel : w.dock->m_pExposureGroupBoxes)
        EXPECT_FALSE(panel->isHidden());
    HDRExposureGroupBox* first = w.dock->m_pExposureGroupBoxes[0];
    HDRExposureGroupBox* third = w.dock->m_pExposureGroupBoxes[2];
    w.window->show();

    // The third (brightest) image out of the fusion: the fused image and the preview darken.
    const std::uint16_t fusedBefore = w.series->m_pPreviewBuffer[0];
    const QImage previewBefore = dockPreviewImage(*w.window);
    clickDockPanelCheckBox(third);
    EXPECT_FALSE(w.series->GetExposure(2)->m_bActive);
    EXPECT_LT(w.series->m_pPreviewBuffer[0], fusedBefore);
    EXPECT_NE(dockPreviewImage(*w.window), previewBefore);
    EXPECT_FALSE(third->m_pWeightSlider->isEnabled());

    // The first (darkest) image's weight slider: the preset goes to custom and the fused
    // image moves toward that image, in the preview too.
    const std::uint16_t fusedEqual = w.series->m_pPreviewBuffer[0];
    const QImage previewEqual = dockPreviewImage(*w.window);
    first->m_pWeightSlider->innerSlider()->setValue(100);
    EXPECT_FLOAT_EQ(w.series->GetExposure(0)->m_fGlobalWeight, 1.0f);
    EXPECT_EQ(w.window->exposureWeightingIndex(), 0);
    EXPECT_LT(w.series->m_pPreviewBuffer[0], fusedEqual);
    EXPECT_NE(dockPreviewImage(*w.window), previewEqual);
    // Down to nothing: the image all but leaves the fusion, the result moves the other way.
    const std::uint16_t fusedStrong = w.series->m_pPreviewBuffer[0];
    first->m_pWeightSlider->innerSlider()->setValue(0);
    EXPECT_FLOAT_EQ(w.series->GetExposure(0)->m_fGlobalWeight, 0.0f);
    EXPECT_GT(w.series->m_pPreviewBuffer[0], fusedEqual);
    EXPECT_GT(w.series->m_pPreviewBuffer[0], fusedStrong);
    first->m_pWeightSlider->innerSlider()->setValue(100);

    // Its weight thumbnail: the preview shows the weight map; a second click the result.
    const QImage fused = dockPreviewImage(*w.window);
    QTest::mouseClick(first->m_pWeightMapLabel, Qt::LeftButton);
    EXPECT_EQ(w.window->m_pDisplayedExposure, w.series->GetExposure(0));
    EXPECT_FALSE(w.window->m_bDisplayedExposureColour);
    EXPECT_TRUE(first->m_pWeightMapLabel->m_bHighlighted);
    EXPECT_EQ(dockPreviewImage(*w.window), w.series->GetExposure(0)->GetMapPixmap(-1, -1).toImage());
    QTest::mouseClick(first->m_pWeightMapLabel, Qt::LeftButton);
    EXPECT_EQ(w.window->m_pDisplayedExposure, nullptr);
    EXPECT_FALSE(first->m_pWeightMapLabel->m_bHighlighted);
    EXPECT_EQ(dockPreviewImage(*w.window), fused);

    // The project reset brings the equal-weight preset back and empties the panels.
    MP_UI_SetProjectChanged(0);
    w.window->setExposureSeries(nullptr);
    w.series = nullptr;
    ASSERT_TRUE(w.window->resetProject());
    EXPECT_EQ(w.window->exposureWeightingIndex(), 1);
    for (HDRExposureGroupBox* panel : w.dock->m_pExposureGroupBoxes)
        EXPECT_EQ(panel->m_pExposure, nullptr);
}

TEST(ExposureDockWindow, AnalysisFlagsTheDarkAndTheBlurredImageAndSwitchesThemOff)
{
    // Image 1 at a mean of 0.005, image 3 a blurred copy of image 2 (the master).
    SDockWindow w({328, 7000, 7000}, {0, 3000, 3000}, {false, false, true});
    test_support::CModalWatchdog watchdog(60);
    CRuntimeSettings::instance()->bPreviewMode = true;

    // Closing the report changes nothing.
    answerDockQuestion(QStringLiteral("Belichtungsreihenanalyse: Schließen"));
    testing::internal::CaptureStdout();
    QTest::mouseClick(w.dock->m_pAnalyseButton, Qt::LeftButton);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("001: bild1.tif - sehr dunkel"), std::string::npos) << log;
    EXPECT_NE(log.find("003: bild3.tif - unscharf"), std::string::npos) << log;
    EXPECT_EQ(log.find("002: bild2.tif -"), std::string::npos) << log;
    EXPECT_TRUE(CRuntimeSettings::instance()->bPreviewMode);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.series->GetExposure(i)->m_bActive);

    // "Alle entfernen": both flagged images go out, the master stays.
    answerDockQuestion(QStringLiteral("Belichtungsreihenanalyse: Alle entfernen"));
    QTest::mouseClick(w.dock->m_pAnalyseButton, Qt::LeftButton);
    EXPECT_FALSE(w.series->GetExposure(0)->m_bActive);
    EXPECT_TRUE(w.series->GetExposure(1)->m_bActive);
    EXPECT_FALSE(w.series->GetExposure(2)->m_bActive);
    EXPECT_TRUE(CRuntimeSettings::instance()->bPreviewMode);
    EXPECT_FALSE(w.dock->m_pExposureGroupBoxes[0]->isChecked());
    EXPECT_FALSE(watchdog.Fired());
}

TEST(ExposureDockWindow, RemovingUnusedImagesTakesOnlyTheOneWithoutWeight)
{
    SDockWindow w({12000, 24000, 40000}, {3000, 3000, 3000}, {false, false, false});
    test_support::CModalWatchdog watchdog(60);
    // The weight maps as the fusion left them, but the first image's is empty.
    for (int i = 0; i < 3; ++i)
    {
        CExposure* e = w.series->GetExposure(i);
        std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + kDockW * kDockH,
                  std::uint16_t(i == 0 ? 0 : 30000));
    }
    CExposure* second = w.series->GetExposure(1);
    CExposure* third = w.series->GetExposure(2);
    answerDockQuestion(QStringLiteral("Gewichtsbasiert"));
    answerDockQuestion(QStringLiteral("Entfernen"));
    answerDockQuestion(QStringLiteral("Nicht neu laden"));
    testing::internal::CaptureStdout();
    QTest::mouseClick(w.dock->m_pRemoveUnusedButton, Qt::LeftButton);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("(*) bild1.tif"), std::string::npos) << log;
    EXPECT_EQ(log.find("(*) bild2.tif"), std::string::npos) << log;
    EXPECT_EQ(log.find("(*) bild3.tif"), std::string::npos) << log;
    ASSERT_EQ(w.series->GetExposureCount(), 2);
    EXPECT_EQ(w.series->GetExposure(0), second);
    EXPECT_EQ(w.series->GetExposure(1), third);
    EXPECT_EQ(w.dock->windowTitle(), QStringLiteral("Belichtungsreihe mit 2 Bild(ern)"));
    EXPECT_TRUE(w.dock->m_pExposureGroupBoxes[2]->isHidden());
    EXPECT_FALSE(watchdog.Fired());
}

namespace
{
// Mean of blue minus red over the picture: how much of it the darker images give.
double dockHeatmapCoolness(const QImage& image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            sum += qBlue(p) - qRed(p);
        }
    return sum / std::max(1, image.width() * image.height());
}

// The fused series image as the preview shows it.
QImage dockFusedImage(HDRMainWindow& window)
{
    int w = 0, h = 0;
    const std::uint16_t* data = window.getSeriesImage(&w, &h);
    QPixmap pixmap;
    HDRMainWindow::rgb48ToPixmap(pixmap, data, w, h);
    return pixmap.toImage();
}
} // namespace

TEST(ExposureDockWindow, HeatmapButtonShowsWhereTheFusionTakesItsPixelsFromAndTheWeightSliderLeavesIt)
{
    SDockWindow w({12000, 24000, 40000}, {3000, 3000, 3000}, {false, false, false});
    ASSERT_NE(w.dock, nullptr);
    // Brightness ramps from left to right, so that each image is well exposed elsewhere.
    for (int i = 0; i < 3; ++i)
    {
        CExposure* e = w.series->GetExposure(i);
        for (int y = 0; y < kDockH; ++y)
            for (int x = 0; x < kDockW; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    // Texture survives in the mid-tones only, as in a real exposure.
                    const int level = std::min(65535, (1500 + 9000 * i) * (1 + 6 * x / kDockW));
                    const int texture = 3000 - std::abs(level - 32768) * 3000 / 32768;
                    const int v = level + ((x + y) % 2 ? texture : -texture);
                    e->m_pFullBuffer[(std::size_t(y) * kDockW + x) * 3 + c] =
                        std::uint16_t(std::clamp(v, 0, 65535));
                }
        std::memcpy(e->m_pPreviewBuffer, e->m_pFullBuffer, std::size_t(kDockW) * kDockH * 6);
    }
    w.window->recalcFusion(true);
    HDRImagePreview* preview = w.window->m_pImagePreview;
    QPushButton* heatmap = preview->m_pHeatmapButton;
    ASSERT_NE(heatmap, nullptr);
    w.window->resize(1100, 760);
    w.window->show();
    EXPECT_TRUE(heatmap->isVisible());
    EXPECT_TRUE(heatmap->isCheckable());
    EXPECT_FALSE(heatmap->isChecked());
    const QImage fused = dockPreviewImage(*w.window);
    EXPECT_EQ(fused, dockFusedImage(*w.window));

    // Pressed: the preview shows the heat map of the fusion just made.
    QTest::mouseClick(heatmap, Qt::LeftButton);
    EXPECT_TRUE(heatmap->isChecked());
    const QImage equal = dockPreviewImage(*w.window);
    EXPECT_EQ(equal, w.series->GetHeatmapImage());
    EXPECT_NE(equal, fused);

    // The darkest image's weight slider: the series takes the new weight, the preview
    // returns to the fused picture and the button is released.
    HDRExposureGroupBox* first = w.dock->m_pExposureGroupBoxes[0];
    first->m_pWeightSlider->innerSlider()->setValue(100);
    EXPECT_FLOAT_EQ(w.series->GetExposure(0)->m_fGlobalWeight, 1.0f);
    EXPECT_FALSE(heatmap->isChecked());
    EXPECT_EQ(dockPreviewImage(*w.window), dockFusedImage(*w.window));

    // Pressed again: the heat map moves toward the darkest image's colour.
    QTest::mouseClick(heatmap, Qt::LeftButton);
    const QImage darkStrong = dockPreviewImage(*w.window);
    EXPECT_EQ(darkStrong, w.series->GetHeatmapImage());
    EXPECT_GT(dockHeatmapCoolness(darkStrong), dockHeatmapCoolness(equal) + 1.0);
    first->m_pWeightSlider->innerSlider()->setValue(0);
    QTest::mouseClick(heatmap, Qt::LeftButton);
    EXPECT_LT(dockHeatmapCoolness(dockPreviewImage(*w.window)), dockHeatmapCoolness(equal) - 1.0);

    // A single image shown from the dock gives way to the heat map; released, the picture.
    QTest::mouseClick(first->m_pColourLabel, Qt::LeftButton);
    EXPECT_FALSE(heatmap->isChecked());
    EXPECT_EQ(w.window->m_pDisplayedExposure, w.series->GetExposure(0));
    QTest::mouseClick(heatmap, Qt::LeftButton);
    EXPECT_EQ(w.window->m_pDisplayedExposure, nullptr);
    EXPECT_EQ(dockPreviewImage(*w.window), w.series->GetHeatmapImage());
    QTest::mouseClick(heatmap, Qt::LeftButton);
    EXPECT_FALSE(heatmap->isChecked());
    EXPECT_EQ(dockPreviewImage(*w.window), dockFusedImage(*w.window));

    // The picture: the darkest image weighs most, the heat map fitted into the view.
    const QString shots = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
    {
        first->m_pWeightSlider->innerSlider()->setValue(100);
        w.dock->m_pExposureGroupBoxes[2]->m_pWeightSlider->innerSlider()->setValue(20);
        QTest::mouseClick(heatmap, Qt::LeftButton);
        preview->fitToScreen();
        EXPECT_EQ(dockPreviewImage(*w.window), w.series->GetHeatmapImage());
        EXPECT_TRUE(w.window->grab().save(shots + "/heatmap_window.png"));
    }
}

TEST(ExposureDockWindow, EditingCommandsSwitchToExposureEditingWithTheFusedImage)
{
    SDockWindow w({12000, 24000, 40000}, {3000, 3000, 3000}, {false, false, false});
    w.window->show();
    ASSERT_EQ(MP_UI_GetExposureEditMode(), 0);
    HDRExposureGroupBox* first = w.dock->m_pExposureGroupBoxes[0];

    // The weight maps: from a single image's map back to the fused image, docks unchanged.
    QTest::mouseClick(first->m_pWeightMapLabel, Qt::LeftButton);
    ASSERT_EQ(w.window->m_pDisplayedExposure, w.series->GetExposure(0));
    ASSERT_TRUE(QMetaObject::invokeMethod(w.window, "editWeightMaps", Q_ARG(bool, true)));
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 1);
    EXPECT_EQ(w.window->m_pDisplayedExposure, nullptr);
    EXPECT_EQ(dockPreviewImage(*w.window), dockFusedImage(*w.window));
    EXPECT_FALSE(w.dock->isHidden());
    MP_UI_SetExposureEditMode(0);

    // The exposure latitude from the post-processing layout: back to the exposure docks,
    // no post-processing object, the fused image.
    w.window->activateExposureSeries(false, true, false);
    ASSERT_TRUE(w.window->postProcessingAct->isChecked());
    ASSERT_TRUE(QMetaObject::invokeMethod(w.window, "editExposureLatitude"));
    EXPECT_EQ(MP_UI_GetExposureEditMode(), 1);
    EXPECT_FALSE(w.window->postProcessingAct->isChecked());
    EXPECT_EQ(w.window->currentPostProcessing(), nullptr);
    EXPECT_FALSE(w.dock->isHidden());
    EXPECT_TRUE(w.window->m_pPostProcessingDockWidget->isHidden());
    EXPECT_EQ(dockPreviewImage(*w.window), dockFusedImage(*w.window));
    MP_UI_SetExposureEditMode(0);
}
