#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseColor.h"
#include "engine/denoise/MP_DeNoiseVariance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// ---- Shared table rows ----------------------------------------------------------------------

void MP_fillMaskingRows(const MP_MT_BandArgs& args, int row)
{
    MP_BandCallbackJob masking;
    masking.maskingRow = row;
    masking.masking = MP_edgeAwareJobOf(args).masking;
    MP_MT_BandArgs a = args;
    a.job = &masking;
    MP_buildMaskingLUT(a);
}

void MP_buildEdgeAwareMaskingLUT(const MP_MT_BandArgs& args)
{
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
}

void MP_runLuminancePlanePass(const std::uint16_t* image, std::uint16_t* plane, int width, int height,
                              MP_Params* params)
{
    // Blocks of rows that all threads take one after another (rows are independent);
    // while the engine is told to stop, none is computed, as no pass runs then.
    MP_runClaimedBlocks(height, MP_thread_count, 1,
                        [&](int y0, int y1)
                        {
                            if (MP_abort == 0)
                                MP_lumPlane16Rows(image, nullptr, plane, width, y0, y1, params);
                        });
}

// ---- Driver -----------------------------------------------------------------------------------

void MP_takeLayerRow(MP_EdgeAwareJob& job, const MP_Params* params, int row)
{
    job.layerType = static_cast<int>(params->p[row][0]);
    job.opacity = params->p[row][1] * 0.01f;
}

void MP_takeRows(MP_EdgeAwareJob& job, const MP_Params* params, SKernelRows rows)
{
    MP_takeLayerRow(job, params, rows.layer);
    job.geometryRow = rows.geometry;
    job.maskingRow = rows.curve;
}

int MP_edgeAwareRadius(float r0, float size, const MP_Params* params)
{
    const float k = r0 * size * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Limited before the conversion: a float beyond the int range has no int value.
    if (!(k > 0.0f)) return 0;
    return k >= static_cast<float>(MP_RADIAL_REACH) ? MP_RADIAL_REACH : static_cast<int>(k);
}

namespace
{

// Row half-widths from the block's kernel shape, cut to the table reach. A shape
// the runner left empty (its radius was above 500) is rebuilt for radius 500.
void fillWindow(MP_EdgeAwareJob& job, const MP_Params* params)
{
    job.radius = std::clamp(job.radius, 1, MP_RADIAL_REACH);
    job.step = std::max(job.step, 1);
    const std::int16_t* lx = params->lx;
    MP_Params rebuilt{};
    if (params->lx_max > MP_MAX_KERNEL_HEIGHT)
    {
        rebuilt.kernel_exponent = params->kernel_exponent;
        MP_calcKernelGeometry(MP_MAX_KERNEL_HEIGHT, &rebuilt);
        lx = rebuilt.lx;
    }
    job.reach = 0;
    for (int i = 0; i < MP_KERNEL_TABLE_SIZE; ++i)
    {
        job.halfWidth[i] = static_cast<std::int16_t>(std::clamp<int>(lx[i], 0, MP_RADIAL_REACH));
        if (std::abs(i - MP_MAX_KERNEL_HEIGHT) <= job.radius)
            job.reach = std::max<int>(job.reach, job.halfWidth[i]);
    }
}

// Whether two images of `bytes` bytes share any byte.
bool edgeAwareImagesOverlap(const std::uint16_t* a, const std::uint16_t* b, std::uint64_t bytes)
{
    const auto first = reinterpret_cast<std::uintptr_t>(a);
    const auto second = reinterpret_cast<std::uintptr_t>(b);
    return first < second + bytes && second < first + bytes;
}

void runPixelPass(const MP_EdgeAwarePasses& passes, MP_MT_BandFunc fn, MP_EdgeAwareJob& job,
                  MP_Params* params)
{
    if (fn == passes.plain && passes.plainPass && passes.plainPass(job)) return;
    const int width = job.width;
    const int height = job.height;
    const int bands = MP_jobs_per_thread * MP_thread_count;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    auto report = [&](int block, int y1)
    {
        if (block % passes.progressEvery == 0)
            MP_reportDriverProgress(static_cast<float>(y1) / static_cast<float>(height));
    };
    if (passes.columnTiles)
    {
        // Row blocks of the batch count; in each, one task per column range.
        int block = 0;
        MP_MT_ForEachSingleBand(height, MP_MT_BatchCount(height, MP_thread_count),
                                [&](int y0, int y1)
                                {
                                    args.y0 = y0;
                                    args.y1 = y1;
                                    MP_MT_ForEachSingleBand(width, bands,
                                                            [&](int x0, int x1)
                                                            {
                                                                args.x0 = x0;
                                                                args.x1 = x1;
                                                                MP_MT_StartTask(fn, args);
                                                            });
                                    MP_MT_WaitTasks();
                                    report(block++, y1);
                                });
        return;
    }
    args.x0 = 0;
    args.x1 = width;
    MP_runClassicBatches(fn, args, height, passes.progressEvery);
}

} // namespace

int MP_runEdgeAwareKernel(const MP_EdgeAwarePasses& passes, MP_EdgeAwareJob& job, int width, int height,
                          const std::uint16_t* source, std::uint16_t* destination, MP_Params* params)
{
    job.width = width;
    job.height = height;
    job.params = params;
    job.panorama = params->panoramamode != 0 ? 1 : 0;
    if (passes.window)
    {
        fillWindow(job, params);
        job.factor = MP_radialWeightFactor(job.radius);
    }

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Buffers hold the RGB16 pixels that are written, whatever byte count a caller passes.
    const std::uint64_t imageBytes = pixels * MP_RGB16_PIXEL_BYTES;
    std::uint16_t* plane = nullptr;
    std::uint16_t* result = nullptr;
    const bool direct = passes.direct || (passes.directWhenApart && !passes.windowOnDestination &&
                                          !edgeAwareImagesOverlap(source, destination, imageBytes));
    // Apart from the result, the plane is a work block kept for the next run: a preset runs
    // its kernels in place at every click, and an image-sized block taken afresh would be
    // faulted in anew each time.
    const MP_WorkBuffer<std::uint16_t> keptPlane(direct ? 0 : static_cast<std::int64_t>(pixels),
                                                 MP_WorkBlockUse::Plane);
    if (direct)
    {
        plane = static_cast<std::uint16_t*>(MP_GetBuffer(pixels * 2));
        result = destination;
    }
    else
    {
        plane = keptPlane.get();
        result = plane ? static_cast<std::uint16_t*>(MP_GetBuffer(imageBytes)) : nullptr;
    }
    // One column table for all bands, had before the first band like every buffer:
    // a true modulo however far the window reaches.
    MP_WorkBuffer<int> wrap;
    const int margin = passes.window ? job.reach : 1;
    MP_CurveTable curve(passes.curve);
    // The weight tables of the run, kept for the next run with the same radius and ranges.
    const std::shared_ptr<const MP_RadialWeights> radial =
        passes.window ? MP_radialWeights(job.radius, std::max(job.radius, job.reach), job.factor) : nullptr;
    const std::shared_ptr<const MP_LumDiffWeights> range =
        passes.rangeEpsilon > 0.0f ? MP_lumDiffWeights(passes.rangeEpsilon, passes.rangePower, job.exponent)
                                   : nullptr;
    // Kept for the next run like the plane: a preset runs these kernels at every click.
    const MP_WorkBuffer<float> masking(MP_CURVE_TABLE_SIZE, MP_WorkBlockUse::Masking);
    if (!plane || !result || (job.panorama && !MP_buildColumnTable(wrap, width, margin, true)) ||
        (passes.curve && !curve) || (passes.window && !radial) || (passes.rangeEpsilon > 0.0f && !range) ||
        !masking)
        return MP_OUTOFMEMORY;
    job.radial = radial.get();
    job.range = range ? range->weight : nullptr;
    job.rangePower = range ? range->power : nullptr;
    if (job.panorama) job.wrap = wrap.get() + margin;

    const std::uint16_t* windowImage = passes.windowOnDestination ? destination : source;
    job.source = windowImage;
    job.reference = passes.windowOnDestination ? source : nullptr;
    job.result = result;
    job.plane = plane;
    job.curve = curve.get();
    job.masking = masking.get();

    MP_prepareGeometrySets(width, height, job.geometryRow, params);

    MP_runLuminancePlanePass(windowImage, plane, width, height, params);

    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_MT_RunTablePass(passes.lut, args);

    runPixelPass(passes, MP_needsLayerBlend(job.layerType, job.opacity, params) ? passes.blend : passes.plain,
                 job, params);

    // While aborted the passes started nothing: the result holds no image.
    if (!direct) MP_copyResultUnlessAborted(result, destination, width, height);
    return MP_SUCCESS;
}
