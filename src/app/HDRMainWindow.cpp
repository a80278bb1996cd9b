#include "app/HDRMainWindow.h"

#include "project/HistoryStore.h"
#include "engine/OpenCLManager.h"
#include "gui/CTextureSelector.h"

#include "app/HDROptionsWindow.h"
#include "app/SendTo.h"

#include "app/AppPaths.h"
#include "app/AppResources.h"
#include "app/CRuntimeSettings.h"
#include "app/FileDownloader.h"
#include "app/HDRStatistic.h"
#include "app/MainWindowSeams.h"
#include "app/NivorelVersion.h"
#include "app/ToolWindows.h"
#include "app/WhenWindowShown.h"
#include "app/WindowHost.h"

#include "display/DisplayHooks.h"
#include "display/HDRImagePreview.h"
#include "display/HDRInfoDockWidget.h"
#include "display/HDRTimelineDockWidget.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "project/ResultSaving.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <memory>
#include <vector>

HDRMainWindow* g_pMainWindow = nullptr;
HDRInfoDockWidget* g_pInfoDock = nullptr;

namespace
{
// One start-up profile line: whole milliseconds since `start`, " ms - " and the step.
void printTiming(double start, const char* step)
{
    std::printf("%d ms - %s\n", int(MP_TimerElapsedMs(start)), step);
    std::fflush(stdout);
}

HDRMainWindow::RecoveryQuestion s_recoveryQuestion = nullptr;
bool s_unattended = false;
HDRMainWindow::CriticalMessage s_criticalMessage = nullptr;

const char* const QUESTION_BUTTON_SHEET = "QPushButton{min-width:50px; min-height: 20px}";

} // namespace

void HDRMainWindow::setRecoveryQuestion(RecoveryQuestion question)
{
    s_recoveryQuestion = question;
}

void HDRMainWindow::setUnattended(bool unattended)
{
    s_unattended = unattended;
}

void HDRMainWindow::setCriticalMessage(CriticalMessage show)
{
    s_criticalMessage = show;
}

HDRMainWindow::HDRMainWindow(int siErrorFlag, QString strArguments, QString strWindowsVersion)
    : m_strStartArguments(std::move(strArguments)), m_iOpenCLErrorFlag(siErrorFlag)
{
    // The operating-system line of the start; the benchmark report names it.
    m_strSystemText = std::move(strWindowsVersion);
    if (OpenCLManager* manager = OpenCLManager::getInstance()) m_strOpenCLVersionText = manager->cVersion();
    m_iStartTimeUtc = unsigned(QDateTime::currentSecsSinceEpoch());
    const double constructionStart = MP_TimerStart();
    // Texts that arrive before construction ends are measured from here; the end of the
    // construction takes the time again.
    m_dProgramStart = constructionStart;
    g_pMainWindow = this;
    installOpenSave();
    createMessageLoaders();
    m_strHomeFolder = AppPaths::homeFolder();
    m_strUserFolder = AppPaths::userFolder();
    loadGrainEngineMode();
    double linkStep = MP_TimerStart();
    LoadAllLinkIniInformation();
    printTiming(linkStep, "LoadAllLinkIniInformation");
    initAppResources();

    GUI::InitCursors();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this,
            &HDRMainWindow::CreatePixmapThreadSafeSlot);

    double step = MP_TimerStart();
    createStatistic();
    printTiming(step, "Create m_pHDRStatistic");

    step = MP_TimerStart();
    m_style.iCode = StyleCodeFromFolderSettings();
    m_style.iColor = StyleColorFromFolderSettings();
    m_style.bBorder = StyleBorderFromFolderSettings();
    m_style.iFontSize = StyleFontSizeFromFolderSettings();
    m_style.strFontFamily = StyleFontFamilyFromFolderSettings();
    setStyleSheetFromCSS();
    GUI::UseIconTheme();
    GUI::SetMainWindowHooks(this);
    printTiming(step, "setStyleSheetFromCSS");

    // The options window comes before the actions: they read the external editors' names
    // from it.
    step = MP_TimerStart();
    m_pOptionsWindow = new HDROptionsWindow(this);
    setExternalEditorNames([](int i) { return g_pOptionsWindow->externalEditorName(i); });
    HDROptionsWindow::installHooks();
    printTiming(step, "createOptionsWindow");

    step = MP_TimerStart();
    for (const SendTo::SSibling& sibling : SendTo::ScanFamilyFolder(AppPaths::familyFolder()))
    {
        m_strPellmoraApplications << sibling.name;
        m_strPellmoraApplicationPaths << sibling.program;
    }
    createActions();
    createMenus();
    createToolBars();
    printTiming(step, "createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);

    // The add-on table comes before any dock: the catalogue reader and the presets dock
    // read it.
    step = MP_TimerStart();
    removeUnusedAddonFiles(m_strUserFolder);
    m_AddonTable.AddonLoadAllInformation(m_strUserFolder);
    printTiming(step, "AddonLoadAllInformation");
    m_pTextureSelector = new CTextureSelector(this);
    m_pTextureSelector->setObjectName(QStringLiteral("texture_selector_window"));

    createDocksAndWindows();

    step = MP_TimerStart();
    createShortCuts();
    printTiming(step, "createShortCuts");

    buildFileFilters();
    updateWindowTitle();
    setAcceptDrops(true);

    restoreDefaultWindowState();
    // The start-up layout is not a user's reset.
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->count("m_iWindowsResetted", -1);
    readWriteWindowSettings(false);
    showStartState();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    MP_UI_SetScreenSizeClass(screenHeight >= 2160 ? 6 : screenHeight >= 1440 ? 5 : 4);

    m_pInfoDockWidget->setHtml(m_strStartPageHtml);
    m_pInfoDockWidgetStart->setHtml(m_strStartPageHtml);

    printTiming(constructionStart, "MainWindow Init");
    m_dProgramStart = MP_TimerStart();

    // Image-sized blocks given back are kept a few seconds for the next step that asks
    // for one; those not asked for again go back to the system.
    auto* keptBlocks = new QTimer(this);
    connect(keptBlocks, &QTimer::timeout, this, [] { MP_ReleaseKeptBlocks(); });
    keptBlocks->start(2000);

    // Recovery prompt: a project saved after a fatal error is offered when nothing was
    // passed on the command line.
    const QString recovery = recoveryProjectPath();
    const bool recoveryFound = !s_unattended && m_strStartArguments.isEmpty() && QFile::exists(recovery);
    bool recoveryAccepted = false;
    if (recoveryFound)
    {
        if (s_recoveryQuestion != nullptr)
            recoveryAccepted = s_recoveryQuestion();
        else
        {
            HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                              tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie "
                                 "dieses einladen?"),
                              tr("Ja"), tr("Nein"));
            box.setStyleSheet(QUESTION_BUTTON_SHEET);
            box.setYesDefault();
            box.exec();
            recoveryAccepted = box.isYesClicked();
        }
    }
    const QString handOver = recoveryAccepted ? recovery : m_strStartArguments;
    if (FileCommandHooks().interpretReceivedMessage)
        FileCommandHooks().interpretReceivedMessage(handOver, true);
    else if (!handOver.isEmpty())
        runFileCommand(nullptr, "interpretReceivedMessage");

    // The grain-engine question waits until the command line told whether a host started us,
    // and for the window it belongs to: a modal question put up before its window is mapped
    // ends up beneath it, and the window looks frozen.
    if (!s_unattended)
        QTimer::singleShot(
            1000, this, [this] { RunOnceWindowShown(this, [this] { showInitialGrainEngineModeWindow(); }); });

    // Recovery clean-up. A reopened project is taken over as new, unsaved work once it is
    // loaded (the project file goes then; its data folder when the window closes); a
    // declined project goes now.
    if (recoveryFound && QFile::exists(recovery))
    {
        if (recoveryAccepted)
            m_bRemoveRecoveryDataOnExit = true;
        else
        {
            QFile::remove(recovery);
            QDir(recoveryDataFolder()).removeRecursively();
        }
    }

    // The version and news texts are for a person at the screen.
    if (!s_unattended) startDownloads();
    qApp->installEventFilter(this);
    // A run that ends without closing the window keeps its layout as well.
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [this]
            {
                if (!m_bWindowStateSaved) saveWindowState();
            });
}

HDRMainWindow::~HDRMainWindow()
{
    qApp->removeEventFilter(this);
    // The docks are hidden while the base class tears the window down; by then this is no
    // longer an HDRMainWindow, so none of their signals may reach its slots.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        disconnect(dock, nullptr, this, nullptr);
    if (m_pOptionsWindow != nullptr)
    {
        HDROptionsWindow::removeHooks();
        setExternalEditorNames(nullptr);
    }
    // The series is the program window's open picture or project: it ends with the window,
    // so that no later window (nor the project registry) finds a picture nobody shows.
    if (g_pMainWindow == this)
    {
        delete g_pExposureSeries; // its destructor clears g_pExposureSeries
        m_pExposureSeries = nullptr;
        m_pDisplayedExposure = nullptr;
    }
    if (m_bRemoveRecoveryDataOnExit)
    {
        QFile::remove(recoveryProjectPath());
        QDir(recoveryDataFolder()).removeRecursively();
    }
    if (GUI::MainWindowHooks() == this) GUI::SetMainWindowHooks(nullptr);
    ReleaseHost(&ImagePreviewHost, &SetImagePreviewHost, this);
    ReleaseHost(&ModelHost, &SetModelHost, this);
    ReleaseHost(&PostProcessingHost, &SetPostProcessingHost, this);
    for (const SToolWindowRow& row : ToolWindowRows())
        if (row.release != nullptr) row.release(*this);
    ReleaseHost(&OpenSaveHost, &SetOpenSaveHost, this);
    if (g_pMainWindow == this) g_pMainWindow = nullptr;
}

QString HDRMainWindow::recoveryProjectPath() const
{
    return m_strUserFolder + "Recover" + Nivorel::PROJECT_EXTENSION;
}

QString HDRMainWindow::recoveryDataFolder() const
{
    // The project writer keeps a project's data beside it under the project's name.
    return m_strUserFolder + "Recover.nivoreldata";
}

QString HDRMainWindow::downloadBase()
{
    const QUrl url = FileDownloader::urlFor(QStringLiteral("pellmora/int/"));
    return url.isEmpty() ? QString() : url.toString();
}

void HDRMainWindow::createDocksAndWindows()
{
    // Every window of the table, in its order; those not part of this build keep their
    // place and print nothing.
    for (const SToolWindowRow& row : ToolWindowRows())
    {
        if (row.create == nullptr) continue;
        const double step = MP_TimerStart();
        QObject* created = row.create(*this);
        if (created != nullptr && row.objectName != nullptr)
            created->setObjectName(QLatin1String(row.objectName));
        if (row.timingName != nullptr) printTiming(step, row.timingName);
    }

    // Only now is everything there that the lower layers call back into. The model draws
    // its pixmaps with the display renderers.
    InstallDisplayRenderers();
    SetImagePreviewHost(this);
    SetModelHost(this);
    SetPostProcessingHost(this);
}

void HDRMainWindow::createStartScreen()
{
    m_strStartPageHtml = tr("Nivorel Start");
    m_strStartPageHtml.replace("startup.png", "nivorelstartup.png");
    m_strStartPageHtml.replace("CODE_HOMEPAGEURL", m_strHomepageCode);
    const QString base = downloadBase();
    const QString url = base + "welcome_nivorel_" + CRuntimeSettings::instance()->strLocale + ".html";
    std::printf("Starting Download: %s\n", url.toLocal8Bit().constData());
    std::fflush(stdout);
    m_pWelcomeDownloader = new FileDownloader(QUrl(url), this);
    connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedWelcomeText);
    m_strWelcomeText = m_strStartPageHtml;
    // The welcome window and the downloaded welcome text arrive with the online texts.
    updateStartPageHtml();
}

void HDRMainWindow::startDownloads()
{
    m_strVersionText.clear();
    const QString base = downloadBase();
    const QString version = base + "versions" + ".ini";
    std::printf("Starting Download: %s\n", version.toLocal8Bit().constData());
    m_pVersionDownloader = new FileDownloader(QUrl(version), this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);

    QString stat = base + "stat/" + QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + " " +
                   QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL");
    stat.remove('#');
    stat += QStringLiteral("_Windows") + " 32-Bit" + ".txt";
    std::printf("Starting Download: %s\n", stat.toLocal8Bit().constData());
    std::fflush(stdout);
    m_pStatTextDownloader = new FileDownloader(QUrl(stat), this);
    connect(m_pStatTextDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::buildFileFilters()
{
    m_strOpenImageFilter =
        tr("Alle Dateien") + " (*.*)" + ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)" +
        ";;TIFF (*.tif *.tiff *.tif32)" + ";;Jpeg-XR (*.jxr *.hdp *.wdp)" + ";;BMP (*.bmp)" +
        ";;PNG (*.png)" + ";;PSD (*.psd)" + ";;PCX (*.pcx)" + ";;TARGA (*.tga)" + ";;Open EXR (*.exr)" +
        ";;Radiance RGBE (*.hdr)" + ";;Portable Floatmap (*.pfm)" + ";;Digital Negative (*.dng)" +
        ";;Canon RAW (*.cr2 *.crw)" + ";;Fuji RAW (*.raf)" + ";;Hasselblad RAW (*.fff *.3fr)" +
        ";;Leica RAW (*.rwl)" + ";;Kodak RAW (*.kdc *.dcr)" + ";;Mamiya Leaf RAW (*.iiq)" +
        ";;Minolta RAW (*.mrw)" + ";;Nikon RAW (*.nef *.nrw *.nrf)" + ";;Olympus RAW (*.orf)" +
        ";;Panasonic RAW (*.rw2 *.raw *.rwl)" + ";;Pentax RAW (*.pef)" + ";;Sigma RAW (*.x3f)" +
        ";;Samsung RAW (*.srw)" + ";;Sony RAW (*.sr2 *.srf *.arw)" + ";;Photo CD (*.pcd)" +
        ";;Portable Pixmap (*.ppm)" + ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    m_strSaveImageFilter = ResultSaving::ResultFileFilter();
    m_strSave32BitImageFilter = QStringLiteral("Radiance RGBE (*.hdr)") + ";;Open EXR (*.exr)" +
                                ";;TIFF 32-Bit (*.tif32 *.tif)" + ";;Portable Floatmap 32-Bit (*.pfm)";
    m_strProjectFilter = tr("Nivorel Projektdatei") + "(*.nivorelProject)";
    m_strOpenProjectFilter = m_strProjectFilter;
}

void HDRMainWindow::createStatistic()
{
    // The counters outlive the window: other threads may count until the process ends.
    static std::vector<std::unique_ptr<HDRStatistic>> s_statistics;
    s_statistics.push_back(std::make_unique<HDRStatistic>(m_strUserFolder));
    m_pHDRStatistic = s_statistics.back().get();
    m_pHDRStatistic->count("m_iProgramStarted", 1);

    const unsigned now = unsigned(QDateTime::currentSecsSinceEpoch());
    const QString startTimeIni = m_strUserFolder + "starttime.ini";
    const QSettings startTime(startTimeIni, QSettings::IniFormat);
    bool valid = false;
    unsigned last = startTime.value("StartTime").toUInt(&valid);
    if (!valid || last > now) last = now; // a missing or damaged value counts as this start
    const unsigned difference = last < now ? now - last : 0;
    std::printf("Start at Current Time: %u\n", now);
    std::printf("Start at Last Time   : %u\n", last);
    std::printf("Start at Difference  : %u\n", difference);
    std::fflush(stdout);
    SafeFile::updateIni(startTimeIni, [now](QSettings& settings) { settings.setValue("StartTime", now); });
}

void HDRMainWindow::fitPreviewOnce()
{
    if (MP_UI_GetBatchMode() != 0 || !m_bFitPending || m_pImagePreview == nullptr) return;
    m_bFitPending = false;
    // The fit button stays checked, so that the view is fitted again once the preview has
    // its place in the window (a start with a project shows the window only now).
    m_pImagePreview->fitToScreen();
}

void HDRMainWindow::receiveMessage(QString message)
{
    m_strLastReceivedMessage = message;
    std::printf("HDRMainWindow::receiveMessage() -> %s\n", message.toLocal8Bit().constData());
    std::fflush(stdout);
    if (FileCommandHooks().interpretReceivedMessage)
        FileCommandHooks().interpretReceivedMessage(message, false);
}

void HDRMainWindow::receiveArguments(QStringList arguments)
{
    const MessageInterpretation::SSortedArguments sorted = MessageInterpretation::SortArguments(arguments);
    showRefusals(sorted.refused);
    // A start without arguments still reaches the window; one whose every path was refused
    // has nothing left to open.
    if (sorted.refused.isEmpty() || !sorted.accepted.isEmpty())
        receiveMessage(sorted.accepted.join(QLatin1Char(' ')));
}

void HDRMainWindow::showRefusals(const QList<MessageInterpretation::SRefusal>& refused)
{
    if (refused.isEmpty()) return;
    const QString lines = MessageInterpretation::RefusalLines(refused);
    std::printf("Not opened:\n%s\n", lines.toLocal8Bit().constData());
    std::fflush(stdout);
    if (s_unattended) return;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Nicht geöffnet"),
                      tr("Diese Dateien und Ordner werden nicht geöffnet:") + "\n\n" + lines, QString(),
                      tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// ---- hooks of the lower layers -------------------------------------------------------

bool HDRMainWindow::IsInfoActionChecked() const
{
    return showInfoAct != nullptr && showInfoAct->isChecked();
}

QString HDRMainWindow::Html() const
{
    return m_pInfoDockWidget ? m_pInfoDockWidget->html() : QString();
}

void HDRMainWindow::SetHtml(const QString& html)
{
    if (m_pInfoDockWidget) m_pInfoDockWidget->setHtml(html);
}

void HDRMainWindow::Hide()
{
    if (m_pInfoDockWidget) m_pInfoDockWidget->hide();
}

bool HDRMainWindow::previewMode() const
{
    return CRuntimeSettings::instance()->bPreviewMode;
}

void HDRMainWindow::setPreviewMode(bool on)
{
    CRuntimeSettings::instance()->bPreviewMode = on;
}

bool HDRMainWindow::realtimeMode() const
{
    return CRuntimeSettings::instance()->bRealtimeMode;
}

void HDRMainWindow::setRealtimeMode(bool on)
{
    CRuntimeSettings::instance()->bRealtimeMode = on;
}

void HDRMainWindow::countStatistic(const QString& name, int value)
{
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->count(name, value);
}

IPostProcessingDock* HDRMainWindow::dock()
{
    return qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget);
}

IDenoiseSourceDisplay* HDRMainWindow::denoiseSourceDisplay()
{
    return qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget);
}

bool HDRMainWindow::postProcessingDockVisible() const
{
    return m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisible();
}

void HDRMainWindow::applyLuminanceWeights()
{
    if (m_pOptionsWindow != nullptr) m_pOptionsWindow->applyLuminanceWeights();
}

bool HDRMainWindow::displayGammaChecked() const
{
    return m_pOptionsWindow != nullptr && m_pOptionsWindow->gammaView();
}

bool HDRMainWindow::multithreadCompression() const
{
    return m_pOptionsWindow == nullptr || m_pOptionsWindow->multithreadCompression();
}

void HDRMainWindow::showCriticalMessage(const QString& title, const QString& text)
{
    std::printf("%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stdout);
    if (s_criticalMessage != nullptr)
    {
        s_criticalMessage(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

void HDRMainWindow::reportRunResult(const SPPKernelFailure& failure)
{
    const QString text = failure.text();
    // The diagnostic line is written once for a failure, not for every run that repeats it.
    if (text != m_strRunFailure) IPostProcessingHost::reportRunResult(failure);
    m_strRunFailure = text;
    if (auto* postProcessingDock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
        postProcessingDock->setRunFailureText(text);
    if (m_pRunFailureLabel == nullptr && !text.isEmpty())
    {
        // The status line appears with the first failure.
        m_pRunFailureLabel = new QLabel(statusBar());
        m_pRunFailureLabel->setObjectName(QStringLiteral("runFailureLabel"));
        m_pRunFailureLabel->setStyleSheet(QStringLiteral("QLabel { color: #ffb347; padding-left: 6px; }"));
        statusBar()->addWidget(m_pRunFailureLabel, 1);
    }
    if (m_pRunFailureLabel != nullptr) m_pRunFailureLabel->setText(text);
}

int HDRMainWindow::resultChanged()
{
    if (saveProjectAct != nullptr) saveProjectAct->setEnabled(true);
    m_bChangeCounted = true;
    return ++m_iChangeCount;
}

void HDRMainWindow::markResultModified()
{
    // A result the preview has counted already (a change computed later, outside real-time
    // mode) is one change, not two.
    if (m_bChangeCounted)
    {
        m_bChangeCounted = false;
        return;
    }
    if (resultChanged() > 2) resetTimelineHighlights();
    m_bChangeCounted = false;
    updateWindowTitle();
}

void HDRMainWindow::resetTimelineHighlights()
{
    if (m_pTimelineDock != nullptr) m_pTimelineDock->resetHighlights();
}
