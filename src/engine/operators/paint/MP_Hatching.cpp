// Hatching: many short slanted pen strokes scattered with a fixed seed, each in the colour
// found at its own middle, rising in strength along its length and fading at its end,
// anti-aliased across two columns. The strokes are drawn into the destination (which starts as
// the source); a copy of the source taken first is what the layer and geometry blend lays them
// over. Strokes lying wholly inside one of four row bands are drawn band by band, the rest in
// one serial pass, so the picture is the same for any thread count.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using CHatchingControls = MP_Controls::Hatching;
constexpr SKernelRows kHatchingRows = MP_rowsOf(CHatchingControls::all);
constexpr int kChunk = 65536;
constexpr int kHatchingBands = 4;

struct SStrokes
{
    float* X = nullptr; // start column
    float* Y = nullptr; // start row
    float* I = nullptr; // intensity
    float* L = nullptr; // half length in rows, at least 1
    int count = 0;
};

struct SHatchJob
{
    int width = 0;
    int height = 0;
    float slant = 0.0f; // columns per row
    std::uint16_t* image = nullptr;
    SStrokes strokes;
};

void mixInto(std::uint16_t* px, const std::uint16_t* colour, int k)
{
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<std::uint16_t>((std::int64_t(px[c]) * (16383 - k) + std::int64_t(colour[c]) * k) >> 14);
}

// The rows first..end-1 of band b of the banded pass.
int bandStart(int b, int height)
{
    return static_cast<int>(std::int64_t(b) * height / kHatchingBands);
}

// Whether rows y0..y0 + len lie wholly inside one band.
bool insideABand(int y0, int len, int height)
{
    for (int b = 0; b < kHatchingBands; ++b)
        if (y0 >= bandStart(b, height) && y0 < bandStart(b + 1, height)) return y0 + len < bandStart(b + 1, height);
    return false;
}

// Draws the strokes that lie wholly inside rows first..end-1; the serial pass (serial true,
// rows -height..2 height) only those no band has drawn.
void drawStrokes(const SHatchJob& job, int first, int end, bool serial)
{
    const SStrokes& s = job.strokes;
    const int w = job.width, h = job.height;
    for (int t = 0; t < s.count; ++t)
    {
        const int y0 = static_cast<int>(s.Y[t]);
        const int len = static_cast<int>(2.0f * s.L[t]);
        if (y0 < first || y0 + len >= end) continue;
        if (serial && insideABand(y0, len, h)) continue;
        if (y0 >= h || y0 + len < 0) continue;
        const int cx = std::clamp(static_cast<int>(s.X[t] + s.L[t] * job.slant), 0, w - 1);
        const int cy = std::clamp(static_cast<int>(s.Y[t] + s.L[t]), 0, h - 1);
        std::uint16_t colour[3];
        std::memcpy(colour, job.image + (std::int64_t(cy) * w + cx) * 3, sizeof colour);
        const float step = 1.0f / static_cast<float>(len);
        float x = s.X[t];
        const int last = std::min(y0 + len, h);
        for (int y = y0; y < last; ++y, x += job.slant)
        {
            const int xi = static_cast<int>(x);
            if (xi < 0 || xi >= w || y < 0) continue;
            const float tt = static_cast<float>(y - y0) * step;
            const float a = tt < 0.8f ? 1.25f * tt : 1.0f - (tt - 0.8f) * 5.0f;
            const float f = x - static_cast<float>(xi);
            const float w0 = (1.0f - f) * s.I[t] * a;
            std::uint16_t* px = job.image + (std::int64_t(y) * w + xi) * 3;
            mixInto(px, colour, static_cast<int>(w0 * 16383.0f));
            if (xi + 1 < w) mixInto(px + 3, colour, static_cast<int>(a * (1.0f - w0) * s.I[t] * 16383.0f));
        }
    }
}

float draw(MP_RandomGenerator& random)
{
    return static_cast<float>(random.next() & 0x7FFF) / 32768.0f;
}
} // namespace

int MP_calcPixelHatching(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const auto controls = MP_controlsOf(params);
    const float n = (fh + fw) * 250.0f * (controls[CHatchingControls::density] * 0.99f + 0.01f);
    const int N = n >= 2.0e9f ? 2000000000 : (n > 0.0f ? static_cast<int>(n) : 0);
    const float m =
        std::sqrt(params->previewscalingfactor) *
        (static_cast<float>(std::pow(fh, 0.6f)) * (controls[CHatchingControls::length] * 0.99f + 0.01f));
    const float strength = controls[CHatchingControls::strength];

    // The source as it was (the blend's base) and the stroke tables, before anything is drawn.
    auto* original = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_WorkBuffer<float> table(4 * std::int64_t(kChunk));
    if (original == nullptr || !table) return MP_OUTOFMEMORY;
    std::memcpy(original, source, MP_artImageBytes(width, height));
    if (destination != source) std::memcpy(destination, source, MP_artImageBytes(width, height));

    SHatchJob job;
    job.width = width;
    job.height = height;
    job.slant = (controls[CHatchingControls::slant] - 0.5f) * 4.0f;
    job.image = destination;
    job.strokes = {table.get(), table.get() + kChunk, table.get() + 2 * kChunk, table.get() + 3 * kChunk, 0};
    SStrokes& s = job.strokes;
    MP_RandomGenerator random(305419896);
    // The last stroke index N - 1 is never drawn: the last chunk ends before it.
    for (int i = 0; i < N; i += kChunk)
    {
        const int e = i + kChunk >= N ? N - 1 : i + kChunk;
        s.count = std::max(e - i, 0);
        for (int t = 0; t < s.count; ++t)
        {
            s.X[t] = (draw(random) * 1.2f - 0.1f) * fw;
            s.Y[t] = (static_cast<float>(t) / static_cast<float>(s.count + 1) * 1.4f - 0.2f) * fh;
            s.I[t] = draw(random) * 0.4f * strength;
            s.L[t] = std::max(1.0f, (draw(random) * 0.5f + 0.5f) * m);
        }
        MP_runBands(kHatchingBands, kHatchingBands,
                    [&](int b0, int b1)
                    {
                        for (int b = b0; b < b1; ++b)
                            drawStrokes(job, bandStart(b, height), bandStart(b + 1, height), false);
                    });
        drawStrokes(job, -height, 2 * height, true);
        MP_reportDriverProgress(static_cast<float>(i) / static_cast<float>(N));
    }

    MP_artFinishEffect(original, destination, destination, width, height, params, kHatchingRows, 8);
    return MP_SUCCESS;
}
