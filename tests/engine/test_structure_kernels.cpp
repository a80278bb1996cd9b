// The structure overlays: the shared machinery (hue and saturation shift, turn, fitting a canvas
// into a rectangle) and the kernels run by name over textures the test puts into their slots.

#include "operator_testing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Resample.h"
#include "engine/operators/structure/MP_Structure.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <gtest/gtest.h>

using namespace operator_testing;

namespace
{
// A texture of its own in a slot: 8-bit (3 bytes a texel) or 16-bit (6), texels from fn(x, y, c)
// on 0..1.
template <class Fn> void structurePutTexture(int slot, int w, int h, int bytesPerPixel, Fn fn)
{
    void* block = MP_Alloc(std::uint64_t(w) * h * bytesPerPixel);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const double v = std::clamp(fn(x, y, c), 0.0, 1.0);
                const std::int64_t at = (std::int64_t(y) * w + x) * 3 + c;
                if (bytesPerPixel == 3)
                    static_cast<std::uint8_t*>(block)[at] = std::uint8_t(v * 255.0 + 0.5);
                else
                    static_cast<std::uint16_t*>(block)[at] = std::uint16_t(v * 65535.0 + 0.5);
            }
    MP_UI_SetTexture(slot, w, h, block, bytesPerPixel);
}

// A bright blob with a coloured rim, for the glow-type overlays.
double structureBlob(int x, int y, int c, int w, int h)
{
    const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
    const double r = std::sqrt(dx * dx + dy * dy) * 2.0;
    return std::max(0.0, 1.0 - r) * (c == 0 ? 1.0 : (c == 1 ? 0.7 : 0.4));
}

// A dust sheet of 4 x 4 cells: clean paper with a dark speck in each cell, of growing size.
double structureDustSheet(int x, int y, int)
{
    const int cell = (y / 128) * 4 + x / 128;
    const double dx = x % 128 - 64.0, dy = y % 128 - 64.0;
    return std::sqrt(dx * dx + dy * dy) < 6.0 + 3.0 * cell ? 0.1 : 1.0;
}

struct SStructureSlots
{
    int base, last, bytesPerPixel, width, height;
};
// The slot families of the kernels: every member filled, small enough for the sanitizers.
constexpr SStructureSlots kStructureSlots[] = {
    {600, 23, 3, 40, 30},  // glow shapes
    {630, 23, 3, 48, 48},  // light borders
    {680, 9, 3, 36, 36},   // light leaks
    {740, 23, 3, 50, 50},  // spots
    {140, 31, 6, 24, 20},  // tones
    {61, 6, 6, 512, 512},  // dust sheets
};

class StructureKernels : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_registerKernelFamilies(MP_kernelDrivers());
        for (const SStructureSlots& s : kStructureSlots)
            for (int slot = s.base; slot <= s.base + s.last; ++slot)
            {
                const int member = slot - s.base;
                if (s.base == 61)
                    structurePutTexture(slot, s.width, s.height, 6,
                                        [](int x, int y, int c) { return structureDustSheet(x, y, c); });
                else if (s.base == 140)
                    structurePutTexture(slot, s.width, s.height, 6,
                                        [member](int x, int y, int c)
                                        { return 0.2 + 0.6 * (c == member % 3) + 0.01 * ((x + 2 * y) % 17); });
                else
                    structurePutTexture(slot, s.width, s.height, 3,
                                        [&](int x, int y, int c) { return structureBlob(x, y, c, s.width, s.height); });
            }
    }
    void TearDown() override
    {
        for (const SStructureSlots& s : kStructureSlots)
            for (int slot = s.base; slot <= s.base + s.last; ++slot)
                MP_UI_FreeTexture(slot);
    }
};

// Each kernel at settings that show it, with its layer and geometry rows.
struct SStructureCase
{
    SKernelCase kernel;
    int geometryRow;
    SStructureSlots slots;
};

const std::vector<SStructureCase>& structureCases()
{
    static const std::vector<SStructureCase> cases = {
        {{MP_Kernel::StructureGlow, nullptr,
          [](MP_Params& p)
          {
              p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.8f, p.p[4][0] = 0.6f, p.p[5][0] = 0.7f;
              setRow4(p, 6, 0.4f, 0.5f, 0, 0);
          }},
         9, kStructureSlots[0]},
        {{MP_Kernel::LightBorder, nullptr,
          [](MP_Params& p) { p.p[1][0] = 0.3f, p.p[2][0] = 0.1f, p.p[3][0] = 0.7f, p.p[4][0] = 0.5f; }},
         9, kStructureSlots[1]},
        {{MP_Kernel::FaultExposure, nullptr,
          [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[3][0] = 0.8f, p.p[4][0] = 0.4f, p.p[6][0] = 0.7f; }},
         9, kStructureSlots[2]},
        {{MP_Kernel::StructureSpot, nullptr,
          [](MP_Params& p)
          {
              p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.9f, p.p[4][0] = 0.3f;
              setRow4(p, 5, 0.6f, 0.4f, 0, 0);
              setColour(p, 6, 1.0f, 0.8f, 0.5f);
          }},
         8, kStructureSlots[3]},
        {{MP_Kernel::StructureTone, nullptr,
          [](MP_Params& p)
          {
              p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, p.p[2][0] = 0.4f, p.p[3][0] = 0.6f, p.p[4][0] = 0.6f;
              p.p[5][0] = 0.2f, p.p[6][0] = 0.3f;
          }},
         9, kStructureSlots[4]},
        {{MP_Kernel::StructureDust, nullptr,
          [](MP_Params& p)
          {
              p.p[1][0] = 0.6f, p.p[2][0] = 1.0f, p.p[3][0] = 0.9f, p.p[4][0] = 0.01f;
              setRow4(p, 5, 0.1f, 0.2f, 0, 0);
          }},
         7, kStructureSlots[5]},
    };
    return cases;
}

const SStructureCase& structureCase(const char* name)
{
    for (const SStructureCase& c : structureCases())
        if (std::string(c.kernel.name) == name) return c;
    throw std::runtime_error(name);
}

// A pass over a texture of the block's setup, once more with the given rows changed.
SRun structureRun(const char* name, const Image& src, int w, int h, const Setup& change, int threads = 3)
{
    const SStructureCase& c = structureCase(name);
    const auto block = blockFor(name,
                                [&](MP_Params& p)
                                {
                                    c.kernel.setup(p);
                                    if (change) change(p);
                                });
    return run(name, nullptr, src, w, h, *block, threads, false);
}
} // namespace

// ---- Machinery ----------------------------------------------------------------------------------

TEST(StructureMachinery, HueAndSaturationShiftTable)
{
    struct SCase
    {
        MP_float3 in;
        float hue, saturation;
        MP_float3 out;
    } const cases[] = {
        {{0, 0, 0}, 120.0f, 0.5f, {0, 0, 0}},             // black stays black
        {{0.5f, 0.5f, 0.5f}, 200.0f, -0.5f, {0.5f, 0.4995f, 0.4995f}}, // grey keeps its brightness
        {{1, 0, 0}, 120.0f, 0.0f, {0, 1, 0}},             // red turned a third is green
        {{1, 0, 0}, -120.0f, 0.0f, {0, 0, 1}},            // and back the other way is blue
        {{0.8f, 0.4f, 0.4f}, 0.0f, -1.0f, {0.8f, 0.7996f, 0.7996f}}, // no saturation left: grey
        {{0.8f, 0.4f, 0.4f}, 0.0f, 1.0f, {0.8f, 0.0f, 0.0f}},        // full saturation
        {{0.2f, 0.6f, 0.4f}, 360.0f, 0.0f, {0.2f, 0.6f, 0.4f}},      // a whole turn
    };
    for (const SCase& c : cases)
    {
        const MP_float3 o = MP_shiftHueSaturation(c.in, c.hue, c.saturation);
        SCOPED_TRACE(testing::Message() << c.in.r << " " << c.in.g << " " << c.in.b << " hue " << c.hue);
        EXPECT_NEAR(o.r, c.out.r, 1e-3f);
        EXPECT_NEAR(o.g, c.out.g, 1e-3f);
        EXPECT_NEAR(o.b, c.out.b, 1e-3f);
    }
}

TEST(StructureMachinery, TurnAtAHalfKeepsTheCanvasAndAQuarterTurnsIt)
{
    const int w = 40, h = 20;
    Image canvas(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                canvas[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(1000 * x + 500 * y + 3000 * c);
    Image upright = canvas;
    ASSERT_EQ(MP_structureTurn(upright.data(), w, h, 0.5f), MP_SUCCESS);
    // Only the radial factor 0.9995 moves the samples: far less than one texel.
    EXPECT_LE(maxDifference(upright, canvas), 40);
    Image quarter = canvas;
    ASSERT_EQ(MP_structureTurn(quarter.data(), w, h, 0.75f), MP_SUCCESS);
    EXPECT_GT(maxDifference(quarter, canvas), 5000);
    // A wide canvas turned a quarter leaves strips at both ends of its long side black.
    for (int y = 0; y < h; ++y)
        for (int x : {0, 1, w - 2, w - 1})
            EXPECT_EQ(quarter[(std::size_t(y) * w + x) * 3 + 1], 0) << x << "," << y;
}

TEST(StructureMachinery, ScalerFillsOnlyTheVisibleRectangle)
{
    SStructureCanvas canvas;
    ASSERT_TRUE(canvas.texels.allocate(10 * 10 * 3));
    canvas.width = canvas.height = 10;
    std::fill(canvas.texels.get(), canvas.texels.get() + 300, std::uint16_t(40000));
    const int w = 30, h = 20;
    Image layer(std::size_t(w) * h * 3, 7);
    // Wholly outside: the layer is cleared and stays black.
    MP_MT_scaleTextureToRect(canvas, MP_structureRect(-50.0f, 10.0f, 10.0f, 10.0f), layer.data(), w, h);
    EXPECT_EQ(layer, Image(layer.size(), 0));
    // A rectangle over the top-left corner: only its visible part is written.
    MP_MT_scaleTextureToRect(canvas, MP_structureRect(0.0f, 0.0f, 10.0f, 10.0f), layer.data(), w, h);
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool inside = x < 10 && y < 10;
            const std::uint16_t v = layer[(std::size_t(y) * w + x) * 3];
            if (!inside) EXPECT_EQ(v, 0) << x << "," << y;
            lit += v == 40000;
        }
    EXPECT_GT(lit, 50);
}

// ---- The kernels --------------------------------------------------------------------------------

TEST_F(StructureKernels, EveryKernelIsRobust)
{
    for (const SStructureCase& c : structureCases())
        expectRobustWithLayerAndGeometry(c.kernel, c.geometryRow);
}

TEST_F(StructureKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SStructureCase& c : structureCases())
        expectActsOnlyInsideGeometry(c.kernel, c.geometryRow, 500);
}

// A slot the kernel cannot read: empty, of the other pixel size or too small. The run fails and
// leaves the destination as it was.
TEST_F(StructureKernels, UnreadableSlotsFailWithTheDestinationUntouched)
{
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    for (const SStructureCase& c : structureCases())
    {
        const int slot = c.slots.base; // chosen by p[0][0] = 0
        const auto check = [&](const char* what)
        {
            const SRun r = structureRun(c.kernel.name, src, w, h, [](MP_Params& p) { p.p[0][0] = 0.0f; });
            EXPECT_EQ(r.result, MP_OUTOFMEMORY) << c.kernel.name << " " << what;
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << c.kernel.name << " " << what;
        };
        MP_UI_FreeTexture(slot);
        check("empty");
        structurePutTexture(slot, c.slots.width, c.slots.height, 9 - c.slots.bytesPerPixel,
                            [](int, int, int) { return 0.5; });
        check("other pixel size");
    }
    structurePutTexture(740, 1100, 8, 3, [](int, int, int) { return 1.0; });
    structurePutTexture(61, 511, 512, 6, [](int, int, int) { return 0.0; });
    for (const char* name : {MP_Kernel::StructureSpot, MP_Kernel::StructureDust})
    {
        const SRun r = structureRun(name, src, w, h, [](MP_Params& p) { p.p[0][0] = 0.0f; });
        EXPECT_EQ(r.result, MP_OUTOFMEMORY) << name << " too large or small";
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << name;
    }
}

// Settings above 1 stay in their family: the last member is used.
TEST_F(StructureKernels, TextureChoicesAboveOneStayInTheFamily)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    for (const SStructureCase& c : structureCases())
    {
        const SRun last = structureRun(c.kernel.name, src, w, h, [](MP_Params& p) { p.p[0][0] = 1.0f; });
        const SRun beyond = structureRun(c.kernel.name, src, w, h, [](MP_Params& p) { p.p[0][0] = 7.0f; });
        ASSERT_EQ(beyond.result, MP_SUCCESS) << c.kernel.name;
        EXPECT_EQ(beyond.image, last.image) << c.kernel.name;
        MP_UI_FreeTexture(c.slots.base + c.slots.last);
        EXPECT_EQ(structureRun(c.kernel.name, src, w, h, [](MP_Params& p) { p.p[0][0] = 7.0f; }).result,
                  MP_OUTOFMEMORY)
            << c.kernel.name;
    }
}

// The settings at which a kernel hands back the source.
TEST_F(StructureKernels, NeutralSettingsReturnTheSource)
{
    const int w = 33, h = 21;
    const Image src = picture(w, h);
    struct SNeutral
    {
        const char* name;
        operator_testing::Setup change;
        int tolerance;
    } const cases[] = {
        {MP_Kernel::StructureSpot, [](MP_Params& p) { p.p[3][0] = 0.0f; }, 0},
        {MP_Kernel::StructureDust, [](MP_Params& p) { p.p[3][0] = 0.5f; }, 0},
        {MP_Kernel::StructureGlow, [](MP_Params& p) { p.p[3][0] = 0.0f; }, 1},
        {MP_Kernel::LightBorder, [](MP_Params& p) { p.p[3][0] = 0.0f, p.p[4][0] = 0.0f; }, 1},
        {MP_Kernel::FaultExposure, [](MP_Params& p) { p.p[3][0] = 0.0f, p.p[4][0] = 0.0f; }, 1},
        // A glow shape far outside the image adds nothing.
        {MP_Kernel::StructureGlow, [](MP_Params& p) { setRow4(p, 6, -3.0f, 5.0f, 0, 0), p.p[1][0] = 0.0f; }, 1},
    };
    for (const SNeutral& c : cases)
    {
        const SRun r = structureRun(c.name, src, w, h, c.change);
        ASSERT_EQ(r.result, MP_SUCCESS) << c.name;
        EXPECT_LE(maxDifference(r.image, src), c.tolerance) << c.name;
    }
}

// Toning at strength 0 only draws the image toward grey: with no compression it is
// 0.999 (s + 0.001), within a tenth of a percent of the source.
TEST_F(StructureKernels, ToningAtStrengthZeroKeepsTheColours)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    const SRun r = structureRun(MP_Kernel::StructureTone, src, w, h,
                                [](MP_Params& p) { p.p[1][0] = 0.0f, p.p[5][0] = 0.0f, p.p[6][0] = 0.0f; });
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        const double expected = 0.999 * (src[i] / 65535.0 + 0.001) * 65535.0;
        EXPECT_NEAR(r.image[i], expected, 1.5) << i;
    }
    // At full strength a grey texture takes the colour out of the picture.
    for (int slot = 140; slot <= 171; ++slot)
        structurePutTexture(slot, 16, 16, 6, [](int, int, int) { return 0.5; });
    const SRun grey = structureRun(MP_Kernel::StructureTone, src, w, h,
                                   [](MP_Params& p) { p.p[1][0] = 1.0f, p.p[4][0] = 0.5f, p.p[5][0] = 0.0f, p.p[6][0] = 0.0f; });
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        EXPECT_NEAR(grey.image[i], grey.image[i + 1], 100) << i;
        EXPECT_NEAR(grey.image[i + 1], grey.image[i + 2], 100) << i;
    }
}

// Without its work copy the turn cannot happen: toning then fails instead of using the texture
// unturned; the glow and spot overlays go on with the texture upright.
TEST_F(StructureKernels, MissingWorkMemoryLeavesTheDestination)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    for (const SStructureCase& c : structureCases())
    {
        // Dust without a layer blend draws straight into the destination and needs no work memory.
        const auto block = blockFor(c.kernel.name,
                                    [&](MP_Params& p)
                                    {
                                        c.kernel.setup(p);
                                        if (c.geometryRow == 7) setBlendLayer(p, 6);
                                    });
        for (int allowed = 0; allowed <= (c.geometryRow == 7 ? 0 : 1); ++allowed) // dust has one block
            expectNothingWrittenWithout(c.kernel.name, allowed, *block, src, w, h);
    }
    const auto tone = blockFor(MP_Kernel::StructureTone, structureCase(MP_Kernel::StructureTone).kernel.setup);
    expectNothingWrittenWithout(MP_Kernel::StructureTone, 2, *tone, src, w, h); // the turn's copy
}

TEST_F(StructureKernels, SpotAddsItsColourSaturating)
{
    const int w = 40, h = 40;
    for (int slot = 740; slot <= 763; ++slot)
        structurePutTexture(slot, 600, 600, 3, [](int, int, int) { return 1.0; });
    Image white(std::size_t(w) * h * 3, 65535), dark(std::size_t(w) * h * 3, 1000);
    const auto centred = [](MP_Params& p)
    {
        p.p[1][0] = 0.3f, p.p[2][0] = 0.625f, p.p[3][0] = 1.0f, p.p[4][0] = 0.0f;
        setRow4(p, 5, 0.5f, 0.5f, 0, 0);
        setColour(p, 6, 1.0f, 0.5f, 0.0f);
    };
    EXPECT_EQ(structureRun(MP_Kernel::StructureSpot, white, w, h, centred).image, white);
    const SRun lit = structureRun(MP_Kernel::StructureSpot, dark, w, h, centred);
    const std::uint16_t* centre = lit.image.data() + (20 * w + 20) * 3;
    EXPECT_EQ(centre[0], 65535); // full intensity of a white texel in red, saturated
    EXPECT_NEAR(centre[1], 1000 + 65280 / 2, 300);
    EXPECT_EQ(centre[2], 1000); // no blue in the spot's colour
    EXPECT_EQ(lit.image[0], 1000); // the corner lies outside the spot
}

TEST_F(StructureKernels, DustRepeatsAndActsOnlyOnSpecks)
{
    const int w = 200, h = 120;
    const Image grey(std::size_t(w) * h * 3, 30000);
    const SRun a = structureRun(MP_Kernel::StructureDust, grey, w, h, nullptr, 1);
    const SRun b = structureRun(MP_Kernel::StructureDust, grey, w, h, nullptr, 6);
    ASSERT_EQ(a.result, MP_SUCCESS);
    EXPECT_EQ(a.image, b.image);
    int darker = 0, lighter = 0;
    for (std::uint16_t v : a.image)
        darker += v < 30000, lighter += v > 30000;
    EXPECT_GT(darker, 100);
    EXPECT_EQ(lighter, 0);
    // Another variation moves the specks; negative strength lightens.
    EXPECT_NE(structureRun(MP_Kernel::StructureDust, grey, w, h, [](MP_Params& p) { p.p[4][0] = 0.5f; }).image, a.image);
    const SRun light = structureRun(MP_Kernel::StructureDust, grey, w, h, [](MP_Params& p) { p.p[3][0] = 0.0f; });
    for (std::uint16_t v : light.image)
        ASSERT_GE(v, 30000);
    EXPECT_NE(light.image, grey);
    // Far more particles than the lists hold are limited to 256.
    const SRun many = structureRun(MP_Kernel::StructureDust, grey, w, h, [](MP_Params& p) { p.p[1][0] = 5.0f; });
    EXPECT_EQ(many.result, MP_SUCCESS);
    EXPECT_EQ(many.image, structureRun(MP_Kernel::StructureDust, grey, w, h,
                                       [](MP_Params& p) { p.p[1][0] = 255.0f / 127.0f; }).image);
}
