#pragma once
// What opening images and saving the result need from the main window and the windows
// it owns (options, RAW development options, docks, presets, preview, statistics). The
// project layer sits below the application shell, so it reaches them through this
// interface, which the main window installs at start-up. Nothing installed stands for
// "no main window": no user folder (nothing is remembered), no options, dialogs of the
// widget toolkit, and the current series is g_pExposureSeries itself.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace ResultSaving
{
struct SSaveCropChoice;
}

// Keeps a progress display open for its lifetime.
class CProgressScope
{
public:
    virtual ~CProgressScope() = default;
    // Offers a stop button in the progress window; `onStop` runs on the GUI thread when it
    // is pressed. Without a progress window nothing is offered.
    virtual void offerStop(std::function<void()> /*onStop*/) {}
};

class IOpenSaveHost
{
public:
    virtual ~IOpenSaveHost() = default;

    // ---- Main window ----
    // The per-user settings folder ending with "/"; empty: nothing is remembered.
    virtual QString userFolder() const { return QString(); }
    virtual bool isFilterMode() const { return false; }
    // The refusal of the filter plug-in mode for the given code.
    virtual void showFilterPluginModeMessage(int /*code*/) {}
    virtual void countStatistic(const QString& /*name*/, int /*value*/) {}
    // Returns to the empty state; false when the user cancelled the save question.
    // newProject asks first, resetProject is the reset itself. Without a main window
    // both delete the current series.
    virtual bool newProject();
    virtual bool resetProject();
    // Locks the compare dock's updates around a reset.
    virtual void setCompareUpdateLocked(bool /*locked*/) {}
    // Creates the series when none exists (RAW development window first when asked);
    // false when that window was cancelled.
    virtual bool ensureExposureSeries();
    // The current series was deleted (no image survived a load).
    virtual void exposureSeriesDeleted() {}
    // Enables the docks of a loaded series, shows it and starts the calculation; with
    // forceNewProject the series' noise has just been measured and the denoise panel's
    // optimal preset is chosen.
    virtual void activateExposureSeries(bool /*forceNewProject*/) {}
    // Records the loaded images (false) or the project just saved (true) in the history.
    virtual void addHistoryEntry(bool /*bIsProject*/) {}
    // The warning "Es können maximal %1 Bilder geladen werden." (modal, "Hinweis").
    virtual void showTooManyImagesWarning(int maximum);
    // A modal progress display with the given stage count and display delay.
    virtual std::unique_ptr<CProgressScope> openProgress(int stageCount, int delayMs);

    // ---- Options window ----
    virtual QString singleImagePath() const { return QString(); }
    virtual QString seriesPath() const { return QString(); }
    virtual QString resultsPath() const { return QString(); }
    // "Beim Speichern CropWindow anzeigen"
    virtual bool showCropWindowOnSave() const { return false; }

    // ---- RAW development options ----
    // The group "Ausrichtung".
    virtual bool alignmentGroupChecked() const { return false; }
    virtual void setAlignmentGroupChecked(bool /*checked*/) {}
    // The groups "Optimierung der Belichtung" and "Geisterbildkorrektur".
    virtual bool exposureOptimisationChecked() const { return false; }
    virtual bool ghostCorrectionChecked() const { return false; }
    // The chosen motif 0..9; any other value counts nothing.
    virtual int rawImageType() const { return -1; }

    // ---- Docks, presets, crop window and preview ----
    virtual bool postProcessingDockVisible() const { return false; }
    virtual bool exposureDockVisible() const { return false; }
    // The presets dock's previews (only while the post-processing action is checked and
    // the dock exists): stop the preview timer / recalculate the current tile.
    virtual void stopPresetPreviews() {}
    virtual void restorePresetPreviews() {}
    // Shows the crop window in crop mode; false when it was cancelled. Fills the choice.
    virtual bool runCropWindow(ResultSaving::SSaveCropChoice& /*choice*/) { return true; }
    // The question "Preview-Modus! Neu berechnen?" (or "... für SendTo?"); true for Yes.
    virtual bool askFullSizeRecalculation(bool sendTo);
    // Asks whether the write-protected file at path may be replaced; false without widgets.
    virtual bool askReplaceWriteProtected(const QString& path);
    // Toggles the preview's "PreviewMode" button (the result is recomputed at the new size).
    virtual void togglePreviewModeButton() {}
    // The post-processing working image, null when there is none.
    virtual std::uint16_t* postProcessingImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    // The proposed result name of the current series for the given length limit; empty
    // when the series yields none.
    virtual QString resultName(int /*maximumLength*/) const { return QString(); }

    // ---- File dialogs (the main window as parent) ----
    virtual QString getOpenFileName(const QString& caption, const QString& folder, const QString& filter,
                                    QString* selectedFilter);
    virtual QStringList getOpenFileNames(const QString& caption, const QString& folder, const QString& filter,
                                         QString* selectedFilter);
    // The result dialog; the file name it returns has the default suffix of the filter
    // chosen when the user typed none.
    virtual QString getSaveFileName(const QString& caption, const QString& path, const QString& filter,
                                    QString* selectedFilter);
};

// The installed host, or one that stands for "no main window".
IOpenSaveHost& OpenSaveHost();
// Installs a host (null restores the neutral one). The caller keeps ownership.
void SetOpenSaveHost(IOpenSaveHost* host);

// The first suffix of a name filter such as "Jpeg 8-Bit (*.jpg)" ("jpg"); empty when the
// filter names none.
QString DefaultSuffixOfFilter(const QString& filter);
// The path with the filter's default suffix appended when its file name has no suffix.
QString WithDefaultSuffix(const QString& path, const QString& filter);
