// The selection-mask package that comes with the program (the shares of red, green and blue, skin tones and
// their protection, the sky above its horizon and foliage green): installed into a fresh user folder through
// the import, each mask runs from its catalogue entry, with only "Maske anzeigen" turned up so that the
// picture shows the selection, on a 1-MP landscape with a red and a skin-coloured patch on its slope. Each
// must finish and select what its name says: its own part of the picture clearly more than the others.
#include "ShippedAddonSupport.h"

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Kernels.h"

#include <cstring>

namespace
{
// A part of the photograph, in fractions of its width and height.
struct SMaskRegion
{
    const char* name;
    float x0, y0, x1, y1;
};
// Clear sky away from the sun, the meadow between the hills and the lake, the lake, and the two patches.
constexpr SMaskRegion kSky{"sky", 0.05f, 0.05f, 0.55f, 0.35f};
constexpr SMaskRegion kMeadow{"meadow", 0.30f, 0.725f, 0.95f, 0.78f};
constexpr SMaskRegion kLake{"lake", 0.05f, 0.87f, 0.95f, 0.97f};
constexpr SMaskRegion kRedPatch{"red patch", 0.08f, 0.60f, 0.22f, 0.70f};
constexpr SMaskRegion kSkinPatch{"skin patch", 0.40f, 0.58f, 0.52f, 0.70f};

class ShippedMasksAddon : public ShippedAddonFixture
{
protected:
    // The landscape with a red and a skin-coloured patch, each with a little shading and grain.
    static std::vector<std::uint16_t> patchedPhotograph(int w, int h)
    {
        std::vector<std::uint16_t> rgb = test_support::SyntheticPhotograph(w, h);
        const auto paint = [&](const SMaskRegion& r, float red, float green, float blue)
        {
            for (int y = int(r.y0 * h); y < int(r.y1 * h); ++y)
                for (int x = int(r.x0 * w); x < int(r.x1 * w); ++x)
                {
                    const float shade = 0.9f + 0.1f * float((x * 7 + y * 13) % 17) / 16.0f;
                    std::uint16_t* p = rgb.data() + (std::size_t(y) * w + x) * 3;
                    p[0] = std::uint16_t(red * shade * 65535.0f);
                    p[1] = std::uint16_t(green * shade * 65535.0f);
                    p[2] = std::uint16_t(blue * shade * 65535.0f);
                }
        };
        paint(kRedPatch, 0.80f, 0.15f, 0.10f);
        paint(kSkinPatch, 0.87f, 0.65f, 0.52f);
        return rgb;
    }

    // The mean shown selection (the grey of the picture) over a region, 0..1.
    static double meanSelection(const std::vector<std::uint16_t>& shown, int w, int h, const SMaskRegion& r)
    {
        double sum = 0.0;
        int count = 0;
        for (int y = int(r.y0 * h); y < int(r.y1 * h); ++y)
            for (int x = int(r.x0 * w); x < int(r.x1 * w); ++x, ++count)
                sum += shown[(std::size_t(y) * w + x) * 3];
        return count == 0 ? 0.0 : sum / count / 65535.0;
    }

    // The row of a kernel's declared control `name`, -1 without one.
    static int controlRow(const char* kernel, const char* name)
    {
        const SKernelDescriptor* d = MP_findKernel(kernel);
        if (d == nullptr) return -1;
        for (const SKernelControl& c : d->controls)
            if (std::strcmp(c.name, name) == 0) return c.row;
        return -1;
    }
};
} // namespace

TEST_F(ShippedMasksAddon, EveryMaskSelectsWhatItsNameSaysOnThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("masks")));
    // The selected region, and the regions it must be clearly stronger on.
    const struct
    {
        const char* kernel;
        SMaskRegion selected;
        std::vector<SMaskRegion> others;
    } cases[] = {
        {MP_Kernel::MaskChannelR, kRedPatch, {kSky, kMeadow, kLake, kSkinPatch}},
        {MP_Kernel::MaskChannelG, kMeadow, {kSky, kLake, kRedPatch, kSkinPatch}},
        {MP_Kernel::MaskChannelB, kSky, {kMeadow, kRedPatch, kSkinPatch}},
        {MP_Kernel::MaskSkin, kSkinPatch, {kSky, kMeadow, kLake, kRedPatch}},
        // Protecting the skin selects everything but the skin.
        {MP_Kernel::MaskProtectSkin, kSky, {kSkinPatch}},
        {MP_Kernel::MaskProtectSkin, kMeadow, {kSkinPatch}},
        // The blue lake lies below the horizon: only the sky is selected.
        {MP_Kernel::MaskSky, kSky, {kMeadow, kLake, kRedPatch, kSkinPatch}},
        {MP_Kernel::MaskGrass, kMeadow, {kSky, kLake, kRedPatch, kSkinPatch}},
    };
    QStringList kernels;
    for (const auto& c : cases)
        if (!kernels.contains(QLatin1String(c.kernel))) kernels.append(QLatin1String(c.kernel));
    EXPECT_EQ(m_kernels, kernels);
    for (const QString& kernel : std::as_const(m_kernels))
    {
        const SCatalogueEntry* entry = entryOf(kernel.toLatin1().constData());
        ASSERT_NE(entry, nullptr) << kernel.toStdString();
        EXPECT_EQ(entry->strType, QStringLiteral("mask")) << kernel.toStdString();
    }

    const int w = kPhotoWidth, h = kPhotoHeight;
    const std::vector<std::uint16_t> photo = patchedPhotograph(w, h);
    const auto tile = [w, h](const std::vector<std::uint16_t>& rgb)
    {
        return test_support::contactImage(rgb, w, h).scaled(w / 4, h / 4, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
    };
    std::vector<test_support::SContactTile> tiles{{QStringLiteral("Original"), tile(photo)}};
    // A difference of a quarter of the full selection is plain to see in the shown mask.
    constexpr double kClearlyMore = 0.25;
    QString shownKernel;
    std::vector<std::uint16_t> shown;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.kernel) + " on the " + c.selected.name);
        if (shownKernel != QLatin1String(c.kernel))
        {
            const SCatalogueEntry* entry = entryOf(c.kernel);
            ASSERT_NE(entry, nullptr);
            SOperator op = catalogueDefaults(*entry);
            const int display = controlRow(c.kernel, "display");
            ASSERT_GE(display, 0);
            ASSERT_LT(display, op.parameters.size());
            op.parameters[display].pfValues[0] = 1.0f;
            shown = runPreset(op, photo, w, h);
            ASSERT_EQ(shown.size(), photo.size());
            shownKernel = QLatin1String(c.kernel);
            tiles.push_back({entry->record.strName, tile(shown)});
        }
        const double selected = meanSelection(shown, w, h, c.selected);
        for (const SMaskRegion& other : c.others)
            EXPECT_GE(selected - meanSelection(shown, w, h, other), kClearlyMore)
                << "the " << other.name << " is selected " << meanSelection(shown, w, h, other) * 100.0
                << " %, the " << c.selected.name << " " << selected * 100.0 << " %";
    }
    if (!test_support::contactSheetFolder().isEmpty())
    {
        EXPECT_FALSE(test_support::writeContactSheet("addon_masks.png", tiles, 4).isEmpty());
    }
}
