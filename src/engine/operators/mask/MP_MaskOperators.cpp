/*
 * Narrows a shared 16-bit selection by one new mask per call and paints the result into the
 * destination image. Masks take one of three paths: runMeasure for luminance and colour measures,
 * runGeometric for the gradient and the vignette, and runLikelihood for skin, sky and vegetation.
 * Each path checks the shared buffers with beginMask, builds its own mask in the temporary one and
 * ends in finishMask, which intersects it with the selection. The selection outlives the call, so
 * successive masks combine until MaskRemove frees the buffers.
 */
#include "engine/operators/mask/MP_MaskOperators.h"

#include "engine/operators/mask/MP_MaskKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_BandRunner.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/painter/MP_PainterMaskFilters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace
{
using Pixel = const std::uint16_t*;

// ---- Shared steps ----------------------------------------------------------------------------

struct SSelection
{
    // Both pointers are borrowed from the state behind the MP_UI getters; nothing here frees them
    // through this struct.
    std::uint16_t* mask = nullptr; // the selection, narrowed by every mask operator
    std::uint16_t* temp = nullptr; // this operator's own mask
};

// The selection state for an image of width x height, or null masks when it is missing
// or was made for another size. A distinct destination gets the source first.
bool beginMask(int width, int height, const std::uint16_t* source, std::uint16_t* destination, SSelection& s)
{
    if (source == nullptr || destination == nullptr) return false;
    s.mask = MP_UI_GetSelectionMask();
    s.temp = MP_UI_GetSelectionMaskTemp();
    if (s.mask == nullptr || s.temp == nullptr) return false;
    // The later loops index both buffers with this width and height, so another size could run
    // past their end. The callers report this case as MP_ZEROPOINTER too, the same as a missing
    // buffer.
    if (MP_UI_GetMaskBufferWidth() != width || MP_UI_GetMaskBufferHeight() != height) return false;
    return true;
}

// Six bytes are three 16-bit channels. Working in place is allowed and skips the copy, but buffers
// that overlap only in part are not, because of memcpy. The size is multiplied as size_t so that a
// large image does not overflow int.
void copySource(int width, int height, const std::uint16_t* source, std::uint16_t* destination)
{
    if (destination != source) std::memcpy(destination, source, std::size_t(width) * std::size_t(height) * 6);
}

// The preview scale shrinks the radius along with the picture: a value of 0.2 gives 10 at full
// size and 5 at a scale of 0.5.
float blurRadius(float v, const MP_Params* params)
{
    return v * 50.0f * params->previewscalingfactor;
}

float luminanceAdd(float v)
{
    const float a = 2.0f * std::fabs(v - 0.5f);
    return MP_sign(v - 0.5f) * a * a;
}

// Truncation after adding 0.4 puts the switch at 0.6: 0.6 gives 1 and 0.5 gives 0.
int invertValue(float v)
{
    return static_cast<int>(v + 0.4f);
}

// The blend takes an integer weight, with 16384 for a fully shown selection and 8192 for half.
int displayAmount(float v)
{
    return static_cast<int>(v * 16384.0f);
}

// The closing steps every mask shares: invert the operator's mask, intersect it into the
// selection, re-stretch the selection (measure masks), and show it.
// NonDetails also erodes the selection once before it is shown; the scratch of the erosion
// is had before the selection changes, so that a refusal leaves the selection as it was.
[[nodiscard]] int finishMask(const SSelection& s, int width, int height, int invert, bool restretch,
                             bool erode, int display, std::uint16_t* destination, MP_Params* params)
{
    // Only the success of the request matters here, so the pointer is not kept. The size is one
    // 16-bit sample per pixel.
    if (erode && MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2) == nullptr)
        return MP_OUTOFMEMORY;
    // Inversion touches this operator's mask alone. Done after the intersection, it would also
    // invert what earlier masks had selected.
    MP_MT_InvertGrey16Mask(s.temp, width, height, invert, params);
    MP_MT_MinGrey16Masks(s.mask, s.temp, width, height, params);
    // Two partial masks can leave a selection with a low peak, which this stretches again. The
    // geometric and likelihood paths pass false and keep the levels they computed.
    if (restretch) MP_MT_NormalizeGrey16Mask(s.mask, width, height, params);
    if (erode)
        if (const int eroded = MP_MT_CalcSPGrey16Erode(1, width, height, s.mask); eroded != MP_SUCCESS)
            return eroded;
    // Blends onto what the destination already holds, so the source must have been copied there
    // before this step.
    MP_MT_BlendGrey16MaskIntoRGB16(destination, s.mask, width, height, display, params);
    return MP_SUCCESS;
}

// ---- Measure masks -----------------------------------------------------------------------------

// The closing controls of a measure mask, and its strength where it has one.
struct SMeasureRows
{
    // While this is false, `strength` is an empty control and must not be used as a key;
    // runMeasure falls back to 0.5.
    bool hasStrength = false;
    SKernelControl strength;
    SKernelControl blur;
    SKernelControl add;
    SKernelControl invert;
    SKernelControl display;
};

// Turns a control struct, known only as a type, into plain data, so that runMeasure need not be a
// template. The struct must have `blur`, `add`, `invert` and `display`; a missing one stops the
// build.
template <class C> constexpr SMeasureRows measureRowsOf()
{
    SMeasureRows rows{false, {}, C::blur, C::add, C::invert, C::display};
    // Tests for the member at compile time. MaskMinMax and MaskGradation have no strength and skip
    // this branch.
    if constexpr (requires { C::strength; })
    {
        rows.hasStrength = true;
        rows.strength = C::strength;
    }
    return rows;
}

// The curve of the per-pixel measure masks: (g + (1 - g) x)^P with the strength's exponent
// and floor.
struct SMeasureCurve
{
    float exponent;
    float floor;
    // A strength of 0.5 gives exponent 1, a nearly straight line. At 1 the exponent drops to about
    // 0.001 and lifts almost every value to full; at 0 it rises to about 5 and keeps only high
    // values, so x = 0.5 ends near 2050 of 65535.
    explicit SMeasureCurve(float s)
    {
        if (s >= 0.5f)
        {
            // The factor is just under 2 so that the exponent stays above zero. With exactly 2 a
            // full strength would give exponent 0, and every pixel would get the same value.
            const float a = (s - 0.5f) * 1.999f;
            exponent = 1.0f - a * a;
        }
        else
        {
            const float a = (0.5f - s) * 1.999f;
            exponent = 4.0f * a * a + 1.0f;
        }
        // Runs from 0.0001 at strength 0 to 0.000001 at strength 1. It keeps the base of the power
        // above zero, so a small exponent can lift even x = 0: at full strength that pixel reaches
        // about 0.986.
        floor = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    }
    int operator()(float x) const
    {
        return static_cast<int>(std::pow(floor + (1.0f - floor) * x, exponent) * 65535.0f);
    }
};

// What a measure mask computes per pixel: its raw mask value (before the luminance term)
// from the source pixel and its luminance value.
using MeasureFn = int (*)(Pixel rgb, int L, const void* context);

// Decides who fills the temporary mask. Detail and NonDetail share one toolbox call and need no
// `fn`; PerPixel calls `fn` for each pixel, so it must be set.
enum class EOwnMask
{
    Detail,
    NonDetail,
    PerPixel,
};

struct SMeasure
{
    EOwnMask kind = EOwnMask::PerPixel;
    SMeasureRows rows;
    MeasureFn fn = nullptr;
    // Borrowed for the length of runMeasure. The drivers point it at arrays on their own stack,
    // which works because it is not kept after the call.
    const void* context = nullptr;
    // A spline row filled into the run's curve table once the selection is checked; the
    // table is then the measure's context.
    int curveRow = -1;
};

// Runs in a fixed order: check, reserve memory, copy the image, derive the luminance, build the
// mask, stretch, smooth, stretch again, finish. The luminance feeds the measure first and its
// buffer then serves the smoothing.
int runMeasure(const SMeasure& m, int width, int height, const std::uint16_t* source,
               std::uint16_t* destination, int guide1, int guide2, MP_Params* params)
{
    SSelection s;
    // `params` is tested first because everything after beginMask reads through it.
    if (params == nullptr || !beginMask(width, height, source, destination, s)) return MP_ZEROPOINTER;
    const auto controls = MP_controlsOf(params);
    // Used only by the two detail kinds. Per-pixel measures carry their strength in the context
    // array instead.
    const float strength = m.rows.hasStrength ? controls[m.rows.strength] : 0.5f;
    const float radius = blurRadius(controls[m.rows.blur], params);
    const float add = luminanceAdd(controls[m.rows.add]);
    int invert = invertValue(controls[m.rows.invert]);
    const int display = displayAmount(controls[m.rows.display]);
    const std::size_t samples = std::size_t(width) * std::size_t(height);

    auto* lum = static_cast<std::uint16_t*>(MP_Alloc(samples * 2));
    std::uint16_t* guide = nullptr;
    // The guide is optional. If its allocation fails the run goes on without it, which is why the
    // memory test below leaves it out.
    if (MP_UI_GetOptionFlags() > 0) guide = static_cast<std::uint16_t*>(MP_Alloc(samples * 6));
    // NonDetails erodes the selection in the engine scratch: take it before anything is written.
    const bool scratch = m.kind != EOwnMask::NonDetail || MP_GetBuffer(samples * 2) != nullptr;
    // A table is requested only for a measure with a curve row. It lives until the function
    // returns, so it outlasts the bands that read it.
    MP_CurveTable curve(m.curveRow >= 0);
    if (lum == nullptr || !scratch || (m.curveRow >= 0 && !curve))
    {
        MP_Free(guide);
        MP_Free(lum);
        return MP_OUTOFMEMORY;
    }
    // The first write to the image comes after every memory test above, so those refusals leave
    // the destination as it was.
    copySource(width, height, source, destination);
    const void* context = m.curveRow >= 0 ? MP_FrameMaskingTable(m.curveRow, params, curve) : m.context;
    const bool guided = guide != nullptr && MP_UI_GetOptionFlags() > 0;
    (void)guide1, (void)guide2;
    if (guided) MP_TMcalcGuide(0.25f, source, guide, width, height, params->panoramamode != 0);
    MP_MT_CalcGrey16Luminance(source, guided ? guide : nullptr, lum, width, height, params);

    switch (m.kind)
    {
    case EOwnMask::Detail:
    case EOwnMask::NonDetail:
        // Both kinds use the same calculation with mirrored strength, so 0.3 for NonDetail acts as
        // 0.7 for Detail. The other half of the difference is the flipped inversion near the end.
        MP_MT_CalcGrey16DetailMask(m.kind == EOwnMask::Detail ? strength : 1.0f - strength, add, 1.0f, 1,
                                   MP_FrameBandCount(), width, height, lum, s.temp, params);
        break;
    case EOwnMask::PerPixel:
        MP_runBands(
            height, MP_FrameBandCount(),
            [&](int y0, int y1)
            {
                // Each band writes only its own rows of the temporary mask. The index is formed as
                // ptrdiff_t because rows times width can exceed int.
                for (std::ptrdiff_t i = std::ptrdiff_t(y0) * width; i < std::ptrdiff_t(y1) * width; ++i)
                {
                    const int L = lum[i];
                    const int value = m.fn(source + 3 * i, L, context) + MP_maskLuminanceAdd(add, L);
                    // The added luminance can push the sum out of range either way. Without the
                    // clamp the cast would wrap, turning 70000 into 4464.
                    s.temp[i] = static_cast<std::uint16_t>(std::clamp(value, 0, 65535));
                }
            });
        break;
    }
    // Stretched before smoothing so that the blur works on the full range, and once more
    // afterwards because averaging lowers the peaks.
    MP_MT_NormalizeGrey16Mask(s.temp, width, height, params);
    // The luminance buffer is passed on as work space, so its contents must not be relied on after
    // this call. A failure here returns before the selection is touched.
    if (const int blurred =
            MP_MT_BlurGrey16MaskWithBuffer(s.temp, width, height, radius, lum, params->panoramamode != 0);
        blurred != MP_SUCCESS)
    {
        MP_Free(guide);
        MP_Free(lum);
        return blurred;
    }
    MP_MT_NormalizeGrey16Mask(s.temp, width, height, params);
    // NonDetails selects what Details leaves: inverted unless asked to invert.
    if (m.kind == EOwnMask::NonDetail) invert = invert == 0 ? 1 : 0;
    // Measure masks are the only ones that ask for the selection to be stretched again, and among
    // them only NonDetail asks for erosion.
    const int finished = finishMask(s, width, height, invert, true, m.kind == EOwnMask::NonDetail, display,
                                    destination, params);
    MP_Free(guide);
    MP_Free(lum);
    return finished;
}

// A per-pixel measure x (0..1) through the strength's curve.
template <float (*X)(Pixel, int, const float*)> int curved(Pixel rgb, int L, const void* context)
{
    const auto* c = static_cast<const float*>(context); // [0] strength, then the measure's own values
    // The measure gets the whole array, strength included, so its own values start at index 1.
    return SMeasureCurve(c[0])(X(rgb, L, c));
}

float unitMaskOperators(int v)
{
    return static_cast<float>(v) / 65535.0f;
}

float luminanceX(Pixel, int L, const float*)
{
    return unitMaskOperators(L);
}

// The spread between the largest and smallest channel, divided by the largest. Black returns 0
// early because the division would have no meaning there.
float saturationX(Pixel rgb, int, const float*)
{
    const float r = unitMaskOperators(rgb[0]), g = unitMaskOperators(rgb[1]), b = unitMaskOperators(rgb[2]);
    const float hi = std::max({r, g, b});
    if (hi <= 0.0f) return 0.0f;
    float spread = hi - std::min({r, g, b});
    // A pure grey gets a tiny spread in place of zero: at a brightness of 0.5 it measures 0.002.
    // The clamp below limits the quotient when the brightest channel is under 0.001.
    if (spread <= 0.0f) spread = 0.001f;
    return std::clamp(spread / hi, 0.0f, 1.0f);
}

float colorX(Pixel rgb, int, const float* c)
{
    const float dr = 1.0f - std::fabs(c[1] - unitMaskOperators(rgb[0]));
    const float dg = 1.0f - std::fabs(c[2] - unitMaskOperators(rgb[1]));
    const float db = 1.0f - std::fabs(c[3] - unitMaskOperators(rgb[2]));
    const float m = (dr * dr + dg * dg + db * db) / 3.0f;
    return m * m * m * m;
}

// Zero up to half brightness, then a straight rise to 1 at white; 0.75 gives 0.5.
float highlightsX(Pixel, int L, const float*)
{
    return std::max(0.0f, 2.0f * unitMaskOperators(L) - 1.0f);
}

// A tent with its peak at half brightness: 0.5 gives 1, 0.25 and 0.75 give 0.5, black and white
// give 0.
float midtonesX(Pixel, int L, const float*)
{
    return 1.0f - 2.0f * std::fabs(0.5f - unitMaskOperators(L));
}

// The mirror image of highlightsX: black gives 1, 0.25 gives 0.5, and the upper half gives 0.
float shadowsX(Pixel, int L, const float*)
{
    return std::max(0.0f, 2.0f * (1.0f - unitMaskOperators(L)) - 1.0f);
}

template <int Channel> float channelX(Pixel rgb, int, const float*)
{
    // The added 1 keeps the division defined for a black pixel. Squaring favours a dominant
    // channel: a neutral grey has a share of one third and measures about 0.11.
    const float share = static_cast<float>(rgb[Channel]) / static_cast<float>(rgb[0] + rgb[1] + rgb[2] + 1);
    return share * share;
}

// Luminance between a black and a white point: fully selected, else not at all.
int minMaxMask(Pixel, int L, const void* context)
{
    const auto* c = static_cast<const float*>(context); // black, white
    const float l = unitMaskOperators(L);
    // Both limits belong to the selection. The edge is hard here and becomes gradual only through
    // the smoothing in runMeasure.
    return c[0] <= l && l <= c[1] ? 65535 : 0;
}

// The luminance through the operator's own curve.
int gradationMask(Pixel, int L, const void* context)
{
    // L indexes the table directly, so the table needs an entry for each of the 65536 luminance
    // values.
    return static_cast<int>(static_cast<const float*>(context)[L] * 65535.0f);
}

template <class C>
int runCurved(MeasureFn fn, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
              int guide1, int guide2, MP_Params* params)
{
    // Needed in addition to the check in runMeasure, because the controls are read before that
    // call.
    if (params == nullptr) return MP_ZEROPOINTER;
    const auto controls = MP_controlsOf(params);
    float context[4] = {controls[C::strength], 0.0f, 0.0f, 0.0f};
    // Of the control structs passed here only MaskColor has this member; for the others the three
    // extra values stay zero and no measure reads them.
    if constexpr (requires { C::colour; })
        for (int k = 0; k < 3; ++k)
            context[1 + k] = controls.at(C::colour, k);
    SMeasure m;
    m.rows = measureRowsOf<C>();
    m.fn = fn;
    m.context = context;
    return runMeasure(m, width, height, source, destination, guide1, guide2, params);
}

// ---- Geometric and colour-likelihood masks: row sections ---------------------------------------

// The operator's own mask, pixel by pixel, in row sections: value(x, y, pixel) in 0..65535.
template <class Value> void fillOwnMask(std::uint16_t* temp, int width, int height, Value&& value)
{
    // `value` receives a row number and a pointer to that row's first sample and fills the whole
    // row itself. Calls for different rows write to separate samples.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     value(y, temp + std::ptrdiff_t(y) * width);
                             });
}

// Serves masks that depend on position alone, so there is no luminance, smoothing or scratch
// memory. `row` computes one line of the mask.
template <class C, class RowFn>
int runGeometric(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params, RowFn&& row)
{
    SSelection s;
    if (params == nullptr || !beginMask(width, height, source, destination, s)) return MP_ZEROPOINTER;
    copySource(width, height, source, destination);
    fillOwnMask(s.temp, width, height, row);
    const auto controls = MP_controlsOf(params);
    // The two false flags keep the computed levels as they are: no new stretch of the selection
    // and no erosion.
    return finishMask(s, width, height, invertValue(controls[C::invert]), false, false,
                      displayAmount(controls[C::display]), destination, params);
}

using WeightFn = float (*)(float h, float s, float v, float tolerance);

// Skin, sky and vegetation: the colour's likelihood, median-filtered and smoothed.
template <class C>
int runLikelihood(WeightFn weight, bool invertFirst, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, MP_Params* params)
{
    SSelection s;
    if (params == nullptr || !beginMask(width, height, source, destination, s)) return MP_ZEROPOINTER;
    // The median works in the engine scratch: take it before anything is written.
    if (MP_GetBuffer(std::size_t(width) * std::size_t(height) * 2) == nullptr) return MP_OUTOFMEMORY;
    copySource(width, height, source, destination);
    const auto controls = MP_controlsOf(params);
    // The power raises middle settings and leaves the ends in place: 0.5 becomes about 0.59, while
    // 0 and 1 stay.
    const float tolerance = std::pow(controls[C::tolerance], 0.75f);
    // The sky fades out towards its horizon.
    constexpr bool withHorizon = std::is_same_v<C, MP_Controls::MaskSky>;
    float horizon = 0.0f;
    // The lower limit keeps the division by the horizon defined when it is set to the top edge.
    // Column 1 holds the y.
    if constexpr (withHorizon) horizon = std::max(0.001f, controls.at(C::horizon, 1));
    fillOwnMask(s.temp, width, height,
                [&](int y, std::uint16_t* out)
                {
                    float fade = 1.0f;
                    if (withHorizon)
                    {
                        const float fy = static_cast<float>(y) / static_cast<float>(height);
                        const float q = fy / horizon;
                        // The fourth power holds the sky nearly full for most of the way. With the
                        // horizon at 0.5, a row at a quarter of the height still has about 0.94;
                        // from the horizon down it is 0.
                        fade = fy < horizon ? 1.0f - q * q * q * q : 0.0f;
                    }
                    const std::uint16_t* in = source + std::ptrdiff_t(y) * width * 3;
                    for (int x = 0; x < width; ++x)
                    {
                        float h, sat, v;
                        MP_RGBtoHSV(unitMaskOperators(in[3 * x]), unitMaskOperators(in[3 * x + 1]),
                                    unitMaskOperators(in[3 * x + 2]), &h, &sat, &v);
                        // Clamped before scaling so that the cast to 16 bits below cannot leave
                        // its range, whatever the weight function returns.
                        const float w = std::clamp(weight(h, sat, v, tolerance) * fade, 0.0f, 1.0f);
                        const int value = static_cast<int>(w * 65535.0f);
                        // This inversion comes before the median and the smoothing, whereas the
                        // one chosen by slider comes after them in finishMask. With both set, they
                        // work against each other.
                        out[x] = static_cast<std::uint16_t>(invertFirst ? 65535 - value : value);
                    }
                });
    // A failure here or in the smoothing returns before finishMask, so the selection keeps its
    // former state although the destination already holds the source.
    if (const int median = MP_MT_CalcSPGrey16Median(1, width, height, s.temp); median != MP_SUCCESS)
        return median;
    if (const int blurred = MP_MT_BlurGrey16Mask(s.temp, width, height, blurRadius(controls[C::blur], params),
                                                 params->panoramamode != 0);
        blurred != MP_SUCCESS)
        return blurred;
    return finishMask(s, width, height, invertValue(controls[C::invert]), false, false,
                      displayAmount(controls[C::display]), destination, params);
}
} // namespace

// ---- Drivers ------------------------------------------------------------------------------------

#define MP_MASK_DRIVER(Name)                                                                                 \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int guide1, int guide2, MP_Params* params)

// Bypasses runCurved because the strength goes to the toolbox's detail calculation and not through
// the per-pixel power curve.
MP_MASK_DRIVER(MaskDetail)
{
    SMeasure m;
    m.kind = EOwnMask::Detail;
    m.rows = measureRowsOf<MP_Controls::MaskDetail>();
    return params ? runMeasure(m, width, height, source, destination, guide1, guide2, params)
                  : MP_ZEROPOINTER;
}

MP_MASK_DRIVER(MaskNonDetail)
{
    SMeasure m;
    m.kind = EOwnMask::NonDetail;
    m.rows = measureRowsOf<MP_Controls::MaskNonDetail>();
    return params ? runMeasure(m, width, height, source, destination, guide1, guide2, params)
                  : MP_ZEROPOINTER;
}

// `curved<luminanceX>` is an ordinary function with the measure built in, so its address fits
// MeasureFn and the one runMeasure can serve every measure.
MP_MASK_DRIVER(MaskLuminance)
{
    return runCurved<MP_Controls::MaskLuminance>(&curved<luminanceX>, width, height, source, destination,
                                                 guide1, guide2, params);
}

MP_MASK_DRIVER(MaskSaturation)
{
    return runCurved<MP_Controls::MaskSaturation>(&curved<saturationX>, width, height, source, destination,
                                                  guide1, guide2, params);
}

// Nothing here mentions the picked colour: runCurved finds it through the control struct, and
// colorX reads it at indices 1 to 3.
MP_MASK_DRIVER(MaskColor)
{
    return runCurved<MP_Controls::MaskColor>(&curved<colorX>, width, height, source, destination, guide1,
                                             guide2, params);
}

MP_MASK_DRIVER(MaskHighlights)
{
    return runCurved<MP_Controls::MaskHighlights>(&curved<highlightsX>, width, height, source, destination,
                                                  guide1, guide2, params);
}

MP_MASK_DRIVER(MaskMidtones)
{
    return runCurved<MP_Controls::MaskMidtones>(&curved<midtonesX>, width, height, source, destination,
                                                guide1, guide2, params);
}

MP_MASK_DRIVER(MaskShadows)
{
    return runCurved<MP_Controls::MaskShadows>(&curved<shadowsX>, width, height, source, destination, guide1,
                                               guide2, params);
}

// The three channel drivers share one control struct and differ only in the channel index given to
// channelX.
MP_MASK_DRIVER(MaskChannelR)
{
    return runCurved<MP_Controls::MaskChannel>(&curved<channelX<0>>, width, height, source, destination,
                                               guide1, guide2, params);
}

MP_MASK_DRIVER(MaskChannelG)
{
    return runCurved<MP_Controls::MaskChannel>(&curved<channelX<1>>, width, height, source, destination,
                                               guide1, guide2, params);
}

MP_MASK_DRIVER(MaskChannelB)
{
    return runCurved<MP_Controls::MaskChannel>(&curved<channelX<2>>, width, height, source, destination,
                                               guide1, guide2, params);
}

MP_MASK_DRIVER(MaskMinMax)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::MaskMinMax;
    const auto controls = MP_controlsOf(params);
    // Black spans 0..0.999 and white 0.001..1, so equal settings still leave a band 0.001 wide:
    // 0.5 for both gives 0.4995 to 0.5005.
    const float black = 0.999f * controls[C::black];
    float white = 0.999f * controls[C::white] + 0.001f;
    // If the points are crossed, black wins and white follows just above it: black at 0.8 and
    // white at 0.2 select from 0.7992 to 0.8002.
    if (white <= black) white = black + 0.001f;
    const float points[2] = {black, white};
    SMeasure m;
    m.rows = measureRowsOf<C>();
    m.fn = &minMaxMask;
    m.context = points;
    return runMeasure(m, width, height, source, destination, guide1, guide2, params);
}

MP_MASK_DRIVER(MaskGradation)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::MaskGradation;
    SMeasure m;
    m.rows = measureRowsOf<C>();
    m.fn = &gradationMask;
    // The context stays null here; runMeasure replaces it with the table filled from this row.
    m.curveRow = C::curve.row;
    return runMeasure(m, width, height, source, destination, guide1, guide2, params);
}

MP_MASK_DRIVER(MaskGradient)
{
    (void)guide1, (void)guide2;
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::MaskGradient;
    const auto controls = MP_controlsOf(params);
    const float e = controls[C::width];
    const float x1 = controls[C::line], y1 = controls.at(C::line, 1);
    const float x2 = controls.at(C::line, 2), y2 = controls.at(C::line, 3);
    const float ux = x2 - x1, uy = y2 - y1;
    float d2 = ux * ux + uy * uy;
    // If both ends of the line coincide, the direction is zero and so is t below. The distance is
    // then taken from that single point, and the band becomes a spot.
    if (d2 <= 0.0f) d2 = 0.001f;
    const float exponent = 0.25f + 0.75f * e;
    // Width sets both falloff and threshold: 0 gives exponent 0.25 and cut 0.99, a thin line,
    // while 1 gives exponent 1 and cut 0. The cut never passes 0.99 for a width in 0..1, so the
    // division by 1 - cut stays defined.
    const float cut = 0.99f - 0.99f * e;
    const float step = 1.0f / static_cast<float>(width);
    return runGeometric<C>(
        width, height, source, destination, params,
        [&](int y, std::uint16_t* out)
        {
            const float fy = static_cast<float>(y) / static_cast<float>(height);
            float fx = 0.0f;
            for (int x = 0; x < width; ++x, fx += step)
            {
                // Projects the pixel onto the line. t is not limited to 0..1, so the band
                // continues past both ends of the line.
                const float t = ((fx - x1) * ux + (fy - y1) * uy) / d2;
                // What remains after removing the part along the line points straight away from
                // it, and q is its squared length. At width 0.5 a distance of 0.1 gives q = 0.01
                // and a value of about 0.89.
                const float ox = fx - x1 - t * ux, oy = fy - y1 - t * uy;
                const float q = ox * ox + oy * oy;
                const float value =
                    std::max(0.0f, 1.0f - std::min(1.0f, std::pow(q, exponent)) - cut) / (1.0f - cut);
                out[x] = static_cast<std::uint16_t>(std::clamp(value, 0.0f, 1.0f) * 65535.0f);
            }
        });
}

MP_MASK_DRIVER(MaskVignette)
{
    (void)guide1, (void)guide2;
    if (params == nullptr) return MP_ZEROPOINTER;
    using C = MP_Controls::MaskVignette;
    const auto controls = MP_controlsOf(params);
    // The inverse of the mask's reach, so scaled distances hit 1 at its edge. The 0.01 keeps a
    // zero radius from dividing by zero and leaves a small spot instead.
    const float f = 1.0f / (std::sqrt(2.0f) * controls[C::radius] + 0.01f);
    const float cx = controls[C::centre], cy = controls.at(C::centre, 1);
    return runGeometric<C>(width, height, source, destination, params,
                           [&](int y, std::uint16_t* out)
                           {
                               const float dy = f * (static_cast<float>(y) / static_cast<float>(height) - cy);
                               for (int x = 0; x < width; ++x)
                               {
                                   const float dx =
                                       f * (static_cast<float>(x) / static_cast<float>(width) - cx);
                                   // Limiting q to 1 gives every pixel beyond the edge exactly 0.
                                   // Otherwise the difference below would go negative and not fit
                                   // the unsigned cast.
                                   const float q = std::min(1.0f, dx * dx + dy * dy);
                                   out[x] = static_cast<std::uint16_t>((1.0f - std::sqrt(q)) * 65535.0f);
                               }
                           });
}

MP_MASK_DRIVER(MaskSkin)
{
    (void)guide1, (void)guide2;
    return runLikelihood<MP_Controls::MaskSkin>(&MP_calcSkinWeight, false, width, height, source, destination,
                                                params);
}

// Uses the same weight and controls as MaskSkin, with the likelihood inverted before filtering, so
// skin is taken out of the selection.
MP_MASK_DRIVER(MaskProtectSkin)
{
    (void)guide1, (void)guide2;
    return runLikelihood<MP_Controls::MaskSkin>(&MP_calcSkinWeight, true, width, height, source, destination,
                                                params);
}

// The control type does more than name rows here: it is what switches on the horizon fade in
// runLikelihood.
MP_MASK_DRIVER(MaskSky)
{
    (void)guide1, (void)guide2;
    return runLikelihood<MP_Controls::MaskSky>(&MP_calcSkyWeight, false, width, height, source, destination,
                                               params);
}

MP_MASK_DRIVER(MaskGrass)
{
    (void)guide1, (void)guide2;
    return runLikelihood<MP_Controls::MaskGrass>(&MP_calcGrassWeight, false, width, height, source,
                                                 destination, params);
}

// Ends the selection instead of narrowing it, and accepts a null `params` because it reads no
// controls.
MP_MASK_DRIVER(MaskRemove)
{
    (void)guide1, (void)guide2, (void)params;
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    // Comes after the pointer test, so a refused call keeps the selection, but before the size
    // test, so an empty image still drops it.
    MP_UI_FreeMaskBuffers();
    // A negative size would turn into a huge byte count once converted to size_t, so the copy is
    // skipped for it.
    if (width > 0 && height > 0) copySource(width, height, source, destination);
    return MP_SUCCESS;
}

#undef MP_MASK_DRIVER
