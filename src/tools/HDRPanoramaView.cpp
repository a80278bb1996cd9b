/*
 * An interactive viewer that projects a 16-bit panorama image into a fixed-size view, redrawn by a
 * timer. The scroll area turns mouse drags into offsets from the press point and wheel turns into
 * zoom steps. The dialog turns those into yaw and pitch speeds and a zoom target. calcView,
 * started on each timer tick once showEvent has run, advances the pose, damps the speeds, eases
 * the zoom and has the engine render into a scratch buffer that becomes the label's pixmap. An
 * automatic tour replaces manual motion until a drag, wheel turn or reset stops it, and the two
 * mouse-invert choices are kept in an ini file in the user folder.
 */
#include "tools/HDRPanoramaView.h"

#include "display/DisplayHelpers.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "engine/operators/display/MP_CompareViews.h"
#include "gui/ThemeIcons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// Pitch limit, a quarter turn either way, so the view stops straight up or straight down.
constexpr float kPanoramaPole = 1.5707963f;
constexpr float kPanoramaPi = 3.14159265f;
} // namespace

// ---- scroll area and label -------------------------------------------------------------------

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    // The press point is kept so each move reports its offset from the press, not from the
    // previous event; holding the cursor still away from the press keeps the same speed.
    m_iPressX = int(event->position().x());
    m_iPressY = int(event->position().y());
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Offsets are press minus current, so dragging 100 px to the right reports -100.
    if (event->buttons() != Qt::NoButton)
        emit cursorDrag(m_iPressX - int(event->position().x()), m_iPressY - int(event->position().y()));
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // Wheel turns with the left button held give no zoom; accepting the event in both cases keeps
    // QScrollArea from scrolling.
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(false);
}

void panoviewQLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap frame = pixmap();
    if (frame.isNull()) return;
    QPainter painter(this);
    // Source mode overwrites the label's background instead of blending, since the RGB32 frame is
    // opaque.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), frame);
}

// ---- the dialog --------------------------------------------------------------------------------

QSize HDRPanoramaView::ViewSize(int screenWidth, int screenHeight)
{
    // Starts at 90% of the screen width with a 2:1 view, both rounded down to multiples of 32, and
    // shrinks k by 0.05 until the height fits. For 1920x1080: w = 1727 → 1696, h = 863 → 832,
    // which is below 1080, so 1696x832. If nothing fits before k reaches 0.05, the last size is
    // returned anyway.
    float k = 0.9f;
    int w = 0, h = 0;
    do
    {
        // The product is taken in double: 1920 x 0.9f lies just below 1728.
        w = (int(double(screenWidth) * double(k)) / 32) * 32;
        h = (int(double(screenWidth) * double(k) * 0.5) / 32) * 32;
        if (h < screenHeight) break;
        k -= 0.05f;
    } while (k > 0.05f);
    return QSize(w, h);
}

HDRPanoramaView::HDRPanoramaView(QWidget* parent, ImageSource source, const QString& userFolder)
    : HDRInfoDialog(parent), m_source(std::move(source)), m_strUserFolder(userFolder)
{
    setObjectName(QStringLiteral("panorama_window"));
    setWindowTitle(tr("Panorama Viewer"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1280x1024 screen is assumed.
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize(1280, 1024);
    const QSize view = ViewSize(screenSize.width(), screenSize.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);
    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(Qt::SizeAllCursor);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    m_pScrollArea->setMouseTracking(true);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    m_pImageLabel = new panoviewQLabel(m_pScrollArea);
    m_pImageLabel->setScaledContents(true);
    // The label matches the render buffer's size, so scaledContents draws one frame pixel per
    // screen pixel.
    m_pImageLabel->setFixedSize(view);
    m_pScrollArea->setWidget(m_pImageLabel);
    column->addWidget(m_pScrollArea);

    auto* row = new QHBoxLayout();
    const auto button = [this, row](QPushButton*& b, const QString& text, int width, const QString& tip,
                                    bool checkable, void (HDRPanoramaView::*slot)(), Qt::Alignment align)
    {
        b = new QPushButton(text, this);
        b->setFixedSize(width, 34);
        b->setToolTip(WrapToolTip(tip));
        b->setCheckable(checkable);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b, 0, align);
    };
    button(m_pResetButton, tr("Panorama Reset"), 76, tr("tooltip Panoramaview reset"), false,
           &HDRPanoramaView::resetClicked, Qt::AlignLeft | Qt::AlignBottom);
    button(m_pVertikalInvertButton, QString(), 34, tr("tooltip Panoramaview MouseVertikalInvert"), true,
           &HDRPanoramaView::mouseVertikalInvertClicked, Qt::AlignRight | Qt::AlignBottom);
    button(m_pHorizontalInvertButton, QString(), 34, tr("tooltip Panoramaview MouseHorizontalInvert"), true,
           &HDRPanoramaView::mouseHorizontalInvertClicked, Qt::AlignLeft | Qt::AlignBottom);
    button(m_pAutoButton, tr("Panorama Automatic"), 76, tr("tooltip Panoramaview automatic"), true,
           &HDRPanoramaView::autoClicked, Qt::AlignLeft | Qt::AlignBottom);
    button(m_pExitButton, tr("Panorama Exit"), 76, tr("tooltip Panoramaview verlassen"), false,
           &HDRPanoramaView::exitClicked, Qt::AlignRight | Qt::AlignBottom);
    m_pVertikalInvertButton->setIcon(GUI::ThemeIcon("MouseInvertVertikal"));
    m_pHorizontalInvertButton->setIcon(GUI::ThemeIcon("MouseInvertHorizontal"));
    column->addLayout(row);
    // Sets the starting pose and unchecks the tour button, so it must follow the button creation.
    resetClicked();
    m_iTourCounter = 0;
}

QString HDRPanoramaView::settingsFile() const
{
    return m_strUserFolder + QStringLiteral("panorama.ini");
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    m_bRedraw = true;
    calcView();
    // The tick interval is the last render time times 1.5 plus 1 ms, so a 20 ms frame gives 31 ms
    // ticks. calcView also uses this interval as its time step.
    m_fFrameInterval = m_pImageLabel->m_fFrameMs * 1.5f + 1.0f;
    // Deleting any earlier timer keeps repeated shows from stacking timers.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    readSettings();
    QDialog::showEvent(event);
}

void HDRPanoramaView::calcView()
{
    const double start = MP_TimerStart();
    // One uint32 RGB32 pixel per view pixel, four bytes each.
    auto* buffer = static_cast<std::uint32_t*>(
        MP_GetBuffer(std::uint64_t(m_iViewWidth) * std::uint64_t(m_iViewHeight) * 4));
    // Nothing is drawn once the zoom has settled, both speeds have died out, no redraw is pending
    // and no tour runs.
    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bRedraw && !m_bAutomatic)
        return;
    const float dt = m_fFrameInterval;
    // Speeds are per 30 ms, so dt/30 scales them to the tick length.
    m_fYaw += dt * m_fYawSpeed / 30.0f;
    m_fPitch += dt * m_fPitchSpeed / 30.0f;
    // At a pole the pitch is pinned and its speed zeroed, so further pushing does not build up.
    if (m_fPitch <= -kPanoramaPole)
    {
        m_fPitch = -kPanoramaPole;
        m_fPitchSpeed = 0.0f;
    }
    if (m_fPitch >= kPanoramaPole)
    {
        m_fPitch = kPanoramaPole;
        m_fPitchSpeed = 0.0f;
    }
    if (m_bAutomatic)
    {
        // The tour derives yaw and pitch from sines and cosines of a growing counter, overwriting
        // the pose that manual motion just computed.
        m_iTourCounter += 2;
        const float c = float(m_iTourCounter);
        const float a1 = 1.3f * c * 0.000473f * dt / 30.0f, a2 = 1.3f * c * 0.000179f * dt / 30.0f;
        const float a3 = 1.2f * c * 0.0037f * dt / 30.0f, a4 = 1.2f * c * 0.0017f * dt / 30.0f;
        m_fYaw = kPanoramaPi * (0.7721f * std::cos(a2) + std::sin(a1));
        m_fPitch = 0.12f * (std::sin(a4) + std::cos(a3));
    }
    else
    {
        // With a 30 ms tick both speeds lose 5% per tick.
        const float damping = 1.0f - dt * 0.05f / 30.0f;
        m_fYawSpeed *= damping;
        m_fPitchSpeed *= damping;
    }
    // Zoom closes 10% of the gap to its target per 30 ms.
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * dt / 30.0f;

    int width = 0, height = 0;
    // The source is asked each frame for the pixels and their size. With no image, the frame is
    // skipped but the timing is still recorded.
    const std::uint16_t* image = m_source ? m_source(width, height) : nullptr;
    if (image != nullptr && buffer != nullptr && width > 0 && height > 0)
    {
        MP_UI_CalcPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iViewWidth, m_iViewHeight, m_iViewWidth, width,
                               height, image, buffer);
        const QImage frame(reinterpret_cast<const uchar*>(buffer), m_iViewWidth, m_iViewHeight,
                           4 * m_iViewWidth, QImage::Format_RGB32);
        // The frame lives in the engine's scratch buffer: the pixmap takes its own copy.
        m_pImageLabel->setPixmap(QPixmap::fromImage(frame.copy()));
    }
    // The measured render time sets the timer interval on the next showEvent.
    m_pImageLabel->m_fFrameMs = float(MP_TimerElapsedMs(start));
    m_bRedraw = false;
}

void HDRPanoramaView::stopTour()
{
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // The step is relative to the current zoom, not the target. A 120 notch gives a factor of
    // 1.48, and the result is held between 0.5 and 5.
    m_fZoomTarget = std::clamp((float(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    stopTour();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by the square root of the zoom slows dragging when zoomed in; at zoom 4 it is half
    // as fast.
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = float(m_bHorizontalInvert ? -iDeltaX : iDeltaX) / 15000.0f / s;
    // Y is negated by default, and the invert flag removes that negation.
    m_fPitchSpeed = float(m_bVertikalInvert ? iDeltaY : -iDeltaY) / 7500.0f / s;
    stopTour();
}

void HDRPanoramaView::autoClicked()
{
    m_bAutomatic = m_pAutoButton->isChecked();
    if (m_bAutomatic)
    {
        m_fYawSpeed = m_fPitchSpeed = 0.0f;
        // The tour starts from rest with the zoom easing back to 1.
        m_fZoomTarget = 1.0f;
    }
}

void HDRPanoramaView::resetClicked()
{
    // The start pose: yaw near -π/2, level pitch and a slight drift, with the zoom easing in from
    // 1.3 to 1.
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_bRedraw = true;
    stopTour();
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bVertikalInvert = m_pVertikalInvertButton->isChecked();
    writeSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    writeSettings();
}

void HDRPanoramaView::readSettings()
{
    // Without the file, the current flags and button states stay as they are.
    if (!QFile::exists(settingsFile())) return;
    const QSettings ini(settingsFile(), QSettings::IniFormat);
    m_bVertikalInvert = ini.value(QStringLiteral("mousevertikalinvert"), false).toBool();
    m_bHorizontalInvert = ini.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
    m_pVertikalInvertButton->setChecked(m_bVertikalInvert);
    m_pHorizontalInvertButton->setChecked(m_bHorizontalInvert);
}

void HDRPanoramaView::writeSettings() const
{
    SafeFile::writeIni(settingsFile(),
                       [this](QSettings& ini)
                       {
                           ini.setValue(QStringLiteral("mousevertikalinvert"), m_bVertikalInvert);
                           ini.setValue(QStringLiteral("mousehorizontalinvert"), m_bHorizontalInvert);
                       });
}

void HDRPanoramaView::exitClicked()
{
    close();
}

void HDRPanoramaView::done(int r)
{
    // Deleting the timer stops calcView after close. Nulling it keeps the delete in the next
    // showEvent harmless.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}
