// Variance, min/max and iterative denoise.

#include "denoise_edge_testing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"

#include <cmath>

using namespace denoise_edge_testing;

namespace
{

// Population standard deviation of channel 1 over all rows and columns x0 up to, not including,
// x1, from the mean of the squares minus the square of the mean. One channel is enough for the
// grey images here, whose three channels are equal.
double deviation(const EdgeImage& img, int x0, int x1)
{
    double s = 0, s2 = 0, n = 0;
    for (int y = 0; y < img.height; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            const double v = img.at(x, y, 1);
            s += v;
            s2 += v * v;
            ++n;
        }
    }
    // On a nearly constant area rounding can push the difference slightly below 0, and the root
    // would then be NaN; the clamp turns that into 0.
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

// Averaging down the column takes most of the noise out, so the difference of two neighbouring
// columns measures the step between them.
double columnMean(const EdgeImage& img, int x)
{
    double s = 0;
    for (int y = 0; y < img.height; ++y)
        s += img.at(x, y, 1);
    return s / img.height;
}

// Grey noise: the same value in all three channels, so luminance filters see all of it.
EdgeImage greyNoise(int w, int h, double base, double amplitude)
{
    EdgeImage img(w, h);
    Noise n(17);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const double v = base + amplitude * n.next();
            img.set(x, y, v, v, v);
        }
    }
    return img;
}

// Each builder starts from a fresh callerBlock() and sets the controls of one kernel, so no
// parameters carry over from one test to the next.
class VarianceKernels : public EdgeKernelTest
{
protected:
    static MP_Params variance(float r0, float exponentControl)
    {
        MP_Params p = callerBlock();
        sliderControls(r0, exponentControl)(p);
        return p;
    }
    static MP_Params iterative(float r0, float iterations, float strength)
    {
        MP_Params p = callerBlock();
        MP_controlsOf(p)[MP_Controls::DeNoiseIterative::radius] = r0;
        MP_controlsOf(p)[MP_Controls::DeNoiseIterative::iterations] = iterations;
        MP_controlsOf(p)[MP_Controls::DeNoiseIterative::strength] = strength;
        // A flat masking curve at 1 and layer type 0 at 100 percent keep masking and blending out
        // of the result, so the tests measure the filter itself.
        setFlatSpline(p, MP_Controls::DeNoiseIterative::masking.row, 1.0f);
        setLayer(p, MP_Controls::DeNoiseIterative::layer.row, 0, 100.0f);
        return p;
    }
    static MP_Params minMax(float strength)
    {
        MP_Params p = callerBlock();
        MP_controlsOf(p)[MP_Controls::DeNoiseMinMax::strength] = strength;
        setFlatSpline(p, MP_Controls::DeNoiseMinMax::masking.row, 1.0f);
        setLayer(p, MP_Controls::DeNoiseMinMax::layer.row, 0, 100.0f);
        return p;
    }
    // Two grey halves 25,000 apart with noise.
    static EdgeImage edgeImage()
    {
        EdgeImage img(40, 30);
        Noise n(21);
        for (int y = 0; y < img.height; ++y)
        {
            for (int x = 0; x < img.width; ++x)
            {
                // Columns 0 to 19 lie around 20000 and columns 20 to 39 around 45000; the tests
                // rely on the edge falling between columns 19 and 20.
                const double v = (x < 20 ? 20000 : 45000) + 1500 * n.next();
                img.set(x, y, v, v, v);
            }
        }
        return img;
    }
};

// ---- Variance --------------------------------------------------------------------------------------

TEST_F(VarianceKernels, FlatImageStays)
{
    const EdgeImage flat(24, 20, 30000);
    EXPECT_LE(maxDifference(result(MP_Kernel::DeNoiseVariance, flat, variance(0.2f, 0.5f)), flat), 1);
}

TEST_F(VarianceKernels, SmoothsFlatAreasAndKeepsEdges)
{
    const EdgeImage src = edgeImage();
    const EdgeImage out = result(MP_Kernel::DeNoiseVariance, src, variance(0.2f, 1.0f));
    // Columns 16 to 23 are left out of both measurements: any smearing across the edge would count
    // as deviation there and hide the smoothing.
    EXPECT_LT(deviation(out, 0, 16), 0.6 * deviation(src, 0, 16));
    EXPECT_LT(deviation(out, 24, 40), 0.6 * deviation(src, 24, 40));
    // The source step is about 25000, so roughly 20000 of it must survive between the two columns
    // at the edge.
    EXPECT_GT(columnMean(out, 20) - columnMean(out, 19), 0.8 * (columnMean(src, 20) - columnMean(src, 19)));
    // An exponent control near 0 counts every difference almost fully: the pixel is mostly kept.
    const EdgeImage kept = result(MP_Kernel::DeNoiseVariance, src, variance(0.2f, 0.0f));
    // No output can meet both this bound and the one of 0.6 above, so the exponent control has to
    // make a difference.
    EXPECT_GT(deviation(kept, 0, 16), 0.8 * deviation(src, 0, 16));
}

// ---- Min/max ------------------------------------------------------------------------------------------

TEST_F(VarianceKernels, MinMaxPullsLuminanceTowardTheNeighbourhoodMean)
{
    const EdgeImage src = greyNoise(30, 24, 30000, 2000);
    const EdgeImage out = result(MP_Kernel::DeNoiseMinMax, src, minMax(0.8f));
    EXPECT_LT(deviation(out, 0, 30), 0.8 * deviation(src, 0, 30));
    // Equal luminances around, or a black pixel: gain 1, exactly.
    EdgeImage flat(12, 10, 30000);
    for (int x = 0; x < 12; ++x)
        flat.set(x, 5, 0, 0, 0);
    // All samples are compared, so the grey rows 4 and 6, which border the black row, must come
    // out unchanged too.
    EXPECT_EQ(result(MP_Kernel::DeNoiseMinMax, flat, minMax(0.8f)).samples, flat.samples);
}

// Strength 0 (which the runner skips as inactive) leaves the image as it is, called
// directly with a completed block.
TEST_F(VarianceKernels, MinMaxAtStrengthZeroIsTheIdentity)
{
    const EdgeImage src = greyNoise(30, 24, 30000, 2000);
    // The block first goes through the runner at strength 0.5, because at 0 the runner would skip
    // the kernel; the direct call below then reuses the same block.
    MP_Params p = minMax(0.5f);
    EdgeImage dst = src;
    ASSERT_EQ(
        MP_TestRunKernel(MP_Kernel::DeNoiseMinMax, src.width, src.height, src.data(), dst.data(), &p),
        MP_SUCCESS);
    MP_controlsOf(p)[MP_Controls::DeNoiseMinMax::strength] = 0.0f;
    // Refilled with 7, so that neither the first run's output nor a call that writes nothing can
    // pass for the identity.
    dst = EdgeImage(30, 24, 7);
    ASSERT_EQ(MP_calcPixelByName(MP_Kernel::DeNoiseMinMax, src.width, src.height, src.data(), dst.data(),
                                 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(dst.samples, src.samples);
}

// ---- Iterative ------------------------------------------------------------------------------------------

// Strength 0 leaves the pre-pass result: the variance kernel with exponent control 0.
TEST_F(VarianceKernels, IterativeAtStrengthZeroIsItsVariancePrePass)
{
    const EdgeImage src = edgeImage();
    // The radius must be the same 0.2 as in the iterative run, or the two results are not
    // comparable.
    const EdgeImage prePass = result(MP_Kernel::DeNoiseVariance, src, variance(0.2f, 0.0f));
    EXPECT_LE(
        maxDifference(result(MP_Kernel::DeNoiseIterative, src, iterative(0.2f, 0.5f, 0.0f)), prePass), 1);
}

TEST_F(VarianceKernels, MoreIterationsSmoothMore)
{
    const EdgeImage src = greyNoise(30, 24, 30000, 3000);
    // Both runs share radius and strength, so the iterations control, 0 against 1, is the only
    // difference.
    const EdgeImage once = result(MP_Kernel::DeNoiseIterative, src, iterative(0.04f, 0.0f, 1.0f));
    const EdgeImage tenTimes = result(MP_Kernel::DeNoiseIterative, src, iterative(0.04f, 1.0f, 1.0f));
    EXPECT_LT(deviation(once, 0, 30), deviation(src, 0, 30));
    // Measured against the first result, not the source: the further iterations must remove at
    // least another tenth of the deviation.
    EXPECT_LT(deviation(tenTimes, 0, 30), 0.9 * deviation(once, 0, 30));
}

// The pre-pass reports into the first half of the stored span, the iterations
// into the second; the target stays moved afterwards.
TEST_F(VarianceKernels, IterativeSplitsItsProgressSpan)
{
    const EdgeImage src = noisyPicture(20, 16, 30000, 3000);
    MP_Params p = iterative(0.1f, 0.2f, 0.5f);
    EdgeImage dst = src;
    ASSERT_EQ(
        MP_TestRunKernel(MP_Kernel::DeNoiseIterative, src.width, src.height, src.data(), dst.data(), &p),
        MP_SUCCESS);
    // Base 0.2 and span 0.4 differ from each other and from 0 and 1, so a mixed-up base or span
    // shows in the values checked below.
    ASSERT_EQ(MP_calcPixelByName(MP_Kernel::DeNoiseIterative, src.width, src.height, src.data(),
                                 dst.data(), 6, 6, &p, -1, 0.2f, 0.4f),
              MP_SUCCESS);
    // Half the span is 0.4 / 2 = 0.2, so the second half starts at 0.2 + 0.2 = 0.4 and ends at
    // 0.6.
    EXPECT_FLOAT_EQ(MP_progress_base, 0.4f);
    EXPECT_FLOAT_EQ(MP_progress_span, 0.2f);
}

} // namespace
