/*
 * Draws one layer's source selection as a hue wheel with a hue sector and a saturation ring, and
 * lets the user drag the edges or the whole region, writing the results into the record it was
 * given. All wheels share static images (the base wheel, the halo and a greyscale copy) and one
 * pixel buffer. s_pBufferOwner and s_pGreyOwner record which wheel's picture these currently hold,
 * so a wheel recolours its own before painting. UpdatePass resolves hover, applies any drag,
 * rebuilds the pictures when 0x10 is set and repaints on change. The mouse events only store state
 * and emit SigUpdate.
 */
#include "tools/colormodule/ColorImage.h"

#include "engine/operators/colormodule/MP_ColorModule.h"
#include "gui/GUI_Helpers.h"
#include "tools/colormodule/ColorModuleData.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ColorModule
{

// These statics serve every instance. CleanUp frees them once the last initialised wheel goes.
QImage CColorImage::s_imgBase;
QImage CColorImage::s_imgHalo;
QImage CColorImage::s_imgGrey;
Helper::CARGB32Buffer CColorImage::s_bufShared;
// These record which wheel's picture the shared buffer and the grey image hold now. Null means
// none.
const CColorImage* CColorImage::s_pBufferOwner = nullptr;
const CColorImage* CColorImage::s_pGreyOwner = nullptr;
// Counts of live instances and of initialised ones; only the latter decides when CleanUp frees the
// shared data.
int CColorImage::s_iInstanceCount = 0;
int CColorImage::s_iInitCount = 0;

namespace
{
// Hit distance in pixels for hovering near a boundary or an arc.
constexpr float kHoverTolerance = 7.5f;
const QColor kHaloDark(23, 23, 23);

// The handle colours: white while the user works on it, else grey.
QColor wheelHandleColor(bool bHighlighted, int iGrey)
{
    return bHighlighted ? QColor(255, 255, 255) : QColor(iGrey, iGrey, iGrey);
}
} // namespace

CColorImage::CColorImage(QWidget* pLayerPanel, SLayerData* pRecord, const IModuleHost* pHost)
    : GUI::CBaseLabel(pLayerPanel), m_pRecord(pRecord), m_pHost(pHost)
{
    ++s_iInstanceCount;
    setAttribute(Qt::WA_MouseTracking, true);
    // m_bInit makes the counting and the reset of hover state happen once per instance, matched by
    // the destructor.
    if (!m_bInit)
    {
        ++s_iInitCount;
        std::printf("ColorModule::CColorImage::CColorImage() - Init count: %d\n", s_iInitCount);
        m_iHovered = m_iGrabbed = eHANDLE_NONE;
        m_bMouseInside = false;
        m_bInit = true;
    }
}

CColorImage::~CColorImage()
{
    // The counts never drop below zero.
    s_iInstanceCount = std::max(s_iInstanceCount - 1, 0);
    if (m_bInit)
    {
        s_iInitCount = std::max(s_iInitCount - 1, 0);
        std::printf("ColorModule::CColorImage::~CColorImage() - Init count: %d\n", s_iInitCount);
        CleanUp();
        m_bInit = false;
    }
    // Clearing ownership prevents a later wheel created at the same address from being taken for
    // the owner.
    if (s_pBufferOwner == this) s_pBufferOwner = nullptr;
    if (s_pGreyOwner == this) s_pGreyOwner = nullptr;
}

void CColorImage::CleanUp()
{
    std::printf("ColorModule::CColorImage::CleanUp()\n");
    // The wheel's own QImage is only a view on the shared buffer, so it is dropped first. The
    // shared data are freed only once no initialised wheel remains.
    m_imgWheel = QImage();
    if (s_iInitCount > 0) return;
    if ((s_bufShared.RawData() != nullptr && s_bufShared.GetWidth() > 0 && s_bufShared.GetHeight() > 0) ||
        !s_imgBase.isNull() || !s_imgHalo.isNull() || !s_imgGrey.isNull())
    {
        s_bufShared.Destroy();
        s_imgBase = QImage();
        s_imgHalo = QImage();
        s_imgGrey = QImage();
        s_pBufferOwner = s_pGreyOwner = nullptr;
        std::printf("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.\n");
    }
    else
        std::printf("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.\n");
}

bool CColorImage::HasSharedResources()
{
    return s_bufShared.RawData() != nullptr || !s_imgBase.isNull() || !s_imgHalo.isNull() ||
           !s_imgGrey.isNull();
}

// ---- Geometry ------------------------------------------------------------------------------------

int CColorImage::Diameter() const
{
    return std::min(width(), height());
}

QPointF CColorImage::Center() const
{
    // Integer division: a width of 201 puts the centre at 100.
    return QPointF(width() / 2, height() / 2);
}

float CColorImage::OuterRadius() const
{
    // For a diameter of 200 this gives 100 - 6 = 94.
    return float(GUI::Round(float(Diameter()) * 0.5f)) - 6.0f;
}

float CColorImage::SatToRadius(float s) const
{
    const float R = OuterRadius();
    s = GUI::Clamp(s, 0.0f, 1.0f);
    // Saturation 0.1 maps to the inner radius and 1 to R, linearly. 0.55 lands halfway between
    // them, and anything below 0.1 stays at the inner radius.
    const float t = std::max(s - 0.1f, 0.0f) / 0.9f;
    return GUI::Clamp(kInnerRadius + t * (R - kInnerRadius), kInnerRadius, R);
}

float CColorImage::RadiusToSat(float r) const
{
    const float R = OuterRadius();
    // A wheel too small for a ring returns the lowest saturation, avoiding a division by zero or
    // by a negative span.
    if (!(R > kInnerRadius)) return 0.1f;
    const float t = std::max(GUI::Clamp(r, kInnerRadius, R) - kInnerRadius, 0.0f) / (R - kInnerRadius);
    return GUI::Clamp(0.1f + 0.9f * GUI::Clamp(t, 0.0f, 1.0f), 0.1f, 1.0f);
}

float CColorImage::HueToAngle(float h)
{
    // Hue 0 points straight up at 90 degrees, and hue grows clockwise because QLineF angles grow
    // counter-clockwise. Hue 0.25 gives 360, which wraps to 0, the right-hand side.
    return GUI::WrapHue(450.0f - h * 360.0f);
}

float CColorImage::AngleToHue(float a)
{
    // AngleToHue inverts HueToAngle: angle 90 gives hue 0, angle 0 gives 0.25.
    return GUI::Clamp(GUI::WrapHue(450.0f - a) / 360.0f, 0.0f, 1.0f);
}

float CColorImage::HueSpan(float a, float b)
{
    a = GUI::Clamp(a, 0.0f, 1.0f);
    b = GUI::Clamp(b, 0.0f, 1.0f);
    // Spans are measured forward from a to b through 1, so a = 0.9 and b = 0.1 give 0.2.
    if (b < a) b += 1.0f;
    return GUI::Clamp(b - a, 0.0f, 1.0f);
}

QPointF CColorImage::PointAt(float fHue, float fSat) const
{
    QLineF line(Center(), Center() + QPointF(1.0, 0.0));
    line.setAngle(HueToAngle(fHue));
    line.setLength(SatToRadius(fSat));
    return line.p2();
}

QPointF CColorImage::RegionCenterPoint() const
{
    const float start = m_pRecord->fSrcHueStart;
    float end = m_pRecord->fSrcHueEnd;
    // A sector that crosses hue 0 has its start above its end, so 1 is added to the end to place
    // the midpoint inside. Start 0.9 and end 0.1 give a middle of 1.0, wrapped to 0.
    if (start >= end) end += 1.0f;
    const float middle = GUI::Wrap((start + end) * 0.5f, 0.0f, 1.0f, true);
    QLineF line(Center(), Center() + QPointF(1.0, 0.0));
    line.setAngle(HueToAngle(middle));
    line.setLength(SatToRadius((m_pRecord->fSrcSatMin + m_pRecord->fSrcSatMax) * 0.5f));
    return line.p2();
}

// ---- Value setters -------------------------------------------------------------------------------

bool CColorImage::SetHueStart(float x)
{
    // The span from the new start to the end is kept between 0.05 and 0.5. A span over 0.75 (start
    // dragged past the end) or under 0.05 moves x so the span becomes 0.05, and one over 0.5 sets
    // it to 0.5. With end 0.3 and x 0.28, a is 0.02 and x becomes -0.75, which wraps to 0.25.
    const float a = HueSpan(x, m_pRecord->fSrcHueEnd);
    if (a > 0.75f)
        x = x + a - 1.05f;
    else if (a > 0.5f)
        x = x + a - 0.5f;
    else if (a < 0.05f)
        x = x + a - 1.05f;
    x = GUI::Wrap(x, 0.0f, 1.0f, true);
    if (x == m_pRecord->fSrcHueStart) return false;
    m_pRecord->fSrcHueStart = GUI::Clamp(x, 0.0f, 1.0f);
    m_pRecord->UpdateCenters();
    return true;
}

bool CColorImage::SetHueEnd(float x)
{
    // This mirrors SetHueStart: the end is moved so that the span from the start becomes 0.05 or
    // 0.5.
    const float a = HueSpan(m_pRecord->fSrcHueStart, x);
    if (a > 0.75f)
        x = x - a + 1.05f;
    else if (a > 0.5f)
        x = x - a + 0.5f;
    else if (a < 0.05f)
        x = x - a + 1.05f;
    x = GUI::Wrap(x, 0.0f, 1.0f, true);
    if (x == m_pRecord->fSrcHueEnd) return false;
    m_pRecord->fSrcHueEnd = GUI::Clamp(x, 0.0f, 1.0f);
    m_pRecord->UpdateCenters();
    return true;
}

bool CColorImage::SetSatMin(float x)
{
    // The minimum stays at least 0.1, and at least 0.2 below the maximum. With a maximum of 0.6
    // the minimum can reach 0.4 at most.
    x = GUI::Clamp(x, 0.1f, std::max(m_pRecord->fSrcSatMax - 0.2f, 0.0f));
    if (x == m_pRecord->fSrcSatMin) return false;
    m_pRecord->fSrcSatMin = GUI::Clamp(x, 0.1f, 1.0f);
    m_pRecord->UpdateCenters();
    return true;
}

bool CColorImage::SetSatMax(float x)
{
    // The maximum stays at most 1, and at least 0.2 above the minimum.
    x = GUI::Clamp(x, std::min(m_pRecord->fSrcSatMin + 0.2f, 1.0f), 1.0f);
    if (x == m_pRecord->fSrcSatMax) return false;
    m_pRecord->fSrcSatMax = GUI::Clamp(x, 0.1f, 1.0f);
    m_pRecord->UpdateCenters();
    return true;
}

bool CColorImage::MoveRegion(float fHue, float fSat)
{
    SLayerData& r = *m_pRecord;
    // The region keeps its hue span and its saturation width; only its centre follows the drag.
    const float h = HueSpan(r.fSrcHueStart, r.fSrcHueEnd) * 0.5f;
    const float f = GUI::Clamp(r.fSrcSatMax - r.fSrcSatMin, 0.0f, 1.0f) * 0.5f;
    // Clamping the centre keeps the whole ring within 0.1..1. A width of 0.4 (f = 0.2) lets the
    // centre move from 0.3 to 0.8.
    fSat = GUI::Clamp(fSat, f + 0.1f, 1.0f - f);
    const float satMin = GUI::Clamp(fSat - f, 0.1f, 1.0f);
    const float satMax = GUI::Clamp(fSat + f, 0.1f, 1.0f);
    const float start = GUI::Clamp(GUI::Wrap(fHue - h, 0.0f, 1.0f, true), 0.0f, 1.0f);
    const float end = GUI::Clamp(GUI::Wrap(fHue + h, 0.0f, 1.0f, true), 0.0f, 1.0f);
    if (satMin == r.fSrcSatMin && satMax == r.fSrcSatMax && start == r.fSrcHueStart && end == r.fSrcHueEnd)
        return false;
    r.fSrcSatMin = satMin;
    r.fSrcSatMax = satMax;
    r.fSrcHueStart = start;
    r.fSrcHueEnd = end;
    r.UpdateCenters();
    return true;
}

// ---- Hit tests -----------------------------------------------------------------------------------

bool CColorImage::NearHueBoundary(QPointF p, float fHue, float fTol) const
{
    // Turn the point back by the boundary's angle and test it against the band along the
    // positive x axis (y pointing up).
    const QPointF c = Center();
    const double theta = double(HueToAngle(fHue)) * M_PI / 180.0;
    const double ux = p.x() - c.x(), uy = -(p.y() - c.y());
    const double x = ux * std::cos(theta) + uy * std::sin(theta);
    const double y = -ux * std::sin(theta) + uy * std::cos(theta);
    // The band runs from the inner radius to just past the outer one, and extends fTol to either
    // side of the boundary's ray.
    return x >= kInnerRadius && x <= OuterRadius() + fTol && y >= -fTol && y <= fTol;
}

bool CColorImage::InHueSector(QPointF p) const
{
    const float m = GUI::AngleDegrees(Center(), p);
    const float e = HueToAngle(m_pRecord->fSrcHueEnd);
    const float s = HueToAngle(m_pRecord->fSrcHueStart);
    // Angles fall as hue rises, so the sector runs counter-clockwise from the end angle to the
    // start angle. Adding 360 to the mouse angle or to the start angle unwraps a sector that
    // crosses 0 degrees.
    const float mm = e >= m ? m + 360.0f : m;
    return e <= mm && mm <= s + (e >= s ? 360.0f : 0.0f);
}

bool CColorImage::NearSatArc(QPointF p, float fSat, float fTol) const
{
    if (!InHueSector(p)) return false;
    // A point on a hue boundary belongs to the boundary, so no arc is reported there.
    if (NearHueBoundary(p, m_pRecord->fSrcHueStart, kHoverTolerance) ||
        NearHueBoundary(p, m_pRecord->fSrcHueEnd, kHoverTolerance))
        return false;
    return GUI::Abs(GUI::Distance(p, Center()) - SatToRadius(fSat)) <= fTol;
}

bool CColorImage::InRegion(QPointF p) const
{
    if (!InHueSector(p)) return false;
    const float d = GUI::Distance(p, Center());
    return SatToRadius(m_pRecord->fSrcSatMin) <= d && d <= SatToRadius(m_pRecord->fSrcSatMax);
}

// ---- Update pass ---------------------------------------------------------------------------------

bool CColorImage::UpdateHover()
{
    const int before = m_iHovered;
    // A grabbed handle stays hovered wherever the mouse goes. Hit tests run only when nothing is
    // grabbed and the mouse is inside.
    m_iHovered = m_iGrabbed;
    if (m_iGrabbed == eHANDLE_NONE && m_bMouseInside)
    {
        const QPointF p = m_fPntMouse;
        // The test order decides the winner where tests overlap, with the region tested last.
        if (NearSatArc(p, m_pRecord->fSrcSatMin, kHoverTolerance))
            m_iHovered = eHANDLE_SAT_MIN;
        else if (NearSatArc(p, m_pRecord->fSrcSatMax, kHoverTolerance))
            m_iHovered = eHANDLE_SAT_MAX;
        else if (NearHueBoundary(p, m_pRecord->fSrcHueStart, kHoverTolerance))
            m_iHovered = eHANDLE_HUE_START;
        else if (NearHueBoundary(p, m_pRecord->fSrcHueEnd, kHoverTolerance))
            m_iHovered = eHANDLE_HUE_END;
        else if (InRegion(p))
            m_iHovered = eHANDLE_REGION;
        else
            m_iHovered = eHANDLE_NONE;
    }
    // True only when the hovered handle changed, which lets the pass repaint.
    return m_iHovered != before;
}

bool CColorImage::ApplyDrag()
{
    const QPointF c = Center();
    // Exactly at the centre there is no angle, so nothing moves.
    if (m_iGrabbed == eHANDLE_NONE || m_fPntMouse == c) return false;
    QLineF line(c, m_fPntMouse);
    const float length = float(line.length());
    // d is the mouse's angle away from the region centre's direction, corrected by a turn where
    // the difference crosses 0 degrees. For example, 350 minus 10 gives 340, which becomes -20.
    float d = float(line.angle() - QLineF(c, RegionCenterPoint()).angle());
    if (d < -90.0f) d += 360.0f;
    if (d > 90.0f) d -= 360.0f;
    switch (m_iGrabbed)
    {
    case eHANDLE_HUE_START:
        // A hue drag is ignored while the mouse is inside the inner radius.
        if (!(length > kInnerRadius)) return false;
        // Removing the press offset gives the region centre's direction, and adding half the span
        // turns it into the start edge's direction.
        line.setAngle(line.angle() - m_fAngleOffset + m_fHalfHueSpan);
        break;
    case eHANDLE_HUE_END:
        if (!(length > kInnerRadius)) return false;
        line.setAngle(line.angle() - m_fAngleOffset - m_fHalfHueSpan);
        break;
    case eHANDLE_SAT_MIN:
        // A saturation drag acts only while the mouse stays within half the sector angle plus 20
        // degrees of the centre direction.
        if (!(GUI::Abs(d) < m_fHalfHueSpan + 20.0f)) return false;
        // Mouse radius minus the press offset is the region centre's radius; subtracting the half
        // width gives the inner arc's radius.
        line.setLength(length - (m_fHalfSatSpan + m_fRadiusOffset));
        break;
    case eHANDLE_SAT_MAX:
        if (!(GUI::Abs(d) < m_fHalfHueSpan + 20.0f)) return false;
        line.setLength(length - (m_fRadiusOffset - m_fHalfSatSpan));
        break;
    case eHANDLE_REGION:
        if (!(length > kInnerRadius)) return false;
        line.setAngle(line.angle() - m_fAngleOffset);
        line.setLength(length - m_fRadiusOffset);
        break;
    default:
        return false;
    }
    // The line is clamped into the ring so that RadiusToSat and AngleToHue see values inside their
    // ranges.
    line.setLength(GUI::Clamp(float(line.length()), kInnerRadius, OuterRadius()));
    const float sat = RadiusToSat(float(line.length()));
    const float hue = AngleToHue(float(line.angle()));
    switch (m_iGrabbed)
    {
    case eHANDLE_HUE_START:
        SetHueStart(hue);
        break;
    case eHANDLE_HUE_END:
        SetHueEnd(hue);
        break;
    case eHANDLE_SAT_MIN:
        SetSatMin(sat);
        break;
    case eHANDLE_SAT_MAX:
        SetSatMax(sat);
        break;
    default:
        MoveRegion(hue, sat);
        break;
    }
    // True whenever a drag was applied, whether or not the setter changed the record.
    return true;
}

bool CColorImage::UpdateHalo()
{
    const int d = Diameter();
    if (d <= 0) return false;
    // The halo is shared by all wheels and is rebuilt only when the diameter changes.
    if (!s_imgHalo.isNull() && s_imgHalo.width() == d && s_imgHalo.height() == d) return false;
    s_imgHalo = QImage(d, d, QImage::Format_ARGB32);
    s_imgHalo.fill(QColor(0, 0, 0));
    QPainter painter(&s_imgHalo);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = Center();
    const QColor light = GetBackgroundColorLight();
    // A is the distance from the centre to the contents' corner, so the first discs cover the
    // whole square.
    const float A = GUI::Distance(c, GUI::GetContentsRectF(this).topLeft());
    const float v = OuterRadius() + 10.0f;
    auto disc = [&painter, c](float radius, const QColor& color)
    {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        GUI::DrawCircleF(&painter, c, radius);
    };
    // Thirty-two discs shrink from A to v and fade from the light background colour toward dark
    // with t squared. The darkening therefore gathers toward the wheel, and later discs paint over
    // earlier ones.
    for (int i = 0; i < 32; ++i)
    {
        const float t = float(i) / 32.0f;
        disc(GUI::Clamp(A + t * (v - A), v, A), GUI::InterpolateColor(light, kHaloDark, t * t));
    }
    disc(v, kHaloDark);
    for (int i = 0; i < 32; ++i)
    {
        const float t = float(i) / 32.0f;
        // Then 32 discs shrink from radius 40 to 0 while lightening from dark toward the light
        // colour.
        disc(GUI::Clamp(40.0f - 40.0f * t, 0.0f, 40.0f), GUI::InterpolateColor(kHaloDark, light, t));
    }
    return true;
}

bool CColorImage::UpdateWheelPicture()
{
    const int d = Diameter();
    if (d <= 0) return false;
    // The base wheel is shared and regenerated only when the size changes. If drawing fails,
    // nothing else is built.
    if (s_imgBase.isNull() || s_imgBase.width() != d || s_imgBase.height() != d)
    {
        QImage base(d, d, QImage::Format_ARGB32);
        if (!GUI::DrawHueWheel(base, 6.0f, kInnerRadius, 1.0f, 0.1f, 1.0f, true, false)) return false;
        s_imgBase = base;
        std::printf("ColorModule::CColorImage(): Base color circle image generated.\n");
    }
    // The wheel image counts as ready only when it views the current shared buffer at this size.
    // After a resize creates a new buffer, the view must be rebuilt.
    const bool viewOfBuffer = !m_imgWheel.isNull() && m_imgWheel.width() == d && m_imgWheel.height() == d &&
                              s_bufShared.GetWidth() == d && s_bufShared.GetHeight() == d &&
                              m_imgWheel.constBits() == reinterpret_cast<const uchar*>(s_bufShared.RawData());
    if (!viewOfBuffer)
    {
        if (s_bufShared.GetWidth() != d || s_bufShared.GetHeight() != d || s_bufShared.RawData() == nullptr)
        {
            s_bufShared.Create(QSize(d, d), Helper::eCP_ON_FIRST_USE);
            std::printf("ColorModule::CColorImage(): Image buffer created.\n");
        }
        // The QImage wraps the buffer's memory without owning it, with 4 bytes per pixel in each
        // row. The buffer must stay alive while any wheel's image views it.
        m_imgWheel =
            QImage(reinterpret_cast<uchar*>(s_bufShared.GetData()), d, d, d * 4, QImage::Format_ARGB32);
        m_imgWheel.fill(Qt::transparent);
        // The freshly cleared buffer holds no wheel's picture, so no wheel may skip recolouring.
        s_pBufferOwner = nullptr;
        std::printf("ColorModule::CColorImage(): image object created.\n");
    }
    return Recolor();
}

// Dims the base wheel's colours outside the layer's selection into the shared buffer.
bool CColorImage::Recolor()
{
    const int d = Diameter();
    // If the buffer, base and view are out of step in size, nothing is written.
    if (s_bufShared.GetWidth() != d || s_bufShared.GetHeight() != d || s_imgBase.width() != d ||
        s_imgBase.height() != d || m_imgWheel.width() != d || m_imgWheel.height() != d)
        return false;
    const SLayerData& r = *m_pRecord;
    // k scales brightness with the source value: value 0 gives 0.25 and value 1 gives 1.
    const float k = GUI::Clamp(0.75f * r.fSrcVal + 0.25f, 0.25f, 1.0f);
    const float centre = float(d - 1) * 0.5f;
    const float outer = OuterRadius() + 2.0f;
    const float outerSquared = outer * outer;
    for (int y = 0; y < d; ++y)
    {
        const QRgb* src = reinterpret_cast<const QRgb*>(s_imgBase.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(m_imgWheel.scanLine(y));
        for (int x = 0; x < d; ++x)
        {
            const QRgb pixel = src[x];
            const float dx = float(x) - centre, dy = float(y) - centre;
            const float q = dx * dx + dy * dy;
            // Transparent pixels are copied unchanged. So are pixels within a squared distance of
            // 2304 from the centre and those beyond the outer radius plus 2.
            if (qAlpha(pixel) == 0 || q < 2304.0f || q > outerSquared)
            {
                dst[x] = pixel;
                continue;
            }
            const float red = float(qRed(pixel)) / 255.0f, green = float(qGreen(pixel)) / 255.0f,
                        blue = float(qBlue(pixel)) / 255.0f;
            const float value = std::max(red, std::max(green, blue));
            // m is the engine's selection weight for this pixel's colour, taken with the layer's
            // edges, softness and invert flag.
            const float m =
                MP_CM_CalcSelectionWeight(red, green, blue, r.fSrcHueStart, r.fSrcHueEnd, r.fSrcSatMin,
                                          r.fSrcSatMax, value, r.fSoftness, r.bInvert ? 1 : 0, 0);
            // A weight of 0 halves the pixel and a weight of 1 keeps it, before the factor k.
            // Alpha is forced to opaque.
            const float f = GUI::Clamp(0.5f * m + 0.5f, 0.5f, 1.0f) * k;
            dst[x] = qRgba(int(float(qRed(pixel)) * f), int(float(qGreen(pixel)) * f),
                           int(float(qBlue(pixel)) * f), 255);
        }
    }
    s_pBufferOwner = this;
    return true;
}

bool CColorImage::UpdatePass(unsigned int uiUpdateFlags)
{
    bool changed = UpdateHover();
    // Hover is resolved before the drag, and both run on every pass. Putting the call before ||
    // keeps it from being short-circuited.
    changed = ApplyDrag() || changed;
    if ((uiUpdateFlags & 0x10u) != 0)
    {
        changed = UpdateHalo() || changed;
        changed = UpdateWheelPicture() || changed;
    }
    // repaint() paints at once, so this wheel draws from the shared buffer before the next wheel's
    // pass recolours it.
    if (changed) repaint();
    return changed;
}

// ---- Mouse ---------------------------------------------------------------------------------------

void CColorImage::mousePressEvent(QMouseEvent* e)
{
    m_bMouseInside = true;
    m_fPntMouse = e->position();
    // The handle under the mouse at the press becomes the grabbed one. The offsets taken next keep
    // the grab point's place relative to the region centre during the drag.
    m_iGrabbed = m_iHovered;
    const QPointF c = Center();
    const QLineF toMouse(c, m_fPntMouse);
    const QLineF toRegion(c, RegionCenterPoint());
    m_fAngleOffset = float(toMouse.angle() - toRegion.angle());
    m_fRadiusOffset = float(toMouse.length() - toRegion.length());
    // Half the hue span in degrees: a span of 0.2 gives 36.
    m_fHalfHueSpan = HueSpan(m_pRecord->fSrcHueStart, m_pRecord->fSrcHueEnd) * 0.5f * 360.0f;
    // Half the saturation width is converted to pixels with the 0.9 slope of SatToRadius. A width
    // of 0.45 on a ring 90 pixels deep gives 22.5.
    m_fHalfSatSpan = GUI::Clamp(m_pRecord->fSrcSatMax - m_pRecord->fSrcSatMin, 0.0f, 1.0f) * 0.5f / 0.9f *
                     (OuterRadius() - kInnerRadius);
    emit SigUpdate(0);
}

void CColorImage::mouseMoveEvent(QMouseEvent* e)
{
    m_bMouseInside = true;
    m_fPntMouse = e->position();
    unsigned int flags = 0;
    if (m_iGrabbed != eHANDLE_NONE)
        flags = (m_pHost != nullptr && m_pHost->IsRealtimeUpdate()) ? 0x73u : 0x10u;
    emit SigUpdate(flags);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* /*e*/)
{
    m_iGrabbed = eHANDLE_NONE;
    // Releasing the button ends the grab and sends a full update word.
    emit SigUpdate(0x73);
}

void CColorImage::leaveEvent(QEvent* /*e*/)
{
    // Hover testing stops until the mouse comes back.
    m_fPntMouse = QPointF(0.0, 0.0);
    m_bMouseInside = false;
    emit SigUpdate(0);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* /*e*/)
{
    bool changed = false;
    // Double-clicking an arc sets it to its limit, 0.1 or 1. On the region both arcs are set, so
    // the ring takes the whole saturation range that the setters' rules allow.
    if (m_iHovered == eHANDLE_SAT_MIN || m_iHovered == eHANDLE_REGION) changed = SetSatMin(0.1f) || changed;
    if (m_iHovered == eHANDLE_SAT_MAX || m_iHovered == eHANDLE_REGION) changed = SetSatMax(1.0f) || changed;
    if (changed) emit SigUpdate(0x73);
}

void CColorImage::showEvent(QShowEvent* e)
{
    // Showing the wheel again forces a new greyscale picture, because another wheel may have taken
    // the shared grey image.
    m_bGreyMade = false;
    GUI::CBaseLabel::showEvent(e);
}

// ---- Painting ------------------------------------------------------------------------------------

bool CColorImage::IsShownActive() const
{
    const QWidget* panel = parentWidget();
    // The wheel looks active only when its layer is active and its panel is enabled, or the wheel
    // itself when it has no panel.
    return m_pRecord->bActive && (panel != nullptr ? panel->isEnabled() : isEnabled());
}

void CColorImage::PaintWheel(QPainter& painter, bool bActive)
{
    const QRectF contents = GUI::GetContentsRectF(this);
    const int d = Diameter();
    const QPointF c = Center();
    const float R = OuterRadius();
    // Source composition makes the fill replace the pixels, alpha included, instead of blending
    // over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (bActive)
    {
        painter.fillRect(contents, QColor(0, 0, 0));
        if (s_imgHalo.width() == d && s_imgHalo.height() == d)
            painter.drawImage(contents.topLeft(), s_imgHalo);
    }
    else
        painter.fillRect(contents, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Another wheel may have recoloured the shared buffer since this one was drawn.
    if (s_pBufferOwner != this) Recolor();
    if (m_imgWheel.width() == d && m_imgWheel.height() == d && s_bufShared.GetWidth() == d &&
        s_bufShared.GetHeight() == d)
        painter.drawImage(contents.topLeft(), m_imgWheel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Each ring is drawn twice: 3 pixels dark, then a 1-pixel lighter line on top.
    for (const auto& ring : {std::pair<int, int>(3, 31), std::pair<int, int>(1, 63)})
    {
        painter.setPen(QPen(QColor(ring.second, ring.second, ring.second), ring.first, Qt::SolidLine));
        GUI::DrawCircleF(&painter, c, R);
        GUI::DrawCircleF(&painter, c, kInnerRadius);
    }
    QColor guide(255, 255, 255);
    guide.setAlphaF(0.25f);
    painter.setPen(QPen(guide, 1, Qt::DotLine));
    const float rMin = SatToRadius(m_pRecord->fSrcSatMin), rMax = SatToRadius(m_pRecord->fSrcSatMax);
    // Dotted guides are drawn only when rMin is above 55 and rMax stays more than 5 inside the
    // outer ring.
    if (rMin > 55.0f) GUI::DrawCircleF(&painter, c, rMin);
    if (rMax < R - 5.0f) GUI::DrawCircleF(&painter, c, rMax);
    PaintHandles(painter);
}

void CColorImage::PaintHandles(QPainter& painter)
{
    const SLayerData& r = *m_pRecord;
    const QPointF c = Center();
    const float R = OuterRadius();
    const float rMin = SatToRadius(r.fSrcSatMin), rMax = SatToRadius(r.fSrcSatMax);
    auto boundary = [&](int handle, float hue)
    {
        // The outer parts of a boundary light up only for that boundary. Its middle part also
        // lights up while the whole region is hovered.
        const bool hot = m_iHovered == handle || m_iGrabbed == handle;
        const bool hotMiddle = m_iHovered == handle || m_iHovered == eHANDLE_REGION;
        QLineF ray(c, c + QPointF(1.0, 0.0));
        ray.setAngle(HueToAngle(hue));
        auto segment = [&](float from, float to, const QColor& color)
        {
            QLineF a = ray, b = ray;
            a.setLength(from);
            b.setLength(to);
            painter.setPen(QPen(color, 3, Qt::SolidLine));
            painter.drawLine(a.p2(), b.p2());
        };
        segment(kInnerRadius, rMin, wheelHandleColor(hot, 111));
        segment(rMax, R, wheelHandleColor(hot, 111));
        segment(rMin, rMax, wheelHandleColor(hotMiddle, 159));
    };
    auto arc = [&](int handle, float sat)
    {
        const bool hot = m_iHovered == handle || m_iHovered == eHANDLE_REGION;
        painter.setPen(QPen(wheelHandleColor(hot, 159), 3, Qt::SolidLine));
        const float startAngle = HueToAngle(r.fSrcHueStart), endAngle = HueToAngle(r.fSrcHueEnd);
        // Each arc starts at the end edge's angle and sweeps counter-clockwise to the start edge's
        // angle.
        GUI::DrawArcF(&painter, c, SatToRadius(sat), endAngle, GUI::WrapHue(startAngle - endAngle));
    };
    const bool nearBoundary =
        m_bMouseInside && (NearHueBoundary(m_fPntMouse, r.fSrcHueStart, kHoverTolerance) ||
                           NearHueBoundary(m_fPntMouse, r.fSrcHueEnd, kHoverTolerance));
    const bool nearArc = m_bMouseInside && (NearSatArc(m_fPntMouse, r.fSrcSatMin, kHoverTolerance) ||
                                            NearSatArc(m_fPntMouse, r.fSrcSatMax, kHoverTolerance));
    // What is drawn last lies on top. Near a boundary the boundaries come last; near an arc the
    // arcs do.
    if (nearBoundary)
    {
        arc(eHANDLE_SAT_MIN, r.fSrcSatMin);
        arc(eHANDLE_SAT_MAX, r.fSrcSatMax);
        boundary(eHANDLE_HUE_START, r.fSrcHueStart);
        boundary(eHANDLE_HUE_END, r.fSrcHueEnd);
    }
    else if (nearArc)
    {
        boundary(eHANDLE_HUE_START, r.fSrcHueStart);
        boundary(eHANDLE_HUE_END, r.fSrcHueEnd);
        arc(eHANDLE_SAT_MIN, r.fSrcSatMin);
        arc(eHANDLE_SAT_MAX, r.fSrcSatMax);
    }
    else
    {
        boundary(eHANDLE_HUE_START, r.fSrcHueStart);
        arc(eHANDLE_SAT_MIN, r.fSrcSatMin);
        boundary(eHANDLE_HUE_END, r.fSrcHueEnd);
        arc(eHANDLE_SAT_MAX, r.fSrcSatMax);
    }
}

void CColorImage::paintEvent(QPaintEvent* /*e*/)
{
    const QRectF contents = GUI::GetContentsRectF(this);
    if (contents.isEmpty()) return;
    const bool active = IsShownActive();
    const int d = Diameter();
    if (!active)
    {
        const QSize size = contentsRect().size();
        // The grey image is shared, so it is redrawn when the size changed or another wheel last
        // drew into it.
        if (s_imgGrey.size() != size || s_pGreyOwner != this)
        {
            if (s_imgGrey.size() != size) s_imgGrey = QImage(size, QImage::Format_ARGB32);
            m_bGreyMade = false;
        }
        if (!m_bGreyMade)
        {
            {
                QPainter greyPainter(&s_imgGrey);
                // The translation maps the widget's contents rectangle onto the grey image's
                // origin.
                greyPainter.translate(-contents.topLeft());
                PaintWheel(greyPainter, false);
            }
            // The wheel is drawn in colour first and then turned grey in place.
            GUI::ToGrayscale(s_imgGrey);
            s_pGreyOwner = this;
            m_bGreyMade = true;
            std::printf("ColorModule::CColorImage::paintEvent(): Greyscale image generated.\n");
        }
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contents, QColor(0, 0, 0));
        if (s_imgHalo.width() == d && s_imgHalo.height() == d)
            painter.drawImage(contents.topLeft(), s_imgHalo);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(contents.topLeft(), s_imgGrey);
        return;
    }
    // Painting in the active state drops this wheel's grey copy, so the next inactive paint
    // redraws it.
    m_bGreyMade = false;
    QPainter painter(this);
    PaintWheel(painter, true);
}

} // namespace ColorModule
