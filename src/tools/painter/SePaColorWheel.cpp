/*
 * Draws the colour wheel into two square ARGB images kept over the label's own buffers, a smooth
 * one and a quantized grating, and shows the one the grating button selects. The page's resize and
 * show events fit the label to a square. The label's own events then redraw the wheels and search
 * for the marker of the colour being edited. Over opaque wheel pixels the cursor becomes a
 * pipette, and a press there sends the pixel's colour to the page, which adds the colour
 * identifier and asks to be closed.
 */
#include "tools/painter/SePaColorWheel.h"

#include "gui/GUI_Helpers.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Adds or subtracts one half and truncates: 2.5 gives 3, -2.5 gives -3, 2.49 gives 2.
int roundHalfAwayFromZero(double v)
{
    return int(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// The hue of an angle of 0..360 degrees: red, blue and green a third of the circle apart,
// brightened to a full largest channel.
QColor wheelHue(float angle)
{
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    // Each third of the circle blends one pair: 0..120 degrees red with blue, 120..240 blue with
    // green, 240..360 green with red; 180 degrees gives h 1.5, weight 0.5 between blue and green.
    const float h = angle / 120.0f;
    QColor hue;
    if (h < 1.0f)
        hue = GUI::InterpolateColor(red, blue, h);
    else if (h < 2.0f)
        hue = GUI::InterpolateColor(blue, green, h - 1.0f);
    else
        hue = GUI::InterpolateColor(green, red, h - 2.0f);
    return GUI::MaximizeColor(hue);
}
} // namespace

// ---- Wheel label -------------------------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel)
    : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

// A pipette cursor still set when the label goes away would outlive it, so it is restored here.
CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    RestoreCursor();
}

void CSePa_ColorWheelLabel::DrawWheel(int index)
{
    QImage& image = m_images[size_t(index)];
    image.fill(Qt::transparent);
    // A label under 33 pixels gives a radius of 0 or less and leaves the wheel fully transparent.
    if (m_iRadius <= 0) return;
    const bool grating = index == 1;
    const QPointF centre(m_pntCentre);
    const QColor white(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const float dx = float(x - m_pntCentre.x()), dy = float(y - m_pntCentre.y());
            const float d = std::sqrt(dx * dx + dy * dy);
            // s runs from 1 at the centre to 0 at the rim; pixels beyond the rim stay transparent,
            // which ColorAt and the marker search use to tell the wheel from the background.
            float s = 1.0f - d / float(m_iRadius);
            if (s < 0.0f) continue;
            // Rounds s down to steps of 0.2: s 0.5 gives trunc(2.75) = 2, so 0.4; the factor 5.5
            // lets s 0.95 reach 1.0.
            if (grating) s = std::trunc(s * 5.5f) / 5.0f;
            float a = GUI::WrapHue(GUI::AngleDegrees(centre, QPointF(x, y)) - 90.0f);
            // Sectors of 12 degrees: 17.9 truncates to 17, and 17/12 rounds to 1, giving 12; 18.3
            // gives 18/12 = 1.5, rounded to 2, giving 24.
            if (grating) a = float(roundHalfAwayFromZero(std::trunc(a) / 12.0) * 12);
            line[x] = GUI::InterpolateColor(wheelHue(a), white, s).rgba();
        }
    }
}

void CSePa_ColorWheelLabel::CreateImage()
{
    std::printf("CSePa_ColorWheelLabel::CreateImage()\n");
    const int n = std::min(width(), height());
    if (n <= 0)
    {
        // Nothing to draw on: no wheel and no marker until the label has an area.
        for (int i = 0; i < 2; ++i)
        {
            m_images[size_t(i)] = QImage();
            m_buffers[size_t(i)].Destroy();
        }
        m_iRadius = 0;
        m_pntCurrent = QPoint(0, 0);
        return;
    }
    bool drawn = false;
    for (int i = 0; i < 2; ++i)
    {
        Helper::CARGB32Buffer& buffer = m_buffers[size_t(i)];
        // The QImage built below wraps the buffer's memory without copying, so a wheel is rebuilt
        // over the buffer's current memory whenever Create reports new memory or the size changed.
        const bool grown = buffer.Create(QSize(n, n), Helper::eCP_ON_CREATE);
        QImage& image = m_images[size_t(i)];
        // A wheel drawn for another size is drawn again, also when the buffer could keep
        // its memory because the label shrank.
        if (!grown && image.size() == QSize(n, n)) continue;
        std::memset(buffer.GetData(), 0, size_t(n) * size_t(n) * 4);
        image = QImage(reinterpret_cast<uchar*>(buffer.GetData()), n, n, n * 4, QImage::Format_ARGB32);
        // Keeps a 16-pixel margin: a 200-pixel label gives radius 84. The centre is the label's
        // middle, which matches the image's middle while the label stays square.
        m_iRadius = n / 2 - 16;
        m_pntCentre = QPoint(width() / 2, height() / 2);
        DrawWheel(i);
        drawn = true;
    }
    // Counts calls that redrew at least one wheel, not wheels drawn.
    if (drawn) ++m_iBuilds;
    // Runs even when nothing was redrawn, so the marker follows a changed current colour.
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    // (0,0) means no marker: paintEvent draws none for it, and each early return below leaves it
    // so.
    m_pntCurrent = QPoint(0, 0);
    QColor target = m_pWheel != nullptr ? m_pWheel->CurrentColor() : QColor(0, 0, 0, 0);
    // Black, the transparent black used without a wheel, and a grating other than 0 or 1 get no
    // marker.
    if ((target.red() <= 0 && target.green() <= 0 && target.blue() <= 0) ||
        (m_iGrating != 0 && m_iGrating != 1))
        return;
    // The grating wheel holds only quantized colours, so the colour is compared in its maximized
    // form.
    if (m_iGrating == 1) target = GUI::MaximizeColor(target.toRgb());
    const QImage& image = m_images[size_t(m_iGrating)];
    if (image.isNull()) return;
    int best = INT_MAX;
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(line[x]) <= 0) continue;
            const int distance = GUI::ColorDistance(QColor(line[x]), target);
            // A nearer pixel restarts the sums and an equally near one joins them, so the marker
            // sits at the mean of the best matches: ties at (10,20) and (13,20) give (12,20).
            if (distance < best)
            {
                best = distance;
                sumX = x;
                sumY = y;
                count = 1;
            }
            else if (distance == best)
            {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // No opaque pixel, as with a radius of 0 or less, leaves no marker.
    if (count == 0) return;
    m_pntCurrent = QPoint(roundHalfAwayFromZero(double(sumX) / double(count)),
                          roundHalfAwayFromZero(double(sumY) / double(count)));
    std::printf("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %d\n", best);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if ((m_iGrating == 0 || m_iGrating == 1) && !m_images[size_t(m_iGrating)].isNull())
        painter.drawImage(QPoint(0, 0), m_images[size_t(m_iGrating)]);
    if (m_pntCurrent == QPoint(0, 0)) return;
    const auto plus = [&painter](QPoint c, const QColor& colour)
    {
        painter.setPen(colour);
        painter.drawLine(c.x() - 8, c.y(), c.x() + 8, c.y());
        painter.drawLine(c.x(), c.y() - 8, c.x(), c.y() + 8);
    };
    // A 17-pixel plus drawn twice, first dark and shifted one pixel right and down, then white
    // over it, so it shows on light and dark parts.
    plus(m_pntCurrent + QPoint(1, 1), QColor(0x2e, 0x2e, 0x2e));
    plus(m_pntCurrent, Qt::white);
}

QColor CSePa_ColorWheelLabel::ColorAt(QPoint pos) const
{
    const QImage& image = m_images[size_t(std::clamp(m_iGrating, 0, 1))];
    if (image.isNull() || !image.rect().contains(pos)) return QColor(0, 0, 0, 0);
    return image.pixelColor(pos);
}

void CSePa_ColorWheelLabel::RestoreCursor()
{
    // Without an override set there is nothing to pop, so repeated leave events do no harm.
    if (QApplication::overrideCursor() == nullptr) return;
    QApplication::restoreOverrideCursor();
    std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored.\n");
}

void CSePa_ColorWheelLabel::UpdateCursor(const QCursor& cursor)
{
    const QCursor* current = QApplication::overrideCursor();
    if (current != nullptr)
    {
        // A different cursor replaces the top override instead of pushing one; pushing happens
        // only onto an empty stack, so one restore removes it.
        if (current->shape() == cursor.shape() && current->pixmap().cacheKey() == cursor.pixmap().cacheKey())
            return;
        QApplication::changeOverrideCursor(cursor);
        std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed.\n");
        return;
    }
    QApplication::setOverrideCursor(cursor);
    std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set.\n");
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking from the constructor brings moves without a button; an opaque pixel under the
    // pointer counts as on the wheel.
    m_bOverWheel = ColorAt(event->position().toPoint()).alpha() > 0;
    if (m_bOverWheel)
        UpdateCursor(g_cursorPipette);
    else
        RestoreCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    std::printf("CSePa_ColorWheelLabel::mousePressEvent()\n");
    // Uses the state from the last move or leave, so a press after leaving picks nothing.
    if (m_bOverWheel)
    {
        QColor colour = ColorAt(event->position().toPoint());
        // The picked colour is sent fully opaque whatever alpha the pixel has.
        colour.setAlpha(255);
        emit SigColorSelect(colour);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent* event)
{
    std::printf("CSePa_ColorWheelLabel::leaveEvent()\n");
    m_bOverWheel = false;
    RestoreCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    std::printf("CSePa_ColorWheelLabel::resizeEvent()\n");
    // CreateImage skips wheels already drawn at this size, so a repeated event costs only the
    // marker search.
    CreateImage();
    GUI::iCBaseLabel::resizeEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* event)
{
    std::printf("CSePa_ColorWheelLabel::showEvent()\n");
    // A label shown again at an unchanged size redraws nothing but searches the marker again, for
    // a colour set while hidden.
    CreateImage();
    GUI::iCBaseLabel::showEvent(event);
}

// ---- Wheel page --------------------------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* wheelRow = new QHBoxLayout();
    wheelRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(wheelRow);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    wheelRow->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttonRow = new QHBoxLayout();
    layout->addLayout(buttonRow);
    m_pGrating = new QPushButton(this);
    m_pGrating->setFixedSize(34, 34);
    m_pGrating->setCheckable(true);
    m_pGrating->setIcon(GUI::ThemeIcon("SP_3D_ColorCircle"));
    m_pGrating->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    buttonRow->addWidget(m_pGrating, 0, Qt::AlignLeft);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(152, 34);
    m_pClose->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    buttonRow->addWidget(m_pClose, 0, Qt::AlignRight);
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

CSePa_ColorWheel::~CSePa_ColorWheel() = default;

void CSePa_ColorWheel::FitLabel()
{
    // Three quarters of the shorter side: a 400 x 300 page gives a 225-pixel square. A side of 0
    // keeps the previous size; a changed size makes the label redraw in its resize event.
    const int side = int(float(std::min(width(), height())) * 0.75f);
    if (side > 0) m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* event)
{
    FitLabel();
    QWidget::resizeEvent(event);
}

void CSePa_ColorWheel::showEvent(QShowEvent* event)
{
    FitLabel();
    QWidget::showEvent(event);
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    const int grating = m_pGrating->isChecked() ? 1 : 0;
    // At an unchanged size CreateImage redraws nothing and only searches the marker on the newly
    // selected wheel; update then repaints.
    if (grating == m_pLabel->Grating()) return;
    m_pLabel->SetGrating(grating);
    m_pLabel->CreateImage();
    m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    // The colour goes out before the close request, so receivers have it before the page closes.
    emit SigColorSelect(m_iColorId, colour);
    emit SigClose();
}
