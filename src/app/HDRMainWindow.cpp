#include "app/HDRMainWindow.h"

#include "app/AppPaths.h"
#include "app/AppResources.h"
#include "app/HDRStatistic.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "gui/GUI_Helpers.h"

#include <QDateTime>
#include <QIcon>
#include <QSettings>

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
} // namespace

HDRMainWindow::HDRMainWindow(int siErrorFlag, QString strArguments, QString strWindowsVersion)
    : m_strStartArguments(std::move(strArguments)), m_iOpenCLErrorFlag(siErrorFlag)
{
    // The Windows version text of the start is accepted and not used further.
    (void)strWindowsVersion;
    m_iStartTimeUtc = unsigned(QDateTime::currentSecsSinceEpoch());
    const double constructionStart = MP_TimerStart();
    g_pMainWindow = this;
    m_strHomeFolder = AppPaths::homeFolder();
    m_strUserFolder = AppPaths::userFolder();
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
    QIcon::setThemeName(QStringLiteral("silk"));
    GUI::SetMainWindowHooks(this);
    printTiming(step, "setStyleSheetFromCSS");

    setWindowTitle(QStringLiteral("Nivorel 3"));
    setCentralWidget(new QWidget(this));
    resize(1024, 700);

    printTiming(constructionStart, "MainWindow Init");
    m_dProgramStart = MP_TimerStart();
}

HDRMainWindow::~HDRMainWindow()
{
    if (GUI::MainWindowHooks() == this) GUI::SetMainWindowHooks(nullptr);
}

void HDRMainWindow::createStatistic()
{
    // The counters outlive the window: other threads may count until the process ends.
    static std::vector<std::unique_ptr<HDRStatistic>> s_statistics;
    s_statistics.push_back(std::make_unique<HDRStatistic>(m_strUserFolder));
    m_pHDRStatistic = s_statistics.back().get();
    m_pHDRStatistic->count("m_iProgramStarted", 1);

    const unsigned now = unsigned(QDateTime::currentSecsSinceEpoch());
    QSettings startTime(m_strUserFolder + "starttime.ini", QSettings::IniFormat);
    const unsigned last = startTime.contains("StartTime") ? startTime.value("StartTime").toUInt() : now;
    const unsigned difference = last < now ? now - last : 0;
    std::printf("Start at Current Time: %u\n", now);
    std::printf("Start at Last Time   : %u\n", last);
    std::printf("Start at Difference  : %u\n", difference);
    std::fflush(stdout);
    startTime.setValue("StartTime", now);
}

void HDRMainWindow::fitPreviewOnce()
{
    // The image preview arrives with the display code; until then there is nothing to fit.
    if (MP_UI_GetBatchMode() != 0 || !m_bFitPending) return;
}

bool HDRMainWindow::saveRecoveryProject(const QString& path)
{
    // Projects are written by the project code, which is not part of this build yet.
    (void)path;
    return false;
}

void HDRMainWindow::receiveMessage(QString message)
{
    m_strLastReceivedMessage = message;
    std::printf("HDRMainWindow::receiveMessage() -> %s\n", message.toLocal8Bit().constData());
    std::fflush(stdout);
}
