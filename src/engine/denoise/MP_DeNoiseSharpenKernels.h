#pragma once
// The HD sharpen and mask-guided kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseMasked.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"
#include "engine/denoise/MP_NLMQuality.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is both the descriptor's name and the key the drivers pass to MP_kernelIn, so it
// must stay identical on both sides.
inline constexpr char HDSharpen[] = "MP_calcPixelHDSharpen";
inline constexpr char HDLumSharpen[] = "MP_calcPixelHDLumSharpen";
inline constexpr char UHDLumSharpen[] = "MP_calcPixelUHDLumSharpen";
inline constexpr char U2HDLumSharpen[] = "MP_calcPixelU2HDLumSharpen";
inline constexpr char MaskHDLumSharpen[] = "MP_calcPixelMaskHDLumSharpen";
inline constexpr char MaskDeNoiseLumHD[] = "MP_calcPixelMaskDeNoiseLumHD";
} // namespace MP_Kernel

// The kernels' controls: rows, roles, and range and default as the catalogue offers them.
// The sharpen kernels run on the patch-similarity filter: strength in row 0, quality in row 1.
namespace MP_Controls
{
struct HDLumSharpen
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 1000, 0.5f);
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 10, 0.223f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
// The colour sharpener: each channel on its own patches, offered as the luminance one is.
struct HDSharpen
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 1000, 0.5f);
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 10, 0.223f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
struct UHDLumSharpen : HDLumSharpen
{
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 11, 20, 0.5f);
    // Redeclared so that quality resolves to the UHD slider here rather than HDLumSharpen's.
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
struct U2HDLumSharpen : HDLumSharpen
{
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 50, 0.195f);
    // Redeclared for the same reason: the inherited array would still hold the 1..10 quality.
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
// The luminance filter or sharpener through a mask of the details: its strength and
// quality, the share of detail, the mask's smoothing, the luminance added to it, whether
// it is inverted and how much of it is shown.
struct MaskDeNoiseLumHD
{
    // Offered over 0..100, a tenth of the filter-only kernels' 0..1000 range.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Schärfe", 0, 100, 0.3f);
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 10, 0.223f);
    static constexpr SKernelControl details = MP_slider("details", 2, "Details", 0, 100, 0.5f);
    static constexpr SKernelControl maskSmoothing =
        MP_slider("maskSmoothing", 3, "Maske glätten", 0, 50, 0.1f);
    static constexpr SKernelControl luminance =
        MP_slider("luminance", 4, "Luminanz addieren", -100, 100, 0.5f);
    // A 0..1 switch whose trailing default of 1.0 starts the denoise variant with the mask
    // inverted.
    static constexpr SKernelControl invert = MP_slider("invert", 5, "Maske invertieren", 0, 1, 1.0f);
    // Trailing default 0.0, so the mask starts hidden.
    static constexpr SKernelControl showMask = MP_slider("showMask", 6, "Maske anzeigen", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 7, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    // Ten rows, 0 to 9, in this order; masking, layer and geometry sit after the mask controls.
    static constexpr SKernelControl all[] = {strength, quality,  details, maskSmoothing, luminance,
                                             invert,   showMask, masking, layer,         geometry};
};
struct MaskHDLumSharpen : MaskDeNoiseLumHD
{
    // Labelled Stärke with trailing default 0.5, against Schärfe and 0.3 for the denoise variant;
    // the range stays 0..100.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    // Trailing default 0.0: the sharpener starts with the mask not inverted, the opposite of the
    // denoise variant.
    static constexpr SKernelControl invert = MP_slider("invert", 5, "Maske invertieren", 0, 1, 0.0f);
    // Redeclared so that strength and invert resolve to the two overrides above; the inherited
    // array would hold the denoise ones.
    static constexpr SKernelControl all[] = {strength, quality,  details, maskSmoothing, luminance,
                                             invert,   showMask, masking, layer,         geometry};
};
// The device program's shared helpers read every sharpener's strength and quality in the
// rows of the luminance sharpener.
static_assert(HDSharpen::strength.row == HDLumSharpen::strength.row &&
              HDSharpen::quality.row == HDLumSharpen::quality.row &&
              U2HDLumSharpen::quality.row == HDLumSharpen::quality.row);
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseSharpenKernels[] = {
    {
        .name = MP_Kernel::HDSharpen,
        .driver = &MP_calcPixelHDSharpen,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::HDSharpen::all,
        .rows = MP_rowsOf(MP_Controls::HDSharpen::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HDLumSharpen,
        .driver = &MP_calcPixelHDLumSharpen,
        .device = MP_deviceTwin(MP_FORCECPU_HDLumSharpen),
        .controls = MP_Controls::HDLumSharpen::all,
        .rows = MP_rowsOf(MP_Controls::HDLumSharpen::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::UHDLumSharpen,
        .driver = &MP_calcPixelUHDLumSharpen,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::UHDLumSharpen::all,
        .rows = MP_rowsOf(MP_Controls::UHDLumSharpen::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
    },
    {
        .name = MP_Kernel::U2HDLumSharpen,
        .driver = &MP_calcPixelU2HDLumSharpen,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::U2HDLumSharpen::all,
        .rows = MP_rowsOf(MP_Controls::U2HDLumSharpen::all),
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
    },
    {
        .name = MP_Kernel::MaskHDLumSharpen,
        .driver = &MP_calcPixelMaskHDLumSharpen,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskHDLumSharpen::all,
        .rows = MP_rowsOf(MP_Controls::MaskHDLumSharpen::all),
        .size = MP_sizeFixed(80.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskDeNoiseLumHD,
        .driver = &MP_calcPixelMaskDeNoiseLumHD,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskDeNoiseLumHD::all,
        .rows = MP_rowsOf(MP_Controls::MaskDeNoiseLumHD::all),
        .size = MP_sizeFixed(80.0f),
        .filterClass = 1,
    },
};
