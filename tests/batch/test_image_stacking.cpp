// The stacking tool's combining: the plain mean, the outlier methods over band files in a
// private folder, the result name and the remembered save format.

#include "batch/ImageStacking.h"
#include "batch/StackingRun.h"

#include "engine/MP_State.h"

#include <FreeImage.h>
#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using ImageStacking::CStacker;
using ImageStacking::SStackResult;

namespace
{
// width x height pixels, every sample the value.
std::vector<std::uint16_t> stackFlat(int width, int height, std::uint16_t value)
{
    // The product is formed in size_t, three samples per pixel.
    return std::vector<std::uint16_t>(std::size_t(width) * height * 3, value);
}

// EXPECT rather than ASSERT, so a failing add or finish still returns the result for the checks
// that follow.
SStackResult stackValues(int rejection, const std::vector<std::uint16_t>& values, const QString& root)
{
    CStacker stacker(rejection, root);
    for (std::uint16_t v : values)
    {
        const auto frame = stackFlat(2, 2, v);
        EXPECT_TRUE(stacker.addFrame(frame.data(), 2, 2));
    }
    SStackResult result;
    EXPECT_TRUE(stacker.finish(result));
    return result;
}
} // namespace

TEST(ImageStacking, CombinesEachSampleByTheChosenMethod)
{
    QTemporaryDir root;
    struct SStackCase
    {
        int rejection;
        std::vector<std::uint16_t> values;
        std::uint16_t expected;
        int rejectedPerPixel; // per channel and pixel
        bool rejectionUsed;
    };
    std::vector<std::uint16_t> sigma(9, 1000);
    sigma.push_back(60000);
    // Mean: (10 + 20 + 40) / 3 = 23.3 gives 23. Median over four values: three per sample are
    // rejected and 40 remains. Sigma clipping: the one 60000 among nine 1000s is rejected.
    // Nonlinear on equal values rejects nothing yet reports that rejection was used.
    const SStackCase cases[] = {
        {ImageStacking::eREJECT_NONE, {10, 20, 40}, 23, 0, false},
        {ImageStacking::eREJECT_MEDIAN, {10, 20, 40, 1000}, 40, 3, true},
        {ImageStacking::eREJECT_SIGMA_CLIPPING, sigma, 1000, 1, true},
        {ImageStacking::eREJECT_NONLINEAR, {500, 500, 500}, 500, 0, true},
        // Fewer than three frames with an outlier method: the plain mean, never black.
        {ImageStacking::eREJECT_MEDIAN, {100, 301}, 200, 0, false},
    };
    for (const SStackCase& c : cases)
    {
        const SStackResult r = stackValues(c.rejection, c.values, root.path());
        SCOPED_TRACE(c.rejection);
        EXPECT_EQ(r.rejectionUsed, c.rejectionUsed);
        ASSERT_EQ(r.image.size(), 12u);
        for (std::uint16_t v : r.image)
            EXPECT_EQ(v, c.expected);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(r.rejected[channel], c.rejectedPerPixel * 4);
    }
    const SStackResult mean = stackValues(ImageStacking::eREJECT_NONE, {10, 20, 40}, root.path());
    // The float image holds the exact mean scaled to 0..1: 70 / 65535 / 3, before any rounding to
    // 23.
    EXPECT_FLOAT_EQ(mean.floatImage[0], 70.0f / 65535.0f / 3.0f);
    // The stacks above used outlier methods and wrote band files; finish removed their folders
    // from the root.
    EXPECT_TRUE(QDir(root.path()).isEmpty()) << "no band folder is left";
}

TEST(ImageStacking, BandFilesAreWrittenPerFrameAndRemovedAfterwards)
{
    QTemporaryDir root;
    // An earlier run's leftover of the same name is never read.
    {
        // Same name as the first band file and full of 0xff bytes: if it were read, the median of
        // 100, 200 and 300 could not come out as 200.
        QFile stale(root.filePath("temp_00000_00000.dat"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(4 * 512 * 6, '\xff'));
    }
    CStacker stacker(ImageStacking::eREJECT_MEDIAN, root.path());
    for (std::uint16_t v : {100, 200, 300})
    {
        const auto frame = stackFlat(4, 1000, v);
        ASSERT_TRUE(stacker.addFrame(frame.data(), 4, 1000));
    }
    const QString folder = stacker.bandFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The band folder grants neither group nor others read access.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // One file per frame and band of 512 rows, named by the five-digit frame number and starting
    // row: rows 0..511 and 512..999.
    EXPECT_EQ(names, (QStringList{"temp_00000_00000.dat", "temp_00000_00512.dat", "temp_00001_00000.dat",
                                  "temp_00001_00512.dat", "temp_00002_00000.dat", "temp_00002_00512.dat"}));
    // 512 rows x 4 pixels x 6 bytes (three 16-bit channels); the second band has the 488 rows left
    // of 1000.
    EXPECT_EQ(QFileInfo(folder + "/temp_00000_00000.dat").size(), 512 * 4 * 6);
    EXPECT_EQ(QFileInfo(folder + "/temp_00000_00512.dat").size(), 488 * 4 * 6);

    // A frame of another size does not take part.
    const auto other = stackFlat(5, 1000, 9);
    // A 5-wide frame differs from the first frame's size and is refused; the accepted count stays
    // 3.
    EXPECT_FALSE(stacker.addFrame(other.data(), 5, 1000));
    EXPECT_EQ(stacker.accepted(), 3);

    SStackResult result;
    ASSERT_TRUE(stacker.finish(result));
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.image.front(), 200);
    EXPECT_EQ(result.image.back(), 200);
    // finish removes the band folder, while the stale file of the same name in the root stays.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"temp_00000_00000.dat"});
}

TEST(ImageStacking, WithoutAFrameThereIsNoResult)
{
    QTemporaryDir root;
    CStacker stacker(ImageStacking::eREJECT_SIGMA_CLIPPING, root.path());
    SStackResult result;
    // With no frame added, finish fails and leaves the image empty.
    EXPECT_FALSE(stacker.finish(result));
    EXPECT_TRUE(result.image.empty());
}

TEST(ImageStacking, NamesTheResultAndRemembersTheSaveFormat)
{
    // The source's base name, "_plus_", the count minus one and the suffix; "\" separators work as
    // "/" does.
    EXPECT_EQ(ImageStacking::StackResultName("/sky/IMG_0101.CR2", 12, "Masterlight"),
              "IMG_0101_plus_11_Masterlight");
    EXPECT_EQ(ImageStacking::StackResultName("C:\\dark\\d1.tif", 3, "Masterdark"), "d1_plus_2_Masterdark");
    // The extension is matched without case ("TIF", "PPM"); one the list lacks, as ".bmp", gives
    // -1.
    const std::pair<const char*, int> formats[] = {{"/o/x.TIF", 0}, {"/o/x.tif32", 5}, {"/o/x.tiff", 2},
                                                   {"/o/x.jpg", 1}, {"/o/x.PPM", 9},   {"/o/x.bmp", -1}};
    for (const auto& [path, value] : formats)
        EXPECT_EQ(ImageStacking::StackFormatOfPath(QString::fromLatin1(path)), value) << path;
}

TEST(ImageStacking, PlansMemoryAndDiskForTheRun)
{
    using ImageStacking::SStackPlanInput;
    struct SPlanCase
    {
        const char* what;
        SStackPlanInput in;
        int workers;
        int framesInMemory;
        bool diskShort;
        const char* line; // one line the plan prints
    };
    // Packs the eight planning inputs into an SStackPlanInput, in the order each case lists them.
    const auto input =
        [](int w, int h, float scale, int count, float usable, double total, double free, int rejection)
    {
        SStackPlanInput in;
        in.width = w;
        in.height = h;
        in.scale = scale;
        in.count = count;
        in.usableMB = usable;
        in.diskTotalGB = total;
        in.diskFreeGB = free;
        in.rejection = rejection;
        return in;
    };
    // Frame size is width x height x 6 bytes in MB of a million bytes: 2000 x 2000 gives 24.00.
    // Scale 2 doubles both sides, so 2000 x 1500 becomes 4000 x 3000 and 72.00. The counts in
    // memory fit 1400 MB divided by twice the frame size: 1400 / 48 gives 29, 1400 / 144 gives 9,
    // and a 20000 x 20000 frame gives 0.
    const SPlanCase cases[] = {
        {"4 MP plain mean", input(2000, 2000, 1.0f, 15, 1400.0f, 500.0, 100.0, ImageStacking::eREJECT_NONE),
         1, 29, false, "ImageSize: 2000/2000 -    24.00 MB \n"},
        {"doubled resolution",
         input(2000, 1500, 2.0f, 10, 1400.0f, 500.0, 100.0, ImageStacking::eREJECT_NONE), 1, 9, false,
         "ImageSize: 4000/3000 -    72.00 MB \n"},
        // Too little memory for one frame: the one worker stays.
        {"memory short", input(20000, 20000, 1.0f, 3, 1400.0f, 500.0, 100.0, ImageStacking::eREJECT_NONE), 1,
         0, false, "Reduced to 1 threads \n"},
        // 100 frames of 72 MB need 7.03 + 2 GB for the band files.
        {"disk short with median",
         input(4000, 3000, 1.0f, 100, 1400.0f, 500.0, 8.0, ImageStacking::eREJECT_MEDIAN), 1, 9, true,
         "Needed HD:     9.03 GB \n"},
        {"disk enough with median",
         input(4000, 3000, 1.0f, 100, 1400.0f, 500.0, 9.5, ImageStacking::eREJECT_MEDIAN), 1, 9, false,
         "Free HD:       9.50 GB \n"},
        // The plain mean writes no band files, so the free space does not matter.
        {"disk short without bands",
         input(4000, 3000, 1.0f, 100, 1400.0f, 500.0, 1.0, ImageStacking::eREJECT_NONE), 1, 9, false,
         "Total HD:    500.00 GB \n"},
        // The disk query failed: no disk lines, nothing short.
        {"disk unknown",
         input(4000, 3000, 1.0f, 100, 1400.0f, -1.0, -1.0, ImageStacking::eREJECT_SIGMA_CLIPPING), 1, 9,
         false, "Needed RAM:   144.00 MB \n"},
    };
    for (const SPlanCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ImageStacking::SStackPlan plan = ImageStacking::PlanStacking(c.in);
        EXPECT_EQ(plan.workers, c.workers);
        EXPECT_EQ(plan.framesInMemory, c.framesInMemory);
        EXPECT_EQ(plan.diskShort, c.diskShort);
        EXPECT_TRUE(plan.lines.contains(QString::fromLatin1(c.line))) << plan.lines.join("").toStdString();
        // Every printed line ends in a newline, so joining them with "" keeps the lines apart.
        for (const QString& line : plan.lines)
            EXPECT_TRUE(line.endsWith('\n'));
    }
    // The failed disk query (-1 for total and free) must print no disk line at all.
    const ImageStacking::SStackPlan unknown = ImageStacking::PlanStacking(cases[6].in);
    EXPECT_FALSE(unknown.lines.join("").contains("Free HD"));
    EXPECT_FALSE(unknown.lines.join("").contains(" GB "));
}

TEST(ImageStacking, LightFramesSmallerThanTheMeasuringCopyArePrepared)
{
    // The luminance is measured on a copy of at least 32 x 32 pixels: a frame of 24 x 20
    // is measured enlarged, inside planes large enough for it.
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 2; ++i)
    {
        files.append(dir.filePath(QString::asprintf("tiny%d.tif", i)));
        // Frame 0 holds 2000, 2900 or 3800 in 4 x 5 blocks; frame 1 doubles these, up to 7600,
        // within a WORD.
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, 24, 20);
        for (int y = 0; y < 20; ++y)
        {
            auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < 24; ++x)
                line[x].red = line[x].green = line[x].blue =
                    WORD((2000 + 900 * ((x / 4 + y / 5) % 3)) * (i + 1));
        }
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(files.last()).constData(), TIFF_NONE));
        FreeImage_Unload(bitmap);
    }
    ImageStacking::IStackingHost host;
    ImageStacking::CStackingRun run(host);
    run.eKind = ImageStacking::eFRAMES_LIGHT;
    run.strFiles = files;
    run.iCount = 2;
    // The per-frame vectors are sized to iCount before any step indexes them; a luminance of -1
    // marks a frame not yet measured.
    run.pFrame.assign(2, nullptr);
    run.pBitmap.assign(2, nullptr);
    run.fPreviewLum.assign(2, -1.0f);
    for (int j = 0; j < 2; ++j)
    {
        // Loading, preparing and aligning run in this order for each frame, one frame per block.
        run.stackLoadBlock(j, j + 1);
        run.stackPrepareFrame(j);
        run.stackAlignBlock();
        ASSERT_NE(run.pFrame[std::size_t(j)], nullptr) << run.errors.join('\n').toStdString();
    }
    EXPECT_EQ(run.iAccepted, 2);
    // The width stays 24: the enlarged copy is only for measuring and does not change the frame's
    // own size.
    EXPECT_EQ(run.iWidth, 24);
    EXPECT_NE(run.pRefMapNormalised, nullptr);
    EXPECT_TRUE(run.errors.isEmpty());
}
