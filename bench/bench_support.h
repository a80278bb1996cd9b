#pragma once
// What the benchmarks share: the 12-megapixel frame, a noise-filled 16-bit RGB image
// and the switch between one band thread and all of them.

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace bench
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Interleaved 16-bit RGB filled from a linear-congruential stream.
inline std::vector<std::uint16_t> RandomRGB48(int width = kWidth, int height = kHeight, std::uint32_t seed = 4711)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : image)
    {
        seed = seed * 214013u + 2531011u;
        s = static_cast<std::uint16_t>(seed >> 16);
    }
    return image;
}

// Sets the engine's band count and the pool size: threads > 0 as given, else all.
inline int UseThreads(long long threads)
{
    const int n = threads > 0 ? static_cast<int>(threads) : QThread::idealThreadCount();
    MP_thread_count = n;
    QThreadPool::globalInstance()->setMaxThreadCount(n);
    return n;
}

// A six-knot curve flat at 1 in parameter row `row`.
inline void FlatCurve(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[row][2 * k] = float(k) / 5.0f;
        p.p[row][2 * k + 1] = 1.0f;
    }
}

// The block of a run of `kernel` by name: start values, the controls, then completed as the
// kernel runner completes it for a CPU run (loop-step multiplier, kernel shape).
inline std::unique_ptr<MP_Params> KernelBlock(const char* kernel, void (*controls)(MP_Params&))
{
    MP_InitLookupTables();
    auto block = std::make_unique<MP_Params>();
    block->loopstep = 1;
    MP_UI_GetLuminanceWeights(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = 1.0f;
    block->unit_kernel_multiplier = 1.0f;
    block->kernel_exponent = MP_UI_GetKernelExponent();
    controls(*block);
    block->cpu_loopstep_mulitplier = 17.5f * MP_getLoopstepFactor(kernel);
    MP_calcKernelGeometry(std::clamp(MP_getKernelSize(kernel, block.get()), 1, 500), block.get());
    return block;
}

} // namespace bench
