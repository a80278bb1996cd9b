/*
 * Installs an add-on package into the user's "Addons/" tree, removes one again through its install
 * list, finds the shipped packages and builds the information box text. importAddonPackage reads
 * and checks the descriptor and plans one SCopy per file. It refuses a package whose files are the
 * installed ones, copies every file into a staging folder and checks its size. It then writes the
 * install list there, and replaceAll moves everything into place with roll-back. Staged files are
 * named by their plan index ("staging + k", and "old k" for a replaced file), so
 * importAddonPackage and replaceAll must agree on that numbering.
 */
#include "postprocessing/AddonImport.h"

#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace
{
// One planned copy; checkSize becomes the install list's "checksize" entry, which is false only
// for presets.
struct SCopy
{
    QString source;
    QString destination;
    bool checkSize = true;
};

QString addonsFolder(const QString& userFolder)
{
    return userFolder + QStringLiteral("Addons/");
}

// Drops everything from the last "." and appends ".ini": "a.b.peaddon" gives addons + "a.b.ini",
// and "foo" gives "foo.ini".
QString installListPath(const QString& addons, const QString& descriptorName)
{
    const qsizetype dot = descriptorName.lastIndexOf(QLatin1Char('.'));
    return addons + (dot < 0 ? descriptorName : descriptorName.left(dot)) + QStringLiteral(".ini");
}

// The regular files (no links) of a package folder that match the pattern, in name order.
// A folder the descriptor does not name gives none.
QStringList packageFiles(const QString& dir, const QString& folder, const QString& pattern)
{
    if (folder.isEmpty()) return {};
    return QDir(dir + folder).entryList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist, so a destination not yet
    // installed never matches, and two missing files do not compare equal.
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

bool renameOver(const QString& from, const QString& to)
{
    // Succeeds only when std::rename returns 0; the names are passed in the local file name
    // encoding.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Moves the staged copies over their destinations, keeping every replaced file in the
// staging folder; on a failure everything is put back. The install list is the last
// copy's destination.
bool replaceAll(const std::vector<SCopy>& copies, const QString& staging)
{
    // moved records an index before its staged file is moved in, so a failure of that second
    // rename still puts the parked old file back.
    std::vector<int> moved;
    std::vector<bool> hadOld(copies.size(), false);
    const auto rollBack = [&]
    {
        // Undoes in reverse order; an index without an old file has its new destination removed.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        {
            const SCopy& c = copies[size_t(*it)];
            if (hadOld[size_t(*it)])
                renameOver(staging + QStringLiteral("old%1").arg(*it), c.destination);
            else
                QFile::remove(c.destination);
        }
    };
    for (size_t k = 0; k < copies.size(); ++k)
    {
        const QString& destination = copies[k].destination;
        hadOld[k] = QFileInfo::exists(destination);
        // Parks the existing file as "old<k>" in the staging folder; on success it goes away with
        // the QTemporaryDir, which removes itself when destroyed.
        if (hadOld[k] && !renameOver(destination, staging + QStringLiteral("old%1").arg(k)))
        {
            rollBack();
            return false;
        }
        moved.push_back(int(k));
        if (!renameOver(staging + QString::number(k), destination))
        {
            rollBack();
            return false;
        }
    }
    return true;
}
} // namespace

SAddonImport importAddonPackage(const QString& descriptorPath, const QString& userFolder)
{
    SAddonImport import;
    QString path = descriptorPath;
    // Backslashes become "/" so the split into folder and name below also works for Windows-style
    // paths.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    readAddonInfo(import.info, path);
    const SAddonInfo& info = import.info;
    if (info.iFamily != ADDON_PRODUCT_FAMILY || info.iHash != ADDON_PRODUCT_HASH)
    {
        import.result = EAddonImport::eNotCompatible;
        return import;
    }
    // Example: 3.32.3498 gives (3 x 100 + 32) x 100000 + 3498 = 33203498, equal to
    // PROGRAM_VERSION_NUMBER and accepted; build 3499 would be too new.
    if (addonVersionNumber(info.iMajorVersion, info.iMinorVersion, info.iBuildVersion) > PROGRAM_VERSION_NUMBER)
    {
        import.result = EAddonImport::eTooNew;
        return import;
    }

    // Without a "/", slash is -1, so dir is empty and name is the whole path.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString dir = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const QString addons = addonsFolder(userFolder);

    // The plan: descriptor, catalogue, presets (not size-checked), textures.
    std::vector<SCopy> copies;
    // Index 0 is the descriptor and 1 the catalogue; the install list's "remove" flag (k < 2)
    // depends on this order.
    copies.push_back({path, addons + name});
    copies.push_back({dir + info.strXml + QLatin1Char('/') + info.strPpXml,
                      addons + QStringLiteral("xml/") + info.strPpXml});
    for (const QString& file : packageFiles(dir, info.strSettings, QStringLiteral("*.ini")))
        copies.push_back({dir + info.strSettings + QLatin1Char('/') + file,
                          addons + QStringLiteral("settings/") + file, false});
    for (const QString& file : packageFiles(dir, info.strTextures, QStringLiteral("*.dat")))
        copies.push_back(
            {dir + info.strTextures + QLatin1Char('/') + file, addons + QStringLiteral("textures/") + file});

    // Checked before any folder is created or any file is touched, so a refusal changes nothing.
    for (const SCopy& c : copies)
    {
        if (sameFile(c.source, c.destination))
        {
            import.result = EAddonImport::eInsideAddons;
            import.file = c.source;
            return import;
        }
    }

    for (const char* sub : {"xml", "settings", "textures"})
        QDir().mkpath(addons + QLatin1String(sub));
    // The staging folder lies inside "Addons/" so the later renames stay on one file system.
    QTemporaryDir stagingDir(addons + QStringLiteral(".nivorel-import-XXXXXX"));
    const QString staging = stagingDir.path() + QLatin1Char('/');
    import.result = EAddonImport::eCopyFailed;
    // The result is preset to eCopyFailed, so every return before the end reports it. file names
    // "Addons/" when no staging folder exists, and otherwise the catalogue's source.
    if (!stagingDir.isValid() || info.strPpXml.isEmpty() || !isPlainAddonName(name))
    {
        import.file = stagingDir.isValid() ? copies[1].source : addons;
        return import;
    }
    for (size_t k = 0; k < copies.size(); ++k)
    {
        const QFileInfo source(copies[k].source);
        const QString staged = staging + QString::number(k);
        // Non-files and links are refused; the size comparison catches a copy that came out short.
        if (!source.isFile() || source.isSymLink() || !QFile::copy(copies[k].source, staged) ||
            QFileInfo(staged).size() != source.size())
        {
            import.file = copies[k].source;
            return import;
        }
    }

    // The install list goes in with the copies, as their last file.
    const QString listPath = installListPath(addons, name);
    // The install list takes index copies.size(), one past the last staged copy, so the names
    // cannot collide.
    const QString stagedList = staging + QString::number(copies.size());
    const SafeFile::SOutcome written = SafeFile::writeIni(
        stagedList,
        [&copies](QSettings& list)
        {
            // Sizes are taken from the sources, which the copy check showed equal to the staged
            // files. Only the descriptor and catalogue are flagged for removal; presets and
            // textures are left to removeUnusedAddonFiles, which deletes files no install list
            // names.
            list.setValue(QStringLiteral("Amount"), int(copies.size()));
            for (size_t k = 0; k < copies.size(); ++k)
            {
                list.setValue(QStringLiteral("name%1").arg(k), copies[k].destination);
                list.setValue(QStringLiteral("size%1").arg(k), QFileInfo(copies[k].source).size());
                list.setValue(QStringLiteral("remove%1").arg(k), k < 2);
                list.setValue(QStringLiteral("checksize%1").arg(k), copies[k].checkSize);
            }
        });
    // The list is moved in last, so it lands only after every copy is in place.
    std::vector<SCopy> all = copies;
    all.push_back({stagedList, listPath});
    if (!written.ok() || !replaceAll(all, staging))
    {
        import.file = written.ok() ? addons : listPath;
        return import;
    }
    import.result = EAddonImport::eImported;
    // files holds the installed copies without the install list.
    for (const SCopy& c : copies)
        import.files.append(c.destination);
    return import;
}

SAddonRemoval removeAddonPackage(const QString& descriptorName, const QString& userFolder)
{
    SAddonRemoval removal;
    // A name with separators or "."/".." yields an empty removal before any path is built from it.
    if (!isPlainAddonName(descriptorName)) return removal;
    const QString addons = addonsFolder(userFolder);
    const QString canonicalAddons = QFileInfo(addons).canonicalFilePath();
    const QString listPath = installListPath(addons, descriptorName);
    if (!QFileInfo(listPath).isFile()) return removal;
    {
        const QSettings list(listPath, QSettings::IniFormat);
        // Amount is capped by the key count, as at start-up, so a forged count cannot make the
        // loop run on and on.
        const int amount = std::min<qsizetype>(list.value(QStringLiteral("Amount")).toInt(), list.allKeys().size());
        for (int k = 0; k < amount; ++k)
        {
            if (!list.value(QStringLiteral("remove%1").arg(k)).toBool()) continue;
            const QString file = list.value(QStringLiteral("name%1").arg(k)).toString();
            if (file.isEmpty()) continue;
            // The folder the file is in, with its links resolved, must be "Addons/" or below it.
            const QFileInfo entry(file);
            const QString folder = QFileInfo(entry.absolutePath()).canonicalFilePath();
            // Both a lexical check and a check of the link-resolved folder must pass; if "Addons/"
            // itself has no canonical path, every entry is refused.
            const bool inside = isPathInsideFolder(file, addons) && !canonicalAddons.isEmpty() &&
                                (folder == canonicalAddons || folder.startsWith(canonicalAddons + QLatin1Char('/')));
            if (!inside || entry.isDir())
            {
                removal.refused.append(file);
                continue;
            }
            if (QFile::remove(file)) removal.deleted.append(file);
        }
    }
    // The list is deleted even when entries were refused, and it comes last in deleted.
    if (QFile::remove(listPath)) removal.deleted.append(listPath);
    return removal;
}

QList<SShippedAddon> shippedAddonPackages(const QString& dataFolder)
{
    QList<SShippedAddon> packages;
    const QString root = dataFolder + QStringLiteral("/addons/");
    const QStringList folders =
        QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& id : folders)
    {
        // Example: the folder "foo" must hold "foo/foo.peaddon".
        const QString descriptor = root + id + QLatin1Char('/') + id + QStringLiteral(".peaddon");
        const QFileInfo file(descriptor);
        if (!file.isFile() || file.isSymLink()) continue;
        SAddonInfo info;
        readAddonInfo(info, descriptor);
        // A descriptor without a name shows the folder name instead.
        packages.append({id, descriptor, info.strName.isEmpty() ? id : info.strName});
    }
    return packages;
}

bool isAddonInstalled(const QString& descriptorName, const QString& userFolder)
{
    // Requires both the install list and the descriptor to exist as files.
    return isPlainAddonName(descriptorName) &&
           QFileInfo(installListPath(addonsFolder(userFolder), descriptorName)).isFile() &&
           QFileInfo(addonsFolder(userFolder) + descriptorName).isFile();
}

QStringList installedAddonDescriptors(const QString& userFolder)
{
    return QDir(addonsFolder(userFolder)).entryList({QStringLiteral("*.peaddon")}, QDir::Files, QDir::Name);
}

bool isAddonListed(const SAddonInfo& info)
{
    // An empty or accepted-but-inactive slot (status 0, not active) is left out.
    return info.bActive || info.iStatus != eADDON_OK;
}

QString addonInformationHtml(const CAddonTable& table, const QStringList& imported, const QStringList& removed,
                             const QString& programName)
{
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    const QString end = QStringLiteral("</font><br/><br/>");
    QString html;
    // Walks the whole table; empty slots drop out through isAddonListed.
    for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
    {
        const SAddonInfo* info = table.info(i);
        if (info == nullptr || !isAddonListed(*info)) continue;
        // Green only when active and unchanged; every other listed entry is red.
        html += (info->bActive && info->iStatus == eADDON_OK) ? green : red;
        html += QCoreApplication::translate("HDRMainWindow", "Addon") + QStringLiteral(" -> ") + info->strName.toHtmlEscaped() + QStringLiteral(" - ");
        if (info->iStatus == eADDON_INCOMPATIBLE)
            html += QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", "deaktiviert") + QStringLiteral(" - ") + QCoreApplication::translate("HDRMainWindow", "erfordert") +
                    QLatin1Char(' ') + programName.toHtmlEscaped() + QLatin1Char(' ') +
                    QLatin1String(PROGRAM_VERSION_TEXT);
        else if (info->iStatus == eADDON_CHANGED)
            html += QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", "deaktiviert") + QStringLiteral(" - ") +
                    QCoreApplication::translate("HDRMainWindow", "veränderte Dateien wurden festgestellt.");
        else
            html += QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", "aktiv");
        html += end;
    }
    // The restart notice appears only when this run imported or removed something.
    if (!imported.isEmpty() || !removed.isEmpty())
    {
        html += QStringLiteral("<br/><font color=\"#bfbf5f\">") + QCoreApplication::translate("HDRMainWindow", "NEUSTART erforderlich") + end;
        for (const QString& name : imported)
            html += green + name.toHtmlEscaped() + QStringLiteral(" - ") + QCoreApplication::translate("HDRMainWindow", "Aktivierung") + end;
        for (const QString& name : removed)
            html += red + name.toHtmlEscaped() + QStringLiteral(" - ") + QCoreApplication::translate("HDRMainWindow", "Deaktivierung") + end;
    }
    // When nothing was listed, a single escaped message replaces the empty text.
    if (html.isEmpty()) html = QCoreApplication::translate("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden.").toHtmlEscaped();
    return html;
}
