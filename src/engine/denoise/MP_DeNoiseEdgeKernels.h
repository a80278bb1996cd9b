/*
 * Describes ten colour filter kernels as compile-time constants: a name, a struct of user controls
 * and a table record that ties both to a driver function. Each record takes its control list and
 * its row numbers from the same `all` array, so a control's position is written once, in its
 * struct. Structs with nearly the same controls derive from one another and redeclare just what
 * differs. Nothing here holds run-time state or needs a call order; what has to agree is the rows,
 * the ranges and the sizes in the table.
 */
#pragma once
// The edge-aware colour kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/denoise/MP_DeNoiseColor.h"
#include "engine/denoise/MP_DeNoiseVariance.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string equals the identifier of the function in its record's driver field. The compiler
// does not compare the two, so renaming a driver means changing the string by hand. Being inline,
// each array is one object however many sources include the header.
inline constexpr char ColorClouds[] = "MP_calcPixelColorClouds";
inline constexpr char DeNoiseBanding[] = "MP_calcPixelDeNoiseBanding";
inline constexpr char DeNoiseColor[] = "MP_calcPixelDeNoiseColor";
inline constexpr char DeNoiseFlatten[] = "MP_calcPixelDeNoiseFlatten";
inline constexpr char DeNoiseRecover[] = "MP_calcPixelDeNoiseRecover";
inline constexpr char ColorSmooth[] = "MP_calcPixelColorSmooth";
inline constexpr char SkySmooth[] = "MP_calcPixelSkySmooth";
inline constexpr char DeNoiseVariance[] = "MP_calcPixelDeNoiseVariance";
inline constexpr char DeNoiseMinMax[] = "MP_calcPixelDeNoiseMinMax";
inline constexpr char DeNoiseIterative[] = "MP_calcPixelDeNoiseIterative";
} // namespace MP_Kernel

// The kernels' controls: rows, roles, and range and default as the catalogue offers them.
// The kernels on the edge-aware window read its radius in row 0 and their strength in row 1.
namespace MP_Controls
{
// Shares its name with the string in MP_Kernel; the namespaces keep the two apart, so both must
// stay qualified where the table uses them.
struct ColorClouds
{
    // The last number is a position on the slider, not a radius: 0.5 would lie below the lower
    // bound of 1. The upper bound of 500 is repeated as a literal in the record's size entry, so a
    // new range has to be entered in both places.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    // The first string is the key, the last the displayed label. On a scale of 0 to 1000 the
    // default 0.5 stands at 500.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 1000, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    // Copies of the members above, listed in row order from 0. The table sees this array and not
    // the single members, so a control left out of it would reach neither the record's controls
    // nor its rows.
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Also the base of the three structs that follow, so a change to its strength, masking, layer or
// geometry changes theirs too.
struct DeNoiseBanding
{
    // The default 1.0 is the top of the slider, where ColorClouds starts from the middle.
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 500, 1.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Intensität", 0, 1000, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Takes over every control but the radius, which stops at 15 here. The record's size entry is
// built from 50 and 3 instead, so it does not follow this bound.
struct DeNoiseColor : DeNoiseBanding
{
    // Hides the inherited radius. It has to repeat row 0 itself, because the assertion below
    // compares rows for ColorClouds, ColorSmooth and the base.
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 15, 1.0f);
    // Has to be declared again: the inherited array holds copies of the base's controls, so
    // without this line the table would silently get the radius that runs to 500. Here `radius`
    // finds the member above and the other names find the base's.
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
struct DeNoiseFlatten : DeNoiseBanding
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 50, 1.0f);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Same range as DeNoiseFlatten, and the same reach function in the table, but this record also
// sets needsOriginal and is marked for the CPU only.
struct DeNoiseRecover : DeNoiseBanding
{
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 50, 1.0f);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Smoothing towards a tone: the sharpness sets the exponent, the colour the tone.
struct ColorSmooth
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Schärfe", 0, 100, 0.5f);
    // Takes row 2, where the banding controls have their curve, so layer and geometry keep rows 3
    // and 4. The default is white.
    static constexpr SKernelControl tone = MP_colour("tone", 2, "Farbton", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, tone, layer, geometry};
};
struct SkySmooth : ColorSmooth
{
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 500, 0.25f);
    // Replaces the white default with a tone whose blue part is the strongest; key and row stay
    // those of the base.
    static constexpr SKernelControl tone = MP_colour("tone", 2, "Himmelfarbe", 0.39f, 0.5f, 0.74f);
    static constexpr SKernelControl all[] = {radius, strength, tone, layer, geometry};
};
// Weighs the window by the luminance difference: the strength is its exponent.
struct DeNoiseVariance
{
    // Unlike the radii above, this one may go down to 0. The default 0.1 on 0 to 50 stands at 5.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.1f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Has no radius: the record gives a fixed size of 1 instead. Every row therefore lies one lower
// than in DeNoiseVariance, with strength in row 0.
struct DeNoiseMinMax
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// The variance pass (radius, strength) then min-max iterations; the default runs three.
struct DeNoiseIterative
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.1f);
    // The default 0.3 of 10 gives the three iterations. Taking row 1 moves strength to row 2 and
    // the rest down by one, so row numbers from DeNoiseVariance do not fit here beyond the radius.
    static constexpr SKernelControl iterations = MP_slider("iterations", 1, "Iterationen", 1, 10, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 2, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, iterations, strength, masking, layer, geometry};
};
// The device program's shared window reads the radius and strength of every kernel of the
// family in the rows of the banding filter.
static_assert(ColorClouds::radius.row == DeNoiseBanding::radius.row &&
              ColorClouds::strength.row == DeNoiseBanding::strength.row &&
              ColorSmooth::radius.row == DeNoiseBanding::radius.row &&
              ColorSmooth::strength.row == DeNoiseBanding::strength.row);
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseEdgeKernels[] = {
    {
        .name = MP_Kernel::ColorClouds,
        .driver = &MP_calcPixelColorClouds,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::ColorClouds::all,
        .rows = MP_rowsOf(MP_Controls::ColorClouds::all),
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseBanding,
        .driver = &MP_calcPixelDeNoiseBanding,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseBanding::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseBanding::all),
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseColor,
        .driver = &MP_calcPixelDeNoiseColor,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseColor::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseColor::all),
        .size = MP_sizeSlider(50.0f, 3.0f),
        .reach = &MP_edgeAwareReachColor,
        .local = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DeNoiseFlatten,
        .driver = &MP_calcPixelDeNoiseFlatten,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::DeNoiseFlatten::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseFlatten::all),
        .size = MP_sizeSlider(50.0f),
        .reach = &MP_edgeAwareReachFlatten,
    },
    {
        .name = MP_Kernel::DeNoiseRecover,
        .driver = &MP_calcPixelDeNoiseRecover,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DeNoiseRecover::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseRecover::all),
        .size = MP_sizeSlider(50.0f),
        .reach = &MP_edgeAwareReachFlatten,
        .needsOriginal = true,
    },
    {
        .name = MP_Kernel::ColorSmooth,
        .driver = &MP_calcPixelColorSmooth,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::ColorSmooth::all,
        .rows = MP_rowsOf(MP_Controls::ColorSmooth::all),
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
    },
    {
        .name = MP_Kernel::SkySmooth,
        .driver = &MP_calcPixelSkySmooth,
        .device = MP_switchedOffTwin(22),
        .controls = MP_Controls::SkySmooth::all,
        .rows = MP_rowsOf(MP_Controls::SkySmooth::all),
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseVariance,
        .driver = &MP_calcPixelDeNoiseVariance,
        .device = MP_switchedOffTwin(32),
        .controls = MP_Controls::DeNoiseVariance::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseVariance::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::DeNoiseMinMax,
        .driver = &MP_calcPixelDeNoiseMinMax,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DeNoiseMinMax::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseMinMax::all),
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseIterative,
        .driver = &MP_calcPixelDeNoiseIterative,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DeNoiseIterative::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseIterative::all),
        .size = MP_sizeSlider(50.0f),
        .filterClass = 2,
    },
};
