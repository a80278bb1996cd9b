/*
 * Implements the four sharpen drivers by filling an MP_NLMRun and handing it to MP_runNLMFilter
 * with the caller's buffers and parameter block. Each driver first fetches its kernel's control
 * rows from the sharpen descriptor table by name, so the filter reads strength, quality and the
 * rest at the rows declared there. The colour variant marks the run as chroma and leaves quality
 * and the extra push at the run's own defaults. The three luminance variants share one helper and
 * differ only in the quality tier.
 */
#include "engine/denoise/MP_DeNoiseSharpen.h"

#include "engine/MP_Dispatcher.h"
#include "engine/denoise/MP_DeNoiseMasked.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_DeNoiseSharpenKernels.h"

namespace
{

// The kernel's rows from its descriptor.
constexpr SKernelRows rowsOfDeNoiseSharpen(std::string_view name)
{
    // Taken from the same descriptor the catalogue uses, so the driver and the offered controls
    // cannot disagree about rows.
    return MP_kernelIn(MP_deNoiseSharpenKernels, name).rows;
}

// Sets sharpen with the luminance extra push; the quality passed in picks the tier, and chroma
// stays at the run's default.
int runLumSharpen(SKernelRows rows, MP_NLMQuality quality, int width, int height, const uint16_t* source,
                  uint16_t* destination, MP_Params* params)
{
    MP_NLMRun run;
    run.quality = quality;
    run.rows = rows;
    run.sharpen = true;
    run.sharpenExtra = MP_LUM_SHARPEN_EXTRA;
    return MP_runNLMFilter(run, width, height, source, destination, params);
}

} // namespace

int MP_calcPixelHDSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          MP_Params* params)
{
    MP_NLMRun run;
    run.chroma = true;
    run.sharpen = true;
    run.rows = rowsOfDeNoiseSharpen(MP_Kernel::HDSharpen);
    return MP_runNLMFilter(run, width, height, source, destination, params);
}

int MP_calcPixelHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             MP_Params* params)
{
    return runLumSharpen(rowsOfDeNoiseSharpen(MP_Kernel::HDLumSharpen), MP_NLMQuality::HD, width, height,
                         source, destination, params);
}

int MP_calcPixelUHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              MP_Params* params)
{
    return runLumSharpen(rowsOfDeNoiseSharpen(MP_Kernel::UHDLumSharpen), MP_NLMQuality::UHD, width, height,
                         source, destination, params);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    return runLumSharpen(rowsOfDeNoiseSharpen(MP_Kernel::U2HDLumSharpen), MP_NLMQuality::U2HD, width, height,
                         source, destination, params);
}
