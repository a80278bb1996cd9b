// CExposureSeries::CalcRAWAdjustOnBuffer: develops one 16-bit RGB buffer with a RAW
// adjustment, in place on the destination, pass after pass through the engine kernels.

#include "model/RawDevelopmentChain.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "model/RawModuleData.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace
{
// The default executor. The two sixes are the bytes per pixel of source and destination, three
// 16-bit channels each, so both planes must be interleaved RGB without row padding.
int executeThroughManager(const char* name, int width, int height, std::uint16_t* source,
                          std::uint16_t* destination, MP_Params* params, int progressStage,
                          float progressStart, float progressSpan, const SKernelRunOptions& run)
{
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6, 6, params,
                                                       progressStage, progressStart, progressSpan, true, true,
                                                       run);
}

// Every kernel call of the chain goes through this pointer, so replacing it redirects the image
// passes and the mask geometry together. It has no lock and must not be exchanged while a
// development runs on another thread.
RawKernelExecutor g_executor = &executeThroughManager;
// Stays empty until SetPainterMaskSource is called; the mask step tests for that before it calls
// the source.
PainterMaskSource g_painterMasks;

using V = SRawModuleValues;

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

bool differs(float v, float neutral)
{
    return std::fabs(v - neutral) >= 0.001f;
}

// Writes six x,y pairs into the first twelve values of the row. The x positions are fixed at 0,
// 0.2, 0.4, 0.6, 0.8 and 1, so a caller chooses the outputs only. Later values of the row keep
// what they held.
void curveRow(MP_Params& b, int row, const float (&outputs)[6])
{
    for (int i = 0; i < 6; ++i)
    {
        b.p[row][2 * i] = 0.2f * float(i);
        b.p[row][2 * i + 1] = outputs[i];
    }
}
void flatRow(MP_Params& b, int row)
{
    curveRow(b, row, {1, 1, 1, 1, 1, 1});
}
// Weakens both ends of the curve: the outputs are 0 at x = 0 and x = 1, 0.8 at 0.2 and 0.8, and 1
// at the two middle points.
void bellRow(MP_Params& b, int row)
{
    curveRow(b, row, {0, 0.8f, 1, 1, 0.8f, 0});
}
// The plain layer setting is the pair 0 and 100. Passes such as Polfilter or GaussSmooth write
// their own second value instead, so that the slider scales it.
void layerRow(MP_Params& b, int row)
{
    b.p[row][0] = 0.0f;
    b.p[row][1] = 100.0f;
}
// The block is shared by all passes and not zeroed between them, so numbers an earlier pass left
// in this row have to be removed here.
void clearRow(MP_Params& b, int row)
{
    std::memset(b.p[row], 0, sizeof(b.p[row]));
}
// The same rows of a kernel's declared controls: its masking curve flat or as a bell, its
// layer row, its geometry row cleared.
void flatRow(MP_Params& b, const SKernelControl& curve)
{
    flatRow(b, curve.row);
}
void bellRow(MP_Params& b, const SKernelControl& curve)
{
    bellRow(b, curve.row);
}
void layerRow(MP_Params& b, const SKernelControl& layer)
{
    layerRow(b, layer.row);
}
void clearRow(MP_Params& b, const SKernelControl& geometry)
{
    clearRow(b, geometry.row);
}
// Masking curve over the zones: shadows, midtones, lights.
void zoneRow(MP_Params& b, int row, float s, float m, float l)
{
    // Each zone sets two neighbouring points fully and reaches a quarter into the adjoining zone.
    // With s = 0, m = 1, l = 0 the outputs are 0, 0.25, 1, 1, 0.25, 0. With all three at 1 the
    // sums of 1.25 are clamped, which gives a flat curve at 1.
    curveRow(b, row,
             {clamp01(s), clamp01(s + 0.25f * m), clamp01(0.25f * s + m), clamp01(0.25f * l + m),
              clamp01(l + 0.25f * m), clamp01(l)});
}

// Local-contrast strength of clarity and micro detail: the value itself up to 0.25
// (weaker local contrast below), above it the excess doubled, so the kernel's strength
// rises from 0 at 0.25 and grows steadily with the value.
float localContrastStrength(float c)
{
    // Both branches meet at 0.25, so the slider has no jump there. For example 0.2 stays 0.2, 0.5
    // becomes 0.75 and 1 becomes 1.75.
    return c <= 0.25f ? c : 0.25f + 2.0f * (c - 0.25f);
}

// The geometry rows of the RAW geometry kernel: the same for the images and the masks.
void fillGeometryRows(MP_Params& b, const SRawModuleValues& values)
{
    // Expects a block whose general fields are already set and writes only the controls below.
    // CalcRAWAdjustOnBuffer and ApplyRawGeometry both come through here, which keeps the painter's
    // masks aligned with the developed picture; a new geometry control belongs here and not in one
    // of the callers.
    auto w = [&](int value) { return values.Value(value); };
    using C = MP_Controls::RAWGeometry;
    const auto controls = MP_controlsOf(b);
    controls[C::lens] = w(V::eDISTORTION_LENS);
    controls[C::vertical] = w(V::eDISTORTION_VERTICAL);
    controls[C::horizontal] = w(V::eDISTORTION_HORIZONTAL);
    controls[C::rotation] = w(V::eDISTORTION_ROTATE);
    // Shifted so that the slider's middle position becomes 0; the slider range 0..1 arrives as
    // -0.5..0.5.
    controls[C::zoom] = w(V::eDISTORTION_ZOOM) - 0.5f;
    controls[C::aspect] = w(V::eDISTORTION_ASPECT);
    controls[C::scroll] = w(V::eDISTORTION_SCROLLH), controls.at(C::scroll, 1) = w(V::eDISTORTION_SCROLLV);
    controls[C::centre] = 0.5f, controls.at(C::centre, 1) = 0.5f;
    controls[C::autofit] = values.Flag(V::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    // The four keystone values are mirrored, so a slider at 0.2 arrives as 0.8 and the middle
    // stays at 0.5. Their order is trapezoid H, trapezoid V, stretch V, stretch H: the second pair
    // has V first.
    controls[C::keystone] = 1 - w(V::eDISTORTION_TRAPEZH);
    controls.at(C::keystone, 1) = 1 - w(V::eDISTORTION_TRAPEZV);
    controls.at(C::keystone, 2) = 1 - w(V::eDISTORTION_STRETCHV);
    controls.at(C::keystone, 3) = 1 - w(V::eDISTORTION_STRETCHH);
}

// A declared control and the value a pass gives it.
struct SNamedValue
{
    SKernelControl control;
    float value;
};

// One step of the chain. The weight is the step's share of the progress display and does not
// influence the picture. An inactive step stays in the list, because its extra may still have to
// be carried out.
struct SPass
{
    const char* kernel;
    bool active;
    float weight;
    // Writes the step's controls into the shared block just before the kernel runs. It is null for
    // the brilliance step, whose controls depend on the image at that moment, so the loop must not
    // call it there.
    std::function<void(MP_Params&)> fill;
    enum EExtra
    {
        eNONE,
        eBRILLIANCE,
        eLUMINANCE_WEIGHTS_AFTER
    } extra = eNONE;
};

// One colour filter: the slider it reads, the hue it works on as a fraction of the colour circle
// (green 1/3, blue 2/3) and the factor that scales the slider. Red at 1.0 therefore reaches the
// kernel with intensity 0.45, yellow with 0.6.
struct SColorFilter
{
    int value;
    float hue;
    float factor;
};
constexpr SColorFilter kColorFilters[8] = {
    {V::eCOLORFILTER_RED, 0.0f, 0.45f},          {V::eCOLORFILTER_ORANGE, 1.0f / 12.0f, 0.55f},
    {V::eCOLORFILTER_YELLOW, 1.0f / 6.0f, 0.6f}, {V::eCOLORFILTER_YELLOGREEN, 0.25f, 0.55f},
    {V::eCOLORFILTER_GREEN, 1.0f / 3.0f, 0.45f}, {V::eCOLORFILTER_CYAN, 0.5f, 0.6f},
    {V::eCOLORFILTER_BLUE, 2.0f / 3.0f, 0.45f},  {V::eCOLORFILTER_PURPLE, 5.0f / 6.0f, 0.6f}};

// One gradient: its slider and the four numbers of its line, handed to the kernel in this order.
// Top and bottom differ only in the second and fourth number, left and right only in the first and
// third.
struct SGradient
{
    int value;
    float line[4];
};
constexpr SGradient kGradients[4] = {{V::eFX_ND_TOP, {0.25f, 1, 0.75f, 1}},
                                     {V::eFX_ND_BOTTOM, {0.25f, 0, 0.75f, 0}},
                                     {V::eFX_ND_LEFT, {1, 0.25f, 1, 0.75f}},
                                     {V::eFX_ND_RIGHT, {0, 0.25f, 0, 0.75f}}};

bool onGuiThread()
{
    // Without an application object the answer is false, so a program that runs without one never
    // asks the host for weights.
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// The options window's luminance weights reach the engine only from the GUI thread; a
// preview worker develops with the weights the engine already holds.
void applyLuminanceWeights()
{
    if (onGuiThread()) ModelHost().applyLuminanceWeights();
}

// Lists the whole development in the order in which it runs; each pass works on the result of the
// ones before it, so moving an entry changes the picture. Sliders are turned into kernel controls
// here, while the kernels run later in CalcRAWAdjustOnBuffer. Some of the closures keep a
// reference to values through the lookup v, so values must outlive the returned list.
std::vector<SPass> buildPasses(const SRawModuleValues& values, float psf)
{
    auto v = [&](int value) { return values.Value(value); };
    const float q = v(V::eDENOISE_QUALITY);
    // Lifts the quality slightly so that it is never 0 for a slider at 0 (0.001 then), and caps it
    // at 1 for a slider at the top.
    const float qp = std::min(q + 0.001f, 1.0f);
    // True as soon as one slider of a group has left the shared neutral value; the group's kernel
    // then runs with all of its sliders.
    auto anyDiffers = [&](std::initializer_list<int> list, float neutral)
    { return std::any_of(list.begin(), list.end(), [&](int value) { return differs(v(value), neutral); }); };

    std::vector<SPass> p;
    // The list has exactly 60 entries, counting the eight colour filters, the four gradients and
    // the kernels that run more than once. Adjust the number when a pass is added; a smaller one
    // costs only a reallocation.
    p.reserve(60);
    // The strength follows the preview scaling factor by its square root, so a factor of 0.25
    // halves it. The exponent flattens the start of the slider: 0.5 gives about 0.435 before the
    // scaling.
    const float noise = std::sqrt(psf) * std::pow(v(V::eDENOISE_NOISE), 1.2f);
    const float color = v(V::eDENOISE_COLOR);
    p.push_back({MP_Kernel::DeNoiseColor, differs(color, 0), 341.2f,
                 [=](MP_Params& b)
                 {
                     using C = MP_Controls::DeNoiseColor;
                     MP_controlsOf(b)[C::radius] = 1;
                     MP_controlsOf(b)[C::strength] = color;
                     flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                 }});
    // Tests the slider itself and not the scaled strength, so a small preview factor cannot switch
    // the filter off in the preview while it runs on the full image.
    const bool denoise = differs(v(V::eDENOISE_NOISE), 0);
    // The luminance filter twice: at the strength, then at a third of it with half the quality.
    auto lumPass = [&](float weight, float strength, float quality)
    {
        p.push_back({MP_Kernel::DeNoiseLumHD, denoise, weight,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::DeNoiseLumHD;
                         MP_controlsOf(b)[C::strength] = strength;
                         MP_controlsOf(b)[C::quality] = quality;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    };
    // The two runs share one progress weight, three quarters and one quarter. At a strength of 0.6
    // and a quality of 0.8 the second run gets about 0.2 and 0.4.
    lumPass(0.75f * RawLumDenoiseWeight(q), noise, qp);
    lumPass(0.25f * RawLumDenoiseWeight(q), noise * 0.33333f, qp * 0.5f);
    // The cloud kernels: a radius, the value as their strength.
    auto clouds = [&](const char* kernel, int value, float weight, float radius)
    {
        using C = MP_Controls::ColorClouds;
        // The closure below addresses both kernels through the ColorClouds controls. That works
        // only while the two declare the same rows, so a change to either declaration stops the
        // build here instead of writing into wrong rows.
        static_assert(MP_rowsOf(C::all) == MP_rowsOf(MP_Controls::DeNoiseBanding::all) &&
                      C::radius.row == MP_Controls::DeNoiseBanding::radius.row &&
                      C::strength.row == MP_Controls::DeNoiseBanding::strength.row);
        const float x = v(value);
        p.push_back({kernel, differs(x, 0), weight,
                     [=](MP_Params& b)
                     {
                         MP_controlsOf(b)[C::radius] = radius;
                         MP_controlsOf(b)[C::strength] = x;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    };
    clouds(MP_Kernel::ColorClouds, V::eDENOISE_COLORCLOUDS, 1285.4f, 0.5f);
    clouds(MP_Kernel::DeNoiseBanding, V::eDENOISE_BANDING, 1360.8f, 1.0f);
    // Two equal passes, the second one smoothing the result of the first.
    for (int i = 0; i < 2; ++i)
    {
        const float x = v(V::eDENOISE_SMOOTH);
        p.push_back({MP_Kernel::LocalContrast, differs(x, 0), 525.05f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::LocalContrast;
                         MP_controlsOf(b)[C::radius] = 0.1f;
                         // The kernel is used below its neutral strength of 0.25, where it weakens
                         // local contrast. The strength falls from 0.25 for a slider at 0 to
                         // 0.0625 for a slider at 1, so it never reaches 0.
                         MP_controlsOf(b)[C::strength] = 0.25f - std::pow(x, 0.75f) * 0.1875f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    // A value in the kernel's slider, its masking curve flat or as a bell, its layer row and
    // its geometry row cleared.
    auto curved = [&](const char* kernel, const SKernelControl& slider, SKernelRows rows, int value,
                      float neutral, float weight, bool bell)
    {
        // The value is read now and copied into the closure, as are the slider's control and the
        // rows; the references passed in need not live longer than this call.
        const float x = v(value);
        p.push_back({kernel, differs(x, neutral), weight,
                     [=](MP_Params& b)
                     {
                         MP_controlsOf(b)[slider] = x;
                         bell ? bellRow(b, rows.curve) : flatRow(b, rows.curve);
                         layerRow(b, rows.layer), clearRow(b, rows.geometry);
                     }});
    };
    {
        const float x = v(V::eDENOISE_HOTPIXEL);
        p.push_back({MP_Kernel::DeNoiseMedian, differs(x, 0), 208.7f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::DeNoiseMedian;
                         MP_controlsOf(b)[C::strength] = x;
                         bellRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    // The neutral position of the temperature slider is not its middle but 0.34814814; a slider at
    // 0.5 therefore counts as moved.
    curved(MP_Kernel::ColorTemperature, MP_Controls::ColorTemperature::temperature,
           MP_rowsOf(MP_Controls::ColorTemperature::all), V::eWHITEBALANCE_TEMPERATURE, 0.34814814f, 24.7f,
           false);
    {
        const float r = v(V::eWHITEBALANCE_RED), g = v(V::eWHITEBALANCE_GREEN), bl = v(V::eWHITEBALANCE_BLUE);
        // Only differences between the channels matter: three equal values, at whatever level,
        // leave the pass out. All three pairs are tested because two small steps can add up: 0.5,
        // 0.5006 and 0.5012 are neutral from neighbour to neighbour, but not from red to blue.
        p.push_back(
            {MP_Kernel::Whitebalance, differs(r - g, 0) || differs(g - bl, 0) || differs(r - bl, 0), 14.5f,
             [=](MP_Params& b)
             {
                 using C = MP_Controls::Whitebalance;
                 const auto controls = MP_controlsOf(b);
                 controls[C::colour] = r, controls.at(C::colour, 1) = g, controls.at(C::colour, 2) = bl;
                 layerRow(b, C::layer), clearRow(b, C::geometry);
             }});
    }
    p.push_back({MP_Kernel::ChromaticZoom,
                 anyDiffers({V::eCOLOR_CA_GREEN, V::eCOLOR_CA_BLUE, V::eCOLOR_CA_RED}, 0.5f), 130.0f,
                 [=](MP_Params& b)
                 {
                     using C = MP_Controls::ChromaticZoom;
                     const auto controls = MP_controlsOf(b);
                     // This closure calls v while the chain is running, not when the list is
                     // built, so it relies on the caller's values still being alive. The clamp
                     // keeps the three controls within 0..1.
                     controls[C::green] = clamp01(v(V::eCOLOR_CA_GREEN));
                     controls[C::blue] = clamp01(v(V::eCOLOR_CA_BLUE));
                     controls[C::red] = clamp01(v(V::eCOLOR_CA_RED));
                     controls[C::zoom] = 0;
                     controls[C::centre] = 0.5f, controls.at(C::centre, 1) = 0.5f;
                     layerRow(b, C::layer), clearRow(b, C::geometry);
                 }});
    // Values of declared controls, then the kernel's layer row plain and its geometry row cleared.
    auto named = [&](const char* kernel, bool active, float weight, std::span<const SKernelControl> controls,
                     std::vector<SNamedValue> values)
    {
        // Finds the layer and geometry rows from the kernel's full control list, so controls must
        // be the kernel's complete declaration and not just the ones being set. A masking curve is
        // not written here; kernels that need one use another helper or fill their rows
        // themselves.
        const SKernelRows rows = MP_rowsOf(controls);
        p.push_back({kernel, active, weight,
                     [=](MP_Params& b)
                     {
                         for (const SNamedValue& value : values)
                             MP_controlsOf(b)[value.control] = value.value;
                         layerRow(b, rows.layer), clearRow(b, rows.geometry);
                     }});
    };
    {
        using C = MP_Controls::ChromaticAberration;
        named(MP_Kernel::ChromaticAberration, differs(v(V::eCOLOR_ABERRATION), 0), 660.1f, C::all,
              {{C::radius, 0.4f}, {C::strength, v(V::eCOLOR_ABERRATION)}});
    }
    {
        using C = MP_Controls::ColorBalance;
        // Halves the travel around the middle: 0 becomes 0.25, 0.5 stays and 1 becomes 0.75. The
        // activity test uses the unhalved sliders.
        auto half = [&](int value) { return (v(value) - 0.5f) * 0.5f + 0.5f; };
        named(MP_Kernel::ColorBalance,
              anyDiffers({V::eCOLORBALANCE_CR, V::eCOLORBALANCE_MG, V::eCOLORBALANCE_YB}, 0.5f), 17.7f,
              C::all,
              {{C::cyanRed, half(V::eCOLORBALANCE_CR)},
               {C::magentaGreen, half(V::eCOLORBALANCE_MG)},
               {C::yellowBlue, half(V::eCOLORBALANCE_YB)}});
    }
    {
        using C = MP_Controls::BWcorrection;
        const struct
        {
            const SKernelControl& control;
            int value;
        } sliders[] = {
            {C::white, V::eCOLORBALANCE_WHITE},           {C::whiteCyan, V::eCOLORBALANCE_WHITE_CR},
            {C::whiteMagenta, V::eCOLORBALANCE_WHITE_MG}, {C::whiteYellow, V::eCOLORBALANCE_WHITE_YB},
            {C::black, V::eCOLORBALANCE_BLACK},           {C::blackCyan, V::eCOLORBALANCE_BLACK_CR},
            {C::blackMagenta, V::eCOLORBALANCE_BLACK_MG}, {C::blackYellow, V::eCOLORBALANCE_BLACK_YB}};
        std::vector<SNamedValue> values;
        bool active = false;
        // One table feeds both the control values and the activity test, so a slider added to it
        // is covered by both. A single moved slider is enough, and the other seven are then passed
        // on at their current values.
        for (const auto& slider : sliders)
        {
            values.push_back({slider.control, v(slider.value)});
            active = active || differs(v(slider.value), 0.5f);
        }
        named(MP_Kernel::BWcorrection, active, 138.6f, C::all, values);
    }
    {
        using C = MP_Controls::ExposureValue;
        named(MP_Kernel::ExposureValue, anyDiffers({V::eEXPOSE_EV, V::eEXPOSE_EV_FINE}, 0.5f), 131.2f, C::all,
              {{C::exposure, v(V::eEXPOSE_EV)}, {C::adjust, v(V::eEXPOSE_EV_FINE)}});
    }
    // Has no fill function: the spread depends on the average luminance of the picture as the
    // earlier passes leave it, which is known only when the chain arrives here. The loop handles
    // this entry by its extra.
    p.push_back(
        {MP_Kernel::WeighedBW, differs(v(V::eEXPOSE_BRILLIANCE), 0), 16.8f, nullptr, SPass::eBRILLIANCE});
    {
        using C = MP_Controls::HighlightRecover;
        named(MP_Kernel::HighlightRecover, differs(v(V::eFX_HIGHLIGHTS), 0), 131.0f, C::all,
              {{C::strength, v(V::eFX_HIGHLIGHTS)}, {C::smoothing, 1.0f}, {C::contrast, 1.0f}});
    }
    {
        const float x = v(V::eFX_VEILINGGLARE);
        p.push_back({MP_Kernel::VeilingGlare, differs(x, 0), 248.3f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::VeilingGlare;
                         MP_controlsOf(b)[C::radius] = 0.75f;
                         // The slider's full travel uses 60 percent of the kernel's strength, so
                         // 1.0 arrives as 0.6.
                         MP_controlsOf(b)[C::strength] = x * 0.6f;
                         bellRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        const float x = v(V::eFX_POLFILTER);
        p.push_back({MP_Kernel::Polfilter, differs(x, 0), 304.7f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::Polfilter;
                         const auto controls = MP_controlsOf(b);
                         // The kernel runs at full strength and the slider goes into the second
                         // layer value: 0.3 gives 30.
                         controls[C::strength] = 1, controls[C::highlightLevel] = 0.38f;
                         controls[C::highlightColour] = 0;
                         controls[C::layer] = 0, controls.at(C::layer, 1) = x * 100.0f;
                         clearRow(b, C::geometry);
                     }});
    }
    {
        const float contrast = v(V::eEXPOSE_CONTRAST), gamma = v(V::eEXPOSE_GAMMA);
        // Brightness has no slider here and stays at 0.5. Contrast passes unchanged, while gamma
        // keeps half its travel: 0.9 arrives as 0.7.
        p.push_back({MP_Kernel::BasicTools, anyDiffers({V::eEXPOSE_GAMMA, V::eEXPOSE_CONTRAST}, 0.5f), 72.9f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::BasicTools;
                         const auto controls = MP_controlsOf(b);
                         controls[C::brightness] = 0.5f, controls[C::contrast] = contrast;
                         controls[C::gamma] = (gamma - 0.5f) * 0.5f + 0.5f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        const float x = v(V::eEXPOSE_DYN_BRIGHTNESS);
        p.push_back({MP_Kernel::DynamicLuminance, differs(x, 0.5f), 110.5f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::DynamicLuminance;
                         const auto controls = MP_controlsOf(b);
                         controls[C::brightness] = x, controls[C::contrast] = 0;
                         // The distance from the middle becomes the second layer value, the same
                         // for both directions: 0.75 and 0.25 give 50, the two ends give 100. The
                         // brightness control itself still carries the direction.
                         controls[C::layer] = 0, controls.at(C::layer, 1) = 200.0f * std::fabs(x - 0.5f);
                         clearRow(b, C::geometry);
                     }});
    }
    {
        using C = MP_Controls::LightShadow;
        named(MP_Kernel::LightShadow, anyDiffers({V::eEXPOSE_LIGHTS, V::eEXPOSE_SHADOWS}, 0.5f), 62.4f,
              C::all,
              {{C::whiteClip, 1.0f},
               {C::blackClip, 0.0f},
               {C::lights, v(V::eEXPOSE_LIGHTS)},
               {C::shadows, v(V::eEXPOSE_SHADOWS)}});
    }
    {
        const float x = v(V::eEXPOSE_SOFTCONTRAST);
        p.push_back({MP_Kernel::SoftContrast, differs(x, 0.5f), 47.1f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::SoftContrast;
                         // The slider runs against the kernel's strength, so 0.8 arrives as 0.2;
                         // the middle is the same on both sides.
                         MP_controlsOf(b)[C::smoothing] = 1, MP_controlsOf(b)[C::strength] = 1 - x;
                         bellRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        using C = MP_Controls::BalanceShadowLight;
        named(MP_Kernel::BalanceShadowLight,
              anyDiffers({V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS}, 0), 53.3f, C::all,
              {{C::shadows, v(V::eEXPOSE_BALANCE_SHADOWS)}, {C::lights, v(V::eEXPOSE_BALANCE_LIGHTS)}});
    }
    {
        using C = MP_Controls::manualbwpoint;
        // The two sliders have different neutral ends, black at 0 and white at 1, so they cannot
        // share one anyDiffers call.
        named(MP_Kernel::manualbwpoint,
              differs(v(V::eEXPOSE_BLACKPOINT), 0) || differs(v(V::eEXPOSE_WHITEPOINT), 1), 9.4f, C::all,
              {{C::black, v(V::eEXPOSE_BLACKPOINT)}, {C::white, v(V::eEXPOSE_WHITEPOINT)}});
    }
    // Marks the entry pushed last, here manualbwpoint. A pass inserted between that call and this
    // line would take the mark over and move the moment at which the luminance weights are handed
    // over.
    p.back().extra = SPass::eLUMINANCE_WEIGHTS_AFTER;
    // Shared by clarity and micro detail, which differ in radius, progress weight and sliders.
    // Neutral is 0.25, the point where localContrastStrength changes slope. The three zone sliders
    // only shape the masking curve: moving them while the main slider is neutral does not start
    // the pass.
    auto localContrast = [&](int value, float p0, float weight, int s, int m, int l)
    {
        const float c = v(value), zs = v(s), zm = v(m), zl = v(l);
        p.push_back({MP_Kernel::LocalContrast, differs(c, 0.25f), weight,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::LocalContrast;
                         MP_controlsOf(b)[C::radius] = p0;
                         MP_controlsOf(b)[C::strength] = localContrastStrength(c);
                         zoneRow(b, C::masking.row, zs, zm, zl);
                         layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    };
    localContrast(V::eDETAIL_CLARITY, 1.0f, 845.1f, V::eDETAIL_CLARITY_SHADOWS, V::eDETAIL_CLARITY_MIDTONES,
                  V::eDETAIL_CLARITY_LIGHTS);
    localContrast(V::eDETAIL_MICRODETAIL, 0.1f, 496.2f, V::eDETAIL_MICRODETAIL_SHADOWS,
                  V::eDETAIL_MICRODETAIL_MIDTONES, V::eDETAIL_MICRODETAIL_LIGHTS);
    {
        const float x = v(V::eDETAIL_SOFTDETAIL);
        p.push_back({MP_Kernel::SoftDetail, differs(x, 0.5f), 47.8f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::SoftDetail;
                         MP_controlsOf(b)[C::smoothing] = 0.4f, MP_controlsOf(b)[C::details] = x;
                         bellRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    // Each colour is a pass of its own, so two active filters work one after the other, the later
    // one on the colours the earlier one has changed. The order is that of the table.
    for (const SColorFilter& f : kColorFilters)
    {
        using C = MP_Controls::ColorFilter;
        named(MP_Kernel::ColorFilter, differs(v(f.value), 0), 47.2f, C::all,
              {{C::hue, f.hue}, {C::intensity, v(f.value) * f.factor}, {C::desaturation, 0.0f}});
    }
    curved(MP_Kernel::ColorVibrance, MP_Controls::ColorVibrance::strength,
           MP_rowsOf(MP_Controls::ColorVibrance::all), V::eCOLOR_DYNAMIC, 0.5f, 65.8f, false);
    curved(MP_Kernel::ColorIntensity, MP_Controls::ColorIntensity::strength,
           MP_rowsOf(MP_Controls::ColorIntensity::all), V::eCOLOR_INTENSITY, 0.5f, 35.4f, false);
    {
        using C = MP_Controls::GammaColor;
        // These sliders are neutral at 0, which the kernel receives as 0.5. The full travel
        // reaches 0.75, so the control moves in one direction from its middle.
        auto gamma = [&](int value) { return v(value) * 0.25f + 0.5f; };
        named(MP_Kernel::GammaColor,
              anyDiffers({V::eCOLOR_GAMMA_RED, V::eCOLOR_GAMMA_GREEN, V::eCOLOR_GAMMA_BLUE}, 0), 10.6f,
              C::all,
              {{C::red, gamma(V::eCOLOR_GAMMA_RED)},
               {C::green, gamma(V::eCOLOR_GAMMA_GREEN)},
               {C::blue, gamma(V::eCOLOR_GAMMA_BLUE)}});
    }
    {
        const float x = v(V::eCOLOR_HUE);
        p.push_back({MP_Kernel::HSL, differs(x, 0.5f), 39.4f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::HSL;
                         const auto controls = MP_controlsOf(b);
                         // Only the hue comes from a slider; saturation and exposure are held at
                         // 0.5.
                         controls[C::hue] = x, controls[C::saturation] = 0.5f, controls[C::exposure] = 0.5f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        using C = MP_Controls::ColorPalette;
        // The loop below takes a cell by its distance from the first palette value. The palette
        // values must therefore be consecutive and in the order of the colours; this check catches
        // a differing count, but not a changed order.
        static_assert(std::size(C::colours) == std::size_t(V::ePALETTE_MAGENTA - V::ePALETTE_RED + 1));
        std::vector<SNamedValue> cells;
        bool active = false;
        for (int value = V::ePALETTE_RED; value <= V::ePALETTE_MAGENTA; ++value)
        {
            cells.push_back({C::colours[value - V::ePALETTE_RED], v(value)});
            active = active || differs(v(value), 0.5f);
        }
        named(MP_Kernel::ColorPalette, active, 47.2f, C::all, cells);
    }
    {
        using C = MP_Controls::ColorLightShadow;
        named(MP_Kernel::ColorLightShadow, anyDiffers({V::eCOLOR_LIGHTS, V::eCOLOR_SHADOWS}, 0.5f), 32.8f,
              C::all, {{C::lights, v(V::eCOLOR_LIGHTS)}, {C::shadows, v(V::eCOLOR_SHADOWS)}});
    }
    {
        using C = MP_Controls::Pastell;
        named(MP_Kernel::Pastell, differs(v(V::eCOLOR_PASTELL), 0), 115.4f, C::all,
              {{C::strength, v(V::eCOLOR_PASTELL)}, {C::contrast, 0.5f}, {C::smoothing, 0.5f}});
    }
    {
        const float x = v(V::eCOLOR_BLEACHBYPASS);
        p.push_back({MP_Kernel::BleachBypass, differs(x, 0), 11.4f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::BleachBypass;
                         // One slider drives two controls at different rates: at 0.5 the contrast
                         // is 0.325 and the bleaching 0.45.
                         MP_controlsOf(b)[C::contrast] = x * 0.65f, MP_controlsOf(b)[C::bleach] = x * 0.9f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        const float x = v(V::eDISTORTION_VIGNETTE);
        p.push_back({MP_Kernel::Vignette, differs(x, 0.5f), 68.4f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::Vignette;
                         const auto controls = MP_controlsOf(b);
                         // Turns the slider into a signed distance from the middle, -1..1, shapes
                         // its size and puts the sign back, since a negative number cannot be
                         // raised to 1.5. At 0.75 the distance is 0.5 and the intensity about
                         // 0.62; the ends give 0.15 and 0.85.
                         const float d = 2.0f * (x - 0.5f);
                         const float sign = d < 0 ? -1.0f : (d > 0 ? 1.0f : 0.0f);
                         controls[C::intensity] = 0.5f + 0.35f * sign * std::pow(std::fabs(d), 1.5f);
                         controls[C::sharpness] = 0, controls[C::aspect] = 1;
                         controls[C::centre] = 0.5f, controls.at(C::centre, 1) = 0.5f;
                         controls[C::tint] = 1, controls.at(C::tint, 1) = 1, controls.at(C::tint, 2) = 1;
                         layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        // fillGeometryRows needs the whole set of values when the pass runs, so the closure owns a
        // copy of it.
        const SRawModuleValues copy = values;
        p.push_back({MP_Kernel::RAWGeometry, IsRawAdjustActive(values), 361.2f,
                     [=](MP_Params& b) { fillGeometryRows(b, copy); }});
    }
    named(MP_Kernel::ReduceFog, differs(v(V::eFX_FOG), 0), 219.5f, MP_Controls::ReduceFog::all,
          {{MP_Controls::ReduceFog::strength, v(V::eFX_FOG)}});
    {
        const float x = v(V::eFX_GAUSS_BLUR);
        p.push_back({MP_Kernel::GaussSmooth, differs(x, 0), 181.7f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::GaussSmooth;
                         const auto controls = MP_controlsOf(b);
                         // Radius and second layer value rise together, the radius more slowly at
                         // first: a slider at 0.25 gives a radius of 0.125 and a layer value of
                         // 25.
                         controls[C::radius] = std::pow(x, 1.5f);
                         controls[C::layer] = 0, controls.at(C::layer, 1) = x * 100.0f;
                         clearRow(b, C::geometry);
                     }});
    }
    {
        using C = MP_Controls::GaussAura;
        const float x = v(V::eFX_AURA);
        // The darkening follows the intensity at a fifth, so 0.5 comes with 0.1.
        named(MP_Kernel::GaussAura, differs(x, 0), 211.5f, C::all,
              {{C::radius, 0.2f}, {C::intensity, x}, {C::darken, x * 0.2f}});
    }
    {
        const float x = v(V::eFX_GRAIN);
        p.push_back({MP_Kernel::AddGrain, differs(x, 0), 41.9f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::AddGrain;
                         MP_controlsOf(b)[C::grain] = x, MP_controlsOf(b)[C::smoothing] = 0;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    {
        const float x = v(V::eFX_FRACTALGRAIN);
        const bool on = differs(x, 0);
        // The grain takes four passes that are switched by one slider: grain, less colour
        // intensity, less contrast, and grain again with another random value. Their order
        // matters, because the two passes in the middle act on the first grain but not on the
        // second.
        auto fractal = [&](float p1)
        {
            p.push_back({MP_Kernel::FractalGrain, on, 48.16f,
                         [=](MP_Params& b)
                         {
                             using C = MP_Controls::FractalGrain;
                             const auto controls = MP_controlsOf(b);
                             // At a slider of 0.5 this gives an iso control of 0.05 and iterations
                             // of 0.75; the iterations start at 0.5 and so never fall to 0.
                             controls[C::iso] = x * 0.1f, controls[C::random] = p1;
                             controls[C::iterations] = x * 0.5f + 0.5f;
                             bellRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                         }});
        };
        fractal(0.94f);
        p.push_back({MP_Kernel::ColorIntensity, on, 12.04f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::ColorIntensity;
                         // Takes the colour intensity below its neutral 0.5, down to 0.1 for a
                         // full slider. The contrast in the next pass goes down to 0.35 in the
                         // same way.
                         MP_controlsOf(b)[C::strength] = 0.5f - x * 0.4f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
        p.push_back({MP_Kernel::BasicTools, on, 12.04f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::BasicTools;
                         const auto controls = MP_controlsOf(b);
                         controls[C::brightness] = 0.5f, controls[C::contrast] = 0.5f - x * 0.15f;
                         controls[C::gamma] = 0.5f;
                         flatRow(b, C::masking), layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
        fractal(0.005f);
    }
    {
        const float x = v(V::eFX_SEPIA);
        p.push_back({MP_Kernel::Sepia, differs(x, 0), 10.2f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::Sepia;
                         const auto controls = MP_controlsOf(b);
                         // The slider is written as a flat curve, so the toning is equally strong
                         // at all six points; the tone itself is constant.
                         curveRow(b, C::curve.row, {x, x, x, x, x, x});
                         controls[C::tone] = 237.0f / 255.0f, controls.at(C::tone, 1) = 192.0f / 255.0f,
                         controls.at(C::tone, 2) = 120.0f / 255.0f;
                         layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    for (const SGradient& g : kGradients)
    {
        const float x = v(g.value);
        // The closure takes a copy of the table entry, and the loop variable may move on before
        // the pass runs.
        const SGradient line = g;
        p.push_back({MP_Kernel::TiltGamma, differs(x, 0.5f), 37.3f,
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::TiltGamma;
                         const auto controls = MP_controlsOf(b);
                         controls[C::gamma] = x, controls[C::falloff] = 0;
                         for (int i = 0; i < 4; ++i)
                             controls.at(C::line, i) = line.line[i];
                         layerRow(b, C::layer), clearRow(b, C::geometry);
                     }});
    }
    // Falls on the last gradient, the right one. The mark is honoured even when that gradient is
    // inactive, so the weights are handed over before sharpening in either case.
    p.back().extra = SPass::eLUMINANCE_WEIGHTS_AFTER;
    {
        const float x = v(V::eDENOISE_SHARPEN);
        // Scales the sharpening with the preview factor in the same way as the luminance
        // denoising: a factor of 0.25 halves the strength.
        const float root = std::sqrt(psf);
        p.push_back({MP_Kernel::HDLumSharpen, differs(x, 0), RawSharpenWeight(q),
                     [=](MP_Params& b)
                     {
                         using C = MP_Controls::HDLumSharpen;
                         MP_controlsOf(b)[C::strength] = x * root, MP_controlsOf(b)[C::quality] = qp;
                         // The rows are given by number here: curve 2, layer 3, geometry 4. Unlike
                         // the other passes this one does not follow a change in the kernel's
                         // control declaration by itself.
                         flatRow(b, 2), layerRow(b, 3), clearRow(b, 4);
                     }});
    }
    return p;
}

// Brilliance: the pass result blended over the image before it, weight trunc(sqrt(v) x 16384) / 16384.
void blendBrilliance(const std::uint16_t* before, std::uint16_t* image, size_t samples, float v)
{
    // Expects v in 0..1; a larger value would make 16384 - w wrap around. For v = 0.25 the weight
    // is 8192, so 1000 before and 3000 after the pass blend to 2000. The two weights add up to
    // 16384, so the sum fits 32 bits even at 65535 and the result fits 16 bits.
    const std::uint32_t w = std::uint32_t(std::sqrt(v) * 16384.0f);
    for (size_t i = 0; i < samples; ++i)
        image[i] =
            std::uint16_t((std::uint32_t(before[i]) * (16384u - w) + std::uint32_t(image[i]) * w) >> 14);
}
} // namespace

void SetRawKernelExecutor(RawKernelExecutor executor)
{
    // Null brings the default executor back, so the pointer can be called without a test.
    g_executor = executor != nullptr ? executor : &executeThroughManager;
}

// Returns false for unusable arguments and after a cancellation. A kernel that fails does not
// change the result: it is printed and the chain goes on with the next pass. source may equal
// destination; otherwise source is only read.
bool CExposureSeries::CalcRAWAdjustOnBuffer(SRawModuleValues values, int width, int height,
                                            const unsigned short* source, unsigned short* destination,
                                            int progressStage, float progressOffset, float progressSpan,
                                            float /*progressDivisor*/, const std::atomic<bool>* cancel)
{
    MP_UI_ResetGlobalCalculationProgress();
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0) return false;

    const double started = MP_TimerStart();
    // Timing output is switched off for the duration of the chain and restored at the end. The
    // argument check stands before this, so an early return cannot leave it off.
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(0);
    const size_t samples = size_t(width) * size_t(height) * 3;
    if (source != destination) std::memcpy(destination, source, samples * sizeof(std::uint16_t));
    // The development's own panorama switch for every pass; the user's setting stays.
    const SKernelRunOptions run{.panorama = values.Flag(V::ePANORAMA_MODE)};

    // One block serves all passes. The general fields are set once here; the control rows are
    // rewritten by each pass, and a row that a pass does not write keeps its previous numbers.
    auto block = std::make_unique<MP_Params>();
    std::memset(block.get(), 0, sizeof(MP_Params));
    block->loopstep = MP_UI_GetLoopstep();
    // The scaling factor compares this buffer with the series' master, or with its first exposure
    // when no master is set. Without either the buffer is compared with itself. This is how a
    // preview-size buffer gets strengths that suit its size.
    int seriesWidth = width, seriesHeight = height;
    if (const CExposure* master = m_pMaster != nullptr ? m_pMaster : GetExposure(0))
        seriesWidth = master->m_iWidth, seriesHeight = master->m_iHeight;
    block->previewscalingfactor = MP_CalcPreviewScalingFactor(seriesWidth, seriesHeight, width, height);
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->kernel_exponent = MP_UI_GetKernelExponent();
    applyLuminanceWeights();

    const std::vector<SPass> passes = buildPasses(values, block->previewscalingfactor);
    // Starts just above zero so that total can be used as a divisor. Inactive passes add nothing.
    // If only Whitebalance (14.5) and manualbwpoint (9.4) are active, the total is 23.901 and the
    // second one starts at about 61 percent of the span.
    float total = 0.001f;
    for (const SPass& pass : passes)
        if (pass.active) total += pass.weight;
    float done = 0.0f;
    // LocalContrast, ColorFilter and other kernels can run several times; a failure is printed
    // once per kernel name and call.
    QSet<QByteArray> reported;
    bool completed = true;

    for (const SPass& pass : passes)
    {
        // Tested between passes only, so a kernel that has started runs to its end. After a
        // cancellation the destination holds the passes done so far, and leaving by break still
        // restores the timing output below.
        if (cancel != nullptr && cancel->load())
        {
            completed = false;
            break;
        }
        if (!pass.active)
        {
            // An inactive pass runs no kernel, but its mark still counts.
            if (pass.extra == SPass::eLUMINANCE_WEIGHTS_AFTER) applyLuminanceWeights();
            continue;
        }
        std::vector<std::uint16_t> before;
        if (pass.extra == SPass::eBRILLIANCE)
        {
            const float v = values.Value(V::eEXPOSE_BRILLIANCE);
            // Measured on the destination, so the average includes the passes already done. With v
            // = 0.5 and an average of 0.25 the spread is 0.0625.
            const float a = MP_UI_GetAverageLuminance(float(width), float(height), destination);
            using C = MP_Controls::WeighedBW;
            MP_controlsOf(*block)[C::spread] = v * std::pow(a, 1.5f);
            layerRow(*block, C::layer), clearRow(*block, C::geometry);
            try
            {
                // The pass works in place, so the picture has to be kept here for the blending
                // afterwards. The copy is as large as the whole image, which is why a failed
                // allocation is expected and handled.
                before.assign(destination, destination + samples);
            }
            catch (const std::bad_alloc&)
            {
                before.clear(); // the pass result stays unblended
            }
        }
        else
        {
            pass.fill(*block);
        }
        // Each pass covers its share of this call's span, in proportion to its weight.
        const float start = progressOffset + (done / total) * progressSpan;
        // Failed passes count with their full weight as well, so the display keeps moving evenly
        // to the end.
        const float span = (pass.weight / total) * progressSpan;
        const int code = g_executor(pass.kernel, width, height, destination, destination, block.get(),
                                    progressStage, start, span, run);
        if (code != MP_SUCCESS && !reported.contains(QByteArray(pass.kernel)))
        {
            reported.insert(QByteArray(pass.kernel));
            std::printf("CExposureSeries::CalcRAWAdjustOnBuffer() -> %s: %s\n", pass.kernel,
                        MP_ErrorName(code));
        }
        // Blends only when there is a copy and the kernel succeeded.
        if (!before.empty() && code == MP_SUCCESS)
            blendBrilliance(before.data(), destination, samples, values.Value(V::eEXPOSE_BRILLIANCE));
        if (pass.extra == SPass::eLUMINANCE_WEIGHTS_AFTER) applyLuminanceWeights();
        done += pass.weight;
    }

    MP_UI_SetTimingOutput(timing);
    if (timing != 0)
        std::printf("CalcRAWAdjustOnBuffer: %f ms\n - GlobalCalculationProgress(End of Calc): %f",
                    MP_TimerElapsedMs(started), MP_UI_GetGlobalCalculationProgress());
    // Set to the end value whatever happened, after a cancellation too, so that the display does
    // not stop partway.
    MP_UI_SetGlobalCalculationProgress(1.0f);
    if (timing != 0)
        std::printf("\n - Progress: %f / %f\n - GlobalCalculationProgress(forced to 1): %f\n", done, total,
                    MP_UI_GetGlobalCalculationProgress());
    return completed;
}

// Develops the full buffers of the plain exposures in place, makes their previews anew, then turns
// the painter's masks and updates the synthetic images. The result is the number of images
// developed with a usable preview; a caller can compare it with the number of plain exposures. A
// second call works on the already developed pixels.
int CExposureSeries::DevelopRAW(SRawModuleValues values)
{
    constexpr int kStage = 22;
    // With the geometry pass the images take 70 % of the stage, the painter's masks the rest.
    const float share = IsRawGeometryActive(values) ? 0.7f : 1.0f;
    const int timing = MP_UI_GetTimingOutput();
    // The chain reads this setting as 0 and puts back 0, so its own timing lines stay out of the
    // output; only the lines printed here appear.
    MP_UI_SetTimingOutput(0);
    // Only pictures of the scene are developed: synthetic images follow their master
    // below, dark and flat frames are calibration data.
    QVector<CExposure*> plain;
    for (CExposure* exposure : m_vecExposures)
        if (exposure != nullptr && !exposure->m_bSynthetic && !exposure->m_bDark && !exposure->m_bFlat)
            plain.append(exposure);
    // At least 1, so the divisions by n stay valid for a series without plain images. The loop is
    // then skipped, while the masks and the synthetic images are still processed.
    const int n = std::max(1, int(plain.size()));
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    int developed = 0;
    for (int k = 1; k <= int(plain.size()); ++k)
    {
        CExposure* exposure = plain[k - 1];
        const double started = MP_TimerStart();
        const QString counter = title + QString::asprintf(" %d/%d", k, n);
        progressSetTitle(counter);
        // An exposure without a loaded full buffer is passed over and not counted, but its share
        // of the progress is still reported.
        if (exposure->m_pFullBuffer != nullptr && exposure->m_iWidth > 0 && exposure->m_iHeight > 0)
        {
            // Each image gets an equal slice of the stage. With four images and the geometry
            // active, the second one starts at 0.175 and covers 0.175, ending at the 0.35 that is
            // sent after it.
            CalcRAWAdjustOnBuffer(values, exposure->m_iWidth, exposure->m_iHeight, exposure->m_pFullBuffer,
                                  exposure->m_pFullBuffer, kStage, share * float(k - 1) / float(n),
                                  share / float(n), share * float(n));
            bool previewMade = true;
            if (exposure->m_pPreviewBuffer != nullptr)
            {
                // The preview is made from the developed full image instead of being developed
                // itself, so the two show the same result. The rectangle covers the whole image.
                // An exposure without a preview buffer counts as developed.
                const float w = float(exposure->m_iPreviewWidth), h = float(exposure->m_iPreviewHeight);
                const float W = float(exposure->m_iWidth), H = float(exposure->m_iHeight);
                // A preview that cannot be made again leaves the image out of the count of
                // developed ones, so the caller does not take it as done.
                if (MP_MT_ResampleRGB16Rect(w, h, w, W, H, 0.0f, 0.0f, W, H, exposure->m_pFullBuffer,
                                            exposure->m_pPreviewBuffer) != MP_SUCCESS)
                {
                    std::printf("RAW-Adjust %d/%d: preview not resampled\n", k, n);
                    previewMade = false;
                }
            }
            if (previewMade) ++developed;
        }
        progressSetTitle(counter);
        progressSendValue(kStage, float(k) / float(n) * share);
        std::printf("RAW-Adjust %d/%d: %.4f ms\n", k, n, MP_TimerElapsedMs(started));
    }
    const double masksStart = MP_TimerStart();
    CalcRAWAdjustSelectivePainterMasks(*this, values);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks\n", MP_TimerElapsedMs(masksStart));
    UpdateSyntheticExposures();
    MP_UI_SetTimingOutput(timing);
    return developed;
}

// Takes over the function that supplies the painter's data; an empty one turns the mask step off.
void SetPainterMaskSource(PainterMaskSource source)
{
    g_painterMasks = std::move(source);
}

// Runs the geometry kernel alone, in place on rgb. Mode 1 is for single-channel masks: mono is
// spread over the three channels of rgb, which is scratch space of w x h x 3 values, and the first
// channel is copied back. In other modes rgb is the picture itself and mono is not read, but it
// still must not be null.
int ApplyRawGeometry(const CExposureSeries& series, const SRawModuleValues& values, int w, int h,
                     unsigned short* mono, unsigned short* rgb, int mode)
{
    if (mono == nullptr || rgb == nullptr || w <= 0 || h <= 0) return MP_ZEROPOINTER;
    const size_t pixels = size_t(w) * size_t(h);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = mono[i];
    auto block = std::make_unique<MP_Params>();
    std::memset(block.get(), 0, sizeof(MP_Params));
    block->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->kernel_exponent = MP_UI_GetKernelExponent();
    int seriesWidth = w, seriesHeight = h;
    // The same reference size as in the image chain, so that a mask of another resolution is
    // scaled against the series and not against itself.
    if (const CExposure* master = series.m_pMaster != nullptr ? series.m_pMaster : series.GetExposure(0))
        seriesWidth = master->m_iWidth, seriesHeight = master->m_iHeight;
    block->previewscalingfactor = MP_CalcPreviewScalingFactor(seriesWidth, seriesHeight, w, h);
    fillGeometryRows(*block, values);
    // No cancellation and no share in the progress: the stage is -1, and the mask loops report
    // their own steps. After a failure mono keeps its former content, because the copy back is
    // left out.
    const int code = g_executor(MP_Kernel::RAWGeometry, w, h, rgb, rgb, block.get(), -1, 0.0f, 1.0f, {});
    if (code != MP_SUCCESS)
        std::printf("ApplyRawGeometry() -> %s: %s\n", MP_Kernel::RAWGeometry, MP_ErrorName(code));
    else if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            mono[i] = rgb[3 * i];
    return code;
}

void CalcRAWAdjustSelectivePainterMasks(const CExposureSeries& series, SRawModuleValues values)
{
    constexpr int kStage = 22;
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(0);
    // The source is asked only when the geometry is active, since the other adjustments do not
    // move any pixels of a mask. Null data or an empty mask size ends the step with the timing
    // output restored.
    const SSePa_PaintData* live = IsRawGeometryActive(values) && g_painterMasks ? g_painterMasks() : nullptr;
    if (live == nullptr || live->iMaskWidth <= 0 || live->iMaskHeight <= 0)
    {
        MP_UI_SetTimingOutput(timing);
        return;
    }
    // A copy of the block: its buffers are the painter's own, changed in place.
    const SSePa_PaintData block = *live;
    const int w = block.iMaskWidth, h = block.iMaskHeight;
    // One RGB scratch plane serves all single-channel masks in turn. If it cannot be allocated,
    // the masks and composite pictures all stay as they are.
    std::unique_ptr<std::uint16_t[]> scratch(new (std::nothrow) std::uint16_t[size_t(w) * size_t(h) * 3]);
    if (!scratch)
    {
        MP_UI_SetTimingOutput(timing);
        return;
    }
    // A buffer may stand in several entries (composite masks without a picture of their
    // own share one); it is turned once.
    QSet<const std::uint16_t*> done;
    // Marks the buffer before it is turned, so a failed one is not tried again. The set spans both
    // loops: a buffer listed as a standard mask and as a composite mask is still turned once, as a
    // second run would distort it twice.
    auto once = [&done](const std::uint16_t* buffer)
    {
        if (buffer == nullptr || done.contains(buffer)) return false;
        done.insert(buffer);
        return true;
    };
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
    {
        if (once(block.pStdMask[i]))
            ApplyRawGeometry(series, values, w, h, block.pStdMask[i], scratch.get(), 1);
        // Sent for empty and repeated entries as well. The standard masks advance by 3/31 per
        // fifteen entries, from 0.7 to about 0.797.
        progressSendValue(kStage, 0.7f + float(i + 1) * (3.0f / 31.0f) / 15.0f);
        std::printf("RAWAdjust EffectMask: %d\n", i);
    }
    for (int j = 0; j < SEPA_COMPOSITE_MASKS; ++j)
    {
        if (once(block.pComMask[j]))
            ApplyRawGeometry(series, values, w, h, block.pComMask[j], scratch.get(), 1);
        // A composite picture has three channels already, so it is turned directly in its own
        // buffer. It is passed a second time as mono only to satisfy the null test.
        if (once(block.pComImage[j]))
            ApplyRawGeometry(series, values, w, h, block.pComImage[j], block.pComImage[j], 0);
        // Continues where the standard masks end. After four entries the value is 0.7 + 3/31 +
        // 3.2/31 = 0.9, the same as the closing value sent below.
        progressSendValue(kStage, 0.7f + 3.0f / 31.0f + float(j + 1) * (3.2f / 31.0f) / 4.0f);
        std::printf("RAWAdjust CompositeMask: %d\n", j);
    }
    progressSendValue(kStage, 0.9f);
    MP_UI_SetTimingOutput(timing);
}
