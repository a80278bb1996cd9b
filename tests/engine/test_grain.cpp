// Film grain: AddGrain, FractalGrain and AnalogGrain by name under the robustness check,
// the same image whatever the thread count, the amplitude rule, the colour factors, small
// images and the texture slot's checks.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/built_textures_testing.h"
#include "engine/operators/effect/MP_Grain.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <cstring>

using namespace operator_testing;

namespace
{
class Grain : public helpers_testing::EngineState
{
protected:
    void SetUp() override
    {
        helpers_testing::EngineState::SetUp();
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(900, 917), 18);
        MP_SetRandomSeed(4711);
    }
    void TearDown() override
    {
        for (int slot = 900; slot <= 917; ++slot)
            MP_UI_FreeTexture(slot);
        helpers_testing::EngineState::TearDown();
    }
};

void grainFlatCurve(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 1.0f;
    }
}

void addGrain(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::AddGrain::grain] = 0.15f;
    MP_controlsOf(p)[MP_Controls::AddGrain::smoothing] = 0.1f;
    grainFlatCurve(p, MP_Controls::AddGrain::masking.row);
}

void fractalGrain(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::FractalGrain::iso] = 0.3f;
    MP_controlsOf(p)[MP_Controls::FractalGrain::random] = 0.02f;
    MP_controlsOf(p)[MP_Controls::FractalGrain::iterations] = 0.06f; // three iterations
    grainFlatCurve(p, MP_Controls::FractalGrain::masking.row);
}

void analogGrain(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::AnalogGrain::type] = 0.3f;
    MP_controlsOf(p)[MP_Controls::AnalogGrain::iso] = 0.5f;
    MP_controlsOf(p)[MP_Controls::AnalogGrain::size] = 0.251f;
    MP_controlsOf(p)[MP_Controls::AnalogGrain::random] = 0.01f;
    grainFlatCurve(p, MP_Controls::AnalogGrain::masking.row);
    MP_controlsOf(p)[MP_Controls::AnalogGrain::colour] =
        MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 1) =
            MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 2) = 1.0f;
}

// The same rows blended: a layer mode at 70 %.
operator_testing::Setup blended(operator_testing::Setup base, int layerRow)
{
    return [base, layerRow](MP_Params& p)
    {
        base(p);
        p.p[layerRow][0] = 3.0f;
        p.p[layerRow][1] = 70.0f;
    };
}

Image grey(int w, int h, std::uint16_t v)
{
    return Image(std::size_t(w) * h * 3, v);
}
} // namespace

TEST_F(Grain, EveryGrainKernelIsRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::AddGrain, nullptr, addGrain},
        {MP_Kernel::AddGrain, nullptr, blended(addGrain, 3)},
        {MP_Kernel::FractalGrain, nullptr, fractalGrain},
        {MP_Kernel::FractalGrain, nullptr, blended(fractalGrain, 4)},
        {MP_Kernel::AnalogGrain, nullptr, analogGrain},
        {MP_Kernel::AnalogGrain, nullptr, blended(analogGrain, 6)},
    };
    for (const SKernelCase& c : cases)
    {
        expectRobust(c);
        expectIndependentOfEarlierRuns(c, 40, 30);
    }
}

// 1, 2 and 16 threads give the same image, and the grain changes it.
TEST_F(Grain, OneTwoAndSixteenThreadsAgree)
{
    const int w = 160, h = 120;
    const Image src = picture(w, h);
    const SKernelCase cases[] = {{MP_Kernel::AddGrain, nullptr, addGrain},
                                 {MP_Kernel::FractalGrain, nullptr, fractalGrain},
                                 {MP_Kernel::AnalogGrain, nullptr, analogGrain}};
    for (const SKernelCase& c : cases)
    {
        const char* name = c.name;
        SCOPED_TRACE(name);
        auto block = blockFor(name, c.setup);
        const SRun one = run(name, nullptr, src, w, h, *block, 1, true);
        ASSERT_EQ(one.result, MP_SUCCESS);
        EXPECT_GT(maxDifference(one.image, src), 200);
        for (int threads : {2, 16})
            EXPECT_EQ(run(name, nullptr, src, w, h, *block, threads, true).image, one.image) << threads;
    }
}

// AddGrain's amplitude grows with the image's longer side; its noise is a function of the
// position and the engine seed, which it reads and leaves as it is.
TEST_F(Grain, AddGrainAmplitudeAndSeed)
{
    EXPECT_EQ(MP_addGrainAmplitude(4000, 3000, 0.15f), 4915);
    EXPECT_EQ(MP_addGrainAmplitude(3000, 4000, 0.15f), 4915);
    EXPECT_EQ(MP_addGrainAmplitude(4000, 3000, 0.0f), 1);
    EXPECT_EQ(MP_addGrainAmplitude(100000, 100, 1.0f), 32767);

    const int w = 90, h = 60;
    const Image src = grey(w, h, 30000);
    auto block = blockFor(MP_Kernel::AddGrain, addGrain);
    const SRun a = run(MP_Kernel::AddGrain, nullptr, src, w, h, *block, 3, false);
    EXPECT_EQ(MP_GetRandomSeed(), 4711);
    EXPECT_EQ(run(MP_Kernel::AddGrain, nullptr, src, w, h, *block, 3, false).image, a.image);
    MP_SetRandomSeed(4712);
    EXPECT_NE(run(MP_Kernel::AddGrain, nullptr, src, w, h, *block, 3, false).image, a.image);
    // Grey grain on grey: the three channels move together, about the old level.
    double sum = 0;
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        ASSERT_EQ(a.image[i], a.image[i + 1]);
        ASSERT_EQ(a.image[i], a.image[i + 2]);
        sum += a.image[i];
    }
    EXPECT_NEAR(sum / (src.size() / 3), 30000.0, 150.0);
}

// FractalGrain: images below 16 pixels get no level and stay as they are; the seeds are
// its own, so the engine seed before the run does not matter.
TEST_F(Grain, FractalGrainLevelsAndSeeds)
{
    const Image small = picture(15, 40);
    auto block = blockFor(MP_Kernel::FractalGrain, fractalGrain);
    EXPECT_EQ(run(MP_Kernel::FractalGrain, nullptr, small, 15, 40, *block, 2, false).image, small);

    const int w = 64, h = 48;
    const Image src = grey(w, h, 32768);
    const SRun first = run(MP_Kernel::FractalGrain, nullptr, src, w, h, *block, 2, false);
    MP_SetRandomSeed(99);
    EXPECT_EQ(run(MP_Kernel::FractalGrain, nullptr, src, w, h, *block, 2, false).image, first.image);
    EXPECT_GT(maxDifference(first.image, src), 500);
    // "Iterationen" 0: one level at full size, amplitude M = trunc(0.3^0.75 x 32766 + 1).
    auto single = blockFor(MP_Kernel::FractalGrain,
                           [](MP_Params& p)
                           {
                               fractalGrain(p);
                               MP_controlsOf(p)[MP_Controls::FractalGrain::iterations] = 0.0f;
                           });
    const SRun one = run(MP_Kernel::FractalGrain, nullptr, src, w, h, *single, 2, false);
    const int M = int(float(std::pow(0.3f, 0.75f)) * 32766.0f + 1.0f);
    EXPECT_LE(maxDifference(one.image, src), M);
    EXPECT_GT(maxDifference(one.image, src), M / 2);
}

// AnalogGrain's colour: black counts as white; (0.5, 0.5, 0.25) gives the green half and
// the blue a quarter of the red grain.
TEST_F(Grain, AnalogGrainColourFactors)
{
    const int w = 50, h = 40;
    const Image src = grey(w, h, 32768);
    auto white = blockFor(MP_Kernel::AnalogGrain, analogGrain);
    auto black = blockFor(MP_Kernel::AnalogGrain,
                          [](MP_Params& p)
                          {
                              analogGrain(p);
                              MP_controlsOf(p)[MP_Controls::AnalogGrain::colour] =
                                  MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 1) =
                                      MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 2) = 0.0f;
                          });
    const SRun w1 = run(MP_Kernel::AnalogGrain, nullptr, src, w, h, *white, 2, false);
    EXPECT_EQ(run(MP_Kernel::AnalogGrain, nullptr, src, w, h, *black, 2, false).image, w1.image);

    auto tinted = blockFor(MP_Kernel::AnalogGrain,
                           [](MP_Params& p)
                           {
                               analogGrain(p);
                               MP_controlsOf(p)[MP_Controls::AnalogGrain::colour] = 0.5f;
                               MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 1) = 0.5f;
                               MP_controlsOf(p).at(MP_Controls::AnalogGrain::colour, 2) = 0.25f;
                           });
    const SRun t = run(MP_Kernel::AnalogGrain, nullptr, src, w, h, *tinted, 2, false);
    int moved = 0;
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        const int red = int(t.image[i]) - 32768;
        ASSERT_EQ(int(t.image[i + 1]) - 32768, (8192 * red) >> 14) << i;
        ASSERT_EQ(int(t.image[i + 2]) - 32768, (4096 * red) >> 14) << i;
        moved += red != 0;
    }
    EXPECT_GT(moved, int(src.size() / 6));
}

// The texture slot must hold a 64 x 64 block of 16-bit samples; otherwise -1 and the
// destination is left as it was.
TEST_F(Grain, AnalogGrainRefusesAMissingOrForeignTexture)
{
    const int w = 20, h = 10;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::AnalogGrain, analogGrain); // type 0.3: slot 905
    const int slot = 905;
    struct Case
    {
        const char* what;
        int width, height, bytesPerPixel; // 0: empty slot
    };
    for (const Case& c : {Case{"empty", 0, 0, 0}, Case{"8-bit", 64, 64, 3}, Case{"small", 32, 32, 6},
                          Case{"wide", 128, 64, 6}})
    {
        SCOPED_TRACE(c.what);
        MP_UI_FreeTexture(slot);
        if (c.width > 0)
        {
            void* data = MP_Alloc(std::uint64_t(c.width) * c.height * c.bytesPerPixel);
            std::memset(data, 0x40, std::size_t(c.width) * c.height * c.bytesPerPixel);
            MP_UI_SetTexture(slot, c.width, c.height, data, c.bytesPerPixel);
        }
        for (bool inPlace : {false, true})
        {
            const SRun r = run(MP_Kernel::AnalogGrain, nullptr, src, w, h, *block, 2, inPlace);
            EXPECT_EQ(r.result, MP_OUTOFMEMORY);
            EXPECT_EQ(r.image, inPlace ? src : Image(src.size(), 0xBEEF));
        }
    }
    // Every type reaches its own slot: the last one 917.
    MP_UI_FreeTexture(917);
    auto last = blockFor(MP_Kernel::AnalogGrain,
                         [](MP_Params& p)
                         {
                             analogGrain(p);
                             MP_controlsOf(p)[MP_Controls::AnalogGrain::type] = 1.0f;
                         });
    EXPECT_EQ(run(MP_Kernel::AnalogGrain, nullptr, src, w, h, *last, 2, false).result, MP_OUTOFMEMORY);
}

// AnalogGrain's stamps pinned by checksums: fine stamps of about one pixel and coarse ones of
// eleven, on a picture whose sides are no multiple of the stamp grid, so that stamps wrap over
// every border (a stamp's columns and rows are cut from the texture and folded back into the
// picture; a wrong fold or texture column changes them).
TEST_F(Grain, AnalogGrainStampsArePinned)
{
    struct Case
    {
        const char* label;
        float size;
        float previewScale;
        std::uint64_t landscape, photograph;
    };
    const Case cases[] = {
        {"fine", 0.251f, 1.0f, 0x90758f7409a22bdcull, 0x4e84e527ed8255feull},
        {"coarse", 1.0f, 1.0f, 0x846382ff02892009ull, 0x825ff7ff8ac0912bull},
        {"coarse preview", 1.0f, 0.37f, 0x809f457595859154ull, 0x4d55fad9d4793217ull},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto block = blockFor(MP_Kernel::AnalogGrain,
                              [&](MP_Params& p)
                              {
                                  analogGrain(p);
                                  MP_controlsOf(p)[MP_Controls::AnalogGrain::size] = c.size;
                                  p.previewscalingfactor = c.previewScale;
                              });
        expectPictureChecksums(MP_Kernel::AnalogGrain, c.label, *block, 61, 47, c.landscape, c.photograph);
    }
}
