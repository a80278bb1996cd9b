// Kernel execution by name: device or CPU, whole image or stripes, chains of runs.

#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
using ClRunImage = std::vector<uint16_t>;

// This kernel runs on the device in these tests, and clReferenceMedian computes its result
// independently. Its CPU driver is replaced through ScopedDriver, so a run that falls back to the
// CPU shows up in g_driverCalls.
const char* const kMedian = MP_Kernel::DeNoiseMedian;
// Device-eligible, but never in the program: compiled only on request.
const char* const kNotInProgram = MP_Kernel::HDRlinear;

// The image depends on nothing but the size and the seed, so a test can build the same picture
// again and a failure repeats with the same samples.
ClRunImage clRunRandomImage(int width, int height, unsigned seed)
{
    ClRunImage image(static_cast<size_t>(width) * height * 3);
    for (uint16_t& v : image)
    {
        // Unsigned arithmetic wraps around, so the overflow is well defined. The sample is taken
        // from the upper bits because the low bits of such a generator repeat after a short
        // period.
        seed = seed * 1103515245u + 12345u;
        v = static_cast<uint16_t>(seed >> 16);
    }
    return image;
}

// The median of the 3 x 3 window per channel, mixed with the pixel by the strength
// control; edge rows and columns count twice. The straightforward form of the
// kernel without masking curve, layer effect or geometry.
ClRunImage clReferenceMedian(const ClRunImage& source, int width, int height, float strength)
{
    ClRunImage result(source.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                uint16_t window[9];
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        // Clamping repeats the border instead of shrinking the window, so nine
                        // values are always collected. For x = 0 the columns read are 0, 0 and 1;
                        // in a corner the pixel itself enters four times.
                        const int xx = std::clamp(x + dx, 0, width - 1);
                        const int yy = std::clamp(y + dy, 0, height - 1);
                        window[n++] = source[(static_cast<size_t>(yy) * width + xx) * 3 + c];
                    }
                // Places the fifth smallest of the nine values at index 4, which is the median.
                // The other entries are only partitioned around it, so no other index may be read
                // as a rank.
                std::nth_element(window, window + 4, window + 9);
                const size_t i = (static_cast<size_t>(y) * width + x) * 3 + c;
                // At strength 1 this is exactly the median. The conversion below cuts off the
                // fraction: a median of 101 and a source of 100 at strength 0.5 give 100.5, stored
                // as 100.
                const float v = strength * window[4] + (1.0f - strength) * source[i];
                result[i] = static_cast<uint16_t>(v);
            }
    return result;
}

int g_driverCalls = 0;

// CPU stand-ins registered for the tests.
int testMedianDriver(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     MP_Params* params)
{
    ++g_driverCalls;
    const size_t samples = static_cast<size_t>(width) * height * 3;
    // The source is copied and the whole result computed before anything is written, because
    // source and destination may be the same memory. Writing pixel by pixel would feed finished
    // medians into the windows of later pixels.
    const ClRunImage result = clReferenceMedian(ClRunImage(source, source + samples), width, height,
                                                MP_controlsOf(*params)[MP_Controls::DeNoiseMedian::strength]);
    std::memcpy(destination, result.data(), samples * sizeof(uint16_t));
    return MP_SUCCESS;
}

// Each sample depends on itself alone, so this also works in place. Applied twice it restores the
// input, since 65535 - (65535 - v) = v.
int testInvertDriver(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     MP_Params*)
{
    ++g_driverCalls;
    const size_t samples = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < samples; ++i)
        destination[i] = static_cast<uint16_t>(65535 - source[i]);
    return MP_SUCCESS;
}

ClRunImage inverted(const ClRunImage& image)
{
    ClRunImage result(image.size());
    for (size_t i = 0; i < image.size(); ++i)
        result[i] = static_cast<uint16_t>(65535 - image[i]);
    return result;
}

// Registers a driver for the test's lifetime and puts the previous one back.
class ScopedDriver
{
public:
    // The previous driver is read in the initialiser list, before the body replaces it; read any
    // later, it would be the new driver and the destructor would restore nothing.
    ScopedDriver(const char* name, MP_KernelDriver driver)
        : m_name(name), m_previous(MP_kernelDrivers().driver(name))
    {
        EXPECT_EQ(MP_kernelDrivers().add(name, driver), MP_SUCCESS);
    }
    ~ScopedDriver() { EXPECT_EQ(MP_kernelDrivers().add(m_name, m_previous), MP_SUCCESS); }

private:
    // Only the pointer is kept, so the string must outlive this object; the destructor still needs
    // it.
    const char* m_name;
    MP_KernelDriver m_previous;
};

// A median block: strength e, flat "Maskierung" curve at 1, normal layer at full
// opacity, no geometry sets.
MP_Params medianBlock(float strength)
{
    // Starts from an all-zero block: whatever is not set below stays 0, which is what leaves the
    // geometry sets switched off.
    MP_Params params{};
    params.loopstep = 1;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_controlsOf(params)[MP_Controls::DeNoiseMedian::strength] = strength;
    // The curve has six knots stored as pairs, x at the even and y at the odd positions. The x
    // values run 0, 0.2 up to 1.0 and each y is 1, so the effect is not weakened at any
    // brightness.
    for (int i = 0; i < 6; ++i)
    {
        MP_controlsOf(params).at(MP_Controls::DeNoiseMedian::masking, 2 * i) = 0.2f * static_cast<float>(i);
        MP_controlsOf(params).at(MP_Controls::DeNoiseMedian::masking, 2 * i + 1) = 1.0f;
    }
    MP_controlsOf(params)[MP_Controls::DeNoiseMedian::layer] = 0.0f;
    MP_controlsOf(params).at(MP_Controls::DeNoiseMedian::layer, 1) = 100.0f;
    return params;
}

// Expects equal images up to one unit per sample (float rounding on the device).
void expectNear(const ClRunImage& actual, const ClRunImage& expected, int tolerance = 1)
{
    // Guards the indexing below. A failed ASSERT returns from this helper only; the calling test
    // carries on with its next line.
    ASSERT_EQ(actual.size(), expected.size());
    size_t worst = 0;
    int worstDiff = 0;
    for (size_t i = 0; i < actual.size(); ++i)
    {
        const int diff = std::abs(static_cast<int>(actual[i]) - static_cast<int>(expected[i]));
        if (diff > worstDiff)
        {
            worstDiff = diff;
            worst = i;
        }
    }
    // Reports one line for the worst sample instead of one per deviation. The message is built
    // only on failure, so two empty images pass without reading actual[0].
    EXPECT_LE(worstDiff, tolerance) << "sample " << worst << ": " << actual[worst] << " vs "
                                    << expected[worst];
}

class OpenCLRunTest : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the counter is cleared, so each test counts only its
        // own driver calls.
        OpenCLDeviceTest::SetUp();
        g_driverCalls = 0;
    }

    // Passes the images to the manager by pointer and keeps what the run printed. The flag upload
    // = false asks to continue from the image held on the device, and download = false leaves the
    // result there, so the host vector may be out of date until a later run delivers it.
    int run(const char* name, int width, int height, ClRunImage& source, ClRunImage& destination,
            MP_Params& params, bool upload = true, bool download = true)
    {
        int result = 0;
        lastOutput = capturedOutput(
            [&]
            {
                result = manager->executeKernel(name, width, height, source.data(), destination.data(), 6, 6,
                                                &params, -1, 0.0f, 1.0f, upload, download);
            });
        return result;
    }
    // Source and destination are the same vector here, so the input is overwritten; tests keep a
    // separate copy of it for their expected values.
    int runInPlace(const char* name, int width, int height, ClRunImage& image, MP_Params& params,
                   bool upload = true, bool download = true)
    {
        return run(name, width, height, image, image, params, upload, download);
    }

    // Holds the output of the latest run only. Check it before the next call of run, which
    // replaces it.
    std::string lastOutput;
};
} // namespace

TEST_F(OpenCLRunTest, MedianOnTheDeviceMatchesTheCpuResult)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    // An odd width exercises the right-hand columns launched on their own.
    const int width = 61, height = 37;
    // The strengths cover the pure median, an even mix and an effect close to nothing. Strength 0
    // would not do here, because with layer type 0 the kernel then counts as inactive.
    for (const float strength : {1.0f, 0.5f, 0.01f})
    {
        const ClRunImage source = clRunRandomImage(width, height, 7);
        ClRunImage image = source;
        // Starts black, so samples that the device did not write differ from the reference.
        ClRunImage separate(source.size(), 0);
        MP_Params params = medianBlock(strength);
        ASSERT_EQ(run(kMedian, width, height, image, separate, params), 0) << lastOutput;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        EXPECT_EQ(image, source) << "the source is only read";
        SCOPED_TRACE(strength);
        expectNear(separate, clReferenceMedian(source, width, height, strength));

        // The block is built anew because a run takes it as a mutable pointer and can write to it,
        // as geometry_needed shows in the layer and geometry test.
        params = medianBlock(strength);
        ASSERT_EQ(runInPlace(kMedian, width, height, image, params), 0);
        // Both results come from the same path, so they must match exactly; the tolerance applies
        // only between device and reference.
        EXPECT_EQ(image, separate) << "in place gives the same result";
    }
    EXPECT_EQ(g_driverCalls, 0);
    EXPECT_FALSE(manager->hasDeviceImage());
}

TEST_F(OpenCLRunTest, MedianTwinAppliesLayerEffectAndGeometry)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const int width = 40, height = 40;
    const ClRunImage source = clRunRandomImage(width, height, 17);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    MP_controlsOf(params)[MP_Controls::DeNoiseMedian::layer] =
        2.0f; // darken: the smaller of result and source
    // One additive set with a hard edge around the centre, 8 pixels each way.
    float* set = params.p[3];
    set[0] = 1.0f;
    set[1] = 0.2f;
    set[2] = 0.2f;
    set[3] = 1.0f;
    set[4] = 0.5f;
    set[5] = 1.0f;
    set[6] = 0.5f;
    set[7] = 0.5f;
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params), 0) << lastOutput;
    // medianBlock leaves this field at 0, so the value 1 was entered during the run, from the set
    // filled in above.
    EXPECT_EQ(params.geometry_needed, 1);
    EXPECT_EQ(g_driverCalls, 0);

    const ClRunImage median = clReferenceMedian(source, width, height, 1.0f);
    auto at = [&](const ClRunImage& img, int x, int y, int c)
    { return img[(static_cast<size_t>(y) * width + x) * 3 + c]; };
    // The set reaches 0.2 x 40 = 8 pixels from the centre at 20. The three outer points are 20, 19
    // and 15 pixels away in x, well beyond its hard edge, so they are compared exactly.
    for (int c = 0; c < 3; ++c)
    {
        // Outside every additive set the pixel keeps its source value exactly.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 39}, std::pair{5, 30}})
            EXPECT_EQ(at(image, x, y, c), at(source, x, y, c)) << x << "," << y;
        // At the centre the full effect, darkened.
        const int expected = std::min(at(median, 20, 20, c), at(source, 20, 20, c));
        // The darken layer works per channel: a median of 30000 over a source of 20000 leaves
        // 20000. One unit is allowed for rounding on the device.
        EXPECT_NEAR(at(image, 20, 20, c), expected, 1);
    }
}

TEST_F(OpenCLRunTest, MedianTwinFollowsTheMaskingCurve)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const int width = 32, height = 16;
    const ClRunImage source = clRunRandomImage(width, height, 23);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    // A rising curve: dark pixels keep most of their value, bright ones take the median.
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.3f, 0.6f, 0.6f, 0.8f, 0.9f, 1.0f, 1.0f};
    // Replaces the flat curve of medianBlock with knots in the same order, x before y in each
    // pair.
    std::copy(knots, knots + 12, params.p[1]);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params), 0) << lastOutput;
    EXPECT_EQ(g_driverCalls, 0);

    const ClRunImage median = clReferenceMedian(source, width, height, 1.0f);
    ClRunImage expected(source.size());
    for (size_t i = 0; i < source.size(); i += 3)
    {
        // The curve is looked up with the weighted brightness of the source pixel, not of its
        // median, scaled to the range 0 to 1 of the knots.
        const float lum =
            (params.lumr * source[i] + params.lumg * source[i + 1] + params.lumb * source[i + 2]) / 65535.0f;
        // The spline takes the six x values first and then the six y values, so the pairs in knots
        // have to be picked apart.
        const float m = MP_cubicSpline(lum, knots[0], knots[2], knots[4], knots[6], knots[8], knots[10],
                                       knots[1], knots[3], knots[5], knots[7], knots[9], knots[11], 1);
        // One weight serves all three channels. With m = 0.6, a source of 50000 and a median of
        // 40000 the result is about 0.4 x 50000 + 0.6 x 40000 = 44000.
        for (int c = 0; c < 3; ++c)
            expected[i + c] = static_cast<uint16_t>((1.0f - m) * source[i + c] + m * median[i + c]);
    }
    expectNear(image, expected, 2);
}

TEST_F(OpenCLRunTest, TimingLineHasItsFormat)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    ClRunImage image = clRunRandomImage(16, 8, 3);
    MP_Params params = medianBlock(1.0f);
    MP_UI_SetTimingOutput(1);
    ASSERT_EQ(runInPlace(kMedian, 16, 8, image, params), 0);
    // "%11.4f ms %s/%s/%s(%d,%d),Err:%d"
    const std::string tail = " ms MP_calcPixelDeNoiseMedian/OCL_CPU/komplett(1,500),Err:0\n";
    // The length is asserted before the line is cut up, since substr(11) throws on a shorter
    // string. The number fills exactly 11 characters up to 999999.9999 ms.
    ASSERT_EQ(lastOutput.size(), 11 + tail.size()) << lastOutput;
    EXPECT_EQ(lastOutput.substr(11), tail);
    const std::string number = lastOutput.substr(0, 11);
    // Four decimals in a field of 11 put the point at index 11 - 4 - 1 = 6, whatever the measured
    // time is.
    EXPECT_EQ(number[6], '.') << number;
    EXPECT_EQ(number.find_first_not_of(" 0123456789."), std::string::npos) << number;

    MP_UI_SetTimingOutput(0);
    ASSERT_EQ(runInPlace(kMedian, 16, 8, image, params), 0);
    EXPECT_EQ(lastOutput, "");
}

TEST_F(OpenCLRunTest, KernelMissingFromTheProgramRunsOnTheCpu)
{
    ScopedDriver cpu(kNotInProgram, testInvertDriver);
    // Makes sure the kernel may go to the device at all. Otherwise it would run on the CPU by rule
    // and the fallback would not be tested.
    ASSERT_EQ(MP_kernelRunsOnCPU(kNotInProgram), 0);
    const ClRunImage source = clRunRandomImage(24, 10, 11);
    ClRunImage image = source;
    MP_Params params = medianBlock(0.5f);
    MP_UI_SetTimingOutput(1);
    ASSERT_EQ(runInPlace(kNotInProgram, 24, 10, image, params), 0);
    EXPECT_EQ(image, inverted(source));
    EXPECT_EQ(g_driverCalls, 1);
    // Code -46 is CL_INVALID_KERNEL_NAME: the program was built but has no kernel of this name.
    // The run still returns 0 because the CPU driver took over.
    EXPECT_NE(lastOutput.find("ERROR checkErr: clCreateKernel (-46)"), std::string::npos) << lastOutput;

    // Remembered: the next run goes to the CPU without asking the device.
    ASSERT_EQ(runInPlace(kNotInProgram, 24, 10, image, params), 0);
    // The second inversion undoes the first, so the original picture also proves that the driver
    // ran exactly once more on the previous result.
    EXPECT_EQ(image, source);
    EXPECT_EQ(g_driverCalls, 2);
    EXPECT_EQ(lastOutput.find("ERROR"), std::string::npos) << lastOutput;
    EXPECT_NE(lastOutput.find("/CPU/komplett"), std::string::npos) << lastOutput;
}

TEST_F(OpenCLRunTest, StripedRunEqualsTheWholeImageRun)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    // 1,234 rows: stripes at 0, 500 and 1000, the last one 234 rows high.
    const int width = 40, height = 1234;
    const ClRunImage source = clRunRandomImage(width, height, 5);
    ClRunImage whole = source;
    MP_Params params = medianBlock(1.0f);
    MP_UI_SetTimingOutput(1);
    ASSERT_EQ(runInPlace(kMedian, width, height, whole, params), 0);
    EXPECT_NE(lastOutput.find("/OCL_CPU/komplett"), std::string::npos) << lastOutput;

    // A limit below the whole image (12 bytes a pixel) but above one stripe.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * width * height / 2.0);
    // In numbers, the whole image needs 12 x 40 x 1234 = 592,320 bytes, the limit is half of that,
    // 296,160, and a stripe of 500 rows takes 240,000. So the image must be divided, and each
    // stripe fits.
    ClRunImage striped = source;
    params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, width, height, striped, params), 0);
    EXPECT_NE(lastOutput.find("/OCL_CPU/zerlegt(1,500),Err:0"), std::string::npos) << lastOutput;
    // Exact equality tests the seams at rows 500 and 1000. The median reads one row above and
    // below, so a stripe that lacked its neighbours' rows, or read rows already filtered in place,
    // would differ there.
    EXPECT_EQ(striped, whole);
    // The block must come back without the offset of the last stripe, or a later run with the same
    // block would start from a shifted position.
    EXPECT_EQ(params.y_offset, 0);
    expectNear(striped, clReferenceMedian(source, width, height, 1.0f));
    EXPECT_EQ(g_driverCalls, 0);
}

TEST_F(OpenCLRunTest, PacksHoldAtLeastOneRowOnWideImages)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    // 128 pixels per pack for this kernel: fewer than one row of 300.
    MP_UI_SetMaxPixelPerKernelPack(1);
    const ClRunImage source = clRunRandomImage(300, 6, 9);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, 300, 6, image, params), 0) << lastOutput;
    EXPECT_EQ(g_driverCalls, 0);
    // In whole rows, 128 / 300 is 0. Packs of no rows would leave the picture unfiltered, which
    // this comparison would show.
    expectNear(image, clReferenceMedian(source, 300, 6, 1.0f));
}

TEST_F(OpenCLRunTest, ChainWithoutDownloadKeepsTheImageOnTheDevice)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const int width = 33, height = 21;
    const ClRunImage source = clRunRandomImage(width, height, 21);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    // Uploads but does not download, so the result exists only on the device and the host vector
    // still holds the source.
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, true, false), 0);
    EXPECT_TRUE(manager->hasDeviceImage());
    EXPECT_EQ(image, source) << "the result stays on the device";
    params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, false, true), 0);
    EXPECT_FALSE(manager->hasDeviceImage());
    EXPECT_EQ(g_driverCalls, 0);
    const ClRunImage once = clReferenceMedian(source, width, height, 1.0f);
    // Two units are allowed because the errors add up: samples off by one after the first pass
    // shift a median by at most one, and the second pass may round by one more.
    expectNear(image, clReferenceMedian(once, width, height, 1.0f), 2);
}

TEST_F(OpenCLRunTest, KeptBuffersOfAnotherSizeAreReplaced)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const ClRunImage sourceA = clRunRandomImage(40, 30, 1);
    const ClRunImage sourceB = clRunRandomImage(20, 10, 2);
    ClRunImage a = sourceA;
    ClRunImage b = sourceB;
    MP_Params params = medianBlock(1.0f);
    // The result for a stays pending on the device. It is written into the memory of a during the
    // next run, so the vector must neither be destroyed nor resized before then.
    ASSERT_EQ(runInPlace(kMedian, 40, 30, a, params, true, false), 0);
    ASSERT_TRUE(manager->hasDeviceImage());
    // "Use what the device holds" for an image of another size: it is uploaded.
    params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, 20, 10, b, params, false, true), 0) << lastOutput;
    expectNear(b, clReferenceMedian(sourceB, 20, 10, 1.0f));
    // The first image's result was delivered before its buffers went.
    expectNear(a, clReferenceMedian(sourceA, 40, 30, 1.0f));
    EXPECT_FALSE(manager->hasDeviceImage());
}

TEST_F(OpenCLRunTest, CpuRunAfterAChainReadsTheDeviceResult)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const int width = 30, height = 12;
    const ClRunImage source = clRunRandomImage(width, height, 4);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, true, false), 0);
    // The driver reads host memory, so the pending device result has to be fetched before it runs,
    // although the call below passes upload = false.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    // A strength other than that of the first step makes the order and the number of steps visible
    // in the result.
    params = medianBlock(0.5f);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, false, false), 0);
    EXPECT_EQ(g_driverCalls, 1);
    // After a CPU step the newest image is on the host; a device copy still marked as current
    // would be outdated.
    EXPECT_FALSE(manager->hasDeviceImage());
    const ClRunImage once = clReferenceMedian(source, width, height, 1.0f);
    expectNear(image, clReferenceMedian(once, width, height, 0.5f));
}

TEST_F(OpenCLRunTest, ChainAcrossACpuFallbackStaysCorrect)
{
    ScopedDriver median(kMedian, testMedianDriver);
    ScopedDriver invert(kNotInProgram, testInvertDriver);
    const int width = 26, height = 14;
    const ClRunImage source = clRunRandomImage(width, height, 8);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, true, false), 0);
    // Falls back to the CPU: it must see the device result, and leaves the newest
    // image on the host.
    ASSERT_EQ(runInPlace(kNotInProgram, width, height, image, params, false, false), 0);
    EXPECT_EQ(g_driverCalls, 1);
    EXPECT_FALSE(manager->hasDeviceImage());
    params = medianBlock(1.0f);
    // No image is held on the device any more, so the host image has to be uploaded despite upload
    // = false; otherwise the inversion would be missing from the result.
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, false, true), 0);
    const ClRunImage step1 = clReferenceMedian(source, width, height, 1.0f);
    expectNear(image, clReferenceMedian(inverted(step1), width, height, 1.0f), 2);
}

TEST_F(OpenCLRunTest, InactiveKernelDeliversAndCopies)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const int width = 20, height = 9;
    const ClRunImage source = clRunRandomImage(width, height, 6);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    ASSERT_EQ(runInPlace(kMedian, width, height, image, params, true, false), 0);
    // Strength 0 and layer type 0: the median changes nothing.
    MP_Params neutral = medianBlock(0.0f);
    ASSERT_EQ(MP_isKernelActive(kMedian, &neutral), 0);
    // No kernel has to run, yet the download is due: the median left on the device by the first
    // run must still reach the host.
    ASSERT_EQ(runInPlace(kMedian, width, height, image, neutral, false, true), 0);
    EXPECT_FALSE(manager->hasDeviceImage());
    expectNear(image, clReferenceMedian(source, width, height, 1.0f));

    ClRunImage destination(source.size(), 0);
    ClRunImage copyFrom = source;
    // With a separate destination an inactive kernel has to copy the source, or the caller would
    // be left with the zeros put in above.
    ASSERT_EQ(run(kMedian, width, height, copyFrom, destination, neutral), 0);
    EXPECT_EQ(destination, source);
    EXPECT_EQ(g_driverCalls, 0);
}

TEST_F(OpenCLRunTest, AbortFlagLeavesTheImageAlone)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    const ClRunImage source = clRunRandomImage(12, 12, 12);
    ClRunImage image = source;
    // The value 7 marks untouched memory: a copy of the source or a cleared buffer would both be
    // noticed.
    ClRunImage destination(source.size(), 7);
    MP_Params params = medianBlock(1.0f);
    MP_UI_SetCalcAbort(1);
    // An aborted run returns 0 like a completed one, so the return value alone does not tell
    // whether the destination was written.
    EXPECT_EQ(run(kMedian, 12, 12, image, destination, params), 0);
    // The flag is global and would stop later runs too. The check above is an EXPECT, not an
    // ASSERT, so this reset is reached even if it fails.
    MP_UI_SetCalcAbort(0);
    EXPECT_EQ(destination, ClRunImage(source.size(), 7));
    EXPECT_EQ(g_driverCalls, 0);
}

using OpenCLRunWithoutDeviceTest = OpenCLTest;

TEST_F(OpenCLRunWithoutDeviceTest, KernelsRunOnTheCpuWithoutTheLibrary)
{
    ScopedDriver cpu(kMedian, testMedianDriver);
    // This fixture does not go through OpenCLRunTest::SetUp, so the counter has to be cleared
    // here.
    g_driverCalls = 0;
    // Must come before loadLibrary: with a name that cannot be found, loading fails even on a
    // machine that has OpenCL installed.
    OpenCLSetLibraryName("NivorelNoSuchOpenCL");
    OpenCLManager* manager = OpenCLManager::getInstance();
    bool loaded = true;
    EXPECT_EQ(capturedOutput([&] { loaded = manager->loadLibrary(); }), "OpenCL.dll could not be loaded\n");
    EXPECT_FALSE(loaded);

    const ClRunImage source = clRunRandomImage(15, 11, 13);
    ClRunImage image = source;
    MP_Params params = medianBlock(1.0f);
    MP_UI_SetTimingOutput(1);
    int result = -1;
    const std::string out = capturedOutput(
        [&]
        {
            result = manager->executeKernel(kMedian, 15, 11, image.data(), image.data(), 6, 6, &params, -1,
                                            0.0f, 1.0f, true, true);
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_driverCalls, 1);
    EXPECT_EQ(image, clReferenceMedian(source, 15, 11, 1.0f));
    EXPECT_NE(out.find(" ms MP_calcPixelDeNoiseMedian/CPU/komplett(1,500),Err:0\n"), std::string::npos)
        << out;

    // Even a forced device mode ends on the CPU when no device has a limit.
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
    // The returned text is dropped; the call is wrapped only to catch the timing line, which is
    // still switched on.
    capturedOutput(
        [&]
        {
            result = manager->executeKernel(kMedian, 15, 11, image.data(), image.data(), 6, 6, &params, -1,
                                            0.0f, 1.0f, true, true);
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_driverCalls, 2);
}

TEST(OpenCLPixelsPerPack, FollowTheKernelSizeAndShape)
{
    // Sets the defaults before the pack limit, which would otherwise depend on the tests that ran
    // earlier. No device is needed, since the function is called directly.
    MP_SetStartValues();
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_Params params{};
    const struct
    {
        const char* name;
        float multiplier;
        float exponent;
        int expected;
    } cases[] = {
        // radius 80 x 0.5 = 40, but the quality slider at 0 asks for packs of 64
        {MP_Kernel::DeNoiseHD, 0.5f, 4.0f, 64},
        // radius 0: 128 whatever the exponent
        {MP_Kernel::ColorIntensity, 0.5f, 999.0f, 128},
        // radius 500 (a name on no list) and exponent 3: (int)(2 x 32)
        {"MP_calcPixelNoSuchKernel", 1.0f, 3.0f, 64},
        // radius 1 x 0.5 truncates to 0
        {MP_Kernel::DeNoiseMedian, 0.5f, 4.0f, 128},
        // radius 5 with a large exponent is cut to 256
        {MP_Kernel::DeNoiseAverage, 2.5f, 999.0f, 256},
        // radius 50 x 0.5 = 25 with exponent 0.01: (int)(1.01 x 0.5 x 88) = 44
        {MP_Kernel::Erode, 2.5f, 0.01f, 44},
    };
    for (const auto& c : cases)
    {
        // The block is shared by all cases, so both inputs are set each time and no case inherits
        // a value from the one before.
        params.unit_kernel_multiplier = c.multiplier;
        params.kernel_exponent = c.exponent;
        // The table holds the factor and the limit set above is multiplied in: a factor of 64
        // means 64 x 8192 = 524,288 pixels per pack.
        EXPECT_EQ(MP_calcPixelsPerKernelPack(c.name, &params), c.expected * 8192) << c.name;
    }
}

// TMintense may go to a device, but the device program has no tone-mapping kernel: the run
// completes on the CPU with the CPU's result, and the kernel is remembered as missing.
TEST_F(OpenCLRunTest, ToneMappingKernelWithoutATwinGivesTheCpuResult)
{
    ScopedDriver cpu(MP_Kernel::TMintense, &MP_calcPixelTMintense);
    ASSERT_EQ(MP_kernelRunsOnCPU(MP_Kernel::TMintense), 0);
    const int width = 30, height = 20;
    const ClRunImage source = clRunRandomImage(width, height, 23);
    MP_Params params = medianBlock(0.01f);
    MP_controlsOf(params)[MP_Controls::TMintense::intensity] = 0.6f;
    MP_controlsOf(params)[MP_Controls::TMintense::lightCompression] = 0.3f;
    for (int i = 0; i < 6; ++i)
    {
        MP_controlsOf(params).at(MP_Controls::TMintense::masking, 2 * i) = 0.2f * static_cast<float>(i);
        MP_controlsOf(params).at(MP_Controls::TMintense::masking, 2 * i + 1) = 1.0f;
    }
    MP_controlsOf(params).at(MP_Controls::TMintense::layer, 1) = 100.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.cpu_loopstep_mulitplier = 17.5f;
    MP_calcKernelGeometry(5, &params);
    MP_UI_SetTimingOutput(1);
    ClRunImage image = source;
    ASSERT_EQ(runInPlace(MP_Kernel::TMintense, width, height, image, params), 0) << lastOutput;
    EXPECT_NE(lastOutput.find("ERROR checkErr: clCreateKernel (-46)"), std::string::npos) << lastOutput;
    // The reference works on a copy of the block as the run left it, so it uses the same settings
    // and leaves params unchanged for the second run.
    MP_Params again = params;
    ClRunImage reference(source.size(), 0);
    ASSERT_EQ(MP_calcPixelTMintense(width, height, source.data(), reference.data(), 6, 6, &again), MP_SUCCESS);
    EXPECT_EQ(image, reference);
    // Without this check the equality above would also hold if both calls had merely copied the
    // source.
    EXPECT_NE(image, source);

    // Starts again from the source, so the same reference holds for the second run, which must
    // reach the CPU without another failed kernel request.
    image = source;
    ASSERT_EQ(runInPlace(MP_Kernel::TMintense, width, height, image, params), 0);
    EXPECT_EQ(lastOutput.find("ERROR"), std::string::npos) << lastOutput;
    EXPECT_NE(lastOutput.find("/CPU/komplett"), std::string::npos) << lastOutput;
    EXPECT_EQ(image, reference);
}
