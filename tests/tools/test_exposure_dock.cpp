// The exposure dock through its own controls: panels by the number of images, the title
// and height, the title check box that keeps the last image in the fusion, the delete
// button's refusal, thumbnail clicks, the weight presets and their project key, and the
// two series tools.
#include "tools/HDRExposureDockWidget.h"

#include "../ModalWatchdog.h"
#include "display/DisplayHooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
class CExposureDockTestHost : public IExposureDockHost
{
public:
    int marksCleared = 0;
    int fusions = 0;
    int analyses = 0;
    int removals = 0;
    QStringList counted;
    void clearExposureLabelMarks() override { ++marksCleared; }
    void recalcFusion(bool) override { ++fusions; }
    void calcExposureSeriesAnalysis() override { ++analyses; }
    void removeUnusedExposures() override { ++removals; }
    void count(const char* counter) override { counted << QString::fromLatin1(counter); }
};

// A series of n small images named "e1.tif" .. with the given master; each image's
// weight and exposure value differ, so the sliders show which image a panel holds.
std::unique_ptr<CExposureSeries> exposureDockSeries(int n, int master)
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = 40;
        e->m_iHeight = e->m_iPreviewHeight = 24;
        e->AllocateBuffers();
        for (int p = 0; p < 40 * 24 * 3; ++p)
            e->m_pFullBuffer[p] = e->m_pPreviewBuffer[p] = std::uint16_t(8000 + 20000 * i + p % 50);
        e->m_strFileName = QStringLiteral("e%1.tif").arg(i + 1);
        e->m_strFilePath = QStringLiteral("/pictures/") + e->m_strFileName;
        e->m_fGlobalWeight = 0.2f + 0.3f * float(i);
        e->m_fExposureValue = 0.5f;
        e->m_bMaster = i == master;
        series->AppendExposure(e);
    }
    series->m_pMaster = series->GetExposure(master);
    return series;
}

// Clicks the check box in a panel's title, as a person does.
void clickPanelCheckBox(HDRExposureGroupBox* panel)
{
    QStyleOptionGroupBox option;
    option.initFrom(panel);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.text = panel->title();
    option.features = QStyleOptionFrame::None;
    const QRect box =
        panel->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, panel);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, box.center());
}

class ExposureDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDisplayRenderers();
        SetExposureDockHost(&host);
    }
    void TearDown() override { SetExposureDockHost(nullptr); }
    CExposureDockTestHost host;
};
} // namespace

TEST_F(ExposureDock, PanelsFollowTheSeriesWithTitleHeightMasterAndValues)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"), nullptr);
    EXPECT_TRUE(dock.m_pWeightPresetGroupBox->isHidden());
    EXPECT_EQ(dock.weightPreset(), 1);
    EXPECT_EQ(dock.m_pWeightPresetComboBox->count(), 5);

    auto series = exposureDockSeries(2, 1);
    const int h = dock.m_pExposureGroupBoxes[0]->height();
    dock.setExposureSeries(series.get(), false);
    EXPECT_FALSE(dock.m_pExposureGroupBoxes[0]->isHidden());
    EXPECT_FALSE(dock.m_pExposureGroupBoxes[1]->isHidden());
    EXPECT_TRUE(dock.m_pExposureGroupBoxes[2]->isHidden());
    EXPECT_EQ(dock.m_iUsedGroupBoxes, 2);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Belichtungsreihe mit 2 Bild(ern)"));
    EXPECT_EQ(dock.content()->height(), 2 * (h + 20));

    HDRExposureGroupBox* first = dock.m_pExposureGroupBoxes[0];
    HDRExposureGroupBox* master = dock.m_pExposureGroupBoxes[1];
    EXPECT_EQ(first->title(), QStringLiteral("e1.tif"));
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(first->m_pMasterLabel->isHidden());
    EXPECT_FALSE(first->m_pDeleteButton->isHidden());
    EXPECT_FALSE(master->m_pMasterLabel->isHidden());
    EXPECT_TRUE(master->m_pDeleteButton->isHidden());
    EXPECT_TRUE(first->m_pSyntheticCheckBox->isHidden());
    EXPECT_FALSE(first->m_pColourLabel->pixmap().isNull());
    // Weight 0.2 shows as 20; 0.5 as the neutral exposure value 0.
    EXPECT_EQ(first->m_pWeightSlider->value(), 20);
    EXPECT_EQ(master->m_pWeightSlider->value(), 50);
    EXPECT_EQ(first->m_pExposureValueSlider->value(), 0);

    // A weight moved on the slider is sent back as its relative value.
    QSignalSpy weights(first, &HDRExposureGroupBox::globalWeightChanged);
    first->m_pWeightSlider->setValue(50);
    first->sliderWeightValueChanged();
    ASSERT_EQ(weights.count(), 1);
    EXPECT_FLOAT_EQ(weights.last().at(1).toFloat(), 0.5f);

    // Without a series every panel empties, the title is plain and nothing keeps an image.
    dock.setExposureSeries(nullptr, false);
    for (HDRExposureGroupBox* panel : dock.m_pExposureGroupBoxes)
    {
        EXPECT_TRUE(panel->isHidden());
        EXPECT_EQ(panel->m_pExposure, nullptr);
    }
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Belichtungsreihe"));
}

TEST_F(ExposureDock, TitleCheckBoxKeepsTheLastActiveImageAndDeleteRefusesOnlyThatImage)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"), nullptr);
    auto series = exposureDockSeries(3, 2);
    dock.setExposureSeries(series.get(), false);
    dock.show();
    HDRExposureGroupBox* first = dock.m_pExposureGroupBoxes[0];
    HDRExposureGroupBox* second = dock.m_pExposureGroupBoxes[1];
    QSignalSpy activations(first, &HDRExposureGroupBox::activateExposure);

    // Switching an image off is sent to the main window, which sets the flag.
    clickPanelCheckBox(first);
    ASSERT_EQ(activations.count(), 1);
    EXPECT_FALSE(activations.last().at(1).toBool());
    EXPECT_FALSE(first->m_pWeightSlider->isEnabled());
    EXPECT_FALSE(first->m_pDeleteButton->isEnabled());

    // With only the first image active its check box cannot be cleared.
    series->GetExposure(0)->m_bActive = true;
    series->GetExposure(1)->m_bActive = false;
    series->GetExposure(2)->m_bActive = false;
    dock.setExposureSeries(series.get(), false);
    activations.clear();
    clickPanelCheckBox(first);
    EXPECT_EQ(activations.count(), 0);
    EXPECT_TRUE(first->isChecked());

    // An inactive image may be deleted while another one is active (its button is
    // disabled while it is off; the dock's slot still must not refuse it).
    EXPECT_FALSE(second->m_pDeleteButton->isEnabled());
    QSignalSpy deletions(second, &HDRExposureGroupBox::deleteExposure);
    second->deleteClicked();
    ASSERT_EQ(deletions.count(), 1);
    EXPECT_EQ(host.marksCleared, 1);

    // The only active image is refused with the message.
    QSignalSpy refused(first, &HDRExposureGroupBox::deleteExposure);
    QString shown;
    test_support::CModalWatchdog watchdog(20);
    test_support::WhenReady(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        [&shown]
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shown = box->windowTitle();
            box->done(0);
        });
    QTest::mouseClick(first->m_pDeleteButton, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("Löschen nicht möglich"));
    EXPECT_EQ(refused.count(), 0);
}

TEST_F(ExposureDock, ThumbnailClicksLeaveOnlyTheClickedThumbnailHighlighted)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"), nullptr);
    auto series = exposureDockSeries(2, 0);
    dock.setExposureSeries(series.get(), false);
    HDRExposureGroupBox* first = dock.m_pExposureGroupBoxes[0];
    HDRExposureGroupBox* second = dock.m_pExposureGroupBoxes[1];
    QSignalSpy colours(second, &HDRExposureGroupBox::displayExposureColour);
    QSignalSpy maps(first, &HDRExposureGroupBox::displayExposureWeightmap);

    QTest::mouseClick(first->m_pWeightMapLabel, Qt::LeftButton);
    EXPECT_EQ(maps.count(), 1);
    EXPECT_TRUE(first->m_pWeightMapLabel->m_bHighlighted);
    EXPECT_TRUE(first->m_bDisplayState);

    QTest::mouseClick(second->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(colours.count(), 1);
    EXPECT_FALSE(first->m_pWeightMapLabel->m_bHighlighted);
    EXPECT_TRUE(second->m_pColourLabel->m_bHighlighted);
    // A second click on it leaves nothing highlighted.
    QTest::mouseClick(second->m_pColourLabel, Qt::LeftButton);
    EXPECT_FALSE(second->m_pColourLabel->m_bHighlighted);
    EXPECT_EQ(host.marksCleared, 3);
}

TEST_F(ExposureDock, PresetsReweightTheSeriesAndTheProjectKeyIsRangeChecked)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"), nullptr);
    auto series = exposureDockSeries(2, 0);
    dock.setExposureSeries(series.get(), false);
    QSignalSpy weights(dock.m_pExposureGroupBoxes[0], &HDRExposureGroupBox::globalWeightChanged);
    // "equal": every image 0.5; the first one's weight is sent through its panel.
    dock.ResetPresetToIndex(0);
    dock.m_pWeightPresetComboBox->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(series->GetExposure(1)->m_fGlobalWeight, 0.5f);
    ASSERT_EQ(weights.count(), 1);
    EXPECT_FLOAT_EQ(weights.last().at(1).toFloat(), 0.5f);
    EXPECT_EQ(dock.m_pExposureGroupBoxes[1]->m_pWeightSlider->value(), 50);

    float sharpness = 0.0f, light = 0.0f;
    dock.GetAnalyseExposureValues(&sharpness, nullptr, &light);
    EXPECT_FLOAT_EQ(sharpness, 0.25f);
    EXPECT_FLOAT_EQ(light, 0.9f);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("p.ini"));
    struct SPresetCase
    {
        const char* stored; // null: no key
        int loaded;
    };
    const SPresetCase cases[] = {{nullptr, 0}, {"3", 3}, {"4", 4}, {"5", 0}, {"-1", 0}, {"zwei", 0}};
    for (const SPresetCase& c : cases)
    {
        QFile::remove(file);
        {
            QSettings settings(file, QSettings::IniFormat);
            if (c.stored != nullptr) settings.setValue(QStringLiteral("ExposureDock/Preset"), c.stored);
        }
        QSettings settings(file, QSettings::IniFormat);
        dock.ResetPresetToIndex(2);
        weights.clear();
        dock.LoadProject(&settings, folder.path());
        EXPECT_EQ(dock.weightPreset(), c.loaded) << (c.stored ? c.stored : "none");
        EXPECT_EQ(weights.count(), 0);
    }
    dock.ResetPresetToIndex(4);
    {
        QSettings settings(file, QSettings::IniFormat);
        dock.SaveProject(&settings, folder.path());
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("ExposureDock/Preset")).toInt(), 4);
}

TEST_F(ExposureDock, SeriesToolsReverseAnalyseAndRemove)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"), nullptr);
    auto series = exposureDockSeries(3, 1);
    CExposure* a = series->GetExposure(0);
    CExposure* c = series->GetExposure(2);
    dock.invertOrder();
    EXPECT_EQ(series->GetExposure(0), c);
    EXPECT_EQ(series->GetExposure(2), a);
    EXPECT_EQ(host.fusions, 1);

    QTest::mouseClick(dock.m_pAnalyseButton, Qt::LeftButton);
    EXPECT_EQ(host.analyses, 1);
    EXPECT_EQ(host.counted, QStringList{QStringLiteral("m_iAnalyseExposureSeries")});
    QTest::mouseClick(dock.m_pRemoveUnusedButton, Qt::LeftButton);
    EXPECT_EQ(host.removals, 1);

    a->m_bActive = false;
    dock.resetAnalyseExposureSeries();
    EXPECT_TRUE(a->m_bActive);
    EXPECT_EQ(host.fusions, 2);
}
