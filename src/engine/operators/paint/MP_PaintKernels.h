/*
 * Describes the paint kernels as compile-time data: a name, a struct of controls and a descriptor
 * that joins both to the CPU driver. A control's value travels by row number: the struct fixes the
 * row, the parameter block holds the value there, and the driver reads it back through the same
 * struct, as runPencil does with its Controls alias. Sliders reach the driver as fractions from 0
 * to 1; the two whole numbers in a declaration give the slider's range. A new kernel needs its
 * name, struct and record here and its driver declared in MP_Paint.h.
 */
#pragma once
// Paint kernels: their names, controls and descriptors.

#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/paint/MP_Paint.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// inline gives each array one address across all translation units that include this header, and
// constexpr lets it initialise the constexpr table below. The text repeats the driver's
// identifier, but the compiler does not tie the two together: renaming a driver leaves the string
// as it was.
inline constexpr char Oilpaint[] = "MP_calcPixelOilpaint";
inline constexpr char LightPaint[] = "MP_calcPixelLightPaint";
inline constexpr char ComicPaint[] = "MP_calcPixelComicPaint";
inline constexpr char PencilPaint[] = "MP_calcPixelPencilPaint";
inline constexpr char ColorPencilPaint[] = "MP_calcPixelColorPencilPaint";
inline constexpr char WaxPaint[] = "MP_calcPixelWaxPaint";
// A kernel of its own, not another spelling of Oilpaint: this one grows regions and finishes with
// the wax relief, while Oilpaint averages a neighbourhood.
inline constexpr char Oelbild[] = "MP_calcPixelOelbild";
inline constexpr char Paintbrush[] = "MP_calcPixelPaintbrush";
inline constexpr char AquaPaintbrush[] = "MP_calcPixelAquaPaintbrush";
inline constexpr char ChalkPaint[] = "MP_calcPixelChalkPaint";
inline constexpr char Plastics[] = "MP_calcPixelPlastics";
inline constexpr char Painting[] = "MP_calcPixelPainting";
inline constexpr char Hatching[] = "MP_calcPixelHatching";
} // namespace MP_Kernel

// The controls, as the painting package's catalogue offers them.
namespace MP_Controls
{
struct WaxPaint
{
    // Radius of the slope (x 50) and hardness of the light.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.3f);
    // The umlauts stand directly in narrow literals, here and in the structs below, so the bytes
    // of the label follow the encoding this file is saved in.
    static constexpr SKernelControl hardness = MP_slider("hardness", 1, "Härte", 0, 100, 0.5f);
    // A position keeps both coordinates in one row, so the layer follows at row 3 and not at row
    // 4.
    static constexpr SKernelControl light = MP_position("light", 2, "Licht", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    // Lists the controls in row order, without gaps. The array holds copies, so it has to come
    // after the members it names. The table takes it twice, as the controls and through MP_rowsOf;
    // a control left out still compiles and can still be read by a driver, but the record does not
    // know of it.
    static constexpr SKernelControl all[] = {radius, hardness, light, layer, geometry};
};
// The wax relief's rows, the gloss in place of the hardness.
struct Plastics
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.3f);
    // Takes row 1, where WaxPaint has its hardness. The other rows match WaxPaint's in number,
    // range and default.
    static constexpr SKernelControl gloss = MP_slider("gloss", 1, "Glanz", 0, 100, 0.6f);
    static constexpr SKernelControl light = MP_position("light", 2, "Licht", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {radius, gloss, light, layer, geometry};
};
// The range is ten times that of the wax relief, so a small fraction already reaches far: the
// default 0.04 stands for 20 of 500.
struct Oilpaint
{
    // The neighbourhood's radius (x 500).
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 500, 0.04f);
    // Layer and geometry close every struct, but at rows that depend on the controls before them:
    // 1 and 2 here, 3 and 4 in WaxPaint. A driver therefore has to take the row from its own
    // struct and not from a constant.
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {radius, layer, geometry};
};
struct ComicPaint
{
    // The contour lines' radius (x 50) and sensitivity, the solarisation and the
    // posterization steps.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.2f);
    static constexpr SKernelControl lines = MP_slider("lines", 1, "Linien", 0, 100, 0.5f);
    static constexpr SKernelControl solarisation = MP_slider("solarisation", 2, "Solarisation", 0, 100, 0.0f);
    static constexpr SKernelControl steps = MP_slider("steps", 3, "Stufen", 0, 100, 0.5f);
    // The three colour components share row 4, as the coordinates of a position share theirs.
    static constexpr SKernelControl lineColour = MP_colour("lineColour", 4, "Linienfarbe", 0.1f, 0.1f, 0.15f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {radius, lines, solarisation, steps, lineColour, layer, geometry};
};
// Both pencil drivers read these members by name through one template, so a rename here has to be
// made in runPencil too. The lines slider sets the exponent for brightness differences, 1 - (lines
// * 0.16 + 0.74) + 0.001, which falls from 0.261 to 0.101. A difference of 1 % of full scale thus
// counts as 0.30 at slider 0, 0.43 at 0.5 and 0.63 at 1. strokeOf subtracts 0.4 from the mean of
// these powers, so a mean of 0.30 draws nothing and one of 0.63 gives about 0.38 before the
// hardness.
struct PencilPaint
{
    // Sensitivity to brightness differences, the strokes' hardness, and the curve over the
    // brightness that mixes the strokes in.
    static constexpr SKernelControl lines = MP_slider("lines", 0, "Linien", 0, 100, 0.5f);
    // Sets the exponent (1 - hardness) * 0.5 + 0.40 applied to the stroke, from 0.9 at slider 0 to
    // 0.4 at 1. It stays below 1, so faint strokes are lifted, and more so the higher the slider:
    // a stroke of 0.25 becomes 0.29, 0.41 or 0.57 at 0, 0.5 and 1.
    static constexpr SKernelControl hardness = MP_slider("hardness", 1, "Härte", 0, 100, 0.5f);
    // One row of twelve floats, six points with their two coordinates interleaved; runPencil hands
    // the even entries to the spline first, then the odd ones. The curve, looked up at the pixel's
    // brightness, gives the weight v: 0 keeps the source, 1 shows only paper and stroke. With v =
    // 0.5, a pencil stroke of 0.2 and a channel at 0.5, the result is 0.8 * 0.5 + 0.5 * 0.5 =
    // 0.65.
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    // The pencil drivers use this row both to prepare the geometry and to blend each pixel. Where
    // MP_FrameBlendNeeded says no, they take the plain path, which does not read it per pixel.
    static constexpr SKernelControl geometry = MP_geometry(4);
    // There is no radius among these rows: runPencil passes the fixed pair 0.5 and 50 to
    // MP_artRadius. Their product, 25, is the figure in the size entry of both pencil records, so
    // a change to one belongs in the other.
    static constexpr SKernelControl all[] = {lines, hardness, masking, layer, geometry};
};
// The colour pencil has the controls of the pencil.
struct ColorPencilPaint : PencilPaint
{
};
struct LightPaint
{
    // Glow, edge threshold, light colour (grey .. stronger), glow steps, weight of the source.
    static constexpr SKernelControl glow = MP_slider("glow", 0, "Leuchten", 0, 100, 0.5f);
    static constexpr SKernelControl threshold = MP_slider("threshold", 1, "Schwelle", 0, 100, 0.2f);
    static constexpr SKernelControl colour = MP_slider("colour", 2, "Farbe", 0, 100, 0.5f);
    static constexpr SKernelControl steps = MP_slider("steps", 3, "Stufen", 0, 100, 0.5f);
    static constexpr SKernelControl image = MP_slider("image", 4, "Bild", 0, 100, 0.6f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {glow, threshold, colour, steps, image, layer, geometry};
};
// The size row is the region size and has no link to the size entry of the record, which is fixed
// at 0 for this kernel.
struct Painting
{
    // Region size and colour tolerance against the seed.
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.5f);
    static constexpr SKernelControl tolerance = MP_slider("tolerance", 1, "Toleranz", 0, 100, 0.2f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {size, tolerance, layer, geometry};
};
// Grows regions like Painting, but the radius in front moves size and tolerance to rows 1 and 2,
// where Painting has them at 0 and 1. Values cannot be carried from one block to the other by row
// number, and the two tolerances measure different things, a grey slope here and a colour distance
// there.
struct Oelbild
{
    // The wax relief's radius (x 50), region size, slope tolerance and the relief's light.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 50, 0.2f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.5f);
    static constexpr SKernelControl tolerance = MP_slider("tolerance", 2, "Toleranz", 0, 100, 0.3f);
    // Row 3 here, but row 2 in WaxPaint, whose row 3 is the layer. This block therefore does not
    // have the layout the wax relief's controls describe.
    static constexpr SKernelControl light = MP_position("light", 3, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, size, tolerance, light, layer, geometry};
};
// The defaults are fractions here too: a slant of 0.7 lies past the upright 0.5, and a strength of
// 1.0 is the top of its range.
struct Hatching
{
    static constexpr SKernelControl density = MP_slider("density", 0, "Dichte", 0, 100, 0.4f);
    static constexpr SKernelControl length = MP_slider("length", 1, "Länge", 0, 100, 0.5f);
    // 0.5 upright.
    static constexpr SKernelControl slant = MP_slider("slant", 2, "Neigung", 0, 100, 0.7f);
    static constexpr SKernelControl strength = MP_slider("strength", 3, "Stärke", 0, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {density, length, slant, strength, layer, geometry};
};
// The default paper of 0.0 is the low end of its range, slot 510, and not slot 0.
struct ChalkPaint
{
    // The paper texture (slots 510..513), edge contrast, dab size and grain, chalk
    // brightness, the photograph showing on the paper, and the paper's colour.
    static constexpr SKernelControl paper = MP_slider("paper", 0, "Papier", 510, 513, 0.0f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 1, "Kontrast", 0, 100, 0.5f);
    static constexpr SKernelControl size = MP_slider("size", 2, "Größe", 0, 100, 0.5f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 3, "Helligkeit", 0, 100, 0.3f);
    static constexpr SKernelControl image = MP_slider("image", 4, "Bild", 0, 100, 0.2f);
    static constexpr SKernelControl paperColour =
        MP_colour("paperColour", 5, "Papierfarbe", 0.9f, 0.85f, 0.75f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {paper, contrast,    size,  brightness,
                                             image, paperColour, layer, geometry};
};
// Slot range and size are separate matters: the brush row picks a texture between 440 and 471,
// while the stroke size has its own row 2.
struct Paintbrush
{
    // The brush texture (slots 440..471), passes, stroke size, paint cover, variation, the
    // wax relief's opacity and its light.
    static constexpr SKernelControl brush = MP_slider("brush", 0, "Pinsel", 440, 471, 0.2f);
    static constexpr SKernelControl passes = MP_slider("passes", 1, "Durchgänge", 0, 100, 0.3f);
    static constexpr SKernelControl size = MP_slider("size", 2, "Größe", 0, 100, 0.5f);
    static constexpr SKernelControl cover = MP_slider("cover", 3, "Deckung", 0, 100, 0.85f);
    static constexpr SKernelControl variation = MP_slider("variation", 4, "Variation", 0, 100, 0.0f);
    static constexpr SKernelControl relief = MP_slider("relief", 5, "Relief", 0, 100, 0.5f);
    // The same default as WaxPaint's light, but at row 6 instead of 2, so the relief's light has
    // to be looked up through this struct.
    static constexpr SKernelControl light = MP_position("light", 6, "Licht", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {brush,  passes, size,  cover,   variation,
                                             relief, light,  layer, geometry};
};
// Shares control names with Paintbrush but not the layout: cover is row 2 here and 3 there,
// variation 6 and 4. The brush slots do not overlap either, so the same brush fraction picks a
// different texture in each kernel.
struct AquaPaintbrush
{
    // The brush texture (slots 770..785), passes, cover, detail sensitivity, the strokes'
    // size fall-off, less overlap of the passes, and variation.
    static constexpr SKernelControl brush = MP_slider("brush", 0, "Pinsel", 770, 785, 0.3f);
    static constexpr SKernelControl passes = MP_slider("passes", 1, "Durchgänge", 0, 100, 0.4f);
    static constexpr SKernelControl cover = MP_slider("cover", 2, "Deckung", 0, 100, 0.7f);
    static constexpr SKernelControl detail = MP_slider("detail", 3, "Details", 0, 100, 0.6f);
    static constexpr SKernelControl fallOff = MP_slider("fallOff", 4, "Abnahme", 0, 100, 0.5f);
    static constexpr SKernelControl overlap = MP_slider("overlap", 5, "Überlappung", 0, 100, 0.3f);
    static constexpr SKernelControl variation = MP_slider("variation", 6, "Variation", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {brush,   passes,    cover, detail,  fallOff,
                                             overlap, variation, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_paintKernels[] = {
    {
        .name = MP_Kernel::Oilpaint,
        .driver = &MP_calcPixelOilpaint,
        .device = MP_switchedOffTwin(33),
        .controls = MP_Controls::Oilpaint::all,
        .rows = MP_rowsOf(MP_Controls::Oilpaint::all),
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::LightPaint,
        .driver = &MP_calcPixelLightPaint,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LightPaint::all,
        .rows = MP_rowsOf(MP_Controls::LightPaint::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ComicPaint,
        .driver = &MP_calcPixelComicPaint,
        .device = MP_switchedOffTwin(29),
        .controls = MP_Controls::ComicPaint::all,
        .rows = MP_rowsOf(MP_Controls::ComicPaint::all),
        .size = MP_sizeSlider(50.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::PencilPaint,
        .driver = &MP_calcPixelPencilPaint,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::PencilPaint::all,
        .rows = MP_rowsOf(MP_Controls::PencilPaint::all),
        .size = MP_sizePreview(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorPencilPaint,
        .driver = &MP_calcPixelColorPencilPaint,
        .device = MP_switchedOffTwin(28),
        .controls = MP_Controls::ColorPencilPaint::all,
        .rows = MP_rowsOf(MP_Controls::ColorPencilPaint::all),
        .size = MP_sizePreview(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::WaxPaint,
        .driver = &MP_calcPixelWaxPaint,
        .device = MP_switchedOffTwin(16),
        .controls = MP_Controls::WaxPaint::all,
        .rows = MP_rowsOf(MP_Controls::WaxPaint::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::Oelbild,
        .driver = &MP_calcPixelOelbild,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Oelbild::all,
        .rows = MP_rowsOf(MP_Controls::Oelbild::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::Paintbrush,
        .driver = &MP_calcPixelPaintbrush,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Paintbrush::all,
        .rows = MP_rowsOf(MP_Controls::Paintbrush::all),
        .size = MP_sizePreview(5.0f),
    },
    {
        .name = MP_Kernel::AquaPaintbrush,
        .driver = &MP_calcPixelAquaPaintbrush,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AquaPaintbrush::all,
        .rows = MP_rowsOf(MP_Controls::AquaPaintbrush::all),
        .size = MP_sizePreview(5.0f),
    },
    {
        .name = MP_Kernel::ChalkPaint,
        .driver = &MP_calcPixelChalkPaint,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ChalkPaint::all,
        .rows = MP_rowsOf(MP_Controls::ChalkPaint::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Plastics,
        .driver = &MP_calcPixelPlastics,
        .device = MP_switchedOffTwin(15),
        .controls = MP_Controls::Plastics::all,
        .rows = MP_rowsOf(MP_Controls::Plastics::all),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::Painting,
        .driver = &MP_calcPixelPainting,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Painting::all,
        .rows = MP_rowsOf(MP_Controls::Painting::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Hatching,
        .driver = &MP_calcPixelHatching,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Hatching::all,
        .rows = MP_rowsOf(MP_Controls::Hatching::all),
        .size = MP_sizeFixed(0.0f),
    },
};
