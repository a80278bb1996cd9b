/*
 * Decides what a received message loads and hands every action to the SMessageLoaders callbacks.
 * Interpret refuses the message during a calculation or in filter mode. Otherwise it sets the
 * engine's load-option and RAW-development flags, strips the RAW request token, and tries in turn
 * a project, an exchange file and image files. CMessageFlags restores the RAW and project-changed
 * flags when Interpret returns. Several image paths are split by counting one ending's
 * occurrences, and SortArguments applies the same ending checks to command-line arguments.
 */
#include "app/MessageInterpretation.h"

#include "app/Startup.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "model/LoadFailure.h"
#include "project/ProjectFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace MessageInterpretation
{
namespace
{
void printLine(const char* label, const QString& text)
{
    // The flush makes each line appear at once, even if the program stops right afterwards.
    std::printf("%s%s\n", label, text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// The engine flags the interpretation changes, back at their entry values on return.
class CMessageFlags
{
public:
    // Captures both flags on construction; the destructor writes them back on every return path
    // that follows its construction.
    CMessageFlags() : m_iRawDevelopment(MP_UI_GetRawDevelopmentActive()), m_iProjectChanged(MP_UI_GetProjectChanged())
    {
    }
    ~CMessageFlags()
    {
        MP_UI_SetProjectChanged(m_iProjectChanged);
        MP_UI_SetRawDevelopmentActive(m_iRawDevelopment);
    }
    CMessageFlags(const CMessageFlags&) = delete;
    CMessageFlags& operator=(const CMessageFlags&) = delete;

private:
    int m_iRawDevelopment;
    int m_iProjectChanged;
};

// Loads the image files of the message, by the first extension that names them. Returns
// once something was handed to a loader: the message is used up then.
void loadImageFiles(QString message, QString lower, bool rawOnImport, const SMessageLoaders& loaders)
{
    // message keeps the original case for the paths while lower is searched, and both are cut
    // together so their positions match. One occurrence at the very end loads a single image; one
    // occurrence elsewhere is skipped and the next ending is tried; two or more are split into a
    // series. If no ending matches, nothing loads.
    for (const QString& extension : ImageExtensions())
    {
        const int n = int(lower.count(extension));
        if (n == 0) continue;
        if (n == 1 && lower.endsWith(extension))
        {
            message.replace(QLatin1Char('\\'), QLatin1Char('/'));
            loaders.bringToFront();
            loaders.loadImage(message, true);
            // The .ppm and .pfm endings also count as an import from the plug-in.
            if (extension == QLatin1String(".ppm") || extension == QLatin1String(".pfm"))
                loaders.count(QStringLiteral("m_iImagesFromPlugin"), 1);
            return;
        }
        if (n < 2) continue;
        message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!rawOnImport) loaders.restoreRawCheckStates();
        QStringList files;
        for (int i = 0; i < n; ++i)
        {
            // Splitting goes by the ending, not by blanks, so paths with spaces stay whole: "a.jpg
            // b.jpg" takes "a.jpg" and drops six characters, then takes "b.jpg" and drops five.
            const int end = int(lower.indexOf(extension)) + int(extension.size());
            files << message.left(end);
            // The separator after a path goes with it; the last path may end the text.
            const int drop = end < message.size() ? end + 1 : end;
            message.remove(0, drop);
            lower.remove(0, drop);
        }
        loaders.bringToFront();
        loaders.loadExposureLatitude(files, true);
        return;
    }
}
} // namespace

const QStringList& ImageExtensions()
{
    // Built once; the order matters because loadImageFiles uses the first ending found anywhere in
    // the message.
    static const QStringList extensions = {
        ".ppm", ".pfm", ".jpg", ".jpeg", ".jpe", ".jif", ".tif32", ".tiff", ".tif", ".bmp", ".png", ".psd",
        ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr",
        ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf",
        ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi",
        // Further endings of the formats the loader opens.
        ".jxr", ".wdp", ".hdp", ".j2k", ".j2c", ".jp2", ".psb", ".targa", ".pbm", ".pgm", ".rgba", ".rgb",
        ".bw", ".arw", ".bay", ".bmq", ".cap", ".cine", ".cs1", ".dc2", ".drf", ".dsc", ".erf", ".iiq",
        ".k25", ".kc2", ".mdc", ".mef", ".mos", ".ptx", ".pxn", ".qtk", ".rdc", ".rwz", ".sti", ".x3f",
        ".ia"};
    return extensions;
}

bool HasImageExtension(const QString& path)
{
    const QString lower = path.toLower();
    // Only the path is lowered, since every listed ending is already lower case.
    return std::any_of(ImageExtensions().begin(), ImageExtensions().end(),
                       [&lower](const QString& extension) { return lower.endsWith(extension); });
}

SSortedArguments SortArguments(const QStringList& arguments)
{
    SSortedArguments sorted;
    for (const QString& argument : arguments)
    {
        // Empty arguments, options beginning with '-' and addresses are not paths and are always
        // accepted. A path is accepted only when it is not a folder and ends with a project
        // ending, ".lif" or an image ending, so "notes.txt" is refused with the RefusalReason
        // text.
        const bool path =
            !argument.isEmpty() && !argument.startsWith(QLatin1Char('-')) && !Startup::isAddress(argument);
        const bool opened =
            !path || (!QFileInfo(argument).isDir() &&
                      (IsProjectMessage(argument) || argument.endsWith(QLatin1String(".lif")) ||
                       HasImageExtension(argument)));
        if (opened)
            sorted.accepted << argument;
        else
            sorted.refused.append({argument, RefusalReason(argument)});
    }
    return sorted;
}

QString RefusalLines(const QList<SRefusal>& refused)
{
    QStringList lines;
    for (const SRefusal& refusal : refused)
        lines << refusal.path + QStringLiteral(": ") + refusal.reason;
    // An empty list gives an empty string.
    return lines.join(QLatin1Char('\n'));
}

bool IsProjectMessage(const QString& message)
{
    return message.endsWith(QLatin1String(ProjectFile::kExtension)) ||
           message.endsWith(QLatin1String("UNUSED_STRING"));
}

void Interpret(QString message, bool commandLine, const SMessageLoaders& loaders)
{
    // Timing starts before the refusals, but the time is printed only when neither refusal returns
    // early.
    const double start = MP_TimerStart();
    if (loaders.calculationRunning())
    {
        loaders.refuseDuringCalculation();
        return;
    }
    if (loaders.filterMode())
    {
        loaders.filterModeMessage(1);
        return;
    }
    // Constructed after the refusals, so a refused message leaves the flags untouched.
    const CMessageFlags flags;
    if (!message.isEmpty())
    {
        // The previous load option comes back after loading, so it is 1 only while the message is
        // read.
        const int loadOption = MP_UI_GetLoadOption();
        MP_UI_SetLoadOption(1);
        const bool rawOnImport = loaders.rawDevelopmentOnImport();
        // Without the import option, the RAW check states are saved; without a request they are
        // also cleared for the load and restored afterwards.
        if (!rawOnImport) loaders.saveRawCheckStates();

        // The token includes its blank, so removing it leaves the paths joined as before, while a
        // token at the very end without a blank is not found.
        const bool requested = message.contains(QLatin1String(kRawDevelopmentToken));
        if (requested)
        {
            MP_UI_SetRawDevelopmentActive(1);
            message.remove(QLatin1String(kRawDevelopmentToken));
        }
        else if (rawOnImport)
            MP_UI_SetRawDevelopmentActive(1);
        else
        {
            MP_UI_SetRawDevelopmentActive(0);
            loaders.clearRawCheckStates();
        }

        if (IsProjectMessage(message))
        {
            // The project-changed flag is set for this open only; CMessageFlags restores the entry
            // value on return.
            MP_UI_SetProjectChanged(1);
            message.replace(QLatin1Char('\\'), QLatin1Char('/'));
            printLine("OpenProject: ", message);
            loaders.bringToFront();
            loaders.openProject(message);
            message.clear();
        }

        // A project has cleared the message by now, so lower is empty and the checks below do
        // nothing.
        const QString lower = message.toLower();
        printLine("Command Line Load:", message);
        printLine("Command Line Lower:", lower);
        // An exchange file that fails to import stays in the message and is then tried as image
        // files, where ".lif" matches no image ending.
        if (message.endsWith(QLatin1String(".lif")) && loaders.importExchangeFile(message, commandLine))
            message.clear();
        if (!message.isEmpty()) loadImageFiles(message, lower, rawOnImport, loaders);

        MP_UI_SetLoadOption(loadOption);
        if (!rawOnImport && !requested) loaders.restoreRawCheckStates();
    }
    std::printf("InterpretReceivedMessage: %.0f ms\n", MP_TimerElapsedMs(start));
    std::fflush(stdout);
}
} // namespace MessageInterpretation
