/*
 * Aligns the images of a series to its master by running one worker job per image for each
 * selected kind of search, pass after pass. The jobs read the master's full plane and a reference
 * plane computed from it at the start of the pass; their results, gains and crop limits decide
 * which images drop out, whether another pass follows and how far the series is cropped. Meanwhile
 * the master and very dark or bright images hold a temporary exposure in their own planes, which
 * must be undone before leaving. The end therefore has a fixed order: images back, master back,
 * synthetic images from the master, then previews.
 */
#include "model/AlignmentThread.h"
#include "model/ExposureSeries.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"
#include "model/SeriesTexts.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_MTB.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Math.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Switches the timing output on for its life and restores it.
class CTimingOn
{
public:
    // The old value is saved before the new one is set, so each way out of the enclosing scope,
    // early returns included, puts it back.
    explicit CTimingOn(int value) : m_saved(MP_UI_GetTimingOutput()) { MP_UI_SetTimingOutput(value); }
    ~CTimingOn() { MP_UI_SetTimingOutput(m_saved); }
    // A copy would restore the setting a second time, possibly after someone else had changed it.
    CTimingOn(const CTimingOn&) = delete;
    CTimingOn& operator=(const CTimingOn&) = delete;

private:
    int m_saved;
};

// If several images carry the master flag, the last in list order wins; null when none does. It
// reads the flags and not m_pMaster.
CExposure* LastMaster(const QVector<CExposure*>& images)
{
    CExposure* master = nullptr;
    for (CExposure* e : images)
        if (e->m_bMaster) master = e;
    return master;
}

// False when the kernel failed: the destination is then unchanged. The run takes the
// series' options.
[[nodiscard]] bool ReExpose(std::uint16_t* source, std::uint16_t* destination, int width, int height,
                            float from, float to, const SKernelRunOptions& run)
{
    auto params = MakeLuminanceParams();
    using C = MP_Controls::ReExposePicture;
    // Calling again with the two values exchanged takes the exposure back: 0.5 to 0.7 is undone by
    // 0.7 to 0.5. Source and destination may be the same plane, as most calls here do.
    MP_controlsOf(params.get())[C::from] = from;
    MP_controlsOf(params.get())[C::to] = to;
    return RunImageKernel(MP_Kernel::ReExposePicture, width, height, source, destination, params.get(),
                          run) == MP_SUCCESS;
}

// One kind of search: its worker job type, its texts, and what its latest run achieved. The detail
// kinds obey firstDetailPass, do not influence the crop and stop once they find nothing.
struct SAlignKind
{
    int job;
    const char* text;
    const char* timing;
    bool selected;
    bool detail;
    // Improvement in the current pass, averaged over the candidates. Each pass sets it to zero
    // first, and it is read only after a pass, so the initial 1.0 never enters a decision.
    float gain = 1.0f;
    // Set after a detail run in which no image was improved; the kind is then skipped in all later
    // passes.
    bool nothingFound = false;
};
} // namespace

// Works in place on the full planes. With no kind selected or no candidate no job searches, yet
// the previews are still rebuilt at the end; only a missing master or missing memory for the
// reference planes ends the call early.
void CExposureSeries::AlignExposures(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail,
                                     bool microDetail, float radius, float precision, bool autoCrop,
                                     int interpolation, bool multiPass, CExposure* only)
{
    progressRegisterStage(6, 0);
    progressSetTitle(SeriesProgressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung")));
    IModelHost& host = ModelHost();
    MP_UI_SetAlignQuality(host.rawImportSettings().iAlignQuality);
    CTimingOn timing(1);
    MP_UI_CalcZoomTable(interpolation);
    int W = m_iWidth, H = m_iHeight;
    std::printf("%s\n", SeriesRule());
    std::printf("Alignment -> Radius: %g Quality: %g\n", double(radius), double(precision));
    progressSendMessage(6, CExposureSeriesText::tr("Berechne Bildausrichtung"), 0, 0.0f);
    CExposure* master = LastMaster(m_vecExposures);

    // The order of this table is the order of the searches within a pass, and the summary line
    // printed after each pass addresses the entries by index.
    SAlignKind kinds[5] = {
        {eAJ_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
         "%11.4f ms AlignRotate Gesamt\n", rotate, false},
        {eAJ_SCROLL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
         "%11.4f ms AlignScroll Gesamt\n", shift, false},
        {eAJ_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
         "%11.4f ms AlignZoom Gesamt\n", zoom, false},
        {eAJ_MESH, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
         "%11.4f ms AlignDetail Gesamt\n", detail, true},
        {eAJ_MESH_DEFAULT, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"),
         "%11.4f ms AlignMikro Gesamt\n", microDetail, true},
    };
    int selected = 0;
    for (const SAlignKind& k : kinds)
        selected += k.selected ? 1 : 0;
    const float base = shift ? 0.85f : 0.95f;
    // Progress belonging to one kind over all passes. With rotation and shift selected it is 0.85
    // / 2 = 0.425, of which each pass adds 0.425 / maxPasses. The test avoids a division by zero
    // when nothing is selected.
    const float share = selected > 0 ? base / float(selected) : base;
    MP_ClearBuffer();
    host.applyLuminanceWeights();
    // Nothing has been re-exposed or allocated yet, so there is nothing to undo here.
    if (master == nullptr) return;

    // The master is brightened or darkened to a middle exposure while it is compared.
    progressMessage(6, CExposureSeriesText::tr("Masterbild wird temporär umbelichtet"), 0);
    // The target mirrors the average luminance: a dark master averaging 0.3 gets 0.7, a bright one
    // averaging 0.8 gets 0.2. The value is kept because the way back at the end needs exactly the
    // same number.
    const float s = 1.0f - MP_UI_GetAverageLuminance(float(W), float(H), master->m_pFullBuffer);
    // Only what was re-exposed is exposed back: a refused re-exposure left the plane as it was.
    const bool masterReExposed =
        ReExpose(master->m_pFullBuffer, master->m_pFullBuffer, W, H, 0.5f, s, m_KernelRun);
    const std::uint64_t planeBytes = std::uint64_t(W) * std::uint64_t(H);
    // Both planes hold one byte per pixel of the uncropped size. A crop can only make the images
    // smaller, so they stay large enough for all passes.
    auto* referencePlane = static_cast<std::uint8_t*>(MP_Alloc(planeBytes));
    auto* referenceScratch = static_cast<std::uint8_t*>(MP_Alloc(planeBytes));
    if (referencePlane == nullptr || referenceScratch == nullptr)
    {
        // Never search against a plane that could not be computed.
        MP_Free(referencePlane);
        MP_Free(referenceScratch);
        if (masterReExposed &&
            !ReExpose(master->m_pFullBuffer, master->m_pFullBuffer, W, H, s, 0.5f, m_KernelRun))
            progressMessage(6,
                            master->GetFileName() + " " +
                                CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"),
                            2);
        return;
    }

    // The single rule for which images are searched. Synthetic images are left out because they
    // are made from the master again at the end.
    auto takesPart = [&](const CExposure* e)
    { return (only == nullptr || only == e) && !e->m_bSynthetic && e != master; };
    const int count = int(m_vecExposures.size());
    // Both lists are indexed by position in the series. An excluded image is skipped by all later
    // kinds and passes; a negative value in reExposed means the plane was not changed.
    std::vector<bool> excluded(std::size_t(count), false);
    std::vector<float> reExposed(std::size_t(count), -1.0f);
    int candidates = 0;
    for (const CExposure* e : m_vecExposures)
        candidates += takesPart(e) ? 1 : 0;
    std::printf("%d Pictures found for alignment\n", candidates);

    if (selected > 0 && candidates > 0)
    {
        const double start = MP_TimerStart();
        for (int i = 0; i < count; ++i)
        {
            CExposure* e = m_vecExposures[i];
            if (!takesPart(e)) continue;
            const float a = e->m_fAverageLuminance;
            // Only nearly black or nearly white images need the temporary exposure; from 0.02 to
            // 0.98, limits excluded, they are compared as they are.
            if (a > 0.02f && a < 0.98f) continue;
            // Squared, so the target lies close to the opposite end: an average of 0.01 gives
            // about 0.98, one of 0.99 gives 0.0001.
            const float v = MP_pow(1.0f - a, 2.0f);
            std::printf("Umbelichtung von %g auf %g\n", double(a), double(v));
            progressMessage(6, e->GetFileName() + " " + CExposureSeriesText::tr("wird temporär umbelichtet"),
                            0);
            // The value is noted only on success, otherwise the way back would alter a plane that
            // had never been re-exposed.
            if (ReExpose(e->m_pFullBuffer, e->m_pFullBuffer, W, H, 0.5f, v, m_KernelRun))
                reExposed[std::size_t(i)] = v;
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_TimerElapsedMs(start));
    }

    MP_UI_SetAlignGenetic(multiPass ? 1 : 0);
    const bool genetic = MP_UI_GetAlignGenetic() != 0;
    // With multiPass a second pass runs even if the first gained nothing; from then on the gain
    // decides, up to the maximum. Without it exactly one pass runs.
    const int minPasses = genetic ? 2 : 1, maxPasses = genetic ? MP_align_max_passes : 1;

    const double totalStart = MP_TimerStart();
    const int B = MP_CalcMaxThreadsForMemory(W, H, 8);
    std::printf("Using up to %d threads at 32BIT\n", B);
    int plain = 0;
    for (const CExposure* e : m_vecExposures)
        plain += !e->m_bSynthetic && e != master ? 1 : 0;
    // No more work areas than threads or than images that could be searched. It is zero when the
    // series has only the master and synthetic images.
    const int A = std::min(std::clamp(B, 1, 32), plain);
    std::vector<char*> areas(std::size_t(A), nullptr);
    for (char*& area : areas)
        area = static_cast<char*>(MP_Alloc(MP_AlignWorkAreaBytes(W, H)));

    float F = 0.0f, total = 0.0f;
    for (int pass = 0;;)
    {
        if (pass >= minPasses)
        {
            float gains = 0.0f;
            // Skipped kinds count as zero here, because their gain is cleared before they are
            // skipped.
            for (const SAlignKind& k : kinds)
                gains += k.gain;
            // Written as a negated comparison so that a gain that is not a number also ends the
            // loop.
            if (pass >= maxPasses || !(gains > MP_align_pass_min_gain)) break;
        }
        // Passes count from 1, which is the numbering firstDetailPass is compared with.
        ++pass;
        // Computed anew in each pass, since a crop at the end of the previous one changes the
        // master's plane and its size.
        MP_CalcMTB(-1, master->m_pFullBuffer, referencePlane, W, H);
        MP_BlurMTB(-1, 2, W, H, referencePlane, referenceScratch);
        // Starts as the whole image and is only narrowed during the pass.
        MP_AlignRect crop{0, 0, W, H};
        for (SAlignKind& kind : kinds)
        {
            kind.gain = 0.0f;
            if (!kind.selected || (kind.detail && (pass < firstDetailPass || kind.nothingFound))) continue;
            CAlignmentThreadPool pool(B);
            progressMessage(6, CExposureSeriesText::tr(kind.text), 0);
            const double kindStart = MP_TimerStart();
            // Maps the job number to the image number, which differ because the master, synthetic
            // and excluded images get no job. It must grow in step with the pool's job list.
            QVector<int> indices;
            for (int i = 0; i < count; ++i)
            {
                CExposure* e = m_vecExposures[i];
                if (!takesPart(e) || excluded[std::size_t(i)]) continue;
                CAlignmentThread* job = pool.AddJob(kind.job);
                job->m_pExposure = e;
                job->m_iWidth = W;
                job->m_iHeight = H;
                job->m_pImageA = master->m_pFullBuffer;
                job->m_pImageB = e->m_pFullBuffer;
                job->m_pReferencePlane = referencePlane;
                job->m_iExposureIndex = i;
                // Group 0 is the calling thread's: image i works in group i + 1.
                job->m_iGroup = (i % (MP_MT_GROUP_COUNT - 1)) + 1;
                job->m_iInterpolation = interpolation;
                job->m_iPass = pass;
                // Jobs take the areas in turn by job number. The test for zero guards the modulo.
                job->m_pData = A > 0 ? areas[std::size_t(indices.size() % A)] : nullptr;
                // The micro-detail job is left with the precision and radius it came with from
                // AddJob; the caller's values apply to the other kinds.
                if (kind.job != eAJ_MESH_DEFAULT)
                {
                    job->m_fPrecision = precision;
                    job->m_fRadius = radius;
                }
                if (kind.job != eAJ_SCROLL && kind.job != eAJ_MESH_DEFAULT) job->m_fMinFraction = 0.9f;
                if (kind.job == eAJ_MESH) job->m_iCellSize = 64;
                indices.append(i);
            }
            pool.Run();
            // Assumed until one job reports success below.
            if (kind.detail) kind.nothingFound = true;
            for (qsizetype j = 0; j < pool.m_vJobs.size(); ++j)
            {
                const CAlignmentThread* job = pool.m_vJobs[j];
                const int i = indices[j];
                // Intersects the areas the images cover. If one image covers 12 to 4000 across and
                // another 5 to 3980, 12 to 3980 remains.
                if (!kind.detail)
                    crop = {std::max(crop.x0, job->m_iCropLeft), std::max(crop.y0, job->m_iCropTop),
                            std::min(crop.x1, job->m_iCropRight), std::min(crop.y1, job->m_iCropBottom)};
                const QString name = job->m_pExposure->GetFileName() + " ";
                switch (job->m_iResult)
                {
                case MP_ALIGN_OK:
                    progressSendMessage(6, name + CExposureSeriesText::tr("wurde erfolgreich ausgerichtet"),
                                        0, F);
                    // Only successful jobs add to the gain; the other results leave it as it is.
                    kind.gain += job->m_fAfter - job->m_fBefore;
                    kind.nothingFound = false;
                    break;
                case MP_ALIGN_NOGAIN:
                    progressSendMessage(6, name + CExposureSeriesText::tr("erreichte keine Verbesserung"), 1,
                                        F);
                    break;
                case MP_ALIGN_ALIGNED:
                    progressSendMessage(6, name + CExposureSeriesText::tr("benötigt keine Ausrichtung"), 1,
                                        F);
                    // An image that a detail search finds already aligned is finished for good.
                    // The same answer from rotation, shift or zoom does not exclude it, as another
                    // kind may still improve it.
                    if (kind.detail) excluded[std::size_t(i)] = true;
                    break;
                case MP_ALIGN_UNUSABLE:
                    progressSendMessage(6, name + CExposureSeriesText::tr("enthält zu wenig Information"), 1,
                                        F);
                    // Too little content to compare rules the image out for every kind, whereas a
                    // missing plane or short memory leaves it to be tried again.
                    excluded[std::size_t(i)] = true;
                    break;
                case MP_ALIGN_NOIMAGE:
                    progressSendMessage(6, name + CExposureSeriesText::tr("enthält einen Leerzeiger"), 2, F);
                    break;
                default:
                    progressSendMessage(
                        6, name + CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"), 2, F);
                    break;
                }
                std::printf("%d to Master - from %f to %f - Error:%d\n", i, double(job->m_fBefore),
                            double(job->m_fAfter), job->m_iResult);
            }
            // Divided by all candidates, not just those searched: with two candidates, one
            // improved by 0.02 and the other excluded, the gain is 0.01.
            kind.gain = candidates > 0 ? kind.gain / float(candidates) : 0.0f;
            std::printf(kind.timing, MP_TimerElapsedMs(kindStart));
            F += share / float(maxPasses);
            progressSendValue(6, F);
        }
        if (autoCrop && (crop.x0 > 0 || crop.y0 > 0 || crop.x1 < W || crop.y1 < H))
        {
            MP_TimerStartGlobal();
            progressMessage(6, CExposureSeriesText::tr("Unnötige Bereiche werden entfernt"), 0);
            std::printf("Cropping Images\nOld size: %d/%d - %d/%d\n", W, H, m_iPreviewWidth,
                        m_iPreviewHeight);
            std::printf("Planned Size: %d,%d - %d,%d\n", crop.x0, crop.y0, crop.x1, crop.y1);
            int steps = 0;
            // Widens a crop that is too small by one pixel on each side per step: 300 pixels in
            // the middle of a large image reach 500 after 100 steps. At a border only the other
            // side still grows. The step limit ends the loop for images smaller than 500, which
            // keep their full extent in that direction.
            for (; steps < 1000; ++steps)
            {
                if (crop.x1 - crop.x0 >= 500 && crop.y1 - crop.y0 >= 500) break;
                if (crop.x1 - crop.x0 < 500) --crop.x0, ++crop.x1;
                if (crop.y1 - crop.y0 < 500) --crop.y0, ++crop.y1;
                crop.x0 = std::max(crop.x0, 0);
                crop.y0 = std::max(crop.y0, 0);
                crop.x1 = std::min(crop.x1, W);
                crop.y1 = std::min(crop.y1, H);
            }
            std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", steps, crop.x0, crop.y0, crop.x1, crop.y1);
            // Previews are not rebuilt here, because later passes would change the images again
            // and the end of the function makes them once.
            Resize(crop.x0, crop.y0, crop.x1, crop.y1, false);
            W = m_iWidth;
            H = m_iHeight;
            std::printf("New size: %d/%d - %d/%d\n", W, H, m_iPreviewWidth, m_iPreviewHeight);
            // An image that could not follow the new size leaves the series, and that may be the
            // master, so the old pointer must not be used further.
            master = LastMaster(m_vecExposures);
            F += 0.1f / float(maxPasses);
            progressSendValue(6, F);
            std::printf("%11.4f ms Alignment Rescale\n", MP_TimerElapsedGlobalMs());
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                    double(kinds[1].gain), double(kinds[0].gain), double(kinds[2].gain),
                    double(kinds[3].gain), double(kinds[4].gain));
        for (const SAlignKind& k : kinds)
            total += k.gain;
        // Another pass would read the master's plane, so the search ends here and goes on to the
        // clean-up.
        if (master == nullptr) break;
    }

    std::printf("Overall Improvement: %7.5f\n", double(total));
    for (char* area : areas)
        MP_Free(area);
    if (selected > 0 && candidates > 0)
    {
        const double start = MP_TimerStart();
        // The same value now serves as the start and 0.5 as the target, at the size the images
        // have after any crop.
        for (int i = 0; i < count && i < m_vecExposures.size(); ++i)
            if (reExposed[std::size_t(i)] >= 0.0f &&
                !ReExpose(m_vecExposures[i]->m_pFullBuffer, m_vecExposures[i]->m_pFullBuffer, W, H,
                          reExposed[std::size_t(i)], 0.5f, m_KernelRun))
                progressMessage(6,
                                m_vecExposures[i]->GetFileName() + " " +
                                    CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"),
                                2);
        std::printf("%11.4f ms Zurückbelichtung\n", MP_TimerElapsedMs(start));
    }
    std::printf("%11.4f ms Alignment Full\n", MP_TimerElapsedMs(totalStart));
    // The master has to be back at its own exposure before the loop below, which derives the
    // synthetic images from its plane.
    master = LastMaster(m_vecExposures);
    progressMessage(6, CExposureSeriesText::tr("Masterbild wird wieder hergestellt"), 0);
    if (master != nullptr && masterReExposed &&
        !ReExpose(master->m_pFullBuffer, master->m_pFullBuffer, W, H, s, 0.5f, m_KernelRun))
        progressMessage(
            6, master->GetFileName() + " " + CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"),
            2);

    progressMessage(6, CExposureSeriesText::tr("Erstelle Preview Belichtungsreihe"), 0);
    MP_TimerStartGlobal();
    // Asked again because a crop may have changed the size, and with it the memory needed per
    // thread.
    const int n = MP_CalcMaxThreadsForMemory(W, H, 0);
    std::printf("Using up to %d threads at 32BIT\n", n);
    {
        CAlignmentThreadPool pool(n);
        for (CExposure* e : m_vecExposures)
        {
            // Synthetic images took no part in the search; exposing the aligned and cropped master
            // from 0.5 to their own value fills their planes again.
            if (e->m_bSynthetic && master != nullptr && e->m_pFullBuffer != nullptr &&
                !ReExpose(master->m_pFullBuffer, e->m_pFullBuffer, W, H, 0.5f, e->m_fExposureValue,
                          m_KernelRun))
                progressMessage(6,
                                e->GetFileName() + " " +
                                    CExposureSeriesText::tr("nicht genug freier Speicher verfügbar"),
                                2);
            pool.AddJob(eAJ_BUILD_PREVIEW)->m_pExposure = e;
        }
        // The preview jobs start only now, after every synthetic plane has been refilled.
        pool.Run();
    }
    std::printf("%11.4f ms build Preview exposure\n", MP_TimerElapsedGlobalMs());
    MP_Free(referencePlane);
    MP_Free(referenceScratch);
    progressSendValue(6, 1.0f);
}
