/*
 * Describes the colour kernels as compile-time data; nothing here processes a pixel. Each kernel
 * has a name, a struct in MP_Controls that gives every setting its row, range and default, and a
 * record in MP_colorKernels that ties these to the driver function. A record's row numbers are
 * derived by MP_rowsOf from the struct's array of all controls, so the struct is the place to
 * change them. A slider's default is a position from 0 to 1 along its range, not the displayed
 * value: 0.75 on -100..100 stands for 50. A new kernel needs all three parts, and its driver must
 * be declared by one of the included headers.
 */
#pragma once
// Colour kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/operators/color/MP_ColorMix.h"
#include "engine/operators/color/MP_ColorSpace.h"
#include "engine/operators/color/MP_ColorStyles.h"
#include "engine/operators/color/MP_Hue.h"
#include "engine/operators/color/MP_SoftContrast.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is spelt like the driver function in the same kernel's record, but the compiler does
// not check that the two agree. Being inline, an array is one object across all translation units,
// so its address is the same everywhere as well as its text.
inline constexpr char OriginalBlend[] = "MP_calcPixelOriginalBlend";
inline constexpr char ColorMix[] = "MP_calcPixelColorMix";
inline constexpr char ColorTemperature[] = "MP_calcPixelColorTemperature";
inline constexpr char ColorTint[] = "MP_calcPixelColorTint";
inline constexpr char HSL[] = "MP_calcPixelHSL";
inline constexpr char AdjustHSL[] = "MP_calcPixelAdjustHSL";
inline constexpr char HueShift[] = "MP_calcPixelHueShift";
inline constexpr char HueExpose[] = "MP_calcPixelHueExpose";
inline constexpr char Negative[] = "MP_calcPixelNegative";
inline constexpr char GammaColor[] = "MP_calcPixelGammaColor";
inline constexpr char SigmoidColor[] = "MP_calcPixelSigmoidColor";
inline constexpr char Sepia[] = "MP_calcPixelSepia";
inline constexpr char ColorBalance[] = "MP_calcPixelColorBalance";
inline constexpr char ColorExchange[] = "MP_calcPixelColorExchange";
inline constexpr char ColorPalette[] = "MP_calcPixelColorPalette";
inline constexpr char ColorSpectrum[] = "MP_calcPixelColorSpectrum";
inline constexpr char ChromaticZoom[] = "MP_calcPixelChromaticZoom";
inline constexpr char ColorSpaceConversion[] = "MP_calcPixelColorSpaceConversion";
inline constexpr char SoftContrast[] = "MP_calcPixelSoftContrast";
inline constexpr char LuminanceContrast[] = "MP_calcPixelLuminanceContrast";
inline constexpr char SoftDetail[] = "MP_calcPixelSoftDetail";
inline constexpr char SoftContour[] = "MP_calcPixelSoftContour";
inline constexpr char SoftRGBContrast[] = "MP_calcPixelSoftRGBContrast";
inline constexpr char SoftBorderlight[] = "MP_calcPixelSoftBorderlight";
inline constexpr char RedEyes[] = "MP_calcPixelRedEyes";
} // namespace MP_Kernel

// The controls of the colour kernels: rows, roles, and range and default as the catalogue
// offers them; a kernel on no catalogue declares the range its driver reads and no name.
namespace MP_Controls
{
// The processed picture mixed back towards the unprocessed one (2 x blend - 1 of it), by the
// "Maskierung" curve over the processed luminance.
struct OriginalBlend
{
    // 0.5 keeps the processed picture; the default goes half way back.
    static constexpr SKernelControl blend = MP_slider("blend", 0, "Original", -100, 100, 0.75f);
    // A curve takes a single row number although the row holds several values; the Warp driver,
    // for one, reads twelve floats from its masking row, as six pairs.
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    // Except in ColorSpaceConversion, the layer row follows the kernel's own settings and the
    // geometry row comes last. A setting added before them moves both numbers up.
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    // Source of the record's controls and, through MP_rowsOf, of its rows. A control declared
    // above but left out here would reach neither. The entries stand in row order, so here the
    // index equals the row.
    static constexpr SKernelControl all[] = {blend, masking, layer, geometry};
};
// Colourising: the amount and the colour laid over the luminance.
struct ColorMix
{
    // There is no label because the kernel is on no catalogue, so 0..1 is the range its driver
    // reads rather than a displayed scale.
    static constexpr SKernelControl amount = MP_slider("amount", 0, nullptr, 0, 1, 0.5f);
    // Three channel values share this one row, which is why the layer follows at row 2 and not at
    // row 4. The default is white.
    static constexpr SKernelControl colour = MP_colour("colour", 1, nullptr, 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {amount, colour, layer, geometry};
};
// One slider on an absolute scale, weighted by a curve. It has the same row layout as
// OriginalBlend, but its default does not sit at a round position, because it was derived from a
// displayed value.
struct ColorTemperature
{
    // The default shows as 5777: 1000 + 0.353851852 x 13500. If either end of the range changes,
    // this fraction has to be worked out again to keep the same temperature.
    static constexpr SKernelControl temperature =
        MP_slider("temperature", 0, "Temperatur", 1000, 14500, 0.353851852f);
    static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {temperature, masking, layer, geometry};
};
// Towards white by the amount, weighed by the curve over the luminance.
struct ColorTint
{
    // The default of 0.5 is half the way to white, before the curve reduces it further; 0 moves
    // nothing.
    static constexpr SKernelControl amount = MP_slider("amount", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl curve = MP_curve("curve", 1, nullptr);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {amount, curve, layer, geometry};
};
// Red pulled towards green and blue where it outweighs them by more than the threshold.
struct RedEyes
{
    // The default shows as 50 on the 0..100 scale. With neither a curve nor a colour in this
    // kernel, layer and geometry already follow at rows 1 and 2.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Empfindlichkeit", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {strength, layer, geometry};
};
// Hue, saturation and exposure changes for the whole picture, weighted by a curve. All three
// sliders rest in the middle of a symmetric range, so their defaults show as 0 and stand for no
// change.
struct HSL
{
    // A full turn in either direction is split over the range: 0.5 is no turn, 0.75 shows as 90
    // and 0.25 as -90.
    static constexpr SKernelControl hue = MP_slider("hue", 0, "Farbton", -180, 180, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 1, "Sättigung", -100, 100, 0.5f);
    static constexpr SKernelControl exposure = MP_slider("exposure", 2, "Belichtung", -100, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {hue, saturation, exposure, masking, layer, geometry};
};
// The HSL change where a pixel is near the target colour.
struct AdjustHSL
{
    // Rows 0 to 2 match those of HSL. From row 3 on the two kernels differ, so row numbers must
    // not be carried over from one to the other.
    static constexpr SKernelControl hue = MP_slider("hue", 0, "Farbton", -180, 180, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 1, "Sättigung", -100, 100, 0.5f);
    static constexpr SKernelControl exposure = MP_slider("exposure", 2, "Belichtung", -100, 100, 0.5f);
    // Takes row 3, where HSL has its curve: here the nearness to the target colour decides where
    // the change applies, not the luminance.
    static constexpr SKernelControl tolerance = MP_slider("tolerance", 3, "Toleranz", -100, 100, 0.5f);
    // Carries the same label as the hue slider, so only the identifier and the row tell the two
    // apart. The default is pure red, held as three values in one row.
    static constexpr SKernelControl target = MP_colour("target", 4, "Farbton", 1.0f, 0.0f, 0.0f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {hue, saturation, exposure, tolerance, target, layer, geometry};
};
// One slider per hue range: turned (HueShift) or brightened (HueExpose).
struct HueShift
{
    // The six hue ranges follow the colour circle from red to violet, one row each. At 0.5 a range
    // is not turned; 0.75 shows as 90.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", -180, 180, 0.5f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 1, "Gelb", -180, 180, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grün", -180, 180, 0.5f);
    static constexpr SKernelControl cyan = MP_slider("cyan", 3, "Cyan", -180, 180, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 4, "Blau", -180, 180, 0.5f);
    static constexpr SKernelControl violet = MP_slider("violet", 5, "Violett", -180, 180, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {red, yellow, green, cyan, blue, violet, layer, geometry};
    // The six hue sliders without layer and geometry, for code that goes through them by index.
    // Entry i is row i, so green is both entry 2 and row 2; the order here has to follow the rows.
    static constexpr SKernelControl ranges[] = {red, yellow, green, cyan, blue, violet};
};
// Same rows and the same order of hues as HueShift, with a brightness scale in place of an angle.
// Both records name MP_neutralHueShift, so a change to the rows of one struct has to be checked
// against the other.
struct HueExpose
{
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", -100, 100, 0.5f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 1, "Gelb", -100, 100, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grün", -100, 100, 0.5f);
    static constexpr SKernelControl cyan = MP_slider("cyan", 3, "Cyan", -100, 100, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 4, "Blau", -100, 100, 0.5f);
    static constexpr SKernelControl violet = MP_slider("violet", 5, "Violett", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {red, yellow, green, cyan, blue, violet, layer, geometry};
    // Kept in the same order as HueShift::ranges, so an index means the same hue in both kernels.
    static constexpr SKernelControl ranges[] = {red, yellow, green, cyan, blue, violet};
};
// Has no settings of its own, so layer and geometry start at row 0. Its record names no neutral
// function either.
struct Negative
{
    static constexpr SKernelControl layer = MP_layer(0);
    static constexpr SKernelControl geometry = MP_geometry(1);
    static constexpr SKernelControl all[] = {layer, geometry};
};
// The share of the toned grey over the luminance, and the tone.
struct Sepia
{
    static constexpr SKernelControl curve = MP_curve("curve", 0, nullptr, 0);
    // The tone is written as 8-bit values over 255, giving about 0.93, 0.75 and 0.47. The float
    // suffixes matter: with integers each quotient would be 0 and the tone black.
    static constexpr SKernelControl tone =
        MP_colour("tone", 1, nullptr, 237.0f / 255.0f, 192.0f / 255.0f, 120.0f / 255.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {curve, tone, layer, geometry};
};
// One power per channel: GammaColor's own, ColorBalance's balanced against the others.
struct GammaColor
{
    // Rows 0 to 2 are red, green and blue in that order. The default 0.5 shows as 0 on a scale
    // that runs equally far both ways.
    static constexpr SKernelControl red = MP_slider("red", 0, "Gamma Rotanteil", -100, 100, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 1, "Gamma Grünanteil", -100, 100, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 2, "Gamma Blauanteil", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {red, green, blue, layer, geometry};
};
// Each slider runs between a colour and its complement, in the order the identifier gives: the low
// end of cyanRed is cyan, the high end red. Rows 0 to 2 therefore belong to red, green and blue,
// as in GammaColor, though the identifiers name pairs.
struct ColorBalance
{
    // The wide range gives a finer displayed scale, not a stronger stored value: position 0.6
    // shows as 200, and what the driver receives still runs from 0 to 1.
    static constexpr SKernelControl cyanRed = MP_slider("cyanRed", 0, "Cyan-Rot", -1000, 1000, 0.5f);
    static constexpr SKernelControl magentaGreen =
        MP_slider("magentaGreen", 1, "Magenta-Grün", -1000, 1000, 0.5f);
    static constexpr SKernelControl yellowBlue = MP_slider("yellowBlue", 2, "Gelb-Blau", -1000, 1000, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {cyanRed, magentaGreen, yellowBlue, layer, geometry};
};
// A sigmoid per channel: its middle and its spread.
struct SigmoidColor
{
    // Middle and spread alternate, channel by channel: the middles are at rows 0, 2 and 4, the
    // spreads at rows 1, 3 and 5. A channel's number is thus not its row, which is what the two
    // arrays at the end are for.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rotwert", 0, 100, 0.5f);
    // All three spreads carry the same label, so the identifiers have to differ. The default is
    // the lower end of the range, not its middle.
    static constexpr SKernelControl redSpread = MP_slider("redSpread", 1, "Spreizung", 0, 1000, 0.0f);
    static constexpr SKernelControl green = MP_slider("green", 2, "Grünwert", 0, 100, 0.5f);
    static constexpr SKernelControl greenSpread = MP_slider("greenSpread", 3, "Spreizung", 0, 1000, 0.0f);
    static constexpr SKernelControl blue = MP_slider("blue", 4, "Blauwert", 0, 100, 0.5f);
    static constexpr SKernelControl blueSpread = MP_slider("blueSpread", 5, "Spreizung", 0, 1000, 0.0f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {red,  redSpread,  green, greenSpread,
                                             blue, blueSpread, layer, geometry};
    // Runs parallel to spreads: the same index means the same channel in both. Index 1 is green,
    // with its middle at row 2 and its spread at row 3. Reordering one array without the other
    // would pair a middle with another channel's spread.
    static constexpr SKernelControl middles[] = {red, green, blue};
    static constexpr SKernelControl spreads[] = {redSpread, greenSpread, blueSpread};
};
// Channels exchanged pairwise by the three shares.
struct ColorExchange
{
    // The shares run from 0 upwards and start at 0, so by default no channels are exchanged.
    // Position 0.25 shows as 250.
    static constexpr SKernelControl redGreen = MP_slider("redGreen", 0, "Rot-Grün", 0, 1000, 0.0f);
    static constexpr SKernelControl redBlue = MP_slider("redBlue", 1, "Rot-Blau", 0, 1000, 0.0f);
    static constexpr SKernelControl greenBlue = MP_slider("greenBlue", 2, "Grün-Blau", 0, 1000, 0.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {redGreen, redBlue, greenBlue, layer, geometry};
};
// The saturation of eight reference colours (ColorSpectrum darkens with it).
struct ColorPalette
{
    // The eight reference colours take rows 0 to 7, which pushes layer and geometry to rows 8 and
    // 9. At 0.5 a slider shows 0.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", -100, 100, 0.5f);
    static constexpr SKernelControl orange = MP_slider("orange", 1, "Orange", -100, 100, 0.5f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 2, "Gelb", -100, 100, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 3, "Grün", -100, 100, 0.5f);
    static constexpr SKernelControl skyBlue = MP_slider("skyBlue", 4, "Himmelblau", -100, 100, 0.5f);
    static constexpr SKernelControl royalBlue = MP_slider("royalBlue", 5, "Königsblau", -100, 100, 0.5f);
    static constexpr SKernelControl purple = MP_slider("purple", 6, "Lila", -100, 100, 0.5f);
    static constexpr SKernelControl magenta = MP_slider("magenta", 7, "Magenta", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {red,       orange, yellow,  green, skyBlue,
                                             royalBlue, purple, magenta, layer, geometry};
    // The eight colour sliders alone, in row order, so entry i is row i and royalBlue is entry 5.
    // Layer and geometry are left out so that a loop over this array meets nothing but colours.
    static constexpr SKernelControl colours[] = {red,     orange,    yellow, green,
                                                 skyBlue, royalBlue, purple, magenta};
};
// The same eight colours at the same rows as ColorPalette, but with defaults of its own. The two
// records share MP_neutralPalette, so the rows of both structs should be changed together.
struct ColorSpectrum
{
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", -100, 100, 0.5f);
    static constexpr SKernelControl orange = MP_slider("orange", 1, "Orange", -100, 100, 0.5f);
    static constexpr SKernelControl yellow = MP_slider("yellow", 2, "Gelb", -100, 100, 0.5f);
    // Green and the two blues start above the middle: 0.7 shows as 40 here, and the 0.8 of the
    // next two as 60. The other five colours start at 0.
    static constexpr SKernelControl green = MP_slider("green", 3, "Grün", -100, 100, 0.7f);
    static constexpr SKernelControl skyBlue = MP_slider("skyBlue", 4, "Himmelblau", -100, 100, 0.8f);
    static constexpr SKernelControl royalBlue = MP_slider("royalBlue", 5, "Königsblau", -100, 100, 0.8f);
    static constexpr SKernelControl purple = MP_slider("purple", 6, "Lila", -100, 100, 0.5f);
    static constexpr SKernelControl magenta = MP_slider("magenta", 7, "Magenta", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {red,       orange, yellow,  green, skyBlue,
                                             royalBlue, purple, magenta, layer, geometry};
};
// Every pixel through matrixA and then matrixB; rows 0..2 are not read, and there is no
// layer or geometry row.
struct ColorSpaceConversion
{
    // The rows start at 3, so in this struct an index into all is not a row number: all[0] is row
    // 3. Code has to take the row from the control itself.
    static constexpr SKernelControl matrixA = MP_matrix("matrixA", 3);
    // Applied to the result of matrixA. Matrix products depend on their order, so exchanging the
    // two rows would in general give other colours.
    static constexpr SKernelControl matrixB = MP_matrix("matrixB", 4);
    // Without a layer or geometry control here, MP_rowsOf has none to find for this kernel. Its
    // record is also the only one in this table that uses MP_deviceTwin instead of MP_cpuOnly.
    static constexpr SKernelControl all[] = {matrixA, matrixB};
};
// The soft contrast lit from the picture's edges: an edge value per side, blurred inwards.
struct SoftBorderlight
{
    // None of the sliders in this struct has a label; their ranges are the plain 0..1 the driver
    // reads.
    static constexpr SKernelControl size = MP_slider("size", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, nullptr, 0, 1, 0.5f);
    // The four sides take rows 2 to 5 in the order left, right, top, bottom, so opposite sides are
    // neighbours. This is not a walk around the picture, which matters to code that goes through
    // them by number.
    static constexpr SKernelControl left = MP_slider("left", 2, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl right = MP_slider("right", 3, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl top = MP_slider("top", 4, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl bottom = MP_slider("bottom", 5, nullptr, 0, 1, 0.5f);
    // The curve follows the six sliders, so it is at row 6 here, while the other soft kernels have
    // theirs at row 2 or 3.
    static constexpr SKernelControl masking = MP_curve("masking", 6, nullptr);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {size,   strength, left,  right,   top,
                                             bottom, masking,  layer, geometry};
};
// The three channels scaled about the centre; the zoom row is not read.
struct ChromaticZoom
{
    // The rows go green, blue, red, not in the order in which channels are usually stored. Row 0
    // therefore belongs to green, and red comes last at row 2.
    static constexpr SKernelControl green = MP_slider("green", 0, "Beugung Grün", -1000, 1000, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 1, "Beugung Blau", -1000, 1000, 0.5f);
    static constexpr SKernelControl red = MP_slider("red", 2, "Beugung Rot", -1000, 1000, 0.5f);
    // Although it is not read, the control keeps row 3 occupied and stays in all, so centre
    // remains at row 4. Dropping it and closing the gap would shift centre, layer and geometry.
    static constexpr SKernelControl zoom = MP_hiddenSlider("zoom", 3, "Zoom", 1000, 2000, 0.0f);
    // Two coordinates in one row, as fractions of the picture; the default is its middle. The Warp
    // driver shows how such a row is read: the first value through [], the second through at with
    // index 1.
    static constexpr SKernelControl centre = MP_position("centre", 4, "Zentrum", 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(5);
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {green, blue, red, zoom, centre, layer, geometry};
    // Index 0 is green, 1 blue and 2 red, following the rows. Code that pairs these entries with
    // the channels of a pixel has to translate the index instead of using it directly.
    static constexpr SKernelControl channels[] = {green, blue, red};
};
// The soft kernels: the blur's size and the strength, then their own rows.
struct SoftContrast
{
    // The default shows as 75 on the 0..100 scale.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.75f);
    // The default lies below the middle and shows as -25: -100 + 0.375 x 200.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -100, 100, 0.375f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {smoothing, strength, masking, layer, geometry};
};
// Laid out like SoftContrast, with details at row 1 in place of strength, and with other defaults:
// smoothing shows as 40 and details as 50. Both records name MP_neutralSoftContrast, so the
// meaning of rows 0 and 1 should stay alike in the two structs.
struct SoftDetail
{
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 0, "Glättung", 0, 100, 0.4f);
    static constexpr SKernelControl details = MP_slider("details", 1, "Details", -100, 100, 0.75f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung", 1, 10);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {smoothing, details, masking, layer, geometry};
};
// Three sliders stand before the curve, so masking, layer and geometry are each one row later than
// in SoftContrast. There is no smoothing control; row 0 is already the strength.
struct LuminanceContrast
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    // All three sliders default to 0.5, yet the displayed values differ with the range: strength
    // shows 50, details 100 and brightness 0.
    static constexpr SKernelControl details = MP_slider("details", 1, "Details", 0, 200, 0.5f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", -100, 100, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, details, brightness, masking, layer, geometry};
};
// 0.5 of the strength leaves the picture as it is.
struct SoftContour
{
    static constexpr SKernelControl size = MP_slider("size", 0, "Größe", 0, 100, 0.5f);
    // The range is symmetric, so 0.5 shows as 0, the position without effect. The default 0.75
    // shows as 150, and positions below 0.5 give negative strengths.
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", -300, 300, 0.75f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, "Maskierung");
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {size, strength, masking, layer, geometry};
};
// The same rows as SoftContour, but without labels and with plain 0..1 ranges.
struct SoftRGBContrast
{
    static constexpr SKernelControl size = MP_slider("size", 0, nullptr, 0, 1, 0.5f);
    // Starts at the lower end of its range, where SoftContour's strength starts above the middle.
    // The two kernels share row numbers but not defaults, so settings should not be copied from
    // one to the other.
    static constexpr SKernelControl strength = MP_slider("strength", 1, nullptr, 0, 1, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, nullptr);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {size, strength, masking, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_colorKernels[] = {
    {
        .name = MP_Kernel::OriginalBlend,
        .driver = &MP_calcPixelOriginalBlend,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::OriginalBlend::all,
        .rows = MP_rowsOf(MP_Controls::OriginalBlend::all),
        .size = MP_sizeFixed(0.0f),
        .needsOriginal = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorMix,
        .driver = &MP_calcPixelColorMix,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorMix::all,
        .rows = MP_rowsOf(MP_Controls::ColorMix::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorMix,
    },
    {
        .name = MP_Kernel::ColorTemperature,
        .driver = &MP_calcPixelColorTemperature,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorTemperature::all,
        .rows = MP_rowsOf(MP_Controls::ColorTemperature::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorTemperature,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorTint,
        .driver = &MP_calcPixelColorTint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorTint::all,
        .rows = MP_rowsOf(MP_Controls::ColorTint::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P2,
    },
    {
        .name = MP_Kernel::HSL,
        .driver = &MP_calcPixelHSL,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HSL::all,
        .rows = MP_rowsOf(MP_Controls::HSL::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueSatLum,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::AdjustHSL,
        .driver = &MP_calcPixelAdjustHSL,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AdjustHSL::all,
        .rows = MP_rowsOf(MP_Controls::AdjustHSL::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HueShift,
        .driver = &MP_calcPixelHueShift,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HueShift::all,
        .rows = MP_rowsOf(MP_Controls::HueShift::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueShift,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HueExpose,
        .driver = &MP_calcPixelHueExpose,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HueExpose::all,
        .rows = MP_rowsOf(MP_Controls::HueExpose::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueShift,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Negative,
        .driver = &MP_calcPixelNegative,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Negative::all,
        .rows = MP_rowsOf(MP_Controls::Negative::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GammaColor,
        .driver = &MP_calcPixelGammaColor,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GammaColor::all,
        .rows = MP_rowsOf(MP_Controls::GammaColor::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SigmoidColor,
        .driver = &MP_calcPixelSigmoidColor,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SigmoidColor::all,
        .rows = MP_rowsOf(MP_Controls::SigmoidColor::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Sepia,
        .driver = &MP_calcPixelSepia,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Sepia::all,
        .rows = MP_rowsOf(MP_Controls::Sepia::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorBalance,
        .driver = &MP_calcPixelColorBalance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorBalance::all,
        .rows = MP_rowsOf(MP_Controls::ColorBalance::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorBalance,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorExchange,
        .driver = &MP_calcPixelColorExchange,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorExchange::all,
        .rows = MP_rowsOf(MP_Controls::ColorExchange::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorPalette,
        .driver = &MP_calcPixelColorPalette,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorPalette::all,
        .rows = MP_rowsOf(MP_Controls::ColorPalette::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralPalette,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorSpectrum,
        .driver = &MP_calcPixelColorSpectrum,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorSpectrum::all,
        .rows = MP_rowsOf(MP_Controls::ColorSpectrum::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralPalette,
    },
    {
        .name = MP_Kernel::ChromaticZoom,
        .driver = &MP_calcPixelChromaticZoom,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ChromaticZoom::all,
        .rows = MP_rowsOf(MP_Controls::ChromaticZoom::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorSpaceConversion,
        .driver = &MP_calcPixelColorSpaceConversion,
        .device = MP_deviceTwin(MP_FORCECPU_ColorSpaceConversion),
        .controls = MP_Controls::ColorSpaceConversion::all,
        .rows = MP_rowsOf(MP_Controls::ColorSpaceConversion::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoftContrast,
        .driver = &MP_calcPixelSoftContrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftContrast::all,
        .rows = MP_rowsOf(MP_Controls::SoftContrast::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LuminanceContrast,
        .driver = &MP_calcPixelLuminanceContrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LuminanceContrast::all,
        .rows = MP_rowsOf(MP_Controls::LuminanceContrast::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SoftDetail,
        .driver = &MP_calcPixelSoftDetail,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftDetail::all,
        .rows = MP_rowsOf(MP_Controls::SoftDetail::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::SoftContour,
        .driver = &MP_calcPixelSoftContour,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftContour::all,
        .rows = MP_rowsOf(MP_Controls::SoftContour::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoftRGBContrast,
        .driver = &MP_calcPixelSoftRGBContrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftRGBContrast::all,
        .rows = MP_rowsOf(MP_Controls::SoftRGBContrast::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftRGBContrast,
    },
    {
        .name = MP_Kernel::SoftBorderlight,
        .driver = &MP_calcPixelSoftBorderlight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SoftBorderlight::all,
        .rows = MP_rowsOf(MP_Controls::SoftBorderlight::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::RedEyes,
        .driver = &MP_calcPixelRedEyes,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::RedEyes::all,
        .rows = MP_rowsOf(MP_Controls::RedEyes::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P1,
        .filterClass = 2,
    },
};
