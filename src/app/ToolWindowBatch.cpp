// The batch window in the main window: built once, run modally by the image-data browser
// and the two batch commands, the series chosen there opened as the new project.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "batch/BatchWindowHost.h"
#include "batch/HDRBatchWindow.h"
#include "engine/MP_State.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/ImageOpening.h"
#include "raw/HDRRAWDevelopmentWindow.h"

namespace
{
// The options and folders the batch window follows.
class CBatchHost : public IBatchWindowHost
{
public:
    bool batchRecursive() const override
    {
        return g_pOptionsWindow != nullptr && g_pOptionsWindow->batchRecursive();
    }
    bool batchAutoLoad() const override
    {
        return g_pOptionsWindow != nullptr && g_pOptionsWindow->batchAutoLoad();
    }
    QString seriesFolder() const override
    {
        return g_pOptionsWindow != nullptr ? g_pOptionsWindow->getSeriesPath() : QString();
    }
    QString singleImageFolder() const override
    {
        return g_pOptionsWindow != nullptr ? g_pOptionsWindow->getSinglePath() : QString();
    }
    QString resultsFolder() const override
    {
        return g_pOptionsWindow != nullptr ? g_pOptionsWindow->getResultsPath() : QString();
    }
    void ensureSystemTextures() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->ensureSystemTextures();
    }
    void releaseSystemTextures() override
    {
        // The open picture's steps (the film grain among them) still need them.
        if (g_pMainWindow == nullptr)
            IBatchWindowHost::releaseSystemTextures();
        else if (g_pMainWindow->exposureSeries() == nullptr)
            g_pMainWindow->FreeAllTextures();
    }
    int mainWindowHeight() const override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->height() : 1000;
    }
    bool rawDevelopmentAvailable() const override { return g_pRawDevelopmentWindow != nullptr; }
    // Shown over the batch window without waiting: as a window-modal dialog of its own it
    // takes the input while it is up, and the batch window goes on when it closes.
    bool showRawDevelopment() override
    {
        if (g_pRawDevelopmentWindow == nullptr) return false;
        g_pRawDevelopmentWindow->show();
        g_pRawDevelopmentWindow->raise();
        g_pRawDevelopmentWindow->activateWindow();
        return true;
    }
};

CWindowHost<CBatchHost, IBatchWindowHost, &BatchWindowHost, &SetBatchWindowHost> s_batchHost;
} // namespace

QObject* CToolWindows::createBatchWindow(HDRMainWindow& window)
{
    s_batchHost.install();
    window.m_pBatchWindow = new HDRBatchWindow(
        &window, window.m_pHDROperatorDock, qobject_cast<HDRPresetsDockWidget*>(window.m_pPresetsDockWidget));
    if (g_pRawDevelopmentWindow != nullptr)
        QObject::connect(g_pRawDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, window.m_pBatchWindow,
                         &HDRBatchWindow::rawDevelopmentClosed);
    return window.m_pBatchWindow;
}

void CToolWindows::releaseBatchWindow(HDRMainWindow&)
{
    s_batchHost.release();
}

void HDRMainWindow::batchProcessing()
{
    runBatchWindow(0, 0);
}

void HDRMainWindow::batchProcessingHDR32()
{
    runBatchWindow(0, 1);
}

void HDRMainWindow::runBatchWindow(int browser, int fusion)
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(browser != 0 ? 3 : 2);
        return;
    }
    if (m_pBatchWindow == nullptr) return;
    if (m_pExposureSeries != nullptr && !(browser != 0 ? resetProject() : newProject())) return;
    countStatistic(QString::fromLatin1(browser != 0 ? "m_iImageBrowserOpened" : "m_iBatchProcessingOpened"),
                   1);
    m_pBatchWindow->setBrowserMode(browser);
    m_pBatchWindow->setFusionMode(fusion);
    m_pBatchWindow->exec();
    MP_ClearBuffer();
    QStringList files;
    for (const SExp& entry : std::as_const(m_pBatchWindow->m_vecOpenAsProjectFiles))
        files.append(entry.path);
    m_pBatchWindow->m_vecOpenAsProjectFiles.clear();
    if (!files.isEmpty())
        ImageOpening::OpenImageFiles(files, true);
    else
    {
        saveProjectAct->setEnabled(false);
        newProject();
    }
}
