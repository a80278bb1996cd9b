#pragma once
// Fixture of the add-on tests: a scratch user folder with an "Addons/" tree, and
// descriptors, install lists and whole installed add-ons written as the import writes them.

#include "CatalogueTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using Keys = std::map<QString, QVariant>;

// The "Addons/" tree of a user folder and the files an import leaves in it.
class CAddonFolder
{
public:
    // userFolder ends in "/".
    void setUserFolder(const QString& folder)
    {
        userFolder = folder;
        addons = userFolder + QStringLiteral("Addons/");
        for (const char* sub : {"textures", "settings", "xml"})
            QDir().mkpath(addons + QLatin1String(sub));
    }

    static void writeIni(const QString& path, const Keys& keys)
    {
        QSettings ini(path, QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            ini.setValue(key, value);
        ini.sync();
    }

    // A descriptor made for this product and version.
    void writeDescriptor(const QString& file, const QString& name, Keys extra = {})
    {
        Keys keys = {{"Addon/name", name},         {"Addon/family", 5},        {"Addon/hash", 290671},
                     {"Addon/majorversion", 3},    {"Addon/minorversion", 32}, {"Addon/buildversion", 3498},
                     {"Addon/ppxml", "extra.xml"}, {"Addon/presets", "ex_"}};
        for (const auto& [key, value] : extra)
            keys[key] = value;
        writeIni(addons + file, keys);
    }

    // An install list as the import writes it: the descriptor, the catalogue, then the
    // given installed files (presets unchecked, everything else size-checked).
    void writeInstallList(const QString& base, const QStringList& files)
    {
        Keys keys;
        const QStringList all = QStringList{addons + base + ".peaddon", addons + "xml/extra.xml"} + files;
        keys["Amount"] = int(all.size());
        for (int i = 0; i < all.size(); ++i)
        {
            keys[QStringLiteral("name%1").arg(i)] = all[i];
            keys[QStringLiteral("size%1").arg(i)] = QFileInfo(all[i]).size();
            keys[QStringLiteral("remove%1").arg(i)] = i < 2;
            keys[QStringLiteral("checksize%1").arg(i)] = !all[i].contains("/settings/");
        }
        writeIni(addons + base + ".ini", keys);
    }

    // A complete, valid add-on "base" with one texture and one preset.
    void installAddon(const QString& base, Keys extra = {})
    {
        writeDescriptor(base + ".peaddon", base, extra);
        writeTestFile(addons + "xml/extra.xml", "<operators/>");
        writeTestFile(addons + "textures/" + base + ".dat", "1234");
        writeTestFile(addons + "settings/ex_" + base + ".ini", "[General]\n");
        writeInstallList(base,
                         {addons + "textures/" + base + ".dat", addons + "settings/ex_" + base + ".ini"});
    }

    QString userFolder;
    QString addons;
};

class AddonFolderFixture : public testing::Test, public CAddonFolder
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        setUserFolder(home.path() + QStringLiteral("/Nivorel 3/"));
    }

    QTemporaryDir home{catalogueScratchBase() + "/addons-XXXXXX"};
};
