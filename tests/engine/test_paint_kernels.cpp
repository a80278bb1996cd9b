// The painting kernels: every kernel through the robustness check, the examples that pin each
// pixel rule on a picture made for it, and the guards (work memory, wide footprints in panorama
// mode).

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Spline.h"
#include "engine/operators/paint/MP_Paint.h"

#include "engine/built_textures_testing.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace operator_testing;

namespace
{
// Paper grains for the chalk in slots 510..513: 8-bit, a fine irregular weave in green.
void installPaper()
{
    for (int slot = 510; slot <= 513; ++slot)
    {
        const int w = 32 + 8 * (slot - 510), h = 24;
        auto* block = static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(w) * h * 3));
        for (int i = 0; i < w * h; ++i)
            block[3 * i] = block[3 * i + 2] = 128, block[3 * i + 1] = std::uint8_t(150 + (i * 37 + i / w * 11) % 100);
        MP_UI_SetTexture(slot, w, h, block, 3);
    }
}

// The brush stamps (slots 440..471) and watercolour blots (770..785) the program ships.
constexpr std::pair<int, int> kBrushSlotRanges[] = {{440, 471}, {770, 785}};

class PaintKernels : public helpers_testing::EngineState
{
protected:
    void SetUp() override
    {
        helpers_testing::EngineState::SetUp();
        installPaper();
        for (const auto& [first, last] : kBrushSlotRanges)
            ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    }
    void TearDown() override
    {
        for (int slot = 510; slot <= 513; ++slot)
            MP_UI_FreeTexture(slot);
        for (const auto& [first, last] : kBrushSlotRanges)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
        helpers_testing::EngineState::TearDown();
    }
};

int paintGeometryRow(const char* name)
{
    return MP_findKernel(name)->rows.geometry;
}

// The controls of each kernel at visible values, with the layer row at 100 %.
const std::vector<SKernelCase>& paintTypicalCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::WaxPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::WaxPaint::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::WaxPaint::hardness] = 0.5f;
             MP_controlsOf(p)[MP_Controls::WaxPaint::light] = 0.2f;
             MP_controlsOf(p).at(MP_Controls::WaxPaint::light, 1) = 0.3f;
             MP_controlsOf(p).at(MP_Controls::WaxPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Plastics, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Plastics::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Plastics::gloss] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Plastics::light] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::Plastics::light, 1) = 0.2f;
             MP_controlsOf(p).at(MP_Controls::Plastics::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Warp, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Warp::length] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Warp::source] = 0.6f;
             MP_controlsOf(p).at(MP_Controls::Warp::source, 1) = 0.4f;
             MP_controlsOf(p).at(MP_Controls::Warp::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Oilpaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Oilpaint::radius] = 0.02f;
             MP_controlsOf(p).at(MP_Controls::Oilpaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::ComicPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ComicPaint::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::ComicPaint::lines] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ComicPaint::solarisation] = 0.3f;
             MP_controlsOf(p)[MP_Controls::ComicPaint::steps] = 0.5f;
             setColour(p, MP_Controls::ComicPaint::lineColour.row, 0.1f, 0.1f, 0.3f);
             MP_controlsOf(p).at(MP_Controls::ComicPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::PencilPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::PencilPaint::lines] = 0.5f;
             MP_controlsOf(p)[MP_Controls::PencilPaint::hardness] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::PencilPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::ColorPencilPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ColorPencilPaint::lines] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ColorPencilPaint::hardness] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::ColorPencilPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::LightPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LightPaint::glow] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LightPaint::threshold] = 0.2f;
             MP_controlsOf(p)[MP_Controls::LightPaint::colour] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LightPaint::steps] = 0.3f;
             MP_controlsOf(p)[MP_Controls::LightPaint::image] = 0.8f;
             MP_controlsOf(p).at(MP_Controls::LightPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Painting, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Painting::size] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Painting::tolerance] = 0.2f;
             MP_controlsOf(p).at(MP_Controls::Painting::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Oelbild, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Oelbild::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Oelbild::size] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Oelbild::tolerance] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Oelbild::light] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Oelbild::light, 1) = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Oelbild::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Hatching, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Hatching::density] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Hatching::length] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Hatching::slant] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Hatching::strength] = 1.0f;
             MP_controlsOf(p).at(MP_Controls::Hatching::layer, 1) = 100.0f;
         }},
        {MP_Kernel::ChalkPaint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ChalkPaint::paper] = 0.4f;
             MP_controlsOf(p)[MP_Controls::ChalkPaint::contrast] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ChalkPaint::size] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ChalkPaint::brightness] = 0.3f;
             MP_controlsOf(p)[MP_Controls::ChalkPaint::image] = 0.2f;
             setColour(p, MP_Controls::ChalkPaint::paperColour.row, 0.9f, 0.85f, 0.7f);
             MP_controlsOf(p).at(MP_Controls::ChalkPaint::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Paintbrush, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Paintbrush::brush] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.15f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::variation] = 0.01f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::relief] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::light] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::Paintbrush::light, 1) = 0.3f;
             MP_controlsOf(p).at(MP_Controls::Paintbrush::layer, 1) = 100.0f;
         }},
        {MP_Kernel::AquaPaintbrush, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::brush] = 0.5f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::passes] = 0.2f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::cover] = 0.8f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::detail] = 0.5f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::fallOff] = 0.5f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::overlap] = 0.3f;
             MP_controlsOf(p)[MP_Controls::AquaPaintbrush::variation] = 0.002f;
             MP_controlsOf(p).at(MP_Controls::AquaPaintbrush::layer, 1) = 100.0f;
         }},
    };
    return cases;
}

// An image whose every pixel is `expected` (per channel of the first pixel's order).
void expectEveryPixel(const Image& img, const std::uint16_t (&expected)[3])
{
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(img[i], expected[i % 3]) << "sample " << i;
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images, panorama on and off:
// every kernel plain, with a blend mode at 70 % and with a geometry set.
TEST_F(PaintKernels, EveryKernelIsRobust)
{
    for (const SKernelCase& c : paintTypicalCases())
        expectRobustWithLayerAndGeometry(c, paintGeometryRow(c.name));
}

TEST_F(PaintKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : paintTypicalCases())
        expectActsOnlyInsideGeometry(c, paintGeometryRow(c.name), 200);
}

// The pixel rules on flat pictures.
TEST_F(PaintKernels, FlatPictureExamples)
{
    const int w = 23, h = 17;
    const Image src = flatImage(w, h, 30000, 60000, 1000);
    // Wax with the light at the centre: every sample scaled by 1 + e / 2, capped at 65535.
    {
        const float e = 0.3f * 2.0f + 0.001f;
        const float gain = 1.0f + e / 2.0f;
        const auto block = blockFor(MP_Kernel::WaxPaint,
                                    [](MP_Params& p)
                                    {
                                        MP_controlsOf(p)[MP_Controls::WaxPaint::radius] = 0.2f;
                                        MP_controlsOf(p)[MP_Controls::WaxPaint::hardness] = 0.3f;
                                        MP_controlsOf(p)[MP_Controls::WaxPaint::light] = 0.5f;
                                        MP_controlsOf(p).at(MP_Controls::WaxPaint::light, 1) = 0.5f;
                                    });
        const SRun r = run(MP_Kernel::WaxPaint, nullptr, src, w, h, *block, 3, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        expectEveryPixel(r.image, {static_cast<std::uint16_t>(30000.0f * gain), 65535,
                                   static_cast<std::uint16_t>(1000.0f * gain)});
    }
    // Plastics with the light straight on: the highlight 1 + e / 2 whitens everything.
    {
        const auto block = blockFor(MP_Kernel::Plastics,
                                    [](MP_Params& p)
                                    {
                                        MP_controlsOf(p)[MP_Controls::Plastics::radius] = 0.2f;
                                        MP_controlsOf(p)[MP_Controls::Plastics::gloss] = 0.0f;
                                        MP_controlsOf(p)[MP_Controls::Plastics::light] = 0.5f;
                                        MP_controlsOf(p).at(MP_Controls::Plastics::light, 1) = 0.5f;
                                    });
        const SRun r = run(MP_Kernel::Plastics, nullptr, src, w, h, *block, 3, true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        expectEveryPixel(r.image, {65535, 65535, 65535});
    }
}

// A six-knot curve in row `row` flat at `level`.
void paintFlatCurve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// Settings that leave a picture as it is, and pictures whose result the rules fix exactly.
TEST_F(PaintKernels, ExamplesOfThePixelRules)
{
    const int w = 31, h = 19;
    const Image photo = picture(w, h);
    const Image uniform = flatImage(w, h, 30000, 45000, 12000);
    struct SExample
    {
        const char* what;
        const char* kernel;
        operator_testing::Setup setup;
        const Image* source;
        std::vector<std::uint16_t> pixel; // every pixel; empty: the source
    };
    const SExample examples[] = {
        {"Warp with a zero curve returns the source",
         MP_Kernel::Warp,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Warp::length] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.7f,
             paintFlatCurve(p, MP_Controls::Warp::masking.row, 0.0f);
         },
         &photo,
         {}},
        {"Oilpaint leaves a uniform image",
         MP_Kernel::Oilpaint,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Oilpaint::radius] = 0.03f; },
         &uniform,
         {}},
        {"PencilPaint with the curve at 1 on a flat image is white paper",
         MP_Kernel::PencilPaint,
         [](MP_Params& p) { paintFlatCurve(p, MP_Controls::PencilPaint::masking.row, 1.0f); },
         &uniform,
         {65535, 65535, 65535}},
        {"PencilPaint with the curve at 0 keeps the photograph",
         MP_Kernel::PencilPaint,
         [](MP_Params& p) { paintFlatCurve(p, MP_Controls::PencilPaint::masking.row, 0.0f); },
         &photo,
         {}},
        {"LightPaint on a uniform image with the source at full weight returns it",
         MP_Kernel::LightPaint,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LightPaint::glow] = 0.7f;
             MP_controlsOf(p)[MP_Controls::LightPaint::steps] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LightPaint::image] = 1.0f;
         },
         &uniform,
         {}},
        {"Painting with region size 0 returns the source",
         MP_Kernel::Painting,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Painting::size] = 0.0f;
             MP_controlsOf(p)[MP_Controls::Painting::tolerance] = 0.5f;
         },
         &photo,
         {}},
        {"Hatching without strokes returns the source",
         MP_Kernel::Hatching,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Hatching::density] = -0.0102f;
             MP_controlsOf(p)[MP_Controls::Hatching::strength] = 1.0f;
         },
         &photo,
         {}},
        {"ColorPencilPaint with the curve at 1 on a flat image is white paper",
         MP_Kernel::ColorPencilPaint,
         [](MP_Params& p) { paintFlatCurve(p, MP_Controls::ColorPencilPaint::masking.row, 1.0f); },
         &uniform,
         {65535, 65535, 65535}},
        {"Paintbrush with cover 0 returns the source",
         MP_Kernel::Paintbrush,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 0.0f;
         },
         &photo,
         {}},
        {"Paintbrush strokes the colour of a uniform image (samples on the 13-bit grid) into it",
         MP_Kernel::Paintbrush,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 0.7f;
         },
         &uniform,
         {}},
    };
    for (const SExample& e : examples)
    {
        SCOPED_TRACE(e.what);
        const auto block = blockFor(e.kernel, e.setup);
        const SRun r = run(e.kernel, nullptr, *e.source, w, h, *block, 3, true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        if (e.pixel.empty())
            EXPECT_EQ(r.image, *e.source);
        else
            expectEveryPixel(r.image, {e.pixel[0], e.pixel[1], e.pixel[2]});
    }
}

// PencilPaint on a flat image mixes paper white into the source by the curve's weight v:
// (1 - v) c0 + v x 65535.
TEST_F(PaintKernels, PencilOnAFlatImageMixesPaperByTheCurve)
{
    const int w = 12, h = 10;
    const Image uniform = flatImage(w, h, 30000, 45000, 12000);
    const auto block = blockFor(MP_Kernel::PencilPaint, [](MP_Params& p)
                                { paintFlatCurve(p, MP_Controls::PencilPaint::masking.row, 0.25f); });
    const SRun r = run(MP_Kernel::PencilPaint, nullptr, uniform, w, h, *block, 2, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // The curve's value at the pixel's brightness, as its table holds it.
    std::vector<float> curve(65536);
    const float* k = block->p[2];
    MP_calcCubicSplineTable(0, 65536, curve.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                            k[9], k[11]);
    const int c = static_cast<int>((std::int64_t(block->lumr * 16384.0f) * 30000 +
                                    std::int64_t(block->lumg * 16384.0f) * 45000 +
                                    std::int64_t(block->lumb * 16384.0f) * 12000) >>
                                   14);
    const float v = curve[std::size_t(c)];
    EXPECT_NEAR(v, 0.25f, 0.01f);
    const std::uint16_t expected[3] = {
        static_cast<std::uint16_t>((1.0f - v) * 30000.0f + 65535.0f * v),
        static_cast<std::uint16_t>((1.0f - v) * 45000.0f + 65535.0f * v),
        static_cast<std::uint16_t>((1.0f - v) * 12000.0f + 65535.0f * v)};
    expectEveryPixel(r.image, expected);
}

// Comic lines: on a flat area the line colour never appears; on an edge it does.
TEST_F(PaintKernels, ComicLinesOnlyOnEdges)
{
    const int w = 30, h = 12;
    Image edge = flatImage(w, h, 15000, 15000, 15000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                edge[(std::size_t(y) * w + x) * 3 + k] = 60000;
    auto comic = [&](const Image& src, float red)
    {
        const auto block =
            blockFor(MP_Kernel::ComicPaint,
                     [&](MP_Params& p)
                     {
                         MP_controlsOf(p)[MP_Controls::ComicPaint::radius] = 0.1f;
                         MP_controlsOf(p)[MP_Controls::ComicPaint::lines] = 1.0f;
                         MP_controlsOf(p)[MP_Controls::ComicPaint::solarisation] = 0.2f;
                         MP_controlsOf(p)[MP_Controls::ComicPaint::steps] = 0.9f;
                         setColour(p, MP_Controls::ComicPaint::lineColour.row, red, 0.0f, 0.0f);
                     });
        return run(MP_Kernel::ComicPaint, nullptr, src, w, h, *block, 2, false).image;
    };
    const Image uniform = flatImage(w, h, 15000, 15000, 15000);
    EXPECT_EQ(comic(uniform, 0.0f), comic(uniform, 1.0f));
    const std::size_t at = (std::size_t(h / 2) * w + w / 2) * 3;
    EXPECT_GT(comic(edge, 1.0f)[at], comic(edge, 0.0f)[at]);
}

// A ray centre beyond any edge of the image is moved onto it: rays converge on the nearest
// point inside.
TEST_F(PaintKernels, WarpCentreStaysInsideTheImage)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    auto rays = [&](float cx, float cy)
    {
        const auto block = blockFor(MP_Kernel::Warp,
                                    [&](MP_Params& p)
                                    {
                                        MP_controlsOf(p)[MP_Controls::Warp::length] = 1.0f;
                                        MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.4f;
                                        MP_controlsOf(p)[MP_Controls::Warp::source] = cx;
                                        MP_controlsOf(p).at(MP_Controls::Warp::source, 1) = cy;
                                    });
        const SRun r = run(MP_Kernel::Warp, nullptr, src, w, h, *block, 2, false);
        EXPECT_EQ(r.result, MP_SUCCESS);
        return r.image;
    };
    EXPECT_EQ(rays(-0.7f, -2.0f), rays(0.0f, 0.0f));
    EXPECT_EQ(rays(3.0f, 1.5f), rays(0.999999f, 0.999999f));
    EXPECT_NE(rays(0.0f, 0.0f), src);
}

// The light has a direction: on a vertical step from dark to bright the step looks different
// under a light from the left and from the right, and the picture lit from the left is the
// mirror of the mirrored picture lit from the right.
TEST_F(PaintKernels, ReliefLightFollowsItsDirection)
{
    const int w = 40, h = 9;
    auto step = [&](bool mirrored)
    {
        Image img = flatImage(w, h, 20000, 20000, 20000);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x >= w / 2) != mirrored)
                    for (int k = 0; k < 3; ++k)
                        img[(std::size_t(y) * w + x) * 3 + k] = 40000;
        return img;
    };
    auto mirror = [&](const Image& img)
    {
        Image out(img.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    out[(std::size_t(y) * w + x) * 3 + k] = img[(std::size_t(y) * w + (w - 1 - x)) * 3 + k];
        return out;
    };
    struct SRelief
    {
        const char* kernel;
        SKernelControl radius, surface, light;
    };
    const SRelief reliefs[] = {
        {MP_Kernel::WaxPaint, MP_Controls::WaxPaint::radius, MP_Controls::WaxPaint::hardness,
         MP_Controls::WaxPaint::light},
        {MP_Kernel::Plastics, MP_Controls::Plastics::radius, MP_Controls::Plastics::gloss,
         MP_Controls::Plastics::light},
    };
    for (const SRelief& relief : reliefs)
    {
        const char* kernel = relief.kernel;
        SCOPED_TRACE(kernel);
        auto lit = [&](const Image& src, float lightX)
        {
            const auto block = blockFor(kernel,
                                        [&](MP_Params& p)
                                        {
                                            const auto controls = MP_controlsOf(p);
                                            controls[relief.radius] = 0.1f, controls[relief.surface] = 0.5f;
                                            controls[relief.light] = lightX,
                                            controls.at(relief.light, 1) = 0.5f;
                                        });
            return run(kernel, nullptr, src, w, h, *block, 2, false).image;
        };
        const Image left = lit(step(false), 0.2f), right = lit(step(false), 0.8f);
        const std::size_t edge = (std::size_t(h / 2) * w + w / 2) * 3;
        EXPECT_NE(left[edge], right[edge]);
        EXPECT_LE(maxDifference(left, mirror(lit(step(true), 0.8f))), 1);
    }
}

// Both pencils take their footprint sums sixteen pixels at a time where the processor has
// AVX-512, else eight, and pixel by pixel where a run's footprints leave the columns: the same
// pictures byte for byte, plain and blended (a blend mode at 70 % inside the centre ellipse),
// cut at the sides and wrapped around a panorama, at widths that are no multiple of sixteen.
TEST_F(PaintKernels, PencilLanesGiveTheSamePictures)
{
    struct SCase
    {
        int width, height;
        bool blended, panorama;
    };
    const SCase cases[] = {{75, 20, false, false}, {75, 20, true, false}, {75, 20, false, true}, {21, 9, false, false}};
    for (const char* name : {MP_Kernel::PencilPaint, MP_Kernel::ColorPencilPaint})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << name << " " << c.width << "x" << c.height << " blended "
                                            << c.blended << " panorama " << c.panorama);
            const Image src = picture(c.width, c.height, 23);
            const SKernelCase* kernel = nullptr;
            for (const SKernelCase& k : paintTypicalCases())
                if (std::string(k.name) == name) kernel = &k;
            ASSERT_NE(kernel, nullptr);
            const auto block = blockFor(name,
                                        [&](MP_Params& p)
                                        {
                                            kernel->setup(p);
                                            p.unit_kernel_multiplier = 0.3f; // a footprint of radius 7
                                            p.panoramamode = c.panorama ? 1 : 0;
                                            if (!c.blended) return;
                                            const int geometry = paintGeometryRow(name);
                                            setBlendLayer(p, geometry - 1);
                                            setCentreEllipse(p, geometry);
                                        });
            const SRun eight = [&]
            {
                const MP_TestLaneWidth width(false);
                return run(name, nullptr, src, c.width, c.height, *block, 2, false);
            }();
            const SRun sixteen = run(name, nullptr, src, c.width, c.height, *block, 2, false);
            ASSERT_EQ(eight.result, MP_SUCCESS);
            EXPECT_GT(maxDifference(eight.image, src), 1000);
            EXPECT_EQ(sixteen.image, eight.image);
        }
}

// A footprint far wider than a panorama image wraps around it as often as it reaches, and
// a one-pixel-wide panorama is a flat picture for every relief.
TEST_F(PaintKernels, WideFootprintsWrapNarrowPanoramas)
{
    MP_UI_SetPanoramaMode(1);
    const Image src = flatImage(1, 6, 12000, 24000, 36000);
    for (const SKernelCase& c : paintTypicalCases())
    {
        SCOPED_TRACE(c.name);
        const auto block = blockFor(c.name,
                                    [&](MP_Params& p)
                                    {
                                        c.setup(p);
                                        // The first control, the footprint of most, at its end.
                                        MP_controlsOf(p)[MP_kernelControls(c.name).front()] = 1.0f;
                                        p.unit_kernel_multiplier = 9.0f; // beyond the 500 tables
                                        p.panoramamode = 1;
                                    });
        const SRun r = run(c.name, nullptr, src, 1, 6, *block, 2, false);
        EXPECT_EQ(r.result, MP_SUCCESS);
    }
}

// Without work memory every kernel returns -1 and leaves the destination.
TEST_F(PaintKernels, NoWorkMemoryLeavesTheDestination)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    for (const SKernelCase& c : paintTypicalCases())
    {
        SCOPED_TRACE(c.name);
        auto block = blockFor(c.name, c.setup);
        expectNothingWrittenWithout(c.name, 0, *block, src, w, h);
    }
}

// LightPaint on a uniform picture has no edges: the result is the source at its weight.
// The oil painting gives the pictures it has always given, wherever its window lies: its default
// radius, small and wide windows (wider than the picture too), loop steps, a diamond shape, a
// panorama, the preview's scale, and blended inside an ellipse.
TEST_F(PaintKernels, OilpaintKeepsItsPictures)
{
    struct SOilCase
    {
        SWindowCase window;
        float radius;
    };
    const SOilCase cases[] = {
        {{"default radius", 160, 72, false, 1, 2.0f, 1.0f, false, 0x0fc6a57e2c7f9dbdull,
          0xb3dd09e42e0d6e24ull},
         0.04f},
        {{"small window", 120, 64, false, 1, 2.0f, 1.0f, false, 0xf87b0de0442b7216ull, 0x461f0f744f5fdb6aull},
         0.006f},
        {{"wide window", 160, 72, false, 1, 2.0f, 1.0f, false, 0x61895d5b72457130ull, 0xf5c44b288626eb5cull},
         0.09f},
        {{"window wider than the picture", 13, 40, false, 1, 2.0f, 1.0f, false, 0x012fcbe0b113cc05ull,
          0x4bf092979249bcc2ull},
         0.08f},
        {{"loop step 3", 120, 64, false, 3, 2.0f, 1.0f, false, 0x623eecd378edaf83ull, 0x0f6a46deb5a3fc19ull},
         0.03f},
        {{"diamond shape", 96, 64, false, 1, 1.0f, 1.0f, false, 0x315ce635bc1fdf25ull, 0x649295c94cdb7c18ull},
         0.04f},
        {{"panorama", 100, 48, true, 1, 2.0f, 1.0f, false, 0xf720bc304d94c0dcull, 0x455321a21166e829ull},
         0.04f},
        {{"panorama, window wider than the picture", 17, 30, true, 2, 2.0f, 1.0f, false,
          0x28d6a872c31f1e7cull, 0x82a68adba47eaaacull},
         0.06f},
        {{"preview scale", 120, 80, false, 1, 2.0f, 0.25f, false, 0x364f05b3f24155f7ull,
          0xeb9ea11f02ad291cull},
         0.2f},
        {{"blended in an ellipse", 120, 64, false, 1, 2.0f, 1.0f, true, 0x01d397e6cf2cd766ull,
          0x9b4c0838952f077aull},
         0.03f},
    };
    for (const SOilCase& c : cases)
        expectWindowCaseChecksums(MP_Kernel::Oilpaint, c.window,
                                  [&](MP_Params& p)
                                  { MP_controlsOf(p)[MP_Controls::Oilpaint::radius] = c.radius; });
}

TEST_F(PaintKernels, LightPaintWithoutEdgesWeighsTheSource)
{
    const int w = 16, h = 12;
    const Image uniform = flatImage(w, h, 30000, 45001, 12000);
    const auto block = blockFor(MP_Kernel::LightPaint,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::LightPaint::glow] = 0.7f;
                                    MP_controlsOf(p)[MP_Controls::LightPaint::image] = 0.5f;
                                });
    const SRun r = run(MP_Kernel::LightPaint, nullptr, uniform, w, h, *block, 2, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::size_t i = 0; i < r.image.size(); ++i)
        ASSERT_NEAR(r.image[i], uniform[i] / 2, 1) << i;
}

// Regions of one colour take it whole: a picture of two flat halves keeps both colours (every
// region lies inside one half), while the photograph's noise is flattened into patches.
TEST_F(PaintKernels, RegionPaintingsFlattenPatches)
{
    const int w = 36, h = 20;
    Image halves = flatImage(w, h, 10000, 20000, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                halves[(std::size_t(y) * w + x) * 3 + k] = std::uint16_t(50000 - 1000 * k);
    const auto block = blockFor(MP_Kernel::Painting,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::Painting::size] = 0.8f;
                                    MP_controlsOf(p)[MP_Controls::Painting::tolerance] = 0.1f;
                                });
    const SRun painted = run(MP_Kernel::Painting, nullptr, halves, w, h, *block, 2, false);
    ASSERT_EQ(painted.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(painted.image, halves), 1);

    const Image photo = picture(w, h);
    const SRun patches = run(MP_Kernel::Painting, nullptr, photo, w, h, *block, 2, false);
    auto distinct = [&](const Image& img)
    {
        std::vector<std::uint64_t> colours;
        for (std::size_t i = 0; i < img.size(); i += 3)
            colours.push_back(std::uint64_t(img[i]) << 32 | std::uint64_t(img[i + 1]) << 16 | img[i + 2]);
        std::sort(colours.begin(), colours.end());
        return std::unique(colours.begin(), colours.end()) - colours.begin();
    };
    EXPECT_LT(distinct(patches.image) * 4, distinct(photo));
}

// A uniform picture of 2000 x 2000 pixels grows paths as long as the settings allow (1001
// pixels) without deepening the call stack, and keeps its colour.
TEST_F(PaintKernels, LargeUniformRegionsGrowWithoutDeepRecursion)
{
    const int w = 2000, h = 2000;
    const Image uniform = flatImage(w, h, 21000, 32000, 43000);
    const SKernelCase cases[] = {
        {MP_Kernel::Painting, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Painting::size] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Painting::tolerance] = 0.5f;
         }},
        {MP_Kernel::Oelbild, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Oelbild::radius] = 0.0f;
             MP_controlsOf(p)[MP_Controls::Oelbild::size] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Oelbild::tolerance] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Oelbild::light] =
                 MP_controlsOf(p).at(MP_Controls::Oelbild::light, 1) = 0.5f;
         }},
    };
    for (const SKernelCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto block = blockFor(c.name, c.setup);
        const SRun r = run(c.name, nullptr, uniform, w, h, *block, 4, true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        if (std::string(c.name) == MP_Kernel::Painting)
        {
            EXPECT_EQ(r.image, uniform);
        }
    }
}

// Beyond the first rings the four sides of a ring grow side by side. On four threads, and on
// one thread taking the sides' pieces in random orders (any order their waits allow), the
// paintings are those of the ring-by-ring order: small regions on landscape and portrait
// pictures of odd and even sizes, whose outer rings lose their top and bottom rows or their
// columns.
TEST_F(PaintKernels, RegionSidesGrowTheRegionsOfTheRingOrder)
{
    struct SRegionCase
    {
        const char* name;
        int width, height;
        float size, tolerance;
    };
    const SRegionCase cases[] = {
        {MP_Kernel::Oelbild, 241, 160, 0.01f, 0.3f},
        {MP_Kernel::Oelbild, 150, 231, 0.03f, 0.6f},
        {MP_Kernel::Painting, 240, 161, 0.01f, 0.15f},
        {MP_Kernel::Painting, 151, 230, 0.02f, 0.3f},
    };
    for (const SRegionCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.width << "x" << c.height << " size " << c.size);
        const bool oel = std::string(c.name) == MP_Kernel::Oelbild;
        const auto block = blockFor(c.name,
                                    [&](MP_Params& p)
                                    {
                                        p.previewscalingfactor = 1.0f;
                                        if (oel)
                                        {
                                            MP_controlsOf(p)[MP_Controls::Oelbild::size] = c.size;
                                            MP_controlsOf(p)[MP_Controls::Oelbild::tolerance] = c.tolerance;
                                        }
                                        else
                                        {
                                            MP_controlsOf(p)[MP_Controls::Painting::size] = c.size;
                                            MP_controlsOf(p)[MP_Controls::Painting::tolerance] = c.tolerance;
                                        }
                                    });
        const Image photo = picture(c.width, c.height, 31);
        const SRun ringOrder = run(c.name, nullptr, photo, c.width, c.height, *block, 1, false);
        ASSERT_EQ(ringOrder.result, MP_SUCCESS);
        const SRun sides = run(c.name, nullptr, photo, c.width, c.height, *block, 4, false);
        ASSERT_EQ(sides.result, MP_SUCCESS);
        EXPECT_TRUE(sides.image == ringOrder.image) << "four threads";
        for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u})
        {
            MP_setRegionSideOrderSeed(seed);
            const SRun shuffled = run(c.name, nullptr, photo, c.width, c.height, *block, 1, false);
            MP_setRegionSideOrderSeed(0);
            EXPECT_TRUE(shuffled.image == ringOrder.image) << "random order " << seed;
        }
    }
}

// Hatching draws into the destination: with separate buffers the source keeps its picture, and
// the hatched result equals the in-place one.
TEST_F(PaintKernels, HatchingLeavesTheSourceAlone)
{
    const int w = 48, h = 40;
    const Image photo = picture(w, h);
    const auto block = blockFor(MP_Kernel::Hatching,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::Hatching::density] = 0.5f;
                                    MP_controlsOf(p)[MP_Controls::Hatching::length] = 0.5f;
                                    MP_controlsOf(p)[MP_Controls::Hatching::strength] = 1.0f;
                                });
    Image source = photo, hatched(photo.size(), 0);
    auto params = std::make_unique<MP_Params>(*block);
    ASSERT_EQ(MP_calcPixelByName(MP_Kernel::Hatching, w, h, source.data(), hatched.data(), 6, 6, params.get(), -1,
                                 0.0f, 0.0f),
              MP_SUCCESS);
    EXPECT_EQ(source, photo);
    EXPECT_GT(maxDifference(hatched, photo), 500);
    EXPECT_EQ(run(MP_Kernel::Hatching, nullptr, photo, w, h, *block, 3, true).image, hatched);

}

// Chalk on a flat picture stamps no dab: every pixel is the paper, P (1 - a) + a x source; a paper
// slot holding anything but 8-bit texels leaves the destination alone.
TEST_F(PaintKernels, ChalkPaperAndItsSlots)
{
    const int w = 20, h = 14;
    const Image uniform = flatImage(w, h, 30000, 40000, 50000);
    const auto block = blockFor(MP_Kernel::ChalkPaint,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::paper] = 1.0f;
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::contrast] = 0.5f;
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::size] = 0.5f;
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::image] = 0.25f;
                                    setColour(p, MP_Controls::ChalkPaint::paperColour.row, 0.8f, 0.6f, 0.4f);
                                });
    const SRun r = run(MP_Kernel::ChalkPaint, nullptr, uniform, w, h, *block, 2, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    const float a = 0.25f;
    const float paper[3] = {0.8f, 0.6f, 0.4f}, c[3] = {30000.0f, 40000.0f, 50000.0f};
    for (std::size_t i = 0; i < r.image.size(); ++i)
        ASSERT_NEAR(r.image[i], paper[i % 3] * 65535.0f * (1.0f - a) + a * c[i % 3], 1.0f) << i;

    MP_UI_FreeTexture(513);
    SRun empty = run(MP_Kernel::ChalkPaint, nullptr, uniform, w, h, *block, 2, false);
    EXPECT_EQ(empty.result, MP_OUTOFMEMORY);
    EXPECT_EQ(empty.image, Image(uniform.size(), 0xBEEF));
    MP_UI_SetTexture(513, 4, 4, MP_Alloc(4 * 4 * 6), 6); // 16-bit texels
    empty = run(MP_Kernel::ChalkPaint, nullptr, uniform, w, h, *block, 2, false);
    EXPECT_EQ(empty.result, MP_OUTOFMEMORY);
    EXPECT_EQ(empty.image, Image(uniform.size(), 0xBEEF));
}

// Dabs of neighbouring bands overlap: the coverage is the highest dab at every pixel whatever
// the order of the bands, so many threads give what one gives on a picture full of edges.
TEST_F(PaintKernels, ChalkDabsKeepTheirMaximumAcrossBands)
{
    const int w = 60, h = 300;
    Image stripes(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                stripes[(std::size_t(y) * w + x) * 3 + k] = ((x / 3 + y / 4) % 2) ? 60000 : 3000;
    const auto block = blockFor(MP_Kernel::ChalkPaint,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::contrast] = 1.0f;
                                    MP_controlsOf(p)[MP_Controls::ChalkPaint::size] = 0.0f;
                                });
    const SRun one = run(MP_Kernel::ChalkPaint, nullptr, stripes, w, h, *block, 1, false);
    const SRun many = run(MP_Kernel::ChalkPaint, nullptr, stripes, w, h, *block, 7, false);
    ASSERT_EQ(one.result, MP_SUCCESS);
    EXPECT_EQ(one.image, many.image);
}

namespace
{
// A brush of tw x th texels whose green high byte (the coverage) is `coverage` everywhere.
void installFlatBrush(int slot, int tw, int th, int coverage)
{
    auto* block = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(tw) * th * 6));
    for (int i = 0; i < tw * th; ++i)
        block[3 * i] = block[3 * i + 2] = 0xFFFF, block[3 * i + 1] = std::uint16_t(coverage << 8 | 0xFF);
    MP_UI_SetTexture(slot, tw, th, block, 6);
}

struct SBrushKernel
{
    const char* name;
    int slot; // the slot a brush control of 0 chooses
    operator_testing::Setup setup;
};

const SBrushKernel kBrushKernels[] = {
    {MP_Kernel::Paintbrush, 440,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.1f;
         MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.3f;
         MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 1.0f;
     }},
    {MP_Kernel::AquaPaintbrush, 770,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::passes] = 0.2f;
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::cover] = 1.0f;
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::detail] = 0.5f;
     }},
};
} // namespace

// A brush slot is read only when it holds 16-bit texels: empty or 8-bit, the kernels answer -1
// and write nothing. A brush whose coverage stays below 4 paints no stroke: Paintbrush gives
// the photograph back, AquaPaintbrush leaves the paper white.
TEST_F(PaintKernels, BrushSlotsAndStrokesWithoutCoverage)
{
    const int w = 40, h = 30;
    const Image photo = picture(w, h);
    for (const SBrushKernel& k : kBrushKernels)
    {
        SCOPED_TRACE(k.name);
        const auto block = blockFor(k.name, k.setup);
        installFlatBrush(k.slot, 16, 16, 3);
        const SRun bare = run(k.name, nullptr, photo, w, h, *block, 3, false);
        ASSERT_EQ(bare.result, MP_SUCCESS);
        if (k.slot == 440)
            EXPECT_EQ(bare.image, photo);
        else
            EXPECT_EQ(bare.image, Image(photo.size(), 0xFFFF));
        installFlatBrush(k.slot, 16, 16, 255);
        EXPECT_GT(maxDifference(run(k.name, nullptr, photo, w, h, *block, 3, false).image, photo), 1000);

        MP_UI_FreeTexture(k.slot);
        SRun refused = run(k.name, nullptr, photo, w, h, *block, 2, false);
        EXPECT_EQ(refused.result, MP_OUTOFMEMORY);
        EXPECT_EQ(refused.image, Image(photo.size(), 0xBEEF));
        MP_UI_SetTexture(k.slot, 16, 16, MP_Alloc(16 * 16 * 3), 3); // 8-bit texels
        refused = run(k.name, nullptr, photo, w, h, *block, 2, false);
        EXPECT_EQ(refused.result, MP_OUTOFMEMORY);
        EXPECT_EQ(refused.image, Image(photo.size(), 0xBEEF));
    }
}

// Every work block the strokes need, the bands' mapping tables among them, is taken before
// anything is painted: whichever of them is missing, the answer is -1 and the destination
// stays as it was.
TEST_F(PaintKernels, BrushWorkBlocksAreTakenBeforePainting)
{
    const int w = 24, h = 18;
    const Image photo = picture(w, h);
    const int blockCounts[] = {2, 4}; // canvas and tables; AquaPaintbrush also plane and mask
    for (std::size_t i = 0; i < std::size(kBrushKernels); ++i)
        for (int allowed = 0; allowed < blockCounts[i]; ++allowed)
        {
            const auto block = blockFor(kBrushKernels[i].name, kBrushKernels[i].setup);
            expectNothingWrittenWithout(kBrushKernels[i].name, allowed, *block, photo, w, h);
        }
}

// The wax relief of Paintbrush is the wax kernel run over the painting with the brush's light
// at the opacity of its relief control.
TEST_F(PaintKernels, PaintbrushReliefIsTheWaxLightOverThePainting)
{
    const int w = 50, h = 36;
    const Image photo = picture(w, h);
    auto blockOf = [](float relief)
    {
        return blockFor(MP_Kernel::Paintbrush,
                        [&](MP_Params& p)
                        {
                            MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.1f;
                            MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.2f;
                            MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 0.9f;
                            MP_controlsOf(p)[MP_Controls::Paintbrush::relief] = relief;
                            MP_controlsOf(p)[MP_Controls::Paintbrush::light] = 0.2f;
                            MP_controlsOf(p).at(MP_Controls::Paintbrush::light, 1) = 0.7f;
                        });
    };
    auto brush = [&](float relief)
    {
        const SRun r = run(MP_Kernel::Paintbrush, nullptr, photo, w, h, *blockOf(relief), 3, false);
        EXPECT_EQ(r.result, MP_SUCCESS);
        return r.image;
    };
    const Image painted = brush(0.0f);
    // The wax kernel on the painting with the brush's own block (its kernel shape and loop step).
    auto wax = blockOf(0.6f);
    {
        using C = MP_Controls::WaxPaint;
        const auto controls = MP_controlsOf(*wax);
        controls[C::radius] = 0.1f, controls[C::hardness] = 0.5f, controls[C::light] = 0.2f,
        controls.at(C::light, 1) = 0.7f;
        controls[C::layer] = 0.0f, controls.at(C::layer, 1) = 0.6f * 100.0f;
        std::fill(controls.row(C::geometry), controls.row(C::geometry) + MP_MAX_PARAMETERSETS, 0.0f);
    }
    const SRun lit = run(MP_Kernel::WaxPaint, &MP_calcPixelWaxPaint, painted, w, h, *wax, 3, false);
    ASSERT_EQ(lit.result, MP_SUCCESS);
    EXPECT_EQ(brush(0.6f), lit.image);
    EXPECT_NE(lit.image, painted);
    EXPECT_EQ(brush(0.01f), painted); // at 1 % and below the relief stays off
}

// The wax relief and the region growth give the pictures they have always given: Oelbild at its
// defaults, with large regions and a wide relief, blended inside an ellipse in panorama mode;
// and every other kernel that lights its result with the relief (wax blended and in panorama
// mode, plastics wider than a narrow picture, the brush's and the polygons' relief).
TEST_F(PaintKernels, ReliefPaintingsKeepTheirPictures)
{
    using COel = MP_Controls::Oelbild;
    using CWax = MP_Controls::WaxPaint;
    using CPlastics = MP_Controls::Plastics;
    struct SReliefCase
    {
        const char* label;
        const char* name;
        int width, height;
        bool panorama;
        void (*setup)(MP_Params&);
        std::uint64_t landscape, photograph;
    };
    const SReliefCase cases[] = {
        {"Oelbild defaults", MP_Kernel::Oelbild, 160, 72, false, [](MP_Params&) {}, 0x93ded6a5c274d775ull,
         0x01434e9e6041d0fcull},
        {"Oelbild large regions, wide relief", MP_Kernel::Oelbild, 160, 72, false,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[COel::radius] = 0.5f;
             MP_controlsOf(p)[COel::size] = 0.9f;
             MP_controlsOf(p)[COel::tolerance] = 0.7f;
             MP_controlsOf(p)[COel::light] = 0.15f;
             MP_controlsOf(p).at(COel::light, 1) = 0.8f;
         },
         0x77bbd47e4485e658ull, 0x06abf4d537bad25aull},
        {"Oelbild blended in an ellipse, panorama", MP_Kernel::Oelbild, 120, 64, true,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[COel::radius] = 0.3f;
             MP_controlsOf(p)[COel::size] = 0.2f;
             MP_controlsOf(p)[COel::tolerance] = 0.1f;
             setBlendLayer(p, COel::layer.row);
             setCentreEllipse(p, COel::geometry.row);
         },
         0x5bdfbd418bf719daull, 0x8c78202e4e98e510ull},
        {"WaxPaint blended", MP_Kernel::WaxPaint, 160, 72, false,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[CWax::radius] = 0.25f;
             MP_controlsOf(p)[CWax::light] = 0.8f;
             setBlendLayer(p, CWax::layer.row);
         },
         0xefba9b645f4c92bfull, 0x934c9f2c77274766ull},
        {"WaxPaint panorama", MP_Kernel::WaxPaint, 100, 48, true,
         [](MP_Params& p) { MP_controlsOf(p)[CWax::radius] = 0.4f; }, 0x565da82eecf14914ull,
         0xd8f0c4c3d020505dull},
        {"Plastics wider than the picture", MP_Kernel::Plastics, 13, 40, false,
         [](MP_Params& p) { MP_controlsOf(p)[CPlastics::radius] = 0.5f; }, 0x036be190486080f1ull,
         0xf091c863fb9327b7ull},
        {"Paintbrush relief", MP_Kernel::Paintbrush, 96, 64, false,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Paintbrush::relief] = 0.7f; },
         0xdc3f514a823428f4ull, 0x927f47018b106b1dull},
        {"Polygonize wax", MP_Kernel::Polygonize, 120, 80, false,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Polygonize::wax] = 0.6f; }, 0x302277ceb855a986ull,
         0xab8527ed7d49c975ull},
    };
    for (const SReliefCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto block = blockFor(c.name, c.setup);
        block->panoramamode = c.panorama ? 1 : 0;
        expectPictureChecksums(c.name, c.label, *block, c.width, c.height, c.landscape, c.photograph);
    }
}
