/*
 * Ties each nature kernel to its name, its parameter rows and its driver, so that the catalogue
 * and the driver work from the same constants. A control struct gives every value a row number in
 * the parameter block; the Moon and lens drivers index the block with these very constants, so
 * moving a row here moves it for them too. Each struct gathers its controls in an array, from
 * which MP_rowsOf derives the rows used for blending. The table at the end joins name, driver,
 * controls and rows in one record per kernel, and all of them run on the CPU only.
 */
#pragma once
// Nature kernels: their names, controls and descriptors.

#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/nature/MP_Nature.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string repeats the name of the driver its table record points to, but the compiler does not
// tie the two together: renaming a driver function leaves the string as it was. Being inline, each
// array is one object shared by all files that include this header.
inline constexpr char Daytime[] = "MP_calcPixelDaytime";
inline constexpr char Yeartime[] = "MP_calcPixelYeartime";
inline constexpr char TiltFog[] = "MP_calcPixelTiltFog";
inline constexpr char Flash[] = "MP_calcPixelFlash";
inline constexpr char Stars[] = "MP_calcPixelStars";
inline constexpr char Reflection[] = "MP_calcPixelReflection";
inline constexpr char Moon[] = "MP_calcPixelMoon";
inline constexpr char LensFlare[] = "MP_calcPixelLensFlare";
inline constexpr char LensGlow[] = "MP_calcPixelLensGlow";
inline constexpr char Rain[] = "MP_calcPixelRain";
inline constexpr char Snow[] = "MP_calcPixelSnow";
inline constexpr char Regenbogen[] = "MP_calcPixelRegenbogen";
inline constexpr char PolarLight[] = "MP_calcPixelPolarLight";
} // namespace MP_Kernel

// The controls as the nature package's catalogue offers them: every slider 0..100 %, except
// the fog texture of TiltFog, which picks one of the slots 520..527.
namespace MP_Controls
{
// Sliders over 0..100 give their default as a fraction from 0 to 1, not in percent. The default
// hour of 0.8 is thus 0.8 * 24 = 19.2, about 19:12 in the evening.
struct Daytime
{
    // The hour, 0..1 for 0..24 h.
    static constexpr SKernelControl hour = MP_slider("hour", 0, "Uhrzeit", 0, 100, 0.8f);
    // How much of the hour's look each luminance takes.
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    // In every struct here the rows count up from 0 without a gap, with the layer row next to last
    // and the geometry row last. A control added before them shifts both numbers, and MP_rowsOf
    // picks up the change through the array.
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    // The table takes both the controls and the rows from this array, so a control declared above
    // but left out here would be missing from the kernel's record. It has to stand after the
    // members it copies, since a constexpr initializer can only use constants already defined.
    static constexpr SKernelControl all[] = {hour, masking, layer, geometry};
};
struct Yeartime
{
    // Winter, spring, summer, autumn and winter again over 0..1.
    static constexpr SKernelControl season = MP_slider("season", 0, "Jahreszeit", 0, 100, 0.1f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {season, layer, geometry};
};
struct TiltFog
{
    // The limits are slot numbers, yet the default is still a fraction: 0.4 is no slot in
    // 520..527.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Nebel", 520, 527, 0.4f);
    static constexpr SKernelControl width = MP_slider("width", 1, "Breite", 0, 100, 0.5f);
    static constexpr SKernelControl density = MP_slider("density", 2, "Dichte", 0, 100, 0.9f);
    // How much bright parts are kept clear of fog.
    static constexpr SKernelControl protection = MP_slider("protection", 3, "Schutz", 0, 100, 0.3f);
    static constexpr SKernelControl line = MP_line("line", 4, "Linie");
    // MP_natureColour reads red, green and blue from columns 2..4 of a row passed by number, so a
    // caller that passes a literal number would not follow a change made here.
    static constexpr SKernelControl colour = MP_colour("colour", 5, "Farbe", 0.92f, 0.92f, 0.95f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {texture, width,  density, protection,
                                             line,    colour, layer,   geometry};
};
struct Flash
{
    static constexpr SKernelControl thickness = MP_slider("thickness", 0, "Dicke", 0, 100, 0.2f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 1, "Helligkeit", 0, 100, 1.0f);
    static constexpr SKernelControl branching = MP_slider("branching", 2, "Verzweigung", 0, 100, 0.9f);
    static constexpr SKernelControl aura = MP_slider("aura", 3, "Aura", 0, 100, 0.2f);
    static constexpr SKernelControl zigzag = MP_slider("zigzag", 4, "Zickzack", 0, 100, 0.5f);
    // The number of reseeds of the random generator: another flash of the same settings.
    static constexpr SKernelControl variation = MP_slider("variation", 5, "Variation", 0, 100, 0.0f);
    // Start and end of the main streak.
    static constexpr SKernelControl line = MP_line("line", 6, "Linie");
    static constexpr SKernelControl colour = MP_colour("colour", 7, "Farbe", 0.8f, 0.85f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {thickness, brightness, branching, aura,  zigzag,
                                             variation, line,       colour,    layer, geometry};
};
struct Stars
{
    static constexpr SKernelControl density = MP_slider("density", 0, "Dichte", 0, 100, 0.6f);
    // The label has letters outside ASCII, so its bytes depend on the encoding the compiler
    // assumes; saving the file in another encoding changes the text.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.25f);
    // How closely a pixel must match the sky colour to show stars.
    static constexpr SKernelControl selectivity = MP_slider("selectivity", 2, "Selektivität", 0, 100, 0.05f);
    // Its y is the horizon; x is not read.
    static constexpr SKernelControl horizon = MP_position("horizon", 3, "Horizont", 0.5f, 0.65f);
    static constexpr SKernelControl sky = MP_colour("sky", 4, "Farbe", 0.4f, 0.55f, 0.8f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {density, size, selectivity, horizon, sky, layer, geometry};
};
struct Reflection
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl stretch = MP_slider("stretch", 1, "Streckung", 0, 100, 0.25f);
    static constexpr SKernelControl waves = MP_slider("waves", 2, "Wellen", 0, 100, 0.4f);
    // Its y is the water line; x is not read.
    static constexpr SKernelControl waterline = MP_position("waterline", 3, "Wasserlinie", 0.5f, 0.6f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, stretch, waves, waterline, layer, geometry};
};
// The texture slot is a constant in the driver and has no row here, unlike the fog texture of
// TiltFog.
struct Moon
{
    // The disc radius is half this share of the smaller picture side plus one pixel: 0.35 of 1000
    // gives 0.5 * 350 + 1 = 176. The extra pixel keeps the radius above zero at size 0, where the
    // driver divides by it.
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.35f);
    // One full turn of the light over 0..1. At 0 and 1 it comes from behind the disc and lights
    // nothing, at 0.5 it falls straight on the front. Below 0.5 the left side is lit, above it the
    // right. The glow follows with the factor (1 - |phase - 0.5| * 2) * 1.5, so 0.35 gives 0.7 *
    // 1.5 = 1.05.
    static constexpr SKernelControl phase = MP_slider("phase", 1, "Phase", 0, 100, 0.35f);
    // Gain of the finished moon layer, disc and glow together, as it is added to the picture: 0
    // adds nothing, 1 adds it in full, and sums stop at white.
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 1.0f);
    // The driver doubles this and blends in two halves, from white to a warm yellow at 0.5 and on
    // to orange at 1. The default 0.2 becomes 0.4 and gives green 249/255 and blue about 191/255,
    // with red staying at 1.
    static constexpr SKernelControl tint = MP_slider("tint", 3, "Tönung", 0, 100, 0.2f);
    // Sets both reach and strength. The driver triples it to k and uses a glow radius of (2k + 1)
    // disc radii: 0.3 gives k = 0.9 and 2.8 radii. At 0 the strength is zero and no glow is added.
    static constexpr SKernelControl glow = MP_slider("glow", 4, "Leuchten", 0, 100, 0.3f);
    static constexpr SKernelControl centre = MP_position("centre", 5, "Mond", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {size, phase, brightness, tint, glow, centre, layer, geometry};
};
// LensFlare and LensGlow share their rows and their driver; the glow's catalogue has other
// defaults for size, shape, rays and depth.
struct LensFlare
{
    // LensFlare doubles this value and LensGlow takes it as it is, so 0.5 means a factor of 1.0 in
    // one and 0.5 in the other.
    static constexpr SKernelControl brightness = MP_slider("brightness", 0, "Helligkeit", 0, 100, 0.5f);
    // Scales every element's radius by the smaller picture side: an element of size 2.0 at 0.3 on
    // 1000 pixels reaches 600 pixels. At 0 all radii are zero and no light is added.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.3f);
    // Becomes the exponent e of the outline |dx|^e + |dy|^e < r^e, from 0.4 at 0 to 3.6 at 1. The
    // default 0.5 gives 2, a circle; larger values turn squarish, and those with e below 1 make a
    // four-pointed star.
    static constexpr SKernelControl shape = MP_slider("shape", 2, "Form", 0, 100, 0.5f);
    // LensFlare cuts the ray count to a whole number from 3 to 50, so the sine closes on itself
    // around the element: 0.2 gives int(0.21 * 47) + 3 = 12. LensGlow keeps the fraction.
    static constexpr SKernelControl rays = MP_slider("rays", 3, "Strahlen", 0, 100, 0.2f);
    // Contrast of the rays. At 0 they vanish into an even light; at 0.5 an element with full ray
    // weight swings between 0.25 and 0.75.
    static constexpr SKernelControl depth = MP_slider("depth", 4, "Tiefe", 0, 100, 0.5f);
    // Fractions of width and height. The elements lie on the line from here through the centre:
    // with x at 700 of 1000, place 1 is at 500 and place 2 at 300.
    static constexpr SKernelControl light = MP_position("light", 5, "Licht", 0.7f, 0.3f);
    // Normalised by the driver after adding 0.001 to each part, so black yields an even grey
    // instead of a zero vector.
    static constexpr SKernelControl colour = MP_colour("colour", 6, "Farbe", 1.0f, 0.9f, 0.7f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    // Compared entry by entry with the array of LensGlow when the lens driver is compiled; row,
    // column and role must agree at each index, so a change of order or length has to be made in
    // both.
    static constexpr SKernelControl all[] = {brightness, size,   shape, rays,    depth,
                                             light,      colour, layer, geometry};
};
// Has to follow LensFlare, whose members it copies; a new default for brightness, light or colour
// there applies here as well.
struct LensGlow
{
    static constexpr SKernelControl brightness = LensFlare::brightness;
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.15f);
    // An exponent of (0.1 * 0.8 + 0.5) * 4 = 2.32, slightly squarer than a circle.
    static constexpr SKernelControl shape = MP_slider("shape", 2, "Form", 0, 100, 0.6f);
    static constexpr SKernelControl rays = MP_slider("rays", 3, "Strahlen", 0, 100, 0.3f);
    static constexpr SKernelControl depth = MP_slider("depth", 4, "Tiefe", 0, 100, 0.6f);
    static constexpr SKernelControl light = LensFlare::light;
    static constexpr SKernelControl colour = LensFlare::colour;
    static constexpr SKernelControl layer = LensFlare::layer;
    static constexpr SKernelControl geometry = LensFlare::geometry;
    static constexpr SKernelControl all[] = {brightness, size,   shape, rays,    depth,
                                             light,      colour, layer, geometry};
};
// The default slant of 0.6 is a little off the vertical at 0.5.
struct Rain
{
    static constexpr SKernelControl density = MP_slider("density", 0, "Dichte", 0, 100, 0.6f);
    static constexpr SKernelControl length = MP_slider("length", 1, "Länge", 0, 100, 0.4f);
    // The slant of the streaks, 0.5 straight down.
    static constexpr SKernelControl slant = MP_slider("slant", 2, "Neigung", 0, 100, 0.6f);
    static constexpr SKernelControl transparency = MP_slider("transparency", 3, "Transparenz", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {density, length, slant, transparency, layer, geometry};
};
struct Snow
{
    static constexpr SKernelControl density = MP_slider("density", 0, "Dichte", 0, 100, 0.0f);
    // The spread of the flake sizes.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.8f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 0.6f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {density, size, brightness, layer, geometry};
};
struct Regenbogen
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 1.0f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.5f);
    static constexpr SKernelControl width = MP_slider("width", 2, "Breite", 0, 100, 0.6f);
    // Where the arc fades in and out.
    static constexpr SKernelControl start = MP_slider("start", 3, "Anfang", 0, 100, 0.1f);
    static constexpr SKernelControl end = MP_slider("end", 4, "Ende", 0, 100, 0.1f);
    static constexpr SKernelControl centre = MP_position("centre", 5, "Mitte", 0.5f, 0.6f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {strength, size, width, start, end, centre, layer, geometry};
};
// The line carries no default in this header, as in TiltFog and Flash, whereas positions and
// colours spell theirs out.
struct PolarLight
{
    static constexpr SKernelControl intensity = MP_slider("intensity", 0, "Intensität", 0, 100, 1.0f);
    // The height of the rays.
    static constexpr SKernelControl height = MP_slider("height", 1, "Höhe", 0, 100, 0.8f);
    static constexpr SKernelControl waves = MP_slider("waves", 2, "Wellen", 0, 100, 0.6f);
    static constexpr SKernelControl variation = MP_slider("variation", 3, "Variation", 0, 100, 0.03f);
    // Start and end of the curtain.
    static constexpr SKernelControl line = MP_line("line", 4, "Linie");
    static constexpr SKernelControl colour = MP_colour("colour", 5, "Farbe", 0.2f, 1.0f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {intensity, height, waves, variation,
                                             line,      colour, layer, geometry};
};
} // namespace MP_Controls

// The drivers are in engine/operators/nature/.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_natureKernels[] = {
    {
        .name = MP_Kernel::Daytime,
        .driver = &MP_calcPixelDaytime,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Daytime::all,
        .rows = MP_rowsOf(MP_Controls::Daytime::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Yeartime,
        .driver = &MP_calcPixelYeartime,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Yeartime::all,
        .rows = MP_rowsOf(MP_Controls::Yeartime::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::TiltFog,
        .driver = &MP_calcPixelTiltFog,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TiltFog::all,
        .rows = MP_rowsOf(MP_Controls::TiltFog::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Flash,
        .driver = &MP_calcPixelFlash,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Flash::all,
        .rows = MP_rowsOf(MP_Controls::Flash::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Stars,
        .driver = &MP_calcPixelStars,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Stars::all,
        .rows = MP_rowsOf(MP_Controls::Stars::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Reflection,
        .driver = &MP_calcPixelReflection,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Reflection::all,
        .rows = MP_rowsOf(MP_Controls::Reflection::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Moon,
        .driver = &MP_calcPixelMoon,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Moon::all,
        .rows = MP_rowsOf(MP_Controls::Moon::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LensFlare,
        .driver = &MP_calcPixelLensFlare,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LensFlare::all,
        .rows = MP_rowsOf(MP_Controls::LensFlare::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LensGlow,
        .driver = &MP_calcPixelLensGlow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LensGlow::all,
        .rows = MP_rowsOf(MP_Controls::LensGlow::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Rain,
        .driver = &MP_calcPixelRain,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Rain::all,
        .rows = MP_rowsOf(MP_Controls::Rain::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Snow,
        .driver = &MP_calcPixelSnow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Snow::all,
        .rows = MP_rowsOf(MP_Controls::Snow::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Regenbogen,
        .driver = &MP_calcPixelRegenbogen,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Regenbogen::all,
        .rows = MP_rowsOf(MP_Controls::Regenbogen::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::PolarLight,
        .driver = &MP_calcPixelPolarLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::PolarLight::all,
        .rows = MP_rowsOf(MP_Controls::PolarLight::all),
        .size = MP_sizeFixed(0.0f),
    },
};
