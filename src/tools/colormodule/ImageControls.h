#pragma once
// The section of the colour-adjustment window that holds the large image view. It passes
// the view's update words on as its own SigUpdate, so the window connects only the section.

#include "gui/GUI_Widgets.h"

namespace ColorModule
{

class CImage;
class IModuleHost;

class CImageControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    CImageControls(IModuleHost* pHost, QWidget* parent);

    CImage* Image() const { return m_pImage; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags);

private:
    CImage* m_pImage = nullptr;
};

} // namespace ColorModule
