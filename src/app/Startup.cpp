#include "app/Startup.h"

#include "app/BatchCommandLine.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/CommandLine.h"
#include "app/FileDownloader.h"
#include "app/HDRApplication.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MessageInterpretation.h"
#include "app/NivorelVersion.h"
#include "app/ProjectFileType.h"
#include "app/SeriesIni.h"
#include "app/WhenWindowShown.h"
#include "display/HDRImagePreview.h"
#include "gui/CGlobalState.h"
#include "gui/HDRSlider.h"
#include "model/ImageDecoding.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "engine/OpenCLPlatform.h"
#include "engine/SafeFile.h"

#include "gui/DesktopServices.h"
#include "gui/HDRProgressWindow.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <new>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace Startup
{
namespace
{
// The standard output saved while it points at "startup.log"; -1 when it is not redirected.
int s_savedStdout = -1;

// Divider printed around the calculation-method section and before "Starting...".
const char* const UNDERSCORES = "_____________________________________________________________";

void line(const QString& text)
{
    // Not flushed here; decideCalculationMethod and startProgram flush at the points where
    // ordering matters.
    std::printf("%s\n", text.toLocal8Bit().constData());
}

// Registered with FreeImage in startProgram; the format name is printed only when FreeImage
// reports a known format.
void freeImageMessageHandler(FREE_IMAGE_FORMAT fif, const char* message)
{
    std::printf("\n*** ");
    if (fif != FIF_UNKNOWN) std::printf("%s Format\n", FreeImage_GetFormatFromFIF(fif));
    std::printf("%s\n", message);
    std::printf(" ***\n");
}

// Ends the test run also while an error holds the program: a progress window waiting
// for "continue" (a loop of its own, not an event loop) and modal dialogs are released,
// and the request repeats until the main event loop has ended.
void endTestRun()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // A progress window is released by clicking its continue button, because its own waiting
        // loop does not react to a quit request.
        if (auto* progress = qobject_cast<HDRProgressWindow*>(widget))
            progress->continueButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }
    QCoreApplication::exit(0);
    // The first call creates one timer parented on the application that calls this function every
    // 200 ms; calls made from that timer return here, so only one timer ever exists.
    static QTimer* s_again = nullptr;
    if (s_again != nullptr) return;
    s_again = new QTimer(qApp);
    QObject::connect(s_again, &QTimer::timeout, qApp, [] { endTestRun(); });
    s_again->start(200);
}

// The view a test run ends with, for the test that started it: whether the window is
// maximised, its normal geometry, and the preview's zoom and fit state.
void reportTestRunView(QMainWindow* window)
{
    // normalGeometry gives the unmaximised frame even while the window is maximised, so both
    // states can be reported.
    const QRect normal = window->normalGeometry();
    const auto* main = qobject_cast<HDRMainWindow*>(window);
    // A window that is not the main window type, or one with no preview, reports zeros for all
    // preview fields.
    const HDRImagePreview* preview = main != nullptr ? main->m_pImagePreview : nullptr;
    const bool previewShown = preview != nullptr && preview->isVisible();
    // A hidden preview leaves the default QSize, which prints as "-1x-1".
    const QSize area = previewShown ? preview->m_pScrollArea->size() : QSize();
    std::printf("Test run view: maximized %d normal %d,%d %dx%d preview %d zoom %d fit %d area %dx%d "
                "picture %dx%d\n",
                window->isMaximized() ? 1 : 0, normal.x(), normal.y(), normal.width(), normal.height(),
                previewShown ? 1 : 0, previewShown ? preview->m_pZoomSlider->value() : 0,
                previewShown && preview->m_pFitButton->isChecked() ? 1 : 0, area.width(), area.height(),
                previewShown ? preview->m_iImageWidth : 0, previewShown ? preview->m_iImageHeight : 0);
    std::fflush(stdout);
}

// Ends the test run once the condition has held for the given number of looks in a row
// (a look every 250 ms).
void endTestRunOnceSeen(QMainWindow* window, int looks, const std::function<bool()>& condition)
{
    auto* poll = new QTimer(window);
    auto seen = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, window,
                     [window, poll, seen, looks, condition]
                     {
                         *seen = condition() ? *seen + 1 : 0;
                         if (*seen < looks) return;
                         poll->stop();
                         reportTestRunView(window);
                         endTestRun();
                     });
    poll->start(250);
}

// Test runs only (NIVOREL_TEST_HOME set): end the event loop after a time, or take a
// picture of the screen (by default once the window is shown) and end then. With
// NIVOREL_TEST_SHOW=options the options window is opened a second before the picture.
// NIVOREL_TEST_EXIT_WHEN names an event that ends the run instead of a time.
void armTestSwitches(QMainWindow* window)
{
    if (qEnvironmentVariableIsEmpty("NIVOREL_TEST_HOME")) return;
    bool ok = false;
    const int exitAfter = qEnvironmentVariableIntValue("NIVOREL_TEST_EXIT_AFTER_MS", &ok);
    if (ok && exitAfter > 0)
        QTimer::singleShot(exitAfter, qApp,
                           [window]
                           {
                               reportTestRunView(window);
                               endTestRun();
                           });
    // NIVOREL_TEST_EXIT_WHEN=picture: the run ends once the window shows a picture and has
    // been idle (no calculation, no modal window) for a few looks in a row.
    const QString exitWhen = qEnvironmentVariable("NIVOREL_TEST_EXIT_WHEN");
    if (exitWhen == QLatin1String("picture"))
        endTestRunOnceSeen(window, 4,
                           [window]
                           {
                               const auto* main = qobject_cast<HDRMainWindow*>(window);
                               const HDRImagePreview* preview =
                                   main != nullptr ? main->m_pImagePreview : nullptr;
                               return window->isVisible() && QApplication::activeModalWidget() == nullptr &&
                                      MP_UI_GetCalculationActive() == 0 && preview != nullptr &&
                                      preview->isVisible() && preview->m_iImageWidth > 0;
                           });
    // NIVOREL_TEST_EXIT_WHEN=waiting: the run ends once the program waits for the user: a
    // modal window asks, or a progress window waits for "continue" (an error holds the
    // program until the user has read it).
    if (exitWhen == QLatin1String("waiting"))
        endTestRunOnceSeen(window, 1,
                           []
                           {
                               if (QApplication::activeModalWidget() != nullptr) return true;
                               for (QWidget* widget : QApplication::topLevelWidgets())
                                   if (auto* progress = qobject_cast<HDRProgressWindow*>(widget);
                                       progress != nullptr && progress->isVisible() &&
                                       progress->continueButton()->isVisible())
                                       return true;
                               return false;
                           });
    // NIVOREL_TEST_SHOW=maximized: the user maximises the window once it is up.
    if (qEnvironmentVariable("NIVOREL_TEST_SHOW") == QLatin1String("maximized"))
        RunOnceWindowShown(window, [window] { window->showMaximized(); });
    // NIVOREL_TEST_EXIT_WHEN=shown: the run ends a second after the window is up, however
    // long the start took.
    if (exitWhen == QLatin1String("shown"))
        RunOnceWindowShown(window,
                           [window]
                           {
                               QTimer::singleShot(1000, window,
                                                  [window]
                                                  {
                                                      reportTestRunView(window);
                                                      endTestRun();
                                                  });
                           });
    const QString screenshot = qEnvironmentVariable("NIVOREL_TEST_SCREENSHOT");
    if (screenshot.isEmpty()) return;
    int grabAfter = qEnvironmentVariableIntValue("NIVOREL_TEST_SCREENSHOT_AFTER_MS", &ok);
    if (!ok || grabAfter <= 0) grabAfter = 3500;
    if (qEnvironmentVariable("NIVOREL_TEST_SHOW") == QLatin1String("options"))
        QTimer::singleShot(std::max(0, grabAfter - 1000), qApp,
                           []
                           {
                               if (g_pOptionsWindow) g_pOptionsWindow->show();
                           });
    QTimer::singleShot(grabAfter, qApp,
                       [window, screenshot]
                       {
                           QScreen* screen = window->screen();
                           const bool saved = screen && screen->grabWindow(0).save(screenshot, "PNG");
                           std::printf("Screenshot %s: %s\n", saved ? "saved" : "failed",
                                       screenshot.toLocal8Bit().constData());
                           std::fflush(stdout);
                           QCoreApplication::exit(0);
                       });
}
} // namespace

bool isAddress(const QString& argument)
{
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return address.match(argument).hasMatch();
}

QStringList absoluteArguments(const QStringList& arguments, const QString& workingFolder)
{
    const QDir folder(workingFolder);
    QStringList result = arguments;
    // Index 0 is the program itself and is left unchanged.
    for (qsizetype i = 1; i < result.size(); ++i)
    {
        const QString& argument = result[i];
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')) || QDir::isAbsolutePath(argument) ||
            isAddress(argument))
            continue;
        // Relative paths are resolved and cleaned: working folder "/home/u" with "a/../b.jpg"
        // gives "/home/u/b.jpg".
        result[i] = QDir::cleanPath(folder.absoluteFilePath(argument));
    }
    return result;
}

QString commandLineText(const QStringList& arguments)
{
    // Drops the program name and joins with plain spaces, so an argument containing spaces cannot
    // be told apart in the text; it is used for log lines and the message sent to a running
    // instance.
    return arguments.mid(1).join(' ');
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString commandLineText(int argc, char** argv)
{
    return commandLineText(argumentList(argc, argv));
}

QString maintenanceLocale(const QString& argument)
{
    // Only these three options name a locale; anything else gives an empty string, and
    // runMaintenance then writes nothing.
    if (argument == QLatin1String("-Lang_DE")) return QStringLiteral("de_DE");
    if (argument == QLatin1String("-Lang_EN")) return QStringLiteral("en_GB");
    if (argument == QLatin1String("-Lang_FR")) return QStringLiteral("fr_FR");
    return QString();
}

bool isMaintenanceCommand(const QStringList& arguments)
{
    // The maintenance option counts only as the first argument after the program name.
    return arguments.size() > 1 && arguments[1] == QLatin1String("-InitializeAndExit");
}

void runMaintenance(const QStringList& arguments)
{
    // The language option must come right after it: "-InitializeAndExit -Lang_FR" stores "fr_FR".
    const QString locale = arguments.size() > 2 ? maintenanceLocale(arguments[2]) : QString();
    if (locale.isEmpty()) return;
    // The user folder must exist before the language file inside it can be written.
    AppPaths::ensureUserFolder();
    SafeFile::updateIni(CRuntimeSettings::languageIniPath(),
                        [&locale](QSettings& settings) { settings.setValue("locale", locale); });
}

void redirectStartupLog()
{
    // Both C stdio and iostream buffers are emptied first, so earlier output still reaches the old
    // destination before file descriptor 1 is switched.
    std::fflush(stdout);
    std::cout.flush();
    QDir().mkpath(AppPaths::stateFolder());
    const QByteArray path = QFile::encodeName(AppPaths::stateFolder() + "startup.log");
    // O_TRUNC starts a fresh log on each start; O_CLOEXEC keeps this temporary descriptor from
    // reaching programs started later.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Without the log the diagnostics stay where they were going.
    if (fd < 0) return;
    // The original output is kept for restoreStartupLog; if dup fails, output is not redirected
    // and restoreStartupLog does nothing.
    s_savedStdout = ::dup(STDOUT_FILENO);
    if (s_savedStdout >= 0) ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// Errors after the start (a file that could not be opened or saved, with the reason)
// are added to startup.log, so that the log also tells what went wrong later.
QByteArray s_startupLogPath;
std::mutex s_startupLogMutex;

// Opens and closes the log on each call by its path, so it works after standard output has been
// restored; the mutex keeps overlapping calls from interleaving their lines.
void appendToStartupLog(const QString& text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    const std::lock_guard<std::mutex> lock(s_startupLogMutex);
    // Without O_CREAT a missing log is not recreated, and before startProgram sets the path the
    // open fails and nothing is written.
    const int fd = ::open(s_startupLogPath.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    // Partial writes continue from where they stopped, an interrupted write is retried, and any
    // other error or a zero-length write gives up on the line.
    for (qsizetype done = 0; done < line.size();)
    {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    ::close(fd);
}

void restoreStartupLog()
{
    // Without an active redirect there is nothing to undo, so a second call does nothing.
    if (s_savedStdout < 0) return;
    std::fflush(stdout);
    std::cout.flush();
    ::dup2(s_savedStdout, STDOUT_FILENO);
    ::close(s_savedStdout);
    s_savedStdout = -1;
}

unsigned openFirstStartPage()
{
    // Relative to the current folder, which startProgram has already switched to the data folder.
    const QString linkIni = QDir::currentPath() + "/settings/link_nivorel.ini";
    const QString page = QFileInfo::exists(linkIni)
                             ? QSettings(linkIni, QSettings::IniFormat).value("openbrowserpage").toString()
                             : QString();
    if (page.isEmpty()) return 0;
    const QString oemIni = AppPaths::userFolder() + "oem.ini";
    // The start counter in oem.ini goes up by one on each start that has a page configured: the
    // first such start stores 1.
    const unsigned loaded = QSettings(oemIni, QSettings::IniFormat).value("loaded", 0u).toUInt() + 1;
    SafeFile::updateIni(oemIni, [loaded](QSettings& oem) { oem.setValue("loaded", loaded); });
    const QUrl url(page);
    // Only web pages are opened.
    if ((loaded == 1 || loaded == 2) &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        GUI::OpenExternal(url);
    return loaded;
}

QString windowsVersionText()
{
    // Builds the system line for the log and the window from the OS product name and CPU
    // architecture.
    return QSysInfo::prettyProductName() + " (" + QSysInfo::currentCpuArchitecture() + " Client)";
}

int decideCalculationMethod(const QString& checkProgram)
{
    line(UNDERSCORES);
    line("Checking availability of calculation methods");
    // CPU mode is set first, so the engine has a working mode even if every OpenCL step below
    // fails.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("CPU -> possible maximum picture size: %f Megapixel\n",
                MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU));

    int siErrorFlag = 0;
    OpenCLManager* manager = OpenCLManager::getInstance();
    // siErrorFlag is -2 for a 32-bit build on a 64-bit system, -1 for any other OpenCL failure,
    // and 0 on success.
    if (OpenCLIsWow64Process())
    {
        line("Running 32-Bit Version on 64-bit System");
        siErrorFlag = -2;
    }
    else
    {
        // Flushed so that the check program's own output, written to the same standard output,
        // comes after these lines.
        std::fflush(stdout);
        const int checkResult = OpenCLRunCheckProgram(checkProgram);
        std::printf("%s = %d\n", QFileInfo(checkProgram).fileName().toLocal8Bit().constData(), checkResult);
        // The library is loaded only when the check program returned 0 and a manager exists.
        if (checkResult != 0 || !manager || !manager->loadLibrary())
            siErrorFlag = -1;
        else
        {
            const int result = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
            std::printf("g_OpenCLManager.setMaxMemAllocSize finished, error: %d\n", result);
            if (result != 0)
                siErrorFlag = -1;
            else
            {
                line("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)");
                MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
                std::printf("OpenCL GPU -> possible maximum picture size: %f Megapixel\n",
                            MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU));
                line("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)");
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
                line("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)");
                std::fflush(stdout);
                // A failure here comes after GPU mode was set; the failure branch below then
                // forces CPU.
                if (manager->init(MP_CALCMODE_OPENCL_GPU) != 0) siErrorFlag = -1;
            }
        }
    }
    std::printf("siErrorFlag: %d\n", siErrorFlag);
    // On failure, both OpenCL allocation limits are set to 0 and CPU is forced; on success, no
    // mode is forced.
    if (siErrorFlag != 0)
    {
        line("OpenCL init failed");
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        line("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    }
    else
    {
        line("OpenCL init successful");
        line("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    line(UNDERSCORES);
    line("OpenCL initialisation finished");
    std::fflush(stdout);
    return siErrorFlag;
}

void prepareKernelSettings(int siErrorFlag)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    // Kernel settings are prepared only when OpenCL is working.
    if (siErrorFlag != 0 || !manager) return;
    // Kernel speeds are measured only when no stored kernel INI could be read, and the result is
    // written for the next start.
    if (!manager->readKernelIni())
    {
        manager->checkKernelSpeeds();
        manager->writeKernelIni();
    }
    manager->calcPixelPerKernelPack();
}

void applyMemorySettings()
{
    const QSettings settings(AppPaths::userFolder() + "memory.ini", QSettings::IniFormat);
    bool ok = false;
    // ok is false when the key is missing or not a number, and 0.0 is passed then.
    const double ceiling = settings.value("maxMegapixel").toDouble(&ok);
    MP_SetImageMegapixelCeiling(ok ? ceiling : 0.0);
    std::printf("Maximum picture size: %.1f Megapixel (available memory %.0f MB)\n",
                MP_GetMaxImageMegapixels(), double(MP_AvailableMemory()) / 1048576.0);
}

bool startProgram(int& argc, char** argv, SProgramStart& start)
{
    // Measured from here, this time is printed at the end as the startup time.
    const double startTime = MP_TimerStart();
    // Help and version, or no display for a window: answered before anything starts.
    if (const int answered = CommandLine::answerBeforeStart(argc, argv); answered >= 0)
    {
        start.exitCode = answered;
        return false;
    }
    // The folder texts are kept and logged only after the log has been opened further down.
    const QStringList userFolderMove = AppPaths::prepareUserFolders();

    const QString key = Nivorel::singleInstanceKey();
    // The application object comes first, because the argument list, translations and widgets
    // below need it.
    start.app = new HDRApplication(argc, argv, key);
    identifyApplication();
    writeSeriesIni();

    // Paths named on the command line are meant from the caller's folder.
    const QStringList arguments = absoluteArguments(QCoreApplication::arguments(), QDir::currentPath());
    // A maintenance run opens no log and no window.
    if (isMaintenanceCommand(arguments))
    {
        runMaintenance(arguments);
        endProgram(start);
        return false;
    }

    // The log is opened only after the maintenance check, so a maintenance run does not truncate
    // it.
    redirectStartupLog();
    line("Programm-ID: " + key);
    line("Programm-Version: " + Nivorel::versionText());
    if (restartedWithLargePages()) line(QStringLiteral("Large blocks: huge pages requested"));
    for (const QString& text : userFolderMove)
        line(text);

    const QString commandLine = commandLineText(arguments);
    if (start.app->isRunning())
    {
        line("Application already running: terminating");
        line("SendMessage: " + commandLine);
        // Only the arguments after the program name are sent; when the running instance accepts
        // them, this process ends here.
        if (start.app->sendMessage(arguments.mid(1)))
        {
            restoreStartupLog();
            endProgram(start);
            return false;
        }
        // Nobody took the files: this start opens them itself.
        line(start.app->becomeInstance() ? "No answer from the running instance: continuing as the instance"
                                         : "No answer from the running instance: continuing on its own");
    }

    AppPaths::ensureUserFolder();
    // From here on, relative paths such as "settings/", "images/" and "textures/" resolve inside
    // the data folder.
    QDir::setCurrent(AppPaths::dataFolder());
    OpenCLManager::setUserFolder(AppPaths::userFolder());
    // The download server is a setting of the installation; without one nothing is fetched.
    FileDownloader::setBaseUrl(QSettings(QDir::currentPath() + "/settings/download.ini", QSettings::IniFormat)
                                   .value("baseurl")
                                   .toUrl());
    openFirstStartPage();

    // The language is loaded before the first translated text, which is the splash message below.
    CRuntimeSettings::instance()->loadLanguage();
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->qtTranslator);
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    line(QString());

    start.splashPixmap = new QPixmap(QDir::currentPath() + "/images/" + "nivorel" + "startup.png");
    start.splash = new QSplashScreen(*start.splashPixmap);
    start.splash->show();
    start.splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + "\r\n",
                              Qt::AlignHCenter | Qt::AlignBottom, QColor(210, 210, 210, 255));
    // Lets the splash screen paint before the long engine and OpenCL setup begins.
    QCoreApplication::processEvents();

    const QString windowsVersion = windowsVersionText();
    line(windowsVersion);
    line("QSysInfo::kernelVersion: " + QSysInfo::kernelVersion());

    MP_UI_InitEngine(QFile::encodeName(QDir::currentPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    std::printf("Setting IdealThreadCount: %d\n", MP_UI_GetIdealThreadCount());
    applyMemorySettings();
    ImageDecoding::StartHelperAhead();

    // The resulting flag is passed to the kernel setup and to the main window.
    const int siErrorFlag = decideCalculationMethod(OpenCLCheckProgramPath());
    FreeImage_SetOutputMessage(freeImageMessageHandler);
    prepareKernelSettings(siErrorFlag);

    std::printf("Argc: %d Argv: %s\n", argc, commandLine.toLocal8Bit().constData());
    registerProjectFileType();

    // The files and folders the window does not open are named once it is shown.
    const MessageInterpretation::SSortedArguments sorted =
        MessageInterpretation::SortArguments(arguments.mid(1));
    // Only the accepted arguments, joined with spaces, go to the window's constructor.
    start.window = new HDRMainWindow(siErrorFlag, sorted.accepted.join(QLatin1Char(' ')), windowsVersion);
    // Messages from later starts reach the window through receiveArguments.
    QObject::connect(start.app, &HDRApplication::messageAvailable, start.window,
                     &HDRMainWindow::receiveArguments);
    if (!sorted.refused.isEmpty())
    {
        QStringList refused;
        for (const MessageInterpretation::SRefusal& refusal : sorted.refused)
            refused << refusal.path;
        start.app->queueMessage(refused);
    }
    start.app->setMessageWindow(start.window);
    // Both fire after 2500 ms, so the splash screen closes as the window appears.
    QTimer::singleShot(2500, start.splash, &QWidget::close);
    QTimer::singleShot(2500, start.window, &QWidget::show);
    // Armed after the window exists, because every test switch works on it.
    armTestSwitches(start.window);

    line(UNDERSCORES);
    line("Starting...");
    // Standard output goes back to its old destination first; from now on only error lines reach
    // the log, through appendToStartupLog.
    restoreStartupLog();
    s_startupLogPath = QFile::encodeName(AppPaths::stateFolder() + "startup.log");
    progressSetErrorLog(&appendToStartupLog);
    std::printf("Startup-Time: %d ms\n", int(MP_TimerElapsedMs(startTime)));
    std::fflush(stdout);

    return true;
}

void endProgram(SProgramStart& start)
{
    // The error hook is removed first, so teardown writes nothing to the log.
    progressSetErrorLog(nullptr);
    // The engine parts are torn down only when startProgram got as far as creating the window; the
    // maintenance and hand-over paths skip them.
    if (start.window != nullptr)
    {
        MP_UI_ExitEngine();
        CRuntimeSettings::destroyInstance();
        OpenCLManager::deleteInstance();
        CGlobalState::stop();
    }
    delete start.window;
    delete start.splash;
    delete start.splashPixmap;
    // The application object is deleted last, after the widgets that depend on it.
    delete start.app;
    // The reset clears every pointer but keeps the exit code for the caller.
    const int exitCode = start.exitCode;
    start = SProgramStart();
    start.exitCode = exitCode;
}

namespace
{
constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHugeBlocks[] = "glibc.malloc.hugetlb";
// The user's GLIBC_TUNABLES as it was before the second start: "=value", or "-" for none.
constexpr char kTunablesBefore[] = "NIVOREL_TUNABLES_BEFORE";
bool s_restartedWithLargePages = false;

// Puts the user's GLIBC_TUNABLES back and drops the note of it.
void restoreTunables(const char* before)
{
    // "=value" puts the old value back, so "=a=1" sets "a=1"; "-" or a missing note removes the
    // variable.
    if (before != nullptr && before[0] == '=')
        ::setenv(kTunables, before + 1, 1);
    else
        ::unsetenv(kTunables);
    ::unsetenv(kTunablesBefore);
}
} // namespace

std::string tunablesForLargePages(const char* current, const std::string& systemSetting)
{
    // The sysfs file marks the active mode in brackets, as in "always [madvise] never"; only
    // madvise mode gets the tunable.
    if (systemSetting.find("[madvise]") == std::string::npos) return {};
    const std::string value = current != nullptr ? current : "";
    // A value that already mentions the hugetlb tunable is left as it is, and no restart happens.
    if (value.find(kHugeBlocks) != std::string::npos) return {};
    const std::string setting = std::string(kHugeBlocks) + "=1";
    // Appended with ":": "glibc.malloc.arena_max=2" gives
    // "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"; an empty value gives the setting alone.
    return value.empty() ? setting : value + ":" + setting;
}

void restartWithLargePages(char** argv)
{
    // The note's presence marks the second start: the user's tunables are restored and no further
    // restart happens.
    if (const char* before = std::getenv(kTunablesBefore))
    {
        s_restartedWithLargePages = true;
        restoreTunables(before);
        return;
    }
    if (argv == nullptr || argv[0] == nullptr) return;
    std::string systemSetting;
    {
        QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
        // Without a readable sysfs file, the program runs on without restarting.
        if (!file.open(QIODevice::ReadOnly)) return;
        systemSetting = file.readAll().toStdString();
    }
    const char* current = std::getenv(kTunables);
    const std::string value = tunablesForLargePages(current, systemSetting);
    if (value.empty()) return;
    std::string before = "-";
    if (current != nullptr)
    {
        before = "=";
        before.append(current);
    }
    ::setenv(kTunablesBefore, before.c_str(), 1);
    ::setenv(kTunables, value.c_str(), 1);
    // All streams are flushed, because exec discards unwritten buffers.
    std::fflush(nullptr);
    // The program file by its own name, so that the process keeps its name ("exe" else);
    // a file replaced since is started through the link to the running one.
    char path[4096] = {};
    // One byte is kept for the terminating null; a length of sizeof path - 1 is treated as
    // possibly cut off, and the link path is used instead.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    const bool named = length > 0 && length < ssize_t(sizeof path - 1) &&
                       !std::string_view(path, std::size_t(length)).ends_with(" (deleted)");
    ::execv(named ? path : "/proc/self/exe", argv);
    // No second start: on as before.
    restoreTunables(before.c_str());
}

bool restartedWithLargePages()
{
    return s_restartedWithLargePages;
}

int nivorelMain(int argc, char** argv)
{
    // Runs before Qt or anything else starts, because glibc reads its tunables only when a process
    // starts.
    restartWithLargePages(argv);
    // A batch from the command line runs on its own, before any hand-over to a running
    // program and without a window.
    if (BatchCommandLine::isBatchCommand(argc, argv)) return BatchCommandLine::run(argc, argv);
    SProgramStart start;
    try
    {
        if (!startProgram(argc, argv, start)) return start.exitCode;
    }
    catch (const std::bad_alloc&)
    {
        // Too little memory to set the program up (a tight address-space limit): say so
        // instead of aborting. The text is looked up only if that still succeeds.
        const char* text = "Not enough memory is available.";
        // Declared outside the inner try, so the text pointer stays valid until it is printed.
        QByteArray translated;
        try
        {
            translated = QCoreApplication::translate("IExposure",
                                                     "Es steht nicht genug Arbeitsspeicher zur Verfügung.")
                             .toLocal8Bit();
            text = translated.constData();
        }
        catch (const std::bad_alloc&)
        {
        }
        std::fprintf(stderr, "%s\n", text);
        // Exits with 1 and without endProgram, because startProgram left its partial setup behind.
        return 1;
    }
    // Returns once QCoreApplication::exit has been called, for example by the test timers above or
    // when the last window closes.
    const int result = QApplication::exec();
    endProgram(start);
    return result;
}
} // namespace Startup
