// Colour clouds, banding, colour denoise, flatten, recover, colour smooth and sky smooth.

#include "denoise_edge_testing.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseColorTiles.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace denoise_edge_testing;

namespace
{

// Luminance weights that are exact in 14-bit fixed point: the plane then holds
// each pixel's own luminance, so "keeps the luminance" can be checked to one unit.
void exactWeights(MP_Params& p)
{
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
}

double exactLuminance(const EdgeImage& img, int x, int y)
{
    return 0.25 * img.at(x, y, 0) + 0.5 * img.at(x, y, 1) + 0.25 * img.at(x, y, 2);
}

// The result keeps each pixel's 16-bit luminance (the plane's truncated value) to one unit.
void expectLuminanceKept(const EdgeImage& src, const EdgeImage& out)
{
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            ASSERT_NEAR(exactLuminance(out, x, y), std::floor(exactLuminance(src, x, y)), 1.0)
                << x << "," << y;
}

// Colour noise at a given luminance per pixel: red and blue vary, green keeps the
// exact-weight luminance.
EdgeImage chromaNoise(int w, int h, const std::function<double(int, int)>& lum, double amplitude)
{
    EdgeImage img(w, h);
    Noise n(11);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const double r = lum(x, y) + amplitude * n.next();
            const double b = lum(x, y) + amplitude * n.next();
            img.set(x, y, r, (lum(x, y) - 0.25 * r - 0.25 * b) / 0.5, b);
        }
    }
    return img;
}

// Root mean square of the colour differences R - G and B - G.
double chromaRms(const EdgeImage& img)
{
    double sum = 0;
    for (int y = 0; y < img.height; ++y)
    {
        for (int x = 0; x < img.width; ++x)
        {
            const double rg = img.at(x, y, 0) - img.at(x, y, 1);
            const double bg = img.at(x, y, 2) - img.at(x, y, 1);
            sum += rg * rg + bg * bg;
        }
    }
    return std::sqrt(sum / (2.0 * img.width * img.height));
}

// Standard deviation of one channel.
double channelDeviation(const EdgeImage& img, int c)
{
    double s = 0, s2 = 0;
    const double n = static_cast<double>(img.width) * img.height;
    for (int y = 0; y < img.height; ++y)
    {
        for (int x = 0; x < img.width; ++x)
        {
            s += img.at(x, y, c);
            s2 += static_cast<double>(img.at(x, y, c)) * img.at(x, y, c);
        }
    }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

MP_Params cloudsBlock(float strength = 0.5f)
{
    MP_Params p = callerBlock();
    sliderControls(0.04f, strength)(p);
    exactWeights(p);
    return p;
}

class ColourKernels : public EdgeKernelTest
{
};

// ---- Colour clouds and banding -------------------------------------------------------------------

TEST_F(ColourKernels, CloudsKeepTheLuminanceAndAverageTheColourNoise)
{
    const EdgeImage src = chromaNoise(
        48, 40, [](int x, int) { return 20000.0 + 600.0 * x; }, 3000);
    const EdgeImage out = result(MP_Kernel::ColorClouds, src, cloudsBlock());
    expectLuminanceKept(src, out);
    EXPECT_LT(chromaRms(out), 0.25 * chromaRms(src));
    // Without colour noise the grey ramp stays the same ramp.
    const EdgeImage ramp = chromaNoise(
        48, 40, [](int x, int) { return 20000.0 + 600.0 * x; }, 0);
    EXPECT_LE(maxDifference(result(MP_Kernel::ColorClouds, ramp, cloudsBlock()), ramp), 1);
}

// A staircase of 300-unit steps: banding smooths the steps, colour clouds keep them.
TEST_F(ColourKernels, BandingLowersTheStepsOfAStairs)
{
    const EdgeImage stairs = chromaNoise(
        60, 16, [](int x, int) { return 20000.0 + 300.0 * (x / 6); }, 0);
    auto largestStep = [](const EdgeImage& img)
    {
        int worst = 0;
        for (int x = 12; x + 1 < img.width - 12; ++x)
            worst = std::max(worst, std::abs(img.at(x + 1, 8, 1) - img.at(x, 8, 1)));
        return worst;
    };
    ASSERT_EQ(largestStep(stairs), 300);
    const EdgeImage banded = result(MP_Kernel::DeNoiseBanding, stairs, cloudsBlock());
    EXPECT_LT(largestStep(banded), 150);
    for (int x = 12; x + 1 < stairs.width - 12; ++x)
        EXPECT_GE(banded.at(x + 1, 8, 1), banded.at(x, 8, 1)) << "still rising at " << x;
    EXPECT_GE(largestStep(result(MP_Kernel::ColorClouds, stairs, cloudsBlock())), 299);
    // Raising the strength flattens the activity curve: more of the average is used.
    EXPECT_LT(largestStep(result(MP_Kernel::DeNoiseBanding, stairs, cloudsBlock(1.0f))),
              largestStep(result(MP_Kernel::DeNoiseBanding, stairs, cloudsBlock(0.0f))));
}

TEST_F(ColourKernels, FlatAreasBecomeTheirMeanAndBlackStaysBlack)
{
    EdgeImage img(30, 24);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.set(x, y, 30000, 20000, 10000);
    for (const char* name : {MP_Kernel::ColorClouds, MP_Kernel::DeNoiseBanding})
        EXPECT_LE(maxDifference(result(name, img, cloudsBlock()), img), 1) << name;
    EdgeImage dark = noisyPicture(30, 24, 30000, 5000);
    for (int y = 8; y < 16; ++y)
        for (int x = 10; x < 20; ++x)
            dark.set(x, y, 0, 0, 0);
    const EdgeImage out = result(MP_Kernel::ColorClouds, dark, cloudsBlock());
    for (int y = 8; y < 16; ++y)
        for (int x = 10; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), 0);
}

// Colour clouds and colour denoise add 0.001 to a luminance in 0..1 units in the
// blend variant and in sample units in the plain one: on an image of constant
// luminance L the blend variant's averaged colour comes out L / (L + 0.001) times the plain one's.
TEST_F(ColourKernels, BlendVariantAddsTheLuminanceEpsilonInUnitUnits)
{
    struct Case
    {
        const char* name;
        float r0;
        float strength; // share of the averaged colour
    };
    for (const Case k :
         {Case{MP_Kernel::ColorClouds, 0.04f, 1.0f}, Case{MP_Kernel::DeNoiseColor, 1.0f, 0.6f}})
    {
        for (double lum : {3000.0, 30000.0})
        {
            const EdgeImage src = chromaNoise(
                32, 24, [&](int, int) { return lum; }, lum / 10);
            MP_Params p = cloudsBlock();
            MP_controlsOf(p)[SliderControls::radius] = k.r0;
            MP_controlsOf(p)[SliderControls::strength] = k.strength == 1.0f ? 0.5f : k.strength;
            const EdgeImage plain = result(k.name, src, p);
            setLayer(p, SliderControls::layer.row, 0, 99.999f);
            const EdgeImage blend = result(k.name, src, p);
            const double factor = (lum / 65535) / (lum / 65535 + 0.001);
            const double share = k.strength;
            for (std::size_t i = 0; i < src.samples.size(); ++i)
            {
                const double kept = src.samples[i] * (1 - share);
                ASSERT_NEAR(blend.samples[i], kept + (plain.samples[i] - kept) * factor, 2.5)
                    << k.name << " luminance " << lum << " sample " << i;
            }
        }
    }
}

// Where the masking curve holds 0 the source comes back unchanged.
TEST_F(ColourKernels, MaskingCurveAtZeroKeepsTheSource)
{
    const EdgeImage src = noisyPicture(30, 22, 30000, 6000);
    for (const char* name : {MP_Kernel::ColorClouds, MP_Kernel::DeNoiseBanding, MP_Kernel::DeNoiseColor,
                             MP_Kernel::DeNoiseFlatten, MP_Kernel::DeNoiseVariance})
    {
        MP_Params p = cloudsBlock();
        setFlatSpline(p, SliderControls::masking.row, 0.0f);
        EXPECT_EQ(result(name, src, p).samples, src.samples) << name;
    }
}

// ---- Colour denoise --------------------------------------------------------------------------------

TEST_F(ColourKernels, ColourDenoiseMixesTheMeanColourAtTheOwnLuminance)
{
    const EdgeImage src = chromaNoise(
        40, 32, [](int x, int y) { return 15000.0 + 40.0 * x + 20.0 * y; }, 3000);
    MP_Params p = cloudsBlock(0.0f);
    MP_controlsOf(p)[MP_Controls::DeNoiseColor::radius] = 1.0f;
    EXPECT_EQ(result(MP_Kernel::DeNoiseColor, src, p).samples, src.samples);
    MP_controlsOf(p)[MP_Controls::DeNoiseColor::strength] = 1.0f;
    const EdgeImage out = result(MP_Kernel::DeNoiseColor, src, p);
    expectLuminanceKept(src, out);
    EXPECT_LT(chromaRms(out), 0.5 * chromaRms(src));
}

// ---- Flatten ---------------------------------------------------------------------------------------

TEST_F(ColourKernels, FlattenKeepsChannelRatiosAndSmoothsLuminanceNoise)
{
    EdgeImage src(40, 30);
    Noise n(5);
    for (int y = 0; y < src.height; ++y)
    {
        for (int x = 0; x < src.width; ++x)
        {
            const double r = 40000 * (1 + 0.03 * n.next());
            (x + y) % 17 == 0 ? src.set(x, y, 0, 0, 0) : src.set(x, y, r, 0.8 * r, 0.5 * r);
        }
    }
    MP_Params p = callerBlock();
    sliderControls(0.4f, 0.5f)(p);
    const EdgeImage out = result(MP_Kernel::DeNoiseFlatten, src, p);
    for (int y = 0; y < src.height; ++y)
    {
        for (int x = 0; x < src.width; ++x)
        {
            // One factor for all channels: out_c / in_c equal up to the truncation of each channel.
            for (int c = 1; c < 3; ++c)
            {
                const double cross =
                    double(out.at(x, y, c)) * src.at(x, y, 0) - double(out.at(x, y, 0)) * src.at(x, y, c);
                ASSERT_LE(std::abs(cross), std::max(src.at(x, y, 0), src.at(x, y, c))) << x << "," << y;
            }
            if (src.at(x, y, 0) == 0)
            {
                ASSERT_EQ(out.at(x, y, 0), 0);
            }
        }
    }
    EdgeImage lit = src;
    for (std::size_t i = 0; i < lit.samples.size(); i += 3)
        if (lit.samples[i] == 0) lit.samples[i] = lit.samples[i + 1] = lit.samples[i + 2] = 40000;
    EXPECT_LT(channelDeviation(result(MP_Kernel::DeNoiseFlatten, lit, p), 0), 0.6 * channelDeviation(lit, 0));
}

// The 0.001 of flatten is in 0..1 units in both variants: a flat dark area of
// luminance 0.01 comes out about 9 % darker.
TEST_F(ColourKernels, FlattenDarkensAFlatDarkArea)
{
    const EdgeImage dark(20, 16, 655);
    MP_Params p = callerBlock();
    sliderControls(0.4f, 0.5f)(p);
    exactWeights(p);
    const EdgeImage out = result(MP_Kernel::DeNoiseFlatten, dark, p);
    const double l = 655.0 / 65535;
    for (std::uint16_t v : out.samples)
        ASSERT_NEAR(v, 655 * l / (l + 0.001), 1.0);
}

// ---- Recover ---------------------------------------------------------------------------------------

class RecoverKernel : public EdgeKernelTest
{
protected:
    static MP_Params block()
    {
        MP_Params p = callerBlock();
        sliderControls(0.4f, 1.0f)(p);
        return p;
    }
    static EdgeImage recovered(const EdgeImage& reference, const EdgeImage& toCorrect)
    {
        EdgeImage out = toCorrect;
        EXPECT_EQ(run(MP_Kernel::DeNoiseRecover, reference, out, block()), MP_SUCCESS);
        return out;
    }
};

TEST_F(RecoverKernel, SameSourceAndDestinationIsTheIdentity)
{
    EdgeImage img = noisyPicture(36, 28, 30000, 12000);
    const EdgeImage before = img;
    ASSERT_EQ(run(MP_Kernel::DeNoiseRecover, img, img, block()), MP_SUCCESS);
    EXPECT_LE(maxDifference(img, before), 1);
}

TEST_F(RecoverKernel, WithoutActivityTheImageStays)
{
    const EdgeImage flat(30, 20, 25000);
    EXPECT_LE(maxDifference(recovered(noisyPicture(30, 20, 30000, 12000), flat), flat), 1);
}

// Where the image to correct is textured each channel moves toward the value
// that carries the reference's luminance.
TEST_F(RecoverKernel, MovesTexturedAreasTowardTheReferenceLuminance)
{
    const EdgeImage reference = noisyPicture(36, 28, 30000, 20000);
    EdgeImage dimmed = reference;
    for (std::uint16_t& v : dimmed.samples)
        v = static_cast<std::uint16_t>(v * 0.8);
    const EdgeImage out = recovered(reference, dimmed);
    double before = 0, after = 0;
    for (int y = 0; y < out.height; ++y)
    {
        for (int x = 0; x < out.width; ++x)
        {
            before += std::abs(luminance(dimmed, x, y) - luminance(reference, x, y));
            after += std::abs(luminance(out, x, y) - luminance(reference, x, y));
            for (int c = 0; c < 3; ++c)
                ASSERT_GE(out.at(x, y, c) + 1, dimmed.at(x, y, c));
        }
    }
    EXPECT_LT(after, 0.9 * before);
}

// The pixels whose windows stay inside the image walk them 32 and 8 at a time where the
// processor has AVX2: one at a time (the lanes off) and in lanes must agree bit for bit, on
// widths around the groups of 32 and 8 and radii from a few steps to windows wider than the
// image, on 1 and 4 threads, with the masking curve and a layer effect at part opacity.
TEST_F(RecoverKernel, LanesGiveThePixelByPixelResult)
{
    struct SCase
    {
        int w, h;
        float radius;
        bool masking;
        float opacity;
    };
    const SCase cases[] = {
        {47, 30, 0.02f, false, 100.0f}, {83, 41, 0.04f, true, 100.0f}, {130, 60, 0.08f, false, 100.0f},
        {71, 33, 0.5f, false, 100.0f},  {90, 40, 0.04f, false, 60.0f},
    };
    MP_UI_SetUnitKernelMultiplier(1.0f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius);
        const EdgeImage reference = noisyPicture(c.w, c.h, 30000, 20000, 5);
        const EdgeImage toCorrect = noisyPicture(c.w, c.h, 26000, 15000, 9);
        MP_Params p = callerBlock();
        sliderControls(c.radius, 0.8f)(p);
        if (c.masking) setFlatSpline(p, MP_Controls::DeNoiseRecover::masking.row, 0.6f);
        setLayer(p, MP_Controls::DeNoiseRecover::layer.row, 0, c.opacity);
        std::vector<EdgeImage> results;
        for (int lanes : {0, 4})
            for (int threads : {1, 4})
            {
                MP_setDeNoiseColorLanes(lanes);
                MP_thread_count = threads;
                EdgeImage out = toCorrect;
                EXPECT_EQ(run(MP_Kernel::DeNoiseRecover, reference, out, p), MP_SUCCESS);
                results.push_back(out);
            }
        MP_setDeNoiseColorLanes(4);
        EXPECT_GT(maxDifference(results[0], toCorrect), 100);
        for (size_t i = 1; i < results.size(); ++i)
            EXPECT_EQ(maxDifference(results[i], results[0]), 0) << "run " << i;
    }
}

// ---- Colour smooth and sky smooth ---------------------------------------------------------------------

class SmoothKernels : public EdgeKernelTest
{
protected:
    static MP_Params block(float r, float g, float b, float sharpness = 0.5f)
    {
        MP_Params p = callerBlock();
        smoothControls(0.04f, r, g, b)(p);
        MP_controlsOf(p)[SmoothControls::strength] = sharpness;
        return p;
    }
    // Noise around a colour.
    static EdgeImage around(double r, double g, double b, double amplitude)
    {
        EdgeImage img(36, 28);
        Noise n(3);
        for (int y = 0; y < img.height; ++y)
        {
            for (int x = 0; x < img.width; ++x)
            {
                const double f = 1 + amplitude * n.next();
                img.set(x, y, r * f, g * f, b * f);
            }
        }
        return img;
    }
};

// The colour test compares directions only: dark and bright sky are smoothed alike,
// a grey window hardly (v about 0.026).
TEST_F(SmoothKernels, SkySmoothActsWhereTheWindowHasTheSkyDirection)
{
    const MP_Params sky = block(0.39f, 0.5f, 0.74f);
    for (double scale : {0.3, 1.0})
    {
        const EdgeImage blue = around(0.39 * 60000 * scale, 0.5 * 60000 * scale, 0.74 * 60000 * scale, 0.1);
        EXPECT_LT(channelDeviation(result(MP_Kernel::SkySmooth, blue, sky), 2),
                  0.5 * channelDeviation(blue, 2))
            << "scale " << scale;
    }
    const EdgeImage grey = around(35000, 35000, 35000, 0.1);
    EXPECT_GT(channelDeviation(result(MP_Kernel::SkySmooth, grey, sky), 2), 0.9 * channelDeviation(grey, 2));
    // The default tone of colour smooth (white) is the grey direction.
    EXPECT_LT(channelDeviation(result(MP_Kernel::ColorSmooth, grey, block(1, 1, 1)), 2),
              0.5 * channelDeviation(grey, 2));
}

TEST_F(SmoothKernels, SharpnessSetsHowMuchDifferencesHoldBack)
{
    const EdgeImage grey = around(35000, 35000, 35000, 0.1);
    const double sharp = channelDeviation(result(MP_Kernel::ColorSmooth, grey, block(1, 1, 1, 0.0f)), 1);
    const double soft = channelDeviation(result(MP_Kernel::ColorSmooth, grey, block(1, 1, 1, 1.0f)), 1);
    EXPECT_GT(sharp, 0.8 * channelDeviation(grey, 1));
    EXPECT_LT(soft, 0.5 * sharp);
    const EdgeImage flat(20, 16, 30000);
    EXPECT_LE(maxDifference(result(MP_Kernel::ColorSmooth, flat, block(1, 1, 1)), flat), 1);
}

TEST_F(SmoothKernels, ColourAndSkySmoothDifferOnlyInTheirPlainIndexRounding)
{
    const EdgeImage blue = around(0.39 * 60000, 0.5 * 60000, 0.74 * 60000, 0.1);
    MP_Params p = block(0.39f, 0.5f, 0.74f);
    EXPECT_LE(maxDifference(result(MP_Kernel::ColorSmooth, blue, p), result(MP_Kernel::SkySmooth, blue, p)),
              2);
    setLayer(p, SmoothControls::layer.row, 0, 99.999f);
    EXPECT_EQ(result(MP_Kernel::ColorSmooth, blue, p).samples, result(MP_Kernel::SkySmooth, blue, p).samples);
}

} // namespace

TEST_F(ColourKernels, ColourDenoiseLanesGiveThePixelByPixelResult)
{
    // Every way of computing the pixels (one at a time as the reference, eight at a
    // time in portable code or with AVX2 from the interleaved image, the same from tiles
    // of planes) on sizes down to one pixel, widths around the groups of eight and
    // across the tiles' seams (128 columns, 64 rows), radii from a 3 x 3 window (step 1)
    // to one wider than the image and one beyond the tiles' reach, the strength's ends,
    // the masking curve, the start luminance weights, the panorama wrap and the blend
    // variant; 1 and 4 threads, in place and into a separate destination.
    struct SCase
    {
        int w, h;
        float radius, strength;
        bool masking, panorama, startWeights;
        float opacity;
    };
    const SCase cases[] = {
        {1, 1, 1.0f, 0.7f, false, false, false, 100.0f},
        {1, 7, 1.0f, 0.7f, false, false, false, 100.0f},
        {7, 1, 1.0f, 0.7f, false, false, false, 100.0f},
        {3, 2, 1.0f, 0.7f, false, false, false, 100.0f},
        {37, 29, 1.0f, 0.5f, false, false, false, 100.0f},
        {61, 45, 0.3f, 1.0f, true, false, false, 100.0f},
        {61, 45, 0.0f, 0.5f, false, false, true, 100.0f},
        {130, 90, 1.0f, 0.8f, true, false, false, 100.0f},
        {130, 90, 1.0f, 0.8f, false, true, false, 100.0f},
        {45, 140, 2.5f, 0.6f, false, false, false, 100.0f},
        {20, 20, 9.0f, 0.9f, false, false, false, 100.0f},
        {283, 150, 1.0f, 0.0f, false, false, true, 100.0f},
        {283, 150, 1.0f, 1.0f, true, false, true, 100.0f},
        {283, 150, 0.6f, 0.5f, false, true, true, 100.0f},
        {265, 131, 5.0f, 0.5f, false, false, false, 100.0f},
        {283, 150, 3.5f, 0.7f, false, false, true, 100.0f},
        {150, 70, 1.0f, 0.5f, false, false, true, 99.0f},
    };
    const float savedMultiplier = MP_UI_GetUnitKernelMultiplier();
    MP_UI_SetUnitKernelMultiplier(1.0f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius << " strength "
                                        << c.strength << " panorama " << c.panorama);
        const EdgeImage src = chromaNoise(
            c.w, c.h, [&](int x, int y) { return 9000.0 + 300.0 * x + 170.0 * ((x * y) % 13); }, 6000);
        MP_Params p = cloudsBlock(c.strength);
        MP_controlsOf(p)[MP_Controls::DeNoiseColor::radius] = c.radius;
        if (c.masking) setFlatSpline(p, MP_Controls::DeNoiseColor::masking.row, 0.6f);
        if (c.startWeights) p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
        setLayer(p, MP_Controls::DeNoiseColor::layer.row, 0, c.opacity);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        std::vector<EdgeImage> results;
        for (int lanes : {0, 1, 2, 3, 4})
            for (int threads : {1, 4})
                for (bool inPlace : {false, true})
                {
                    MP_setDeNoiseColorLanes(lanes);
                    MP_thread_count = threads;
                    EdgeImage out = inPlace ? src : EdgeImage(c.w, c.h, 7);
                    if (inPlace)
                        EXPECT_EQ(run(MP_Kernel::DeNoiseColor, out, out, p), MP_SUCCESS);
                    else
                        EXPECT_EQ(run(MP_Kernel::DeNoiseColor, src, out, p), MP_SUCCESS);
                    results.push_back(out);
                }
        MP_setDeNoiseColorLanes(4);
        MP_UI_SetPanoramaMode(0);
        // A one-column image has no neighbours on the step grid of its rows: it stays.
        if (c.strength > 0.0f && c.w > 1)
        {
            EXPECT_NE(results[0].samples, src.samples);
        }
        for (size_t i = 1; i < results.size(); ++i)
            EXPECT_EQ(maxDifference(results[i], results[0]), 0) << "run " << i;
    }
    MP_UI_SetUnitKernelMultiplier(savedMultiplier);
}

TEST_F(ColourKernels, WindowKernelLanesGiveThePixelByPixelResult)
{
    // Clouds, banding, flatten and the two smoothing kernels sum the windows of eight neighbours
    // at a time where the windows stay inside the image: one at a time (the reference),
    // eight at a time in portable code and with AVX2, and (the smoothing's quick sums) sixteen at
    // a time where the processor has AVX-512, must agree bit for bit, on sizes
    // from one pixel to widths around the groups of eight, radii from a 3 x 3 window to
    // ones on a step grid and wider than the image, and in panorama mode; 1 and 4
    // threads, in place and into a separate destination; the smoothing kernels with their
    // quick sums and with the range and power tables.
    struct SKernel
    {
        const char* name;
        bool smooth;
    };
    const SKernel kernels[] = {{MP_Kernel::ColorClouds, false},
                               {MP_Kernel::DeNoiseBanding, false},
                               {MP_Kernel::DeNoiseFlatten, false},
                               {MP_Kernel::ColorSmooth, true},
                               {MP_Kernel::SkySmooth, true}};
    struct SCase
    {
        int w, h;
        float radius;
        bool panorama;
    };
    const SCase cases[] = {
        {1, 1, 0.004f, false},  {9, 3, 0.004f, false}, {23, 17, 0.004f, false}, {45, 31, 0.02f, false},
        {77, 60, 0.06f, false}, {77, 60, 0.06f, true}, {130, 41, 0.15f, false}, {40, 30, 1.0f, false},
    };
    MP_UI_SetUnitKernelMultiplier(1.0f);
    for (const SKernel& k : kernels)
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << k.name << " " << c.w << "x" << c.h << " radius " << c.radius
                                            << " panorama " << c.panorama);
            const EdgeImage src = chromaNoise(
                c.w, c.h, [&](int x, int y) { return 9000.0 + 300.0 * x + 170.0 * ((x * y) % 13); }, 6000);
            MP_Params p = callerBlock();
            if (k.smooth)
                smoothControls(c.radius, 0.45f, 0.5f, 0.7f)(p);
            else
                sliderControls(c.radius, 0.6f)(p);
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            for (bool quick : {true, false})
            {
                if (!quick && !k.smooth) continue;
                MP_setQuickSmoothSums(quick);
                std::vector<EdgeImage> results;
                // Lane modes 0, 1, 2; mode 2 once more with eight lanes where sixteen would serve.
                for (int lanes : {0, 1, 2, 3})
                    for (int threads : {1, 4})
                        for (bool inPlace : {false, true})
                        {
                            MP_setDeNoiseColorLanes(std::min(lanes, 2));
                            MP_setAvx512Allowed(lanes != 3);
                            MP_thread_count = threads;
                            EdgeImage out = inPlace ? src : EdgeImage(c.w, c.h, 7);
                            EXPECT_EQ(run(k.name, inPlace ? out : src, out, p), MP_SUCCESS);
                            results.push_back(out);
                        }
                MP_setAvx512Allowed(true);
                MP_setDeNoiseColorLanes(4);
                MP_setQuickSmoothSums(true);
                if (c.w > 1)
                {
                    EXPECT_NE(results[0].samples, src.samples);
                }
                for (size_t i = 1; i < results.size(); ++i)
                    EXPECT_EQ(maxDifference(results[i], results[0]), 0) << "run " << i << " quick " << quick;
            }
            MP_UI_SetPanoramaMode(0);
        }
}

namespace
{
// Allocation hook that lets every request through and notes its size.
std::vector<std::size_t> g_colourAllocations;
void* notingColourAlloc(std::size_t bytes)
{
    g_colourAllocations.push_back(bytes);
    return std::malloc(bytes);
}
} // namespace

TEST_F(ColourKernels, ColourDenoiseRunsAfterTheFirstAskForNoNewMemory)
{
    // The tiles' work storage, the plane and an in-place run's result stay for the next
    // run: a preset runs the colour denoise in place at every click.
    const EdgeImage src = chromaNoise(
        300, 150, [](int x, int y) { return 9000.0 + 100.0 * x + 50.0 * y; }, 6000);
    MP_Params p = cloudsBlock(0.8f);
    MP_controlsOf(p)[MP_Controls::DeNoiseColor::radius] = 0.5f;
    const float savedMultiplier = MP_UI_GetUnitKernelMultiplier();
    MP_UI_SetUnitKernelMultiplier(1.0f); // a window of radius 8, which the tiles reach
    MP_ClearBuffer();
    EdgeImage first(src.width, src.height, 0);
    ASSERT_EQ(run(MP_Kernel::DeNoiseColor, src, first, p), MP_SUCCESS);
    EdgeImage firstInPlace = src;
    ASSERT_EQ(run(MP_Kernel::DeNoiseColor, firstInPlace, firstInPlace, p), MP_SUCCESS);
    MP_SetAllocHook(&notingColourAlloc);
    g_colourAllocations.clear();
    EdgeImage again(src.width, src.height, 0);
    EXPECT_EQ(run(MP_Kernel::DeNoiseColor, src, again, p), MP_SUCCESS);
    EXPECT_TRUE(g_colourAllocations.empty());
    EdgeImage inPlace = src;
    EXPECT_EQ(run(MP_Kernel::DeNoiseColor, inPlace, inPlace, p), MP_SUCCESS);
    MP_SetAllocHook(nullptr);
    EXPECT_TRUE(g_colourAllocations.empty());
    EXPECT_EQ(maxDifference(again, first), 0);
    EXPECT_EQ(maxDifference(inPlace, first), 0);
    MP_UI_SetUnitKernelMultiplier(savedMultiplier);
    MP_ClearBuffer();
}

namespace
{

// How often the tile pass handed each pixel to each of its ends.
struct SColourTileVisits
{
    int width = 0;
    std::vector<int> clipped, inside, lanes;
};
SColourTileVisits g_colourTileVisits;

void countClippedColourPixel(const MP_EdgeAwareJob&, int x, int y)
{
    ++g_colourTileVisits.clipped[static_cast<std::size_t>(y) * g_colourTileVisits.width + x];
}
void countInsideColourPixel(const MP_EdgeAwareJob&, int x, int y)
{
    ++g_colourTileVisits.inside[static_cast<std::size_t>(y) * g_colourTileVisits.width + x];
}
void countColourLane(const MP_EdgeAwareJob&, std::ptrdiff_t i, int, const MP_WindowSums&)
{
    ++g_colourTileVisits.lanes[static_cast<std::size_t>(i)];
}

} // namespace

TEST_F(ColourKernels, ColourDenoiseTilesHandEveryPixelToOneEndOnce)
{
    // Pixels whose window may leave the image go one at a time through the clipped
    // window, the others in groups of eight (the rest of a tile row one at a time), on
    // tile seams, narrow images and with several tasks; a window beyond the tiles' reach
    // is refused before anything is written.
    struct SCase
    {
        int w, h, radius, reach, threads;
    };
    const SCase cases[] = {{1, 1, 1, 1, 1},       {1, 7, 4, 5, 4},     {9, 3, 1, 3, 1},
                           {300, 150, 8, 9, 1},   {300, 150, 8, 9, 4}, {257, 65, 1, 1, 3},
                           {129, 200, 64, 64, 4}, {40, 20, 12, 13, 2}};
    const int savedThreads = MP_thread_count;
    MP_setDeNoiseColorLanes(3);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius << " reach " << c.reach
                                        << " threads " << c.threads);
        const std::size_t n = static_cast<std::size_t>(c.w) * c.h;
        std::vector<std::uint16_t> samples(3 * n, 1000), plane(n, 1000), result(3 * n, 0);
        MP_Params params = callerBlock();
        auto job = std::make_unique<MP_EdgeAwareJob>();
        job->width = c.w;
        job->height = c.h;
        job->radius = c.radius;
        job->step = c.radius >= 4 ? 4 : 1;
        job->reach = c.reach;
        for (int ky = -c.radius; ky <= c.radius; ++ky)
            job->halfWidth[MP_MAX_KERNEL_HEIGHT + ky] = static_cast<std::int16_t>(c.reach);
        job->source = samples.data();
        job->plane = plane.data();
        job->result = result.data();
        job->params = &params;
        const std::shared_ptr<const MP_RadialWeights> radial =
            MP_radialWeights(c.radius, std::max(c.radius, c.reach), MP_radialWeightFactor(c.radius));
        const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(0.001f, false, 0.0f);
        ASSERT_TRUE(radial && range);
        job->radial = radial.get();
        job->range = range->weight;
        g_colourTileVisits = {c.w, std::vector<int>(n), std::vector<int>(n), std::vector<int>(n)};
        MP_thread_count = c.threads;
        ASSERT_TRUE(MP_runDeNoiseColorTiles(
            *job, {countClippedColourPixel, countInsideColourPixel, countColourLane}, false));
        const int insideEnd = std::max(c.w - c.reach - 1, c.reach);
        int lanes = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
            {
                const std::size_t i = static_cast<std::size_t>(y) * c.w + x;
                const bool clipped = x < c.reach || x >= insideEnd;
                ASSERT_EQ(g_colourTileVisits.clipped[i], clipped ? 1 : 0) << x << "," << y;
                ASSERT_EQ(g_colourTileVisits.inside[i] + g_colourTileVisits.lanes[i], clipped ? 0 : 1)
                    << x << "," << y;
                lanes += g_colourTileVisits.lanes[i];
            }
        // Rows of at least eight inside pixels in a tile go in groups.
        if (insideEnd - c.reach >= 8)
        {
            EXPECT_GT(lanes, 0);
        }

        job->reach = MP_DENOISE_COLOR_TILE_REACH + 1;
        g_colourTileVisits = {c.w, std::vector<int>(n), std::vector<int>(n), std::vector<int>(n)};
        EXPECT_FALSE(MP_runDeNoiseColorTiles(
            *job, {countClippedColourPixel, countInsideColourPixel, countColourLane}, false));
        EXPECT_EQ(std::count(g_colourTileVisits.clipped.begin(), g_colourTileVisits.clipped.end(), 0),
                  static_cast<std::ptrdiff_t>(n));
    }
    MP_setDeNoiseColorLanes(4);
    MP_thread_count = savedThreads;
}
