/*
 * Writes small synthetic pictures into a temporary directory, loads, saves and turns them through
 * the image file functions, and checks the outcome. The expected result is either a fixed size and
 * corner colour or what a direct FreeImage call gives for the same input, compared row by row. The
 * model host and the list that holds the library's lines are set by free functions and outlive a
 * call, so a test that sets one clears it again before the object it points to goes away.
 */
#include "model/BitmapOrientation.h"
#include "model/ImageFileAccess.h"
#include "model/ModelHost.h"

#include "ModelTestSupport.h"
#include "../TinyDng.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>

namespace
{
const unsigned kRed = 0xFF0000, kBlue = 0x0000FF;

// Red on the left half, blue on the right.
BitmapPtr LeftRedRightBlue()
{
    return MakeRgb24(64, 32, [](int x, int) { return x < 32 ? kRed : kBlue; });
}

unsigned TopLeft(FIBITMAP* bitmap)
{
    const BYTE* line = FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1);
    return unsigned(line[FI_RGBA_RED]) << 16 | unsigned(line[FI_RGBA_GREEN]) << 8 | line[FI_RGBA_BLUE];
}

// JPEG is lossy, so a decoded red need not be exactly kRed. 0xFE0000 passes with 254 > 200 and 0 <
// 60, while 0x0000FE fails on the first test. Green is not looked at.
bool IsReddish(unsigned c)
{
    return (c >> 16) > 200 && (c & 0xFF) < 60;
}

// Host for the part of the orientation test that expects a picture to stay as it is stored.
struct RotationOff : IModelHost
{
    SRawImportSettings rawImportSettings() const override
    {
        SRawImportSettings s;
        s.bAutoRotate = false;
        return s;
    }
};
} // namespace

TEST(ImageFileAccess, PathWrappersHandleNonAsciiNamesAndTypes)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QString::fromUtf8("Bild äöü ß.png"));
    BitmapPtr bitmap = LeftRedRightBlue();
    ASSERT_TRUE(FreeImageSaveU(FIF_PNG, bitmap.get(), png));
    // This answer comes from the file's content, the next one from its name alone; a real PNG
    // satisfies both.
    EXPECT_EQ(FreeImageGetFileTypeU(png), FIF_PNG);
    EXPECT_EQ(FreeImageGetFIFFromFilenameU(png), FIF_PNG);
    BitmapPtr loaded(FreeImageLoadU(FIF_PNG, png));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(FreeImage_GetWidth(loaded.get()), 64u);
    EXPECT_EQ(TopLeft(loaded.get()), kRed);

    // A text file named .jpg: its content is no image, only the name says JPEG.
    const QString text = dir.filePath("note.jpg");
    WriteBytes(text, "just some words\n");
    EXPECT_EQ(FreeImageGetFileTypeU(text), FIF_UNKNOWN);
    EXPECT_EQ(FreeImageGetFIFFromFilenameU(text), FIF_JPEG);
    // With content that tells nothing, the name decides: note.jpg still counts as JPEG, while
    // plain.txt has no image suffix to fall back on.
    EXPECT_EQ(ReadableImageFormat(text), FIF_JPEG);
    EXPECT_EQ(ReadableImageFormat(dir.filePath("plain.txt")), FIF_UNKNOWN);
    // Being typed as JPEG by its name does not make it decodable, so the load itself has to return
    // null.
    EXPECT_EQ(FreeImageLoadU(FIF_JPEG, text), nullptr);
}

TEST(ImageFileAccess, FailedSaveLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.jpg");
    WriteBytes(path, "old contents");
    // JPEG cannot hold float pixels: the library refuses, the old file must survive.
    BitmapPtr floats = MakeTyped(FIT_RGBF, 8, 8, [](int, int, int) { return 0.5; });
    EXPECT_FALSE(FreeImageSaveU(FIF_JPEG, floats.get(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    // Hidden files are listed too, so a leftover temporary with a leading dot would also raise the
    // count above the one for keep.jpg.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    EXPECT_FALSE(FreeImageSaveU(FIF_PNG, floats.get(), dir.filePath("missing/x.png")));
}

TEST(ImageFileAccess, ExifOrientationTurnsThePictureUpright)
{
    QTemporaryDir dir;
    BitmapPtr source = LeftRedRightBlue();
    // For orientation 6 the stored 64x32 picture turns clockwise into 32x64 and its red left edge
    // becomes the top. For 8 it turns the other way and blue comes up; 3 is a half turn, which
    // keeps the size and brings blue to the top left. Orientation 2 is a mirroring, which this
    // step leaves alone, so red stays.
    struct Case
    {
        int orientation;
        unsigned width, height;
        bool redOnTop; // red left half ends on top after a clockwise turn
    } cases[] = {
        {1, 64, 32, true}, {2, 64, 32, true}, {6, 32, 64, true}, {8, 32, 64, false}, {3, 64, 32, false},
    };
    for (const Case& c : cases)
    {
        const QString path = dir.filePath(QString("o%1.jpg").arg(c.orientation));
        WriteJpegWithOrientation(path, source.get(), c.orientation);
        // Flag 0 leaves out the library's own EXIF turn, so the pixels arrive as stored and the
        // step under test has something to do.
        FIBITMAP* plain = FreeImageLoadU(FIF_JPEG, path, 0);
        ASSERT_NE(plain, nullptr);
        // The raw pointer is handed over and only the returned bitmap is owned from here on, so
        // plain must not be used or freed afterwards.
        BitmapPtr upright(rotateByExifOrientation(plain));
        EXPECT_EQ(FreeImage_GetWidth(upright.get()), c.width) << c.orientation;
        EXPECT_EQ(FreeImage_GetHeight(upright.get()), c.height) << c.orientation;
        EXPECT_EQ(IsReddish(TopLeft(upright.get())), c.redOnTop) << c.orientation;

        // The general loader lets the library turn JPEGs itself: the same result, except that
        // the library also undoes mirroring.
        if (c.orientation == 2) continue;
        // Starts at a value other than -1, so the check below proves that the loader wrote the
        // "nothing measured" mark.
        float luminance = 0;
        BitmapPtr loaded(LoadImageToFiBitmap(path, &luminance));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(luminance, -1.0f);
        EXPECT_EQ(FreeImage_GetWidth(loaded.get()), c.width) << c.orientation;
        EXPECT_EQ(IsReddish(TopLeft(loaded.get())), c.redOnTop) << c.orientation;
    }

    RotationOff host;
    SetModelHost(&host);
    WriteJpegWithOrientation(dir.filePath("off.jpg"), source.get(), 6);
    BitmapPtr kept(rotateByExifOrientation(FreeImageLoadU(FIF_JPEG, dir.filePath("off.jpg"), 0)));
    // Orientation 6 would give a width of 32; 64 shows that the host's setting kept the turn from
    // happening.
    EXPECT_EQ(FreeImage_GetWidth(kept.get()), 64u);
    // The host lives on this test's stack, so it has to be unregistered before the test ends. No
    // ASSERT stands between setting and clearing it, so a failed check cannot skip this line.
    SetModelHost(nullptr);
    EXPECT_EQ(rotateByExifOrientation(nullptr), nullptr);
}

namespace
{
// Everything of a bitmap that a turn carries: size, layout, pixels, palette, resolution
// and every metadata model.
void ExpectSameBitmaps(FIBITMAP* turned, FIBITMAP* library)
{
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(library, nullptr);
    // Fatal checks, because the row comparison below would read past a buffer if the sizes or
    // layouts differed. They leave only this helper; the caller's loop goes on with its next case.
    ASSERT_EQ(FreeImage_GetWidth(turned), FreeImage_GetWidth(library));
    ASSERT_EQ(FreeImage_GetHeight(turned), FreeImage_GetHeight(library));
    ASSERT_EQ(FreeImage_GetImageType(turned), FreeImage_GetImageType(library));
    ASSERT_EQ(FreeImage_GetBPP(turned), FreeImage_GetBPP(library));
    // The used bytes of a row without the padding to a multiple of four, whose content means
    // nothing: 37 pixels of 24 bits take 111 bytes, stored in 112.
    const unsigned line = FreeImage_GetLine(library);
    // Counting the differing rows gives one message per picture instead of one per row.
    int differing = 0;
    for (unsigned y = 0; y < FreeImage_GetHeight(library); ++y)
        differing += std::memcmp(FreeImage_GetScanLine(turned, int(y)),
                                 FreeImage_GetScanLine(library, int(y)), line) != 0;
    EXPECT_EQ(differing, 0) << "rows differ";
    EXPECT_EQ(FreeImage_GetColorsUsed(turned), FreeImage_GetColorsUsed(library));
    if (FreeImage_GetPalette(library) != nullptr)
    {
        EXPECT_EQ(std::memcmp(FreeImage_GetPalette(turned), FreeImage_GetPalette(library),
                              FreeImage_GetColorsUsed(library) * sizeof(RGBQUAD)),
                  0);
    }
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(turned), FreeImage_GetDotsPerMeterX(library));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(turned), FreeImage_GetDotsPerMeterY(library));
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
        EXPECT_EQ(FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), turned),
                  FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), library))
            << "metadata model " << model;
}
} // namespace

// The turns on the band threads give what the library's own turns give, bit for bit:
// the JPEG loader for all eight EXIF orientations (colour and grey), the EXIF step's
// three turns for every pixel layout the import reads.
TEST(ImageFileAccess, UprightCopiesAreTheLibrarysTurns)
{
    QTemporaryDir dir;
    // Odd sides, so that a turn that mixes up width and height or a last row or column
    // shows.
    BitmapPtr colour =
        MakeRgb24(37, 23, [](int x, int y) { return unsigned(x * 7 + y * 1001 + (x ^ y) * 65536); });
    BitmapPtr grey(FreeImage_ConvertToGreyscale(colour.get()));
    for (FIBITMAP* source : {colour.get(), grey.get()})
        for (int orientation = 1; orientation <= 8; ++orientation)
        {
            SCOPED_TRACE(testing::Message()
                         << "bpp " << FreeImage_GetBPP(source) << " orientation " << orientation);
            const QString path =
                dir.filePath(QString("o%1_%2.jpg").arg(orientation).arg(FreeImage_GetBPP(source)));
            WriteJpegWithOrientation(path, source, orientation);
            float luminance = 0;
            BitmapPtr loaded(LoadImageToFiBitmap(path, &luminance));
            // Same accuracy flag as the loader has to match: another decoding method could change
            // pixel values and hide whether the turn itself is right.
            BitmapPtr library(FreeImageLoadU(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE));
            ExpectSameBitmaps(loaded.get(), library.get());
        }

    BitmapPtr wide(FreeImage_ConvertToRGB16(colour.get()));
    BitmapPtr alpha(FreeImage_ConvertTo32Bits(colour.get()));
    BitmapPtr floats(FreeImage_ConvertToRGBF(colour.get()));
    BitmapPtr wideAlpha(FreeImage_ConvertToRGBA16(colour.get()));
    BitmapPtr floatsAlpha(FreeImage_ConvertToRGBAF(colour.get()));
    BitmapPtr greyWide(FreeImage_ConvertToUINT16(colour.get()));
    BitmapPtr greyFloat(FreeImage_ConvertToFloat(colour.get()));
    // Two different resolutions show whether a quarter turn treats the axes as the library does.
    // They are set after the conversions, so only the colour source carries them.
    FreeImage_SetDotsPerMeterX(colour.get(), 1000);
    FreeImage_SetDotsPerMeterY(colour.get(), 3000);
    const struct
    {
        EExifOrientation orientation;
        // FreeImage_Rotate turns counter-clockwise for positive angles, hence -90 for the
        // clockwise turn that RightTop needs.
        double libraryAngle;
    } turns[] = {{EExifOrientation::RightTop, -90.0},
                 {EExifOrientation::LeftBottom, 90.0},
                 {EExifOrientation::BottomRight, 180.0}};
    for (FIBITMAP* source : {colour.get(), grey.get(), wide.get(), alpha.get(), floats.get(), wideAlpha.get(),
                             floatsAlpha.get(), greyWide.get(), greyFloat.get()})
        for (const auto& turn : turns)
        {
            SCOPED_TRACE(testing::Message() << "type " << FreeImage_GetImageType(source) << " bpp "
                                            << FreeImage_GetBPP(source) << " angle " << turn.libraryAngle);
            BitmapPtr turned(UprightCopy(source, turn.orientation));
            // At multiples of 90 degrees the library moves pixels without interpolating and
            // uncovers no background, so a bitwise comparison is possible and no fill colour is
            // needed.
            BitmapPtr library(FreeImage_Rotate(source, turn.libraryAngle, nullptr));
            ExpectSameBitmaps(turned.get(), library.get());
        }
    // No bitmap and a bitmap without the tag both count as already upright, unlike the odd tag
    // values below, which give no orientation at all.
    EXPECT_EQ(ExifOrientationOf(nullptr), EExifOrientation::TopLeft);
    EXPECT_EQ(ExifOrientationOf(colour.get()), EExifOrientation::TopLeft);
    // A tag that is no single number of 1 to 8 is left to the library's own turn.
    for (const int value : {0, 9})
    {
        const QString path = dir.filePath(QString("odd%1.jpg").arg(value));
        WriteJpegWithOrientation(path, colour.get(), value);
        BitmapPtr plain(FreeImageLoadU(FIF_JPEG, path, JPEG_ACCURATE));
        EXPECT_EQ(ExifOrientationOf(plain.get()), std::nullopt) << value;
        BitmapPtr loaded(LoadImageToFiBitmap(path, nullptr));
        BitmapPtr library(FreeImageLoadU(FIF_JPEG, path, JPEG_ACCURATE | JPEG_EXIFROTATE));
        ExpectSameBitmaps(loaded.get(), library.get());
    }
}

TEST(ImageFileAccess, LoaderRefusesWhatIsNoImage)
{
    QTemporaryDir dir;
    // Neither a plausible default nor -1, so the check shows that the output is set even when the
    // load fails.
    float luminance = 7.0f;
    EXPECT_EQ(LoadImageToFiBitmap(dir.filePath("absent.xyz"), &luminance), nullptr);
    EXPECT_EQ(luminance, -1.0f);
    WriteBytes(dir.filePath("empty.jpg"), QByteArray());
    EXPECT_EQ(LoadImageToFiBitmap(dir.filePath("empty.jpg"), nullptr), nullptr);
}

// A camera RAW file's embedded preview is measured beside the decode: the picture, the
// measured luminance and the library's lines are those of the one-after-the-other road,
// the lines held in order when the caller holds them.
TEST(ImageFileAccess, RawPreviewMeasuredBesideTheDecodeGivesTheSameResults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.dng");
    WriteBytes(path, TinyDng::Make(96, 64));
    const float alone = MeasureRawPreviewLuminance(path);
    // A negative value would mean no preview was measured, and the comparisons below would then
    // prove nothing.
    ASSERT_GE(alone, 0.0f);
    BitmapPtr plain(FreeImageLoadU(FIF_RAW, path, 0));
    ASSERT_NE(plain.get(), nullptr);

    // Two jobs running side by side may finish in either order, so the comparison is repeated.
    for (int round = 0; round < 4; ++round)
    {
        float luminance = -2.0f;
        BitmapPtr beside(LoadImageToFiBitmap(path, &luminance));
        ASSERT_NE(beside.get(), nullptr);
        EXPECT_EQ(luminance, alone);
        ASSERT_EQ(FreeImage_GetImageType(beside.get()), FreeImage_GetImageType(plain.get()));
        ASSERT_EQ(FreeImage_GetWidth(beside.get()), 96u);
        ASSERT_EQ(FreeImage_GetHeight(beside.get()), 64u);
        const unsigned pitch = FreeImage_GetLine(plain.get());
        for (unsigned y = 0; y < 64; ++y)
            ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(beside.get(), int(y)), FreeImage_GetScanLine(plain.get(), int(y)),
                                  pitch),
                      0)
                << "row " << y;
    }

    // A file cut short fails in both decoders; each says so, the preview's lines first.
    const QString cut = dir.filePath("cut.dng");
    WriteBytes(cut, TinyDng::Make(96, 64).left(400));
    QList<QByteArray> alongside;
    // Reference run: preview first, then decode, one after the other, with both sets of lines
    // collected in this list.
    FreeImageHoldLines(&alongside);
    const float cutAlone = MeasureRawPreviewLuminance(cut);
    BitmapPtr cutPlain(FreeImageLoadU(FIF_RAW, cut, 0));
    // Fetched now, because the load further down leaves its own messages in the same place.
    const QStringList plainMessages = FreeImageLastLoadMessages();
    QList<QByteArray> held;
    // Switches to a second list, so the lines of the combined load stay apart from the reference.
    FreeImageHoldLines(&held);
    float luminance = -2.0f;
    BitmapPtr cutBeside(LoadImageToFiBitmap(cut, &luminance));
    // Stops the holding while both lists still exist; they are locals of this test.
    FreeImageHoldLines(nullptr);
    EXPECT_EQ(luminance, cutAlone);
    EXPECT_EQ(cutBeside == nullptr, cutPlain == nullptr);
    // Makes sure the reference has lines at all, as two empty lists would also compare equal.
    EXPECT_FALSE(alongside.isEmpty());
    EXPECT_EQ(held, alongside);
    // The messages of the last load are those of the decode alone; the preview's lines appear in
    // the held list but not here.
    EXPECT_EQ(FreeImageLastLoadMessages(), plainMessages);
}
