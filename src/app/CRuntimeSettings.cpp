#include "app/CRuntimeSettings.h"

#include "app/AppPaths.h"

#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace
{
CRuntimeSettings* s_pInstance = nullptr;
QString s_translationFolder;

// The key every translation file carries; a file that translates it is usable. The
// program's name and version texts are translated keys of the same context.
const char* const PROBE_CONTEXT = "Program";
const char* const PROBE_SOURCE = QT_TRANSLATE_NOOP("Program", "VERSION_NAME NIVOREL");
[[maybe_unused]] const char* const VERSION_TEXT = QT_TRANSLATE_NOOP("Program", "NIVOREL VERSION_NORMAL");

struct LocaleMapping
{
    const char* from;
    const char* to;
};
const LocaleMapping kSystemLocaleMapping[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
    {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
    {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};
} // namespace

CRuntimeSettings* CRuntimeSettings::instance()
{
    if (!s_pInstance) s_pInstance = new CRuntimeSettings;
    return s_pInstance;
}

void CRuntimeSettings::destroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

const QStringList& CRuntimeSettings::supportedLocales()
{
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR",
                                        "it_IT", "es_ES", "jp_JP", "ru_RU"};
    return locales;
}

bool CRuntimeSettings::isSupportedLocale(const QString& locale)
{
    return supportedLocales().contains(locale, Qt::CaseSensitive);
}

QString CRuntimeSettings::mapSystemLocale(const QString& name)
{
    QString mapped = name;
    for (const LocaleMapping& m : kSystemLocaleMapping)
        mapped.replace(QLatin1String(m.from), QLatin1String(m.to), Qt::CaseInsensitive);
    return mapped;
}

QString CRuntimeSettings::translationFolder()
{
    return s_translationFolder.isEmpty() ? QDir::currentPath() + "/translations/" : s_translationFolder;
}

void CRuntimeSettings::setTranslationFolder(const QString& folder)
{
    s_translationFolder = folder.isEmpty() || folder.endsWith('/') ? folder : folder + "/";
}

QString CRuntimeSettings::translationFile(const QString& locale)
{
    return translationFolder() + "brimvale_" + locale;
}

QString CRuntimeSettings::languageIniPath()
{
    return AppPaths::userFolder() + "language.ini";
}

bool CRuntimeSettings::translates(const QTranslator& translator)
{
    return !translator.translate(PROBE_CONTEXT, PROBE_SOURCE).isEmpty();
}

bool CRuntimeSettings::isTranslationAvailable(const QString& locale) const
{
    QTranslator probe;
    return probe.load(translationFile(locale)) && !probe.isEmpty() && translates(probe);
}

void CRuntimeSettings::saveLocale(const QString& locale)
{
    if (!isSupportedLocale(locale)) return;
    SafeFile::updateIni(languageIniPath(),
                        [&locale](QSettings& settings) { settings.setValue("locale", locale); });
    strLocale = locale;
}

void CRuntimeSettings::loadLanguage()
{
    loadLanguage(QLocale::system().name());
}

void CRuntimeSettings::loadLanguage(const QString& systemLocale)
{
    bPreviewMode = MP_UI_GetBatchMode() != 0;
    bRealtimeMode = true;

    // The candidate is the stored choice, else the system's language.
    QString locale;
    const bool stored = QFileInfo::exists(languageIniPath());
    if (stored)
    {
        locale = QSettings(languageIniPath(), QSettings::IniFormat).value("locale").toString();
        // A value that names no language of the program is dropped from the file.
        if (!isSupportedLocale(locale))
        {
            std::printf("language.ini: ignored the locale \"%s\"\n",
                        locale.left(40).toLocal8Bit().constData());
            SafeFile::updateIni(languageIniPath(), [](QSettings& settings) { settings.remove("locale"); });
        }
    }
    else
        locale = mapSystemLocale(systemLocale);
    // Only the user's own language is kept in "language.ini": a stand-in chosen because
    // the wanted language has no translation is shown for this run and never stored, so
    // the next start asks again (a later system language or an added file wins).
    bool keep = true;
    if (!isSupportedLocale(locale))
    {
        // A stored value that names no language is repaired; a foreign system language
        // is only stood in for.
        keep = stored;
        locale = QStringLiteral("en_GB");
    }

    (void)translator.load(translationFile(locale));
    if (!translates(translator))
    {
        // British English stands in for a language without a translation; without it
        // the first supported locale that has one.
        QStringList standIns = supportedLocales();
        standIns.move(standIns.indexOf(QStringLiteral("en_GB")), 0);
        for (const QString& candidate : standIns)
        {
            if (!isTranslationAvailable(candidate)) continue;
            locale = candidate;
            keep = false;
            (void)translator.load(translationFile(locale));
            break;
        }
    }
    loadQtTranslation(locale);
    std::printf("Selected Locale: %s\n", locale.toLocal8Bit().constData());
    std::fflush(stdout);
    if (keep)
        saveLocale(locale);
    else
        strLocale = locale;
}

QString CRuntimeSettings::qtTranslationFile(const QString& locale)
{
    // Qt ships its own texts per language ("qtbase_de"), and a few per region.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/";
    const QString region = folder + "qtbase_" + locale.toLower();
    if (QFileInfo::exists(region + ".qm")) return region;
    return folder + "qtbase_" + locale.left(locale.indexOf('_')).toLower();
}

void CRuntimeSettings::loadQtTranslation(const QString& locale)
{
    // Without a file for the language the translator is emptied, so Qt's English stays.
    if (!qtTranslator.load(qtTranslationFile(locale))) (void)qtTranslator.load(QString());
}
