/*
 * Checks the histogram dock and the information dock as widgets. For the histogram dock it checks
 * the default check boxes and the signals sent by boxes, label presses and closing. It also checks
 * that a histogram of a known image appears exactly as the graph renderer draws it. A fixture
 * places the information dock in a main window, and the tests cover its text browser settings, its
 * start-page layout and the size limits auto-resize sets across dock areas and floating.
 */
#include "DisplayTestSupport.h"
#include "display/DisplayHooks.h"
#include "display/HDRHistogramDockWidget.h"
#include "display/HDRInfoDockWidget.h"
#include "engine/operators/display/MP_Graphs.h"
#include "model/Exposure.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace display_test;

// Each of the five check boxes must send updateHistogram exactly once per click, whether the click
// turns it on or off.
TEST(HistogramDock, EveryBoxAsksForOneUpdateAndClicksAskForTheEnlargedHistogram)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), nullptr);
    EXPECT_TRUE(dock.m_pLuminanceBox->isChecked());
    EXPECT_TRUE(dock.m_pBlueBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeBox->isChecked());
    EXPECT_EQ(dock.m_pRedBox->styleSheet(), QStringLiteral("QCheckBox { color: red; }"));
    EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(270, 160));
    EXPECT_TRUE(dock.features() & QDockWidget::DockWidgetClosable);
    int updates = 0, shows = 0, closes = 0;
    QObject::connect(&dock, &HDRHistogramDockWidget::updateHistogram, [&] { ++updates; });
    QObject::connect(&dock, &HDRHistogramDockWidget::showHistogram, [&] { ++shows; });
    QObject::connect(&dock, &HDRHistogramDockWidget::closeClicked, [&] { ++closes; });
    for (QCheckBox* box :
         {dock.m_pLuminanceBox, dock.m_pRedBox, dock.m_pGreenBox, dock.m_pBlueBox, dock.m_pCumulativeBox})
    {
        const int before = updates;
        box->click();
        EXPECT_EQ(updates, before + 1);
    }
    // Presses with the left button and with the right button each send showHistogram, so both
    // count.
    SendMouse(dock.m_pHistogramLabel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(dock.m_pHistogramLabel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton,
              Qt::RightButton);
    EXPECT_EQ(shows, 2);
    // Closing the shown dock must send closeClicked exactly once.
    dock.show();
    dock.close();
    EXPECT_EQ(closes, 1);
}

TEST(HistogramDock, ShowsTheHistogramOfAKnownImage)
{
    // A picture of two flat halves, dark red and light grey, through the model's histogram
    // picture, which draws with the renderers the display installs.
    InstallDisplayRenderers();
    // Preview and full sizes are both 300 by 200, so the preview buffer can be copied into the
    // full buffer.
    CExposure image;
    image.m_iWidth = image.m_iPreviewWidth = 300;
    image.m_iHeight = image.m_iPreviewHeight = 200;
    ASSERT_TRUE(image.AllocateBuffers());
    for (int i = 0; i < 300 * 200; ++i)
    {
        // The left half is red only, at 16384. The right half is grey, 49152 in every channel.
        const bool left = i % 300 < 150;
        image.m_pPreviewBuffer[i * 3] = left ? 16384 : 49152;
        image.m_pPreviewBuffer[i * 3 + 1] = left ? 0 : 49152;
        image.m_pPreviewBuffer[i * 3 + 2] = left ? 0 : 49152;
    }
    // The copy takes 6 bytes per pixel, three 16-bit channels.
    std::memcpy(image.m_pFullBuffer, image.m_pPreviewBuffer, 300 * 200 * 6);
    // The same arguments 1, 1, 1, 1, 0 are passed to MP_UI_DrawGraph below, so the expected
    // picture is drawn with the same settings.
    const QPixmap histogram = image.GetHistogramPixmap(270, 160, 1, 1, 1, 1, 0);
    ASSERT_EQ(histogram.size(), QSize(270, 160));

    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), nullptr);
    dock.setPixmap(histogram);
    // The label is grabbed as rendered and converted to ARGB32, so its pixels compare directly
    // with the 32-bit words the renderer writes.
    const QImage shown = dock.m_pHistogramLabel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<uint32_t> expected(270 * 160);
    // The renderer draws into a plain buffer of 270 x 160 words, and it must return 0 before the
    // comparison.
    ASSERT_EQ(
        MP_UI_DrawGraph(image.m_pPreviewBuffer, expected.data(), 270, 300, 200, 270, 160, 1, 1, 1, 1, 0, 1),
        0);
    int differing = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 270; ++x)
            differing += shown.pixel(x, y) != expected[y * 270 + x];
    // Zero differing pixels means the label shows the pixmap unchanged and unscaled.
    EXPECT_EQ(differing, 0);
    // The light grey's luminance bin ((49152 x 255 >> 8) x 270 >> 16 = 201) is a grey column
    // up to near the top; the dark red's (bin 14) too; between them the empty background.
    auto grey = [](int column)
    {
        // The expected column colour grows with x. Column 201 gives int(201 / 270 x 255) =
        // int(189.8) = 189, and column 14 gives 13.
        const int k = int(float(column) / 270.0f * 255.0f);
        return QColor(k, k, k);
    };
    EXPECT_EQ(QColor(shown.pixel(201, 100)), grey(201));
    EXPECT_EQ(QColor(shown.pixel(14, 100)), grey(14));
    // Column 120 lies between the two bins and must show the background grey 0x20.
    EXPECT_EQ(QColor(shown.pixel(120, 80)), QColor(0x20, 0x20, 0x20));
}

namespace
{
// Adds the dock on the left of a main window with a central widget. The window owns the dock, so
// the raw pointer stays valid until the fixture destroys the window.
class InfoDock : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget());
        window->resize(900, 700);
        dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), window.get());
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    std::unique_ptr<QMainWindow> window;
    HDRInfoDockWidget* dock = nullptr;
};
} // namespace

TEST_F(InfoDock, KeepsItsTextAndAsksForNoSpace)
{
    // A size hint of 1 by 1 means the dock asks for no space of its own.
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
    EXPECT_TRUE(dock->m_pTextBrowser->isReadOnly());
    EXPECT_TRUE(dock->m_pTextBrowser->openExternalLinks());
    EXPECT_EQ(dock->m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
    // setHtml must keep the string exactly as given, while html() only has to contain the text.
    dock->setHtml(QStringLiteral("<p>Hilfe</p>"));
    EXPECT_EQ(dock->m_strHtml, QStringLiteral("<p>Hilfe</p>"));
    EXPECT_TRUE(dock->html().contains(QStringLiteral("Hilfe")));
    int closes = 0;
    QObject::connect(dock, &HDRInfoDockWidget::closeClicked, [&] { ++closes; });
    window->show();
    dock->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(InfoDock, StartPageFillsTheDockWithoutScrollBars)
{
    // The dock is a floating start page of fixed size 600 by 400. The content must come out 5
    // pixels in from each edge, and the browser 2 pixels taller than the content.
    dock->setStartPageMode(true);
    dock->setFloating(true);
    window->show();
    dock->setFixedSize(600, 400);
    // Lets the layout settle before the sizes are read.
    QApplication::processEvents();
    ASSERT_EQ(dock->size(), QSize(600, 400));
    EXPECT_EQ(dock->content()->size(), QSize(590, 390));
    EXPECT_EQ(dock->m_pTextBrowser->size(), QSize(590, 392));
    EXPECT_FALSE(dock->m_pTextBrowser->verticalScrollBar()->isVisible());
    EXPECT_FALSE(dock->m_pTextBrowser->horizontalScrollBar()->isVisible());
}

TEST_F(InfoDock, AutoResizeFollowsTheDockArea)
{
    window->show();
    // In the left dock area, auto-resize pins the width to 282.
    dock->setAutoResize(true);
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    // After the move to the bottom area and a hide and show, the dock must be 188 high, with its
    // minimum width freed to 1.
    window->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    dock->show();
    QApplication::processEvents();
    EXPECT_EQ(dock->height(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);
    // Floating again restores the minimum width of 282 and sets a minimum height of 200.
    dock->setFloating(true);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    // Turning auto-resize off returns the limits to 1 by 1 and to Qt's largest widget size,
    // 16777215.
    dock->setAutoResize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(16777215, 16777215));
}
