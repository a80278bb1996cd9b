// The art looks come with add-on catalogues: an installed add-on whose catalogue names each of
// them loads with the controls on the kernels' rows (the layer combo on the row before the
// geometry), and a preset holding each operator at its defaults runs through the pipeline.

#include "AddonCatalogueFixture.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Splices x and y into the element unchanged, so they must be decimal text that can stand inside
// an XML attribute, such as "0.3".
QByteArray artPosition(const char* x, const char* y)
{
    return QByteArray("<position visible=\"1\" version=\"0\" tooltip=\" \" name=\"Punkt\" type=\"0\" x=\"") + x +
           "\" y=\"" + y + "\"/>";
}
const QByteArray kArtCurve =
    "<spline visible=\"1\" version=\"0\" tooltip=\" \" name=\"Kurve\" category=\"1\" default=\"1\" color=\"0\"/>";
constexpr float kArtColour[3] = {0.9f, 0.6f, 0.1f};

// One row of the table that drives both the installed catalogue and the test loop. The sliders
// stand in the order in which addonOperator receives them, and extra is ready-made XML handed over
// with them.
struct SArtOperator
{
    const char* kernel;
    std::vector<SAddonSlider> sliders;
    // Empty for an operator that has neither a curve nor a position.
    QByteArray extra{}; // controls after the sliders
    // When true, SetUp passes kArtColour to addonOperator, otherwise a null pointer.
    bool colour = false;
};

// The list is built on the first call and then shared by reference, so SetUp and the test walk the
// same operators and what is installed is exactly what is checked.
const std::vector<SArtOperator>& artOperators()
{
    static const std::vector<SArtOperator> operators = {
        {MP_Kernel::UnderWater, {{"Tiefe", 0.4f}}},
        {MP_Kernel::C64, {{"Blockgröße", 0.2f}}},
        {MP_Kernel::Pointilize, {{"Größe", 0.3f}, {"Eigenfarbe", 0.3f}}},
        {MP_Kernel::Cubify, {{"Größe", 0.2f}, {"Eigenfarbe", 0.5f}, {"Abstand", 0.1f}}, kArtCurve},
        {MP_Kernel::Ornament,
         {{"Länge", 0.4f}, {"Breite", 0.1f}, {"Größe", 0.6f}, {"Ringe", 0.2f}, {"Frequenz", 0.5f},
          {"Verjüngung", 0.3f}, {"Muster", 0.01f}},
         {},
         true},
        {MP_Kernel::FotoMosaik, {{"Größe", 0.5f}, {"Vielfalt", 0.1f}, {"Tönung", 0.5f}}},
        {MP_Kernel::ThemeMosaik, {{"Thema", 0.5f}, {"Größe", 0.5f}, {"Tönung", 0.5f}}},
        {MP_Kernel::Bubble, {{"Größe", 0.2f}, {"Eigenfarbe", 0.5f}}, artPosition("0.3", "0.3")},
        {MP_Kernel::AirBubbles, {{"Anzahl", 0.3f}, {"Größe", 0.5f}, {"Helligkeit", 0.8f}, {"Streuung", 0.8f}},
         artPosition("0.5", "0.9")},
        {MP_Kernel::SoapBubbles, {{"Anzahl", 0.05f}, {"Größe", 0.3f}, {"Helligkeit", 0.8f}, {"Streuung", 0.8f}},
         artPosition("0.5", "0.5")},
        {MP_Kernel::Posterize, {{"Stufen", 0.3f}}},
        {MP_Kernel::Popart,
         {{"Kacheln", 0.2f}, {"Farbton", 0.6f}, {"Sättigung", 0.6f}, {"Streuung", 0.2f}, {"Stufen", 0.5f}}},
        {MP_Kernel::Flags, {{"Motiv", 0.2f}, {"Stärke", 0.5f}}},
        {MP_Kernel::Motiv, {{"Motiv", 0.0f}, {"Stärke", 0.8f}}},
        {MP_Kernel::HWMotiv, {{"Motiv", 0.4f}, {"Stärke", 0.8f}}},
        {MP_Kernel::Halftone, {{"Größe", 0.05f}, {"Stärke", 0.8f}, {"Kurve", 0.2f}}},
        {MP_Kernel::Border, {{"Weichheit", 0.3f}, {"Breite", 0.2f}}, {}, true},
    };
    return operators;
}

// The textures of the cubes, bubbles, motifs and theme sheets, as the program loads them.
constexpr std::pair<int, int> kArtAddonTextureSlots[] = {{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}};

// Puts one catalogue with all the operators of the table and the textures they read in place
// before the test, and empties those slots afterwards.
class ArtAddonCatalogue : public AddonCatalogueFixture
{
protected:
    void SetUp() override
    {
        AddonCatalogueFixture::SetUp();
        QByteArray operators;
        // The kernel's name is passed twice; the test later looks the entry up by that same name.
        for (const SArtOperator& o : artOperators())
            operators += addonOperator(o.kernel, o.kernel, o.sliders, o.colour ? kArtColour : nullptr, "artwork", o.extra);
        installCatalogue("art", operators);
        // Both ends of a range count, so {40, 45} must install 45 - 40 + 1 = 6 textures. A smaller
        // number is a fatal failure, and googletest then skips the test body but still runs
        // TearDown.
        for (const auto& [first, last] : kArtAddonTextureSlots)
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    }
    void TearDown() override
    {
        // The slots belong to the engine and not to the fixture, so they would stay filled for
        // later tests in the same process.
        for (const auto& [first, last] : kArtAddonTextureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        AddonCatalogueFixture::TearDown();
    }
};

// Ramps along x, y and channel, under a checker of 6 x 5 pixels and a fine five-step pattern, so
// there are edges and detail at several scales. Pixel (6, 0), channel 1 gives 6000 + 4200 + 5000 +
// 15000 + 1800 = 32000. Sums beyond 65535 wrap in the 16-bit cast.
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
    for (const SArtOperator& o : artOperators())
    {
        SCOPED_TRACE(o.kernel);
        const SCatalogueEntry* entry = entryOf(o.kernel);
        ASSERT_NE(entry, nullptr);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        // The geometry row must be the last control: if it is row n, the entry has to hold n + 1
        // controls.
        ASSERT_EQ(entry->controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(entry->controls[d->rows.layer].eKind, eCOMBO);
        const std::vector<std::uint16_t> result = runPreset(catalogueDefaults(*entry), source, w, h);
        ASSERT_EQ(result.size(), source.size());
        // Only asks that the picture changed, so table defaults that leave the picture as it is
        // would fail here.
        EXPECT_NE(result, source);
    }
}
