/*
 * Corrects 16-bit RGB images pixel by pixel: the entry function copies the controls into one
 * SPrePass job, and row bands call its pixel method. A colour stays in float on the 0..65535 scale
 * from the smoothing to the second matrix and is limited and truncated once, at the end. Smoothing
 * reads neighbours from the source, so the results collect in a staging buffer that is copied to
 * the destination after the last band.
 */
#include "engine/operators/effect/MP_CombinedPrePass.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The bands share one job and only read it; the buffers it points to are borrowed and must outlive
// the pass.
struct SPrePass
{
    int width = 0, height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* staging = nullptr;
    bool panorama = false;
    float sigma = -1.0f, shadows = 0.0f;
    bool whiteBalance = false;
    float white[3] = {1.0f, 1.0f, 1.0f};
    float a[9] = {}, b[9] = {};
    float lr = 0, lg = 0, lb = 0; // float luminance weights
    int qr = 0, qg = 0, qb = 0;   // x 16383
    // Smoothing constants of sigma.
    float k = 0, strength = 0;

    // The truncated 14-bit weights keep the sum inside an int: weights adding up to 1 give at most
    // 16383 x 65535. White then yields at most 65531, slightly less than the float luminance.
    int lumInt(const std::uint16_t* p) const { return (qr * p[0] + qg * p[1] + qb * p[2]) >> 14; }

    // Flat areas move to the luminance of their 3 x 3 window.
    void smooth(int x, int y, float (&c)[3]) const
    {
        const float L0 = float(int(65535.0f * ((lr * c[0] + lg * c[1] + lb * c[2]) / 65535.0f)));
        int sum = 0, count = 0, lo = 65535 * 2, hi = -1;
        for (int yy = std::max(0, y - 1); yy <= std::min(height - 1, y + 1); ++yy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                int xx = x + dx;
                // Columns outside the image wrap in a panorama and otherwise drop out of the mean;
                // the pixel itself is counted in either case, which keeps count above 0.
                if (xx < 0 || xx >= width)
                {
                    if (!panorama) continue;
                    xx = MP_FrameWrapColumn(xx, width);
                }
                const int l = lumInt(source + (std::int64_t(yy) * width + xx) * 3);
                sum += l;
                ++count;
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        // A uniform window has nothing to smooth, and the 0.001 in the divisor below would darken
        // it: luminance 0.1 would get the ratio 0.99.
        if (hi == lo) return;
        // 1 in a nearly uniform window, 0 once the spread reaches 65535 / k; with k = 11 that is
        // about 5958, so edges stay as they are.
        const float flat = 1.0f - std::min(k * float(hi - lo) / 65535.0f, 1.0f);
        const float ratio = (float(sum) / float(count) / 65535.0f) / (L0 / 65535.0f + 0.001f);
        for (float& v : c)
            v = strength * (flat * ratio * v + (1.0f - flat) * v) + (1.0f - strength) * v;
    }

    void pixel(int x, int y) const
    {
        const std::int64_t at = (std::int64_t(y) * width + x) * 3;
        float c[3] = {float(source[at]), float(source[at + 1]), float(source[at + 2])};
        if (sigma >= 0.0f) smooth(x, y, c);
        // The deepest shadows toward black.
        const float lf = (lr * c[0] + lg * c[1] + lb * c[2]) / 65535.0f;
        if (lf < 0.5f)
        {
            // K falls from 1 at black to 0 at half luminance, so the effect fades out without a
            // step: lf 0.25 gives K 0.25, and with shadows 1 a channel keeps about three quarters.
            const float K = (2.0f * (0.5f - lf)) * (2.0f * (0.5f - lf));
            for (float& v : c)
                v = v * (1.0f - shadows) + shadows * (v * (1.0f - K) + lf * K);
        }
        if (whiteBalance)
        {
            // Each factor is 1 + mean - own white value: white (1.2, 1.0, 0.8) scales by about
            // 0.8, 1.0 and 1.2.
            const float m = (white[0] + white[1] + white[2]) * 0.33333f + 1.0f;
            for (int i = 0; i < 3; ++i)
                c[i] *= m - white[i];
        }
        const float* mats[2] = {a, b};
        for (const float* m : mats)
        {
            const float r = m[0] * c[0] + m[1] * c[1] + m[2] * c[2];
            const float g = m[3] * c[0] + m[4] * c[1] + m[5] * c[2];
            const float bl = m[6] * c[0] + m[7] * c[1] + m[8] * c[2];
            c[0] = r, c[1] = g, c[2] = bl;
        }
        for (int i = 0; i < 3; ++i)
            staging[at + i] = static_cast<std::uint16_t>(std::clamp(c[i], 0.0f, 65535.0f));
    }
};
} // namespace

int MP_calcPixelCombinedPrePass(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    auto* staging = static_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (staging == nullptr) return MP_OUTOFMEMORY;

    SPrePass job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.staging = staging;
    job.panorama = params->panoramamode != 0;
    using C = MP_Controls::CombinedPrePass;
    const auto controls = MP_controlsOf(params);
    job.sigma = controls[C::smoothing];
    job.shadows = controls[C::shadows];
    for (int i = 0; i < 3; ++i)
        job.white[i] = controls.at(C::white, i);
    // The neutral white reference (1, 1, 1) is left out: the mean's constant 0.33333
    // would otherwise lower every sample by one step.
    job.whiteBalance = !(job.white[0] == 1.0f && job.white[1] == 1.0f && job.white[2] == 1.0f);
    std::copy(controls.row(C::toXyz), controls.row(C::toXyz) + 9, job.a);
    std::copy(controls.row(C::toRgb), controls.row(C::toRgb) + 9, job.b);
    job.lr = params->lumr, job.lg = params->lumg, job.lb = params->lumb;
    job.qr = int(params->lumr * 16383.0f);
    job.qg = int(params->lumg * 16383.0f);
    job.qb = int(params->lumb * 16383.0f);
    if (job.sigma >= 0.0f)
    {
        // k runs from 11 at sigma 0 to 1 at sigma 1, so a larger sigma also smooths stronger
        // contrasts; the fourth root lifts small values, 0.0625 to strength 0.5.
        const float s2 = job.sigma * job.sigma;
        job.k = 10.0f * (1.0f - s2 * s2) + 1.0f;
        job.strength = std::pow(job.sigma, 0.25f);
    }
    MP_FrameRunRowPassesWith(height, 0,
                             [&job](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < job.width; ++x)
                                         job.pixel(x, y);
                             });
    std::memcpy(destination, staging, bytes);
    return MP_SUCCESS;
}
