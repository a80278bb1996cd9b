/*
 * Builds the histogram section: a 300-pixel-wide frame that stacks the histogram image over a row
 * of three read-only colour elements (RGB, HSL, swatch). Update redraws the histogram only when
 * flag 0x20 is set and disables the whole section while the host reports picking. OnSetMouseColor
 * gives all three elements the same colour and enables or disables them together.
 */
#include "tools/colormodule/HistogrammControls.h"

#include "gui/GUI_Inputs.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/colormodule/ColorModuleHost.h"
#include "tools/colormodule/HistogrammImage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ColorModule
{

CHistogrammControls::CHistogrammControls(IModuleHost* pHost, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pHost(pHost)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setFixedWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    m_pHistogram = new CHistogrammImage(pHost, this);
    // 288 is the fixed width of 300 minus the left and right margins of 6 each.
    m_pHistogram->setFixedSize(288, 120);
    m_pHistogram->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Histogram")));
    layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_apColor[0] = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, false, this);
    m_apColor[1] = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, false, this);
    m_apColor[2] = new GUI::CColorElement(GUI::CColorElement::eMODE_SWATCH, QSize(26, 26), this);
    for (GUI::CColorElement* element : m_apColor)
    {
        element->SetReadOnly(true);
        element->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Mouse Color")));
        row->addWidget(element, 0, Qt::AlignCenter);
    }
    layout->addLayout(row);
    // The elements start disabled and black until the first mouse colour arrives.
    OnSetMouseColor(false, QColor(0, 0, 0));
}

void CHistogrammControls::Update(unsigned int uiUpdateFlags)
{
    // Repainted only when UpdateHistogram succeeded; on failure the old picture stays on screen
    // without a repaint.
    if ((uiUpdateFlags & 0x20u) != 0 && m_pHistogram->UpdateHistogram()) m_pHistogram->update();
    // With no host the section is always enabled.
    setEnabled(m_pHost == nullptr || !m_pHost->IsPicking());
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    // When the mouse is outside the image, the disabled elements show opaque black rather than the
    // last colour.
    const QColor c = bVisible ? Color : QColor(0, 0, 0, 255);
    for (GUI::CColorElement* element : m_apColor)
    {
        element->setEnabled(bVisible);
        element->SetColor(c);
    }
}

} // namespace ColorModule
