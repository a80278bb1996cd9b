/*
 * Hosts the crop frame in a fixed-size view widget. SetView places the image area inside a 2 k
 * margin, and the mouse and move-shortcut handlers forward input to the CCropFrame and then emit
 * SigUpdate. paintEvent draws the view pixmap, the caption preview in save mode, and the frame.
 * The frame reads the crop window's settings through a pointer it keeps. SubtitleLayout and
 * DrawSubtitle place and draw the caption for any painter, adding the background only in preview.
 */
#include "tools/CropLabel.h"

#include "tools/CropWindow.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"

#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

// The crop window takes 80 % of the screen each way; for example, 1920 × 1080 gives 1536 × 864.
QSize CropWindowSizeForScreen(QSize screen)
{
    return QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
}

// Grip size k grows with the screen width, 3 at 1440 and never below 3. For example, 1920 gives 4
// (MinSize 52), and 2560 gives 5.33, rounded to 5.
int CropGripSizeForScreen(int screenWidth)
{
    return std::max(3, GUI::Round(float(screenWidth) * 3.0f / 1440.0f));
}

// The frame keeps a pointer to the window's crop data and reads it for its whole life.
CCropLabel::CCropLabel(CCropWindow* parent)
    : GUI::CBaseLabel(parent), m_pCropWindow(parent),
      m_pFrame(std::make_unique<CCropFrame>(&parent->CropData(), parent->GripSize()))
{
    m_pFrame->Reset();
    m_rectImage.SetCoords(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking lets hover update with no button held, and strong focus lets the view take
    // keyboard focus.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CCropLabel::~CCropLabel() = default;

void CCropLabel::InitShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("CropWindow"));
    // Each move shortcut calls OnMoveSelection with its index.
    registry->createMoveShortcuts(this, [this](int index) { OnMoveSelection(index); });
}

void CCropLabel::SetView(const CClampedRectF& placement)
{
    // The image area lies inside a 2 k margin on each side, and placement gives its position as
    // fractions of that inner rectangle. For example, width 800 with k 3 gives 6 .. 794. The frame
    // takes the area only on the first call after a reset.
    const int margin = 2 * m_pCropWindow->GripSize();
    CClampedRect source;
    source.SetRanges({margin, width() - margin}, {margin, height() - margin});
    source.SetToFullRange();
    m_rectImage.SetFromRelative(source, placement);
    m_pFrame->SetImageRect(m_rectImage);
}

void CCropLabel::SetViewPixmap(const QPixmap& pixmap)
{
    m_Pixmap = pixmap;
    update();
}

void CCropLabel::ClearImageArea()
{
    // Resetting the frame clears its image area, so the next SetView places a new one.
    m_pFrame->Reset();
    m_rectImage.Reset();
    m_rectImage.SetCoords(0, 0, 0, 0);
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    // Only indices 0..11 move the frame, and only while a pixmap is shown; the registry supplies
    // the step.
    if (!HasViewPixmap() || iIdx < 0 || iIdx >= 12) return;
    const QPoint step = CShortcutRegistry::moveStep(iIdx);
    m_pFrame->MoveBy(step.x(), step.y());
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_pFrame->MousePress(e->position().toPoint(), e->button());
        emit SigUpdate(3);
    }
    // The base label still receives every event after the frame.
    GUI::CBaseLabel::mousePressEvent(e);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_pFrame->MouseRelease(e->position().toPoint(), e->button());
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click inside the crop resets the frame, which clears its image area too, so the
    // frame does nothing until SetView places the image again.
    if (HasViewPixmap() && m_pFrame->IsInsideCrop(e->position().toPoint()))
    {
        m_pFrame->Reset();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_pFrame->MouseMove(e->position().toPoint(), e->buttons());
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CCropLabel::leaveEvent(QEvent* e)
{
    if (HasViewPixmap())
    {
        m_pFrame->Leave();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!HasViewPixmap()) return;
    QPainter painter(this);
    const int margin = 2 * m_pCropWindow->GripSize();
    // Source mode copies the pixmap's pixels, alpha included; the overlays after it blend over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(margin, margin, m_Pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // In save mode the caption is previewed on the crop in view pixels.
    if (m_pCropWindow->Mode() == CCropWindow::eSAVE)
    {
        CClampedRect crop;
        crop.SetFromRelative(m_rectImage, m_pFrame->GetRelativeRect());
        DrawSubtitle(painter, crop, m_pCropWindow->CropData(), true);
    }
    m_pFrame->Paint(painter);
}

SSubtitleLayout SubtitleLayout(const CClampedRect& rect, const SCropData& data, QSize device)
{
    SSubtitleLayout layout;
    const int w = rect.Right() - rect.Left();
    const int h = rect.Bottom() - rect.Top();
    static const int divisors[3] = {40, 30, 20};
    // There is no caption for an empty rectangle or a size outside 0..2.
    if (w <= 0 || h <= 0 || data.iSubTitleSize < 0 || data.iSubTitleSize > 2) return layout;
    layout.draw = true;
    // The point size is the smaller side divided by 40, 30 or 20; for example, a 600 × 400 crop at
    // medium gives 13.3.
    layout.pointSize = std::max(float(std::min(w, h)) / float(divisors[data.iSubTitleSize]), 0.01f);
    // A margin of h / 20, at least 1, keeps the text off the top and bottom edges. The text box is
    // also capped at the device size.
    layout.margin = std::max(h / 20, 1);
    layout.box = QRect(rect.Left(), rect.Top() + layout.margin, std::min(w, device.width()),
                       std::min(h - 2 * layout.margin, device.height()));
    layout.flags = int(Qt::AlignHCenter) | int(data.bSubTitleBottom ? Qt::AlignBottom : Qt::AlignTop);
    return layout;
}

void CCropLabel::DrawSubtitle(QPainter& painter, const CClampedRect& rect, const SCropData& data,
                              bool preview)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr) return;
    const SSubtitleLayout layout = SubtitleLayout(rect, data, QSize(device->width(), device->height()));
    if (!layout.draw) return;
    painter.save();
    QFont font(data.strFont);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPointSizeF(layout.pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // The background is drawn only in preview with text. It is the text bounds padded by fractions
    // of the point size, cut to the crop, in half-transparent grey.
    if (preview && !data.strText.isEmpty() && data.bSubTitleBackground)
    {
        const float p = layout.pointSize;
        QRect box = painter.boundingRect(layout.box, layout.flags, data.strText);
        box.adjust(-GUI::Round(0.35f * p), -GUI::Round(0.2f * p), GUI::Round(0.25f * p),
                   GUI::Round(0.15f * p));
        box = box.intersected(rect.toQRect());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        painter.drawRect(box);
    }
    // The glyphs replace the pixels under them with opaque white.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(layout.box, layout.flags, data.strText);
    painter.restore();
}
