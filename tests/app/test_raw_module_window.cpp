// The RAW adjustment window from the main window: its Extras entry follows the series,
// its sliders develop the preview, "Anwenden" develops the series with those values and
// "Schließen" leaves the series as it was.
#include "MainWindowTestSupport.h"
#include "../ModalWatchdog.h"

#include "app/HDRMainWindow.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Sliders.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/PostProcessing.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleExposures.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleProfiles.h"
#include "raw/RawModuleSelector.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using MainWindowTest::cleanStart;
using MainWindowTest::noKernel;

namespace
{
double Mean(const std::uint16_t* plane, int width, int height)
{
    double sum = 0.0;
    for (size_t i = 0; i < size_t(width) * height * 3; ++i)
        sum += plane[i];
    return sum / (size_t(width) * height * 3);
}

double MeanLuminance(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / std::max(1, image.width() * image.height());
}

// Lets the preview develop until nothing is pending; a development that does not end
// within 30 s is a failure.
bool RawWindowWaitIdle(CRawModule& m)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (g_pRawModuleCalcThread == nullptr && !m.m_pImage->m_bCalcPending) return true;
    }
    ADD_FAILURE() << "the preview did not finish within 30 s";
    return false;
}

void Drag(CRawModule& m, int item, int value)
{
    auto* slider = dynamic_cast<CRawModuleSlider*>(m.m_pControls->FindControl(item));
    ASSERT_NE(slider, nullptr);
    QSlider* inner = slider->Slider();
    inner->setSliderDown(true);
    inner->setValue(value);
    inner->setSliderDown(false);
}
} // namespace

TEST(RawModuleWindow, OpensFromTheExtrasMenuAndDevelopsTheSeriesWhenApplied)
{
    MainWindowTest::CPrivateHome home;
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(window.m_pRawModule, nullptr);
    EXPECT_EQ(g_pRawModule, window.m_pRawModule);
    EXPECT_EQ(window.m_pRawModule->objectName(), "raw_adjust_window");
    ASSERT_NE(window.rawModuleAct, nullptr);
    EXPECT_FALSE(window.isComingLater(window.rawModuleAct));
    EXPECT_FALSE(window.rawModuleAct->isEnabled());
    const QList<QAction*> extras = window.extrasMenu->actions();
    ASSERT_GE(extras.indexOf(window.rawModuleAct), 1);
    EXPECT_EQ(extras[extras.indexOf(window.rawModuleAct) - 1], window.rawDevelopmentAct);

    for (bool apply : {false, true})
    {
        SCOPED_TRACE(apply);
        CExposureSeries series;
        CExposure* e = MainWindowTest::addTestImage(series, 64, 48);
        for (int i = 0; i < 64 * 48 * 3; ++i)
            e->m_pFullBuffer[i] = std::uint16_t(8000 + 40 * (i % 300));
        e->RebuildPreviewPlanes();
        e->m_bMaster = true;
        window.setExposureSeries(&series);
        window.activateExposureSeries(false, true, false);
        EXPECT_TRUE(window.rawModuleAct->isEnabled());
        const double before = Mean(e->m_pFullBuffer, 64, 48);

        double previewBefore = 0.0, previewAfter = 0.0;
        bool ran = false;
        test_support::CModalWatchdog watchdog(90);
        QTimer::singleShot(0,
                           [&]
                           {
                               ran = true;
                               CRawModule& m = *window.m_pRawModule;
                               const auto giveUp = [&m] { m.done(QDialog::Rejected); };
                               if (!RawWindowWaitIdle(m)) return giveUp();
                               previewBefore = MeanLuminance(m.m_pImage->pixmap());
                               Drag(m, 0, 6500); // temperature
                               if (!RawWindowWaitIdle(m)) return giveUp();
                               Drag(m, 24, 1); // +1 EV
                               if (!RawWindowWaitIdle(m)) return giveUp();
                               previewAfter = MeanLuminance(m.m_pImage->pixmap());
                               // The camera profile was changed: "Nein" keeps its file.
                               test_support::WhenReady(
                                   [] { return qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                                   [] {
                                       qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget())
                                           ->noButton()
                                           ->click();
                                   });
                               QPushButton* button = apply ? m.m_pLowerControls->m_pApplyButton
                                                           : m.m_pLowerControls->m_pCloseButton;
                               QTest::mouseClick(button, Qt::LeftButton);
                           });
        window.rawModuleAct->trigger();
        ASSERT_TRUE(ran);
        ASSERT_FALSE(watchdog.Fired());
        EXPECT_FALSE(window.m_pRawModule->isVisible());
        EXPECT_GT(previewAfter, previewBefore + 5.0);
        const double after = Mean(e->m_pFullBuffer, 64, 48);
        if (apply)
            EXPECT_GT(after, before * 1.3);
        else
            EXPECT_EQ(after, before);
        window.setExposureSeries(nullptr);
    }
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}
