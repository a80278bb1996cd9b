#pragma once
// The catalogues of the add-on packages that come with the program, as the tests of every
// layer read them: the folder beside the test program, each package's catalogue file (named
// by its descriptor) and the kernels a catalogue names.

#include "postprocessing/AddonImport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"

#include "engine/SystemFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

// The folder of the shipped packages beside the test program.
inline QString shippedAddonFolder()
{
    return SystemFolders::dataFolder() + QStringLiteral("/addons");
}

// The catalogue file a shipped package's descriptor names.
inline QString shippedAddonCatalogue(const SShippedAddon& package)
{
    SAddonInfo info;
    readAddonInfo(info, package.descriptor);
    return QFileInfo(package.descriptor).path() + "/" + info.strXml + "/" + info.strPpXml;
}

// The kernels an operator catalogue names, in file order; empty when it does not parse.
inline QStringList shippedCatalogueKernels(const QString& path)
{
    QFile file(path);
    CXmlElementList doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.parse(&file)) return {};
    QStringList kernels;
    for (const int op : doc.descendants(doc.documentElement(), u"operator"))
        kernels.append(doc.attribute(op, u"kernel"));
    return kernels;
}
