/*
 * Prepares parameter blocks and curve rows and runs one named kernel over a 16-bit RGB plane. The
 * Make functions build on each other: the usual block starts from the luminance block, which
 * starts from the zeroed one. A caller adds its own controls to the block and passes it to
 * RunImageKernel, which hands it to the OpenCLManager singleton.
 */
#include "model/KernelRunner.h"

#include "engine/MP_Engine.h"
#include "engine/OpenCLManager.h"
#include "engine/MP_Settings.h"

#include <cstdio>
#include <cstring>

std::unique_ptr<MP_Params> MakeZeroParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    return params;
}

std::unique_ptr<MP_Params> MakeLuminanceParams()
{
    auto params = MakeZeroParams();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    return params;
}

std::unique_ptr<MP_Params> MakeUsualParams()
{
    auto params = MakeLuminanceParams();
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    return params;
}

void SetFlatCurve(float* row)
{
    // Six x,y pairs, so row needs room for twelve floats.
    static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(row, curve, sizeof(curve));
}

int RunImageKernel(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                   MP_Params* params, const SKernelRunOptions& run)
{
    // The runner completes the block and picks the device or the CPU driver.
    const int result = OpenCLManager::getInstance()->executeKernel(
        name, width, height, source, destination, 6, 6, params, -1, 0.0f, 1.0f, true, true, run);
    // Only these two codes are printed; other failures reach the caller through the return value
    // alone.
    if (result == MP_NOTAVAILABLE || result == MP_UNKNOWNKERNEL)
        std::printf("RunImageKernel() -> %s: %s\n", name,
                    result == MP_NOTAVAILABLE ? "MP_NOTAVAILABLE" : "unknown kernel");
    return result;
}
