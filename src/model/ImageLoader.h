#pragma once
// A queue that reads image files with worker threads, at most two at a time, and hands
// back one load result per file in the order the files were added.

#include "model/ImageDecoding.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class CLoadThread : public QThread
{
    Q_OBJECT

public:
    CLoadThread(const QString& path, bool load);
    ~CLoadThread() override;

    // Workers that exist, given-up ones included until they have ended and deleted
    // themselves (their deletion needs the event loop).
    static int liveCount();

    // Asks a running decode to stop; the result then says so.
    void cancel() { m_bCancel = true; }
    // Gives the thread up while it still runs: it deletes itself and what it decoded once
    // it ends. Returns the result to report in its place (why: timed out or cancelled).
    SImageLoadResult abandon(EImageLoadStatus why);
    // Moves the result out (the caller owns its bitmap).
    SImageLoadResult takeResult();

    QString m_strPath;
    bool m_bLoad;
    ImageDecoding::SizeKnown m_fnSizeKnown; // passed to the decode

protected:
    void run() override;

private:
    static std::atomic<int> s_iLive;
    std::atomic<bool> m_bCancel{false};
    QMutex m_mutex; // guards the two below between run() and abandon()
    SImageLoadResult m_result;
    bool m_bAbandoned = false;
};

class CImageLoader
{
public:
    CImageLoader() = default;
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void addImage(const QString& path, bool load);
    // Runs the whole queue; afterwards the result vector holds one entry per added file
    // and the caller owns the bitmaps. The calling thread waits for each worker at most
    // the decode time limit and a margin; a worker still busy then is cancelled and
    // given up, and its entry says the time ran out.
    void loadAll();
    // Cancels every queued and running load; loadAll then returns soon, with the
    // entries that did not finish marked cancelled. Callable from any thread.
    void cancel();
    bool allFinished() const;
    bool hasPendingThreads() const;
    void updateProgress() const;

    int m_iMaxThreads = 2;
    // What a worker may take beyond the decode time limit before it is given up: an
    // in-process decode (a large JPEG, PNG, TIFF or RAW within the budget) cannot be
    // stopped from outside and may legitimately take longer than the helper's limit.
    int m_iWaitMarginMs = 30000;
    // A worker given up leaves a null entry here and its result in m_vecGivenUp.
    QVector<CLoadThread*> m_vecThreads;
    QVector<SImageLoadResult> m_vecResults;
    QVector<float> m_vecPreviewLuminances;

private:
    void giveUp(int index, EImageLoadStatus why);

    QVector<SImageLoadResult> m_vecGivenUp;
    std::atomic<bool> m_bCancel{false};
};
