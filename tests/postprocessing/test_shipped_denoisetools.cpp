// The denoise and sharpen tools package that comes with the program (the variance, min/max and iterative
// denoise, the double contour, the artefact removal, the colour sharpener and the luminance sharpener with
// the largest window): installed into a fresh user folder through the import, each of its operators runs
// from its catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedDenoiseToolsAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedDenoiseToolsAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("denoisetools")));
    const QStringList expected = {
        MP_Kernel::DeNoiseVariance, MP_Kernel::DeNoiseMinMax, MP_Kernel::DeNoiseIterative, MP_Kernel::Doppler,
        MP_Kernel::RemoveArtifacts, MP_Kernel::HDSharpen,     MP_Kernel::U2HDLumSharpen};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("denoisetools"));
}
