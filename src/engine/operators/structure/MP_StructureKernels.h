/*
 * Names the structure kernels, lays out their parameter rows and ties both to the drivers in one
 * table. A kernel has three parts: a name string, a struct of controls whose `all` lists them by
 * ascending row, and a record in MP_structureKernels that takes its controls and its rows from
 * that list. The glow drivers read their values through the same structs, so a row number is
 * stated once and serves both sides. Slot ranges are stated here too, but the glow drivers repeat
 * theirs as a first slot and an offset, so both places have to change together.
 */
#pragma once
// Structure kernels: their names, controls and descriptors.

#include "engine/MP_KernelControls.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/structure/MP_Structure.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string but StructureLinen's spells the driver function that its record in the table points
// to. The compiler does not tie the two together: renaming a function leaves the string as it was.
// The same identifiers name the control structs in MP_Controls, so the namespace decides whether
// the text or the struct is meant.
inline constexpr char LightBorder[] = "MP_calcPixelLightBorder";
inline constexpr char LightWindow[] = "MP_calcPixelLightWindow";
inline constexpr char FaultExposure[] = "MP_calcPixelFaultExposure";
inline constexpr char StructureTone[] = "MP_calcPixelStructureTone";
inline constexpr char StructureDust[] = "MP_calcPixelStructureDust";
inline constexpr char StructureLight[] = "MP_calcPixelStructureLight";
inline constexpr char StructureGlow[] = "MP_calcPixelStructureGlow";
inline constexpr char StructureLaser[] = "MP_calcPixelStructureLaser";
inline constexpr char StructureSpot[] = "MP_calcPixelStructureSpot";
inline constexpr char StructureFirework[] = "MP_calcPixelStructureFirework";
inline constexpr char StructureDouble[] = "MP_calcPixelStructureDouble";
inline constexpr char StructureFilmframe[] = "MP_calcPixelStructureFilmframe";
inline constexpr char StructureProjection[] = "MP_calcPixelStructureProjection";
inline constexpr char StructureVignette[] = "MP_calcPixelStructureVignette";
inline constexpr char StructureCloth[] = "MP_calcPixelStructureCloth";
inline constexpr char StructureCrack[] = "MP_calcPixelStructureCrack";
inline constexpr char StructureStone[] = "MP_calcPixelStructureStone";
inline constexpr char StructurePaper[] = "MP_calcPixelStructurePaper";
inline constexpr char StructureMetal[] = "MP_calcPixelStructureMetal";
inline constexpr char StructureWave[] = "MP_calcPixelStructureWave";
inline constexpr char StructurePuzzle[] = "MP_calcPixelStructurePuzzle";
inline constexpr char AddMicroStructure[] = "MP_calcPixelAddMicroStructure";
// The one name without a driver; its record also sets `runByName` to false.
inline constexpr char StructureLinen[] = "MP_calcPixelStructureLinen";
} // namespace MP_Kernel

// The controls as the structure package's catalogue offers them: the texture (or picture)
// slider picks one of the kernel's slots, every other slider 0..100 %.
namespace MP_Controls
{
// LightBorder, FaultExposure and StructureLaser stretch their texture over the image and
// have the same controls; each picks from its own slots.
template <int FirstSlot, int LastSlot> struct StretchedGlowControls
{
    // The slider's 0..1 spans the slots from first to last, so 0 starts at FirstSlot. For 630..653
    // there are 23 steps, and slot 640 lies at 10/23, about 0.43. Changing the range also shifts
    // which slot an unchanged slider value picks.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", FirstSlot, LastSlot, 0.0f);
    // The starting 0.2 becomes a stretch of 1.1 for light border and light leak and of 1.1998 for
    // the laser, whose driver has its own formula.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.2f);
    // Starts at 0 because the shared driver code subtracts it from 0.5, the upright turn.
    // StructureGlow subtracts from 1 and therefore starts at 0.5.
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.0f);
    // Feeds two values: the sharp pass's intensity as it is, and the curve power, 1 + 1.2 x 0.8 =
    // 1.96 at the start.
    static constexpr SKernelControl intensity = MP_slider("intensity", 3, "Intensität", 0, 100, 0.8f);
    // Acts on the blurred pass alone, on its blur size and on its intensity: 3 x 0.4 = 1.2 at the
    // start.
    static constexpr SKernelControl glow = MP_slider("glow", 4, "Leuchten", 0, 100, 0.4f);
    // The middle is the neutral point for hue and saturation alike, so an untouched slider leaves
    // the texture's colours unshifted.
    static constexpr SKernelControl hue = MP_slider("hue", 5, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 6, "Sättigung", 0, 100, 0.5f);
    // A curve, not a slider: the glow pass takes its table as a weight per source pixel, looked up
    // by the pixel's luminance. The drivers pass on only its row number.
    static constexpr SKernelControl masking = MP_curve("masking", 7, "Maskierung");
    // Layer type and opacity share this one row; `controls.opacity` reads the opacity out of it.
    static constexpr SKernelControl layer = MP_layer(8);
    // The row that MP_prepareGeometrySets rewrites in place, so its number must be that of the
    // geometry and of no other control.
    static constexpr SKernelControl geometry = MP_geometry(9);
    // Holds copies of the controls above and has to stand after them, since a static member's
    // initialiser sees only names already declared. A control left out here is missing from the
    // record's controls and rows, even though a driver can still name it.
    static constexpr SKernelControl all[] = {texture, size,       turn,    intensity, glow,
                                             hue,     saturation, masking, layer,     geometry};
};
// 24 slots, the 630 and 23 in MP_calcPixelLightBorder. The empty body is enough: the slot
// arguments make a base of their own, with its own texture slider and its own `all`.
struct LightBorder : StretchedGlowControls<630, 653>
{
};
// Like the stretched glow controls but without hue and saturation, so the three closing rows move
// up by two. Code that assumes masking at row 7 would hit the geometry here.
struct LightWindow
{
    // Ten slots, repeated in the driver as 790 and 9.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 790, 799, 0.0f);
    // Twice the reach of the light border's slider: the stretch is 1 + size, so 0.2 gives 1.2 and
    // full size 2.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.2f);
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.0f);
    // Drives three values in the driver: the sharp intensity itself and both curve powers, 1.72
    // for the light and 1.48 for the darkening at the starting 0.6.
    static constexpr SKernelControl intensity = MP_slider("intensity", 3, "Intensität", 0, 100, 0.6f);
    // Far weaker than the slider of the same name in the stretched controls: the blurred pass gets
    // a quarter of it, 0.1 at the start instead of 1.2.
    static constexpr SKernelControl glow = MP_slider("glow", 4, "Leuchten", 0, 100, 0.4f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // Eight controls on rows 0..7 without a gap.
    static constexpr SKernelControl all[] = {texture, size, turn, intensity, glow, masking, layer, geometry};
};
// Ten slots, the 680 and 9 in its driver, which also clamps the stretch to 1..1.5.
struct FaultExposure : StretchedGlowControls<680, 689>
{
};
// Has no size and no position, but ten rows all the same, because shadows and highlights have
// sliders of their own.
struct StructureTone
{
    // Begins right after StructureLight's last slot, 139, so neither range can grow toward the
    // other without sharing textures.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 140, 171, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.5f);
    static constexpr SKernelControl hue = MP_slider("hue", 3, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 4, "Sättigung", 0, 100, 0.5f);
    static constexpr SKernelControl shadows = MP_slider("shadows", 5, "Schatten", 0, 100, 0.1f);
    static constexpr SKernelControl highlights = MP_slider("highlights", 6, "Lichter", 0, 100, 0.1f);
    // Rows 7, 8 and 9 for masking, layer and geometry, the same as in the stretched glow controls.
    static constexpr SKernelControl masking = MP_curve("masking", 7, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {texture, strength,   turn,    hue,   saturation,
                                             shadows, highlights, masking, layer, geometry};
};
// Has no masking curve: layer and geometry follow the position directly.
struct StructureDust
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 61, 67, 0.0f);
    // Count, size and strength start at their upper end, so a user can only lower them from there.
    static constexpr SKernelControl count = MP_slider("count", 1, "Anzahl", 0, 100, 1.0f);
    static constexpr SKernelControl size = MP_slider("size", 2, "Größe", 0, 100, 1.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 3, "Stärke", 0, 100, 1.0f);
    static constexpr SKernelControl variation = MP_slider("variation", 4, "Variation", 0, 100, 0.0f);
    // Takes one row although it holds two components, which is why the layer follows at row 6. The
    // member is called `shift`, its label is "Position".
    static constexpr SKernelControl shift = MP_position("shift", 5, "Position", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {texture,   count, size,  strength,
                                             variation, shift, layer, geometry};
};
// Eight rows with the closing three at 5, 6 and 7, as in LightWindow; the texture can be moved but
// has no size or turn slider.
struct StructureLight
{
    // 30 slots, ending just below the first one of StructureTone.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 110, 139, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.4f);
    static constexpr SKernelControl hue = MP_slider("hue", 2, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 3, "Sättigung", 0, 100, 0.5f);
    static constexpr SKernelControl position = MP_position("position", 4, "Position", 0.5f, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {texture,  strength, hue,   saturation,
                                             position, masking,  layer, geometry};
};
// The one glow overlay with a free position. It has no glow slider, so its blurred pass follows
// the intensity slider.
struct StructureGlow
{
    // 24 slots, repeated in the driver as 600 and 23.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 600, 623, 0.0f);
    // Measured against the longer image side, not as a stretch: the starting 0.5 lets the
    // texture's width span 1.255 times that side.
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.5f);
    // Upright in the middle, so the texture can be turned by up to half a turn either way.
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.5f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 3, "Intensität", 0, 100, 0.8f);
    static constexpr SKernelControl hue = MP_slider("hue", 4, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 5, "Sättigung", 0, 100, 0.5f);
    // Component 0 is the fraction of the width and component 1 that of the height; the driver
    // reads them with `controls.at`. The starting pair puts the texture's centre in the middle of
    // the image.
    static constexpr SKernelControl position = MP_position("position", 6, "Position", 0.5f, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 7, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {texture,    size,     turn,    intensity, hue,
                                             saturation, position, masking, layer,     geometry};
};
// Twelve slots, the 930 and 11 in its driver. The controls are the shared ones, only the size
// slider is read a second time with a wider range.
struct StructureLaser : StretchedGlowControls<930, 941>
{
};
// Coloured by a colour control instead of hue and saturation sliders, and without a masking curve,
// so layer and geometry sit at rows 7 and 8.
struct StructureSpot
{
    // 24 slots starting above StructureFirework's last, 737; 738 and 739 belong to neither range.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 740, 763, 0.0f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.4f);
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.625f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 3, "Intensität", 0, 100, 0.9f);
    static constexpr SKernelControl curve = MP_slider("curve", 4, "Kurve", 0, 100, 0.2f);
    static constexpr SKernelControl position = MP_position("position", 5, "Position", 0.5f, 0.5f);
    // One row for three components, so the next control is row 7, not row 9.
    static constexpr SKernelControl colour = MP_colour("colour", 6, "Farbe", 1.0f, 0.8f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {texture,  size,   turn,  intensity, curve,
                                             position, colour, layer, geometry};
};
// The controls of StructureGlow with a sparkle slider in place of the masking curve. That moves
// the position to row 7, while layer and geometry stay at 8 and 9.
struct StructureFirework
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 720, 737, 0.0f);
    static constexpr SKernelControl size = MP_slider("size", 1, "Größe", 0, 100, 0.6f);
    static constexpr SKernelControl turn = MP_slider("turn", 2, "Drehung", 0, 100, 0.5f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 3, "Intensität", 0, 100, 0.8f);
    static constexpr SKernelControl hue = MP_slider("hue", 4, "Farbton", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 5, "Sättigung", 0, 100, 0.5f);
    static constexpr SKernelControl sparkle = MP_slider("sparkle", 6, "Funkeln", 0, 100, 0.3f);
    // The second component starts at 0.3, where the other position controls here start both at
    // 0.5.
    static constexpr SKernelControl position = MP_position("position", 7, "Position", 0.5f, 0.3f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {texture,    size,    turn,     intensity, hue,
                                             saturation, sparkle, position, layer,     geometry};
};
// The picture: the photograph itself at 0, else one of the slots 281..291.
struct StructureDouble
{
    // Twelve values for eleven slots: the lower end, 280, is the slider's 0 and stands for the
    // photograph, so it must not be counted as a slot. The slider's 1 is slot 291.
    static constexpr SKernelControl picture = MP_slider("picture", 0, "Bild", 280, 291, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 2, "Kontrast", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 3, "Sättigung", 0, 100, 0.5f);
    static constexpr SKernelControl position = MP_position("position", 4, "Position", 0.5f, 0.5f);
    // The last of the control structs here with a masking curve; the ones below end with layer and
    // geometry alone.
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {picture,  strength, contrast, saturation,
                                             position, masking,  layer,    geometry};
};
// The shortest set with a texture: four rows, with the layer already at 2 and the geometry at 3.
struct StructureFilmframe
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 300, 329, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {texture, strength, layer, geometry};
};
// Six rows with layer and geometry at 4 and 5, the places they also have in StructureVignette and
// the tiled reliefs.
struct StructureProjection
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 340, 345, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.6f);
    static constexpr SKernelControl distance = MP_slider("distance", 2, "Abstand", 0, 100, 0.5f);
    // Declared as a slider from 0 to 100 like its neighbours, not as a switch, so values in
    // between can reach the driver.
    static constexpr SKernelControl upsideDown = MP_slider("upsideDown", 3, "Umgedreht", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {texture, strength, distance, upsideDown, layer, geometry};
};
// 21 slots, 240 to 260 with both ends included.
struct StructureVignette
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 240, 260, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl warp = MP_slider("warp", 2, "Verzerrung", 0, 100, 0.3f);
    // Labelled "Mitte", the centre, though the member is called `position` as in the overlays that
    // place a texture.
    static constexpr SKernelControl position = MP_position("position", 3, "Mitte", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {texture, strength, warp, position, layer, geometry};
};
// Cloth and crack have the same controls over their own slots.
template <int FirstSlot, int LastSlot> struct TiledReliefControls
{
    // Both ends come from the deriving struct, so cloth and crack differ in nothing but this
    // range.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", FirstSlot, LastSlot, 0.0f);
    static constexpr SKernelControl tiling = MP_slider("tiling", 1, "Kachelung", 0, 100, 0.2f);
    static constexpr SKernelControl shading = MP_slider("shading", 2, "Schattierung", 0, 100, 0.6f);
    static constexpr SKernelControl depth = MP_slider("depth", 3, "Tiefe", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // Each pair of slot arguments gets an array of its own, so the records of cloth and crack
    // point to different lists with equal rows.
    static constexpr SKernelControl all[] = {texture, tiling, shading, depth, layer, geometry};
};
// Seven slots directly below those of StructureCrack: one more at the end would already be crack's
// first, 11.
struct StructureCloth : TiledReliefControls<4, 10>
{
};
// Closed in on both sides, by cloth up to 10 and by StructurePaper from 18.
struct StructureCrack : TiledReliefControls<11, 17>
{
};
// Starts with the same four controls as the tiled reliefs but cannot derive from them: turn and
// light push layer and geometry from rows 4 and 5 to 6 and 7.
struct StructureStone
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 200, 227, 0.0f);
    static constexpr SKernelControl tiling = MP_slider("tiling", 1, "Kachelung", 0, 100, 0.2f);
    static constexpr SKernelControl shading = MP_slider("shading", 2, "Schattierung", 0, 100, 0.6f);
    static constexpr SKernelControl depth = MP_slider("depth", 3, "Tiefe", 0, 100, 0.5f);
    static constexpr SKernelControl turn = MP_slider("turn", 4, "Drehung", 0, 100, 0.2f);
    // Labelled "Licht" like the member called `light` in StructureMetal, StructureWave and
    // StructurePuzzle; code that looks for that name will not find it here.
    static constexpr SKernelControl position = MP_position("position", 5, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {texture, tiling,   shading, depth,
                                             turn,    position, layer,   geometry};
};
// Seven slots between crack's last, 17, and StructureMetal's first, 25.
struct StructurePaper
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 18, 24, 0.0f);
    static constexpr SKernelControl tiling = MP_slider("tiling", 1, "Kachelung", 0, 100, 0.2f);
    static constexpr SKernelControl strength = MP_slider("strength", 2, "Stärke", 0, 100, 0.6f);
    // Starts with the same three components as StructureSpot's colour, but at row 3.
    static constexpr SKernelControl tint = MP_colour("tint", 3, "Farbe", 1.0f, 0.8f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {texture, tiling, strength, tint, layer, geometry};
};
// Its five own controls put the layer at row 5 and the geometry at 6, one further than in
// StructurePaper.
struct StructureMetal
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 25, 31, 0.0f);
    static constexpr SKernelControl tiling = MP_slider("tiling", 1, "Kachelung", 0, 100, 0.2f);
    static constexpr SKernelControl strength = MP_slider("strength", 2, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl depth = MP_slider("depth", 3, "Tiefe", 0, 100, 0.5f);
    static constexpr SKernelControl light = MP_position("light", 4, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {texture, tiling, strength, depth, light, layer, geometry};
};
// The smallest range here, four slots, and no tiling slider, so strength is row 1 and not row 2 as
// in paper and metal.
struct StructureWave
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 400, 403, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.6f);
    static constexpr SKernelControl depth = MP_slider("depth", 2, "Tiefe", 0, 100, 0.1f);
    static constexpr SKernelControl light = MP_position("light", 3, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {texture, strength, depth, light, layer, geometry};
};
// Slots 33 to 39; slot 32, between metal's last and this first one, is in no range of this header.
struct StructurePuzzle
{
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 33, 39, 0.0f);
    static constexpr SKernelControl tiling = MP_slider("tiling", 1, "Kachelung", 0, 100, 0.4f);
    // Starts at full, where the shading of the other tiled kernels starts at 0.6.
    static constexpr SKernelControl shading = MP_slider("shading", 2, "Schattierung", 0, 100, 1.0f);
    static constexpr SKernelControl light = MP_position("light", 3, "Licht", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {texture, tiling, shading, light, layer, geometry};
};
// The texture set and the strength for grey pixels and for each hue.
struct AddMicroStructure
{
    // The highest range here, 27 values, each picking a texture set.
    static constexpr SKernelControl texture = MP_slider("texture", 0, "Textur", 1000, 1026, 0.0f);
    // Grey has a slider of its own, because a pixel without saturation has no hue to choose one of
    // the six below.
    static constexpr SKernelControl grey = MP_slider("grey", 1, "Grau", 0, 100, 0.7f);
    // From here the rows follow the hue circle in steps of 60 degrees: row r stands at (r - 2) x
    // 60, so red is 0, cyan at row 5 is 180 and magenta at row 7 is 300. Swapping two rows would
    // break that order.
    static constexpr SKernelControl red = MP_slider("red", 2, "Rot", 0, 100, 0.7f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 3, "Gelb", 0, 100, 0.7f);
    static constexpr SKernelControl green = MP_slider("green", 4, "Grün", 0, 100, 0.7f);
    static constexpr SKernelControl cyan = MP_slider("cyan", 5, "Cyan", 0, 100, 0.7f);
    static constexpr SKernelControl blue = MP_slider("blue", 6, "Blau", 0, 100, 0.7f);
    static constexpr SKernelControl magenta = MP_slider("magenta", 7, "Magenta", 0, 100, 0.7f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    // All seven strengths start at 0.7, so an untouched set treats grey and every hue alike.
    static constexpr SKernelControl all[] = {texture, grey, red,     yellow, green,
                                             cyan,    blue, magenta, layer,  geometry};
};
// Named by the registry lists only: nothing runs it, its only row is the geometry.
struct StructureLinen
{
    // Keeps row 5 although it is the only control, so the rows of this list do not start at 0 as
    // in the other structs.
    static constexpr SKernelControl geometry = MP_geometry(5);
    // A list of one entry, so that the record can be filled in like the others; only its driver is
    // left out.
    static constexpr SKernelControl all[] = {geometry};
};
} // namespace MP_Controls

// The drivers are in engine/operators/structure/.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_structureKernels[] = {
    {
        .name = MP_Kernel::LightBorder,
        .driver = &MP_calcPixelLightBorder,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LightBorder::all,
        .rows = MP_rowsOf(MP_Controls::LightBorder::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LightWindow,
        .driver = &MP_calcPixelLightWindow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LightWindow::all,
        .rows = MP_rowsOf(MP_Controls::LightWindow::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FaultExposure,
        .driver = &MP_calcPixelFaultExposure,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FaultExposure::all,
        .rows = MP_rowsOf(MP_Controls::FaultExposure::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureTone,
        .driver = &MP_calcPixelStructureTone,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureTone::all,
        .rows = MP_rowsOf(MP_Controls::StructureTone::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureDust,
        .driver = &MP_calcPixelStructureDust,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureDust::all,
        .rows = MP_rowsOf(MP_Controls::StructureDust::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLight,
        .driver = &MP_calcPixelStructureLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureLight::all,
        .rows = MP_rowsOf(MP_Controls::StructureLight::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureGlow,
        .driver = &MP_calcPixelStructureGlow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureGlow::all,
        .rows = MP_rowsOf(MP_Controls::StructureGlow::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLaser,
        .driver = &MP_calcPixelStructureLaser,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureLaser::all,
        .rows = MP_rowsOf(MP_Controls::StructureLaser::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureSpot,
        .driver = &MP_calcPixelStructureSpot,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureSpot::all,
        .rows = MP_rowsOf(MP_Controls::StructureSpot::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureFirework,
        .driver = &MP_calcPixelStructureFirework,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureFirework::all,
        .rows = MP_rowsOf(MP_Controls::StructureFirework::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureDouble,
        .driver = &MP_calcPixelStructureDouble,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureDouble::all,
        .rows = MP_rowsOf(MP_Controls::StructureDouble::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureFilmframe,
        .driver = &MP_calcPixelStructureFilmframe,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureFilmframe::all,
        .rows = MP_rowsOf(MP_Controls::StructureFilmframe::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureProjection,
        .driver = &MP_calcPixelStructureProjection,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureProjection::all,
        .rows = MP_rowsOf(MP_Controls::StructureProjection::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureVignette,
        .driver = &MP_calcPixelStructureVignette,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureVignette::all,
        .rows = MP_rowsOf(MP_Controls::StructureVignette::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureCloth,
        .driver = &MP_calcPixelStructureCloth,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureCloth::all,
        .rows = MP_rowsOf(MP_Controls::StructureCloth::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureCrack,
        .driver = &MP_calcPixelStructureCrack,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureCrack::all,
        .rows = MP_rowsOf(MP_Controls::StructureCrack::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureStone,
        .driver = &MP_calcPixelStructureStone,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureStone::all,
        .rows = MP_rowsOf(MP_Controls::StructureStone::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructurePaper,
        .driver = &MP_calcPixelStructurePaper,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructurePaper::all,
        .rows = MP_rowsOf(MP_Controls::StructurePaper::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureMetal,
        .driver = &MP_calcPixelStructureMetal,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureMetal::all,
        .rows = MP_rowsOf(MP_Controls::StructureMetal::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureWave,
        .driver = &MP_calcPixelStructureWave,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureWave::all,
        .rows = MP_rowsOf(MP_Controls::StructureWave::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructurePuzzle,
        .driver = &MP_calcPixelStructurePuzzle,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructurePuzzle::all,
        .rows = MP_rowsOf(MP_Controls::StructurePuzzle::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::AddMicroStructure,
        .driver = &MP_calcPixelAddMicroStructure,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AddMicroStructure::all,
        .rows = MP_rowsOf(MP_Controls::AddMicroStructure::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLinen,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::StructureLinen::all,
        .rows = MP_rowsOf(MP_Controls::StructureLinen::all),
        .size = MP_sizeFixed(0.0f),
        .runByName = false,
    },
};
