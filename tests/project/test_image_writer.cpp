/*
 * Saves a small synthetic picture through SaveImageToFile, SaveHdrImageToFile and
 * exportExposureSeriesFiles and checks the files, the progress messages and the flags handed to
 * the image library. Most tests write into a temporary folder and read the result back, either raw
 * through the library for type and depth or through the program's own loader for the samples.
 * Others put recordSave or failSave in place of the library call. That replacement, the options
 * host, the preview mode and the gamma are global, so the fixture sets them back after each test.
 * Messages are caught by a CProgressRecorder, which has to exist before the save it observes.
 */
#include "ExifTesting.h"
#include "ProjectTestSupport.h"
#include "SafeFileTesting.h"
#include "fuzz/HostileImages.h"

#include "project/ImageMetadata.h"
#include "project/ImageWriter.h"

#include "model/BitmapConversion.h"
#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"

#include "engine/MP_Settings.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
// At this size MakeTestPicture does not wrap: its largest sample is 39 x 1000 + 33 x 500 + 2 x
// 3000 + 6 = 61506, below 65535.
constexpr int kW = 40, kH = 34; // JPEG 2000 needs 32 pixels a side

// Gives the picture as RGB48, whatever depth the file has. An unreadable file gives an empty
// vector and leaves width and height untouched, so callers start them at 0.
std::vector<std::uint16_t> readBack(const QString& path, int* width = nullptr, int* height = nullptr)
{
    // The program's own loading road: formats without a hardened codec go through the helper.
    Bitmap bitmap(ImageDecoding::Load(path, false).bitmap);
    if (!bitmap) return {};
    const int w = int(FreeImage_GetWidth(bitmap.get())), h = int(FreeImage_GetHeight(bitmap.get()));
    if (width) *width = w;
    if (height) *height = h;
    std::vector<std::uint16_t> out(size_t(w) * h * 3);
    ConvertBitmapToRGB48(bitmap.get(), out.data(), false);
    return out;
}

// A missing tag gives an empty string, so the tests can ask for absence with isEmpty(). The value
// is read as text, which suits only text tags.
QString iptcText(FIBITMAP* bitmap, const char* key)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_IPTC, bitmap, key, &tag) || tag == nullptr) return QString();
    return QString::fromLocal8Bit(static_cast<const char*>(FreeImage_GetTagValue(tag)));
}

// Records what the writer hands to the library instead of writing.
struct SSaveCall
{
    FREE_IMAGE_FORMAT format;
    QString path;
    int flags;
};
// Global because recordSave is installed as a plain function and has no object to write to. SetUp
// empties it; a test that saves several times and looks at entry 0 has to empty it in between.
std::vector<SSaveCall> g_saveCalls;
// Reports a written file without touching the disk, so the writer carries on as after a real
// success.
SafeFile::SOutcome recordSave(FREE_IMAGE_FORMAT format, FIBITMAP*, const QString& path, int flags)
{
    g_saveCalls.push_back({format, path, flags});
    return {SafeFile::EResult::eWritten, 0, QString()};
}
// Its text must come out in brackets at the end of the writer's error message, which shows that
// the reason is passed on.
SafeFile::SOutcome failSave(FREE_IMAGE_FORMAT, FIBITMAP*, const QString&, int)
{
    return {SafeFile::EResult::eFailed, EIO, QStringLiteral("library failure")};
}

// Hands out its options by value on each call, so a test can change the public member between two
// saves.
class COptionsHost : public IImageWriterHost
{
public:
    SImageFileOptions fileOptions() const override { return options; }
    SImageFileOptions options;
};

// Gives each test its own temporary folder and the same 40 x 34 picture. TearDown runs even when
// an ASSERT ends a test early, so replaced functions and changed modes do not leak into the next
// one.
class ImageWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_picture = MakeTestPicture(kW, kH);
        g_saveCalls.clear();
        // The gamma belongs to the engine, not to the test. It is kept for TearDown and set to 1
        // so that float files hold plain sample / 65535.
        m_gamma = MP_UI_GetGamma();
        MP_UI_SetGamma(1.0f);
    }
    void TearDown() override
    {
        SetImageSaveFunction(nullptr);
        SetImageWriterHost(nullptr);
        MP_UI_SetPreviewCreationMode(0);
        MP_UI_SetGamma(m_gamma);
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The common case: a 16-bit source that is no series, with no float picture and no crop data.
    // An empty master means that no metadata is taken over.
    bool save(const QString& path, int quality = 100, const QString& master = QString())
    {
        return SaveImageToFile(path, m_picture.data(), quality, false, nullptr, kW, kH, master, nullptr);
    }

    QTemporaryDir m_dir;
    std::vector<std::uint16_t> m_picture;
    float m_gamma = 1.0f;
};
} // namespace

// The extension alone selects type and depth: ".tif" gives 8 bits per channel, ".tiff" 16 and
// ".tif32" floats. ".pn8" and ".tif32" exist only as requests, and their files end in ".png" and
// ".tif".
TEST_F(ImageWriter, EveryExtensionWritesItsTypeAndDepth)
{
    struct SCase
    {
        const char* name;    // target as passed
        const char* written; // file that must exist
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        int tolerance; // per 16-bit sample after reading back; -1: float check
    };
    const SCase cases[] = {
        {"a.tif", "a.tif", FIF_TIFF, FIT_BITMAP, 24, 0},
        {"b.TIF", "b.TIF", FIF_TIFF, FIT_BITMAP, 24, 0},
        {"c.pn8", "c.png", FIF_PNG, FIT_BITMAP, 24, 0},
        {"d.jpg", "d.jpg", FIF_JPEG, FIT_BITMAP, 24, 65535}, // lossy: the mean error counts
        {"e.tiff", "e.tiff", FIF_TIFF, FIT_RGB16, 48, 0},
        {"f.png", "f.png", FIF_PNG, FIT_RGB16, 48, 0},
        {"g.jp2", "g.jp2", FIF_JP2, FIT_RGB16, 48, 256}, // the library default is a 16:1 rate
        {"h.ppm", "h.ppm", FIF_PPMRAW, FIT_RGB16, 48, 0},
        {"i.hdr", "i.hdr", FIF_HDR, FIT_RGBF, 96, -1},
        {"j.exr", "j.exr", FIF_EXR, FIT_RGBF, 96, -1},
        {"k.tif32", "k.tif", FIF_TIFF, FIT_RGBF, 96, -1},
        {"l.pfm", "l.pfm", FIF_PFM, FIT_RGBF, 96, -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so a success message from the case before cannot satisfy
        // the check below.
        CProgressRecorder progress;
        const QString target = file(c.name);
        ASSERT_TRUE(save(target));
        const QString written = file(c.written);
        ASSERT_TRUE(QFileInfo::exists(written));
        // Where the extension is replaced, nothing may be left under the name that was passed in.
        if (QString(c.name) != QString(c.written))
        {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        // Looked up by the name passed in: the written "k.tif" would lead to the 8-bit format, not
        // to the float one.
        const SImageFileFormat* format = ImageFileFormatOf(target);
        ASSERT_NE(format, nullptr);
        EXPECT_TRUE(progress.has(target + " " + format->message, 0));
        EXPECT_TRUE(progress.has("Speichern erfolgreich", 0));

        if (c.format == FIF_PPMRAW)
        {
            QFile ppm(written);
            ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
            EXPECT_EQ(ppm.read(2), QByteArray("P6")); // the byte-coded variant
        }
        else
        {
            EXPECT_EQ(FreeImageGetFileTypeU(written), c.format);
        }
        // Loaded without conversion, because readBack would turn each file into RGB48 and hide its
        // real type and depth.
        Bitmap raw(FreeImageLoadU(c.format, written, 0));
        ASSERT_TRUE(raw);
        EXPECT_EQ(FreeImage_GetImageType(raw.get()), c.type);
        EXPECT_EQ(FreeImage_GetBPP(raw.get()), c.bpp);
        ASSERT_EQ(int(FreeImage_GetWidth(raw.get())), kW);
        ASSERT_EQ(int(FreeImage_GetHeight(raw.get())), kH);

        if (c.tolerance < 0)
        {
            // Float files: sample / 65535 at gamma 1; half floats and RGBE keep about 3 digits
            // of the pixel's largest channel.
            const float tolerance = c.format == FIF_TIFF || c.format == FIF_PFM ? 1e-6f : 0.004f;
            for (int y = 0; y < kH; ++y)
            {
                const float* line =
                    reinterpret_cast<const float*>(FreeImage_GetScanLine(raw.get(), kH - 1 - y));
                for (int i = 0; i < kW * 3; ++i)
                {
                    const float expected = m_picture[size_t(y) * kW * 3 + i] / 65535.0f;
                    ASSERT_NEAR(line[i], expected, tolerance) << y << " " << i;
                }
            }
            continue;
        }
        const std::vector<std::uint16_t> back = readBack(written);
        ASSERT_EQ(back.size(), m_picture.size());
        double error = 0.0;
        for (size_t i = 0; i < back.size(); ++i)
        {
            // An 8-bit file comes back on the import scale, level x 256. Sample 1000 is stored as
            // level 4 and read as 1024, so that is what has to match, not 1000.
            const int expected = c.bpp == 24 ? EightBitSample(m_picture[i]) << 8 : m_picture[i];
            ASSERT_LE(std::abs(int(back[i]) - expected), c.tolerance) << i;
            error += std::abs(int(back[i]) - expected);
        }
        // JPEG: single samples of this busy picture may stray, the whole stays close.
        EXPECT_LE(error / double(back.size()), 8 * 256);
    }
}

// Halves round up, 127 to 0 and 128 to 1, and the top is clamped: 65408 would round to 256 but has
// to stay at 255.
TEST(EightBitSample, RoundsToTheNearestLevelOfTheImportScale)
{
    // The import puts 8-bit level k at k x 256; the writer takes the nearest level.
    const std::pair<std::uint16_t, int> cases[] = {
        {0, 0},       {127, 0},     {128, 1},     {383, 1},     {384, 2},     {32767, 128},
        {32768, 128}, {65279, 255}, {65280, 255}, {65407, 255}, {65408, 255}, {65535, 255},
    };
    for (const auto& [v, level] : cases)
        EXPECT_EQ(EightBitSample(v), level) << v;
    // An opened 8-bit picture saved again keeps every level.
    for (int k = 0; k <= 255; ++k)
        ASSERT_EQ(EightBitSample(std::uint16_t(k * 256)), k) << k;
    // Over every 16-bit value: never more than half a level away (cutting was up to a
    // whole level off), and on average neither darker nor brighter below white.
    double sum = 0.0;
    // Ends at 65280 = 255 x 256, the highest level. Above it the clamp takes over and the distance
    // grows past one half: 65535 lies 0.996 levels above 255.
    for (int v = 0; v <= 65280; ++v)
    {
        const double exact = v / 256.0;
        ASSERT_LE(std::abs(EightBitSample(std::uint16_t(v)) - exact), 0.5) << v;
        sum += EightBitSample(std::uint16_t(v)) - exact;
    }
    // Rounding halves up leaves a mean of about 0.5 / 256 = 0.002, well inside the limit; cutting
    // off would give about -0.5.
    EXPECT_NEAR(sum / 65281.0, 0.0, 0.01);
}

// ".jpeg" is refused although ".jpg" is written. Each refusal must give exactly one error message
// and leave no file behind.
TEST_F(ImageWriter, UnsupportedExtensionReportsAnErrorAndWritesNothing)
{
    for (const char* name : {"x.jpeg", "x.bmp", "x"})
    {
        CProgressRecorder progress;
        EXPECT_FALSE(save(file(name))) << name;
        EXPECT_EQ(progress.countOfType(2), 1) << name;
    }
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

// The folder name itself contains both special extensions, so replacing them anywhere in the path
// would send the file to another folder. The upper-case ".TIF32" shows that case does not matter
// and that the new extension is lower case.
TEST_F(ImageWriter, OnlyTheTrailingExtensionIsReplaced)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("set.pn8.tif32"));
    ASSERT_TRUE(save(file("set.pn8.tif32/thumb.pn8")));
    EXPECT_TRUE(QFileInfo::exists(file("set.pn8.tif32/thumb.png")));
    ASSERT_TRUE(save(file("set.pn8.tif32/float.TIF32")));
    EXPECT_TRUE(QFileInfo::exists(file("set.pn8.tif32/float.tif")));
}

// Goes through both ways of failing: a replaced save function that reports an error, then the real
// one with a target it cannot create.
TEST_F(ImageWriter, FailedWriteReportsAndKeepsTheOldFile)
{
    const QString target = file("keep.tiff");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();

    SetImageSaveFunction(&failSave);
    {
        CProgressRecorder progress;
        EXPECT_FALSE(save(target));
        EXPECT_TRUE(progress.has("Dateifehler: " + target + " konnte nicht erstellt werden (library failure)", 2));
        EXPECT_FALSE(progress.has("Speichern erfolgreich", 0));
    }
    // Back to the real function, as the second half needs the true path to the disk.
    SetImageSaveFunction(nullptr);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content"));
    old.close();

    // A real failure of the library path: the target name is taken by a folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("busy.png"));
    CProgressRecorder progress;
    EXPECT_FALSE(save(file("busy.png")));
    EXPECT_EQ(progress.countOfType(2), 1);
    EXPECT_TRUE(QFileInfo(file("busy.png")).isDir());
    // Hidden files are listed as well, so a temporary file left by the failed save would show up.
    // The folder "busy.png" is not a file and does not appear.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"keep.tiff"});
}

// The library encodes into memory; what does not fit on the drive fails the save, keeps
// the old file byte for byte and says why.
TEST_F(ImageWriter, AFullDiskKeepsTheOldPictureAndSaysSo)
{
    const struct
    {
        const char* name;
        const char* written;
    } cases[] = {{"full.tif", "full.tif"},
                 {"full.tiff", "full.tiff"},
                 {"full.png", "full.png"},
                 {"thumb.pn8", "thumb.png"},
                 {"full.jpg", "full.jpg"},
                 {"float.tif32", "float.tif"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The old file lies under the name that will really be written. For "thumb.pn8" that is
        // "thumb.png", since a file under the passed name would not be in the way.
        const QString target = file(c.written);
        QByteArray old(2048, 'o');
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        CProgressRecorder progress;
        {
            // Lives only for this one save; the inner block ends it so that the second save below
            // finds room again.
            const CDiskFullAfter full(1000);
            EXPECT_FALSE(save(file(c.name)));
        }
        // The message names the path the caller passed, "thumb.pn8", not the file the writer was
        // going to create.
        EXPECT_TRUE(progress.has(
            "Dateifehler: " + file(c.name) + " konnte nicht erstellt werden (Datenträger voll)", 2));
        EXPECT_FALSE(progress.has("Speichern erfolgreich", 0));
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        // The temporary name starts with a dot, so without QDir::Hidden a leftover would not be
        // listed and the check would prove nothing.
        EXPECT_EQ(QDir(m_dir.path()).entryList({".nivorel-save-*"}, QDir::Files | QDir::Hidden).size(), 0);

        // With room the same save goes through and reads back.
        EXPECT_TRUE(save(file(c.name)));
        EXPECT_FALSE(readBack(target).empty());
    }
}

// The same on a real drive that is full (where the test may mount one).
TEST_F(ImageWriter, ARealFullDriveKeepsTheOldPicture)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("small"));
    const CSmallFileSystem small(file("small"), "64k");
    // Mounting needs rights that not every machine grants; the simulated full disk above covers
    // the rule there.
    if (!small.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const QString target = file("small/result.tiff");
    const QByteArray old(4096, 'o');
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        QFile filler(file("small/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // 56 KiB of filler and the 4 KiB old file leave at most 4 KiB of the 64, while the 16-bit
        // samples alone take 40 x 34 x 6 = 8160 bytes. Both files close at the end of this block,
        // so their bytes are on the drive before the save.
        filler.write(QByteArray(56 * 1024, 'f')); // leaves less than the new picture needs
    }
    CProgressRecorder progress;
    EXPECT_FALSE(save(target));
    EXPECT_TRUE(progress.has("Dateifehler: " + target + " konnte nicht erstellt werden (Datenträger voll)", 2));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    // Exactly these two files: the failed save has left nothing of its own on the drive.
    EXPECT_EQ(QDir(file("small")).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "result.tiff"}));
}

// Saves over a picture through a symbolic link: the link must stay a link, the real file gets the
// new content and its permissions stay as they were.
TEST_F(ImageWriter, ModeAndLinksOfTheReplacedPictureStay)
{
    const QString real = file("real.jpg");
    ASSERT_TRUE(save(real));
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(real, file("link.jpg")));
    ASSERT_TRUE(save(file("link.jpg")));
    EXPECT_TRUE(QFileInfo(file("link.jpg")).isSymLink());
    // The mask keeps the owner, group and other digits and drops 0x0700, the digit in which Qt
    // reports the current user's own rights.
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Write-protected: refused with its reason unless the caller has asked.
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner));
    const QByteArray before = [&] { QFile f(real); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    {
        CProgressRecorder progress;
        // Quality 50 instead of the earlier 100, so a file that was replaced after all would
        // differ from the bytes kept in before.
        EXPECT_FALSE(save(file("link.jpg"), 50));
        EXPECT_TRUE(progress.has("Dateifehler: " + file("link.jpg") +
                                     " konnte nicht erstellt werden (Datei ist schreibgeschützt)",
                                 2));
    }
    QFile unchanged(real);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), before);
    // The permission holds while this object lives. It is created only after the refusal has been
    // checked, otherwise the save above would go through.
    const SafeFile::CAllowReplaceWriteProtected allowed;
    EXPECT_TRUE(save(file("link.jpg"), 50));
    // The replacement is write-protected again: permission to replace does not loosen the mode.
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFileDevice::ReadOwner);
}

// Compares the flags handed to the library for pairs of options and extension. With recordSave
// installed no file is written, so the cases can share names.
TEST_F(ImageWriter, SaveFlagsFollowTheOptions)
{
    COptionsHost host;
    SetImageWriterHost(&host);
    SetImageSaveFunction(&recordSave);
    struct SCase
    {
        const char* name;
        int quality;
        SImageFileOptions options;
        bool previewCreation;
        int flags;
    };
    SImageFileOptions defaults;
    SImageFileOptions jpgAll = defaults;
    jpgAll.bJpgOptimize = jpgAll.bJpgProgressive = true;
    jpgAll.fJpgQualityRelative = 0.5f; // 55
    SImageFileOptions lzw = defaults;
    lzw.iTifCompression = 3;
    SImageFileOptions pngMax = defaults;
    pngMax.iPngCompression = 3;
    pngMax.bPngInterlace = true;
    // A compression value outside the known choices must end in flag 0, the library's own default,
    // and not in TIFF_NONE.
    SImageFileOptions outOfRange = defaults;
    outOfRange.iTifCompression = 7;
    // Quality 98 passes through, 100 becomes 95, and 0 takes the relative quality from the
    // options. Preview creation changes only ".pn8", which then drops both compression and
    // interlacing; the ".png" with the same options keeps them. ".jp2" ignores the PNG options it
    // is given.
    const SCase cases[] = {
        {"q.jpg", 98, defaults, false, 98},
        {"q.jpg", 100, defaults, false, 95},
        {"q.jpg", 0, jpgAll, false, 55 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE},
        {"q.tif", 100, lzw, false, TIFF_LZW},
        {"q.tif32", 100, lzw, false, TIFF_LZW},
        {"q.tiff", 100, defaults, false, TIFF_NONE},
        {"q.tiff", 100, outOfRange, false, 0},
        {"q.png", 100, pngMax, true, PNG_Z_BEST_COMPRESSION | PNG_INTERLACED},
        {"q.pn8", 100, pngMax, false, PNG_Z_BEST_COMPRESSION | PNG_INTERLACED},
        {"q.pn8", 100, pngMax, true, PNG_Z_NO_COMPRESSION},
        {"q.exr", 100, defaults, false, EXR_NONE},
        {"q.jp2", 100, pngMax, false, 0},
    };
    for (const SCase& c : cases)
    {
        // Emptied for each case so that entry 0 below belongs to this save and a second call would
        // show in the count.
        g_saveCalls.clear();
        host.options = c.options;
        MP_UI_SetPreviewCreationMode(c.previewCreation ? 1 : 0);
        ASSERT_TRUE(save(file(c.name), c.quality)) << c.name;
        ASSERT_EQ(g_saveCalls.size(), 1u);
        EXPECT_EQ(g_saveCalls[0].flags, c.flags) << c.name << " quality " << c.quality;
    }
}

// Checks what a written file takes from its master and what the program adds itself. The master is
// only 8 x 6 pixels, so its size could not be mistaken for that of the saved picture.
TEST_F(ImageWriter, MasterMetadataProgramTagsAndOrientation)
{
    // A JPEG master whose EXIF says "turn right"; the program's loaders hand its pixels
    // over upright, so the written file must not ask for the turn again.
    const QString masterPath = file("master.jpg");
    {
        Bitmap master(FreeImage_Allocate(8, 6, 24));
        FITAG* tag = FreeImage_CreateTag();
        const WORD six = 6;
        FreeImage_SetTagKey(tag, "Orientation");
        FreeImage_SetTagID(tag, 0x0112);
        // Type, count and length have to be set before the value, because the library uses them to
        // copy it: one SHORT, 2 bytes.
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &six);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, master.get(), "Orientation", tag);
        // The bitmap holds its own copy of the tag since FreeImage_SetMetadata, so this one is
        // ours to delete.
        FreeImage_DeleteTag(tag);
        setTextMetadataTag(FIMD_IPTC, master.get(), "Caption-Abstract", "from the master");
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, master.get(), QFile::encodeName(masterPath).constData(), 90));
    }

    for (const char* name : {"meta.jpg", "meta.tiff"})
    {
        SCOPED_TRACE(name);
        const QString target = file(name);
        ASSERT_TRUE(save(target, 100, masterPath));
        Bitmap written(FreeImageLoadU(FreeImageGetFileTypeU(target), target, 0));
        ASSERT_TRUE(written);
        if (QString(name).endsWith(".jpg"))
        {
            EXPECT_EQ(iptcText(written.get(), "OriginatingProgram"), "VERSION_NAME NIVOREL");
            EXPECT_EQ(iptcText(written.get(), "ProgramVersion"), "NIVOREL VERSION_NORMAL V3.32.03498");
            EXPECT_EQ(iptcText(written.get(), "Caption-Abstract"), "from the master");
        }
        else
        {
            // TIFF files carry no IPTC block: the library cannot read one back safely.
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, written.get()), 0u);
        }
        // 11811 dots per metre are 300 dpi: 300 / 0.0254 = 11811.
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(written.get()), 11811u);
        FITAG* orientation = nullptr;
        // The tag may be missing altogether; if it is there it must say 1, upright.
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, written.get(), "Orientation", &orientation) && orientation)
        {
            EXPECT_EQ(*static_cast<const WORD*>(FreeImage_GetTagValue(orientation)), 1);
        }
        // Loaded as the program loads it, the picture keeps its size: nothing turned it.
        int w = 0, h = 0;
        // The loader follows the orientation, so a value of 6 left in the file would bring the
        // picture back as 34 x 40.
        readBack(target, &w, &h);
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
    }

    // No master for ".exr", and none given for the ".png": no program tags either.
    ASSERT_TRUE(save(file("nometa.png")));
    Bitmap png(FreeImageLoadU(FIF_PNG, file("nometa.png"), 0));
    EXPECT_TRUE(iptcText(png.get(), "OriginatingProgram").isEmpty());
    ASSERT_TRUE(save(file("nometa.exr"), 100, masterPath));
    Bitmap exr(FreeImageLoadU(FIF_EXR, file("nometa.exr"), 0));
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, exr.get()), 0u);

    // A master whose metadata crashes the library's reader: the picture is written without it.
    const QString crashing = file("crashing.jpg");
    QFile hostile(crashing);
    ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
    // The number of bytes is checked too: a master cut short would be a different case from the
    // one meant here.
    ASSERT_EQ(hostile.write(HostileImages::ExifJpeg()), HostileImages::ExifJpeg().size());
    hostile.close();
    ASSERT_TRUE(save(file("hostile.jpg"), 100, crashing));
    Bitmap withoutMaster(FreeImageLoadU(FIF_JPEG, file("hostile.jpg"), 0));
    ASSERT_TRUE(withoutMaster);
    // The program's own tags are left out as well, not just those of the master.
    EXPECT_TRUE(iptcText(withoutMaster.get(), "OriginatingProgram").isEmpty());
}

TEST_F(ImageWriter, CameraExifStaysInEveryFormatThatHoldsIt)
{
    // A camera JPEG as master; then a 16-bit TIFF and a PNG the writer made from it as
    // masters (read back from their own directories and eXIf chunk, without a raw block).
    const QString cameraJpeg = file("camera.jpg");
    {
        Bitmap photo(FreeImage_Allocate(8, 6, 24));
        ASSERT_TRUE(ExifTesting::SaveJpegWithCameraExif(photo.get(), cameraJpeg));
    }
    // Checks the fixture itself first. Were the camera tags missing here, the comparisons below
    // would say nothing about the writer.
    ASSERT_EQ(ExifTesting::CameraTagsOfFile(cameraJpeg), ExifTesting::CameraTags());

    struct SCase
    {
        const char* master;
        const char* target;
    };
    // The order matters: the first two cases write "made.tiff" and "made.png", which the later
    // ones use as masters. Tags that survive there have passed through the writer twice.
    const SCase cases[] = {
        {"camera.jpg", "made.tiff"}, {"camera.jpg", "made.png"}, {"camera.jpg", "a.tif"},
        {"camera.jpg", "a.pn8"},     {"camera.jpg", "a.jpg"},    {"made.tiff", "b.tif"},
        {"made.tiff", "b.png"},      {"made.tiff", "b.jpg"},     {"made.png", "c.tiff"},
        {"made.png", "c.jpg"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.master) + " -> " + c.target);
        ASSERT_TRUE(save(file(c.target), 100, file(c.master)));
        // The name passed in may not be the file on disk: "a.pn8" has to be looked for as "a.png".
        const QString written = WrittenImagePath(file(c.target));
        EXPECT_EQ(ExifTesting::CameraTagsOfFile(written), ExifTesting::CameraTags());
        // The library reads the file back whole, pixels and tags.
        int w = 0, h = 0;
        EXPECT_FALSE(readBack(written, &w, &h).empty());
        EXPECT_EQ(w, kW);
        Bitmap back(FreeImageLoadU(FreeImageGetFileTypeU(written), written, 0));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(back.get()), 11811u);
        if (!written.endsWith(".png"))
        {
            FITAG* exposure = nullptr;
            EXPECT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, back.get(), "ExposureTime", &exposure));
        }
    }

    // Without a master nothing is added.
    ASSERT_TRUE(save(file("plain.tiff")));
    EXPECT_TRUE(ExifTesting::CameraTagsOfFile(file("plain.tiff")).isEmpty());
}

// Shows which source a float file is filled from: a float picture handed in, otherwise the fusion
// of the series, or the 16-bit picture once crop data is passed.
TEST_F(ImageWriter, ThirtyTwoBitSources)
{
    // A prepared float picture of a series source; non-finite samples become finite.
    std::vector<float> floats(size_t(kW) * kH * 3, 0.25f);
    floats[0] = std::numeric_limits<float>::quiet_NaN();
    floats[1] = std::numeric_limits<float>::infinity();
    floats[2] = -std::numeric_limits<float>::infinity();
    // Above white but finite, so it must arrive unchanged: only non-finite samples are replaced,
    // and nothing is clamped to 1.
    floats[3] = 3.5f;
    const QString target = file("float.pfm");
    ASSERT_TRUE(
        SaveImageToFile(target, m_picture.data(), 100, true, floats.data(), kW, kH, QString(), nullptr));
    Bitmap back(FreeImageLoadU(FIF_PFM, target, 0));
    ASSERT_TRUE(back);
    // The last scan line is the top row of the picture, where the special samples were put. NaN
    // and minus infinity become 0, plus infinity the largest float.
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(back.get(), kH - 1));
    EXPECT_EQ(top[0], 0.0f);
    EXPECT_EQ(top[1], FLT_MAX);
    EXPECT_EQ(top[2], 0.0f);
    EXPECT_EQ(top[3], 3.5f);
    EXPECT_EQ(top[4], 0.25f);

    // A series source without a float picture needs the series fusion, absent here.
    CProgressRecorder progress;
    EXPECT_FALSE(
        SaveImageToFile(file("fused.exr"), m_picture.data(), 100, true, nullptr, kW, kH, QString(), nullptr));
    EXPECT_EQ(progress.countOfType(2), 1);
    EXPECT_FALSE(QFileInfo::exists(file("fused.exr")));

    // With crop data the 16-bit picture is the source even for a series source.
    SCropStageData crop;
    ASSERT_TRUE(
        SaveImageToFile(file("crop.pfm"), m_picture.data(), 100, true, nullptr, kW, kH, QString(), &crop));
    Bitmap cropped(FreeImageLoadU(FIF_PFM, file("crop.pfm"), 0));
    const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(cropped.get(), kH - 1));
    // Sample 5 is the blue of the second pixel, 1000 + 6000 = 7000, so the file should hold about
    // 0.107.
    EXPECT_FLOAT_EQ(line[5], m_picture[5] / 65535.0f);
}

// The series is not an argument of SaveImageToFile; the writer finds it by itself, so it has to
// stay alive and complete until the last save.
TEST_F(ImageWriter, ASeriesSavesAsFusedFloatFiles)
{
    // Two images of the picture, one darker: the fusion of the current series fills the
    // 32-bit file.
    CExposureSeries series;
    for (int k = 0; k < 2; ++k)
    {
        auto* e = new CExposure;
        // The sizes come first because AllocateBuffers takes no arguments and works from these
        // fields.
        e->m_iWidth = e->m_iPreviewWidth = kW;
        e->m_iHeight = e->m_iPreviewHeight = kH;
        ASSERT_TRUE(e->AllocateBuffers());
        // The first image holds the picture as it is, the second every sample halved: 7000 becomes
        // 3500.
        for (size_t i = 0; i < m_picture.size(); ++i)
            e->m_pPreviewBuffer[i] = e->m_pFullBuffer[i] = std::uint16_t(m_picture[i] / (k + 1));
        std::fill(e->m_pPreviewGhostMap, e->m_pPreviewGhostMap + kW * kH, 0);
        std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + kW * kH, 0);
        std::fill(e->m_pFullGhostMap, e->m_pFullGhostMap + kW * kH, 0);
        std::fill(e->m_pFullWeightMap, e->m_pFullWeightMap + kW * kH, 0);
        e->m_bMaster = k == 0;
        series.AppendExposure(e);
    }
    // The fusion dock's plain average: equal weights everywhere.
    series.m_strFusionKernelName = QString::fromLatin1(MP_Kernel::HDRaverage);
    for (const char* name : {"fused.tif32", "fused.exr"})
    {
        ASSERT_TRUE(SaveImageToFile(file(name), m_picture.data(), 100, true, nullptr, kW, kH, QString(), nullptr))
            << name;
        // "fused.tif32" lies on disk as "fused.tif", so the raw loader needs the translated name.
        const QString written = WrittenImagePath(file(name));
        Bitmap back(FreeImageLoadU(FreeImage_GetFIFFromFilename(QFile::encodeName(written).constData()), written, 0));
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(FreeImage_GetImageType(back.get()), FIT_RGBF);
        // Stretched: the pixel means span 0 to 1 (channels below the darkest mean are
        // held at 0, which lifts the darkest mean a little).
        float low = 10.0f, high = -1.0f;
        for (int y = 0; y < kH; ++y)
        {
            // The lines are not flipped here, as the order of rows makes no difference to the
            // lowest and highest mean.
            const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.get(), y));
            for (int x = 0; x < kW; ++x)
            {
                const float mean = (row[x].red + row[x].green + row[x].blue) / 3.0f;
                low = std::min(low, mean);
                high = std::max(high, mean);
            }
        }
        EXPECT_NEAR(low, 0.0f, 0.05f) << name;
        EXPECT_NEAR(high, 1.0f, 0.01f) << name;
    }
    // A bitmap of another size than the series' cannot be filled: nothing is written.
    EXPECT_FALSE(
        SaveImageToFile(file("other.exr"), m_picture.data(), 100, true, nullptr, kW - 1, kH, QString(), nullptr));
    EXPECT_FALSE(QFileInfo::exists(file("other.exr")));
}

// Follows the published compression into two places, the fused float file and the alpha of the
// series export. The setting is shared, so each part publishes its own value before it saves.
TEST_F(ImageWriter, TheFusionDocksCompressionShapesFusedFilesAndTheSeriesExport)
{
    // Three exposures (x 0.5, 1, 2) of a scene rising from black to white left to right.
    CExposureSeries series;
    for (const float gain : {0.5f, 1.0f, 2.0f})
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = kW;
        e->m_iHeight = e->m_iPreviewHeight = kH;
        ASSERT_TRUE(e->AllocateBuffers());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    // The brighter an exposure, the earlier it clips: at gain 2 white is reached
                    // from x = 9, at gain 1 from x = 18 and at gain 0.5 only from x = 36. The
                    // fusion therefore has both clipped and usable samples to weigh.
                    const float v = std::min(1.0f, 2.2f * float(x) / float(kW - 1) * gain);
                    e->m_pFullBuffer[(size_t(y) * kW + x) * 3 + c] = std::uint16_t(v * 65535.0f + 0.5f);
                }
        std::copy(e->m_pFullBuffer, e->m_pFullBuffer + size_t(kW) * kH * 3, e->m_pPreviewBuffer);
        for (unsigned short* ghost : {e->m_pPreviewGhostMap, e->m_pFullGhostMap})
            std::fill(ghost, ghost + kW * kH, 0);
        e->m_bMaster = gain == 1.0f;
        series.AppendExposure(e);
    }
    series.m_strFusionKernelName = QString::fromLatin1(MP_Kernel::HDRaverage);
    constexpr SKernelControl weight = MP_Controls::HDRaverage::weight;
    series.m_afFusionParameters[weight.row][weight.column] = 0.5f;

    // The written float file: the spread of its values falls as the compression rises.
    auto spreadOf = [&](const QString& path)
    {
        Bitmap back(FreeImageLoadU(FIF_EXR, path, 0));
        double sum = 0.0, squares = 0.0;
        for (int x = 0; x < kW; ++x)
        {
            const double v = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.get(), 5))[x].green;
            sum += v;
            squares += v * v;
        }
        return std::sqrt(squares / kW - (sum / kW) * (sum / kW));
    };
    // Larger than any spread to be expected, so the first round has nothing to beat and only the
    // later two are real comparisons.
    double previous = 1e9;
    for (const float compression : {0.0f, 0.5f, 1.0f})
    {
        SCOPED_TRACE(compression);
        PublishFusionCompression(compression);
        const QString path = file(QString("fused-%1.exr").arg(compression));
        ASSERT_TRUE(SaveImageToFile(path, m_picture.data(), 100, true, nullptr, kW, kH, QString(), nullptr));
        const double spread = spreadOf(path);
        // The margin keeps rounding noise from passing as a fall in spread.
        EXPECT_LT(spread, previous - 0.005);
        previous = spread;
    }

    // The series export's alpha is the exposure's share, shaped the same way: with
    // compression a dark pixel keeps little of it and a mid-grey one all; without any
    // the dark one keeps more than the mid-grey one; in the middle the masks' sum stands.
    const int w = 2, h = 1;
    // A dark pixel, 3000 / 65535 = 0.05, beside a mid-grey one at one half. The masks below add up
    // to 40000 for both, so a difference in alpha comes from the compression alone.
    const std::uint16_t picture[] = {3000, 3000, 3000, 32768, 32768, 32768};
    const std::uint16_t first[] = {40000, 40000};
    const std::int16_t second[] = {0, 0};
    // Exports the two pixels at one compression and returns their alphas, the dark one first. Each
    // call overwrites "share.tiff", so the values are read before the next export.
    auto alphas = [&](float compression)
    {
        PublishFusionCompression(compression);
        const QString path = file("share.tiff");
        EXPECT_TRUE(exportExposureSeriesFiles(path, picture, first, second, w, h, true, QString()));
        Bitmap back(FreeImageLoadU(FIF_TIFF, path, 0));
        const auto* line = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(back.get(), 0));
        return std::pair<int, int>(line[0].alpha, line[1].alpha);
    };
    const auto [darkMiddle, greyMiddle] = alphas(0.5f);
    // 0.5 is the neutral setting: both pixels keep the sum of the masks, 40000 + 0.
    EXPECT_EQ(darkMiddle, 40000);
    EXPECT_EQ(greyMiddle, 40000);
    const auto [darkCompressed, greyCompressed] = alphas(1.0f);
    // Less than a tenth is left to the dark pixel, below 4000, while the mid-grey one stays within
    // 40 of its full share.
    EXPECT_LT(darkCompressed, 40000 / 10);
    EXPECT_NEAR(greyCompressed, 40000, 40);
    const auto [darkContrast, greyContrast] = alphas(0.0f);
    EXPECT_GT(darkContrast, greyContrast * 10);
    // Back to the neutral value, which TearDown does not restore, so that later tests export the
    // plain sum of the masks.
    PublishFusionCompression(0.5f);
}

// The entry for finished float bitmaps takes a raw pointer and leaves ownership with the caller,
// so the same bitmap can be passed again further down.
TEST_F(ImageWriter, HdrResultFiles)
{
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, 4, 3));
    SetImageSaveFunction(&recordSave);
    {
        CProgressRecorder progress;
        ASSERT_TRUE(SaveHdrImageToFile(file("batch.TIF32"), 4, 3, bitmap.get()));
        ASSERT_EQ(g_saveCalls.size(), 1u);
        // The upper-case ".TIF32" becomes ".tif" for the library, while the progress message keeps
        // the name as it was passed.
        EXPECT_EQ(g_saveCalls[0].path, file("batch.tif"));
        EXPECT_EQ(g_saveCalls[0].flags, TIFF_LZW);
        EXPECT_TRUE(progress.has(file("batch.TIF32") + " wird als 32-Bit .tif32 gespeichert.", 0));
    }
    CProgressRecorder progress;
    // A null bitmap is taken as a failed allocation and reported as lack of memory.
    EXPECT_FALSE(SaveHdrImageToFile(file("batch.exr"), 4, 3, nullptr));
    EXPECT_TRUE(progress.has("Nicht genug Arbeitsspeicher zum Speichern verfügbar.", 2));
    // ".tiff" stands for 16-bit integers, so it is refused for a float bitmap although the library
    // knows the format.
    EXPECT_FALSE(SaveHdrImageToFile(file("batch.tiff"), 4, 3, bitmap.get()));
    EXPECT_EQ(progress.countOfType(2), 2);
    // Still the single call from the first save: both refusals come before the library is reached.
    EXPECT_EQ(g_saveCalls.size(), 1u);
}

// Alpha is the sum of the two masks held between 0 and 65535: 0 - 5 gives 0, 1000 + 2000 gives
// 3000 and 65535 + 100 stays at 65535. The second mask is signed and may take away what the first
// one grants, as in 30000 - 30000 = 0.
TEST_F(ImageWriter, SeriesExportAlpha)
{
    const int w = 3, h = 2;
    const std::vector<std::uint16_t> picture = MakeTestPicture(w, h);
    const std::uint16_t first[] = {0, 1000, 65535, 30000, 0, 500};
    const std::int16_t second[] = {-5, 2000, 100, -30000, 0, 256};
    const int alpha16[] = {0, 3000, 65535, 0, 0, 756};

    ASSERT_TRUE(
        exportExposureSeriesFiles(file("s.tiff"), picture.data(), first, second, w, h, true, QString()));
    Bitmap wide(FreeImageLoadU(FIF_TIFF, file("s.tiff"), 0));
    ASSERT_EQ(FreeImage_GetImageType(wide.get()), FIT_RGBA16);
    ASSERT_TRUE(
        exportExposureSeriesFiles(file("s.tif"), picture.data(), first, second, w, h, true, QString()));
    Bitmap narrow(FreeImageLoadU(FIF_TIFF, file("s.tif"), 0));
    ASSERT_EQ(FreeImage_GetBPP(narrow.get()), 32u);
    for (int i = 0; i < w * h; ++i)
    {
        const int y = i / w, x = i % w;
        const FIRGBA16& p =
            reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(wide.get(), h - 1 - y))[x];
        EXPECT_EQ(p.red, picture[i * 3]);
        EXPECT_EQ(p.blue, picture[i * 3 + 2]);
        EXPECT_EQ(p.alpha, alpha16[i]) << i;
        const BYTE* q = FreeImage_GetScanLine(narrow.get(), h - 1 - y) + x * 4;
        // The 8-bit file rounds alpha just like the colours: 756 becomes level 3.
        EXPECT_EQ(q[FI_RGBA_ALPHA], EightBitSample(std::uint16_t(alpha16[i]))) << i;
        EXPECT_EQ(q[FI_RGBA_RED], EightBitSample(picture[i * 3]));
    }
    ASSERT_TRUE(
        exportExposureSeriesFiles(file("o.tiff"), picture.data(), first, second, w, h, false, QString()));
    Bitmap opaque(FreeImageLoadU(FIF_TIFF, file("o.tiff"), 0));
    EXPECT_EQ(reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(opaque.get(), 0))[0].alpha, 65535);

    CProgressRecorder progress;
    // ".png" is not offered for the series export and must give exactly one error.
    EXPECT_FALSE(
        exportExposureSeriesFiles(file("s.png"), picture.data(), first, second, w, h, true, QString()));
    EXPECT_EQ(progress.countOfType(2), 1);
}
