/*
 * Builds the kernel shape table and the loop step for kernel loops from an MP_Params block.
 * MP_calcKernelGeometry reads the block's kernel_exponent. MP_applyLoopstep takes its step from
 * MP_calcLoopstep, which reads cpu_loopstep_mulitplier.
 */
#include "engine/MP_Params.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void MP_calcKernelGeometry(int radius, MP_Params* params)
{
    std::memset(params->lx, 0, sizeof(params->lx));
    // A radius too large for the table leaves lx all zero and sets lx_max to 501.
    if (radius > MP_MAX_KERNEL_HEIGHT)
    {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    const float s = 1.0f / static_cast<float>(std::max(radius, 1));
    const float u = 2.0f / e;
    const float v = e / 2.0f;
    int largest = 0;
    for (int i = 0; i <= radius; ++i)
    {
        // The half width (1 - (i/r)^(2/e))^(e/2) is scaled by r, truncated and made odd. Radius 4
        // with exponent 2 gives 5, 3, 3, 1, 1 for i = 0..4, and lx_max 5.
        const float g = std::pow(1.0f - std::pow(static_cast<float>(i) * s, u), v);
        int h = static_cast<int>(g * static_cast<float>(radius));
        if (h % 2 == 0) h += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = static_cast<std::int16_t>(h);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = static_cast<std::int16_t>(h);
        largest = std::max(largest, h);
    }
    params->lx_max = static_cast<std::int16_t>(largest);
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    // A block the runner has not completed holds 0 here; never divide by it.
    const int divisor = std::max(static_cast<int>(params->cpu_loopstep_mulitplier), 1);
    return loopstep + kernelsize / divisor;
}

void MP_applyLoopstep(int* loopstep, int* kernelsize, const MP_Params* params)
{
    // With loopstep 1, kernelsize 10 and multiplier 4, the step is 1 + 10/4 = 3 and kernelsize
    // becomes 10 - 10 % 3 = 9.
    const int step = std::max(MP_calcLoopstep(*loopstep, *kernelsize, params), 1);
    *loopstep = step;
    *kernelsize = std::max(*kernelsize - *kernelsize % step, 1);
}
