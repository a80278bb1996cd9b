#pragma once
// The histogram section of the colour-adjustment window: the histogram of the module's
// image and the colour under the mouse in the image view (RGB, HSL and a swatch).

#include "gui/GUI_Widgets.h"

#include <QColor>

#include <array>

namespace GUI
{
class CColorElement;
}

namespace ColorModule
{

class CHistogrammImage;
class IModuleHost;

class CHistogrammControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CHistogrammControls(IModuleHost* pHost, QWidget* parent);

    // Flag 0x20 redraws the histogram; the section is locked while a layer picks a colour.
    void Update(unsigned int uiUpdateFlags);

    CHistogrammImage* Histogram() const { return m_pHistogram; }
    GUI::CColorElement* ColorElement(int i) const { return m_apColor[std::size_t(i)]; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    IModuleHost* m_pHost;
    CHistogrammImage* m_pHistogram = nullptr;
    std::array<GUI::CColorElement*, 3> m_apColor{};
};

} // namespace ColorModule
