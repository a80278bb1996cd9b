/*
 * Runs a whole batch from the command line: the arguments become an SBatchCommand, which is
 * checked, turned into run settings and jobs, and carried out by RunBatch. parse() touches neither
 * engine nor window, so bad arguments are answered before anything is built. During the run two
 * helpers share the work: the progress sink collects what each series reported, and the output
 * object keeps the batch's own lines apart from the engine's text. The set-up order in run()
 * matters, because the language, the engine and the window each rely on folders or settings
 * prepared before them. Later failures pass through the exit code, so that the teardown still
 * happens.
 */
#include "app/BatchCommandLine.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/CommandLine.h"
#include "app/HDRApplication.h"
#include "app/HDRMainWindow.h"
#include "app/Startup.h"

#include "batch/BatchFiles.h"
#include "batch/BatchRun.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "gui/CGlobalState.h"
#include "model/LoadFailure.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetTile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// The file types of the window's list, by index.
constexpr int kTypeBits[] = {eBatchAllImages, eBatchRaw, eBatchJpeg, eBatchTif, eBatchPng, eBatchHdr};

// An absolute path ignores the working folder; a relative one is joined to it and then tidied.
// From "/home/u/in", "../out/" becomes "/home/u/in/../out/" and then "/home/u/out", without a
// trailing slash.
QString absolute(const QString& path, const QString& workingFolder)
{
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
}

// The run's progress messages: printed as they come with --verbose; otherwise only the
// name each series is saved under and its errors are kept for the series' own line.
class CPrintingProgress : public IProgressSink
{
public:
    explicit CPrintingProgress(bool verbose) : m_bVerbose(verbose) {}
    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float) override
    {
        // A message without text leaves the saved name and the errors as they are.
        if (message.text.isEmpty()) return;
        if (m_bVerbose)
        {
            std::printf("%s%s\n", message.type == 2 ? "Error: " : "", message.text.toLocal8Bit().constData());
            std::fflush(stdout);
        }
        // This runs with --verbose too, since the line of each series is built from these two
        // members either way. Type 2 marks an error. Any other message counts only when it starts
        // with the saving prefix: "Speichere a.tif" leaves "a.tif", and a later one replaces it.
        if (message.type == 2)
            m_strErrors << message.text;
        else if (message.text.startsWith(m_strSaving))
            m_strSaved = message.text.mid(m_strSaving.size());
    }
    void progressTitle(const QString&) override {}
    void progressFinish(bool) override {}
    void progressEnd() override {}

    // What the series just finished left: the name it was saved under and its errors.
    QString takeSaved() { return std::exchange(m_strSaved, QString()); }
    // Taking empties the member, so an error of one series cannot show up in the line of the next.
    // Both take methods are therefore called once per finished series, even when it went well.
    QStringList takeErrors() { return std::exchange(m_strErrors, QStringList()); }

private:
    bool m_bVerbose;
    // Translated once, when the object is built. The translators must be installed by then, or the
    // prefix would be the German one while the messages come in another language, and no saved
    // name would be recognised.
    const QString m_strSaving =
        QCoreApplication::translate("HDRBatchProcessThread", "Speichere") + QLatin1Char(' ');
    QString m_strSaved;
    QStringList m_strErrors;
};

// Without --verbose the engine's diagnostics, which go to standard output, are sent to
// /dev/null for the run; the batch's own lines go to the standard output it was given.
class CBatchOutput
{
public:
    // Leaves standard output alone when verbose is set or a step fails; m_iSaved then stays -1 and
    // line() writes to stdout.
    explicit CBatchOutput(bool verbose)
    {
        // Text still in the buffer belongs to the real output; without the flush it would follow
        // the redirection.
        std::fflush(stdout);
        if (verbose) return;
        const int saved = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // dup2 is tested last, so standard output is redirected only when both the saved copy and
        // /dev/null are open.
        if (saved < 0 || null < 0 || ::dup2(null, STDOUT_FILENO) < 0)
        {
            if (saved >= 0) ::close(saved);
            if (null >= 0) ::close(null);
            return;
        }
        ::close(null);
        m_iSaved = saved;
        // The stream takes over the saved descriptor, so from here on fclose closes both.
        m_pStream = ::fdopen(saved, "w");
    }
    ~CBatchOutput()
    {
        // Must come before the dup2 below: diagnostics still buffered go to /dev/null here and
        // would otherwise appear on the restored output.
        std::fflush(stdout);
        if (m_pStream != nullptr) std::fflush(m_pStream);
        if (m_iSaved >= 0) ::dup2(m_iSaved, STDOUT_FILENO);
        // fclose also closes m_iSaved; closing it directly is left for the case where fdopen gave
        // no stream.
        if (m_pStream != nullptr)
            std::fclose(m_pStream);
        else if (m_iSaved >= 0)
            ::close(m_iSaved);
    }
    // A copy would restore and close the same descriptor a second time.
    CBatchOutput(const CBatchOutput&) = delete;
    CBatchOutput& operator=(const CBatchOutput&) = delete;

    // Flushes after each line, so a reader at the other end of a pipe sees each image as it is
    // finished.
    void line(const QString& text)
    {
        FILE* stream = m_pStream != nullptr ? m_pStream : stdout;
        std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stream);
    }

private:
    int m_iSaved = -1;
    FILE* m_pStream = nullptr;
};

// The presets of the dock, with the setting of a preset file in place of the chosen tile.
class CFilePresets : public IBatchPresets
{
public:
    // Takes ownership of the dock's presets, because every call except presetAt() is still passed
    // on to them.
    CFilePresets(std::unique_ptr<IBatchPresets> dock, const QString& file) : m_pDock(std::move(dock))
    {
        m_Setting.loadPresetFrom(file);
    }
    // The index is ignored: with a preset file, run() sets no presetIndex. The pointer stays owned
    // by this object, so it is valid only as long as the object lives.
    CPostProcessing* presetAt(int) override { return &m_Setting; }
    CPostProcessing* presetByTitle(const QString& title) override { return m_pDock->presetByTitle(title); }
    QString isoPresetTitle(int iso) override { return m_pDock->isoPresetTitle(iso); }
    float measureSource(CExposureSeries& series) override { return m_pDock->measureSource(series); }
    float resultNoise() override { return m_pDock->resultNoise(); }
    void resetGrainDefaults() override { m_pDock->resetGrainDefaults(); }

private:
    std::unique_ptr<IBatchPresets> m_pDock;
    CPostProcessing m_Setting;
};
} // namespace

namespace BatchCommandLine
{
// The comparison is exact, so "-batch" is not taken for a batch. The count is tested first,
// because argv[1] is no argument when the program is started with its name alone.
bool isBatchCommand(int argc, char** argv)
{
    return argc > 1 && QByteArray(argv[1]) == "-Batch";
}

QString optionsText()
{
    // The whole block is a single translation key: after a change of even one character, existing
    // translations no longer match and the German text is shown. The ranges and exit codes named
    // here must agree with parse() and run().
    return QCoreApplication::translate(
        "BatchCommandLine",
        "Verarbeitet jedes Bild des Quellordners ohne Fenster und schreibt das Ergebnis unter\n"
        "dem Namen der Quelldatei mit der gewählten Endung in den Zielordner.\n"
        "  -Preset <Titel|Datei>  entrauscht mit einer Voreinstellung (Titel einer Kachel oder\n"
        "                         eine Voreinstellungsdatei)\n"
        "  -Auto <0..4>           automatisches Entrauschen mit dieser Stufe (Vorgabe 2)\n"
        "  -Fusion                32-Bit-Fusion statt Entrauschen\n"
        "  -Format <Endung>       Ausgabeformat, z. B. tif, .jpg, png (mit -Fusion: hdr, exr,\n"
        "                         pfm); ohne die zuletzt gewählte Endung\n"
        "  -Recursive             auch die Unterordner\n"
        "  -Type <0..5>           nur: 0 alle Bilder, 1 RAW, 2 JPEG, 3 TIFF, 4 PNG, 5 HDR\n"
        "  -Filter <Text>         nur Dateien, deren Name den Text enthält\n"
        "  --verbose              auch die Meldungen der Berechnung\n"
        "Ausgabe: eine Zeile je Bild und eine Zusammenfassung. Rückgabewert: 0 alles\n"
        "geschrieben, 1 ein Bild fehlgeschlagen oder keines gefunden, 2 falsche Argumente.\n");
}

QString usage()
{
    return QStringLiteral("usage: nivorel -Batch <source folder> <target folder> [options]\n") +
           optionsText();
}

// The loop does not stop at an error, and a later error replaces an earlier one. On an error or a
// help request the other fields may be half filled, so the caller has to look at help and error
// before using them.
SBatchCommand parse(const QStringList& arguments, const QString& workingFolder)
{
    SBatchCommand command;
    QStringList positional;
    bool presetGiven = false, autoGiven = false;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QString& a = arguments[i];
        // An option that needs a value but stands last fails its own test and reaches the check
        // for a leading dash, which is why that message says "unknown or incomplete".
        const bool hasValue = i + 1 < arguments.size();
        // Moves i on to the value, so it may be called only once per option and only when hasValue
        // is true. With "-Auto 3 in out", i goes from 0 to 1 for the "3", and the loop carries on
        // at "in".
        auto value = [&]() { return arguments[++i]; };
        if (a == QLatin1String("-Preset") && hasValue)
        {
            command.preset = value();
            presetGiven = true;
        }
        else if (a == QLatin1String("-Auto") && hasValue)
        {
            bool ok = false;
            command.autoLevel = value().toInt(&ok);
            // toInt gives 0 for text that is no number, and 0 is a valid level; only ok tells
            // "-Auto fast" from "-Auto 0".
            if (!ok || command.autoLevel < 0 || command.autoLevel > 4)
                command.error = QStringLiteral("-Auto needs a level from 0 to 4");
            autoGiven = true;
        }
        else if (a == QLatin1String("-Format") && hasValue)
        {
            // "tif" and ".tif" name the same format.
            command.format = value().toLower();
            // "TIF" arrives here as "tif" and becomes ".tif". An empty value stays empty and so
            // counts as no format given.
            if (!command.format.isEmpty() && !command.format.startsWith(QLatin1Char('.')))
                command.format.prepend(QLatin1Char('.'));
        }
        else if (a == QLatin1String("-Type") && hasValue)
        {
            bool ok = false;
            command.typeIndex = value().toInt(&ok);
            // The limit follows the table, which has six entries, so 5 is the highest index; the
            // message names that number itself. run() indexes the table without a further check.
            if (!ok || command.typeIndex < 0 || command.typeIndex >= int(std::size(kTypeBits)))
                command.error = QStringLiteral("-Type needs an index from 0 to 5");
        }
        else if (a == QLatin1String("-Filter") && hasValue)
            command.filter = value();
        else if (a == QLatin1String("-Fusion"))
            command.fusion = true;
        else if (a == QLatin1String("-Recursive"))
            command.recursive = true;
        else if (a == QLatin1String("--verbose"))
            command.verbose = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            command.help = true;
        else if (a.startsWith(QLatin1Char('-')))
            command.error = QStringLiteral("unknown or incomplete option ") + a;
        else
            positional.append(a);
    }
    // Help returns before the folders are checked, so it needs no source or target.
    if (!command.error.isEmpty() || command.help) return command;
    if (positional.size() != 2)
    {
        command.error = QStringLiteral("a source and a target folder are needed");
        return command;
    }
    if (presetGiven && autoGiven)
    {
        command.error = QStringLiteral("-Preset and -Auto exclude each other");
        return command;
    }
    // Automatic denoising is the default: with neither -Preset nor -Auto it runs at level 2.
    command.autoDenoise = !presetGiven;
    command.source = absolute(positional[0], workingFolder);
    command.target = absolute(positional[1], workingFolder);
    // Only the first problem found is reported, and a missing target folder is refused, not
    // created. The format is checked here and not in the loop because it depends on the mode:
    // "-Format hdr -Fusion" must work in either order.
    if (!QFileInfo(command.source).isDir())
        command.error = QStringLiteral("the source folder does not exist: ") + command.source;
    else if (!QFileInfo(command.target).isDir())
        command.error = QStringLiteral("the target folder does not exist: ") + command.target;
    else if (!command.format.isEmpty() && BatchFormatIndexOf(command.fusion, command.format) < 0)
        command.error = QStringLiteral("the format is not one of this mode: ") + command.format;
    return command;
}

int run(int argc, char** argv)
{
    // Drops the program name and "-Batch"; the caller has already tested for the latter with
    // isBatchCommand().
    QStringList arguments = Startup::argumentList(argc, argv).mid(2);
    // Has to come before the current folder is changed below, since relative source and target
    // folders are resolved against it.
    SBatchCommand command = parse(arguments, QDir::currentPath());
    // Help is tested before the error, so --help is answered even beside a wrong option.
    if (command.help) return CommandLine::answerWithoutWindow(CommandLine::ERequest::Help, argc, argv);
    if (!command.error.isEmpty())
    {
        std::fprintf(stderr, "%s\n%s", command.error.toLocal8Bit().constData(),
                     usage().toLocal8Bit().constData());
        return 2;
    }
    // No window and no display: the offscreen platform serves the program's objects.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the language is loaded, because loadLanguage() prints the chosen locale to
    // standard output. As the first of the long-lived objects here, it is also the last to go,
    // after the application.
    CBatchOutput output(command.verbose);
    // Must precede loadLanguage(): it may move the user folder that "language.ini" is read from.
    AppPaths::prepareUserFolders();
    // The process id gives batches running side by side different names, for example
    // "NIVOREL_BATCH_4711".
    HDRApplication app(argc, argv,
                       QStringLiteral("NIVOREL_BATCH_%1").arg(QCoreApplication::applicationPid()));
    AppPaths::ensureUserFolder();
    // Translations are looked up below the current folder unless another one was set, and the
    // texture path is built from it too, so this comes before both.
    QDir::setCurrent(AppPaths::dataFolder());
    OpenCLManager::setUserFolder(AppPaths::userFolder());
    CRuntimeSettings::instance()->loadLanguage();
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->qtTranslator);
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    // A fusion this build cannot make is refused before the engine and the window are built.
    if (command.fusion && !BatchFusionAvailable())
    {
        output.line(BatchFusionUnavailableText());
        // The engine has not been started at this point, so there is no MP_UI_ExitEngine() on this
        // way out.
        CRuntimeSettings::destroyInstance();
        OpenCLManager::deleteInstance();
        std::fflush(stdout);
        return 1;
    }
    MP_UI_InitEngine(QFile::encodeName(QDir::currentPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    Startup::applyMemorySettings();

    // Lives outside the block so that the window, the presets and the printer are destroyed before
    // the engine is shut down, while the code survives to the return.
    int exitCode = 0;
    {
        // Nobody is at the screen: a question would wait for ever.
        HDRMainWindow::setUnattended(true);
        HDRMainWindow window(-2, QString(), QString());
        HDRMainWindow::setUnattended(false);
        CPrintingProgress printer(command.verbose);
        // Kept so that the sink can be put back at the end of the block; the printer is a local
        // object and must not stay installed after it is gone.
        IProgressSink* previousSink = progressInstalledSink();
        progressInstallSink(&printer);

        SBatchRunSettings settings;
        settings.target = command.target;
        settings.fusion = command.fusion;
        settings.autoDenoise = command.autoDenoise;
        settings.autoLevel = command.autoLevel;
        settings.extension =
            !command.format.isEmpty()
                ? command.format
                : QString::fromLatin1(
                      BatchFormat(command.fusion, LoadBatchFormatIndex(command.fusion)).extension);
        std::unique_ptr<IBatchPresets> presets = MakeDockBatchPresets();
        if (!command.autoDenoise)
        {
            // The title is tried first, so a tile wins over a file of the same name. Without a
            // dock only a file can match.
            const HDRPresetGroupBox* tile =
                g_pPresetsDock != nullptr ? g_pPresetsDock->findPresetByTitle(command.preset) : nullptr;
            if (tile != nullptr)
                settings.presetIndex = g_pPresetsDock->indexOfPreset(tile);
            else if (QFileInfo(absolute(command.preset, QDir::currentPath())).isFile() ||
                     QFileInfo(command.preset).isFile())
            {
                const QString file = QFileInfo(command.preset).isFile()
                                         ? command.preset
                                         : absolute(command.preset, QDir::currentPath());
                presets = std::make_unique<CFilePresets>(std::move(presets), file);
            }
            else
            {
                std::fprintf(stderr, "no preset of this title or file: %s\n%s",
                             command.preset.toLocal8Bit().constData(), usage().toLocal8Bit().constData());
                // Sets the code instead of returning, so that the sink is still restored and the
                // engine shut down.
                exitCode = 2;
            }
        }

        if (exitCode == 0)
        {
            const QStringList files = BatchScanFolder(command.source, command.recursive,
                                                      kTypeBits[command.typeIndex], command.filter);
            // What the batch passes over is named with why, on standard error.
            for (const QString& path : BatchUnreadEntries(command.source, command.recursive))
            {
                const QString reason =
                    QFileInfo(path).isDir()
                        ? QCoreApplication::translate("BatchCommandLine",
                                                      "ein Ordner; Unterordner verarbeitet nur -Recursive")
                        : RefusalReason(path);
                std::fprintf(stderr, "%s\n",
                             QCoreApplication::translate("BatchCommandLine", "Nicht verarbeitet: %1: %2")
                                 .arg(path, reason)
                                 .toLocal8Bit()
                                 .constData());
            }
            std::fflush(stderr);
            // Each file is a series of its own, titled as the batch window titles it; the run
            // names its result after the source (BatchOutputTitles). The run takes the list
            // from its end, so the list is reversed to go through the folder in name order.
            QVector<SBatchSeriesJob> jobs;
            // Files a, b, c become the jobs c, b, a, and the run then starts with a. The index is
            // signed, so an empty list begins at -1 and the loop is skipped.
            for (qsizetype i = files.size() - 1; i >= 0; --i)
                jobs.append(
                    SBatchSeriesJob{BatchSeriesTitle(QFileInfo(files[i]).fileName()), {files[i]}, true});
            if (jobs.isEmpty())
            {
                output.line(QCoreApplication::translate("HDRBatchWindow",
                                                        "Der Quellordner enthält keine Bilddateien."));
                exitCode = 1;
            }
            else
            {
                // The engine as the batch window runs it.
                MP_UI_SetBatchMode(1);
                window.ensureSystemTextures();
                MP_UI_SetTimingOutput(0);
                const std::atomic<bool> cancel{false};
                SBatchRunResult result;
                QElapsedTimer clock;
                clock.start();
                // Counts finished series for the "[1/3]" display. The job index cannot serve,
                // because it runs backwards: the first of three files has index 2.
                int reached = 0;
                // One line per image: its number, its file and what became of it.
                const auto seriesDone = [&](int index)
                {
                    const QString source = QDir(command.source).relativeFilePath(jobs[index].files.first());
                    const QString saved = printer.takeSaved();
                    const QStringList errors = printer.takeErrors();
                    const QString where = QDir(command.target).filePath(saved);
                    const QString counter = QStringLiteral("[%1/%2] ").arg(++reached).arg(jobs.size());
                    // Success needs all three: a saved name, no error, and a file that really
                    // exists in the target folder. A failure without any message is reported with
                    // nothing after "fehlgeschlagen".
                    if (!saved.isEmpty() && errors.isEmpty() && QFileInfo::exists(where))
                        output.line(counter + QStringLiteral("%1 -> %2").arg(source, where));
                    else
                        output.line(
                            counter +
                            QCoreApplication::translate("BatchCommandLine", "%1: fehlgeschlagen%2")
                                .arg(source, errors.isEmpty()
                                                 ? QString()
                                                 : QStringLiteral(": ") + errors.join(QStringLiteral("; "))));
                };
                {
                    // The braces end the operation and the calculation scope before batch mode is
                    // switched off and the textures are freed.
                    CProgressOperation operation(1, 0, &printer);
                    progressRegisterStage(BATCH_PROGRESS_STAGE, 1);
                    CBatchCalculationScope scope(true);
                    result = RunBatch(settings, jobs, *presets, cancel, seriesDone);
                }
                MP_UI_SetBatchMode(0);
                MP_UI_FreeAllTextures();
                output.line(
                    QCoreApplication::translate("BatchCommandLine", "%1 geschrieben, %2 fehlgeschlagen, %3 s")
                        .arg(result.written)
                        .arg(result.failed)
                        .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
                exitCode = result.failed == 0 ? 0 : 1;
            }
        }
        progressInstallSink(previousSink);
    }
    MP_UI_ExitEngine();
    // Both installed translators belong to this object. They go while the application still
    // exists, so a line that needs translating has to be written before this.
    CRuntimeSettings::destroyInstance();
    OpenCLManager::deleteInstance();
    CGlobalState::stop();
    std::fflush(stdout);
    return exitCode;
}
} // namespace BatchCommandLine
