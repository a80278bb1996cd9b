/*
 * Runs a chain of image kernels several times over one work image W and lays the result over the
 * source. The first iteration reads the source, later ones read W, and the finishing kernels work
 * on W in place, so W alone carries the picture from step to step while A, B and G are scratch.
 * Each iteration takes a fresh copy of the caller's parameter block and rewrites the rows of the
 * kernel about to run. The caller's masking spline, layer and geometry are applied once, after the
 * loop, and only that last stage writes the destination.
 */
#include "engine/operators/tone/MP_TMIterative.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/operators/color/MP_ColorKernels.h"
#include "engine/operators/color/MP_SoftContrast.h"
#include "engine/operators/detail/MP_Aura.h"
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/detail/MP_DetailKernels.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/tone/MP_Balance.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneMapping.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// Borrowed, not owned: the object must stay alive for as long as runs may read it, that is until
// another pointer or null is set.
const STMIterativeSettings* s_testSettings = nullptr;
void (*s_stepObserver)(const char*) = nullptr;

// The knots are shared by the splines below. The hill is 0 at both ends and full from 0.4 to 0.6;
// the falling one drops steadily from 1 to 0.
constexpr float kIterKnotX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr float kIterHill[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
constexpr float kIterFalling[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};

// Returns a copy, so one run keeps the same settings from its first iteration to its last.
STMIterativeSettings iterSettings()
{
    if (s_testSettings != nullptr) return *s_testSettings;
    STMIterativeSettings s;
    // The arguments are matched by position and nearly all are floats, so a swapped pair would
    // still compile.
    MP_UI_GetIterativeTMSettings(&s.iterations, &s.scale, &s.exponent, &s.softDetail, &s.localContrast,
                                 &s.gradation, &s.lightShadowContrast, &s.shadows, &s.highlights,
                                 &s.balanceShadows, &s.balanceHighlights, &s.aura, &s.vibrance);
    return s;
}

void iterStep(const char* name)
{
    if (s_stepObserver != nullptr) s_stepObserver(name);
}

// Gives all six knots the same height, which makes the mask a constant strength instead of a
// curve.
void iterFlat(MP_Params& p, int row, float height)
{
    const float y[6] = {height, height, height, height, height, height};
    MP_toneSetSpline(p, row, kIterKnotX, y);
}

// A slider row's value, a layer row of type 0 at 100 % after it and the row after that cleared.
void iterLayerAndClear(MP_Params& p, int layerRow)
{
    MP_toneSetPlainLayer(p, layerRow);
    MP_toneClearRows(p, layerRow + 1, layerRow + 1);
}
} // namespace

// The iterative Retinex steps keep the iterative tone mapping's rows (checked beside the
// declarations); the closing soft contrast keeps the rows of the soft detail.
static_assert(MP_Controls::SoftContrast::smoothing.row == MP_Controls::SoftDetail::smoothing.row &&
              MP_Controls::SoftContrast::layer.row == MP_Controls::SoftDetail::layer.row);

void MP_TMiterativeTestSettings(const STMIterativeSettings* settings)
{
    s_testSettings = settings;
}

void MP_TMiterativeTestObserver(void (*observer)(const char*))
{
    s_stepObserver = observer;
}

// Leaves result as it is when the spline is flat at full height or no table can be had. Otherwise
// a mask of 1 keeps the result and 0 brings the source back.
void MP_calcTMiterMasking(int width, int height, const std::uint16_t* source, std::uint16_t* result,
                          MP_Params* params, const MP_CurveTable& table)
{
    const float* row = MP_controlsOf(params).row(MP_Controls::TMitercontrast::masking);
    bool flat = true;
    // A spline row alternates x and y, so the odd entries are the six knot heights. If all are
    // above 0.999 the mix would change next to nothing and is skipped.
    for (int k = 1; k < 12; k += 2)
        flat = flat && row[k] > 0.999f;
    if (flat) return;
    const float* masking = MP_FrameMaskingTable(MP_Controls::TMitercontrast::masking.row, params, table);
    if (masking == nullptr) return;
    // Weights in 14-bit fixed point. With weights that sum to 1 the total below is at most 65535 x
    // 16383, which still fits an int.
    const int wr = static_cast<int>(params->lumr * 16383.0f);
    const int wg = static_cast<int>(params->lumg * 16383.0f);
    const int wb = static_cast<int>(params->lumb * 16383.0f);
    MP_toneSinglePass(height,
                      [&](int y0, int y1)
                      {
                          const std::int64_t end = std::int64_t(y1) * width;
                          for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                          {
                              const std::uint16_t* s = source + i * 3;
                              std::uint16_t* r = result + i * 3;
                              const int lum = ((s[0] * wr + s[1] * wg + s[2] * wb) >> 14) & 0xFFFF;
                              // The mask in 1/16384 steps: at 0.5, m is 8192, so a result of 40000
                              // over a source of 20000 gives 30000. The clamp catches mask values
                              // outside 0..1.
                              const std::int64_t m = static_cast<std::int64_t>(masking[lum] * 16384.0f);
                              for (int c = 0; c < 3; ++c)
                                  r[c] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(
                                      (r[c] * m + s[c] * (16384 - m)) >> 14, 0, 65535));
                          }
                      });
}

int MP_calcTMiterative(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                       int srcBpp, int dstBpp, MP_Params* params, int brillance, int contrast, int kind)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // An empty image counts as done; no buffer is requested and no kernel runs.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    STMIterativeSettings set = iterSettings();
    // A count below 1 would leave the work image unset: one iteration at least.
    set.iterations = std::max(set.iterations, 1);
    // Maps a control of 0..1 to 0.01..1, so the closing step keeps a small effect even at 0.
    const float intensity = MP_controlsOf(params)[MP_Controls::TMitercontrast::intensity] * 0.99f + 0.01f;
    const float n = float(set.iterations);
    const float quarter = n * 0.25f;
    // The strength is tuned for four iterations and shared out from there: with contrast it is 0.4
    // at n = 4, 0.2 at n = 8, and capped at 1 for n = 1, where the quotient is 1.6.
    const float stepStrength = std::min(1.0f, (brillance != 0 ? 0.25f : 0.4f) / quarter);

    const std::int64_t samples = std::int64_t(MP_toneImageSamples(width, height));
    const std::int64_t pixels = std::int64_t(width) * height;
    // G holds one sample a pixel, the other buffers three. They are all obtained before the first
    // kernel, so a shortage here ends the run with no image written.
    MP_WorkBuffer<std::uint16_t> bufA(samples), grey, bufB, work;
    MP_CurveTable masking;
    if (!bufA || !grey.allocate(pixels) || !bufB.allocate(samples) || !work.allocate(samples) || !masking)
        return MP_OUTOFMEMORY;
    std::uint16_t* A = bufA.get();
    std::uint16_t* B = bufB.get();
    std::uint16_t* G = grey.get();
    std::uint16_t* W = work.get();
    // Signed views of the same memory as G and A, for the kernels that want 16-bit signed scratch.
    // Nothing kept in A or G outlasts the next step that uses them.
    auto* G16 = reinterpret_cast<std::int16_t*>(G);
    auto* A16 = reinterpret_cast<std::int16_t*>(A);

    // The tone mapping and the closing step run in every iteration; the optional ones are added
    // below. This count must match the calls of advance() in one iteration, or the progress would
    // miss its end: four iterations with no options make 8 shares.
    int steps = 2;
    const bool gradation = set.gradation != 0.0f;
    const bool lightShadow = set.lightShadowContrast != 0.0f || set.shadows != 0.0f || set.highlights != 0.0f;
    const bool balance = set.balanceShadows != 0.0f || set.balanceHighlights != 0.0f;
    const bool softDetail = set.softDetail >= 0.001f;
    const bool localContrast = set.localContrast >= 0.001f;
    steps += int(gradation) + int(lightShadow) + int(set.aura != 0.0f) + int(set.vibrance != 0.0f) +
             int(balance) + int(softDetail) + int(localContrast);
    const float share = MP_progress_span / (n * float(steps));
    MP_progress_span = share;
    auto advance = [&] { MP_progress_base += share; };

    auto P = std::make_unique<MP_Params>();
    // The block is copied anew each time because the finishing steps overwrite rows that the next
    // tone mapping must read as the caller set them.
    for (int u = 0; u < set.iterations; ++u)
    {
        const float fu = float(u);
        *P = *params;
        using TM = MP_Controls::TMitercontrast;
        const auto step = MP_controlsOf(*P);
        iterFlat(*P, TM::masking.row, stepStrength);
        // Layer type 0 at 100 % with cleared geometry makes the step write its full result. The
        // caller's own layer and geometry would otherwise act once per iteration and again at the
        // end.
        step[TM::layer] = 0.0f;
        step.at(TM::layer, 1) = 100.0f;
        MP_toneClearRows(*P, TM::geometry.row, TM::geometry.row);
        const std::uint16_t* input = u == 0 ? source : W;
        iterStep("tone mapping");
        int mapped = MP_SUCCESS;
        if (kind == 1)
            mapped = MP_calcPixelLumRetinexIter(width, height, input, W, srcBpp, dstBpp, P.get(), A, B);
        else if (kind == 2)
            mapped = MP_calcPixelRetinexIter(width, height, input, W, srcBpp, dstBpp, P.get(), A, B);
        else
            mapped = MP_calcTMiterStep(width, height, input, W, srcBpp, dstBpp, P.get(), G, B);
        if (mapped != MP_SUCCESS) return mapped;
        advance();

        // Grows with each iteration up to the full scale: with n = 4, scale 3 and exponent 1 it is
        // 0.75, 1.5, 2.25 and 3. The closing step uses it too.
        const float ramp = std::pow((fu + 1.0f) / n, set.exponent) * set.scale;
        if (softDetail)
        {
            using SD = MP_Controls::SoftDetail;
            step[SD::smoothing] = ramp;
            step[SD::details] = 0.5f + 0.5f * set.softDetail * std::min(1.0f, std::sqrt(intensity) / n);
            MP_toneSetSpline(*P, SD::masking.row, kIterKnotX, kIterHill);
            iterLayerAndClear(*P, SD::layer.row);
            iterStep("soft detail");
            if (const int status =
                    MP_calcPixelSoftDetailIter(width, height, W, W, srcBpp, dstBpp, P.get(), G16, B, A16);
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (localContrast)
        {
            using LC = MP_Controls::LocalContrast;
            // With n = 4 and exponent 1 the radius runs 0.05, 0.13, 0.22, 0.3. The max keeps a
            // single iteration from dividing by zero.
            step[LC::radius] = std::pow(fu / std::max(1.0f, n - 1.0f), set.exponent) * 0.25f + 0.05f;
            // The radius differs in each iteration, so the kernel geometry has to be computed
            // again before the kernel runs. With both factors at 1, a radius of 0.3 gives a size
            // of 150.
            MP_calcKernelGeometry(
                std::clamp(static_cast<int>(step[LC::radius] * 500.0f * P->previewscalingfactor *
                                            P->unit_kernel_multiplier),
                           0, MP_MAX_KERNEL_HEIGHT),
                P.get());
            step[LC::strength] = 0.75f * set.localContrast / n + 0.25f;
            MP_toneSetSpline(*P, LC::masking.row, kIterKnotX, kIterHill);
            iterLayerAndClear(*P, LC::layer.row);
            iterStep("local contrast");
            if (const int status =
                    MP_calcPixelLocalContrastIter(width, height, W, W, srcBpp, dstBpp, P.get(), G, B, A);
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (set.vibrance != 0.0f)
        {
            using CV = MP_Controls::ColorVibrance;
            // The n-th root spreads a gain that multiplies up over the iterations: vibrance 1 at n
            // = 4 gives 2^(1/4) = 1.189, stored as 0.595. The setting must not be below -1.
            step[CV::strength] = (std::pow(set.vibrance + 1.0f, 1.0f / n) - 1.0f) * 0.5f + 0.5f;
            iterFlat(*P, CV::masking.row, 1.0f);
            iterLayerAndClear(*P, CV::layer.row);
            iterStep("vibrance");
            if (const int status = MP_calcPixelColorVibrance(width, height, W, W, srcBpp, dstBpp, P.get());
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (gradation)
        {
            const float g = set.gradation / n;
            // The end knots stay at 0 and 1 while the inner four move, with separate factors for
            // each sign. At g = 0.25 they become 0.24, 0.4525, 0.6475 and 0.835.
            const float y[6] = {0.0f,
                                g < 0.0f ? 0.2f + 0.15f * g : 0.2f + 0.16f * g,
                                g < 0.0f ? 0.4f + 0.24f * g : 0.4f + 0.21f * g,
                                g < 0.0f ? 0.6f + 0.26f * g : 0.6f + 0.19f * g,
                                g < 0.0f ? 0.8f + 0.19f * g : 0.8f + 0.14f * g,
                                1.0f};
            using GL = MP_Controls::GradationLagrange;
            MP_toneSetSpline(*P, GL::curve.row, kIterKnotX, y);
            MP_toneSetPlainRows(*P, MP_rowsOf(GL::all));
            iterStep("gradation");
            if (const int status =
                    MP_calcPixelGradationLagrange(width, height, W, W, srcBpp, dstBpp, P.get());
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (lightShadow)
        {
            using LS = MP_Controls::LightShadow;
            const auto controls = MP_controlsOf(*P);
            controls[LS::whiteClip] = 1.0f;
            controls[LS::blackClip] = 0.0f;
            // Contrast pushes lights up and shadows down by the same amount around 0.5: a contrast
            // of 1 at n = 4 gives 0.625 here and 0.375 for the shadows.
            controls[LS::lights] =
                std::clamp((0.5f * set.highlights + 0.5f * set.lightShadowContrast) / n, -0.5f, 0.5f) + 0.5f;
            controls[LS::shadows] =
                std::clamp((0.5f * set.shadows - 0.5f * set.lightShadowContrast) / n, -0.5f, 0.5f) + 0.5f;
            MP_toneSetPlainRows(*P, MP_rowsOf(LS::all));
            iterStep("light and shadow");
            if (const int status =
                    MP_calcPixelLightShadowIter(width, height, W, W, srcBpp, dstBpp, P.get(), G, B);
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (balance)
        {
            using BAL = MP_Controls::BalanceShadowLight;
            const auto controls = MP_controlsOf(*P);
            controls[BAL::shadows] = std::pow(std::clamp(set.balanceShadows / n, 0.0f, 1.0f), 0.66f);
            controls[BAL::lights] = std::pow(std::clamp(set.balanceHighlights / n, 0.0f, 1.0f), 0.66f);
            controls[BAL::layer] = 0.0f;
            // Opacity in percent, taken from the stronger setting and not divided by n: 0.25 gives
            // 50.
            controls.at(BAL::layer, 1) =
                std::sqrt(std::max(set.balanceShadows, set.balanceHighlights)) * 100.0f;
            MP_toneClearRows(*P, BAL::geometry.row, BAL::geometry.row);
            iterStep("balance");
            if (const int status =
                    MP_calcPixelBalanceShadowLight(width, height, W, W, srcBpp, dstBpp, P.get());
                status != MP_SUCCESS)
                return status;
            advance();
        }
        if (set.aura != 0.0f)
        {
            // A negative aura runs no kernel, but its share of the progress was counted and is
            // still used up.
            if (set.aura > 0.0f)
            {
                using GA = MP_Controls::GaussAura;
                step[GA::radius] = (fu / n) * (brillance != 0 ? 0.15f : 0.1f) + 0.1f;
                step[GA::intensity] = set.aura / n;
                step[GA::darken] = (brillance != 0 ? 0.2f : 0.1f) * set.aura / n;
                iterLayerAndClear(*P, GA::layer.row);
                iterStep("aura");
                if (const int status =
                        MP_calcPixelGaussAuraIter(2, width, height, W, W, srcBpp, dstBpp, P.get(), B, A);
                    status != MP_SUCCESS)
                    return status;
            }
            advance();
        }
        // The closing soft detail or soft contrast: the two keep their rows alike.
        using SD = MP_Controls::SoftDetail;
        using SC = MP_Controls::SoftContrast;
        // Written through the SoftDetail names for both branches, which holds because the
        // static_assert above ties the smoothing and layer rows of the two kernels together.
        step[SD::smoothing] = ramp;
        iterLayerAndClear(*P, SD::layer.row);
        if (contrast != 0)
        {
            // Rises above 0.5 with the intensity: 1.0 for full intensity at n = 4, 0.75 at n = 8.
            // The soft contrast below moves the other way, to 0.4 at n = 4.
            step[SD::details] = 0.5f + std::min(0.5f, intensity * 0.5f / quarter);
            MP_toneSetSpline(*P, SD::masking.row, kIterKnotX, kIterFalling);
            iterStep("soft detail");
            if (const int status =
                    MP_calcPixelSoftDetailIter(width, height, W, W, srcBpp, dstBpp, P.get(), G16, B, A16);
                status != MP_SUCCESS)
                return status;
        }
        else if (brillance != 0)
        {
            step[SC::strength] = 0.5f - std::min(0.5f, intensity * 0.1f / quarter);
            MP_toneSetSpline(*P, SC::masking.row, kIterKnotX, kIterHill);
            iterStep("soft contrast");
            if (const int status =
                    MP_calcPixelSoftContrastIter(width, height, W, W, srcBpp, dstBpp, P.get(), G16, B, A16);
                status != MP_SUCCESS)
                return status;
        }
        advance();
    }
    // Must come before the composite, which blends the masked image. It reads the caller's block,
    // since the copy's masking row was flattened for the steps.
    MP_calcTMiterMasking(width, height, source, W, params, masking);
    MP_toneCompositeFinish(width, height, source, W, destination, params,
                           MP_Controls::TMitercontrast::layer.row, MP_Controls::TMitercontrast::geometry.row);
    return MP_SUCCESS;
}

int MP_calcPixelTMitercontrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int srcBpp, int dstBpp, MP_Params* params)
{
    return MP_calcTMiterative(width, height, source, destination, srcBpp, dstBpp, params, 0, 1, 0);
}

int MP_calcPixelTMiterbrillance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    return MP_calcTMiterative(width, height, source, destination, srcBpp, dstBpp, params, 1, 0, 0);
}
