// Stars: random stars of random size and tint drawn into a star layer, shown through the sky
// above a horizon: the better a pixel matches the sky colour, the darker it is and the higher
// it lies, the more of the star layer it shows. The stars are placed on the driver's thread
// with a fixed seed; overlapping stars keep the brighter sample.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using StarsControls = MP_Controls::Stars;
constexpr SKernelRows kStarsRows = MP_rowsOf(StarsControls::all);

// Each star takes seven numbers from the run whatever its size, so a change of sizeScale leaves
// the places and tints of later stars alone, and a higher count keeps the earlier stars.
void drawStar(MP_RandomGenerator& random, std::uint16_t* layer, int width, int height, float sizeScale)
{
    const int r1 = random.next(), r2 = random.next(), r3 = random.next(), r4 = random.next();
    (void)random.next(); // drawn and not used
    const int r6 = random.next(), r7 = random.next();
    // A draw of 32767 gives x equal to width, so x and y must pass through MP_natureWrap before
    // they index the layer.
    const int x = static_cast<int>(static_cast<float>(width) * static_cast<float>(r1) / 32767.0f);
    const int y = static_cast<int>(static_cast<float>(height) * static_cast<float>(r2) / 32767.0f);
    const float fx = static_cast<float>(r3) / 32767.0f, fy = static_cast<float>(r4) / 32767.0f;
    // The 0.001 keeps R above zero for the division below. A small star can miss every pixel: with
    // fx = 0.5 and R = 0.3 no column is nearer than 0.5.
    const float R = static_cast<float>(r6 & 16383) / 16384.0f * sizeScale + 0.001f;
    const float u = static_cast<float>(r7 & 16383) / 16383.0f * 2.0f;
    float t, a, c;
    // u runs through the tints: 0 gives (26214, 39321, 65535), a blue, 1 gives white, and 2 gives
    // the mirrored red (65535, 39321, 26214).
    if (u < 1.0f)
        t = u, a = 0.2f, c = 0.5f;
    else
        t = 2.0f - u, a = 0.5f, c = 0.2f;
    const float C[3] = {std::min(65535.0f, 131070.0f * (t + a * (1.0f - t))),
                        std::min(65535.0f, 131070.0f * (t + 0.3f * (1.0f - t))),
                        std::min(65535.0f, 131070.0f * (t + c * (1.0f - t)))};
    // The centre lies up to one pixel left of and above (x, y), so offsets -K..K-1 cover the disc:
    // R = 1.5 gives K = 2 and offsets -2..1.
    const int K = static_cast<int>(R + 1.0f);
    for (int dy = -K; dy < K; ++dy)
        for (int dx = -K; dx < K; ++dx)
        {
            const float ex = static_cast<float>(dx) + fx, ey = static_cast<float>(dy) + fy;
            const float d2 = ex * ex + ey * ey;
            if (!(d2 < R * R)) continue;
            // Cubing concentrates the light in the middle: at half the radius v is 0.125.
            const float s = 1.0f - std::sqrt(d2) / R;
            const float v = s * s * s;
            std::uint16_t* px =
                layer + (std::int64_t(MP_natureWrap(y + dy, height)) * width + MP_natureWrap(x + dx, width)) * 3;
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = std::max(px[ch], static_cast<std::uint16_t>(v * C[ch]));
        }
}
} // namespace

int MP_calcPixelStars(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    auto* layer = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_CurveTable match;
    if (layer == nullptr || !match) return MP_OUTOFMEMORY;
    const auto controls = MP_controlsOf(params);
    using C = StarsControls;
    // The square gives fine control at the low end: density 0.5 makes 2500 stars, 1 makes 10000.
    const float stars = controls[C::density] * controls[C::density] * 10000.0f;
    const float sizeScale = controls[C::size] * params->previewscalingfactor * 40.0f;
    const float k = 46.0f * controls[C::selectivity] + 1.0f;
    const float m = controls.at(C::horizon, 1) * static_cast<float>(height);
    const MP_float3 sky = MP_normalize(controls.at(C::sky, 0) + 0.001f, controls.at(C::sky, 1) + 0.001f,
                                       controls.at(C::sky, 2) + 0.001f);
    MP_prepareGeometrySets(width, height, kStarsRows.geometry, params);

    float* table = match.get();
    MP_FrameRunTablePassWith([&](int first, int end) { MP_powQuotientEntries(table, first, end, k); });
    // The rows above the horizon, at least the first.
    int skyRows = 0;
    // Counts exactly the rows that pass the y < m test in the effect, so each layer row that is
    // read has been cleared.
    while (skyRows < height && static_cast<float>(skyRows) < m)
        ++skyRows;
    skyRows = std::max(skyRows, 1);
    std::memset(layer, 0, MP_artImageBytes(width, skyRows));
    MP_RandomGenerator random(305419896);
    // Stars land on the whole height and may wrap into the sky. Rows from the horizon down hold no
    // defined picture, and the effect must not read them.
    for (int i = 0; static_cast<float>(i) < stars; ++i)
        drawStar(random, layer, width, height, sizeScale);

    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kStarsRows);
    auto weight = [&](int y, MP_float3 c0)
    {
        // The 0.001 gives black a direction too. Both colours are compared by direction, so
        // brightness counts only through Y below.
        const MP_float3 s = MP_normalize(c0.r + 0.001f, c0.g + 0.001f, c0.b + 0.001f);
        const float dist = (std::fabs(sky.r - s.r) + std::fabs(sky.g - s.g) + std::fabs(sky.b - s.b)) * 0.33333f;
        const float Y = MP_artLum(params, c0);
        const int index = std::clamp(static_cast<int>((1.0f - dist) * 65535.0f), 0, 65535);
        // The height factor falls from 1 in row 0 towards 0 at the horizon. Callers test y < m
        // first, which also keeps m above zero here.
        return table[index] * (m - static_cast<float>(y)) / m * (1.0f - Y * Y);
    };
    auto effect = [&](int x, int y, MP_float3 c0)
    {
        if (!(static_cast<float>(y) < m)) return c0;
        const float w = weight(y, c0);
        const std::uint16_t* star = layer + MP_artAt(job, x, y);
        return MP_float3{w * MP_artSample(star[0]) + (1.0f - w) * c0.r, w * MP_artSample(star[1]) + (1.0f - w) * c0.g,
                         w * MP_artSample(star[2]) + (1.0f - w) * c0.b};
    };
    MP_natureRunPixels(
        job, params, kStarsRows.geometry, 8,
        [&](int x, int y, const std::uint16_t* s, std::uint16_t* out)
        {
            // Ground pixels are copied as integers, without a round trip through float.
            if (!(static_cast<float>(y) < m))
                out[0] = s[0], out[1] = s[1], out[2] = s[2];
            else
                MP_FrameWritePixel(out, effect(x, y, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}));
        },
        effect);
    return MP_SUCCESS;
}
