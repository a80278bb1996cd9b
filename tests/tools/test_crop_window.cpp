// The crop window and its scale-and-save window driven through their real controls,
// offscreen, over a synthetic image the test's host provides.
#include "tools/CropControls.h"
#include "tools/CropLabel.h"
#include "tools/CropWindow.h"
#include "tools/CropWindowHost.h"
#include "tools/ScaleAndSaveWindow.h"

#include "gui/FixedToolDialog.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"

#include "../FixedToolDialogTesting.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A 600 x 400 gradient as the display image; crop sizes on a 3000 x 2000 original.
class CTestHost : public ICropWindowHost
{
public:
    // The display image is 600 x 400 pixels, while cropSize below measures crops against a 3000 x
    // 2000 original, so both have the same 3:2 aspect.
    int width = 600, height = 400;
    std::vector<std::uint16_t> image;
    CTestHost()
    {
        // Three interleaved 16-bit channels per pixel, red, green and blue, row by row.
        image.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                std::uint16_t* p = &image[(size_t(y) * width + x) * 3];
                // Red grows with x and green with y; the largest values, 599 × 100 = 59900 and 399
                // × 150 = 59850, still fit below 65535, so neither channel wraps.
                p[0] = std::uint16_t(x * 100);
                p[1] = std::uint16_t(y * 150);
                p[2] = 20000;
            }
        // The host registers itself on construction and unregisters in the destructor, so the crop
        // window code never keeps a pointer to a destroyed host.
        SetCropWindowHost(this);
    }
    ~CTestHost() override { SetCropWindowHost(nullptr); }
    // The pointer points into the vector, so it stays valid only as long as this host lives and
    // the image is not resized.
    const std::uint16_t* displayImage(int& w, int& h) override
    {
        w = width;
        h = height;
        return image.data();
    }
    // The crop rectangle is relative, 0 to 1, and is scaled to the original and truncated; for
    // example, a crop from 0.25 to 0.75 in width gives 0.5 × 3000 = 1500 pixels.
    QSize cropSize(const SCropData& d) override
    {
        return QSize(int((d.rectCrop.Right() - d.rectCrop.Left()) * 3000.0f),
                     int((d.rectCrop.Bottom() - d.rectCrop.Top()) * 2000.0f));
    }
};

// The event is delivered synchronously with sendEvent, so the label has handled it before the next
// line of the test runs; the global position is mapped from the widget-local one.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Hovers the point, presses, moves to the target and releases, as a person would.
void DragOnLabel(CCropLabel* label, QPoint from, QPoint to)
{
    SendMouse(label, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(label, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Move events carry NoButton as the changing button but LeftButton as held, which is how a
    // drag looks; the extra midpoint, e.g. (500,200) to (440,200) via (470,200), gives the label
    // more than one move while pressed.
    SendMouse(label, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Reads the pixel position of one of the frame's handles; the tests use 2 as a corner, 5 as the
// bottom edge, 7 as the right edge, and MOVE_HANDLE for the inside.
QPoint HandlePoint(CCropWindow& window, int index)
{
    const CCropHandle& h = window.CropLabel()->Frame().m_aHandles[index];
    return QPoint(h.iX, h.iY);
}

// Runs the dialog in the mode and drives it from inside its event loop.
SCropResult RunWith(CCropWindow& window, int mode, const std::function<void()>& drive)
{
    // A zero-delay timer queues the drive, so it runs from the event loop only once Show is
    // running; each drive in this file ends with a button click or with reject().
    QTimer::singleShot(0, &window, drive);
    return window.Show(mode);
}

// host is declared before window, so it is built first, which makes it registered while the window
// is constructed, and it is destroyed after the window.
struct CropWindowTest : ::testing::Test
{
    CTestHost host;
    CCropWindow window{nullptr};
};
} // namespace

TEST(CropWindowSizes, FollowTheScreen)
{
    struct SCase
    {
        QSize screen;
        QSize dialog;
        int grip;
    };
    // Each expected dialog size is four fifths of the screen, truncated: 1280 x 1024 gives 1024 x
    // 819 because 1024 × 0.8 = 819.2.
    const SCase cases[] = {{{1920, 1080}, {1536, 864}, 4},
                           {{1280, 1024}, {1024, 819}, 3},
                           {{2560, 1440}, {2048, 1152}, 5},
                           {{1440, 900}, {1152, 720}, 3}};
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CropWindowSizeForScreen(c.screen), c.dialog);
        EXPECT_EQ(CropGripSizeForScreen(c.screen.width()), c.grip);
    }
    // The offscreen screen is a small one.
    CCropWindow window(nullptr);
    // A grip of 3 matches the 1280 and 1440 wide screens in the table above.
    EXPECT_EQ(window.GripSize(), 3);
}

TEST(CropCaption, LayoutAndPainting)
{
    SCropData d;
    CClampedRect rect;
    rect.SetRanges({0, 3000}, {0, 2000});
    rect.SetCoords(0, 0, 3000, 2000);
    // For the full 3000 x 2000 rectangle, the expected box is the rectangle minus the 100-pixel
    // margin at the top and bottom: 2000 − 2 × 100 = 1800 high.
    SSubtitleLayout layout = SubtitleLayout(rect, d, QSize(3000, 2000));
    ASSERT_TRUE(layout.draw);
    EXPECT_NEAR(layout.pointSize, 66.67f, 0.01f);
    EXPECT_EQ(layout.margin, 100);
    EXPECT_EQ(layout.box, QRect(0, 100, 3000, 1800));
    EXPECT_EQ(layout.flags, int(Qt::AlignHCenter | Qt::AlignBottom));
    // A default SCropData draws a caption, while size 3 draws nothing.
    d.iSubTitleSize = 3;
    EXPECT_FALSE(SubtitleLayout(rect, d, QSize(3000, 2000)).draw);

    // The writer's painter: white text near the bottom, nothing at the top; an unknown
    // size draws nothing, not even the box.
    d.iSubTitleSize = 2;
    // The text carries rich-text markup, so it goes through the same painting as a formatted
    // caption.
    d.strText = QStringLiteral("<b>Abend</b> am See");
    QImage image(400, 300, QImage::Format_RGB32);
    const auto paint = [&]
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        CCropWindow::PaintSubtitle(&painter, &d);
    };
    // Counts only pure white pixels in the rows from y0 to y1, with y1 excluded.
    const auto litRows = [&image](int y0, int y1)
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += image.pixel(x, y) == qRgb(255, 255, 255);
        return lit;
    };
    paint();
    EXPECT_GT(litRows(200, 285), 50);
    EXPECT_EQ(litRows(0, 150), 0);
    // Because litRows counts exact white, the image must hold no blended pixels; this loop checks
    // that the painter produced only black and white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << "pure text pixels";
        }
    // With the bottom flag cleared, the text moves to the top band, and the lower rows stay black.
    d.bSubTitleBottom = false;
    paint();
    EXPECT_GT(litRows(0, 100), 50);
    EXPECT_EQ(litRows(150, 300), 0);
    d.iSubTitleSize = 3;
    d.bSubTitleBackground = true;
    paint();
    EXPECT_EQ(litRows(0, 300), 0);
}

// The expected size is computed with the same sizing function from the primary screen size, so the
// test holds on whatever screen the offscreen platform reports.
TEST_F(CropWindowTest, IsAWindowModalFrameOfTheScreensSize)
{
    ExpectFixedToolDialogFrame(window, CropWindowSizeForScreen(GUI::PrimaryScreenSize(QSize(1280, 1024))));
}

TEST_F(CropWindowTest, AspectPresetDragAndCaptionReachTheResult)
{
    const SCropResult result =
        RunWith(window, CCropWindow::eSAVE,
                [this]
                {
                    CCropTopControls* top = window.TopControls();
                    GUI::CComboBox* combo = top->AspectCombo();
                    // 72 presets and 8 separators; the image's own aspect is chosen at first.
                    EXPECT_EQ(combo->count(), 80);
                    EXPECT_EQ(window.CropData().aspectRatio.eRatio, CAspectRatio::eIMAGE);
                    // The image's own aspect is 600 / 400 = 3000 / 2000 = 1.5.
                    EXPECT_FLOAT_EQ(window.CropData().fAspect, 1.5f);
                    // For the image aspect, the first value field is disabled and shows dashes
                    // instead of a number.
                    EXPECT_FALSE(top->AspectValue(0)->isEnabled());
                    EXPECT_EQ(top->AspectValue(0)->text(), QStringLiteral("----"));

                    // Preset 3 (10 x 7).
                    combo->setCurrentIndex(top->RowOfPreset(3));
                    // Preset 3 gives 10 / 7 ≈ 1.4286, and both fields become editable with 10 and
                    // 7.
                    EXPECT_FLOAT_EQ(window.CropData().fAspect, 10.0f / 7.0f);
                    EXPECT_TRUE(top->AspectValue(0)->isEnabled());
                    EXPECT_DOUBLE_EQ(top->AspectValue(0)->value(), 10.0);
                    EXPECT_DOUBLE_EQ(top->AspectValue(1)->value(), 7.0);
                    // Typing 1 into B and 2 into A: the combo shows the free numbers, the preset
                    // stays 3.
                    top->AspectValue(1)->setValue(1.0);
                    top->AspectValue(0)->setValue(2.0);
                    EXPECT_EQ(combo->currentIndex(), top->RowOfPreset(CAspectRatio::eFREE_AB));
                    EXPECT_EQ(window.CropData().aspectRatio.eRatio, 3);
                    EXPECT_FLOAT_EQ(window.CropData().fAspect, 2.0f);

                    // The right edge dragged 60 pixels inwards: corners are off with an aspect.
                    CCropLabel* label = window.CropLabel();
                    EXPECT_FALSE(label->Frame().m_aHandles[2].bEnabled);
                    const QPoint right = HandlePoint(window, 7);
                    DragOnLabel(label, right, right - QPoint(60, 0));
                    EXPECT_TRUE(label->Frame().IsCropUsed());
                    // The status text ends with two spaces and the unit.
                    EXPECT_TRUE(window.StatusLabel()->text().endsWith(QStringLiteral("  Pixel")));

                    // A caption, and Return does not close the dialog.
                    QLineEdit* text = window.SubtitleControls()->TextEdit();
                    text->setText(QStringLiteral("Abend am See"));
                    // The key press is sent straight to the line edit, which checks that Return
                    // there does not trigger the dialog's default button.
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(text, &enter);
                    EXPECT_TRUE(window.isVisible());
                    // Size button 2 is what the result later reports as iSubTitleSize 2.
                    window.SubtitleControls()->SizeButton(2)->click();
                    window.BottomControls()->AcceptButton(CCropWindow::eSAVE)->click();
                });
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.data.bCrop);
    EXPECT_FLOAT_EQ(result.data.fAspect, 2.0f);
    EXPECT_LT(result.data.rectCrop.Right() - result.data.rectCrop.Left(), 0.99f);
    EXPECT_EQ(result.data.strText, QStringLiteral("Abend am See"));
    EXPECT_EQ(result.data.iSubTitleSize, 2);
    // The crop stays for the next use.
    EXPECT_TRUE(window.CropData().bCrop);
}

TEST_F(CropWindowTest, DiscardedFrameEndsTheEarlierCrop)
{
    const auto dragCorner = [this]
    {
        window.TopControls()->AspectCombo()->setCurrentIndex(window.TopControls()->RowOfPreset(0));
        // Moving corner 2 by −100, −80 pulls the frame's right edge inwards, which the later check
        // of Right below 0.9 relies on.
        const QPoint corner = HandlePoint(window, 2);
        DragOnLabel(window.CropLabel(), corner, corner - QPoint(100, 80));
    };
    // Cancelled: a default result, but the frame in use is remembered.
    SCropResult result = RunWith(window, CCropWindow::eSAVE,
                                 [&]
                                 {
                                     dragCorner();
                                     window.BottomControls()->CancelButton(CCropWindow::eSAVE)->click();
                                 });
    // Cancelling hands back a default result with no crop, yet window.CropData keeps the dragged
    // frame for the next Show.
    EXPECT_TRUE(result.bCancelled);
    EXPECT_FALSE(result.data.bCrop);
    EXPECT_TRUE(window.CropData().bCrop);
    const float remembered = window.CropData().rectCrop.Right();
    EXPECT_LT(remembered, 0.9f);

    // The next show brings it back; a double click inside discards it, and accepting
    // then hands out no crop at all.
    result =
        RunWith(window, CCropWindow::eSAVE,
                [&]
                {
                    CCropLabel* label = window.CropLabel();
                    EXPECT_TRUE(label->Frame().IsCropUsed());
                    // The restored frame matches the remembered right edge to within 0.01 after
                    // the round trip through relative coordinates.
                    EXPECT_NEAR(label->Frame().GetRelativeRect().Right(), remembered, 0.01f);
                    const QPoint inside = HandlePoint(window, CCropFrame::MOVE_HANDLE);
                    SendMouse(label, QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
                    EXPECT_FALSE(label->Frame().IsCropUsed());
                    window.BottomControls()->AcceptButton(CCropWindow::eSAVE)->click();
                });
    ASSERT_FALSE(result.bCancelled);
    EXPECT_FALSE(result.data.bCrop);
    // After the double click, accepting returns the whole image, 0 to 1, and the window's own data
    // also loses the crop.
    EXPECT_EQ(result.data.rectCrop.Left(), 0.0f);
    EXPECT_EQ(result.data.rectCrop.Right(), 1.0f);
    EXPECT_EQ(result.data.rectCrop.Bottom(), 1.0f);
    EXPECT_FALSE(window.CropData().bCrop);
}

TEST_F(CropWindowTest, SeriesModeOffersOnlyTheCrop)
{
    // Leftover text and scale settings from a save run are placed in the data to show that the
    // series result clears them.
    window.CropData().strText = QStringLiteral("left from a save");
    window.CropData().bScale = true;
    const SCropResult result =
        RunWith(window, CCropWindow::eSERIES,
                [this]
                {
                    QPushButton* apply = window.BottomControls()->AcceptButton(1);
                    EXPECT_FALSE(window.SubtitleControls()->isVisible());
                    EXPECT_FALSE(window.BottomControls()->ScaleAndSaveButton()->isVisible());
                    EXPECT_FALSE(apply->isEnabled()) << "nothing to crop yet";
                    const QPoint bottom = HandlePoint(window, 5);
                    // Pulling the bottom edge up by 50 pixels makes a crop, which is what enables
                    // the apply button.
                    DragOnLabel(window.CropLabel(), bottom, bottom - QPoint(0, 50));
                    EXPECT_TRUE(apply->isEnabled());
                    apply->click();
                });
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.data.bCrop);
    EXPECT_TRUE(result.data.strText.isEmpty());
    EXPECT_FALSE(result.data.bScale);
}

TEST_F(CropWindowTest, KeyboardMovesTheFrame)
{
    RunWith(window, CCropWindow::eSAVE,
            [this]
            {
                window.TopControls()->AspectCombo()->setCurrentIndex(window.TopControls()->RowOfPreset(0));
                const QPoint corner = HandlePoint(window, 2);
                DragOnLabel(window.CropLabel(), corner, corner - QPoint(100, 100));
                const QRect before = window.CropLabel()->Frame().m_rectFrame.toQRect();
                // Each step moves the frame by 10 display pixels, without resizing it.
                window.CropLabel()->OnMoveSelection(9); // Ctrl+Right
                EXPECT_EQ(window.CropLabel()->Frame().m_rectFrame.toQRect(), before.translated(10, 0));
                // Forty steps to the left go well beyond the image border; the frame stops at
                // m_rectImage's left and keeps its size instead of shrinking.
                for (int i = 0; i < 40; ++i)
                    window.CropLabel()->OnMoveSelection(8); // Ctrl+Left
                const QRect after = window.CropLabel()->Frame().m_rectFrame.toQRect();
                EXPECT_EQ(after.left(), window.CropLabel()->Frame().m_rectImage.Left());
                EXPECT_EQ(after.size(), before.size());
                // The result is not checked; reject() only ends the run.
                window.reject();
            });
}

TEST_F(CropWindowTest, ScaleAndSaveAcceptsTheCropWindowToo)
{
    const SCropResult result =
        RunWith(window, CCropWindow::eSAVE,
                [this]
                {
                    CScaleAndSaveWindow* scale = window.ScaleAndSaveWindow();
                    // This is queued before the click on the scale-and-save button, so it runs on
                    // the next pass of the event loop, which here is the one the scale window
                    // runs.
                    QTimer::singleShot(0, scale,
                                       [this, scale]
                                       {
                                           // 3000 x 2000 source (the whole image): every group is offered.
                                           EXPECT_EQ(window.CropData().iSourceWidth, 3000);
                                           scale->PercentBox()->setValue(1);
                                           // setValue does not emit editingFinished, so the test
                                           // emits it to make the window recompute the other
                                           // fields, as leaving the field would.
                                           emit scale->PercentBox()->editingFinished();
                                           // 1 % of the source would be 30 x 20, yet the expected
                                           // width is 32 × 3000 / 2000 = 48, the 3:2 width for a
                                           // height of 32.
                                           EXPECT_EQ(scale->WidthBox()->value(), 32 * 3000 / 2000);
                                           scale->WidthBox()->setValue(1000);
                                           emit scale->WidthBox()->editingFinished();
                                           // A width of 1000 gives 1000 × 2000 / 3000 = 666.67,
                                           // rounded to 667, and 1000 / 3000 = 33.3 %, shown as
                                           // 33.
                                           EXPECT_EQ(scale->HeightBox()->value(), 667);
                                           EXPECT_EQ(scale->PercentBox()->value(), 33);
                                           scale->SaveButton()->click();
                                       });
                    window.BottomControls()->ScaleAndSaveButton()->click();
                });
    ASSERT_FALSE(result.bCancelled);
    EXPECT_TRUE(result.data.bScale);
    EXPECT_EQ(result.data.iScaleWidth, 1000);
    EXPECT_EQ(result.data.iScaleHeight, 667);
}

// The crop window with frame, help lines and caption preview, for a person to look at:
// NIVOREL_SCREENSHOT names the PNG file.
TEST(CropWindowScreenshot, FrameHelpLinesAndCaption)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    // The test is skipped unless a target file is named, so normal runs write nothing.
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT not set";
    // The texts as an English reader sees them (the catalogues the program build compiles).
    CTestHost host;
    QTranslator translator;
    // If the catalogue is not found next to the test binary, no translator is installed and the
    // built-in texts are used.
    if (translator.load(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/translations/brimvale_en_GB.qm")))
        QCoreApplication::installTranslator(&translator);
    // The window is built after the translator is installed, so the texts it sets on construction
    // are already translated.
    CCropWindow window(nullptr);
    RunWith(window, CCropWindow::eSAVE,
            [&]
            {
                CCropTopControls* top = window.TopControls();
                top->AspectCombo()->setCurrentIndex(top->RowOfPreset(0));
                const QPoint corner = HandlePoint(window, 2);
                DragOnLabel(window.CropLabel(), corner, corner - QPoint(120, 60));
                top->HelperButton(3)->click();
                top->CenterMarkButton()->click();
                window.SubtitleControls()->BackgroundButton()->click();
                window.SubtitleControls()->TextEdit()->setText(QStringLiteral("Abend am See"));
                // Pending layout and paint events are processed first, so the grab shows the
                // helper lines, centre mark and caption that the clicks just switched on.
                QApplication::processEvents();
                EXPECT_TRUE(window.grab().save(path));
                window.reject();
            });
}
