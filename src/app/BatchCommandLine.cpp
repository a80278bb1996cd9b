#include "app/BatchCommandLine.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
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

#include <cstdio>
#include <memory>

namespace
{
// The file types of the window's list, by index.
constexpr int kTypeBits[] = {eBatchAllImages, eBatchRaw, eBatchJpeg, eBatchTif, eBatchPng, eBatchHdr};

QString absolute(const QString& path, const QString& workingFolder)
{
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
}

// The progress messages of the run as lines on standard output.
class CPrintingProgress : public IProgressSink
{
public:
    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float) override
    {
        if (message.text.isEmpty()) return;
        std::printf("%s%s\n", message.type == 2 ? "Error: " : "", message.text.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    void progressTitle(const QString&) override {}
    void progressFinish(bool) override {}
    void progressEnd() override {}
};

// The presets of the dock, with the setting of a preset file in place of the chosen tile.
class CFilePresets : public IBatchPresets
{
public:
    CFilePresets(std::unique_ptr<IBatchPresets> dock, const QString& file) : m_pDock(std::move(dock))
    {
        m_Setting.loadPresetFrom(file);
    }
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
bool isBatchCommand(int argc, char** argv)
{
    return argc > 1 && QByteArray(argv[1]) == "-Batch";
}

QString usage()
{
    return QStringLiteral(
        "usage: nivorel -Batch <source folder> <target folder> [-Preset <preset title or file> | -Auto "
        "<level 0..4>]\n"
        "                      [-Fusion] [-Format <extension>] [-Recursive] [-Type <file-type index 0..5>]\n"
        "                      [-Filter <text>]\n");
}

SBatchCommand parse(const QStringList& arguments, const QString& workingFolder)
{
    SBatchCommand command;
    QStringList positional;
    bool presetGiven = false, autoGiven = false;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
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
            if (!ok || command.autoLevel < 0 || command.autoLevel > 4)
                command.error = QStringLiteral("-Auto needs a level from 0 to 4");
            autoGiven = true;
        }
        else if (a == QLatin1String("-Format") && hasValue)
            command.format = value().toLower();
        else if (a == QLatin1String("-Type") && hasValue)
        {
            bool ok = false;
            command.typeIndex = value().toInt(&ok);
            if (!ok || command.typeIndex < 0 || command.typeIndex >= int(std::size(kTypeBits)))
                command.error = QStringLiteral("-Type needs an index from 0 to 5");
        }
        else if (a == QLatin1String("-Filter") && hasValue)
            command.filter = value();
        else if (a == QLatin1String("-Fusion"))
            command.fusion = true;
        else if (a == QLatin1String("-Recursive"))
            command.recursive = true;
        else if (a.startsWith(QLatin1Char('-')))
            command.error = QStringLiteral("unknown or incomplete option ") + a;
        else
            positional.append(a);
    }
    if (!command.error.isEmpty()) return command;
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
    command.autoDenoise = !presetGiven;
    command.source = absolute(positional[0], workingFolder);
    command.target = absolute(positional[1], workingFolder);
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
    QStringList arguments = Startup::argumentList(argc, argv).mid(2);
    SBatchCommand command = parse(arguments, QDir::currentPath());
    if (!command.error.isEmpty())
    {
        std::fprintf(stderr, "%s\n%s", command.error.toLocal8Bit().constData(),
                     usage().toLocal8Bit().constData());
        return 2;
    }
    // No window and no display: the offscreen platform serves the program's objects.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AppPaths::prepareUserFolders();
    HDRApplication app(argc, argv,
                       QStringLiteral("NIVOREL_BATCH_%1").arg(QCoreApplication::applicationPid()));
    AppPaths::ensureUserFolder();
    QDir::setCurrent(AppPaths::dataFolder());
    OpenCLManager::setUserFolder(AppPaths::userFolder());
    CRuntimeSettings::instance()->loadLanguage();
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->qtTranslator);
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    // A fusion this build cannot make is refused before the engine and the window are built.
    if (command.fusion && !BatchFusionAvailable())
    {
        std::printf("%s\n", BatchFusionUnavailableText().toLocal8Bit().constData());
        CRuntimeSettings::destroyInstance();
        OpenCLManager::deleteInstance();
        std::fflush(stdout);
        return 1;
    }
    MP_UI_InitEngine(QFile::encodeName(QDir::currentPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    Startup::applyMemorySettings();

    int exitCode = 0;
    {
        // Nobody is at the screen: a question would wait for ever.
        HDRMainWindow::setUnattended(true);
        HDRMainWindow window(-2, QString(), QString());
        HDRMainWindow::setUnattended(false);
        CPrintingProgress printer;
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
            QVector<SBatchSeriesJob> jobs;
            for (const QString& file : files)
                jobs.append(SBatchSeriesJob{BatchSeriesTitle(QFileInfo(file).fileName()), {file}, true});
            if (jobs.isEmpty())
            {
                std::printf("%s\n", QCoreApplication::translate("HDRBatchWindow",
                                                                "Der Quellordner enthält keine Bilddateien.")
                                        .toLocal8Bit()
                                        .constData());
                exitCode = 1;
            }
            else
            {
                // The engine as the batch window runs it.
                MP_UI_SetBatchMode(1);
                window.ensureSystemTextures();
                MP_UI_SetTimingOutput(0);
                MP_UI_SetPanoramaMode(0);
                const std::atomic<bool> cancel{false};
                SBatchRunResult result;
                {
                    CProgressOperation operation(1, 0, &printer);
                    progressRegisterStage(BATCH_PROGRESS_STAGE, 1);
                    CBatchCalculationScope scope(true);
                    result = RunBatch(settings, jobs, *presets, cancel);
                }
                MP_UI_SetBatchMode(0);
                MP_UI_FreeAllTextures();
                std::printf("%d written, %d failed\n", result.written, result.failed);
                exitCode = result.failed == 0 ? 0 : 1;
            }
        }
        progressInstallSink(previousSink);
    }
    MP_UI_ExitEngine();
    CRuntimeSettings::destroyInstance();
    OpenCLManager::deleteInstance();
    CGlobalState::stop();
    std::fflush(stdout);
    return exitCode;
}
} // namespace BatchCommandLine
