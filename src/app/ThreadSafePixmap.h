#pragma once
// The one way code on any thread turns a QImage into a QPixmap: the main window builds
// the pixmap on the GUI thread (directly there, through a queued request elsewhere).

#include <QImage>
#include <QPixmap>

struct SThreadSafePixmap
{
    // An empty record: no image, a null pixmap, nothing converted.
    SThreadSafePixmap() = default;
    // Converts the image at once; `pixmap` holds the result when the constructor returns.
    explicit SThreadSafePixmap(const QImage* pImage);
    // Converts the image into this record, replacing an earlier pixmap.
    void create(const QImage* pImage);

    // Not owned; it must stay alive and unchanged until the conversion returns.
    const QImage* pImage = nullptr;
    QPixmap pixmap;
};
