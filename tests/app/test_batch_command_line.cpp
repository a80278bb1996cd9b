// The batch as a script uses it: its arguments, one line per picture and a summary in the
// user's language, results named after their sources, and a folder split over two runs
// giving the same files as one run over the whole.
#include "PictureTestSupport.h"

#include "app/BatchCommandLine.h"
#include "batch/BatchFiles.h"
#include "model/OperatorRecords.h"
#include "postprocessing/PostProcessing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace
{
struct SCliBatchRun
{
    int exitCode = -1;
    QByteArray out, err;
};

// "nivorel -Batch ..." of this build with a home folder of its own, no display and the
// given language.
SCliBatchRun runCliBatch(const QStringList& arguments, const QString& home, const QString& language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(name);
    env.insert("HOME", home);
    env.insert("NIVOREL_TEST_HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_STATE_HOME", home + "/state");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("LANG", language);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/nivorel", QStringList{"-Batch"} + arguments);
    SCliBatchRun run;
    if (!process.waitForFinished(1800000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray cliBatchBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder with their contents.
std::map<QString, QByteArray> cliBatchResults(const QString& folder)
{
    std::map<QString, QByteArray> results;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        results[name] = cliBatchBytes(QDir(folder).filePath(name));
    return results;
}
} // namespace

TEST(BatchCommandLine, ArgumentsAndOutputNames)
{
    QTemporaryDir folder;
    const QString source = folder.path();
    const struct
    {
        QStringList arguments;
        const char* format;
        bool verbose, help, accepted;
    } cases[] = {
        {{source, source, "-Format", "tif"}, ".tif", false, false, true},
        {{source, source, "-Format", ".TIF"}, ".tif", false, false, true},
        {{source, source, "-Format", "jpg", "--verbose"}, ".jpg", true, false, true},
        {{source, source, "-Format", "gif"}, ".gif", false, false, false},
        {{source, source, "-Fusion", "-Format", "exr"}, ".exr", false, false, true},
        {{"--help"}, "", false, true, true},
        {{source, source, "-h"}, "", false, true, true},
        {{source, source, "--quiet"}, "", false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const SBatchCommand command = BatchCommandLine::parse(c.arguments, QDir::currentPath());
        EXPECT_EQ(command.format, QLatin1String(c.format));
        EXPECT_EQ(command.verbose, c.verbose);
        EXPECT_EQ(command.help, c.help);
        EXPECT_EQ(command.error.isEmpty(), c.accepted) << command.error.toStdString();
    }

    // The base name and the chosen extension; a base name two sources share keeps the
    // source's extension too, so that neither result replaces the other.
    EXPECT_EQ(BatchOutputTitles({"/p/b1_coffee.jpg", "/p/IMG_0001.CR2", "/p/x/c.tif", "/p/y/C.png",
                                 "/p/d.e.jpg", "/p/plain"}),
              QStringList({"b1_coffee", "IMG_0001", "c_tif", "C_png", "d.e", "plain"}));
}

TEST(BatchCommandLine, TwentyPicturesGiveALineEachAndASummaryInTheUsersLanguage)
{
    QTemporaryDir home, source, target;
    ASSERT_TRUE(home.isValid() && source.isValid() && target.isValid());
    QStringList names;
    for (int i = 1; i <= 20; ++i)
    {
        names << QStringLiteral("photo_%1").arg(i, 2, 10, QLatin1Char('0'));
        PictureTest::WriteNoisyPicture(source.filePath(names.last() + ".tif"), 80, 60, unsigned(i));
    }
    const SCliBatchRun run = runCliBatch({source.path(), target.path(), "-Auto", "1", "-Format", "jpg"},
                                         home.path(), "en_US.UTF-8");
    ASSERT_EQ(run.exitCode, 0) << run.out.constData() << run.err.constData();
    EXPECT_LE(run.out.count('\n'), 25) << run.out.constData();
    for (const QString& name : std::as_const(names))
    {
        EXPECT_TRUE(QFileInfo(target.filePath(name + ".jpg")).size() > 0) << name.toStdString();
        EXPECT_TRUE(run.out.contains(QFile::encodeName(name + ".tif -> " + target.filePath(name + ".jpg"))))
            << name.toStdString();
    }
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 20);
    EXPECT_TRUE(run.out.contains("[20/20] ")) << run.out.constData();
    // No German in an English locale, neither in the lines nor in what goes to standard error.
    for (const char* german :
         {"geschrieben", "fehlgeschlagen", "Speichere", "Entrauschen", "Bildvorbereitung",
          "Nicht verarbeitet", "\xc3\xa4", "\xc3\xb6", "\xc3\xbc", "\xc3\x9f"})
        EXPECT_FALSE(run.out.contains(german) || run.err.contains(german)) << german;

    // With --verbose the calculation's own diagnostics come too.
    QTemporaryDir verboseTarget;
    const SCliBatchRun verbose = runCliBatch({source.path(), verboseTarget.path(), "-Auto", "1", "-Format",
                                              ".jpg", "-Filter", "photo_01", "--verbose"},
                                             home.path(), "en_US.UTF-8");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.out.constData();
    EXPECT_TRUE(verbose.out.contains("Final Value")) << verbose.out.constData();
    EXPECT_EQ(cliBatchBytes(verboseTarget.filePath("photo_01.jpg")),
              cliBatchBytes(target.filePath("photo_01.jpg")));

    // A failed picture is named, and the exit code says so.
    QTemporaryDir broken;
    ASSERT_TRUE(QFile::copy(source.filePath("photo_01.tif"), broken.filePath("good.tif")));
    QFile bad(broken.filePath("bad.tif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture at all");
    bad.close();
    const SCliBatchRun failed = runCliBatch({broken.path(), broken.path(), "-Auto", "1", "-Format", "png"},
                                            home.path(), "en_US.UTF-8");
    EXPECT_EQ(failed.exitCode, 1) << failed.out.constData();
    EXPECT_EQ(failed.out.count('\n'), 3) << failed.out.constData();
    EXPECT_TRUE(failed.out.contains("bad.tif: ")) << failed.out.constData();
    EXPECT_TRUE(QFileInfo(broken.filePath("good.png")).size() > 0);
}

// A folder spread over two runs (as over two machines) gives the bytes of one run, with
// the automatic denoise and with a preset whose added grain draws from the engine's random
// numbers (a result must not depend on the file's place in the run).
TEST(BatchCommandLine, TwoHalvesOfAFolderGiveTheBytesOfTheWhole)
{
    QTemporaryDir home, whole, first, second, presets;
    const char* const names[] = {"a.tif", "b.tif", "c.tif", "d.tif"};
    for (int i = 0; i < 4; ++i)
    {
        PictureTest::WriteNoisyPicture(whole.filePath(names[i]), 200, 150, unsigned(11 + i));
        ASSERT_TRUE(QFile::copy(whole.filePath(names[i]), (i < 2 ? first : second).filePath(names[i])));
    }
    // Added grain: strength 0.5, no smoothing, a flat mask curve, normal layer at 100 %.
    const QString grainPreset = presets.filePath("Korn.ini");
    {
        CPostProcessing preset;
        preset.m_strDisplayName = "Korn";
        SOperator grain;
        grain.setKernel("MP_calcPixelAddGrain");
        const std::pair<int, std::vector<float>> rows[] = {
            {eSLIDER, {0.5f}},
            {eSLIDER, {0.0f}},
            {eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
            {eCOMBO, {0, 100}},
            {eGEO, {}}};
        for (const auto& [kind, values] : rows)
        {
            SParameter row;
            row.eType = kind;
            std::copy(values.begin(), values.end(), row.pfValues);
            grain.parameters.append(row);
        }
        preset.m_vecOperators = {grain};
        ASSERT_TRUE(preset.savePresetTo(grainPreset, true));
    }
    // The automatic denoise's results of the first round: the preset's must differ.
    std::map<QString, QByteArray> automatic;
    for (const QStringList& options :
         {QStringList{"-Format", "tif"}, QStringList{"-Preset", grainPreset, "-Format", "tif"}})
    {
        SCOPED_TRACE(options.join(' ').toStdString());
        QTemporaryDir together, apart;
        for (const QStringList& arguments :
             {QStringList{whole.path(), together.path()}, QStringList{first.path(), apart.path()},
              QStringList{second.path(), apart.path()}})
        {
            const SCliBatchRun run = runCliBatch(arguments + options, home.path(), "C.UTF-8");
            ASSERT_EQ(run.exitCode, 0) << run.out.constData() << run.err.constData();
        }
        const std::map<QString, QByteArray> one = cliBatchResults(together.path());
        ASSERT_EQ(one.size(), 4u);
        for (const auto& [name, bytes] : one)
            EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(one == cliBatchResults(apart.path()));
        if (!options.contains("-Preset"))
        {
            automatic = one;
            continue;
        }
        // The preset ran: no result of it is the automatic denoise's.
        ASSERT_EQ(automatic.size(), one.size());
        for (const auto& [name, bytes] : one)
            EXPECT_FALSE(bytes == automatic.at(name)) << name.toStdString();
    }
}
