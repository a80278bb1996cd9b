#include "model/ImageDecodeProtocol.h"
#include "model/ImageDecoding.h"
#include "model/ImageLoader.h"
#include "model/LoadFailure.h"

#include "ModelTestSupport.h"
#include "fuzz/HostileImages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
constexpr std::uint64_t kTestBudget = 256ull * 1024 * 1024;

// Budget, time limit and helper as the test sets them, restored afterwards.
class ImageDecodingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ImageDecoding::SetMemoryBudget(kTestBudget);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        ImageDecoding::SetMemoryBudget(0);
        ImageDecoding::SetTimeLimitMs(0);
        ImageDecoding::SetHelperProgramPath(QString());
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    // A stand-in for the helper program: a shell script with the given body.
    QString FakeHelper(const QByteArray& body)
    {
        const QString path = Write("fake-helper.sh", "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QString SavedPicture(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(format, bitmap, path.toLocal8Bit().constData()));
        return path;
    }
    QTemporaryDir m_dir;
};

bool SamePixels(FIBITMAP* a, FIBITMAP* b)
{
    if (FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
        FreeImage_GetImageType(a) != FreeImage_GetImageType(b) || FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
        return false;
    const unsigned bytes = FreeImage_GetWidth(a) * FreeImage_GetBPP(a) / 8;
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), bytes) != 0)
            return false;
    return true;
}
} // namespace

// Every class of file that once crashed, froze or exhausted memory ends in a result
// with a reason, within seconds, without an allocation beyond the budget.
TEST_F(ImageDecodingTest, HostileFilesEndInAReason)
{
    for (const HostileImages::SCase& hostile : HostileImages::Cases())
    {
        SCOPED_TRACE(hostile.fileName.toStdString());
        const QString path = Write(hostile.fileName, hostile.bytes);
        SAllocationWatch watch;
        QElapsedTimer clock;
        clock.start();
        SImageLoadResult result = ImageDecoding::Load(path, true);
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_FALSE(result.readable());
        EXPECT_EQ(result.bitmap, nullptr);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_LT(watch.largest(), kTestBudget);
        result.release();
    }
}

TEST_F(ImageDecodingTest, ReasonsNameWhatWentWrong)
{
    struct SExpect
    {
        const char* name;
        EImageLoadStatus status;
        const char* reason;
    };
    const SExpect table[] = {
        {"huge.png", EImageLoadStatus::TooLarge, "Bild zu groß: 100000×100000"},
        {"png-named.jpg", EImageLoadStatus::TooLarge, "Bild zu groß: 100000×100000"},
        {"huge.pcx", EImageLoadStatus::TooLarge, "Bild zu groß: 65535×65535"},
        {"huge.tga", EImageLoadStatus::TooLarge, "Bild zu groß: 65535×65535"},
        {"huge.psd", EImageLoadStatus::TooLarge, "Bild zu groß: 30000×30000"},
        {"tiny.tga", EImageLoadStatus::Damaged, "Datei ist beschädigt oder unvollständig"},
        {"truncated.pcx", EImageLoadStatus::Damaged, "Datei ist beschädigt oder unvollständig"},
        {"huge.gif", EImageLoadStatus::Unsupported, "Dateiformat wird nicht unterstützt"},
        {"gif-named.jpg", EImageLoadStatus::Unsupported, "Dateiformat wird nicht unterstützt"},
        {"tiny.wbmp", EImageLoadStatus::Unsupported, "Dateiformat wird nicht unterstützt"},
        {"huge.xpm", EImageLoadStatus::Unsupported, "Dateiformat wird nicht unterstützt"},
        {"huge.xbm", EImageLoadStatus::Unsupported, "Dateiformat wird nicht unterstützt"},
        {"text-named.jpg", EImageLoadStatus::Damaged, "keine Bilddatei"},
        // The library's EXIF reader crashes in the helper: the program is not touched.
        {"exif-next-directory.jpg", EImageLoadStatus::DecoderCrashed, "Der Decoder ist abgestürzt"},
    };
    for (const SExpect& expect : table)
    {
        SCOPED_TRACE(expect.name);
        for (const HostileImages::SCase& hostile : HostileImages::Cases())
        {
            if (hostile.fileName != expect.name) continue;
            SImageLoadResult result = ImageDecoding::Load(Write(hostile.fileName, hostile.bytes), false);
            EXPECT_EQ(result.status, expect.status);
            EXPECT_TRUE(result.reason.startsWith(QString::fromUtf8(expect.reason)))
                << result.reason.toStdString();
            result.release();
        }
    }
}

// A size the budget cannot hold is refused from the header, in this process and in the
// helper alike, naming the size and the memory it needs beside the memory there is.
TEST_F(ImageDecodingTest, BudgetRefusesFromTheHeader)
{
    ImageDecoding::SetMemoryBudget(1024 * 1024);
    BitmapPtr big = MakeRgb24(700, 500, [](int x, int y) { return unsigned(x * 3 + y); });
    for (const auto& [format, name] : {std::pair{FIF_PNG, "big.png"}, std::pair{FIF_TARGA, "big.tga"}})
    {
        SCOPED_TRACE(name);
        SImageLoadResult result = ImageDecoding::Load(SavedPicture(format, big.get(), name), false);
        EXPECT_EQ(result.status, EImageLoadStatus::TooLarge);
        EXPECT_EQ(result.width, 700);
        EXPECT_EQ(result.height, 500);
        EXPECT_EQ(result.reason, ImageTooLargeForMemoryReason(700, 500, 700 * 500 * 9, 1024 * 1024));
        EXPECT_TRUE(result.reason.startsWith(
            QString::fromUtf8("Bild zu groß für den verfügbaren Arbeitsspeicher: 700×500 Pixel brauchen 3")))
            << result.reason.toStdString();
        result.release();
    }
}

// Formats decoded by the helper arrive pixel for pixel as the library would give them.
TEST_F(ImageDecodingTest, HelperHandsBackThePixels)
{
    BitmapPtr colour = MakeRgb24(37, 23, [](int x, int y) { return unsigned(x * 0x010305 + y * 0x070100); });
    SImageLoadResult tga = ImageDecoding::Load(SavedPicture(FIF_TARGA, colour.get(), "c.tga"), false);
    ASSERT_EQ(tga.status, EImageLoadStatus::Loaded);
    EXPECT_TRUE(SamePixels(tga.bitmap, colour.get()));
    tga.release();
    {
        // Run-length coded: the decoder reads in blocks up to the file's end.
        const QString path = m_dir.filePath("rle.tga");
        ASSERT_TRUE(FreeImage_Save(FIF_TARGA, colour.get(), path.toLocal8Bit().constData(), TARGA_SAVE_RLE));
        SImageLoadResult rle = ImageDecoding::Load(path, false);
        ASSERT_EQ(rle.status, EImageLoadStatus::Loaded) << rle.reason.toStdString();
        EXPECT_TRUE(SamePixels(rle.bitmap, colour.get()));
        rle.release();
    }

    // A palette picture comes back as 24-bit colour.
    BitmapPtr grey(FreeImage_ConvertTo8Bits(colour.get()));
    SImageLoadResult bmp = ImageDecoding::Load(SavedPicture(FIF_BMP, grey.get(), "g.bmp"), false);
    ASSERT_EQ(bmp.status, EImageLoadStatus::Loaded);
    BitmapPtr expected(FreeImage_ConvertTo24Bits(grey.get()));
    EXPECT_TRUE(SamePixels(bmp.bitmap, expected.get()));
    bmp.release();

    BitmapPtr floats =
        MakeTyped(FIT_RGBF, 19, 11, [](int x, int y, int c) { return 0.01 * x + 0.1 * y + c; });
    SImageLoadResult pfm = ImageDecoding::Load(SavedPicture(FIF_PFM, floats.get(), "f.pfm"), false);
    ASSERT_EQ(pfm.status, EImageLoadStatus::Loaded);
    EXPECT_TRUE(SamePixels(pfm.bitmap, floats.get()));
    pfm.release();
}

// Whatever happens to the helper becomes a reason; the program goes on.
TEST_F(ImageDecodingTest, HelperFailuresBecomeReasons)
{
    BitmapPtr colour = MakeRgb24(16, 16, [](int, int) { return 0x808080u; });
    const QString tga = SavedPicture(FIF_TARGA, colour.get(), "ok.tga");
    struct SCase
    {
        const char* body;
        EImageLoadStatus status;
    };
    const SCase cases[] = {
        {"kill -SEGV $$", EImageLoadStatus::DecoderCrashed},
        {"exit 0", EImageLoadStatus::DecoderCrashed},                    // no answer at all
        {"printf 'NVDEC001garbage'; exit 0", EImageLoadStatus::Damaged}, // answer breaks off
        {"head -c 2000000 /dev/zero; exit 0", EImageLoadStatus::Damaged},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.body);
        ImageDecoding::SetHelperProgramPath(FakeHelper(c.body));
        SImageLoadResult result = ImageDecoding::Load(tga, false);
        EXPECT_EQ(result.status, c.status) << result.reason.toStdString();
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(result.bitmap, nullptr);
    }
    ImageDecoding::SetHelperProgramPath(m_dir.filePath("no-such-helper"));
    EXPECT_EQ(ImageDecoding::Load(tga, false).status, EImageLoadStatus::DecoderMissing);
}

// JPEG, PNG and TIFF are decoded here once the helper has read their header and metadata;
// whatever happens to the helper then is the result, and the library never reads the file
// in this process.
TEST_F(ImageDecodingTest, MetadataIsReadInTheHelperFirst)
{
    BitmapPtr colour = MakeRgb24(24, 16, [](int x, int y) { return unsigned(x * 0x0a0000 + y * 0x000c00); });
    const QString names[] = {SavedPicture(FIF_JPEG, colour.get(), "ok.jpg"),
                             SavedPicture(FIF_PNG, colour.get(), "ok.png"),
                             SavedPicture(FIF_TIFF, colour.get(), "ok.tif")};
    for (const QString& path : names)
    {
        SCOPED_TRACE(path.toStdString());
        SImageLoadResult loaded = ImageDecoding::Load(path, false);
        ASSERT_EQ(loaded.status, EImageLoadStatus::Loaded) << loaded.reason.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(loaded.bitmap), 24u);
        loaded.release();
        EXPECT_TRUE(ImageDecoding::MetadataReadable(path));

        const struct
        {
            const char* body;
            EImageLoadStatus status;
        } helpers[] = {
            {"kill -SEGV $$", EImageLoadStatus::DecoderCrashed},
            {"exec sleep 60", EImageLoadStatus::TimedOut},
            {"printf 'NVDEC001'; exit 0", EImageLoadStatus::Damaged},
        };
        ImageDecoding::SetTimeLimitMs(500);
        for (const auto& helper : helpers)
        {
            SCOPED_TRACE(helper.body);
            ImageDecoding::SetHelperProgramPath(FakeHelper(helper.body));
            SImageLoadResult result = ImageDecoding::Load(path, false);
            EXPECT_EQ(result.status, helper.status) << result.reason.toStdString();
            EXPECT_FALSE(result.reason.isEmpty());
            EXPECT_EQ(result.bitmap, nullptr);
        }
        // A picture where the header was asked for breaks the protocol.
        const QString answer = Write("answer.bin", HostileImages::HelperAnswer());
        ImageDecoding::SetHelperProgramPath(FakeHelper("cat '" + answer.toUtf8() + "'"));
        EXPECT_EQ(ImageDecoding::Load(path, false).status, EImageLoadStatus::Damaged);
        ImageDecoding::SetHelperProgramPath(QString());
        ImageDecoding::SetTimeLimitMs(0);
    }
}

// The program's other readers of metadata (the info dialog, the writer's copy from the
// master file) ask first; a file the helper cannot read, or one changed since it was
// read, is not read here.
TEST_F(ImageDecodingTest, MetadataReadersAskFirst)
{
    const QString crashing = Write("crashing.jpg", HostileImages::ExifJpeg());
    EXPECT_FALSE(ImageDecoding::MetadataReadable(crashing));
    EXPECT_FALSE(ImageDecoding::MetadataReadable(Write("text.jpg", "no picture")));
    EXPECT_FALSE(ImageDecoding::MetadataReadable(m_dir.filePath("missing.jpg")));
    BitmapPtr colour = MakeRgb24(8, 8, [](int, int) { return 0x404040u; });
    EXPECT_FALSE(ImageDecoding::MetadataReadable(SavedPicture(FIF_TARGA, colour.get(), "helper.tga")));

    const QString jpeg = SavedPicture(FIF_JPEG, colour.get(), "sound.jpg");
    ASSERT_TRUE(ImageDecoding::MetadataReadable(jpeg));
    // Remembered while the file stays as it was: no helper is asked again.
    ImageDecoding::SetHelperProgramPath(FakeHelper("kill -SEGV $$"));
    EXPECT_TRUE(ImageDecoding::MetadataReadable(jpeg));
    // The same name with other content is read again.
    WriteBytes(jpeg, HostileImages::ExifJpeg());
    EXPECT_FALSE(ImageDecoding::MetadataReadable(jpeg));
    ImageDecoding::SetHelperProgramPath(QString());
    EXPECT_FALSE(ImageDecoding::MetadataReadable(jpeg));
}

TEST_F(ImageDecodingTest, HangingHelperIsStoppedAndCancelled)
{
    BitmapPtr colour = MakeRgb24(16, 16, [](int, int) { return 0x808080u; });
    const QString tga = SavedPicture(FIF_TARGA, colour.get(), "ok.tga");
    ImageDecoding::SetHelperProgramPath(FakeHelper("exec sleep 60"));
    ImageDecoding::SetTimeLimitMs(500);
    QElapsedTimer clock;
    clock.start();
    SImageLoadResult result = ImageDecoding::Load(tga, false);
    EXPECT_EQ(result.status, EImageLoadStatus::TimedOut);
    EXPECT_EQ(result.reason, QString::fromUtf8("Zeitlimit beim Dekodieren überschritten"));
    EXPECT_LT(clock.elapsed(), 5000);

    // A loader cancelled from another thread returns long before the time limit.
    ImageDecoding::SetTimeLimitMs(60000);
    CImageLoader loader;
    loader.addImage(tga, true);
    loader.addImage(tga, true);
    loader.addImage(tga, true);
    std::thread canceller(
        [&loader]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            loader.cancel();
        });
    clock.restart();
    loader.loadAll();
    canceller.join();
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_EQ(loader.m_vecResults.size(), 3);
    for (const SImageLoadResult& r : loader.m_vecResults)
    {
        EXPECT_EQ(r.status, EImageLoadStatus::Cancelled);
        EXPECT_EQ(r.bitmap, nullptr);
    }
}

// The answer is read piece by piece as the pipe delivers it; one that breaks the
// protocol anywhere is damage, never a picture.
TEST_F(ImageDecodingTest, HelperAnswerIsReadInAnyPieces)
{
    const QByteArray answer = HostileImages::HelperAnswer();
    for (qsizetype piece : {1, 5, 44, 1000})
    {
        SImageLoadResult result = ImageDecoding::ReadHelperAnswer(answer, piece);
        ASSERT_EQ(result.status, EImageLoadStatus::Loaded) << piece;
        EXPECT_EQ(FreeImage_GetScanLine(result.bitmap, 1)[8], 17 * 10) << piece;
        result.release();
    }
    const QByteArray broken[] = {answer.left(50), answer + "x", answer.left(30)};
    for (const QByteArray& bytes : broken)
        EXPECT_EQ(ImageDecoding::ReadHelperAnswer(bytes, 7).status, EImageLoadStatus::Damaged);
    QByteArray lying = answer;
    lying[int(offsetof(ImageDecodeProtocol::SHeader, lineBytes))] = 12; // not the line of 3 pixels of 24 bits
    EXPECT_EQ(ImageDecoding::ReadHelperAnswer(lying + QByteArray(6, 'a'), 64).status,
              EImageLoadStatus::Damaged);
    SImageLoadResult refused = ImageDecoding::ReadHelperAnswer(HostileImages::HelperAnswer(true), 3);
    EXPECT_EQ(refused.status, EImageLoadStatus::TooLarge);
    EXPECT_EQ(refused.reason,
              QString::fromUtf8("Bild zu groß: 100000×100000 Pixel, höchstens 250 Megapixel"));
    // A budget that shrank since the helper was asked: the picture is too large, not damaged.
    ImageDecoding::SetMemoryBudget(50); // the picture needs 3 × 2 × (3 + 6) bytes
    SImageLoadResult beyond = ImageDecoding::ReadHelperAnswer(answer, 64);
    EXPECT_EQ(beyond.status, EImageLoadStatus::TooLarge);
    EXPECT_EQ(beyond.reason, ImageTooLargeForMemoryReason(3, 2, 54, 50));
}

namespace
{
// A PNG of width × height black pixels of one bit each, compressed as far as it goes:
// a few kilobytes that decode to width × height pixels.
QByteArray DecodingPngBomb(std::uint32_t width, std::uint32_t height)
{
    QByteArray ihdr("IHDR", 4);
    ihdr.append(QByteArray(13, '\0'));
    HostileImages::PutBE32(ihdr, 4, width);
    HostileImages::PutBE32(ihdr, 8, height);
    ihdr[12] = char(1); // bit depth
    ihdr[13] = char(0); // grey
    // Each row: filter byte 0 and the row's bits.
    const QByteArray rows(qsizetype(height) * qsizetype(1 + (width + 7) / 8), '\0');
    // A zlib stream: what qCompress writes after its own four-byte length.
    const QByteArray data = QByteArray("IDAT", 4) + qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + HostileImages::PngChunk(ihdr) +
           HostileImages::PngChunk(data) + HostileImages::PngChunk(QByteArray("IEND", 4));
}
} // namespace

// A PNG whose few kilobytes decode to far more than it is worth is refused from its
// header, before a pixel is decoded: beyond the most pixels the program decodes whatever
// the budget, or beyond the budget, naming the memory needed and available. The check is
// the loader's own, so the main window and the batch meet it alike.
TEST_F(ImageDecodingTest, DecompressionBombsAreRefusedFromTheHeader)
{
    struct SCase
    {
        std::uint32_t side;
        std::uint64_t budget;
        const char* reason;
    };
    const SCase cases[] = {
        {20000, 64ull << 30, "Bild zu groß: 20000×20000 Pixel, höchstens 250 Megapixel"},
        {12000, 1ull << 30, "Bild zu groß für den verfügbaren Arbeitsspeicher: 12000×12000 Pixel brauchen"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.side);
        const QString path = Write(QString("bomb-%1.png").arg(c.side), DecodingPngBomb(c.side, c.side));
        EXPECT_LT(QFileInfo(path).size(), 2 * 1024 * 1024);
        ImageDecoding::SetMemoryBudget(c.budget);
        SAllocationWatch watch;
        SImageLoadResult result = ImageDecoding::Load(path, false);
        EXPECT_EQ(result.status, EImageLoadStatus::TooLarge);
        EXPECT_EQ(result.bitmap, nullptr);
        EXPECT_EQ(result.width, int(c.side));
        EXPECT_EQ(result.height, int(c.side));
        EXPECT_TRUE(result.reason.startsWith(QString::fromUtf8(c.reason))) << result.reason.toStdString();
        // Nothing near the picture's size was ever allocated here.
        EXPECT_LT(watch.largest(), std::size_t(16) << 20);
        result.release();
    }
}

namespace
{
// The decoding helper program as the program starts it ahead of its file, but under an
// address-space limit (soft and hard) that it inherits as from `ulimit -v`; it is then
// asked to decode path with budget. Returns what it wrote.
QByteArray DecodeUnderInheritedLimit(const QString& path, std::uint64_t limitBytes, std::uint64_t budget)
{
    QProcess helper;
    helper.setProgram(ImageDecoding::HelperProgramPath());
    helper.setArguments({QString::fromLatin1(ImageDecodeProtocol::kRequestOnInput)});
    helper.setChildProcessModifier(
        [limitBytes]
        {
            rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
            setrlimit(RLIMIT_AS, &limit);
        });
    helper.start();
    EXPECT_TRUE(helper.waitForStarted(30000));
    helper.write(QFile::encodeName(path) + '\0' + QByteArray::number(int(FIF_JPEG)) + '\0' +
                 QByteArray::number(qulonglong(budget)) + '\0');
    helper.closeWriteChannel();
    EXPECT_TRUE(helper.waitForFinished(120000));
    return helper.readAllStandardOutput();
}
} // namespace

// A helper whose own limits would lie above the hard limit it inherits stays within that
// limit instead of giving up: under `ulimit -v 4000000` a 12-megapixel JPEG decodes.
// Where the limit is below what the picture needs, the answer names memory, not damage.
// (The sanitizers' shadow memory rules out a limit on this process itself; the helper
// is built without them, so it runs the real path under the limit.)
TEST_F(ImageDecodingTest, HelperStaysWithinTheAddressSpaceItInherits)
{
    BitmapPtr photo =
        MakeRgb24(4000, 3000, [](int x, int y) { return unsigned(x * 0x010203 ^ y * 0x030201); });
    const QString path = SavedPicture(FIF_JPEG, photo.get(), "twelve.jpg");
    photo.reset();
    // The budget the program would hand on when it measured the machine alone.
    const std::uint64_t budget = 8ull << 30;
    ImageDecoding::SetMemoryBudget(budget);

    SImageLoadResult decoded =
        ImageDecoding::ReadHelperAnswer(DecodeUnderInheritedLimit(path, 4000000ull * 1024, budget), 1 << 20);
    ASSERT_EQ(decoded.status, EImageLoadStatus::Loaded) << decoded.reason.toStdString();
    EXPECT_EQ(FreeImage_GetWidth(decoded.bitmap), 4000u);
    EXPECT_EQ(FreeImage_GetHeight(decoded.bitmap), 3000u);
    decoded.release();

    // 50 MB: the helper and its libraries fit, the picture's 36 MB do not.
    SImageLoadResult refused =
        ImageDecoding::ReadHelperAnswer(DecodeUnderInheritedLimit(path, 50000ull * 1024, budget), 1 << 20);
    EXPECT_EQ(refused.status, EImageLoadStatus::OutOfMemory);
    EXPECT_EQ(refused.bitmap, nullptr);
    EXPECT_TRUE(refused.reason.contains("Arbeitsspeicher")) << refused.reason.toStdString();
    EXPECT_FALSE(refused.reason.contains(QString::fromUtf8("beschädigt")));
}

// A broken installation (the helper program missing, not a program, or dying at once)
// fails each load at once with a reason that names the helper, whether the helper is
// started for its file or ahead of it as the program's own; the file is not opened. Once
// the helper is back, files open again.
TEST_F(ImageDecodingTest, BrokenHelperFailsEveryLoadAtOnceWithAReason)
{
    BitmapPtr colour = MakeRgb24(20, 12, [](int x, int y) { return unsigned(x * 0x0b0000 + y * 0x000d00); });
    const QString pictures[] = {SavedPicture(FIF_JPEG, colour.get(), "b.jpg"),
                                SavedPicture(FIF_TARGA, colour.get(), "b.tga")};
    const QString notAProgram = Write("not-a-program", QByteArray(64, '\x7f'));
    QFile::setPermissions(notAProgram, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString notExecutable = Write("not-executable", "#!/bin/sh\nexit 0\n");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("a-folder"));
    struct SCase
    {
        QString helper;
        EImageLoadStatus status;
        QString reason;
    };
    const SCase cases[] = {
        {m_dir.filePath("no-such-helper"), EImageLoadStatus::DecoderMissing,
         "Dekodierprogramm nicht gefunden: " + m_dir.filePath("no-such-helper")},
        {m_dir.filePath("a-folder"), EImageLoadStatus::DecoderMissing,
         "Dekodierprogramm nicht gefunden: " + m_dir.filePath("a-folder")},
        {notExecutable, EImageLoadStatus::DecoderMissing,
         QString::fromUtf8("Dekodierprogramm lässt sich nicht starten: ") + notExecutable},
        {notAProgram, EImageLoadStatus::DecoderMissing,
         QString::fromUtf8("Dekodierprogramm lässt sich nicht starten: ") + notAProgram},
        {FakeHelper("exit 3"), EImageLoadStatus::DecoderCrashed, "Der Decoder ist abgestürzt"},
    };
    for (const bool ahead : {false, true})
        for (const SCase& c : cases)
            for (const QString& picture : pictures)
            {
                SCOPED_TRACE((ahead ? "started ahead: " : "") + c.helper.toStdString() + " " +
                             picture.toStdString());
                ImageDecoding::SetHelperProgramPath(c.helper, ahead);
                // A bound far above a failure at once, far below the loader's own bound
                // (the decode time limit and a margin) that a wait would run into.
                QElapsedTimer clock;
                clock.start();
                SImageLoadResult result = ImageDecoding::Load(picture, false);
                EXPECT_LT(clock.elapsed(), 20000);
                EXPECT_EQ(result.status, c.status);
                EXPECT_TRUE(result.reason.startsWith(c.reason)) << result.reason.toStdString();
                EXPECT_EQ(result.bitmap, nullptr);
                result.release();
            }
    ImageDecoding::SetHelperProgramPath(QString());
    for (const QString& picture : pictures)
    {
        SImageLoadResult result = ImageDecoding::Load(picture, false);
        EXPECT_EQ(result.status, EImageLoadStatus::Loaded) << result.reason.toStdString();
        result.release();
    }
}
