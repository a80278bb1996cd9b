// The looks and styles package that comes with the program (colour looks, kaleidoscope, low polygons and the
// film and camera styles): installed into a fresh user folder through the import, each of its operators runs
// from its catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedLooksAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedLooksAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("looks")));
    const QStringList expected = {
        MP_Kernel::Psycho,           MP_Kernel::ColorSolarize,    MP_Kernel::BlackWhite,
        MP_Kernel::Polygonize,       MP_Kernel::Kaleidoskop,      MP_Kernel::Aging,
        MP_Kernel::StyleButtercream, MP_Kernel::StyleHolga,       MP_Kernel::StyleOrton,
        MP_Kernel::StyleLomo,        MP_Kernel::StyleDurede,      MP_Kernel::StyleLithPrint,
        MP_Kernel::StyleInfrared,    MP_Kernel::StyleHighKey,     MP_Kernel::StyleLowKey,
        MP_Kernel::StyleCross,       MP_Kernel::StyleIndianSummer};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("looks"));
}
