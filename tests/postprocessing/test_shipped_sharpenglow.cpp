// The sharpen and glow package that comes with the program (the gradient and kernel sharpeners, the coronas,
// fire and smoke): installed into a fresh user folder through the import, each of its operators runs from its
// catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedSharpenGlowAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedSharpenGlowAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("sharpenglow")));
    const QStringList expected = {MP_Kernel::GradientSharpen,
                                  MP_Kernel::KernelSharpen,
                                  MP_Kernel::KernelRGBSharpen,
                                  MP_Kernel::LocalKernelSharpen,
                                  MP_Kernel::SoftKirlian,
                                  MP_Kernel::FluidKirlian,
                                  MP_Kernel::Kirlian,
                                  MP_Kernel::Fire,
                                  MP_Kernel::Smoke};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("sharpenglow"));
}
