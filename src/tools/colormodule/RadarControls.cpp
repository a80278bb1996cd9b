/*
 * Builds the radar section: the radar thumbnail above a row with a 1:1 button and a zoom slider.
 * When a view is given, the constructor wires radar and view to each other. Radar clicks and drags
 * set the view's centre, wheel turns on the radar zoom the view, and the view's visible area is
 * sent back to the radar's frame. Update reads the view's zoom back into the button and the
 * slider, so the controls follow zoom changes made in the view itself.
 */
#include "tools/colormodule/RadarControls.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/colormodule/ColorModuleHost.h"
#include "tools/colormodule/ColorModuleImage.h"
#include "tools/colormodule/RadarImage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ColorModule
{

CRadarControls::CRadarControls(IModuleHost* pHost, CImage* pView, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pHost(pHost), m_pView(pView)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setFixedWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    m_pRadar = new CRadarImage(pHost, this);
    // 288 is the fixed section width of 300 minus the two 6-pixel margins.
    m_pRadar->setFixedSize(288, 192);
    m_pRadar->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Radar")));
    layout->addWidget(m_pRadar, 0, Qt::AlignHCenter);

    auto* zoomRow = new QHBoxLayout();
    zoomRow->setContentsMargins(0, 0, 0, 0);
    m_pOneToOne = new GUI::CPushButton(this);
    m_pOneToOne->setFixedSize(26, 26);
    m_pOneToOne->setIcon(GUI::ThemeIcon("Zoom1to1"));
    m_pOneToOne->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Zoom 1 To 1")));
    zoomRow->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(250);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Zoom")));
    m_pZoomSlider->SetRelativeDefaultValue(0.0f);
    m_pZoomSlider->SetTracking(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    layout->addLayout(zoomRow);

    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    // With a null view the 1:1 button and the radar's centre and wheel signals stay unconnected,
    // and OnZoom and Update skip the view.
    if (m_pView != nullptr)
    {
        connect(m_pOneToOne, &QPushButton::clicked, m_pView, &CImage::OnZoom1To1);
        connect(m_pRadar, &CRadarImage::SigSetZoomCenter, m_pView, &CImage::OnSetZoomCenter);
        connect(m_pRadar, &CRadarImage::SigWheel, m_pView, &CImage::OnWheel);
        connect(m_pView, &CImage::SigSetZoomArea, m_pRadar, &CRadarImage::OnSetZoomArea);
    }
}

void CRadarControls::OnUpdate(unsigned int uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

void CRadarControls::OnZoom()
{
    // The slider's relative position is passed on as is; the view turns it into a zoom factor.
    if (m_pView != nullptr) m_pView->SetZoomSliderPosition(m_pZoomSlider->GetRelativeValue());
}

void CRadarControls::Update(unsigned int uiUpdateFlags)
{
    // Only flag 0x08 rebuilds the thumbnail, which resamples the whole image; the repaint happens
    // on every call so a moved frame is shown.
    if ((uiUpdateFlags & 0x08u) != 0) m_pRadar->UpdateThumbnail();
    m_pRadar->update();
    if (m_pView != nullptr)
    {
        // Disabled when the view's zoom already equals its pixel zoom for 1.0, so pressing it
        // would change nothing; the fuzzy compare keeps float rounding from leaving it enabled.
        m_pOneToOne->setEnabled(!GUI::FuzzyCompare(m_pView->GetZoom(), m_pView->GetPixelZoom(1.0f)));
        // Set from the view on every update, so zooming with the wheel on the radar or the view
        // moves the slider as well.
        m_pZoomSlider->SetRelativeValue(m_pView->GetZoomSliderPosition(), true);
    }
    // With no host the section is always enabled.
    setEnabled(m_pHost == nullptr || !m_pHost->IsPicking());
}

} // namespace ColorModule
