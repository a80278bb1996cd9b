#include "model/ImageLoader.h"

#include "model/Exposure.h"
#include "model/ImageFileAccess.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>

#include <cstdio>

FIBITMAP* const CLoadThread::kCheckedMarker = reinterpret_cast<FIBITMAP*>(1);

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load) {}

void CLoadThread::run()
{
    const QByteArray path8 = m_strPath.toLocal8Bit();
    if (ReadableImageFormat(m_strPath) == FIF_UNKNOWN)
    {
        progressMessage(1, ExtractFileName(m_strPath) + ": " + tr("Datei ist kein Bild"), 2);
        return;
    }
    if (!m_bLoad)
    {
        m_pResult = kCheckedMarker;
        return;
    }
    const double start = MP_TimerStart();
    FIBITMAP* bitmap = LoadImageToFiBitmap(m_strPath, &m_fPreviewLuminance);
    if (MP_UI_GetTimingOutput())
        std::printf("%8.2f ms       Load: %s\n", MP_TimerElapsedMs(start), path8.constData());
    m_pResult = rotateByExifOrientation(bitmap);
}

CImageLoader::~CImageLoader()
{
    for (CLoadThread* thread : m_vecThreads)
    {
        thread->wait();
        if (thread->m_pResult != nullptr && thread->m_pResult != CLoadThread::kCheckedMarker)
            FreeImage_Unload(thread->m_pResult);
        delete thread;
    }
}

void CImageLoader::addImage(const QString& path, bool load)
{
    m_vecThreads.append(new CLoadThread(path, load));
}

bool CImageLoader::allFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread->isFinished()) return false;
    return true;
}

bool CImageLoader::hasPendingThreads() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread->isRunning() && !thread->isFinished()) return true;
    return false;
}

void CImageLoader::updateProgress() const
{
    int finished = 0;
    for (const CLoadThread* thread : m_vecThreads)
        finished += thread->isFinished() ? 1 : 0;
    progressSendValue(1, m_vecThreads.isEmpty() ? 1.0f : float(finished) / float(m_vecThreads.size()));
}

void CImageLoader::loadAll()
{
    progressRegisterStage(1, 0);
    progressMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    while (!allFinished())
    {
        int started = 0;
        for (CLoadThread* thread : m_vecThreads)
        {
            if (started >= m_iMaxThreads) break;
            if (thread->isRunning() || thread->isFinished()) continue;
            const char* what = thread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                               : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            progressMessage(1,
                            QCoreApplication::translate("CImageLoader", what) + ": " +
                                ExtractFileName(thread->m_strPath),
                            0);
            thread->start(QThread::InheritPriority);
            ++started;
        }
        for (CLoadThread* thread : m_vecThreads)
        {
            if (thread->isRunning())
            {
                thread->wait();
                updateProgress();
            }
        }
    }
    for (CLoadThread* thread : m_vecThreads)
    {
        m_vecResults.append(thread->m_pResult);
        m_vecPreviewLuminances.append(thread->m_fPreviewLuminance);
        delete thread;
    }
    m_vecThreads.clear();
}
