#pragma once
// The geometry painter's view: the current display image rendered by the engine, tinted
// where the shapes of the set lie, with each shape's outline, centre knob and resize
// handles drawn over it. The pointer hovers knobs, selects shapes, moves them by their
// body and resizes them by their handles; a finished drag asks the painter to store the set.

#include "tools/GeometrySet.h"

#include "gui/GUI_Widgets.h"

#include <array>
#include <cstdint>
#include <vector>

class CGeometryPainter;

// A rectangle of label pixels by its four sides (right and bottom included).
struct SGeometryRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool valid() const { return right > left && bottom > top; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum EGeometryHandleSide
{
    eHANDLE_LEFT = 1,
    eHANDLE_TOP = 2,
    eHANDLE_RIGHT = 4,
    eHANDLE_BOTTOM = 8
};

struct SGeometryHandle
{
    int sides = 0;
    bool visible = false;
    bool hovered = false;
    bool dragging = false;
    int x = 0, y = 0;
    int dragX = 0, dragY = 0;
    void Reset() { visible = hovered = dragging = false, x = y = dragX = dragY = 0; }
};
using SGeometryHandles = std::array<SGeometryHandle, 8>;

// The eight handles with their sides: corners top-left, top-right, bottom-right,
// bottom-left, then the edges left, top, right, bottom.
SGeometryHandles MakeGeometryHandles();
// Places a handle on the shape's bounding box inside the image rectangle; it is visible
// only when it keeps its distance from the centre (corner handles vanish on small shapes,
// edge handles show only on shapes reaching more than 42 pixels along that edge).
void PlaceGeometryHandle(SGeometryHandle& h, const SGeometryRect& box, const SGeometryRect& image, int cx,
                         int cy);
// The pointer distance within which the handle grabs: 10..30 pixels, never half way to a
// neighbouring handle in its row or column.
int GeometryHandleRadius(int index, const SGeometryHandles& handles, int cx, int cy);

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr int BORDER = 6;
    static constexpr int KNOB_RADIUS = 30;

    explicit CGeometryLabel(CGeometryPainter* painter);

    CGeometrySet& Set() { return m_Set; }
    const CGeometrySet& Set() const { return m_Set; }
    const SGeometryHandles& Handles(int slot) const { return m_aHandles[std::size_t(slot)]; }
    const SGeometryRect& ImageRect() const { return m_Image; }
    const SGeometryRect& ActiveRect() const { return m_Active; }

    // Renders the view and places the image rectangle and the handles.
    void UpdateView();
    void SetExpectedImageSize(int width, int height);
    void AdvancePhase(float elapsedMs);
    float Phase() const { return m_fPhase; }
    void MoveSelected(int dx, int dy);

    // Pixel conversions of a shape on the image rectangle.
    QPoint CenterPixel(int slot) const;
    QSize HalfSizePixels(int slot) const;
    SGeometryRect BoundingBox(int slot) const;
    void SetCenterPixel(int slot, int x, int y);
    void SetHalfSizePixels(int slot, int px, int py);

    // The set's operations; each that selects a shape announces it.
    void LoadFromPicker(const IGeometryOwner* owner);
    void StoreToPicker(IGeometryOwner* owner) const;
    void AddGeometry(bool positive);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertSelected();
    void InvertAll();
    void SelectOther(bool next);
    // The colour of a shape's knob by its sign.
    static QColor ModeColor(int mode);
    // The knob and ring colours of an idle shape at the animation phase.
    static QColor IdleKnobColor(int mode, float phase);
    static QColor IdleRingColor(float phase);

signals:
    void SigUpdate();
    // A pointer drag of a shape ended: the set has to be stored.
    void SigUpdateGeometry();
    void SigSelectionChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void ResetShape(int slot);
    void ShapePress(int slot, QPoint p, Qt::MouseButton button, bool again);
    void ShapeMove(int slot, QPoint p, Qt::MouseButtons buttons);
    void HandleMove(int slot, int index, QPoint p, Qt::MouseButtons buttons);
    void ShapeRelease(int slot, QPoint p, Qt::MouseButton button);
    void PlaceHandles(int slot);
    void DrawShape(QPainter& p, int slot) const;

    CGeometryPainter* m_pPainter;
    float m_fPhase = 0.0f;
    int m_iExpectedWidth = 0, m_iExpectedHeight = 0;
    std::vector<std::uint32_t> m_Buffer;
    SGeometryRect m_Active;
    SGeometryRect m_Image;
    CGeometrySet m_Set;
    std::array<SGeometryHandles, GEOMETRY_SLOTS> m_aHandles;
    std::array<QPoint, GEOMETRY_SLOTS> m_aMoveOffsets{};
    float m_afOverlay[GEOMETRY_SLOTS * GEOMETRY_VALUES_PER_SLOT] = {};
};
