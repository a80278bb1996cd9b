// What reaches the main window from outside: the command line, a second start's message and
// files dropped on the window.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"

#include "batch/HDRBatchWindow.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "project/ImageOpening.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <cstdio>

// Builds the callbacks that both InterpretReceivedMessage and dropEvent read, so it has to run
// before the first message or drop arrives.
void HDRMainWindow::createMessageLoaders()
{
    MessageInterpretation::SMessageLoaders& l = m_MessageLoaders;
    // Only the value 1 counts as a running calculation.
    l.calculationRunning = [] { return MP_UI_GetCalculationActive() == 1; };
    l.refuseDuringCalculation = [this]
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(),
                          tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
    };
    l.filterMode = [this] { return isFilterMode(); };
    l.filterModeMessage = [this](int code) { showFilterPluginModeMessage(code); };
    // Without the options window the option's default holds: on.
    l.rawDevelopmentOnImport = [this] { return m_pOptionsWindow == nullptr || m_pOptionsWindow->rawDevelopmentOnImport(); };
    l.saveRawCheckStates = [this]
    {
        if (m_pRawDevelopmentWindow != nullptr) m_pRawDevelopmentWindow->saveCheckStates();
    };
    l.clearRawCheckStates = [this]
    {
        if (m_pRawDevelopmentWindow != nullptr) m_pRawDevelopmentWindow->clearCheckStates();
    };
    l.restoreRawCheckStates = [this]
    {
        if (m_pRawDevelopmentWindow != nullptr) m_pRawDevelopmentWindow->restoreCheckStates();
    };
    l.bringToFront = [this]
    {
        activateWindow();
        raise();
        // Marking the welcome as shown keeps it from appearing over the loaded data.
        m_bWelcomeShown = true;
    };
    l.openProject = [this](const QString& path) { openProject(path); };
    // Without the hook, the import is reported on standard output and counts as failed by
    // returning false.
    l.importExchangeFile = [](const QString& path, bool commandLine)
    {
        if (FileCommandHooks().importExchangeFile) return FileCommandHooks().importExchangeFile(path, commandLine);
        std::printf("importExchangeFile: not available\n");
        std::fflush(stdout);
        return false;
    };
    l.loadImage = [](const QString& path, bool forceNewProject) { ImageOpening::loadImage(path, forceNewProject); };
    l.loadExposureLatitude = [](const QStringList& paths, bool forceNewProject)
    { ImageOpening::loadExposureLatitude(paths, forceNewProject); };
    l.count = [this](const QString& counter, int value) { countStatistic(counter, value); };
    l.importAddon = [this](const QString& path) { importAddon(path); };
    // Without a batch window the folder is only reported. Otherwise the browse is started from a
    // 10 ms timer, so it runs after the drop or message handling has returned.
    l.browseFolder = [this](const QString& folder)
    {
        if (m_pBatchWindow == nullptr)
        {
            std::printf("exposureSeriesBrowse: not available\n");
            std::fflush(stdout);
            return;
        }
        m_pBatchWindow->setSourcePath(folder);
        QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
    };
}

void HDRMainWindow::InterpretReceivedMessage(QString message, bool bCommandLine)
{
    // The message is moved in, and interpretation happens entirely through the loaders built
    // above.
    MessageInterpretation::Interpret(std::move(message), bCommandLine, m_MessageLoaders);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here. Remote URLs are only filtered out on drop.
    if (event->mimeData() != nullptr && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    // In filter mode every drop is refused with code 1 before its contents are read.
    if (isFilterMode())
    {
        event->ignore();
        showFilterPluginModeMessage(1);
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasUrls()) return;
    event->acceptProposedAction();
    activateWindow();
    raise();
    const MessageInterpretation::SMessageLoaders& l = m_MessageLoaders;
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    // Several paths make a series: folders and files of types the program does not open are
    // named and left out of it.
    if (paths.size() > 1)
    {
        // Sorting can leave one path or none. For example, a folder and one JPEG leave one path,
        // which is then loaded by the single-path branch; two folders leave none and end at the
        // size check below.
        const MessageInterpretation::SSortedArguments sorted = MessageInterpretation::SortArguments(paths);
        showRefusals(sorted.refused);
        paths = sorted.accepted;
    }
    // Checks run in this order: project, add-on, exchange file, folder, image. The suffix tests
    // are case-sensitive, so "a.LIF" ends up loaded as an image.
    if (paths.size() == 1)
    {
        const QString& path = paths.first();
        std::printf("%s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
        if (MessageInterpretation::IsProjectMessage(path))
        {
            l.count(QStringLiteral("m_iDragDropLoadProject"), 1);
            l.openProject(path);
        }
        else if (path.endsWith(QLatin1String(".peaddon")))
            l.importAddon(path);
        else if (path.endsWith(QLatin1String(".lif")))
            InterpretReceivedMessage(path, false);
        else if (!path.isEmpty() && QFileInfo(path).isDir())
        {
            l.count(QStringLiteral("m_iDragDropLoadFolder"), 1);
            l.browseFolder(path);
        }
        else
        {
            l.count(QStringLiteral("m_iDragDropLoadImage"), 1);
            l.loadImage(path, true);
        }
        return;
    }
    // Reached only when no path is left, because sorting or filtering refused everything.
    if (paths.size() < 2) return;
    l.count(QStringLiteral("m_iDragDropLoadSeries"), 1);
    l.count(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(paths.size()));
    // Both counters receive the same series size here.
    l.count(QStringLiteral("m_iSeriesHighestImageAmount"), int(paths.size()));
    l.loadExposureLatitude(paths, true);
}
