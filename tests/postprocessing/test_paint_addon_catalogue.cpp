// The painting kernels come with add-on catalogues: an installed add-on whose catalogue names
// each of them loads with the controls on the kernels' rows (the layer combo on the row before
// the geometry), and a preset holding each operator at its defaults runs through the pipeline.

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
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Builds a temporary add-on whose XML catalogue is assembled from one table of kernels and
// controls, then checks that each kernel survives the way from catalogue to processed picture. The
// fixture writes the files, loads the add-on table and passes that table to the catalogue loader,
// so this order matters. It also installs the host and the texture slots, which are process-wide
// and are released again in TearDown. For each table entry the test compares the loaded controls
// with the registered kernel's rows, saves the defaults as a preset, reloads it and runs it on a
// generated picture.
QByteArray slider(const char* name, const char* value)
{
    // Both arguments go into the markup unescaped, so they must not contain quotes, ampersands or
    // angle brackets. Umlauts pass through as raw bytes and have to match the UTF-8 encoding
    // declared at the head of the catalogue.
    return QByteArray("<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\"t\" name=\"") + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"" + value +
           "\" grating=\"0\" hastexture=\"0\"/>";
}
const QByteArray kPosition = "<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Licht\" type=\"0\" x=\"0.3\" y=\"0.3\"/>";
const QByteArray kCurve = "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Kurve\" category=\"1\" default=\"1\" color=\"0\"/>";
const QByteArray kColour = "<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Linie\" r=\"0.1\" g=\"0.1\" b=\"0.3\"/>";
// Appended after each operator's own controls, which makes the combo the second to last row and
// the geometry the last one.
const QByteArray kPaintLayerAndGeometry = "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                                     "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Geometrie\"/>";

struct SPaintOperator
{
    // Serves as operator name and kernel attribute in the XML, as lookup key in catalogue and
    // registry, and as the preset's file name.
    const char* kernel;
    QByteArray controls; // up to the layer row
};

// The fixture writes the catalogue from this list and the test walks the same list, so a new entry
// is both declared and checked without further changes.
const std::vector<SPaintOperator>& paintOperators()
{
    // The order of the controls is the row order, so adding or moving one shifts the rows behind
    // it. Oilpaint has one slider on row 0, which puts the layer on row 1 and the geometry on row
    // 2; WaxPaint has three controls, giving rows 3 and 4.
    static const std::vector<SPaintOperator> operators = {
        {MP_Kernel::WaxPaint, slider("Radius", "0.2") + slider("Härte", "0.5") + kPosition},
        {MP_Kernel::Plastics, slider("Radius", "0.2") + slider("Glanz", "0.5") + kPosition},
        {MP_Kernel::Warp, slider("Länge", "0.4") + slider("Glühen", "0.5") + kPosition + kCurve},
        {MP_Kernel::Oilpaint, slider("Radius", "0.02")},
        {MP_Kernel::ComicPaint,
         slider("Radius", "0.2") + slider("Linien", "0.0") + slider("Solarisation", "0.2") +
             slider("Stufen", "0.8") + kColour},
        {MP_Kernel::PencilPaint, slider("Linien", "0.5") + slider("Härte", "0.5") + kCurve},
        {MP_Kernel::ColorPencilPaint, slider("Linien", "0.5") + slider("Härte", "0.5") + kCurve},
        {MP_Kernel::LightPaint,
         slider("Leuchten", "0.5") + slider("Schwelle", "0.1") + slider("Farbe", "0.5") + slider("Stufen", "0.3") +
             slider("Bild", "0.5")},
        {MP_Kernel::Painting, slider("Größe", "0.4") + slider("Toleranz", "0.2")},
        {MP_Kernel::Oelbild, slider("Radius", "0.1") + slider("Größe", "0.4") + slider("Toleranz", "0.3") + kPosition},
        {MP_Kernel::Hatching,
         slider("Dichte", "0.5") + slider("Länge", "0.5") + slider("Neigung", "0.7") + slider("Stärke", "1.0")},
        {MP_Kernel::ChalkPaint,
         slider("Papier", "0.0") + slider("Kontrast", "0.5") + slider("Größe", "0.5") + slider("Helligkeit", "0.3") +
             slider("Bild", "0.2") + kColour},
        {MP_Kernel::Paintbrush,
         slider("Pinsel", "0.2") + slider("Durchgänge", "0.1") + slider("Größe", "0.3") + slider("Deckung", "0.8") +
             slider("Variation", "0.0") + slider("Relief", "0.5") + kPosition},
        {MP_Kernel::AquaPaintbrush,
         slider("Pinsel", "0.2") + slider("Durchgänge", "0.2") + slider("Deckung", "0.8") +
             slider("Details", "0.5") + slider("Abnahme", "0.5") + slider("Überlappung", "0.3") +
             slider("Variation", "0.0")},
    };
    return operators;
}

// The textures of the chalk papers, brush stamps and watercolour blots, as the program loads them.
constexpr std::pair<int, int> kPaintAddonTextureSlots[] = {{510, 513}, {440, 471}, {770, 785}};

class PaintAddonCatalogue : public AddonFolderFixture
{
protected:
    void SetUp() override
    {
        AddonFolderFixture::SetUp();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>";
        for (const SPaintOperator& o : paintOperators())
            xml += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + o.kernel + "\" kernel=\"" + o.kernel +
                   "\" type=\"artwork\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                   "pano=\"1\">" +
                   o.controls + kPaintLayerAndGeometry + "</operator>";
        xml += "</operators>";
        writeDescriptor("paint.peaddon", "paint");
        writeTestFile(addons + "xml/extra.xml", xml);
        writeInstallList("paint", {});
        // Output printed while loading is captured and dropped. No assertion may return between
        // the two capture calls, or the capture would stay open.
        testing::internal::CaptureStdout();
        m_table.AddonLoadAllInformation(userFolder);
        loadOperatorCatalogues(m_catalogue, m_table, userFolder);
        testing::internal::GetCapturedStdout();
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(nullptr);
        // The slot ranges include both ends: 510 to 513 must report 4 textures, 440 to 471 must
        // report 32 and 770 to 785 must report 16.
        for (const auto& [first, last] : kPaintAddonTextureSlots)
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    }
    void TearDown() override
    {
        for (const auto& [first, last] : kPaintAddonTextureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        freePostProcessingImages();
        // The host was registered by address and is a member of the fixture, so the pointer has to
        // be withdrawn before the fixture is destroyed.
        SetPostProcessingHost(nullptr);
    }

    CAddonTable m_table;
    COperatorCatalogue m_catalogue;
    CKnownKernelsHost m_host;
};

// Deterministic interleaved RGB picture: a ramp in x and y, a channel offset, a checkerboard of 6
// by 5 pixels and a small repeating pattern. Pixel (0, 0) is 6000, 11000, 16000. Sums above 65535
// wrap in the cast: the last channel at (63, 47) adds up to 95700 and is stored as 30164.
std::vector<std::uint16_t> paintPicture(int w, int h)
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

TEST_F(PaintAddonCatalogue, EveryKernelLoadsOnItsRowsAndRunsThroughThePipeline)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> source = paintPicture(w, h);
    QTemporaryDir dir;
    for (const SPaintOperator& o : paintOperators())
    {
        SCOPED_TRACE(o.kernel);
        // The index is -1 when the add-on's operator did not reach the catalogue. The assertions
        // in this loop end the whole test, so the kernels after a failing one are not tried.
        const int index = m_catalogue.kernels().indexOf(QLatin1String(o.kernel));
        ASSERT_GE(index, 0);
        const SCatalogueEntry& entry = m_catalogue.entry(index);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        // Rows count from 0 and the geometry is the last, hence the + 1: WaxPaint has its geometry
        // on row 4 and needs 5 controls. This check also comes before the indexing by row below.
        ASSERT_EQ(entry.controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(entry.controls[d->rows.layer].eKind, eCOMBO);

        CPostProcessing saved;
        saved.setDisplayName(QStringLiteral("Malerei"));
        saved.m_vecOperators.append(catalogueDefaults(entry));
        const QString path = dir.filePath(QString::fromLatin1(o.kernel) + ".ini");
        ASSERT_TRUE(saved.savePresetTo(path, true));
        // A second object reads the file back, so the operator that runs comes from the saved
        // preset and not from memory.
        CPostProcessing pp;
        pp.setFilePath(path);
        ASSERT_TRUE(pp.loadPreset());
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        // Set anew for each kernel, because the run changes this image and the next kernel would
        // otherwise start from the previous result.
        setPostProcessingImage(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        // A run can report success without doing anything, so the picture must also differ from
        // the source.
        EXPECT_NE(std::vector<std::uint16_t>(postProcessingImage(), postProcessingImage() + source.size()), source);
    }
}
