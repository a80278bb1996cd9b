// The main window's undo points: numbered project folders "temp%d" in the user folder,
// each with a thumbnail and the time it was made, listed in the timeline dock.

#include "app/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "display/HDRTimelineDockWidget.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/HDRProgressThread.h"
#include "project/FolderOperations.h"
#include "project/ProjectFile.h"
#include "project/UndoPoint.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace
{
constexpr int kCleanupStage = 17;
} // namespace

QString HDRMainWindow::undoPointPath(int level) const
{
    return ProjectFile::WithExtension(m_strUserFolder + ProjectFile::UndoFolderName(level) + "/undo");
}

QSize HDRMainWindow::undoPreviewSize() const
{
    int width = 0;
    int height = 0;
    screenGeometryForLabel(width, height);
    return QSize(width, height);
}

void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    // A shown point that left the stack leaves the newest state shown.
    if (m_iUndoPosition > m_iUndoLevel) m_iUndoPosition = -1;
    if (m_iUndoLevel < 0) m_bShownPointRemoved = false;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    getUndoAct->setIcon(GUI::ThemeIcon(UndoPoint::IconName(m_iUndoLevel)));
    updateRedoUndoAction();
}

void HDRMainWindow::undoPointRemoved(int level)
{
    // The shown point moved down with the points after the deleted one, so that going
    // forward reaches the point that followed it, not the one after that.
    if (level >= 0 && m_iUndoPosition > level) --m_iUndoPosition;
    // The shown point itself: its place now names the point that followed it, and going
    // back reaches the one before it. The newest state counts as the newest point while
    // it is unchanged.
    else if (level >= 0 && (level == m_iUndoPosition ||
                            (m_iUndoPosition < 0 && level == m_iUndoLevel && m_iChangeCount <= 2)))
        m_bShownPointRemoved = true;
    setUndoLevel(m_iUndoLevel - 1);
}

void HDRMainWindow::updateRedoUndoAction()
{
    if (redoUndoAct != nullptr)
        redoUndoAct->setEnabled(
            m_iUndoPosition >= 0 &&
            (m_bShownPointRemoved ? m_iUndoPosition <= m_iUndoLevel : m_iUndoPosition < m_iUndoLevel));
}

void HDRMainWindow::setUndo()
{
    saveUndoPoint();
    askCleanUndoSpace(true);
}

void HDRMainWindow::saveUndoPoint()
{
    const bool unsaved = saveProjectAct->isEnabled();
    const int undoSave = MP_UI_GetUndoSave();
    const QString projectPath = m_strProjectPath;
    MP_UI_SetUndoSave(0);
    setUndoLevel(m_iUndoLevel + 1);
    const int level = m_iUndoLevel;
    m_iChangeCount = 2;
    m_bChangeCounted = false;
    m_bIsActualProjectUndo = true;
    const QString folder = m_strUserFolder + ProjectFile::UndoFolderName(level);
    // A folder of an earlier run under this number holds nothing of this one.
    removeDir(folder);
    QDir().mkpath(folder);
    m_strProjectPath = undoPointPath(level);

    const int packing = MP_UI_GetUndoPacking();
    const int packingFlags = MP_UI_GetUndoPackingFlags();
    MP_UI_SetUndoPacking(1);
    MP_UI_SetUndoPackingFlags(1);
    saveProjectToFile();
    MP_UI_SetUndoPackingFlags(packingFlags);
    MP_UI_SetUndoPacking(packing);
    getUndoAct->setEnabled(true);
    // The project now has a state more to keep: a save carries the undo points along.
    saveProjectAct->setEnabled(unsaved || m_pExposureSeries != nullptr);
    // The state on screen is the newest point.
    m_iUndoPosition = -1;
    m_bShownPointRemoved = false;
    updateRedoUndoAction();

    int width = 0;
    int height = 0;
    const std::uint16_t* image = getDisplayImage(&width, &height);
    const QSize canvas = undoPreviewSize();
    std::vector<std::uint16_t> thumbnail;
    if (UndoPoint::WriteThumbnails(folder, image, width, height, canvas.width(), canvas.height(),
                                   MP_UI_GetViewBackgroundColor(), thumbnail))
    {
        const QString now = UndoPoint::DateTimeText();
        if (m_pTimelineDock != nullptr)
            m_pTimelineDock->addEntry(thumbnail.data(), UndoPoint::kThumbnailWidth, UndoPoint::kThumbnailHeight,
                                      level, now, true);
        UndoPoint::WriteDateTime(folder, now);
    }
    countStatistic("m_iUndoSaved", 1);

    m_bIsActualProjectUndo = false;
    MP_UI_SetUndoSave(undoSave);
    m_strProjectPath = projectPath;
    updateWindowTitle();
    syncTimelineAction();
}

bool HDRMainWindow::loadUndoPoint(int level)
{
    const QString projectPath = m_strProjectPath;
    const bool unsaved = saveProjectAct->isEnabled();
    const QString path = undoPointPath(level);
    // A point that cannot be read must not cost the work on screen.
    ProjectFile::SHeader header;
    if (ProjectFile::ReadHeader(path, header) != ProjectFile::EHeader::eReadable)
    {
        showProjectWarning(tr("Projektdateien unvollständig."), false);
        return false;
    }
    const int changed = MP_UI_GetProjectChanged();
    MP_UI_SetProjectChanged(0);
    const int packing = MP_UI_GetUndoPacking();
    MP_UI_SetUndoPacking(1);
    const int undoLevel = m_iUndoLevel;
    const bool example = m_bExampleProject;
    // The host hand-off outlives the point's own reset.
    const QString hostFields[6] = {m_strSourcePath,  m_strImportApplication, m_strPluginType,
                                   m_strExportImage, m_strImportPath,        m_strExportPath};

    setCompareUpdateLocked(true);
    resetProject();
    setCompareUpdateLocked(false);
    const bool loaded = openProject(path);
    m_strSourcePath = hostFields[0];
    m_strPluginType = hostFields[2];
    m_strExportImage = hostFields[3];
    m_strImportPath = hostFields[4];
    m_strExportPath = hostFields[5];
    setImportApplication(hostFields[1], hostFields[2]);

    MP_UI_SetUndoPacking(packing);
    MP_UI_SetProjectChanged(changed);
    setUndoLevel(undoLevel);
    saveProjectAct->setEnabled(unsaved && loaded);
    m_bExampleProject = example && loaded;
    countStatistic("m_iUndoLoaded", 1);
    m_strProjectPath = loaded ? projectPath : QString();
    m_iUndoPosition = loaded ? level : -1;
    m_bShownPointRemoved = false;
    updateRedoUndoAction();
    updateWindowTitle();
    if (m_pTimelineDock != nullptr) m_pTimelineDock->updateHeader();
    return loaded;
}

bool HDRMainWindow::showUndoPoint(int level)
{
    if (m_pTimelineDock != nullptr) m_pTimelineDock->setKeepEntriesOnce();
    if (!loadUndoPoint(level)) return false;
    // What is shown is that point's state, unchanged.
    m_iChangeCount = 2;
    m_bChangeCounted = false;
    if (m_pTimelineDock != nullptr)
    {
        m_pTimelineDock->resetHighlights();
        m_pTimelineDock->highlightEntry(level);
    }
    return true;
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0) return;
    // Points are kept, so that the way forward stays open: the state on screen, when it
    // has changed since the point it came from, becomes the newest point first.
    const bool changed = m_iChangeCount > 2;
    const int shown = m_iUndoPosition;
    if (m_bShownPointRemoved)
    {
        // Between two points: back is the one before the deleted point.
        const int before = shown >= 0 ? shown - 1 : m_iUndoLevel;
        if (before < 0) return;
        if (changed) saveUndoPoint();
        showUndoPoint(before);
        return;
    }
    if (changed) saveUndoPoint();
    const int level =
        changed ? (shown >= 0 ? shown : m_iUndoLevel - 1) : (shown >= 0 ? shown : m_iUndoLevel) - 1;
    if (level < 0) return;
    showUndoPoint(level);
}

void HDRMainWindow::redoUndo()
{
    // Between two points (the shown one was deleted), forward is the one that followed it.
    const int level = m_bShownPointRemoved ? m_iUndoPosition : m_iUndoPosition + 1;
    if (m_iUndoPosition < 0 || level > m_iUndoLevel) return;
    if (m_iChangeCount > 2) saveUndoPoint();
    showUndoPoint(level);
}

void HDRMainWindow::askCleanUndoSpace(bool ask)
{
    if (m_pTimelineDock == nullptr) return;
    const double reserve = m_pOptionsWindow != nullptr ? m_pOptionsWindow->undoSafetySpaceGB() : 0.0;
    const int limit =
        m_pOptionsWindow != nullptr ? m_pOptionsWindow->undoLevelLimit() : HDROptionsWindow::UNLIMITED_UNDO_LEVELS;
    const int planned = m_pTimelineDock->undoLevelsToRemove(limit, reserve);
    if (planned <= 0) return;
    if (ask && safetyQuestions())
    {
        bool yes = false;
        if (s_undoSpaceQuestion != nullptr)
            yes = s_undoSpaceQuestion();
        else
        {
            HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                              tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen "
                                 "Sie die Undo-Punkte automatisch bereinigen lassen?"),
                              tr("Ja"), tr("Nein"));
            box.setYesDefault();
            box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
            box.exec();
            yes = box.isYesClicked();
        }
        if (!yes) return;
    }
    HDRProgressThread progress(1, 0);
    progressRegisterStage(kCleanupStage, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->cleanupUndoData(limit, reserve, planned);
}

void HDRMainWindow::setUndoSpaceQuestion(UndoSpaceQuestion question)
{
    s_undoSpaceQuestion = question;
}

void HDRMainWindow::clearUndo()
{
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(kCleanupStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        UndoPoint::RemoveAllUndoFolders(m_strUserFolder, kCleanupStage);
    }
    if (m_pTimelineDock != nullptr) m_pTimelineDock->clear();
}

void HDRMainWindow::syncTimelineAction()
{
    if (m_pTimelineDock == nullptr) return;
    const bool entries = m_pTimelineDock->entryCount() > 0;
    if (entries != timelineWindowAct->isChecked())
    {
        // The action may be disabled (empty program); its slot shows or hides the dock.
        timelineWindowAct->setChecked(entries);
        OnTimelineWindowAct();
    }
}
