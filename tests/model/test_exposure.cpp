/*
 * Tests the buffer lifetime of exposures. A static preview scratch is shared by all instances: it
 * is created with the first, grown to fit later larger images and freed with the last. Ghost maps
 * are zeroed at first allocation and survive a second AllocateBuffers. A batch image owns only
 * working maps, which ClearMasks zeroes. ReleaseFullBuffer acts only in preview mode. A failed
 * allocation reaches the progress output, and file names are taken from mixed-separator paths.
 */
#include "model/Exposure.h"

#include "ModelTestSupport.h"

#include "engine/MP_State.h"

#include <gtest/gtest.h>


TEST(Exposure, SharedScratchLivesWithTheImagesAndGrowsForLargerOnes)
{
    // Any exposure leaked by an earlier test would break the counts below.
    ASSERT_EQ(IExposure::s_iInstanceCount, 0);
    auto first = MakeExposure(60, 50, 30, 25);
    EXPECT_NE(IExposure::s_pPreviewScratch, nullptr);
    EXPECT_GE(IExposure::PreviewScratchPixels(), 60u * 50u);
    {
        // A larger image that comes later must fit into the scratch too.
        auto second = MakeExposure(100, 80, 50, 40);
        EXPECT_EQ(IExposure::s_iInstanceCount, 2);
        EXPECT_GE(IExposure::PreviewScratchPixels(), 100u * 80u);
    }
    // Destroying the second instance leaves the scratch in place because one instance remains.
    EXPECT_EQ(IExposure::s_iInstanceCount, 1);
    EXPECT_NE(IExposure::s_pPreviewScratch, nullptr);
    first.reset();
    EXPECT_EQ(IExposure::s_pPreviewScratch, nullptr);
    EXPECT_EQ(IExposure::s_iInstanceCount, 0);
}

TEST(Exposure, GhostMapsAreClearedOnceAndKeptAcrossReallocation)
{
    auto exposure = MakeExposure(8, 6, 4, 3);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(exposure->m_pFullGhostMap[i], 0);
    // Distinct marker values show that reallocation keeps the maps' contents rather than clearing
    // or replacing them.
    exposure->m_pFullGhostMap[7] = 0x8001;
    exposure->m_pPreviewGhostMap[2] = 0x1234;
    ASSERT_TRUE(exposure->AllocateBuffers());
    EXPECT_EQ(exposure->m_pFullGhostMap[7], 0x8001);
    EXPECT_EQ(exposure->m_pPreviewGhostMap[2], 0x1234);
    EXPECT_NE(exposure->m_pFullWeightMap, nullptr);
}

TEST(Exposure, BatchImageClearsItsWorkingMapsEveryTime)
{
    CTestHost host;
    host.setPreviewMode(true);
    CExposureBatch batch;
    batch.m_iWidth = 8;
    batch.m_iHeight = 6;
    batch.m_iPreviewWidth = 4;
    batch.m_iPreviewHeight = 3;
    ASSERT_TRUE(batch.AllocateBuffers());
    // A batch image holds only working maps, so no full weight map is allocated.
    EXPECT_EQ(batch.m_pFullWeightMap, nullptr); // only the working maps exist
    ASSERT_NE(batch.GetWorkingGhostMap(), nullptr);
    batch.GetWorkingGhostMap()[5] = 9;
    batch.GetWorkingWeightMap()[1] = 7;
    batch.ClearMasks();
    EXPECT_EQ(batch.GetWorkingGhostMap()[5], 0);
    EXPECT_EQ(batch.GetWorkingWeightMap()[1], 0);
}

TEST(Exposure, ReleaseFullBufferOnlyInPreviewMode)
{
    CTestHost host;
    auto exposure = MakeExposure(8, 6, 4, 3);
    host.setPreviewMode(false);
    exposure->ReleaseFullBuffer();
    EXPECT_NE(exposure->m_pFullBuffer, nullptr);
    // Outside preview mode the working buffer is the full buffer, which is why it cannot be
    // released.
    EXPECT_EQ(exposure->GetWorkingBuffer(), exposure->m_pFullBuffer);
    host.setPreviewMode(true);
    EXPECT_EQ(exposure->GetWorkingBuffer(), exposure->m_pPreviewBuffer);
    exposure->ReleaseFullBuffer();
    EXPECT_EQ(exposure->m_pFullBuffer, nullptr);
}

TEST(Exposure, AllocationFailureIsReported)
{
    CProgressCapture progress;
    CExposure exposure;
    exposure.m_iWidth = 400;
    exposure.m_iHeight = 300;
    exposure.m_iPreviewWidth = 40;
    exposure.m_iPreviewHeight = 30;
    {
        // The allocation fails only while this guard is in scope; the message is checked after it
        // ends.
        CFailLargeAllocations fail(1000);
        EXPECT_FALSE(exposure.AllocateBuffers());
    }
    EXPECT_TRUE(progress.Has("Es steht nicht genügend Arbeitsspeicher zur Verfügung.", 2));
}

TEST(Exposure, ExtractFileNameTakesTheShorterLastSection)
{
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Bilder\\Urlaub/foto.jpg", "foto.jpg"},
        {"/home/user/pictures/a.png", "a.png"},
        {"D:\\x\\y\\z.tif", "z.tif"},
        {"plain.jpg", "plain.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractFileName(c.path), QString(c.name)) << c.path;
    CExposure exposure;
    exposure.SetPath("/tmp/dir/file.jpg");
    EXPECT_EQ(exposure.GetFileName(), "file.jpg");
    EXPECT_EQ(exposure.GetFilePath(), "/tmp/dir/file.jpg");
}
