/*
 * Shared helpers of the classic denoise kernels. They provide fixed-point luminance weights,
 * column tables that clamp or wrap at the image edges, and the batching of row bands over the task
 * threads with progress reports. They also run the masking-table pass and finish a run. In the
 * usual order, a driver writes its processed image into a scratch buffer and then calls
 * MP_finishResult or MP_copyResultUnlessAborted. Both leave the destination as it was when
 * MP_abort is set.
 */
#include "engine/denoise/MP_DeNoiseClassic.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseAverage.h"
#include "engine/denoise/MP_DeNoiseDither.h"
#include "engine/denoise/MP_DeNoiseMedian.h"
#include "engine/denoise/MP_DeNoiseMorphology.h"

#include <cstring>

// Each weight is truncated toward zero: a weight of 0.5 with a scale of 16383 becomes 8191.
MP_FixedLuminance::MP_FixedLuminance(const MP_Params* p, float scale)
    : r(static_cast<int>(p->lumr * scale)), g(static_cast<int>(p->lumg * scale)),
      b(static_cast<int>(p->lumb * scale))
{
}

bool MP_needsLayerBlend(int layerType, float opacity, const MP_Params* params)
{
    // Only a run with a layer type of 0 or less, an opacity of 1 or more and no geometry ends with
    // a plain copy.
    return layerType > 0 || opacity < 1.0f || params->geometry_needed != 0;
}

bool MP_buildColumnTable(MP_WorkBuffer<int>& table, int width, int margin, bool wrap)
{
    // The table has margin extra entries on each side, and entry i stands for column x = i -
    // margin.
    const int count = width + 2 * margin;
    // A width of zero or less and a negative margin fail just like a failed allocation.
    if (width <= 0 || margin < 0 || !table.allocate(count)) return false;
    int* columns = table.get();
    for (int i = 0; i < count; ++i)
    {
        const int x = i - margin;
        // The double modulo is needed because % keeps the sign of x. With width 4 and margin 1,
        // wrapping gives [3, 0, 1, 2, 3, 0] and clamping gives [0, 0, 1, 2, 3, 3].
        columns[i] = wrap ? ((x % width) + width) % width : (x < 0 ? 0 : (x < width ? x : width - 1));
    }
    return true;
}

bool MP_buildWrapColumns(MP_WorkBuffer<int>& table, int width, const MP_Params* params)
{
    // Outside panorama mode this returns true and leaves the table unfilled.
    return params->panoramamode == 0 || MP_buildColumnTable(table, width, 1, true);
}

void MP_runClassicBatches(MP_MT_BandFunc fn, MP_MT_BandArgs args, int height, int progressEvery, float span)
{
    // Rows are cut into MP_jobs_per_thread x MP_thread_count bands; the second callback waits for
    // each batch's tasks before the next batch begins.
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, MP_jobs_per_thread * MP_thread_count,
        [&](int y0, int y1)
        {
            args.y0 = y0;
            args.y1 = y1;
            MP_MT_StartTask(fn, args);
        },
        [&](int batch, int y1)
        {
            MP_MT_WaitTasks();
            // progressEvery 0 turns progress off, and height > 0 prevents a division by zero. With
            // span 1, height 1000 and y1 250, the reported value is 0.25.
            if (progressEvery > 0 && batch % progressEvery == 0 && height > 0)
                MP_reportDriverProgress(span * static_cast<float>(y1) / static_cast<float>(height));
        });
}

void MP_buildClassicMaskingTable(MP_Params* params, int row, float* table)
{
    MP_BandCallbackJob job;
    job.maskingRow = row;
    job.masking = table;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // The masking table is filled as a table pass from the given control row.
    MP_MT_RunTablePass(MP_buildMaskingLUT, args);
}

void MP_blendResultRows(const MP_MT_BandArgs& args)
{
    const MP_ResultBlendJob& job = *static_cast<const MP_ResultBlendJob*>(args.job);
    const MP_Params* params = args.params;
    const bool geometry = params->geometry_needed != 0;
    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x = 0; x < job.width; ++x)
        {
            const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * job.width + x) * MP_RGB16_SAMPLES;
            const MP_float3 c0 = MP_unitPixel(job.source + i);
            const float g = MP_geometryGate(geometry, x, y, job.width, job.height, job.geometryRow, params,
                                            job.source + i, job.destination + i);
            // Pixels whose gate is closed are skipped and keep whatever is in the destination.
            if (g <= 0.0f) continue;
            MP_storeUnitPixel(job.destination + i, MP_finishBlendPixel(c0, MP_unitPixel(job.processed + i),
                                                                       job.layerType, job.opacity, g));
        }
    }
}

bool MP_passesAborted()
{
    // MP_abort is the engine's global abort flag; every finishing step checks it before writing
    // the destination.
    return MP_abort != 0;
}

int MP_copyResultUnlessAborted(const std::uint16_t* result, std::uint16_t* destination, int width, int height)
{
    // In bands on every thread: one thread does not move an image-sized block at the
    // memory's pace.
    if (!MP_passesAborted() && result != destination && width > 0)
        MP_MT_CopyRows(destination, result, height, MP_imageSamples(width, 1) * sizeof(std::uint16_t));
    // Success is returned even after an abort, and when the result already is the destination no
    // copy is needed.
    return MP_SUCCESS;
}

int MP_finishResult(const std::uint16_t* source, const std::uint16_t* processed, std::uint16_t* destination,
                    int width, int height, int layerType, float opacity, int geometryRow, MP_Params* params)
{
    // Without a layer blend, the processed image is copied as it is.
    if (!MP_needsLayerBlend(layerType, opacity, params))
        return MP_copyResultUnlessAborted(processed, destination, width, height);
    // After an abort the destination stays untouched and the call still reports success.
    if (MP_passesAborted()) return MP_SUCCESS;
    MP_ResultBlendJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = source;
    blend.processed = processed;
    blend.destination = destination;
    blend.layerType = layerType;
    blend.opacity = opacity;
    blend.geometryRow = geometryRow;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &blend;
    // The blend pass reports no progress (progressEvery 0).
    MP_runClassicBatches(MP_blendResultRows, args, height, 0);
    return MP_SUCCESS;
}
