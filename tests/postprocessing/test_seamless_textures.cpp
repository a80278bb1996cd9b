// Seamless texture sets: the half-period shifts, the mirror and radial blends, the
// stencils of the stencil copy, and a picture made into a set file.
#include "postprocessing/textures/SeamlessTextures.h"

#include "TextureTestSupport.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/operators/stencil/MP_Stencil.h"

namespace
{
constexpr int kSize = 1024;
using Tile = std::vector<std::uint16_t>;

Tile makeTile(const std::function<std::uint16_t(int x, int y, int c)>& value)
{
    Tile tile(size_t(kSize) * kSize * 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int c = 0; c < 3; ++c)
                tile[(size_t(y) * kSize + x) * 3 + c] = value(x, y, c);
    return tile;
}

std::uint16_t sample(const Tile& tile, int x, int y, int c = 0)
{
    return tile[(size_t(y) * kSize + x) * 3 + c];
}
} // namespace

TEST(SeamlessTextures, ShiftsAreTheirOwnInverse)
{
    const Tile a = makeTile([](int x, int y, int c) { return std::uint16_t(x * 37 + y * 11 + c); });
    Tile b(a.size()), back(a.size());
    for (const ETileShift shift : {ETileShift::eBoth, ETileShift::eRows, ETileShift::eColumns})
    {
        shiftTile(a.data(), b.data(), shift);
        shiftTile(b.data(), back.data(), shift);
        EXPECT_EQ(back, a);
    }
    shiftTile(a.data(), b.data(), ETileShift::eBoth);
    EXPECT_EQ(sample(b, 512, 512), sample(a, 0, 0));
    shiftTile(a.data(), b.data(), ETileShift::eRows);
    EXPECT_EQ(sample(b, 3, 512), sample(a, 3, 0));
}

TEST(SeamlessTextures, SymmetryMixesEachBorderWithItsMirror)
{
    // Samples that change along the rows only: the column pass leaves them.
    Tile a = makeTile([](int x, int, int c) { return std::uint16_t(x * 60 + c); });
    const Tile before = a;
    Tile b(a.size());
    ASSERT_EQ(makeTileSeamless(a.data(), b.data(), eSEAMLESS_SYMMETRY, 0.0f), 0);
    for (const int y : {0, 700, 1023})
    {
        EXPECT_EQ(sample(a, 0, y), (sample(before, 0, y) + sample(before, 1023, y)) / 2);
        EXPECT_EQ(sample(a, 512, y), sample(before, 512, y)); // weight 1 at the centre
    }
    // The tile now almost meets itself across the border.
    EXPECT_LT(std::abs(sample(a, 0, 5) - sample(a, 1023, 5)), 4000);
    EXPECT_GT(std::abs(sample(before, 0, 5) - sample(before, 1023, 5)), 60000);
}

TEST(SeamlessTextures, RadialKeepsTheCentreAndTakesTheCornersFromTheShiftedCopy)
{
    Tile a = makeTile([](int x, int y, int c) { return std::uint16_t((x * 31 + y * 57 + c * 5) & 0xFFFF); });
    const Tile before = a;
    Tile b(a.size());
    ASSERT_EQ(makeTileSeamless(a.data(), b.data(), eSEAMLESS_RADIAL, 0.0f), 0);
    for (const auto& [x, y] : {std::pair{512, 512}, {400, 600}, {700, 512}}) // r < 0.5
        EXPECT_EQ(sample(a, x, y, 1), sample(before, x, y, 1)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{0, 0}, {1023, 1023}, {5, 1020}}) // r > 1
        EXPECT_EQ(sample(a, x, y, 2), sample(before, (x + 512) % 1024, (y + 512) % 1024, 2)) << x << "," << y;
}

TEST(SeamlessTextures, StencilCopyListFollowsBothCentreLines)
{
    const std::vector<SSeamlessStencil> list = stencilCopyList(0.1f);
    ASSERT_EQ(list.size(), 14u);
    const float positions[] = {0.08f, 0.22f, 0.36f, 0.50f, 0.64f, 0.78f, 0.92f};
    const float offsets[] = {0.0f, 0.00429f, -0.00857f, 0.01286f, -0.01286f, 0.00857f, -0.00429f};
    for (int k = 0; k < 7; ++k)
    {
        EXPECT_NEAR(list[size_t(2 * k)].y, positions[k], 1e-5f) << k;
        EXPECT_NEAR(list[size_t(2 * k)].x, 0.5f + offsets[k], 1e-5f) << k;
        EXPECT_NEAR(list[size_t(2 * k + 1)].x, positions[k], 1e-5f) << k;
        EXPECT_NEAR(list[size_t(2 * k + 1)].y, 0.5f - offsets[k], 1e-5f) << k;
        EXPECT_FLOAT_EQ(list[size_t(2 * k)].radius, 0.1f);
    }
    EXPECT_EQ(stencilCopyList(0.06f).size(), 24u);
    EXPECT_EQ(stencilCopyList(0.03f).size(), 50u);
}

// The seams of a tile that does not repeat (a ramp across the columns, a step at the border)
// are patched from matching places: the step across the border shrinks, while the middle of
// the tile, further from every border than a stencil reaches, keeps its pixels.
TEST(SeamlessTextures, StencilCopyPatchesTheSeamsAndLeavesTheMiddle)
{
    MP_InitStencilColorDirectionTable();
    Tile a = makeTile([](int x, int y, int c)
                      { return std::uint16_t(8000 + x * 40 + ((x * 7 + y * 13 + c) % 23) * 30); });
    const Tile before = a;
    Tile b(a.size());
    const auto seam = [](const Tile& t)
    {
        double step = 0.0;
        for (int y = 120; y < 900; ++y)
            step += std::abs(int(sample(t, 1023, y, 1)) - int(sample(t, 0, y, 1)));
        return step / 780.0;
    };
    ASSERT_EQ(makeTileSeamless(a.data(), b.data(), eSEAMLESS_STENCILCOPY, 0.1f), 0);
    EXPECT_GT(seam(before), 30000.0);
    EXPECT_LT(seam(a), seam(before) / 2);
    for (int y = 300; y < 724; y += 17)
        for (int x = 300; x < 724; x += 13)
            ASSERT_EQ(sample(a, x, y, 0), sample(before, x, y, 0)) << x << "," << y;
}

// Brightness evening: a tile dark on the left and bright on the right comes out with the two
// halves closer together, and the engine's panorama mode is as it was.
TEST(SeamlessTextures, BrightnessEveningFlattensTheLightAndRestoresThePanoramaMode)
{
    Tile a = makeTile([](int x, int y, int c)
                      { return std::uint16_t(6000 + x * 50 + ((x + 3 * y + c) % 9) * 100); });
    const auto halves = [](const Tile& t)
    {
        double left = 0.0, right = 0.0;
        for (int y = 0; y < kSize; y += 8)
            for (int x = 0; x < kSize / 2; x += 8)
            {
                left += sample(t, x, y, 1);
                right += sample(t, x + kSize / 2, y, 1);
            }
        return right - left;
    };
    const double spread = halves(a);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(evenTileBrightness(a.data()), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_LT(halves(a), spread * 0.9);
    EXPECT_GT(halves(a), 0.0);
}

class SeamlessSetTest : public TextureSlotsFixture
{
};

TEST_F(SeamlessSetTest, APictureBecomesASetFile)
{
    const QString user = home.path() + "/user/";
    const STextureFolders folders = textureFolders(user, home.path() + "/program");
    const QString picture = home.path() + "/pic.tif";
    writeColourImage(picture, 16, 16, 20, 120, 220);

    EXPECT_EQ(createSeamlessTextureSet(user, folders, picture, 864, 0, 0.1f, false), TEXTURE_BADSLOT);
    EXPECT_EQ(createSeamlessTextureSet(user, folders, QString(), 800, 0, 0.1f, false), MP_NOPATH);
    EXPECT_EQ(createSeamlessTextureSet(user, folders, home.path() + "/none.tif", 800, 0, 0.1f, false), -1);
    EXPECT_FALSE(QFile::exists(textureSetPath(user, 0)));

    // Mode 0 writes the scaled picture unchanged.
    testing::internal::CaptureStdout();
    ASSERT_EQ(createSeamlessTextureSet(user, folders, picture, 803, eSEAMLESS_NONE, 0.1f, false), 0);
    testing::internal::GetCapturedStdout();
    QFile file(textureSetPath(user, 3));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 6291456);
    const auto* samples = reinterpret_cast<const std::uint16_t*>(bytes.constData());
    EXPECT_EQ(samples[0], 20 << 8);
    EXPECT_EQ(samples[3 * 1024 * 1024 - 1], 220 << 8);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(803), 3); // the sets were reloaded
}
