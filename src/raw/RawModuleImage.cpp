/*
 * Develops the RAW adjustment picture on a background thread and shows it in a zoomable, pannable
 * view with a grid, a brightness curve and colour and rotation pickers. A label queues a request
 * with RequestUpdate, which cancels an outdated worker of its own, marks itself pending and starts
 * its timers. StartCalculation prepares the source and result buffers, and StartThread launches
 * the one program-wide CRawModuleCalcThread, kept in g_pRawModuleCalcThread with the label as its
 * QObject parent. FinishCalculation, reached from the finished signal or from the spinner timer,
 * deletes the worker and shows the result only if no newer request came and the pass was not
 * stopped. While a request is pending the label keeps its last picture and, after a delay, draws a
 * spinner. CRawModuleImage recomputes m_ImageRect from zoom and centre before each paint and
 * composes picture, brightness, grid and rotate line on cached canvas and overlay images.
 */
#include "raw/RawModuleImage.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "raw/RawModule.h"
#include "raw/RawModuleAreas.h"
#include "raw/RawModuleControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Only one worker exists at a time for all labels: StartCalculation and StartThread return while
// this is set, and the label that owns it is the thread's QObject parent.
CRawModuleCalcThread* g_pRawModuleCalcThread = nullptr;
namespace
{
// Numbers the workers of the whole program; 0 is none.
quint64 g_uiLastRawModuleWorker = 0;
} // namespace
// The image view's development target, which CRawModuleImage::GetCalcBuffer returns; the full-size
// result is written into it.
Helper::CRGB48Buffer g_RawModuleImageBuffer;
Helper::CRGB48Buffer g_RawModuleThumbnailBuffer;
// ShowBuffer converts every shown result into this one ARGB32 buffer, resized to that result each
// time, before the pixmap is made from it.
Helper::CARGB32Buffer g_RawModuleDisplayBuffer;

namespace
{
// A step out multiplies the zoom by this and a step in by 1.1; the product of the two is close to
// 1, so one step out nearly undoes one step in.
constexpr float kZoomOut = 0.9090909f;

// True when either side is zero or negative; the zoom code checks it before dividing by drawing or
// pixmap sizes.
bool emptySize(QSizeF s)
{
    return s.width() <= 0.0 || s.height() <= 0.0;
}
} // namespace

// ---- worker ------------------------------------------------------------------------------

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job, CExposureSeries* series)
    : QThread(parent), m_Source(job.Source), m_Result(job.Result), m_Data(job.Data), m_pSeries(series)
{
}

// A QThread must not be destroyed while it runs, so deleting the worker blocks here until run()
// returns; setting the cancel flag first makes that quick.
CRawModuleCalcThread::~CRawModuleCalcThread()
{
    wait();
}

void CRawModuleCalcThread::run()
{
    // Each failed check returns without storing m_bCompleted; source and result must match in size
    // because the engine call gets one width and height for both.
    if (m_pSeries == nullptr || m_Source.pData == nullptr || m_Result.pData == nullptr) return;
    if (m_Source.iWidth <= 0 || m_Source.iHeight <= 0) return;
    if (m_Source.iWidth != m_Result.iWidth || m_Source.iHeight != m_Result.iHeight) return;
    // A band-task group of its own: the GUI thread (group 0) stays free for what the window
    // draws meanwhile.
    CBandTaskGroup group;
    // The cancel flag is handed to the engine, and Cancel() sets it from the GUI thread; the
    // return value records whether the pass ran to its end.
    m_bCompleted.store(m_pSeries->CalcRAWAdjustOnBuffer(m_Data.Values(), m_Source.iWidth, m_Source.iHeight,
                                                        m_Source.pData, m_Result.pData, -1, 0.0f, 1.0f, 1.0f,
                                                        &m_bCancel));
}

// Stops the worker through its owning label, so that label's flags and pending state are updated
// too; a worker whose parent is no CRawModuleLabel is left alone.
void StopRawModuleCalculation()
{
    if (g_pRawModuleCalcThread == nullptr) return;
    if (auto* label = qobject_cast<CRawModuleLabel*>(g_pRawModuleCalcThread->parent()))
        label->AbandonCalculation();
}

// ---- common label ------------------------------------------------------------------------

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool bThumbnail) : GUI::CBaseLabel(parent), m_bThumbnail(bThumbnail)
{
    // The delay timer has no slot: OnProgressTimeout only asks whether it is still active, so the
    // spinner appears only after 500 ms of waiting.
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    // Ticks every 100 ms while a request is pending, restarted by OnProgressTimeout, both to step
    // the spinner and to notice a finished worker.
    m_pSpinnerTimer = new QTimer(this);
    m_pSpinnerTimer->setSingleShot(true);
    m_pSpinnerTimer->setInterval(100);
    connect(m_pSpinnerTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A worker of this label ends before the label goes (it is the worker's parent).
    AbandonCalculation();
}

// Acts only on a worker this label owns. The label stays pending so its next update develops the
// values again, and m_uiWorker is cleared so a later finished call for the deleted worker is
// ignored.
void CRawModuleLabel::AbandonCalculation()
{
    if (g_pRawModuleCalcThread == nullptr || g_pRawModuleCalcThread->parent() != this) return;
    g_pRawModuleCalcThread->Cancel();
    delete g_pRawModuleCalcThread; // waits for the pass it is in
    g_pRawModuleCalcThread = nullptr;
    m_uiWorker = 0;
    m_bCalculating = false;
    m_bCalcPending = true;
}

// Clears only the pending and spinner state; a running worker and m_bCalculating are not touched.
void CRawModuleLabel::ResetCalcState()
{
    m_bCalcPending = false;
    m_bSpinnerVisible = false;
    m_iSpinnerStep = 0;
    m_pDelayTimer->stop();
    m_pSpinnerTimer->stop();
}

// With bCalculate a new request is numbered and marked pending. Without it, a label with nothing
// pending just repaints, while a pending one tries again to start, as after an earlier start that
// was refused because a worker already ran or the module was busy. With bMayStart false the
// request is only recorded.
void CRawModuleLabel::RequestUpdate(bool bCalculate, int iExposure, const SRawModuleData& data, bool bMayStart)
{
    if (bCalculate)
    {
        // FinishCalculation compares this counter with the one taken at start; any increase marks
        // the running result as outdated.
        ++m_uiRequest;
        // A development of older values is not shown: it stops at its next pass.
        if (g_pRawModuleCalcThread != nullptr && g_pRawModuleCalcThread->parent() == this)
            g_pRawModuleCalcThread->Cancel();
        m_bCalcPending = true;
        m_bSpinnerVisible = false;
        m_iSpinnerStep = 0;
        // Both timers restart with each request, so the 500 ms before the spinner counts from the
        // latest change.
        m_pDelayTimer->start();
        m_pSpinnerTimer->start();
        if (bMayStart) StartCalculation(iExposure, data);
        return;
    }
    if (!m_bCalcPending)
    {
        repaint();
        return;
    }
    if (bMayStart) StartCalculation(iExposure, data);
}

void CRawModuleLabel::StartCalculation(int iExposure, const SRawModuleData& data)
{
    // While any label's worker runs this returns and the request stays pending until a later
    // update.
    if (g_pRawModuleCalcThread != nullptr) return;
    CExposureSeries* series = CRawModule::CurrentSeries();
    // The unsigned cast rejects negative indices in the same test as too-large ones: -1 becomes
    // the largest unsigned value.
    if (series == nullptr || unsigned(iExposure) >= unsigned(series->GetExposureCount())) return;
    CExposure* exposure = series->GetExposure(iExposure);
    if (exposure == nullptr) return;
    Helper::CRGB48Buffer& buffer = GetCalcBuffer();
    // A thumbnail is developed in place from the preview plane resampled to the thumbnail size:
    // source and result share that buffer.
    if (m_bThumbnail)
    {
        if (exposure->m_pPreviewBuffer == nullptr || exposure->m_iPreviewWidth <= 0 || exposure->m_iPreviewHeight <= 0)
            return;
        int w = 0, h = 0;
        FitThumbnailSize(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight, &w, &h);
        if (w <= 0 || h <= 0) return;
        buffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
        // Without its thumbnail the module has no picture, as without a preview plane.
        if (MP_MT_ResampleRGB16Rect(float(w), float(h), float(w), float(exposure->m_iPreviewWidth),
                                    float(exposure->m_iPreviewHeight), 0.0f, 0.0f,
                                    float(exposure->m_iPreviewWidth), float(exposure->m_iPreviewHeight),
                                    exposure->m_pPreviewBuffer, buffer.RawData()) != MP_SUCCESS)
            return;
        m_Source = {buffer.RawData(), w, h};
        m_Result = m_Source;
    }
    else
    {
        // The full view reads the exposure's full buffer and writes into the shared image buffer
        // sized to it, so the source stays unchanged and can still be shown on a right press.
        if (exposure->m_pFullBuffer == nullptr || exposure->m_iWidth <= 0 || exposure->m_iHeight <= 0) return;
        buffer.Create(QSize(exposure->m_iWidth, exposure->m_iHeight), Helper::eCP_ON_CREATE);
        m_Source = {exposure->m_pFullBuffer, exposure->m_iWidth, exposure->m_iHeight};
        m_Result = {buffer.RawData(), exposure->m_iWidth, exposure->m_iHeight};
    }
    StartThread({m_Source, m_Result, data});
    m_iExposure = iExposure;
}

void CRawModuleLabel::StartThread(const SRawModuleCalcJob& job)
{
    if (g_pRawModuleCalcThread != nullptr) return;
    // The window takes input while the worker runs; a picker holding the busy state reads the
    // picture shown, which stays until the picker is done.
    if (g_pRawModule == nullptr || g_pRawModule->IsBusy()) return;
    m_bCalculating = true;
    // Snapshot of the request this worker develops, compared in FinishCalculation.
    m_uiRunningRequest = m_uiRequest;
    // Numbers are never reused by any label, so a finished call from an earlier worker cannot
    // match a later one.
    m_uiWorker = ++g_uiLastRawModuleWorker;
    // Restarts the progress that PaintSpinner's ring reads.
    MP_UI_ResetGlobalCalculationProgress();
    // The options' luminance weights reach the engine here, on the GUI thread.
    ModelHost().applyLuminanceWeights();
    g_pRawModuleCalcThread = new CRawModuleCalcThread(this, job, CRawModule::CurrentSeries());
    const quint64 worker = m_uiWorker;
    // The lambda carries the worker's number; FinishCalculation ignores the call if the label has
    // since abandoned this worker or started another.
    connect(g_pRawModuleCalcThread, &QThread::finished, this, [this, worker] { FinishCalculation(worker); });
    g_pRawModuleCalcThread->start(QThread::InheritPriority);
}

// Can be reached twice for one worker, from the finished signal and from OnProgressTimeout; the
// first call deletes the worker and clears m_uiWorker, so the second returns at the guard.
void CRawModuleLabel::FinishCalculation(quint64 worker)
{
    if (g_pRawModuleCalcThread == nullptr || g_pRawModuleCalcThread->parent() != this || worker != m_uiWorker)
        return;
    g_pRawModuleCalcThread->wait(); // the last instructions of the worker
    // A pass that completed despite a cancel is not treated as stopped; it is still dropped below
    // if a newer request exists.
    const bool stopped = g_pRawModuleCalcThread->IsCancelled() && !g_pRawModuleCalcThread->IsCompleted();
    delete g_pRawModuleCalcThread;
    g_pRawModuleCalcThread = nullptr;
    m_uiWorker = 0;
    m_bCalculating = false;
    // A request made meanwhile keeps the label pending: the next update develops it, and the
    // result of the older values is never shown.
    m_bCalcPending = m_uiRequest != m_uiRunningRequest || stopped;
    if (!m_bCalcPending)
    {
        m_bSpinnerVisible = false;
        ShowBuffer(m_Result);
    }
    // Emitted whether or not the result was shown.
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowBuffer(const SRawModuleBuffer& buffer)
{
    // A null or empty buffer leaves the current pixmap in place.
    if (buffer.pData == nullptr || buffer.iWidth <= 0 || buffer.iHeight <= 0) return;
    g_RawModuleDisplayBuffer.Create(QSize(buffer.iWidth, buffer.iHeight), Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(buffer.iWidth, buffer.iHeight, buffer.pData, g_RawModuleDisplayBuffer.RawData());
    // The QImage only wraps the display buffer with a stride of 4 bytes per pixel;
    // QPixmap::fromImage makes the pixmap's own data, so the buffer can be reused by the next
    // conversion.
    const QImage image(reinterpret_cast<const uchar*>(g_RawModuleDisplayBuffer.RawData()), buffer.iWidth,
                       buffer.iHeight, 4 * buffer.iWidth, QImage::Format_ARGB32);
    // Made on the GUI thread: the finished signal arrives there.
    setPixmap(QPixmap::fromImage(image));
    OnResultShown(buffer);
}

void CRawModuleLabel::OnProgressTimeout()
{
    // The end of the worker is noticed here too: its finished notification may wait in
    // the event queue behind a handler that runs an event loop of its own (a question box,
    // a nested wait), and the spinner must not turn on for that.
    if (g_pRawModuleCalcThread != nullptr && g_pRawModuleCalcThread->parent() == this &&
        g_pRawModuleCalcThread->isFinished())
    {
        FinishCalculation(m_uiWorker);
        return;
    }
    if (!m_bCalcPending) return;
    // Before the 500 ms delay runs out the timer keeps ticking and repainting without a spinner;
    // after it, each tick moves the highlighted dot one index lower, wrapped by GUI::WrapInt into
    // 0..15.
    if (!m_pDelayTimer->isActive())
    {
        m_bSpinnerVisible = true;
        m_iSpinnerStep = GUI::WrapInt(m_iSpinnerStep - 1, 0, 15);
    }
    m_pSpinnerTimer->start();
    repaint();
}

// Draws 16 dots of radius r on a circle of radius R around the contents centre, the dot at
// m_iSpinnerStep white and the others black.
void CRawModuleLabel::PaintSpinner(QPainter& painter)
{
    if (!m_bSpinnerVisible) return;
    const int R = m_bThumbnail ? 24 : 40;
    const int r = m_bThumbnail ? 3 : 5;
    const QRect contents = contentsRect();
    const int w = contents.width(), h = contents.height();
    // A thumbnail needs r + R = 27 to be at most min(w, h) / 2, so its spinner is skipped when the
    // smaller contents side is under 54 pixels.
    if (r + R > std::min(w, h) / 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(contents.left() + w / 2.0, contents.top() + h / 2.0);
    for (int i = 0; i < 16; ++i)
    {
        // Dot i sits 22.5·i degrees counter-clockwise from the right; the sine is negated because
        // screen y grows downward.
        const double a = 22.5 * i * M_PI / 180.0;
        const QPointF dot = c + QPointF(R * std::cos(a), -R * std::sin(a));
        painter.setPen(QColor(80, 80, 80));
        painter.setBrush(i == m_iSpinnerStep ? Qt::white : Qt::black);
        painter.drawEllipse(dot, r, r);
    }
    // Only the full view, while its worker runs, gets a progress ring inside the dots: a black
    // disc with a white pie, clipped to a ring 6 pixels wide.
    if (m_bCalculating && !m_bThumbnail && R > 10)
    {
        // For the full view a = 30, so the outer square is 62 pixels wide and the inner one 50.
        const int a = R - 10;
        const int cx = (contents.left() + contents.right()) / 2;
        const int cy = (contents.top() + contents.bottom()) / 2;
        const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
        const QRect inner = outer.adjusted(6, 6, -6, -6);
        QPainterPath clip;
        clip.addRect(outer);
        QPainterPath hole;
        hole.addEllipse(inner);
        painter.setClipPath(clip.subtracted(hole));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(outer);
        // Progress is scaled by 360 into degrees; the pie starts at twelve o'clock (90·16, Qt's
        // sixteenths of a degree) and its negative span runs clockwise, so progress 0.25 gives d =
        // 90, a quarter ring.
        const int d = int(360.0f * MP_UI_GetGlobalCalculationProgress());
        // Below 2 degrees no white is drawn.
        if (d > 1)
        {
            painter.setBrush(Qt::white);
            painter.drawPie(outer, 90 * 16, -d * 16);
        }
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(80, 80, 80), 2));
        painter.drawEllipse(outer);
        painter.drawEllipse(inner);
    }
    painter.restore();
}

// ---- image view --------------------------------------------------------------------------

CRawModuleImage::CRawModuleImage(QWidget* parent) : CRawModuleLabel(parent, false)
{
    // Mouse tracking delivers moves without a pressed button, which the colour readout and the
    // rotate line rely on.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 150);
}

CRawModuleImage::~CRawModuleImage() = default;

Helper::CRGB48Buffer& CRawModuleImage::GetCalcBuffer()
{
    return g_RawModuleImageBuffer;
}

void CRawModuleImage::OnResultShown(const SRawModuleBuffer& buffer)
{
    // Every result shown in the full view also goes to the histogram area.
    if (g_pRawModule != nullptr && g_pRawModule->m_pHistogrammAera != nullptr)
        g_pRawModule->m_pHistogrammAera->SetImage(buffer);
}

void CRawModuleImage::Reset()
{
    // Returns to the fitted, centred view with neutral brightness and no mode, and drops the
    // pending state and the pictures.
    m_fZoom = 1.0f;
    m_dCenterX = m_dCenterY = 0.5;
    m_fBrightness = 1.0f;
    m_eMode = eMODE_NONE;
    m_iRotatePickState = 0;
    m_bMouseOverImage = false;
    ResetCalcState();
    m_bCalculating = false;
    m_iExposure = -1;
    m_Source = m_Result = SRawModuleBuffer();
    ClearImages();
}

void CRawModuleImage::ClearImages()
{
    setPixmap(QPixmap());
    m_Source = m_Result = SRawModuleBuffer();
}

void CRawModuleImage::CreateShortcuts(CShortcutRegistry* registry)
{
    // The registry may return no shortcut, in which case nothing is connected.
    if (QShortcut* in = registry->createShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = registry->createShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::Update(bool bCalculate, int iExposure, const SRawModuleData& data)
{
    RequestUpdate(bCalculate, iExposure, data, true);
    // Once nothing is pending the picture is current, so the pick cursor and the colour under the
    // mouse are refreshed against it.
    if (m_bCalcPending) return;
    UpdatePickCursor();
    EmitMouseColor();
}

QRectF CRawModuleImage::DrawingRect() const
{
    return GetDrawingRect();
}

QSizeF CRawModuleImage::PixmapSize() const
{
    return QSizeF(pixmap().size());
}

void CRawModuleImage::UpdateImageRect()
{
    m_ImageRect = QRectF();
    const QRectF D = DrawingRect();
    const QSizeF P = PixmapSize();
    if (emptySize(D.size()) || emptySize(P) || m_fZoom <= 0.0f) return;
    const QSizeF F = GUI::MatchAspectF(D.size(), P);
    if (emptySize(F)) return;
    m_dFitRatioX = D.width() / F.width();
    m_dFitRatioY = D.height() / F.height();
    const QSizeF I = F * m_fZoom;
    // An image wider than the drawing has its centre clamped so neither edge comes inside: drawing
    // 800 and image 1600 give m = 0.25 and a centre in 0.25..0.75; a narrower one is centred.
    if (I.width() > D.width())
    {
        const double m = D.width() / (2.0 * I.width());
        m_dCenterX = std::clamp(m_dCenterX, m, 1.0 - m);
    }
    else
    {
        m_dCenterX = 0.5;
    }
    if (I.height() > D.height())
    {
        const double m = D.height() / (2.0 * I.height());
        m_dCenterY = std::clamp(m_dCenterY, m, 1.0 - m);
    }
    else
    {
        m_dCenterY = 0.5;
    }
    // Left offset inside the drawing: with the numbers above, 400 - 1600·c, which is 0 at c = 0.25
    // and -800 at c = 0.75.
    const double x = std::clamp(D.width() / 2.0 - I.width() * m_dCenterX, D.width() / 2.0 - I.width(), D.width() / 2.0);
    const double y =
        std::clamp(D.height() / 2.0 - I.height() * m_dCenterY, D.height() / 2.0 - I.height(), D.height() / 2.0);
    m_ImageRect = QRectF(D.left() + x, D.top() + y, I.width(), I.height());
}

float CRawModuleImage::GetMaxZoom() const
{
    const QRectF D = DrawingRect();
    const QSizeF P = PixmapSize();
    if (emptySize(D.size()) || emptySize(P)) return 0.0f;
    // Ten times the larger pixmap-to-drawing ratio, but at least 1: a 4000×3000 pixmap in an
    // 800×600 drawing gives 50. Returns 0 for empty sizes, which the position functions take as no
    // zoom.
    return std::max(1.0f, float(10.0 * std::max(P.width() / D.width(), P.height() / D.height())));
}

void CRawModuleImage::SetZoom(float zoom)
{
    if (emptySize(DrawingRect().size()) || emptySize(PixmapSize())) return;
    // Zoom 1 is the fitted view; the clamp keeps the zoom within 1..GetMaxZoom.
    m_fZoom = std::clamp(zoom, 1.0f, GetMaxZoom());
}

void CRawModuleImage::ZoomBy(float factor)
{
    SetZoom(m_fZoom * factor);
}

void CRawModuleImage::ZoomToPoint(QPointF relative, float scale)
{
    const QRectF D = DrawingRect();
    const QSizeF P = PixmapSize();
    if (emptySize(D.size()) || emptySize(P)) return;
    // Scale times the larger pixmap-to-drawing ratio: a 2000×1000 pixmap in a 500×500 drawing at
    // scale 1 gets zoom 4. The centre is set directly and UpdateImageRect clamps it at the next
    // paint.
    SetZoom(float(scale * std::max(P.width() / D.width(), P.height() / D.height())));
    m_dCenterX = relative.x();
    m_dCenterY = relative.y();
}

float CRawModuleImage::GetZoomPosition() const
{
    const float maxZoom = GetMaxZoom();
    if (maxZoom <= 0.0f) return 0.0f;
    // Zoom maps to 0..1 on a base-1.1 logarithmic scale, so equal position steps change the zoom
    // by equal factors: maximum 50 gives L ≈ 41, with zoom 1 at 0 and 50 at 1.
    const float L = GUI::LogBase(1.1f, maxZoom);
    return GUI::NormalizedPosition(0.0f, L, GUI::LogBase(1.1f, m_fZoom));
}

void CRawModuleImage::SetZoomPosition(float position)
{
    const float maxZoom = GetMaxZoom();
    if (maxZoom <= 0.0f) return;
    const float L = GUI::LogBase(1.1f, maxZoom);
    // Inverse of GetZoomPosition, with the exponent clamped to 0..L.
    SetZoom(std::pow(1.1f, std::clamp(position * L, 0.0f, L)));
}

bool CRawModuleImage::IsZoomable() const
{
    const QRectF D = DrawingRect();
    const QSizeF P = PixmapSize();
    if (emptySize(D.size()) || emptySize(P)) return false;
    // Zooming is offered only while the drawing holds less than 7.5 of its pixels per pixmap pixel
    // on its tighter side.
    return std::min(D.width() / P.width(), D.height() / P.height()) < 7.5;
}

void CRawModuleImage::SetBrightnessPosition(float position)
{
    // Position 0..1 maps to 0.6..1.4, then values of 1 and above are raised to the fourth power
    // and lower ones squared: position 0 gives 0.36, 0.5 gives 1, and 1 about 3.84.
    const float b = std::clamp(0.6f + 0.8f * position, 0.6f, 1.4f);
    m_fBrightness = b >= 1.0f ? b * b * b * b : b * b;
}

QPointF CRawModuleImage::ImagePosition(QPointF point) const
{
    const QRectF D = DrawingRect();
    // Returns (-1, -1) without a drawing or image rect; otherwise 0..1 spans the image, and values
    // outside mean the point is off it.
    if (emptySize(D.size()) || m_ImageRect.isEmpty()) return QPointF(-1, -1);
    const QPointF rel = GetRelativePosition(point);
    const double x = std::clamp(rel.x() * (D.width() + 6) - m_ImageRect.left(), -m_ImageRect.left(),
                                -m_ImageRect.left() + D.width() + 6) /
                     m_ImageRect.width();
    const double y = std::clamp(rel.y() * (D.height() + 6) - m_ImageRect.top(), -m_ImageRect.top(),
                                -m_ImageRect.top() + D.height() + 6) /
                     m_ImageRect.height();
    return QPointF(x, y);
}

bool CRawModuleImage::IsOnImage(QPointF point) const
{
    // The strict test counts points on the contents border as outside.
    if (!contentsRect().contains(point.toPoint(), true)) return false;
    const QPointF p = ImagePosition(point);
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

bool CRawModuleImage::SampleColor(QColor& color, QPointF relative) const
{
    // The colour stays opaque black whenever false is returned.
    color = QColor(0, 0, 0, 255);
    const QPixmap map = pixmap();
    if (map.isNull() || map.width() < 1 || map.height() < 1) return false;
    // Nearest pixmap pixel, clamped to the edges, so relative 1.0 reads the last column.
    const int x = std::clamp(int(map.width() * relative.x()), 0, map.width() - 1);
    const int y = std::clamp(int(map.height() * relative.y()), 0, map.height() - 1);
    const QImage one = map.copy(x, y, 1, 1).toImage();
    if (one.width() != 1 || one.height() != 1) return false;
    color = one.pixelColor(0, 0);
    return true;
}

void CRawModuleImage::paintEvent(QPaintEvent*)
{
    // The image rect is recomputed first, so zoom, pan and resize changes apply to this paint and
    // to the mouse handling after it.
    UpdateImageRect();
    const QRect contents = contentsRect();
    // The canvas and overlay are kept between paints and recreated only when the contents or
    // drawing size changes.
    if (!m_Canvas || m_Canvas->size() != contents.size())
    {
        m_Canvas = std::make_unique<QImage>(contents.size(), QImage::Format_RGB32);
        m_Canvas->fill(GetBackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", contents.width(), contents.height());
    }
    const QSize d = DrawingRect().size().toSize();
    if (!m_Overlay || m_Overlay->size() != d)
    {
        m_Overlay = std::make_unique<QImage>(d, QImage::Format_ARGB32);
        m_Overlay->fill(GetBackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", d.width(), d.height());
    }
    m_bGridDrawn = false;
    {
        QPainter painter(m_Canvas.get());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a result is pending the canvas is not redrawn, so the last picture stays under the
        // spinner.
        if (!m_bCalcPending && !m_Canvas->isNull())
        {
            m_Canvas->fill(GetBackgroundColor());
            DrawBorder(painter);
            DrawImageLayer(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
    }
    QPainter widget(this);
    if (!m_Canvas->isNull()) widget.drawImage(contents.topLeft(), *m_Canvas);
    // The rotate line and its guide are drawn straight onto the widget, clipped to the image, only
    // while the line is dragged over the image.
    if (m_eMode == eMODE_PICK_ROTATE && m_iRotatePickState == 2 && m_bMouseOverImage && !m_RotateLine.isNull())
    {
        widget.save();
        widget.setClipRect(m_ImageRect);
        DrawRotateGuide(widget);
        DrawRotateLine(widget);
        widget.restore();
    }
    PaintSpinner(widget);
}

void CRawModuleImage::DrawImageLayer(QPainter& painter)
{
    const QRectF D = DrawingRect();
    if (emptySize(D.size()) || emptySize(PixmapSize()) || !m_Overlay || m_Overlay->isNull()) return;
    m_Overlay->fill(Qt::transparent);
    {
        QPainter overlay(m_Overlay.get());
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        // Without smoothing, a zoomed picture shows each pixmap pixel as a block.
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
        overlay.drawPixmap(QRectF(m_ImageRect.left() - D.left(), m_ImageRect.top() - D.top(), m_ImageRect.width(),
                                  m_ImageRect.height()),
                           pixmap(), QRectF(QPointF(0, 0), PixmapSize()));
    }
    // The brightness curve changes only the overlay, not the border or the grid drawn later.
    ApplyGamma();
    // SourceAtop draws the overlay only where the canvas has alpha; the mode then returns to
    // Source for the painter's later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(D.topLeft(), *m_Overlay);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

void CRawModuleImage::ApplyGamma()
{
    // Brightness 1 leaves the overlay as drawn.
    if (GUI::FuzzyCompare(m_fBrightness, 1.0f) || !m_Overlay) return;
    // The 256-entry table is rebuilt only when the brightness changed; the exponent is
    // 1/brightness, so brightness 2.07 (position 0.75) maps 64 to about 130, and values below 1
    // darken.
    if (m_fBrightness != m_fGammaLutValue)
    {
        for (int i = 0; i < 256; ++i)
        {
            const int v = int(255.0 * std::pow(i / 255.0, 1.0 / m_fBrightness));
            m_aucGammaLut[i] = (unsigned char)(v >= 256 ? 255 : v);
        }
        m_fGammaLutValue = m_fBrightness;
    }
    for (int y = 0; y < m_Overlay->height(); ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(m_Overlay->scanLine(y));
        for (int x = 0; x < m_Overlay->width(); ++x)
        {
            const QRgb p = row[x];
            // Alpha passes through unchanged.
            row[x] = qRgba(m_aucGammaLut[qRed(p)], m_aucGammaLut[qGreen(p)], m_aucGammaLut[qBlue(p)], qAlpha(p));
        }
    }
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    // Returns whether a grid was drawn, which paintEvent keeps in m_bGridDrawn; nothing is drawn
    // unless the grid is shown and the control under 68 is a grid control.
    const QRect contents(QPoint(0, 0), contentsRect().size());
    if (contents.isEmpty() || g_pRawModule == nullptr || g_pRawModule->m_pControls == nullptr) return false;
    CRawModuleControls* controls = g_pRawModule->m_pControls;
    if (!controls->IsGridShown()) return false;
    auto* grid = dynamic_cast<CRawModuleGridControl*>(controls->FindControl(68));
    if (grid == nullptr) return false;
    // Size 0..1 becomes t in 0.0225..1 after squaring, so low settings change the spacing slowly.
    float t = std::clamp(0.15f + 0.85f * grid->m_fGridSize, 0.15f, 1.0f);
    t *= t;
    const int e = std::min(contents.width(), contents.height());
    // Spacing runs from a sixtieth to a fifth of the smaller side, each at least 3: a smaller side
    // of 400 gives 6 to 80.
    const int spacing = std::max(1, GUI::Interpolate(std::max(3, e / 60), std::max(3, e / 5), t));
    painter.save();
    const QRectF D = DrawingRect().translated(-contentsRect().topLeft());
    painter.setClipRect(D);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(grid->m_fGridOpacity);
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    // The fitted view also gets a dotted cross through the centre.
    if (GUI::FuzzyCompare(m_fZoom, 1.0f))
    {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        GUI::DrawShadowedLine(&painter, QLine(contents.left(), cy, contents.right(), cy), 0);
        GUI::DrawShadowedLine(&painter, QLine(cx, contents.top(), cx, contents.bottom()), 0);
    }
    for (int pass = 0; pass < 2; ++pass)
    {
        // Pass 0 draws dark lines shifted one pixel down and right as a shadow, pass 1 the white
        // lines over them.
        const int shift = pass == 0 ? 1 : 0;
        painter.setPen(QPen(pass == 0 ? QColor(46, 46, 46) : QColor(Qt::white), 1, Qt::SolidLine));
        for (int k = 0;; ++k)
        {
            // Lines sit half a spacing from the centre and then a whole spacing apart on both
            // sides; the loop ends at the first offset where none of the four lines falls inside.
            const int off = spacing / 2 + k * spacing;
            bool any = false;
            for (int x : {cx - off, cx + off})
                if (contents.contains(x, cy))
                {
                    painter.drawLine(x + shift, contents.top() + shift, x + shift, contents.bottom() + shift);
                    any = true;
                }
            for (int y : {cy - off, cy + off})
                if (contents.contains(cx, y))
                {
                    painter.drawLine(contents.left() + shift, y + shift, contents.right() + shift, y + shift);
                    any = true;
                }
            if (!any) break;
        }
    }
    painter.restore();
    return true;
}

void CRawModuleImage::EmitMouseColor()
{
    // Emits invalid with black when the cursor is off the image, the view is panning or picking a
    // rotation, or sampling fails.
    const QPointF pos = mapFromGlobal(QCursor::pos());
    QColor color(0, 0, 0, 255);
    bool valid = false;
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && IsOnImage(pos))
        valid = SampleColor(color, ImagePosition(pos));
    emit SigMouseColor(valid, valid ? color : QColor(0, 0, 0, 255));
}

void CRawModuleImage::UpdatePickCursor()
{
    // Only in a pick mode: pipette or cross over the image, forbidden elsewhere; only an override
    // cursor already installed is changed, none is installed here.
    if (m_eMode != eMODE_PICK_COLOR && m_eMode != eMODE_PICK_ROTATE) return;
    const bool over = IsOnImage(mapFromGlobal(QCursor::pos()));
    const QCursor cursor = over ? (m_eMode == eMODE_PICK_COLOR ? g_cursorPipette : g_cursorCross)
                                : QCursor(Qt::ForbiddenCursor);
    if (QApplication::overrideCursor() != nullptr) QApplication::changeOverrideCursor(cursor);
}

void CRawModuleImage::OnPickColor(bool bState)
{
    std::printf("CRawModuleImage::OnPickColor: %d\n", bState ? 1 : 0);
    // Picking starts only from no mode and ends only from colour mode, so repeated or crossed
    // calls change nothing; the busy state brackets the pick.
    if (bState && m_eMode == eMODE_NONE)
    {
        m_eMode = eMODE_PICK_COLOR;
        if (g_pRawModule != nullptr) g_pRawModule->BeginBusyState(this);
    }
    else if (!bState && m_eMode == eMODE_PICK_COLOR)
    {
        m_eMode = eMODE_NONE;
        if (g_pRawModule != nullptr) g_pRawModule->EndBusyState();
        // The widget under the cursor repaints once the pick ends.
        if (QWidget* under = QApplication::widgetAt(QCursor::pos())) under->update();
    }
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    std::printf("CRawModuleImage::OnPickRotate: %d\n", bState ? 1 : 0);
    // Same pattern as OnPickColor; ending also resets the drag state.
    if (bState && m_eMode == eMODE_NONE)
    {
        StartPickingRotate();
    }
    else if (!bState && m_eMode == eMODE_PICK_ROTATE)
    {
        m_iRotatePickState = 0;
        m_eMode = eMODE_NONE;
        if (g_pRawModule != nullptr) g_pRawModule->EndBusyState();
        if (QWidget* under = QApplication::widgetAt(QCursor::pos())) under->update();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    m_RotateLine = QLineF();
    m_iRotatePickState = 1;
    m_iRotateStart = m_iRotateMax = m_iRotateNew = m_iRotateAxis = 0;
    m_bRotateInBounds = false;
    m_eMode = eMODE_PICK_ROTATE;
    if (g_pRawModule != nullptr) g_pRawModule->BeginBusyState(this);
    // Start and limit come from the slider under 71 if there is one; otherwise both stay 0 and any
    // non-zero result is out of bounds.
    if (g_pRawModule == nullptr || g_pRawModule->m_pControls == nullptr) return;
    if (CRawModuleControlBase* control = g_pRawModule->m_pControls->FindControl(71))
        if (auto* slider = dynamic_cast<CRawModuleSlider*>(control))
        {
            m_iRotateStart = slider->Value();
            // The smaller magnitude of the slider's ends gives a symmetric limit: min -1200 and
            // max 1800 allow ±1200.
            m_iRotateMax = std::min(std::abs(slider->m_Desc.iMin), std::abs(slider->m_Desc.iMax));
            std::printf("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%d\n", m_iRotateMax);
        }
}

void CRawModuleImage::CalcRotateFromLine()
{
    // QLineF::angle() counts degrees counter-clockwise from three o'clock; d is the signed
    // distance to the nearest multiple of 90, and the slider value counts sixtieths of a degree.
    // Example: start 0 and a line at 30 degrees give d = -30, axis 0 and new value 1800.
    const double a = m_RotateLine.angle();
    double d = 0.0;
    if (a < 90)
        d = a < 45 ? -a : 90 - a;
    else if (a < 180)
        d = a >= 135 ? 180 - a : 90 - a;
    else if (a < 270)
        d = a < 225 ? 180 - a : 270 - a;
    else if (a < 360)
        d = a >= 315 ? 360 - a : 270 - a;
    // The axis is picked from the angle offset by the current rotation in degrees, as quarters 0
    // to 3 with wrap-around to 0.
    const double b = a + m_iRotateStart / 60.0;
    m_iRotateAxis = b < 45 ? 0 : b < 135 ? 1 : b < 225 ? 2 : b < 315 ? 3 : 0;
    m_iRotateNew = m_iRotateStart - GUI::Round(float(60.0 * d));
}

void CRawModuleImage::PickRotate(QPointF point)
{
    // The first call, in state 1, anchors a zero-length line; the second ends the pick, applying
    // the value only within bounds. Every call except the anchoring one emits SigPickRotate(false)
    // to leave the mode.
    if (pixmap().isNull()) return;
    if (m_iRotatePickState == 1)
    {
        m_iRotatePickState = 2;
        m_RotateLine = QLineF(point, point);
        return;
    }
    if (m_iRotatePickState == 2)
    {
        m_iRotatePickState = 0;
        if (m_bRotateInBounds)
            emit SigSetRotate(m_iRotateNew);
        else
            std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
    }
    emit SigPickRotate(false);
}

void CRawModuleImage::DrawRotateGuide(QPainter& painter)
{
    if (g_pRawModule == nullptr || g_pRawModule->m_pControls == nullptr) return;
    // No arc when a rotate picker control turns the circle off.
    if (auto* picker = dynamic_cast<CRawModuleRotatePicker*>(g_pRawModule->m_pControls->FindControl(72)))
        if (!picker->m_bRotateCircle) return;
    const double L = m_RotateLine.length();
    if (L < 50) return;
    // Lines under 50 pixels get no arc; beyond that the radius grows by a fifth of the extra
    // length, so length 150 gives radius 70.
    const double radius = 50 + 0.2 * (L - 50);
    const QRectF square(m_RotateLine.p1() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // The 40-degree arc spans 20 degrees on each side of the chosen axis, turned back by the
    // current rotation.
    const int start = 90 * m_iRotateAxis - 20 - GUI::Round(m_iRotateStart / 60.0f);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(46, 46, 46), 3));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.restore();
}

void CRawModuleImage::DrawRotateLine(QPainter& painter)
{
    if (g_pRawModule == nullptr || g_pRawModule->m_pControls == nullptr) return;
    // Width 1 unless the picker control gives one; the line is white within bounds and red
    // outside, over a dark line two pixels wider.
    int w = 1;
    if (auto* picker = dynamic_cast<CRawModuleRotatePicker*>(g_pRawModule->m_pControls->FindControl(72)))
        w = picker->m_iLineWidth;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(46, 46, 46), w + 2, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.setPen(QPen(m_bRotateInBounds ? QColor(Qt::white) : QColor(Qt::red), w, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.restore();
}

void CRawModuleImage::mousePressEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    // A left press starts panning, picks a colour, or anchors or ends the rotate line, each only
    // over the image.
    if (e->button() == Qt::LeftButton)
    {
        if (m_eMode == eMODE_NONE && IsOnImage(pos))
        {
            m_eMode = eMODE_MOVE;
            const QPointF rel = GetRelativePosition(pos);
            m_dPanLastX = rel.x();
            m_dPanLastY = rel.y();
        }
        else if (m_eMode == eMODE_PICK_COLOR && IsOnImage(pos))
        {
            QColor color;
            if (SampleColor(color, ImagePosition(pos)))
            {
                // The pick mode is ended before the colour is sent.
                emit SigPickColor(false);
                emit SigSetColor(color);
            }
        }
        else if (m_eMode == eMODE_PICK_ROTATE && IsOnImage(pos))
        {
            PickRotate(pos);
        }
    }
    else if (e->button() == Qt::RightButton)
    {
        // A right press shows the undeveloped source while held, or cancels a rotate pick.
        if (m_eMode == eMODE_NONE)
            ShowBuffer(m_Source);
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    if (e->button() == Qt::LeftButton)
    {
        // A left release ends panning, or in a rotate drag ends the line over the image and
        // cancels the pick elsewhere.
        if (m_eMode == eMODE_MOVE)
            m_eMode = eMODE_NONE;
        else if (m_eMode == eMODE_PICK_ROTATE && m_iRotatePickState == 2)
        {
            if (IsOnImage(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    }
    else if (e->button() == Qt::RightButton && m_eMode == eMODE_NONE && !m_bCalcPending && !m_bCalculating)
    {
        // The developed result comes back only when none is pending or running.
        ShowBuffer(m_Result);
    }
    emit SigUpdate(4);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f)
    {
        const QPointF rel = GetRelativePosition(pos);
        const double dx = rel.x() - m_dPanLastX, dy = rel.y() - m_dPanLastY;
        m_dPanLastX = rel.x();
        m_dPanLastY = rel.y();
        // Moves off the image update the last position but do not pan.
        if (IsOnImage(pos))
        {
            // The centre moves against the drag, scaled by the fit ratio and divided by the zoom:
            // at zoom 2 and ratio 1, a movement of 0.1 moves the centre by 0.05.
            m_dCenterX -= dx * m_dFitRatioX / m_fZoom;
            m_dCenterY -= dy * m_dFitRatioY / m_fZoom;
        }
    }
    else if (m_eMode == eMODE_PICK_ROTATE && m_iRotatePickState == 2)
    {
        m_RotateLine.setP2(pos);
        CalcRotateFromLine();
        // In bounds means the new value's magnitude is within the slider limit.
        m_bRotateInBounds = std::abs(m_iRotateNew) <= m_iRotateMax;
    }
    m_bMouseOverImage = IsOnImage(pos);
    emit SigUpdate(0);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Double click toggles: any zoom returns to fitted, and the fitted view zooms at scale 1
    // around the clicked image point.
    if (!GUI::FuzzyCompare(m_fZoom, 1.0f))
        SetZoom(1.0f);
    else if (IsOnImage(e->position()))
        ZoomToPoint(ImagePosition(e->position()), 1.0f);
    emit SigUpdate(4);
}

void CRawModuleImage::wheelEvent(QWheelEvent* e)
{
    if (m_eMode != eMODE_NONE) return;
    // Only the sign of the vertical delta counts; each event makes one step however large.
    ZoomBy(e->angleDelta().y() < 0 ? kZoomOut : 1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::leaveEvent(QEvent*)
{
    m_bMouseOverImage = false;
    emit SigUpdate(0);
}

void CRawModuleImage::OnZoomIn()
{
    // Shortcuts, like the wheel, zoom only when no mode is active.
    if (m_eMode != eMODE_NONE) return;
    ZoomBy(1.1f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomOut()
{
    if (m_eMode != eMODE_NONE) return;
    ZoomBy(kZoomOut);
    emit SigUpdate(4);
}
