#include "app/ThreadSafePixmap.h"

#include "app/HDRMainWindow.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

SThreadSafePixmap::SThreadSafePixmap(const QImage* image)
{
    create(image);
}

namespace
{
QPixmap convert(const QImage* image)
{
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

// The longest a waiting worker sleeps between two looks at the done flag.
constexpr unsigned long PIXMAP_WAIT_MS = 5;
} // namespace

void SThreadSafePixmap::create(const QImage* image)
{
    pImage = image;
    if (g_pMainWindow != nullptr)
        g_pMainWindow->CreatePixmapThreadSafe(this);
    else if (QThread::currentThread() == QCoreApplication::instance()->thread())
        pixmap = convert(image); // a window shown without the main window (tools, tests)
    else
        pixmap = QPixmap(); // pixmaps are made on the GUI thread only
}

void HDRMainWindow::CreatePixmapThreadSafe(SThreadSafePixmap* pRequest)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        // On the GUI thread the conversion is a plain call. The request slot belongs to
        // the worker requests, one of which may be waiting for its turn right now.
        pRequest->pixmap = convert(pRequest->pImage);
        return;
    }

    // Worker threads: one request at a time in the slot.
    QMutexLocker request(&m_PixmapRequestMutex);
    QMutexLocker lock(&m_PixmapMutex);
    m_pPendingPixmap = pRequest;
    m_bPixmapDone.store(false, std::memory_order_release);
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapDone.load(std::memory_order_acquire))
        m_PixmapWaitCondition.wait(&m_PixmapMutex, PIXMAP_WAIT_MS);
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    SThreadSafePixmap* request = nullptr;
    {
        QMutexLocker lock(&m_PixmapMutex);
        if (m_bPixmapDone.load(std::memory_order_acquire)) return;
        request = m_pPendingPixmap;
    }
    if (!request) return;
    QPixmap pixmap = convert(request->pImage);
    QMutexLocker lock(&m_PixmapMutex);
    request->pixmap = std::move(pixmap);
    m_bPixmapDone.store(true, std::memory_order_release);
    m_PixmapWaitCondition.wakeAll();
}
