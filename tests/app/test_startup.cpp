// Start-up and shutdown of the program: the maintenance command line, the hand-over to
// a running instance, the start-up log and the calculation-method decision.
#include "AppTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/Startup.h"
#include "app/WindowStateFiles.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"
#include "engine/test_state_guard.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>

#include <algorithm>

using AppTest::ReadFile;
using AppTest::WaitFor;

namespace
{
// The program of this build, run in a home folder of its own.
class ProgramRun
{
public:
    ProgramRun() : m_home(QDir::tempPath() + "/nivorel_run_XXXXXX") {}

    QString home() const { return m_home.path(); }
    QString userFile(const QString& name) const { return m_home.path() + "/.config/Nivorel 3/" + name; }
    QString logFile() const { return m_home.path() + "/.local/state/Nivorel 3/startup.log"; }
    // Answers the grain engine's first question ahead and turns the box after the automatic
    // denoising off, so that no modal window holds the messages of later starts.
    bool answerFirstQuestion() const
    {
        QDir().mkpath(QFileInfo(userFile("graindefaultmode.ini")).path());
        return AppTest::WriteFile(userFile("graindefaultmode.ini"), "[General]\ngraindefault=1\n") &&
               AppTest::WriteFile(userFile("options.ini"), "[automatics]\nm_pAutoInfoBoxCheckBox=false\n");
    }

    // Test switches beyond the home folder and the exit timer, as name and value.
    using Switches = QList<QPair<QString, QString>>;

    QProcessEnvironment environment(int exitAfterMs, const Switches& switches = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NIVOREL_TEST_HOME", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (exitAfterMs > 0) env.insert("NIVOREL_TEST_EXIT_AFTER_MS", QString::number(exitAfterMs));
        for (const auto& [name, value] : switches)
            env.insert(name, value);
        return env;
    }

    // Starts the program; the process object stays owned by the caller. The program starts
    // in the process object's working folder (by default the test's own).
    void start(QProcess& process, const QStringList& arguments, int exitAfterMs = 0,
               const Switches& switches = {}) const
    {
        process.setProgram(QCoreApplication::applicationDirPath() + "/nivorel");
        process.setArguments(arguments);
        process.setProcessEnvironment(environment(exitAfterMs, switches));
        process.start();
    }

    // Runs the program to its end; its exit code, or -1 when it did not end normally.
    int run(const QStringList& arguments, int exitAfterMs = 0, QByteArray* output = nullptr,
            const Switches& switches = {}) const
    {
        QProcess process;
        start(process, arguments, exitAfterMs, switches);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
        if (output) *output = process.readAllStandardOutput();
        return process.exitCode();
    }

private:
    QTemporaryDir m_home;
};
} // namespace

TEST(StartupMaintenance, LanguageSwitchesAndFamilyFile)
{
    struct Case
    {
        QStringList arguments;
        QString locale; // empty: no "language.ini" written
    };
    const Case cases[] = {
        {{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"}, {{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
        {{"-InitializeAndExit", "-Lang_EN"}, "en_GB"}, {{"-InitializeAndExit"}, ""},
        {{"-InitializeAndExit", "-Lang_IT"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ProgramRun program;
        EXPECT_EQ(program.run(c.arguments), 0);
        const QString languageIni = program.userFile("language.ini");
        if (c.locale.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(languageIni));
        else
            EXPECT_EQ(QSettings(languageIni, QSettings::IniFormat).value("locale").toString(), c.locale);
        EXPECT_FALSE(QFileInfo::exists(program.logFile()));
        const QSettings family(program.home() + "/.config/Pellmora Series/Nivorel 3.ini",
                               QSettings::IniFormat);
        EXPECT_EQ(family.value("Version_Build").toInt(), 3498);
        EXPECT_EQ(family.value("Path").toString(), QCoreApplication::applicationDirPath());
        // The program itself, whatever else lies in its folder.
        EXPECT_EQ(family.value("Application").toString(),
                  QCoreApplication::applicationDirPath() + "/nivorel");
        EXPECT_EQ(family.value("Display_Name").toString(), "nivorel");
    }
}

// One first instance through its life: the start-up log, a second start that hands its
// command line over, a crash, and the next start that takes over the crashed one's place.
TEST(StartupInstances, HandOverAndRecoveryAfterCrash)
{
    ProgramRun program;
    ASSERT_TRUE(program.answerFirstQuestion());
    QProcess first;
    program.start(first, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(program.logFile()).contains("Starting..."); }, 60000));

    const QString log = ReadFile(program.logFile());
    const QStringList order = {"Programm-ID: NIVOREL_3_2_FBC348A0",
                               "Programm-Version: 3.32.3498",
                               "Selected Locale: ",
                               "Setting IdealThreadCount: ",
                               "Checking availability of calculation methods",
                               "CPU -> possible maximum picture size: ",
                               "siErrorFlag: ",
                               "OpenCL initialisation finished",
                               "Argc: 1 Argv: ",
                               "ms - Create m_pHDRStatistic",
                               "ms - MainWindow Init",
                               "Starting..."};
    qsizetype at = 0;
    for (const QString& step : order)
    {
        const qsizetype found = log.indexOf(step, at);
        EXPECT_GE(found, 0) << step.toStdString();
        if (found >= 0) at = found;
    }
    EXPECT_FALSE(log.contains("Startup-Time"));
    if (log.contains("siErrorFlag: -1"))
    {
        // Only the processor device (or no OpenCL at all): the program computes on the CPU.
        EXPECT_TRUE(log.contains("OpenCL init failed\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"));
    }

    // The running instance works in another folder: the paths it gets are absolute.
    const QString here = QDir::currentPath() + "/";
    const QString handedOver = here + "a.jpg " + here + "b c.jpg";
    QByteArray secondOutput;
    EXPECT_EQ(program.run({"a.jpg", "b c.jpg"}, 0, &secondOutput), 0);
    const QString secondLog = ReadFile(program.logFile());
    EXPECT_TRUE(secondLog.startsWith("Programm-ID: NIVOREL_3_2_FBC348A0\nProgramm-Version: 3.32.3498\n"));
    EXPECT_TRUE(
        secondLog.contains("Application already running: terminating\nSendMessage: " + handedOver + "\n"));
    EXPECT_TRUE(WaitFor(
        [&]
        {
            first.waitForReadyRead(50);
            return first.peek(1 << 20).contains(
                ("HDRMainWindow::receiveMessage() -> " + handedOver + "\n").toLocal8Bit());
        },
        10000));

    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));

    QByteArray output;
    EXPECT_EQ(program.run({"x.jpg"}, 300, &output), 0);
    const QString thirdLog = ReadFile(program.logFile());
    EXPECT_FALSE(thirdLog.contains("Application already running"));
    EXPECT_TRUE(thirdLog.contains("Argc: 2 Argv: " + here + "x.jpg\n"));
    EXPECT_TRUE(output.contains("Startup-Time: "));
}

// Three, then ten starts of the program, one after another, each with a photo of its own:
// every start ends with 0 once the running program has taken its photo, and the running
// program takes every photo, in the order of the starts, and opens them in that order (one
// after another: opening a photo over the denoised one asks whether to save it, and the
// photos behind wait in the queue while that question is open).
TEST(StartupInstances, EveryStartsPhotoReachesTheRunningProgramInOrder)
{
    ProgramRun program;
    ASSERT_TRUE(program.answerFirstQuestion());
    QTemporaryDir pictures;
    QStringList photos;
    for (int i = 0; i < 13; ++i)
    {
        QImage photo(32, 24, QImage::Format_RGB32);
        photo.fill(qRgb(10 * i, 90, 60));
        photos << pictures.path() + QString("/start %1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(photo.save(photos.last()));
    }
    QProcess first;
    program.start(first, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return ReadFile(program.logFile()).contains("Starting..."); }, 60000));

    QByteArray output;
    auto linesAfter = [&](const QByteArray& label)
    {
        first.waitForReadyRead(50);
        output += first.readAllStandardOutput();
        QStringList paths;
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith(label)) paths << QString::fromLocal8Bit(line.mid(label.size()));
        return paths;
    };
    const QByteArray queued = "Message queued: ";
    const QByteArray opened = "HDRMainWindow::receiveMessage() -> ";
    for (const int count : {3, 13})
    {
        for (int i = count == 3 ? 0 : 3; i < count; ++i)
            EXPECT_EQ(program.run({photos[i]}), 0) << i;
        // Every start ended once its photo was taken; the running program's main thread
        // queues them in the order of the starts, as soon as it is free to.
        EXPECT_TRUE(WaitFor([&] { return linesAfter(queued).size() >= count; }, 30000));
        EXPECT_EQ(linesAfter(queued), photos.mid(0, count));
    }
    EXPECT_TRUE(WaitFor([&] { return linesAfter(opened).size() >= 2; }, 60000));
    const QStringList openedPhotos = linesAfter(opened);
    EXPECT_EQ(openedPhotos, photos.mid(0, openedPhotos.size()));
    EXPECT_TRUE(output.contains(("Load: " + photos.first() + "\n").toLocal8Bit()));
    first.kill();
    first.waitForFinished(10000);
}

// Folders and files of types the program does not open, named on the command line of the
// first start, are named once the window is shown, each with its reason.
TEST(StartupSteps, CommandLineNamesWhatItDoesNotOpen)
{
    ProgramRun program;
    ASSERT_TRUE(program.answerFirstQuestion());
    QTemporaryDir pictures;
    ASSERT_TRUE(AppTest::WriteFile(pictures.path() + "/icon.xpm", "x"));
    QProcess process;
    process.setWorkingDirectory(pictures.path());
    // The refusals are named once the window is shown; the run ends a second after.
    program.start(process, {"icon.xpm", "."}, 0, {{"NIVOREL_TEST_EXIT_WHEN", "shown"}});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString folder = QFileInfo(pictures.path()).canonicalFilePath();
    EXPECT_TRUE(output.contains("Not opened:\n" + folder + "/icon.xpm: ")) << output.toStdString();
    EXPECT_TRUE(output.contains("\n" + folder + ": ")) << output.toStdString();
    EXPECT_FALSE(output.contains("HDRMainWindow::receiveMessage() -> " + folder + "/icon.xpm"));
}

TEST(StartupSteps, CommandLinePathsAreMadeAbsoluteInTheCallersFolder)
{
    struct Case
    {
        QString argument;
        QString expected;
    };
    const Case cases[] = {
        {"photo.jpg", "/home/anna/Bilder/photo.jpg"},
        {"./photo.jpg", "/home/anna/Bilder/photo.jpg"},
        {"../Reise/a b.tif", "/home/anna/Reise/a b.tif"},
        {"Reise/", "/home/anna/Bilder/Reise"},
        {"/srv/fotos/x.png", "/srv/fotos/x.png"},
        {"-rawdevelopment", "-rawdevelopment"},
        {"--help", "--help"},
        {"file:///srv/x.jpg", "file:///srv/x.jpg"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        const QStringList result = Startup::absoluteArguments({"./nivorel", c.argument}, "/home/anna/Bilder");
        EXPECT_EQ(result, QStringList({"./nivorel", c.expected})) << c.argument.toStdString();
    }

    // The program, started in a folder of photographs with a relative name, opens the photo
    // there although it works in its own folder.
    ProgramRun program;
    QTemporaryDir pictures;
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(qRgb(120, 90, 60));
    ASSERT_TRUE(photo.save(pictures.path() + "/photo 1.jpg"));
    QProcess process;
    process.setWorkingDirectory(pictures.path());
    // The run ends once the window shows the photo and has been idle (no first question
    // holds it).
    ASSERT_TRUE(program.answerFirstQuestion());
    program.start(process, {"photo 1.jpg"}, 0, {{"NIVOREL_TEST_EXIT_WHEN", "picture"}});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString absolute = QFileInfo(pictures.path()).canonicalFilePath() + "/photo 1.jpg";
    EXPECT_TRUE(ReadFile(program.logFile()).contains("Argv: " + absolute + "\n"));
    // The loader reads the photo.
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_TRUE(output.contains("Load: " + absolute + "\n")) << output.toStdString();
}

// The layout is kept also when the run ends without the window being closed; a damaged
// layout is reported in the start-up log, the program starts without it and leaves a good
// one behind.
TEST(StartupSteps, WindowLayoutSurvivesDamage)
{
    ProgramRun program;
    const QString windowIni = program.userFile("window.ini");
    // Each run ends a second after its window is up: the layout is written as the run ends.
    const ProgramRun::Switches shown = {{"NIVOREL_TEST_EXIT_WHEN", "shown"}};
    ASSERT_EQ(program.run({}, 0, nullptr, shown), 0);
    QByteArray state;
    {
        const QSettings ini(windowIni, QSettings::IniFormat);
        state = ini.value("window/state").toByteArray();
        EXPECT_EQ(WindowStateFiles::stateProblem(ini.value("window/state"),
                                                 ini.value(WindowStateFiles::STATE_CHECKSUM_KEY), 0),
                  QString());
    }
    ASSERT_GT(state.size(), 20);
    for (int i = 13; i < 17; ++i)
        state[i] = char(0xff);
    {
        QSettings ini(windowIni, QSettings::IniFormat);
        ini.setValue("window/state", state);
        ini.setValue("exifact/checked", "vielleicht");
    }

    ASSERT_EQ(program.run({}, 0, nullptr, shown), 0);
    const QString log = ReadFile(program.logFile());
    EXPECT_TRUE(log.contains("window.ini: \"window/state\" ignored: its checksum does not match"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("window.ini: \"exifact/checked\" ignored: \"vielleicht\" is not a flag"));
    const QSettings ini(windowIni, QSettings::IniFormat);
    EXPECT_EQ(WindowStateFiles::stateProblem(ini.value("window/state"),
                                             ini.value(WindowStateFiles::STATE_CHECKSUM_KEY), 0),
              QString());
    EXPECT_EQ(ini.value("exifact/checked").toString(), "false");
}

TEST(StartupSteps, CommandLineAndLanguageSwitches)
{
    EXPECT_EQ(Startup::commandLineText(QStringList{"nivorel"}), QString());
    EXPECT_EQ(Startup::commandLineText(QStringList{"nivorel", "a.jpg", "b.jpg"}), "a.jpg b.jpg");
    EXPECT_EQ(Startup::commandLineText(QStringList{"nivorel", "", "x"}), " x");
    EXPECT_TRUE(Startup::isMaintenanceCommand({"nivorel", "-InitializeAndExit"}));
    EXPECT_FALSE(Startup::isMaintenanceCommand({"nivorel", "-initializeandexit"}));
    EXPECT_FALSE(Startup::isMaintenanceCommand({"nivorel", "a.jpg", "-InitializeAndExit"}));
    EXPECT_EQ(Startup::maintenanceLocale("-Lang_DE"), "de_DE");
    EXPECT_EQ(Startup::maintenanceLocale("-Lang_EN"), "en_GB");
    EXPECT_EQ(Startup::maintenanceLocale("-Lang_FR"), "fr_FR");
    EXPECT_EQ(Startup::maintenanceLocale("-lang_fr"), QString());
}

namespace
{
class PageCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};
} // namespace

TEST(StartupSteps, StartPageOpensOnTheFirstTwoStarts)
{
    QTemporaryDir programFolder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(programFolder.path());
    QFile::remove(AppPaths::userFolder() + "oem.ini");
    PageCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");

    // Without a link file nothing is counted.
    EXPECT_EQ(Startup::openFirstStartPage(), 0u);
    QDir().mkpath("settings");
    QSettings("settings/link_nivorel.ini", QSettings::IniFormat)
        .setValue("openbrowserpage", "https://example.invalid/start");
    AppPaths::ensureUserFolder();
    EXPECT_EQ(Startup::openFirstStartPage(), 1u);
    EXPECT_EQ(Startup::openFirstStartPage(), 2u);
    EXPECT_EQ(Startup::openFirstStartPage(), 3u);
    EXPECT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(QSettings(AppPaths::userFolder() + "oem.ini", QSettings::IniFormat).value("loaded").toUInt(),
              3u);

    QDesktopServices::unsetUrlHandler("https");
    QDir::setCurrent(previous);
    QFile::remove(AppPaths::userFolder() + "oem.ini");
}

TEST(StartupSteps, MemoryIniLowersThePictureSizeLimit)
{
    AppPaths::ensureUserFolder();
    const QString ini = AppPaths::userFolder() + "memory.ini";
    const struct
    {
        const char* value; // null: no key
        double ceiling;
    } cases[] = {{"30", 30.0}, {"45.5", 45.5}, {"lots", 0.0}, {"-4", 0.0}, {nullptr, 0.0}};
    for (const auto& c : cases)
    {
        QFile::remove(ini);
        if (c.value != nullptr) QSettings(ini, QSettings::IniFormat).setValue("maxMegapixel", c.value);
        Startup::applyMemorySettings();
        EXPECT_EQ(MP_GetImageMegapixelCeiling(), c.ceiling) << (c.value ? c.value : "none");
    }
    QFile::remove(ini);
}

TEST(StartupSteps, CalculationMethodFallsBackToTheCpu)
{
    MP_TestRestore<int> mode(MP_calc_mode);
    MP_TestRestore<int> force(MP_calc_force_mode);
    MP_TestRestore<double> cpu(MP_max_mem_alloc_size[MP_CALCMODE_CPU]);
    MP_TestRestore<double> oclCpu(MP_max_mem_alloc_size[MP_CALCMODE_OPENCL_CPU], 1.0e9);
    MP_TestRestore<double> oclGpu(MP_max_mem_alloc_size[MP_CALCMODE_OPENCL_GPU], 1.0e9);

    // The log is the simplest way to catch what the decision prints.
    Startup::redirectStartupLog();
    const int flag = Startup::decideCalculationMethod(QDir::tempPath() + "/no-such-program/OpenCLCheck");
    Startup::restoreStartupLog();
    OpenCLManager::deleteInstance();

    EXPECT_EQ(flag, -1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
    EXPECT_EQ(ReadFile(AppPaths::stateFolder() + "startup.log"),
              "_____________________________________________________________\n"
              "Checking availability of calculation methods\n"
              "CPU -> possible maximum picture size: 89.478485 Megapixel\n"
              "OpenCLCheck = -1\n"
              "siErrorFlag: -1\n"
              "OpenCL init failed\n"
              "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"
              "_____________________________________________________________\n"
              "OpenCL initialisation finished\n");
}

TEST(StartupSteps, LogPathKeepsCharactersOutsideAscii)
{
    // The user folder's name passes to the file system unchanged.
    QTemporaryDir home(QDir::tempPath() + "/nivorel_äöü_XXXXXX");
    const QByteArray previous = qgetenv("NIVOREL_TEST_HOME");
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    Startup::redirectStartupLog();
    std::printf("Ünïcödé line\n");
    Startup::restoreStartupLog();
    EXPECT_EQ(ReadFile(home.path() + "/.local/state/Nivorel 3/startup.log"), QString("Ünïcödé line\n"));
    qputenv("NIVOREL_TEST_HOME", previous);
}

#include "test_startup.moc"

namespace
{
// The view line a test run ends with ("Test run view: ..."), as numbers by name.
struct SStartupRunView
{
    bool found = false;
    int maximized = -1, zoom = -1, fit = -1, areaWidth = 0, areaHeight = 0, pictureWidth = 0,
        pictureHeight = 0;
    QRect normal;
};

SStartupRunView startupRunView(const QString& output)
{
    static const QRegularExpression pattern(QStringLiteral(
        "Test run view: maximized (\\d) normal (-?\\d+),(-?\\d+) (\\d+)x(\\d+) preview \\d zoom "
        "(\\d+) fit (\\d) area (-?\\d+)x(-?\\d+) picture (\\d+)x(\\d+)"));
    const QRegularExpressionMatch m = pattern.match(output);
    SStartupRunView view;
    if (!m.hasMatch()) return view;
    auto n = [&m](int i) { return m.captured(i).toInt(); };
    view.found = true;
    view.maximized = n(1);
    view.normal = QRect(n(2), n(3), n(4), n(5));
    view.zoom = n(6);
    view.fit = n(7);
    view.areaWidth = n(8);
    view.areaHeight = n(9);
    view.pictureWidth = n(10);
    view.pictureHeight = n(11);
    return view;
}

// Copies a folder with its files (the examples hold no links and no subfolders deeper
// than one).
bool copyStartupFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !copyStartupFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

// A project named on the command line is shown whole, as one opened from the menu: the
// view is fitted once the window has given the preview its place.
TEST(StartupWindow, ProjectOnTheCommandLineOpensFitted)
{
    ProgramRun program;
    ASSERT_TRUE(program.answerFirstQuestion());
    QTemporaryDir projects;
    const QString examples = QCoreApplication::applicationDirPath() + "/examples/nivorel/";
    ASSERT_TRUE(QFile::copy(examples + "1.nivorelProject", projects.filePath("1.nivorelProject")));
    ASSERT_TRUE(copyStartupFolder(examples + "1.nivoreldata", projects.filePath("1.nivoreldata")));

    // The run ends once the picture is shown and the program is idle (or, at the latest,
    // after four minutes).
    QProcess process;
    program.start(process, {projects.filePath("1.nivorelProject")}, 240000,
                  {{"NIVOREL_TEST_EXIT_WHEN", "picture"}});
    ASSERT_TRUE(process.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const SStartupRunView view = startupRunView(output);
    ASSERT_TRUE(view.found) << output.toStdString();
    ASSERT_EQ(view.pictureWidth, 900);
    ASSERT_EQ(view.pictureHeight, 600);
    ASSERT_GT(view.areaWidth, 100);
    ASSERT_GT(view.areaHeight, 100);
    // The zoom of a fit: the tighter side of the view, less a margin.
    const float widthRatio = float(view.areaWidth) / 900.0f;
    const float heightRatio = float(view.areaHeight) / 600.0f;
    const int fitted = std::max(5, int(std::min(widthRatio, heightRatio) * 99.0f));
    EXPECT_NEAR(view.zoom, fitted, 1) << output.toStdString();
    EXPECT_EQ(view.fit, 1);
}

// A window the user maximised comes back maximised at the next start, and the size it had
// before keeps waiting behind it.
TEST(StartupWindow, MaximisedWindowIsRestoredWithItsNormalGeometry)
{
    ProgramRun program;
    ASSERT_TRUE(program.answerFirstQuestion());
    // Each run ends a second after its window is up, however long the start takes.
    QProcess first;
    program.start(first, {}, 0, {{"NIVOREL_TEST_SHOW", "maximized"}, {"NIVOREL_TEST_EXIT_WHEN", "shown"}});
    ASSERT_TRUE(first.waitForFinished(120000));
    const SStartupRunView maximised = startupRunView(QString::fromLocal8Bit(first.readAllStandardOutput()));
    ASSERT_TRUE(maximised.found);
    ASSERT_EQ(maximised.maximized, 1);

    QProcess second;
    program.start(second, {}, 0, {{"NIVOREL_TEST_EXIT_WHEN", "shown"}});
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(second.exitCode(), 0);
    const QByteArray output = second.readAllStandardOutput();
    const SStartupRunView again = startupRunView(QString::fromLocal8Bit(output));
    ASSERT_TRUE(again.found) << output.toStdString();
    EXPECT_EQ(again.maximized, 1);
    EXPECT_EQ(again.normal, maximised.normal);
    EXPECT_FALSE(ReadFile(program.logFile()).contains("\"window/geometry\" ignored"));
}

// A path on the command line that names no picture gets the message a chosen file gets,
// and the end of a test run ends it although the progress window waits for "continue" (the
// run ends as soon as the window waits: a run that is not released fails by its time limit).
TEST(StartupSteps, MissingCommandLinePathIsReportedAndTheExitTimerStillEnds)
{
    ProgramRun program;
    const QString missing = program.home() + "/no such photo.jpg";
    QByteArray output;
    ASSERT_EQ(program.run({missing}, 0, &output, {{"NIVOREL_TEST_EXIT_WHEN", "waiting"}}), 0);
    // The message is in the language of the run's locale; file name and reason stand in every one.
    static const QRegularExpression line(QStringLiteral("Error: no such photo\\.jpg: [^\n]+\\(") +
                                         QRegularExpression::escape(qt_error_string(ENOENT)) + "\\)");
    EXPECT_TRUE(QString::fromLocal8Bit(output).contains(line)) << output.toStdString();
}

TEST(StartupSteps, LargeBlocksAskForHugePagesOnlyWhereTheSystemWaitsToBeAsked)
{
    struct Case
    {
        const char* current;
        const char* system;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"", "always [madvise] never\n", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=4", "always [madvise] never\n",
         "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1"},
        // The user's own choice stays, whichever it is.
        {"glibc.malloc.hugetlb=0", "always [madvise] never\n", ""},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", "always [madvise] never\n", ""},
        // Huge pages for every block already, or for none: nothing to ask for.
        {nullptr, "[always] madvise never\n", ""},
        {nullptr, "always madvise [never]\n", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Startup::tunablesForLargePages(c.current, c.system), c.expected)
            << (c.current ? c.current : "(none)") << " / " << c.system;
}

namespace
{
// The environment a process started with, one "NAME=value" an entry.
QStringList startEnvironmentOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList entries;
    for (const QByteArray& entry : file.readAll().split('\0'))
        if (!entry.isEmpty()) entries << QString::fromLocal8Bit(entry);
    return entries;
}

// The processes started by any thread of process pid.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile file(tasks.filePath(task) + "/children");
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& child : file.readAll().simplified().split(' '))
            if (!child.isEmpty()) children << child.toLongLong();
    }
    return children;
}

// The program file a process runs; empty once the process is gone.
QString programOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}
} // namespace

// Where the system gives huge pages on request, the program starts itself once more with
// the C library asking for them; the decoding helper it starts gets the user's own setting
// and no note of the second start.
TEST(StartupSteps, SecondStartWithHugePagesHandsTheUsersSettingOn)
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    const bool onRequest = setting.open(QIODevice::ReadOnly) && setting.readAll().contains("[madvise]");

    ProgramRun program;
    QProcess process;
    // The run lasts until a second after the window is up: the decoding helper, started
    // before the window is made, runs at least the splash screen's 2.5 s.
    QProcessEnvironment env = program.environment(0, {{"NIVOREL_TEST_EXIT_WHEN", "shown"}});
    env.insert("GLIBC_TUNABLES", "glibc.malloc.arena_max=4");
    process.setProgram(QCoreApplication::applicationDirPath() + "/nivorel");
    process.setProcessEnvironment(env);
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));

    // The second start runs in the same process, started with the user's setting noted (the
    // C library itself rewrites its tunables in the start environment, so the note is what
    // shows there).
    const QString note = QStringLiteral("NIVOREL_TUNABLES_BEFORE==glibc.malloc.arena_max=4");
    if (onRequest)
    {
        EXPECT_TRUE(WaitFor([&] { return startEnvironmentOf(process.processId()).contains(note); }))
            << startEnvironmentOf(process.processId()).join('\n').toStdString();
    }
    // It keeps the program's name (what process lists and "pkill nivorel" go by).
    QFile name(QStringLiteral("/proc/%1/comm").arg(process.processId()));
    ASSERT_TRUE(name.open(QIODevice::ReadOnly));
    EXPECT_EQ(name.readAll().trimmed(), QByteArray("nivorel"));

    // The decoding helper, started ahead, starts with what the user had.
    // A child between its fork and its start of the helper still shows the start environment
    // of the program (a copy of its memory), so each child is read once it runs a program
    // of its own. Children are looked for again and again until one has been read: on a
    // loaded machine the first child seen may be one that ends before it can be read, and
    // the helper comes later.
    const QString programFile = programOf(process.processId());
    ASSERT_FALSE(programFile.isEmpty());
    QSet<qint64> done;
    int read = 0;
    WaitFor(
        [&]
        {
            for (const qint64 child : childrenOf(process.processId()))
            {
                if (done.contains(child)) continue;
                const QString running = programOf(child);
                if (running == programFile) continue; // not started its own program yet
                done.insert(child);
                if (running.isEmpty()) continue; // already gone
                const QStringList environment = startEnvironmentOf(child);
                if (environment.isEmpty()) continue; // gone while read
                ++read;
                EXPECT_TRUE(environment.contains("GLIBC_TUNABLES=glibc.malloc.arena_max=4"))
                    << environment.join('\n').toStdString();
                for (const QString& entry : environment)
                    EXPECT_FALSE(entry.startsWith("NIVOREL_TUNABLES_BEFORE=")) << entry.toStdString();
            }
            return read > 0 || process.state() == QProcess::NotRunning;
        },
        30000);
    EXPECT_GT(read, 0) << "no child read while it ran";

    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(ReadFile(program.logFile()).contains("Large blocks: huge pages requested"), onRequest);
}
