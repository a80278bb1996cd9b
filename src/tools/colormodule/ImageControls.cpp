/*
 * Puts the large image view, without margins, in a section that expands in both directions.
 * OnUpdate forwards the view's SigUpdate words unchanged as the section's own signal.
 */
#include "tools/colormodule/ImageControls.h"

#include "tools/colormodule/ColorModuleImage.h"

#include <QVBoxLayout>

namespace ColorModule
{

CImageControls::CImageControls(IModuleHost* pHost, QWidget* parent) : GUI::CLocalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CImage(pHost, this);
    layout->addWidget(m_pImage);
    // Without this connection the view's update words would never reach the window.
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

void CImageControls::OnUpdate(unsigned int uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

} // namespace ColorModule
