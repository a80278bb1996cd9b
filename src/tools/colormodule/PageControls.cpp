/*
 * A 300-pixel-wide section holding an empty horizontal row for the window's buttons; OnUpdate
 * re-emits every word it gets as SigUpdate.
 */
#include "tools/colormodule/PageControls.h"

#include <QHBoxLayout>

namespace ColorModule
{

CPageControls::CPageControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setFixedWidth(300);
    m_pRow = new QHBoxLayout(this);
    m_pRow->setContentsMargins(6, 6, 6, 6);
}

void CPageControls::OnUpdate(unsigned int uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

} // namespace ColorModule
