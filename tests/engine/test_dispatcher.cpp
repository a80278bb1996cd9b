/*
 * Runs kernels by name through MP_calcPixelByName and checks which driver gets called, with which
 * arguments, and what comes back. The DispatcherTest fixture replaces the drivers in the program's
 * own table with recorders that append to g_calls, and puts the saved ones back at the end.
 * g_result and g_reportFraction steer the recorders, so a test sets them before the run and reads
 * g_calls after it. The tests of threads and of register state register drivers of their own,
 * which keep their findings in separate globals.
 */
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <cpuid.h>
#include <immintrin.h>

#include <atomic>

#include <latch>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// The arguments of one driver call. The pointers are kept as passed and compared only as
// addresses; a record does not own them.
struct SCall
{
    int driver;
    // -1 when the plain driver form ran, otherwise the leading int that the variant form received.
    int variant;
    int width, height;
    const uint16_t* source;
    uint16_t* destination;
    int srcBpp, dstBpp;
    MP_Params* params;
};
std::vector<SCall> g_calls;
int g_result = MP_SUCCESS;
// A negative value means the recorders report no progress; 0 is a real fraction and is reported.
float g_reportFraction = -1.0f;

// N gives each instance its own address and number, so a test can tell which table entry was run.
// g_calls has no lock: use the recorders only where one thread at a time dispatches.
template <int N>
int recordingDriver(int width, int height, const uint16_t* source, uint16_t* destination, int srcBpp,
                    int dstBpp, MP_Params* params)
{
    g_calls.push_back({N, -1, width, height, source, destination, srcBpp, dstBpp, params});
    if (g_reportFraction >= 0.0f) MP_reportDriverProgress(g_reportFraction);
    return g_result;
}

int recordingVariantDriver(int variant, int width, int height, const uint16_t* source, uint16_t* destination,
                           int srcBpp, int dstBpp, MP_Params* params)
{
    // 99 stands apart from the numbers 0 to 3 of the plain recorders, so the record also shows
    // which form was called.
    g_calls.push_back({99, variant, width, height, source, destination, srcBpp, dstBpp, params});
    return g_result;
}

// Two runs at once: each driver waits until both have started, then notes the progress
// target it reports to, on its own thread and in its band tasks. A run's side is its
// block's first control.
struct SDispatcherTargetSide
{
    // Bands of one run may note their targets at the same time, so each push_back needs the lock.
    std::mutex lock;
    std::vector<MP_ProgressTarget> seen;
};
SDispatcherTargetSide g_dispatcherTargetSides[2];
// Points to a latch that lives for one round of the test; it may be used only between the start of
// the two threads and their join.
std::latch* g_dispatcherBothStarted = nullptr;

void dispatcherNoteTarget(SDispatcherTargetSide& side)
{
    const std::lock_guard<std::mutex> hold(side.lock);
    side.seen.push_back(MP_currentProgressTarget());
}

void dispatcherTargetBand(const MP_MT_BandArgs& args)
{
    // args.job carries no type, so this cast must match what dispatcherTargetDriver stores there.
    dispatcherNoteTarget(*static_cast<SDispatcherTargetSide*>(args.job));
}

// This test driver's own block: the first value says which side it runs for.
constexpr int kDispatcherSideRow = 0;
constexpr int kDispatcherSideColumn = 0;

// Must be run by two threads at once: a single run would wait at the latch for ever. Since both
// runs have been dispatched before either notes anything, a target shared between them would show
// up as the wrong values on one side.
int dispatcherTargetDriver(int, int height, const uint16_t*, uint16_t*, int, int, MP_Params* params)
{
    SDispatcherTargetSide& side =
        g_dispatcherTargetSides[params->p[kDispatcherSideRow][kDispatcherSideColumn] != 0.0f ? 1 : 0];
    g_dispatcherBothStarted->arrive_and_wait();
    dispatcherNoteTarget(side);
    MP_MT_BandArgs args;
    args.job = &side;
    MP_MT_RunSinglePass(&dispatcherTargetBand, args, height * 64);
    // Noted once more after the bands, to show that running them has not changed the target of the
    // driver's thread.
    dispatcherNoteTarget(side);
    return MP_SUCCESS;
}

// The upper halves of the vector registers: whether the thread holds them in use (XINUSE bit 2),
// and code that leaves them so, as a routine of another library may.
bool upperHalvesReadable()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // The order matters: eax counts only once __get_cpuid_count has reported success. Bit 2 of eax
    // for leaf 0x0d, subleaf 1, says that xgetbv accepts index 1; without that support
    // upperHalvesInUse() would fault.
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0x0d, 1, &eax, &ebx, &ecx, &edx) && (eax & 4u) != 0;
}

// The target attribute allows the xgetbv intrinsic in this one function, without building the
// whole file for xsave.
__attribute__((target("xsave"))) bool upperHalvesInUse()
{
    return (_xgetbv(1) & 4u) != 0;
}

__attribute__((target("avx"), noinline)) void leaveUpperHalvesInUse()
{
    // Comparing a register with itself gives all ones, which are then copied to the upper 128 bits
    // of ymm15, so that state is no longer at its initial zero. The clobber list names only xmm15,
    // so the compiler is not told about the upper half.
    asm volatile("vpcmpeqd %%xmm15, %%xmm15, %%xmm15\n\tvinsertf128 $1, %%xmm15, %%ymm15, %%ymm15" ::: "xmm15");
}

struct SUpperHalvesSeen
{
    std::atomic<int> inUse{0};
    std::atomic<int> clear{0};
    // Both operands are lvalues of the same type, so the conditional picks the counter itself and
    // ++ changes it in place. The counters are atomic because bands on several threads come
    // through here.
    void note() { ++(upperHalvesInUse() ? inUse : clear); }
};
SUpperHalvesSeen g_upperHalves;

void upperHalvesBand(const MP_MT_BandArgs&)
{
    // Note first, then dirty the registers; the other way round the band would count its own
    // doing.
    g_upperHalves.note();
    leaveUpperHalvesInUse(); // for the next band of this thread
}

int upperHalvesDriver(int, int height, const uint16_t*, uint16_t*, int, int, MP_Params*)
{
    g_upperHalves.note();
    // Leaves the driver's thread dirty before the bands start, so that a band running on this same
    // thread is put to the test as well.
    leaveUpperHalvesInUse();
    MP_MT_BandArgs args;
    MP_MT_RunSinglePass(&upperHalvesBand, args, height * 64);
    return MP_SUCCESS;
}

// Gives every kernel of the program's table a recording driver (driver 0; a few chosen
// names get their own numbers) and puts the original drivers back afterwards.
class DispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_result = MP_SUCCESS;
        g_reportFraction = -1.0f;
        CKernelDriverTable& table = MP_kernelDrivers();
        for (const char* name : table.names())
        {
            // Both forms are read before add() overwrites the entry; TearDown uses the one that
            // fits the name.
            m_saved.push_back({name, {table.driver(name), table.variantDriver(name)}});
            if (std::string_view(name) == MP_Kernel::GaussAura)
                EXPECT_EQ(table.add(name, &recordingVariantDriver), MP_SUCCESS);
            else
                EXPECT_EQ(table.add(name, &recordingDriver<0>), MP_SUCCESS);
        }
        // These have to follow the loop, which would otherwise set them back to driver 0.
        EXPECT_EQ(table.add(MP_Kernel::DeNoiseMedian, &recordingDriver<1>), MP_SUCCESS);
        EXPECT_EQ(table.add(MP_Kernel::MaskSky, &recordingDriver<2>), MP_SUCCESS);
        EXPECT_EQ(table.add(MP_Kernel::HDRlinBlurHorVer, &recordingDriver<3>), MP_SUCCESS);
    }
    // GoogleTest calls this even after a failed ASSERT in the test body, so drivers that a test
    // registered itself are replaced too. A null driver can be put back like any other:
    // RegistrationChecksNameAndDriverForm expects add() to accept one and leave the name
    // unregistered.
    void TearDown() override
    {
        CKernelDriverTable& table = MP_kernelDrivers();
        for (const auto& [name, drivers] : m_saved)
        {
            if (std::string_view(name) == MP_Kernel::GaussAura)
                EXPECT_EQ(table.add(name, drivers.second), MP_SUCCESS);
            else
                EXPECT_EQ(table.add(name, drivers.first), MP_SUCCESS);
        }
    }

    int run(const char* name, const uint16_t* source, uint16_t* destination, int stage = 7)
    {
        // The progress base 0.25 and span 0.5 are relied on by the tests that check the stored
        // target and the reported progress.
        return MP_calcPixelByName(name, 4, 3, source, destination, 6, 6, &m_params, stage, 0.25f, 0.5f);
    }

    std::vector<std::pair<const char*, std::pair<MP_KernelDriver, MP_KernelDriverWithVariant>>> m_saved;
    MP_Params m_params{};
    // 4 x 3 pixels of three 16-bit samples, 36 values, which fits the sizes that run() passes.
    uint16_t m_image[4 * 3 * 3] = {};
};
} // namespace

TEST(DispatcherTable, HoldsEveryKernelOnceAndNoNameIsAPrefixOfAnother)
{
    const auto names = MP_kernelDrivers().names();
    ASSERT_EQ(names.size(), static_cast<size_t>(MP_DISPATCH_KERNEL_COUNT));
    std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (std::string_view a : names)
    {
        // "MP_calcPixel" has 12 characters, so a name must go on after it.
        EXPECT_TRUE(a.starts_with("MP_calcPixel") && a.size() > 12) << a;
        // Compares the pairs in both orders; a != b leaves out the name itself, which trivially
        // starts with itself.
        for (std::string_view b : names)
            EXPECT_FALSE(a != b && b.starts_with(a)) << a << " / " << b;
    }
}

TEST(DispatcherTable, RegistrationChecksNameAndDriverForm)
{
    // A table of its own knows the kernel names but has no drivers yet, and changes to it do not
    // reach the program's table.
    CKernelDriverTable table;
    EXPECT_TRUE(table.isKnown(MP_Kernel::Sharpen));
    EXPECT_FALSE(table.isRegistered(MP_Kernel::Sharpen));
    EXPECT_EQ(table.add(MP_Kernel::Sharpen, &recordingDriver<0>), MP_SUCCESS);
    EXPECT_TRUE(table.isRegistered(MP_Kernel::Sharpen));
    // The cast chooses the overload: a bare nullptr would fit both driver forms and not compile.
    EXPECT_EQ(table.add(MP_Kernel::Sharpen, static_cast<MP_KernelDriver>(nullptr)), MP_SUCCESS);
    EXPECT_FALSE(table.isRegistered(MP_Kernel::Sharpen));

    // The Gauss aura takes only the driver form with the leading int, every other kernel only the plain one.
    EXPECT_EQ(table.add(MP_Kernel::GaussAura, &recordingDriver<0>), MP_UNKNOWNKERNEL);
    EXPECT_EQ(table.add(MP_Kernel::Sharpen, &recordingVariantDriver), MP_UNKNOWNKERNEL);
    EXPECT_EQ(table.add(MP_Kernel::GaussAura, &recordingVariantDriver), MP_SUCCESS);
    // One letter too few, one too many, empty and null: a lookup that compared only the beginning
    // of a name would accept one of the first two.
    for (const char* name :
         {"MP_calcPixelSharpe", "MP_calcPixelSharpenX", "", static_cast<const char*>(nullptr)})
    {
        EXPECT_EQ(table.add(name, &recordingDriver<0>), MP_UNKNOWNKERNEL);
        EXPECT_FALSE(table.isKnown(name));
    }
}

TEST(DispatcherTable, KernelWithoutDriverIsNotAvailable)
{
    CKernelDriverTable table;
    // This test has no fixture to clear the records, and an earlier test may have left some.
    g_calls.clear();
    uint16_t image[6] = {};
    EXPECT_EQ(table.run(MP_Kernel::DeNoiseMedian, 1, 1, image, image, 6, 6, nullptr), MP_NOTAVAILABLE);
    EXPECT_EQ(table.run(MP_Kernel::GaussAura, 1, 1, image, image, 6, 6, nullptr), MP_NOTAVAILABLE);
    EXPECT_EQ(std::string(MP_ErrorName(MP_NOTAVAILABLE)), "MP_NOTAVAILABLE");
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatcherTest, RunsExactlyTheDriverOfTheExactName)
{
    uint16_t source[4 * 3 * 3] = {};
    // A result other than success shows that the driver's return value reaches the caller
    // unchanged.
    g_result = MP_OUTOFMEMORY;
    EXPECT_EQ(run(MP_Kernel::DeNoiseMedian, source, m_image), MP_OUTOFMEMORY);
    // ASSERT rather than EXPECT, since the next line reads element 0.
    ASSERT_EQ(g_calls.size(), 1u);
    const SCall& c = g_calls[0];
    EXPECT_EQ(c.driver, 1);
    EXPECT_EQ(std::make_tuple(c.width, c.height, c.source, c.destination, c.srcBpp, c.dstBpp, c.params),
              std::make_tuple(4, 3, static_cast<const uint16_t*>(source), m_image, 6, 6, &m_params));

    g_result = MP_SUCCESS;
    // MaskSkin has no number of its own in SetUp, so the general recorder 0 answers for it.
    for (auto [name, driver] :
         {std::pair{MP_Kernel::MaskSky, 2}, std::pair{MP_Kernel::HDRlinBlurHorVer, 3},
          std::pair{MP_Kernel::MaskSkin, 0}})
    {
        g_calls.clear();
        EXPECT_EQ(run(name, m_image, m_image), MP_SUCCESS) << name;
        ASSERT_EQ(g_calls.size(), 1u) << name;
        EXPECT_EQ(g_calls[0].driver, driver) << name;
        EXPECT_EQ(g_calls[0].source, g_calls[0].destination); // in-place runs hand one buffer on as both
    }
}

TEST_F(DispatcherTest, GaussAuraDriverGetsTheLeadingFour)
{
    EXPECT_EQ(run(MP_Kernel::GaussAura, m_image, m_image), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].driver, 99);
    // run() passes no such number; the dispatcher adds the 4 itself.
    EXPECT_EQ(g_calls[0].variant, 4);
    EXPECT_EQ(g_calls[0].width, 4);
    EXPECT_EQ(g_calls[0].params, &m_params);
}

TEST_F(DispatcherTest, UnknownEmptyAndPrefixNamesRunNothing)
{
    // Covers a letter too many, bare beginnings, a missing prefix, wrong case, empty and null.
    // Both buffers are valid here, because a missing one would be reported in place of the unknown
    // name.
    for (const char* name : {"MP_calcPixelDeNoiseMedianX", "MP_calcPixelMask", "MP_calcPixel", "",
                             "calcPixelSharpen", "mp_calcpixelsharpen", static_cast<const char*>(nullptr)})
    {
        EXPECT_EQ(run(name, m_image, m_image), MP_UNKNOWNKERNEL) << (name ? name : "(null)");
        EXPECT_NE(MP_UNKNOWNKERNEL, MP_SUCCESS);
        EXPECT_NE(MP_UNKNOWNKERNEL, MP_NOTAVAILABLE);
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatcherTest, MissingBufferRunsNothingButStoresTheProgressTarget)
{
    uint16_t source[4 * 3 * 3] = {};
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::DeNoiseMedian, 4, 3, source, nullptr, 6, 6, &m_params, 11,
                                 0.5f, 0.25f),
              MP_ZEROPOINTER);
    EXPECT_EQ(run(MP_Kernel::DeNoiseMedian, nullptr, m_image, 12), MP_ZEROPOINTER);
    // Unknown name and missing buffers together: the buffer check wins.
    EXPECT_EQ(run("MP_calcPixelNoSuchKernel", nullptr, nullptr, 13), MP_ZEROPOINTER);
    EXPECT_TRUE(g_calls.empty());
    // The values of the last of the three calls, so the target is stored even when the call is
    // refused.
    EXPECT_EQ(MP_progress_stage, 13);
    EXPECT_EQ(MP_progress_base, 0.25f);
    EXPECT_EQ(MP_progress_span, 0.5f);
}

TEST_F(DispatcherTest, TwoRunsAtOnceReportToTheirOwnTargetsAlsoFromTheirBands)
{
    MP_TestRestore<int> threads(MP_thread_count, 4);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 2);
    ASSERT_EQ(MP_kernelDrivers().add(MP_Kernel::DeNoiseMedian, &dispatcherTargetDriver), MP_SUCCESS);
    // The two targets differ in all three fields, so a mix-up shows in whichever field it happens.
    const MP_ProgressTarget targets[2] = {{3, 0.1f, 0.2f}, {8, 0.6f, 0.3f}};
    const MP_ProgressTarget callers = MP_currentProgressTarget();
    for (int round = 0; round < 6; ++round)
    {
        // A std::latch cannot be reset, so each round needs a new one.
        std::latch both(2);
        g_dispatcherBothStarted = &both;
        for (SDispatcherTargetSide& side : g_dispatcherTargetSides)
            side.seen.clear();
        const auto runSide = [&](int k)
        {
            CBandTaskGroup group;
            MP_Params block{};
            block.p[kDispatcherSideRow][kDispatcherSideColumn] = float(k);
            uint16_t image[4 * 3 * 3] = {};
            EXPECT_EQ(MP_calcPixelByName(MP_Kernel::DeNoiseMedian, 4, 3, image, image, 6, 6, &block,
                                         targets[k].stage, targets[k].base, targets[k].span),
                      MP_SUCCESS);
        };
        std::thread first(runSide, 0);
        std::thread second(runSide, 1);
        first.join();
        second.join();
        g_dispatcherBothStarted = nullptr;
        for (int k = 0; k < 2; ++k)
        {
            // The driver before and after its bands, and at least one band.
            EXPECT_GE(g_dispatcherTargetSides[k].seen.size(), 3u) << k;
            for (const MP_ProgressTarget& t : g_dispatcherTargetSides[k].seen)
            {
                EXPECT_EQ(t.stage, targets[k].stage) << "side " << k << ", round " << round;
                EXPECT_EQ(t.base, targets[k].base) << "side " << k << ", round " << round;
                EXPECT_EQ(t.span, targets[k].span) << "side " << k << ", round " << round;
            }
        }
    }
    // Runs on other threads leave the calling thread's target as it was.
    EXPECT_EQ(MP_currentProgressTarget().stage, callers.stage);
    EXPECT_EQ(MP_currentProgressTarget().base, callers.base);
    EXPECT_EQ(MP_currentProgressTarget().span, callers.span);
}

// A kernel run and each of its band tasks start with the upper halves of the vector registers
// clear, whatever ran on the thread before: left in use, they slow every scalar SSE instruction of
// the kernel and each call into the maths library's AVX routines (CenterLight ran six times slower).
TEST_F(DispatcherTest, RunsAndBandsStartWithTheUpperVectorHalvesClear)
{
    if (!upperHalvesReadable()) GTEST_SKIP() << "the processor does not tell which register state is in use";
    MP_TestRestore<int> threads(MP_thread_count, 2);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 8);
    ASSERT_EQ(MP_kernelDrivers().add(MP_Kernel::DeNoiseMedian, &upperHalvesDriver), MP_SUCCESS);
    for (int round = 0; round < 4; ++round)
    {
        leaveUpperHalvesInUse();
        // If this fails, a count of zero at the end would prove nothing, so the test stops here.
        ASSERT_TRUE(upperHalvesInUse()); // the check sees the state it is to catch
        EXPECT_EQ(run(MP_Kernel::DeNoiseMedian, m_image, m_image), MP_SUCCESS);
    }
    EXPECT_EQ(g_upperHalves.inUse.load(), 0);
    // Four of the notes come from the driver, one per round, so more than 32 notes mean at least
    // 29 bands over four rounds. Some round then had eight or more bands for two threads, and
    // bands followed others on a thread left dirty.
    EXPECT_GT(g_upperHalves.clear.load(), 4 * 8); // the runs and more bands than threads
}

TEST_F(DispatcherTest, DriverReportsWithinTheStoredRange)
{
    MP_UI_ResetGlobalCalculationProgress();
    g_reportFraction = 0.5f;
    // Stage -1: only the global calculation progress moves, to base + fraction x span.
    EXPECT_EQ(run(MP_Kernel::DeNoiseMedian, m_image, m_image, -1), MP_SUCCESS);
    // 0.25 + 0.5 x 0.5 = 0.5, from the base and span in run() and the reported fraction.
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.5f);
    MP_UI_ResetGlobalCalculationProgress();
}
