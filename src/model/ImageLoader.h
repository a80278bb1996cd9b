#pragma once
// A queue that reads image files with worker threads, as many at a time as a series has
// exposures, and hands back one load result per file in the order the files were added;
// and the decode of a series' files ahead of their turn.

#include "model/ImageDecoding.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <memory>

// The files of one series decoded, one after another on a thread of its own, before the
// series asks for them: the batch decodes the next series' files while the current one
// computes. A picture decoded ahead (upright, with its preview luminance) goes to the
// load of its file while the file is as it was; a file whose decode failed is decoded
// again in its turn, so that its failure and message come then, as without the decode
// ahead. What the library reports while decoding ahead is printed when the picture is
// handed over.
class CDecodeAhead
{
public:
    explicit CDecodeAhead(const QStringList& files);
    // Stops the decodes, waits for them and releases every picture not taken.
    ~CDecodeAhead();
    CDecodeAhead(const CDecodeAhead&) = delete;
    CDecodeAhead& operator=(const CDecodeAhead&) = delete;

    // Returns once every file is decoded (or the decodes were stopped).
    void waitUntilDecoded();
    // Waits until the files are decoded, then moves out the picture of path (the caller
    // owns its bitmap); a result without bitmap when there is none to hand over: the file
    // is not one of the list, failed to decode, was taken already or changed since.
    // Callable from any thread.
    SImageLoadResult take(const QString& path);

private:
    struct SDecoded
    {
        QString path;
        ImageDecoding::SFileStamp stamp;
        SImageLoadResult result;
        QList<QByteArray> lines; // what the library reported, not yet printed
    };
    void decodeAll();

    QMutex m_mutex; // guards the hand-over
    std::atomic<bool> m_bStop{false};
    QVector<SDecoded> m_vecDecoded;
    std::unique_ptr<QThread> m_pThread;
};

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
    ImageDecoding::SizeKnown m_fnSizeKnown;  // passed to the decode
    CDecodeAhead* m_pDecodedAhead = nullptr; // asked for the picture before decoding it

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

    // decodedAhead, when set, is asked for the file's picture first.
    void addImage(const QString& path, bool load, CDecodeAhead* decodedAhead = nullptr);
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

    // One worker per exposure of a series: its files decode side by side.
    int m_iMaxThreads = 3;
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
