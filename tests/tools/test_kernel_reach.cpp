// Every built kernel the registry knows is reached by a user: offered by the built-in operator
// catalogue or the fusion catalogue, by an add-on package that comes with the program, or
// called by the program itself (the list below). A kernel reached by none of these fails.
#include "ShippedAddonCatalogues.h"

#include "postprocessing/OperatorCatalogue.h"
#include "tools/FusionCatalogue.h"

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
// Kernels the program runs itself, not from a catalogue: the pipeline's own passes, the RAW
// development chain, the series import and fusion, the steps of the style recipes and the
// kernel speed measurement.
const char* const kCalledInternally[] = {
    MP_Kernel::BleachBypass,
    MP_Kernel::CenterLight,
    MP_Kernel::ChromaticMove,
    MP_Kernel::ColorMix,
    MP_Kernel::ColorSpaceConversion,
    MP_Kernel::ColorTint,
    MP_Kernel::CombinedPrePass,
    MP_Kernel::DeNoiseAverage,
    MP_Kernel::DeNoiseHD,
    MP_Kernel::DeNoiseU2HD,
    MP_Kernel::DeNoiseUHD,
    MP_Kernel::DynamicLuminance,
    MP_Kernel::Enhance,
    MP_Kernel::Focus,
    MP_Kernel::HDRlinBlurHorVer,
    MP_Kernel::ImageBloom,
    MP_Kernel::Pastell,
    MP_Kernel::Polfilter,
    MP_Kernel::RAWGeometry,
    MP_Kernel::ReExposePicture,
    MP_Kernel::Sepia,
    MP_Kernel::Sharpen,
    MP_Kernel::SoftBorderlight,
    MP_Kernel::SoftRGBContrast,
    MP_Kernel::SubDeNoiseAverage,
    MP_Kernel::SubSharpen,
    MP_Kernel::SyntheticExposePicture,
    MP_Kernel::TiltGamma,
    MP_Kernel::VeilingGlare,
    MP_Kernel::bwpoint,
};

// Where each kernel is reached, by name.
std::map<std::string, std::string> kernelReach()
{
    std::map<std::string, std::string> reach;
    testing::internal::CaptureStdout();
    COperatorCatalogue builtIn;
    loadOperatorCatalogues(builtIn, CAddonTable(), QString());
    const QList<SFusionOperator> fusion = ReadFusionCatalogue();
    testing::internal::GetCapturedStdout();
    MP_ResetTextureSlots();
    for (const QString& kernel : builtIn.kernels())
        reach[kernel.toStdString()] = "built-in catalogue";
    for (const SFusionOperator& op : fusion)
        reach[op.kernel.toStdString()] = "fusion catalogue";
    for (const SShippedAddon& package : shippedAddonPackages(SystemFolders::dataFolder()))
        for (const QString& kernel : shippedCatalogueKernels(shippedAddonCatalogue(package)))
            reach.try_emplace(kernel.toStdString(), "package " + package.id.toStdString());
    for (const char* kernel : kCalledInternally)
        reach.try_emplace(kernel, "called internally");
    return reach;
}
} // namespace

TEST(KernelReach, EveryKernelIsReachedByACatalogueAPackageOrTheProgram)
{
    const std::map<std::string, std::string> reach = kernelReach();
    std::map<std::string, int> counts;
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        for (const SKernelDescriptor& d : family)
        {
            if (d.driver == nullptr)
            {
                counts["not built (no driver)"] += 1;
                continue;
            }
            const auto found = reach.find(d.name);
            if (found == reach.end())
            {
                ADD_FAILURE() << d.name << " is reached by no catalogue, no package and not the program";
                continue;
            }
            counts[found->second] += 1;
        }
    for (const auto& [where, count] : counts)
        std::printf("%4d kernels: %s\n", count, where.c_str());
}

TEST(KernelReach, TheListsNameOnlyKernelsOfTheRegistry)
{
    for (const char* kernel : kCalledInternally)
        EXPECT_NE(MP_findKernel(kernel), nullptr) << kernel;
}
