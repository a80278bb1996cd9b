#include "engine/operators/glow/MP_GlowFrame.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/glow/MP_Glow.h"

#include <array>
#include <cstdio>
#include <memory>

SGlowSettings MP_glowSettings(const MP_Params* params)
{
    SGlowSettings s;
    s.scale = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 0.0f;
    const float r = params->unit_kernel_multiplier * (s.scale * 25.0f);
    // The footprint and its offset tables reach R + 1, which stays inside the 500-offset tables.
    s.R = r >= 1.0f ? (r < 499.0f ? static_cast<int>(r) : 499) : 1;
    const float b = std::sqrt(s.scale) * params->p[0][0] * 25.0f;
    s.b = b >= 1.0f ? (b < 500.0f ? static_cast<int>(b) : 500) : 0;
    return s;
}

CGlowStageTimer::CGlowStageTimer() : m_start(MP_TimerStart()) {}

void CGlowStageTimer::end(const char* name)
{
    if (MP_UI_GetTimingOutput()) std::printf("%8.2f ms %s\n", MP_TimerElapsedMs(m_start), name);
    m_start = MP_TimerStart();
}

void CGlowStageTimer::endValue(const char* name, double value)
{
    if (MP_UI_GetTimingOutput())
    {
        std::printf("%8.2f ms ", MP_TimerElapsedMs(m_start));
        std::printf(name, value);
        std::printf("\n");
    }
    m_start = MP_TimerStart();
}

void MP_glowPrePass(MP_GlowPrePassDriver driver, int width, int height, const std::uint16_t* source,
                    std::uint16_t* work, int spare1, int spare2, const MP_Params* params, float radius,
                    float second, int lxRadius)
{
    auto block = std::make_unique<MP_Params>(*params);
    block->p[0][0] = radius;
    block->p[1][0] = second;
    for (int k = 0; k < 6; ++k)
        block->p[2][2 * k] = 0.2f * float(k), block->p[2][2 * k + 1] = 1.0f;
    block->p[3][0] = 0.0f, block->p[3][1] = 100.0f;
    std::fill(std::begin(block->p[4]), std::end(block->p[4]), 0.0f);
    if (lxRadius > 0) MP_calcKernelGeometry(std::min(lxRadius, MP_MAX_KERNEL_HEIGHT), block.get());
    const float span = MP_progress_span;
    MP_progress_span = span * 0.1f;
    if (driver(width, height, source, work, spare1, spare2, block.get()) != MP_SUCCESS)
        MP_MT_CopyRows(work, source, height, std::size_t(width) * 6);
    MP_progress_base += MP_progress_span;
    MP_progress_span = span * 0.9f;
}

int MP_glowStepLimit(float weight, float decay, int limit)
{
    int n = 0;
    if (weight >= 0.0001f)
        for (float w = weight; w >= 0.0001f && n < limit; w *= decay)
            ++n;
    return n;
}

void MP_glowLuminance(const std::uint16_t* image, float* plane, int width, int height, MP_Params* params)
{
    MP_BandCallbackJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.planeFloat = plane;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunSinglePass(MP_MT_lumPlaneFloat, args, height, MP_FrameBandCount());
}

int MP_glowSmoothGradient(std::uint16_t* gradient, int width, int height, int b)
{
    if (b <= 0) return MP_SUCCESS;
    return MP_MT_BlurRGB16GlowBufferKernelSize(5 * b, 5, width, height, gradient, gradient, 0, 6);
}

void MP_glowGradientData(const float* luminance, std::uint16_t* gradient, int width, int height, int R,
                         const MP_Params* params)
{
    R = std::clamp(R, 1, MP_MAX_KERNEL_HEIGHT - 1);
    // Offset weights W(j) = sign(j) R / (|j| + 1), up to R + 1: the kernel shape's odd half
    // widths reach one column beyond an even radius.
    std::array<float, 2 * MP_MAX_KERNEL_HEIGHT + 1> weight{}, weightAbs{};
    for (int j = -(R + 1); j <= R + 1; ++j)
    {
        const float v = MP_sign(float(j)) * float(R) / float(std::abs(j) + 1);
        weight[std::size_t(MP_MAX_KERNEL_HEIGHT + j)] = v;
        weightAbs[std::size_t(MP_MAX_KERNEL_HEIGHT + j)] = std::fabs(v);
    }
    auto store = [](float v)
    {
        const float c = std::clamp(v + 0.5f, 0.0f, 1.0f);
        return static_cast<std::uint16_t>(c * 65535.0f);
    };
    MP_glowRows(height,
                [&](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                        for (int x = 0; x < width; ++x)
                        {
                            // The pixel's own luminance from the same plane, so that a flat
                            // picture has no gradient at all.
                            const float v = luminance[std::int64_t(y) * width + x];
                            float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f, T = 0.0f;
                            int N = 0;
                            const int k0 = std::max(-R, -y);
                            const int k1 = y + R >= height - 1 ? height - 1 - y : R;
                            for (int k = k0; k <= k1; ++k)
                            {
                                const int L = std::clamp(int(params->lx[MP_MAX_KERNEL_HEIGHT + k]), 0, R + 1);
                                const int l0 = std::max(-L, -x);
                                const int l1 = x + L >= width - 1 ? width - 1 - x : L;
                                const float* row = luminance + std::int64_t(y + k) * width + x;
                                float Dk = 0.0f;
                                for (int l = l0; l <= l1; ++l)
                                {
                                    const float d = v - row[l];
                                    Sx += weight[std::size_t(MP_MAX_KERNEL_HEIGHT + l)] * d;
                                    Ax += weightAbs[std::size_t(MP_MAX_KERNEL_HEIGHT + l)];
                                    Dk += d;
                                }
                                const int nk = l1 >= l0 ? l1 - l0 + 1 : 0;
                                Sy += Dk * weight[std::size_t(MP_MAX_KERNEL_HEIGHT + k)];
                                Ay += float(nk) * weightAbs[std::size_t(MP_MAX_KERNEL_HEIGHT + k)];
                                T += Dk;
                                N += nk;
                            }
                            const float gx = Ax > 0.0f ? Sx * 10.0f / Ax : Sx;
                            const float gy = Ay > 0.0f ? Sy * 10.0f / Ay : Sy;
                            const float c = N > 0 ? T / (v + 0.001f) * (1.0f / float(N)) * 0.5f : 0.0f;
                            std::uint16_t* out = gradient + (std::int64_t(y) * width + x) * 3;
                            out[0] = store(gx);
                            out[1] = store(c);
                            out[2] = store(gy);
                        }
                });
}
