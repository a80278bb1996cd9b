// The add-on table: descriptors read at start-up, accepted or rejected by product,
// version and the sizes recorded in their install lists.
#include "postprocessing/AddonPackages.h"

#include "AddonTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace
{
class AddonTableTest : public AddonFolderFixture
{
protected:
    // Runs AddonLoadAllInformation on the fixture's user folder and returns everything it printed,
    // so tests can compare the exact load report; calling it again reloads the same table, which
    // lets one test change files between two loads.
    std::string load()
    {
        // Capture has to start before the load and be collected after it, otherwise the report
        // reaches the console and the returned text is empty.
        testing::internal::CaptureStdout();
        table.AddonLoadAllInformation(userFolder);
        return testing::internal::GetCapturedStdout();
    }

    // One table per test, reused by every load in it, so each load must leave entries from earlier
    // loads replaced.
    CAddonTable table;
};

// Sixty-one underscores and a newline: the line every load report ends with, even when nothing was
// found.
const std::string kRule = std::string(61, '_') + "\n";
} // namespace

TEST(AddonNames, OnlyBareNamesAreAccepted)
{
    // Anything with a slash, a backslash, a drive prefix, or that is empty, "." or ".." is
    // refused; "..xml" and a name with a space count as plain.
    const std::pair<const char*, bool> cases[] = {
        {"extra.xml", true},  {"my addon.xml", true}, {"..xml", true},         {"", false},
        {".", false},         {"..", false},          {"../extra.xml", false}, {"/etc/passwd", false},
        {"xml/extra", false}, {"..\\extra", false},   {"C:\\x.xml", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(isPlainAddonName(QString::fromUtf8(name)), plain) << name;
}

TEST(AddonNames, PathsStayInsideTheFolder)
{
    // A trailing slash on the folder is optional, and ".." is resolved before comparing, so "x/.."
    // stays inside.
    EXPECT_TRUE(isPathInsideFolder("/u/Addons/textures/a.dat", "/u/Addons/"));
    EXPECT_TRUE(isPathInsideFolder("/u/Addons/x/../a.dat", "/u/Addons"));
    EXPECT_FALSE(isPathInsideFolder("/u/Addons/../options.ini", "/u/Addons/"));
    // A sibling folder that only shares the prefix "/u/Addons" is outside, so the check is not a
    // plain string prefix test.
    EXPECT_FALSE(isPathInsideFolder("/u/AddonsX/a.dat", "/u/Addons/"));
    // The folder itself is not inside itself, and an empty path is never inside.
    EXPECT_FALSE(isPathInsideFolder("/u/Addons", "/u/Addons/"));
    EXPECT_FALSE(isPathInsideFolder("", "/u/Addons/"));
}

TEST(AddonVersion, TriplesCompareAsOneNumber)
{
    EXPECT_EQ(addonVersionNumber(3, 32, 3498), PROGRAM_VERSION_NUMBER);
    // Three -1 values give -10000000 - 100000 - 1 = -10100001, consistent with weights of 10^7,
    // 10^5 and 1 for major, minor and build.
    EXPECT_EQ(addonVersionNumber(-1, -1, -1), -10100001);
    // Extreme descriptor values neither overflow nor wrap round to "old enough".
    EXPECT_GT(addonVersionNumber(2147483647, 2147483647, 2147483647), PROGRAM_VERSION_NUMBER);
}

TEST_F(AddonTableTest, DescriptorKeysAndDefaults)
{
    // Booleans written as true, "true" and 1 must all read as true; the path fields are bare
    // names, so they survive the name check.
    writeIni(addons + "full.peaddon", {{"Addon/name", "Full"},
                                       {"Addon/textures_2d", true},
                                       {"Addon/textures_3d", "true"},
                                       {"Addon/textures_an", 1},
                                       {"Addon/textures_li", false},
                                       {"Addon/textures_nat", true},
                                       {"Addon/textures_cd0", true},
                                       {"Addon/textures_cd2", true},
                                       {"Addon/ppxml", "full.xml"},
                                       {"Addon/settings", "settings"},
                                       {"Addon/textures", "tex"},
                                       {"Addon/xml", "xml"},
                                       {"Addon/presets", "full_"},
                                       {"Addon/hash", 290671},
                                       {"Addon/addonversion", 7},
                                       {"Addon/family", 5},
                                       {"Addon/majorversion", 3},
                                       {"Addon/minorversion", 1},
                                       {"Addon/buildversion", 12}});
    SAddonInfo info;
    // Set beforehand to show that reading a descriptor clears the flag; only the table's load
    // decides activity.
    info.bActive = true;
    readAddonInfo(info, addons + "full.peaddon");
    EXPECT_FALSE(info.bActive);
    EXPECT_EQ(info.strName, "Full");
    EXPECT_TRUE(info.bTextures2d && info.bTextures3d && info.bTexturesAn && info.bTexturesNat &&
                info.bTexturesCd0 && info.bTexturesCd2);
    EXPECT_FALSE(info.bTexturesLi);
    EXPECT_EQ(info.strPpXml, "full.xml");
    EXPECT_EQ(info.strSettings, "settings");
    EXPECT_EQ(info.strTextures, "tex");
    EXPECT_EQ(info.strXml, "xml");
    EXPECT_EQ(info.strPresets, "full_");
    EXPECT_EQ(info.iHash, 290671);
    EXPECT_EQ(info.iAddonVersion, 7);
    EXPECT_EQ(info.iFamily, 5);
    EXPECT_EQ(info.iMajorVersion, 3);
    EXPECT_EQ(info.iMinorVersion, 1);
    EXPECT_EQ(info.iBuildVersion, 12);

    // The same info is read again from a file with no Addon group: every field is reset to its
    // default rather than kept from the first read, with versions and family at -1, hash and
    // status at 0.
    writeIni(addons + "empty.peaddon", {{"Other/name", "x"}});
    readAddonInfo(info, addons + "empty.peaddon");
    EXPECT_TRUE(info.strName.isEmpty());
    EXPECT_FALSE(info.bTextures2d);
    EXPECT_EQ(info.iHash, 0);
    EXPECT_EQ(info.iAddonVersion, -1);
    EXPECT_EQ(info.iFamily, -1);
    EXPECT_EQ(info.iMajorVersion, -1);
    EXPECT_EQ(info.iStatus, 0);
}

TEST_F(AddonTableTest, NamesThatWouldLeaveTheAddonsTreeAreDropped)
{
    // Each path field climbs out, is absolute or holds a backslash, so each is emptied while the
    // name is still read.
    writeIni(addons + "evil.peaddon", {{"Addon/name", "Evil"},
                                       {"Addon/ppxml", "../../options.ini"},
                                       {"Addon/presets", "../nivorelpp_vu_"},
                                       {"Addon/settings", "/etc"},
                                       {"Addon/textures", ".."},
                                       {"Addon/xml", "a\\b"}});
    SAddonInfo info;
    readAddonInfo(info, addons + "evil.peaddon");
    EXPECT_EQ(info.strName, "Evil");
    EXPECT_TRUE(info.strPpXml.isEmpty());
    EXPECT_TRUE(info.strPresets.isEmpty());
    EXPECT_TRUE(info.strSettings.isEmpty());
    EXPECT_TRUE(info.strTextures.isEmpty());
    EXPECT_TRUE(info.strXml.isEmpty());
}

TEST_F(AddonTableTest, NoAddonsFolderLeavesEveryEntryInactive)
{
    // Without the add-on folder the report holds only the header and the closing rule.
    ASSERT_TRUE(QDir(addons).removeRecursively());
    EXPECT_EQ(load(), "Loading Addons...\n" + kRule);
    // Every one of the ADDON_TABLE_SIZE entries must stay inactive.
    for (unsigned i = 0; i < ADDON_TABLE_SIZE; ++i)
        EXPECT_FALSE(table.isAddonActive(i));
}

TEST_F(AddonTableTest, AValidAddonIsAccepted)
{
    installAddon("alpha");
    EXPECT_EQ(load(), "Loading Addons...\n Addon 'alpha' accepted\n" + kRule);
    EXPECT_TRUE(table.isAddonActive(0));
    // "extra.xml" and "ex_" are the support helper's defaults for an installed add-on.
    EXPECT_EQ(table.addonPpXml(0), "extra.xml");
    EXPECT_EQ(table.addonPresets(0), "ex_");
    EXPECT_EQ(table.info(0)->iStatus, eADDON_OK);
    EXPECT_FALSE(table.isAddonActive(1));
}

TEST_F(AddonTableTest, ProductVersionAndInstallListDecide)
{
    struct Case
    {
        const char* what;
        Keys extra;
        bool withList;
        bool active;
        int status;
    };
    // Minor version 31 is below the program's 32, so it counts as older and is accepted; build
    // 3499 is one above 3498 and rejected; a huge major must not wrap round to an old number; the
    // hash is not compared; a missing install list leaves the entry inactive with status still
    // eADDON_OK, unlike an incompatible one.
    const Case cases[] = {
        {"same version", {}, true, true, eADDON_OK},
        {"older version", {{"Addon/minorversion", 31}}, true, true, eADDON_OK},
        {"other product", {{"Addon/family", 4}}, true, false, eADDON_INCOMPATIBLE},
        {"no family", {{"Addon/family", QVariant()}}, true, false, eADDON_INCOMPATIBLE},
        {"one build newer", {{"Addon/buildversion", 3499}}, true, false, eADDON_INCOMPATIBLE},
        {"huge major", {{"Addon/majorversion", 2147483647}}, true, false, eADDON_INCOMPATIBLE},
        {"other hash is not checked", {{"Addon/hash", 1}}, true, true, eADDON_OK},
        {"no install list", {}, false, false, eADDON_OK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        installAddon("beta", c.extra);
        // An invalid QVariant in the overrides marks the family key for deletion, so the
        // descriptor lacks the key entirely rather than holding an empty value.
        if (c.extra.count("Addon/family") && !c.extra.at("Addon/family").isValid())
        {
            QSettings ini(addons + "beta.peaddon", QSettings::IniFormat);
            ini.remove("Addon/family");
        }
        if (!c.withList) QFile::remove(addons + "beta.ini");
        const std::string out = load();
        EXPECT_EQ(table.isAddonActive(0), c.active);
        EXPECT_EQ(table.info(0)->iStatus, c.status);
        // Each report line for an add-on ends in "' accepted" or "' rejected".
        EXPECT_NE(out.find(c.active ? "' accepted" : "' rejected"), std::string::npos);
    }
}

TEST_F(AddonTableTest, AnEmptyInstallListIsNotUsable)
{
    installAddon("gamma");
    // A list with Amount 0 behaves like a missing list: inactive, yet not marked incompatible or
    // changed.
    writeIni(addons + "gamma.ini", {{"Amount", 0}});
    load();
    EXPECT_FALSE(table.isAddonActive(0));
    EXPECT_EQ(table.info(0)->iStatus, eADDON_OK);
}

TEST_F(AddonTableTest, AChangedTextureRejectsButAnEditedPresetDoesNot)
{
    installAddon("delta");
    // Editing a preset under settings does not reject the add-on, so those files are not
    // size-checked.
    writeTestFile(addons + "settings/ex_delta.ini", "[General]\nedited=1\n");
    load();
    EXPECT_TRUE(table.isAddonActive(0));

    // Six bytes now, so the report shows the listed size against the six found, and the entry
    // becomes eADDON_CHANGED.
    writeTestFile(addons + "textures/delta.dat", "123456");
    const std::string out = load();
    EXPECT_FALSE(table.isAddonActive(0));
    EXPECT_EQ(table.info(0)->iStatus, eADDON_CHANGED);
    const std::string line =
        " Addon File " + (addons + "textures/delta.dat").toStdString() + " -> wrong size: 4/6\n";
    EXPECT_EQ(out, "Loading Addons...\n" + line + " Addon 'delta' rejected\n" + kRule);
}

TEST_F(AddonTableTest, ListedFilesOutsideTheAddonsTreeAreNotTrusted)
{
    installAddon("eps");
    const QString outside = userFolder + "options.ini";
    writeTestFile(outside, "[General]\n");
    const QString sneaky = addons + "textures/../../options.ini";
    // A listed file in the user folder but outside the add-on tree marks the add-on as changed
    // even though the file exists.
    writeInstallList("eps", {outside});
    load();
    EXPECT_FALSE(table.isAddonActive(0));
    EXPECT_EQ(table.info(0)->iStatus, eADDON_CHANGED);

    // A path that starts inside the tree but climbs out through ".." is refused as well.
    writeInstallList("eps", {sneaky});
    load();
    EXPECT_FALSE(table.isAddonActive(0));
}

TEST_F(AddonTableTest, AForgedAmountDoesNotRunAway)
{
    installAddon("zeta");
    {
        QSettings list(addons + "zeta.ini", QSettings::IniFormat);
        // The count far exceeds the entries written; the load must still finish and accept the
        // add-on.
        list.setValue("Amount", 2147483647);
    }
    load();
    EXPECT_TRUE(table.isAddonActive(0));
}

TEST_F(AddonTableTest, ACheckedEntryWithoutSizeCountsAsChanged)
{
    installAddon("eta");
    {
        QSettings list(addons + "eta.ini", QSettings::IniFormat);
        // Entry 2 keeps its name but loses its size, which counts as a changed file.
        list.remove("size2");
    }
    load();
    EXPECT_FALSE(table.isAddonActive(0));
    EXPECT_EQ(table.info(0)->iStatus, eADDON_CHANGED);
}

TEST_F(AddonTableTest, OnlyTheFirst128DescriptorsInNameOrderGetEntries)
{
    // Zero-padded names make name order match number order, so p000 to p127 fill entries 0 to 127
    // and p128 and p129 are left out.
    for (int i = 0; i < 130; ++i)
        writeDescriptor(QStringLiteral("p%1.peaddon").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("n%1").arg(i));
    // A file without the descriptor suffix gets no entry even though it shares the prefix.
    writeTestFile(addons + "p000.txt", "not a descriptor");
    const std::string out = load();
    EXPECT_EQ(table.info(0)->strName, "n0");
    EXPECT_EQ(table.info(127)->strName, "n127");
    EXPECT_EQ(out.find("'n128'"), std::string::npos);
    // Past the table's end the lookups return nullptr, false or empty strings instead of failing,
    // even at index 1000.
    EXPECT_EQ(table.info(128), nullptr);
    EXPECT_FALSE(table.isAddonActive(128));
    EXPECT_TRUE(table.addonPpXml(128).isEmpty());
    EXPECT_TRUE(table.addonPresets(1000).isEmpty());
    EXPECT_EQ(table.addonPpXml(127), "extra.xml");
}

// The start-up cleaning: files no install list names go, listed ones and their ".jpg" and
// ".tif" namesakes stay, empty folders are removed.
TEST_F(AddonTableTest, UnlistedFilesAreRemovedAtStart)
{
    installAddon("alpha");
    const QString& a = addons;
    // Namesakes of a listed "alpha.dat" with the ".jpg" and ".tif" suffixes are kept.
    writeTestFile(a + "textures/alpha.jpg", "j");
    writeTestFile(a + "textures/alpha.tif", "t");
    writeTestFile(a + "textures/gone.dat", "g");
    writeTestFile(a + "settings/ex_gone.ini", "[General]\n");
    writeTestFile(a + "xml/other.xml", "<operators/>"); // catalogues are never candidates
    // Only the folder layout decides what goes: "gone.dat" and "ex_gone.ini" are named by no list.
    removeUnusedAddonFiles(userFolder);
    EXPECT_EQ(QDir(a + "textures").entryList(QDir::Files, QDir::Name),
              (QStringList{"alpha.dat", "alpha.jpg", "alpha.tif"}));
    EXPECT_EQ(QDir(a + "settings").entryList(QDir::Files), QStringList{"ex_alpha.ini"});
    EXPECT_TRUE(QFileInfo::exists(a + "xml/other.xml"));

    // A removed add-on (descriptor, catalogue and list gone): its copies and then the
    // empty folders go at the next start.
    for (const char* name : {"alpha.peaddon", "alpha.ini", "xml/extra.xml", "xml/other.xml"})
        QFile::remove(a + QLatin1String(name));
    // With no list left, the copies go, and then every folder emptied by that, up to the add-on
    // folder itself.
    removeUnusedAddonFiles(userFolder);
    EXPECT_FALSE(QFileInfo::exists(a + "textures"));
    EXPECT_FALSE(QFileInfo::exists(a + "settings"));
    EXPECT_FALSE(QFileInfo::exists(a + "xml"));
    EXPECT_FALSE(QFileInfo::exists(a));
}

// An install list written before the user folder moved still protects its files.
TEST_F(AddonTableTest, ListsFromAnEarlierUserFolderStillProtectTheirFiles)
{
    installAddon("beta");
    // Rewrites every listed name to carry an earlier user folder prefix; the loop is bounded by
    // the list's own Amount.
    QSettings list(addons + "beta.ini", QSettings::IniFormat);
    for (int k = 0; k < list.value("Amount").toInt(); ++k)
        list.setValue(QString("name%1").arg(k),
                      list.value(QString("name%1").arg(k)).toString().replace(userFolder, "/old/home/Nivorel 3/"));
    // Flushes the rewrite to disk before the clean reads the list, while this QSettings object
    // stays open.
    list.sync();
    // The files stay, so matching a listed name against a file cannot rest on the full path as
    // written.
    removeUnusedAddonFiles(userFolder);
    EXPECT_TRUE(QFileInfo::exists(addons + "textures/beta.dat"));
    EXPECT_TRUE(QFileInfo::exists(addons + "settings/ex_beta.ini"));
}
