// The program as a command-line citizen: help and version without a display, the
// maintenance command without a window, a clear refusal where a window cannot open, and
// a first start that keeps the home folder clean and moves the folder of earlier starts.
#include "AppTestSupport.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using AppTest::ReadFile;
using AppTest::WriteFile;

namespace
{
struct SRun
{
    int exitCode = -1;
    QByteArray out, err;
};

// The program of this build with HOME and NIVOREL_TEST_HOME at `home`, the XDG folders in
// `xdg` (none when empty) and, unless `display`, no display at all. The run ends after
// `exitAfterMs`, or on the event `exitWhen` names (NIVOREL_TEST_EXIT_WHEN).
SRun runProgram(const QStringList& arguments, const QString& home, const QString& xdg, bool display,
                int exitAfterMs = 0, const QString& exitWhen = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "XDG_CACHE_HOME", "LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(name);
    env.insert("HOME", home);
    env.insert("NIVOREL_TEST_HOME", home);
    env.insert("LANG", "C.UTF-8");
    if (!xdg.isEmpty())
    {
        env.insert("XDG_CONFIG_HOME", xdg + "/config");
        env.insert("XDG_DATA_HOME", xdg + "/data");
        env.insert("XDG_STATE_HOME", xdg + "/state");
        env.insert("XDG_CACHE_HOME", xdg + "/cache");
    }
    if (display) env.insert("QT_QPA_PLATFORM", "offscreen");
    if (exitAfterMs > 0) env.insert("NIVOREL_TEST_EXIT_AFTER_MS", QString::number(exitAfterMs));
    if (!exitWhen.isEmpty()) env.insert("NIVOREL_TEST_EXIT_WHEN", exitWhen);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/nivorel", arguments);
    SRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

TEST(CommandLine, RequestsAndDisplay)
{
    using CommandLine::ERequest;
    const struct
    {
        QStringList arguments;
        ERequest request;
    } cases[] = {
        {{"nivorel"}, ERequest::Run},
        {{"nivorel", "a.jpg", "b c.jpg"}, ERequest::Run},
        {{"nivorel", "--help"}, ERequest::Help},
        {{"nivorel", "a.jpg", "-h"}, ERequest::Help},
        {{"nivorel", "--version"}, ERequest::Version},
        {{"nivorel", "-InitializeAndExit", "-Lang_FR"}, ERequest::Maintenance},
        {{"nivorel", "-InitializeAndExit", "--help"}, ERequest::Maintenance},
        {{"nivorel", "-initializeandexit"}, ERequest::Run},
        {{"nivorel", "-rawdevelopment", "a.cr2"}, ERequest::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine::request(c.arguments), c.request) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, AnswersWithoutADisplay)
{
    QTemporaryDir home;
    const SRun help = runProgram({"--help"}, home.path(), QString(), false);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* form :
         {"-InitializeAndExit", "-Lang_FR", "-rawdevelopment", ".nivorelProject", "--version", "-Batch",
          "-Preset", "-Auto", "-Fusion", "-Format", "-Recursive", "-Type", "-Filter", "--verbose"})
        EXPECT_TRUE(help.out.contains(form)) << form;
    // The batch's own help is the same text.
    EXPECT_EQ(runProgram({"-Batch", "--help"}, home.path(), QString(), false).out, help.out);
    EXPECT_EQ(runProgram({"-h"}, home.path(), QString(), false).out, help.out);

    const SRun version = runProgram({"--version"}, home.path(), QString(), false);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Nivorel 3.32.3498\n");
    // Neither answer writes anything.
    EXPECT_TRUE(entriesOf(home.path()).isEmpty());

    // A window without a display: one line on standard error, and a failure.
    const SRun window = runProgram({"photo.jpg"}, home.path(), QString(), false);
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_TRUE(window.out.isEmpty());
    EXPECT_EQ(window.err.count('\n'), 1) << window.err.toStdString();
    EXPECT_TRUE(window.err.contains("DISPLAY"));
    EXPECT_TRUE(entriesOf(home.path()).isEmpty());

    // The maintenance command opens no window, so it needs no display.
    const SRun maintenance = runProgram({"-InitializeAndExit", "-Lang_FR"}, home.path(), QString(), false);
    EXPECT_EQ(maintenance.exitCode, 0) << maintenance.err.toStdString();
    EXPECT_EQ(QSettings(home.path() + "/.config/Nivorel 3/language.ini", QSettings::IniFormat).value("locale"),
              "fr_FR");
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/.local/state/Nivorel 3/startup.log"));
    // Help now speaks the stored language.
    EXPECT_TRUE(runProgram({"--help"}, home.path(), QString(), false).out.startsWith("Utilisation :"));
}

TEST(CommandLine, FirstStartKeepsTheHomeFolderCleanAndMovesTheOldFolder)
{
    // A first start: the home folder stays empty, everything lands in the XDG folders.
    {
        QTemporaryDir home;
        QTemporaryDir xdg;
        const SRun run = runProgram({}, home.path(), xdg.path(), true, 1500);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(entriesOf(home.path()), QStringList());
        // The base folders the program made are private to the user.
        for (const char* base : {"/config", "/state", "/data"})
            EXPECT_EQ(QFileInfo(xdg.path() + base).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << base;
        EXPECT_TRUE(ReadFile(xdg.path() + "/state/Nivorel 3/startup.log").contains("Starting..."));
        // The C locale gets a stand-in language, which is not stored; the program's own
        // configuration folder is where the stored choices will land.
        EXPECT_TRUE(QFileInfo(xdg.path() + "/config/Nivorel 3").isDir());
        EXPECT_FALSE(QFileInfo::exists(xdg.path() + "/config/Nivorel 3/language.ini"));
        const QSettings family(xdg.path() + "/config/Pellmora Series/Nivorel 3.ini", QSettings::IniFormat);
        EXPECT_EQ(family.value("Application").toString(), QCoreApplication::applicationDirPath() + "/nivorel");
        // Uninstalled: the program's desktop entry for this user names this executable.
        const QString entry = xdg.path() + "/data/applications/org.pellmora.Nivorel3.desktop";
        EXPECT_TRUE(ReadFile(entry).contains("\nExec=\"" + QCoreApplication::applicationDirPath() +
                                             "/nivorel\" %F\n"));
        // It names the camera RAW types the program opens, and stays a valid entry.
        for (const char* type :
             {"image/x-adobe-dng;", "image/x-canon-cr2;", "image/x-nikon-nef;", "image/x-sony-arw;",
              "image/x-fuji-raf;", "image/x-olympus-orf;", "image/x-panasonic-rw2;", "image/x-pentax-pef;",
              "image/jpeg;", "application/x-nivorel-project;"})
            EXPECT_TRUE(ReadFile(entry).contains(QLatin1String(type))) << type;
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (!validator.isEmpty())
        {
            QProcess check;
            check.start(validator, {entry});
            ASSERT_TRUE(check.waitForFinished(30000));
            EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
        }
        // Which program opens a type is left to the desktop: no mimeapps.list is written.
        EXPECT_FALSE(QFileInfo::exists(xdg.path() + "/config/mimeapps.list"));
    }
    // A home folder from earlier starts: its folder moves over and the options survive.
    {
        QTemporaryDir home;
        QTemporaryDir xdg;
        ASSERT_TRUE(QDir().mkpath(home.path() + "/Nivorel 3/Addons"));
        ASSERT_TRUE(WriteFile(home.path() + "/Nivorel 3/options.ini",
                              "[external]\nsaveformat=2\nexportprefix=Entrauscht_\n"));
        ASSERT_TRUE(WriteFile(home.path() + "/Nivorel 3/Addons/mine.txt", "kept"));
        ASSERT_TRUE(QDir().mkpath(home.path() + "/Pellmora Series"));
        ASSERT_TRUE(WriteFile(home.path() + "/Pellmora Series/Nivorel 3.ini", "[General]\nPath=/old\n"));
        // The user's own choices of programs stay exactly as they are.
        const QByteArray choices = "[Default Applications]\nimage/png=viewer.desktop;\n";
        ASSERT_TRUE(QDir().mkpath(xdg.path() + "/config"));
        ASSERT_TRUE(WriteFile(xdg.path() + "/config/mimeapps.list", choices));
        const SRun run = runProgram({}, home.path(), xdg.path(), true, 1500);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(entriesOf(home.path()), QStringList());
        const QString now = xdg.path() + "/config/Nivorel 3/";
        const QSettings options(now + "options.ini", QSettings::IniFormat);
        EXPECT_EQ(options.value("external/exportprefix").toString(), "Entrauscht_");
        EXPECT_EQ(options.value("external/saveformat").toInt(), 2);
        EXPECT_EQ(ReadFile(now + "Addons/mine.txt"), "kept");
        EXPECT_TRUE(ReadFile(xdg.path() + "/state/Nivorel 3/startup.log").contains("User folder: moved "));
        EXPECT_EQ(ReadFile(xdg.path() + "/config/mimeapps.list"), QString::fromLatin1(choices));
    }
}

// A file named on the command line that cannot be opened is reported with its reason,
// and the report also lands in startup.log, although it comes after the start.
TEST(CommandLine, FilesThatCannotBeOpenedAreNamedInTheLog)
{
    QTemporaryDir home;
    QTemporaryDir xdg;
    ASSERT_TRUE(WriteFile(xdg.path() + "/text.jpg", "no picture at all"));
    // The run ends once the error holds the program, waiting for "continue".
    const SRun run = runProgram({xdg.path() + "/missing.jpg", xdg.path() + "/text.jpg"}, home.path(), xdg.path(),
                                true, 0, QStringLiteral("waiting"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString log = ReadFile(xdg.path() + "/state/Nivorel 3/startup.log");
    EXPECT_TRUE(log.contains("Starting..."));
    const qsizetype start = log.indexOf("Starting...");
    EXPECT_GT(log.indexOf("Error: missing.jpg: ", start), start) << log.toStdString();
    EXPECT_GT(log.indexOf("Error: text.jpg: ", start), start) << log.toStdString();
}
