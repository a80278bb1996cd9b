#pragma once
// The program-wide run-time switches, the interface locale and its translator.

#include <QString>
#include <QStringList>
#include <QTranslator>

class CRuntimeSettings
{
public:
    // The one object, created on first use.
    static CRuntimeSettings* instance();
    static void destroyInstance();

    // Chooses the locale ("language.ini", else the system locale), loads its translation
    // into `translator` and Qt's own texts of that language into `qtTranslator`, and
    // stores it. A language without a translation is stood in for by British English
    // (else the first supported locale that has one) for this run only. Resets the two
    // switches.
    void loadLanguage();
    // The same with the given system locale name in place of the system's.
    void loadLanguage(const QString& systemLocale);

    // True when the locale's translation file loads and translates the probe key.
    bool isTranslationAvailable(const QString& locale) const;
    static bool isSupportedLocale(const QString& locale);
    // Writes a supported locale into "language.ini" and makes it current; others change nothing.
    void saveLocale(const QString& locale);

    // The supported locales; their order decides the fallback.
    static const QStringList& supportedLocales();
    // The system locale name with the regional variants mapped to the supported ones.
    static QString mapSystemLocale(const QString& name);
    // The translation file of a locale, without its ".qm" ending.
    static QString translationFile(const QString& locale);
    // The folder of the translation files: the current folder + "/translations/" unless set.
    static QString translationFolder();
    static void setTranslationFolder(const QString& folder);
    // Qt's own translation file for a locale, without its ".qm" ending.
    static QString qtTranslationFile(const QString& locale);
    // "language.ini" in the user folder.
    static QString languageIniPath();

    bool bPreviewMode = true;
    bool bRealtimeMode = true;
    QString strLocale;
    QTranslator translator;
    // Qt's own texts (dialog buttons, file dialogs) in the same language.
    QTranslator qtTranslator;

private:
    CRuntimeSettings() = default;
    static bool translates(const QTranslator& translator);
    void loadQtTranslation(const QString& locale);
};
