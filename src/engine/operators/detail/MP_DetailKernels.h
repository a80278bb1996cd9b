/*
 * Describes the detail kernels as compile-time data that can be looked up by name. The control
 * structs give every parameter row its number, label, range and default, and the table at the end
 * ties a kernel's name to its driver, device twin, controls and size. Both sides use the same
 * constants: the table takes a struct's whole array, while a driver indexes its parameters with a
 * single control, so a row number is changed in one place. In each struct the row number equals
 * the position in the array "all". Slider defaults are positions between 0 and 1, not values of
 * the shown range.
 */
#pragma once
// Detail kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/operators/detail/MP_Aura.h"
#include "engine/operators/detail/MP_Bloom.h"
#include "engine/operators/detail/MP_ChromaContour.h"
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/detail/MP_Exposure.h"
#include "engine/operators/detail/MP_GradientSharpen.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/detail/MP_RGBTransform.h"
#include "engine/operators/detail/MP_Sharpen.h"
#include "engine/operators/detail/MP_Smooth.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is spelt like the driver function its record points to, but the language does not
// tie the two together: renaming a driver leaves the string as it was. Being inline, each array is
// one object shared by every source file that includes this header.
inline constexpr char SyntheticExposePicture[] = "MP_calcPixelSyntheticExposePicture";
inline constexpr char ReExposePicture[] = "MP_calcPixelReExposePicture";
// MP_Exposure.cpp looks this kernel's record up by this constant while compiling, to learn its
// parameter rows. Taking the record out of the table therefore affects that file too, not only
// callers that search by name.
inline constexpr char LocalWhitebalance[] = "MP_calcPixelLocalWhitebalance";
inline constexpr char ColorIntensity[] = "MP_calcPixelColorIntensity";
inline constexpr char ColorVibrance[] = "MP_calcPixelColorVibrance";
inline constexpr char ChannelSmooth[] = "MP_calcPixelChannelSmooth";
inline constexpr char ImageSmooth[] = "MP_calcPixelImageSmooth";
inline constexpr char GaussSmooth[] = "MP_calcPixelGaussSmooth";
// This is the one record that sets takesVariant and fills variantDriver instead of driver. Code
// that tests only the driver field sees null here, although the kernel has a function.
inline constexpr char GaussAura[] = "MP_calcPixelGaussAura";
inline constexpr char VeilingGlare[] = "MP_calcPixelVeilingGlare";
inline constexpr char LocalContrast[] = "MP_calcPixelLocalContrast";
inline constexpr char MaskLocalContrast[] = "MP_calcPixelMaskLocalContrast";
inline constexpr char LocalContour[] = "MP_calcPixelLocalContour";
inline constexpr char ColorContrast[] = "MP_calcPixelColorContrast";
inline constexpr char BalanceChroma[] = "MP_calcPixelBalanceChroma";
inline constexpr char ImageBloom[] = "MP_calcPixelImageBloom";
inline constexpr char NeonLight[] = "MP_calcPixelNeonLight";
inline constexpr char Sharpen[] = "MP_calcPixelSharpen";
inline constexpr char SubSharpen[] = "MP_calcPixelSubSharpen";
inline constexpr char RGBTransform[] = "MP_calcPixelRGBTransform";
inline constexpr char GradientHDSharpen[] = "MP_calcPixelGradientHDSharpen";
// The kernel has no control struct of its own; its record uses the array of GradientHDSharpen. A
// changed row, range or default there changes both kernels.
inline constexpr char GradientSoften[] = "MP_calcPixelGradientSoften";
inline constexpr char Greyscale[] = "MP_calcPixelGreyscale";
inline constexpr char ColorFilter[] = "MP_calcPixelColorFilter";
} // namespace MP_Kernel

// Kernels whose driver is not built yet have a null driver and answer MP_NOTAVAILABLE.

// The controls of the detail kernels: rows, roles, and range and default as the catalogue
// offers them; a kernel on no catalogue declares the range its driver reads and no name.
namespace MP_Controls
{
// The exposure value a picture is brightened or darkened by.
struct SyntheticExposePicture
{
    // The middle, 0.5, leaves the exposure as it is: the driver brightens above it and darkens
    // below it. It has no label because the range is the one the driver reads, 0 to 1.
    static constexpr SKernelControl exposure = MP_slider("exposure", 0, nullptr, 0, 1, 0.5f);
    // The table passes this array to MP_rowsOf as well, so the rows are derived from the same list
    // as the controls. The array must follow the controls it copies, since a constexpr initialiser
    // can only use constants already defined.
    static constexpr SKernelControl all[] = {exposure};
};
// From one exposure value to another.
struct ReExposePicture
{
    // The driver uses only the relation of the two values. Equal values, such as the defaults 0.5
    // and 0.5, give a power of 1 and so no change of exposure.
    static constexpr SKernelControl from = MP_slider("from", 0, nullptr, 0, 1, 0.5f);
    // A value above "from" brightens and one below it darkens: going from 0.5 to 1 gives a power
    // of about 0.41, and a power below 1 lifts the mid-tones.
    static constexpr SKernelControl to = MP_slider("to", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl all[] = {from, to};
};
// Corrects a colour cast that varies over the picture. The numbers in the record's MP_neutralP1P2
// are those of the strength row (1) and the layer row (2), so if these rows move, that choice has
// to be looked at again.
struct LocalWhitebalance
{
    // The upper end, 500, is the same number the record gives to MP_sizeSlider. The two are
    // written separately, so a new range has to be entered in both places.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.1f);
    // Shown as 0 to 100, but the driver works with the position and multiplies it by 0.45. The
    // default 0.5 therefore mixes in 0.225 of the correction, and the right end 0.45.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    // MP_Exposure.cpp takes this row number from the table record for its geometry handling and
    // its blending rows, so it follows a change made here by itself.
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {radius, strength, layer, geometry};
};
// The bloom and the neon light, reached by name.
struct ImageBloom
{
    // The default is a position: on a linear scale 0.25 of the way from 1 to 500 is 125.75, not a
    // radius of 0.25.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.25f);
    // Row 1, together with the layer in row 4, matches the numbers of MP_neutralP1P4 in the
    // record. Inserting a control before either of them shifts the rows away from that function.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.7f);
    // On a linear scale the default 0.3 stands for 1000 + 0.3 * 15500 = 5650.
    static constexpr SKernelControl temperature =
        MP_slider("temperature", 2, "Farbtemperatur", 1000, 16500, 0.3f);
    // The only masking curve here that passes two further arguments; the others leave them to the
    // defaults of MP_curve. Copying this line to another kernel, or the other way round, carries
    // that difference along.
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, strength, temperature, masking, layer, geometry};
};
// Reached by name like the bloom, yet declared differently: its record has a fixed size of 0
// although there is a reach slider, and it names no neutral test and no device twin.
struct NeonLight
{
    static constexpr SKernelControl glow = MP_slider("glow", 0, "Leuchtkraft", 0, 100, 0.6f);
    static constexpr SKernelControl reach = MP_slider("reach", 1, "Reichweite", 0, 100, 0.3f);
    static constexpr SKernelControl hardness = MP_slider("hardness", 2, "Härte", 0, 100, 0.2f);
    // Unlike a slider, the control carries three defaults, one for each component of the colour,
    // and still takes a single row number: the layer follows directly in row 4.
    static constexpr SKernelControl colour = MP_colour("colour", 3, "Farbe", 1.0f, 0.75f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {glow, reach, hardness, colour, layer, geometry};
};
// The saturation kernels: one strength, the "Maskierung" curve, layer and geometry.
struct ColorIntensity
{
    // The range is not symmetric, so the shown 0 lies at position 0.25 on a linear scale and not
    // in the middle. The default 0.5625 corresponds to -100 + 0.5625 * 400 = 125.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", -100, 300, 0.5625f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// Has the same four rows as ColorIntensity, but the two are separate structs and a change to one
// does not reach the other.
struct ColorVibrance
{
    // Here the range is symmetric, so the default 0.5 is the shown 0 on a linear scale. The same
    // position means 100 on the slider of ColorIntensity.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Dynamik", -100, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// Tints by hue and intensity, with a share of desaturation. The record names no neutral function,
// so the table offers no shortcut for settings that would leave the picture alone.
struct ColorFilter
{
    // The default 0.0 is the left end of the range, -180, and not the shown 0, which would be
    // position 0.5 on a linear scale. On a colour circle -180 and 180 are the same hue.
    static constexpr SKernelControl hue = MP_slider("hue", 0, "Farbton", -180, 180, 0.0f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 500, 0.3f);
    // Starts at the left end, so no desaturation is asked for until the slider is moved.
    static constexpr SKernelControl desaturation = MP_slider("desaturation", 2, "Entfärbung", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {hue, intensity, desaturation, layer, geometry};
};
// The weight of grey per hue sector (twice the slider), 0.5 the plain mean.
struct Greyscale
{
    // With the weight being twice the position, 0.5 gives 1, the left end 0 and the right end 2.
    // Six equal weights of 1 are the plain mean.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", 0, 200, 0.5f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 1, "Gelb", 0, 200, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grün", 0, 200, 0.5f);
    static constexpr SKernelControl cyan = MP_slider("cyan", 3, "Cyan", 0, 200, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 4, "Blau", 0, 200, 0.5f);
    static constexpr SKernelControl magenta = MP_slider("magenta", 5, "Magenta", 0, 200, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {red, yellow, green, cyan, blue, magenta, layer, geometry};
    // The six hue weights without layer and geometry, in the order of the hue circle from red to
    // magenta. The copies keep their row numbers, so hues[i] is row i only because the hues occupy
    // rows 0 to 5.
    static constexpr SKernelControl hues[] = {red, yellow, green, cyan, blue, magenta};
};
// The edge-preserving smoothers: the radius slider, then their own rows.
struct ChannelSmooth
{
    // On a linear scale the default is 1 + 0.05 * 499 = 25.95, a much smaller radius than the
    // 250.5 of ImageSmooth, which has the same range.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.05f);
    // The share of the smoothed channel; blue, the noisiest, fully by default.
    static constexpr SKernelControl red = MP_slider("red", 1, "Rot", 0, 100, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grün", 0, 100, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 3, "Blau", 0, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, red, green, blue, layer, geometry};
    // The shares in the order red, green, blue, for code that walks the channels. They start at
    // row 1 because the radius comes first: channels[0] is row 1, so a channel index must not be
    // used as a row number.
    static constexpr SKernelControl channels[] = {red, green, blue};
};
// Smooths the whole colour with one radius. The numbers in the record's MP_neutralP1P3 match the
// sharpness row (1) and the layer row (3), so the masking curve between them cannot be moved
// without looking at that choice.
struct ImageSmooth
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl sharpness = MP_slider("sharpness", 1, "Schärfe", 0, 100, 0.25f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, sharpness, masking, layer, geometry};
};
// Stands on no catalogue, hence the null labels and the range 0 to 1. The internal names are still
// given, since a control without a label can only be told apart by its name or its row.
struct VeilingGlare
{
    // The range reads 0 to 1, but the record still declares MP_sizeSlider(500.0f), as the kernels
    // with a shown radius of 1 to 500 do. The size is therefore not taken from this range.
    static constexpr SKernelControl radius = MP_slider("radius", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, nullptr);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Runs over the whole image, as its wholeImage flag says, a property it shares only with GaussAura
// in this table. Its record has a fixed size of 0 although there is a radius slider.
struct GaussSmooth
{
    // Begins at 0, where the radius of the edge-preserving smoothers begins at 1. The default 0.1
    // is the shown 10 on a linear scale.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.1f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {radius, layer, geometry};
};
// Adds intensity and darkening to the rows of the Gaussian smoother. The radius stays in row 0,
// but layer and geometry move from rows 1 and 2 to 3 and 4, so row numbers must not be carried
// over from GaussSmooth.
struct GaussAura
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.2f);
    // The range goes to 200, so the default 0.5 is the shown 100 on a linear scale and leaves as
    // much room above as below.
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 200, 0.5f);
    static constexpr SKernelControl darken = MP_slider("darken", 2, "Abdunkeln", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, intensity, darken, layer, geometry};
};
struct LocalContrast
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    // The shown 0 lies at position 0.25 on a linear scale. The default 0.5 is the shown 100, so
    // the kernel does work at its defaults and is not neutral.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -100, 300, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// The local contrast through a detail mask of its own.
struct MaskLocalContrast
{
    // The first two rows have the same numbers, ranges and defaults as in LocalContrast. From row
    // 2 on they differ: there row 2 is the masking curve, here it is the detail slider and the
    // curve is row 7.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -100, 300, 0.5f);
    static constexpr SKernelControl details = MP_slider("details", 2, "Details", 0, 100, 0.5f);
    static constexpr SKernelControl maskSmoothing =
        MP_slider("maskSmoothing", 3, "Maske glätten", 0, 50, 0.2f);
    // Symmetric about 0, so on a linear scale the default 0.5 adds nothing; positions below it
    // stand for negative amounts.
    static constexpr SKernelControl addLuminance =
        MP_slider("addLuminance", 4, "Luminanz addieren", -100, 100, 0.5f);
    // A switch in the form of a slider: its range is 0 to 1 and it starts at 0, not inverted.
    static constexpr SKernelControl invertMask = MP_slider("invertMask", 5, "Maske invertieren", 0, 1, 0.0f);
    // Starts at 0, so the mask is not shown by default. The row is an ordinary parameter and is
    // kept with the others.
    static constexpr SKernelControl showMask = MP_slider("showMask", 6, "Maske anzeigen", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 7, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    // Ten controls for ten rows. The line break has no meaning; what counts is that each control
    // stands at the position of its row number.
    static constexpr SKernelControl all[] = {radius,     strength, details, maskSmoothing, addLuminance,
                                             invertMask, showMask, masking, layer,         geometry};
};
// LocalContour and ColorContrast: the radius and the contrast strength, which leaves the picture
// as it is at 0.5 (LocalContour) and at 0.25 (ColorContrast).
struct LocalContour
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.1f);
    // On a linear scale 0.75 of the way from -150 to 150 is the shown 75, and the neutral position
    // 0.5 is the shown 0.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -150, 150, 0.75f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Inherits radius, masking, layer and geometry from LocalContour, so a change to one of those four
// there applies here as well. Only what is declared again below differs.
struct ColorContrast : LocalContour
{
    // Hides the strength of LocalContour but keeps its row 1. With this range the shown 0 lies at
    // 200 / 800 = 0.25, and the default 0.375 is the shown 100.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -200, 600, 0.375f);
    // Has to be declared again although it reads the same as the inherited one. The array of
    // LocalContour holds a copy of that struct's strength, so without this line the table would
    // take the range -150 to 150.
    static constexpr SKernelControl all[] = {radius, strength, masking, layer, geometry};
};
// Works in repeated passes and has no radius; its record gives a fixed size of 0.
struct BalanceChroma
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 1000, 0.5f);
    // The position 0.49 does not fall on a whole count: on a linear scale it is 1 + 0.49 * 19 =
    // 10.31. How it becomes a number of passes is up to the driver.
    static constexpr SKernelControl iterations = MP_slider("iterations", 1, "Iterationen", 1, 20, 0.49f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, iterations, masking, layer, geometry};
};
// On no catalogue, so without labels. The numbers in the record's MP_neutralP0P2 match the
// strength row (0) and the layer row (2), and the fixed size is 1, not 0 as for the colour
// kernels.
struct Sharpen
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, nullptr);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
};
// One step of the multi-pass denoise: the strength and the pull towards the local mean.
struct SubSharpen
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl pull = MP_slider("pull", 1, nullptr, 0, 1, 0.5f);
    // The only control struct here with a geometry row but no layer row. Code that handles the
    // kernels alike cannot take it that one comes with the other.
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {strength, pull, geometry};
};
// Black point, gamma and white point per channel.
struct RGBTransform
{
    // The labels repeat for each channel, three times "Schwarzpunkt", "Gamma" and "Weißpunkt".
    // Only the name and the row tell the controls apart, so the name has to carry the channel.
    static constexpr SKernelControl redBlack = MP_slider("redBlack", 0, "Schwarzpunkt", 0, 1000, 0.0f);
    // On a linear scale the default 0.5 is the shown 0. With the black point at the left end and
    // the white point at the right end, the defaults span the full range of a channel.
    static constexpr SKernelControl redGamma = MP_slider("redGamma", 1, "Gamma", -1000, 1000, 0.5f);
    static constexpr SKernelControl redWhite = MP_slider("redWhite", 2, "Weißpunkt", 0, 1000, 1.0f);
    static constexpr SKernelControl greenBlack = MP_slider("greenBlack", 3, "Schwarzpunkt", 0, 1000, 0.0f);
    static constexpr SKernelControl greenGamma = MP_slider("greenGamma", 4, "Gamma", -1000, 1000, 0.5f);
    static constexpr SKernelControl greenWhite = MP_slider("greenWhite", 5, "Weißpunkt", 0, 1000, 1.0f);
    static constexpr SKernelControl blueBlack = MP_slider("blueBlack", 6, "Schwarzpunkt", 0, 1000, 0.0f);
    static constexpr SKernelControl blueGamma = MP_slider("blueGamma", 7, "Gamma", -1000, 1000, 0.5f);
    static constexpr SKernelControl blueWhite = MP_slider("blueWhite", 8, "Weißpunkt", 0, 1000, 1.0f);
    static constexpr SKernelControl layer = MP_layer(9);
    static constexpr SKernelControl geometry = MP_geometry(10);
    static constexpr SKernelControl all[] = {redBlack,   redGamma,   redWhite,  greenBlack,
                                             greenGamma, greenWhite, blueBlack, blueGamma,
                                             blueWhite,  layer,      geometry};
    // This array and the two after it regroup the nine sliders by purpose, each in the order red,
    // green, blue, so one channel index serves all three. The copies keep their rows: black[1] is
    // greenBlack, row 3, and gamma[1] is row 4.
    static constexpr SKernelControl black[] = {redBlack, greenBlack, blueBlack};
    static constexpr SKernelControl gamma[] = {redGamma, greenGamma, blueGamma};
    static constexpr SKernelControl white[] = {redWhite, greenWhite, blueWhite};
};
// GradientHDSharpen and GradientSoften (one record); the radius and the quality are not
// shown, the quality row is not read.
struct GradientHDSharpen
{
    // Hidden, but still a parameter with a row and a default, 1 + 0.125 * 49 = 7.125 on a linear
    // scale. The upper end 50 is also the number both records give to MP_sizeSlider.
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 50, 0.125f);
    static constexpr SKernelControl contours = MP_slider("contours", 1, "Konturen", 0, 1000, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 2, "Stärke", 0, 1000, 0.75f);
    // Keeps row 3 occupied. Dropping it would move masking, layer and geometry up by one, and
    // parameter sets laid out for the present rows would then be read wrongly.
    static constexpr SKernelControl quality = MP_hiddenSlider("quality", 3, "Qualität", 1, 10, 0.223f);
    static constexpr SKernelControl masking = MP_curve("masking", 4, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {radius, contours, strength, quality, masking, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_detailKernels[] = {
    {
        .name = MP_Kernel::SyntheticExposePicture,
        .driver = &MP_calcPixelSyntheticExposePicture,
        .device = MP_deviceTwin(MP_FORCECPU_SyntheticExposePicture),
        .controls = MP_Controls::SyntheticExposePicture::all,
        .rows = MP_rowsOf(MP_Controls::SyntheticExposePicture::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ReExposePicture,
        .driver = &MP_calcPixelReExposePicture,
        .device = MP_deviceTwin(MP_FORCECPU_ReExposePicture),
        .controls = MP_Controls::ReExposePicture::all,
        .rows = MP_rowsOf(MP_Controls::ReExposePicture::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LocalWhitebalance,
        .driver = &MP_calcPixelLocalWhitebalance,
        .device = MP_switchedOffTwin(31),
        .controls = MP_Controls::LocalWhitebalance::all,
        .rows = MP_rowsOf(MP_Controls::LocalWhitebalance::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorIntensity,
        .driver = &MP_calcPixelColorIntensity,
        .device = MP_switchedOffTwin(30, MP_FORCECPU_ColorIntensity),
        .controls = MP_Controls::ColorIntensity::all,
        .rows = MP_rowsOf(MP_Controls::ColorIntensity::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorVibrance,
        .driver = &MP_calcPixelColorVibrance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorVibrance::all,
        .rows = MP_rowsOf(MP_Controls::ColorVibrance::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ChannelSmooth,
        .driver = &MP_calcPixelChannelSmooth,
        .device = MP_switchedOffTwin(27),
        .controls = MP_Controls::ChannelSmooth::all,
        .rows = MP_rowsOf(MP_Controls::ChannelSmooth::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::ImageSmooth,
        .driver = &MP_calcPixelImageSmooth,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::ImageSmooth::all,
        .rows = MP_rowsOf(MP_Controls::ImageSmooth::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P3,
    },
    {
        .name = MP_Kernel::GaussSmooth,
        .driver = &MP_calcPixelGaussSmooth,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GaussSmooth::all,
        .rows = MP_rowsOf(MP_Controls::GaussSmooth::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GaussAura,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GaussAura::all,
        .rows = MP_rowsOf(MP_Controls::GaussAura::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
        .takesVariant = true,
        .variantDriver = &MP_calcPixelGaussAura,
    },
    {
        .name = MP_Kernel::VeilingGlare,
        .driver = &MP_calcPixelVeilingGlare,
        .device = MP_switchedOffTwin(26),
        .controls = MP_Controls::VeilingGlare::all,
        .rows = MP_rowsOf(MP_Controls::VeilingGlare::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LocalContrast,
        .driver = &MP_calcPixelLocalContrast,
        .device = MP_switchedOffTwin(25),
        .controls = MP_Controls::LocalContrast::all,
        .rows = MP_rowsOf(MP_Controls::LocalContrast::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralLocalContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskLocalContrast,
        .driver = &MP_calcPixelMaskLocalContrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::MaskLocalContrast::all,
        .rows = MP_rowsOf(MP_Controls::MaskLocalContrast::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LocalContour,
        .driver = &MP_calcPixelLocalContour,
        .device = MP_switchedOffTwin(24),
        .controls = MP_Controls::LocalContour::all,
        .rows = MP_rowsOf(MP_Controls::LocalContour::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralSoftContrast,
    },
    {
        .name = MP_Kernel::ColorContrast,
        .driver = &MP_calcPixelColorContrast,
        .device = MP_switchedOffTwin(23),
        .controls = MP_Controls::ColorContrast::all,
        .rows = MP_rowsOf(MP_Controls::ColorContrast::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralLocalContrast,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceChroma,
        .driver = &MP_calcPixelBalanceChroma,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::BalanceChroma::all,
        .rows = MP_rowsOf(MP_Controls::BalanceChroma::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ImageBloom,
        .driver = &MP_calcPixelImageBloom,
        .device = MP_switchedOffTwin(21),
        .controls = MP_Controls::ImageBloom::all,
        .rows = MP_rowsOf(MP_Controls::ImageBloom::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P4,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::NeonLight,
        .driver = &MP_calcPixelNeonLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::NeonLight::all,
        .rows = MP_rowsOf(MP_Controls::NeonLight::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Sharpen,
        .driver = &MP_calcPixelSharpen,
        .device = MP_switchedOffTwin(20, MP_FORCECPU_Sharpen),
        .controls = MP_Controls::Sharpen::all,
        .rows = MP_rowsOf(MP_Controls::Sharpen::all),
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SubSharpen,
        .driver = &MP_calcPixelSubSharpen,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SubSharpen::all,
        .rows = MP_rowsOf(MP_Controls::SubSharpen::all),
        .size = MP_sizeFixed(1.0f),
    },
    {
        .name = MP_Kernel::RGBTransform,
        .driver = &MP_calcPixelRGBTransform,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::RGBTransform::all,
        .rows = MP_rowsOf(MP_Controls::RGBTransform::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::GradientHDSharpen,
        .driver = &MP_calcPixelGradientHDSharpen,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GradientHDSharpen::all,
        .rows = MP_rowsOf(MP_Controls::GradientHDSharpen::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::GradientSoften,
        .driver = &MP_calcPixelGradientSoften,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GradientHDSharpen::all,
        .rows = MP_rowsOf(MP_Controls::GradientHDSharpen::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::Greyscale,
        .driver = &MP_calcPixelGreyscale,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Greyscale::all,
        .rows = MP_rowsOf(MP_Controls::Greyscale::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorFilter,
        .driver = &MP_calcPixelColorFilter,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorFilter::all,
        .rows = MP_rowsOf(MP_Controls::ColorFilter::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
};
