/*
 * Keeps one image buffer per composite mask slot, plus a checkerboard buffer and a fallback
 * buffer, and allocates memory only for slots the mask description enables. tCreateImages reuses
 * the buffers while every enabled one still fits the requested size, and otherwise destroys them
 * all and recreates them, counting each one and setting the created state with the size. Tasks,
 * saving and loading walk the same enabled slots. Every task also runs on the checkerboard, which
 * is then re-filled with its pattern.
 */
#include "tools/painter/SePaImageContainer.h"

#include "engine/MP_Memory.h"

#include <QSettings>

namespace
{
bool compositeEnabled(int index)
{
    return CSePa_MaskDescription::sIsSlotEnabled(SEPA_TYPE_COMPOSITE, index);
}
} // namespace

CSePa_ImageContainer::CSePa_ImageContainer(QObject* owner) : QObject(owner)
{
    // Every slot gets a buffer object, enabled or not, so m_images never holds null and the loops
    // can dereference any index.
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
        m_images[size_t(i)] = std::make_unique<TSePa_ImageBuffer>(19, i, true, true);
    m_pCheckerboard = std::make_unique<TSePa_ImageBuffer>();
    m_pFallback = std::make_unique<TSePa_ImageBuffer>();
}

CSePa_ImageContainer::~CSePa_ImageContainer()
{
    DestroyImages();
}

void CSePa_ImageContainer::tCreateImages(const QSize& size)
{
    if (m_bCreated)
    {
        // Any enabled slot that no longer fits the size triggers DestroyImages, which clears
        // m_bCreated and ends the loop; when all slots fit, nothing is reallocated.
        for (int i = 0; i < SEPA_COMPOSITE_MASKS && m_bCreated; ++i)
            if (compositeEnabled(i) && !IsBufferValid(*m_images[size_t(i)], size)) DestroyImages();
        if (m_bCreated) return;
    }
    SetNotCreated();
    ResetCounters();
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        if (!compositeEnabled(i)) continue;
        TSePa_ImageBuffer& image = *m_images[size_t(i)];
        image.Create(size, Helper::eCP_ON_FIRST_USE);
        image.m_pParam->Reset();
        Count(image);
    }
    // SetCheckerboard fills this buffer right after creation.
    m_pCheckerboard->Create(size, Helper::eCP_NO_CLEAR);
    m_pCheckerboard->m_pParam->Reset();
    Count(*m_pCheckerboard);
    m_pCheckerboard->SetCheckerboard();
    SetCreated(size);
}

void CSePa_ImageContainer::DestroyImages()
{
    SetNotCreated();
    ResetCounters();
    auto release = [&](TSePa_ImageBuffer& buffer) {
        // Only buffers that hold data are counted for the destroy.
        if (buffer.RawData() != nullptr) Count(buffer);
        buffer.Release();
    };
    release(*m_pCheckerboard);
    for (auto& image : m_images)
        release(*image);
    CommitDestroy();
}

void CSePa_ImageContainer::CheckAvailable()
{
    // m_bAvailable ends true only when both checks pass; each failure throws with the flag left
    // false.
    m_bAvailable = false;
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    if (m_iWidth <= 0 || m_iHeight <= 0) throw Helper::CExceptionInvalidParameter();
    m_bAvailable = true;
}

TSePa_ImageBuffer& CSePa_ImageContainer::GetImage(int index)
{
    // An index out of range, or no images created, yields the released fallback buffer instead of
    // an invalid reference.
    if (m_bCreated && index >= 0 && index < SEPA_COMPOSITE_MASKS) return *m_images[size_t(index)];
    m_pFallback->Release();
    return *m_pFallback;
}

QVector<TSePa_ImageBuffer*> CSePa_ImageContainer::TaskBuffers(int selector)
{
    QVector<TSePa_ImageBuffer*> buffers;
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
        if ((selector < 0 || selector > 3 || selector == i) && compositeEnabled(i)) buffers.append(m_images[size_t(i)].get());
    return buffers;
}

void CSePa_ImageContainer::tPerformTask(int kind, int selector, const QRect& rect, TSePa_ImageBuffer& work)
{
    std::printf("CSePa_ImageContainer::%s()\n", SePa_TaskName(kind));
    for (TSePa_ImageBuffer* image : TaskBuffers(selector))
        tPerformTask(kind, rect, work, *image);
    tPerformTask(kind, rect, work, *m_pCheckerboard);
    m_pCheckerboard->SetCheckerboard();
}

void CSePa_ImageContainer::tSave(QSettings* settings, const QString& folder)
{
    std::printf("CSePa_ImageContainer::tSave()\n");
    if (!m_bCreated)
    {
        std::printf("CSePa_ImageContainer::Save() -> There is nothing to save...\n");
        return;
    }
    // A record is written for every enabled slot, but only occupied buffers are queued for file
    // transfer.
    m_fileSet.Clear();
    settings->setValue(QStringLiteral("CompositeImageResolution"), GetSize());
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        if (!compositeEnabled(i)) continue;
        TSePa_ImageBuffer& image = *m_images[size_t(i)];
        SaveRecord(settings, image);
        if (image.m_pParam->bOccupied) m_fileSet.AddBuffer(GetFileName(folder, QStringLiteral("CompositeImage"), i), &image);
    }
    TransferFiles(true);
}

void CSePa_ImageContainer::tLoad(QSettings* settings, const QString& folder, const SSePa_DataVersion& version)
{
    std::printf("CSePa_ImageContainer::tLoad()\n");
    // Loading always starts from released buffers. A missing or zero resolution means there is
    // nothing to load, since tSave writes it only once images exist.
    DestroyImages();
    const QSize size = settings->value(QStringLiteral("CompositeImageResolution"), QSize(0, 0)).toSize();
    if (size.width() <= 0 || size.height() <= 0)
    {
        std::printf("CSePa_ImageContainer::tLoad() -> There is nothing to load...\n");
        return;
    }
    if (MP_ImageExceedsLimit(size.width(), size.height())) throw Helper::CExceptionIOFailure();
    tCreateImages(size);
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    m_fileSet.Clear();
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        if (!compositeEnabled(i)) continue;
        TSePa_ImageBuffer& image = *m_images[size_t(i)];
        LoadRecord(settings, image, version);
        if (image.m_pParam->bOccupied) m_fileSet.AddBuffer(GetFileName(folder, QStringLiteral("CompositeImage"), i), &image);
    }
    TransferFiles(false);
}
