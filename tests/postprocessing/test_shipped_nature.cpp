// The nature package that comes with the program (time of day and year, weather, sky and the light of the
// lens): installed into a fresh user folder through the import, each of its operators runs from its catalogue
// entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedNatureAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedNatureAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("nature")));
    const QStringList expected = {MP_Kernel::Daytime,    MP_Kernel::Yeartime,   MP_Kernel::Flash,
                                  MP_Kernel::Stars,      MP_Kernel::Moon,       MP_Kernel::LensFlare,
                                  MP_Kernel::LensGlow,   MP_Kernel::Rain,       MP_Kernel::Snow,
                                  MP_Kernel::Regenbogen, MP_Kernel::PolarLight, MP_Kernel::Reflection,
                                  MP_Kernel::TiltFog};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("nature"));
}
