#include "engine/operators/stencil/MP_Stencil.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/tone/MP_BwPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

int g_iStencilCircleCount = 5;
float g_fStencilMatchParams[3] = {0.75f, 1.0f, 0.25f};

std::int32_t g_iStencilColorDirection[MP_STENCIL_DIRECTION_STEPS * MP_STENCIL_DIRECTION_STEPS *
                                      MP_STENCIL_DIRECTION_STEPS];

void MP_InitStencilColorDirectionTable()
{
    constexpr int n = MP_STENCIL_DIRECTION_STEPS;
    std::int32_t* entry = g_iStencilColorDirection;
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b)
            {
                const float fr = static_cast<float>(r) / 32.0f;
                const float fg = static_cast<float>(g) / 32.0f;
                const float fb = static_cast<float>(b) / 32.0f;
                const float length = std::sqrt(fr * fr + fg * fg + fb * fb);
                // The small offset keeps black at 0 instead of dividing by zero.
                const float scale = 1.0f / (length + 0.001f);
                const auto component = [scale](float c)
                { return static_cast<std::int32_t>(255.0f * scale * c); };
                *entry++ = (component(fr) << 16) | (component(fg) << 8) | component(fb);
            }
}

// ---- Quality ----------------------------------------------------------------------------

namespace
{
struct SStencilQuality
{
    int circles;
    float inner, outer, density;
};

// Fast, good, excellent, wide range, ultra wide range.
constexpr SStencilQuality kStencilQualities[5] = {
    {3, 0.75f, 1.0f, 0.2f},  {5, 0.75f, 1.0f, 0.25f}, {7, 0.75f, 1.0f, 0.3f},
    {9, 0.75f, 1.1f, 0.35f}, {11, 0.75f, 1.2f, 0.4f},
};
} // namespace

void MP_UI_SetStencilQuality(int quality)
{
    if (quality < 0 || quality == 100) quality = 0;
    if (quality > 4) return;
    const SStencilQuality& q = kStencilQualities[quality];
    g_iStencilCircleCount = q.circles;
    g_fStencilMatchParams[0] = q.inner;
    g_fStencilMatchParams[1] = q.outer;
    g_fStencilMatchParams[2] = q.density;
}

// ---- Shared arithmetic ------------------------------------------------------------------

float g_fStencilTaskX[MP_STENCIL_MAX_TASKS];
float g_fStencilTaskY[MP_STENCIL_MAX_TASKS];
float g_fStencilTaskError[MP_STENCIL_MAX_TASKS];
float g_fStencilVariationCurve[MP_STENCIL_CURVE_SIZE];

namespace
{
bool stencilInUnit(float v) { return v >= 0.0f && v <= 1.0f; }

// Column or row of a relative position, truncated; positions far outside the image (or not
// finite) land just outside it, so that no conversion overflows.
int stencilPixel(float relative, int size)
{
    const float p = static_cast<float>(size) * relative;
    if (!(p > -2.0f)) return -2;
    if (!(p < static_cast<float>(size) + 2.0f)) return size + 2;
    return static_cast<int>(p);
}

// Radius in pixels of a relative radius, at least 0.001, and its truncated extent, which
// never needs to pass the image's larger side.
struct SStencilDisc
{
    float radius;
    int extent;
};

SStencilDisc stencilDisc(float relative, int width, int height)
{
    float r = relative * static_cast<float>(std::min(width, height));
    if (!(r > 0.0f)) r = 0.001f;
    const float limit = static_cast<float>(std::max(width, height));
    const int extent = r < limit ? static_cast<int>(r) : static_cast<int>(limit);
    return {r, extent};
}
} // namespace

// ---- Disc and copy ------------------------------------------------------------------------

int MP_StencilMarkDisc(float x, float y, float radius, int width, int height, unsigned char* mask)
{
    if (mask == nullptr) return MP_ZEROPOINTER;
    const SStencilDisc disc = stencilDisc(radius, width, height);
    const int cx = stencilPixel(x, width), cy = stencilPixel(y, height);
    const float r2 = disc.radius * disc.radius;
    for (int dy = -disc.extent; dy <= disc.extent; ++dy)
    {
        const int row = cy + dy;
        if (row < 0 || row >= height) continue;
        const float limit = r2 - static_cast<float>(dy * dy);
        for (int dx = -disc.extent; dx <= disc.extent; ++dx)
        {
            const int column = cx + dx;
            if (column < 0 || column >= width) continue;
            if (static_cast<float>(dx * dx) < limit) mask[std::size_t(row) * std::size_t(width) + column] = 1;
        }
    }
    return MP_SUCCESS;
}

int MP_StencilCopy(float dstX, float dstY, float radius, float srcX, float srcY, int width, int height,
                   std::uint16_t* target, const std::uint16_t* source)
{
    if (target == nullptr || source == nullptr) return MP_ZEROPOINTER;
    const SStencilDisc disc = stencilDisc(radius, width, height);
    const int xd = stencilPixel(dstX, width), yd = stencilPixel(dstY, height);
    const int xs = stencilPixel(srcX, width), ys = stencilPixel(srcY, height);
    const float f2 = disc.radius * disc.radius;
    const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    for (int dy = -disc.extent; dy <= disc.extent; ++dy)
        for (int dx = -disc.extent; dx <= disc.extent; ++dx)
        {
            if (!inside(xd + dx, yd + dy) || !inside(xs + dx, ys + dy)) continue;
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            if (!(d2 < f2)) continue;
            const float rho2 = d2 / f2;
            const int weight = static_cast<int>((1.0f - rho2 * rho2) * 4096.0f);
            std::uint16_t* t = target + (std::size_t(yd + dy) * std::size_t(width) + (xd + dx)) * 3;
            const std::uint16_t* s = source + (std::size_t(ys + dy) * std::size_t(width) + (xs + dx)) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint16_t>((weight * int(s[c]) + (4096 - weight) * int(t[c])) >> 12);
        }
    return MP_SUCCESS;
}

void MP_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                       const float* srcY, int width, int height, std::uint16_t* target,
                       const std::uint16_t* source)
{
    if (dstX == nullptr || dstY == nullptr || radius == nullptr || srcX == nullptr || srcY == nullptr) return;
    for (int i = 0; i < count; ++i)
    {
        if (!stencilInUnit(dstX[i]) || !stencilInUnit(dstY[i]) || !stencilInUnit(srcX[i]) ||
            !stencilInUnit(srcY[i]))
            continue;
        MP_StencilCopy(dstX[i], dstY[i], radius[i], srcX[i], srcY[i], width, height, target, source);
    }
}

// ---- Source search --------------------------------------------------------------------------

namespace
{
// The band argument block of the search: one search at a time.
struct SStencilSearch
{
    int width = 0, height = 0, tasks = 1;
    float dstX = 0.0f, dstY = 0.0f, radius = 0.0f;
    const std::uint16_t* image = nullptr;
    const unsigned char* mask = nullptr;
};
SStencilSearch s_search;

int stencilDirectionOf(const std::uint16_t* p)
{
    return g_iStencilColorDirection[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

int stencilPairDifference(const std::uint16_t* p, const std::uint16_t* q)
{
    const int dp = stencilDirectionOf(p), dq = stencilDirectionOf(q);
    const int directions = std::abs(((dp >> 16) & 255) - ((dq >> 16) & 255)) +
                           std::abs(((dp >> 8) & 255) - ((dq >> 8) & 255)) + std::abs((dp & 255) - (dq & 255));
    return std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) + std::abs(int(p[2]) - int(q[2])) +
           256 * directions;
}

void stencilMatchBand(const MP_MT_BandArgs& args)
{
    const SStencilSearch& S = *static_cast<const SStencilSearch*>(args.job);
    const int t = args.i0, n = S.tasks, w = S.width, h = S.height;
    g_fStencilTaskX[t] = -1.0f / static_cast<float>(w);
    g_fStencilTaskY[t] = -1.0f / static_cast<float>(h);
    g_fStencilTaskError[t] = -1.0f;

    const int C = std::max(g_iStencilCircleCount, 2);
    const float side = static_cast<float>(std::min(w, h));
    float Af = 2.0f * g_fStencilMatchParams[2] * 3.14159265f * S.radius * side;
    if (!(Af > 1.0f)) Af = 1.0f;
    if (Af > 1.0e6f) return;
    const int A = static_cast<int>(Af);
    const float r = S.radius * side;
    const int ri = static_cast<int>(r);
    const float outer = g_fStencilMatchParams[1] * r, inner = g_fStencilMatchParams[0] * r;

    std::vector<int> offsets;
    try
    {
        offsets.resize(std::size_t(A) * std::size_t(C) * 2);
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    for (int a = 0; a < A; ++a)
    {
        const float theta = static_cast<float>(a) / Af * 2.0f * 3.14159265f;
        const float sn = std::sin(theta), cs = std::cos(theta);
        for (int k = 0; k < C; ++k)
        {
            const float g = (static_cast<float>(C - 1 - k) * outer + static_cast<float>(k) * inner) /
                            static_cast<float>(C - 1);
            offsets[(std::size_t(a) * C + k) * 2] = static_cast<int>(g * sn);
            offsets[(std::size_t(a) * C + k) * 2 + 1] = static_cast<int>(g * cs);
        }
    }

    const int X = stencilPixel(S.dstX, w), Y = stencilPixel(S.dstY, h);
    const auto inside = [w, h](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    const auto pixel = [&S, w](int x, int y) { return S.image + (std::size_t(y) * std::size_t(w) + x) * 3; };
    float best = static_cast<float>(C) * Af * 3.0f * 65535.0f;
    int bestX = -1, bestY = -1, bestPairs = 0;
    for (int y = ri; y + ri < h; ++y)
    {
        const unsigned char* maskRow = S.mask + std::size_t(y) * std::size_t(w);
        for (int x = t; x < w; x += n)
        {
            if (x - ri < 0 || x + ri >= w || maskRow[x] != 0) continue;
            float sum = 0.0f;
            int pairs = 0;
            bool rejected = false;
            for (int a = 0; a < A && !rejected; ++a)
            {
                const int* o = &offsets[std::size_t(a) * C * 2];
                if (!inside(X + o[0], Y + o[1]) || !inside(x + o[0], y + o[1])) continue;
                int total = 0;
                for (int k = 0; k < C; ++k)
                    total += stencilPairDifference(pixel(X + o[2 * k], Y + o[2 * k + 1]),
                                                   pixel(x + o[2 * k], y + o[2 * k + 1]));
                sum += static_cast<float>(total);
                pairs += C;
                rejected = sum >= best;
            }
            // A candidate none of whose directions could be compared says nothing about
            // its fit: it must not block the real matches of this task.
            if (!rejected && pairs > 0 && sum < best)
            {
                best = sum;
                bestX = x;
                bestY = y;
                bestPairs = pairs;
            }
        }
    }
    if (bestPairs == 0) return;
    g_fStencilTaskX[t] = static_cast<float>(bestX) / static_cast<float>(w);
    g_fStencilTaskY[t] = static_cast<float>(bestY) / static_cast<float>(h);
    g_fStencilTaskError[t] = best / 65535.0f / 3.0f / static_cast<float>(bestPairs);
}
} // namespace

int MP_StencilFindBestMatch(float scale, int count, int index, const float* dstX, const float* dstY,
                            const float* radius, int width, int height, const std::uint16_t* image, float* srcX,
                            float* srcY)
{
    const double start = MP_TimerStart();
    const int tasks = std::clamp(MP_thread_count, 1, MP_STENCIL_MAX_TASKS);
    float meanError = -1.0f;
    const auto report = [&](int result)
    {
        if (radius != nullptr && index >= 0 && index < count)
            std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                        MP_TimerElapsedMs(start), double(radius[index]), double(meanError),
                        g_iStencilCircleCount);
        return result;
    };
    if (dstX == nullptr || dstY == nullptr || radius == nullptr || image == nullptr || srcX == nullptr ||
        srcY == nullptr || index < 0 || index >= count)
        return report(MP_ZEROPOINTER);
    const auto fail = [&](int result)
    {
        *srcX = -1.0f;
        *srcY = -1.0f;
        return report(result);
    };
    if (!stencilInUnit(dstX[index]) || !stencilInUnit(dstY[index]) || !(radius[index] >= 0.0f) ||
        !(radius[index] <= 1.0f) || width <= 0 || height <= 0)
        return fail(MP_STENCIL_NOPOSITION);

    float ww = static_cast<float>(width), wh = static_cast<float>(height);
    if (scale < 1.0f)
    {
        const float area = (0.75f * std::max(scale, 0.0f) + 0.25f) * static_cast<float>(width) *
                           static_cast<float>(height);
        while (ww * wh > area)
        {
            ww *= 0.99f;
            wh *= 0.99f;
        }
    }
    const int w = std::max(static_cast<int>(ww), 1), h = std::max(static_cast<int>(wh), 1);
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    std::unique_ptr<std::uint16_t, void (*)(void*)> work(static_cast<std::uint16_t*>(MP_Alloc(pixels * 6)),
                                                         MP_Free);
    std::unique_ptr<unsigned char, void (*)(void*)> mask(static_cast<unsigned char*>(MP_Alloc(pixels)), MP_Free);
    if (!work || !mask) return fail(MP_OUTOFMEMORY);
    if (scale < 1.0f)
        MP_MT_ResampleRGB16Rect(ww, wh, ww, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                                static_cast<float>(width), static_cast<float>(height), image, work.get());
    else
        std::memcpy(work.get(), image, pixels * 6);

    // A source centre inside one of these discs would lay its circle over a destination.
    std::memset(mask.get(), 0, pixels);
    const float pixel = 1.0f / static_cast<float>(std::min(width, height));
    for (int i = 0; i < count; ++i)
        MP_StencilMarkDisc(dstX[i], dstY[i], radius[i] + radius[index] + pixel, w, h, mask.get());

    s_search.width = w;
    s_search.height = h;
    s_search.tasks = tasks;
    s_search.dstX = dstX[index];
    s_search.dstY = dstY[index];
    s_search.radius = radius[index];
    s_search.image = work.get();
    s_search.mask = mask.get();
    for (int t = 0; t < tasks; ++t)
    {
        g_fStencilTaskError[t] = -1.0f;
        MP_MT_BandArgs args;
        args.i0 = t;
        args.job = &s_search;
        MP_MT_StartTask(stencilMatchBand, args);
    }
    MP_MT_WaitTasks();

    int chosen = -1;
    for (int t = 0; t < tasks; ++t)
        if (g_fStencilTaskError[t] >= 0.0f && (chosen < 0 || g_fStencilTaskError[t] < g_fStencilTaskError[chosen]))
            chosen = t;
    if (chosen < 0)
    {
        *srcX = -1.0f / ww;
        *srcY = -1.0f / wh;
        return report(MP_STENCIL_NOPOSITION);
    }
    meanError = g_fStencilTaskError[chosen];
    *srcX = g_fStencilTaskX[chosen];
    *srcY = g_fStencilTaskY[chosen];
    return report(MP_SUCCESS);
}

// ---- Variation view ---------------------------------------------------------------------------

namespace
{
struct SStencilVariation
{
    int width = 0, height = 0, weight = 0;
    float exponent = 1.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* target = nullptr;
    std::int16_t* luminance = nullptr;
};
SStencilVariation s_variation;

void stencilLuminanceRows(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < V.width; ++x)
        {
            const std::size_t i = std::size_t(y) * std::size_t(V.width) + x;
            const std::uint16_t* p = V.source + i * 3;
            V.luminance[i] = static_cast<std::int16_t>((int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 3);
        }
}

void stencilCurveBand(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    for (int i = args.y0; i < args.y1; ++i)
        g_fStencilVariationCurve[i] = std::pow(static_cast<float>(i) / 65535.0f, V.exponent) * 65535.0f;
}

void stencilVariationRows(const MP_MT_BandArgs& args)
{
    const SStencilVariation& V = *static_cast<const SStencilVariation*>(args.job);
    const int w = V.width, h = V.height;
    const auto L = [&V, w](int x, int y) { return int(V.luminance[std::size_t(y) * std::size_t(w) + x]); };
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int centre = L(x, y);
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    if (dx == 0 && dy == 0) continue;
                    const float v = static_cast<float>(
                        centre - L(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)));
                    sum += v * v * 1.1642242725e-10f;
                }
            const float m = std::sqrt(sum);
            const int index = std::clamp(static_cast<int>(m * 65535.0f), 0, MP_STENCIL_CURVE_SIZE - 1);
            const int value = static_cast<int>(g_fStencilVariationCurve[index]);
            std::uint16_t* t = V.target + (std::size_t(y) * std::size_t(w) + x) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<std::uint16_t>(((256 - V.weight) * int(t[c]) + V.weight * value) >> 8);
        }
}
} // namespace

void MP_StencilShowVariation(float intensity, int width, int height, const std::uint16_t* source,
                             std::uint16_t* target)
{
    if (source == nullptr || target == nullptr || width <= 0 || height <= 0) return;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::unique_ptr<std::int16_t, void (*)(void*)> luminance(static_cast<std::int16_t*>(MP_Alloc(pixels * 2)),
                                                             MP_Free);
    auto params = std::make_unique<MP_Params>();
    if (!luminance) return;

    SStencilVariation& V = s_variation;
    V.width = width;
    V.height = height;
    V.source = source;
    V.target = target;
    V.luminance = luminance.get();
    V.exponent = MP_StencilVariationExponent(intensity);
    V.weight = MP_StencilVariationWeight(intensity);
    MP_MT_BandArgs args;
    args.job = &V;
    MP_MT_RunSinglePass(stencilLuminanceRows, args, height);
    params->p[0][0] = 6.0f;
    params->p[1][0] = 2.0f;
    MP_BlurShortBuffer(width, height, luminance.get(), luminance.get(), 0, 2, params.get());
    MP_MT_RunTablePass(stencilCurveBand, args);
    MP_MT_RunSinglePass(stencilVariationRows, args, height);
    luminance.reset();
    V.luminance = nullptr;

    // Stretch the map between its own black and white point.
    *params = MP_Params{};
    params->loopstep = MP_UI_GetLoopstep();
    params->lumr = MP_luminance_weights[0];
    params->lumg = MP_luminance_weights[1];
    params->lumb = MP_luminance_weights[2];
    params->kernel_exponent = MP_kernel_exponent;
    params->previewscalingfactor = 1.0f;
    params->p[0][1] = 100.0f;
    MP_GetLuminanceMinMax(float(width), float(height), target, &params->lummin, &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, target, target, 6, 6, params.get());
}
