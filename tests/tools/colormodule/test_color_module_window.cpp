// The colour-adjustment window: the order of its update pass, the abort of a pick, and the
// whole road through its real controls on a picture with red, green and grey areas: a
// layer added, its source picked from a red pixel of the view, its destination hue dragged,
// the result checked, and the layer removed again with its own button. With
// NIVOREL_SCREENSHOT_DIR set the window with two layers is saved there as a PNG. A result
// calculated on the worker, held at a gate: the window takes keys and slider moves meanwhile,
// and only the result of the latest layers is shown.

#include "ColorViewsTesting.h"
#include "ModalWatchdog.h"
#include "WorkerGate.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"
#include "tools/colormodule/ColorBaseControls.h"
#include "tools/colormodule/ColorControls.h"
#include "tools/colormodule/ColorLayer.h"
#include "tools/colormodule/ColorModuleImage.h"
#include "tools/colormodule/ColorModuleWindow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A red left third, a green middle third and a grey right third.
struct SCmwPicture
{
    int width;
    int height;
    std::vector<unsigned short> samples;
    SCmwPicture(int w, int h) : width(w), height(h), samples(size_t(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                unsigned short* p = &samples[(size_t(y) * w + x) * 3];
                const int third = x * 3 / w;
                p[0] = third == 0 ? 54000 : third == 1 ? 8000 : 31000;
                p[1] = third == 0 ? 7000 : third == 1 ? 52000 : 31000;
                p[2] = third == 0 ? 6000 : third == 1 ? 9000 : 31000;
            }
    }
    std::uint64_t revision = 1;
    ColorModule::SSourceImage View()
    {
        return ColorModule::SSourceImage{Helper::SImageView(samples.data(), QSize(width, height)), revision};
    }
    const unsigned short* Pixel(int x, int y) const { return &samples[(size_t(y) * width + x) * 3]; }
};

void cmwAnswerYes()
{
    test_support::WhenReady(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        []
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::YesRole) b->click();
        });
}

// Drags a slider's handle by dx pixels with the mouse.
void cmwDragSlider(GUI::CSlider* slider, int dx)
{
    GUI::COpacitySlider* inner = slider->Slider();
    const QPoint from = inner->HandleRect().center();
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), inner->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(inner, &move);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, to);
}

int cmwMaxDifference(const unsigned short* a, const unsigned short* b)
{
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::abs(int(a[c]) - int(b[c])));
    return d;
}
} // namespace

TEST(ColorModuleWindow, TheUpdatePassReachesTheSectionsInOrder)
{
    SCmwPicture picture(40, 30);
    CColorModule window([&picture] { return picture.View(); }, nullptr);
    window.Init();
    std::vector<std::string> reached;
    window.SetUpdateTrace([&reached](const char* section) { reached.emplace_back(section); });
    window.OnUpdate(0x73);
    const std::vector<std::string> expected = {"radar", "display", "list", "view", "histogram", "pages"};
    EXPECT_EQ(reached, expected);
}

TEST(ColorModuleWindow, AbortWithoutAPickOnlyWritesItsLine)
{
    SCmwPicture picture(40, 30);
    CColorModule window([&picture] { return picture.View(); }, nullptr);
    window.Init();
    window.show();
    window.LayerList()->AddLayer();
    QSignalSpy words(window.LayerList(), &ColorModule::CColorControls::SigUpdate);
    testing::internal::CaptureStdout();
    window.OnAbort();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CColorModule;:OnAbort()\n");
    EXPECT_EQ(words.count(), 0);

    // With a pick, the abort (the window's Escape) ends it.
    ColorModule::CColorLayer* panel = window.LayerList()->Layer(0);
    panel->OnPickSrcColor(true);
    ASSERT_TRUE(window.PickShortcut()->isEnabled());
    window.PickShortcut()->activated();
    EXPECT_FALSE(panel->IsPickingSrc());
    EXPECT_FALSE(window.PickShortcut()->isEnabled());
    EXPECT_TRUE(window.LayerList()->isEnabled());
}

namespace
{
// The window over the picture, shown, with everything computed once.
class ColorModuleRoad : public testing::Test
{
protected:
    ColorModuleRoad() : picture(90, 60), window([this] { return picture.View(); }, nullptr)
    {
        cmviews_testing::EnsureColorTables();
        window.Init();
        window.show();
        QApplication::processEvents();
    }
    ColorModule::CColorControls* List() const { return window.LayerList(); }
    const unsigned short* Result(int x, int y)
    {
        const Helper::SImageView r = window.GetResultImage();
        return r.data + (size_t(y) * r.width + x) * 3;
    }
    // Clicks the view at a relative picture position.
    void ClickView(QPointF rel)
    {
        ColorModule::CImage* view = window.ImageView();
        const QRectF p = view->GetPictureRect();
        const QPoint at(int(p.x() + rel.x() * p.width()), int(p.y() + rel.y() * p.height()));
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    }
    void AddPickedLayer(QPointF rel)
    {
        QTest::mouseClick(List()->AddButton(), Qt::LeftButton);
        ColorModule::CColorLayer* panel = List()->Layer(List()->Count() - 1);
        QTest::mouseClick(panel->PickSrcButton(), Qt::LeftButton);
        ClickView(rel);
    }

    SCmwPicture picture;
    CColorModule window;
};
} // namespace

TEST_F(ColorModuleRoad, ARedPickedInTheViewTurnsWithTheDestinationHueAndGoesWithItsLayer)
{
    ASSERT_TRUE(window.GetResultImage().IsValid());
    EXPECT_EQ(cmwMaxDifference(Result(10, 30), picture.Pixel(10, 30)), 0) << "no layer: the picture";

    QTest::mouseClick(List()->AddButton(), Qt::LeftButton);
    ASSERT_EQ(List()->Count(), 1);
    ColorModule::CColorLayer* panel = List()->Layer(0);
    ASSERT_TRUE(panel->IsOpen());
    QTest::mouseClick(panel->PickSrcButton(), Qt::LeftButton);
    ASSERT_TRUE(panel->IsPickingSrc());
    ClickView(QPointF(1.0 / 6.0, 0.5));
    EXPECT_FALSE(panel->IsPickingSrc()) << "the click in the view ended the pick";
    const ColorModule::SLayerData& r = panel->Record();
    ASSERT_TRUE(r.bActive);
    EXPECT_TRUE(r.fSrcHue < 0.05f || r.fSrcHue > 0.95f) << "a red was picked: " << r.fSrcHue;
    EXPECT_NEAR(r.fPntSrcPosRel.x(), 1.0 / 6.0, 0.03);

    // The destination hue dragged with the mouse, a good way round the wheel.
    GUI::CSlider* hue = panel->DstControls()->HueSlider();
    List()->ensureWidgetVisible(hue);
    QApplication::processEvents();
    cmwDragSlider(hue, hue->Slider()->width() / 3);
    EXPECT_GT(r.fDstHue, 0.15f);
    for (int y : {5, 30, 55})
    {
        EXPECT_GT(cmwMaxDifference(Result(12, y), picture.Pixel(12, y)), 5000) << "the reds turn";
        EXPECT_LE(cmwMaxDifference(Result(45, y), picture.Pixel(45, y)), 1) << "the greens stay";
        EXPECT_LE(cmwMaxDifference(Result(80, y), picture.Pixel(80, y)), 1) << "the greys stay";
    }

    // Removed with its own button (and deleted once its signal has been delivered).
    test_support::CModalWatchdog watchdog(20);
    cmwAnswerYes();
    List()->ensureWidgetVisible(panel->RemoveButton());
    QApplication::processEvents();
    QTest::mouseClick(panel->RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(List()->Count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Helper::SImageView result = window.GetResultImage();
    EXPECT_EQ(std::memcmp(result.data, picture.samples.data(), picture.samples.size() * 2), 0)
        << "without the layer the result is the picture again";
}

namespace
{
// The worker's engine call held at the gate.
test_support::CWorkerGate g_cmwGate;

int cmwGatedCalc(const ColorModule::SBaseData* record)
{
    g_cmwGate.Pass();
    return MP_UI_CalcCMEffects(record);
}

// Every picture on the worker, through the gate, for the test's lifetime.
struct SCmwBackground
{
    SCmwBackground()
    {
        g_cmwGate.Set(true);
        CColorModule::SetBackgroundPixels(0);
        CColorModule::SetBackgroundCalcFunction(&cmwGatedCalc);
    }
    ~SCmwBackground()
    {
        g_cmwGate.Set(true);
        CColorModule::SetBackgroundPixels(1000000);
        CColorModule::SetBackgroundCalcFunction(nullptr);
    }
};
} // namespace

TEST_F(ColorModuleRoad, InputIsHandledWhileTheResultIsCalculatedAndOnlyTheLatestLayersAreShown)
{
    SCmwBackground background;
    AddPickedLayer(QPointF(1.0 / 6.0, 0.5));
    ASSERT_TRUE(test_support::WaitUntil([this] { return !window.IsCalculating(); }));
    QApplication::processEvents();
    ColorModule::CColorLayer* panel = List()->Layer(0);
    const ColorModule::SLayerData& r = panel->Record();
    ASSERT_TRUE(r.bActive);
    const Helper::SImageView view = window.GetResultImage();
    const std::vector<unsigned short> shown(view.data, view.data + size_t(view.width) * view.height * 3);

    // A hue change: its calculation is held at the gate.
    g_cmwGate.Set(false);
    GUI::CSlider* hue = panel->DstControls()->HueSlider();
    List()->ensureWidgetVisible(hue);
    QApplication::processEvents();
    cmwDragSlider(hue, hue->Slider()->width() / 3);
    ASSERT_TRUE(test_support::WaitUntil([&] { return g_cmwGate.Reached() == 1; }));
    ASSERT_TRUE(window.IsCalculating());

    // A key and a second slider move are handled while it is held.
    const bool open = panel->IsOpen();
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_1);
    EXPECT_NE(panel->IsOpen(), open);
    QTest::keyClick(&window, Qt::Key_1);
    EXPECT_EQ(panel->IsOpen(), open);
    const float firstHue = r.fDstHue;
    cmwDragSlider(hue, -hue->Slider()->width() / 6);
    EXPECT_NE(r.fDstHue, firstHue);
    EXPECT_TRUE(window.IsCalculating());
    EXPECT_EQ(g_cmwGate.Reached(), 1) << "one calculation at a time";

    // The held calculation ends; its result is of older layers and is not shown: the newer
    // one is calculated (held again: the gate counts anew) and the picture stays as it was.
    g_cmwGate.Set(false, 1);
    ASSERT_TRUE(test_support::WaitUntil([&] { return g_cmwGate.Reached() == 1; }));
    EXPECT_TRUE(window.IsCalculating());
    EXPECT_EQ(std::memcmp(view.data, shown.data(), shown.size() * 2), 0);

    g_cmwGate.Set(true);
    ASSERT_TRUE(test_support::WaitUntil([this] { return !window.IsCalculating(); }));
    QApplication::processEvents();
    EXPECT_EQ(g_cmwGate.Reached(), 1);

    // The result shown is the one the synchronous calculation gives for the final layers.
    QList<ColorModule::SLayerData> layers;
    List()->GetLayerData(layers);
    ColorModule::SData expected;
    ASSERT_TRUE(expected.FitImages(QSize(picture.width, picture.height)));
    ASSERT_TRUE(expected.CalcImage(expected.PrepareBaseData(-1, false, layers, picture.View())));
    const Helper::SImageView result = window.GetResultImage();
    EXPECT_EQ(std::memcmp(result.data, expected.m_ResultImage.GetData(), shown.size() * 2), 0);
    EXPECT_NE(std::memcmp(result.data, shown.data(), shown.size() * 2), 0);
}

TEST_F(ColorModuleRoad, Screenshot)
{
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    window.resize(1400, 920);
    QApplication::processEvents();
    AddPickedLayer(QPointF(1.0 / 6.0, 0.5));
    AddPickedLayer(QPointF(0.5, 0.5));
    ASSERT_EQ(List()->Count(), 2);
    ColorModule::CColorLayer* second = List()->Layer(1);
    second->Record().fDstHue = 0.6f;
    second->Record().fDstSat = 0.8f;
    window.OnUpdate(0x73);
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("color-module-window.png"))));
}
