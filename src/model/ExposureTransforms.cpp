// Geometry of the images and of the series: crop, mirror, flip and quarter turns.

#include "model/AlignmentThread.h"
#include "model/SeriesTexts.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{
// Crops, mirrors, flips and turns the planes of each exposure, and keeps the series' sizes and its
// own planes in step with them. For an exposure, the full 48-bit image and its 16-bit ghost map
// change together with the preview image and the preview ghost map. The series methods queue one
// job per exposure on a CAlignmentThreadPool, remove any exposure whose job failed so that the
// rest keep one size, and only then set the series' width, height and preview size. Crop and
// Resize take any larger planes they need before anything changes, so a failed allocation leaves
// the sizes untouched.
struct SPixel48
{
    std::uint16_t v[3];
};

size_t Pixels(int width, int height)
{
    // A side of zero or less gives 0 pixels, so copies and allocations of such a plane have size
    // 0.
    return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
}

template <class Pixel> void MirrorPlane(void* data, int width, int height)
{
    if (data == nullptr) return;
    auto* plane = static_cast<Pixel*>(data);
    // Mirroring reverses each row in place.
    for (int y = 0; y < height; ++y)
        std::reverse(plane + size_t(y) * size_t(width), plane + size_t(y + 1) * size_t(width));
}

template <class Pixel> void FlipPlane(void* data, int width, int height)
{
    if (data == nullptr) return;
    auto* plane = static_cast<Pixel*>(data);
    // Row y is swapped with row height − 1 − y; the middle row of an odd height stays where it is.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(plane + size_t(y) * size_t(width), plane + size_t(y + 1) * size_t(width),
                         plane + size_t(height - 1 - y) * size_t(width));
}

// A quarter turn through the scratch: left, new (y, W - 1 - x) = old (x, y); right,
// new (H - 1 - y, x) = old (x, y). The new plane is H wide and W high.
template <class Pixel> void TurnPlane(void* data, int width, int height, bool left, void* scratchData)
{
    if (data == nullptr) return;
    auto* plane = static_cast<Pixel*>(data);
    auto* scratch = static_cast<Pixel*>(scratchData);
    // The plane is copied out first because writing the turned pixels in place would overwrite
    // pixels not yet read. The scratch must hold at least width × height pixels of this type.
    std::memcpy(scratch, plane, Pixels(width, height) * sizeof(Pixel));
    const size_t newWidth = size_t(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Left turn of a 3×2 plane: old (2, 0) goes to index 0 and old (0, 0) to index 4, the
            // start of the third of the new rows, which are 2 pixels wide.
            const size_t at = left ? size_t(width - 1 - x) * newWidth + size_t(y)
                                   : size_t(x) * newWidth + size_t(height - 1 - y);
            plane[at] = scratch[size_t(y) * size_t(width) + size_t(x)];
        }
}

// Moves the rectangle's rows to the top of the plane, c pixels a row.
void CropPlane(void* data, int width, int x0, int y0, int c, int r, size_t pixelBytes)
{
    if (data == nullptr) return;
    auto* bytes = static_cast<unsigned char*>(data);
    // Rows are moved from the top down with memmove, because source and destination overlap; the
    // destination never lies past its source. Example: width 10, x0 = 2, y0 = 1 copies row 0 from
    // pixel 12 to pixel 0.
    for (int k = 0; k < r; ++k)
        std::memmove(bytes + size_t(k) * size_t(c) * pixelBytes,
                     bytes + (size_t(y0 + k) * size_t(width) + size_t(x0)) * pixelBytes, size_t(c) * pixelBytes);
}

void PreviewSizeFor(int width, int height, int* previewWidth, int* previewHeight)
{
    float w = 0.0f, h = 0.0f;
    MP_CalcSizeForMegapixelLimit(float(width), float(height), MP_UI_GetMaxMegapixel(), &w, &h, nullptr);
    *previewWidth = int(w);
    *previewHeight = int(h);
}

bool RectangleInside(int x0, int y0, int x1, int y1, int width, int height)
{
    // The rectangle must be non-empty; x1 and y1 are exclusive ends and may equal the width and
    // height.
    return 0 <= x0 && x0 < x1 && x1 <= width && 0 <= y0 && y0 < y1 && y1 <= height;
}
} // namespace

// ---- One image -------------------------------------------------------------------------

bool CExposure::Crop(int x0, int y0, int x1, int y1, bool rebuild)
{
    // A rectangle outside the image returns false with nothing changed.
    if (!RectangleInside(x0, y0, x1, y1, m_iWidth, m_iHeight)) return false;
    const int c = x1 - x0, r = y1 - y0;
    int previewWidth = 0, previewHeight = 0;
    PreviewSizeFor(c, r, &previewWidth, &previewHeight);
    // Larger preview planes are taken before anything changes.
    const bool grows = Pixels(previewWidth, previewHeight) > Pixels(m_iPreviewWidth, m_iPreviewHeight);
    if (grows)
    {
        const size_t pixels = Pixels(previewWidth, previewHeight);
        auto* plane = static_cast<unsigned short*>(MP_Alloc(pixels * 6));
        auto* weight = static_cast<unsigned short*>(MP_Alloc(pixels * 2));
        auto* ghost = static_cast<unsigned short*>(MP_Alloc(pixels * 2));
        if (plane == nullptr || weight == nullptr || ghost == nullptr)
        {
            MP_Free(plane);
            MP_Free(weight);
            MP_Free(ghost);
            return false;
        }
        // The swaps put the new planes in place and leave the old ones in the local variables,
        // which are then freed.
        std::swap(m_pPreviewBuffer, plane);
        std::swap(m_pPreviewWeightMap, weight);
        std::swap(m_pPreviewGhostMap, ghost);
        MP_Free(plane);
        MP_Free(weight);
        MP_Free(ghost);
    }
    // The full image and its ghost map are cropped in place; their memory is not reduced.
    CropPlane(m_pFullBuffer, m_iWidth, x0, y0, c, r, 6);
    CropPlane(m_pFullGhostMap, m_iWidth, x0, y0, c, r, 2);
    m_iWidth = c;
    m_iHeight = r;
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
    // The preview ghost map no longer matches the new geometry and is cleared.
    if (m_pPreviewGhostMap != nullptr) std::memset(m_pPreviewGhostMap, 0, Pixels(previewWidth, previewHeight) * 2);
    // Without rebuild the call returns true and the preview image keeps whatever it held.
    return !rebuild || RebuildPreviewPlanes();
}

bool CExposure::MirrorPlanes()
{
    MirrorPlane<SPixel48>(m_pFullBuffer, m_iWidth, m_iHeight);
    MirrorPlane<std::uint16_t>(m_pFullGhostMap, m_iWidth, m_iHeight);
    MirrorPlane<SPixel48>(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight);
    MirrorPlane<std::uint16_t>(m_pPreviewGhostMap, m_iPreviewWidth, m_iPreviewHeight);
    // Always true; a missing plane is skipped.
    return true;
}

bool CExposure::FlipPlanes()
{
    FlipPlane<SPixel48>(m_pFullBuffer, m_iWidth, m_iHeight);
    FlipPlane<std::uint16_t>(m_pFullGhostMap, m_iWidth, m_iHeight);
    FlipPlane<SPixel48>(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight);
    FlipPlane<std::uint16_t>(m_pPreviewGhostMap, m_iPreviewWidth, m_iPreviewHeight);
    return true;
}

namespace
{
bool TurnPlanes(CExposure& e, bool left)
{
    // One scratch of the largest plane serves all four, taken before any of them turns.
    void* scratch = MP_Alloc(std::max(Pixels(e.m_iWidth, e.m_iHeight), Pixels(e.m_iPreviewWidth, e.m_iPreviewHeight)) * 6);
    // Failing here happens before any plane turns, so the sizes and planes still agree.
    if (scratch == nullptr) return false;
    TurnPlane<SPixel48>(e.m_pFullBuffer, e.m_iWidth, e.m_iHeight, left, scratch);
    TurnPlane<std::uint16_t>(e.m_pFullGhostMap, e.m_iWidth, e.m_iHeight, left, scratch);
    TurnPlane<SPixel48>(e.m_pPreviewBuffer, e.m_iPreviewWidth, e.m_iPreviewHeight, left, scratch);
    TurnPlane<std::uint16_t>(e.m_pPreviewGhostMap, e.m_iPreviewWidth, e.m_iPreviewHeight, left, scratch);
    MP_Free(scratch);
    // The sizes swap only after all four planes have turned with the old ones.
    std::swap(e.m_iWidth, e.m_iHeight);
    std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    return true;
}
} // namespace

bool CExposure::RotatePlanesLeft()
{
    return TurnPlanes(*this, true);
}

bool CExposure::RotatePlanesRight()
{
    return TurnPlanes(*this, false);
}

bool CExposure::RebuildPreviewPlanes()
{
    const float w = float(m_iPreviewWidth), h = float(m_iPreviewHeight);
    const float W = float(m_iWidth), H = float(m_iHeight);
    // The whole full-size rectangle (0, 0)–(W, H) is resampled to the preview size. Only a failed
    // colour resample makes this return false.
    if (m_pFullBuffer != nullptr && m_pPreviewBuffer != nullptr &&
        MP_ResampleRGB16Rect(w, h, w, W, H, 0.0f, 0.0f, W, H, m_pFullBuffer, m_pPreviewBuffer) != MP_SUCCESS)
        return false;
    if (m_pFullGhostMap != nullptr && m_pPreviewGhostMap != nullptr)
        MP_ResampleMono16Rect(w, h, w, W, H, 0.0f, 0.0f, W, H, reinterpret_cast<const std::int16_t*>(m_pFullGhostMap),
                              reinterpret_cast<std::int16_t*>(m_pPreviewGhostMap));
    return true;
}

// ---- The series --------------------------------------------------------------------------

int CExposureSeries::Resize(int x0, int y0, int x1, int y1, bool rebuildPreviews)
{
    const double start = MP_TimerStart();
    // A rectangle outside the images is refused before any of them changes.
    if (!RectangleInside(x0, y0, x1, y1, m_iWidth, m_iHeight))
    {
        // The message shows the rectangle and the series size; no image has been touched.
        progressMessage(0,
                        CExposureSeriesText::tr("Der Ausschnitt liegt nicht innerhalb des Bildes.") +
                            QString(" (%1, %2)–(%3, %4) / %5×%6").arg(x0).arg(y0).arg(x1).arg(y1).arg(m_iWidth).arg(m_iHeight),
                        2);
        return MP_NORESOLUTION;
    }
    MP_ClearBuffer();
    const int width = x1 - x0, height = y1 - y0;
    int previewWidth = 0, previewHeight = 0;
    PreviewSizeFor(width, height, &previewWidth, &previewHeight);
    // The series' new planes are taken first too; the old ones stay until they can go.
    unsigned short* full = nullptr;
    unsigned short* preview = nullptr;
    // The series' own planes are taken only where it has them, and PreviewScratch must provide
    // room for the new full pixel count. Any failure frees what was taken and returns before any
    // exposure changes.
    if ((m_pFullBuffer != nullptr && (full = static_cast<unsigned short*>(MP_Alloc(Pixels(width, height) * 6))) == nullptr) ||
        (m_pPreviewBuffer != nullptr &&
         (preview = static_cast<unsigned short*>(MP_Alloc(Pixels(previewWidth, previewHeight) * 6))) == nullptr) ||
        PreviewScratch(Pixels(width, height)) == nullptr)
    {
        MP_Free(full);
        MP_Free(preview);
        ReportOutOfMemory();
        return MP_OUTOFMEMORY;
    }
    int result = MP_SUCCESS;
    {
        // The thread count follows from the current full size, before cropping.
        CAlignmentThreadPool pool(MP_CalcMaxThreadsForMemory(m_iWidth, m_iHeight, 6));
        for (CExposure* exposure : m_vecExposures)
        {
            // The preview rebuild is done inside each job only when rebuildPreviews is set.
            CAlignmentThread* job = pool.AddJob(rebuildPreviews ? eAJ_CROP_WITH_PREVIEW : eAJ_CROP);
            job->m_pExposure = exposure;
            job->m_iCropLeft = x0;
            job->m_iCropTop = y0;
            job->m_iCropRight = x1;
            job->m_iCropBottom = y1;
        }
        pool.Run();
        // An image whose larger preview planes could not be had would no longer match
        // the others: it leaves the series.
        for (CAlignmentThread* job : pool.m_vJobs)
            if (job->m_iResult != MP_SUCCESS)
            {
                result = MP_OUTOFMEMORY;
                RemoveExposureQuiet(job->m_pExposure, true, true);
            }
    }
    // The series still takes the new size, since every exposure that stayed was cropped.
    if (result != MP_SUCCESS) ReportOutOfMemory();
    m_iWidth = width;
    m_iHeight = height;
    // The swaps install the new planes, and the old ones end up in the local variables that are
    // freed next.
    if (full != nullptr) std::swap(m_pFullBuffer, full);
    if (preview != nullptr) std::swap(m_pPreviewBuffer, preview);
    MP_Free(full);
    MP_Free(preview);
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
    if (MP_UI_GetTimingOutput()) std::printf("CExposureSeries::Resize: %g ms\n", MP_TimerElapsedMs(start));
    return result;
}

namespace
{
// Used only in the timing line; any job other than the three named ones prints as RotateRight.
const char* TransformName(int job)
{
    switch (job)
    {
    case eAJ_MIRROR:
        return "Mirror";
    case eAJ_FLIP:
        return "Flip";
    case eAJ_ROTATE_LEFT:
        return "RotateLeft";
    default:
        return "RotateRight";
    }
}
} // namespace

int CExposureSeries::TransformImages(int job)
{
    const double start = MP_TimerStart();
    MP_ClearBuffer();
    // The thread count is computed for a size 20 pixels larger in each direction.
    const int threads = MP_CalcMaxThreadsForMemory(m_iWidth + 20, m_iHeight + 20, 6);
    if (MP_UI_GetTimingOutput()) std::printf("Using up to %d threads at 32BIT\n", threads);
    QVector<CExposure*> failed;
    {
        CAlignmentThreadPool pool(threads);
        for (CExposure* exposure : m_vecExposures)
            pool.AddJob(job)->m_pExposure = exposure;
        pool.Run();
        // Failures are collected only after every job has run.
        for (const CAlignmentThread* done : pool.m_vJobs)
            if (done->m_iResult != MP_SUCCESS) failed.append(done->m_pExposure);
    }
    // A turn that found no scratch while the others held theirs gets another try alone;
    // an image that still cannot turn would no longer match the others and leaves.
    int result = MP_SUCCESS;
    for (CExposure* exposure : failed)
    {
        // Each retry runs in a pool of one thread, so no other turn holds memory at the same time.
        CAlignmentThreadPool alone(1);
        alone.AddJob(job)->m_pExposure = exposure;
        alone.Run();
        if (alone.m_vJobs[0]->m_iResult != MP_SUCCESS)
        {
            result = MP_OUTOFMEMORY;
            RemoveExposureQuiet(exposure, true, true);
        }
    }
    if (result != MP_SUCCESS) ReportOutOfMemory();
    // Only quarter turns swap the series' sizes, after failing images have been removed.
    if (job == eAJ_ROTATE_LEFT || job == eAJ_ROTATE_RIGHT)
    {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", MP_TimerElapsedMs(start), TransformName(job));
    return result;
}

int CExposureSeries::Mirror()
{
    return TransformImages(eAJ_MIRROR);
}

int CExposureSeries::Flip()
{
    return TransformImages(eAJ_FLIP);
}

int CExposureSeries::RotateLeft()
{
    return TransformImages(eAJ_ROTATE_LEFT);
}

int CExposureSeries::RotateRight()
{
    return TransformImages(eAJ_ROTATE_RIGHT);
}
