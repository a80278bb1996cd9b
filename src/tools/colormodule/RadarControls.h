#pragma once
// The radar section of the colour-adjustment window: the radar, a 1:1 button and a zoom
// slider that moves in equal steps of the zoom's logarithm. The section connects the radar
// and the image view itself (centre, wheel, visible area, 1:1, slider); the window only
// connects SigUpdate and calls Update with the module's update flags.

#include "gui/GUI_Widgets.h"

namespace GUI
{
class CSlider;
}

namespace ColorModule
{

class CImage;
class CRadarImage;
class IModuleHost;

class CRadarControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CRadarControls(IModuleHost* pHost, CImage* pView, QWidget* parent);

    // Flag 0x08 renews the thumbnail; every call sets the 1:1 button and the slider from the
    // view and locks the section while a layer picks a colour.
    void Update(unsigned int uiUpdateFlags);

    CRadarImage* Radar() const { return m_pRadar; }
    GUI::CPushButton* OneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags);
    void OnZoom();

private:
    IModuleHost* m_pHost;
    CImage* m_pView;
    CRadarImage* m_pRadar = nullptr;
    GUI::CPushButton* m_pOneToOne = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};

} // namespace ColorModule
