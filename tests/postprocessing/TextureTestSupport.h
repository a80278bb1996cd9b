#pragma once
// Texture files for the texture tests: raw ".dat" files of one colour, images written
// through the image library, and a fixture that starts and ends with empty slots and
// cleared request tags.

#include "CatalogueTestSupport.h"

#include "engine/MP_State.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A headerless texture of width x height pixels, every sample `value`, little-endian.
inline void writeRawTexture(const QString& path, int width, int height, std::uint16_t value,
                            qint64 truncateTo = -1)
{
    QDir().mkpath(QFileInfo(path).path());
    std::vector<std::uint16_t> samples(size_t(width) * height * 3, value);
    QByteArray bytes(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
    if (truncateTo >= 0) bytes.truncate(truncateTo);
    writeTestFile(path, bytes);
}

// An 8-bit RGB image of one colour (TIFF or JPEG by the suffix).
inline void writeColourImage(const QString& path, int width, int height, int red, int green, int blue)
{
    QDir().mkpath(QFileInfo(path).path());
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
        {
            line[3 * x + FI_RGBA_RED] = BYTE(red);
            line[3 * x + FI_RGBA_GREEN] = BYTE(green);
            line[3 * x + FI_RGBA_BLUE] = BYTE(blue);
        }
    }
    const bool jpeg = path.endsWith(".jpg");
    ASSERT_TRUE(FreeImage_Save(jpeg ? FIF_JPEG : FIF_TIFF, bitmap, QFile::encodeName(path).constData(),
                               jpeg ? JPEG_QUALITYSUPERB : TIFF_NONE));
    FreeImage_Unload(bitmap);
}

class TextureSlotsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        clearSlots();
    }
    void TearDown() override { clearSlots(); }
    static void clearSlots()
    {
        MP_ResetTextureSlots();
    }

    QTemporaryDir home{catalogueScratchBase() + "/textures-XXXXXX"};
};
