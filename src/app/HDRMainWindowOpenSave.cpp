// The main window as the host of opening images and saving the result, and the file
// commands that reach the loader and the result writer.

#include "app/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/WhenWindowShown.h"
#include "display/HDRImagePreview.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/ImageOpening.h"
#include "project/ResultSaving.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

void HDRMainWindow::installOpenSave()
{
    SetOpenSaveHost(this);
    // Commands another piece installed already stay its own.
    SFileCommandHooks& hooks = FileCommandHooks();
    if (!hooks.newProject)
        hooks.newProject = []
        {
            if (g_pMainWindow == nullptr) return;
            if (g_pMainWindow->isFilterMode())
                g_pMainWindow->showFilterPluginModeMessage(1);
            else
                g_pMainWindow->newProject();
        };
    if (!hooks.loadImage) hooks.loadImage = [] { ImageOpening::loadImageFromAction(); };
    if (!hooks.exposureSeriesBrowse)
        hooks.exposureSeriesBrowse = []
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->runBatchWindow(1, 0);
        };
    if (!hooks.saveResultImage) hooks.saveResultImage = [] { ResultSaving::saveResultImage(); };
    if (!hooks.printResultImage)
        hooks.printResultImage = []
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->printDisplayImage();
        };
    if (!hooks.clipboardResultImage)
        hooks.clipboardResultImage = []
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->copyResultToClipboard();
        };
    if (!hooks.sendResultImageTo)
        hooks.sendResultImageTo = []
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->sendResultImageTo();
        };
    if (!hooks.sendResultImageToNo)
        hooks.sendResultImageToNo = [](int editor)
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->sendResultImageToNo(editor);
        };
    if (!hooks.sendResultImageToPellmora)
        hooks.sendResultImageToPellmora = []
        {
            if (g_pMainWindow != nullptr) g_pMainWindow->sendResultImageToSibling();
        };
    if (!hooks.importExchangeFile)
        hooks.importExchangeFile = [](const QString& path, bool commandLine)
        {
            if (g_pMainWindow == nullptr) return false;
            g_pMainWindow->importHostExchangeFile(path, commandLine);
            return true;
        };
    if (!hooks.hostHandOff)
        hooks.hostHandOff = [](QString& sourcePath, QString& exportPath, QString& exportImage)
        {
            if (g_pMainWindow == nullptr) return;
            sourcePath = g_pMainWindow->hostSourcePath();
            exportPath = g_pMainWindow->hostExportPath();
            exportImage = g_pMainWindow->hostExportImage();
        };
    if (hooks.interpretReceivedMessage) return;
    hooks.interpretReceivedMessage = [](const QString& text, bool startup)
    {
        if (g_pMainWindow == nullptr) return;
        // A host's exchange file on the command line names the host at once, so that the
        // start asks none of its questions; the import itself waits for the window.
        if (startup && text.trimmed().endsWith(QLatin1String(".lif")))
        {
            g_pMainWindow->importHostExchangeFile(text.trimmed(), true);
            return;
        }
        if (startup && !text.isEmpty())
            interpretOnceShown(text);
        else
            g_pMainWindow->InterpretReceivedMessage(text, startup);
    };
}

void HDRMainWindow::interpretOnceShown(const QString& message)
{
    if (g_pMainWindow == nullptr) return;
    RunOnceWindowShown(g_pMainWindow,
                       [message]
                       {
                           if (g_pMainWindow != nullptr) g_pMainWindow->InterpretReceivedMessage(message, true);
                       });
}

void HDRMainWindow::activateExposureSeries(bool forceNewProject)
{
    m_pExposureSeries = g_pExposureSeries;
    if (m_pExposureSeries == nullptr) return;
    auto* dockWidget = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget);
    const bool automatic = forceNewProject && dockWidget != nullptr;
    // One photograph: the post-processing layout. The loader has measured its noise
    // already, so the analysis is not asked for again. The result of the preset that was
    // current would be replaced at once by the automatic denoise: it is not computed.
    const bool timing = MP_UI_GetTimingOutput() != 0;
    const double start = MP_TimerStart();
    m_bAutoDenoiseFollows = automatic;
    activateExposureSeries(false, true, false);
    m_bAutoDenoiseFollows = false;
    // A newly opened photograph is shown whole, already while the automatic denoise runs
    // and shows its message.
    if (forceNewProject && m_pImagePreview != nullptr) m_pImagePreview->setFitToScreen(true);
    if (timing) std::printf("%11.4f ms Photograph shown\n", MP_TimerElapsedMs(start));
    if (automatic)
    {
        const double automaticStart = MP_TimerStart();
        dockWidget->clickDeNoiseAutoButton();
        // Without an "ISO n" preset to choose the highlighted one gives the result.
        if (m_pPostProcessing == nullptr && g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
        if (timing) std::printf("%11.4f ms Automatic denoise\n", MP_TimerElapsedMs(automaticStart));
    }
    updateWindowTitle();
}

bool HDRMainWindow::exposureDockVisible() const
{
    return m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible();
}

std::uint16_t* HDRMainWindow::postProcessingImage(int& width, int& height)
{
    return getPostProcessingImage(&width, &height);
}

void HDRMainWindow::togglePreviewModeButton()
{
    if (m_pImagePreview != nullptr && m_pImagePreview->m_pPreviewModeButton != nullptr)
        m_pImagePreview->m_pPreviewModeButton->click();
}

QString HDRMainWindow::singleImagePath() const
{
    return m_pOptionsWindow != nullptr ? m_pOptionsWindow->getSinglePath() : QString();
}

QString HDRMainWindow::seriesPath() const
{
    return m_pOptionsWindow != nullptr ? m_pOptionsWindow->getSeriesPath() : QString();
}

QString HDRMainWindow::resultsPath() const
{
    return m_pOptionsWindow != nullptr ? m_pOptionsWindow->getResultsPath() : QString();
}

QString HDRMainWindow::resultName(int maximumLength) const
{
    return m_pExposureSeries != nullptr ? m_pExposureSeries->BuildResultName(maximumLength) : QString();
}
