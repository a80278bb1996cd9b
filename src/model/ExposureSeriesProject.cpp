// The series as a project participant: its keys in the project file and two buffer
// files per image in the data folder.

#include "model/AlignmentThread.h"
#include "model/SeriesTexts.h"
#include "model/ExposureSeries.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Stores the series in a project and reads it back. SaveProject writes the sizes and per-image
// keys into QSettings under ExposureSeries/ and ExposureNNNN/ groups. It packs each image into an
// image file and a mask file per index through a pool of save jobs, and commits the whole file set
// only when every job succeeded. LoadProject checks the stored sizes through ReadStoredSizes
// before allocating anything, creates the exposures, runs load jobs and then preview jobs, and
// finally remakes the synthetic images from a master. Both sides take the storage mode from
// StoredSaveMode so that packing and unpacking agree, and any failure during loading leaves the
// series empty.
QString ImageFile(const QString& folder, int index)
{
    return folder + "/" + QString::asprintf("CMap%04d.dat", index);
}

QString MaskFile(const QString& folder, int index)
{
    return folder + "/" + QString::asprintf("MWMap%04d.dat", index);
}

QString Group(int index)
{
    return QString::asprintf("Exposure%04d/", index);
}

// The storage modes a project may name; a file without the key was written in mode 3.
bool KnownSaveMode(int mode)
{
    return mode == 3 || mode == 8;
}

int StoredSaveMode(const QSettings* settings, bool* valid)
{
    bool ok = true;
    // A missing key counts as mode 3. A key that is not a number sets ok to false and is invalid,
    // as is a number such as 5 that KnownSaveMode rejects.
    const int mode = settings->contains("SaveMode") ? settings->value("SaveMode").toInt(&ok) : 3;
    *valid = ok && KnownSaveMode(mode);
    return mode;
}

// Removes a buffer file with every part it has.
void RemoveBufferFile(const QString& path)
{
    // Parts are tried from index 0 and removal stops at the first one QFile::remove reports false
    // for, after at most 100000 parts.
    for (int i = 0; i < 100000; ++i)
        if (!QFile::remove(BufferFilePartName(path, i))) break;
}

float FiniteOr(const QVariant& value, float fallback)
{
    // A value that does not convert gives 0, which is finite; NaN and the infinities take the
    // fallback.
    const float v = value.toFloat();
    return std::isfinite(v) ? v : fallback;
}

void PrintThreads(int threads)
{
    // Prints only when timing output is switched on.
    if (MP_UI_GetTimingOutput()) std::printf("Using up to %d threads at 32BIT\n", threads);
}
} // namespace

void CExposureSeries::SaveProject(QSettings* settings, const QString& dataFolder)
{
    progressMessage(9, CExposureSeriesText::tr("Speichere Projektdatei."), 0);
    // Exposures beyond kMaxExposures are neither listed nor packed.
    const int count = std::min(int(m_vecExposures.size()), int(kMaxExposures));
    settings->setValue("ExposureSeries/Size", unsigned(count));
    // Negative sizes are stored as 0.
    settings->setValue("ExposureSeries/Width", unsigned(std::max(m_iWidth, 0)));
    settings->setValue("ExposureSeries/Height", unsigned(std::max(m_iHeight, 0)));
    settings->setValue("ExposureSeries/WidthPrev", unsigned(std::max(m_iPreviewWidth, 0)));
    settings->setValue("ExposureSeries/HeightPrev", unsigned(std::max(m_iPreviewHeight, 0)));
    // Stored so that a load can keep the factor, as long as it lies in (0, 1].
    settings->setValue("ExposureSeries/ScalingFactor", MP_UI_GetPreviewScalingFactor());

    const double start = MP_TimerStart();
    std::printf("%s\nSave Project\n", SeriesRule());
    MP_ClearBuffer();

    // The planes are packed in the storage mode the project file names, so that reading
    // it unpacks them the same way.
    bool validMode = false;
    int saveMode = StoredSaveMode(settings, &validMode);
    // An absent key is valid (mode 3); only an invalid one is replaced, and mode 8 is written back
    // so that a later load unpacks with it.
    if (!validMode)
    {
        saveMode = 8;
        settings->setValue("SaveMode", saveMode);
    }
    // The options are read once and each job gets the same copy.
    const SBufferFileOptions options = SBufferFileOptions::Current();
    // Collects the new files of every job so that they are committed or discarded together.
    CBufferFileSet files;
    QStringList failures;
    {
        // The thread count follows from the memory a job needs at the full image size.
        const int threads = MP_CalcMaxThreadsForMemory(m_iWidth, m_iHeight, 14);
        PrintThreads(threads);
        CAlignmentThreadPool pool(threads);
        for (int i = 0; i < count; ++i)
        {
            const CExposure* exposure = m_vecExposures[i];
            const QString group = Group(i);
            // The keys of each image are written before its job is queued, whether or not the
            // packing later succeeds.
            settings->setValue(group + "FileName", exposure->m_strFileName);
            settings->setValue(group + "FilePath", exposure->m_strFilePath);
            settings->setValue(group + "Active", exposure->m_bActive);
            settings->setValue(group + "Master", exposure->m_bMaster);
            settings->setValue(group + "Dark", exposure->m_bDark);
            settings->setValue(group + "Flat", exposure->m_bFlat);
            settings->setValue(group + "Synthetic", exposure->m_bSynthetic);
            settings->setValue(group + "GlobalWeight", exposure->m_fGlobalWeight);
            settings->setValue(group + "ExposureValue", exposure->m_fExposureValue);
            settings->setValue(group + "AvgLuminance", exposure->m_fAverageLuminance);
            CAlignmentThread* job = pool.AddJob(eAJ_SAVE_EXPOSURE);
            job->m_pExposure = m_vecExposures[i];
            job->m_strImageFile = ImageFile(dataFolder, i);
            job->m_strMaskFile = MaskFile(dataFolder, i);
            job->m_Files = options;
            job->m_iSaveMode = saveMode;
            job->m_pFileSet = &files;
            // The packing of each image runs in row bands of a task group of its own.
            job->m_iGroup = i + 1;
            // Queueing fills the progress up to 75%: image 2 of 4 reports 0.375.
            progressSendMessage(9,
                                CExposureSeriesText::tr("Belichtungsreihenbild wird komprimiert") +
                                    QString(" ... %1/%2").arg(i + 1).arg(count),
                                0, float(i + 1) * 0.75f / float(count));
        }
        progressMessage(9, CExposureSeriesText::tr("Bitte Geduld"), 1);
        // All queued jobs run here; their results are read only after Run returns.
        pool.Run();
        for (const CAlignmentThread* job : pool.m_vJobs)
            if (job->m_iResult != 0) failures.append(job->m_strFailure);
    }
    // The old files are replaced only now that every new one is complete; files of
    // images the series no longer has (and image files of synthetic images) go after.
    if (failures.isEmpty() && !files.Commit()) failures.append(files.FirstFailure());
    // Every index up to kMaxExposures is visited: indices at or beyond count lose both files,
    // while a synthetic image loses its image file but keeps its mask file.
    if (failures.isEmpty())
        for (int i = 0; i < kMaxExposures; ++i)
        {
            if (i >= count || m_vecExposures[i]->m_bSynthetic) RemoveBufferFile(ImageFile(dataFolder, i));
            if (i >= count) RemoveBufferFile(MaskFile(dataFolder, i));
        }
    else
        files.Discard();

    for (const QString& reason : failures)
        progressMessage(9,
                        SafeFile::withReason(CExposureSeriesText::tr("Dateifehler:") + " " +
                                                 CExposureSeriesText::tr("Eine Datei konnte nicht geschrieben werden"),
                                             reason),
                        2);
    if (failures.isEmpty())
        progressMessage(9, CExposureSeriesText::tr("Projekt gespeichert"), 0);
    else
        IProject::NoteFailure();
    std::printf("%11.4f ms Save Project time\n", MP_TimerElapsedMs(start));
}

namespace
{
// The series' sizes as a project file gives them, checked before anything is allocated.
struct SStoredSizes
{
    int count = 0; // images to load, at most three
    unsigned stated = 0; // the count the file states (progress counts to it)
    int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    float scalingFactor = 0.0f;
    // Mode 3 until ReadStoredSizes reads the key.
    int saveMode = 3;
};

// Empty when the sizes can be used, else the reason they cannot.
QString ReadStoredSizes(const QSettings* settings, SStoredSizes* sizes)
{
    bool validMode = false;
    sizes->saveMode = StoredSaveMode(settings, &validMode);
    // The message quotes the raw key text, so a non-numeric value is shown as written.
    if (!validMode) return CExposureSeriesText::tr("Speichermodus %1 unbekannt").arg(settings->value("SaveMode").toString());
    bool ok = true;
    // Read as a 64-bit number so that negative and oversized counts are caught before narrowing; a
    // missing key means 0 images.
    const qlonglong stated = settings->value("ExposureSeries/Size", 0).toLongLong(&ok);
    if (!ok || stated < 0) return BufferFileResultText(eBufferFileBadSize);
    // Capped at 0xFFFFFFFF; it only scales the progress, while count decides how many images load.
    sizes->stated = unsigned(std::min<qlonglong>(stated, 0xFFFFFFFF));
    sizes->count = int(std::min<qlonglong>(stated, CExposureSeries::kMaxExposures));
    const qlonglong width = settings->value("ExposureSeries/Width", 0).toLongLong();
    const qlonglong height = settings->value("ExposureSeries/Height", 0).toLongLong();
    // A project with no images succeeds here, and all its sizes stay 0.
    if (sizes->count == 0) return QString();
    // The product is taken in double so that large sides cannot overflow: 10000×10000 is compared
    // as 1e8 against MaxImageMegapixels() × 1e6.
    if (width <= 0 || height <= 0 || double(width) * double(height) > MaxImageMegapixels() * 1e6)
        return BufferFileResultText(eBufferFileBadSize) + QString(": %1×%2").arg(width).arg(height);
    sizes->width = int(width);
    sizes->height = int(height);
    // The preview size follows from the full size; the stored one is not trusted.
    float w = 0.0f, h = 0.0f;
    // Recomputed from the current maximum megapixel setting, so the preview size can differ from
    // the one that was saved.
    MP_CalcSizeForMegapixelLimit(float(width), float(height), MP_UI_GetMaxMegapixel(), &w, &h, nullptr);
    sizes->previewWidth = int(w);
    sizes->previewHeight = int(h);
    if (sizes->previewWidth <= 0 || sizes->previewHeight <= 0) return BufferFileResultText(eBufferFileBadSize);
    const float factor = settings->value("ExposureSeries/ScalingFactor", 0.0f).toFloat();
    // Only a finite factor in (0, 1] is kept; anything else is recalculated from the full and
    // preview sizes.
    sizes->scalingFactor = std::isfinite(factor) && factor > 0.0f && factor <= 1.0f
                               ? factor
                               : MP_CalcPreviewScalingFactor(sizes->width, sizes->height, sizes->previewWidth,
                                                             sizes->previewHeight);
    return QString();
}
} // namespace

void CExposureSeries::LoadProject(QSettings* settings, const QString& dataFolder)
{
    progressMessage(10, CExposureSeriesText::tr("Lade Projektdatei."), 0);
    // The project replaces whatever the series held: its images are made with the sizes the
    // file states, never beside (or in the place of) the images of an earlier picture, and
    // the series image of that picture goes with them (the next calculation makes it anew).
    DeleteExposures();
    FreeBuffers();
    const auto refuse = [&](const QString& reason)
    {
        DeleteExposures();
        progressMessage(10, SafeFile::withReason(CExposureSeriesText::tr("Projekt could not be loaded"), reason), 2);
        IProject::NoteFailure();
    };
    SStoredSizes sizes;
    if (const QString reason = ReadStoredSizes(settings, &sizes); !reason.isEmpty())
    {
        refuse(reason);
        return;
    }
    m_iWidth = sizes.width;
    m_iHeight = sizes.height;
    m_iPreviewWidth = sizes.previewWidth;
    m_iPreviewHeight = sizes.previewHeight;
    if (sizes.count > 0) MP_UI_SetPreviewScalingFactor(sizes.scalingFactor);

    double start = MP_TimerStart();
    std::printf("%s\nLoad Project\n", SeriesRule());
    MP_ClearBuffer();

    for (int i = 0; i < sizes.count; ++i)
    {
        const QString group = Group(i);
        auto* exposure = new CExposure;
        exposure->m_KernelRun = m_KernelRun;
        m_vecExposures.append(exposure);
        // The stored path is only shown: the file is neither opened nor written.
        exposure->m_strFileName = settings->value(group + "FileName").toString();
        exposure->m_strFilePath = settings->value(group + "FilePath").toString();
        exposure->m_bActive = settings->value(group + "Active", false).toBool();
        exposure->m_bMaster = settings->value(group + "Master", false).toBool();
        exposure->m_bDark = settings->value(group + "Dark", false).toBool();
        exposure->m_bFlat = settings->value(group + "Flat", false).toBool();
        exposure->m_bSynthetic = settings->value(group + "Synthetic", false).toBool();
        exposure->m_fGlobalWeight = FiniteOr(settings->value(group + "GlobalWeight", 0.0f), 0.0f);
        exposure->m_fExposureValue = FiniteOr(settings->value(group + "ExposureValue", 0.0f), 0.0f);
        exposure->m_fAverageLuminance = FiniteOr(settings->value(group + "AvgLuminance", 0.0f), 0.0f);
        exposure->m_iWidth = m_iWidth;
        exposure->m_iHeight = m_iHeight;
        exposure->m_iPreviewWidth = m_iPreviewWidth;
        exposure->m_iPreviewHeight = m_iPreviewHeight;
        if (!exposure->AllocateBuffers())
        {
            refuse(SafeFile::reasonText(ENOMEM));
            return;
        }
        exposure->ClearMasks();
        // A synthetic image's planes are made again from the master below.
        if (exposure->m_bSynthetic)
            std::memset(exposure->m_pFullBuffer, 0, size_t(m_iWidth) * size_t(m_iHeight) * 6);
        if (exposure->m_bMaster)
        {
            if (m_pMaster == nullptr && !exposure->m_bSynthetic)
                m_pMaster = exposure;
            else
                exposure->m_bMaster = false;
        }
    }
    if (sizes.count > 0 && std::all_of(m_vecExposures.begin(), m_vecExposures.end(),
                                       [](const CExposure* e) { return e->m_bSynthetic; }))
    {
        refuse(CExposureSeriesText::tr("kein Originalbild"));
        return;
    }

    const SBufferFileOptions options = SBufferFileOptions::Current();
    QStringList failures;
    {
        const int threads = MP_CalcMaxThreadsForMemory(m_iWidth, m_iHeight, 14);
        PrintThreads(threads);
        CAlignmentThreadPool pool(threads);
        for (int i = 0; i < sizes.count; ++i)
        {
            CAlignmentThread* job = pool.AddJob(eAJ_LOAD_EXPOSURE);
            job->m_pExposure = m_vecExposures[i];
            job->m_strImageFile = ImageFile(dataFolder, i);
            job->m_strMaskFile = MaskFile(dataFolder, i);
            job->m_Files = options;
            job->m_iSaveMode = sizes.saveMode;
            job->m_iGroup = i + 1;
            progressSendMessage(10,
                                CExposureSeriesText::tr("Belichtungsreihenbild wird dekomprimiert") +
                                    QString(" ... %1/%2").arg(i + 1).arg(sizes.stated),
                                0, float(i + 1) * 0.8f / float(sizes.stated));
        }
        progressMessage(10, CExposureSeriesText::tr("Bitte Geduld"), 1);
        pool.Run();
        for (const CAlignmentThread* job : pool.m_vJobs)
            if (job->m_iResult != 0) failures.append(job->m_strFailure);
    }
    if (!failures.isEmpty())
    {
        // A series with an image that did not come back whole is not shown at all.
        refuse(failures.join("; "));
        return;
    }

    progressSendMessage(10, CExposureSeriesText::tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_TimerElapsedMs(start));
    start = MP_TimerStart();
    {
        const int threads = MP_CalcMaxThreadsForMemory(m_iWidth, m_iHeight, 1);
        PrintThreads(threads);
        CAlignmentThreadPool pool(threads);
        for (CExposure* exposure : m_vecExposures)
            pool.AddJob(eAJ_BUILD_PREVIEW_AFTER_LOAD)->m_pExposure = exposure;
        pool.Run();
    }
    progressSendMessage(10, CExposureSeriesText::tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    // Synthetic images are made from the master; without a stored one, one is chosen.
    if (m_pMaster == nullptr && !m_vecExposures.isEmpty()) UpdateMaster();
    UpdateSyntheticExposures();
    progressSendMessage(10, CExposureSeriesText::tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_TimerElapsedMs(start));
}
