// The compare window driven through its real controls, offscreen, over two synthetic
// images: a dark original and a bright processed image with a pattern.
#include "tools/CompareWindow.h"
#include "tools/CompareWindowView.h"

#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"

#include "../FixedToolDialogTesting.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Two synthetic 16-bit RGB pictures of the same size plus the window data that points into them.
// Every pointer in data refers to this object's own buffers and title, so the object must stay
// alive, and at the same place, for as long as a window uses data.
struct SComparePictures
{
    int width, height;
    std::vector<std::uint16_t> original, processed;
    // The title has non-ASCII letters, so the window-title check further down shows that the
    // UTF-16 text reaches the window unchanged.
    std::u16string title = u"Vergleich \u00e4\u00f6";
    SCompareWindowData data;

    SComparePictures(int w, int h) : width(w), height(h)
    {
        // Three interleaved channels per pixel, sized in size_t. For example, 2400 x 1600 x 3
        // gives 11,520,000 values per buffer.
        original.resize(size_t(w) * h * 3);
        processed.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Pixel (x, y) starts at value (y * w + x) * 3. The same index is used for both
                // buffers, so their pixels line up one to one.
                std::uint16_t* o = &original[(size_t(y) * w + x) * 3];
                std::uint16_t* p = &processed[(size_t(y) * w + x) * 3];
                // The original is a grey checkerboard of 16-pixel squares at 4000 or 6000. Both
                // values are far below the 16-bit range, so the original renders dark, which the
                // brightness checks below rely on.
                o[0] = o[1] = o[2] = std::uint16_t(4000 + ((x / 16 + y / 16) % 2) * 2000);
                // Red ramps from 30000 at the left edge to just under 60000 at the right. At x =
                // 1200 of 2400 it is 30000 + 30000 * 1200 / 2400 = 45000. The product stays within
                // int for these widths.
                p[0] = std::uint16_t(30000 + 30000 * x / w);
                p[1] = std::uint16_t(30000 + 30000 * y / h);
                // Blue alternates 60000 and 40000 in 32-pixel squares. With the ramps this keeps
                // every processed channel at 30000 or more, so the processed picture renders
                // bright.
                p[2] = ((x / 32 + y / 32) % 2) != 0 ? 60000 : 40000;
            }
        // Both images get the same size. The window is shown here only with equal sizes.
        data.title = title.c_str();
        data.render.first = original.data();
        data.render.firstWidth = w;
        data.render.firstHeight = h;
        data.render.second = processed.data();
        data.render.secondWidth = w;
        data.render.secondHeight = h;
    }
};

// Builds a mouse event with both local and global positions and delivers it synchronously, so its
// effect can be checked right after the call. The defaults suit plain pointer moves with no
// button.
void compareSend(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
                 Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs the window modally on the pictures; `check` runs while it is shown, then Accept.
int compareRun(CSRCompareWindow& window, const SCompareWindowData& data, const std::function<void()>& check)
{
    // The zero-delay timer only fires once Show has started its modal loop, so the check runs
    // while the window is up. processEvents lets pending show and layout events settle first.
    // Clicking Accept then ends the loop so that Show returns; without the click, Show would not
    // return.
    QTimer::singleShot(0,
                       [&window, check]
                       {
                           QApplication::processEvents();
                           if (check) check();
                           window.PageControls()->AcceptButton()->click();
                       });
    // Returns the dialog result from Show, which the tests compare with eACCEPTED.
    return window.Show(&data);
}
} // namespace

// The dialog takes 85 percent of each screen dimension, rounded down. For example, 1280 x 1024
// gives 1088 x 870.4, so the dialog is 1088 x 870.
TEST(CompareWindowGeometry, DialogSizeFollowsThePrimaryScreen)
{
    struct SCase
    {
        QSize screen, dialog;
    };
    const SCase cases[] = {{{1920, 1080}, {1632, 918}}, {{1280, 1024}, {1088, 870}}, {{800, 600}, {680, 510}}};
    for (const SCase& c : cases)
        EXPECT_EQ(CompareWindowSizeForScreen(c.screen), c.dialog) << c.screen.width();
}

TEST(CompareWindowGeometry, AWindowModalFrameOfTheScreensSize)
{
    // An empty screen size makes the window use the primary screen, with 1280 x 1024 as the
    // fallback. The expected frame is derived the same way.
    for (const QSize screen : {QSize(1920, 1080), QSize()})
    {
        CSRCompareWindow window(nullptr, screen);
        const QSize expected =
            CompareWindowSizeForScreen(screen.isEmpty() ? GUI::PrimaryScreenSize(QSize(1280, 1024)) : screen);
        SCOPED_TRACE(expected.width());
        ExpectFixedToolDialogFrame(window, expected);
    }
}

TEST(CompareWindowControls, ModeRadarAndLoupeEmitTheirUpdates)
{
    CSRCompareWindow window(nullptr);
    CSuRe_TopControls* controls = window.TopControls();
    QList<quint32> updates;
    int captions = 0;
    // Collects every update flag word, so the test can check that each click emits exactly one.
    QObject::connect(controls, &CSuRe_TopControls::SigUpdate, [&](quint32 flags) { updates << flags; });
    QObject::connect(controls, &CSuRe_TopControls::SigDisplayModeChanged, [&] { ++captions; });
    struct SStep
    {
        int mode;
        quint32 flags;
    };
    // From mode 1: within one arrangement only the view, across arrangements view and place.
    const SStep steps[] = {{0, 0x10}, {2, 18}, {3, 0x10}, {1, 18}, {1, 0x10}};
    for (const SStep& s : steps)
    {
        controls->DisplayModeButton(s.mode)->click();
        ASSERT_EQ(updates.count(), 1) << s.mode;
        EXPECT_EQ(updates.takeFirst(), s.flags) << s.mode;
        EXPECT_EQ(controls->DisplayMode(), s.mode);
    }
    // The caption signal fires once per click, including the click on the mode that was already
    // current.
    EXPECT_EQ(captions, 5);

    // Without images no radar is needed: its toggle is off limits; the slot alone re-renders.
    EXPECT_FALSE(controls->RadarButton()->isEnabled());
    // The radar button is disabled, but calling its slot directly still emits a 0x10 update and
    // leaves the radar off.
    controls->OnRadarEnabled(false);
    EXPECT_EQ(updates.takeFirst(), 0x10u);
    EXPECT_FALSE(controls->IsRadarEnabled());
    // The placement buttons wait for the loupe.
    EXPECT_FALSE(controls->ZoomModeButton(1)->isEnabled());
    controls->ZoomButton()->click();
    // Turning the loupe on emits 192, that is 0xC0, and enables the placement buttons.
    EXPECT_EQ(updates.takeFirst(), 192u);
    EXPECT_TRUE(controls->IsZoomEnabled());
    ASSERT_TRUE(controls->ZoomModeButton(1)->isEnabled());
    // The placement applies from the next pointer move: no update; unknown ids change nothing.
    controls->ZoomModeButton(1)->click();
    EXPECT_EQ(controls->ZoomMode(), 1);
    // Id 5 is outside the placement buttons' range and leaves placement 1 in place.
    controls->OnZoomModeChanged(5);
    EXPECT_EQ(controls->ZoomMode(), 1);
    EXPECT_TRUE(updates.isEmpty());
    controls->ZoomButton()->click();
    // Turning the loupe off emits 0x01 and disables the placement buttons again.
    EXPECT_EQ(updates.takeFirst(), 0x01u);
    EXPECT_FALSE(controls->ZoomModeButton(1)->isEnabled());
}

TEST(CompareWindowControls, ShortcutClicksTheLoupeToggle)
{
    QTemporaryDir dir;
    const QString withKey = dir.filePath("with.ini"), without = dir.filePath("without.ini");
    QFile file(withKey);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only this file binds toggleZoom in the SRCompareWindow section. The other file has just a
    // CropWindow entry, so it yields no shortcut for this window.
    file.write("[SRCompareWindow]\ntoggleZoom=Z\n");
    file.close();
    QFile empty(without);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("[CropWindow]\nmoveLeft=Qt::Key_Left\n");
    empty.close();

    CSRCompareWindow window(nullptr);
    // InitShortcuts accepts a null registry and creates no shortcut from it.
    window.InitShortcuts(nullptr);
    {
        // This registry lives in its own scope, so it is destroyed before the one that binds the
        // key is made.
        CShortcutRegistry registry(without);
        window.InitShortcuts(&registry);
        EXPECT_TRUE(window.TopControls()->findChildren<QShortcut*>().isEmpty());
    }
    CShortcutRegistry registry(withKey);
    window.InitShortcuts(&registry);
    EXPECT_EQ(registry.section(), "SRCompareWindow");
    const QList<QShortcut*> shortcuts = window.TopControls()->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0]->key(), QKeySequence("Z"));
    // Emitting activated directly stands in for a key press, which offscreen would need focus and
    // a real key event.
    emit shortcuts[0]->activated();
    EXPECT_TRUE(window.TopControls()->IsZoomEnabled());
    EXPECT_TRUE(window.TopControls()->ZoomButton()->isChecked());
}

TEST(CompareWindow, ShowsBothImagesPansAndReleasesItsMemory)
{
    SComparePictures pictures(2400, 1600);
    CSRCompareWindow window(nullptr);
    // The window has its fixed size before it is ever shown.
    EXPECT_EQ(window.size(), window.FixedSize());
    const int result = compareRun(
        window, pictures.data,
        [&]
        {
            EXPECT_EQ(window.windowTitle(), QString::fromUtf16(pictures.title.c_str()));
            CSuRe_TopControls* controls = window.TopControls();
            CSuRe_Image* view = window.View();
            // Defaults: split with the original left, radar on, loupe off.
            EXPECT_EQ(controls->DisplayMode(), 1);
            EXPECT_TRUE(controls->DisplayModeButton(1)->isChecked());
            EXPECT_TRUE(controls->RadarButton()->isChecked());
            EXPECT_FALSE(controls->ZoomButton()->isChecked());
            EXPECT_FALSE(controls->ZoomModeButton(0)->isEnabled());
            EXPECT_FALSE(window.PageControls()->DiscardButton()->isVisible());
            EXPECT_EQ(window.InfoArea()->LeftLabel()->text(), "Compare Window Original Image FAMILY_NIVOREL");
            EXPECT_EQ(window.InfoArea()->RightLabel()->text(), "Compare Window Processed Image FAMILY_NIVOREL");

            // A large image: the viewport fills the image area, centred on the middle.
            ASSERT_TRUE(view->Viewport().isValid());
            EXPECT_EQ(view->Viewport().size(), view->ImageArea().size());
            // The tolerance is one image pixel, 1/2400 of the width.
            EXPECT_NEAR(view->RelativeCentre().x(), 0.5, 1.0 / 2400);
            EXPECT_TRUE(view->IsRadarNeeded());
            ASSERT_TRUE(controls->RadarButton()->isEnabled());
            EXPECT_FALSE(view->RadarOverview().isNull());
            // Switched off, the radar neither shows nor takes presses.
            controls->RadarButton()->click();
            EXPECT_FALSE(controls->IsRadarEnabled());
            // With the radar off, a press where the radar would be starts an ordinary pan. The
            // release at the same point leaves the centre where it was.
            compareSend(view, QEvent::MouseButtonPress, view->RadarImage().center(), Qt::LeftButton,
                        Qt::LeftButton);
            EXPECT_EQ(view->DragMode(), 1); // a pan of the picture under it
            compareSend(view, QEvent::MouseButtonRelease, view->RadarImage().center(), Qt::LeftButton);
            EXPECT_NEAR(view->RelativeCentre().x(), 0.5, 1.0 / 2400);
            controls->RadarButton()->click();
            EXPECT_TRUE(controls->IsRadarEnabled());
            // The radar sits bottom left while the original is left (modes 1 and 3).
            EXPECT_EQ(view->RadarImage().left(), 42);
            const QImage shown = view->ViewImage();
            ASSERT_FALSE(shown.isNull());
            // In split mode the divider is at half the viewport width. Samples 20 pixels to either
            // side fall in the original and the processed half.
            const int divider = view->Viewport().width() / 2;
            const int y = shown.height() / 2;
            EXPECT_LT(qGray(shown.pixel(divider - 20, y)), 40);  // original, dark
            EXPECT_GT(qGray(shown.pixel(divider + 20, y)), 100); // processed, bright

            // Panning: the picture follows the pointer pixel for pixel.
            const QPoint start = view->ImageArea().center();
            const QPoint offset = view->Offset();
            compareSend(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(view->DragMode(), 1);
            compareSend(view, QEvent::MouseMove, start + QPoint(-100, -50), Qt::NoButton, Qt::LeftButton);
            compareSend(view, QEvent::MouseButtonRelease, start + QPoint(-100, -50), Qt::LeftButton);
            EXPECT_EQ(view->DragMode(), 0);
            // The offset follows the pointer exactly, while the relative centre moves the other
            // way. A drag of (-100, -50) moves the centre to 0.5 + 100/2400, about 0.5417, and to
            // 0.5 + 50/1600 = 0.53125.
            EXPECT_EQ(view->Offset(), offset + QPoint(-100, -50));
            const QPointF centre = view->RelativeCentre();
            EXPECT_NEAR(centre.x(), 0.5 + 100.0 / 2400, 1.0 / 2400);
            EXPECT_NEAR(centre.y(), 0.5 + 50.0 / 1600, 1.0 / 1600);

            // Modes 0 and 1 swap captions and keep the position; side by side lays out
            // again around the same relative centre.
            controls->DisplayModeButton(0)->click();
            EXPECT_EQ(view->Offset(), offset + QPoint(-100, -50));
            EXPECT_EQ(window.InfoArea()->LeftLabel()->text(), "Compare Window Processed Image FAMILY_NIVOREL");
            EXPECT_GT(view->RadarImage().left(), view->ImageArea().width() / 2); // radar moves right
            controls->DisplayModeButton(2)->click();
            // Side by side places both 2400-pixel images in one content area 4800 pixels wide.
            EXPECT_EQ(view->Content().width(), 2 * 2400);
            EXPECT_NEAR(view->RelativeCentre().x(), centre.x(), 1.0 / 2400);
            EXPECT_NEAR(view->RelativeCentre().y(), centre.y(), 1.0 / 1600);
            const QImage sideBySide = view->ViewImage();
            // Each half shows the same area: processed left, original right.
            const int half = view->Viewport().width() / 2;
            EXPECT_GT(qGray(sideBySide.pixel(half / 2, y)), 100);
            EXPECT_LT(qGray(sideBySide.pixel(half + half / 2, y)), 40);

            // A double click centres again; a press on the radar's border starts nothing,
            // a press on its picture jumps there.
            compareSend(view, QEvent::MouseButtonDblClick, start, Qt::LeftButton, Qt::LeftButton);
            EXPECT_NEAR(view->RelativeCentre().x(), 0.5, 1.0 / 2400);
            compareSend(view, QEvent::MouseButtonRelease, start, Qt::LeftButton);
            const QRect radar = view->RadarImage();
            // Three pixels above and left of the radar picture lies its border. A press there
            // leaves DragMode at 0.
            compareSend(view, QEvent::MouseButtonPress, radar.topLeft() - QPoint(3, 3), Qt::LeftButton,
                        Qt::LeftButton);
            EXPECT_EQ(view->DragMode(), 0);
            compareSend(view, QEvent::MouseButtonRelease, radar.topLeft() - QPoint(3, 3), Qt::LeftButton);
            // Two pixels inside the radar's top-left corner, a press starts radar dragging (mode
            // 2). It moves the centre near the image's top left and aligns the marker with the
            // radar's corner.
            compareSend(view, QEvent::MouseButtonPress, radar.topLeft() + QPoint(2, 2), Qt::LeftButton,
                        Qt::LeftButton);
            EXPECT_EQ(view->DragMode(), 2);
            EXPECT_LT(view->RelativeCentre().x(), 0.2);
            EXPECT_LT(view->RelativeCentre().y(), 0.2);
            EXPECT_EQ(view->RadarMarker().topLeft(), radar.topLeft());
            compareSend(view, QEvent::MouseButtonRelease, radar.topLeft() + QPoint(2, 2), Qt::LeftButton);
        });
    EXPECT_EQ(result, GUI::CDialog::eACCEPTED);
    // Nothing of the images is held once the window is closed.
    EXPECT_FALSE(window.View()->HoldsImageMemory());
    EXPECT_EQ(window.Data().render.first, nullptr);
}

TEST(CompareWindow, LoupeFollowsThePointerAndTurnsNearTheEdges)
{
    SComparePictures pictures(2400, 1600);
    CSRCompareWindow window(nullptr);
    compareRun(window, pictures.data,
               [&]
               {
                   CSuRe_TopControls* controls = window.TopControls();
                   CSuRe_Image* view = window.View();
                   controls->ZoomButton()->click();
                   EXPECT_TRUE(controls->ZoomModeButton(0)->isEnabled());
                   const QRect area = view->ImageArea();
                   const QPoint middle = area.center();

                   // Placement 0: centred on the pointer, three times enlarged.
                   compareSend(view, QEvent::MouseMove, middle);
                   ASSERT_TRUE(view->IsLoupeShown());
                   const QRect frame = view->LoupeFrame();
                   // In placement 0 the frame's centre, its top left plus half its size, is
                   // exactly the pointer.
                   EXPECT_EQ(frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2), middle);
                   const QImage loupe = view->LoupeImagePixels();
                   ASSERT_FALSE(loupe.isNull());
                   EXPECT_EQ(loupe.width(), view->LoupeImage().width());
                   // The covered fraction of the width, times 2400 image pixels, times the
                   // enlargement of 3, gives the loupe's pixel width. A 300-pixel loupe therefore
                   // covers 100 image pixels, a fraction of 1/24.
                   EXPECT_NEAR(view->RelativeLoupe().width() * 2400 * 3, loupe.width(), 0.01);
                   // Split at its middle: original left, processed right (mode 1).
                   const int ly = loupe.height() / 2;
                   // LoupeDivider is measured in loupe-image pixels. Five pixels either side land
                   // in the original and the processed part.
                   EXPECT_LT(qGray(loupe.pixel(view->LoupeDivider() - 5, ly)), 40);
                   EXPECT_GT(qGray(loupe.pixel(view->LoupeDivider() + 5, ly)), 100);

                   // Placement 1: beside the pointer; near the right edge it turns left and
                   // stays there until the left edge comes near.
                   controls->ZoomModeButton(1)->click();
                   compareSend(view, QEvent::MouseMove, middle);
                   EXPECT_EQ(view->LoupeDirection().x(), 1);
                   // To the right, the frame starts 20 pixels past the pointer.
                   EXPECT_EQ(view->LoupeFrame().left(), middle.x() + 20);
                   const QPoint nearRight(area.right() - 30, middle.y());
                   compareSend(view, QEvent::MouseMove, nearRight);
                   EXPECT_EQ(view->LoupeDirection().x(), -1);
                   // Near the right edge the direction flips to -1, and the frame's right edge
                   // sits 21 pixels left of the pointer.
                   EXPECT_EQ(view->LoupeFrame().right(), nearRight.x() - 21);
                   compareSend(view, QEvent::MouseMove, middle);
                   // Back in the middle the loupe keeps pointing left. Only a pointer near the
                   // left edge turns it right again.
                   EXPECT_EQ(view->LoupeDirection().x(), -1);
                   compareSend(view, QEvent::MouseMove, QPoint(area.left() + 30, middle.y()));
                   EXPECT_EQ(view->LoupeDirection().x(), 1);

                   // Over the radar the loupe hides; leaving the view hides it too.
                   compareSend(view, QEvent::MouseMove, view->RadarImage().center());
                   EXPECT_FALSE(view->IsLoupeShown());
                   compareSend(view, QEvent::MouseMove, middle);
                   EXPECT_TRUE(view->IsLoupeShown());
                   // A Leave event hides the loupe just as a move over the radar does.
                   QEvent leave(QEvent::Leave);
                   QApplication::sendEvent(view, &leave);
                   EXPECT_FALSE(view->IsLoupeShown());

                   // At the image's left edge the rendered part shifts so that the pointed
                   // column stays in the loupe's middle.
                   controls->ZoomModeButton(0)->click();
                   // A 5000-pixel drag to the right, more than the 2400-pixel image is wide, is
                   // used to bring the image's left edge into view. firstColumn is then that
                   // edge's screen column: the viewport origin plus the offset.
                   compareSend(view, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
                   compareSend(view, QEvent::MouseMove, middle + QPoint(5000, 0), Qt::NoButton, Qt::LeftButton);
                   compareSend(view, QEvent::MouseButtonRelease, middle + QPoint(5000, 0), Qt::LeftButton);
                   const QPoint firstColumn(view->ViewportOrigin().x() + view->Offset().x(), middle.y());
                   compareSend(view, QEvent::MouseMove, firstColumn);
                   ASSERT_TRUE(view->IsLoupeShown());
                   EXPECT_EQ(view->RelativeLoupe().x(), 0.0);
                   EXPECT_GT(view->LoupeImage().left(), view->LoupeFrame().left());
                   // At the left edge, the loupe image is shifted right inside its frame. That
                   // shift plus the divider lands 6 pixels short of the frame's horizontal middle.
                   EXPECT_EQ(view->LoupeImage().left() - view->LoupeFrame().left() + view->LoupeDivider(),
                             view->LoupeFrame().width() / 2 - 6);
               });
}

TEST(CompareWindow, SmallImagesNeedNoRadarAndMissingImagesShowTheBackground)
{
    SComparePictures small(120, 90);
    CSRCompareWindow window(nullptr);
    compareRun(window, small.data,
               [&]
               {
                   CSuRe_Image* view = window.View();
                   // Split: the viewport is twice the image wide, so either edge can reach
                   // the divider; the whole image is always in sight.
                   EXPECT_EQ(view->Viewport().width(), 240);
                   EXPECT_EQ(view->Viewport().height(), 90);
                   EXPECT_FALSE(view->IsRadarNeeded());
                   EXPECT_FALSE(window.TopControls()->RadarButton()->isEnabled());
                   // The press is at the divider, 120 pixels into the viewport, and the drag goes
                   // 380 pixels further right. The offset stops at 120, with the image's left edge
                   // on the divider.
                   compareSend(view, QEvent::MouseButtonPress, view->ViewportOrigin() + QPoint(120, 45),
                               Qt::LeftButton, Qt::LeftButton);
                   compareSend(view, QEvent::MouseMove, view->ViewportOrigin() + QPoint(500, 45), Qt::NoButton,
                               Qt::LeftButton);
                   compareSend(view, QEvent::MouseButtonRelease, view->ViewportOrigin() + QPoint(500, 45),
                               Qt::LeftButton);
                   EXPECT_EQ(view->Offset().x(), 120); // the left edge at the divider
               });

    // The same window is shown again after the first Accept. Without an original there is no view
    // image, but the viewport is still laid out.
    SComparePictures missing(300, 200);
    missing.data.render.first = nullptr;
    const int result = compareRun(window, missing.data,
                                  [&]
                                  {
                                      EXPECT_TRUE(window.View()->ViewImage().isNull());
                                      EXPECT_TRUE(window.View()->Viewport().isValid());
                                  });
    EXPECT_EQ(result, GUI::CDialog::eACCEPTED);
    SComparePictures noProcessed(300, 200);
    noProcessed.data.render.second = nullptr;
    // A null title falls back to "Compare view". Without a processed image there is no radar
    // overview.
    noProcessed.data.title = nullptr;
    compareRun(window, noProcessed.data,
               [&]
               {
                   EXPECT_EQ(window.windowTitle(), "Compare view");
                   EXPECT_TRUE(window.View()->RadarOverview().isNull());
               });
}

// The window as a person sees it: NIVOREL_SCREENSHOT_COMPARE_WINDOW names the PNG file. The
// texts are British English; the processed picture is a smooth scene, the original the same
// scene with strong noise.
TEST(CompareWindowScreenshot, RadarAndLoupe)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT_COMPARE_WINDOW");
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_COMPARE_WINDOW not set";
    // The translator is installed only if the file loads. It is removed before this stack object
    // goes out of scope.
    QTranslator translator;
    if (translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_en_GB.qm"))
        QCoreApplication::installTranslator(&translator);
    SComparePictures pictures(3000, 2000);
    // A fixed-seed linear congruential generator makes the noise, and so the screenshot, the same
    // on every run.
    std::uint32_t seed = 12345;
    for (int y = 0; y < pictures.height; ++y)
        for (int x = 0; x < pictures.width; ++x)
        {
            const double fx = double(x) / pictures.width, fy = double(y) / pictures.height;
            // The sky is everything above a wavy horizon at 0.55 of the height, swinging by up to
            // 0.08 across the width.
            const double sky = fy < 0.55 + 0.08 * std::sin(fx * 9.0) ? 1.0 : 0.0;
            const double r = 8000 + 30000 * fx + 12000 * sky, g = 14000 + 20000 * (1.0 - fy) + 6000 * sky,
                         b = 9000 + 38000 * sky * (1.0 - fy);
            std::uint16_t* p = &pictures.processed[(size_t(y) * pictures.width + x) * 3];
            std::uint16_t* o = &pictures.original[(size_t(y) * pictures.width + x) * 3];
            const double v[3] = {r, g, b};
            for (int c = 0; c < 3; ++c)
            {
                seed = seed * 1664525u + 1013904223u;
                // The upper 16 bits of the seed, scaled into [0, 1) and centred, give noise in
                // [-7000, 7000).
                const double noise = (double(seed >> 16) / 65536.0 - 0.5) * 14000.0;
                // Clamping before the cast keeps noisy values inside the 16-bit range instead of
                // letting them wrap.
                p[c] = std::uint16_t(std::clamp(v[c], 0.0, 65535.0));
                o[c] = std::uint16_t(std::clamp(v[c] + noise, 0.0, 65535.0));
            }
        }
    pictures.data.title = nullptr;
    CSRCompareWindow window(nullptr);
    compareRun(window, pictures.data,
               [&]
               {
                   CSuRe_Image* view = window.View();
                   window.TopControls()->ZoomButton()->click();
                   window.TopControls()->ZoomModeButton(1)->click();
                   // With the loupe on in placement 1, the pointer rests 150 pixels left of and 60
                   // above the image area's centre. processEvents then lets the view repaint
                   // before the grab.
                   compareSend(view, QEvent::MouseMove, view->ImageArea().center() - QPoint(150, 60));
                   QApplication::processEvents();
                   EXPECT_TRUE(window.grab().save(path));
               });
    // Uninstalls the translator so that the destroyed object is not left installed in the
    // application.
    QCoreApplication::removeTranslator(&translator);
}
