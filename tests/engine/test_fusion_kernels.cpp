// The fusion weight and focus-stacking kernels: every kernel by name (range, thread
// independence, flat images, out of memory), the catalogue kernels' worked values, the
// window, detail and focus means against brute-force references, the pyramid as the mean
// of its scales, the plane blur and the weight curve drawing.

#include "engine/MP_Kernels.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "noise_images.h"
#include "operator_testing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <latch>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace operator_testing;

namespace
{
using FusionPlane = std::vector<std::uint16_t>;

// Every weight kernel of the family (all but the plane blur), in the table's order.
const std::vector<const char*> kWeightKernels = []
{
    // The list keeps the table's own name pointers and copies no text. Names are compared by
    // content through string_view, since equal names need not share an address.
    std::vector<const char*> names;
    for (const SKernelDescriptor& d : MP_fusionKernels)
        if (std::string_view(d.name) != MP_Kernel::HDRlinBlurHorVer) names.push_back(d.name);
    return names;
}();

// The controls of the family's shared layout: radius control, halo, weight, day-night,
// global exponent.
using FusionControls = MP_Controls::FusionWeightControls;
// The defaults are plain middle settings, so a test names just the controls it cares about.
// Designated initialisers must follow the order of declaration here.
struct SFusionRows
{
    float radius = 0.1f, halo = 0.5f, weight = 0.5f, dayNight = 0.5f, globalEv = 1.0f;
};

// Builds a parameter block for the named kernel and sets the five shared controls in it. The rest,
// such as the luminance weights and the window shape, stays as blockFor leaves it.
std::unique_ptr<MP_Params> fusionBlock(const char* name, SFusionRows rows)
{
    return blockFor(name,
                    [&](MP_Params& p)
                    {
                        const auto c = MP_controlsOf(p);
                        c[FusionControls::radius] = rows.radius;
                        c[FusionControls::halo] = rows.halo;
                        c[FusionControls::weight] = rows.weight;
                        c[FusionControls::dayNight] = rows.dayNight;
                        c[FusionControls::exponent] = rows.globalEv;
                    });
}

// The kernel's return code together with the plane it wrote, so that a test can check a failure
// and the state of the plane after it.
struct SMap
{
    int result = 0;
    FusionPlane map;
};

// Runs a kernel by name into a one-channel map (prefilled with 0xBEEF) on the calling
// thread's band group, with the engine's thread counts as they are set.
SMap runMapHere(const char* name, const Image& source, int width, int height, const MP_Params& block)
{
    // The kernel gets a copy, so whatever it writes into its parameters stays out of the caller's
    // block. The same block can then serve several runs, and the references read the values the
    // test set up.
    auto params = std::make_unique<MP_Params>(block);
    SMap out;
    // The marker value shows whether a run wrote at all: after a run that must fail before
    // writing, the whole map still has to hold 0xBEEF.
    out.map.assign(std::size_t(width) * height, 0xBEEF);
    out.result = MP_calcPixelByName(name, width, height, source.data(), out.map.data(), 6, 6, params.get(),
                                    -1, 0.0f, 0.0f);
    return out;
}

// The same on `threads` threads.
SMap runMap(const char* name, const Image& source, int width, int height, const MP_Params& block, int threads)
{
    // The thread counts are globals set for the span of this call. Two threads must therefore not
    // call this at once; the concurrent test sets the counts itself and calls runMapHere.
    MP_TestRestore<int> count(MP_thread_count, threads);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 2);
    return runMapHere(name, source, width, height, block);
}

// Fills the image from a linear congruential generator, so one seed gives the same picture on any
// platform. The upper 16 bits are taken because the low bits of such a generator repeat after
// short periods. Seed 11 steps to 1032213998, whose upper half makes the first sample 15750.
Image fusionRandomImage(int width, int height, std::uint32_t seed)
{
    Image img(std::size_t(width) * height * 3);
    for (auto& v : img)
    {
        // The product overflows on purpose: unsigned arithmetic wraps modulo 2^32, which is the
        // generator's modulus.
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    return img;
}

// The map format of a weight: 0 to 1 is spread over 1 to 65535, so 0 stays free. A weight of 0
// stores 1, 0.5 stores 32768 and 1 stores 65535; anything outside the range is clamped first. The
// fraction is cut, not rounded, and the exact comparisons rely on that.
std::uint16_t encode(float v)
{
    v = std::clamp(v, 0.0f, 1.0f);
    return static_cast<std::uint16_t>(v * 65534.0f + 1.0f);
}

// Largest difference between two maps at one position. The second map is indexed by the size of
// the first, so both must be equally large.
int maxMapDifference(const FusionPlane& a, const FusionPlane& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

// The kernel window of (x, y) as the reference walks it: every row within the radius and
// every column within the shape table's half width, both cut at the image.
void forWindow(const MP_Params& p, int radius, int width, int height, int x, int y,
               const std::function<void(int, int)>& visit)
{
    // Positions outside the image are skipped, not replaced by the edge pixel, so a window at the
    // border visits fewer positions. The callers count the visits and divide by that count. The
    // radius must not exceed MP_MAX_KERNEL_HEIGHT, or the table index below would go negative.
    for (int ky = -radius; ky <= radius; ++ky)
    {
        if (y + ky < 0 || y + ky >= height) continue;
        // The table is centred on MP_MAX_KERNEL_HEIGHT, which is the row of the pixel itself. The
        // half width comes from the table alone and may differ from the radius, so the radius must
        // not be used for the columns.
        const int l = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
        for (int kx = -l; kx <= l; ++kx)
            if (x + kx >= 0 && x + kx < width) visit(x + kx, y + ky);
    }
}

// The radius the drivers derive (step 1 at these sizes).
int radiusOf(const MP_Params& p)
{
    // The product is cut to a whole number and raised to at least 1. With both scale factors at 1,
    // a control of 0.1 gives 5 and a control of 0 gives 1.
    const int size = static_cast<int>(MP_controlsOf(&p)[FusionControls::radius] * 50.0f *
                                      p.previewscalingfactor * p.unit_kernel_multiplier);
    return std::max(size, 1);
}

// Panorama mode is a global setting. Turning it off after each test keeps a mode set in one from
// changing the edges in the next.
class FusionKernels : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};
} // namespace

// The maps have to match bit for bit, not just closely, so no result may depend on where the work
// is split. Radius 0 takes the smallest neighbourhood and 0.1 a real window, which can run through
// different code.
TEST_F(FusionKernels, EveryKernelRunsByNameInRangeAndAlikeOnAnyThreadCount)
{
    // 41 rows divide evenly by neither 2 nor 7, so an even split of the rows is not possible at
    // those thread counts.
    const int width = 53, height = 41;
    const Image src = picture(width, height);
    for (const char* name : kWeightKernels)
        for (float radius : {0.0f, 0.1f})
        {
            SCOPED_TRACE(testing::Message() << name << " radius " << radius);
            const auto block = fusionBlock(name, {.radius = radius});
            const SMap one = runMap(name, src, width, height, *block, 1);
            const SMap two = runMap(name, src, width, height, *block, 2);
            const SMap many = runMap(name, src, width, height, *block, 7);
            ASSERT_EQ(one.result, MP_SUCCESS);
            EXPECT_EQ(two.result, MP_SUCCESS);
            EXPECT_EQ(many.result, MP_SUCCESS);
            EXPECT_EQ(one.map, two.map);
            EXPECT_EQ(one.map, many.map);
            // The lowest weight is stored as 1, as in encode, so a 0 in the map would be a value
            // outside the format.
            EXPECT_EQ(std::count(one.map.begin(), one.map.end(), 0), 0) << "0 is never stored";
        }
}

// A weight of zero is stored as 1, so a plane of ones is what "no weight anywhere" looks like. The
// test reaches it in two ways: by the weight control on a real picture, and by an image without
// structure.
TEST_F(FusionKernels, FlatImageOrWeightZeroGivesOneEverywhere)
{
    const int width = 23, height = 17;
    const Image flat = noise_images::flat(width, height, 30000, 30000, 30000);
    const Image photo = picture(width, height);
    const FusionPlane ones(std::size_t(width) * height, 1);
    for (const char* name : kWeightKernels)
    {
        SCOPED_TRACE(name);
        // The series sets each image's weight by the kernel's name and the control's.
        const auto zeroWeight = fusionBlock(name, {});
        // The control is looked up by its name here, not by its index as in fusionBlock. A false
        // return means the kernel has no control called "weight", and the map check after it would
        // then prove nothing.
        ASSERT_TRUE(MP_setControl(*zeroWeight, name, "weight", 0.0f));
        EXPECT_EQ(runMap(name, photo, width, height, *zeroWeight, 3).map, ones) << "weight 0";
        if (std::string(name) == MP_Kernel::HDRaverage) continue; // a constant, whatever the image
        // Grey everywhere: no contrast, no detail, no colour, no sharpness.
        const bool pointKernel = std::string(name).find("Fast") != std::string::npos;
        // The other point kernels weigh a pixel by its own value, so a flat grey may well get a
        // weight. FastHDRrgrbgb stays in because it measures colour difference, which is 0 for
        // grey.
        if (pointKernel && std::string(name) != MP_Kernel::FastHDRrgrbgb) continue;
        // Their integer luminance leaves a grey pixel a deviation of one unit, and the
        // entropy term is not 0: a flat image keeps a small weight.
        if (std::string(name) == MP_Kernel::HDRlumrgb || std::string(name) == MP_Kernel::HDRlumentropy)
            continue;
        // Default controls are used here, so the weight control is 0.5 and the ones must come from
        // the image and not from a zero weight.
        EXPECT_EQ(runMap(name, flat, width, height, *fusionBlock(name, {}), 3).map, ones) << "flat";
    }
}

// This kernel ignores the image, so the whole map must hold one number that depends on the weight
// control alone.
TEST_F(FusionKernels, AverageStoresTheClampedWeight)
{
    struct SCase
    {
        float weight;
        std::uint16_t stored;
    };
    // The cases cover both ends, a value beyond each end and the middle. For 0.5 the stored number
    // is 0.5 x 65534 + 1 = 32768, while 2.5 and -0.3 clamp to 1 and 0 and store 65535 and 1.
    for (SCase c :
         {SCase{0.0f, 1}, SCase{1.0f, 65535}, SCase{2.5f, 65535}, SCase{-0.3f, 1}, SCase{0.5f, 32768}})
    {
        const auto block = fusionBlock(MP_Kernel::HDRaverage, {.weight = c.weight});
        const SMap m = runMap(MP_Kernel::HDRaverage, picture(9, 5), 9, 5, *block, 2);
        EXPECT_EQ(m.map, FusionPlane(45, c.stored)) << c.weight;
    }
}

TEST_F(FusionKernels, EntropyFollowsItsTable)
{
    // Global exponent 0 (the catalogue leaves row 5 at 0): every value powers to 1, weight 1.
    const Image photo = picture(16, 8);
    // With each value raised to 1, the factor |1 - d| of the formula used for white below is 0.
    // The weight is then 0 whatever the picture, and the map holds ones.
    EXPECT_EQ(runMap(MP_Kernel::FastHDRentropy, photo, 16, 8,
                     *fusionBlock(MP_Kernel::FastHDRentropy, {.globalEv = 0.0f}), 2)
                  .map,
              FusionPlane(128, 1));

    // Weight 1, exponent 1, day-night 0.5: black gets 0.5 x 1 -> 32768; white reaches index
    // 65523 with the weights 0.299, 0.587, 0.114.
    Image bw = noise_images::flat(2, 1, 0, 0, 0);
    // Samples 3 to 5 are the second pixel, so the image is one black pixel followed by one white.
    bw[3] = bw[4] = bw[5] = 65535;
    auto block = fusionBlock(MP_Kernel::FastHDRentropy, {.weight = 0.5f, .dayNight = 0.5f, .globalEv = 1.0f});
    // The luminance weights are set here because the expected index depends on them. Scaled by
    // 16383 and cut, they become 4898, 9616 and 1867, together 16381, and 65535 x 16381 >> 14 =
    // 65523. White therefore falls 12 short of the top index.
    block->lumr = 0.299f;
    block->lumg = 0.587f;
    block->lumb = 0.114f;
    const SMap m = runMap(MP_Kernel::FastHDRentropy, bw, 2, 1, *block, 1);
    // For black d is 0, so the weight is (1 - |0.5 - 0|) x |1 - 0| = 0.5.
    EXPECT_EQ(m.map[0], 32768);
    const float d = static_cast<float>(65523 * (1.0 / 65535.0));
    // Here d is about 0.999817, so the weight is about 0.50018 x 0.000183 and the stored value is
    // 7. If white reached index 65535 the result would be 1, so this check also holds the cut
    // luminance weights in place.
    EXPECT_EQ(m.map[1], encode((1.0f - std::fabs(0.5f - d)) * std::fabs(1.0f - d)));
}

// These kernels look at one pixel at a time, so images of one to six pixels are enough and the
// expected values can be worked out by hand.
TEST_F(FusionKernels, PointKernelsWorkedValues)
{
    // A grey pixel has no colour difference: C[0] = 0 for a positive power, so 1.
    const Image grey = noise_images::flat(3, 2, 40000, 40000, 40000);
    EXPECT_EQ(runMap(MP_Kernel::FastHDRrgrbgb, grey, 3, 2, *fusionBlock(MP_Kernel::FastHDRrgrbgb, {}), 2).map,
              FusionPlane(6, 1));

    // Absolute distance with day-night 0: white gets 1, black trunc(min(w g, 1) x 65534 + 1).
    Image bw = noise_images::flat(2, 1, 0, 0, 0);
    bw[3] = bw[4] = bw[5] = 65535;
    const auto abs =
        fusionBlock(MP_Kernel::FastHDRrgbabsdist, {.weight = 0.4f, .dayNight = 0.0f, .globalEv = 0.5f});
    const SMap a = runMap(MP_Kernel::FastHDRrgbabsdist, bw, 2, 1, *abs, 1);
    // The weight is the cube of twice the control, 0.8^3 = 0.512. Times the exponent control 0.5
    // this gives 0.256, which is stored as 16777.
    EXPECT_EQ(a.map[0], encode(std::pow(0.8f, 3.0f) * 0.5f));
    EXPECT_EQ(a.map[1], 1);

    // Distance: a powered value of 0 or 1 gives m = 0 and 1.
    const auto dist = fusionBlock(MP_Kernel::FastHDRdistance, {.weight = 0.5f});
    EXPECT_EQ(runMap(MP_Kernel::FastHDRdistance, noise_images::flat(2, 1, 0, 0, 0), 2, 1, *dist, 1).map,
              FusionPlane(2, 1));

    // Max entropy keeps a finite logarithm at black: its weight stays a number above 1 in the map.
    const auto maxe = fusionBlock(MP_Kernel::FastHDRmaxentropy, {.weight = 0.5f, .dayNight = 0.0f});
    const SMap me = runMap(MP_Kernel::FastHDRmaxentropy, noise_images::flat(1, 1, 0, 0, 0), 1, 1, *maxe, 1);
    EXPECT_GE(me.map[0], 1);
}

// The reference repeats the kernel's integer steps one by one, which is why the maps can be
// compared for equality. The controls are all different and away from their defaults, so a mix-up
// between two of them would show.
TEST_F(FusionKernels, LinearWindowMatchesBruteForce)
{
    const int width = 64, height = 48;
    const Image src = fusionRandomImage(width, height, 11);
    const auto block =
        fusionBlock(MP_Kernel::HDRlinear,
                    {.radius = 0.08f, .halo = 0.3f, .weight = 0.45f, .dayNight = 0.4f, .globalEv = 0.8f});
    const SMap got = runMap(MP_Kernel::HDRlinear, src, width, height, *block, 4);
    ASSERT_EQ(got.result, MP_SUCCESS);

    const MP_Params& p = *block;
    const int r = radiusOf(p);
    // With a radius of 1 the window would be too small to exercise the shape table.
    ASSERT_GT(r, 1);
    // The halo control becomes the exponent of the difference curve: 0.3 gives 0.7 x 1.99 + 0.001
    // = 1.394. The added 0.001 keeps the exponent above 0 at halo 1, so a difference of 0 still
    // maps to 0. The weight is the cube of twice the control, 0.9^3 = 0.729.
    const float bp = (1.0f - 0.3f) * 1.99f + 0.001f, w = MP_pow(0.9f, 3.0f), g = 0.8f, dn = 0.4f;
    // The scale is 16383 here, while the focus references use 16384. The two give different whole
    // numbers after the cut, so one cannot stand in for the other in an exact comparison.
    const int wr = int(p.lumr * 16383.0f), wg = int(p.lumg * 16383.0f), wb = int(p.lumb * 16383.0f);
    auto lum = [&](int x, int y)
    {
        const std::uint16_t* q = &src[(std::size_t(y) * width + x) * 3];
        return (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
    };
    auto P = [&](int l) { return int(MP_pow(float(l * (1.0 / 65535.0)), g) * 65535.0f); };
    auto T = [&](int d)
    {
        // A negative difference is folded to -1 - d, not to its absolute value: 5 reads index 5,
        // but -5 reads index 4 and -1 reads index 0. Using abs would shift the darker neighbours
        // by one index and break the equality.
        const int i = d >= 0 ? d : -1 - d;
        return int(MP_pow(float(i * (1.0 / 65535.0)), bp) * 65535.0f);
    };
    FusionPlane want(got.map.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int p0 = P(lum(x, y));
            // The sum is kept in whole numbers, so the order in which the window is walked cannot
            // change it. A float sum would depend on that order.
            long long m = 0;
            int n = 0;
            forWindow(p, r, width, height, x, y,
                      [&](int cx, int cy)
                      {
                          m += T(P(lum(cx, cy)) - p0);
                          ++n;
                      });
            // The window's mean difference is scaled by how near the pixel's own curve value is to
            // the day-night control: the factor is 1 when they are equal and falls with the
            // distance. The division by n comes last, and n is smaller at the borders.
            want[std::size_t(y) * width + x] = encode(
                w * (((1.0f - std::fabs(dn - float(p0) / 65535.0f)) * (float(m) / 65535.0f)) / float(n)));
        }
    EXPECT_EQ(got.map, want);
}

// The reference works in two passes. It first gives each pixel the detail against its four direct
// neighbours, then sums that detail over the neighbourhood and scales the root of the sum by a
// brightness factor.
TEST_F(FusionKernels, DetailMatchesBruteForce)
{
    const int width = 64, height = 48;
    const Image src = fusionRandomImage(width, height, 5);
    for (float radius : {0.0f, 0.1f})
    {
        const auto block = fusionBlock(
            MP_Kernel::HDRrgbdetail, {.radius = radius, .weight = 0.5f, .dayNight = 0.3f, .globalEv = 0.7f});
        const SMap got = runMap(MP_Kernel::HDRrgbdetail, src, width, height, *block, 3);
        ASSERT_EQ(got.result, MP_SUCCESS);
        const MP_Params& p = *block;
        // The exponent control passes through a power of 1.5 before it is used: 0.7 becomes about
        // 0.586.
        const float e = MP_pow(0.7f, 1.5f);
        auto Yi = [&](int v) { return int(MP_pow(float(v * (1.0 / 65535.0)), e) * 65535.0f); };
        auto at = [&](int x, int y)
        {
            // In this pass a neighbour outside the image is the edge pixel itself, so it adds a
            // difference of 0. The window pass below skips such positions instead.
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
            return &src[(std::size_t(y) * width + x) * 3];
        };
        std::vector<double> P1(std::size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                long long s = 0;
                const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
                for (int k = 0; k < 4; ++k)
                {
                    // Each neighbour contributes the largest difference among its three channels.
                    // A change in one channel counts in full and is not thinned out by the other
                    // two.
                    int m = 0;
                    for (int c = 0; c < 3; ++c)
                        m = std::max(m, std::abs(Yi(at(x + dx[k], y + dy[k])[c]) - Yi(at(x, y)[c])));
                    s += m;
                }
                P1[std::size_t(y) * width + x] = double(s);
            }
        // Radius 1 is a case of its own: the sum runs over the pixel and its four direct
        // neighbours, with the edge pixel repeated outside the image. From 2 on the shape table
        // decides and outside positions are left out.
        const int r = radius == 0.0f ? 1 : radiusOf(p);
        FusionPlane want(got.map.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                double F = 0;
                if (r == 1)
                {
                    F = P1[std::size_t(y) * width + x];
                    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
                    for (int k = 0; k < 4; ++k)
                        F += P1[std::size_t(std::clamp(y + dy[k], 0, height - 1)) * width +
                                std::clamp(x + dx[k], 0, width - 1)];
                }
                else
                    forWindow(p, r, width, height, x, y,
                              [&](int cx, int cy) { F += P1[std::size_t(cy) * width + cx]; });
                const std::uint16_t* c = at(x, y);
                // 5461 is a third of 16384, cut, so this is the channel mean without a division.
                // The cut makes white 65531 and not 65535. The largest product, 196605 x 5461,
                // still fits a signed 32-bit integer.
                const int grey = ((c[0] + c[1] + c[2]) * 5461) >> 14;
                // The factor is 1 at a grey equal to the day-night control of 0.3 and falls on
                // both sides. The final 1.0 is the weight: the cube of twice the control 0.5.
                const float D = (1.0f - std::fabs(0.3f - float(grey * (1.0 / 65535.0)))) * 0.2f * 1.0f;
                // F is the plain sum over the neighbourhood and is not divided by the number of
                // positions, so a wider window gives larger weights.
                want[std::size_t(y) * width + x] = encode(float(std::sqrt(F / 65535.0 / 65535.0)) * D);
            }
        // The reference sums in double and then cuts to a whole number. A tiny rounding difference
        // near a whole number can move the stored value by one, so one unit is allowed.
        EXPECT_LE(maxMapDifference(got.map, want), 1) << "radius " << radius;
    }
}

namespace
{
// The four sharpness measures of a pixel, written out plainly.
double referenceMeasure(int measure, const Image& img, int width, int height, int x, int y,
                        const MP_Params& p)
{
    // Neighbours outside the image are replaced by the edge pixel, so at a border they add no
    // sharpness and the fixed divisors below still fit.
    auto at = [&](int cx, int cy)
    {
        cx = std::clamp(cx, 0, width - 1);
        cy = std::clamp(cy, 0, height - 1);
        return &img[(std::size_t(cy) * width + cx) * 3];
    };
    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    const std::uint16_t* c = at(x, y);
    if (measure == MP_FOCUS_MCE)
    {
        // All eight neighbours are compared by their channel mean, and the differences are cubed,
        // which favours a few strong edges over many weak ones. A single neighbour that differs by
        // the full range gives about sqrt(1 / 8) = 0.354.
        double s = 0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (i || j)
                {
                    const std::uint16_t* n = at(x + i, y + j);
                    const double v =
                        0.33333 * std::abs((n[0] + n[1] + n[2]) - (c[0] + c[1] + c[2])) / 65535.0;
                    s += v * v * v;
                }
        return std::sqrt(s * 0.125);
    }
    if (measure == MP_FOCUS_MSE || measure == MP_FOCUS_VAR)
    {
        // Four neighbours with three channels make the 12 differences of the divisor. If one of
        // them is 1 and the rest 0, the root of the mean square is 0.289 and the mean of the
        // absolute values 0.083; if they are all equal, both measures agree.
        double s = 0;
        for (int k = 0; k < 4; ++k)
            for (int ch = 0; ch < 3; ++ch)
            {
                const double d = (int(at(x + dx[k], y + dy[k])[ch]) - int(c[ch])) / 65535.0;
                s += measure == MP_FOCUS_MSE ? d * d : std::fabs(d);
            }
        return measure == MP_FOCUS_MSE ? std::sqrt(s / 12.0) : s / 12.0;
    }
    // The remaining measure is the mean absolute deviation of five luminances, the pixel and its
    // four direct neighbours, from their own mean.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    auto lum = [&](const std::uint16_t* q) { return (q[0] * wr + q[1] * wg + q[2] * wb) >> 14; };
    int l[5] = {lum(c)};
    for (int k = 0; k < 4; ++k)
        l[k + 1] = lum(at(x + dx[k], y + dy[k]));
    // The mean is cut to a whole number. For luminances 0, 0, 0, 0 and 6 it is 1, and the
    // deviations add up to 4 + 5 = 9.
    const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
    double s = 0;
    for (int v : l)
        s += std::abs(v - mean);
    return s / 65535.0 / 5.0;
}
} // namespace

// One reference serves four kernels, which differ in the measure of a pixel and in the factor of
// their threshold. The rest is shared: average the measure over the window, weigh it and subtract
// the threshold.
TEST_F(FusionKernels, FocusMeansMatchBruteForce)
{
    const int width = 64, height = 48;
    const Image src = fusionRandomImage(width, height, 23);
    struct SCase
    {
        const char* name;
        int measure;
        float factor;
    };
    const SCase cases[] = {{MP_Kernel::HDRfocusstackmce, MP_FOCUS_MCE, 0.14f},
                           {MP_Kernel::HDRfocusstackmse, MP_FOCUS_MSE, 0.27f},
                           {MP_Kernel::HDRfocusstackvar, MP_FOCUS_VAR, 0.4f},
                           {MP_Kernel::HDRfocusstackrgb, MP_FOCUS_RGB, 0.72f}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto block = fusionBlock(c.name, {.radius = 0.1f, .weight = 0.9f, .dayNight = 0.2f});
        const SMap got = runMap(c.name, src, width, height, *block, 4);
        ASSERT_EQ(got.result, MP_SUCCESS);
        const int r = radiusOf(*block);
        // The measure is worked out for the whole image first, because the window of a pixel reads
        // the measures of its neighbours.
        std::vector<double> M(std::size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                M[std::size_t(y) * width + x] = referenceMeasure(c.measure, src, width, height, x, y, *block);
        // The day-night control acts as a sharpness threshold in these kernels. For the first case
        // it is 0.2 x 0.5 x 0.14 = 0.014, taken off after the weight 1.8^3 = 5.832 has been
        // applied.
        const float w = MP_pow(1.8f, 3.0f), threshold = 0.2f * 0.5f * c.factor;
        FusionPlane want(got.map.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                double s = 0;
                int n = 0;
                forWindow(*block, r, width, height, x, y,
                          [&](int cx, int cy)
                          {
                              s += M[std::size_t(cy) * width + cx];
                              ++n;
                          });
                // Where the weighted mean stays below the threshold the result is negative, and
                // encode clamps it to the lowest stored value, 1.
                want[std::size_t(y) * width + x] = encode(w * float(s / n) - threshold);
            }
        EXPECT_LE(maxMapDifference(got.map, want), 1);
    }
}

// Both kernels compare the pixel's luminance with its window and differ in where the sign is
// dropped. The reference keeps to whole-number sums until the last line, so equality can be asked
// for.
TEST_F(FusionKernels, LuminanceFocusMatchesBruteForce)
{
    const int width = 64, height = 48;
    const Image src = fusionRandomImage(width, height, 41);
    for (const char* name : {MP_Kernel::HDRfocusstacklin, MP_Kernel::HDRfocusstacklum})
    {
        const bool lin = std::string(name) == MP_Kernel::HDRfocusstacklin;
        const auto block = fusionBlock(name, {.radius = 0.1f, .weight = 0.6f, .dayNight = 0.3f});
        const SMap got = runMap(name, src, width, height, *block, 3);
        const MP_Params& p = *block;
        const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
        auto lum = [&](int x, int y)
        {
            const std::uint16_t* q = &src[(std::size_t(y) * width + x) * 3];
            return (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
        };
        // The threshold has no factor of 0.5 here, unlike the four kernels before. At a control of
        // 0.3 it is 0.039 for the linear kernel and 0.087 for the other.
        const float w = MP_pow(1.2f, 3.0f), threshold = (lin ? 0.13f : 0.29f) * 0.3f;
        FusionPlane want(got.map.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                long long sum = 0, F = 0;
                int n = 0;
                const int c = lum(x, y);
                forWindow(p, radiusOf(p), width, height, x, y,
                          [&](int cx, int cy)
                          {
                              // The first sum keeps signs, the second drops them at each position.
                              // For a pixel of 10 with window values 10, 5 and 15, the linear form
                              // gives |10 x 3 - 30| = 0, while the absolute differences add up to
                              // 10.
                              sum += lum(cx, cy);
                              F += std::abs(c - lum(cx, cy));
                              ++n;
                          });
                // The two branches multiply in different orders on purpose. Float products round
                // at each step, so regrouping them could change a last digit and with it the exact
                // match.
                const float v =
                    lin ? w * ((1.0f / 65535.0f) / float(n) * float(std::llabs(c * n - sum))) - threshold
                        : w * (float(F) * ((1.0f / 65535.0f) / float(n))) - threshold;
                want[std::size_t(y) * width + x] = encode(v);
            }
        EXPECT_EQ(got.map, want) << name;
    }
}

// The expected map is put together from the engine's own parts: shrink the picture, run the plain
// kernel on it, enlarge the map and average. The test therefore checks how the pyramid combines
// them, not the measure itself.
TEST_F(FusionKernels, PyramidIsTheIntegerMeanOfItsThreeScales)
{
    const int width = 64, height = 48;
    const Image src = picture(width, height, 3);
    const auto block =
        fusionBlock(MP_Kernel::HDRfocusstackpyramidmse, {.radius = 0.06f, .weight = 0.8f, .dayNight = 0.1f});
    const SMap got = runMap(MP_Kernel::HDRfocusstackpyramidmse, src, width, height, *block, 3);
    ASSERT_EQ(got.result, MP_SUCCESS);

    std::vector<int> sum(std::size_t(width) * height, 0);
    for (float F : {1.0f, 0.5f, 0.25f})
    {
        // The scales are 64 x 48, 32 x 24 and 16 x 12. The sides divide by 4, so no size is cut.
        // The full-size scale also passes through both resampling calls.
        const int ws = int(width * F), hs = int(height * F);
        Image scaled(std::size_t(ws) * hs * 3);
        ASSERT_EQ(MP_MT_ResampleRGB16Rect(float(ws), float(hs), float(ws), float(width), float(height), 0, 0,
                                          float(width), float(height), src.data(), scaled.data()),
                  MP_SUCCESS);
        // The same block serves all three scales, so the window keeps its size in pixels and
        // covers twice as much of the picture at each halving.
        const SMap map = runMap(MP_Kernel::HDRfocusstackmse, scaled, ws, hs, *block, 2);
        FusionPlane full(std::size_t(width) * height);
        ASSERT_EQ(MP_MT_ResampleGrey16Rect(float(width), float(height), float(width), float(ws), float(hs), 0,
                                           0, float(ws), float(hs), map.map.data(), full.data()),
                  MP_SUCCESS);
        // The maps are summed as stored whole numbers. Three of them reach at most 196605, which
        // would not fit the 16-bit plane, hence the int sums.
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += full[i];
    }
    FusionPlane want(sum.size());
    // The division cuts: 1, 1 and 3 average to 1. Averaging weights in float before encoding would
    // round differently.
    for (std::size_t i = 0; i < sum.size(); ++i)
        want[i] = static_cast<std::uint16_t>(sum[i] / 3);
    EXPECT_EQ(got.map, want);
}

// ---- Results fixed, whatever ran before or beside ----------------------------------------

namespace
{
// FNV-1a over the samples of a map.
std::uint64_t fusionChecksum(const FusionPlane& map)
{
    // Each sample goes in as two bytes, low byte first. The bytes are taken by shifts and not read
    // from memory, so the checksum does not depend on the machine's byte order.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint16_t v : map)
        for (int k = 0; k < 2; ++k)
        {
            h ^= (v >> (8 * k)) & 0xFFu;
            h *= 0x100000001b3ull;
        }
    return h;
}

// Settings of the fixed results, by rising radius: the four direct neighbours, an odd
// window, an even one (the shape's odd half widths reach one column past the radius) and
// a wide one.
const SFusionRows kFixedRows[] = {
    {.radius = 0.01f, .halo = 0.5f, .weight = 0.5f, .dayNight = 0.5f, .globalEv = 1.0f},
    {.radius = 0.11f, .halo = 0.2f, .weight = 0.45f, .dayNight = 0.3f, .globalEv = 0.8f},
    {.radius = 0.17f, .halo = 0.7f, .weight = 0.35f, .dayNight = 0.6f, .globalEv = 1.3f},
    {.radius = 0.5f, .halo = 0.4f, .weight = 0.55f, .dayNight = 0.45f, .globalEv = 0.9f},
};
} // namespace

// The other tests compare with references or allow a unit of difference; this one notices a change
// of a single sample in any weight kernel's map.
TEST_F(FusionKernels, ResultsStayAsTheyWere)
{
    // The four checksums of a kernel follow the order of kFixedRows, whose length sets the array
    // size. Changing, adding or reordering a row makes this table out of date.
    const std::map<std::string, std::array<std::uint64_t, std::size(kFixedRows)>> expected = {
        {MP_Kernel::HDRaverage,
         {0x758f733fd57e922dull, 0x6d5a7b31b76bb5b3ull, 0x8a4a91ea38b70087ull, 0x08b5ef59594bba05ull}},
        {MP_Kernel::FastHDRentropy,
         {0xb396b25c56879b64ull, 0xe72313f5efedc163ull, 0x09c37d692482b4fcull, 0xb101a71095369124ull}},
        {MP_Kernel::FastHDRdistance,
         {0xa068d5dda90fd6acull, 0xb0d55e3a2675796aull, 0x9908798b69f42239ull, 0xd2b0724e21b00d91ull}},
        {MP_Kernel::FastHDRrgrbgb,
         {0xb1da6c3c79ad95a4ull, 0x3c0d703040fd4251ull, 0xd34f211e5f94e3a3ull, 0x689f82c33271b11dull}},
        {MP_Kernel::HDRlumentropy,
         {0x72122af86bce5161ull, 0x850776ba5639e284ull, 0xf350bd65329599b9ull, 0x390ce0627984d0c0ull}},
        {MP_Kernel::HDRlumrgb,
         {0xdac50d35b4070261ull, 0xaf82b205a59bc8a7ull, 0xd156765b665964f6ull, 0x77a0164f0d51c193ull}},
        {MP_Kernel::HDRlinear,
         {0x388617872372cc54ull, 0x84de0df66a18d9ffull, 0xd69d3f4986b55026ull, 0x435fb0583dfdcbd2ull}},
        {MP_Kernel::HDRloglinear,
         {0xcb614e2e404b7b70ull, 0x88059db9d04883eeull, 0x05908b9683b96d03ull, 0xaf3515ca249d5d52ull}},
        {MP_Kernel::HDRquadriclinear,
         {0xf267721c0c2f6a4cull, 0x40dba883d24ff5afull, 0xcde4e42ee1faab71ull, 0x698eb7dbeaab943full}},
        {MP_Kernel::HDRsatlig,
         {0xe23529d36cd8c832ull, 0xf09e6f47f53abe5eull, 0xd322edc3a85b812eull, 0x0d1d4e3a04a8e60cull}},
        {MP_Kernel::FastHDRabsdist,
         {0x43f8b84056116cb6ull, 0xe28b3c36afc287c8ull, 0x52e8c39899cbcf7bull, 0x942717b8329d1a7cull}},
        {MP_Kernel::HDRdetail,
         {0xaf0e62b91b09700eull, 0xf7522bfea7ea30b0ull, 0xb9c224609fd6594eull, 0xdbee6364a4ce489cull}},
        {MP_Kernel::HDRrgbdetail,
         {0x9aee889e7c793c2dull, 0xc6e6018423e8cb6bull, 0x33d03ef9c7053b44ull, 0x5af55172a2c59992ull}},
        {MP_Kernel::FastHDRrgbabsdist,
         {0xcf0cc4ff8b687a7dull, 0x736aaa0ef5a1168full, 0xe63042c35065771full, 0xdb5a5c382521046dull}},
        {MP_Kernel::FastHDRmaxentropy,
         {0xa5dd5df5cfbb15c1ull, 0x613d69f544685b12ull, 0xaac33f54a4a2e921ull, 0x7659ca492c94a072ull}},
        {MP_Kernel::HDRfocusstacklin,
         {0xf2946c19ec6b4cf6ull, 0x0d6cb94be93dce04ull, 0xc15a8ec3d8642018ull, 0x95540a5f5595d6d4ull}},
        {MP_Kernel::HDRfocusstacklum,
         {0x01aa875fd0c0a18bull, 0x248d3f034e3f3533ull, 0xcd60433dbd2a4824ull, 0xd6cfd2385400a6bdull}},
        {MP_Kernel::HDRfocusstackrgb,
         {0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull}},
        {MP_Kernel::HDRfocusstackvar,
         {0x29455f9fc9c7b7f7ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull}},
        {MP_Kernel::HDRfocusstackmse,
         {0x743ea25b1a3f4d13ull, 0xd6c4aa213c4c7c50ull, 0xcd60433dbd2a4824ull, 0x74c6510f4ebc101full}},
        {MP_Kernel::HDRfocusstackmce,
         {0x4f537df5e85da6dcull, 0xb34a70f965ecf79eull, 0xcd60433dbd2a4824ull, 0x3e346025278a95b6ull}},
        {MP_Kernel::HDRfocusstackpyramidmse,
         {0x80cb54546cf5862aull, 0x5f9ea10bb7f771f3ull, 0xcd60433dbd2a4824ull, 0x5365691504ec3173ull}},
        {MP_Kernel::HDRfocusstackpyramidmce,
         {0x64ece8f3ce754f3aull, 0x8999a023ba931877ull, 0xcd60433dbd2a4824ull, 0x1dd0413a0aeecca4ull}},
        {MP_Kernel::HDRfocusstackpyramidrgb,
         {0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull}},
        {MP_Kernel::HDRfocusstackpyramidvar,
         {0x166d40f8c101c31full, 0xe006411c4273ed1bull, 0xcd60433dbd2a4824ull, 0xcd60433dbd2a4824ull}},
    };
    // The size and the seed of the picture are part of the expected values: another picture would
    // change the checksums.
    const int width = 33, height = 25;
    const Image src = picture(width, height, 21);
    std::map<std::string, std::array<std::uint64_t, std::size(kFixedRows)>> got;
    for (std::size_t k = 0; k < std::size(kFixedRows); ++k)
        for (const char* name : kWeightKernels)
        {
            const SMap m = runMap(name, src, width, height, *fusionBlock(name, kFixedRows[k]), 3);
            ASSERT_EQ(m.result, MP_SUCCESS) << name;
            got[name][k] = fusionChecksum(m.map);
        }
    // When the variable is set, the checksums obtained are printed in the form of table entries,
    // after an intended change of results. The comparison still runs, so printing does not make
    // the test pass.
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    for (const char* name : kWeightKernels)
    {
        const auto& sums = got[name];
        if (print)
            std::printf(
                "        {MP_Kernel::%s, {0x%016llxull, 0x%016llxull, 0x%016llxull, 0x%016llxull}},\n",
                name + MP_KERNEL_PREFIX.size(), static_cast<unsigned long long>(sums[0]),
                static_cast<unsigned long long>(sums[1]), static_cast<unsigned long long>(sums[2]),
                static_cast<unsigned long long>(sums[3]));
        const auto it = expected.find(name);
        // A kernel added to the family without an entry fails here by name, and the loop goes on
        // so that one run reports the others too.
        if (it == expected.end())
        {
            ADD_FAILURE() << name << " has no checksums";
            continue;
        }
        for (std::size_t k = 0; k < std::size(kFixedRows); ++k)
            EXPECT_EQ(sums[k], it->second[k]) << name << " radius " << kFixedRows[k].radius;
    }
}

// A run after a run with a wider window gives what it gives first: nothing the wider run
// built reaches into the narrower one's window.
TEST_F(FusionKernels, ARunAfterAWiderOneGivesWhatItGaveFirst)
{
    const int width = 31, height = 23;
    const Image src = picture(width, height, 4);
    for (const char* name : kWeightKernels)
    {
        // Row 2 has a radius control of 0.17 and row 3 one of 0.5. The rows also differ in the
        // other four controls, so a table kept from the wide run would be wrong for the narrow one
        // in more than its window.
        const auto narrow = fusionBlock(name, kFixedRows[2]);
        const SMap first = runMap(name, src, width, height, *narrow, 2);
        // Of this run just the success matters; its purpose is to leave behind whatever a wide
        // window builds.
        ASSERT_EQ(runMap(name, src, width, height, *fusionBlock(name, kFixedRows[3]), 2).result, MP_SUCCESS);
        const SMap again = runMap(name, src, width, height, *narrow, 2);
        EXPECT_EQ(again.result, first.result) << name;
        EXPECT_EQ(again.map, first.map) << name;
    }
}

// Runs of one kernel on two threads at once, each thread with its band group: one thread
// with one set of controls, the other with three others in turn, so that its tables push
// the first thread's out of the kept ones while that thread still reads them. Every run
// gives what it gives alone.
TEST_F(FusionKernels, TwoRunsOnTwoThreadsEachGiveTheirOwn)
{
    // The counts are set once, before the threads start, and hold for the whole test. Setting them
    // inside the threads would have both write the same globals.
    MP_TestRestore<int> count(MP_thread_count, 2);
    MP_TestRestore<int> jobs(MP_jobs_per_thread, 2);
    const int width = 29, height = 21;
    const Image pictures[2] = {picture(width, height, 8), fusionRandomImage(width, height, 9)};
    const std::vector<std::size_t> rowsOf[2] = {{1}, {0, 2, 3}};
    for (const char* name : kWeightKernels)
    {
        std::vector<std::unique_ptr<MP_Params>> blocks[2];
        std::vector<SMap> alone[2];
        // The expected results are made first, on this thread and one after the other, so they
        // cannot be touched by the runs side by side.
        for (int k = 0; k < 2; ++k)
            for (std::size_t r : rowsOf[k])
            {
                blocks[k].push_back(fusionBlock(name, kFixedRows[r]));
                alone[k].push_back(runMapHere(name, pictures[k], width, height, *blocks[k].back()));
            }
        // The threads count their mismatches and the main thread checks the counts after the join,
        // so a failure is reported once per side and kernel.
        std::atomic<int> differing[2] = {0, 0};
        std::latch start(2);
        auto side = [&](int k)
        {
            // The group is built before the latch, so the cost of setting it up does not delay one
            // side after the common start.
            CBandTaskGroup group;
            start.arrive_and_wait();
            // Six rounds let the first side repeat its one block six times, while the second goes
            // through its three blocks twice.
            for (std::size_t round = 0; round < 6; ++round)
            {
                const std::size_t b = round % blocks[k].size();
                const SMap m = runMapHere(name, pictures[k], width, height, *blocks[k][b]);
                if (m.result != alone[k][b].result || m.map != alone[k][b].map) ++differing[k];
            }
        };
        std::thread a(side, 0), b(side, 1);
        // The threads use the blocks, the pictures and the counters by reference, so both must
        // have ended before those are read or destroyed.
        a.join();
        b.join();
        EXPECT_EQ(differing[0].load(), 0) << name;
        EXPECT_EQ(differing[1].load(), 0) << name;
    }
}

// A kernel that cannot get its memory must report it and leave the destination alone, so that a
// caller does not take half a map for a result.
TEST_F(FusionKernels, WithoutWorkingMemoryNothingIsWritten)
{
    const int width = 20, height = 12;
    const Image src = picture(width, height);
    for (const char* name : kWeightKernels)
    {
        // These two are left out because they are not expected to fail when no memory can be had.
        if (std::string(name) == MP_Kernel::HDRaverage || std::string(name) == MP_Kernel::FastHDRrgrbgb)
            continue;
        // Buffers kept from earlier runs are dropped first. A kernel that found one of them could
        // finish without asking the hook.
        MP_ClearBuffer();
        SAllocBudget::left = 0;
        MP_SetAllocHook(&SAllocBudget::alloc);
        const SMap m = runMap(name, src, width, height, *fusionBlock(name, {}), 2);
        // The hook is global, so it is removed right after the run, before the next kernel's block
        // is built.
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(m.result, MP_OUTOFMEMORY) << name;
        EXPECT_EQ(m.map, FusionPlane(std::size_t(width) * height, 0xBEEF)) << name;
    }
}

// ---- Plane blur --------------------------------------------------------------------------

namespace
{
// Calls the kernel directly on one-channel planes. The box radius follows from the extent divided
// by the repetitions: 8 and 2 give 4, and 6 and 2 give the same box as 3 and 1. Passing one plane
// as source and destination is allowed and changes what a repetition starts from.
int blur(FusionPlane& source, FusionPlane& destination, int width, int height, float extent,
         float repetitions, bool panorama = false)
{
    using C = MP_Controls::HDRlinBlurHorVer;
    // The block is zeroed and not made by blockFor, so this kernel gets just the panorama flag and
    // the two controls set below.
    MP_Params p{};
    p.panoramamode = panorama ? 1 : 0;
    MP_controlsOf(p)[C::extent] = extent;
    MP_controlsOf(p)[C::repetitions] = repetitions;
    return MP_calcPixelHDRlinBlurHorVer(width, height, source.data(), destination.data(), 0, 2, &p);
}
} // namespace

TEST_F(FusionKernels, PlaneBlurKeepsAConstantUpToTheFixedPointAverage)
{
    const int width = 31, height = 17;
    FusionPlane src(std::size_t(width) * height, 1000), dst(src.size(), 7);
    ASSERT_EQ(blur(src, dst, width, height, 8.0f, 2.0f), MP_SUCCESS);
    // r = 4, u = 65536 / 8: ((8 x 1000 >> 8) x 8192) >> 8 = 992.
    EXPECT_EQ(dst, FusionPlane(src.size(), 992));
}

TEST_F(FusionKernels, PlaneBlurRepeatsFromTheSourceUnlessInPlace)
{
    const int width = 29, height = 13;
    FusionPlane src(std::size_t(width) * height);
    // 7919 shares no factor with 60000, so the 377 samples are all different and neighbours lie
    // far apart. A blur then shows clearly.
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 7919u) % 60000u);
    FusionPlane once(src.size()), twice(src.size()), again(src.size());
    ASSERT_EQ(blur(src, once, width, height, 3.0f, 1.0f), MP_SUCCESS);
    // Two single runs chained by hand are the reference for the run in place below.
    ASSERT_EQ(blur(once, again, width, height, 3.0f, 1.0f), MP_SUCCESS);
    // Separate planes: every repetition starts from the source.
    ASSERT_EQ(blur(src, twice, width, height, 6.0f, 2.0f), MP_SUCCESS);
    EXPECT_EQ(twice, once);
    // The same plane: the second repetition blurs the first one's result.
    FusionPlane inPlace = src;
    ASSERT_EQ(blur(inPlace, inPlace, width, height, 6.0f, 2.0f), MP_SUCCESS);
    EXPECT_EQ(inPlace, again);
    // If a second blur changed nothing, the two comparisons above could not tell the two ways of
    // repeating apart.
    EXPECT_NE(again, once);
}

// The last three columns are white and the rest is black, so the first pixel of a row can become
// bright just by reaching round the edge. The rows are alike, so differences come from the columns
// alone.
TEST_F(FusionKernels, PlaneBlurWrapsInPanoramaMode)
{
    const int width = 20, height = 3, r = 4;
    FusionPlane src(std::size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = width - (r - 1); x < width; ++x)
            src[std::size_t(y) * width + x] = 65535;
    FusionPlane off(src.size()), on(src.size());
    ASSERT_EQ(blur(src, off, width, height, float(r), 1.0f), MP_SUCCESS);
    ASSERT_EQ(blur(src, on, width, height, float(r), 1.0f, true), MP_SUCCESS);
    EXPECT_EQ(off[0], 0) << "r copies of the first sample";
    // In numbers, s = 3 x 65535 = 196605 and u = 65536 / 8 = 8192. The shifts are part of the
    // result: 196605 >> 8 = 767, and 767 x 8192 >> 8 = 24544.
    const std::int64_t s = std::int64_t(r - 1) * 65535, u = 65536 / (2 * r);
    EXPECT_EQ(on[0], ((s >> 8) * u) >> 8) << "the last r - 1 columns";
}

// Having nothing to blur counts as success, not as an error, and the source is not copied over. A
// caller with separate planes must expect its destination unchanged.
TEST_F(FusionKernels, PlaneBlurWithoutABoxLeavesTheDestination)
{
    struct SCase
    {
        int width;
        float extent, repetitions;
    };
    // No repetition; a box below one pixel; a one-pixel row (r would be 0).
    for (SCase c : {SCase{8, 8.0f, 0.0f}, SCase{8, 1.0f, 2.0f}, SCase{8, 8.0f, -1.0f}, SCase{1, 8.0f, 1.0f}})
    {
        FusionPlane src(std::size_t(c.width) * 4, 500), dst(src.size(), 7);
        EXPECT_EQ(blur(src, dst, c.width, 4, c.extent, c.repetitions), MP_SUCCESS);
        EXPECT_EQ(dst, FusionPlane(src.size(), 7)) << c.width << " " << c.extent << " " << c.repetitions;
    }
    // A box wider than the row shrinks to width - 1.
    FusionPlane src(5 * 2, 300), dst(src.size(), 7);
    EXPECT_EQ(blur(src, dst, 5, 2, 100.0f, 1.0f), MP_SUCCESS);
    // The radius becomes 4, so the box divides by 8: 2400 >> 8 = 9, and 9 x 8192 >> 8 = 288.
    EXPECT_EQ(dst[0], ((((8 * 300) >> 8) * (65536 / 8)) >> 8));
    // Without memory for the temporary plane: -1, untouched.
    SAllocBudget::left = 0;
    MP_SetAllocHook(&SAllocBudget::alloc);
    // These planes are ordinary vectors and do not ask the engine's allocator, so they can be made
    // while the hook refuses memory.
    FusionPlane big(64 * 64, 9), out(big.size(), 7);
    EXPECT_EQ(blur(big, out, 64, 64, 8.0f, 1.0f), MP_OUTOFMEMORY);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(out, FusionPlane(big.size(), 7));
}

// ---- Weight curve ------------------------------------------------------------------------

TEST_F(FusionKernels, WeightCurveDrawsBackgroundGridAndCurve)
{
    const int width = 236, height = 150;
    std::vector<int> px(std::size_t(width) * height, 0);
    MP_UI_SetViewBackgroundColor(0x203040);
    ASSERT_EQ(MP_UI_DrawFusionWeightCurve(px.data(), width, height, width, 0.5f), MP_SUCCESS);
    // The row comes first in this helper. The cast to unsigned lets the pixels be compared with
    // colours whose top byte is 0xFF, which are negative as int.
    auto at = [&](int y, int x) { return std::uint32_t(px[std::size_t(y) * width + x]); };
    EXPECT_EQ(at(1, 1), 0xFF203040u) << "background";
    EXPECT_EQ(at(0, 2), 0xff808080u) << "top grid line";
    EXPECT_EQ(at(2, 117), 0xff808080u) << "middle vertical grid line";
    EXPECT_EQ(at(1, 3), 0xFF203040u) << "dotted: every second pixel";
    // The right end of the sigmoid fills its whole column in a light grey.
    const std::uint32_t g = std::uint32_t(235.0f / 236.0f * 255.0f);
    EXPECT_EQ(at(height - 1, width - 1), 0xFF000000u + g * 0x010101u);
    EXPECT_EQ(at(1, width - 1), 0xFF000000u + g * 0x010101u);
    // Half way the curve stands at half height.
    EXPECT_EQ(at(height - 1, 118) & 0xFFu, std::uint32_t(118.0f / 236.0f * 255.0f));
    EXPECT_EQ(at(20, 118), 0xFF203040u);

    EXPECT_EQ(MP_UI_DrawFusionWeightCurve(nullptr, width, height, width, 0.5f), MP_ZEROPOINTER);
    std::vector<int> tiny(4, 5);
    // A width of 1 is refused with the same code as a null pointer, and the buffer must keep its
    // contents.
    EXPECT_EQ(MP_UI_DrawFusionWeightCurve(tiny.data(), 1, 4, 1, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(tiny, std::vector<int>(4, 5));
}
