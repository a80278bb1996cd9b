// The black-and-white, colour and tone package that comes with the program (greyscale by hue, the
// key-colour looks, the negative, red eyes, the colour spectrum and the automatic black and white
// points): installed into a fresh user folder through the import, each of its operators runs from
// its catalogue entry on a 1-MP photograph, finishes and visibly changes it. A landscape has no red
// eyes to correct, so the red-eye operator gets a portrait's pupils painted into the photograph.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

#include <cmath>

namespace
{
class ShippedBlackWhiteAddon : public ShippedAddonFixture
{
};

// Two flash-lit pupils of a portrait, discs of red light, painted into the photograph.
struct SPupil
{
    int x, y, radius;
};
constexpr SPupil kPupils[] = {{400, 600, 14}, {470, 602, 14}};

bool insidePupil(int x, int y)
{
    for (const SPupil& p : kPupils)
        if (std::hypot(double(x - p.x), double(y - p.y)) <= p.radius) return true;
    return false;
}
} // namespace

TEST_F(ShippedBlackWhiteAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("blackwhite")));
    const QStringList expected = {
        MP_Kernel::Greyscale,  MP_Kernel::SinCity,       MP_Kernel::InvSinCity,
        MP_Kernel::Negative,   MP_Kernel::RedEyes,       MP_Kernel::ColorSpectrum,
        MP_Kernel::WeighedRGB, MP_Kernel::HalfWeighedBW, MP_Kernel::automaticbwpoint};
    EXPECT_EQ(m_kernels, expected);
    m_kernels.removeAll(QLatin1String(MP_Kernel::RedEyes));
    runEveryOperator(QStringLiteral("blackwhite"));
}

TEST_F(ShippedBlackWhiteAddon, RedEyesDarkensRedPupilsAndLeavesTheRestOfThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("blackwhite")));
    const SCatalogueEntry* entry = entryOf(MP_Kernel::RedEyes);
    ASSERT_NE(entry, nullptr);
    const int w = kPhotoWidth, h = kPhotoHeight;
    std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (insidePupil(x, y))
            {
                std::uint16_t* p = photo.data() + (std::size_t(y) * w + x) * 3;
                p[0] = 52000, p[1] = 7000, p[2] = 6000;
            }
    const std::vector<std::uint16_t> result = runPreset(catalogueDefaults(*entry), photo, w, h);
    ASSERT_EQ(result.size(), photo.size());
    int pupilPixels = 0, corrected = 0, changedElsewhere = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            const bool sameGreenBlue = result[i + 1] == photo[i + 1] && result[i + 2] == photo[i + 2];
            if (!insidePupil(x, y))
            {
                changedElsewhere += result[i] != photo[i] || !sameGreenBlue ? 1 : 0;
                continue;
            }
            ++pupilPixels;
            // The red falls to the mean of green and blue; green and blue stay.
            corrected += sameGreenBlue && std::abs(int(result[i]) - 6500) <= 2 ? 1 : 0;
        }
    ASSERT_GT(pupilPixels, 0);
    EXPECT_EQ(corrected, pupilPixels);
    EXPECT_EQ(changedElsewhere, 0);
}
