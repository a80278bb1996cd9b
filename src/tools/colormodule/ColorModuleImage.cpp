/*
 * Shows the colour module's working picture, either the host's result or post-processing image
 * converted to 32-bit or a hue wheel, zooms it inside the drawing rectangle, lays a pickable or
 * modified-mask overlay over it and lets the user pick source and destination colours with a
 * pipette cursor and a magnifier. Update(flags) drives one pass in a fixed order: wheel rebuild,
 * calculation through the host, conversion of the shown picture, overlay, then cursor, magnifier,
 * repaint and the mouse-colour signal. Every zoom change goes through SetZoom, whose
 * UpdateGeometry derives the picture rectangle, the visible area and the scales that painting and
 * mouse mapping read. The host's layer state is asked again on each call; nothing of it is cached
 * here.
 */
#include "tools/colormodule/ColorModuleImage.h"

#include "engine/operators/colormodule/MP_ColorModule.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/painter/MP_PainterBrush.h"
#include "gui/GUI_Helpers.h"
#include "project/PlaneExport.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

namespace ColorModule
{

namespace
{
// Each zoom step multiplies or divides the zoom by this; the zoom slider is linear in the
// logarithm to this base.
constexpr float kZoomStep = 1.1f;
// The magnifier is only shown while one image pixel covers at most this many screen pixels.
constexpr float kMagnifierMaxScale = 5.0f;

// A 32-bit view of an ARGB buffer of the given size.
QImage viewOfArgbBuffer(Helper::CARGB32Buffer& buffer, QImage::Format format)
{
    // Four bytes per pixel and no padding; the QImage does not own the pixels, so the buffer must
    // keep its allocation for as long as the view is used.
    return QImage(reinterpret_cast<uchar*>(buffer.GetData()), buffer.GetWidth(), buffer.GetHeight(),
                  buffer.GetWidth() * 4, format);
}

// Sizes a mask to the image and clears it; false when the size cannot be held.
bool clearedMask(Helper::CMono16Buffer& mask, int width, int height)
{
    // Create can throw for a size that cannot be held; that is reported as false instead of
    // leaving the caller.
    try
    {
        mask.Create(QSize(width, height), Helper::eCP_ON_FIRST_USE);
    }
    catch (const std::exception&)
    {
        return false;
    }
    if (mask.GetData() == nullptr) return false;
    // Zeroes width times height 16-bit values; the multiplication is done in size_t so large
    // images do not overflow int.
    std::memset(mask.GetData(), 0, std::size_t(width) * std::size_t(height) * sizeof(unsigned short));
    return true;
}
} // namespace

// ---- Magnifier -----------------------------------------------------------------------------------

CMagnifier::CMagnifier(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_imgPixels(kSize, kSize, QImage::Format_ARGB32)
{
    // Black until UpdateMagnifier fills the cells.
    m_imgPixels.fill(QColor(0, 0, 0));
    // Mouse events fall through to the view below, so the view keeps receiving moves while the
    // magnifier sits near the cursor.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    // One pixel of border on each side around the kSize by kSize cells.
    setFixedSize(kSize * kCellSize + 2, kSize * kCellSize + 2);
}

void CMagnifier::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(31, 31, 31));
    // Each magnifier pixel is scaled up to a kCellSize square.
    painter.drawImage(QRect(1, 1, kSize * kCellSize, kSize * kCellSize), m_imgPixels);
    // The pixel that would be picked.
    const int middle = kSize / 2;
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Outlines the middle cell, the one under the cursor.
    painter.drawRect(1 + middle * kCellSize, 1 + middle * kCellSize, kCellSize - 1, kCellSize - 1);
}

// ---- View ----------------------------------------------------------------------------------------

CImage::CImage(IModuleHost* pHost, QWidget* parent) : GUI::CBaseLabel(parent), m_pHost(pHost)
{
    SetMargin(0.0f);
    // Tracking delivers mouse moves without a pressed button, which the cursor, magnifier and
    // colour readout need.
    setMouseTracking(true);
    setMinimumSize(64, 64);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The magnifier is a child tool-tip window, hidden until a source colour is picked.
    m_pMagnifier = new CMagnifier(this);
    m_pMagnifier->hide();
}

CImage::~CImage()
{
    // An override cursor left set would stay on the whole application after the view is gone.
    ReleaseOverrideCursor();
}

// ---- Zoom ----------------------------------------------------------------------------------------

float CImage::GetMaxZoom() const
{
    // Ten times the larger ratio of image size to drawing size, at least 1; for example a
    // 4000×3000 picture in an 800×600 rectangle gives 10 × 5 = 50.
    const QRectF d = GetDrawingRect();
    if (!(d.width() > 0.0 && d.height() > 0.0) || m_imgDisplayed.isNull()) return 1.0f;
    const float z = 10.0f * std::max(float(m_imgDisplayed.width() / d.width()),
                                     float(m_imgDisplayed.height() / d.height()));
    return std::max(z, 1.0f);
}

// The larger image-to-drawing ratio times fFactor, at least 1; for example 4000×3000 in 800×700
// gives max(5, 4.29) = 5 for a factor of 1.
float CImage::GetPixelZoom(float fFactor) const
{
    const QRectF d = GetDrawingRect();
    if (!(d.width() > 0.0 && d.height() > 0.0) || m_imgDisplayed.isNull()) return 1.0f;
    const float z = std::max(float(fFactor * m_imgDisplayed.width() / d.width()),
                             float(fFactor * m_imgDisplayed.height() / d.height()));
    return std::max(z, 1.0f);
}

void CImage::UpdateGeometry()
{
    // Neutral values first, so every early return leaves an empty picture rectangle, which
    // painting and MapToImage treat as nothing to show.
    m_fDisplayScale = m_fFitScale = 1.0f;
    m_dOffsetX = m_dOffsetY = 0.0;
    m_dLetterboxX = m_dLetterboxY = 1.0;
    m_fRectPicture = m_fRectVisibleArea = QRectF(0, 0, 0, 0);
    const QRectF d = GetDrawingRect();
    if (!(m_fZoom > 0.0f) || !(d.width() > 0.0 && d.height() > 0.0) || m_imgDisplayed.isNull()) return;
    const double W = m_imgDisplayed.width(), H = m_imgDisplayed.height();
    // F is the picture's aspect matched to the drawing size; the letterbox ratios tell how much of
    // the rectangle it fills.
    const QSizeF F = GUI::MatchAspectF(d.size(), QSizeF(W, H));
    if (!(F.width() > 0.0 && F.height() > 0.0)) return;
    m_dLetterboxX = d.width() / F.width();
    m_dLetterboxY = d.height() / F.height();
    const QSizeF S = F * double(m_fZoom);
    // The picture's edge never moves inside the drawing rectangle.
    QPointF low(0.5, 0.5), high(0.5, 0.5);
    // The zoom centre is limited so that half the drawing width fits on each side; for example S
    // width 2000 in d width 800 gives a centre range 0.2..0.8, and a picture no wider than d stays
    // centred at 0.5.
    if (S.width() > d.width())
    {
        low.setX(0.5 * d.width() / S.width());
        high.setX(1.0 - 0.5 * d.width() / S.width());
    }
    if (S.height() > d.height())
    {
        low.setY(0.5 * d.height() / S.height());
        high.setY(1.0 - 0.5 * d.height() / S.height());
    }
    m_fPntZoomCenter = GUI::ClampPointF(m_fPntZoomCenter, low, high);
    // Places the zoom centre in the middle of the drawing rectangle.
    m_dOffsetX = d.width() / 2.0 - S.width() * m_fPntZoomCenter.x();
    m_dOffsetY = d.height() / 2.0 - S.height() * m_fPntZoomCenter.y();
    m_fRectPicture = QRectF(d.x() + m_dOffsetX, d.y() + m_dOffsetY, S.width(), S.height());
    // A zoomed picture whose edge lies exactly on the drawing rectangle's edge (centre at the
    // end of its range) still shows only part of its width.
    double vx = 0.0, vw = 1.0, vy = 0.0, vh = 1.0;
    if (S.width() > d.width())
    {
        // The visible area is in fractions of the zoomed picture, starting where the drawing
        // rectangle's left edge cuts it.
        vx = std::max(d.x() - m_fRectPicture.left(), 0.0) / S.width();
        vw = d.width() / S.width();
    }
    if (S.height() > d.height())
    {
        vy = std::max(d.y() - m_fRectPicture.top(), 0.0) / S.height();
        vh = d.height() / S.height();
    }
    m_fRectVisibleArea = QRectF(vx, vy, vw, vh);
    // Screen pixels per image pixel, averaged over both axes; the fit scale is the same at zoom 1.
    m_fDisplayScale = float((S.width() / W + S.height() / H) / 2.0);
    m_fFitScale = float((F.width() / W + F.height() / H) / 2.0);
}

void CImage::SetZoom(QPointF fPntCenterRel, float fZoom)
{
    m_fPntZoomCenter = fPntCenterRel;
    // The zoom stays within 1..GetMaxZoom, whatever the caller asks.
    m_fZoom = GUI::Clamp(fZoom, 1.0f, GetMaxZoom());
    UpdateGeometry();
    // The clamped visible area is emitted after every zoom change, so a listener can follow the
    // shown part.
    emit SigSetZoomArea(m_fRectVisibleArea);
    update();
}

void CImage::StepZoom(float fZoom)
{
    SetZoom(m_fPntZoomCenter, fZoom);
    // Zoom steps from user controls also ask for an update pass with no flags.
    emit SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF fPntCenterRel)
{
    // A hidden view ignores the zoom centre, since its drawing rectangle need not be current.
    if (!isVisible()) return;
    SetZoom(fPntCenterRel, m_fZoom);
}

void CImage::OnDoubleClick(QPointF rfPntPos)
{
    if (!isVisible()) return;
    // Only a click inside the contents and on the picture counts.
    if (!QRectF(contentsRect()).contains(rfPntPos) || !m_fRectPicture.contains(rfPntPos)) return;
    // At zoom 1 the view zooms to the pixel zoom around the clicked point; otherwise it returns to
    // zoom 1 and keeps the centre.
    if (GUI::FuzzyCompare(m_fZoom, 1.0f))
        SetZoom(MapToImage(rfPntPos), GetPixelZoom(1.0f));
    else
        SetZoom(m_fPntZoomCenter, 1.0f);
    emit SigUpdate(0);
}

void CImage::OnWheel(int iDelta)
{
    if (!isVisible()) return;
    // Only the sign of the delta matters; zero zooms in.
    StepZoom(iDelta >= 0 ? m_fZoom * kZoomStep : m_fZoom / kZoomStep);
}

void CImage::OnZoomIn()
{
    if (!isVisible()) return;
    StepZoom(m_fZoom * kZoomStep);
}

void CImage::OnZoomOut()
{
    if (!isVisible()) return;
    StepZoom(m_fZoom / kZoomStep);
}

void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    StepZoom(GetPixelZoom(1.0f));
}

float CImage::GetZoomSliderPosition() const
{
    // Position = log of the zoom over log of the maximum zoom; for example with maximum 50 (about
    // 41.05 steps) a zoom of 1.1^20 gives about 0.49.
    const float maxSteps = GUI::LogBase(kZoomStep, GetMaxZoom());
    return GUI::NormalizedPosition(0.0f, maxSteps, GUI::LogBase(kZoomStep, m_fZoom));
}

void CImage::SetZoomSliderPosition(float fPosition)
{
    const float maxSteps = GUI::LogBase(kZoomStep, GetMaxZoom());
    // The inverse of GetZoomSliderPosition, with the position clamped so the zoom stays in
    // 1..maximum.
    const float zoom = std::pow(kZoomStep, GUI::Clamp(fPosition * maxSteps, 0.0f, maxSteps));
    SetZoom(m_fPntZoomCenter, zoom);
    emit SigUpdate(0);
}

// ---- Picking -------------------------------------------------------------------------------------

QPointF CImage::MapToImage(QPointF fPntPos) const
{
    const QRectF contents = QRectF(contentsRect());
    // (-1, -1) when there is no picture; points beside the picture map outside 0..1.
    if (m_fRectPicture.isEmpty() || contents.isEmpty()) return QPointF(-1.0, -1.0);
    const QPointF r = GetRelativePosition(fPntPos);
    return QPointF((r.x() * contents.width() - m_fRectPicture.x()) / m_fRectPicture.width(),
                   (r.y() * contents.height() - m_fRectPicture.y()) / m_fRectPicture.height());
}

// The relative point is truncated to a pixel and clamped to the image, so points outside map to an
// edge pixel; for example 1.0 on a 640 wide image gives 640, clamped to 639, and -1 gives 0.
bool CImage::PickColor(const QImage& image, QPointF fPntRel, bool bWithAlpha, QColor& color)
{
    color = QColor(0, 0, 0);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
    const int x = std::clamp(int(fPntRel.x() * image.width()), 0, image.width() - 1);
    const int y = std::clamp(int(fPntRel.y() * image.height()), 0, image.height() - 1);
    color = image.pixelColor(x, y);
    if (!bWithAlpha) color.setAlpha(255);
    return true;
}

bool CImage::IsPickable(QPointF fPntRel) const
{
    if (m_pHost == nullptr) return false;
    QColor color;
    // Source picking wins over destination picking; a source pixel counts when its overlay pixel
    // is less than half opaque.
    if (m_pHost->GetSrcPickingLayer() >= 0)
        return PickColor(m_imgOverlay, fPntRel, true, color) && color.alphaF() < 0.5f;
    if (m_pHost->GetDstPickingLayer() >= 0)
        return PickColor(m_imgDisplayed, fPntRel, false, color) && color.valueF() > 0.0f;
    return false;
}

void CImage::ReleaseOverrideCursor()
{
    // Qt keeps override cursors on a stack; the flag makes each set view restore exactly once.
    if (!m_bOverrideCursorSet) return;
    QGuiApplication::restoreOverrideCursor();
    m_bOverrideCursorSet = false;
}

void CImage::UpdateCursor()
{
    if (m_bMouseInside && m_pHost != nullptr && m_pHost->IsPicking())
    {
        const QCursor cursor =
            IsPickable(MapToImage(m_fPntCursor)) ? g_cursorPipette : QCursor(Qt::ForbiddenCursor);
        // While the view's cursor is already pushed, the top is replaced instead of pushing
        // another.
        if (m_bOverrideCursorSet)
            GUI::SetOverrideCursor(cursor);
        else
        {
            QGuiApplication::setOverrideCursor(cursor);
            m_bOverrideCursorSet = true;
        }
        return;
    }
    ReleaseOverrideCursor();
}

void CImage::UpdateMagnifier()
{
    // Shown only during source picking, with the mouse inside and the picture not zoomed beyond
    // kMagnifierMaxScale.
    const bool shown = m_bMouseInside && m_fDisplayScale <= kMagnifierMaxScale && m_pHost != nullptr &&
                       m_pHost->GetSrcPickingLayer() >= 0;
    if (!shown)
    {
        m_pMagnifier->hide();
        return;
    }
    m_pMagnifier->move(mapToGlobal(m_fPntCursor.toPoint()) + QPoint(10, 10));
    QImage& pixels = m_pMagnifier->Picture();
    pixels.fill(QColor(0, 0, 0));
    const QRectF contents = QRectF(contentsRect());
    const QColor pm = m_pHost->GetPMColor();
    const int half = CMagnifier::kSize / 2;
    for (int i = 0; i < CMagnifier::kSize; ++i)
    {
        for (int j = 0; j < CMagnifier::kSize; ++j)
        {
            // Each cell is one screen pixel around the cursor, mapped through the picture; cells
            // beside the picture stay black and unpickable ones take the pickable-mask colour.
            const QPointF point(m_fPntCursor.x() - half + j, m_fPntCursor.y() - half + i);
            if (!contents.contains(point) || !m_fRectPicture.contains(point)) continue;
            const QPointF rel = MapToImage(point);
            QColor color;
            if (m_bMouseInside && IsPickable(rel) && PickColor(m_imgDisplayed, rel, false, color))
                pixels.setPixelColor(j, i, color);
            else
                pixels.setPixelColor(j, i, pm);
        }
    }
    m_pMagnifier->show();
    m_pMagnifier->raise();
    m_pMagnifier->update();
}

// ---- Pictures ------------------------------------------------------------------------------------

bool CImage::CreateColorWheelImage()
{
    const QRectF d = GetDrawingRect();
    const int size = int(std::min(d.width(), d.height()));
    std::printf("ColorModule::CImage::CreateColorWheelImage() -> Size: %d\n", size);
    if (size <= 0) return false;
    // Must be read before Create, which can reallocate the buffer the shown picture still points
    // to.
    const bool showingWheel =
        !m_imgDisplayed.isNull() && m_imgDisplayed.constBits() == m_imgWheel.constBits();
    m_bufWheel.Create(QSize(size, size), Helper::eCP_ON_FIRST_USE);
    std::memset(m_bufWheel.GetData(), 0, std::size_t(size) * std::size_t(size) * 4);
    // RGB32 ignores the alpha byte of the cleared buffer.
    m_imgWheel = viewOfArgbBuffer(m_bufWheel, QImage::Format_RGB32);
    // The shown picture may have been the wheel's old buffer.
    if (showingWheel)
    {
        m_imgDisplayed = m_imgWheel;
        UpdateGeometry();
    }
    return GUI::DrawHueWheel(m_imgWheel, 10.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, true);
}

bool CImage::SetDisplayedImage()
{
    if (m_bWheelMode)
    {
        if (m_imgWheel.isNull()) return false;
        // The zoom is saved only once (a positive saved zoom marks it), so repeated calls in wheel
        // mode keep the first value; the wheel itself is shown at zoom 1.
        if (!(m_fSavedZoom > 0.0f)) m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_imgDisplayed = m_imgWheel;
    }
    else
    {
        // Leaving wheel mode restores the saved zoom and marks it unused with -1.
        if (m_fSavedZoom > 0.0f)
        {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        if (m_pHost == nullptr) return false;
        const Helper::SImageView source =
            m_bShowApplicationImage ? m_pHost->GetPostProcessingImage() : m_pHost->GetResultImage();
        if (!source.IsValid()) return false;
        m_bufDisplay.Create(QSize(source.width, source.height), Helper::eCP_ON_FIRST_USE);
        // The 48-bit source is converted into the display buffer on every call, so the shown
        // picture follows the host's current pixels.
        MP_MT_ConvertRGB48ToARGB32(source.width, source.height, source.data, m_bufDisplay.GetData());
        m_imgDisplayed = viewOfArgbBuffer(m_bufDisplay, QImage::Format_ARGB32);
    }
    UpdateGeometry();
    return true;
}

bool CImage::GeneratePickableMask()
{
    std::printf("ColorModule::CImage::GeneratePickableMask()\n");
    if (m_pHost == nullptr) return false;
    const Helper::SImageView image = m_pHost->GetResultImage();
    // The mask is sized to the result image and cleared before the engine writes it; the engine's
    // status 0 is success.
    if (!image.IsValid() || !clearedMask(m_bufMask, image.width, image.height)) return false;
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, image.data, m_bufMask.GetData(),
                                               image.width, image.height) == 0;
}

bool CImage::CreateModifiedMask()
{
    if (m_pHost == nullptr) return false;
    const int open = m_pHost->GetOpenLayer();
    // Needs an open, active layer.
    if (open < 0) return false;
    const SLayerData record = m_pHost->GetLayerRecord(open);
    if (!record.bActive) return false;
    const Helper::SImageView base = m_pHost->GetMaskBaseImage();
    if (!base.IsValid() || !clearedMask(m_bufMask, base.width, base.height)) return false;
    try
    {
        // Calculates the mask base from the layers before the open one (count = open index);
        // preparation can throw on mismatched sizes, which is caught and reported as false.
        if (!m_pHost->CalcModuleImage(open, true)) return false;
    }
    catch (const std::exception& e)
    {
        std::printf("ColorModule::CImage::CreateModifiedMask() -> %s\n", e.what());
        return false;
    }
    // The selection settings of the open layer are applied to the mask-base image.
    return MP_CM_CreateGrey16MaskBySelection(record.fSrcHueStart, record.fSrcHueEnd, record.fSrcSatMin,
                                             record.fSrcSatMax, record.fSrcVal, record.fSoftness,
                                             record.bInvert ? 1 : 0, base.data, m_bufMask.GetData(),
                                             base.width, base.height) == 0;
}

bool CImage::UpdateMaskOverlay()
{
    if (m_pHost == nullptr) return false;
    const Helper::SImageView result = m_pHost->GetResultImage();
    const Helper::SImageView base = m_pHost->GetMaskBaseImage();
    // Both working images must exist with equal sizes, so the overlay matches the picture it lies
    // on.
    if (!result.IsValid() || !base.IsValid() || result.width != base.width || result.height != base.height)
        return false;
    QColor color;
    // Source picking shows the pickable mask; otherwise the open layer's modified mask only when
    // that layer asks for it and the mask can be made.
    if (m_pHost->GetSrcPickingLayer() >= 0)
    {
        if (!GeneratePickableMask()) return false;
        color = m_pHost->GetPMColor();
    }
    else if (m_pHost->GetOpenLayer() >= 0 &&
             m_pHost->GetLayerRecord(m_pHost->GetOpenLayer()).bShowModifiedMask && CreateModifiedMask())
        color = m_pHost->GetMMColor();
    else
        return false;
    if (!m_bufMask.IsValid()) return false;
    const int w = m_bufMask.GetWidth(), h = m_bufMask.GetHeight();
    m_bufOverlay.Create(QSize(w, h), Helper::eCP_ON_FIRST_USE);
    // Turns the 16-bit mask into an ARGB overlay in the chosen colour at full size.
    MP_UI_CalcMaskOverlayARGB32(w, h, 0, 0, w, h, w, h, m_bufMask.GetData(), m_bufOverlay.GetData(), 1, 1.0f,
                                color.red(), color.green(), color.blue());
    m_imgOverlay = viewOfArgbBuffer(m_bufOverlay, QImage::Format_ARGB32);
    return true;
}

void CImage::OnSaveModifiedMask()
{
    // Builds the modified mask afresh before exporting; the export result is only printed.
    if (!CreateModifiedMask() || !m_bufMask.IsValid()) return;
    const int result =
        PlaneExport::saveMaskImage(m_bufMask.GetData(), m_bufMask.GetWidth(), m_bufMask.GetHeight());
    std::printf("ColorModule::CImage::OnSaveModifiedMask() -> Result: %d\n", result);
}

bool CImage::IsOverlayWanted() const
{
    // An overlay of a different size than the shown picture, or in wheel mode, is not drawn.
    if (m_bWheelMode || m_pHost == nullptr || m_imgOverlay.isNull() ||
        m_imgOverlay.size() != m_imgDisplayed.size())
        return false;
    if (m_pHost->GetSrcPickingLayer() >= 0) return true;
    const int open = m_pHost->GetOpenLayer();
    if (open < 0) return false;
    const SLayerData record = m_pHost->GetLayerRecord(open);
    return record.bActive && record.bShowModifiedMask;
}

// ---- Update --------------------------------------------------------------------------------------

int CImage::ResultLayerCount() const
{
    if (m_pHost == nullptr) return -1;
    const int src = m_pHost->GetSrcPickingLayer();
    const int open = m_pHost->GetOpenLayer();
    // During source picking the result holds the layers before the picking layer; otherwise the
    // layers through the open one (open 2 gives 3); otherwise all (-1).
    return src >= 0 ? src : (open >= 0 ? open + 1 : -1);
}

void CImage::Update(unsigned int uiUpdateFlags)
{
    // Flags act in this order: 0x80 wheel, 0x01 calculation, 0x02 shown picture, 0x40 overlay; the
    // overlay and the shown picture read the result calculated before them.
    if ((uiUpdateFlags & 0x80u) != 0) CreateColorWheelImage();
    if ((uiUpdateFlags & 0x01u) != 0 && m_pHost != nullptr)
    {
        const int count = ResultLayerCount();
        try
        {
            if (!m_pHost->CalcModuleImage(count, false))
                std::printf("ColorModule::CImage::Update() -> Calculation failed.\n");
        }
        catch (const std::exception& e)
        {
            std::printf("ColorModule::CImage::Update() -> %s\n", e.what());
        }
    }
    bool changed = false;
    // The call stands left of || so it runs even when an earlier step already changed something.
    if ((uiUpdateFlags & 0x02u) != 0) changed = SetDisplayedImage() || changed;
    if ((uiUpdateFlags & 0x40u) != 0) changed = UpdateMaskOverlay() || changed;
    UpdateCursor();
    UpdateMagnifier();
    // repaint draws at once; 0x04 forces it without a change.
    if (changed || (uiUpdateFlags & 0x04u) != 0) repaint();
    QColor color(0, 0, 0);
    bool found = false;
    // The colour under the cursor is sent after each pass, black with false when the mouse is
    // outside.
    if (m_bMouseInside) found = PickColor(m_imgDisplayed, MapToImage(m_fPntCursor), false, color);
    emit SigMouseColor(found, found ? color : QColor(0, 0, 0));
}

// ---- Events --------------------------------------------------------------------------------------

void CImage::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    const QRectF d = GetDrawingRect();
    painter.fillRect(rect(), GetBackgroundColor());
    if (m_imgDisplayed.isNull() || m_fRectPicture.isEmpty()) return;
    // The zoomed picture can be larger than the drawing rectangle; the clip keeps it inside.
    painter.setClipRect(d);
    // Smoothing only while the picture is shrunk.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
    painter.drawImage(m_fRectPicture, m_imgDisplayed);
    if (IsOverlayWanted()) painter.drawImage(m_fRectPicture, m_imgOverlay);
}

void CImage::mousePressEvent(QMouseEvent* e)
{
    m_fPntCursor = e->position();
    m_bMouseInside = true;
    // The cursor position is taken for any button, but only a left click on the picture picks.
    if (e->button() != Qt::LeftButton || m_pHost == nullptr || !m_fRectPicture.contains(m_fPntCursor)) return;
    const QPointF rel = MapToImage(m_fPntCursor);
    QColor color;
    if (!IsPickable(rel) || !PickColor(m_imgDisplayed, rel, false, color)) return;
    // The colour goes to the source pick when a layer picks its source, otherwise to the
    // destination pick, with the relative position.
    if (m_pHost->GetSrcPickingLayer() >= 0)
        emit SigSetSrcColor(color, rel);
    else if (m_pHost->GetDstPickingLayer() >= 0)
        emit SigSetDstColor(color, rel);
}

void CImage::mouseMoveEvent(QMouseEvent* e)
{
    m_fPntCursor = e->position();
    // Moves can arrive with the cursor outside, for example while a button is held, so inside is
    // computed from the widget rectangle.
    m_bMouseInside = rect().contains(m_fPntCursor.toPoint());
    UpdateCursor();
    UpdateMagnifier();
    QColor color(0, 0, 0);
    const bool found = m_bMouseInside && PickColor(m_imgDisplayed, MapToImage(m_fPntCursor), false, color);
    emit SigMouseColor(found, found ? color : QColor(0, 0, 0));
}

void CImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) OnDoubleClick(e->position());
}

void CImage::wheelEvent(QWheelEvent* e)
{
    // Only the vertical delta zooms; the event is accepted so it does not reach the parent.
    OnWheel(e->angleDelta().y());
    e->accept();
}

void CImage::enterEvent(QEnterEvent* e)
{
    // The cursor and magnifier follow at the next move or update pass.
    m_bMouseInside = true;
    m_fPntCursor = e->position();
    GUI::CBaseLabel::enterEvent(e);
}

void CImage::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    UpdateCursor();
    UpdateMagnifier();
    emit SigMouseColor(false, QColor(0, 0, 0));
    GUI::CBaseLabel::leaveEvent(e);
}

void CImage::resizeEvent(QResizeEvent* e)
{
    GUI::CBaseLabel::resizeEvent(e);
    // The maximum zoom and the centre's range depend on the size, so the zoom is clamped and the
    // geometry rebuilt.
    SetZoom(m_fPntZoomCenter, m_fZoom);
}

void CImage::hideEvent(QHideEvent* e)
{
    m_bMouseInside = false;
    // The magnifier is its own window and the override cursor is application-wide, so neither may
    // outlast the visible view.
    ReleaseOverrideCursor();
    m_pMagnifier->hide();
    GUI::CBaseLabel::hideEvent(e);
}

} // namespace ColorModule
