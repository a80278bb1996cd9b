// The art looks come with add-on catalogues: an installed add-on whose catalogue names each of
// them loads with the controls on the kernels' rows (the layer combo on the row before the
// geometry), and a preset holding each operator at its defaults runs through the pipeline.

#include "AddonTestSupport.h"
#include "PresetsTestSupport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
QByteArray artSlider(const char* name, const char* value)
{
    return QByteArray("<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\"t\" name=\"") + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"" + value +
           "\" grating=\"0\" hastexture=\"0\"/>";
}
QByteArray artPosition(const char* x, const char* y)
{
    return QByteArray("<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Punkt\" type=\"0\" x=\"") + x +
           "\" y=\"" + y + "\"/>";
}
const QByteArray kArtCurve =
    "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Kurve\" category=\"1\" default=\"1\" color=\"0\"/>";
const QByteArray kArtColour = "<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Farbe\" r=\"0.9\" g=\"0.6\" b=\"0.1\"/>";
const QByteArray kArtLayerAndGeometry = "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                                        "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Geometrie\"/>";

struct SArtOperator
{
    const char* kernel;
    QByteArray controls; // up to the layer row
};

const std::vector<SArtOperator>& artOperators()
{
    static const std::vector<SArtOperator> operators = {
        {MP_Kernel::UnderWater, artSlider("Tiefe", "0.4")},
        {MP_Kernel::C64, artSlider("Blockgröße", "0.2")},
        {MP_Kernel::Pointilize, artSlider("Größe", "0.3") + artSlider("Eigenfarbe", "0.3")},
        {MP_Kernel::Cubify, artSlider("Größe", "0.2") + artSlider("Eigenfarbe", "0.5") + artSlider("Abstand", "0.1") + kArtCurve},
        {MP_Kernel::Ornament,
         artSlider("Länge", "0.4") + artSlider("Breite", "0.1") + artSlider("Größe", "0.6") + artSlider("Ringe", "0.2") +
             artSlider("Frequenz", "0.5") + artSlider("Verjüngung", "0.3") + artSlider("Muster", "0.01") + kArtColour},
        {MP_Kernel::FotoMosaik, artSlider("Größe", "0.5") + artSlider("Vielfalt", "0.1") + artSlider("Tönung", "0.5")},
        {MP_Kernel::ThemeMosaik, artSlider("Thema", "0.5") + artSlider("Größe", "0.5") + artSlider("Tönung", "0.5")},
        {MP_Kernel::Bubble, artSlider("Größe", "0.2") + artSlider("Eigenfarbe", "0.5") + artPosition("0.3", "0.3")},
        {MP_Kernel::AirBubbles,
         artSlider("Anzahl", "0.3") + artSlider("Größe", "0.5") + artSlider("Helligkeit", "0.8") +
             artSlider("Streuung", "0.8") + artPosition("0.5", "0.9")},
        {MP_Kernel::SoapBubbles,
         artSlider("Anzahl", "0.05") + artSlider("Größe", "0.3") + artSlider("Helligkeit", "0.8") +
             artSlider("Streuung", "0.8") + artPosition("0.5", "0.5")},
        {MP_Kernel::Posterize, artSlider("Stufen", "0.3")},
        {MP_Kernel::Popart,
         artSlider("Kacheln", "0.2") + artSlider("Farbton", "0.6") + artSlider("Sättigung", "0.6") +
             artSlider("Streuung", "0.2") + artSlider("Stufen", "0.5")},
        {MP_Kernel::Flags, artSlider("Motiv", "0.2") + artSlider("Stärke", "0.5")},
        {MP_Kernel::Motiv, artSlider("Motiv", "0.0") + artSlider("Stärke", "0.8")},
        {MP_Kernel::HWMotiv, artSlider("Motiv", "0.4") + artSlider("Stärke", "0.8")},
        {MP_Kernel::Halftone, artSlider("Größe", "0.05") + artSlider("Stärke", "0.8") + artSlider("Kurve", "0.2")},
        {MP_Kernel::Border, artSlider("Weichheit", "0.3") + artSlider("Breite", "0.2") + kArtColour},
    };
    return operators;
}

// The textures of the cubes, bubbles, motifs and theme sheets, as the program loads them.
constexpr std::pair<int, int> kArtAddonTextureSlots[] = {{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}};

class ArtAddonCatalogue : public AddonFolderFixture
{
protected:
    void SetUp() override
    {
        AddonFolderFixture::SetUp();
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>";
        for (const SArtOperator& o : artOperators())
            xml += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + o.kernel + "\" kernel=\"" + o.kernel +
                   "\" type=\"artwork\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                   "pano=\"1\">" +
                   o.controls + kArtLayerAndGeometry + "</operator>";
        xml += "</operators>";
        writeDescriptor("art.peaddon", "art");
        writeTestFile(addons + "xml/extra.xml", xml);
        writeInstallList("art", {});
        testing::internal::CaptureStdout();
        m_table.AddonLoadAllInformation(userFolder);
        loadOperatorCatalogues(m_catalogue, m_table, userFolder);
        testing::internal::GetCapturedStdout();
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(nullptr);
        for (const auto& [first, last] : kArtAddonTextureSlots)
            ASSERT_EQ(MP_installGeneratedTextures(first, last), last - first + 1);
    }
    void TearDown() override
    {
        for (const auto& [first, last] : kArtAddonTextureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        freePostProcessingImages();
        SetPostProcessingHost(nullptr);
    }

    CAddonTable m_table;
    COperatorCatalogue m_catalogue;
    CKnownKernelsHost m_host;
};

std::vector<std::uint16_t> artPicture(int w, int h)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(
                    6000 + 700 * x + 400 * y + 5000 * c + (((x / 6) + (y / 5)) % 2 ? 15000 : 0) + 900 * ((x * 7 + y * 3) % 5));
    return img;
}
} // namespace

TEST_F(ArtAddonCatalogue, EveryKernelLoadsOnItsRowsAndRunsThroughThePipeline)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> source = artPicture(w, h);
    QTemporaryDir dir;
    for (const SArtOperator& o : artOperators())
    {
        SCOPED_TRACE(o.kernel);
        const int index = m_catalogue.kernels().indexOf(QLatin1String(o.kernel));
        ASSERT_GE(index, 0);
        const SCatalogueEntry& entry = m_catalogue.entry(index);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        ASSERT_EQ(entry.controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(entry.controls[d->rows.layer].eKind, eCOMBO);

        CPostProcessing saved;
        saved.setDisplayName(QStringLiteral("Kunst"));
        saved.m_vecOperators.append(catalogueDefaults(entry));
        const QString path = dir.filePath(QString::fromLatin1(o.kernel) + ".ini");
        ASSERT_TRUE(saved.savePresetTo(path, true));
        CPostProcessing pp;
        pp.setFilePath(path);
        ASSERT_TRUE(pp.loadPreset());
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        setPostProcessingImage(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        EXPECT_NE(std::vector<std::uint16_t>(postProcessingImage(), postProcessingImage() + source.size()), source);
    }
}
