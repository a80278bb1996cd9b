// Saving the result through the crop window: with the option on, "Ergebnisbild
// speichern..." shows it; the frame, aspect, caption and scale chosen there reach the
// written file; cancelling writes nothing.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "../ModalWatchdog.h"
#include "PictureTestSupport.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"

#include "engine/MP_Settings.h"

#include "tools/CropControls.h"
#include "tools/CropLabel.h"
#include "tools/CropWindow.h"
#include "tools/ScaleAndSaveWindow.h"

#include "gui/GUI_Inputs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using AppTest::CFileDialogAnswer;

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Caption pixels in rows y0..y1-1: the writer blends the text at 70 % white over the
// picture, brighter than anything of the ramp (at most about 175 of 255).
int BrightPixels(const QImage& image, int y0, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            count += c.red() >= 195 && c.green() >= 195 && c.blue() >= 195;
        }
    return count;
}
} // namespace

TEST(CropSave, TheCropWindowShapesTheSavedFile)
{
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 900, 600);

    HDRMainWindow window(0, QString(), QString());
    window.show();
    ASSERT_NE(window.m_pCropWindow, nullptr);
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoSaveImageCropWindowCheckBox"))
        ->setChecked(true);
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_TRUE(window.postProcessingDockVisible());
    CCropWindow& crop = *window.m_pCropWindow;

    // Cancelled: no file dialog, no file.
    const QString cancelled = dir.filePath("cancelled.png");
    {
        CFileDialogAnswer answer(cancelled);
        test_support::WhenReady([&] { return crop.isVisible(); },
                                [&] { crop.BottomControls()->CancelButton(CCropWindow::eSAVE)->click(); });
        window.saveResultImageAct->trigger();
        EXPECT_EQ(answer.shown(), 0);
    }
    EXPECT_FALSE(QFile::exists(cancelled));

    const QString saved = dir.filePath("cropped.png");
    CFileDialogAnswer answer(saved);
    // Each step waits until its window is really open: under load, work done before a
    // window's own event loop starts can run a zero-delay timer too early.
    test_support::CModalWatchdog watchdog(120);
    test_support::WhenReady(
        [&] { return crop.isVisible(); },
        [&]
        {
            CCropTopControls* top = crop.TopControls();
            // 2 : 1 (portrait family "2:1"), then the right edge pulled in.
            top->AspectCombo()->setCurrentIndex(top->RowOfPreset(32));
            const CCropHandle& right = crop.CropLabel()->Frame().m_aHandles[7];
            const QPoint from(right.iX, right.iY), to = from - QPoint(80, 0);
            SendMouse(crop.CropLabel(), QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            SendMouse(crop.CropLabel(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            SendMouse(crop.CropLabel(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            SendMouse(crop.CropLabel(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            EXPECT_TRUE(crop.CropLabel()->Frame().IsCropUsed());
            crop.SubtitleControls()->TextEdit()->setText(QStringLiteral("Abend am See"));
            crop.SubtitleControls()->SizeButton(2)->click();

            CScaleAndSaveWindow* scale = crop.ScaleAndSaveWindow();
            test_support::WhenReady([scale] { return scale->isVisible(); },
                                    [&, scale]
                                    {
                                   // The area to a quarter: half of each side.
                                   GUI::CComboBox* presets = scale->PresetCombo();
                                   const int row = presets->findData(
                                       QVariant::fromValue(CScaleAndSaveWindow::EScalePreset(38)));
                                   ASSERT_GE(row, 0);
                                   presets->setCurrentIndex(row);
                                   scale->SaveButton()->click();
                               });
            crop.BottomControls()->ScaleAndSaveButton()->click();
        });
    window.saveResultImageAct->trigger();
    EXPECT_EQ(answer.shown(), 1);

    const SCropData& data = crop.CropData();
    ASSERT_TRUE(data.bScale);
    const QImage image(saved);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), data.iScaleWidth);
    EXPECT_EQ(image.height(), data.iScaleHeight);
    EXPECT_NEAR(double(data.iScaleWidth), 0.5 * data.iSourceWidth, 1.0);
    EXPECT_LT(data.iSourceWidth, g_pExposureSeries->m_iWidth);
    EXPECT_NEAR(double(image.width()) / image.height(), 2.0, 0.03);
    // The caption sits at the bottom: bright text there, none in the upper half.
    EXPECT_GT(BrightPixels(image, image.height() * 3 / 4, image.height()), 20);
    EXPECT_EQ(BrightPixels(image, 0, image.height() / 2), 0);

    MP_UI_SetProjectChanged(0);
    window.resetProject();
}
