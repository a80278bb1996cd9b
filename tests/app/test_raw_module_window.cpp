// The RAW adjustment window from the main window: its Extras entry follows the series,
// its sliders develop the preview, "Anwenden" develops the series with those values and
// "Schließen" leaves the series as it was.
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "../ModalWatchdog.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/MP_Engine.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Sliders.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/RawDevelopmentChain.h"
#include "postprocessing/PostProcessing.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleDescriptors.h"
#include "raw/RawModuleExposures.h"
#include "raw/RawModuleImage.h"
#include "raw/RawModuleProfiles.h"
#include "raw/RawModuleSelector.h"
#include "tools/painter/SePaPainterData.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using MainWindowTest::cleanStart;
using MainWindowTest::noKernel;

namespace
{
// Averages every sample of an interleaved three-channel plane; the sample count is formed in
// size_t so large planes do not overflow int.
double Mean(const std::uint16_t* plane, int width, int height)
{
    double sum = 0.0;
    for (size_t i = 0; i < size_t(width) * height * 3; ++i)
        sum += plane[i];
    return sum / (size_t(width) * height * 3);
}

// Averages qGray over every pixel; the max with 1 makes an empty pixmap give 0 instead of dividing
// by zero.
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
    // Each turn handles events for up to 10 ms and then checks for idle. Idle needs both no
    // calculation thread and no pending calculation on the image, so a request that is queued but
    // has no thread yet still counts as busy.
    while (timer.elapsed() < 30000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (g_pRawModuleCalcThread == nullptr && !m.m_pImage->m_bCalcPending) return true;
    }
    ADD_FAILURE() << "the preview did not finish within 30 s";
    return false;
}

// Moves one control of the adjustment window the way a user drag would. The item is the index
// given to FindControl, and a missing slider fails the test and returns.
void Drag(CRawModule& m, int item, int value)
{
    auto* slider = dynamic_cast<CRawModuleSlider*>(m.m_pControls->FindControl(item));
    ASSERT_NE(slider, nullptr);
    QSlider* inner = slider->Slider();
    // The value changes while the slider is held down. Releasing it afterwards emits
    // sliderReleased, so the window sees a finished drag and not a bare value change.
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
    // With no series loaded the Extras entry stays disabled. It is placed directly after the RAW
    // development command.
    EXPECT_FALSE(window.rawModuleAct->isEnabled());
    const QList<QAction*> extras = window.extrasMenu->actions();
    ASSERT_GE(extras.indexOf(window.rawModuleAct), 1);
    EXPECT_EQ(extras[extras.indexOf(window.rawModuleAct) - 1], window.rawDevelopmentAct);

    // Runs "Schließen" first and then "Anwenden", each time on a fresh series allocated on the
    // stack.
    for (bool apply : {false, true})
    {
        SCOPED_TRACE(apply);
        CExposureSeries series;
        CExposure* e = MainWindowTest::addTestImage(series, 64, 48);
        // The ramp spans 8000 to 19960, with a mean near 13980. Doubling that for +1 EV still fits
        // well under 65535, which leaves room for the 1.3× check below.
        for (int i = 0; i < 64 * 48 * 3; ++i)
            e->m_pFullBuffer[i] = std::uint16_t(8000 + 40 * (i % 300));
        // The preview planes are rebuilt from the new full buffer, because the window's preview
        // starts from them.
        e->RebuildPreviewPlanes();
        e->m_bMaster = true;
        window.setExposureSeries(&series);
        window.activateExposureSeries(false, true, false);
        EXPECT_TRUE(window.rawModuleAct->isEnabled());
        const double before = Mean(e->m_pFullBuffer, 64, 48);

        double previewBefore = 0.0, previewAfter = 0.0;
        bool ran = false;
        test_support::CModalWatchdog watchdog(90);
        // The zero timer is queued before trigger and fires inside the window's modal loop. On a
        // stuck preview, giveUp rejects the window so that trigger returns and the assertions
        // report the failure instead of hanging.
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
        // ran proves the timer body actually ran while the window was open.
        ASSERT_TRUE(ran);
        ASSERT_FALSE(watchdog.Fired());
        EXPECT_FALSE(window.m_pRawModule->isVisible());
        // Both passes must brighten the preview by more than 5 grey levels, so the sliders reached
        // the preview whether or not the result is applied.
        EXPECT_GT(previewAfter, previewBefore + 5.0);
        const double after = Mean(e->m_pFullBuffer, 64, 48);
        // Applying should raise the full-buffer mean by more than 30% for +1 EV. Closing must
        // leave it bit-for-bit unchanged.
        if (apply)
            EXPECT_GT(after, before * 1.3);
        else
            EXPECT_EQ(after, before);
        // Detaches the stack-allocated series from the window before it goes out of scope.
        window.setExposureSeries(nullptr);
    }
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

TEST(RawModuleWindow, AppliedGeometryTakesThePaintedMasksAlong)
{
    MainWindowTest::CPrivateHome home;
    cleanStart();
    QTemporaryDir dir;
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 120, 80);
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_NE(window.m_pSelectivePainterData, nullptr);
    CSePa_PainterData& data = *window.m_pSelectivePainterData;

    // Standard mask 1 painted on a band on the left; the painter closed again.
    data.PrepareEditing(63);
    // Mask 1 of the standard group. Its size is taken from the mask itself, not from the picture.
    TSePa_MaskBuffer& mask = data.Masks().GetMask(CSePa_MaskDescription(0, 1));
    const int w = mask.GetWidth(), h = mask.GetHeight();
    ASSERT_GT(w, 0);
    // The band covers the middle half of the rows and the columns from 2 up to a third of the
    // width. The values rise with x, so a horizontal shift changes the stored values and not only
    // the band's edges.
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = 2; x < w / 3; ++x)
            mask.GetData()[size_t(y) * w + x] = std::uint16_t(30000 + 200 * x);
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    data.FinishEditing();
    // A non-null painter block shows that the finished edit kept the mask as in use.
    ASSERT_NE(window.selectivePainterBlock(), nullptr);
    // Copies the mask as it was before the window shifted it.
    const std::vector<std::uint16_t> before(mask.GetData(), mask.GetData() + size_t(w) * h);

    // The RAW adjustment window shifts the picture to the right and applies it.
    bool ran = false;
    test_support::CModalWatchdog watchdog(90);
    QTimer::singleShot(
        0,
        [&]
        {
            ran = true;
            CRawModule& m = *window.m_pRawModule;
            const auto giveUp = [&m] { m.done(QDialog::Rejected); };
            if (!RawWindowWaitIdle(m)) return giveUp();
            Drag(m, 81, 300); // "Verschiebung L-R"
            if (!RawWindowWaitIdle(m)) return giveUp();
            test_support::WhenReady(
                [] { return qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                [] { qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget())->noButton()->click(); });
            QTest::mouseClick(m.m_pLowerControls->m_pApplyButton, Qt::LeftButton);
        });
    window.rawModuleAct->trigger();
    ASSERT_TRUE(ran);
    ASSERT_FALSE(watchdog.Fired());

    // The mask moved exactly as a picture of it moves with the same adjustment.
    SRawModuleData shifted = CRawModuleValueContainer().DefaultSet();
    // Models the drag as the default values with only the horizontal scroll changed. The mask copy
    // then goes through the same ApplyRawGeometry call as a single-plane picture, using a
    // three-channel scratch buffer.
    shifted.SetValue(SRawModuleData::eDISTORTION_SCROLLH, 0.65f);
    std::vector<std::uint16_t> expected = before, scratch(size_t(w) * h * 3);
    ASSERT_EQ(ApplyRawGeometry(*g_pExposureSeries, shifted, w, h, expected.data(), scratch.data(), 1),
              MP_SUCCESS);
    const std::vector<std::uint16_t> after(mask.GetData(), mask.GetData() + size_t(w) * h);
    // The mask must both have moved and match the modelled geometry exactly, sample for sample.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expected);
    window.clearUndo();
}
