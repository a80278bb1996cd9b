/*
 * Grades a photograph towards a reference image through a three-dimensional colour table of n
 * cells per side, with red varying fastest and three floats per cell. MP_calcColorHarmonicLUT
 * builds that table from the reference's per-channel quantiles and median-based gammas; in mode 2
 * it also greys colours whose hue the reference holds little saturation of. MP_calcLUTtoLUTCalc
 * then edits the table for strength, brightness, contrast, saturation and skin and sky protection,
 * over bands of blue slices. MP_calcLUTtoImage looks each pixel up by trilinear interpolation over
 * bands of rows. MP_calcPixelColorHarmonic runs these in that order, grading either the
 * destination directly or a work image that the tone pass then blends over the source.
 */
#include "engine/operators/color/MP_ColorHarmonic.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr float kUnit = 1.5259021893143654e-05f; // 1 / 65535
constexpr int kHueBins = 360;
constexpr int kHueReach = 60; // the hue weight averages over +-60 bins

// A value kept inside 0..1; not a number gives 0.
inline float unitClamp(float v)
{
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

inline int hueBin(float h)
{
    // The hue is scaled by 359 and truncated, e.g. 0.5 gives bin 179; anything out of range is
    // held to 0..359.
    return std::clamp(static_cast<int>(359.0f * h), 0, kHueBins - 1);
}

inline std::int64_t cellIndex(int n, int r, int g, int b)
{
    // Red varies fastest, then green, then blue; e.g. n = 4 puts (1, 2, 3) at cell 1 + 4 x (2 + 4
    // x 3) = 57, which is floats 171..173.
    return r + std::int64_t(n) * (g + std::int64_t(n) * b);
}

// ---- Reference table -------------------------------------------------------------------------

// Quantiles of one channel's cumulative histogram at the n cell positions: the first half
// takes the smallest bin whose count exceeds j N / (n - 1), the second half the smallest
// that reaches it; a position no bin reaches gives 65536.
void channelQuantiles(const std::int64_t* cumulative, std::int64_t samples, int n, int* quantiles)
{
    const std::int64_t* end = cumulative + 65536;
    for (int j = 0; j < n; ++j)
    {
        // Example: n = 3 and 100 samples give targets 0, 50 and 100; j = 0 takes the first bin
        // holding any sample, j = 1 the first reaching 50, and j = 2 the first reaching all 100.
        const std::int64_t target = std::int64_t(j) * samples / (n - 1);
        const std::int64_t* at =
            j < n / 2 ? std::upper_bound(cumulative, end, target) : std::lower_bound(cumulative, end, target);
        quantiles[j] = static_cast<int>(at - cumulative);
    }
}

// The weight of each hue bin: how much saturated colour the reference holds within 60 bins
// of it, averaged circularly with the weights ((60 - |d|) / 60)^2, kept inside 0..1.
void hueWeights(const std::uint16_t* pixels, std::int64_t count, float* weights)
{
    float histogram[kHueBins] = {};
    for (std::int64_t i = 0; i < count; ++i)
    {
        float h, s, v;
        MP_RGBtoHSV(pixels[3 * i] * kUnit, pixels[3 * i + 1] * kUnit, pixels[3 * i + 2] * kUnit, &h, &s, &v);
        // Each pixel adds its saturation to its hue's bin, so grey pixels count for nothing.
        histogram[hueBin(h)] += s;
    }
    for (float& bin : histogram)
        bin = bin / static_cast<float>(count) * 30.0f;
    float w[2 * kHueReach + 1];
    float sum = 0.0f;
    for (int d = -kHueReach; d <= kHueReach; ++d)
    {
        const float f = float(kHueReach - std::abs(d)) / float(kHueReach);
        w[d + kHueReach] = f * f;
        sum += f * f;
    }
    for (int t = 0; t < kHueBins; ++t)
    {
        float total = 0.0f;
        for (int d = -kHueReach; d <= kHueReach; ++d)
            total += w[d + kHueReach] * histogram[(t + d + kHueBins) % kHueBins];
        // Dividing by the kernel's total makes each weight an average of bins, and the clamp caps
        // it at 1.
        weights[t] = unitClamp(total / sum);
    }
}

// ---- Table edit --------------------------------------------------------------------------------
struct SLUTtoLUTCalcJob
{
    int n;
    const float* source;
    float* destination;
    // 0.5 is the neutral value for brightness, contrast and saturation, while skin and sky act
    // only above 0.001.
    float strength, brightness, contrast, saturation, skin, sky;
};

// Blue slices [b0, b1) of the edited table.
void MP_MT_LUTtoLUTCalcBand(const SLUTtoLUTCalcJob& job, int b0, int b1)
{
    const int n = job.n;
    const float step = 1.0f / float(n - 1);
    // Each control is applied only when it differs from neutral by more than 0.001, and the cell's
    // HSV is computed only when something reads it.
    const bool brightness = std::fabs(job.brightness - 0.5f) > 0.001f;
    const bool contrast = std::fabs(job.contrast - 0.5f) > 0.001f;
    const bool saturation = std::fabs(job.saturation - 0.5f) > 0.001f;
    const bool skin = job.skin > 0.001f;
    const bool sky = job.sky > 0.001f;
    const float Q = 2.0f * job.brightness;
    float sigma = 2.0f * job.saturation;
    // Above neutral the saturation gain is steepened: 0.75 gives 1.5^2.5 ≈ 2.76.
    if (sigma > 1.0f) sigma = std::pow(sigma, 2.5f);
    for (int iB = b0; iB < b1; ++iB)
        for (int iG = 0; iG < n; ++iG)
            for (int iR = 0; iR < n; ++iR)
            {
                const std::int64_t cell = 3 * cellIndex(n, iR, iG, iB);
                const float x[3] = {float(iR) * step, float(iG) * step, float(iB) * step};
                float h = 0.0f, s = 0.0f, v = 0.0f;
                if (brightness || contrast || skin || sky) MP_RGBtoHSV(x[0], x[1], x[2], &h, &s, &v);
                float y[3];
                for (int c = 0; c < 3; ++c)
                    y[c] = x[c] + (job.source[cell + c] - x[c]) * job.strength;
                if (brightness)
                {
                    // Brightening lifts towards 1 by an amount that grows with the cell's value v;
                    // darkening scales by 1 - (1 - v^2)(1 - Q), e.g. brightness 0.25 scales a cell
                    // with v = 0.5 by 0.625 and leaves v = 1 untouched.
                    if (Q > 1.0f)
                    {
                        const float e = v * (Q - 1.0f) * 0.75f;
                        for (float& c : y)
                            c = e + c * (1.0f - e);
                    }
                    else
                    {
                        const float S = (1.0f - v * v) * (1.0f - Q);
                        for (float& c : y)
                            c = (1.0f - S) * c;
                    }
                }
                if (contrast)
                {
                    // The contrast push peaks at v = 0.5, falls to nothing at v = 0 and 1, and
                    // takes its sign from the control.
                    const float U = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(v - 0.5f))) *
                                    (2.0f * job.contrast - 1.0f);
                    for (float& c : y)
                        c = c + (c - 0.5f) * U;
                }
                if (saturation)
                {
                    // Saturation scales each channel's distance from the mean of the three
                    // channels.
                    const float m = 0.333333f * (y[1] + y[0] + y[2]);
                    for (float& c : y)
                        c = m + (c - m) * sigma;
                }
                if (skin)
                {
                    // Skin and sky protection pull the result back towards the cell's own colour x
                    // by U.
                    const float U = MP_calcSkinWeight(h, s, v, job.skin) * job.skin;
                    for (int c = 0; c < 3; ++c)
                        y[c] = U * x[c] + (1.0f - U) * y[c];
                }
                if (sky)
                {
                    float V = 0.0f;
                    // Sky is a hue band centred on 0.599 with half-width 0.119, weighted by
                    // saturation.
                    if (h >= 0.47999996f && h <= 0.718f)
                        V = std::sqrt(std::max(0.0f, (1.0f - std::fabs(0.599f - h) / 0.119f) * s));
                    const float U = V * job.sky;
                    for (int c = 0; c < 3; ++c)
                        y[c] = U * x[c] + (1.0f - U) * y[c];
                }
                // Each band writes only its own blue slices and reads only source, so bands never
                // share a cell.
                for (int c = 0; c < 3; ++c)
                    job.destination[cell + c] = unitClamp(y[c]);
            }
}

// ---- Table application ----------------------------------------------------------------------------
struct SLUTtoImageJob
{
    int width;
    int n;
    const float* table;
    std::uint16_t* image;
};

// Rows [y0, y1) of the image looked up in the table.
void MP_MT_LUTtoImageBand(const SLUTtoImageJob& job, int y0, int y1)
{
    const int n = job.n;
    const float* T = job.table;
    // Float offsets of one cell step along red, green and blue.
    const std::int64_t stride[3] = {3, 3 * std::int64_t(n), 3 * std::int64_t(n) * n};
    const std::int64_t end = std::int64_t(y1) * job.width;
    for (std::int64_t i = std::int64_t(y0) * job.width; i < end; ++i)
    {
        std::uint16_t* px = job.image + 3 * i;
        std::int64_t base = 0;
        std::int64_t next[3];
        float f[3];
        for (int c = 0; c < 3; ++c)
        {
            const float u = float(px[c]) * kUnit;
            // p is the channel's position in cells, e.g. n = 17 and u = 0.5 give p = 8 and f = 0;
            // at u = 1 both corners are the last cell and the step is 0, so no lookup runs past
            // the table.
            const float p = u * float(n - 1);
            const int whole = static_cast<int>(p);
            const int i0 = std::min(whole, n - 1);
            const int i1 = std::min(i0 + 1, n - 1);
            f[c] = p - float(whole);
            base += i0 * stride[c];
            next[c] = (i1 - i0) * stride[c];
        }
        for (int c = 0; c < 3; ++c)
        {
            const float* t = T + base + c;
            // Along red, then green, then blue.
            float rg[4];
            // The low bit of k picks the next green cell and the high bit the next blue one, so rg
            // holds red-interpolated values at the four green-blue corners.
            for (int k = 0; k < 4; ++k)
            {
                const std::int64_t at = ((k & 1) ? next[1] : 0) + ((k & 2) ? next[2] : 0);
                const float a = t[at], b = t[at + next[0]];
                rg[k] = a + (b - a) * f[0];
            }
            // Interpolation then runs along green at both blue corners, and finally along blue.
            const float g0 = rg[0] + (rg[1] - rg[0]) * f[1];
            const float g1 = rg[2] + (rg[3] - rg[2]) * f[1];
            const float value = g0 + (g1 - g0) * f[2];
            // The value is written back in place; base, next and f were all taken before this
            // loop, so overwriting px[c] does not upset the other channels' lookups.
            px[c] = static_cast<std::uint16_t>(unitClamp(value) * 65535.0f);
        }
    }
}

void reportTime(double start, const char* name)
{
    // Prints only when timing output is switched on.
    if (MP_UI_GetTimingOutput() != 0) std::printf("%11.4f ms %s\n", MP_TimerElapsedMs(start), name);
}
} // namespace

int MP_colorHarmonicSlot(float choice)
{
    // Maps the 0..1 choice onto 30 slots, with 0.05 added against truncating just below a whole
    // number; e.g. 0.5 gives offset 14 and 1 gives 29.
    return MP_COLOR_HARMONIC_FIRST_SLOT + static_cast<int>(unitClamp(choice) * 29.0f + 0.05f);
}

int MP_calcColorHarmonicLUT(const std::uint16_t* pixels, int width, int height, float* table, int n, int mode)
{
    // Bad sizes also return MP_ZEROPOINTER, and n must fit the quantile arrays below.
    if (pixels == nullptr || table == nullptr || width < 1 || height < 1 || n < 2 ||
        n > MP_COLOR_TABLE_MAX_SIDE)
        return MP_ZEROPOINTER;
    const std::int64_t count = std::int64_t(width) * height;
    // Cumulative histograms of red, green and blue.
    MP_WorkBuffer<std::int64_t> cumulative(3 * std::int64_t(65536));
    if (!cumulative) return MP_OUTOFMEMORY;
    std::int64_t* cum = cumulative.get();
    std::memset(cum, 0, 3 * 65536 * sizeof(std::int64_t));
    // Counts each 16-bit value, one 65536-bin histogram per channel.
    for (std::int64_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            ++cum[c * 65536 + pixels[3 * i + c]];
    int quantiles[3][MP_COLOR_TABLE_MAX_SIDE];
    float gamma[3];
    for (int c = 0; c < 3; ++c)
    {
        std::int64_t* h = cum + c * 65536;
        // Prefix sums turn each histogram into a cumulative one that ends at count.
        for (int k = 1; k < 65536; ++k)
            h[k] += h[k - 1];
        channelQuantiles(h, count, n, quantiles[c]);
        // A dark reference gives a gamma above 1.
        gamma[c] = (0.5f - float(quantiles[c][n / 2]) / 65536.0f) * 1.1f + 1.0f;
    }
    float weights[kHueBins];
    // Hue weights are built only for mode 2.
    if (mode == 2) hueWeights(pixels, count, weights);
    const float step = 1.0f / float(n - 1);
    for (int iB = 0; iB < n; ++iB)
        for (int iG = 0; iG < n; ++iG)
            for (int iR = 0; iR < n; ++iR)
            {
                const int index[3] = {iR, iG, iB};
                float y[3];
                // Each cell blends 60% of its own coordinate with 40% of the reference quantile,
                // raised to the channel's gamma; e.g. step 0.5, quantile 16384 and gamma 1.275
                // give 0.4^1.275 ≈ 0.31.
                for (int c = 0; c < 3; ++c)
                    y[c] = std::pow(0.6f * float(index[c]) * step +
                                        0.4f * float(quantiles[c][index[c]]) / 65536.0f,
                                    gamma[c]);
                // Mode 2 pulls the cell towards its luma by 1 - F, where F is the fourth root of
                // the weight of the cell's own hue, so a hue absent from the reference goes fully
                // grey.
                if (mode == 2)
                {
                    float h, s, v;
                    MP_RGBtoHSV(float(iR) * step, float(iG) * step, float(iB) * step, &h, &s, &v);
                    const float Y = 0.587f * y[1] + 0.299f * y[0] + 0.114f * y[2];
                    const float F = std::pow(weights[hueBin(h)], 0.25f);
                    for (float& c : y)
                        c = (1.0f - F) * Y + F * c;
                }
                float* cell = table + 3 * cellIndex(n, iR, iG, iB);
                std::copy(y, y + 3, cell);
            }
    return MP_SUCCESS;
}

void MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, float strength, float brightness,
                         float contrast, float saturation, float skinProtection, float skyProtection)
{
    // Bad input returns silently and leaves destination as it was.
    if (source == nullptr || destination == nullptr || n < 2 || n > MP_COLOR_TABLE_MAX_SIDE) return;
    const double start = MP_TimerStart();
    const SLUTtoLUTCalcJob job{n,        source,     destination,    strength,     brightness,
                               contrast, saturation, skinProtection, skyProtection};
    // The n blue slices are split among at least one thread.
    MP_runBands(n, std::max(MP_thread_count, 1),
                [&job](int b0, int b1) { MP_MT_LUTtoLUTCalcBand(job, b0, b1); });
    reportTime(start, "MP_calcLUTtoLUTCalc");
}

void MP_calcLUTtoImage(int width, int height, int n, const float* table, std::uint16_t* image)
{
    if (table == nullptr || image == nullptr || width < 1 || height < 1 || n < 2 ||
        n > MP_COLOR_TABLE_MAX_SIDE)
        return;
    const double start = MP_TimerStart();
    const SLUTtoImageJob job{width, n, table, image};
    // The image rows are split among at least one thread, since every pixel is looked up on its
    // own.
    MP_runBands(height, std::max(MP_thread_count, 1),
                [&job](int y0, int y1) { MP_MT_LUTtoImageBand(job, y0, y1); });
    reportTime(start, "MP_calcLUTtoImage");
}

int MP_calcPixelColorHarmonic(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    using C = MP_Controls::ColorHarmonic;
    constexpr int kLayerRow = C::layer.row, kGeometryRow = C::geometry.row, n = MP_COLOR_HARMONIC_SIDE;
    const auto controls = MP_controlsOf(params);
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The reference: a 16-bit RGB block of its recorded size, or nothing.
    const int slot = MP_colorHarmonicSlot(controls[C::reference]);
    const std::uint16_t* reference = MP_UI_GetTextureData(slot);
    const int referenceWidth = MP_UI_GetTextureWidth(slot), referenceHeight = MP_UI_GetTextureHeight(slot);
    // The reference must hold three 16-bit samples per pixel.
    if (reference == nullptr || MP_UI_GetTextureBytesPerPixel(slot) != 6 || referenceWidth < 1 ||
        referenceHeight < 1)
        return MP_ZEROPOINTER;

    CToneProgress progress;
    MP_prepareGeometrySets(width, height, kGeometryRow, params);
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, kLayerRow, kGeometryRow);
    // Whether to blend decides whether a separate work image is needed.
    const bool blend = MP_FrameBlendNeeded(pass.job, params);
    progress.report(0.01f);

    const std::int64_t cells = std::int64_t(n) * n * n * 3;
    MP_WorkBuffer<float> reference3d(cells), edited(cells);
    MP_WorkBuffer<std::uint16_t> work;
    // The work image is allocated only when blending.
    if (!reference3d || !edited ||
        (blend && !work.allocate(std::int64_t(MP_toneImageSamples(width, height)))))
        return MP_OUTOFMEMORY;
    // Mode 2 builds the reference table with hue weighting.
    const int built =
        MP_calcColorHarmonicLUT(reference, referenceWidth, referenceHeight, reference3d.get(), n, 2);
    if (built != MP_SUCCESS) return built;
    progress.report(0.1f);

    const float k = controls[C::strength];
    // Higher strength raises contrast and saturation to a power below 1, moving them up; e.g.
    // strength 1 turns contrast 0.25 into 0.5, the neutral value.
    const float contrast = std::pow(controls[C::contrast], 1.0f - 0.5f * k);
    const float saturation = std::pow(controls[C::saturation], 1.0f - 0.25f * k);
    MP_calcLUTtoLUTCalc(n, reference3d.get(), edited.get(), k, controls[C::brightness], contrast, saturation,
                        1.0f - controls[C::skin], 1.0f - controls[C::sky]);

    // The graded picture: in the work image when it is laid over the source, else straight in
    // the destination, which starts as the source.
    std::uint16_t* target = blend ? work.get() : destination;
    // The copy is needed because the table is applied in place, and it is skipped when the target
    // already is the source; samples are 2 bytes each.
    if (target != source) std::memcpy(target, source, MP_toneImageSamples(width, height) * 2);
    progress.report(0.2f);
    MP_calcLUTtoImage(width, height, n, edited.get(), target);
    progress.report(0.6f);

    if (blend)
    {
        const std::uint16_t* graded = work.get();
        // The tone pass lays the graded work pixel over the source: the first callback does
        // nothing, and the effect returns the graded pixel in 0..1.
        MP_toneRunPixels(
            pass, params, 0, [](const std::uint16_t*, std::uint16_t*, std::int64_t) {},
            [graded](MP_float3, std::int64_t i) { return MP_toneUnitPixel(graded + i * 3); });
    }
    progress.report(1.0f);
    return MP_SUCCESS;
}
