// The image commands: the crop rectangle, mirroring, flipping and turning the series
// from the preview's buttons, and the refusals of the filter plug-in mode.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "MessageBoxTesting.h"

#include "app/CropRect.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"

#include "display/HDRImagePreview.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/PostProcessing.h"

#include "tools/CropControls.h"
#include "tools/CropFrame.h"
#include "tools/CropLabel.h"
#include "tools/CropWindow.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

using MainWindowTest::cleanStart;

namespace
{
SCropData crop(float left, float top, float right, float bottom, float aspect = -1.0f)
{
    SCropData data;
    data.rectCrop.SetCoords(left, top, right, bottom);
    data.fAspect = aspect;
    return data;
}

using MainWindowTest::noKernel;

// A series of one 16 x 12 image whose pixels count up row by row, so every transform
// leaves a pixel where it can be recognised.
struct SCountingSeries
{
    CExposureSeries series;
    SCountingSeries()
    {
        CExposure* exposure = MainWindowTest::addTestImage(series, 16, 12);
        for (int i = 0; i < 16 * 12; ++i)
            std::fill_n(exposure->m_pFullBuffer + 3 * i, 3, std::uint16_t(100 + i));
        for (int i = 0; i < 8 * 6; ++i)
            std::fill_n(exposure->m_pPreviewBuffer + 3 * i, 3, std::uint16_t(100 + i));
    }
    std::uint16_t full(int x, int y) const
    {
        const CExposure* e = series.GetMaster();
        return e->m_pFullBuffer[3 * (y * e->m_iWidth + x)];
    }
};
} // namespace

TEST(CropRect, PixelRectangles)
{
    struct SCase
    {
        const char* what;
        SCropData data;
        int width, height;
        CropRect::SRect expected;
        int result;
    };
    const SCase cases[] = {
        // 300 x 800 on 2000 x 1000: grown to 500 around its centre.
        {"narrow", crop(0.4f, 0.1f, 0.55f, 0.9f), 2000, 1000, {700, 1200, 100, 900}, -9},
        {"large enough", crop(0.1f, 0.1f, 0.9f, 0.9f), 2000, 1000, {200, 1800, 100, 900}, 0},
        {"free aspect keeps it", crop(0.1f, 0.1f, 0.9f, 0.9f, 0.0f), 2000, 1000, {200, 1800, 100, 900}, 0},
        // Square: the longer side is cut to the shorter around its centre.
        {"square, wide", crop(0.0f, 0.0f, 1.0f, 1.0f, 1.0005f), 2000, 1000, {500, 1500, 0, 1000}, 0},
        {"square, tall", crop(0.0f, 0.0f, 1.0f, 1.0f, 1.0f), 1000, 2000, {0, 1000, 500, 1500}, 0},
        // 1.5 on a 2:1 frame cuts the width, 3 cuts the height.
        {"3:2 on 2:1", crop(0.0f, 0.0f, 1.0f, 1.0f, 1.5f), 2000, 1000, {250, 1750, 0, 1000}, 0},
        {"3:1 on 2:1", crop(0.0f, 0.0f, 1.0f, 1.0f, 3.0f), 2000, 1000, {0, 2000, 166, 833}, 0},
        // A side below the minimum ends at the whole side.
        {"small image", crop(0.25f, 0.25f, 0.75f, 0.75f), 400, 300, {0, 400, 0, 300}, -9},
        {"small at the edge", crop(0.9f, 0.0f, 1.0f, 1.0f), 2000, 1000, {1500, 2000, 0, 1000}, -9},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CropRect::SRect rect;
        EXPECT_EQ(CropRect::WithMinimum(c.data, c.width, c.height, rect), c.result);
        EXPECT_EQ(rect.x1, c.expected.x1);
        EXPECT_EQ(rect.x2, c.expected.x2);
        EXPECT_EQ(rect.y1, c.expected.y1);
        EXPECT_EQ(rect.y2, c.expected.y2);
    }
    // Without the minimum: the rectangle as cut, clamped into the image.
    const CropRect::SRect plain = CropRect::ToImage(crop(0.4f, 0.1f, 0.55f, 0.9f), 2000, 1000);
    EXPECT_EQ(plain.width(), 300);
    EXPECT_EQ(plain.height(), 800);
    const CropRect::SRect empty = CropRect::ToImage(crop(1.0f, 1.0f, 1.0f, 1.0f), 2000, 1000);
    EXPECT_EQ(empty.x1, 1999);
    EXPECT_EQ(empty.x2, 2000);
}

// A ratio chosen in the crop window, its frame left where the window puts it: the crop is
// the largest rectangle of the ratio the picture holds, its cut side rounded to the nearest
// pixel, whatever the size of the view the frame was drawn in.
TEST(CropRect, LargestCropOfARatio)
{
    struct SCase
    {
        float a, b; // the ratio's numbers, width by height
        int width, height;
        int cropWidth, cropHeight;
    };
    const SCase cases[] = {
        {10, 15, 2400, 1600, 1067, 1600}, {15, 10, 2400, 1600, 2400, 1600}, {4, 3, 2400, 1600, 2133, 1600},
        {16, 9, 2400, 1600, 2400, 1350},  {1, 1, 2400, 1600, 1600, 1600},   {13, 18, 1600, 2400, 1600, 2215},
        {5, 7, 3000, 2000, 1429, 2000},   {7, 5, 2001, 3001, 2001, 1429},   {2, 3, 4000, 6000, 4000, 6000},
    };
    const QSize views[] = {{612, 408}, {1224, 816}, {800, 533}, {408, 612}, {1000, 1000}};
    for (const SCase& c : cases)
        for (const QSize& view : views)
        {
            SCOPED_TRACE(QStringLiteral("%1 x %2 on %3 x %4, view %5 x %6")
                             .arg(c.a)
                             .arg(c.b)
                             .arg(c.width)
                             .arg(c.height)
                             .arg(view.width())
                             .arg(view.height())
                             .toStdString());
            // The view shows the picture fitted into it, as the crop window does.
            const QSize shown = QSize(c.width, c.height).scaled(view, Qt::KeepAspectRatio);
            SCropData data;
            data.fAspect = c.a / c.b;
            CCropFrame frame(&data, 3);
            CClampedRect area;
            area.SetRanges({0, shown.width()}, {0, shown.height()});
            area.SetCoords(0, 0, shown.width(), shown.height());
            frame.Reset();
            frame.SetImageRect(area);
            data.rectCrop = frame.GetRelativeRect();
            const CropRect::SRect rect = CropRect::ToImage(data, c.width, c.height);
            EXPECT_EQ(rect.width(), c.cropWidth);
            EXPECT_EQ(rect.height(), c.cropHeight);
            EXPECT_GE(rect.x1, 0);
            EXPECT_GE(rect.y1, 0);
            EXPECT_LE(rect.x2, c.width);
            EXPECT_LE(rect.y2, c.height);
        }
    // Relative bounds a float's last bit inside the picture's edges keep the whole side.
    SCropData data;
    data.fAspect = 10.0f / 15.0f;
    data.rectCrop.SetCoords(0.0f, 0.0f, 0.99999994f, 0.99999994f);
    const CropRect::SRect rect = CropRect::ToImage(data, 2400, 1600);
    EXPECT_EQ(rect.width(), 1067);
    EXPECT_EQ(rect.height(), 1600);
    // A frame across the whole width but plainly of another shape is cut to the ratio
    // within it.
    data.fAspect = 2.0f;
    data.rectCrop.SetCoords(0.0f, 0.17f, 1.0f, 0.83f);
    const CropRect::SRect cut = CropRect::ToImage(data, 900, 600);
    EXPECT_EQ(cut.width(), 792);
    EXPECT_EQ(cut.height(), 396);
    EXPECT_EQ(cut.x1, 54);
}

TEST(ImageCommands, CropOfTheSeries)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    SCropData data = crop(0.25f, 0.25f, 0.75f, 0.75f);
    // Without a series.
    EXPECT_EQ(window.CalcCropRectCoordsFromCropData(&data, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(std::vector<int>({x1, x2, y1, y2}), std::vector<int>({0, 500, 0, 500}));
    window.CropExposureSeriesFromCropData(&data);

    // A 16 x 12 image can never reach the minimum: the warning, then the whole image.
    SCountingSeries s;
    window.setExposureSeries(&s.series);
    EXPECT_EQ(window.CalcCropRectCoordsFromCropData(nullptr, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(window.CalcCropRectCoordsFromCropData(&data, &x1, &x2, &y1, &y2), -9);
    EXPECT_EQ(std::vector<int>({x1, x2, y1, y2}), std::vector<int>({0, 16, 0, 12}));
    QString warning;
    AnswerNextMessageBox(warning, [](HDRMessageBox* box) { box->noButton()->click(); });
    window.CropExposureSeriesFromCropData(&data);
    EXPECT_EQ(warning, "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    EXPECT_EQ(s.series.m_iWidth, 16);
    int width = 0, height = 0;
    window.cropRectForWindow(&data, &width, &height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 6);
    window.setExposureSeries(nullptr);
}

TEST(ImageCommands, PreviewButtonsTransformTheSeriesAndRecompute)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    HDRImagePreview* preview = window.m_pImagePreview;
    const auto counter = [](const char* name) { return HDRStatistic(AppPaths::userFolder()).value(name); };

    // The geometry buttons are among the preview's additional functions.
    preview->m_pAdditionalButton->setChecked(true);
    ASSERT_TRUE(preview->m_pMirrorButton->isEnabled());
    // Without images: nothing to transform, nothing breaks, the use is counted.
    const int mirrors = counter("m_iHMirrorClicked");
    preview->m_pMirrorButton->click();
    preview->m_pRotateLeftButton->click();
    EXPECT_EQ(counter("m_iHMirrorClicked"), mirrors + 1);

    SCountingSeries s;
    window.setExposureSeries(&s.series);
    const std::uint16_t topLeft = s.full(0, 0), topRight = s.full(15, 0), bottomLeft = s.full(0, 11);
    preview->m_pMirrorButton->click();
    EXPECT_EQ(s.full(0, 0), topRight);
    preview->m_pMirrorButton->click();
    preview->m_pFlipButton->click();
    EXPECT_EQ(s.full(0, 0), bottomLeft);
    preview->m_pFlipButton->click();
    EXPECT_EQ(s.full(0, 0), topLeft);
    // A quarter turn to the left brings the top right corner to the top left; the sides swap.
    preview->m_pRotateLeftButton->click();
    EXPECT_EQ(s.series.GetMaster()->m_iWidth, 12);
    EXPECT_EQ(s.full(0, 0), topRight);
    // The series image is computed anew for the new geometry.
    int w = 0, h = 0;
    ASSERT_NE(window.getSeriesImage(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(6, 8));
    preview->m_pRotateRightButton->click();
    EXPECT_EQ(s.full(0, 0), topLeft);
    EXPECT_EQ(counter("m_iRotateRightClicked") > 0, true);

    // Crop opens the crop window.
    EXPECT_TRUE(preview->m_pCropButton->isEnabled());
    EXPECT_NE(preview->m_pCropButton->toolTip(), HDRMainWindow::laterToolTip());

    // As a host's filter, turning and cropping change the image size: refused, nothing
    // changes; mirroring stays allowed.
    std::vector<int> refusals;
    static std::vector<int>* s_refusals = nullptr;
    s_refusals = &refusals;
    HDRMainWindow::setFilterModeMessage([](int code) { s_refusals->push_back(code); });
    window.setPluginModeForTesting("FILTER");
    preview->m_pRotateLeftButton->click();
    preview->m_pRotateRightButton->click();
    window.OnImageCrop();
    EXPECT_EQ(s.full(0, 0), topLeft);
    preview->m_pMirrorButton->click();
    EXPECT_EQ(s.full(0, 0), topRight);
    EXPECT_EQ(refusals, std::vector<int>({0, 0, 0}));
    HDRMainWindow::setFilterModeMessage(nullptr);
    window.setPluginModeForTesting(QString());

    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

// The preview's crop button runs the crop window on the series: the rectangle drawn
// there is cut out of every image; cancelling changes nothing.
TEST(ImageCommands, CropButtonCutsTheSeriesToTheDrawnFrame)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(window.m_pCropWindow, nullptr);
    CCropWindow& crop = *window.m_pCropWindow;
    CExposureSeries series;
    CExposure* exposure = MainWindowTest::addTestImage(series, 1200, 900);
    std::fill_n(exposure->m_pFullBuffer, 1200 * 900 * 3, std::uint16_t(30000));
    std::fill_n(exposure->m_pPreviewBuffer, 600 * 450 * 3, std::uint16_t(30000));
    window.setExposureSeries(&series);

    const auto send = [](QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons bs)
    {
        QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // Free aspect, the bottom-right corner dragged inwards.
    const auto drawFrame = [&]
    {
        CCropTopControls* top = crop.TopControls();
        top->AspectCombo()->setCurrentIndex(top->RowOfPreset(CAspectRatio::eFREE));
        const CCropHandle& corner = crop.CropLabel()->Frame().m_aHandles[2];
        const QPoint from(corner.iX, corner.iY), to = from - QPoint(60, 40);
        send(crop.CropLabel(), QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(crop.CropLabel(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(crop.CropLabel(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(crop.CropLabel(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    };

    QTimer::singleShot(0, &crop,
                       [&]
                       {
                           drawFrame();
                           crop.BottomControls()->CancelButton(CCropWindow::eSERIES)->click();
                       });
    window.OnImageCrop();
    EXPECT_EQ(series.m_iWidth, 1200);

    SCropData drawn;
    QTimer::singleShot(0, &crop,
                       [&]
                       {
                           EXPECT_EQ(crop.windowTitle(), QStringLiteral("Crop Window Exposure Series Title"));
                           EXPECT_TRUE(crop.CropLabel()->HasViewPixmap());
                           EXPECT_TRUE(crop.CropLabel()->Frame().m_aHandles[2].bEnabled);
                           drawFrame();
                           drawn.rectCrop = crop.CropLabel()->Frame().GetRelativeRect();
                           crop.BottomControls()->AcceptButton(CCropWindow::eSERIES)->click();
                       });
    window.OnImageCrop();
    const CropRect::SRect expected = CropRect::ToImage(drawn, 1200, 900);
    EXPECT_LT(expected.width(), 1200);
    EXPECT_GE(expected.height(), CropRect::MIN_SIDE);
    EXPECT_EQ(series.m_iWidth, expected.width());
    EXPECT_EQ(series.m_iHeight, expected.height());
    EXPECT_EQ(series.GetMaster()->m_iWidth, expected.width());
    // The new geometry starts the crop window afresh.
    EXPECT_FALSE(crop.CropData().bCrop);

    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

TEST(ImageCommands, FilterModeRefusalTexts)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    EXPECT_TRUE(HDRMainWindow::filterPluginModeText(-1).isEmpty());
    EXPECT_TRUE(HDRMainWindow::filterPluginModeText(6).isEmpty());
    for (int code = 0; code <= 5; ++code)
        EXPECT_FALSE(HDRMainWindow::filterPluginModeText(code).isEmpty()) << code;
    QString text;
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->noButton()->click(); });
    window.showFilterPluginModeMessage(3);
    EXPECT_EQ(text, "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    // A code outside the table shows nothing (no box to answer: this returns at once).
    window.showFilterPluginModeMessage(9);
}
