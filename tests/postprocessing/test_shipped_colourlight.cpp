// The colour harmony and light package that comes with the program (the grading after a colour mood, the
// bloom and the neon light): installed into a fresh user folder through the import, each of its operators
// runs from its catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedColourLightAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedColourLightAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("colourlight")));
    const QStringList expected = {MP_Kernel::ColorHarmonic, MP_Kernel::ImageBloom, MP_Kernel::NeonLight};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("colourlight"));
}
