// Colour mix, temperature, tint and red eyes, the hue kernels, the colour styles, the
// chromatic zoom and the colour-space conversion: robustness by name, the settings that
// leave a picture alone, the exact promises, and what each does to a picture.

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <algorithm>
#include <cmath>

using namespace operator_testing;
using namespace tone_testing;

namespace
{
// Runs colour kernels on small pictures and compares the result with the source, with a value
// worked out by hand, or with a second run that has to agree. A setup function fills the parameter
// block, apply() runs the kernel by name on that block and hands back the picture, and the test
// judges the samples. The table kColourCases feeds two tests, so a kernel added there has to be
// robust and has to run on the processor as well. Thread count and option flags are global engine
// state, so the tests that change them set them back.
class ColourFamily : public helpers_testing::EngineState
{
};

// A picture with black, white, greys and pure colours in its first pixels.
Image colourPictureWithEnds(int w, int h)
{
    // The landscape fills the picture first and the fixed pixels then overwrite its start, so one
    // picture holds both the extremes and ordinary colours. Tests that read pixel 0 of the result
    // are therefore reading black.
    Image src = picture(w, h);
    // Eight pixels, so w * h must be at least 8, or the copy below runs past the end. The smallest
    // picture asked for here is 9 x 5, which has 45. The last entry, 6553, is a dark grey at a
    // tenth of full scale, where small offsets in a kernel show most.
    const std::uint16_t fixed[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {30000, 30000, 30000},
                                      {65535, 0, 0},     {0, 65535, 0},         {0, 0, 65535},
                                      {65535, 65535, 0}, {6553, 6553, 6553}};
    for (std::size_t k = 0; k < std::size(fixed); ++k)
        std::copy(fixed[k], fixed[k] + 3, src.begin() + std::ptrdiff_t(3 * k));
    return src;
}

void identity(MP_Params& p, int row)
{
    // The matrix lies row after row in nine entries, so the diagonal is at 0, 4 and 8, the indices
    // divisible by 4. Entries past the ninth keep what they held.
    for (int i = 0; i < 9; ++i)
        p.p[row][i] = i % 4 == 0 ? 1.0f : 0.0f;
}

void identities(MP_Params& p)
{
    // Two identities must give the picture back bit for bit. In the fixed-point rule checked in
    // ExactPromises, a sample of 30000 becomes 30000 * 1024 >> 8 = 120000 after the first matrix
    // and 120000 * 1024 >> 12 = 30000 after the second.
    identity(p, MP_Controls::ColorSpaceConversion::matrixA.row);
    identity(p, MP_Controls::ColorSpaceConversion::matrixB.row);
}

// The soft kernels with the caller's buffers, as the iterative tone mapping runs them.
template <auto Iter> int withOwnBuffers(int w, int h, const std::uint16_t* s, std::uint16_t* d, int a, int b, MP_Params* p)
{
    // These buffers live just for this call, which lets a kernel with three extra arguments pass
    // as an ordinary Driver. Both signed planes hold one value per pixel. The vectors start at
    // zero, so a run never sees what an earlier one left behind.
    std::vector<std::int16_t> plane(std::size_t(w) * h), work(std::size_t(w) * h);
    // The guide holds three samples per pixel, like the picture itself. A buffer of one value per
    // pixel would be a third of the size the kernel is given elsewhere in these tests.
    std::vector<std::uint16_t> guide(std::size_t(w) * h * 3);
    return Iter(w, h, s, d, a, b, p, plane.data(), guide.data(), work.data());
}
// The kernel is a template argument and not a captured value, so each instantiation is a plain
// function whose address fits in a constexpr Driver and in the case table.
constexpr Driver kSoftContrastIter = &withOwnBuffers<&MP_calcPixelSoftContrastIter>;
constexpr Driver kSoftDetailIter = &withOwnBuffers<&MP_calcPixelSoftDetailIter>;

// The kernels of this family with a setting away from neutral and their layer rows.
struct SColourCase
{
    // Kernel name, driver and setup. With a null driver the kernel runs through its registered
    // name. With a driver given, that function runs instead, and the test of the processor rule
    // skips the entry.
    SKernelCase kernel;
    int geometryRow; // -1: no layer or geometry row
};

// A kernel may stand here more than once, for settings on both sides of neutral or for a second
// driver. Entries with a null driver must name a registered kernel that runs on the processor,
// since OnlyTheColourSpaceConversionMayLeaveTheProcessor walks this same table.
const SColourCase kColourCases[] = {
    {{MP_Kernel::ColorMix, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::ColorMix::amount, 0.6f}});
          setColour(p, MP_Controls::ColorMix::colour.row, 0.9f, 0.6f, 0.2f);
          layer(p, MP_Controls::ColorMix::layer.row, 0, 100);
      }},
     3},
    {{MP_Kernel::ColorTemperature, nullptr,
      [](MP_Params& p) {
          setControls(p, {{MP_Controls::ColorTemperature::temperature, 0.8f}});
      }},
     3},
    {{MP_Kernel::ColorTemperature, nullptr,
      [](MP_Params& p)
      {
          // Neutral for the temperature is about 0.354, so 0.8 above and 0.1 here lie on opposite
          // sides of it. This entry also bends the masking curve, so the masked path is run with a
          // setting that changes the picture.
          setControls(p, {{MP_Controls::ColorTemperature::temperature, 0.1f}});
          spline(p, MP_Controls::ColorTemperature::masking.row, {1, 0.8f, 0.6f, 0.6f, 0.8f, 1});
      }},
     3},
    {{MP_Kernel::ColorTint, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::ColorTint::amount, 0.7f}});
          spline(p, MP_Controls::ColorTint::curve.row, {0.2f, 0.4f, 0.6f, 0.6f, 0.3f, 0});
          layer(p, MP_Controls::ColorTint::layer.row, 0, 100);
      }},
     3},
    {{MP_Kernel::RedEyes, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::RedEyes::strength, 0.85f}});
          layer(p, MP_Controls::RedEyes::layer.row, 0, 100);
      }},
     2},
    {{MP_Kernel::HSL, nullptr,
      [](MP_Params& p)
      {
          // The three sliders are neutral at 0.5. The hue offset counts in full turns, so 0.6
          // turns by (0.6 - 0.5) * 360 = 36 degrees. Saturation goes up and exposure slightly
          // down.
          setControls(p, {{MP_Controls::HSL::hue, 0.6f},
                          {MP_Controls::HSL::saturation, 0.7f},
                          {MP_Controls::HSL::exposure, 0.45f}});
          spline(p, MP_Controls::HSL::masking.row, {0.3f, 1, 1, 1, 0.7f, 0.2f});
      }},
     5},
    {{MP_Kernel::AdjustHSL, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::AdjustHSL::hue, 0.3f},
                          {MP_Controls::AdjustHSL::saturation, 0.8f},
                          {MP_Controls::AdjustHSL::exposure, 0.6f},
                          {MP_Controls::AdjustHSL::tolerance, 0.2f}});
          setColour(p, MP_Controls::AdjustHSL::target.row, 0.3f, 0.5f, 0.9f);
      }},
     6},
    {{MP_Kernel::HueShift, nullptr,
      [](MP_Params& p)
      {
          // The values alternate above and below the neutral 0.5 around the whole hue circle,
          // violet to red included. Neighbouring bands therefore turn in opposite directions,
          // which puts the most strain on the blend between them.
          setControls(p, {{MP_Controls::HueShift::red, 0.6f},
                          {MP_Controls::HueShift::yellow, 0.4f},
                          {MP_Controls::HueShift::green, 0.7f},
                          {MP_Controls::HueShift::cyan, 0.3f},
                          {MP_Controls::HueShift::blue, 0.8f},
                          {MP_Controls::HueShift::violet, 0.2f}});
      }},
     7},
    {{MP_Kernel::HueExpose, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::HueExpose::red, 0.8f},
                          {MP_Controls::HueExpose::yellow, 0.6f},
                          {MP_Controls::HueExpose::green, 0.3f},
                          {MP_Controls::HueExpose::cyan, 0.7f},
                          {MP_Controls::HueExpose::blue, 0.9f},
                          {MP_Controls::HueExpose::violet, 0.4f}});
      }},
     7},
    {{MP_Kernel::Negative, nullptr, [](MP_Params& p) { layer(p, MP_Controls::Negative::layer.row, 0, 100); }},
     1},
    {{MP_Kernel::Sepia, nullptr,
      [](MP_Params& p)
      {
          spline(p, MP_Controls::Sepia::curve.row, {0.2f, 0.6f, 0.9f, 0.9f, 0.6f, 0.3f});
          setColour(p, MP_Controls::Sepia::tone.row, 0.9f, 0.7f, 0.4f);
          layer(p, MP_Controls::Sepia::layer.row, 0, 100);
      }},
     3},
    {{MP_Kernel::GammaColor, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::GammaColor::red, 0.3f},
                          {MP_Controls::GammaColor::green, 0.6f},
                          {MP_Controls::GammaColor::blue, 0.8f}});
      }},
     4},
    {{MP_Kernel::SigmoidColor, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::SigmoidColor::red, 0.4f},
                          {MP_Controls::SigmoidColor::redSpread, 0.5f},
                          {MP_Controls::SigmoidColor::green, 0.6f},
                          {MP_Controls::SigmoidColor::greenSpread, 0.2f},
                          {MP_Controls::SigmoidColor::blue, 0.5f},
                          {MP_Controls::SigmoidColor::blueSpread, 0.9f}});
      }},
     7},
    {{MP_Kernel::ColorPalette, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::ColorPalette::red, 0.8f},
                          {MP_Controls::ColorPalette::orange, 0.6f},
                          {MP_Controls::ColorPalette::yellow, 0.3f},
                          {MP_Controls::ColorPalette::green, 0.7f},
                          {MP_Controls::ColorPalette::skyBlue, 0.9f},
                          {MP_Controls::ColorPalette::royalBlue, 0.2f},
                          {MP_Controls::ColorPalette::purple, 0.5f},
                          {MP_Controls::ColorPalette::magenta, 0.6f}});
      }},
     9},
    {{MP_Kernel::ColorSpectrum, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::ColorSpectrum::red, 0.8f},
                          {MP_Controls::ColorSpectrum::orange, 0.6f},
                          {MP_Controls::ColorSpectrum::yellow, 0.3f},
                          {MP_Controls::ColorSpectrum::green, 0.7f},
                          {MP_Controls::ColorSpectrum::skyBlue, 0.9f},
                          {MP_Controls::ColorSpectrum::royalBlue, 0.2f},
                          {MP_Controls::ColorSpectrum::purple, 0.5f},
                          {MP_Controls::ColorSpectrum::magenta, 0.6f}});
          layer(p, MP_Controls::ColorSpectrum::layer.row, 0, 100);
      }},
     9},
    {{MP_Kernel::ColorBalance, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::ColorBalance::cyanRed, 0.3f},
                          {MP_Controls::ColorBalance::magentaGreen, 0.55f},
                          {MP_Controls::ColorBalance::yellowBlue, 0.7f}});
      }},
     4},
    {{MP_Kernel::ColorExchange, nullptr,
      [](MP_Params& p)
      {
          // These amounts are neutral at 0 and not at 0.5, and 1 exchanges a pair completely. All
          // three are partial here, so the exchanges act on each other's results.
          setControls(p, {{MP_Controls::ColorExchange::redGreen, 0.3f},
                          {MP_Controls::ColorExchange::redBlue, 0.6f},
                          {MP_Controls::ColorExchange::greenBlue, 0.2f}});
      }},
     4},
    {{MP_Kernel::ChromaticZoom, nullptr,
      [](MP_Params& p)
      {
          // Neutral is 0.5 for each channel, so green lies on one side of it and blue and red on
          // the other. The centre is off the middle in both directions, so a mix-up of x and y
          // would not cancel out.
          setControls(p, {{MP_Controls::ChromaticZoom::green, 0.2f},
                          {MP_Controls::ChromaticZoom::blue, 0.7f},
                          {MP_Controls::ChromaticZoom::red, 0.9f}});
          setRow4(p, MP_Controls::ChromaticZoom::centre.row, 0.4f, 0.6f, 0, 0);
      }},
     6},
    {{MP_Kernel::SoftContrast, nullptr,
      [](MP_Params& p)
      {
          // Neutral strength is 0.5. This entry goes below it, the next goes above it, and the
          // third runs the variant that takes the caller's buffers.
          setControls(p, {{MP_Controls::SoftContrast::smoothing, 0.75f},
                          {MP_Controls::SoftContrast::strength, 0.375f}});
      }},
     4},
    {{MP_Kernel::SoftContrast, nullptr,
      [](MP_Params& p)
      {
          setControls(
              p, {{MP_Controls::SoftContrast::smoothing, 0.3f}, {MP_Controls::SoftContrast::strength, 0.8f}});
      }},
     4},
    {{MP_Kernel::SoftContrast, kSoftContrastIter,
      [](MP_Params& p)
      {
          setControls(
              p, {{MP_Controls::SoftContrast::smoothing, 0.6f}, {MP_Controls::SoftContrast::strength, 0.3f}});
      }},
     4},
    {{MP_Kernel::LuminanceContrast, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::LuminanceContrast::strength, 0.5f},
                          {MP_Controls::LuminanceContrast::details, 0.5f},
                          {MP_Controls::LuminanceContrast::brightness, 0.5f}});
      }},
     5},
    {{MP_Kernel::LuminanceContrast, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::LuminanceContrast::strength, 0.8f},
                          {MP_Controls::LuminanceContrast::details, 0.1f},
                          {MP_Controls::LuminanceContrast::brightness, 0.2f}});
      }},
     5},
    {{MP_Kernel::SoftDetail, nullptr,
      [](MP_Params& p) {
          // Details are neutral at 0.5, so 0.75 raises them. The entry after this one lowers them
          // to 0.1 through the variant with the caller's buffers.
          setControls(
              p, {{MP_Controls::SoftDetail::smoothing, 0.4f}, {MP_Controls::SoftDetail::details, 0.75f}});
      }},
     4},
    {{MP_Kernel::SoftDetail, kSoftDetailIter,
      [](MP_Params& p) {
          setControls(p,
                      {{MP_Controls::SoftDetail::smoothing, 0.2f}, {MP_Controls::SoftDetail::details, 0.1f}});
      }},
     4},
    {{MP_Kernel::SoftContour, nullptr,
      [](MP_Params& p)
      {
          setControls(p,
                      {{MP_Controls::SoftContour::size, 0.5f}, {MP_Controls::SoftContour::strength, 0.9f}});
          layer(p, MP_Controls::SoftContour::layer.row, 0, 100);
      }},
     4},
    {{MP_Kernel::SoftRGBContrast, nullptr,
      [](MP_Params& p)
      {
          setControls(p, {{MP_Controls::SoftRGBContrast::size, 0.5f},
                          {MP_Controls::SoftRGBContrast::strength, 0.7f}});
          layer(p, MP_Controls::SoftRGBContrast::layer.row, 0, 100);
      }},
     4},
    {{MP_Kernel::SoftBorderlight, nullptr,
      [](MP_Params& p)
      {
          // The four edges get four different values, so exchanged sides would change the picture.
          setControls(p, {{MP_Controls::SoftBorderlight::size, 0.5f},
                          {MP_Controls::SoftBorderlight::strength, 0.2f},
                          {MP_Controls::SoftBorderlight::left, 0.1f},
                          {MP_Controls::SoftBorderlight::right, 0.9f},
                          {MP_Controls::SoftBorderlight::top, 0.3f},
                          {MP_Controls::SoftBorderlight::bottom, 0.6f}});
          // A curve of ones lets the light act in full. With a curve of zeros the kernel leaves
          // the picture as it is, and the robustness checks would have nothing to look at.
          spline(p, MP_Controls::SoftBorderlight::masking.row, {1, 1, 1, 1, 1, 1});
          layer(p, MP_Controls::SoftBorderlight::layer.row, 0, 100);
      }},
     8},
};

// A run by name on a copy of src, at three threads.
Image apply(const char* name, const Image& src, int w, int h, const operator_testing::Setup& setup)
{
    // The result is checked with EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value. After a failed run the caller still gets the image, so its own comparison
    // may fail as well; the failure reported here with the kernel's name comes first.
    const SRun r = runWith(name, src, w, h, setup);
    EXPECT_EQ(r.result, MP_SUCCESS) << name;
    return r.image;
}
} // namespace

TEST_F(ColourFamily, EveryKernelIsRobust)
{
    for (const SColourCase& c : kColourCases)
    {
        // Entries for the same kernel share this name, so in a failure the trace alone does not
        // tell the two ColorTemperature entries or the SoftContrast entries apart.
        SCOPED_TRACE(c.kernel.name);
        expectRobustWithLayerAndGeometry(c.kernel, c.geometryRow);
        expectActsOnlyInsideGeometry(c.kernel, c.geometryRow, 300);
    }
    // The conversion is run apart from the table because table entries are required to run on the
    // processor, while this kernel is registered with a twin for the device.
    expectRobust({MP_Kernel::ColorSpaceConversion, nullptr,
                  [](MP_Params& p)
                  {
                      // The negative coefficients push results out of the sample range: for pure
                      // blue the first row gives -0.1 of full scale. The robustness run therefore
                      // also reaches the lower clamp.
                      const float a[9] = {0.9f, 0.2f, -0.1f, 0.1f, 0.8f, 0.1f, -0.05f, 0.15f, 1.1f};
                      using C = MP_Controls::ColorSpaceConversion;
                      std::copy(a, a + 9, MP_controlsOf(p).row(C::matrixA));
                      identity(p, C::matrixB.row);
                      // This has to come after identity(), which writes the nine entries of this
                      // row and would put the coefficient back.
                      MP_controlsOf(p)[C::matrixB] = 1.3f;
                  }});
}

TEST_F(ColourFamily, NeutralSettingsKeepThePicture)
{
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
        // The largest difference allowed in any sample. 0 asks for the picture bit for bit, 1
        // leaves room for rounding on the way through floating point.
        int tolerance;
    };
    const SCase cases[] = {
        {MP_Kernel::HSL,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::HSL::hue, 0.5f},
                             {MP_Controls::HSL::saturation, 0.5f},
                             {MP_Controls::HSL::exposure, 0.5f}});
         },
         1},
        {MP_Kernel::AdjustHSL,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::AdjustHSL::hue, 0.5f},
                             {MP_Controls::AdjustHSL::saturation, 0.5f},
                             {MP_Controls::AdjustHSL::exposure, 0.5f},
                             {MP_Controls::AdjustHSL::tolerance, 0.5f}});
             setColour(p, MP_Controls::AdjustHSL::target.row, 1, 0, 0);
         },
         1},
        {MP_Kernel::HueShift,
         [](MP_Params& p)
         {
             // The round trip through this kernel is less exact than the others even with no turn
             // at all. Its limit of 40 steps is about 0.06 % of full scale.
             setControls(p, {{MP_Controls::HueShift::red, 0.5f},
                             {MP_Controls::HueShift::yellow, 0.5f},
                             {MP_Controls::HueShift::green, 0.5f},
                             {MP_Controls::HueShift::cyan, 0.5f},
                             {MP_Controls::HueShift::blue, 0.5f},
                             {MP_Controls::HueShift::violet, 0.5f}});
         },
         40},
        {MP_Kernel::GammaColor,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::GammaColor::red, 0.5f},
                             {MP_Controls::GammaColor::green, 0.5f},
                             {MP_Controls::GammaColor::blue, 0.5f}});
         },
         1},
        {MP_Kernel::ColorBalance,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorBalance::cyanRed, 0.5f},
                             {MP_Controls::ColorBalance::magentaGreen, 0.5f},
                             {MP_Controls::ColorBalance::yellowBlue, 0.5f}});
         },
         1},
        {MP_Kernel::ColorTemperature,
         [](MP_Params& p) {
             // Neutral is not in the middle of this slider. At 0.5 the picture would already be
             // tinted, so a caller that wants no change has to use this value.
             setControls(p, {{MP_Controls::ColorTemperature::temperature, 0.353851852f}});
         },
         1},
        {MP_Kernel::ColorTemperature,
         [](MP_Params& p)
         {
             // The temperature is far from neutral on purpose. A zero masking curve alone has to
             // hold the effect back, which shows that the curve weighs the change and not the
             // picture.
             setControls(p, {{MP_Controls::ColorTemperature::temperature, 0.9f}});
             spline(p, MP_Controls::ColorTemperature::masking.row, {0, 0, 0, 0, 0, 0});
         },
         1},
        {MP_Kernel::ChromaticZoom,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ChromaticZoom::green, 0.5f},
                             {MP_Controls::ChromaticZoom::blue, 0.5f},
                             {MP_Controls::ChromaticZoom::red, 0.5f}});
             setRow4(p, MP_Controls::ChromaticZoom::centre.row, 0.5f, 0.5f, 0, 0);
         },
         1},
        {MP_Kernel::ColorSpaceConversion, identities, 0},
        {MP_Kernel::ColorMix,
         [](MP_Params& p)
         {
             // The amount is not set, so this case also relies on the block's starting amount
             // leaving the picture alone. The strong orange would show at once if any of it were
             // mixed in.
             setColour(p, MP_Controls::ColorMix::colour.row, 1, 0.5f, 0);
             layer(p, MP_Controls::ColorMix::layer.row, 0, 100);
         },
         1},
        {MP_Kernel::ColorTint,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::ColorTint::amount, 0.8f}});
             spline(p, MP_Controls::ColorTint::curve.row, {0, 0, 0, 0, 0, 0});
             layer(p, MP_Controls::ColorTint::layer.row, 0, 100);
         },
         0},
        {MP_Kernel::ColorExchange,
         [](MP_Params& p)
         {
             // Three amounts of 0 exchange nothing, and the tolerance of 0 demands that the
             // samples pass through without any rounding.
             setControls(p, {{MP_Controls::ColorExchange::redGreen, 0},
                             {MP_Controls::ColorExchange::redBlue, 0},
                             {MP_Controls::ColorExchange::greenBlue, 0}});
         },
         0},
    };
    // The landscape has no pure greys (a grey leaves the hue kernels with a trace of red,
    // below).
    const int w = 37, h = 23;
    const Image src = picture(w, h);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Image out = apply(c.name, src, w, h, c.setup);
        EXPECT_LE(maxDifference(out, src), c.tolerance);
    }
    // Hue expose at neutral scales every pixel by lum / (lum + 0.001): the dark ones darken.
    const Image ends = colourPictureWithEnds(w, h);
    // This kernel is checked apart from the list because its neutral setting does change the
    // picture. The expected value follows the same formula instead of a fixed tolerance.
    const Image exposed = apply(MP_Kernel::HueExpose, ends, w, h,
                                [](MP_Params& p)
                                {
                                    setControls(p, {{MP_Controls::HueExpose::red, 0.5f},
                                                    {MP_Controls::HueExpose::yellow, 0.5f},
                                                    {MP_Controls::HueExpose::green, 0.5f},
                                                    {MP_Controls::HueExpose::cyan, 0.5f},
                                                    {MP_Controls::HueExpose::blue, 0.5f},
                                                    {MP_Controls::HueExpose::violet, 0.5f}});
                                });
    for (std::size_t i = 0; i < ends.size(); i += 3)
    {
        // The weights add up to 1, so a grey has its own value as luminance. The grey 6553 has lum
        // 0.1, is scaled by 0.1 / 0.101 = 0.990 and leaves as 6488. White falls to about 65470.
        // For black the added 0.001 keeps the divisor above zero, and the result is 0.
        const double lum = (0.2125 * ends[i] + 0.7154 * ends[i + 1] + 0.0721 * ends[i + 2]) / 65535.0;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(exposed[i + c], ends[i + c] * lum / (lum + 0.001), 2) << i;
    }
    // A grey at neutral leaves the HSV kernels with hue 0 and saturation 0.001 / value:
    // green and blue 0.001 of full scale (65 steps) below red.
    const Image grey = uniform(1, 1, 30000, 30000, 30000);
    const Image hsl = apply(MP_Kernel::HSL, grey, 1, 1,
                            [](MP_Params& p)
                            {
                                setControls(p, {{MP_Controls::HSL::hue, 0.5f},
                                                {MP_Controls::HSL::saturation, 0.5f},
                                                {MP_Controls::HSL::exposure, 0.5f}});
                            });
    EXPECT_NEAR(hsl[0], 30000, 1);
    // With saturation 0.001 / value, the smallest channel is value * (1 - saturation) = value -
    // 0.001. In samples that is 30000 - 65.5, hence 65 with one step of room.
    EXPECT_NEAR(hsl[1], 30000 - 65, 1);
    // Hue 0 sits exactly on red, so green and blue come from the same term and have to be equal
    // without any tolerance.
    EXPECT_EQ(hsl[1], hsl[2]);
}

TEST_F(ColourFamily, ExactPromises)
{
    const int w = 29, h = 17;
    const Image src = colourPictureWithEnds(w, h);
    // The negative of the negative is the picture.
    auto negative = [](MP_Params& p) { layer(p, MP_Controls::Negative::layer.row, 0, 100); };
    // The inner call runs first and its result is the source of the outer one. Exact equality
    // requires that neither pass loses a step, also at 0 and 65535, which the fixed first pixels
    // contain.
    EXPECT_EQ(apply(MP_Kernel::Negative, apply(MP_Kernel::Negative, src, w, h, negative), w, h, negative), src);
    // Exchanging red and green fully swaps them.
    const Image swapped = apply(MP_Kernel::ColorExchange, src, w, h,
                                [](MP_Params& p)
                                {
                                    setControls(p, {{MP_Controls::ColorExchange::redGreen, 1},
                                                    {MP_Controls::ColorExchange::redBlue, 0},
                                                    {MP_Controls::ColorExchange::greenBlue, 0}});
                                });
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // Both directions are checked against the source. A kernel that wrote red first and then
        // read it back for green would leave two equal channels and fail the next line.
        ASSERT_EQ(swapped[i], src[i + 1]) << i;
        ASSERT_EQ(swapped[i + 1], src[i]) << i;
        ASSERT_EQ(swapped[i + 2], src[i + 2]) << i;
    }
    // Colour balance clamps: red at 0 and the other two at 1 give green and blue the power 0,
    // so they become full everywhere, black included; red keeps the power 1.
    const Image balanced = apply(MP_Kernel::ColorBalance, src, w, h,
                                 [](MP_Params& p)
                                 {
                                     setControls(p, {{MP_Controls::ColorBalance::cyanRed, 0.0f},
                                                     {MP_Controls::ColorBalance::magentaGreen, 1.0f},
                                                     {MP_Controls::ColorBalance::yellowBlue, 1.0f}});
                                 });
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        // The black pixel decides this one: it comes out full because 0 to the power 0 counts as
        // 1. A shortcut that returned 0 for a sample of 0 would break the check.
        ASSERT_EQ(balanced[i + 1], 65535) << i;
        ASSERT_EQ(balanced[i + 2], 65535) << i;
        ASSERT_NEAR(balanced[i], src[i], 1) << i;
    }
    // The colour-space conversion by its fixed-point rule.
    const float a[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f,
                        0.0139322f, 0.0971045f, 0.7141733f};
    // This matrix nearly undoes the first one: for pure red, 3.1339 * 0.4361 - 1.6169 * 0.2225 -
    // 0.4906 * 0.0139 is 1.000. The result thus stays close to the source, and the truncated
    // coefficients show up as small differences that the integer rule below has to match exactly.
    const float b[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f, 0.0334540f,
                        0.0719453f, -0.2289914f, 1.4052427f};
    const Image converted =
        apply(MP_Kernel::ColorSpaceConversion, src, w, h,
              [&](MP_Params& p)
              {
                  // Set by name, coefficient by coefficient, as the import does.
                  for (int k = 0; k < 9; ++k)
                  {
                      // A failing ASSERT leaves just this setup function, not the test. The
                      // conversion then still runs with the coefficients set so far, so look at
                      // this failure before the sample mismatches that follow it.
                      ASSERT_TRUE(MP_setControl(p, MP_Kernel::ColorSpaceConversion, "matrixA", a[k], k));
                      ASSERT_TRUE(MP_setControl(p, MP_Kernel::ColorSpaceConversion, "matrixB", b[k], k));
                  }
              });
    for (std::size_t i = 0; i < src.size(); i += 3)
        for (int r = 0; r < 3; ++r)
        {
            // Coefficients are scaled by 1024 and cut towards zero: 0.4360747 becomes 446 and
            // -1.6168667 becomes -1655. Scaling a float by a power of two is exact, so test and
            // kernel cut at the same place. The shift by 8 takes away 8 of the 10 added bits and
            // keeps two for the second matrix.
            std::int64_t t[3];
            for (int k = 0; k < 3; ++k)
                t[k] = (std::int64_t(a[3 * k] * 1024) * src[i] + std::int64_t(a[3 * k + 1] * 1024) * src[i + 1] +
                        std::int64_t(a[3 * k + 2] * 1024) * src[i + 2]) >> 8;
            // The shift by 12 removes the two kept bits and the ten of this matrix. For white, t
            // is 252412, 261884 and 216060, and red is (3209 * 252412 - 1655 * 261884 - 502 *
            // 216060) >> 12 = 65456, not 65535. Rounding the coefficients instead of cutting them
            // would give other samples.
            const std::int64_t o = (std::int64_t(b[3 * r] * 1024) * t[0] + std::int64_t(b[3 * r + 1] * 1024) * t[1] +
                                    std::int64_t(b[3 * r + 2] * 1024) * t[2]) >> 12;
            // The sum can be negative or above 65535 because the second matrix has negative
            // coefficients. It is clamped as a 64-bit number; narrowing it to 16 bits first would
            // wrap it round.
            ASSERT_EQ(converted[i + r], std::clamp<std::int64_t>(o, 0, 65535)) << i;
        }
}

// What the kernels do to plain colours, as their designs tell it.
TEST_F(ColourFamily, DocumentedBehaviourOnPlainColours)
{
    // Saturation up turns a grey red (its hue is 0); a value offset lifts black to a colour.
    {
        const Image grey = uniform(2, 2, 30000, 30000, 30000);
        const Image out = apply(MP_Kernel::HSL, grey, 2, 2,
                                [](MP_Params& p)
                                {
                                    setControls(p, {{MP_Controls::HSL::hue, 0.5f},
                                                    {MP_Controls::HSL::saturation, 0.75f},
                                                    {MP_Controls::HSL::exposure, 0.5f}});
                                });
        EXPECT_NEAR(out[0], 30000, 1);
        // Green and blue leave at value * (1 - saturation). To get below 17000 from 30000 the
        // saturation has to rise above 0.43, so a weak rise is not enough to pass.
        EXPECT_LT(out[1], 17000);
        EXPECT_EQ(out[1], out[2]);
        const Image lifted = apply(MP_Kernel::HSL, uniform(1, 1, 0, 0, 0), 1, 1,
                                   [](MP_Params& p)
                                   {
                                       // Black has hue 0, and the slider adds 120 / 360 of a turn,
                                       // which leads to green. Hue, saturation and value are
                                       // offsets and not factors, otherwise black would stay
                                       // black.
                                       setControls(p, {{MP_Controls::HSL::hue, 0.5f + 120.0f / 360.0f},
                                                       {MP_Controls::HSL::saturation, 0.9f},
                                                       {MP_Controls::HSL::exposure, 0.75f}});
                                   });
        EXPECT_NEAR(lifted[1], 32767, 2); // green, value 0.5
        // Saturation 0.9 counts as (0.9 - 0.5) * 2 = 0.8, and exposure 0.75 in the same way as a
        // value of 0.5. Red is then 32767 * (1 - 0.8) = 6553, just below the limit.
        EXPECT_LT(lifted[0], 7000);
    }
    // AdjustHSL with a red target and the narrowest tolerance turns only hues near red.
    {
        // The hue is 60 * 9000 / 65535 = 8.2 degrees, close to the red target but not on it, so
        // the pixel also shows that the narrow band has some width.
        Image two = uniform(2, 1, 65535, 9000, 0); // hue about 8°
        two[3] = 0, two[4] = 0, two[5] = 65535;    // blue
        const Image out = apply(MP_Kernel::AdjustHSL, two, 2, 1,
                                [](MP_Params& p)
                                {
                                    // A higher tolerance slider means a narrower band: 1.0 is the
                                    // narrowest setting. Saturation and exposure stay neutral, so
                                    // a change in the picture can come from the hue turn alone.
                                    setControls(p, {{MP_Controls::AdjustHSL::hue, 0.6f},
                                                    {MP_Controls::AdjustHSL::saturation, 0.5f},
                                                    {MP_Controls::AdjustHSL::exposure, 0.5f},
                                                    {MP_Controls::AdjustHSL::tolerance, 1.0f}});
                                    setColour(p, MP_Controls::AdjustHSL::target.row, 1, 0, 0);
                                });
        EXPECT_GT(out[1], 9000 + 3000);
        // Blue lies 120 degrees from the target and has to stay as it was, apart from a step of
        // rounding in each channel.
        EXPECT_NEAR(out[5], 65535, 1);
        EXPECT_LE(out[3] + out[4], 2);
    }
    // Pure red takes the full red turn and exposure; a border hue (30°) is untouched.
    {
        Image img = uniform(2, 1, 65535, 0, 0);
        img[3] = 65535, img[4] = 37837, img[5] = 0; // (1, 0.577)² has hue 30°... squared colour hue
        const Image shifted = apply(MP_Kernel::HueShift, img, 2, 1,
                                    [](MP_Params& p)
                                    {
                                        // An offset of 60 / 360 turns hue 0 to 60 degrees, which
                                        // is yellow: green climbs to red's level while red stays
                                        // full. The 40 steps allowed for red below are the
                                        // tolerance this kernel also needs at neutral.
                                        setControls(p, {{MP_Controls::HueShift::red, 0.5f + 60.0f / 360.0f},
                                                        {MP_Controls::HueShift::yellow, 0.5f},
                                                        {MP_Controls::HueShift::green, 0.5f},
                                                        {MP_Controls::HueShift::cyan, 0.5f},
                                                        {MP_Controls::HueShift::blue, 0.5f},
                                                        {MP_Controls::HueShift::violet, 0.5f}});
                                    });
        EXPECT_GT(shifted[1], 60000); // red turned to yellow
        EXPECT_NEAR(shifted[0], 65535, 40);
        const Image exposed = apply(MP_Kernel::HueExpose, uniform(1, 1, 40000, 0, 0), 1, 1,
                                    [](MP_Params& p)
                                    {
                                        setControls(p, {{MP_Controls::HueExpose::red, 1.0f},
                                                        {MP_Controls::HueExpose::yellow, 0.5f},
                                                        {MP_Controls::HueExpose::green, 0.5f},
                                                        {MP_Controls::HueExpose::cyan, 0.5f},
                                                        {MP_Controls::HueExpose::blue, 0.5f},
                                                        {MP_Controls::HueExpose::violet, 0.5f}});
                                    });
        // Even with the darkening factor this kernel has at neutral, red stays above the limit:
        // lum is 0.2125 * 40000 / 65535 = 0.130, and 2 * 40000 * 0.130 / 0.131 is about 79400,
        // which is clamped to 65535.
        EXPECT_NEAR(exposed[0], 65535, 1); // doubled and clamped
    }
    // Turns of -180° and +180° meet.
    {
        const int w = 16, h = 8;
        const Image src = picture(w, h);
        // The slider ends stand for (0 - 0.5) * 360 = -180 and (1 - 0.5) * 360 = +180 degrees, the
        // same place on the hue circle. A hue that is not brought back into one turn, below zero
        // as well as above, would make the two pictures differ.
        EXPECT_LE(maxDifference(apply(MP_Kernel::HSL, src, w, h,
                                      [](MP_Params& p)
                                      {
                                          setControls(p, {{MP_Controls::HSL::hue, 0.0f},
                                                          {MP_Controls::HSL::saturation, 0.5f},
                                                          {MP_Controls::HSL::exposure, 0.5f}});
                                      }),
                                apply(MP_Kernel::HSL, src, w, h,
                                      [](MP_Params& p)
                                      {
                                          setControls(p, {{MP_Controls::HSL::hue, 1.0f},
                                                          {MP_Controls::HSL::saturation, 0.5f},
                                                          {MP_Controls::HSL::exposure, 0.5f}});
                                      })),
                  1);
    }
    // SigmoidColor at its defaults bends the tones but keeps black and white.
    {
        Image img = uniform(4, 1, 0, 0, 0);
        const std::uint16_t v[] = {65535, 16000, 50000};
        // Value v[k] goes to pixel k + 1, because pixel 0 stays black. White is therefore read at
        // out[3], 16000 at out[6] and 50000 at out[9].
        for (int k = 0; k < 3; ++k)
            img[3 * (k + 1)] = img[3 * (k + 1) + 1] = img[3 * (k + 1) + 2] = v[k];
        const Image out = apply(MP_Kernel::SigmoidColor, img, 4, 1,
                                [](MP_Params& p)
                                {
                                    setControls(p, {{MP_Controls::SigmoidColor::red, 0.5f},
                                                    {MP_Controls::SigmoidColor::redSpread, 0.0f},
                                                    {MP_Controls::SigmoidColor::green, 0.5f},
                                                    {MP_Controls::SigmoidColor::greenSpread, 0.0f},
                                                    {MP_Controls::SigmoidColor::blue, 0.5f},
                                                    {MP_Controls::SigmoidColor::blueSpread, 0.0f}});
                                });
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[3], 65535);
        // The curve is S-shaped: the dark grey gets darker and the light one lighter. The margin
        // of 500 steps makes sure this is the curve at work and not rounding.
        EXPECT_LT(out[6], 16000 - 500);
        EXPECT_GT(out[9], 50000 + 500);
    }
    // ColorPalette at neutral: a grey leaves with green and blue 0.001 below red; black stays.
    // ColorSpectrum lifts black to a value of at least 0.001.
    {
        Image img = uniform(2, 1, 30000, 30000, 30000);
        img[3] = img[4] = img[5] = 0;
        const auto neutral = [](MP_Params& p) { sliders(p, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}); };
        const Image out = apply(MP_Kernel::ColorPalette, img, 2, 1, neutral);
        EXPECT_NEAR(out[0], 30000, 1);
        EXPECT_NEAR(out[1], 30000 - 65, 2);
        EXPECT_EQ(out[1], out[2]);
        // The samples are unsigned and are added as int, so a sum of 0 means that all three are 0.
        EXPECT_EQ(out[3] + out[4] + out[5], 0);
        const Image spectrum = apply(MP_Kernel::ColorSpectrum, img, 2, 1,
                                     [&](MP_Params& p)
                                     {
                                         neutral(p);
                                         layer(p, MP_Controls::ColorSpectrum::layer.row, 0, 100);
                                     });
        // The least value of 0.001 is 65.5 steps of full scale, which gives at least 65 in red.
        // The palette kernel above leaves the same black pixel at 0, so the two are not
        // interchangeable on black.
        EXPECT_GE(spectrum[3], 65);
    }
    // Warmer raises red against blue, cooler the other way.
    {
        const Image grey = uniform(1, 1, 30000, 30000, 30000);
        const Image warm = apply(MP_Kernel::ColorTemperature, grey, 1, 1,
                                 [](MP_Params& p) {
                                     setControls(p, {{MP_Controls::ColorTemperature::temperature, 0.0f}});
                                 });
        const Image cool = apply(MP_Kernel::ColorTemperature, grey, 1, 1,
                                 [](MP_Params& p) {
                                     setControls(p, {{MP_Controls::ColorTemperature::temperature, 1.0f}});
                                 });
        EXPECT_LT(warm[0], warm[2]);
        EXPECT_GT(cool[0], cool[2]);
    }
    // ColorMix fully in white: grey at the luminance / 1.001; a black colour counts as grey.
    {
        Image img = uniform(1, 1, 60000, 30000, 10000);
        for (const float c : {1.0f, 0.0f})
        {
            const Image out = apply(MP_Kernel::ColorMix, img, 1, 1,
                                    [&](MP_Params& p)
                                    {
                                        setControls(p, {{MP_Controls::ColorMix::amount, 1.0f}});
                                        setColour(p, MP_Controls::ColorMix::colour.row, c, c, c);
                                        layer(p, MP_Controls::ColorMix::layer.row, 0, 100);
                                    });
            const double lum = (0.2125 * 60000 + 0.7154 * 30000 + 0.0721 * 10000);
            // The luminance is 12750 + 21462 + 721 = 34933. White gives 34933 / 1.001 = 34898 and
            // black 34933 * 0.57735 / 0.57835 = 34873. The two lie 25 steps apart, so the
            // tolerance of 3 still tells the branches from each other.
            const double grey = c > 0.0f ? lum / 1.001 : lum * 0.57735 / (0.57735 + 0.001);
            EXPECT_NEAR(out[0], grey, 3) << c;
            EXPECT_EQ(out[0], out[1]);
            EXPECT_EQ(out[1], out[2]);
        }
    }
    // ColorTint in full: white; an amount beyond 1 stays inside the sample range.
    {
        const Image img = colourPictureWithEnds(9, 5);
        // Without a clamp an amount of 2.5 would carry the samples past 65535, and the conversion
        // to 16 bits would no longer give white. The picture includes black and the pure colours,
        // so each start value has to reach white.
        for (const float a : {1.0f, 2.5f})
        {
            const Image out = apply(MP_Kernel::ColorTint, img, 9, 5,
                                    [&](MP_Params& p)
                                    {
                                        setControls(p, {{MP_Controls::ColorTint::amount, a}});
                                        spline(p, MP_Controls::ColorTint::curve.row, {1, 1, 1, 1, 1, 1});
                                        layer(p, MP_Controls::ColorTint::layer.row, 0, 100);
                                    });
            for (std::uint16_t v : out)
                ASSERT_EQ(v, 65535) << a;
        }
    }
    // Red eyes: pure red is pulled fully to the mean of green and blue; skin stays.
    {
        Image img = uniform(2, 1, 50000, 0, 0);
        // If this skin tone were pulled as well, red would drop towards (30000 + 25000) / 2 =
        // 27500. It has to stay exactly as it is, so the kernel must tell a red that dominates
        // from one that merely leads.
        img[3] = 50000, img[4] = 30000, img[5] = 25000;
        const Image out = apply(MP_Kernel::RedEyes, img, 2, 1,
                                [](MP_Params& p)
                                {
                                    // The slider at 0 does not switch the kernel off. At this
                                    // setting pure red still goes all the way to the mean of its
                                    // green and blue, which is 0 here.
                                    setControls(p, {{MP_Controls::RedEyes::strength, 0.0f}});
                                    layer(p, MP_Controls::RedEyes::layer.row, 0, 100);
                                });
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(Image(out.begin() + 3, out.end()), Image(img.begin() + 3, img.end()));
    }
    // Sepia with a tint curve of 0 keeps the picture; with 1 it is the tinted luminance.
    {
        const Image img = colourPictureWithEnds(9, 5);
        EXPECT_EQ(apply(MP_Kernel::Sepia, img, 9, 5,
                        [](MP_Params& p)
                        {
                            spline(p, MP_Controls::Sepia::curve.row, {0, 0, 0, 0, 0, 0});
                            setColour(p, MP_Controls::Sepia::tone.row, 0.9f, 0.7f, 0.4f);
                            layer(p, MP_Controls::Sepia::layer.row, 0, 100);
                        }),
                  img);
        const Image full = apply(MP_Kernel::Sepia, img, 9, 5,
                                 [](MP_Params& p)
                                 {
                                     spline(p, MP_Controls::Sepia::curve.row, {1, 1, 1, 1, 1, 1});
                                     setColour(p, MP_Controls::Sepia::tone.row, 0.9f, 0.7f, 0.4f);
                                     layer(p, MP_Controls::Sepia::layer.row, 0, 100);
                                 });
        for (std::size_t i = 0; i < img.size(); i += 3)
        {
            // The tone falls from 0.9 over 0.7 to 0.4, so after tinting one common luminance the
            // channels keep that order. Equality has to be allowed because black gives 0 in all
            // three. The pure blue pixel would break the order if its own colour came through.
            ASSERT_GE(full[i], full[i + 1]) << i;
            ASSERT_GE(full[i + 1], full[i + 2]) << i;
        }
    }
}

TEST_F(ColourFamily, ChromaticZoomSamplesOutsideAsBlack)
{
    // Centre in the top-left corner, red at its strongest: the far corner's red comes from
    // outside the picture; green and blue stay.
    const int w = 200, h = 150;
    const Image src = uniform(w, h, 40000, 30000, 20000);
    const Image out = apply(MP_Kernel::ChromaticZoom, src, w, h,
                            [](MP_Params& p)
                            {
                                // Green and blue are at neutral, so red alone is scaled. Each
                                // channel is sampled at its own place, and a channel at neutral
                                // must not pick up the black from outside.
                                setControls(p, {{MP_Controls::ChromaticZoom::green, 0.5f},
                                                {MP_Controls::ChromaticZoom::blue, 0.5f},
                                                {MP_Controls::ChromaticZoom::red, 1.0f}});
                                setRow4(p, MP_Controls::ChromaticZoom::centre.row, 0, 0, 0, 0);
                            });
    // Index of the last pixel: (149 * 200 + 199) * 3 = 89997. It is the farthest from the centre,
    // so its sample position leaves the picture by the widest margin.
    const std::size_t far = (std::size_t(h - 1) * w + (w - 1)) * 3;
    EXPECT_EQ(out[far], 0);
    EXPECT_NEAR(out[far + 1], 30000, 1);
    // Pixel 0 is the zoom centre. Scaling does not move it, so its red stays even at the strongest
    // setting.
    EXPECT_NEAR(out[0], 40000, 1);
    // In place with the scratch buffer taken: nothing written, out of memory.
    expectNothingWrittenWithout(MP_Kernel::ChromaticZoom, 0, *blockFor(MP_Kernel::ChromaticZoom, nullptr), src, w, h);
}

// The blend back to the unprocessed image: the source is the unprocessed image, the
// destination the processed one, rewritten in place.
TEST_F(ColourFamily, OriginalBlendMixesTowardsTheUnprocessedImage)
{
    const int w = 23, h = 70;
    const Image original = picture(w, h, 3);
    const Image processed = picture(w, h, 11);
    auto blend = [&](float amount, int threads, const operator_testing::Setup& extra = nullptr)
    {
        // The block is built anew for each call, so a geometry set by one call's extra setup does
        // not carry over to the next.
        auto block = blockFor(MP_Kernel::OriginalBlend,
                              [&](MP_Params& p)
                              {
                                  setControls(p, {{MP_Controls::OriginalBlend::blend, amount}});
                                  layer(p, MP_Controls::OriginalBlend::layer.row, 0, 100);
                                  // The default is an empty Setup, and calling an empty function
                                  // object would throw.
                                  if (extra) extra(p);
                              });
        MP_TestRestore<int> count(MP_thread_count, threads);
        // The kernel reads its destination as one of its two inputs, so it must start as the
        // processed picture. A fresh buffer here would be blended in as if it were an image.
        Image d = processed;
        EXPECT_EQ(MP_calcPixelByName(MP_Kernel::OriginalBlend, w, h, original.data(), d.data(), 6, 6, block.get(), -1,
                                     0.0f, 0.0f),
                  MP_SUCCESS);
        return d;
    };
    // The middle of the slider changes nothing, so neutral is 0.5 here as well. Towards 1 the
    // unprocessed picture takes over, exactly and without rounding at the end.
    EXPECT_EQ(blend(0.5f, 1), processed);
    EXPECT_EQ(blend(1.0f, 1), original);
    // Below 0.5 the blend goes beyond the processed image, away from the original. 0 is thus the
    // strongest push away and not the off position.
    const Image away = blend(0.0f, 1);
    EXPECT_GT(maxDifference(away, processed), 100);
    // The result must not depend on how the rows are shared out. This matters for a kernel that
    // rewrites its own input: a row handled twice would be blended twice.
    EXPECT_EQ(blend(0.3f, 5), blend(0.3f, 1));
    const auto ellipse = [](MP_Params& p) { setCentreEllipse(p, MP_Controls::OriginalBlend::geometry.row); };
    const Image inside = blend(1.0f, 5, ellipse);
    EXPECT_EQ(inside, blend(1.0f, 1, ellipse));
    // Amount 1 would put the original here if the ellipse were ignored. The corner lies outside
    // it, so the processed sample has to stay.
    EXPECT_NEAR(inside[0], processed[0], 1); // a corner keeps the processed pixel
}

// None of these kernels has a twin in the device program but the colour-space conversion.
TEST_F(ColourFamily, OnlyTheColourSpaceConversionMayLeaveTheProcessor)
{
    for (const SColourCase& c : kColourCases)
    {
        // These entries name a kernel that also stands in the table without a driver, so its
        // registration is checked there.
        if (c.kernel.driver != nullptr) continue;
        EXPECT_EQ(MP_kernelRunsOnCPU(c.kernel.name), 1) << c.kernel.name;
        // The result of the look-up is dereferenced at once, so each name in the table has to be
        // registered.
        EXPECT_NE(MP_findKernel(c.kernel.name)->driver, nullptr) << c.kernel.name;
    }
    EXPECT_NE(MP_findKernel(MP_Kernel::OriginalBlend)->driver, nullptr);
    EXPECT_NE(MP_findKernel(MP_Kernel::ColorSpaceConversion)->driver, nullptr);
    // A twin means that the device has its own version of this kernel. Changes to the fixed-point
    // rule tested in ExactPromises therefore concern both versions.
    EXPECT_EQ(MP_findKernel(MP_Kernel::ColorSpaceConversion)->device.kind, EKernelDevice::Twin);
}

TEST_F(ColourFamily, SoftContrastAtNeutralOrWithoutMaskKeepsThePicture)
{
    const int w = 41, h = 33;
    const Image src = picture(w, h);
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
    };
    // The first three entries use neutral settings. The others set a strength that would act and
    // rely on a zero masking curve alone. LuminanceContrast is missing from the second group
    // because it acts even without a mask, as the end of this test shows.
    const SCase cases[] = {
        {MP_Kernel::SoftContrast,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::SoftContrast::smoothing, 0.75f},
                             {MP_Controls::SoftContrast::strength, 0.5f}});
         }},
        {MP_Kernel::SoftDetail,
         [](MP_Params& p) {
             setControls(
                 p, {{MP_Controls::SoftDetail::smoothing, 0.4f}, {MP_Controls::SoftDetail::details, 0.5f}});
         }},
        {MP_Kernel::LuminanceContrast,
         [](MP_Params& p)
         {
             // Neutral strength is 0 here, unlike the contrast and detail kernels, where it is
             // 0.5. The strength sets how much screening is added, so 0.5 would already brighten
             // the picture.
             setControls(p, {{MP_Controls::LuminanceContrast::strength, 0.0f},
                             {MP_Controls::LuminanceContrast::details, 0.5f},
                             {MP_Controls::LuminanceContrast::brightness, 0.5f}});
         }},
        {MP_Kernel::SoftContrast,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::SoftContrast::smoothing, 0.75f},
                             {MP_Controls::SoftContrast::strength, 0.9f}});
             spline(p, MP_Controls::SoftContrast::masking.row, {0, 0, 0, 0, 0, 0});
         }},
        {MP_Kernel::SoftDetail,
         [](MP_Params& p)
         {
             setControls(
                 p, {{MP_Controls::SoftDetail::smoothing, 0.4f}, {MP_Controls::SoftDetail::details, 0.9f}});
             spline(p, MP_Controls::SoftDetail::masking.row, {0, 0, 0, 0, 0, 0});
         }},
        {MP_Kernel::SoftContour,
         [](MP_Params& p)
         {
             setControls(
                 p, {{MP_Controls::SoftContour::size, 0.5f}, {MP_Controls::SoftContour::strength, 0.9f}});
             spline(p, MP_Controls::SoftContour::masking.row, {0, 0, 0, 0, 0, 0});
             layer(p, MP_Controls::SoftContour::layer.row, 0, 100);
         }},
        {MP_Kernel::SoftRGBContrast,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::SoftRGBContrast::size, 0.5f},
                             {MP_Controls::SoftRGBContrast::strength, 0.9f}});
             spline(p, MP_Controls::SoftRGBContrast::masking.row, {0, 0, 0, 0, 0, 0});
             layer(p, MP_Controls::SoftRGBContrast::layer.row, 0, 100);
         }},
        {MP_Kernel::SoftBorderlight,
         [](MP_Params& p)
         {
             setControls(p, {{MP_Controls::SoftBorderlight::size, 0.5f},
                             {MP_Controls::SoftBorderlight::strength, 0.2f},
                             {MP_Controls::SoftBorderlight::left, 0.1f},
                             {MP_Controls::SoftBorderlight::right, 0.9f},
                             {MP_Controls::SoftBorderlight::top, 0.3f},
                             {MP_Controls::SoftBorderlight::bottom, 0.6f}});
             spline(p, MP_Controls::SoftBorderlight::masking.row, {0, 0, 0, 0, 0, 0});
             layer(p, MP_Controls::SoftBorderlight::layer.row, 0, 100);
         }},
    };
    for (const SCase& c : cases)
        EXPECT_LE(maxDifference(apply(c.name, src, w, h, c.setup), src), 1) << c.name;
    // Without a mask the luminance contrast still screens: a mid grey brightens.
    const Image grey = uniform(8, 8, 30000, 30000, 30000);
    const Image screened = apply(MP_Kernel::LuminanceContrast, grey, 8, 8,
                                 [](MP_Params& p)
                                 {
                                     setControls(p, {{MP_Controls::LuminanceContrast::strength, 0.64f},
                                                     {MP_Controls::LuminanceContrast::details, 0.5f},
                                                     {MP_Controls::LuminanceContrast::brightness, 0.5f}});
                                     spline(p, MP_Controls::LuminanceContrast::masking.row,
                                            {0, 0, 0, 0, 0, 0});
                                 });
    // Strength 0.64 enters the formula as 0.8. With c = 0.4578 the added part is 0.8 * 0.4578 *
    // 0.5422 = 0.1986, and the grey rises from 30000 to about 43014. The term c * (1 - c) is zero
    // at both ends, so black and white stay where they are.
    const double c = 30000.0 / 65535.0;
    EXPECT_NEAR(screened[0], (c + 0.8 * c * (1 - c)) * 65535.0, 3);
}

// The soft kernels work on their own copy of the source: a separate destination holding
// anything else gives the in-place result, the caller's buffers give the named drivers'
// result, and a missing buffer leaves the destination alone.
// The registry's spline row of the soft border light is the masking curve its driver reads
// (rows 2..5 are its edge values): a full curve there lets the light act, a zero one stops it.
TEST_F(ColourFamily, TheRegistrysCurveRowIsTheSoftBorderlightsMasking)
{
    const int w = 41, h = 33;
    const Image src = picture(w, h);
    // The row comes from the registry and not from the control's name, since the registry's number
    // is what is being tested. Using the named row here would make the test pass whatever the
    // registry says.
    const int curveRow = MP_getSplineParameterIndex(MP_Kernel::SoftBorderlight);
    const auto lit = [&](float knots)
    {
        return apply(MP_Kernel::SoftBorderlight, src, w, h,
                     [&](MP_Params& p)
                     {
                         setControls(p, {{MP_Controls::SoftBorderlight::size, 0.5f},
                                         {MP_Controls::SoftBorderlight::strength, 0.2f},
                                         {MP_Controls::SoftBorderlight::left, 0.1f},
                                         {MP_Controls::SoftBorderlight::right, 0.9f},
                                         {MP_Controls::SoftBorderlight::top, 0.3f},
                                         {MP_Controls::SoftBorderlight::bottom, 0.6f}});
                         spline(p, curveRow, {knots, knots, knots, knots, knots, knots});
                         layer(p, MP_findKernel(MP_Kernel::SoftBorderlight)->rows.layer, 0, 100);
                     });
    };
    // Both checks are needed. If the registry named a wrong row, the knots would land elsewhere
    // and the two runs could no longer differ through the curve: either the light would fail to
    // act with ones, or it would go on acting with zeros.
    EXPECT_GT(maxDifference(lit(1.0f), src), 100);
    EXPECT_LE(maxDifference(lit(0.0f), src), 1);
}

TEST_F(ColourFamily, SoftKernelsReadTheSourceAndGuardTheirBuffers)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    for (const bool guided : {false, true})
    {
        // The flags are global and select another path through the kernels, so the same
        // comparisons are made with them on and off. They are set back to 0 after the loop, before
        // the buffer checks.
        MP_UI_SetOptionFlags(guided ? 0x1111 : 0);
        const auto contrast = blockFor(MP_Kernel::SoftContrast,
                                       [](MP_Params& p)
                                       {
                                           setControls(p, {{MP_Controls::SoftContrast::smoothing, 0.6f},
                                                           {MP_Controls::SoftContrast::strength, 0.3f}});
                                       });
        const auto detail = blockFor(MP_Kernel::SoftDetail,
                                     [](MP_Params& p) {
                                         setControls(p, {{MP_Controls::SoftDetail::smoothing, 0.3f},
                                                         {MP_Controls::SoftDetail::details, 0.8f}});
                                     });
        // The in-place run is the reference. If a kernel read samples it had already overwritten,
        // this run would differ from the next one, which writes to a separate destination.
        const SRun inPlace = run(MP_Kernel::SoftContrast, nullptr, src, w, h, *contrast, 2, true);
        EXPECT_EQ(run(MP_Kernel::SoftContrast, nullptr, src, w, h, *contrast, 2, false).image, inPlace.image);
        EXPECT_EQ(run(MP_Kernel::SoftContrast, kSoftContrastIter, src, w, h, *contrast, 2, false).image, inPlace.image);
        EXPECT_EQ(run(MP_Kernel::SoftDetail, kSoftDetailIter, src, w, h, *detail, 2, false).image,
                  run(MP_Kernel::SoftDetail, nullptr, src, w, h, *detail, 2, true).image);
        // Guards the comparisons above: if the kernel did nothing, the in-place and separate
        // results would agree trivially.
        EXPECT_GT(maxDifference(inPlace.image, src), 300);
    }
    MP_UI_SetOptionFlags(0);
    // A missing work buffer of the iterative variants: nothing written, out of memory. The
    // blur work is checked too (it was dereferenced before).
    auto block = blockFor(MP_Kernel::SoftContrast,
                          [](MP_Params& p)
                          {
                              setControls(p, {{MP_Controls::SoftContrast::smoothing, 0.6f},
                                              {MP_Controls::SoftContrast::strength, 0.3f}});
                          });
    std::vector<std::int16_t> plane(std::size_t(w) * h), work(std::size_t(w) * h);
    std::vector<std::uint16_t> guide(std::size_t(w) * h * 3);
    using Iter = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, MP_Params*, std::int16_t*,
                         std::uint16_t*, std::int16_t*);
    // Both variants get the block made for SoftContrast. That is enough because a missing buffer
    // has to be noticed before a setting has any effect on the destination.
    for (Iter iter : {Iter(&MP_calcPixelSoftContrastIter), Iter(&MP_calcPixelSoftDetailIter)})
        for (int missingOne = 0; missingOne < 3; ++missingOne)
        {
            // The fill value makes a write visible: if even one sample were stored before the
            // buffers are checked, the picture would no longer equal a fresh fill.
            Image out(src.size(), 0xBEEF);
            // missingOne takes away one buffer at a time in argument order: 0 the plane, 1 the
            // guide, 2 the blur work. The other two stay valid, so a check of just the first
            // buffer would not pass.
            EXPECT_EQ(iter(w, h, src.data(), out.data(), 6, 6, block.get(), missingOne == 0 ? nullptr : plane.data(),
                           missingOne == 1 ? nullptr : guide.data(), missingOne == 2 ? nullptr : work.data()),
                      MP_OUTOFMEMORY)
                << missingOne;
            EXPECT_EQ(out, Image(src.size(), 0xBEEF)) << missingOne;
        }
    // The named drivers without their planes.
    struct SCase
    {
        const char* name;
        // How many memory blocks the driver needs. The loop allows 0 up to blocks - 1 of them, for
        // LuminanceContrast 0, 1 and 2, and each time the run must fail with nothing written.
        // Raise the number when a driver takes another block, otherwise the failure of the last
        // one goes untested.
        int blocks;
    };
    for (const SCase& c : {SCase{MP_Kernel::SoftContrast, 2}, SCase{MP_Kernel::LuminanceContrast, 3},
                           SCase{MP_Kernel::SoftDetail, 2}, SCase{MP_Kernel::SoftContour, 1},
                           SCase{MP_Kernel::SoftRGBContrast, 1}, SCase{MP_Kernel::SoftBorderlight, 1},
                           SCase{MP_Kernel::ColorTemperature, 1}, SCase{MP_Kernel::HueShift, 1},
                           SCase{MP_Kernel::GammaColor, 1}})
        for (int allowed = 0; allowed < c.blocks; ++allowed)
            expectNothingWrittenWithout(c.name, allowed, *blockFor(c.name, [](MP_Params& p) { sliders(p, {0.6f, 0.3f}); }),
                                        src, w, h);
}

// The look composites: robust by name, neutral at strength 0, nothing written without their
// work images.
TEST_F(ColourFamily, LookCompositesAreRobustAndNeutralAtZero)
{
    // These kernels are listed here and not in kColourCases, so the check that a kernel stays on
    // the processor does not cover them.
    const SColourCase cases[] = {
        {{MP_Kernel::Polfilter, nullptr,
          [](MP_Params& p)
          {
              setControls(p, {{MP_Controls::Polfilter::strength, 0.6f},
                              {MP_Controls::Polfilter::highlightLevel, 0.4f},
                              {MP_Controls::Polfilter::highlightColour, 0.7f}});
              layer(p, MP_Controls::Polfilter::layer.row, 0, 100);
          }},
         4},
        {{MP_Kernel::Pastell, nullptr,
          [](MP_Params& p)
          {
              setControls(p, {{MP_Controls::Pastell::strength, 0.7f},
                              {MP_Controls::Pastell::contrast, 0.5f},
                              {MP_Controls::Pastell::smoothing, 0.4f}});
              layer(p, MP_Controls::Pastell::layer.row, 0, 100);
          }},
         4},
        {{MP_Kernel::ReduceFog, nullptr,
          [](MP_Params& p) {
              setControls(p, {{MP_Controls::ReduceFog::strength, 0.6f}});
          }},
         2},
        {{MP_Kernel::FlattenLuminance, nullptr,
          [](MP_Params& p)
          {
              setControls(p, {{MP_Controls::FlattenLuminance::strength, 0.75f},
                              {MP_Controls::FlattenLuminance::smoothing, 0.2f},
                              {MP_Controls::FlattenLuminance::brightness, 0.4f}});
              setColour(p, MP_Controls::FlattenLuminance::base.row, 0.4f, 0.45f, 0.5f);
          }},
         5},
    };
    for (const SColourCase& c : cases)
    {
        SCOPED_TRACE(c.kernel.name);
        expectRobustWithLayerAndGeometry(c.kernel, c.geometryRow);
        expectActsOnlyInsideGeometry(c.kernel, c.geometryRow, 300);
    }
    const int w = 36, h = 28;
    const Image src = picture(w, h);
    // Smoothing, brightness and base colour are all away from neutral, so strength alone has to
    // switch the effect off. The equality is exact: at 0 the picture must not even take a rounding
    // step on its way through the work images.
    EXPECT_EQ(apply(MP_Kernel::FlattenLuminance, src, w, h,
                    [](MP_Params& p)
                    {
                        setControls(p, {{MP_Controls::FlattenLuminance::strength, 0.0f},
                                        {MP_Controls::FlattenLuminance::smoothing, 0.2f},
                                        {MP_Controls::FlattenLuminance::brightness, 0.4f}});
                        setColour(p, MP_Controls::FlattenLuminance::base.row, 0.4f, 0.45f, 0.5f);
                    }),
              src);
    // Pastell is allowed two steps because strength 0 still sends the samples through its
    // arithmetic. Contrast and smoothing keep the values from the robustness case.
    EXPECT_LE(maxDifference(apply(MP_Kernel::Pastell, src, w, h,
                                  [](MP_Params& p)
                                  {
                                      setControls(p, {{MP_Controls::Pastell::strength, 0.0f},
                                                      {MP_Controls::Pastell::contrast, 0.5f},
                                                      {MP_Controls::Pastell::smoothing, 0.4f}});
                                      layer(p, MP_Controls::Pastell::layer.row, 0, 100);
                                  }),
                            src),
              2);
    // The second number is again the count of memory blocks. FlattenLuminance needs four, so it is
    // run with 0, 1, 2 and 3 allowed, and the destination has to stay untouched each time, however
    // late the request that fails.
    for (const auto& [name, blocks] : {std::pair{MP_Kernel::Polfilter, 1}, std::pair{MP_Kernel::Pastell, 1},
                                       std::pair{MP_Kernel::ReduceFog, 1}, std::pair{MP_Kernel::FlattenLuminance, 4}})
        for (int allowed = 0; allowed < blocks; ++allowed)
            expectNothingWrittenWithout(name, allowed, *blockFor(name, [](MP_Params& p) { sliders(p, {0.6f, 0.3f, 0.5f}); }),
                                        src, w, h);
}
