/*
 * Finds a dark and a bright mean colour in the picture and stretches the channels so that these
 * move towards black and white. runBalance walks the same sample grid twice: first to find the two
 * grey levels that cut off the ends of the histogram, then to average the colours beyond them. The
 * resulting points feed both the lookup tables and a float version of the same formula, so they
 * must be final before the pixel pass starts.
 */
#include "engine/operators/tone/MP_Balance.h"

#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using BSL = MP_Controls::BalanceShadowLight;
using BRGB = MP_Controls::BalanceRGBShadowLight;
// The shadow and light slider of each channel: one pair for all three, or one per channel.
constexpr const SKernelControl* kBalanceSliders[2][3][2] = {
    {{&BSL::shadows, &BSL::lights}, {&BSL::shadows, &BSL::lights}, {&BSL::shadows, &BSL::lights}},
    {{&BRGB::shadowsRed, &BRGB::lightsRed},
     {&BRGB::shadowsGreen, &BRGB::lightsGreen},
     {&BRGB::shadowsBlue, &BRGB::lightsBlue}},
};

// The stretch of a channel is (x - black) * scale, which takes its black to 0 and its white to 1.
struct SChannelPoints
{
    float black[3];
    float scale[3];
};

int runBalance(bool rgb, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<std::uint32_t> histogram(MP_TONE_TABLE_SIZE);
    MP_WorkBuffer<std::uint16_t> tables(3 * MP_TONE_TABLE_SIZE);
    if (!histogram || !tables) return MP_OUTOFMEMORY;

    const auto controls = MP_controlsOf(params);
    float shadow[3], light[3];
    for (int c = 0; c < 3; ++c)
    {
        // The doubled value does two jobs: it sets the share of samples cut off and, capped at 1,
        // how far the measured colour is used. Above a slider of 0.5 only the share still grows.
        shadow[c] = 2.0f * controls[*kBalanceSliders[rgb][c][0]];
        light[c] = 2.0f * controls[*kBalanceSliders[rgb][c][1]];
    }
    // The measurement grid.
    const int side = std::min(width, height);
    const int step = side > 1500 ? 4 : (side > 1000 ? 3 : (side > 500 ? 2 : 1));
    // Rounded up to match the loops in eachSample: 10 rows at step 4 visit rows 0, 4 and 8, and
    // (10 + 3) / 4 is 3. N has to equal the number of visits, as the search for `high` counts down
    // from it.
    const std::int64_t rows = (height + step - 1) / step, columns = (width + step - 1) / step;
    const std::int64_t N = rows * columns;
    auto eachSample = [&](auto&& visit)
    {
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step)
                visit(source + (std::int64_t(y) * width + x) * 3);
    };
    std::uint32_t* const counts = histogram.get();
    std::fill(counts, counts + MP_TONE_TABLE_SIZE, 0u);
    eachSample(
        [&](const std::uint16_t* p)
        {
            // Full white comes to 196605 * 0.33333 and lands in bin 65534. The second walk uses
            // the same factor, so its means stay comparable with the levels found here.
            const float m = static_cast<float>(double(int(p[0]) + p[1] + p[2]) * double(0.33333f));
            ++counts[m >= 65535.0f ? 65535 : static_cast<int>(m)];
        });
    const float sL = *std::max_element(shadow, shadow + 3);
    const float sH = *std::max_element(light, light + 3);
    // The strongest slider sets the share for the one grey histogram. With N = 750000 and sL = 1
    // the cut is about 1875 samples.
    const std::int64_t lowCount = static_cast<std::int64_t>(double(N) * double(sL * 0.0025f));
    const std::int64_t highCount = static_cast<std::int64_t>(double(N) * double(1.0f - sH * 0.0025f));
    int low = 0;
    for (std::int64_t sum = 0; low < 65535; ++low)
    {
        sum += counts[low];
        if (sum >= lowCount) break;
    }
    // The largest bin whose lower bins together hold at most highCount samples.
    int high = 65535;
    {
        // `below` holds the samples in bins under `high` and loses a bin's count as `high` steps
        // onto that bin. With no light strength highCount is N and `high` stays at 65535.
        std::int64_t below = N - counts[65535];
        while (high > 0 && below > highCount)
        {
            --high;
            below -= counts[high];
        }
    }
    const float lowLevel = float(low) / 65535.0f, highLevel = float(high) / 65535.0f;

    double dark[3] = {0, 0, 0}, bright[3] = {0, 0, 0};
    std::int64_t darkCount = 0, brightCount = 0;
    eachSample(
        [&](const std::uint16_t* p)
        {
            const float r = p[0] * (1.0f / 65535.0f), g = p[1] * (1.0f / 65535.0f), b = p[2] * (1.0f / 65535.0f);
            const float a = 0.33333f * (g + r + b);
            if (a <= lowLevel)
            {
                ++darkCount;
                dark[0] += r, dark[1] += g, dark[2] += b;
            }
            if (a >= highLevel)
            {
                ++brightCount;
                bright[0] += r, bright[1] += g, bright[2] += b;
            }
        });
    float lo[3], hi[3];
    for (int c = 0; c < 3; ++c)
    {
        // A bin is a truncated mean, so the pixels of that bin can lie just above lowLevel and
        // none may qualify. The colour then falls back to plain black, or to white for `hi`.
        lo[c] = darkCount >= 1 ? float(dark[c] / double(darkCount)) : 0.0f;
        hi[c] = brightCount >= 1 ? float(bright[c] / double(brightCount)) : 1.0f;
    }
    if (!rgb)
    {
        // A dark colour close to black stays; a brighter one is pulled towards black, a
        // darker bright colour towards white.
        const float P = std::clamp(std::max({lo[0], lo[1], lo[2]}), 0.001f, 0.999f);
        const float Q = std::clamp(std::min({hi[0], hi[1], hi[2]}), 0.001f, 0.999f);
        for (int c = 0; c < 3; ++c)
        {
            // With a largest dark channel of 0.5, P is 0.5 and that channel drops to 1 - 0.5^0.5 =
            // 0.29; at 0.1 it only drops to about 0.09.
            lo[c] = 1.0f - std::pow(1.0f - lo[c], 1.0f - P);
            hi[c] = std::pow(hi[c], Q);
        }
    }
    SChannelPoints points;
    for (int c = 0; c < 3; ++c)
    {
        const float kL = std::min(1.0f, shadow[c]), kH = std::min(1.0f, light[c]);
        const float black = kL * lo[c];
        // With kH = 0.5 and a bright value of 0.8, white lies halfway, at 0.9.
        float white = (1.0f - kH) + kH * hi[c];
        // Keeps the range positive, so the division below cannot hit zero; at this limit the scale
        // is about 1000.
        if (white <= black) white = black + 0.001f;
        points.black[c] = black;
        points.scale[c] = 1.0f / (white - black);
    }

    std::uint16_t* const table = tables.get();
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int c = 0; c < 3; ++c)
                for (int i = first; i < end; ++i)
                {
                    const float x = static_cast<float>(i * MP_SAMPLE_FAST_SCALE);
                    table[c * MP_TONE_TABLE_SIZE + i] =
                        MP_FrameFloatToSample((x - points.black[c]) * points.scale[c]);
                }
        });
    const SKernelRows kernelRows = rgb ? MP_rowsOf(BRGB::all) : MP_rowsOf(BSL::all);
    MP_prepareGeometrySets(width, height, kernelRows.geometry, params);
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, kernelRows.layer, kernelRows.geometry);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* s, std::uint16_t* d, std::int64_t)
        {
            d[0] = table[s[0]];
            d[1] = table[MP_TONE_TABLE_SIZE + s[1]];
            d[2] = table[2 * MP_TONE_TABLE_SIZE + s[2]];
        },
        [&](MP_float3, std::int64_t i)
        {
            // Same formula as the tables, but computed from the sample itself and left unrounded.
            const std::uint16_t* s = source + i * 3;
            auto channel = [&](int c) { return (s[c] / 65535.0f - points.black[c]) * points.scale[c]; };
            return MP_float3{channel(0), channel(1), channel(2)};
        });
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelBalanceShadowLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                   int, int, MP_Params* params)
{
    return runBalance(false, width, height, source, destination, params);
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params)
{
    return runBalance(true, width, height, source, destination, params);
}
