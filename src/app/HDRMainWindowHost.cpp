// The main window as a host application's plug-in: the hand-off fields an exchange file
// fills, the docks' export buttons, and the way the result goes back to the host.

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/WhenWindowShown.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "project/HostExchangeFile.h"
#include "project/ImageOpening.h"
#include "project/ResultSaving.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tools/HDROperatorDockWidget.h"

#include <QDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace
{
// The editor slot of the options that holds a host's program; -1 for another host.
int hostEditorSlot(const QString& application)
{
    if (application == QLatin1String("Photoshop")) return 1;
    if (application == QLatin1String("Lightroom")) return 2;
    if (application == QLatin1String("Photoshop Elements")) return 3;
    return -1;
}
} // namespace

void RunOnceWindowShown(QWidget* window, const std::function<void()>& work)
{
    if (window->isVisible())
    {
        work();
        return;
    }
    QTimer::singleShot(100, window, [window, work] { RunOnceWindowShown(window, work); });
}

void HDRMainWindow::setImportApplication(const QString& application, const QString& pluginType)
{
    m_strImportApplication = application;
    auto* fusion = qobject_cast<HDROperatorDockWidget*>(m_pHDROperatorDock);
    if (fusion != nullptr)
        fusion->updateHostExportButtons(application, pluginType); // writes the diagnostic line
    else
    {
        std::printf("Set ImportApplication: %s\n", application.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
        dock->setImportApplication(application, pluginType);
}

void HDRMainWindow::clearHostHandOff()
{
    m_strSourcePath.clear();
    m_strPluginType.clear();
    m_strExportImage.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    setImportApplication(QStringLiteral("none"), QString());
}

void HDRMainWindow::importHostExchangeFile(const QString& path, bool bCommandLine)
{
    if (m_pOptionsWindow != nullptr && !m_pOptionsWindow->rawDevelopmentOnImport() &&
        m_pRawDevelopmentWindow != nullptr)
        m_pRawDevelopmentWindow->restoreCheckStates();
    const HostExchange::SExchangeData data = HostExchange::ReadExchangeFile(path);
    activateWindow();
    raise();
    // A host's filter works on the program it started, never on one already running.
    if (data.strPluginType == QLatin1String("FILTER") && !bCommandLine)
    {
        showFilterPluginModeMessage(4);
        return;
    }
    m_bWelcomeShown = true;
    countStatistic(QStringLiteral("m_iLIFImports"), 1);
    countStatistic(QStringLiteral("m_iLIFImagesLoaded"), int(data.listImages.size()));
    m_strPluginType = data.strPluginType;
    // Known at once, so that the start's questions are not asked for a host.
    if (bCommandLine) m_strImportApplication = data.strSourceApplication;
    RunOnceWindowShown(this,
                       [this, data]
                       {
                           m_strPluginType = data.strPluginType;
                           ImageOpening::loadExposureLatitude(data.listImages, true);
                           // The load's reset emptied the hand-off: it is the file's again.
                           m_strPluginType = data.strPluginType;
                           m_strSourcePath = data.strSourcePath == QLatin1String("NA")
                                                 ? QString()
                                                 : data.strSourcePath + QLatin1Char('/');
                           m_strExportImage = data.strExportImage;
                           m_strImportPath = data.strImportPath;
                           m_strExportPath = data.strExportPath;
                           setImportApplication(data.strSourceApplication, data.strPluginType);
                           updateWindowTitle();
                       });
}

void HDRMainWindow::returnToHostApplication()
{
    const int slot = hostEditorSlot(m_strImportApplication);
    if (slot < 0) return;
    const bool previewMode = CRuntimeSettings::instance()->bPreviewMode;
    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    // The host gets the full-size result.
    if (previewMode) togglePreviewModeButton();
    if (isFilterMode())
    {
        if (!exportResultToHost().isEmpty()) return;
    }
    else
    {
        const std::function<void(int)>& send = FileCommandHooks().sendResultImageToNo;
        runFileCommand(send ? std::function<void()>([&send, slot] { send(slot); }) : std::function<void()>(),
                       "sendResultImageToNo");
    }
    if (CRuntimeSettings::instance()->bPreviewMode != previewMode) togglePreviewModeButton();
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
}

QString HDRMainWindow::exportResultToHost()
{
    const QString title = tr("Export nicht möglich");
    // The hand-off as sending the result reads it (tests put their own in its place).
    QString sourcePath, exportPath = m_strExportPath, exportImage = m_strExportImage;
    if (FileCommandHooks().hostHandOff) FileCommandHooks().hostHandOff(sourcePath, exportPath, exportImage);
    const QString target = HostExchange::FilterExportTarget(exportPath, exportImage);
    if (target.isEmpty())
    {
        showCriticalMessage(title,
                            tr("Das Host-Programm nennt kein gültiges Ziel für das Ergebnisbild (%1). Das "
                               "Programm bleibt geöffnet.")
                                .arg(QDir(exportPath).filePath(exportImage)));
        return QString();
    }
    // The host expects its file in place: an existing one is replaced.
    const ResultSaving::ESaveOutcome outcome = ResultSaving::saveResultImage(target, true);
    if (outcome != ResultSaving::ESaveOutcome::eSaved)
    {
        const SafeFile::SOutcome written = SafeFile::lastOutcome();
        showCriticalMessage(
            title,
            SafeFile::withReason(
                tr("Das Ergebnisbild konnte nicht nach %1 geschrieben werden. Das Programm bleibt geöffnet.")
                    .arg(target),
                written.ok() ? QString() : written.reason));
        return QString();
    }
    countStatistic(QStringLiteral("m_iImagesExported"), 1);
    // Nothing to ask when closing: the host reads the file.
    MP_UI_SetProjectChanged(0);
    exit();
    return target;
}
