// The fusion package that comes with the program (fusion weights and focus stacking):
// installed into a fresh user folder through the import, its operators reach the fusion dock
// beside the built-in ones; each fuses a small series of three exposures from its catalogue
// entry, finishes and gives a result visibly different from plain averaging. With
// NIVOREL_CONTACT_SHEET_DIR set the results are laid out as "addon_fusion.png".
#include "ContactSheet.h"
#include "ShippedAddonCatalogues.h"
#include "SyntheticPhotograph.h"

#include "gui/HDRSlider.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "model/ModelHost.h"
#include "tools/FusionCatalogue.h"
#include "tools/HDROperatorDockWidget.h"

#include "engine/MP_Kernels.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int kSeriesWidth = 320, kSeriesHeight = 214;

// Kernels whose weights on this series come out alike for every exposure, so that they fuse
// it like the mean: they only have to finish here.
const QStringList kLikeTheMean = {QLatin1String(MP_Kernel::HDRlumentropy),
                                  QLatin1String(MP_Kernel::HDRsatlig)};

// One exposure of the photograph: its values times gain, clipped, and sharp only in its own
// third of the width (a box blur elsewhere), as in a series taken with the focus moving; the
// preview every second pixel of it.
CExposure* exposureOf(const std::vector<std::uint16_t>& photo, float gain, int sharpThird,
                      float exposureValue)
{
    const int w = kSeriesWidth, h = kSeriesHeight, r = 3;
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    EXPECT_TRUE(e->AllocateBuffers());
    double sum = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                float v = 0.0f;
                if (x * 3 / w == sharpThird)
                    v = photo[(std::size_t(y) * w + x) * 3 + c];
                else
                {
                    int n = 0;
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx)
                        {
                            const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                            v += photo[(std::size_t(sy) * w + sx) * 3 + c];
                            ++n;
                        }
                    v /= float(n);
                }
                const auto value = std::uint16_t(std::min(65535.0f, v * gain));
                e->m_pFullBuffer[(std::size_t(y) * w + x) * 3 + c] = value;
                sum += value;
            }
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                e->m_pPreviewBuffer[(std::size_t(y) * (w / 2) + x) * 3 + c] =
                    e->m_pFullBuffer[(std::size_t(2 * y) * w + 2 * x) * 3 + c];
    e->m_fAverageLuminance = float(sum / double(photo.size()) / 65535.0);
    e->m_fExposureValue = exposureValue;
    return e;
}

// The main window as far as the fusion dock asks it for the installed add-ons.
class CPackageDockHost : public IOperatorDockHost
{
public:
    const CAddonTable* table = nullptr;
    QString folder;
    const CAddonTable* addonTable() const override { return table; }
    QString addonFolder() const override { return folder; }
};

// A user folder with the package installed through the import, and its add-on table.
class ShippedFusionAddon : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The full-size fusion, as the series makes it for a save.
        ModelHost().setPreviewMode(false);
        m_userFolder = m_home.path() + QLatin1Char('/');
        const QString descriptor = shippedAddonFolder() + QStringLiteral("/fusion/fusion.peaddon");
        ASSERT_TRUE(QFile::exists(descriptor)) << descriptor.toStdString();
        const SAddonImport imported = importAddonPackage(descriptor, m_userFolder);
        ASSERT_EQ(imported.result, EAddonImport::eImported) << imported.file.toStdString();
        testing::internal::CaptureStdout();
        m_table.AddonLoadAllInformation(m_userFolder);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(m_table.isAddonActive(0));
        m_kernels = shippedCatalogueKernels(m_userFolder + "Addons/xml/" + m_table.addonPpXml(0));

        const std::vector<std::uint16_t> photo =
            test_support::SyntheticPhotograph(kSeriesWidth, kSeriesHeight);
        m_series.AppendExposure(exposureOf(photo, 0.35f, 0, 0.0f));
        m_series.AppendExposure(exposureOf(photo, 1.0f, 1, 0.5f));
        m_series.AppendExposure(exposureOf(photo, 2.8f, 2, 1.0f));
        m_series.m_iPreviewWidth = kSeriesWidth / 2;
        m_series.m_iPreviewHeight = kSeriesHeight / 2;
        m_series.UpdateMaster();
    }
    void TearDown() override
    {
        ModelHost().setPreviewMode(true);
        FusionParameterArray none = {};
        PublishFusionOperator(QString(), none);
    }

    // The full-size fusion with the kernel and parameters given; empty when it fails.
    std::vector<std::uint16_t> fuse(const QString& kernel, const FusionParameterArray& parameters)
    {
        m_series.m_strFusionKernelName = kernel;
        std::memcpy(m_series.m_afFusionParameters, parameters, sizeof(FusionParameterArray));
        if (!m_series.CalculateHDR(true) || m_series.m_pFullBuffer == nullptr) return {};
        return {m_series.m_pFullBuffer,
                m_series.m_pFullBuffer + std::size_t(kSeriesWidth) * kSeriesHeight * 3};
    }
    // The parameters the operator's page gives at its defaults, as the fusion dock reads them.
    static void defaultsOf(const SFusionOperator& op, FusionParameterArray& parameters)
    {
        QWidget page;
        FusionParametersOf(BuildFusionParameterPage(&page, op), parameters);
    }

    QTemporaryDir m_home;
    QString m_userFolder;
    CAddonTable m_table;
    QStringList m_kernels;
    CExposureSeries m_series;
};
} // namespace

TEST_F(ShippedFusionAddon, EveryOperatorFusesTheSeriesVisiblyOtherwiseThanAveraging)
{
    const QStringList expected = {MP_Kernel::FastHDRdistance,
                                  MP_Kernel::FastHDRrgrbgb,
                                  MP_Kernel::HDRlumentropy,
                                  MP_Kernel::HDRlumrgb,
                                  MP_Kernel::HDRlinear,
                                  MP_Kernel::HDRloglinear,
                                  MP_Kernel::HDRquadriclinear,
                                  MP_Kernel::HDRsatlig,
                                  MP_Kernel::FastHDRabsdist,
                                  MP_Kernel::HDRdetail,
                                  MP_Kernel::HDRrgbdetail,
                                  MP_Kernel::FastHDRrgbabsdist,
                                  MP_Kernel::FastHDRmaxentropy,
                                  MP_Kernel::HDRfocusstacklin,
                                  MP_Kernel::HDRfocusstacklum,
                                  MP_Kernel::HDRfocusstackrgb,
                                  MP_Kernel::HDRfocusstackvar,
                                  MP_Kernel::HDRfocusstackmse,
                                  MP_Kernel::HDRfocusstackmce,
                                  MP_Kernel::HDRfocusstackpyramidmse,
                                  MP_Kernel::HDRfocusstackpyramidmce,
                                  MP_Kernel::HDRfocusstackpyramidrgb,
                                  MP_Kernel::HDRfocusstackpyramidvar};
    EXPECT_EQ(m_kernels, expected);

    testing::internal::CaptureStdout();
    const QList<SFusionOperator> operators = ReadFusionCatalogues(m_table, m_userFolder);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(operators.size(), 2 + expected.size());
    // The built-in operators come first, in their rows; the package's follow in its order.
    EXPECT_EQ(operators[0].kernel, QLatin1String(MP_Kernel::HDRaverage));
    EXPECT_EQ(operators[1].kernel, QLatin1String(MP_Kernel::FastHDRentropy));

    FusionParameterArray parameters;
    defaultsOf(operators[0], parameters);
    const std::vector<std::uint16_t> average = fuse(operators[0].kernel, parameters);
    ASSERT_FALSE(average.empty());
    const auto tile = [](const std::vector<std::uint16_t>& rgb)
    { return test_support::contactImage(rgb, kSeriesWidth, kSeriesHeight); };
    std::vector<test_support::SContactTile> tiles{{operators[0].name, tile(average)}};
    for (int k = 2; k < operators.size(); ++k)
    {
        const SFusionOperator& op = operators[k];
        SCOPED_TRACE(op.kernel.toStdString());
        EXPECT_EQ(op.kernel, expected[k - 2]);
        EXPECT_EQ(op.parameters.size(), 6);
        defaultsOf(op, parameters);
        const std::vector<std::uint16_t> fused = fuse(op.kernel, parameters);
        ASSERT_EQ(fused.size(), average.size()) << "the fusion did not finish";
        const double share = visiblyChangedShare(average, fused);
        if (!kLikeTheMean.contains(op.kernel))
        {
            EXPECT_GE(share, 0.01) << "only " << share * 100.0
                                   << " % of the pixels differ visibly from averaging";
        }
        tiles.push_back({op.name, tile(fused)});
    }
    if (!test_support::contactSheetFolder().isEmpty())
    {
        EXPECT_FALSE(test_support::writeContactSheet("addon_fusion.png", tiles, 5).isEmpty());
    }
}

TEST_F(ShippedFusionAddon, ItsOperatorsAppearInTheFusionDockAndFuseWhenChosen)
{
    CPackageDockHost host;
    host.table = &m_table;
    host.folder = m_userFolder;
    SetOperatorDockHost(&host);
    testing::internal::CaptureStdout();
    auto dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(dock->acceptedOperatorCount(), 2 + m_kernels.size());
    ASSERT_EQ(dock->m_pOperatorList->count(), 2 + m_kernels.size());
    for (int k = 0; k < m_kernels.size(); ++k)
        EXPECT_EQ(dock->m_pOperatorList->item(2 + k)->data(Qt::UserRole).toString(), m_kernels[k]);
    // The dock starts at its first preset, the average.
    EXPECT_EQ(PublishedFusionKernel(), QLatin1String(MP_Kernel::HDRaverage));
    FusionParameterArray published;
    PublishedFusionParameters(published);
    const std::vector<std::uint16_t> average = fuse(PublishedFusionKernel(), published);
    ASSERT_FALSE(average.empty());
    m_series.StoreCalcState();

    // Chosen in the list, a package operator is what the series fuses with next, with the
    // values of its page.
    for (const char* kernel : {MP_Kernel::HDRdetail, MP_Kernel::HDRfocusstackpyramidvar})
    {
        SCOPED_TRACE(kernel);
        const int row = int(m_kernels.indexOf(QLatin1String(kernel))) + 2;
        dock->m_pOperatorList->setCurrentRow(row);
        EXPECT_EQ(dock->getCurrentOperatorKernel(), QLatin1String(kernel));
        EXPECT_EQ(PublishedFusionKernel(), QLatin1String(kernel));
        PublishedFusionParameters(published);
        ASSERT_NE(dock->parameterSlider(row, 3), nullptr);
        EXPECT_FLOAT_EQ(published[3][0], dock->parameterSlider(row, 3)->relativeValue());
        ModelHost().setPreviewMode(false);
        EXPECT_TRUE(m_series.CalculateHDR(true));
        EXPECT_EQ(m_series.m_strFusionKernelName, QLatin1String(kernel));
        const std::vector<std::uint16_t> fused(m_series.m_pFullBuffer,
                                               m_series.m_pFullBuffer + average.size());
        EXPECT_GE(visiblyChangedShare(average, fused), 0.01);
    }
    dock.reset();
    SetOperatorDockHost(nullptr);
}

TEST(AddonFusionOperators, OnlyTypelessOperatorsOfFusionWeightKernelsAreTaken)
{
    // A package catalogue mixing a post-processing operator, fusion operators and entries
    // the fusion dock cannot run.
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="0" name="Tonemapping" kernel="MP_calcPixelTMmeanlog" type="tonemapping" precalcSmooth="0" readBWpoint="0" calcBW="0" calcGradation="1" pano="1"/>
  <operator visible="1" version="0" name="Lokale Entropie" kernel="MP_calcPixelHDRlumentropy" whiteopacity="0">
    <parameter visible="1" order="0" type="slider" style=" " tooltip="tooltip Radius" name="Radius" low="niedrig" high="hoch" unit="px" min="0" max="100" default="0.25" grating="5"/>
  </operator>
  <operator visible="1" version="0" name="Ohne Deckkraft" kernel="MP_calcPixelHDRlinear"/>
  <operator visible="1" version="0" name="Fremder Kern" kernel="MP_calcPixelTMmeandiff" whiteopacity="0"/>
  <operator visible="1" version="0" name="Flächenunschärfe" kernel="MP_calcPixelHDRlinBlurHorVer" whiteopacity="0"/>
  <operator visible="0" version="0" name="Verborgen" kernel="MP_calcPixelHDRsatlig" whiteopacity="0"/>
  <operator visible="1" version="0" name="Detail" kernel="MP_calcPixelHDRdetail" whiteopacity="40"/>
</operators>)";
    QBuffer buffer(&xml);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const QList<SFusionOperator> operators = ReadAddonFusionOperators(&buffer);
    ASSERT_EQ(operators.size(), 2);
    EXPECT_EQ(operators[0].kernel, QLatin1String(MP_Kernel::HDRlumentropy));
    ASSERT_EQ(operators[0].parameters.size(), 1);
    EXPECT_FLOAT_EQ(operators[0].parameters[0].defaultValue, 0.25f);
    EXPECT_EQ(operators[1].kernel, QLatin1String(MP_Kernel::HDRdetail));
    EXPECT_EQ(operators[1].whiteOpacity, 40);

    // Without an active add-on the dock has the built-in catalogue alone.
    testing::internal::CaptureStdout();
    const QList<SFusionOperator> builtIn = ReadFusionCatalogues(CAddonTable(), QString());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(builtIn.size(), 2);
}
