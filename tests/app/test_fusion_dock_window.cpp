// The fusion dock in the main window: built hidden with its object name, shown by the
// series' dock modes, its preset box re-fusing the series, and the project reset.

#include "MainWindowTestSupport.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "model/FusionOperator.h"
#include "tools/HDROperatorDockWidget.h"

#include <QPushButton>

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
    EXPECT_FLOAT_EQ(series->m_afFusionParameters[4][0], 0.2f);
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
