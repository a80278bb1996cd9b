#include "model/ImageLoader.h"

#include "model/Exposure.h"
#include "model/ImageFileAccess.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace
{
// What a worker may take beyond the decode time limit before it is given up: an
// in-process decode (a large JPEG, PNG, TIFF or RAW within the budget) cannot be stopped
// from outside and may legitimately take longer than the helper's limit.
constexpr int kWaitMarginMs = 30000;
// Once cancelled, how long a worker gets to notice.
constexpr int kCancelGraceMs = 2000;
} // namespace

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load) {}

CLoadThread::~CLoadThread()
{
    m_result.release();
}

void CLoadThread::run()
{
    const QByteArray path8 = m_strPath.toLocal8Bit();
    SImageLoadResult result = ImageDecoding::Check(m_strPath);
    if (result.status == EImageLoadStatus::NotAnImage || result.status == EImageLoadStatus::Unsupported)
        progressMessage(1, ExtractFileName(m_strPath) + ": " + result.reason, 2);
    else if (m_bLoad)
    {
        const double start = MP_TimerStart();
        result = ImageDecoding::Load(m_strPath, true, &m_bCancel);
        if (MP_UI_GetTimingOutput())
            std::printf("%8.2f ms       Load: %s\n", MP_TimerElapsedMs(start), path8.constData());
        result.bitmap = rotateByExifOrientation(result.bitmap);
    }
    const QMutexLocker lock(&m_mutex);
    if (m_bAbandoned)
        result.release();
    else
        m_result = result;
}

SImageLoadResult CLoadThread::abandon()
{
    SImageLoadResult reported;
    reported.status = m_bCancel ? EImageLoadStatus::Cancelled : EImageLoadStatus::TimedOut;
    reported.reason =
        m_bCancel ? QCoreApplication::translate("ImageDecoding", "Abgebrochen")
                  : QCoreApplication::translate("ImageDecoding", "Zeitlimit beim Dekodieren überschritten");
    cancel();
    {
        const QMutexLocker lock(&m_mutex);
        m_bAbandoned = true;
        m_result.release();
    }
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (isFinished()) deleteLater();
    return reported;
}

SImageLoadResult CLoadThread::takeResult()
{
    const QMutexLocker lock(&m_mutex);
    SImageLoadResult result = m_result;
    m_result.bitmap = nullptr;
    return result;
}

CImageLoader::~CImageLoader()
{
    for (CLoadThread* thread : m_vecThreads)
    {
        thread->cancel();
        if (thread->wait(kCancelGraceMs))
            delete thread;
        else
            thread->abandon();
    }
    for (SImageLoadResult& result : m_vecResults)
        result.release();
}

void CImageLoader::addImage(const QString& path, bool load)
{
    m_vecThreads.append(new CLoadThread(path, load));
}

void CImageLoader::cancel()
{
    m_bCancel = true; // loadAll passes it on to the workers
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
    QVector<SImageLoadResult> given(m_vecThreads.size()); // entries of workers given up
    QVector<bool> givenUp(m_vecThreads.size(), false);
    const int bound = ImageDecoding::TimeLimitMs() + kWaitMarginMs;
    while (!m_bCancel)
    {
        bool open = false;
        for (int i = 0; i < m_vecThreads.size(); ++i)
            open = open || (!givenUp[i] && !m_vecThreads[i]->isFinished());
        if (!open) break;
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
        if (started == 0 && !hasPendingThreads())
        {
            // Only workers given up are left open; nothing more to start.
            bool running = false;
            for (int i = 0; i < m_vecThreads.size(); ++i)
                running = running || (!givenUp[i] && m_vecThreads[i]->isRunning());
            if (!running) break;
        }
        for (int i = 0; i < m_vecThreads.size(); ++i)
        {
            CLoadThread* thread = m_vecThreads[i];
            if (givenUp[i] || !thread->isRunning()) continue;
            QElapsedTimer clock;
            clock.start();
            while (!thread->wait(50))
            {
                if (m_bCancel) break;
                if (clock.elapsed() > bound)
                {
                    thread->cancel();
                    if (!thread->wait(kCancelGraceMs))
                    {
                        given[i] = thread->abandon();
                        givenUp[i] = true;
                    }
                    break;
                }
            }
            updateProgress();
        }
    }
    if (m_bCancel)
    {
        for (CLoadThread* thread : m_vecThreads)
            thread->cancel();
        for (int i = 0; i < m_vecThreads.size(); ++i)
            if (!givenUp[i] && !m_vecThreads[i]->wait(kCancelGraceMs))
            {
                given[i] = m_vecThreads[i]->abandon();
                givenUp[i] = true;
            }
    }
    for (int i = 0; i < m_vecThreads.size(); ++i)
    {
        CLoadThread* thread = m_vecThreads[i];
        SImageLoadResult result;
        if (givenUp[i])
            result = given[i];
        else if (thread->isFinished())
            result = thread->takeResult();
        else
        {
            result.status = EImageLoadStatus::Cancelled; // never started
            result.reason = QCoreApplication::translate("ImageDecoding", "Abgebrochen");
        }
        m_vecResults.append(result);
        m_vecPreviewLuminances.append(result.previewLuminance);
        if (!givenUp[i]) delete thread;
    }
    m_vecThreads.clear();
}
