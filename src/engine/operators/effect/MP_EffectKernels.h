/*
 * Describes a family of effect kernels as compile-time data in three layers that build on one
 * another: the kernels' names, the controls of each kernel, and a table with one record per
 * kernel. A control fixes the parameter row it lives on. The enhancement drivers read their values
 * through these same constants, so moving a row here moves it for them too. Each set's `all` list
 * enters its record twice, once as it stands and once through MP_rowsOf, and the record adds the
 * driver, the device entry and the size rule.
 */
#pragma once
// Effect and enhancement kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/effect/MP_CombinedPrePass.h"
#include "engine/operators/effect/MP_DirBlur.h"
#include "engine/operators/effect/MP_Enhance.h"
#include "engine/operators/effect/MP_Focus.h"
#include "engine/operators/effect/MP_Grain.h"
#include "engine/operators/effect/MP_LightTuner.h"
#include "engine/operators/effect/MP_TiltShift.h"
#include "engine/operators/effect/MP_Vignette.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// The string repeats the driver's function name by hand, so renaming a driver leaves it as it is.
// Being inline, the array is one object for the whole program; a plain constexpr array would be a
// separate copy in each source file that includes this header.
inline constexpr char CombinedPrePass[] = "MP_calcPixelCombinedPrePass";
// This name and the next two lead to one shared routine, runEnhance, which their drivers call with
// a different effect type and kind.
inline constexpr char Enhance[] = "MP_calcPixelEnhance";
inline constexpr char ColorEnhance[] = "MP_calcPixelColorEnhance";
inline constexpr char ArtworkEnhance[] = "MP_calcPixelArtworkEnhance";
inline constexpr char AddGrain[] = "MP_calcPixelAddGrain";
inline constexpr char FractalGrain[] = "MP_calcPixelFractalGrain";
inline constexpr char AnalogGrain[] = "MP_calcPixelAnalogGrain";
inline constexpr char Vignette[] = "MP_calcPixelVignette";
inline constexpr char CenterLight[] = "MP_calcPixelCenterLight";
inline constexpr char Focus[] = "MP_calcPixelFocus";
inline constexpr char BokehBlur[] = "MP_calcPixelBokehBlur";
inline constexpr char BokehLight[] = "MP_calcPixelBokehLight";
inline constexpr char TiltShift[] = "MP_calcPixelTiltShift";
inline constexpr char TiltColor[] = "MP_calcPixelTiltColor";
inline constexpr char TiltGamma[] = "MP_calcPixelTiltGamma";
inline constexpr char LightTuner[] = "MP_calcPixelLightTuner";
inline constexpr char SoftRelief[] = "MP_calcPixelSoftRelief";
inline constexpr char AddReflector[] = "MP_calcPixelAddReflector";
inline constexpr char DirBlur[] = "MP_calcPixelDirBlur";
// HorBlur, VerBlur and DirSharpen have drivers of their own but no control set of their own: their
// records point at MP_Controls::DirBlur, so a change there reaches four kernels.
inline constexpr char HorBlur[] = "MP_calcPixelHorBlur";
inline constexpr char VerBlur[] = "MP_calcPixelVerBlur";
inline constexpr char DirSharpen[] = "MP_calcPixelDirSharpen";
inline constexpr char RadialBlur[] = "MP_calcPixelRadialBlur";
} // namespace MP_Kernel

// The kernels' controls. The grains and the vignette carry the built-in catalogue's names,
// ranges and defaults; the others are reached by name and declare the range their driver
// maps a slider onto.
namespace MP_Controls
{
// The corrections of a newly loaded image.
struct CombinedPrePass
{
    // The smoothing of flat areas; below 0 it is skipped.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, nullptr, 0, 1, 0.0f);
    // 1 darkens the deepest shadows.
    static constexpr SKernelControl shadows = MP_slider("shadows", 1, nullptr, 0, 1, 0.0f);
    // The white values red, green and blue in columns 0..2; (1, 1, 1) balances nothing.
    static constexpr SKernelControl white = MP_slider("white", 2, nullptr, 0, 1, 1.0f);
    // Two 3 x 3 colour matrices in columns 0..8, applied in this order: from the image's
    // colour space to XYZ, and from XYZ to the working RGB.
    static constexpr SKernelControl toXyz = MP_slider("toXyz", 3, nullptr, 0, 1, 0.0f);
    static constexpr SKernelControl toRgb = MP_slider("toRgb", 4, nullptr, 0, 1, 0.0f);
    // No layer and no geometry row here, unlike the other sets in this namespace.
    static constexpr SKernelControl all[] = {smoothing, shadows, white, toXyz, toRgb};
};
struct Vignette
{
    // The last number is a slider position from 0 to 1, not a value of the range. Taken linearly,
    // 0.525 on -1000 to 1000 is -1000 + 0.525 x 2000 = 50, and the range's zero lies at 0.5.
    static constexpr SKernelControl intensity = MP_slider("intensity", 0, "Intensität", -1000, 1000, 0.525f);
    // Hidden or not, it holds row 1 and stays in the list; taking it out and renumbering would
    // shift the rows of the controls after it.
    static constexpr SKernelControl sharpness = MP_hiddenSlider("sharpness", 1, "Schärfe", 0, 1000, 0.0f);
    // Between a circle (0) and the frame's shape (1).
    static constexpr SKernelControl aspect = MP_slider("aspect", 2, "Seitenverhältnis", 0, 100, 1.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Position", 0.5f, 0.5f);
    static constexpr SKernelControl tint = MP_colour("tint", 4, "Farbton", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {intensity, sharpness, aspect, centre, tint, layer, geometry};
};
// Close to the vignette's set but numbered on its own: aspect and centre share rows 2 and 3 with
// it, while layer and geometry come one row earlier, on 4 and 5. Row numbers cannot be carried
// over from one set to the other.
struct CenterLight
{
    // The light of the centre and the darkening of the surround, 0.5 none.
    static constexpr SKernelControl centreLight = MP_slider("centreLight", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl surround = MP_slider("surround", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl aspect = MP_slider("aspect", 2, nullptr, 0, 1, 1.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, nullptr, 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {centreLight, surround, aspect, centre, layer, geometry};
};
// One of the two sets whose records also name a neutral function; the other is RadialBlur's. That
// function is separate from this list, so look at it too when rows or defaults here change.
struct AddGrain
{
    static constexpr SKernelControl grain = MP_slider("grain", 0, "Körnung", 0, 1000, 0.15f);
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 1, "Glättung", 0, 100, 0.0f);
    // A curve puts several values on one row. Where runEnhance's table pass reads such a row it
    // takes twelve columns, 0 to 11, as six pairs, and hands the even columns to the spline first
    // and then the odd ones.
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {grain, smoothing, masking, layer, geometry};
};
struct FractalGrain
{
    // On a linear scale the default is 0.125 x 6400 = 800.
    static constexpr SKernelControl iso = MP_slider("iso", 0, "ISO", 0, 6400, 0.125f);
    static constexpr SKernelControl random = MP_slider("random", 1, "Zufall", 0, 1000, 0.5f);
    // The default falls between two whole counts: 0.5125 x 50 = 25.625.
    static constexpr SKernelControl iterations = MP_slider("iterations", 2, "Iterationen", 0, 50, 0.5125f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {iso, random, iterations, masking, layer, geometry};
};
// The type's default shows that defaults are slider positions: 0.0 lies outside 900 to 917 and
// stands for the low end, slot 900.
struct AnalogGrain
{
    // The grain texture, slots 900 to 917.
    static constexpr SKernelControl type = MP_slider("type", 0, "Typ", 900, 917, 0.0f);
    // Row 1 here but row 0 in FractalGrain, because the type comes first; the same control name
    // does not mean the same row.
    static constexpr SKernelControl iso = MP_slider("iso", 1, "ISO", 0, 6400, 0.125f);
    // The range starts at 1, so a linear position spreads over 99 and not 100: 0.251 gives 1 +
    // 0.251 x 99, about 25.8, and position 0 still gives a size of 1.
    static constexpr SKernelControl size = MP_slider("size", 2, "Größe", 1, 100, 0.251f);
    static constexpr SKernelControl random = MP_slider("random", 3, "Zufall", 0, 1000, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 4, "Maskierung");
    static constexpr SKernelControl colour = MP_colour("colour", 5, "Farbton", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {type, iso, size, random, masking, colour, layer, geometry};
};
// The edge-aware enhancers: the window's radius on row 0 (x 500, the kernel size).
struct Enhance
{
    // The default gives 0.1 x 500 = 50 before the preview scale and the kernel multiplier.
    // MP_effectSliderWindow then fits it to the loop step and holds it in 1 to 500, so a slider at
    // 0 still has a window of radius 1. The record's MP_sizeSlider(500) is given the factor but no
    // row, so keep this control on row 0 and the factor equal to the driver's.
    static constexpr SKernelControl radius = MP_slider("radius", 0, nullptr, 0, 1, 0.1f);
    // Moves the pixel's factor from 1 towards the enhanced one: where the intensity curve gives 1
    // and the enhanced factor is 1.2, a detail of 0.5 gives 0.5 + 0.5 x 1.2 = 1.1, and 0 changes
    // nothing. The driver finds this member by its name in a requires test, so a renamed member
    // would still compile but leave the job's detail at 0 and the effect switched off.
    static constexpr SKernelControl detail = MP_slider("detail", 1, nullptr, 0, 1, 0.5f);
    // The share of the micro detail against the plain detail.
    static constexpr SKernelControl micro = MP_slider("micro", 2, nullptr, 0, 1, 0.5f);
    // How strongly each luminance is enhanced.
    static constexpr SKernelControl intensity = MP_curve("intensity", 3, nullptr);
    // runEnhance passes this row to MP_FrameBeginJobLayer. The geometry row goes to
    // MP_prepareGeometrySets and to the blending callback. The per-pixel frame expects the two
    // side by side, layer first, so a new control belongs before both.
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // The array holds copies of the controls above. A control left out could still be read by a
    // driver through its constant, but it would be missing from the record's controls and from
    // what MP_rowsOf is given.
    static constexpr SKernelControl all[] = {radius, detail, micro, intensity, layer, geometry};
};
// The driver tests the hue before it sums a window: 1 minus the mean channel difference from the
// target, raised to the power 24, must exceed 0.1, so a difference above about 0.09 returns the
// pixel unchanged. Pixel and target are both brought to about unit length first, so the target's
// brightness hardly matters and a black target acts as grey. The presence of `target` in this set
// is also what makes runEnhance read `power`.
struct ColorEnhance
{
    // The driver multiplies the position by 500 whatever the low end of the range says: 0.1 is a
    // radius of 50, not 1 + 0.1 x 499.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.1f);
    // Becomes the exponent 1 - 0.5 x power of the difference curve: 1 at position 0, 0.75 at the
    // default, 0.5 at the top. A luminance difference of 0.01 then counts as 0.01, about 0.032 and
    // 0.1. Position 0 is therefore not off; it takes the differences as they are.
    static constexpr SKernelControl power = MP_slider("power", 1, "Stärke", 0, 100, 0.5f);
    // Mixes the factors 1 + D and 1 + 5 D / (length of the colour + 0.001), where D is the
    // window's weighted contrast. The second grows as the pixel gets darker: at a colour length of
    // 0.5 it counts D about ten times.
    static constexpr SKernelControl micro = MP_slider("micro", 2, "Mikrokontrast", 0, 100, 0.5f);
    // Only pixels of a hue close to this colour change; the default is the green of foliage.
    static constexpr SKernelControl target = MP_colour("target", 3, "Farbe", 0.4f, 0.7f, 0.2f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, power, micro, target, layer, geometry};
};
// With no detail, micro or target, the driver works from radius and power alone. It sums each
// window twice, first for a weighted mean luminance and then for the contrast D about that mean,
// and scales the colour by 1 + D.
struct ArtworkEnhance
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.1f);
    // Becomes the exponent 0.5 - 0.5 x power + 0.001: 0.501 at position 0, 0.251 at the default,
    // 0.001 at the top. The small addend keeps it above 0, where pow(0, 0) = 1 would make a
    // neighbour without any difference count in full. ColorEnhance maps its power otherwise, so
    // equal positions do not match.
    static constexpr SKernelControl power = MP_slider("power", 1, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {radius, power, layer, geometry};
};
struct Focus
{
    // The blur size (x 500, the kernel size) and the sharp zone about the centre.
    static constexpr SKernelControl size = MP_slider("size", 0, nullptr, 0, 1, 0.1f);
    static constexpr SKernelControl zone = MP_slider("zone", 1, nullptr, 0, 1, 0.5f);
    // The position is a fraction, so (0.5, 0.5) is the picture's middle only if width and height
    // are those of the whole picture; the record sets wholeImage.
    static constexpr SKernelControl centre = MP_position("centre", 2, nullptr, 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {size, zone, centre, layer, geometry};
};
// The aperture blur: a shape texture gathered over a reduced copy and enlarged back.
// Row 3 weighs the highlights (BokehBlur) or is the light's strength (BokehLight).
struct BokehBlur
{
    // The range names the texture slots of the shapes.
    static constexpr SKernelControl shape = MP_slider("shape", 0, "Blendenform", 68, 99, 0.0f);
    // The record declares a fixed size of 256, so the kernel size it states does not follow this
    // slider.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.3f);
    static constexpr SKernelControl rotation = MP_slider("rotation", 2, "Drehung", 0, 360, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 3, "Lichter betonen", 0, 200, 0.5f);
    // The default is the middle of a range with two signs: -100 + 0.5 x 200 = 0.
    static constexpr SKernelControl saturation = MP_slider("saturation", 4, "Sättigung", -100, 100, 0.5f);
    static constexpr SKernelControl scale = MP_slider("scale", 5, "Genauigkeit", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {shape,      size,  rotation, strength,
                                             saturation, scale, layer,    geometry};
};
// Its shapes are the light textures; row 3 is the light's strength.
struct BokehLight : BokehBlur
{
    // Hides BokehBlur's shape and leaves that one as it is. The row stays 0 while the range moves
    // to 660 to 677; what is not declared again here, such as size and rotation, is inherited with
    // its row.
    static constexpr SKernelControl shape = MP_slider("shape", 0, "Blendenform", 660, 677, 0.0f);
    // Same row and default as in BokehBlur but half the range, so 0.5 stands for 50 here and for
    // 100 there.
    static constexpr SKernelControl strength = MP_slider("strength", 3, "Lichtstärke", 0, 100, 0.5f);
    // Has to be spelt out again: the inherited list was built from BokehBlur's own shape and
    // strength, and hiding those members does not change its entries.
    static constexpr SKernelControl all[] = {shape,      size,  rotation, strength,
                                             saturation, scale, layer,    geometry};
};
// The tilted lens plane: the effect grows with the distance from the line.
struct TiltShift
{
    // The blur size (x 500, the kernel size).
    static constexpr SKernelControl size = MP_slider("size", 0, "Unschärfe", 0, 100, 0.2f);
    static constexpr SKernelControl sharpness = MP_slider("sharpness", 1, "Schärfe", 0, 100, 0.5f);
    static constexpr SKernelControl temperature = MP_slider("temperature", 2, "Farbtemperatur", 0, 100, 0.5f);
    // MP_EffectLine::fromRow takes a line as four columns, x and y of the first point and then of
    // the second, in fractions of width and height. Its distance() divides by the size it is
    // handed, so the line lies right only when that is the whole picture's; the record sets
    // wholeImage.
    static constexpr SKernelControl line = MP_line("line", 3, "Schärfeebene");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {size, sharpness, temperature, line, layer, geometry};
};
struct TiltColor
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    // How much of the pixel's luminance the tint keeps.
    static constexpr SKernelControl preservation =
        MP_slider("preservation", 1, "Helligkeit halten", 0, 100, 0.5f);
    // For a level line from (0, 0.5) to (1, 0.5), MP_EffectLine gives a pixel a quarter of the way
    // down the distance 0.25 at every x. Distances are in these fractions and not in pixels, so in
    // a picture that is not square the same number means different lengths across and down.
    static constexpr SKernelControl line = MP_line("line", 2, "Verlauf");
    static constexpr SKernelControl tint = MP_colour("tint", 3, "Farbe", 1.0f, 0.6f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, preservation, line, tint, layer, geometry};
};
struct TiltGamma
{
    // 0.5 leaves the image as it is.
    static constexpr SKernelControl gamma = MP_slider("gamma", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl falloff = MP_slider("falloff", 1, nullptr, 0, 1, 0.0f);
    // The line is on row 2 here and in TiltColor, but on row 3 in TiltShift.
    static constexpr SKernelControl line = MP_line("line", 2, nullptr);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {gamma, falloff, line, layer, geometry};
};
// Relief lights: the slope of the luminance lit from a direction.
struct LightTuner
{
    // The slope's radius (x 50, the kernel size).
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.1f);
    static constexpr SKernelControl exponent = MP_slider("exponent", 1, "Exponent", 0, 100, 0.5f);
    static constexpr SKernelControl light = MP_position("light", 2, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, exponent, light, layer, geometry};
};
// Starts like LightTuner with radius and exponent on rows 0 and 1, but blur and tintAmount push
// the light from row 2 to row 4.
struct SoftRelief
{
    // The record scales the position by 50 and not by the 100 of the range: the default 0.1 is a
    // radius of 5, before any further scaling, where the range would suggest 10.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.1f);
    static constexpr SKernelControl exponent = MP_slider("exponent", 1, "Exponent", 0, 100, 0.5f);
    // The blur of the luminance that is lit.
    static constexpr SKernelControl blur = MP_slider("blur", 2, "Weichzeichnung", 0, 100, 0.1f);
    static constexpr SKernelControl tintAmount = MP_slider("tintAmount", 3, "Tönung", 0, 100, 0.0f);
    static constexpr SKernelControl light = MP_position("light", 4, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl tint = MP_colour("tint", 5, "Farbe", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {radius, exponent, blur,  tintAmount,
                                             light,  tint,     layer, geometry};
};
// Has no slider, so no control sets a kernel size; the record states it with MP_sizePreview(25)
// instead.
struct AddReflector
{
    static constexpr SKernelControl light = MP_position("light", 0, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl colour = MP_colour("colour", 1, "Farbe", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {light, colour, layer, geometry};
};
// The blurs and the sharpening along a line (DirBlur, HorBlur, VerBlur, DirSharpen).
struct DirBlur
{
    // The glow of the blurs, the strength of the sharpening.
    static constexpr SKernelControl amount = MP_slider("amount", 0, "Stärke", 0, 100, 0.5f);
    // No control in this set gives a length in pixels: the four records that use it declare
    // MP_sizePreview(500), whatever line is drawn.
    static constexpr SKernelControl line = MP_line("line", 1, "Richtung");
    // The weight of each luminance.
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    // Serves four records, so a control added for one of these kernels appears in the lists of the
    // other three as well.
    static constexpr SKernelControl all[] = {amount, line, masking, layer, geometry};
};
// The spin about the image centre.
struct RadialBlur
{
    // The record's size factor is 200 while the range ends at 100: the default stands for 0.3 x
    // 200 = 60 in the kernel size and for 30 on the range.
    static constexpr SKernelControl length = MP_slider("length", 0, "Länge", 0, 100, 0.3f);
    // 0.5 turns nothing; the default spins a little.
    static constexpr SKernelControl angle = MP_slider("angle", 1, "Drehung", 0, 100, 0.4f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    // The record pairs this list with MP_neutralRadialBlur; keep the two in agreement when a row
    // or the resting angle changes.
    static constexpr SKernelControl all[] = {length, angle, layer, geometry};
};
} // namespace MP_Controls

// A record without a driver answers MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_effectKernels[] = {
    {
        .name = MP_Kernel::CombinedPrePass,
        .driver = &MP_calcPixelCombinedPrePass,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::CombinedPrePass::all,
        .rows = MP_rowsOf(MP_Controls::CombinedPrePass::all),
        .size = MP_sizeFixed(2.0f),
    },
    {
        .name = MP_Kernel::Enhance,
        .driver = &MP_calcPixelEnhance,
        .device = MP_switchedOffTwin(36),
        .controls = MP_Controls::Enhance::all,
        .rows = MP_rowsOf(MP_Controls::Enhance::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorEnhance,
        .driver = &MP_calcPixelColorEnhance,
        .device = MP_switchedOffTwin(35),
        .controls = MP_Controls::ColorEnhance::all,
        .rows = MP_rowsOf(MP_Controls::ColorEnhance::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ArtworkEnhance,
        .driver = &MP_calcPixelArtworkEnhance,
        .device = MP_switchedOffTwin(34),
        .controls = MP_Controls::ArtworkEnhance::all,
        .rows = MP_rowsOf(MP_Controls::ArtworkEnhance::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::AddGrain,
        .driver = &MP_calcPixelAddGrain,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AddGrain::all,
        .rows = MP_rowsOf(MP_Controls::AddGrain::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P3,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::FractalGrain,
        .driver = &MP_calcPixelFractalGrain,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FractalGrain::all,
        .rows = MP_rowsOf(MP_Controls::FractalGrain::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::AnalogGrain,
        .driver = &MP_calcPixelAnalogGrain,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AnalogGrain::all,
        .rows = MP_rowsOf(MP_Controls::AnalogGrain::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Vignette,
        .driver = &MP_calcPixelVignette,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Vignette::all,
        .rows = MP_rowsOf(MP_Controls::Vignette::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::CenterLight,
        .driver = &MP_calcPixelCenterLight,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::CenterLight::all,
        .rows = MP_rowsOf(MP_Controls::CenterLight::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Focus,
        .driver = &MP_calcPixelFocus,
        .wholeImage = true,
        .device = MP_switchedOffTwin(19),
        .controls = MP_Controls::Focus::all,
        .rows = MP_rowsOf(MP_Controls::Focus::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BokehBlur,
        .driver = &MP_calcPixelBokehBlur,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BokehBlur::all,
        .rows = MP_rowsOf(MP_Controls::BokehBlur::all),
        .size = MP_sizeFixed(256.0f),
    },
    {
        .name = MP_Kernel::BokehLight,
        .driver = &MP_calcPixelBokehLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BokehLight::all,
        .rows = MP_rowsOf(MP_Controls::BokehLight::all),
        .size = MP_sizeFixed(256.0f),
    },
    {
        .name = MP_Kernel::TiltShift,
        .driver = &MP_calcPixelTiltShift,
        .wholeImage = true,
        .device = MP_switchedOffTwin(18),
        .controls = MP_Controls::TiltShift::all,
        .rows = MP_rowsOf(MP_Controls::TiltShift::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::TiltColor,
        .driver = &MP_calcPixelTiltColor,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TiltColor::all,
        .rows = MP_rowsOf(MP_Controls::TiltColor::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TiltGamma,
        .driver = &MP_calcPixelTiltGamma,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TiltGamma::all,
        .rows = MP_rowsOf(MP_Controls::TiltGamma::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LightTuner,
        .driver = &MP_calcPixelLightTuner,
        .device = MP_switchedOffTwin(17),
        .controls = MP_Controls::LightTuner::all,
        .rows = MP_rowsOf(MP_Controls::LightTuner::all),
        .size = MP_sizeSlider(50.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SoftRelief,
        .driver = &MP_calcPixelSoftRelief,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftRelief::all,
        .rows = MP_rowsOf(MP_Controls::SoftRelief::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::AddReflector,
        .driver = &MP_calcPixelAddReflector,
        .device = MP_switchedOffTwin(14),
        .controls = MP_Controls::AddReflector::all,
        .rows = MP_rowsOf(MP_Controls::AddReflector::all),
        .size = MP_sizePreview(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DirBlur,
        .driver = &MP_calcPixelDirBlur,
        .wholeImage = true,
        .device = MP_switchedOffTwin(12),
        .controls = MP_Controls::DirBlur::all,
        .rows = MP_rowsOf(MP_Controls::DirBlur::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::HorBlur,
        .driver = &MP_calcPixelHorBlur,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DirBlur::all,
        .rows = MP_rowsOf(MP_Controls::DirBlur::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::VerBlur,
        .driver = &MP_calcPixelVerBlur,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DirBlur::all,
        .rows = MP_rowsOf(MP_Controls::DirBlur::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::DirSharpen,
        .driver = &MP_calcPixelDirSharpen,
        .wholeImage = true,
        .device = MP_switchedOffTwin(11),
        .controls = MP_Controls::DirBlur::all,
        .rows = MP_rowsOf(MP_Controls::DirBlur::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::RadialBlur,
        .driver = &MP_calcPixelRadialBlur,
        .wholeImage = true,
        .device = MP_switchedOffTwin(10),
        .controls = MP_Controls::RadialBlur::all,
        .rows = MP_rowsOf(MP_Controls::RadialBlur::all),
        .size = MP_sizeSlider(200.0f),
        .neutral = &MP_neutralRadialBlur,
    },
};
