// The tone, contrast and enhancer package that comes with the program (the highlight protection, the double
// dynamic curve, the local contour and colour contrast, the soft contour, the blend back to the original, the
// smoothing per channel, the local white balance and the colour and artwork enhancers): installed into a
// fresh user folder through the import, each of its operators runs from its catalogue entry on a 1-MP
// photograph, finishes and visibly changes it. The blend back to the original changes only what ran before
// it, so it runs behind another operator of the package.
#include "ControlTestSupport.h"
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

#include <cstdlib>

namespace
{
class ShippedToneContrastAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedToneContrastAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("tonecontrast")));
    const QStringList expected = {MP_Kernel::HighlightProtect, MP_Kernel::DoubleDynamicLuminance,
                                  MP_Kernel::LocalContour,     MP_Kernel::ColorContrast,
                                  MP_Kernel::SoftContour,      MP_Kernel::OriginalBlend,
                                  MP_Kernel::ChannelSmooth,    MP_Kernel::LocalWhitebalance,
                                  MP_Kernel::ColorEnhance,     MP_Kernel::ArtworkEnhance};
    EXPECT_EQ(m_kernels, expected);
    // Alone on a photograph the blend has nothing to take back; the next test runs it behind another
    // operator.
    m_kernels.removeAll(QLatin1String(MP_Kernel::OriginalBlend));
    runEveryOperator(QStringLiteral("tonecontrast"));
}

TEST_F(ShippedToneContrastAddon, TheBlendTakesTheResultBackTowardsTheOriginal)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("tonecontrast")));
    const SCatalogueEntry* dynamic = entryOf(MP_Kernel::DoubleDynamicLuminance);
    const SCatalogueEntry* blendEntry = entryOf(MP_Kernel::OriginalBlend);
    ASSERT_NE(dynamic, nullptr);
    ASSERT_NE(blendEntry, nullptr);
    const int w = kPhotoWidth, h = kPhotoHeight;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    const SOperator processing = catalogueDefaults(*dynamic);
    const std::vector<std::uint16_t> processed = runPreset(processing, photo, w, h);
    ASSERT_EQ(processed.size(), photo.size());
    ASSERT_GE(visiblyChangedShare(photo, processed), kVisibleShare);

    // The slider's share of the original: the middle keeps the processed picture, the right end restores
    // the original, the catalogue's default goes half way back (the masking curve is flat at 1).
    const struct
    {
        const char* what;
        float slider; // < 0: the catalogue's default
        double towardsOriginal;
    } cases[] = {
        {"the catalogue's default", -1.0f, 0.5},
        {"the middle of the slider", 0.5f, 0.0},
        {"the right end", 1.0f, 1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SOperator blend = catalogueDefaults(*blendEntry);
        if (c.slider >= 0.0f)
            control_testing::operatorControl(blend, MP_Controls::OriginalBlend::blend) = c.slider;
        const std::vector<std::uint16_t> result = runPreset(QList<SOperator>{processing, blend}, photo, w, h);
        ASSERT_EQ(result.size(), photo.size());
        int worst = 0;
        for (size_t i = 0; i < photo.size(); ++i)
        {
            const double wanted = c.towardsOriginal * photo[i] + (1.0 - c.towardsOriginal) * processed[i];
            worst = std::max(worst, int(std::abs(double(result[i]) - wanted) + 0.5));
        }
        EXPECT_LE(worst, 2) << "the furthest sample from the mixture of original and processed picture";
    }
}
