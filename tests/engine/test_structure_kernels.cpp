// The structure overlays: the shared machinery (hue and saturation shift, turn, fitting a canvas
// into a rectangle) and the kernels run by name over textures the test puts into their slots.

#include "operator_testing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Resample.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/structure/MP_Structure.h"
#include "engine/operators/structure/MP_StructureFrame.h"
#include "engine/operators/tone/MP_BwPoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace operator_testing;

namespace
{
// A texture of its own in a slot: 8-bit (3 bytes a texel) or 16-bit (6), texels from fn(x, y, c)
// on 0..1.
template <class Fn> void structurePutTexture(int slot, int w, int h, int bytesPerPixel, Fn fn)
{
    // The size is worked out in 64 bits from the first factor on. The block is not freed here: it
    // is handed to the slot below, and the fixture's TearDown empties the slots again.
    void* block = MP_Alloc(std::uint64_t(w) * h * bytesPerPixel);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                // Clamping comes before the casts because converting a floating-point value
                // outside the range of the integer type is undefined in C++. It also lets fn
                // overshoot 0..1 without wrapping round.
                const double v = std::clamp(fn(x, y, c), 0.0, 1.0);
                // The index counts samples, not bytes, so the same value serves both element
                // types. With w = 40 the green sample of texel (2, 1) is (40 + 2) * 3 + 1 = 127,
                // which is byte 127 in an 8-bit texture and byte 254 in a 16-bit one.
                const std::int64_t at = (std::int64_t(y) * w + x) * 3 + c;
                // Any size other than 3 is written as 16-bit samples, so callers may pass only 3
                // or 6. Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 128
                // in 8 bits and 32768 in 16 bits.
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
    // Offsets are taken from texel centres and divided by each side, so the blob becomes an
    // ellipse on a texture that is not square and looks the same at any size.
    const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
    // The factor 2 puts r = 1 at the middle of each edge. The corners lie beyond that, at about
    // 1.4, and come out black through the max below.
    const double r = std::sqrt(dx * dx + dy * dy) * 2.0;
    // The channels fall off from different peaks, which gives the hue and saturation controls a
    // colour to act on. In a 40 x 30 texture texel (20, 15) has r of about 0.042, so its values
    // are about 0.96, 0.67 and 0.38.
    return std::max(0.0, 1.0 - r) * (c == 0 ? 1.0 : (c == 1 ? 0.7 : 0.4));
}

// A dust sheet of 4 x 4 cells: clean paper with a dark speck in each cell, of growing size.
double structureDustSheet(int x, int y, int)
{
    // Cells are 128 texels wide, so the formula holds only for a sheet of 512 x 512 and yields 0
    // to 15. Texel (300, 200) is in column 2 of row 1, cell 6.
    const int cell = (y / 128) * 4 + x / 128;
    const double dx = x % 128 - 64.0, dy = y % 128 - 64.0;
    // The radius runs from 6 in cell 0 to 51 in cell 15, which stays below the half cell of 64, so
    // no speck reaches its neighbour. The channel is ignored, so the sheet is grey.
    return std::sqrt(dx * dx + dy * dy) < 6.0 + 3.0 * cell ? 0.1 : 1.0;
}

// An allocation hook granting the first `left` blocks, filled with `fill`, and refusing the rest.
struct SStructureFilledBlocks
{
    // State is static because the hook is installed as a plain function address and has no object
    // to reach. Set both values before installing the hook; the counter is atomic so that requests
    // from several threads still count down correctly.
    static inline std::atomic<int> left{0};
    static inline unsigned char fill = 0;
    static void* alloc(std::size_t bytes)
    {
        // fetch_sub returns the value before the subtraction: with left at 3 the requests see 3, 2
        // and 1 and are granted, and the fourth sees 0 and is refused. Later requests find
        // negative values and are refused too.
        if (left.fetch_sub(1) <= 0) return nullptr;
        void* block = std::malloc(bytes);
        // A known pattern in fresh memory makes a read before the first write visible: two runs
        // with different patterns then give different pictures.
        if (block != nullptr) std::memset(block, fill, bytes);
        return block;
    }
};

// One run of neighbouring texture slots that a kernel chooses from. The table below is addressed
// by position from structureCases() and from the double exposure test, so a new family belongs at
// its end.
struct SStructureSlots
{
    // last is the offset of the final member, not a count: {600, 23, ...} covers slots 600 to 623,
    // which are 24 textures. Width and height are in texels, and bytesPerPixel is 3 or 6.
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
    {110, 29, 6, 24, 20},  // coloured lights (16-bit)
    {720, 17, 3, 32, 32},  // fireworks
    {4, 6, 3, 32, 32},     // fabrics
    {11, 6, 3, 32, 24},    // cracks
    {200, 27, 3, 24, 32},  // stones
    {18, 6, 3, 32, 32},    // papers
    {25, 6, 3, 32, 32},    // metals
    {400, 3, 3, 32, 32},   // waves
    {33, 6, 3, 40, 30},    // puzzles
    {300, 29, 3, 40, 30},  // film frames
    {240, 20, 3, 32, 32},  // vignettes
    {280, 11, 3, 48, 36},  // double-exposure pictures
    {340, 5, 3, 40, 40},   // projection surfaces
    {930, 11, 3, 40, 30},  // lasers
    {790, 9, 3, 40, 30},   // windows
    {1000, 26, 3, 32, 32}, // micro structures
};

// Fixture that gives each case a full set of textures and empties the slots afterwards. A test may
// therefore free or replace any slot of the table without disturbing the next one.
class StructureKernels : public testing::Test
{
protected:
    void SetUp() override
    {
        // The kernels are run by name, so their families have to be registered first. A failed
        // ASSERT in SetUp makes GoogleTest skip the test body, so no kernel runs after a failed
        // registration.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        // The first case draws the textures; the others get copies of what it drew.
        struct SDrawn
        {
            // The pixel size travels with the bytes, since restoring a slot needs the same four
            // numbers as drawing it.
            int slot, width, height, bytesPerPixel;
            std::vector<std::uint8_t> bytes;
        };
        // Static, because GoogleTest builds a new fixture object for each test while the drawings
        // have to outlive them all. The bytes are held in vectors of their own, as the slots'
        // blocks are given up in TearDown.
        static std::vector<SDrawn> drawn;
        if (!drawn.empty())
        {
            for (const SDrawn& d : drawn)
            {
                // Each slot gets a fresh block filled from the kept bytes, so a test that changes
                // or frees a texture cannot alter the kept drawing.
                void* block = MP_Alloc(std::uint64_t(d.bytes.size()));
                ASSERT_NE(block, nullptr);
                std::memcpy(block, d.bytes.data(), d.bytes.size());
                MP_UI_SetTexture(d.slot, d.width, d.height, block, d.bytesPerPixel);
            }
            return;
        }
        // First case only: draw each member and keep a copy. The inner loop includes base + last,
        // in keeping with last being an offset.
        for (const SStructureSlots& s : kStructureSlots)
            for (int slot = s.base; slot <= s.base + s.last; ++slot)
            {
                const int member = slot - s.base;
                // The dust and tone families are told apart by their base slot, so changing 61 or
                // 140 in the table means changing it here too. The dust sheet also relies on the
                // table's 512 x 512.
                if (s.base == 61)
                    structurePutTexture(slot, s.width, s.height, 6,
                                        [](int x, int y, int c) { return structureDustSheet(x, y, c); });
                else if (s.base == 140)
                    structurePutTexture(slot, s.width, s.height, 6,
                                        [member](int x, int y, int c) {
                                            // One channel is raised from 0.2 to 0.8, chosen by the
                                            // member number, so neighbouring tones differ in
                                            // colour: member 4 is green. The small ramp adds 0 to
                                            // 0.16, which keeps the highest value at 0.96, below
                                            // the clamp.
                                            return 0.2 + 0.6 * (c == member % 3) + 0.01 * ((x + 2 * y) % 17);
                                        });
                else
                    structurePutTexture(slot, s.width, s.height, s.bytesPerPixel,
                                        [&](int x, int y, int c)
                                        { return structureBlob(x, y, c, s.width, s.height); });
                // The size is read back from the slot rather than from the table, so the copy
                // describes what was really stored.
                const int bytesPerPixel = MP_UI_GetTextureBytesPerPixel(slot);
                // The pointer belongs to the slot and is used only until the vector below has
                // copied the bytes.
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
                drawn.push_back({slot, s.width, s.height, bytesPerPixel,
                                 std::vector<std::uint8_t>(bytes, bytes + std::size_t(s.width) * s.height * bytesPerPixel)});
            }
    }
    // Empties the families of the table whatever the test did, including slots it already freed
    // itself. A texture put into a slot outside the table would stay behind for later cases, so
    // such a slot has to be added to the table first.
    void TearDown() override
    {
        for (const SStructureSlots& s : kStructureSlots)
            for (int slot = s.base; slot <= s.base + s.last; ++slot)
                MP_UI_FreeTexture(slot);
    }
};

// Each kernel at settings that show it, with its layer and geometry rows and the number of work
// blocks it takes before it writes anything.
struct SStructureCase
{
    // Name and setup callback. The setup writes into a block that blockFor supplies, so rows it
    // does not mention keep the values that block came with.
    SKernelCase kernel;
    // Row of the kernel's geometry in its parameter block. It differs from kernel to kernel and is
    // handed to the shared robustness and geometry checks.
    int geometryRow;
    // The family the kernel's texture control picks from. The tests free or replace its first and
    // last members to prove which slot was read.
    SStructureSlots textureSlots;
    // The memory test runs the kernel with 0 up to allocations - 1 blocks granted and expects a
    // failure each time. The default of 2 applies to entries that leave the value out; 0 means
    // there is nothing to refuse.
    int allocations = 2;
};

// The control that chooses a kernel's texture (the double exposure chooses its second picture).
void setTextureChoice(MP_Params& p, const char* kernel, float value)
{
    // Converted to std::string to compare the text; comparing two char pointers would only compare
    // addresses. Going by the control's name lets one helper serve kernels whose texture control
    // sits in different rows.
    setControlByName(p, kernel, std::string(kernel) == MP_Kernel::StructureDouble ? "picture" : "texture",
                     value);
}

// Table of the kernels under test, built at the first call and kept until the program ends, so
// references to its entries stay valid. Most tests loop over it, so an entry added here is covered
// by them at once; the pinned checksums at the end need their own line.
const std::vector<SStructureCase>& structureCases()
{
    // An entry reads: kernel case (name, nullptr, setup), geometry row, slot family, and the
    // number of work blocks where it is not 2.
    static const std::vector<SStructureCase> cases = {
        {{MP_Kernel::StructureGlow, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureGlow::size] = 0.4f;
              MP_controlsOf(p)[MP_Controls::StructureGlow::turn] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureGlow::intensity] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureGlow::hue] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureGlow::saturation] = 0.7f;
              setRow4(p, MP_Controls::StructureGlow::position.row, 0.4f, 0.5f, 0, 0);
          }},
         9,
         kStructureSlots[0]},
        {{MP_Kernel::LightBorder, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::LightBorder::size] = 0.3f;
              MP_controlsOf(p)[MP_Controls::LightBorder::turn] = 0.1f;
              MP_controlsOf(p)[MP_Controls::LightBorder::intensity] = 0.7f;
              MP_controlsOf(p)[MP_Controls::LightBorder::glow] = 0.5f;
          }},
         9,
         kStructureSlots[1]},
        {{MP_Kernel::FaultExposure, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::FaultExposure::texture] = 0.5f;
              MP_controlsOf(p)[MP_Controls::FaultExposure::size] = 0.2f;
              MP_controlsOf(p)[MP_Controls::FaultExposure::intensity] = 0.8f;
              MP_controlsOf(p)[MP_Controls::FaultExposure::glow] = 0.4f;
              MP_controlsOf(p)[MP_Controls::FaultExposure::saturation] = 0.7f;
          }},
         9,
         kStructureSlots[2]},
        {{MP_Kernel::StructureSpot, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureSpot::size] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StructureSpot::turn] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 0.9f;
              MP_controlsOf(p)[MP_Controls::StructureSpot::curve] = 0.3f;
              setRow4(p, MP_Controls::StructureSpot::position.row, 0.6f, 0.4f, 0, 0);
              setColour(p, MP_Controls::StructureSpot::colour.row, 1.0f, 0.8f, 0.5f);
          }},
         8,
         kStructureSlots[3]},
        {{MP_Kernel::StructureTone, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureTone::texture] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureTone::turn] = 0.4f;
              MP_controlsOf(p)[MP_Controls::StructureTone::hue] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureTone::saturation] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.2f;
              MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.3f;
          }},
         9,
         kStructureSlots[4]},
        {{MP_Kernel::StructureDust, nullptr,
          [](MP_Params& p)
          {
              // No value for the particle limit is needed here: the dust test raises this same
              // control to 5 to reach it.
              MP_controlsOf(p)[MP_Controls::StructureDust::count] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureDust::size] = 1.0f;
              // The strength is signed around 0.5: above it the specks darken, below it they
              // lighten. The dust test runs these settings unchanged and counts on them darkening,
              // so this has to stay above 0.5.
              MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 0.9f;
              // Picks the scatter of the specks. The dust test compares it with 0.5 and expects
              // another picture, so the two values must stay different.
              MP_controlsOf(p)[MP_Controls::StructureDust::variation] = 0.01f;
              setRow4(p, MP_Controls::StructureDust::shift.row, 0.1f, 0.2f, 0, 0);
          }},
         7,
         kStructureSlots[5],
         1},
        {{MP_Kernel::StructureLight, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureLight::texture] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureLight::strength] = 0.7f;
              MP_controlsOf(p)[MP_Controls::StructureLight::hue] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureLight::saturation] = 0.7f;
              setRow4(p, MP_Controls::StructureLight::position.row, 0.4f, 0.6f, 0, 0);
          }},
         7,
         kStructureSlots[6],
         1},
        {{MP_Kernel::StructureFirework, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureFirework::size] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureFirework::turn] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StructureFirework::intensity] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureFirework::hue] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StructureFirework::saturation] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 0.5f;
              setRow4(p, MP_Controls::StructureFirework::position.row, 0.5f, 0.5f, 0, 0);
          }},
         9,
         kStructureSlots[7]},
        {{MP_Kernel::StructureCloth, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureCloth::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureCloth::shading] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureCloth::depth] = 0.5f;
          }},
         5,
         kStructureSlots[8],
         1},
        {{MP_Kernel::StructureCrack, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureCrack::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureCrack::shading] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureCrack::depth] = 0.5f;
          }},
         5,
         kStructureSlots[9],
         1},
        {{MP_Kernel::StructureStone, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureStone::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureStone::shading] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureStone::depth] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StructureStone::turn] = 0.3f;
              setRow4(p, MP_Controls::StructureStone::position.row, 0.6f, 0.4f, 0, 0);
          }},
         7,
         kStructureSlots[10],
         3},
        {{MP_Kernel::StructurePaper, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructurePaper::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructurePaper::strength] = 0.6f;
              setColour(p, MP_Controls::StructurePaper::tint.row, 1.0f, 0.8f, 0.6f);
          }},
         5,
         kStructureSlots[11],
         1},
        {{MP_Kernel::StructureMetal, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureMetal::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureMetal::strength] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureMetal::depth] = 0.6f;
              setRow4(p, MP_Controls::StructureMetal::light.row, 0.3f, 0.7f, 0, 0);
          }},
         6,
         kStructureSlots[12],
         1},
        {{MP_Kernel::StructureWave, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureWave::strength] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureWave::depth] = 0.1f;
              setRow4(p, MP_Controls::StructureWave::light.row, 0.3f, 0.7f, 0, 0);
          }},
         5,
         kStructureSlots[13],
         1},
        {{MP_Kernel::StructurePuzzle, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructurePuzzle::tiling] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructurePuzzle::shading] = 0.5f;
              setRow4(p, MP_Controls::StructurePuzzle::light.row, 0.2f, 0.8f, 0, 0);
          }},
         5,
         kStructureSlots[14],
         1},
        {{MP_Kernel::StructureFilmframe, nullptr,
          [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFilmframe::strength] = 1.0f; }},
         3,
         kStructureSlots[15],
         0},
        {{MP_Kernel::StructureVignette, nullptr,
          [](MP_Params& p)
          {
              // Also centred on 0.5, where the source comes back unchanged. Towards 1 the vignette
              // darkens and towards 0 it brightens, so 0.9 shows strong darkening.
              MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 0.9f;
              MP_controlsOf(p)[MP_Controls::StructureVignette::warp] = 0.5f;
              setRow4(p, MP_Controls::StructureVignette::position.row, 0.5f, 0.5f, 0, 0);
          }},
         5,
         kStructureSlots[16],
         1},
        {{MP_Kernel::StructureDouble, nullptr,
          [](MP_Params& p)
          {
              // Choice 0 is the photograph itself and not the picture in the first slot. The
              // double exposure test runs these settings unchanged and depends on this 0.
              MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 0.0f;
              MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureDouble::contrast] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureDouble::saturation] = 0.7f;
              setRow4(p, MP_Controls::StructureDouble::position.row, 0.3f, 0.6f, 0, 0);
          }},
         7,
         kStructureSlots[17],
         1},
        {{MP_Kernel::StructureProjection, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureProjection::strength] = 0.6f;
              MP_controlsOf(p)[MP_Controls::StructureProjection::distance] = 0.4f;
          }},
         5,
         kStructureSlots[18],
         1},
        {{MP_Kernel::StructureLaser, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StructureLaser::size] = 0.2f;
              MP_controlsOf(p)[MP_Controls::StructureLaser::turn] = 0.1f;
              MP_controlsOf(p)[MP_Controls::StructureLaser::intensity] = 0.8f;
              MP_controlsOf(p)[MP_Controls::StructureLaser::glow] = 0.3f;
              MP_controlsOf(p)[MP_Controls::StructureLaser::hue] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StructureLaser::saturation] = 0.6f;
          }},
         9,
         kStructureSlots[19]},
        {{MP_Kernel::LightWindow, nullptr,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::LightWindow::size] = 0.2f;
              MP_controlsOf(p)[MP_Controls::LightWindow::turn] = 0.0f;
              MP_controlsOf(p)[MP_Controls::LightWindow::intensity] = 0.7f;
              MP_controlsOf(p)[MP_Controls::LightWindow::glow] = 0.4f;
          }},
         7,
         kStructureSlots[20]},
        {{MP_Kernel::AddMicroStructure, nullptr,
          [](MP_Params& p)
          {
              // This kernel's settings are written by row number instead of by control name. Row 1
              // is set apart at 0.8 and rows 2 to 7 get 0.6; row 0 is left as it came.
              for (int row = 1; row <= 7; ++row)
                  p.p[row][0] = row == 1 ? 0.8f : 0.6f;
          }},
         9,
         kStructureSlots[21],
         1},
    };
    return cases;
}

// Looks a case up by the kernel's name in a linear search. The returned reference points into the
// static table and stays valid.
const SStructureCase& structureCase(const char* name)
{
    // Compared by content, so the literal names in the checksum table find their cases as well as
    // the MP_Kernel constants do.
    for (const SStructureCase& c : structureCases())
        if (std::string(c.kernel.name) == name) return c;
    // An unknown name is a mistake in the test. The exception leaves the test body and GoogleTest
    // reports it as a failure that carries the name.
    throw std::runtime_error(name);
}

// A pass over a texture of the block's setup, once more with the given rows changed.
SRun structureRun(const char* name, const Image& src, int w, int h, const Setup& change, int threads = 3)
{
    // A new block is built for every run, so one run cannot hand altered parameters to the next.
    // That matters for the structure light, which rewrites the block it is given.
    const SStructureCase& c = structureCase(name);
    const auto block = blockFor(name,
                                [&](MP_Params& p)
                                {
                                    // The case's own settings go in first and the change after
                                    // them, so a test names only the rows that differ and
                                    // everything else still shows the kernel at work.
                                    c.kernel.setup(p);
                                    // Several tests pass nullptr to run the case as it stands, and
                                    // an empty callback must not be called.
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
        // Input colour on 0..1, the hue turn in degrees, the saturation change from -1 to 1, and
        // the colour expected back.
        MP_float3 in;
        float hue, saturation;
        MP_float3 out;
    } const cases[] = {
        {{0, 0, 0}, 120.0f, 0.5f, {0, 0, 0}},                          // black stays black
        {{0.5f, 0.5f, 0.5f}, 200.0f, -0.5f, {0.5f, 0.4995f, 0.4995f}}, // grey keeps its brightness
        {{1, 0, 0}, 120.0f, 0.0f, {0, 1, 0}},                          // red turned a third is green
        {{1, 0, 0}, -120.0f, 0.0f, {0, 0, 1}},                         // and back the other way is blue
        {{0.8f, 0.4f, 0.4f}, 0.0f, -1.0f, {0.8f, 0.7996f, 0.7996f}},   // no saturation left: grey
        {{0.8f, 0.4f, 0.4f}, 0.0f, 1.0f, {0.8f, 0.0f, 0.0f}},          // full saturation
        {{0.2f, 0.6f, 0.4f}, 360.0f, 0.0f, {0.2f, 0.6f, 0.4f}},        // a whole turn
    };
    for (const SCase& c : cases)
    {
        // The table's 0.4995 and 0.7996 differ from an exact grey by 0.0005 and 0.0004. Both are
        // inside the tolerance of 0.001, so the grey rows check that no visible tint is left, not
        // the tiny offset itself.
        const MP_float3 o = MP_shiftHueSaturation(c.in, c.hue, c.saturation);
        // The trace names the row in any failure below it, as the three channel checks are the
        // same lines for every case.
        SCOPED_TRACE(testing::Message() << c.in.r << " " << c.in.g << " " << c.in.b << " hue " << c.hue);
        EXPECT_NEAR(o.r, c.out.r, 1e-3f);
        EXPECT_NEAR(o.g, c.out.g, 1e-3f);
        EXPECT_NEAR(o.b, c.out.b, 1e-3f);
    }
}

TEST(StructureMachinery, TurnAtAHalfKeepsTheCanvasAndAQuarterTurnsIt)
{
    // Twice as wide as high, so a quarter turn cannot cover the canvas and has to leave empty
    // ends.
    const int w = 40, h = 20;
    Image canvas(std::size_t(w) * h * 3);
    // A ramp that rises by 1000 a column, 500 a row and 3000 a channel. The largest value is 39000
    // + 9500 + 6000 = 54500, so nothing wraps in 16 bits, and a shift of the samples shows up as a
    // difference in proportion to it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                canvas[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(1000 * x + 500 * y + 3000 * c);
    Image upright = canvas;
    // The turn works in place, hence the copy. The difference allowed below, 40, is 4 % of the
    // step between two columns.
    ASSERT_EQ(MP_structureTurn(upright.data(), w, h, 0.5f), MP_SUCCESS);
    // Only the radial factor 0.9995 moves the samples: far less than one texel.
    EXPECT_LE(maxDifference(upright, canvas), 40);
    // Turned by a quarter, the 40 x 20 picture is only 20 wide, so about ten columns at each end
    // receive nothing. The check looks at the outer two on either side, well away from the blended
    // border.
    Image quarter = canvas;
    ASSERT_EQ(MP_structureTurn(quarter.data(), w, h, 0.75f), MP_SUCCESS);
    // Guards against a turn that returns success without moving anything, which the black strips
    // alone would not fully show.
    EXPECT_GT(maxDifference(quarter, canvas), 5000);
    // A wide canvas turned a quarter leaves strips at both ends of its long side black.
    for (int y = 0; y < h; ++y)
        for (int x : {0, 1, w - 2, w - 1})
            EXPECT_EQ(quarter[(std::size_t(y) * w + x) * 3 + 1], 0) << x << "," << y;
}

TEST(StructureMachinery, ScalerFillsOnlyTheVisibleRectangle)
{
    SStructureCanvas canvas;
    // Ten by ten texels of three samples: the 300 that the fill below covers.
    ASSERT_TRUE(canvas.texels.allocate(10 * 10 * 3));
    canvas.width = canvas.height = 10;
    std::fill(canvas.texels.get(), canvas.texels.get() + 300, std::uint16_t(40000));
    const int w = 30, h = 20;
    // Filled with 7 instead of 0, so a layer that is not cleared would be noticed.
    Image layer(std::size_t(w) * h * 3, 7);
    // Wholly outside: the layer is cleared and stays black.
    MP_MT_scaleTextureToRect(canvas, MP_structureRect(-50.0f, 10.0f, 10.0f, 10.0f), layer.data(), w, h);
    // The whole layer is compared, so clearing has to happen even when no part of the rectangle is
    // visible.
    EXPECT_EQ(layer, Image(layer.size(), 0));
    // A rectangle over the top-left corner: only its visible part is written.
    MP_MT_scaleTextureToRect(canvas, MP_structureRect(0.0f, 0.0f, 10.0f, 10.0f), layer.data(), w, h);
    // Counts the texels that carry the canvas value exactly. Only the red sample of each texel is
    // looked at, which is enough because the canvas is uniform.
    int lit = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool inside = x < 10 && y < 10;
            const std::uint16_t v = layer[(std::size_t(y) * w + x) * 3];
            if (!inside)
            {
                // Being exactly 0 outside also proves that the second call cleared or left clean
                // what lies around the rectangle.
                EXPECT_EQ(v, 0) << x << "," << y;
            }
            lit += v == 40000;
        }
    // At most 100 texels can be lit. Asking for more than half leaves room for a border that is
    // blended with the black around it.
    EXPECT_GT(lit, 50);
}

// ---- The kernels --------------------------------------------------------------------------------

TEST_F(StructureKernels, EveryKernelIsRobust)
{
    // All kernels share the textures of one SetUp, so this loop relies on no kernel changing a
    // slot it reads.
    for (const SStructureCase& c : structureCases())
        expectRobustWithLayerAndGeometry(c.kernel, c.geometryRow);
}

TEST_F(StructureKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    // Uses the case's own settings, which therefore have to be strong enough for the change inside
    // the geometry to be recognised.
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
        const int slot = c.textureSlots.base; // chosen by a texture control of 0
        // Runs the kernel on its first slot and expects failure. An unreadable texture is reported
        // with the same code as exhausted memory, and 0xBEEF is the value the destination holds
        // before a kernel writes, so any other sample means it was touched.
        const auto check = [&](const char* what)
        {
            const SRun r = structureRun(c.kernel.name, src, w, h,
                                        [&](MP_Params& p) { setTextureChoice(p, c.kernel.name, 0.0f); });
            EXPECT_EQ(r.result, MP_OUTOFMEMORY) << c.kernel.name << " " << what;
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << c.kernel.name << " " << what;
        };
        // The double exposure fails here too although its choice 0 is the photograph: it still
        // takes the size from slot 280.
        MP_UI_FreeTexture(slot);
        check("empty");
        // 9 minus the pixel size swaps the two sizes: 3 becomes 6 and 6 becomes 3. Width and
        // height stay right, so the pixel size alone is the reason for the refusal.
        structurePutTexture(slot, c.textureSlots.width, c.textureSlots.height,
                            9 - c.textureSlots.bytesPerPixel, [](int, int, int) { return 0.5; });
        check("other pixel size");
    }
    // The first slots of spot and dust were left with the wrong pixel size by the loop. These
    // textures have the right one again, so only the dimensions can be refused: 1100 texels is too
    // wide for a spot, and 511 is one short of the dust sheet's 512.
    structurePutTexture(740, 1100, 8, 3, [](int, int, int) { return 1.0; });
    structurePutTexture(61, 511, 512, 6, [](int, int, int) { return 0.0; });
    for (const char* name : {MP_Kernel::StructureSpot, MP_Kernel::StructureDust})
    {
        const SRun r =
            structureRun(name, src, w, h, [name](MP_Params& p) { setTextureChoice(p, name, 0.0f); });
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
        const char* name = c.kernel.name;
        // A setting of 1 picks the last member of the family and gives the picture to compare
        // with.
        const SRun last =
            structureRun(name, src, w, h, [name](MP_Params& p) { setTextureChoice(p, name, 1.0f); });
        const SRun beyond =
            structureRun(name, src, w, h, [name](MP_Params& p) { setTextureChoice(p, name, 7.0f); });
        // Success is asserted before the pictures are compared: two failed runs would both return
        // the untouched destination and look equal.
        ASSERT_EQ(beyond.result, MP_SUCCESS) << c.kernel.name;
        EXPECT_EQ(beyond.image, last.image) << c.kernel.name;
        // Equal pictures do not prove which slot was read, as many members hold the same blob.
        // Emptying the last slot and seeing the run fail does. The slot is not refilled, which
        // works because the families do not overlap and each is visited once.
        MP_UI_FreeTexture(c.textureSlots.base + c.textureSlots.last);
        EXPECT_EQ(
            structureRun(name, src, w, h, [name](MP_Params& p) { setTextureChoice(p, name, 7.0f); }).result,
            MP_OUTOFMEMORY)
            << c.kernel.name;
    }
}

// The settings at which a kernel hands back the source.
TEST_F(StructureKernels, NeutralSettingsReturnTheSource)
{
    const int w = 33, h = 21;
    const Image src = picture(w, h);
    // Each entry changes only the rows that make its kernel neutral; the rest keep their visible
    // settings. Neutral is 0 for most strengths but 0.5 for dust and vignette, which act in both
    // directions. The puzzle is not listed since it brightens even without shading, nor is the
    // structure light, which goes on to set black and white points.
    struct SNeutral
    {
        const char* name;
        operator_testing::Setup change;
        // Largest difference allowed in any 16-bit sample. 0 demands an exact copy; 1 allows for
        // the rounding of a calculation that should cancel out.
        int tolerance;
    } const cases[] = {
        {MP_Kernel::StructureSpot,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 0.0f; }, 0},
        {MP_Kernel::StructureDust,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 0.5f; }, 0},
        {MP_Kernel::StructureGlow,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureGlow::intensity] = 0.0f; }, 1},
        {MP_Kernel::LightBorder,
         [](MP_Params& p)
         {
             // The case's setup leaves the glow at 0.5, so turning down the intensity alone would
             // not make this kernel neutral. The same holds for the other entries that clear two
             // controls.
             MP_controlsOf(p)[MP_Controls::LightBorder::intensity] = 0.0f;
             MP_controlsOf(p)[MP_Controls::LightBorder::glow] = 0.0f;
         },
         1},
        {MP_Kernel::FaultExposure,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::FaultExposure::intensity] = 0.0f;
             MP_controlsOf(p)[MP_Controls::FaultExposure::glow] = 0.0f;
         },
         1},
        // A glow shape far outside the image adds nothing.
        {MP_Kernel::StructureGlow,
         [](MP_Params& p)
         {
             // The intensity stays at the setup's 0.8, so it is the position alone, far outside
             // 0..1, together with the smallest size that keeps the shape off the image.
             setRow4(p, MP_Controls::StructureGlow::position.row, -3.0f, 5.0f, 0, 0),
                 MP_controlsOf(p)[MP_Controls::StructureGlow::size] = 0.0f;
         },
         1},
        {MP_Kernel::StructureFirework,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFirework::intensity] = 0.0f; }, 1},
        {MP_Kernel::StructureLaser,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StructureLaser::intensity] = 0.0f;
             MP_controlsOf(p)[MP_Controls::StructureLaser::glow] = 0.0f;
         },
         1},
        {MP_Kernel::LightWindow,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LightWindow::intensity] = 0.0f;
             MP_controlsOf(p)[MP_Controls::LightWindow::glow] = 0.0f;
         },
         1},
        {MP_Kernel::StructureCloth,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StructureCloth::shading] = 0.0f;
             MP_controlsOf(p)[MP_Controls::StructureCloth::depth] = 0.0f;
         },
         1},
        {MP_Kernel::StructureCrack,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StructureCrack::shading] = 0.0f;
             MP_controlsOf(p)[MP_Controls::StructureCrack::depth] = 0.0f;
         },
         1},
        {MP_Kernel::StructureStone,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StructureStone::shading] = 0.0f;
             MP_controlsOf(p)[MP_Controls::StructureStone::depth] = 0.0f;
         },
         1},
        {MP_Kernel::StructurePaper,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructurePaper::strength] = 0.0f; }, 1},
        {MP_Kernel::StructureMetal,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureMetal::strength] = 0.0f; }, 1},
        {MP_Kernel::StructureWave,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureWave::strength] = 0.0f; }, 1},
        {MP_Kernel::StructureFilmframe,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFilmframe::strength] = 0.0f; }, 1},
        {MP_Kernel::StructureVignette,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 0.5f; }, 0},
        {MP_Kernel::StructureDouble,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.0f; }, 1},
        {MP_Kernel::StructureDouble,
         [](MP_Params& p)
         {
             // The entry above uses the photograph as the second picture; this one takes a picture
             // from a slot, so both ways are checked at strength 0.
             MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.0f;
         },
         1},
        {MP_Kernel::AddMicroStructure,
         [](MP_Params& p)
         {
             // All seven rows have to be cleared, as the setup gives each of them a value above 0.
             for (int row = 1; row <= 7; ++row)
                 p.p[row][0] = 0.0f;
         },
         1},
    };
    for (const SNeutral& c : cases)
    {
        const SRun r = structureRun(c.name, src, w, h, c.change);
        // Stops at the first kernel that fails, since comparing an untouched destination with the
        // source would say nothing.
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
                                [](MP_Params& p)
                                {
                                    // The setup's shadows of 0.2 and highlights of 0.3 would
                                    // compress the tones, so they are cleared along with the
                                    // strength to leave only the plain formula.
                                    MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 0.0f;
                                    MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.0f;
                                    MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.0f;
                                });
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        // Black becomes 0.999 * 0.001 * 65535, about 65. A middle value of 0.5 becomes 0.500499,
        // about 33 steps higher, and white stays within one step of 65535. The tolerance of 1.5
        // therefore does tell this formula from a plain copy.
        const double expected = 0.999 * (src[i] / 65535.0 + 0.001) * 65535.0;
        EXPECT_NEAR(r.image[i], expected, 1.5) << i;
    }
    // At full strength a grey texture takes the colour out of the picture.
    for (int slot = 140; slot <= 171; ++slot)
        structurePutTexture(slot, 16, 16, 6, [](int, int, int) { return 0.5; });
    // All 32 tone slots were made grey first, so the result does not depend on which one the
    // texture setting picks.
    const SRun grey = structureRun(MP_Kernel::StructureTone, src, w, h,
                                   [](MP_Params& p)
                                   {
                                       MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 1.0f;
                                       MP_controlsOf(p)[MP_Controls::StructureTone::saturation] = 0.5f;
                                       MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.0f;
                                       MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.0f;
                                   });
    // Steps over whole texels and compares neighbouring channels. A spread of 100 is about 0.15 %
    // of the range; the brightness itself is not checked.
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
        const bool dust = std::string(c.kernel.name) == MP_Kernel::StructureDust;
        // The block is built once and used for every number of granted blocks, so the runs differ
        // only in the memory they get.
        const auto block = blockFor(c.kernel.name,
                                    [&](MP_Params& p)
                                    {
                                        c.kernel.setup(p);
                                        // Set after the case's setup so that it is not
                                        // overwritten. With a layer blend the dust has to work in
                                        // a buffer, which gives the test an allocation to refuse.
                                        if (dust) setBlendLayer(p, MP_Controls::StructureDust::layer.row);
                                    });
        // Each count below the number needed must fail: for the stone 0, 1 and 2 blocks. The film
        // frame has 0 in its table entry, so its loop does not run.
        for (int allowed = 0; allowed < c.allocations; ++allowed)
            expectNothingWrittenWithout(c.kernel.name, allowed, *block, src, w, h);
    }
    const auto tone =
        blockFor(MP_Kernel::StructureTone, structureCase(MP_Kernel::StructureTone).kernel.setup);
    // The loop above covered 0 and 1 for the toning. With 2 granted, the third request, the copy
    // for the turn, is the one refused.
    expectNothingWrittenWithout(MP_Kernel::StructureTone, 2, *tone, src, w, h); // the turn's copy
}

TEST_F(StructureKernels, SpotAddsItsColourSaturating)
{
    const int w = 40, h = 40;
    // Every slot of the family is replaced by plain white, so the brightness at the centre comes
    // from intensity, curve and colour alone and not from the texture chosen.
    for (int slot = 740; slot <= 763; ++slot)
        structurePutTexture(slot, 600, 600, 3, [](int, int, int) { return 1.0; });
    // White tests the upper limit, where adding light must not wrap round. The dark image leaves
    // room to measure what was added.
    Image white(std::size_t(w) * h * 3, 65535), dark(std::size_t(w) * h * 3, 1000);
    const auto centred = [](MP_Params& p)
    {
        // These rows replace all that the case's setup wrote for the spot, so the expected numbers
        // below do not depend on the table.
        MP_controlsOf(p)[MP_Controls::StructureSpot::size] = 0.3f;
        MP_controlsOf(p)[MP_Controls::StructureSpot::turn] = 0.625f;
        MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 1.0f;
        MP_controlsOf(p)[MP_Controls::StructureSpot::curve] = 0.0f;
        setRow4(p, MP_Controls::StructureSpot::position.row, 0.5f, 0.5f, 0, 0);
        setColour(p, MP_Controls::StructureSpot::colour.row, 1.0f, 0.5f, 0.0f);
    };
    // No sample may change: 65535 plus any amount of light is still 65535.
    EXPECT_EQ(structureRun(MP_Kernel::StructureSpot, white, w, h, centred).image, white);
    const SRun lit = structureRun(MP_Kernel::StructureSpot, dark, w, h, centred);
    // First sample of texel (20, 20), the middle of the 40 x 40 image: index (20 * 40 + 20) * 3 =
    // 2460.
    const std::uint16_t* centre = lit.image.data() + (20 * w + 20) * 3;
    EXPECT_EQ(centre[0], 65535); // full intensity of a white texel in red, saturated
    // 65280 is 255 * 256, a white 8-bit sample widened to 16 bits. Half of it for the green of 0.5
    // gives 1000 + 32640 = 33640. Red would reach 1000 + 65280 = 66280, which is why it saturates.
    EXPECT_NEAR(centre[1], 1000 + 65280 / 2, 300);
    EXPECT_EQ(centre[2], 1000);    // no blue in the spot's colour
    EXPECT_EQ(lit.image[0], 1000); // the corner lies outside the spot
}

TEST_F(StructureKernels, DustRepeatsAndActsOnlyOnSpecks)
{
    const int w = 200, h = 120;
    // A uniform grey in the middle range, so each sample that differs was touched by a speck and
    // can move either way.
    const Image grey(std::size_t(w) * h * 3, 30000);
    // One thread against six: the scatter has to come from the parameters alone, not from the
    // order in which threads take their work.
    const SRun a = structureRun(MP_Kernel::StructureDust, grey, w, h, nullptr, 1);
    const SRun b = structureRun(MP_Kernel::StructureDust, grey, w, h, nullptr, 6);
    ASSERT_EQ(a.result, MP_SUCCESS);
    EXPECT_EQ(a.image, b.image);
    // These count samples, so a grey speck adds three for every texel it covers.
    int darker = 0, lighter = 0;
    for (std::uint16_t v : a.image)
        darker += v<30000, lighter += v> 30000;
    EXPECT_GT(darker, 100);
    // With the strength at 0.9 no sample may rise at all; a single lighter one would mean that the
    // clean paper of the sheet is not neutral.
    EXPECT_EQ(lighter, 0);
    // Another variation moves the specks; negative strength lightens.
    EXPECT_NE(structureRun(MP_Kernel::StructureDust, grey, w, h,
                           [](MP_Params& p)
                           { MP_controlsOf(p)[MP_Controls::StructureDust::variation] = 0.5f; })
                  .image,
              a.image);
    // 0 is the far end of the lightening side, the mirror image of full darkening at 1.
    const SRun light =
        structureRun(MP_Kernel::StructureDust, grey, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 0.0f; });
    for (std::uint16_t v : light.image)
        ASSERT_GE(v, 30000);
    // The loop above would also pass for an unchanged image, so this check makes sure that some
    // speck really lightened it.
    EXPECT_NE(light.image, grey);
    // Far more particles than the lists hold are limited to 256.
    const SRun many =
        structureRun(MP_Kernel::StructureDust, grey, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureDust::count] = 5.0f; });
    EXPECT_EQ(many.result, MP_SUCCESS);
    // 255 / 127 is about 2.008 and already reaches the limit, so raising the setting further to 5
    // has to give exactly the same picture.
    EXPECT_EQ(many.image,
              structureRun(MP_Kernel::StructureDust, grey, w, h,
                           [](MP_Params& p)
                           { MP_controlsOf(p)[MP_Controls::StructureDust::count] = 255.0f / 127.0f; })
                  .image);
}

// The puzzle without a shading exponent brightens everything by 1.2, clamped; the vignette at
// full darkening turns a black texel's place black, at full brightening triples it.
TEST_F(StructureKernels, PuzzleAndVignetteAtTheirLimits)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    const SRun bright =
        structureRun(MP_Kernel::StructurePuzzle, src, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructurePuzzle::shading] = 0.0f; });
    ASSERT_EQ(bright.result, MP_SUCCESS);
    // 40000 becomes 48000, while 60000 would become 72000 and is held at 65535. Sources above
    // about 54612 reach the limit.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(bright.image[i], std::min(1.2 * src[i], 65535.0), 2.0) << i;

    // All 21 slots are made black, so the texture chosen and the warp of the setup cannot
    // influence the result.
    for (int slot = 240; slot <= 260; ++slot)
        structurePutTexture(slot, 16, 16, 3, [](int, int, int) { return 0.0; });
    const SRun black =
        structureRun(MP_Kernel::StructureVignette, src, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 1.0f; });
    EXPECT_EQ(black.image, Image(src.size(), 0));
    const SRun tripled =
        structureRun(MP_Kernel::StructureVignette, src, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 0.0f; });
    // The limit is met from 21845 upwards: 20000 becomes 60000, and 30000 is held at 65535.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(tripled.image[i], std::min(3.0 * src[i], 65535.0), 1.0) << i;
}

// The structure light at strength 0 hands the source (through its 16-bit round trip) to the
// automatic black and white points, and leaves the block rewritten for them.
TEST_F(StructureKernels, StructureLightEndsWithTheBlackAndWhitePoints)
{
    const int w = 26, h = 18;
    const Image src = picture(w, h);
    // Not const, because the kernel writes into this block and the checks at the end read what it
    // left there.
    auto block = blockFor(MP_Kernel::StructureLight,
                          [](MP_Params& p)
                          {
                              structureCase(MP_Kernel::StructureLight).kernel.setup(p);
                              MP_controlsOf(p)[MP_Controls::StructureLight::strength] = 0.0f;
                              MP_controlsOf(p)[MP_Controls::StructureLight::layer] = 0.0f;
                              // The second value of the layer row is set to 100 so that its move
                              // into the row of the black and white points can be recognised
                              // below.
                              MP_controlsOf(p).at(MP_Controls::StructureLight::layer, 1) = 100.0f;
                              setCentreEllipse(p, MP_Controls::StructureLight::geometry.row);
                          });
    const float* geometryRow = MP_controlsOf(*block).row(MP_Controls::StructureLight::geometry);
    // Copied before the call: geometryRow points into the block, and the kernel overwrites that
    // row.
    const std::vector<float> geometryAsGiven(geometryRow, geometryRow + MP_MAX_PARAMETERSETS);
    Image out(src.size());
    // Called directly and not through structureRun, so that the block it rewrites is the very one
    // inspected below.
    ASSERT_EQ(MP_calcPixelStructureLight(w, h, src.data(), out.data(), 6, 6, block.get()), MP_SUCCESS);

    // The light pass converts each sample to float and back even at strength 0. The expected
    // picture has to start from the same values, not from the source itself.
    Image roundTrip(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        roundTrip[i] = MP_FrameFloatToSample(MP_FrameSampleToFloat(src[i]));
    // Builds by hand the block that the kernel should have made: default values, the layer's 100,
    // and the geometry moved from the light's row to the row of the black and white points.
    auto expectedBlock = defaultBlock();
    MP_controlsOf(*expectedBlock).at(MP_Controls::automaticbwpoint::layer, 1) = 100.0f;
    std::copy(geometryAsGiven.begin(), geometryAsGiven.end(),
              MP_controlsOf(*expectedBlock).row(MP_Controls::automaticbwpoint::geometry));
    // Measured on the round trip, as that is the image the points are applied to, and before the
    // call below, which is given the block with these limits in it.
    MP_GetLuminanceMinMax(float(w), float(h), roundTrip.data(), &expectedBlock->lummin,
                          &expectedBlock->lummax);
    Image expected(src.size());
    ASSERT_EQ(
        MP_calcPixelautomaticbwpoint(w, h, roundTrip.data(), expected.data(), 6, 6, expectedBlock.get()),
        MP_SUCCESS);
    // The light pass's float round trip may differ by one step, which the points stretch.
    EXPECT_LE(maxDifference(out, expected), 3);
    // Makes sure the points changed the picture noticeably; without this, a kernel that merely
    // copied the source to a source-like result could go unnoticed.
    EXPECT_GT(maxDifference(out, src), 1000);

    // The rows now follow the layout of the black and white points, so this block can no longer be
    // used to run the structure light again.
    EXPECT_EQ(MP_controlsOf(*block)[MP_Controls::automaticbwpoint::layer], 0.0f);
    EXPECT_EQ(MP_controlsOf(*block).at(MP_Controls::automaticbwpoint::layer, 1), 100.0f);
    EXPECT_EQ(MP_controlsOf(*block)[MP_Controls::automaticbwpoint::geometry], geometryAsGiven[0]);
    // Layer and geometry are in the first two rows. From row 2 on nothing may remain, or old
    // settings such as texture and hue would be read as controls of another kernel.
    for (int row = 2; row < MP_MAX_PARAMETER; ++row)
        for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
            ASSERT_EQ(block->p[row][k], 0.0f) << row << "," << k;
    EXPECT_NEAR(block->lummin, expectedBlock->lummin, 1e-4f);
    EXPECT_NEAR(block->lummax, expectedBlock->lummax, 1e-4f);
    // A real range has to have been measured; two equal limits would leave nothing to stretch.
    EXPECT_LT(block->lummin, block->lummax);
}

// The double exposure's first choice lays the photograph itself over it, at the picture slot's
// size and in 8 bits (the high bytes), in a plane of the run: the result is that of a slot that
// holds those bytes, and the slot keeps its own picture.
TEST_F(StructureKernels, DoubleExposureTakesThePhotographAndLeavesItsSlot)
{
    const int w = 20, h = 14;
    // A uniform photograph stays the same when it is scaled to the slot's size, so the comparison
    // tests the choice of picture and the 8-bit conversion without being disturbed by resampling.
    const auto uniform = [&](std::uint16_t r, std::uint16_t g, std::uint16_t b)
    {
        Image img(std::size_t(w) * h * 3);
        for (std::size_t i = 0; i < img.size(); i += 3)
            img[i] = r, img[i + 1] = g, img[i + 2] = b;
        return img;
    };
    // Slot 280 sets the size of the second picture even when the photograph itself is used; here
    // it is 48 x 36.
    const int pw = MP_UI_GetTextureWidth(280), ph = MP_UI_GetTextureHeight(280);
    ASSERT_EQ(pw, kStructureSlots[17].width);
    const auto* slotBytes = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(280));
    // Copied before any run, because the last check on the slot needs its bytes as they were
    // installed.
    const std::vector<std::uint8_t> installed(slotBytes, slotBytes + std::size_t(pw) * ph * 3);
    const struct
    {
        std::uint16_t r, g, b;
        // The high byte is the sample divided by 256, rounded down: 40000 gives 156, 20000 gives
        // 78 and 30000 gives 117. Rounding to the nearest 8-bit value would not always agree with
        // this.
        std::uint8_t high[3];
    } photographs[] = {{40000, 20000, 10000, {156, 78, 39}}, {65535, 0, 30000, {255, 0, 117}}};
    for (const auto& photo : photographs)
    {
        SCOPED_TRACE(photo.r);
        const Image src = uniform(photo.r, photo.g, photo.b);
        const SRun own = structureRun(MP_Kernel::StructureDouble, src, w, h, nullptr);
        ASSERT_EQ(own.result, MP_SUCCESS);
        // Laying the picture over itself still has to alter it; otherwise two runs that do nothing
        // would pass as equal.
        EXPECT_NE(own.image, src);
        // The pointer is fetched again after the run, since the one taken earlier would not show a
        // slot that had been given another block.
        const auto* now = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(280));
        EXPECT_TRUE(std::equal(installed.begin(), installed.end(), now));

        // Dividing by 255 undoes the scaling in structurePutTexture, so exactly these bytes end up
        // in the slot: 156 / 255 is stored as 156.
        structurePutTexture(281, pw, ph, 3, [&](int, int, int c) { return photo.high[c] / 255.0; });
        // The family has members 0 to 11, so a setting of 1 / 11 picks member 1, which is slot
        // 281.
        const SRun slot = structureRun(
            MP_Kernel::StructureDouble, src, w, h,
            [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 1.0f / 11.0f; });
        ASSERT_EQ(slot.result, MP_SUCCESS);
        EXPECT_EQ(own.image, slot.image);
    }
}

// The light window over a room without light: with the mask at 1 each channel goes through the
// power 1 + 0.8 o in the sharp pass and again in the blurred one.
TEST_F(StructureKernels, LightWindowDarkensWhereNoLightFalls)
{
    const int w = 24, h = 16;
    const Image src = picture(w, h);
    // All ten windows are black, so no light falls anywhere, whichever window the texture setting
    // selects.
    for (int slot = 790; slot <= 799; ++slot)
        structurePutTexture(slot, 20, 20, 3, [](int, int, int) { return 0.0; });
    const SRun r = structureRun(MP_Kernel::LightWindow, src, w, h,
                                [](MP_Params& p)
                                {
                                    MP_controlsOf(p)[MP_Controls::LightWindow::intensity] = 1.0f;
                                    // The setup's glow of 0.4 would add to the result; only the
                                    // two darkening passes are to be left.
                                    MP_controlsOf(p)[MP_Controls::LightWindow::glow] = 0.0f;
                                });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // At intensity 1 the power is 1 + 0.8 = 1.8, and applied twice it is 1.8 * 1.8 = 3.24. A
    // sample at half brightness becomes 0.5 to the power 3.24, about 0.106 or 6936. The tolerance
    // of 8 covers the rounding in both passes.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(r.image[i], std::pow(std::pow(src[i] / 65535.0, 1.8), 1.8) * 65535.0, 8.0) << i;
}

// Stone without the turn's work copy uses its upright tile: the run succeeds and reads nothing
// it did not write (the same result whatever the fresh memory held).
TEST_F(StructureKernels, StoneWithoutItsTurnUsesTheUprightTile)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    // Built before the hook is installed, so that nothing it may allocate uses up one of the
    // granted blocks.
    const auto block =
        blockFor(MP_Kernel::StructureStone, structureCase(MP_Kernel::StructureStone).kernel.setup);
    Image results[2];
    for (int k = 0; k < 2; ++k)
    {
        MP_ClearBuffer();
        // The fourth request, the work copy for the turn, is then refused. The counter is set anew
        // for each run, as the run before has used it up.
        SStructureFilledBlocks::left = 3; // the pass target and the two tiles
        SStructureFilledBlocks::fill = k == 0 ? 0x00 : 0xFF;
        MP_SetAllocHook(&SStructureFilledBlocks::alloc);
        // One thread keeps the order of the requests fixed, so it is always the same one that
        // meets the limit.
        const SRun r = run(MP_Kernel::StructureStone, nullptr, src, w, h, *block, 1, false);
        // The hook is removed before the assertion. A failed ASSERT leaves the test at once, and a
        // hook still installed would refuse memory to the tests that follow.
        MP_SetAllocHook(nullptr);
        ASSERT_EQ(r.result, MP_SUCCESS);
        results[k] = r.image;
    }
    // The two runs differ only in what fresh memory held, all zero bits or all one bits, so any
    // read of an unwritten sample would show here.
    EXPECT_EQ(results[0], results[1]);
    // Compared loosely with a run whose turn is 0: the fallback must look like the upright tile,
    // but it need not match it sample for sample.
    const SRun upright = structureRun(
        MP_Kernel::StructureStone, src, w, h,
        [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureStone::turn] = 0.0f; }, 1);
    EXPECT_LE(maxDifference(results[0], upright.image), 2000);
}

// The firework's sparkle moves the texels of the texture; the same rows sparkle alike.
TEST_F(StructureKernels, FireworkSparkleRepeats)
{
    const int w = 60, h = 50;
    const Image src = picture(w, h);
    const SRun calm =
        structureRun(MP_Kernel::StructureFirework, src, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 0.0f; });
    const SRun sparkle =
        structureRun(MP_Kernel::StructureFirework, src, w, h,
                     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 1.0f; });
    // Six threads instead of the default three, so this also shows that the sparkle does not
    // depend on how the rows are shared out.
    const SRun again = structureRun(
        MP_Kernel::StructureFirework, src, w, h,
        [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 1.0f; }, 6);
    ASSERT_EQ(sparkle.result, MP_SUCCESS);
    // Together with the equality below this rules out a sparkle that repeats only because it does
    // nothing.
    EXPECT_NE(calm.image, sparkle.image);
    EXPECT_EQ(sparkle.image, again.image);
}

// The micro structure reads each texture of a set at its own size: a smaller sector texture is
// read within it (clean under the address sanitizer) and still acts.
TEST_F(StructureKernels, MicroStructureReadsEachTextureAtItsOwnSize)
{
    const int w = 40, h = 30;
    Image red(std::size_t(w) * h * 3);
    // Red dominates in every texel, so the whole image falls into one colour sector. Green rises
    // slowly from 8000 to 11597 over the 3600 samples, which keeps the picture from being flat.
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 50000, red[i + 1] = 8000 + std::uint16_t(i % 7000), red[i + 2] = 6000;
    // This texture has 5 * 4 * 3 = 60 bytes, while the others of the set are 32 x 32. Applying the
    // size of another member to it would read far beyond its end.
    structurePutTexture(1001, 5, 4, 3, [](int x, int y, int) { return (x + y) % 2 ? 0.9 : 0.1; });
    const SRun r = structureRun(MP_Kernel::AddMicroStructure, red, w, h,
                                [](MP_Params& p)
                                {
                                    // Only row 2 is turned on, so the effect measured below cannot
                                    // come from the other rows.
                                    for (int row = 1; row <= 7; ++row)
                                        p.p[row][0] = row == 2 ? 1.0f : 0.0f;
                                });
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_GT(maxDifference(r.image, red), 500);
}

// Every kernel at its case's settings gives the picture it has always given, the textures the
// spot, the firework, the glow shapes and the tones turn on their canvases included.
TEST_F(StructureKernels, PicturesStayAsTheyWere)
{
    // The luminance weights the program starts with (the masks and black and white points
    // weigh the channels by them), whatever an earlier case left.
    const MP_TestRestore<float> red(MP_luminance_weights[0], 0.3333f), green(MP_luminance_weights[1], 0.3334f),
        blue(MP_luminance_weights[2], 0.3333f);
    // The size is part of what the checksums pin. Changing it, the settings in structureCases() or
    // the textures drawn in SetUp changes the checksums as well.
    const int w = 64, h = 48;
    const Image src = picture(w, h);
    // With this environment variable set, the test prints each line in the form of the table
    // below. The comparison still takes place, so a changed picture fails the test in this mode
    // too.
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    struct SPinnedPicture
    {
        // Has to match a name in structureCases() exactly, or the lookup throws.
        const char* kernel;
        std::uint64_t checksum;
    };
    // One line for each case of structureCases(), 22 in all. Nothing checks that the two tables
    // match in length, so a new case is not pinned until its line is added here.
    const SPinnedPicture pinned[] = {
        {"MP_calcPixelStructureGlow", 0x2959b80e3456477bull},
        {"MP_calcPixelLightBorder", 0xf69bf2389f15b265ull},
        {"MP_calcPixelFaultExposure", 0x7f29d4cbecf1248aull},
        {"MP_calcPixelStructureSpot", 0x0f0a42a7a6db9f28ull},
        {"MP_calcPixelStructureTone", 0xe6b128debd8f6252ull},
        {"MP_calcPixelStructureDust", 0x2013c0e5be216553ull},
        {"MP_calcPixelStructureLight", 0xfcbffa362318b251ull},
        {"MP_calcPixelStructureFirework", 0xbd6910879b8a4a70ull},
        {"MP_calcPixelStructureCloth", 0x31ebec7316fc1fefull},
        {"MP_calcPixelStructureCrack", 0x8f124181e535f6bfull},
        {"MP_calcPixelStructureStone", 0x5a26c3ff4424c0c0ull},
        {"MP_calcPixelStructurePaper", 0xbc05187c28e7aad5ull},
        {"MP_calcPixelStructureMetal", 0x853a307d3be1f39eull},
        {"MP_calcPixelStructureWave", 0x972929834a9a28d4ull},
        {"MP_calcPixelStructurePuzzle", 0x8577dacbba7ea3bdull},
        {"MP_calcPixelStructureFilmframe", 0x95c5f898e83fa77cull},
        {"MP_calcPixelStructureVignette", 0x055fe900b3cb8982ull},
        {"MP_calcPixelStructureDouble", 0x45f47d8a4d6171b5ull},
        {"MP_calcPixelStructureProjection", 0xcbb9824c65fe5755ull},
        {"MP_calcPixelStructureLaser", 0x1e134a2dd6d9c516ull},
        {"MP_calcPixelLightWindow", 0x8cc95829ca9846c7ull},
        {"MP_calcPixelAddMicroStructure", 0xf2afb21abaa5e1b4ull},
    };
    for (const SPinnedPicture& p : pinned)
    {
        // No change is passed, so the kernel runs at just the settings of its case.
        const SRun r = structureRun(p.kernel, src, w, h, nullptr);
        ASSERT_EQ(r.result, MP_SUCCESS) << p.kernel;
        if (print)
            std::printf("        {\"%s\", 0x%016llxull},\n", p.kernel,
                        static_cast<unsigned long long>(pictureChecksum(r.image)));
        // EXPECT lets the loop go on, so one run shows every kernel whose picture changed and not
        // only the first.
        EXPECT_EQ(pictureChecksum(r.image), p.checksum) << p.kernel;
    }
}
