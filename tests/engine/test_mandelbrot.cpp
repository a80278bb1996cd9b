/*
 * Checks the Mandelbrot operator against referencePicture(), a plain one-pixel-at-a-time
 * calculation from the same settings. An SSettings value feeds both sides: mandelbrotBlock()
 * writes it into a parameter block for the engine, and the reference reads it directly. Unblended
 * pictures must match bit for bit, so the reference's float expressions and their order matter.
 * Blended pictures are allowed a difference of 1. Further tests cover geometry, dispatch by kernel
 * name, progress and null pointers.
 */
#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_Art.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// The tests fill this by position, so reordering the fields would silently change every case.
struct SSettings
{
    float depth, zoom, phase, centreX, centreY, red, green, blue;
};

// The picture straight from the operator's formulas: escape time without cycle
// detection (a float orbit that repeats never escapes either), one pixel at a time.
std::vector<std::uint16_t> referencePicture(const SSettings& s, int width, int height)
{
    // Depth 0 gives 16 iterations and 0.0241 gives 240 + 16 = 256.
    const int maxiter = static_cast<int>(s.depth * 9984.0f) + 16;
    // Maps 0..1 to a magnification of 1..100; a setting of 0.01 gives 1.99.
    const float zoom = (s.zoom * 9900.0f + 100.0f) / 100.0f;
    const float phase = s.phase * 2.0f;
    // Setting 0.5 for both centres gives (-0.65, 0); at zoom 1 the view then spans -2.3..1.0 by
    // -1.3..1.3.
    const float cx = s.centreX * 3.3f - 2.3f, cy = s.centreY * 2.6f - 1.3f;
    const float xmin = cx - 1.65f / zoom, xmax = cx + 1.65f / zoom;
    const float ymin = cy - 1.3f / zoom, ymax = cy + 1.3f / zoom;
    const float dx = (xmax - xmin) / static_cast<float>(width),
                dy = (ymax - ymin) / static_cast<float>(height);
    // The small offset keeps black from becoming 0 / 0. Dividing by the largest channel then
    // brings that channel to full scale, and black, with three equal channels, turns white.
    const float colour[3] = {s.red + 0.001f, s.green + 0.001f, s.blue + 0.001f};
    float m = std::max({colour[0], colour[1], colour[2]});
    if (m <= 0.0f) m = 0.001f;

    // Points that never escape are skipped below and keep this zero, so the inside of the set is
    // black.
    std::vector<std::uint16_t> picture(std::size_t(width) * height * 3, 0);
    for (int y = 0; y < height; ++y)
    {
        float cim = ymin + static_cast<float>(y) * dy;
        // A row within half a step of the real axis is moved onto it, because rounding in ymin + y
        // x dy can miss 0 slightly.
        if (std::fabs(cim) < dy / 2.0f) cim = 0.0f;
        for (int x = 0; x < width; ++x)
        {
            const float cre = xmin + static_cast<float>(x) * dx;
            float zr = 0.0f, zi = 0.0f;
            int escapedAt = -1;
            for (int j = 0; j < maxiter && escapedAt < 0; ++j)
            {
                // The test comes before the step and z starts at 0, so the earliest escape is at
                // 1. An orbit that leaves the circle in the very last step is not tested again and
                // counts as inside.
                if (zr * zr + zi * zi >= 4.0f)
                {
                    escapedAt = j;
                    break;
                }
                // Needs the old zr, so it is computed before zr is overwritten.
                const float nextZi = 2.0f * zr * zi + cim;
                zr = zr * zr - zi * zi + cre;
                zi = nextZi;
            }
            if (escapedAt < 0) continue;
            // The shade runs up and down with period 2, which avoids a jump. With phase 0.5 and
            // escape at 192, t = 1.25 folds back to 0.75 and leaves a brightness of 0.25.
            float t = std::fmod(phase + static_cast<float>(escapedAt) / 256.0f, 2.0f);
            if (t > 1.0f) t = 2.0f - t;
            for (int c = 0; c < 3; ++c)
                picture[(std::size_t(y) * width + x) * 3 + c] =
                    static_cast<std::uint16_t>((1.0f - t) * (colour[c] / m) * 65535.0f);
        }
    }
    return picture;
}

// The default layer, type 0 at 100 percent, leaves the effect unmixed with the source. Opacity is
// in percent, unlike the 0..1 picture settings.
std::unique_ptr<MP_Params> mandelbrotBlock(const SSettings& s, float layerType = 0.0f,
                                           float opacityPercent = 100.0f)
{
    using Controls = MP_Controls::Mandelbrot;
    auto params = std::make_unique<MP_Params>();
    const auto controls = MP_controlsOf(params.get());
    controls[Controls::iterations] = s.depth;
    controls[Controls::zoom] = s.zoom;
    controls[Controls::phase] = s.phase;
    controls[Controls::centre] = s.centreX;
    controls.at(Controls::centre, 1) = s.centreY;
    controls[Controls::colour] = s.red;
    controls.at(Controls::colour, 1) = s.green;
    controls.at(Controls::colour, 2) = s.blue;
    controls[Controls::layer] = layerType;
    controls.at(Controls::layer, 1) = opacityPercent;
    return params;
}

// A source image with a gradient, so that blends show where it went.
std::vector<std::uint16_t> gradientImage(int width, int height)
{
    std::vector<std::uint16_t> image(std::size_t(width) * height * 3);
    // The ramp wraps round: value 67 is 65459 and value 68 is 900, so neighbouring samples differ
    // clearly.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint16_t>((i * 977) % 65536);
    return image;
}

class Mandelbrot : public testing::Test
{
protected:
    MP_TestRestore<int> m_threads{MP_thread_count, 3};
};
} // namespace

TEST_F(Mandelbrot, PlainPictureFollowsTheSettings)
{
    const int width = 40, height = 30;
    const SSettings cases[] = {
        {0.0241f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.7f, 0.7f}, // the start-up overview
        {0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 0.2f, 0.0f},     // 16 iterations
        {0.1f, 0.01f, 0.7f, 0.3f, 0.6f, 0.2f, 0.9f, 0.4f},    // zoomed in, other centre and phase
        {0.05f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f},    // black colour: white base
    };
    for (const SSettings& s : cases)
    {
        auto params = mandelbrotBlock(s);
        std::vector<std::uint16_t> source = gradientImage(width, height);
        // Prefilled with 1, which differs from the black of the set, so an inside pixel that is
        // never written fails the comparison.
        std::vector<std::uint16_t> destination(source.size(), 1);
        ASSERT_EQ(
            MP_calcPixelMandelbrot(width, height, source.data(), destination.data(), 6, 6, params.get()),
            MP_SUCCESS);
        EXPECT_EQ(destination, referencePicture(s, width, height))
            << "depth " << s.depth << " zoom " << s.zoom;

        // Without a layer blend the input does not matter, in place or not.
        std::vector<std::uint16_t> inPlace(source.size(), 12345);
        // The engine takes the block as writable, so the second run gets a fresh one and cannot
        // depend on what the first left in it.
        params = mandelbrotBlock(s);
        EXPECT_EQ(MP_calcPixelMandelbrot(width, height, inPlace.data(), inPlace.data(), 6, 6, params.get()),
                  MP_SUCCESS);
        EXPECT_EQ(inPlace, destination);
    }
}

TEST_F(Mandelbrot, BlackColourGivesWhiteShades)
{
    // Top-left corner of the overview, c = (-2.3, -1.3): escapes at the first test after one step.
    const SSettings s{0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    auto params = mandelbrotBlock(s);
    std::vector<std::uint16_t> image(8 * 8 * 3);
    EXPECT_EQ(MP_calcPixelMandelbrot(8, 8, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    // Escape at 1 with phase 0 gives t = 1/256, so the shade is trunc(65535 x 255/256) = 65279 in
    // all three channels.
    const auto shade = static_cast<std::uint16_t>((1.0f - 1.0f / 256.0f) * 65535.0f);
    EXPECT_EQ(image[0], shade);
    EXPECT_EQ(image[1], shade);
    EXPECT_EQ(image[2], shade);
}

TEST_F(Mandelbrot, RowOnTheRealAxisIsComputedOnIt)
{
    // 250 rows at zoom 1: row 125 lies at -1.3 + 125 x 0.0104, a rounding error away from 0,
    // and is taken as 0 exactly; c = (-0.2, 0) is deep inside the set.
    const SSettings s{0.0241f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.7f, 0.7f};
    auto params = mandelbrotBlock(s);
    std::vector<std::uint16_t> image(250 * 250 * 3, 7);
    EXPECT_EQ(MP_calcPixelMandelbrot(250, 250, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(image, referencePicture(s, 250, 250));
    // Column 159 lies at -2.3 + 159 x 0.0132, about -0.2. The samples are unsigned, so a sum of 0
    // means that all three are black.
    const std::size_t inside = (125 * 250 + 159) * 3;
    EXPECT_EQ(image[inside] + image[inside + 1] + image[inside + 2], 0);
}

TEST_F(Mandelbrot, LayerOpacityMixesWithTheSource)
{
    const int width = 24, height = 16;
    const SSettings s{0.03f, 0.0f, 0.4f, 0.5f, 0.5f, 0.9f, 0.3f, 0.6f};
    auto params = mandelbrotBlock(s, 0.0f, 50.0f);
    const std::vector<std::uint16_t> source = gradientImage(width, height);
    std::vector<std::uint16_t> destination(source.size());
    ASSERT_EQ(MP_calcPixelMandelbrot(width, height, source.data(), destination.data(), 6, 6, params.get()),
              MP_SUCCESS);
    const std::vector<std::uint16_t> effect = referencePicture(s, width, height);
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        const float e = effect[i] * (1.0f / 65535.0f), b = source[i] * (1.0f / 65535.0f);
        // Black pixels inside the set are mixed like the others, so there the source comes through
        // at half brightness.
        const float mixed = std::clamp(e * 0.5f + b * 0.5f, 0.0f, 1.0f);
        // The effect enters the blend as a float and the reference as its truncation.
        EXPECT_NEAR(destination[i], static_cast<int>(mixed * 65535.0f), 1) << i;
    }
}

TEST_F(Mandelbrot, PixelsOutsideTheGeometryKeepTheSource)
{
    const int width = 32, height = 16;
    const SSettings s{0.03f, 0.0f, 0.4f, 0.5f, 0.5f, 0.9f, 0.3f, 0.6f};
    auto params = mandelbrotBlock(s);
    // One additive set over the left half.
    const float set[MP_GEOMETRY_SET_FLOATS] = {
        MP_GEOMETRY_ADDITIVE, 0.25f, 0.5f, 1.0f, 0.5f, 1.0f, 0.25f, 0.5f};
    // The set goes into slot 6, the index also passed to the operator and to the opacity query
    // below, and must be there before the call.
    std::copy(std::begin(set), std::end(set), params->p[6]);
    const std::vector<std::uint16_t> source = gradientImage(width, height);
    std::vector<std::uint16_t> destination(source.size());
    ASSERT_EQ(MP_calcPixelMandelbrot(width, height, source.data(), destination.data(), 6, 6, params.get()),
              MP_SUCCESS);
    // Confirms that the operator noticed the geometry; otherwise the opacities read below would
    // say nothing about the picture it made.
    ASSERT_EQ(params->geometry_needed, 1);

    const std::vector<std::uint16_t> effect = referencePicture(s, width, height);
    int kept = 0, covered = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The opacity is queried from the same block the operator used, so the expected mix
            // follows the engine's own mask, soft edges included, and the test checks how it is
            // applied.
            const float opacity = MP_calcGeometryMethodOpacity(x, y, width, height, 6, params.get());
            const std::size_t at = (std::size_t(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c)
            {
                if (opacity <= 0.0f)
                {
                    // The source colour after its round trip through float (v or v - 1).
                    const float v = source[at + c] * (1.0f / 65535.0f);
                    EXPECT_EQ(destination[at + c], static_cast<std::uint16_t>(v * 65535.0f)) << x << "," << y;
                    continue;
                }
                const float e = effect[at + c] * (1.0f / 65535.0f), b = source[at + c] * (1.0f / 65535.0f);
                EXPECT_NEAR(destination[at + c],
                            static_cast<int>((e * opacity + b * (1.0f - opacity)) * 65535.0f), 1)
                    << x << "," << y;
            }
            ++(opacity <= 0.0f ? kept : covered);
        }
    // Both kinds of pixel must occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(kept, 0);
    EXPECT_GT(covered, 0);
    MP_freeGeometryTables();
}

TEST_F(Mandelbrot, RunsByNameAndReportsItsProgressSpan)
{
    const SSettings s{0.0241f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.7f, 0.7f};
    auto params = mandelbrotBlock(s);
    // 3 threads x 64 rows: the rows take several passes.
    const int width = 8, height = 3 * 64 * 3 + 5;
    std::vector<std::uint16_t> image(std::size_t(width) * height * 3);
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_EQ(MP_calcPixelByName(MP_Kernel::Mandelbrot, width, height, image.data(), image.data(), 6, 6,
                                 params.get(), 3, 0.2f, 0.5f),
              MP_SUCCESS);
    // The call was given start 0.2 and span 0.5, so a finished run stands at 0.7. The reset
    // beforehand keeps earlier progress out of the reading.
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f);
    // Equality over the whole height also shows that no row is lost or repeated where one pass
    // ends and the next begins.
    EXPECT_EQ(image, referencePicture(s, width, height));
    MP_UI_ResetGlobalCalculationProgress();
}

TEST_F(Mandelbrot, MissingBlockOrDestinationIsRefused)
{
    MP_Params params{};
    // Room for 2 x 2 pixels of three channels, so the null argument is the one thing wrong in each
    // call.
    std::uint16_t image[12] = {};
    EXPECT_EQ(MP_calcPixelMandelbrot(2, 2, image, image, 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelMandelbrot(2, 2, image, nullptr, 6, 6, &params), MP_ZEROPOINTER);
}
