/*
 * Drives CImageLoader, which takes files through addImage, runs them with loadAll and leaves
 * results and preview luminances in the order the files were added. The second argument of
 * addImage chooses between decoding a file and only checking that it is readable. Progress
 * messages are caught with CProgressCapture and looked up by their text. The last test uses a
 * POSIX FIFO to make a worker block. It shows that loadAll still returns after the time bound, and
 * that the stuck CLoadThread ends and deletes itself once the pipe is released.
 */
#include "model/ImageLoader.h"

#include "ModelTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(ImageLoader, EmptyQueueFinishesAtOnce)
{
    CImageLoader loader;
    // With nothing added, the loader reports itself finished before loadAll and has no threads
    // waiting; loadAll then leaves both result vectors empty.
    EXPECT_TRUE(loader.allFinished());
    EXPECT_FALSE(loader.hasPendingThreads());
    loader.loadAll();
    EXPECT_TRUE(loader.m_vecResults.isEmpty());
    EXPECT_TRUE(loader.m_vecPreviewLuminances.isEmpty());
}

TEST(ImageLoader, ResultsKeepTheOrderOfTheFiles)
{
    CProgressCapture progress;
    QTemporaryDir dir;
    const int widths[] = {20, 30, 40};
    CImageLoader loader;
    // Widths of 20, 30 and 40 make each result identify its file. The checks below therefore prove
    // that results follow the order of addImage, not the order in which workers finish.
    for (int w : widths)
    {
        BitmapPtr bitmap = MakeRgb24(w, 10, [](int, int) { return 0x102030u; });
        const QString path = dir.filePath(QString("f%1.png").arg(w));
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), path.toLocal8Bit().constData()));
        loader.addImage(path, true);
    }
    WriteBytes(dir.filePath("words.txt"), "plain text");
    // Two failures with different causes: words.txt is typed as no image at all and gets
    // NotAnImage, while fake.jpg is taken as JPEG by its name, then fails to decode and gets
    // Damaged with a reason.
    loader.addImage(dir.filePath("words.txt"), true);
    WriteBytes(dir.filePath("fake.jpg"), "plain text");
    loader.addImage(dir.filePath("fake.jpg"), true);
    // Adding files queues work, which hasPendingThreads reports before loadAll runs it.
    EXPECT_TRUE(loader.hasPendingThreads());
    loader.loadAll();

    ASSERT_EQ(loader.m_vecResults.size(), 5);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(loader.m_vecResults[i].status, EImageLoadStatus::Loaded);
        ASSERT_NE(loader.m_vecResults[i].bitmap, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(loader.m_vecResults[i].bitmap)), widths[i]);
        // Each decoded PNG reports −1 as its preview luminance.
        EXPECT_EQ(loader.m_vecPreviewLuminances[i], -1.0f);
    }
    EXPECT_EQ(loader.m_vecResults[3].bitmap, nullptr);
    EXPECT_EQ(loader.m_vecResults[3].status, EImageLoadStatus::NotAnImage);
    EXPECT_EQ(loader.m_vecResults[4].bitmap, nullptr);
    EXPECT_EQ(loader.m_vecResults[4].status, EImageLoadStatus::Damaged);
    EXPECT_FALSE(loader.m_vecResults[4].reason.isEmpty());
    // After loadAll the thread list is empty again.
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
    EXPECT_TRUE(progress.Has("words.txt: Datei ist kein Bild", 2));
    EXPECT_EQ(progress.Count("fake.jpg: Datei ist kein Bild"), 0); // typed by its name, then unreadable
    // The first queued file is announced with the loading message and 0 as second argument, while
    // the refusals above use 2.
    EXPECT_TRUE(progress.Has("Lade Bild: f20.png", 0));
}

TEST(ImageLoader, CheckOnlyMarksReadableFiles)
{
    QTemporaryDir dir;
    BitmapPtr bitmap = MakeRgb24(8, 8, [](int, int) { return 0u; });
    const QString image = dir.filePath("a.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), image.toLocal8Bit().constData()));
    WriteBytes(dir.filePath("b.txt"), "x");
    CImageLoader loader;
    // false asks only for a check: the file is typed and marked Checked, and its pixels are left
    // undecoded.
    loader.addImage(image, false);
    loader.addImage(dir.filePath("b.txt"), false);
    loader.loadAll();
    ASSERT_EQ(loader.m_vecResults.size(), 2);
    EXPECT_EQ(loader.m_vecResults[0].status, EImageLoadStatus::Checked);
    EXPECT_TRUE(loader.m_vecResults[0].readable());
    EXPECT_EQ(loader.m_vecResults[0].bitmap, nullptr); // a check decodes nothing
    // Checking a text file gives NotAnImage, and readable() reports it as false.
    EXPECT_EQ(loader.m_vecResults[1].status, EImageLoadStatus::NotAnImage);
    EXPECT_FALSE(loader.m_vecResults[1].readable());
}

TEST(ImageLoader, UnrunQueueIsCleanedUp)
{
    QTemporaryDir dir;
    CImageLoader loader;
    // The file never exists and loadAll is never called. The loader goes out of scope with work
    // still queued, and the test passes only if that destruction returns.
    loader.addImage(dir.filePath("never.png"), true);
    EXPECT_TRUE(loader.hasPendingThreads());
}

// A worker stuck where nothing can stop it (here: reading a pipe nobody writes) is given
// up after the bound; the caller gets an answer and the worker cleans up after itself.
TEST(ImageLoader, StuckWorkerIsGivenUpAfterTheBound)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("stuck.png");
    // A reader that opens a FIFO waits until some process opens it for writing, so decoding
    // stuck.png hangs where no flag can reach it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    BitmapPtr bitmap = MakeRgb24(8, 8, [](int, int) { return 0u; });
    const QString image = dir.filePath("fine.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), image.toLocal8Bit().constData()));
    // A bound far above what an 8×8 picture needs on a busy machine, far below for ever.
    ImageDecoding::SetTimeLimitMs(3000);
    QElapsedTimer clock;
    clock.start();
    {
        CImageLoader loader;
        loader.m_iWaitMarginMs = 300;
        loader.addImage(fifo, true);
        loader.addImage(image, true);
        loader.loadAll();
        // Ten times the 3000 ms bound: loadAll must come back although one worker never ends.
        EXPECT_LT(clock.elapsed(), 30000);
        ASSERT_EQ(loader.m_vecResults.size(), 2);
        // The stuck file is reported TimedOut with a reason, while the good file after it still
        // loads, so one hung worker does not hold up the rest.
        EXPECT_EQ(loader.m_vecResults[0].status, EImageLoadStatus::TimedOut);
        EXPECT_FALSE(loader.m_vecResults[0].reason.isEmpty());
        EXPECT_EQ(loader.m_vecResults[1].status, EImageLoadStatus::Loaded);
    }
    // The bound goes back to 0 before the rest of this test and any later test.
    ImageDecoding::SetTimeLimitMs(0);
    // Let the stuck reader go (each time it opens the pipe again): it ends, and the thread
    // deletes itself.
    EXPECT_EQ(CLoadThread::liveCount(), 1);
    const QByteArray fifoPath = QFile::encodeName(fifo);
    QElapsedTimer wait;
    wait.start();
    // Polls for at most 60 seconds; each round opens the FIFO, sleeps 10 ms and delivers pending
    // events.
    while (CLoadThread::liveCount() > 0 && wait.elapsed() < 60000)
    {
        // With O_NONBLOCK, an open for writing fails at once while no reader has the FIFO open,
        // and succeeds while one does. Closing it straight away gives that reader end of file, so
        // its read finishes.
        const int fd = ::open(fifoPath.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        QThread::msleep(10);
        QCoreApplication::sendPostedEvents(); // the queued call of deleteLater
        // DeferredDelete is named explicitly so that the deletion posted by deleteLater is carried
        // out here, outside an event loop, and liveCount can fall to 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(CLoadThread::liveCount(), 0);
}
