// Gradation curves, brightness and highlights, light and shadow, the balance kernels, the
// percentile points, white balance, colour intensity and the RGB transformation: robustness
// by name, the settings that leave a picture alone, the documented departures from that,
// what each does to a picture, and failures.

#include "engine/MP_Kernels.h"
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace operator_testing;
using namespace tone_testing;

namespace
{
// Checks the tone kernels from outside: a test fills a parameter block through a small setup
// function, runs a kernel by its name on a synthetic 16-bit RGB picture and compares the output
// with the input or with numbers worked out by hand. The fixture adds nothing of its own to
// EngineState; it groups the tests. Option flags, calculation progress and a shared masking table
// are engine state that outlives a single call, so tests that touch them set or clear them around
// the runs. Pictures hold three interleaved samples per pixel, so sample index 3 * x + c addresses
// column x, channel c of the top row.
class ToneKernels : public helpers_testing::EngineState
{
};

// LightShadowIter on buffers of its own, as the iterative tone mapping calls it.
int lightShadowIter(int w, int h, const std::uint16_t* s, std::uint16_t* d, int sb, int db, MP_Params* p)
{
    // One grey sample and three work samples per pixel. The width is widened to size_t before the
    // multiplication, so a large picture doesn't overflow int. Both vectors live until the kernel
    // has returned, which makes the function usable wherever a kernel without buffer arguments is
    // expected.
    std::vector<std::uint16_t> grey(std::size_t(w) * h), work(std::size_t(w) * h * 3);
    return MP_calcPixelLightShadowIter(w, h, s, d, sb, db, p, grey.data(), work.data());
}

// Fills one curve row with six points on the identity line, so the curve should return what it is
// given. A row that is meant to leave its channel alone gets this, while a sibling row is bent.
void diagonal(MP_Params& p, int row)
{
    // Points are stored as pairs, with x at 2k and y at 2k + 1. Both get 0.2 * k, which gives (0,
    // 0), (0.2, 0.2) and so on up to (1, 1) in entries 0 to 11.
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = p.p[row][2 * k + 1] = 0.2f * float(k);
}

// A picture with black and white pixels in it.
Image tonePictureWithEnds(int w, int h)
{
    // The first two pixels are overwritten, so the picture needs at least two. They bring in the
    // exact ends of the range, 0 and 65535, where rounding, offsets and clipping show first.
    Image src = picture(w, h);
    src[0] = src[1] = src[2] = 0;
    src[3] = src[4] = src[5] = 65535;
    return src;
}

} // namespace

// Puts the whole table through the shared robustness check, then repeats a few entries with guide
// images switched on, and last looks for results that depend on what ran before.
TEST_F(ToneKernels, EveryKernelIsRobust)
{
    // The table is addressed by position further down (0, 2, 6, 8, 12, 14 and 24), so a new case
    // belongs at the end; one inserted earlier silently shifts which kernels those checks run. The
    // second field is null for a kernel reached by its name and holds a function for the variant
    // that needs buffers from its caller.
    const SKernelCase cases[] = {
        {MP_Kernel::GradationLagrange, nullptr,
         [](MP_Params& p) {
             spline(p, MP_Controls::GradationLagrange::curve.row, {0, 0.35f, 0.55f, 0.7f, 0.85f, 1});
         }},
        {MP_Kernel::GradationLagrange, nullptr,
         [](MP_Params& p)
         {
             spline(p, MP_Controls::GradationLagrange::curve.row, {0, 0.1f, 0.3f, 0.7f, 0.9f, 1});
             // Several kernels appear twice, the second time with their layer row filled as well,
             // so that the check also covers the layer settings together with different slider
             // values.
             layer(p, MP_Controls::GradationLagrange::layer.row, 3, 60);
         }},
        {MP_Kernel::LogGradationLagrange, nullptr,
         [](MP_Params& p) {
             spline(p, MP_Controls::LogGradationLagrange::curve.row, {0, 0.3f, 0.5f, 0.7f, 0.8f, 1});
         }},
        {MP_Kernel::AdjustLuminance, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::AdjustLuminance::deepShadows, 0.2f},
                             {MP_Controls::AdjustLuminance::shadows, 0.3f},
                             {MP_Controls::AdjustLuminance::lightShadows, 0.4f},
                             {MP_Controls::AdjustLuminance::darkMidtones, 0.5f},
                             {MP_Controls::AdjustLuminance::lightMidtones, 0.55f},
                             {MP_Controls::AdjustLuminance::darkLights, 0.7f},
                             {MP_Controls::AdjustLuminance::lights, 0.8f},
                             {MP_Controls::AdjustLuminance::brightLights, 0.9f}});
         }},
        {MP_Kernel::ColorGradation, nullptr,
         [](MP_Params& p)
         {
             // The three channels have a curve row each. Red and blue are bent in opposite
             // directions and green stays on the diagonal, so one run mixes lifted, lowered and
             // unchanged channels.
             spline(p, MP_Controls::ColorGradation::red.row, {0, 0.3f, 0.5f, 0.7f, 0.85f, 1});
             diagonal(p, MP_Controls::ColorGradation::green.row);
             spline(p, MP_Controls::ColorGradation::blue.row, {0, 0.1f, 0.3f, 0.5f, 0.75f, 1});
         }},
        {MP_Kernel::LogColorGradation, nullptr,
         [](MP_Params& p)
         {
             diagonal(p, MP_Controls::LogColorGradation::red.row);
             // Only green is bent here, between two diagonal rows, the reverse of the arrangement
             // in the case before.
             spline(p, MP_Controls::LogColorGradation::green.row, {0, 0.3f, 0.5f, 0.7f, 0.85f, 1});
             diagonal(p, MP_Controls::LogColorGradation::blue.row);
             layer(p, MP_Controls::LogColorGradation::layer.row, 0, 50);
         }},
        {MP_Kernel::BasicTools, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.6f},
                             {MP_Controls::BasicTools::contrast, 0.7f},
                             {MP_Controls::BasicTools::gamma, 0.4f}});
             // Six mask weights that rise to 1 and fall again, so the sliders act with different
             // force across the tones instead of evenly.
             spline(p, MP_Controls::BasicTools::masking.row, {0.2f, 0.5f, 1, 1, 0.7f, 0.4f});
         }},
        {MP_Kernel::BasicTools, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.3f},
                             {MP_Controls::BasicTools::contrast, 0.4f},
                             {MP_Controls::BasicTools::gamma, 0.7f}});
             layer(p, MP_Controls::BasicTools::layer.row, 5, 70);
         }},
        {MP_Kernel::HighlightRecover, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HighlightRecover::strength, 0.8f},
                             {MP_Controls::HighlightRecover::smoothing, 0.3f},
                             {MP_Controls::HighlightRecover::contrast, 1.0f}});
         }},
        {MP_Kernel::HighlightRecover, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HighlightRecover::strength, 0.5f},
                             {MP_Controls::HighlightRecover::smoothing, 0.6f},
                             {MP_Controls::HighlightRecover::contrast, 0.5f}});
             layer(p, MP_Controls::HighlightRecover::layer.row, 0, 50);
         }},
        {MP_Kernel::HighlightProtect, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HighlightProtect::repeats, 0.3f},
                             {MP_Controls::HighlightProtect::strength, 0.8f},
                             {MP_Controls::HighlightProtect::curve, 0.7f}});
         }},
        {MP_Kernel::HighlightProtect, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HighlightProtect::repeats, 0.1f},
                             {MP_Controls::HighlightProtect::strength, 0.5f},
                             {MP_Controls::HighlightProtect::curve, 0.2f}});
             layer(p, MP_Controls::HighlightProtect::layer.row, 2, 80);
         }},
        {MP_Kernel::LightShadow, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::LightShadow::whiteClip, 0.8f},
                             {MP_Controls::LightShadow::blackClip, 0.1f},
                             {MP_Controls::LightShadow::lights, 0.7f},
                             {MP_Controls::LightShadow::shadows, 0.3f}});
         }},
        {MP_Kernel::LightShadow, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::LightShadow::whiteClip, 1.0f},
                             {MP_Controls::LightShadow::blackClip, 0.0f},
                             {MP_Controls::LightShadow::lights, 0.3f},
                             {MP_Controls::LightShadow::shadows, 0.6f}});
             layer(p, MP_Controls::LightShadow::layer.row, 0, 40);
         }},
        {"LightShadowIter", &lightShadowIter,
         [](MP_Params& p)
         {
             // The clip points sit at the ends of their range, 1 and 0, so only the lights and
             // shadows sliders shape the result of the variant with caller-supplied buffers.
             setControls(p, {{MP_Controls::LightShadow::whiteClip, 1.0f},
                             {MP_Controls::LightShadow::blackClip, 0.0f},
                             {MP_Controls::LightShadow::lights, 0.7f},
                             {MP_Controls::LightShadow::shadows, 0.3f}});
         }},
        {MP_Kernel::ColorLightShadow, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorLightShadow::lights, 0.8f},
                             {MP_Controls::ColorLightShadow::shadows, 0.2f}});
         }},
        {MP_Kernel::ColorLightShadow, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorLightShadow::lights, 0.3f},
                             {MP_Controls::ColorLightShadow::shadows, 0.7f}});
             layer(p, MP_Controls::ColorLightShadow::layer.row, 4, 100);
         }},
        {MP_Kernel::ExposureValue, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ExposureValue::exposure, 0.7f},
                             {MP_Controls::ExposureValue::adjust, 0.4f}});
         }},
        {MP_Kernel::ExposureValue, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ExposureValue::exposure, 0.2f},
                             {MP_Controls::ExposureValue::adjust, 0.8f}});
             layer(p, MP_Controls::ExposureValue::layer.row, 0, 75);
         }},
        {MP_Kernel::BalanceShadowLight, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BalanceShadowLight::shadows, 0.7f},
                             {MP_Controls::BalanceShadowLight::lights, 0.6f}});
         }},
        {MP_Kernel::BalanceRGBShadowLight, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BalanceRGBShadowLight::shadowsRed, 0.9f},
                             {MP_Controls::BalanceRGBShadowLight::lightsRed, 0.5f},
                             {MP_Controls::BalanceRGBShadowLight::shadowsGreen, 0.2f},
                             {MP_Controls::BalanceRGBShadowLight::lightsGreen, 0.7f},
                             {MP_Controls::BalanceRGBShadowLight::shadowsBlue, 0.5f},
                             {MP_Controls::BalanceRGBShadowLight::lightsBlue, 0.5f}});
             layer(p, MP_Controls::BalanceRGBShadowLight::layer.row, 0, 60);
         }},
        {MP_Kernel::percentbwpoint, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::percentbwpoint::shadows, 0.3f},
                             {MP_Controls::percentbwpoint::midtones, 0.4f},
                             {MP_Controls::percentbwpoint::lights, 0.9f}});
         }},
        {MP_Kernel::Whitebalance, nullptr,
         [](MP_Params& p) { setColour(p, MP_Controls::Whitebalance::colour.row, 0.8f, 0.5f, 0.55f); }},
        {MP_Kernel::Whitebalance, nullptr,
         [](MP_Params& p)
         {
             setColour(p, MP_Controls::Whitebalance::colour.row, 0.4f, 0.6f, 0.5f);
             layer(p, MP_Controls::Whitebalance::layer.row, 1, 50);
         }},
        {MP_Kernel::ColorIntensity, nullptr,
         [](MP_Params& p) {
             setControls(p, {{MP_Controls::ColorIntensity::strength, 0.8f}});
         }},
        {MP_Kernel::ColorIntensity, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorIntensity::strength, 0.2f}});
             layer(p, MP_Controls::ColorIntensity::layer.row, 0, 50);
         }},
        {MP_Kernel::ColorVibrance, nullptr,
         [](MP_Params& p) {
             setControls(p, {{MP_Controls::ColorVibrance::strength, 0.8f}});
         }},
        {MP_Kernel::ColorVibrance, nullptr,
         [](MP_Params& p) {
             setControls(p, {{MP_Controls::ColorVibrance::strength, 0.2f}});
         }},
        {MP_Kernel::ColorFilter, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorFilter::hue, 0.3f},
                             {MP_Controls::ColorFilter::intensity, 0.5f},
                             {MP_Controls::ColorFilter::desaturation, 0.4f}});
         }},
        {MP_Kernel::ColorFilter, nullptr,
         [](MP_Params& p)
         {
             // A hue below zero is valid input: it wraps around the colour circle, so -0.4 stands
             // for the same hue as 0.6. The saturation test compares such a pair of hues directly.
             setControls(p, {{MP_Controls::ColorFilter::hue, -0.4f},
                             {MP_Controls::ColorFilter::intensity, 0.3f},
                             {MP_Controls::ColorFilter::desaturation, 0.0f}});
             layer(p, MP_Controls::ColorFilter::layer.row, 0, 60);
         }},
        {MP_Kernel::Greyscale, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::Greyscale::red, 0.9f},
                             {MP_Controls::Greyscale::yellow, 0.2f},
                             {MP_Controls::Greyscale::green, 0.5f},
                             {MP_Controls::Greyscale::cyan, 0.7f},
                             {MP_Controls::Greyscale::blue, 0.1f},
                             {MP_Controls::Greyscale::magenta, 0.6f}});
         }},
        {MP_Kernel::RGBTransform, nullptr,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::RGBTransform::redBlack, 0.1f},
                             {MP_Controls::RGBTransform::redGamma, 0.4f},
                             {MP_Controls::RGBTransform::redWhite, 0.9f},
                             {MP_Controls::RGBTransform::greenBlack, 0.0f},
                             {MP_Controls::RGBTransform::greenGamma, 0.6f},
                             {MP_Controls::RGBTransform::greenWhite, 1.0f},
                             {MP_Controls::RGBTransform::blueBlack, 0.2f},
                             {MP_Controls::RGBTransform::blueGamma, 0.5f},
                             {MP_Controls::RGBTransform::blueWhite, 0.8f}});
         }},
        {MP_Kernel::RGBTransform, nullptr,
         [](MP_Params& p)
         {
             // Red has its black point at 0.9, above its white point at 0.1, which gives a
             // negative span between them. The kernel has to cope with the reversed order, as
             // sliders can be set that way.
             setControls(p, {{MP_Controls::RGBTransform::redBlack, 0.9f},
                             {MP_Controls::RGBTransform::redGamma, 0.3f},
                             {MP_Controls::RGBTransform::redWhite, 0.1f},
                             {MP_Controls::RGBTransform::greenBlack, 0.0f},
                             {MP_Controls::RGBTransform::greenGamma, 0.5f},
                             {MP_Controls::RGBTransform::greenWhite, 1.0f},
                             {MP_Controls::RGBTransform::blueBlack, 0.0f},
                             {MP_Controls::RGBTransform::blueGamma, 0.7f},
                             {MP_Controls::RGBTransform::blueWhite, 1.0f}});
             layer(p, MP_Controls::RGBTransform::layer.row, 0, 30);
         }},
    };
    // Every entry runs with the guide flags unset here; the guided runs are a separate, shorter
    // pass afterwards.
    for (const SKernelCase& c : cases)
        expectRobust(c);
    // The guide image's path too.
    MP_UI_SetOptionFlags(0x1111);
    // By position these are GradationLagrange, LogGradationLagrange, HighlightRecover, LightShadow
    // and the LightShadowIter variant. The braced list copies the chosen entries, and the copies
    // last for the whole loop.
    for (const SKernelCase& c : {cases[0], cases[2], cases[8], cases[12], cases[14]})
        expectRobust(c);
    // The flags belong to the engine and not to a parameter block, so they stay in force until
    // changed. Without this line the two checks that follow would run on the guided path.
    MP_UI_SetOptionFlags(0);
    // The kernels reading the shared masking table refill it.
    expectIndependentOfEarlierRuns(cases[6], 30, 20);
    // Position 24 is the first ColorIntensity case, and position 6 above is the first BasicTools
    // case. Moving entries in the table would point these two checks at other kernels.
    expectIndependentOfEarlierRuns(cases[24], 30, 20);
}

// Settings at which a kernel leaves every sample alone, up to one unit.
TEST_F(ToneKernels, NeutralSettingsKeepThePicture)
{
    // Both sides are odd, so the picture doesn't divide evenly into pairs of columns or rows.
    const int w = 41, h = 23;
    const Image src = tonePictureWithEnds(w, h);
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
    };
    // The neutral position differs by kernel: the tone sliders of BasicTools, the gammas of
    // RGBTransform and both ExposureValue sliders rest at 0.5, the balance sliders at 0, and the
    // white balance at the colour 1, 1, 1.
    const SCase cases[] = {
        {MP_Kernel::BasicTools,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.5f},
                             {MP_Controls::BasicTools::contrast, 0.5f},
                             {MP_Controls::BasicTools::gamma, 0.5f}});
             // The mask is deliberately uneven. With all sliders at rest there is nothing to
             // weigh, so the picture has to survive whatever the mask says.
             spline(p, MP_Controls::BasicTools::masking.row, {0.3f, 1, 0.6f, 0.2f, 1, 0.8f});
         }},
        {MP_Kernel::Whitebalance,
         [](MP_Params& p) { setColour(p, MP_Controls::Whitebalance::colour.row, 1, 1, 1); }},
        {MP_Kernel::RGBTransform,
         [](MP_Params& p)
         {
             // Black at 0 and white at 1 map the full range onto itself, and 0.5 is the gamma
             // position that leaves the curve straight.
             setControls(p, {{MP_Controls::RGBTransform::redBlack, 0},
                             {MP_Controls::RGBTransform::redGamma, 0.5f},
                             {MP_Controls::RGBTransform::redWhite, 1},
                             {MP_Controls::RGBTransform::greenBlack, 0},
                             {MP_Controls::RGBTransform::greenGamma, 0.5f},
                             {MP_Controls::RGBTransform::greenWhite, 1},
                             {MP_Controls::RGBTransform::blueBlack, 0},
                             {MP_Controls::RGBTransform::blueGamma, 0.5f},
                             {MP_Controls::RGBTransform::blueWhite, 1}});
         }},
        {MP_Kernel::BalanceShadowLight,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BalanceShadowLight::shadows, 0},
                             {MP_Controls::BalanceShadowLight::lights, 0}});
         }},
        {MP_Kernel::BalanceRGBShadowLight,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BalanceRGBShadowLight::shadowsRed, 0},
                             {MP_Controls::BalanceRGBShadowLight::lightsRed, 0},
                             {MP_Controls::BalanceRGBShadowLight::shadowsGreen, 0},
                             {MP_Controls::BalanceRGBShadowLight::lightsGreen, 0},
                             {MP_Controls::BalanceRGBShadowLight::shadowsBlue, 0},
                             {MP_Controls::BalanceRGBShadowLight::lightsBlue, 0}});
         }},
        {MP_Kernel::ExposureValue,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ExposureValue::exposure, 0.5f},
                             {MP_Controls::ExposureValue::adjust, 0.5f}});
         }},
        {MP_Kernel::HighlightRecover,
         [](MP_Params& p)
         {
             // Strength 0 alone has to switch the kernel off; smoothing and contrast keep working
             // values to show that they have no effect by themselves.
             setControls(p, {{MP_Controls::HighlightRecover::strength, 0.0f},
                             {MP_Controls::HighlightRecover::smoothing, 0.5f},
                             {MP_Controls::HighlightRecover::contrast, 1.0f}});
         }},
        {MP_Kernel::ColorFilter,
         [](MP_Params& p)
         {
             // The hue is arbitrary: with intensity and desaturation both 0 it must not tint
             // anything.
             setControls(p, {{MP_Controls::ColorFilter::hue, 0.3f},
                             {MP_Controls::ColorFilter::intensity, 0.0f},
                             {MP_Controls::ColorFilter::desaturation, 0.0f}});
         }},
    };
    for (const SCase& c : cases)
    {
        const SRun r = runWith(c.name, src, w, h, c.setup);
        // A failed run ends the test here, because comparing the image of a failed run would say
        // nothing about neutrality.
        ASSERT_EQ(r.result, MP_SUCCESS) << c.name;
        // One unit out of 65535 is allowed for the trip from integer samples to floating point and
        // back.
        EXPECT_LE(maxDifference(r.image, src), 1) << c.name;
    }
    // The diagonal curves (the logarithmic one squares its points onto the diagonal again)
    // keep the picture within a percent: the curve's ends lie outside 0..1.
    for (const char* name : {MP_Kernel::GradationLagrange, MP_Kernel::LogGradationLagrange})
    {
        // Row 0 is passed directly because the same lambda serves both kernels, which relies on
        // both keeping their curve in that row. If one of them moved its curve, the diagonal would
        // land elsewhere.
        const SRun r = runWith(name, src, w, h, [](MP_Params& p) { diagonal(p, 0); });
        // Counts the samples that stray instead of failing at the first one, so the message shows
        // how widespread a deviation is.
        int far = 0;
        // Starts at sample 3 to skip the black pixel put in first, where a percentage allows
        // nothing. The tolerance is one percent but at least one unit: a sample of 20000 may move
        // by 200, one of 50 by 1, and the white pixel by 655.
        for (std::size_t i = 3; i < src.size(); ++i)
            far += std::abs(int(r.image[i]) - int(src[i])) > std::max(1, int(src[i]) / 100);
        EXPECT_EQ(far, 0) << name;
    }
    // With a zero mask the brightness, contrast and gamma sliders do nothing.
    const SRun r = runWith(MP_Kernel::BasicTools, src, w, h,
                           [](MP_Params& p)
                           {
                               // All three sliders are well off 0.5, so a zero mask that wasn't
                               // honoured would show clearly in the comparison below.
                               setControls(p, {{MP_Controls::BasicTools::brightness, 0.9f},
                                               {MP_Controls::BasicTools::contrast, 0.1f},
                                               {MP_Controls::BasicTools::gamma, 0.2f}});
                               spline(p, MP_Controls::BasicTools::masking.row, {0, 0, 0, 0, 0, 0});
                           });
    EXPECT_LE(maxDifference(r.image, src), 1);
}

// What the kernels do where they are not neutral, as documented.
TEST_F(ToneKernels, DocumentedDeparturesFromTheSource)
{
    // The picture holds one black pixel, one white pixel and 22 middle greys, so the samples 0 to
    // 8 cover black, white and grey in that order. The expectations below slice the result by
    // these positions.
    const int w = 6, h = 4;
    Image src = uniform(w, h, 32767, 32767, 32767);
    src[0] = src[1] = src[2] = 0;
    src[3] = src[4] = src[5] = 65535;
    // Colour intensity and vibrance lift black by the 0.001 offset, white stays.
    for (const char* name : {MP_Kernel::ColorIntensity, MP_Kernel::ColorVibrance})
    {
        // The slider is set by position and not by its control name, so the same call fits both
        // kernels.
        const SRun r = runWith(name, src, w, h, [](MP_Params& p) { sliders(p, {0.5625f}); });
        // 0.001 of the full range is 65.535, which is cut to 65 when stored. White is already at
        // the end of the range and stays at 65535.
        EXPECT_EQ(Image(r.image.begin(), r.image.begin() + 6), (Image{65, 65, 65, 65535, 65535, 65535})) << name;
        const SRun zeroMask = runWith(name, src, w, h,
                                      [](MP_Params& p)
                                      {
                                          // A strong slider under a mask of zeros: black still
                                          // comes out as 65, so the offset is applied
                                          // independently of the mask. Row 1 serves as the mask
                                          // row for both kernels.
                                          sliders(p, {0.9f});
                                          spline(p, 1, {0, 0, 0, 0, 0, 0});
                                      });
        EXPECT_EQ(zeroMask.image[0], 65) << name;
    }
    // Light and shadow at its defaults: black to 32, the middle grey to 32775, white kept.
    SRun r = runWith(MP_Kernel::LightShadow, src, w, h,
                     [](MP_Params& p)
                     {
                         setControls(p, {{MP_Controls::LightShadow::whiteClip, 1},
                                         {MP_Controls::LightShadow::blackClip, 0},
                                         {MP_Controls::LightShadow::lights, 0.5f},
                                         {MP_Controls::LightShadow::shadows, 0.5f}});
                     });
    // Exact values, so a change in rounding or in the order of the arithmetic fails here. Black
    // rises by 32 units and the grey by 8, from 32767 to 32775, which means that these defaults
    // are not a neutral setting.
    EXPECT_EQ(Image(r.image.begin(), r.image.begin() + 9), (Image{32, 32, 32, 65535, 65535, 65535, 32775, 32775, 32775}));
    // Any gradation turns a pixel of luminance index 0 black.
    Image dark = src;
    // The third pixel becomes almost black, with a single unit of blue. Its luminance of 0.07
    // truncates to index 0, and the test expects the pixel to lose even that unit.
    dark[6] = 0, dark[7] = 0, dark[8] = 1; // luminance 0.07
    // All these settings lift the tones strongly, so a dark pixel that turns black cannot be
    // explained by a darkening curve.
    const std::pair<const char*, operator_testing::Setup> curves[] = {
        {MP_Kernel::GradationLagrange,
         [](MP_Params& p) {
             spline(p, MP_Controls::GradationLagrange::curve.row, {0, 0.5f, 0.7f, 0.8f, 0.9f, 1});
         }},
        {MP_Kernel::ColorGradation,
         [](MP_Params& p)
         {
             // Rows 0 to 2 are the red, green and blue curves. Giving them the same points makes
             // the channel kernel comparable with the curves that work on luminance.
             for (int row = 0; row < 3; ++row)
                 spline(p, row, {0, 0.5f, 0.7f, 0.8f, 0.9f, 1});
         }},
        {MP_Kernel::AdjustLuminance,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::AdjustLuminance::deepShadows, 0.4f},
                             {MP_Controls::AdjustLuminance::shadows, 0.5f},
                             {MP_Controls::AdjustLuminance::lightShadows, 0.6f},
                             {MP_Controls::AdjustLuminance::darkMidtones, 0.65f},
                             {MP_Controls::AdjustLuminance::lightMidtones, 0.7f},
                             {MP_Controls::AdjustLuminance::darkLights, 0.8f},
                             {MP_Controls::AdjustLuminance::lights, 0.9f},
                             {MP_Controls::AdjustLuminance::brightLights, 0.95f}});
         }},
    };
    for (const auto& [name, setup] : curves)
    {
        r = runWith(name, dark, w, h, setup);
        // Samples 6 to 8 are the nearly black pixel, all channels of which must end at 0.
        EXPECT_EQ(Image(r.image.begin() + 6, r.image.begin() + 9), (Image{0, 0, 0})) << name;
        // Sample 9 is the red of the fourth pixel, a grey of 32767 on input. The margin proves
        // that the curve was really applied: at half range the first curve lies between its points
        // 0.7 and 0.8, well above 40000 / 65535, which is about 0.61.
        EXPECT_GT(r.image[9], 40000) << name; // the lifted grey
    }
    // The white balance gains of a warm pick.
    r = runWith(MP_Kernel::Whitebalance, uniform(2, 2, 20000, 20000, 20000), 2, 2,
                [](MP_Params& p) { setColour(p, MP_Controls::Whitebalance::colour.row, 0.8f, 0.5f, 0.5f); });
    // The picked colour has a mean of 0.6. The expected factors equal the square of 1 + mean -
    // channel: red gives 0.8 squared, or 0.64, and the other two give 1.1 squared, or 1.21. So
    // 20000 becomes 12800 in red and 24200 in green and blue: a warm pick cools the picture.
    EXPECT_NEAR(r.image[0], 20000 * 0.64, 2);
    EXPECT_NEAR(r.image[1], 20000 * 1.21, 2);
    EXPECT_NEAR(r.image[2], 20000 * 1.21, 2);
}

// Uses a ramp whose percentiles can be worked out by hand, so the mapping of the median and of the
// brightest pixel can be checked against a formula.
TEST_F(ToneKernels, PercentilePointsMapTheMedianToTheMiddle)
{
    // A grey ramp: at the default sliders the median maps to half, darker to less.
    const int w = 101, h = 3;
    // Grey values run from 2000 in column 0 to 42000 in column 100, the same in all three rows.
    // With 101 columns the median is exactly column 50, with 150 pixels darker and 150 brighter.
    Image ramp(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(2000 + x * 400);
    // Shadows 0, midtones 0.5 and lights 1 put the black point at the bottom, the median at the
    // middle and the white point at the top.
    const SRun r = runWith(MP_Kernel::percentbwpoint, ramp, w, h,
                           [](MP_Params& p)
                           {
                               setControls(p, {{MP_Controls::percentbwpoint::shadows, 0},
                                               {MP_Controls::percentbwpoint::midtones, 0.5f},
                                               {MP_Controls::percentbwpoint::lights, 1}});
                           });
    ASSERT_EQ(r.result, MP_SUCCESS);
    const double median = (2000 + 50 * 400) / 65535.0;
    // The median is 22000 / 65535, about 0.3357. The factor L / (L + 0.001) takes the expected
    // half down to about 0.4985, and the tolerance of 0.002 is about 131 units.
    EXPECT_NEAR(r.image[50 * 3] / 65535.0, 0.5 * median / (median + 0.001), 0.002);
    // Column 20 holds 10000 and has to stay below the median, so the mapping keeps the order of
    // the tones.
    EXPECT_LT(r.image[20 * 3], r.image[50 * 3]);
    // The brightest pixel is the highlight point: full brightness, scaled by L / (L + 0.001).
    const double top = (2000 + 100 * 400) / 65535.0;
    // Column 100 holds 42000, about 0.6409 of the range. Divided by 0.6419 this is about 0.998, so
    // the brightest pixel ends just short of full white.
    EXPECT_NEAR(r.image[100 * 3] / 65535.0, top / (top + 0.001), 0.002);
    // A raised shadow slider blackens the darkest pixels.
    const SRun shadow = runWith(MP_Kernel::percentbwpoint, ramp, w, h,
                                [](MP_Params& p)
                                {
                                    setControls(p, {{MP_Controls::percentbwpoint::shadows, 1},
                                                    {MP_Controls::percentbwpoint::midtones, 0.5f},
                                                    {MP_Controls::percentbwpoint::lights, 1}});
                                });
    // Columns 0 and 10, with 2000 and 6000 on input, must be exactly 0 and not merely darker: the
    // raised shadow point lies above both of them.
    EXPECT_EQ(shadow.image[0], 0);
    EXPECT_EQ(shadow.image[10 * 3], 0);
}

// Checks the direction of the sliders and curves by the mean of the whole picture, then the
// separation of the colour channels, and last a side effect of the logarithmic kernels on the
// caller's block.
TEST_F(ToneKernels, CurvesBendTheTones)
{
    const int w = 33, h = 21;
    const Image src = picture(w, h);
    // The mean runs over samples, not pixels, so the three channels count equally. The start value
    // 0.0 makes the sum a double; an integer start would make accumulate add in int and overflow
    // on larger pictures.
    const double mean = std::accumulate(src.begin(), src.end(), 0.0) / double(src.size());
    auto meanOf = [](const Image& img) { return std::accumulate(img.begin(), img.end(), 0.0) / double(img.size()); };
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
        int direction; // +1 brighter, -1 darker
    };
    const SCase cases[] = {
        {MP_Kernel::GradationLagrange,
         [](MP_Params& p) {
             // The inner points lie above the diagonal, 0.35 at 0.2 and 0.6 at 0.4, so the curve
             // brightens. The next case puts them below it, 0.1 at 0.2 and 0.25 at 0.4.
             spline(p, MP_Controls::GradationLagrange::curve.row, {0, 0.35f, 0.6f, 0.75f, 0.9f, 1});
         },
         1},
        {MP_Kernel::GradationLagrange,
         [](MP_Params& p) {
             spline(p, MP_Controls::GradationLagrange::curve.row, {0, 0.1f, 0.25f, 0.45f, 0.7f, 1});
         },
         -1},
        {MP_Kernel::AdjustLuminance,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::AdjustLuminance::deepShadows, 0.2f},
                             {MP_Controls::AdjustLuminance::shadows, 0.35f},
                             {MP_Controls::AdjustLuminance::lightShadows, 0.5f},
                             {MP_Controls::AdjustLuminance::darkMidtones, 0.6f},
                             {MP_Controls::AdjustLuminance::lightMidtones, 0.7f},
                             {MP_Controls::AdjustLuminance::darkLights, 0.8f},
                             {MP_Controls::AdjustLuminance::lights, 0.9f},
                             {MP_Controls::AdjustLuminance::brightLights, 0.95f}});
         },
         1},
        {MP_Kernel::BasicTools,
         [](MP_Params& p)
         {
             // The four BasicTools cases move one slider each and leave the others at 0.5, so the
             // direction found belongs to that slider. Brightness and gamma both brighten above
             // 0.5 and darken below it.
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.7f},
                             {MP_Controls::BasicTools::contrast, 0.5f},
                             {MP_Controls::BasicTools::gamma, 0.5f}});
         },
         1},
        {MP_Kernel::BasicTools,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.5f},
                             {MP_Controls::BasicTools::contrast, 0.5f},
                             {MP_Controls::BasicTools::gamma, 0.8f}});
         },
         1},
        {MP_Kernel::BasicTools,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.5f},
                             {MP_Controls::BasicTools::contrast, 0.5f},
                             {MP_Controls::BasicTools::gamma, 0.2f}});
         },
         -1},
        {MP_Kernel::BasicTools,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::BasicTools::brightness, 0.3f},
                             {MP_Controls::BasicTools::contrast, 0.5f},
                             {MP_Controls::BasicTools::gamma, 0.5f}});
         },
         -1},
        {MP_Kernel::LightShadow,
         [](MP_Params& p)
         {
             // Lights and shadows are raised together, so the two ends of the tonal range don't
             // pull the mean in opposite directions.
             setControls(p, {{MP_Controls::LightShadow::whiteClip, 1},
                             {MP_Controls::LightShadow::blackClip, 0},
                             {MP_Controls::LightShadow::lights, 0.8f},
                             {MP_Controls::LightShadow::shadows, 0.8f}});
         },
         1},
        {MP_Kernel::ExposureValue,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ExposureValue::exposure, 0.6f},
                             {MP_Controls::ExposureValue::adjust, 0.5f}});
         },
         1},
        {MP_Kernel::ExposureValue,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ExposureValue::exposure, 0.3f},
                             {MP_Controls::ExposureValue::adjust, 0.5f}});
         },
         -1},
        {MP_Kernel::HighlightRecover,
         [](MP_Params& p)
         {
             // Recovery and protection of highlights both work by pulling tones down, so they are
             // expected to lower the mean even at full strength.
             setControls(p, {{MP_Controls::HighlightRecover::strength, 1.0f},
                             {MP_Controls::HighlightRecover::smoothing, 0.3f},
                             {MP_Controls::HighlightRecover::contrast, 1.0f}});
         },
         -1},
        {MP_Kernel::HighlightProtect,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HighlightProtect::repeats, 0.5f},
                             {MP_Controls::HighlightProtect::strength, 1.0f},
                             {MP_Controls::HighlightProtect::curve, 0.2f}});
         },
         -1},
    };
    for (const SCase& c : cases)
    {
        const SRun r = runWith(c.name, src, w, h, c.setup);
        ASSERT_EQ(r.result, MP_SUCCESS) << c.name;
        // Multiplying by the direction turns both expectations into one comparison: a darker
        // result has a negative difference, and -1 makes it positive. The margin of 300 units,
        // about half a percent of the range, keeps rounding from passing as an effect.
        EXPECT_GT(c.direction * (meanOf(r.image) - mean), 300.0) << c.name << " " << meanOf(r.image);
    }
    // A colour channel curve moves its channel alone.
    const SRun red =
        runWith(MP_Kernel::ColorGradation, src, w, h,
                [](MP_Params& p)
                {
                    // The red curve lies above the diagonal at its inner points, so no red sample
                    // should fall, while green and blue keep diagonal rows.
                    spline(p, MP_Controls::ColorGradation::red.row, {0, 0.4f, 0.6f, 0.8f, 0.9f, 1});
                    diagonal(p, MP_Controls::ColorGradation::green.row);
                    diagonal(p, MP_Controls::ColorGradation::blue.row);
                });
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // The added unit allows for rounding down. The sum is computed in int, so a red of 65535
        // doesn't wrap to 0.
        ASSERT_GE(red.image[i] + 1, src[i]) << i;
        // Green may drift by two percent but at least by two units, so 20000 may move by 400 and a
        // sample near black by 2. The integer division yields int, which matches the other
        // argument of std::max.
        ASSERT_LE(std::abs(int(red.image[i + 1]) - int(src[i + 1])), std::max(2, src[i + 1] / 50)) << i;
    }
    // The logarithmic kernels square the caller's curve in place.
    auto block =
        blockFor(MP_Kernel::LogGradationLagrange,
                 [](MP_Params& p) {
                     spline(p, MP_Controls::LogGradationLagrange::curve.row, {0, 0.3f, 0.5f, 0.7f, 0.8f, 1});
                 });
    // The kernel is called directly because the block itself is inspected afterwards.
    Image out(src.size());
    // Both strides are 6 bytes, three 16-bit samples per pixel. The last two arguments are the
    // start and the span of the progress report, both 0 here; the highlight test passes real
    // values for them.
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::LogGradationLagrange, w, h, src.data(), out.data(), 6, 6,
                                 block.get(), -1, 0, 0),
              MP_SUCCESS);
    // Entries 2 and 3 are x and y of the second curve point. They started as 0.2 and 0.3 and are
    // 0.04 and 0.09 after the run. The block is therefore changed by the call, and a second run
    // with it would start from the squared curve, so a caller has to set the curve again first.
    EXPECT_FLOAT_EQ(MP_controlsOf(*block).at(MP_Controls::LogGradationLagrange::curve, 3), 0.09f);
    EXPECT_FLOAT_EQ(MP_controlsOf(*block).at(MP_Controls::LogGradationLagrange::curve, 2), 0.04f);
}

// Measures colourfulness with one number per picture and checks that the kernels raise it, lower
// it or remove it as their settings demand. The end of the test turns to the hue circle of the
// colour filter.
TEST_F(ToneKernels, SaturationKernelsSpreadOrFlattenColours)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    // Averages the distance between the largest and the smallest channel of a pixel over the
    // picture. A grey pixel adds 0 and (50000, 10000, 10000) adds 40000. The samples are promoted
    // to int before the subtraction.
    auto spread = [](const Image& img)
    {
        double s = 0;
        for (std::size_t i = 0; i < img.size(); i += 3)
            s += std::max({img[i], img[i + 1], img[i + 2]}) - std::min({img[i], img[i + 1], img[i + 2]});
        return s / double(img.size() / 3);
    };
    const double before = spread(src);
    for (const char* name : {MP_Kernel::ColorIntensity, MP_Kernel::ColorVibrance})
    {
        // The sliders at 0.9 and 0.1 have to change the spread by more than 20 and 10 percent, so
        // a kernel that returned its input unchanged would fail on both lines.
        EXPECT_GT(spread(runWith(name, src, w, h, [](MP_Params& p) { sliders(p, {0.9f}); }).image), before * 1.2) << name;
        EXPECT_LT(spread(runWith(name, src, w, h, [](MP_Params& p) { sliders(p, {0.1f}); }).image), before * 0.9) << name;
    }
    // Strength 0: grey where the mask is 1.
    EXPECT_LT(spread(runWith(MP_Kernel::ColorIntensity, src, w, h,
                             [](MP_Params& p) {
                                 // Only the strength is set, and the mask keeps the values of the
                                 // prepared block. The limit of 3 units, not 0, leaves room for
                                 // rounding that differs between the channels.
                                 setControls(p, {{MP_Controls::ColorIntensity::strength, 0.0f}});
                             })
                         .image),
              3.0);
    // A full loss of colour and the neutral greyscale give grey pixels.
    EXPECT_LT(spread(runWith(MP_Kernel::ColorFilter, src, w, h,
                             [](MP_Params& p)
                             {
                                 // Full desaturation has to win over the tint: hue and intensity
                                 // are set, yet the pixels come out grey, to less than one unit on
                                 // average.
                                 setControls(p, {{MP_Controls::ColorFilter::hue, 0.2f},
                                                 {MP_Controls::ColorFilter::intensity, 0.3f},
                                                 {MP_Controls::ColorFilter::desaturation, 1.0f}});
                             })
                         .image),
              1.0);
    const SRun grey = runWith(MP_Kernel::Greyscale, src, w, h,
                              [](MP_Params& p)
                              {
                                  setControls(p, {{MP_Controls::Greyscale::red, 0.5f},
                                                  {MP_Controls::Greyscale::yellow, 0.5f},
                                                  {MP_Controls::Greyscale::green, 0.5f},
                                                  {MP_Controls::Greyscale::cyan, 0.5f},
                                                  {MP_Controls::Greyscale::blue, 0.5f},
                                                  {MP_Controls::Greyscale::magenta, 0.5f}});
                              });
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // Red and green must be identical, not just close, because one grey value is meant to be
        // written to the channels.
        ASSERT_EQ(grey.image[i], grey.image[i + 1]);
        // The factor is 0.3333, not a third, and the difference matters in bright pixels. For
        // white, 196605 * 0.3333 is about 65528, almost 7 units below 65535 and outside the
        // tolerance of 1.5.
        ASSERT_NEAR(grey.image[i], (src[i] + src[i + 1] + src[i + 2]) * 0.3333, 1.5) << i;
    }
    // A red filter lightens red against blue; the hue wraps around: -1/6 is magenta, as 5/6.
    Image colours = uniform(2, 1, 50000, 10000, 10000);
    // Moves the brightness of the second pixel from red to blue: it becomes (10000, 10000, 50000),
    // the mirror image of the first.
    colours[3] = 10000, colours[5] = 50000;
    const SRun redFilter = runWith(MP_Kernel::ColorFilter, colours, 2, 1,
                                   [](MP_Params& p)
                                   {
                                       // Full desaturation leaves only the brightness to compare,
                                       // and hue 0 is the red end of the circle.
                                       setControls(p, {{MP_Controls::ColorFilter::hue, 0.0f},
                                                       {MP_Controls::ColorFilter::intensity, 0.25f},
                                                       {MP_Controls::ColorFilter::desaturation, 1.0f}});
                                   });
    // Samples 0 and 3 are the reds of the two pixels. Both pixels are grey by now, so one channel
    // is enough to compare their brightness.
    EXPECT_GT(redFilter.image[0], redFilter.image[3] + 10000);
    const SRun below = runWith(MP_Kernel::ColorFilter, src, w, h,
                               [](MP_Params& p)
                               {
                                   // Adding a full turn to -1/6 gives 5/6, so the two runs
                                   // describe the same filter. They may differ by one unit because
                                   // the fractions are not exact in floating point.
                                   setControls(p, {{MP_Controls::ColorFilter::hue, -1.0f / 6.0f},
                                                   {MP_Controls::ColorFilter::intensity, 0.25f},
                                                   {MP_Controls::ColorFilter::desaturation, 0.5f}});
                               });
    const SRun above = runWith(MP_Kernel::ColorFilter, src, w, h,
                               [](MP_Params& p)
                               {
                                   setControls(p, {{MP_Controls::ColorFilter::hue, 5.0f / 6.0f},
                                                   {MP_Controls::ColorFilter::intensity, 0.25f},
                                                   {MP_Controls::ColorFilter::desaturation, 0.5f}});
                               });
    EXPECT_LE(maxDifference(below.image, above.image), 1);
    // The first index is the channel, red, green or blue, and the second the hue in sixths of a
    // turn: 1 is yellow, 3 cyan, 4 blue and 5 magenta. Hue 5/6 therefore falls on column 5, the
    // magenta anchor used just above.
    EXPECT_FLOAT_EQ(MP_colorFilterAnchors[0][5], 1.0f);  // magenta has red
    EXPECT_FLOAT_EQ(MP_colorFilterAnchors[1][3], 1.0f);  // cyan has green
    EXPECT_FLOAT_EQ(MP_colorFilterAnchors[2][1], 0.1f);  // yellow has little blue
    EXPECT_FLOAT_EQ(MP_colorFilterAnchors[2][4], 1.0f);  // blue
}

// Checks that normalising widens a narrow range at both ends, then the case where the picture has
// no range at all.
TEST_F(ToneKernels, BalanceStretchesTheDarkAndBrightColours)
{
    // A dull picture between 20 % and 70 %: normalising widens it.
    const int w = 40, h = 30;
    Image src = picture(w, h);
    // Halving and shifting maps 0 to 13000 and 65535 to 45767, which leaves room on both sides for
    // the stretch. The fraction is cut off when the value is stored.
    for (auto& s : src)
        s = std::uint16_t(13000 + s * 0.5);
    for (const char* name : {MP_Kernel::BalanceShadowLight, MP_Kernel::BalanceRGBShadowLight})
    {
        // One list of six values serves both kernels; six is the number of sliders of the RGB
        // variant, and the other one names only two.
        const SRun r = runWith(name, src, w, h, [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}); });
        ASSERT_EQ(r.result, MP_SUCCESS);
        // The iterators point into the source and result images, which stay unchanged and alive
        // until the comparisons are done.
        const auto [lo0, hi0] = std::minmax_element(src.begin(), src.end());
        const auto [lo1, hi1] = std::minmax_element(r.image.begin(), r.image.end());
        // Both ends have to move outwards by more than 2000 units, so neither a plain shift nor a
        // plain brightening of the picture would pass.
        EXPECT_LT(*lo1, *lo0 - 2000) << name;
        EXPECT_GT(*hi1, *hi0 + 2000) << name;
    }
    // One colour: no dark set, the black point stays 0 and every sample joins the bright set.
    const Image flat = uniform(20, 10, 30000, 20000, 10000);
    // With black at 0 and the white point of a channel at its only value, 30000, 20000 and 10000
    // are each divided by themselves. A flat coloured picture thus turns white and loses its tint.
    const SRun r = runWith(MP_Kernel::BalanceRGBShadowLight, flat, 20, 10,
                           [](MP_Params& p)
                           {
                               setControls(p, {{MP_Controls::BalanceRGBShadowLight::shadowsRed, 0.5f},
                                               {MP_Controls::BalanceRGBShadowLight::lightsRed, 0.5f},
                                               {MP_Controls::BalanceRGBShadowLight::shadowsGreen, 0.5f},
                                               {MP_Controls::BalanceRGBShadowLight::lightsGreen, 0.5f},
                                               {MP_Controls::BalanceRGBShadowLight::shadowsBlue, 0.5f},
                                               {MP_Controls::BalanceRGBShadowLight::lightsBlue, 0.5f}});
                           });
    // Checks the three channels of the first pixel, and one unit below full white is accepted for
    // rounding.
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(r.image[c], 65534) << c;
}

// Gathers inputs on which a luminance formula can break down, pure white and pure black, and then
// the progress report of the recovery kernel.
TEST_F(ToneKernels, HighlightKernelsKeepEdgeCases)
{
    // Highlight protection with all channels at white and weights below 1: the pixel stays.
    const Image white = uniform(3, 2, 65535, 65535, 65535);
    SRun r = runWith(MP_Kernel::HighlightProtect, white, 3, 2,
                     [](MP_Params& p)
                     {
                         setControls(p, {{MP_Controls::HighlightProtect::repeats, 0.5f},
                                         {MP_Controls::HighlightProtect::strength, 1.0f},
                                         {MP_Controls::HighlightProtect::curve, 0.5f}});
                         // The weights add up to 0.8, so a white pixel has a luminance of only 0.8
                         // while all its channels are at the maximum. They are set directly in the
                         // block, since they are not among the kernel's sliders.
                         p.lumr = 0.2f, p.lumg = 0.5f, p.lumb = 0.1f;
                     });
    // Compared exactly and as a whole picture: the pixel may not move by a single unit, although
    // strength is at its end.
    EXPECT_EQ(r.image, white);
    // Black pixels too (luminance 0).
    r = runWith(MP_Kernel::HighlightProtect, Image(18, 0), 3, 2,
                [](MP_Params& p)
                {
                    setControls(p, {{MP_Controls::HighlightProtect::repeats, 0.5f},
                                    {MP_Controls::HighlightProtect::strength, 1.0f},
                                    {MP_Controls::HighlightProtect::curve, 0.5f}});
                });
    // 18 samples are the 3 by 2 pixels with three channels. Black has to stay black, where a
    // division by the luminance would otherwise have 0 below the line.
    EXPECT_EQ(r.image, Image(18, 0));
    // Recovery reports its whole span after its four rounds.
    MP_UI_ResetGlobalCalculationProgress();
    const Image src = picture(20, 12);
    auto block = blockFor(MP_Kernel::HighlightRecover,
                          [](MP_Params& p)
                          {
                              setControls(p, {{MP_Controls::HighlightRecover::strength, 0.8f},
                                              {MP_Controls::HighlightRecover::smoothing, 0.5f},
                                              {MP_Controls::HighlightRecover::contrast, 1.0f}});
                          });
    Image out(src.size());
    // The last two arguments are the progress already reached, 0.2, and the share this call may
    // add, 0.5.
    ASSERT_EQ(MP_calcPixelByName(MP_Kernel::HighlightRecover, 20, 12, src.data(), out.data(), 6, 6, block.get(), -1,
                                 0.2f, 0.5f),
              MP_SUCCESS);
    // 0.2 + 0.5 = 0.7: the kernel has to use up its whole share. If its rounds added less,
    // progress would jump when the next step of a longer calculation starts at its own offset.
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f);
}

// A preset's strength beyond the slider's end acts as the end, never overflows.
TEST_F(ToneKernels, RecoveryStrengthBeyondTheSliderActsAsItsEnd)
{
    const Image src = picture(20, 12);
    const SRun full = runWith(MP_Kernel::HighlightRecover, src, 20, 12,
                              [](MP_Params& p)
                              {
                                  setControls(p, {{MP_Controls::HighlightRecover::strength, 1.0f},
                                                  {MP_Controls::HighlightRecover::smoothing, 0.5f},
                                                  {MP_Controls::HighlightRecover::contrast, 1.0f}});
                              });
    // Differs from the run before in the strength alone, so a difference in the images can only
    // come from the oversized value.
    const SRun huge = runWith(MP_Kernel::HighlightRecover, src, 20, 12,
                              [](MP_Params& p)
                              {
                                  setControls(p, {{MP_Controls::HighlightRecover::strength, 1e9f},
                                                  {MP_Controls::HighlightRecover::smoothing, 0.5f},
                                                  {MP_Controls::HighlightRecover::contrast, 1.0f}});
                              });
    ASSERT_EQ(full.result, MP_SUCCESS);
    ASSERT_EQ(huge.result, MP_SUCCESS);
    // Exact equality, not a tolerance: the value has to be limited before it enters the
    // arithmetic, so both runs compute with the same number.
    EXPECT_EQ(huge.image, full.image);
}

// With a guide image the luminance can exceed 1: the results still stay in range.
TEST_F(ToneKernels, GuidedLightShadowStaysInRange)
{
    // Switches on the guide images; the overshoot this test is about arises only on that path.
    MP_UI_SetOptionFlags(0x1111);
    const int w = 24, h = 16;
    // The picture is all white except for the top row, where the loop takes the blue out of every
    // second pixel and leaves yellow ones. The guide thus has a step between bright and slightly
    // darker pixels.
    Image src = uniform(w, h, 65535, 65535, 65535);
    for (int x = 0; x < w; x += 2)
        src[std::size_t(x) * 3 + 2] = 0; // coloured pixels in the top row
    const SRun r = runWith(MP_Kernel::LightShadow, src, w, h,
                           [](MP_Params& p)
                           {
                               // Lights and shadows are pushed close to their ends, which lifts
                               // tones that are already at the top of the range.
                               setControls(p, {{MP_Controls::LightShadow::whiteClip, 1},
                                               {MP_Controls::LightShadow::blackClip, 0},
                                               {MP_Controls::LightShadow::lights, 0.9f},
                                               {MP_Controls::LightShadow::shadows, 0.9f}});
                           });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Starts with the second row, as the top row holds the coloured pixels. The lower bound also
    // catches overflow: 65600 stored in 16 bits would wrap to 64 and appear as a black speck in
    // white.
    for (std::size_t i = 3 * w; i < src.size(); ++i)
        ASSERT_GT(r.image[i], 60000) << i; // white stays near white, never wraps to dark
}

// Makes the engine's allocations fail one after the other and checks that the output stays
// untouched, then passes missing buffers to the variant that gets them from its caller.
TEST_F(ToneKernels, WithoutBuffersNothingIsWritten)
{
    const Image src = picture(10, 8);
    struct SCase
    {
        const char* name;
        int blocks; // engine allocations the kernel takes
        operator_testing::Setup setup;
    };
    // The counts have to follow the kernels and hold with the guide flags set. If a kernel takes
    // one more allocation, its number must rise too, or the failure of the last one goes untested.
    const SCase cases[] = {
        {MP_Kernel::GradationLagrange, 1, nullptr},
        {MP_Kernel::LogGradationLagrange, 2, nullptr},
        {MP_Kernel::AdjustLuminance, 2, nullptr},
        {MP_Kernel::ColorGradation, 1, nullptr},
        {MP_Kernel::BasicTools, 1, nullptr},
        {MP_Kernel::HighlightRecover, 3, nullptr},
        {MP_Kernel::HighlightProtect, 1, nullptr},
        {MP_Kernel::LightShadow, 2, nullptr},
        {MP_Kernel::ColorLightShadow, 1, nullptr},
        {MP_Kernel::ExposureValue, 2, nullptr},
        {MP_Kernel::BalanceShadowLight, 2, nullptr},
        {MP_Kernel::percentbwpoint, 1, nullptr},
        {MP_Kernel::ColorIntensity, 1, nullptr},
        {MP_Kernel::RGBTransform, 2,
         [](MP_Params& p) { layer(p, MP_Controls::RGBTransform::layer.row, 0, 50); }},
    };
    MP_UI_SetOptionFlags(0x1111); // the guides are asked for too
    // Lets 0, 1 and so on up to one less than the needed allocations succeed, so each of them is
    // the first to fail once. HighlightRecover with 3 is run with 0, 1 and 2 allowed. A fresh
    // block is built for each run, so nothing a kernel writes into its block carries over to the
    // next.
    for (const SCase& c : cases)
        for (int allowed = 0; allowed < c.blocks; ++allowed)
            expectNothingWrittenWithout(c.name, allowed, *blockFor(c.name, c.setup), src, 10, 8);
    MP_UI_SetOptionFlags(0);
    // The work-buffer variant refuses missing buffers.
    auto block = blockFor(MP_Kernel::LightShadow, nullptr);
    // Filled with a recognisable value, not zeros, so that a kernel writing black before it
    // notices the missing buffer would be caught as well.
    Image out(src.size(), 0xBEEF);
    // Sized for the 10 by 8 picture: 80 grey samples and 240 work samples. The two calls leave out
    // one buffer each, so both checks in the kernel are reached separately.
    std::vector<std::uint16_t> grey(80), work(240);
    EXPECT_EQ(MP_calcPixelLightShadowIter(10, 8, src.data(), out.data(), 6, 6, block.get(), nullptr, work.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelLightShadowIter(10, 8, src.data(), out.data(), 6, 6, block.get(), grey.data(), nullptr), MP_OUTOFMEMORY);
    // Compared once after both calls; a write by either of them would remain visible here.
    EXPECT_EQ(out, Image(src.size(), 0xBEEF));
}

// None of these kernels has a twin in the device program: they always run on the processor.
TEST_F(ToneKernels, NoKernelOfTheFamilyLeavesTheProcessor)
{
    // The list goes beyond the kernels exercised above and takes in further ones such as the
    // weighed black and white conversions and the dynamic luminance pair. A kernel that gets a
    // device version has to be taken off it.
    for (const char* name :
         {MP_Kernel::GradationLagrange, MP_Kernel::LogGradationLagrange, MP_Kernel::AdjustLuminance,
          MP_Kernel::ColorGradation, MP_Kernel::LogColorGradation, MP_Kernel::BasicTools, MP_Kernel::HighlightRecover,
          MP_Kernel::HighlightProtect, MP_Kernel::ColorIntensity, MP_Kernel::ColorVibrance, MP_Kernel::ColorFilter,
          MP_Kernel::Greyscale, MP_Kernel::LightShadow, MP_Kernel::ColorLightShadow, MP_Kernel::ExposureValue,
          MP_Kernel::BalanceShadowLight, MP_Kernel::BalanceRGBShadowLight, MP_Kernel::percentbwpoint,
          MP_Kernel::Whitebalance, MP_Kernel::RGBTransform, MP_Kernel::WeighedBW, MP_Kernel::HalfWeighedBW,
          MP_Kernel::WeighedRGB, MP_Kernel::AutoRGBTransform, MP_Kernel::BWcorrection, MP_Kernel::ToneCalibrate,
          MP_Kernel::HistogramEqualize, MP_Kernel::DynamicLuminance, MP_Kernel::DoubleDynamicLuminance,
          MP_Kernel::BleachBypass, MP_Kernel::SinCity, MP_Kernel::InvSinCity})
    {
        EXPECT_EQ(MP_kernelRunsOnCPU(name), 1) << name;
        // Running on the processor needs something to run: the kernel's entry must carry a driver,
        // or the answer checked above would lead nowhere.
        EXPECT_NE(MP_findKernel(name)->driver, nullptr) << name;
    }
}
