#pragma once
// What every test of an add-on package that comes with the program needs: the package is
// installed into a fresh user folder through the import (as the import dialog does it), the
// add-on table accepts it, its catalogue is read beside the built-in one and the textures its
// descriptor switches on are loaded from the program's folder. Then every operator of its
// catalogue runs from its catalogue entry (the defaults) through the pipeline on a 1-MP
// photograph; each must finish and visibly change the picture. With NIVOREL_CONTACT_SHEET_DIR
// set the results are laid out as "addon_<id>.png".

#include "AddonCatalogueFixture.h"
#include "ContactSheet.h"
#include "ShippedAddonCatalogues.h"
#include "SyntheticPhotograph.h"

#include "postprocessing/AddonImport.h"
#include "postprocessing/textures/SystemTextures.h"

#include "engine/MP_State.h"
#include "engine/SystemFolders.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

class ShippedAddonFixture : public AddonCatalogueFixture
{
protected:
    // At least this share of the pixels must change visibly (see visiblyChangedShare).
    static constexpr double kVisibleShare = 0.01;
    static constexpr int kPhotoWidth = 1224, kPhotoHeight = 816; // 1 MP, 3:2

    void TearDown() override
    {
        // The loaded textures and the tags the catalogue set go with the test.
        MP_ResetTextureSlots();
        AddonCatalogueFixture::TearDown();
    }

    // Installs the shipped package `id` into the fresh user folder through the import, reads
    // the add-on table and the catalogues and loads the textures the descriptor switches on.
    void installShipped(const QString& id)
    {
        const QString descriptor =
            shippedAddonFolder() + QLatin1Char('/') + id + QLatin1Char('/') + id + ".peaddon";
        ASSERT_TRUE(QFile::exists(descriptor)) << descriptor.toStdString();
        const SAddonImport imported = importAddonPackage(descriptor, userFolder);
        ASSERT_EQ(imported.result, EAddonImport::eImported) << imported.file.toStdString();
        testing::internal::CaptureStdout();
        m_table.AddonLoadAllInformation(userFolder);
        loadOperatorCatalogues(m_catalogue, m_table, userFolder);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(m_table.isAddonActive(0));
        m_kernels = shippedCatalogueKernels(addons + "xml/" + m_table.addonPpXml(0));
        ASSERT_FALSE(m_kernels.isEmpty());
        loadSystemTextures(textureFolders(userFolder, SystemFolders::dataFolder()), textureGroupsOf(m_table));
    }

    // Runs every operator of the installed package's catalogue at its defaults on the 1-MP
    // photograph; each finishes and visibly changes it. Writes the contact sheet.
    void runEveryOperator(const QString& id)
    {
        const int w = kPhotoWidth, h = kPhotoHeight;
        const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
        const auto tile = [w, h](const std::vector<std::uint16_t>& rgb)
        {
            return test_support::contactImage(rgb, w, h).scaled(w / 4, h / 4, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
        };
        std::vector<test_support::SContactTile> tiles{{QStringLiteral("Original"), tile(photo)}};
        for (const QString& kernel : std::as_const(m_kernels))
        {
            SCOPED_TRACE(kernel.toStdString());
            const SCatalogueEntry* entry = entryOf(kernel.toLatin1().constData());
            ASSERT_NE(entry, nullptr);
            const std::vector<std::uint16_t> result = runPreset(catalogueDefaults(*entry), photo, w, h);
            ASSERT_EQ(result.size(), photo.size());
            const double share = visiblyChangedShare(photo, result);
            EXPECT_GE(share, kVisibleShare) << "only " << share * 100.0 << " % of the pixels changed visibly";
            tiles.push_back({entry->record.strName, tile(result)});
        }
        if (!test_support::contactSheetFolder().isEmpty())
        {
            EXPECT_FALSE(test_support::writeContactSheet("addon_" + id + ".png", tiles, 5).isEmpty());
        }
    }

    QStringList m_kernels;
};
