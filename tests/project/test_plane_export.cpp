// Depth map, mask and texture slots saved as image files: the dialog's proposal, the
// picture written, and the errors that are reported as errors.
#include "ProjectTestSupport.h"

#include "project/FileDialogMemory.h"
#include "project/OpenSaveHost.h"
#include "project/PlaneExport.h"

#include "model/BitmapConversion.h"
#include "model/ImageDecoding.h"

#include "engine/MP_Engine.h"
#include "engine/MP_State.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class CExportHost : public IOpenSaveHost
{
public:
    // Registers itself as the global open/save host and unregisters on destruction, so each test
    // keeps one instance alive for its whole body.
    CExportHost() { SetOpenSaveHost(this); }
    ~CExportHost() override { SetOpenSaveHost(nullptr); }
    QString getSaveFileName(const QString& caption, const QString& path, const QString& filter,
                            QString* selectedFilter) override
    {
        captions << caption;
        proposals << path;
        filters << filter;
        // Records an empty string when the caller passes no selected-filter pointer, so the lists
        // stay index-aligned.
        selected << (selectedFilter != nullptr ? *selectedFilter : QString());
        return answer;
    }
    QString userFolder() const override { return folder; }
    QString resultsPath() const override { return results; }
    QString resultName(int maximumLength) const override { return name.left(maximumLength); }
    // Returns no progress scope, so exports run without a progress display.
    std::unique_ptr<CProgressScope> openProgress(int, int) override { return nullptr; }

    QString answer, results, name, folder;
    QStringList captions, proposals, filters, selected;
};

// Decodes a written file back into RGB48 triplets; a file that fails to decode gives an empty
// vector, so comparisons fail instead of crashing, and bpp is filled only when asked.
std::vector<std::uint16_t> planeReadBack(const QString& path, unsigned* bpp = nullptr)
{
    FIBITMAP* bitmap = ImageDecoding::Load(path, false).bitmap;
    if (bitmap == nullptr) return {};
    if (bpp != nullptr) *bpp = FreeImage_GetBPP(bitmap);
    // Widens to size_t before multiplying so width times height times 3 cannot overflow int.
    std::vector<std::uint16_t> out(size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3);
    ConvertBitmapToRGB48(bitmap, out.data(), false);
    FreeImage_Unload(bitmap);
    return out;
}

// Resets the texture slots on entry and exit so slots allocated in one test do not show up in
// another.
struct SSlots
{
    SSlots() { MP_ResetTextureSlots(); }
    ~SSlots() { MP_ResetTextureSlots(); }
};
} // namespace

TEST(PlaneExport, TextureSlotsBecomeSixteenBitPictures)
{
    QTemporaryDir dir;
    CExportHost host;
    host.results = dir.path();
    SSlots textureSlots;
    // A 2 by 1 texture with three bytes per pixel, as the six bytes copied below and the six
    // values read back bear out.
    MP_UI_AllocTexture(800, 2, 1, 3, 0);
    auto* bytes = reinterpret_cast<std::uint8_t*>(MP_UI_GetTextureData(800));
    ASSERT_NE(bytes, nullptr);
    const std::uint8_t pixels[] = {255, 0, 128, 1, 2, 3};
    std::copy(std::begin(pixels), std::end(pixels), bytes);

    host.answer = dir.filePath("tex.png");
    EXPECT_EQ(PlaneExport::saveTextureAsImage(QString(), 800), MP_SUCCESS);
    ASSERT_EQ(host.proposals.size(), 1);
    EXPECT_EQ(host.proposals[0], dir.path() + "/Texture_000");
    EXPECT_EQ(host.captions[0], "Textur als Bilddatei speichern");
    EXPECT_EQ(host.selected[0], "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(host.filters[0], PlaneExport::dialogFilter());
    unsigned bpp = 0;
    // Each 8-bit value comes back shifted into the high byte: 255 becomes 65280, 128 becomes
    // 32768, and 1, 2, 3 become 256, 512, 768.
    EXPECT_EQ(planeReadBack(host.answer, &bpp), (std::vector<std::uint16_t>{65280, 0, 32768, 256, 512, 768}));
    EXPECT_EQ(bpp, 48u);

    // Slots outside the user textures give -10 without a dialog; no file gives MP_NOPATH.
    for (const int slot : {799, 864})
        EXPECT_EQ(PlaneExport::saveTextureAsImage(QString(), slot), PLANE_EXPORT_SLOT_OUTSIDE);
    // The count is unchanged, showing that the out-of-range slots opened no dialog.
    EXPECT_EQ(host.proposals.size(), 1);
    host.answer.clear();
    EXPECT_EQ(PlaneExport::saveTextureAsImage(QString(), 801), MP_NOPATH);
    // The proposed name follows the slot: 800 gave Texture_000, 801 gives Texture_001.
    EXPECT_EQ(host.proposals.last(), dir.path() + "/Texture_001");
}

// An export that writes nothing says so: an empty slot, a picture that cannot be
// allocated, a file the writer cannot write.
TEST(PlaneExport, NothingWrittenIsAnError)
{
    QTemporaryDir dir;
    CExportHost host;
    host.results = dir.path();
    SSlots textureSlots;
    const QString target = dir.filePath("t.png");
    // Slot 805 was never allocated, so it has no size to export.
    EXPECT_EQ(PlaneExport::saveTextureAsImage(target, 805), MP_NORESOLUTION);
    MP_UI_AllocTexture(806, 4, 4, 6, 0); // not a user texture's layout
    EXPECT_EQ(PlaneExport::saveTextureAsImage(target, 806), MP_ZEROPOINTER);
    MP_UI_AllocTexture(807, 4, 4, 3, 0);
    // The writer cannot create a file in a folder that does not exist.
    EXPECT_EQ(PlaneExport::saveTextureAsImage(dir.filePath("missing/folder/t.png"), 807), PLANE_EXPORT_WRITE_FAILED);
    EXPECT_FALSE(QFileInfo::exists(target));

    CProgressRecorder progress;
    // Every allocation through the hook fails; the hook is removed right after the save, before
    // any check runs.
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    host.answer = dir.filePath("mask.tiff");
    const std::uint16_t mask[4] = {1, 2, 3, 4};
    const int result = PlaneExport::saveMaskImage(mask, 2, 2);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_FALSE(QFileInfo::exists(host.answer));
    bool reported = false;
    for (const SMessage& m : progress.messages())
        reported = reported || (m.text == "Nicht genug RAM zum Speichern verfügbar." && m.type == 2);
    EXPECT_TRUE(reported);
}

TEST(PlaneExport, DepthMapIsGreyFromGreenAndMaskFillsEveryChannel)
{
    QTemporaryDir dir;
    CExportHost host;
    host.name = "Bergsee";
    host.results = dir.path();
    const std::uint16_t depth[] = {1, 1000, 2, 3, 60000, 4};
    host.answer = dir.filePath("depth.png");
    EXPECT_EQ(PlaneExport::saveDepthMap(depth, 2, 1), MP_SUCCESS);
    EXPECT_EQ(host.proposals.last(), dir.path() + "/Bergsee_depthmap");
    EXPECT_EQ(host.selected.last(), "TIFF 16-Bit (*.tiff)");
    // Depth has three values per pixel, and only the middle one is kept: 1000 and 60000 fill all
    // three channels, while 1, 2, 3 and 4 are dropped.
    EXPECT_EQ(planeReadBack(host.answer), (std::vector<std::uint16_t>{1000, 1000, 1000, 60000, 60000, 60000}));

    // Without a results folder the dialog starts in the last folder and remembers the new one.
    host.results.clear();
    host.name.clear();
    host.folder = dir.path() + "/";
    // Seeds the remembered folder that the dialog starts from once there is no results folder.
    saveLastDialogPath(dir.filePath("x"), "lastDialogPath", true);
    QDir(dir.path()).mkdir("sub");
    host.answer = dir.filePath("sub/mask.png");
    const std::uint16_t mask[] = {7, 65535};
    EXPECT_EQ(PlaneExport::saveMaskImage(mask, 2, 1), MP_SUCCESS);
    EXPECT_EQ(host.proposals.last(), dir.path() + "/MyImage_mask");
    // The single mask value per pixel is repeated into all three channels.
    EXPECT_EQ(planeReadBack(host.answer), (std::vector<std::uint16_t>{7, 7, 7, 65535, 65535, 65535}));
    // The folder of the chosen file, not the file itself, is what gets remembered.
    EXPECT_EQ(lastDialogPath("lastDialogPath"), dir.filePath("sub"));
}
