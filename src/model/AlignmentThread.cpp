/*
 * Does one piece of image work per thread object, chosen by a job number, and runs batches of such
 * objects. The caller gets a job from the pool's AddJob(), fills in the members that job reads,
 * and calls the pool's Run(), which blocks until the work is done. run() then picks the case,
 * works on the exposure, buffers or file paths it was given, and leaves its outcome in m_iResult,
 * with a text in m_strFailure for several file jobs. Results must be read before Clear(), which
 * deletes the job objects. A separate function shrinks or enlarges a rectangle of a 16-bit plane
 * by averaging.
 */
#include "model/AlignmentThread.h"

#include "model/Exposure.h"
#include "model/ImageDecoding.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_BufferPacking.h"
#include "model/engine/MP_DeGhost.h"

#include "engine/MP_Blur.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>

// Usually entered on the job's own thread, but the pool may also call it directly on its own. The
// crop, preview and turning cases write m_iResult only on failure, so the value it had before the
// start is what a successful job reports.
void CAlignmentThread::run()
{
    switch (m_iJob)
    {
    case eAJ_CROP:
    case eAJ_CROP_WITH_PREVIEW:
        // A missing exposure counts as a failure here, whereas the preview case below passes over
        // it and leaves m_iResult as it was.
        if (m_pExposure == nullptr ||
            !m_pExposure->Crop(m_iCropLeft, m_iCropTop, m_iCropRight, m_iCropBottom, m_iJob == eAJ_CROP_WITH_PREVIEW))
            m_iResult = MP_OUTOFMEMORY;
        break;
    case eAJ_BUILD_PREVIEW:
    case eAJ_BUILD_PREVIEW_AFTER_LOAD:
        if (m_pExposure != nullptr && !m_pExposure->RebuildPreviewPlanes()) m_iResult = MP_OUTOFMEMORY;
        break;
    case eAJ_SAVE_EXPOSURE:
        // ORed rather than assigned, so bits already set in m_iResult survive a save that
        // succeeds.
        m_iResult |= SaveExposure();
        break;
    case eAJ_LOAD_EXPOSURE:
        m_iResult = LoadExposure();
        break;
    case eAJ_WRITE_PART:
        m_iResult |= WriteBufferFile(m_pData, m_iPartOffset, m_iPartLength, m_strPath, m_Files, m_pFileSet);
        break;
    case eAJ_READ_PART:
        // m_pData is where the part's bytes go.
        m_iResult = ReadBufferFilePart(m_pData, m_iPartLength, m_strPath, m_Files.compress);
        break;
    case eAJ_ROTATE_LEFT:
    case eAJ_ROTATE_RIGHT:
    case eAJ_MIRROR:
    case eAJ_FLIP:
    {
        // Stays false without an exposure, so that case reports the same code as a turn that
        // failed.
        bool done = false;
        if (m_pExposure != nullptr)
            done = m_iJob == eAJ_ROTATE_LEFT    ? m_pExposure->RotatePlanesLeft()
                   : m_iJob == eAJ_ROTATE_RIGHT ? m_pExposure->RotatePlanesRight()
                   : m_iJob == eAJ_MIRROR       ? m_pExposure->MirrorPlanes()
                                                : m_pExposure->FlipPlanes();
        if (!done) m_iResult = MP_OUTOFMEMORY;
        break;
    }
    case eAJ_SAVE_DATA:
    {
        // The same three members give the size in the load case below, so a buffer must be
        // described alike when saving and loading.
        const std::uint64_t size = PlaneBytes(m_iWidth, m_iHeight, m_iBytesPerPixel);
        m_iResult |= m_pFileSet != nullptr ? m_pFileSet->Write(m_pData, size, m_strPath, m_Files)
                                           : WriteBufferFileMT(m_pData, size, m_strPath, m_Files);
        break;
    }
    case eAJ_LOAD_DATA:
        m_iResult = ReadBufferFile(m_pData, PlaneBytes(m_iWidth, m_iHeight, m_iBytesPerPixel), m_strPath, m_Files);
        if (m_iResult != eBufferFileOk) m_strFailure = BufferFileResultText(m_iResult);
        break;
    case eAJ_SCROLL:
    case eAJ_ROTATE:
    case eAJ_ZOOM:
        // A search started on its own begins with the full frame and replaces whatever crop the
        // caller had set.
        SetCrop({0, 0, m_iWidth, m_iHeight});
        m_iResult = Search(m_iJob);
        break;
    case eAJ_ROTATE_FIRST:
    case eAJ_SCROLL_FIRST:
    {
        // Stacking: the first kind twice unless it found nothing to gain, then the others.
        SetCrop({0, 0, m_iWidth, m_iHeight});
        const int first = m_iJob == eAJ_ROTATE_FIRST ? eAJ_ROTATE : eAJ_SCROLL;
        m_iResult = Search(first);
        if (m_iResult != MP_ALIGN_NOGAIN) m_iResult = Search(first);
        m_iResult = Search(first == eAJ_ROTATE ? eAJ_SCROLL : eAJ_ROTATE);
        // For a rotate-first job the sequence is rotate, rotate again if there was a gain, scroll,
        // zoom. Each call overwrites m_iResult, so the job ends with the zoom's code.
        m_iResult = Search(eAJ_ZOOM);
        break;
    }
    case eAJ_MESH:
        m_iResult = MP_AlignMesh(m_iGroup, m_pData, m_pImageA, m_pImageB, m_iWidth, m_iHeight, m_iInterpolation,
                                 m_fPrecision, m_fRadius, m_iCellSize, m_fMinFraction, &m_fBefore, &m_fAfter,
                                 m_pReferencePlane);
        break;
    case eAJ_MESH_DEFAULT:
        m_iResult = MP_AlignMeshDefault(m_iGroup, m_pData, m_pImageA, m_pImageB, m_iWidth, m_iHeight,
                                        m_iInterpolation, &m_fBefore, &m_fAfter, m_pReferencePlane);
        break;
    case eAJ_BLUR_GHOST_MAP:
        if (m_pMask != nullptr && m_pParams != nullptr)
        {
            // The mask memory is handled as signed 16-bit samples and blurred in place: source and
            // destination are the same plane.
            auto* plane = reinterpret_cast<std::int16_t*>(m_pMask);
            if (MP_UI_GetSeriesPanorama() == 1)
                m_iResult = MP_BlurShortBufferSeamless(m_iWidth, m_iHeight, plane, plane, 0, 2, m_pParams);
            else
                m_iResult = MP_BlurShortBuffer(m_iWidth, m_iHeight, plane, plane, 0, 2, m_pParams);
        }
        break;
    case eAJ_DETECT_GHOSTS:
        m_iResult = CalcDeGhostWeights(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pImageB,
                                       m_pReferencePlane, reinterpret_cast<std::int16_t*>(m_pMask2),
                                       reinterpret_cast<std::int16_t*>(m_pMask), m_fStrength, m_iGroup);
        break;
    case eAJ_MATCH_LUMINANCE:
        m_iResult = MP_MatchExposureQuality(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight,
                                            m_fLuminanceFrom, m_fLuminanceTo, m_pImageA, m_pPreviewA);
        break;
    case eAJ_LOAD_IMAGE:
    {
        // Frames of the stacking tool take the checked road of every opened file.
        SImageLoadResult loaded = ImageDecoding::Load(m_strPath, true);
        // The bitmap pointer is handed on through the member and not released in this function.
        // When it is null, the loader's reason becomes the failure text.
        m_pBitmap = loaded.bitmap;
        m_fLoadedLuminance = loaded.previewLuminance;
        m_iResult = m_pBitmap != nullptr ? MP_SUCCESS : MP_NOPATH;
        if (m_pBitmap == nullptr) m_strFailure = loaded.reason;
        break;
    }
    // A job number without a case ends with its own code instead of looking like a success.
    default:
        m_iResult = MP_NOTAVAILABLE;
        break;
    }
}

void CAlignmentThread::SetCrop(const MP_AlignRect& rect)
{
    m_iCropLeft = rect.x0;
    m_iCropTop = rect.y0;
    m_iCropRight = rect.x1;
    m_iCropBottom = rect.y1;
}

// Runs one alignment search over the current crop. The rectangle goes in by pointer and is stored
// back afterwards, which is how consecutive searches pass it on. Any kind other than scroll or
// rotate is treated as zoom. Of the three, only scroll is given m_fRadius; the other two take the
// interpolation mode.
int CAlignmentThread::Search(int kind)
{
    MP_AlignRect rect{m_iCropLeft, m_iCropTop, m_iCropRight, m_iCropBottom};
    int result = MP_ALIGN_NOIMAGE;
    if (kind == eAJ_SCROLL)
        result = MP_AlignScroll(m_iGroup, m_pData, m_pImageA, m_pImageB, m_iWidth, m_iHeight, m_fRadius, &m_fBefore,
                                &m_fAfter, &rect, m_pReferencePlane);
    else if (kind == eAJ_ROTATE)
        result = MP_AlignRotate(m_iGroup, m_pData, m_pImageA, m_pImageB, m_iWidth, m_iHeight, m_iInterpolation,
                                &m_fBefore, &m_fAfter, &rect, m_pReferencePlane);
    else
        result = MP_AlignZoom(m_iGroup, m_pData, m_pImageA, m_pImageB, m_iWidth, m_iHeight, m_iInterpolation,
                              &m_fBefore, &m_fAfter, &rect, m_pReferencePlane);
    SetCrop(rect);
    return result;
}

// Writes the image plane, 6 bytes a pixel, and then the ghost map, 2 bytes a pixel. A synthetic
// exposure has no image plane to write, so only its ghost map is required and saved. With
// compression the plane is packed first. Both files are attempted even if the first fails.
int CAlignmentThread::SaveExposure()
{
    CExposure* exposure = m_pExposure;
    if (exposure == nullptr || exposure->m_pFullGhostMap == nullptr ||
        (!exposure->m_bSynthetic && exposure->m_pFullBuffer == nullptr))
    {
        m_strFailure = BufferFileResultText(eBufferFileBadSize);
        return eBufferFileWriteFailed;
    }
    const int width = exposure->m_iWidth, height = exposure->m_iHeight;
    // Both planes take the same road: through the shared file set when the job has one, else
    // straight to a file of their own.
    auto write = [&](const void* data, std::uint64_t size, const QString& path)
    {
        const char* bytes = static_cast<const char*>(data);
        return m_pFileSet != nullptr ? m_pFileSet->Write(bytes, size, path, m_Files)
                                     : WriteBufferFileMT(bytes, size, path, m_Files);
    };
    int result = eBufferFileOk;
    if (!exposure->m_bSynthetic)
    {
        // The scratch of the packing is taken before the plane is touched, so the plane is
        // never left half packed.
        std::uint16_t* scratch = nullptr;
        // Packed into the scratch in one pass where the storage mode allows it (the plane
        // then already holds what loading gives back), else in place.
        bool packedApart = false;
        if (m_Files.compress)
        {
            // As large as the unpacked plane. It serves either as the target of the packing or as
            // working memory for packing in place.
            scratch = static_cast<std::uint16_t*>(MP_Alloc(PlaneBytes(width, height, 6)));
            if (scratch == nullptr)
            {
                m_strFailure = SafeFile::reasonText(ENOMEM);
                return eBufferFileWriteFailed;
            }
            packedApart = MP_PackRGB48BufferInto(exposure->m_pFullBuffer, width, height, m_iSaveMode, scratch,
                                                 m_iGroup);
            if (!packedApart)
                MP_PackRGB48BufferWith(exposure->m_pFullBuffer, width, height, m_iSaveMode, scratch,
                                       m_iGroup);
        }
        // After packing in place the plane itself holds the packed data, so it is the source of
        // the write; the scratch is the source only when it was the target.
        result |= write(packedApart ? scratch : exposure->m_pFullBuffer, PlaneBytes(width, height, 6),
                        m_strImageFile);
        // Reached after a failed write too, since the result is only collected above. Returning
        // early there would leave the plane packed in memory and the scratch unreleased.
        if (scratch != nullptr)
        {
            // The plane now holds what loading the project gives back.
            if (!packedApart)
                MP_UnpackRGB48BufferWith(exposure->m_pFullBuffer, width, height, m_iSaveMode, scratch,
                                         m_iGroup);
            MP_Free(scratch);
        }
    }
    result |= write(exposure->m_pFullGhostMap, PlaneBytes(width, height, 2), m_strMaskFile);
    // A text set earlier is kept. With a file set the text comes from the set's first failure, not
    // from the combined code.
    if (result != eBufferFileOk && m_strFailure.isEmpty())
        m_strFailure = m_pFileSet != nullptr ? m_pFileSet->FirstFailure() : BufferFileResultText(result);
    return result;
}

// Counterpart of SaveExposure(): the planes must already be allocated at the exposure's width and
// height, and m_iSaveMode and the compress flag must match those used for saving, because they
// choose how the bytes are unpacked. It stops at the first failure, so the image plane may already
// be replaced when the ghost map cannot be read.
int CAlignmentThread::LoadExposure()
{
    CExposure* exposure = m_pExposure;
    if (exposure == nullptr || exposure->m_pFullGhostMap == nullptr ||
        (!exposure->m_bSynthetic && exposure->m_pFullBuffer == nullptr))
        return eBufferFileBadSize;
    const int width = exposure->m_iWidth, height = exposure->m_iHeight;
    // Names the file without its folder in the text and passes the code through, so a caller can
    // return it directly.
    const auto failed = [&](int result, const QString& path)
    {
        m_strFailure = QFileInfo(path).fileName() + ": " + BufferFileResultText(result);
        return result;
    };
    if (!exposure->m_bSynthetic)
    {
        const std::uint64_t bytes = PlaneBytes(width, height, 6);
        if (m_Files.compress && MP_PackingInOnePass(m_iSaveMode))
        {
            // The packed bytes go into a scratch and are unpacked from it into the plane in
            // one pass.
            auto* packed = static_cast<std::uint16_t*>(MP_Alloc(bytes));
            if (packed == nullptr)
            {
                m_strFailure = SafeFile::reasonText(ENOMEM);
                return MP_OUTOFMEMORY;
            }
            const int result =
                ReadBufferFile(reinterpret_cast<char*>(packed), bytes, m_strImageFile, m_Files);
            // The plane is touched only after a complete read; on a failed read by this road it
            // keeps its former content.
            if (result == eBufferFileOk)
                MP_UnpackRGB48BufferFrom(packed, exposure->m_pFullBuffer, width, height, m_iSaveMode,
                                         m_iGroup);
            MP_Free(packed);
            if (result != eBufferFileOk) return failed(result, m_strImageFile);
        }
        else
        {
            // Here the file is read straight into the plane, so a failed read may leave it partly
            // overwritten. Compressed data is then unpacked in place.
            const int result = ReadBufferFile(reinterpret_cast<char*>(exposure->m_pFullBuffer), bytes,
                                              m_strImageFile, m_Files);
            if (result != eBufferFileOk) return failed(result, m_strImageFile);
            if (m_Files.compress && MP_UnpackRGB48Buffer(exposure->m_pFullBuffer, width, height, m_iSaveMode,
                                                         m_iGroup) != MP_SUCCESS)
            {
                m_strFailure = SafeFile::reasonText(ENOMEM);
                return MP_OUTOFMEMORY;
            }
        }
    }
    const int result = ReadBufferFile(reinterpret_cast<char*>(exposure->m_pFullGhostMap),
                                      PlaneBytes(width, height, 2), m_strMaskFile, m_Files);
    return result != eBufferFileOk ? failed(result, m_strMaskFile) : eBufferFileOk;
}

// With worker multithreading off the limit is 1 and jobs run one after another; otherwise it is
// capped at 32. A limit of zero or less passes through and means that Run() puts no bound on a
// wave.
CAlignmentThreadPool::CAlignmentThreadPool(int maxThreads)
    : m_iMaxThreads(MP_UI_GetWorkerMultithreading() != 0 ? std::min(maxThreads, 32) : 1)
{
}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    Clear();
}

// The pool keeps ownership. The returned pointer is for filling in the job and reading its result,
// and is invalid after Clear(). Nothing starts until Run().
CAlignmentThread* CAlignmentThreadPool::AddJob(int job)
{
    auto* thread = new CAlignmentThread(job);
    m_vJobs.append(thread);
    return thread;
}

// Starts jobs in the order they were added, in waves, and waits for a whole wave before the next
// begins. Five jobs with a limit of 2 run as waves of 2, 2 and 1, and those sizes are left in
// m_vWaves. Threads that finished in an earlier call are skipped, so jobs can be added and Run()
// called again.
void CAlignmentThreadPool::Run()
{
    m_vWaves.clear();
    QVector<bool> done(m_vJobs.size());
    for (qsizetype i = 0; i < m_vJobs.size(); ++i)
        done[i] = m_vJobs[i]->isFinished();
    for (;;)
    {
        QVector<qsizetype> wave;
        for (qsizetype i = 0; i < m_vJobs.size(); ++i)
        {
            if (done[i]) continue;
            wave.append(i);
            if (m_iMaxThreads > 0 && wave.size() >= m_iMaxThreads) break;
        }
        if (wave.isEmpty()) return;
        for (qsizetype i : wave)
            m_vJobs[i]->start(QThread::InheritPriority);
        for (qsizetype i : wave)
        {
            CAlignmentThread* job = m_vJobs[i];
            job->wait();
            // A thread the system would not start does its job here, so nothing waits forever.
            if (!job->isFinished()) job->run();
            // Kept apart from isFinished(), which stays false for a job done on the calling
            // thread; relying on it alone would select that job again without end.
            done[i] = true;
        }
        m_vWaves.append(int(wave.size()));
    }
}

void CAlignmentThreadPool::Clear()
{
    for (CAlignmentThread* job : m_vJobs)
    {
        // Destroying a QThread that is still running aborts the program, so each is waited for
        // first. For a thread never started the wait returns at once.
        job->wait();
        delete job;
    }
    m_vJobs.clear();
}

// Resamples the source rectangle x0, y0 to x1, y1 into dst, each output sample being the mean of a
// box of source samples. The sizes come as floats but are used as whole numbers. The stride counts
// samples, not bytes, and source rows are taken to follow each other without padding.
void MP_ResampleMono16Rect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                           float x0, float y0, float x1, float y1, const std::int16_t* src, std::int16_t* dst)
{
    if (src == nullptr || dst == nullptr || dstWidth <= 0.0f || dstHeight <= 0.0f) return;
    const int width = int(dstWidth), height = int(dstHeight), stride = int(dstStride);
    const int sourceWidth = int(srcWidth), sourceHeight = int(srcHeight);
    // Checked again after truncation: a width of 0.5 passes the test above but becomes 0 here.
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const float ystep = (y1 - y0) / dstHeight, xstep = (x1 - x0) / dstWidth;
    // Half the step, cut to a whole number, is the reach on each side of the centre. Reducing 4000
    // columns to 1000 gives a step of 4 and a reach of 2, so up to 5 columns are averaged and
    // neighbouring boxes overlap. Below a step of 2 the reach is 0 and the nearest lower sample is
    // copied.
    const int hy = int(ystep * 0.5f), hx = int(xstep * 0.5f);
    for (int i = 0; i < height; ++i)
    {
        const int centreY = int(y0) + int(ystep * float(i));
        // Clamping shrinks the box at the borders instead of repeating edge samples. With a reach
        // of 2, the centre at row 0 covers rows 0 to 2.
        const int top = std::max(0, centreY - hy), bottom = std::min(sourceHeight - 1, centreY + hy);
        for (int j = 0; j < width; ++j)
        {
            const int centreX = int(x0) + int(xstep * float(j));
            const int left = std::max(0, centreX - hx), right = std::min(sourceWidth - 1, centreX + hx);
            // 64 bits, because a large box of 16-bit samples can exceed a 32-bit sum.
            long long sum = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    sum += src[size_t(y) * size_t(sourceWidth) + size_t(x)];
            // Counts the samples left after clamping, so border means are not darkened: 3 columns
            // by 3 rows in a corner divide by 9, not 25. A box wholly outside the source adds
            // nothing and yields 0. The mean is cut toward zero, not rounded.
            const long long count = (long long)(right - left + 1) * (bottom - top + 1);
            dst[size_t(i) * size_t(stride) + size_t(j)] =
                count > 0 ? std::int16_t(float(1.0 / double(count)) * float(sum)) : std::int16_t(0);
        }
    }
}
