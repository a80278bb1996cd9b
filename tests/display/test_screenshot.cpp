// The preview with the histogram dock as the main window arranges them, showing a
// synthetic photograph and the geometry buttons. With NIVOREL_SCREENSHOT set to a file
// path the screen (or, on the offscreen platform, the window) is saved there for a person
// to look at.

#include "DisplayTestSupport.h"
#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/operators/display/MP_Graphs.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace display_test;

TEST(PreviewScreenshot, PhotographInThePreviewWithTheHistogramDock)
{
    // The icon theme is set before the preview is built so that its buttons take their pictures
    // from the theme's resources.
    GUI::UseIconTheme();
    CRecordingHost host;
    const int w = 900, h = 600;
    // The 16-bit photograph feeds both the preview, after DisplayImage turns it into a displayable
    // image, and the histogram drawn from the same samples.
    const std::vector<uint16_t> photo = SyntheticPhotograph(w, h);
    const QImage image = DisplayImage(photo, w, h);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Nivorel 3 - preview"));
    QToolBar* toolBar = window.addToolBar(QStringLiteral("image"));
    auto* preview = new HDRImagePreview(&window, toolBar);
    window.setCentralWidget(preview);
    auto* dock = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The window is larger than the image so that the fit has room to scale it.
    window.resize(1200, 760);
    window.show();
    QApplication::processEvents();

    preview->setPixmap(QPixmap::fromImage(image));
    preview->fitToScreen();
    QImage histogram(270, 160, QImage::Format_ARGB32);
    // The graph is drawn straight into the QImage's ARGB words at 270 x 160, with the dock's own
    // channel check boxes, so that it matches what the dock would show; 0 is success.
    ASSERT_EQ(MP_UI_DrawGraph(photo.data(), reinterpret_cast<uint32_t*>(histogram.bits()), 270, w, h, 270,
                              160, dock->m_pLuminanceBox->isChecked(), dock->m_pRedBox->isChecked(),
                              dock->m_pGreenBox->isChecked(), dock->m_pBlueBox->isChecked(),
                              dock->m_pCumulativeBox->isChecked(), 1),
              0);
    dock->setPixmap(QPixmap::fromImage(histogram));
    QApplication::processEvents();

    // The fitted photograph fills the area's tighter side and shows the sky at its top.
    const QSize area = preview->m_pScrollArea->size();
    const QSize shown = preview->m_pPreviewLabel->size();
    EXPECT_TRUE(shown.width() <= area.width() && shown.height() <= area.height());
    // Fitting fills the tighter side: the width stays inside the area yet exceeds nine tenths of
    // it, less 10 px.
    EXPECT_GT(shown.width(), area.width() * 9 / 10 - 10);
    const QImage label = preview->m_pPreviewLabel->grab().toImage();
    // A pixel a tenth of the way across and 5 px down lies in the sky, which is bluer than it is
    // red.
    const QColor sky(label.pixel(label.width() / 10, 5));
    EXPECT_GT(sky.blue(), sky.red());
    EXPECT_EQ(dock->m_pHistogramLabel->pixmap().size(), QSize(270, 160));
    EXPECT_TRUE(dock->isVisible());

    // The geometry buttons appear with the additional functions and show their drawn pictures.
    EXPECT_FALSE(preview->m_pMirrorButton->isVisible());
    // The geometry buttons stay hidden until the additional-functions button is clicked.
    preview->m_pAdditionalButton->click();
    QApplication::processEvents();
    const std::pair<QPushButton*, const char*> geometry[] = {{preview->m_pMirrorButton, "Mirror"},
                                                             {preview->m_pFlipButton, "Flip"},
                                                             {preview->m_pRotateLeftButton, "RotateLeft"},
                                                             {preview->m_pRotateRightButton, "RotateRight"}};
    for (const auto& [button, name] : geometry)
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(button->isVisible());
        // Each button's name is also the name of its SVG resource, which is read at the same 16 x
        // 16 size.
        QImageReader reader(QStringLiteral(":/icons/silk/scalable/%1.svg").arg(QLatin1String(name)));
        reader.setScaledSize(QSize(16, 16));
        // Both pictures are converted to premultiplied ARGB so that they are compared pixel by
        // pixel in one format.
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(button->icon()
                      .pixmap(QSize(16, 16))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn);
    }

    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    if (!path.isEmpty())
    {
        // About 400 ms of event processing lets the window and the dock finish painting before the
        // capture.
        for (int i = 0; i < 20; ++i)
        {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        QScreen* screen = QGuiApplication::primaryScreen();
        // The offscreen platform and a missing screen cannot capture the screen, so the window
        // paints itself into a pixmap; otherwise the whole primary screen is captured.
        const QPixmap shot =
            QGuiApplication::platformName() == QStringLiteral("offscreen") || screen == nullptr
                ? window.grab()
                : screen->grabWindow(0);
        EXPECT_TRUE(shot.save(path));
    }
}
