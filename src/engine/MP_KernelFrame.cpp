#include "engine/MP_KernelFrame.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <cmath>

void MP_FrameBeginJobLayer(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, const MP_Params* params, int layerRow)
{
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.effect = nullptr;
    job.lumPlane = nullptr;
    job.maskPlane = nullptr;
    job.guide = nullptr;
    job.layerType = 0;
    job.layerOpacity = 1.0f;
    if (layerRow < 0 || layerRow >= MP_MAX_PARAMETER) return;
    const float* row = params->p[layerRow];
    // Preset values arrive as they are: a type outside the blend modes is no blend mode.
    const float type = row[0];
    job.layerType = type > 0.0f && type < 1000.0f ? static_cast<int>(type) : 0;
    job.layerOpacity = row[1] * 0.01f;
}

bool MP_FrameBlendNeeded(const MP_MT_BandJob& job, const MP_Params* params)
{
    return job.layerType > 0 || job.layerOpacity < 1.0f || params->geometry_needed != 0;
}

int MP_FrameBandCount()
{
    return std::max(MP_thread_count, 1) * std::max(MP_jobs_per_thread, 1);
}

void MP_FrameRunTablePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args)
{
    MP_MT_RunTablePass(fn, args);
}

void MP_FrameRunSinglePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int bands)
{
    MP_MT_BandArgs band = args;
    MP_MT_ForEachSingleBand(height, bands,
                            [&](int y0, int y1)
                            {
                                band.y0 = y0;
                                band.y1 = y1;
                                MP_MT_StartTask(fn, band);
                            });
    MP_MT_WaitTasks();
}

void MP_FrameRunRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int progressCadence)
{
    MP_MT_BandArgs band = args;
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, MP_FrameBandCount(),
        [&](int y0, int y1)
        {
            band.y0 = y0;
            band.y1 = y1;
            MP_MT_StartTask(fn, band);
        },
        [&](int pass, int rowsDone)
        {
            MP_MT_WaitTasks();
            if (progressCadence > 0 && pass % progressCadence == 0)
                MP_reportDriverProgress(
                    static_cast<float>(static_cast<double>(rowsDone) / static_cast<double>(height)));
        });
}

void MP_FrameMaskingTable(int row, MP_Params* params)
{
    MP_BandCallbackJob job;
    job.maskingRow = std::clamp(row, 0, MP_MAX_PARAMETER - 1);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(MP_buildMaskingLUT, args);
}

int MP_FrameSliderRadius(float value, const MP_Params* params)
{
    const float r = value * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!(r > 0.0f)) return 0;
    return r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(r);
}

void MP_FrameRunRadialWeightPass(int radius, float scale, const MP_Params* params)
{
    const int reach = std::clamp(std::max<int>(radius, params->lx_max), 0, MP_MAX_KERNEL_HEIGHT);
    MP_runRadialWeightPass(reach, reach, scale);
}
