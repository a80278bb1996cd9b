#pragma once
// The catalogues of the add-on packages that come with the program, as the tests of every
// layer read them: the folder beside the test program, each package's catalogue file (named
// by its descriptor) and the kernels a catalogue names; and how visibly an operator of a
// package changed a picture.

#include "postprocessing/AddonImport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"

#include "engine/SystemFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

// The share of pixels whose largest channel change exceeds three 8-bit steps.
inline double visiblyChangedShare(const std::vector<std::uint16_t>& before,
                                  const std::vector<std::uint16_t>& after)
{
    if (before.size() != after.size() || before.empty()) return 0.0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < before.size(); i += 3)
    {
        int most = 0;
        for (int c = 0; c < 3; ++c)
            most = std::max(most, std::abs(int(before[i + c]) - int(after[i + c])));
        changed += most > 3 * 257 ? 1 : 0;
    }
    return double(changed) / double(before.size() / 3);
}
