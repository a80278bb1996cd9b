/*
 * Describes the selection masks as compile-time data: a name string for each kernel, the control
 * rows it offers, and a table that binds both to a driver function. The control structs have two
 * readers. The table publishes a struct's `all` list together with its row count, while the
 * drivers in MP_MaskOperators.cpp read values through the named members, so a row number is
 * written once and serves both. Masks with the same rows share a template, and a derived struct
 * declares again the members whose rows move.
 */
#pragma once
// The selection-mask kernels: their names, controls and descriptors.

#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/mask/MP_MaskOperators.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Many of these identifiers, MaskDetail for one, also name a control struct in MP_Controls. Uses
// have to stay qualified, since opening both namespaces in one scope would make the plain name
// ambiguous.
inline constexpr char MaskRemove[] = "MP_calcPixelMaskRemove";
inline constexpr char MaskDetail[] = "MP_calcPixelMaskDetail";
inline constexpr char MaskNonDetail[] = "MP_calcPixelMaskNonDetail";
inline constexpr char MaskLuminance[] = "MP_calcPixelMaskLuminance";
inline constexpr char MaskSaturation[] = "MP_calcPixelMaskSaturation";
inline constexpr char MaskColor[] = "MP_calcPixelMaskColor";
inline constexpr char MaskHighlights[] = "MP_calcPixelMaskHighlights";
inline constexpr char MaskMidtones[] = "MP_calcPixelMaskMidtones";
inline constexpr char MaskShadows[] = "MP_calcPixelMaskShadows";
inline constexpr char MaskChannelR[] = "MP_calcPixelMaskChannelR";
inline constexpr char MaskChannelG[] = "MP_calcPixelMaskChannelG";
inline constexpr char MaskChannelB[] = "MP_calcPixelMaskChannelB";
inline constexpr char MaskMinMax[] = "MP_calcPixelMaskMinMax";
inline constexpr char MaskGradation[] = "MP_calcPixelMaskGradation";
inline constexpr char MaskGradient[] = "MP_calcPixelMaskGradient";
inline constexpr char MaskVignette[] = "MP_calcPixelMaskVignette";
inline constexpr char MaskSkin[] = "MP_calcPixelMaskSkin";
inline constexpr char MaskProtectSkin[] = "MP_calcPixelMaskProtectSkin";
inline constexpr char MaskSky[] = "MP_calcPixelMaskSky";
inline constexpr char MaskGrass[] = "MP_calcPixelMaskGrass";
} // namespace MP_Kernel

// The masks' controls as the built-in catalogue offers them. Every mask closes with the
// same sliders (smoothing, luminance added, inversion, how strongly the selection is
// shown); the layer and geometry rows are listed by the catalogue but not read.
namespace MP_Controls
{
// The drivers work with a value in 0..1 and blurRadius multiplies it by 50, the upper end given
// here. Changing the range in one place alone would make the slider show a radius other than the
// one applied.
constexpr SKernelControl MP_maskBlur(int row)
{
    return MP_slider("blur", row, "Maske glätten", 0, 50, 0.0f);
}
// The middle value 0.5 is neutral: luminanceAdd measures the distance from it, so an untouched
// slider adds nothing. With `shown` false the row is still made, through MP_hiddenSlider, which
// keeps the numbers of the rows after it and lets runMeasure read it like any other.
constexpr SKernelControl MP_maskAdd(int row, bool shown = true)
{
    // The conditional picks between two functions, so both must keep one signature, and every
    // argument has to be written out because default arguments do not apply to a call through a
    // pointer.
    return (shown ? MP_slider : MP_hiddenSlider)("add", row, "Luminanz addieren", -100, 100, 0.5f);
}
// A switch made from a slider: invertValue adds 0.4 and truncates, so a value from 0.6 upwards
// counts as inverted and anything below it does not.
constexpr SKernelControl MP_maskInvert(int row, bool shown = true)
{
    return (shown ? MP_slider : MP_hiddenSlider)("invert", row, "Maske invertieren", 0, 1, 0.0f);
}
// Sets only how strongly the selection is painted into the picture. displayAmount scales it to
// 0..16384, and the selection itself does not depend on it.
constexpr SKernelControl MP_maskDisplay(int row)
{
    return MP_slider("display", row, "Maske anzeigen", 0, 100, 0.0f);
}

// The measure masks: a per-pixel measure through the strength's curve (row 0, under the
// catalogue's name `Label`), smoothed, with the luminance added.
template <const char* Label, bool AddShown = true, bool InvertShown = true> struct MaskMeasure
{
    // At 0.5 the per-pixel curve has an exponent of 1 and passes the measure on almost unchanged.
    // Higher values widen the selection and lower ones narrow it.
    static constexpr SKernelControl strength = MP_slider("strength", 0, Label, 0, 100, 0.5f);
    static constexpr SKernelControl blur = MP_maskBlur(1);
    static constexpr SKernelControl add = MP_maskAdd(2, AddShown);
    static constexpr SKernelControl invert = MP_maskInvert(3, InvertShown);
    static constexpr SKernelControl display = MP_maskDisplay(4);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    // Position in this list and row number agree in every struct here, so a control added in the
    // middle means renumbering the ones after it. The table takes both the rows and their count
    // from `all`, so a member left out of it is not published although a driver could still name
    // it.
    static constexpr SKernelControl all[] = {strength, blur, add, invert, display, layer, geometry};
};
// The labels are named arrays because a template argument of type const char* cannot be a string
// literal; it needs an object with static storage such as these.
inline constexpr char kMaskDetails[] = "Details";
inline constexpr char kMaskNonDetails[] = "NonDetails";
inline constexpr char kMaskLuminance[] = "Luminanz";
inline constexpr char kMaskSaturation[] = "Sättigung";
inline constexpr char kMaskHighlights[] = "Lichter";
inline constexpr char kMaskMidtones[] = "Mitteltöne";
inline constexpr char kMaskShadows[] = "Schatten";
inline constexpr char kMaskStrength[] = "Stärke";
inline constexpr char kMaskTolerance[] = "Toleranz";
// Deriving instead of writing an alias gives each mask a type of its own, through which the
// drivers find the inherited members, as in C::strength.
struct MaskDetail : MaskMeasure<kMaskDetails>
{
};
// The rows are those of MaskDetail but act the other way round: the driver uses 1 - strength and
// flips the inversion, so a strength of 0.3 reaches the detail calculation as 0.7.
struct MaskNonDetail : MaskMeasure<kMaskNonDetails>
{
};
// The measure is the luminance itself, and the row that adds luminance is hidden. The driver still
// reads it, and its default of 0.5 contributes nothing.
struct MaskLuminance : MaskMeasure<kMaskLuminance, false>
{
};
struct MaskSaturation : MaskMeasure<kMaskSaturation>
{
};
// Rows 2 and 3 are hidden but still read by runMeasure, so values other than the defaults in the
// parameters take effect even though no slider shows them.
struct MaskHighlights : MaskMeasure<kMaskHighlights, false, false>
{
};
struct MaskMidtones : MaskMeasure<kMaskMidtones, false>
{
};
struct MaskShadows : MaskMeasure<kMaskShadows, false, false>
{
};
// The share of one channel in the pixel's sum.
struct MaskChannel : MaskMeasure<kMaskStrength>
{
};
// The likeness to a picked colour, its tolerance on row 0.
struct MaskColor : MaskMeasure<kMaskTolerance>
{
    // The colour takes row 5, which moves the two closing rows to 6 and 7. runCurved looks for a
    // member of exactly this name and copies three columns from it, so renaming it would compile
    // and leave the picked colour at zero.
    static constexpr SKernelControl colour = MP_colour("colour", 5, "Farbton", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // Has to be declared again along with the moved rows. Otherwise MaskColor::all would be the
    // inherited list of seven, without the colour and with the old numbers.
    static constexpr SKernelControl all[] = {strength, blur, add, invert, display, colour, layer, geometry};
};
// The luminance between a black and a white point.
struct MaskMinMax
{
    // There is no `strength` member here, which measureRowsOf detects; the driver turns these two
    // points into the limits of the measure instead.
    static constexpr SKernelControl black = MP_slider("black", 0, "Schwarzpunkt", 0, 100, 0.0f);
    // With the defaults of 0 and 1 the driver's limits become 0 and 1 as well, so every luminance
    // value is selected until a point is moved.
    static constexpr SKernelControl white = MP_slider("white", 1, "Weißpunkt", 0, 100, 1.0f);
    static constexpr SKernelControl blur = MP_maskBlur(2);
    static constexpr SKernelControl add = MP_maskAdd(3, false);
    static constexpr SKernelControl invert = MP_maskInvert(4);
    static constexpr SKernelControl display = MP_maskDisplay(5);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {black, white, blur, add, invert, display, layer, geometry};
};
// The luminance through the operator's own curve.
struct MaskGradation
{
    // Without a strength row the smoothing moves up to row 0. The shared code still finds it,
    // because it goes by member name and not by a fixed number.
    static constexpr SKernelControl blur = MP_maskBlur(0);
    static constexpr SKernelControl add = MP_maskAdd(1, false);
    static constexpr SKernelControl invert = MP_maskInvert(2);
    static constexpr SKernelControl display = MP_maskDisplay(3);
    // The driver passes on just this control's row number, and runMeasure fills a lookup table
    // from that row.
    static constexpr SKernelControl curve = MP_curve("curve", 4, "Luminanz");
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {blur, add, invert, display, curve, layer, geometry};
};
// The geometric masks: a band along a line, a disc about a centre.
struct MaskGradient
{
    // With no `blur` and no `add` member this struct cannot be given to measureRowsOf, which names
    // both. Its driver goes through runGeometric, where smoothing and added luminance play no
    // part.
    static constexpr SKernelControl width = MP_slider("width", 0, "Breite", 0, 100, 0.5f);
    static constexpr SKernelControl invert = MP_maskInvert(1);
    static constexpr SKernelControl display = MP_maskDisplay(2);
    // The driver reads four columns: x and y of the first point, then x and y of the second, as
    // fractions of the image's width and height.
    static constexpr SKernelControl line = MP_line("line", 3, "Verlauf");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {width, invert, display, line, layer, geometry};
};
struct MaskVignette
{
    // The mask falls from full at the centre to nothing at a distance of about 1.41 * radius +
    // 0.01, so the default 0.5 reaches about 0.72 of the image's width or height.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.5f);
    static constexpr SKernelControl invert = MP_maskInvert(1);
    static constexpr SKernelControl display = MP_maskDisplay(2);
    // Column 0 is x and column 1 is y, both as fractions of the image, so the default lies in the
    // middle at any size.
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, invert, display, centre, layer, geometry};
};
// The colour-likelihood masks: skin (and its inverse), sky above a horizon, vegetation.
template <bool InvertShown> struct MaskLikelihood
{
    // Unlike a measure's strength, this does not feed the power curve. The driver raises it to
    // 0.75 and hands it to the weight function, so 0.5 arrives as about 0.59.
    static constexpr SKernelControl tolerance = MP_slider("tolerance", 0, kMaskTolerance, 0, 100, 0.5f);
    static constexpr SKernelControl blur = MP_maskBlur(1);
    // Hiding this row does not disable it, since runLikelihood reads it for every likelihood mask.
    static constexpr SKernelControl invert = MP_maskInvert(2, InvertShown);
    static constexpr SKernelControl display = MP_maskDisplay(3);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {tolerance, blur, invert, display, layer, geometry};
};
struct MaskGrass : MaskLikelihood<true>
{
};
// Serves two kernels, MaskSkin and MaskProtectSkin. Their drivers differ in one flag that inverts
// the likelihood before it is filtered, so both directions are available with the inversion slider
// hidden.
struct MaskSkin : MaskLikelihood<false>
{
};
// runLikelihood compares its control type with exactly this one to switch on the fade towards the
// horizon; a struct derived from it would get the horizon row but no fade.
struct MaskSky : MaskLikelihood<true>
{
    // The y of the horizon (column 1); the sky fades out towards it.
    static constexpr SKernelControl horizon = MP_position("horizon", 4, "Horizont", 0.5f, 0.5f);
    // The horizon occupies row 4, so these rows and the list are declared again with their new
    // numbers, as in MaskColor.
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {tolerance, blur, invert, display, horizon, layer, geometry};
};
// Lists only the two rows that are not read; the driver ignores its parameters altogether.
struct MaskRemove
{
    static constexpr SKernelControl layer = MP_layer(0);
    static constexpr SKernelControl geometry = MP_geometry(1);
    static constexpr SKernelControl all[] = {layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_maskKernels[] = {
    {
        .name = MP_Kernel::MaskRemove,
        .driver = &MP_calcPixelMaskRemove,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskRemove::all,
        .rows = MP_rowsOf(MP_Controls::MaskRemove::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskDetail,
        .driver = &MP_calcPixelMaskDetail,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskDetail::all,
        .rows = MP_rowsOf(MP_Controls::MaskDetail::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskNonDetail,
        .driver = &MP_calcPixelMaskNonDetail,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskNonDetail::all,
        .rows = MP_rowsOf(MP_Controls::MaskNonDetail::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskLuminance,
        .driver = &MP_calcPixelMaskLuminance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskLuminance::all,
        .rows = MP_rowsOf(MP_Controls::MaskLuminance::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskSaturation,
        .driver = &MP_calcPixelMaskSaturation,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskSaturation::all,
        .rows = MP_rowsOf(MP_Controls::MaskSaturation::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskColor,
        .driver = &MP_calcPixelMaskColor,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskColor::all,
        .rows = MP_rowsOf(MP_Controls::MaskColor::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskHighlights,
        .driver = &MP_calcPixelMaskHighlights,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskHighlights::all,
        .rows = MP_rowsOf(MP_Controls::MaskHighlights::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskMidtones,
        .driver = &MP_calcPixelMaskMidtones,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskMidtones::all,
        .rows = MP_rowsOf(MP_Controls::MaskMidtones::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskShadows,
        .driver = &MP_calcPixelMaskShadows,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskShadows::all,
        .rows = MP_rowsOf(MP_Controls::MaskShadows::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskChannelR,
        .driver = &MP_calcPixelMaskChannelR,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskChannel::all,
        .rows = MP_rowsOf(MP_Controls::MaskChannel::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskChannelG,
        .driver = &MP_calcPixelMaskChannelG,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskChannel::all,
        .rows = MP_rowsOf(MP_Controls::MaskChannel::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskChannelB,
        .driver = &MP_calcPixelMaskChannelB,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskChannel::all,
        .rows = MP_rowsOf(MP_Controls::MaskChannel::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskMinMax,
        .driver = &MP_calcPixelMaskMinMax,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskMinMax::all,
        .rows = MP_rowsOf(MP_Controls::MaskMinMax::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGradation,
        .driver = &MP_calcPixelMaskGradation,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskGradation::all,
        .rows = MP_rowsOf(MP_Controls::MaskGradation::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGradient,
        .driver = &MP_calcPixelMaskGradient,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskGradient::all,
        .rows = MP_rowsOf(MP_Controls::MaskGradient::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskVignette,
        .driver = &MP_calcPixelMaskVignette,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskVignette::all,
        .rows = MP_rowsOf(MP_Controls::MaskVignette::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskSkin,
        .driver = &MP_calcPixelMaskSkin,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskSkin::all,
        .rows = MP_rowsOf(MP_Controls::MaskSkin::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskProtectSkin,
        .driver = &MP_calcPixelMaskProtectSkin,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskSkin::all,
        .rows = MP_rowsOf(MP_Controls::MaskSkin::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskSky,
        .driver = &MP_calcPixelMaskSky,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskSky::all,
        .rows = MP_rowsOf(MP_Controls::MaskSky::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGrass,
        .driver = &MP_calcPixelMaskGrass,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskGrass::all,
        .rows = MP_rowsOf(MP_Controls::MaskGrass::all),
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
};
