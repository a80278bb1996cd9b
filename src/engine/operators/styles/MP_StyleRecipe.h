#pragma once
// The recipe styles: a fixed chain of other kernels, each given a few cells of a private copy of
// the caller's parameter block, run on one work image and laid over the source once by the
// style's own layer and geometry rows. Each style is a table (SStyleRecipe); one runner serves
// them all.

#include "engine/MP_KernelDescriptor.h"

#include <cstdint>
#include <span>
#include <vector>

struct MP_Params;

// The values a recipe's cells are made of, read once per run from the caller's block through
// the style's declared controls (MP_StylesKernels.h), each in the slot of its row.
enum EStyleInput : std::uint8_t
{
    kStyleNone,     // 0
    kStyleS,        // the slider on row 0
    kStyleP1,       // the slider on row 1
    kStyleP2,       // the slider on row 2
    kStyleP3,       // the slider on row 3, or the x of the position there
    kStyleP4,       // the slider on row 4
    kStyleP5,       // the slider on row 5
    kStyleP3Y,      // the y of the position on row 3
    kStyleColour3R, // red, green and blue of the colour on row 3
    kStyleColour3G,
    kStyleColour3B,
    kStyleColour2R, // red, green and blue of the colour on row 2
    kStyleColour2G,
    kStyleColour2B,
    kStyleDerived0, // values the recipe derives itself
    kStyleDerived1,
    kStyleDerived2,
    kStyleInputCount
};

// The slot of a declared slider (or of a position's x).
constexpr EStyleInput MP_styleInputOf(const SKernelControl& control)
{
    return EStyleInput(kStyleS + control.row);
}

// constant + factor x input + factor2 x input2.
struct SStyleTerm
{
    float constant = 0.0f;
    float factor = 0.0f;
    EStyleInput input = kStyleNone;
    float factor2 = 0.0f;
    EStyleInput input2 = kStyleNone;
};

struct SStyleCell
{
    int row = 0;
    int column = 0;
    SStyleTerm value;
};

// A six-knot curve row: x at 0, 0.2 .. 1 in the even columns, the values in the odd ones.
struct SStyleCurve
{
    int row = 0;
    SStyleTerm y[6];
};

struct SStyleStep
{
    const char* kernel = nullptr;
    std::vector<SStyleCell> cells{};
    std::vector<SStyleCurve> curves{};
    int layerRow = 0;       // the called kernel's layer row; its geometry row (the next) is cleared
    float layerType = 0.0f;
    SStyleTerm layerOpacity{100.0f}; // percent
    float radius = -1.0f;   // the kernel shape rebuilt for radius x 500 (the radius on row 0); -1 none
    bool advances = true;   // the progress base moves on after the step
    // The called kernel's loop step grows with its radius this many times as fast as the style's
    // own: a sparser window, where the style's result does not show the difference. 1 keeps it.
    float sampling = 1.0f;
};

struct SStyleRecipe
{
    const char* name = nullptr;
    int layerRow = 0;
    int geometryRow = 0;
    // Fills kStyleDerived0..2 from the caller's block; null when the recipe derives nothing.
    void (*derive)(const MP_Params& caller, float* inputs) = nullptr;
    std::vector<SStyleStep> steps;
};

// Aging and the ten photographic styles.
std::span<const SStyleRecipe> MP_styleRecipes();
const SStyleRecipe* MP_findStyleRecipe(const char* name);

// The inputs of the style `kernel` from the caller's block (kStyleInputCount values): its
// declared controls in their slots, then what its recipe, if it has one, derives.
void MP_styleInputs(const char* kernel, const MP_Params& caller, float* inputs);
// The styles' controls fit the slots: sliders on rows 0..5, a position only on row 3, colours
// on rows 2 and 3, nothing else.
constexpr bool MP_styleControlsFitInputs(std::span<const SKernelControl> controls)
{
    for (const SKernelControl& c : controls)
    {
        const bool fits = (c.role == EControlRole::Slider && c.row <= 5) ||
                          (c.role == EControlRole::Position && c.row == 3) ||
                          (c.role == EControlRole::Colour && (c.row == 2 || c.row == 3)) ||
                          c.role == EControlRole::Layer || c.role == EControlRole::Geometry;
        if (!fits) return false;
    }
    return true;
}
float MP_styleValue(const SStyleTerm& term, const float* inputs);

// Prepares the working copy for a step: its cells and curves, the kernel shape where the step
// rebuilds it, the called kernel's geometry row cleared and its layer row set.
void MP_styleApplyStep(const SStyleStep& step, const float* inputs, MP_Params& work);

// Runs the recipe: the first step reads the source and writes a work image, the others run in
// place on it; each gets an N-th of the progress span. MP_OUTOFMEMORY without the work image
// (nothing written). The chained kernels' own results are not examined.
[[nodiscard]] int MP_runStyleRecipe(const SStyleRecipe& recipe, int width, int height,
                                    const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                                    int dstBpp, MP_Params* params);

// How the styles call a chained kernel: its declared driver, or this hook when one is set
// (tests record the calls). Null puts the drivers back.
using MP_StyleKernelCall = int (*)(const char* kernel, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
void MP_setStyleKernelCall(MP_StyleKernelCall call);
[[nodiscard]] int MP_styleCallKernel(const char* kernel, int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// The two chained steps of the autumn style: bloom and grain, by their controls.
std::span<const SStyleStep> MP_indianSummerSteps();
