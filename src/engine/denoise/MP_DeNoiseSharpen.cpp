#include "engine/denoise/MP_DeNoiseSharpen.h"

#include "engine/MP_Dispatcher.h"
#include "engine/denoise/MP_DeNoiseMasked.h"
#include "engine/denoise/MP_DeNoiseNLM.h"

namespace
{

int runLumSharpen(MP_NLMQuality quality, int width, int height, const uint16_t* source, uint16_t* destination,
                  MP_Params* params)
{
    MP_NLMRun run;
    run.quality = quality;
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
    return MP_runNLMFilter(run, width, height, source, destination, params);
}

int MP_calcPixelHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             MP_Params* params)
{
    return runLumSharpen(MP_NLMQuality::HD, width, height, source, destination, params);
}

int MP_calcPixelUHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              MP_Params* params)
{
    return runLumSharpen(MP_NLMQuality::UHD, width, height, source, destination, params);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    return runLumSharpen(MP_NLMQuality::U2HD, width, height, source, destination, params);
}

void MP_registerDeNoiseSharpenDrivers(CKernelDriverTable& table)
{
    table.add("MP_calcPixelHDSharpen", &MP_calcPixelHDSharpen);
    table.add("MP_calcPixelHDLumSharpen", &MP_calcPixelHDLumSharpen);
    table.add("MP_calcPixelUHDLumSharpen", &MP_calcPixelUHDLumSharpen);
    table.add("MP_calcPixelU2HDLumSharpen", &MP_calcPixelU2HDLumSharpen);
    table.add("MP_calcPixelMaskHDLumSharpen", &MP_calcPixelMaskHDLumSharpen);
    table.add("MP_calcPixelMaskDeNoiseLumHD", &MP_calcPixelMaskDeNoiseLumHD);
}
