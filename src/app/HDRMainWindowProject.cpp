// The main window's project life cycle: the project file and its data folder, returning
// to the empty program, the save question, saving, opening, the example projects, the
// recovery save after a fatal error and closing.

#include "app/HDRMainWindow.h"
#include "app/HDRBenchmarkWindow.h"

#include "tools/CompareDock.h"
#include "tools/CropWindow.h"
#include "tools/StencilPainter.h"
#include "tools/HDROperatorDockWidget.h"
#include "tools/painter/SePaWindow.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRHistoryView.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/ProjectSeries.h"
#include "display/HDRImagePreview.h"
#include "display/HDRInfoDockWidget.h"
#include "display/HDRTimelineDockWidget.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRAboutWindow.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRPresetChoosers.h"
#include "gui/HDRProgressThread.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/FileDialogMemory.h"
#include "project/ImageWriter.h"
#include "project/ProjectFile.h"
#include "project/ProjectParticipants.h"
#include "tools/painter/SePaPainterData.h"
#include "raw/HDRRawformatWindow.h"
#include "raw/RawModule.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <cstdio>

namespace
{
// When set, this function answers in place of the message boxes in askSaveProject(). It is one
// pointer for the whole program, not one per window, and null means that the boxes are shown.
HDRMainWindow::SaveQuestion s_saveQuestion = nullptr;
// The same kind of replacement for the box in showProjectWarning(); the text is printed to the
// console whether or not it is set.
HDRMainWindow::ProjectWarning s_projectWarning = nullptr;
const char* const kQuestionSheet = "QPushButton{min-width:50px; min-height: 20px}";

// The timing lines of the reset, printed while the engine's timing output is on.
class CResetTiming
{
public:
    // The timing switch is read once here, so a reset prints either the whole block or nothing,
    // even if the setting changes while it runs.
    CResetTiming() : m_bOn(MP_UI_GetTimingOutput() != 0)
    {
        if (!m_bOn) return;
        std::printf("--------------------------------------------------\n"
                    "----------------- newProject() -------------------\n"
                    "--------------------------------------------------\n");
        m_timer.start();
    }
    // Prints the time since the previous step and restarts the timer, so each line holds the cost
    // of its own section and not a running total. With 2,500,000 ns elapsed the line shows 2.5000
    // ms. A new section of the reset needs its own step() call, or its time is added to the next
    // line.
    void step(const char* name)
    {
        if (!m_bOn) return;
        std::printf(" %11.4f ms - %s \n", double(m_timer.nsecsElapsed()) / 1.0e6, name);
        std::fflush(stdout);
        m_timer.restart();
    }
    void end()
    {
        if (!m_bOn) return;
        std::printf("--------------------------------------------------\n");
        std::fflush(stdout);
    }

private:
    bool m_bOn;
    QElapsedTimer m_timer;
};
} // namespace

// ---- project file --------------------------------------------------------------------------

bool HDRMainWindow::saveProjectToFile()
{
    // Set on each save because loadProjectFromFile() overwrites the member with the mode found in
    // the file. A project loaded with mode 5 is therefore written again with mode 8.
    m_iSaveMode = 8;
    bool saved = false;
    {
        // The inner block ends the life of the progress object before the result is evaluated and
        // the title refreshed.
        HDRProgressThread progress(1, 0);
        progressRegisterStage(ProjectFile::kSaveStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
        ProjectFile::SSaveRequest request;
        request.projectPath = m_strProjectPath;
        // The layout is derived from the dock: a hidden exposure dock counts as post-processing.
        // On loading, the header's flag of the same name chooses the layout again through
        // activateExposureSeries().
        request.postProcessing = !exposureDockVisible();
        request.saveMode = m_iSaveMode;
        request.undoPoint = m_bIsActualProjectUndo;
        request.copyUndoPoints = MP_UI_GetUndoSave() != 0;
        request.undoLevel = m_iUndoLevel;
        request.userFolder = m_strUserFolder;
        saved = ProjectFile::Save(request);
    }
    // On failure the save action stays as it was. askSaveProject() relies on this: a disabled
    // action after a save is its sign that the project was written.
    if (!saved) return false;
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

// Reads the project named by m_strProjectPath, which the caller must have set. The header is
// checked before a series is created, so an incomplete or incompatible file is refused with a
// warning and an emptied path while there is still nothing to undo. True means that the series is
// loaded, calculated and shown.
bool HDRMainWindow::loadProjectFromFile()
{
    // What an interrupted save left is finished or removed before anything is read.
    ProjectFile::FinishInterruptedSave(m_strProjectPath);
    const QString dataFolder = ProjectFile::DataFolderOf(m_strProjectPath);
    ProjectFile::SHeader header;
    const ProjectFile::EHeader state = ProjectFile::ReadHeader(m_strProjectPath, header);
    if (state == ProjectFile::EHeader::eIncomplete)
    {
        showProjectWarning(tr("Projektdateien unvollständig."), false);
        m_strProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    // Taken over ahead of the compatibility check, so the console names the mode of a refused file
    // too.
    m_iSaveMode = header.saveMode;
    std::printf("Loading with Mode: %d\n", m_iSaveMode);
    std::fflush(stdout);
    if (state == ProjectFile::EHeader::eIncompatible)
    {
        showProjectWarning(tr("Projektdateien sind nicht kompatibel."), true);
        m_strProjectPath.clear();
        return false;
    }

    // The series has to exist before LoadAll() hands the settings and the data folder to the
    // project's participants.
    m_pExposureSeries = ProjectSeries::createForLoading();
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(ProjectFile::kLoadStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        progressSetValue(ProjectFile::kLoadStage, 0.001f);
        QSettings settings(m_strProjectPath, QSettings::IniFormat);
        IProject::LoadAll(&settings, dataFolder);
    }
    // The pointer is tested again after loading because exposureSeriesDeleted() can set it to
    // null. A series that exists but holds no images is discarded through newProject().
    if (m_pExposureSeries == nullptr || !ProjectSeries::holdsImages(m_pExposureSeries))
    {
        newProject();
        return false;
    }
    {
        HDRProgressThread progress(1, progressDelay());
        ProjectSeries::calculateLoaded(m_pExposureSeries);
    }
    activateExposureSeries(false, header.postProcessing, false);
    // Comes after the activation, so that the project starts out as saved. resetProject() and
    // closeEvent() ask the save question only while this action is enabled.
    saveProjectAct->setEnabled(false);

    int level = -1;
    // The undo points are an extra: without a readable timeline the load still succeeds, just
    // without them.
    if (ProjectFile::ReadTimeline(dataFolder, level)) recoverUndoPoints(dataFolder, level);
    updateWindowTitle();
    return true;
}

// Brings the undo points stored with the project back into the user folder, where the running
// program keeps them, and rebuilds the timeline from them. The argument level is the number of the
// current undo level, and a negative one means there is none.
void HDRMainWindow::recoverUndoPoints(const QString& dataFolder, int level)
{
    // Remembered for both ends of the method: the previews are started again at the end only if
    // the timer was stopped here.
    const bool presets = postProcessingAct->isChecked() && m_pPresetPreviewTimer != nullptr;
    if (presets) m_pPresetPreviewTimer->stopPreviewTimer();
    setUndoLevel(level);
    // trigger() toggles the action, so calling it while the timeline is already shown would hide
    // it.
    if (level >= 0 && !timelineWindowAct->isChecked()) timelineWindowAct->trigger();
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(16, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
        progressSetValue(16, 0.0f);
        // A level that did not come back whole is named; the timeline shows what there is.
        QString failure;
        // The copy gets the span from 0.0 to 0.8 of stage 16; the rest is left for rebuilding the
        // timeline, after which the stage is set to 1.0.
        if (!ProjectFile::CopyUndoLevels(dataFolder + "/", m_strUserFolder, level, 16, 0.0f, 0.8f, &failure))
            ReportFileNotCreated(16, m_strUserFolder, failure);
        if (m_pTimelineDock != nullptr) m_pTimelineDock->rebuildEntries(level);
        progressSetValue(16, 1.0f);
    }
    askCleanUndoSpace(false);
    if (presets && g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
}

// Reports a project problem in up to two ways: always on the console, then through the installed
// function or, without one, in a modal box. okButton only chooses the label of the single button,
// and no answer is returned.
void HDRMainWindow::showProjectWarning(const QString& text, bool okButton)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
    if (s_projectWarning != nullptr)
    {
        s_projectWarning(text);
        return;
    }
    // A program that runs with a plain QCoreApplication cannot show widgets; the cast then gives
    // null and the console line has to do.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(),
                      okButton ? tr("Ok") : tr("Abbrechen"));
    // Keeps Qt from interpreting characters in the text as markup.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(kQuestionSheet);
    box.exec();
}

// ---- empty program ---------------------------------------------------------------------------

bool HDRMainWindow::newProject()
{
    // The lock surrounds resetProject() from outside because that method returns from several
    // places; this way the compare dock is unlocked again after each of them. The result is passed
    // on: false means that the user kept the project.
    setCompareUpdateLocked(true);
    const bool reset = resetProject();
    setCompareUpdateLocked(false);
    return reset;
}

// Works in three stages: close the tool windows, ask about unsaved work, then take the project
// apart. Nothing of the series is released before the question is settled, so a false return
// leaves it in place, although the windows closed by then stay closed. Keep new clean-up steps
// that destroy data below the question.
bool HDRMainWindow::resetProject()
{
    CResetTiming timing;
    // The small modal windows go first, each as if the user had cancelled it.
    QDialog* const smallWindows[] = {m_pAboutWindow,   m_pShortcutWindow,     m_pRawformatWindow,
                                     m_pTMStyleWindow, m_pGrainDefaultWindow, m_pHistoryView};
    for (QDialog* dialog : smallWindows)
        if (dialog != nullptr && dialog->isVisible()) dialog->reject();
    if (m_pOptionsWindow != nullptr && m_pOptionsWindow->isVisible()) m_pOptionsWindow->close();
    if (m_pAlgorithmBrowser != nullptr && m_pAlgorithmBrowser->isVisible()) m_pAlgorithmBrowser->cancelSelection();
    if (m_pBenchmarkWindow != nullptr && m_pBenchmarkWindow->isVisible()) m_pBenchmarkWindow->exitClicked();
    // The action toggles, so it is triggered only when full screen is on.
    if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    if (m_pCropWindow != nullptr)
    {
        m_pCropWindow->CloseAll();
        m_pCropWindow->Reset(true, false);
    }
    if (auto* compare = qobject_cast<CCompareDockWidget*>(m_pCompareDock)) compare->Reset();
    if (m_pStencilPainter != nullptr) m_pStencilPainter->Reset();
    if (m_pRawModule != nullptr && m_pRawModule->isVisible()) m_pRawModule->CloseControlled();
    timing.step("CloseControlled()");
    // Both pointers are tested because a series can exist globally before the window has taken it
    // over. With neither set the program is already empty and the remaining steps are skipped.
    if (m_pExposureSeries == nullptr && g_pExposureSeries == nullptr) return true;

    applyLuminanceWeights();
    MP_UI_SetExposureEditMode(0);
    timing.step("endPaintMode()");
    // The conditions are evaluated from left to right, so the question appears only for a changed
    // project whose save action is enabled. The value -1 stands for a cancelled question and also
    // for a save that failed after "Ja".
    if (MP_UI_GetProjectChanged() != 0 && saveProjectAct->isEnabled() && askSaveProject(true) == -1) return false;

    // The timer stops before the series goes, so that no tile preview is started from data that is
    // being released.
    if (postProcessingAct->isChecked() && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->stopPreviewTimer();
    // Must not move above the save question: askSaveProject() uses this flag to leave example
    // projects without a question.
    m_bExampleProject = false;
    clearHostHandOff();

    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
    {
        // The options window may not exist. Then the grain engine and the denoise quality keep
        // their values, while the automatic denoise is set as pending by default.
        const bool options = m_pOptionsWindow != nullptr;
        if (options && m_pOptionsWindow->resetGrainEngine())
        {
            dock->resetGrainEngine();
            dock->resetFractalGrain();
        }
        dock->enableGrainEngineControls();
        dock->resetDeNoiseAnalysis();
        dock->resetDeNoiseChannelMode();
        dock->resetDeNoiseAutoLevel();
        dock->resetDeNoiseColorSpace();
        dock->m_bAutoDenoisePending = !options || m_pOptionsWindow->autoDenoise();
        if (options && m_pOptionsWindow->denoiseQualityReset()) dock->resetDeNoisePrime();
    }
    timing.step("Reset Areas");
    m_bFitPending = true;
    FreeAllTextures();
    timing.step("FreeAllTextures()");
    if (g_pPresetsDock != nullptr) g_pPresetsDock->resetSearchFilter();

    // The global pointer is the one that gets deleted. The window's two pointers refer to the same
    // data and would dangle, so they are set to null before any later step can use them.
    delete g_pExposureSeries; // its destructor clears g_pExposureSeries
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    timing.step("SAFE_DELETE(m_pExposureSeries)");
    // Back to editing the exposures, so the next series does not start in another mode.
    editExposureLatitude();
    timing.step("editExposureLatitude()");
    showStartState();
    timing.step("hideAllSubWindows()");
    MP_ClearBuffer();
    timing.step("MP_ClearBuffer()");
    // The next image starts in the modes of a fresh start: preview mode only in batch
    // mode, real-time calculation on; the preview's switches show them.
    CRuntimeSettings::instance()->loadLanguage();
    if (m_pImagePreview != nullptr) m_pImagePreview->resetModeButtons();
    timing.step("g_Options.init()");
    if (m_pImagePreview != nullptr) m_pImagePreview->clearImage();
    frameColorAct->setEnabled(false);
    if (g_pPresetsDock != nullptr)
    {
        g_pPresetsDock->ResetAllPresets();
        timing.step("ResetAllPresets()");
        g_pPresetsDock->resetCalculatedStates();
        g_pPresetsDock->resetLabelHighlights();
        g_pPresetsDock->resetScrollPosition();
        g_pPresetsDock->ClearAllPreviews();
        timing.step("ClearAllPreviews()");
    }
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
    {
        dock->ResetAllFilterButtons();
        dock->resetRadarPosition();
        dock->clearRadarLabel();
        dock->checkDefaultMode();
        timing.step("ResetRadar, POI, SelectivePainter");
    }
    resetExposureTools();
    if (m_pTimelineDock != nullptr) m_pTimelineDock->clear();
    if (m_pRawModule != nullptr) m_pRawModule->Clear();
    // The painter's data can exist without its window. Clearing goes through the window when there
    // is one and straight to the data otherwise, so that no painting carries over to the next
    // image.
    if (m_pSelectivePainter != nullptr)
        m_pSelectivePainter->Clear();
    else if (m_pSelectivePainterData != nullptr)
        m_pSelectivePainterData->Clear();
    timing.step("Reset SubWindows");
    if (auto* fusion = qobject_cast<HDROperatorDockWidget*>(m_pHDROperatorDock))
    {
        fusion->SetDeGhostValuesFromRAWDevelopment();
        timing.step("SetDeGhostValuesFromRAWDevelopment()");
        {
            // Silences the dock's own signals while its operators return to their defaults, since
            // connected slots would otherwise react with no series present. The inner block limits
            // this to the one call; ResetPreset() emits normally again.
            const QSignalBlocker quiet(fusion);
            fusion->resetOperators();
        }
        fusion->ResetPreset();
        timing.step("m_pHDROperatorDock->ResetPreset()");
        fusion->resetDepthMap();
        timing.step("Reset DepthMap");
    }

    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    // An empty path makes the next saveProject() ask for a file name instead of overwriting the
    // project that was just closed.
    m_strProjectPath.clear();
    // -1 means that there is no undo level; level 0 is already a valid one.
    setUndoLevel(-1);
    syncTimelineAction();
    setUndoAct->setEnabled(false);
    m_iChangeCount = 0;
    m_bChangeCounted = false;
    getUndoAct->setEnabled(false);
    timelineWindowAct->setEnabled(false);
    sequencePlayerAct->setEnabled(false);
    if (rawModuleAct != nullptr) rawModuleAct->setEnabled(false);
    fillImageToolBar(false);
    setDockMode(0);
    timing.step("updateDockWidgets(eNONE)");
    m_pInfoDockWidget->setAutoResize(false);
    m_pInfoDockWidget->hide();
    // The hidden dock gets the start page as well, so that it does not come up later with the
    // information of the closed image.
    m_pInfoDockWidget->setHtml(m_strStartPageHtml);
    showInfoAct->setEnabled(false);
    m_pInfoDockWidgetStart->setHtml(m_strStartPageHtml);
    m_pInfoDockWidgetStart->show();
    updateWindowTitle();
    timing.end();
    return true;
}

// Reacts to a series that is being deleted elsewhere: it drops the window's pointers and shows the
// start state, and must not delete or read the series itself. Unlike newProject() it asks nothing
// and leaves the project path alone.
void HDRMainWindow::exposureSeriesDeleted()
{
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    showStartState();
    updateWindowTitle();
}

// ---- save question ---------------------------------------------------------------------------

void HDRMainWindow::setSaveQuestion(SaveQuestion question)
{
    // Passing null brings the message boxes back.
    s_saveQuestion = question;
}

void HDRMainWindow::setProjectWarning(ProjectWarning warning)
{
    s_projectWarning = warning;
}

// Returns 1 when the project was saved, 0 when the caller may go on without saving and -1 when it
// must stop. Without a cancel button -1 is still possible, because a failed save gives it too, so
// callers have to compare with -1 in both cases.
int HDRMainWindow::askSaveProject(bool withCancel)
{
    // For an example project, or with the safety queries switched off, the answer is 0 at once and
    // the caller goes on without saving.
    if (m_bExampleProject || !safetyQuestions()) return 0;
    int answer = 0;
    if (s_saveQuestion != nullptr)
        answer = s_saveQuestion(withCancel);
    else if (withCancel)
    {
        QMessageBox box;
        box.setWindowTitle(GUI::ProgramName());
        QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
        QPushButton* no = box.addButton(tr("Nein"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        // Escape and the title bar's close button count as this button, so they lead to -1 below.
        box.setEscapeButton(cancel);
        SetRedButtonStyleSheet(cancel);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("Warnung"));
        box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
        box.setStyleSheet(ApplyStyleCodes(
            "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
            "QPushButton { min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, "
            "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
            "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
            "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
            "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
            "solid #STYLE_MAINCOLOR+3; }"));
        box.exec();
        // Closing the box without a choice keeps the work: it counts as "Abbrechen".
        const QAbstractButton* clicked = box.clickedButton();
        answer = clicked == yes ? 1 : clicked == no ? 0 : -1;
    }
    else
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(kQuestionSheet);
        box.exec();
        // This box has no cancel button: closing it without "Ja" counts as no and the caller goes
        // on.
        answer = box.isYesClicked() ? 1 : 0;
    }
    if (answer == 1)
    {
        // saveProject() returns nothing, so its success is read from the save action, which
        // saveProjectToFile() disables only after a successful write.
        saveProject();
        // A save that did not happen (cancelled dialog, failed write) keeps the work.
        if (saveProjectAct->isEnabled()) return -1;
    }
    return answer;
}

bool HDRMainWindow::safetyQuestions() const
{
    // Without an options window the questions are asked, which is the cautious default.
    return m_pOptionsWindow == nullptr || m_pOptionsWindow->safetyQueries();
}

// ---- saving ----------------------------------------------------------------------------------

void HDRMainWindow::saveProject()
{
    // The empty path is handled first, because only a project with a file could overwrite an
    // example.
    if (m_strProjectPath.isEmpty())
    {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject)
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet("QPushButton {min-width:60px; min-height: 25px}");
        box.exec();
        return;
    }
    // The history receives an entry only for a project that was really written.
    if (saveProjectToFile()) addHistoryEntry(true);
}

// The projects folder from the options has priority over the folder last used in a file dialog.
QString HDRMainWindow::projectDialogFolder() const
{
    const QString projects = m_pOptionsWindow != nullptr ? m_pOptionsWindow->projectsPath() : QString();
    return projects.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : projects;
}

// Counterpart of projectDialogFolder(), with the same condition: while the options fix a projects
// folder, the remembered one is not read there and not changed here. Change both together.
void HDRMainWindow::rememberProjectFolder(const QString& chosen)
{
    const QString projects = m_pOptionsWindow != nullptr ? m_pOptionsWindow->projectsPath() : QString();
    if (projects.isEmpty()) saveLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);
}

void HDRMainWindow::saveProjectAs()
{
    // resultName() gives an empty string when there is no series, hence the fallback name. The
    // suggestion is limited to 30 characters.
    QString name = resultName(30);
    if (name.isEmpty()) name = tr("MyProject");
    QString filter = m_strProjectFilter;
    const QString chosen =
        getSaveFileName(tr("Projekt speichern"), projectDialogFolder() + "/" + name, m_strProjectFilter, &filter);
    if (chosen.isEmpty()) return;
    rememberProjectFolder(chosen);
    // The new path is set before writing and stays after a failure, so the next save tries the
    // same file without a dialog.
    m_strProjectPath = ProjectFile::WithExtension(chosen);
    countStatistic("m_iProjectsSaved", 1);
    if (saveProjectToFile()) addHistoryEntry(true);
}

// Differs from saveProject() in that saving to an existing path adds no history entry.
void HDRMainWindow::saveProjectUndo()
{
    if (m_strProjectPath.isEmpty())
        saveProjectAs();
    else
        saveProjectToFile();
}

// An enabled "save as" action is the sign that there is a project to rescue; without it the path
// stays untouched. Writing to the given path leaves the user's own project file as it is, and the
// direct call of saveProjectToFile() avoids file dialogs and history entries.
bool HDRMainWindow::saveRecoveryProject(const QString& path)
{
    if (!saveProjectAsAct->isEnabled()) return false;
    m_strProjectPath = path;
    // The recovery file is a name of the program's own, never the example's: no question
    // may stop a save after a fatal error.
    return saveProjectToFile();
}

// ---- opening ---------------------------------------------------------------------------------

void HDRMainWindow::openProjectFromAction()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(1);
        return;
    }
    openProject(QString());
}

bool HDRMainWindow::openProject(const QString& filePath)
{
    // Any series still there goes first (with the save question): the project's images are
    // the only ones a load may find.
    if ((m_pExposureSeries != nullptr || g_pExposureSeries != nullptr) && !newProject()) return false;
    // An empty argument asks the user for the file. By then the previous project is already
    // closed, so cancelling the dialog leaves the program empty.
    QString path = filePath;
    if (path.isEmpty())
    {
        QString filter = m_strOpenProjectFilter;
        path = getOpenFileName(tr("Projekt laden"), projectDialogFolder(), m_strOpenProjectFilter, &filter);
        if (!path.isEmpty()) rememberProjectFolder(path);
        countStatistic("m_iProjectsLoaded", 1);
    }
    if (path.isEmpty()) return false;
    m_strProjectPath = path;
    const bool loaded = loadProjectFromFile();
    // Runs only after a successful load, so a recovery file that could not be read stays on disk
    // for another try.
    if (loaded && path == recoveryProjectPath())
    {
        // The recovered work has no file of its own: it is new and unsaved.
        QFile::remove(path);
        m_strProjectPath.clear();
        // loadProjectFromFile() has just disabled this action. Without enabling it again the
        // recovered work could not be saved by it, and the save question would never come up.
        saveProjectAct->setEnabled(true);
        updateWindowTitle();
    }
    return loaded;
}

// Example 2 gives "examples/nivorel/2" below the data folder, followed by the project extension.
QString HDRMainWindow::exampleProjectPath(int example)
{
    return AppPaths::dataFolder() + "/examples/" + "nivorel/" + QString::number(example) + ProjectFile::kExtension;
}

void HDRMainWindow::exampleProject()
{
    // The triggering action selects the example; any sender other than the actions for 3 and 2
    // opens example 1.
    const QObject* from = sender();
    openExampleProject(from == exampleProject3Act ? 3 : from == exampleProject2Act ? 2 : 1);
}

void HDRMainWindow::openExampleProject(int example)
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(1);
        return;
    }
    // The flag is set after opening, because openProject() can pass through resetProject(), which
    // clears it. A failed load does not set it.
    if (openProject(exampleProjectPath(example))) m_bExampleProject = true;
}

bool HDRMainWindow::isProjectPath(const QString& path)
{
    // Judges by the ending alone, in upper or lower case; the file itself is not opened.
    return path.endsWith(QLatin1String(ProjectFile::kExtension), Qt::CaseInsensitive);
}

// ---- closing ---------------------------------------------------------------------------------

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // The window stays while a slider is held or a calculation runs.
    if (MP_UI_GetSliderPressed() == 1 || MP_UI_GetCalculationActive() == 1)
    {
        // Ignoring the event is what keeps a Qt window open; a return alone would not.
        event->ignore();
        return;
    }
    const unsigned now = unsigned(QDateTime::currentSecsSinceEpoch());
    std::printf("Starting Time: %u\n", m_iStartTimeUtc);
    std::printf("Closing  Time: %u\n", now);
    // The comparison guards the unsigned subtraction. If the clock was set back, for example from
    // 100 to 90, the output is 0 and not 4294967286.
    std::printf("Difference   : %u sec\n", m_iStartTimeUtc < now ? now - m_iStartTimeUtc : 0u);
    std::fflush(stdout);
    if (postProcessingAct->isChecked() && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->stopPreviewTimer();
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
        dock->saveSectionStates();
    // Full screen ends before saveWindowState() runs further down, so that the normal window
    // layout is stored.
    if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    // In filter mode the window closes without the save question. Otherwise the same conditions
    // apply as in resetProject(), and a failed save keeps the window open as well.
    if (!isFilterMode() && MP_UI_GetProjectChanged() != 0 && saveProjectAct->isEnabled() &&
        askSaveProject(true) == -1)
    {
        event->ignore();
        return;
    }
    // The undo points are removed only after the last point at which closing can be cancelled;
    // earlier, a user who stays would lose them.
    clearUndo();
    progressFinish();
    event->accept();
    saveWindowState();
    QMainWindow::closeEvent(event);
}
