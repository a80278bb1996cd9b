// The stacking tool's combining: the plain mean, the outlier methods over band files in a
// private folder, the result name and the remembered save format.

#include "batch/ImageStacking.h"

#include "engine/MP_State.h"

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
    return std::vector<std::uint16_t>(std::size_t(width) * height * 3, value);
}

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
    EXPECT_FLOAT_EQ(mean.floatImage[0], 70.0f / 65535.0f / 3.0f);
    EXPECT_TRUE(QDir(root.path()).isEmpty()) << "no band folder is left";
}

TEST(ImageStacking, BandFilesAreWrittenPerFrameAndRemovedAfterwards)
{
    QTemporaryDir root;
    // An earlier run's leftover of the same name is never read.
    {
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
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, (QStringList{"temp_00000_00000.dat", "temp_00000_00512.dat", "temp_00001_00000.dat",
                                  "temp_00001_00512.dat", "temp_00002_00000.dat", "temp_00002_00512.dat"}));
    EXPECT_EQ(QFileInfo(folder + "/temp_00000_00000.dat").size(), 512 * 4 * 6);
    EXPECT_EQ(QFileInfo(folder + "/temp_00000_00512.dat").size(), 488 * 4 * 6);

    // A frame of another size does not take part.
    const auto other = stackFlat(5, 1000, 9);
    EXPECT_FALSE(stacker.addFrame(other.data(), 5, 1000));
    EXPECT_EQ(stacker.accepted(), 3);

    SStackResult result;
    ASSERT_TRUE(stacker.finish(result));
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.image.front(), 200);
    EXPECT_EQ(result.image.back(), 200);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"temp_00000_00000.dat"});
}

TEST(ImageStacking, WithoutAFrameThereIsNoResult)
{
    QTemporaryDir root;
    CStacker stacker(ImageStacking::eREJECT_SIGMA_CLIPPING, root.path());
    SStackResult result;
    EXPECT_FALSE(stacker.finish(result));
    EXPECT_TRUE(result.image.empty());
}

TEST(ImageStacking, NamesTheResultAndRemembersTheSaveFormat)
{
    EXPECT_EQ(ImageStacking::StackResultName("/sky/IMG_0101.CR2", 12, "Masterlight"),
              "IMG_0101_plus_11_Masterlight");
    EXPECT_EQ(ImageStacking::StackResultName("C:\\dark\\d1.tif", 3, "Masterdark"), "d1_plus_2_Masterdark");
    const std::pair<const char*, int> formats[] = {{"/o/x.TIF", 0}, {"/o/x.tif32", 5}, {"/o/x.tiff", 2},
                                                   {"/o/x.jpg", 1}, {"/o/x.PPM", 9},   {"/o/x.bmp", -1}};
    for (const auto& [path, value] : formats)
        EXPECT_EQ(ImageStacking::StackFormatOfPath(QString::fromLatin1(path)), value) << path;
}
