/*
 * Runs a style as a fixed chain of other kernels, described by a table of steps. A driver from the
 * macro at the end looks up its recipe by name and passes it to MP_runStyleRecipe, which flattens
 * the caller's controls into an array of floats, then lets each step fill a private parameter
 * block from it and call its kernel. The first step reads the source, later ones work in place on
 * one image, and the finishing call alone is given the destination. Steps share the private block,
 * so a row a step leaves alone keeps its earlier value.
 */
#include "engine/operators/styles/MP_StyleRecipe.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>

namespace
{
// While this is null, kernels are found through the descriptor table. It is atomic because it may
// be set while styles run on other threads.
std::atomic<MP_StyleKernelCall> g_styleKernelCall{nullptr};

// The progress target of a composite, put back when the composite returns.
class CStyleProgressTarget
{
public:
    CStyleProgressTarget() : m_base(MP_progress_base), m_span(MP_progress_span) {}
    // Running in a destructor, the restore also covers the early return when a step fails.
    ~CStyleProgressTarget()
    {
        MP_progress_base = m_base;
        MP_progress_span = m_span;
    }
    // A copy would write the saved values back a second time, at the end of its own life, so
    // copying is ruled out.
    CStyleProgressTarget(const CStyleProgressTarget&) = delete;
    CStyleProgressTarget& operator=(const CStyleProgressTarget&) = delete;

private:
    float m_base, m_span;
};
} // namespace

// Passing null brings back the descriptor lookup. A chain that is already running picks up the
// change at its next step.
void MP_setStyleKernelCall(MP_StyleKernelCall call)
{
    g_styleKernelCall = call;
}

int MP_styleCallKernel(const char* kernel, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    // The pointer is loaded once, so the test and the call see the same function even if another
    // thread replaces it in between.
    if (const MP_StyleKernelCall call = g_styleKernelCall.load())
        return call(kernel, width, height, source, destination, srcBpp, dstBpp, params);
    const SKernelDescriptor* d = MP_findKernel(kernel);
    // An unknown name and a kernel without a driver give the same status, which ends the chain in
    // MP_runStyleRecipe.
    if (d == nullptr || d->driver == nullptr) return MP_NOTAVAILABLE;
    return d->driver(width, height, source, destination, srcBpp, dstBpp, params);
}

namespace
{
// This runs at compile time over the styles' descriptors, so a control that MP_styleInputs could
// not store stops the build instead of writing past the array.
constexpr bool everyStyleFitsTheInputs()
{
    for (const SKernelDescriptor& d : MP_stylesKernels)
        if (!MP_styleControlsFitInputs(d.controls)) return false;
    return true;
}
static_assert(everyStyleFitsTheInputs(), "a style declares a control the recipe inputs have no slot for");
} // namespace

void MP_styleInputs(const char* kernel, const MP_Params& caller, float* in)
{
    // Slots for controls the style does not have stay 0, so a term that reads one adds nothing
    // beyond its constant.
    std::fill(in, in + kStyleInputCount, 0.0f);
    const auto controls = MP_controlsOf(&caller);
    for (const SKernelControl& c : MP_kernelControls(kernel))
    {
        // The slot follows from the control's row, counted from kStyleS. Moving a control to
        // another row therefore changes which input the recipe's terms read.
        if (c.role == EControlRole::Slider || c.role == EControlRole::Position)
            in[kStyleS + c.row] = controls[c];
        // There is one slot for a vertical position, so a second position control in the same
        // style would overwrite the first one's.
        if (c.role == EControlRole::Position) in[kStyleP3Y] = controls.at(c, 1);
        // A colour on row 3 goes to the kStyleColour3R slots and one on another row to the
        // kStyleColour2R slots, with red, green and blue side by side as colourCells expects.
        if (c.role == EControlRole::Colour)
            for (int k = 0; k < 3; ++k)
                in[(c.row == 3 ? kStyleColour3R : kStyleColour2R) + k] = controls.at(c, k);
    }
    // derive comes last, so it can add to or replace what the loop stored. A style without a
    // recipe, such as Indian Summer, simply skips it.
    const SStyleRecipe* recipe = MP_findStyleRecipe(kernel);
    if (recipe != nullptr && recipe->derive != nullptr) recipe->derive(caller, in);
}

// A term is linear in up to two inputs. With constant 0.25 and factor -0.2, an input of 0.5 gives
// 0.15. Both inputs are read even when their factors are 0, so the indices must be valid.
float MP_styleValue(const SStyleTerm& t, const float* in)
{
    return t.constant + t.factor * in[t.input] + t.factor2 * in[t.input2];
}

// The order matters: the layer rows are written last, so a cell aimed at the row after the layer
// row would be wiped again.
void MP_styleApplyStep(const SStyleStep& step, const float* in, MP_Params& work)
{
    for (const SStyleCell& c : step.cells)
        work.p[c.row][c.column] = MP_styleValue(c.value, in);
    for (const SStyleCurve& c : step.curves)
        for (int k = 0; k < 6; ++k)
        {
            // A curve row holds six points as x, y pairs in columns 0 to 11, with x fixed at 0,
            // 0.2, 0.4, 0.6, 0.8 and 1.
            work.p[c.row][2 * k] = 0.2f * static_cast<float>(k);
            work.p[c.row][2 * k + 1] = MP_styleValue(c.y[k], in);
        }
    // A negative radius means the step keeps the kernel geometry already in the block.
    if (step.radius >= 0.0f)
    {
        work.p[MP_SIZE_SLIDER_ROW][MP_SIZE_SLIDER_COLUMN] = step.radius;
        // With both scaling factors at 1, a radius of 0.1 becomes 50. The clamp below keeps large
        // previews or multipliers within the kernel limit.
        const int radius =
            static_cast<int>(work.previewscalingfactor * (step.radius * 500.0f) * work.unit_kernel_multiplier);
        MP_calcKernelGeometry(std::clamp(radius, 0, MP_MAX_KERNEL_HEIGHT), &work);
    }
    // Clearing this row keeps values from the caller or an earlier step out of this step's kernel.
    std::memset(work.p[step.layerRow + 1], 0, sizeof(work.p[step.layerRow + 1]));
    work.p[step.layerRow][0] = step.layerType;
    work.p[step.layerRow][1] = MP_styleValue(step.layerOpacity, in);
}

int MP_runStyleRecipe(const SStyleRecipe& recipe, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // W is separate from the destination because the finishing call still needs the untouched
    // source, and because a failing step must not leave a half-made picture behind.
    MP_WorkBuffer<std::uint16_t> image(std::int64_t(width) * height * 3);
    MP_WorkBuffer<MP_Params> copy(1);
    if (!image || !copy) return MP_OUTOFMEMORY;
    // The steps overwrite rows freely, so they get a copy; the caller's block is still needed as
    // it was for the finishing call.
    std::memcpy(copy.get(), params, sizeof(MP_Params));
    float in[kStyleInputCount];
    // The inputs are read once, before the first step, so later steps are not affected by what
    // earlier ones wrote to the block.
    MP_styleInputs(recipe.name, *params, in);
    std::uint16_t* W = image.get();

    const CStyleProgressTarget keep;
    // Each step gets an equal share of the progress. A recipe needs at least one step, both for
    // this division and because the first step is what fills W.
    const float span = MP_progress_span / static_cast<float>(recipe.steps.size());
    float base = MP_progress_base;
    for (std::size_t i = 0; i < recipe.steps.size(); ++i)
    {
        const SStyleStep& step = recipe.steps[i];
        MP_styleApplyStep(step, in, *copy.get());
        // The division starts from the caller's value at every step, so sampling does not build up
        // along the chain: 2 halves the multiplier for this step alone.
        copy.get()->cpu_loopstep_mulitplier = params->cpu_loopstep_mulitplier / step.sampling;
        // The globals are set again for each step, since a kernel reports its own progress within
        // this base and span.
        MP_progress_base = base;
        MP_progress_span = span;
        if (const int status = MP_styleCallKernel(step.kernel, width, height, i == 0 ? source : W, W, srcBpp,
                                                  dstBpp, copy.get());
            status != MP_SUCCESS)
            return status;
        // A step that does not advance shares its stretch of progress with the next. In a chain of
        // nine with one such step, the last step starts at 7/9.
        if (step.advances) base += span;
    }
    // The finished chain is combined with the source under the style's own layer and geometry
    // rows, read from the caller's block.
    MP_artFinishEffect(source, W, destination, width, height, params,
                       {.layer = recipe.layerRow, .geometry = recipe.geometryRow}, 0);
    return MP_SUCCESS;
}

// ---- The recipes --------------------------------------------------------------------------------
namespace
{
// A term that ignores the controls, for settings that are fixed in a recipe.
constexpr SStyleTerm C(float c)
{
    return {c};
}
constexpr SStyleTerm T(float c, float f, EStyleInput in)
{
    return {c, f, in};
}
// The column comes last so that it can be left out, since slider values sit in column 0.
SStyleCell cell(int row, SStyleTerm v, int column = 0)
{
    return {row, column, v};
}
SStyleCurve curve(int row, SStyleTerm a, SStyleTerm b, SStyleTerm c, SStyleTerm d, SStyleTerm e, SStyleTerm f)
{
    return {row, {a, b, c, d, e, f}};
}
// The mid-tone curve (0 at black and white, 1 in the middle) and the flat one.
SStyleCurve midtones(int row)
{
    return curve(row, C(0.0f), C(0.8f), C(1.0f), C(1.0f), C(0.8f), C(0.0f));
}
SStyleCurve flat(int row)
{
    return curve(row, C(1.0f), C(1.0f), C(1.0f), C(1.0f), C(1.0f), C(1.0f));
}
// Columns 2..4 of a colour row, or columns 0..1 of a position row, from three (two) inputs.
std::vector<SStyleCell> colourCells(int row, EStyleInput red)
{
    // Green and blue are found by adding 1 and 2 to the red input, so the three must stay
    // neighbours in the enumeration. Columns 0 and 1 of the row are left alone.
    return {cell(row, T(0, 1, red), 2), cell(row, T(0, 1, EStyleInput(red + 1)), 3),
            cell(row, T(0, 1, EStyleInput(red + 2)), 4)};
}
std::vector<SStyleCell> positionCells(int row)
{
    // The horizontal position comes from kStyleP3, so this suits only styles whose position
    // control is stored in that slot by MP_styleInputs.
    return {cell(row, T(0, 1, kStyleP3), 0), cell(row, T(0, 1, kStyleP3Y), 1)};
}
// The left list is taken by value and extended, so neither argument changes. A braced list cannot
// be an operand, which is why the recipes spell out std::vector before the plus.
std::vector<SStyleCell> operator+(std::vector<SStyleCell> a, const std::vector<SStyleCell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The closing steps most styles share: dynamic luminance by `d`, film grain by `g`.
SStyleStep dynamicLuminance(EStyleInput d)
{
    // Row 1 is set to 0 explicitly, because the shared block may still hold another kernel's value
    // there.
    return {.kernel = MP_Kernel::DynamicLuminance, .cells = {cell(0, T(0, 1, d)), cell(1, C(0))}, .layerRow = 2};
}
SStyleStep grain(EStyleInput g)
{
    // The mid-tone curve puts the grain weight at 0 in pure black and pure white.
    return {.kernel = MP_Kernel::AddGrain,
            .cells = {cell(0, T(0, 1, g)), cell(1, C(0.1f))},
            .curves = {midtones(2)},
            .layerRow = 3};
}
// The radius goes to row 0 in either case. With rebuild false it does not reach MP_styleApplyStep
// as a radius, so the kernel geometry is not computed again.
SStyleStep localContrast(float radius, SStyleTerm amount, SStyleCurve mask, bool rebuild = true,
                         float sampling = 1.0f)
{
    return {.kernel = MP_Kernel::LocalContrast,
            .cells = {cell(0, C(radius)), cell(1, amount)},
            .curves = {mask},
            .layerRow = 3,
            .radius = rebuild ? radius : -1.0f,
            .sampling = sampling};
}
SStyleStep gradation(SStyleCurve tones)
{
    // The curve passed in must be one for row 0, since the layer values follow on row 1.
    return {.kernel = MP_Kernel::GradationLagrange, .curves = {tones}, .layerRow = 1};
}

// Aging's grain shares: V^0.81 for the first grain, (1 - V)^0.75 for the second.
void agingDerive(const MP_Params& caller, float* in)
{
    // The clamp keeps both powers defined, as 1 - v would turn negative above 1. A grain control
    // of 0.5 gives shares of about 0.57 and 0.59, so the two grains trade places as the control
    // moves.
    const double v = std::clamp(double(MP_controlsOf(&caller)[MP_Controls::Aging::grain]), 0.0, 1.0);
    in[kStyleDerived0] = static_cast<float>(std::pow(v, double(0.81f)));
    in[kStyleDerived1] = static_cast<float>(std::pow(1.0 - v, double(0.75f)));
}

// The cross process: each channel's deviation from the others' balance.
void crossDerive(const MP_Params& caller, float* in)
{
    using Controls = MP_Controls::StyleCross;
    const auto controls = MP_controlsOf(&caller);
    const float r = controls[Controls::red] - 0.5f, g = controls[Controls::green] - 0.5f,
                b = controls[Controls::blue] - 0.5f;
    // Controls at 0.5 give no deviation. Red alone at 1 gives 0.5 for red and -0.125 for green and
    // blue; all three at 1 give only 0.25 each, so a common shift counts half.
    in[kStyleDerived0] = r - 0.25f * (g + b);
    in[kStyleDerived1] = g - 0.25f * (r + b);
    in[kStyleDerived2] = b - 0.25f * (r + g);
}
SStyleCurve crossCurve(int row, EStyleInput d)
{
    // Black and white stay fixed. A positive deviation lifts the shadows and lowers the
    // highlights: d = 0.5 gives 0.2975, 0.4475, 0.5525 and 0.7025 at the inner points. A negative
    // one steepens the curve.
    return curve(row, C(0), T(0.2f, 0.195f, d), T(0.4f, 0.095f, d), T(0.6f, -0.095f, d), T(0.8f, -0.195f, d), C(1));
}

// The key styles' chain; its local contrast steps sample their windows `details` (the three of the
// details) and `soft` (the two of the softness) times as sparsely as the style's loop step.
std::vector<SStyleStep> keySteps(SStyleCurve mask3, SStyleCurve mask5, SStyleCurve mask7, SStyleCurve tone,
                                 float details, float soft)
{
    // The details are worked on at three growing radii, each followed by the same tone curve, so
    // the curve acts three times and its effect compounds. The softness step stands before and
    // after them. At control 0 both kinds use an amount of 0.25; full details raise it to 0.75,
    // full softness lowers it to 0.05. WeighedBW closes the chain, so the earlier steps still work
    // on colour.
    return {
        {.kernel = MP_Kernel::ColorIntensity, .cells = {cell(0, T(0, 0.5f, kStyleP2))}, .curves = {flat(1)}, .layerRow = 2},
        localContrast(0.05f, T(0.25f, -0.2f, kStyleP3), flat(2), true, soft),
        localContrast(0.1f, T(0.25f, 0.5f, kStyleP1), mask3, true, details),
        gradation(tone),
        localContrast(0.2f, T(0.25f, 0.5f, kStyleP1), mask5, true, details),
        gradation(tone),
        localContrast(0.3f, T(0.25f, 0.5f, kStyleP1), mask7, true, details),
        gradation(tone),
        localContrast(0.1f, T(0.25f, -0.2f, kStyleP3), flat(2), true, soft),
        {.kernel = MP_Kernel::WeighedBW, .cells = {cell(0, C(0))}, .layerRow = 1},
    };
}

std::vector<SStyleRecipe> buildRecipes()
{
    // The order of the recipes does not matter, since they are found by name; the order of the
    // steps within one does.
    std::vector<SStyleRecipe> r;
    const SStyleTerm S = T(0, 1, kStyleS);
    // The first grain is laid before the colour steps and is toned with the picture, the second
    // after them and keeps its own look. The derived inputs split the grain between the two. With
    // strength 0 both grain amounts and the whole sepia curve are 0.
    r.push_back({
        .name = MP_Kernel::Aging,
        .layerRow = MP_Controls::Aging::layer.row,
        .geometryRow = MP_Controls::Aging::geometry.row,
        .derive = &agingDerive,
        .steps =
            {
                {.kernel = MP_Kernel::FractalGrain,
                 .cells = {cell(0, T(0, 0.13f, kStyleS)), cell(1, T(0, 1, kStyleDerived0)), cell(2, T(0.5f, 0.5f, kStyleS))},
                 .curves = {midtones(3)},
                 .layerRow = 4},
                {.kernel = MP_Kernel::ColorIntensity, .cells = {cell(0, T(0.5f, -0.25f, kStyleS))}, .curves = {flat(1)}, .layerRow = 2},
                {.kernel = MP_Kernel::Sepia,
                 .cells = colourCells(1, kStyleColour2R),
                 .curves = {curve(0, S, T(0, 0.9f, kStyleS), T(0, 0.6f, kStyleS), T(0, 0.4f, kStyleS), T(0, 0.1f, kStyleS), C(0))},
                 .layerRow = 2},
                {.kernel = MP_Kernel::BasicTools,
                 .cells = {cell(0, C(0.5f)), cell(1, T(0.5f, -0.2f, kStyleS)), cell(2, C(0.5f))},
                 .curves = {flat(3)},
                 .layerRow = 4},
                {.kernel = MP_Kernel::FractalGrain,
                 .cells = {cell(0, T(0, 0.11f, kStyleS)), cell(1, T(0, 1, kStyleDerived1)), cell(2, T(0.5f, 0.5f, kStyleS))},
                 .curves = {midtones(3)},
                 .layerRow = 4},
            },
    });
    // The sepia settings are constant and weigh mostly on the dark end, so strength acts through
    // the layer opacity, which counts to 100: 0.5 gives 50. No step here rebuilds the kernel
    // geometry, and the local contrast therefore uses what the block already holds.
    r.push_back({
        .name = MP_Kernel::StyleButtercream,
        .layerRow = MP_Controls::StyleButtercream::layer.row,
        .geometryRow = MP_Controls::StyleButtercream::geometry.row,
        .steps =
            {
                {.kernel = MP_Kernel::LightShadow,
                 .cells = {cell(0, C(1)), cell(1, C(0)), cell(2, T(0.5f, -0.25f, kStyleS)), cell(3, T(0.5f, 0.25f, kStyleS))},
                 .layerRow = 4},
                {.kernel = MP_Kernel::ColorMix, .cells = std::vector{cell(0, T(0, 0.8f, kStyleS))} + colourCells(1, kStyleColour3R), .layerRow = 2},
                {.kernel = MP_Kernel::Sepia,
                 .cells = {cell(1, C(0.1f), 2), cell(1, C(0.1f), 3), cell(1, C(0.8f), 4)},
                 .curves = {curve(0, C(1), C(0.8f), C(0.2f), C(0.04f), C(0.02f), C(0))},
                 .layerRow = 2,
                 .layerOpacity = T(0, 100, kStyleS)},
                localContrast(0.1f, T(0.25f, -0.25f, kStyleS), midtones(2), false),
                {.kernel = MP_Kernel::BasicTools,
                 .cells = {cell(0, C(0.5f)), cell(1, C(0.5f)), cell(2, T(0.5f, 0.25f, kStyleS))},
                 .curves = {flat(3)},
                 .layerRow = 4},
                dynamicLuminance(kStyleP1),
                grain(kStyleP2),
            },
    });
    // The colour shift, the focus and the centre light read the same position, so they stay
    // centred on one point. The first two have fixed settings and follow the strength through
    // their opacity. At full strength the centre light's first two rows become 0.75 and 0.1.
    r.push_back({
        .name = MP_Kernel::StyleHolga,
        .layerRow = MP_Controls::StyleHolga::layer.row,
        .geometryRow = MP_Controls::StyleHolga::geometry.row,
        .steps =
            {
                {.kernel = MP_Kernel::ChromaticMove,
                 .cells = std::vector{cell(0, C(1)), cell(1, C(1)), cell(2, C(0)), cell(3, C(0))} + positionCells(4),
                 .layerRow = 5,
                 .layerType = 1,
                 .layerOpacity = T(0, 100, kStyleS)},
                {.kernel = MP_Kernel::Focus,
                 .cells = std::vector{cell(0, C(0.16f)), cell(1, C(0.7f))} + positionCells(2),
                 .layerRow = 3,
                 .layerType = 6,
                 .layerOpacity = T(0, 100, kStyleS)},
                {.kernel = MP_Kernel::LightShadow,
                 .cells = {cell(0, C(1)), cell(1, C(0)), cell(2, T(0.5f, -0.3f, kStyleS)), cell(3, T(0.5f, 0.25f, kStyleS))},
                 .layerRow = 4},
                {.kernel = MP_Kernel::CenterLight,
                 .cells = std::vector{cell(0, T(0.5f, 0.25f, kStyleS)), cell(1, T(0.5f, -0.4f, kStyleS)), cell(2, C(1))} +
                          positionCells(3),
                 .layerRow = 4},
                dynamicLuminance(kStyleP1),
                grain(kStyleP2),
            },
    });
    // The smoothing is fixed and mixed in by strength through its opacity; local contrast then
    // follows on the smoothed picture. As no step passes a radius, that contrast step leaves the
    // kernel geometry as it finds it.
    r.push_back({
        .name = MP_Kernel::StyleOrton,
        .layerRow = MP_Controls::StyleOrton::layer.row,
        .geometryRow = MP_Controls::StyleOrton::geometry.row,
        .steps =
            {
                {.kernel = MP_Kernel::BasicTools,
                 .cells = {cell(0, C(0.5f)), cell(1, C(0.5f)), cell(2, T(0.5f, 0.1f, kStyleS))},
                 .curves = {midtones(3)},
                 .layerRow = 4},
                {.kernel = MP_Kernel::ImageSmooth,
                 .cells = {cell(0, C(0.2f)), cell(1, C(0.5f))},
                 .curves = {midtones(2)},
                 .layerRow = 3,
                 .layerOpacity = T(0, 100, kStyleS)},
                localContrast(0.2f, T(0.25f, 0.5f, kStyleS), midtones(2), false),
                {.kernel = MP_Kernel::SoftRGBContrast,
                 .cells = {cell(0, C(0.5f)), cell(1, S)},
                 .curves = {curve(2, C(0), C(0.8f), C(1), C(0.9f), C(0.5f), C(0))},
                 .layerRow = 3},
                dynamicLuminance(kStyleP1),
                grain(kStyleP2),
            },
    });
    // The tone curve lifts only the shadows: at full strength 0.2 becomes 0.24 and 0.4 becomes
    // 0.43, while the points from 0.6 up stay on the straight line. Centre light and focus share
    // one position.
    r.push_back({
        .name = MP_Kernel::StyleLomo,
        .layerRow = MP_Controls::StyleLomo::layer.row,
        .geometryRow = MP_Controls::StyleLomo::geometry.row,
        .steps =
            {
                {.kernel = MP_Kernel::CenterLight,
                 .cells = std::vector{cell(0, T(0.5f, 0.15f, kStyleS)), cell(1, T(0.5f, -0.5f, kStyleS)), cell(2, C(1))} +
                          positionCells(3),
                 .layerRow = 4},
                {.kernel = MP_Kernel::BasicTools,
                 .cells = {cell(0, T(0.5f, -0.05f, kStyleS)), cell(1, T(0.5f, 0.25f, kStyleS)), cell(2, C(0.5f))},
                 .curves = {midtones(3)},
                 .layerRow = 4},
                {.kernel = MP_Kernel::Focus,
                 .cells = std::vector{cell(0, C(0.2f)), cell(1, C(0.7f))} + positionCells(2),
                 .layerRow = 3,
                 .layerType = 6,
                 .layerOpacity = T(0, 100, kStyleS)},
                {.kernel = MP_Kernel::GammaColor,
                 .cells = {cell(0, T(0.5f, 0.15f, kStyleS)), cell(1, T(0.5f, 0.1f, kStyleS)), cell(2, T(0.5f, -0.075f, kStyleS))},
                 .layerRow = 3},
                gradation(curve(0, C(0), T(0.2f, 0.04f, kStyleS), T(0.4f, 0.03f, kStyleS), C(0.6f), C(0.8f), C(1))),
                dynamicLuminance(kStyleP1),
                grain(kStyleP2),
            },
    });
    {
        SStyleStep denoise = {.kernel = MP_Kernel::DeNoiseAverage, .cells = {cell(0, S)}, .curves = {flat(1)}, .layerRow = 2};
        // The denoise step sits between two sharpening passes and shares its stretch of progress
        // with the second one.
        denoise.advances = false;
        const SStyleStep sharpen = {.kernel = MP_Kernel::Sharpen, .cells = {cell(0, S)}, .curves = {flat(1)}, .layerRow = 2};
        // The second bleach setting runs backwards: kStyleP3 = 0 gives 1 and kStyleP3 = 1 gives 0.
        // The second setting of Enhance is the one term with two inputs: kStyleP2 = 0.6 at full
        // strength gives 0.3 + 0.1 = 0.4. Local contrast is lowered at the small radius and raised
        // at the two large ones. This chain ends without grain.
        r.push_back({
            .name = MP_Kernel::StyleDurede,
            .layerRow = MP_Controls::StyleDurede::layer.row,
            .geometryRow = MP_Controls::StyleDurede::geometry.row,
            .steps =
                {
                    {.kernel = MP_Kernel::BleachBypass,
                     .cells = {cell(0, T(0, 0.3f, kStyleS)), cell(1, T(1, -1, kStyleP3))},
                     .curves = {midtones(2)},
                     .layerRow = 3},
                    localContrast(0.1f, T(0.25f, -0.125f, kStyleS), flat(2), true, 2.0f),
                    {.kernel = MP_Kernel::Enhance,
                     .cells = {cell(0, C(0.1f)), cell(1, {0, 0.5f, kStyleP2, 0.1f, kStyleS}), cell(2, S)},
                     .curves = {flat(3)},
                     .layerRow = 4,
                     .radius = 0.1f},
                    localContrast(0.3f, T(0.25f, 0.5f, kStyleS), midtones(2)),
                    localContrast(1.0f, T(0.25f, 0.5f, kStyleS), midtones(2)),
                    sharpen,
                    denoise,
                    sharpen,
                    dynamicLuminance(kStyleP1),
                },
        });
    }
    // At full strength the curve runs through 0.02, 0.28, 0.65 and 0.9, deepening shadows and
    // lifting lights; at 0 it is a straight line. The sepia step has no strength term, so its
    // colour is applied at every strength. The bloom shares its progress with the step after it.
    r.push_back({
        .name = MP_Kernel::StyleLithPrint,
        .layerRow = MP_Controls::StyleLithPrint::layer.row,
        .geometryRow = MP_Controls::StyleLithPrint::geometry.row,
        .steps =
            {
                gradation(curve(0, C(0), T(0.2f, -0.18f, kStyleS), T(0.4f, -0.12f, kStyleS), T(0.6f, 0.05f, kStyleS),
                                T(0.8f, 0.1f, kStyleS), C(1))),
                localContrast(0.1f, T(0.25f, -0.25f, kStyleS), midtones(2), true, 2.0f),
                localContrast(1.0f, T(0.25f, 0.5f, kStyleS), midtones(2)),
                {.kernel = MP_Kernel::Sepia, .cells = colourCells(1, kStyleColour3R), .curves = {flat(0)}, .layerRow = 2},
                {.kernel = MP_Kernel::ImageBloom,
                 .cells = {cell(0, C(0.15f)), cell(1, S), cell(2, C(0.35385185f))},
                 .curves = {curve(3, C(0), C(0.04f), C(0.1f), C(0.6f), C(0.8f), C(1))},
                 .layerRow = 4,
                 .radius = 0.15f,
                 .advances = false},
                dynamicLuminance(kStyleP1),
                grain(kStyleP2),
            },
    });
    // Dynamic luminance comes second here, ahead of the colour filters, so the filters and the
    // bloom work on its result. The two filters differ in their first and last settings and grow
    // to 0.5 and 0.95 with strength. Grain stays last, so the bloom does not blur it.
    r.push_back({
        .name = MP_Kernel::StyleInfrared,
        .layerRow = MP_Controls::StyleInfrared::layer.row,
        .geometryRow = MP_Controls::StyleInfrared::geometry.row,
        .steps =
            {
                localContrast(0.1f, T(0.25f, -0.25f, kStyleS), flat(2)),
                dynamicLuminance(kStyleP1),
                {.kernel = MP_Kernel::ColorFilter,
                 .cells = {cell(0, C(0)), cell(1, T(0, 0.5f, kStyleS)), cell(2, C(0))},
                 .layerRow = 3},
                {.kernel = MP_Kernel::ColorFilter,
                 .cells = {cell(0, C(0.291f)), cell(1, T(0, 0.95f, kStyleS)), cell(2, C(1))},
                 .layerRow = 3},
                {.kernel = MP_Kernel::ImageBloom,
                 .cells = {cell(0, C(0.1f)), cell(1, T(0, 0.3f, kStyleS)), cell(2, C(0.348148f))},
                 .curves = {curve(3, C(0), C(0.6f), C(1), C(1), C(0.6f), C(0))},
                 .layerRow = 4,
                 .radius = 0.1f,
                 .advances = false},
                grain(kStyleP2),
            },
    });
    {
        // The mask climbs toward the lights and drops back to 0 at pure white, so the details
        // gather in the bright tones without touching white itself.
        const SStyleCurve highlights = curve(2, C(0), C(0.1f), C(0.25f), C(0.65f), C(1), C(0));
        // At full strength the inner points become 0.28, 0.64, 0.82 and 0.93. keySteps applies the
        // curve three times, so small changes here show strongly.
        const SStyleCurve brighter = curve(0, C(0), T(0.2f, 0.08f, kStyleS), T(0.4f, 0.24f, kStyleS),
                                           T(0.6f, 0.22f, kStyleS), T(0.8f, 0.13f, kStyleS), C(1));
        // The bright style shows its detail windows' sampling at strong details, not that of its
        // softening ones; the dark one hides both in its shadows: those sampled twice as sparsely.
        std::vector<SStyleStep> steps = keySteps(highlights, highlights, highlights, brighter, 1.0f, 2.0f);
        // The tint is appended behind WeighedBW, so that step cannot take the colour out again.
        // The dark style has no such step.
        steps.push_back({.kernel = MP_Kernel::ColorTint, .cells = {cell(0, T(0, 0.5f, kStyleP4))}, .curves = {flat(1)}, .layerRow = 2});
        r.push_back({.name = MP_Kernel::StyleHighKey,
                     .layerRow = MP_Controls::StyleHighKey::layer.row,
                     .geometryRow = MP_Controls::StyleHighKey::geometry.row,
                     .steps = steps});
        // The counterpart for the dark style: the mask peaks at 0.2 and fades toward the lights,
        // with 0 at both ends.
        const SStyleCurve shadows = curve(2, C(0), C(1), C(0.35f), C(0.1f), C(0.05f), C(0));
        // At full strength the inner points fall to 0.07, 0.18, 0.36 and 0.72, again applied three
        // times.
        const SStyleCurve darker = curve(0, C(0), T(0.2f, -0.13f, kStyleS), T(0.4f, -0.22f, kStyleS),
                                         T(0.6f, -0.24f, kStyleS), T(0.8f, -0.08f, kStyleS), C(1));
        r.push_back({.name = MP_Kernel::StyleLowKey,
                     .layerRow = MP_Controls::StyleLowKey::layer.row,
                     .geometryRow = MP_Controls::StyleLowKey::geometry.row,
                     .steps = keySteps(shadows, shadows, shadows, darker, 2.0f, 2.0f)});
    }
    // The three channel controls reach the steps only through crossDerive, which is why luminance
    // and grain read kStyleP3 and kStyleP4 here instead of the usual first two. One control,
    // kStyleP5, feeds four settings of the border light, so they change together.
    r.push_back({
        .name = MP_Kernel::StyleCross,
        .layerRow = MP_Controls::StyleCross::layer.row,
        .geometryRow = MP_Controls::StyleCross::geometry.row,
        .derive = &crossDerive,
        .steps =
            {
                {.kernel = MP_Kernel::ColorGradation,
                 .curves = {crossCurve(0, kStyleDerived0), crossCurve(1, kStyleDerived1), crossCurve(2, kStyleDerived2)},
                 .layerRow = 3},
                dynamicLuminance(kStyleP3),
                grain(kStyleP4),
                {.kernel = MP_Kernel::SoftBorderlight,
                 .cells = {cell(0, C(0.75f)), cell(1, C(0.05f)), cell(2, T(0, 1, kStyleP5)), cell(3, T(0, 1, kStyleP5)),
                           cell(4, T(0, 1, kStyleP5)), cell(5, T(0, 1, kStyleP5))},
                 .curves = {flat(6)},
                 .layerRow = 7},
            },
    });
    return r;
}
} // namespace

// The table is built on the first call, once even when several threads arrive together, and is not
// changed afterwards. Spans and pointers into it therefore stay valid.
std::span<const SStyleRecipe> MP_styleRecipes()
{
    static const std::vector<SStyleRecipe> recipes = buildRecipes();
    return recipes;
}

// Names are compared by their text, not their address, so a name from elsewhere also matches. The
// name must not be null; an unknown one gives null.
const SStyleRecipe* MP_findStyleRecipe(const char* name)
{
    for (const SStyleRecipe& r : MP_styleRecipes())
        if (std::string_view(r.name) == name) return &r;
    return nullptr;
}

namespace
{
int runNamedStyle(const char* name, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                  int srcBpp, int dstBpp, MP_Params* params)
{
    // The lookup result is used without a test, so this may only be called with names that
    // buildRecipes has an entry for.
    return MP_runStyleRecipe(*MP_findStyleRecipe(name), width, height, source, destination, srcBpp, dstBpp, params);
}
} // namespace

// Word serves both as the driver's suffix and as the member of MP_Kernel that names the recipe, so
// the two must be spelled alike.
#define NIVOREL_STYLE_DRIVER(Word)                                                                                    \
    int MP_calcPixel##Word(int width, int height, const std::uint16_t* source, std::uint16_t* destination,            \
                           int srcBpp, int dstBpp, MP_Params* params)                                                 \
    {                                                                                                                 \
        return runNamedStyle(MP_Kernel::Word, width, height, source, destination, srcBpp, dstBpp, params);            \
    }
// A new style needs an entry in buildRecipes as well as a line here. Indian Summer is not listed,
// because its driver starts with a pixel pass of its own before it runs steps.
NIVOREL_STYLE_DRIVER(Aging)
NIVOREL_STYLE_DRIVER(StyleButtercream)
NIVOREL_STYLE_DRIVER(StyleHolga)
NIVOREL_STYLE_DRIVER(StyleOrton)
NIVOREL_STYLE_DRIVER(StyleLomo)
NIVOREL_STYLE_DRIVER(StyleDurede)
NIVOREL_STYLE_DRIVER(StyleLithPrint)
NIVOREL_STYLE_DRIVER(StyleInfrared)
NIVOREL_STYLE_DRIVER(StyleHighKey)
NIVOREL_STYLE_DRIVER(StyleLowKey)
NIVOREL_STYLE_DRIVER(StyleCross)
#undef NIVOREL_STYLE_DRIVER
