#pragma once
// The geometry set of an operator: up to 32 soft-edged shapes that limit where the operator
// acts. Positive shapes let it act inside them, negative ones hold it back. The set is stored
// in the operator's geometry parameter, 8 floats per slot: direction (0 empty, 1 positive,
// 2 negative), half width, half height, edge sharpness, shape, strength, centre x, centre y,
// all but the direction within 0..1 and relative to the image size.

#include "gui/GUI_Clamped.h"

#include <array>

class HDRPositionPicker;

constexpr int GEOMETRY_SLOTS = 32;
constexpr int GEOMETRY_VALUES_PER_SLOT = 8;

enum EGeometryMode
{
    eGEOMETRY_EMPTY = 0,
    eGEOMETRY_POSITIVE = 1,
    eGEOMETRY_NEGATIVE = 2
};

enum EGeometryState
{
    eGEOMETRY_IDLE = 0,
    eGEOMETRY_HOVERED = 1, // pointer over the centre knob
    eGEOMETRY_SELECTED = 2,
    eGEOMETRY_MOVING = 3,  // dragged by its body
    eGEOMETRY_RESIZING = 4 // dragged by a handle
};

struct SGeometryValues
{
    int iMode = eGEOMETRY_EMPTY;
    CClampedFloat fHalfWidth;
    CClampedFloat fHalfHeight;
    CClampedFloat fSharpness;
    CClampedFloat fShape;
    CClampedFloat fStrength;
    CClampedFloat fCenterX;
    CClampedFloat fCenterY;

    // Empty, every value 0.
    void Clear();
    // A new shape: half the image wide and high, centred, medium edge, full strength.
    void SetDefaults(bool positive);
    // The slot's eight stored values; a direction that rounds to neither 1 nor 2 reads as
    // empty, the other values are clamped to 0..1.
    void Decode(const float (&stored)[GEOMETRY_VALUES_PER_SLOT]);
    void Encode(float (&stored)[GEOMETRY_VALUES_PER_SLOT]) const;
    bool IsUsed() const { return iMode != eGEOMETRY_EMPTY; }
};

// Who keeps the set: the operator's position picker, or a test's stand-in.
class IGeometryOwner
{
public:
    virtual ~IGeometryOwner() = default;
    virtual void ReadSlot(int slot, float (&stored)[GEOMETRY_VALUES_PER_SLOT]) const = 0;
    virtual void WriteSlot(int slot, const float (&stored)[GEOMETRY_VALUES_PER_SLOT]) = 0;
    // Brings back the owner's stored values (for an operator from the catalogue: all zeros).
    virtual void RestoreStored() = 0;
    // The set changed: the operator takes it and the image is computed again.
    virtual void AnnounceChange() = 0;
};

// The owner behind an HDRPositionPicker of the geometry kind.
class CPickerGeometryOwner : public IGeometryOwner
{
public:
    explicit CPickerGeometryOwner(HDRPositionPicker* picker) : m_pPicker(picker) {}
    void ReadSlot(int slot, float (&stored)[GEOMETRY_VALUES_PER_SLOT]) const override;
    void WriteSlot(int slot, const float (&stored)[GEOMETRY_VALUES_PER_SLOT]) override;
    void RestoreStored() override;
    void AnnounceChange() override;
    HDRPositionPicker* picker() const { return m_pPicker; }

private:
    HDRPositionPicker* m_pPicker;
};

// The 32 shapes with their editing state, and the operations of the set.
class CGeometrySet
{
public:
    CGeometrySet();

    const SGeometryValues& Values(int slot) const { return m_aSlots[std::size_t(slot)].values; }
    SGeometryValues& Values(int slot) { return m_aSlots[std::size_t(slot)].values; }
    int State(int slot) const { return m_aSlots[std::size_t(slot)].state; }
    void SetState(int slot, int state) { m_aSlots[std::size_t(slot)].state = state; }

    // Every slot read from the owner; nothing without an owner.
    void LoadFrom(const IGeometryOwner* owner);
    // All 256 values written: after it the owner holds exactly this set.
    void StoreTo(IGeometryOwner* owner) const;

    // The following return the slot they selected, or -1 when nothing happened.
    int AddGeometry(bool positive);
    int DuplicateSelected();
    int DeleteSelected();
    int SelectOther(bool next);
    void InvertSelected();
    void InvertAll();
    void ClearSelection();
    void Select(int slot);

    int GetSelectedIndex() const;
    int GetUsedCount() const;
    bool HasFreeSlot() const { return FreeSlot() >= 0; }
    int FreeSlot() const;
    int LastUsedSlot() const;

private:
    struct SSlot
    {
        int state = eGEOMETRY_IDLE;
        SGeometryValues values;
    };
    void resetSlot(int slot);
    std::array<SSlot, GEOMETRY_SLOTS> m_aSlots;
};
