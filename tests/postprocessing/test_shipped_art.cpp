// The art package that comes with the program (mosaics, bubbles, motifs, print looks and the fractal):
// installed into a fresh user folder through the import, each of its operators runs from its catalogue entry
// on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedArtAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedArtAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("art")));
    const QStringList expected = {MP_Kernel::UnderWater,  MP_Kernel::C64,       MP_Kernel::Pointilize,
                                  MP_Kernel::Cubify,      MP_Kernel::Ornament,  MP_Kernel::FotoMosaik,
                                  MP_Kernel::ThemeMosaik, MP_Kernel::Bubble,    MP_Kernel::AirBubbles,
                                  MP_Kernel::SoapBubbles, MP_Kernel::Posterize, MP_Kernel::Popart,
                                  MP_Kernel::Flags,       MP_Kernel::Motiv,     MP_Kernel::HWMotiv,
                                  MP_Kernel::Halftone,    MP_Kernel::Border,    MP_Kernel::Mandelbrot};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("art"));
}
