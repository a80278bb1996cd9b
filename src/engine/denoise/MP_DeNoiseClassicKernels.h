/*
 * Describes nine denoise kernels as constant data, with no code that runs here. Each kernel has a
 * name, a struct of controls and one record in MP_deNoiseClassicKernels that ties both to its
 * driver function. A control carries the number of the parameter row it belongs to, counted from 0
 * within its kernel. The struct's array of controls fills two fields of the record, the controls
 * and the rows derived from them, so a control left out of the array reaches neither. Row numbers
 * are therefore a contract between these structs, the drivers and whatever fills the parameter
 * block.
 */
#pragma once
// The classic denoise kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseAverage.h"
#include "engine/denoise/MP_DeNoiseDither.h"
#include "engine/denoise/MP_DeNoiseMedian.h"
#include "engine/denoise/MP_DeNoiseMorphology.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// The text repeats the driver's function name, but nothing ties the two at compile time: a record
// pairs .name and .driver by hand, so a renamed driver leaves its string as it was.
inline constexpr char DeNoiseAverage[] = "MP_calcPixelDeNoiseAverage";
inline constexpr char SubDeNoiseAverage[] = "MP_calcPixelSubDeNoiseAverage";
inline constexpr char DeNoiseMedian[] = "MP_calcPixelDeNoiseMedian";
inline constexpr char DeNoiseGapfill[] = "MP_calcPixelDeNoiseGapfill";
inline constexpr char Erode[] = "MP_calcPixelErode";
inline constexpr char Dilate[] = "MP_calcPixelDilate";
inline constexpr char Doppler[] = "MP_calcPixelDoppler";
inline constexpr char RemoveArtifacts[] = "MP_calcPixelRemoveArtifacts";
inline constexpr char DitherFS[] = "MP_calcPixelDitherFS";
} // namespace MP_Kernel

// The kernels' controls: rows, roles, and range and default as the catalogue offers them.
namespace MP_Controls
{
// Mixes the pixel with the mean of its neighbourhood.
struct DeNoiseAverage
{
    // The second argument is the parameter row, the last the default. Defaults are positions on a
    // 0..1 scale and not values of the range before them: the Doppler radius has range 1 to 10 and
    // default 0.3, which would lie below its own minimum.
    static constexpr SKernelControl strength = MP_slider("strength", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, nullptr);
    // Layer and geometry take the rows after the kernel's own controls, so a control inserted
    // above moves both numbers. The median uses the same rows, 0 to 3, and the records of these
    // two kernels share the check MP_neutralP0P2.
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    // Must stay below the controls it copies: the initialiser of a static member sees only members
    // declared before it.
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// The second averaging pass of the import: its amount and the share of the mean.
struct SubDeNoiseAverage
{
    static constexpr SKernelControl amount = MP_slider("amount", 0, nullptr, 0, 1, 0.5f);
    // Row 1 is a slider here but the masking curve in DeNoiseAverage, so a parameter block filled
    // for one of the two does not fit the other.
    static constexpr SKernelControl mix = MP_slider("mix", 1, nullptr, 0, 1, 0.5f);
    // Without a layer or geometry entry, the record offers no rows for blending the result over
    // the unprocessed image.
    static constexpr SKernelControl all[] = {amount, mix};
};
// Mixes the pixel with the median of its 3 x 3 neighbourhood by the strength.
struct DeNoiseMedian
{
    // The umlaut stands in a plain narrow literal, so the bytes of the label depend on the source
    // and execution character sets the compiler is set to.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Schärfe", 0, 1000, 0.5f);
    // MP_buildClassicMaskingTable receives the curve's row as an argument, and that row differs by
    // kernel: 1 here, 3 for the gap fill, 2 for erosion, dilation and Doppler.
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// The longest set of the family: three sliders in rows 0 to 2 push the masking curve to row 3, and
// layer and geometry to 4 and 5.
struct DeNoiseGapfill
{
    static constexpr SKernelControl threshold = MP_slider("threshold", 0, "Grenzwert", 0, 1000, 0.25f);
    static constexpr SKernelControl iterations = MP_slider("iterations", 1, "Iterationen", 1, 10, 0.3f);
    // The only slider here whose default is 0, the lower end of its range.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 2, "Glätten", 0, 1000, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {threshold, iterations, smoothing, masking, layer, geometry};
};
// Erosion and dilation: the radius in tenths of the passes, the sharpness of the weights.
struct Erode
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 1000, 0.1f);
    static constexpr SKernelControl sharpness = MP_slider("sharpness", 1, "Schärfe", 0, 100, 0.75f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    // Two sliders and a curve come first, hence row 3; Doppler has the same layout.
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, sharpness, masking, layer, geometry};
};
// Adds nothing of its own: Dilate::all is the very array of Erode, so a changed range, default or
// row there changes both kernels. A control for dilation alone would need its own member and its
// own array, which would then hide the inherited one.
struct Dilate : Erode
{
};
// The double contour: its radius (1 to 10 pixels; the default 3) and strength.
struct Doppler
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 10, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Smooths flat areas over several scales, then quantises with error diffusion. The higher the
// sharpness, the more the coarse scales count; the default levels (about 165) leave no visible step.
struct RemoveArtifacts
{
    static constexpr SKernelControl sharpness = MP_slider("sharpness", 0, "Glättung", 0, 100, 0.5f);
    static constexpr SKernelControl scales = MP_slider("scales", 1, "Reichweite", 1, 9, 0.5f);
    // Row 2 holds a slider here, where erosion and Doppler have their masking curve. This kernel
    // has no masking control, yet layer and geometry still land on rows 3 and 4.
    static constexpr SKernelControl levels = MP_slider("levels", 2, "Tonstufen", 0, 100, 0.1f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {sharpness, scales, levels, layer, geometry};
};
// Floyd-Steinberg: the intensity sets the number of levels.
struct DitherFS
{
    static constexpr SKernelControl intensity = MP_slider("intensity", 0, "Intensität", 0, 1000, 0.5f);
    // With a single slider and no masking curve the layer moves up to row 1, so a layer row cannot
    // be carried over from another kernel as a fixed number.
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {intensity, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseClassicKernels[] = {
    {
        .name = MP_Kernel::DeNoiseAverage,
        .driver = &MP_calcPixelDeNoiseAverage,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DeNoiseAverage::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseAverage::all),
        .size = MP_sizeFixed(2.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SubDeNoiseAverage,
        .driver = &MP_calcPixelSubDeNoiseAverage,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SubDeNoiseAverage::all,
        .rows = MP_rowsOf(MP_Controls::SubDeNoiseAverage::all),
        .size = MP_sizeFixed(2.0f),
    },
    {
        .name = MP_Kernel::DeNoiseMedian,
        .driver = &MP_calcPixelDeNoiseMedian,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseMedian),
        .controls = MP_Controls::DeNoiseMedian::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseMedian::all),
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseGapfill,
        .driver = &MP_calcPixelDeNoiseGapfill,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DeNoiseGapfill::all,
        .rows = MP_rowsOf(MP_Controls::DeNoiseGapfill::all),
        .size = MP_sizeFixed(1.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Erode,
        .driver = &MP_calcPixelErode,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Erode::all,
        .rows = MP_rowsOf(MP_Controls::Erode::all),
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::Dilate,
        .driver = &MP_calcPixelDilate,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Dilate::all,
        .rows = MP_rowsOf(MP_Controls::Dilate::all),
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::Doppler,
        .driver = &MP_calcPixelDoppler,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Doppler::all,
        .rows = MP_rowsOf(MP_Controls::Doppler::all),
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::RemoveArtifacts,
        .driver = &MP_calcPixelRemoveArtifacts,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::RemoveArtifacts::all,
        .rows = MP_rowsOf(MP_Controls::RemoveArtifacts::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::DitherFS,
        .driver = &MP_calcPixelDitherFS,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DitherFS::all,
        .rows = MP_rowsOf(MP_Controls::DitherFS::all),
        .size = MP_sizeFixed(0.0f),
    },
};
