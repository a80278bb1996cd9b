/*
 * Settles what a start asks for before any GUI application exists. Help and version are answered
 * through a console-only core application in the user's language. A window start without a display
 * is refused with exit code 1, and the maintenance command is sent to the offscreen platform.
 * answerBeforeStart returns -1 whenever normal start-up should go on, so it must run before the
 * GUI application is built.
 */
#include "app/CommandLine.h"

#include "app/AppPaths.h"
#include "app/BatchCommandLine.h"
#include "app/CRuntimeSettings.h"
#include "app/NivorelVersion.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

namespace CommandLine
{
ERequest request(const QStringList& arguments)
{
    // Checked before the loop, so maintenance wins over a help or version switch given after it.
    if (Startup::isMaintenanceCommand(arguments)) return ERequest::Maintenance;
    // Starts at 1 to skip the program name; the first switch found decides, so "--version -h"
    // gives Version.
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        if (arguments[i] == QLatin1String("--help") || arguments[i] == QLatin1String("-h")) return ERequest::Help;
        if (arguments[i] == QLatin1String("--version")) return ERequest::Version;
    }
    return ERequest::Run;
}

bool hasDisplay(const QStringList& arguments)
{
    // An explicit platform argument counts as a display even when no display variable is set.
    if (arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform")))
        return true;
    // Any one non-empty variable is enough; a variable set to an empty string counts as unset.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    return false;
}

QString usageText()
{
    return QCoreApplication::translate(
               "CommandLine",
               "Aufruf:\n"
               "  nivorel [Bilddatei ...]\n"
               "  nivorel Projektdatei.nivorelProject\n"
               "  nivorel -rawdevelopment Bilddatei\n"
               "  nivorel -InitializeAndExit [-Lang_DE | -Lang_EN | -Lang_FR]\n"
               "  nivorel -Batch <Quellordner> <Zielordner> [Optionen]\n"
               "\n"
               "Öffnet ein Bild, mehrere Bilder mit derselben Endung als Belichtungsreihe\n"
               "oder ein Projekt. Läuft Nivorel bereits, öffnet es die Dateien dort.\n"
               "\n"
               "  -rawdevelopment     öffnet die Bilder über die RAW-Entwicklung\n"
               "  -InitializeAndExit  speichert die Sprache der Oberfläche und endet, ohne ein\n"
               "                      Fenster zu öffnen: -Lang_DE Deutsch, -Lang_EN Englisch,\n"
               "                      -Lang_FR Französisch\n"
               "  -h, --help          zeigt diese Hilfe\n"
               "  --version           zeigt die Version\n") +
           QLatin1Char('\n') +
           QCoreApplication::translate("CommandLine", "Stapelverarbeitung ohne Fenster (-Batch):") +
           QLatin1Char('\n') + BatchCommandLine::optionsText();
}

QString versionLine()
{
    return QString::fromLatin1(Nivorel::PRODUCT_NAME) + " " + Nivorel::versionText();
}

QString noDisplayLine()
{
    return QCoreApplication::translate("CommandLine",
                                       "Nivorel braucht eine grafische Anzeige, aber weder DISPLAY noch "
                                       "WAYLAND_DISPLAY ist gesetzt (ohne Anzeige: nivorel --help).");
}

namespace
{
// The language the program would choose, without writing anything: the stored choice,
// else the system's language.
QString userLocale()
{
    const QString ini = CRuntimeSettings::languageIniPath();
    QString locale = QFileInfo::exists(ini) ? QSettings(ini, QSettings::IniFormat).value("locale").toString()
                                            : CRuntimeSettings::mapSystemLocale(QLocale::system().name());
    // A locale the program does not support, whether stored or from the system, falls back to
    // en_GB.
    return CRuntimeSettings::isSupportedLocale(locale) ? locale : QStringLiteral("en_GB");
}

void write(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // A line break is added only when the text lacks one at its end.
    if (!text.endsWith('\n')) std::fputc('\n', stream);
    std::fflush(stream);
}
} // namespace

int answerWithoutWindow(ERequest request, int argc, char** argv)
{
    // A core application only: no platform plug-in is loaded.
    QCoreApplication app(argc, argv);
    QTranslator translator;
    // Installed before any text is built, since the texts are translated when they are called.
    // When no file loads, the untranslated German texts are printed.
    if (translator.load(AppPaths::dataFolder() + "/translations/brimvale_" + userLocale()))
        QCoreApplication::installTranslator(&translator);
    switch (request)
    {
    case ERequest::Help:
        write(stdout, usageText());
        return 0;
    case ERequest::Version:
        write(stdout, versionLine());
        return 0;
    // Called from answerBeforeStart, only Run reaches this branch: a window was wanted and no
    // display exists.
    default:
        write(stderr, noDisplayLine());
        return 1;
    }
}
int answerBeforeStart(int argc, char** argv)
{
    const QStringList arguments = Startup::argumentList(argc, argv);
    const ERequest asked = request(arguments);
    // Help and version are answered even when a display is present.
    if (asked == ERequest::Help || asked == ERequest::Version) return answerWithoutWindow(asked, argc, argv);
    if (hasDisplay(arguments)) return -1;
    if (asked != ERequest::Maintenance) return answerWithoutWindow(asked, argc, argv);
    // The maintenance command opens no window: Qt's offscreen platform serves it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return -1;
}
} // namespace CommandLine
