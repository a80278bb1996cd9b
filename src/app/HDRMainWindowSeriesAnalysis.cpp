// The two series tools of the exposure dock: the analysis that finds dark, bright and
// blurred images and offers to switch them off, and the removal of images the fusion
// hardly uses. The decisions are SeriesTools'; here are the dialogs and the series.
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"

#include "batch/SeriesTools.h"
#include "engine/MP_Params.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRProgressThread.h"
#include "model/ExposureSeries.h"
#include "project/ImageOpening.h"
#include "tools/HDRExposureDockWidget.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <new>

namespace
{
using namespace SeriesTools;

// Call sites wrap the German source text in QT_TRANSLATE_NOOP, since the translation tools can't
// see a key that reaches translate() through a variable. With no translation installed Qt returns
// the key itself, so the German text appears.
QString trSeries(const char* key)
{
    return QCoreApplication::translate("CExposureSeries", key);
}

// Puts the preview-size mode back as it was when the tool started, on every way out.
class CPreviewModeRestore
{
public:
    // Records the mode at construction, so the object has to exist before the tool toggles
    // anything.
    explicit CPreviewModeRestore(HDRMainWindow& window)
        : m_window(window), m_bPreview(CRuntimeSettings::instance()->bPreviewMode)
    {
    }
    ~CPreviewModeRestore() { restore(); }
    // Toggles just when the current mode differs from the recorded one, which makes a second call
    // harmless. Started in preview, the tool switches to full size; restore() sees false against
    // true and toggles back, and the destructor then finds both equal and does nothing.
    void restore()
    {
        if (CRuntimeSettings::instance()->bPreviewMode != m_bPreview) m_window.togglePreviewModeButton();
    }

private:
    // Held by reference, so the window must outlive the guard.
    HDRMainWindow& m_window;
    bool m_bPreview;
};

using CPlane = std::unique_ptr<std::uint16_t[]>;

CPlane allocatePlane(int w, int h)
{
    // Null on failure instead of an exception, so callers must test the result; the values start
    // uninitialised. Both sides are widened before multiplying, because 50000 x 50000 =
    // 2,500,000,000 would overflow an int.
    return CPlane(new (std::nothrow) std::uint16_t[std::size_t(w) * std::size_t(h)]);
}

MP_Params analysisParams()
{
    // Value-initialised, so fields not set below are zero. The scaling factor is 1 because the
    // analysis works on the full-size buffers.
    MP_Params params{};
    params.loopstep = 1;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.panoramamode = MP_UI_GetPanoramaMode();
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    return params;
}

void detailMask(const std::uint16_t* image, std::uint16_t* grey, std::uint16_t* mask, int w, int h,
                const MP_Params& params)
{
    // The grey plane has to be filled first, since the mask is computed from it. Both planes hold
    // w * h values and are overwritten, which lets the caller reuse one pair for a whole series.
    MP_MT_CalcGrey16Luminance(image, nullptr, grey, w, h, &params);
    MP_MT_CalcGrey16DetailMask(0.25f, 0.0f, 1.0f, 1, MP_thread_count * MP_jobs_per_thread, w, h, grey, mask,
                               &params);
}

// The measure of an exposure by the method (0 weight, 1 content); false when it failed.
bool significanceOf(const CExposure* e, bool preview, int method, int w, int h, double& value)
{
    // w and h must belong to the same choice of preview or full size as the maps picked here; the
    // caller derives both from one flag.
    const std::uint16_t* weights = preview ? e->m_pPreviewWeightMap : e->m_pFullWeightMap;
    const std::uint16_t* image = preview ? e->m_pPreviewBuffer : e->m_pFullBuffer;
    // Both methods need the weight map, so without it the exposure counts as not measured and
    // value stays untouched.
    if (weights == nullptr) return false;
    if (method == 0)
    {
        value = CalcMeanPlaneValue(weights, w, h);
        return true;
    }
    return CalcWeightedContentMeasure(image, weights, w, h, value);
}
} // namespace

// Works in two passes: the master yields the rectangle with the most detail, then the images are
// measured inside that same rectangle so their sharpness can be compared. The user's answer then
// switches the flagged images off and the HDR result is recalculated.
void HDRMainWindow::calcExposureSeriesAnalysis()
{
    CExposureSeries* series = m_pExposureSeries;
    if (series == nullptr || series->GetExposureCount() == 0) return;
    // Without a dock the thresholds stay as constructed.
    SAnalysisThresholds thresholds;
    if (HDRExposureDockWidget* dock = exposureDock())
        dock->GetAnalyseExposureValues(&thresholds.sharpness, &thresholds.shadow, &thresholds.light);
    // Declared outside the block because both are needed after it, when the work planes are
    // released and the message box is gone.
    int action = 0;
    QVector<SAnalysedImage> images;
    {
        // Must come before the toggle on the next line; built after it, the guard would record
        // full size as the mode to return to.
        CPreviewModeRestore previewMode(*this);
        if (CRuntimeSettings::instance()->bPreviewMode) togglePreviewModeButton();
        const int w = series->m_iWidth, h = series->m_iHeight;
        // The two work planes go on every way out of this block.
        CPlane grey = allocatePlane(w, h), mask = allocatePlane(w, h);
        if (grey == nullptr || mask == nullptr) return;
        const MP_Params params = analysisParams();

        // The whole image serves as the region when no master with a full buffer is found. If
        // several exposures carry the master flag, the last one decides.
        QRect rect(0, 0, w, h);
        for (int i = 0; i < series->GetExposureCount(); ++i)
        {
            const CExposure* e = series->GetExposure(i);
            if (!e->m_bMaster || e->m_pFullBuffer == nullptr) continue;
            detailMask(e->m_pFullBuffer, grey.get(), mask.get(), w, h, params);
            rect = MostDetailedRect(mask.get(), w, h);
        }
        std::printf("------------------------------------ \r\n");
        // QRect's right() and bottom() are inclusive, hence the + 1 for exclusive ends: a
        // rectangle at 0 with width 100 has right() 99 and is printed as 100. The sharpness call
        // below passes its bounds the same way.
        std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.left(), rect.top(),
                    rect.right() + 1, rect.bottom() + 1);

        QString log;
        SAnalysisCounts counts;
        {
            // Scoped to this block, so the progress object is destroyed before the message box
            // opens.
            HDRProgressThread progress(1, 0);
            progressRegisterStage(37, 0);
            progressSetTitle(
                QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
            std::printf("------------------------------------ \r\n");
            const int total = series->GetExposureCount();
            for (int i = 0; i < total; ++i)
            {
                const CExposure* e = series->GetExposure(i);
                // Skipped exposures make positions in images drift from positions in the series,
                // which is why seriesIndex is stored. With a synthetic exposure at index 0,
                // images[0] refers to series index 1.
                if (!e->m_bSynthetic && e->m_pFullBuffer != nullptr)
                {
                    SAnalysedImage image;
                    image.seriesIndex = i;
                    image.fileName = e->GetFileName();
                    // Inactive images are measured too; their state is kept with the result.
                    image.active = e->m_bActive;
                    // The mask is rebuilt from the image at hand, while the rectangle remains the
                    // master's.
                    detailMask(e->m_pFullBuffer, grey.get(), mask.get(), w, h, params);
                    image.sharpness = CalcRegionSharpness(e->m_pFullBuffer, mask.get(), w, h, rect.left(),
                                                          rect.right() + 1, rect.top(), rect.bottom() + 1);
                    image.luminance = MP_MT_GetAverageLuminance(float(w), float(h), e->m_pFullBuffer);
                    std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, image.sharpness, image.luminance);
                    images.append(image);
                }
                // Sent for skipped exposures as well, so the bar reaches 1 at the end: the third
                // of four gives 0.75.
                progressSendValue(37, float(i + 1) / float(total));
            }
            // Runs after the loop because it is given the complete list; its two counts decide
            // below which buttons are offered.
            counts = ClassifyImages(images, thresholds, &log);
        }
        // Printed through "%s" so that a percent sign in the log is not taken as a format.
        std::printf("%s", log.toLocal8Bit().constData());
        // Restored explicitly because the guard lives until the end of the block, past box.exec();
        // otherwise the window would stay in full size while the box is open.
        previewMode.restore();
        std::printf("------------------------------------ \r\n");
        std::printf("luminance_count: %d - sharpness_count: %d \r\n", counts.luminance, counts.sharpness);

        QMessageBox box;
        box.setWindowTitle(GUI::ProgramName());
        // Both stay null when their button is not offered. The comparison further down is still
        // correct, because a null clicked button has returned by then.
        QPushButton* blurred = nullptr;
        QPushButton* exposure = nullptr;
        if (counts.sharpness >= 1)
        {
            blurred = box.addButton(
                trSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                           "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren")),
                QMessageBox::ActionRole);
            SetGreenButtonStyleSheet(blurred);
        }
        if (counts.luminance >= 1)
        {
            exposure = box.addButton(
                trSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                           "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")),
                QMessageBox::ActionRole);
            // Offered when both kinds of problem were found. Its pointer is not kept, as the
            // choice is recognised by being none of the other buttons.
            if (counts.sharpness >= 1)
                box.addButton(trSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                                         "Belichtungsreihenanalyse: Alle entfernen")),
                              QMessageBox::ActionRole);
        }
        // Being the sole button with the reject role, it is also what Qt reports when the box is
        // dismissed with Escape.
        QPushButton* close = box.addButton(
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Schließen")),
            QMessageBox::RejectRole);
        SetRedButtonStyleSheet(close);
        box.setIcon(QMessageBox::Information);
        box.setText(
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Window Caption")));
        box.setInformativeText(AnalysisReport(images, counts));
        const int flagged = (counts.luminance > 0 ? 1 : 0) + (counts.sharpness > 0 ? 1 : 0);
        // The more buttons the box has, the smaller the width: 200 with both problems (four
        // buttons), 300 with one (two buttons), 500 with just the close button.
        const int width = flagged == 2 ? 200 : flagged == 1 ? 300 : 500;
        box.setStyleSheet(questionBoxStyleSheet(width, 30));
        box.exec();
        QAbstractButton* chosen = box.clickedButton();
        // Leaves the series unchanged and skips the recalculation; the planes and the mode guard
        // are cleaned up by their destructors.
        if (chosen == nullptr || chosen == close) return;
        action = chosen == exposure ? eANALYSIS_EXPOSURE : chosen == blurred ? eANALYSIS_BLUR : eANALYSIS_ALL;
    }

    // The middle exposure stands in when none is marked as master, index 2 for a series of 4 or 5.
    // The loop below replaces it with the last marked one.
    int master = series->GetExposureCount() / 2;
    for (int i = 0; i < series->GetExposureCount(); ++i)
        if (series->GetExposure(i)->m_bMaster) master = i;
    // The returned values index images, not the series, so they are translated through
    // seriesIndex. The exposures are merely marked inactive and remain in the series.
    for (int k : ImagesToDeactivate(images, action, master))
        series->GetExposure(images[k].seriesIndex)->m_bActive = false;
    {
        // Runs after the flags are set, so that the new result reflects them.
        HDRProgressThread progress(1, progressDelay());
        series->CalculateHDR(true);
    }
    showSeriesImage(false, true, false);
    setDockMode(1);
}

// Measures the active, non-synthetic exposures, compares them with a threshold that depends on
// their number, and after a confirmation removes those below it. The result is recalculated, and
// the user may reload the remaining files.
void HDRMainWindow::removeUnusedExposures()
{
    CExposureSeries* series = m_pExposureSeries;
    if (series == nullptr || series->GetExposureCount() == 0) return;
    // Read once, so that the size here and the buffers chosen in significanceOf belong together.
    const bool preview = CRuntimeSettings::instance()->bPreviewMode;
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    int n = 0;
    // The same condition as in the measuring loop, so the threshold fits the number of exposures
    // that are examined.
    for (int i = 0; i < series->GetExposureCount(); ++i)
        if (series->GetExposure(i)->m_bActive && !series->GetExposure(i)->m_bSynthetic) ++n;
    const double threshold = UnusedThreshold(n);
    const QString style = questionBoxStyleSheet(250, 24);
    // A question box of this tool; the answer is the clicked button's index, -1 for the last.
    const auto ask = [&style, this](const QString& text, const QString& info, const QStringList& actions,
                                    const QString& reject)
    {
        QMessageBox box;
        box.setWindowTitle(GUI::ProgramName());
        box.setIcon(QMessageBox::Question);
        box.setText(text);
        box.setInformativeText(info);
        QList<QPushButton*> buttons;
        for (const QString& a : actions)
            buttons << box.addButton(a, QMessageBox::ActionRole);
        QPushButton* no = box.addButton(reject, QMessageBox::RejectRole);
        SetRedButtonStyleSheet(no);
        box.setStyleSheet(style);
        box.exec();
        // The reject button is not in the list, so indexOf gives -1 for it, and likewise for a
        // null clicked button. With two actions the possible answers are 0, 1 and -1.
        return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    };

    // The order of the two actions is the method number that significanceOf expects, 0 for weight
    // and 1 for content; swapping them would swap the methods.
    const int method =
        ask(trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Methode auswählen?")),
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                       "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?")),
            {trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Gewichtsbasiert")),
             trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Inhaltsbasiert"))},
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")));
    if (method < 0) return;

    QVector<SSignificance> measured;
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(37, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        const int total = series->GetExposureCount();
        for (int i = 0; i < total; ++i)
        {
            const CExposure* e = series->GetExposure(i);
            if (e->m_bActive && !e->m_bSynthetic)
            {
                SSignificance s;
                s.seriesIndex = i;
                s.measured = significanceOf(e, preview, method, w, h, s.value);
                // An exposure that could not be measured is still appended, with measured false.
                // For the others the column of the unused method shows 65535: a weight value of
                // 120.5 prints as 120.50 | 65535.00.
                if (!s.measured)
                    std::printf("Nr: %03d - the significance could not be measured, the image stays \r\n",
                                i + 1);
                else
                    std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1,
                                method == 0 ? s.value : 65535.0, method == 1 ? s.value : 65535.0, s.value,
                                threshold);
                // The mark uses a strict comparison, so a value equal to the threshold gets none.
                // The line break follows separately because the mark belongs on the same line.
                if (s.measured && s.value < threshold)
                    std::printf(" (*) %s", e->GetFileName().toLocal8Bit().constData());
                if (s.measured) std::printf(" \r\n");
                measured.append(s);
            }
            progressSendValue(37, float(i + 1) / float(total));
        }
    }
    // These are series indices, valid as long as nothing is inserted or removed before the removal
    // loop.
    const QVector<int> unused = UnusedImages(measured, threshold);
    const int u = int(unused.size());
    if (u == 0)
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                          tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return;
    }
    // Zero has already returned, so u < 2 means exactly one image and picks the singular wording.
    const QString info =
        (u < 2 ? trSeries(QT_TRANSLATE_NOOP(
                     "CExposureSeries",
                     "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"))
               : trSeries(QT_TRANSLATE_NOOP(
                     "CExposureSeries",
                     "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?")))
            .arg(u, 0, 10, QLatin1Char(' '))
            .arg(series->GetExposureCount(), 0, 10, QLatin1Char(' '));
    if (ask(u < 2 ? trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutztes Bild entfernen?"))
                  : trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutzte Bilder entfernen?")),
            info, {trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Entfernen"))},
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen"))) != 0)
        return;

    // Collected from the whole series before the removal, while the paths still exist and the
    // positions still match the indices in unused.
    QVector<SRemovalCandidate> candidates;
    for (int i = 0; i < series->GetExposureCount(); ++i)
    {
        const CExposure* e = series->GetExposure(i);
        candidates.append({e->GetFilePath(), e->m_bActive, e->m_bSynthetic});
    }
    const QStringList kept = KeptPaths(candidates, unused);
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(38, 0);
        progressSetTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs backwards because a removal shifts the exposures behind it. With 1 and 3 unused,
        // removing 3 first leaves index 1 valid; going forwards, the old 3 would have moved to 2.
        for (int i = series->GetExposureCount() - 1; i >= 0; --i)
        {
            CExposure* e = series->GetExposure(i);
            if (!e->m_bActive || e->m_bSynthetic) continue;
            if (unused.contains(i))
            {
                // Cleared first, so the window doesn't keep pointing at an exposure that has left
                // the series.
                if (m_pDisplayedExposure == e) m_pDisplayedExposure = nullptr;
                series->RemoveExposureQuiet(e, true, true);
                // Measured against the number of removals, not the series length: the second of
                // four gives 0.5.
                progressSendValue(38, float(++removed) / float(u));
            }
        }
    }
    if (m_pExposureSeries != nullptr)
    {
        {
            HDRProgressThread progress(1, progressDelay());
            m_pExposureSeries->CalculateHDR(true);
        }
        showSeriesImage(false, true, false);
        setDockMode(1);
    }
    // Declining leaves the reduced series in memory as it is.
    if (ask(trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Reduzierte Bildasequenz laden?")),
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                       "Wollen Sie die reduzierte Bildsequenz erneut einladen?")),
            {trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Neu Laden"))},
            trSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Nicht neu laden"))) != 0)
        return;
    // The change flag is cleared for the duration of the load and then set back, so whatever
    // loading does to it has no lasting effect.
    const int changed = MP_UI_GetProjectChanged();
    MP_UI_SetProjectChanged(0);
    ImageOpening::loadExposureLatitude(kept, true);
    MP_UI_SetProjectChanged(changed);
}
