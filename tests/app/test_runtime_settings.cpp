// Runtime switches and the choice of the interface language.
#include "AppTestSupport.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDROptionsWindow.h"

#include "OptionsTestSupport.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// A translation folder holding copies of some of the program's translation files.
class LanguageFixture : public ::testing::Test
{
protected:
    // Each case starts with no stored language and an emptied temporary folder as the translation
    // folder, so only the files that install() copies can be found.
    void SetUp() override
    {
        QFile::remove(CRuntimeSettings::languageIniPath());
        AppPaths::ensureUserFolder();
        QDir folder(m_folder.path());
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        CRuntimeSettings::setTranslationFolder(m_folder.path());
    }
    void TearDown() override
    {
        // Restores the default folder and drops the instance, so the next instance() call builds a
        // fresh one. Batch mode goes off because SaveLocaleAndSwitches turns it on.
        CRuntimeSettings::setTranslationFolder(QString());
        CRuntimeSettings::destroyInstance();
        QFile::remove(CRuntimeSettings::languageIniPath());
        MP_UI_SetBatchMode(0);
    }
    // Copies brimvale_<locale>.qm from the build's translations folder. A failed ASSERT returns
    // only from install, not from the calling test.
    void install(const QStringList& locales)
    {
        for (const QString& locale : locales)
        {
            const QString name = "brimvale_" + locale + ".qm";
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/translations/" + name,
                                    m_folder.path() + "/" + name))
                << name.toStdString();
        }
    }
    static void storeLocale(const QString& locale)
    {
        // The QSettings temporary is destroyed at the end of the statement, which writes the value
        // to the file.
        QSettings(CRuntimeSettings::languageIniPath(), QSettings::IniFormat).setValue("locale", locale);
    }
    static QString storedLocale()
    {
        return QSettings(CRuntimeSettings::languageIniPath(), QSettings::IniFormat)
            .value("locale")
            .toString();
    }

    QTemporaryDir m_folder;
};
} // namespace

TEST(RuntimeSettings, SupportedLocalesAndSystemMapping)
{
    // The check is exact and case-sensitive: "de_de" fails. "jp_JP" is in the list and "ja_JP" is
    // not.
    EXPECT_TRUE(CRuntimeSettings::isSupportedLocale("de_DE"));
    EXPECT_TRUE(CRuntimeSettings::isSupportedLocale("jp_JP"));
    EXPECT_FALSE(CRuntimeSettings::isSupportedLocale("de_de"));
    EXPECT_FALSE(CRuntimeSettings::isSupportedLocale("ja_JP"));
    EXPECT_FALSE(CRuntimeSettings::isSupportedLocale(""));
    // Regional variants map to one locale per language, and the input's case does not matter
    // ("de_at", "EN_ZA"). en_US and nl_NL keep their own names, and "C" passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"de_CH", "de_DE"}, {"de_at", "de_DE"}, {"en_AU", "en_GB"}, {"EN_ZA", "en_GB"},
        {"fr_CA", "fr_FR"}, {"en_US", "en_US"}, {"nl_NL", "nl_NL"}, {"C", "C"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(CRuntimeSettings::mapSystemLocale(from), to) << from;
}

TEST(RuntimeSettings, InstanceIsCreatedOnceAndRenewedAfterDestroy)
{
    // Start from a fresh instance whatever tests ran before in this process.
    CRuntimeSettings::destroyInstance();
    // instance() returns the same object until destroyInstance(). A new object starts with both
    // switches on and no locale.
    CRuntimeSettings* a = CRuntimeSettings::instance();
    EXPECT_EQ(CRuntimeSettings::instance(), a);
    EXPECT_TRUE(a->bPreviewMode);
    EXPECT_TRUE(a->bRealtimeMode);
    EXPECT_TRUE(a->strLocale.isEmpty());
    CRuntimeSettings::destroyInstance();
    CRuntimeSettings* b = CRuntimeSettings::instance();
    EXPECT_TRUE(b->strLocale.isEmpty());
    CRuntimeSettings::destroyInstance();
}

TEST_F(LanguageFixture, ChoiceFallbackAndStorage)
{
    struct Case
    {
        const char* what;
        QStringList files;
        QString stored; // "language.ini" before; empty: no file
        QString system;
        QString expected;
        QString storedAfter; // empty: still no file
    };
    const QStringList all = {"de_DE", "en_GB", "en_US", "fr_FR"};
    // A stored locale whose file exists wins over the system locale. A stored locale without its
    // file shows en_GB but stays stored, and an invalid one is replaced by en_GB. A mapped system
    // locale with a file gets stored. Otherwise en_GB, or the only installed language when en_GB
    // is missing, is used without storing.
    const Case cases[] = {
        {"mapped system locale", all, "", "de_CH", "de_DE", "de_DE"},
        {"American English has its own file", all, "", "en_US", "en_US", "en_US"},
        {"French system locale", all, "", "fr_FR", "fr_FR", "fr_FR"},
        // A language without a translation gets British English for this run only.
        {"supported locale without its file", all, "", "it_IT", "en_GB", ""},
        {"American English without its file", {"de_DE", "en_GB"}, "", "en_US", "en_GB", ""},
        {"unsupported system locale", all, "", "nl_NL", "en_GB", ""},
        {"only German installed", {"de_DE"}, "", "en_US", "de_DE", ""},
        {"stored locale without its file stays stored", {"en_GB"}, "fr_FR", "de_DE", "en_GB", "fr_FR"},
        {"stored locale edited by hand", all, "xx_XX", "de_DE", "en_GB", "en_GB"},
        {"stored locale wins over the system", all, "fr_FR", "de_DE", "fr_FR", "fr_FR"},
        {"no translation at all", {}, "", "it_CH", "en_GB", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // TearDown and SetUp run again for every case, resetting the folder, the file and the
        // instance. The fixture's own calls still run once before and after the loop.
        TearDown();
        SetUp();
        install(c.files);
        if (!c.stored.isEmpty()) storeLocale(c.stored);
        CRuntimeSettings* settings = CRuntimeSettings::instance();
        settings->loadLanguage(c.system);
        EXPECT_EQ(settings->strLocale, c.expected);
        EXPECT_EQ(QFileInfo::exists(CRuntimeSettings::languageIniPath()), !c.storedAfter.isEmpty());
        if (!c.storedAfter.isEmpty())
        {
            EXPECT_EQ(storedLocale(), c.storedAfter);
        }
        // The translator is empty exactly when no file was installed, even when the shown language
        // differs from the stored one.
        EXPECT_EQ(settings->translator.isEmpty(), c.files.isEmpty());
    }
}

TEST_F(LanguageFixture, StandInIsAskedAgainAtTheNextStart)
{
    // An Italian system shows English; once the system speaks German, so does the program.
    install({"de_DE", "en_GB", "fr_FR"});
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    // The en_GB fallback is not stored, so the next start still follows the system, and de_AT then
    // maps to de_DE and is stored.
    settings->loadLanguage("it_IT");
    EXPECT_EQ(settings->strLocale, "en_GB");
    settings->loadLanguage("de_AT");
    EXPECT_EQ(settings->strLocale, "de_DE");
    EXPECT_EQ(storedLocale(), "de_DE");
}

TEST_F(LanguageFixture, QtsOwnTextsFollowTheLanguage)
{
    install({"de_DE", "en_GB", "en_US", "fr_FR"});
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    // qtTranslator carries Qt's own texts. It is removed at the end so later tests see
    // untranslated strings.
    QCoreApplication::installTranslator(&settings->qtTranslator);
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "Abbrechen"}, {"fr_FR", "Annuler"}, {"en_GB", "Cancel"}, {"en_US", "Cancel"}};
    for (const auto& [locale, text] : cases)
    {
        SCOPED_TRACE(locale);
        EXPECT_TRUE(QFileInfo::exists(CRuntimeSettings::qtTranslationFile(locale) + ".qm"));
        storeLocale(locale);
        // The system locale stays de_DE throughout, but the stored locale wins, so each case is
        // driven by storeLocale.
        settings->loadLanguage("de_DE");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(text));
    }
    QCoreApplication::removeTranslator(&settings->qtTranslator);
}

TEST_F(LanguageFixture, TranslatorCarriesTheLanguage)
{
    install({"de_DE", "en_GB", "fr_FR"});
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    QCoreApplication::installTranslator(&settings->translator);
    const std::pair<const char*, const char*> cases[] = {{"fr_FR", "Initialisation du système"},
                                                         {"en_GB", "Initialising system"},
                                                         {"de_DE", "Initialisiere System"}};
    for (const auto& [locale, text] : cases)
    {
        storeLocale(locale);
        settings->loadLanguage("de_DE");
        EXPECT_EQ(QCoreApplication::translate("SplashScreen", "Initialisiere System"),
                  QString::fromUtf8(text));
    }
    QCoreApplication::removeTranslator(&settings->translator);
    // Availability depends on the folder: fr_FR was installed, and it_IT, although supported, was
    // not.
    EXPECT_TRUE(settings->isTranslationAvailable("fr_FR"));
    EXPECT_FALSE(settings->isTranslationAvailable("it_IT"));
}

TEST_F(LanguageFixture, SaveLocaleAndSwitches)
{
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    settings->saveLocale("fr_FR");
    EXPECT_EQ(settings->strLocale, "fr_FR");
    EXPECT_EQ(storedLocale(), "fr_FR");
    // An unsupported locale changes neither the field nor the file.
    settings->saveLocale("xx_XX");
    EXPECT_EQ(settings->strLocale, "fr_FR");
    EXPECT_EQ(storedLocale(), "fr_FR");

    settings->bPreviewMode = true;
    settings->bRealtimeMode = false;
    // loadLanguage resets the switches: outside batch mode, preview goes off and realtime on. In
    // batch mode, preview stays on.
    settings->loadLanguage("de_DE");
    EXPECT_FALSE(settings->bPreviewMode);
    EXPECT_TRUE(settings->bRealtimeMode);
    MP_UI_SetBatchMode(1);
    settings->loadLanguage("de_DE");
    EXPECT_TRUE(settings->bPreviewMode);
}

using OptionsTest::OptionsFixture;

TEST_F(OptionsFixture, ApplyingStoresOnlyALanguageTheUserChose)
{
    // British English standing in for a language without a translation is shown, but
    // the options window's apply (at its construction and later) does not make it stick.
    CRuntimeSettings::setTranslationFolder(QCoreApplication::applicationDirPath() + "/translations/");
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    settings->loadLanguage("it_IT");
    ASSERT_EQ(settings->strLocale, "en_GB");
    // Building the window already applies once. Neither that apply nor the explicit one may store
    // the fallback.
    HDROptionsWindow* w = makeWindow();
    w->applyClicked();
    EXPECT_FALSE(QFileInfo::exists(CRuntimeSettings::languageIniPath()));

    const int french = w->m_pLanguageComboBox->findData(QStringLiteral("fr_FR"));
    ASSERT_GE(french, 0);
    {
        // The restart notice the change brings is a modal box: not wanted here.
        const QSignalBlocker quiet(w->m_pLanguageComboBox);
        w->m_pLanguageComboBox->setCurrentIndex(french);
    }
    // activated is emitted by hand, as a user's selection would emit it, so the following apply
    // stores fr_FR.
    emit w->m_pLanguageComboBox->activated(french);
    w->applyClicked();
    EXPECT_EQ(QSettings(CRuntimeSettings::languageIniPath(), QSettings::IniFormat).value("locale").toString(),
              "fr_FR");
    // Puts back the default translation folder and a fresh instance for the tests that follow.
    CRuntimeSettings::setTranslationFolder(QString());
    CRuntimeSettings::destroyInstance();
}
