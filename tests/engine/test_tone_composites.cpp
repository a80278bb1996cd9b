// The automatic corrections (histogram stretches and curve builders) and the film looks:
// robustness by name, the caller's block, degenerate pictures, the documented results and
// the constant tables they are built from.

#include "engine/MP_Kernels.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_CurveCorrection.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace operator_testing;
using namespace tone_testing;

namespace
{
// Adds nothing to EngineState; it gives the tests below their shared fixture and their suite name.
class ToneComposites : public helpers_testing::EngineState
{
};

// The histogram equaliser hands its curve to the gradation through the gradation's curve row.
constexpr SKernelControl kEqualisedCurve = MP_Controls::GradationLagrange::curve;

// The operators and settings that the looped tests run through. The order matters, since one test
// picks its case by index: entry 6 is BWcorrection, so a new entry should go behind it or that
// index must change too. The setups capture nothing.
const SKernelCase kComposites[] = {
    {MP_Kernel::WeighedBW, nullptr,
     [](MP_Params& p) {
         setControls(p, {{MP_Controls::WeighedBW::spread, 0.4f}});
     }},
    {MP_Kernel::WeighedBW, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::WeighedBW::spread, 0.6f}});
         // The last argument is the opacity in percent; at 50 the result is an even mix of the
         // operator's output and the source.
         layer(p, MP_Controls::WeighedBW::layer.row, 0, 50);
     }},
    {MP_Kernel::HalfWeighedBW, nullptr,
     [](MP_Params& p) {
         setControls(p, {{MP_Controls::HalfWeighedBW::spread, 0.5f}});
     }},
    {MP_Kernel::WeighedRGB, nullptr,
     [](MP_Params& p)
     {
         // Three different values, so channels taken in the wrong order would not go unnoticed in
         // comparisons of the picture.
         setControls(p, {{MP_Controls::WeighedRGB::red, 0.3f},
                         {MP_Controls::WeighedRGB::green, 0.6f},
                         {MP_Controls::WeighedRGB::blue, 0.9f}});
     }},
    {MP_Kernel::AutoRGBTransform, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::AutoRGBTransform::brightness, 0.4f},
                         {MP_Controls::AutoRGBTransform::iterations, 0.2f}});
     }},
    {MP_Kernel::AutoRGBTransform, nullptr,
     [](MP_Params& p)
     {
         // A dark target, while the entry above has a brighter one, so the two entries cover
         // different settings of both sliders.
         setControls(p, {{MP_Controls::AutoRGBTransform::brightness, 0.15f},
                         {MP_Controls::AutoRGBTransform::iterations, 0.5f}});
         layer(p, MP_Controls::AutoRGBTransform::layer.row, 3, 70);
     }},
    {MP_Kernel::BWcorrection, nullptr,
     [](MP_Params& p)
     {
         // At 0.5 for all eight sliders the operator just copies the source. Apart from
         // blackMagenta these values stand off 0.5, so its stages really run.
         setControls(p, {{MP_Controls::BWcorrection::white, 0.7f},
                         {MP_Controls::BWcorrection::whiteCyan, 0.4f},
                         {MP_Controls::BWcorrection::whiteMagenta, 0.6f},
                         {MP_Controls::BWcorrection::whiteYellow, 0.3f},
                         {MP_Controls::BWcorrection::black, 0.4f},
                         {MP_Controls::BWcorrection::blackCyan, 0.6f},
                         {MP_Controls::BWcorrection::blackMagenta, 0.5f},
                         {MP_Controls::BWcorrection::blackYellow, 0.7f}});
     }},
    {MP_Kernel::ToneCalibrate, nullptr,
     [](MP_Params& p)
     {
         // With show at 0 the curves are not drawn into the picture; the next entry switches the
         // drawing on.
         setControls(p, {{MP_Controls::ToneCalibrate::red, 0.7f},
                         {MP_Controls::ToneCalibrate::green, 0.4f},
                         {MP_Controls::ToneCalibrate::blue, 0.6f},
                         {MP_Controls::ToneCalibrate::luminance, 0.3f},
                         {MP_Controls::ToneCalibrate::smoothing, 0.5f},
                         {MP_Controls::ToneCalibrate::show, 0.0f}});
         setColour(p, MP_Controls::ToneCalibrate::tone.row, 0.6f, 0.4f, 0.45f);
     }},
    {MP_Kernel::ToneCalibrate, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::ToneCalibrate::red, 0.2f},
                         {MP_Controls::ToneCalibrate::green, 0.8f},
                         {MP_Controls::ToneCalibrate::blue, 0.6f},
                         {MP_Controls::ToneCalibrate::luminance, 0.7f},
                         {MP_Controls::ToneCalibrate::smoothing, 0.9f},
                         {MP_Controls::ToneCalibrate::show, 1.0f}});
         setColour(p, MP_Controls::ToneCalibrate::tone.row, 0.5f, 0.5f, 0.5f);
         layer(p, MP_Controls::ToneCalibrate::layer.row, 0, 60);
     }},
    {MP_Kernel::HistogramEqualize, nullptr,
     [](MP_Params& p) {
         setControls(p, {{MP_Controls::HistogramEqualize::strength, 0.8f}});
     }},
    {MP_Kernel::DynamicLuminance, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::DynamicLuminance::brightness, 0.7f},
                         {MP_Controls::DynamicLuminance::contrast, 0.5f}});
     }},
    {MP_Kernel::DoubleDynamicLuminance, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::DoubleDynamicLuminance::brightness, 0.3f},
                         {MP_Controls::DoubleDynamicLuminance::contrast, 0.8f}});
     }},
    {MP_Kernel::DoubleDynamicLuminance, nullptr,
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::DoubleDynamicLuminance::brightness, 0.6f},
                         {MP_Controls::DoubleDynamicLuminance::contrast, 0.8f}});
         layer(p, MP_Controls::DoubleDynamicLuminance::layer.row, 0, 50);
     }},
    {MP_Kernel::BleachBypass, nullptr,
     [](MP_Params& p)
     {
         setControls(
             p, {{MP_Controls::BleachBypass::contrast, 0.8f}, {MP_Controls::BleachBypass::bleach, 0.6f}});
         // Six values of the mask curve: 0 keeps the source and 1 applies the look in full. Here
         // it rises from 0.5 to 1 in the middle and falls again, so mixed and full parts both
         // occur.
         spline(p, MP_Controls::BleachBypass::masking.row, {0.5f, 0.8f, 1, 1, 0.8f, 0.5f});
     }},
    {MP_Kernel::SinCity, nullptr,
     [](MP_Params& p)
     {
         spline(p, MP_Controls::SinCity::tone.row, {0, 0.15f, 0.35f, 0.65f, 0.85f, 1});
         setColour(p, MP_Controls::SinCity::key.row, 0.9f, 0.1f, 0.1f);
     }},
    {MP_Kernel::InvSinCity, nullptr,
     [](MP_Params& p)
     {
         // The points lie on the straight line, so this entry leaves the tones to the key colour
         // and the layer.
         spline(p, MP_Controls::InvSinCity::tone.row, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
         setColour(p, MP_Controls::InvSinCity::key.row, 0.2f, 0.4f, 0.9f);
         layer(p, MP_Controls::InvSinCity::layer.row, 1, 80);
     }},
};
} // namespace

TEST_F(ToneComposites, EveryCompositeAndLookIsRobust)
{
    for (const SKernelCase& c : kComposites)
        expectRobust(c);
    // Index 6 is the BWcorrection entry with its eight sliders.
    expectIndependentOfEarlierRuns(kComposites[6], 30, 20);
}

// On a picture of 512 x 384 a composite leaves its caller's block as it was, apart from the
// measured points of the weighted stretches and the curve the equalisation writes.
TEST_F(ToneComposites, TheCallersBlockKeepsItsRows)
{
    const int w = 512, h = 384;
    const Image src = picture(w, h);
    for (const SKernelCase& c : kComposites)
    {
        SCOPED_TRACE(c.name);
        // The block is handed to the operator itself, not a copy of it, so everything the operator
        // writes there can be compared afterwards.
        auto block = blockFor(c.name, c.setup);
        const MP_Params before = *block;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelByName(c.name, w, h, src.data(), out.data(), 6, 6, block.get(), -1, 0, 0), MP_SUCCESS);
        // Starts from the state before the call and takes over just the fields that may change.
        // Whatever else differs afterwards is an unwanted write.
        MP_Params expected = before;
        // Fields the geometry preparation and the Parts' own writes may change.
        expected.geometry_needed = block->geometry_needed;
        std::memcpy(expected.geometry_addidx, block->geometry_addidx, sizeof(expected.geometry_addidx));
        std::memcpy(expected.geometry_subidx, block->geometry_subidx, sizeof(expected.geometry_subidx));
        expected.geometry_addam = block->geometry_addam;
        expected.geometry_subam = block->geometry_subam;
        // A std::string makes the comparisons below look at the characters; two plain character
        // pointers would be compared by address.
        const std::string name = c.name;
        if (name == MP_Kernel::WeighedBW || name == MP_Kernel::HalfWeighedBW)
        {
            // Only these two operators may leave their points in the block; WeighedRGB must not
            // touch them. The limits 0.2 and 0.8 also make sure that plausible points were written
            // at all.
            expected.lummin = block->lummin;
            expected.lummax = block->lummax;
            EXPECT_LT(block->lummin, 0.2f);
            EXPECT_GT(block->lummax, 0.8f);
        }
        if (name == MP_Kernel::HistogramEqualize)
        {
            // The equalised curve may replace the first two rows of p; for every other operator
            // these rows must stay.
            std::memcpy(expected.p[0], block->p[0], sizeof(expected.p[0]));
            std::memcpy(expected.p[1], block->p[1], sizeof(expected.p[1]));
        }
        // Compares the whole block byte by byte, so a field an operator newly writes has to be
        // admitted above before this passes again.
        EXPECT_EQ(std::memcmp(&expected, block.get(), sizeof(MP_Params)), 0);
    }
}

// The weighted stretch measures its black and white points on the counts of every sample of the
// picture, each counted once, however many histograms its bands take (one for a picture of fewer
// samples than bins, up to eight): on pictures whose samples all differ and grow row by row, so
// a row missed or counted twice moves a point, from one pixel to eight bands' worth.
TEST_F(ToneComposites, TheWeightedStretchCountsEverySampleOnce)
{
    struct SSize
    {
        int w, h;
    };
    // Against 65536 bins, the first three sizes have fewer samples (3, 45 and 32619). The others
    // have 65700, 131328, 265227 and 589824, which is just above one, two and four times the bins,
    // and exactly nine times.
    for (const SSize s : {SSize{1, 1}, SSize{5, 3}, SSize{131, 83}, SSize{150, 146}, SSize{256, 171},
                          SSize{211, 419}, SSize{512, 384}})
        for (const float spread : {0.2f, 0.6f})
        {
            SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " spread " << spread);
            const std::int64_t samples = std::int64_t(s.w) * s.h * 3;
            Image src(static_cast<std::size_t>(samples));
            // A ramp from 0 to 65535 over all samples: a 1x1 picture gets 0, 32767 and 65535. The
            // product needs 64 bits, since 65535 * 589823 is about 38.7 billion.
            for (std::int64_t i = 0; i < samples; ++i)
                src[std::size_t(i)] =
                    std::uint16_t(std::int64_t(65535) * i / std::max<std::int64_t>(1, samples - 1));
            // The points as the stretch defines them, from one histogram of all samples.
            std::vector<std::uint32_t> cum(65536, 0);
            for (const std::uint16_t v : src)
                ++cum[v];
            // Afterwards cum[v] is the number of samples with a value up to v. The sum starts at 1
            // because entry 0 is already complete.
            for (std::size_t i = 1; i < cum.size(); ++i)
                cum[i] += cum[i - 1];
            // The fraction to clip: spread 0.2 gives 0.04 * 0.25 + 0.00001 = 0.01001 and spread
            // 0.6 gives 0.09001. The small addend keeps it above zero at spread 0.
            const float o = std::clamp(spread * spread * 0.25f + 0.00001f, 0.0f, 1.0f);
            // The division is done in double and rounded to float once. The points are compared
            // for exact equality below, so the rounding steps here must agree with those of the
            // stretch.
            const float inv = static_cast<float>(1.0 / double(samples));
            float black = 0.0f, white = 1.0f;
            // The last bin whose share is still within the fraction becomes the black point. The
            // counts never fall, so the last hit stands without a break. For 1x1 the first bin
            // already holds a third of the samples, and black stays 0.
            for (int i = 0; i < 65536; ++i)
                if (static_cast<float>(float(cum[std::size_t(i)]) * inv) <= o) black = float(i) / 65535.0f;
            // The first bin above the limit becomes the white point, hence the break. The upper
            // tail is a quarter of the lower one: with 0.01001 the limit is 0.9975. For 1x1 that
            // is reached only at 65535.
            for (int i = 0; i < 65536; ++i)
                if (static_cast<float>(float(cum[std::size_t(i)]) * inv) > 1.0f - o / 4.0f)
                {
                    white = float(i) / 65535.0f;
                    break;
                }
            auto block = blockFor(MP_Kernel::WeighedBW,
                                  [spread](MP_Params& p) {
                                      setControls(p, {{MP_Controls::WeighedBW::spread, spread}});
                                  });
            Image out(src.size());
            ASSERT_EQ(MP_calcPixelByName(MP_Kernel::WeighedBW, s.w, s.h, src.data(), out.data(), 6, 6,
                                         block.get(), -1, 0, 0),
                      MP_SUCCESS);
            EXPECT_EQ(block->lummin, black);
            EXPECT_EQ(block->lummax, white);
        }
}

// All black, all white and tiny pictures: finite points and curves, nothing outside the
// image written (the sanitizers watch), the same result in place and into a copy.
TEST_F(ToneComposites, DegeneratePicturesGiveFiniteResults)
{
    struct SPicture
    {
        int w, h;
        std::uint16_t value;
    };
    // Single-valued pictures put all samples into one bin, which leaves a stretch no range of its
    // own. The small sizes leave hardly any rows to share out.
    for (const SPicture pic : {SPicture{16, 12, 0}, SPicture{16, 12, 65535}, SPicture{2, 2, 30000}, SPicture{1, 3, 0}})
        for (const SKernelCase& c : kComposites)
        {
            SCOPED_TRACE(testing::Message() << c.name << " " << pic.w << "x" << pic.h << " " << pic.value);
            auto block = blockFor(c.name, c.setup);
            // ToneCalibrate's "Anzeige" on (a slider of the others).
            MP_controlsOf(*block)[MP_Controls::ToneCalibrate::show] = 1.0f;
            const Image src = uniform(pic.w, pic.h, pic.value, pic.value, pic.value);
            const SRun a = run(c.name, nullptr, src, pic.w, pic.h, *block, 1, false);
            // Differs from the run before only in its last two arguments, and must still give the
            // same pixels.
            const SRun b = run(c.name, nullptr, src, pic.w, pic.h, *block, 4, true);
            EXPECT_EQ(a.result, MP_SUCCESS);
            EXPECT_EQ(a.image, b.image);
            Image out(src.size());
            // This call works on the block itself, so that the points and the curve written there
            // can be read below.
            EXPECT_EQ(
                MP_calcPixelByName(c.name, pic.w, pic.h, src.data(), out.data(), 6, 6, block.get(), -1, 0, 0),
                MP_SUCCESS);
            EXPECT_TRUE(std::isfinite(block->lummin) && std::isfinite(block->lummax));
            // The gradation's curve row, where the equaliser writes its curve.
            for (int k = 0; k < 12; ++k)
                ASSERT_TRUE(std::isfinite(MP_controlsOf(*block).at(kEqualisedCurve, k))) << k;
        }
    // An all-black picture equalises with the identity curve.
    auto block = blockFor(MP_Kernel::HistogramEqualize,
                          [](MP_Params& p) {
                              setControls(p, {{MP_Controls::HistogramEqualize::strength, 1.0f}});
                          });
    // Strength 1 here, so the straight line comes from the black picture and not from a slider at
    // zero.
    const Image black = uniform(20, 20, 0, 0, 0);
    Image out(black.size());
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::HistogramEqualize, 20, 20, black.data(), out.data(), 6, 6,
                                 block.get(), -1, 0, 0),
              MP_SUCCESS);
    // The curve row holds six points as pairs, x at 2 * k and y at 2 * k + 1. The expected heights
    // are 0, 0.2, 0.4, 0.6, 0.8 and 1.
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(MP_controlsOf(*block).at(kEqualisedCurve, 2 * k + 1), 0.2f * float(k));
}

TEST_F(ToneComposites, NeutralSettingsAndDocumentedResults)
{
    const int w = 40, h = 30;
    Image src = picture(w, h);
    // White correction at all 0.5 runs no stage and copies the source.
    SRun r = runWith(MP_Kernel::BWcorrection, src, w, h,
                     [](MP_Params& p)
                     {
                         setControls(p, {{MP_Controls::BWcorrection::white, 0.5f},
                                         {MP_Controls::BWcorrection::whiteCyan, 0.5f},
                                         {MP_Controls::BWcorrection::whiteMagenta, 0.5f},
                                         {MP_Controls::BWcorrection::whiteYellow, 0.5f},
                                         {MP_Controls::BWcorrection::black, 0.5f},
                                         {MP_Controls::BWcorrection::blackCyan, 0.5f},
                                         {MP_Controls::BWcorrection::blackMagenta, 0.5f},
                                         {MP_Controls::BWcorrection::blackYellow, 0.5f}});
                     });
    EXPECT_EQ(r.image, src);
    // The weighted stretch at spread 0 with black and white samples present passes the picture.
    src[0] = src[1] = src[2] = 0;
    // With 3600 samples, three black ones are a share of 0.0008, far above the clip fraction
    // 0.00001 at spread 0, so the black point stays at 0. The three white ones hold the white
    // point at 65535 in the same way.
    src[3] = src[4] = src[5] = 65535;
    r = runWith(MP_Kernel::WeighedBW, src, w, h,
                [](MP_Params& p) {
                    setControls(p, {{MP_Controls::WeighedBW::spread, 0.0f}});
                });
    // One unit is allowed for rounding on the way through the stretch.
    EXPECT_LE(maxDifference(r.image, src), 1);
    // At 50 % opacity it is the 14-bit mean of the stretch and the source.
    Image dull = picture(w, h);
    // Squeezes the samples into 20000 to 36383, so the stretch has something to widen and the
    // brightness can move either way.
    for (auto& s : dull)
        s = std::uint16_t(20000 + s / 4);
    const SRun full = runWith(MP_Kernel::WeighedBW, dull, w, h,
                              [](MP_Params& p) {
                                  setControls(p, {{MP_Controls::WeighedBW::spread, 0.5f}});
                              });
    const SRun halfMix = runWith(MP_Kernel::WeighedBW, dull, w, h,
                                 [](MP_Params& p)
                                 {
                                     setControls(p, {{MP_Controls::WeighedBW::spread, 0.5f}});
                                     layer(p, MP_Controls::WeighedBW::layer.row, 0, 50);
                                 });
    // 8192 is half of 1 << 14, and the shift truncates: 30000 and 20001 give 25000, not 25001. The
    // sum stays below 1 << 30, so it fits an int.
    for (std::size_t i = 0; i < dull.size(); ++i)
        ASSERT_EQ(halfMix.image[i], (8192 * full.image[i] + 8192 * dull[i]) >> 14) << i;
    // Equalisation at strength 0 writes the identity points whatever the picture.
    auto block = blockFor(MP_Kernel::HistogramEqualize,
                          [](MP_Params& p) {
                              setControls(p, {{MP_Controls::HistogramEqualize::strength, 0.0f}});
                          });
    Image out(src.size());
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::HistogramEqualize, w, h, src.data(), out.data(), 6, 6,
                                 block.get(), -1, 0, 0),
              MP_SUCCESS);
    // Strength 0 must put every point on the diagonal, with y equal to x. The picture has varied
    // tones here, unlike the all-black one tested above.
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(MP_controlsOf(*block).at(kEqualisedCurve, 2 * k + 1),
                        MP_controlsOf(*block).at(kEqualisedCurve, 2 * k))
            << k;
    // A flat channel stretch below the clip fraction keeps the channel.
    Image zeros = picture(w, h);
    // Sets 600 of the 1200 red samples to 0. Steps of three reach only the first channel, so green
    // and blue keep their values.
    for (std::size_t i = 0; i < zeros.size() / 2; i += 3)
        zeros[i] = 0;
    r = runWith(MP_Kernel::WeighedRGB, zeros, w, h,
                [](MP_Params& p)
                {
                    setControls(p, {{MP_Controls::WeighedRGB::red, 0.2f},
                                    {MP_Controls::WeighedRGB::green, 0.0f},
                                    {MP_Controls::WeighedRGB::blue, 0.0f}});
                });
    // Checks just the red channel, the one whose slider is not at 0.
    for (std::size_t i = 0; i < zeros.size(); i += 3)
        ASSERT_LE(std::abs(int(r.image[i]) - int(zeros[i])), 1) << i;
    // The automatic transformation brightens towards a bright target and darkens towards a dark one.
    auto meanOf = [](const Image& img) { double s = 0; for (auto v : img) s += v; return s / double(img.size()); };
    // The samples lie between 0.31 and 0.56 of full scale. The targets 0.7 and 0.15 are beyond
    // either end, so the direction of the change is certain. The margin of 3000 rules out mere
    // rounding.
    const double before = meanOf(dull);
    EXPECT_GT(meanOf(runWith(MP_Kernel::AutoRGBTransform, dull, w, h,
                             [](MP_Params& p)
                             {
                                 setControls(p, {{MP_Controls::AutoRGBTransform::brightness, 0.7f},
                                                 {MP_Controls::AutoRGBTransform::iterations, 0.5f}});
                             })
                         .image),
              before + 3000);
    EXPECT_LT(meanOf(runWith(MP_Kernel::AutoRGBTransform, dull, w, h,
                             [](MP_Params& p)
                             {
                                 setControls(p, {{MP_Controls::AutoRGBTransform::brightness, 0.15f},
                                                 {MP_Controls::AutoRGBTransform::iterations, 0.5f}});
                             })
                         .image),
              before - 3000);
    // Its passes follow the "Iterationen" slider and stay in its range for any preset value.
    EXPECT_EQ(MP_autoRGBTransformPasses(0.0f), 5);
    // The values fit 5 + 6 * slider, so 0.5 gives 8. A preset outside 0 to 1 ends at the nearer
    // limit: -40 gives 5 and 1e9 gives 11, where the bare formula would leave the range of int.
    EXPECT_EQ(MP_autoRGBTransformPasses(1.0f), 11);
    EXPECT_EQ(MP_autoRGBTransformPasses(0.5f), 8);
    EXPECT_EQ(MP_autoRGBTransformPasses(-40.0f), 5);
    EXPECT_EQ(MP_autoRGBTransformPasses(1e9f), 11);
    // Dynamic luminance: brighter for a raised slider.
    EXPECT_GT(meanOf(runWith(MP_Kernel::DynamicLuminance, dull, w, h,
                             [](MP_Params& p)
                             {
                                 // Only the brightness differs from the run it is compared with,
                                 // 0.8 against 0.5, so the gain of more than 1000 comes from that
                                 // slider.
                                 setControls(p, {{MP_Controls::DynamicLuminance::brightness, 0.8f},
                                                 {MP_Controls::DynamicLuminance::contrast, 0.3f}});
                             })
                         .image),
              meanOf(runWith(MP_Kernel::DynamicLuminance, dull, w, h,
                             [](MP_Params& p)
                             {
                                 setControls(p, {{MP_Controls::DynamicLuminance::brightness, 0.5f},
                                                 {MP_Controls::DynamicLuminance::contrast, 0.3f}});
                             })
                         .image) +
                  1000);
}

TEST_F(ToneComposites, ToneCalibrationDrawsItsCurves)
{
    const int w = 60, h = 40;
    // A flat grey well below 30000, so that any brighter sample must come from the drawing.
    const Image grey = uniform(w, h, 20000, 20000, 20000);
    const SRun plain = runWith(MP_Kernel::ToneCalibrate, grey, w, h,
                               [](MP_Params& p)
                               {
                                   setControls(p, {{MP_Controls::ToneCalibrate::red, 0.5f},
                                                   {MP_Controls::ToneCalibrate::green, 0.5f},
                                                   {MP_Controls::ToneCalibrate::blue, 0.5f},
                                                   {MP_Controls::ToneCalibrate::luminance, 0.5f},
                                                   {MP_Controls::ToneCalibrate::smoothing, 0.5f},
                                                   {MP_Controls::ToneCalibrate::show, 0.0f}});
                                   setColour(p, MP_Controls::ToneCalibrate::tone.row, 0.5f, 0.5f, 0.5f);
                               });
    // The same settings as before except for show, so the differences between the two runs are the
    // drawn curves.
    const SRun shown = runWith(MP_Kernel::ToneCalibrate, grey, w, h,
                               [](MP_Params& p)
                               {
                                   setControls(p, {{MP_Controls::ToneCalibrate::red, 0.5f},
                                                   {MP_Controls::ToneCalibrate::green, 0.5f},
                                                   {MP_Controls::ToneCalibrate::blue, 0.5f},
                                                   {MP_Controls::ToneCalibrate::luminance, 0.5f},
                                                   {MP_Controls::ToneCalibrate::smoothing, 0.5f},
                                                   {MP_Controls::ToneCalibrate::show, 1.0f}});
                                   setColour(p, MP_Controls::ToneCalibrate::tone.row, 0.5f, 0.5f, 0.5f);
                               });
    // Neutral sliders leave the picture near itself; the drawing adds bright pixels along the
    // diagonal, brighter towards the right.
    EXPECT_LE(maxDifference(plain.image, grey), 250);
    int drawn = 0;
    // Counts samples, not pixels, of the 7200 in the picture. Without the drawing no sample
    // exceeds 20250, since the neutral result stays within 250 of the grey.
    for (std::size_t i = 0; i < grey.size(); ++i)
        drawn += shown.image[i] > 30000;
    EXPECT_GT(drawn, 100);
    // Positions of two red samples near opposite ends of the diagonal: row 34, column 4 gives
    // index 6132 and row 5, column 54 gives 1062. The drawn curve climbs from the last rows on the
    // left to the first rows on the right.
    const std::size_t left = (std::size_t(h - 6) * w + 4) * 3, right = (std::size_t(5) * w + w - 6) * 3;
    EXPECT_GT(shown.image[right], shown.image[left]);
}

TEST_F(ToneComposites, KeyColourLooks)
{
    // Pixel 0 has the key's direction, pixel 1 lies far from it (pure blue against yellow).
    Image src = uniform(2, 1, 40000, 40000, 0);
    src[3] = 0, src[4] = 0, src[5] = 40000;
    auto setup = [](MP_Params& p)
    {
        // The tone points lie on the straight line, so the differences checked below come from the
        // key colour and not from the curve.
        spline(p, MP_Controls::SinCity::tone.row, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
        // Has the same proportions as pixel 0 at another brightness: the look has to go by the
        // direction of the colour, not by its exact value.
        setColour(p, MP_Controls::SinCity::key.row, 0.8f, 0.8f, 0.0f);
    };
    const SRun keep = runWith(MP_Kernel::SinCity, src, 2, 1, setup);
    const SRun invert = runWith(MP_Kernel::InvSinCity, src, 2, 1, setup);
    // The key colour keeps (a strengthened) colour under SinCity and turns grey under InvSinCity.
    EXPECT_GT(keep.image[0], keep.image[2] + 30000);
    // Grey must be exact here, whereas the checks for the far pixel under SinCity allow one unit
    // between channels.
    EXPECT_EQ(invert.image[0], invert.image[1]);
    EXPECT_EQ(invert.image[1], invert.image[2]);
    // The far pixel: grey under SinCity (to one unit), coloured under InvSinCity.
    EXPECT_LE(std::abs(int(keep.image[3]) - int(keep.image[5])), 1);
    EXPECT_LE(std::abs(int(keep.image[4]) - int(keep.image[5])), 1);
    // The two looks are opposites: the blue pixel that went grey above must keep a clear lead of
    // blue here.
    EXPECT_GT(invert.image[5], invert.image[3] + 30000);
    // Bleach bypass without bleach and contrast mixes in nothing where its mask is 0.
    const Image pic = picture(20, 10);
    const SRun none = runWith(MP_Kernel::BleachBypass, pic, 20, 10,
                              [](MP_Params& p)
                              {
                                  setControls(p, {{MP_Controls::BleachBypass::contrast, 0.5f},
                                                  {MP_Controls::BleachBypass::bleach, 1.0f}});
                                  spline(p, MP_Controls::BleachBypass::masking.row, {0, 0, 0, 0, 0, 0});
                              });
    // The bleach slider is at 1 in this run, so the picture passes unchanged because of the zero
    // mask and not because of neutral sliders. One unit is left for rounding.
    EXPECT_LE(maxDifference(none.image, pic), 1);
    // Full bleach where the mask is 1: grey pixels.
    const SRun bleached = runWith(MP_Kernel::BleachBypass, pic, 20, 10,
                                  [](MP_Params& p)
                                  {
                                      setControls(p, {{MP_Controls::BleachBypass::contrast, 0.0f},
                                                      {MP_Controls::BleachBypass::bleach, 1.0f}});
                                      spline(p, MP_Controls::BleachBypass::masking.row, {1, 1, 1, 1, 1, 1});
                                  });
    // Compares the first and the last channel of each pixel; a tolerance of two units covers
    // rounding in the mix.
    for (std::size_t i = 0; i < pic.size(); i += 3)
        ASSERT_LE(std::abs(int(bleached.image[i]) - int(bleached.image[i + 2])), 2) << i;
}

TEST_F(ToneComposites, ConstantTables)
{
    // Single entries of each table are pinned, including the mirrored signs of the slopes, 0.12
    // for the highlights and -0.12 for the shadows. Anyone retuning these tables has to change the
    // numbers here as well.
    EXPECT_FLOAT_EQ(MP_bwCorrectionHighlights.base[2], 0.5f);
    EXPECT_FLOAT_EQ(MP_bwCorrectionHighlights.slope[2], 0.12f);
    EXPECT_FLOAT_EQ(MP_bwCorrectionHighlights.offset[4], 0.15f);
    EXPECT_FLOAT_EQ(MP_bwCorrectionShadows.base[2], 0.35f);
    EXPECT_FLOAT_EQ(MP_bwCorrectionShadows.slope[3], -0.12f);
    EXPECT_FLOAT_EQ(MP_bwCorrectionShadows.offset[1], 0.15f);
    EXPECT_FLOAT_EQ(MP_dynamicLuminanceKnots.g[4], -0.16f);
    EXPECT_FLOAT_EQ(MP_dynamicLuminanceKnots.darker[3], 0.26f);
    EXPECT_FLOAT_EQ(MP_dynamicLuminanceKnots.brighter[2], 0.21f);
}

TEST_F(ToneComposites, WithoutWorkBuffersNothingIsWritten)
{
    const Image src = picture(12, 9);
    // The block is a temporary that lives until the end of the call expression, so the reference
    // stays valid for the whole check.
    for (const SKernelCase& c : kComposites)
        expectNothingWrittenWithout(c.name, 0, *blockFor(c.name, c.setup), src, 12, 9);
}
