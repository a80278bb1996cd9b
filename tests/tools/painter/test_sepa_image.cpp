// The painter's image view: fit, zoom limits and steps, the centre range, mapping widget
// positions to image pixels, the brush-region repaint, and presses and releases that become
// strokes, fills and the unpainted view.

#include "SePaTesting.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaPaintControls.h"
#include "tools/painter/SePaRadar.h"
#include "tools/painter/SePaSections.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
// A view of a width x height working image (the painter's result buffer) laid out in a
// 1000 x 800 widget, shown offscreen.
struct SSePaViewFixture
{
    CSePa_PainterData data;
    CSePa_Image view{&data};

    SSePaViewFixture(int width, int height, QSize widget = QSize(1000, 800))
    {
        Helper::CRGB48Buffer& result = data.Painter().GetResult();
        result.Create(QSize(width, height), Helper::eCP_ON_CREATE);
        view.resize(widget);
        view.show();
        view.RenderImage();
    }
};

// Records the region of every paint event of a widget.
struct SSePaPaintRecorder : QObject
{
    QRegion painted;
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++count;
        }
        return false;
    }
};

// An open painter over a small photograph with the expose mask selected, its view laid out.
struct SSePaPaintViewFixture
{
    SSePaTestHost host{200, 100};
    CSePa_PainterData data;
    CSePa_Image view{&data};

    SSePaPaintViewFixture()
    {
        sepaOpenPainter(data, host, CSePa_MaskDescription(0, 1));
        CSePa_PaintParam& p = data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 1));
        p.m_range.iMinDiameter = p.m_range.iMaxDiameter = 9;
        data.Masks().GetMask(CSePa_MaskDescription(0, 1)).m_pParam->bActive = true;
        // The window's refresh, as far as the view takes part in it.
        QObject::connect(&view, &CSePa_Image::SigUpdate, &view, &CSePa_Image::Update);
        view.resize(400, 300);
        view.show();
        view.RenderImage();
    }
    TSePa_MaskBuffer& Mask() { return data.Masks().GetMask(CSePa_MaskDescription(0, 1)); }
    // The widget position of an image pixel.
    QPoint At(int x, int y) const
    {
        const QRect r = view.GetImageRect();
        return QPoint(r.left() + int((x + 0.5) * r.width() / 200.0), r.top() + int((y + 0.5) * r.height() / 100.0));
    }
};
} // namespace

TEST(SePaImageView, FitZoomAndCentreRange)
{
    SSePaViewFixture f(2000, 1000);
    CSePa_Image& v = f.view;
    EXPECT_FLOAT_EQ(v.GetMaxZoom(), 20.0f);
    EXPECT_FLOAT_EQ(v.GetZoomForScale(1.0f), 2.0f);

    QSignalSpy area(&v, &CSePa_Image::SigSetZoomAera);
    v.SetZoom(QPointF(0.5, 0.5), 1.0f);
    EXPECT_EQ(v.GetImageRect().size(), QSize(1000, 500));
    EXPECT_EQ(v.GetOffset(), QPoint(0, 150));
    EXPECT_EQ(v.GetZoomAera(), Helper::CRectF(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(v.GetScale(), 0.5f);
    ASSERT_EQ(area.count(), 1);
    EXPECT_EQ(area.at(0).at(0).value<Helper::CRectF>(), Helper::CRectF(0, 0, 1, 1));

    v.SetZoom(QPointF(0.5, 0.5), 2.0f);
    EXPECT_EQ(v.GetImageRect().size(), QSize(2000, 1000));
    EXPECT_EQ(v.GetOffset(), QPoint(-500, -100));
    const Helper::CRectF zoomed = v.GetZoomAera();
    EXPECT_DOUBLE_EQ(zoomed.x(), 0.25);
    EXPECT_DOUBLE_EQ(zoomed.y(), 0.1);
    EXPECT_DOUBLE_EQ(zoomed.width(), 0.5);
    EXPECT_DOUBLE_EQ(zoomed.height(), 0.8);
    // The centre stays within [0.25, 0.75] x [0.4, 0.6] at this zoom.
    v.SetZoom(QPointF(0.0, 1.0), 2.0f);
    EXPECT_DOUBLE_EQ(v.GetCenter().x(), 0.25);
    EXPECT_DOUBLE_EQ(v.GetCenter().y(), 0.6);
    EXPECT_EQ(v.GetImageRect().topLeft(), QPoint(0, -200));

    // Requests outside 1..maximum are clamped; zooming out at 1 keeps 1.
    const struct
    {
        float request, zoom;
    } kCases[] = {{0.25f, 1.0f}, {-3.0f, 1.0f}, {40.0f, 20.0f}, {7.5f, 7.5f}};
    for (const auto& c : kCases)
    {
        v.SetZoom(QPointF(0.5, 0.5), c.request);
        EXPECT_FLOAT_EQ(v.GetZoom(), c.zoom) << c.request;
    }
    v.OnZoomMin();
    v.OnZoomOut();
    EXPECT_FLOAT_EQ(v.GetZoom(), 1.0f);
    // The slider runs exponentially from 1 to the maximum.
    v.SetZoomRelative(1.0f);
    EXPECT_NEAR(v.GetZoom(), 20.0f, 1e-3f);
    v.SetZoomRelative(0.5f);
    EXPECT_NEAR(v.GetZoom(), std::sqrt(20.0f), 1e-3f);
    EXPECT_NEAR(v.GetZoomRelative(), 0.5f, 1e-5f);
}

TEST(SePaImageView, SmallImagesStayCentredAndHiddenViewsIgnoreZoomSteps)
{
    SSePaViewFixture f(100, 50);
    CSePa_Image& v = f.view;
    // 100 x 50 fits 1000 x 800 at zoom 1; the maximum is 1 too: it never leaves the centre.
    EXPECT_FLOAT_EQ(v.GetMaxZoom(), 1.0f);
    v.SetZoom(QPointF(0.1, 0.9), 1.0f);
    EXPECT_EQ(v.GetCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(v.GetZoomAera(), Helper::CRectF(0, 0, 1, 1));

    SSePaViewFixture g(2000, 1000);
    g.view.hide();
    g.view.OnZoomIn();
    g.view.OnWheel(120);
    g.view.OnZoom1To1();
    EXPECT_FLOAT_EQ(g.view.GetZoom(), 1.0f);
    g.view.OnZoomMin(); // works hidden, too
    g.view.show();
    g.view.OnZoom1To1();
    EXPECT_FLOAT_EQ(g.view.GetZoom(), 2.0f);
    // A double click away from 1 returns to the fit, at 1 outside the image it does nothing.
    g.view.OnDoubleClick(QPointF(0.3, 0.3));
    EXPECT_FLOAT_EQ(g.view.GetZoom(), 1.0f);
    g.view.OnDoubleClick(QPointF(1.0, 0.3));
    EXPECT_FLOAT_EQ(g.view.GetZoom(), 1.0f);
    g.view.OnDoubleClick(QPointF(0.2, 0.7));
    EXPECT_FLOAT_EQ(g.view.GetZoom(), 2.0f);
}

TEST(SePaImageView, WheelAndMapping)
{
    SSePaViewFixture f(2000, 1000);
    CSePa_Image& v = f.view;
    // A wheel event with delta 0 zooms in, a negative one out.
    const auto wheel = [&](int delta)
    {
        QWheelEvent event(QPointF(500, 400), v.mapToGlobal(QPointF(500, 400)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &event);
    };
    wheel(0);
    EXPECT_FLOAT_EQ(v.GetZoom(), float(double(1.1f)));
    wheel(-120);
    EXPECT_NEAR(v.GetZoom(), 1.0f, 1e-6f);

    // At zoom 1 the image lies at rows 150..649: above it the relative y is negative and
    // the pixel clamps to row 0; below it to the last row.
    const QPointF above = v.MapToImageRel(QPoint(500, 100));
    EXPECT_LT(above.y(), 0.0);
    EXPECT_NEAR(above.x(), 0.5, 0.002);
    EXPECT_EQ(v.MapToImagePixel(QPoint(500, 100)), QPoint(1000, 0));
    EXPECT_EQ(v.MapToImagePixel(QPoint(999, 700)), QPoint(1996, 999));
    EXPECT_EQ(v.MapToImagePixel(QPoint(-1, 300)), QPoint(-1, -1));
    EXPECT_EQ(v.GetVisibleImageRect(), QRect(0, 150, 1000, 500));
    // Outside the visible image no tool position is kept.
    v.UpdateCursorPosition(QPoint(500, 100));
    EXPECT_EQ(v.GetCursorPosition(), QPoint(-1, -1));
    v.UpdateCursorPosition(QPoint(500, 300));
    EXPECT_EQ(v.GetCursorPosition(), QPoint(500, 300));
}

TEST(SePaImageView, BrushMovesRepaintOnlyTheBrushRegion)
{
    SSePaPaintViewFixture f;
    f.data.Painter().SetActive(1, 13);
    SSePaPaintRecorder recorder;
    f.view.installEventFilter(&recorder);
    QApplication::processEvents();
    QSignalSpy updates(&f.view, &CSePa_Image::SigUpdate);
    QTest::mouseMove(&f.view, f.At(100, 50));
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.last().at(0).toUInt(), 36u);
    EXPECT_TRUE(f.data.Painter().GetCurrentArea().IsValid());
    const QRect brush = f.view.GetBrushRegionBounds();
    ASSERT_TRUE(brush.isValid());
    // (9 + 40) image pixels at scale 2, grown by 2 on every side.
    EXPECT_EQ(brush.width(), 98 + 4);
    recorder.painted = QRegion();
    f.view.Update(36);
    QApplication::processEvents();
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRegion(brush).contains(recorder.painted.boundingRect()));
    // A new result with it repaints everything.
    recorder.painted = QRegion();
    f.view.Update(37);
    QApplication::processEvents();
    EXPECT_EQ(recorder.painted.boundingRect(), f.view.rect());
}

TEST(SePaImageView, PressesBecomeStrokesFillsAndTheUnpaintedView)
{
    SSePaPaintViewFixture f;
    CSePa_Painter& painter = f.data.Painter();
    painter.SetActive(1, 13);
    QSignalSpy updates(&f.view, &CSePa_Image::SigUpdate);

    // A drag paints under the stroke only; its release asks for a new result.
    QTest::mouseMove(&f.view, f.At(40, 50));
    QTest::mousePress(&f.view, Qt::LeftButton, Qt::NoModifier, f.At(40, 50));
    for (int x = 44; x <= 80; x += 4)
        QTest::mouseMove(&f.view, f.At(x, 50));
    QTest::mouseRelease(&f.view, Qt::LeftButton, Qt::NoModifier, f.At(80, 50));
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    EXPECT_EQ(painter.GetBlock(), 0);
    TSePa_MaskBuffer& mask = f.Mask();
    EXPECT_GT(mask.Samples()[50 * 200 + 60], 0);
    EXPECT_EQ(mask.Samples()[10 * 200 + 60], 0);
    EXPECT_EQ(mask.Samples()[50 * 200 + 150], 0);
    EXPECT_TRUE(mask.m_pParam->bOccupied);

    // Two fill clicks at one widget position fill once: the second opens no block.
    painter.SetActive(8, 13);
    f.data.Masks().ClearSelectedMask();
    QTest::mouseClick(&f.view, Qt::LeftButton, Qt::NoModifier, f.At(150, 50));
    EXPECT_GT(mask.Samples()[50 * 200 + 150], 0);
    f.data.Masks().ClearSelectedMask();
    QTest::mousePress(&f.view, Qt::LeftButton, Qt::NoModifier, f.At(150, 50));
    EXPECT_EQ(painter.GetBlock(), 0);
    QTest::mouseRelease(&f.view, Qt::LeftButton, Qt::NoModifier, f.At(150, 50));
    EXPECT_EQ(mask.Samples()[50 * 200 + 150], 0);

    // Holding the right button shows the unpainted image and pans; releasing it ends the
    // pan (4) and asks for the result again (1).
    painter.SetActive(1, 13);
    f.host.image.assign(f.host.image.size(), 0);
    QTest::mousePress(&f.view, Qt::RightButton, Qt::NoModifier, f.At(100, 50));
    EXPECT_TRUE(f.view.IsShowingSource());
    EXPECT_TRUE(f.view.IsPanning());
    EXPECT_EQ(f.view.GetImage().pixel(100, 50), qRgb(0, 0, 0));
    QTest::mouseRelease(&f.view, Qt::RightButton, Qt::NoModifier, f.At(100, 50));
    EXPECT_FALSE(f.view.IsShowingSource());
    EXPECT_EQ(updates.last().at(0).toUInt(), 5u);
    EXPECT_NE(f.view.GetImage().pixel(100, 50), qRgb(0, 0, 0));
}

TEST(SePaRadarView, OverviewFrameAndDrags)
{
    SSePaTestHost host(200, 100);
    // A black picture so that only the frame is white.
    host.image.assign(host.image.size(), 0);
    CSePa_Radar radar(&host);
    radar.resize(206, 106);
    radar.show();
    radar.UpdateImage();
    ASSERT_FALSE(radar.pixmap().isNull());
    EXPECT_EQ(radar.UpdateLayout(), QRect(3, 3, 200, 100));
    EXPECT_EQ(radar.MapFromRel(QPointF(1, 1)), QPoint(202, 102));
    EXPECT_EQ(radar.MapToRel(QPoint(103, 53)), QPointF(0.5, 0.5));

    const auto whiteAt = [](const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    radar.OnSetZoomAera(Helper::CRectF(0.25, 0.25, 0.5, 0.5));
    QImage frame = radar.grab().toImage();
    const QRect r = radar.GetZoomFrame();
    EXPECT_TRUE(whiteAt(frame, r.left(), r.center().y()));
    EXPECT_FALSE(whiteAt(frame, r.center().x(), r.center().y()));
    // Smaller than 5 x 5: a cross at the frame's centre.
    radar.OnSetZoomAera(Helper::CRectF(0.5, 0.5, 0.01, 0.01));
    ASSERT_LT(radar.GetZoomFrame().width(), 5);
    frame = radar.grab().toImage();
    const QPoint c = radar.GetZoomFrame().center();
    EXPECT_TRUE(whiteAt(frame, c.x(), c.y()));
    EXPECT_TRUE(whiteAt(frame, c.x() + 2, c.y() + 2));
    EXPECT_TRUE(whiteAt(frame, c.x() - 2, c.y() + 2));
    EXPECT_FALSE(whiteAt(frame, c.x() + 2, c.y()));

    // A press and a drag move the view's centre; the wheel zooms it.
    QSignalSpy centres(&radar, &CSePa_Radar::SigSetZoomCenter);
    QSignalSpy wheels(&radar, &CSePa_Radar::SigWheel);
    QTest::mousePress(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(53, 28));
    QTest::mouseMove(&radar, QPoint(153, 78));
    QTest::mouseRelease(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(153, 78));
    QTest::mouseMove(&radar, QPoint(10, 10));
    ASSERT_EQ(centres.count(), 2);
    EXPECT_EQ(centres.at(0).at(0).toPointF(), QPointF(0.25, 0.25));
    EXPECT_EQ(centres.at(1).at(0).toPointF(), QPointF(0.75, 0.75));
    QWheelEvent wheel(QPointF(50, 50), radar.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&radar, &wheel);
    ASSERT_EQ(wheels.count(), 1);
    EXPECT_EQ(wheels.at(0).at(0).toInt(), -120);
}

TEST(SePaRadarView, ThumbnailSizesKindsAndLazyRendering)
{
    CSePa_Thumbnail thumb(true);
    EXPECT_EQ(thumb.size(), QSize(20, 20));
    thumb.SetThumbnailSize(QSize(15, 40));
    EXPECT_EQ(thumb.size(), QSize(20, 40));
    EXPECT_EQ(thumb.iconSize(), QSize(10, 30));
    thumb.SetThumbnailSize(QSize(0, 60));
    EXPECT_EQ(thumb.size(), QSize(20, 40));

    // An empty texture block: the checkerboard, or no icon without it.
    SSePa_ThumbnailContent none;
    thumb.ShowTextureSlot(none);
    EXPECT_EQ(thumb.Kind(), CSePa_Thumbnail::eTHUMB_CHECKER);
    EXPECT_FALSE(thumb.icon().isNull());
    CSePa_Thumbnail plain(false);
    plain.SetThumbnailSize(QSize(40, 40));
    plain.ShowTextureSlot(none);
    EXPECT_EQ(plain.Kind(), CSePa_Thumbnail::eTHUMB_EMPTY);
    EXPECT_TRUE(plain.icon().isNull());

    // An image: rendered once; a second refresh renders nothing.
    std::vector<std::uint16_t> pixels(size_t(8) * 4 * 3, 40000);
    SSePa_ThumbnailContent image;
    image.view = Helper::SImageView(pixels.data(), QSize(8, 4));
    plain.ShowImageView(image);
    EXPECT_EQ(plain.DrawnKind(), CSePa_Thumbnail::eTHUMB_IMAGE);
    ASSERT_FALSE(plain.icon().isNull());
    EXPECT_EQ(plain.icon().availableSizes().value(0), QSize(30, 15));
    const int renders = plain.RenderCount();
    plain.RefreshContent();
    EXPECT_EQ(plain.RenderCount(), renders);
}

// The painter's parts as the window arranges them, with a painted mask under its overlay:
// NIVOREL_SCREENSHOT_PAINTER names the picture to write (run under Xvfb).
TEST(SePaPainterScreenshot, PaintedMaskOverlayAndControls)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT_PAINTER");
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_PAINTER not set";
    GUI::UseIconTheme();
    SSePaTestHost host(600, 400);
    CSePa_PainterData data;
    sepaOpenPainter(data, host, CSePa_MaskDescription(0, 1));
    data.Masks().GetMask(CSePa_MaskDescription(0, 1)).m_pParam->bActive = true;
    CSePa_PaintParam& brush = data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 1));
    brush.m_range.iMinDiameter = brush.m_range.iMaxDiameter = 60;

    QWidget window;
    auto* columns = new QHBoxLayout(&window);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    auto* paint = new CSePa_PaintControls(&data, 1440, &window);
    auto* view = new CSePa_Image(&data, &window);
    left->addWidget(paint);
    left->addWidget(view, 1);
    auto* main = new CSePa_MainControls(view, &host, &window);
    auto* display = new CSePa_MaskDisplayControls(&window);
    auto* page = new CSePa_PageControls(&window);
    right->addWidget(main);
    right->addWidget(display);
    right->addStretch(1);
    right->addWidget(page);
    columns->addLayout(left, 1);
    columns->addLayout(right);
    QObject::connect(view, &CSePa_Image::SigUpdate, view, &CSePa_Image::Update);
    QObject::connect(view, &CSePa_Image::SigSetZoomAera, main->Radar(), &CSePa_Radar::OnSetZoomAera);
    window.resize(1296, 874);
    window.show();
    QApplication::processEvents();
    paint->Init();
    paint->PaintModeButton(0)->click();
    paint->UpdateControls();
    view->RenderImage();
    main->Init(true);
    main->Update(CSePa_Image::eRadar, false);
    view->SetMaskOpacity(display->GetMaskOpacity());

    const QRect r = view->GetImageRect();
    const auto at = [&](double x, double y) { return QPoint(r.left() + int(x * r.width()), r.top() + int(y * r.height())); };
    QTest::mouseMove(view, at(0.2, 0.6));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(0.2, 0.6));
    for (int i = 1; i <= 30; ++i)
        QTest::mouseMove(view, at(0.2 + i * 0.015, 0.6 - i * 0.01));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(0.65, 0.3));
    view->Update(CSePa_Image::eRender);
    QTest::mouseMove(view, at(0.75, 0.5));
    QApplication::processEvents();
    EXPECT_TRUE(data.Masks().GetMask(CSePa_MaskDescription(0, 1)).m_pParam->bOccupied);
    EXPECT_TRUE(window.grab().save(path));
}
