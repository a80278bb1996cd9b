// The art looks (retro palette, pointillism, cubes, ornament, mosaics, bubbles, posters, motifs,
// halftone and frame): every kernel through the robustness check with the program's own
// textures, the examples that pin each rule, the texture guards and the work-memory guards.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/built_textures_testing.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

using namespace operator_testing;

namespace
{
// The slots of the art textures.
constexpr std::pair<int, int> kArtTextureSlots[] = {{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}};

// Each family is an inclusive slot range, so the expected count is last - first + 1: 1 for {3, 3},
// 6 for {40, 45}, 32 for {360, 391}. The function returns void because ASSERT_EQ leaves it with a
// plain return; a failure therefore also leaves the later families uninstalled.
void installArtTextures()
{
    // The ranges have gaps between them, so they are installed one family at a time; slots outside
    // them are not touched.
    for (const auto& [first, last] : kArtTextureSlots)
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
}

// The textures belong to the whole suite, not to one test: they are installed once before the
// first test and freed after the last. A test that frees or replaces a slot has to install it
// again before it ends, or the tests that run later find the slot empty or unreadable.
class ArtKernels : public helpers_testing::EngineState
{
protected:
    // Static and run once for the suite, so the cost of filling the slots is not paid again by
    // each test.
    static void SetUpTestSuite() { installArtTextures(); }
    static void TearDownTestSuite()
    {
        // The slot ranges are inclusive at both ends, hence slot <= last; the table is the same
        // one the installation walks, so the two stay in step when a family is added.
        for (const auto& [first, last] : kArtTextureSlots)
            for (int slot = first; slot <= last; ++slot)
                MP_UI_FreeTexture(slot);
    }
};

// The six-knot curve of row `row` flat at `level`.
void artCurve(MP_Params& p, int row, float level)
{
    // Knots are stored as pairs: column 2k holds the position, column 2k + 1 the value. For k = 3
    // that is position 0.6 in column 6 and `level` in column 7; the six knots fill columns 0 to 11
    // and span 0 to 1.
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// The controls of each kernel at visible values.
const std::vector<SKernelCase>& artCases()
{
    namespace C = MP_Controls;
    // Built on first use and then shared by all tests that walk the cases or look one up by kernel
    // name. The setups capture nothing, so they can be called any number of times. blockFor calls
    // them after the neutral rows are written and before the block is completed, so a radius
    // derived from a control already sees the value set here.
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::UnderWater, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::UnderWater::depth, 0.3f}});
         }},
        {MP_Kernel::C64, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::C64::blockSize, 0.2f}});
         }},
        {MP_Kernel::Pointilize, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::Pointilize::size, 0.2f}, {C::Pointilize::ownColour, 0.3f}});
         }},
        {MP_Kernel::Cubify, nullptr,
         [](MP_Params& p)
         {
             using K = C::Cubify;
             setControls(p, {{K::size, 0.3f}, {K::ownColour, 0.5f}, {K::spacing, 0.1f}});
             // The curve is written explicitly rather than left to the neutral rows, so the case
             // does not depend on what the kernel declares as its curve row.
             artCurve(p, K::masking.row, 1.0f);
         }},
        {MP_Kernel::Ornament, nullptr,
         [](MP_Params& p)
         {
             using K = C::Ornament;
             setControls(p, {{K::length, 0.3f},
                             {K::strokeWidth, 0.1f},
                             {K::size, 0.6f},
                             {K::rings, 0.1f},
                             {K::frequency, 0.5f},
                             {K::taper, 0.3f},
                             {K::pattern, 0.0123f}});
             // The colour goes into columns 2 to 4 of its row; the row number comes from the
             // control declaration, so the case follows if the row moves.
             setColour(p, K::colour.row, 0.9f, 0.8f, 0.2f);
         }},
        {MP_Kernel::FotoMosaik, nullptr,
         [](MP_Params& p)
         {
             using K = C::FotoMosaik;
             setControls(p, {{K::size, 0.5f}, {K::variety, 0.2f}, {K::tint, 0.6f}});
         }},
        {MP_Kernel::ThemeMosaik, nullptr,
         [](MP_Params& p)
         {
             using K = C::ThemeMosaik;
             setControls(p, {{K::theme, 0.5f}, {K::size, 0.5f}, {K::tint, 0.5f}});
         }},
        {MP_Kernel::Bubble, nullptr,
         [](MP_Params& p)
         {
             using K = C::Bubble;
             // The same control appears twice on purpose: the third member of an entry is a column
             // offset, so the last entry sets the column after the light control's own.
             setControls(p, {{K::size, 0.2f}, {K::ownColour, 0.5f}, {K::light, 0.3f}, {K::light, 0.3f, 1}});
         }},
        {MP_Kernel::AirBubbles, nullptr,
         [](MP_Params& p)
         {
             using K = C::AirBubbles;
             // The origin takes two columns, 0.5 in its own and 0.9 in the next one by offset 1.
             // Leaving out the second entry would leave that column at whatever the block started
             // with.
             setControls(p, {{K::count, 0.3f},
                             {K::size, 0.2f},
                             {K::brightness, 0.8f},
                             {K::spread, 0.8f},
                             {K::origin, 0.5f},
                             {K::origin, 0.9f, 1}});
         }},
        {MP_Kernel::SoapBubbles, nullptr,
         [](MP_Params& p)
         {
             using K = C::SoapBubbles;
             setControls(p, {{K::count, 0.05f},
                             {K::size, 0.2f},
                             {K::brightness, 0.8f},
                             {K::spread, 0.8f},
                             {K::origin, 0.5f},
                             {K::origin, 0.5f, 1}});
         }},
        {MP_Kernel::Posterize, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::Posterize::levels, 0.3f}});
         }},
        {MP_Kernel::Popart, nullptr,
         [](MP_Params& p)
         {
             using K = C::Popart;
             setControls(p, {{K::tiles, 0.2f},
                             {K::hue, 0.6f},
                             {K::saturation, 0.6f},
                             {K::spread, 0.2f},
                             {K::levels, 0.5f}});
         }},
        {MP_Kernel::Flags, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::Flags::motif, 0.3f}, {C::Flags::strength, 0.5f}});
         }},
        {MP_Kernel::Motiv, nullptr,
         [](MP_Params& p) {
             // Setting 0 picks the first slot of the family, 420, which is the slot the refusal
             // test below spoils for this kernel.
             setControls(p, {{C::Motiv::motif, 0.0f}, {C::Motiv::strength, 0.8f}});
         }},
        {MP_Kernel::HWMotiv, nullptr,
         [](MP_Params& p) {
             setControls(p, {{C::HWMotiv::motif, 0.4f}, {C::HWMotiv::strength, 0.8f}});
         }},
        {MP_Kernel::Halftone, nullptr,
         [](MP_Params& p)
         {
             using K = C::Halftone;
             setControls(p, {{K::dotSize, 0.05f}, {K::strength, 0.8f}, {K::hardness, 0.2f}});
         }},
        {MP_Kernel::Border, nullptr,
         [](MP_Params& p)
         {
             using K = C::Border;
             setControls(p, {{K::softness, 0.5f}, {K::width, 0.3f}});
             setColour(p, K::colour.row, 0.95f, 0.9f, 0.8f);
         }},
    };
    // Returned by reference, so iterators taken from two separate calls, as the lookups with
    // std::find_if do, belong to the same vector.
    return cases;
}

// Samples are interleaved red, green, blue without row padding, so the loop can step over the
// whole buffer by three and ignore rows.
Image artFlat(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    // Widening w first makes the product run in std::size_t instead of int.
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}

// Builds the completed block and runs the kernel by name. In a separate-buffer run the destination
// starts as 0xBEEF in each sample, which lets a test tell an unwritten picture from a written one;
// in place it starts as a copy of the source. `src` itself is never changed, so it can serve as
// the reference afterwards.
SRun artRun(const char* kernel, const Setup& setup, const Image& src, int w, int h, bool inPlace = false,
            int threads = 3)
{
    const auto block = blockFor(kernel, setup);
    return run(kernel, nullptr, src, w, h, *block, threads, inPlace);
}

// No bounds are checked: x must lie in 0 to w - 1, c in 0 to 2, and y inside the image. For w =
// 40, pixel (12, 0) channel 1 is sample 37.
std::uint16_t artAt(const Image& img, int w, int x, int y, int c)
{
    return img[(std::size_t(y) * w + x) * 3 + c];
}
} // namespace

// Seventeen kernels, declared with their layer row and run by name; none of them has a device
// twin.
TEST_F(ArtKernels, EveryKernelIsDeclaredForTheCpuWithItsLayerRow)
{
    // The fixed count makes a kernel that is dropped from or added to the table show up here; the
    // tests that loop over the cases would otherwise just cover fewer or more kernels in silence.
    ASSERT_EQ(artCases().size(), 17u);
    for (const SKernelCase& c : artCases())
    {
        const SKernelDescriptor* d = MP_findKernel(c.name);
        // Fatal, because the next lines read through the pointer. The later tests look up the same
        // names without this check.
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_NE(d->driver, nullptr) << c.name;
        EXPECT_EQ(d->device.kind, EKernelDevice::CPUOnly) << c.name;
        // The robustness helper writes its blend mode to the row just before the geometry row. If
        // a kernel declared its rows in another order, that helper would overwrite some other row
        // and test something else.
        EXPECT_EQ(d->rows.layer, d->rows.geometry - 1) << c.name;
    }
}

// In place equals separate buffers, one thread equals five, tiny images, panorama on and off:
// plain, with a blend mode at 70 % and with a geometry set.
TEST_F(ArtKernels, EveryKernelIsRobust)
{
    // Per kernel the helper makes three passes of 7 sizes, 2 panorama modes and 2 runs, 84 runs in
    // all, and two more for independence from earlier runs. This is the place to look first when
    // the suite gets slow.
    for (const SKernelCase& c : artCases())
        expectRobustWithLayerAndGeometry(c, MP_findKernel(c.name)->rows.geometry);
}

// Two properties for each case on a 48 x 40 landscape: without a geometry set at least one sample
// has to move by more than 200 of 65535, so a kernel that does nothing fails; with the centre
// ellipse set the four corner pixels have to equal the source exactly.
TEST_F(ArtKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    // The threshold of 200 is compared with the largest single difference, not an average, so a
    // kernel that changes few pixels strongly passes as well. The case values have to stay strong
    // enough for that.
    for (const SKernelCase& c : artCases())
        expectActsOnlyInsideGeometry(c, MP_findKernel(c.name)->rows.geometry, 200);
}

// The scattering kernels draw from a generator of their run with fixed seeds: the same picture
// on every run, whatever the engine seed; other settings (pattern number, kernel) give other pictures.
TEST_F(ArtKernels, SeededKernelsRepeatTheirPictures)
{
    const int w = 60, h = 40;
    const Image src = picture(w, h);
    for (const char* kernel : {MP_Kernel::Ornament, MP_Kernel::AirBubbles, MP_Kernel::SoapBubbles})
    {
        SCOPED_TRACE(kernel);
        // Names are compared as strings, since two equal literals need not share an address. The
        // result is dereferenced without a test for end(), so the kernels listed in the loop must
        // be in artCases().
        const auto& c = *std::find_if(artCases().begin(), artCases().end(),
                                      [&](const SKernelCase& k) { return std::string(k.name) == kernel; });
        const SRun first = artRun(kernel, c.setup, src, w, h);
        // Changing the engine seed between the two runs is what exposes a kernel that draws from
        // the engine's generator: its second picture would differ.
        MP_SetRandomSeed(4711);
        // The second run also changes buffers and thread count, in place on one thread against
        // separate buffers on three, so the random draws must not depend on how the rows are
        // shared out.
        const SRun again = artRun(kernel, c.setup, src, w, h, true, 1);
        ASSERT_EQ(first.result, MP_SUCCESS);
        EXPECT_EQ(first.image, again.image);
        // Without this check two untouched copies of the source would count as a repeated picture.
        EXPECT_NE(first.image, src);
    }
    // Returns the picture for one pattern number with everything else fixed, so a difference
    // between two calls can come from the pattern alone.
    auto ornament = [&](float pattern)
    {
        return artRun(
                   MP_Kernel::Ornament,
                   [&](MP_Params& p)
                   {
                       MP_controlsOf(p)[MP_Controls::Ornament::length] = 0.3f;
                       MP_controlsOf(p)[MP_Controls::Ornament::strokeWidth] = 0.1f;
                       MP_controlsOf(p)[MP_Controls::Ornament::size] = 0.6f;
                       MP_controlsOf(p)[MP_Controls::Ornament::pattern] = pattern;
                       setColour(p, MP_Controls::Ornament::colour.row, 1.0f, 1.0f, 1.0f);
                   },
                   src, w, h)
            .image;
    };
    // The two settings differ by 0.0001, so the step that selects another pattern must be no
    // coarser than that here.
    EXPECT_NE(ornament(0.0123f), ornament(0.0124f));
    // The two bubble kernels declare their own controls under equal names. Setting them by name
    // lets one setup serve both, and a name that a kernel does not declare fails the test instead
    // of being skipped.
    auto bubbles = [&](const char* kernel)
    {
        return artRun(
                   kernel,
                   [kernel](MP_Params& p)
                   {
                       setControlByName(p, kernel, "count", 0.05f);
                       setControlByName(p, kernel, "size", 0.2f);
                       setControlByName(p, kernel, "brightness", 0.8f);
                       setControlByName(p, kernel, "spread", 0.8f);
                       setControlByName(p, kernel, "origin", 0.5f);
                       setControlByName(p, kernel, "origin", 0.5f, 1);
                   },
                   src, w, h)
            .image;
    };
    // Both kernels get identical values, so equal pictures would mean that they draw the same
    // bubbles.
    EXPECT_NE(bubbles(MP_Kernel::AirBubbles), bubbles(MP_Kernel::SoapBubbles));
}

// The home computer's sixteen colours, as the fill writes them (v x 256 - 1 for v > 0), and the
// nearest entry with the lower index winning a tie.
TEST_F(ArtKernels, RetroPaletteHoldsTheSixteenColours)
{
    // Entries are 8-bit red, green, blue, and their position in the table is the index the kernel
    // must report.
    const int palette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178},
                                {111, 61, 134},  {88, 141, 67},   {53, 40, 121},   {184, 199, 111},
                                {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
                                {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};
    for (int i = 0; i < 16; ++i)
    {
        const MP_float3 c = MP_C64PaletteColour(i);
        const float f[3] = {c.r, c.g, c.b};
        // The colour is scaled and truncated the way a 16-bit sample is formed: 104 gives 104 x
        // 256 - 1 = 26623. Zero needs its own case because the formula would give -1.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(static_cast<int>(double(f[k]) * 65535.0), palette[i][k] == 0 ? 0 : palette[i][k] * 256 - 1)
                << i << " " << k;
        // An entry looked up by its own values has distance 0, so it must return its own index.
        EXPECT_EQ(MP_C64PaletteIndex(palette[i][0], palette[i][1], palette[i][2]), i);
    }
    // Grey 110 lies 2 away from entry 12 (108, 108, 108) in each channel, and no other entry is as
    // near. The grey image in the next test relies on this.
    EXPECT_EQ(MP_C64PaletteIndex(110, 110, 110), 12);
    // 68, 68, 68 and 108, 108, 108 lie equally far from 88, 88, 88 (nothing nearer): the lower
    // index wins.
    EXPECT_EQ(MP_C64PaletteIndex(88, 88, 88), 11);
}

// The settings that fix a result exactly, as one table.
TEST_F(ArtKernels, ExamplesOfTheRules)
{
    const int w = 30, h = 20;
    const Image photo = picture(w, h);
    // 110 x 256 = 28160 is grey 110 in 16 bits. Its nearest palette entry is 12 with value 108,
    // which is written as 108 x 256 - 1 = 27647, the value the two C64 examples expect.
    const Image grey110 = artFlat(w, h, 110 * 256, 110 * 256, 110 * 256);
    const Image white = artFlat(w, h, 65535, 65535, 65535);
    const Image uniform = artFlat(w, h, 30000, 41000, 12000);
    const Image black = artFlat(w, h, 0, 0, 0);
    struct SExample
    {
        const char* what;
        const char* kernel;
        operator_testing::Setup setup;
        // A pointer to one of the images above, which therefore have to be declared before the
        // table and outlive it.
        const Image* source;
        std::vector<std::uint16_t> pixel; // every pixel; empty: the source
    };
    // An example with an empty pixel expects the source back; one with three values expects that
    // colour in all pixels. UnderWater is the exception and is checked in a branch of its own.
    const SExample examples[] = {
        {"C64 fills a grey-110 block with entry 12",
         MP_Kernel::C64,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::C64::blockSize] = 0.0f; },
         &grey110,
         {27647, 27647, 27647}},
        {"C64 at the largest block size too",
         MP_Kernel::C64,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::C64::blockSize] = 1.0f; },
         &grey110,
         {27647, 27647, 27647}},
        {"Cubify with a zero curve returns the source",
         MP_Kernel::Cubify,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Cubify::size] = 0.5f;
             artCurve(p, MP_Controls::Cubify::masking.row, 0.0f);
         },
         &photo,
         {}},
        {"FotoMosaik at strength 0 on a uniform image takes the gamma-1 tile",
         MP_Kernel::FotoMosaik,
         [](MP_Params& p)
         {
             // With variety and tint both 0 the uniform colour has to come back exactly, which a
             // tile of any gamma other than 1 would not give for these mid-range values.
             MP_controlsOf(p)[MP_Controls::FotoMosaik::variety] = 0.0f;
             MP_controlsOf(p)[MP_Controls::FotoMosaik::tint] = 0.0f;
         },
         &uniform,
         {}},
        {"Posterize keeps black",
         MP_Kernel::Posterize,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Posterize::levels] = 0.0f; },
         &black,
         {0, 0, 0}},
        {"Flags at strength 0 return the source",
         MP_Kernel::Flags,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Flags::strength] = 0.0f; },
         &photo,
         {}},
        {"Motiv at strength 0 return the source",
         MP_Kernel::Motiv,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Motiv::strength] = 0.0f; },
         &photo,
         {}},
        {"HWMotiv at strength 0 return the source",
         MP_Kernel::HWMotiv,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::HWMotiv::strength] = 0.0f; },
         &photo,
         {}},
        {"Halftone leaves a white image",
         MP_Kernel::Halftone,
         [](MP_Params& p)
         {
             // Strength 1 and a visible dot size are set on purpose: white has to survive with the
             // effect fully on, not because it is switched off.
             MP_controlsOf(p)[MP_Controls::Halftone::dotSize] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Halftone::strength] = 1.0f;
         },
         &white,
         {}},
        {"AirBubbles of size 0 change nothing",
         MP_Kernel::AirBubbles,
         [](MP_Params& p)
         {
             // Count and brightness are at 1 so that the size of 0 is the one thing left that can
             // keep the picture unchanged.
             MP_controlsOf(p)[MP_Controls::AirBubbles::count] = 1.0f;
             MP_controlsOf(p)[MP_Controls::AirBubbles::size] = 0.0f;
             MP_controlsOf(p)[MP_Controls::AirBubbles::brightness] = 1.0f;
             MP_controlsOf(p)[MP_Controls::AirBubbles::origin] = 0.5f;
             // The comma joins two assignments in one statement. The preview scale is set inside
             // the setup, so the completion of the block that follows already works with the
             // reduced scale.
             MP_controlsOf(p).at(MP_Controls::AirBubbles::origin, 1) = 0.5f, p.previewscalingfactor = 0.1f;
         },
         &photo,
         {}},
        {"SoapBubbles of size 0 change nothing",
         MP_Kernel::SoapBubbles,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::SoapBubbles::count] = 1.0f;
             MP_controlsOf(p)[MP_Controls::SoapBubbles::size] = 0.0f;
             MP_controlsOf(p)[MP_Controls::SoapBubbles::brightness] = 1.0f;
             MP_controlsOf(p)[MP_Controls::SoapBubbles::origin] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::SoapBubbles::origin, 1) = 0.5f, p.previewscalingfactor = 0.05f;
         },
         &photo,
         {}},
        {"UnderWater with depth 0 and a short image keeps the top row's blue everywhere",
         MP_Kernel::UnderWater,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::UnderWater::depth] = 0.0f; },
         &photo,
         {}},
    };
    for (const SExample& e : examples)
    {
        // Names the failing example in the output, since the table shares one set of assertions.
        SCOPED_TRACE(e.what);
        const SRun r = artRun(e.kernel, e.setup, *e.source, w, h, true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        // This branch must come before the test for an empty pixel: the UnderWater entry has none
        // either, but its red and green need not equal the source below the top row, so a
        // comparison of whole images would be wrong for it.
        if (std::string(e.kernel) == MP_Kernel::UnderWater)
        {
            // Blue fades only where the depth passes 0.5: never with d0 = 0.
            for (std::size_t i = 2; i < r.image.size(); i += 3)
                ASSERT_EQ(r.image[i], (*e.source)[i]);
            // In the top row, sampled at (5, 0), red and green must be untouched too.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(artAt(r.image, w, 5, 0, k), artAt(*e.source, w, 5, 0, k));
        }
        else if (e.pixel.empty())
            EXPECT_EQ(r.image, *e.source);
        else
            for (std::size_t i = 0; i < r.image.size(); ++i)
                ASSERT_EQ(r.image[i], e.pixel[i % 3]) << "sample " << i;
    }
}

// UnderWater at depth 1: red and green gone, blue at most a quarter.
TEST_F(ArtKernels, UnderWaterAtFullDepthLeavesOnlyBlue)
{
    const int w = 16, h = 40;
    const Image src = picture(w, h);
    const SRun r = artRun(
        MP_Kernel::UnderWater, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::UnderWater::depth] = 1.0f; },
        src, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        ASSERT_EQ(r.image[i], 0);
        ASSERT_EQ(r.image[i + 1], 0);
        // The extra 1 leaves room for rounding: a blue sample of 40000 may come out as at most
        // 10001.
        ASSERT_LE(r.image[i + 2], src[i + 2] / 4 + 1);
    }
}

// Pointilize copies the border rows and columns: images of one or two rows or columns pass
// unchanged; inside, a pixel moves towards its brightest neighbour's colour.
TEST_F(ArtKernels, PointilizeKeepsThinImagesAndFlowsTowardsBrightPoints)
{
    // With one or two columns or rows there is no interior pixel, as each one lies on a border.
    // Size is at its maximum, so the picture stays unchanged because of the border rule and not
    // because of a weak setting.
    for (const auto& [w, h] : {std::pair{1, 9}, {2, 9}, {9, 1}, {9, 2}})
    {
        const Image src = picture(w, h);
        const SRun r = artRun(
            MP_Kernel::Pointilize,
            [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Pointilize::size] = 1.0f; }, src, w, h);
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_EQ(r.image, src) << w << "x" << h;
    }
    const int w = 9, h = 9;
    // A flat field with a single bright pixel in the centre (4, 4): any sample above 10000
    // elsewhere must have come from that point.
    Image dot = artFlat(w, h, 10000, 10000, 10000);
    for (int k = 0; k < 3; ++k)
        dot[(std::size_t(4) * w + 4) * 3 + k] = 60000;
    const SRun r = artRun(
        MP_Kernel::Pointilize,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Pointilize::size] = 0.0f;
            MP_controlsOf(p)[MP_Controls::Pointilize::ownColour] = 0.0f;
        },
        dot, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // One step with nothing kept: the neighbours of the bright point take its colour.
    EXPECT_GT(artAt(r.image, w, 3, 4, 0), 30000);
    // The corner belongs to the copied border and keeps the flat value exactly.
    EXPECT_EQ(artAt(r.image, w, 0, 0, 0), 10000);
}

// Posterize at levels 0: the brightness of a grey ramp falls onto four levels, the multiples
// of 0.302 (x 0.99, plus 0.005 of the brightness itself).
TEST_F(ArtKernels, PosterizeGivesFourLevels)
{
    const int w = 256, h = 1;
    Image ramp(std::size_t(w) * 3);
    // The factor 257 maps 0..255 onto the full 16-bit range: 255 x 257 = 65535.
    for (int x = 0; x < w; ++x)
        ramp[x * 3] = ramp[x * 3 + 1] = ramp[x * 3 + 2] = static_cast<std::uint16_t>(x * 257);
    const SRun r = artRun(
        MP_Kernel::Posterize, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Posterize::levels] = 0.0f; },
        ramp, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // About 19594, so the four levels lie near 0, 19594, 39187 and 58781.
    const double step = 0.302 * 0.99 * 65535.0;
    std::set<int> levels;
    for (int x = 0; x < w; ++x)
    {
        const double v = r.image[x * 3 + 1];
        // The share of the original brightness adds at most 0.005 x 65535, about 328, far less
        // than half a step, so rounding still finds the right level. For the last pixel at level
        // 3: 58781 + 328 = 59109, divided by 19594 is 3.02, which rounds to 3.
        const int level = static_cast<int>(std::lround(v / step));
        levels.insert(level);
        // The tolerance of about 655 is small against a step of 19594, so a value between two
        // levels fails here.
        EXPECT_NEAR(v, level * step + 0.005 * x * 257, 0.01 * 65535) << x;
    }
    // Comparing whole sets checks both directions: all four levels occur on the ramp and there is
    // no fifth.
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3}));
}

// Luminance weights that sum above 1 keep the table index inside the table.
TEST_F(ArtKernels, PosterizeWithHeavyWeightsStaysInItsTable)
{
    const int w = 8, h = 6;
    const Image white = artFlat(w, h, 65535, 65535, 65535);
    // The weights sum to 2.7, so a white pixel has 2.7 times the luminance that default weights
    // give it, far past the end of a table made for 0 to 1. The setup runs after the default
    // weights are written, so these values are the ones in force.
    const SRun r = artRun(MP_Kernel::Posterize, [](MP_Params& p) { p.lumr = p.lumg = p.lumb = 0.9f; }, white, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
}

// Bubble's plain form: spheres on black; a dim image gives small spheres and black between them.
TEST_F(ArtKernels, BubblesLeaveBlackBetweenSpheres)
{
    const int w = 40, h = 40;
    // 2000 of 65535 is about 3 % brightness, enough to light a sphere and low enough to keep it
    // small within its cell.
    const Image dim = artFlat(w, h, 2000, 2000, 2000);
    const SRun r = artRun(
        MP_Kernel::Bubble,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Bubble::size] = 1.0f;
            MP_controlsOf(p)[MP_Controls::Bubble::ownColour] = 1.0f;
        },
        dim, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Cells of 5 pixels; the centre of the first cell is lit, its corner is black.
    EXPECT_GT(artAt(r.image, w, 2, 2, 1), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(artAt(r.image, w, 0, 0, k), 0);
}

// Bubbles add light: no sample gets darker, bright ones saturate.
TEST_F(ArtKernels, BubblePicturesOnlyAddLight)
{
    const int w = 60, h = 50;
    const Image src = picture(w, h);
    for (const char* kernel : {MP_Kernel::AirBubbles, MP_Kernel::SoapBubbles})
    {
        const SRun r = artRun(
            kernel,
            [kernel](MP_Params& p)
            {
                setControlByName(p, kernel, "count", 0.5f);
                setControlByName(p, kernel, "size", 0.5f);
                setControlByName(p, kernel, "brightness", 1.0f);
                setControlByName(p, kernel, "spread", 1.0f);
                setControlByName(p, kernel, "origin", 0.5f);
                setControlByName(p, kernel, "origin", 0.7f, 1);
            },
            src, w, h);
        ASSERT_EQ(r.result, MP_SUCCESS);
        // Rules out a run that draws no bubble and would pass the comparison below trivially.
        EXPECT_NE(r.image, src) << kernel;
        // A sum that wrapped past 65535 would end up below its source sample, so this comparison
        // also catches missing saturation.
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_GE(r.image[i], src[i]) << kernel << " sample " << i;
    }
}

// Halftone: a dark image takes dots, darkest in their centres; white stays white.
TEST_F(ArtKernels, HalftoneDarkensDotsIntoGrey)
{
    const int w = 40, h = 30;
    const Image grey = artFlat(w, h, 32768, 32768, 32768);
    const SRun r = artRun(
        MP_Kernel::Halftone,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Halftone::dotSize] = 0.1f;
            MP_controlsOf(p)[MP_Controls::Halftone::strength] = 1.0f;
        },
        grey, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // e = 6.8, f = 6, dots of radius 4.8 with black centres at (0, 0), (12, 0), (6, 12) ...;
    // (6, 6) lies between them.
    EXPECT_EQ(artAt(r.image, w, 0, 0, 0), 0);
    EXPECT_EQ(artAt(r.image, w, 12, 0, 1), 0);
    EXPECT_EQ(artAt(r.image, w, 6, 12, 2), 0);
    // (13, 1) is about 1.4 pixels from the centre at (12, 0), well inside the radius of 4.8, so it
    // must be darker than the grey.
    EXPECT_LT(artAt(r.image, w, 13, 1, 0), 32768);
    // (6, 6) is 6 pixels from the centre at (6, 12) and about 8.5 from those at (0, 0) and (12,
    // 0), all beyond 4.8, so the grey stays exact.
    EXPECT_EQ(artAt(r.image, w, 6, 6, 0), 32768);
}

// Border at softness 0: the picture area is copied exactly, everything outside is frame colour.
TEST_F(ArtKernels, HardBorderCopiesThePictureAndFillsTheFrame)
{
    const int w = 60, h = 40;
    const Image src = picture(w, h);
    const SRun r = artRun(
        MP_Kernel::Border,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Border::softness] = 0.0f;
            MP_controlsOf(p)[MP_Controls::Border::width] = 0.2f;
            setColour(p, MP_Controls::Border::colour.row, 1.0f, 0.5f, 0.0f);
        },
        src, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    int frame = 0, copied = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            const bool middle = std::abs(x - w / 2) < 5 && std::abs(y - h / 2) < 5;
            // Frame colour 1, 0.5, 0 becomes 65535, 32767 and 0, as 32767.5 is truncated. The
            // landscape's blue never falls below about 0.1, so a picture pixel cannot be mistaken
            // for frame.
            if (artAt(r.image, w, x, y, 0) == 65535 && artAt(r.image, w, x, y, 1) == 32767 &&
                artAt(r.image, w, x, y, 2) == 0)
                ++frame;
            else
            {
                // A pixel that is not pure frame colour has to be pure picture: a blend of the
                // two, as a soft edge would give, fails here.
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(artAt(r.image, w, x, y, k), artAt(src, w, x, y, k)) << x << "," << y;
                ++copied;
            }
            // The outermost three pixels must be frame on all sides. Blue 0 is proof enough,
            // because the source has no such value.
            if (edge)
            {
                EXPECT_EQ(artAt(r.image, w, x, y, 2), 0) << x << "," << y;
            }
            // A 9 x 9 block around (30, 20) must be picture, so a frame that grew over the centre
            // is noticed.
            if (middle)
            {
                EXPECT_EQ(artAt(r.image, w, x, y, 0), artAt(src, w, x, y, 0));
            }
        }
    // Both counts must be above zero, or the loop could pass with all frame or all picture.
    EXPECT_GT(frame, 0);
    EXPECT_GT(copied, 0);
}

// Cubify's plain form with a curve above 1: where no cube lies the mix falls below 0 and is
// written as black, never wrapped round to white.
TEST_F(ArtKernels, CubifyWritesMixesBelowZeroAsBlack)
{
    const int w = 40, h = 40;
    const Image white = artFlat(w, h, 65535, 65535, 65535);
    const SRun r = artRun(
        MP_Kernel::Cubify,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Cubify::size] = 0.0f;
            MP_controlsOf(p)[MP_Controls::Cubify::spacing] = 1.0f; // small cubes far apart
            artCurve(p, MP_Controls::Cubify::masking.row, 2.0f);
        },
        white, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    const long black = std::count(r.image.begin(), r.image.end(), std::uint16_t(0));
    // The image has 4800 samples, so more than 2400 must be exactly 0. Values wrapped round would
    // lie near the white end and not be counted.
    EXPECT_GT(black, long(r.image.size() / 2));
}

// The mosaics work on an image smaller than one cell; the tile builder appends five gammas, each
// followed by three orientations when asked.
TEST_F(ArtKernels, MosaicsBuildTheirTilesAndWorkOnTinyImages)
{
    const int w = 4, h = 4;
    const Image src = picture(w, h);
    for (const char* kernel : {MP_Kernel::FotoMosaik, MP_Kernel::ThemeMosaik})
    {
        const SRun r = artRun(
            kernel, [kernel](MP_Params& p) { setControlByName(p, kernel, "tint", 0.5f); }, src, w, h);
        ASSERT_EQ(r.result, MP_SUCCESS) << kernel;
        // The destination started as 0xBEEF, so this shows that the kernel wrote to it even though
        // the image is smaller than a cell.
        EXPECT_NE(r.image, Image(src.size(), 0xBEEF));
    }
    const int tw = 5, th = 4;
    // Room for 25 tiles: five gammas with four orientations make 20, and five more come from the
    // call without orientations. The scratch buffer holds a single tile.
    Image bank(std::size_t(tw) * th * 3 * 25), scratch(std::size_t(tw) * th * 3);
    const Image pic = picture(10, 8);
    // The first argument is the index of the first free tile and the result is the next free one,
    // so calls can be chained: 0 gives 20, and 20 gives 25.
    EXPECT_EQ(MP_buildMosaicTiles(0, tw, th, 10, 8, 0.0f, 0.0f, 1.0f, 1.0f, pic.data(), scratch.data(), bank.data(),
                                  true),
              20);
    EXPECT_EQ(MP_buildMosaicTiles(20, tw, th, 10, 8, 0.0f, 0.0f, 1.0f, 1.0f, pic.data(), scratch.data(), bank.data(),
                                  false),
              25);
    const std::size_t tile = std::size_t(tw) * th * 3;
    // Reads channel c of pixel (x, y) in tile k; tiles lie one after another in the bank.
    auto px = [&](int k, int x, int y, int c) { return bank[tile * k + (std::size_t(y) * tw + x) * 3 + c]; };
    // Gamma 1 is the third gamma: tiles 8..11 (plain, flipped, mirrored, turned), also tile 22.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
        {
            // Gamma 1 must reproduce the scaled picture left in the scratch buffer bit for bit.
            // The second call scaled the same picture to the same size, so the buffer fits the
            // tiles of both calls.
            EXPECT_EQ(px(8, x, y, 0), scratch[(std::size_t(y) * tw + x) * 3]);
            EXPECT_EQ(px(9, x, y, 0), px(8, x, th - 1 - y, 0));
            EXPECT_EQ(px(10, x, y, 0), px(8, tw - 1 - x, y, 0));
            EXPECT_EQ(px(11, x, y, 0), px(8, tw - 1 - x, th - 1 - y, 0));
            EXPECT_EQ(px(22, x, y, 1), px(8, x, y, 1));
            // Tile 0 starts the first gamma and tile 16 the fifth (4 x 4). The comparisons allow
            // equality, because black and white do not move under any gamma.
            EXPECT_GE(px(0, x, y, 1), px(8, x, y, 1)); // gamma 0.25 is brighter, 4 darker
            EXPECT_LE(px(16, x, y, 1), px(8, x, y, 1));
        }
}

// The motif slot follows its setting: 1 chooses the family's last slot (391, 429, 497) and
// settings beyond 1 stay on it.
TEST_F(ArtKernels, MotifChoiceStaysInsideItsFamily)
{
    const int w = 12, h = 8;
    const Image src = picture(w, h);
    struct SFamily
    {
        const char* kernel;
        int first, last;
    };
    for (const SFamily& f : {SFamily{MP_Kernel::Flags, 360, 391}, {MP_Kernel::Motiv, 420, 429},
                             {MP_Kernel::HWMotiv, 480, 497}})
    {
        SCOPED_TRACE(f.kernel);
        // Empties all slots of the family except the last. A run can then succeed only by reading
        // that one, which proves the choice without looking at the picture.
        for (int slot = f.first; slot < f.last; ++slot)
            MP_UI_FreeTexture(slot);
        for (float choice : {1.0f, 1.5f, 100.0f})
            EXPECT_EQ(artRun(
                          f.kernel,
                          [&](MP_Params& p)
                          {
                              setControlByName(p, f.kernel, "motif", choice);
                              setControlByName(p, f.kernel, "strength", 1.0f);
                          },
                          src, w, h)
                          .result,
                      MP_SUCCESS)
                << choice;
        // The counter-check: 0.9 selects a slot before the last, which is now empty, so the kernel
        // must refuse. Without it the successes above would not show that the slot matters.
        EXPECT_EQ(artRun(
                      f.kernel,
                      [&](MP_Params& p)
                      {
                          setControlByName(p, f.kernel, "motif", 0.9f);
                          setControlByName(p, f.kernel, "strength", 1.0f);
                      },
                      src, w, h)
                      .result,
                  MP_OUTOFMEMORY);
        // Fills the whole family again for the tests that follow; for 360 to 391 that is 32 slots.
        ASSERT_EQ(MP_installGeneratedTextures(f.first, f.last), f.last - f.first + 1);
    }
}

// A texture kernel whose slot is empty, too small or of the other texel form answers
// MP_OUTOFMEMORY and leaves the destination as it was.
TEST_F(ArtKernels, TextureKernelsRefuseSlotsTheyCannotRead)
{
    const int w = 16, h = 12;
    const Image src = picture(w, h);
    // Puts a uniform texture of the given size into a slot. The memory comes from MP_Alloc and is
    // passed on to the engine, so it is not freed here. With 6 bytes per texel the texture has the
    // 16-bit form, with 3 the 8-bit form.
    auto put = [](int slot, int tw, int th, int bytes)
    {
        auto* block = static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(tw) * th * bytes));
        std::memset(block, 200, std::size_t(tw) * th * bytes);
        MP_UI_SetTexture(slot, tw, th, block, bytes);
    };
    struct SBad
    {
        const char* what;
        const char* kernel;
        int slot;
        int tw, th, bytes; // 0: empty
        operator_testing::Setup setup;
    };
    // Used by all cases without special needs. Controls left at 0 make the motif and theme kernels
    // choose the first slot of their family, which is why the table spoils 360, 420, 480 and 540.
    const operator_testing::Setup none = [](MP_Params& p)
    { artCurve(p, MP_Controls::Cubify::masking.row, 1.0f); };
    // Three kinds of unusable slot occur: empty, wrong in size, or wrong in texel form. The bubble
    // entries spoil one sprite out of 40 to 45 at a time, so checking the first sprite alone would
    // not be enough.
    const SBad cases[] = {
        {"Cubify without a sheet", MP_Kernel::Cubify, 3, 0, 0, 0, none},
        {"Cubify with a sheet too narrow for the cell", MP_Kernel::Cubify, 3, 30, 512, 6,
         [](MP_Params& p) {
             // Size 1 asks for the largest cell, which a sheet 30 texels wide cannot supply; with
             // a smaller cell the same sheet might do.
             MP_controlsOf(p)[MP_Controls::Cubify::size] = 1.0f,
             artCurve(p, MP_Controls::Cubify::masking.row, 1.0f);
         }},
        {"Cubify with a sheet too low for the size class", MP_Kernel::Cubify, 3, 512, 400, 6,
         [](MP_Params& p) {
             MP_controlsOf(p)[MP_Controls::Cubify::size] = 1.0f,
             artCurve(p, MP_Controls::Cubify::masking.row, 1.0f);
         }},
        {"Cubify with an 8-bit sheet", MP_Kernel::Cubify, 3, 512, 512, 3, none},
        {"ThemeMosaik without a sheet", MP_Kernel::ThemeMosaik, 540, 0, 0, 0, none},
        {"ThemeMosaik with a sheet under 6 texels", MP_Kernel::ThemeMosaik, 540, 5, 60, 6, none},
        {"ThemeMosaik with an 8-bit sheet", MP_Kernel::ThemeMosaik, 540, 192, 192, 3, none},
        {"AirBubbles without sprite 4", MP_Kernel::AirBubbles, 43, 0, 0, 0, none},
        {"SoapBubbles with an 8-bit sprite", MP_Kernel::SoapBubbles, 40, 128, 128, 3, none},
        {"SoapBubbles with a sprite of another size", MP_Kernel::SoapBubbles, 45, 64, 64, 6, none},
        {"Flags without a banner", MP_Kernel::Flags, 360, 0, 0, 0, none},
        {"Motiv with a 16-bit motif", MP_Kernel::Motiv, 420, 64, 48, 6, none},
        {"HWMotiv without a motif", MP_Kernel::HWMotiv, 480, 0, 0, 0, none},
    };
    for (const SBad& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.bytes == 0)
            MP_UI_FreeTexture(c.slot);
        else
            put(c.slot, c.tw, c.th, c.bytes);
        const SRun r = artRun(c.kernel, c.setup, src, w, h);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY);
        // The run uses separate buffers, so an untouched destination still holds 0xBEEF
        // throughout; a kernel that began writing before it checked its texture fails here.
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
        // The slot is restored before the second run, which uses the same setup and must succeed.
        // That ties the refusal to the slot and leaves the suite's textures whole for the next
        // case.
        ASSERT_EQ(MP_installGeneratedTextures(c.slot, c.slot), 1);
        EXPECT_EQ(artRun(c.kernel, c.setup, src, w, h).result, MP_SUCCESS);
    }
}

// Without their work memory the kernels answer MP_OUTOFMEMORY before writing anything (Halftone
// and the bubble pictures included, which cannot blend without their copy of the picture).
TEST_F(ArtKernels, KernelsWithoutWorkMemoryWriteNothing)
{
    const int w = 16, h = 12;
    const Image src = picture(w, h);
    for (const SKernelCase& c : artCases())
    {
        // These two are left out because they are not expected to fail when allocations are
        // refused.
        if (std::string(c.name) == MP_Kernel::UnderWater || std::string(c.name) == MP_Kernel::C64) continue;
        const auto block = blockFor(c.name, c.setup);
        // With 0 blocks granted the very first request fails. The helper clears the engine's kept
        // buffers beforehand, so memory from an earlier run cannot stand in for a refused block.
        expectNothingWrittenWithout(c.name, 0, *block, src, w, h);
    }
    // Granting 1, 2 or 3 blocks moves the failure to the second, third or fourth request, so the
    // later allocations of these kernels have to be checked before the first write as well.
    for (int allowed : {1, 2, 3})
    {
        for (const char* kernel : {MP_Kernel::Pointilize, MP_Kernel::Ornament, MP_Kernel::FotoMosaik,
                                   MP_Kernel::ThemeMosaik})
        {
            // Pointilize takes its three planes only: its blur of the plane streams in place.
            if (std::string(kernel) == MP_Kernel::Pointilize && allowed >= 3) continue;
            const auto& c = *std::find_if(artCases().begin(), artCases().end(),
                                          [&](const SKernelCase& k) { return std::string(k.name) == kernel; });
            const auto block = blockFor(c.name, c.setup);
            expectNothingWrittenWithout(c.name, allowed, *block, src, w, h);
        }
    }
}

// Settings above their range stay within the tables: an ornament longer and larger than its
// 100,000 points, a pattern number far beyond 1.
TEST_F(ArtKernels, OrnamentSettingsBeyondTheirRangeStayInsideItsTables)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    const SRun r = artRun(
        MP_Kernel::Ornament,
        [](MP_Params& p)
        {
            // Length 3 is three times the end of the slider and would ask for more points than the
            // table has; full size and the thin stroke are set along with it.
            MP_controlsOf(p)[MP_Controls::Ornament::length] = 3.0f;
            MP_controlsOf(p)[MP_Controls::Ornament::size] = 1.0f;
            MP_controlsOf(p)[MP_Controls::Ornament::strokeWidth] = 0.02f;
            MP_controlsOf(p)[MP_Controls::Ornament::rings] = 0.0f;
            MP_controlsOf(p)[MP_Controls::Ornament::pattern] = 7.0f;
            setColour(p, MP_Controls::Ornament::colour.row, 1.0f, 0.0f, 0.0f);
        },
        src, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // The red ornament must still appear, so answering an excessive setting by drawing nothing
    // does not pass.
    EXPECT_NE(r.image, src);
}
