#include "postprocessing/AddonPackages.h"

#include "gui/GUI_Hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace
{
const QString kRule = QString(61, QLatin1Char('_'));

// Descriptor file names of the "Addons/" folder, in name order.
QStringList descriptorFiles(const QString& addonsFolder)
{
    return QDir(addonsFolder).entryList({QStringLiteral("*.peaddon")}, QDir::Files, QDir::Name);
}

// The install list beside a descriptor: its name with everything from the last "."
// replaced by ".ini".
QString installListName(const QString& descriptor)
{
    const qsizetype dot = descriptor.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? descriptor : descriptor.left(dot)) + QStringLiteral(".ini");
}

// Size in bytes of a file that opens for reading, else 0.
qint64 readableSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.size();
}

// Checks the size-controlled entries of an install list. Returns eADDON_OK when all
// are unchanged; on the first difference prints it and returns eADDON_CHANGED. A file
// that the list places outside the "Addons/" folder is not opened and counts as changed,
// and so does an entry without its size.
int checkInstalledFiles(const QSettings& list, int amount, const QString& addonsFolder)
{
    // Every entry has at least its "name%d" key, so a list never holds more entries than
    // keys: a forged "Amount" cannot make this loop run on and on.
    const int entries = std::min<qsizetype>(amount, list.allKeys().size());
    for (int k = 0; k < entries; ++k)
    {
        if (!list.value(QStringLiteral("checksize%1").arg(k)).toBool()) continue;
        const QString path = list.value(QStringLiteral("name%1").arg(k)).toString();
        const QVariant sizeValue = list.value(QStringLiteral("size%1").arg(k));
        bool hasSize = false;
        const qint64 expected = sizeValue.toLongLong(&hasSize);
        const bool inside = isPathInsideFolder(path, addonsFolder);
        const qint64 actual = inside ? readableSize(path) : 0;
        if (hasSize && inside && expected == actual) continue;
        GUI::WriteLine(QStringLiteral(" Addon File ") + path + QStringLiteral(" -> wrong size: ") +
                       (hasSize ? QString::number(expected) : sizeValue.toString()) + QStringLiteral("/") +
                       QString::number(actual));
        return eADDON_CHANGED;
    }
    return eADDON_OK;
}
// The part of a path below its last "Addons/" folder ("textures/x.dat"); what an install
// list names stays recognisable when the user folder has moved since the import.
QString belowAddons(const QString& path)
{
    const QString marker = QStringLiteral("Addons/");
    const qsizetype at = path.lastIndexOf(marker);
    return at < 0 ? path : path.mid(at + marker.size());
}

// The plain files of a folder (a symbolic link to a folder is not entered).
QStringList plainFiles(const QString& folder)
{
    if (QFileInfo(folder).isSymLink()) return {};
    return QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

void removeUnusedAddonFiles(const QString& userFolder)
{
    const QString A = userFolder + QStringLiteral("Addons/");
    const QString T = A + QStringLiteral("textures/");
    const QString S = A + QStringLiteral("settings/");
    const QString X = A + QStringLiteral("xml/");
    QStringList candidates;
    for (const QString& folder : {T, S})
        for (const QString& name : plainFiles(folder))
            candidates.append(folder + name);
    GUI::WriteLine(QStringLiteral("Removing unused Addon files..."));

    QSet<QString> listed;
    for (const QString& name : QDir(A).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
    {
        const QSettings list(A + name, QSettings::IniFormat);
        if (!list.contains(QStringLiteral("Amount"))) continue;
        const int amount = std::min<qsizetype>(list.value(QStringLiteral("Amount")).toInt(), list.allKeys().size());
        for (int k = 0; k < amount; ++k)
        {
            QString path = list.value(QStringLiteral("name%1").arg(k)).toString();
            if (path.isEmpty()) continue;
            // A listed texture keeps its ".jpg" and ".tif" namesakes.
            listed.insert(belowAddons(path));
            path.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            listed.insert(belowAddons(path));
            path.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            listed.insert(belowAddons(path));
        }
    }
    for (const QString& path : std::as_const(candidates))
    {
        if (listed.contains(belowAddons(path))) continue;
        GUI::WriteLine(QStringLiteral(" Removing: ") + path);
        QFile::remove(path);
    }

    GUI::WriteLine(QStringLiteral("Removing unused Addon directories..."));
    for (const QString& folder : {T, S, X})
        if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink() && plainFiles(folder).isEmpty() &&
            QDir().rmdir(folder))
            GUI::WriteLine(folder);
    if (QFileInfo(A).isDir() && !QFileInfo(A).isSymLink() && plainFiles(A).isEmpty() && QDir().rmdir(A))
        GUI::WriteLine(A);
    GUI::WriteLine(kRule);
}

std::int64_t addonVersionNumber(int major, int minor, int build)
{
    return (std::int64_t(major) * 100 + minor) * 100000 + build;
}

bool isPlainAddonName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool isPathInsideFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return target.startsWith(base) && target.size() > base.size();
}

void readAddonInfo(SAddonInfo& info, const QString& path)
{
    info = SAddonInfo();
    const QSettings ini(path, QSettings::IniFormat);

    const auto readText = [&ini](const char* key, QString& field)
    {
        const QString name = QStringLiteral("Addon/") + QLatin1String(key);
        if (ini.contains(name)) field = ini.value(name).toString();
    };
    // Names that end up in paths: only bare names are taken.
    const auto readName = [&readText](const char* key, QString& field)
    {
        readText(key, field);
        if (!isPlainAddonName(field)) field.clear();
    };
    const auto readFlag = [&ini](const char* key, bool& field)
    {
        const QString name = QStringLiteral("Addon/") + QLatin1String(key);
        if (ini.contains(name)) field = ini.value(name).toBool();
    };
    const auto readInt = [&ini](const char* key, std::int32_t& field)
    {
        const QString name = QStringLiteral("Addon/") + QLatin1String(key);
        if (ini.contains(name)) field = ini.value(name).toInt();
    };

    readText("name", info.strName);
    readFlag("textures_2d", info.bTextures2d);
    readFlag("textures_3d", info.bTextures3d);
    readFlag("textures_an", info.bTexturesAn);
    readFlag("textures_li", info.bTexturesLi);
    readFlag("textures_nat", info.bTexturesNat);
    readFlag("textures_cd0", info.bTexturesCd0);
    readFlag("textures_cd2", info.bTexturesCd2);
    readName("ppxml", info.strPpXml);
    readName("settings", info.strSettings);
    readName("textures", info.strTextures);
    readName("xml", info.strXml);
    readName("presets", info.strPresets);
    readInt("hash", info.iHash);
    readInt("addonversion", info.iAddonVersion);
    readInt("family", info.iFamily);
    readInt("majorversion", info.iMajorVersion);
    readInt("minorversion", info.iMinorVersion);
    readInt("buildversion", info.iBuildVersion);
}

void CAddonTable::AddonLoadAllInformation(const QString& userFolder)
{
    GUI::WriteLine(QStringLiteral("Loading Addons..."));
    m_aAddonInfo.fill(SAddonInfo());

    const QString addonsFolder = userFolder + QStringLiteral("Addons/");
    const QStringList files = descriptorFiles(addonsFolder);
    const qsizetype count = std::min<qsizetype>(files.size(), ADDON_TABLE_SIZE);
    for (qsizetype i = 0; i < count; ++i)
    {
        SAddonInfo& entry = m_aAddonInfo[size_t(i)];
        readAddonInfo(entry, addonsFolder + files[i]);

        const std::int64_t version =
            addonVersionNumber(entry.iMajorVersion, entry.iMinorVersion, entry.iBuildVersion);
        if (entry.iFamily != ADDON_PRODUCT_FAMILY || version > PROGRAM_VERSION_NUMBER)
        {
            entry.iStatus = eADDON_INCOMPATIBLE;
        }
        else
        {
            const QSettings list(addonsFolder + installListName(files[i]), QSettings::IniFormat);
            const int amount = list.value(QStringLiteral("Amount")).toInt();
            if (amount > 0)
            {
                entry.iStatus = checkInstalledFiles(list, amount, addonsFolder);
                entry.bActive = entry.iStatus == eADDON_OK;
            }
        }
        GUI::WriteLine(QStringLiteral(" Addon '") + entry.strName +
                       (entry.bActive ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }
    GUI::WriteLine(kRule);
}

bool CAddonTable::isAddonActive(unsigned index) const
{
    return index < unsigned(ADDON_TABLE_SIZE) && m_aAddonInfo[index].bActive;
}

QString CAddonTable::addonPpXml(unsigned index) const
{
    return index < unsigned(ADDON_TABLE_SIZE) ? m_aAddonInfo[index].strPpXml : QString();
}

QString CAddonTable::addonPresets(unsigned index) const
{
    return index < unsigned(ADDON_TABLE_SIZE) ? m_aAddonInfo[index].strPresets : QString();
}

const SAddonInfo* CAddonTable::info(unsigned index) const
{
    return index < unsigned(ADDON_TABLE_SIZE) ? &m_aAddonInfo[index] : nullptr;
}
