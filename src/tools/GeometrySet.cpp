/*
 * Keeps the 32 geometry slots in memory and moves them to and from an owner as eight floats per
 * slot. Decode and Encode translate one slot between its stored floats and SGeometryValues.
 * LoadFrom decodes every slot read from the owner, and StoreTo has the owner restore its stored
 * values before writing every slot back. The set operations change slot modes and each slot's
 * editing state; Select clears every slot's state before marking one slot selected.
 * CPickerGeometryOwner forwards reads, writes and notices to its HDRPositionPicker and does
 * nothing without one.
 */
#include "tools/GeometrySet.h"

#include "gui/GUI_Helpers.h"
#include "postprocessing/HDRPositionPicker.h"

#include <cmath>

void SGeometryValues::Clear()
{
    iMode = eGEOMETRY_EMPTY;
    // Clear also resets each range to 0..1, so later SetValue calls in SetDefaults and Decode are
    // held to that range.
    for (CClampedFloat* v : {&fHalfWidth, &fHalfHeight, &fSharpness, &fShape, &fStrength, &fCenterX, &fCenterY})
    {
        v->SetRange(0.0f, 1.0f);
        v->SetValue(0.0f);
    }
}

void SGeometryValues::SetDefaults(bool positive)
{
    Clear();
    iMode = positive ? eGEOMETRY_POSITIVE : eGEOMETRY_NEGATIVE;
    fHalfWidth.SetValue(0.25f);
    fHalfHeight.SetValue(0.25f);
    fSharpness.SetValue(0.5f);
    fShape.SetValue(0.5f);
    fStrength.SetValue(1.0f);
    fCenterX.SetValue(0.5f);
    fCenterY.SetValue(0.5f);
}

void SGeometryValues::Decode(const float (&stored)[GEOMETRY_VALUES_PER_SLOT])
{
    Clear();
    // Rounded half away from zero; anything but 1 and 2 is an empty slot.
    const float d = stored[0];
    // The finite and below-16 test keeps NaN, infinities and huge values out of the rounding; they
    // count as direction 0. For example, 1.4 gives 1 (positive), 2.4 gives 2 (negative), 2.6 gives
    // 3 (empty) and -1 gives -1 (empty).
    const int direction = std::isfinite(d) && std::fabs(d) < 16.0f ? GUI::Round(d) : 0;
    iMode = direction == 1 ? eGEOMETRY_POSITIVE : direction == 2 ? eGEOMETRY_NEGATIVE : eGEOMETRY_EMPTY;
    CClampedFloat* fields[] = {&fHalfWidth, &fHalfHeight, &fSharpness, &fShape, &fStrength, &fCenterX, &fCenterY};
    // A non-finite value is stored as 0 instead of being passed to SetValue.
    for (int k = 0; k < 7; ++k) fields[k]->SetValue(std::isfinite(stored[k + 1]) ? stored[k + 1] : 0.0f);
}

void SGeometryValues::Encode(float (&stored)[GEOMETRY_VALUES_PER_SLOT]) const
{
    stored[0] = iMode == eGEOMETRY_POSITIVE ? 1.0f : iMode == eGEOMETRY_NEGATIVE ? 2.0f : 0.0f;
    const CClampedFloat* fields[] = {&fHalfWidth, &fHalfHeight, &fSharpness, &fShape,
                                     &fStrength,  &fCenterX,    &fCenterY};
    for (int k = 0; k < 7; ++k) stored[k + 1] = fields[k]->Value();
}

// ---- Picker as owner ---------------------------------------------------------------------

void CPickerGeometryOwner::ReadSlot(int slot, float (&s)[GEOMETRY_VALUES_PER_SLOT]) const
{
    // Zeroed first so that, without a picker, the slot reads as empty with all values 0.
    for (float& v : s) v = 0.0f;
    if (m_pPicker != nullptr)
        m_pPicker->getGeometryPoints(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], slot);
}

void CPickerGeometryOwner::WriteSlot(int slot, const float (&s)[GEOMETRY_VALUES_PER_SLOT])
{
    if (m_pPicker != nullptr) m_pPicker->setGeometryPoints(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], slot);
}

void CPickerGeometryOwner::RestoreStored()
{
    if (m_pPicker != nullptr) m_pPicker->applyPointValues(true);
}

void CPickerGeometryOwner::AnnounceChange()
{
    if (m_pPicker != nullptr) m_pPicker->emitValueUpdated();
}

// ---- The set -------------------------------------------------------------------------------

CGeometrySet::CGeometrySet()
{
    for (int i = 0; i < GEOMETRY_SLOTS; ++i) resetSlot(i);
}

void CGeometrySet::resetSlot(int slot)
{
    m_aSlots[std::size_t(slot)].state = eGEOMETRY_IDLE;
    m_aSlots[std::size_t(slot)].values.Clear();
}

void CGeometrySet::LoadFrom(const IGeometryOwner* owner)
{
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
    {
        resetSlot(i);
        if (owner == nullptr) continue;
        float stored[GEOMETRY_VALUES_PER_SLOT];
        owner->ReadSlot(i, stored);
        m_aSlots[std::size_t(i)].values.Decode(stored);
    }
}

void CGeometrySet::StoreTo(IGeometryOwner* owner) const
{
    if (owner == nullptr) return;
    // The owner's stored values are restored first, and every slot, used or empty, is then written
    // over them.
    owner->RestoreStored();
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
    {
        float stored[GEOMETRY_VALUES_PER_SLOT];
        m_aSlots[std::size_t(i)].values.Encode(stored);
        owner->WriteSlot(i, stored);
    }
}

int CGeometrySet::FreeSlot() const
{
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
        if (!m_aSlots[std::size_t(i)].values.IsUsed()) return i;
    return -1;
}

int CGeometrySet::LastUsedSlot() const
{
    for (int i = GEOMETRY_SLOTS - 1; i >= 0; --i)
        if (m_aSlots[std::size_t(i)].values.IsUsed()) return i;
    return -1;
}

int CGeometrySet::GetSelectedIndex() const
{
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
    {
        const int s = m_aSlots[std::size_t(i)].state;
        // A hovered slot does not count as selected.
        if (s == eGEOMETRY_SELECTED || s == eGEOMETRY_MOVING || s == eGEOMETRY_RESIZING) return i;
    }
    return -1;
}

int CGeometrySet::GetUsedCount() const
{
    int n = 0;
    for (const SSlot& s : m_aSlots) n += s.values.IsUsed() ? 1 : 0;
    return n;
}

void CGeometrySet::ClearSelection()
{
    for (SSlot& s : m_aSlots) s.state = eGEOMETRY_IDLE;
}

void CGeometrySet::Select(int slot)
{
    ClearSelection();
    if (slot >= 0 && slot < GEOMETRY_SLOTS) m_aSlots[std::size_t(slot)].state = eGEOMETRY_SELECTED;
}

int CGeometrySet::AddGeometry(bool positive)
{
    const int slot = FreeSlot();
    // With all 32 slots used, nothing changes and the selection stays.
    if (slot < 0) return -1;
    ClearSelection();
    resetSlot(slot);
    m_aSlots[std::size_t(slot)].values.SetDefaults(positive);
    Select(slot);
    return slot;
}

int CGeometrySet::DuplicateSelected()
{
    const int selected = GetSelectedIndex(), slot = FreeSlot();
    if (selected < 0 || slot < 0) return -1;
    ClearSelection();
    resetSlot(slot);
    SGeometryValues& copy = m_aSlots[std::size_t(slot)].values;
    copy = m_aSlots[std::size_t(selected)].values;
    // The copy keeps mode, size, edge, shape and strength but is placed at the image centre.
    copy.fCenterX.SetValue(0.5f);
    copy.fCenterY.SetValue(0.5f);
    Select(slot);
    return slot;
}

int CGeometrySet::DeleteSelected()
{
    const int selected = GetSelectedIndex();
    if (selected < 0) return -1;
    ClearSelection();
    // Each slot from the deleted one onward takes its successor's values, and the last slot is
    // left empty. With slots 0 to 4 used and 2 deleted, 3 moves to 2, 4 moves to 3, slot 4 becomes
    // empty and slot 3 ends up selected.
    for (int k = selected; k < GEOMETRY_SLOTS; ++k)
    {
        resetSlot(k);
        if (k < GEOMETRY_SLOTS - 1) m_aSlots[std::size_t(k)].values = m_aSlots[std::size_t(k) + 1].values;
    }
    const int last = LastUsedSlot();
    if (last >= 0) Select(last);
    return last;
}

int CGeometrySet::SelectOther(bool next)
{
    const int last = LastUsedSlot();
    if (last < 0) return -1;
    int target = GetSelectedIndex() + (next ? 1 : -1);
    // The unsigned cast also catches negative targets. With used slots 0 to 3: next from 3 wraps
    // to 0, previous from 0 wraps to 3, and with nothing selected, next gives 0 and previous gives
    // 3.
    if (unsigned(target) > unsigned(last)) target = next ? 0 : last;
    // An empty slot inside the used range ends the step without changing the selection.
    if (!m_aSlots[std::size_t(target)].values.IsUsed()) return -1;
    Select(target);
    return target;
}

void CGeometrySet::InvertSelected()
{
    const int selected = GetSelectedIndex();
    if (selected < 0) return;
    int& mode = m_aSlots[std::size_t(selected)].values.iMode;
    // An empty slot stays empty; a used one swaps between positive and negative.
    if (mode != eGEOMETRY_EMPTY) mode = mode == eGEOMETRY_POSITIVE ? eGEOMETRY_NEGATIVE : eGEOMETRY_POSITIVE;
}

void CGeometrySet::InvertAll()
{
    for (SSlot& s : m_aSlots)
        if (s.values.IsUsed())
            s.values.iMode = s.values.iMode == eGEOMETRY_POSITIVE ? eGEOMETRY_NEGATIVE : eGEOMETRY_POSITIVE;
}
