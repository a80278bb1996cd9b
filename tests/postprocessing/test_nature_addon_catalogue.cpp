// The nature kernels come with add-on catalogues: an installed add-on whose catalogue names each
// of them loads with the controls on the kernels' rows (the layer combo on the row before the
// geometry), and a preset holding each operator at its defaults runs through the pipeline.

#include "AddonCatalogueFixture.h"
#include "CatalogueTestSupport.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds one slider element of the catalogue XML that the fixture installs. Name and value go in
// unescaped, so they must hold no quotes, ampersands or angle brackets. The default is written as
// a fraction, such as 0.8, although min and max say 0 and 100.
QByteArray natureSlider(const char* name, const char* value)
{
    // The leading QByteArray makes every following + a byte concatenation; two plain char pointers
    // could not be added.
    return QByteArray("<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\"t\" name=\"") + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"" + value +
           "\" grating=\"0\" hastexture=\"0\"/>";
}
// A position element carries one point as x and y; its start values are the attributes themselves,
// since it has no default attribute.
QByteArray naturePosition(const char* name, const char* x, const char* y)
{
    return QByteArray("<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"") + name + "\" type=\"0\" x=\"" + x +
           "\" y=\"" + y + "\"/>";
}
// The name is fixed, which suffices because no operator in the table has more than one line. The
// end points are passed in the order x1, y1, x2, y2.
QByteArray natureLine(const char* x1, const char* y1, const char* x2, const char* y2)
{
    return QByteArray("<line visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Linie\" x1=\"") + x1 + "\" y1=\"" + y1 +
           "\" x2=\"" + x2 + "\" y2=\"" + y2 + "\"/>";
}
QByteArray natureColour(const char* r, const char* g, const char* b)
{
    return QByteArray("<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Farbe\" r=\"") + r + "\" g=\"" + g +
           "\" b=\"" + b + "\"/>";
}
// Built when the program starts, before a test first calls natureOperators(), so the table can
// append it.
const QByteArray kNatureCurve =
    "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Mischung\" category=\"1\" default=\"1\" color=\"0\"/>";
// Closes every operator's control list. The order counts: combo first, geometry last, so that they
// land on the layer row and the geometry row the test checks.
const QByteArray kNatureLayerAndGeometry = "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                                           "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Geometrie\"/>";

// One catalogue operator to be written and tested. The kernel string serves as display name, as
// kernel attribute and as the key for both lookups in the test.
struct SNatureOperator
{
    const char* kernel;
    QByteArray controls; // up to the layer row
};

// The table is a local static, built once on the first call and then shared by the fixture and the
// test. The order of the elements in a string decides the row numbers: Daytime has a slider and a
// curve, so its combo is row 2 and its geometry row 3. Flash has six sliders, a line and a colour,
// which puts its combo on row 8 and its geometry on row 9. Swapping or dropping an element shifts
// the rows after it.
const std::vector<SNatureOperator>& natureOperators()
{
    static const std::vector<SNatureOperator> operators = {
        {MP_Kernel::Daytime, natureSlider("Uhrzeit", "0.8") + kNatureCurve},
        {MP_Kernel::Yeartime, natureSlider("Jahreszeit", "0.7")},
        {MP_Kernel::Flash,
         natureSlider("Dicke", "0.3") + natureSlider("Helligkeit", "1.0") + natureSlider("Verzweigung", "0.8") +
             natureSlider("Aura", "0.3") + natureSlider("Zickzack", "0.5") + natureSlider("Variation", "0.0") +
             natureLine("0.4", "0.0", "0.6", "1.0") + natureColour("0.8", "0.8", "1.0")},
        {MP_Kernel::Stars,
         natureSlider("Dichte", "0.5") + natureSlider("Größe", "0.1") + natureSlider("Selektivität", "0.1") +
             naturePosition("Horizont", "0.5", "0.7") + natureColour("0.4", "0.55", "0.8")},
        {MP_Kernel::Moon,
         natureSlider("Größe", "0.4") + natureSlider("Phase", "0.4") + natureSlider("Helligkeit", "1.0") +
             natureSlider("Tönung", "0.3") + natureSlider("Leuchten", "0.3") + naturePosition("Mond", "0.45", "0.4")},
        {MP_Kernel::LensFlare,
         natureSlider("Helligkeit", "0.6") + natureSlider("Größe", "0.4") + natureSlider("Form", "0.5") +
             natureSlider("Strahlen", "0.2") + natureSlider("Tiefe", "0.5") + naturePosition("Licht", "0.3", "0.3") +
             natureColour("1.0", "0.9", "0.7")},
        {MP_Kernel::LensGlow,
         natureSlider("Helligkeit", "0.6") + natureSlider("Größe", "0.2") + natureSlider("Form", "0.7") +
             natureSlider("Strahlen", "0.3") + natureSlider("Tiefe", "0.5") + naturePosition("Licht", "0.5", "0.5") +
             natureColour("1.0", "0.9", "0.7")},
        {MP_Kernel::Rain,
         natureSlider("Dichte", "0.6") + natureSlider("Länge", "0.5") + natureSlider("Neigung", "0.7") +
             natureSlider("Transparenz", "0.0")},
        {MP_Kernel::Snow, natureSlider("Dichte", "0.0") + natureSlider("Größe", "0.7") + natureSlider("Helligkeit", "1.0")},
        {MP_Kernel::Regenbogen,
         natureSlider("Stärke", "1.0") + natureSlider("Größe", "0.6") + natureSlider("Breite", "0.5") +
             natureSlider("Anfang", "0.1") + natureSlider("Ende", "0.1") + naturePosition("Mitte", "0.5", "0.5")},
        {MP_Kernel::PolarLight,
         natureSlider("Intensität", "0.8") + natureSlider("Höhe", "0.5") + natureSlider("Wellen", "0.6") +
             natureSlider("Variation", "0.03") + natureLine("0.05", "0.5", "0.95", "0.4") +
             natureColour("0.2", "1.0", "0.5")},
        {MP_Kernel::Reflection,
         natureSlider("Stärke", "0.8") + natureSlider("Streckung", "0.3") + natureSlider("Wellen", "0.5") +
             naturePosition("Wasserlinie", "0.5", "0.55")},
        {MP_Kernel::TiltFog,
         natureSlider("Nebel", "0.3") + natureSlider("Breite", "0.6") + natureSlider("Dichte", "0.9") +
             natureSlider("Schutz", "0.3") + natureLine("0.0", "0.6", "1.0", "0.7") + natureColour("0.9", "0.9", "0.95")},
    };
    return operators;
}

// The moon, the snow-flake atlas and the fog textures, as the program loads them.
constexpr std::pair<int, int> kNatureAddonTextureSlots[] = {{1, 1}, {32, 32}, {520, 527}};

// Writes the whole table into one add-on catalogue and fills the texture slots before the test
// body runs, then empties the slots again afterwards.
class NatureAddonCatalogue : public AddonCatalogueFixture
{
protected:
    // The base class is set up first because installCatalogue() belongs to it. A failed ASSERT
    // here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        AddonCatalogueFixture::SetUp();
        QByteArray operators;
        // All operators are joined into one string, so a single add-on named "nature" brings the
        // thirteen of them.
        for (const SNatureOperator& o : natureOperators())
            operators += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + o.kernel + "\" kernel=\"" +
                         o.kernel +
                         "\" type=\"artwork\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" "
                         "calcGradation=\"0\" pano=\"1\">" +
                         o.controls + kNatureLayerAndGeometry + "</operator>";
        installCatalogue("nature", operators);
        // Both ends of a range count, so 520 to 527 must report 527 - 520 + 1 = 8 installed
        // textures. A lower number means that a texture is missing.
        for (const auto& [first, last] : kNatureAddonTextureSlots)
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    }
    // Undoes SetUp in reverse order: the slots are freed one by one, then the base class cleans
    // up.
    void TearDown() override
    {
        for (const auto& [first, last] : kNatureAddonTextureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        AddonCatalogueFixture::TearDown();
    }
};

// Makes an interleaved 16-bit RGB picture with a vertical gradient in the upper half and a mainly
// horizontal one in the lower half, so that the kernels meet both directions and two brightness
// levels.
std::vector<std::uint16_t> naturePicture(int w, int h)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(y < h / 2 ? 9000 + 300 * y + 4000 * c : 20000 + 500 * x + 3000 * c - 200 * y);
    return img;
}
} // namespace

TEST_F(NatureAddonCatalogue, EveryKernelLoadsOnItsRowsAndRunsThroughThePipeline)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> source = naturePicture(w, h);
    testing::internal::CaptureStdout(); // the flash's timing lines
    for (const SNatureOperator& o : natureOperators())
    {
        SCOPED_TRACE(o.kernel);
        const SCatalogueEntry* entry = entryOf(o.kernel);
        ASSERT_NE(entry, nullptr);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        // The geometry row must be the last one. A missing or surplus control in the table shows
        // up here as a wrong count.
        ASSERT_EQ(entry->controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(entry->controls[d->rows.layer].eKind, eCOMBO);
        const std::vector<std::uint16_t> result = runPreset(catalogueDefaults(*entry), source, w, h);
        // The size is checked first because vectors of different length also compare unequal,
        // which would let the next check pass for the wrong reason.
        ASSERT_EQ(result.size(), source.size());
        // The defaults themselves must change the picture; this holds for Snow too, whose density
        // default is 0.0.
        EXPECT_NE(result, source);
    }
    testing::internal::GetCapturedStdout();
}
