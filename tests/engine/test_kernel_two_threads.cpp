// Any two kernels on two threads at once give what each gives alone: every kernel that
// runs by name runs beside another one (kernel i beside kernel i + kTwoThreadsStep of the
// table) on a second thread, each thread with its own band-task group, and each result
// must equal, bit for bit and with the same return code, the kernel's run alone.
//
// The two runs differ in everything a run owns: picture, slider values, curve, layer
// effect, geometry sets and the block's panorama switch. A kernel that keeps a part of its run in the
// engine (a job record, a table it fills, a setting it reads from the engine rather than
// from its block) gives a different result beside a partner that fills the same part.

#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WeightTables.h"
#include "engine/OpenCLManager.h"

#include "engine/built_textures_testing.h"
#include "engine/denoise_edge_testing.h"
#include "engine/operator_testing.h"
#include "engine/test_denoise_nlm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <latch>
#include <span>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using TwoThreadsImage = std::vector<std::uint16_t>;

constexpr int kTwoThreadsW = 40;
constexpr int kTwoThreadsH = 30;
// Partner distance in the kernel table; every kernel runs once as the first and once as
// the second of a pair.
constexpr int kTwoThreadsStep = 157;
// Runs of each kernel per pair, so that the two runs overlap in more than one phase.
constexpr int kTwoThreadsRounds = 3;

// The landscape of the operator tests (sky, hill, sun, fine noise) with its own noise.
TwoThreadsImage twoThreadsPicture(std::uint32_t seed)
{
    return operator_testing::picture(kTwoThreadsW, kTwoThreadsH, seed);
}

// The geometry sets of one side (direction, half width, half height, hardness, shape,
// strength, centre x, centre y): side 0 one additive set left of the middle, side 1 an
// additive set right of it with a subtractive one inside.
void twoThreadsGeometry(float* row, int side)
{
    const float sets[2][2][MP_GEOMETRY_SET_FLOATS] = {
        {{1.0f, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f}, {}},
        {{1.0f, 0.5f, 0.3f, 0.6f, 0.8f, 0.8f, 0.6f, 0.55f},
         {2.0f, 0.2f, 0.25f, 0.0f, 0.3f, 0.6f, 0.55f, 0.5f}},
    };
    std::copy(std::begin(sets[side][0]), std::end(sets[side][0]), row);
    std::copy(std::begin(sets[side][1]), std::end(sets[side][1]), row + 3 * MP_GEOMETRY_SET_FLOATS);
}

// The controls of one side of a pair. Side 0: sliders from 0.45, a rising "Maskierung"
// curve, normal layer at full opacity, panorama off. Side 1: sliders 0.2 higher, a falling
// curve, layer type 3 at 60 %, panorama on. Each its own geometry sets.
MP_Params twoThreadsControls(const char* name, int side)
{
    MP_Params P = MP_TestCallerBlock();
    const SKernelDescriptor* d = MP_findKernel(name);
    const SKernelRows rows = d != nullptr ? d->rows : SKernelRows{};
    const float shift = side == 0 ? 0.0f : 0.2f;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    {
        if (r == rows.geometry)
        {
            twoThreadsGeometry(P.p[r], side);
            continue;
        }
        if (r == rows.curve)
        {
            for (int i = 0; i < 6; ++i)
            {
                P.p[r][2 * i] = 0.2f * static_cast<float>(i);
                P.p[r][2 * i + 1] =
                    side == 0 ? 0.35f + 0.13f * static_cast<float>(i) : 0.95f - 0.11f * static_cast<float>(i);
            }
            continue;
        }
        if (r == rows.layer)
        {
            P.p[r][0] = side == 0 ? 0.0f : 3.0f;
            P.p[r][1] = side == 0 ? 100.0f : 60.0f;
            continue;
        }
        P.p[r][0] = 0.45f + 0.07f * static_cast<float>(r % 5) + shift;
        P.p[r][1] = 0.5f + shift;
    }
    // The snow's flake count follows its density, not the picture: a light fall keeps its
    // runs on the tiny pictures as short as the others'.
    if (std::string_view(name) == MP_Kernel::Snow)
        MP_controlsOf(P)[MP_Controls::Snow::density] = side == 0 ? 0.0f : 0.02f;
    // Likewise the ornament's rings: each one draws the whole curve again, whatever the picture.
    if (std::string_view(name) == MP_Kernel::Ornament)
        MP_controlsOf(P)[MP_Controls::Ornament::rings] = side == 0 ? 0.0f : 0.03f;
    MP_TestCompleteBlock(name, kTwoThreadsW, kTwoThreadsH, &P);
    P.panoramamode = side;
    return P;
}

struct STwoThreadsRun
{
    int result = 0;
    TwoThreadsImage image;
    bool operator==(const STwoThreadsRun&) const = default;
};

// One run by name into a separate buffer, on a copy of the block.
STwoThreadsRun twoThreadsRun(const char* name, const TwoThreadsImage& source, const MP_Params& block)
{
    MP_Params P = block;
    STwoThreadsRun run;
    run.image.assign(source.size(), 0);
    run.result = MP_calcPixelByName(name, kTwoThreadsW, kTwoThreadsH, source.data(), run.image.data(), 6, 6,
                                    &P, -1, 0.0f, 0.0f);
    return run;
}

// Starts `first` and `beside` on two threads at once, each with its band-task group:
// `first` runs kTwoThreadsRounds times, `beside` again and again (at least once) until
// `first` is done. Returns the results of `first` and of `beside`.
template <class First, class Beside>
std::pair<std::vector<STwoThreadsRun>, std::vector<STwoThreadsRun>> twoThreadsBeside(First first,
                                                                                     Beside beside)
{
    std::pair<std::vector<STwoThreadsRun>, std::vector<STwoThreadsRun>> results;
    std::atomic<bool> done{false};
    std::latch start(2);
    std::thread firstThread(
        [&]
        {
            CBandTaskGroup group;
            start.arrive_and_wait();
            for (int round = 0; round < kTwoThreadsRounds; ++round)
                results.first.push_back(first());
            done = true;
        });
    std::thread besideThread(
        [&]
        {
            CBandTaskGroup group;
            start.arrive_and_wait();
            do
                results.second.push_back(beside());
            while (!done);
        });
    firstThread.join();
    besideThread.join();
    return results;
}

class KernelTwoThreads : public denoise_edge_testing::EdgeKernelTest
{
protected:
    void SetUp() override
    {
        EdgeKernelTest::SetUp();
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        // Small windows: even on the tiny pictures every footprint holds several samples.
        MP_UI_SetUnitKernelMultiplier(0.1f);
        MP_UI_SetPanoramaMode(0);
        MP_thread_count = 2;
        MP_jobs_per_thread = 2;
    }
    // The program's textures in their slots, so that the kernels that read them run. Drawing
    // them all takes longer than most cases, so the cases share one set.
    static void SetUpTestSuite()
    {
        ASSERT_GT(built_textures_testing::InstallBuiltTextures(0, MP_MAX_TEXTURES - 1), 0);
    }
    static void TearDownTestSuite() { MP_UI_FreeAllTextures(); }
};

// One side's picture, the block of every kernel and every kernel's run alone: made once
// and shared by the cases that compare runs with them.
struct STwoThreadsSide
{
    TwoThreadsImage picture;
    std::vector<MP_Params> blocks;
    std::vector<STwoThreadsRun> alone;
};

const STwoThreadsSide& twoThreadsSide(int side)
{
    static std::vector<STwoThreadsSide> made;
    if (made.empty())
        for (int s = 0; s < 2; ++s)
        {
            STwoThreadsSide& one = made.emplace_back();
            one.picture = twoThreadsPicture(std::uint32_t(11 + s));
            // The engine seed is the program's setting: a kernel may read it (the added grain
            // does) but never moves it, since it draws from a generator of its run.
            const int engineSeed = MP_GetRandomSeed();
            for (const char* name : MP_kernelDrivers().names())
            {
                one.blocks.push_back(twoThreadsControls(name, s));
                one.alone.push_back(twoThreadsRun(name, one.picture, one.blocks.back()));
                EXPECT_EQ(MP_GetRandomSeed(), engineSeed) << name << " moved the engine seed";
            }
        }
    return made.at(std::size_t(side));
}

TEST_F(KernelTwoThreads, AnyTwoKernelsGiveWhatEachGivesAlone)
{
    const std::span<const char* const> names = MP_kernelDrivers().names();
    const int count = static_cast<int>(names.size());
    ASSERT_EQ(count, MP_DISPATCH_KERNEL_COUNT);

    const STwoThreadsSide* sides[2] = {&twoThreadsSide(0), &twoThreadsSide(1)};

    // The first kernel of a pair runs kTwoThreadsRounds times while its partner runs again
    // and again beside it (at least once), so that the partner's table passes fall into
    // the first one's pixel passes.
    const auto check = [&](int k, int side, int other, const STwoThreadsRun& run)
    {
        const STwoThreadsRun& alone = sides[side]->alone[k];
        if (run == alone) return;
        ADD_FAILURE() << names[k] << " beside " << names[other] << " (result " << run.result << ", alone "
                      << alone.result << ") differs from its run alone";
    };
    for (int i = 0; i < count; ++i)
    {
        const int j = (i + kTwoThreadsStep) % count;
        const auto [first, partner] =
            twoThreadsBeside([&] { return twoThreadsRun(names[i], sides[0]->picture, sides[0]->blocks[i]); },
                             [&] { return twoThreadsRun(names[j], sides[1]->picture, sides[1]->blocks[j]); });
        for (const STwoThreadsRun& run : first)
            check(i, 0, j, run);
        for (const STwoThreadsRun& run : partner)
            check(j, 1, i, run);
    }
}

// Lets every kept weight table go, again and again, and now and then asks for other ones:
// a run that took a table from a cache without holding it reads freed memory as soon as the
// cache lets it go. A kernel run on the tiny pictures lasts about a millisecond, so the kept
// tables must go faster than that.
void twoThreadsDropKeptTables(int round)
{
    MP_releaseWeightTables();
    if (round % 256 == 0) operator_testing::scribbleSharedTables();
    std::this_thread::yield();
}

// Every kernel beside a thread that asks the table caches for other tables again and again:
// the kept tables a run took are dropped from the caches meanwhile, and a run that does not
// hold its own reference reads freed memory. The tables the runs used to share and rewrite
// (radial and luminance-difference weights, "Maskierung") are each run's own now. The
// second thread asks all the while every kernel runs its rounds.
TEST_F(KernelTwoThreads, NoKernelReadsTheTablesAnotherRunRewrites)
{
    const std::span<const char* const> names = MP_kernelDrivers().names();
    // The first side of the pairs, whose runs alone the pairs compare with too.
    const TwoThreadsImage& picture = twoThreadsSide(0).picture;
    const std::vector<MP_Params>& blocks = twoThreadsSide(0).blocks;
    const std::vector<STwoThreadsRun>& alone = twoThreadsSide(0).alone;
    std::atomic<bool> done{false};
    std::atomic<int> asked{0};
    std::thread scribbler(
        [&]
        {
            CBandTaskGroup group;
            do
                twoThreadsDropKeptTables(asked++);
            while (!done);
        });
    for (std::size_t k = 0; k < names.size(); ++k)
        for (int round = 0; round < kTwoThreadsRounds; ++round)
        {
            const STwoThreadsRun run = twoThreadsRun(names[k], picture, blocks[k]);
            if (run != alone[k])
                ADD_FAILURE() << names[k] << " (result " << run.result << ", alone " << alone[k].result
                              << ") reads a table another run rewrites";
        }
    done = true;
    scribbler.join();
    EXPECT_GT(asked.load(), 1) << "the second thread never asked beside the runs";
}

// The kernel runner gives each run the panorama switch of its options: one run with the
// switch on and one with it off, on two threads at once, each give what they give alone,
// whatever the user's setting, which no run touches. A run without a switch takes the
// setting.
TEST_F(KernelTwoThreads, RunnerGivesEachRunItsOwnPanoramaSwitch)
{
    OpenCLManager* runner = OpenCLManager::getInstance();
    ASSERT_NE(runner, nullptr);
    const TwoThreadsImage picture = twoThreadsPicture(14);
    const auto runWith = [&](const char* name, const MP_Params& block, const SKernelRunOptions& options)
    {
        MP_Params P = block;
        TwoThreadsImage source = picture;
        STwoThreadsRun run;
        run.image.assign(source.size(), 0);
        run.result = runner->executeKernel(name, kTwoThreadsW, kTwoThreadsH, source.data(), run.image.data(),
                                           6, 6, &P, -1, 0.0f, 0.0f, true, true, options);
        return run;
    };
    // Kernels whose windows reach across the left and right edges when the switch is on.
    for (const char* name : {MP_Kernel::DeNoiseMedian, MP_Kernel::SoftContrast})
    {
        // No geometry sets: the switch shows in the columns at the left and right edges,
        // which a set would leave as they were.
        MP_Params block = twoThreadsControls(name, 0);
        if (const SKernelDescriptor* d = MP_findKernel(name); d != nullptr && d->rows.geometry >= 0)
        {
            std::fill(std::begin(block.p[d->rows.geometry]), std::end(block.p[d->rows.geometry]), 0.0f);
            MP_TestCompleteBlock(name, kTwoThreadsW, kTwoThreadsH, &block);
        }
        for (const int setting : {0, 1})
        {
            MP_UI_SetPanoramaMode(setting);
            const STwoThreadsRun on = runWith(name, block, {.panorama = true});
            const STwoThreadsRun off = runWith(name, block, {.panorama = false});
            ASSERT_EQ(on.result, MP_SUCCESS) << name;
            ASSERT_NE(on.image, off.image) << name << ": the switch changes nothing here";
            EXPECT_EQ(runWith(name, block, {}), setting == 1 ? on : off) << name << ", setting " << setting;
            const auto [first, beside] =
                twoThreadsBeside([&] { return runWith(name, block, {.panorama = true}); },
                                 [&] { return runWith(name, block, {.panorama = false}); });
            for (const STwoThreadsRun& run : first)
                EXPECT_EQ(run, on) << name << " with the switch on, setting " << setting;
            for (const STwoThreadsRun& run : beside)
                EXPECT_EQ(run, off) << name << " with the switch off, setting " << setting;
            EXPECT_EQ(MP_UI_GetPanoramaMode(), setting) << name;
        }
    }
    MP_UI_SetPanoramaMode(0);
}

} // namespace
