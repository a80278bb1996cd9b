#pragma once
// Installing and removing add-on packages, and the information text of the add-ons in use.
// Only files change: the table of this run stays, and an add-on takes effect at the next
// start.
//
// An import copies the descriptor, the operator catalogue, the presets ("*.ini" of the
// package's settings folder) and the textures ("*.dat" of its textures folder) into the
// user's "Addons/" tree and writes the install list beside the descriptor. Every copy is
// made into a staging folder inside "Addons/" and checked for its size first; only when
// all are whole do they replace their destinations, and a failure on the way puts every
// replaced file back. A package read from the very files it would replace is refused.
// A removal deletes only the listed files that lie inside "Addons/".

#include "postprocessing/AddonPackages.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class EAddonImport
{
    eImported,
    eNotCompatible, // another product or hash
    eTooNew,        // made for a later program version
    eInsideAddons,  // the package's files are the installed files themselves
    eCopyFailed,    // a file could not be copied; nothing was changed
};

struct SAddonImport
{
    EAddonImport result = EAddonImport::eCopyFailed;
    SAddonInfo info;   // the descriptor as read
    QString file;      // the file the import failed on
    QStringList files; // the installed files, in install-list order
};

// userFolder ends in "/".
SAddonImport importAddonPackage(const QString& descriptorPath, const QString& userFolder);

struct SAddonRemoval
{
    QStringList deleted; // the files removed, the install list last
    QStringList refused; // listed files outside "Addons/" (left alone)
};

// Removes the add-on whose descriptor file name (a plain name) is given.
SAddonRemoval removeAddonPackage(const QString& descriptorName, const QString& userFolder);

// A package that comes with the program: one folder per package below the data folder's
// "addons/", holding its descriptor "<id>.peaddon" and the sub-folders it names.
struct SShippedAddon
{
    QString id;         // the folder's name
    QString descriptor; // the descriptor's path
    QString name;       // the descriptor's "Addon/name" (a key of the context "peaddon")
};

// The shipped packages below dataFolder + "/addons/", in folder-name order. A folder without
// its descriptor, and folders or descriptors that are symbolic links, are passed over.
QList<SShippedAddon> shippedAddonPackages(const QString& dataFolder);

// True when the add-on with this descriptor file name is installed in the user folder.
bool isAddonInstalled(const QString& descriptorName, const QString& userFolder);

// The descriptor file names in "Addons/".
QStringList installedAddonDescriptors(const QString& userFolder);

// True when the entry is in use or was rejected at start-up.
bool isAddonListed(const SAddonInfo& info);

// The information box's rich text: one line per add-on in use or rejected, then the
// imports and removals of this run; every name escaped. programName is the program name
// text.
QString addonInformationHtml(const CAddonTable& table, const QStringList& imported, const QStringList& removed,
                             const QString& programName);
