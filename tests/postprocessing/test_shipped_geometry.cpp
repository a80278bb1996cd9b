// The geometry and lens package that comes with the program (mirrors, frames, shear and stretch, the colour
// channel shift, the lens distortion, twirl, magnet, waves, textured glass and dissolve): installed into a
// fresh user folder through the import, each of its operators runs from its catalogue entry on a 1-MP
// photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedGeometryAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedGeometryAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("geometry")));
    const QStringList expected = {MP_Kernel::LensCorrection, MP_Kernel::ChromaticMove, MP_Kernel::Airbag,
                                  MP_Kernel::AddFrame,       MP_Kernel::Offset,        MP_Kernel::Scissor,
                                  MP_Kernel::Stretch,        MP_Kernel::Dissolve,      MP_Kernel::HorMirror,
                                  MP_Kernel::VerMirror,      MP_Kernel::Twirl,         MP_Kernel::Magnet,
                                  MP_Kernel::WaveDistort,    MP_Kernel::GlasStruct};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("geometry"));
}
