// System textures in the engine's slots: the table, the folder search, filling one slot
// from a raw file or an image (halved, 8-bit, short files), loading the groups of the
// active add-ons with the grain textures, and images brought into blocks and masks.
#include "postprocessing/textures/SystemTextures.h"

#include "AddonTestSupport.h"
#include "TextureTestSupport.h"

#include "postprocessing/AddonPackages.h"

#include "engine/MP_Engine.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_TextureFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace
{
// Exercises the system-texture loader by writing raw, packed and image files into folders below
// the fixture's home and reading the result back from the engine's numbered slots. textureFolders
// names the three folders, loadTextureFile fills one slot, and LoadAllTextures fills the slots of
// the switched-on groups plus the grain textures. The slots outlive a single call, so a slot is
// tagged, loaded and then inspected for size, bytes per pixel and samples, and its bytes are
// copied out before the next load replaces them. Packed and shipped textures are compared byte for
// byte with a reference loaded or drawn another way.
class SystemTexturesTest : public TextureSlotsFixture
{
protected:
    void SetUp() override
    {
        // The base fixture runs first. The user path is passed with a trailing slash and the
        // program path without one, the forms textureFolders expects.
        TextureSlotsFixture::SetUp();
        folders = textureFolders(home.path() + "/user/", home.path() + "/program");
    }

    // The slots that hold a block.
    static std::set<int> filledSlots()
    {
        // Collecting every filled slot, not just the expected ones, lets a comparison of sets also
        // catch a texture that landed in a wrong slot.
        std::set<int> filled;
        for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
            if (MP_UI_GetTextureData(slot) != nullptr) filled.insert(slot);
        return filled;
    }

    // Slot data is handed out as 16-bit words even when the slot holds 8-bit samples, so an 8-bit
    // slot has to be read through a byte pointer. The slot must be filled, as the pointer is not
    // checked.
    static std::uint8_t firstByte(int slot)
    {
        return *reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
    }

    // Returns what the loader printed. GoogleTest allows one stdout capture at a time, so the
    // caller must not have one open here.
    std::string loadAll(const STextureGroups& groups)
    {
        testing::internal::CaptureStdout();
        LoadAllTextures(folders, groups, 0);
        return testing::internal::GetCapturedStdout();
    }

    STextureFolders folders;
};
} // namespace

TEST(SystemTextureTable, RowsFilesAndSlots)
{
    const auto table = systemTextureTable();
    // The row count is asserted, not just expected, because the checks below index the table up to
    // row 41.
    ASSERT_EQ(table.size(), 42u);
    int files = 0;
    std::set<int> usedSlots;
    for (const SSystemTextureRow& row : table)
    {
        // Both ends of a row's range count, so a row stands for last - first + 1 files, and file i
        // goes into slot row.slot + i.
        for (int i = 0; i <= row.last - row.first; ++i)
        {
            ++files;
            const int slot = row.slot + i;
            EXPECT_TRUE(slot > 0 && slot < MP_MAX_TEXTURES) << row.prefix;
            EXPECT_FALSE(slot >= 800 && slot <= 863) << row.prefix << " uses a texture-set slot";
            usedSlots.insert(slot);
            EXPECT_GT(systemTextureWidth(row, i), 0);
        }
    }
    // Files are counted per row entry, 610 in all, while slots are collected in a set, which drops
    // repeats.
    EXPECT_EQ(files, 583 + 27);                      // with the micro structures of slots 1000..1026
    // Seven and ten files share a slot with another row, so 610 files occupy 593 different slots.
    EXPECT_EQ(usedSlots.size(), 583u + 27 - 7 - 10); // an_paper and li_lierr replace 2d_paper and an_lierr

    // The index is counted from 0 within the row, while the number in the file name follows the
    // row's own range: index 2 of row 6 gives "2d_puzzle3.dat".
    const auto name = [&table](int row, int index) { return systemTextureName(table[size_t(row)], index); };
    EXPECT_EQ(name(0, 0), "2d_structure.dat");
    EXPECT_EQ(name(6, 2), "2d_puzzle3.dat");
    // Width and height are asked per index, not per row alone, and need not be equal: this entry
    // is 768 x 1024.
    EXPECT_EQ(systemTextureWidth(table[6], 1), 768);
    EXPECT_EQ(systemTextureHeight(table[6], 1), 1024);
    EXPECT_EQ(name(16, 0), "cd0_motiv_01.dat");
    EXPECT_EQ(name(40, 17), "gr_grain18.dat");
    // The grain row starts at slot 900, so its index 17 ends at slot 917, the range the loading
    // tests below rely on.
    EXPECT_EQ(table[40].slot, 900);
    EXPECT_EQ(name(41, 26), "2d_micro27.dat");
    EXPECT_EQ(table[41].slot + 26, 1026);
}

TEST_F(SystemTexturesTest, FolderPrecedence)
{
    struct Case
    {
        const char* what;
        QStringList present;
        QString chosen;
    };
    const QString add = folders.addon, user = folders.user, prog = folders.program;
    // The folder is decided first, add-on before user before program, and the extension only
    // within one folder. That is why a .dat of the add-on wins over a .tif of the user, although
    // .tif ranks before .dat.
    const Case cases[] = {
        {"user jpg beats program dat", {prog + "t01.dat", user + "t01.jpg"}, user + "t01.jpg"},
        {"add-on dat beats user tif", {user + "t01.tif", add + "t01.dat"}, add + "t01.dat"},
        {"tif before jpg before dat",
         {user + "t01.dat", user + "t01.jpg", user + "t01.tif"},
         user + "t01.tif"},
        {"jpg before dat", {prog + "t01.dat", prog + "t01.jpg"}, prog + "t01.jpg"},
        {"only the program folder", {prog + "t01.dat"}, prog + "t01.dat"},
        {"nothing", {}, QString()},
    };
    for (const Case& c : cases)
    {
        // Files of the previous case would otherwise still be found and could win. The last case
        // also needs all three folders to be gone.
        for (const QString& folder : {add, user, prog})
            QDir(folder).removeRecursively();
        for (const QString& path : c.present)
        {
            // The folder was just removed, so it must be made again before the file can be
            // written.
            QDir().mkpath(QFileInfo(path).path());
            writeTestFile(path, "x");
        }
        // The search is asked for the table's .dat name in each case, and may answer with the same
        // base name under another extension.
        EXPECT_EQ(findTextureFile(folders, "t01.dat"), c.chosen) << c.what;
    }
}

TEST_F(SystemTexturesTest, TextureFoldersNeverTheCurrentDirectory)
{
    // The add-on textures lie below the user folder, in "Addons/textures/". Each result ends in a
    // slash, so a file name can be appended directly, as the tests do.
    const STextureFolders f = textureFolders("/home/u/.config/Nivorel 3/", "/opt/nivorel/share");
    EXPECT_EQ(f.addon, "/home/u/.config/Nivorel 3/Addons/textures/");
    EXPECT_EQ(f.user, "/home/u/.config/Nivorel 3/textures/");
    EXPECT_EQ(f.program, "/opt/nivorel/share/textures/");
}

TEST_F(SystemTexturesTest, OneSlotRawHalvedAndEightBit)
{
    // Raw files hold three 16-bit samples per pixel, 6 bytes. The two bytes of 0x8040 differ, so
    // the 8-bit check can tell which of them was kept.
    writeRawTexture(folders.program + "big.dat", 1024, 1024, 0x8040);
    writeRawTexture(folders.program + "odd.dat", 993, 993, 0x1234);

    MP_UI_SetTextureTag(5, 1);
    // The last two arguments ask for halving and for 8-bit samples, the one before them is the
    // kind that comes back as the slot's attribute.
    loadTextureFile(folders, "big.dat", 5, 1024, 1024, 6, 1, true, true);
    EXPECT_EQ(MP_UI_GetTextureWidth(5), 512);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(5), 3);
    EXPECT_EQ(MP_UI_GetTextureAttribute(5), 1);
    // 512 * 512 * 3 bytes are 786432, or 768 * 1024. The total must be read before the second
    // texture is loaded, since it covers all slots.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 768.0 * 1024); // a 1024² texture takes 768 KB
    // The 8-bit form keeps the high byte of the 16-bit sample: 0x8040 becomes 0x80.
    EXPECT_EQ(firstByte(5), 0x80);

    MP_UI_SetTextureTag(2, 1);
    loadTextureFile(folders, "odd.dat", 2, 993, 993, 6, 0, true, false);
    // Halving an odd size rounds down: 993 / 2 gives 496, and the last row and column have no
    // partner.
    EXPECT_EQ(MP_UI_GetTextureWidth(2), 496);
    EXPECT_EQ(MP_UI_GetTextureHeight(2), 496);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(2), 6);
    // The very last sample of the halved block is checked, so a loop that stops early or steps
    // wrongly through the odd source rows would show.
    EXPECT_EQ(MP_UI_GetTextureData(2)[3 * 496 * 496 - 1], 0x1234);

    // Without its request tag a slot is left alone, file or not.
    loadTextureFile(folders, "big.dat", 6, 1024, 1024, 6, 1, true, true);
    EXPECT_EQ(MP_UI_GetTextureData(6), nullptr);
}

TEST_F(SystemTexturesTest, ShortOrMissingFilesLeaveBlackNotGarbage)
{
    // 64 * 6 * 10 + 3 is 3843 bytes, where the whole texture takes 64 * 64 * 6 = 24576. The cut
    // falls in the middle of a sample on purpose of the checks below.
    writeRawTexture(folders.user + "short.dat", 64, 64, 0xFFFF, 64 * 6 * 10 + 3); // ten rows and a bit
    MP_UI_SetTextureTag(7, 1);
    MP_UI_SetTextureTag(8, 1);

    testing::internal::CaptureStdout();
    loadTextureFile(folders, "short.dat", 7, 64, 64, 6, 0, false, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("holds 3843 of 24576 bytes"), std::string::npos) << out;
    const std::uint16_t* data = MP_UI_GetTextureData(7);
    ASSERT_NE(data, nullptr);
    // Ten rows are 1920 samples, so index 1919 is the last one of the complete rows.
    EXPECT_EQ(data[64 * 3 * 10 - 1], 0xFFFF);
    // The three extra bytes fill sample 1920 and the low byte of sample 1921. Its high byte stays
    // zero, which reads as 0x00FF on a little-endian machine.
    EXPECT_EQ(data[64 * 3 * 10 + 1], 0x00FF); // the odd byte that came
    // Everything behind the last byte read must be zero, so the block has to be cleared and not
    // merely allocated.
    for (int i = 64 * 3 * 10 + 2; i < 64 * 64 * 3; ++i)
        ASSERT_EQ(data[i], 0) << i;

    // A missing file still gives the slot a block of the requested size, so code that draws from
    // it finds valid, black data.
    loadTextureFile(folders, "absent.dat", 8, 32, 16, 6, 0, false, false);
    ASSERT_EQ(MP_UI_GetTextureWidth(8), 32);
    for (int i = 0; i < 32 * 16 * 3; ++i)
        ASSERT_EQ(MP_UI_GetTextureData(8)[i], 0);
}

TEST_F(SystemTexturesTest, ImageFilesAreStretchedIntoTheSlot)
{
    // One flat colour keeps its value under any interpolation, so the checks do not depend on how
    // the picture is scaled from 40 x 30 to 64 x 64.
    writeColourImage(folders.user + "pic.tif", 40, 30, 255, 128, 0);
    MP_UI_SetTextureTag(9, 1);
    // The name asked for ends in .dat, and the folder search turns it into the .tif written above.
    loadTextureFile(folders, "pic.dat", 9, 64, 64, 6, 1, false, false);
    const std::uint16_t* data = MP_UI_GetTextureData(9);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0] >> 8, 255);
    // Counted from the end, the last pixel's green and blue. They show that the picture fills the
    // square slot down to its corner despite its 4:3 shape.
    EXPECT_EQ(data[3 * 64 * 64 - 2] >> 8, 128);
    EXPECT_EQ(data[3 * 64 * 64 - 1], 0);
}

TEST_F(SystemTexturesTest, WithoutAddonsOnlyTheGrainTexturesLoad)
{
    // File i holds the sample value i throughout, so each slot can later be matched with the file
    // it came from.
    for (int i = 1; i <= 18; ++i)
        writeRawTexture(folders.program + QStringLiteral("gr_grain%1.dat").arg(i, 2, 10, QLatin1Char('0')),
                        64, 64, std::uint16_t(i));
    writeRawTexture(folders.program + "2d_cubes.dat", 512, 512, 7); // group not switched on

    // Default groups have all add-on textures off, and no slot is tagged here: the loader tags the
    // grain slots itself.
    const std::string out = loadAll(STextureGroups{});
    std::set<int> expected;
    for (int slot = 900; slot <= 917; ++slot)
        expected.insert(slot);
    // Comparing the whole set also proves that "2d_cubes.dat" was left alone although it lies in
    // the program folder.
    EXPECT_EQ(filledSlots(), expected);
    for (int slot = 900; slot <= 917; ++slot)
    {
        EXPECT_EQ(MP_UI_GetTextureWidth(slot), 64);
        EXPECT_EQ(MP_UI_GetTextureHeight(slot), 64);
        EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6);
        // Slot 900 holds file 1 and slot 917 file 18, hence slot - 899. The full value survives
        // because grain textures stay 16-bit.
        EXPECT_EQ(MP_UI_GetTextureData(slot)[0], slot - 899);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 18.0 * 64 * 64 * 6);

    testing::internal::CaptureStdout();
    FreeAllTextures();
    // The figure is printed after the blocks are released, so it must already be zero.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FreeAllTextures - Texture Memory: 0.000000 MB\n");
    EXPECT_TRUE(filledSlots().empty());
    // Freeing drops the blocks but not the requests, so a later load can fill the same slots
    // again.
    EXPECT_EQ(MP_UI_GetTextureTag(900), 1); // tags stay
}

class AddonTextureGroupsTest : public AddonFolderFixture
{
protected:
    // The slots are shared by the whole test program and this fixture's base deals with add-on
    // folders, so they are emptied here for the next test.
    void TearDown() override { MP_ResetTextureSlots(); }
};

TEST_F(AddonTextureGroupsTest, AnAddonSwitchesItsGroupsOnAndLaterGroupsWin)
{
    // Starts from empty, untagged slots, as the checks for unfilled slots below depend on it.
    MP_ResetTextureSlots();
    installAddon("tex",
                 {{"Addon/textures_2d", true}, {"Addon/textures_an", true}, {"Addon/textures_3d", true}});
    // This add-on asks for the light group but is rejected, so groups.light must stay false. It
    // shows that only accepted add-ons count.
    installAddon("zz_off", {{"Addon/textures_li", true}, {"Addon/family", 4}}); // rejected: another family
    CAddonTable table;
    testing::internal::CaptureStdout();
    table.AddonLoadAllInformation(userFolder);
    testing::internal::GetCapturedStdout();

    const STextureGroups groups = textureGroupsOf(table);
    EXPECT_TRUE(groups.structure2d);
    EXPECT_TRUE(groups.analog);
    EXPECT_FALSE(groups.light || groups.nature || groups.cd0 || groups.cd2);

    const STextureFolders folders = textureFolders(userFolder, home.path() + "/program");
    for (int i = 1; i <= 7; ++i)
    {
        const QString number = QStringLiteral("%1.dat").arg(i, 2, 10, QLatin1Char('0'));
        // Both families are meant for slots 18 to 24. The 2d files hold 0x1100 and the an files
        // 0x2100 to 0x2700, so the high byte tells which family ended in the slot and which number
        // it had.
        writeRawTexture(folders.program + "2d_paper" + number, 512, 512, 0x1100);
        writeRawTexture(folders.addon + "an_paper" + number, 512, 512, std::uint16_t(0x2000 + (i << 8)));
    }
    // The loading slots: only those with a request tag, and the groups' own tags.
    for (int slot = 18; slot <= 24; ++slot)
        MP_UI_SetTextureTag(slot, 1);
    testing::internal::CaptureStdout();
    LoadAllTextures(folders, groups, 0);
    testing::internal::GetCapturedStdout();

    for (int slot = 18; slot <= 24; ++slot)
    {
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 3);
        // Slot 18 must hold 0x21 and slot 24 0x27. A value of 0x11 would mean that the earlier
        // 2d_paper had stayed.
        EXPECT_EQ(*reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot)), 0x20 + slot - 17)
            << "slot " << slot << " holds an_paper";
    }
    // No file of that name was written, so the slot is black, but it still has the table's size
    // after halving. The test sets no tag for it, so the tag comes from the group.
    EXPECT_EQ(MP_UI_GetTextureWidth(2), 496); // "2d_structure", 993 x 993 halved
    EXPECT_EQ(MP_UI_GetTextureHeight(2), 496);
    for (const int slot : {3, 40, 45})
        EXPECT_NE(MP_UI_GetTextureData(slot), nullptr) << slot;
    // Untagged slots of the switched-on groups stay empty.
    for (const int slot : {4, 68, 200, 680})
        EXPECT_EQ(MP_UI_GetTextureData(slot), nullptr) << slot;
    // The last grain slot is filled too: the grain textures load whether or not add-ons are
    // active.
    EXPECT_NE(MP_UI_GetTextureData(917), nullptr);
}

TEST_F(SystemTexturesTest, ImagesIntoBlocksAndMasks)
{
    const QString picture = home.path() + "/pic.tif";
    writeColourImage(picture, 8, 6, 30, 60, 240);
    // The block is sized for the 8 x 6 picture with three samples per pixel. The value 1 occurs in
    // none of the expected results.
    std::vector<std::uint16_t> block(8 * 6 * 3, 1);

    struct Case
    {
        const char* what;
        QString path;
        int width, height;
        bool destination;
        int code;
    };
    // The order of the checks matters where several things are wrong: with width 0 and an empty
    // path the resolution is reported, not the path. Both functions must return the same codes.
    const Case cases[] = {
        {"no destination", picture, 8, 6, false, MP_ZEROPOINTER},
        {"width 0 before the path", QString(), 0, 6, true, MP_NORESOLUTION},
        {"empty path", QString(), 8, 6, true, MP_NOPATH},
        {"unreadable", home.path() + "/none.tif", 8, 6, true, -1},
    };
    for (const Case& c : cases)
    {
        // The flag turns into a null destination here, which must be reported before anything is
        // written.
        EXPECT_EQ(loadImageIntoTexture(c.path, c.width, c.height, c.destination ? block.data() : nullptr),
                  c.code)
            << c.what;
        EXPECT_EQ(loadImageIntoMask(c.path, c.width, c.height, c.destination ? block.data() : nullptr),
                  c.code)
            << c.what;
    }

    int w = 0, h = 0;
    // The optional w and h receive the size of the picture itself, which here equals the block's.
    ASSERT_EQ(loadImageIntoTexture(picture, 8, 6, block.data(), &w, &h), 0);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 6);
    // 30 << 8 is 7680: the low byte stays zero, so the largest 8-bit value becomes 0xFF00 and not
    // 0xFFFF.
    EXPECT_EQ(block[0], 30 << 8); // 8-bit samples become their high byte
    EXPECT_EQ(block[2], 240 << 8);

    std::vector<std::uint16_t> stretched(20 * 10 * 3);
    ASSERT_EQ(loadImageIntoTexture(picture, 20, 10, stretched.data(), &w, &h, true), 0);
    // Still 8, although the block is 20 wide: the reported size is the file's, not the
    // destination's.
    EXPECT_EQ(w, 8);
    // Pixel 199 is the last of 20 * 10, and offset 1 is its green sample.
    EXPECT_EQ(stretched[3 * 199 + 1] >> 8, 60);

    // A mask has one sample per pixel, so 5 * 4 values are enough. The fill value 1 would reveal
    // any sample left unwritten.
    std::vector<std::uint16_t> mask(5 * 4, 1);
    ASSERT_EQ(loadImageIntoMask(picture, 5, 4, mask.data()), 0);
    for (const std::uint16_t sample : mask)
        EXPECT_EQ(sample, ((30 + 60 + 240) << 8) / 3);
}

// Every texture the build writes beside the program is named in the table with its own size,
// halving and 8-bit flags, and loads into its slot (found by the table's name in the program's
// "textures" folder) exactly as the engine draws and reduces it.
TEST_F(SystemTexturesTest, TheProgramsTexturesLoadAsTheEngineDrawsThem)
{
    // textureFolders appends "textures/" itself, so the last part of the configured directory is
    // cut off first.
    const QString programData = QFileInfo(QStringLiteral(NIVOREL_TEXTURES_DIR)).path();
    const STextureFolders shipped = textureFolders(home.path() + "/user/", programData);
    // Maps a file name to its row and the index within it. The map keeps pointers to rows, so it
    // relies on the table outliving the loop.
    std::map<QString, std::pair<const SSystemTextureRow*, int>> rows;
    for (const SSystemTextureRow& row : systemTextureTable())
        for (int i = 0; i <= row.last - row.first; ++i)
            rows[systemTextureName(row, i)] = {&row, i};
    // Every shipped file as the loader puts it into its slot ...
    struct SLoaded
    {
        int width = 0, height = 0, bytesPerPixel = 0;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<SLoaded> loaded(static_cast<std::size_t>(MP_generatedTextureCount()));
    for (int t = 0; t < MP_generatedTextureCount(); ++t)
    {
        const SGeneratedTexture& drawn = MP_generatedTexture(t);
        SCOPED_TRACE(drawn.fileName);
        const auto found = rows.find(QString::fromLatin1(drawn.fileName));
        // Must stop the test on a miss, since the iterator is dereferenced right after.
        ASSERT_NE(found, rows.end());
        const SSystemTextureRow& row = *found->second.first;
        const int index = found->second.second;
        // The loader's table and the engine's list describe the same textures separately, so slot,
        // size and both flags are compared before any pixel.
        ASSERT_EQ(row.slot + index, drawn.slot);
        ASSERT_EQ(systemTextureWidth(row, index), drawn.width);
        ASSERT_EQ(systemTextureHeight(row, index), drawn.height);
        ASSERT_EQ(row.halved, drawn.halved);
        ASSERT_EQ(row.eightBit, drawn.eightBit);

        MP_UI_SetTextureTag(drawn.slot, 1);
        loadTextureFile(shipped, found->first, drawn.slot, drawn.width, drawn.height, 6, row.kind, row.halved,
                        row.eightBit);
        SLoaded& file = loaded[std::size_t(t)];
        file.width = MP_UI_GetTextureWidth(drawn.slot);
        file.height = MP_UI_GetTextureHeight(drawn.slot);
        file.bytesPerPixel = MP_UI_GetTextureBytesPerPixel(drawn.slot);
        EXPECT_EQ(MP_UI_GetTextureAttribute(drawn.slot), row.kind);
        const auto* fromFile = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(drawn.slot));
        ASSERT_NE(fromFile, nullptr);
        // The bytes are copied because the slot is freed next. Casting the width to size_t first
        // makes the whole product use that type.
        file.bytes.assign(fromFile, fromFile + std::size_t(file.width) * file.height * file.bytesPerPixel);
        // With the slot emptied, the engine's drawing below cannot be mistaken for data left over
        // from the file.
        MP_UI_FreeTexture(drawn.slot);
    }
    // ... holds exactly what the engine draws into it (all drawn at once, side by side).
    ASSERT_EQ(MP_installGeneratedTextures(0, MP_MAX_TEXTURES - 1), MP_generatedTextureCount());
    for (int t = 0; t < MP_generatedTextureCount(); ++t)
    {
        const SGeneratedTexture& drawn = MP_generatedTexture(t);
        SCOPED_TRACE(drawn.fileName);
        const SLoaded& file = loaded[std::size_t(t)];
        ASSERT_EQ(MP_UI_GetTextureWidth(drawn.slot), file.width);
        ASSERT_EQ(MP_UI_GetTextureHeight(drawn.slot), file.height);
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(drawn.slot), file.bytesPerPixel);
        const auto* engine = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(drawn.slot));
        // std::equal reads as many bytes from the slot as the file gave, which stays within the
        // block because size and bytes per pixel were asserted to match.
        ASSERT_TRUE(std::equal(file.bytes.begin(), file.bytes.end(), engine));
    }
    MP_UI_FreeAllTextures();
}

// Packed files hand their pixels over in the form they were stored and the loader does what
// is left of halving and the 8-bit reduction; a packed file of another size, reduced further
// than asked or damaged leaves the slot black and says so; a raw file that merely starts like
// a packed one is read as raw.
TEST_F(SystemTexturesTest, PackedFilesLoadInTheirStoredFormOrLeaveTheSlotBlack)
{
    constexpr int kW = 16, kH = 8;
    std::vector<std::uint16_t> gradient(std::size_t(kW) * kH * 3);
    // Neighbouring samples differ in both bytes, so halving and the 8-bit step leave visible
    // traces. Values wrap at 65536: sample 116 is 65328 and sample 117 is 315.
    for (std::size_t i = 0; i < gradient.size(); ++i)
        gradient[i] = std::uint16_t(i * 523 + 0x1234);
    const auto writeBytes = [](const QString& path, const void* data, std::size_t size)
    {
        QDir().mkpath(QFileInfo(path).path());
        writeTestFile(path, QByteArray(static_cast<const char*>(data), qsizetype(size)));
    };
    // Width and height name the unreduced texture even when the pixels passed are already halved.
    // The flags tell the packer which form the pixels have.
    const auto pack = [&](const QString& name, int width, bool halved, bool eightBit, const void* pixels)
    {
        SPackedTexture form;
        form.width = width;
        form.height = kH;
        form.halved = halved;
        form.eightBit = eightBit;
        const std::vector<unsigned char> file = MP_PackTexture(form, pixels);
        writeBytes(folders.program + name, file.data(), file.size());
    };
    const auto slotBytes = [](int slot)
    {
        const auto* data = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
        // An empty slot gives an empty vector, so a comparison fails cleanly instead of reading
        // through null.
        if (data == nullptr) return std::vector<std::uint8_t>();
        return std::vector<std::uint8_t>(data, data + std::size_t(MP_UI_GetTextureWidth(slot)) *
                                                          MP_UI_GetTextureHeight(slot) *
                                                          MP_UI_GetTextureBytesPerPixel(slot));
    };
    // What the raw file gives, halved and 8-bit, is the reference of the reduced forms.
    writeBytes(folders.program + "raw.dat", gradient.data(), gradient.size() * 2);
    MP_UI_SetTextureTag(1, 1);
    loadTextureFile(folders, "raw.dat", 1, kW, kH, 6, 0, true, true);
    const std::vector<std::uint8_t> reduced = slotBytes(1);
    // 8 * 4 pixels of 3 bytes are 96, against 768 for the whole texture.
    ASSERT_EQ(reduced.size(), std::size_t(kW / 2) * (kH / 2) * 3);
    // The tag set before the first load still counts, and the second load replaces the block with
    // one of another size. The earlier result survives as a copy.
    loadTextureFile(folders, "raw.dat", 1, kW, kH, 6, 0, false, false);
    const std::vector<std::uint8_t> whole = slotBytes(1);

    pack("full.dat", kW, false, false, gradient.data());
    pack("reduced.dat", kW, true, true, reduced.data());
    // Intact, but twice as wide as the slot expects, so it must be refused for its size alone.
    pack("wide.dat", kW * 2, false, false,
         std::vector<std::uint16_t>(std::size_t(kW) * 2 * kH * 3, 9).data());
    pack("damaged.dat", kW, false, false, gradient.data());
    {
        // The inner block closes the file when it ends, so the changed bytes are on disk before
        // the loader reads them.
        QFile file(folders.program + "damaged.dat");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The header stays as it was, so the file is still recognised as packed for the right
        // size, and the damage shows only in the data behind it.
        for (qsizetype i = qsizetype(MP_PACKED_TEXTURE_HEADER) + 2; i < bytes.size(); i += 2)
            bytes[i] = char(bytes[i] ^ 0x33);
        // Back to the start, since reading moved the position to the end and writing there would
        // append.
        file.seek(0);
        file.write(bytes);
    }
    std::vector<std::uint16_t> lookalike = gradient; // raw, whole length, "NVTX..." at its start
    // The length is given explicitly because the literal contains zero bytes. Only the first four
    // samples change, and the file keeps its full raw length of 768 bytes.
    std::memcpy(lookalike.data(), "NVTX\1\0\6\0", 8);
    writeBytes(folders.program + "lookalike.dat", lookalike.data(), lookalike.size() * 2);

    const std::vector<std::uint8_t> blackWhole(whole.size(), 0);
    struct Case
    {
        const char* file;
        bool halved;
        bool eightBit;
        std::vector<std::uint8_t> expected;
        const char* message; // null: nothing printed
    };
    // A full file can be reduced further on loading, but a reduced one cannot be restored. So
    // "reduced.dat" fails when whole size or 16-bit samples are asked for, and the black block
    // then has the size asked for, 8 * 4 * 6 = 192 bytes in the mixed case.
    const Case cases[] = {
        {"full.dat", false, false, whole, nullptr},
        {"full.dat", true, true, reduced, nullptr},
        {"reduced.dat", true, true, reduced, nullptr},
        {"reduced.dat", false, false, blackWhole,
         "is packed for 16 x 8 halved 8-bit, not for the slot's 16 x 8"},
        {"reduced.dat", true, false, std::vector<std::uint8_t>(std::size_t(kW / 2) * (kH / 2) * 6, 0),
         "not for the slot's 16 x 8 halved"},
        {"wide.dat", false, false, blackWhole, "is packed for 32 x 8, not for the slot's 16 x 8"},
        {"damaged.dat", false, false, blackWhole, "is damaged: the slot stays black"},
        {"lookalike.dat", false, false,
         std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(lookalike.data()),
                                   reinterpret_cast<const std::uint8_t*>(lookalike.data()) + whole.size()),
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + (c.halved ? " halved" : "") + (c.eightBit ? " 8-bit" : ""));
        testing::internal::CaptureStdout();
        // All cases use slot 1 in turn, so each load must replace what the case before left there.
        loadTextureFile(folders, c.file, 1, kW, kH, 6, 2, c.halved, c.eightBit);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.message == nullptr)
            EXPECT_EQ(out, "");
        else
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // The kind is set even when the file is refused and the slot stays black.
        EXPECT_EQ(MP_UI_GetTextureAttribute(1), 2);
        EXPECT_EQ(slotBytes(1), c.expected);
    }
}

// Loading the groups reads the packed files one after the other and inflates them side by
// side: every slot ends as loading its file alone leaves it, a damaged file among them
// included (black and reported), on one thread and on several.
TEST_F(SystemTexturesTest, PackedGroupsLoadSideBySideAsEachFileAlone)
{
    const SSystemTextureRow* grain = nullptr;
    // The row is found by its first slot rather than its position, so added rows do not disturb
    // this test.
    for (const SSystemTextureRow& row : systemTextureTable())
        if (row.slot == 900) grain = &row;
    ASSERT_NE(grain, nullptr);
    for (int i = 0; i <= grain->last - grain->first; ++i)
    {
        SPackedTexture form;
        form.width = systemTextureWidth(*grain, i);
        form.height = systemTextureHeight(*grain, i);
        std::vector<std::uint16_t> pixels(std::size_t(form.width) * form.height * 3);
        // The offset 7919 per file gives each texture its own content, so two slots swapped during
        // parallel work would be noticed.
        for (std::size_t k = 0; k < pixels.size(); ++k)
            pixels[k] = std::uint16_t(k * 131 + std::size_t(i) * 7919);
        std::vector<unsigned char> file = MP_PackTexture(form, pixels.data());
        // Index 5 is "gr_grain06.dat", which belongs in slot 905.
        if (i == 5) // damaged after its header
            for (std::size_t k = MP_PACKED_TEXTURE_HEADER + 3; k < file.size(); k += 3)
                file[k] ^= 0x5a;
        QDir().mkpath(folders.program);
        writeTestFile(folders.program + systemTextureName(*grain, i),
                      QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
    }
    const auto slotBytes = [](int slot)
    {
        const auto* data = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
        if (data == nullptr) return std::vector<std::uint8_t>();
        return std::vector<std::uint8_t>(data, data + std::size_t(MP_UI_GetTextureWidth(slot)) *
                                                          MP_UI_GetTextureHeight(slot) *
                                                          MP_UI_GetTextureBytesPerPixel(slot));
    };
    // The thread count is a setting of the whole program, so it is remembered and put back at the
    // end.
    const int savedThreads = MP_thread_count;
    for (const int threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        MP_thread_count = threads;
        const std::string out = loadAll(STextureGroups{});
        // The message names the file, so it is clear which one of the 18 was refused.
        EXPECT_NE(out.find(QFile::encodeName(systemTextureName(*grain, 5)).toStdString() + " is damaged"),
                  std::string::npos)
            << out;
        // All slots are copied before the next loop, which loads each file again into the same
        // slot.
        std::map<int, std::vector<std::uint8_t>> together;
        for (int slot = 900; slot <= 900 + grain->last - grain->first; ++slot)
            together[slot] = slotBytes(slot);
        for (const auto& [slot, bytes] : together)
        {
            const int i = slot - 900;
            testing::internal::CaptureStdout();
            // No tags are set here: those given by the group load are still in place.
            loadTextureFile(folders, systemTextureName(*grain, i), slot, systemTextureWidth(*grain, i),
                            systemTextureHeight(*grain, i), 6, grain->kind, grain->halved, grain->eightBit);
            testing::internal::GetCapturedStdout();
            // Without this check two empty slots would compare as equal and the test would prove
            // nothing.
            ASSERT_FALSE(bytes.empty()) << slot;
            EXPECT_TRUE(bytes == slotBytes(slot)) << slot;
            if (i == 5)
            {
                EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
            }
        }
        // The next thread count has to start with empty slots, or results of this round could pass
        // for its own.
        FreeAllTextures();
    }
    MP_thread_count = savedThreads;
}
