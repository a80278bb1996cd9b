/*
 * Turns a few sliders, and in some drivers the picture's luminance histogram or a picked colour,
 * into six-knot curves and has the gradation kernels apply them. The drivers that chain several
 * kernels collect the steps in one work image, hand each kernel a private copy of the parameter
 * block with that kernel's rows filled in, and blend with the source at most once, at the end. A
 * curve step that fails therefore ends the driver before the destination is written. The histogram
 * driver needs no work image: it puts its curve into the caller's own block and runs a single
 * gradation straight into the destination.
 */
#include "engine/operators/tone/MP_CurveCorrection.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Spline.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int kLumBins = 16384;

// The luminance histogram of every third pixel of every third row in 16384 bins; returns
// the number of pixels counted.
std::uint32_t luminanceHistogram(std::uint32_t* counts, const std::uint16_t* source, int width, int height,
                                 const MP_Params* params)
{
    std::fill(counts, counts + kLumBins, 0u);
    // Integer weights on a scale of 16383 make the weighted sum of 16-bit samples, shifted right
    // by 16, a bin number. With weights that add up to 1, white lands in 65535 x 16383 >> 16 =
    // 16382 or slightly below, since each weight is cut down; the clamp keeps any other weights
    // inside the table.
    const std::int64_t wr = static_cast<std::int64_t>(params->lumr * 16383.0f),
                       wg = static_cast<std::int64_t>(params->lumg * 16383.0f),
                       wb = static_cast<std::int64_t>(params->lumb * 16383.0f);
    std::uint32_t n = 0;
    // The grid starts at pixel (0, 0), so a non-empty image counts at least one sample. A 10 x 7
    // image takes columns 0, 3, 6, 9 of rows 0, 3, 6, which makes 12.
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3, ++n)
        {
            const std::uint16_t* p = source + (std::int64_t(y) * width + x) * 3;
            ++counts[std::clamp<std::int64_t>((p[1] * wg + p[2] * wb + p[0] * wr) >> 16, 0, kLumBins - 1)];
        }
    return n;
}

// The curve of knots `k` at median luminance L with the amount a.
void setKnots(MP_Params& p, int row, const SBWcorrectionKnots& k, float L, float a)
{
    float x[6], y[6];
    // The end knots have slope and offset 0 in both knot sets, so black and white stay fixed.
    // Highlight knot 2 at L = -0.5 and a = 1.1 moves to x = 0.5 - 0.06 = 0.44 and y = 0.44 + 0.055
    // = 0.495. For L within -1..1 the x values stay in rising order.
    for (int i = 0; i < 6; ++i)
    {
        x[i] = k.base[i] + k.slope[i] * L;
        y[i] = x[i] + k.offset[i] * a;
    }
    MP_toneSetSpline(p, row, x, y);
}

using Driver = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, MP_Params*);

// ToneCalibrate's curve for a channel value c and a slider k.
void calibrationCurve(MP_Params& p, int row, float c, float k, float D)
{
    // Two knots sit on each side of c, at fixed shares of the way to black and to white: c = 0.5
    // gives 0, 0.27, 0.45, 0.55, 0.73, 1. The caller keeps c within 0.01..0.99, because at 0 or 1
    // several knots would fall on the same x.
    const float x[6] = {0.0f, 0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c), 1.0f};
    const float A = c == 0.5f ? 1.0f : (k > 0.0f ? c : 1.0f - c);
    // The knots next to c are moved with the fixed factor 0.5, the outer pair with D, so D sets
    // how far the change reaches away from the picked tone.
    const float E1 = std::fabs(k) * A * D, E2 = std::fabs(k) * A * 0.5f;
    const float E[6] = {0.0f, E1, E2, E2, E1, 0.0f};
    float y[6];
    // A positive k moves a knot by the share E of its distance to 1, a negative one by the share E
    // of its distance to 0, so y stays within 0..1 while |k| is at most 1. With c = 0.5, k = 1 and
    // D = 0.25 the knot at 0.45 rises to 0.45 + 0.5 x 0.55 = 0.725; k = -1 lowers it to 0.225.
    for (int i = 0; i < 6; ++i)
        y[i] = k >= 0.0f ? x[i] + E[i] * (1.0f - x[i]) : x[i] * (1.0f - E[i]);
    y[0] = 0.0f, y[5] = 1.0f;
    MP_toneSetSpline(p, row, x, y);
}

// Draws the curves of rows 0..3 of `curves` into the image as five-pixel crosses, clipped to
// the image; the brightness rises from half to full across the width.
void drawCurves(std::uint16_t* image, int width, int height, const MP_Params& curves, float* table)
{
    // `table` must hold 4 x 65536 floats, one block per curve. A row keeps its knots as x, y
    // pairs, hence the even entries first and the odd ones after them.
    for (int k = 0; k < 4; ++k)
    {
        const float* r = curves.p[k];
        MP_calcCubicSplineTable(0, 65536, table + std::int64_t(k) * 65536, r[0], r[2], r[4], r[6], r[8], r[10],
                                r[1], r[3], r[5], r[7], r[9], r[11]);
    }
    // Keeps the centre of a cross one pixel away from the border so that all five pixels fit.
    // Below three pixels there is no such place; the centre is then only kept inside the image and
    // the test on each pixel drops the arms that stick out.
    auto inner = [](int v, int size) { return size >= 3 ? std::clamp(v, 1, size - 2) : std::clamp(v, 0, size - 1); };
    // Going through all 65536 table entries instead of the columns puts many points into one
    // column, 16 at a width of 4096, which closes the gaps where a curve is steep.
    for (int i = 0; i < 65536; ++i)
    {
        const float t = float(i) / 65536.0f;
        const int x = inner(static_cast<int>(t * float(width)), width);
        const auto v = static_cast<std::uint16_t>(65535.0f * (0.5f + 0.5f * t));
        for (int k = 0; k < 4; ++k)
        {
            // Row 0 is the top of the image, so the height is turned over: curve value 0 aims at
            // the last row and larger values at rows further up.
            const int y = inner(height - static_cast<int>(float(height) * table[std::int64_t(k) * 65536 + i]) - 1, height);
            const int at[5][2] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& q : at)
            {
                if (q[0] < 0 || q[0] >= width || q[1] < 0 || q[1] >= height) continue;
                std::uint16_t* p = image + (std::int64_t(q[1]) * width + q[0]) * 3;
                // A channel curve sets only its own channel and leaves the other two as they are,
                // so crossing curves mix their colours. The luminance curve comes last for each
                // entry and overwrites all three with grey.
                if (k == 3)
                    p[0] = p[1] = p[2] = v;
                else
                    p[k] = v;
            }
        }
    }
}

void dynamicCurve(MP_Params& p, float E, float G)
{
    float x[6], y[6];
    for (int k = 0; k < 6; ++k)
    {
        x[k] = 0.2f * float(k);
        const float e = E < 0.0f ? MP_dynamicLuminanceKnots.darker[k] : MP_dynamicLuminanceKnots.brighter[k];
        y[k] = x[k] + MP_dynamicLuminanceKnots.g[k] * G + e * E;
    }
    using GL = MP_Controls::GradationLagrange;
    // The gradation reads its layer and geometry from rows in which the caller's block holds other
    // controls, so these are cleared and a plain layer is set; otherwise the contrast slider would
    // be taken for a layer setting.
    MP_toneClearRows(p, GL::curve.row, GL::geometry.row);
    MP_toneSetSpline(p, GL::curve.row, x, y);
    MP_toneSetPlainLayer(p, GL::layer.row);
}

// Shared by the single and the double driver. The curve runs once or twice into the work image,
// the second time in place, then the weighed stretch follows, and the caller's layer and geometry
// are applied after that and not in between.
int runDynamicLuminance(bool twice, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                        MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    using C = MP_Controls::DynamicLuminance;
    // Both drivers read their sliders through C, which holds only while the two blocks lay out
    // their rows alike.
    static_assert(MP_rowsOf(C::all) == MP_rowsOf(MP_Controls::DoubleDynamicLuminance::all) &&
                  C::contrast.row == MP_Controls::DoubleDynamicLuminance::contrast.row);
    using WB = MP_Controls::WeighedBW;
    const float E = 2.0f * (MP_controlsOf(params)[C::brightness] - 0.5f);
    // G is scaled by |E|, so at the neutral brightness 0.5 the contrast slider has no effect and
    // the curve is the straight line.
    const float G = std::fabs(E) * MP_controlsOf(params)[C::contrast];
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    if (!work) return MP_OUTOFMEMORY;
    std::uint16_t* const w = work.get();
    auto local = std::make_unique<MP_Params>(*params);
    const int curves = twice ? 2 : 1;
    // Each pass starts from a fresh copy of the caller's block, so nothing a kernel changed in it
    // carries over. A pass takes 0.3 of the progress, and the stretch gets what is left: 0.7 after
    // one curve, 0.4 after two.
    for (int pass = 0; pass < curves; ++pass)
    {
        *local = *params;
        dynamicCurve(*local, E, G);
        progress.slice(0.3f * float(pass), 0.3f * float(pass + 1));
        const int curved =
            MP_calcPixelGradationLagrange(width, height, pass == 0 ? source : w, w, 6, 6, local.get());
        if (curved != MP_SUCCESS) return curved;
    }
    *local = *params;
    MP_toneClearRows(*local, WB::spread.row, WB::geometry.row);
    MP_toneSetPlainLayer(*local, WB::layer.row);
    progress.slice(0.3f * float(curves), 1.0f);
    // Opened only to learn the layer type and opacity of the caller's block, which decide below
    // whether the result has to be blended with the source.
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    const bool blend = pass.job.layerType > 0 || pass.job.layerOpacity < 1.0f ||
                       MP_geometrySetsActive(C::geometry.row, params);
    // Without blending, the double driver lets the stretch write straight into the destination.
    // This also works when source and destination are one buffer, as the curves have already moved
    // the picture into w.
    if (twice && !blend)
    {
        const int weighed = MP_calcPixelWeighedBW(width, height, w, destination, 6, 6, local.get());
        if (weighed != MP_SUCCESS) return weighed;
        MP_prepareGeometrySets(width, height, C::geometry.row, params);
    }
    else
    {
        const int weighed = MP_calcPixelWeighedBW(width, height, w, w, 6, 6, local.get());
        if (weighed != MP_SUCCESS) return weighed;
        MP_toneCompositeFinish(width, height, source, w, destination, params, C::layer.row, C::geometry.row);
    }
    progress.report(1.0f);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelBWcorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    using C = MP_Controls::BWcorrection;
    using CG = MP_Controls::ColorGradation;
    using GL = MP_Controls::GradationLagrange;
    const auto slider = MP_controlsOf(params);
    // Sliders at 0.5 are neutral and the ends give -1.1 and 1.1. The cast sliders below run the
    // other way round: 0 gives 1.1 and 1 gives -1.1.
    const float kW = (2.0f * slider[C::white] - 1.0f) * 1.1f, kK = (2.0f * slider[C::black] - 1.0f) * 1.1f;
    const float wC = (1.0f - 2.0f * slider[C::whiteCyan]) * 1.1f,
                wM = (1.0f - 2.0f * slider[C::whiteMagenta]) * 1.1f,
                wY = (1.0f - 2.0f * slider[C::whiteYellow]) * 1.1f;
    const float bC = (1.0f - 2.0f * slider[C::blackCyan]) * 1.1f,
                bM = (1.0f - 2.0f * slider[C::blackMagenta]) * 1.1f,
                bY = (1.0f - 2.0f * slider[C::blackYellow]) * 1.1f;
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    MP_WorkBuffer<std::uint32_t> histogram(kLumBins);
    if (!work || !histogram)
    {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    const std::uint32_t sampled = luminanceHistogram(histogram.get(), source, width, height, params);
    std::uint32_t running = 0;
    int median = 0;
    // Walks up the bins until half of the samples are passed; the loop's limit keeps the index in
    // the table. Bin 4096 gives L = (0.25 - 0.5) x 2 = -0.5. L is measured once on the source and
    // serves all four stages, even though each works on the result of the one before.
    for (; median < kLumBins - 1; ++median)
    {
        running += histogram.get()[median];
        if (running >= sampled / 2) break;
    }
    const float L = (float(median) / 16384.0f - 0.5f) * 2.0f;

    std::uint16_t* const w = work.get();
    auto local = std::make_unique<MP_Params>(*params);
    bool ran = false;
    float done = 0.0f;
    int failed = MP_SUCCESS; // the first stage that failed: the later ones do not run
    // Runs one driver on a fresh block with cleared rows, filled by `fill`. The first stage that
    // runs reads the source and the later ones read w, so skipped stages cost no copy. A skipped
    // stage still moves `done` on, which keeps the progress ranges of the others in place.
    auto stage = [&](bool active, float to, Driver driver, int layerRow, auto&& fill)
    {
        if (active && failed == MP_SUCCESS)
        {
            *local = *params;
            MP_toneClearRows(*local, 0, 10);
            fill(*local);
            MP_toneSetPlainLayer(*local, layerRow);
            progress.slice(done, to);
            failed = driver(width, height, ran ? w : source, w, 6, 6, local.get());
            ran = true;
        }
        done = to;
        progress.report(to);
    };
    auto big = [](float a, float b, float c) { return std::fabs(a) > 0.001f || std::fabs(b) > 0.001f || std::fabs(c) > 0.001f; };
    // Each channel takes the mean of two of the three cast amounts: with wY = 1.1 and the others
    // 0, red and green get 0.55 and blue gets 0.
    stage(big(wC, wM, wY), 0.3f, &MP_calcPixelColorGradation, CG::layer.row,
          [&](MP_Params& q)
          {
              setKnots(q, CG::red.row, MP_bwCorrectionHighlights, L, (wY + wM) / 2.0f);
              setKnots(q, CG::green.row, MP_bwCorrectionHighlights, L, (wY + wC) / 2.0f);
              setKnots(q, CG::blue.row, MP_bwCorrectionHighlights, L, (wM + wC) / 2.0f);
          });
    stage(std::fabs(kW) > 0.001f, 0.5f, &MP_calcPixelGradationLagrange, GL::layer.row,
          [&](MP_Params& q) { setKnots(q, GL::curve.row, MP_bwCorrectionHighlights, L, kW); });
    stage(big(bC, bM, bY), 0.8f, &MP_calcPixelColorGradation, CG::layer.row,
          [&](MP_Params& q)
          {
              setKnots(q, CG::red.row, MP_bwCorrectionShadows, L, (bY + bM) / 2.0f);
              setKnots(q, CG::green.row, MP_bwCorrectionShadows, L, (bY + bC) / 2.0f);
              setKnots(q, CG::blue.row, MP_bwCorrectionShadows, L, (bM + bC) / 2.0f);
          });
    stage(std::fabs(kK) > 0.001f, 0.9f, &MP_calcPixelGradationLagrange, GL::layer.row,
          [&](MP_Params& q) { setKnots(q, GL::curve.row, MP_bwCorrectionShadows, L, kK); });
    // The stages write only into w, so a failure leaves the destination as it was.
    if (failed != MP_SUCCESS) return failed;
    MP_toneCompositeFinish(width, height, source, ran ? w : source, destination, params, C::layer.row,
                           C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelToneCalibrate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    using C = MP_Controls::ToneCalibrate;
    using CG = MP_Controls::ColorGradation;
    using GL = MP_Controls::GradationLagrange;
    const auto controls = MP_controlsOf(params);
    const float kR = 2.0f * controls[C::red] - 1.0f, kG = 2.0f * controls[C::green] - 1.0f,
                kB = 2.0f * controls[C::blue] - 1.0f, kL = 2.0f * controls[C::luminance] - 1.0f;
    // The smoothing slider from 0 to 1 gives D from 0.05 to 0.25, always below the 0.5 used next
    // to the picked tone.
    const float D = 0.5f * (0.4f * controls[C::smoothing] + 0.1f);
    const bool show = controls[C::show] >= 0.5f;
    const float r = std::clamp(controls[C::tone], 0.01f, 0.99f),
                g = std::clamp(controls.at(C::tone, 1), 0.01f, 0.99f),
                b = std::clamp(controls.at(C::tone, 2), 0.01f, 0.99f);
    const float mean = (g + r + b) / 3.0f;
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    MP_WorkBuffer<float> table(4 * 65536);
    if (!work || !table)
    {
        progress.report(1.0f);
        return MP_OUTOFMEMORY;
    }
    std::uint16_t* const w = work.get();
    auto local = std::make_unique<MP_Params>(*params);
    MP_toneClearRows(*local, 0, 10);
    calibrationCurve(*local, CG::red.row, r, kR, D);
    calibrationCurve(*local, CG::green.row, g, kG, D);
    calibrationCurve(*local, CG::blue.row, b, kB, D);
    MP_toneSetPlainLayer(*local, CG::layer.row);
    // The four curves as they were drawn.
    auto curves = std::make_unique<MP_Params>();
    // Takes the channel curves to lie in rows 0 to 2 and must run before the rows are cleared for
    // the luminance curve.
    for (int k = 0; k < 3; ++k)
        std::copy(local->p[k], local->p[k] + 12, curves->p[k]);
    progress.slice(0.0f, 0.45f);
    if (const int status = MP_calcPixelColorGradation(width, height, source, w, 6, 6, local.get());
        status != MP_SUCCESS)
        return status;
    MP_toneClearRows(*local, 0, 10);
    calibrationCurve(*local, GL::curve.row, mean, kL, D);
    MP_toneSetPlainLayer(*local, GL::layer.row);
    std::copy(local->p[GL::curve.row], local->p[GL::curve.row] + 12, curves->p[3]);
    progress.slice(0.45f, 0.9f);
    if (const int status = MP_calcPixelGradationLagrange(width, height, w, w, 6, 6, local.get());
        status != MP_SUCCESS)
        return status;
    // Drawn before the composite, so the curves pass through the caller's layer and geometry like
    // the rest of the picture.
    if (show) drawCurves(w, width, height, *curves, table.get());
    progress.report(0.9f);
    MP_toneCompositeFinish(width, height, source, w, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelHistogramEqualize(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<std::uint32_t> histogram(kLumBins);
    if (!histogram) return MP_OUTOFMEMORY;
    std::uint32_t* const cum = histogram.get();
    luminanceHistogram(cum, source, width, height, params);
    // The darkest ten and the brightest nine bins are left out.
    for (int i = 10; i < 16374; ++i)
        cum[i + 1] += cum[i];
    // Sum of bins 10 to 16374. It is 0 when all samples lie in the bins left out, as in a picture
    // of pure black and white, and the curve then stays straight.
    const double total = cum[16374];
    auto F = [&](int i) { return total > 0.0 ? float(double(cum[i]) / total) : float(i) / 16384.0f; };
    // The curve takes the strength's row; the layer and geometry rows are the gradation's.
    using C = MP_Controls::HistogramEqualize;
    using GL = MP_Controls::GradationLagrange;
    static_assert(C::layer.row == GL::layer.row && C::geometry.row == GL::geometry.row);
    const auto controls = MP_controlsOf(params);
    const float s = controls[C::strength];
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    float y[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    if (total > 0.0)
    {
        // The bins are 0.2, 0.4, 0.6 and 0.8 of 16384, cut to whole numbers. Each knot goes part
        // of the way from the diagonal to the share of samples up to its bin, the middle two twice
        // as far as the outer two. With s = 1 and F(3276) = 0.6, y[1] = 0.2 + 0.35 x 0.4 = 0.34.
        y[1] = 0.2f - s * 0.35f * (0.2f - F(3276));
        y[2] = 0.4f - s * 0.7f * (0.4f - F(6553));
        y[3] = 0.6f - s * 0.7f * (0.6f - F(9830));
        y[4] = 0.8f - s * 0.35f * (0.8f - F(13107));
    }
    // Overwrites the row that held the strength, which is why s is read first.
    MP_toneSetSpline(*params, GL::curve.row, x, y);
    controls[C::layer] = std::trunc(controls[C::layer]);
    controls.at(C::layer, 1) = (controls.at(C::layer, 1) * 0.01f) * 100.0f;
    return MP_calcPixelGradationLagrange(width, height, source, destination, 6, 6, params);
}

int MP_calcPixelDynamicLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    return runDynamicLuminance(false, width, height, source, destination, params);
}

// Not the same as running the single driver twice: the curve is doubled, but the stretch and the
// blend with the source happen once.
int MP_calcPixelDoubleDynamicLuminance(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int, int, MP_Params* params)
{
    return runDynamicLuminance(true, width, height, source, destination, params);
}
