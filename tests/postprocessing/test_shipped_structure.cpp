// The structure overlays package that comes with the program (light, dust, film, paper and relief textures
// and the micro structure): installed into a fresh user folder through the import, each of its operators runs
// from its catalogue entry on a 1-MP photograph, finishes and visibly changes it.
#include "ShippedAddonSupport.h"

#include "engine/MP_Kernels.h"

namespace
{
class ShippedStructureAddon : public ShippedAddonFixture
{
};
} // namespace

TEST_F(ShippedStructureAddon, EveryOperatorFinishesAndVisiblyChangesThePhotograph)
{
    ASSERT_NO_FATAL_FAILURE(installShipped(QStringLiteral("structure")));
    const QStringList expected = {
        MP_Kernel::StructureGlow,       MP_Kernel::LightBorder,       MP_Kernel::FaultExposure,
        MP_Kernel::StructureSpot,       MP_Kernel::StructureTone,     MP_Kernel::StructureDust,
        MP_Kernel::StructureLight,      MP_Kernel::StructureFirework, MP_Kernel::StructureCloth,
        MP_Kernel::StructureCrack,      MP_Kernel::StructureStone,    MP_Kernel::StructurePaper,
        MP_Kernel::StructureMetal,      MP_Kernel::StructureWave,     MP_Kernel::StructurePuzzle,
        MP_Kernel::StructureFilmframe,  MP_Kernel::StructureVignette, MP_Kernel::StructureDouble,
        MP_Kernel::StructureProjection, MP_Kernel::StructureLaser,    MP_Kernel::LightWindow,
        MP_Kernel::AddMicroStructure};
    EXPECT_EQ(m_kernels, expected);
    runEveryOperator(QStringLiteral("structure"));
}
