// The painter's undo and redo over the five slots, and the operations on the selected mask.

#include "SePaTesting.h"

#include "engine/MP_Engine.h"

#include <gtest/gtest.h>

namespace
{
const CSePa_MaskDescription kSePaExpose(0, 1);
const CSePa_MaskDescription kSePaContrast(0, 10);

// An open painter over a 32 x 24 image with the expose mask selected.
struct SSePaUndoFixture
{
    SSePaTestHost host{32, 24};
    CSePa_PainterData data;
    CSePa_MaskContainer& masks = data.Masks();

    SSePaUndoFixture() { sepaOpenPainter(data, host, kSePaExpose); }
    TSePa_MaskBuffer& Selected() { return masks.GetMask(masks.GetSelection()); }
    // One edit as a stroke makes it: the state before it stored, then a new content.
    void Stroke(std::uint16_t value)
    {
        masks.PrepareUndoStep(true);
        std::fill(Selected().Samples(), Selected().Samples() + 32 * 24, value);
        masks.MarkSelectedMaskPainted(SSePa_PaintArea());
    }
};
} // namespace

TEST(SePaUndo, SlotsAndStacks)
{
    CSePa_MaskContainer masks;
    EXPECT_EQ(masks.UndoRedoStoreBuffer(0), nullptr); // no slot has samples yet
    masks.tCreateMasks(QSize(4, 4));
    std::vector<TSePa_MaskBuffer*> undo;
    for (int i = 0; i < 4; ++i)
        undo.push_back(masks.UndoRedoStoreBuffer(0));
    TSePa_MaskBuffer* redo = masks.UndoRedoStoreBuffer(1);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(masks.UndoRedoStoreBuffer(0), nullptr);
    EXPECT_EQ(masks.UndoRedoStoreBuffer(1), nullptr);

    // A fifth entry on a full stack drops the oldest, whose slot is free again.
    masks.ClearUndoRedo(1);
    EXPECT_FALSE(masks.IsSlotInUse(redo));
    TSePa_MaskBuffer* fifth = masks.UndoRedoStoreBuffer(0);
    EXPECT_EQ(masks.StackSize(0), 4);
    EXPECT_FALSE(masks.IsSlotInUse(undo[0]));
    EXPECT_EQ(masks.TopSlot(0, false), fifth);
}

TEST(SePaUndo, FiveStrokesUndoUndoRedo)
{
    SSePaUndoFixture f;
    for (std::uint16_t v = 1; v <= 5; ++v)
        f.Stroke(std::uint16_t(v * 1000));
    EXPECT_EQ(f.masks.StackSize(0), 4);
    EXPECT_TRUE(f.masks.UndoRedo(0));
    EXPECT_EQ(f.Selected().Samples()[7], 4000);
    EXPECT_TRUE(f.masks.UndoRedo(0));
    EXPECT_EQ(f.Selected().Samples()[7], 3000);
    EXPECT_TRUE(f.masks.UndoRedo(1));
    EXPECT_EQ(f.Selected().Samples()[7], 4000);
    EXPECT_TRUE(f.masks.UndoRedo(1));
    EXPECT_EQ(f.Selected().Samples()[7], 5000);
    EXPECT_FALSE(f.masks.CanUndoRedo(1));

    // Four steps back reach the state after the first stroke; a fifth is not there.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f.masks.UndoRedo(0));
    EXPECT_EQ(f.Selected().Samples()[0], 1000);
    EXPECT_FALSE(f.masks.UndoRedo(0));
}

TEST(SePaUndo, EditingAnotherMaskDropsTheHistory)
{
    SSePaUndoFixture f;
    f.Stroke(100);
    f.Stroke(200);
    f.masks.OnSelectMask(kSePaContrast);
    f.Stroke(300);
    f.masks.OnSelectMask(kSePaExpose);
    EXPECT_FALSE(f.masks.CanUndoRedo(0));
    EXPECT_FALSE(f.masks.UndoRedo(0));
    EXPECT_EQ(f.Selected().Samples()[0], 200);
}

// A step is stored only with its copy: a mask that cannot be copied leaves no entry.
TEST(SePaUndo, FailedCopyLeavesNoEntry)
{
    SSePaUndoFixture f;
    f.Stroke(10);
    ASSERT_EQ(f.masks.StackSize(0), 1);
    f.Selected().Create(QSize(8, 8), Helper::eCP_ON_CREATE); // fewer samples than the slots hold
    EXPECT_FALSE(f.masks.CopySelectedMaskToUndoRedo(0));
    EXPECT_EQ(f.masks.StackSize(0), 1);
    EXPECT_FALSE(f.masks.CopySelectedMaskToUndoRedo(1));
    EXPECT_EQ(f.masks.StackSize(1), 0);
}

TEST(SePaOperations, PasteInvertClearAndFilters)
{
    SSePaUndoFixture f;
    TSePa_MaskBuffer& expose = f.Selected();
    std::fill(expose.Samples(), expose.Samples() + 32 * 24, 1000);
    EXPECT_FALSE(f.masks.PasteToSelectedMask(0)); // nothing copied yet
    ASSERT_TRUE(f.masks.CopySelectedMask());
    EXPECT_EQ(f.masks.GetCopy(), kSePaExpose);

    f.masks.OnSelectMask(kSePaContrast);
    TSePa_MaskBuffer& contrast = f.Selected();
    std::fill(contrast.Samples(), contrast.Samples() + 32 * 24, 3000);
    const struct
    {
        int mode;
        std::uint16_t result;
    } pastes[] = {{2, 1000}, {1, 3000}, {3, 2000}, {7, 1000}, {0, 1000}};
    for (const auto& p : pastes)
    {
        std::fill(contrast.Samples(), contrast.Samples() + 32 * 24, 3000);
        ASSERT_TRUE(f.masks.PasteToSelectedMask(p.mode));
        EXPECT_EQ(contrast.Samples()[17], p.result) << p.mode;
        EXPECT_TRUE(contrast.m_pParam->bOccupied && contrast.m_pParam->bActive);
    }

    contrast.m_pParam->bActive = true;
    ASSERT_TRUE(f.masks.ClearSelectedMask());
    EXPECT_FALSE(contrast.m_pParam->bOccupied);
    EXPECT_TRUE(contrast.m_pParam->bActive);
    ASSERT_TRUE(f.masks.InvertSelectedMask());
    EXPECT_TRUE(contrast.m_pParam->bOccupied);
    EXPECT_EQ(*std::min_element(contrast.Samples(), contrast.Samples() + 32 * 24), 65535);

    std::fill(contrast.Samples(), contrast.Samples() + 32 * 24, 0);
    contrast.Samples()[12 * 32 + 16] = 60000;
    ASSERT_TRUE(f.masks.PerformOnSelectedMask(1, false)); // dilate spreads the spot
    EXPECT_GT(contrast.Samples()[12 * 32 + 17], 0);
    ASSERT_TRUE(f.masks.PerformOnSelectedMask(0, true));
    EXPECT_TRUE(f.masks.PerformOnSelectedMask(2, false));
    EXPECT_FALSE(f.masks.PerformOnSelectedMask(3, false));

    EXPECT_EQ(CSePa_MaskContainer::SmoothKernel(true, 3000, 2000), 42);
    EXPECT_EQ(CSePa_MaskContainer::SmoothKernel(false, 3000, 2000), 14);
    EXPECT_EQ(CSePa_MaskContainer::SmoothKernel(true, 300, 200), 18);
}

TEST(SePaOperations, LoadAndSaveAsPicture)
{
    SSePaUndoFixture f;
    EXPECT_FALSE(f.masks.LoadToSelectedMask()); // no file chosen
    f.host.fileToLoad = QStringLiteral("/no/such.png");
    f.host.loadResult = MP_NORESOLUTION;
    EXPECT_FALSE(f.masks.LoadToSelectedMask());
    EXPECT_FALSE(f.Selected().m_pParam->bOccupied);
    f.host.loadResult = 0;
    EXPECT_TRUE(f.masks.LoadToSelectedMask());
    EXPECT_EQ(f.Selected().Samples()[100], 4242);
    EXPECT_TRUE(f.Selected().m_pParam->bOccupied && f.Selected().m_pParam->bActive);
    EXPECT_EQ(f.masks.SaveSelectedMask(), 0);
    EXPECT_EQ(f.host.saved, 1);
}

// Without a selection nothing changes.
TEST(SePaOperations, NothingWithoutASelection)
{
    SSePaUndoFixture f;
    f.masks.OnSelectMask(CSePa_MaskDescription(0, 0)); // a slot, but not offered: no samples
    EXPECT_FALSE(f.masks.InvertSelectedMask());
    EXPECT_FALSE(f.masks.CopySelectedMask());
    EXPECT_FALSE(f.masks.PerformOnSelectedMask(0, false));
    EXPECT_NE(f.masks.SaveSelectedMask(), 0);
}

// Turning the masks empties the history and the clipboard's source, and exchanges the
// recorded size of a composite picture.
TEST(SePaOperations, TransformsForgetTheHistory)
{
    SSePaUndoFixture f;
    f.Stroke(5);
    f.masks.CopySelectedMask();
    SSePa_TypeParam& record = f.masks.GetParam(CSePa_MaskDescription(1, 100));
    record.iCOM_OriginalWidth = 800;
    record.iCOM_OriginalHeight = 600;
    ASSERT_TRUE(f.data.PerformRotateLeft());
    EXPECT_EQ(f.masks.StackSize(0), 0);
    EXPECT_FALSE(f.masks.GetCopy().IsValid());
    EXPECT_EQ(record.iCOM_OriginalWidth, 600);
    EXPECT_EQ(record.iCOM_OriginalHeight, 800);
    EXPECT_EQ(f.Selected().GetSize(), QSize(24, 32));
    ASSERT_TRUE(f.data.PerformMirror());
    EXPECT_EQ(record.iCOM_OriginalWidth, 600);
}
