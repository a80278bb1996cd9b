// The tone mapping package that comes with the program (the local tone mappings, the iterative tone mapping
// and Retinex): installed into a fresh user folder through the import, each of its operators runs from its
// catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedToneMappingAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedToneMappingAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("tonemapping")));
    const QStringList expected = {
        MP_Kernel::TMmeandiff,     MP_Kernel::TMmeanlog,       MP_Kernel::TMmeanlin,
        MP_Kernel::TMmeanexp,      MP_Kernel::TMgradlum,       MP_Kernel::TMconstgradlum,
        MP_Kernel::TMsigmoid,      MP_Kernel::TMlummeangrad,   MP_Kernel::TMintense,
        MP_Kernel::TMitercontrast, MP_Kernel::TMiterbrillance, MP_Kernel::Retinex,
        MP_Kernel::LumRetinex};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("tonemapping"));
}
