// The edge-aware scheme: radial weight table, window at borders and in panorama
// mode, buffers, threads, variants and failures, for every kernel built on it.

#include "denoise_edge_testing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/denoise/MP_DeNoiseEdgeKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

using namespace denoise_edge_testing;

namespace
{

// ---- Radial weight table ------------------------------------------------------------------

class RadialWeightTable : public EdgeKernelTest
{
protected:
    static float expected(float f, int dx, int dy)
    {
        const double v = static_cast<double>(f * static_cast<float>(dx * dx + dy * dy));
        return g_afExpLUT[v >= 65535.0 ? 65535 : static_cast<int>(v)];
    }
};

TEST_F(RadialWeightTable, HoldsTheQuantisedGaussianOverItsRowsAndColumns)
{
    struct Case
    {
        int rows, columns;
    };
    for (const Case c : {Case{3, 3}, Case{3, 5}, Case{40, 45}, Case{1, 1}, Case{0, 2}})
    {
        const float f = MP_radialWeightFactor(std::max(c.rows, 1));
        const std::shared_ptr<const MP_RadialWeights> table = MP_radialWeights(c.rows, c.columns, f);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows(), c.rows);
        EXPECT_EQ(table->columns(), c.columns);
        for (int dy = -c.rows; dy <= c.rows; ++dy)
            for (int dx = -c.columns; dx <= c.columns; ++dx)
                ASSERT_EQ(table->at(dx, dy), expected(f, dx, dy))
                    << "rows " << c.rows << " columns " << c.columns << " at " << dx << "," << dy;
    }
}

TEST_F(RadialWeightTable, GaussianOfTwiceTheSquaredRadiusFloorsAtExpMinusOne)
{
    const int k = 10;
    const std::shared_ptr<const MP_RadialWeights> table =
        MP_radialWeights(k, 2 * k, MP_radialWeightFactor(k));
    ASSERT_TRUE(table);
    EXPECT_FLOAT_EQ(table->at(0, 0), 1.0f);
    EXPECT_NEAR(table->at(k, 0), std::exp(-0.5), 1e-4);
    EXPECT_NEAR(table->at(6, 8), std::exp(-0.5), 1e-4);
    EXPECT_NEAR(table->at(k + 1, k), std::exp(-1.0), 1e-6);
    EXPECT_EQ(table->at(2 * k, k), table->at(k + 1, k));
}

TEST_F(RadialWeightTable, LimitsStayInsideTheTable)
{
    // Radius 1 makes f x (dx² + dy²) far larger than an int; requests above 500 are cut.
    const std::shared_ptr<const MP_RadialWeights> table =
        MP_radialWeights(900, 900, MP_radialWeightFactor(1));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), MP_RADIAL_REACH);
    EXPECT_EQ(table->columns(), MP_RADIAL_REACH);
    EXPECT_EQ(table->at(0, 0), 1.0f);
    EXPECT_EQ(table->at(500, 500), g_afExpLUT[65535]);
    EXPECT_EQ(table->at(-500, -500), g_afExpLUT[65535]);
}

// A kernel whose row half-widths reach beyond its radius still finds every window
// offset in its table: the runner's shape for radius 13 is 13 wide at row 0, the
// loop-step rule makes the radius 12. The run's table holds exactly the rows and
// columns it asked for (a read beyond them is one the sanitizer reports), in the
// plain and in the blending pass.
TEST_F(RadialWeightTable, CoversTheWholeWindowFootprint)
{
    MP_Params p = callerBlock();
    sliderControls(13.0f / 250.0f, 0.5f)(p);
    const EdgeImage src = noisyPicture(40, 30, 30000, 3000);
    EdgeImage dst = src;
    ASSERT_EQ(run(MP_Kernel::ColorClouds, src, dst, p), MP_SUCCESS);
    setLayer(p, 3, 0, 50.0f);
    EdgeImage blended = src;
    ASSERT_EQ(run(MP_Kernel::ColorClouds, src, blended, p), MP_SUCCESS);
    EXPECT_NE(dst.samples, src.samples);
}

// Weight tables are kept for the parameters that shape them: the same parameters give the
// same table, others another one, and a table a run still holds stays whole when the cache
// has let it go for others.
TEST_F(RadialWeightTable, SameParametersShareOneTableThatOutlivesTheCache)
{
    const float f = MP_radialWeightFactor(4);
    const std::shared_ptr<const MP_RadialWeights> held = MP_radialWeights(4, 6, f);
    ASSERT_TRUE(held);
    EXPECT_EQ(MP_radialWeights(4, 6, f), held);
    EXPECT_NE(MP_radialWeights(4, 7, f), held);
    EXPECT_NE(MP_radialWeights(4, 6, MP_radialWeightFactor(5)), held);
    for (int k = 1; k <= 20; ++k)
        ASSERT_TRUE(MP_radialWeights(k, k, MP_radialWeightFactor(k)));
    const std::shared_ptr<const MP_RadialWeights> again = MP_radialWeights(4, 6, f);
    EXPECT_EQ(again->at(-6, 4), held->at(-6, 4));
    EXPECT_EQ(held->at(6, -4), expected(f, 6, -4));

    const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(0.05f, true, 0.7f);
    ASSERT_TRUE(range);
    EXPECT_EQ(MP_lumDiffWeights(0.05f, true, 0.7f), range);
    EXPECT_NE(MP_lumDiffWeights(0.05f, true, 0.6f), range);
    EXPECT_EQ(MP_lumDiffWeights(0.05f, false, 0.3f), MP_lumDiffWeights(0.05f, false, 0.9f));
    EXPECT_EQ(MP_lumDiffWeights(0.05f, false, 0.3f)->power, nullptr);
}

// A table kept from a run before the lookup tables were filled (all zeros, as before start-up)
// is not handed out once they are: the next run of the same radius gets the Gaussian. The run
// that held the early table keeps it whole.
TEST_F(RadialWeightTable, FilledLookupTablesLetTheTablesMadeBeforeGo)
{
    const float f = MP_radialWeightFactor(8);
    std::fill(std::begin(g_afExpLUT), std::end(g_afExpLUT), 0.0f);
    const std::shared_ptr<const MP_RadialWeights> early = MP_radialWeights(8, 9, f);
    MP_InitLookupTables();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->at(0, 0), 0.0f);

    const std::shared_ptr<const MP_RadialWeights> later = MP_radialWeights(8, 9, f);
    ASSERT_TRUE(later);
    EXPECT_NE(later, early);
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
            ASSERT_EQ(later->at(dx, dy), expected(f, dx, dy)) << dx << "," << dy;
    EXPECT_EQ(early->at(3, -2), 0.0f);
}

// The luminance-difference weights: 1 / (|d| / 65535 + epsilon), the same for d and -d, and
// the power curve (|d| / 65535)^exponent.
TEST_F(RadialWeightTable, LuminanceDifferenceWeightsAreSymmetric)
{
    const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(0.001f, true, 0.5f);
    ASSERT_TRUE(range);
    for (const int d : {0, 1, 77, 32768, 65535})
    {
        const float x = static_cast<float>(static_cast<double>(d) * (1.0 / 65535.0));
        EXPECT_EQ(range->weight[d], 1.0f / (x + 0.001f)) << d;
        EXPECT_EQ(range->weight[-d], range->weight[d]) << d;
        EXPECT_EQ(range->power[d], std::pow(x, 0.5f)) << d;
        EXPECT_EQ(range->power[-d], range->power[d]) << d;
    }
}

// ---- Every kernel of the scheme -------------------------------------------------------------

class EdgeKernels : public EdgeKernelTest, public testing::WithParamInterface<KernelCase>
{
protected:
    const KernelCase& kernel() const { return GetParam(); }
    MP_Params block() const { return blockFor(kernel()); }

    // The destination a kernel starts from: what recover corrects, or garbage the
    // others must not read.
    EdgeImage startingDestination(const EdgeImage& source) const
    {
        EdgeImage d = noisyPicture(source.width, source.height, kernel().readsDestination ? 26000 : 40000,
                                   kernel().readsDestination ? 4000 : 25000, 99);
        return d;
    }

    EdgeImage resultOf(const EdgeImage& source, const MP_Params& p) const
    {
        EdgeImage d = startingDestination(source);
        EXPECT_EQ(run(kernel().name, source, d, p), MP_SUCCESS);
        return d;
    }
};

std::string edgeCaseName(const testing::TestParamInfo<KernelCase>& info)
{
    return std::string(info.param.name).substr(std::string("MP_calcPixel").size());
}

TEST_P(EdgeKernels, RunsByNameAndChangesANoisyImage)
{
    const EdgeImage src = noisyPicture(36, 28, 30000, 6000);
    const EdgeImage out = resultOf(src, block());
    EXPECT_GT(maxDifference(out, kernel().readsDestination ? startingDestination(src) : src), 1);
    EXPECT_EQ(MP_kernelDrivers().isRegistered(kernel().name), true);
}

TEST_P(EdgeKernels, InPlaceEqualsSeparateBuffers)
{
    const EdgeImage src = noisyPicture(37, 29, 30000, 6000);
    // Recover reads both buffers: it is compared on one image passed twice.
    const EdgeImage input = kernel().readsDestination ? startingDestination(src) : src;
    EdgeImage separate = kernel().readsDestination ? input : startingDestination(src);
    ASSERT_EQ(run(kernel().name, input, separate, block()), MP_SUCCESS);
    EdgeImage buffer = input;
    ASSERT_EQ(run(kernel().name, buffer, buffer, block()), MP_SUCCESS);
    EXPECT_EQ(buffer.samples, separate.samples);
}

TEST_P(EdgeKernels, OneThreadEqualsManyThreads)
{
    const EdgeImage src = noisyPicture(41, 150, 30000, 6000);
    MP_thread_count = 1;
    const EdgeImage single = resultOf(src, block());
    MP_thread_count = 5;
    MP_jobs_per_thread = 3;
    const EdgeImage many = resultOf(src, block());
    EXPECT_EQ(single.samples, many.samples);
    MP_UI_SetPanoramaMode(1);
    MP_thread_count = 1;
    const EdgeImage singleWrapped = resultOf(src, block());
    MP_thread_count = 6;
    EXPECT_EQ(resultOf(src, block()).samples, singleWrapped.samples);
}

// A narrow panorama image is the same as that image repeated side by side: the
// column wrap is a true modulo however far the window reaches.
TEST_P(EdgeKernels, NarrowPanoramaWrapsLikeARepeatedImage)
{
    MP_UI_SetPanoramaMode(1);
    for (int narrowWidth : {1, 3})
    {
        const EdgeImage narrow = noisyPicture(narrowWidth, 23, 30000, 6000);
        const int copies = 60 / narrowWidth;
        EdgeImage wide(narrowWidth * copies, narrow.height);
        for (int y = 0; y < narrow.height; ++y)
            for (int x = 0; x < wide.width; ++x)
                for (int c = 0; c < 3; ++c)
                    wide.at(x, y, c) = narrow.at(x % narrowWidth, y, c);
        const EdgeImage narrowOut = resultOf(narrow, block());
        EdgeImage wideDestination = startingDestination(wide);
        const EdgeImage narrowStart = startingDestination(narrow);
        for (int y = 0; y < narrow.height; ++y)
            for (int x = 0; x < wide.width; ++x)
                for (int c = 0; c < 3; ++c)
                    wideDestination.at(x, y, c) = narrowStart.at(x % narrowWidth, y, c);
        ASSERT_EQ(run(kernel().name, wide, wideDestination, block()), MP_SUCCESS);
        for (int y = 0; y < narrow.height; ++y)
            for (int x = 0; x < wide.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(wideDestination.at(x, y, c), narrowOut.at(x % narrowWidth, y, c))
                        << "width " << narrowWidth << " at " << x << "," << y;
    }
}

// Kernels whose variants differ only by rounding (colour clouds and colour denoise
// add 0.001 in different units, the iterative kernel has only a blend pass).
class EdgeKernelVariants : public EdgeKernels
{
};

std::vector<KernelCase> casesWithRoundingOnlyVariants()
{
    std::vector<KernelCase> cases;
    for (const KernelCase& k : kernelCases())
        if (k.blendTolerance >= 0) cases.push_back(k);
    return cases;
}

TEST_P(EdgeKernelVariants, PlainAndBlendVariantsAgreeUpToRounding)
{
    const EdgeImage src = noisyPicture(33, 27, 30000, 6000);
    // Weights exact in 14-bit fixed point: the plane's luminance is then the
    // pixel's, whether a variant reads it from the plane or computes it.
    MP_Params p = block();
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    const EdgeImage plain = resultOf(src, p);
    // An opacity a hair below 100 % selects the blend variant and moves samples by under 0.7.
    setLayer(p, kernel().layerRow, 0, 99.999f);
    const EdgeImage blend = resultOf(src, p);
    EXPECT_LE(maxDifference(plain, blend), kernel().blendTolerance);
    EXPECT_GT(maxDifference(plain, src), 100);
}

// Every allocation the run makes is tried failing in turn: a failure is reported
// and leaves the destination as it was, in panorama mode (its column table) too.
std::atomic<int> g_allocationsLeft{0};
std::atomic<int> g_allocations{0};
void* countingAlloc(std::size_t bytes)
{
    ++g_allocations;
    if (g_allocationsLeft.fetch_sub(1) <= 0) return nullptr;
    return std::malloc(bytes);
}

TEST_P(EdgeKernels, AllocationFailuresLeaveTheDestinationUntouched)
{
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        const EdgeImage src = noisyPicture(30, 20, 30000, 6000);
        MP_ClearBuffer();
        const EdgeImage reference = resultOf(src, block());
        g_allocations = 0;
        g_allocationsLeft = 1 << 30;
        MP_SetAllocHook(countingAlloc);
        MP_ClearBuffer();
        resultOf(src, block());
        const int made = g_allocations;
        ASSERT_GE(made, 1);
        int failures = 0;
        for (int n = 0; n < made; ++n)
        {
            MP_ClearBuffer();
            g_allocationsLeft = n;
            const EdgeImage before = startingDestination(src);
            EdgeImage dst = before;
            const int r = run(kernel().name, src, dst, block());
            if (r == MP_OUTOFMEMORY)
            {
                ++failures;
                EXPECT_EQ(dst.samples, before.samples) << "allocation " << n << " panorama " << panorama;
            }
            else
            {
                EXPECT_EQ(r, MP_SUCCESS);
                EXPECT_EQ(dst.samples, reference.samples) << "allocation " << n << " panorama " << panorama;
            }
        }
        MP_SetAllocHook(nullptr);
        EXPECT_GE(failures, 1);
    }
}

TEST_P(EdgeKernels, AbortedRunWritesNothing)
{
    const EdgeImage src = noisyPicture(30, 20, 30000, 6000);
    MP_Params p = block();
    EdgeImage dst = startingDestination(src);
    // A first run completes the block and leaves a result in the scratch buffer.
    ASSERT_EQ(MP_TestRunKernel(kernel().name, src.width, src.height, src.data(), dst.data(), &p), MP_SUCCESS);
    const EdgeImage before = startingDestination(src);
    dst = before;
    MP_UI_SetCalcAbort(1);
    const int r = MP_calcPixelByName(kernel().name, src.width, src.height, src.data(), dst.data(), 6, 6, &p,
                                     -1, 0.0f, 1.0f);
    MP_UI_SetCalcAbort(0);
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(dst.samples, before.samples);
}

// Radii above 500 are cut to the tables: the runner's kernel shape is then empty,
// and on an image taller than the tables the window rows would reach beyond them.
TEST_P(EdgeKernels, RadiiAboveFiveHundredStayInsideTheTables)
{
    MP_UI_SetUnitKernelMultiplier(40.0f);
    MP_Params p = block();
    // The size rule's slider: the radius (DeNoiseMinMax's strength, which has none).
    p.p[MP_SIZE_SLIDER_ROW][MP_SIZE_SLIDER_COLUMN] = 1.0f;
    resultOf(noisyPicture(3, 1100, 30000, 6000), p);
    if (kernel().readsDestination) return;
    // A flat image stays about flat through any window (the stepped windows of
    // the largest radius may hold the pixel alone).
    const EdgeImage flat(3, 1100, 30000);
    EXPECT_LE(maxDifference(resultOf(flat, p), flat), 70);
}

INSTANTIATE_TEST_SUITE_P(Scheme, EdgeKernels, testing::ValuesIn(kernelCases()), edgeCaseName);
INSTANTIATE_TEST_SUITE_P(Scheme, EdgeKernelVariants, testing::ValuesIn(casesWithRoundingOnlyVariants()),
                         edgeCaseName);

// ---- Window ----------------------------------------------------------------------------------

// Colour clouds average the colour of equal-luminance neighbours: only in
// panorama mode does the window of the first columns reach the last ones.
TEST_F(EdgeKernelTest, PanoramaWindowReachesTheFarColumns)
{
    EdgeImage img(48, 12);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            x >= 44 ? img.set(x, y, 40000, 20000, 30000) : img.set(x, y, 30000, 30000, 30000);
    MP_Params p = callerBlock();
    sliderControls(0.04f, 0.5f)(p);
    const EdgeImage plain = result(MP_Kernel::ColorClouds, img, p);
    EXPECT_LE(std::abs(plain.at(0, 5, 0) - plain.at(0, 5, 1)), 1);
    MP_UI_SetPanoramaMode(1);
    const EdgeImage wrapped = result(MP_Kernel::ColorClouds, img, p);
    EXPECT_GT(wrapped.at(0, 5, 0) - wrapped.at(0, 5, 1), 500);
    EXPECT_LE(std::abs(wrapped.at(22, 5, 0) - wrapped.at(22, 5, 1)), 1);
}

// The variance window with step 1 at radius 1 is the 3 x 3 neighbourhood cut at
// the image border: its sums against the tables the run filled.
TEST_F(EdgeKernelTest, VarianceWindowIsCutAtTheBorder)
{
    const EdgeImage src = noisyPicture(5, 4, 30000, 9000);
    MP_Params p = callerBlock();
    sliderControls(0.0f, 0.5f)(p);
    const EdgeImage out = result(MP_Kernel::DeNoiseVariance, src, p);
    // The tables of the run: radius 1 and the strength's exponent.
    const float exponent = MP_controlsOf(&p)[MP_Controls::DeNoiseVariance::strength] * 0.999f + 0.001f;
    const std::shared_ptr<const MP_RadialWeights> radial = MP_radialWeights(1, 1, MP_radialWeightFactor(1));
    const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(0.05f, true, exponent);
    ASSERT_TRUE(radial && range);
    auto plane = [&](int x, int y)
    {
        const int w[3] = {static_cast<int>(p.lumr * 16384.0f), static_cast<int>(p.lumg * 16384.0f),
                          static_cast<int>(p.lumb * 16384.0f)};
        return (src.at(x, y, 0) * w[0] + src.at(x, y, 1) * w[1] + src.at(x, y, 2) * w[2]) >> 14;
    };
    for (int y = 0; y < src.height; ++y)
    {
        for (int x = 0; x < src.width; ++x)
        {
            double sw = 0, sp = 0, sc[3] = {0, 0, 0};
            const int lc = plane(x, y);
            for (int dy = -1; dy <= 1; ++dy)
            {
                for (int dx = -1; dx <= 1; ++dx)
                {
                    if (x + dx < 0 || x + dx >= src.width || y + dy < 0 || y + dy >= src.height) continue;
                    const int d = plane(x + dx, y + dy) - lc;
                    const double w = radial->at(dx, dy) * range->weight[d];
                    sw += w;
                    sp += w * range->power[d];
                    for (int c = 0; c < 3; ++c)
                        sc[c] += w * src.at(x + dx, y + dy, c);
                }
            }
            const double j = sp / sw;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, y, c), sc[c] * (1 - j) / sw + src.at(x, y, c) * j, 1.5)
                    << x << "," << y;
        }
    }
}

} // namespace
