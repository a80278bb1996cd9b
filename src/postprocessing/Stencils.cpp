#include "postprocessing/Stencils.h"

#include <cstddef>

void CStencilList::Reset()
{
    m_aStencils.fill(SStencil());
    m_uiCount = 0;
}

SStencil CStencilList::getStencil(int i) const
{
    if (i < 0 || unsigned(i) >= m_uiCount) return SStencil();
    return m_aStencils[std::size_t(i)];
}

void CStencilList::setStencil(unsigned i, const SStencil& stencil)
{
    if (i >= unsigned(MAX_STENCILS)) return;
    m_aStencils[i] = stencil;
    if (i + 1 > m_uiCount) m_uiCount = i + 1;
}
