// The return to the empty program: what the last image changed in the preview's modes,
// the post-processing dock's loupe, filters and editing mode is back at its start state
// for the next image, and the small modal windows close.
#include "MainWindowTestSupport.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRPresetChoosers.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorListWidgets.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using namespace MainWindowTest;

namespace
{
int shownOperatorRows(const HDRPostProcessingDockWidget& dock)
{
    int shown = 0;
    for (int i = 0; i < dock.postProcessList()->count(); ++i)
        if (!dock.postProcessList()->item(i)->isHidden()) ++shown;
    return shown;
}

// Runs the reset with the timing lines on and returns what it printed.
std::string resetWithTimingLines(HDRMainWindow& window, bool& reset)
{
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(1);
    testing::internal::CaptureStdout();
    reset = window.resetProject();
    const std::string printed = testing::internal::GetCapturedStdout();
    MP_UI_SetTimingOutput(timing);
    return printed;
}
} // namespace

TEST(ProjectReset, ModesLoupeFiltersAndEditingModeStartAgainForTheNextImage)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDRImagePreview* preview = window.m_pImagePreview;
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(dock, nullptr);
    const int allRows = shownOperatorRows(*dock);
    ASSERT_GT(allRows, 0);

    auto* series = new CExposureSeries; // the reset deletes it
    addTestImage(*series, 64, 48);
    window.setExposureSeries(series);

    // What the user changed while working on the image: preview mode on (the start state
    // outside batch mode is off), real-time calculation off, the preview-mode switch
    // hidden for an unreduced picture, the expert mode, no filter type, a loupe moved to
    // another point and view and showing a picture.
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    ASSERT_EQ(MP_UI_GetBatchMode(), 0);
    if (!preview->m_pPreviewModeButton->isChecked()) preview->m_pPreviewModeButton->click();
    preview->m_pRealtimeModeButton->click();
    ASSERT_TRUE(settings->bPreviewMode);
    ASSERT_FALSE(settings->bRealtimeMode);
    preview->hidePreviewModeButton(false);
    ASSERT_FALSE(preview->m_pPreviewModeAction->isVisible());
    dock->expertButton()->click();
    ASSERT_TRUE(dock->expertButton()->isChecked());
    dock->filterNoneButton()->click();
    ASSERT_EQ(shownOperatorRows(*dock), 0);
    dock->updateRadarLabel(0.2f, 0.3f);
    dock->RadarLabelClicked();
    ASSERT_EQ(dock->radarMode(), 1);
    QImage red(dock->radarLabel()->size(), QImage::Format_RGB32);
    red.fill(Qt::red);
    dock->radarLabel()->setPixmap(QPixmap::fromImage(red));

    MP_UI_SetProjectChanged(0);
    bool reset = false;
    const std::string printed = resetWithTimingLines(window, reset);
    ASSERT_TRUE(reset);
    EXPECT_EQ(g_pExposureSeries, nullptr);

    // The modes of a fresh start, and the preview's switches showing them.
    EXPECT_FALSE(settings->bPreviewMode);
    EXPECT_TRUE(settings->bRealtimeMode);
    EXPECT_FALSE(preview->m_pPreviewModeButton->isChecked());
    EXPECT_TRUE(preview->m_pPreviewModeAction->isVisible());
    EXPECT_TRUE(preview->m_pRealtimeModeButton->isChecked());
    EXPECT_FALSE(preview->m_pRefreshButton->isEnabled());

    // The dock: finishing mode, every filter type, the loupe centred, first view, empty.
    EXPECT_TRUE(dock->finishButton()->isChecked());
    EXPECT_FALSE(dock->expertButton()->isChecked());
    EXPECT_TRUE(dock->postProcessSection()->isHidden());
    EXPECT_EQ(shownOperatorRows(*dock), allRows);
    EXPECT_FLOAT_EQ(dock->radarX(), 0.5f);
    EXPECT_FLOAT_EQ(dock->radarY(), 0.5f);
    EXPECT_EQ(dock->radarMode(), 0);
    EXPECT_FALSE(dock->radarLocked());
    const QImage shown = dock->radarLabel()->pixmap().toImage();
    EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32), red);
    dock->clearRadarLabel();
    EXPECT_EQ(dock->radarLabel()->pixmap().toImage(), shown);

    // The steps' timing lines, in their order.
    size_t at = 0;
    for (const char* step : {" - SAFE_DELETE(m_pExposureSeries) ", " - editExposureLatitude() ",
                             " - hideAllSubWindows() ", " - MP_ClearBuffer() ", " - g_Options.init() ",
                             " - ClearAllPreviews() ", " - ResetRadar, POI, SelectivePainter "})
    {
        const size_t found = printed.find(step, at);
        EXPECT_NE(found, std::string::npos) << step << "\n" << printed;
        if (found != std::string::npos) at = found;
    }
}

TEST(ProjectReset, ToneMappingStyleChooserIsBuiltOnceAndClosedByTheReset)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDRTMStyleWindow* chooser = window.findChild<HDRTMStyleWindow*>(QStringLiteral("tmstyle_window"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser, window.m_pTMStyleWindow);
    EXPECT_EQ(chooser->parent(), &window);
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(window.findChildren<HDRTMStyleWindow*>().size(), 1);

    // Its five styles, each with its picture and caption; a choice is read after exec.
    ASSERT_EQ(chooser->choiceButtons().size(), 5);
    for (const QPushButton* button : chooser->choiceButtons())
        EXPECT_FALSE(button->icon().isNull());
    QStringList captions;
    for (const QLabel* label : chooser->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"Welchen HDR-Stil bevorzugen Sie?", "TMStyle 1 Name", "TMStyle 5 Name"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    QTimer::singleShot(0, chooser, [chooser] { chooser->choiceButtons()[2]->click(); });
    chooser->exec();
    EXPECT_EQ(chooser->selected(), 2);

    // Open while the program is reset (with or without an image): closed, no choice.
    for (const bool withImage : {false, true})
    {
        SCOPED_TRACE(withImage);
        if (withImage)
        {
            auto* series = new CExposureSeries;
            addTestImage(*series, 32, 24);
            window.setExposureSeries(series);
            MP_UI_SetProjectChanged(0);
        }
        chooser->show();
        ASSERT_TRUE(chooser->isVisible());
        EXPECT_TRUE(window.resetProject());
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(chooser->selected(), -1);
        EXPECT_EQ(window.findChildren<HDRTMStyleWindow*>().size(), 1);
    }
}
