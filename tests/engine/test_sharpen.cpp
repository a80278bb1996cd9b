// Sharpen and SubSharpen: the luminance stretch within the 3 x 3 range, its neutral
// settings, the bounds of the result and the failure without a luminance plane.

#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

using namespace operator_testing;

namespace
{
class Sharpening : public helpers_testing::EngineState
{
};

// A vertical edge: dark left half, bright right half, slightly coloured.
Image sharpenEdge(int width, int height)
{
    Image img(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::uint16_t v = x < width / 2 ? 16000 : 42000;
            std::uint16_t* p = &img[(std::size_t(y) * width + x) * 3];
            p[0] = v;
            p[1] = static_cast<std::uint16_t>(v + 900);
            p[2] = static_cast<std::uint16_t>(v - 700);
        }
    return img;
}

std::unique_ptr<MP_Params> sharpenBlock(float strength)
{
    auto b = defaultBlock();
    declaredRowDefaults(MP_Kernel::Sharpen, *b);
    MP_controlsOf(*b)[MP_Controls::Sharpen::strength] = strength;
    MP_controlsOf(*b).at(MP_Controls::Sharpen::layer, 1) = 100.0f; // no blend mode, full opacity
    return b;
}

std::unique_ptr<MP_Params> subSharpenBlock(float strength, float pull)
{
    auto b = defaultBlock();
    MP_controlsOf(*b)[MP_Controls::Sharpen::strength] = strength;
    MP_controlsOf(*b)[MP_Controls::Sharpen::masking] = pull;
    return b;
}

std::uint16_t sharpenGreen(const Image& img, int width, int x, int y)
{
    return img[(std::size_t(y) * width + x) * 3 + 1];
}
} // namespace

TEST_F(Sharpening, EveryKernelIsRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::Sharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Sharpen::strength] = 0.8f;
             MP_controlsOf(p).at(MP_Controls::Sharpen::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Sharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Sharpen::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::Sharpen::layer] = 5.0f;
             MP_controlsOf(p).at(MP_Controls::Sharpen::layer, 1) = 70.0f;
         }},
        {MP_Kernel::SubSharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::SubSharpen::strength] = 0.7f;
             MP_controlsOf(p)[MP_Controls::SubSharpen::pull] = 0.4f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
}

TEST_F(Sharpening, NeutralSettingsReturnTheSource)
{
    const Image src = picture(33, 21);
    // Strength 0, or a curve of 0 everywhere: the source, a sample at most one lower.
    auto zero = sharpenBlock(0.0f);
    auto unmasked = sharpenBlock(0.9f);
    for (int k = 0; k < 6; ++k)
        MP_controlsOf(*unmasked).at(MP_Controls::Sharpen::masking, 2 * k + 1) = 0.0f;
    for (const MP_Params* b : {zero.get(), unmasked.get()})
    {
        const SRun r = run(MP_Kernel::Sharpen, nullptr, src, 33, 21, *b, 3, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_TRUE(r.image[i] == src[i] || r.image[i] + 1 == src[i]) << i;
    }
    // SubSharpen at strength 0 returns the source exactly, whatever the range pull.
    const SRun sub = run(MP_Kernel::SubSharpen, nullptr, src, 33, 21, *subSharpenBlock(0.0f, 0.6f), 3, false);
    ASSERT_EQ(sub.result, MP_SUCCESS);
    EXPECT_EQ(sub.image, src);
}

TEST_F(Sharpening, EdgesGainContrastAndFlatAreasStay)
{
    const int w = 16, h = 6;
    const Image src = sharpenEdge(w, h);
    for (const char* name : {MP_Kernel::Sharpen, MP_Kernel::SubSharpen})
    {
        SCOPED_TRACE(name);
        const auto block = std::string(name) == MP_Kernel::Sharpen ? sharpenBlock(1.0f) : subSharpenBlock(1.0f, 1.0f);
        const SRun r = run(name, nullptr, src, w, h, *block, 2, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        // Beside the edge the dark side is darker than far from it, the bright side brighter.
        EXPECT_LT(sharpenGreen(r.image, w, w / 2 - 1, 3), sharpenGreen(r.image, w, 1, 3));
        EXPECT_GT(sharpenGreen(r.image, w, w / 2, 3), sharpenGreen(r.image, w, w - 2, 3));
    }
    // Sharpen leaves a flat neighbourhood as it is (up to the float round trip).
    const SRun r = run(MP_Kernel::Sharpen, nullptr, src, w, h, *sharpenBlock(1.0f), 2, false);
    EXPECT_LE(std::abs(int(sharpenGreen(r.image, w, 2, 3)) - int(sharpenGreen(src, w, 2, 3))), 1);
}

TEST_F(Sharpening, ResultsStayWithinTheSampleRange)
{
    // Above strength 1 SubSharpen's factor turns negative on dark pixels (about 1 - 1.5 s
    // without range pull): they stop at 0 instead of wrapping round to bright values.
    const Image dark(std::size_t(12) * 9 * 3, 65);
    const SRun r3 = run(MP_Kernel::SubSharpen, nullptr, dark, 12, 9, *subSharpenBlock(3.0f, 0.0f), 2, false);
    ASSERT_EQ(r3.result, MP_SUCCESS);
    EXPECT_EQ(r3.image, Image(dark.size(), 0));
    // A large factor stops at 65535.
    Image specks = dark;
    specks[(std::size_t(4) * 12 + 5) * 3 + 1] = 60000;
    const SRun r40 = run(MP_Kernel::SubSharpen, nullptr, specks, 12, 9, *subSharpenBlock(40.0f, 1.0f), 2, false);
    ASSERT_EQ(r40.result, MP_SUCCESS);
    EXPECT_EQ(r40.image[(std::size_t(4) * 12 + 5) * 3 + 1], 65535);
    // Black pixels between brighter neighbours stay black in Sharpen: inside the picture, where
    // pixels are taken eight at a time, and on its border.
    const int w = 12;
    Image hole = sharpenEdge(w, 4);
    for (const int x : {0, 3, 8})
        for (int k = 0; k < 3; ++k)
            hole[(std::size_t(1) * w + x) * 3 + k] = 0;
    const SRun r = run(MP_Kernel::Sharpen, nullptr, hole, w, 4, *sharpenBlock(1.0f), 2, false);
    for (const int x : {0, 3, 8})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r.image[(std::size_t(1) * w + x) * 3 + k], 0) << "x " << x << " channel " << k;
}

TEST_F(Sharpening, LayerOpacityMixesTheSharpenedImageWithTheSource)
{
    const Image src = picture(20, 12);
    auto full = sharpenBlock(1.0f);
    auto half = sharpenBlock(1.0f);
    MP_controlsOf(*half).at(MP_Controls::Sharpen::layer, 1) = 50.0f;
    const SRun a = run(MP_Kernel::Sharpen, nullptr, src, 20, 12, *full, 2, false);
    const SRun b = run(MP_Kernel::Sharpen, nullptr, src, 20, 12, *half, 2, false);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(b.image[i], (int(a.image[i]) + int(src[i])) / 2, 2) << i;
}

TEST_F(Sharpening, WithoutTheLuminancePlaneNothingIsWritten)
{
    const Image src = picture(8, 6);
    MP_ClearBuffer();
    MP_SetAllocHook(helpers_testing::failingAlloc);
    for (const char* name : {MP_Kernel::Sharpen, MP_Kernel::SubSharpen})
    {
        const SRun r = run(name, nullptr, src, 8, 6, *sharpenBlock(0.5f), 2, false);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY) << name;
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << name;
    }
    MP_SetAllocHook(nullptr);
}
