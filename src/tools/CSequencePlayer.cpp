/*
 * Plays an exposure series as a sequence in a window-modal dialog. A float position in 0..1 is
 * advanced by a 10 ms timer while playing, and SSePlPosition turns it into a pair of neighbouring
 * frames and a blend between them. The frame view and the film strip then draw that pair.
 * SSePlSettings holds the mode, speed range, direction and blend options; the player owns both
 * structs, and the labels read them through m_pPlayer. Control changes write the settings and call
 * Refresh, which recomputes the pair, redraws both views and, when asked, syncs the controls.
 * showEvent has to run for a series before anything plays, because it sets the speed range and the
 * step count.
 */
#include "tools/CSequencePlayer.h"

#include "display/DisplayHelpers.h"
#include "engine/MP_State.h"
#include "engine/operators/display/MP_CompareViews.h"
#include "engine/operators/display/MP_ToolViews.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Each pair of neighbouring frames is split into 255 steps, so the whole series has 255 * (n - 1)
// + 1 steps (see showEvent).
constexpr unsigned kSequenceStepsPerPair = 255;
// The default blend weight, shared by IsDefault, OnDefault and the weight slider's default.
constexpr float kSequenceDefaultBlendWeight = 0.75f;

// The image the series is fused at now (preview or full size).
QSize sequenceImageSize(const CExposureSeries* series)
{
    // An empty size when there is no series.
    return series != nullptr ? QSize(series->GetWorkingWidth(), series->GetWorkingHeight()) : QSize();
}

// An ARGB32 buffer as a pixmap of its own (rows without gap); the buffer is reused.
QPixmap sequencePixmap(const std::vector<std::uint32_t>& buffer, int w, int h)
{
    // The QImage only wraps the buffer with a stride of 4 * w bytes. copy() gives the pixmap its
    // own pixels, so the buffer can be rewritten on the next update.
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), w, h, 4 * w, QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}

void growSequenceBuffer(std::vector<std::uint32_t>& buffer, const QRectF& rect)
{
    // The size is rounded the same way as the callers' w and h. The buffer only grows, so a
    // smaller view reuses the larger allocation.
    const std::size_t need = std::size_t(std::lround(rect.width())) * std::size_t(std::lround(rect.height()));
    if (buffer.size() < need) buffer.resize(need);
}

QPushButton* sequenceButton(QWidget* parent, int w, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(w, 34);
    b->setToolTip(WrapToolTip(tip));
    return b;
}
} // namespace

// ---- settings and position -----------------------------------------------------------------

bool SSePlSettings::IsDefault() const
{
    // The tolerances absorb slider rounding: the speed may be within 1% of its range and the
    // weight within 0.01. Position and direction do not count.
    return iMode == eSEPL_PINGPONG && bBlend &&
           std::fabs(fSpeed - fSpeedDefault) <= 0.01f * (fSpeedMax - fSpeedMin) &&
           std::fabs(fBlendWeight - kSequenceDefaultBlendWeight) <= 0.01f;
}

void SSePlSettings::SetMode(int mode)
{
    // Ids outside the three modes are ignored. Ping-pong keeps the current travel direction, while
    // forward and backward force theirs.
    if (mode < eSEPL_PINGPONG || mode > eSEPL_BACKWARD) return;
    iMode = mode;
    if (mode == eSEPL_PINGPONG)
        fDirection = fDirection >= 0.0f ? 1.0f : -1.0f;
    else
        fDirection = mode == eSEPL_FORWARD ? 1.0f : -1.0f;
}

float SSePlSettings::SpeedFromRelative(float r) const
{
    r = std::clamp(r, 0.0f, 1.0f);
    // The upper bound is max(min, max) because std::clamp needs lo <= hi; with an inverted range
    // the result is fSpeedMin.
    return std::clamp(fSpeedMin + r * (fSpeedMax - fSpeedMin), fSpeedMin, std::max(fSpeedMin, fSpeedMax));
}

float SSePlSettings::RelativeFromSpeed(float s) const
{
    // An empty or inverted range, or NaN bounds, returns 0 and so avoids dividing by zero.
    if (!(fSpeedMax > fSpeedMin)) return 0.0f;
    return std::clamp((std::clamp(s, fSpeedMin, fSpeedMax) - fSpeedMin) / (fSpeedMax - fSpeedMin), 0.0f,
                      1.0f);
}

void SSePlSettings::SetImageCount(int n)
{
    // The range scales with the image count. For n = 5, c = 2 gives minimum 0.4, maximum 10 and
    // default 2; for n = 2 the values are 0.2, 5 and 0.8.
    const float c = float(n) / 2.5f;
    fSpeedMin = std::clamp(c * 0.2f, 0.2f, 1.0f);
    fSpeedMax = std::clamp(c * 5.0f, 5.0f, 500.0f);
    fSpeedDefault = std::clamp(c, fSpeedMin, fSpeedMax);
    // A speed under 0.2, which is below any minimum this can produce, counts as unset and becomes
    // the default; a kept speed is clamped into the new range.
    if (fSpeed < 0.2f) fSpeed = fSpeedDefault;
    fSpeed = std::clamp(fSpeed, fSpeedMin, fSpeedMax);
}

void SSePlSettings::Advance(float delta)
{
    // fDirection is +1 or -1, so delta moves the position forward or back.
    float p = fPosition + delta * fDirection;
    if (p > 1.0f)
    {
        // Ping-pong turns around and the clamp below pins the overshoot at the end, while forward
        // jumps back to 0 so playback wraps.
        if (iMode == eSEPL_PINGPONG)
            fDirection = -1.0f;
        else
            p = 0.0f;
    }
    else if (p < 0.0f)
    {
        // Backward wraps to 1, while ping-pong turns forward again.
        if (iMode == eSEPL_PINGPONG)
            fDirection = 1.0f;
        else
            p = 1.0f;
    }
    fPosition = std::clamp(p, 0.0f, 1.0f);
}

void SSePlPosition::SetFrames(unsigned k, int imageCount)
{
    // Both indices are clamped to the last image, so at the end they collapse to A == B;
    // SetPosition handles that case.
    const unsigned last = unsigned(imageCount - 1);
    iFrameA = std::min(k, last);
    iFrameB = std::min(k + 1, last);
}

void SSePlPosition::SetPosition(float p, int imageCount)
{
    // Nothing changes without two images or before showEvent has set iSteps, so the previous pair
    // stays.
    if (imageCount < 2 || iSteps == 0) return;
    // Worked example with n = 3: iSteps = 511, and p = 0.6 gives b = 306 and k = 1, so frames 1
    // and 2 with a blend of (306 - 255) / 256, about 0.2.
    const unsigned b = std::min(iSteps, unsigned(std::max(0.0f, p * float(iSteps))));
    const unsigned k = b / kSequenceStepsPerPair;
    SetFrames(k, imageCount);
    if (iFrameA < iFrameB)
        fFrameBlend = float(b - kSequenceStepsPerPair * k) / 256.0f;
    else
    {
        // At p = 1 with n = 3, b = 511 and k = 2 give A == B == 2. The last real pair, frames 1
        // and 2, is used instead, shown fully at frame 2.
        SetFrames(unsigned(imageCount - 2), imageCount);
        fFrameBlend = 1.0f;
    }
}

// ---- frame view --------------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPlayer(player)
{
}

void CSequenceImageLabel::UpdateView()
{
    // The rectangle is cleared first so that paintEvent, which checks validity, draws nothing when
    // the view cannot be laid out.
    m_DrawingRect = QRectF();
    const QRectF area = GetDrawingRect();
    CExposureSeries* series = m_pPlayer->Series();
    if (!(area.width() > 0 && area.height() > 0) || series == nullptr) return;
    const QSize image = sequenceImageSize(series);
    // The image keeps its aspect ratio and is centred in the label's area.
    const QSizeF fitted = GUI::MatchAspectF(area.size(), QSizeF(image));
    m_DrawingRect = QRectF(area.topLeft() + QPointF((area.width() - fitted.width()) / 2.0,
                                                    (area.height() - fitted.height()) / 2.0),
                           fitted);
    growSequenceBuffer(m_Buffer, m_DrawingRect);
    const SSePlPosition& pos = m_pPlayer->m_Position;
    // Without a usable pair the buffer is sized but the pixmap is left as it was.
    if (!pos.HasPair(series->GetExposureCount())) return;
    const int a = int(pos.iFrameA), b = int(pos.iFrameB);
    const std::uint16_t* planes[] = {series->GetExposureBuffer(a),    series->GetExposureWeightMap(a),
                                     series->GetExposureGhostMap(a),  series->GetExposureBuffer(b),
                                     series->GetExposureWeightMap(b), series->GetExposureGhostMap(b)};
    // All six planes must exist; a single null plane leaves the previous frame on screen.
    for (const std::uint16_t* plane : planes)
        if (plane == nullptr) return;
    const int w = int(std::lround(m_DrawingRect.width())), h = int(std::lround(m_DrawingRect.height()));
    const SSePlSettings& s = m_pPlayer->m_Settings;
    // The ghost maps are passed as signed 16-bit values. The pixmap is replaced only when the
    // kernel returns 0, so a failed call keeps the last frame.
    if (MP_UI_CalcSequenceBlendView(image.width(), image.height(), planes[0], planes[1],
                                    reinterpret_cast<const std::int16_t*>(planes[2]), planes[3], planes[4],
                                    reinterpret_cast<const std::int16_t*>(planes[5]), w, h, m_Buffer.data(),
                                    pos.fFrameBlend, s.fBlendWeight, 1, s.bBlend ? 1 : 0) == 0)
        setPixmap(sequencePixmap(m_Buffer, w, h));
}

void CSequenceImageLabel::OnShowFileName(bool bState)
{
    // A repaint happens only on a real change; enter, leave and the film strip's signal all come
    // through here.
    if (bState == m_bShowFileName) return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap frame = pixmap();
    if (frame.isNull()) return;
    QPainter painter(this);
    // Source mode writes the pixmap's pixels, alpha included, instead of blending them over what
    // is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    if (m_DrawingRect.isValid()) painter.drawPixmap(m_DrawingRect.toRect(), frame);
    if (m_bShowFileName) DrawFileName(painter);
}

void CSequenceImageLabel::DrawFileName(QPainter& painter)
{
    const CExposureSeries* series = m_pPlayer->Series();
    const SSePlPosition& pos = m_pPlayer->m_Position;
    if (!contentsRect().isValid() || series == nullptr || !pos.HasPair(series->GetExposureCount())) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect r = contentsRect().adjusted(16, 16, -16, -16);
    // The name shown belongs to the frame nearer the current blend: A below 0.5, B from 0.5 on.
    const QString name = series->GetExposureFileName(int(pos.fFrameBlend < 0.5f ? pos.iFrameA : pos.iFrameB));
    // A dark copy one pixel down and to the right acts as a shadow behind the white text.
    painter.setPen(QColor(46, 46, 46));
    painter.drawText(r.translated(1, 1), Qt::AlignBottom | Qt::AlignHCenter, name);
    painter.setPen(Qt::white);
    painter.drawText(r, Qt::AlignBottom | Qt::AlignHCenter, name);
    painter.restore();
}

// ---- film strip ----------------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPlayer(player)
{
}

void CSequenceTimelineLabel::UpdateView()
{
    m_DrawingRect = QRectF();
    const QRectF area = GetDrawingRect();
    // The strip fills the whole drawing area, without aspect fitting.
    if (area.width() > 0 && area.height() > 0) m_DrawingRect = area;
    growSequenceBuffer(m_Buffer, m_DrawingRect);
    CExposureSeries* series = m_pPlayer->Series();
    const int n = series != nullptr ? series->GetExposureCount() : 0;
    // The costly thumbnail strip is rebuilt only when marked dirty. It also depends on bBlend,
    // which is why the blend toggle marks it.
    if (m_bStripDirty && n > 1 && m_DrawingRect.isValid())
    {
        std::vector<const std::uint16_t*> frames;
        for (int i = 0; i < n; ++i)
            frames.push_back(series->GetExposureBuffer(i));
        const QSize image = sequenceImageSize(series);
        const int w = int(std::lround(m_DrawingRect.width())), h = int(std::lround(m_DrawingRect.height()));
        if (MP_UI_CalcThumbnailStrip(image.width(), image.height(), w, h, n, frames.data(), m_Buffer.data(),
                                     m_pPlayer->m_Settings.bBlend) == 0)
            setPixmap(sequencePixmap(m_Buffer, w, h));
    }
    // The dirty mark is consumed on every call, whether or not a strip was built. The repaint
    // redraws the playhead, which moves on every timer tick.
    m_bStripDirty = false;
    repaint();
}

float CSequenceTimelineLabel::PositionX() const
{
    // -1 tells paintEvent that there is no area to mark.
    if (!(m_DrawingRect.width() > 0 && m_DrawingRect.height() > 0)) return -1.0f;
    // Position 0 maps to the left edge and 1 to the right edge.
    return float(std::clamp(m_DrawingRect.left() + m_DrawingRect.width() * m_pPlayer->m_Settings.fPosition,
                            m_DrawingRect.left(), m_DrawingRect.right()));
}

float CSequenceTimelineLabel::RelativeFromX(float x) const
{
    if (!(m_DrawingRect.width() > 0 && m_DrawingRect.height() > 0)) return 0.0f;
    // This is the inverse of PositionX, clamped, so drags past either end pin to 0 or 1.
    return std::clamp(float((x - m_DrawingRect.left()) / m_DrawingRect.width()), 0.0f, 1.0f);
}

bool CSequenceTimelineLabel::ContainsPoint(QPointF p) const
{
    if (!(m_DrawingRect.width() > 0 && m_DrawingRect.height() > 0)) return false;
    const QRect r = m_DrawingRect.toRect();
    // The last column and row are excluded, matching the integer rectangle's inner extent.
    return p.x() >= r.left() && p.x() < r.left() + r.width() - 1 && p.y() >= r.top() &&
           p.y() < r.top() + r.height() - 1;
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::printf("CSequenceTimelineLabel::OnUpdateTimeline:\n");
    m_bStripDirty = true;
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    // A drag starts only on the strip, but once started it follows the mouse anywhere because
    // RelativeFromX clamps.
    if (ContainsPoint(event->position()))
    {
        m_bDragging = true;
        emit SigSequencePosRel(RelativeFromX(float(event->position().x())));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) emit SigSequencePosRel(RelativeFromX(float(event->position().x())));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Ending the drag lets OnTimer advance the position again.
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    // Hovering the strip also shows the file name in the frame view.
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPixmap strip = pixmap();
    if (!strip.isNull())
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawBorder(painter);
        if (m_DrawingRect.isValid()) painter.drawPixmap(m_DrawingRect.toRect(), strip);
    }
    // The playhead is drawn even without a strip pixmap, as long as the area has a size.
    const float x = PositionX();
    if (x < 0.0f) return;
    painter.save();
    painter.setPen(QPen(Qt::white));
    painter.drawLine(QPointF(x, m_DrawingRect.top()), QPointF(x, m_DrawingRect.bottom()));
    painter.restore();
}

// ---- control rows ------------------------------------------------------------------------------

CSePlTopControls::CSePlTopControls(CSequencePlayer* player, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pPlayer(player)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pBlendButton = sequenceButton(this, 34, tr("tooltip Sequence Player Window Enable Image Blend"));
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setIcon(GUI::ThemeIcon("SequenceEnableBlend"));
    row->addWidget(m_pBlendButton, 0, Qt::AlignCenter);
    row->addSpacing(34);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
    m_pWeightSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    m_pWeightSlider->setFixedWidth(272);
    m_pWeightSlider->SetRelativeDefaultValue(kSequenceDefaultBlendWeight);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(WrapToolTip(tr("tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
    row->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // UpdateControls blocks this button's signals while it syncs, so only user toggles reach
    // OnEnableImageBlend.
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    std::printf("CSePlTopControls::OnEnableImageBlend: %d\n", bState ? 1 : 0);
    // Blending changes both the frame view and the strip, so the strip is marked dirty as well.
    m_pPlayer->m_Settings.bBlend = bState;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::printf("CSePlTopControls::OnWeightBlendUpdated\n");
    // The weight affects only the frame view, so the strip keeps its thumbnails.
    m_pPlayer->m_Settings.fBlendWeight = m_pWeightSlider->GetRelativeValue();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* /*player*/, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    m_pDefaultButton = sequenceButton(this, 152, tr("tooltip Sequence Player Window Defaults"));
    m_pDefaultButton->setIcon(GUI::ThemeIcon("SetDefault"));
    m_pCloseButton = sequenceButton(this, 152, tr("tooltip Sequence Player Window Close"));
    m_pCloseButton->setText(tr("Schließen"));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

// ---- the player ---------------------------------------------------------------------------------

QSize CSequencePlayer::WindowSize(int screenWidth, int screenHeight)
{
    // The window takes 80% of the screen in each direction, so 1920 x 1080 gives 1536 x 864.
    return QSize(int(float(screenWidth) * 0.8f), int(float(screenHeight) * 0.8f));
}

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    setObjectName(QStringLiteral("sequence_player_window"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1280 x 1024 screen is assumed.
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize(1280, 1024);
    const QSize size = WindowSize(screenSize.width(), screenSize.height());
    m_iWindowWidth = size.width();
    m_iWindowHeight = size.height();
    setFixedSize(size);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);

    m_pTopControls = new CSePlTopControls(this, this);
    layout->addWidget(m_pTopControls);
    layout->addSpacing(17);
    m_pImageLabel = new CSequenceImageLabel(this, this);
    m_pImageLabel->SetMargin(3);
    m_pImageLabel->setMouseTracking(true);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pImageLabel, 1);

    auto* modes = new QHBoxLayout();
    modes->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const QString modeTips[] = {tr("tooltip Sequence Player Window Mode PingPong"),
                                tr("tooltip Sequence Player Window Mode Forward"),
                                tr("tooltip Sequence Player Window Mode Backward")};
    const QIcon modeIcons[] = {GUI::ThemeIcon("SequenceFlipFlop"), GUI::ThemeIcon("SequenceForward"),
                               GUI::ThemeIcon("SequenceBackward")};
    for (int i = 0; i < 3; ++i)
    {
        QPushButton* mode = sequenceButton(this, 34, modeTips[i]);
        mode->setCheckable(true);
        mode->setIcon(modeIcons[i]);
        m_pModeGroup->addButton(mode, i);
        modes->addWidget(mode, 0, Qt::AlignLeft);
    }
    modes->addSpacing(34);
    m_pPlayButton = sequenceButton(this, 68, tr("tooltip Sequence Player Window Play Pause"));
    m_pPlayButton->setIcon(GUI::ThemeIcon("SequencePlay"));
    modes->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    modes->addSpacing(34);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"),
                                   QStringLiteral("%"), 0, 100, 1, 1, true,
                                   QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), false);
    m_pSpeedSlider->setFixedWidth(272);
    m_pSpeedSlider->setSpinBoxVisible(false);
    m_pSpeedSlider->setToolTip(WrapToolTip(tr("tooltip Sequence Player Window Speed")));
    modes->addWidget(m_pSpeedSlider);
    modes->addSpacerItem(new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    layout->addLayout(modes);

    m_pTimelineLabel = new CSequenceTimelineLabel(this, this);
    m_pTimelineLabel->SetMargin(3);
    // The film strip is a sixteenth of the window height, which is 54 pixels for an 864-pixel
    // window.
    m_pTimelineLabel->setFixedHeight(m_iWindowHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimelineLabel);
    layout->addSpacing(17);
    m_pBottomControls = new CSePlBottomControls(this, this);
    layout->addWidget(m_pBottomControls);

    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    // With a direct connection, the speed is applied inside the slider's own signal emission.
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated,
            Qt::DirectConnection);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this,
            &CSequencePlayer::OnSequencePosRel);
    connect(m_pBottomControls->m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    // The dialog starts from default settings; the series-dependent parts wait for showEvent.
    Reset();
}

CExposureSeries* CSequencePlayer::Series() const
{
    // The global series is read anew on each call, so it may change or disappear between calls.
    return g_pExposureSeries;
}

int CSequencePlayer::ImageCount() const
{
    const CExposureSeries* series = Series();
    return series != nullptr ? series->GetExposureCount() : 0;
}

void CSequencePlayer::Reset()
{
    m_Settings = SSePlSettings();
    m_Position = SSePlPosition();
    m_bPlaying = false;
    m_fViewTime = 0.0f;
}

void CSequencePlayer::Refresh(bool withControls)
{
    m_Position.SetPosition(m_Settings.fPosition, ImageCount());
    m_pImageLabel->UpdateView();
    m_pTimelineLabel->UpdateView();
    if (withControls) UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    // A mode without a matching button leaves the buttons as they are.
    if (QAbstractButton* mode = m_pModeGroup->button(m_Settings.iMode)) mode->setChecked(true);
    {
        // Signals are blocked so writing the controls does not feed back into OnSpeedUpdated or
        // OnEnableImageBlend. Those would call Refresh again and could replace fSpeed with its
        // rounded slider value.
        const QSignalBlocker quiet(m_pSpeedSlider);
        m_pSpeedSlider->setRelativeValueRounded(m_Settings.RelativeFromSpeed(m_Settings.fSpeed));
    }
    {
        const QSignalBlocker quiet(m_pTopControls->m_pBlendButton);
        m_pTopControls->m_pBlendButton->setChecked(m_Settings.bBlend);
    }
    m_pTopControls->m_pWeightSlider->SetRelativeValue(m_Settings.fBlendWeight, true);
    // The defaults button is active only while something differs from the defaults.
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_Settings.IsDefault());
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    // Each showing starts paused. The pair is recomputed from the kept fPosition, and the settings
    // persist between showings apart from the speed range.
    m_fViewTime = 0.0f;
    m_bPlaying = false;
    m_Position = SSePlPosition();
    // The series may be gone: then it counts as one without images and nothing is prepared.
    const int n = ImageCount();
    if (n >= 2)
    {
        m_Settings.SetImageCount(n);
        m_pSpeedSlider->setRelativeDefaultValueRounded(
            m_Settings.RelativeFromSpeed(m_Settings.fSpeedDefault));
        // n images give n - 1 pairs of 255 steps plus one for the end, for example 511 for three
        // images.
        m_Position.iSteps = kSequenceStepsPerPair * unsigned(n - 1) + 1;
        // At the default speed c = n / 2.5, an advance is 0.0004 per ms, so one pass from 0 to 1
        // takes 2.5 s for any count from 2 to 1250.
        m_Position.fStepPerMs = 0.001f / float(n);
        Refresh(true);
        // The strip is marked dirty after this refresh, so the next refresh or timer tick rebuilds
        // it.
        m_pTimelineLabel->OnUpdateTimeline();
    }
    Refresh(true);
    // The tick clock starts now so the first timer step does not count the time the dialog was
    // hidden.
    m_dLastTick = MP_TimerStart();
    m_pTimer->start(10);
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    // The timer runs only while the dialog is shown.
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible()) return;
    // dt is measured in real time, so playback speed does not depend on timer jitter.
    const float dt = float(MP_TimerElapsedMs(m_dLastTick));
    m_dLastTick = MP_TimerStart();
    // While the user drags the strip, the position follows the mouse and not the clock.
    if (m_bPlaying && !m_pTimelineLabel->m_bDragging)
        m_Settings.Advance(m_Position.fStepPerMs * m_Settings.fSpeed * dt);
    m_fViewTime += dt;
    bool viewDue = false;
    // The frame view, the costly part, is redrawn at most every 50 ms. The remainder carries over,
    // so a 130 ms tick leaves 80 ms and the next tick redraws again.
    if (m_fViewTime >= 50.0f)
    {
        m_fViewTime = std::max(0.0f, m_fViewTime - 50.0f);
        viewDue = true;
    }
    // The pair is recomputed on every tick so that the playhead and the next frame update agree
    // with fPosition.
    m_Position.SetPosition(m_Settings.fPosition, ImageCount());
    if (viewDue) m_pImageLabel->UpdateView();
    m_pTimelineLabel->UpdateView();
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    std::printf("CSequencePlayer::OnUpdate: %d\n", bUpdateControls ? 1 : 0);
    Refresh(bUpdateControls);
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // Restarting the clock makes the first advance after resuming count from the click.
    if (m_bPlaying) m_dLastTick = MP_TimerStart();
    Refresh(true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    // The button id doubles as the mode value, and UpdateControls maps it back the same way.
    m_Settings.SetMode(iButtonIdx);
    Refresh(true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    // The slider gives a value in 0..1, and SpeedFromRelative maps it into the current speed
    // range.
    m_Settings.fSpeed = m_Settings.SpeedFromRelative(m_pSpeedSlider->relativeValueClamped());
    Refresh(true);
}

void CSequencePlayer::OnDefault()
{
    // Position and play state are kept; only the user-set options return to their defaults.
    m_Settings.fSpeed = m_Settings.fSpeedDefault;
    m_Settings.bBlend = true;
    m_Settings.iMode = eSEPL_PINGPONG;
    m_Settings.fBlendWeight = kSequenceDefaultBlendWeight;
    // Ping-pong keeps the current travel direction, as in SetMode.
    m_Settings.fDirection = m_Settings.fDirection >= 0.0f ? 1.0f : -1.0f;
    Refresh(true);
}

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    // Without a pair the click is ignored. Otherwise only fPosition changes, and the next timer
    // tick moves both views there.
    if (m_Position.HasPair(ImageCount())) m_Settings.fPosition = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::OnFinish()
{
    // Accepting closes the dialog, and hideEvent then stops the timer.
    accept();
}
