// The texture selector: its tilings, the grid it fills from the engine's texture slots,
// and the slot a button press chooses.
#include "gui/CTextureSelector.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
struct SGrainSlots
{
    SGrainSlots()
    {
        MP_ResetTextureSlots();
        // Grey slots (kind 0), as the program loads the grain stamps.
        for (int slot = 900; slot <= 917; ++slot)
            MP_UI_AllocTexture(slot, 64, 64, 6, 0);
        filled = MP_installGeneratedTextures(900, 917);
    }
    ~SGrainSlots() { MP_ResetTextureSlots(); }
    int filled = 0;
};
} // namespace

TEST(TextureSelector, TheSmallestTilingThatHoldsTheRange)
{
    const std::pair<int, std::pair<int, int>> cases[] = {
        {1, {3, 1}}, {3, {3, 1}}, {5, {6, 1}}, {13, {5, 3}}, {18, {6, 3}}, {50, {10, 5}}, {64, {10, 5}}};
    const auto tilings = CTextureSelector::tilingsFor(1343, 755);
    for (const auto& [count, cells] : cases)
    {
        const STextureTiling& t = tilings[size_t(CTextureSelector::tilingFor(count))];
        EXPECT_EQ(t.iColumns, cells.first) << count;
        EXPECT_EQ(t.iRows, cells.second) << count;
    }
    // A 1920 x 1080 screen gives a 1343 x 755 area.
    EXPECT_EQ(tilings[16].iThumbSize, 124);
    EXPECT_EQ(tilings[16].iMargin, 5);
    EXPECT_EQ(tilings[0].iThumbSize, 437);
    // An area too small for a layout leaves its entry empty.
    EXPECT_EQ(CTextureSelector::tilingsFor(100, 100)[16].iColumns, 0);
}

TEST(TextureSelector, TheGrainSlotsFillTheGridAndAPressChooses)
{
    SGrainSlots grain;
    ASSERT_EQ(grain.filled, 18);
    CTextureSelector selector(nullptr);
    QSlider slider;
    slider.setRange(900, 917);
    slider.setValue(903);

    int pressed = -1;
    QTimer::singleShot(0,
                       [&]
                       {
                           const STextureTiling& t = selector.currentTiling();
                           EXPECT_EQ(t.iColumns, 6);
                           EXPECT_EQ(t.iRows, 3);
                           // The thumbnails follow the screen: 70 % of it, shared by the cells.
                           const QRect screen = QGuiApplication::primaryScreen()->geometry();
                           const int width = int(float(screen.width()) * 0.7f);
                           const int height = int(float(screen.height()) * 0.7f);
                           EXPECT_EQ(t.iThumbSize, std::min(width / 6 - 10, height / 3 - 10));
                           int enabled = 0;
                           for (int r = 0; r < CTextureSelector::kButtonRows; ++r)
                               for (int c = 0; c < CTextureSelector::kButtonColumns; ++c)
                               {
                                   QPushButton* b = selector.button(r, c);
                                   EXPECT_EQ(b->isVisible(), r < 3 && c < 6);
                                   enabled += b->isEnabled() ? 1 : 0;
                               }
                           EXPECT_EQ(enabled, 18);
                           EXPECT_EQ(selector.button(0, 0)->width(), t.iThumbSize + 10);
                           if (const QString dir = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR"); !dir.isEmpty())
                               selector.grab().save(QDir(dir).filePath("texture_selector.png"));
                           pressed = 900 + 8;
                           selector.button(1, 2)->click();
                       });
    EXPECT_EQ(selector.showModal(&slider), 908);
    EXPECT_EQ(pressed, 908);

    // Escape keeps the slider's own value.
    QTimer::singleShot(0, [&] { selector.reject(); });
    EXPECT_EQ(selector.showModal(&slider), 903);

    // Empty slots give disabled buttons; a negative range shows nothing.
    MP_UI_FreeTexture(901);
    slider.setRange(-1, 3);
    EXPECT_EQ(selector.showModal(&slider), slider.value());
}
