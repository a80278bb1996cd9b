/*
 * Declares, at compile time, the names, the controls and the descriptor table through which the
 * composite styles reach the rest of the engine. Each struct in MP_Controls gives its controls
 * their rows in the parameter block and gathers them in `all`; the kernel's record in the table
 * hands `all` over as its controls and derives its rows from the same array. The row is the
 * contract with the recipes: MP_styleInputOf turns it into an input slot, so moving a control
 * changes which value a recipe cell reads. Sliders may use rows 0 to 5, a position row 3 and
 * colours rows 2 and 3; the layer and geometry rows follow them.
 */
#pragma once
// The composite styles: their names, controls and descriptors.

#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/styles/MP_Styles.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each text equals the name of the driver function its record points to. Being inline, an array is
// one object across all translation units, so its address is the same wherever the header is
// included.
inline constexpr char Aging[] = "MP_calcPixelAging";
// Stands apart from the recipe styles: MP_styleRecipes covers Aging and the ten others, while this
// one turns pixels in its own driver and takes its chained steps from MP_indianSummerSteps.
inline constexpr char StyleIndianSummer[] = "MP_calcPixelStyleIndianSummer";
inline constexpr char StyleButtercream[] = "MP_calcPixelStyleButtercream";
inline constexpr char StyleHolga[] = "MP_calcPixelStyleHolga";
inline constexpr char StyleOrton[] = "MP_calcPixelStyleOrton";
inline constexpr char StyleLomo[] = "MP_calcPixelStyleLomo";
inline constexpr char StyleDurede[] = "MP_calcPixelStyleDurede";
inline constexpr char StyleLithPrint[] = "MP_calcPixelStyleLithPrint";
inline constexpr char StyleInfrared[] = "MP_calcPixelStyleInfrared";
inline constexpr char StyleHighKey[] = "MP_calcPixelStyleHighKey";
inline constexpr char StyleLowKey[] = "MP_calcPixelStyleLowKey";
inline constexpr char StyleCross[] = "MP_calcPixelStyleCross";
} // namespace MP_Kernel

// The controls, as the looks package's catalogue offers them. The recipes
// (MP_StyleRecipe.cpp) take their inputs from these: a slider's value, a position's x and
// y, a colour's red, green and blue.
namespace MP_Controls
{
// Three controls on rows 0 to 2, then the blend rows. Its record differs from the others in the
// table: it has a fixed size instead of a preview size and sets a filterClass.
struct Aging
{
    static constexpr SKernelControl age = MP_slider("age", 0, "Alter", 0, 100, 0.8f);
    // How the grain is shared between the first and the second pass.
    static constexpr SKernelControl grain = MP_slider("grain", 1, "Körnung", 0, 100, 0.5f);
    // The one colour here on row 2, so recipe cells read it through kStyleColour2R, G and B.
    // MP_styleInputOf would give kStyleP2 for it, the slider slot of that row, and must not be
    // used for colours.
    static constexpr SKernelControl toning = MP_colour("toning", 2, "Tönung", 0.85f, 0.65f, 0.35f);
    // The recipe record carries its own layerRow and geometryRow; they have to agree with this row
    // and the next, or the style would be blended by the wrong cells.
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    // Must stay below the controls it copies, since a static member's initialiser sees only names
    // declared before it. A control left out here still compiles but never reaches the descriptor.
    static constexpr SKernelControl all[] = {age, grain, toning, layer, geometry};
};
// Rows 0 to 2 hold sliders and row 3 a colour, which pushes the layer to row 4.
struct StyleButtercream
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 1, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl grain = MP_slider("grain", 2, "Körnung", 0, 100, 0.1f);
    // On row 3, so its parts arrive in kStyleColour3R, G and B and not in the slots used by the
    // toning of Aging.
    static constexpr SKernelControl colour = MP_colour("colour", 3, "Farbe", 0.95f, 0.85f, 0.6f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, dynamics, grain, colour, layer, geometry};
};
// StyleLomo inherits these members, so both records point at the very same `all`: a changed row,
// label or start value here changes both styles, and both recipes must still fit it.
struct StyleHolga
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 1, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl grain = MP_slider("grain", 2, "Körnung", 0, 100, 0.1f);
    // The centre of the light fall-off and the focus.
    static constexpr SKernelControl centre = MP_position("centre", 3, "Mitte", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // The position counts as one control on one row but fills two slots that are not neighbours: x
    // goes to kStyleP3 (4) and y to kStyleP3Y (7).
    static constexpr SKernelControl all[] = {strength, dynamics, grain, centre, layer, geometry};
};
// The lomo look has the controls of the toy camera.
struct StyleLomo : StyleHolga
{
};
// StyleInfrared inherits this set unchanged, so an edit here reaches that style and its recipe
// too.
struct StyleOrton
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 1, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl grain = MP_slider("grain", 2, "Körnung", 0, 100, 0.1f);
    // With no control on row 3, the layer sits one row earlier than in the styles that have a
    // colour or a position there.
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, dynamics, grain, layer, geometry};
};
// The infrared look has the controls of the dream light.
struct StyleInfrared : StyleOrton
{
};
// Row 2 is a detail slider here, where the neighbouring styles keep their grain; a cell copied
// from their recipes would read kStyleP2 with another meaning.
struct StyleDurede
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 1, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl details = MP_slider("details", 2, "Details", 0, 100, 0.5f);
    // How much colour the bleach bypass keeps.
    static constexpr SKernelControl colour = MP_slider("colour", 3, "Farbe", 0, 100, 0.3f);
    // Row 3 above is a plain slider read through kStyleP3, the slot that holds the x of the
    // position in StyleHolga.
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, dynamics, details, colour, layer, geometry};
};
struct StyleLithPrint
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 1, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl grain = MP_slider("grain", 2, "Körnung", 0, 100, 0.1f);
    // A colour on row 3, unlike the toning of Aging on row 2, so the two are read from different
    // slots although they share name and label.
    static constexpr SKernelControl toning = MP_colour("toning", 3, "Tönung", 0.8f, 0.6f, 0.4f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, dynamics, grain, toning, layer, geometry};
};
// Five sliders in a row, filling kStyleS to kStyleP4; there is neither a dynamics nor a grain
// control, so row 1 means details.
struct StyleHighKey
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl details = MP_slider("details", 1, "Details", 0, 100, 0.5f);
    static constexpr SKernelControl colour = MP_slider("colour", 2, "Farbe", 0, 100, 0.5f);
    static constexpr SKernelControl softness = MP_slider("softness", 3, "Weichheit", 0, 100, 0.3f);
    // A slider, not a colour, despite carrying the label of the toning colours: one number in slot
    // kStyleP4 (1 + 4 = 5).
    static constexpr SKernelControl tint = MP_slider("tint", 4, "Tönung", 0, 100, 0.2f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {strength, details, colour, softness, tint, layer, geometry};
};
// The rows of StyleHighKey without the tint, so rows 0 to 3 mean the same in both, but the layer
// moves up from row 5 to row 4. The two structs are separate, and an edit to one does not reach
// the other.
struct StyleLowKey
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl details = MP_slider("details", 1, "Details", 0, 100, 0.5f);
    static constexpr SKernelControl colour = MP_slider("colour", 2, "Farbe", 0, 100, 0.5f);
    static constexpr SKernelControl softness = MP_slider("softness", 3, "Weichheit", 0, 100, 0.3f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, details, colour, softness, layer, geometry};
};
// There is no strength slider: row 0 is the red shift, so kStyleS holds that in this style's
// recipe.
struct StyleCross
{
    // Each channel's shift, 0.5 none.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", 0, 100, 0.75f);
    // Slightly under the neutral 0.5, as blue is further under it, while red at 0.75 lies above:
    // the start values shift the channels in opposite directions.
    static constexpr SKernelControl green = MP_slider("green", 1, "Grün", 0, 100, 0.45f);
    static constexpr SKernelControl blue = MP_slider("blue", 2, "Blau", 0, 100, 0.3f);
    static constexpr SKernelControl dynamics = MP_slider("dynamics", 3, "Dynamik", 0, 100, 0.5f);
    static constexpr SKernelControl grain = MP_slider("grain", 4, "Körnung", 0, 100, 0.1f);
    // Row 5 is the last one with a slider slot, kStyleP5 (6). A slider on row 6 would map to 7,
    // which is kStyleP3Y, and MP_styleControlsFitInputs rejects it.
    static constexpr SKernelControl borderLight = MP_slider("borderLight", 5, "Randlicht", 0, 100, 0.4f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // Eight entries on rows 0 to 7, the longest set here, with all six slider slots taken.
    static constexpr SKernelControl all[] = {red, green, blue, dynamics, grain, borderLight, layer, geometry};
};
struct StyleIndianSummer
{
    // The turn of the green hues, then the value and the saturation offsets of the turned
    // pixels (0.5 none), then grain and bloom, each run when above 0.001.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.9f);
    // The label differs from the identifier: the number is the value offset, the v of
    // MP_indianSummerPixel.
    static constexpr SKernelControl value = MP_slider("value", 1, "Rot", 0, 100, 0.6f);
    // Likewise the saturation offset, the u of MP_indianSummerPixel, shown under a colour's name.
    static constexpr SKernelControl saturation = MP_slider("saturation", 2, "Gelb", 0, 100, 0.6f);
    static constexpr SKernelControl grain = MP_slider("grain", 3, "Körnung", 0, 100, 0.1f);
    // With the numbers given here, grain 0.1 and bloom 0.3, both steps pass the 0.001 threshold
    // and run; at 0 a step is skipped.
    static constexpr SKernelControl bloom = MP_slider("bloom", 4, "Leuchten", 0, 100, 0.3f);
    // The blend set here also affects memory use: without one the driver works straight in the
    // destination.
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {strength, value, saturation, grain, bloom, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_stylesKernels[] = {
    {
        .name = MP_Kernel::Aging,
        .driver = &MP_calcPixelAging,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Aging::all,
        .rows = MP_rowsOf(MP_Controls::Aging::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::StyleIndianSummer,
        .driver = &MP_calcPixelStyleIndianSummer,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleIndianSummer::all,
        .rows = MP_rowsOf(MP_Controls::StyleIndianSummer::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleButtercream,
        .driver = &MP_calcPixelStyleButtercream,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleButtercream::all,
        .rows = MP_rowsOf(MP_Controls::StyleButtercream::all),
        .size = MP_sizePreview(50.0f),
    },
    {
        .name = MP_Kernel::StyleHolga,
        .driver = &MP_calcPixelStyleHolga,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleHolga::all,
        .rows = MP_rowsOf(MP_Controls::StyleHolga::all),
        .size = MP_sizePreview(80.0f),
    },
    {
        .name = MP_Kernel::StyleOrton,
        .driver = &MP_calcPixelStyleOrton,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleOrton::all,
        .rows = MP_rowsOf(MP_Controls::StyleOrton::all),
        .size = MP_sizePreview(100.0f),
    },
    {
        .name = MP_Kernel::StyleLomo,
        .driver = &MP_calcPixelStyleLomo,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleLomo::all,
        .rows = MP_rowsOf(MP_Controls::StyleLomo::all),
        .size = MP_sizePreview(100.0f),
    },
    {
        .name = MP_Kernel::StyleDurede,
        .driver = &MP_calcPixelStyleDurede,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleDurede::all,
        .rows = MP_rowsOf(MP_Controls::StyleDurede::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleLithPrint,
        .driver = &MP_calcPixelStyleLithPrint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleLithPrint::all,
        .rows = MP_rowsOf(MP_Controls::StyleLithPrint::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleInfrared,
        .driver = &MP_calcPixelStyleInfrared,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleInfrared::all,
        .rows = MP_rowsOf(MP_Controls::StyleInfrared::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleHighKey,
        .driver = &MP_calcPixelStyleHighKey,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleHighKey::all,
        .rows = MP_rowsOf(MP_Controls::StyleHighKey::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleLowKey,
        .driver = &MP_calcPixelStyleLowKey,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleLowKey::all,
        .rows = MP_rowsOf(MP_Controls::StyleLowKey::all),
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::StyleCross,
        .driver = &MP_calcPixelStyleCross,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StyleCross::all,
        .rows = MP_rowsOf(MP_Controls::StyleCross::all),
        .size = MP_sizePreview(500.0f),
    },
};
