/*
 * Shows two images from the host side by side across a draggable split line, with an optional
 * luminance bar whose two markers set lower and upper thresholds. Mouse events on either label
 * change the line or marker state and emit SigUpdate, which the dock answers with updateView.
 * updateView renders the luminance bar first and then the compare view, which reads its thresholds
 * from that bar, and finally enables the buttons according to the split line. The images and gamma
 * flags come through a process-wide host pointer that falls back to a neutral host. Locking
 * suppresses every redraw until it is released.
 */
#include "tools/CompareDock.h"

#include "display/DisplayHelpers.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_CompareViews.h"
#include "engine/operators/display/MP_ToolViews.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The neutral host is what CompareDockHost returns until a real host is installed, so the accessor
// can always hand out a reference.
ICompareDockHost g_neutralCompareHost;
ICompareDockHost* g_pCompareHost = &g_neutralCompareHost;

// Side length in pixels: the fixed size while docked and the minimum size while floating.
constexpr int kDockSize = 282;

// The variant colour arrives packed as 0xRRGGBB and is split into bytes; 0x3366CC gives red 0x33,
// green 0x66 and blue 0xCC.
QColor CurveColour(int variant)
{
    const int rgb = MP_UI_GetViewCurveColorVariant(variant);
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// The QImage only borrows the buffer's memory, with a stride of 4 bytes per pixel. The pixmap made
// from it is the copy that lasts, so the buffer can be refilled afterwards.
QPixmap WrapView(const std::vector<std::uint32_t>& buffer, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), width, height, 4 * width,
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image);
}

// The first index is the flip state (0 normal, 1 flipped) and the second is the orientation button
// 0..3.
const GUI::IconName kOrientationIcons[2][4] = {
    {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"},
    {"CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped",
     "CompareDiagonal2Flipped"}};
// Indexed by m_iLuminanceMode, which OnLuminanceMode keeps in 0..2.
const GUI::IconName kModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                     "CompareLuminanceSelect3"};
} // namespace

ICompareDockHost& CompareDockHost()
{
    return *g_pCompareHost;
}

void SetCompareDockHost(ICompareDockHost* host)
{
    // Passing null restores the neutral host instead of leaving a dangling or null pointer.
    g_pCompareHost = host != nullptr ? host : &g_neutralCompareHost;
}

// ---- luminance bar --------------------------------------------------------------------------

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    // The thresholds start at their defaults before the first view is calculated.
    ResetThresholds();
}

void CLuminanceLabel::UpdateView(int iLuminanceMode)
{
    // The bar leaves 4 px at each side and 7 px at the bottom for the marker triangles, which
    // matches the rectangle paintEvent draws into. At the fixed height of 25 this gives h = 18.
    const int w = width() - 8, h = height() - 7;
    if (w < 1 || h < 1) return;
    // The buffer only grows, so shrinking the widget reuses the larger allocation.
    if (m_Buffer.size() < size_t(w) * size_t(h)) m_Buffer.resize(size_t(w) * size_t(h));
    // The pixmap is replaced only when the calculation returns 0; otherwise the previous bar stays
    // and is simply repainted.
    if (MP_UI_CalcLuminanceZoneView(w, h, m_Buffer.data(), GetThreshold(0).Value(), GetThreshold(1).Value(),
                                    iLuminanceMode, 2) != 0)
        m_Pixmap = WrapView(m_Buffer, w, h);
    update();
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        // The widget width is passed along so the markers can map the pointer's x to a threshold.
        // Every change asks the dock to redraw both views.
        m_markers.Press(int(e->position().x()), e->button(), width());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_markers.Move(int(e->position().x()), e->buttons(), width());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_markers.Release(int(e->position().x()), e->button(), width());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A redraw is requested only when DoubleClick reports that it changed something.
    if (HasViewPixmap() && m_markers.DoubleClick()) emit SigUpdate();
    GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CLuminanceLabel::leaveEvent(QEvent* e)
{
    if (HasViewPixmap())
    {
        m_markers.Leave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode overwrites the widget's pixels instead of blending with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int W = width(), H = height();
    if (HasViewPixmap()) painter.drawPixmap(QRect(4, 0, W - 8, H - 7), m_Pixmap);
    const bool enabled = isEnabled();
    if (enabled)
    {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        // The default threshold positions are drawn as fixed purple and orange reference lines
        // beneath the movable markers.
        const int lower = CLuminanceMarkers::ThresholdToX(CLuminanceMarkers::DEFAULT_LOWER, W);
        painter.drawLine(lower, 0, lower, H - 8);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        const int upper = CLuminanceMarkers::ThresholdToX(CLuminanceMarkers::DEFAULT_UPPER, W);
        painter.drawLine(upper, 0, upper, H - 8);
    }
    QColor frame = CurveColour(1);
    // When disabled, only the darkened frame is drawn; the markers are skipped below.
    if (!enabled) frame = frame.darker(255);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(4, 0), QPoint(W - 6, H - 9)));
    if (!enabled) return;
    for (int i = 0; i < 2; ++i)
    {
        const CLuminanceMarkers::SMarker& m = m_markers.Marker(i);
        const int x = CLuminanceMarkers::ThresholdToX(m.value.Value(), W);
        // Antialiasing is off for the crisp one-pixel vertical line and on for the triangle
        // handle, which points up at H - 8 from a base on the bottom edge.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(m.bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        painter.drawLine(x, 0, x, H - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(CurveColour(m.bHover ? 1 : 0), 1));
        painter.setBrush(CurveColour(m.bHover ? 2 : 1));
        const QPoint triangle[3] = {{x, H - 8}, {x - 4, H}, {x + 4, H}};
        painter.drawPolygon(triangle, 3);
    }
}

// ---- split view -----------------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    setMouseTracking(true);
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_line.Clear();
}

void CCompareLabel::UpdateView(int iLuminanceMode, bool bFlip, bool bGrey, CLuminanceLabel* pLuminance)
{
    // A progress report can paint in the middle of a calculation: keep the last view then.
    if (MP_UI_GetCalculationActive() != 0) return;
    // Both images must exist and have equal size; otherwise the previous view is kept unchanged.
    ICompareDockHost::SImage before, after;
    CompareDockHost().images(before, after);
    if (before.pixels == nullptr || after.pixels == nullptr || before.width != after.width ||
        before.height != after.height)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W <= 0 || H <= 0) return;
    float fit[4] = {0, 0, 0, 0};
    // fit receives the image's placement inside the W×H area as relative coordinates. These are
    // clamped to 0..1 and then scaled onto the view rectangle to give the image's pixel rectangle.
    MP_UI_CalcCompareFitRect(W, H, before.width, before.height, &fit[0], &fit[1], &fit[2], &fit[3]);
    CClampedRectF rel;
    rel.SetHorizontalRange(0.0f, 1.0f);
    rel.SetVerticalRange(0.0f, 1.0f);
    rel.SetCoords(fit[0], fit[1], fit[2], fit[3]);
    CClampedRect view;
    view.SetRanges({0, W}, {0, H});
    view.SetCoords(0, 0, W, H);
    CClampedRect pixels;
    pixels.SetFromRelative(view, rel);
    // Giving the split line the image rectangle lets its pointer tracking and endpoints refer to
    // the image rather than the whole label.
    m_line.SetImageRect(pixels);
    if (m_Buffer.size() < size_t(W) * size_t(H)) m_Buffer.resize(size_t(W) * size_t(H));
    CClampedPointF a, b;
    m_line.GetRelativeEndpoints(a, b);
    // Without a luminance bar the full range 0..1 is used.
    const float lower = pLuminance != nullptr ? pLuminance->GetThreshold(0).Value() : 0.0f;
    const float upper = pLuminance != nullptr ? pLuminance->GetThreshold(1).Value() : 1.0f;
    bool gammaBefore = false, gammaAfter = false;
    CompareDockHost().gamma(gammaBefore, gammaAfter);
    // The last argument selects colour output, so grey mode passes false.
    MP_UI_CalcCompareView(W, H, m_Buffer.data(), before.width, before.height, before.pixels, after.pixels,
                          gammaBefore, gammaAfter, a.m_x.Value(), a.m_y.Value(), b.m_x.Value(), b.m_y.Value(),
                          bFlip, lower, upper, iLuminanceMode, !bGrey);
    m_Pixmap = WrapView(m_Buffer, W, H);
    update();
}

void CCompareLabel::mousePressEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_line.Press(e->position().toPoint(), e->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_line.TrackPointer(e->position().toPoint(), e->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (HasViewPixmap())
    {
        m_line.Release(e->position().toPoint(), e->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CCompareLabel::leaveEvent(QEvent* e)
{
    if (HasViewPixmap())
    {
        m_line.Leave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (HasViewPixmap()) painter.drawPixmap(0, 0, m_Pixmap);
    // Without a valid line, nothing beyond the calculated image is drawn.
    if (!m_line.IsValid()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const CClampedRect& r = m_line.rectImage;
    // The clip keeps the split line from running outside the image area.
    painter.setClipRect(r.toQRect());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = m_line.GetSplitLine();
    const bool hover = m_line.bHover;
    // A 3 px stroke is drawn first and a 1 px stroke in a lighter variant on top, giving an
    // outlined line.
    painter.setPen(QPen(CurveColour(hover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(CurveColour(hover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurveColour(0), 1));
    // Two nested frames are drawn, the inner one offset by one pixel and in a darker variant.
    painter.drawRect(QRect(QPoint(r.Left() + 1, r.Top() + 1), QPoint(r.Right() - 2, r.Bottom() - 2)));
    painter.setPen(QPen(CurveColour(1), 1));
    painter.drawRect(QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right() - 1, r.Bottom() - 1)));
}

// ---- the dock -------------------------------------------------------------------------------

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_strTitle = tr("Compare Window");
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(kDockSize, kDockSize);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);

    auto* top = new QHBoxLayout();
    top->addStretch();
    const QString tips[4] = {tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
                             tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    m_pOrientationGroup = new QButtonGroup(this);
    // The group ids 0..3 are the button indices; OnOrientationChanged maps id i to split-line
    // orientation i + 1.
    m_pOrientationGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i)
    {
        auto* button = new QPushButton(content);
        button->setFixedSize(26, 26);
        button->setCheckable(true);
        button->setToolTip(WrapToolTip(tips[i]));
        m_pOrientationGroup->addButton(button, i);
        m_apOrientation[i] = button;
        top->addWidget(button);
    }
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    top->addSpacing(10);
    m_pFlipButton = new QPushButton(content);
    m_pFlipButton->setFixedSize(26, 26);
    m_pFlipButton->setCheckable(true);
    m_pFlipButton->setIcon(GUI::ThemeIcon("CompareBufferFlip"));
    m_pFlipButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Buffer Flip")));
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    top->addWidget(m_pFlipButton);
    top->addStretch();
    layout->addLayout(top);

    m_pCompareLabel = new CCompareLabel(content);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    layout->addWidget(m_pCompareLabel);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    m_pLuminanceButton = new QPushButton(content);
    m_pLuminanceButton->setFixedSize(26, 26);
    m_pLuminanceButton->setCheckable(true);
    m_pLuminanceButton->setIcon(GUI::ThemeIcon("CompareLuminanceSelectOnOff"));
    m_pLuminanceButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Toggle")));
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    bottom->addWidget(m_pLuminanceButton);
    m_pLuminanceModeButton = new QPushButton(content);
    m_pLuminanceModeButton->setFixedSize(26, 26);
    m_pLuminanceModeButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Mode")));
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    bottom->addWidget(m_pLuminanceModeButton);
    m_pLuminanceLabel = new CLuminanceLabel(content);
    m_pLuminanceLabel->setFixedHeight(25);
    m_pLuminanceLabel->setMinimumWidth(26);
    m_pLuminanceLabel->setMaximumWidth(520);
    m_pLuminanceLabel->setToolTip(WrapToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    bottom->addWidget(m_pLuminanceLabel, 1);
    bottom->addStretch();
    layout->addLayout(bottom);
    setWidget(content);
    // Reset touches every child widget, so it can only run after they are all built.
    Reset();
}

void CCompareDockWidget::LoadIcons()
{
    // The orientation icons switch to the flipped row whenever m_bFlip is set.
    for (int i = 0; i < 4; ++i)
        m_apOrientation[i]->setIcon(GUI::ThemeIcon(kOrientationIcons[m_bFlip ? 1 : 0][i]));
    m_pLuminanceModeButton->setIcon(GUI::ThemeIcon(kModeIcons[m_iLuminanceMode]));
}

void CCompareDockWidget::Reset()
{
    m_pCompareLabel->SplitLine().Clear();
    m_pLuminanceLabel->ResetThresholds();
    m_apOrientation[0]->setChecked(true);
    // Orientation 1 corresponds to button 0, which is checked just above.
    m_pCompareLabel->SplitLine().iOrientation = 1;
    m_pCompareLabel->SplitLine().position.SetValue(0.5f);
    m_pFlipButton->setChecked(false);
    m_pLuminanceButton->setChecked(false);
    m_bFlip = m_bLuminance = m_bGrey = m_bLocked = false;
    m_iLuminanceMode = 0;
    LoadIcons();
}

void CCompareDockWidget::updateView()
{
    if (m_bLocked) return;
    // Mode 0 means luminance is off; otherwise it is the selected mode plus one, so 1..3.
    const int mode = m_bLuminance ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    m_pLuminanceLabel->UpdateView(mode);
    m_pCompareLabel->UpdateView(mode, m_bFlip, m_bGrey, m_pLuminanceLabel);
    // Orientation and flip only make sense with a valid split line, which exists only once an
    // image pair has been laid out.
    const bool valid = m_pCompareLabel->SplitLine().IsValid();
    for (QPushButton* b : m_apOrientation)
        b->setEnabled(valid);
    m_pFlipButton->setEnabled(valid);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
    // repaint draws immediately, unlike the update calls the labels make.
    repaint();
}

bool CCompareDockWidget::updateIfVisible()
{
    // The return value tells the caller whether a redraw happened.
    if (!isVisible()) return false;
    updateView();
    return true;
}

void CCompareDockWidget::SetUpdateLocked(bool bLock, bool bRefresh)
{
    // Setting the current state again does nothing, and no log line is written. Unlocking redraws
    // only when asked to and when the dock is visible.
    if (bLock == m_bLocked) return;
    m_bLocked = bLock;
    if (!bLock && bRefresh && isVisible()) updateView();
    GUI::WriteLine(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): %1").arg(bLock ? 1 : 0));
}

void CCompareDockWidget::updateDockSize(bool bAdjust)
{
    // Docked, the dock stays fixed at kDockSize; floating, it may grow from that minimum and is
    // shrunk to its size hint only when bAdjust is set.
    if (!isFloating())
    {
        setFixedSize(kDockSize, kDockSize);
        return;
    }
    setMinimumSize(kDockSize, kDockSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (bAdjust) adjustSize();
}

void CCompareDockWidget::OnUpdate()
{
    updateView();
}

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    // Out-of-range ids leave the line alone but still trigger a redraw. A valid choice recentres
    // the line at 0.5.
    if (iOrientationId >= 0 && iOrientationId <= 3)
    {
        m_pCompareLabel->SplitLine().iOrientation = iOrientationId + 1;
        m_pCompareLabel->SplitLine().position.SetValue(0.5f);
    }
    updateView();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlip = bChecked;
    LoadIcons();
    updateView();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    updateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminance = bChecked;
    updateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0 → 1 → 2 → 0, matching the three entries of kModeIcons.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    LoadIcons();
    updateView();
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    // SigClosed is emitted before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(e);
}

void CCompareDockWidget::showEvent(QShowEvent* e)
{
    // The size constraints are brought in line with the current docked or floating state before
    // the first view is drawn.
    updateDockSize(false);
    updateView();
    QDockWidget::showEvent(e);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* e)
{
    updateView();
    QDockWidget::resizeEvent(e);
}
