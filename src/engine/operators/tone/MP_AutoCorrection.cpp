/*
 * Stretches 16-bit RGB pictures by points read from their cumulative histograms. The two WeighedBW
 * drivers share runWeighedBW, which hands its black and white points to a bwpoint kernel through
 * the parameter block. WeighedRGB stretches one channel after another into a work image.
 * AutoRGBTransform renders the source several times and lets the median of each result steer the
 * next gamma. A work image has to be complete before it is laid over the source.
 */
#include "engine/operators/tone/MP_AutoCorrection.h"

#include "engine/MP_Engine.h"
#include "engine/operators/detail/MP_RGBTransform.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int kBins = 65536;

// Cumulative counts in place.
void accumulate(std::uint32_t* counts, int bins)
{
    for (int i = 0; i + 1 < bins; ++i)
        counts[i + 1] += counts[i];
}

// The first bin whose cumulative count reaches `threshold` (the last bin when none does).
int firstBinReaching(const std::uint32_t* cum, int bins, std::uint64_t threshold)
{
    for (int i = 0; i < bins; ++i)
        if (cum[i] >= threshold) return i;
    return bins - 1;
}

// The half-strength kernel reads the same rows.
using WBW = MP_Controls::WeighedBW;
// runWeighedBW reads the spread, layer and geometry rows through WBW for both strengths, so the
// build must stop if the two layouts drift apart.
static_assert(MP_rowsOf(WBW::all) == MP_rowsOf(MP_Controls::HalfWeighedBW::all) &&
              WBW::spread.row == MP_Controls::HalfWeighedBW::spread.row);

int runWeighedBW(bool half, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    const float spread = MP_controlsOf(params)[WBW::spread];
    // Share of samples to clip at the dark end. A spread of 0.2 gives 0.04 * 0.25 + 0.00001 =
    // 0.01001, about one percent, and the white search below then looks for the top quarter
    // percent.
    const float o = std::clamp(spread * spread * 0.25f + 0.00001f, 0.0f, 1.0f);
    // Up to eight bands, one histogram each; a picture of fewer samples than a histogram has bins
    // takes one (counts add up exactly, so the bands do not change the sums). Clearing and adding
    // eight histograms cost more than counting a small picture.
    const std::int64_t samples = std::int64_t(width) * height * 3;
    // 100 by 100 pixels are 30000 samples, which divides to 0 and is raised to one band; 1000 by
    // 1000 give 45 and are cut to eight.
    const int bands = static_cast<int>(std::clamp<std::int64_t>(samples / kBins, 1, 8));
    MP_WorkBuffer<std::uint32_t> slots(bands * std::int64_t(kBins));
    if (!slots) return MP_OUTOFMEMORY;
    std::uint32_t* const h = slots.get();
    // Band k writes only to its own slot, so the bands can count at the same time without locks.
    MP_runBands(bands, bands,
                [&](int k0, int k1)
                {
                    for (int k = k0; k < k1; ++k)
                    {
                        std::uint32_t* slot = h + std::int64_t(k) * kBins;
                        std::fill(slot, slot + kBins, 0u);
                        // Band k ends on the row where band k + 1 begins, so no row is lost or
                        // counted twice: 10 rows in 8 bands give band 2 row 2 and band 3 rows 3
                        // and 4.
                        const int y0 = static_cast<int>(std::int64_t(height) * k / bands);
                        const int y1 = static_cast<int>(std::int64_t(height) * (k + 1) / bands);
                        const std::int64_t end = std::int64_t(y1) * width * 3;
                        for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; ++i)
                            ++slot[source[i]];
                    }
                });
    for (int k = 1; k < bands; ++k)
        for (int i = 0; i < kBins; ++i)
            h[i] += h[std::int64_t(k) * kBins + i];
    accumulate(h, kBins);
    const float inv = static_cast<float>(1.0 / (double(width) * double(height) * 3.0));
    float black = 0.0f, white = 1.0f;
    // Cumulative counts never fall, so the last bin that passes is the brightest one with at most
    // the share o at or below it. Black stays 0 when bin 0 alone already holds more.
    for (int i = 0; i < kBins; ++i)
        if (static_cast<float>(float(h[i]) * inv) <= o) black = float(i) / 65535.0f;
    for (int i = 0; i < kBins; ++i)
        if (static_cast<float>(float(h[i]) * inv) > 1.0f - o / 4.0f)
        {
            white = float(i) / 65535.0f;
            break;
        }
    progress.report(0.5f);

    MP_prepareGeometrySets(width, height, WBW::geometry.row, params);
    // The kernel chosen below receives the points only through these two fields, so they must be
    // set before it runs.
    params->lummin = black;
    params->lummax = white;
    const auto apply = half ? &MP_calcPixelHalfbwpoint : &MP_calcPixelbwpoint;
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, WBW::layer.row, WBW::geometry.row);
    if (!MP_FrameBlendNeeded(pass.job, params))
    {
        const int applied = apply(width, height, source, destination, 6, 6, params);
        if (applied != MP_SUCCESS) return applied;
        progress.report(1.0f);
        return MP_SUCCESS;
    }
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    if (!work) return MP_OUTOFMEMORY;
    std::uint16_t* const w = work.get();
    if (const int applied = apply(width, height, source, w, 6, 6, params); applied != MP_SUCCESS)
        return applied;
    if (params->geometry_needed != 0 || pass.job.layerType != 0)
        MP_toneRunPixels(
            pass, params, 0, [](const std::uint16_t*, std::uint16_t*, std::int64_t) {},
            [&](MP_float3, std::int64_t i) { return MP_toneUnitPixel(w + i * 3); });
    else
    {
        // Opacity alone: a 14-bit mix.
        const int a = static_cast<int>(pass.job.layerOpacity * 16384.0f);
        MP_FrameRunRowPassesWith(height, 0,
                                 [&](int y0, int y1)
                                 {
                                     const std::int64_t end = std::int64_t(y1) * width * 3;
                                     for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; ++i)
                                         destination[i] = static_cast<std::uint16_t>(
                                             std::clamp((a * int(w[i]) + (16384 - a) * int(source[i])) >> 14, 0, 65535));
                                 });
    }
    progress.report(1.0f);
    return MP_SUCCESS;
}
} // namespace

int MP_autoRGBTransformPasses(float iterations)
{
    return 5 + static_cast<int>(6.0f * std::clamp(iterations, 0.0f, 1.0f));
}

int MP_calcPixelWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runWeighedBW(false, width, height, source, destination, params);
}

int MP_calcPixelHalfWeighedBW(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runWeighedBW(true, width, height, source, destination, params);
}

int MP_calcPixelWeighedRGB(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    MP_WorkBuffer<std::uint32_t> histogram(kBins);
    if (!work || !histogram) return MP_OUTOFMEMORY;
    const std::int64_t pixels = std::int64_t(width) * height;
    const float inv = static_cast<float>(1.0 / double(pixels));
    std::uint16_t* const w = work.get();
    std::uint32_t* const cum = histogram.get();
    using C = MP_Controls::WeighedRGB;
    const SKernelControl* const clip[3] = {&C::red, &C::green, &C::blue};
    for (int c = 0; c < 3; ++c)
    {
        // A negative slider value would make the power NaN, hence the floor at 0. A slider of 0.16
        // gives 0.064 * 0.25 + 0.0001 = 0.0161, so about 1.6 percent of the channel's samples are
        // clipped.
        const float clipped = std::max(MP_controlsOf(params)[*clip[c]], 0.0f);
        const float fraction = static_cast<float>(std::pow(double(clipped), 1.5)) * 0.25f + 0.0001f;
        std::fill(cum, cum + kBins, 0u);
        for (std::int64_t i = 0; i < pixels; ++i)
            ++cum[source[i * 3 + c]];
        accumulate(cum, kBins);
        float lo = 0.0f;
        for (int i = 0; i < kBins; ++i)
            if (static_cast<float>(float(cum[i]) * inv) <= fraction) lo = float(i) / 65535.0f;
        // With lo = 0.2 the scale is 1.25 and a sample at 0.6 lands on 0.5, while 1.0 stays at
        // 1.0. A large fraction can push lo up to 1; the scale then falls back to 1 to avoid
        // dividing by zero.
        const float scale = 1.0f - lo > 0.0f ? 1.0f / (1.0f - lo) : 1.0f;
        MP_toneSinglePass(height,
                          [&](int y0, int y1)
                          {
                              // Writes only channel c, so the work image is complete only after
                              // the third turn of the outer loop.
                              for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                  w[i * 3 + c] =
                                      MP_FrameFloatToSample((source[i * 3 + c] / 65535.0f - lo) * scale);
                          });
    }
    progress.report(0.5f);
    MP_toneCompositeFinish(width, height, source, w, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}

int MP_calcPixelAutoRGBTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    CToneProgress progress;
    using C = MP_Controls::AutoRGBTransform;
    const int n = MP_autoRGBTransformPasses(MP_controlsOf(params)[C::iterations]);
    // Brought to the scale of the histogram bins so that it compares directly with a median: 0.5
    // gives 32768.
    const std::int64_t target = static_cast<std::int64_t>(MP_controlsOf(params)[C::brightness] * 65536.0f);
    MP_WorkBuffer<std::uint16_t> work(std::int64_t(MP_toneImageSamples(width, height)));
    MP_WorkBuffer<std::uint32_t> histograms(3 * std::int64_t(kBins));
    auto local = std::make_unique<MP_Params>(*params);
    if (!work || !histograms) return MP_OUTOFMEMORY;
    std::uint16_t* const w = work.get();
    std::uint32_t* const cum = histograms.get();

    // Channel histograms of an image over every `step`-th row and column.
    auto channelHistograms = [&](const std::uint16_t* image, int step)
    {
        std::fill(cum, cum + 3 * kBins, 0u);
        std::uint64_t count = 0;
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step, ++count)
                for (int c = 0; c < 3; ++c)
                    ++cum[c * kBins + image[(std::int64_t(y) * width + x) * 3 + c]];
        for (int c = 0; c < 3; ++c)
            accumulate(cum + c * kBins, kBins);
        return count;
    };
    channelHistograms(source, 1);
    // For 1000 by 1000 pixels black is the bin where the count reaches 2500 and white the one
    // where it reaches about 999990, so a few stray pixels at either end do not set the range.
    // Below 400 pixels lo is 0 and black becomes 0.
    const auto lo = static_cast<std::uint64_t>(0.0025 * double(width) * double(height));
    const auto hi = static_cast<std::uint64_t>(double(height) * (double(width) * 0.99999));
    float black[3], white[3], gamma[3], step[3];
    for (int c = 0; c < 3; ++c)
    {
        black[c] = float(firstBinReaching(cum + c * kBins, kBins, lo)) * (1.0f / 65535.0f);
        white[c] = float(firstBinReaching(cum + c * kBins, kBins, hi)) * (1.0f / 65535.0f);
        // The gamma search starts in the middle and halves its step each time, so however many
        // passes run, gamma stays between 0 and 1.
        gamma[c] = 0.5f;
        step[c] = 0.25f;
    }
    for (int pass = 0; pass < n; ++pass)
    {
        *local = *params;
        // The copy is refreshed and its kernel rows emptied on each pass, then rows 0 to 8 take
        // black, gamma and white per channel; green uses rows 3, 4 and 5.
        MP_toneClearRows(*local, 0, 10);
        for (int c = 0; c < 3; ++c)
        {
            local->p[3 * c][0] = black[c];
            local->p[3 * c + 1][0] = gamma[c];
            local->p[3 * c + 2][0] = white[c];
        }
        MP_toneSetPlainLayer(*local, 9);
        progress.slice(float(pass) / float(n), float(pass + 1) / float(n));
        // Renders from the source again, not from the last result, so that the corrections do not
        // pile up.
        if (const int status = MP_calcPixelRGBTransform(width, height, source, w, 6, 6, local.get());
            status != MP_SUCCESS)
            return status;
        const std::uint64_t sampled = channelHistograms(w, 2);
        for (int c = 0; c < 3; ++c)
        {
            const std::int64_t median = firstBinReaching(cum + c * kBins, kBins, sampled / 2);
            // A median above the target lowers gamma, any other raises it. With a target of 32768,
            // medians of 20000 and then 40000 move gamma from 0.5 to 0.75 and back to 0.625.
            gamma[c] += target < median ? -step[c] : step[c];
            step[c] *= 0.5f;
        }
    }
    MP_toneCompositeFinish(width, height, source, w, destination, params, C::layer.row, C::geometry.row);
    progress.report(1.0f);
    return MP_SUCCESS;
}
