/*
 * Keeps up to 200 stencils in fixed slots whose used part is always the first m_uiCount entries,
 * with a destination and a source handle per slot in a parallel array. Editing calls change the
 * selected or new stencil, run SearchSource on it, let ResearchAround re-search the stencils whose
 * source circle its destination reaches, and mostly finish with OrderBySize, larger radius first.
 * Each search hands the engine a set that BuildSet rebuilds from the used slots in order.
 * Selection and hover live only in the handles, which swap together with their slots.
 */
#include "postprocessing/Stencils.h"

#include "engine/operators/stencil/MP_Stencil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

CStencilList::CStencilList() { Reset(); }

void CStencilList::Reset()
{
    for (int i = 0; i < MAX_STENCILS; ++i)
    {
        // Every slot is reset, not only the used ones, so slots past a later count hold no
        // leftovers.
        m_aSlots[std::size_t(i)] = SSlot();
        clearHandles(i);
    }
    m_uiCount = 0;
}

SStencil CStencilList::getStencil(int i) const
{
    // Negative or unused slots give a default-constructed stencil instead of reading past the used
    // prefix.
    if (i < 0 || unsigned(i) >= m_uiCount) return SStencil();
    return m_aSlots[std::size_t(i)].stencil;
}

void CStencilList::setStencil(unsigned i, const SStencil& stencil)
{
    if (i >= unsigned(MAX_STENCILS)) return;
    m_aSlots[i].stencil = stencil;
    // The used slots stay a prefix of the list.
    for (unsigned k = m_uiCount; k <= i; ++k) m_aSlots[k].bUsed = true;
    // Writing past the count extends it: with 3 used slots, setStencil(5, s) marks slots 3 to 5
    // used and sets the count to 6, slots 3 and 4 keeping their present contents.
    m_uiCount = std::max(m_uiCount, i + 1);
}

void CStencilList::clearHandles(int slot)
{
    m_aHandles[std::size_t(slot)][eDESTINATION] = SHandle();
    m_aHandles[std::size_t(slot)][eSOURCE] = SHandle();
}

void CStencilList::ClearSelection()
{
    for (unsigned i = 0; i < m_uiCount; ++i)
        for (SHandle& h : m_aHandles[i]) h.bSelected = false;
}

void CStencilList::ClearHover()
{
    for (unsigned i = 0; i < m_uiCount; ++i)
        for (SHandle& h : m_aHandles[i]) h.bHovered = false;
}

int CStencilList::SelectedIndex() const
{
    for (unsigned i = 0; i < m_uiCount; ++i)
        if (m_aHandles[i][eDESTINATION].bSelected || m_aHandles[i][eSOURCE].bSelected) return int(i);
    return NONE;
}

int CStencilList::HoveredIndex() const
{
    for (unsigned i = 0; i < m_uiCount; ++i)
        if (m_aHandles[i][eDESTINATION].bHovered || m_aHandles[i][eSOURCE].bHovered) return int(i);
    return NONE;
}

void CStencilList::Select(int slot)
{
    ClearSelection();
    // The selection is cleared before the range check, so an invalid slot leaves nothing selected;
    // only the destination handle gets selected.
    if (slot < 0 || unsigned(slot) >= m_uiCount) return;
    m_aHandles[std::size_t(slot)][eDESTINATION].bSelected = true;
    m_aHandles[std::size_t(slot)][eSOURCE].bSelected = false;
}

void CStencilList::SelectOther(int from, bool next)
{
    // NONE becomes -1 so a forward step starts at slot 0.
    int index = from < 0 ? -1 : from;
    for (int step = 0; step < MAX_STENCILS; ++step)
    {
        index += next ? 1 : -1;
        // The walk wraps over all 200 slots, used or not: with 3 used and from = 2 going forward,
        // slots 3 to 199 are passed before slot 0 is selected. With no used slot the 200 steps end
        // with nothing selected.
        if (index > MAX_STENCILS - 1) index = 0;
        if (index < 0) index = MAX_STENCILS - 1;
        ClearSelection();
        if (unsigned(index) < m_uiCount)
        {
            Select(index);
            return;
        }
    }
}

int CStencilList::Add(const SStencil& templ, double x, double y, const SStencilImage& image, int quality)
{
    // A full list is left unchanged and the returned value equals MAX_STENCILS, which is no valid
    // slot.
    if (m_uiCount >= unsigned(MAX_STENCILS)) return int(m_uiCount);
    const int index = int(m_uiCount);
    SStencil s = templ;
    s.dDstX = x;
    s.dDstY = y;
    setStencil(unsigned(index), s);
    clearHandles(index);
    SearchSource(index, image, quality);
    ResearchAround(index, image, quality);
    // After ordering, the new stencil may sit in a different slot than the returned index.
    OrderBySize();
    return index;
}

void CStencilList::DeleteSelected()
{
    const int s = SelectedIndex();
    if (s == NONE) return;
    // Later slots move down by one; their handles are cleared rather than moved, so hover and
    // selection are dropped.
    for (int i = s; i < MAX_STENCILS - 1; ++i)
    {
        m_aSlots[std::size_t(i)] = m_aSlots[std::size_t(i) + 1];
        clearHandles(i);
    }
    m_aSlots[MAX_STENCILS - 1] = SSlot();
    clearHandles(MAX_STENCILS - 1);
    --m_uiCount;
    // Selects the slot before the deleted one; deleting slot 0 wraps backward to the last used
    // slot, and an emptied list ends with nothing selected.
    SelectOther(s, false);
}

void CStencilList::ResizeSelected(float radius, bool search, const SStencilImage& image, int quality)
{
    const int s = SelectedIndex();
    if (s == NONE) return;
    SStencil& stencil = m_aSlots[std::size_t(s)].stencil;
    stencil.fRadius = radius;
    // The radius is stored unclamped; with search off the stencil is neither searched nor
    // reordered.
    stencil.bFindBestMatch = true;
    if (!search) return;
    SearchSource(s, image, quality);
    ResearchAround(s, image, quality);
    OrderBySize();
}

void CStencilList::SetBestMatchOfSelected(bool toggle, const SStencilImage& image, int quality)
{
    const int s = SelectedIndex();
    if (s == NONE) return;
    SStencil& stencil = m_aSlots[std::size_t(s)].stencil;
    // Without toggle the search is forced on; a toggle that switches it off leaves the source
    // where it is.
    stencil.bFindBestMatch = toggle ? !stencil.bFindBestMatch : true;
    if (!stencil.bFindBestMatch) return;
    SearchSource(s, image, quality);
    ResearchAround(s, image, quality);
}

void CStencilList::MoveSelected(int dx, int dy, const SStencilImage& image, int quality)
{
    const int s = SelectedIndex();
    if (s == NONE) return;
    SStencil& stencil = m_aSlots[std::size_t(s)].stencil;
    // Pixels become relative coordinates: dx = 8 on a 4000-pixel-wide image adds 0.002. A zero
    // size counts as 1.
    stencil.dDstX += double(dx) / double(std::max(image.iWidth, 1));
    stencil.dDstY += double(dy) / double(std::max(image.iHeight, 1));
    SearchSource(s, image, quality);
    ResearchAround(s, image, quality);
}

bool CStencilList::SearchSource(int index, const SStencilImage& image, int quality)
{
    if (index < 0 || unsigned(index) >= m_uiCount || !image.valid()) return false;
    SStencil& stencil = m_aSlots[std::size_t(index)].stencil;
    // A stencil whose search is off keeps its source; since a failed search switches it off, it is
    // not retried until something sets the flag again.
    if (!stencil.bFindBestMatch) return false;
    const SStencilSet& set = BuildSet();
    if (index >= set.iCount) return false;
    MP_UI_SetStencilQuality(quality);
    float x = 0.0f, y = 0.0f;
    const int result = MP_StencilFindBestMatch(1.0f, set.iCount, index, set.fDstX, set.fDstY, set.fRadius,
                                               image.iWidth, image.iHeight, image.pData, &x, &y);
    // A non-zero engine result means no match: the search goes off and the previous source stays;
    // true is returned either way.
    if (result != 0)
        stencil.bFindBestMatch = false;
    else
    {
        stencil.dSrcX = x;
        stencil.dSrcY = y;
    }
    return true;
}

void CStencilList::ResearchAround(int index, const SStencilImage& image, int quality)
{
    if (index < 0 || unsigned(index) >= m_uiCount) return;
    const double w = std::max(image.iWidth, 1), h = std::max(image.iHeight, 1), side = std::min(w, h);
    for (unsigned i = 0; i < m_uiCount; ++i)
    {
        if (int(i) == index) continue;
        const SStencil& moved = m_aSlots[std::size_t(index)].stencil;
        const SStencil& other = m_aSlots[i].stencil;
        // The distance is in pixels between the other stencil's source and this stencil's
        // destination. On a 4000 by 3000 image two stencils of radius 0.025 touch within (0.025 +
        // 0.025) × 3000 = 150 pixels, the shorter side scaling the radii.
        const double distance = std::hypot((other.dSrcX - moved.dDstX) * w, (other.dSrcY - moved.dDstY) * h);
        // Stencils re-searched here do not trigger a further round, so only one ring around the
        // edited stencil is updated.
        if (distance <= (double(other.fRadius) + double(moved.fRadius)) * side) SearchSource(int(i), image, quality);
    }
}

void CStencilList::swapSlots(int a, int b)
{
    std::swap(m_aSlots[std::size_t(a)], m_aSlots[std::size_t(b)]);
    // Handles swap with their slot so selection and hover stay on the same stencil.
    std::swap(m_aHandles[std::size_t(a)], m_aHandles[std::size_t(b)]);
}

void CStencilList::OrderBySize()
{
    // Exchange sort over the used prefix: after pass p, slot p holds a largest remaining radius;
    // equal radii never trigger a swap.
    for (unsigned p = 0; p < m_uiCount; ++p)
        for (unsigned q = p + 1; q < m_uiCount; ++q)
            if (m_aSlots[q].stencil.fRadius > m_aSlots[p].stencil.fRadius) swapSlots(int(p), int(q));
}

void CStencilList::ClampAll(int width, int height)
{
    const float w = float(std::max(1, width)), h = float(std::max(1, height));
    for (unsigned i = 0; i < m_uiCount; ++i)
    {
        SStencil& s = m_aSlots[i].stencil;
        s.fRadius = std::clamp(s.fRadius, MIN_RADIUS, MAX_RADIUS);
        // The upper bound (w - 1) / w keeps the destination on the last pixel: 0.99975 for a width
        // of 4000.
        s.dDstX = std::clamp(s.dDstX, 0.0, double((w - 1.0f) / w));
        s.dDstY = std::clamp(s.dDstY, 0.0, double((h - 1.0f) / h));
        // The radius is relative to the shorter side, so it shrinks on the longer axis: for 4000
        // by 3000 and radius 0.025, rx = 0.01875 and ry = 0.025, and source x stays within
        // 0.01875..0.98125 so the whole circle lies inside.
        const float rx = w >= h ? s.fRadius * h / w : s.fRadius;
        const float ry = w >= h ? s.fRadius : s.fRadius * w / h;
        s.dSrcX = std::clamp(s.dSrcX, double(rx), double(1.0f - rx));
        s.dSrcY = std::clamp(s.dSrcY, double(ry), double(1.0f - ry));
    }
}

const SStencilSet& CStencilList::BuildSet()
{
    // Rebuilt from scratch on each call; the returned reference stays valid until the next
    // BuildSet, and coordinates are narrowed to float.
    m_set = SStencilSet{};
    for (unsigned i = 0; i < m_uiCount; ++i)
    {
        const SStencil& s = m_aSlots[i].stencil;
        const int k = m_set.iCount++;
        m_set.fDstX[k] = float(s.dDstX);
        m_set.fDstY[k] = float(s.dDstY);
        m_set.fSrcX[k] = float(s.dSrcX);
        m_set.fSrcY[k] = float(s.dSrcY);
        m_set.fRadius[k] = s.fRadius;
    }
    return m_set;
}

float StencilRadiusOfSlider(double position)
{
    // Linear from MIN_RADIUS at 0 to MAX_RADIUS at 1: position 0.5 gives 0.0295; positions outside
    // 0..1 end at the radius limits.
    return std::clamp(0.041f * float(position) + 0.009f, CStencilList::MIN_RADIUS, CStencilList::MAX_RADIUS);
}

double StencilSliderOfRadius(float radius)
{
    const float r = std::clamp(radius, CStencilList::MIN_RADIUS, CStencilList::MAX_RADIUS);
    // Inverse of StencilRadiusOfSlider: radius 0.025 gives (0.025 - 0.009) / 0.041 ≈ 0.39.
    return std::clamp(double((r - 0.009f) / 0.041f), 0.0, 1.0);
}

SStencil SanitizedStencil(const SStencil& stencil)
{
    const SStencil defaults;
    SStencil s = stencil;
    // Each non-finite coordinate or opacity falls back on its own default; finite values pass
    // unchanged, even outside 0..1.
    const auto finite = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
    s.dDstX = finite(s.dDstX, defaults.dDstX);
    s.dDstY = finite(s.dDstY, defaults.dDstY);
    s.dSrcX = finite(s.dSrcX, defaults.dSrcX);
    s.dSrcY = finite(s.dSrcY, defaults.dSrcY);
    s.fOpacity = float(finite(s.fOpacity, defaults.fOpacity));
    // Only the radius is clamped; bFindBestMatch is copied as read.
    s.fRadius = std::isfinite(s.fRadius) ? std::clamp(s.fRadius, 0.0f, 1.0f) : defaults.fRadius;
    return s;
}
