/*
 * Holds a bracketed series of images and carries it from file loading to the HDR calculation.
 * LoadImages decodes a list of files, scales each bitmap towards a common size and passes it to
 * AddExposure, which checks it and appends an owned CExposure. The series then picks its master,
 * sorts by luminance and runs AutoPrepare and CalculateHDR. The removal methods share TakeOut,
 * which guards the master pointer. A counted memory block is held while images load and given back
 * before the calculation starts.
 */
#include "model/ExposureSeries.h"
#include "model/SeriesTexts.h"

#include "model/ImageLoader.h"
#include "model/ModelHost.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

// Does not own the series. The default constructor sets it, so the series built last is the
// current one, and the destructor clears it.
CExposureSeries* g_pExposureSeries = nullptr;

namespace
{
void ReportOutOfMemoryForStage2()
{
    progressMessage(
        2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
        2);
}

// Nulling the pointer makes a second call on the same item harmless and shows that the item no
// longer owns a bitmap.
void ReleaseBitmap(SExp& item)
{
    if (item.bitmap != nullptr) FreeImage_Unload(item.bitmap);
    item.bitmap = nullptr;
}

// Bubble sort by average luminance, ascending; equal luminances keep their order.
void SortByLuminance(QVector<CExposure*>& images)
{
    const int n = int(images.size());
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (images[j]->m_fAverageLuminance > images[j + 1]->m_fAverageLuminance)
                std::swap(images[j], images[j + 1]);
}
} // namespace

CExposureSeries::CExposureSeries()
{
    m_vecExposures.reserve(kMaxExposures);
    g_pExposureSeries = this;
}

// Builds a series that leaves g_pExposureSeries alone, so a temporary one can exist beside the
// current one.
CExposureSeries::CExposureSeries(SDetached) : IProject(false)
{
    m_vecExposures.reserve(kMaxExposures);
}

CExposureSeries::~CExposureSeries()
{
    DeleteExposures();
    MP_Free(m_pDepthMap);
    m_pDepthMap = nullptr;
    // Freed directly and not through ReleaseReserve(), so the block goes even if the holder count
    // is not zero.
    MP_Free(m_pReserveBlock);
    m_pReserveBlock = nullptr;
    // The engine scratch kept between pipeline runs goes with the image it served.
    MP_ClearBuffer();
    // A newer series may be the current one already.
    if (g_pExposureSeries == this) g_pExposureSeries = nullptr;
}

void CExposureSeries::DeleteExposures()
{
    // Cleared before the loop, because the master is one of the images deleted there.
    m_pMaster = nullptr;
    for (CExposure* exposure : m_vecExposures)
        delete exposure;
    m_vecExposures.clear();
    // The last calculation's inputs named the images just deleted.
    ClearCalcState();
}

// Holders share one block: two calls allocate once, and only the second ReleaseReserve() frees it.
// Each successful call therefore needs exactly one release, while a failed call has already undone
// its own count.
bool CExposureSeries::AcquireReserve()
{
    if (m_pReserveBlock == nullptr) m_pReserveBlock = MP_Alloc(kReserveBytes);
    // Counted before the allocation is checked, so that ReleaseReserve() on the failure path has a
    // count to take back.
    ++m_iReserveCount;
    if (m_pReserveBlock != nullptr) return true;
    ReportOutOfMemoryForStage2();
    ReleaseReserve();
    return false;
}

void CExposureSeries::ReleaseReserve()
{
    // Without this check a surplus release would move the counter away from zero, and later
    // acquire and release pairs would no longer balance.
    if (m_iReserveCount == 0) return;
    if (--m_iReserveCount == 0)
    {
        MP_Free(m_pReserveBlock);
        m_pReserveBlock = nullptr;
    }
}

// The result tells whether the series is full, not whether the image was accepted: a refused image
// gives false while there is still room. In either case item.bitmap is null afterwards, so the
// caller must not release it.
bool CExposureSeries::AddExposure(SExp& item)
{
    if (m_vecExposures.size() >= kMaxExposures)
    {
        progressMessage(0, CExposureSeriesText::tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                        1);
        ReleaseBitmap(item);
        return true;
    }
    auto full = [this] { return m_vecExposures.size() == kMaxExposures; };
    auto* exposure = new CExposure;
    exposure->m_KernelRun = m_KernelRun;
    // A refused bitmap is released here, since nothing else takes it.
    auto refuse = [&](const char* reason)
    {
        // The message needs the file name from the exposure, so it has to come before the delete.
        // A null reason means that the refusal was already reported.
        if (reason != nullptr)
            progressMessage(1, exposure->GetFileName() + ": " + CExposureSeriesText::tr(reason), 2);
        delete exposure;
        ReleaseBitmap(item);
        return full();
    };
    // SetImage reports its own refusals (no bitmap, too large).
    if (!exposure->SetImage(item.path, item.bitmap)) return refuse(nullptr);
    if (!m_vecExposures.isEmpty())
    {
        if (MP_UI_GetTimingOutput())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight,
                        exposure->m_iWidth, exposure->m_iHeight);
        // Sizes must match to the pixel. LoadImages scales similar images to a common size
        // beforehand, so what fails here is mostly a different format or orientation.
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight)
            return refuse(QT_TRANSLATE_NOOP("CExposureSeries",
                                            "Die geladene Bilddatei hat nicht die passene Auflösung."));
    }
    else
    {
        // Only the first image is tested for the minimum, since later ones must equal its size.
        // Both sides count: 6000 x 480 is refused.
        if (exposure->m_iWidth < 500 || exposure->m_iHeight < 500)
            return refuse(QT_TRANSLATE_NOOP("CExposureSeries",
                                            "Die geladene Bilddatei hat eine zu geringe Auflösung."));
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    FIBITMAP* bitmap = item.bitmap;
    item.bitmap = nullptr; // Prepare takes it over
    if (exposure->Prepare(bitmap, item.previewLuminance))
        m_vecExposures.append(exposure);
    else
    {
        // The bitmap belongs to Prepare() since the call, even when it fails, so the pointer is
        // only compared with null here and must not be released.
        if (bitmap != nullptr) ReportOutOfMemoryForStage2();
        delete exposure;
    }
    return full();
}

// Runs in two stages: the loader decodes all files, then each result is scaled and added in list
// order. Master choice, sorting and calculation follow once, after the last image.
void CExposureSeries::LoadImages(VecSExp& list, const ImageDecoding::SizeKnown& pictureSizeKnown,
                                 CDecodeAhead* decodedAhead)
{
    progressRegisterStage(1, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!AcquireReserve()) return;

    const qsizetype countBefore = m_vecExposures.size();
    const bool timing = MP_UI_GetTimingOutput() != 0;
    double stepStart = MP_TimerStart();
    CImageLoader loader;
    for (const SExp& entry : list)
        if (!entry.path.isEmpty()) loader.addImage(entry.path, true, decodedAhead);
    // The size callback is attached only when a single image is being loaded, and before loadAll()
    // runs.
    if (loader.m_vecThreads.size() == 1) loader.m_vecThreads.first()->m_fnSizeKnown = pictureSizeKnown;
    loader.loadAll();
    if (timing) std::printf("%11.4f ms Image loader\n", MP_TimerElapsedMs(stepStart));

    progressRegisterStage(2, 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    int referenceWidth = -1, referenceHeight = -1;
    int k = 0;
    int result = 0; // index into the loader's results
    bool seriesFull = false;
    for (SExp& entry : list)
    {
        // Entries without a path were never given to the loader, so they must not advance the
        // result index, or later files would get the wrong bitmap.
        if (entry.path.isEmpty()) continue;
        ++k;
        progressSendMessage(
            2, ExtractFileName(entry.path) + ": " + CExposureSeriesText::tr("Bild wird vorbereitet"), 0,
            float(k) / float(list.size()));
        SImageLoadResult loaded;
        // Swapping leaves an empty result in the loader, so the bitmap has one owner from here on.
        if (result < loader.m_vecResults.size()) std::swap(loaded, loader.m_vecResults[result]);
        ++result;
        FIBITMAP* bitmap = loaded.bitmap;
        const float previewLuminance = loaded.previewLuminance;
        // If the series was already full on entry, this branch is skipped, so that AddExposure()
        // reports the limit and ends the loop.
        if (bitmap == nullptr && !loaded.reason.isEmpty() && GetExposureCount() < kMaxExposures)
        {
            // The loader knows why; the image would only be reported without it.
            progressMessage(1, ImageDecoding::NotLoadedMessage(entry.path, loaded.reason), 2);
            continue;
        }
        if (bitmap != nullptr)
        {
            const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
            bool matchReference = false;
            if (referenceWidth > 0 && referenceHeight > 0)
            {
                // Decides whether the image is close enough to be scaled to the reference size.
                // With a reference of 6000 x 4000, an image of 5000 x 3333 gives a quotient of
                // about 1.44 and nearly equal aspects, so it matches. At 4000 x 6000 the quotient
                // is 1, but the aspects 1.5 and 0.67 differ by more than 0.25, so it gets no
                // target size.
                const double quotient = double(referenceWidth) * referenceHeight / (double(w) * h);
                const double referenceAspect = double(referenceWidth) / std::max(1, referenceHeight);
                const double aspect = double(w) / std::max(1, h);
                if (MP_UI_GetTimingOutput())
                    std::printf(
                        "Size Fixed: %d,%d - Actual: %d,%d  Quotient: %g -> Scale: -1 -> Aspect fixed: %g - "
                        "Actual: %g\n",
                        referenceWidth, referenceHeight, w, h, quotient, referenceAspect, aspect);
                matchReference =
                    quotient >= 0.5 && quotient <= 2.0 && std::abs(referenceAspect - aspect) < 0.25;
            }
            stepStart = MP_TimerStart();
            bitmap = matchReference ? ScaleLoadedBitmap(bitmap, -1.0f, referenceWidth, referenceHeight)
                                    : ScaleLoadedBitmap(bitmap, -1.0f, -1, -1);
            if (timing) std::printf("%11.4f ms ScaleLoadedBitmap()\n", MP_TimerElapsedMs(stepStart));
            // The first bitmap that survives scaling sets the reference for the rest of this call.
            // Its size is read after scaling, since that is the size the series will compare.
            if (referenceWidth < 0 && referenceHeight < 0 && bitmap != nullptr)
            {
                referenceWidth = int(FreeImage_GetWidth(bitmap));
                referenceHeight = int(FreeImage_GetHeight(bitmap));
            }
        }
        entry.bitmap = bitmap;
        entry.previewLuminance = previewLuminance;
        if (AddExposure(entry))
        {
            progressMessage(
                2, CExposureSeriesText::tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            seriesFull = true;
            break;
        }
    }
    if (seriesFull)
    {
        bool leftOver = false;
        // The index already points past the image that ended the loop, so this releases just the
        // bitmaps nobody has taken over.
        for (; result < loader.m_vecResults.size(); ++result)
            if (loader.m_vecResults[result].bitmap != nullptr)
            {
                loader.m_vecResults[result].release();
                leftOver = true;
            }
        if (leftOver || loader.hasPendingThreads())
            progressMessage(2, CExposureSeriesText::tr("Es konnten nicht alle Bilder geladen werden."), 2);
    }

    stepStart = MP_TimerStart();
    UpdateMaster();
    if (timing) std::printf("%11.4f ms UpdateMaster()\n", MP_TimerElapsedMs(stepStart));
    // If nothing was added, the preparation and calculation are skipped and only the reserve is
    // given back.
    if (m_vecExposures.size() > countBefore)
    {
        SortExposures();
        // Given back before AutoPrepare() and CalculateHDR(), so that its memory is free for them
        // unless another holder remains.
        ReleaseReserve();
        stepStart = MP_TimerStart();
        AutoPrepare(nullptr);
        if (timing) std::printf("%11.4f ms AutoPrepare()\n", MP_TimerElapsedMs(stepStart));
        ModelHost().countStatistic("m_iLargestImageLoaded", m_iWidth * m_iHeight);
        stepStart = MP_TimerStart();
        CalculateHDR(false);
        if (timing) std::printf("%11.4f ms CalculateHDR()\n", MP_TimerElapsedMs(stepStart));
    }
    else
        ReleaseReserve();
}

// Takes a finished exposure without the checks of AddExposure(), so its size must already fit the
// series. It sorts, but neither updates the master nor recalculates.
void CExposureSeries::AppendExposure(CExposure* exposure)
{
    if (exposure == nullptr) return;
    exposure->m_KernelRun = m_KernelRun;
    if (m_vecExposures.isEmpty())
    {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    if (m_vecExposures.size() < kMaxExposures)
    {
        m_vecExposures.append(exposure);
        SortExposures();
    }
}

void CExposureSeries::SortExposures()
{
    SortByLuminance(m_vecExposures);
}

// Both indices must be valid, as they are not checked. The new order lasts until the next
// SortExposures().
void CExposureSeries::SwapExposures(int a, int b)
{
    if (a != b) std::swap(m_vecExposures[a], m_vecExposures[b]);
}

// Removes the image from the list and, on request, deletes it. Returns false and changes nothing
// if the image is not in the series, or if it is the master and force is not set.
bool CExposureSeries::TakeOut(CExposure* exposure, bool deleteIt, bool force)
{
    if (!force && exposure == m_pMaster) return false;
    const qsizetype index = m_vecExposures.indexOf(exposure);
    if (index < 0) return false;
    // The master pointer must never outlive its image.
    if (exposure == m_pMaster) m_pMaster = nullptr;
    // Reached only after the image was found in the list, so a pointer unknown to the series is
    // never deleted.
    if (deleteIt) delete exposure;
    m_vecExposures.removeAt(index);
    return true;
}

// Each successful call recalculates the HDR image, unless the series is now empty.
void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteIt, bool force)
{
    if (!TakeOut(exposure, deleteIt, force)) return;
    if (!m_vecExposures.isEmpty())
    {
        UpdateMaster();
        CalculateHDR(false);
    }
}

// Leaves out the calculation. The master is updated only for forced removals, because without
// force the master cannot have been the image removed.
void CExposureSeries::RemoveExposureQuiet(CExposure* exposure, bool deleteIt, bool force)
{
    if (TakeOut(exposure, deleteIt, force) && force && !m_vecExposures.isEmpty()) UpdateMaster();
}

void CExposureSeries::RemoveFlaggedExposures(bool CExposure::*flag)
{
    // After a removal the next entry has moved into the current index.
    for (int i = 0; i < m_vecExposures.size();)
    {
        CExposure* exposure = m_vecExposures[i];
        // The master has to be skipped here: RemoveExposure() would refuse it without force, the
        // index would not advance and the loop would never end.
        if (exposure != m_pMaster && exposure->*flag)
            RemoveExposure(exposure, true, false);
        else
            ++i;
    }
}

void CExposureSeries::RemoveFlatExposures()
{
    RemoveFlaggedExposures(&CExposure::m_bFlat);
}

void CExposureSeries::RemoveDarkExposures()
{
    RemoveFlaggedExposures(&CExposure::m_bDark);
}

unsigned CExposureSeries::CountActiveExposures() const
{
    return unsigned(std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                  [](const CExposure* e) { return e->m_bActive; }));
}

// Clamps the index instead of failing: with three images, 7 gives the last and -1 the first. Null
// therefore means an empty series, not a bad index.
CExposure* CExposureSeries::GetExposure(int index) const
{
    if (m_vecExposures.isEmpty()) return nullptr;
    return m_vecExposures[std::clamp(index, 0, int(m_vecExposures.size()) - 1)];
}

// Like the other getters by index below, this inherits the clamping, so an index past the end
// yields the data of the last image.
unsigned short* CExposureSeries::GetExposureBuffer(int index) const
{
    const CExposure* exposure = GetExposure(index);
    return exposure != nullptr ? exposure->GetWorkingBuffer() : nullptr;
}

unsigned short* CExposureSeries::GetExposureWeightMap(int index) const
{
    const CExposure* exposure = GetExposure(index);
    return exposure != nullptr ? exposure->GetWorkingWeightMap() : nullptr;
}

unsigned short* CExposureSeries::GetExposureGhostMap(int index) const
{
    const CExposure* exposure = GetExposure(index);
    return exposure != nullptr ? exposure->GetWorkingGhostMap() : nullptr;
}

QString CExposureSeries::GetExposureFileName(int index) const
{
    const CExposure* exposure = GetExposure(index);
    return exposure != nullptr ? exposure->GetFileName() : QString();
}
