// The blur, tilt and light package that comes with the program (the directional, radial and aperture
// blurs, the aperture light, the directional sharpening, the tilt lens and tint, the soft relief, the
// reflector and the light shaper): installed into a fresh user folder through the import, each of its
// operators runs from its catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedBlurLightAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedBlurLightAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("blurlight")));
    const QStringList expected = {MP_Kernel::DirBlur,    MP_Kernel::HorBlur,    MP_Kernel::VerBlur,
                                  MP_Kernel::RadialBlur, MP_Kernel::DirSharpen, MP_Kernel::TiltShift,
                                  MP_Kernel::TiltColor,  MP_Kernel::SoftRelief, MP_Kernel::AddReflector,
                                  MP_Kernel::LightTuner, MP_Kernel::BokehBlur,  MP_Kernel::BokehLight};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("blurlight"));
}
