#pragma once
// The scroll area of the colour module's layer list. While a layer picks a colour the list
// is locked (disabled); its scroll position is remembered then and restored when picking
// ends, unless the scroll range changed in between.

#include "gui/GUI_Widgets.h"

namespace ColorModule
{

class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent);

    // Sets the scroll bar back to the remembered value when there is one, it lies within the
    // scroll range and differs from the current value.
    void RestoreScrollValue();
    // Locks (disables, remembering the scroll value) or unlocks the area; nothing happens
    // when it is already so. Both end with RestoreScrollValue.
    void SetPickingLock(bool bLocked);
    int RememberedScrollValue() const { return m_iScrollValue; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iScrollValue = -1;
};

} // namespace ColorModule
