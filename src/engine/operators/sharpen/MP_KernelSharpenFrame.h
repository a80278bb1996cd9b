#pragma once
// What the kernel sharpeners share: the detail curve, the gain rule, the integer weight
// kernel with its gain pass (whole interior row runs or single columns, whole pixels or one
// channel), the closing blend against the saved source and the radius schedule.
//
// Every sharpener works in place on the destination: the source is copied there once and
// each pass reads what the passes before it left, so a separate destination gets the same
// result as a call with one buffer.

#include "engine/MP_BandRunner.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Largest kernel radius the weight tables hold, and their side (2R + 1).
inline constexpr int MP_SHARPEN_R = 50;
inline constexpr int MP_SHARPEN_SIDE = 2 * MP_SHARPEN_R + 1;
inline constexpr int MP_SHARPEN_TABLE = MP_SHARPEN_SIDE * MP_SHARPEN_SIDE;

// The detail curve: entry i = (1 - k) + k x sqrt(i / 65535), 65,536 floats, filled in
// MP_thread_count table bands.
void MP_fillSqrtMixCurve(float* curve, float k);

// The gain of one pixel: S the weighted sum of plane values over its footprint, W the sum
// of the weights, v the plane value, m the detail curve at the pixel, M the strength, c the
// protection. Never negative.
inline float MP_kernelSharpenGain(float S, float W, int v, float m, float M, float c)
{
    const float ratio = S / (W * static_cast<float>(v + 1));
    const float g = (1.0f - m) + m * (1.0f - (ratio - 1.0f) * M);
    float q = static_cast<float>(
        1.0 - std::fabs(static_cast<double>(v) * MP_SAMPLE_FAST_SCALE * static_cast<double>(g - 1.0f)));
    for (int k = 0; k < 4; ++k)
        q = q * q;
    q = (1.0f - c) + c * q;
    const float G = q * g + (1.0f - q);
    return G > 0.0f ? G : 0.0f;
}

// min(65535, trunc(G x s)); a zero sample stays zero.
inline std::uint16_t MP_kernelSharpenScale(std::uint16_t s, float G)
{
    const float t = G * static_cast<float>(s);
    if (!(t > 0.0f)) return 0;
    return t >= 65535.0f ? 65535 : static_cast<std::uint16_t>(t);
}

// An integer weight kernel of radius r: weights 0..255 at (dy, dx), -r..r, indexed
// (dy + R) x (2R + 1) + dx + R. Its rows' non-zero weights are also kept as a list of taps
// (column offset and weight, row by row) for the gain pass.
struct SSharpenKernel
{
    int radius = 0;
    std::vector<int> weights = std::vector<int>(MP_SHARPEN_TABLE, 0);
    int first[MP_SHARPEN_SIDE] = {}; // first column offset with a weight, r when none
    int last[MP_SHARPEN_SIDE] = {};  // last one, -r when none
    // Derived by finish(): the first and last rows with weights, each row's weight sum and
    // taps, the total weight.
    int j0 = 0, j1 = -1;
    int rowSum[MP_SHARPEN_SIDE] = {};
    int tapBegin[MP_SHARPEN_SIDE + 1] = {};
    std::vector<int> tapDx, tapW;
    std::int64_t total = 0;

    int& at(int dy, int dx)
    {
        return weights[std::size_t((dy + MP_SHARPEN_R) * MP_SHARPEN_SIDE + dx + MP_SHARPEN_R)];
    }
    int at(int dy, int dx) const
    {
        return weights[std::size_t((dy + MP_SHARPEN_R) * MP_SHARPEN_SIDE + dx + MP_SHARPEN_R)];
    }
    // Row spans, taps and sums from the weights of the square -r..r.
    void finish();
};

// What a gain pass reads. channel < 0: the luminance plane, all three samples scaled by the
// one gain; channel 0..2: that channel's plane, only its sample written.
struct SSharpenGainPass
{
    int width = 0, height = 0;
    int channel = -1;
    float strength = 0.0f, protection = 0.0f;
    const float* curve = nullptr;          // detail curve
    const std::uint16_t* plane = nullptr;  // grey plane
    const std::uint16_t* detail = nullptr; // detail mask
    std::uint16_t* image = nullptr;        // scaled in place
    const SSharpenKernel* kernel = nullptr;
    const MP_Params* params = nullptr; // geometry sets
    int geometryRow = 0;
};

// Rows [y0, y1) of the gain pass for task b of n: grouped, the task's share of the rows with
// the interior of each row computed together (every plane row read once for all its pixels);
// or single columns b, b + n, ... of all the rows with the geometry test when the block has
// active sets. Both forms give every pixel the same value.
void MP_kernelSharpenGainRows(const SSharpenGainPass& pass, int y0, int y1, int b, int n, bool grouped);

// The whole gain pass in slices of rows, every slice given to all bands with interleaved
// columns; progress(e) after each slice with e its end row.
template <class Progress> void MP_kernelSharpenGainPass(const SSharpenGainPass& pass, Progress&& progress);

// The closing blend: the sharpened image laid over the saved source by the layer method
// and opacity, faded by the geometry sets of geometryRow. Only when needed (layer type
// above 0, opacity below 1, active geometry sets) does it change anything.
void MP_kernelSharpenClosingBlend(int width, int height, const std::uint16_t* saved, std::uint16_t* image,
                                  const MP_Params* params, int geometryRow);

// The radius schedule of the multi-radius sharpeners: r0, r0 x d, ... while r stays at 1.4
// or more and falls; a pass for each step whose truncated radius is positive and differs
// from the step before, its radius lowered to a quarter of the width and height.
// r0 above MP_SHARPEN_R counts as MP_SHARPEN_R.
std::vector<int> MP_kernelSharpenRadii(float r0, float d, int width, int height);

// ---- Implementation of the template --------------------------------------------------------
int MP_kernelSharpenBandCount();

template <class Progress> void MP_kernelSharpenGainPass(const SSharpenGainPass& pass, Progress&& progress)
{
    const int h = pass.height;
    const int threads = MP_thread_count > 0 ? MP_thread_count : 1;
    const int slices = std::max(1, 2 * (h / (64 * threads)));
    const int bands = MP_kernelSharpenBandCount();
    const bool grouped = pass.params == nullptr || pass.params->geometry_needed == 0;
    for (int s = 0; s < slices; ++s)
    {
        const int y0 = static_cast<int>(std::int64_t(h) * s / slices);
        const int y1 = static_cast<int>(std::int64_t(h) * (s + 1) / slices);
        if (y1 <= y0) continue;
        MP_runBands(bands, bands,
                    [&](int b0, int b1)
                    {
                        for (int b = b0; b < b1; ++b)
                            MP_kernelSharpenGainRows(pass, y0, y1, b, bands, grouped);
                    });
        progress(y1);
    }
}
