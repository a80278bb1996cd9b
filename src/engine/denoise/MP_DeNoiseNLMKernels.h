/*
 * Declares the seven patch-similarity denoise kernels: their names, their control rows, and one
 * descriptor per kernel in a single table. The descriptor ties each name to its driver, control
 * rows, size, pack and reach, so moving a row here moves it for every reader of the descriptor.
 * UHD variants keep HD's size of 80, and U2HD variants get 100. The plain and iterated luminance
 * HD kernels share one CPU-forcing flag. The iterated kernel packs like HD but takes its reach
 * from the Iter tier, the last two records leave filterClass unset, and every record sets local.
 */
#pragma once
// The patch-similarity (non-local-means) denoise kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_NLMQuality.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is both the descriptor's name and the key that MP_kernelIn lookups match against, so
// drivers and table must use these constants rather than literals.
inline constexpr char DeNoiseHD[] = "MP_calcPixelDeNoiseHD";
inline constexpr char DeNoiseUHD[] = "MP_calcPixelDeNoiseUHD";
inline constexpr char DeNoiseU2HD[] = "MP_calcPixelDeNoiseU2HD";
inline constexpr char DeNoiseLumHD[] = "MP_calcPixelDeNoiseLumHD";
inline constexpr char DeNoiseLumIterHD[] = "MP_calcPixelDeNoiseLumIterHD";
inline constexpr char DeNoiseLumUHD[] = "MP_calcPixelDeNoiseLumUHD";
inline constexpr char DeNoiseLumU2HD[] = "MP_calcPixelDeNoiseLumU2HD";
} // namespace MP_Kernel

// The kernels' controls: rows, roles, and range and default as the catalogue offers them.
// Every kernel of the family reads its strength in row 0 and its quality in row 1; the
// quality's range is the kernel's own.
namespace MP_Controls
{
struct DeNoiseHD
{
    // Row 0, offered over 0..1000 with 0.3 as the trailing default argument; every struct below
    // reuses this slider unchanged.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Schärfe", 0, 1000, 0.3f);
    // Row 1 with the HD range 1..10; the derived structs replace only this control.
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 10, 0.223f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    // This initialiser is resolved in DeNoiseHD's own scope, so it holds the HD quality. Any
    // derived struct that replaces quality must declare its own all, or it would inherit this
    // array with the HD range.
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
// Same rows and controls as HD, except that quality is offered over 11..20 with its own default.
struct DeNoiseUHD : DeNoiseHD
{
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 11, 20, 0.5f);
    // Redeclared so that quality here resolves to the UHD slider rather than the base's.
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
// Quality widens to 1..50; everything else is inherited from HD.
struct DeNoiseU2HD : DeNoiseHD
{
    static constexpr SKernelControl quality = MP_slider("quality", 1, "Qualität", 1, 50, 0.195f);
    static constexpr SKernelControl all[] = {strength, quality, masking, layer, geometry};
};
// Empty: it inherits HD's quality and all untouched, so the luminance kernel offers exactly the HD
// rows and ranges.
struct DeNoiseLumHD : DeNoiseHD
{
};
// Empty: the luminance UHD kernel offers the UHD rows, quality 11..20 included.
struct DeNoiseLumUHD : DeNoiseUHD
{
};
// Empty: the luminance U2HD kernel offers the U2HD rows, quality 1..50 included.
struct DeNoiseLumU2HD : DeNoiseU2HD
{
};
// The luminance filter run again and again: its iterations in row 2, the rows after it
// one further down.
struct DeNoiseLumIterHD
{
    // Copied from HD rather than inherited, so strength and quality keep rows 0 and 1 while the
    // rest can be renumbered.
    static constexpr SKernelControl strength = DeNoiseHD::strength;
    static constexpr SKernelControl quality = DeNoiseHD::quality;
    // Inserted at row 2, offered over 1..200, which pushes masking, layer and geometry one row
    // down.
    static constexpr SKernelControl iterations = MP_slider("iterations", 2, "Iterationen", 1, 200, 0.05f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // Six rows instead of five; MP_rowsOf over this array gives the iterated kernel its own row
    // map in the table.
    static constexpr SKernelControl all[] = {strength, quality, iterations, masking, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseNLMKernels[] = {
    {
        .name = MP_Kernel::DeNoiseHD,
        .driver = &MP_calcPixelDeNoiseHD,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseHD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseHD::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseUHD,
        .driver = &MP_calcPixelDeNoiseUHD,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseUHD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseUHD::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseU2HD,
        .driver = &MP_calcPixelDeNoiseU2HD,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseU2HD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseU2HD::all),
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseLumHD,
        .driver = &MP_calcPixelDeNoiseLumHD,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseLumHD),
        .controls = MP_Controls::DeNoiseLumHD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseLumHD::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseLumIterHD,
        .driver = &MP_calcPixelDeNoiseLumIterHD,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseLumHD),
        .controls = MP_Controls::DeNoiseLumIterHD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseLumIterHD::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::Iter>,
        .local = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DeNoiseLumUHD,
        .driver = &MP_calcPixelDeNoiseLumUHD,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseLumUHD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseLumUHD::all),
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
        .local = true,
    },
    {
        .name = MP_Kernel::DeNoiseLumU2HD,
        .driver = &MP_calcPixelDeNoiseLumU2HD,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseLumU2HD::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseLumU2HD::all),
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
        .local = true,
    },
};
