/*
 * Tests CGeometrySet, which keeps up to 32 shapes as slots of 8 floats in an IGeometryOwner's 256
 * values. LoadFrom reads every slot and decodes its first float as the mode, and StoreTo calls
 * RestoreStored once before writing every slot back. The tests cover adding, duplicating,
 * deleting, inverting and cycling the selection, and a CPickerGeometryOwner that keeps the values
 * in an HDRPositionPicker of 128 two-float points. The fake owner below counts restores,
 * announcements and writes, so the tests can check the order and number of calls StoreTo makes.
 */
#include "postprocessing/HDRPositionPicker.h"
#include "tools/GeometrySet.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Keeps the 256 values as the picker would, and counts what the set asks of it.
class CGeometryFakeOwner : public IGeometryOwner
{
public:
    // Slot s occupies values[8*s] to values[8*s+7], so 256 floats hold exactly 32 slots.
    float values[256] = {};
    int restores = 0, announcements = 0, writes = 0;
    void ReadSlot(int slot, float (&s)[8]) const override
    {
        for (int k = 0; k < 8; ++k) s[k] = values[8 * slot + k];
    }
    void WriteSlot(int slot, const float (&s)[8]) override
    {
        ++writes;
        for (int k = 0; k < 8; ++k) values[8 * slot + k] = s[k];
    }
    void RestoreStored() override { ++restores; }
    void AnnounceChange() override { ++announcements; }
};

TEST(GeometrySet, EncodingRoundTripsAndStoredValuesAreMadeSafe)
{
    CGeometryFakeOwner owner;
    const float slot0[8] = {1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f};
    const float slot1[8] = {2.0f, 0.5f, 0.5f, 1.0f, 0.0f, 0.25f, 1.3f, -0.5f};
    std::copy(slot0, slot0 + 8, owner.values);
    std::copy(slot1, slot1 + 8, owner.values + 8);
    // A NaN mode value makes slot 2 empty, so the used count stays at 2.
    owner.values[16] = NAN;
    CGeometrySet set;
    set.LoadFrom(&owner);
    EXPECT_EQ(set.GetUsedCount(), 2);
    EXPECT_EQ(set.Values(1).iMode, eGEOMETRY_NEGATIVE);
    EXPECT_EQ(set.Values(1).fCenterX.Value(), 1.0f); // 1.3 read as 1.0
    EXPECT_EQ(set.Values(1).fCenterY.Value(), 0.0f);
    EXPECT_EQ(set.Values(2).iMode, eGEOMETRY_EMPTY);

    CGeometryFakeOwner copy;
    set.StoreTo(&copy);
    EXPECT_EQ(copy.restores, 1);
    // StoreTo writes every slot, empty ones too, with one WriteSlot per slot.
    EXPECT_EQ(copy.writes, 32); // all 256 values
    for (int k = 0; k < 8; ++k) EXPECT_EQ(copy.values[k], slot0[k]) << k;
    // The clamped centre X is what gets stored, not the 1.3 that was loaded.
    EXPECT_EQ(copy.values[8 + 6], 1.0f);
    // The NaN is not written back, and every empty slot is stored as zeros.
    for (int k = 16; k < 256; ++k) EXPECT_EQ(copy.values[k], 0.0f) << k;

    set.LoadFrom(nullptr); // without an owner everything is empty
    EXPECT_EQ(set.GetUsedCount(), 0);
}

// The mode value is rounded half away from zero. 0.5 and 1.4 give 1 (positive), 1.5 and 2.4 give 2
// (negative), and 0.4, 2.5, negative, huge and infinite values give empty.
TEST(GeometrySet, DirectionsAreRoundedHalfAwayFromZero)
{
    const struct
    {
        float stored;
        int mode;
    } cases[] = {{0.5f, eGEOMETRY_POSITIVE},  {1.4f, eGEOMETRY_POSITIVE}, {1.5f, eGEOMETRY_NEGATIVE},
                 {2.4f, eGEOMETRY_NEGATIVE},  {0.4f, eGEOMETRY_EMPTY},    {2.5f, eGEOMETRY_EMPTY},
                 {-1.0f, eGEOMETRY_EMPTY},    {1e30f, eGEOMETRY_EMPTY},   {INFINITY, eGEOMETRY_EMPTY}};
    for (const auto& c : cases)
    {
        float stored[8] = {c.stored, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        SGeometryValues v;
        v.Decode(stored);
        EXPECT_EQ(v.iMode, c.mode) << c.stored;
        EXPECT_EQ(v.fHalfWidth.Value(), 0.25f) << c.stored; // read whatever the mode
    }
}

// AddGeometry returns the new slot's index. DuplicateSelected copies the mode and size, puts the
// copy back at centre (0.5, 0.5) and selects it.
TEST(GeometrySet, AddDuplicateDeleteInvert)
{
    CGeometrySet set;
    EXPECT_EQ(set.AddGeometry(true), 0);
    set.Values(0).fCenterX.SetValue(0.2f);
    set.Values(0).fCenterY.SetValue(0.7f);
    set.Values(0).fHalfWidth.SetValue(0.1f);
    EXPECT_EQ(set.DuplicateSelected(), 1);
    EXPECT_EQ(set.GetSelectedIndex(), 1);
    EXPECT_EQ(set.Values(1).iMode, eGEOMETRY_POSITIVE);
    EXPECT_EQ(set.Values(1).fHalfWidth.Value(), 0.1f);
    EXPECT_EQ(set.Values(1).fCenterX.Value(), 0.5f);
    EXPECT_EQ(set.Values(1).fCenterY.Value(), 0.5f);
    EXPECT_EQ(set.AddGeometry(false), 2);
    // A freshly added shape has a default half height of 0.25.
    EXPECT_EQ(set.Values(2).fHalfHeight.Value(), 0.25f);

    // Deleting slot 0 of three moves 1 and 2 down and selects slot 1.
    set.Select(0);
    EXPECT_EQ(set.DeleteSelected(), 1);
    EXPECT_EQ(set.GetUsedCount(), 2);
    EXPECT_EQ(set.Values(0).fHalfWidth.Value(), 0.1f);
    EXPECT_EQ(set.Values(1).iMode, eGEOMETRY_NEGATIVE);
    EXPECT_EQ(set.GetSelectedIndex(), 1);

    // InvertAll swaps positive and negative on every shape, so calling it twice restores the
    // modes.
    set.InvertAll();
    EXPECT_EQ(set.Values(0).iMode, eGEOMETRY_NEGATIVE);
    set.InvertAll();
    EXPECT_EQ(set.Values(0).iMode, eGEOMETRY_POSITIVE);
    EXPECT_EQ(set.Values(1).iMode, eGEOMETRY_NEGATIVE);
    set.InvertSelected();
    EXPECT_EQ(set.Values(1).iMode, eGEOMETRY_POSITIVE);

    // 32 shapes fill the set; the 33rd changes nothing.
    while (set.HasFreeSlot()) set.AddGeometry(true);
    // When all 32 slots are used, both adding and duplicating return -1.
    EXPECT_EQ(set.AddGeometry(true), -1);
    EXPECT_EQ(set.DuplicateSelected(), -1);
    EXPECT_EQ(set.GetUsedCount(), 32);

    // Deleting the only shape leaves nothing selected.
    CGeometrySet single;
    single.AddGeometry(true);
    // Deleting the last remaining shape returns -1 and clears the selection.
    EXPECT_EQ(single.DeleteSelected(), -1);
    EXPECT_EQ(single.GetSelectedIndex(), -1);
}

// SelectOther wraps around. Next from slot 4 of 5 gives 0 and previous from 0 gives 4. With
// nothing selected, next picks the first shape and previous picks the last.
TEST(GeometrySet, SelectingTheNextAndPreviousShape)
{
    CGeometrySet set;
    for (int i = 0; i < 5; ++i) set.AddGeometry(true);
    const struct
    {
        int selected;
        bool next;
        int expected;
    } cases[] = {{4, true, 0}, {0, false, 4}, {-1, true, 0}, {-1, false, 4}, {2, true, 3}};
    for (const auto& c : cases)
    {
        if (c.selected < 0)
            set.ClearSelection();
        else
            set.Select(c.selected);
        set.SelectOther(c.next);
        EXPECT_EQ(set.GetSelectedIndex(), c.expected) << c.selected << " " << c.next;
    }

    // A stored set with a gap: next from slot 0 finds slot 1 empty and keeps the selection.
    CGeometryFakeOwner owner;
    owner.values[0] = 1.0f;
    // Slot 5 gets mode 2.0 while slots 1 to 4 stay zero, which leaves a run of empty slots.
    owner.values[5 * 8] = 2.0f;
    CGeometrySet gaps;
    gaps.LoadFrom(&owner);
    gaps.Select(0);
    // SelectOther does not skip the empty slot 1. It returns -1 and leaves slot 0 selected.
    EXPECT_EQ(gaps.SelectOther(true), -1);
    EXPECT_EQ(gaps.GetSelectedIndex(), 0);
}

TEST(GeometrySet, ThePickerKeepsTheSetAndAnnouncesIt)
{
    // The picker's 128 points supply the 256 floats. Zeroing every default point and applying the
    // defaults makes zeros the stored state that RestoreStored returns to.
    HDRPositionPicker picker(HDRPositionPicker::eGeometry, QStringLiteral("Geometry"), nullptr, 0);
    for (int i = 0; i < 128; ++i) picker.setDefaultPoint(0.0f, 0.0f, i);
    picker.applyPointValues(false);
    CPickerGeometryOwner owner(&picker);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);

    CGeometrySet set;
    set.AddGeometry(true);
    set.AddGeometry(false);
    set.Values(1).fCenterX.SetValue(0.75f);
    set.StoreTo(&owner);
    // StoreTo followed by one AnnounceChange produces exactly one valueUpdated signal.
    owner.AnnounceChange();
    EXPECT_EQ(updates.count(), 1);
    // Each slot starts with its mode: 1.0 for the positive shape and 2.0 for the negative one.
    EXPECT_EQ(picker.values()[0], 1.0f);
    EXPECT_EQ(picker.values()[8], 2.0f);
    EXPECT_EQ(picker.values()[8 + 6], 0.75f);

    CGeometrySet again;
    again.LoadFrom(&owner);
    EXPECT_EQ(again.GetUsedCount(), 2);
    EXPECT_EQ(again.Values(1).fCenterX.Value(), 0.75f);
    // Restoring brings back the catalogue's zeros.
    owner.RestoreStored();
    again.LoadFrom(&owner);
    EXPECT_EQ(again.GetUsedCount(), 0);
}

} // namespace
