// The structure overlays are reached by kernel name only: the built-in catalogue lists none of
// them, an add-on's catalogue that lists them is read with rows matching the kernels' declared
// geometry rows, and a preset naming each runs through the pipeline over the program's own
// textures.

#include "AddonCatalogueFixture.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Builds one slider row of the catalogue XML from a row name and a default. The defaults passed
// below are fractions from 0 to 1, such as 0.625, although the row is labelled 0 to 100 %. Nothing
// is escaped, so a name must not hold quotes, ampersands or angle brackets.
QByteArray structureSlider(const char* name, const char* value)
{
    // The first literal is wrapped in a QByteArray because two plain C strings cannot be joined
    // with +.
    return QByteArray("<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\"t\" name=\"") + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"" + value +
           "\" grating=\"0\" hastexture=\"0\"/>";
}
// Its place among an operator's rows counts: in StructureGlow six sliders come first, which makes
// this row 6, the same row the contact sheet writes for that kernel.
const QByteArray kStructurePosition =
    "<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Position\" type=\"0\" x=\"0.5\" y=\"0.5\"/>";
// Where an operator has a curve, it is the last row before the layer row.
const QByteArray kStructureCurve =
    "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Maskierung\" category=\"1\" default=\"1\" color=\"0\"/>";
// The three channels differ, so the colour is a warm tint and not a grey.
const QByteArray kStructureColour =
    "<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Farbe\" r=\"1.0\" g=\"0.8\" b=\"0.5\"/>";
// The test appends this pair to every operator, layer first and geometry last. The row checks rely
// on that order, so the pair must not be repeated in an operator's own controls.
const QByteArray kStructureLayerAndGeometry = "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                                              "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Geometrie\"/>";

// One operator as the test's catalogue lists it, together with the texture slots it needs before
// it can run.
struct SStructureOperator
{
    // Serves as both the name and the kernel attribute in the XML, and as the key for finding the
    // entry and the descriptor again.
    const char* kernel;
    QByteArray controls; // up to the layer row
    // The texture slider defaults to 0 in every entry, so this is the start of the kernel's set.
    int firstSlot;       // the texture the defaults choose
    // -1 stands for a single slot. AddMicroStructure is the one entry that sets it, to cover 1000
    // to 1006.
    int lastSlot = -1;   // and the rest of its set, where it reads several
};

// The table is built on the first call and shared by SetUp, TearDown and the test, so all three
// work through the same kernels and slots. The order of the rows within an entry is the order of
// the kernel's parameters; a swapped or dropped row shifts all that follow.
const std::vector<SStructureOperator>& structureOperators()
{
    // Shared by LightBorder, FaultExposure and StructureLaser: seven sliders and the curve fill
    // rows 0 to 7, which leaves row 8 to the layer and row 9 to the geometry.
    const QByteArray stretched = structureSlider("Textur", "0") + structureSlider("Größe", "0.2") +
                                 structureSlider("Drehung", "0") + structureSlider("Intensität", "0.8") +
                                 structureSlider("Leuchten", "0.4") + structureSlider("Farbton", "0.5") +
                                 structureSlider("Sättigung", "0.5") + kStructureCurve;
    // Cloth and Crack use these four rows as they are; Stone continues them with a turn in row 4
    // and a position in row 5.
    const QByteArray relief = structureSlider("Textur", "0") + structureSlider("Kachelung", "0.2") +
                              structureSlider("Schattierung", "0.6") + structureSlider("Tiefe", "0.5");
    // One texture row and then seven strengths in rows 1 to 7, as many as there are slots from
    // 1000 to 1006.
    QByteArray micro = structureSlider("Textur", "0");
    for (int k = 1; k <= 7; ++k)
        micro += structureSlider("Stärke", "0.7");
    static const std::vector<SStructureOperator> operators = {
        {MP_Kernel::StructureGlow,
         structureSlider("Textur", "0") + structureSlider("Größe", "0.5") +
             structureSlider("Drehung", "0.5") + structureSlider("Intensität", "0.8") +
             structureSlider("Farbton", "0.5") + structureSlider("Sättigung", "0.5") + kStructurePosition +
             kStructureCurve,
         600},
        {MP_Kernel::LightBorder, stretched, 630},
        {MP_Kernel::FaultExposure, stretched, 680},
        {MP_Kernel::StructureSpot,
         structureSlider("Textur", "0") + structureSlider("Größe", "0.4") +
             structureSlider("Drehung", "0.625") + structureSlider("Intensität", "0.9") +
             structureSlider("Kurve", "0.2") + kStructurePosition + kStructureColour,
         740},
        {MP_Kernel::StructureTone,
         structureSlider("Textur", "0") + structureSlider("Stärke", "0.8") +
             structureSlider("Drehung", "0.5") + structureSlider("Farbton", "0.5") +
             structureSlider("Sättigung", "0.5") + structureSlider("Schatten", "0.1") +
             structureSlider("Lichter", "0.1") + kStructureCurve,
         140},
        {MP_Kernel::StructureDust,
         structureSlider("Textur", "0") + structureSlider("Anzahl", "1") + structureSlider("Größe", "1") +
             structureSlider("Stärke", "1") + structureSlider("Variation", "0") + kStructurePosition,
         61},
        {MP_Kernel::StructureLight,
         structureSlider("Textur", "0") + structureSlider("Stärke", "0.7") +
             structureSlider("Farbton", "0.5") + structureSlider("Sättigung", "0.5") + kStructurePosition +
             kStructureCurve,
         110},
        {MP_Kernel::StructureFirework,
         structureSlider("Textur", "0") + structureSlider("Größe", "0.6") +
             structureSlider("Drehung", "0.5") + structureSlider("Intensität", "0.8") +
             structureSlider("Farbton", "0.5") + structureSlider("Sättigung", "0.5") +
             structureSlider("Funkeln", "0.3") + kStructurePosition,
         720},
        {MP_Kernel::StructureCloth, relief, 4},
        {MP_Kernel::StructureCrack, relief, 11},
        {MP_Kernel::StructureStone, relief + structureSlider("Drehung", "0.2") + kStructurePosition, 200},
        {MP_Kernel::StructurePaper,
         structureSlider("Textur", "0") + structureSlider("Kachelung", "0.2") +
             structureSlider("Stärke", "0.6") + kStructureColour,
         18},
        {MP_Kernel::StructureMetal,
         structureSlider("Textur", "0") + structureSlider("Kachelung", "0.2") +
             structureSlider("Stärke", "0.7") + structureSlider("Tiefe", "0.5") + kStructurePosition,
         25},
        {MP_Kernel::StructureWave,
         structureSlider("Textur", "0") + structureSlider("Stärke", "0.6") + structureSlider("Tiefe", "0.1") +
             kStructurePosition,
         400},
        {MP_Kernel::StructurePuzzle,
         structureSlider("Textur", "0") + structureSlider("Kachelung", "0.2") +
             structureSlider("Schattierung", "0.5") + kStructurePosition,
         33},
        {MP_Kernel::StructureFilmframe, structureSlider("Textur", "0") + structureSlider("Stärke", "1"), 300},
        {MP_Kernel::StructureVignette,
         structureSlider("Textur", "0") + structureSlider("Stärke", "0.8") +
             structureSlider("Verzerrung", "0.3") + kStructurePosition,
         240},
        {MP_Kernel::StructureDouble,
         structureSlider("Bild", "0") + structureSlider("Stärke", "0.7") +
             structureSlider("Kontrast", "0.5") + structureSlider("Sättigung", "0.5") + kStructurePosition +
             kStructureCurve,
         280},
        {MP_Kernel::StructureProjection,
         structureSlider("Textur", "0") + structureSlider("Stärke", "0.6") +
             structureSlider("Abstand", "0.5") + structureSlider("Umgedreht", "0"),
         340},
        {MP_Kernel::StructureLaser, stretched, 930},
        {MP_Kernel::LightWindow,
         structureSlider("Textur", "0") + structureSlider("Größe", "0.2") + structureSlider("Drehung", "0") +
             structureSlider("Intensität", "0.6") + structureSlider("Leuchten", "0.4") + kStructureCurve,
         790},
        {MP_Kernel::AddMicroStructure, micro, 1000, 1006},
    };
    return operators;
}

// Adds the structure textures to the add-on fixture. They are held by slot number outside the
// fixture object, so each test installs them and gives them back.
class StructureCatalogue : public AddonCatalogueFixture
{
protected:
    void SetUp() override
    {
        AddonCatalogueFixture::SetUp();
        for (const SStructureOperator& o : structureOperators())
        {
            // With 600 and -1 this gives 600 and a count of 1; with 1000 and 1006 it gives a count
            // of 7.
            const int last = o.lastSlot < 0 ? o.firstSlot : o.lastSlot;
            // A short count stops the set-up, and GoogleTest then skips the test body but still
            // calls TearDown.
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(o.firstSlot, last), last - o.firstSlot + 1) << o.kernel;
        }
    }
    void TearDown() override
    {
        // The larger of the two bounds turns the -1 into a single pass over firstSlot.
        for (const SStructureOperator& o : structureOperators())
            for (int slot = o.firstSlot; slot <= std::max(o.firstSlot, o.lastSlot); ++slot)
                MP_UI_FreeTexture(slot);
        // The base class goes last, the reverse of SetUp.
        AddonCatalogueFixture::TearDown();
    }
};

// Fills an interleaved picture with a slope in both directions, an offset per channel and a
// four-step pattern, so that neighbouring pixels always differ. The first channel starts at 8000,
// is 8000 + 400 + 5000 * 3 = 23400 one pixel to the right and 8000 + 300 + 5000 * 1 = 13300 one
// row down.
std::vector<std::uint16_t> structurePicture(int w, int h)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(8000 + 400 * x + 300 * y + 4000 * c + 5000 * ((x * 3 + y * 5) % 4));
    return img;
}
} // namespace

TEST_F(StructureCatalogue, NotBuiltInButAnAddonsCatalogueRunsThem)
{
    // An empty add-on table leaves just the program's own operators in this catalogue.
    COperatorCatalogue builtin;
    loadOperatorCatalogues(builtin, CAddonTable(), QString());
    // Without this, a catalogue that failed to load would pass the absence check below.
    ASSERT_GT(builtin.count(), 0);
    for (const SStructureOperator& o : structureOperators())
        EXPECT_LT(builtin.kernels().indexOf(QLatin1String(o.kernel)), 0) << o.kernel;

    // All operators go into one catalogue, each named after its kernel.
    QByteArray operators;
    for (const SStructureOperator& o : structureOperators())
        operators += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + o.kernel + "\" kernel=\"" +
                     o.kernel +
                     "\" type=\"artwork\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                     "pano=\"1\">" +
                     o.controls + kStructureLayerAndGeometry + "</operator>";
    installCatalogue(QStringLiteral("structure"), operators);

    const int w = 64, h = 48;
    const std::vector<std::uint16_t> source = structurePicture(w, h);
    for (const SStructureOperator& o : structureOperators())
    {
        SCOPED_TRACE(o.kernel);
        const SCatalogueEntry* e = entryOf(o.kernel);
        ASSERT_NE(e, nullptr);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        ASSERT_NE(d, nullptr);
        // The geometry row must be the last one. StructureGlow has six sliders, position, curve,
        // layer and geometry, ten rows in all, so its descriptor has to declare geometry row 9.
        // The index used in the next check depends on this size.
        ASSERT_EQ(e->controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(e->controls[d->rows.geometry - 1].eKind, eCOMBO);
        const std::vector<std::uint16_t> out = runPreset(catalogueDefaults(*e), source, w, h);
        ASSERT_EQ(out.size(), source.size());
        // One differing sample is enough; how strong the overlay is does not matter here.
        EXPECT_NE(out, source);
    }
}
