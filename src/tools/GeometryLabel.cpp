/*
 * Shows the painter's display image, rendered by the engine and tinted by the set's overlay
 * values, as the label's pixmap, and draws each used shape's outline, knob and eight handles over
 * it. Shapes are stored as fractions of the image rectangle. CenterPixel, HalfSizePixels and
 * BoundingBox turn them into label pixels, and SetCenterPixel and SetHalfSizePixels turn pixels
 * back into fractions. UpdateView sets m_Image and m_Active and places the handles, so pointer
 * handling and painting work on what it last computed; until the image rectangle is valid, the
 * conversions return empty values. Each pointer event runs every slot through a state machine:
 * idle to hovered near the knob, hovered to selected on a left press, selected to moving or
 * resizing, and back to selected on release. Per-slot handles and move offsets sit beside the set
 * and are reset whenever a slot's content is replaced.
 */
#include "tools/GeometryLabel.h"

#include "tools/GeometryPainter.h"

#include "gui/GUI_Helpers.h"

#include "engine/operators/display/MP_ToolViews.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>

SGeometryHandles MakeGeometryHandles()
{
    // Only the sides are set; every other field keeps its default, so a new handle is invisible
    // until PlaceGeometryHandle runs.
    SGeometryHandles handles;
    const int sides[8] = {eHANDLE_LEFT | eHANDLE_TOP,
                          eHANDLE_TOP | eHANDLE_RIGHT,
                          eHANDLE_RIGHT | eHANDLE_BOTTOM,
                          eHANDLE_BOTTOM | eHANDLE_LEFT,
                          eHANDLE_LEFT,
                          eHANDLE_TOP,
                          eHANDLE_RIGHT,
                          eHANDLE_BOTTOM};
    for (int i = 0; i < 8; ++i)
        handles[std::size_t(i)].sides = sides[i];
    return handles;
}

namespace
{
// One axis of a handle's placement: its coordinate and whether it keeps its distance.
bool PlaceGeometryAxis(bool low, bool high, int boxLow, int boxHigh, int imageLow, int imageHigh, int c,
                       int& pos)
{
    // On the low side the handle sits on the box edge and needs the centre at least 10 pixels
    // away, or 22 when that edge lies on the image border. With boxLow 100 and c 115, the distance
    // is 15, so the handle shows; if 100 is also imageLow, it is hidden.
    if (low)
    {
        pos = boxLow;
        return c - boxLow >= (boxLow == imageLow ? 22 : 10);
    }
    if (high)
    {
        pos = boxHigh;
        return boxHigh - c >= (boxHigh == imageHigh ? 22 : 10);
    }
    // On an axis the handle has no side on, it sits at the centre and shows only if the box
    // reaches more than 42 pixels to one side. A box from 100 to 180 with c 140 gives 40, so it is
    // hidden; with c 130 it gives 50, so it shows.
    pos = c;
    return std::max(c - boxLow, boxHigh - c) > 42;
}

int GeometryPixelDistance(QPoint a, QPoint b)
{
    // Truncates to whole pixels: offsets (3, 4) give 5 and (1, 1) give 1.
    return int(std::hypot(double(a.x() - b.x()), double(a.y() - b.y())));
}

// Masks that tell whether a handle has a vertical or a horizontal side; a corner has both.
constexpr int kVertical = eHANDLE_TOP | eHANDLE_BOTTOM;
constexpr int kHorizontal = eHANDLE_LEFT | eHANDLE_RIGHT;
} // namespace

void PlaceGeometryHandle(SGeometryHandle& h, const SGeometryRect& box, const SGeometryRect& image, int cx,
                         int cy)
{
    // Hidden by default, so an invalid box or image leaves the handle invisible with its old x and
    // y.
    h.visible = false;
    if (!box.valid() || !image.valid()) return;
    const bool horizontal = PlaceGeometryAxis(h.sides & eHANDLE_LEFT, h.sides & eHANDLE_RIGHT, box.left,
                                              box.right, image.left, image.right, cx, h.x);
    const bool vertical = PlaceGeometryAxis(h.sides & eHANDLE_TOP, h.sides & eHANDLE_BOTTOM, box.top,
                                            box.bottom, image.top, image.bottom, cy, h.y);
    // Both axes must pass, so one cramped axis hides the handle.
    h.visible = horizontal && vertical;
}

int GeometryHandleRadius(int index, const SGeometryHandles& handles, int cx, int cy)
{
    const SGeometryHandle& h = handles[std::size_t(index)];
    // A corner with no visible neighbour keeps INT_MAX here and ends at the 30-pixel cap.
    int r = INT_MAX;
    const bool corner = (h.sides & kVertical) != 0 && (h.sides & kHorizontal) != 0;
    // An edge handle's zone must not reach its centre knob, so its distance to the centre along
    // its axis bounds the radius.
    if (!corner && (h.sides & kHorizontal) != 0) r = std::abs(h.x - cx);
    if (!corner && (h.sides & kVertical) != 0) r = std::abs(h.y - cy);
    for (int i = 0; i < 8; ++i)
    {
        const SGeometryHandle& o = handles[std::size_t(i)];
        if (i == index || !o.visible) continue;
        // A handle with the same vertical bits lies in the same row, so the x distance counts; one
        // with the same horizontal bits lies in the same column, so the y distance counts. Left
        // and right edges share vertical bits 0 and are compared by x.
        if ((o.sides & kVertical) == (h.sides & kVertical))
            r = std::min(r, std::abs(h.x - o.x));
        else if ((o.sides & kHorizontal) == (h.sides & kHorizontal))
            r = std::min(r, std::abs(h.y - o.y));
    }
    r = std::max(r, 0);
    // Halving keeps two neighbouring zones from overlapping, and the -1 leaves a gap. Neighbours
    // 50 apart give 24, 10 apart give 4, raised to 10, and 100 apart give 49, capped at 30.
    return std::clamp(r / 2 - 1, 10, 30);
}

// ---- The view ------------------------------------------------------------------------------

CGeometryLabel::CGeometryLabel(CGeometryPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking delivers moves with no button held, which the hover logic needs (it reacts
    // only to Qt::NoButton).
    setMouseTracking(true);
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
        ResetShape(i);
}

void CGeometryLabel::ResetShape(int slot)
{
    // Used whenever a slot may now hold a different shape, so no stale drag, hover or offset
    // carries over.
    m_aHandles[std::size_t(slot)] = MakeGeometryHandles();
    m_aMoveOffsets[std::size_t(slot)] = QPoint();
}

void CGeometryLabel::SetExpectedImageSize(int width, int height)
{
    // UpdateView renders only an image of exactly this size; 0 stops rendering altogether.
    m_iExpectedWidth = width;
    m_iExpectedHeight = height;
}

void CGeometryLabel::AdvancePhase(float elapsedMs)
{
    // The animation does not run until a pixmap has been rendered.
    if (pixmap().isNull()) return;
    m_fPhase += elapsedMs;
    // Wraps the phase into 0..2000 ms, the same period the idle colours use: 1900 + 250 gives 150,
    // and -100 gives 1900.
    m_fPhase -= std::floor(m_fPhase / 2000.0f) * 2000.0f;
    // Catches NaN, for which the comparison is false, as well as a negative zero.
    if (!(m_fPhase > 0.0f)) m_fPhase = 0.0f;
}

QPoint CGeometryLabel::CenterPixel(int slot) const
{
    if (!m_Image.valid()) return QPoint();
    const SGeometryValues& v = m_Set.Values(slot);
    const int w = m_Image.right - m_Image.left, h = m_Image.bottom - m_Image.top;
    // Fraction times image width, rounded and offset, then kept inside the image. With left 6 and
    // right 506 (w 500) and fCenterX 0.25, this gives 131.
    return QPoint(
        std::clamp(m_Image.left + GUI::Round(v.fCenterX.Value() * float(w)), m_Image.left, m_Image.right),
        std::clamp(m_Image.top + GUI::Round(v.fCenterY.Value() * float(h)), m_Image.top, m_Image.bottom));
}

QSize CGeometryLabel::HalfSizePixels(int slot) const
{
    if (!m_Image.valid()) return QSize();
    const SGeometryValues& v = m_Set.Values(slot);
    const int w = m_Image.right - m_Image.left, h = m_Image.bottom - m_Image.top;
    // Each half size may reach the whole image extent, not just half of it.
    return QSize(std::clamp(GUI::Round(v.fHalfWidth.Value() * float(w)), 0, w),
                 std::clamp(GUI::Round(v.fHalfHeight.Value() * float(h)), 0, h));
}

SGeometryRect CGeometryLabel::BoundingBox(int slot) const
{
    if (!m_Image.valid()) return {};
    const QPoint c = CenterPixel(slot);
    const QSize half = HalfSizePixels(slot);
    // Each side is clamped on its own, so a shape near the image border gets a box that is cut off
    // on one side only.
    return {std::clamp(c.x() - half.width(), m_Image.left, m_Image.right),
            std::clamp(c.y() - half.height(), m_Image.top, m_Image.bottom),
            std::clamp(c.x() + half.width(), m_Image.left, m_Image.right),
            std::clamp(c.y() + half.height(), m_Image.top, m_Image.bottom)};
}

void CGeometryLabel::SetCenterPixel(int slot, int x, int y)
{
    if (!m_Image.valid()) return;
    SGeometryValues& v = m_Set.Values(slot);
    // The inverse of CenterPixel. This method does not clamp, so a pointer beyond the image yields
    // a fraction below 0 or above 1 before SetValue sees it; valid() guarantees a non-zero
    // divisor.
    v.fCenterX.SetValue(float(x - m_Image.left) / float(m_Image.right - m_Image.left));
    v.fCenterY.SetValue(float(y - m_Image.top) / float(m_Image.bottom - m_Image.top));
}

void CGeometryLabel::SetHalfSizePixels(int slot, int px, int py)
{
    if (!m_Image.valid()) return;
    SGeometryValues& v = m_Set.Values(slot);
    // A negative pixel size, as a drag across the centre could give, becomes 0.
    v.fHalfWidth.SetValue(std::max(float(px) / float(m_Image.right - m_Image.left), 0.0f));
    v.fHalfHeight.SetValue(std::max(float(py) / float(m_Image.bottom - m_Image.top), 0.0f));
}

void CGeometryLabel::PlaceHandles(int slot)
{
    const SGeometryRect box = BoundingBox(slot);
    const QPoint c = CenterPixel(slot);
    for (SGeometryHandle& h : m_aHandles[std::size_t(slot)])
        PlaceGeometryHandle(h, box, m_Image, c.x(), c.y());
}

void CGeometryLabel::UpdateView()
{
    int iw = 0, ih = 0;
    const std::uint16_t* image = m_pPainter->DisplayImage(iw, ih);
    // Renders only while the painter has an image of the size recorded at show time; otherwise the
    // previous pixmap and rectangles stay as they are.
    if (m_iExpectedWidth <= 0 || m_iExpectedHeight <= 0 || image == nullptr || iw != m_iExpectedWidth ||
        ih != m_iExpectedHeight)
        return;
    const int W = contentsRect().width(), H = contentsRect().height();
    // The contents must be wider and taller than the 6-pixel border on both sides.
    if (W <= 2 * BORDER || H <= 2 * BORDER) return;
    const int vw = W - 2 * BORDER, vh = H - 2 * BORDER;
    float fit[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    MP_UI_CalcGeometryFitRect(vw, vh, iw, ih, &fit[0], &fit[1], &fit[2], &fit[3]);
    // Maps a fraction of the view to a label pixel. The extent is one less than the view size
    // because the right and bottom sides are inclusive: with W 512, fraction 1 gives 6 + 499 =
    // 505, the last view pixel.
    const auto side = [](int lo, int hi, int extent, float f)
    { return std::clamp(BORDER + GUI::Round(float(extent) * f), lo, hi); };
    m_Image = {side(BORDER, W - 7, W - 13, fit[0]), side(BORDER, H - 7, H - 13, fit[1]),
               side(BORDER, W - 7, W - 13, fit[2]), side(BORDER, H - 7, H - 13, fit[3])};
    // The image rectangle grown by the border and kept inside the label; hovering of knobs and
    // handles is allowed only within it.
    m_Active = {std::clamp(m_Image.left - BORDER, 0, W - 1), std::clamp(m_Image.top - BORDER, 0, H - 1),
                std::clamp(m_Image.right + BORDER, 0, W - 1), std::clamp(m_Image.bottom + BORDER, 0, H - 1)};
    // Handles follow the shapes each time the view is rendered, including after a resize.
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
        if (m_Set.Values(i).IsUsed()) PlaceHandles(i);

    const int mode = m_pPainter->DisplayMode();
    int count = 0;
    if (m_pPainter->IsPointerInside() && mode != eDISPLAY_NONE)
    {
        // Overlay values are sent only while the pointer is in the dialog and a display mode is
        // on. Slots skipped here stay zero, so in single mode only hovered or active shapes are
        // tinted.
        std::fill(std::begin(m_afOverlay), std::end(m_afOverlay), 0.0f);
        for (int i = 0; i < GEOMETRY_SLOTS; ++i)
        {
            const int state = m_Set.State(i);
            if (mode != eDISPLAY_ALL && state == eGEOMETRY_IDLE) continue;
            float stored[GEOMETRY_VALUES_PER_SLOT];
            m_Set.Values(i).Encode(stored);
            std::memcpy(&m_afOverlay[i * GEOMETRY_VALUES_PER_SLOT], stored, sizeof stored);
        }
        // The count covers every slot, including the zeroed ones.
        count = GEOMETRY_SLOTS * GEOMETRY_VALUES_PER_SLOT;
    }
    const std::size_t pixels = std::size_t(vw) * std::size_t(vh);
    // The buffer grows but does not shrink; it holds one 32-bit pixel per view pixel.
    if (m_Buffer.size() < pixels) m_Buffer.resize(pixels);
    int words[GEOMETRY_SLOTS * GEOMETRY_VALUES_PER_SLOT];
    // Copies the float bit patterns unchanged into the int words the engine takes.
    std::memcpy(words, m_afOverlay, sizeof words);
    // Any result other than 1 leaves the previous pixmap in place.
    if (MP_UI_CalcGeometryView(vw, vh, m_Buffer.data(), iw, ih, image, count > 0 ? words : nullptr, count,
                               m_pPainter->DisplayStrength()) != 1)
        return;
    // The QImage wraps the buffer without copying; QPixmap::fromImage copies it, so the buffer can
    // be reused on the next call.
    const QImage view(reinterpret_cast<const uchar*>(m_Buffer.data()), vw, vh, 4 * vw, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(view));
}

void CGeometryLabel::MoveSelected(int dx, int dy)
{
    const int selected = m_Set.GetSelectedIndex();
    // Keyboard moves act only on a shape that is selected and not being dragged by the pointer.
    if (selected < 0 || m_Set.State(selected) != eGEOMETRY_SELECTED) return;
    const QPoint c = CenterPixel(selected);
    SetCenterPixel(selected, c.x() + dx, c.y() + dy);
}

// ---- Set operations ------------------------------------------------------------------------

void CGeometryLabel::LoadFromPicker(const IGeometryOwner* owner)
{
    if (owner == nullptr) return;
    // Every slot may hold a different shape after loading, so all handle state is cleared.
    m_Set.LoadFrom(owner);
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
        ResetShape(i);
}

void CGeometryLabel::StoreToPicker(IGeometryOwner* owner) const
{
    m_Set.StoreTo(owner);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const int slot = m_Set.AddGeometry(positive);
    // A negative slot means nothing was added; then nothing is reset or announced.
    if (slot < 0) return;
    ResetShape(slot);
    emit SigSelectionChanged();
}

void CGeometryLabel::DuplicateSelected()
{
    const int slot = m_Set.DuplicateSelected();
    if (slot < 0) return;
    ResetShape(slot);
    emit SigSelectionChanged();
}

void CGeometryLabel::DeleteSelected()
{
    const int before = m_Set.GetSelectedIndex();
    if (before < 0) return;
    const int selected = m_Set.DeleteSelected();
    // Every slot from the deleted one to the end gets fresh handles and offsets, since their
    // contents may have changed.
    for (int i = before; i < GEOMETRY_SLOTS; ++i)
        ResetShape(i);
    // The signal is sent only if some shape is still selected afterwards.
    if (selected >= 0) emit SigSelectionChanged();
}

void CGeometryLabel::InvertSelected()
{
    m_Set.InvertSelected();
}

void CGeometryLabel::InvertAll()
{
    m_Set.InvertAll();
}

void CGeometryLabel::SelectOther(bool next)
{
    // The signal is sent only when the set reports a newly selected slot.
    if (m_Set.SelectOther(next) >= 0) emit SigSelectionChanged();
}

// ---- Pointer -------------------------------------------------------------------------------

void CGeometryLabel::ShapePress(int slot, QPoint p, Qt::MouseButton button, bool again)
{
    // Unused slots take no part in pointer handling.
    if (!m_Set.Values(slot).IsUsed()) return;
    const bool left = button == Qt::LeftButton;
    // A left press on a hovered knob selects the shape, then repeats the press with again set, so
    // the same press starts a move even when the knob lies outside a small box.
    if (m_Set.State(slot) == eGEOMETRY_HOVERED && left)
    {
        m_Set.Select(slot);
        emit SigSelectionChanged();
        ShapePress(slot, p, button, true);
        return;
    }
    // Other buttons and other states do nothing.
    if (m_Set.State(slot) != eGEOMETRY_SELECTED || !left) return;
    SGeometryHandles& handles = m_aHandles[std::size_t(slot)];
    // A hit is a press inside the box or on a hovered, visible handle.
    bool hit = BoundingBox(slot).contains(p.x(), p.y());
    for (const SGeometryHandle& h : handles)
        hit = hit || (h.visible && h.hovered);
    // A plain press elsewhere drops the selection by making the slot idle.
    if (!hit && !again)
    {
        m_Set.SetState(slot, eGEOMETRY_IDLE);
        return;
    }
    bool dragging = false;
    for (SGeometryHandle& h : handles)
        if (h.visible && h.hovered)
        {
            h.dragging = true;
            // The grab offset is stored so the handle does not jump to the pointer.
            h.dragX = p.x() - h.x;
            h.dragY = p.y() - h.y;
            dragging = true;
        }
    if (dragging)
        m_Set.SetState(slot, eGEOMETRY_RESIZING);
    else
    {
        m_Set.SetState(slot, eGEOMETRY_MOVING);
        // The offset from the centre is kept for ShapeMove: with centre (200, 150) and press (210,
        // 140) it is (10, -10).
        m_aMoveOffsets[std::size_t(slot)] = p - CenterPixel(slot);
    }
}

void CGeometryLabel::HandleMove(int slot, int index, QPoint pointer, Qt::MouseButtons buttons)
{
    SGeometryHandle& h = m_aHandles[std::size_t(slot)][std::size_t(index)];
    if (!h.visible || !m_Image.valid()) return;
    // Where the handle itself should now be once the grab offset is removed.
    const QPoint p = pointer - QPoint(h.dragX, h.dragY);
    const QPoint c = CenterPixel(slot);
    if (h.dragging)
    {
        const QSize half = HalfSizePixels(slot);
        int px = half.width(), py = half.height();
        // Only the axes named by the handle's sides change, and each half size stays at least 11
        // pixels. With c.x 200, dragging the right handle to 260 gives 60, and dragging it to 205
        // gives 11.
        if (h.sides & eHANDLE_LEFT) px = std::max(c.x() - p.x(), 11);
        if (h.sides & eHANDLE_RIGHT) px = std::max(p.x() - c.x(), 11);
        if (h.sides & eHANDLE_TOP) py = std::max(c.y() - p.y(), 11);
        if (h.sides & eHANDLE_BOTTOM) py = std::max(p.y() - c.y(), 11);
        SetHalfSizePixels(slot, px, py);
    }
    else if (buttons == Qt::NoButton)
        h.hovered = m_Active.contains(pointer.x(), pointer.y()) &&
                    GeometryPixelDistance(QPoint(h.x, h.y), pointer) <=
                        GeometryHandleRadius(index, m_aHandles[std::size_t(slot)], c.x(), c.y());
}

void CGeometryLabel::ShapeMove(int slot, QPoint p, Qt::MouseButtons buttons)
{
    if (!m_Set.Values(slot).IsUsed()) return;
    const int state = m_Set.State(slot);
    if (state == eGEOMETRY_SELECTED || state == eGEOMETRY_RESIZING)
        for (int i = 0; i < 8; ++i)
            HandleMove(slot, i, p, buttons);
    else if (state == eGEOMETRY_MOVING)
    {
        // The centre follows the pointer minus the stored offset, and CenterPixel clamps it to the
        // image when read back.
        const QPoint c = p - m_aMoveOffsets[std::size_t(slot)];
        SetCenterPixel(slot, c.x(), c.y());
    }
    else if (buttons == Qt::NoButton)
        m_Set.SetState(slot, m_Active.contains(p.x(), p.y()) &&
                                     GeometryPixelDistance(CenterPixel(slot), p) <= KNOB_RADIUS
                                 ? eGEOMETRY_HOVERED
                                 : eGEOMETRY_IDLE);
}

void CGeometryLabel::ShapeRelease(int slot, QPoint p, Qt::MouseButton button)
{
    if (!m_Set.Values(slot).IsUsed()) return;
    const bool left = button == Qt::LeftButton;
    if (left)
        for (SGeometryHandle& h : m_aHandles[std::size_t(slot)])
            if (h.visible) h.dragging = h.hovered = false, h.dragX = h.dragY = 0;
    const int before = m_Set.State(slot);
    if (before == eGEOMETRY_MOVING && left)
    {
        m_aMoveOffsets[std::size_t(slot)] = QPoint();
        m_Set.SetState(slot, eGEOMETRY_SELECTED);
    }
    else if (before == eGEOMETRY_RESIZING && left)
        m_Set.SetState(slot, eGEOMETRY_SELECTED);
    // Re-evaluates hover at the release point as if the pointer had just moved there.
    ShapeMove(slot, p, Qt::NoButton);
    // The set is stored once per finished drag, not on every pointer move during it.
    if ((before == eGEOMETRY_MOVING || before == eGEOMETRY_RESIZING) &&
        m_Set.State(slot) == eGEOMETRY_SELECTED)
        emit SigUpdateGeometry();
}

void CGeometryLabel::mousePressEvent(QMouseEvent* e)
{
    // The pointer is ignored until UpdateView has produced a pixmap.
    if (!pixmap().isNull())
    {
        for (int i = 0; i < GEOMETRY_SLOTS; ++i)
            ShapePress(i, e->position().toPoint(), e->button(), false);
        // Connected to the painter's refresh, which renders the view again.
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!pixmap().isNull())
    {
        for (int i = 0; i < GEOMETRY_SLOTS; ++i)
            ShapeMove(i, e->position().toPoint(), e->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pixmap().isNull())
    {
        for (int i = 0; i < GEOMETRY_SLOTS; ++i)
            ShapeRelease(i, e->position().toPoint(), e->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CGeometryLabel::leaveEvent(QEvent* e)
{
    if (!pixmap().isNull())
    {
        // Only handle hover is cleared; the shapes' own states stay as they are.
        for (SGeometryHandles& handles : m_aHandles)
            for (SGeometryHandle& h : handles)
                h.hovered = false;
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

// ---- Painting ------------------------------------------------------------------------------

QColor CGeometryLabel::ModeColor(int mode)
{
    if (mode == eGEOMETRY_POSITIVE) return QColor(128, 255, 128);
    if (mode == eGEOMETRY_NEGATIVE) return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

QColor CGeometryLabel::IdleKnobColor(int mode, float phase)
{
    // Blends over the same 2000 ms cycle that AdvancePhase wraps.
    return GUI::BlendColorTriangle(QColor(64, 64, 64), ModeColor(mode),
                                   GUI::CyclePhase(phase, 2000.0f, 0.0f));
}

QColor CGeometryLabel::IdleRingColor(float phase)
{
    // Uses 0.5 as the third argument where the knob uses 0.
    return GUI::BlendColorTriangle(QColor(0, 0, 0), QColor(128, 128, 128),
                                   GUI::CyclePhase(phase, 2000.0f, 0.5f));
}

void CGeometryLabel::DrawShape(QPainter& p, int slot) const
{
    const int state = m_Set.State(slot);
    const int mode = m_Set.Values(slot).iMode;
    // Any non-idle state, including hovered, draws the outline and crosshair.
    const bool active = state != eGEOMETRY_IDLE;
    const bool difference =
        state == eGEOMETRY_SELECTED || state == eGEOMETRY_MOVING || state == eGEOMETRY_RESIZING;
    const SGeometryRect box = BoundingBox(slot);
    const QPoint c = CenterPixel(slot);
    if (active)
    {
        // Difference mode is used only for selected, moving or resizing shapes; a hovered shape's
        // lines are drawn in plain white.
        if (difference) p.setCompositionMode(QPainter::CompositionMode_Difference);
        const auto dashed = [&p](QLine line, int length)
        {
            QPen pen(Qt::white, 1, Qt::CustomDashLine);
            // The dash scales with the edge: a 320-pixel edge gives dash 5 and gap 10, with a
            // minimum of 1 each.
            const qreal dash = std::max(1.0, length / 64.0), gap = std::max(1.0, length / 32.0);
            pen.setDashPattern({dash, gap});
            p.setPen(pen);
            p.drawLine(line);
        };
        // Here "top" is the box width and "side" its height.
        const int top = box.right - box.left, side = box.bottom - box.top;
        dashed(QLine(box.left, box.top, box.right, box.top), top);
        dashed(QLine(box.left, box.bottom, box.right, box.bottom), top);
        dashed(QLine(box.left, box.top, box.left, box.bottom), side);
        dashed(QLine(box.right, box.top, box.right, box.bottom), side);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawLine(c, QPoint(box.left, c.y()));
        p.drawLine(c, QPoint(box.right, c.y()));
        p.drawLine(c, QPoint(c.x(), box.top));
        p.drawLine(c, QPoint(c.x(), box.bottom));
        // Normal blending is restored before the knob is drawn.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Active shapes get a solid knob with a black ring; idle ones pulse with the phase.
    const QColor knob = active ? ModeColor(mode) : IdleKnobColor(mode, m_fPhase);
    const QColor ring = active ? QColor(0, 0, 0) : IdleRingColor(m_fPhase);
    p.setBrush(ring);
    // Three concentric discs with radii 6, 5 and 3.
    GUI::DrawCircle(&p, c, 6);
    p.setBrush(knob);
    GUI::DrawCircle(&p, c, 5);
    p.setBrush(knob.lighter(120));
    GUI::DrawCircle(&p, c, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setOpacity(0.4);
    p.setPen(QPen(Qt::black, 1));
    // Every knob gets a minus stroke; positive shapes also get the vertical stroke that makes a
    // plus.
    p.drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
    if (mode == eGEOMETRY_POSITIVE) p.drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
    p.setOpacity(1.0);
    // Handles appear only while selected or resizing, not while the shape is moving.
    if (state != eGEOMETRY_SELECTED && state != eGEOMETRY_RESIZING) return;
    // An L outline for the top-left corner, reaching 9 pixels into the box; sx and sy mirror it
    // for the other corners.
    static const QPoint corner[] = {{-1, -3}, {7, -3}, {9, -1}, {9, 1},  {7, 3},  {3, 3},
                                    {3, 7},   {1, 9},  {-1, 9}, {-3, 7}, {-3, -1}};
    // A bar 6 pixels wide and 18 tall for the left and right edges, and a lying one for the top
    // and bottom edges.
    static const QPoint upright[] = {{-3, -7}, {-1, -9}, {1, -9}, {3, -7}, {3, 7}, {1, 9}, {-1, 9}, {-3, 7}};
    static const QPoint lying[] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
    p.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    for (const SGeometryHandle& h : m_aHandles[std::size_t(slot)])
    {
        if (!h.visible) continue;
        p.setBrush(h.hovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
        QPolygon polygon;
        const bool isCorner = (h.sides & kVertical) != 0 && (h.sides & kHorizontal) != 0;
        if (isCorner)
        {
            const int sx = (h.sides & eHANDLE_LEFT) ? 1 : -1, sy = (h.sides & eHANDLE_TOP) ? 1 : -1;
            for (const QPoint& q : corner)
                polygon << QPoint(h.x + sx * q.x(), h.y + sy * q.y());
        }
        else
        {
            const std::span<const QPoint> bar =
                (h.sides & kHorizontal) ? std::span<const QPoint>(upright) : std::span<const QPoint>(lying);
            for (const QPoint& q : bar)
                polygon << QPoint(h.x, h.y) + q;
        }
        p.drawPolygon(polygon);
    }
}

void CGeometryLabel::paintEvent(QPaintEvent* /*e*/)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter p(this);
    // Source mode copies the pixmap pixels, alpha included, instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(BORDER, BORDER, pm);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Shapes are drawn under the same condition as the overlay: only while the pointer is in the
    // dialog.
    if (!m_pPainter->IsPointerInside()) return;
    for (int i = 0; i < GEOMETRY_SLOTS; ++i)
    {
        if (!m_Set.Values(i).IsUsed()) continue;
        // Save and restore keep one shape's composition mode, opacity and hints from affecting the
        // next.
        p.save();
        DrawShape(p, i);
        p.restore();
    }
}
