// The main window as the host of opening images and saving the result, and the file
// commands that reach the loader and the result writer.

#include "app/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "display/HDRImagePreview.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "project/ImageOpening.h"
#include "project/ResultSaving.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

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
    if (hooks.interpretReceivedMessage) return;
    hooks.interpretReceivedMessage = [](const QString& text, bool startup)
    {
        if (g_pMainWindow == nullptr) return;
        // A host's filter takes no other images.
        if (g_pMainWindow->isFilterMode())
        {
            g_pMainWindow->showFilterPluginModeMessage(1);
            return;
        }
        const QString whole = text.trimmed();
        if (whole.endsWith(QLatin1String(".lif")))
        {
            g_pMainWindow->importHostExchangeFile(whole, startup);
            return;
        }
        const QStringList paths = isProjectPath(whole) ? QStringList{whole} : imagePathsOfMessage(text);
        if (paths.isEmpty()) return;
        if (!startup)
        {
            openPaths(paths);
            return;
        }
        openOnceShown(paths);
    };
}

// A project file opens as a project, anything else as images.
void HDRMainWindow::openPaths(const QStringList& paths)
{
    if (g_pMainWindow == nullptr) return;
    if (paths.size() == 1 && isProjectPath(paths.first()))
        g_pMainWindow->openProject(paths.first());
    else
        ImageOpening::OpenImageFiles(paths);
}

// The program's own command line is read in the window's constructor, before the window
// is shown: a progress window closing while no other window is up would end the program.
void HDRMainWindow::openOnceShown(const QStringList& paths)
{
    if (g_pMainWindow == nullptr) return;
    QTimer::singleShot(g_pMainWindow->isVisible() ? 0 : 100, g_pMainWindow,
                       [paths]
                       {
                           if (g_pMainWindow != nullptr && !g_pMainWindow->isVisible())
                               openOnceShown(paths);
                           else
                               openPaths(paths);
                       });
}

QStringList HDRMainWindow::imagePathsOfMessage(const QString& message)
{
    const QString whole = message.trimmed();
    if (whole.isEmpty()) return {};
    if (QFileInfo(whole).isFile()) return {whole};
    QStringList paths;
    // The command line names absolute paths, one after the other with a space between:
    // each starts where a space is followed by "/", so names with spaces stay whole, and
    // a missing one among them still reaches the loader, which reports it by name.
    static const QRegularExpression pathStart(QStringLiteral(" (?=/)"));
    for (const QString& part : whole.split(pathStart, Qt::SkipEmptyParts))
    {
        const QString path = part.trimmed();
        if (path.startsWith(QLatin1Char('/')))
            paths << path;
        else
            for (const QString& word : path.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (QFileInfo(word).isFile()) paths << word;
    }
    // A text that looks like a path (a folder separator or a name with an extension) but
    // names no file (missing, or a folder) goes the same way as a chosen file, so the
    // loader reports it by name; options are not paths.
    const bool pathLike = whole.contains(QLatin1Char('/')) || QFileInfo(whole).fileName().contains(QLatin1Char('.'));
    if (paths.isEmpty() && pathLike && !whole.startsWith(QLatin1Char('-'))) paths << whole;
    return paths;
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
    m_bAutoDenoiseFollows = automatic;
    activateExposureSeries(false, true, false);
    m_bAutoDenoiseFollows = false;
    // A newly opened photograph is shown whole, already while the automatic denoise runs
    // and shows its message.
    if (forceNewProject && m_pImagePreview != nullptr) m_pImagePreview->setFitToScreen(true);
    if (automatic)
    {
        dockWidget->clickDeNoiseAutoButton();
        // Without an "ISO n" preset to choose the highlighted one gives the result.
        if (m_pPostProcessing == nullptr && g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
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
