/*
 * Defines the kernels of the tone family in three layers that are read together: a name string, a
 * struct of controls, and a record in a constexpr table that joins both with the driver function.
 * A control carries its row, its label, its range and its default; the record hands the struct's
 * list to the descriptor and derives the row count from that same list. Adding a control to a list
 * therefore changes the record by itself, while the driver that reads the rows must be changed
 * along with it. Everything is constant data, so there is no start-up order to observe.
 */
#pragma once
// Tone and tone-mapping kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/color/MP_ColorHarmonic.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_Balance.h"
#include "engine/operators/tone/MP_BasicTools.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ChromaticAberration.h"
#include "engine/operators/tone/MP_CurveCorrection.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_LookComposites.h"
#include "engine/operators/tone/MP_Looks.h"
#include "engine/operators/tone/MP_Percentile.h"
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_TMIterative.h"
#include "engine/operators/tone/MP_ToneMapping.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Here a string is MP_calcPixel followed by the constant's own identifier, and the table pairs it
// with the driver function of the same spelling: TMmeandiff holds "MP_calcPixelTMmeandiff" and its
// record points to &MP_calcPixelTMmeandiff. The compiler checks only the identifiers, not that
// text and driver agree, so change both together. Being inline constexpr, each array is one object
// with one address across all translation units that include the header.
inline constexpr char TMmeandiff[] = "MP_calcPixelTMmeandiff";
inline constexpr char TMmeanlog[] = "MP_calcPixelTMmeanlog";
inline constexpr char TMmeanlin[] = "MP_calcPixelTMmeanlin";
inline constexpr char TMmeanexp[] = "MP_calcPixelTMmeanexp";
inline constexpr char TMfattal[] = "MP_calcPixelTMfattal";
inline constexpr char TMgradlum[] = "MP_calcPixelTMgradlum";
inline constexpr char TMconstgradlum[] = "MP_calcPixelTMconstgradlum";
inline constexpr char TMsigmoid[] = "MP_calcPixelTMsigmoid";
inline constexpr char TMlummeangrad[] = "MP_calcPixelTMlummeangrad";
inline constexpr char TMintense[] = "MP_calcPixelTMintense";
inline constexpr char TMitercontrast[] = "MP_calcPixelTMitercontrast";
inline constexpr char TMiterbrillance[] = "MP_calcPixelTMiterbrillance";
// The constants stand in the same order as the records of MP_toneKernels. Nothing enforces this,
// but keeping it makes a forgotten record easy to spot when the two lists are compared.
inline constexpr char Polfilter[] = "MP_calcPixelPolfilter";
inline constexpr char Pastell[] = "MP_calcPixelPastell";
inline constexpr char WeighedBW[] = "MP_calcPixelWeighedBW";
inline constexpr char HalfWeighedBW[] = "MP_calcPixelHalfWeighedBW";
inline constexpr char WeighedRGB[] = "MP_calcPixelWeighedRGB";
inline constexpr char ReduceFog[] = "MP_calcPixelReduceFog";
inline constexpr char FlattenLuminance[] = "MP_calcPixelFlattenLuminance";
// This kernel has no struct of the same name in MP_Controls. Its record sets noControls instead of
// controls and rows, so there is no list to point to. The lower-case spelling belongs to the
// string and must match the driver's identifier letter by letter.
inline constexpr char bwpoint[] = "MP_calcPixelbwpoint";
inline constexpr char manualbwpoint[] = "MP_calcPixelmanualbwpoint";
inline constexpr char automaticbwpoint[] = "MP_calcPixelautomaticbwpoint";
inline constexpr char ManualRGBpoint[] = "MP_calcPixelManualRGBpoint";
inline constexpr char LightShadow[] = "MP_calcPixelLightShadow";
inline constexpr char ColorLightShadow[] = "MP_calcPixelColorLightShadow";
inline constexpr char ExposureValue[] = "MP_calcPixelExposureValue";
inline constexpr char BalanceShadowLight[] = "MP_calcPixelBalanceShadowLight";
inline constexpr char BalanceRGBShadowLight[] = "MP_calcPixelBalanceRGBShadowLight";
inline constexpr char ColorHarmonic[] = "MP_calcPixelColorHarmonic";
inline constexpr char ChromaticAberration[] = "MP_calcPixelChromaticAberration";
inline constexpr char BasicTools[] = "MP_calcPixelBasicTools";
inline constexpr char HighlightProtect[] = "MP_calcPixelHighlightProtect";
inline constexpr char HighlightRecover[] = "MP_calcPixelHighlightRecover";
inline constexpr char BWcorrection[] = "MP_calcPixelBWcorrection";
inline constexpr char ToneCalibrate[] = "MP_calcPixelToneCalibrate";
inline constexpr char AutoRGBTransform[] = "MP_calcPixelAutoRGBTransform";
// Retinex names a character array here and a struct in MP_Controls, as most kernels do. The table
// therefore qualifies both; using directives for the two namespaces in one scope would make the
// bare name ambiguous.
inline constexpr char Retinex[] = "MP_calcPixelRetinex";
inline constexpr char LumRetinex[] = "MP_calcPixelLumRetinex";
inline constexpr char HistogramEqualize[] = "MP_calcPixelHistogramEqualize";
inline constexpr char Whitebalance[] = "MP_calcPixelWhitebalance";
inline constexpr char GradationLagrange[] = "MP_calcPixelGradationLagrange";
inline constexpr char LogGradationLagrange[] = "MP_calcPixelLogGradationLagrange";
inline constexpr char AdjustLuminance[] = "MP_calcPixelAdjustLuminance";
inline constexpr char ColorGradation[] = "MP_calcPixelColorGradation";
inline constexpr char LogColorGradation[] = "MP_calcPixelLogColorGradation";
inline constexpr char DynamicLuminance[] = "MP_calcPixelDynamicLuminance";
inline constexpr char DoubleDynamicLuminance[] = "MP_calcPixelDoubleDynamicLuminance";
inline constexpr char BleachBypass[] = "MP_calcPixelBleachBypass";
inline constexpr char SinCity[] = "MP_calcPixelSinCity";
inline constexpr char InvSinCity[] = "MP_calcPixelInvSinCity";
// A new kernel needs three entries that agree: its constant here, its struct of controls unless it
// sets noControls, and its record in the table. The records use designated initialisers, which C++
// accepts only in the declaration order of the descriptor's members: a neutral function goes after
// size and before filterClass, for instance. A member left out takes the descriptor's own default.
inline constexpr char percentbwpoint[] = "MP_calcPixelpercentbwpoint";
} // namespace MP_Kernel

// Kernels whose driver is not built yet have a null driver and answer MP_NOTAVAILABLE.

// The controls of the tone-mapping kernels and the colour harmonic: rows, roles, and range
// and default as the operator catalogue offers them. Every kernel of the local tone mapping
// takes the controls of TMfattal, which the built-in catalogue offers; the iterative tone
// mapping and Retinex keep rows they do not read as hidden sliders.
namespace MP_Controls
{
// The reference layout for local tone mapping: five sliders, the masking curve, then layer and
// geometry, in rows 0 to 7. The static assertions below compare the iterative and Retinex layouts
// against these rows, so moving a row here stops the build until the others follow.
struct TMfattal
{
    // The last argument is a position between 0 and 1 along the range, not a value in the range's
    // units; 0.5 would not even lie within 1 to 500. On a linear scale from 1 to 500 it stands for
    // 1 + 0.5 * 499 = 250.5. The same reading holds for the other sliders' defaults.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    // The label is a narrow string literal with a raw umlaut, as are many below. Its bytes depend
    // on the source and execution character sets, so keep the file's encoding when editing and
    // compile all users of the header with the same setting.
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 100, 0.65f);
    static constexpr SKernelControl lightCompression =
        MP_slider("lightCompression", 2, "Lichtkompression", 0, 100, 0.25f);
    static constexpr SKernelControl macroDetail = MP_slider("macroDetail", 3, "Makrodetail", 0, 100, 0.5f);
    // Starts at position 0.0, the low end of its range, whereas macroDetail starts in the middle.
    // Since these two ranges begin at 0 and not below it, 0.5 is half strength here and not a zero
    // point, unlike on a slider from -100 to 100.
    static constexpr SKernelControl microDetail = MP_slider("microDetail", 4, "Mikrodetail", 0, 100, 0.0f);
    // The masking curves of this header pass 1, 1 as their last two arguments, while the gradation
    // curves pass 0, 1 and the key colour looks 0, 5. The pairs belong to the role of the curve,
    // so do not copy a curve line from one role to the other unchanged.
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    // Layer and geometry take no name, label or range here, only a row. In each struct of this
    // namespace they are the last two rows, so a slider added before them shifts both, and the
    // driver must read them from the new places.
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // The list holds copies of the members above, and it must come after them because an in-class
    // initialiser can only name members already declared. The order is that of the rows, without
    // gaps: element 0 has row 0, element 7 has row 7. Keep both in step when inserting a control,
    // since the record takes its row count from this list and not from the individual members.
    static constexpr SKernelControl all[] = {radius,  intensity, lightCompression, macroDetail, microDetail,
                                             masking, layer,     geometry};
};
// The package's local tone mappings: TMfattal's controls with a smaller radius.
struct ToneMappingControls : TMfattal
{
    // Hides the radius of TMfattal for this struct and those derived from it; TMfattal itself
    // keeps 0.5. On a linear scale from 1 to 500, 0.2 stands for 1 + 0.2 * 499 = 100.8 instead of
    // 250.5. Row, name and range stay the same, so only the starting point differs.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.2f);
    // Must be repeated although its text equals the list in TMfattal. Static members are not
    // virtual: the inherited list already contains a copy of the old radius, so without this line
    // the records would still offer 0.5 as default while ToneMappingControls::radius says 0.2.
    static constexpr SKernelControl all[] = {radius,  intensity, lightCompression, macroDetail, microDetail,
                                             masking, layer,     geometry};
};
// Stands on its own instead of deriving from TMfattal, because three of the rows change their name
// and become hidden. The layout is kept equal by the static assertions rather than by inheritance,
// so a row moved in one struct must be moved by hand in the other.
struct IterativeToneMappingControls
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 100, 0.65f);
    // Holds row 2 open, where TMfattal has its light compression. Removing the placeholder would
    // pull masking, layer and geometry forward, and code that fills the rows by TMfattal's numbers
    // would then write into the wrong ones.
    static constexpr SKernelControl unused2 = MP_hiddenSlider("unused2", 2, "Frei", 0, 100, 0.0f);
    // Rows 3 and 4 correspond to macroDetail and microDetail. Both placeholders start at 0.0, so
    // macroDetail's default of 0.5 is not carried over to this layout.
    static constexpr SKernelControl unused3 = MP_hiddenSlider("unused3", 3, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // Hidden sliders are listed too. The list describes the rows of the layout and not just what a
    // user sees, so the row count stays 8, as for TMfattal.
    static constexpr SKernelControl all[] = {radius,  intensity, unused2, unused3,
                                             unused4, masking,   layer,   geometry};
};
// Puts its own meaning on the shared rows: row 0 carries the number of scales where the local tone
// mappings have a radius, and row 2 carries the range where they have the light compression. Code
// that fills the rows by TMfattal's names therefore sets scales when it sets radius.
struct RetinexControls
{
    // With 1 to 5 as range, the default 0.5 lies at 1 + 0.5 * 4 = 3 on a linear scale. It shares
    // row 0 with a radius that runs to 500, so carry over a position between 0 and 1 and not a
    // value in units.
    static constexpr SKernelControl scales = MP_slider("scales", 0, "Stufen", 1, 5, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.7f);
    // Unlike row 2 of the iterative layout, this one is a visible control with a default of 0.5.
    // The assertions below leave row 2 out of the comparison, so they do not guard this member's
    // place.
    static constexpr SKernelControl range = MP_slider("range", 2, "Reichweite", 0, 100, 0.5f);
    static constexpr SKernelControl unused3 = MP_hiddenSlider("unused3", 3, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {scales,  strength, range, unused3,
                                             unused4, masking,  layer, geometry};
};
// The iterative tone mapping and Retinex keep the local tone mapping's rows: the pipeline's
// tone-mapping pass and the iterative steps fill them as one layout.
static_assert(TMfattal::radius.row == IterativeToneMappingControls::radius.row &&
              TMfattal::intensity.row == IterativeToneMappingControls::intensity.row &&
              TMfattal::macroDetail.row == IterativeToneMappingControls::unused3.row &&
              TMfattal::microDetail.row == IterativeToneMappingControls::unused4.row &&
              TMfattal::masking.row == IterativeToneMappingControls::masking.row &&
              TMfattal::layer.row == IterativeToneMappingControls::layer.row &&
              TMfattal::geometry.row == IterativeToneMappingControls::geometry.row);
// Checked at compile time, so a shifted row is found before any image is processed. Only the row
// numbers are compared: names, ranges and defaults may differ, as scales against radius shows. If
// an assertion fails, correct the layout or change all the code that fills these rows; relaxing
// the assertion alone would let values reach the wrong control.
static_assert(TMfattal::radius.row == RetinexControls::scales.row &&
              TMfattal::intensity.row == RetinexControls::strength.row &&
              TMfattal::macroDetail.row == RetinexControls::unused3.row &&
              TMfattal::microDetail.row == RetinexControls::unused4.row &&
              TMfattal::masking.row == RetinexControls::masking.row &&
              TMfattal::layer.row == RetinexControls::layer.row &&
              TMfattal::geometry.row == RetinexControls::geometry.row);
// An empty struct that gives the kernel its own name for a shared set of controls. TMmeandiff::all
// is the very array of ToneMappingControls, not a copy, so a change there reaches all nine kernels
// derived from it. To give one kernel a different default, redeclare both the control and the list
// in its struct.
struct TMmeandiff : ToneMappingControls
{
};
// Separate types rather than one shared name let the records keep a single pattern,
// MP_Controls::X::all next to MP_Kernel::X. A kernel can later get controls of its own without its
// record being touched.
struct TMmeanlog : ToneMappingControls
{
};
struct TMmeanlin : ToneMappingControls
{
};
struct TMmeanexp : ToneMappingControls
{
};
// The records of TMfattal and of the kernels on these controls, except TMintense, pass a number
// from 1 to 9 to MP_switchedOffTwin, each a different one and not in table order: TMgradlum has 7,
// TMfattal has 1. Do not renumber them to match the order of the table.
struct TMgradlum : ToneMappingControls
{
};
struct TMconstgradlum : ToneMappingControls
{
};
// Differs from most of its siblings in the record, not in the controls: it sets no loopstepFactor,
// so the descriptor's default applies instead of 0.9. TMintense does the same.
struct TMsigmoid : ToneMappingControls
{
};
struct TMlummeangrad : ToneMappingControls
{
};
// Its record takes its device entry from MP_deviceTwinWithoutGuideImage, whereas the others with
// these controls use MP_switchedOffTwin. The controls are the same for both cases, so a device
// implementation sees the same rows as the driver.
struct TMintense : ToneMappingControls
{
};
// The record keeps the size slider up to 500 and the loop step factor of 0.9 that most local tone
// mappings have, but it is CPU only and sets filterClass to 1 instead of 2. TMiterbrillance has
// the same settings, so check both records when one is changed.
struct TMitercontrast : IterativeToneMappingControls
{
};
struct TMiterbrillance : IterativeToneMappingControls
{
};
// Counts as tone mapping in its record like the kernels above, but with a fixed size of 0 instead
// of the size slider, which fits a layout whose row 0 holds scales and no radius. It sets no
// loopstepFactor. LumRetinex differs only in name and driver.
struct Retinex : RetinexControls
{
};
struct LumRetinex : RetinexControls
{
};
// Seven sliders come before layer and geometry, which puts these at rows 7 and 8. The layout is
// independent of the tone-mapping rows: row 5 is a slider here and not the masking curve, so code
// written for the shared layout cannot fill it.
struct ColorHarmonic
{
    // The range starts far from zero, so position and value differ widely: on a linear scale the
    // default 0.3 stands for 950 + 0.3 * 29 = 958.7. A value such as 960 written into a field that
    // expects a position would be far out of range.
    static constexpr SKernelControl reference = MP_slider("reference", 0, "Stimmung", 950, 979, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 0.5f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 3, "Kontrast", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 4, "Sättigung", 0, 100, 0.5f);
    // Starts at the upper end while skin starts in the middle, so at the defaults the two regions
    // are not treated with equal settings.
    static constexpr SKernelControl sky = MP_slider("sky", 5, "Himmel verändern", 0, 100, 1.0f);
    static constexpr SKernelControl skin = MP_slider("skin", 6, "Haut verändern", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {reference, strength, brightness, contrast, saturation,
                                             sky,       skin,     layer,      geometry};
};
// The automatic corrections and looks chained from other kernels: their sliders are
// relative positions 0..1, shown on no catalogue.
struct Polfilter
{
    // The label is a null pointer, as for the other controls here that no catalogue shows. Code
    // that lists controls has to test the label before printing it. The range 0 to 1 makes
    // position and value the same number, so 0.5 means 0.5 in both readings.
    static constexpr SKernelControl strength = MP_slider("strength", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl highlightLevel = MP_slider("highlightLevel", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl highlightColour = MP_slider("highlightColour", 2, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    // With three sliders the geometry is at row 4, in Pastell as well. The two records differ in
    // size all the same: Polfilter has the size slider up to 500, Pastell a fixed size of 0.
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, highlightLevel, highlightColour, layer, geometry};
};
// Same shape as Polfilter, but rows 1 and 2 mean contrast and smoothing. A caller that chains both
// looks must fill each by its own member names, since equal row numbers do not mean equal
// controls.
struct Pastell
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 2, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, contrast, smoothing, layer, geometry};
};
struct WeighedBW
{
    // Starts at position 0.0, the low end of its range. Apart from the default this line equals
    // the one in HalfWeighedBW; the structs are not linked by inheritance, so a new range or label
    // has to be entered in both.
    static constexpr SKernelControl spread = MP_slider("spread", 0, "Spreizung", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {spread, layer, geometry};
};
// WeighedBW's rows at half strength.
struct HalfWeighedBW
{
    // Here 0.5 is the middle of 0 to 100, thus 50 on a linear scale. The default is only a
    // starting point: the slider still reaches the full range. The kernel has a driver of its own,
    // so the two names are not interchangeable even when both sliders stand at the same position.
    static constexpr SKernelControl spread = MP_slider("spread", 0, "Spreizung", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {spread, layer, geometry};
};
// The clip fraction of each channel.
struct WeighedRGB
{
    // On the linear scale 0.3 stands for 30 of 100. The channels have separate rows but equal
    // defaults, so the starting setting treats red, green and blue alike; changing one default
    // alone would make the untouched kernel favour a channel.
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", 0, 100, 0.3f);
    static constexpr SKernelControl green = MP_slider("green", 1, "Grün", 0, 100, 0.3f);
    static constexpr SKernelControl blue = MP_slider("blue", 2, "Blau", 0, 100, 0.3f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {red, green, blue, layer, geometry};
};
struct ReduceFog
{
    // Starts at 0.0, so the strength has to be raised from the low end before it counts. The
    // record still has the size slider up to 500, although there is no row for a radius: size is a
    // member of the descriptor and separate from the rows.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.0f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {strength, layer, geometry};
};
// Mixes three kinds of default: a strength at 75 of 100, a smoothing at 20 of 100 and a brightness
// in the middle of a range with both signs. Read each position with its own range before comparing
// them.
struct FlattenLuminance
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.75f);
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 1, "Glättung", 0, 100, 0.2f);
    // The range is symmetric about zero, so the position 0.5 is the value -100 + 0.5 * 200 = 0. A
    // default of 0.0 would not switch the brightness off but set it to -100.
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", -100, 100, 0.5f);
    // A colour occupies one row like a slider but has three components as its default. Equal
    // components make a neutral dark grey; a default with unequal ones would carry a tint.
    static constexpr SKernelControl base = MP_colour("base", 3, "Basisfarbe", 0.15f, 0.15f, 0.15f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {strength, smoothing, brightness, base, layer, geometry};
};
// The ranges meet at 500, so within them the black point cannot pass above the white point. They
// can still coincide there, with black at position 1.0 and white at 0.0. The defaults are the
// outer ends, 0 and 1000, which leave the whole range between them. The record names
// MP_neutralManualBwPoint as its neutral function, so a change to the defaults or rows must be
// checked against it.
struct manualbwpoint
{
    static constexpr SKernelControl black = MP_slider("black", 0, "Schwarzpunkt", 0, 500, 0.0f);
    static constexpr SKernelControl white = MP_slider("white", 1, "Weißpunkt", 500, 1000, 1.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {black, white, layer, geometry};
};
// The points are the block's lummin and lummax; only the layer and geometry are rows.
struct automaticbwpoint
{
    // With no sliders before them, layer and geometry start at row 0. A driver that takes the rows
    // of manualbwpoint, 2 and 3, would read past this list of two.
    static constexpr SKernelControl layer = MP_layer(0);
    static constexpr SKernelControl geometry = MP_geometry(1);
    static constexpr SKernelControl all[] = {layer, geometry};
};
// Rows alternate dark and light per channel: for channel c, counted from 0 for red, the dark point
// is row 2c and the light point row 2c + 1, so light green is row 3. As in manualbwpoint, the
// ranges of a pair meet at 500 and the defaults are the outer ends, 0 and 1000.
struct ManualRGBpoint
{
    static constexpr SKernelControl darkRed = MP_slider("darkRed", 0, "Dunkelrot", 0, 500, 0.0f);
    static constexpr SKernelControl lightRed = MP_slider("lightRed", 1, "Hellrot", 500, 1000, 1.0f);
    static constexpr SKernelControl darkGreen = MP_slider("darkGreen", 2, "Dunkelgrün", 0, 500, 0.0f);
    static constexpr SKernelControl lightGreen = MP_slider("lightGreen", 3, "Hellgrün", 500, 1000, 1.0f);
    static constexpr SKernelControl darkBlue = MP_slider("darkBlue", 4, "Dunkelblau", 0, 500, 0.0f);
    static constexpr SKernelControl lightBlue = MP_slider("lightBlue", 5, "Hellblau", 500, 1000, 1.0f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {darkRed,  lightRed,  darkGreen, lightGreen,
                                             darkBlue, lightBlue, layer,     geometry};
};
// The sliders rest at different positions: whiteClip at 1.0, blackClip at 0.0 and the two
// adjustments at 0.5. On linear scales that is 100, 0, 0 and 0, so resetting all of them to one
// common position would clip or shift tones. The record names MP_neutralLightShadow, which must
// fit these rows if they are ever reordered.
struct LightShadow
{
    // The range stops at 50 from above, as that of blackClip does from below, so the two clip
    // limits cannot cross within their ranges. White comes first here, at row 0, whereas
    // manualbwpoint has black first.
    static constexpr SKernelControl whiteClip =
        MP_slider("whiteClip", 0, "Lichter abschneiden", 50, 100, 1.0f);
    static constexpr SKernelControl blackClip =
        MP_slider("blackClip", 1, "Schatten abschneiden", 0, 50, 0.0f);
    static constexpr SKernelControl lights = MP_slider("lights", 2, "Lichter anpassen", -1000, 1000, 0.5f);
    static constexpr SKernelControl shadows = MP_slider("shadows", 3, "Schatten anpassen", -1000, 1000, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {whiteClip, blackClip, lights, shadows, layer, geometry};
};
// Lights are row 0 and shadows row 1, the reverse of BalanceShadowLight below. Both have the same
// range of 0 to 200 and the same default, so swapped rows would raise no error and would not show
// until the two sliders differ.
struct ColorLightShadow
{
    // On the scale of 0 to 200 the position 0.5 stands for 100, not for zero. The middle is the
    // starting point with equal room on both sides, and position 0.0 is one end of the range
    // rather than the untouched state.
    static constexpr SKernelControl lights = MP_slider("lights", 0, "Lichter färben", 0, 200, 0.5f);
    static constexpr SKernelControl shadows = MP_slider("shadows", 1, "Schatten färben", 0, 200, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {lights, shadows, layer, geometry};
};
// Both sliders have ranges symmetric about zero and start in the middle, thus at 0, but their
// spans differ: a step of 0.1 in position is 2 units of exposure and 20 units of adjust.
struct ExposureValue
{
    static constexpr SKernelControl exposure = MP_slider("exposure", 0, "Belichtung", -10, 10, 0.5f);
    static constexpr SKernelControl adjust = MP_slider("adjust", 1, "Justieren", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {exposure, adjust, layer, geometry};
};
// Shadows come first here, unlike in LightShadow and ColorLightShadow. Address the rows through
// the members, BalanceShadowLight::shadows.row for example, rather than by numbers taken over from
// those kernels.
struct BalanceShadowLight
{
    static constexpr SKernelControl shadows = MP_slider("shadows", 0, "Schatten", 0, 200, 0.5f);
    static constexpr SKernelControl lights = MP_slider("lights", 1, "Lichter", 0, 200, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {shadows, lights, layer, geometry};
};
// Extends the order of BalanceShadowLight to three channels: the shadows of channel c are row 2c
// and its lights row 2c + 1, so the lights of blue are row 5. The six defaults are equal, which
// keeps the channels level until a slider is moved.
struct BalanceRGBShadowLight
{
    static constexpr SKernelControl shadowsRed = MP_slider("shadowsRed", 0, "Schatten rot", 0, 200, 0.5f);
    static constexpr SKernelControl lightsRed = MP_slider("lightsRed", 1, "Lichter rot", 0, 200, 0.5f);
    static constexpr SKernelControl shadowsGreen =
        MP_slider("shadowsGreen", 2, "Schatten grün", 0, 200, 0.5f);
    static constexpr SKernelControl lightsGreen = MP_slider("lightsGreen", 3, "Lichter grün", 0, 200, 0.5f);
    static constexpr SKernelControl shadowsBlue = MP_slider("shadowsBlue", 4, "Schatten blau", 0, 200, 0.5f);
    static constexpr SKernelControl lightsBlue = MP_slider("lightsBlue", 5, "Lichter blau", 0, 200, 0.5f);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {shadowsRed,  lightsRed,  shadowsGreen, lightsGreen,
                                             shadowsBlue, lightsBlue, layer,        geometry};
};
// The one record in the table with a reach function, MP_chromaticAberrationRadius, and the one
// whose device entry is MP_deviceTwin. A change to the radius row or its range therefore concerns
// the driver, the reach function and the device version together; check that all three still read
// the same radius.
struct ChromaticAberration
{
    // Hidden but not a placeholder, unlike the unused rows of the tone mappings: it has a real
    // range and default. On a linear scale from 1 to 50, 0.4 stands for 1 + 0.4 * 49 = 20.6. The
    // record's size slider is given 30 where the tone mappings have 500.
    static constexpr SKernelControl radius = MP_hiddenSlider("radius", 0, "Radius", 1, 50, 0.4f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Schärfe", 0, 1000, 0.25f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {radius, strength, layer, geometry};
};
// Three symmetric sliders resting at 0 in the middle of -1000 to 1000, then the masking curve at
// row 3, not at row 5 as in the tone mappings. The record uses MP_neutralHueSatLum as its neutral
// function, whose name differs from the kernel's, so a search for the kernel's name alone misses
// it.
struct BasicTools
{
    static constexpr SKernelControl brightness = MP_slider("brightness", 0, "Helligkeit", -1000, 1000, 0.5f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 1, "Kontrast", -1000, 1000, 0.5f);
    static constexpr SKernelControl gamma = MP_slider("gamma", 2, "Gamma Korrektur", -1000, 1000, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {brightness, contrast, gamma, masking, layer, geometry};
};
// The repeats (1 to 10), the strength of the highlight weight and the curve's exponent.
struct HighlightProtect
{
    // Position 0.0 means one pass and not none, because the range starts at 1. On a linear scale a
    // step of 1/9 in position adds one repeat: 1 + 9 * 1/9 = 2, and position 1.0 gives 10.
    static constexpr SKernelControl repeats = MP_slider("repeats", 0, "Wiederholungen", 1, 10, 0.0f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.8f);
    // The middle of the range, 50 on a linear scale. As the range has no negative half, 0.5 is not
    // a zero point here, in contrast to the sliders from -100 to 100 in BWcorrection.
    static constexpr SKernelControl curve = MP_slider("curve", 2, "Kurve", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {repeats, strength, curve, layer, geometry};
};
struct HighlightRecover
{
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 1, "Glättung", 0, 100, 0.5f);
    // Hidden, yet it starts at the top of its range, so it is not a placeholder at zero like the
    // unused rows above. Resetting hidden rows to 0.0 in one sweep would change this kernel's
    // settings.
    static constexpr SKernelControl contrast = MP_hiddenSlider("contrast", 2, "Kontrast", 0, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {strength, smoothing, contrast, layer, geometry};
};
// The highlights' white and its cyan, magenta and yellow, then the shadows'.
struct BWcorrection
{
    static constexpr SKernelControl white = MP_slider("white", 0, "Weiß", -100, 100, 0.5f);
    // The label "Cyan" occurs again at row 5, as "Magenta" and "Gelb" occur twice too. Only the
    // name and the row tell the members apart, so never look a control up by its label.
    static constexpr SKernelControl whiteCyan = MP_slider("whiteCyan", 1, "Cyan", -100, 100, 0.5f);
    static constexpr SKernelControl whiteMagenta = MP_slider("whiteMagenta", 2, "Magenta", -100, 100, 0.5f);
    static constexpr SKernelControl whiteYellow = MP_slider("whiteYellow", 3, "Gelb", -100, 100, 0.5f);
    // Black starts at 0.5 like white, which is 0 on -100 to 100. With all eight sliders in the
    // middle no colour is favoured, and the record's MP_neutralBWcorrection has to be kept in line
    // with these rows.
    static constexpr SKernelControl black = MP_slider("black", 4, "Schwarz", -100, 100, 0.5f);
    static constexpr SKernelControl blackCyan = MP_slider("blackCyan", 5, "Cyan", -100, 100, 0.5f);
    static constexpr SKernelControl blackMagenta = MP_slider("blackMagenta", 6, "Magenta", -100, 100, 0.5f);
    static constexpr SKernelControl blackYellow = MP_slider("blackYellow", 7, "Gelb", -100, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {white,     whiteCyan,    whiteMagenta, whiteYellow, black,
                                             blackCyan, blackMagenta, blackYellow,  layer,       geometry};
};
// Has a hidden slider in the middle of the list, at row 5, between smoothing and the colour.
// Whoever counts only visible controls gets tone at row 5 instead of 6, and layer and geometry one
// row too low as well.
struct ToneCalibrate
{
    static constexpr SKernelControl red = MP_slider("red", 0, "Rot", -1000, 1000, 0.5f);
    static constexpr SKernelControl green = MP_slider("green", 1, "Grün", -1000, 1000, 0.5f);
    static constexpr SKernelControl blue = MP_slider("blue", 2, "Blau", -1000, 1000, 0.5f);
    static constexpr SKernelControl luminance = MP_slider("luminance", 3, "Luminanz", -1000, 1000, 0.5f);
    // Ranges from 0 to 1000 while the four sliders before it reach from -1000 to 1000. The common
    // default 0.5 therefore means 0 for those and 500 for this one: the kernel starts with
    // smoothing set but with no colour or luminance shift.
    static constexpr SKernelControl smoothing = MP_slider("smoothing", 4, "Glättung", 0, 1000, 0.5f);
    static constexpr SKernelControl show = MP_hiddenSlider("show", 5, "Anzeige", 0, 1, 0.0f);
    // Three equal components of 0.5 give a mid grey, so the default tone favours no hue until a
    // colour is picked.
    static constexpr SKernelControl tone = MP_colour("tone", 6, "Farbton", 0.5f, 0.5f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    static constexpr SKernelControl all[] = {red,  green, blue,  luminance, smoothing,
                                             show, tone,  layer, geometry};
};
struct AutoRGBTransform
{
    static constexpr SKernelControl brightness = MP_slider("brightness", 0, "Helligkeit", 0, 1000, 0.15f);
    // A count on a slider: on a linear scale from 5 to 11, 0.5 stands for 5 + 0.5 * 6 = 8, and one
    // more iteration is a step of 1/6. Positions in between give fractions, so a count taken from
    // this row needs a defined rounding. Even at 0.0 five iterations remain.
    static constexpr SKernelControl iterations = MP_slider("iterations", 1, "Iterationen", 5, 11, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {brightness, iterations, layer, geometry};
};
struct HistogramEqualize
{
    // Starts at 50 of 100 on a linear scale. The record names no neutral function, in contrast to
    // Whitebalance, so a strength of 0 has nothing in the table that marks it as leaving the image
    // alone.
    static constexpr SKernelControl strength = MP_slider("strength", 0, "Stärke", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {strength, layer, geometry};
};
struct Whitebalance
{
    // White, with three equal components at 1.0, is the starting colour, and the record pairs the
    // kernel with MP_neutralWhitebalance. If the default is changed, check that function too,
    // since a tinted default would no longer be a colourless start.
    static constexpr SKernelControl colour = MP_colour("colour", 0, "Farbe", 1.0f, 1.0f, 1.0f);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {colour, layer, geometry};
};
// The gradation curves, plain and logarithmic, take the same rows.
struct GradationControls
{
    // One curve replaces the sliders, at row 0, so layer and geometry are rows 1 and 2. A curve
    // has no position as default; its last two arguments are 0, 1 here and 1, 1 for the masking
    // curves.
    static constexpr SKernelControl curve = MP_curve("curve", 0, "Gradationskurve", 0, 1);
    static constexpr SKernelControl layer = MP_layer(1);
    static constexpr SKernelControl geometry = MP_geometry(2);
    static constexpr SKernelControl all[] = {curve, layer, geometry};
};
// Both gradations share one list and one neutral function, MP_neutralGradation, but their records
// are not equal: this one sets no size and has filterClass 1, the logarithmic one sets a fixed
// size of 0 and filterClass 2. Compare the records before treating the two as interchangeable.
struct GradationLagrange : GradationControls
{
};
struct LogGradationLagrange : GradationControls
{
};
// The curve's outputs at 1/9 … 8/9.
struct AdjustLuminance
{
    // The eight defaults rise in steps of 0.111 from 0.112 to 0.889 and so follow the straight
    // line through 1/9 to 8/9 to within 0.001: here 0.112 against 0.1111. They are close to an
    // unchanged curve but not exactly on it, so do not test for equality with k/9.
    static constexpr SKernelControl deepShadows =
        MP_slider("deepShadows", 0, "tiefe Schatten", -1000, 1000, 0.112f);
    static constexpr SKernelControl shadows = MP_slider("shadows", 1, "Schatten", -1000, 1000, 0.223f);
    static constexpr SKernelControl lightShadows =
        MP_slider("lightShadows", 2, "helle Schatten", -1000, 1000, 0.334f);
    // The displayed number does not centre on the default. On a linear scale from -1000 to 1000,
    // 0.445 stands for -110 and the next default, 0.556, for 112. Setting all eight sliders to a
    // displayed 0 would put them at 0.5 and flatten the curve at these points.
    static constexpr SKernelControl darkMidtones =
        MP_slider("darkMidtones", 3, "dunkle Mitteltöne", -1000, 1000, 0.445f);
    static constexpr SKernelControl lightMidtones =
        MP_slider("lightMidtones", 4, "helle Mitteltöne", -1000, 1000, 0.556f);
    static constexpr SKernelControl darkLights =
        MP_slider("darkLights", 5, "dunkle Lichter", -1000, 1000, 0.667f);
    static constexpr SKernelControl lights = MP_slider("lights", 6, "Lichter", -1000, 1000, 0.778f);
    // The last point, 0.889, is followed by layer and geometry at rows 8 and 9. A further point
    // would need a new spacing for all defaults as well as new rows, because the ninths belong to
    // exactly eight inner points.
    static constexpr SKernelControl brightLights =
        MP_slider("brightLights", 7, "helle Lichter", -1000, 1000, 0.889f);
    static constexpr SKernelControl layer = MP_layer(8);
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {deepShadows, shadows, lightShadows, darkMidtones, lightMidtones,
                                             darkLights,  lights,  brightLights, layer,        geometry};
};
// One curve per channel at rows 0 to 2, so the channel index is the row. Layer and geometry follow
// at 3 and 4, two rows later than in GradationControls; a driver shared by the single curve and
// the three curves must not use fixed row numbers for them.
struct ColorGradationControls
{
    static constexpr SKernelControl red = MP_curve("red", 0, "Rot", 0, 1);
    static constexpr SKernelControl green = MP_curve("green", 1, "Grün", 0, 1);
    static constexpr SKernelControl blue = MP_curve("blue", 2, "Blau", 0, 1);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {red, green, blue, layer, geometry};
};
// Shares its list with LogColorGradation, so a change to the controls concerns both. The records
// differ in driver and filterClass, 1 here and 2 for the logarithmic kernel, and neither names a
// neutral function, unlike those of the single curve.
struct ColorGradation : ColorGradationControls
{
};
struct LogColorGradation : ColorGradationControls
{
};
// On no catalogue: the brightness (0.5 neutral) and the midtone contrast.
struct DynamicLuminanceControls
{
    static constexpr SKernelControl brightness = MP_slider("brightness", 0, nullptr, 0, 1, 0.5f);
    // Rests at 0.0, the low end, while brightness rests in the middle of its range. A reset that
    // writes 0.5 into both rows would switch midtone contrast on.
    static constexpr SKernelControl contrast = MP_slider("contrast", 1, nullptr, 0, 1, 0.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {brightness, contrast, layer, geometry};
};
struct DynamicLuminance : DynamicLuminanceControls
{
};
// The package's double curve: the same rows, named, brighter by default and with midtone contrast.
struct DoubleDynamicLuminance : DynamicLuminanceControls
{
    // Hides the inherited brightness but keeps its name and row. The neutral position is still the
    // middle, which the range of -100 to 100 shows as 0; the default 0.65 shows as -100 + 0.65 *
    // 200 = 30. The driver's reading of the position need not change because of the new range.
    static constexpr SKernelControl brightness = MP_slider("brightness", 0, "Helligkeit", -100, 100, 0.65f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 1, "Kontrast", 0, 100, 0.5f);
    // Needed for the same reason as in ToneMappingControls: the inherited list holds copies of the
    // unlabelled sliders. The names brightness and contrast find the new members declared above,
    // layer and geometry the inherited ones, so the rows remain 0 to 3.
    static constexpr SKernelControl all[] = {brightness, contrast, layer, geometry};
};
// Here the masking curve is at row 2, right after the two sliders, and it has a null label like
// them. The sliders run from 0 to 1 and start in the middle, so their position and value are the
// same number.
struct BleachBypass
{
    static constexpr SKernelControl contrast = MP_slider("contrast", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl bleach = MP_slider("bleach", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl masking = MP_curve("masking", 2, nullptr, 1, 1);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {contrast, bleach, masking, layer, geometry};
};
// The grey level by luminance and the key colour.
struct KeyColourControls
{
    static constexpr SKernelControl tone = MP_curve("tone", 0, "Graustufen", 0, 5);
    // Pure red as three colour components, the starting key for SinCity. The curve at row 0 comes
    // before it, so a driver must treat row 0 as a curve and row 1 as a colour; the two kinds are
    // not interchangeable.
    static constexpr SKernelControl key = MP_colour("key", 1, "Schlüsselfarbe", 1.0f, 0.0f, 0.0f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {tone, key, layer, geometry};
};
// Takes the shared list unchanged and so starts with red. InvSinCity replaces the key and the
// list; a change to the tone curve above still reaches both, because that list copies the
// inherited curve.
struct SinCity : KeyColourControls
{
};
// Starts with the green of leaves and meadows as the colour that turns grey.
struct InvSinCity : KeyColourControls
{
    // Same name and row as the inherited key, so the drivers of both looks find it at row 1. Only
    // the starting colour differs: green is the largest component at 0.55, against 0.35 for red
    // and 0.15 for blue.
    static constexpr SKernelControl key = MP_colour("key", 1, "Schlüsselfarbe", 0.35f, 0.55f, 0.15f);
    // Without this line the inherited list would still offer red, as it was built from the key of
    // KeyColourControls. It has to follow the new key, so that the name refers to the member
    // declared here.
    static constexpr SKernelControl all[] = {tone, key, layer, geometry};
};
// Three adjoining ranges split 0 to 100 at 33 and 67, so within them the points stay in order:
// shadows not above midtones, midtones not above lights. Neighbours can meet at a boundary, for
// example both at 33. On linear scales the defaults 0.0, 0.5 and 1.0 stand for 0, 33 + 0.5 * 34 =
// 50 and 100.
struct percentbwpoint
{
    static constexpr SKernelControl shadows = MP_slider("shadows", 0, "Schatten", 0, 33, 0.0f);
    // The position counts within the slider's own third and not along the whole scale: 0.0 stands
    // for 33 and 1.0 for 67. If a boundary is moved, change it in both neighbouring sliders, or a
    // gap or an overlap appears between them.
    static constexpr SKernelControl midtones = MP_slider("midtones", 1, "Mitteltöne", 33, 67, 0.5f);
    static constexpr SKernelControl lights = MP_slider("lights", 2, "Lichter", 67, 100, 1.0f);
    static constexpr SKernelControl layer = MP_layer(3);
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {shadows, midtones, lights, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_toneKernels[] = {
    {
        .name = MP_Kernel::TMmeandiff,
        .driver = &MP_calcPixelTMmeandiff,
        .device = MP_switchedOffTwin(5),
        .controls = MP_Controls::TMmeandiff::all,
        .rows = MP_rowsOf(MP_Controls::TMmeandiff::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlog,
        .driver = &MP_calcPixelTMmeanlog,
        .device = MP_switchedOffTwin(2),
        .controls = MP_Controls::TMmeanlog::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanlog::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlin,
        .driver = &MP_calcPixelTMmeanlin,
        .device = MP_switchedOffTwin(6),
        .controls = MP_Controls::TMmeanlin::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanlin::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanexp,
        .driver = &MP_calcPixelTMmeanexp,
        .device = MP_switchedOffTwin(3),
        .controls = MP_Controls::TMmeanexp::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanexp::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMfattal,
        .driver = &MP_calcPixelTMfattal,
        .device = MP_switchedOffTwin(1),
        .controls = MP_Controls::TMfattal::all,
        .rows = MP_rowsOf(MP_Controls::TMfattal::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMgradlum,
        .driver = &MP_calcPixelTMgradlum,
        .device = MP_switchedOffTwin(7),
        .controls = MP_Controls::TMgradlum::all,
        .rows = MP_rowsOf(MP_Controls::TMgradlum::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMconstgradlum,
        .driver = &MP_calcPixelTMconstgradlum,
        .device = MP_switchedOffTwin(8),
        .controls = MP_Controls::TMconstgradlum::all,
        .rows = MP_rowsOf(MP_Controls::TMconstgradlum::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMsigmoid,
        .driver = &MP_calcPixelTMsigmoid,
        .device = MP_switchedOffTwin(4),
        .controls = MP_Controls::TMsigmoid::all,
        .rows = MP_rowsOf(MP_Controls::TMsigmoid::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMlummeangrad,
        .driver = &MP_calcPixelTMlummeangrad,
        .device = MP_switchedOffTwin(9),
        .controls = MP_Controls::TMlummeangrad::all,
        .rows = MP_rowsOf(MP_Controls::TMlummeangrad::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMintense,
        .driver = &MP_calcPixelTMintense,
        .device = MP_deviceTwinWithoutGuideImage(),
        .controls = MP_Controls::TMintense::all,
        .rows = MP_rowsOf(MP_Controls::TMintense::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMitercontrast,
        .driver = &MP_calcPixelTMitercontrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TMitercontrast::all,
        .rows = MP_rowsOf(MP_Controls::TMitercontrast::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::TMiterbrillance,
        .driver = &MP_calcPixelTMiterbrillance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TMiterbrillance::all,
        .rows = MP_rowsOf(MP_Controls::TMiterbrillance::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Polfilter,
        .driver = &MP_calcPixelPolfilter,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Polfilter::all,
        .rows = MP_rowsOf(MP_Controls::Polfilter::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Pastell,
        .driver = &MP_calcPixelPastell,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Pastell::all,
        .rows = MP_rowsOf(MP_Controls::Pastell::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::WeighedBW,
        .driver = &MP_calcPixelWeighedBW,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::WeighedBW::all,
        .rows = MP_rowsOf(MP_Controls::WeighedBW::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HalfWeighedBW,
        .driver = &MP_calcPixelHalfWeighedBW,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HalfWeighedBW::all,
        .rows = MP_rowsOf(MP_Controls::HalfWeighedBW::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::WeighedRGB,
        .driver = &MP_calcPixelWeighedRGB,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::WeighedRGB::all,
        .rows = MP_rowsOf(MP_Controls::WeighedRGB::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ReduceFog,
        .driver = &MP_calcPixelReduceFog,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ReduceFog::all,
        .rows = MP_rowsOf(MP_Controls::ReduceFog::all),
        .size = MP_sizeSlider(500.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::FlattenLuminance,
        .driver = &MP_calcPixelFlattenLuminance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::FlattenLuminance::all,
        .rows = MP_rowsOf(MP_Controls::FlattenLuminance::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::bwpoint,
        .driver = &MP_calcPixelbwpoint,
        .device = MP_cpuOnly(),
        .noControls = true, // reads only the block's luminance range
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::manualbwpoint,
        .driver = &MP_calcPixelmanualbwpoint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::manualbwpoint::all,
        .rows = MP_rowsOf(MP_Controls::manualbwpoint::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralManualBwPoint,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::automaticbwpoint,
        .driver = &MP_calcPixelautomaticbwpoint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::automaticbwpoint::all,
        .rows = MP_rowsOf(MP_Controls::automaticbwpoint::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ManualRGBpoint,
        .driver = &MP_calcPixelManualRGBpoint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ManualRGBpoint::all,
        .rows = MP_rowsOf(MP_Controls::ManualRGBpoint::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LightShadow,
        .driver = &MP_calcPixelLightShadow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LightShadow::all,
        .rows = MP_rowsOf(MP_Controls::LightShadow::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralLightShadow,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorLightShadow,
        .driver = &MP_calcPixelColorLightShadow,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorLightShadow::all,
        .rows = MP_rowsOf(MP_Controls::ColorLightShadow::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorLightShadow,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ExposureValue,
        .driver = &MP_calcPixelExposureValue,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ExposureValue::all,
        .rows = MP_rowsOf(MP_Controls::ExposureValue::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceShadowLight,
        .driver = &MP_calcPixelBalanceShadowLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BalanceShadowLight::all,
        .rows = MP_rowsOf(MP_Controls::BalanceShadowLight::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceRGBShadowLight,
        .driver = &MP_calcPixelBalanceRGBShadowLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BalanceRGBShadowLight::all,
        .rows = MP_rowsOf(MP_Controls::BalanceRGBShadowLight::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorHarmonic,
        .driver = &MP_calcPixelColorHarmonic,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorHarmonic::all,
        .rows = MP_rowsOf(MP_Controls::ColorHarmonic::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ChromaticAberration,
        .driver = &MP_calcPixelChromaticAberration,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::ChromaticAberration::all,
        .rows = MP_rowsOf(MP_Controls::ChromaticAberration::all),
        .size = MP_sizeSlider(30.0f),
        .reach = &MP_chromaticAberrationRadius,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::BasicTools,
        .driver = &MP_calcPixelBasicTools,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BasicTools::all,
        .rows = MP_rowsOf(MP_Controls::BasicTools::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueSatLum,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HighlightProtect,
        .driver = &MP_calcPixelHighlightProtect,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HighlightProtect::all,
        .rows = MP_rowsOf(MP_Controls::HighlightProtect::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HighlightRecover,
        .driver = &MP_calcPixelHighlightRecover,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HighlightRecover::all,
        .rows = MP_rowsOf(MP_Controls::HighlightRecover::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::BWcorrection,
        .driver = &MP_calcPixelBWcorrection,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BWcorrection::all,
        .rows = MP_rowsOf(MP_Controls::BWcorrection::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralBWcorrection,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ToneCalibrate,
        .driver = &MP_calcPixelToneCalibrate,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ToneCalibrate::all,
        .rows = MP_rowsOf(MP_Controls::ToneCalibrate::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::AutoRGBTransform,
        .driver = &MP_calcPixelAutoRGBTransform,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AutoRGBTransform::all,
        .rows = MP_rowsOf(MP_Controls::AutoRGBTransform::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Retinex,
        .driver = &MP_calcPixelRetinex,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Retinex::all,
        .rows = MP_rowsOf(MP_Controls::Retinex::all),
        .size = MP_sizeFixed(0.0f),
        .toneMapping = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LumRetinex,
        .driver = &MP_calcPixelLumRetinex,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LumRetinex::all,
        .rows = MP_rowsOf(MP_Controls::LumRetinex::all),
        .size = MP_sizeFixed(0.0f),
        .toneMapping = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HistogramEqualize,
        .driver = &MP_calcPixelHistogramEqualize,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::HistogramEqualize::all,
        .rows = MP_rowsOf(MP_Controls::HistogramEqualize::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Whitebalance,
        .driver = &MP_calcPixelWhitebalance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Whitebalance::all,
        .rows = MP_rowsOf(MP_Controls::Whitebalance::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralWhitebalance,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GradationLagrange,
        .driver = &MP_calcPixelGradationLagrange,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::GradationLagrange::all,
        .rows = MP_rowsOf(MP_Controls::GradationLagrange::all),
        .neutral = &MP_neutralGradation,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LogGradationLagrange,
        .driver = &MP_calcPixelLogGradationLagrange,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LogGradationLagrange::all,
        .rows = MP_rowsOf(MP_Controls::LogGradationLagrange::all),
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralGradation,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::AdjustLuminance,
        .driver = &MP_calcPixelAdjustLuminance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::AdjustLuminance::all,
        .rows = MP_rowsOf(MP_Controls::AdjustLuminance::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ColorGradation,
        .driver = &MP_calcPixelColorGradation,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorGradation::all,
        .rows = MP_rowsOf(MP_Controls::ColorGradation::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LogColorGradation,
        .driver = &MP_calcPixelLogColorGradation,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LogColorGradation::all,
        .rows = MP_rowsOf(MP_Controls::LogColorGradation::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DynamicLuminance,
        .driver = &MP_calcPixelDynamicLuminance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DynamicLuminance::all,
        .rows = MP_rowsOf(MP_Controls::DynamicLuminance::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DoubleDynamicLuminance,
        .driver = &MP_calcPixelDoubleDynamicLuminance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::DoubleDynamicLuminance::all,
        .rows = MP_rowsOf(MP_Controls::DoubleDynamicLuminance::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::BleachBypass,
        .driver = &MP_calcPixelBleachBypass,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::BleachBypass::all,
        .rows = MP_rowsOf(MP_Controls::BleachBypass::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SinCity,
        .driver = &MP_calcPixelSinCity,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::SinCity::all,
        .rows = MP_rowsOf(MP_Controls::SinCity::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::InvSinCity,
        .driver = &MP_calcPixelInvSinCity,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::InvSinCity::all,
        .rows = MP_rowsOf(MP_Controls::InvSinCity::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::percentbwpoint,
        .driver = &MP_calcPixelpercentbwpoint,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::percentbwpoint::all,
        .rows = MP_rowsOf(MP_Controls::percentbwpoint::all),
        .size = MP_sizeFixed(0.0f),
    },
};
