// The painting package that comes with the program: installed into a fresh user folder through
// the import, each of its operators runs from its catalogue entry on a 1-MP photograph,
// finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedPaintingAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedPaintingAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("painting")));
    const QStringList expected = {
        MP_Kernel::WaxPaint,         MP_Kernel::Plastics,      MP_Kernel::Warp,
        MP_Kernel::Oilpaint,         MP_Kernel::ComicPaint,    MP_Kernel::PencilPaint,
        MP_Kernel::ColorPencilPaint, MP_Kernel::LightPaint,    MP_Kernel::Painting,
        MP_Kernel::Oelbild,          MP_Kernel::Hatching,      MP_Kernel::ChalkPaint,
        MP_Kernel::Paintbrush,       MP_Kernel::AquaPaintbrush};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("painting"));
}
