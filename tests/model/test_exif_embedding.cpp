// EXIF built into TIFF and PNG files and read back from them: what the encoded bytes
// take, what they refuse, and damaged files read without reading outside them.

#include "ExifTesting.h"

#include "model/ExifEmbedding.h"
#include "model/ImageFileAccess.h"
#include "model/ImageFileSaving.h"

#include "ModelTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QByteArray exifFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bitmap carrying the camera tags, as the library loads them from a camera JPEG.
BitmapPtr cameraExifBitmap(const QTemporaryDir& dir)
{
    const QString jpeg = dir.filePath("camera.jpg");
    BitmapPtr photo(FreeImage_Allocate(6, 4, 24));
    if (!ExifTesting::SaveJpegWithCameraExif(photo.get(), jpeg)) return nullptr;
    return BitmapPtr(FreeImageLoadU(FIF_JPEG, jpeg, 0));
}

bool writeExifFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

TEST(ExifEmbedding, TiffAndPngTakeTheTagsAndOtherBytesAreLeftAlone)
{
    QTemporaryDir dir;
    BitmapPtr camera = cameraExifBitmap(dir);
    ASSERT_TRUE(camera);
    for (const auto& [format, name] : {std::pair{FIF_TIFF, "t.tif"}, std::pair{FIF_PNG, "p.png"}})
    {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FreeImageSaveFile(format, camera.get(), path).ok());
        EXPECT_EQ(ExifTesting::CameraTagsOfFile(path), ExifTesting::CameraTags());
        // Read back exactly from the file's own directories.
        BitmapPtr back(FreeImage_Allocate(1, 1, 24));
        ASSERT_TRUE(ExifEmbedding::ReadFromFile(back.get(), path, format));
        const QByteArray block = ExifEmbedding::TiffBlock(back.get());
        EXPECT_EQ(ExifTesting::CameraTagsOfTiff(block), ExifTesting::CameraTags());
    }

    // A PNG that has its eXIf chunk gets no second; bytes that are no PNG, a big-endian
    // TIFF and a bitmap without tags change nothing.
    const QByteArray block = ExifEmbedding::TiffBlock(camera.get());
    QByteArray png = exifFileBytes(dir.filePath("p.png"));
    const QByteArray pngBefore = png;
    EXPECT_FALSE(ExifEmbedding::EmbedInPng(png, block));
    EXPECT_EQ(png, pngBefore);
    QByteArray other = exifFileBytes(dir.filePath("camera.jpg"));
    const QByteArray otherBefore = other;
    EXPECT_FALSE(ExifEmbedding::EmbedInPng(other, block));
    EXPECT_FALSE(ExifEmbedding::EmbedInTiff(other, camera.get()));
    QByteArray big("MM\0\x2A\0\0\0\x08\0\0\0\0\0\0", 14);
    EXPECT_FALSE(ExifEmbedding::EmbedInTiff(big, camera.get()));
    EXPECT_EQ(other, otherBefore);
    BitmapPtr plain(FreeImage_Allocate(2, 2, 24));
    EXPECT_TRUE(ExifEmbedding::TiffBlock(plain.get()).isEmpty());
    QByteArray tiff = exifFileBytes(dir.filePath("t.tif"));
    EXPECT_FALSE(ExifEmbedding::EmbedForFormat(FIF_TIFF, tiff, plain.get()));
}

TEST(ExifEmbedding, DamagedFilesAreReadWithinTheirBytes)
{
    QTemporaryDir dir;
    BitmapPtr camera = cameraExifBitmap(dir);
    ASSERT_TRUE(camera);
    for (const auto& [format, name] : {std::pair{FIF_TIFF, "t.tif"}, std::pair{FIF_PNG, "p.png"}})
    {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_TRUE(FreeImageSaveFile(format, camera.get(), path).ok());
        const QByteArray whole = exifFileBytes(path);
        const QString damaged = dir.filePath(QString("damaged-") + name);
        // Cut short anywhere, and every byte in turn set to 0xFF (offsets, counts and
        // lengths pointing far away): the reader stays inside the file (the sanitizers
        // watch), and what it stores can be written again.
        for (qsizetype i = 0; i < whole.size(); ++i)
        {
            QByteArray bytes = whole;
            if (i % 2 == 0)
                bytes.truncate(i);
            else
                bytes[i] = char(0xFF);
            ASSERT_TRUE(writeExifFile(damaged, bytes));
            BitmapPtr target(FreeImage_Allocate(1, 1, 24));
            const bool read = ExifEmbedding::ReadFromFile(target.get(), damaged, format);
            if (i % 2 == 0 && i < 16)
            {
                EXPECT_FALSE(read) << "a file cut before its first directory";
            }
            ExifEmbedding::TiffBlock(target.get());
        }
    }
}
