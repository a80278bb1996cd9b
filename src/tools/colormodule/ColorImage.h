#pragma once
// The colour wheel of a layer panel: the layer's source range (a hue sector between a start
// and an end hue, a ring of saturations between a minimum and a maximum) over a hue wheel
// whose colours outside the range are dimmed. Either hue boundary, either saturation arc or
// the whole region can be dragged with the mouse. The costly pictures (hue wheel, dark halo,
// grey copy for a disabled layer) and one pixel buffer are shared by all wheels and freed
// with the last one.
//
// The wheel reports every change as update flags (SigUpdate); the layer list's update pass
// calls UpdateHover, ApplyDrag and, with the wheel flag, UpdateHalo and UpdateWheelPicture
// (all in UpdatePass), and repaints a wheel that changed at once.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"

#include <QImage>
#include <QPointF>

namespace ColorModule
{

struct SLayerData;
class IModuleHost;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    enum EHandle
    {
        eHANDLE_NONE = 0,
        eHANDLE_HUE_START = 1,
        eHANDLE_HUE_END = 2,
        eHANDLE_SAT_MIN = 3,
        eHANDLE_SAT_MAX = 4,
        eHANDLE_REGION = 5,
    };

    // pLayerPanel is the parent and owner; pRecord the layer record the wheel shows and edits
    // (it must outlive the wheel); pHost gives the real-time switch (none: off).
    CColorImage(QWidget* pLayerPanel, SLayerData* pRecord, const IModuleHost* pHost);
    ~CColorImage() override;

    // The update pass's steps; each returns whether anything changed.
    bool UpdateHover();
    bool ApplyDrag();
    bool UpdateHalo();
    bool UpdateWheelPicture();
    // The layer list's pass over one wheel: hover and drag, with flag 0x10 also the halo
    // and the picture; repaints at once when anything changed, which it returns.
    bool UpdatePass(unsigned int uiUpdateFlags);
    void CleanUp();

    // The value setters of the range; each returns whether the record changed.
    bool SetHueStart(float x);
    bool SetHueEnd(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    bool MoveRegion(float fHue, float fSat);

    // Geometry in widget coordinates.
    QPointF Center() const;
    float OuterRadius() const;
    static constexpr float kInnerRadius = 50.0f;
    float SatToRadius(float s) const;
    float RadiusToSat(float r) const;
    static float HueToAngle(float h);
    static float AngleToHue(float a);
    static float HueSpan(float a, float b);
    // The widget point of a hue at a saturation.
    QPointF PointAt(float fHue, float fSat) const;
    QPointF RegionCenterPoint() const;

    int HoveredHandle() const { return m_iHovered; }
    int GrabbedHandle() const { return m_iGrabbed; }
    bool IsGreyPictureMade() const { return m_bGreyMade; }
    const QImage& WheelPicture() const { return m_imgWheel; }

    // The shared state, for the owner's bookkeeping and tests.
    static int GetInstanceCount() { return s_iInstanceCount; }
    static int GetInitCount() { return s_iInitCount; }
    static bool HasSharedResources();

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int Diameter() const;
    bool IsShownActive() const;
    bool NearHueBoundary(QPointF p, float fHue, float fTol) const;
    bool InHueSector(QPointF p) const;
    bool NearSatArc(QPointF p, float fSat, float fTol) const;
    bool InRegion(QPointF p) const;
    bool Recolor();
    void PaintWheel(QPainter& painter, bool bActive);
    void PaintHandles(QPainter& painter);

    SLayerData* m_pRecord;
    const IModuleHost* m_pHost;
    bool m_bInit = false;
    bool m_bMouseInside = false;
    QPointF m_fPntMouse;
    int m_iHovered = eHANDLE_NONE;
    int m_iGrabbed = eHANDLE_NONE;
    float m_fAngleOffset = 0.0f;
    float m_fRadiusOffset = 0.0f;
    float m_fHalfHueSpan = 0.0f;
    float m_fHalfSatSpan = 0.0f;
    QImage m_imgWheel;
    bool m_bGreyMade = false;

    static QImage s_imgBase;
    static QImage s_imgHalo;
    static QImage s_imgGrey;
    static Helper::CARGB32Buffer s_bufShared;
    // The wheels whose picture the shared buffer and the grey picture hold now.
    static const CColorImage* s_pBufferOwner;
    static const CColorImage* s_pGreyOwner;
    static int s_iInstanceCount;
    static int s_iInitCount;
};

} // namespace ColorModule
