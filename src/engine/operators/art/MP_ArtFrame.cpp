#include "engine/operators/art/MP_ArtFrame.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>

void MP_FrameBeginJob(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, const MP_Params* params, SKernelRows rows)
{
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.effect = nullptr;
    const float* layerRow = params->p[rows.layer];
    job.layerType = static_cast<int>(layerRow[0]);
    job.layerOpacity = layerRow[1] * 0.01f;
}

bool MP_FrameBlendNeeded(const MP_MT_BandJob& job, const MP_Params* params)
{
    return job.layerType > 0 || job.layerOpacity < 1.0f || params->geometry_needed != 0;
}

void MP_FrameRunRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int progressCadence)
{
    progressCadence = std::max(progressCadence, 1);
    MP_MT_BandArgs band = args;
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, MP_thread_count * MP_jobs_per_thread,
        [&](int y0, int y1)
        {
            band.y0 = y0;
            band.y1 = y1;
            MP_MT_StartTask(fn, band);
        },
        [&](int pass, int rowsDone)
        {
            MP_MT_WaitTasks();
            if (pass % progressCadence == 0)
                MP_reportDriverProgress(static_cast<float>(rowsDone) / static_cast<float>(height));
        });
}
