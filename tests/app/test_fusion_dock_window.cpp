// The fusion dock in the main window: built hidden with its object name, shown by the
// series' dock modes, its preset box re-fusing the series, and the project reset.

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/fusion/MP_FusionKernels.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "model/FusionOperator.h"
#include "project/FileDialogMemory.h"
#include "tools/HDROperatorDockWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using namespace MainWindowTest;

// Two grey images of 48 x 32 with their planes; the first is the master.
CExposureSeries* fusionWindowSeries()
{
    auto* series = new CExposureSeries;
    for (int i = 0; i < 2; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = 48;
        e->m_iHeight = e->m_iPreviewHeight = 32;
        e->AllocateBuffers();
        for (int p = 0; p < 48 * 32 * 3; ++p)
            e->m_pFullBuffer[p] = e->m_pPreviewBuffer[p] = std::uint16_t(12000 + 20000 * i + p % 97);
        std::memset(e->m_pFullGhostMap, 0, 48 * 32 * 2);
        std::memset(e->m_pPreviewGhostMap, 0, 48 * 32 * 2);
        e->m_fAverageLuminance = 0.3f + 0.3f * float(i);
        e->m_bMaster = i == 0;
        series->AppendExposure(e);
    }
    series->m_pMaster = series->GetExposure(0);
    series->AllocateBuffers();
    return series;
}
} // namespace

TEST(FusionDockWindow, PresetBoxFusesTheSeriesAgainAndTheResetStandsAtTheSoftEntropy)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    auto* dock = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("m_pHDROperatorDock"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("HDR Algorithmen"));
    EXPECT_TRUE(dock->isHidden());
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);

    // The dock modes: the fusion dock with a series, the presets in post-processing.
    window.setDockMode(2);
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(window.m_pPresetsDockWidget->isHidden());
    window.setDockMode(3);
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(window.m_pPresetsDockWidget->isHidden());
    window.setDockMode(0);

    // A preset chosen in the box: the series fuses again with that operator.
    CExposureSeries* series = fusionWindowSeries();
    window.setExposureSeries(series);
    CRuntimeSettings::instance()->bRealtimeMode = true; // operator changes fuse at once
    window.setDockMode(2); // the series docks are up
    dock->m_pPresetComboBox->setCurrentIndex(3);
    EXPECT_EQ(series->m_strFusionKernelName, QStringLiteral("MP_calcPixelFastHDRentropy"));
    constexpr SKernelControl unused4 = MP_Controls::FastHDRentropy::unused4;
    EXPECT_FLOAT_EQ(series->m_afFusionParameters[unused4.row][unused4.column], 0.2f);
    // Two images of different brightness: the series image lies between them.
    const std::uint16_t fused = series->m_pPreviewBuffer[0];
    EXPECT_GT(fused, series->GetExposure(0)->m_pPreviewBuffer[0]);
    EXPECT_LT(fused, series->GetExposure(1)->m_pPreviewBuffer[0]);

    // The project reset: preset 3 applied, the depth map back, the operator published.
    dock->m_pPresetComboBox->setCurrentIndex(1);
    dock->m_pDepthMapInvertButton->setChecked(true);
    dock->m_pDepthMapErodeSlider->setRelativeValue(0.7f);
    MP_UI_SetProjectChanged(0);
    ASSERT_TRUE(window.resetProject());
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(dock->m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(dock->parameterSlider(1, 4)->value(), 20);
    EXPECT_FALSE(dock->m_pDepthMapInvertButton->isChecked());
    EXPECT_EQ(dock->m_pDepthMapErodeSlider->value(), 0);
    EXPECT_EQ(PublishedFusionKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));
}

TEST(FusionDockWindow, TheCompressionSliderFusesTheSeriesAgainInItsDirection)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    auto* dock = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    ASSERT_NE(dock, nullptr);
    CExposureSeries* series = fusionWindowSeries();
    window.setExposureSeries(series);
    CRuntimeSettings::instance()->bRealtimeMode = true;
    window.setDockMode(2);
    dock->m_pPresetComboBox->setCurrentIndex(3);
    const std::uint16_t middle = series->m_pPreviewBuffer[0];

    // The images stand at about 0.18 and 0.49: compression ("+") gives the one near
    // mid-grey more of the picture, "-" the darker one.
    dock->m_pSigmoidSlider->innerSlider()->setValue(100);
    EXPECT_FLOAT_EQ(series->m_fFusionCompression, 1.0f);
    const std::uint16_t compressed = series->m_pPreviewBuffer[0];
    dock->m_pSigmoidSlider->innerSlider()->setValue(-100);
    const std::uint16_t contrasted = series->m_pPreviewBuffer[0];
    EXPECT_GT(compressed, middle + 1000);
    EXPECT_LT(contrasted, middle - 1000);
    EXPECT_GT(compressed, series->GetExposure(0)->m_pPreviewBuffer[0]);
    EXPECT_LT(contrasted, series->GetExposure(1)->m_pPreviewBuffer[0]);
    dock->m_pSigmoidSlider->innerSlider()->setValue(0);
    EXPECT_EQ(series->m_pPreviewBuffer[0], middle);
}

TEST(FusionDockWindow, DepthMapButtonSavesTheSeriesDepthMapAsAGreyPicture)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    auto* dock = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    ASSERT_NE(dock, nullptr);
    QPushButton* button = dock->m_pDepthMapSaveButton;
    EXPECT_TRUE(button->isEnabled());
    EXPECT_NE(button->toolTip(), HDRMainWindow::laterToolTip());
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("tooltip Tiefenkarte speichern button")));

    // A depth map of 5 x 3 whose red and blue samples differ from its green ones.
    CExposureSeries* series = fusionWindowSeries();
    series->GetExposure(0)->m_strFileName = QStringLiteral("Bergsee_1.tif");
    series->GetExposure(1)->m_strFileName = QStringLiteral("Bergsee_2.tif");
    window.setExposureSeries(series);
    const int w = 5, h = 3;
    series->m_pDepthMap = static_cast<unsigned short*>(MP_Alloc(std::uint64_t(w) * h * 6));
    ASSERT_NE(series->m_pDepthMap, nullptr);
    series->m_iDepthMapWidth = w;
    series->m_iDepthMapHeight = h;
    for (int i = 0; i < w * h; ++i)
    {
        series->m_pDepthMap[i * 3] = 65535;
        series->m_pDepthMap[i * 3 + 1] = std::uint16_t(1000 + 4000 * i);
        series->m_pDepthMap[i * 3 + 2] = 7;
    }

    QTemporaryDir dir;
    // The dialog starts in the folder used last.
    QDir(dir.path()).mkdir(QStringLiteral("last"));
    saveLastDialogPath(dir.filePath(QStringLiteral("last/x.png")), QStringLiteral("lastDialogPath"), true);
    const QString target = dir.filePath(QStringLiteral("depth.png"));
    {
        AppTest::CFileDialogAnswer answer(target);
        button->click();
        ASSERT_EQ(answer.shown(), 1);
        const AppTest::CFileDialogAnswer::SOffer& offer = answer.offers().constFirst();
        EXPECT_EQ(offer.title, QStringLiteral("Tiefenkarte speichern"));
        EXPECT_EQ(offer.filters, (QStringList{"TIF 8-Bit (*.tif)", "Jpeg 8-Bit (*.jpg)",
                                              "TIFF 16-Bit (*.tiff)", "PNG 16-Bit (*.png)"}));
        EXPECT_EQ(offer.selectedFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        // (the dialog shows the preselected filter's suffix on the name)
        EXPECT_EQ(QFileInfo(offer.proposed).completeBaseName(), QStringLiteral("Bergsee_1_2_depthmap"));
        EXPECT_EQ(QFileInfo(offer.proposed).dir().dirName(), QStringLiteral("last"));
    }
    // Without a results folder in the options the chosen folder is remembered.
    EXPECT_EQ(QDir(lastDialogPath(QStringLiteral("lastDialogPath"))), QDir(dir.path()));

    // A 16-bit grey picture of the green samples, read back by another reader.
    const QImage written(target);
    ASSERT_FALSE(written.isNull());
    ASSERT_EQ(written.size(), QSize(w, h));
    EXPECT_EQ(written.depth(), 64);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const QRgba64 pixel = written.pixelColor(x, y).rgba64();
            const std::uint16_t green = series->m_pDepthMap[(y * w + x) * 3 + 1];
            EXPECT_EQ(pixel.red(), green);
            EXPECT_EQ(pixel.green(), green);
            EXPECT_EQ(pixel.blue(), green);
        }
}
