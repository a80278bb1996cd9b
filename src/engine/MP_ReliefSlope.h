#pragma once
// The slope of a luminance surface as the relief lights measure it (the effect family's light
// tuners, the painting family's wax and plastics): the luminance differences to the pixel over
// the block's kernel shape, weighted by signed offset weights per column and per row, each sum
// divided by the sum of the absolute weights of the part of the footprint inside the image.
// Rows are cut at the image; columns are cut, or in panorama mode read through `column`
// (a wrap of any column to the image).

#include "engine/MP_Params.h"

#include <algorithm>
#include <cstdint>

#include <immintrin.h>

struct SReliefPlane
{
    const float* plane = nullptr; // width x height luminance samples
    int width = 0;
    int height = 0;
    int radius = 1;                // row reach, at most MP_MAX_KERNEL_HEIGHT
    bool panorama = false;
    const float* slope = nullptr;  // signed weight of offset k at slope[k], k = -radius..radius
    const float* weight = nullptr; // its absolute value at weight[k]
};

// (X, Y) at (x, y) from the centre luminance l0; 0 where a direction has no weight.
template <class Column>
inline void MP_reliefSlopeAt(const SReliefPlane& s, const MP_Params* params, int x, int y, float l0, float& X,
                             float& Y, Column&& column)
{
    float xNum = 0.0f, xDen = 0.0f, yNum = 0.0f, yDen = 0.0f;
    const int r = s.radius;
    const int dy0 = std::max(-r, -y), dy1 = std::min(r, s.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const float* row = s.plane + std::int64_t(y + dy) * s.width;
        const int dx0 = s.panorama ? -L : std::max(-L, -x);
        const int dx1 = s.panorama ? L : std::min(L, s.width - 1 - x);
        float rowSum = 0.0f;
        int count = 0;
        for (int dx = dx0; dx <= dx1; ++dx)
        {
            const float delta = l0 - row[s.panorama ? column(x + dx) : x + dx];
            rowSum += delta;
            xNum += delta * s.slope[dx];
            xDen += s.weight[dx];
            ++count;
        }
        yNum += s.slope[dy] * rowSum;
        yDen += float(count) * s.weight[dy];
    }
    X = xDen > 0.0f ? xNum / xDen : 0.0f;
    Y = yDen > 0.0f ? yNum / yDen : 0.0f;
}

// The slope numerators of Groups x 8 neighbouring pixels from x0 on row y, from their centre
// luminances l0, into xNum and yNum: pixel i in lane i % 8 of group i / 8, each lane with the
// operations of MP_reliefSlopeAt in its order, so the sums equal the pixel-by-pixel ones bit
// for bit. The footprints of all the pixels must lie inside the columns (nothing wraps); rows
// are cut at the image. The denominators are the same for every such pixel of the row.
template <int Groups>
__attribute__((target("avx2"))) inline void MP_reliefSlopeSumsAvx2(const SReliefPlane& s,
                                                                   const MP_Params* params, int x0, int y,
                                                                   const float* l0, float* xNum, float* yNum)
{
    __m256 centre[Groups], xs[Groups], ys[Groups];
    for (int g = 0; g < Groups; ++g)
    {
        centre[g] = _mm256_loadu_ps(l0 + 8 * g);
        xs[g] = ys[g] = _mm256_setzero_ps();
    }
    const int r = s.radius;
    const int dy0 = std::max(-r, -y), dy1 = std::min(r, s.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const float* row = s.plane + std::int64_t(y + dy) * s.width + x0;
        __m256 rowSum[Groups];
        for (int g = 0; g < Groups; ++g)
            rowSum[g] = _mm256_setzero_ps();
        for (int dx = -L; dx <= L; ++dx)
        {
            const __m256 w = _mm256_set1_ps(s.slope[dx]);
            for (int g = 0; g < Groups; ++g)
            {
                const __m256 delta = _mm256_sub_ps(centre[g], _mm256_loadu_ps(row + dx + 8 * g));
                rowSum[g] = _mm256_add_ps(rowSum[g], delta);
                xs[g] = _mm256_add_ps(xs[g], _mm256_mul_ps(delta, w));
            }
        }
        const __m256 w = _mm256_set1_ps(s.slope[dy]);
        for (int g = 0; g < Groups; ++g)
            ys[g] = _mm256_add_ps(ys[g], _mm256_mul_ps(w, rowSum[g]));
    }
    for (int g = 0; g < Groups; ++g)
    {
        _mm256_storeu_ps(xNum + 8 * g, xs[g]);
        _mm256_storeu_ps(yNum + 8 * g, ys[g]);
    }
}
