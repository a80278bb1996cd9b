// The exposure dock in the main window, through its real controls on a loaded series:
// switching an image off, moving its weight and clicking its weight map change the series
// and the preview; the two series tools (analysis and removal of unused images) with their
// questions answered as a person would.

#include "MainWindowTestSupport.h"

#include "../ModalWatchdog.h"
#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "display/PreviewLabel.h"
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
