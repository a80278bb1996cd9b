// Printing the displayed picture on one page and copying the result to the clipboard.
#include "app/HDRMainWindow.h"

#include "app/FullSizeScope.h"

#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/MP_Progress.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/GUI_Dialogs.h"
#include "postprocessing/HDRPresetsDockWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{
constexpr int kPrintStage = 31;
// Like the information box hook: when set, it replaces QPrintDialog, and its return value decides
// whether printing goes ahead.
HDRMainWindow::PrintDialog s_printDialog = nullptr;
} // namespace

void HDRMainWindow::setPrintDialog(PrintDialog dialog)
{
    s_printDialog = dialog;
}

QRect HDRMainWindow::printPlacement(const QRect& viewport, const QSize& picture)
{
    // QRect's right and bottom are inclusive, hence the +1.
    const int w = viewport.right() - viewport.left() + 1;
    const int h = viewport.bottom() - viewport.top() + 1;
    const QSize fitted = picture.scaled(w, h, Qt::KeepAspectRatio);
    const int sw = fitted.width(), sh = fitted.height();
    // Example: a viewport of 1000×800 and a picture of 4000×2000 fit to 1000×500. That gives x =
    // 0+0+50, y = 0+150+25 and a size of 900×450: the fitted picture centred at 90% with a 5%
    // margin on each side.
    return QRect(viewport.x() + (w - sw) / 2 + sw * 5 / 100, viewport.y() + (h - sh) / 2 + sh * 5 / 100,
                 sw * 90 / 100, sh * 90 / 100);
}

void HDRMainWindow::printDisplayImage()
{
    // The picture comes from the full-size plane; the preview's state comes back afterwards.
    const CFullSizeScope fullSize(*this, true);
    {
        QPrinter printer(QPrinter::ScreenResolution);
        int width = 0, height = 0;
        const std::uint16_t* picture = getDisplayImage(&width, &height);
        // A picture wider than it is high switches the page to landscape before the dialog opens.
        if (width > height) printer.setPageOrientation(QPageLayout::Landscape);
        // 4 × width bytes per line: the converter writes the rows one after the other.
        QImage buffer;
        // The buffer is allocated before the dialog. If the allocation fails or there is no
        // picture, the warning appears only after the user accepts.
        if (picture != nullptr && width > 0 && height > 0) buffer = QImage(width, height, QImage::Format_ARGB32);
        const bool accepted =
            s_printDialog != nullptr ? s_printDialog(printer) : QPrintDialog(&printer, nullptr).exec() == QDialog::Accepted;
        if (accepted && (buffer.isNull() || picture == nullptr))
        {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box.exec();
        }
        else if (accepted)
        {
            const std::unique_ptr<CProgressScope> progress = openProgress(1, 0);
            progressRegisterStage(kPrintStage, 0);
            progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            progressSetValue(kPrintStage, 0.0f);
            // The converter writes straight into the QImage bits, so the rows must be contiguous
            // at 4·width bytes each.
            MP_MT_ConvertRGB48ToARGB32(width, height, picture, reinterpret_cast<std::uint32_t*>(buffer.bits()));
            progressSetValue(kPrintStage, 0.05f);
            const QPixmap pixmap = QPixmap::fromImage(buffer);
            progressSetValue(kPrintStage, 0.1f);
            QPainter painter;
            if (painter.begin(&printer))
            {
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                // The viewport is the placement rectangle and the window is the pixmap rectangle.
                // Drawing at 0,0 in pixmap coordinates therefore scales onto the placement.
                painter.setViewport(printPlacement(painter.viewport(), pixmap.size()));
                painter.setWindow(pixmap.rect());
                progressSetValue(kPrintStage, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                progressSetValue(kPrintStage, 0.95f);
                painter.end();
            }
            // The stage is finished even when painter.begin fails.
            progressSetValue(kPrintStage, 1.0f);
        }
    }
}

void HDRMainWindow::copyResultToClipboard()
{
    if (m_pImagePreview == nullptr || m_pImagePreview->m_pPreviewLabel == nullptr) return;
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) return;
    // The result at its full size, as printing and saving give it, not the preview's picture.
    const CFullSizeScope fullSize(*this, true);
    int width = 0, height = 0;
    const std::uint16_t* picture = getDisplayImage(&width, &height);
    // The function returns without touching the clipboard when there is no picture.
    if (picture == nullptr || width <= 0 || height <= 0) return;
    QImage image(width, height, QImage::Format_ARGB32);
    // A null image means the allocation failed, so nothing is converted or copied.
    if (image.isNull()) return;
    MP_MT_ConvertRGB48ToARGB32(width, height, picture, reinterpret_cast<std::uint32_t*>(image.bits()));
    clipboard->setImage(image, QClipboard::Clipboard);
}
