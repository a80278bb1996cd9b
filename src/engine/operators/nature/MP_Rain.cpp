// Rain: thousands of thin, slightly slanted streaks that brighten towards their lower end, each
// blending the picture towards a light grey. The drops are scattered with a fixed seed on the
// driver's thread and painted into the destination (which first receives the picture) by tasks
// that never touch the same columns at the same time: four quarters of the width, then two
// halves, then the drops crossing the middle or a side edge alone. The painting order (phase,
// then drop) is part of the picture, so it does not depend on the thread count.

#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using RainControls = MP_Controls::Rain;
constexpr SKernelRows kRainRows = MP_rowsOf(RainControls::all);
constexpr int kGrey = 52428; // 80 % of 65535

struct SDrops
{
    float* x = nullptr;
    float* alpha = nullptr;
    float* length = nullptr;
    int* strip = nullptr; // 0..3 a quarter, 10 and 11 a half, -1 neither
    int count = 0;
};

int stripOf(float x, float length, int width)
{
    const int F = static_cast<int>(x) - static_cast<int>(length) - 1;
    const int E = static_cast<int>(x) + static_cast<int>(length) + 1;
    auto q = [&](int k) { return k * width / 4; };
    for (int k = 0; k < 4; ++k)
        if (F >= q(k) && E < (k == 3 ? width : q(k + 1))) return k;
    if (F >= 0 && E < width / 2) return 10;
    if (F >= width / 2 && E < width) return 11;
    return -1;
}

void blendTowardsGrey(std::uint16_t* px, int w)
{
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<std::uint16_t>((std::int64_t(w) * kGrey + std::int64_t(px[c]) * (16384 - w)) >> 14);
}

// Paints the drops of one strip class, in index order.
void paintStrip(const SDrops& d, int strip, std::uint16_t* image, int width, int height, float slant)
{
    const float rowStep = static_cast<float>(height) / static_cast<float>(d.count);
    for (int i = 0; i < d.count; ++i)
    {
        if (d.strip[i] != strip) continue;
        int row = static_cast<int>(static_cast<float>(i) * rowStep);
        if (row >= height) row -= height;
        if (row < 0) row += height;
        const float len = d.length[i];
        const int rows = static_cast<int>(len);
        float x = d.x[i];
        for (int k = 0; k < rows; ++k)
        {
            if (x < 0.0f) x += static_cast<float>(width);
            if (x >= static_cast<float>(width)) x -= static_cast<float>(width);
            const float t = static_cast<float>(k) / len;
            const float b = t < 0.8f ? 1.25f * t : 1.0f - (t - 0.8f) * 5.0f;
            const int n = std::clamp(static_cast<int>(x), 0, width - 1);
            const float fr = x - static_cast<float>(n);
            const int w1 = static_cast<int>(d.alpha[i] * b * (1.0f - fr) * 16384.0f);
            const int w2 = static_cast<int>(d.alpha[i] * b * fr * 16384.0f);
            std::uint16_t* line = image + std::int64_t(row) * width * 3;
            blendTowardsGrey(line + std::int64_t(n) * 3, w1);
            blendTowardsGrey(line + std::int64_t(n + 1 < width ? n + 1 : 0) * 3, w2);
            x += slant;
            if (++row >= height) row = 0;
        }
    }
}
} // namespace

int MP_calcPixelRain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    using C = RainControls;
    const float f = 0.99f * controls[C::density] + 0.01f;
    const float drops = static_cast<float>(width + height) * 50.0f * f;
    const int N = drops > 2.0e8f ? 200000000 : (drops > 0.0f ? static_cast<int>(drops) : 0);
    const float g = (0.99f * controls[C::length] + 0.01f) * std::pow(static_cast<float>(height), 0.6f);
    const float slant = (controls[C::slant] - 0.5f) * 2.0f;
    const float opacity = (1.0f - controls[C::transparency]) * 0.4f / 32768.0f;

    MP_prepareGeometrySets(width, height, kRainRows.geometry, params);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, kRainRows);
    const bool blend = MP_FrameBlendNeeded(layer, params);
    // Everything the run needs before anything is written.
    MP_WorkBuffer<float> floats(3 * std::int64_t(N));
    MP_WorkBuffer<int> strips(N);
    const std::uint16_t* copy = blend ? MP_natureCopyOfSource(source, width, height) : source;
    if ((N > 0 && (!floats || !strips)) || copy == nullptr) return MP_OUTOFMEMORY;
    if (destination != source) std::memcpy(destination, source, MP_artImageBytes(width, height));

    SDrops d{floats.get(), floats.get() + N, floats.get() + 2 * std::int64_t(N), strips.get(), N};
    MP_RandomGenerator random(305419896);
    for (int i = 0; i < N; ++i)
    {
        d.x[i] = static_cast<float>(width) / 32768.0f * static_cast<float>(random.next() & 32767);
        d.alpha[i] = opacity * static_cast<float>(random.next() & 32767);
        d.length[i] =
            std::max(1.0f, g * (static_cast<float>(random.next() & 32767) / 32768.0f * 0.5f + 0.5f));
        d.strip[i] = stripOf(d.x[i], d.length[i], width);
    }
    auto paintPhase = [&](std::initializer_list<int> classes)
    {
        const int* first = classes.begin();
        const int count = static_cast<int>(classes.size());
        MP_runBands(count, count,
                    [&](int from, int to)
                    {
                        for (int k = from; k < to; ++k)
                            paintStrip(d, first[k], destination, width, height, slant);
                    });
    };
    paintPhase({0, 1, 2, 3});
    paintPhase({10, 11});
    paintPhase({-1});

    if (blend) MP_artFinishPrepared(copy, destination, destination, width, height, params, kRainRows, 8);
    return MP_SUCCESS;
}
