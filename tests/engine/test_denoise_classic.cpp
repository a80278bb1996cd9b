// Properties every classic denoise kernel shares: it runs by name, in place or
// between two buffers, with any thread count, wraps in panorama mode where it
// should, fails cleanly when memory is short, stays off the image when the passes
// are held back, reports progress to the stored stage and keeps pixels outside the
// geometry sets.

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Progress.h"
#include "test_denoise_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// One row of the kernel table: what is needed to run a kernel, plus the facts on which the tests
// branch. The setup function only fills in controls; params() hands it a block fresh from
// newKernelParams().
struct ClassicKernelCase
{
    const char* name;
    void (*setup)(MP_Params&);
    // Control row where the geometry test puts its set. It depends on the kernel's control layout,
    // for example 2 for DitherFS and 5 for DeNoiseGapfill.
    int geometryRow;
    bool readsDestination; // takes its input from the destination
    bool wraps;            // follows the panorama flag
    float finalProgress;   // fraction of the span the last report reaches
};

// GoogleTest picks this operator up when it prints a parameter, so a failure shows the kernel's
// name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClassicKernelCase& c)
{
    return out << c.name;
}

// Erosion and dilation share their controls.
template <class C> void morphologyControls(MP_Params& p)
{
    MP_controlsOf(p)[C::radius] = 0.25f;
    MP_controlsOf(p)[C::sharpness] = 0.75f;
    setFlatSpline(p, C::masking.row, 1.0f);
    setLayer(p, C::layer.row, 0, 100.0f);
}

// The setup lambdas capture nothing, which is what lets them convert to the plain function pointer
// in the struct. A row added here joins the ClassicKernels tests by itself, and the panorama test
// too if its wraps field is true.
const ClassicKernelCase kKernels[] = {
    {MP_Kernel::DeNoiseAverage,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseAverage::strength] = 0.5f;
         setFlatSpline(p, MP_Controls::DeNoiseAverage::masking.row, 1.0f);
         setLayer(p, MP_Controls::DeNoiseAverage::layer.row, 0, 100.0f);
     },
     3, false, true, 1.0f},
    {MP_Kernel::SubDeNoiseAverage,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SubDeNoiseAverage::amount] = 0.6f;
         MP_controlsOf(p)[MP_Controls::SubDeNoiseAverage::mix] = 0.7f;
     },
     2, false, true, 1.0f},
    {MP_Kernel::DeNoiseMedian,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseMedian::strength] = 0.5f;
         setFlatSpline(p, MP_Controls::DeNoiseMedian::masking.row, 1.0f);
         setLayer(p, MP_Controls::DeNoiseMedian::layer.row, 0, 100.0f);
     },
     3, false, true, 1.0f},
    {MP_Kernel::DeNoiseGapfill,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::threshold] = 0.25f;
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::iterations] = 0.30f;
         MP_controlsOf(p)[MP_Controls::DeNoiseGapfill::smoothing] = 0.3f;
         setFlatSpline(p, MP_Controls::DeNoiseGapfill::masking.row, 1.0f);
         setLayer(p, MP_Controls::DeNoiseGapfill::layer.row, 0, 100.0f);
     },
     5, false, true, 1.0f},
    {MP_Kernel::Erode, morphologyControls<MP_Controls::Erode>, 4, false, true, 1.0f},
    {MP_Kernel::Dilate, morphologyControls<MP_Controls::Dilate>, 4, false, true, 1.0f},
    {MP_Kernel::Doppler,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Doppler::radius] = 0.3f;
         MP_controlsOf(p)[MP_Controls::Doppler::strength] = 0.5f;
         setFlatSpline(p, MP_Controls::Doppler::masking.row, 1.0f);
         setLayer(p, MP_Controls::Doppler::layer.row, 0, 100.0f);
     },
     4, false, true, 1.0f},
    {MP_Kernel::RemoveArtifacts,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::sharpness] = 0.5f;
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::scales] = 0.3f;
         MP_controlsOf(p)[MP_Controls::RemoveArtifacts::levels] = 0.9f;
         setLayer(p, MP_Controls::RemoveArtifacts::layer.row, 0, 100.0f);
     },
     4, true, false, 0.7f},
    {MP_Kernel::DitherFS,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DitherFS::intensity] = 0.5f;
         setLayer(p, MP_Controls::DitherFS::layer.row, 0, 100.0f);
     },
     2, true, false, 0.7f},
};

int g_allocationsBeforeFailure = 0;

// Grants as many allocations as the counter holds and refuses the rest. With 2 the first two calls
// see 2 and 1 and get memory, the third sees 0 and gets null; the counter then goes on below zero,
// so later calls fail as well. Set the counter before installing the hook.
void* failAfterCountdown(std::size_t bytes)
{
    return g_allocationsBeforeFailure-- > 0 ? std::malloc(bytes) : nullptr;
}

class ClassicKernels : public DeNoiseKernelTest, public testing::WithParamInterface<ClassicKernelCase>
{
protected:
    static constexpr int kWidth = 37;
    static constexpr int kHeight = 150;

    // Builds a new block on each call, so that a run cannot pick up what an earlier run left in
    // its parameters.
    std::unique_ptr<MP_Params> params() const
    {
        auto p = newKernelParams();
        GetParam().setup(*p);
        return p;
    }

    // Several tests call this more than once and compare the outcomes, so it has to yield the same
    // picture every time.
    TestImage input() const { return noisyImage(kWidth, kHeight, 3000); }

    TestImage runOn(const TestImage& image)
    {
        auto p = params();
        return run(GetParam().name, image, kWidth, kHeight, *p);
    }
};

TEST_P(ClassicKernels, RegisteredAndChangingTheImage)
{
    EXPECT_TRUE(MP_kernelDrivers().isRegistered(GetParam().name));
    EXPECT_GT(maxDifference(runOn(input()), input()), 0);
}

TEST_P(ClassicKernels, InPlaceEqualsSeparateBuffers)
{
    const TestImage image = input();
    auto p = params();
    TestImage inPlace = image;
    ASSERT_EQ(MP_TestRunKernel(GetParam().name, kWidth, kHeight, inPlace.data(), inPlace.data(), p.get()), 0);

    // Kernels that read the destination get the image there and a decoy as source.
    const TestImage decoy = flatImage(kWidth, kHeight, 1, 2, 3);
    // The separate run has to see the image where the kernel looks for it. For a kernel that reads
    // the destination, the image goes into the output buffer and the flat decoy becomes the
    // source; a kernel reading the wrong buffer would work on the decoy and miss the in-place
    // result.
    TestImage separate = GetParam().readsDestination ? image : decoy;
    const TestImage& source = GetParam().readsDestination ? decoy : image;
    p = params();
    ASSERT_EQ(MP_TestRunKernel(GetParam().name, kWidth, kHeight, source.data(), separate.data(), p.get()), 0);
    EXPECT_EQ(separate, inPlace);
}

TEST_P(ClassicKernels, OneThreadEqualsManyThreads)
{
    // Both settings are globals read by the run, so they are set before each one. The comparison
    // is exact: how the rows are split among jobs must not change even the rounding.
    MP_thread_count = 1;
    MP_jobs_per_thread = 1;
    const TestImage single = runOn(input());
    MP_thread_count = 7;
    MP_jobs_per_thread = 3;
    EXPECT_EQ(runOn(input()), single);
}

// The kernels that follow the panorama flag.
class PanoramaKernels : public ClassicKernels
{
};

// Wrapping makes the picture a ring, so shifting the columns before the kernel must equal shifting
// them after it. Shifts of 1 and 36 move the seam by one column in either direction, and 5 moves
// it further inside. The derived fixture exists so that only kernels with wraps set are
// instantiated here.
TEST_P(PanoramaKernels, WrapAroundTheFarColumns)
{
    const TestImage image = input();
    const TestImage clamped = runOn(image);
    MP_UI_SetPanoramaMode(1);
    const TestImage wrapped = runOn(image);
    // The left and right edges see each other now...
    EXPECT_NE(wrapped, clamped);
    // ...and the result no longer depends on where the seam lies.
    for (int shift : {1, 5, kWidth - 1})
        EXPECT_EQ(runOn(shiftColumns(image, kWidth, kHeight, shift)),
                  shiftColumns(wrapped, kWidth, kHeight, shift))
            << "shift " << shift;
}

TEST_P(ClassicKernels, AllocationFailuresLeaveTheDestinationUntouched)
{
    const TestImage image = input();
    for (int panorama = 0; panorama <= (GetParam().wraps ? 1 : 0); ++panorama)
    {
        MP_UI_SetPanoramaMode(panorama);
        // Fail the first, second, ... allocation of the run until it has all it needs.
        int result = MP_OUTOFMEMORY;
        // Round 0 refuses the very first allocation, round 1 the second, and so on; the loop ends
        // at the first result other than out of memory. At most 15 allocations are granted, so a
        // kernel that needs more ends with MP_OUTOFMEMORY and fails the check after the loop.
        for (int granted = 0; granted < 16 && result == MP_OUTOFMEMORY; ++granted)
        {
            // Buffers are dropped before the hook goes in, so that the round has to ask the hook
            // for its memory instead of living on what an earlier run kept.
            MP_ClearBuffer();
            g_allocationsBeforeFailure = granted;
            MP_SetAllocHook(failAfterCountdown);
            auto p = params();
            // Keeps what the run prints out of the test log. GoogleTest allows one capture at a
            // time, so each round has to end its own before the next begins.
            testing::internal::CaptureStdout();
            // The output starts as a copy of the image, which serves both as input for kernels
            // that read the destination and as the reference for an untouched buffer.
            TestImage out = image;
            result = MP_TestRunKernel(GetParam().name, kWidth, kHeight, image.data(), out.data(), p.get());
            testing::internal::GetCapturedStdout();
            MP_SetAllocHook(nullptr);
            if (result == MP_OUTOFMEMORY)
                EXPECT_EQ(out, image) << "granted " << granted << ", panorama " << panorama;
            else
                EXPECT_GT(granted, 0) << "a run without memory reported success";
        }
        EXPECT_EQ(result, MP_SUCCESS) << "panorama " << panorama;
    }
}

TEST_P(ClassicKernels, HeldBackPassesLeaveTheDestinationUntouched)
{
    const TestImage image = input();
    TestImage out = image;
    auto p = params();
    // Holding the passes back is not an error: the run still reports success, and only the
    // unchanged destination shows that nothing was calculated.
    MP_UI_SetCalcAbort(1);
    EXPECT_EQ(MP_TestRunKernel(GetParam().name, kWidth, kHeight, image.data(), out.data(), p.get()),
              MP_SUCCESS);
    EXPECT_EQ(out, image);
}

TEST_P(ClassicKernels, ProgressGoesToTheStoredTarget)
{
    const TestImage image = input();
    TestImage out = image;
    auto p = params();
    // This test calls MP_calcPixelByName directly to pass its own progress start and span, so it
    // completes the block itself first.
    MP_TestCompleteBlock(GetParam().name, kWidth, kHeight, p.get());
    MP_UI_ResetGlobalCalculationProgress();
    ASSERT_EQ(MP_calcPixelByName(GetParam().name, kWidth, kHeight, image.data(), out.data(), 6, 6, p.get(),
                                 -1, 0.2f, 0.5f),
              MP_SUCCESS);
    // The start is 0.2 and the span 0.5: a kernel with finalProgress 1.0 must end at 0.7, one with
    // 0.7 at 0.2 + 0.35 = 0.55.
    EXPECT_NEAR(MP_UI_GetGlobalCalculationProgress(), 0.2f + 0.5f * GetParam().finalProgress, 1e-5f);
    // The progress is global, so it is reset again to keep this value out of later tests.
    MP_UI_ResetGlobalCalculationProgress();
}

TEST_P(ClassicKernels, GeometrySetsKeepOutsidePixelsAndBlendLikeThePlainVariant)
{
    const TestImage image = input();
    const TestImage plain = runOn(image);

    // A subtractive set around (0.8, 0.8): opacity 0 in its centre, 1 far from it.
    auto p = params();
    setGeometrySet(*p, GetParam().geometryRow,
                   {0, MP_GEOMETRY_SUBTRACTIVE, 0.1f, 0.1f, 1.0f, 0.5f, 1.0f, 0.8f, 0.8f});
    TestImage masked = image;
    ASSERT_EQ(MP_TestRunKernel(GetParam().name, kWidth, kHeight, image.data(), masked.data(), p.get()), 0);
    // Makes sure that the set was taken up; without it the comparisons below would say nothing
    // about the blend variant.
    ASSERT_GT(p->geometry_needed, 0);

    // For 37 x 150 pixels the centre is column 29, row 120, and its first sample has index (120 *
    // 37 + 29) * 3 = 13407. The comparison further down covers rows 0 to 89, which are 9990
    // samples.
    const int cx = static_cast<int>(0.8f * kWidth), cy = static_cast<int>(0.8f * kHeight);
    const std::size_t centre = (static_cast<std::size_t>(cy) * kWidth + cx) * 3;
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(masked[centre + ch], image[centre + ch]) << "channel " << ch;
    // Rows above the set (and, for error diffusion, before it in scan order): the
    // blend variant with opacity 1 differs from the plain one by rounding only.
    const std::size_t above = static_cast<std::size_t>(0.6f * kHeight) * kWidth * 3;
    for (std::size_t i = 0; i < above; ++i)
        ASSERT_LE(std::abs(int(masked[i]) - int(plain[i])), 1) << "sample " << i;
}

// Drops the first 12 characters of the kernel name to form the test name. Names in the table must
// therefore be at least that long, and what remains must be unique and consist of letters, digits
// or underscores, as GoogleTest demands.
std::string kernelWord(const testing::TestParamInfo<ClassicKernelCase>& info)
{
    return std::string(info.param.name + 12);
}

std::vector<ClassicKernelCase> wrappingKernels()
{
    std::vector<ClassicKernelCase> wrapping;
    for (const ClassicKernelCase& c : kKernels)
        if (c.wraps) wrapping.push_back(c);
    return wrapping;
}

// PanoramaKernels inherits the fixture but not its tests, so each suite needs its own
// instantiation: nine kernels for the first, the seven wrapping ones for the second.
INSTANTIATE_TEST_SUITE_P(Drivers, ClassicKernels, testing::ValuesIn(kKernels), kernelWord);
INSTANTIATE_TEST_SUITE_P(Drivers, PanoramaKernels, testing::ValuesIn(wrappingKernels()), kernelWord);

} // namespace
