// Camera RAW files reach the program through the image library's RAW format: a small DNG
// made by the test is recognised and developed to 16-bit RGB.
#include "../TinyDng.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RawDecoding, TheImageLibraryDevelopsAnOwnDng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tiny.dng");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TinyDng::Make(64, 64));
    }
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(FreeImage_GetFileType(name.constData(), 0), FIF_RAW);
    FIBITMAP* developed = FreeImage_Load(FIF_RAW, name.constData(), 0);
    ASSERT_NE(developed, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(developed), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetWidth(developed), 64u);
    EXPECT_EQ(FreeImage_GetHeight(developed), 64u);
    // The bright square stands out of the ramp around it.
    auto green = [&](int x, int y)
    { return reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(developed, 63 - y))[x].green; };
    EXPECT_GT(green(32, 32), green(32, 8));
    EXPECT_GT(green(56, 8), green(8, 8)); // the ramp rises to the right
    FreeImage_Unload(developed);
}
