// Importing and removing add-on packages, and the information text: the install list an
// import writes, packages refused by product and version, copies checked and rolled back,
// and removals that stay inside "Addons/".
#include "postprocessing/AddonImport.h"

#include "AddonTestSupport.h"

#include <QFile>

namespace
{
// Builds a sample package beside the user folder: a descriptor naming the xml, settings and
// textures subfolders, one catalogue, two presets, one text file and one 600-byte texture.
class AddonImportTest : public AddonFolderFixture
{
protected:
    void SetUp() override
    {
        AddonFolderFixture::SetUp();
        package = home.path() + "/package/";
        QDir().mkpath(package + "xml");
        QDir().mkpath(package + "presets");
        QDir().mkpath(package + "tex");
        // These descriptor values are the ones the product and version checks compare;
        // ProductAndVersionDecide changes them one at a time.
        writeIni(package + "pkg.peaddon", {{"Addon/name", "<b>Paper</b>"},
                                           {"Addon/family", 5},
                                           {"Addon/hash", 290671},
                                           {"Addon/majorversion", 3},
                                           {"Addon/minorversion", 32},
                                           {"Addon/buildversion", 3498},
                                           {"Addon/xml", "xml"},
                                           {"Addon/ppxml", "pkg.xml"},
                                           {"Addon/settings", "presets"},
                                           {"Addon/textures", "tex"},
                                           {"Addon/textures_2d", true}});
        writeTestFile(package + "xml/pkg.xml", "<operators/>");
        writeTestFile(package + "presets/b.ini", "[General]\nb=1\n");
        writeTestFile(package + "presets/a.ini", "[General]\n");
        // skip.txt is not an .ini file, and the tests expect it to stay uninstalled.
        writeTestFile(package + "presets/skip.txt", "x");
        writeTestFile(package + "tex/2d_paper01.dat", QByteArray(600, 'p'));
    }

    void setDescriptor(const Keys& keys) { writeIni(package + "pkg.peaddon", keys); }

    SAddonImport import() { return importAddonPackage(package + "pkg.peaddon", userFolder); }

    // Every file below "Addons/", relative, with its bytes.
    std::map<QString, QByteArray> installed() const
    {
        // Collects files, hidden ones included, from "Addons/" and its xml, settings and textures
        // subfolders, keyed by relative path, so two calls can be compared to show that nothing
        // changed.
        std::map<QString, QByteArray> files;
        QDir root(addons);
        for (const QString& sub : {QString(), QStringLiteral("xml/"), QStringLiteral("settings/"),
                                   QStringLiteral("textures/")})
            for (const QString& name : QDir(addons + sub).entryList(QDir::Files | QDir::Hidden))
            {
                QFile file(addons + sub + name);
                file.open(QIODevice::ReadOnly);
                files[sub + name] = file.readAll();
            }
        return files;
    }

    QString package;
};
} // namespace

TEST_F(AddonImportTest, APackageIsInstalledWithItsList)
{
    const SAddonImport result = import();
    ASSERT_EQ(result.result, EAddonImport::eImported) << result.file.toStdString();
    // The install list runs descriptor, catalogue, presets sorted by name (a before b, although b
    // was written first), then textures.
    const QStringList expected = {addons + "pkg.peaddon", addons + "xml/pkg.xml", addons + "settings/a.ini",
                                  addons + "settings/b.ini", addons + "textures/2d_paper01.dat"};
    EXPECT_EQ(result.files, expected);

    const QSettings list(addons + "pkg.ini", QSettings::IniFormat);
    ASSERT_EQ(list.value("Amount").toInt(), 5);
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(list.value(QStringLiteral("name%1").arg(k)).toString(), expected[k]);
        EXPECT_EQ(list.value(QStringLiteral("size%1").arg(k)).toLongLong(), QFileInfo(expected[k]).size());
        // The remove flag is set only for entries 0 and 1, the descriptor and the catalogue;
        // checksize is set for every entry except the two presets, entries 2 and 3.
        EXPECT_EQ(list.value(QStringLiteral("remove%1").arg(k)).toBool(), k < 2) << k;
        EXPECT_EQ(list.value(QStringLiteral("checksize%1").arg(k)).toBool(), k != 2 && k != 3) << k;
    }
    EXPECT_EQ(installed().count("settings/skip.txt"), 0u);
    EXPECT_EQ(installed().at("textures/2d_paper01.dat"), QByteArray(600, 'p'));
    EXPECT_TRUE(QDir(addons).entryList({".nivorel-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // The next start accepts it.
    CAddonTable table;
    // Loading prints to stdout, and capturing that output keeps the test log quiet.
    testing::internal::CaptureStdout();
    table.AddonLoadAllInformation(userFolder);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(table.isAddonActive(0));
}

TEST_F(AddonImportTest, ProductAndVersionDecide)
{
    // Each case starts from the accepted descriptor and overrides only the keys in its change
    // list.
    struct Case
    {
        const char* what;
        Keys change;
        EAddonImport result;
    };
    // Versions compare as major, minor, build: 3.31 with build 9999 is still older than 3.32 build
    // 3498 and imports, while build 3499 or minor 33 is refused as too new; a different family or
    // hash is reported as not compatible.
    const Case cases[] = {
        {"this version", {}, EAddonImport::eImported},
        {"older", {{"Addon/minorversion", 31}, {"Addon/buildversion", 9999}}, EAddonImport::eImported},
        {"one build newer", {{"Addon/buildversion", 3499}}, EAddonImport::eTooNew},
        {"next minor", {{"Addon/minorversion", 33}, {"Addon/buildversion", 0}}, EAddonImport::eTooNew},
        {"another family", {{"Addon/family", 4}}, EAddonImport::eNotCompatible},
        {"another hash", {{"Addon/hash", 1}}, EAddonImport::eNotCompatible},
    };
    for (const Case& c : cases)
    {
        Keys keys = {{"Addon/name", "v"},   {"Addon/family", 5},       {"Addon/hash", 290671},
                     {"Addon/xml", "xml"},  {"Addon/ppxml", "pkg.xml"}, {"Addon/majorversion", 3},
                     {"Addon/minorversion", 32}, {"Addon/buildversion", 3498}};
        for (const auto& [key, value] : c.change)
            keys[key] = value;
        // The old descriptor is removed first so that it holds only this case's keys.
        QFile::remove(package + "pkg.peaddon");
        setDescriptor(keys);
        EXPECT_EQ(import().result, c.result) << c.what;
    }
    // A descriptor that does not exist is reported as not compatible rather than as a failed copy.
    EXPECT_EQ(importAddonPackage(package + "none.peaddon", userFolder).result, EAddonImport::eNotCompatible);
}

TEST_F(AddonImportTest, TheInstalledFilesCannotImportThemselves)
{
    ASSERT_EQ(import().result, EAddonImport::eImported);
    const auto before = installed();
    // Importing from "Addons/" itself is refused, and the installed files stay byte for byte the
    // same.
    const SAddonImport again = importAddonPackage(addons + "pkg.peaddon", userFolder);
    EXPECT_EQ(again.result, EAddonImport::eInsideAddons);
    EXPECT_EQ(installed(), before);
}

TEST_F(AddonImportTest, AFailedCopyChangesNothing)
{
    ASSERT_EQ(import().result, EAddonImport::eImported);
    const auto before = installed();

    // A newer package whose catalogue is missing: the installed add-on stays whole.
    writeTestFile(package + "tex/2d_paper01.dat", QByteArray(10, 'n'));
    QFile::remove(package + "xml/pkg.xml");
    const SAddonImport broken = import();
    EXPECT_EQ(broken.result, EAddonImport::eCopyFailed);
    // The result names the file that could not be copied.
    EXPECT_EQ(broken.file, package + "xml/pkg.xml");
    EXPECT_EQ(installed(), before);

    // Names that would leave the package folder are not taken: no catalogue, no import.
    setDescriptor({{"Addon/family", 5}, {"Addon/hash", 290671}, {"Addon/ppxml", "../../x.xml"},
                   {"Addon/settings", "../presets"}});
    EXPECT_EQ(import().result, EAddonImport::eCopyFailed);
    EXPECT_EQ(installed(), before);
}

TEST_F(AddonImportTest, RemovalDeletesOnlyListedFilesInsideAddons)
{
    ASSERT_EQ(import().result, EAddonImport::eImported);
    // An edited list that points outside, directly and through a link inside "Addons/".
    const QString outside = home.path() + "/keep.txt";
    writeTestFile(outside, "keep");
    QDir().mkpath(home.path() + "/elsewhere");
    writeTestFile(home.path() + "/elsewhere/victim.txt", "keep");
    ASSERT_TRUE(QFile::link(home.path() + "/elsewhere", addons + "link"));
    {
        QSettings list(addons + "pkg.ini", QSettings::IniFormat);
        list.setValue("Amount", 5 + 2);
        list.setValue("name5", outside);
        list.setValue("remove5", true);
        list.setValue("name6", addons + "link/victim.txt");
        list.setValue("remove6", true);
    }
    // Only flagged entries that resolve inside "Addons/" are deleted, followed by the list file
    // itself; both outside entries are reported as refused and survive.
    const SAddonRemoval removal = removeAddonPackage("pkg.peaddon", userFolder);
    EXPECT_EQ(removal.deleted, QStringList({addons + "pkg.peaddon", addons + "xml/pkg.xml", addons + "pkg.ini"}));
    EXPECT_EQ(removal.refused, QStringList({outside, addons + "link/victim.txt"}));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(home.path() + "/elsewhere/victim.txt"));
    // Presets and textures wait for the next start's cleaning.
    EXPECT_TRUE(QFile::exists(addons + "settings/a.ini"));
    EXPECT_TRUE(QFile::exists(addons + "textures/2d_paper01.dat"));

    // A descriptor name that climbs out of "Addons/" deletes nothing.
    EXPECT_TRUE(removeAddonPackage("../pkg.peaddon", userFolder).deleted.isEmpty());
}

TEST_F(AddonImportTest, InformationListsEveryAddonEscaped)
{
    // Three packages: one valid, one needing a newer build, and one whose texture no longer
    // matches the size in its list.
    installAddon("a_ok");
    installAddon("b_old", {{"Addon/name", "<i>Old</i>"}, {"Addon/buildversion", 9999}});
    installAddon("c_changed");
    writeTestFile(addons + "textures/c_changed.dat", "12345"); // changed size
    CAddonTable table;
    testing::internal::CaptureStdout();
    table.AddonLoadAllInformation(userFolder);
    testing::internal::GetCapturedStdout();

    // With an empty table and no pending imports or removals, the text is a single message.
    EXPECT_EQ(addonInformationHtml(CAddonTable(), {}, {}, "Nivorel 3"),
              "Es konnten keine importierten Addons gefunden werden.");
    const QString html = addonInformationHtml(table, {"new<1>.peaddon"}, {"gone.peaddon"}, "Nivorel 3");
    // Names are HTML-escaped, so <i> becomes &lt;i&gt;; active add-ons are green, deactivated ones
    // are red with their reason, and pending imports and removals follow a restart notice.
    EXPECT_EQ(html, "<font color=\"#5fbf5f\">Addon -> a_ok -  aktiv</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Addon -> &lt;i&gt;Old&lt;/i&gt; -  deaktiviert - erfordert Nivorel 3 "
                    "V3.32.03498</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Addon -> c_changed -  deaktiviert - veränderte Dateien wurden "
                    "festgestellt.</font><br/><br/>"
                    "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                    "<font color=\"#5fbf5f\">new&lt;1&gt;.peaddon - Aktivierung</font><br/><br/>"
                    "<font color=\"#bf5f5f\">gone.peaddon - Deaktivierung</font><br/><br/>");
}
