#pragma once
// The series' worker threads: one CAlignmentThread runs exactly one job; a
// CAlignmentThreadPool, built on the caller's stack, runs its jobs in waves of at most
// m_iMaxThreads and returns when all have finished. Jobs of one pool work on different
// images or file parts and take no locks.

#include <QString>
#include <QThread>
#include <QVector>

#include "model/BufferFiles.h"

#include <FreeImage.h>

#include <cstdint>

class CExposure;
struct MP_Params;
struct MP_AlignRect;

// Job kinds; the numbers are those callers pass to AddJob.
enum EAlignmentJob : int
{
    eAJ_SCROLL = 1,
    eAJ_MESH = 2,
    eAJ_MESH_DEFAULT = 3,
    eAJ_CROP = 4,
    eAJ_BUILD_PREVIEW = 5,
    eAJ_BLUR_GHOST_MAP = 9,
    eAJ_DETECT_GHOSTS = 10,
    eAJ_MATCH_LUMINANCE = 11,
    eAJ_SAVE_EXPOSURE = 16,
    eAJ_LOAD_EXPOSURE = 17,
    eAJ_WRITE_PART = 18,
    eAJ_BUILD_PREVIEW_AFTER_LOAD = 19,
    eAJ_ROTATE_LEFT = 20,
    eAJ_ROTATE_RIGHT = 21,
    eAJ_MIRROR = 22,
    eAJ_FLIP = 23,
    eAJ_ROTATE = 25,
    eAJ_ZOOM = 26,
    eAJ_CROP_WITH_PREVIEW = 28,
    eAJ_LOAD_IMAGE = 29,
    eAJ_ROTATE_FIRST = 30,
    eAJ_SCROLL_FIRST = 31,
    eAJ_SAVE_DATA = 32,
    eAJ_LOAD_DATA = 33,
    eAJ_READ_PART = 34,
};

class CAlignmentThread : public QThread
{
public:
    explicit CAlignmentThread(int job) : m_iJob(job) {}
    ~CAlignmentThread() override = default;

    int m_iJob;
    // 0 = success. Write jobs OR the results of their files; read and plane jobs report a
    // failure here too; searches give their result code, ghost detection 1 when it found
    // ghosts. Kinds whose routine this build does not have end with MP_NOTAVAILABLE.
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    std::uint16_t* m_pImageA = nullptr;
    std::uint16_t* m_pImageB = nullptr;
    std::uint16_t* m_pPreviewA = nullptr;
    std::uint16_t* m_pPreviewB = nullptr;
    std::uint64_t m_iPartOffset = 0; // byte offset of a file part (job 18)
    std::uint64_t m_iPartLength = 0; // byte length of a file part (jobs 18, 34)
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPreviewWidth = 0;
    int m_iPreviewHeight = 0;
    float m_fPrecision = 0.0f;
    float m_fRadius = 0.0f;
    int m_iCellSize = 0;
    float m_fMinFraction = 0.0f;
    float m_fBefore = 0.0f;
    float m_fAfter = 1.0f;
    int m_iCropLeft = 0;
    int m_iCropTop = 0;
    int m_iCropRight = 0;
    int m_iCropBottom = 0;
    std::uint8_t* m_pReferencePlane = nullptr;
    int m_iExposureIndex = -1;
    int m_iGroup = -1;
    MP_Params* m_pParams = nullptr;
    std::uint16_t* m_pMask = nullptr;
    std::uint16_t* m_pMask2 = nullptr;
    float m_fStrength = 0.5f;
    float m_fLuminanceFrom = 0.5f;
    float m_fLuminanceTo = 0.5f;
    QString m_strImageFile; // image plane of jobs 16, 17
    QString m_strMaskFile;  // ghost map of jobs 16, 17
    char* m_pData = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    QString m_strPath; // file of jobs 18, 29, 32, 33, 34
    // Job 29: the loaded picture (the caller takes it over; null when it could not be
    // loaded, with the reason in m_strFailure) and its preview luminance (-1 unknown).
    FIBITMAP* m_pBitmap = nullptr;
    float m_fLoadedLuminance = -1.0f;
    int m_iBytesPerPixel = 0;

    // Jobs 16 to 18 and 32 to 34: how files are written and read, the packing flags of the
    // image plane (the project's storage mode, jobs 16 and 17), and the set that stages
    // written files (jobs 16, 18 and 32; null writes each buffer on its own).
    SBufferFileOptions m_Files;
    int m_iSaveMode = 8;
    CBufferFileSet* m_pFileSet = nullptr;
    // Why a job failed, for the user; empty when it did not.
    QString m_strFailure;

protected:
    void run() override;

private:
    friend class CAlignmentThreadPool;
    int SaveExposure();
    int LoadExposure();
    // Runs the shift, rotation or zoom search and keeps the rectangle it reports.
    int Search(int kind);
    void SetCrop(const MP_AlignRect& rect);
};

class CAlignmentThreadPool
{
public:
    // At most min(maxThreads, 32) jobs run at once, one when the engine's worker
    // multithreading is switched off; 0 or less starts every job at once.
    explicit CAlignmentThreadPool(int maxThreads);
    ~CAlignmentThreadPool();
    CAlignmentThreadPool(const CAlignmentThreadPool&) = delete;
    CAlignmentThreadPool& operator=(const CAlignmentThreadPool&) = delete;

    CAlignmentThread* AddJob(int job);
    // Runs the jobs in list order, in waves of at most m_iMaxThreads; a wave is not
    // refilled while it runs. Returns when every job has finished.
    void Run();
    void Clear();

    int m_iMaxThreads;
    QVector<CAlignmentThread*> m_vJobs;
    // The number of jobs each wave of the last Run started.
    QVector<int> m_vWaves;
};

// The mean of box windows of a signed 16-bit plane (see the design of the mask
// resampler): each destination sample averages the inclusive window of half a step
// around the top-left source position of its block, clipped to the plane. Nothing
// happens for a null plane or a destination width or height not above 0.
void MP_ResampleMono16Rect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                           float x0, float y0, float x1, float y1, const std::int16_t* src, std::int16_t* dst);
