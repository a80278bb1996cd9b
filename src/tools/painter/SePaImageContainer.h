#pragma once
// The images of the painter's composite masks (one 16-bit RGB image per composite slot at
// the mask size), the checkerboard shown behind transparent parts and an always empty
// fallback. GUI thread only.

#include "tools/painter/SePaBuffers.h"
#include "tools/painter/SePaMaskTypes.h"

#include <QObject>

#include <array>
#include <memory>

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer>
{
    Q_OBJECT

public:
    explicit CSePa_ImageContainer(QObject* owner = nullptr);
    ~CSePa_ImageContainer() override;

    // Creates the images and the checkerboard at size, or keeps them when they have it.
    // A size below 1 x 1 throws Helper::CExceptionInvalidParameter.
    void tCreateImages(const QSize& size);
    void DestroyImages();
    // Throws CSePa_ExceptionImagesNotAvailable when not created.
    void CheckAvailable();
    bool IsAvailable() const { return m_bAvailable; }
    void EndAvailable() { m_bAvailable = false; }

    // The image of composite slot 0..3 when created, else the emptied fallback.
    TSePa_ImageBuffer& GetImage(int index);
    TSePa_ImageBuffer& GetCheckerboard() { return *m_pCheckerboard; }

    void tSave(QSettings* settings, const QString& folder);
    void tLoad(QSettings* settings, const QString& folder, const SSePa_DataVersion& version);

protected:
    QVector<TSePa_ImageBuffer*> TaskBuffers(int selector) override;
    void tPerformTask(int kind, int selector, const QRect& rect, TSePa_ImageBuffer& work) override;
    using CSePa_BufferContainer::tPerformTask;

private:
    std::array<std::unique_ptr<TSePa_ImageBuffer>, SEPA_COMPOSITE_MASKS> m_images;
    std::unique_ptr<TSePa_ImageBuffer> m_pCheckerboard;
    std::unique_ptr<TSePa_ImageBuffer> m_pFallback;
    bool m_bAvailable = false;
};
