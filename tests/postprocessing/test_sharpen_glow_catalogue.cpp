// The sharpeners and glow kernels are reached by kernel name only: the built-in catalogue
// lists none of them, an add-on's catalogue that lists them is read with rows matching the
// kernels' declared geometry rows, and a preset naming each runs through the pipeline.

#include "AddonCatalogueFixture.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

namespace
{
// One kernel that an add-on catalogue lists: the kernel name it is reached by, the display name
// written into the catalogue, its sliders in row order, and an optional colour that takes one more
// row after the sliders.
struct SAddonKernel
{
    const char* kernel;
    const char* name;
    std::vector<SAddonSlider> sliders;
    // Left null for kernels without a colour row; where it is set, the rows the test expects grow
    // by one.
    const float* colour = nullptr;
};

// Three channel values that become a kernel's colour row; Kirlian and Fire share this one.
const float kOrange[3] = {1.0f, 0.55f, 0.1f};
const float kSmokeGrey[3] = {0.85f, 0.85f, 0.9f};

const std::vector<SAddonKernel>& kernels()
{
    // A function-local static, built on the first call, so each loop over kernels() sees the same
    // entries in the same order.
    static const std::vector<SAddonKernel> kernels = {
        {MP_Kernel::GradientSharpen,
         "Gradientenschärfung",
         {{"Reichweite", 0.4f},
          {"Stärke", 0.8f},
          {"Weichzeichnung", 0.05f},
          {"Helligkeitsschutz", 0.3f},
          {"Detailabhängigkeit", 0.2f},
          {"Farbton halten", 0.3f}}},
        {MP_Kernel::KernelSharpen,
         "Kernschärfung",
         {{"Radius", 0.3f},
          {"Form", 0.3f},
          {"Stärke", 0.8f},
          {"Radiusfaktor", 0.7f},
          {"Anteil", 0.5f},
          {"Schutz", 0.5f},
          {"Detailkurve", 0.4f}}},
        {MP_Kernel::KernelRGBSharpen,
         "Kernschärfung RGB",
         {{"Radius", 0.3f},
          {"Form", 0.3f},
          {"Stärke", 0.8f},
          {"Radiusfaktor", 0.7f},
          {"Anteil", 0.5f},
          {"Schutz", 0.5f},
          {"Detailkurve", 0.4f}}},
        {MP_Kernel::LocalKernelSharpen,
         "Lokale Kernschärfung",
         {{"Radius", 0.04f}, {"Stärke", 1.0f}, {"Schutz", 0.3f}, {"Detailkurve", 0.3f}}},
        {MP_Kernel::Kirlian,
         "Korona",
         {{"Glättung", 0.2f},
          {"Nachleuchten", 0.5f},
          {"Intensität", 0.6f},
          {"Grundhelligkeit", 0.8f},
          {"Richtung", 0.2f},
          {"Biegung", 0.7f},
          {"Rauschen", 0.3f}},
         kOrange},
        {MP_Kernel::SoftKirlian, "Weiche Korona", {{"Glättung", 0.2f}, {"Weglänge", 0.3f}, {"Fluss", 1.0f}}},
        {MP_Kernel::FluidKirlian, "Fließende Korona", {{"Glättung", 0.2f}, {"Weglänge", 0.3f}, {"Fluss", 1.0f}}},
        {MP_Kernel::Fire,
         "Feuer",
         {{"Glättung", 0.2f},
          {"Nachleuchten", 0.6f},
          {"Intensität", 0.7f},
          {"Glühen", 0.5f},
          {"Drift", 0.6f},
          {"Biegung", 0.4f},
          {"Frei", 0.0f}},
         kOrange},
        {MP_Kernel::Smoke,
         "Rauch",
         {{"Glättung", 0.1f},
          {"Frei", 0.0f},
          {"Dichte", 0.9f},
          {"Drift", 0.55f},
          {"Gradient", 0.4f},
          {"Turbulenz", 0.6f},
          {"Variation", 0.3f}},
         kSmokeGrey},
    };
    return kernels;
}

class SharpenGlowCatalogue : public AddonCatalogueFixture
{
};

// The samples rise with x and y, shift by 5000 per channel, and add a repeating (x*7+y*3)%5
// pattern of 0 to 24000, so no area is flat. At 48 x 40 the largest sample is
// 9000+300*47+200*39+5000*2+6000*4 = 64900, still under 65535.
std::vector<std::uint16_t> glowPicture(int w, int h)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(9000 + 300 * x + 200 * y + 5000 * c + 6000 * ((x * 7 + y * 3) % 5));
    return img;
}
} // namespace

TEST_F(SharpenGlowCatalogue, NotBuiltInButAnAddonsCatalogueRunsThem)
{
    // An empty add-on table and an empty path leave only the built-in entries.
    COperatorCatalogue builtin;
    loadOperatorCatalogues(builtin, CAddonTable(), QString());
    // Without this check, an empty catalogue would pass the loop below, because every indexOf
    // would be negative.
    ASSERT_GT(builtin.count(), 0);
    for (const SAddonKernel& k : kernels())
        EXPECT_LT(builtin.kernels().indexOf(QLatin1String(k.kernel)), 0) << k.kernel;

    // Every kernel's operator goes into one byte array, installed as the single catalogue
    // "sharpenglow".
    QByteArray operators;
    for (const SAddonKernel& k : kernels())
        operators += addonOperator(k.kernel, k.name, k.sliders, k.colour);
    installCatalogue(QStringLiteral("sharpenglow"), operators);

    const int w = 48, h = 40;
    const std::vector<std::uint16_t> source = glowPicture(w, h);
    for (const SAddonKernel& k : kernels())
    {
        SCOPED_TRACE(k.kernel);
        const SCatalogueEntry* e = entryOf(k.kernel);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->record.strName, QString::fromUtf8(k.name));
        const SKernelDescriptor* d = MP_findKernel(k.kernel);
        ASSERT_NE(d, nullptr);
        // Worked for Kirlian: 7 sliders plus the colour give 8 rows. It then needs 10 controls,
        // the combo at index 8, and geometry row 9.
        const int rows = int(k.sliders.size()) + (k.colour != nullptr ? 1 : 0);
        ASSERT_EQ(e->controls.size(), qsizetype(rows) + 2);
        // The combo fills the layer row, the one before the kernel's geometry row.
        EXPECT_EQ(e->controls[rows].eKind, eCOMBO);
        EXPECT_EQ(d->rows.geometry, rows + 1);

        // Running the catalogue's defaults must change the picture without changing its size. This
        // shows the kernel was found by name and did work.
        const std::vector<std::uint16_t> out = runPreset(catalogueDefaults(*e), source, w, h);
        ASSERT_EQ(out.size(), source.size());
        EXPECT_NE(out, source);
    }
}
