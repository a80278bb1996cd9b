/*
 * Saves the current result image, either to a path the caller gives or to one chosen in a file
 * dialog. saveResultImage pauses the preset previews for its whole run, gets the target through
 * askForTarget, asks before replacing a write-protected file, and remembers the format. It may
 * also switch preview mode off through ensureFullSize so the full-size buffer is written, then
 * switches it back. The stored format value is a row index of kFormatsByValue: rememberSavedFormat
 * writes it to the LastSaveFormatFile ini and lastSavedFormat reads it back. ResultFileFilter and
 * PreselectedResultFilter turn the same rows into the dialog's filter labels.
 */
#include "project/ResultSaving.h"
#include "gui/MainWindowText.h"

#include "project/FileDialogMemory.h"
#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include "engine/SafeFile.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <iterator>
#include <optional>

namespace ResultSaving
{
namespace
{
const char* const kFormatKey = "lastSavedFormat";
const char* const kDialogPathKey = "lastDialogPath";
// Fallback value, row 1 (the 8-bit JPEG filter), used when the ini file, the key or a readable
// number is missing.
const int kDefaultFormat = 1;
// Progress stage that saveResultImage registers and writes its preparation message to.
const int kStage = 4;
const int kResultNameLength = 30;

// Stored value -> filter preselected and the extension that stores the value.
struct SResultFormat
{
    const char* filter;
    const char* extension;
};
// The row index is the value kept under kFormatKey, so the rows must keep their order; the order
// the dialog shows is kept apart in kDialogOrder.
const SResultFormat kFormatsByValue[] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {QT_TRANSLATE_NOOP("ResultSaving", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
};
// The dialog shows them in this order.
const int kDialogOrder[] = {0, 1, 2, 7, 9, 8, 3, 4, 5, 6};

// The preset previews do not run while the result is saved.
class CPresetPreviewPause
{
public:
    // Stops the previews on construction and restores them in the destructor, so every return path
    // of saveResultImage gets them back, the cancel returns included.
    CPresetPreviewPause() { OpenSaveHost().stopPresetPreviews(); }
    ~CPresetPreviewPause() { OpenSaveHost().restorePresetPreviews(); }
    // Copying is deleted so the restore runs once per pause.
    CPresetPreviewPause(const CPresetPreviewPause&) = delete;
    CPresetPreviewPause& operator=(const CPresetPreviewPause&) = delete;
};

// Asks for the target; empty when cancelled. Fills the crop choice when the crop window
// was shown.
QString askForTarget(bool sendTo, SSaveCropChoice& crop, bool& cancelled)
{
    IOpenSaveHost& host = OpenSaveHost();
    cancelled = false;
    // The crop window runs only while the post-processing dock is shown and the option asks for
    // it; cancelling it cancels the whole save before the file dialog opens.
    if (host.postProcessingDockVisible() && host.showCropWindowOnSave() && !host.runCropWindow(crop))
    {
        cancelled = true;
        return QString();
    }
    QString selectedFilter = PreselectedResultFilter(lastSavedFormat());
    const QString resultsPath = host.resultsPath();
    // A configured results path takes precedence over the folder remembered from the last dialog.
    const QString folder = resultsPath.isEmpty() ? lastDialogPath(kDialogPathKey) : resultsPath;
    QString name = host.resultName(kResultNameLength);
    if (name.isEmpty()) name = CMainWindowText::tr("MyImage");
    // Without a folder the dialog starts in its default one.
    const QString proposed = folder.isEmpty() ? name : folder + "/" + name;
    QString path = host.getSaveFileName(CMainWindowText::tr("Ergebnisbild speichern"), proposed,
                                        ResultFileFilter(), &selectedFilter);
    path = WithDefaultSuffix(path, selectedFilter);
    // The folder is remembered only for interactive saves when no fixed results path is set;
    // send-to saves leave it untouched.
    if (!path.isEmpty() && resultsPath.isEmpty() && !sendTo) saveLastDialogPath(path, kDialogPathKey, true);
    return path;
}

// Switches to the full-size result when the preview-size one would be saved and the
// user (or a scale set in the crop window) wants it; true when the preview mode was
// switched off here.
bool ensureFullSize(bool sendTo, const SSaveCropChoice& crop)
{
    // Nothing to do outside preview mode, or when the preview scale factor is already 1 or more.
    if (!ModelHost().previewMode() || MP_UI_GetPreviewScalingFactor() >= 1.0f) return false;
    IOpenSaveHost& host = OpenSaveHost();
    // A scale chosen in the crop window forces full size without asking; otherwise the user
    // decides.
    if (!crop.bScale && !host.askFullSizeRecalculation(sendTo)) return false;
    host.togglePreviewModeButton();
    return true;
}
} // namespace

QString ShownFormatLabel(const char* label)
{
    return QCoreApplication::translate("ResultSaving", label);
}

QString ResultFileFilter()
{
    QStringList filters;
    for (int value : kDialogOrder)
        filters.append(ShownFormatLabel(kFormatsByValue[value].filter));
    return filters.join(";;");
}

QString PreselectedResultFilter(int format)
{
    // Bounds check against the table's 10 rows, so a stored value such as 12 gives no preselection
    // instead of an out-of-range read.
    if (format < 0 || format >= int(std::size(kFormatsByValue))) return QString();
    return ShownFormatLabel(kFormatsByValue[format].filter);
}

int lastSavedFormat()
{
    const QString file = LastSaveFormatFile();
    // The value read here is not range-checked; PreselectedResultFilter copes with numbers outside
    // the table.
    if (file.isEmpty() || !QFile::exists(file)) return kDefaultFormat;
    QSettings settings(file, QSettings::IniFormat);
    bool ok = false;
    const int value = settings.value(kFormatKey, kDefaultFormat).toInt(&ok);
    return ok ? value : kDefaultFormat;
}

int ResultFormatOfPath(const QString& path)
{
    const QString lower = path.toLower();
    int found = -1;
    for (int value = 0; value < int(std::size(kFormatsByValue)); ++value)
        if (lower.endsWith(QLatin1String(kFormatsByValue[value].extension))) found = value;
    return found;
}

void rememberSavedFormat(const QString& path)
{
    const QString file = LastSaveFormatFile();
    const int value = ResultFormatOfPath(path);
    // Unknown endings and a missing ini location leave the stored value as it was.
    if (file.isEmpty() || value < 0) return;
    SafeFile::updateIni(file, [value](QSettings& settings) { settings.setValue(kFormatKey, value); });
}

ESaveOutcome saveResultImage(const QString& filePath, bool sendTo)
{
    IOpenSaveHost& host = OpenSaveHost();
    const CPresetPreviewPause pause;

    SSaveCropChoice crop;
    QString path = filePath;
    if (path.isEmpty())
    {
        bool cancelled = false;
        path = askForTarget(sendTo, crop, cancelled);
        // A cancelled crop window and an empty dialog result both end here, with nothing
        // remembered.
        if (cancelled || path.isEmpty()) return ESaveOutcome::eCancelled;
    }
    // A write-protected file is only replaced when the user says so.
    std::optional<SafeFile::CAllowReplaceWriteProtected> allowReplace;
    // allowReplace lives until the function returns, so its permission covers the write below; it
    // is created only after the user agreed.
    if (SafeFile::isWriteProtected(WrittenImagePath(path)))
    {
        if (!host.askReplaceWriteProtected(WrittenImagePath(path))) return ESaveOutcome::eCancelled;
        allowReplace.emplace();
    }
    // The format is remembered before the write, so it is kept even when the write later fails or
    // finds nothing to save.
    if (!sendTo) rememberSavedFormat(path);

    const bool previewSwitched = ensureFullSize(sendTo, crop);
    // Stopped again after the possible preview-mode switch; the pause restores them only when the
    // function returns.
    host.stopPresetPreviews();

    ESaveOutcome outcome = ESaveOutcome::eNothingToSave;
    CExposureSeries* series = g_pExposureSeries;
    if (series != nullptr)
    {
        const bool preview = ModelHost().previewMode();
        // The buffer and its size follow the preview mode as it stands after ensureFullSize.
        int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
        int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
        std::uint16_t* image = preview ? series->m_pPreviewBuffer : series->m_pFullBuffer;
        const bool fromSeries = host.exposureDockVisible();
        // With the exposure dock hidden, the post-processing working image is written instead,
        // with width and height handed to the host.
        if (!fromSeries) image = host.postProcessingImage(width, height);

        if (image != nullptr && width > 0 && height > 0)
        {
            host.countStatistic("m_iImagesSaved", 1);
            const std::unique_ptr<CProgressScope> progress = host.openProgress(1, 0);
            progressRegisterStage(kStage, 0);
            progressMessage(kStage, CMainWindowText::tr("Speichern wird vorbereitet."), 0);
            progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
            const QString masterPath =
                series->GetMaster() != nullptr ? series->GetMaster()->GetFilePath() : QString();
            // Crop data is passed only when a crop, a text or a scale was chosen; otherwise the
            // writer gets null.
            const bool withCrop = crop.bCrop || !crop.data.strText.isEmpty() || crop.bScale;
            const bool saved = SaveImageToFile(path, image, 100, fromSeries, nullptr, width, height,
                                               masterPath, withCrop ? &crop.data : nullptr);
            outcome = saved ? ESaveOutcome::eSaved : ESaveOutcome::eFailed;
        }
    }
    // Restores the preview mode that ensureFullSize switched off; this runs before the pause's
    // destructor restores the previews.
    if (previewSwitched) host.togglePreviewModeButton();
    return outcome;
}

ESaveOutcome SaveResult(const QString& path)
{
    // An empty path never opens the dialog here; it counts as cancelled.
    if (path.isEmpty()) return ESaveOutcome::eCancelled;
    return saveResultImage(path, false);
}
} // namespace ResultSaving
