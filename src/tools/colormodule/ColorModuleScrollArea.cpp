/*
 * Keeps the layer list's vertical scroll position across a picking lock. SetPickingLock remembers
 * the value while disabling the area and restores it afterwards. A change of the scroll range in
 * between drops the remembered value, so RestoreScrollValue then does nothing.
 */
#include "tools/colormodule/ColorModuleScrollArea.h"

#include <QScrollBar>

namespace ColorModule
{

CScrollArea::CScrollArea(QWidget* parent) : GUI::CScrollArea(parent, false)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::VerticalRangeChanged(int /*iMin*/, int /*iMax*/)
{
    // -1 means nothing is remembered, so a list that grew or shrank during picking keeps its new
    // position.
    m_iScrollValue = -1;
}

void CScrollArea::RestoreScrollValue()
{
    QScrollBar* bar = verticalScrollBar();
    if (m_iScrollValue >= 0 && m_iScrollValue >= bar->minimum() && m_iScrollValue <= bar->maximum() &&
        m_iScrollValue != bar->value())
        bar->setValue(m_iScrollValue);
}

void CScrollArea::SetPickingLock(bool bLocked)
{
    const bool enabled = !testAttribute(Qt::WA_Disabled);
    // Returns when the enabled state already matches the request, so repeated calls keep the first
    // remembered value.
    if (enabled == !bLocked) return;
    if (bLocked)
    {
        m_iScrollValue = verticalScrollBar()->value();
        setEnabled(false);
    }
    else
        setEnabled(true);
    RestoreScrollValue();
}

} // namespace ColorModule
