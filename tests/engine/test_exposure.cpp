// Exposure synthesis, re-exposure, local white balance and chromatic aberration: robustness
// by name, the neutral settings, the curves' fixed points, what each does to a picture,
// the panorama wrap, clamped radii and failures.

#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <numeric>

using namespace operator_testing;

namespace
{
// Drives the four exposure and colour kernels on small synthetic 16-bit pictures and compares the
// results with formulas, stored checksums or second runs. A test makes a parameter block with
// blockFor and one of the setters below, hands it to run, and reads the result code and image from
// the SRun it gets back. The setters write through the control indices of one kernel, while
// panorama mode is a field of the block and is set after blockFor returns. The fixture adds
// nothing to EngineState; it gives the tests their common name and base.
class ExposureKernels : public helpers_testing::EngineState
{
};

// Exposure 0.5 is the neutral point the tests rely on: lower values darken, higher ones brighten.
void synthetic(MP_Params& p, float v)
{
    MP_controlsOf(p)[MP_Controls::SyntheticExposePicture::exposure] = v;
}

// Equal values are neutral wherever they lie; a `to` above `from` brightens and one below it
// darkens.
void reExpose(MP_Params& p, float from, float to)
{
    MP_controlsOf(p)[MP_Controls::ReExposePicture::from] = from;
    MP_controlsOf(p)[MP_Controls::ReExposePicture::to] = to;
}

// RadiiStopAtTheTablesReach uses this setter for chromatic aberration too, so it relies on both
// kernels keeping radius and strength under the same indices.
void whitebalance(MP_Params& p, float radius, float strength)
{
    MP_controlsOf(p)[MP_Controls::LocalWhitebalance::radius] = radius;
    MP_controlsOf(p)[MP_Controls::LocalWhitebalance::strength] = strength;
}

void chromatic(MP_Params& p, float radius, float strength)
{
    MP_controlsOf(p)[MP_Controls::ChromaticAberration::radius] = radius;
    MP_controlsOf(p)[MP_Controls::ChromaticAberration::strength] = strength;
}

// Every sample of out equals the source's or lies one below it.
bool sourceUpToConversion(const Image& out, const Image& src)
{
    // The addition is done in int, so a result of 65535 gives 65536 and cannot pass for a source
    // sample of 0. The loop runs over the source's size, so out must hold at least as many
    // samples.
    for (std::size_t i = 0; i < src.size(); ++i)
        if (out[i] != src[i] && out[i] + 1 != src[i]) return false;
    return true;
}

double meanSample(const Image& img)
{
    // The start value 0.0 makes the sum a double; an integer 0 would add up in int, which large
    // pictures overflow. An empty image would give 0/0, so callers pass pictures with samples.
    return std::accumulate(img.begin(), img.end(), 0.0) / double(img.size());
}

// The image turned left by `shift` columns, each row wrapping around.
Image rotated(const Image& img, int w, int h, int shift)
{
    Image out(img.size());
    // Column x takes its pixel from column (x + shift) % w, which needs a shift that is not
    // negative. With w = 48 and shift = 17, column 0 takes column 17, and column 31 takes column
    // 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(std::size_t(y) * w + x) * 3 + c] = img[(std::size_t(y) * w + (x + shift) % w) * 3 + c];
    return out;
}

// Mean spread max - min of the channels of the pixels.
double colourSpread(const Image& img, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    double sum = 0.0;
    std::size_t n = 0;
    // The range counts pixels, hence the factor of 3. The default `to` wraps in the multiplication
    // to SIZE_MAX - 2, which is still beyond any image, so the image's size ends the loop.
    for (std::size_t i = from * 3; i < img.size() && i < to * 3; i += 3, ++n)
        sum += std::max({img[i], img[i + 1], img[i + 2]}) - std::min({img[i], img[i + 1], img[i + 2]});
    // An empty range counts no pixel and gives 0 rather than a division by zero.
    return n > 0 ? sum / double(n) : 0.0;
}
} // namespace

TEST_F(ExposureKernels, EveryKernelIsRobust)
{
    // The order matters: the calls at the end of the test pick cases 4, 5 and 6 by index, so new
    // cases belong after those or the indices must move with them.
    const SKernelCase cases[] = {
        {MP_Kernel::SyntheticExposePicture, nullptr, [](MP_Params& p) { synthetic(p, 0.8f); }},
        {MP_Kernel::SyntheticExposePicture, nullptr, [](MP_Params& p) { synthetic(p, 0.2f); }},
        {MP_Kernel::ReExposePicture, nullptr, [](MP_Params& p) { reExpose(p, 0.5f, 0.7f); }},
        {MP_Kernel::ReExposePicture, nullptr, [](MP_Params& p) { reExpose(p, 0.3f, 0.45f); }},
        {MP_Kernel::LocalWhitebalance, nullptr, [](MP_Params& p) { whitebalance(p, 0.01f, 1.0f); }},
        // A loop step of 3 over a radius of 39.
        {MP_Kernel::LocalWhitebalance, nullptr,
         [](MP_Params& p)
         {
             whitebalance(p, 0.08f, 0.7f);
             // These two layer controls add blending to the case, as the "blended" case of
             // ChromaticAberrationKeepsItsPictures does for the other kernel.
             MP_controlsOf(p)[MP_Controls::LocalWhitebalance::layer] = 2.0f;
             MP_controlsOf(p).at(MP_Controls::LocalWhitebalance::layer, 1) = 60.0f;
         }},
        {MP_Kernel::ChromaticAberration, nullptr, [](MP_Params& p) { chromatic(p, 0.4f, 0.25f); }},
        {MP_Kernel::ChromaticAberration, nullptr,
         [](MP_Params& p)
         {
             chromatic(p, 0.2f, 1.0f);
             MP_controlsOf(p)[MP_Controls::ChromaticAberration::layer] = 3.0f;
             MP_controlsOf(p).at(MP_Controls::ChromaticAberration::layer, 1) = 80.0f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
    // Cases 4 to 6 are the two local white balances and the first chromatic aberration, kernels
    // that gather from a pixel's neighbourhood. Their picture must not change with what earlier
    // runs left behind.
    expectIndependentOfEarlierRuns(cases[4], 36, 28);
    expectIndependentOfEarlierRuns(cases[5], 36, 28);
    expectIndependentOfEarlierRuns(cases[6], 36, 28);
}

TEST_F(ExposureKernels, NeutralSettingsReturnTheSource)
{
    const int w = 33, h = 21;
    Image src = picture(w, h);
    // Pixels 0 and 1 are set to the two ends of the range, so that the neutral settings are tried
    // there whatever picture() draws.
    src[0] = src[1] = src[2] = 65535; // white
    src[3] = src[4] = src[5] = 0;     // black
    // Exposure 0.5 and equal exposures: the source up to the sample conversion.
    SRun r =
        run(MP_Kernel::SyntheticExposePicture, nullptr, src, w, h,
            *blockFor(MP_Kernel::SyntheticExposePicture, [](MP_Params& p) { synthetic(p, 0.5f); }), 3, true);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_TRUE(sourceUpToConversion(r.image, src));
    // The check before would accept 65534 here; white has to come back without the loss of one
    // step.
    EXPECT_EQ(r.image[0], 65535);
    // Values on both sides of 0.5 show that it is the equality of the two exposures that is
    // neutral, not the middle setting.
    for (float a : {0.5f, 0.2f, 0.9f})
    {
        r = run(MP_Kernel::ReExposePicture, nullptr, src, w, h,
                *blockFor(MP_Kernel::ReExposePicture, [a](MP_Params& p) { reExpose(p, a, a); }), 3, true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_TRUE(sourceUpToConversion(r.image, src)) << a;
    }
    // No strength: chromatic aberration keeps every sample.
    r = run(MP_Kernel::ChromaticAberration, nullptr, src, w, h,
            *blockFor(MP_Kernel::ChromaticAberration, [](MP_Params& p) { chromatic(p, 0.4f, 0.0f); }), 3,
            false);
    // Compared exactly, without the allowance of one step that the two exposure kernels get above.
    EXPECT_EQ(r.image, src);
    // A flat area has no fringe; a grey area has no cast.
    const Image flat = flatImage(w, h, 30000, 20000, 10000);
    // Full strength on a strongly coloured but even area: the kernel has to react to differences
    // from the surroundings, not to colour as such.
    r = run(MP_Kernel::ChromaticAberration, nullptr, flat, w, h,
            *blockFor(MP_Kernel::ChromaticAberration, [](MP_Params& p) { chromatic(p, 0.4f, 1.0f); }), 3,
            false);
    EXPECT_EQ(r.image, flat);
    const Image grey = flatImage(w, h, 40000, 40000, 40000);
    r = run(MP_Kernel::LocalWhitebalance, nullptr, grey, w, h,
            *blockFor(MP_Kernel::LocalWhitebalance, [](MP_Params& p) { whitebalance(p, 0.01f, 1.0f); }), 3,
            false);
    // The factor is 0.999991, which puts the target at about 39999.64, so a tolerance of 1.0
    // admits 39999 and 40000 and nothing else.
    for (std::size_t i = 0; i < grey.size(); ++i)
        ASSERT_NEAR(r.image[i], 40000 * (0.55 + 0.45 * 0.99999 * 0.99999), 1.0) << i;
}

TEST_F(ExposureKernels, SyntheticExposureFollowsItsCurve)
{
    // A grey ramp: x^e plus the offset (the table is read at the luminance plus 0.001).
    const int w = 256, h = 1;
    Image ramp(std::size_t(w) * 3);
    // 255 x 257 = 65535, so the 256 columns run evenly from black to white and column x has the
    // value x / 255.
    for (int x = 0; x < w; ++x)
        ramp[x * 3] = ramp[x * 3 + 1] = ramp[x * 3 + 2] = std::uint16_t(x * 257);
    struct SCase
    {
        // v is the control, e and offset the curve expected for it. The darkening rows fit e = 1 +
        // 4(0.5 - v) with offset -(0.5 - v) / 4: v = 0.25 gives 2 and -0.0625. The brightening
        // rows fit e = 1 / (1 + 4(v - 0.5)) with offset v - 0.5: v = 0.75 gives 0.5 and 0.25.
        float v, e, offset;
    };
    for (const SCase c : {SCase{0.25f, 2.0f, -0.0625f}, SCase{0.0f, 3.0f, -0.125f}, SCase{0.75f, 0.5f, 0.25f},
                          SCase{1.0f, 1.0f / 3.0f, 0.5f}})
    {
        const SRun r = run(
            MP_Kernel::SyntheticExposePicture, nullptr, ramp, w, h,
            *blockFor(MP_Kernel::SyntheticExposePicture, [&](MP_Params& p) { synthetic(p, c.v); }), 2, false);
        // Black, at x = 0, is left out of the loop; its lift at full brightening is checked at the
        // end of the test.
        for (int x = 1; x < w; ++x)
        {
            const double s = x * 257 / 65535.0;
            // The sample is multiplied by a gain of luminance^(e - 1), and for grey the luminance
            // is the sample itself. At v = 0.25 and x = 128, s is 0.50196, the gain 0.50296, and
            // 0.25247 - 0.0625 = 0.18997 gives about 12449. The min keeps the lookup for white, at
            // 1.001, within the range.
            const double expected =
                std::clamp(s * std::pow(std::min(s + 0.001, 1.0), c.e - 1.0) + c.offset, 0.0, 1.0) * 65535.0;
            // The tolerance is about 131 steps of 65535, which leaves room for a curve read from a
            // table.
            ASSERT_NEAR(r.image[x * 3], expected, 0.002 * 65535.0) << c.v << " " << x;
            // Grey has to stay grey: red and blue must agree exactly, although the value itself
            // has a tolerance.
            ASSERT_EQ(r.image[x * 3], r.image[x * 3 + 2]) << c.v << " " << x;
        }
    }
    // White darkened at full strength: trunc((1 - 0.125) x 65535), never black.
    const Image white = flatImage(4, 3, 65535, 65535, 65535);
    SRun r =
        run(MP_Kernel::SyntheticExposePicture, nullptr, white, 4, 3,
            *blockFor(MP_Kernel::SyntheticExposePicture, [](MP_Params& p) { synthetic(p, 0.0f); }), 2, false);
    EXPECT_EQ(r.image, Image(white.size(), 57343));
    // Brightening saturates white and lifts black by the offset.
    Image both = white;
    both[0] = both[1] = both[2] = 0;
    r = run(MP_Kernel::SyntheticExposePicture, nullptr, both, 4, 3,
            *blockFor(MP_Kernel::SyntheticExposePicture, [](MP_Params& p) { synthetic(p, 1.0f); }), 2, false);
    // 0.5 x 65535 = 32767.5 is truncated; rounding would give 32768.
    EXPECT_EQ(r.image[0], 32767);
    EXPECT_EQ(r.image[3], 65535);
}

TEST_F(ExposureKernels, ReExposureKeepsBlackAndWhiteAndMovesTheMiddle)
{
    const int w = 40, h = 30;
    Image src = picture(w, h);
    src[0] = src[1] = src[2] = 0;
    src[3] = src[4] = src[5] = 65535;
    // Taken after the black and white pixels are set, so that it describes the very picture the
    // kernel gets.
    const double mean = meanSample(src);
    for (float a : {0.0f, 0.5f, 1.0f})
        for (float b : {0.0f, 0.3f, 0.7f, 1.0f})
        {
            // Twelve pairs run through the same checks, so a failure needs the pair named. For 0
            // -> 0 and 1 -> 1 only the success and the two fixed points are checked, as no
            // direction is expected.
            SCOPED_TRACE(testing::Message() << a << " -> " << b);
            const SRun r =
                run(MP_Kernel::ReExposePicture, nullptr, src, w, h,
                    *blockFor(MP_Kernel::ReExposePicture, [&](MP_Params& p) { reExpose(p, a, b); }), 3, true);
            ASSERT_EQ(r.result, MP_SUCCESS);
            EXPECT_EQ(r.image[0], 0);
            // Sample 5 is the blue of the white pixel 1.
            EXPECT_EQ(r.image[5], 65535);
            // A later exposure than the image's brightens it.
            if (b > a)
            {
                // The margin of 500 is far above the one step a sample can lose in conversion, so
                // a neutral result cannot pass for a shift.
                EXPECT_GT(meanSample(r.image), mean + 500);
            }
            else if (b < a)
            {
                EXPECT_LT(meanSample(r.image), mean - 500);
            }
        }
    // The curve itself at a = 0.5: x^((1.5 - b)^1.3), its exponent taken in single precision.
    const SRun r =
        run(MP_Kernel::ReExposePicture, nullptr, src, w, h,
            *blockFor(MP_Kernel::ReExposePicture, [](MP_Params& p) { reExpose(p, 0.5f, 0.9f); }), 3, false);
    // With b = 0.9 the base is 1.5 - 0.9 = 0.6 and k about 0.515. An exponent below 1 brightens: a
    // sample at 0.25 of the range comes out near 0.49.
    const double k = std::pow(0.6, 1.3);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(r.image[i], std::pow(src[i] / 65535.0, k) * 65535.0, 1.5) << i;
}

TEST_F(ExposureKernels, LocalWhitebalanceTakesOutACast)
{
    const int w = 30, h = 20;
    // A warm cast over the picture; the right half a stronger one.
    Image src = picture(w, h);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // i / 3 is the pixel's index and its remainder by w the column, so columns 15 to 29 count
        // as the right half.
        const bool right = (i / 3) % w >= std::size_t(w / 2);
        // Red is limited before the cast because 1.5 times a bright sample does not fit 16 bits.
        // Blue is scaled by less than 1 and needs no limit.
        src[i] = std::uint16_t(std::min(65535.0, src[i] * (right ? 1.5 : 1.25)));
        src[i + 2] = std::uint16_t(src[i + 2] * (right ? 0.55 : 0.8));
    }
    const SRun r =
        run(MP_Kernel::LocalWhitebalance, nullptr, src, w, h,
            *blockFor(MP_Kernel::LocalWhitebalance, [](MP_Params& p) { whitebalance(p, 0.01f, 1.0f); }), 3,
            false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // A part of the spread must remain possible, since the picture may have colours of its own
    // besides the cast; hence a ratio and not zero.
    EXPECT_LT(colourSpread(r.image), 0.6 * colourSpread(src));
    // Half the strength takes out less.
    const SRun half =
        run(MP_Kernel::LocalWhitebalance, nullptr, src, w, h,
            *blockFor(MP_Kernel::LocalWhitebalance, [](MP_Params& p) { whitebalance(p, 0.01f, 0.5f); }), 3,
            false);
    // Together with the next check this orders the three pictures: full strength leaves the least
    // spread, half strength more, and the source has the most.
    EXPECT_GT(colourSpread(half.image), colourSpread(r.image));
    EXPECT_LT(colourSpread(half.image), colourSpread(src));
    // The smallest radius is one pixel.
    const SRun tiny =
        run(MP_Kernel::LocalWhitebalance, nullptr, src, w, h,
            *blockFor(MP_Kernel::LocalWhitebalance, [](MP_Params& p) { whitebalance(p, 1e-5f, 1.0f); }), 3,
            false);
    const SRun one =
        run(MP_Kernel::LocalWhitebalance, nullptr, src, w, h,
            *blockFor(MP_Kernel::LocalWhitebalance, [](MP_Params& p) { whitebalance(p, 0.002f, 1.0f); }), 3,
            false);
    EXPECT_EQ(tiny.image, one.image);
}

TEST_F(ExposureKernels, ChromaticAberrationDesaturatesFringesOnly)
{
    // Grey ground, a grey bar, and a magenta and a green fringe of the bar's brightness beside it.
    const int w = 40, h = 16;
    Image src = flatImage(w, h, 12000, 12000, 12000);
    for (int y = 0; y < h; ++y)
        for (int x = 18; x < 26; ++x)
        {
            // The bar covers columns 18 to 25: magenta at 18 with a spread of 12000, green at 25
            // with a spread of 5000, and grey 44000 in the six columns between.
            std::uint16_t* p = src.data() + (std::size_t(y) * w + x) * 3;
            if (x == 18)
                p[0] = 52000, p[1] = 40000, p[2] = 52000;
            else if (x == 25)
                p[0] = 40000, p[1] = 45000, p[2] = 40000;
            else
                p[0] = p[1] = p[2] = 44000;
        }
    const SRun r = run(
        MP_Kernel::ChromaticAberration, nullptr, src, w, h,
        *blockFor(MP_Kernel::ChromaticAberration, [](MP_Params& p) { chromatic(p, 0.2f, 1.0f); }), 3, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (int x : {18, 25})
    {
        // Row 8, the middle one, is measured, away from the top and bottom edges.
        const std::size_t at = (std::size_t(h / 2) * w + x) * 3;
        const auto spread = [&](const Image& img) {
            return std::max({img[at], img[at + 1], img[at + 2]}) -
                   std::min({img[at], img[at + 1], img[at + 2]});
        };
        // The limits are 6000 for the magenta column and 2500 for the green one.
        EXPECT_LT(spread(r.image), spread(src) / 2) << x;
    }
    // The grey ground and the inside of the bar keep their samples.
    for (int x : {2, 10, 21, 22, 35})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(r.image[(std::size_t(h / 2) * w + x) * 3 + c],
                      src[(std::size_t(h / 2) * w + x) * 3 + c])
                << x;
}

// The fringe weights give the pictures they have always given: a short and the default window,
// windows wider than the picture, blended and in panorama mode, on the landscape and on the
// photograph.
TEST_F(ExposureKernels, ChromaticAberrationKeepsItsPictures)
{
    // landscape and photograph are the expected checksums of the results on the two test pictures,
    // so these cases pin exact output rather than a tolerance.
    struct SFringeCase
    {
        const char* label;
        int width, height;
        float radius, strength;
        bool blended, panorama;
        std::uint64_t landscape, photograph;
    };
    // Going by the factor of 30 pixels in RadiiStopAtTheTablesReach, a radius of 0.4 is about 12
    // pixels, more than the 11 columns of the narrow case; 0.1 is about 3.
    const SFringeCase cases[] = {
        {"short window", 160, 72, 0.1f, 1.0f, false, false, 0x8555cc32864fbd85ull, 0x513a1c240b8b4903ull},
        {"default window", 160, 72, 0.4f, 0.25f, false, false, 0x8aba582bab7f6ed1ull, 0x3aaf2752663055ceull},
        {"window wider than the picture", 11, 40, 0.4f, 0.5f, false, false, 0xc18a9c15160cc164ull,
         0x8e3e1ea19f5c4d40ull},
        {"blended", 160, 72, 0.3f, 0.6f, true, false, 0x6bc039f0bda5d8a5ull, 0xc3f54c4b8287543aull},
        {"panorama", 160, 72, 0.4f, 0.5f, false, true, 0x45bc29809ed27d2eull, 0x18c0c8affa986febull},
    };
    for (const SFringeCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto block = blockFor(MP_Kernel::ChromaticAberration,
                              [&](MP_Params& p)
                              {
                                  chromatic(p, c.radius, c.strength);
                                  // Cases without blending leave the layer controls as blockFor
                                  // set them.
                                  if (!c.blended) return;
                                  MP_controlsOf(p)[MP_Controls::ChromaticAberration::layer] = 3.0f;
                                  MP_controlsOf(p).at(MP_Controls::ChromaticAberration::layer, 1) = 70.0f;
                              });
        block->panoramamode = c.panorama ? 1 : 0;
        expectPictureChecksums(MP_Kernel::ChromaticAberration, c.label, *block, c.width, c.height,
                               c.landscape, c.photograph);
    }
}

// In panorama mode the left and right edges meet: turning the image around the cylinder
// turns the result with it, bit for bit. Without it the edges see different neighbours.
TEST_F(ExposureKernels, PanoramaNeighbourhoodsWrapAroundTheEdges)
{
    // The shift is odd on purpose of the step 2 case below: it moves pixels between even and odd
    // columns, so samples have to be placed relative to their pixel, not on fixed columns.
    const int w = 48, h = 20, shift = 17;
    Image src = picture(w, h, 3);
    // Colour at the right edge that the left edge sees only through the wrap.
    for (int y = 0; y < h; ++y)
        for (int x = w - 3; x < w; ++x)
        {
            std::uint16_t* p = src.data() + (std::size_t(y) * w + x) * 3;
            // At most 32767 + 30000 = 62767, so the sum fits 16 bits without a limit.
            p[0] = std::uint16_t(p[0] / 2 + 30000);
            p[2] = std::uint16_t(p[2] / 3);
        }
    const SKernelCase cases[] = {
        {MP_Kernel::ChromaticAberration, nullptr, [](MP_Params& p) { chromatic(p, 0.2f, 1.0f); }},
        {MP_Kernel::LocalWhitebalance, nullptr, [](MP_Params& p) { whitebalance(p, 0.012f, 1.0f); }},
        {MP_Kernel::LocalWhitebalance, nullptr, [](MP_Params& p) { whitebalance(p, 0.06f, 1.0f); }}, // step 2
    };
    for (const SKernelCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto block = blockFor(c.name, c.setup);
        // One block serves the three runs, and the mode is switched off again before the last one,
        // so the pictures differ in input or mode but not in settings.
        block->panoramamode = 1;
        const Image wrapped = run(c.name, nullptr, src, w, h, *block, 3, false).image;
        const Image turned = run(c.name, nullptr, rotated(src, w, h, shift), w, h, *block, 3, false).image;
        EXPECT_EQ(rotated(wrapped, w, h, shift), turned);
        block->panoramamode = 0;
        const Image cut = run(c.name, nullptr, src, w, h, *block, 3, false).image;
        // Column 0 is compared row by row, and one differing row is enough. This shows that the
        // wrap reaches the result; the equality above would also hold for a kernel that ignores
        // neighbours.
        bool leftEdgeDiffers = false;
        for (int y = 0; y < h; ++y)
            leftEdgeDiffers |= !std::equal(cut.begin() + std::ptrdiff_t(y) * w * 3,
                                           cut.begin() + std::ptrdiff_t(y) * w * 3 + 3,
                                           wrapped.begin() + std::ptrdiff_t(y) * w * 3);
        EXPECT_TRUE(leftEdgeDiffers);
    }
}

// Radii from presets beyond the slider's range stop at the 500 pixels the tables reach.
TEST_F(ExposureKernels, RadiiStopAtTheTablesReach)
{
    // The picture is far smaller than the 500 pixels, so these runs also cover neighbourhoods that
    // reach past it on every side.
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    struct SCase
    {
        const char* name;
        float huge, largest;
    };
    // White balance reaches 500 pixels at 1.0, chromatic aberration at 500 / 30. The added 0.01
    // makes that 500.3 pixels, so single precision cannot leave the reference just below the
    // limit.
    for (const SCase c : {SCase{MP_Kernel::LocalWhitebalance, 7.0f, 1.0f},
                          SCase{MP_Kernel::ChromaticAberration, 400.0f, 500.0f / 30.0f + 0.01f}})
    {
        const auto huge = blockFor(c.name, [&](MP_Params& p) { whitebalance(p, c.huge, 1.0f); });
        const auto largest = blockFor(c.name, [&](MP_Params& p) { whitebalance(p, c.largest, 1.0f); });
        const SRun a = run(c.name, nullptr, src, w, h, *huge, 3, false);
        const SRun b = run(c.name, nullptr, src, w, h, *largest, 3, false);
        // Checked besides the images because two runs that failed alike could also match.
        EXPECT_EQ(a.result, MP_SUCCESS) << c.name;
        EXPECT_EQ(a.image, b.image) << c.name;
    }
}

TEST_F(ExposureKernels, WithoutWorkBuffersNothingIsWritten)
{
    const Image src = picture(10, 8);
    struct SCase
    {
        const char* name;
        // The count has to follow the kernel: when it takes one more allocation, this number must
        // grow, or the failure of the last one goes untried.
        int blocks; // engine allocations the driver takes, the scratch buffer included
    };
    // `allowed` runs from 0 to blocks - 1, so each allocation in turn is the first to be refused:
    // three runs for white balance, one for each of the others. The re-exposure setter serves all
    // four, as the failure matters here and not the picture.
    for (const SCase c : {SCase{MP_Kernel::SyntheticExposePicture, 1}, SCase{MP_Kernel::ReExposePicture, 1},
                          SCase{MP_Kernel::LocalWhitebalance, 3}, SCase{MP_Kernel::ChromaticAberration, 1}})
        for (int allowed = 0; allowed < c.blocks; ++allowed)
            expectNothingWrittenWithout(c.name, allowed,
                                        *blockFor(c.name, [](MP_Params& p) { reExpose(p, 0.3f, 0.6f); }), src, 10, 8);
}
