// The colour module's image view: zoom limits and the centre range, the double click
// between fit and 1:1, the colour under the mouse, picking from the picture (pipette
// cursor, 7 x 7 magnifier, the colour handed to the layer), the overlays, the wheel mode
// and saving the modified-pixel mask to the file the user picks.

#include "ColorViewsTesting.h"

#include "tools/colormodule/ColorModuleImage.h"

#include "gui/GUI_Helpers.h"
#include "model/BitmapConversion.h"
#include "project/OpenSaveHost.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using cmviews_testing::CModuleHostStandIn;
using ColorModule::CImage;

// A view of the host's picture in a widget of the given size, shown offscreen, with the
// module's image calculated and shown.
struct SCMViewFixture
{
    CModuleHostStandIn host;
    CImage view{&host, nullptr};

    explicit SCMViewFixture(QSize picture = QSize(200, 100), QSize widget = QSize(400, 200)) : host(picture)
    {
        view.resize(widget);
        view.show();
        view.Update(0x03);
    }
    // The widget position of a relative picture position.
    QPoint At(double x, double y) const
    {
        const QRectF r = view.GetPictureRect();
        return QPointF(r.x() + x * r.width(), r.y() + y * r.height()).toPoint();
    }
    // A layer that selects the reds, open and active.
    void OpenRedLayer(bool showMask)
    {
        ColorModule::SLayerData red;
        red.SetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
        red.bActive = true;
        red.bShowModifiedMask = showMask;
        red.fSoftness = 0.0f;
        host.layers = {red};
        host.open = 0;
    }
};

TEST(CMImage, ZoomLimitsFollowThePictureAndTheView)
{
    struct SCase
    {
        QSize picture;
        float fMaxZoom;
        float fPixelZoom;
    };
    // The view is 400 x 200.
    const SCase cases[] = {
        {QSize(200, 100), 5.0f, 1.0f}, {QSize(1600, 800), 40.0f, 4.0f}, {QSize(100, 400), 20.0f, 2.0f},
        {QSize(20, 10), 1.0f, 1.0f},   {QSize(400, 200), 10.0f, 1.0f},
    };
    for (const SCase& c : cases)
    {
        SCMViewFixture f(c.picture);
        EXPECT_FLOAT_EQ(f.view.GetMaxZoom(), c.fMaxZoom) << c.picture.width();
        EXPECT_FLOAT_EQ(f.view.GetPixelZoom(1.0f), c.fPixelZoom) << c.picture.width();
        // Requests outside 1 .. maximum are clamped.
        f.view.SetZoom(QPointF(0.5, 0.5), 1000.0f);
        EXPECT_FLOAT_EQ(f.view.GetZoom(), c.fMaxZoom);
        f.view.SetZoom(QPointF(0.5, 0.5), 0.1f);
        EXPECT_FLOAT_EQ(f.view.GetZoom(), 1.0f);
        // 1:1 shows one picture pixel per screen pixel, or the fitted picture when it is smaller.
        f.view.OnZoom1To1();
        EXPECT_NEAR(f.view.GetDisplayScale(), std::max(1.0f, f.view.GetFitScale()), 1e-4);
    }
}

TEST(CMImage, CentreIsFixedAtZoomOneAndKeepsThePictureEdgesAtTheViewsEdges)
{
    SCMViewFixture f(QSize(400, 200));
    QSignalSpy area(&f.view, &CImage::SigSetZoomArea);
    f.view.SetZoom(QPointF(0.1, 0.9), 1.0f);
    EXPECT_EQ(f.view.GetZoomCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(f.view.GetVisibleArea(), QRectF(0, 0, 1, 1));
    ASSERT_EQ(area.count(), 1);
    EXPECT_EQ(area.takeFirst().at(0).toRectF(), QRectF(0, 0, 1, 1));

    f.view.SetZoom(QPointF(0.0, 1.0), 4.0f);
    EXPECT_NEAR(f.view.GetZoomCenter().x(), 0.125, 1e-9);
    EXPECT_NEAR(f.view.GetZoomCenter().y(), 0.875, 1e-9);
    EXPECT_EQ(f.view.GetPictureRect(), QRectF(0, -600, 1600, 800));
    const QRectF visible = f.view.GetVisibleArea();
    EXPECT_NEAR(visible.x(), 0.0, 1e-9);
    EXPECT_NEAR(visible.y(), 0.75, 1e-9);
    EXPECT_NEAR(visible.width(), 0.25, 1e-9);
    EXPECT_NEAR(visible.height(), 0.25, 1e-9);
    EXPECT_NEAR(f.view.GetDisplayScale(), 4.0f, 1e-5);

    // The slider moves in equal steps of the zoom's logarithm and gives its position back.
    f.view.SetZoomSliderPosition(0.5f);
    EXPECT_NEAR(f.view.GetZoom(), std::sqrt(10.0f), 1e-3);
    EXPECT_NEAR(f.view.GetZoomSliderPosition(), 0.5f, 1e-5);
}

TEST(CMImage, DoubleClickTogglesBetweenFitAndOneToOne)
{
    SCMViewFixture f(QSize(800, 400));
    QSignalSpy words(&f.view, &CImage::SigUpdate);
    QTest::mouseDClick(&f.view, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_FLOAT_EQ(f.view.GetZoom(), 2.0f);
    EXPECT_NEAR(f.view.GetDisplayScale(), 1.0f, 1e-5);
    EXPECT_NEAR(f.view.GetZoomCenter().x(), 0.25, 1e-6);
    EXPECT_NEAR(f.view.GetZoomCenter().y(), 0.25, 1e-6);
    QTest::mouseDClick(&f.view, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_FLOAT_EQ(f.view.GetZoom(), 1.0f);
    EXPECT_GE(words.count(), 2);
    EXPECT_EQ(words.last().at(0).toUInt(), 0u);

    // Outside the picture a double click does nothing.
    SCMViewFixture narrow(QSize(100, 200), QSize(400, 200));
    QTest::mouseDClick(&narrow.view, Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_FLOAT_EQ(narrow.view.GetZoom(), 1.0f);
    // The zoom slots do nothing while the view is hidden.
    narrow.view.hide();
    narrow.view.OnZoomIn();
    EXPECT_FLOAT_EQ(narrow.view.GetZoom(), 1.0f);
}

TEST(CMImage, MouseColourIsTheColourUnderTheMouseAndBlackOutside)
{
    SCMViewFixture f;
    QSignalSpy colours(&f.view, &CImage::SigMouseColor);
    QTest::mouseMove(&f.view, f.At(0.1, 0.5));
    ASSERT_FALSE(colours.isEmpty());
    EXPECT_TRUE(colours.last().at(0).toBool());
    EXPECT_EQ(colours.last().at(1).value<QColor>(), QColor(255, 0, 0));
    f.view.Update(0);
    EXPECT_TRUE(colours.last().at(0).toBool());
    EXPECT_EQ(colours.last().at(1).value<QColor>(), QColor(255, 0, 0));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.view, &leave);
    EXPECT_FALSE(colours.last().at(0).toBool());
    EXPECT_EQ(colours.last().at(1).value<QColor>(), QColor(0, 0, 0));
    f.view.Update(0);
    EXPECT_FALSE(colours.last().at(0).toBool());
    EXPECT_EQ(colours.last().at(1).value<QColor>(), QColor(0, 0, 0));
}

TEST(CMImage, PickingASourceColourShowsPipetteAndMagnifierAndHandsTheColourOn)
{
    SCMViewFixture f;
    f.OpenRedLayer(false);
    f.host.srcPicking = 0;
    f.view.Update(0x63);
    QSignalSpy sources(&f.view, &CImage::SigSetSrcColor);

    // Over the red stripe: the pipette and the magnifier with the red pixels.
    QTest::mouseMove(&f.view, f.At(0.1, 0.5));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().cacheKey(), g_cursorPipette.pixmap().cacheKey());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), g_cursorPipette.shape());
    ASSERT_TRUE(f.view.Magnifier()->isVisible());
    const QImage& cells = f.view.Magnifier()->Picture();
    ASSERT_EQ(cells.size(), QSize(7, 7));
    for (QPoint cell : {QPoint(0, 0), QPoint(3, 3), QPoint(6, 6)})
        EXPECT_EQ(cells.pixelColor(cell), QColor(255, 0, 0));

    // Over grey nothing can be picked: the forbidden cursor, the magnifier in the overlay colour.
    QTest::mouseMove(&f.view, f.At(0.9, 0.5));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(f.view.Magnifier()->Picture().pixelColor(3, 3), f.host.pm);
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.At(0.9, 0.5));
    EXPECT_EQ(sources.count(), 0);

    // At the border of the picture the cells outside it stay black.
    QTest::mouseMove(&f.view, f.At(0.1, 0.0) + QPoint(0, 1));
    EXPECT_EQ(f.view.Magnifier()->Picture().pixelColor(3, 0), QColor(0, 0, 0));
    EXPECT_EQ(f.view.Magnifier()->Picture().pixelColor(3, 6), QColor(255, 0, 0));

    QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.At(0.1, 0.5));
    ASSERT_EQ(sources.count(), 1);
    EXPECT_EQ(sources.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_NEAR(sources.at(0).at(1).toPointF().x(), 0.1, 0.01);
    EXPECT_NEAR(sources.at(0).at(1).toPointF().y(), 0.5, 0.01);

    // Zoomed in beyond five screen pixels a picture pixel, the magnifier is not needed.
    f.view.SetZoom(QPointF(0.1, 0.5), 5.0f);
    QTest::mouseMove(&f.view, QPoint(200, 100));
    EXPECT_FALSE(f.view.Magnifier()->isVisible());

    // Picking ends: the application's cursor returns, the magnifier goes.
    f.host.srcPicking = -1;
    f.view.Update(0x63);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.view.Magnifier()->isVisible());
}

TEST(CMImage, DestinationIsPickedFromTheWheelWhichKeepsTheZoomAside)
{
    SCMViewFixture f;
    f.view.SetZoom(QPointF(0.5, 0.5), 3.0f);
    f.view.Update(0x80);
    ASSERT_FALSE(f.view.WheelImage().isNull());
    EXPECT_EQ(f.view.WheelImage().size(), QSize(200, 200));
    f.view.SetWheelMode(true);
    f.host.dstPicking = 0;
    f.view.Update(0x63);
    EXPECT_FLOAT_EQ(f.view.GetZoom(), 1.0f);
    EXPECT_EQ(f.view.DisplayedImage().size(), QSize(200, 200));
    QSignalSpy destinations(&f.view, &CImage::SigSetDstColor);
    // Straight right of the centre lies the wheel's hue 0.25 at full saturation.
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.At(0.92, 0.5));
    ASSERT_EQ(destinations.count(), 1);
    EXPECT_NEAR(destinations.at(0).at(0).value<QColor>().hsvHueF(), 0.25, 0.02);
    // A corner outside the wheel is black: nothing is picked there.
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.At(0.01, 0.01));
    EXPECT_EQ(destinations.count(), 1);

    f.view.SetWheelMode(false);
    f.host.dstPicking = -1;
    f.view.Update(0x63);
    EXPECT_FLOAT_EQ(f.view.GetZoom(), 3.0f);
    EXPECT_EQ(f.view.DisplayedImage().size(), QSize(200, 100));
}

TEST(CMImage, OverlayMarksTheModifiedPixelsOfTheOpenLayerAndThePixelsThatCannotBePicked)
{
    SCMViewFixture f;
    f.OpenRedLayer(true);
    f.view.Update(0x43);
    const QImage& overlay = f.view.OverlayImage();
    ASSERT_EQ(overlay.size(), QSize(200, 100));
    EXPECT_GT(overlay.pixelColor(10, 50).alpha(), 200) << "reds are modified";
    EXPECT_EQ(overlay.pixelColor(100, 50).alpha(), 0);
    EXPECT_EQ(overlay.pixelColor(190, 50).alpha(), 0);
    EXPECT_NEAR(overlay.pixelColor(10, 50).red(), f.host.mm.red(), 1) << "in the modified-mask colour";
    EXPECT_NEAR(overlay.pixelColor(10, 50).green(), f.host.mm.green(), 1);

    // While picking the source the overlay covers what cannot be picked (the grey).
    f.host.srcPicking = 0;
    f.view.Update(0x40);
    EXPECT_EQ(f.view.OverlayImage().pixelColor(10, 50).alpha(), 0);
    EXPECT_EQ(f.view.OverlayImage().pixelColor(100, 50).alpha(), 0);
    EXPECT_EQ(f.view.OverlayImage().pixelColor(190, 50).alpha(), 255);

    // An inactive open layer has no modified mask: nothing is shown for it.
    f.host.srcPicking = -1;
    f.host.layers[0].bActive = false;
    EXPECT_FALSE(f.view.UpdateMaskOverlay());
    EXPECT_FALSE(f.view.CreateModifiedMask());

    if (const QString dir = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR"); !dir.isEmpty())
    {
        f.host.layers[0].bActive = true;
        f.host.mm = QColor(48, 224, 224); // cyan, to stand out on the reds
        f.view.Update(0x40);
        QDir().mkpath(dir);
        EXPECT_TRUE(f.view.grab().save(QDir(dir).filePath("colormodule_view.png")));
    }
}

class CCMMaskDialogHost : public IOpenSaveHost
{
public:
    CCMMaskDialogHost() { SetOpenSaveHost(this); }
    ~CCMMaskDialogHost() override { SetOpenSaveHost(nullptr); }
    QString getSaveFileName(const QString&, const QString& path, const QString&, QString*) override
    {
        proposals << path;
        return answer;
    }
    std::unique_ptr<CProgressScope> openProgress(int, int) override { return nullptr; }
    QString answer;
    QStringList proposals;
};

TEST(CMImage, ModifiedMaskIsSavedToTheFileTheUserPicks)
{
    QTemporaryDir dir;
    CCMMaskDialogHost dialog;
    SCMViewFixture f;
    f.OpenRedLayer(false);
    f.view.Update(0x03);

    // Cancelled: nothing is written.
    f.view.OnSaveModifiedMask();
    ASSERT_EQ(dialog.proposals.count(), 1);
    EXPECT_TRUE(dialog.proposals.last().endsWith("_mask"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    dialog.answer = dir.filePath("modified.tiff");
    f.view.OnSaveModifiedMask();
    ASSERT_TRUE(QFileInfo::exists(dialog.answer));
    const QByteArray name = QFile::encodeName(dialog.answer);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(bitmap), 200u);
    std::vector<std::uint16_t> pixels(std::size_t(200) * 100 * 3);
    ConvertBitmapToRGB48(bitmap, pixels.data(), false);
    FreeImage_Unload(bitmap);
    auto at = [&pixels](int x, int y) { return pixels[(std::size_t(y) * 200 + std::size_t(x)) * 3]; };
    EXPECT_GT(at(10, 50), 60000) << "the red stripe is modified";
    EXPECT_EQ(at(100, 50), 0);
    EXPECT_EQ(at(190, 50), 0);

    // Without an active open layer there is no mask and no question.
    f.host.open = -1;
    f.view.OnSaveModifiedMask();
    EXPECT_EQ(dialog.proposals.count(), 2);
}
} // namespace
