// The main window's image commands: mirror, flip, turn and crop the whole series, and the
// refusals of the filter plug-in mode.
#include "app/CropRect.h"
#include "app/HDRMainWindow.h"

#include "tools/CropWindow.h"
#include "tools/painter/SePaPainterData.h"
#include "app/MainWindowSeams.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Progress.h"
#include "gui/GUI_Dialogs.h"
#include "gui/HDRProgressThread.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>

#include <cstdio>

namespace
{
// Hook that receives the message code in place of the message box; showFilterPluginModeMessage
// passes on only codes that have a text.
HDRMainWindow::FilterModeMessage s_filterModeMessage = nullptr;

// Progress stage ids: transformSeries registers the first, OnImageCrop the second.
constexpr int kGeometryStage = 26;
constexpr int kCropStage = 24;
} // namespace

// ---- filter plug-in refusals ------------------------------------------------------------

void HDRMainWindow::setFilterModeMessage(FilterModeMessage show)
{
    // Passing nullptr brings the message box back into use.
    s_filterModeMessage = show;
}

// Codes 0 to 5 have texts. This file uses 0 for size changes, 1 for drops and 3 for the history
// browser. Any other code gives an empty string, which means nothing is shown.
QString HDRMainWindow::filterPluginModeText(int code)
{
    switch (code)
    {
    case 0:
        return tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
    case 1:
        return tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    case 2:
        return tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    case 3:
        return tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    case 4:
        return tr("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                  "schließen Sie den Stand-Alone-Modus.");
    case 5:
        return tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                  "werden.");
    default:
        return QString();
    }
}

void HDRMainWindow::showFilterPluginModeMessage(int code)
{
    const QString text = filterPluginModeText(code);
    // Unknown codes return before the hook, so the hook only ever sees codes 0 to 5.
    if (text.isEmpty()) return;
    if (s_filterModeMessage != nullptr)
    {
        s_filterModeMessage(code);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// ---- geometry of the whole series ----------------------------------------------------------

void HDRMainWindow::transformSeries(const QString& title, const char* counter,
                                    int (CExposureSeries::*transform)(), bool (CSePa_PainterData::*painter)())
{
    // Preset previews are stopped while the geometry changes. geometryClicked rebuilds them in
    // post-processing mode.
    if (postProcessingAct->isChecked() && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->stopPreviewTimer();
    {
        // The block bounds the lifetime of this progress object, so it is destroyed before
        // geometryClicked creates its own.
        HDRProgressThread progress(1, 0);
        progressRegisterStage(kGeometryStage, 0);
        progressSetTitle(title);
        progressSetValue(kGeometryStage, 0.01f);
        countStatistic(QLatin1String(counter), 1);
        // Only an existing series is transformed; the masks and the refresh follow in any case.
        if (m_pExposureSeries != nullptr && m_pExposureSeries->GetExposureCount() > 0)
            (m_pExposureSeries->*transform)();
        progressSetValue(kGeometryStage, 0.5f);
        // The selective painter's data is transformed with the matching member function even when
        // the series is empty, which keeps it aligned with the image.
        transformSelectivePainter(painter);
        progressSetValue(kGeometryStage, 1.0f);
    }
    geometryClicked();
}

// Mirror and Flip keep the image size and run in filter mode. The rotations are refused there with
// code 0, whose text is about size changes.
void HDRMainWindow::Mirror()
{
    transformSeries(tr("Bilddaten werden gespiegelt"), "m_iHMirrorClicked", &CExposureSeries::Mirror,
                    &CSePa_PainterData::PerformMirror);
}

void HDRMainWindow::Flip()
{
    transformSeries(tr("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip,
                    &CSePa_PainterData::PerformFlip);
}

void HDRMainWindow::RotateLeft()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(0);
        return;
    }
    transformSeries(tr("Bilddaten werden gedreht"), "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
                    &CSePa_PainterData::PerformRotateLeft);
}

void HDRMainWindow::RotateRight()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(0);
        return;
    }
    transformSeries(tr("Bilddaten werden gedreht"), "m_iRotateRightClicked", &CExposureSeries::RotateRight,
                    &CSePa_PainterData::PerformRotateRight);
}

void HDRMainWindow::geometryClicked()
{
    // Without a series nothing is recalculated. Reaching that check still requires transformSeries
    // or OnImageCrop to have run first.
    if (m_pExposureSeries == nullptr) return;
    // A crop drawn on the old geometry means nothing on the new one.
    if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
    {
        HDRProgressThread progress(1, progressDelay());
        // The series is marked changed, then the HDR is recalculated, and only then is the denoise
        // source value set from the new result.
        m_pExposureSeries->CalcStateChanged(true);
        m_pExposureSeries->CalculateHDR(true);
        m_pExposureSeries->SetDenoiseSourceValue();
    }
    // The second argument is true only while the series dock is visible.
    showSeriesImage(true, m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible(), true);
    // In post-processing mode the result is recomputed with the flag raised only for this update,
    // then the preset previews are rebuilt and the preview is marked unmodified.
    if (isPostProcessingMode())
    {
        if (m_pPostProcessing != nullptr)
        {
            CPostProcessing* setting = m_pPostProcessing;
            setting->m_bForceUpdate = true;
            updateCurrentPostProcessing();
            setting->m_bForceUpdate = false;
        }
        if (g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
        if (m_pImagePreview != nullptr) m_pImagePreview->setModified(false);
    }
}

// ---- crop ---------------------------------------------------------------------------------

qint32 HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2, qint32* y1,
                                                     qint32* y2)
{
    // Returned unchanged together with NO_IMAGE when there is no crop data or no series: a
    // MIN_SIDE square at the origin.
    CropRect::SRect rect{0, CropRect::MIN_SIDE, 0, CropRect::MIN_SIDE};
    int result = CropRect::NO_IMAGE;
    if (CropData != nullptr && m_pExposureSeries != nullptr)
        result = CropRect::WithMinimum(*CropData, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, rect);
    // Each output is optional. OnImageCrop passes all four as null.
    if (x1) *x1 = rect.x1;
    if (x2) *x2 = rect.x2;
    if (y1) *y1 = rect.y1;
    if (y2) *y2 = rect.y2;
    return result;
}

void HDRMainWindow::cropRectForWindow(SCropData* CropData, int* width, int* height)
{
    // A default-constructed rectangle is reported when there is no crop data or no series.
    CropRect::SRect rect;
    if (CropData != nullptr && m_pExposureSeries != nullptr)
        rect = CropRect::ToImage(*CropData, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight);
    if (width) *width = rect.width();
    if (height) *height = rect.height();
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* CropData)
{
    if (CropData == nullptr || m_pExposureSeries == nullptr) return;
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const int result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
    // The coordinates are printed before the result is checked, so they show even when the crop is
    // abandoned.
    std::printf("Crop to (%d,%d) - (%d,%d) \n", x1, y1, x2, y2);
    std::fflush(stdout);
    // After the null checks above, only WithMinimum itself can still report NO_IMAGE, and then
    // nothing is cropped.
    if (result == CropRect::NO_IMAGE) return;
    // The rectangle has already been grown to the minimum. The user is warned, and the crop then
    // goes ahead with the grown rectangle.
    if (result == CropRect::ENLARGED)
    {
        // A translation may name the minimum as %1.
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        // QString::arg on a text without a placeholder emits a warning, so the minimum is inserted
        // only where a translation asks for it.
        if (text.contains(QLatin1String("%1"))) text = text.arg(CropRect::MIN_SIDE);
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
    }
    // The size is taken before Resize because the painter crop needs the pre-crop dimensions.
    const int seriesWidth = m_pExposureSeries->m_iWidth, seriesHeight = m_pExposureSeries->m_iHeight;
    // A non-zero result from Resize leaves the synthetic exposures and the painter data unchanged.
    if (m_pExposureSeries->Resize(x1, y1, x2, y2, true) != 0) return;
    m_pExposureSeries->UpdateSyntheticExposures();
    cropSelectivePainter(x1, y1, x2, y2, seriesWidth, seriesHeight);
    if (m_pImagePreview != nullptr) m_pImagePreview->hidePreviewModeButton(true);
}

void HDRMainWindow::OnImageCrop()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(0);
        return;
    }
    if (m_pCropWindow == nullptr) return;
    countStatistic("m_iOriginalImageCropOpened", 1);
    if (postProcessingAct->isChecked() && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->stopPreviewTimer();
    const SCropResult result = m_pCropWindow->Show(CCropWindow::eSERIES);
    SCropData data = result.data;
    // On cancel, the previews are rebuilt only in post-processing mode and geometryClicked is not
    // run.
    if (result.bCancelled)
    {
        if (postProcessingAct->isChecked() && g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(kCropStage, 0);
        progressSetTitle(tr("Bilddaten werden zugeschnitten"));
        progressSetValue(kCropStage, 0.0f);
        // Its result is discarded. CropExposureSeriesFromCropData computes the rectangle again
        // itself.
        CalcCropRectCoordsFromCropData(&data, nullptr, nullptr, nullptr, nullptr);
        progressSetValue(kCropStage, 0.01f);
        CropExposureSeriesFromCropData(&data);
        progressSetValue(kCropStage, 0.5f);
        progressSetValue(kCropStage, 1.0f);
    }
    // Runs even if the crop was abandoned, which recalculates the series and resets the crop
    // window.
    geometryClicked();
}

void HDRMainWindow::exit()
{
    // The line goes to standard output before close, and is flushed so it appears even if the
    // process ends soon after.
    std::printf("HDRMainWindow::exit()\n");
    std::fflush(stdout);
    close();
}
