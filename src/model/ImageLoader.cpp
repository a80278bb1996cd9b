/*
 * Loads a queue of image files with worker threads, and can decode the files of a later series
 * beforehand on one background thread. Each worker checks its file, then takes a picture already
 * decoded if there is one and otherwise decodes it. loadAll starts the workers in groups, waits
 * for them under a time bound and collects the results in the order of adding. Bitmaps are passed
 * on by clearing the giver's pointer, so that each has one owner. A worker that does not stop in
 * time is detached from the queue and disposes of itself.
 */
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
// Once cancelled, how long a worker gets to notice.
constexpr int kCancelGraceMs = 2000;
} // namespace

CDecodeAhead::CDecodeAhead(const QStringList& files)
{
    for (const QString& file : files)
        m_vecDecoded.append(SDecoded{file, {}, {}, {}});
    // Started only once the list is complete: the thread keeps references into m_vecDecoded, which
    // must not grow from here on.
    m_pThread.reset(QThread::create([this] { decodeAll(); }));
    m_pThread->start(QThread::InheritPriority);
}

CDecodeAhead::~CDecodeAhead()
{
    // The flag ends the loop before the next file and is also the cancel flag of the decode under
    // way. The entries may be released only after the wait, since the thread writes them without a
    // lock.
    m_bStop = true;
    m_pThread->wait();
    for (SDecoded& decoded : m_vecDecoded)
        decoded.result.release();
}

void CDecodeAhead::decodeAll()
{
    for (SDecoded& decoded : m_vecDecoded)
    {
        if (m_bStop.load()) break;
        // The stamp of before the decode: a file changed meanwhile is read again.
        decoded.stamp = ImageDecoding::Stamp(decoded.path);
        // The held lines are a per-thread setting, so it has to be made here on the decoding
        // thread, and undone before the entry's list is left.
        FreeImageHoldLines(&decoded.lines);
        SImageLoadResult result = ImageDecoding::Load(decoded.path, true, &m_bStop);
        result.bitmap = rotateByExifOrientation(result.bitmap);
        FreeImageHoldLines(nullptr);
        if (result.status == EImageLoadStatus::Loaded && result.bitmap != nullptr)
            decoded.result = result;
        else
        {
            // Decoded again in its turn, and reported then.
            result.release();
            decoded.lines.clear();
        }
    }
}

void CDecodeAhead::waitUntilDecoded()
{
    m_pThread->wait();
}

SImageLoadResult CDecodeAhead::take(const QString& path)
{
    const QMutexLocker lock(&m_mutex);
    // The wait covers the whole list, not just the file asked for; after it no one but the holder
    // of the lock touches the entries.
    waitUntilDecoded();
    for (SDecoded& decoded : m_vecDecoded)
    {
        // An entry already taken has no bitmap and is passed over, so a path listed twice can be
        // handed out twice.
        if (decoded.path != path || decoded.result.bitmap == nullptr) continue;
        SImageLoadResult result = decoded.result;
        // Emptied before the stamp is compared: the entry is used up either way, and the
        // destructor cannot release the bitmap again.
        decoded.result = SImageLoadResult();
        if (!(ImageDecoding::Stamp(path) == decoded.stamp))
        {
            result.release();
            return SImageLoadResult();
        }
        for (const QByteArray& line : decoded.lines)
            std::fputs(line.constData(), stdout);
        decoded.lines.clear();
        return result;
    }
    return SImageLoadResult();
}

std::atomic<int> CLoadThread::s_iLive{0};

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load)
{
    ++s_iLive;
}

CLoadThread::~CLoadThread()
{
    m_result.release();
    --s_iLive;
}

int CLoadThread::liveCount()
{
    return s_iLive.load();
}

void CLoadThread::run()
{
    const QByteArray path8 = m_strPath.toLocal8Bit();
    SImageLoadResult result = ImageDecoding::Check(m_strPath);
    if (result.status == EImageLoadStatus::NotAnImage)
        progressMessage(1,
                        ExtractFileName(m_strPath) + ": " +
                            QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                        2);
    else if (result.status == EImageLoadStatus::Unsupported)
        progressMessage(1, ExtractFileName(m_strPath) + ": " + result.reason, 2);
    else if (m_bLoad)
    {
        const double start = MP_TimerStart();
        // A picture decoded ahead of its turn, or to examine the file a moment ago, is
        // already upright.
        if (m_pDecodedAhead != nullptr) result = m_pDecodedAhead->take(m_strPath);
        // An empty result from take has status NotAnImage, which leads on to the kept picture and,
        // failing that, to a real decode.
        if (result.status != EImageLoadStatus::Loaded) result = ImageDecoding::TakeKept(m_strPath);
        const bool kept = result.status == EImageLoadStatus::Loaded;
        if (!kept) result = ImageDecoding::Load(m_strPath, true, &m_bCancel, m_fnSizeKnown);
        if (MP_UI_GetTimingOutput())
            std::printf("%8.2f ms       Load%s: %s\n", MP_TimerElapsedMs(start), kept ? " (kept)" : "",
                        path8.constData());
        if (!kept) result.bitmap = rotateByExifOrientation(result.bitmap);
    }
    // Under the lock either the result is stored before abandon() releases it, or the abandoned
    // flag is seen here and the bitmap released at once.
    const QMutexLocker lock(&m_mutex);
    if (m_bAbandoned)
        result.release();
    else
        m_result = result;
}

SImageLoadResult CLoadThread::abandon(EImageLoadStatus why)
{
    SImageLoadResult reported;
    reported.status = why;
    reported.reason =
        why == EImageLoadStatus::TimedOut
            ? QCoreApplication::translate("ImageDecoding", "Zeitlimit beim Dekodieren überschritten")
            : QCoreApplication::translate("ImageDecoding", "Abgebrochen");
    cancel();
    {
        const QMutexLocker lock(&m_mutex);
        m_bAbandoned = true;
        m_result.release();
    }
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    // The thread may have ended before the connection was made, and its finished signal would then
    // be missed. Asking for the deletion twice does no harm.
    if (isFinished()) deleteLater();
    return reported;
}

SImageLoadResult CLoadThread::takeResult()
{
    const QMutexLocker lock(&m_mutex);
    SImageLoadResult result = m_result;
    // Only the pointer is cleared, so the destructor leaves the caller's bitmap alone.
    m_result.bitmap = nullptr;
    return result;
}

CImageLoader::~CImageLoader()
{
    for (CLoadThread* thread : m_vecThreads)
    {
        if (thread == nullptr) continue;
        thread->cancel();
        // A worker that was never started counts as waited for at once and is deleted here.
        if (thread->wait(kCancelGraceMs))
            delete thread;
        else
            thread->abandon(EImageLoadStatus::Cancelled);
    }
    // Releases whatever is still in m_vecResults; a caller keeping a bitmap must clear its pointer
    // there first.
    for (SImageLoadResult& result : m_vecResults)
        result.release();
}

void CImageLoader::addImage(const QString& path, bool load, CDecodeAhead* decodedAhead)
{
    m_vecThreads.append(new CLoadThread(path, load));
    m_vecThreads.last()->m_pDecodedAhead = decodedAhead;
    // Keeps m_vecGivenUp index for index with m_vecThreads. decodedAhead is only borrowed and must
    // outlive the worker.
    m_vecGivenUp.append(SImageLoadResult());
}

void CImageLoader::cancel()
{
    // Nothing sets the flag back, so a later loadAll on this loader starts no worker and reports
    // its files as cancelled.
    m_bCancel = true; // loadAll passes it on to the workers
}

bool CImageLoader::allFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread != nullptr && !thread->isFinished()) return false;
    return true;
}

bool CImageLoader::hasPendingThreads() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread != nullptr && !thread->isRunning() && !thread->isFinished()) return true;
    return false;
}

void CImageLoader::updateProgress() const
{
    int finished = 0;
    // A null entry is a worker given up and counts as finished: with four files, one given up and
    // one done give 0.5.
    for (const CLoadThread* thread : m_vecThreads)
        finished += thread == nullptr || thread->isFinished() ? 1 : 0;
    progressSendValue(1, m_vecThreads.isEmpty() ? 1.0f : float(finished) / float(m_vecThreads.size()));
}

void CImageLoader::giveUp(int index, EImageLoadStatus why)
{
    m_vecGivenUp[index] = m_vecThreads[index]->abandon(why);
    m_vecThreads[index] = nullptr; // it deletes itself once it ends
}

void CImageLoader::loadAll()
{
    progressRegisterStage(1, 0);
    progressMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    // With the defaults 8000 + 30000 = 38000 ms, counted for each worker from when its wait
    // begins, not from its start.
    const int bound = ImageDecoding::TimeLimitMs() + m_iWaitMarginMs;
    while (!m_bCancel && !allFinished())
    {
        // Counted anew in each pass: five files with a limit of three run as three, then two once
        // those have ended or been given up.
        int started = 0;
        for (CLoadThread* thread : m_vecThreads)
        {
            if (started >= m_iMaxThreads) break;
            if (thread == nullptr || thread->isRunning() || thread->isFinished()) continue;
            const char* what = thread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                               : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            progressMessage(1,
                            QCoreApplication::translate("CImageLoader", what) + ": " +
                                ExtractFileName(thread->m_strPath),
                            0);
            thread->start(QThread::InheritPriority);
            ++started;
        }
        // Wait for this cycle's workers, each at most the bound; one still busy then is
        // cancelled and, when it does not stop either, given up.
        for (int i = 0; i < m_vecThreads.size() && !m_bCancel; ++i)
        {
            CLoadThread* thread = m_vecThreads[i];
            if (thread == nullptr || !thread->isRunning()) continue;
            QElapsedTimer clock;
            clock.start();
            // Waits in slices of 50 ms so that a cancel from another thread is noticed soon.
            while (!thread->wait(50) && !m_bCancel)
                if (clock.elapsed() > bound)
                {
                    thread->cancel();
                    if (!thread->wait(kCancelGraceMs)) giveUp(i, EImageLoadStatus::TimedOut);
                    break;
                }
            updateProgress();
        }
    }
    if (m_bCancel)
    {
        // All are told to stop before any is waited for, so their grace periods overlap.
        for (CLoadThread* thread : m_vecThreads)
            if (thread != nullptr) thread->cancel();
        for (int i = 0; i < m_vecThreads.size(); ++i)
            if (m_vecThreads[i] != nullptr && !m_vecThreads[i]->wait(kCancelGraceMs))
                giveUp(i, EImageLoadStatus::Cancelled);
    }
    for (int i = 0; i < m_vecThreads.size(); ++i)
    {
        CLoadThread* thread = m_vecThreads[i];
        // Holds the timeout or cancel result if the worker was given up, else an empty one that is
        // replaced below.
        SImageLoadResult result = m_vecGivenUp[i];
        if (thread != nullptr && thread->isFinished())
            result = thread->takeResult();
        else if (thread != nullptr)
        {
            result.status = EImageLoadStatus::Cancelled; // never started
            result.reason = QCoreApplication::translate("ImageDecoding", "Abgebrochen");
        }
        m_vecResults.append(result);
        m_vecPreviewLuminances.append(result.previewLuminance);
        delete thread;
    }
    m_vecThreads.clear();
    m_vecGivenUp.clear();
}
