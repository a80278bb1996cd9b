// The main window's side of the history: entries after loads and project saves, the viewer
// and reopening what was chosen there.
#include "app/HDRHistoryView.h"
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Helpers.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/HistoryStore.h"
#include "project/ImageOpening.h"

#include <QAction>
#include <QDateTime>
#include <QSettings>

// As with the grain mode file, the user folder must end with a separator.
QString HDRMainWindow::historyFolder() const
{
    return m_strUserFolder + "History/";
}

// Created lazily on first use and then kept, so a later change of m_strUserFolder does not move an
// existing store. Every caller in this file skips its work when this returns null.
const CHistoryStore* HDRMainWindow::historyStore()
{
    if (m_strUserFolder.isEmpty()) return nullptr; // nothing is remembered without a user folder
    if (m_pHistoryStore == nullptr) m_pHistoryStore = std::make_unique<CHistoryStore>(historyFolder());
    return m_pHistoryStore.get();
}

void HDRMainWindow::addHistoryEntry(bool bIsProject)
{
    // Skipped in batch mode and whenever the ready flag is not 1. loadHistoryEntry lowers the flag
    // to 0 while it reopens an entry, so any entry requested during that load is dropped.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryReady() != 1) return;
    const CHistoryStore* store = historyStore();
    if (store == nullptr) return;
    CHistoryStore::SEntry entry;
    entry.project = bIsProject;
    entry.projectPath = m_strProjectPath;
    // Stays null when there is no series, so no thumbnail is written for such an entry.
    const std::uint16_t* thumbnailSource = nullptr;
    int width = 0, height = 0;
    if (m_pExposureSeries != nullptr)
    {
        entry.hasSeries = true;
        // Null exposures and those marked synthetic are left out. Only the file paths of the other
        // exposures are stored for reopening.
        for (int i = 0; i < m_pExposureSeries->GetExposureCount(); ++i)
            if (const CExposure* exposure = m_pExposureSeries->GetExposure(i);
                exposure != nullptr && !exposure->m_bSynthetic)
                entry.imagePaths << exposure->GetFilePath();
        // Camera and size are recorded only when the series has a master. Otherwise the entry
        // keeps its defaults.
        if (const CExposure* master = m_pExposureSeries->GetMaster())
        {
            entry.hasMaster = true;
            entry.camera = m_pExposureSeries->GetCameraLabel(false);
            entry.width = master->m_iWidth;
            entry.height = master->m_iHeight;
        }
        thumbnailSource = getDisplayImage(&width, &height);
    }
    // Order matters: the entry is written first to get its number, the thumbnail is stored under
    // that number, and duplicates are then removed relative to the new entry before the general
    // cleanup.
    const int number = store->writeEntry(entry, QDateTime::currentDateTime());
    if (thumbnailSource != nullptr) store->writeThumbnail(number, thumbnailSource, width, height);
    store->removeDuplicateHistoryEntries(number);
    store->CleanupHistoryEntries();
    if (m_pHistoryView != nullptr) m_pHistoryView->resetListPosition(bIsProject);
}

void HDRMainWindow::CreateHistoryLists(QStringList* projects, QStringList* images, bool withProjects,
                                       bool withImages, bool showProgress)
{
    // Without a store the output lists are left untouched.
    if (const CHistoryStore* store = historyStore())
        store->CreateHistoryLists(projects, images, withProjects, withImages, showProgress);
}

void HDRMainWindow::clearHistory()
{
    if (const CHistoryStore* store = historyStore()) store->clearHistory();
}

void HDRMainWindow::loadHistoryEntry(const QString& path)
{
    MP_UI_SetHistoryReady(0);
    // An entry without the IsProject key counts as an image entry.
    if (QSettings(path, QSettings::IniFormat).value("IsProject", false).toBool())
        openProject(CHistoryStore::historyEntryProjectPath(path));
    else
        ImageOpening::OpenImageFiles(CHistoryStore::historyEntryImagePaths(path), true);
    // Set back to 1 whatever the flag held before the load.
    MP_UI_SetHistoryReady(1);
}

void HDRMainWindow::historyShow()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(3);
        return;
    }
    countStatistic("m_iHistoryBrowserOpened", 1);
    // Decided before the viewer opens, so the previews stopped here are the ones restarted
    // afterwards.
    const bool presets = postProcessingAct->isChecked() && g_pPresetsDock != nullptr;
    if (presets) g_pPresetsDock->stopPreviewTimer();
    if (m_pHistoryView == nullptr) return;
    m_pHistoryView->exec();
    const QString chosen = m_pHistoryView->selectedEntryPath();
    // When an entry is chosen, the early return skips the preview refresh below and the load takes
    // over.
    if (!chosen.isEmpty())
    {
        loadHistoryEntry(chosen);
        return;
    }
    if (presets) g_pPresetsDock->updatePresetPreviews();
}

QObject* CToolWindows::createHistoryWindow(HDRMainWindow& window)
{
    // The store pointer is null when there is no user folder.
    auto* view = new HDRHistoryView(&window, window.historyStore());
    window.m_pHistoryView = view;
    view->scrollArea()->setCursor(g_cursorOpenHand);
    // "History löschen" asks first only while the safety questions are on.
    view->setClearQuestion([&window, view] { return !window.safetyQuestions() || HDRHistoryView::askClearHistory(view); });
    // Created hidden; historyShow opens it modally with exec.
    view->hide();
    return view;
}
