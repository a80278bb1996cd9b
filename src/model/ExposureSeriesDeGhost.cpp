/*
 * Finds moving content in an exposure series and marks it in ghost maps, one full-size and one
 * preview map per exposure. DeGhost builds a reference plane from the master's preview, lets a
 * thread pool compare the other real exposures with it, and then has BlurGhostMaps soften the maps
 * in which ghosts were found. The detection results travel between these steps in a list indexed
 * like the series. ClearGhostMaps sets the maps back to zero.
 */
#include "model/AlignmentThread.h"
#include "model/ExposureSeries.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"
#include "model/SeriesTexts.h"
#include "model/engine/MP_DeGhost.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Params.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// One blur job per plane whose detection found ghosts: length
// max(w, h) x (0.5 - 0.48 x strength) x 0.48 - 1, two passes.
void BlurGhostMaps(const QVector<CExposure*>& images, const std::vector<int>& found, int width, int height,
                   bool preview, float strength)
{
    // A higher strength gives a shorter blur. With a longer side of 6000 pixels, strength 0 gives
    // 6000 x 0.24 - 1 = 1439, strength 0.5 gives 747.8 and strength 1 gives 56.6. Because the
    // length follows the image size, full and preview maps are softened in proportion.
    const int threads = MP_CalcMaxThreadsForMemory(width, height, 2);
    if (MP_UI_GetTimingOutput() != 0) std::printf("Using up to %d threads at 32BIT\n", threads);
    // The jobs share this one parameter block through a raw pointer, so it has to live until the
    // pool has run.
    auto params = MakeZeroParams();
    MP_setBlurBlock(*params, float(std::max(width, height)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f, 2.0f);
    CAlignmentThreadPool pool(threads);
    for (int i = 0; i < images.size(); ++i)
    {
        CExposure* e = images[i];
        unsigned short* map = preview ? e->m_pPreviewGhostMap : e->m_pFullGhostMap;
        // found is indexed like images. Entries that had no detection job, such as the reference,
        // are still 0 and are passed over here.
        if (found[std::size_t(i)] != 1 || map == nullptr) continue;
        CAlignmentThread* job = pool.AddJob(eAJ_BLUR_GHOST_MAP);
        job->m_pExposure = e;
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_pMask = map;
        job->m_pParams = params.get();
    }
    pool.Run();
    // A map whose blur was refused keeps its hard edges: the series says so.
    for (const CAlignmentThread* job : pool.m_vJobs)
        if (job->m_iResult != MP_SUCCESS)
            progressMessage(8,
                            job->m_pExposure->GetFileName() + " " +
                                CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"),
                            2);
}
} // namespace

// Each map holds one 16-bit value per pixel and is sized by its own exposure's dimensions, not by
// those of the series. Maps that were not allocated are skipped.
void CExposureSeries::ClearGhostMaps()
{
    for (CExposure* e : m_vecExposures)
    {
        if (e->m_pFullGhostMap != nullptr && e->m_iWidth > 0 && e->m_iHeight > 0)
            std::memset(e->m_pFullGhostMap, 0, std::size_t(e->m_iWidth) * std::size_t(e->m_iHeight) * 2);
        if (e->m_pPreviewGhostMap != nullptr && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
            std::memset(e->m_pPreviewGhostMap, 0,
                        std::size_t(e->m_iPreviewWidth) * std::size_t(e->m_iPreviewHeight) * 2);
    }
}

// strength goes to the detection jobs and also sets the blur length. If the reference plane can't
// be allocated or the master has no preview, the detection is left out, but the progress stage is
// still completed and the changed setting restored.
void CExposureSeries::DeGhost(float strength)
{
    progressRegisterStage(8, 0);
    progressSetTitle(SeriesProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Geisterbildkorrektur")));
    progressSendMessage(8, CExposureSeriesText::tr("Ermittle Geisterbilder"), 0, 0.0f);
    std::printf("%s\nAutomatic De-Ghosting\n", SeriesRule());
    MP_ClearBuffer();
    // The alignment's MTB size is a program-wide setting that is borrowed here; the caller's value
    // comes back at the end, so an early return added in between would have to restore it as well.
    const int mtbSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);

    const int fullWidth = m_iWidth, fullHeight = m_iHeight;
    const int previewWidth = m_iPreviewWidth, previewHeight = m_iPreviewHeight;
    IModelHost& host = ModelHost();
    host.applyLuminanceWeights();
    MP_UI_SetDeGhostLocalMTB(host.rawImportSettings().bDeGhostLocal ? 1 : 0);
    DeGhostLocalMethod(0);

    // One byte per preview pixel. An empty preview size gives null, which skips the work below.
    auto* reference = previewWidth > 0 && previewHeight > 0
                          ? static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(previewWidth) * previewHeight))
                          : nullptr;
    if (reference != nullptr)
    {
        std::printf("Find best exposure:\n");
        // Without a master the first image serves as reference.
        int referenceIndex = 0;
        for (int i = 0; i < m_vecExposures.size(); ++i)
            if (m_vecExposures[i]->m_bMaster) referenceIndex = i;
        std::printf("Best Exposure is %d: 0\n", referenceIndex);
        double start = MP_TimerStart();
        const CExposure* referenceImage = m_vecExposures.isEmpty() ? nullptr : m_vecExposures[referenceIndex];
        if (referenceImage != nullptr && referenceImage->m_pPreviewBuffer != nullptr)
        {
            if (MP_UI_GetDeGhostLocalMTB() != 0)
                MP_CalcDeGhostLocalMTB(referenceImage->m_pPreviewBuffer, reference, previewWidth,
                                       previewHeight, nullptr, nullptr, MP_MT_CurrentGroup());
            else
                MP_CalcDeGhostMTB(referenceImage->m_pPreviewBuffer, reference, previewWidth, previewHeight,
                                  nullptr, nullptr);
            std::printf("%11.4f ms Reference MTB\n", MP_TimerElapsedMs(start));
            progressSendValue(8, 0.2f);

            start = MP_TimerStart();
            // One entry per exposure, with 0 for those that get no detection job.
            std::vector<int> found(std::size_t(m_vecExposures.size()), 0);
            {
                const int threads = MP_CalcMaxThreadsForMemory(fullWidth, fullHeight, 1);
                if (MP_UI_GetTimingOutput() != 0) std::printf("Using up to %d threads at 32BIT\n", threads);
                CAlignmentThreadPool pool(threads);
                // Maps a job's number to its exposure's index, since skipped images make the two
                // differ. With three real images and the reference at index 1, jobs 0 and 1 belong
                // to exposures 0 and 2.
                QVector<int> indices;
                for (int i = 0; i < m_vecExposures.size(); ++i)
                {
                    CExposure* e = m_vecExposures[i];
                    if (i == referenceIndex || e->m_bSynthetic || e->m_pPreviewBuffer == nullptr) continue;
                    CAlignmentThread* job = pool.AddJob(eAJ_DETECT_GHOSTS);
                    job->m_pExposure = e;
                    job->m_iWidth = fullWidth;
                    job->m_iHeight = fullHeight;
                    job->m_iPreviewWidth = previewWidth;
                    job->m_iPreviewHeight = previewHeight;
                    job->m_pImageB = e->m_pPreviewBuffer;
                    // The jobs share this plane, so it is freed only after the pool has run.
                    job->m_pReferencePlane = reference;
                    // One job is given both maps of its exposure, although its source is the
                    // preview image: m_pMask2 is the preview map and m_pMask the full-size one.
                    job->m_pMask2 = e->m_pPreviewGhostMap;
                    job->m_pMask = e->m_pFullGhostMap;
                    job->m_iExposureIndex = i;
                    // Spreads the jobs over groups 1 to MP_MT_GROUP_COUNT - 1 and leaves out group
                    // 0. With a count of 5, exposures 0 to 3 get groups 1 to 4 and exposure 4 gets
                    // group 1 again.
                    job->m_iGroup = (i % (MP_MT_GROUP_COUNT - 1)) + 1;
                    job->m_fStrength = strength;
                    indices.append(i);
                }
                pool.Run();
                for (qsizetype j = 0; j < pool.m_vJobs.size(); ++j)
                    found[std::size_t(indices[j])] = pool.m_vJobs[j]->m_iResult;
            }
            std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_TimerElapsedMs(start));
            progressSendMessage(8, CExposureSeriesText::tr("Glätte Geisterbildbereiche"), 0, 0.7f);
            start = MP_TimerStart();
            // The same detection result decides for both sizes, so an exposure's full and preview
            // maps are either both softened or both left alone.
            BlurGhostMaps(m_vecExposures, found, fullWidth, fullHeight, false, strength);
            if (MP_UI_GetTimingOutput() != 0)
                std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_TimerElapsedMs(start));
            start = MP_TimerStart();
            BlurGhostMaps(m_vecExposures, found, previewWidth, previewHeight, true, strength);
            std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_TimerElapsedMs(start));
        }
    }
    progressSendValue(8, 1.0f);
    MP_Free(reference);
    MP_UI_SetAlignMTBSize(mtbSize);
}
