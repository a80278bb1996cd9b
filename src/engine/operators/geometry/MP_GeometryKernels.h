/*
 * Builds a compile-time table that ties each kernel's name to its driver, its controls and the
 * size, device and filter settings the engine reads from its record. Names come first, then one
 * struct of controls per kernel or a derived struct that reuses another's, and last the records,
 * which take both by reference to those constants. A control's number is its row in the parameter
 * block, so the rows here and the rows a driver reads have to agree. Each record passes the same
 * all array to controls and to MP_rowsOf, so a control missing from that array is missing from the
 * record too. Everything is constexpr and holds no changing state.
 */
#pragma once
// Geometry, sharpening and special-effect kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/glow/MP_Glow.h"
#include "engine/operators/sharpen/MP_Sharpen.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is spelt exactly like the driver function its record points to, here
// MP_calcPixelLensCorrection. Code that finds a kernel by name compares this text, so changing a
// letter cuts off callers that still use the old spelling, and the compiler does not notice.
inline constexpr char LensCorrection[] = "MP_calcPixelLensCorrection";
inline constexpr char ChromaticMove[] = "MP_calcPixelChromaticMove";
// This kernel, Fire, Smoke, SoftKirlian and FluidKirlian are the five whose records use
// MP_sizePreview with 25; the other records use MP_sizeFixed.
inline constexpr char Kirlian[] = "MP_calcPixelKirlian";
inline constexpr char Fire[] = "MP_calcPixelFire";
inline constexpr char Smoke[] = "MP_calcPixelSmoke";
inline constexpr char SoftKirlian[] = "MP_calcPixelSoftKirlian";
inline constexpr char FluidKirlian[] = "MP_calcPixelFluidKirlian";
inline constexpr char Airbag[] = "MP_calcPixelAirbag";
// The one record whose device entry is MP_switchedOffTwin, with 13 as its argument. The other
// records of the table are marked MP_cpuOnly.
inline constexpr char Rotate[] = "MP_calcPixelRotate";
inline constexpr char AddFrame[] = "MP_calcPixelAddFrame";
inline constexpr char Trapez[] = "MP_calcPixelTrapez";
inline constexpr char Offset[] = "MP_calcPixelOffset";
inline constexpr char Perspective[] = "MP_calcPixelPerspective";
inline constexpr char Scissor[] = "MP_calcPixelScissor";
inline constexpr char Stretch[] = "MP_calcPixelStretch";
inline constexpr char Horizon[] = "MP_calcPixelHorizon";
inline constexpr char Dissolve[] = "MP_calcPixelDissolve";
inline constexpr char HorMirror[] = "MP_calcPixelHorMirror";
inline constexpr char VerMirror[] = "MP_calcPixelVerMirror";
inline constexpr char Twirl[] = "MP_calcPixelTwirl";
inline constexpr char Magnet[] = "MP_calcPixelMagnet";
// The four sharpening records, from here to LocalKernelSharpen, pass 25 to MP_sizeFixed, while the
// other records that use MP_sizeFixed pass 0.
inline constexpr char GradientSharpen[] = "MP_calcPixelGradientSharpen";
inline constexpr char KernelSharpen[] = "MP_calcPixelKernelSharpen";
inline constexpr char KernelRGBSharpen[] = "MP_calcPixelKernelRGBSharpen";
inline constexpr char LocalKernelSharpen[] = "MP_calcPixelLocalKernelSharpen";
inline constexpr char WaveDistort[] = "MP_calcPixelWaveDistort";
// Its record is the one that leaves out wholeImage. A member left out of a designated initializer
// takes the descriptor's own default, so a change of that default would reach this kernel and none
// of the others.
inline constexpr char GlasStruct[] = "MP_calcPixelGlasStruct";
inline constexpr char RAWGeometry[] = "MP_calcPixelRAWGeometry";
} // namespace MP_Kernel

// The kernels' controls: rows, roles, and range and default as the operator catalogue
// offers them. The corrections of the built-in catalogue carry its names; the others are
// reached by name and declare the range their catalogue shows.
namespace MP_Controls
{
// Shows the pattern that the blending kernels' structs follow: the kernel's own settings from row
// 0 without gaps, then the layer row, then the geometry row, and an array that lists them in row
// order.
struct Horizon
{
    // The range is in arc minutes, 60 to the degree, so -600 to 600 covers ten degrees either way.
    // The default 0.5 is the middle of the range, which is 0 and no rotation.
    static constexpr SKernelControl angle = MP_slider("angle", 0, "Bogenminuten", -600, 600, 0.5f);
    // The default is not in the unit of the range, since 0 lies outside 100 to 200. Read as a
    // share of the range it gives 100 + 0 x 100 = 100, the lower end.
    static constexpr SKernelControl zoom = MP_slider("zoom", 1, "Zoom", 100, 200, 0.0f);
    // A position has two defaults, one per axis; 0.5 and 0.5 put it in the middle of the image.
    static constexpr SKernelControl centre = MP_position("centre", 2, "Zentrum", 0.5f, 0.5f);
    // MP_geometryRun takes the layer row as geometryRow - 1, so layer has to stay directly in
    // front of geometry. With geometry in row 4 the layer is looked up in row 3; a slider put
    // between them would be read as the layer.
    static constexpr SKernelControl layer = MP_layer(3);
    // For a kernel run through MP_geometryRun, K::geometryRow has to be this same number. Adding a
    // setting above moves layer and geometry down by one, and the kernel's constant has to move
    // with them.
    static constexpr SKernelControl geometry = MP_geometry(4);
    // Has to stand after the controls, because a static constexpr member is initialised where it
    // is declared and sees just the members before it. The entries are copies, so later structs
    // that derive from this pattern do not change them. Being constexpr, the array is inline with
    // static storage: one object for all files that include the header.
    static constexpr SKernelControl all[] = {angle, zoom, centre, layer, geometry};
};
struct Rotate
{
    // Here the range is -180 to 180, unlike the horizon's arc minutes: the same share 0.75 means
    // 90 in this row and 300 in the horizon's.
    static constexpr SKernelControl angle = MP_slider("angle", 0, "Winkel", -180, 180, 0.5f);
    // Sits between angle and zoom, so zoom and centre are one row further down than in Horizon.
    // Row numbers belong to one kernel and cannot be carried over to another.
    static constexpr SKernelControl twist = MP_slider("twist", 1, "Twist", -180, 180, 0.5f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 100, 200, 0.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {angle, twist, zoom, centre, layer, geometry};
};
// Has the same row layout as Scissor for zoom, centre, layer and geometry, but the first two rows
// are swapped: vertical is row 0 here and horizontal is row 0 there.
struct Perspective
{
    // Both tilts start at 0.5, the 0 of their range, and the zoom at 100, so the defaults describe
    // an unchanged picture.
    static constexpr SKernelControl vertical = MP_slider("vertical", 0, "Vertikal", -100, 100, 0.5f);
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 1, "Horizontal", -100, 100, 0.5f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 100, 200, 0.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {vertical, horizontal, zoom, centre, layer, geometry};
};
struct Trapez
{
    // This row and the next carry the same label, as do the two stretch rows below, so the name
    // and the row number are what tell them apart.
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 0, "Trapez", -1000, 1000, 0.5f);
    static constexpr SKernelControl vertical = MP_slider("vertical", 1, "Trapez", -1000, 1000, 0.5f);
    // The sign gives the direction, with 0.5 as the zero between -1000 and 1000.
    // MP_geometryStretch treats a signed stretch the same way: zero returns the position
    // unchanged, and the sign picks the end of the axis that stays in place.
    static constexpr SKernelControl stretchHorizontal =
        MP_slider("stretchHorizontal", 2, "Strecken", -1000, 1000, 0.5f);
    static constexpr SKernelControl stretchVertical =
        MP_slider("stretchVertical", 3, "Strecken", -1000, 1000, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {horizontal,      vertical, stretchHorizontal,
                                             stretchVertical, layer,    geometry};
};
struct LensCorrection
{
    // Starts away from zero: a share of 0.8 on -100 to 100 is -100 + 0.8 x 200 = 60, so a freshly
    // added correction already bends the image.
    static constexpr SKernelControl distortion = MP_slider("distortion", 0, "Verzeichnung", -100, 100, 0.8f);
    static constexpr SKernelControl centre = MP_position("centre", 1, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {distortion, centre, layer, geometry};
};
struct ChromaticMove
{
    // The label holds an umlaut in an ordinary string literal, so the bytes that reach the display
    // depend on the encoding the file is saved and compiled with. The same goes for the other
    // labels with umlauts below.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    // The three channel defaults are spread evenly around green: 0.9, 0.5 and 0.1 on -100 to 100
    // are 80, 0 and -80. Red and blue therefore start with equal amounts of opposite sign, and
    // green starts at zero.
    static constexpr SKernelControl red = MP_slider("red", 1, "Rot", -100, 100, 0.9f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grün", -100, 100, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 3, "Blau", -100, 100, 0.1f);
    // Follows the four sliders, so it is row 4, where other structs of this namespace have their
    // layer or geometry.
    static constexpr SKernelControl centre = MP_position("centre", 4, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {strength, red, green, blue, centre, layer, geometry};
};
struct Airbag
{
    // Unlike the signed sliders, 0 to 100 has its neutral end at the bottom, so 0.5 is half
    // strength here and not zero. The default 0.7 gives 70.
    static constexpr SKernelControl bulge = MP_slider("bulge", 0, "Wölbung", 0, 100, 0.7f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.3f);
    static constexpr SKernelControl centre = MP_position("centre", 2, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {bulge, size, centre, layer, geometry};
};
// With one slider and one position, the layer is already in row 2 and the geometry in row 3.
struct AddFrame
{
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.3f);
    static constexpr SKernelControl centre = MP_position("centre", 1, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {size, centre, layer, geometry};
};
struct Offset
{
    // On a range of -100 to 100 the default 0.25 is -50, while vertical at 0.5 is 0, so the
    // default shift runs along one axis.
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 0, "Horizontal", -100, 100, 0.25f);
    static constexpr SKernelControl vertical = MP_slider("vertical", 1, "Vertikal", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {horizontal, vertical, layer, geometry};
};
struct Scissor
{
    // The default 0.7 gives -100 + 0.7 x 200 = 40, with vertical at 0. Stretch derives from this
    // struct, so a change to vertical, zoom, centre, layer or geometry here changes that kernel
    // too.
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 0, "Horizontal", -100, 100, 0.7f);
    static constexpr SKernelControl vertical = MP_slider("vertical", 1, "Vertikal", -100, 100, 0.5f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 100, 200, 0.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {horizontal, vertical, zoom, centre, layer, geometry};
};
// Stretching has the controls of shearing, with a smaller horizontal default.
struct Stretch : Scissor
{
    // Hides the inherited control of the same name and keeps its row 0. The default 0.3 gives -40,
    // the same amount as Scissor's 40 with the opposite sign.
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 0, "Horizontal", -100, 100, 0.3f);
    // Needed although Scissor already has such an array: that one holds a copy of Scissor's own
    // horizontal with 0.7, and without this line the record would pick it up. It has to follow
    // horizontal, so that the name means the one declared here; the other five entries are the
    // inherited ones.
    static constexpr SKernelControl all[] = {horizontal, vertical, zoom, centre, layer, geometry};
};
struct Dissolve
{
    // The range starts at 1, so the bottom end still means one pass. The default works out as 1 +
    // 0.3 x 49 = 15.7, which is not a whole number of passes.
    static constexpr SKernelControl passes = MP_slider("passes", 0, "Durchgänge", 1, 50, 0.3f);
    static constexpr SKernelControl mixing = MP_slider("mixing", 1, "Durchmischung", 0, 100, 0.5f);
    // Ends at 25 rather than 100, so 0.6 stands for 15.
    static constexpr SKernelControl share = MP_slider("share", 2, "Anteil", 0, 25, 0.6f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {passes, mixing, share, layer, geometry};
};
struct HorMirror
{
    // The default 1.0 is the top of the signed range, 100. Zero is in the middle at 0.5, and
    // shares below that give negative values.
    static constexpr SKernelControl cover = MP_slider("cover", 0, "Deckung", -100, 100, 1.0f);
    // A position with two components, like the centres, although an axis is set by one. VerMirror
    // inherits it, so both mirrors find the axis in row 1.
    static constexpr SKernelControl axis = MP_position("axis", 1, "Achse", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {cover, axis, layer, geometry};
};
// The mirror about a horizontal axis has the controls of the other mirror.
struct VerMirror : HorMirror
{
};
struct Twirl
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.7f);
    // 0.85 on -100 to 100 is 70, the same figure that radius reaches with 0.7 on 0 to 100: equal
    // displayed values need different defaults when the ranges differ.
    static constexpr SKernelControl twist = MP_slider("twist", 1, "Drehung", -100, 100, 0.85f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 100, 200, 0.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, twist, zoom, centre, layer, geometry};
};
// The rows follow the layout of Twirl from zoom onwards, but the first two are the other way
// round: the radius is row 1 here and row 0 there.
struct Magnet
{
    // Signed, so the effect can be turned round: 0.5 is zero, and the default 0.85 is 70.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", -100, 100, 0.85f);
    static constexpr SKernelControl radius = MP_slider("radius", 1, "Radius", 0, 100, 0.4f);
    static constexpr SKernelControl zoom = MP_slider("zoom", 2, "Zoom", 100, 200, 0.0f);
    static constexpr SKernelControl centre = MP_position("centre", 3, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, radius, zoom, centre, layer, geometry};
};
struct WaveDistort
{
    static constexpr SKernelControl frequencyX =
        MP_slider("frequencyX", 0, "Frequenz horizontal", 0, 100, 0.4f);
    static constexpr SKernelControl frequencyY =
        MP_slider("frequencyY", 1, "Frequenz vertikal", 0, 100, 0.4f);
    // The amplitudes run to 10 and the frequencies to 100, so the default 0.3 is 3 here while 0.4
    // above is 40.
    static constexpr SKernelControl amplitudeX =
        MP_slider("amplitudeX", 2, "Amplitude horizontal", 0, 10, 0.3f);
    static constexpr SKernelControl amplitudeY =
        MP_slider("amplitudeY", 3, "Amplitude vertikal", 0, 10, 0.3f);
    // The other zooms with the range 100 to 200 start at its lower end; this one starts at 100 +
    // 0.05 x 100 = 105.
    static constexpr SKernelControl zoom = MP_slider("zoom", 4, "Zoom", 100, 200, 0.05f);
    // The one curve control in this namespace's structs. It takes a single row like a slider, so
    // layer and geometry follow in rows 6 and 7.
    static constexpr SKernelControl caustics = MP_curve("caustics", 5, "Lichtbänder", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {frequencyX, frequencyY, amplitudeX, amplitudeY,
                                             zoom,       caustics,   layer,      geometry};
};
struct GlasStruct
{
    static constexpr SKernelControl repeat = MP_slider("repeat", 0, "Wiederholung", 0, 100, 0.4f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.6f);
    // Starts at 0.3 on both axes, away from the middle, unlike the other positions here, which
    // start at 0.5 and 0.5.
    static constexpr SKernelControl light = MP_position("light", 2, "Licht", 0.3f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {repeat, strength, light, layer, geometry};
};
struct GradientSharpen
{
    static constexpr SKernelControl reach = MP_slider("reach", 0, "Reichweite", 0, 100, 0.2f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.3f);
    // Starts almost off, at 5 of 100, whereas strength above starts at 30.
    static constexpr SKernelControl blur = MP_slider("blur", 2, "Weichzeichnung", 0, 100, 0.05f);
    static constexpr SKernelControl protection =
        MP_slider("protection", 3, "Helligkeitsschutz", 0, 100, 0.3f);
    static constexpr SKernelControl detailDependence =
        MP_slider("detailDependence", 4, "Detailabhängigkeit", 0, 100, 0.2f);
    static constexpr SKernelControl hueKeeping = MP_slider("hueKeeping", 5, "Farbton halten", 0, 100, 0.3f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // Eight entries in row order 0 to 7; the wrapped layout does not matter, but the order of the
    // entries should keep matching the row numbers.
    static constexpr SKernelControl all[] = {reach,      strength, blur,    protection, detailDependence,
                                             hueKeeping, layer,    geometry};
};
// The longest of the structs with a layer and a geometry: seven sliders put those two in rows 7
// and 8. KernelRGBSharpen inherits all of it, including the array, so its record offers exactly
// the same nine controls.
struct KernelSharpen
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.3f);
    static constexpr SKernelControl shape = MP_slider("shape", 1, "Form", 0, 100, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 2, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl radiusFactor = MP_slider("radiusFactor", 3, "Radiusfaktor", 0, 100, 0.7f);
    static constexpr SKernelControl share = MP_slider("share", 4, "Anteil", 0, 100, 0.5f);
    static constexpr SKernelControl protection = MP_slider("protection", 5, "Schutz", 0, 100, 0.5f);
    // Last slider before the layer. A further slider would take row 7 and push layer to 8 and
    // geometry to 9, for both this kernel and the per-channel one.
    static constexpr SKernelControl detailCurve = MP_slider("detailCurve", 6, "Detailkurve", 0, 100, 0.4f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {radius,     shape,       strength, radiusFactor, share,
                                             protection, detailCurve, layer,    geometry};
};
// Per channel, with the controls of the kernel sharpening.
struct KernelRGBSharpen : KernelSharpen
{
};
struct SoftKirlian
{
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.2f);
    static constexpr SKernelControl pathLength = MP_slider("pathLength", 1, "Weglänge", 0, 100, 0.3f);
    // Signed, with the default at its top end: 1.0 gives 100, and 0.5 would be zero. The two
    // sliders above are unsigned and start at 20 and 30.
    static constexpr SKernelControl flow = MP_slider("flow", 2, "Fluss", -100, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {smoothing, pathLength, flow, layer, geometry};
};
// The flowing corona has the controls of the soft corona.
struct FluidKirlian : SoftKirlian
{
};
// The RAW development's geometry: each slider 0..1, 0.5 leaving the image as it is.
struct RAWGeometry
{
    // Barrel (below 0.5) or pincushion (above) correction.
    static constexpr SKernelControl lens = MP_slider("lens", 0, nullptr, 0, 1, 0.5f);
    // The labels are null in this struct, so code that shows or compares a label has to allow for
    // a null pointer; the name is set for each control.
    static constexpr SKernelControl vertical = MP_slider("vertical", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl horizontal = MP_slider("horizontal", 2, nullptr, 0, 1, 0.5f);
    // Unlike the angles of Rotate and Horizon, the range carries no unit: it is the bare 0 to 1,
    // and converting it to an angle is left to the driver.
    static constexpr SKernelControl rotation = MP_slider("rotation", 3, nullptr, 0, 1, 0.5f);
    // Added to the zoom (1 with the fit off), so 0 keeps the size.
    static constexpr SKernelControl zoom = MP_slider("zoom", 4, nullptr, -0.5f, 0.5f, 0.0f);
    static constexpr SKernelControl aspect = MP_slider("aspect", 5, nullptr, 0, 1, 0.5f);
    // The same kind of control and the same 0.5 and 0.5 defaults as centre in the next row, so
    // just the row keeps the two apart for a driver.
    static constexpr SKernelControl scroll = MP_position("scroll", 6, nullptr, 0.5f, 0.5f);
    static constexpr SKernelControl centre = MP_position("centre", 7, nullptr, 0.5f, 0.5f);
    // Non-zero (in whole numbers) searches the smallest zoom that leaves no black border.
    static constexpr SKernelControl autofit = MP_slider("autofit", 8, nullptr, 0, 1, 0.0f);
    // The trapezoid, horizontal and vertical, and the stretch, vertical and horizontal, in
    // columns 0..3.
    static constexpr SKernelControl keystone = MP_slider("keystone", 9, nullptr, 0, 1, 0.5f);
    // Ten entries for rows 0 to 9, with neither a layer nor a geometry row at the end. Code that
    // expects the last two controls of a kernel to be the blending ones, or takes geometryRow - 1
    // as a layer, cannot be applied to this kernel.
    static constexpr SKernelControl all[] = {lens,   vertical, horizontal, rotation, zoom,
                                             aspect, scroll,   centre,     autofit,  keystone};
};
} // namespace MP_Controls

// A record without a driver answers MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_geometryKernels[] = {
    {
        .name = MP_Kernel::LensCorrection,
        .driver = &MP_calcPixelLensCorrection,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LensCorrection::all,
        .rows = MP_rowsOf(MP_Controls::LensCorrection::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ChromaticMove,
        .driver = &MP_calcPixelChromaticMove,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ChromaticMove::all,
        .rows = MP_rowsOf(MP_Controls::ChromaticMove::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Kirlian,
        .driver = &MP_calcPixelKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Kirlian::all,
        .rows = MP_rowsOf(MP_Controls::Kirlian::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Fire,
        .driver = &MP_calcPixelFire,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Fire::all,
        .rows = MP_rowsOf(MP_Controls::Fire::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Smoke,
        .driver = &MP_calcPixelSmoke,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Smoke::all,
        .rows = MP_rowsOf(MP_Controls::Smoke::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::SoftKirlian,
        .driver = &MP_calcPixelSoftKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftKirlian::all,
        .rows = MP_rowsOf(MP_Controls::SoftKirlian::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::FluidKirlian,
        .driver = &MP_calcPixelFluidKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FluidKirlian::all,
        .rows = MP_rowsOf(MP_Controls::FluidKirlian::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Airbag,
        .driver = &MP_calcPixelAirbag,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Airbag::all,
        .rows = MP_rowsOf(MP_Controls::Airbag::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Rotate,
        .driver = &MP_calcPixelRotate,
        .wholeImage = true,
        .device = MP_switchedOffTwin(13),
        .controls = MP_Controls::Rotate::all,
        .rows = MP_rowsOf(MP_Controls::Rotate::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::AddFrame,
        .driver = &MP_calcPixelAddFrame,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AddFrame::all,
        .rows = MP_rowsOf(MP_Controls::AddFrame::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Trapez,
        .driver = &MP_calcPixelTrapez,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Trapez::all,
        .rows = MP_rowsOf(MP_Controls::Trapez::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Offset,
        .driver = &MP_calcPixelOffset,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Offset::all,
        .rows = MP_rowsOf(MP_Controls::Offset::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Perspective,
        .driver = &MP_calcPixelPerspective,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Perspective::all,
        .rows = MP_rowsOf(MP_Controls::Perspective::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Scissor,
        .driver = &MP_calcPixelScissor,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Scissor::all,
        .rows = MP_rowsOf(MP_Controls::Scissor::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Stretch,
        .driver = &MP_calcPixelStretch,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Stretch::all,
        .rows = MP_rowsOf(MP_Controls::Stretch::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Horizon,
        .driver = &MP_calcPixelHorizon,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Horizon::all,
        .rows = MP_rowsOf(MP_Controls::Horizon::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Dissolve,
        .driver = &MP_calcPixelDissolve,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Dissolve::all,
        .rows = MP_rowsOf(MP_Controls::Dissolve::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HorMirror,
        .driver = &MP_calcPixelHorMirror,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HorMirror::all,
        .rows = MP_rowsOf(MP_Controls::HorMirror::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::VerMirror,
        .driver = &MP_calcPixelVerMirror,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::VerMirror::all,
        .rows = MP_rowsOf(MP_Controls::VerMirror::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Twirl,
        .driver = &MP_calcPixelTwirl,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Twirl::all,
        .rows = MP_rowsOf(MP_Controls::Twirl::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Magnet,
        .driver = &MP_calcPixelMagnet,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Magnet::all,
        .rows = MP_rowsOf(MP_Controls::Magnet::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::GradientSharpen,
        .driver = &MP_calcPixelGradientSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GradientSharpen::all,
        .rows = MP_rowsOf(MP_Controls::GradientSharpen::all),
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::KernelSharpen,
        .driver = &MP_calcPixelKernelSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::KernelSharpen::all,
        .rows = MP_rowsOf(MP_Controls::KernelSharpen::all),
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::KernelRGBSharpen,
        .driver = &MP_calcPixelKernelRGBSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::KernelRGBSharpen::all,
        .rows = MP_rowsOf(MP_Controls::KernelRGBSharpen::all),
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LocalKernelSharpen,
        .driver = &MP_calcPixelLocalKernelSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LocalKernelSharpen::all,
        .rows = MP_rowsOf(MP_Controls::LocalKernelSharpen::all),
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::WaveDistort,
        .driver = &MP_calcPixelWaveDistort,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::WaveDistort::all,
        .rows = MP_rowsOf(MP_Controls::WaveDistort::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::GlasStruct,
        .driver = &MP_calcPixelGlasStruct,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GlasStruct::all,
        .rows = MP_rowsOf(MP_Controls::GlasStruct::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::RAWGeometry,
        .driver = &MP_calcPixelRAWGeometry,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::RAWGeometry::all,
        .rows = MP_rowsOf(MP_Controls::RAWGeometry::all),
        .size = MP_sizeFixed(0.0f),
    },
};
