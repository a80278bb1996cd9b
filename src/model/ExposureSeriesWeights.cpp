// How much each image contributes: the global weight rules and the fusion of the series
// into a float bitmap.

#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "model/KernelRunner.h"
#include "model/SeriesTexts.h"
#include "model/engine/MP_Fusion.h"
#include "model/engine/MP_MTB.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelControls.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
// Reads the preview plane with the series' preview size, not the exposure's own, so the two must
// match. Both callers check m_pPreviewBuffer for null first.
float MeanLuminance(const CExposureSeries& series, const CExposure* e)
{
    return MP_MT_GetAverageLuminance(float(series.m_iPreviewWidth), float(series.m_iPreviewHeight),
                                     e->m_pPreviewBuffer);
}
} // namespace

// Chooses the weight rule by index; any index outside 1 to 4 leaves the weights as they are. The
// MTB size is a shared setting, held at 4 while the rule runs and put back afterwards, so a new
// case must break rather than return.
void CExposureSeries::CalcGlobalHDRWeights(int index)
{
    const double start = MP_TimerStart();
    const int mtbSize = MP_UI_GetAlignMTBSize();
    if (mtbSize != 4) MP_UI_SetAlignMTBSize(4);
    switch (index)
    {
    case 1:
        GlobalWeightsEqual();
        break;
    case 2:
        GlobalWeightsLuminance();
        break;
    case 3:
        GlobalWeightsCongruence();
        break;
    case 4:
        GlobalWeightsLuminanceCongruence();
        break;
    default:
        break;
    }
    if (mtbSize != 4) MP_UI_SetAlignMTBSize(mtbSize);
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \n", MP_TimerElapsedMs(start), index);
}

void CExposureSeries::GlobalWeightsEqual()
{
    for (CExposure* e : m_vecExposures)
        e->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::GlobalWeightsLuminance()
{
    // The weight peaks at a mean luminance of 0.4 and falls with the square root of the distance:
    // a mean of 0.65 is 0.25 away, the root is 0.5, so the weight is 0.5. Images without a preview
    // keep their old weight.
    for (CExposure* e : m_vecExposures)
        if (e->m_pPreviewBuffer != nullptr)
            e->m_fGlobalWeight =
                std::clamp(1.0f - MP_pow(std::fabs(0.4f - MeanLuminance(*this, e)), 0.5f), 0.0f, 1.0f);
}

void CExposureSeries::GlobalWeightsCongruence()
{
    GlobalWeightsFromCongruence(false);
}

void CExposureSeries::GlobalWeightsLuminanceCongruence()
{
    GlobalWeightsFromCongruence(true);
}

// Weights each image by how well its blurred threshold bitmap agrees with the master's, optionally
// scaled by luminance. If a buffer cannot be allocated, no weight changes.
void CExposureSeries::GlobalWeightsFromCongruence(bool withLuminance)
{
    std::printf("%s\nGlobal HDR Weights\n", SeriesRule());
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    CExposure* master = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bMaster && e->m_pPreviewBuffer != nullptr) master = e;
    // Without a master there is nothing to compare with: the weights stay.
    if (master == nullptr || w <= 0 || h <= 0) return;
    // Widened before multiplying, so the product cannot overflow int.
    const std::uint64_t bytes = std::uint64_t(w) * std::uint64_t(h);
    auto* a = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    auto* b = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    auto* scratch = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    if (a != nullptr && b != nullptr && scratch != nullptr)
    {
        // The master's bitmap stays in a for the whole loop, while b and scratch are overwritten
        // for each image compared.
        MP_CalcMTB(-1, master->m_pPreviewBuffer, a, w, h);
        MP_BlurMTB(-1, 2, w, h, a, scratch);
        for (CExposure* e : m_vecExposures)
        {
            // The master, synthetic images and images without a preview are not compared; they
            // keep congruence 1 and end with weight 1 under both rules.
            const bool plain = e != master && !e->m_bSynthetic && e->m_pPreviewBuffer != nullptr;
            float congruence = 1.0f;
            if (plain)
            {
                MP_CalcMTB(-1, e->m_pPreviewBuffer, b, w, h);
                MP_BlurMTB(-1, 2, w, h, b, scratch);
                congruence = MP_CalcMTBEqualitySparse(a, b, w, h);
            }
            // Squaring widens the gap between good and poor matches: 0.9 becomes 0.81, 0.5 becomes
            // 0.25.
            float weight = congruence * congruence;
            if (withLuminance)
            {
                // The factor runs from 0.5 at a mean of 0.5 up to 1 at a mean of 0 or 1. Images
                // not compared get d = 0.5, which makes the factor exactly 1.
                const float d = plain ? std::fabs(0.5f - MeanLuminance(*this, e)) : 0.5f;
                weight *= 0.5f + 0.5f * MP_pow(2.0f * d, 0.25f);
            }
            e->m_fGlobalWeight = weight;
        }
    }
    MP_Free(a);
    MP_Free(b);
    MP_Free(scratch);
}

// Runs the weight kernel on the active images and collects their planes in job. The job only
// borrows these pointers, so the exposures must keep their buffers until the fusion is done. After
// a false return the job may be partly filled and must not be used.
bool CExposureSeries::CalculateWeightMaps(SFusionJob& job, const MP_Params& params)
{
    job = SFusionJob();
    job.width = GetWorkingWidth();
    job.height = GetWorkingHeight();
    job.curveValue = m_fFusionCompression;
    const QByteArray kernel = m_strFusionKernelName.toLatin1();
    if (!IsFusionWeightKernel(m_strFusionKernelName))
    {
        std::printf("CExposureSeries: no fusion operator (kernel \"%s\")\n", kernel.constData());
        return false;
    }
    // The kernel reads the operator's parameter rows; the header stays the caller's.
    auto block = std::make_unique<MP_Params>(params);
    // Parameter values from the caller's block are dropped here; only the series' own rows reach
    // the kernel.
    std::memset(block->p, 0, sizeof(block->p));
    for (int k = 0; k < kFusionParameterRows; ++k)
        std::memcpy(block->p[k], m_afFusionParameters[k], sizeof(m_afFusionParameters[k]));
    int slot = 0;
    for (CExposure* e : m_vecExposures)
    {
        // Slots count active images, not list positions: with images 0 and 2 active, they take
        // slots 0 and 1. Active images beyond the third are left out.
        if (!e->m_bActive || slot >= 3) continue;
        // The kernel's control "weight" is the image's own weight within the series: its
        // global weight, which the exposure dock's sliders and weight presets set (the
        // dock's passing marker -1 counts as 0, a damaged value as the neutral 0.5). Every
        // fusion weight kernel declares it.
        const float global = e->m_fGlobalWeight;
        // The block is shared by all images, so this must be set again before each kernel run.
        MP_setControl(*block, kernel.constData(), "weight",
                      std::isfinite(global) ? std::clamp(global, 0.0f, 1.0f) : 0.5f);
        unsigned short* image = e->GetWorkingBuffer();
        unsigned short* weight = e->GetWorkingWeightMap();
        unsigned short* ghost = e->GetWorkingGhostMap();
        // The fusion takes a single width and height for all slots, so one image of another size
        // stops the whole job.
        if (image == nullptr || weight == nullptr || ghost == nullptr || e->GetWorkingWidth() != job.width ||
            e->GetWorkingHeight() != job.height)
        {
            std::printf("CExposureSeries: image %d has no planes of the working size\n", slot);
            return false;
        }
        const int result = MP_calcPixelByName(kernel.constData(), job.width, job.height, image, weight, 6, 2,
                                              block.get(), 4, float(slot) / 3.0f, 1.0f / 3.0f);
        if (result != MP_SUCCESS)
        {
            std::printf("CExposureSeries: %s failed: %s\n", kernel.constData(), MP_ErrorName(result));
            return false;
        }
        job.images[slot] = image;
        job.weightMaps[slot] = weight;
        // The same memory viewed as signed: a stored 65535 reads as -1.
        job.ghostMaps[slot] = reinterpret_cast<const std::int16_t*>(ghost);
        job.averageLuminance[slot] = e->m_fAverageLuminance;
        // Set only if the master is active and got a slot.
        if (e->m_bMaster) job.master = image;
        ++slot;
    }
    // False when no image is active.
    return slot > 0;
}

bool CExposureSeries::FuseIntoBitmap(FIBITMAP* bitmap)
{
    return FuseIntoBitmap(bitmap, m_fFusionCompression);
}

bool CExposureSeries::FuseIntoBitmap(FIBITMAP* bitmap, float compression)
{
    SFusionJob job;
    // The parameter object lives only until this statement ends, which suffices because
    // CalculateWeightMaps works on its own copy.
    if (!CalculateWeightMaps(job, *MakeLuminanceParams())) return false;
    job.bitmap = bitmap;
    // Must follow CalculateWeightMaps, which resets the job and fills in the series' own
    // compression.
    job.curveValue = compression;
    return MP_CalcExposureFusion(&job, 0, job.height, 4);
}
